// Classification of hollow-section walls, EN 1993-1-1 Table 5.2 (internal
// parts), at its boundaries and in the cases the table leaves to the
// program. S235 (epsilon = 1) keeps the limits whole numbers.
#include <gtest/gtest.h>

#include <cmath>

#include "core/sections/hollow/hollow_fixture.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

struct LimitCase {
  const char* name;
  float fy;
  double k;        // the limit k epsilon
  double offset;   // d / t - k epsilon
  float N, M;      // kN, kNm
  int16_t cls;
};

class WallLimits : public ::testing::TestWithParam<LimitCase> {};

// A web exactly at a limit takes the lower class, just above it the next.
// The web depth is set so that d / t equals the 32-bit limit: t = 4 (a
// power of two) keeps d / t exact. The flanges are stocky.
TEST_P(WallLimits, AreInclusive) {
  const LimitCase& c = GetParam();
  auto m = test::designModel();
  test::setWalls(*m, 400, 100, 4, c.fy);
  m->d = float(static_cast<float>(c.k * m->epsilon) * 4.0 + c.offset * 4.0);
  EXPECT_EQ(classifyHollowNMy(*m, c.N, c.M), c.cls);
  EXPECT_EQ(partClassesHollowNMy(*m, c.N, c.M).web, c.cls);
  EXPECT_EQ(partClassesHollowNMy(*m, c.N, c.M).flange, 1);
}

INSTANTIATE_TEST_SUITE_P(
    HollowClassification, WallLimits,
    ::testing::Values(
        // Compression: 33, 38, 42 epsilon.
        LimitCase{"Compression33", 235, 33, 0, 10, 0, 1},
        LimitCase{"CompressionAbove33", 235, 33, 0.01, 10, 0, 2},
        LimitCase{"Compression33S355", 355, 33, 0, 10, 0, 1},
        LimitCase{"Compression42", 235, 42, 0, 10, 0, 3},
        LimitCase{"CompressionAbove42", 235, 42, 0.01, 10, 0, 4},
        // Bending: 72, 83, 124 epsilon.
        LimitCase{"Bending72", 235, 72, 0, 0, 10, 1},
        LimitCase{"BendingAbove72", 235, 72, 0.01, 0, 10, 2},
        LimitCase{"Bending72S355", 355, 72, 0, 0, 10, 1},
        LimitCase{"Bending124", 235, 124, 0, 0, 10, 3},
        LimitCase{"BendingAbove124", 235, 124, 0.01, 0, 10, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// The flanges in uniform compression (c / t against 33, 38, 42 epsilon),
// and not in compression under bending about z when the moment is the only
// action on them: about z the webs are the walls in uniform stress.
TEST(HollowClassification, WallsExchangeRolesAboutZ) {
  auto m = test::designModel();
  // d / t = 46 > 42 (webs class 4 in compression), c / t = 21.
  test::setWalls(*m, 200, 100, 4, 235, 184, 84);
  EXPECT_EQ(classifyHollowNMz(*m, 0, 10), 4);  // the compressed web
  EXPECT_EQ(partClassesHollowNMz(*m, 0, 10).web, 1);                   // flanges: 21 <= 72
  EXPECT_EQ(partClassesHollowNMz(*m, 0, 10).flange, 4);                // webs: 46 > 42
  EXPECT_EQ(classifyHollowNMy(*m, 0, 10), 1);  // webs 46 <= 72, flange 21 <= 33
}

// Tension with bending about y on a slender web (h 420, b 40, t 2 in S235,
// c = 34). Both webs carry the axial force over their flat parts d: the
// force is set for each d so that r = |N| / (2 d t fy) = 0.127864, alpha =
// 0.5 (1 - r) = 0.436068, class 1 limit 36 / alpha = 82.56, class 2 limit
// 41.5 / alpha = 95.17 (one web alone, r = 0.255728, alpha = 0.372136,
// would stretch them to 96.74 and 111.52 and let d / t = 90 and 110 pass
// as class 1 and 2). The moment is set so that psi = s1 / s2 = -1.5 (s_M =
// 5 |s_N|). The class 3 limit for psi <= -1 is 62 (1 - psi) sqrt(-psi) =
// 62 x 2.5 x 1.224745 = 189.84; the formula 42 / (0.67 + 0.33 psi) = 42 /
// 0.175 = 240 would let a web of d / t = 206 pass as class 3.
struct TensionCase {
  const char* name;
  double dOverT;
  double psi;       // the stress ratio the moment is set for; 0: M = 0
  int16_t web;
};

class TensionWithBending : public ::testing::TestWithParam<TensionCase> {};

TEST_P(TensionWithBending, WebClass) {
  const TensionCase& c = GetParam();
  auto m = test::designModel();
  test::setWalls(*m, 420, 40, 2, 235, 2 * c.dOverT);
  const float N = float(-0.127864 * 2 * m->d * 2 * 235 / 1000);
  // s1 = sM + T, s2 = T - sM with T = |N| / A: psi = (sM + T) / (T - sM).
  const double T = -N * 1000.0 / m->A;
  const double sM = T * (c.psi - 1) / (c.psi + 1);
  const float M = float(sM * m->Iy / (m->d / 2.0) / 1e6);
  EXPECT_EQ(classifyHollowNMy(*m, N, M), c.web);
  EXPECT_EQ(partClassesHollowNMy(*m, N, M).web, c.web);
}

INSTANTIATE_TEST_SUITE_P(
    HollowClassification, TensionWithBending,
    ::testing::Values(TensionCase{"Psi1p5Slender", 206, -1.5, 4},
                      TensionCase{"Psi1p5BelowLimit", 185, -1.5, 3},
                      TensionCase{"Class1", 82, -1.5, 1},
                      TensionCase{"Class2", 90, -1.5, 2},
                      TensionCase{"Class3BeyondTheLimitOfBothWebs", 110, -1.5, 3},
                      // psi = 3: s2 = T - sM > 0, the web is all in tension
                      // elastically, but the plastic distribution compresses
                      // alpha d of it: beyond 41.5 / alpha, class 3.
                      TensionCase{"NoElasticCompression", 206, 3, 3},
                      TensionCase{"NoElasticCompressionClass2", 90, 3, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Tension that yields both webs whole over their flat parts (r >= 1: 2 d tw
// fy = 2 x 380 x 2 x 235 = 357 200 N) leaves the web class 1, also at r =
// 1, where alpha = 0 gives no limit. About half of it yields one web only:
// at -188 kN r = 0.526316, alpha = 0.236842, class 2 limit 41.5 / alpha =
// 175.22 < d / t = 190; A = 404 x 40 - 400 x 36 = 1760 mm2, Iy = (40 x
// 404^3 - 36 x 400^3) / 12 = 27 797 547 mm4: s_N = -106.82, s_M = 50e6 x
// 190 / Iy = 341.76 MPa, psi = (341.76 + 106.82) / (-341.76 + 106.82) =
// -1.9093, class 3 limit 62 x 2.9093 x sqrt(1.9093) = 249.2: class 3.
TEST(HollowClassification, TensionYieldingBothWebsIsClass1) {
  auto m = test::designModel();
  test::setWalls(*m, 404, 40, 2, 235, 2 * 190);
  for (float N : {-357.2f, -500.0f}) {
    SCOPED_TRACE(N);
    EXPECT_EQ(classifyHollowNMy(*m, N, 50), 1);
    EXPECT_EQ(partClassesHollowNMy(*m, N, 50).web, 1);
  }
  EXPECT_EQ(classifyHollowNMy(*m, -188, 50), 3);
  EXPECT_EQ(partClassesHollowNMy(*m, -188, 50).web, 3);
}

// Compression with bending (Table 5.2, alpha > 0.5): SHS 100x100x5 in
// S355, d = 85, d / t = 17. Both webs carry the axial force over their
// flat parts: NEd 200 kN gives r = 200000 / (2 x 85 x 5 x 355) = 0.662800,
// alpha = 0.831400, 13 alpha - 1 = 9.808202: class 1 limit 396 epsilon /
// 9.808202 = 32.85. Slender webs set in the same section are checked
// against the class 3 limit of their stress ratio above the class 2 limit.
TEST(HollowClassification, CompressionWithBending) {
  auto m = test::shs100x5InS355();
  EXPECT_EQ(classifyHollowNMy(*m, 200, 12), 1);
  // d = 200 on a 5 mm wall: d / t = 40. Under 450 kN r = 450000 / (2 x
  // 200 x 5 x 355) = 0.633803, alpha = 0.816901, class 2 limit 371.009 /
  // 9.619718 = 38.57 < 40; sN = 450000 / 1870 = 240.64, sM = 12e6 /
  // 2.79e6 x 100 = 430.11: psi = (430.11 - 240.64) / (-670.75) =
  // -0.282469, class 3 limit 42 x 0.813617 / (0.67 - 0.093215) = 59.25.
  m->d = 200;
  EXPECT_EQ(classifyHollowNMy(*m, 450, 12), 3);
  EXPECT_EQ(partClassesHollowNMy(*m, 450, 12).web, 3);
  // d / t = 45 under 270 kN: r = 270000 / 798750 = 0.338028, alpha =
  // 0.669014, class 1 limit 322.192 / 7.697183 = 41.86, class 2 limit
  // 371.009 / 7.697183 = 48.20: class 2. One web alone (r = 0.676056,
  // alpha = 0.838028) would give the limit 37.50 and class 3 (psi =
  // (483.87 - 144.39) / (-628.26) = -0.54036, limit 69.50).
  m->d = 225;
  EXPECT_EQ(classifyHollowNMy(*m, 270, 12), 2);
  EXPECT_EQ(partClassesHollowNMy(*m, 270, 12).web, 2);
}

// The webs' alpha takes the strength of the force that squashes them, fy /
// gamma M0, so that it grows to 1 there (with fy beside a threshold at fy
// / gamma M0 it stepped from 0.5 (1 + 1 / gamma M0) to 1): gamma M0 1.1,
// walls 400 x 100 x 4 in S235 (epsilon 1) with d = 156, d / t = 39, N 262
// kN (2 d t fy / gamma M0 = 266.62 kN), My 10 kNm.
//   alpha = 0.5 (1 + 262 / 266.618) = 0.991340, class 2 limit 456 / (13
//   alpha - 1) = 456 / 11.887415 = 38.36 < 39; A = 40 000 - 392 x 92 = 3936
//   mm2, Iy = (100 x 400^3 - 92 x 392^3) / 12 = 71 521 792 mm4: s_N =
//   66.565, s_M = 10e6 x 78 / Iy = 10.906 MPa, psi = (10.906 - 66.565) /
//   (-10.906 - 66.565) = 0.718455, class 3 limit 42 / (0.67 + 0.33 psi) =
//   46.30: class 3. (With fy: alpha = 0.946662, limit 40.33, class 2.)
//   The flanges c / t = 22: class 1.
TEST(HollowClassification, AlphaAtTheStrengthOfItsThresholdWithGammaM0AboveOne) {
  auto m = test::designModel();
  m->gammaM0 = 1.1;
  test::setWalls(*m, 400, 100, 4, 235, 156);
  EXPECT_EQ(classifyHollowNMy(*m, 262, 10), 3);
  EXPECT_EQ(partClassesHollowNMy(*m, 262, 10).web, 3);
  EXPECT_EQ(partClassesHollowNMy(*m, 262, 10).flange, 1);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
