// Concentrated force P at a, closed-form beam formulas.
#include "analysis/basic_loads.h"
#include "analysis/beam_formulas.h"
#include "model/errors.h"
#include "model/model.h"

namespace membrix {

using namespace beam;

void calcPointLoad(Model& m, int row) {
  const GroupRow out{m.pointLoadV, m.pointLoadM, m.pointLoadDeflection,
                     m.pointLoadVAtPoints, m.pointLoadMAtPoints, row};
  if (at(m.loadPValue, row) == 0) {  // every value 0: the formulas need not run
    storeZeroRow(out);
    return;
  }
  const float a = at(m.analysisLoads.loadPMX, row);
  const PointForce force(at(m.loadPValue, row), a, m.L, m.E, a == m.L);
  // Exactly at the load: the shear after the jump in cases 0, 1, 3 and 5,
  // before it in cases 2 and 4. One test serves both spring components.
  const bool uptoLoad = m.supportCase == support::FixedFixed ||
                        m.supportCase == support::Cantilever;
  auto left = [&](double x) { return uptoLoad ? x <= a : x < a; };
  const int last = lastPoint(m.lastCalcPoint);

  // The stations, the same for both component solutions; those left of the
  // force come first.
  requireAscendingStations(m.L);
  const auto stations = memberStations(m.L);
  int firstRight = 1;
  while (firstRight <= 49 && left(stations[firstRight].x)) ++firstRight;

  // The formulas of the component solution chosen once, not per station.
  storeLoadRow(m.supportCase, m.springRestraint, force,
               [&](LoadRow& c, const PointForce::Solution& f, auto ends) {
    constexpr Ends S = decltype(ends)::value;
    fillShearMoment(c, m.L, m.calcPointX, last, [&](double x, double xSide) {
      return left(xSide) ? f.atSide<S, true>(x) : f.atSide<S, false>(x);
    });
    for (int j = 1; j < firstRight; ++j) c.D[j] = f.deflectionSide<S, true>(stations[j]);
    for (int j = firstRight; j <= 49; ++j) c.D[j] = f.deflectionSide<S, false>(stations[j]);
  }, out);
}

}  // namespace membrix
