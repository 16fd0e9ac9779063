// Uniform load over the whole member, closed-form beam formulas.
#include "analysis/basic_loads.h"
#include "analysis/beam_formulas.h"
#include "model/model.h"

namespace membrix {

using namespace beam;

void calcUniformLoad(Model& m, int row, float q) {
  if (q == 0) {  // every value 0: the formulas need not run
    storeRow(LoadRow{}, m.uniformLoadV, m.uniformLoadM, m.uniformLoadDeflection,
             m.uniformLoadVAtPoints, m.uniformLoadMAtPoints, row);
    return;
  }
  const UniformLoad load(q, m.L, m.E);
  const int last = lastPoint(m.lastCalcPoint);

  const LoadRow r = solveSupportCase(m.supportCase, m.springRestraint, [&](Ends s) {
    LoadRow c;
    const UniformLoad::Solution sol = load.solve(s);
    setEnds(c, sol.ends());
    fillShearMoment(c, m.L, m.calcPointX, last,
                    [&](double x, double) { return sol.at(x); });
    for (int j = 1; j <= 49; ++j) c.D[j] = sol.deflection(stationX(j, m.L));
    return c;
  });
  storeRow(r, m.uniformLoadV, m.uniformLoadM, m.uniformLoadDeflection,
           m.uniformLoadVAtPoints, m.uniformLoadMAtPoints, row);
}

}  // namespace membrix
