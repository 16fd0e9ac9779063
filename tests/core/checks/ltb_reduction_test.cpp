// Reduction factor for lateral-torsional buckling, EN 1993-1-1 6.3.2.2 and
// 6.3.2.3 with f, worked by hand. McrCurrent is set so that
// lamda_LT = sqrt(W fy / Mcr) takes the wanted value.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/lateral_torsional.h"
#include "checks/ltb_reduction.h"
#include "core/checks/stability_fixture.h"
#include "input/design_settings.h"
#include "model/section_traits.h"
#include "support/member_rules.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

struct ChiCase {
  const char* name;
  float h, b;     // rolled I: h/b picks the curve
  double lamda;
  float kc;
  double XLt, fLT, XLtmod;  // 6.3.2.3
  double general;           // XLtmod by 6.3.2.2
};

void PrintTo(const ChiCase& c, std::ostream* os) { *os << c.name; }

class ChiLT : public ::testing::TestWithParam<ChiCase> {};

TEST_P(ChiLT, BothMethods) {
  const ChiCase& c = GetParam();
  auto m = test::stabilityModel();
  m->sectionType = section::IPE;
  m->h = c.h, m->b = c.b, m->Wy = 1e6f, m->fy = 355;
  m->McrCurrent = 1e6 * 355 / (c.lamda * c.lamda);
  m->kc = c.kc;
  m->vippingCurveCase = 3;
  const LtbValues rolled = test::modelLtbReduction(*m, 100);
  EXPECT_NEAR(rolled.lamdaLt, c.lamda, 1e-6);
  EXPECT_NEAR(rolled.XLt, c.XLt, 5e-4);
  EXPECT_NEAR(rolled.fLT, c.fLT, 5e-4);
  EXPECT_NEAR(rolled.XLtmod, c.XLtmod, 5e-4);
  m->vippingCurveCase = 2;
  EXPECT_NEAR(test::modelLtbReduction(*m, 100).XLtmod, c.general, 5e-4);
}

// Rolled pair lamda_LT,0 = 0.4, beta = 0.75.
// h/b = 2 (300/150): 6.3.2.3 curve b (0.34), 6.3.2.2 curve a (0.21).
//   lamda 0.3, kc 1: Phi = 0.5 (1 + 0.34 (-0.1) + 0.0675) = 0.51675,
//     chi = 1 / (0.51675 + sqrt(0.26703 - 0.0675)) = 1.038 -> 1; f = 1.
//     6.3.2.2: Phi = 0.5 (1 + 0.21 x 0.1 + 0.09) = 0.5555, chi = 1 /
//     (0.5555 + sqrt(0.30858 - 0.09)) = 1 / 1.02303 = 0.97749.
//   lamda 0.8, kc 0.94: Phi = 0.5 (1 + 0.34 x 0.4 + 0.48) = 0.808,
//     chi = 1 / (0.808 + sqrt(0.652864 - 0.48)) = 0.81715;
//     f = 1 - 0.5 x 0.06 x (1 - 0) = 0.97; chi,mod = 0.84242.
//     6.3.2.2: Phi = 0.5 (1 + 0.21 x 0.6 + 0.64) = 0.883,
//     chi = 1 / (0.883 + sqrt(0.779689 - 0.64)) = 1 / 1.25675 = 0.79570.
// h/b = 2.06 (330/160): curve c (0.49) and curve b (0.34).
//   lamda 1.2, kc 0.94: Phi = 0.5 (1 + 0.49 x 0.8 + 1.08) = 1.236,
//     chi = 1 / (1.236 + sqrt(1.527696 - 1.08)) = 0.52491;
//     f = 1 - 0.03 (1 - 2 x 0.16) = 0.9796; chi,mod = 0.53584.
//     6.3.2.2: Phi = 0.5 (1 + 0.34 x 1.0 + 1.44) = 1.39,
//     chi = 1 / (1.39 + sqrt(1.9321 - 1.44)) = 0.47813.
//   lamda 2.0, kc 0.75: Phi = 0.5 (1 + 0.49 x 1.6 + 3) = 2.392,
//     chi = 1 / (2.392 + sqrt(5.721664 - 3)) = 1 / 4.04175 = 0.24742
//     (below 1/4); f = 1 - 0.125 (1 - 2 x 1.44) = 1.235 -> 1;
//     chi,mod = 0.24742.
//     6.3.2.2: Phi = 0.5 (1 + 0.34 x 1.8 + 4) = 2.806,
//     chi = 1 / (2.806 + sqrt(7.873636 - 4)) = 1 / 4.77416 = 0.20946.
// Low slenderness by 6.3.2.2: lamda 0.1, Phi = 0.5 (1 - 0.021 + 0.01)
// = 0.4945, chi = 1 / (0.4945 + sqrt(0.24453 - 0.01)) = 1.0217 -> 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChiLT,
    ::testing::Values(
        ChiCase{"Stocky", 300, 150, 0.3, 1.0f, 1.0, 1.0, 1.0, 0.97749},
        ChiCase{"HOverBTwo", 300, 150, 0.8, 0.94f, 0.81715, 0.97, 0.84242, 0.79570},
        ChiCase{"HOverBAboveTwo", 330, 160, 1.2, 0.94f, 0.52491, 0.9796, 0.53584, 0.47813},
        ChiCase{"FCappedAtOne", 330, 160, 2.0, 0.75f, 0.24742, 1.0, 0.24742, 0.20946},
        ChiCase{"VeryStocky", 300, 150, 0.1, 1.0f, 1.0, 1.0, 1.0, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

// The bound 1 / lamda^2 of (6.57) and (6.58): with beta = 0.2 and
// lamda_LT,0 = 0.8 (a user-defined annex), lamda = 1.2, curve c:
//   Phi = 0.5 (1 + 0.49 x 0.4 + 0.2 x 1.44) = 0.742,
//   chi = 1 / (0.742 + sqrt(0.550564 - 0.288)) = 1.00238 -> 1, then
//   1 / 1.44 = 0.69444; f = 1 (kc = 1); chi,mod = 0.69444.
TEST(ChiLTRolled, BoundOneOverLamdaSquared) {
  auto m = test::stabilityModel();
  m->sectionType = section::IPE;
  m->h = 330, m->b = 160, m->Wy = 1e6f, m->fy = 355, m->kc = 1.0f;
  m->lamdaLT0Rolled = 0.8f, m->betaRolled = 0.2;
  m->McrCurrent = 1e6 * 355 / 1.44;
  m->vippingCurveCase = 3;
  const LtbValues v = test::modelLtbReduction(*m, 10);
  EXPECT_NEAR(v.XLt, 1 / 1.44, 1e-6);
  EXPECT_NEAR(v.XLtmod, 1 / 1.44, 1e-6);
}

// The welded double-symmetric I takes the welded lamda_LT,0 and beta of
// the annex (UK: 0.2 and 1.0), curve c for h/b <= 2. lamda = 1.0, kc = 1:
//   welded: Phi = 0.5 (1 + 0.49 x 0.8 + 1.0) = 1.196,
//     chi = 1 / (1.196 + sqrt(1.430416 - 1)) = 0.53994
//   (the rolled pair 0.4 / 0.75 would give Phi = 0.5 (1 + 0.294 + 0.75)
//     = 1.022, chi = 1 / (1.022 + sqrt(1.044484 - 0.75)) = 0.63911,
//     18 % more).
TEST(ChiLTRolled, WeldedDoubleSymmetricITakesTheWeldedPair) {
  auto m = test::stabilityModel();
  setAnnexDefaults(*m, annex::UK);
  ASSERT_FLOAT_EQ(m->lamdaLT0Welded, 0.2f);
  ASSERT_DOUBLE_EQ(m->betaWelded, 1.0);
  m->sectionType = section::IDoubleSym;
  m->h = 400, m->b = 200, m->Wy = 1e6f, m->fy = 355, m->kc = 1.0f;
  m->McrCurrent = 1e6 * 355;
  m->vippingCurveCase = 3;
  const LtbValues welded = test::modelLtbReduction(*m, 10);
  EXPECT_NEAR(welded.XLt, 0.53994, 1e-5);
  EXPECT_NEAR(welded.XLtmod, 0.53994, 1e-5);

  // A rolled I under the same annex keeps the rolled pair, and h/b = 2
  // takes curve b: Phi = 0.5 (1 + 0.34 x 0.6 + 0.75) = 0.977,
  // chi = 1 / (0.977 + sqrt(0.954529 - 0.75)) = 0.69967.
  m->sectionType = section::HEA;
  EXPECT_NEAR(test::modelLtbReduction(*m, 10).XLt, 0.69967, 1e-5);
}

// The single-symmetric I: the compressed flange picks r and W. Positive
// moment: h / b1 = 400 / 250 = 1.6 (curve c), Wy2; otherwise h / b2 =
// 400 / 150 = 2.67 (curve d), Wy1. Mcr = 355e6 with Wy2 = 1e6 gives
// lamda = 1.0 (6.3.2.2, curve c: 0.53994); with Wy1 = 0.81e6 lamda = 0.9
// (curve d: Phi = 0.5 (1 + 0.76 x 0.7 + 0.81) = 1.171,
// chi = 1 / (1.171 + sqrt(1.371241 - 0.81)) = 1 / 1.92016 = 0.52079).
TEST(ChiLTGeneral, SingleSymmetricIByTheCompressedFlange) {
  auto m = test::stabilityModel();
  m->sectionType = section::ISingleSym;
  m->h = 400, m->b1 = 250, m->b2 = 150, m->Wy2 = 1e6f, m->Wy1 = 0.81e6f;
  m->fy = 355, m->McrCurrent = 355e6;
  m->vippingCurveCase = 2;
  const LtbValues top = test::modelLtbReduction(*m, 20);
  EXPECT_NEAR(top.lamdaLt, 1.0, 1e-6);
  EXPECT_NEAR(top.XLtmod, 0.53994, 1e-5);
  const LtbValues zero = test::modelLtbReduction(*m, 0);  // zero counts as the bottom flange
  EXPECT_NEAR(zero.lamdaLt, 0.9, 1e-6);
  EXPECT_NEAR(zero.XLtmod, 0.52079, 1e-5);
  const LtbValues bottom = test::modelLtbReduction(*m, -20);
  EXPECT_NEAR(bottom.XLtmod, 0.52079, 1e-5);
  // 6.3.2.2 leaves no modification behind.
  EXPECT_DOUBLE_EQ(bottom.XLt, bottom.XLtmod);
  EXPECT_FLOAT_EQ(bottom.fLT, 1.0f);
}

// Families without a curve of Table 6.5 (channels, flat bar, plated) are
// designed by 6.3.2.2 even when the member asks for 6.3.2.3: a UPE with
// lamda = 1.0 takes curve d: Phi = 0.5 (1 + 0.76 x 0.8 + 1) = 1.304,
// chi = 1 / (1.304 + sqrt(1.700416 - 1)) = 0.46709, not the factors the
// model held.
TEST(ChiLT, FamiliesWithoutRolledCurveFallBackToTheGeneralCase) {
  auto m = test::stabilityModel();
  m->sectionType = section::UPE;
  m->h = 200, m->b = 80, m->Wy = 1e6f, m->fy = 355, m->McrCurrent = 355e6;
  m->XLtmod = 0.123, m->lamdaLt = 9;
  m->vippingCurveCase = 3;
  const LtbValues v = test::modelLtbReduction(*m, 10);
  EXPECT_NEAR(v.XLtmod, 0.46709, 1e-5);
  EXPECT_NEAR(v.lamdaLt, 1.0, 1e-6);
  EXPECT_FALSE(hasRolledLtbCurve(section::Flatbar));
  EXPECT_FALSE(hasRolledLtbCurve(section::PlateTee));
  EXPECT_TRUE(hasRolledLtbCurve(section::General));
}

// The SX001a beam (IPE 330, S235, L = 5.70 m, uniform load on the top
// flange) through the whole-member road: Mcr = 113.422 kNm (see the
// critical moment tests), Wpl,y = 804.3 cm3:
//   lamda_LT = sqrt(804300 x 235 / 113.422e6) = 1.29090
//   6.3.2.3, h/b = 2.06: curve c; Phi = 0.5 (1 + 0.49 x 0.8909 + 0.75 x
//   1.66643) = 1.34318; chi = 1 / (1.34318 + sqrt(1.80414 - 1.24982))
//   = 0.47899; kc = 1 / sqrt(1.12) = 0.94491;
//   f = 1 - 0.5 x 0.05509 x (1 - 2 x 0.49090^2) = 0.98573;
//   chi,mod = 0.48593
//   6.3.2.2, curve b: Phi = 0.5 (1 + 0.34 x 1.0909 + 1.66643) = 1.51867,
//   chi = 1 / (1.51867 + sqrt(2.30636 - 1.66643)) = 0.43129
// SX001a publishes lamda_LT = 1.288 and chi_LT = 0.480 (without f, from
// its Mcr of 113.9 kNm): tolerance 0.3 %.
TEST(ChiLT, WorkedExampleSX001a) {
  test::RecordingUi ui;
  auto m = test::sx001aBeam(&ui);
  m->vippingCurveCase = 3;
  putLtbCheck(*m, lateralTorsionalCheck(*m, 0, m->MyEdLT, ltbValues(*m)));
  ui.apply(ltbResultTexts(*m));
  EXPECT_NEAR(m->lamdaLt, 1.29090, 2e-5);
  EXPECT_NEAR(m->lamdaLt, 1.288, 1.288 * 0.003);
  EXPECT_NEAR(m->XLt, 0.47899, 2e-5);
  EXPECT_NEAR(m->XLt, 0.480, 0.480 * 0.003);
  EXPECT_NEAR(m->fLT, 0.98573, 2e-5);
  EXPECT_NEAR(m->XLtmod, 0.48593, 2e-5);
  // Mb,Rd = 0.48593 x 189.01 = 91.85 kNm, shown with one decimal.
  EXPECT_NEAR(m->MyRdLT, 189.0105, 1e-4);
  EXPECT_EQ(ui.text("vipping", "ombrd"), "91.8 kNm");

  m->vippingCurveCase = 2;
  EXPECT_NEAR(lateralTorsionalCheck(*m, 0, m->MyEdLT, ltbValues(*m)).values.XLtmod, 0.43129,
              2e-5);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
