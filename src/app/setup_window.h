// The settings window "setup": its controls under their documented names;
// every choice and field goes to the engine (input/setup_form.h).
#pragma once

#include "input_window.h"

namespace membrix::app {

class SetupWindow : public InputWindow {
  Q_OBJECT
 public:
  SetupWindow(Model& model, QWidget* owner);

 protected:
  void activated() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void build();
  void connectControls();
};

}  // namespace membrix::app
