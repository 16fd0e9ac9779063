#include <gtest/gtest.h>

#include "analysis/member_forces.h"
#include "core/analysis/beam_model.h"
#include "run/member_checks.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::beamModel;

// Cantilever (fixed at x = 0), triangular load 0 at the fixed end rising to
// 10 kN/m at the free end, L = 4 m. Exact: resultant q L / 2 = 20 kN, so
// V(0) = -20; M(0) = -20 x (2/3) L = -53.333; tip w = 11 q L4 / (120 E I)
// = 11 x 10 x 4000^4 / (120 x 2.1e12) = 111.746 mm.
// The load acts as 20 strip forces at the strip centres (midpoint rule,
// h = 0.2 m, a_k = 0.1, 0.3 ... 3.9, P_k = h x 2.5 a_k): the resultant is
// exact, M(0) = -sum P_k a_k = -0.5 x sum a_k2 = -0.5 x 106.6 = -53.3; the tip
// deflection sum P_k a_k2 (3 L - a_k) / (6 E I) = 111.640 mm, 0.1 % below
// the exact triangle.
TEST(TrapezoidalLoadTest, CantileverWithATriangularLoad) {
  auto m = beamModel(support::Cantilever, 4);
  test::setTrapezoid(*m, 1, 0, 10, 0, 4);
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->trapezoidalLoadVz[1][0], -20, 1e-4);
  EXPECT_NEAR(m->trapezoidalLoadMy[1][0], -53.3, 1e-4);
  EXPECT_EQ(m->trapezoidalLoadVz[1][50], 0);
  EXPECT_EQ(m->trapezoidalLoadMy[1][50], 0);
  EXPECT_NEAR(m->trapezoidalLoadDz[1][50], 111.640, 0.005);
  EXPECT_EQ(m->trapezoidalLoadDz[1][0], 0);
  // At mid-length x = 2: the load beyond carries (5 + 10) / 2 x 2 = 15 kN
  // (exact here: the strip edges fall on x = 2) so V = -15.
  EXPECT_NEAR(m->trapezoidalLoadVz[1][25], -15, 1e-4);
}

TEST(TrapezoidalLoadTest, FullLengthBlockOnFixedEnds) {
  // q1 = q2 = 10 over the whole 10 m member, fixed at both ends.
  // V(0) = 50 (resultant 100 shared). M(0) = -q h sum a_k b_k2 / L2 with
  // sum a b2 h = integral of a (L-a)2 (= L4 / 12 = 833.333) plus the midpoint
  // error h2/24 (f'(0) - f'(L)) = 0.25 / 24 x 100 = 1.0417: -83.4375 kNm,
  // against -q L2 / 12 = -83.333 of a true uniform load.
  auto m = beamModel(support::FixedFixed, 10);
  test::setTrapezoid(*m, 1, 10, 10, 0, 10);
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->trapezoidalLoadVz[1][0], 50, 1e-4);
  EXPECT_NEAR(m->trapezoidalLoadVz[1][50], -50, 1e-4);
  EXPECT_NEAR(m->trapezoidalLoadMy[1][0], -83.4375, 1e-3);
  EXPECT_NEAR(m->trapezoidalLoadMy[1][50], -83.4375, 1e-3);
  // Mid-span: M(0) + 50 x 5 - (strip forces left of 5 m: 5 kN at 0.25 ...
  // 4.75 m, moment 5 x sum (5 - a_k) = 5 x 25 = 125) = -83.4375 + 250 - 125
  // = 41.5625.
  EXPECT_NEAR(m->trapezoidalLoadMy[1][25], 41.5625, 1e-3);
}

TEST(TrapezoidalLoadTest, PartialLoadOnProppedCantilever) {
  // Case 1, q = 5 to 15 kN/m from 2 to 8 m, L = 10: resultant 60 kN, so
  // V(0) - V(L) = 60. The strip forces P_k = 0.3 q(a_k) at a_k = 2.15, 2.45,
  // ... 7.85 summed in the textbook propped-cantilever results R_A = P b2
  // (a + 2 L) / (2 L3) and M_B = -P a b (L + a) / (2 L2): V(0) = 16.8104,
  // M(L) = -101.9711.
  auto m = beamModel(support::PinnedFixed, 10);
  test::setTrapezoid(*m, 1, 5, 15, 2, 8);
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->trapezoidalLoadVz[1][0], 16.8104, 1e-3);
  EXPECT_NEAR(m->trapezoidalLoadVz[1][50], -43.1896, 1e-3);
  EXPECT_NEAR(m->trapezoidalLoadMy[1][50], -101.9711, 1e-3);
}

TEST(TrapezoidalLoadTest, SpringCaseIsTheMeanOfItsComponents) {
  // Case 5 at 50 % is column by column the mean of cases 0 and 1; case 3 at
  // 50 % the mean of cases 0 and 2.
  for (auto [spring, fixed] : {std::pair<int16_t, int16_t>{5, 1}, {3, 2}}) {
    auto s = beamModel(spring, 10, 50), p = beamModel(0, 10), f = beamModel(fixed, 10);
    for (Model* m : {s.get(), p.get(), f.get()}) {
      test::setTrapezoid(*m, 2, 5, 15, 2, 8);
      calcMemberForces(*m, runMemberChecks);
    }
    for (int j = 0; j <= 50; ++j) {
      const double mean = (p->trapezoidalLoadMy[2][j] + f->trapezoidalLoadMy[2][j]) / 2;
      EXPECT_NEAR(s->trapezoidalLoadMy[2][j], mean, 1e-4) << "case " << spring << " j " << j;
      const double dmean = (p->trapezoidalLoadDz[2][j] + f->trapezoidalLoadDz[2][j]) / 2;
      EXPECT_NEAR(s->trapezoidalLoadDz[2][j], dmean, 1e-4) << "case " << spring << " j " << j;
    }
  }
}

TEST(TrapezoidalLoadTest, TriangularLoadOnASimpleSpan) {
  // q = 0 to 10 over L = 6: exact reactions 10 and -20 kN; the strip forces
  // P_k = 0.3 x 10 a_k / 6 at a_k = 0.15, 0.45 ... 5.85 give V(0) =
  // sum P_k (L - a_k) / L = 10.0125 and V(L) = 10.0125 - 30 = -19.9875.
  auto m = beamModel(support::PinnedPinned, 6);
  test::setTrapezoid(*m, 3, 0, 10, 0, 6);
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->trapezoidalLoadVz[3][0], 10.0125, 1e-4);
  EXPECT_NEAR(m->trapezoidalLoadVz[3][50], -19.9875, 1e-4);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
