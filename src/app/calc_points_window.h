// The calculation-point window "chpoints": the default points or up to
// three characteristic points of the user's own (input/calc_points_input.h).
#pragma once

#include "member_input_window.h"

namespace membrix::app {

class CalcPointsWindow : public MemberInputWindow {
  Q_OBJECT
 public:
  CalcPointsWindow(Model& m, QWidget* owner);

 protected:
  void activated() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void build();
  void connectControls();
};

}  // namespace membrix::app
