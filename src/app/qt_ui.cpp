#include "qt_ui.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <cmath>

#include "elided_label.h"
#include "input_window.h"
#include "model/float_faults.h"
#include "picture_pane.h"
#include "qt_surface.h"
#include "window_placement.h"

namespace membrix::app {

namespace {

// A colour number of a control update: 0x00BBGGRR or a desktop-scheme
// colour such as the button face 0x8000000F (also written as the negative
// 32-bit number it is).
QColor colourOf(double number) {
  return toQColor(static_cast<Colour>(static_cast<int64_t>(number)));
}

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

QWidget* findControl(QWidget* w, const std::string& name) {
  if (!w) return nullptr;
  if (name.empty() || w->objectName() == q(name)) return w;
  return w->findChild<QWidget*>(q(name));
}

void QtUi::registerWindow(const std::string& name, Factory factory) {
  factories_[name] = std::move(factory);
}

void QtUi::adoptWindow(const std::string& name, QWidget* w) {
  windows_[name] = w;
}

QWidget* QtUi::loadedWindow(const std::string& name) const {
  auto it = windows_.find(name);
  return it != windows_.end() ? it->second.data() : nullptr;
}

QWidget* QtUi::window(const std::string& name, bool create) {
  if (QWidget* w = loadedWindow(name)) return w;
  if (!create) return nullptr;
  auto f = factories_.find(name);
  if (f == factories_.end()) return nullptr;
  QWidget* w = f->second();
  windows_[name] = w;
  if (w) keepWithOwner(w);
  return w;
}

void QtUi::applyTo(QWidget* target, const ControlUpdate& u) {
  if (!target) return;
  switch (u.prop) {
    case Prop::Text:
      if (auto* elided = qobject_cast<ElidedLabel*>(target))
        elided->setFullText(q(u.text));
      else if (auto* l = qobject_cast<QLabel*>(target))
        l->setText(q(u.text));
      else if (auto* e = qobject_cast<QLineEdit*>(target)) {
        e->setText(q(u.text));
        // A text too long for its field shows from its start (setText
        // leaves the cursor at the end, which scrolls the start away),
        // unless the user is typing in it.
        if (!e->hasFocus()) e->setCursorPosition(0);
      }
      else if (auto* b = qobject_cast<QAbstractButton*>(target))
        b->setText(q(u.text));
      else if (auto* g = qobject_cast<QGroupBox*>(target))
        g->setTitle(q(u.text));
      else if (auto* c = qobject_cast<QComboBox*>(target))
        c->setCurrentText(q(u.text));
      else if (auto* p = qobject_cast<QPlainTextEdit*>(target))
        p->setPlainText(q(u.text));
      else if (target->isWindow())
        target->setWindowTitle(q(u.text));
      break;
    case Prop::ForeColor: {
      QPalette pal = target->palette();
      pal.setColor(QPalette::WindowText, colourOf(u.number));
      pal.setColor(QPalette::Text, colourOf(u.number));
      pal.setColor(QPalette::ButtonText, colourOf(u.number));
      target->setPalette(pal);
      break;
    }
    case Prop::BackColor: {
      // The colour of an enabled control: one that is disabled later (the
      // fy field once a grade of the list is chosen) keeps the style's
      // disabled colours, not the white of the field left last.
      QPalette pal = target->palette();
      for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Base, colourOf(u.number));
        pal.setColor(group, QPalette::Button, colourOf(u.number));
        pal.setColor(group, QPalette::Window, colourOf(u.number));
      }
      target->setAutoFillBackground(true);
      target->setPalette(pal);
      break;
    }
    case Prop::Visible:
      target->setVisible(u.number != 0);
      break;
    case Prop::Enabled:
      target->setEnabled(u.number != 0);
      break;
    case Prop::Checked:
      if (auto* b = qobject_cast<QAbstractButton*>(target)) {
        // An option of a group that marks none: Qt keeps the last option of
        // an exclusive group checked unless the group lets go for a moment.
        const bool exclusive = b->autoExclusive();
        if (u.number == 0 && exclusive) b->setAutoExclusive(false);
        b->setChecked(u.number != 0);
        if (u.number == 0 && exclusive) b->setAutoExclusive(true);
      }
      else if (auto* g = qobject_cast<QGroupBox*>(target))
        g->setChecked(u.number != 0);
      break;
    case Prop::Items:
      if (auto* c = qobject_cast<QComboBox*>(target)) {
        QSignalBlocker block(c);
        c->clear();
        for (const auto& s : u.items) c->addItem(q(s));
      } else if (auto* l = qobject_cast<QListWidget*>(target)) {
        l->clear();
        for (const auto& s : u.items) l->addItem(q(s));
      }
      break;
    case Prop::Selected:
      if (auto* c = qobject_cast<QComboBox*>(target))
        c->setCurrentIndex(static_cast<int>(u.number));
      else if (auto* l = qobject_cast<QListWidget*>(target))
        l->setCurrentRow(static_cast<int>(u.number));
      else if (auto* t = qobject_cast<QTabWidget*>(target))
        t->setCurrentIndex(static_cast<int>(u.number));
      else if (auto* tb = qobject_cast<QTabBar*>(target))
        tb->setCurrentIndex(static_cast<int>(u.number));
      break;
    case Prop::Picture:
      target->setProperty("pictureName", q(u.text));
      target->update();
      break;
    case Prop::BorderStyle:
      if (auto* pane = qobject_cast<PicturePane*>(target))
        pane->setBorderStyle(static_cast<int>(u.number));
      else if (auto* frame = qobject_cast<QFrame*>(target))
        frame->setFrameShape(u.number != 0 ? QFrame::Box : QFrame::NoFrame);
      break;
    case Prop::Focus:
      // The focus goes back to a field of a window the engineer may have
      // left (a message box in between activates its own parent).
      if (target->isVisible()) target->activateWindow();
      target->setFocus();
      if (auto* e = qobject_cast<QLineEdit*>(target)) e->selectAll();
      break;
    case Prop::CentreX:
    case Prop::Top: {
      // Device units of the pane's drawing area, inside its border.
      QPoint origin;
      if (auto* pane = qobject_cast<PicturePane*>(target->parentWidget()))
        origin = pane->contentsRect().topLeft();
      const int at = static_cast<int>(std::lround(u.number));
      if (u.prop == Prop::CentreX)
        target->move(origin.x() + at - target->width() / 2, target->y());
      else
        target->move(target->x(), origin.y() + at);
      break;
    }
  }
}

namespace {

// A short message makes a box narrower than its title, and the window
// manager cuts the title on its bar ("M...C3"): the box keeps room for the
// title in the bar's bold font beside the bar's icon and buttons.
void keepRoomForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  constexpr int kTitleBarControls = 140;  // the icon and three buttons, with margins
  QFont bar = box.font();
  bar.setBold(true);
  const int room = QFontMetrics(bar).horizontalAdvance(box.windowTitle()) + kTitleBarControls;
  grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

// A menu item named like a control: its caption, visibility, enabled state
// and check mark.
void applyToAction(QAction* a, const ControlUpdate& u) {
  switch (u.prop) {
    case Prop::Text: a->setText(q(u.text)); break;
    case Prop::Visible: a->setVisible(u.number != 0); break;
    case Prop::Enabled: a->setEnabled(u.number != 0); break;
    case Prop::Checked: a->setChecked(u.number != 0); break;
    default: break;
  }
}

}  // namespace

// Every entry from the engine keeps the floating-point flags as they were:
// Qt's own arithmetic (layout, fonts, a message box's event loop) is not a
// fault of the calculation that called it.

void QtUi::apply(const ControlUpdates& updates) {
  FloatingPointFlagsKept kept;
  for (const auto& u : updates) {
    QWidget* w = window(u.window);
    if (!w) continue;
    if (QWidget* c = findControl(w, u.control))
      applyTo(c, u);
    else if (auto* a = w->findChild<QAction*>(q(u.control)))
      applyToAction(a, u);
  }
}

Answer QtUi::message(const std::string& text, MessageIcon icon,
                     MessageButtons buttons) {
  if (messageSink_) {
    messageSink_(text);
    // No one to choose: the choice that changes nothing.
    return buttons == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
  }
  FloatingPointFlagsKept kept;
  // Over the window the engineer works in, so that closing the box returns
  // to it.
  QWidget* parent = QApplication::activeWindow();
  QMessageBox box(parent ? parent : dialogParent_.data());
  box.setText(q(text));
  const std::string title = messageTitle_ ? messageTitle_() : std::string();
  box.setWindowTitle(title.empty() ? QStringLiteral("Membrix EC3") : q(title));
  switch (icon) {
    case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::None: break;
  }
  switch (buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case MessageButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    case MessageButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No |
                             QMessageBox::Cancel);
      break;
    case MessageButtons::SaveDiscardCancel:
      box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard |
                             QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Save);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  // Last: the icon sets the box's layout out anew.
  keepRoomForTitle(box);
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Save: return Answer::Save;
    case QMessageBox::Discard: return Answer::Discard;
    default:
      // Closed without a button: the choice that changes nothing.
      return buttons == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
  }
}

bool QtUi::minimised(const std::string& name) const {
  QWidget* w = loadedWindow(name);
  return w && w->isMinimized();
}

Surface* QtUi::pane(const std::string& window, const std::string& control) {
  FloatingPointFlagsKept kept;
  auto* pane = qobject_cast<PicturePane*>(findControl(this->window(window), control));
  return pane ? &pane->surface() : nullptr;
}

void QtUi::showWindow(const std::string& name) {
  FloatingPointFlagsKept kept;
  QWidget* w = window(name);
  if (!w) return;
  // A window already open comes to the front, also from the task bar.
  if (w->isMinimized()) w->showNormal();
  w->show();
  w->raise();
  w->activateWindow();
}

void QtUi::closeWindow(const std::string& name) {
  QWidget* w = window(name, false);
  if (auto* input = qobject_cast<InputWindow*>(w))
    input->closeByProgram();
  else if (w)
    w->close();
}

bool QtUi::loaded(const std::string& name) const { return loadedWindow(name) != nullptr; }

void QtUi::resultsChanged() {
  FloatingPointFlagsKept kept;
  for (const auto& [name, w] : windows_)
    if (auto* shown = qobject_cast<InputWindow*>(w.data())) shown->resultsChanged();
  if (resultsShown_) resultsShown_();
}

void QtUi::refreshWindow(const std::string& name) {
  FloatingPointFlagsKept kept;
  if (auto* w = dynamic_cast<RefillableWindow*>(window(name, false))) w->refill();
}

bool QtUi::openWithDesktop(const std::string& pathOrUrl) {
  FloatingPointFlagsKept kept;
  QString s = q(pathOrUrl);
  QUrl url = s.contains(QStringLiteral("://")) ? QUrl(s)
                                               : QUrl::fromLocalFile(s);
  return QDesktopServices::openUrl(url);
}

}  // namespace membrix::app
