#include <gtest/gtest.h>

#include "analysis/member_forces.h"
#include "core/analysis/beam_model.h"
#include "run/member_checks.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::beamModel;

// Propped cantilever (pinned at x = 0, fixed at x = L), P = 10 kN at a = 2 m,
// L = 5 m, b = 3 m. Textbook: R_A = P b2 (a + 2 L) / (2 L3) = 10 x 9 x 12 /
// 250 = 4.32 kN; R_B = P - R_A = 5.68 kN; M_B = -P a b (L + a) / (2 L2) =
// -10 x 2 x 3 x 7 / 50 = -8.4 kNm; M under the load = R_A a = 8.64 kNm.
TEST(PointLoadTest, ProppedCantileverReactionsAndFixedEndMoment) {
  auto m = beamModel(support::PinnedFixed, 5);
  test::setPM(*m, 1, 0, 10, 2);
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->pointLoadVz[1][0], 4.32, 1e-5);
  EXPECT_NEAR(m->pointLoadVz[1][50], -5.68, 1e-5);
  EXPECT_NEAR(m->pointLoadMy[1][0], 0, 1e-6);
  EXPECT_NEAR(m->pointLoadMy[1][50], -8.4, 1e-5);
  EXPECT_NEAR(m->pointLoadMy[1][20], 8.64, 1e-5);  // station 20: x = 2 m = a
  // Deflection under the load, P a2 b3 (3L + a) / (12 E I L3)
  //   = 10e3 x 4e6 x 2.7e10 x 17000 / (12 x 2.1e12 x 1.25e11) = 5.8286 mm.
  EXPECT_NEAR(m->pointLoadDz[1][20], 5.8286, 1e-3);
}

TEST(PointLoadTest, SimplySupportedAndFixedAtMidSpan) {
  // P = 10 at a = L/2 = 2.5: PP V = +-5, M(L/2) = P L / 4 = 12.5,
  // w = P L3 / (48 E I) = 10e3 x 1.25e11 / (48 x 2.1e12) = 12.4008 mm.
  auto pp = beamModel(support::PinnedPinned, 5);
  test::setPM(*pp, 1, 0, 10, 2.5);
  calcMemberForces(*pp, runMemberChecks);
  EXPECT_NEAR(pp->pointLoadVz[1][0], 5, 1e-5);
  EXPECT_NEAR(pp->pointLoadVz[1][50], -5, 1e-5);
  EXPECT_NEAR(pp->pointLoadMy[1][25], 12.5, 1e-5);
  EXPECT_NEAR(pp->pointLoadDz[1][25], 12.4008, 1e-3);

  // FF: M(0) = M(L) = -P L / 8 = -6.25, M(L/2) = +6.25,
  // w = P L3 / (192 E I) = 12.4008 / 4 = 3.1002 mm.
  auto ff = beamModel(support::FixedFixed, 5);
  test::setPM(*ff, 1, 0, 10, 2.5);
  calcMemberForces(*ff, runMemberChecks);
  EXPECT_NEAR(ff->pointLoadMy[1][0], -6.25, 1e-5);
  EXPECT_NEAR(ff->pointLoadMy[1][50], -6.25, 1e-5);
  EXPECT_NEAR(ff->pointLoadMy[1][25], 6.25, 1e-5);
  EXPECT_NEAR(ff->pointLoadDz[1][25], 3.1002, 1e-3);
}

TEST(PointLoadTest, CantileverWithTheLoadAtTheTipAndInside) {
  // a = L = 5: V = -10 all along, M(0) = -P L = -50,
  // tip w = P L3 / (3 E I) = 1.25e15 / 6.3e12 = 198.41 mm.
  auto tip = beamModel(support::Cantilever, 5);
  test::setPM(*tip, 1, 0, 10, 5);
  calcMemberForces(*tip, runMemberChecks);
  EXPECT_NEAR(tip->pointLoadVz[1][0], -10, 1e-5);
  EXPECT_NEAR(tip->pointLoadVz[1][50], -10, 1e-5);
  EXPECT_NEAR(tip->pointLoadMy[1][0], -50, 1e-4);
  EXPECT_NEAR(tip->pointLoadDz[1][50], 198.41, 0.01);
  for (int j = 1; j <= 49; ++j) EXPECT_NEAR(tip->pointLoadVz[1][j], -10, 1e-5);

  // a = 2.5: nothing beyond the load; tip w = P a2 (3 L - a) / (6 E I)
  //   = 10e3 x 6.25e6 x 12500 / (6 x 2.1e12) = 62.004 mm.
  auto mid = beamModel(support::Cantilever, 5);
  test::setPM(*mid, 1, 0, 10, 2.5);
  calcMemberForces(*mid, runMemberChecks);
  EXPECT_EQ(mid->pointLoadVz[1][50], 0);
  for (int j = 26; j <= 50; ++j) {
    EXPECT_EQ(mid->pointLoadVz[1][j], 0);
    EXPECT_EQ(mid->pointLoadMy[1][j], 0);
  }
  EXPECT_NEAR(mid->pointLoadDz[1][50], 62.004, 0.005);
}

// Station 25 lies exactly at a = L / 2 = 2.5 m (P = 10, L = 5): cases 0, 1, 3
// and 5 store the shear after the jump, cases 2 and 4 the shear before it.
// After the jump: PP R - P = -5; PF V_R = -P a (3 - a2/L2) / (2 L) = -6.875;
// FF R - P = -5. Before it: FF R = +5; cantilever -P = -10.
struct SideCase {
  int16_t supportCase;
  double shearAtLoad;
};

class PointLoadSideTest : public testing::TestWithParam<SideCase> {};

TEST_P(PointLoadSideTest, StationExactlyAtTheLoad) {
  auto m = beamModel(GetParam().supportCase, 5, 50);
  test::setPM(*m, 1, 0, 10, 2.5);
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->pointLoadVz[1][25], GetParam().shearAtLoad, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    AllSupportCases, PointLoadSideTest,
    testing::Values(SideCase{0, -5}, SideCase{1, -6.875}, SideCase{2, 5},
                    SideCase{3, -5},  // (-5 + -5) / 2
                    SideCase{4, -10},
                    SideCase{5, -5.9375}));  // (-5 + -6.875) / 2

TEST(PointLoadTest, PointsBesideTheLoadCarryTheShearOnBothSides) {
  // P = 10 at a = 2 on L = 5, pinned: R = P b / L = 6, right R - P = -4;
  // M at 0.999 a = 6 x 1.998 = 11.988, at 1.001 a = 4 x (5 - 2.002) = 11.992.
  auto m = beamModel(support::PinnedPinned, 5);
  test::setPM(*m, 1, 0, 10, 2);
  calcMemberForces(*m, runMemberChecks);
  ASSERT_EQ(m->lastCalcPoint, 12);
  EXPECT_NEAR(m->pointLoadVzAtPoints[1][11], 6, 1e-5);
  EXPECT_NEAR(m->pointLoadVzAtPoints[1][12], -4, 1e-5);
  EXPECT_NEAR(m->pointLoadMyAtPoints[1][11], 11.988, 1e-4);
  EXPECT_NEAR(m->pointLoadMyAtPoints[1][12], 11.992, 1e-4);
}

TEST(PointLoadTest, SpringCasesAtUserPoints) {
  // Case 3 at 50 %, P = 10 at 2.5 on 5 m: V(0) = 5 in both components;
  // M = 0.5 x 5 x + 0.5 (-6.25 + 5 x) = 5 x - 3.125: x = 1 -> 1.875,
  // x = 2 -> 6.875.
  auto s3 = beamModel(support::SpringSpring, 5, 50);
  test::setPM(*s3, 1, 0, 10, 2.5);
  s3->calcPointMode = 1;
  s3->charPointCount = 2;
  s3->charPointX = {0, 1, 2, 0};
  calcMemberForces(*s3, runMemberChecks);
  EXPECT_NEAR(s3->pointLoadMyAtPoints[1][0], 1.875, 1e-5);
  EXPECT_NEAR(s3->pointLoadMyAtPoints[1][1], 6.875, 1e-5);
  EXPECT_NEAR(s3->pointLoadVzAtPoints[1][0], 5, 1e-5);
  EXPECT_NEAR(s3->pointLoadMyAtPoints[1][1], s3->pointLoadMy[1][20], 1e-5);

  // Case 5 at 50 %: V(0) = (5 + 3.125) / 2 = 4.0625; right of the load
  // V = (-5 - 6.875) / 2 = -5.9375; M(L) = (0 - 9.375) / 2 = -4.6875;
  // M(4) = 0.5 (5 x 1) + 0.5 (-9.375 + 6.875 x 1) = 1.25; M(1) = 4.0625.
  auto s5 = beamModel(support::PinnedSpring, 5, 50);
  test::setPM(*s5, 1, 0, 10, 2.5);
  s5->calcPointMode = 1;
  s5->charPointCount = 2;
  s5->charPointX = {0, 4, 1, 0};
  calcMemberForces(*s5, runMemberChecks);
  EXPECT_NEAR(s5->pointLoadVz[1][0], 4.0625, 1e-5);
  EXPECT_NEAR(s5->pointLoadVz[1][50], -5.9375, 1e-5);
  EXPECT_NEAR(s5->pointLoadMy[1][50], -4.6875, 1e-5);
  EXPECT_NEAR(s5->pointLoadMyAtPoints[1][0], 1.25, 1e-5);
  EXPECT_NEAR(s5->pointLoadMyAtPoints[1][1], 4.0625, 1e-5);
  EXPECT_NEAR(s5->pointLoadVzAtPoints[1][0], -5.9375, 1e-5);
  EXPECT_NEAR(s5->pointLoadVzAtPoints[1][1], 4.0625, 1e-5);
}

TEST(PointLoadTest, LoadOnASupportGoesStraightIntoIt) {
  for (int16_t c : {0, 1, 2, 3, 5}) {
    for (float a : {0.0f, 5.0f}) {
      auto m = beamModel(c, 5);
      test::setPM(*m, 1, 0, 10, a);
      calcMemberForces(*m, runMemberChecks);
      for (int j = 1; j <= 49; ++j) {
        EXPECT_NEAR(m->pointLoadVz[1][j], 0, 1e-5) << "case " << c << " a " << a;
        EXPECT_NEAR(m->pointLoadMy[1][j], 0, 1e-5) << "case " << c << " a " << a;
        EXPECT_NEAR(m->pointLoadDz[1][j], 0, 1e-5) << "case " << c << " a " << a;
      }
      if (a == 0) EXPECT_NEAR(m->pointLoadVz[1][0], 10, 1e-5) << "case " << c;
      else EXPECT_NEAR(m->pointLoadVz[1][50], -10, 1e-5) << "case " << c;
    }
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
