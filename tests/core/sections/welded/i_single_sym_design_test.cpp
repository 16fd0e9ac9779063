// The design set of the welded single-symmetric I in S355: classes,
// effective section, resistances and web shear buckling, by hand.
#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "core/sections/welded/single_sym_fixture.h"
#include "support/point_inputs.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// The section of the hand calculations (top flange 300 x 20, web 10,
// bottom flange 200 x 15, h = 500) in S355: epsilon = sqrt(235 / 355)
// = 0.813617; 9, 10, 14 epsilon = 7.32, 8.14, 11.39; 33, 38, 42 epsilon =
// 26.85, 30.92, 34.17.
//   flanges: c1 / tf1 = 140 / 20 = 7.0 and c2 / tf2 = 90 / 15 = 6.0, class 1
//   compression: web d / tw = 455 / 10 = 45.5 > 34.17: class 4
//   alpha the compressed share of the flat web d from 20 to 475 mm above
//   the underside, the plastic axis of bending alone at 397.5 mm:
//   case 2 (My > 0): alpha = (475 - 397.5) / 455 = 0.1703, class 1
//     limit 36 epsilon / alpha = 172.0: class 1
//   case 1 (My < 0): alpha = (397.5 - 20) / 455 = 0.8297, class 1 and 2
//     limits 396 (456) epsilon / (13 alpha - 1) = 32.92 (37.91): not met;
//     psi = -(500 - 301.346 - 25) / (301.346 - 20) = -173.654 / 281.346
//     = -0.61722, class 3 limit 42 epsilon / (0.67 + 0.33 psi) = 73.28:
//     class 3
//   Mz: the more slender flange, 7.0 < 7.32: class 1
TEST(ISingleSymClasses, OfTheSectionInS355) {
  auto m = test::mainSection();
  EXPECT_FLOAT_EQ(m->epsilon, 0.8136165f);
  EXPECT_EQ(m->sectionClassN, 4);
  EXPECT_EQ(m->sectionClass2, 1);
  EXPECT_EQ(m->sectionClass1, 3);
  EXPECT_EQ(m->sectionClassMz, 1);
}

// Compression with My compresses more of the web than bending alone: the
// plastic axis under NEd = 1800 kN (the force below it (4 845 750 -
// 1 800 000) / 2 = 1 522 875 N: 1 065 000 in the bottom flange, the rest
// in the web) lies 15 + 457 875 / 3550 = 143.98 mm above the underside,
// alpha = (475 - 143.98) / 455 = 0.7275. Class 1 and 2 limits 396 (456)
// epsilon / (13 x 0.7275 - 1) = 38.09 (43.87) < 45.5. With My = 400 kNm the web's ends carry
//   -400e6 x 173.654 / Iy - 1800e3 / 13650 = -121.84 - 131.87 = -253.71 MPa
//   +400e6 x 281.346 / Iy - 131.87 = 197.40 - 131.87 = 65.53 MPa,
// psi = -0.2583: class 3 limit 126 epsilon / 1.7417 = 58.86: class 3. With
// the alpha of bending alone (0.1774) it would pass as class 1.
TEST(ISingleSymClasses, CompressionWidensTheCompressedWeb) {
  auto m = test::mainSection();
  EXPECT_EQ(classifyISingleSymNMy(*m, 1800, 400), 3);
  EXPECT_EQ(classifyISingleSymNMy(*m, 0, 400), 1);
  // A small axial force keeps alpha below 0.5: the axis at 383.42 mm,
  // (475 - 383.42) / 455 = 0.2013 for 100 kN, class 1 limit 36 epsilon /
  // 0.2013 = 145.5.
  EXPECT_EQ(classifyISingleSymNMy(*m, 100, 400), 1);
  // Tension widens the tension side: the web stays class 1 in case 1 too
  // (the axis at 256.65 mm, alpha = (256.65 - 20) / 455 = 0.5201 for -1000
  // kN, limit 396 epsilon / 5.761 = 55.92).
  EXPECT_EQ(classifyISingleSymNMy(*m, -1000, -400), 1);
}

// The flange on the tension side of My is in compression too where the
// axial force outweighs the bending at its face: top flange 300 x 20, a
// stocky web 20 (d / tw = (472 - 20) / 20 = 22.6), bottom flange 400 x 8
// with c2 / tf2 = (400 - 40) / 2 / 8 = 22.5 > 14 epsilon: class 4. Under
// 1500 kN and My = 10 kNm the bottom face carries about -80.5 + 4.1 MPa.
TEST(ISingleSymClasses, ACompressedFlangeOnTheTensionSideCounts) {
  auto m = test::designModel();
  m->steelGrade = test::kS355;
  test::setISingleSym(*m, 500, 300, 400, 20, 20, 8);
  test::calcISingleSym(*m);
  EXPECT_EQ(classifyISingleSymNMy(*m, 0, 10), 1);
  EXPECT_EQ(classifyISingleSymNMy(*m, 1500, 10), 4);
  EXPECT_EQ(classifyISingleSymNMy(*m, 1500, 0), 4);
}

// fy = 235 (epsilon = 1), flanges with c / tf = 90 / 10 = 9 exactly: the
// bottom flange in compression reaches class 1 at 9 epsilon, the top flange
// and pure compression only below it (class 2).
TEST(ISingleSymClasses, LimitsAtExactlyNineEpsilon) {
  auto m = test::designModel();
  m->steelGrade = 0;  // S235
  test::setISingleSym(*m, 300, 196, 196, 8, 10, 10);
  test::calcISingleSym(*m);
  ASSERT_FLOAT_EQ(m->epsilon, 1);
  EXPECT_EQ(classifyISingleSymNMy(*m, 0, -10), 1);
  EXPECT_EQ(classifyISingleSymNMy(*m, 0, 10), 2);
  // d / tw = 272 / 8 = 34 > 33: the web is class 2 in compression.
  EXPECT_EQ(classifyISingleSymNMy(*m, 10, 0), 2);
}

// N alone, fy = 235 (epsilon = 1): the top flange 296 wide, tf1 = 10, has
// c1 = (296 - 8) / 2 - 4 = 140 beside the welds, c1 / tf1 = 14 exactly;
// the bottom one 196 x 10 c2 / tf2 = 9; the web d / tw = 34 (class 2).
// Table 5.2 sheet 2, "c/t <= 14 epsilon": class 3, whether the axial force
// comes with a zero My or a zero Mz. 297 wide: c1 / tf1 = 14.05, class 4.
TEST(ISingleSymClasses, AnOutstandAtFourteenEpsilonUnderNAlone) {
  auto m = test::designModel();
  m->steelGrade = 0;  // S235
  for (const auto& [b1, cls] : {std::pair{296.0f, 3}, std::pair{297.0f, 4}}) {
    test::setISingleSym(*m, 300, b1, 196, 8, 10, 10);
    test::calcISingleSym(*m);
    ASSERT_FLOAT_EQ(m->epsilon, 1);
    ASSERT_FLOAT_EQ(m->flatWidth1, (b1 - 8) / 2 - 4);
    EXPECT_EQ(classifyISingleSymNMy(*m, 10, 0), cls) << b1;
    EXPECT_EQ(classifyISingleSymNMz(*m, 10, 0), cls) << b1;
    EXPECT_EQ(partClassesISingleSymNMz(*m, 10, 0).flange, cls) << b1;
  }
}

// Compression with Mz takes the class of compression alone (the web class 4
// here); tension with Mz of the section: the web carries 465 x 10 x 355 =
// 1650.75 kN at yield, so 1000 kN leaves the flanges to Mz: flange 1,
// c1 / tf1 = 7.0, class 1. Nothing acting: class 1, part classes 1.
TEST(ISingleSymClasses, CompressionAndTensionWithMz) {
  auto m = test::mainSection();
  EXPECT_EQ(classifyISingleSymNMz(*m, 1800, 50), 4);
  EXPECT_EQ(partClassesISingleSymNMz(*m, 1800, 50).web, 4);
  EXPECT_EQ(classifyISingleSymNMz(*m, -1000, 50), 1);
  EXPECT_EQ(classifyISingleSymNMz(*m, 0, 0), 1);
  EXPECT_EQ(partClassesISingleSymNMz(*m, 0, 0).flange, 1);
  EXPECT_EQ(partClassesISingleSymNMz(*m, 0, 0).web, 1);
}

// Tension with Mz within the web's yield force: the plastic distribution
// compresses the outstands at their tips whatever the elastic stresses.
// Flanges 300 x 15, web 10, h 500, S355: c = (300 - 10 - 2 x 5) / 2 = 140
// beside the welds, c / tf = 9.33 > 10 epsilon = 8.14. Under 1000 kN of
// tension (the web carries 470 x 10 x 355 = 1668.5 kN) the tips are in
// tension at Mz = 10 kNm: A = 13 700 mm2, sigma_N = -72.99 MPa, Iz = 2 x
// 15 x 300^3 / 12 + 470 x 10^3 / 12 = 67.539e6 mm4, 10e6 x 150 / Iz =
// 22.21 MPa: class 3, not 1. At Mz = 50 the tips are compressed (111.05 -
// 72.99 = 38.06 MPa), psi = 72.99 / -38.06 = -1.918, k_sigma = 1.2332,
// class 3 limit 21 epsilon sqrt(k_sigma) = 18.97: class 3.
TEST(ISingleSymClasses, TensionWithMzCompressesTheOutstandsPlastically) {
  auto m = test::designModel();
  m->steelGrade = test::kS355;
  test::setISingleSym(*m, 500, 300, 300, 10, 15, 15);
  test::calcISingleSym(*m);
  ASSERT_NEAR(m->flatWidth1, 140, 1e-4);
  EXPECT_EQ(classifyISingleSymNMz(*m, -1000, 10), 3);
  EXPECT_EQ(partClassesISingleSymNMz(*m, -1000, 10).flange, 3);
  EXPECT_EQ(classifyISingleSymNMz(*m, -1000, 50), 3);
}

// Effective section of the section: the web in compression with lamda_p =
// 45.5 / (28.4 x 0.813617 x 2) = 0.98456, rho = (0.98456 - 0.22) /
// 0.98456^2 = 0.78873: Aeff = 13650 - 0.21127 x 455 x 10 = 12 688.71 mm2.
// In bending both webs stay effective (case 2: psi = -(455 - 173.654) /
// 173.654 = -1.6202, k_sigma = 5.98 x 2.6202^2 = 41.05, lamda_p = 0.307;
// case 1: psi = -0.6172, k_sigma = 15.42, lamda_p = 0.501 < 0.845), so the
// moduli are the gross ones; about z no outstand is slender (c / tf =
// 140 / 20 = 7.0 and 90 / 15 = 6.0), so Weff,z = Wel,z = (20 x 300^3 + 15 x 200^3 + 465 x
// 10^3) / 12 / 150 = 366 925.0 mm3.
TEST(ISingleSymEffective, StockyInBendingSlenderInCompression) {
  auto m = test::mainSection();
  EXPECT_NEAR(m->Aeff, 12688.71, 0.01);
  EXPECT_FLOAT_EQ(m->Weffyt2, m->Welyt);
  EXPECT_FLOAT_EQ(m->Weffyb2, m->Welyb);
  EXPECT_FLOAT_EQ(m->Weffyt1, m->Welyt);
  EXPECT_FLOAT_EQ(m->Weffyb1, m->Welyb);
  EXPECT_NEAR(m->Weffz, 366925.0, 0.1);
}

// The slender section (web 6, h = 1000, hw = 965, r = 4, d = 957, A =
// 14 790, ezel = 597.906, Iy = 2.476107e9 mm4):
// compression: lamda_p = 159.5 / 46.2134 = 3.45138, rho = 0.27127,
//   Aeff = 14790 - 0.72873 x 957 x 6 = 10 605.64 mm2
// case 2 (top flange in compression, from the top face): z1 = 402.094,
//   bc = 402.094 - 20 - 4 = 378.094, psi = -(957 - 378.094) / 378.094 =
//   -1.53111, k_sigma = 5.98 x 2.53111^2 = 38.311, lamda_p = 159.5 /
//   (23.1067 x 6.18960) = 1.11522, rho = (1.11522 - 0.055 x 1.46889) /
//   1.11522^2 = 0.83173; strip (1 - rho) bc = 63.623 mm at zh = 402.094 -
//   0.6 x 0.83173 x 378.094 - 31.812 = 181.600; A2 = 14790 - 381.74 =
//   14 408.26; z2 = (402.094 x 14790 - 381.74 x 181.600) / 14408.26 =
//   407.936; I0 = 402.094^2 x 14790 + Iy - 6 x 63.623^3 / 12 - 381.74 x
//   181.600^2 = 4.854634e9; Ieff = I0 - 14408.26 x 407.936^2 = 2.456928e9;
//   Weff,yt2 = Ieff / 407.936 = 6 022 824, Weff,yb2 = Ieff / 592.064 =
//   4 149 768 mm3
// case 1 (bottom flange in compression, from the underside): bc = 597.906
//   - 19 = 578.906, psi = -0.65312, k_sigma = 7.81 + 4.1081 + 4.1718 =
//   16.090, lamda_p = 1.72086, rho = 0.53752; strip 267.734 at zh =
//   277.336; A2 = 13 183.60, z2 = 636.967, Ieff = 2.281314e9: Weff,yb1 =
//   3 581 528, Weff,yt1 = 6 284 036 mm3
TEST(ISingleSymEffective, SlenderWebInBothCases) {
  auto m = test::slenderSection();
  EXPECT_NEAR(m->Aeff, 10605.64, 0.01);
  EXPECT_NEAR(m->Weffyt2, 6022824, 5);
  EXPECT_NEAR(m->Weffyb2, 4149768, 5);
  EXPECT_NEAR(m->Weffyb1, 3581528, 5);
  EXPECT_NEAR(m->Weffyt1, 6284036, 5);
  // Both flags set: every reduction factor 1, the gross values.
  m->ignoreWebBuckling = kTrue;
  m->ignoreFlangeBuckling = kTrue;
  calcEffectiveISingleSym(*m);
  EXPECT_FLOAT_EQ(m->Aeff, m->A);
  EXPECT_NEAR(m->Weffyt2, m->Welyt, 1);
  EXPECT_NEAR(m->Weffyb1, m->Welyb, 1);
}

// An outstand just beyond the slenderness limit: c / tf = 13.9395 at
// epsilon = 1 gives lamda_p = 13.9395 / (28.4 sqrt(0.43)) = 0.7485 and
// (0.7485 - 0.188) / 0.7485^2 = 1.0004; the factor is at most 1
// (EN 1993-1-5 4.4(2)), so Aeff never exceeds A.
TEST(ISingleSymEffective, ReductionFactorsAreAtMostOne) {
  auto m = test::designModel();
  m->steelGrade = 0;  // S235
  // b = 2 x 139.395 + 10 + 2 x 5; web d / tw = 170 / 10, stocky.
  test::setISingleSym(*m, 200, 298.79f, 298.79f, 10, 10, 10);
  test::calcISingleSym(*m);
  ASSERT_NEAR(m->flatWidth1 / m->tf1, 13.9395, 1e-4);
  EXPECT_FLOAT_EQ(m->Aeff, m->A);
}

// Resistances of the section in S355 (gamma M0 = gamma M1 = 1):
//   NtRd = 13650 x 0.355 = 4845.75 kN; NcRd (class 4) = 12688.71 x 0.355
//     = 4504.49 kN
//   case 2, class 1: MyRd2 = 2 490 562.5 x 355 / 1e6 = 884.150 kNm, Wy2 = Wpl
//   case 1, class 3: MyRd1 = 1 891 858 x 355 / 1e6 = 671.609 kNm, Wy1 = Welyb
//   Mf,Rd, the flanges alone: the weaker flange 200 x 15 at hs = 482.5:
//     3000 x 482.5 x 355 / 1e6 = 513.8625 kNm (the elastic resistance less
//     the web's share would be 671.609 - 465^2 x 10 / 6 x 355 / 1e6 = 543.68)
//   Mz, class 1: 611 625 x 355 / 1e6 = 217.127 kNm
//   shear in z: hw / tw = 46.5 < 72 epsilon / eta = 48.82: Az = 1.2 x 465 x
//     10 = 5580, VzRd = 5580 x 355 / sqrt 3 / 1000 = 1143.673 kN
//   shear in y: Ay = 6000 + 3000, VyRd = 1844.634 kN, VcyRd = VyRd / 1.5 =
//     1229.756 kN; VczRd of the section = VzRd
TEST(ISingleSymResistances, OfTheSectionInS355) {
  auto m = test::mainSection();
  EXPECT_NEAR(m->NtRd, 4845.75, 1e-3);
  EXPECT_NEAR(m->NcRd, 4504.49, 0.01);
  EXPECT_NEAR(m->MyRd2, 884.150, 1e-3);
  EXPECT_NEAR(m->MyRd1, 671.609, 1e-3);
  EXPECT_FLOAT_EQ(m->Wy2, m->Wply);
  EXPECT_FLOAT_EQ(m->Wy1, m->Welyb);
  EXPECT_DOUBLE_EQ(m->MyRd2GammaM1, m->MyRd2);
  EXPECT_DOUBLE_EQ(m->MyRdGammaM1, m->MyRd1GammaM1);
  EXPECT_NEAR(m->MfRd, 513.8625, 1e-4);
  EXPECT_NEAR(m->MzRd, 217.127, 1e-3);
  EXPECT_NEAR(m->Az, 5580, 1e-3);  // eta is the 32-bit 1.2
  EXPECT_NEAR(m->VzRd, 1143.673, 1e-3);
  EXPECT_NEAR(m->VplzRd, 1143.673, 1e-3);
  EXPECT_DOUBLE_EQ(m->Ay, 9000);
  EXPECT_NEAR(m->VyRd, 1844.634, 1e-3);
  EXPECT_NEAR(m->VcyRd, 1229.756, 1e-3);
  EXPECT_NEAR(m->VczRd, 1143.673, 1e-3);
}

// The slender section in class 4 for both cases (d from 19 to 976 mm above
// the underside; case 2: alpha = (976 - 747.5) / 957 = 0.2388, limits
// 122.7 / 141.4 < 159.5; psi = -578.906 / 378.094 = -1.5311, class 3 limit
// 62 epsilon x 2.5311 x sqrt(1.5311) = 157.99 < 159.5; case 1: class 3
// limit 42 epsilon / (0.67 - 0.33 x 0.6531) = 75.19): the smaller fibre
// modulus of each case,
//   MyRd2 = 4 149 768 x 355 / 1e6 = 1473.168 kNm
//   MyRd1 = 3 581 528 x 355 / 1e6 = 1271.442 kNm
//   NcRd = 10 605.64 x 0.355 = 3765.00 kN
TEST(ISingleSymResistances, EffectiveInClassFour) {
  auto m = test::slenderSection();
  EXPECT_EQ(m->sectionClass2, 4);
  EXPECT_EQ(m->sectionClass1, 4);
  EXPECT_NEAR(m->MyRd2, 1473.168, 0.002);
  EXPECT_NEAR(m->MyRd1, 1271.442, 0.002);
  EXPECT_FLOAT_EQ(m->Wy2, m->Weffyb2);
  EXPECT_FLOAT_EQ(m->Wy1, m->Weffyb1);
  EXPECT_NEAR(m->NcRd, 3765.00, 0.01);
}

// Shear buckling of the slender web (hw / tw = 965 / 6 = 160.8 above
// 48.82), with the flange contribution of the weaker flange 200 x 15
// (Mf,Rd = 3000 x 982.5 x 355 / 1e6 = 1046.3625 kNm, Nf,Rd = 9000 x 0.355 =
// 3195 kN; bf = 200 < 6 + 2 x 15 epsilon x 15 = 372.1):
//   no stiffeners: lamda_w = 965 / (86.4 x 0.813617 x 6) = 2.28793;
//     non-rigid end post chi = 0.83 / 2.28793 = 0.36277, rigid
//     1.37 / (0.7 + 2.28793) = 0.45851; Vbw = chi x 965 x 6 x 355 / sqrt 3 /
//     1000 = 430.509 / 544.122 kN; panel length a = L = 6000 mm,
//     c = 6000 (0.25 + 1.6 x 200 x 15^2 / (6 x 965^2)) = 1577.32 mm,
//     Vbf = 200 x 15^2 x 355 / 1577.32 (1 - (500 / 1046.36)^2) / 1000
//     = 10.128 x 0.77166 = 7.815 kN at My,Ed = +-500 kNm
//   stiffeners at a = 1500: k_tau = 5.34 + 4 (965 / 1500)^2 = 6.99551,
//     lamda_w = 965 / (37.4 x 0.813617 x 6 x 2.64490) = 1.99837, chi =
//     0.41534 / 0.50771 (rigid), Vbw = 492.889 / 602.512 kN; c = 394.33,
//     Vbf = 31.261 kN
//   with NEd = 1000 kN: Mf,Rd x (1 - 1000 / 3195) = 718.86 kNm, Vbf =
//     10.128 (1 - (500 / 718.86)^2) = 5.228 kN
// The limit eta fy hw tw / sqrt 3 = 1424.06 kN is not reached.
struct ShearCase {
  const char* name;
  int16_t stiffeners, endPost;
  double NEd, MyEd, VczRd;
};
void PrintTo(const ShearCase& c, std::ostream* os) { *os << c.name; }

class ISingleSymShearBuckling : public ::testing::TestWithParam<ShearCase> {};

TEST_P(ISingleSymShearBuckling, WebAndFlangeContributions) {
  const ShearCase& c = GetParam();
  auto m = test::slenderSection();
  m->L = 6;
  m->webStiffeners = c.stiffeners;
  m->aStiffener = 1500;
  m->endPost = c.endPost;
  m->NEd = c.NEd;
  EXPECT_NEAR(VczRdISingleSym(*m, test::atPoint(*m, {.MyEd = c.MyEd})), c.VczRd, 0.002);
  // The section's own, as its calculation leaves them.
  EXPECT_EQ(m->stiffenerNote, " Support stiffener recommended)");
  EXPECT_DOUBLE_EQ(m->Az, 5790);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ISingleSymShearBuckling,
    ::testing::Values(ShearCase{"NonRigid", 0, 0, 0, 500, 438.324},
                      ShearCase{"NonRigidNegativeMoment", 0, 0, 0, -500, 438.324},
                      ShearCase{"NoMoment", 0, 0, 0, 0, 430.509 + 10.128},
                      ShearCase{"Rigid", 0, 1, 0, 500, 551.938},
                      ShearCase{"Stiffeners", 1, 0, 0, 500, 524.151},
                      ShearCase{"StiffenersRigid", 1, 1, 0, 500, 633.774},
                      ShearCase{"AxialForce", 0, 0, 1000, 500, 435.737},
                      ShearCase{"BeyondMfRd", 0, 0, 0, 1100, 430.509}),
    [](const auto& info) { return std::string(info.param.name); });

// Mf,Rd takes the compressed flange by its effective area (EN 1993-1-5
// 5.4(1)), so it has a value for each sign of the moment. S355 (tmax 20,
// epsilon = 0.813617), h 1000, top flange 500 x 12, bottom flange 400 x 20,
// web 6 (r = 4, hw = 968, hs = 1000 - 6 - 10 = 984):
//   top outstand c1 = (500 - 6 - 8) / 2 = 243, c1 / tf1 = 20.25 > 14 eps =
//   11.39: class 4; lambda_p = 20.25 / (28.4 x 0.813617 x sqrt 0.43) =
//   1.336430, rho = (1.336430 - 0.188) / 1.336430^2 = 0.642994, the flange
//   loses 2 x 0.357006 x 243 = 173.505: A1,eff = (500 - 173.505) x 12 =
//   3918.0 mm2; the bottom outstand 193 / 20 = 9.65 keeps its width.
//   Mf,Rd (top flange in compression) = min(3918.0, 8000) x 355 x 984 /
//     1e6 = 1368.614 kNm (its whole area gave 6000: 2095.92 kNm);
//   Mf,Rd (bottom flange in compression) = min(6000, 8000) x 355 x 984 /
//     1e6 = 2095.92 kNm.
// Stiffeners at a = 1000, a non-rigid end post: k_tau = 5.34 + 4 x 0.968^2
// = 9.088096, lambda_w = 968 / (37.4 x 6 x 0.813617 x 3.014647) =
// 1.758718, chi_w = 0.471935, Vbw = 0.471935 x 968 x 6 x 355 / sqrt 3 /
// 1000 = 561.793 kN; the weaker flange, the top one, bf = 6 + 2 x 15 x
// 0.813617 x 12 = 298.902, c = 1000 (0.25 + 1.6 x 298.902 x 144 / (6 x
// 968^2)) = 262.249, Vbf = 298.902 x 144 x 355 / 262.249 / 1000 = 58.265
// (1 - (My,Ed / Mf,Rd)^2):
//   My,Ed = +1000: 58.265 x (1 - 0.533888) = 27.159, VczRd = 588.951 kN
//     (with the whole flange 45.001, 606.794 kN);
//   My,Ed = -1000 (bottom flange in compression): 45.001, 606.794 kN.
TEST(ISingleSymShearBuckling, MfRdOfTheCompressedFlangeByItsEffectiveArea) {
  auto m = test::designModel();
  m->steelGrade = test::kS355;
  test::setISingleSym(*m, 1000, 500, 400, 6, 12, 20);
  test::calcISingleSym(*m);
  ASSERT_FLOAT_EQ(m->fy, 355);
  EXPECT_NEAR(m->MfRd2, 1368.614, 1e-3);
  EXPECT_NEAR(m->MfRd1, 2095.92, 1e-3);
  EXPECT_NEAR(m->MfRd, 1368.614, 1e-3);
  m->L = 6;
  m->webStiffeners = 1;
  m->aStiffener = 1000;
  m->endPost = 0;
  EXPECT_NEAR(VczRdISingleSym(*m, test::atPoint(*m, {.MyEd = 1000})), 588.951, 0.002);
  EXPECT_NEAR(VczRdISingleSym(*m, test::atPoint(*m, {.MyEd = -1000})), 606.794, 0.002);
}

// Without web buckling the web's plastic shear resistance, without eta:
// 965 x 6 x 355 / sqrt 3 / 1000 = 1186.715 kN. A stocky web: VzRd.
TEST(ISingleSymShearBuckling, IgnoredOrStocky) {
  auto m = test::slenderSection();
  m->ignoreWebBuckling = kTrue;
  EXPECT_NEAR(VczRdISingleSym(*m, test::atPoint(*m, {.MyEd = 500})), 1186.715, 0.002);

  auto s = test::mainSection();
  EXPECT_NEAR(VczRdISingleSym(*s, test::atPoint(*s, {.MyEd = 500})), 1143.673, 1e-3);
  EXPECT_EQ(s->stiffenerNote, ")");
}

// Reduced resistances of the section: My,Rd of the case less what the web
// at (1 - rho) fy costs it, for a high shear (VzEd = 0.75 VzRd: rho =
// (1.5 - 1)^2 = 0.25; the web 10 x 465 counts 7.5 mm wide):
//   case 2 plastic: the axis at 397.5 (3000 + 10 (z - 15) = 13 650 / 2),
//     Wpl = 3000 x 390 + 10 x 382.5^2 / 2 + 10 x 82.5^2 / 2 + 6000 x 92.5
//     = 2 490 562.5 mm3; reduced, the axis at 447.5 (3000 + 7.5 (z - 15) =
//     12 487.5 / 2), Wpl = 3000 x 440 + 7.5 x 432.5^2 / 2 + 7.5 x
//     32.5^2 / 2 + 6000 x 42.5 = 2 280 421.9 mm3: loss 210 140.6 x 355e-6
//     = 74.600 kNm, MV,y,Rd = 884.150 - 74.600 = 809.550 kNm
//   case 1 elastic: centroid 301.346, Iy = 570.104e6 mm4, Wel,min = Iy /
//     301.346 = 1 891 858 mm3; reduced centroid 306.359, Iy = 545.473e6,
//     Wel,min = 1 780 503: loss 111 355 x 355e-6 = 39.531 kNm, MV,y,Rd =
//     671.609 - 39.531 = 632.078 kNm
// The web's share of (6.30), which holds for equal flanges, took 47.975
// and 31.983 kNm (836.175 and 639.626): the neutral axis lies far from
// the web's middle and moves towards the larger flange as the web weakens.
TEST(ISingleSymResistances, ReducedForShear) {
  auto m = test::mainSection();
  const double VzEd = 0.75 * m->VzRd;
  EXPECT_NEAR(MVyRdISingleSym(*m, test::atPoint(*m, {.cls = 1, .VzEd = VzEd, .MyEd = 100})),
              809.550, 1e-3);
  EXPECT_NEAR(MVyRdISingleSym(*m, test::atPoint(*m, {.cls = 3, .VzEd = VzEd, .MyEd = -100})),
              632.078, 1e-3);
}

// MN,y,Rd from the plastic stress distribution (EN 1993-1-1 6.2.9.1(2)),
// the moment about the gross centroid ezel = 301.346 mm: the plates
// carry 200 x 15 x 355 = 1 065 000 N (bottom), 465 x 10 x 355 = 1 650 750
// (web, (1 - rho) fy under shear) and 300 x 20 x 355 = 2 130 000 (top),
// 4 845 750 N in all; the force below the neutral axis zp is (4 845 750 -+
// NEd) / 2 (- for a positive moment, compression above zp).
//   +, NEd 2000 kN: 1 422 875 N below: zp = 15 + 357 875 / 3550 = 115.81 mm
//     top 6000 x 188.654 - web above 3641.9 x 3.441 + bottom 3000 x
//     293.846 + web below 1008.1 x 235.941 = 2 238 782 mm3 x 355 = 794.77
//   +, NEd 1000 kN: zp = 256.65, 909.88 kNm, above MV,y,Rd = Mpl = 884.150:
//     884.150 (the moment about the centroid grows with NEd for this sign)
//   -, NEd 1000 kN: 2 922 875 N below: zp = 480 + 207 125 / 106 500 =
//     481.945; top above zp 5416.5 x 189.63, compression 3000 x 293.846 +
//     4650 x 53.846 - 583.45 x 179.63: 2 054 246 mm3 x 355 = 729.26
//   -, NEd 1000 kN, rho 0.25 (web at 266.25 MPa): 4 433 062.5 N in all,
//     zp = 480 + 413 468.75 / 106 500 = 483.882, 632.10 kNm
// where (6.36) would give 884.150 (1 - 0.20637) / (1 - 0.5 x 0.34066) =
// 845.74 for both signs, and its waiver of 6.2.9.1(4) MV at 800 kN.
TEST(ISingleSymResistances, ReducedForAxialForceByThePlasticDistribution) {
  struct Case {
    double NEd, My, rho, MN;
  };
  for (const Case& c : {Case{2000, 100, 0, 794.77}, Case{1000, 100, 0, 884.150},
                        Case{1000, -100, 0, 729.26}, Case{1000, -100, 0.25, 632.10}}) {
    auto m = test::mainSection();
    // rho = (2 VEd / VRd - 1)^2 = 0.25 at VEd = 0.75 VRd.
    const double VzEd = c.rho > 0 ? 0.75 * m->VzRd : 0;
    // Mpl, less the web's share
    const double MV =
        MVyRdISingleSym(*m, test::atPoint(*m, {.cls = 1, .VzEd = VzEd, .MyEd = 100}));
    m->NEd = c.NEd;
    EXPECT_NEAR(MNyRdISingleSym(*m, test::atPoint(*m, {.VzEd = VzEd, .MyEd = c.My}), MV), c.MN,
                0.01)
        << c.NEd << " " << c.My << " " << c.rho;
  }
  // |NEd| above Npl,Rd leaves nothing, never a negative resistance.
  auto m = test::mainSection();
  m->NEd = -5000;
  EXPECT_DOUBLE_EQ(MNyRdISingleSym(*m, test::atPoint(*m, {.MyEd = 100}), 884.150), 0);
}

// The plates' section a member's points ask again is kept: an answer is
// the one worked out afresh (a new thread keeps none) for sections that
// differ in one value the plates are built from alone (a dimension, the
// elastic centroid where NEd acts, the shear that weakens the web or the
// flanges), each asked right after the section it differs from, so that
// a section kept for that one would show.
TEST(ISingleSymResistances, AKeptSectionOfThePlatesGivesTheAnswersWorkedOutAfresh) {
  const auto afresh = [](const std::function<double()>& f) {
    double value = 0;
    std::thread([&] { value = f(); }).join();
    return value;
  };
  struct Variant {
    const char* name;
    std::function<void(Model&)> change;
    double VzShare = 0, VyShare = 0;  // of VzRd and VyRd
  };
  const Variant variants[] = {
      {"the section", [](Model&) {}},
      {"h", [](Model& m) { m.h += 10; }},
      {"ezel", [](Model& m) { m.ezel += 10; }},
      {"b1", [](Model& m) { m.b1 += 10; }},
      {"b2", [](Model& m) { m.b2 += 10; }},
      {"tw", [](Model& m) { m.tw += 1; }},
      {"tf1", [](Model& m) { m.tf1 += 1; }},
      {"tf2", [](Model& m) { m.tf2 += 1; }},
      {"the web's shear", [](Model&) {}, 0.8, 0},
      {"the flanges' shear", [](Model&) {}, 0, 0.8},
  };
  std::vector<std::unique_ptr<Model>> models;
  for (const Variant& v : variants) {
    auto m = test::mainSection();
    v.change(*m);
    m->NEd = 1500;
    models.push_back(std::move(m));
  }
  for (std::size_t v = 1; v < models.size(); ++v)
    for (std::size_t i : {std::size_t{0}, v}) {
      SCOPED_TRACE(variants[i].name);
      const Model& m = *models[i];
      const PointInputs p = test::atPoint(
          m, {.VzEd = variants[i].VzShare * m.VzRd, .VyEd = variants[i].VyShare * m.VyRd,
              .MyEd = 150, .MzEd = 40});
      const auto MNy = [&] { return MNyRdISingleSym(m, p, 1e9); };
      const auto MNz = [&] { return MNzRdISingleSym(m, p, 1e9); };
      const auto biaxial = [&] { return biaxialPlasticISingleSym(m, p).My; };
      EXPECT_EQ(MNy(), afresh(MNy));
      EXPECT_EQ(MNz(), afresh(MNz));
      EXPECT_EQ(biaxial(), afresh(biaxial));
    }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
