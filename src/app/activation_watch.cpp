#include "activation_watch.h"

#include <QGuiApplication>
#include <QWindow>

namespace membrix::app {

ActivationWatch::ActivationWatch(QWidget* window) : QObject(window), window_(window) {
  connect(qApp, &QGuiApplication::focusWindowChanged, this,
          &ActivationWatch::focusWindowChanged);
}

void ActivationWatch::focusWindowChanged(QWindow* w) {
  if (!w || !window_ || w == window_->windowHandle()) return;
  if (w->type() == Qt::Popup || w->type() == Qt::ToolTip) return;
  cameFromOwnWindow_ = w->modality() == Qt::NonModal;
}

bool ActivationWatch::takeRefill() {
  const bool refill = first_ || cameFromOwnWindow_;
  first_ = false;
  cameFromOwnWindow_ = false;
  return refill;
}

}  // namespace membrix::app
