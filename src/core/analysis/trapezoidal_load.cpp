// Trapezoidal line load q1 at x1 to q2 at x2: the loaded length is cut into
// 20 strips of equal width, each replaced by its resultant at the strip
// centre, and the point-force formulas of the support case are summed.
// (A uniform load over the whole member this way gives fixed-end moments of
// -83.4375 kNm instead of -q L2 / 12 = -83.333 kNm for q = 10, L = 10.)
#include <algorithm>
#include <utility>

#include "analysis/basic_loads.h"
#include "analysis/beam_formulas.h"
#include "model/errors.h"
#include "model/model.h"

namespace membrix {

using namespace beam;

namespace {

constexpr int kStrips = 20;

struct SubLoad {
  double P = 0, a = 0;
};

std::array<SubLoad, kStrips + 1> subLoads(const Loads& t, int row) {
  const float q1 = at(t.loadQt1, row), x1 = at(t.loadQtX1, row);
  const float dq = static_cast<float>((static_cast<double>(at(t.loadQt2, row)) - q1) / kStrips);
  const float dx = static_cast<float>((static_cast<double>(at(t.loadQtX2, row)) - x1) / kStrips);
  std::array<SubLoad, kStrips + 1> s{};
  for (int k = 1; k <= kStrips; ++k) {
    s[k].a = x1 + k * static_cast<double>(dx) - 0.5 * dx;
    s[k].P = dx * (k * static_cast<double>(dq) + q1 - 0.5 * dq);
  }
  return s;
}

}  // namespace

void calcTrapezoidalLoad(Model& m, int row) {
  const GroupRow out{m.trapezoidalLoadV, m.trapezoidalLoadM, m.trapezoidalLoadDeflection,
                     m.trapezoidalLoadVAtPoints, m.trapezoidalLoadMAtPoints, row};
  const auto loads = subLoads(m.analysisLoads, row);
  if (std::all_of(loads.begin() + 1, loads.end(), [](const SubLoad& s) { return s.P == 0; })) {
    // Every strip force 0, and so every value: the formulas need not run.
    storeZeroRow(out);
    return;
  }
  const double L = m.L;
  requireAscendingStations(L);
  const int last = lastPoint(m.lastCalcPoint);
  // The abscissae are the same for every strip: the stations x = j L / 50
  // and the points, x = calcPointX(k) L rounded to single precision.
  std::array<Station, 51> stations;
  for (int j = 1; j <= 50; ++j) stations[j] = Station(j * L / 50, L);
  std::array<double, 41> points{};
  for (int p = 0; p <= last; ++p) points[p] = static_cast<float>(m.calcPointX[p] * m.L);

  // The strips in the order of their centres (from x1 towards x2, which may
  // lie either way): those right of a station are then a tail of the order
  // and those left of it a head, and each station takes the sums of both.
  std::array<int, kStrips> order;
  for (int i = 0; i < kStrips; ++i) order[i] = i + 1;
  // Sorted by insertion: stable, as the sums' order needs, and with no
  // buffer to allocate for 20 strips.
  for (int i = 1; i < kStrips; ++i)
    for (int j = i; j > 0 && loads[order[j]].a < loads[order[j - 1]].a; --j)
      std::swap(order[j], order[j - 1]);
  std::array<double, kStrips> sortedA;
  for (int i = 0; i < kStrips; ++i) sortedA[i] = loads[order[i]].a;
  // How many strips lie left of x: centre below x, or up to x.
  auto stripsBelow = [&](double x) {
    return static_cast<int>(std::lower_bound(sortedA.begin(), sortedA.end(), x) - sortedA.begin());
  };
  auto stripsUpTo = [&](double x) {
    return static_cast<int>(std::upper_bound(sortedA.begin(), sortedA.end(), x) - sortedA.begin());
  };

  // The strip forces, made once for both component solutions.
  const ForceFactors factors(m.E);
  std::array<PointForce, kStrips> forces;
  for (int k = 1; k <= kStrips; ++k)
    forces[k - 1] = PointForce(loads[k].P, loads[k].a, L, factors, loads[k].a == L);

  storeSupportCase(m.supportCase, m.springRestraint, [&](Ends s) {
    LoadRow c;
    withEnds(s, [&](auto ends) {
      constexpr Ends S = decltype(ends)::value;
      // Exactly at a strip centre: pinned-pinned and pinned-fixed take the
      // values right of the force, fixed-fixed and the cantilever those left.
      constexpr bool uptoLoad = S == Ends::FixedFixed || S == Ends::Cantilever;
      constexpr int lastD = S == Ends::Cantilever ? 50 : 49;
      // head[n]: the sums of the right-side terms of the first n strips;
      // tail[n]: the sums of the left-side terms of the strips from n on.
      std::array<SideTerms, kStrips + 1> head{}, tail{};
      std::array<SideTerms, kStrips> leftTerms, rightTerms;
      for (int k = 1; k <= kStrips; ++k) {
        const PointForce::Solution force = forces[k - 1].solve(s);
        const EndValues& e = force.ends();
        c.V[0] += e.V0;
        c.V[50] += e.VL;
        c.M[0] += e.M0;
        c.M[50] += e.ML;
        force.sideTerms<S, true>(leftTerms[k - 1]);
        force.sideTerms<S, false>(rightTerms[k - 1]);
      }
      for (int i = 0; i < kStrips; ++i)
        SideTerms::sum<S>(head[i], rightTerms[order[i] - 1], head[i + 1]);
      for (int i = kStrips - 1; i >= 0; --i)
        SideTerms::sum<S>(tail[i + 1], leftTerms[order[i] - 1], tail[i]);
      // Strips left of x for the shear and the moment.
      auto leftOf = [&](double x) { return uptoLoad ? stripsBelow(x) : stripsUpTo(x); };
      auto shearMoment = [&](double x, int n) {
        const ShearMoment fl = sideAt<S, true>(tail[n], x, L);
        const ShearMoment fr = sideAt<S, false>(head[n], x, L);
        return ShearMoment{0.0 + fl.V + fr.V, 0.0 + fl.M + fr.M};
      };
      // The stations ascend: the count of strips left of them only grows.
      for (int j = 1, n = 0; j <= 49; ++j) {
        const double x = stations[j].x;
        while (n < kStrips && (uptoLoad ? sortedA[n] < x : sortedA[n] <= x)) ++n;
        const ShearMoment f = shearMoment(x, n);
        c.V[j] = f.V;
        c.M[j] = f.M;
      }
      for (int p = 0; p <= last; ++p) {
        const ShearMoment f = shearMoment(points[p], leftOf(points[p]));
        c.VAtPoints[p] = f.V;
        c.MAtPoints[p] = f.M;
      }
      for (int j = 1, n = 0; j <= lastD; ++j) {
        while (n < kStrips && sortedA[n] <= stations[j].x) ++n;
        c.D[j] = 0.0 + sideDeflection<S, true>(tail[n], stations[j]) +
                 sideDeflection<S, false>(head[n], stations[j]);
      }
    });
    return c;
  }, out);
}

}  // namespace membrix
