#include "windows.h"

#include "endforce_window.h"
#include "info_windows.h"
#include "loading_window.h"
#include "model/model.h"
#include "qt_ui.h"
#include "setup_window.h"

namespace membrix::app {

void registerWindows(QtUi& ui, Model& m, QWidget* owner) {
  // One line per window, sorted by window name.
  ui.registerWindow("about", [&m, owner] { return new AboutWindow(m, owner); });
  ui.registerWindow("endforce", [&m, owner] { return new EndforceWindow(m, owner); });
  ui.registerWindow("InfoMEMBRIX", [&m, owner] { return new InfoWindow("InfoMEMBRIX", m, owner); });
  ui.registerWindow("infoendsupport", [&m, owner] { return new InfoWindow("infoendsupport", m, owner); });
  ui.registerWindow("InfoPsi", [&m, owner] { return new InfoWindow("InfoPsi", m, owner); });
  ui.registerWindow("InfoULS", [&m, owner] { return new InfoWindow("InfoULS", m, owner); });
  ui.registerWindow("InfoVipping", [&m, owner] { return new InfoWindow("InfoVipping", m, owner); });
  ui.registerWindow("Loading", [&m, owner] { return new LoadingWindow(m, owner); });
  ui.registerWindow("setup", [&m, owner] { return new SetupWindow(m, owner); });
}

}  // namespace membrix::app
