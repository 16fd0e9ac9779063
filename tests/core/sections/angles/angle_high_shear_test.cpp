// Angles under high shear through the whole recalculation, EN 1993-1-1
// 6.2.8(3) and 6.2.10(3): where a shear exceeds half the plastic shear
// resistance of the leg that carries it, that leg keeps (1 - rho) fy in the
// corner sums, for the moments and for the axial force. End forces, gamma
// M0 = gamma M1 = 1.0; every member is a short stub whose moment falls
// linearly from V L at x = 0 to 0 at its far end (dM/dx = V), so that the
// largest moment and the shear meet at calculation point 0.
//
// The legs as shear areas (6.2.6): a leg of length s carries the shear
// along it in its strip beyond the other leg, (s - t) t; the shear row
// takes the strip's elastic resistance (2/3)(s - t) t fy / sqrt(3), the
// reduction its plastic one, Vpl,Rd = (s - t) t fy / sqrt(3) (6.2.6(2)).
//   L 100x100x10 S235: Av = 90 x 10 = 900 mm2, Vpl,Rd = 900 x 235 /
//     sqrt(3) / 1000 = 122.1096 kN (the shear row's V,Rd 81.4064);
//     VEd = 80: rho = (2 x 80 / 122.1096 - 1)^2 = 0.310298^2 = 0.096285,
//     1 - rho = 0.903715; the leg loses rho Av fy = 0.096285 x 900 x 0.235
//     = 20.3643 kN of the axial resistance: NV,Rd = 451.2 - 20.3643 =
//     430.836 kN.
//   L 200x100x10 S235 (h-leg): Av = 190 x 10 = 1900 mm2, Vpl,Rd =
//     257.7869 kN (V,Rd 171.858); VEd = 165: rho = (330 / 257.7869 -
//     1)^2 = 0.280127^2 = 0.078471, 1 - rho = 0.921529; NV,Rd = 686.2 -
//     0.078471 x 1900 x 0.235 = 686.2 - 35.0374 = 651.163 kN.
//
// The fibre stresses (over fy, per kNm) are those of the section-check
// tests (angle_section_check_test.cpp), on the outline with its toes
// rounded (r2 = r1 / 2):
//   L 100x100x10 (Iy = Iz 177e4, Iu 280e4, Iv 73e4, e 28.2, u2 39.9): My
//     at the tip of the h-leg 71.8 / 177e4 (My,Rd 5.79318), at the heel
//     28.2 / 177e4 (14.75); about u and v, My = 1 gives Mu = 0.707107 and
//     Mv = -0.707107, which add most on the h-leg's toe arc (centred at (4,
//     94), r2 6) 59.6125 deg from the inner face, at (7.03507, 99.17575):
//     35.20239 from v, 65.15330 from u: 0.707107 (65.15330 / 280e4 +
//     35.20239 / 73e4) x 1e6 / 235 = 0.215115, with Mu,Rd = 280e4 /
//     65.15330 x 235 / 1e6 = 10.09926 and Mv,Rd = 73e4 / 35.20239 x 235 /
//     1e6 = 4.87324 there (the square corner (10, 100), 0.224533, 10.33947
//     and 4.52857). By the symmetry of the equal angle, -Mz does at the
//     b-leg's tip what My does at the h-leg's.
//   L 200x100x10 (Iy 1220e4, Iu 1290e4, Iv 135e4, ez 69.3, tan a 0.263: sin
//     a 0.254350, cos a 0.967112, r2 7.5), negative My: it stretches the
//     h-leg's tip, 130.7 above the centroid (My,Rd = 1220e4 / 130.7 x 235
//     / 1e6 = 21.93573), and about u and v (Mu = My cos a < 0, Mv = -My
//     sin a > 0) both tips, so that every moment of these members takes
//     the gross section. The toe arc of the h-leg carries most at (8.53335,
//     196.95518), 0.0416952 per kNm of Mu and 0.0669767 per kNm of Mv
//     (Mu,Rd 23.98360, Mv,Rd 14.93057): 0.967112 x 0.0416952 + 0.254350 x
//     0.0669767 = 0.0573594 per kNm of -My (the square corner (10, 200):
//     0.059938, 23.50538 and 13.53385).
#include <gtest/gtest.h>

#include <memory>

#include "core/sections/angles/angle_fixture.h"
#include "model/errors.h"
#include "model/model.h"
#include "run/recalculate.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class AngleHighShear : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::startedModel(&ui);
    m->gammaM0 = 1.0;
    m->gammaM1 = 1.0f;
    m->loadMode = kLoadModeEndForces;
    m->steelGrade = test::kS235;
  }
  void equalAngle() {
    test::putL100x100x10(*m, 39);
    m->sectionType = section::AngleEqual;
    m->rowL1 = 39;
  }
  void unequalAngle() {
    test::putL200x100x10(*m, 44);
    m->sectionType = section::AngleUnequal;
    m->rowL2 = 44;
  }
  // A stub of length L with the axial force N and the shears Vy, Vz along
  // it: My = Vz L and Mz = -Vy L at x = 0 (signs as given), 0 at x = L.
  void stub(float L, float N, float My0, float Mz0, float Vy, float Vz) {
    m->L = L;
    m->NEndforce = N;
    m->MyEndforce[1] = My0;
    m->MyEndforce[2] = 0;
    m->MzEndforce[1] = Mz0;
    m->MzEndforce[2] = 0;
    m->VyEndforce[1] = m->VyEndforce[2] = Vy;
    m->VzEndforce[1] = m->VzEndforce[2] = Vz;
  }
  void recalculateOk() {
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
  }

  test::RecordingUi ui;
  std::unique_ptr<Model> m;
};

// L 100x100x10 S235, 0.055 m, Vz = 80 kN (rho 0.096285, the h-leg at
// 0.903715 fy), My = 80 x 0.055 = 4.4 kNm at x = 0, no axial force:
//   row 1, the tip of the h-leg: 4.4 / 5.79318 = 0.759514 before; with
//     MV,y,Rd = 0.903715 x 5.79318 = 5.23538: 4.4 / 5.23538 = 0.840436
//     (the corner's Mz,Rd 14.75 becomes 13.3298)
//   row 2, the h-leg's toe arc: Mu = 3.11127, Mv = -3.11127: 4.4 x
//     0.215115 = 0.946506 before; with MV,u,Rd = 0.903715 x 10.09926 =
//     9.12685 and MV,v,Rd = 0.903715 x 4.87324 = 4.40402: 3.11127 /
//     9.12685 + 3.11127 / 4.40402 = 0.340892 + 0.706461 = 1.047353, red
//     (1.093203 at the square corner)
//   shear: 80 / 81.4064 = 0.982724
TEST_F(AngleHighShear, EqualAngleLosesMomentResistanceInTheShearedLeg) {
  equalAngle();
  stub(0.055f, 0, 4.4f, 0, 0, 80);
  recalculateOk();
  const ResultRow& r1 = m->sectionRow1Text;
  EXPECT_EQ(r1[1], "IR = NEd/NRd+My,Ed/MV,y,Rd+Mz,Ed/MV,z,Rd = ");
  // MV,y,Rd 5.235 prints as 5.24: 4.4 / 5.2 would read 0.85.
  EXPECT_EQ(r1[2], "0.0/451.2+4.4/5.24+0.0/13.3 = ");
  EXPECT_EQ(r1[4], " < 1.0 (0.00L, point: 1, Ch 6.2.1/6.2.8)");
  EXPECT_NEAR(m->sectionRow1IR, 0.840436, 2e-6);
  const ResultRow& r2 = m->sectionRow2Text;
  EXPECT_EQ(r2[1], "IR = NEd/NRd+Mu,Ed/MV,u,Rd+Mv,Ed/MV,v,Rd = ");
  EXPECT_EQ(r2[2], "0.0/451.2+3.1/9.1+3.1/4.4 = ");
  EXPECT_EQ(r2[3], "1.05");
  EXPECT_EQ(r2[4], " > 1.0 (0.00L, point: 1, Ch 6.2.1/6.2.8)");
  EXPECT_NEAR(m->sectionRow2IR, 1.047352, 2e-6);
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
  EXPECT_EQ(m->sectionRow3Text[1], "IR = Vz,Ed/Vz,Rd = ");
  EXPECT_NEAR(m->sectionRow3IR, 0.982724, 2e-6);
  EXPECT_NEAR(m->sectionIRMax, 1.047352, 2e-6);
}

// The same angle in compression, N = 100 kN, with the shear in the b-leg:
// Vy = 80 kN (rho 0.096285), Mz = -80 x 0.04 = -3.2 kNm at x = 0, which
// compresses the b-leg's tip as N does (the mirror of My = 3.2 at the
// h-leg's tip). The axial term adds there: NV,Rd = 430.836.
//   row 1, the tip of the b-leg: before 100 / 451.2 + 3.2 / 5.79318 =
//     0.221631 + 0.552374 = 0.774005; after 100 / 430.836 + 3.2 / 5.23538
//     = 0.232107 + 0.611226 = 0.843333
//   row 2, the b-leg's toe arc (Mu = Mv = -2.26274): before 0.221631 +
//     3.2 x 0.215115 = 0.221631 + 0.688368 = 0.909999; after 0.232107 +
//     2.26274 / 9.12685 + 2.26274 / 4.40402 = 0.232107 + 0.247921 +
//     0.513790 = 0.993818 (1.027164 at the square corner)
TEST_F(AngleHighShear, EqualAngleInCompressionTakesNVRdForTheAxialTerm) {
  equalAngle();
  stub(0.04f, 100, 0, -3.2f, 80, 0);
  recalculateOk();
  ASSERT_NEAR(m->NEd, 100, 1e-6);
  const ResultRow& r1 = m->sectionRow1Text;
  EXPECT_EQ(r1[1], "IR = NEd/NRd+My,Ed/MV,y,Rd+Mz,Ed/MV,z,Rd = ");
  // 5.24 and 2.26 as the rows need them: 3.2 / 5.2 and 2.3 / 4.4 would
  // read 0.85 and 1.01.
  EXPECT_EQ(r1[2], "100.0/430.8+0.0/13.3+3.2/5.24 = ");
  EXPECT_EQ(r1[4], " < 1.0 (0.00L, point: 3, Ch 6.2.1/6.2.10)");
  EXPECT_NEAR(m->sectionRow1IR, 0.843333, 2e-6);
  const ResultRow& r2 = m->sectionRow2Text;
  EXPECT_EQ(r2[1], "IR = NEd/NRd+Mu,Ed/MV,u,Rd+Mv,Ed/MV,v,Rd = ");
  EXPECT_EQ(r2[2], "100.0/430.8+2.26/9.1+2.26/4.4 = ");
  EXPECT_EQ(r2[4], " < 1.0 (0.00L, point: 3, Ch 6.2.1/6.2.10)");
  EXPECT_NEAR(m->sectionRow2IR, 0.993818, 2e-6);
  EXPECT_EQ(m->sectionRow3Text[1], "IR = Vy,Ed/Vy,Rd = ");
  // The axial row alone keeps Nc,Rd: the axial force without a shear.
  EXPECT_NEAR(m->NRd, 451.2, 1e-9);
}

// L 200x100x10 S235, 0.1 m, Vz = 165 kN in the h-leg (rho 0.078471, the leg
// at 0.921529 fy), My = -165 x 0.1 = -16.5 kNm at x = 0, no axial force:
//   row 1, the tip of the h-leg: before 16.5 / 21.93573 = 0.752197; after
//     16.5 / (0.921529 x 21.93573 = 20.21441) = 0.816249
//   row 2, its toe arc (Mu = -15.95735, Mv = 4.19678): before 16.5 x
//     0.0573594 = 0.946430; after 15.95735 / (0.921529 x 23.98360 =
//     22.10159) + 4.19678 / (0.921529 x 14.93057 = 13.75895) = 0.721999 +
//     0.305022 = 1.027021 (1.073191 at the square corner)
//   shear: 165 / 171.858 = 0.960095
TEST_F(AngleHighShear, UnequalAngleWithTheShearInItsLongLeg) {
  unequalAngle();
  stub(0.1f, 0, -16.5f, 0, 0, 165);
  recalculateOk();
  const ResultRow& r1 = m->sectionRow1Text;
  EXPECT_EQ(r1[1], "IR = NEd/NRd+My,Ed/MV,y,Rd+Mz,Ed/MV,z,Rd = ");
  EXPECT_EQ(r1[2].rfind("0.0/686.2+16.5/20.2+0.0/", 0), 0u) << r1[2];
  EXPECT_EQ(r1[4], " < 1.0 (0.00L, point: 1, Ch 6.2.1/6.2.8)");
  EXPECT_NEAR(m->sectionRow1IR, 0.816249, 2e-6);
  const ResultRow& r2 = m->sectionRow2Text;
  EXPECT_EQ(r2[1], "IR = NEd/NRd+Mu,Ed/MV,u,Rd+Mv,Ed/MV,v,Rd = ");
  EXPECT_EQ(r2[2], "0.0/686.2+16.0/22.1+4.2/13.8 = ");
  EXPECT_EQ(r2[4], " > 1.0 (0.00L, point: 1, Ch 6.2.1/6.2.8)");
  EXPECT_NEAR(m->sectionRow2IR, 1.027022, 2e-6);
  EXPECT_NEAR(m->sectionRow3IR, 0.960095, 2e-6);
}

// The same angle in tension, N = -150 kN, 0.076 m, Vz = 165 kN, My = -165
// x 0.076 = -12.54 kNm at x = 0: the tension adds to the moment's at the
// h-leg's tip, NV,Rd = 651.163 (Nt,Rd = 2920 x 0.235 = 686.2):
//   row 1: before 150 / 686.2 + 12.54 / 21.93573 = 0.218595 + 0.571670 =
//     0.790265; after 150 / 651.163 + 12.54 / 20.21441 = 0.230357 +
//     0.620350 = 0.850707
//   row 2, the toe arc (Mu = -12.12759, Mv = 3.18956): before 0.218595 +
//     12.54 x 0.0573594 = 0.218595 + 0.719287 = 0.937882; after 0.230357 +
//     12.12759 / 22.10159 + 3.18956 / 13.75895 = 0.230357 + 0.548721 +
//     0.231817 = 1.010895 (1.045982 at the square corner)
TEST_F(AngleHighShear, UnequalAngleInTensionTakesNVRdWhereTheTensionAdds) {
  unequalAngle();
  stub(0.076f, -150, -12.54f, 0, 0, 165);
  recalculateOk();
  const ResultRow& r1 = m->sectionRow1Text;
  EXPECT_EQ(r1[2].rfind("150.0/651.2+12.5/20.2+0.0/", 0), 0u) << r1[2];
  EXPECT_EQ(r1[4], " < 1.0 (0.00L, point: 1, Ch 6.2.1/6.2.10)");
  EXPECT_NEAR(m->sectionRow1IR, 0.850707, 2e-6);
  const ResultRow& r2 = m->sectionRow2Text;
  // 0.2303 + 12.1 / 22.1 + 3.2 / 13.8 = 1.0094, the row's 1.01.
  EXPECT_EQ(r2[2], "150.0/651.2+12.1/22.1+3.2/13.8 = ");
  EXPECT_EQ(r2[4], " > 1.0 (0.00L, point: 1, Ch 6.2.1/6.2.10)");
  EXPECT_NEAR(m->sectionRow2IR, 1.010894, 2e-6);
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
}

// At half of Vpl,Rd nothing changes: L 100x100x10 S235, 0.07 m, Vz = 61.0
// kN below 0.5 x 122.1096 = 61.0548 (though 0.75 of the shear row's V,Rd:
// 61 / 81.4064 = 0.749327), My = 61 x 0.07 = 4.27 kNm: row 1 4.27 /
// 5.79318 = 0.737074 and row 2 4.27 x 0.215115 = 0.918543, as without
// shear, with My,Rd and Ch 6.2.1. Just above, Vz = 61.1 (My = 4.277): rho
// = (122.2 / 122.1096 - 1)^2 = 5.5e-7, the rows name MV,Rd and 6.2.8 while
// the ratio grows only with the moment (4.277 x 0.215115 = 0.920047, over
// 1 - 5.5e-7: 0.920048): no jump at the threshold. (At the square corner:
// 0.958755 and 0.960327.)
TEST_F(AngleHighShear, BelowHalfThePlasticShearResistanceNothingChanges) {
  equalAngle();
  stub(0.07f, 0, 4.27f, 0, 0, 61);
  recalculateOk();
  EXPECT_EQ(m->sectionRow1Text[1], "IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[2], "0.0/451.2+4.3/5.8+0.0/14.7 = ");
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.00L, point: 1, Ch 6.2.1)");
  EXPECT_NEAR(m->sectionRow1IR, 0.737074, 2e-6);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+Mu,Ed/Mu,Rd+Mv,Ed/Mv,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "0.0/451.2+3.0/10.1+3.02/4.87 = ");
  EXPECT_NEAR(m->sectionRow2IR, 0.918543, 2e-6);
  EXPECT_NEAR(m->sectionRow3IR, 0.749327, 2e-6);

  stub(0.07f, 0, 4.277f, 0, 0, 61.1f);
  recalculateOk();
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+Mu,Ed/MV,u,Rd+Mv,Ed/MV,v,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[4], " < 1.0 (0.00L, point: 1, Ch 6.2.1/6.2.8)");
  EXPECT_NEAR(m->sectionRow2IR, 0.920049, 2e-6);
}

// An axial force beside a high shear where no moment acts takes NV,Rd of
// EN 1993-1-1 6.2.10(3) all the same: L 100x100x10 S235, N = 200 kN, Vz =
// 80 kN (rho 0.096285, NV,Rd 430.836), no moment: 200 / 430.836 =
// 0.464214 in both sums (at every fibre, the heel first); My = 0.01 kNm
// at x = 0 adds its stress on the h-leg's toe arc at (1 - rho) fy, 0.01 x
// 0.215115 / 0.903715 = 0.002380: 0.466594, no step as the moment comes on
// (without the shear 200 / 451.2 = 0.443262).
TEST_F(AngleHighShear, AnAxialForceBesideAHighShearWithoutAMoment) {
  equalAngle();
  stub(0.5f, 200, 0, 0, 0, 80);
  recalculateOk();
  EXPECT_NEAR(m->sectionRow1IR, 0.464214, 2e-6);
  EXPECT_NEAR(m->sectionRow2IR, 0.464214, 2e-6);
  EXPECT_EQ(m->sectionRow2Text[2], "200.0/430.8+0.0/3.9 = ");
  EXPECT_EQ(m->sectionRow2Text[4], " < 1.0 (0.00L, point: 2, Ch 6.2.1/6.2.10)");

  stub(0.5f, 200, 0.01f, 0, 0, 80);
  recalculateOk();
  EXPECT_NEAR(m->sectionRow2IR, 0.466594, 2e-6);
}

// As VEd nears Vpl,Rd, rho nears 1 and (1 - rho) fy at the leg's fibres
// nears 0: the sums grow past any bound, and at rho = 1 (VEd at or beyond
// Vpl,Rd) the leg has no resistance left, the row's 999.99. The row keeps
// no ratio above that, so that it never falls as the shear grows.
// L 100x100x10 S235 stubs of 0.05 m, My = Vz x 0.05 at x = 0, no axial
// force (Vpl,Rd = 122.10958 kN):
//   Vz 121: rho = (2 x 121 / 122.10958 - 1)^2 = 0.963983, 1 - rho =
//     0.036017; My = 6.05: row 1 6.05 / (0.036017 x 5.79318) = 28.9957,
//     row 2 6.05 x 0.215115 / 0.036017 = 36.1344;
//   Vz 122.1: rho = 0.999686, 1 - rho = 3.1386e-4, My = 6.105: row 1 6.105
//     / (3.1386e-4 x 5.79318) = 3357.7 and row 2 4184.3, past 999.99: both
//     keep 999.99 and print "> 999.99" (before: 3357.7 and 4184.3, above
//     the 999.99 of Vz 122.2);
//   Vz 122.2 and 130, beyond Vpl,Rd: rho = 1, 999.99.
TEST_F(AngleHighShear, NoRowReadsMoreThanALegWhoseShearUsesItUp) {
  equalAngle();
  struct Case {
    float Vz;
    double row1, row2;
  };
  for (const Case& c : {Case{121, 28.9957, 36.1344}, Case{122.1f, 999.99, 999.99},
                        Case{122.2f, 999.99, 999.99}, Case{130, 999.99, 999.99}}) {
    SCOPED_TRACE(c.Vz);
    stub(0.05f, 0, c.Vz * 0.05f, 0, 0, c.Vz);
    recalculateOk();
    EXPECT_NEAR(m->sectionRow1IR, c.row1, 1e-4);
    EXPECT_NEAR(m->sectionRow2IR, c.row2, 1e-4);
    EXPECT_LE(m->sectionIRMax, 999.99);
    EXPECT_EQ(m->sectionRow2Color, kColorRed);
  }
  stub(0.05f, 0, 6.105f, 0, 0, 122.1f);
  recalculateOk();
  EXPECT_EQ(m->sectionRow1Text[3], "> 999.99");
  EXPECT_EQ(m->sectionRow2Text[3], "> 999.99");
}

// The unequal angle L 125x75x8 in S275NH in compression (class 4, with its
// shift moments), N 182.6 kN, Vy 85 to 85.2 kN across its b-leg's Vpl,Rd
// = (75 - 8) 8 x 275 / sqrt(3) = 85.10143 kN, Vz 69 kN: at Vy 85.0 1 - rho
// = 0.0047618, at 85.1 6.72e-5 (the sums 49.5 and some 3500), at 85.2 0.
// Each row keeps at most 999.99 and grows with Vy (before: 3537.7 at 85.1
// above 999.99 at 85.2).
TEST_F(AngleHighShear, AClass4AngleNearItsShearResistanceReadsNoLessAsTheShearGrows) {
  m->sectionType = section::AngleUnequal;
  m->rowL2 = 27;
  m->steelGrade = 18;  // S275NH (EN 10210-1)
  double before1 = 0, before2 = 0;
  for (float Vy : {85.0f, 85.05f, 85.1f, 85.2f}) {
    SCOPED_TRACE(Vy);
    stub(0.54f, 182.6f, 0, 0, Vy, 69);
    recalculateOk();
    ASSERT_NEAR(m->b, 75, 1e-9);
    ASSERT_NEAR(m->tw, 8, 1e-9);
    EXPECT_NEAR(m->VyRd * 1.5, 85.10143, 1e-4);
    EXPECT_GT(m->sectionRow1IR, 1.0);
    EXPECT_LE(m->sectionRow1IR, 999.99);
    EXPECT_LE(m->sectionRow2IR, 999.99);
    EXPECT_GE(m->sectionRow1IR, before1);
    EXPECT_GE(m->sectionRow2IR, before2);
    before1 = m->sectionRow1IR, before2 = m->sectionRow2IR;
  }
  EXPECT_NEAR(before1, 999.99, 1e-9);
  EXPECT_NEAR(before2, 999.99, 1e-9);
}

// A class 4 section under a high shear takes rho times the part of the
// shear area that its effective section keeps (EN 1993-1-1 6.2.10(3) with
// Aeff): the strip buckling leaves out of a leg carries no axial force
// for the shear to reduce. L 200x100x10 S355 (shipped row 44), N = 221.73
// kN with Vz = 300 kN in the h-leg and no moment:
//   the section in compression (AngleEffective's
//   TheEffectiveSectionIsTheOutlineLessItsStrips): Aeff 1897.382 mm2, Nc,Rd
//   673.571 kN, the h-leg kept up to 129.940 mm from the heel;
//   the h-leg's shear area (200 - 10) 10 = 1900 mm2, Vpl,Rd = 1900 x 355 /
//   sqrt(3) / 1000 = 389.423 kN, rho = (600 / 389.423 - 1)^2 = 0.292402;
//   of its shear area Aeff keeps (129.940 - 10) 10 = 1199.398 mm2: NV,Rd =
//   673.571 - 0.292402 x 1199.398 x 0.355 = 549.070 kN (with the gross
//   1900 mm2, 476.346);
//   the inner corner of the long leg's cut tip, where NEd eN compresses
//   most (0.621255 at fy), at (1 - rho) fy in the sheared leg: 221.73 /
//   549.070 + 0.621255 / 0.707598 = 0.403829 + 0.877977 = 1.281806 (with
//   the gross shear area 1.343459).
TEST_F(AngleHighShear, AClass4SectionLosesOnlyTheShearAreaItKeeps) {
  m->sectionType = section::AngleUnequal;
  m->rowL2 = 44;
  m->steelGrade = test::kS355;
  stub(0.74f, 221.73f, 0, 0, 0, 300);
  recalculateOk();
  ASSERT_EQ(m->sectionClassN, 4);
  ASSERT_NEAR(m->Aeff, 1897.382, 1e-3);
  EXPECT_NEAR(m->sectionRow2IR, 1.281806, 5e-6);
  EXPECT_EQ(m->sectionRow2Text[2].rfind("221.7/549.1+", 0), 0u) << m->sectionRow2Text[2];
  EXPECT_EQ(m->sectionRow2Text[4], " > 1.0 (0.00L, point: 1, Ch 6.2.9.3/6.2.10)");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
