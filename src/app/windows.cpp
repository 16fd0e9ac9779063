#include "windows.h"

#include "model/model.h"
#include "qt_ui.h"
#include "section_window.h"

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
}

}  // namespace membrix::app
