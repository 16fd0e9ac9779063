// Moment factors C1, C2, C3 and the elastic critical moment Mcr, worked by
// hand from the three-factor formula
//   Mcr = C1 pi^2 E Iz / (kL)^2 [sqrt(Iw/Iz + (kL)^2 G It / (pi^2 E Iz)
//         + (C2 zg - C3 zj)^2) - (C2 zg - C3 zj)]
// with E = 210 000 MPa and G = E / 2.6 = 80 769.2 MPa, and cross-checked
// against the Access Steel worked example SX001a (IPE 330, L = 5.70 m:
// pi^2 E Iz / L^2 = 502.75 kN, Mcr = 113.9 kNm for a uniform load on the
// top flange with C1 = 1.127, C2 = 0.454 and G = 80 770 MPa).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <cmath>

#include "checks/critical_moment.h"
#include "checks/lateral_torsional.h"
#include "checks/member_actions.h"
#include "core/checks/stability_fixture.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

struct FactorCase {
  const char* name;
  int16_t supportCase;
  int16_t spring;
  bool uniform;
  float kLT;
  double C1, C2, C3;
};

void PrintTo(const FactorCase& c, std::ostream* os) { *os << c.name; }

class MomentFactors : public ::testing::TestWithParam<FactorCase> {};

TEST_P(MomentFactors, FromTheRowsOfTheSupportCase) {
  const FactorCase& c = GetParam();
  auto m = test::stabilityModel();
  m->supportCase = c.supportCase;
  m->springRestraint = c.spring;
  m->kLT = c.kLT;
  m->MyUniformShape = c.uniform ? kTrue : kFalse;
  // A cantilever with a tip load: My at L/2 is half of My at 0.
  m->MyAtStart = -100, m->MyAtMid = -50, m->MyAtEnd = 0;
  calcCFactors(*m);
  // 1e-7: kLT is a single (0.7 is 0.699999988).
  EXPECT_NEAR(m->C1, c.C1, 1e-7);
  EXPECT_NEAR(m->C2, c.C2, 1e-7);
  EXPECT_NEAR(m->C3, c.C3, 1e-6);  // single
  EXPECT_NEAR(m->kc, 1 / std::sqrt(c.C1), 1e-6);
  EXPECT_FLOAT_EQ(m->kLT, c.kLT);  // the cantilever's halving is undone
}

// Rows V(k) = V(1) - (1 - k) / 0.5 (V(1) - V(0.5)):
//   uniform pinned, k = 0.7 (x = 0.6): 1.12 - 0.6 x 0.15 = 1.03,
//     0.45 - 0.6 x 0.09 = 0.396, 0.525 - 0.6 x 0.047 = 0.4968
//   uniform pinned, k = 2 (x = -2): 1.42, 0.63, 0.619
//   pinned-fixed, uniform, k = 1: (1.12 + 2.578) / 2 = 1.849,
//     (0.45 + 1.562) / 2 = 1.006, (0.525 + 0.753) / 2 = 0.639
//   spring-spring 50 %, uniform, k = 1: the same
//   pinned-spring 50 %, point, k = 0.5: 0.5 (0.5 x 1.05 + 0.5 x 0.938)
//     + 0.5 x 1.07 = 1.032; 0.5 (0.5 x 0.48 + 0.5 x 0.715) + 0.5 x 0.432
//     = 0.51475; 0.5 (0.5 x 0.338 + 0.5 x 4.805) + 0.5 x 0.338 = 1.45475
//   cantilever k = 2 -> rows at k = 1, point: 1.35, 0.59, 0.411
//   cantilever k = 0.5 -> k = 0.25 (x = 1.5): 1.35 - 1.5 x 0.30 = 0.90,
//     0.59 - 1.5 x 0.11 = 0.425, 0.411 - 1.5 x 0.073 = 0.3015
INSTANTIATE_TEST_SUITE_P(
    Cases, MomentFactors,
    ::testing::Values(
        FactorCase{"PinnedUniformK1", support::PinnedPinned, 0, true, 1.0f, 1.12, 0.45, 0.525},
        FactorCase{"PinnedUniformK07", support::PinnedPinned, 0, true, 0.7f, 1.03, 0.396, 0.4968},
        FactorCase{"PinnedUniformK2", support::PinnedPinned, 0, true, 2.0f, 1.42, 0.63, 0.619},
        FactorCase{"PinnedPointK1", support::PinnedPinned, 0, false, 1.0f, 1.35, 0.59, 0.411},
        FactorCase{"FixedPointK05", support::FixedFixed, 0, false, 0.5f, 0.938, 0.715, 4.805},
        FactorCase{"PinnedFixedUniform", support::PinnedFixed, 0, true, 1.0f, 1.849, 1.006, 0.639},
        FactorCase{"SpringSpringUniform", support::SpringSpring, 50, true, 1.0f, 1.849, 1.006, 0.639},
        FactorCase{"PinnedSpringPoint", support::PinnedSpring, 50, false, 0.5f, 1.032, 0.51475, 1.45475},
        FactorCase{"CantileverK2", support::Cantilever, 0, true, 2.0f, 1.35, 0.59, 0.411},
        FactorCase{"CantileverK05", support::Cantilever, 0, false, 0.5f, 0.90, 0.425, 0.3015}),
    [](const auto& info) { return std::string(info.param.name); });

// Typed factors replace the table; the general expression replaces C1
// (also a typed one) when the member carries a moment.
TEST(MomentFactors, ManualAndAlternative) {
  auto m = test::stabilityModel();
  test::setParabolicMy(*m, 100);
  m->manualCFactors = kTrue;
  m->C1i = 1.5, m->C2i = 0.3, m->C3i = 0.8;
  calcCFactors(*m);
  EXPECT_DOUBLE_EQ(m->C1, 1.5);
  EXPECT_DOUBLE_EQ(m->C2, 0.3);
  EXPECT_FLOAT_EQ(m->C3, 0.8f);
  EXPECT_NEAR(m->kc, 0.816497, 1e-6);  // 1 / sqrt(1.5)

  // Parabola, kLT = 1: C1 = 1 / sqrt(A1) = 1.13425 (see below).
  m->alternativeC1 = kTrue;
  calcCFactors(*m);
  EXPECT_NEAR(m->C1, 1.13425, 1e-5);
  EXPECT_DOUBLE_EQ(m->C2, 0.3);

  // No moment at all: the table value (manual off).
  m->manualCFactors = kFalse;
  m->MyAbsMax = 0;
  calcCFactors(*m);
  EXPECT_DOUBLE_EQ(m->C1, 1.12);
}

// General expression (ECCS), ordinates at x = 0, 0.24, 0.5, 0.76, 1 L:
//   constant moment, k = 1: A1 = (1 + 5 + 10 + 5) / 21 = 1 -> C1 = 1.0
//   parabola M = 4 x (1 - x): M2 = M4 = 0.7296; k = 1: a1 = a5 = 0,
//   a2 = a4 = 5, a3 = 10; A1 = (1 + 2 x 5 x 0.53232 + 10) / 21 = 0.777295,
//   C1 = 1 / sqrt(0.777295) = 1.13425
//   parabola, k = 0.5: a1 = a5 = 0.5, a2 = a4 = 2.5, a3 = 20;
//   A1 = (1 + 2 x 2.5 x 0.53232 + 20) / 27 = 0.876356,
//   A2 = (2 x 0.7296 + 3 + 2 x 0.7296) / 9 = 0.657600,
//   (1 - sqrt(0.5)) A2 / 2 = 0.096303,
//   C1 = (sqrt(0.707107 x 0.876356 + 0.096303^2) + 0.096303) / 0.876356
//      = (0.793064 + 0.096303) / 0.876356 = 1.01485
TEST(MomentFactors, GeneralExpression) {
  auto m = test::stabilityModel();
  test::setLinearMy(*m, 80, 80);
  EXPECT_NEAR(c1General(*m, memberDiagrams(*m)), 1.0, 1e-6);
  test::setParabolicMy(*m, -60);  // the sign does not matter
  EXPECT_NEAR(c1General(*m, memberDiagrams(*m)), 1.13425, 1e-5);
  m->kLT = 0.5f;
  EXPECT_NEAR(c1General(*m, memberDiagrams(*m)), 1.01485, 1e-5);
}

// A simply supported IPE 330, L = 5.70 m, member loads (SX001a):
//   pi^2 E Iz / L^2 = 9.869604 x 210000 x 7.881e6 / 5700^2 = 502 748 N
//   Iw / Iz = 1.991e11 / 7.881e6 = 25 263.29 mm2
//   L^2 G It / (pi^2 E Iz) = 5700^2 x 80769.2 x 2.815e5 / 1.633429e13
//                          = 45 224.49 mm2
class SimplySupportedIPE330 : public ::testing::Test {
 protected:
  void SetUp() override { m = test::sx001aBeam(); }
  std::unique_ptr<Model> m;
};

// Uniform load on the top flange: C1 = 1.12, C2 = 0.45, zg = h/2 = 165 mm,
// C2 zg = 74.25 mm:
//   Mcr = 1.12 x 502 748 x [sqrt(25263.29 + 45224.49 + 5513.06) - 74.25]
//       = 1.12 x 502 748 x (275.682 - 74.25) = 113.422 kNm (hand, 0.01 %)
// SX001a publishes 113.9 kNm with C1 = 1.127, C2 = 0.454, G = 80 770 MPa:
// the program's ECCS factors give 0.4 % less (tolerance 0.5 %).
TEST_F(SimplySupportedIPE330, UniformLoadOnTheTopFlange) {
  calcCFactors(*m);
  calcMcr(*m);
  EXPECT_DOUBLE_EQ(m->Za, 165);
  EXPECT_DOUBLE_EQ(m->zg, 165);
  EXPECT_FLOAT_EQ(m->lengthLT, 5.7f);
  EXPECT_NEAR(m->mcrSegment[0] / 1e6, 113.422, 0.011);
  EXPECT_NEAR(m->mcrSegment[0] / 1e6, 113.9, 113.9 * 0.005);
  EXPECT_DOUBLE_EQ(m->McrCurrent, m->mcrSegment[0]);
}

// The load level orders Mcr: top 113.42 < centroid < bottom.
//   centroid: 1.12 x 502 748 x sqrt(70487.78) = 149.495 kNm
//   bottom (zg = -165): 1.12 x 502 748 x (275.682 + 74.25) = 197.039 kNm
TEST_F(SimplySupportedIPE330, LoadLevelOrdersTheCriticalMoment) {
  m->loadLevel = 2;
  calcCFactors(*m);
  calcMcr(*m);
  EXPECT_NEAR(m->McrCurrent / 1e6, 149.495, 0.01);
  m->loadLevel = 3;
  calcMcr(*m);
  EXPECT_DOUBLE_EQ(m->Za, -165);
  EXPECT_NEAR(m->McrCurrent / 1e6, 197.039, 0.01);
  // Level 4: the typed distance.
  m->loadLevel = 4;
  m->Za = 165;
  calcMcr(*m);
  EXPECT_NEAR(m->McrCurrent / 1e6, 113.422, 0.011);
}

// Uplift: the same beam with the uniform load acting upward (the design
// deflection negative, My hogging). A load on the bottom flange is then
// the destabilising one, the mirror image of a downward load on the top
// flange: 113.422 kNm as above; on the top flange 197.039 kNm.
TEST_F(SimplySupportedIPE330, UpliftMakesTheBottomFlangeLoadDestabilising) {
  test::setParabolicMy(*m, -90.48);
  for (int j = 0; j <= 50; ++j)
    m->resultDzULS[j] = static_cast<float>(-20.0 * std::sin(3.14159265 * j / 50.0));
  m->loadLevel = 3;
  calcCFactors(*m);
  calcMcr(*m);
  EXPECT_DOUBLE_EQ(m->zg, -165) << "zg keeps its geometric meaning";
  EXPECT_NEAR(m->McrCurrent / 1e6, 113.422, 0.011);
  m->loadLevel = 1;
  calcMcr(*m);
  EXPECT_NEAR(m->McrCurrent / 1e6, 197.039, 0.01);
}

// C1 of straight diagrams of the point-load shape, pinned, kLT = 1: the
// lower of the table's 1.35 and the general expression with the ordinates
// at 0, 0.24, 0.5, 0.76 and 1 of L (k = 1: C1 = 1 / sqrt(A1)):
//   one load at mid-span: 0, 0.48, 1, 0.48, 0
//     A1 = (1 + 2 x 5 x 0.48^2 + 10) / 21 = 0.633524, C1 = 1.25637
//   two loads at the third points: 0, 0.72, 1, 0.72, 0
//     A1 = (1 + 2 x 5 x 0.72^2 + 10) / 21 = 0.770667, C1 = 1.13911
// (ECCS gives 1.35 and 1.05 for these diagrams: the general expression is
// 7 % below the exact value for the single load and 8 % above it for two.)
// Uniform moment on a cantilever, kLT = 2: the mirrored span of 2 L is
// under uniform moment, k = 1: A1 = A2 = 1, C1 = 1.0 (table 1.35).
TEST(MomentFactors, StraightDiagramsTakeTheLowerC1) {
  auto m = test::stabilityModel();
  struct Case {
    const char* name;
    int16_t support;
    float kLT;
    double peakAt;  // fraction of L where the moment reaches its peak; 0 constant
    double C1;
  };
  for (const Case c : {Case{"mid-span load", support::PinnedPinned, 1.0f, 0.5, 1.25637},
                       Case{"third-point loads", support::PinnedPinned, 1.0f, 1.0 / 3, 1.13911},
                       Case{"cantilever tip moment", support::Cantilever, 2.0f, 0, 1.0}}) {
    m->supportCase = c.support;
    m->kLT = c.kLT;
    for (int j = 0; j <= 50; ++j) {
      const double x = j / 50.0;
      const double edge = std::min(x, 1 - x);
      m->resultMy[j] = static_cast<float>(
          c.peakAt == 0 ? 80.0 : 80.0 * std::min(1.0, edge / c.peakAt));
    }
    m->MyMax = 80, m->MyMin = 0, m->MyAbsMax = 80;
    m->MyAtStart = m->resultMy[0], m->MyAtMid = 80, m->MyAtEnd = m->resultMy[50];
    m->MyUniformShape = kFalse;
    calcCFactors(*m);
    EXPECT_NEAR(m->C1, c.C1, 1e-5) << c.name;
    EXPECT_NEAR(m->kc, 1 / std::sqrt(c.C1), 1e-5) << c.name;
  }
}

// The alternative C1 of a cantilever with a tip load, kLT = 2 (My falls
// linearly from 80 at the fixed end to 0 at the tip):
//   on the mirrored span of 2 L, k = 1: ordinates 0, 38.4, 80, 38.4, 0,
//     A1 = (1 + 2 x 5 x 0.48^2 + 10) / 21 = 0.633524, C1 = 1.25637
//   on its own diagram, k = 2, it would be 1.81 (a1 = a5 = -1, a2 = a4 = 10,
//     a3 = 5; A1 = 0.31675, A2 = 0.5): Mcr 44 % too high.
TEST(MomentFactors, AlternativeC1OfACantileverUsesTheMirroredSpan) {
  auto m = test::stabilityModel();
  m->supportCase = support::Cantilever;
  m->kLT = 2.0f;
  for (int j = 0; j <= 50; ++j) m->resultMy[j] = static_cast<float>(80.0 * (1 - j / 50.0));
  m->MyMax = 80, m->MyMin = 0, m->MyAbsMax = 80;
  m->MyAtStart = 80, m->MyAtMid = 40, m->MyAtEnd = 0;
  m->MyUniformShape = kFalse;
  m->alternativeC1 = kTrue;
  calcCFactors(*m);
  EXPECT_NEAR(m->C1, 1.25637, 1e-5);
  EXPECT_FLOAT_EQ(m->kLT, 2.0f);
}

// Uniform moment (end forces, equal end moments: psi = 1, C1 = 1.00):
//   Mcr = 502 748 x sqrt(25263.29 + 45224.49) = 502 748 x 265.495
//       = 133.477 kNm
// The same base values give SX001a's published 502.75 kN and root terms.
TEST_F(SimplySupportedIPE330, UniformMoment) {
  m->loadMode = kLoadModeEndForces;
  test::setLinearMy(*m, 90, 90);
  const LtbValues v = lateralTorsionalCheck(*m, 0, m->MyEdLT, ltbValues(*m)).values;
  EXPECT_DOUBLE_EQ(v.C1, 1.0);
  EXPECT_NEAR(v.Mcr / 1e6, 133.477, 0.01);
  // Mcr0 from the published intermediate values: 502.75 kN x 265.50 mm.
  EXPECT_NEAR(v.Mcr / 1e6, 502.75 * 265.50 / 1000, 0.02);
}

// A cantilever IPE 330, L = 2.85 m, tip load on the top flange, kLT = 2.0:
// the point row at k = kLT / 2 = 1 gives C1 = 1.35, C2 = 0.59; the general
// expression on the diagram mirrored about the fixed end (ordinates 0,
// 0.48, 1, 0.48, 0 of -57 kNm over 2 L, k = 1) gives
//   A1 = (1 + 2 x 5 x 0.48^2 + 10) / 21 = 0.633524, C1 = 1 / sqrt(A1)
//      = 1.25637, the lower one.
// Over kL = 2 L = 5.70 m, zg = 165 mm, C2 zg = 97.35 mm:
//   Mcr = 1.25637 x 502 748 x [sqrt(25263.29 + 45224.49 + 9477.02) - 97.35]
//       = 1.25637 x 502 748 x (282.781 - 97.35) = 117.125 kNm
// kL = 2 L makes it SX001a's span (published pi^2 E Iz / L^2 = 502.75 kN,
// root terms as above).
TEST(CriticalMoment, CantileverWithTipLoadOnTheTopFlange) {
  auto m = test::stabilityModel();
  test::setIPE330(*m);
  m->supportCase = support::Cantilever;
  m->L = 2.85f;
  m->kLT = 2.0f;
  m->loadMode = kLoadModeMemberLoads;
  m->loadLevel = 1;
  test::setLinearMy(*m, -57.0, 0.0);  // 20 kN at the tip: hogging
  m->MyUniformShape = kFalse;
  calcCFactors(*m);
  calcMcr(*m);
  EXPECT_NEAR(m->C1, 1.25637, 1e-5);
  EXPECT_DOUBLE_EQ(m->C2, 0.59);
  EXPECT_FLOAT_EQ(m->kLT, 2.0f);
  EXPECT_FLOAT_EQ(m->lengthLT, 5.7f);
  EXPECT_NEAR(m->McrCurrent / 1e6, 117.125, 0.011);
}

// Welded single-symmetric I: zg from the shear centre, zj by the sign of
// MyEdLT. Iz 20e6, Iw 500e9, It 0.8e6, h 500, ezel 200, zs 40, zj1 -100,
// zj2 120, L = 6 m, uniform load pinned (C1 1.12, C2 0.45, C3 0.525):
//   A = 1.12 pi^2 E Iz / 6000^2 = 1 289 628 N
//   Iw/Iz + L^2 G It / (pi^2 E Iz) = 25000 + 56116.34 = 81116.34
//   level 2: zg = -zs = -40; MyEdLT = 0 -> zj1: t = 0.45 (-40) - 0.525
//     (-100) = 34.5; Mcr = A (sqrt(81116.34 + 1190.25) - 34.5) = 325.491 kNm
//   MyEdLT > 0 -> zj2: t = -18 - 63 = -81; Mcr = A (sqrt(87677.34) + 81)
//     = 486.324 kNm
//   level 1: Za = h - ezel = 300, zg = 260; t = 117 - 63 = 54;
//     Mcr = 304.202 kNm
//   level 3: Za = -200, zg = -240; t = -108 - 63 = -171; Mcr = 648.942 kNm
TEST(CriticalMoment, WeldedSingleSymmetricI) {
  auto m = test::stabilityModel();
  m->sectionType = section::ISingleSym;
  m->Iz = 20e6f, m->Iw = 500e9f, m->Ix = 0.8e6f, m->h = 500, m->ezel = 200;
  m->zs = 40, m->zj1 = -100, m->zj2 = 120;
  m->L = 6, m->MyUniformShape = kTrue;
  calcCFactors(*m);
  struct Row {
    int16_t level;
    float MyEdLT;
    double zg, Mcr;
  };
  for (const Row r : {Row{2, 0.0f, -40, 325.491}, Row{2, 50.0f, -40, 486.324},
                      Row{1, 50.0f, 260, 304.202}, Row{3, 50.0f, -240, 648.942}}) {
    m->loadLevel = r.level;
    m->MyEdLT = r.MyEdLT;
    calcMcr(*m);
    EXPECT_DOUBLE_EQ(m->zg, r.zg) << "level " << r.level;
    EXPECT_NEAR(m->McrCurrent / 1e6, r.Mcr, 0.002) << "level " << r.level;
  }
}

// General profile: its own typed Iz, It, Iw (IzGeneral 5e6, IxGeneral
// 0.2e6, IwGeneral 50e9), and the load level of the window as the I
// sections take it, its extreme fibre Iy / Wel,y = 60e6 / 0.4e6 = 150 mm
// from the centroid (its h is the fixed 1000, no height of its own). L =
// 4 m, C1 = 1.12, C2 = 0.45: 1.12 pi^2 E 5e6 / 4000^2 = 725 416 N;
// Iw / Iz + L^2 G It / (pi^2 E Iz) = 10000 + 24940.6 = 34 940.6 mm2:
//   level 2, zg 0:     725 416 x sqrt(34 940.6)                   = 135.598
//   level 1, zg +150:  C2 zg 67.5, 725 416 x (198.7382 - 67.5)    = 95.202
//   level 3, zg -150:  725 416 x (198.7382 + 67.5)                = 193.134
//   level 4, Za 77:    C2 zg 34.65, 725 416 x (190.1094 - 34.65)  = 112.773
// (Before: the load at the shear centre whatever the level, 135.598.)
TEST(CriticalMoment, GeneralProfileTakesTheLoadLevel) {
  auto m = test::stabilityModel();
  m->sectionType = section::General;
  m->IzGeneral = 5e6f, m->IxGeneral = 0.2e6f, m->IwGeneral = 50e9f;
  m->IyGeneral = 60e6f, m->WelyGeneral = 0.4e6f;
  m->Iz = 1, m->Ix = 1, m->Iw = 1;  // the record's values do not count
  m->L = 4, m->MyUniformShape = kTrue;
  calcCFactors(*m);
  struct Row {
    int16_t level;
    double Za, zg, Mcr;
  };
  for (const Row r : {Row{2, 0, 0, 135.598}, Row{1, 150, 150, 95.202},
                      Row{3, -150, -150, 193.134}, Row{4, 77, 77, 112.773}}) {
    m->loadLevel = r.level;
    m->Za = 77;
    calcMcr(*m);
    EXPECT_EQ(m->loadLevel, r.level);
    EXPECT_NEAR(m->Za, r.Za, 1e-9) << "level " << r.level;
    EXPECT_NEAR(m->zg, r.zg, 1e-9) << "level " << r.level;
    EXPECT_NEAR(m->McrCurrent / 1e6, r.Mcr, 0.001) << "level " << r.level;
  }
}

// Plated sections: the torsional buckling stress of the stiffener times
// the gross elastic modulus of its tip, Welyb (6.3.2.2(2): gross
// properties, whatever the class's Wy1), independent of C1, C2, C3 and
// the load level; the stiffener height is h - tf1 whatever a previous
// section left in tf. kL = 3000 mm.
//   51: Welyb 50e3, tw 10, h 160, hw 150: 50e3 x 80769.2 x (10/160)^2
//       x (1 + 2 (150/3000)^2) = 50e3 x 315.505 x 1.005 = 15.854 kNm
//   52: Welyb 60e3, h 110, tf1 10 (hst = 100), tw 8, tf2 8, Aw 800, Af 600,
//       Iz 1e6: 80769.2 x 0.0064 x 1400 / 2600 = 278.343 MPa;
//       pi^2 x 210000 x 1e6 / ((266.667 + 600) x 3000^2) = 265.720 MPa;
//       Mcr = 60e3 x 544.063 = 32.644 kNm
// The moduli of the class, Wy1, are set apart (an effective 40e3 and 45e3)
// so that one read by mistake shows.
TEST(CriticalMoment, PlatedSections) {
  auto m = test::stabilityModel();
  m->L = 3, m->MyUniformShape = kTrue;
  m->sectionType = section::PlateFlatbar;
  m->Welyb = 50e3f, m->Wy1 = 40e3f, m->tw = 10, m->h = 160, m->hw = 150, m->tf1 = 10;
  calcCFactors(*m);
  calcMcr(*m);
  EXPECT_NEAR(m->McrCurrent / 1e6, 15.8541, 1e-4);

  m->sectionType = section::PlateL;
  m->Welyb = 60e3f, m->Wy1 = 45e3f, m->h = 110, m->tf1 = 10, m->tf = 55, m->tw = 8, m->tf2 = 8;
  m->stiffenerWebArea = 800, m->stiffenerFlangeArea = 600, m->Iz = 1e6f;
  calcMcr(*m);
  EXPECT_NEAR(m->McrCurrent / 1e6, 32.6438, 1e-4);
  m->C1 = 2.5, m->C2 = 1.0, m->loadLevel = 3;
  calcMcr(*m);
  EXPECT_NEAR(m->McrCurrent / 1e6, 32.6438, 1e-4);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
