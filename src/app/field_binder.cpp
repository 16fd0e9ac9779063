#include "field_binder.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "form_widgets.h"
#include "model/model.h"
#include "qt_ui.h"

namespace membrix::app {

FieldBinder::FieldBinder(QWidget* window, Model& model, InputForm form)
    : QObject(window), window_(window), m_(model), form_(std::move(form)) {
  for (const auto& f : form_.fields) {
    QWidget* w = findControl(window, f.control);
    if (!w) continue;
    w->installEventFilter(this);
    if (auto* e = qobject_cast<QLineEdit*>(w); e && f.storeText) form::anyLength(e);
  }
}

void FieldBinder::showAll() {
  for (const auto& u : showFields(m_, form_))
    QtUi::applyTo(findControl(window_, u.control), u);
}

bool FieldBinder::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w) return false;
  const InputField* rule = form_.find(w->objectName().toStdString());
  if (!rule) return false;
  switch (event->type()) {
    case QEvent::FocusIn:
      for (const auto& u : enterField(form_, *rule))
        if (u.prop != Prop::Focus) QtUi::applyTo(findControl(window_, u.control), u);
      // Select after the click that gave the focus has placed the caret.
      if (auto* e = qobject_cast<QLineEdit*>(w))
        QTimer::singleShot(0, e, [e] { e->selectAll(); });
      break;
    case QEvent::FocusOut:
      // A menu or list that drops down takes the focus only for a moment.
      if (!busy_ && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        leave(w, *rule);
      break;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(event);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        std::string next = nextField(m_, *rule);
        QWidget* n = next.empty() ? nullptr : findControl(window_, next);
        if (n && n->isVisible() && n->isEnabled())
          n->setFocus(Qt::OtherFocusReason);  // leaving runs the rule
        else
          leave(w, *rule);
        return true;  // Enter never reaches the field
      }
      break;
    }
    default:
      break;
  }
  return false;
}

void FieldBinder::leave(QWidget* field, const InputField& rule) {
  auto* edit = qobject_cast<QLineEdit*>(field);
  if (!edit) return;
  edit->deselect();  // only the field with the focus shows its selection
  if (!edit->isModified()) {
    // Passing through a field changes nothing: the text shows the stored
    // value (a shown value may be rounded, and would replace it).
    QtUi::applyTo(edit, setNumber(form_.window, rule.control, Prop::BackColor,
                                  kFieldNormalColor));
    return;
  }
  busy_ = true;
  FieldResult r = leaveField(m_, form_, rule, edit->text().toStdString());
  for (const auto& u : r.updates) {
    QWidget* target = findControl(window_, u.control);
    if (u.prop == Prop::Focus && target) {
      // Back to the field once the focus change that left it has ended.
      QTimer::singleShot(0, target, [target, u] { QtUi::applyTo(target, u); });
      continue;
    }
    QtUi::applyTo(target, u);
  }
  busy_ = false;
  if (r.outcome == FieldOutcome::Accepted)
    emit accepted(QString::fromStdString(rule.control));
}

}  // namespace membrix::app
