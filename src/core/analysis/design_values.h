// The steps of the member analysis that follow the basic loads: the design
// values of the member by the combination rule, the diagram extremes and
// moment shapes, and the deflection check (member-load mode); or the
// diagrams and design values from the typed end forces (end-force mode).
//
// calcMemberForces calls one of the two after it has built the calculation
// points and the working copy of the loads (m.analysisLoads,
// m.analysisEndForces); in member-load mode every basic load is then
// computed and routed to its plane.
#pragma once

#include <functional>

namespace membrix {

struct Model;

// The member checks that the rule "EN 1990 Eq 6.10a/b" runs once for each
// equation: they write sectionIRMax and bucklingIRMax, and calcError = -1
// when the axial force reaches a critical force. They lie above the
// analysis (runMemberChecks, run/member_checks.h): the caller hands them
// down.
using MemberChecks = std::function<void(Model&)>;

// Member-load mode: the combination by combinationRule, then the extremes
// and moment shapes and the deflection check. Writes the combined arrays,
// the design forces at the calculation points, NEd, qEd, the extremes and
// the deflection rows.
//
// Under "EN 1990 Eq 6.10a/b" each equation is tried in turn: combination,
// extremes, member design moments (setMemberDesignMoments) and the member
// checks, with sectionIRMax and bucklingIRMax reset before. Each trial
// computes into results of its own that start from the run so far (the
// run's results set aside in m.setAside.trial, the first trial's in
// m.setAside.firstTrial while the second runs), so that the checks of the
// combination that does not govern leave nothing for a window or a page;
// the checks write no window (a run writes its windows once it has
// finished, run/recalculate.cpp). Its governing ratio is the larger of
// the two maxima (the Eq 6.10b one in single precision, IR610a and
// IR610b); Eq 6.10a governs only when its ratio is strictly larger
// (governingEquation = 1), else Eq 6.10b (2). The governing trial's
// results become the run's: its combination, extremes and member checks
// (checkedInTrial, its rows formatted once), the deflection check then
// added; the member is not combined or checked again. All three are
// results of the run. A trial that sets calcError ends it at once,
// leaving that trial's results (the run then fails, and the
// recalculation drops them).
//
// Throws CalcFailure for a combinationRule outside 0 to 5.
void combineDesignValues(Model& m, const MemberChecks& memberChecks);

// End-force mode, from m.analysisEndForces: the design forces at the
// calculation points and the linear diagrams with their extremes, ordinates,
// psi and zero points; then, as for a member-load diagram, the absolute
// maxima, the zero points of Mz and the moment-shape values, so that no
// value of an earlier member-load analysis reaches the checks. No
// deflection is computed in this mode: the deflections, their extremes and
// the deflection rows are cleared, and qEd (no member load) is 0.
void endForceDesignValues(Model& m);

}  // namespace membrix
