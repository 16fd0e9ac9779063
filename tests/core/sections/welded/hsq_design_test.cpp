// The HSQ sections: classes of both compression cases, the upgraded class
// 3 web, effective sections, resistances and flange loading, by hand.
// Design model: gamma M0 = gamma M1 = 1, eta = 1.2.
#include <gtest/gtest.h>

#include <cmath>

#include "core/sections/welded/hsq_fixture.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/member_generator.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// The default sections of a new project (see hsq_section_test.cpp): the
// flat web c between the welds from 15 + 4 = 19 to 300 - 25 - 4 = 271
// above the underside, c = 252, c / tw = 252 / 6 = 42.0; c / t of the
// flange parts between the webs 300 / 25 = 12 (top) and 300 / 15 = 20
// (bottom), of the outstands (type 25) 99 / 15 = 6.6 (right) and (15 - 4)
// / 15 = 0.73 (left), (type 24) 110 / 15 = 7.33. alpha is the compressed
// share of c at the plastic axis (type 25 198.25, type 24 129.5 above the
// underside):
//   type 25, case 2: alpha = (271 - 198.25) / 252 = 0.2887,
//     36 eps / alpha = 124.7 eps: web class 1;
//   type 25, case 1: alpha = (198.25 - 19) / 252 = 0.7113, 13 alpha - 1 =
//     8.247: class 1 up to 396 eps / 8.247 = 48.02 eps, class 2 up to
//     456 eps / 8.247 = 55.29 eps;
//   type 24, case 2: alpha = (271 - 129.5) / 252 = 0.5615, 13 alpha
//     - 1 = 6.300: class 1 up to 396 eps / 6.300 = 62.86 eps;
//   type 24, case 1: alpha = (129.5 - 19) / 252 = 0.4385: class 1 up to
//     36 eps / 0.4385 = 82.1 eps; the outstands 7.33 against 9 eps, 10 eps.
// S235 (eps = 1): every part class 1. S355 (eps = 0.81362): the type-25
// web in case 1 48.02 x 0.81362 = 39.07 < 42.0 <= 44.99: class 2; the
// type-24 outstands 9 eps = 7.323 < 7.33 <= 8.136: class 2; the flange
// parts between the webs 20 < 33 eps = 26.85: class 1.
TEST(HSQClasses, TheDefaultSectionsInS235AndS355) {
  struct Case {
    int16_t type;
    int grade;
    int16_t case2, case1;
  };
  for (const Case& c : {Case{section::HSQNonSym, test::kS235, 1, 1},
                        Case{section::HSQNonSym, test::kS355, 1, 2},
                        Case{section::HSQSym, test::kS235, 1, 1},
                        Case{section::HSQSym, test::kS355, 1, 2}}) {
    auto m = test::startedModel();
    m->sectionType = c.type;
    m->steelGrade = static_cast<int16_t>(c.grade);
    calcSection(*m);
    EXPECT_EQ(m->sectionClass2, c.case2) << "type " << c.type << " grade " << c.grade;
    EXPECT_EQ(m->sectionClass1, c.case1) << "type " << c.type << " grade " << c.grade;
    // Only the sign of the moment counts; 0 is case 1.
    EXPECT_EQ(classifyHSQ(*m, 1000), c.case2);
    EXPECT_EQ(classifyHSQ(*m, 0), c.case1);
    EXPECT_EQ(classifyHSQ(*m, -0.01f), c.case1);
  }
}

// Type 25, h 680, b1 300, b2 430, tw 6, tf1 25, tf2 15, c 15 in S235
// (eps = 1): hw = 680 - 15 - 6 = 659, the flat web c between the welds
// from 19 to 680 - 25 - 4 = 651 above the underside, c = 632, c / tw =
// 105.33.
//   A = 7500 + 12 x 659 + 6450 = 21 858; ezel = 355.885
//   plastic axis: 7500 + 12 (674 - e) = 10 929 gives e = 388.25: 388.3
//   Wply = 7500 x 279.2 + 6 x 373.3^2 + 6 x 285.7^2 + 6450 x 380.8
//        = 2 094 000 + 836 117 + 489 747 + 2 456 160 = 5 876 024 mm3
//   case 2: alpha = (651 - 388.25) / 632 = 0.4157, 41.5 / 0.4157 =
//     99.8 < 105.33; psi = -(355.885 - 19) / (651 - 355.885) = -1.1415,
//     62 (2.1415) sqrt(1.1415) = 141.9: web class 3, top flange class 1;
//   case 1: alpha = (388.25 - 19) / 632 = 0.5843, 456 / (13 x 0.5843 - 1)
//     = 69.1 < 105.33; psi = -295.115 / 336.885 = -0.8760, 42 / (0.67 -
//     0.2891) = 110.3: web class 3, bottom flange parts class 1.
// The upgrade (EN 1993-1-1 6.2.2.4), ew = 20 eps tw = 120:
//   case 2: Ac = 7500 + 4 x 120 x 6 = 10 380, x = (10 380 - 6450) / 12 =
//     327.5, y = 659 - 327.5 - 240 = 91.5,
//     WplyMplus = Wply - 12 x 91.5 x (45.75 + 120) = Wply - 181 993.5
//   case 1: Ac = 6450 + 2880 = 9330, x = (9330 - 7500) / 12 = 152.5,
//     y = 659 - 152.5 - 240 = 266.5,
//     WplyMminus = Wply - 12 x 266.5 x (133.25 + 120) = Wply - 809 893.5
//   MyRd2 = (5 876 024 - 181 993.5) x 235e-6 = 1338.097 kNm
//   MyRd1 = (5 876 024 - 809 893.5) x 235e-6 = 1190.541 kNm
// Wely = Welyb = Iy / ezel = 5 054 605 mm3 stays the modulus of the case.
class HSQUpgradedWeb : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::hsqModel(test::kS235);
    test::setHSQNonSym(*m, 680, 300, 430, 6, 25, 15, 15);
  }
  std::unique_ptr<Model> m;
};

TEST_F(HSQUpgradedWeb, TheCodeAndItsPlasticModuli) {
  m->class3WebOption = 0;
  calcSection(*m);
  EXPECT_NEAR(m->Wply, 5876024, 5);
  EXPECT_EQ(m->sectionClass2, 23);
  EXPECT_EQ(m->sectionClass1, 23);
  EXPECT_NEAR(m->WplyMplus, m->Wply - 181993.5, 0.5);
  EXPECT_NEAR(m->WplyMminus, m->Wply - 809893.5, 0.5);
  EXPECT_NEAR(m->MyRd2, 1338.097, 2e-3);
  EXPECT_NEAR(m->MyRd1, 1190.541, 2e-3);
  EXPECT_NEAR(m->Wy2, 5054605, 2);
  EXPECT_FLOAT_EQ(m->Wy1, m->Wely);

  // Elastic design does not take the plastic value away from the code 23.
  m->elasticDesign = kTrue;
  calcSection(*m);
  EXPECT_NEAR(m->MyRd2, 1338.097, 2e-3);
  // The setting of web buckling is the user's: the calculation leaves it.
  m->ignoreWebBuckling = kTrue;
  calcSection(*m);
  EXPECT_EQ(m->ignoreWebBuckling, kTrue);
}

// With the option "No" the webs stay class 3: elastic resistances,
// Wely x fy = 5 054 605 x 235e-6 = 1187.832 kNm in both cases, and the
// plastic moduli of the loader (Wply).
TEST_F(HSQUpgradedWeb, WithoutTheOptionTheClassStays) {
  m->class3WebOption = 1;
  calcSection(*m);
  EXPECT_EQ(m->sectionClass2, 3);
  EXPECT_EQ(m->sectionClass1, 3);
  EXPECT_NEAR(m->MyRd2, 1187.832, 2e-3);
  EXPECT_NEAR(m->MyRd1, 1187.832, 2e-3);
  EXPECT_FLOAT_EQ(m->WplyMplus, m->Wply);
  EXPECT_FLOAT_EQ(m->WplyMminus, m->Wply);
}

// Only a class 3 web next to flange parts of class 1 or 2 is upgraded:
// - the top flange 300 x 7.5 (c / t = 40, class 3 between 38 and 42 eps)
//   on h 400 keeps case 2 at class 3;
// - the slender section (h 1000, S355) has class 4 webs: never upgraded.
TEST(HSQClasses, OnlyAClass3WebBesideStockyFlangesIsUpgraded) {
  auto m = test::hsqModel(test::kS235);
  m->class3WebOption = 0;
  test::setHSQNonSym(*m, 400, 300, 430, 6, 7.5f, 15, 15);
  calcSection(*m);
  EXPECT_EQ(m->sectionClass2, 3);
  EXPECT_EQ(m->sectionClass1, 1);

  auto slender = test::slenderHSQ();
  slender->class3WebOption = 0;
  calcSection(*slender);
  EXPECT_EQ(slender->sectionClass2, 4);
  EXPECT_EQ(slender->sectionClass1, 4);
}

// A web whose effective parts 2 ew cover it whole: type 25, h 284, b1 100,
// b2 300, tw 6, tf1 6, tf2 40, c 20 in S235. hw = 284 - 40 - 6 = 238, the
// flat web c between the welds from 44 to 284 - 6 - 4 = 274 above the
// underside, c = 230, c / tw = 38.33; the plastic axis at 7728 / 300 =
// 25.76 (A = 600 + 2856 + 12 000 = 15 456) lies in the bottom flange, the
// whole of c compressed in case 2, alpha = 1: 456 / 12 = 38.0 < 38.33; ezel
// = (600 x 281 + 2856 x 159 + 12 000 x 20) / 15 456 = 55.817, psi =
// -(55.817 - 44) / (274 - 55.817) = -0.05416, 42 / (0.67 - 0.01787) = 64.4:
// case 2 has a class 3 web beside a class 1 flange (100 / 6 = 16.7).
// x = (600 + 2880 - 12 000) / 12 < 0 is taken as 0, and y = 238 - 0 - 240
// = -2: no ineffective zone. Wply - 12 (-2) (-1 + 120) would be Wply +
// 2856, more than the gross section; the effective section keeps Wply.
// (The h 280, tf1 10 of this case before has c = 222, c / tw = 37.0 <= 38:
// class 2 once the web is taken between the welds, not up to 6 below the
// top face.)
TEST(HSQClasses, AWebWithoutIneffectiveZoneKeepsThePlasticModulus) {
  auto m = test::hsqModel(test::kS235);
  m->class3WebOption = 0;
  test::setHSQNonSym(*m, 284, 100, 300, 6, 6, 40, 20);
  calcSection(*m);
  ASSERT_EQ(m->sectionClass2, 23);
  EXPECT_FLOAT_EQ(m->WplyMplus, m->Wply);
  EXPECT_NEAR(m->MyRd2, m->Wply * 235e-6, 1e-6);
}

// A web whose welds leave no flat part between the flanges: type 24, h 100,
// b1 100, b2 200, tw 8, tf1 85, tf2 10 in S235, r = 4, c = 100 - 85 - 10 -
// 8 = -3 (d = 82 - 4 = 78 passes the window's rule). Nothing of the web can
// buckle: class 1 in both cases (the flange parts 100 / 85, 100 / 10 and
// (200 - 116) / 2 - 4 = 38 over 10: class 1) with Mpl,y,Rd, and no effective
// web to form: the moduli stay the elastic ones. Through the whole
// recalculation (My 10 kNm), which would stop on a floating-point fault.
TEST(HSQClasses, AWebWithoutAFlatPartBetweenTheWeldsIsClass1) {
  test::MemberSpec s;
  s.family = {section::HSQSym, 0, "HSQ sym"};
  s.dims = {100, 100, 200, 8, 85, 10, 50};
  s.grade = test::kS235;
  s.L = 2;
  s.My = {10, 10};
  auto m = test::startedModel();
  s.applyTo(*m);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_LT(flatWebHSQ(*m).c(), 0);
  EXPECT_EQ(m->sectionClass2, 1);
  EXPECT_EQ(m->sectionClass1, 1);
  EXPECT_DOUBLE_EQ(m->MyRd2, m->MplyRd);
  EXPECT_FLOAT_EQ(m->Weffyt2, m->Welyt);
  EXPECT_FLOAT_EQ(m->Weffyb1, m->Welyb);
}

// The slender section (h 1000, S355): hw = 979, r = 4, the flat web c
// between the welds from 15 + 4 = 19 to 1000 - 25 - 4 = 971 above the
// underside, c = 952, c / tw = 158.667 (not d = 975 up to 6 below the top
// face, which runs 19 mm on beside the top flange),
// A = 7500 + 11 748 + 6450 = 25 698, ezel = 520.721, Iy = 4.274939e9.
// Every flange part is fully effective (lambda_p 12 / 46.21 = 0.26 and
// 20 / 46.21 = 0.43 <= 0.673, 6.6 / 15.15 = 0.44 <= 0.748).
// Case 2 (distances from the top face):
//   z' = 1000 - 520.721 = 479.279, bc = 479.279 - 25 - 4 = 450.279
//   psi = -(952 - 450.279) / 450.279 = -1.114245
//   k_sigma = 5.98 (2.114245)^2 = 26.7308
//   lambda_p = 158.667 / (28.4 x 0.81362 x sqrt(26.7308)) = 158.667 /
//            119.466 = 1.32813 > 0.5 + sqrt(0.085 + 0.055 x 1.114245)
//            = 0.88247 (below psi = -1, k_sigma grows as (c / bc)^2:
//            lambda_p rests on bc alone, as it did over d)
//   rho_w = (1.32813 - 0.055 (3 - 1.114245)) / 1.32813^2 = 0.694138
//   zh = 479.279 - 0.6 x 0.694138 x 450.279 - 0.305862 x 450.279 / 2
//      = 479.279 - 187.533 - 68.862 = 222.884
//   Aeff = 25 698 - 0.305862 x 12 x 450.279 = 24 045.32
//   zeff = (479.279 x 25 698 - 1652.68 x 222.884) / 24 045.32 = 496.901
//   I0 = 479.279^2 x 25 698 + 4.274939e9 - 12 x 137.723^3 / 12
//        - 1652.68 x 222.884^2 = 1.0093269e10
//   Ieff = I0 - 24 045.32 x 496.901^2 = 4.156215e9
//   Weffyt2 = Ieff / 496.901 = 8 364 266; Weffyb2 = Ieff / 503.099 = 8 261 233
// Case 1 (from the bottom face): z' = 520.721, bc = 501.721,
//   psi = -(952 - 501.721) / 501.721 = -0.897469, k_sigma = 7.81 + 6.29 x
//   0.897469 + 9.78 x 0.897469^2 = 21.3324, lambda_p = 158.667 / (23.1067
//   x 4.61870) = 1.48672, rho_w = (1.48672 - 0.055 x 2.102531) / 1.48672^2
//   = 0.620306, zh = 520.721 - 186.732 - 95.250 = 238.739, Aeff =
//   23 411.99, zeff = 548.255, Ieff = 4.068507e9,
//   Weffyb1 = Ieff / 548.255 = 7 420 835; Weffyt1 = Ieff / 451.745 = 9 006 195
// (Over d the moduli were 8 367 086, 8 260 940, 9 005 689 and 7 424 977.)
// Both cases class 4: MyRd2 = 8 261 233 x 355e-6 = 2932.738,
//   MyRd1 = 7 420 835 x 355e-6 = 2634.396 kNm.
// MfRd, the flanges alone: min(7500, 6450) x (1000 - 12.5 - 7.5) x 355e-6
//   = 6450 x 980 x 355e-6 = 2243.955 kNm.
// Shear: hw / tw = 163.2 >= 72 x 0.81362 / 1.2 = 48.8: buckling,
//   lambda_w = 979 / (86.4 x 0.81362 x 6) = 2.32112, chi_w = 0.83 / 2.32112
//   = 0.357586, Az = 2 x 979 x 6 = 11 748,
//   VzRd = 0.357586 x 11 748 x 355 / sqrt(3) / 1000 = 861.017 kN,
//   VplzRd = 11 748 x 355 / sqrt(3) / 1000 = 2407.862 kN.
TEST(HSQSlenderSection, EffectiveModuliAndResistancesByHand) {
  auto m = test::slenderHSQ();
  EXPECT_NEAR(m->Iy, 4.274939e9, 1e3);
  EXPECT_NEAR(m->Weffyt2, 8364266, 20);
  EXPECT_NEAR(m->Weffyb2, 8261233, 20);
  EXPECT_NEAR(m->Weffyt1, 9006195, 20);
  EXPECT_NEAR(m->Weffyb1, 7420835, 20);
  EXPECT_EQ(m->sectionClass2, 4);
  EXPECT_EQ(m->sectionClass1, 4);
  EXPECT_FLOAT_EQ(m->Weffy2, m->Weffyb2);
  EXPECT_NEAR(m->MyRd2, 2932.738, 0.01);
  EXPECT_NEAR(m->MyRd1, 2634.396, 0.01);
  EXPECT_FLOAT_EQ(m->Wy2, m->Weffyb2);
  EXPECT_NEAR(m->MfRd, 2243.955, 1e-3);
  EXPECT_DOUBLE_EQ(m->Az, 11748);
  EXPECT_NEAR(m->VzRd, 861.017, 1e-3);
  EXPECT_NEAR(m->VplzRd, 2407.862, 1e-3);
  EXPECT_FLOAT_EQ(m->flangeLoadFactor, 1);
}

// Mf,Rd is the resistance of the flanges alone also where the top flange
// is the small one, as in most HSQ sections: type 25, h 600, b1 150, b2
// 600, tw 8, tf1 10, tf2 30, c 20 in S235 (fy 235 for tmax = 30):
//   min(150 x 10, 600 x 30) x (600 - 5 - 15) x 235e-6 = 1500 x 580 x 235e-6
//   = 204.450 kNm.
// The elastic resistance less the webs' elastic share, Wel,y fy - 2 tw hw^2
// / 6 fy, would be about 359 kNm here (Wel,y at the top fibre counts much
// more of the webs than hw^2 tw / 6) and overstate the flange contribution
// to shear.
TEST(HSQResistances, TheFlangeMomentIsThatOfTheFlangesAlone) {
  auto m = test::hsqModel(test::kS235);
  test::setHSQNonSym(*m, 600, 150, 600, 8, 10, 30, 20);
  calcSection(*m);
  EXPECT_NEAR(m->MfRd, 204.450, 1e-3);
}

// A section without reduction has its elastic moduli as effective moduli
// (the default type 25 in S355: lambda_p of the web in case 1, c = 252,
// bc = 157.353 - 15 - 4 = 138.353, psi = -(252 - 138.353) / 138.353 =
// -0.8214 and k_sigma = 19.58, is 42.0 / (23.107 x 4.4245) = 0.411); so
// has any section with both buckling settings on "not taken into
// account".
TEST(HSQSlenderSection, WithoutReductionTheEffectiveModuliAreElastic) {
  auto m = test::hsqModel(test::kS355);
  test::setHSQNonSym(*m, 300, 300, 430, 6, 25, 15, 15);
  calcSection(*m);
  EXPECT_FLOAT_EQ(m->Weffyt2, m->Welyt);
  EXPECT_FLOAT_EQ(m->Weffyb2, m->Welyb);
  EXPECT_FLOAT_EQ(m->Weffyt1, m->Welyt);
  EXPECT_FLOAT_EQ(m->Weffyb1, m->Welyb);

  auto slender = test::slenderHSQ();
  slender->ignoreFlangeBuckling = kTrue;
  slender->ignoreWebBuckling = kTrue;
  calcSection(*slender);
  EXPECT_NEAR(slender->Weffyt2, slender->Welyt, 1);
  EXPECT_NEAR(slender->Weffyb1, slender->Welyb, 1);
}

// Both outstands of the bottom flange of type 25 count. Type 25, h 300,
// b1 300, b2 700, tw 6, tf1 25, tf2 15, c 250 in S235: the left outstand
// 250 - 4 = 246 is the wide one (246 / 15 = 16.4 > 14: class 4), the right
// aOverhang - r = 138 - 4 = 134 (8.93 <= 9: class 1). Case 1 is class 4.
//   A = 7500 + 3348 + 10 500 = 21 348, ezel = 128.924, Iy = 367 902 552
//   left: lambda_p = 16.4 / (28.4 sqrt(0.43)) = 16.4 / 18.623 = 0.88062,
//     rho = (0.88062 - 0.188) / 0.88062^2 = 0.893135, lost width
//     0.106865 x 246 = 26.289 mm; the right one and the part between the
//     webs (20 / 56.8 = 0.35) are fully effective
//   A' = 21 348 - 26.289 x 15 = 20 953.66
//   z' = (128.924 x 21 348 - 26.289 x 15 x 7.5) / 20 953.66 = 131.209
//   bc = 112.209, psi = -(252 - 112.209) / 112.209 = -1.2458 (c = 300 -
//   25 - 15 - 8 = 252 between the welds), k_sigma = 5.98 x 2.2458^2 =
//   30.16, lambda_p = 42.0 / (28.4 x 5.492) = 0.269:
//   the web is fully effective, zeff = z'
//   I0 = 128.924^2 x 21 348 + 367 902 552 - 26.289 (15^3 / 12 + 15 x 7.5^2)
//      = 722 705 660
//   Ieff = I0 - 20 953.66 x 131.209^2 = 361 971 680
//   Weffyb1 = Ieff / 131.209 = 2 758 741, Weffyt1 = Ieff / 168.791 = 2 144 496
//   MyRd1 = 2 144 496 x 235e-6 = 503.957 kNm (not Wply fy = 607.95)
// The same widths on both sides (type 24, b2 = 300 + 12 + 2 x 250 = 812)
// lose both: the left one alone loses less.
TEST(HSQClasses, BothOutstandsOfTheBottomFlangeCount) {
  auto m = test::hsqModel(test::kS235);
  test::setHSQNonSym(*m, 300, 300, 700, 6, 25, 15, 250);
  calcSection(*m);
  EXPECT_EQ(m->sectionClass1, 4);
  EXPECT_NEAR(m->Weffyb1, 2758741, 5);
  EXPECT_NEAR(m->Weffyt1, 2144496, 5);
  EXPECT_NEAR(m->MyRd1, 503.957, 2e-3);

  auto sym = test::hsqModel(test::kS235);
  test::setHSQSym(*sym, 300, 300, 812, 6, 25, 15);
  calcSection(*sym);
  EXPECT_EQ(sym->sectionClass1, 4);
  EXPECT_DOUBLE_EQ(sym->flatWidth2, 246);
  // The effective section of two reduced outstands, relative to its gross
  // one, loses more than that of one.
  EXPECT_LT(sym->Weffyt1 / sym->Welyt, m->Weffyt1 / m->Welyt);
}

// A reduction factor is at most 1: type 24, h 300, b1 300, b2 738.2, tw 6,
// tf1 25, tf2 15 in S235 has outstands of (738.2 - 312) / 2 - 4 = 209.1,
// lambda_p = (209.1 / 15) / (28.4 sqrt(0.43)) = 13.94 / 18.6232 = 0.74853,
// just above 0.748, where (0.74853 - 0.188) / 0.74853^2 = 1.00041: the
// outstands stay whole (class 3, 13.94 <= 14) and the case-1 moduli are
// the elastic ones, not those of a flange grown wider.
TEST(HSQClasses, AReductionFactorIsAtMostOne) {
  auto m = test::hsqModel(test::kS235);
  test::setHSQSym(*m, 300, 300, 738.2f, 6, 25, 15);
  calcSection(*m);
  EXPECT_NEAR(m->flatWidth2, 209.1, 1e-4);
  EXPECT_EQ(m->sectionClass1, 3);
  EXPECT_FLOAT_EQ(m->Weffyb1, m->Welyb);
  EXPECT_FLOAT_EQ(m->Weffyt1, m->Welyt);
}

// Flange loading on the default type 25 in S235 (fy 235 for tf 25):
// mRd = 1.75 x 235 x 15^2 / 6 = 15 421.875 N mm/mm, 0.2 mRd = 3084.4.
//   qEd 60: mEd = 3600, factor = (sqrt(1 - 0.233435) + 1.1) / 2
//           = (0.875537 + 1.1) / 2 = 0.987769
//   qEd 257: mEd = 15 420, factor = (sqrt(1.21581e-4) + 1.1) / 2 = 0.555513
//   qEd 258: mEd = 15 480 > mRd: overloaded, the factor of mEd = mRd, 0.55
// Both cases class 1: MplyRd = 2 156 204 x 235e-6 = 506.708 kNm, so
// MyRd1 = MyRd2 = 506.708 x factor. The type-24 default with 50 % of
// qEd 120 on one flange carries q1 = 60: the same factor, on its MplyRd
// 2 414 223 x 235e-6 = 567.342 kNm.
TEST(HSQFlangeLoading, TheFactorByHand) {
  struct Case {
    int16_t type;
    double qEd;
    float factor;
    bool overloaded;
  };
  for (const Case& c : {Case{section::HSQNonSym, 60, 0.987769f, false},
                        Case{section::HSQNonSym, -60, 0.987769f, false},
                        Case{section::HSQNonSym, 257, 0.555513f, false},
                        Case{section::HSQNonSym, 258, 0.55f, true},
                        Case{section::HSQSym, 120, 0.987769f, false},
                        Case{section::HSQSym, 60, 1.0f, false}}) {
    test::RecordingUi ui;
    auto m = test::startedModel(&ui);
    m->gammaM0 = 1.0;
    m->steelGrade = test::kS235;
    m->sectionType = c.type;
    m->flangeLoadingOption = 0;
    m->qEd = c.qEd;
    calcSection(*m);
    const double MplyRd = c.type == section::HSQSym ? 567.342 : 506.708;
    EXPECT_NEAR(m->flangeLoadFactor, c.factor, 2e-6) << "qEd " << c.qEd;
    EXPECT_NEAR(m->MyRd1, MplyRd * c.factor, 2e-3) << "qEd " << c.qEd;
    EXPECT_NEAR(m->MyRd2, MplyRd * c.factor, 2e-3) << "qEd " << c.qEd;
    EXPECT_EQ(flangeLoadingHSQ(*m).overloaded, c.overloaded) << "qEd " << c.qEd;
    // An overload changes no setting and raises no message.
    EXPECT_EQ(m->flangeLoadingOption, 0);
    EXPECT_TRUE(ui.messages.empty());
  }
}

// mEd exactly 0.2 mRd is no reduction; mEd = mRd is the least factor
// (0 + 1.1) / 2 = 0.55, no overload. With flange loading off the factor
// is 1 and My,Rd unreduced whatever the load.
TEST(HSQFlangeLoading, TheLimitsOfTheFactor) {
  auto m = test::startedModel();
  m->gammaM0 = 1.0;
  m->steelGrade = test::kS235;
  m->sectionType = section::HSQNonSym;
  m->flangeLoadingOption = 0;
  // mRd = 15 421.875: 0.2 mRd = 3084.375 = 60 x 51.40625, mRd = 60 x 257.03125.
  m->qEd = 51.40625;
  calcSection(*m);
  EXPECT_FLOAT_EQ(m->flangeLoadFactor, 1);
  m->qEd = 257.03125;
  calcSection(*m);
  EXPECT_FALSE(flangeLoadingHSQ(*m).overloaded);
  EXPECT_FLOAT_EQ(m->flangeLoadFactor, 0.55f);

  m->flangeLoadingOption = 1;
  m->qEd = 1000;
  calcSection(*m);
  EXPECT_FLOAT_EQ(m->flangeLoadFactor, 1);
  EXPECT_NEAR(m->MyRd1, 506.708, 2e-3);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
