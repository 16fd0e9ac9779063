// Concentrated force P at a, closed-form beam formulas.
#include "analysis/basic_loads.h"
#include "analysis/beam_formulas.h"
#include "model/errors.h"
#include "model/model.h"

namespace membrix {

using namespace beam;

void calcPointLoad(Model& m, int row) {
  const float a = at(m.analysisLoads.loadPMX, row);
  const PointForce force(at(m.loadPValue, row), a, m.L, m.E, a == m.L);
  // Exactly at the load: the shear after the jump in cases 0, 1, 3 and 5,
  // before it in cases 2 and 4. One test serves both spring components.
  const bool uptoLoad = m.supportCase == support::FixedFixed ||
                        m.supportCase == support::Cantilever;
  auto left = [&](double x) { return uptoLoad ? x <= a : x < a; };
  const int last = lastPoint(m.lastCalcPoint);

  const LoadRow r = solveSupportCase(m.supportCase, m.springRestraint, [&](Ends s) {
    LoadRow c;
    const PointForce::Solution f = force.solve(s);
    setEnds(c, f.ends());
    fillShearMoment(c, m.L, m.calcPointX, last, [&](double x, double xSide) {
      return f.at(x, left(xSide));
    });
    for (int j = 1; j <= 49; ++j) {
      const double x = stationX(j, m.L);
      c.D[j] = f.deflection(x, left(x));
    }
    return c;
  });
  storeRow(r, m.pointLoadV, m.pointLoadM, m.pointLoadDeflection,
           m.pointLoadVAtPoints, m.pointLoadMAtPoints, row);
}

}  // namespace membrix
