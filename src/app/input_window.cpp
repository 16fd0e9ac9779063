#include "input_window.h"

#include "activation_watch.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#include "field_binder.h"
#include "input/input_field.h"
#include "qt_ui.h"
#include "window_placement.h"

namespace membrix::app {

InputWindow::InputWindow(const char* name, const QString& caption, Model& model,
                         QWidget* owner)
    : QWidget(owner, kOwnedWindow), m_(model) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(caption);
  setAttribute(Qt::WA_DeleteOnClose);
  activation_ = new ActivationWatch(this);
}

void InputWindow::closeByProgram() {
  closingByProgram_ = true;
  close();
  closingByProgram_ = false;
}

void InputWindow::bindFields(const InputForm& form) {
  binder_ = new FieldBinder(this, m_, form);
}

void InputWindow::applyHere(const ControlUpdates& updates) {
  for (const auto& u : updates) QtUi::applyTo(findControl(this, u.control), u);
}

bool InputWindow::controlShown(const std::string& name) const {
  QWidget* w = findControl(const_cast<InputWindow*>(this), name);
  return w && w->isVisibleTo(const_cast<InputWindow*>(this)) && w->isEnabled();
}

bool InputWindow::focusControl(const std::string& name) {
  if (name.empty() || !controlShown(name)) return false;
  findControl(this, name)->setFocus(Qt::OtherFocusReason);
  return true;
}

bool InputWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    if (activation_->takeRefill()) activated();
  }
  return QWidget::event(e);
}

}  // namespace membrix::app
