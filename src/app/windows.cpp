#include "windows.h"

#include "buckling_window.h"
#include "calc_points_window.h"
#include "end_support_window.h"
#include "endforce_window.h"
#include "info_windows.h"
#include "loading_window.h"
#include "model/model.h"
#include "qt_ui.h"
#include "setup_window.h"
#include "vipping_window.h"

namespace membrix::app {

void registerWindows(QtUi& ui, Model& m, QWidget* owner) {
  // One line per window, sorted by window name.
  ui.registerWindow("InfoMEMBRIX", [&m, owner] { return new InfoWindow("InfoMEMBRIX", m, owner); });
  ui.registerWindow("InfoPsi", [&m, owner] { return new InfoWindow("InfoPsi", m, owner); });
  ui.registerWindow("InfoULS", [&m, owner] { return new InfoWindow("InfoULS", m, owner); });
  ui.registerWindow("InfoVipping", [&m, owner] { return new InfoWindow("InfoVipping", m, owner); });
  ui.registerWindow("Loading", [&m, owner] { return new LoadingWindow(m, owner); });
  ui.registerWindow("about", [&m, owner] { return new AboutWindow(m, owner); });
  ui.registerWindow("bucklingy", [&m, owner] { return new BucklingWindow(BucklingAxis::Y, m, owner); });
  ui.registerWindow("bucklingz", [&m, owner] { return new BucklingWindow(BucklingAxis::Z, m, owner); });
  ui.registerWindow("chpoints", [&m, owner] { return new CalcPointsWindow(m, owner); });
  ui.registerWindow("endforce", [&m, owner] { return new EndforceWindow(m, owner); });
  ui.registerWindow("endstiff", [&m, owner] { return new EndSupportWindow(m, owner); });
  ui.registerWindow("infoendsupport", [&m, owner] { return new InfoWindow("infoendsupport", m, owner); });
  ui.registerWindow("setup", [&m, owner] { return new SetupWindow(m, owner); });
  ui.registerWindow("vipping", [&m, owner] { return new VippingWindow(m, owner); });
}

}  // namespace membrix::app
