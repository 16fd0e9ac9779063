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
#include "section_window.h"
#include "setup_window.h"
#include "vipping_window.h"
#include "vortex_window.h"

namespace membrix::app {

namespace {

// A section window of the I and channel families, built from its
// description in the engine.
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
  ui.registerWindow("p01", sectionWindow(ui, m, owner, "p01"));
  ui.registerWindow("p02", sectionWindow(ui, m, owner, "p02"));
  ui.registerWindow("p03", sectionWindow(ui, m, owner, "p03"));
  ui.registerWindow("p04", sectionWindow(ui, m, owner, "p04"));
  ui.registerWindow("p05", sectionWindow(ui, m, owner, "p05"));
  ui.registerWindow("p101", sectionWindow(ui, m, owner, "p101"));
  ui.registerWindow("p102", sectionWindow(ui, m, owner, "p102"));
  ui.registerWindow("p103", sectionWindow(ui, m, owner, "p103"));
  ui.registerWindow("p15", sectionWindow(ui, m, owner, "p15"));
  ui.registerWindow("p16", sectionWindow(ui, m, owner, "p16"));
  ui.registerWindow("p21", sectionWindow(ui, m, owner, "p21"));
  ui.registerWindow("setup", [&m, owner] { return new SetupWindow(m, owner); });
  ui.registerWindow("vipping", [&m, owner] { return new VippingWindow(m, owner); });
}

}  // namespace membrix::app
