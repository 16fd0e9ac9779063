#include <gtest/gtest.h>

#include "analysis/member_forces.h"
#include "model/types.h"
#include "core/analysis/beam_model.h"
#include "run/member_checks.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::beamModel;

// Fixed at both ends, couple M = 12 kNm at a = 1.5 m, L = 6 m, b = 4.5 m.
// Textbook (slope-deflection): M_A = M b (2a - b) / L2 = 12 x 4.5 x (-1.5) / 36
// = -2.25 kNm; M_B = M a (a - 2b) / L2 = 12 x 1.5 x (-7.5) / 36 = -3.75 kNm;
// V = -6 M a b / L3 = -6 x 12 x 6.75 / 216 = -2.25 kN, and the moment
// balance M_B = M_A + V L + M = -2.25 - 13.5 + 12 = -3.75 holds.
TEST(PointMomentTest, FixedEndsWithACouple) {
  auto m = beamModel(support::FixedFixed, 6);
  test::setPM(*m, 1, 1, 12, 1.5);
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->pointMomentMy[1][0], -2.25, 1e-5);
  EXPECT_NEAR(m->pointMomentMy[1][50], -3.75, 1e-5);
  for (int j : {0, 10, 12, 13, 40, 50})
    EXPECT_NEAR(m->pointMomentVz[1][j], -2.25, 1e-5) << "station " << j;
  // Just left of the couple (station 12, x = 1.44): M_A + V x = -5.49;
  // right of it (station 13, x = 1.56): -2.25 - 3.51 + 12 = 6.24.
  EXPECT_NEAR(m->pointMomentMy[1][12], -5.49, 1e-5);
  EXPECT_NEAR(m->pointMomentMy[1][13], 6.24, 1e-5);
  // Deflection by integrating E I w'' = -M(x) from the fixed end x = 0:
  // w = -M_A x2 / 2 - V x3 / 6 = 1.125 x2 + 0.375 x3 (kNm3), and right of
  // the couple minus M (x - a)2 / 2; w(L) = 40.5 + 81 - 121.5 = 0 confirms
  // the end values. Station 12: 3.452544 / 2.1 = 1.644069 mm; station 49
  // (x = 5.88): (38.8962 + 76.236552 - 115.1064) / 2.1 = 0.012549 mm.
  EXPECT_NEAR(m->pointMomentDz[1][12], 1.644069, 1e-4);
  EXPECT_NEAR(m->pointMomentDz[1][49], 0.012549, 1e-4);
}

TEST(PointMomentTest, FixedEndsWithACoupleAtMidSpan) {
  // a = 3 = L / 2: M_A = M / 4 = 3, M_B = -3, V = -6 x 12 x 9 / 216 = -3;
  // station 25 at the couple shows the value after the step, -9 + 3 + 12 = 6.
  auto m = beamModel(support::FixedFixed, 6);
  test::setPM(*m, 1, 1, 12, 3);
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->pointMomentMy[1][0], 3, 1e-5);
  EXPECT_NEAR(m->pointMomentMy[1][50], -3, 1e-5);
  EXPECT_NEAR(m->pointMomentVz[1][25], -3, 1e-5);
  EXPECT_NEAR(m->pointMomentMy[1][25], 6, 1e-5);
  // Antisymmetric: no deflection at the couple.
  EXPECT_NEAR(m->pointMomentDz[1][25], 0, 1e-4);
}

TEST(PointMomentTest, SimplySupportedCouple) {
  // L = 6, a = 3, M = 12: V = -M / L = -2; M(x) = -M x / L left of a.
  // Station 12 (x = 1.44): M = -2.88; w = M x (2L2 - 6La + 3a2 + x2) / (6 L E I)
  //   = 12 x 1.44 x (72 - 108 + 27 + 2.0736) / 36 = -3.32467 kNm3
  //   -> -3.32467e12 / 2.1e12 = -1.58318 mm.
  auto m = beamModel(support::PinnedPinned, 6);
  test::setPM(*m, 1, 1, 12, 3);
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->pointMomentVz[1][0], -2, 1e-6);
  EXPECT_NEAR(m->pointMomentMy[1][12], -2.88, 1e-5);
  EXPECT_NEAR(m->pointMomentDz[1][12], -1.58318, 1e-4);
  EXPECT_NEAR(m->pointMomentMy[1][25], 6, 1e-5);  // after the step
  EXPECT_NEAR(m->pointMomentDz[1][25], 0, 1e-4);
  // The points 0.999 a and 1.001 a: -12 x 2.997 / 6 and 12 x 2.997 / 6.
  ASSERT_EQ(m->lastCalcPoint, 12);
  EXPECT_NEAR(m->pointMomentMyAtPoints[1][11], -5.994, 1e-4);
  EXPECT_NEAR(m->pointMomentMyAtPoints[1][12], 5.994, 1e-4);
  for (int k = 0; k <= 12; ++k) EXPECT_NEAR(m->pointMomentVzAtPoints[1][k], -2, 1e-6);
}

TEST(PointMomentTest, CoupleOnThePinnedEnd) {
  // a = L = 5, M = 10: M(x) = -M x / L, so M(L) = -10 at station 50 and at
  // the point x = L; station 0 shows 0; V = -2.
  auto m = beamModel(support::PinnedPinned, 5);
  test::setPM(*m, 1, 1, 10, 5);
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->pointMomentMy[1][50], -10, 1e-5);
  EXPECT_NEAR(m->pointMomentMyAtPoints[1][10], -10, 1e-5);
  EXPECT_EQ(m->pointMomentMy[1][0], 0);
  EXPECT_NEAR(m->pointMomentVzAtPoints[1][10], -2, 1e-6);
}

TEST(PointMomentTest, CantileverCouple) {
  // L = 5, a = 2, M = 10: M = -10 up to the couple, 0 beyond, no shear;
  // tip w = [M a2 / 2 + M a (L - a)] / EI = (20 + 60) kNm3 / 2.1e12 = 38.095 mm.
  auto m = beamModel(support::Cantilever, 5);
  test::setPM(*m, 1, 1, 10, 2);
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->pointMomentMy[1][20], -10, 1e-6);  // x = 2 = a
  EXPECT_EQ(m->pointMomentMy[1][21], 0);
  for (int j = 0; j <= 50; ++j) EXPECT_EQ(m->pointMomentVz[1][j], 0);
  EXPECT_NEAR(m->pointMomentDz[1][50], 38.095, 1e-3);
}

TEST(PointMomentTest, SpringCasesAtHalfRestraint) {
  // L = 6, a = 3, M = 12: PP V = -2, FF V = -3, PF V = (3/4 - 3) 12 / 12 =
  // -2.25. Case 3: V = -2.5, M(0) = 0.5 x 3 = 1.5, M(L) = -1.5.
  // Case 5: V = -2.125, M(L) = 0.5 x (3/4 - 1) x 12 / 2 = -0.75.
  auto s3 = beamModel(support::SpringSpring, 6, 50);
  test::setPM(*s3, 1, 1, 12, 3);
  calcMemberForces(*s3, runMemberChecks);
  EXPECT_NEAR(s3->pointMomentVz[1][10], -2.5, 1e-6);
  EXPECT_NEAR(s3->pointMomentMy[1][0], 1.5, 1e-5);
  EXPECT_NEAR(s3->pointMomentMy[1][50], -1.5, 1e-5);

  auto s5 = beamModel(support::PinnedSpring, 6, 50);
  test::setPM(*s5, 1, 1, 12, 3);
  calcMemberForces(*s5, runMemberChecks);
  for (int j : {0, 20, 30, 50}) EXPECT_NEAR(s5->pointMomentVz[1][j], -2.125, 1e-6);
  EXPECT_EQ(s5->pointMomentMy[1][0], 0);
  EXPECT_NEAR(s5->pointMomentMy[1][50], -0.75, 1e-5);
}

// A couple on an end of the member (the load check keeps it there in
// support case 3). Case 3 at 100 % is the fixed-fixed solution alone:
// M_A = M b (2a - b) / L^2 = -M at a = 0, V = -6 M a b / L^3 = 0, so the
// moment is -M at x = 0 and exactly M_A + M = 0 on the whole span beyond
// it; the diagram then has no zero point to label. At 50 % a couple at
// a = L gives M(L) = 0.5 (-M) + 0.5 M a (a - 2b) / L^2 = 0.5 (-M + M) = 0.
// Exact zeros: the fixed-end forms in a^2 / L^2 and b^2 / L^2 hold them
// where the product forms leave a residue of rounding.
TEST(PointMomentTest, ACoupleOnAnEndLeavesExactZeros) {
  const float M = 31.04f, L = 1.962f;
  auto fixed = beamModel(support::SpringSpring, L, 100);
  fixed->combinationRule = rule::BasicLoads;
  fixed->loadPMChecked[1] = kTrue;
  test::setPM(*fixed, 1, 1, M, 0);
  calcMemberForces(*fixed, runMemberChecks);
  EXPECT_FLOAT_EQ(fixed->pointMomentMy[1][0], -M);
  for (int j = 1; j <= 50; ++j) EXPECT_EQ(fixed->pointMomentMy[1][j], 0) << "station " << j;
  for (int k = 0; k <= fixed->lastCalcPoint; ++k)
    EXPECT_EQ(fixed->pointMomentMyAtPoints[1][k], 0) << "point " << k;
  EXPECT_EQ(fixed->MyZeroPos1, 0);
  EXPECT_EQ(fixed->MyZeroPos2, 0);

  auto half = beamModel(support::SpringSpring, L, 50);
  test::setPM(*half, 1, 1, M, L);
  calcMemberForces(*half, runMemberChecks);
  EXPECT_EQ(half->pointMomentMy[1][50], 0);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
