// The data model: all state of the program in one object. Every routine
// takes it explicitly; the desktop program owns one, a test builds its own.
// Fields keep the names under which the program's documentation knows them.
#pragma once

#include <memory>

#include "model/analysis.h"
#include "model/const_carrying_ptr.h"
#include "model/loads.h"
#include "model/member.h"
#include "model/program_state.h"
#include "model/resistance.h"
#include "model/run_results.h"
#include "model/section.h"
#include "model/settings.h"
#include "model/stability.h"
#include "model/types.h"
#include "model/ui.h"

namespace membrix {

// Results set aside, held so that a const model gives them const: only a
// routine that may write the model writes or swaps them.
using SetAsideResults = ConstCarryingPtr<std::unique_ptr<RunResults>>;

// Room for the results a recalculation sets aside while it runs, kept from
// one run to the next, so that they are set aside into memory already in
// use (their texts too). Copying a model copies none of it.
struct SetAsideRoom {
  SetAsideRoom() = default;
  SetAsideRoom(const SetAsideRoom&) {}
  SetAsideRoom& operator=(const SetAsideRoom&) { return *this; }

  // The results of the run before, while a run computes its own
  // (run/recalculate.cpp).
  SetAsideResults results;
  // The results of the run so far, while a trial combination of EN 1990
  // 6.10a/b computes its own, and those of the first trial while the
  // second runs (analysis/design_values.cpp).
  SetAsideResults trial;
  SetAsideResults firstTrial;
};

// The whole state: the input (member, loads, section choice and
// dimensions, settings, tables), the program's own state, the results
// of the last recalculation that finished (RunResults) and the member
// analysis's working arrays (PerLoadResults).
struct Model : ProgramState,
               MemberSettings,
               MemberData,
               SectionTables,
               SelectedSizes,
               UserDimensions,
               Loads,
               EndForces,
               CalcPoints,
               SectionFigureChoice,
               StabilityInput,
               VortexData,
               MaterialTable,
               DesignSettings,
               RunResults,
               PerLoadResults {
  // The windows, message boxes and desktop; never null. A const model gives
  // a const Ui: a routine that only reads the model shows nothing.
  ConstCarryingPtr<Ui*> ui = &NullUi::instance();
  SetAsideRoom setAside;
};

}  // namespace membrix
