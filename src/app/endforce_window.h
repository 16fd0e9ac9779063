// The end-force window "endforce": the nine end-force fields under their
// documented names; every field goes to the engine (input/endforce_form.h).
#pragma once

#include "input_window.h"

namespace membrix::app {

class EndforceWindow : public InputWindow {
  Q_OBJECT
 public:
  EndforceWindow(Model& model, QWidget* owner);

 protected:
  void activated() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void build();
};

}  // namespace membrix::app
