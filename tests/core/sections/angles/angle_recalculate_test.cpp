// An angle member through the whole recalculation: section route, member
// analysis, section and member checks, result text, diagrams and the
// detailed result grid.
//
// L 100x100x10 (EN 10056-1 values, as the resistance tests) in S235, L = 2 m
// pinned, permanent loads N = 50 kN and q = 1 kN/m in z, EN 1990 Eq 6.10
// (gamma G = 1.35), Annex B (the shipped setting), gamma M0 = gamma M1 = 1.0:
//   NEd = 67.5 kN, qEd = 1.35 kN/m, My = 1.35 x 2^2 / 8 = 0.675 kNm at
//   mid-span, Vz = 1.35 kN at the ends.
// Section control:
//   row 1 at 0.50 L, the tip of the h-leg, compressed by N and My:
//     67.5 / 451.2 + 0.675 / 5.79318 = 0.149601 + 0.116516 = 0.266117
//   row 2 at 0.50 L, point 1 on the h-leg's toe arc (r2 = 6, centred at
//     (4, 94) from the heel), where Mu = 0.477297 and Mv = -0.477297 add
//     most, at (7.03507, 99.17575), 65.15330 from u and 35.20239 from v
//     (angle_high_shear_test.cpp): 0.149601 + 0.477297 (65.15330 / 280e4
//     + 35.20239 / 73e4) x 1e6 / 235 = 0.149601 + 0.145203 = 0.294804
//     (0.301161 at the square corner (10, 100), which the outline does
//     not have)
//   row 3: 1.35 / 81.4064 = 0.016583
// Buckling control (the flexural values of the buckling tests), Table B.3
// mid-span, alpha_h = 0: Cmy = 0.95 = Cmv:
//   row 1: 67.5 / 353.252 + 1.026395 x 0.116516 = 0.310674
//     (kyy = 0.95 (1 + 0.6 x 0.701404 x 0.191082))
//   row 2: 0.191082 + 0.8 x 1.026395 x 0.116516 = 0.286755
//   row 3: kvv = 0.95 (1 + 0.6 x 0.277086) = 1.107939 (capped) = kuv;
//     Nb,u,Rd = 0.857745 x 451.2 = 387.015 (lamda_u 0.557668), kuu = 0.95
//     (1 + 0.6 x 0.557668 x 0.174412) = 1.005440, kvu = 0.8 kuu =
//     0.804352 (Table B.1):
//     (6.62): 67.5 / 243.607 + 1.107939 x 0.477297 / 4.29950 + 0.804352 x
//     0.477297 / 9.30553 = 0.277086 + 0.122995 + 0.041257 = 0.441337 (Mu,Rd
//     at the outer corners of the tips); (6.61): 0.174412 + 1.005440 x
//     0.477297 / 9.30553 + 0.122995 = 0.348978
//     (with kvu = kvv: 0.456908)
//   two bolts: Nb,v,Rd = 237.601, kvv = 1.111931; lamda_u = 0.35 + 0.7 x
//     0.557668 = 0.740368, chi_u = 0.760431, Nb,u,Rd = 343.107, kuu =
//     1.033023, kvu = 0.826418: row 3 = 0.284090 + 0.123438 + 0.042388 =
//     0.449916
//   (the torsional-flexural mode, Nb,TF,Rd = 359.6, does not govern)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/main/result_pane.h"
#include "checks/settings_in_use.h"
#include "model/errors.h"
#include "model/model.h"
#include "core/sections/angles/angle_fixture.h"
#include "run/detailed_result.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/member_generator.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class AngleMember : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::startedModel(&ui);
    test::putL100x100x10(*m, 39);
    m->sectionType = section::AngleEqual;
    m->rowL1 = 39;
    m->steelGrade = test::kS235;
    m->L = 2;
    m->loadNValue[1] = 50;
    m->loadQValue[1] = 1;
    m->useVipping = 1;
    m->lateralRestraints = 2;
  }
  void recalculateOk() {
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
  }
  // End forces: only the axial force.
  void axialEndForce(float N) {
    m->loadMode = kLoadModeEndForces;
    m->NEndforce = N;
    for (int end = 1; end <= 2; ++end)
      m->MyEndforce[end] = m->MzEndforce[end] = m->VyEndforce[end] = m->VzEndforce[end] = 0;
  }
  bool shown(const std::string& text) const { return pane.find(pane.texts(), text) != nullptr; }

  test::RecordingUi ui;
  test::ResultPane pane{ui};
  std::unique_ptr<Model> m;
};

TEST_F(AngleMember, CalculatesAndShowsItsRows) {
  recalculateOk();
  ASSERT_EQ(m->interactionMethod, 2);
  EXPECT_EQ(ui.text("membrix", "obeam"), "L 100x100x10");
  // An angle has no lateral-torsional buckling check; the user's tick stays.
  EXPECT_EQ(m->useVipping, 1);
  EXPECT_EQ(m->lateralRestraints, 2);
  EXPECT_EQ(settingsInUse(*m).useVipping, 0);
  EXPECT_EQ(settingsInUse(*m).lateralRestraints, 0);
  EXPECT_EQ(settingsInUse(*m).torsionSusceptible, 0);
  EXPECT_NEAR(m->NEd, 67.5, 1e-4);

  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.50L, point: 1, Ch 6.2.1)");
  EXPECT_NEAR(m->sectionRow1IR, 0.266117, 5e-6);
  EXPECT_EQ(m->sectionRow2Text[4], " < 1.0 (0.50L, point: 1, Ch 6.2.1)");
  EXPECT_NEAR(m->sectionRow2IR, 0.294804, 5e-6);
  EXPECT_EQ(m->sectionRow3Text[1], "IR = Vz,Ed/Vz,Rd = ");
  EXPECT_NEAR(m->sectionRow3IR, 0.016583, 5e-6);
  EXPECT_NEAR(m->sectionIRMax, 0.294804, 5e-6);

  // The small moments print with the digit the rows need: 0.1911 + 1.03 x
  // 0.68 / 5.8 = 0.3118 (0.7: 0.3154, not 0.31); 0.2771 + 1.11 x 0.48 /
  // 4.3 + 0.80 x 0.5 / 9.3 = 0.4440 (0.5: 0.4493, not 0.44).
  EXPECT_EQ(m->bucklingRow1Text[2], "67.5/353.3+1.03*0.68/(1.00*5.8)");
  EXPECT_EQ(m->bucklingRow1Text[3], "0.31");
  EXPECT_EQ(m->bucklingRow2Text[3], "0.29");
  EXPECT_EQ(m->bucklingRow3Text[2], "67.5/243.6+1.11*0.48/4.3+0.80*0.5/9.3");
  EXPECT_EQ(m->bucklingRow3Text[3], " = 0.44");
  EXPECT_NEAR(m->bucklingIRMax, 0.441337, 5e-6);

  // The main window's result text, with both blocks.
  EXPECT_TRUE(shown("SECTION CONTROL:"));
  EXPECT_TRUE(shown("BUCKLING CONTROL:"));
  // Row 3's " = " stands after its numbers, its ratio alone in the column.
  EXPECT_TRUE(shown("0.44"));
  EXPECT_FALSE(shown(" = 0.44"));
  // The moment diagram of the main window was drawn.
  EXPECT_NE(std::find(ui.panesAsked.begin(), ui.panesAsked.end(), "membrix.PicMy"),
            ui.panesAsked.end());

  // The detailed result grid lists the angle's own values.
  const DetailedResultGrid g = detailedResultGrid(*m);
  bool ncry = false, az = false;
  for (int r = 0; r < DetailedResultGrid::kRows; ++r) {
    if (g.at(r, 0).text == " Ncr,y") ncry = g.at(r, 1).text == "917.133";
    if (g.at(r, 0).text == " Az") az = g.at(r, 1).text == "600 ";
  }
  EXPECT_TRUE(ncry);
  EXPECT_TRUE(az);
}

// The end connection is the angle's own input: two bolts change the
// v-axis result (and those about y and z) of the same member.
TEST_F(AngleMember, TwoBoltsChangeTheVAxisResult) {
  recalculateOk();
  const std::string oneBolt = m->bucklingRow3Text[2];
  m->angleConnection = 2;
  recalculateOk();
  EXPECT_NE(m->bucklingRow3Text[2], oneBolt);
  EXPECT_EQ(m->bucklingRow3Text[2].rfind("67.5/237.6+1.11*", 0), 0u);
  EXPECT_NEAR(m->bucklingIRMax, 0.449916, 5e-6);
}

// Without compression the member in bending keeps (6.61) and (6.62), with
// the factors of NEd = 0 and no axial term: the limit of the compressed
// member's rows as NEd falls to 0 (the tension is not counted on to lower
// them). The member of CalculatesAndShowsItsRows in tension, My = 0.675
// kNm at mid-span (Mu = 0.477297, Mv = -0.477297), Table B.3 Cmy = Cmu =
// Cmv = 0.95, Table B.1 class 3 at n = 0: kyy = kuu = kvv = kuv = 0.95,
// kzy = 0.8 kyy = 0.76, kvu = 0.8 kuu = 0.76:
//   row 1: 0.95 x 0.675 / 5.79318 = 0.95 x 0.116516 = 0.110690
//   row 2: 0.76 x 0.116516 = 0.088552
//   row 3, (6.61) about u: 0.95 x (0.477297 / 9.30553 + 0.477297 / 4.29950)
//     = 0.95 x (0.051292 + 0.111012) = 0.154189; (6.62) about v: 0.95 x
//     0.111012 + 0.76 x 0.051292 = 0.144443
// N = 0 gives the same rows; the least compression (N = 0.01 kN, NEd =
// 0.0135) adds about 0.0135 / 387.0 + 0.0135 / 243.6 to them. Without a
// moment either there is nothing to check: no rows, bucklingIRMax 0.
TEST_F(AngleMember, WithoutCompressionTheRowsAreThoseOfBendingAlone) {
  recalculateOk();
  ASSERT_GT(m->bucklingIRMax, 0);
  for (const float N : {-50.0f, 0.0f}) {
    SCOPED_TRACE(N);
    m->loadNValue[1] = N;
    pane.surface.forget();
    recalculateOk();
    EXPECT_EQ(m->bucklingRow1Text[1], "IR = kyy*My,Ed/(xLT*My,Rd) ");
    EXPECT_EQ(m->bucklingRow1Text[2], "0.95*0.7/(1.00*5.8)");
    EXPECT_EQ(m->bucklingRow1Text[3], "0.11");
    EXPECT_EQ(m->bucklingRow2Text[2], "0.76*0.7/(1.00*5.8)");
    EXPECT_EQ(m->bucklingRow2Text[3], "0.09");
    EXPECT_EQ(m->bucklingRow3Text[1], "IR = kuu*Mu,Ed/Mu,Rd  + kuv*Mv,Ed/Mv,Rd  = ");
    EXPECT_EQ(m->bucklingRow3Text[2], "0.95*0.48/9.3+0.95*0.477/4.3");
    EXPECT_EQ(m->bucklingRow3Text[3], " = 0.15");
    EXPECT_EQ(m->bucklingRow3Text[4], " < 1.0 (Ch 6.3.3)");
    EXPECT_NEAR(m->bucklingIRMax, 0.154189, 5e-6);
    EXPECT_TRUE(shown("BUCKLING CONTROL:"));
  }
  // Tension at mid-span: the heel side is stretched by N and My.
  m->loadNValue[1] = -50;
  recalculateOk();
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.50L, point: 2, Ch 6.2.1)");

  m->loadNValue[1] = 0.01f;
  recalculateOk();
  EXPECT_NEAR(m->bucklingIRMax, 0.154189, 1e-4);
  EXPECT_GT(m->bucklingIRMax, 0.154189);

  m->loadNValue[1] = -50;
  m->loadQValue[1] = 0;
  pane.surface.forget();
  recalculateOk();
  for (const ResultRow* row : {&m->bucklingRow1Text, &m->bucklingRow2Text, &m->bucklingRow3Text})
    for (int e = 1; e <= 4; ++e) EXPECT_EQ((*row)[e], "");
  EXPECT_EQ(m->bucklingIRMax, 0);
  EXPECT_FALSE(shown("BUCKLING CONTROL:"));
}

// The largest ratio of an angle in bending runs on through NEd = 0. End
// moments My = 5 kNm at both ends (psi = 1, Cm = 1), Mu = 5 cos 45 =
// 3.535534, Mv = -3.535534; Mu,Rd = 280e4 / 70.7107 x 235 = 9.305525 kNm
// (tips), Mv,Rd = 73e4 / 39.9 x 235 = 4.299499 kNm (heel):
//   section row 2, the h-leg's toe arc at (7.03507, 99.17575) from the heel
//     (65.15330 from u, 35.20239 from v; CalculatesAndShowsItsRows):
//     3.535534 (65.15330 / 280e4 + 35.20239 / 73e4) 1e6 / 235 = 1.075577
//     (1.12266 at the square corner)
//   NEd <= 0, Table B.1 at n = 0, (6.61) about u: 3.535534 / 9.305525 +
//     3.535534 / 4.299499 = 0.379939 + 0.822313 = 1.202252: above the
//     section check, as every moment of an angle bends it about both
//     principal axes and each term takes its least resistance
//   NEd = 1 kN: nu = 1 / 387.015, nv = 1 / 243.607 (the flexural values of
//     CalculatesAndShowsItsRows), kuu = 1 + 0.6 x 0.557668 x 0.0025839 =
//     1.000865, kuv = kvv = 1 + 0.6 x 0.0041050 (lamda v > 1, capped) =
//     1.002463: 0.0025839 + 1.000865 x 0.379939 + 1.002463 x 0.822313 =
//     1.207190
// Before, the rows came only under compression: the section's 1.12266 at
// NEd = 0, 1.2072 at 1 kN.
TEST_F(AngleMember, TheLargestRatioRunsOnThroughNoAxialForce) {
  struct Case {
    float N;
    double IR;
  };
  for (const Case c : {Case{-1, 1.202252}, Case{0, 1.202252}, Case{1, 1.207190}}) {
    SCOPED_TRACE(c.N);
    m->loadMode = kLoadModeEndForces;
    m->NEndforce = c.N;
    m->MyEndforce[1] = m->MyEndforce[2] = 5;
    recalculateOk();
    EXPECT_NEAR(m->sectionRow2IR, 1.075577 + 1.0 * c.N / 451.2, 5e-6);
    EXPECT_EQ(m->bucklingRow3Text[1].rfind(c.N > 0 ? "IR = NEd/Nb,u,Rd  + kuu*" : "IR = kuu*", 0), 0u);
    EXPECT_NEAR(m->bucklingIRMax, c.IR, 5e-6);
  }
}

// An unequal angle from the shipped table runs the same chain.
TEST_F(AngleMember, UnequalAngleFromTheShippedTable) {
  m->sectionType = section::AngleUnequal;
  m->rowL2 = 44;
  recalculateOk();
  EXPECT_EQ(ui.text("membrix", "obeam"), "L 200x100x10");
  EXPECT_EQ(m->sectionClassN, 4);
  EXPECT_GT(m->sectionIRMax, 0);
  EXPECT_GT(m->bucklingIRMax, 0);
  EXPECT_NE(m->bucklingRow3Text[1], "");
}

// A class 4 angle in compression, end forces: L 200x100x10 (shipped table:
// A 2924.14, ez 69.3024, ey 20.1280, Iy 1218.58e4, Iz 210.339e4, Iu
// 1293.71e4, Iv 135.214e4, alfa 14.75284 deg, u2 37.1123; r1 15, toes r2
// 7.5) in S355, L = 0.3 m pinned, NEd = 800 kN, gamma M0 = gamma M1 = 1.0,
// Annex B.
//   Compression: b-bar = h = 200 for both legs (EN 1993-1-5 4.4(2)),
//   lamda_p = 20 / (28.4 x 0.813617 x 0.655744) = 1.319951, rho = 0.649699;
//   the long leg loses 70.0602 mm, the short one 35.0301 mm at its tip,
//   each 10 mm thick less its toe's spandrel (1 - pi/4) 7.5^2 = 12.0715
//   mm2, which the table never had: 688.5309 mm2 centred (4.9417,
//   164.3851) and 338.2298 mm2 centred (81.9196, 4.8813) from the heel:
//   Aeff = 2924.14 - 688.531 - 338.230 = 1897.382 mm2, Nc,Rd = 673.571 kN;
//   the effective centroid moves (688.531 x (164.3851 - 69.3024) + 338.230
//   x (4.8813 - 69.3024)) / 1897.382 = 23.02028 mm along the long leg and
//   (688.531 x (4.9417 - 20.1280) + 338.230 x (81.9196 - 20.1280)) /
//   1897.382 = 5.50417 mm along the short one, both towards the heel.
//   NEd eN: dMy = 800 x 23.02028e-3 = 18.41622 kNm (compresses the long
//   leg's tip), dMz = -800 x 5.50417e-3 = -4.40333 kNm (compresses the
//   short leg's tip); about u and v: dMu = 16.68779, dMv = -8.94786.
//   Section check, EN 1993-1-1 6.2.9.3(1): NEd acts at the gross centroid
//   on the effective section in compression (EN 1993-1-5 4.3(3)), whose
//   tips lie 129.940 mm and 64.970 mm from the heel: about its centroid,
//   14.6239 and 46.2821 mm from the heel, Iy = 3276214, Iz = 557344, Iyz
//   = -750675 mm4; no load moment. Both rows take the real stress, the
//   free bending of that section (the y/z row too: the shift moments are
//   not moments in the planes of y and z): at the inner corner of the long
//   leg's cut tip (10, 129.940) 800 / 1897.382 = 421.634 MPa, dMu 391.240
//   and dMv 404.487 MPa compression (dMy 629.525 and dMz 166.201 MPa,
//   taken about y and z in free bending): (421.634 + 795.727) / 355 =
//   3.429184 (the short leg's cut tip 3.262748, the heel 1.135430); the
//   same, in proportion, as L 200x100x10 S355 under 221.73 kN
//   (AngleEffective). The gross tips, which the effective section leaves
//   out, take NEd / Aeff and NEd eN on the sections of bending (EN
//   1993-1-1 (6.44)), less.
//   (On the square strips, Aeff 1873.24: row 1, each shift moment bent in
//   its own plane, 2.601436, and row 2, 4.184408 at the short leg's cut
//   tip; before that, NEd eN took the stresses of the moments' own
//   effective sections at their corners: 2.539677 and 3.359062; before
//   that, over c with the long leg alone reduced: 1.886706 and 1.978563.)
// Buckling (6.61, 6.62; Table 6.7 with Aeff, Weff and dM): chi_y = chi_z =
//   chi_u = chi_v = 1 (lamda = sqrt(673.571 / Ncr) with Aeff (6.50): y
//   0.048992, z 0.117922, u 0.047548 (Ncr,u = pi^2 x 210000 x 1293.71e4 /
//   300^2 = 297 930 kN), v 0.147076 (Ncr,v = 31 138.5 kN)), psi = 1 for
//   the uniform dM: Cm = 1.0. The moment resistances, the smallest over
//   both signs and every fibre of the outlines of the effective sections of
//   bending, each leg with the k_sigma of its own stress ratio (EN 1993-1-5
//   Table 4.2), each strip the outline's:
//   My > 0: the long leg's tip, psi = -69.3024 / 130.6976 = -0.530250,
//     k_sigma 0.701034, c/t 17.5 > 14.3057: rho = 0.791418 (lamda_p
//     1.033766), the tip loses (1 - rho) 130.6976 = 27.2612 mm: My,Rd =
//     25.6215 at the kept tip's outer corner (24.7446 with the square
//     strip); My < 0 the gross section, 33.0991
//   Mz > 0 compresses the whole long leg (psi 1, k 0.43): Mz,Rd = 8.92287
//     (8.91781)
//   Mu > 0: the long leg's tip, psi = -0.484987, k_sigma 0.688312, rho
//     0.785793, 28.8497 mm lost: Mu,Rd = 25.4056 at the inner corner of the
//     kept tip (24.3496)
//   Mv: both legs class 3 with their own psi (Mv < 0, both tips
//     compressed: the long leg psi -1.730416, k_sigma 1.142991, 17.5 <=
//     21 x 0.813616 x 1.069108 = 18.2667; the short one c/t 7.5), the gross
//     section: Mv,Rd = 355 / 44.7252 = 7.93736 on the short leg's toe arc
//     at (99.753, 4.409) (7.72498 at the square corner)
//   row 1: kyy = 1 + 0.6 x 0.048992 x 1.187700 = 1.034913, kyz = kzz =
//     1.084033: 1.187700 + 1.034913 x 18.41622 / 25.6215 + 1.084033 x
//     4.40333 / 8.92287 = 1.187700 + 0.743873 + 0.534958 = 2.466531
//   row 3: torsional-flexural, Ncr,TF = 1440.03 kN (NcrT = 1466.44; the
//     cubic of the principal axes), lamda_T = sqrt(673.571 / 1440.03) =
//     0.683921, chi_T = 0.792713, Nb,TF,Rd = 533.948 kN; kvv = kuv = 1 +
//     0.6 x 0.147076 x 1.187700 = 1.104809, kuu = 1 + 0.6 x 0.047548 x
//     1.187700 = 1.033884, kvu = 0.827107:
//     (6.62): 800 / 533.948 + 1.104809 x 8.94786 / 7.93736 + 0.827107 x
//     16.68779 / 25.4056 = 1.498273 + 1.245462 + 0.543290 = 3.287025
//     (6.61): 1.187700 + 1.033884 x 16.68779 / 25.4056 + 1.245462 =
//     3.112275
//   (On the square strips 3.452946; with k_sigma = 0.43 over the whole
//   long leg, as before that: My,Rd 13.5570, Mu,Rd 12.3384, Mv,Rd 6.70730
//   and 4.226245; with the gross area about u and v: kvv 1.131790,
//   4.272906.)
TEST_F(AngleMember, Class4InCompressionTakesTheShiftOfItsCentroid) {
  m->sectionType = section::AngleUnequal;
  m->rowL2 = 44;
  m->steelGrade = test::kS355;
  m->L = 0.3f;
  axialEndForce(800);
  recalculateOk();
  ASSERT_EQ(m->sectionClassN, 4);
  EXPECT_NEAR(m->Aeff, 1897.382, 0.01);
  EXPECT_NEAR(m->eNy, -23.02028, 1e-4);
  EXPECT_NEAR(m->eNz, -5.50417, 1e-5);

  const ResultRow& r1 = m->sectionRow1Text;
  EXPECT_EQ(r1[1],
            "IR = NEd/NRd+dMy,Ed/My,Aeff,Rd+dMz,Ed/Mz,Aeff,Rd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ");
  // dMy,Ed 18.4 and dMz,Ed 4.4 over the section in compression in free
  // bending there, 355 / 629.525 x 18.41622 = 10.39 and 355 / 166.201 x
  // 4.40333 = 9.4: 1.1877 + 18.4 / 10.39 + 4.4 / 9.4 = 3.4267, the row's
  // 3.43; the load moments of 0 show the gross section's resistances
  // there: 355 x 1218.58e4 / (129.940 - 69.302) / 1e6 = 71.3 and 355 x
  // 210.339e4 / (20.128 - 10) / 1e6 = 73.7.
  EXPECT_EQ(r1[2], "800.0/673.6+18.4/10.39+4.4/9.4+0.0/71.3+0.0/73.7 = ");
  EXPECT_EQ(r1[4], " > 1.0 (0.00L, point: 1, Ch 6.2.9.3)");
  EXPECT_NEAR(m->sectionRow1IR, 3.429184, 1e-5);
  const ResultRow& r2 = m->sectionRow2Text;
  EXPECT_EQ(r2[1],
            "IR = NEd/NRd+dMu,Ed/Mu,Aeff,Rd+dMv,Ed/Mv,Aeff,Rd+Mu,Ed/Mu,Rd+Mv,Ed/Mv,Rd = ");
  // The same fibre and stress: 1.1877 + 16.7 / 15.1 + 8.9 / 7.85 = 3.4274.
  EXPECT_EQ(r2[2], "800.0/673.6+16.7/15.1+8.9/7.85+0.0/75.0+0.0/85.0 = ");
  EXPECT_EQ(r2[4], " > 1.0 (0.00L, point: 1, Ch 6.2.9.3)");
  EXPECT_NEAR(m->sectionRow2IR, 3.429184, 1e-5);
  EXPECT_EQ(m->sectionRow2Color, kColorRed);

  EXPECT_NEAR(m->MyRdMin, 25.6215, 1e-4);
  EXPECT_NEAR(m->MzRdMin, 8.92287, 1e-5);
  EXPECT_NEAR(m->MuRd, 25.4056, 1e-4);
  EXPECT_NEAR(m->MvRd, 7.93736, 1e-5);
  const ResultRow& b1 = m->bucklingRow1Text;
  EXPECT_EQ(b1[2], "800.0/673.6+1.035*(0.0+18.4)/(1.00*25.6)+1.08*(0.0+4.4)/8.9");
  EXPECT_EQ(b1[4], " > 1.0 (Ch 6.3.3; 6.2.9.3)");
  EXPECT_NEAR(m->kyy, 1.034913, 2e-6);
  const ResultRow& b3 = m->bucklingRow3Text;
  EXPECT_EQ(b3[1],
            "IR = NEd/Nb,TF,Rd  + kvv*(Mv,Ed+dMv,Ed)/Mv,Rd  + kvu*(Mu,Ed+dMu,Ed)/Mu,Rd  = ");
  // 1.4984 + 1.10 x 8.95 / 7.9 + 0.83 x 16.7 / 25.4 = 1.4984 + 1.2462 +
  // 0.5457 = 3.2903, the row's 3.29.
  EXPECT_EQ(b3[2], "800.0/533.9+1.10*(0.0+8.95)/7.9+0.83*(0.0+16.7)/25.4");
  EXPECT_NEAR(m->NcrTF, 1440.03, 0.01);
  EXPECT_NEAR(m->kvv, 1.104809, 2e-6);
  EXPECT_NEAR(m->bucklingIRMax, 3.287025, 1e-5);
  // The moment-shape records of the member analysis are left as they were.
  EXPECT_EQ(m->MyAbsMax, 0);
  EXPECT_EQ(m->MzAbsMax, 0);
}

// Torsional-flexural buckling of an unequal angle (EN 1993-1-1 6.3.1.4):
// L 200x100x15 in S460 (shipped table: A 4299.14, ez 71.6175, ey 22.1790,
// alfa 14.54771 deg; r1 15, toes r2 7.5), L = 0.98 m pinned, NEd = 397.28
// kN.
//   Class 4: b-bar = h, lamda_p = (200 / 15) / (28.4 x 0.714751 x
//   0.655744) = 1.001685, rho = 0.810950; the legs lose 37.8100 and
//   18.9050 mm, each 15 mm thick less its toe's spandrel (1 - pi/4) 7.5^2
//   = 12.0715 mm2: Aeff = 4299.14 - 555.079 - 271.504 = 3472.56 mm2, Nc,Rd
//   = 1597.38 kN.
//   Ncr,v = 4180.92 kN: lamda_v = sqrt(1597.38 / 4180.92) = 0.618113 with
//   Aeff (6.50), chi_v 0.827866, Nb,v,Rd = 1322.42 kN (with A: 0.687755
//   and 1254.08); the lowest root of the principal-axis cubic
//   (flexural_buckling_test.cpp) Ncr,TF = 2162.69 kN: lamda_T =
//   sqrt(1597.38 / 2162.69) = 0.859423, curve b: Phi = 0.5 (1 + 0.34 x
//   0.659423 + 0.738608) = 0.981406, chi_T = 1 / (0.981406 +
//   sqrt(0.963158 - 0.738608)) = 0.687156, Nb,TF,Rd = 0.687156 x 1597.38 =
//   1097.65 kN: 397.28 / 1097.65 = 0.361937
//   NEd eN (centroid 12.40648 mm along the long leg, 2.95174 along the
//   short one, towards the heel): dMu = 4.47627, dMv = -2.37313 kNm.
//   In bending both legs are class 3 with the k_sigma of their own stress
//   ratios (EN 1993-1-1 Table 5.2 sheet 2, EN 1993-1-5 Table 4.2): Mu > 0
//   compresses the long leg's tip, psi = -0.512953, k_sigma = 0.696138,
//   c/t = (200 - 15 - 15) / 15 = 11.333 <= 21 x 0.714751 x 0.834349 =
//   12.5234; Mv < 0 both tips, the long leg psi = -1.784844 (k_sigma
//   1.167814, limit 16.22), the short one c/t 4.67; the other signs
//   compress the heel's side. The gross section: Mu,Rd = 460 / 6.96611 =
//   66.0340 (the outer corner of the long leg's tip), Mv,Rd = 460 /
//   30.6921 = 14.9876 kNm on the short leg's toe arc at (99.759, 9.385)
//   (14.5845 at the square corner (100, 15));
//   kvv = 1 + 0.6 x 0.618113 x 397.28 / 1322.42 = 1.111416; Ncr,u = pi^2 x
//   210000 x 1863.85e4 / 980^2 = 40 223 kN, lamda_u = 0.199281, chi_u = 1,
//   Nb,u,Rd = 1597.38, kuu = 1 + 0.6 x 0.199281 x 0.248708 = 1.029738, kvu
//   = 0.823790:
//   (6.62) = 0.361937 + 1.111416 x 2.37313 / 14.9876 + 0.823790 x 4.47627
//          / 66.0340 = 0.361937 + 0.175981 + 0.055842 = 0.593760
//   (6.61) = 397.28 / 1597.38 + 1.029738 x 4.47627 / 66.0340 + 0.175981 =
//          0.494492
// (On the square strips and corners: Aeff 3448.42, 0.611437; with k_sigma
// = 0.43 over the whole legs, as before that: Mu,Rd 40.5767, Mv,Rd
// 13.6640 and 0.660115; over c with the long leg alone reduced: Aeff
// 4082.80, 0.407024.)
TEST_F(AngleMember, TorsionalFlexuralModeOfAnUnequalAngle) {
  m->sectionType = section::AngleUnequal;
  m->rowL2 = 46;
  m->steelGrade = 12;  // S460N/NL, 460 MPa up to 40 mm
  m->L = 0.98f;
  axialEndForce(397.28f);
  recalculateOk();
  ASSERT_EQ(m->fy, 460);
  EXPECT_NEAR(m->Aeff, 3472.56, 0.01);
  EXPECT_NEAR(m->NcrTF, 2162.69, 0.01);
  EXPECT_NEAR(m->lamdaT, 0.859423, 1e-6);
  EXPECT_NEAR(m->XT, 0.687156, 1e-6);
  EXPECT_NEAR(m->NbTRd, 1097.65, 0.01);
  const ResultRow& r3 = m->bucklingRow3Text;
  EXPECT_EQ(r3[1].rfind("IR = NEd/Nb,TF,Rd  + kvv*", 0), 0u);
  EXPECT_EQ(r3[2].rfind("397.3/1097.6+1.11*(0.0+2.37)/15.0+0.82*(0.0+4.5)/66.0", 0), 0u)
      << r3[2];
  EXPECT_EQ(r3[3], " = 0.59");
  EXPECT_NEAR(m->NbvRd, 1322.42, 0.01);
  EXPECT_NEAR(m->bucklingIRMax, 0.593761, 5e-6);
}

// The member's principal moments keep the signs of My and Mz where they
// are found. L 150x150x18 (shipped table: A 5103.47, Iu 1664.92e4, Iv
// 435.008e4, u2 61.7427) in S355, L = 2 m pinned, permanent loads N = 100,
// q = 32 kN/m in z and 16 kN/m in y (gamma G = 1.35): NEd = 135 kN, at
// mid-span My = 1.35 x 32 x 2^2 / 8 = 21.6 and Mz = 10.8 kNm, of one sign:
//   Mu = (21.6 + 10.8) x 0.707107 = 22.9103, Mv = (10.8 - 21.6) x 0.707107
//   = -7.63675 (the projection of the maxima by magnitude gave 22.9103)
//   Mu,Rd = 355 x 1664.92e4 / (150 / sqrt(2)) / 1e6 = 55.7245 (the outer
//   corners of the tips, 106.066 from u; 59.28 at the middles of the end
//   faces), Mv,Rd = 355 x 435.008e4 / 61.7427 / 1e6 = 25.0115 (heel)
// Section row 2 at 0.50 L, point 1 on the h-leg's toe arc (r1 16, toes
// r2 8: centred at (10, 142) from the heel): -Mu v / Iu + Mv u / Iv with
// u = -61.7427 + 0.707107 (y + z), v = 0.707107 (z - y) changes by
// 0.707107 (22.9103 / 1664.92e4 - 7.63675 / 435.008e4) = -2.68337e-7 per
// mm of y and -0.707107 (22.9103 / 1664.92e4 + 7.63675 / 435.008e4) =
// -2.21438e-6 per mm of z: most compressed 83.0907 deg from the inner
// face, at (10.96239, 149.94190), 98.27336 from u and 52.03381 from v:
// 135 / 1811.73 + 22.9103 x 98.27336 / 1664.92e4 x 1e6 / 355 + 7.63675 x
// 52.03381 / 435.008e4 x 1e6 / 355 = 0.074514 + 0.380928 + 0.257317 =
// 0.712760, all three adding there (Mu,Rd 60.14, Mv,Rd 29.68; 0.718442
// at the square corner (18, 150); printed "-7.6/27.1" before that)
// Buckling row 3, Annex B: Ncr,v = 2254.01, lamda_v = 0.896538, chi_v =
//   0.663407, Nb,v,Rd = 1201.92 (the torsional-flexural Nb,TF,Rd = 1500.0
//   is higher); Cmv = Cmu = 0.95 (uniform load); kvv = 0.95 (1 + 0.6 x
//   0.896538 x 135 / 1201.92) = 1.007399 = kuv; Nb,u,Rd = 0.902250 x
//   1811.73 = 1634.64 (lamda_u 0.458269), kuu = 0.95 (1 + 0.6 x 0.458269 x
//   0.0825872) = 0.971573, kvu = 0.8 kuu = 0.777258:
//   (6.62): 135 / 1201.92 + 1.007399 x 7.63675 / 25.0115 + 0.777258 x
//   22.9103 / 55.7245 = 0.112320 + 0.307589 + 0.319558 = 0.739467
//   (6.61): 135 / 1634.64 + 0.971573 x 22.9103 / 55.7245 + 0.307589 =
//   0.082587 + 0.399448 + 0.307589 = 0.789624, which row 3 shows
//   (with kvu = kvv and (6.62) alone: 0.834086; with 22.9103 about v and
//   59.28 about u: 1.424)
// Buckling row 1, which the member's largest ratio is: Ncr,y = 5440.44,
//   lamda_y = 0.577072, chi_y = 0.848400, Nb,y,Rd = 1537.07; kyy = kyz =
//   0.95 (1 + 0.6 x 0.577072 x 0.0878292) = 0.978890, My,Rd = Mz,Rd =
//   355 x 1049.97e4 / (150 - 43.6587) / 1e6 = 35.0511:
//   0.0878292 + 0.978890 (21.6 + 10.8) / 35.0511 = 0.992681
TEST_F(AngleMember, PrincipalMomentsKeepTheirSignsAlongTheMember) {
  m->rowL1 = 50;
  m->steelGrade = test::kS355;
  m->L = 2;
  m->loadNValue[1] = 100;
  m->loadQValue[1] = 32;
  m->loadQDirection[1] = kDirectionZ;
  m->loadQValue[2] = 16;
  m->loadQDirection[2] = kDirectionY;
  m->loadQCategory[2] = m->loadQCategory[1];
  recalculateOk();
  EXPECT_EQ(ui.text("membrix", "obeam"), "L 150x150x18");
  ASSERT_NEAR(at(m->MyEdAtPoints, 5), 21.6, 1e-4);
  ASSERT_NEAR(at(m->MzEdAtPoints, 5), 10.8, 1e-4);
  EXPECT_NEAR(m->MuRd, 55.7245, 1e-4);
  EXPECT_NEAR(m->MvRd, 25.0115, 1e-4);

  // Mv is negative, but it adds at that corner as Mu does.
  EXPECT_EQ(m->sectionRow2Text[2], "135.0/1811.7+22.9/60.1+7.6/29.7 = ");
  EXPECT_EQ(m->sectionRow2Text[4], " < 1.0 (0.50L, point: 1, Ch 6.2.1)");
  EXPECT_NEAR(m->sectionRow2IR, 0.712760, 5e-6);

  // Mu,Ed and Mv,Ed of the row, as it takes them.
  const auto& n3 = m->bucklingRow3Data.numbers.values();
  ASSERT_EQ(n3.size(), 8u);
  EXPECT_NEAR(n3[3].value, 22.9103, 1e-4);
  EXPECT_NEAR(n3[6].value, 7.63675, 1e-4);
  EXPECT_EQ(m->bucklingRow3Text[1], "IR = NEd/Nb,u,Rd  + kuu*Mu,Ed/Mu,Rd  + kuv*Mv,Ed/Mv,Rd  = ");
  EXPECT_EQ(m->bucklingRow3Text[2], "135.0/1634.6+0.97*22.9/55.7+1.01*7.6/25.0");
  EXPECT_EQ(m->bucklingRow3Text[3], " = 0.79");
  EXPECT_NEAR(m->kuu, 0.971573, 2e-6);
  EXPECT_NEAR(m->kvu, 0.777258, 2e-6);
  EXPECT_NEAR(m->bucklingIRMax, 0.992681, 5e-6);
}

// The slenderness of a class 4 angle about its principal axes, like that
// about y and z, takes the effective area: lamda = sqrt(Aeff fy / Ncr)
// (EN 1993-1-1 (6.50)). L 200x100x10 (EN 10056-1: A 2920 mm2, Iv 135 cm4),
// L = 5 m pinned, NEd = 20 kN, curve b:
//   Ncr,v = pi^2 x 210000 x 135e4 / 5000^2 = 111.921 kN
//   b-bar = h = 200 for both legs (EN 1993-1-5 4.4(2)), h / t = 20:
//   S235: lamda_p = 20 / (28.4 x 0.655744) = 1.073934, rho = 0.768150,
//     Aeff = 2920 - 0.231850 x 300 x 10 + 2 x 12.0715 (the toes' spandrels,
//     (1 - pi/4) 7.5^2 each, which the strips do not have) = 2248.594 mm2;
//     lamda_v = sqrt(2248.594 x 235 / 111 921) = 2.17287, Phi = 3.19606,
//     chi_v = 0.18051, Nb,v,Rd = 0.18051 x 528.420 = 95.385 kN
//   S355 (eps 0.813617): lamda_p = 1.319951, rho = 0.649699, Aeff =
//     1893.239 mm2; lamda_v = 2.45053, Phi = 3.88515, chi_v = 0.14493,
//     Nb,v,Rd = 0.14493 x 672.100 = 97.406 kN
//   (With the square strips: Aeff 2224.45 and 1869.10, Nb,v,Rd 95.286 and
//   97.306 kN.)
// Far above lamda = 1 the resistance tends to Ncr and hardly changes with
// the grade. (With the gross area in the slenderness, as before: lamda_v
// 2.47610 and 3.04333, Nb,v,Rd 74.325 and 64.220 kN, falling as the grade
// rose.)
TEST(AngleMemberClass4, ThePrincipalAxesTakeTheEffectiveArea) {
  struct Case {
    int16_t grade;
    double Aeff, lamdav, chiv, NbvRd;
  };
  for (const Case& c : {Case{test::kS235, 2248.594, 2.17287, 0.18051, 95.385},
                        Case{test::kS355, 1893.239, 2.45053, 0.14493, 97.406}}) {
    SCOPED_TRACE(c.grade);
    auto m = test::angleModel();
    test::putL200x100x10(*m, 0);
    m->rowL2 = 0;
    m->sectionType = section::AngleUnequal;
    m->steelGrade = c.grade;
    m->L = 5;
    m->supportCase = support::PinnedPinned;
    m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
    m->loadMode = kLoadModeEndForces;
    m->NEndforce = 20;
    for (int end = 1; end <= 2; ++end)
      m->MyEndforce[end] = m->MzEndforce[end] = m->VyEndforce[end] = m->VzEndforce[end] = 0;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    ASSERT_EQ(m->sectionClassN, 4);
    EXPECT_NEAR(m->Aeff, c.Aeff, 0.01);
    EXPECT_NEAR(m->Ncrv, 111.921, 1e-3);
    EXPECT_NEAR(m->lamdav, c.lamdav, 1e-5);
    EXPECT_NEAR(m->Xv, c.chiv, 1e-5);
    EXPECT_NEAR(m->NbvRd, c.NbvRd, 1e-3);
  }
}

// The shift moments NEd eN of a class 4 angle act all along the member:
// the equivalent uniform moment factors take the diagram with them. An
// unequal angle under N 875.4 kN with My 37.7 kNm uniform and no Mz has
// the uniform moment dMz = NEd eNz about z (Cmz of psi = 1); a residue of
// 0.1 kNm at one end of Mz beside it leaves that diagram nearly uniform
// (psi = 5.4 / 5.5 near 1), not the triangle of the 0.1 alone (psi = 0,
// Annex B Cmz 0.6, which took kyz from 1.87 to 1.12). Every buckling row
// moves by what 0.1 kNm adds, about 0.01.
TEST(AngleShiftMoments, AResidueOfMomentLeavesTheShapeOfTheShift) {
  auto started = test::startedModel();
  const auto rows = [&](float Mz1) {
    test::MemberSpec s{{11, 0, "L unequal"}, 48, {1, 0, 0, 0, 0, 0, 0, 0}, 14, 5.13f, 0, 0, 2,
                       0, 0, 875.4f, {37.7f, 37.7f}, {Mz1, 0}, {0, 0}, {0, 0}, 0, 0};
    Model m = *started;
    s.applyTo(m);
    recalculate(m);
    EXPECT_EQ(m.calcErrorText, "");
    std::vector<test::ShownRatio> buckling;
    for (const test::ShownRatio& r : test::shownRatios(m))
      if (r.row.rfind("buckling", 0) == 0) buckling.push_back(r);
    return buckling;
  };
  const std::vector<test::ShownRatio> base = rows(0);
  ASSERT_GE(base.size(), 2u);
  for (float Mz1 : {0.1f, -0.1f}) {
    SCOPED_TRACE(Mz1);
    const std::vector<test::ShownRatio> now = rows(Mz1);
    ASSERT_EQ(now.size(), base.size());
    for (std::size_t i = 0; i < now.size(); ++i)
      EXPECT_NEAR(now[i].ratio, base[i].ratio, 0.0201) << now[i].formula << now[i].numbers;
  }
}

// Annex A's Cmi,0 of Table A.2 sets the largest moment beside the
// largest deflection of one diagram. A class 4 unequal angle (L 1.07 m,
// simply supported, Annex A) under N 565.6 kN and qz 105.6 kN/m: NEd
// 763.56 kN, My,Ed = 1.35 x 105.6 x 1.07^2 / 8 = 20.402 kNm with the
// shift dMy 7.8 kNm, and about z the shift dMz alone.
// - About z, the uniform shift: psi = 1, Cmz,0 = 0.79 + 0.21 + 0.36 x
//   0.67 x NEd / Ncr,z.
// - About y, the parabola and the shift: I delta / M = (5 pi^2 / 48 x
//   20.402 + pi^2 / 8 x 7.8) / 28.202 / (pi^2 E / L^2) = 1.08496 / (...),
//   Cmy,0 = 1 + 0.08496 x NEd / Ncr,y. With the load's deflection alone
//   (the shift's left out) it was 1 + 0.028 x NEd / Ncr,y.
// - A load of 0.1 kN/m in y beside the shift about z leaves Cmz,0 near
//   the shift's own, 1 + (pi^2 / 8 - 1) NEd / Ncr,z (the general form of
//   a uniform moment), not the parabola's 1 + (5 pi^2 / 48 - 1) n: that
//   took kyz from 1.65 to 1.00 and the rows of (6.61), (6.62) from 2.06
//   and 2.10 to 1.91 and 1.97. The diagram is the one the section carries,
//   Mz + dMz and its deflection with their signs: dMz = NEd eN,z (eN,z
//   -2.331 mm: -1.780 kNm), the load's span moment Mq = 1.35 x 0.1 x
//   1.07^2 / 8 = 0.01932 kNm and its deflection 5 / 48 Mq L^2 / (E Iz)
//   beside the shift's dMz L^2 / (8 E Iz):
//   qy -0.1, the load's moment of the shift's sense: Mmax = |dMz| + Mq at
//   mid-span, pi^2 E Iz delta / (L^2 Mmax) = pi^2 (|dMz| / 8 + 5 Mq / 48)
//   / (|dMz| + Mq) = 1.23150, Cmz,0 = 1 + 0.23150 x 0.345652 = 1.08002
//   (NEd / Ncr,z = 763.56 / 2209.05);
//   qy +0.1, against it: Mmax = |dMz| at the ends, pi^2 (|dMz| / 8 - 5 Mq
//   / 48) / |dMz| = 1.22253, Cmz,0 = 1.07692.
//   (Before, the shift took the load's sense whichever it was, and its
//   deflection was added by magnitude: 1.23150 both ways.)
TEST(AngleShiftMoments, AnnexATakesTheShiftsDeflectionBesideItsMoment) {
  auto started = test::startedModel();
  const auto run = [&](float qy) {
    test::MemberSpec s{{11, 0, "L unequal"}, 42, {1, 0, 0, 0, 0, 0, 0, 0}, 14, 1.07f, 1, 0, 1,
                       kLoadModeMemberLoads, 0, 565.6f, {0, 0}, {0, 0}, {0, 0}, {0, 0}, 105.6f,
                       qy};
    auto m = std::make_unique<Model>(*started);
    s.applyTo(*m);
    recalculate(*m);
    EXPECT_EQ(m->calcErrorText, "");
    return m;
  };
  const auto base = run(0);
  ASSERT_NEAR(base->NEd, 763.56, 0.01);
  const double nz = base->NEd / base->Ncrz, ny = base->NEd / base->Ncry;
  EXPECT_NEAR(base->Cmz0, 1 + 0.36 * 0.67 * nz, 1e-4);
  EXPECT_NEAR(base->Cmy0, 1 + 0.08496 * ny, 1e-4);
  constexpr double kPi2 = 9.8696044010893586;
  const double uniform = 1 + (kPi2 / 8 - 1) * nz;
  const double dMz = base->NEd * std::fabs(base->eNz) / 1000, Mq = 1.35 * 0.1 * 1.07 * 1.07 / 8;
  ASSERT_NEAR(dMz, 1.7798, 1e-3);
  for (float qy : {-0.1f, 0.1f}) {
    SCOPED_TRACE(qy);
    const auto loaded = run(qy);
    const double ratio = qy < 0 ? kPi2 * (dMz / 8 + 5 * Mq / 48) / (dMz + Mq)
                                : kPi2 * (dMz / 8 - 5 * Mq / 48) / dMz;
    EXPECT_NEAR(loaded->Cmz0, 1 + (ratio - 1) * nz, 1e-5);
    EXPECT_NEAR(loaded->Cmz0, uniform, 0.005);
    int buckling = 0;
    for (const test::ShownRatio& b : test::shownRatios(*base)) {
      if (b.row.rfind("buckling", 0) != 0) continue;
      ++buckling;
      for (const test::ShownRatio& a : test::shownRatios(*loaded))
        if (a.row == b.row) {
          EXPECT_NEAR(a.ratio, b.ratio, 0.02) << a.formula << a.numbers;
        }
    }
    EXPECT_EQ(buckling, 3);
  }
}

// An angle held by two bolts (EN 1993-1-1 BB.1.2) takes Annex A's factors
// (mu, Cm,0, the kij and the stop at a critical force) with the critical
// force of the member its chi describes, the greater of the pin-ended Ncr
// and A fy / lamda_eff^2: chi of BB.1.2 lies above 1 / lamda^2 of the
// pin-ended member, which NEd may so pass while the member passes (before,
// any end moment stopped these members, "Axial load too big").
// Equal moments My at both ends (psi = 1: Cm,0 = 1 + 0.36 x 0.67 n = 1 +
// 0.2412 n, Table A.2), class 3 (the elastic forms of Table A.1, CmLT =
// 1), Mu = Mv = My / sqrt 2, end forces (NEd = N), gamma M1 = 1.
// The angles from their outlines with root and toe fillets (EN 10056-1):
// - L 100 x 10 (r 12, 6): A = 1915.45 mm2, e = 28.225 mm, Iy = Iz =
//   1.76676e6, Iu = 2.80347e6, Iv = 0.730055e6 mm4; S235: A fy = 450.13
//   kN, My,Rd = 235 x 1.76676e6 / 71.775 = 5.7846 (the tips), Mu,Rd = 235 x
//   2.80347e6 / 70.711 = 9.3171 (the outer corners of the tips), Mv,Rd =
//   235 x 0.730055e6 / 39.917 = 4.2981 kNm (the heel). L 5.5 m:
//     v: Ncr = 2072617 x 0.730055e6 / 5500^2 = 50.021 kN, lamda = 2.99982,
//        lamda_eff = 0.35 + 0.7 lamda = 2.44987, chi = 0.14500, Nb,v,Rd =
//        65.269 kN, Ncr of chi = 450.13 / 2.44987^2 = 74.998 kN;
//     u: Ncr 192.083, lamda 1.53082, lamda_eff 1.42157, chi 0.37272,
//        Nb,u,Rd 167.772, Ncr of chi 222.741 kN;
//   N 58 kN (above Ncr,v = 50.0): 58 / 65.269 = 0.88863 alone;
//     n_v = 58 / 74.998 = 0.77335, n_u = 0.26039; Cmv = 1.18653, Cmu =
//     1.06281; mu_v = 0.22665 / (1 - 0.145 x 0.77335) = 0.25528, mu_u =
//     0.81910; kvv = Cmv mu_v / (1 - n_v) = 1.33639, kvu = Cmu mu_v / (1 -
//     n_u) = 0.36683, kuu = 1.17704, kuv = Cmv mu_u / (1 - n_v) = 4.28808;
//   My 0.1: (6.62) about v 0.88863 + 1.33639 x 0.070711 / 4.2981 + 0.36683
//     x 0.070711 / 9.3171 = 0.88863 + 0.02199 + 0.00278 = 0.91340;
//   My 1: (6.61) about u 58 / 167.772 + 1.17704 x 0.70711 / 9.3171 +
//     4.28808 x 0.70711 / 4.2981 = 0.34571 + 0.08933 + 0.70545 = 1.14049
//     (about v 1.13633).
// - L 180 x 18 (r 18, 9): A = 6190.77 mm2, e = 51.044, Iy = 18.6560e6, Iu
//   = 29.6293e6, Iv = 7.68280e6 mm4; S355 (class 4 by (b + h) / 2t = 10 >
//   11.5 eps, but lamda_p = 10 / (28.4 x 0.8136 x 0.6557) = 0.660: rho = 1,
//   Aeff = A), A fy = 2197.72 kN, Mu,Rd = 82.640, Mv,Rd = 37.782 kNm.
//   L 6.53 m:
//     v: Ncr 373.433, lamda 2.42594, lamda_eff 2.04816, chi 0.20076,
//        Nb,v,Rd 441.207, Ncr of chi 523.897 kN;
//     u: Ncr 1440.170, lamda_eff 1.21472 below lamda 1.23532, chi 0.47020,
//        Ncr of chi 1489.421 kN;
//     y: lamda 1.55679 below 5/3, lamda_eff 1.58975 above it: Ncr of chi
//        = Ncr = 906.801 kN;
//   N 418.8 kN (above Ncr,v = 373.4): 418.8 / 441.207 = 0.94922 alone;
//     n_v = 0.79939, n_u = 0.28118, Cmv = 1.19281, Cmu = 1.06782, mu_v =
//     0.23895; kvv = 1.42083, kvu = 0.35497;
//   My 1: (6.62) about v 0.94922 + 1.42083 x 0.70711 / 37.782 + 0.35497 x
//     0.70711 / 82.640 = 0.94922 + 0.02659 + 0.00304 = 0.97884.
// One bolt keeps the pin-ended Ncr: L 100 x 10 at N 45 kN (below Ncr,v).
TEST(AngleHeldByTwoBolts, AnnexATakesTheCriticalForceOfTheMemberChiDescribes) {
  struct Case {
    int16_t row, grade;
    float L, N, My;
    double NcrvOfChi, kvv, ratio;
  };
  for (const Case& c : {Case{39, test::kS235, 5.5f, 58, 0, 74.998, 0, 0.88863},
                        Case{39, test::kS235, 5.5f, 58, 0.1f, 74.998, 1.33639, 0.91340},
                        Case{39, test::kS235, 5.5f, 58, 1, 74.998, 1.33639, 1.14049},
                        Case{53, test::kS355, 6.53f, 418.8f, 1, 523.897, 1.42083, 0.97884}}) {
    SCOPED_TRACE(testing::Message() << c.row << " My " << c.My);
    test::MemberSpec s{{section::AngleEqual, 0, "L equal"}, c.row, {2}, c.grade, c.L, 0, 0, 1};
    s.N = c.N;
    s.My = {c.My, c.My};
    const auto m = test::startedModel();
    s.applyTo(*m);
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_NEAR(m->NcrvOfChi, c.NcrvOfChi, 0.005 * c.NcrvOfChi);
    EXPECT_GT(c.N, m->Ncrv);
    if (c.My != 0) {
      EXPECT_NEAR(m->kvv, c.kvv, 0.005 * c.kvv);
    }
    EXPECT_NEAR(m->bucklingIRMax, c.ratio, 0.005 * c.ratio);
  }
  // One bolt: 50.021 kN, the pin-ended force.
  test::MemberSpec one{{section::AngleEqual, 0, "L equal"}, 39, {1}, test::kS235, 5.5f, 0, 0, 1};
  one.N = 45;
  one.My = {1, 1};
  const auto m = test::startedModel();
  one.applyTo(*m);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_NEAR(m->NcrvOfChi, 50.021, 0.005 * 50.021);
  EXPECT_EQ(m->NcrvOfChi, m->Ncrv);
}

// A class 4 equal angle held by two bolts does not stop from its own shift
// moment NEd eN, with no load moment. L 100 x 10 in S460 (fy 460, eps =
// 0.71476): lamda_p = 10 / (28.4 x 0.71476 x sqrt 0.43) = 0.75126, rho =
// (0.75126 - 0.188) / 0.75126^2 = 0.99799: each leg loses its last 0.201
// mm, where the toe's arc leaves 5.03 mm of the 10: Aeff = 1915.45 - 2 x
// 1.010 = 1913.43 mm2, Aeff fy = 880.18 kN; L 5.5 m, Ncr,v = 50.021 kN:
//   lamda_v = sqrt(880.18 / 50.021) = 4.19479, lamda_eff = 3.28636, chi =
//   0.083714, Nb,v,Rd = 73.684 kN, Ncr of chi = 880.18 / 3.28636^2 = 81.497
//   kN; N 65 (above Ncr,v): 65 / 73.684 = 0.88215, and the shift's few
//   thousandths of a kNm add some 3e-4.
TEST(AngleHeldByTwoBolts, AClass4AngleDoesNotStopFromItsOwnShift) {
  test::MemberSpec s{{section::AngleEqual, 0, "L equal"}, 39, {2}, 12, 5.5f, 0, 0, 1};
  s.N = 65;
  const auto m = test::startedModel();
  s.applyTo(*m);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_EQ(m->sectionClassN, 4);
  EXPECT_NE(m->eNy, 0);
  EXPECT_GT(65, m->Ncrv);
  EXPECT_NEAR(m->NcrvOfChi, 81.497, 0.005 * 81.497);
  EXPECT_NEAR(m->bucklingIRMax, 0.88215, 0.005 * 0.88215);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
