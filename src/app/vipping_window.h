// The lateral-torsional buckling window "vipping": the settings of the check
// and its results (input/vipping_input.h, checks/lateral_torsional.h), with
// two explanation panes that widen the window beside its settings.
#pragma once

#include "member_input_window.h"

namespace membrix::app {

class VippingWindow : public MemberInputWindow {
  Q_OBJECT
 public:
  VippingWindow(Model& m, QWidget* owner);

 protected:
  void activated() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void build();
  void connectControls();
  QWidget* buildCurves();
  QWidget* buildLength();
  QWidget* buildRestraints();
  QWidget* buildLoadLevel();
  QWidget* buildResults();
};

}  // namespace membrix::app
