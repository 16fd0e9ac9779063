// Concentrated couple M at a, closed-form beam formulas.
#include "analysis/basic_loads.h"
#include "analysis/beam_formulas.h"
#include "model/errors.h"
#include "model/model.h"

namespace membrix {

using namespace beam;

void calcPointMoment(Model& m, int row) {
  const double M = at(m.loadMValue, row);
  if (M == 0) {  // every value 0: the formulas need not run
    storeRow(LoadRow{}, m.pointMomentV, m.pointMomentM, m.pointMomentDeflection,
             m.pointMomentVAtPoints, m.pointMomentMAtPoints, row);
    return;
  }
  const float a = at(m.analysisLoads.loadPMX, row);
  const PointCouple couple(M, a, m.L, m.E, a == 0, a == m.L);
  const bool cantilever = m.supportCase == support::Cantilever;
  // Exactly at the couple: the moment after its step, except in case 4.
  auto left = [&](double x) { return cantilever ? x <= a : x < a; };
  // A couple exactly on the end x = L of a pinned end: right of it (only a
  // point at x = L can be) the pinned-pinned moment is the end moment -M.
  const bool coupleOnEndL =
      a == m.L && (m.supportCase == support::PinnedPinned ||
                   m.supportCase == support::SpringSpring);
  const int last = lastPoint(m.lastCalcPoint);

  const LoadRow r = solveSupportCase(m.supportCase, m.springRestraint, [&](Ends s) {
    LoadRow c;
    const PointCouple::Solution sol = couple.solve(s);
    setEnds(c, sol.ends());
    fillShearMoment(c, m.L, m.calcPointX, last, [&](double x, double xSide) {
      const bool onLeft = left(xSide);
      ShearMoment f = sol.at(x, onLeft);
      if (s == Ends::PinnedPinned && coupleOnEndL && !onLeft) f.M = -M;
      return f;
    });
    // The deflection changes its formula strictly after the couple.
    const int firstD = s == Ends::Cantilever ? 0 : 1;
    const int lastD = s == Ends::Cantilever ? 50 : 49;
    for (int j = firstD; j <= lastD; ++j) {
      const double x = stationX(j, m.L);
      c.D[j] = sol.deflection(x, x < a);
    }
    return c;
  });
  storeRow(r, m.pointMomentV, m.pointMomentM, m.pointMomentDeflection,
           m.pointMomentVAtPoints, m.pointMomentMAtPoints, row);
}

}  // namespace membrix
