// Cross-section and member checks of the welded single-symmetric I, by hand
// on the section of top flange 300 x 20, web 10, bottom flange 200 x 15,
// h = 500 in S355 (gamma M0 = gamma M1 = 1): NtRd 4845.75, NcRd (class 4)
// 4504.49 kN, My,Rd 884.150 (case 2, class 1, plastic) and 671.609 kNm
// (case 1, class 3, elastic), Mz,Rd 217.127 kNm, Vz,Rd 1143.673 kN
// (i_single_sym_design_test.cpp).
#include <gtest/gtest.h>

#include <string>

#include "core/sections/welded/single_sym_fixture.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {

// One calculation point at x/L = 0.5 with its actions.
void onePoint(Model& m, double NEd, double My, double Mz = 0, double Vz = 0, double Vy = 0) {
  m.NEd = NEd;
  m.lastCalcPoint = 0;
  m.calcPointX[0] = 0.5f;
  m.MyEdAtPoints[0] = My;
  m.MzEdAtPoints[0] = static_cast<float>(Mz);
  m.VzEdAtPoints[0] = Vz;
  m.VyEdAtPoints[0] = Vy;
  m.conservativeControl = 0;
  m.IRLimit = 1.0f;
}

// The elements 1 to 4 of a row.
std::string row(const ResultRow& r) { return r[1] + "|" + r[2] + "|" + r[3] + "|" + r[4]; }

// The same moment of 500 kNm both ways: plastic for the top flange in
// compression, elastic for the bottom flange.
//   +500 / 884.150 = 0.5655; -500: 500 / 671.609 = 0.7445
TEST(ISingleSymSectionCheck, TheSignOfMyPicksTheCase) {
  auto m = test::mainSection();
  onePoint(*m, 0, 500);
  checkSectionISingleSym(*m);
  EXPECT_EQ(row(m->sectionRow1Text),
            "IR = My,Ed/My,Rd = |500.0/884.1 = |0.57| < 1.0 (0.50L; Ch 6.2.5)");
  EXPECT_NEAR(m->sectionRow1IR, 0.56552, 1e-5);
  EXPECT_EQ(m->sectionRow2Text[1], "");
  EXPECT_DOUBLE_EQ(m->sectionIRMax, m->sectionRow1IR);

  onePoint(*m, 0, -500);
  checkSectionISingleSym(*m);
  EXPECT_EQ(row(m->sectionRow1Text),
            "IR = My,Ed/My,Rd = |500.0/671.6 = |0.74| < 1.0 (0.50L; Ch 6.2.5)");
  EXPECT_NEAR(m->sectionRow1IR, 0.74448, 1e-5);
}

// NEd = 1800 kN with My = +400 kNm: the class under both is 3 (alpha =
// 0.7226), so the linear sum with the elastic resistance:
//   1800 / 4504.49 + 400 / 671.609 = 0.39960 + 0.59558 = 0.99519
// (with the class of bending alone, 1, MN,y,Rd = 884.150 (1 - 0.37146) /
// (1 - 0.5 x 0.34066) = 669.81 would give 400 / 669.81 = 0.597).
// Row 1 holds the larger single action, My: 400 / 884.150 = 0.45241.
TEST(ISingleSymSectionCheck, AxialForceWithMyTakesItsOwnClass) {
  auto m = test::mainSection();
  onePoint(*m, 1800, 400);
  checkSectionISingleSym(*m);
  EXPECT_EQ(m->sectionClassCurrent, 3);
  EXPECT_EQ(row(m->sectionRow2Text), "IR = NEd/NRd+My,Ed/My,Rd = |1800.0/4504.5+400.0/671.6 = "
                                     "|1.00| < 1.0 (0.50L; Ch 6.2.1/6.2.9)");
  EXPECT_NEAR(m->sectionRow2IR, 0.99519, 1e-5);
  EXPECT_EQ(m->sectionRow2Color, kColorGreen);
  EXPECT_NEAR(m->sectionRow1IR, 0.45241, 1e-5);
  EXPECT_DOUBLE_EQ(m->NRd, m->NcRd);
}

// NEd = 1800 kN with My = +400 and Mz = 20 kNm: the classes under the axial
// force (3 with My, 4 with Mz) give the linear sum
//   0.39960 + 400 / 671.609 + 20 / 130.167 = 0.39960 + 0.59558 + 0.15365
//   = 1.14883, red
// (the classes of bending alone, 1 and 1, would give 0.39960 + 400 / 884.150
// + 20 / 217.127 = 0.94412 and pass).
TEST(ISingleSymSectionCheck, AxialForceWithBothMomentsTakesTheirOwnClasses) {
  auto m = test::mainSection();
  onePoint(*m, 1800, 400, 20);
  checkSectionISingleSym(*m);
  EXPECT_EQ(m->sectionClassNMy, 3);
  EXPECT_EQ(m->sectionClassNMz, 4);
  EXPECT_EQ(row(m->sectionRow2Text),
            "IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = |1800.0/4504.5+400.0/671.6+20.0/130.2 = "
            "|1.15| > 1.0 (0.50L; Ch 6.2.1/6.2.9)");
  EXPECT_NEAR(m->sectionRow2IR, 1.14883, 1e-5);
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
}

// NEd = 1800 kN with Mz = 50 kNm: compression with Mz takes the class of
// compression alone, 4 (web d / tw = 45.5), so the linear sum with the
// effective Mz,Rd = 366 666.7 x 355 / 1e6 = 130.167 kNm:
//   0.39960 + 50 / 130.167 = 0.78372
TEST(ISingleSymSectionCheck, AxialForceWithMz) {
  auto m = test::mainSection();
  onePoint(*m, 1800, 0, 50);
  checkSectionISingleSym(*m);
  EXPECT_EQ(row(m->sectionRow2Text), "IR = NEd/NRd+Mz,Ed/Mz,Rd = |1800.0/4504.5+50.0/130.2 = "
                                     "|0.78| < 1.0 (0.50L; Ch 6.2.1/6.2.9)");
  EXPECT_NEAR(m->sectionRow2IR, 0.78372, 1e-5);
  // Row 1: Mz alone in class 1, 50 / 217.127 = 0.2303 < the axial 0.3996.
  EXPECT_EQ(m->sectionRow1Text[1], "IR = NEd/NRd = ");
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (Ch 6.2.4)");
}

// A tension above Npl,Rd (5000 > 4845.75 kN) leaves no MN,y,Rd: the linear
// sum 5000 / 4845.75 + 100 / 884.150 = 1.03183 + 0.11310 = 1.14494, red.
TEST(ISingleSymSectionCheck, NoReducedResistanceLeftTakesTheLinearSum) {
  auto m = test::mainSection();
  onePoint(*m, -5000, 100);
  checkSectionISingleSym(*m);
  EXPECT_EQ(row(m->sectionRow2Text), "IR = NEd/NRd+My,Ed/My,Rd = |-5000.0/4845.8+100.0/884.1 = "
                                     "|1.14| > 1.0 (0.50L; Ch 6.2.1/6.2.9)");
  EXPECT_NEAR(m->sectionRow2IR, 1.14494, 1e-5);
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
  EXPECT_EQ(row(m->sectionRow1Text), "IR = NEd/NRd = |-5000.0/4845.8 = |1.03| > 1.0 (Ch 6.2.3)");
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
    EXPECT_EQ(row(m->sectionRow3Text),
              "IR = Vz,Ed/Vz,Rd = |300.0/438.3 = |0.68| < 1.0 (0.50L; Ch 6.2.6 Support "
              "stiffener recommended)")
        << "My " << My;
    EXPECT_NEAR(m->sectionRow3IR, 0.68443, 1e-5);
  }
}

// A member without actions: every row empty, every ratio 0.
TEST(ISingleSymSectionCheck, NoActionsNoRows) {
  auto m = test::mainSection();
  onePoint(*m, 0, 0);
  m->sectionRow1Text[1] = "stale";
  checkSectionISingleSym(*m);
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
  for (const Case& c : {Case{200, 1284.14, 0.64348, 0.35153, "200.0/(0.64*884.1) = "},
                        Case{-200, 454.885, 0.37019, 0.80444, "-200.0/(0.37*671.6) = "}}) {
    uniformMoment(c.My);
    m->NEd = 0;
    checkBucklingISingleSym(*m);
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
TEST_F(ISingleSymMember, TorsionalFlexuralBucklingAsAColumn) {
  m->L = 6;
  m->useVipping = 0;
  uniformMoment(0);
  m->NEd = 1000;
  checkBucklingISingleSym(*m);
  EXPECT_NEAR(m->Ncrz, 3168.73, 0.01);
  EXPECT_NEAR(m->NcrT, 3661.23, 0.01);
  EXPECT_NEAR(m->NcrTF, 2373.17, 0.01);
  EXPECT_EQ(row(m->bucklingRow1Text), "IR = NEd/Nb,y,Rd |1000.0/4223.6|0.24| < 1.0 (Ch 6.3.1)");
  EXPECT_EQ(row(m->bucklingRow2Text), "IR = NEd/Nb,TF,Rd |1000.0/1610.8|0.62| < 1.0 (Ch 6.3.1)");
  EXPECT_NEAR(m->bucklingIRMax, 1000 / 1610.81, 1e-5);
}

// NEd = 1800 kN with My = +200 kNm over 2 m (Annex B, no lateral-torsional
// check): the class under both is 3, so (6.61) and (6.62) take the elastic
// forms of Table B.1 and My,Rk = Wel,y fy = 671.609 kNm:
//   Ncr,y = 295 402 kN, lamda_y = sqrt(4504.49 / 295 402) = 0.12349, chi_y = 1
//   Ncr,T = 19 331.8, Ncr,TF = 15 777.2 kN below Ncr,z = 28 518.6:
//   lamda = sqrt(4504.49 / 15 777.2) = 0.53433, chi = 0.82360, Nb,TF,Rd =
//   3709.89 kN
//   Cmy = 0.6 + 0.4 x 1 = 1; kyy = 1 (1 + 0.6 x 0.12349 x 1800 / 4504.49) =
//   1.02961; kzy = 0.8 kyy = 0.82369
//   (6.61): 1800 / 4504.49 + 1.02961 x 200 / 671.609 = 0.39960 + 0.30661 = 0.70621
//   (6.62): 1800 / 3709.89 + 0.82369 x 200 / 671.609 = 0.48519 + 0.24529 = 0.73048
// With the class of bending alone (1) it would read Table B.1's plastic kyy
// = 0.96942 and My,Rk = 884.150: 0.61889.
TEST_F(ISingleSymMember, InteractionFollowsTheClassUnderAxialForce) {
  m->L = 2;
  m->useVipping = 0;
  m->interactionMethod = 2;
  uniformMoment(200);
  m->NEd = 1800;
  m->sectionClassMy = 1;  // as bending alone would leave it
  checkBucklingISingleSym(*m);
  EXPECT_EQ(m->sectionClassMy, 3);
  EXPECT_NEAR(m->kyy, 1.02961, 1e-5);
  EXPECT_EQ(row(m->bucklingRow1Text),
            "IR = NEd/Nb,y,Rd +kyy*My,Ed/(xLT*My,Rd) |1800.0/4504.5+1.03*200.0/(1.00*671.6)"
            "|0.71| < 1.0 (Ch 6.3.3)");
  EXPECT_EQ(row(m->bucklingRow2Text),
            "IR = NEd/Nb,TF,Rd +kzy*My,Ed/(xLT*My,Rd) |1800.0/3709.9+0.82*200.0/(1.00*671.6)"
            "|0.73| < 1.0 (Ch 6.3.3)");
  EXPECT_NEAR(m->bucklingIRMax, 0.73048, 1e-5);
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
    ASSERT_EQ(m->calcError, 0);
    EXPECT_EQ(m->sectionClassMy, 4);
    EXPECT_NEAR(m->Weffy, My > 0 ? 4149768 : 3581528, 5) << My;
    // epsilon_y = |My| A / (NEd Weff) = 300e3 x 14790 / (500 x Weff)
    EXPECT_NEAR(m->epsilony, 300e3 * 14790 / (500 * m->Weffy), 1e-9) << My;
  }
}

}  // namespace
}  // namespace membrix
