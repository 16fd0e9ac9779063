// The member check of a compressed angle, worked by hand: L 100x100x10 in
// S235 (A = 1920 mm2, Iy = Iz = 177e4, Iu = 280e4, Iv = 73e4 mm4), pinned,
// L = 2 m, length factors 1, curve b (alpha = 0.34) about every axis,
// E = 210 000 MPa, gamma M0 = gamma M1 = 1.0, NEd = 100 kN.
//
// Flexural buckling, pi^2 E = 2 072 617 (32-bit pi), Nc,Rd = 451.2 kN:
//   Ncr,y = Ncr,z = 2072617 x 177e4 / 2000^2 / 1000 = 917.133 kN,
//     lamda = sqrt(451.2 / 917.133) = 0.701404, phi = 0.5 (1 + 0.34 x
//     0.501404 + 0.491968) = 0.831223, chi = 0.782916, Nb,Rd = 353.252 kN
//   Ncr,v = 2072617 x 73e4 / 4e6 / 1000 = 378.253 kN, lamda_v = 1.092178,
//     chi_v = 0.539910, Nb,v,Rd = 243.607 kN
//   Ncr,u = 1450.832 kN, lamda_u = 0.557668, chi_u = 0.857745
// Two bolts (BB.1.2): lamda = 0.5 + 0.7 x 0.701404 = 0.990983, chi =
//   0.602756, Nb,Rd = 271.963 kN; lamda_v = 0.35 + 0.7 x 1.092178 =
//   1.114525, chi_v = 0.526598, Nb,v,Rd = 237.601 kN.
// Torsional-flexural (about u and twisting, the shear centre 5 mm inside
//   both outer faces; flexural_buckling_test.cpp): Ncr,TF = 987.08 kN,
//   lamda_T = sqrt(451.2 / 987.08) = 0.676095, chi_T = 0.797036,
//   Nb,TF,Rd = 359.623 kN, above Nb,v,Rd.
// Resistances: My,Rd = Mz,Rd = 5.79318 (tips), Mu,Rd = 235 x 280e4 /
//   70.7107 / 1e6 = 9.30552 (outer corners of the tips, 100 / sqrt(2) from
//   the u axis), Mv,Rd = 4.29950 kNm.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "checks/member_actions.h"
#include "checks/result_row.h"
#include "core/checks/stability_fixture.h"
#include "model/model.h"
#include "sections/angles/angle_design.h"
#include "core/sections/angles/angle_fixture.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class AngleBuckling : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::angleModel(&ui);
    test::useL100x100x10(*m, test::kS235);
    // The settings of a member with lateral-torsional buckling off.
    m->useVipping = 0;
    m->lateralRestraints = 0;
    m->C1 = 0;
    m->supportCase = support::PinnedPinned;
    m->L = 2;
    m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
    m->loadMode = kLoadModeMemberLoads;
    m->NEd = 100;
  }
  // My of a uniform load on the simply supported span, peak at mid-span:
  // zero end moments, the distributed-load shape, mid-span governing.
  void uniformLoadMy(double peak) {
    test::setParabolicMy(*m, peak);
    m->MyEdMember = peak;
    m->MySpanGoverns = kTrue;
    m->MyAlfaH = 0;
    m->MyLinear = kFalse;
    m->loadsInZ = 1;
    m->loadsInY = 0;
  }
  test::RecordingUi ui;
  std::unique_ptr<Model> m;
};

TEST_F(AngleBuckling, CompressionAboutYZAndV) {
  checkBucklingAngle(*m);
  formatCheckRows(*m);
  EXPECT_NEAR(m->NbyRd, 353.252, 1e-3);
  EXPECT_NEAR(m->NbvRd, 243.607, 1e-3);
  const ResultRow& r1 = m->bucklingRow1Text;
  EXPECT_EQ(r1[1], "IR = NEd/Nb,y,Rd ");
  EXPECT_EQ(r1[2], "100.0/353.3");
  EXPECT_EQ(r1[3], "0.28");  // the result text joins " = " before it
  EXPECT_EQ(r1[4], " < 1.0 (Ch 6.3.1)");
  EXPECT_EQ(m->bucklingRow2Text[1], "IR = NEd/Nb,z,Rd ");
  const ResultRow& r3 = m->bucklingRow3Text;
  EXPECT_EQ(r3[1], "IR = NEd/Nb,v,Rd  = ");  // row 3 carries its own " = "
  EXPECT_EQ(r3[2], "100.0/243.6");
  EXPECT_EQ(r3[3], " = 0.41");
  EXPECT_EQ(r3[4], " < 1.0 (Ch 6.3.1)");
  // 100 / 243.607 = 0.410497 about v governs 100 / 353.252 = 0.283084.
  EXPECT_NEAR(m->bucklingIRMax, 0.410497, 2e-6);
  EXPECT_EQ(m->bucklingRow3Color, kColorGreen);
}

// The end connection changes the slendernesses: 100 / 271.963 = 0.367697
// about y and z, 100 / 237.601 = 0.420874 about v.
TEST_F(AngleBuckling, TwoBoltsTakeTheEffectiveSlenderness) {
  m->angleConnection = 2;
  checkBucklingAngle(*m);
  formatCheckRows(*m);
  EXPECT_NEAR(m->lamday, 0.990983, 2e-6);
  EXPECT_NEAR(m->lamdav, 1.114525, 2e-6);
  EXPECT_EQ(m->bucklingRow1Text[2], "100.0/272.0");
  EXPECT_EQ(m->bucklingRow3Text[2], "100.0/237.6");
  EXPECT_NEAR(m->bucklingIRMax, 0.420874, 2e-6);
}

// EN 1993-1-1 6.3.1.2(4) over the three axes and the torsional-flexural
// mode, L = 0.5 m: lamda_y = lamda_z = 0.701404 / 4 = 0.175351 <= 0.2,
// lamda_v = 1.092178 / 4 = 0.273045 > 0.2, Ncr,v = 16 x 378.253 =
// 6052.04 kN; twisting stays soft on a short member: Ncr,u = 16 x
// 1450.83 = 23213.3, NcrT = (5.11538e9 + 2072617 x 5.5556e7 / 500^2) /
// 2920.23 / 1000 = 1909.43 kN, beta = 0.631372:
//   Ncr,TF = (25122.7 - sqrt(25122.7^2 - 4 x 0.631372 x 23213.3 x
//     1909.43)) / 1.262743 = 1850.35 kN, lamda_T = sqrt(451.2 / 1850.35)
//     = 0.493808, chi_T = 0.886948, Nb,TF,Rd = 400.191 kN.
//   NEd = 50: 50 / 6052.04 = 0.0083 and 50 / 1850.35 = 0.0270 <= 0.04:
//     no buckling check.
//   NEd = 200: 200 / 6052.04 = 0.0330 <= 0.04, but 200 / 1850.35 = 0.108
//     > 0.04: the rows stay, row 3 with the torsional-flexural mode,
//     200 / 400.191 = 0.499761.
//   NEd = 300: the rows; chi_y = 1, chi_v = 0.973919 (Nb,v,Rd = 439.432):
//     300 / 451.2 = 0.664894, 300 / 400.191 = 0.749642.
TEST_F(AngleBuckling, SmallSlendernessOrForceOverThreeAxes) {
  m->L = 0.5f;
  m->NEd = 50;
  checkBucklingAngle(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->bucklingRow1Text[1],
            "No Buckling, ref ch 6.3.1.2 (4);  lamdaby/lamdabz<=0.2 or Ned/Ncry<=0.04; "
            "Ned/Ncry<=0.04");
  EXPECT_EQ(m->bucklingRow1Text[3], "");
  EXPECT_EQ(m->bucklingRow2Text[1], "");
  EXPECT_EQ(m->bucklingRow3Text[1], "");
  EXPECT_EQ(m->bucklingIRMax, 0);

  m->NEd = 200;
  checkBucklingAngle(*m);
  formatCheckRows(*m);
  EXPECT_NEAR(m->NcrTF, 1850.35, 0.01);
  EXPECT_EQ(m->bucklingRow3Text[1], "IR = NEd/Nb,TF,Rd  = ");
  EXPECT_EQ(m->bucklingRow3Text[2], "200.0/400.2");
  EXPECT_NEAR(m->bucklingIRMax, 0.499761, 2e-6);

  m->NEd = 300;
  checkBucklingAngle(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->bucklingRow1Text[4], " < 1.0 (Ch 6.3.1)");
  EXPECT_NEAR(m->NbvRd, 439.432, 1e-3);
  EXPECT_EQ(m->bucklingRow3Text[2], "300.0/400.2");
  EXPECT_NEAR(m->bucklingIRMax, 0.749642, 2e-6);
}

// Method 1 (Annex A) with a uniform load, My = 2 kNm at mid-span:
//   y and z (class 3, lamda0 = 0, CmLT = 1): n_y = 100 / 917.133 = 0.109035,
//     Cmy = Cmy,0 = 1 + 0.03 x 0.109035 = 1.003271,
//     mu_y = (1 - 0.109035) / (1 - 0.782916 x 0.109035) = 0.974121,
//     kyy = 1.003271 x 0.974121 / 0.890965 = 1.096909 = kzy (Iz = Iy)
//     rows 1 and 2: 0.283084 + 1.096909 x 2 / 5.79318 = 0.661774
//   principal axes (a = 45 deg): Mu = Mv = 2 x 0.707107 = 1.414214;
//     Cmu = 1 + 0.03 x 100 / 1450.832 = 1.002068; Cmv (the Mv diagram,
//     -My sin a, a parabola as My's) = 1 + 0.03 x 0.264374 = 1.007931,
//     mu_v = (1 - 0.264374) / (1 - 0.539910 x 0.264374) = 0.858111,
//     kvv = 1.007931 x 0.858111 / 0.735626 = 1.175756,
//     kvu = 1.002068 x 0.858111 / (1 - 100 / 1450.832) = 0.923542,
//     (6.62) about v: 0.410497 + 1.175756 x 1.414214 / 4.29950
//            + 0.923542 x 1.414214 / 9.30552 = 0.937589
//     n_u = 0.0689260, mu_u = 0.931074 / (1 - 0.857745 x 0.0689260) =
//     0.989579, kuu = 1.002068 x 0.989579 / 0.931074 = 1.065034, kuv =
//     1.007931 x 0.989579 / 0.735627 = 1.355888; Nb,u,Rd = 0.857745 x
//     451.2 = 387.014 kN:
//     (6.61) about u: 0.258389 + 1.065034 x 0.151976 + 1.355888 x
//            0.328925 = 0.866233, below: row 3 shows (6.62)
TEST_F(AngleBuckling, Method1Interaction) {
  uniformLoadMy(2);
  m->MzUniformShape = kFalse;  // the empty Mz diagram's flag is not read
  checkBucklingAngle(*m);
  formatCheckRows(*m);
  ASSERT_EQ(m->calcError, 0);
  EXPECT_NEAR(m->kyy, 1.096909, 2e-6);
  EXPECT_NEAR(m->kzy, 1.096909, 2e-6);
  EXPECT_NEAR(m->Cmu, 1.002068, 2e-6);
  EXPECT_NEAR(m->Cmv, 1.007931, 2e-6);
  EXPECT_NEAR(m->kvv, 1.175756, 2e-6);
  EXPECT_NEAR(m->kvu, 0.923542, 2e-6);
  EXPECT_NEAR(m->kuu, 1.065034, 2e-6);
  EXPECT_NEAR(m->kuv, 1.355888, 2e-6);
  EXPECT_EQ(m->lamda0, 1.0f);
  EXPECT_EQ(m->CmLt, 1.0f);
  EXPECT_EQ(m->XLtmod, 1);

  const ResultRow& r1 = m->bucklingRow1Text;
  EXPECT_EQ(r1[1], "IR = NEd/Nb,y,Rd  + kyy*My,Ed/(xLT*My,Rd) ");
  EXPECT_EQ(r1[2], "100.0/353.3+1.10*2.0/(1.00*5.8)");
  EXPECT_EQ(r1[3], "0.66");
  EXPECT_EQ(r1[4], " < 1.0 (Ch 6.3.3)");
  EXPECT_EQ(m->bucklingRow2Text[1], "IR = NEd/Nb,z,Rd  + kzy*My,Ed/(xLT*My,Rd) ");
  const ResultRow& r3 = m->bucklingRow3Text;
  EXPECT_EQ(r3[1], "IR = NEd/Nb,v,Rd  + kvv*Mv,Ed/Mv,Rd  + kvu*Mu,Ed/Mu,Rd  = ");
  // Mv,Ed = 1.414 prints as 1.41: with 1.4 the row read 0.933, not 0.94;
  // 0.4105 + 1.18 x 1.41 / 4.3 + 0.92 x 1.4 / 9.3 = 0.9359.
  EXPECT_EQ(r3[2], "100.0/243.6+1.18*1.41/4.3+0.92*1.4/9.3");
  EXPECT_EQ(r3[3], " = 0.94");
  EXPECT_EQ(r3[4], " < 1.0 (Ch 6.3.3)");
  EXPECT_NEAR(m->bucklingIRMax, 0.937589, 2e-6);
}

// Method 2 (Annex B, class 3) with the same load: Table B.3 mid-span,
// alpha_h = 0, distributed: Cmy = 0.95.
//   kyy = 0.95 (1 + 0.6 x 0.701404 x 0.283084) = 1.063177 (cap 1.111358),
//   kzy = 0.8 kyy = 0.850542 (no lateral-torsional buckling check);
//   rows: 0.283084 + 1.063177 x 0.345234 = 0.650129, 0.576720
//   Cmv = Cmu = 0.95: kvv = 0.95 (1 + 0.6 x 1.092178 x 0.410497) = 1.205551,
//   capped at 0.95 (1 + 0.6 x 0.410497) = 1.183983 = kuv;
//   Nb,u,Rd = 0.857745 x 451.2 = 387.014 kN (lamda_u 0.557668), n_u =
//   0.258389: kuu = 0.95 (1 + 0.6 x 0.557668 x 0.258389) = 1.032133 (cap
//   1.097282), kvu = 0.8 kuu = 0.825707 (Table B.1; it was kvv before);
//   (6.62): 0.410497 + 1.183983 x 1.414214 / 4.29950 + 0.825707 x
//        1.414214 / 9.30552 = 0.410497 + 0.389442 + 0.125487 = 0.925426
//        (0.979875 with kvu = kvv)
//   (6.61): 0.258389 + 1.032133 x 0.151976 + 0.389442 = 0.804688
TEST_F(AngleBuckling, Method2Interaction) {
  m->interactionMethod = 2;
  uniformLoadMy(2);
  checkBucklingAngle(*m);
  formatCheckRows(*m);
  EXPECT_NEAR(m->kyy, 1.063177, 2e-6);
  EXPECT_NEAR(m->kzy, 0.850542, 2e-6);
  EXPECT_NEAR(m->kvv, 1.183983, 2e-6);
  EXPECT_NEAR(m->kuu, 1.032133, 2e-6);
  EXPECT_NEAR(m->kvu, 0.825707, 2e-6);
  EXPECT_EQ(m->bucklingRow1Text[3], "0.65");
  EXPECT_EQ(m->bucklingRow2Text[3], "0.58");
  // 0.4105 + 1.18 x 1.4 / 4.3 + 0.83 x 1.4 / 9.3 = 0.920 would read short
  // of 0.93; with kvv 1.184 and the moments 1.414 and 1.41: 0.9257.
  EXPECT_EQ(m->bucklingRow3Text[2], "100.0/243.6+1.184*1.414/4.3+0.83*1.41/9.3");
  EXPECT_NEAR(m->bucklingIRMax, 0.925426, 2e-6);
}

// Both axes given as not buckling (factor 0.001) hold flexure, not twist
// (EN 1993-1-1 6.3.1.4(1)): without a moment row 1 reads "No Buckling" and
// row 3 takes the torsional mode (its coupled flexure about u held); with
// a moment all three rows with chi = 1 (also with two bolts, whose
// effective slenderness belongs to a member that buckles): Nb,Rd = Nc,Rd =
// 451.2 kN, row 3's axial term the torsional mode's. Over L = 2 m, It =
// 10^3 x 2 x 95 / 3 = 63 333 mm4, Iw = 2 x 100^3 x 10^3 / 36 = 5.5556e7
// mm6, i0^2 = 2 x 23.2^2 + 2 x 177e4 / 1920 = 2920.23 mm2:
//   Ncr,T = (80 769 x 63 333 + 2072617 x 5.5556e7 / 2000^2) / 2920.23
//     / 1000 = 1761.56 kN, lamda_T = sqrt(451.2 / 1761.56) = 0.506099,
//   phi = 0.5 (1 + 0.34 x 0.306099 + 0.256136) = 0.680105, chi_T =
//   0.881504, Nb,T,Rd = 397.735 kN: 100 / 397.735 = 0.251424.
TEST_F(AngleBuckling, HeldAxesTakeChiOneAndStillCheckBending) {
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 0.001f;
  m->angleConnection = 2;
  checkBucklingAngle(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->bucklingRow1Text[1], "No Buckling");
  EXPECT_EQ(m->bucklingRow1Text[3], "");
  EXPECT_EQ(m->bucklingRow2Text[1], "");
  EXPECT_EQ(m->bucklingRow3Text[1], "IR = NEd/Nb,T,Rd  = ");
  EXPECT_EQ(m->bucklingRow3Text[2], "100.0/397.7");
  EXPECT_NEAR(m->NbTRd, 397.735, 0.01);
  EXPECT_NEAR(m->bucklingIRMax, 0.251424, 2e-5);

  uniformLoadMy(2);
  checkBucklingAngle(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->Xy, 1);
  EXPECT_EQ(m->Xv, 1);
  EXPECT_EQ(m->bucklingRow1Text[2].rfind("100.0/451.2+", 0), 0u);
  EXPECT_EQ(m->bucklingRow2Text[2].rfind("100.0/451.2+", 0), 0u);
  EXPECT_EQ(m->bucklingRow3Text[2].rfind("100.0/397.7+", 0), 0u);
  EXPECT_EQ(m->bucklingRow1Text[4], " < 1.0 (Ch 6.3.3)");
  EXPECT_GT(m->bucklingIRMax, 100 / 397.735 + 2 / 5.79318);
}

// Only z held: rows 1 and 3 without a moment; with a moment row 2 too.
// Holding z (and v) leaves the member free to twist and bend about u:
// row 3 takes Nb,TF,Rd = 359.623 kN, below Nb,v,Rd = 451.2 (chi_v = 1).
TEST_F(AngleBuckling, OneHeldAxisHasNoRowWithoutMoment) {
  m->bucklingLengthFactorZ = 0.001f;
  checkBucklingAngle(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->bucklingRow1Text[1], "IR = NEd/Nb,y,Rd ");
  EXPECT_EQ(m->bucklingRow2Text[1], "");
  EXPECT_NEAR(m->NbvRd, 451.2, 1e-9);
  EXPECT_EQ(m->bucklingRow3Text[1], "IR = NEd/Nb,TF,Rd  = ");
  EXPECT_EQ(m->bucklingRow3Text[2], "100.0/359.6");
  uniformLoadMy(2);
  checkBucklingAngle(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->bucklingRow2Text[2].rfind("100.0/451.2+", 0), 0u);
}

// The member's principal moments are the largest magnitudes of Mu and Mv
// along it, each with the signs of My and Mz where it is found (not the
// projections of the member maxima by magnitude). My = 2 and Mz = +-1 kNm,
// both parabolas with their peak at mid-span, sin a = cos a = 0.707107:
//   Mz = +1: Mu = 3 x 0.707107 = 2.121320, Mv = (1 - 2) x 0.707107 =
//     -0.707107 -> 0.707107 (by magnitude 2.121320)
//   Mz = -1: Mu = 0.707107, Mv = (-1 - 2) x 0.707107 -> 2.121320
// Table A.2 keeps the largest moment and deflection by magnitude:
// MvAbsMax = (1 + 2) x 0.707107 = 2.121320 in both.
TEST_F(AngleBuckling, PrincipalMomentsKeepTheSignsAlongTheMember) {
  struct Case {
    double Mz, Mu, Mv;
    const char* vTerm;
  };
  for (const Case& c : {Case{1, 2.121320, 0.707107, "*0.7/4.3"},
                         Case{-1, 0.707107, 2.121320, "*2.1/4.3"}}) {
    SCOPED_TRACE(c.Mz);
    uniformLoadMy(2);
    for (int j = 0; j <= 50; ++j)
      m->resultMz[j] = static_cast<float>(c.Mz / 2) * m->resultMy[j];
    m->MzEdMember = 1;
    m->MzAbsMax = 1;
    m->MzUniformShape = kTrue;
    checkBucklingAngle(*m);
    formatCheckRows(*m);
    // Mu,Ed and Mv,Ed as row 3 takes them: (6.62) about v names Mv first,
    // (6.61) about u Mu.
    const CheckRow& r3 = m->bucklingRow3Data;
    const auto& n3 = r3.numbers.values();
    ASSERT_EQ(n3.size(), 8u) << m->bucklingRow3Text[2];
    const bool aboutV = r3.formula.find("kvv") != std::string::npos;
    EXPECT_NEAR(n3[aboutV ? 6 : 3].value, c.Mu, 2e-6);
    EXPECT_NEAR(n3[aboutV ? 3 : 6].value, c.Mv, 2e-6);
    EXPECT_NEAR(anglePrincipalDiagrams(*m, {}, memberDiagrams(*m)).MvAbsMax, 2.121320, 2e-6);
    EXPECT_NE(m->bucklingRow3Text[2].find(c.vTerm), std::string::npos)
        << m->bucklingRow3Text[2];
  }
}

// End forces with equal end moments My = 2 kNm (psi = 1) and no Mz: the
// moment about v is My sin a, uniform like My.
//   Method 1: Cmv = 0.79 + 0.21 + 0.36 x 0.67 x 0.264374 = 1.063767 (the
//     empty Mz diagram's psi = 0 would give 0.79 - 0.1188 x 0.264374
//     = 0.758593)
//   Method 2: Cmv = Cmy = 0.6 + 0.4 x 1 = 1.0 (not 0.6)
TEST_F(AngleBuckling, AnAxisWithoutItsOwnMomentTakesTheOtherShape) {
  m->loadMode = kLoadModeEndForces;
  test::setLinearMy(*m, 2, 2);
  m->MyEdMember = 2;
  m->MyPsi = 1;
  m->MzPsi = 0;
  checkBucklingAngle(*m);
  formatCheckRows(*m);
  EXPECT_NEAR(m->Cmv, 1.063767, 2e-6);
  EXPECT_NEAR(m->Cmu, 1 + 0.2412 * 100 / 1450.832, 2e-6);

  m->interactionMethod = 2;
  checkBucklingAngle(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->Cmy, 1.0);
  EXPECT_EQ(m->Cmv, 1.0);
  EXPECT_EQ(m->Cmu, 1.0);
}

// A curved diagram with end moments (fixed ends, uniform load q = 12 kN/m):
// My = -4 kNm at the ends, +2 at mid-span, largest deflection (design
// combination) q L^4 / (384 E Iy) = 12 x 2000^4 / (384 x 210000 x 177e4)
// = 1.345171 mm. The deflections along the principal axes are those of
// bending with Iu and Iv: Du = 177e4 x 1.345171 x 0.707107 / 73e4 =
// 2.306285 mm, Dv = 177e4 x 1.345171 x 0.707107 / 280e4 = 0.601281 mm, so
// that Table A.2 finds the same shape about v as about y:
//   pi^2 E Iv Du / (L^2 Mv) = 2072617 x 73e4 x 2.306285 / (4e6 x 2.828427e6)
//   = 0.308425 = pi^2 E Iy delta / (L^2 My)
//   Cmv = 1 + (0.308425 - 1) x 0.264374 = 0.817167
//   Cmu = 1 + (0.308425 - 1) x 100 / 1450.832 = 0.952333
// (The plain projection Du = 1.345171 x 0.707107 would give 0.127204 and
// Cmv = 0.769257.)
TEST_F(AngleBuckling, PrincipalDeflectionsBelongToIuAndIv) {
  for (int j = 0; j <= 50; ++j) {
    const double x = j / 50.0;
    m->resultMy[j] = static_cast<float>(12 * 4 / 12.0 * (6 * x - 6 * x * x - 1));
  }
  m->resultDzULS.fill(0);
  m->resultDyULS.fill(0);
  m->resultDzULS[25] = 1.345171f;
  m->MyAtStart = -4, m->MyAtMid = 2, m->MyAtEnd = -4;
  m->MyMax = 2, m->MyMin = -4, m->MyAbsMax = 4;
  m->MyEdMember = -4;
  m->MyLinear = kFalse;
  m->MyUniformShape = kTrue;
  m->MyPsi = 1;
  const PrincipalDiagrams p = anglePrincipalDiagrams(*m, {}, memberDiagrams(*m));
  EXPECT_NEAR(p.DuAbsMax, 2.306285, 2e-6);
  EXPECT_NEAR(p.DvAbsMax, 0.601281, 2e-6);
  checkBucklingAngle(*m);
  formatCheckRows(*m);
  EXPECT_NEAR(m->Cmv, 0.817167, 2e-6);
  EXPECT_NEAR(m->Cmu, 0.952333, 2e-6);
}

// Above Ncr,v = 378.253 kN (but below Ncr,y and Ncr,TF = 987 kN) Annex A
// ends the check: calcError = -1, and the check writes nothing of what it
// found before (rows, buckling values, factors about y and z): it writes
// its results only once it has finished.
TEST_F(AngleBuckling, AxialForceAboveNcrvEndsTheCheck) {
  uniformLoadMy(2);
  m->NEd = 400;
  m->bucklingIRMax = 9;
  m->bucklingRow1Data = textRow("before");
  m->NbyRd = 7, m->kyy = 7;
  checkBucklingAngle(*m);
  EXPECT_EQ(m->calcError, kTrue);
  EXPECT_EQ(m->bucklingIRMax, 9);
  EXPECT_EQ(m->bucklingRow1Data, textRow("before"));
  EXPECT_TRUE(m->bucklingRow3Data.formula.empty());
  EXPECT_EQ(m->NbyRd, 7);
  EXPECT_EQ(m->kyy, 7);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
