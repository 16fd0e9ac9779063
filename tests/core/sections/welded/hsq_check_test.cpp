// The beam cross-section check of the HSQ and plated sections: bending
// with shear, shear with shear buckling and the flange contribution, the
// flange-loading factor, and the rows it writes. Design model: gamma M0 =
// gamma M1 = 1, eta = 1.2.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/number_format.h"
#include "checks/result_row.h"
#include "core/sections/welded/hsq_fixture.h"
#include "sections/plated/plated_design.h"
#include "sections/shared/high_shear.h"
#include "sections/welded/hsq.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// The slender section (hsq_fixture.h, its resistances by hand in
// hsq_design_test.cpp): MyRd2 = 2932.738, MyRd1 = 2634.396 (class 4 in
// both cases), MfRd = 2243.955 kNm, VzRd = 861.017 kN, L = 5 m.
// Two points: x = 0 with My,Ed = 0, x = 0.5 L with My,Ed = 400 kNm, both
// with |Vz,Ed| = 800 kN.
class HSQSlenderCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::slenderHSQ();
    m->lastCalcPoint = 1;
    m->calcPointX[0] = 0;
    m->calcPointX[1] = 0.5f;
    m->MyEdAtPoints[0] = 0;
    m->MyEdAtPoints[1] = 400;
    m->VzEdAtPoints[0] = 800;
    m->VzEdAtPoints[1] = -800;
  }
  std::unique_ptr<Model> m;
};

// The webs buckle in shear (hw / tw = 163.2 >= 48.8): bending takes My,Rd
// of the case unreduced, and EN 1993-1-5 7.1 takes the shear, with
//   Vbw,Rd = 861.017 (as VzRd), eta3 = 800 / 861.017 = 0.929134,
//   (2 eta3 - 1)^2 = 0.858267^2 = 0.736623;
//   Mpl,Rd = MplyRd = 9 680 473 x 355e-6 = 3436.57 kNm (the plastic axis
//   548.25 mm up: 6450 + 12 x 533.25 = 12 849 = A / 2; no flange part is
//   reduced), Mf,Rd = 2243.955, Mf / Mpl = 0.652962.
// At 400 kNm: bending 400 / 2932.738 = 0.1364 (Ch 6.2.5); eta1 = 400 /
// 3436.57 = 0.1164 < 0.653, the flanges carry the moment: no (7.1).
// (The program took My,Rd less rho fy hw^2 tw / 6 with rho = 0.736623 from
// Vb,Rd: 2932.738 - 501.267 = 2431.471, 0.1645, Ch 6.2.8.)
// At 2500 kNm: bending 2500 / 2932.738 = 0.8524; (7.1) 2500 / 3436.57 +
// (1 - 0.652962) x 0.736623 = 0.727468 + 0.255636 = 0.983104, row 1.
TEST_F(HSQSlenderCheck, BendingWithHighShear) {
  checkSectionHSQ(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/My,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[2], "400.0/2932.7 = ");
  EXPECT_EQ(m->sectionRow1Text[3], "0.14");
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.50L; Ch 6.2.5)");
  EXPECT_EQ(m->sectionRow1Color, kColorGreen);
  EXPECT_NEAR(m->sectionRow1IR, 400 / 2932.738, 1e-6);
  EXPECT_NEAR(400 / m->sectionRow1IR, 2932.738, 2e-3);  // My,Rd the row divides by
  // Row 2 stays empty.
  EXPECT_EQ(m->sectionRow2Text[1], "");
  EXPECT_EQ(m->sectionRow2IR, 0);

  m->MyEdAtPoints[1] = 2500;
  checkSectionHSQ(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow1Text[1],
            "IR = My,Ed/Mpl,y,Rd+(1-Mf,Rd/Mpl,y,Rd)(2Vz,Ed/Vbw,Rd-1)^2 = ");
  EXPECT_EQ(m->sectionRow1Text[2], "2500.0/3436.6+(1-2244.0/3436.6)*(2*800.0/861.0-1)^2 = ");
  EXPECT_EQ(m->sectionRow1Text[3], "0.98");
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.50L; Ch EN 1993-1-5 7.1)");
  EXPECT_NEAR(m->sectionRow1IR, 0.983104, 2e-6);
  EXPECT_EQ(m->sectionRow2Text[1], "");
}

// A negative moment takes case 1 and prints its magnitude, which the ratio
// takes (the clause of the case is in the resistance): 400 / 2634.396 =
// 0.1518 (the program took 2634.396 - 501.267 = 2133.129, 0.1875). At
// -2500 kNm (7.1) takes Mf,Rd of case 1, min(7500, 6450) x 980 x 355e-6 =
// 2243.955 (the bottom flange fully effective), and the same Mpl,Rd: the
// same 0.983104 as at +2500, above the bending 2500 / 2634.396 = 0.9490.
TEST_F(HSQSlenderCheck, ANegativeMomentTakesCase1) {
  m->MyEdAtPoints[1] = -400;
  checkSectionHSQ(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow1Text[2], "400.0/2634.4 = ");
  EXPECT_EQ(m->sectionRow1Text[3], "0.15");
  EXPECT_NEAR(400 / m->sectionRow1IR, 2634.396, 2e-3);  // My,Rd of case 1

  m->MyEdAtPoints[1] = -2500;
  checkSectionHSQ(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow1Text[2], "2500.0/3436.6+(1-2244.0/3436.6)*(2*800.0/861.0-1)^2 = ");
  EXPECT_NEAR(m->sectionRow1IR, 0.983104, 2e-6);
}

// With web buckling not taken into account the webs take EN 1993-1-1
// 6.2.8(3), not 7.1: bending at 400 kNm with Vz,Ed = 800 > 0.5 VzRd,
//   rho = (2 x 800 / 861.017 - 1)^2 = 0.858267^2 = 0.736623
//   class 4, elastic: the section whose webs carry (1 - rho) fy, the webs
//   12 x 0.263377 = 3.16053 mm wide (top flange 300 x 25 at 975 to 1000,
//   webs 15 to 994, bottom flange 430 x 15):
//     whole: A = 25 698 mm2, centroid 520.721 up, Iy = 4.274939e9 mm4,
//       Wel,min = Iy / 520.721 = 8 209 652 mm3 (the bottom face)
//     reduced: A = 17 044.16 mm2, centroid 528.957 up, Iy = 3.580323e9,
//       Wel,min = Iy / 528.957 = 6 768 645 mm3
//     loss (8 209 652 - 6 768 645) x 355e-6 = 511.557 kNm, above the webs'
//     own share 0.736623 x 2 x 6 x 979^2 / 6 x 355e-6 = 501.267 kNm
//   MV,y,Rd = 2932.738 - 511.557 = 2421.181, IR = 400 / 2421.181 = 0.1652
// (the webs' own share alone, (6.30)'s form for equal flanges, gave
// 2431.471). A negative moment takes case 1: 2634.396 - 511.557 =
// 2122.839, IR = 400 / 2122.839 = 0.1884.
TEST_F(HSQSlenderCheck, BendingWithHighShearWhereTheWebsDoNotBuckle) {
  m->ignoreWebBuckling = kTrue;
  checkSectionHSQ(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/MV,y,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[2], "400.0/2421.2 = ");
  EXPECT_EQ(m->sectionRow1Text[3], "0.17");
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.50L; Ch 6.2.8)");
  EXPECT_EQ(m->sectionRow1Color, kColorGreen);
  EXPECT_NEAR(m->sectionRow1IR, 400 / 2421.181, 1e-6);
  EXPECT_NEAR(400 / m->sectionRow1IR, 2421.181, 2e-3);  // MV,y,Rd the row divides by
  EXPECT_EQ(m->sectionRow2Text[1], "");
  EXPECT_EQ(m->sectionRow2IR, 0);

  m->MyEdAtPoints[1] = -400;
  checkSectionHSQ(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow1Text[2], "400.0/2122.8 = ");
  EXPECT_EQ(m->sectionRow1Text[3], "0.19");
  EXPECT_NEAR(400 / m->sectionRow1IR, 2122.839, 2e-3);  // MV,y,Rd of case 1
}

// Shear with the flange contribution (EN 1993-1-5 5.4) of the bottom
// flange, the smaller one (6450 < 7500 mm2): bf = 430, tf = 15,
// bf tf^2 fy = 430 x 225 x 355 = 34 346 250 N mm,
// 1.6 bf tf^2 / (tw hw^2) = 154 800 / 5 750 646 = 0.0269184, and at
// 400 kNm the factor 1 - (400 / 2243.955)^2 = 0.968224.
//   no stiffeners: lambda_w = 979 / (86.4 x 0.81362 x 6) = 2.32112,
//     chi_w = 0.83 / 2.32112 = 0.357586, Vbw = 861.017 (as VzRd);
//     a = 5000 (the member), c = 5000 x 0.2769184 = 1384.594,
//     Vbf = 34 346 250 / 1384.594 / 1000 = 24.806 kN: 885.823 at 0 and
//     861.017 + 24.806 x 0.968224 = 885.035 at 400 kNm;
//   stiffeners at a = 1500: k_tau = 5.34 + 4 (979 / 1500)^2 = 7.04390,
//     lambda_w = 979 / (37.4 x 0.81362 x 6 x 2.65403) = 2.02038,
//     non-rigid end post: chi_w = 0.83 / 2.02038 = 0.410813,
//     Vbw = 0.410813 x 11 748 x 355 / sqrt(3) / 1000 = 989.182;
//     c = 1500 x 0.2769184 = 415.378, Vbf = 82.687 kN: 1071.869 at 0 and
//     989.182 + 80.059 = 1069.241 at 400 kNm;
//     rigid end post (lambda_w >= 1.08): chi_w = 1.37 / 2.72038 = 0.503606,
//     Vbw = 1212.613: 1295.300 and 1292.672.
// All below the cap 2 x 1.2 x 355 x 979 x 6 / sqrt(3) / 1000 = 2889.43.
// Without stiffeners the panel is the member, whatever the spacing field
// holds: 1500 there gives 885.823 too (with a = 1500 it would be 943.70).
// Row 3 comes from x = 0.5 L, where the moment lowers the resistance:
// 800 / 885.035 = 0.9039 > 800 / 885.823 = 0.9031.
TEST_F(HSQSlenderCheck, ShearWithTheFlangeContribution) {
  struct Case {
    int16_t stiffeners;
    float a;
    int16_t endPost;
    double atZero, at400;
  };
  for (const Case& c : {Case{0, 5000, 0, 885.823, 885.035}, Case{0, 1500, 0, 885.823, 885.035},
                        Case{1, 1500, 0, 1071.869, 1069.241},
                        Case{1, 1500, 1, 1295.300, 1292.672}}) {
    m->webStiffeners = c.stiffeners;
    m->aStiffener = c.a;
    m->endPost = c.endPost;
    calcBaseShearResistanceHSQ(*m);
    EXPECT_NEAR(m->VczRd, c.atZero, 2e-3) << "stiffeners " << c.stiffeners << " a " << c.a;
    EXPECT_DOUBLE_EQ(m->Az, 11748);

    // The row shows the point's resistance at 400 kNm, and the check
    // leaves it as the member's one Vc,z,Rd (the section's own, at 0,
    // stood beside the row before).
    checkSectionHSQ(*m);
    formatCheckRows(*m);
    EXPECT_NEAR(m->VczRd, c.at400, 2e-3) << "stiffeners " << c.stiffeners << " a " << c.a;
    EXPECT_EQ(m->sectionRow3Text[1], "IR = Vz,Ed/Vz,Rd = ");
    EXPECT_EQ(m->sectionRow3Text[2], "800.0/" + fmt(*m, c.at400, "0.0") + " = ");
    EXPECT_EQ(m->sectionRow3Text[4], " < 1.0 (0.50L; Ch 6.2.6 Support stiffener recommended)");
    EXPECT_NEAR(m->sectionRow3IR, 800 / c.at400, 1e-5);
    EXPECT_DOUBLE_EQ(m->sectionIRMax, m->sectionRow3IR);
  }
}

// The flange contribution takes the weaker flange only as wide as the two
// webs take it, EN 1993-1-5 5.4(1): beside each web no more than 15 eps tf
// on each side. S355 (fy 355 for tmax <= 40, eps = 0.813617), webs of 6,
// stiffeners at a = 1000 with a non-rigid end post, gamma M1 = 1.
//   type 24, h 1000, top flange 1000 x 20, bottom flange 1100 x 20: the
//     top one is the weaker (20 000 < 22 000 mm2) and lies between the
//     webs: beside each web min(1000 / 2, 15 x 0.813617 x 20 = 244.085),
//     bf = 488.170 (not 1000). hw = 1000 - 20 - 6 = 974,
//     k_tau = 5.34 + 4 (974 / 1000)^2 = 9.134704, lambda_w = 974 / (37.4 x
//     6 x 0.813617 x 3.022367) = 1.765099, chi_w = 0.83 / 1.765099 =
//     0.470229, Vbw = 0.470229 x 2 x 974 x 6 x 355 / sqrt 3 / 1000 =
//     1126.463 kN;
//     c = 1000 (0.25 + 1.6 x 488.170 x 400 / (6 x 974^2)) = 1000 x 0.304889
//     = 304.889, Vbf = 488.170 x 400 x 355 / 304.889 / 1000 = 227.362 kN:
//     VczRd = 1353.825 kN (the whole width gave c = 362.437, Vbf = 391.792,
//     1518.255 kN: 0.892 of it). At My,Ed = 2000 kNm the top flange is in
//     compression, class 4, and Mf,Rd takes its effective area (the test
//     below): 5123.374 kNm, Vbf x (1 - (2000 / 5123.374)^2) = 192.715,
//     1319.178 kN.
//   type 25, h 1000, top flange 300 x 40, bottom flange 1000 x 10, c 50:
//     the bottom one is the weaker (10 000 < 12 000) and carries the webs:
//     15 eps tf = 122.042; left web 122.042 + 6 + 50 = 178.042, right web
//     (overhang 1000 - 300 - 50 - 12 = 638) 122.042 + 6 + 122.042 =
//     250.085: bf = 428.127 (not 1000). hw = 984, k_tau = 5.34 + 4 x
//     0.984^2 = 9.213024, lambda_w = 1.775626, chi_w = 0.467441, Vbw =
//     0.467441 x 2 x 984 x 6 x 355 / sqrt 3 / 1000 = 1131.282 kN;
//     c = 1000 (0.25 + 1.6 x 428.127 x 100 / (6 x 984^2)) = 261.791,
//     Vbf = 428.127 x 100 x 355 / 261.791 / 1000 = 58.056 kN: VczRd =
//     1189.338 kN (the whole width gave 127.909, 1259.191 kN: 0.945 of
//     it). At 1000 kNm the top flange is in compression (300 / 40 = 7.5,
//     wholly effective): Mf,Rd = min(12 000, 10 000) x 355 x 975 =
//     3461.25 kNm, Vbf 53.210, 1184.492 kN.
// All below the cap 2 x 1.2 x 355 hw 6 / sqrt 3 (2874.7 and 2904.2 kN).
TEST(HSQBeamCheck, TheFlangeContributionTakesTheFlangeWithinFifteenEpsilonTf) {
  struct Case {
    const char* name;
    void (*set)(Model&);
    double MfRd2, My, atZero, atMy;  // MfRd2: Mf,Rd of the top flange in compression
  };
  const Case cases[] = {
      {"type 24, top flange", [](Model& m) { test::setHSQSym(m, 1000, 1000, 1100, 6, 20, 20); },
       5123.374, 2000, 1353.825, 1319.178},
      {"type 25, bottom flange",
       [](Model& m) { test::setHSQNonSym(m, 1000, 300, 1000, 6, 40, 10, 50); }, 3461.25, 1000,
       1189.338, 1184.492},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = test::hsqModel(test::kS355);
    m->L = 5;
    m->webStiffeners = 1;
    m->aStiffener = 1000;
    m->endPost = 0;
    c.set(*m);
    calcSection(*m);
    ASSERT_FLOAT_EQ(m->fy, 355);
    ASSERT_NEAR(m->MfRd2, c.MfRd2, 1e-3);
    EXPECT_NEAR(m->VczRd, c.atZero, 2e-3) << "the section's own";
    EXPECT_NEAR(VczRdHSQ(*m, c.My), c.atMy, 2e-3);
    EXPECT_NEAR(VczRdHSQ(*m, 0), c.atZero, 2e-3);
  }
}

// Mf,Rd of the flange contribution takes the compressed flange by its
// effective area (EN 1993-1-5 5.4(1)), one value for each compression case.
// The type 24 section above: S355 (eps = 0.813617), top flange 1000 x 20
// between the webs, bottom flange 1100 x 20, webs 6, stiffeners at
// a = 1000, hs = 1000 - 10 - 10 = 980. The part of either flange between
// the webs, 1000 / 20 = 50 > 42 eps = 34.17, is class 4 in compression:
// lambda_p = 50 / (28.4 x 0.813617 x 2) = 1.081925, rho = (1.081925 -
// 0.22) / 1.081925^2 = 0.736329, the flange loses 0.263671 x 1000 =
// 263.671 (the bottom flange's outstands (1100 - 1000 - 12) / 2 - 4 = 40,
// 40 / 20 = 2, keep their width):
//   top flange in compression: min((1000 - 263.671) x 20, 22 000) x 355 x
//     980 / 1e6 = 14 726.57 x 0.3479 = 5123.374 kNm (its whole area gave
//     20 000 x 0.3479 = 6958 kNm);
//   bottom flange in compression: min(20 000, (1100 - 263.671) x 20 =
//     16 726.57) x 0.3479 = 5819.174 kNm.
// Vbw = 1126.463 kN and Vbf = 227.362 (1 - (My,Ed / Mf,Rd)^2) kN as above;
// one point with Vz,Ed = 1200 kN:
//   My,Ed = +2000: Vbf = 227.362 x (1 - 0.152387) = 192.715, VczRd =
//     1319.178 kN, IR = 1200 / 1319.178 = 0.90966 (the whole flange:
//     Vbf 208.577, 1335.040 kN, IR 0.89885);
//   My,Ed = -2000: Vbf = 227.362 x (1 - 0.118124) = 200.505, VczRd =
//     1326.968 kN, IR = 0.90432.
TEST(HSQBeamCheck, MfRdTakesTheCompressedFlangeByItsEffectiveArea) {
  auto m = test::hsqModel(test::kS355);
  m->L = 5;
  m->webStiffeners = 1;
  m->aStiffener = 1000;
  m->endPost = 0;
  test::setHSQSym(*m, 1000, 1000, 1100, 6, 20, 20);
  calcSection(*m);
  ASSERT_FLOAT_EQ(m->fy, 355);
  EXPECT_NEAR(m->MfRd2, 5123.374, 1e-3);
  EXPECT_NEAR(m->MfRd1, 5819.174, 1e-3);
  EXPECT_NEAR(m->MfRd, 5123.374, 1e-3);
  struct Case {
    double My, VczRd, IR;
  };
  for (const Case& c : {Case{2000, 1319.178, 0.90966}, Case{-2000, 1326.968, 0.90432}}) {
    SCOPED_TRACE(c.My);
    m->lastCalcPoint = 0;
    m->calcPointX[0] = 0.5f;
    m->MyEdAtPoints[0] = c.My;
    m->VzEdAtPoints[0] = 1200;
    checkSectionHSQ(*m);
    formatCheckRows(*m);
    EXPECT_EQ(m->sectionRow3Text[2], "1200.0/" + fmt(*m, c.VczRd, "0.0") + " = ");
    EXPECT_NEAR(m->sectionRow3IR, c.IR, 1e-5);
    // The member's one Vc,z,Rd after the check: the one the shear row
    // divides by (the section's own at My,Ed = 0, 1126.463 + 227.362 =
    // 1353.825, stood beside the row before).
    EXPECT_NEAR(m->VczRd, c.VczRd, 2e-3);
  }
}

// Web buckling "not taken into account": the plastic resistance
// VplzRd = 2407.862 kN, while the row still recommends the stiffener.
TEST_F(HSQSlenderCheck, IgnoredWebBucklingGivesThePlasticShear) {
  m->ignoreWebBuckling = kTrue;
  checkSectionHSQ(*m);
  formatCheckRows(*m);
  EXPECT_NEAR(m->VczRd, 2407.862, 2e-3);
  EXPECT_EQ(m->sectionRow3Text[4], " < 1.0 (0.00L; Ch 6.2.6 Support stiffener recommended)");
}

// Vz,Ed exactly half Vbw,Rd of the slender webs: no (7.1) (eta3 = 0.5),
// the bending row with My,Rd of the case (the program named MV,y,Rd and Ch
// 6.2.8 there, with rho 0, for the webs that now take 7.1); points without
// a moment leave row 1 empty; on equal ratios the first point keeps the
// row.
TEST_F(HSQSlenderCheck, TheEdgesOfTheRows) {
  m->VzEdAtPoints[1] = m->VzRd / 2;
  m->MyEdAtPoints[1] = 2500;
  checkSectionHSQ(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/My,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.50L; Ch 6.2.5)");
  EXPECT_FLOAT_EQ(static_cast<float>(2500 / m->sectionRow1IR), m->MyRd2);

  m->MyEdAtPoints[1] = 0;
  m->VzEdAtPoints[1] = 800;
  checkSectionHSQ(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow1Text[1], "");
  EXPECT_EQ(m->sectionRow1IR, 0);
  EXPECT_EQ(m->sectionRow3Text[4], " < 1.0 (0.00L; Ch 6.2.6 Support stiffener recommended)");
  EXPECT_DOUBLE_EQ(m->sectionIRMax, m->sectionRow3IR);
}

// A moment resistance that shear takes away (MyRd2 100 kNm, Vz,Ed = VzRd:
// rho = 1, the webs carry nothing; the flanges alone: centroid 534.382 up,
// Iy = 3.330931e9 mm4, Wel,min = 6 233 243 mm3, loss (8 209 652 -
// 6 233 243) x 355e-6 = 701.625 kNm, above the webs' own share 680.493;
// MV = 100 - 701.625 = -601.6 < 0) is a failing row, not a pass: the
// resistance shows as 0.0 and the ratio as 999.99. With web buckling
// not taken into account the webs take 6.2.8, not EN 1993-1-5 7.1.
TEST_F(HSQSlenderCheck, NoResistanceLeftIsARedRow) {
  m->ignoreWebBuckling = kTrue;
  m->MyRd2 = 100;
  m->MyEdAtPoints[1] = 50;
  m->VzEdAtPoints[1] = m->VzRd;
  checkSectionHSQ(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow1Text[2], "50.0/0.0 = ");
  EXPECT_EQ(m->sectionRow1Text[3], "999.99");
  EXPECT_EQ(m->sectionRow1Text[4], " > 1.0 (0.50L; Ch 6.2.8)");
  EXPECT_NEAR(m->sectionRow1IR, kNoResistanceRatio, 1e-3);
  EXPECT_EQ(m->sectionRow1Color, kColorRed);
  EXPECT_NEAR(m->sectionIRMax, kNoResistanceRatio, 1e-3);
}

// hw / tw exactly 72 epsilon / eta = 60 (S235, eta 1.2) takes the shear
// buckling branch: type 25, h 381, hw = 381 - 15 - 6 = 360,
//   lambda_w = 360 / (86.4 x 6) = 0.694444 >= 0.83 / 1.2 = 0.691667,
//   chi_w = 0.83 / 0.694444 = 1.19520, Az = 2 x 360 x 6 = 4320,
//   VzRd = 1.19520 x 4320 x 235 / sqrt(3) / 1000 = 1 213 367 / 1732.05
//        = 700.538 kN.
// One millimetre less (hw / tw = 59.83) is stocky: Az = 1.2 x 2 x 359 x 6
// = 5169.6 (eta held in single precision: 1e-3 mm2),
// VzRd = 5169.6 x 235 / sqrt(3) / 1000 = 1 214 856 / 1732.05 = 701.397 kN.
TEST(HSQBeamCheck, AWebAtTheLimitBuckles) {
  struct Case {
    float h;
    double Az, VzRd;
    const char* note;
  };
  for (const Case& c : {Case{381, 4320, 700.538, " Support stiffener recommended)"},
                        Case{380, 5169.6, 701.397, ")"}}) {
    auto m = test::hsqModel(test::kS235);
    test::setHSQNonSym(*m, c.h, 300, 430, 6, 25, 15, 15);
    calcSection(*m);
    EXPECT_NEAR(m->Az, c.Az, 1e-3) << "h " << c.h;
    EXPECT_NEAR(m->VzRd, c.VzRd, 1e-3) << "h " << c.h;
    EXPECT_EQ(m->stiffenerNote, c.note) << "h " << c.h;
  }
}

// The plated sections: one web, no flange contribution. The slender
// section's resistances as those of a plate with T: plate 300 x 25 on a
// web 6 x 960 (hw = 1000 - 25 - 15) and a flange 430 x 15, with the single
// web's VzRd = 861.017 / 2 = 430.509: at Vz,Ed = 400, rho = (2 x 400 /
// 430.509 - 1)^2 = 0.736623, the web at (1 - rho) fy 6 x 0.263377 =
// 1.58026 mm wide:
//   plastic: A = 7500 + 5760 + 6450 = 19 710, the axis 582.5 up (7500 +
//     (975 - 582.5) x 6 = half), Wpl = 8 174 587.5 mm3; reduced A =
//     15 467.05, the axis 827.223 up, Wpl = 7 027 801 mm3: loss
//     1 146 787 x 355e-6 = 407.109 kNm (the web's own share 0.736623 x
//     960^2 x 6 / 4 x 355e-6 = 361.499)
//   elastic: centroid 522.873, Iy = 3.779622e9, Wel,min = 7 228 566
//     mm3; reduced centroid 530.519, Iy = 3.449563e9, Wel,min = 6 502 241:
//     loss 726 325 x 355e-6 = 257.846 kNm (own share 240.999)
//   class 4 takes the loss of its effective section (EN 1993-1-5 4.3):
//     +400, the plate's outstands (c = 300, lambda_p = 12 / (28.4 x
//     0.813617 x sqrt(0.43)) = 0.791972, rho = 0.962934) 22.238 mm
//     narrower: centroid 509.387, Iy = 3.656092e9, Wel,min = 7 177 434;
//     with the web at (1 - rho) fy centroid 513.481, Iy = 3.329105e9,
//     Wel,min = 6 483 406: loss 694 027 x 355e-6 = 246.380 kNm
//     (the gross section's 257.846 gave 2674.892)
//     2932.738 - 246.380 = 2686.358
//     -400, the flange 430 x 15 whole (c / tf = 6.6): the gross loss,
//     2634.396 - 257.846 = 2376.550
//   class 1:        MplyRd 3436.579 - 407.109 = 3029.470
//   class 3:        MelyRd 2914.426 - 257.846 = 2656.580
//   class 1, elastic design: as class 3
// Shear: Vbw = 0.83 / lambda_w hw tw fy / sqrt(3) = 0.83 x 86.4 epsilon
// tw^2 fy / sqrt(3) / 1000 = 430.509 kN, whatever hw.
TEST(PlatedBeamCheck, OneWebWithoutFlangeContribution) {
  auto m = test::slenderHSQ();
  m->sectionType = section::PlateTee;
  m->hw = 960;
  m->VzRd = 861.0171699 / 2;
  // rho of VzEd = 400 kN against it (EN 1993-1-1 6.2.8(3)).
  const double rho = shearReduction(400, m->VzRd);
  struct Case {
    int16_t cls;
    float My;
    int16_t elastic;
    double MV;
  };
  for (const Case& c : {Case{4, 400, 0, 2686.358}, Case{4, -400, 0, 2376.550},
                        Case{1, 400, 0, 3029.470}, Case{3, -400, 0, 2656.580},
                        Case{1, 400, kTrue, 2656.580}}) {
    m->elasticDesign = c.elastic;
    EXPECT_NEAR(MVyRdPlated(*m, c.cls, c.My, rho), c.MV, 2e-3) << "class " << c.cls;
  }
  m->elasticDesign = 0;

  // Through the check: with web buckling not taken into account the web
  // takes 6.2.8, the class 4 MV,y,Rd of case 2 above.
  m->lastCalcPoint = 0;
  m->calcPointX[0] = 0.5f;
  m->MyEdAtPoints[0] = 400;
  m->VzEdAtPoints[0] = 400;
  m->ignoreWebBuckling = kTrue;
  checkSectionPlated(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/MV,y,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[2], "400.0/2686.4 = ");

  // The flat bar (no flange at the free end: Mf,Rd = 0) whose slender web
  // buckles in shear takes EN 1993-1-5 7.1 in row 1, not a 6.2.8 MV,y,Rd:
  // its value for a real plated section is in web_shear_members_test.cpp.
  m->sectionType = section::PlateFlatbar;
  m->ignoreWebBuckling = 0;
  calcBaseShearResistancePlated(*m);  // its web's Az and shear, as its section leaves them
  checkSectionPlated(*m);
  formatCheckRows(*m);
  EXPECT_NEAR(m->VczRd, 430.509, 1e-3);
  EXPECT_DOUBLE_EQ(m->Az, 960 * 6);
  EXPECT_EQ(m->sectionRow1Text[1],
            "IR = My,Ed/Mpl,y,Rd+(1-Mf,Rd/Mpl,y,Rd)(2Vz,Ed/Vbw,Rd-1)^2 = ");
  EXPECT_EQ(m->sectionRow3Text[2], "400.0/430.5 = ");
  EXPECT_EQ(m->sectionRow3Text[3], "0.93");
  EXPECT_EQ(m->sectionRow2Text[1], "");
  EXPECT_NEAR(m->sectionIRMax, 400 / 430.509, 1e-5);
}

// The flange-loading factor is in My,Rd once: the default type 25 in S235
// with qEd = 60 kN/m has MyRd = 506.708 x 0.987769 = 500.510 kNm, and a
// point with low shear keeps it whole (not 500.510 x 0.987769 = 494.39).
TEST(HSQBeamCheck, TheFlangeLoadingFactorReducesOnce) {
  auto m = test::startedModel();
  m->gammaM0 = 1.0;
  m->steelGrade = test::kS235;
  m->sectionType = section::HSQNonSym;
  m->flangeLoadingOption = 0;
  calcSection(*m);
  m->qEd = 60;  // the member analysis of this run
  m->lastCalcPoint = 0;
  m->calcPointX[0] = 0.5f;
  m->MyEdAtPoints[0] = 100;
  m->VzEdAtPoints[0] = 10;
  checkBeamHSQ(*m);
  formatCheckRows(*m);
  EXPECT_NEAR(m->flangeLoadFactor, 0.987769, 1e-6);
  EXPECT_NEAR(100 / m->sectionRow1IR, 500.510, 2e-3);  // My,Rd the row divides by
  EXPECT_EQ(m->sectionRow1Text[2], "100.0/500.5 = ");
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/My,Rd = ");
}

// A section with an upgraded class 3 web counts web buckling in shear
// whatever the setting says. Type 25, h 680 in S235 (hsq_design_test.cpp):
// hw / tw = 109.8 >= 72 / 1.2 = 60,
//   lambda_w = 659 / (86.4 x 6) = 1.27122, chi_w = 0.83 / 1.27122 = 0.652917
//   Vbw = 0.652917 x 7908 x 235 / sqrt(3) / 1000 = 700.538 kN
//   c = 5000 (0.25 + 1.6 x 430 x 225 / (6 x 659^2)) = 5000 x 0.309408
//     = 1547.04, Vbf = 430 x 225 x 235 / 1547.04 / 1000 = 14.697 kN
//   VczRd = 715.234 kN at My,Ed = 0
// With the option "No" (class 3) the setting gives VplzRd = 7908 x 235 /
// sqrt(3) / 1000 = 1072.936 kN.
TEST(HSQBeamCheck, AnUpgradedWebCountsWebBuckling) {
  for (int16_t option : {0, 1}) {
    auto m = test::hsqModel(test::kS235);
    m->L = 5;
    m->class3WebOption = option;
    m->ignoreWebBuckling = kTrue;
    test::setHSQNonSym(*m, 680, 300, 430, 6, 25, 15, 15);
    calcSection(*m);
    EXPECT_NEAR(VczRdHSQ(*m, 0), option == 0 ? 715.234 : 1072.936, 2e-3) << "option " << option;
    EXPECT_EQ(m->ignoreWebBuckling, kTrue);
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
