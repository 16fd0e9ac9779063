#include "activation_watch.h"

#include <QGuiApplication>
#include <QWindow>

namespace membrix::app {

namespace {

// The desktop activates the next window as soon as one closes; an
// activation this long after the close is the engineer's own.
constexpr qint64 kActivationAfterCloseMs = 1500;

}  // namespace

ActivationWatch::ActivationWatch(QWidget* window) : QObject(window), window_(window) {
  connect(qApp, &QGuiApplication::focusWindowChanged, this,
          &ActivationWatch::focusWindowChanged);
}

void ActivationWatch::focusWindowChanged(QWindow* w) {
  if (!w || !window_ || w == window_->windowHandle()) return;
  if (w->type() == Qt::Popup || w->type() == Qt::ToolTip) return;
  cameFromOwnWindow_ = w->modality() == Qt::NonModal;
  disconnect(fromClosing_);
  from_ = w;
  fromClosed_.invalidate();
  fromClosing_ = connect(w, &QWindow::visibleChanged, this, [this](bool visible) {
    if (!visible && !fromClosed_.isValid()) fromClosed_.start();
  });
  disconnect(fromDestroyed_);
  fromDestroyed_ = connect(w, &QObject::destroyed, this, [this] {
    if (!fromClosed_.isValid()) fromClosed_.start();
  });
}

bool ActivationWatch::followsAClose() const {
  return fromClosed_.isValid() && fromClosed_.elapsed() < kActivationAfterCloseMs;
}

bool ActivationWatch::takeRefill() {
  const bool refill = first_ || cameFromOwnWindow_;
  first_ = false;
  cameFromOwnWindow_ = false;
  return refill;
}

bool ActivationWatch::takeChoice() {
  const bool chosen = first_ || (cameFromOwnWindow_ && !followsAClose());
  first_ = false;
  cameFromOwnWindow_ = false;
  return chosen;
}

}  // namespace membrix::app
