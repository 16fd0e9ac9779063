#include "windows.h"

#include "buckling_window.h"
#include "calc_points_window.h"
#include "detailed_result_window.h"
#include "end_support_window.h"
#include "endforce_window.h"
#include "info_windows.h"
#include "loading_window.h"
#include "modal_window.h"
#include "model/model.h"
#include "qt_ui.h"
#include "run/section_dispatch.h"
#include "section_window.h"
#include "setup_window.h"
#include "vipping_window.h"
#include "vortex_window.h"

namespace membrix::app {

namespace {

// A section window, built from its description in the engine.
QtUi::Factory sectionWindow(QtUi& ui, Model& m, QWidget* owner, const char* name) {
  return [&ui, &m, owner, name] { return SectionWindow::create(m, ui, name, owner); };
}

}  // namespace

void registerWindows(QtUi& ui, Model& m, QWidget* owner) {
  // One line per window, sorted by window name.
  ui.registerWindow("InfoMEMBRIX", [&m, owner] { return new InfoWindow("InfoMEMBRIX", m, owner); });
  ui.registerWindow("InfoPsi", [&m, owner] { return new InfoWindow("InfoPsi", m, owner); });
  ui.registerWindow("InfoULS", [&m, owner] { return new InfoWindow("InfoULS", m, owner); });
  ui.registerWindow("InfoVipping", [&m, owner] { return new InfoWindow("InfoVipping", m, owner); });
  ui.registerWindow("Loading", [&m, owner] { return new LoadingWindow(m, owner); });
  ui.registerWindow("Modal_ns", [&m, owner] { return new ModalWindow(m, owner); });
  ui.registerWindow("about", [&m, owner] { return new AboutWindow(m, owner); });
  ui.registerWindow("bucklingy", [&m, owner] { return new BucklingWindow(BucklingAxis::Y, m, owner); });
  ui.registerWindow("bucklingz", [&m, owner] { return new BucklingWindow(BucklingAxis::Z, m, owner); });
  ui.registerWindow("chpoints", [&m, owner] { return new CalcPointsWindow(m, owner); });
  ui.registerWindow("detailedresult", [&m, owner] { return new DetailedResultWindow(m, owner); });
  ui.registerWindow("endforce", [&m, owner] { return new EndforceWindow(m, owner); });
  ui.registerWindow("endstiff", [&m, owner] { return new EndSupportWindow(m, owner); });
  ui.registerWindow("frmVortex", [&m, owner] { return new VortexWindow(m, owner); });
  ui.registerWindow("infoVortex", [&m, owner] { return new InfoWindow("infoVortex", m, owner); });
  ui.registerWindow("infoendsupport", [&m, owner] { return new InfoWindow("infoendsupport", m, owner); });
  ui.registerWindow("setup", [&m, owner] { return new SetupWindow(m, owner); });
  ui.registerWindow("vipping", [&m, owner] { return new VippingWindow(m, owner); });
  // Every section window that is built, by its description.
  for (const SectionWindowDescription* d : sectionWindowDescriptions())
    ui.registerWindow(d->window, sectionWindow(ui, m, owner, d->window));
}

}  // namespace membrix::app
