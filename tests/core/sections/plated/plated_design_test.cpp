// The plated sections: classes of both compression cases, effective
// sections and resistances by hand. Design model: gamma M0 = gamma M1 = 1,
// eta = 1.2.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/settings_in_use.h"
#include "core/sections/plated/plated_fixture.h"
#include "core/sections/welded/hsq_fixture.h"
#include "run/calc_section.h"
#include "sections/plated/plated_design.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

std::unique_ptr<Model> platedModel(int16_t type, int grade) {
  auto m = test::designModel();
  m->sectionType = type;
  m->steelGrade = static_cast<int16_t>(grade);
  return m;
}

// The plate with flat bar of a new project, plate 600 x 10 and flat bar
// 200 x 10, in S235 (eps = 1); its properties by hand in
// plate_stiffener_sections_test.cpp: A = 8000, h = 210, ezel = 31.25,
// Iy = 23 254 167, ezpl = 6.6667, Wely = 130 093, Wply = 223 333,
// hw = 200, d = 195, flatWidth1 = 290.
// Classes:
//   case 2: the plastic axis 6.667 mm below the face lies in the plate:
//     the flat bar (an outstand with its tip in tension) has no compressed
//     share: class 1; the plate's outstand 290 / 10 = 29 > 14: class 4;
//   case 1: the whole flat bar compressed (alpha = 1); the tip 178.75 from
//     the elastic axis, the root of d (15 mm below the face) 16.25 on the
//     other side: psi = -16.25 / 178.75 = -0.090909, k_sigma = 0.57 +
//     0.019091 + 0.000579 = 0.589669; d / tw = 19.5 > 21 sqrt(0.589669) =
//     16.126 (and > 9 / alpha = 9): class 4.
// Case 2, both outstands of the plate (k_sigma 0.43):
//   lambda_p = 29 / (28.4 x 0.655744) = 1.557204, rho = 1.369204 / 2.424884
//   = 0.564647, lost 2 x 0.435353 x 290 = 252.505
//   A' = 8000 - 2525.05 = 5474.954, z = (31.25 x 8000 - 2525.05 x 5) /
//   5474.954 = 43.3565 (the web is not reduced)
//   I = 23 254 167 + 8000 x 31.25^2 - 252.505 (10^3 / 12 + 10 x 5^2)
//     = 31 066 667 - 84 168 = 30 982 498; Ieff = I - 5474.954 x 43.3565^2
//     = 20 690 762
//   Weffyt2 = 20 690 762 / 43.3565 = 477 224, Weffyb2 = 20 690 762 /
//   166.6435 = 124 162
// Case 1, the flat bar's tip: hc = 178.75, lambda_p = 19.5 / (28.4 x
//   0.771981) = 0.889426, rho = 0.701426 / 0.791078 = 0.886670, x =
//   0.113330 x 178.75 = 20.2577 lost at the tip:
//   Aeff = 8000 - 202.577 = 7797.423, z = (178.75 x 8000 - 10 x 20.2577^2
//   / 2) / 7797.423 = 183.1308
//   Ieff = 23 254 167 + 8000 x 178.75^2 - 10 x 20.2577^3 / 12 - 202.577 x
//   10.1289^2 - 7797.423 x 183.1308^2 = 17 337 719
//   the extreme fibres the effective section keeps: the bar's cut end,
//   183.1308 - 20.2577 = 162.8731 below the centroid, and the plate's
//   face, 26.8692 above it:
//   Weffyb1 = Ieff / 162.8731 = 106 449, Weffyt1 = Ieff / 26.8692 = 645 263
//   (at the lost tip, 183.1308, it would be 94 674)
// Resistances (fy = 235): MyRd2 = 124 162 x 235e-6 = 29.178 kNm, MyRd1 =
// 106 449 x 235e-6 = 25.016 kNm, MelyRd = 130 093 x 235e-6 = 30.572 kNm,
// MplyRd = 223 333 x 235e-6 = 52.483 kNm; hw / tw = 20 < 72 / 1.2 = 60:
// Az = 200 x 10 = 2000 (no eta), VzRd = VplzRd = 2000 x 235 / sqrt(3) /
// 1000 = 271.355 kN.
TEST(PlatedDesign, FlatbarDefaultsByHandInS235) {
  auto m = platedModel(section::PlateFlatbar, test::kS235);
  calcSection(*m);
  EXPECT_FLOAT_EQ(m->fy, 235);
  EXPECT_EQ(m->sectionClass2, 4);
  EXPECT_EQ(m->sectionClass1, 4);
  EXPECT_NEAR(m->Weffyt2, 477224, 3);
  EXPECT_NEAR(m->Weffyb2, 124162, 1);
  EXPECT_NEAR(m->Weffyb1, 106449, 1);
  EXPECT_NEAR(m->Weffyt1, 645263, 3);
  EXPECT_FLOAT_EQ(m->Weffy2, m->Weffyb2);
  EXPECT_FLOAT_EQ(m->Weffy1, m->Weffyb1);
  EXPECT_FLOAT_EQ(m->Wy2, m->Weffyb2);
  EXPECT_FLOAT_EQ(m->Wy1, m->Weffyb1);
  EXPECT_NEAR(m->MyRd2, 29.178, 1e-3);
  EXPECT_NEAR(m->MyRd1, 25.016, 1e-3);
  EXPECT_NEAR(m->MelyRd, 30.572, 1e-3);
  EXPECT_NEAR(m->MplyRd, 52.483, 1e-3);
  EXPECT_DOUBLE_EQ(m->MyRd1GammaM1, m->MyRd1);
  EXPECT_DOUBLE_EQ(m->MyRd2GammaM1, m->MyRd2);
  EXPECT_FLOAT_EQ(m->Az, 2000);
  EXPECT_NEAR(m->VzRd, 271.355, 1e-3);
  EXPECT_NEAR(m->VplzRd, 271.355, 1e-3);
  // The beam families carry no axial force.
  EXPECT_EQ(m->NEd, 0);
}

// The flat bar with its tip in compression takes the limits of an
// outstand with the tip compressed, 9 eps / alpha, 10 eps / alpha and 21
// eps sqrt(k_sigma), psi at the ends of d (its root 15 mm below the
// plate's face). A flat bar 165 x 10 (d = 160, d / tw = 16) on the plate
// 600 x 10 in S235:
//   A = 6000 + 1650 = 7650, e0 = (6000 x 170 + 1650 x 82.5) / 7650 =
//   151.1275 above the tip, ezel = 175 - 151.1275 = 23.8725
//   psi = -(23.8725 - 15) / 151.1275 = -0.058709, k_sigma = 0.57 + 0.012329
//   + 0.000241 = 0.582570, 21 sqrt(k_sigma) = 16.028 >= 16 (the plastic
//   axis in the plate, alpha = 1: 10 < 16): class 3.
// A flat bar 175 x 10 (d / tw = 17): A = 7750, e0 = (6000 x 180 + 1750 x
// 87.5) / 7750 = 159.1129, ezel = 25.8871, psi = -10.8871 / 159.1129 =
// -0.068423, k_sigma = 0.584697, 21 sqrt = 16.058 < 17: class 4 (the
// lenient 23 sqrt(k_sigma) = 17.59 would pass it as class 3).
TEST(PlatedDesign, FlatbarTipInCompressionTakesTheTipLimits) {
  auto m = platedModel(section::PlateFlatbar, test::kS235);
  m->hPlateFlatbar = 165;
  calcSection(*m);
  EXPECT_FLOAT_EQ(m->d, 160);
  EXPECT_EQ(classifyPlateFlatbar(*m, -10), 3);
  m->hPlateFlatbar = 175;
  calcSection(*m);
  EXPECT_EQ(classifyPlateFlatbar(*m, -10), 4);
  // A moment of 0 classifies case 1.
  EXPECT_EQ(classifyPlateFlatbar(*m, 0), 4);
}

// The box with unequal flanges of box_non_sym_section_test.cpp: h 500,
// flange 1 300 x 20, flange 2 400 x 25, webs 10, c 25, in S355 (eps =
// 0.813617): ezel = 213.6554, Iy = 1 034 278 786, Welyt = 3 612 007 =
// Wely, Welyb = 4 840 874, ezpl = 152.5001, Wply = 4 660 125, hw = 455,
// d = 445, flatWidth1 = 230, flatWidth2 = 20, flatWidth3 = 70.
// Classes:
//   the flat web d from 30 to 475 mm above the bottom face:
//   case 2: alpha = (475 - 152.5) / 445 = 0.72472, 13 alpha - 1 =
//     8.4213; 456 eps / 8.4213 = 44.06 < d / tw = 44.5; psi = -(213.6554 -
//     30) / (475 - 213.6554) = -0.70273, 42 eps / (0.67 - 0.23190) = 78.0:
//     web class 3; flange 1 230 / 20 = 11.5 < 33 eps = 26.85, 20 / 20 = 1:
//     class 1; the section class 3;
//   case 1: alpha = (152.5 - 30) / 445 = 0.27528, 36 eps / alpha = 106.4:
//     class 1; 230 / 25 = 9.2 and 70 / 25 = 2.8: class 1.
// Effective sections: no part reduced (flange 1 lambda_p = 11.5 / (28.4
// eps 2) = 0.249; the web in case 2 psi = -(445 - 261.3446) / 261.3446 =
// -0.70273, k_sigma = 7.81 + 4.4202 + 4.8296 = 17.060, lambda_p = 44.5 /
// (28.4 eps 4.1304) = 0.4663 < 0.5 + sqrt(0.085 + 0.03865) = 0.8516):
// the four moduli are the elastic ones.
// Resistances (fy 355): MelyRd = 3 612 007 x 355e-6 = 1282.262 kNm =
// MyRd2 (class 3), MplyRd = 4 660 125 x 355e-6 = 1654.344 kNm = MyRd1;
// MfRd = min(6000, 10 000) x (500 - 10 - 12.5) x 355e-6 = 1017.075 kNm;
// hw / tw = 45.5 < 72 eps / 1.2 = 48.817: Az = 1.2 x 2 x 455 x 10 =
// 10 920, VzRd = VplzRd = 10 920 x 355 / sqrt(3) / 1000 = 2238.156 kN.
TEST(PlatedDesign, BoxByHand) {
  auto m = platedModel(section::BoxNonSym, test::kS355);
  test::setBoxNonSym(*m, 500, 300, 400, 10, 20, 25, 25);
  calcSection(*m);
  EXPECT_EQ(m->sectionClass2, 3);
  EXPECT_EQ(m->sectionClass1, 1);
  EXPECT_NEAR(m->Weffyt2, 3612007, 2);
  EXPECT_NEAR(m->Weffyb2, 4840874, 2);
  EXPECT_NEAR(m->Weffyb1, 4840874, 2);
  EXPECT_NEAR(m->Weffyt1, 3612007, 2);
  EXPECT_NEAR(m->MelyRd, 1282.262, 1e-3);
  EXPECT_NEAR(m->MplyRd, 1654.344, 1e-3);
  EXPECT_NEAR(m->MyRd2, 1282.262, 1e-3);
  EXPECT_FLOAT_EQ(m->Wy2, m->Wely);
  EXPECT_NEAR(m->MyRd1, 1654.344, 1e-3);
  EXPECT_FLOAT_EQ(m->Wy1, m->Wply);
  EXPECT_NEAR(m->MfRd, 1017.075, 1e-3);
  EXPECT_NEAR(m->Az, 10920, 1e-2);
  EXPECT_NEAR(m->VzRd, 2238.156, 1e-3);
  EXPECT_NEAR(m->VplzRd, 2238.156, 1e-3);
  // The beam families take no lateral-torsional buckling check.
  EXPECT_EQ(settingsInUse(*m).useVipping, 0);
  EXPECT_EQ(settingsInUse(*m).lateralRestraints, 0);
}

// A slender box: h 800, flange 1 600 x 8, flange 2 600 x 20, webs 6, c 20,
// S355 (tmax 20, eps = 0.813617); r = 4, hw = 772, d = 764:
//   A = 4800 + 9264 + 12 000 = 26 064, ezel = (4800 x 796 + 9264 x 406 +
//   12 000 x 10) / 26 064 = 295.5028, Iy = 2 754 165 204,
//   Welyt = Iy / 504.4972 = 5 459 228, Welyb = Iy / 295.5028 = 9 320 269
//   ezpl = 20 + (13 032 - 12 000) / 12 = 106, Wply = 7 331 952
//   flatWidth1 = 600 - 52 = 548, flatWidth2 = flatWidth3 = 16.
// Case 2: 548 / 8 = 68.5 > 42 eps: class 4. lambda_p = 68.5 / (28.4 eps
//   2) = 1.48225, rho = 1.26225 / 2.19707 = 0.574516, lost 233.166 (the
//   outstands 16 / 8 = 2 keep their width):
//   A' = 26 064 - 1865.33 = 24 198.68, z1 = (504.4972 x 26 064 - 1865.33
//   x 4) / 24 198.68 = 543.0774, bc = 543.0774 - 8 - 4 = 531.0774
//   psi = -(764 - 531.0774) / 531.0774 = -0.43858, k_sigma = 12.4499,
//   lambda_p = 127.333 / (28.4 eps 3.52844) = 1.56178, rho_w = (1.56178 -
//   0.055 x 2.56142) / 2.43916 = 0.58254
//   each web loses 0.41746 x 531.0774 = 221.705: Aeff = 21 538.22,
//   z = 579.6989, Ieff = 1 977 246 011
//   Weffyt2 = Ieff / 579.6989 = 3 410 815, Weffyb2 = Ieff / 220.3011 =
//   8 975 200; MyRd2 = 3 410 815 x 355e-6 = 1210.839 kNm.
// Case 1: 548 / 20 = 27.4 in (26.85, 30.92]: class 2 (web alpha = (106 -
//   24) / 764 = 0.1073: class 1); MyRd1 = MplyRd = 7 331 952 x 355e-6 =
//   2602.843 kNm; nothing reduced: Weffyb1 = Welyb, Weffyt1 = Welyt.
// Shear: hw / tw = 128.67 >= 48.82: lambda_w = 772 / (86.4 eps 6) =
//   1.83029, chi_w = 0.83 / 1.83029 = 0.453480, Az = 2 x 772 x 6 = 9264,
//   VzRd = 0.453480 x 9264 x 355 / sqrt(3) / 1000 = 861.017 kN, VplzRd =
//   9264 x 355 / sqrt(3) / 1000 = 1898.743 kN.
// Mf,Rd of the flanges alone (EN 1993-1-5 5.4(1)), the compressed flange
// by its effective area, at hs = 800 - 4 - 10 = 786:
//   flange 1 in compression (case 2) loses 233.166 of its width as above:
//   min(4800 - 233.166 x 8, 12 000) x 786 x 355e-6 = 2934.675 x 0.27903 =
//   818.862 kNm (its whole area gave 4800 x 0.27903 = 1339.344 kNm);
//   flange 2 in compression (case 1) keeps its width: min(4800, 12 000) x
//   0.27903 = 1339.344 kNm.
TEST(PlatedDesign, SlenderBoxByHand) {
  auto m = platedModel(section::BoxNonSym, test::kS355);
  test::setBoxNonSym(*m, 800, 600, 600, 6, 8, 20, 20);
  calcSection(*m);
  EXPECT_EQ(m->sectionClass2, 4);
  EXPECT_EQ(m->sectionClass1, 2);
  EXPECT_NEAR(m->Weffyt2, 3410815, 5);
  EXPECT_NEAR(m->Weffyb2, 8975200, 10);
  EXPECT_NEAR(m->Weffyb1, 9320269, 10);
  EXPECT_NEAR(m->Weffyt1, 5459228, 5);
  EXPECT_NEAR(m->MyRd2, 1210.839, 2e-3);
  EXPECT_NEAR(m->MyRd1, 2602.843, 2e-3);
  EXPECT_NEAR(m->MfRd2, 818.862, 1e-3);
  EXPECT_NEAR(m->MfRd1, 1339.344, 1e-3);
  EXPECT_NEAR(m->MfRd, 818.862, 1e-3);
  EXPECT_NEAR(m->Az, 9264, 1e-2);
  EXPECT_NEAR(m->VzRd, 861.017, 1e-3);
  EXPECT_NEAR(m->VplzRd, 1898.743, 1e-3);
}

// Plate 600 x 20 with a T 300 high (flange 400 x 10, web 10) in S235:
// heights up from the T's free end, plates at 310, 155, 5:
//   A = 12 000 + 2900 + 4000 = 18 900, e0 = (12 000 x 310 + 2900 x 155 +
//   4000 x 5) / 18 900 = 221.6667, ezel = 320 - 221.6667 = 98.3333
//   Iy = 315 057 500; the plastic axis in the plate 15.75 below its face
//   r = 5, hw = 290, d = 280, flatWidth1 = 290, flatWidth2 = (400 - 10 -
//   10) / 2 = 190
// Case 1 (the T's flange in compression): each outstand 190 / 10 = 19 >
//   14: class 4; lambda_p = 19 / 18.62313 = 1.02023, rho = 0.83223 /
//   1.04087 = 0.79955; both outstands lose 2 x 0.20045 x 190 = 76.1715:
//   A' = 18 900 - 761.715 = 18 138.285, z1 = (221.6667 x 18 900 - 761.715
//   x 5) / 18 138.285 = 230.7656; the web (hc = 220.7656, psi = -0.31361,
//   k_sigma = 10.7445, lambda_p = 0.3008) is not reduced;
//   I = 315 057 500 + 18 900 x 221.6667^2 - 76.1715 (1000 / 12 + 250)
//     = 1 243 704 609, Ieff = I - 18 138.285 x 230.7656^2 = 277 791 199
//   Weffyb1 = Ieff / 230.7656 = 1 203 781, Weffyt1 = Ieff / 89.2344 =
//   3 113 049; MyRd1 = 1 203 781 x 235e-6 = 282.889 kNm.
// One outstand only would lose 38.086 and leave a stiffer section.
// Case 2: the plate's outstands 290 / 20 = 14.5 > 14: class 4; lambda_p
//   = 0.778589, rho = 0.974225, both lose 2 x 0.025775 x 290 = 14.9434:
//   z1 = 99.7526, Ieff = 312 678 064, Weffyt2 = 3 134 535, Weffyb2 =
//   1 419 668; MyRd2 = 1 419 668 x 235e-6 = 333.622 kNm.
// Shear: 290 / 10 = 29 < 60: Az = 1.2 x 2900 = 3480, VzRd = 3480 x 235 /
//   sqrt(3) / 1000 = 472.157 kN.
TEST(PlatedDesign, PlateWithTeeLosesBothOutstandsOfItsFlange) {
  auto m = platedModel(section::PlateTee, test::kS235);
  test::setPlateTee(*m, 300, 600, 400, 10, 20, 10);
  calcSection(*m);
  EXPECT_DOUBLE_EQ(m->flatWidth2, 190);
  EXPECT_EQ(m->sectionClass1, 4);
  EXPECT_EQ(m->sectionClass2, 4);
  EXPECT_NEAR(m->Weffyb1, 1203781, 3);
  EXPECT_NEAR(m->Weffyt1, 3113049, 5);
  EXPECT_NEAR(m->MyRd1, 282.889, 1e-3);
  EXPECT_NEAR(m->Weffyt2, 3134535, 5);
  EXPECT_NEAR(m->Weffyb2, 1419668, 3);
  EXPECT_NEAR(m->MyRd2, 333.622, 1e-3);
  EXPECT_NEAR(m->Az, 3480, 1e-2);
  EXPECT_NEAR(m->VzRd, 472.157, 1e-3);
}

// The outstands of the plate (strict) and of the stiffener's flange
// (inclusive) at exactly 9 eps: a plate with welded angle in S235 whose
// plate outstand is (b1 - 10 - 10) / 2 = 9 tf1 and whose flange outstand
// b2 - tw = 9 tf2: plate 200 x 10 (c = 90), angle 150 x 100 x 10 x 10
// (c = 90). The stiffener's flange is class 1, the plate class 2.
TEST(PlatedDesign, OutstandsAtNineEpsilon) {
  auto m = platedModel(section::PlateLWeld, test::kS235);
  test::setPlateLWeld(*m, 150, 200, 100, 10, 10, 10);
  calcSection(*m);
  EXPECT_DOUBLE_EQ(m->flatWidth1, 90);
  EXPECT_DOUBLE_EQ(m->flatWidth2, 90);
  EXPECT_EQ(classifyPlated(*m, 10), 2);
  EXPECT_EQ(classifyPlated(*m, -10), 1);
}

// Flange reduction factors are at most 1 (EN 1993-1-5 4.4(2)): a plate
// outstand with lambda_p just above 0.748 leaves the section whole: plate
// 298.8 x 10 on the flat bar 200 x 10, c = (298.8 - 20) / 2 = 139.4,
// lambda_p = 13.94 / (28.4 sqrt(0.43)) = 13.94 / 18.62313 = 0.748531,
// where the formula gives rho = 0.560531 / 0.560299 = 1.000414 and would
// add 2 x 0.000414 x 139.4 x 10 = 1.15 mm2 of plate (Weff about 1e-4
// above Wel). The effective moduli of case 2 are the elastic ones.
TEST(PlatedDesign, ReductionFactorsAreAtMostOne) {
  auto m = platedModel(section::PlateFlatbar, test::kS235);
  m->b1PlateFlatbar = 298.8;
  calcSection(*m);
  EXPECT_NEAR(m->flatWidth1, 139.4, 1e-4);
  EXPECT_NEAR(m->Weffyt2, m->Welyt, 1e-6 * m->Welyt);
  EXPECT_NEAR(m->Weffyb2, m->Welyb, 1e-6 * m->Welyb);
}

// With elastic design set, classes 1 and 2 take the elastic resistance.
TEST(PlatedDesign, ElasticDesignTakesMelyRdInClasses1And2) {
  auto m = platedModel(section::BoxNonSym, test::kS355);
  test::setBoxNonSym(*m, 500, 300, 400, 10, 20, 25, 25);
  m->elasticDesign = -1;
  calcSection(*m);
  EXPECT_EQ(m->sectionClass1, 1);
  EXPECT_DOUBLE_EQ(m->MyRd1, static_cast<float>(m->MelyRd));
  EXPECT_FLOAT_EQ(m->Wy1, m->Wely);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
