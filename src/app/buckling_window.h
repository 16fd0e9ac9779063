// The buckling-length windows "bucklingy" and "bucklingz": the pictured
// buckling-length cases of one axis (input/buckling_length.h).
#pragma once

#include "input/buckling_length.h"
#include "member_input_window.h"

namespace membrix::app {

class BucklingWindow : public MemberInputWindow {
  Q_OBJECT
 public:
  BucklingWindow(BucklingAxis axis, Model& m, QWidget* owner);

 protected:
  void activated() override;

 private:
  BucklingAxis axis_;
};

}  // namespace membrix::app
