#include "window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace membrix::app {

namespace {

// Below the main window's title and menu bar.
constexpr int kBelowOwnersTop = 48;

// Where a window goes that does not place itself: over the owner's
// diagrams, beside its input frame (whose section buttons stay in reach),
// below its title and menu bar.
QPoint besideInputFrame(const QWidget* owner) {
  const QWidget* input = owner->findChild<QWidget*>(QStringLiteral("fr1"));
  const int left = input ? input->mapTo(owner, input->rect().topRight()).x() + 8 : 24;
  return owner->frameGeometry().topLeft() + QPoint(left, kBelowOwnersTop);
}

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
    const QPoint wanted = window_->testAttribute(Qt::WA_Moved)
                              ? window_->pos()
                              : besideInputFrame(owner);
    const QPoint at = placeInside(wanted, frame, screen->availableGeometry());
    if (at != window_->pos()) window_->move(at);
  }

  QWidget* window_;
};

}  // namespace

QPoint placeInside(QPoint wanted, QSize frame, const QRect& area) {
  const int x = std::clamp(wanted.x(), area.left(),
                           std::max(area.left(), area.left() + area.width() - frame.width()));
  const int y = std::clamp(wanted.y(), area.top(),
                           std::max(area.top(), area.top() + area.height() - frame.height()));
  return QPoint(x, y);
}

void keepWithOwner(QWidget* window) { new OwnerPlacement(window); }

}  // namespace membrix::app
