// Routes the focus and key events of a window's input fields to the engine's
// one input rule (input/input_field.h) and applies what it returns.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "input/input_field.h"

namespace membrix {
struct Model;
}

namespace membrix::app {

class FieldBinder : public QObject {
  Q_OBJECT
 public:
  // Binds every field of `form` found in `window` (by objectName); a text
  // field (a name, not a number) takes a text of any length.
  FieldBinder(QWidget* window, Model& model, InputForm form);

  const InputForm& form() const { return form_; }
  // Shows every field from the model.
  void showAll();

 signals:
  // After a field was left with an accepted value.
  void accepted(const QString& control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void leave(QWidget* field, const InputField& rule);

  QPointer<QWidget> window_;
  Model& m_;
  InputForm form_;
  bool busy_ = false;  // a handler is running: a nested focus change waits
};

}  // namespace membrix::app
