// Concentrated couple M at a, closed-form beam formulas.
#include "analysis/basic_loads.h"
#include "analysis/beam_formulas.h"
#include "model/errors.h"
#include "model/model.h"

namespace membrix {

using namespace beam;

void calcPointMoment(Model& m, int row) {
  const GroupRow out{m.pointMomentV, m.pointMomentM, m.pointMomentDeflection,
                     m.pointMomentVAtPoints, m.pointMomentMAtPoints, row};
  const double M = at(m.loadMValue, row);
  if (M == 0) {  // every value 0: the formulas need not run
    storeZeroRow(out);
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
  requireAscendingStations(m.L);  // the deflection takes those left of a first

  storeLoadRow(m.supportCase, m.springRestraint, couple,
               [&](LoadRow& c, const PointCouple::Solution& sol, auto ends) {
    constexpr Ends S = decltype(ends)::value;
    fillShearMoment(c, m.L, m.calcPointX, last, [&](double x, double xSide) {
      if (left(xSide)) return sol.atSide<S, true>(x);
      ShearMoment f = sol.atSide<S, false>(x);
      if (S == Ends::PinnedPinned && coupleOnEndL) f.M = -M;
      return f;
    });
    // The deflection changes its formula strictly after the couple; the
    // stations ascend, so those left of it come first.
    constexpr int firstD = S == Ends::Cantilever ? 0 : 1;
    constexpr int lastD = S == Ends::Cantilever ? 50 : 49;
    int j = firstD;
    for (; j <= lastD && stationX(j, m.L) < a; ++j)
      c.D[j] = sol.deflectionSide<S, true>(stationX(j, m.L));
    for (; j <= lastD; ++j) c.D[j] = sol.deflectionSide<S, false>(stationX(j, m.L));
  }, out);
}

}  // namespace membrix
