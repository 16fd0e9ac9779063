// A welded single-symmetric I of class 4 in compression whose load moment
// My bends it one way and whose other end carries a residue of 0.1 kNm of
// the other sense, which the shift NEd eN of the effective centroid turns
// back (EN 1993-1-1 6.2.9.3, Table 6.7): the section carries no moment of
// the residue's sense anywhere. The check in that sense took the other
// sense's largest moment with the class of N and the residue, class 4,
// and added the shift to it where N with that moment is class 1 to 3 and
// has no effective section (5.5.2, Table 6.7): the residue of 0.1 kNm took
// (6.61) from 1.20 to 1.22 (member A) and from 0.09 to 0.16 (member B).
// (6.61) and (6.62) are the other sense's, as with the residue 0 or of the
// load moment's own sense. End forces, gamma M0 = gamma M1 = 1, Annex B,
// E 210 000; the weld allowance r = max(tw / 2, 4); lateral-torsional
// buckling on (chi_LT by 6.3.2.3, the program's default, lamda_LT,0 0.4).
//
// Member A, beside a high shear: h 919.3, top flange 372.9 x 30.1, bottom
// flange 350.4 x 16.8, web 17.4, S275M (fy 275 for tmax 30.1 mm, eps =
// 0.924416), L 1.67 m, N 4082.6 kN, My1 at x = 0 and My2 = -2530.6 kNm,
// Vz -2243 kN; buckling length factors 1.
//   Gross section (heights from the underside): hw = 872.4, A = 5886.72 +
//   15 179.76 + 11 224.29 = 32 290.77 mm2, centroid 528.803 mm, Iy =
//   4.227382e9 mm4, Wel,y of the bottom face Iy / 528.803 = 7.994252e6 mm3:
//   My,Rd = 2198.419 kNm (My negative compresses the bottom flange).
//   In compression: the web d = 872.4 - 17.4 = 855.0, d / tw = 49.138,
//   lamda_p = 49.138 / (28.4 x 0.924416 x 2) = 0.935839, rho = (0.935839 -
//   0.22) / 0.935839^2 = 0.817360, lost 0.182640 x 855.0 x 17.4 = 2717.14
//   mm2; the outstands (c/t 5.62 and 9.39, lamda_p 0.326 and 0.546) keep
//   all: Aeff = 29 573.63 mm2, NRk = 8132.748 kN. The lost strip lies
//   below the centroid: eN = 6.9645 mm up, dMy = -NEd eN = -28.43 kNm.
//   Class under N with My -2530.6: plastic, the compressed area (A + N /
//   fy) / 2 = 23 568.3 mm2 passes the bottom flange and the web (21 066.5):
//   the web wholly compressed, alpha = 1, 49.138 > 456 eps / 12 = 35.13, not
//   class 2; elastic (gross section), sigma 427.72 MPa at the foot of d and
//   -84.10 at its top, psi = -0.196626: 42 eps / (0.67 + 0.33 psi) = 64.16
//   >= 49.138, the web class 3; the bottom outstand 9.39 between 10 eps =
//   9.24 and 14 eps = 12.94: class 3. No effective section, no shift
//   (Table 6.7: Wel,y). (Under N with the residue +0.1 the web is wholly
//   compressed, class 4, and the shift turns +0.1 into -28.33 kNm.)
//   Ncr,y = pi^2 E Iy / L^2 = 3 141 648 kN, lamda_y = sqrt(8132.748 /
//   3 141 648) = 0.050879, chi_y = 1: NEd / Nb,y,Rd = 4082.6 / 8132.748 =
//   0.501995 (the program's Nb,Rd of the section in compression, Aeff fy).
//   chi_LT = 1: the bottom flange alone as a strut, pi^2 E If / L^2 =
//   44 762 kN (If = 6.0231e7 mm4), times hs 895.85 mm bounds Mcr below by
//   40 100 kNm: lamda_LT <= sqrt(2198.419 / 40 100) = 0.234 <= 0.4.
//   Annex B, Table B.3: Cmy = 0.6 + 0.4 psi, psi = My1 / My2; Table B.1,
//   class 3: kyy = Cmy (1 + 0.6 lamda_y n) (below Cmy (1 + 0.6 n)), n =
//   0.501995.
//   (6.61) = 0.501995 + kyy x 2530.6 / 2198.419:
//     My1 0:    Cmy 0.6,      kyy 0.609195: 1.203239
//     My1 +0.1: Cmy 0.599984:              1.203221 (before 1.2164, with
//               the residue's class 4: 0.614 x (2530.6 + 28.4) / 2198.4)
//     My1 -0.1: Cmy 0.600016:              1.203258
//   6.3.2 of the loads: 2530.6 / 2198.419 = 1.151100.
//
// Member B: h 876.2, top flange 245.6 x 32.1, bottom flange 283.2 x 15.4,
// web 18, S275H (fy 275), L 0.66 m, N 142.9 kN, My1 at x = 0 and My2 =
// -143.7 kNm, Mz -12 at x = 0 and 27.3 at L, Vy 59.5, Vz 1863.8 kN;
// buckling length factors 1.
//   Gross section: hw = 828.7, A = 27 161.64 mm2, centroid 486.908 mm, Iy
//   = 3.002962e9, Iz = (32.1 x 245.6^3 + 15.4 x 283.2^3 + 828.7 x 18^3) /
//   12 = 6.918006e7 mm4. Plastic: the axis 527.597 mm above the underside
//   (A / 2), Wpl,y = 8.151864e6 mm3, My,Rd = 2241.763 kNm; Wpl,z = 32.1 x
//   245.6^2 / 4 + 15.4 x 283.2^2 / 4 + 828.7 x 18^2 / 4 = 859 966 mm3,
//   Mz,Rd = 236.491 kNm.
//   In compression: d = 810.7, d / tw = 45.039, lamda_p = 0.857772, rho =
//   0.866806, Aeff = 27 161.64 - 0.133194 x 810.7 x 18 = 25 217.99 mm2,
//   NRk = 6934.947 kN.
//   Class under N with My -143.7 (and Mz): plastic, the compressed area
//   (A + N / fy) / 2 = 13 840.6 mm2 takes the bottom flange and the web up
//   to 542.0 mm, alpha = 517.6 / 810.7 = 0.6385: 396 eps / (13 alpha - 1)
//   = 50.14 >= 45.04, class 1; the outstands c/t 3.26 and 8.03 <= 9 eps =
//   8.32: class 1 (Wpl,y and Wpl,z; no shift).
//   Ncr,y = 14 288 315 kN, lamda_y = 0.022031; Ncr,z = pi^2 E Iz / L^2 =
//   329 164 kN, lamda_z = 0.145149: chi_y = chi_z = 1, n = 142.9 /
//   6934.947 = 0.020606. chi_LT = 1 (the bottom flange as a strut bounds
//   Mcr by 118 228 kNm: lamda_LT <= 0.138).
//   Table B.3: Cmy = 0.6 + 0.4 psi_y, Cmz = 0.6 + 0.4 (-12 / 27.3) =
//   0.424176; Table B.1, class 1, I section: kyy = Cmy (1 + (lamda_y -
//   0.2) n), kzz = Cmz (1 + (2 lamda_z - 0.6) n) = 0.421469, kyz = 0.6 kzz
//   = 0.252881.
//   (6.61) = 0.020606 + kyy x 143.7 / 2241.763 + 0.252881 x 27.3 / 236.491:
//     My1 0:    Cmy 0.6,      kyy 0.597800: 0.088118
//     My1 +0.1: Cmy 0.599722, kyy 0.597522: 0.088100 (before 0.1581, with
//               the residue's class 4: 0.60 x (143.7 + 0.6) / 1696.0 +
//               0.42 x 27.3 / 134.4)
//     My1 -0.1: Cmy 0.600278, kyy 0.598077: 0.088135
//   The member as drawn takes Annex A, whose factors move with the
//   residue by no more than its Cmy: (6.61) and (6.62) read with +0.1
//   what they read with 0 and -0.1 (before 0.12 to 0.23 and 0.13 to 0.23).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/model.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/member_generator.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr int16_t kS275M = 4, kS275H = 23;
const test::SectionFamily kISingleSym{section::ISingleSym, 0, "welded I single sym"};

// The member s (end forces, lateral-torsional buckling on) through the
// whole recalculation.
std::unique_ptr<Model> run(test::MemberSpec s) {
  s.useVipping = 1;
  s.loadMode = kLoadModeEndForces;
  auto m = test::startedModel();
  s.applyTo(*m);
  recalculate(*m);
  return m;
}

std::unique_ptr<Model> memberA(float My1) {
  test::MemberSpec s{kISingleSym, 0, {919.3, 372.9, 350.4, 17.4, 30.1, 16.8}, kS275M, 1.67f};
  s.interactionMethod = 2;
  s.N = 4082.6f, s.My = {My1, -2530.6f}, s.Vz = {-2243, -2243};
  return run(s);
}

std::unique_ptr<Model> memberB(float My1, int16_t interactionMethod) {
  test::MemberSpec s{kISingleSym, 0, {876.2, 245.6, 283.2, 18, 32.1, 15.4}, kS275H, 0.66f};
  s.interactionMethod = interactionMethod;
  s.N = 142.9f, s.My = {My1, -143.7f}, s.Mz = {-12, 27.3f};
  s.Vy = {59.5f, 59.5f}, s.Vz = {1863.8f, 1863.8f};
  return run(s);
}

struct Case {
  float My1;
  double row1;  // (6.61), by hand
};

TEST(ISingleSymResidueSense, AClass3MemberTakesNoShiftForAResidueTheShiftTurns) {
  for (const Case& c : {Case{0, 1.203239}, Case{0.1f, 1.203221}, Case{-0.1f, 1.203258}}) {
    SCOPED_TRACE(c.My1);
    const auto m = memberA(c.My1);
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_NEAR(m->fy, 275, 1e-9);
    EXPECT_NEAR(m->Aeff, 29573.63, 0.02);
    EXPECT_NEAR(m->MyRd1GammaM1, 2198.419, 2e-3);
    const ResultRow& r1 = m->bucklingRow1Text;
    EXPECT_EQ(r1[1], "IR = NEd/Nb,y,Rd +kyy*My,Ed/(xLT*My,Rd) ");
    EXPECT_EQ(r1[2], "4082.6/8132.7+0.61*2530.6/(1.00*2198.4)");
    EXPECT_EQ(r1[4], " > 1.0 (Ch 6.3.3)");
    EXPECT_NEAR(m->bucklingRow1Data.IR, c.row1, 2e-6);
    // (6.62) of the same class: no shift either.
    EXPECT_EQ(m->bucklingRow2Text[1], "IR = NEd/Nb,TF,Rd +kzy*My,Ed/(xLT*My,Rd) ");
    // 6.3.2 of the load moment, and the member's values of its sense.
    EXPECT_EQ(m->bucklingRow3Text[2], "2530.6/(1.00*2198.4) = ");
    EXPECT_NEAR(m->bucklingRow3Data.IR, 1.151100, 2e-6);
    EXPECT_NEAR(m->MyEdMember, -2530.6, 1e-3);
  }
}

TEST(ISingleSymResidueSense, AClass1MemberTakesNoClass4ResistancesForAResidueTheShiftTurns) {
  for (const Case& c : {Case{0, 0.088118}, Case{0.1f, 0.088100}, Case{-0.1f, 0.088135}}) {
    SCOPED_TRACE(c.My1);
    const auto m = memberB(c.My1, 2);
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_NEAR(m->Aeff, 25217.99, 0.02);
    const ResultRow& r1 = m->bucklingRow1Text;
    EXPECT_EQ(r1[1], "IR = NEd/Nb,y,Rd +kyy*My,Ed/(xLT*My,Rd) +kyz*Mz,Ed/Mz,Rd ");
    EXPECT_EQ(r1[2], "142.9/6934.9+0.60*143.7/(1.00*2241.8)+0.25*27.3/236.5");
    EXPECT_NEAR(m->bucklingRow1Data.IR, c.row1, 2e-6);
    EXPECT_EQ(m->bucklingRow2Text[1], "IR = NEd/Nb,TF,Rd +kzy*My,Ed/(xLT*My,Rd) +kzz*Mz,Ed/Mz,Rd ");
    EXPECT_NEAR(m->kzz, 0.421469, 2e-6);
    EXPECT_NEAR(m->kyz, 0.252881, 2e-6);
  }
}

// The member as drawn, under Annex A: the residue moves (6.61) and (6.62)
// by its Cmy only, far less than the step that Wel,eff and the shift made.
TEST(ISingleSymResidueSense, UnderAnnexATheResidueMovesTheRowsByItsOwnShare) {
  const auto without = memberB(0, 1);
  ASSERT_EQ(without->calcErrorText, "");
  for (float My1 : {0.1f, -0.1f}) {
    SCOPED_TRACE(My1);
    const auto m = memberB(My1, 1);
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_EQ(m->bucklingRow1Text[2], without->bucklingRow1Text[2]);
    EXPECT_EQ(m->bucklingRow2Text[2], without->bucklingRow2Text[2]);
    EXPECT_EQ(m->bucklingRow1Text[1].find("dMy"), std::string::npos);
    EXPECT_NEAR(m->bucklingRow1Data.IR, without->bucklingRow1Data.IR, 1e-4);
    EXPECT_NEAR(m->bucklingRow2Data.IR, without->bucklingRow2Data.IR, 1e-4);
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
