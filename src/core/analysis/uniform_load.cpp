// Uniform load over the whole member, closed-form beam formulas.
#include <array>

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

  // The stations and x / L, the same for both component solutions.
  const double L = m.L;
  std::array<double, 51> xs, xis;
  for (int j = 0; j <= 50; ++j) {
    xs[j] = stationX(j, m.L);
    xis[j] = xs[j] / L;
  }

  storeSupportCase(m.supportCase, m.springRestraint, [&](Ends s) {
    LoadRow c;
    const UniformLoad::Solution sol = load.solve(s);
    setEnds(c, sol.ends());
    withEnds(s, [&](auto ends) {
      constexpr Ends S = decltype(ends)::value;
      fillShearMoment(c, m.L, m.calcPointX, last,
                      [&](double x, double) { return sol.atEnds<S>(x); });
      for (int j = 1; j <= 49; ++j) c.D[j] = sol.deflectionEnds<S>(xs[j], xis[j]);
    });
    return c;
  }, out);
}

}  // namespace membrix
