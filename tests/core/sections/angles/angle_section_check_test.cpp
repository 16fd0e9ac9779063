// The cross-section check of the angles at the calculation points, worked
// by hand on L 100x100x10 and L 200x100x10 in S235 (gamma M0 = 1.0); the
// resistances are those of the resistance tests.
#include <gtest/gtest.h>

#include <cmath>

#include "model/model.h"
#include "sections/angles/angle_design.h"
#include "core/sections/angles/angle_fixture.h"

namespace membrix {
namespace {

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
// wins a tie with point 1), with Mu,Rd = 9.79529 and Mv,Rd = 4.29950 there.
TEST_F(AngleSectionCheck, PureCompressionKeepsTheAxialRow) {
  test::useL100x100x10(*m, test::kS235);
  actions(100, 0, 0);
  checkSectionAngle(*m);
  EXPECT_EQ(m->NRd, m->NcRd);
  const ResultRow& r1 = m->sectionRow1Text;
  EXPECT_EQ(r1[1], "IR = NEd/NRd = ");
  EXPECT_EQ(r1[2], "100.0/451.2 = ");
  EXPECT_EQ(r1[3], "0.22");
  EXPECT_EQ(r1[4], " < 1.0 (0.50L; Ch 6.2.4)");
  const ResultRow& r2 = m->sectionRow2Text;
  EXPECT_EQ(r2[1], "IR = NEd/NRd+Mu,Ed/Mu,Rd+Mv,Ed/Mv,Rd = ");
  EXPECT_EQ(r2[2], "100.0/451.2+0.0/9.8+0.0/4.3 = ");
  EXPECT_EQ(r2[4], " < 1.0 (0.00L, point: 2, Ch 6.2.1)");
  EXPECT_NEAR(m->sectionRow1IR, 0.221631, 1e-6);
  EXPECT_NEAR(m->sectionRow2IR, 0.221631, 1e-6);
  EXPECT_EQ(m->sectionRow3Text[1], "");
  EXPECT_NEAR(m->sectionIRMax, 0.221631, 1e-6);
  EXPECT_EQ(m->sectionRow1Color, kColorGreen);
}

// Tension NEd = -50 kN with My = +1 kNm (a = 45 deg): rN = 50 / 451.2 =
// 0.110816 (tension positive). Positive My compresses the tip of the h-leg
// and stretches the heel side, in both sums:
//   y/z: point 1 |0.110816 - 1 / 5.79318| = 0.061801,
//        points 2 and 3: 0.110816 + 1 / 14.75 = 0.178612 (point 2)
//   u/v: Mu = 0.707107, Mv = -0.707107;
//        point 1 |0.110816 - 0.707107/9.79529 - 0.707107/4.99473| = 0.102943,
//        heel 0.110816 + 0.707107/4.29950 = 0.275278,
//        point 3 0.110816 + 0.707107/9.79529 - 0.707107/4.99473 = 0.041433
// Both rows find the stretched heel. (A y/z sum that stretched point 1
// would give 0.110816 + 0.172617 = 0.283432 there, on the side the
// principal-axis sum finds compressed.)
TEST_F(AngleSectionCheck, TensionWithMyStretchesTheHeelInBothRows) {
  test::useL100x100x10(*m, test::kS235);
  actions(-50, 1, 0);
  checkSectionAngle(*m);
  EXPECT_EQ(m->NRd, m->NtRd);
  const ResultRow& r1 = m->sectionRow1Text;
  EXPECT_EQ(r1[1], "IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ");
  EXPECT_EQ(r1[4], " < 1.0 (0.00L, point: 2, Ch 6.2.1)");
  EXPECT_NEAR(m->sectionRow1IR, 0.178612, 2e-6);
  EXPECT_EQ(m->MyRdGammaM1, m->MyRd2GammaM1);
  EXPECT_EQ(m->MzRdGammaM1, m->MzRd2);
  EXPECT_EQ(m->sectionRow2Text[4], " < 1.0 (0.00L, point: 2, Ch 6.2.1)");
  EXPECT_NEAR(m->sectionRow2IR, 0.275278, 2e-6);
  EXPECT_NEAR(m->MuEd, 0.707107, 1e-6);
  EXPECT_NEAR(m->MvEd, -0.707107, 1e-6);
  // The negative Mv follows with its own sign, "-0.7", not "+-0.7" (the
  // heel's moduli about u and v, 9.79529 and 4.29950 kNm).
  EXPECT_EQ(m->sectionRow2Text[2], "-50.0/451.2+0.7/9.8-0.7/4.3 = ");
}

// L 200x100x10 with Mz = 2 kNm alone (sin a = 0.254350, cos a = 0.967112):
//   y/z: points 1 and 2: 2 / 24.5522 = 0.081459, point 3: 2 / 6.17647
//        = 0.323810 (tip of the b-leg), with My,Rd = 235 x 176046.2 / 1e6
//        = 41.3709 and Mz,Rd = 6.17647 there
//   u/v: Mu = 0.508701, Mv = 1.934224;
//        point 1 |-0.508701/23.2759 + 1.934224/17.0513| = 0.091581,
//        heel |0.508701/23.2759 - 1.934224/8.55121| = 0.204338,
//        point 3 0.508701/36.7419 + 1.934224/5.21082 = 0.385039
// Shear Vy = Vz = 10 kN: z 10 / 171.858 = 0.058188, then y 10 / 81.4064
// = 0.122840 replaces it.
TEST_F(AngleSectionCheck, UnequalLegsWithMzAndShear) {
  test::useL200x100x10(*m, test::kS235);
  actions(0, 0, 2, 10, 10);
  checkSectionAngle(*m);
  const ResultRow& r1 = m->sectionRow1Text;
  EXPECT_EQ(r1[1], "IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ");
  EXPECT_EQ(r1[2], "0.0/686.2+0.0/41.4+2.0/6.2 = ");
  EXPECT_EQ(r1[3], "0.32");
  EXPECT_EQ(r1[4], " < 1.0 (0.00L, point: 3, Ch 6.2.1)");
  EXPECT_NEAR(m->sectionRow1IR, 0.323810, 2e-6);
  const ResultRow& r2 = m->sectionRow2Text;
  EXPECT_EQ(r2[2], "0.0/686.2+0.5/36.7+1.9/5.2 = ");
  EXPECT_EQ(r2[4], " < 1.0 (0.00L, point: 3, Ch 6.2.1)");
  EXPECT_NEAR(m->sectionRow2IR, 0.385039, 2e-6);
  const ResultRow& r3 = m->sectionRow3Text;
  EXPECT_EQ(r3[1], "IR = Vy,Ed/Vy,Rd = ");
  EXPECT_EQ(r3[2], "10.0/81.4 = ");
  EXPECT_EQ(r3[4], " < 1.0 (0.00L; Ch 6.2.6)");
  EXPECT_NEAR(m->sectionRow3IR, 0.122840, 1e-6);
  EXPECT_NEAR(m->sectionIRMax, 0.385039, 2e-6);
}

// Equal shear ratios at one point: the z row stays (y is not strictly
// larger). A member without actions leaves every row empty.
TEST_F(AngleSectionCheck, ShearTieAndNoActions) {
  test::useL100x100x10(*m, test::kS235);
  actions(0, 0, 0, 20, 20);
  checkSectionAngle(*m);
  EXPECT_EQ(m->sectionRow3Text[1], "IR = Vz,Ed/Vz,Rd = ");
  EXPECT_NEAR(m->sectionRow3IR, 20 / 81.4064, 1e-6);

  actions(0, 0, 0);
  checkSectionAngle(*m);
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
  // Point 1, the tip: 2 / 5.79318 = 0.345234.
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.50L, point: 1, Ch 6.2.1)");
  EXPECT_NEAR(m->sectionRow1IR, 0.345234, 2e-6);
  EXPECT_EQ(m->sectionRow1Text[2].rfind("0.0/451.2+2.0/5.8+0.0/", 0), 0u);
}

}  // namespace
}  // namespace membrix
