// What one recalculation derives from the member's input, as one value:
// the section and its resistances, the member analysis, the stability
// values, the check rows and what the windows and pages are drawn from.
// The model holds it as a base (Model inherits RunResults), so that every
// field keeps its own name (m.MyRd, m.sectionRow1Text); a recalculation
// sets the model's results aside, computes new ones from empty results
// and the input, and gives the ones set aside back when it fails (trial
// and commit, run/recalculate.cpp). Everything outside this value is
// input (what the user types or chooses, the project file, the tables,
// the settings) or the program's own state; a run writes none of it,
// except calcError and calcErrorText, which tell how it ended, and what a
// run that finished asks of the input (the stiffener spacing cut to the
// member length, no modal analysis for a spring support: both once the
// run has finished, run/recalculate.cpp), so that a run that fails leaves
// every input field as it was. The governing equation of EN 1990 6.10a/b
// and the ratios of its trials are results.
// The analysis's working arrays of each basic load (PerLoadResults) are
// not part of it: they are written whole before they are read, and a run
// sets aside only what it shows and what its steps read of each other.
#pragma once

#include "model/analysis.h"
#include "model/loads.h"
#include "model/member.h"
#include "model/program_state.h"
#include "model/resistance.h"
#include "model/section.h"
#include "model/settings.h"
#include "model/stability.h"

namespace membrix {

struct RunResults : SectionRecord,
                    SectionResistances,
                    MemberResults,
                    AnalysisLoads,
                    DerivedLoads,
                    CombinedResults,
                    DesignActions,
                    StabilityResults,
                    CheckRows,
                    ModalResults,
                    SectionFigure,
                    // The page model's positions: the result pane leaves
                    // its last line in reportLine (a printed report sets
                    // them all when it starts its page).
                    ReportLayout {
  bool operator==(const RunResults&) const = default;
};

// The results part of a model.
inline RunResults& results(RunResults& m) { return m; }
inline const RunResults& results(const RunResults& m) { return m; }

}  // namespace membrix
