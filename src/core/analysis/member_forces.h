// The member analysis: internal forces and deflections of the member under
// its loads (member-load mode) or its typed end forces (end-force mode), at
// the 51 stations x = j L / 50 and at the calculation points. Run once in
// every recalculation, after the section and before the member checks.
#pragma once

#include "analysis/design_values.h"

namespace membrix {

struct Model;

// In order: the working copy of the loads (what the section family cannot
// carry, refused and off-member loads left out; the user's tables are not
// changed), the calculation points; then in end-force mode the end-force
// design values and NEd = NEndforce; in member-load mode the self weight,
// every basic load through its formulas and into its plane, and the
// combination with extremes and deflection check; last the member design
// moments. Throws CalcFailure for a member it cannot analyse (L or E not
// positive, support case outside 0 to 5, spring restraint outside 0 to 100,
// a load that is not a number, a second moment of area of 0, a combination
// rule outside 0 to 5, a deflection limit L/n with n of 0 or below).
//
// The member checks that the rule "EN 1990 Eq 6.10a/b" runs for each
// equation are the caller's: the recalculation passes runMemberChecks
// (run/member_checks.h).
void calcMemberForces(Model& m, const MemberChecks& memberChecks);

// Self weight, then every basic load computed and routed to its plane:
// uniform rows 0 to 4, trapezoidal rows 1 to 3, P/M rows 1 to 8 as forces
// and as couples (the combinations take each row by its kind).
void calcBasicLoads(Model& m);

// The governing design moments of the member from the extremes:
// MyEdMember = MyMax when |MyMax| > |MyMin|, else MyMin (signed; MyEdLT the
// same in single precision); MzEdMember = the larger of |MzMax|, |MzMin|.
void setMemberDesignMoments(Model& m);

}  // namespace membrix
