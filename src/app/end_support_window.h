// The end-support window "endstiff": end posts and transverse web
// stiffeners (input/end_support.h).
#pragma once

#include "member_input_window.h"

namespace membrix::app {

class EndSupportWindow : public MemberInputWindow {
  Q_OBJECT
 public:
  EndSupportWindow(Model& m, QWidget* owner);

 protected:
  void activated() override;

 private:
  void build();
  void connectControls();
};

}  // namespace membrix::app
