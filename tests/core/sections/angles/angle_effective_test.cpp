// Class 4 angles through the whole recalculation: the legs in bending as
// outstands with the k_sigma of their own stress ratio (EN 1993-1-5 4.4,
// Table 4.2; EN 1993-1-1 Table 5.2 sheet 2), and the cross-section sums of
// a class 4 angle in compression with NEd at the gross centroid on its
// effective section in compression (EN 1993-1-1 6.2.9.3(1), EN 1993-1-5
// 4.3(3) and (4)).
//
// End forces (uniform diagrams), pinned, L = 1 m unless said, gamma M0 =
// gamma M1 = 1.0, E = 210 000 MPa, Annex B. Section values are the shipped
// table's (EN 10056-1 dimensions, root and toe radii included), worked
// from the dimensions; the stresses of an effective section take the
// rectangles it leaves out of its legs (square toes) and, for u and v, the
// free bending of that section. Compression negative in the stresses
// below where a sign is shown; ratios are the stresses over fy.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/sections/angles/angle_fixture.h"
#include "model/model.h"
#include "run/recalculate.h"
#include "support/fixtures.h"

namespace membrix {
namespace {

constexpr int16_t kS460N = 12;  // 460 MPa up to 40 mm

class AngleEffective : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::angleModel();
    m->interactionMethod = 2;
    m->loadMode = kLoadModeEndForces;
    m->supportCase = support::PinnedPinned;
    m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
    m->VyEndforce = m->VzEndforce = {};
    m->L = 1;
  }
  void equal(float h, float t) {
    m->sectionType = section::AngleEqual;
    for (int i = 0; i <= 61; ++i)
      if (m->tableL1[i][1] == h && m->tableL1[i][2] == t) m->rowL1 = static_cast<int16_t>(i);
  }
  void unequal(float h, float b, float t) {
    m->sectionType = section::AngleUnequal;
    for (int i = 0; i <= 48; ++i)
      if (m->tableL2[i][1] == h && m->tableL2[i][2] == b && m->tableL2[i][3] == t)
        m->rowL2 = static_cast<int16_t>(i);
  }
  // NEd and a uniform moment about y and z (kNm).
  void forces(float N, double My, double Mz) {
    m->NEndforce = N;
    m->MyEndforce[1] = m->MyEndforce[2] = static_cast<float>(My);
    m->MzEndforce[1] = m->MzEndforce[2] = static_cast<float>(Mz);
  }
  // The angle alfa of the unequal angle's principal axis u from its row.
  double alfa() const { return std::atan(double(m->tableL2[m->rowL2][12])); }
  void recalculateOk() {
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
  }

  std::unique_ptr<Model> m;
};

// L 80x40x6 in S460 under NEd = 136.77 kN alone, L = 0.15 m (A 689.258,
// ey 8.84244, ez 28.5373, Iy 44.9180e4, Iz 7.59383e4, Iyz -10.3283e4 mm4,
// alfa 14.48094 deg).
//   eps = sqrt(235 / 460) = 0.714751; h/t = 13.33 > 15 eps = 10.72: class 4
//   in compression (EN 1993-1-1 Table 5.2 sheet 3). b-bar = h = 80, k_sigma
//   0.43: lamda_p = 13.333 / (28.4 x 0.714751 x 0.655744) = 1.001685, rho
//   = (1.001685 - 0.188) / 1.001685^2 = 0.810950; the legs lose (1 - rho) x
//   80 = 15.1240 and 7.5620 mm at their tips: Aeff = 689.258 - 6 x 22.6860
//   = 553.142 mm2, Nc,Rd = 254.445 kN; the centroid moves 5.10728 mm along
//   the long leg and 1.28713 mm along the short one, towards the heel, to
//   (7.55531, 23.43003) from the heel; about it Iy = 22.8408e4, Iz =
//   3.74307e4, Iyz = -5.19242e4 mm4.
//   NEd at the gross centroid: dMy = 136.77 x 5.10728e-3 = 0.698522 kNm,
//   dMz = -136.77 x 1.28713e-3 = -0.176040; dMu = 0.632311, dMv = -0.345119.
// Row 2 (EN 1993-1-1 6.2.9.3(1), free bending of the effective section):
//   sigma = a Y + b Z, a = (dMz Iy + dMy Iyz) / (Iy Iz - Iyz^2) =
//   -13.06587, b = -(dMy + a Iyz) / Iy = -6.02850 MPa/mm; at the inner
//   corner of the long leg's cut tip (6, 64.8760 from the heel; Y =
//   -1.55531, Z = 41.44595): -229.535 MPa (dMu 105.278, dMv 124.257):
//   247.260 + 229.535 = 476.796 MPa, 476.796 / 460 = 1.036513 (the short
//   leg's cut tip 1.015864, the heel 0.015860). The gross tips, which that
//   section leaves out, carry nothing without a moment. The referee's
//   6.2.9.3(1) value, 247.3 + 104.1 + 125.4 = 476.8 MPa: 1.037; (6.44) with
//   the gross Wel,u 9144 and Wel,v 2008 mm3 at their own fibres, 1.060.
// Row 1 (bending in the plane of each moment): the same corner, 247.260 +
//   0.698522 x 41.44595 / 22.8408e4 x 1e6 - 0.176040 x 1.55531 / 3.74307e4
//   x 1e6 = 247.260 + 126.751 - 7.315 = 366.696 MPa: 0.797167.
// (Before, NEd eN took the stresses of the moments' own effective sections,
// at their own corners: 0.973, a pass.)
// Without a moment the sum at that fibre grows with NEd alone: NEd x
// 1.036513 / 136.77. With My = 0.5 kNm (Mu = 0.484115, Mv = -0.125029,
// both sections gross: the long leg, c/t = 11.17, is class 3 with psi =
// -0.510, k_sigma 0.695, limit 12.52), the inner corner of the long leg's
// gross tip, which the section in compression leaves out, takes the
// moments alone, (51.4159 + 25.6750) / 460 = 0.167589 (Mu 0.4841 x 106.2053
// MPa per kNm, Mv 0.1250 x 205.3511); at the cut tip the moments put
// (36.5182 + 16.0769) / 460 = 0.114337 and NEd 476.796 / 136.77 / 460 =
// 0.00757857 per kN: the row is max(0.167589, 0.114337 + 0.00757857 NEd),
// the first from NEd = 0 up to 7.03 kN, then the second: no jump as the
// least compression comes on.
TEST_F(AngleEffective, Class4InCompressionTakesNEdOnItsEffectiveSection) {
  unequal(80, 40, 6);
  m->steelGrade = kS460N;
  m->L = 0.15f;
  forces(136.77f, 0, 0);
  recalculateOk();
  ASSERT_EQ(m->fy, 460);
  ASSERT_EQ(m->sectionClassN, 4);
  EXPECT_NEAR(m->Aeff, 553.142, 1e-3);
  EXPECT_NEAR(m->NcRd, 254.445, 1e-3);
  EXPECT_NEAR(m->eNy, -5.10728, 1e-5);
  EXPECT_NEAR(m->eNz, -1.28713, 1e-5);

  EXPECT_NEAR(m->sectionRow2IR, 1.036513, 5e-6);
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
  const ResultRow& r2 = m->sectionRow2Text;
  EXPECT_EQ(r2[1], "IR = NEd/NRd+dMu,Ed/Mu,Aeff,Rd+dMv,Ed/Mv,Aeff,Rd+Mu,Ed/Mu,Rd+Mv,Ed/Mv,Rd = ");
  // 460 / (105.278 / 0.632311) = 2.763 and 460 / (124.257 / 0.345119) =
  // 1.2776 at that corner; the moments of 0 show the gross section's
  // resistances there, 475854 / 35.895 x 460 / 1e6 = 6.1 and 49264 / 6.333
  // x 460 / 1e6 = 3.6: 0.5375 + 0.63 / 2.8 + 0.35 / 1.28 = 1.0360.
  EXPECT_EQ(r2[2], "136.8/254.4+0.63/2.8+0.35/1.28+0.0/6.1+0.0/3.6 = ");
  EXPECT_EQ(r2[4], " > 1.0 (0.00L, point: 1, Ch 6.2.9.3)");
  EXPECT_NEAR(m->sectionRow1IR, 0.797167, 5e-6);
  EXPECT_NEAR(m->sectionIRMax, 1.036513, 5e-6);

  // Without a moment: in proportion to NEd, and nothing at NEd = 0.
  for (const float N : {0.5f, 68.385f, 140.0f}) {
    SCOPED_TRACE(N);
    forces(N, 0, 0);
    recalculateOk();
    EXPECT_NEAR(m->sectionRow2IR, N * 1.036513 / 136.77, 5e-6);
  }
  forces(0, 0, 0);
  recalculateOk();
  EXPECT_EQ(m->sectionRow2IR, 0);

  // With My = 0.5 kNm, from no axial force into compression.
  struct Case {
    float N;
    double IR;
  };
  for (const Case c : {Case{0, 0.167589}, Case{0.01f, 0.167589}, Case{5, 0.167589},
                       Case{20, 0.114337 + 0.00757857 * 20},
                       Case{136.77f, 0.114337 + 0.00757857 * 136.77}}) {
    SCOPED_TRACE(c.N);
    forces(c.N, 0.5, 0);
    recalculateOk();
    EXPECT_NEAR(m->sectionRow2IR, c.IR, 1e-5);
  }
}

// L 200x150x12 in S460 bent about v alone, Mv = -17.4 kNm (both tips
// compressed; My = 17.4 sin a = 8.41329, Mz = -17.4 cos a = -15.23078,
// alfa 28.91570 deg), no axial force. Gross: A 4080.14, ey 36.1169, ez
// 60.8210, Iu 2025.04e4, Iv 430.231e4 mm4, u2 61.0226; eps = 0.714751, c/t
// of the legs (200 - 12 - 15) / 12 = 14.417 and (150 - 27) / 12 = 10.25,
// class 3 limit 21 eps sqrt(k_sigma), at least 14 eps = 10.0065 (EN
// 1993-1-1 Table 5.2 sheet 2); lamda_p over b-bar = h = 200 (EN 1993-1-5
// 4.4(2)). Each leg's psi from its mid-plane stresses at the heel's outer
// face and at the tip (MPa per kNm of the moment's sign):
//   Mv < 0: the long leg 12.9630 / -9.5144, psi = -1.362457 (the tip the
//     more compressed), k_sigma = 0.57 - 0.21 psi + 0.07 psi^2 = 0.986056,
//     limit 14.9048 >= 14.417; the short leg 13.5094 / -17.0091, psi =
//     -0.794244, k_sigma 0.780949, limit 13.2643 >= 10.25: both class 3,
//     the gross section; Mv > 0 compresses the heel's side, k_sigma 14.58
//     and 23.8: class 3. Mv,Rd = 460 x 430.231e4 / 76.0795 / 1e6 = 26.0131
//     kNm, the inner corner of the short leg's tip (76.0795 from v).
//     (With k_sigma = 0.43 for both legs, as before: Mv,Rd = 10.35 and
//     the ratios below 1.68.)
//   Mu > 0: the long leg 1.9099 / -6.7352, psi = -0.283572, k_sigma
//     0.635179, limit 11.9625 < 14.417: class 4; lamda_p = 16.667 / (28.4
//     x 0.714751 x 0.796981) = 1.030214, rho = 0.793538, bc = 200 / (1 -
//     psi) = 155.8152, the tip loses (1 - rho) bc = 32.1699 mm: Mu,Rd =
//     460 / 10.3173 = 44.5855 (its kept tip's outer corner); Mu < 0 the
//     short leg's tip, psi 0.296194, k_sigma 0.513940, limit 10.7605 >=
//     10.25: the gross section, 460 / 6.8784 = 66.8757
//   My > 0: the long leg 3.6812 / -8.4239, psi = -0.436999, k_sigma
//     0.675138, limit 12.3330: class 4, lamda_p 0.999262, rho 0.812461, bc
//     139.1790, 26.1015 mm lost: My,Rd = 460 / 11.1250 = 41.3484; My < 0
//     compresses the short leg uniformly (psi 1, k 0.43): 10.25 > 10.0065,
//     lamda_p 1.252106, rho 0.678739, 48.1892 mm lost: 51.2227
//   Mz > 0 compresses the long leg uniformly: rho 0.678739, 64.2523 mm
//     lost: Mz,Rd = 460 / 14.9268 = 30.8171; Mz < 0 the short leg's tip,
//     psi -0.317140, k_sigma 0.643640, limit 12.0419: gross, 32.4386
// Section row 2, every corner on the gross section: 17.4 x 17.68341 / 460 =
//   0.668894 (the same for Mv = +17.4, and in proportion to Mv either way).
// Member (Annex B, NEd = 0, uniform moments: Cm = 1, kyy = kyz = kzz = kvv =
//   kuv = 1, kzy = kvu = 0.8):
//   row 3: 17.4 / 26.0131 = 0.668894
//   row 1: 8.41329 / 41.3484 + 15.23078 / 30.8171 = 0.203473 + 0.494232 =
//   0.697705, the member's largest ratio (1.68 before)
TEST_F(AngleEffective, EachLegTakesTheBucklingFactorOfItsOwnStressRatio) {
  unequal(200, 150, 12);
  m->steelGrade = kS460N;
  const double Mv = -17.4;
  forces(0, -Mv * std::sin(alfa()), Mv * std::cos(alfa()));
  recalculateOk();
  ASSERT_EQ(m->fy, 460);
  EXPECT_NEAR(m->MvRd, 26.0131, 1e-4);
  EXPECT_NEAR(m->MuRd, 44.5855, 1e-4);
  EXPECT_NEAR(m->MyRdMin, 41.3484, 1e-4);
  EXPECT_NEAR(m->MzRdMin, 30.8171, 1e-4);
  EXPECT_EQ(m->sectionClassMy, 4);
  EXPECT_NEAR(m->sectionRow2IR, 0.668894, 5e-6);
  EXPECT_EQ(m->sectionRow2Text[4], " < 1.0 (0.00L, point: 3, Ch 6.2.1)");
  EXPECT_NEAR(m->bucklingIRMax, 0.697705, 1e-5);
  EXPECT_EQ(m->bucklingRow3Text[3], " = 0.67");

  for (const double M : {-17.4, -0.1, 0.1, 17.4}) {
    SCOPED_TRACE(M);
    forces(0, -M * std::sin(alfa()), M * std::cos(alfa()));
    recalculateOk();
    EXPECT_NEAR(m->sectionRow2IR, std::fabs(M) * 17.68341 / 460, 5e-6);
  }
}

// The equal angle L 150x150x10 in S355 (A 2927.47, e 40.3411, Iy = Iz =
// 624.041e4, Iyz = -366.524e4 mm4: Iu 990.566e4, Iv 257.517e4): c/t =
// (150 - 10 - 16) / 10 = 12.4, eps = 0.813616, 14 eps = 11.3906.
//   Mu > 0 compresses the tip of the h-leg: along its mid-plane the
//   stresses run from 0.3569 (the heel's outer face lies next to the u
//   axis) to -10.3507 MPa per kNm, psi = -0.034483, k_sigma = 0.57 + 0.21
//   x 0.034483 + 0.07 x 0.034483^2 = 0.577325, limit 21 eps sqrt(k_sigma)
//   = 12.9822 >= 12.4: class 3, the gross section: Mu,Rd = 355 x 990.566e4
//   / (150 / sqrt(2)) / 1e6 = 33.1540 kNm (the outer corners of the tips,
//   10.7076 MPa per kNm). (With k_sigma = 0.43 over the whole leg, as
//   before: 12.4 > 11.20, the tip lost 27.2539 mm, Mu,Rd 20.0038.)
//   Mv: both tips (or the heel) compressed, psi = -1.018358 (k_sigma
//   0.856449, limit 15.81) or the heel's side: the gross section, Mv,Rd =
//   355 / 22.1542 = 16.0240 (the heel).
// Uniform compression alone (psi = 1, k_sigma 0.43): 12.4 > 14 eps, the
// bending class is 4; in compression h/t = 15 > 15 eps = 12.20, class 4.
TEST_F(AngleEffective, EqualLegsTakeTheirOwnStressRatio) {
  equal(150, 10);
  m->steelGrade = test::kS355;
  forces(0, 10, 0);
  recalculateOk();
  EXPECT_NEAR(m->MuRd, 33.1540, 1e-4);
  EXPECT_NEAR(m->MvRd, 16.0240, 1e-4);
  EXPECT_EQ(m->sectionClassMy, 4);
  EXPECT_EQ(m->sectionClassN, 4);
}

// A leg whose heel's side is the more compressed and whose tip is in
// tension keeps rho bc next to the heel and loses the strip up to bc, the
// tension zone beyond staying whole (EN 1993-1-5 Table 4.2, psi < 0). Only
// a thin leg is that slender: an unequal angle 300 x 100 x 4 (r 8, toes 4)
// put into the table with the values of its dimensions: A 1590.87, ez
// 113.026, ey 13.8896, u2 29.772, tan a 0.143207 (alfa 8.149746 deg), Iy
// 1537.21, Iz 99.9464, Iu 1567.30, Iv 69.8536 cm4; S355, eps = 0.813616.
//   Mv > 0 compresses the heel's side: the long leg's mid-plane stresses
//   -39.7864 at the heel's outer face, 21.0956 MPa per kNm at its tip, psi
//   = 21.0956 / -39.7864 = -0.530222, k_sigma = 1.7 - 5 psi + 17.1 psi^2 =
//   9.158517, c/t = 288 / 4 = 72 > 21 eps sqrt(k_sigma) = 51.71: class 4;
//   lamda_p = 75 / (28.4 x 0.813616 x 3.026304) = 1.072533, rho =
//   0.768941; bc = 300 / (1 - psi) = 196.0500: the leg keeps 150.7508 mm
//   next to the heel and loses the strip to 196.0500 (181.197 mm2); the
//   short leg, psi -2.36, k_sigma 23.8: class 3.
//   That section (A 1409.673, free bending): at the inner corner of the
//   short leg's tip (100, 4), the most stressed fibre, 100.1384 MPa per
//   kNm (the gross section 99.9020): Mv = 1 kNm gives 100.1384 / 355 =
//   0.282080; the long leg's tip 22.7642 / 355 = 0.064125 (gross 23.9298),
//   the heel 43.0458 / 355 = 0.121256, the strip's edges 12.8380 / 355
//   and less.
//   Mv < 0 compresses both tips: the long leg psi -1.886, k_sigma 1.215,
//   limit 18.83 < 72, rho 0.317923, bc 103.95, 70.9019 mm lost at its
//   tip; the short leg psi -0.424, k_sigma 0.671701, rho 0.240516, bc
//   70.2107, 53.3239 mm lost: Mv,Rd = 355 / 652.3291 = 0.544204 kNm.
TEST_F(AngleEffective, ALegWithItsHeelCompressedLosesAStripInside) {
  m->tableL2[0] = {0,       300,      100, 4,         8,        1590.87f, 113.026f, 13.8896f, 0,
                   0,       29.772f,  0,   0.143207f, 1537.21f, 99.9464f, 1567.30f, 69.8536f};
  m->rowL2 = 0;
  m->sectionType = section::AngleUnequal;
  m->steelGrade = test::kS355;
  const double Mv = 1;
  forces(0, -Mv * std::sin(alfa()), Mv * std::cos(alfa()));
  recalculateOk();
  EXPECT_NEAR(m->MvRd, 0.544204, 2e-6);
  EXPECT_NEAR(m->sectionRow2IR, 0.282080, 2e-6);
  EXPECT_EQ(m->sectionRow2Text[4], " < 1.0 (0.00L, point: 3, Ch 6.2.1)");
}

}  // namespace
}  // namespace membrix
