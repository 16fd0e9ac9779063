// Angles in their principal axes through the whole recalculation: (6.61)
// about the major axis u and (6.62) about the minor axis v, each moment
// factor Cm from the diagram of its own principal moment (Mu, Mv), the
// interaction factors of Table B.1 (class 3 and 4: kuu, kuv = kvv, kvu =
// 0.8 kuu, kvv) or Table A.1; and the effective area of a leg with b-bar =
// h (EN 1993-1-5 4.4(2)).
//
// End forces (straight diagrams), pinned, buckling lengths L, gamma M0 =
// gamma M1 = 1.0, E = 210 000 MPa, curve b (alpha 0.34), one bolt. Section
// values are the shipped table's (EN 10056-1 dimensions, root and toe
// radii included). Mu = My cos a + Mz sin a, Mv = -My sin a + Mz cos a;
// Annex B for end forces: Cm = 0.6 + 0.4 psi (at least 0.4).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/sections/angles/angle_fixture.h"
#include "model/model.h"
#include "run/recalculate.h"
#include "support/fixtures.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr int16_t kS275 = 2;
constexpr int16_t kS460N = 12;  // 460 MPa up to 40 mm

class AnglePrincipalAxes : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::angleModel();
    m->interactionMethod = 2;
    m->loadMode = kLoadModeEndForces;
    m->supportCase = support::PinnedPinned;
    m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
    m->VyEndforce = m->VzEndforce = {};
  }
  // The equal angle h x h x t (or the unequal h x b x t) of the shipped
  // tables as the member's section.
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
  // NEd (kN) and the end moments (kNm, x = 0 then x = L).
  void endForces(float N, float My0, float MyL, float Mz0, float MzL) {
    m->NEndforce = N;
    m->MyEndforce[1] = My0;
    m->MyEndforce[2] = MyL;
    m->MzEndforce[1] = Mz0;
    m->MzEndforce[2] = MzL;
  }
  void recalculateOk() {
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
  }

  std::unique_ptr<Model> m;
};

// L 90x90x6 S275 (A 1056.98, r1 11, toes r2 5.5, Iu 127.292e4, Iv
// 33.3375e4 mm4, heel 34.017 from v; Mu,Rd = 5.5006, Mv,Rd = 275 x
// 33.3375e4 / 34.017 = 2.6951 kNm, gross: c/t = 73 / 6 = 12.17 <= 21 eps
// sqrt(0.43) = 12.73), L = 3.72 m, NEd = 31.75 kN, My = -0.74 / -0.74 kNm,
// Annex B.
//   eps = sqrt(235 / 275) = 0.924416; h/t = 15 > 15 eps = 13.866: class 4.
//   lamda_p = (90 / 6) / (28.4 x 0.924416 x sqrt(0.43)) = 0.871307, rho =
//   (0.871307 - 0.188) / 0.871307^2 = 0.900064; each leg loses (1 - rho) 90
//   = 8.99421 mm at its tip, 53.965 mm2 less its toe's spandrel (1 - pi/4)
//   5.5^2 = 6.4917: 47.4736 mm2 with its centre 85.0559 along the leg and
//   2.7578 across it (the rectangle's 85.5029 and 3 less the spandrel's
//   share): Aeff = 1056.98 - 94.947 = 962.036 mm2; the effective centroid
//   moves 47.4736 (85.0559 + 2.7578 - 2 x 24.0537) / 962.036 = 1.959386 mm
//   towards the heel along y and along z: dMy = 31.75 x 1.959386e-3 =
//   0.062211, dMz = -0.062211, dMu = 0, dMv = -2 x 0.062211 x 0.707107 =
//   -0.087979 kNm (it compresses both tips).
//   Ncr,u = pi^2 x 210 000 x 127.292e4 / 3720^2 = 190.649 kN, Ncr,v =
//   49.9306 kN; the slendernesses about u and v, as about y and z, over
//   N,Rk = Aeff fy = 962.036 x 275 = 264.560 kN (6.50), and the
//   resistances over it:
//   lamda_u = 1.177999, chi_u = 0.490208, Nb,u,Rd = 129.6896 kN
//   lamda_v = 2.301860, chi_v = 0.162551, Nb,v,Rd = 43.0046 kN
//   (Nb,TF,Rd is higher; over the gross area: lamda_v = 2.412778, Nb,v,Rd
//   = 38.9206 kN, and the ratios below 1.135 and 1.136)
// With Mz = -0.01 at x = 0:
//   Mu = -0.530330 / -0.523259, psi_u = 0.986667, Cmu = 0.994667
//   Mv + dMv = 0.516188 - 0.087979 = 0.428209 / 0.523259 - 0.087979 =
//   0.435280, psi_v = 0.983755, Cmv = 0.993502
//   kvv = min(Cmv (1 + 0.6 x 2.302 x 0.738294), Cmv (1 + 0.6 x 0.738294))
//       = 0.993502 x 1.442976 = 1.433600 = kuv
//   kuu = min(.., 0.994667 x (1 + 0.6 x 31.75 / 129.6896)) = 1.140772,
//       kvu = 0.8 kuu = 0.912618
//   (6.62): 0.738294 + 1.433600 x 0.435280 / 2.6951 + 0.912618 x 0.530330
//       / 5.5006 = 0.738294 + 0.231541 + 0.087989 = 1.057823
//   (6.61): 31.75 / 129.6896 + 1.140772 x 0.530330 / 5.5006 + 0.231541 =
//       0.586343
// Without Mz: Cmu = Cmv = 1, kvv = 1.442976, kvu = 0.917511:
//   (6.62) = 0.738294 + 0.233055 + 0.087281 = 1.058630.
// (On the square strips, which took the toes off again: Aeff 949.053,
// dMv -0.103137, 1.051526 and 1.050719. Before that: Cmv followed the Mz
// diagram, 0.6 with psi 0, and kvu = kvv: 1.15 without Mz, 0.98 green
// with it; over c the legs kept their whole area.) The table's section
// values carry more digits than those above: the ratios agree to 1e-5.
TEST_F(AnglePrincipalAxes, ATinyMzLeavesTheEqualAngleWhereItWas) {
  equal(90, 6);
  m->steelGrade = kS275;
  m->L = 3.72f;
  endForces(31.75f, -0.74f, -0.74f, 0, 0);
  recalculateOk();
  ASSERT_EQ(m->sectionClassN, 4);
  EXPECT_NEAR(m->Aeff, 962.036, 1e-3);
  EXPECT_NEAR(m->NbvRd, 43.0046, 1e-4);
  EXPECT_NEAR(m->NbuRd, 129.6896, 1e-3);
  EXPECT_NEAR(m->Cmv, 1.0, 1e-9);
  EXPECT_NEAR(m->kvv, 1.442976, 1e-5);
  EXPECT_NEAR(m->kvu, 0.917511, 1e-5);
  EXPECT_NEAR(m->bucklingIRMax, 1.058630, 1e-5);
  const double withoutMz = m->bucklingIRMax;

  endForces(31.75f, -0.74f, -0.74f, -0.01f, 0);
  recalculateOk();
  EXPECT_NEAR(m->Cmu, 0.994667, 2e-6);
  EXPECT_NEAR(m->Cmv, 0.993502, 2e-6);
  EXPECT_NEAR(m->kvv, 1.433600, 1e-5);
  EXPECT_NEAR(m->kuv, 1.433600, 1e-5);
  EXPECT_NEAR(m->kuu, 1.140772, 1e-5);
  EXPECT_NEAR(m->kvu, 0.912618, 1e-5);
  EXPECT_NEAR(m->bucklingIRMax, 1.057823, 1e-5);
  EXPECT_NEAR(m->bucklingIRMax, withoutMz, 1e-3);
  const ResultRow& r3 = m->bucklingRow3Text;
  EXPECT_EQ(r3[1].rfind("IR = NEd/Nb,v,Rd  + kvv*(Mv,Ed+dMv,Ed)/Mv,Rd  + kvu*", 0), 0u);
  // Mv,Ed 0.523 prints with the digit the row needs: 0.7395 + 1.43 x 0.433
  // / 2.7 + 0.91 x 0.53 / 5.5 = 1.0565 (0.52: 1.0512, not 1.06).
  EXPECT_EQ(r3[2].rfind("31.8/43.0+1.43*(0.523-0.09)/2.7+0.91*", 0), 0u) << r3[2];
  EXPECT_EQ(r3[3], " = 1.06");
  EXPECT_EQ(r3[4], " > 1.0 (Ch 6.3.3; 6.2.9.3)");
}

// The same member with flange buckling left out (rho = 1: Aeff = A, no
// shift), as the program had it: Nb,v,Rd = 43.3468, Nb,u,Rd = 133.5986 kN
// (lamda_v 2.412778, chi_v 0.149127; lamda_u 1.234763, chi_u 0.459622).
//   Mz = -0.01 at x = 0: Mv = 0.516188 / 0.523259, psi_v = 0.986486, Cmv =
//   0.994595; Cmu = 0.994667
//   kvv = 0.994595 (1 + 0.6 x 0.732465) = 1.431698; kuu = 0.994667 (1 +
//   0.6 x 0.237652) = 1.136497, kvu = 0.909198
//   (6.62): 0.732465 + 1.431698 x 0.523259 / 2.6951 + 0.909198 x 0.530330
//   / 5.5006 = 0.732465 + 0.277967 + 0.087659 = 1.098090
// (With Cmu = 1, the factor of My's uniform diagram, kvu would be 0.914.)
TEST_F(AnglePrincipalAxes, EachMomentFactorFromItsOwnPrincipalDiagram) {
  equal(90, 6);
  m->steelGrade = kS275;
  m->L = 3.72f;
  m->ignoreFlangeBuckling = 1;
  endForces(31.75f, -0.74f, -0.74f, -0.01f, 0);
  recalculateOk();
  EXPECT_NEAR(m->Aeff, m->A, 1e-3);
  EXPECT_NEAR(m->Cmv, 0.994595, 2e-6);
  EXPECT_NEAR(m->Cmu, 0.994667, 2e-6);
  EXPECT_NEAR(m->kvv, 1.431698, 2e-6);
  EXPECT_NEAR(m->kvu, 0.909198, 2e-6);
  EXPECT_NEAR(m->bucklingIRMax, 1.098090, 5e-6);
  // 0.7344 + 1.43 x 0.52 / 2.7 + 0.91 x 0.53 / 5.5 = 1.0975 (with 0.5 for
  // both moments 1.0818, not 1.10).
  EXPECT_EQ(m->bucklingRow3Text[2], "31.8/43.3+1.43*0.52/2.7+0.91*0.53/5.5");
  EXPECT_EQ(m->bucklingRow3Text[3], " = 1.10");
}

// L 160x80x14 S460 (A 3182.13, ey 18.5081, ez 58.0522, alfa 14.37064 deg,
// Iu 871.327e4, Iv 90.5036e4; Mu,Rd = 38.7813 kNm at the outer corners,
// Mv,Rd = 8.81568 kNm on the short leg's toe arc (r2 6.5), at (79.7967,
// 9.1130) from the heel, 0.113434 per kNm (8.56013 at the square corner
// the outline does not have)), L = 4.93 m, NEd = 17.69 kN, My = -13.829 / -14.442,
// Mz = -4.097 / 6.451 kNm, Annex B; flange buckling left out (Aeff = A),
// so that only the principal axes act:
//   Mu = -14.413146 / -12.389020, psi_u = 0.859563, Cmu = 0.943826
//   Mv = -0.536539 / 9.833562, psi_v = -0.054562, Cmv = 0.578175
//   Ncr,v = 77.1776, lamda_v = 4.355044, chi_v = 0.048896, Nb,v,Rd =
//   71.5724; Ncr,TF = 76.399, Nb,TF,Rd = 70.8777 kN (lower: 6.3.1.4)
//   Ncr,u = 743.030, lamda_u = 1.403573, chi_u = 0.380192, Nb,u,Rd = 556.519
//   kvv = 0.578175 (1 + 0.6 x 17.69 / 71.5724) = 0.663917 = kuv
//   kuu = 0.943826 (1 + 0.6 x 17.69 / 556.519) = 0.961826, kvu = 0.769461
//   (6.62): 17.69 / 70.8777 + 0.663917 x 9.833562 / 8.81568 + 0.769461 x
//   14.413146 / 38.7813 = 0.249585 + 0.740574 + 0.285972 = 1.276131
//   (1.298240 on the square corner)
//   (6.61): 17.69 / 556.519 + 0.961826 x 14.413146 / 38.7813 + 0.740574 =
//   1.129826
// (Before: Cmu = Cmy, Cmv = Cmz = 0.4, kvu = kvv = 0.459: 0.95 green.)
TEST_F(AnglePrincipalAxes, UnequalAngleWithMomentsAboutBothAxes) {
  unequal(160, 80, 14);
  m->steelGrade = kS460N;
  m->L = 4.93f;
  m->ignoreFlangeBuckling = 1;
  endForces(17.69f, -13.829f, -14.442f, -4.097f, 6.451f);
  recalculateOk();
  ASSERT_EQ(m->fy, 460);
  EXPECT_NEAR(m->Cmu, 0.943826, 2e-6);
  EXPECT_NEAR(m->Cmv, 0.578175, 2e-6);
  EXPECT_NEAR(m->kvv, 0.663917, 2e-6);
  EXPECT_NEAR(m->kvu, 0.769461, 2e-6);
  EXPECT_NEAR(m->kuu, 0.961826, 2e-6);
  EXPECT_NEAR(m->bucklingIRMax, 1.276131, 2e-5);
  EXPECT_EQ(m->bucklingRow3Text[1].rfind("IR = NEd/Nb,TF,Rd  + kvv*Mv,Ed/Mv,Rd ", 0), 0u);
  EXPECT_EQ(m->bucklingRow3Text[3], " = 1.28");
  EXPECT_EQ(m->bucklingRow3Color, kColorRed);
}

// L 75x50x6 S275 (A 719.258, ey 12.0658, ez 24.3831, alfa 23.50019 deg, Iu
// 46.6194e4, Iv 8.35996e4; Mu,Rd = 2.502508 kNm; Mv,Rd = 0.872406 kNm on
// the short leg's toe arc (r2 3.5), at (49.7099, 3.8952) from the heel,
// 1.146255 per kNm: 0.837287 at the square corner (50, 6)), class 3: h/t = 12.5 <= 13.866, (75 + 50) / 12 = 10.42 <= 11.5 eps = 10.63.
// L = 5.64 m, NEd = 0.13 kN, My = 1.565 / 0.922, Mz = 0 / -0.571 kNm:
//   Mu = 1.435197 / 0.617841, psi_u = 0.430492; Mv = -0.624047 /
//   -0.891290, psi_v = 0.700162
//   Ncr,u = 30.3758, lamda_u = 2.551791, chi_u = 0.134490, Nb,u,Rd = 26.6016
//   Ncr,v = 5.44710, lamda_v = 6.025959, chi_v = 0.026078, Nb,v,Rd =
//   5.15818; Nb,TF,Rd = 5.14796 kN (Ncr,TF 5.436)
// Annex B: Cmu = 0.772197, Cmv = 0.880065; kuu = Cmu (1 + 0.6 x 0.13 /
//   26.6016) = 0.774461, kvv = Cmv (1 + 0.6 x 0.13 / 5.15818) = 0.893373
//   = kuv, kvu = 0.619569
//   (6.61) about u: 0.13 / 26.6016 + 0.774461 x 1.435197 / 2.502508 +
//   0.893373 x 0.891290 / 0.872406 = 0.004887 + 0.444156 + 0.912710 =
//   1.361753 (1.400036 on the square corner)
//   (6.62) about v: 0.13 / 5.14796 + 0.912710 + 0.619569 x 1.435197 /
//   2.502508 = 1.293288
// Annex A (Table A.2 for straight diagrams, Table A.1 class 3):
//   Cmu = 0.79 + 0.21 x 0.430492 + 0.36 x 0.100492 x 0.13 / 30.3758 =
//   0.880558; Cmv = 0.79 + 0.21 x 0.700162 + 0.36 x 0.370162 x 0.13 /
//   5.44710 = 0.940214
//   mu_u = (1 - 0.0042797) / (1 - 0.134490 x 0.0042797) = 0.996294, mu_v =
//   (1 - 0.0238659) / (1 - 0.026078 x 0.0238659) = 0.976742
//   kuu = 0.880558 x 0.996294 / 0.995720 = 0.881065, kuv = 0.940214 x
//   0.996294 / 0.976134 = 0.959632, kvu = 0.880558 x 0.976742 / 0.995720
//   = 0.863775, kvv = 0.940214 x 0.976742 / 0.976134 = 0.940800
//   (6.61): 0.004887 + 0.505294 + 0.980404 = 1.490585 (1.531707 on the
//   square corner)
//   (6.62): 0.025253 + 0.961164 + 0.495378 = 1.481795
// (Before: only (6.62), kvu = kvv, Cmv = Cmz: 1.02 by Annex B.)
TEST_F(AnglePrincipalAxes, MajorAxisCheckOfAnUnequalAngle) {
  unequal(75, 50, 6);
  m->steelGrade = kS275;
  m->L = 5.64f;
  endForces(0.13f, 1.565f, 0.922f, 0, -0.571f);
  recalculateOk();
  ASSERT_EQ(m->sectionClassN, 3);
  EXPECT_NEAR(m->kuu, 0.774461, 2e-6);
  EXPECT_NEAR(m->kuv, 0.893373, 2e-6);
  EXPECT_NEAR(m->kvu, 0.619569, 2e-6);
  EXPECT_NEAR(m->bucklingIRMax, 1.361753, 5e-6);
  const ResultRow& r3 = m->bucklingRow3Text;
  EXPECT_EQ(r3[1], "IR = NEd/Nb,u,Rd  + kuu*Mu,Ed/Mu,Rd  + kuv*Mv,Ed/Mv,Rd  = ");
  // 0.0038 + 0.77 x 1.4 / 2.5 + 0.89 x 0.9 / 0.87 = 1.3557, the row's
  // 1.36.
  EXPECT_EQ(r3[2], "0.1/26.6+0.77*1.4/2.5+0.89*0.9/0.87");
  EXPECT_EQ(r3[3], " = 1.36");

  m->interactionMethod = 1;
  recalculateOk();
  EXPECT_NEAR(m->Cmu, 0.880558, 2e-6);
  EXPECT_NEAR(m->Cmv, 0.940214, 2e-6);
  EXPECT_NEAR(m->kuu, 0.881065, 2e-6);
  EXPECT_NEAR(m->kuv, 0.959632, 2e-6);
  EXPECT_NEAR(m->kvu, 0.863775, 2e-6);
  EXPECT_NEAR(m->kvv, 0.940800, 2e-6);
  EXPECT_NEAR(m->bucklingIRMax, 1.490585, 5e-6);
  EXPECT_EQ(r3[1].rfind("IR = NEd/Nb,u,Rd  + kuu*", 0), 0u);
}

// The legs' slenderness over b-bar = h (EN 1993-1-5 4.4(2)), S355, eps =
// 0.813616, NEd = 100 kN:
//   L 150x150x10 (A 2927.47): h/t = 15 > 15 eps = 12.20, class 4; lamda_p
//   = 15 / (28.4 x 0.813616 x 0.655744) = 0.989963, rho = 0.818307; each
//   leg loses 0.181693 x 150 x 10 = 272.54 mm2 less its toe's spandrel (1
//   - pi/4) 8^2 = 13.73 mm2, which the table never had: Aeff = 2927.47 - 2
//   x 258.80 = 2409.86 mm2 (the square strips gave 2382.39; over c = 124
//   mm: 2781.72)
//   L 150x150x15 (A 4302.47): (b + h) / 2t = 10 > 11.5 eps = 9.357, class
//   4; lamda_p = 10 / 15.1524 = 0.659975 <= 0.748: rho = 1, Aeff = A
TEST_F(AnglePrincipalAxes, LegSlendernessOverTheWholeLeg) {
  struct Case {
    float t;
    double A, Aeff;
  };
  for (const Case& c : {Case{10, 2927.47, 2409.86}, Case{15, 4302.47, 4302.47}}) {
    equal(150, c.t);
    m->steelGrade = test::kS355;
    m->L = 1;
    endForces(100, 0, 0, 0, 0);
    recalculateOk();
    SCOPED_TRACE(c.t);
    EXPECT_EQ(m->sectionClassN, 4);
    EXPECT_NEAR(m->A, c.A, 0.01);
    EXPECT_NEAR(m->Aeff, c.Aeff, 0.01);
    EXPECT_NEAR(m->NcRd, double(m->Aeff) * 355 / 1000, 1e-9);
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
