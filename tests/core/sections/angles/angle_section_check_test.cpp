// The cross-section check of the angles at the calculation points, worked
// by hand on L 100x100x10 and L 200x100x10 in S235 (gamma M0 = 1.0); the
// resistances are those of the resistance tests.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/result_row.h"
#include "model/model.h"
#include "sections/angles/angle_design.h"
#include "core/sections/angles/angle_fixture.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class AngleSectionCheck : public ::testing::Test {
 protected:
  void SetUp() override { m = test::angleModel(&ui); }
  // Calculation points 0 to 10 at x/L = i / 10, the same actions at each.
  void actions(double NEd, double My, double Mz, double Vy = 0, double Vz = 0) {
    m->NEd = NEd;
    m->lastCalcPoint = 10;
    for (int i = 0; i <= 10; ++i) {
      m->calcPointX[i] = static_cast<float>(i / 10.0);
      m->MyEdAtPoints[i] = My;
      m->MzEdAtPoints[i] = static_cast<float>(Mz);
      m->VyEdAtPoints[i] = Vy;
      m->VzEdAtPoints[i] = Vz;
    }
  }
  test::RecordingUi ui;
  std::unique_ptr<Model> m;
};

// Pure compression, NEd = 100 kN: 100 / 451.2 = 0.221631. Every section
// point gives the same ratio, which is never strictly larger: row 1 keeps
// the axial text, row 2 the first calculation point and the heel (point 2
// wins a tie with point 1), with Mv,Rd = 4.29950 there; the heel lies on
// the u axis, where Mu adds nothing, and the row leaves Mu out (it showed
// "+0.0/9.3" before, a term that the ratio does not take).
TEST_F(AngleSectionCheck, PureCompressionKeepsTheAxialRow) {
  test::useL100x100x10(*m, test::kS235);
  actions(100, 0, 0);
  checkSectionAngle(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->NRd, m->NcRd);
  const ResultRow& r1 = m->sectionRow1Text;
  EXPECT_EQ(r1[1], "IR = NEd/NRd = ");
  EXPECT_EQ(r1[2], "100.0/451.2 = ");
  EXPECT_EQ(r1[3], "0.22");
  EXPECT_EQ(r1[4], " < 1.0 (0.50L; Ch 6.2.4)");
  const ResultRow& r2 = m->sectionRow2Text;
  EXPECT_EQ(r2[1], "IR = NEd/NRd+Mv,Ed/Mv,Rd = ");
  EXPECT_EQ(r2[2], "100.0/451.2+0.0/4.3 = ");
  EXPECT_EQ(r2[4], " < 1.0 (0.00L, point: 2, Ch 6.2.1)");
  EXPECT_NEAR(m->sectionRow1IR, 0.221631, 1e-6);
  EXPECT_NEAR(m->sectionRow2IR, 0.221631, 1e-6);
  EXPECT_EQ(m->sectionRow3Text[1], "");
  EXPECT_NEAR(m->sectionIRMax, 0.221631, 1e-6);
  EXPECT_EQ(m->sectionRow1Color, kColorGreen);
}

// Tension NEd = -50 kN with My = +1 kNm (a = 45 deg): rN = 50 / 451.2 =
// 0.110816 (tension positive). Positive My compresses the tip of the h-leg
// and stretches the heel side, in both sums, at the corners (from the u
// axis: outer 70.7107, inner 63.6396; from v: outer 30.8107, inner
// 37.8817; heel 39.9 from v):
//   y/z: point 1 |0.110816 - 1 / 5.79318| = 0.061801 at both corners,
//        the heel and the outer corner of point 3: 0.110816 + 1 / 14.75
//        = 0.178612 (point 2; point 3 is not strictly larger)
//   u/v: Mu = 0.707107, Mv = -0.707107, stresses over fy:
//        point 1 |0.110816 - 0.707107 (63.6396 / 280e4 + 37.8817 / 73e4)
//        x 1e6 / 235| = 0.113715 (inner corner),
//        heel 0.110816 + 0.707107 x 39.9 / 73e4 x 1e6 / 235 = 0.275278,
//        point 3 |0.110816 + 0.707107 (70.7107 / 280e4 - 30.8107 / 73e4)
//        x 1e6 / 235| = 0.059807 (outer corner)
// Both rows find the stretched heel. (A y/z sum that stretched point 1
// would give 0.110816 + 0.172617 = 0.283432 there, on the side the
// principal-axis sum finds compressed.) The rows print the terms as they
// add at the heel: the tension and the stretching moments, all positive
// (before: "-50.0/451.2+0.7/9.3-0.7/4.3", which adds up to -0.22), and no
// Mu term in row 2, the heel lying on the u axis:
//   row 1: 50 / 451.2 + 1 / 14.75 + 0 / 14.75 = 0.178612
//   row 2: 50 / 451.2 + 0.707107 / 4.29950 = 0.275278
TEST_F(AngleSectionCheck, TensionWithMyStretchesTheHeelInBothRows) {
  test::useL100x100x10(*m, test::kS235);
  actions(-50, 1, 0);
  checkSectionAngle(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->NRd, m->NtRd);
  const ResultRow& r1 = m->sectionRow1Text;
  EXPECT_EQ(r1[1], "IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ");
  EXPECT_EQ(r1[4], " < 1.0 (0.00L, point: 2, Ch 6.2.1)");
  EXPECT_NEAR(m->sectionRow1IR, 0.178612, 2e-6);
  // The resistances of the heel: My,Rd = Mz,Rd = 14.75 kNm.
  const auto& n1 = m->sectionRow1Data.numbers.values();
  ASSERT_EQ(n1.size(), 6u);
  EXPECT_NEAR(n1[3].value, 14.7500, 2e-5);
  EXPECT_NEAR(n1[5].value, 14.7500, 2e-5);
  EXPECT_EQ(m->sectionRow2Text[4], " < 1.0 (0.00L, point: 2, Ch 6.2.1)");
  EXPECT_NEAR(m->sectionRow2IR, 0.275278, 2e-6);
  // Mu = My cos(alpha) = 0.707107, Mv = -My sin(alpha) = -0.707107 with
  // the principal direction the check takes; |Mv| is the row's term.
  const AngleDirection d = principalDirection(*m);
  EXPECT_NEAR(d.cos, 0.707107, 1e-6);
  EXPECT_NEAR(-d.sin, -0.707107, 1e-6);
  EXPECT_NEAR((m->sectionRow2IR - 50 / m->NtRd) * 4.29950, 0.707107, 2e-5);
  EXPECT_EQ(r1[2], "50.0/451.2+1.0/14.7+0.0/14.7 = ");  // 14.74999
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+Mv,Ed/Mv,Rd = ");
  // 0.1108 + 0.71 / 4.3 = 0.2759, the row's 0.28 (0.7 / 4.3 gave 0.2736).
  EXPECT_EQ(m->sectionRow2Text[2], "50.0/451.2+0.71/4.3 = ");
}

// L 200x100x10 with Mz = 2 kNm alone (tan a = 0.263: sin a = 0.254350,
// cos a = 0.967112; root radius 15, toes r2 7.5). In S235 the long leg,
// c/t = 17.5 > 14 eps, is class 4 where positive Mz compresses it,
// uniformly (the whole h-leg lies on the heel side: psi = 1, k_sigma =
// 0.43, EN 1993-1-5 Table 4.2): b-bar = h = 200, lamda_p = 1.073934, rho =
// 0.768150, the leg loses 0.231850 x 200 = 46.3699 mm at its tip: 463.699
// mm2 less the toe's spandrel (1 - pi/4) 7.5^2 = 12.0715, 451.628 mm2. The
// effective section: A 2468.372, centroid dy = 2.77904 towards the
// b-leg's tip, dz = -19.5664; Iz = 1973042 mm4 (the outline's strip, its
// integrals: int y 2218.00, int y^2 14596.2 about the heel)
//   y/z: the tip of the b-leg, 79.9 - 2.77904 = 77.1210 from its centroid:
//        2 x 77.1210 / 1973042 x 1e6 / 235 = 0.332658 (point 3), with
//        Mz,Rd = 6.01218 there (6.00985 and 0.332787 with the square
//        strip); My = 0 puts no stress anywhere and shows the gross
//        section's My,Rd at that corner, 1220e4 / 69.3 x 235 / 1e6 =
//        41.3709
//   u/v: Mu = 0.508701, Mv = 1.934224, each on its own effective section.
//        Positive Mu compresses the tip of the long leg: along its
//        mid-plane v runs from -63.1802 (heel's outer face) to 130.2422
//        (tip), stresses -Mu v / Iu, psi = -63.1802 / 130.2422 = -0.485097,
//        k_sigma = 0.57 - 0.21 psi + 0.07 psi^2 = 0.688343, 17.5 > 21
//        sqrt(0.688343) = 17.4229: class 4; lamda_p = 20 / (28.4 x
//        0.829664) = 0.848808, rho = 0.917184, bc = 200 / (1 - psi) =
//        134.6713, the tip loses (1 - rho) bc = 11.1529 mm (111.529 mm2
//        less the spandrel, 99.458 mm2). That section about its centroid
//        (dy 0.54669, dz -4.39541): Juu 1320558, Jvv 11303179, Juv -214113
//        mm4. Positive Mv stretches both tips (the gross section). The
//        most stressed fibre lies on the toe arc of the b-leg, at (99.8104,
//        4.1759) from the heel: Mu 0.0260427 per kNm (Mu,Rd 38.40), Mv
//        0.190670 (Mv,Rd 5.24467): 0.508701 x 0.0260427 + 1.934224 x
//        0.190670 = 0.013248 + 0.368798 = 0.382046 (0.390864 at the square
//        corner (100, 10) the outline does not have).
//   (With k_sigma = 0.43 over the whole leg, as before, the tip lost
//   46.3699 mm for Mu too: 0.385240 at that corner.)
// Shear Vy = Vz = 10 kN: z 10 / 171.858 = 0.058188, then y 10 / 81.4064
// = 0.122840 replaces it.
TEST_F(AngleSectionCheck, UnequalLegsWithMzAndShear) {
  test::useL200x100x10(*m, test::kS235);
  actions(0, 0, 2, 10, 10);
  checkSectionAngle(*m);
  formatCheckRows(*m);
  const ResultRow& r1 = m->sectionRow1Text;
  EXPECT_EQ(r1[1], "IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ");
  EXPECT_EQ(r1[2], "0.0/686.2+0.0/41.4+2.0/6.0 = ");
  EXPECT_EQ(r1[3], "0.33");
  EXPECT_EQ(r1[4], " < 1.0 (0.00L, point: 3, Ch 6.2.1)");
  EXPECT_NEAR(m->sectionRow1IR, 0.332658, 2e-6);
  EXPECT_EQ(m->sectionClassMz, 4);
  const ResultRow& r2 = m->sectionRow2Text;
  // 0.0130 + 1.9 / 5.2 = 0.3784, the row's 0.38.
  EXPECT_EQ(r2[2], "0.0/686.2+0.5/38.4+1.9/5.2 = ");
  EXPECT_EQ(r2[4], " < 1.0 (0.00L, point: 3, Ch 6.2.1)");
  EXPECT_NEAR(m->sectionRow2IR, 0.382046, 2e-6);
  const ResultRow& r3 = m->sectionRow3Text;
  EXPECT_EQ(r3[1], "IR = Vy,Ed/Vy,Rd = ");
  EXPECT_EQ(r3[2], "10.0/81.4 = ");
  EXPECT_EQ(r3[4], " < 1.0 (0.00L; Ch 6.2.6)");
  EXPECT_NEAR(m->sectionRow3IR, 0.122840, 1e-6);
  EXPECT_NEAR(m->sectionIRMax, 0.382046, 2e-6);
}

// The sums are taken at the most stressed point of each leg's end, on the
// toe's arc where the outline rounds it: L 100x100x10 in S235 (r1 12, toes
// r2 = 6: the arc of the h-leg's toe centred at (4, 94) from the heel)
// with My = 1 and Mz = -0.5 kNm, no axial force. Stress ratios x 1e6 /
// 235; a point of the arc at theta from the inner face lies at (4 + 6 cos
// theta, 94 + 6 sin theta).
//   y/z: -(z - 28.2) / 177e4 - 0.5 (y - 28.2) / 177e4, its gradient (-0.5,
//        -1) / 177e4: most compressed at theta = atan(1 / 0.5) = 63.4349
//        deg, (6.68328, 99.36656): (-71.16656 + 10.75836) / 177e4 ->
//        -0.145229, with Mz,Rd = 177e4 / 21.51672 x 235 / 1e6 = 19.3315
//        there; the outer corner (-71.8 + 14.1) / 177e4 -> 0.138717, the
//        heel 0.101695. (The square corner (10, 100) the outline does not
//        have gave 0.150739 with Mz,Rd 22.8544.)
//   u/v: Mu = 0.5 x 0.707107 = 0.353553, Mv = -1.5 x 0.707107 = -1.060660;
//        -Mu v / 280e4 + Mv u / 73e4 with u = -39.9 + 0.707107 (y + z), v
//        = 0.707107 (z - y): its gradient in y and z 0.707107 (0.353553 /
//        280e4 - 1.060660 / 73e4) = -9.38112e-7 and -0.707107 (0.353553 /
//        280e4 + 1.060660 / 73e4) = -1.116683e-6, most compressed at theta
//        = atan(1.116683 / 0.938112) = 49.9668 deg, (7.85939, 98.59403): u
//        35.37393, v 64.15908, -(0.353553 x 64.15908 / 280e4 + 1.060660 x
//        35.37393 / 73e4) x 1e6 / 235 -> 0.253184 with Mu,Rd 10.2558 and
//        Mv,Rd 4.84962 there (outer corner 0.228492, heel 0.246694; the
//        square corner gave 0.268410). Both moments compress that point:
//        both terms add.
TEST_F(AngleSectionCheck, TheMostStressedPointOfALegsEnd) {
  test::useL100x100x10(*m, test::kS235);
  actions(0, 1, -0.5);
  checkSectionAngle(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow1Text[2], "0.0/451.2+1.0/5.8-0.5/19.3 = ");
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.00L, point: 1, Ch 6.2.1)");
  EXPECT_NEAR(m->sectionRow1IR, 0.145229, 2e-6);
  const auto& n1 = m->sectionRow1Data.numbers.values();
  ASSERT_EQ(n1.size(), 6u);
  EXPECT_NEAR(n1[5].value, 19.3315, 1e-4);
  // 0.0343 + 1.06 / 4.8 = 0.2551, the row's 0.25.
  EXPECT_EQ(m->sectionRow2Text[2], "0.0/451.2+0.35/10.3+1.06/4.8 = ");
  EXPECT_EQ(m->sectionRow2Text[4], " < 1.0 (0.00L, point: 1, Ch 6.2.1)");
  EXPECT_NEAR(m->sectionRow2IR, 0.253184, 2e-6);
}

// Equal shear ratios at one point: the z row stays (y is not strictly
// larger). A member without actions leaves every row empty.
TEST_F(AngleSectionCheck, ShearTieAndNoActions) {
  test::useL100x100x10(*m, test::kS235);
  actions(0, 0, 0, 20, 20);
  checkSectionAngle(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow3Text[1], "IR = Vz,Ed/Vz,Rd = ");
  EXPECT_NEAR(m->sectionRow3IR, 20 / 81.4064, 1e-6);

  actions(0, 0, 0);
  checkSectionAngle(*m);
  formatCheckRows(*m);
  for (const ResultRow* row : {&m->sectionRow1Text, &m->sectionRow2Text, &m->sectionRow3Text})
    for (int e = 1; e <= 4; ++e) EXPECT_EQ((*row)[e], "");
  EXPECT_EQ(m->sectionIRMax, 0);
}

// The ratio of the first calculation point with the largest value stays:
// My growing to mid-span and falling again gives the row at 0.50 L.
TEST_F(AngleSectionCheck, FirstPointOfTheMaximumKeepsTheRow) {
  test::useL100x100x10(*m, test::kS235);
  actions(0, 0, 0);
  for (int i = 0; i <= 10; ++i) m->MyEdAtPoints[i] = 2.0 * (1 - std::abs(i - 5) / 5.0);
  m->MyEdAtPoints[6] = 2.0;  // the same maximum again at 0.60 L
  checkSectionAngle(*m);
  formatCheckRows(*m);
  // Point 1, the tip: 2 / 5.79318 = 0.345234.
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.50L, point: 1, Ch 6.2.1)");
  EXPECT_NEAR(m->sectionRow1IR, 0.345234, 2e-6);
  // 2 / 5.79 = 0.3454, the row's 0.35 (2 / 5.8 = 0.3448 reads 0.34).
  EXPECT_EQ(m->sectionRow1Text[2].rfind("0.0/451.2+2.0/5.79+0.0/", 0), 0u)
      << m->sectionRow1Text[2];
}

// High shear in both legs at once (EN 1993-1-1 6.2.8(3), 6.2.10(3)):
// L 100x100x10 S235, tension NEd = -50 kN with My = 1 kNm (the member of
// TensionWithMyStretchesTheHeelInBothRows), Vz = 80 and Vy = 70 kN. The
// legs' plastic shear resistances (900 mm2 each): Vpl,Rd = 122.1096 kN;
//   rho z = (160 / 122.1096 - 1)^2 = 0.096285 (the h-leg at 0.903715 fy),
//   rho y = (140 / 122.1096 - 1)^2 = 0.146511^2 = 0.021466 (the b-leg at
//   0.978534 fy); the heel, where both legs begin, takes the smaller
//   strength 0.903715;
//   NV,Rd = 451.2 - (0.096285 + 0.021466) x 900 x 0.235 = 451.2 - 24.9043
//   = 426.296 kN, 50 / 426.296 = 0.117289 (the tension adds to the
//   moment's at the stretched heel).
//   row 1, the heel: 0.117289 + (1 / 14.75) / 0.903715 = 0.117289 +
//     0.075020 = 0.192309 (the b-leg's outer tip, at 0.978534 fy: 0.117289
//     + 0.067797 / 0.978534 = 0.186573; both 0.178612 without shear)
//   row 2, the heel (on the u axis): 0.117289 + 0.164463 / 0.903715 =
//     0.117289 + 0.181985 = 0.299275 (0.275278 without shear), Mv,Rd =
//     4.29950 x 0.903715 = 3.88552
TEST_F(AngleSectionCheck, TheHeelTakesTheWeakerOfItsShearedLegs) {
  test::useL100x100x10(*m, test::kS235);
  actions(-50, 1, 0, 70, 80);
  checkSectionAngle(*m);
  formatCheckRows(*m);
  const ResultRow& r1 = m->sectionRow1Text;
  EXPECT_EQ(r1[1], "IR = NEd/NRd+My,Ed/MV,y,Rd+Mz,Ed/MV,z,Rd = ");
  EXPECT_EQ(r1[2], "50.0/426.3+1.0/13.3+0.0/13.3 = ");
  EXPECT_EQ(r1[4], " < 1.0 (0.00L, point: 2, Ch 6.2.1/6.2.10)");
  EXPECT_NEAR(m->sectionRow1IR, 0.192309, 2e-6);
  const ResultRow& r2 = m->sectionRow2Text;
  EXPECT_EQ(r2[1], "IR = NEd/NRd+Mv,Ed/MV,v,Rd = ");
  EXPECT_EQ(r2[2], "50.0/426.3+0.7/3.9 = ");
  EXPECT_EQ(r2[4], " < 1.0 (0.00L, point: 2, Ch 6.2.1/6.2.10)");
  EXPECT_NEAR(m->sectionRow2IR, 0.299275, 2e-6);
}

// Where the axial stress relieves the moments' at the governing corner, it
// takes NRd without the shear reduction: a high shear must not enlarge the
// relief. L 100x100x10 S235, compression NEd = 20 kN, My = -4.4 kNm (it
// stretches the h-leg's tip), Vz = 80 kN (the h-leg at 0.903715 fy, NV,Rd
// 430.836):
//   row 2, the h-leg's toe arc (centred at (4, 94), r2 6), where Mu =
//     -3.111270 and Mv = 3.111270 stretch it most: their gradient in y
//     and z, 0.707107 (Mu / 280e4 + Mv / 73e4) and -0.707107 (Mu / 280e4 -
//     Mv / 73e4), points 59.6125 deg from the inner face, to (7.03507,
//     99.17575): u 35.20239, v 65.15330, -v / 280e4 and u / 73e4 x 1e6 /
//     235 = -0.0990172 and 0.205202 per kNm: -20 / 451.2 + (0.308069 +
//     0.638439) / 0.903715 = -0.044326 + 1.047352 = 1.003026 (with NV,Rd
//     the relief would be 0.046421: 1.000931; the square corner (10, 100)
//     the outline does not have gave 1.048877); the heel, compressed by both:
//     20 / 430.836 + 4.4 x 0.164463 / 0.903715 = 0.046421 + 0.800734 =
//     0.847155
//   row 1, the tip: -0.044326 + 4.4 / 5.23538 = -0.044326 + 0.840436 =
//     0.796110; the heel 0.046421 + 4.4 / (14.75 x 0.903715) = 0.376509
TEST_F(AngleSectionCheck, AnAxialForceThatRelievesTheCornerKeepsNRd) {
  test::useL100x100x10(*m, test::kS235);
  actions(20, -4.4, 0, 0, 80);
  checkSectionAngle(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow2Text[2], "-20.0/451.2+3.1/9.1+3.1/4.4 = ");
  EXPECT_EQ(m->sectionRow2Text[4], " > 1.0 (0.00L, point: 1, Ch 6.2.1/6.2.10)");
  EXPECT_NEAR(m->sectionRow2IR, 1.003026, 2e-6);
  EXPECT_EQ(m->sectionRow1Text[2], "-20.0/451.2+4.4/5.2+0.0/13.3 = ");
  EXPECT_NEAR(m->sectionRow1IR, 0.796110, 2e-6);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
