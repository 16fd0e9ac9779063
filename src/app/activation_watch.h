// Whether a window's activation should refill it from the model: at its
// first activation, and when the engineer comes to it from another window of
// the program, which may have changed the model. Not after a message box or
// a modal dialog of its own, a menu or list that dropped down, or another
// application.
//
// A section window asks more: whether the activation is the engineer's
// choice of it. The activation that the desktop gives a window because
// another window of the program just closed (OK in one section window makes
// the desktop activate the next) is not.
#pragma once

#include <QElapsedTimer>
#include <QMetaObject>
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
  // Call on the window's WindowActivate event instead: true at the first
  // activation and when the engineer came from another window of the
  // program that is still open (or closed a while ago).
  bool takeChoice();

 private:
  void focusWindowChanged(QWindow* w);
  bool followsAClose() const;

  QPointer<QWidget> window_;
  bool first_ = true;
  bool cameFromOwnWindow_ = false;
  // The window of the program the focus came from, and since when it is
  // closed (invalid: it is open).
  QPointer<QWindow> from_;
  QMetaObject::Connection fromClosing_;
  QMetaObject::Connection fromDestroyed_;
  QElapsedTimer fromClosed_;
};

}  // namespace membrix::app
