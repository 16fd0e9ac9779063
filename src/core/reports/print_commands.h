// The print commands that the print menus of the main window call. The
// reports implement them; until they do, NoPrintCommands prints nothing
// (it still works out the vortex values).
#pragma once

#include "dynamics/vortex.h"

namespace membrix {

struct Model;

class PrintCommands {
 public:
  virtual ~PrintCommands() = default;
  // Each shows the printer dialog (cancelling it prints nothing) and prints
  // its one-page report once per copy chosen.
  virtual void printPropReport(Model& m) = 0;   // section property and capacity
  virtual void printStabReport(Model& m) = 0;   // section and stability control
  virtual void printVortexReport(Model& m) = 0;  // vortex shedding
  // The values of the vortex-shedding report from the current member: the
  // first natural frequency, then the critical wind velocity (EN 1991-1-4
  // Annex E). The menu runs it right before printVortexReport.
  virtual void calcVortexValues(Model& m) {
    calcNaturalFrequency(m);
    calcVortexCriticalVelocity(m);
  }
};

class NoPrintCommands final : public PrintCommands {
 public:
  void printPropReport(Model&) override {}
  void printStabReport(Model&) override {}
  void printVortexReport(Model&) override {}
  static NoPrintCommands& instance() {
    static NoPrintCommands none;
    return none;
  }
};

}  // namespace membrix
