// Cross-section and member checks of the welded single-symmetric I, by hand
// on the section of top flange 300 x 20, web 10, bottom flange 200 x 15,
// h = 500 in S355 (gamma M0 = gamma M1 = 1): NtRd 4845.75, NcRd (class 4)
// 4504.49 kN, My,Rd 884.150 (case 2, class 1, plastic) and 671.609 kNm
// (case 1, class 3, elastic), Mz,Rd 217.127 kNm, Vz,Rd 1143.673 kN
// (i_single_sym_design_test.cpp).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "checks/result_row.h"
#include "core/sections/section_rows.h"
#include "core/sections/welded/single_sym_fixture.h"
#include "run/calc_section.h"
#include "run/recalculate.h"
#include "sections/rolled/i_design.h"
#include "sections/shared/section_check.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::onePoint;

// The elements 1 to 4 of a row.
std::string row(const ResultRow& r) { return r[1] + "|" + r[2] + "|" + r[3] + "|" + r[4]; }

// The same moment of 500 kNm both ways: plastic for the top flange in
// compression, elastic for the bottom flange.
//   +500 / 884.150 = 0.5655; -500: 500 / 671.609 = 0.7445
TEST(ISingleSymSectionCheck, TheSignOfMyPicksTheCase) {
  auto m = test::mainSection();
  onePoint(*m, 0, 500);
  checkSectionISingleSym(*m);
  formatCheckRows(*m);
  EXPECT_EQ(row(m->sectionRow1Text),
            "IR = My,Ed/My,Rd = |500.0/884.1 = |0.57| < 1.0 (0.50L; Ch 6.2.5)");
  EXPECT_NEAR(m->sectionRow1IR, 0.56552, 1e-5);
  EXPECT_EQ(m->sectionRow2Text[1], "");
  EXPECT_DOUBLE_EQ(m->sectionIRMax, m->sectionRow1IR);

  onePoint(*m, 0, -500);
  checkSectionISingleSym(*m);
  formatCheckRows(*m);
  EXPECT_EQ(row(m->sectionRow1Text),
            "IR = My,Ed/My,Rd = |500.0/671.6 = |0.74| < 1.0 (0.50L; Ch 6.2.5)");
  EXPECT_NEAR(m->sectionRow1IR, 0.74448, 1e-5);
}

// The section with web buckling left out: every strip kept, so Aeff = A
// and no shift of the centroid, while the web stays class 4 in compression
// (Nc,Rd = 13 650 x 355 / 1000 = 4845.75 kN).
std::unique_ptr<Model> mainSectionWithoutWebBuckling() {
  auto m = test::mainSection();
  m->ignoreWebBuckling = kTrue;
  test::calcISingleSym(*m);
  return m;
}

// NEd = 1800 kN with My = +400 kNm: the class under both is 3 (the plastic
// axis under N 143.98 mm above the underside, alpha = (475 - 143.98) / 455
// = 0.7275 of d, class 2 limit 456 epsilon / 8.4575 = 43.87 < 45.5), so the
// linear sum with the elastic resistances at each fibre (EN 1993-1-1
// (6.42)): Wel of the compressed top fibre Iy / (500 - 301.346) =
// 2 869 836 mm3, 1018.792 kNm, of the bottom fibre 671.609 kNm:
//   top: 1800 / 4845.75 + 400 / 1018.792 = 0.37146 + 0.39262 = 0.76408
//   bottom: 400 / 671.609 - 0.37146 = 0.22412
// (the smaller modulus for both terms gave 0.37146 + 0.59558 = 0.96704;
// with the class of bending alone, 1, MN,y,Rd = 884.150 (1 - 0.37146) /
// (1 - 0.5 x 0.34066) = 669.81 would give 400 / 669.81 = 0.597).
// Row 1 holds the larger single action, My: 400 / 884.150 = 0.45241.
TEST(ISingleSymSectionCheck, AxialForceWithMyTakesItsOwnClass) {
  auto m = mainSectionWithoutWebBuckling();
  onePoint(*m, 1800, 400);
  checkSectionISingleSym(*m);
  formatCheckRows(*m);
  EXPECT_EQ(classifyISingleSymNMy(*m, 1800, 400), 3);  // the point's class under N + My
  EXPECT_EQ(row(m->sectionRow2Text), "IR = NEd/NRd+My,Ed/My,Rd = |1800.0/4845.8+400.0/1018.8 = "
                                     "|0.76| < 1.0 (0.50L; Ch 6.2.1/6.2.9; class 3)");
  EXPECT_NEAR(m->sectionRow2IR, 0.76408, 1e-5);
  EXPECT_EQ(m->sectionRow2Color, kColorGreen);
  EXPECT_NEAR(m->sectionRow1IR, 0.45241, 1e-5);
  EXPECT_DOUBLE_EQ(m->NRd, m->NcRd);
}

// The same point with Vz,Ed = 900 kN > 0.5 Vz,Rd (the web, hw / tw = 46.5
// < 48.8, does not buckle in shear): rho = (2 x 900 / 1143.673 - 1)^2 =
// 0.573876^2 = 0.329334 (EN 1993-1-1 6.2.8(3)), the web at (1 - rho) fy,
// 10 x 0.670666 = 6.70666 mm wide:
//   whole: A = 13 650, centroid 301.346 up, Iy = 5.701040e8 mm4, Wel at the
//     top 2 869 836, at the bottom 1 891 858 mm3
//   reduced: A = 12 118.60, centroid 308.151 up, Iy = 5.375088e8, Wel at
//     the top 2 801 722, at the bottom 1 744 306 mm3
//   the web's own share rho tw hw^2 / 6 = 118 684 mm3
//   top: max(118 684, 68 114) -> MV,y,Rd = (2 869 836 - 118 684) x 355e-6
//     = 976.659 kNm; bottom: max(118 684, 147 552) -> (1 891 858 - 147 552)
//     x 355e-6 = 619.228 kNm
//   NV,Rd (6.2.10(3)) = 4845.75 - 0.329334 x 465 x 10 x 355 / 1000 =
//   4845.75 - 543.648 = 4302.102 kN
//   compressed top fibre: 1800 / 4302.102 + 400 / 976.659 = 0.418400 +
//   0.409559 = 0.827960; bottom: 400 / 619.228 - 0.418400 = 0.227565.
// (Without the shear reduction of the axial term and with the web's own
// share at both fibres: 0.37146 + 400 / 976.659 = 0.78102.)
// With elastic design and NEd = 200 kN the bottom fibre, where the axial
// stress opposes the bending, governs. There the axial stress relieves the
// fibre, and the shear must not enlarge the relief: its term takes the
// gross resistance, 200 / 4845.75 = 0.041273, where the top fibre keeps
// NV,Rd, 200 / 4302.102 = 0.046489:
//   top 0.046489 + 0.409559 = 0.456048, bottom 400 / 619.228 - 0.041273 =
//   0.645966 - 0.041273 = 0.604692
// (the relief with NV,Rd, 0.046489, gave 0.599476).
TEST(ISingleSymSectionCheck, HighShearAtEachFibre) {
  auto m = mainSectionWithoutWebBuckling();
  onePoint(*m, 1800, 400, 0, 900);
  checkSectionISingleSym(*m);
  formatCheckRows(*m);
  EXPECT_EQ(classifyISingleSymNMy(*m, 1800, 400), 3);  // the point's class under N + My
  EXPECT_EQ(row(m->sectionRow2Text),
            "IR = NEd/NRd+My,Ed/MV,y,Rd = |1800.0/4302.1+400.0/976.7 = "
            "|0.83| < 1.0 (0.50L; Ch 6.2.1/6.2.9; class 3)");
  EXPECT_NEAR(m->sectionRow2IR, 0.827960, 1e-5);

  m->elasticDesign = kTrue;
  onePoint(*m, 200, 400, 0, 900);
  checkSectionISingleSym(*m);
  formatCheckRows(*m);
  EXPECT_EQ(row(m->sectionRow2Text),
            "IR = My,Ed/MV,y,Rd-NEd/NRd = |400.0/619.2-200.0/4845.8 = "
            "|0.60| < 1.0 (0.50L; Ch 6.2.1/6.2.9)");
  EXPECT_NEAR(m->sectionRow2IR, 0.604692, 1e-5);
}

// NEd = 1800 kN with My = +400 and Mz = 20 kNm: one class under all three
// (EN 1993-1-1 5.5.2(6)). Mz puts no stress in the web, which keeps its
// class under N + My, 3 (AxialForceWithMyTakesItsOwnClass); the flanges
// take N + My with the gradient of Mz to their tips and stay class 1 (the
// top flange 140 / 20 = 7.0 <= 9 epsilon = 7.32 at alpha 1; the bottom
// flange 90 / 15 = 6.0). Class 3: the linear sum at each fibre with Wel,
// Mz,Rd = Wel,z fy = 55 038 750 / 150 x 355 = 130.258 kNm:
//   top: 0.37146 + 400 / 1018.792 + 20 / 130.258 = 0.37146 + 0.39262 +
//   0.15354 = 0.91762
//   bottom: 400 / 671.609 - 0.37146 + 0.15354 = 0.37766
// (taking the web as uniformly compressed, the class of N with Mz alone,
// made the point class 4: 0.37146 + 400 / 671.609 + 20 / 130.167 =
// 1.12069, red).
TEST(ISingleSymSectionCheck, AxialForceWithBothMomentsTakesTheirOwnClasses) {
  auto m = mainSectionWithoutWebBuckling();
  onePoint(*m, 1800, 400, 20);
  checkSectionISingleSym(*m);
  formatCheckRows(*m);
  EXPECT_EQ(classifyISingleSymNMyMz(*m, 1800, 400, 20), 3);  // the point's one class
  EXPECT_EQ(row(m->sectionRow2Text),
            "IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = |1800.0/4845.8+400.0/1018.8+20.0/130.3 = "
            "|0.92| < 1.0 (0.50L; Ch 6.2.1/6.2.9; class 3)");
  EXPECT_NEAR(m->sectionRow2IR, 0.91762, 1e-5);
  EXPECT_EQ(m->sectionRow2Color, kColorGreen);
}

// With the centroid shift (web buckling taken into account) the shift
// acts only where the point is class 4 under its own actions: My = +400
// with Mz = 20 leaves it class 3 as above, no shift, 0.91762. My = -150
// (the bottom flange compressed) leaves the web class 4 under N + My
// (ShiftMomentWithAMomentThatLeavesClass4); Mz 20 adds the gradient of the
// flanges (the bottom flange 6.0, the top one, whose outer face is
// compressed: -150e6 x -198.654 / 570.104e6 - 131.87 = -79.6 MPa, 7.0:
// both class 1): class 4, (6.44) with My + dMy over the class 4
// resistance of case 1 and Mz,Rd = Weff,z fy: no outstand is slender
// about z, so Weff,z = Wel,z = 55 038 750 / 150 = 366 925 mm3 (the web's
// 465 x 10^3 / 12 included) and Mz,Rd 130.258 kNm:
//   0.399600 + |-150 - 7.343| / 671.609 + 20 / 130.258 = 0.399600 +
//   0.234278 + 0.153542 = 0.787420, the moment term printed "(150.0+7.3)"
//   as the ratio takes it ("(-150.0-7.3)" read 0.32)
TEST(ISingleSymSectionCheck, ShiftMomentWithBothMoments) {
  auto m = test::mainSection();
  onePoint(*m, 1800, 400, 20);
  checkSectionISingleSym(*m);
  formatCheckRows(*m);
  EXPECT_EQ(row(m->sectionRow2Text),
            "IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = |1800.0/4845.8+400.0/1018.8+20.0/130.3 = "
            "|0.92| < 1.0 (0.50L; Ch 6.2.1/6.2.9; class 3)");
  EXPECT_NEAR(m->sectionRow2IR, 0.91762, 1e-5);
  onePoint(*m, 1800, -150, 20);
  checkSectionISingleSym(*m);
  formatCheckRows(*m);
  EXPECT_EQ(row(m->sectionRow2Text),
            "IR = NEd/NRd+(My,Ed+dMy,Ed)/My,Rd+Mz,Ed/Mz,Rd = "
            "|1800.0/4504.5+(150.0+7.3)/671.6+20.0/130.3 = |0.79| < 1.0 (0.50L; Ch 6.2.9.3; class 4)");
  EXPECT_NEAR(m->sectionRow2IR, 0.787420, 1e-5);
}

// Tension NEd = -200 kN with My = -400 (the bottom flange in compression)
// and Mz = 20 kNm: the class under N and My is 3 (the plastic axis 369.33
// mm above the underside, alpha = 349.33 / 455 = 0.7678: class 2 limit 456
// epsilon / 8.981 = 41.31 < 45.5; psi = 136.49 / -182.75 = -0.7469, class
// 3 limit 80.7); Mz leaves the web that class and the flanges class 1 (the
// compressed bottom flange 90 / 15 = 6.0, the top one 7.0 <= 9 epsilon),
// so the point is class 3: the linear sum with the class 3 resistances at
// each fibre, Mz,Rd = Wel,z fy = 55 038 750 / 150 x 355 = 130.258 kNm:
//   n = 200 / 4845.75 = 0.04127, mz = 20 / 130.258 = 0.15354
//   top (in tension): 0.04127 + 400 / 1018.792 + 0.15354 = 0.58743
//   bottom (compressed): 400 / 671.609 - 0.04127 + 0.15354 = 0.59558 -
//   0.04127 + 0.15354 = 0.70785
// (the smaller modulus for both terms gave 0.79040).
TEST(ISingleSymSectionCheck, TensionWithBothMomentsAtEachFibre) {
  auto m = test::mainSection();
  onePoint(*m, -200, -400, 20);
  checkSectionISingleSym(*m);
  formatCheckRows(*m);
  EXPECT_EQ(classifyISingleSymNMyMz(*m, -200, -400, 20), 3);  // the point's one class
  EXPECT_EQ(row(m->sectionRow2Text),
            "IR = My,Ed/My,Rd-NEd/NRd+Mz,Ed/Mz,Rd = |400.0/671.6-200.0/4845.8+20.0/130.3 = "
            "|0.71| < 1.0 (0.50L; Ch 6.2.1/6.2.9; class 3)");
  EXPECT_NEAR(m->sectionRow2IR, 0.70785, 1e-5);
}

// The same tension with both moments and Vz,Ed = 900 kN (rho = 0.329334,
// MV,y,Rd at the top fibre 976.659, at the bottom 619.228 kNm, NV,Rd =
// 4302.102 kN, as in HighShearAtEachFibre). The bottom fibre, compressed
// by My, is relieved by the tension; the relief takes the gross Npl,Rd,
// the top fibre, where the tension adds, NV,Rd. The web, Vz's shear area,
// at (1 - rho) fy weakens Mz's resistance too (6.2.8(3)): its elastic
// share about z, rho x 465 x 10^3 / 12 / 150 = 85.08 mm3, leaves MV,z,Rd =
// 130.258 - 0.0302 = 130.2278 kNm:
//   bottom: 400 / 619.228 - 200 / 4845.75 + 20 / 130.2278 = 0.645966 -
//   0.041273 + 0.153577 = 0.758270
//   top: 200 / 4302.102 + 400 / 976.659 + 0.153577 = 0.046489 + 0.409559
//   + 0.153577 = 0.609625
// (the relief with NV,Rd gave 0.645966 - 0.046489 + 0.153577 = 0.753054;
// Mz,Rd unreduced 0.758235).
TEST(ISingleSymSectionCheck, HighShearDoesNotEnlargeTheRelief) {
  auto m = test::mainSection();
  onePoint(*m, -200, -400, 20, 900);
  checkSectionISingleSym(*m);
  formatCheckRows(*m);
  EXPECT_EQ(classifyISingleSymNMyMz(*m, -200, -400, 20), 3);  // the point's one class
  EXPECT_EQ(row(m->sectionRow2Text),
            "IR = My,Ed/MV,y,Rd-NEd/NRd+Mz,Ed/MV,z,Rd = "
            "|400.0/619.2-200.0/4845.8+20.0/130.2 = |0.76| < 1.0 (0.50L; Ch 6.2.1/6.2.9; class 3)");
  EXPECT_NEAR(m->sectionRow2IR, 0.758270, 1e-5);
}

// NEd = 1800 kN with Mz = 50 kNm: compression with Mz takes the class of
// compression alone, 4 (web d / tw = 45.5), so the linear sum with the
// effective Mz,Rd = 366 925 x 355 / 1e6 = 130.258 kNm (no outstand is
// slender about z: Weff,z = Wel,z, the web included):
//   1800 / 4845.75 + 50 / 130.258 = 0.371460 + 0.383854 = 0.755314
TEST(ISingleSymSectionCheck, AxialForceWithMz) {
  auto m = mainSectionWithoutWebBuckling();
  onePoint(*m, 1800, 0, 50);
  checkSectionISingleSym(*m);
  formatCheckRows(*m);
  EXPECT_EQ(row(m->sectionRow2Text), "IR = NEd/NRd+Mz,Ed/Mz,Rd = |1800.0/4845.8+50.0/130.3 = "
                                     "|0.76| < 1.0 (0.50L; Ch 6.2.1/6.2.9; class 4)");
  EXPECT_NEAR(m->sectionRow2IR, 0.755314, 1e-5);
  // Row 1: Mz alone in class 1, 50 / 217.127 = 0.2303 < the axial 0.3996.
  EXPECT_EQ(m->sectionRow1Text[1], "IR = NEd/NRd = ");
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (Ch 6.2.4)");
}

// MN,z,Rd from the plastic stress distribution under NEd with no moment
// about y (EN 1993-1-1 6.2.9.1(2), 6.2.1(6)); (6.38) holds for equal
// flanges. Through the recalculation: h 600, top flange 150 x 12, bottom
// flange 500 x 30, web 20 x 558, S355 (fy 355 up to 40 mm), L 1 m, N 6948
// kN, Mz 560 kNm uniform; class 2.
//   A = 1800 + 15 000 + 11 160 = 27 960 mm2; Wpl,z = 67 500 + 1 875 000 +
//   55 800 = 1 998 300 mm3, Mpl,z,Rd = 709.3965 kNm.
//   With My = 0 the axis turns off z (the flanges differ): by an
//   independent integration of the three plates in strips 0.5 mm wide,
//   the axis's position carrying NEd and its direction halved until My
//   = 0: MN,z,Rd = 458.067 kNm, IR = 560 / 458.067 = 1.222529.
// The axis parallel to z took NEd / fy = 19 571.8 mm2 in compression in
// the web, the top flange and the bottom flange to 110.197 mm either side
// of the web (11 160 + 1 800 + 6 611.8), and Mz from the outer parts of
// the bottom flange, 4 194.08 mm2 each, 180.099 mm from the web, one
// compressed and one in tension: 355 x 2 x 4 194.08 x 180.099 / 1e6 =
// 536.298 kNm, 1.044196. But that distribution carries My about the gross
// centroid (4 742 640 / 27 960 = 169.62 mm above the underside) = 355 x
// (11 160 x 139.38 + 1 800 x 424.38 - 6 611.8 x 154.62) / 1e6 = 460.4
// kNm, which the member does not have (the outer parts, at one height,
// carry no My). (6.38) with the mean flange 325 x 21 (a = 0.5, n = 0.7)
// gave 709.3965 x (1 - 0.4^2) = 595.893 kNm, 0.9398, green.
TEST(ISingleSymSectionCheck, ReducedMomentAboutZFromThePlasticDistribution) {
  auto m = test::designModel();
  test::setISingleSym(*m, 600, 150, 500, 20, 12, 30);
  m->steelGrade = test::kS355;
  m->E = 210000;
  m->L = 1;
  m->useVipping = 0;
  m->loadMode = kLoadModeEndForces;
  m->NEndforce = 6948;
  m->MyEndforce[1] = m->MyEndforce[2] = 0;
  m->MzEndforce[1] = m->MzEndforce[2] = 560;
  m->VyEndforce[1] = m->VyEndforce[2] = 0;
  m->VzEndforce[1] = m->VzEndforce[2] = 0;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_NEAR(m->MplzRd, 709.3965, 1e-3);
  EXPECT_EQ(row(m->sectionRow2Text),
            "IR = Mz,Ed/MN,z,Rd = |560.0/458.1 = |1.22| > 1.0 (0.00L; Ch 6.2.9)");
  EXPECT_NEAR(m->sectionRow2IR, 1.222529, 1e-5);
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
}

// A tension above Npl,Rd (5000 > 4845.75 kN) leaves no MN,y,Rd: the linear
// sum 5000 / 4845.75 + 100 / 884.150 = 1.03183 + 0.11310 = 1.14494, red.
TEST(ISingleSymSectionCheck, NoReducedResistanceLeftTakesTheLinearSum) {
  auto m = test::mainSection();
  onePoint(*m, -5000, 100);
  checkSectionISingleSym(*m);
  formatCheckRows(*m);
  // |NEd|: the tension adds to the bending at the bottom fibre.
  EXPECT_EQ(row(m->sectionRow2Text), "IR = NEd/NRd+My,Ed/My,Rd = |5000.0/4845.8+100.0/884.1 = "
                                     "|1.14| > 1.0 (0.50L; Ch 6.2.1/6.2.9)");
  EXPECT_NEAR(m->sectionRow2IR, 1.14494, 1e-5);
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
  EXPECT_EQ(row(m->sectionRow1Text), "IR = NEd/NRd = |5000.0/4845.8 = |1.03| > 1.0 (Ch 6.2.3)");
}

// The slender web in shear (web 6, h = 1000, L = 6 m, no stiffeners):
// VczRd = 430.509 + 7.815 = 438.324 kN with the flange contribution
// reduced by My,Ed = 500 kNm (i_single_sym_design_test.cpp); the same for
// -500. 300 / 438.324 = 0.68443.
TEST(ISingleSymSectionCheck, SlenderWebInShear) {
  for (double My : {500.0, -500.0}) {
    auto m = test::slenderSection();
    m->L = 6;
    m->webStiffeners = 0;
    m->endPost = 0;
    onePoint(*m, 0, My, 0, 300);
    checkSectionISingleSym(*m);
    formatCheckRows(*m);
    EXPECT_EQ(row(m->sectionRow3Text),
              "IR = Vz,Ed/Vz,Rd = |300.0/438.3 = |0.68| < 1.0 (0.50L; Ch 6.2.6 Support "
              "stiffener recommended)")
        << "My " << My;
    EXPECT_NEAR(m->sectionRow3IR, 0.68443, 1e-5);
  }
}

// The effective centroid of the section in compression (web class 4):
// the web strip (1 - 0.788726) x 455 x 10 = 961.295 mm2 lies in the middle
// of the web, 15 + 232.5 = 247.5 mm above the underside, below the gross
// centroid (ezel = (6000 x 490 + 4650 x 247.5 + 3000 x 7.5) / 13650 =
// 301.346), so the centroid of Aeff = 12 688.71 moves up by
//   eN,y = 961.295 x (301.346 - 247.5) / 12 688.71 = 4.0794 mm
// and NEd = 1800 kN at the gross centroid adds
//   dMy = -1800 x 4.0794 / 1000 = -7.343 kNm (bottom flange compressed).
TEST(ISingleSymSectionCheck, EffectiveCentroidShiftsAwayFromTheWebStrip) {
  auto m = test::mainSection();
  EXPECT_NEAR(m->eNy, 4.0794, 1e-4);
  EXPECT_DOUBLE_EQ(m->eNz, 0);
  onePoint(*m, 1800, 0);
  EXPECT_NEAR(shiftMomentY(*m), -7.3429, 1e-4);
  EXPECT_DOUBLE_EQ(shiftMomentZ(*m), 0);
  // No shift moment in tension or without axial force.
  m->NEd = -1800;
  EXPECT_DOUBLE_EQ(shiftMomentY(*m), 0);
  m->NEd = 0;
  EXPECT_DOUBLE_EQ(shiftMomentY(*m), 0);
  // Web buckling left out: every strip kept, no shift.
  m->ignoreWebBuckling = kTrue;
  calcEffectiveISingleSym(*m);
  EXPECT_DOUBLE_EQ(m->eNy, 0);
}

// EN 1993-1-1 (6.44) at NEd = 1800 kN with dMy = -7.343 kNm, NRd = 4504.49
// kN and the class 4 resistance of the case, Weff fy: both cases stay
// stocky in bending, so Weff = the smaller gross modulus Iy / ezel =
// 570.104e6 / 301.346 = 1 891 858 mm3 and My,Rd = 671.609 kNm.
//   My = 0: class 4 (compression alone): 0.39960 + 7.343 / 671.609 =
//   0.39960 + 0.01093 = 0.41053; the axial row alone (0.3996) no longer
//   decides.
// The shift acts only where the point is class 4 under its own actions
// (EN 1993-1-1 5.5.2(2)). The web's class 3 limit at NEd = 1800 kN
// (sigma_N = 1 800 000 / 13 650 = 131.87 MPa) with the stresses at the
// ends of its flat part d = 455 (173.654 mm above and
// 281.346 mm below the centroid, Iy = 570.104e6 mm4: 0.30460 and 0.49350
// MPa per kNm):
//   +300: psi = (148.05 - 131.87) / -(91.38 + 131.87) = -0.0725,
//         42 eps / (0.67 + 0.33 psi) = 34.172 / 0.6461 = 52.9 > 45.5
//   -300: psi = (91.38 - 131.87) / -(148.05 + 131.87) = 0.1446,
//         34.172 / 0.7177 = 47.6 > 45.5
// and above the class 2 limits (alpha 0.7275 of d: 43.9; alpha 1: 30.9),
// so class 3: no shift, and the linear sum over A fy and Wel fy at each
// fibre (6.2.9.2), the compressed fibre governing:
//   +300: 1800 / 4845.75 + 300 / 1018.792 = 0.37146 + 0.29447 = 0.66593
//   -300: 1800 / 4845.75 + 300 / 671.609 = 0.37146 + 0.44669 = 0.81815
// (the smaller modulus gave 0.81815 for both; the shift would give 0.83536
// and 0.85722 over Aeff fy).
TEST(ISingleSymSectionCheck, ShiftMomentWhereThePointIsClass4) {
  struct Case {
    double My, IR;
    const char* row;
  };
  for (const Case& c :
       {Case{0, 0.41053,  // |0 - 7.343| printed "(0.0+7.3)"
             "IR = NEd/NRd+(My,Ed+dMy,Ed)/My,Rd = |1800.0/4504.5+(0.0+7.3)/671.6 = |0.41| < 1.0 "
             "(0.50L; Ch 6.2.9.3; class 4)"},
        Case{300, 0.66593,
             "IR = NEd/NRd+My,Ed/My,Rd = |1800.0/4845.8+300.0/1018.8 = |0.67| < 1.0 (0.50L; Ch "
             "6.2.1/6.2.9; class 3)"},
        Case{-300, 0.81815,
             "IR = NEd/NRd+My,Ed/My,Rd = |1800.0/4845.8+300.0/671.6 = |0.82| < 1.0 (0.50L; Ch "
             "6.2.1/6.2.9; class 3)"}}) {
    auto m = test::mainSection();
    onePoint(*m, 1800, c.My);
    checkSectionISingleSym(*m);
    formatCheckRows(*m);
    EXPECT_EQ(row(m->sectionRow2Text), c.row) << c.My;
    EXPECT_NEAR(m->sectionRow2IR, c.IR, 1e-5) << c.My;
    EXPECT_NEAR(m->sectionIRMax, c.IR, 1e-5) << c.My;
  }
}

// A moment that leaves the web class 4 keeps the shift: My = -150 kNm with
// NEd = 1800 kN (bottom flange compressed): psi = (45.69 - 131.87) /
// -(74.03 + 131.87) = 0.4186, 34.172 / 0.8081 = 42.3 < 45.5: class 4, and
// the shift adds to the moment:
//   0.39960 + |-150 - 7.343| / 671.609 = 0.39960 + 0.23428 = 0.63388
TEST(ISingleSymSectionCheck, ShiftMomentWithAMomentThatLeavesClass4) {
  auto m = test::mainSection();
  onePoint(*m, 1800, -150);
  checkSectionISingleSym(*m);
  formatCheckRows(*m);
  EXPECT_EQ(row(m->sectionRow2Text),
            "IR = NEd/NRd+(My,Ed+dMy,Ed)/My,Rd = |1800.0/4504.5+(150.0+7.3)/671.6 = |0.63| < "
            "1.0 (0.50L; Ch 6.2.9.3; class 4)");
  EXPECT_NEAR(m->sectionRow2IR, 0.63388, 1e-5);
}

// The moment NEd eN as the rows add it: its sign shows also where it
// rounds to 0.0 (a tiny axial force), never "(700.00.0)"; a sum below 0 is
// shown by its magnitude, which the ratio takes ("(300.0+7.3)" for -300 -
// 7.343).
TEST(ISingleSymSectionCheck, ShiftMomentKeepsItsSignInTheRow) {
  auto m = test::mainSection();
  struct Case {
    double M, dM;
    const char* text;
  };
  for (const Case& c : {Case{700, -0.0004, "(700.0-0.0)"}, Case{700, 0.0004, "(700.0+0.0)"},
                        Case{400, -7.343, "(400.0-7.3)"}, Case{-300, -7.343, "(300.0+7.3)"},
                        Case{0, 3.206, "(0.0+3.2)"}})
    EXPECT_EQ(settledNumbers(magnitudeSum(c.M, c.dM), std::nullopt, '.'), c.text)
        << c.M << " " << c.dM;
  // NEd = 0.01 kN alone: class 4 in compression, dMy = -0.01 x 4.0794 /
  // 1000 = -0.00004 kNm, |0 + dMy| = 0.00004.
  onePoint(*m, 0.01, 0);
  checkSectionISingleSym(*m);
  formatCheckRows(*m);
  EXPECT_EQ(row(m->sectionRow2Text),
            "IR = NEd/NRd+(My,Ed+dMy,Ed)/My,Rd = |0.0/4504.5+(0.0+0.0)/671.6 = |0.00| < 1.0 "
            "(0.50L; Ch 6.2.9.3; class 4)");
}

// MN,y,Rd of a single-symmetric section from its plastic stress
// distribution (EN 1993-1-1 6.2.9.1(2)), not from (6.36) of the doubly
// symmetric ones. Top flange 380 x 22, bottom 580 x 44, web 15, h 500 in
// S355 (fy 335 for tmax = 44 > 40 mm, epsilon 0.83754): A = 8360 + 6510 +
// 25 520 = 40 390 mm2, ezel = (8360 x 489 + 6510 x 261 + 25 520 x 22) /
// 40 390 = 157.182 mm. NEd = 5201.23 kN with My,Ed = +1251.38 kNm (top
// flange in compression): class 2 (weld allowance 7.5 mm: web d / tw =
// 419 / 15 = 27.93, alpha 1, between 33 and 38 epsilon; top flange c / tf
// = 175 / 22 = 7.95, between 9 and 10 epsilon).
//   Force below the neutral axis (40 390 x 335 - 5 201 230) / 2 = 4 164 709
//   N lies in the bottom flange: zp = 4 164 709 / (580 x 335) = 21.434 mm.
//   About ezel: top flange 8360 x 331.818 + web 6510 x 103.818 - bottom
//   flange above zp 13 088.0 x 124.465 + below zp 12 431.9 x 146.465 =
//   2 773 997 + 675 854 - 1 629 002 + 1 820 832 = 3 641 681 mm3,
//   MN,y,Rd = 3 641 681 x 335 / 1e6 = 1219.96 kNm; 1251.38 / 1219.96 =
//   1.02575, red.
// ((6.36) gave Mpl (1 - n) / (1 - 0.5 a) = 1891.22 x 0.61560 / 0.91941 =
// 1266.27 kNm and 0.99, green.)
TEST(ISingleSymSectionCheck, ReducedMomentFromThePlasticDistribution) {
  auto m = test::designModel();
  m->steelGrade = test::kS355;
  test::setISingleSym(*m, 500, 380, 580, 15, 22, 44);
  test::calcISingleSym(*m);
  ASSERT_EQ(m->fy, 335);
  onePoint(*m, 5201.23, 1251.38);
  checkSectionISingleSym(*m);
  formatCheckRows(*m);
  EXPECT_EQ(classifyISingleSymNMy(*m, 5201.23f, 1251.38f), 2);  // the point's class
  EXPECT_NEAR(1251.38 / m->sectionRow2IR, 1219.96, 0.02);       // MN,y,Rd the row divides by
  EXPECT_EQ(row(m->sectionRow2Text),
            "IR = My,Ed/MN,y,Rd = |1251.4/1220.0 = |1.03| > 1.0 (0.50L; Ch 6.2.9)");
  EXPECT_NEAR(m->sectionRow2IR, 1.02575, 2e-5);
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
}

// A section whose lost strips are symmetric about both axes has no shift:
// the model of the single-symmetric section (eN,y = 4.08 mm) changed to a
// welded doubly symmetric I with a slender web (class 4 in compression)
// keeps eN = 0 and the check of axial force with bending of 6.2.9.1 /
// 6.2.1(7), not (6.44) with a moment left over from the other section.
TEST(ISingleSymSectionCheck, NoShiftForADoublySymmetricI) {
  auto m = test::mainSection();
  ASSERT_GT(m->eNy, 4);
  m->sectionType = section::IDoubleSym;
  m->hIDoubleSym = 1000;
  m->bIDoubleSym = 300;
  m->twIDoubleSym = 6;
  m->tfIDoubleSym = 20;
  calcSection(*m);
  ASSERT_EQ(m->sectionClassN, 4);
  EXPECT_DOUBLE_EQ(m->eNy, 0);
  EXPECT_DOUBLE_EQ(m->eNz, 0);
  onePoint(*m, 1000, 300);
  EXPECT_DOUBLE_EQ(shiftMomentY(*m), 0);
  checkSectionI(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/My,Rd = ");
  EXPECT_NE(m->sectionRow2Text[4].find("L; Ch 6.2.1/6.2.9)"), std::string::npos);
}

// A member without actions: every row empty, every ratio 0.
TEST(ISingleSymSectionCheck, NoActionsNoRows) {
  auto m = test::mainSection();
  onePoint(*m, 0, 0);
  m->sectionRow1Text[1] = "stale";
  checkSectionISingleSym(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow1Text[1], "");
  EXPECT_EQ(m->sectionIRMax, 0);
}

// --- member checks ----------------------------------------------------------

class ISingleSymMember : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::mainSection(&ui);
    member();
  }
  // Pinned at both ends, buckling lengths L, the curves by the section.
  void member() {
    m->E = 210000;
    m->supportCase = support::PinnedPinned;
    m->kLT = 1.0f;
    m->lateralRestraints = 0;
    m->vippingCurveCase = 2;  // EN 1993-1-1 6.3.2.2
    m->loadMode = kLoadModeEndForces;
    m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1.0f;
    m->bucklingCurveChoiceY = m->bucklingCurveChoiceZ = 0;
    m->IRLimit = 1.0f;
  }
  // A uniform moment My along the member (end forces, psi = 1), no Mz.
  void uniformMoment(double My) {
    for (auto& v : m->resultMy) v = static_cast<float>(My);
    for (auto& v : m->resultMz) v = 0;
    m->MyEdMember = My;
    m->MyEdLT = static_cast<float>(My);
    m->MzEdMember = 0;
    m->MyPsi = 1;
    m->MzPsi = 1;
    m->MyAtStart = m->MyAtMid = My;
    m->MyAtEnd = static_cast<float>(My);
  }
  test::RecordingUi ui;
  std::unique_ptr<Model> m;
};

// Lateral-torsional buckling under a uniform moment over L = 6 m (C1 = C3
// = 1), Mcr = A [sqrt(R + zj^2) + zj] with
//   A = pi^2 x 210000 x 55.03875e6 / 6000^2 = 3 168 729 N
//   R = Iw / Iz + L^2 G It / (pi^2 E Iz) = 34 607.95 + 36e6 x 80 769.2 x
//       1.18e6 / (pi^2 x 210000 x 55.03875e6) = 34 607.95 + 30 077.57
//     = 64 685.53 mm2
// top flange in compression (zj2 = 122.818): Mcr = 3 168 729 x (sqrt(64
//   685.53 + 15 084.3) + 122.818) = 3 168 729 x 405.256 = 1284.14 kNm;
//   welded curve c (h / b1 = 1.67), W = Wpl,y (class 1): lamda_LT =
//   sqrt(2 490 562.5 x 355 / 1284.14e6) = 0.82977, Phi = 0.5 (1 + 0.49 x
//   0.62977 + 0.68852) = 0.99855, chi_LT = 1 / (0.99855 + sqrt(0.99710 -
//   0.68852)) = 0.64348; IR = 200 / (0.64348 x 884.150) = 0.35153
// bottom flange in compression (zj1 = -153.523): Mcr = 3 168 729 x
//   (sqrt(64 685.53 + 23 569.3) - 153.523) = 3 168 729 x 143.554 = 454.885
//   kNm; curve d (h / b2 = 2.5), W = Wel,y,b (class 3): lamda_LT =
//   sqrt(1 891 858 x 355 / 454.885e6) = 1.21509, Phi = 0.5 (1 + 0.76 x
//   1.01509 + 1.47644) = 1.62395, chi_LT = 0.370185; IR = 200 / (0.370185 x
//   671.609) = 0.80444
TEST_F(ISingleSymMember, LateralTorsionalBucklingOfEachFlange) {
  m->L = 6;
  m->useVipping = 1;
  struct Case {
    double My, Mcr, XLt, IR;
    const char* numbers;
  };
  // |My,Ed| in both senses: 200 / (0.37 x 671.6) = 0.8049.
  for (const Case& c : {Case{200, 1284.14, 0.64348, 0.35153, "200.0/(0.64*884.1) = "},
                        Case{-200, 454.885, 0.37019, 0.80444, "200.0/(0.37*671.6) = "}}) {
    uniformMoment(c.My);
    m->NEd = 0;
    checkBucklingISingleSym(*m);
    formatCheckRows(*m);
    EXPECT_NEAR(m->Mcr / 1e6, c.Mcr, 0.005) << c.My;
    EXPECT_NEAR(m->XLtmod, c.XLt, 1e-5) << c.My;
    EXPECT_EQ(m->bucklingRow3Text[1], "IR = My,Ed/(xLT*My,Rd) = ");
    EXPECT_EQ(m->bucklingRow3Text[2], c.numbers);
    EXPECT_EQ(m->bucklingRow3Text[4], " < 1.0 (Ch 6.3.2)");
    EXPECT_NEAR(m->bucklingIRMax, c.IR, 1e-5) << c.My;
    EXPECT_EQ(m->bucklingRow1Text[1], "");  // no axial force
  }
}

// The section as a column of 6 m, NEd = 1000 kN (no lateral-torsional
// check: the member twists over its length):
//   Ncr,z = pi^2 x 210000 x 55.03875e6 / 6000^2 / 1000 = 3168.73 kN
//   i0^2 = (Iy + Iz) / A + zs^2 = (570.104e6 + 55.039e6) / 13650 + 100.927^2
//        = 45 798.0 + 10 186.2 = 55 984.2 mm2
//   Ncr,T = (pi^2 E Iw / L^2 + G It) / i0^2 = (1.096628e11 + 9.53077e10) /
//           55 984.2 / 1000 = 3661.23 kN
//   beta = 45 798.0 / 55 984.2 = 0.81805
//   Ncr,TF = [(3168.73 + 3661.23) - sqrt(6829.96^2 - 4 x 3168.73 x 3661.23
//            x 0.81805)] / (2 x 0.81805) = 2373.17 kN, below Ncr,z
//   class 4 in compression: lamda_T = sqrt(12 688.71 x 355 / 2373.17e3) =
//   1.37771, curve c: chi = 0.35760, Nb,TF,Rd = 0.35760 x 4504.49 = 1610.81
//   about y, curve b: lamda_y = sqrt(4504.49 / 32 822.4) = 0.37046, chi =
//   0.93763, Nb,y,Rd = 4223.56 kN
// The shift of the effective centroid (4.0794 mm up) adds dMy = -1000 x
// 4.0794 / 1000 = -4.0794 kNm (bottom flange compressed, class 4 of case 1:
// Weff fy = 671.609 kNm) by (6.61) and (6.62), Annex B class 4 with the Cm
// of a uniform moment, 1:
//   n_y = 1000 / 4223.56 = 0.23677, kyy = 1 + 0.6 x 0.37046 x 0.23677 =
//   1.05263, kzy = 0.8 kyy = 0.84210; 4.0794 / 671.609 = 0.0060741
//   (6.61): 0.23677 + 1.05263 x 0.0060741 = 0.24316
//   (6.62): 1000 / 1610.81 + 0.84210 x 0.0060741 = 0.62081 + 0.00512 = 0.62592
// The rows print the moment as it adds, |0 - 4.0794| = "(0.0+4.1)" (they
// read "(0.0-4.1)", which a reader adds as -4.1).
TEST_F(ISingleSymMember, TorsionalFlexuralBucklingAsAColumn) {
  m->L = 6;
  m->useVipping = 0;
  uniformMoment(0);
  m->NEd = 1000;
  checkBucklingISingleSym(*m);
  formatCheckRows(*m);
  EXPECT_NEAR(m->Ncrz, 3168.73, 0.01);
  EXPECT_NEAR(m->NcrT, 3661.23, 0.01);
  EXPECT_NEAR(m->NcrTF, 2373.17, 0.01);
  EXPECT_EQ(row(m->bucklingRow1Text),
            "IR = NEd/Nb,y,Rd +kyy*(My,Ed+dMy,Ed)/(xLT*My,Rd) "
            "|1000.0/4223.6+1.05*(0.0+4.1)/(1.00*671.6)|0.24| < 1.0 (Ch 6.3.3; 6.2.9.3; class 4)");
  EXPECT_EQ(row(m->bucklingRow2Text),
            "IR = NEd/Nb,TF,Rd +kzy*(My,Ed+dMy,Ed)/(xLT*My,Rd) "
            "|1000.0/1610.8+0.84*(0.0+4.1)/(1.00*671.6)|0.63| < 1.0 (Ch 6.3.3; 6.2.9.3; class 4)");
  EXPECT_NEAR(m->kyy, 1.05263, 1e-5);
  EXPECT_NEAR(m->bucklingIRMax, 0.62592, 1e-5);
  // The member keeps its load moment.
  EXPECT_EQ(m->MyEdMember, 0);
}

// NEd = 1800 kN with My = +200 kNm over 2 m (Annex B, no lateral-torsional
// check), web buckling left out (no centroid shift, N,Rk = A fy = 4845.75
// kN): the class under both is 3, so (6.61) and (6.62) take the elastic
// forms of Table B.1 and My,Rk = Wel,y fy = 671.609 kNm:
//   Ncr,y = 295 402 kN, lamda_y = sqrt(4845.75 / 295 402) = 0.12808, chi_y = 1
//   Ncr,T = 19 331.8, Ncr,TF = 15 777.2 kN below Ncr,z = 28 518.6:
//   lamda = sqrt(4845.75 / 15 777.2) = 0.55420, Phi = 0.74035, chi =
//   0.81219, Nb,TF,Rd = 3935.66 kN
//   Cmy = 0.6 + 0.4 x 1 = 1; kyy = 1 (1 + 0.6 x 0.12808 x 1800 / 4845.75) =
//   1.02855; kzy = 0.8 kyy = 0.82284
//   (6.61): 1800 / 4845.75 + 1.02855 x 200 / 671.609 = 0.37146 + 0.30629 = 0.67775
//   (6.62): 1800 / 3935.66 + 0.82284 x 200 / 671.609 = 0.45736 + 0.24503 = 0.70239
// With the class of bending alone (1) it would read Table B.1's plastic kyy
// and My,Rk = 884.150.
TEST_F(ISingleSymMember, InteractionFollowsTheClassUnderAxialForce) {
  m->ignoreWebBuckling = kTrue;
  test::calcISingleSym(*m);
  m->L = 2;
  m->useVipping = 0;
  m->interactionMethod = 2;
  uniformMoment(200);
  m->NEd = 1800;
  m->sectionClassMy = 1;  // as bending alone leaves it
  checkBucklingISingleSym(*m);
  formatCheckRows(*m);
  // The class of the combination serves the check; the section keeps the
  // class of bending alone for the section checks and the reports.
  EXPECT_EQ(m->sectionClassMy, 1);
  EXPECT_NEAR(m->kyy, 1.02855, 1e-5);
  EXPECT_EQ(row(m->bucklingRow1Text),
            "IR = NEd/Nb,y,Rd +kyy*My,Ed/(xLT*My,Rd) |1800.0/4845.8+1.03*200.0/(1.00*671.6)"
            "|0.68| < 1.0 (Ch 6.3.3; N class 4, My class 3)");
  EXPECT_EQ(row(m->bucklingRow2Text),
            "IR = NEd/Nb,TF,Rd +kzy*My,Ed/(xLT*My,Rd) |1800.0/3935.7+0.82*200.0/(1.00*671.6)"
            "|0.70| < 1.0 (Ch 6.3.3; N class 4, My class 3)");
  EXPECT_NEAR(m->bucklingIRMax, 0.70239, 1e-5);
}

// The same member with the centroid shift (web buckling taken into
// account: N,Rk = Aeff fy = 4504.49 kN, lamda_y = sqrt(4504.49 / 295 402) =
// 0.12349, Nb,TF,Rd = 3709.89 kN (lamda 0.53433, chi 0.82360); kyy = 1 +
// 0.6 x 0.12349 x 0.39960 = 1.02961, kzy = 0.82369). The shift acts where
// the member's combination is class 4 (EN 1993-1-1 5.5.2(2), Table 6.7);
// web stresses as in ShiftMomentWhereThePointIsClass4:
// - +200 kNm leaves the web class 3 (psi = (98.70 - 131.87) / -(60.92 +
//   131.87) = 0.1721, limit 34.172 / 0.7268 = 47.0 > 45.5): no shift, the
//   elastic forms and Wel,y fy = 671.609 kNm; the axial terms keep Nb,Rd
//   of the section in compression (Aeff, on the safe side):
//   (6.61): 0.39960 + 1.02961 x 200 / 671.609 = 0.39960 + 0.30661 = 0.70621
//   (6.62): 1800 / 3709.89 + 0.82369 x 0.29779 = 0.48519 + 0.24529 = 0.73048
// - -200 kNm leaves it class 4 (psi = (60.92 - 131.87) / -(98.70 + 131.87)
//   = 0.3077, limit 34.172 / 0.7715 = 44.3 < 45.5): the shift dMy = -7.343
//   kNm adds, -207.343, case 1 (671.609):
//   (6.62): 0.48519 + 0.82369 x 207.343 / 671.609 = 0.48519 + 0.25429 = 0.73948
//   printed as it adds, "(200.0+7.3)" ("(-200.0-7.3)" before)
TEST_F(ISingleSymMember, ShiftMomentWhereTheCombinationIsClass4) {
  m->L = 2;
  m->useVipping = 0;
  m->interactionMethod = 2;
  uniformMoment(200);
  m->NEd = 1800;
  checkBucklingISingleSym(*m);
  formatCheckRows(*m);
  EXPECT_EQ(row(m->bucklingRow1Text),
            "IR = NEd/Nb,y,Rd +kyy*My,Ed/(xLT*My,Rd) "
            "|1800.0/4504.5+1.03*200.0/(1.00*671.6)|0.71| < 1.0 (Ch 6.3.3; N class 4, My class "
            "3)");
  EXPECT_NEAR(m->bucklingIRMax, 0.73048, 1e-5);
  EXPECT_EQ(m->MyEdMember, 200);

  uniformMoment(-200);
  checkBucklingISingleSym(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->bucklingRow2Text[2], "1800.0/3709.9+0.82*(200.0+7.3)/(1.00*671.6)");
  EXPECT_EQ(m->bucklingRow2Text[4], " < 1.0 (Ch 6.3.3; 6.2.9.3; class 4)");
  EXPECT_NEAR(m->bucklingIRMax, 0.73948, 1e-5);
}

// Annex A divides by Weffy as the effective modulus of class 4: the smaller
// fibre modulus of the compression case of the member moment (slender
// section: 4 149 768 for the top flange in compression, 3 581 528 for the
// bottom flange), never a second moment of area.
TEST_F(ISingleSymMember, AnnexATakesTheEffectiveModulusOfTheCase) {
  m = test::slenderSection(&ui);
  member();
  m->L = 4;
  m->useVipping = 0;
  m->interactionMethod = 1;
  for (double My : {300.0, -300.0}) {
    uniformMoment(My);
    m->NEd = 500;
    checkBucklingISingleSym(*m);
    formatCheckRows(*m);
    ASSERT_EQ(m->calcError, 0);
    EXPECT_EQ(m->sectionClassMy, 4);
    const double Weff = My > 0 ? 4149768 : 3581528;
    // epsilon_y = |My + dMy| A / (NEd Weff): the web strip, 4184.36 mm2 at
    // 497.5 mm, lies 100.406 mm below the gross centroid, so eN,y = 4184.36
    // x 100.406 / 10 605.64 = 39.614 mm and dMy = -500 x 39.614 / 1000 =
    // -19.807 kNm: |300 - 19.807| = 280.193, |-300 - 19.807| = 319.807.
    const double M = My > 0 ? 280.193 : 319.807;
    EXPECT_NEAR(m->epsilony, M * 1e3 * 14790 / (500 * Weff), 2e-4) << My;
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
