// Uniform load over the whole member, closed-form beam formulas.
#include "analysis/basic_loads.h"
#include "analysis/beam_formulas.h"
#include "model/model.h"

namespace membrix {

using namespace beam;

void calcUniformLoad(Model& m, int row, float q) {
  const GroupRow out{m.uniformLoadV, m.uniformLoadM, m.uniformLoadDeflection,
                     m.uniformLoadVAtPoints, m.uniformLoadMAtPoints, row};
  if (q == 0) {  // every value 0: the formulas need not run
    storeZeroRow(out);
    return;
  }
  const UniformLoad load(q, m.L, m.E);
  const int last = lastPoint(m.lastCalcPoint);

  const auto stations = memberStations(m.L);

  storeLoadRow(m.supportCase, m.springRestraint, load,
               [&](LoadRow& c, const UniformLoad::Solution& sol, auto ends) {
    constexpr Ends S = decltype(ends)::value;
    fillShearMoment(c, m.L, m.calcPointX, last,
                    [&](double x, double) { return sol.atEnds<S>(x); });
    for (int j = 1; j <= 49; ++j) c.D[j] = sol.deflectionEnds<S>(stations[j]);
  }, out);
}

}  // namespace membrix
