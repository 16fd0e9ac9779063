// The base of the modeless input windows (settings, loads, end forces): a
// window owned by the main window, destroyed when closed, that fills itself
// from the model each time the engineer comes to it from another window of
// the program, and applies the engine's updates of its own controls.
#pragma once

#include <QPointer>
#include <QWidget>

#include "model/ui.h"

class QWindow;

namespace membrix {
struct InputForm;
struct Model;
}  // namespace membrix

namespace membrix::app {

class ActivationWatch;
class FieldBinder;

class InputWindow : public QWidget {
  Q_OBJECT
 public:
  InputWindow(const char* name, const QString& caption, Model& model, QWidget* owner);

  FieldBinder* binder() const { return binder_; }

  // Closes the window as the program does (Ui::closeWindow), not as the
  // engineer does: what his closing applies to the project (the loading
  // window's load check) does not run, for the window may show a project
  // that is gone or a load mode the project does not have.
  void closeByProgram();

  // A recalculation has ended, with results or failed: a window that shows
  // results fills itself again (the input windows have nothing to do).
  virtual void resultsChanged() {}

 protected:
  // The window was activated: shown for the first time, or entered from
  // another window of the program (not after a message box of its own).
  virtual void activated() = 0;

  // Routes the text fields of `form` through the one input rule.
  void bindFields(const InputForm& form);
  // Applies updates of this window's controls directly (while it is being
  // built the Ui cannot reach it by name yet).
  void applyHere(const ControlUpdates& updates);
  // Moves the focus to a control of this window when it can take it.
  bool focusControl(const std::string& name);
  // Whether a control of this window is shown (its frames included).
  bool controlShown(const std::string& name) const;

  bool event(QEvent* e) override;
  // Whether the window is being closed by closeByProgram.
  bool closingByProgram() const { return closingByProgram_; }

  Model& m_;

 private:
  bool closingByProgram_ = false;
  FieldBinder* binder_ = nullptr;
  ActivationWatch* activation_ = nullptr;
};

}  // namespace membrix::app
