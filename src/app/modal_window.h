// The modal results window "Modal_ns" ("Modal analysis for q-loads (SLS)"):
// the mode-shape picture of the member's support case and the three
// frequencies with their periods and the mass, as the modal analysis writes
// them (dynamics/modal.h). It recalculates each time it is activated and
// closes on a click anywhere on it.
#pragma once

#include "input_window.h"

namespace membrix::app {

class ModalWindow : public InputWindow {
  Q_OBJECT
 public:
  ModalWindow(Model& m, QWidget* owner);

 protected:
  void activated() override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
};

}  // namespace membrix::app
