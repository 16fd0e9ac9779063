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
namespace MEMBRIX_UNITY_ID {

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

// L 80x40x6 in S460 under NEd = 136.77 kN alone, L = 0.15 m (the shipped
// row: r1 7, toes r2 3.5; A 689.258, ey 8.84243, ez 28.5373, Iy 44.9180e4,
// Iz 7.59383e4 mm4, alfa 14.48093 deg).
//   eps = sqrt(235 / 460) = 0.714751; h/t = 13.33 > 15 eps = 10.72: class 4
//   in compression (EN 1993-1-1 Table 5.2 sheet 3). b-bar = h = 80, k_sigma
//   0.43: lamda_p = 13.333 / (28.4 x 0.714751 x 0.655744) = 1.001685, rho
//   = (1.001685 - 0.188) / 1.001685^2 = 0.810950; the legs lose (1 - rho) x
//   80 = 15.1240 and 7.5620 mm at their tips, each 6 mm thick less its
//   toe's spandrel (1 - pi/4) 3.5^2 = 2.6289 mm2 that the table never had:
//   Aeff = 689.258 - (90.744 - 2.629) - (45.372 - 2.629) = 558.399 mm2, Nc,Rd
//   = 256.864 kN; the centroid moves 4.93037 mm along the long leg and
//   1.14907 mm along the short one, towards the heel, to (7.69337,
//   23.60694) from the heel. NEd at the gross centroid: dMy = 136.77 x
//   4.93037e-3 = 0.674327 kNm, dMz = -136.77 x 1.14907e-3 = -0.157158;
//   dMu = 0.613606, dMv = -0.320786.
// Row 2 (EN 1993-1-1 6.2.9.3(1), free bending of the effective section):
//   at the inner corner of the long leg's cut tip (6, 64.8760 from the
//   heel) dMu puts -159.855 MPa per kNm (Mu,Aeff,Rd 2.878) and dMv 324.898
//   (1.416): 244.932 + 98.088 + 104.225 = 447.243 MPa, 447.243 / 460 =
//   0.972267 (the short leg's cut tip 0.925300, the heel 0.071571).
//   (Before, 1.036513: the strips were taken off as 6 mm squares, toe and
//   all, Aeff 553.142.) The outline as polygons with the strips clipped out
//   and its boundary sampled every 0.005 mm gives the same to 1e-6.
// Row 1 takes the same real stress of NEd on Aeff, the shift moments in
//   free bending: 0.972267 (before, each in the plane of its own moment,
//   0.797167).
// Without a moment the sum at that fibre grows with NEd alone: NEd x
// 0.972267 / 136.77. With My = 0.5 kNm (Mu = 0.484115, Mv = -0.125029,
// both sections gross: the long leg, c/t = 11.17, is class 3 with psi =
// -0.510, k_sigma 0.695, limit 12.52) the most stressed fibre is on the toe
// arc of the long leg, which the section in compression leaves out: it
// takes NEd / Aeff and each shift moment with its moment on the gross
// section (EN 1993-1-1 (6.44)), at NEd = 0 the moments alone, 0.109099 +
// 0.050209 = 0.159308 at (5.3186, 78.5750) (the square corner gave
// 0.167589), and then NEd / Aeff with the shift as they come on: 0.01 kN
// 0.159367, 5 kN 0.188541 (0.019466 + 0.009770 of NEd), 20 kN 0.276263;
// at 136.77 kN the cut tip governs, 0.532461 + 0.439806 + 0.114337 =
// 1.086605 (before, 1.150858). (Before, the arc's fibre took no NEd /
// Aeff, 0.167589 up to NEd = 7.03 kN.)
TEST_F(AngleEffective, Class4InCompressionTakesNEdOnItsEffectiveSection) {
  unequal(80, 40, 6);
  m->steelGrade = kS460N;
  m->L = 0.15f;
  forces(136.77f, 0, 0);
  recalculateOk();
  ASSERT_EQ(m->fy, 460);
  ASSERT_EQ(m->sectionClassN, 4);
  EXPECT_NEAR(m->Aeff, 558.399, 1e-3);
  EXPECT_NEAR(m->NcRd, 256.864, 1e-3);
  EXPECT_NEAR(m->eNy, -4.93037, 1e-5);
  EXPECT_NEAR(m->eNz, -1.14907, 1e-5);

  EXPECT_NEAR(m->sectionRow2IR, 0.972267, 5e-6);
  EXPECT_EQ(m->sectionRow2Color, kColorGreen);
  const ResultRow& r2 = m->sectionRow2Text;
  EXPECT_EQ(r2[1], "IR = NEd/NRd+dMu,Ed/Mu,Aeff,Rd+dMv,Ed/Mv,Aeff,Rd+Mu,Ed/Mu,Rd+Mv,Ed/Mv,Rd = ");
  // Mu,Aeff,Rd 2.878 and Mv,Aeff,Rd 1.416 at that corner; the moments of 0
  // show the gross section's resistances there, 6.1 and 3.6: 0.5325 + 0.6 /
  // 2.9 + 0.32 / 1.4 = 0.968, the row's 0.97.
  EXPECT_EQ(r2[2], "136.8/256.9+0.6/2.9+0.32/1.4+0.0/6.1+0.0/3.6 = ");
  EXPECT_EQ(r2[4], " < 1.0 (0.00L, point: 1, Ch 6.2.9.3)");
  EXPECT_NEAR(m->sectionRow1IR, 0.972267, 5e-6);
  EXPECT_NEAR(m->sectionIRMax, 0.972267, 5e-6);

  // Without a moment: in proportion to NEd, and nothing at NEd = 0.
  for (const float N : {0.5f, 68.385f, 140.0f}) {
    SCOPED_TRACE(N);
    forces(N, 0, 0);
    recalculateOk();
    EXPECT_NEAR(m->sectionRow2IR, N * 0.972267 / 136.77, 5e-6);
  }
  forces(0, 0, 0);
  recalculateOk();
  EXPECT_EQ(m->sectionRow2IR, 0);

  // With My = 0.5 kNm, from no axial force into compression.
  struct Case {
    float N;
    double IR;
  };
  for (const Case c : {Case{0, 0.159308}, Case{0.01f, 0.159367}, Case{5, 0.188541},
                       Case{20, 0.276263}, Case{136.77f, 1.086605}}) {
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
//     and 23.8: class 3. The most stressed fibre is on the toe arc of the
//     short leg (r2 7.5), at (149.0649, 8.1266) from the heel, 17.05784
//     MPa per kNm: Mv,Rd = 460 / 17.05784 = 26.9671 kNm (the square corner
//     the table never had, 76.0795 from v, gave 460 x 430.231e4 / 76.0795
//     / 1e6 = 26.0131). (With k_sigma = 0.43 for both legs, as before:
//     Mv,Rd = 10.35 and the ratios below 1.68.)
//   Mu > 0: the long leg 1.9099 / -6.7352, psi = -0.283572, k_sigma
//     0.635179, limit 11.9625 < 14.417: class 4; lamda_p = 16.667 / (28.4
//     x 0.714751 x 0.796981) = 1.030214, rho = 0.793538, bc = 200 / (1 -
//     psi) = 155.8152, the tip loses (1 - rho) bc = 32.1699 mm, 12 mm
//     thick less the toe's spandrel (1 - pi/4) 7.5^2 = 12.07 mm2: Mu,Rd =
//     46.1117 at its kept tip's outer corner (44.5855 with the square
//     strip); Mu < 0 the short leg's tip, psi 0.296194, k_sigma 0.513940,
//     limit 10.7605 >= 10.25: the gross section, 66.8757 at the outer
//     corner of the long leg's tip
//   My > 0: the long leg 3.6812 / -8.4239, psi = -0.436999, k_sigma
//     0.675138, limit 12.3330: class 4, lamda_p 0.999262, rho 0.812461, bc
//     139.1790, 26.1015 mm lost: My,Rd = 42.4921 (41.3484 with the square
//     strip); My < 0 compresses the short leg uniformly (psi 1, k 0.43):
//     10.25 > 10.0065, lamda_p 1.252106, rho 0.678739, 48.1892 mm lost:
//     51.2929
//   Mz > 0 compresses the long leg uniformly: rho 0.678739, 64.2523 mm
//     lost: Mz,Rd = 30.8385 (30.8171); Mz < 0 the short leg's tip, psi
//     -0.317140, k_sigma 0.643640, limit 12.0419: gross, 32.4386
//   (The effective sections as polygons of the outline with the strips
//   clipped out, every fibre of their outlines sampled every 0.005 mm.)
// Section row 2, every fibre on the gross section: 17.4 x 17.05784 / 460 =
//   0.645231 (the same for Mv = +17.4, and in proportion to Mv either way;
//   0.668894 at the square corner).
// Member (Annex B, NEd = 0, uniform moments: Cm = 1, kyy = kyz = kzz = kvv =
//   kuv = 1, kzy = kvu = 0.8):
//   row 3: 17.4 / 26.9671 = 0.645231
//   row 1: 8.41329 / 42.4921 + 15.23078 / 30.8385 = 0.197997 + 0.493888 =
//   0.691885, the member's largest ratio (0.697705 on the square toes,
//   1.68 before that)
TEST_F(AngleEffective, EachLegTakesTheBucklingFactorOfItsOwnStressRatio) {
  unequal(200, 150, 12);
  m->steelGrade = kS460N;
  const double Mv = -17.4;
  forces(0, -Mv * std::sin(alfa()), Mv * std::cos(alfa()));
  recalculateOk();
  ASSERT_EQ(m->fy, 460);
  EXPECT_NEAR(m->MvRd, 26.9671, 1e-4);
  EXPECT_NEAR(m->MuRd, 46.1117, 1e-4);
  EXPECT_NEAR(m->MyRdMin, 42.4921, 1e-4);
  EXPECT_NEAR(m->MzRdMin, 30.8385, 1e-4);
  EXPECT_EQ(m->sectionClassMy, 4);
  EXPECT_NEAR(m->sectionRow2IR, 0.645231, 5e-6);
  EXPECT_EQ(m->sectionRow2Text[4], " < 1.0 (0.00L, point: 3, Ch 6.2.1)");
  EXPECT_NEAR(m->bucklingIRMax, 0.691885, 1e-5);
  EXPECT_EQ(m->bucklingRow3Text[3], " = 0.65");

  for (const double M : {-17.4, -0.1, 0.1, 17.4}) {
    SCOPED_TRACE(M);
    forces(0, -M * std::sin(alfa()), M * std::cos(alfa()));
    recalculateOk();
    EXPECT_NEAR(m->sectionRow2IR, std::fabs(M) * 17.05784 / 460, 5e-6);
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
//   That section (A 1409.673, free bending): on the short leg's toe arc
//   (r2 = t = 4, the whole end face), at (99.9608, 0.5585) from the heel,
//   the most stressed fibre, 99.3930 MPa per kNm: Mv = 1 kNm gives
//   0.279980 (0.282080 at the square corner (100, 4) the outline does not
//   have).
//   Mv < 0 compresses both tips: the long leg psi -1.886, k_sigma 1.215,
//   limit 18.83 < 72, rho 0.317923, bc 103.95, 70.9019 mm lost at its
//   tip; the short leg psi -0.424, k_sigma 0.671701, rho 0.240516, bc
//   70.2107, 53.3239 mm lost, each 4 mm thick less its toe's spandrel (1 -
//   pi/4) 4^2 = 3.4336 mm2: A 1100.834, and the inner corner of the short
//   leg's cut tip (46.6761, 4) takes 429.028 MPa per kNm: Mv,Rd = 355 /
//   429.028 = 0.827451 kNm. The same section formed directly, as the
//   polygon of a 229.098 x 46.676 x 4 angle with its root fillet, gives
//   429.028. (Before, 0.544204: the square strips took the two toes' 6.87
//   mm2 off again at the tips, and the minor second moment of the
//   effective section, some 17 % of the gross Iv 69.85e4, came out 21 %
//   low: 92607 in place of 116732 mm4.)
TEST_F(AngleEffective, ALegWithItsHeelCompressedLosesAStripInside) {
  m->tableL2[0] = {0,       300,      100, 4,         8,        1590.87f, 113.026f, 13.8896f, 0,
                   0,       29.772f,  0,   0.143207f, 1537.21f, 99.9464f, 1567.30f, 69.8536f};
  m->rowL2 = 0;
  m->sectionType = section::AngleUnequal;
  m->steelGrade = test::kS355;
  const double Mv = 1;
  forces(0, -Mv * std::sin(alfa()), Mv * std::cos(alfa()));
  recalculateOk();
  EXPECT_NEAR(m->MvRd, 0.827451, 2e-6);
  EXPECT_NEAR(m->sectionRow2IR, 0.279980, 2e-6);
  EXPECT_EQ(m->sectionRow2Text[4], " < 1.0 (0.00L, point: 3, Ch 6.2.1)");
}

// The effective section of a class 4 angle in compression is the outline's
// (legs, root fillet r1, toes r2 = r1 / 2) less the strips the legs lose,
// each strip the outline's own material: the table's area has no toe
// corner to lose again. NEd alone, L 200x100x10 (shipped row 44: A
// 2924.14, r1 15, r2 7.5, the toes' spandrels (1 - pi/4) 7.5^2 = 12.0714
// mm2 each) and L 150x150x10 (row 47: A 2927.47, r2 8, spandrels 13.7345).
//   S355 (eps 0.813616), b-bar = h = 200: lamda_p = 20 / (28.4 x 0.813616
//   x 0.655744) = 1.319951, rho = 0.649699; the legs lose 70.0602 and
//   35.0301 mm at their tips: Aeff = 2924.14 - (700.602 - 12.071) -
//   (350.301 - 12.071) = 1897.382 mm2 (1873.24 with square strips); the
//   centroid moves 23.02028 mm along the long leg and 5.50417 mm along the
//   short one, towards the heel (AngleMember's
//   Class4InCompressionTakesTheShiftOfItsCentroid works them out), and
//   NEd 221.73 kN at the gross centroid gives dMu = 4.62523, dMv =
//   -2.48001 kNm. Free bending of that section: at the inner corner of the
//   long leg's cut tip (10, 129.940 from the heel) -23.44467 MPa per kNm of
//   Mu and 45.20487 per kNm of Mv: (116.861 + 108.437 + 112.109) / 355 =
//   0.329186 + 0.305456 + 0.315799 = 0.950441 (the short leg's cut tip
//   0.904320, the heel 0.314699). The y/z row takes the same stress: the
//   shift moments are not bent in their own planes.
//   S235: lamda_p 1.073934, rho 0.768150, 46.3699 and 23.1850 mm lost:
//   Aeff 2252.737 mm2, dMu = 3.04709, dMv = -1.61810; the long leg's cut
//   tip (10, 153.630): -16.68628 and 30.53068 MPa per kNm: 0.418838 +
//   0.216360 + 0.210220 = 0.845418.
//   L 150x150x10 S355, NEd 300 kN: lamda_p 0.989963, rho 0.818307, each
//   leg loses 27.2539 mm: Aeff = 2927.47 - 2 (272.539 - 13.735) = 2409.860
//   mm2 (2382.39), the centroid 6.43204 mm towards the heel along each
//   leg: dMv = -2 x 300 x 6.43204e-3 x 0.707107 = -2.72889, dMu = 0; the
//   cut tips (10, 122.746): 32.06997 MPa per kNm of Mv: 0.350672 + 0.246522
//   = 0.597194.
// Independently, a grid of the outline every 0.05 mm with the strips
// taken out gives 0.9504, 0.8451 and 0.5971 at those corners (a 0.25 mm
// grid's cell centres, 0.1 mm inside them: 0.946, 0.842 and 0.596).
// Before: the strips taken off as squares of t, toe and all, and the y/z
// row bending each shift moment in its own plane: 1.159762 (y/z 0.721021),
// 0.921224 (0.679485) and 0.647301 (0.473677).
TEST_F(AngleEffective, TheEffectiveSectionIsTheOutlineLessItsStrips) {
  struct Case {
    bool equalLegs;
    int16_t grade;
    float L, N;
    double Aeff, IR;
  };
  for (const Case& c : {Case{false, test::kS355, 0.74f, 221.73f, 1897.382, 0.950441},
                        Case{false, test::kS235, 0.74f, 221.73f, 2252.737, 0.845418},
                        Case{true, test::kS355, 0.5f, 300, 2409.860, 0.597194}}) {
    SCOPED_TRACE(c.N);
    if (c.equalLegs) equal(150, 10); else unequal(200, 100, 10);
    m->steelGrade = c.grade;
    m->L = c.L;
    forces(c.N, 0, 0);
    recalculateOk();
    ASSERT_EQ(m->sectionClassN, 4);
    EXPECT_NEAR(m->Aeff, c.Aeff, 1e-3);
    EXPECT_NEAR(m->sectionRow2IR, c.IR, 5e-6);
    EXPECT_NEAR(m->sectionRow1IR, c.IR, 5e-6);
    EXPECT_EQ(m->sectionRow2Text[4].substr(0, 20), " < 1.0 (0.00L, point");
  }
}

// EN 1993-1-1 (6.44) adds NEd / Aeff to the moments' stresses at every
// fibre of the sections the moments act on, also where Aeff leaves the
// fibre out. L 150x100x12 S355 (shipped row 40: A 2871.45, ey 24.2195, ez
// 48.9504, Iu 748.882e4, Iv 134.250e4 mm4, alfa 23.57757 deg, u2 41.7773,
// r1 12, toes r2 6), L 4.15 m, Annex B, N 39.35 kN, My -13.565 / 13.565,
// Mz 0.468 / -5.089 kNm (class 3 in bending, the gross section):
//   h/t = 12.5 > 15 eps = 12.20: class 4 in compression, b-bar = h = 150,
//   lamda_p = 0.824969, rho = 0.935929: the legs lose 9.61062 and 6.40708
//   mm at their tips, each less its toe's spandrel (1 - pi/4) 6^2 =
//   7.72566 mm2: Aeff = 2871.45 - (115.327 - 7.726) - (76.885 - 7.726) =
//   2694.690 mm2, Nc,Rd = 956.615 kN; the centroid moves 2.71751 and
//   1.11646 mm towards the heel: dMu = 0.080435, dMv = -0.083038 kNm.
//   At x = L, Mu = 13.565 cos a - 5.089 sin a = 10.39703, Mv = -13.565 sin
//   a - 5.089 cos a = -10.09004. The long leg's toe arc (centred at (6,
//   144)), which Aeff leaves out from 140.389 on, takes NEd / Aeff and
//   each shift moment with its moment on the gross section, (Mu + dMu) and
//   (Mv + dMv) in free bending: -(Mu + dMu) v / Iu + (Mv + dMv) u / Iv is
//   most compressed 34.0383 deg from the inner face, at (10.97198,
//   147.35848), u 27.22067 and v 95.49175 from the axes (Mu,Rd 27.8404,
//   Mv,Rd 17.5082 there): 39.35 / 956.615 + 10.39703 / 27.8404 +
//   10.09004 / 17.5082 + (0.080435 / 27.8404 + 0.083038 / 17.5082) =
//   0.041135 + 0.373451 + 0.576302 + 0.007632 = 0.998520 (a sampling of
//   the outline every 0.005 mm gives the same).
//   The rule it replaces, "a fibre that Aeff leaves out takes no NEd /
//   Aeff", left the moments alone there: 0.949753 on the arc, and 0.999930
//   at the square corner (12, 150) the table's outline does not have (the
//   row before); with NEd / Aeff and the shift that corner reads 1.049106.
// The y/z row, each load moment in its own plane: 0.545835.
TEST_F(AngleEffective, TheAxialForceActsAtEveryFibreOfTheOutline) {
  unequal(150, 100, 12);
  ASSERT_EQ(m->rowL2, 40);
  m->steelGrade = test::kS355;
  m->L = 4.15f;
  m->NEndforce = 39.35f;
  m->MyEndforce[1] = -13.565f;
  m->MyEndforce[2] = 13.565f;
  m->MzEndforce[1] = 0.468f;
  m->MzEndforce[2] = -5.089f;
  recalculateOk();
  ASSERT_EQ(m->sectionClassN, 4);
  ASSERT_EQ(m->sectionClassMy, 3);
  EXPECT_NEAR(m->Aeff, 2694.690, 1e-3);
  EXPECT_NEAR(m->sectionRow2IR, 0.998520, 5e-6);
  const ResultRow& r2 = m->sectionRow2Text;
  EXPECT_EQ(r2[1], "IR = NEd/NRd+dMu,Ed/Mu,Rd+dMv,Ed/Mv,Rd+Mu,Ed/Mu,Rd+Mv,Ed/Mv,Rd = ");
  EXPECT_EQ(r2[2], "39.3/956.6+0.1/27.8+0.1/17.5+10.4/27.8+10.1/17.5 = ");
  EXPECT_EQ(r2[4], " < 1.0 (1.00L, point: 1, Ch 6.2.9.3)");
  EXPECT_NEAR(m->sectionRow1IR, 0.545835, 5e-6);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
