// The loading window "Loading": the load rows as control arrays
// ("inn(1)" ... "ch_pm(8)") under their documented names; every field,
// button, box and list goes to the engine (input/loading_form.h).
#pragma once

#include "input_window.h"

namespace membrix::app {

class LoadingWindow : public InputWindow {
  Q_OBJECT
 public:
  LoadingWindow(Model& model, QWidget* owner);

 protected:
  void activated() override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void build();
  void connectControls();

  bool confirmed_ = false;  // "OK" has checked the loads already
};

}  // namespace membrix::app
