// Whether a window's activation should refill it from the model: at its
// first activation, and when the engineer comes to it from another window of
// the program, which may have changed the model. Not after a message box or
// a modal dialog of its own, a menu or list that dropped down, or another
// application.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QWindow;

namespace membrix::app {

class ActivationWatch : public QObject {
  Q_OBJECT
 public:
  explicit ActivationWatch(QWidget* window);

  // Call on the window's WindowActivate event: true when it should refill.
  bool takeRefill();

 private:
  void focusWindowChanged(QWindow* w);

  QPointer<QWidget> window_;
  bool first_ = true;
  bool cameFromOwnWindow_ = false;
};

}  // namespace membrix::app
