// Web shear buckling, EN 1993-1-5 section 5, worked by hand. Welded I
// 1000 x 300, tw 6, tf 20 in S235 (epsilon 1): hw = 960, hw/tw = 160 at or
// above 72 epsilon / eta = 60 (eta 1.2), gamma M0 = gamma M1 = 1.0.
//   Mf,Rd = 980 x 300 x 20 x 235 / 1e6 = 1381.8 kNm; Nf = 2 x 300 x 20 x 235
//   / 1000 = 2820 kN.
//   Without stiffeners: lambda_w = 960 / (86.4 x 6) = 1.851852,
//   chi_w = 0.83 / 1.851852 = 0.4482, Vbw,Rd = 0.4482 x 5760 x 235 / sqrt(3)
//   / 1000 = 350.269 kN.
//   Flange contribution with a = 6000 (member length 6 m):
//   c = 6000 (0.25 + 1.6 x 300 x 20^2 / (6 x 960^2)) = 1708.333 mm,
//   Vbf,Rd = 300 x 20^2 x 235 / 1708.333 (1 - (MEd / Mf,Rd)^2) / 1000
//   = 16.5073 (1 - (MEd / Mf,Rd)^2) kN.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/result_row.h"
#include "core/sections/rolled/rolled_fixture.h"
#include "support/point_inputs.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class ShearBuckling : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::designModel();
    m->L = 6;
    m->webStiffeners = 0;
    m->aStiffener = 6000;
    m->endPost = 0;
    slenderWeb();
  }
  void slenderWeb() {
    test::calcWeldedI(*m, 1000, 300, 6, 20, 235);
  }
  // Vc,z,Rd of a point with NEd and My,Ed, as its checks take it; the
  // section's Az, stiffenerNote, Ay and VcyRd are those its calculation
  // leaves, whatever the point.
  double at(double NEd, double MyEd) {
    m->NEd = NEd;
    return VczRdI(*m, test::atPoint(*m, {.MyEd = MyEd}));
  }
  std::unique_ptr<Model> m;
};

TEST_F(ShearBuckling, SlenderWebWithFlangeContribution) {
  // MEd = 500: 16.5073 x (1 - (500 / 1381.8)^2) = 14.346; 350.269 + 14.346
  EXPECT_NEAR(at(0, 500), 364.615, 0.002);
  EXPECT_EQ(m->stiffenerNote, " Support stiffener recommended)");
  EXPECT_NEAR(m->Az, 5760, 1e-9);
  // MEd at Mf,Rd: no flange contribution.
  EXPECT_NEAR(at(0, 1381.8), 350.269, 0.002);
  // NEd = 1410 kN halves Mf,Rd (5.4(2)): Mf,Rd,N = 690.9,
  // Vbf = 16.5073 (1 - (500 / 690.9)^2) = 7.862; 358.131 kN.
  EXPECT_NEAR(at(1410, 500), 358.131, 0.002);
  EXPECT_NEAR(at(-1410, 500), 358.131, 0.002);
  // Vc,y,Rd = 2 x 300 x 20 / 1.5 x 235 / sqrt(3) / 1000 = 1085.419 kN
  EXPECT_NEAR(m->VcyRd, 1085.419, 0.001);
  EXPECT_NEAR(m->Ay, 12000, 1e-9);
}

// Without web stiffeners the panel is the member, whatever aStiffener holds
// (it is never raised when the member is lengthened): with aStiffener 2000
// and L = 6 m the flange contribution stays that of a = 6000.
TEST_F(ShearBuckling, WithoutStiffenersThePanelIsTheMember) {
  m->aStiffener = 2000;
  EXPECT_NEAR(at(0, 500), 364.615, 0.002);
  m->L = 2;  // a = 2000: c = 569.444, Vbf = 49.522 (MEd = 0)
  EXPECT_NEAR(at(0, 0), 350.269 + 49.522, 0.002);
}

// Transverse stiffeners at a = 1000 (a/hw = 1.0417 >= 1):
//   k_tau = 5.34 + 4 x 0.96^2 = 9.0264, lambda_w = 960 / (37.4 x 6 x
//   sqrt(9.0264)) = 1.423938; non-rigid end post chi_w = 0.83 / lambda_w =
//   0.582891, Vbw = 455.530; rigid end post (lambda_w >= 1.08) chi_w =
//   1.37 / (0.7 + lambda_w) = 0.645028, Vbw = 504.090.
//   c = 1000 x 0.284722 = 284.722, Vbf = 99.0439 (1 - (500 / 1381.8)^2)
//   = 86.076 kN.
TEST_F(ShearBuckling, StiffenedWebAndEndPosts) {
  m->webStiffeners = 1;
  m->aStiffener = 1000;
  EXPECT_NEAR(at(0, 500), 455.530 + 86.076, 0.003);
  m->endPost = 1;
  EXPECT_NEAR(at(0, 500), 504.090 + 86.076, 0.003);
}

// a/hw exactly 1: k_tau = 5.34 + 4 = 9.34, lambda_w = 960 / (224.4 x
// sqrt(9.34)) = 1.399829, chi_w = 0.592930, Vbw = 463.375; c = 960 x
// 0.284722 = 273.333, Vbf = 103.171 (MEd = 0).
TEST_F(ShearBuckling, PanelAsLongAsTheWebIsHigh) {
  m->webStiffeners = 1;
  m->aStiffener = 960;
  EXPECT_NEAR(at(0, 0), 463.375 + 103.171, 0.003);
}

// The flange width of the flange contribution is at most 15 epsilon tf each
// side of the web: b 800, tf 10, h 980 -> bf = 6 + 2 x 15 x 10 = 306.
// a = 1000 with stiffeners: Vbw = 455.530 (as above);
// c = 1000 (0.25 + 1.6 x 306 x 100 / (6 x 960^2)) = 258.854,
// Vbf = 306 x 100 x 235 / 258.854 / 1000 = 27.780 kN (the full 800 mm would
// give 68.827 kN).
TEST_F(ShearBuckling, FlangeWidthLimitedTo15EpsilonTf) {
  test::calcWeldedI(*m, 980, 800, 6, 10, 235);
  m->webStiffeners = 1;
  m->aStiffener = 1000;
  EXPECT_NEAR(at(0, 0), 455.530 + 27.780, 0.003);
}

// Mf,Rd takes the compressed flange by its effective area (EN 1993-1-5
// 5.4(1)): b 800, tf 20, h 1000 (hw 960), outstands c = (800 - 6) / 2 = 397,
// c / tf = 19.85 > 14: class 4. lambda_p = 19.85 / (28.4 sqrt 0.43) =
// 1.065878, rho = (1.065878 - 0.188) / 1.065878^2 = 0.772714, each outstand
// loses 0.227286 x 397 = 90.233: b_eff = 800 - 180.465 = 619.535.
//   Mf,Rd = 980 x 619.535 x 20 x 235 / 1e6 = 2853.578 kNm (the whole
//   flange gave 980 x 800 x 20 x 235 / 1e6 = 3684.8 kNm).
// Stiffeners at a = 1000: Vbw = 455.530 (as above); bf = 6 + 2 x 15 x 20 =
// 606, c = 1000 (0.25 + 1.6 x 606 x 400 / (6 x 960^2)) = 320.139,
// Vbf = 606 x 400 x 235 / 320.139 / 1000 = 177.935 (1 - (MEd / Mf,Rd)^2):
//   MEd 2000: 177.935 x (1 - 0.491227) = 90.529, VczRd = 546.059 kN (the
//     whole flange: 177.935 x 0.705397 = 125.516, 581.045 kN); for
//     VEd = 500 kN the ratio is 0.91565 (it was 0.86052);
//   MEd 3000 >= 2853.578: no flange contribution, 455.530 kN (the whole
//     flange: 59.991, 515.521 kN);
//   NEd 1880 (5.4(2), Nf = 2 x 800 x 20 x 235 / 1000 = 7520 kN of the
//     whole flanges): Mf,Rd,N = 2853.578 x 0.75 = 2140.184, at MEd 1000
//     Vbf = 177.935 x (1 - 0.218327) = 139.088, 594.618 kN.
TEST_F(ShearBuckling, MfRdTakesTheCompressedFlangeByItsEffectiveArea) {
  test::calcWeldedI(*m, 1000, 800, 6, 20, 235);
  m->webStiffeners = 1;
  m->aStiffener = 1000;
  EXPECT_NEAR(m->MfRd, 2853.578, 1e-3);
  EXPECT_NEAR(at(0, 2000), 546.059, 0.003);
  EXPECT_NEAR(500 / at(0, -2000), 0.91565, 1e-5);
  EXPECT_NEAR(at(0, 3000), 455.530, 0.003);
  EXPECT_NEAR(at(1880, 1000), 594.618, 0.003);
  // Without flange buckling the flange keeps its whole width.
  m->ignoreFlangeBuckling = kTrue;
  calcCapacityI(*m);
  EXPECT_NEAR(m->MfRd, 3684.8, 1e-3);
  EXPECT_NEAR(at(0, 2000), 581.045, 0.003);
}

// A short panel: hw 600, tw 10 (hw/tw = 60, slender at the limit), a = 300:
// k_tau = 4 + 5.34 x 4 = 25.36, lambda_w = 0.31857 < 0.83 / 1.2, chi_w =
// eta; Vbw alone reaches eta fy hw tw / sqrt(3) = 976.877 kN, and the sum
// with the flanges is capped there (EN 1993-1-5 (5.1)).
TEST_F(ShearBuckling, CappedAtTheLimitOfEquation5_1) {
  test::calcWeldedI(*m, 640, 300, 10, 20, 235);
  m->webStiffeners = 1;
  m->aStiffener = 300;
  EXPECT_NEAR(at(0, 0), 976.877, 0.001);
  EXPECT_EQ(m->stiffenerNote, " Support stiffener recommended)");
}

// The member's one Vc,z,Rd (its windows, the main window and the printed
// capacity block show it beside the shear row) is the one its governing
// shear check divides by, not the last point's. The section above (b 800,
// stiffeners at a = 1000) at two points:
//   0.00L: My,Ed 2000, Vz,Ed 500: Vc,z,Rd = 546.059 kN, IR = 0.91565;
//   0.50L: My,Ed 0, Vz,Ed 100: the whole flange contribution, 455.530 +
//     177.935 = 633.465 kN, IR = 100 / 633.465 = 0.15786.
// The row reads "500.0/546.1" and the member's Vc,z,Rd is 546.059 (the last
// point's 633.465 stood beside it). Without shear at any point the
// section's own under no action, 633.465, whatever the last point's
// moment (there 2000 kNm: 546.059).
TEST_F(ShearBuckling, TheMemberKeepsTheResistanceOfItsGoverningShearCheck) {
  m->webStiffeners = 1;
  m->aStiffener = 1000;
  // Each check as a run makes it: the section first, then its points.
  auto points = [&](double My0, double Vz0, double My1, double Vz1) {
    test::calcWeldedI(*m, 1000, 800, 6, 20, 235);
    ASSERT_NEAR(m->VczRd, 633.465, 0.003) << "the section's own";
    m->NEd = 0;
    m->lastCalcPoint = 1;
    m->calcPointX[0] = 0, m->calcPointX[1] = 0.5f;
    m->MyEdAtPoints[0] = My0, m->MyEdAtPoints[1] = My1;
    m->VzEdAtPoints[0] = Vz0, m->VzEdAtPoints[1] = Vz1;
    m->MzEdAtPoints[0] = m->MzEdAtPoints[1] = 0;
    m->VyEdAtPoints[0] = m->VyEdAtPoints[1] = 0;
    m->conservativeControl = 0;
    m->IRLimit = 1.0f;
  };
  points(2000, 500, 0, 100);
  checkSectionI(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow3Text[2], "500.0/546.1 = ");
  EXPECT_NEAR(m->sectionRow3IR, 0.91565, 1e-5);
  EXPECT_NEAR(m->VczRd, 546.059, 0.003);

  points(0, 0, 2000, 0);
  checkSectionI(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow3Text[1], "");
  EXPECT_NEAR(m->VczRd, 633.465, 0.003);
}

// Stocky web: the resistance routine's Vz,Rd; web buckling ignored: the
// plastic resistance for slender webs too (5760 x 235 / sqrt(3) / 1000 =
// 781.501 kN).
TEST_F(ShearBuckling, StockyWebAndIgnoredWebBuckling) {
  m->ignoreWebBuckling = kTrue;
  EXPECT_NEAR(at(0, 500), 781.501, 0.001);
  m->ignoreWebBuckling = 0;
  test::calcHEA300InS355(*m);
  EXPECT_NEAR(at(0, 300), 763.474, 0.001);
  EXPECT_EQ(m->stiffenerNote, ")");
}

// The section calculation leaves the section's own shear resistances (no
// moment, no axial force), so the section window never shows the values a
// check left for another section.
TEST_F(ShearBuckling, SectionCalculationSetsTheBaseResistances) {
  // Slender web, MEd = 0, a = 6000: 350.269 + 16.507.
  EXPECT_NEAR(m->VczRd, 366.776, 0.002);
  m->VczRd = 1;
  m->VcyRd = 1;
  test::calcHEA300InS355(*m);
  EXPECT_NEAR(m->VczRd, 763.474, 0.001);
  EXPECT_NEAR(m->VcyRd, 1147.772, 0.001);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
