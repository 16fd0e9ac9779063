// The vortex-shedding window "frmVortex": the wind data and the support of
// the vortex check, the section and member data it uses (a grid) and its
// results (input/vortex_window.h). It follows the member: every
// recalculation refills it while it is open.
#pragma once

#include "input_window.h"
#include "qt_ui.h"

class QTableWidget;

namespace membrix::app {

class VortexWindow : public InputWindow, public RefillableWindow {
  Q_OBJECT
 public:
  VortexWindow(Model& m, QWidget* owner);

  // Everything from the model again, as when the window loads.
  void refill() override;
  // The text of the grid's cell (row 0: the titles).
  QString cellText(int row, int column) const;

 protected:
  // The window has no handler of its own for its activation.
  void activated() override {}
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void build();
  QWidget* buildInput();
  QWidget* buildSupport();
  QWidget* buildResults();
  QWidget* buildData();
  void connectControls();
  void fillGrid();

  QTableWidget* grid_ = nullptr;
};

}  // namespace membrix::app
