#include "window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <climits>

namespace membrix::app {

namespace {

// The decoration the desktop draws around a window, as it does around the
// owner (nothing is known of a window's own before it is first shown).
QMargins frameMargins(const QWidget* w) {
  const QRect outer = w->frameGeometry(), inner = w->geometry();
  return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                  outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

class OwnerPlacement : public QObject {
 public:
  explicit OwnerPlacement(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == window_ && e->type() == QEvent::Show) place();
    return false;
  }

 private:
  void place() {
    QWidget* owner = window_->parentWidget() ? window_->parentWidget()->window() : nullptr;
    if (!owner) return;
    // In front of the owner: the desktop keeps a transient window above it.
    if (QWindow* own = window_->windowHandle(); own && owner->windowHandle())
      own->setTransientParent(owner->windowHandle());
    const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QMargins margins = frameMargins(window_);
    if (margins.isNull()) margins = frameMargins(owner);
    const QSize frame = window_->size().grownBy(margins);
    const bool placesItself = window_->testAttribute(Qt::WA_Moved);
    const QPoint wanted = placesItself ? window_->pos() : besideInputFrame(owner);
    QPoint at = placeInside(wanted, frame, screen->availableGeometry());
    // A window the desktop has not framed yet is moved by its inside: Qt
    // knows no frame of it, and the desktop then draws its title bar above
    // the point given, over the owner's menu bar. With the owner's
    // decoration added, its frame stands where the rule puts it.
    if (!placesItself && frameMargins(window_).isNull())
      at += QPoint(margins.left(), margins.top());
    if (at != window_->pos()) window_->move(at);
  }

  QWidget* window_;
};

}  // namespace

QPoint besideInputFrame(QPoint ownerFrame, int inputFrameRight, int menuBarBottom) {
  // Below the title and menu bar of a usual desktop; lower where the
  // desktop's title bar is higher, so that the window never covers the menu.
  constexpr int kBelowOwnersTop = 48;
  constexpr int kBelowMenu = 4;
  const int left = inputFrameRight >= 0 ? inputFrameRight + 8 : 24;
  const int top = menuBarBottom == INT_MIN
                      ? ownerFrame.y() + kBelowOwnersTop
                      : std::max(ownerFrame.y() + kBelowOwnersTop, menuBarBottom + kBelowMenu);
  return QPoint(ownerFrame.x() + left, top);
}

QPoint besideInputFrame(const QWidget* owner) {
  const QWidget* input = owner->findChild<QWidget*>(QStringLiteral("fr1"));
  const int inputRight = input ? input->mapTo(owner, input->rect().topRight()).x() : -1;
  const QMenuBar* menu = owner->findChild<QMenuBar*>();
  const int menuBottom =
      menu && menu->isVisible() ? menu->mapToGlobal(QPoint(0, menu->height())).y() : INT_MIN;
  return besideInputFrame(owner->frameGeometry().topLeft(), inputRight, menuBottom);
}

QPoint placeInside(QPoint wanted, QSize frame, const QRect& area) {
  const int x = std::clamp(wanted.x(), area.left(),
                           std::max(area.left(), area.left() + area.width() - frame.width()));
  const int y = std::clamp(wanted.y(), area.top(),
                           std::max(area.top(), area.top() + area.height() - frame.height()));
  return QPoint(x, y);
}

void keepWithOwner(QWidget* window) { new OwnerPlacement(window); }

}  // namespace membrix::app
