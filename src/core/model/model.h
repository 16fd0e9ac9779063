// The data model: all state of the program in one object. Every routine
// takes it explicitly; the desktop program owns one, a test builds its own.
// Fields keep the names under which the program's documentation knows them.
#pragma once

#include <memory>

#include "model/analysis.h"
#include "model/loads.h"
#include "model/member.h"
#include "model/program_state.h"
#include "model/resistance.h"
#include "model/section.h"
#include "model/settings.h"
#include "model/stability.h"
#include "model/types.h"
#include "model/ui.h"

namespace membrix {

struct Model;

// Room for the copy of the model that a recalculation takes before it runs,
// to put back when the run fails. It is kept from one run to the next, so
// that the copy is written into memory already in use; copying a model
// copies none of it.
struct RunSnapshot {
  RunSnapshot() = default;
  RunSnapshot(const RunSnapshot&) {}
  RunSnapshot& operator=(const RunSnapshot&) { return *this; }
  ~RunSnapshot();

  std::unique_ptr<Model> kept;
};

struct Model : ProgramState,
               CheckRows,
               ReportLayout,
               MemberSettings,
               MemberData,
               SectionRecord,
               SectionTables,
               SelectedSizes,
               UserDimensions,
               Loads,
               EndForces,
               AnalysisLoads,
               DerivedLoads,
               PerLoadResults,
               CombinedResults,
               DesignActions,
               SectionResistances,
               StabilityResults,
               SectionFigure,
               CalcPoints,
               VortexData,
               MaterialTable,
               DesignSettings {
  // The windows, message boxes and desktop; never null.
  Ui* ui = &NullUi::instance();
  RunSnapshot runSnapshot;
};

inline RunSnapshot::~RunSnapshot() = default;

}  // namespace membrix
