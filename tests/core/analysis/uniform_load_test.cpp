#include <gtest/gtest.h>

#include "analysis/basic_loads.h"
#include "analysis/member_forces.h"
#include "core/analysis/beam_model.h"
#include "run/member_checks.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::beamModel;
using test::mm;

// Simply supported, q = 10 kN/m, L = 5 m, E = 210000 MPa, I = 1e7 mm4.
TEST(UniformLoadTest, SimplySupportedSpanGivesTheTextbookValues) {
  auto m = beamModel(support::PinnedPinned, 5);
  test::setUniform(*m, 1, 10);
  calcMemberForces(*m, runMemberChecks);
  // M(L/2) = q L2 / 8 = 10 x 25 / 8 = 31.25 kNm; V(0) = q L / 2 = 25 kN.
  EXPECT_NEAR(m->uniformLoadMy[1][25], 31.25, 1e-4);
  EXPECT_NEAR(m->uniformLoadVz[1][0], 25, 1e-5);
  EXPECT_NEAR(m->uniformLoadVz[1][50], -25, 1e-5);
  EXPECT_NEAR(m->uniformLoadVz[1][25], 0, 1e-5);
  // M(x = 1 m, station 10) = 25 x 1 - 10 x 1 / 2 = 20 kNm.
  EXPECT_NEAR(m->uniformLoadMy[1][10], 20, 1e-4);
  // w = 5 q L4 / (384 E I) = 5 x 10 N/mm x 5000^4 / (384 x 210000 x 1e7)
  //   = 3.125e16 / 8.064e14 = 38.7525 mm.
  EXPECT_NEAR(m->uniformLoadDz[1][25], 38.7525, 1e-3);
  EXPECT_EQ(m->uniformLoadDz[1][0], 0);
  EXPECT_EQ(m->uniformLoadDz[1][50], 0);
  // Calculation point 5 at x/L = 0.5 carries the same moment.
  EXPECT_NEAR(m->uniformLoadMyAtPoints[1][5], 31.25, 1e-4);
}

TEST(UniformLoadTest, FixedEndsAndProppedEndTakeTheirEndMoments) {
  // Fixed at both ends: M(0) = M(L) = -q L2 / 12 = -20.8333, M(L/2) = q L2 / 24
  // = 10.4167; w(L/2) = q L4 / (384 E I) = 38.7525 / 5 = 7.7505 mm.
  auto ff = beamModel(support::FixedFixed, 5);
  test::setUniform(*ff, 1, 10);
  calcMemberForces(*ff, runMemberChecks);
  EXPECT_NEAR(ff->uniformLoadMy[1][0], -20.8333, 1e-3);
  EXPECT_NEAR(ff->uniformLoadMy[1][50], -20.8333, 1e-3);
  EXPECT_NEAR(ff->uniformLoadMy[1][25], 10.4167, 1e-3);
  EXPECT_NEAR(ff->uniformLoadDz[1][25], 7.7505, 1e-3);

  // Pinned at 0, fixed at L: V(0) = 3 q L / 8 = 18.75, V(L) = -5 q L / 8 =
  // -31.25, M(L) = -q L2 / 8 = -31.25; the largest span moment 9 q L2 / 128
  // = 17.578 lies at x = 3 L / 8 (station 18.75: not a station), so check
  // M(2 m) = 18.75 x 2 - 10 x 4 / 2 = 17.5 kNm.
  auto pf = beamModel(support::PinnedFixed, 5);
  test::setUniform(*pf, 1, 10);
  calcMemberForces(*pf, runMemberChecks);
  EXPECT_NEAR(pf->uniformLoadVz[1][0], 18.75, 1e-4);
  EXPECT_NEAR(pf->uniformLoadVz[1][50], -31.25, 1e-4);
  EXPECT_NEAR(pf->uniformLoadMy[1][50], -31.25, 1e-4);
  EXPECT_NEAR(pf->uniformLoadMy[1][20], 17.5, 1e-4);
}

TEST(UniformLoadTest, CantileverShearIsNegativeFromTheFixedEnd) {
  // q = 10, L = 2: V(0) = -q L = -20 kN, M(0) = -q L2 / 2 = -20 kNm,
  // tip w = q L4 / (8 E I) = 10 x 2000^4 / (8 x 210000 x 1e7) = 9.5238 mm.
  auto m = beamModel(support::Cantilever, 2);
  test::setUniform(*m, 1, 10);
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->uniformLoadVz[1][0], -20, 1e-5);
  EXPECT_NEAR(m->uniformLoadMy[1][0], -20, 1e-5);
  EXPECT_EQ(m->uniformLoadVz[1][50], 0);
  EXPECT_EQ(m->uniformLoadMy[1][50], 0);
  EXPECT_NEAR(m->uniformLoadDz[1][50], 9.5238, 1e-3);
  // Mid-length: V = -q L / 2 = -10, M = -q (L/2)^2 / 2 = -5,
  // w = q x2 (6 L2 - 4 L x + x2) / (24 E I) at x = 1 m:
  //   10 x 1e6 x (24e6 - 8e6 + 1e6) / (24 x 2.1e12) = 3.3730 mm.
  EXPECT_NEAR(m->uniformLoadVz[1][25], -10, 1e-5);
  EXPECT_NEAR(m->uniformLoadMy[1][25], -5, 1e-5);
  EXPECT_NEAR(m->uniformLoadDz[1][25], 3.3730, 1e-3);
  // The point at x = L: V = M = 0.
  EXPECT_NEAR(m->uniformLoadVzAtPoints[1][10], 0, 1e-6);
  EXPECT_NEAR(m->uniformLoadMyAtPoints[1][10], 0, 1e-6);
}

// Spring-held ends at 50 %: the mean of the pinned and the fixed solution.
TEST(UniformLoadTest, SpringEndsAtHalfRestraint) {
  const float q = 10, L = 5;
  auto s3 = beamModel(support::SpringSpring, L, 50);
  test::setUniform(*s3, 1, q);
  calcMemberForces(*s3, runMemberChecks);
  // End moments -q L2 / 24 = -10.4167; mid-span (q L2/8 + q L2/24) / 2
  // = q L2 / 12 = 20.8333.
  EXPECT_NEAR(s3->uniformLoadMy[1][0], -q * L * L / 24, 1e-4);
  EXPECT_NEAR(s3->uniformLoadMy[1][50], -q * L * L / 24, 1e-4);
  EXPECT_NEAR(s3->uniformLoadMy[1][25], q * L * L / 12, 1e-4);

  auto s5 = beamModel(support::PinnedSpring, L, 50);
  test::setUniform(*s5, 1, q);
  calcMemberForces(*s5, runMemberChecks);
  // V(0) = (q L/2 + 3 q L/8) / 2 = 0.4375 q L; V(L) = -(q L/2 + 5 q L/8) / 2
  // = -0.5625 q L; M(L) = -q L2 / 16.
  EXPECT_NEAR(s5->uniformLoadVz[1][0], 0.4375 * q * L, 1e-4);
  EXPECT_NEAR(s5->uniformLoadVz[1][50], -0.5625 * q * L, 1e-4);
  EXPECT_NEAR(s5->uniformLoadMy[1][50], -q * L * L / 16, 1e-4);
}

TEST(UniformLoadTest, SpringCaseAtUserPoints) {
  // Case 5, 50 %, L = 10 m, q = 1 kN/m: V(0) = (5 + 3.75) / 2 = 4.375 kN,
  // M(x) = 4.375 x - x2 / 2, V(x) = 4.375 - x at x = 2, 5, 8 m.
  auto m = beamModel(support::PinnedSpring, 10, 50);
  test::setUniform(*m, 1, 1);
  m->calcPointMode = 1;
  m->charPointCount = 3;
  m->charPointX = {0, 2, 5, 8};
  calcMemberForces(*m, runMemberChecks);
  ASSERT_EQ(m->lastCalcPoint, 2);
  const double M[] = {6.75, 9.375, 3.0}, V[] = {2.375, -0.625, -3.625};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(m->uniformLoadMyAtPoints[1][k], M[k], 1e-4) << "point " << k;
    EXPECT_NEAR(m->uniformLoadVzAtPoints[1][k], V[k], 1e-5) << "point " << k;
  }
}

TEST(UniformLoadTest, ZeroLoadGivesAZeroRow) {
  auto m = beamModel(support::FixedFixed, 5);
  m->uniformLoadM[2][25] = 99;  // left by an earlier analysis
  calcMemberForces(*m, runMemberChecks);
  for (int j = 0; j <= 50; ++j) {
    EXPECT_EQ(m->uniformLoadM[2][j], 0);
    EXPECT_EQ(m->uniformLoadDeflection[2][j], 0);
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
