// The welded single-symmetric I of class 4 in compression carries, besides
// its load moments, the moment NEd eN,y of its shifted effective centroid
// (EN 1993-1-1 6.2.9.3, Table 6.7: dMy,Ed = eN,y NEd). Where the loads
// bend the member one way only and that shift bends it the other way,
// My + dMy takes both signs, and the member check runs in both senses,
// each with its own class, Weff, chi_LT and interaction factors, through
// the whole recalculation. (Before, the senses were those of the loads
// alone: the end without a load moment, where the section carries the
// shift alone, went unchecked, and 0.1 kNm of that sense brought it in.)
//
// The member of all cases, worked by hand from EN's formulas:
// h 1173, top flange b1 319 x tf1 14.2, bottom flange b2 526 x tf2 43.6,
// web tw 9.1, S420 (tmax 43.6 mm: fy 390, eps = sqrt(235 / 390) =
// 0.77625), L 4 m, end forces N 7000 kN, My -573.08 kNm at x = 0 and 0 at
// L, Vz 143.27 kN; lateral-torsional buckling on (the general case of
// 6.3.2.2: the welded single-symmetric I has no curve of Table 6.5), kLT
// 1, no restraint; Annex B; gamma M0 = gamma M1 = 1; E 210 000, G = E /
// 2.6. The weld allowance r = tw / 2 = 4.55 mm.
//   Gross section (heights from the underside): A = 37 611.7 mm2,
//   centroid 315.923, Iy = 7.13792e9, Iz = If1 + If2 + web = 3.84131e7 +
//   5.28765e8 + 7.00e4 = 5.67248e8 mm4, It = sum b t^3 / 3 = 1.51165e7
//   mm4, hs = 1144.1 mm, Iw = If1 If2 hs^2 / (If1 + If2) = 4.68760e13 mm6,
//   shear centre 216.64 mm below the centroid.
//   Uniform compression (EN 1993-1-5 4.4): the outstands c1 = 150.4, c2 =
//   253.9 mm (k_sigma 0.43) are fully effective (lamda_p 0.733 and 0.403);
//   the web d = hw - 2 r = 1106.1 mm, k_sigma 4: lamda_p = (1106.1 / 9.1)
//   / (28.4 x 0.77625 x 2) = 2.7567, rho = (2.7567 - 0.22) / 2.7567^2 =
//   0.33379; Aeff = 37 611.7 - (1 - 0.33379) 1106.1 x 9.1 = 30 906.0 mm2;
//   the lost strip's centre lies at 43.6 + 1115.2 / 2 = 601.2 above the
//   underside, so the effective centroid lies eN = 61.897 mm below the
//   gross one: dMy,Ed = NEd eN = 7000 x 0.061897 = 433.28 kNm,
//   compressing the top flange (My positive).
//   Shifted diagram My + dMy: -573.08 + 433.28 = -139.80 kNm at x = 0,
//   +433.28 at x = L: both signs. The sense of the top flange
//   compressed (the loads have none of it):
//   Weff,y of the top flange compressed (4.4(3): the web from the axis of
//   the gross section, 315.923 above the underside; psi = -(d - bc) / bc
//   with bc = 1173 - 14.2 - 4.55 - 315.923 = 838.33: psi = -0.31941,
//   k_sigma = 7.81 - 6.29 psi + 9.78 psi^2 = 10.8169, lamda_p = 1.6764,
//   rho = (1.6764 - 0.055 (3 - 0.31941)) / 1.6764^2 = 0.54405; the strip
//   (1 - rho) bc = 382.24 mm next to 0.4 rho bc below the top weld): Ieff
//   over the compressed face, Weff = 6.92987e6 mm3, My,Rd = 2702.65 kNm.
//   Flexural buckling (Table 6.2, welded I with tf > 40 mm: curve c about
//   y, d about z), NRk = Aeff fy = 12 053.3 kN: Ncr,y = 924 636 kN,
//   lamda_y 0.11417, chi_y = 1; Ncr,z = 73 480.5 kN, lamda_z = 0.40501,
//   chi_z = 0.84678.
//   Torsional-flexural buckling (6.3.1.4): i0^2 = (Iy + Iz) / A + zs^2 =
//   251 793 mm2, Ncr,T = (G It + pi^2 E Iw / L^2) / i0^2 = 28 965.1 kN;
//   beta = 1 - zs^2 / i0^2 = 0.81361, Ncr,TF = [(Ncr,z + Ncr,T) -
//   sqrt((Ncr,z + Ncr,T)^2 - 4 beta Ncr,z Ncr,T)] / (2 beta) = 26 246.7
//   kN below Ncr,T; lamda_TF = sqrt(12 053.3 / 26 246.7) = 0.67767, curve
//   d: chi = 0.65782, Nb,TF,Rd = 7 928.96 kN.
//   Mcr of the sense: psi = -139.80 / 433.28 = -0.32266, C1 of the
//   program's end-moment table (2.06 at -0.25, 2.35 at -0.5) 2.14429, C3 =
//   1 (psi_f = -0.86455 of the compressed top flange), zj = 0.5 (2 x
//   0.067727 - 1) hs = -494.56 mm: Mcr = C1 pi^2 E Iz / L^2 [sqrt(Iw / Iz
//   + L^2 G It / (pi^2 E Iz) + zj^2) + zj] = 2.14429 x 73 480.5e3 x
//   (sqrt(82 637 + 16 616 + 244 593) - 494.56) = 14 467.6 kNm; lamda_LT =
//   sqrt(2702.65 / 14 467.6) = 0.43221; curve d (h / b > 2).
//   Table B.3: CmLT = 0.6 + 0.4 psi = 0.47093; Table B.2 (class 4):
//   NEd / (chi_z NRk) = 0.68583, kzy = 1 - 0.05 lamda_z / (CmLT - 0.25)
//   x 0.68583 = 0.93714.
//   chi_LT by 6.3.2.3 (the program's default; lamda_LT,0 0.4, beta 0.75):
//   Phi = 0.5 (1 + 0.76 x 0.03221 + 0.75 x 0.43221^2) = 0.58229, chi_LT =
//   0.97244; f = 1 - 0.5 (1 - kc) (1 - 2 (0.43221 - 0.8)^2) is 0.884 with
//   kc = 1 / sqrt(C1) and 0.889 with Table 6.6's 1 / (1.33 - 0.33 psi):
//   chi_LT,mod = 1 either way. (6.62): 7000 / 7928.96 + 0.93714 x 433.28
//   / 2702.65 = 0.88284 + 0.15024 = 1.03308; with My +0.1 at x = L (433.38
//   kNm, psi -0.32259) 1.03311, with My -0.1 (433.18) 1.03304. (Before:
//   0.923 at My 0 and -0.1, the loads' sense alone, -139.8 kNm
//   compressing the bottom flange; 1.033 with +0.1.)
//   chi_LT by the general case of 6.3.2.2 (lamda_LT,0 0.2): Phi = 0.5 (1
//   + 0.76 x 0.23221 + 0.43221^2) = 0.68164, chi_LT = 0.82731: 0.88284 +
//   0.93714 x 433.28 / (0.82731 x 2702.65) = 1.06444; 1.06448 with +0.1,
//   1.06439 with -0.1. (Before: 0.929 at My 0 and -0.1; 1.064 with +0.1.)
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "model/model.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/member_generator.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// The member above with My1 at x = 0 and My2 at L, chi_LT by
// vippingCurveCase (2 the general case, 3 that of 6.3.2.3).
std::unique_ptr<Model> girder(float My1, float My2, int16_t curveCase,
                              int16_t restraints = 0) {
  auto m = test::startedModel();
  test::MemberSpec s;
  s.family = {section::ISingleSym, 0, "welded I single sym"};
  s.dims = {1173, 319, 526, 9.1, 14.2, 43.6, 0, 0};
  s.grade = 9;  // S420
  s.L = 4;
  s.useVipping = 1;
  s.lateralRestraints = restraints;
  s.interactionMethod = 2;
  s.loadMode = kLoadModeEndForces;
  s.N = 7000;
  s.My = {My1, My2};
  const float Vz = (My2 - My1) / s.L;
  s.Vz = {Vz, Vz};
  s.applyTo(*m);
  m->vippingCurveCase = curveCase;
  recalculate(*m);
  return m;
}

TEST(ISingleSymShiftSense, TheShiftBendingTheOtherWayIsChecked) {
  struct Case {
    int16_t curveCase;
    float My2;
    double ratio, chiLT;
    const char* numbers;
  };
  for (const Case& c : {
           Case{3, 0, 1.03308, 1, "7000.0/7929.0+0.94*(0.0+433.3)/(1.00*2702.6)"},
           Case{3, 0.1f, 1.03311, 1, "7000.0/7929.0+0.94*(0.1+433.3)/(1.00*2702.6)"},
           Case{3, -0.1f, 1.03304, 1, "7000.0/7929.0+0.94*(-0.1+433.3)/(1.00*2702.6)"},
           Case{2, 0, 1.06444, 0.82731, "7000.0/7929.0+0.94*(0.0+433.3)/(0.83*2702.6)"},
           Case{2, 0.1f, 1.06448, 0.82730, "7000.0/7929.0+0.94*(0.1+433.3)/(0.83*2702.6)"},
           Case{2, -0.1f, 1.06439, 0.82731, "7000.0/7929.0+0.94*(-0.1+433.3)/(0.83*2702.6)"},
       }) {
    SCOPED_TRACE(std::to_string(c.curveCase) + " " + std::to_string(c.My2));
    const auto m = girder(-573.08f, c.My2, c.curveCase);
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_NEAR(m->fy, 390, 1e-9);
    EXPECT_NEAR(m->Aeff, 30906.0, 0.1);
    EXPECT_NEAR(m->eNy, -61.897, 1e-3);
    EXPECT_NEAR(m->NbTRd, 7928.96, 0.02);
    EXPECT_NEAR(m->bucklingIRMax, c.ratio, 5e-5);
    const ResultRow& r2 = m->bucklingRow2Text;
    EXPECT_EQ(r2[1], "IR = NEd/Nb,TF,Rd +kzy*(My,Ed+dMy,Ed)/(xLT*My,Rd) ");
    EXPECT_EQ(r2[2], c.numbers);
    // The values of the sense that governs are those shown: its member
    // moment of the loads, the Mcr and chi_LT of the shifted diagram in
    // that sense, its factors.
    EXPECT_NEAR(m->MyEdMember, c.My2 > 0 ? c.My2 : 0.0f, 1e-9);
    EXPECT_NEAR(m->Mcr / 1e6, 14467.6, 1.0);
    EXPECT_NEAR(m->C1, 2.14429, 2e-4);
    EXPECT_NEAR(m->XLtmod, c.chiLT, 2e-5);
    EXPECT_NEAR(m->CmLt, 0.47093, 5e-5);
    EXPECT_NEAR(m->kzy, 0.93714, 2e-5);
    // Row 3, the lateral-torsional check of the loads alone, keeps the
    // sense of the loads: 573.08 compressing the bottom flange.
    EXPECT_NE(m->bucklingRow3Text[2].find("573.1/"), std::string::npos)
        << m->bucklingRow3Text[2];
  }
}

// Turned end for end (My 0 at x = 0, -573.08 at L) the member gives the
// same.
TEST(ISingleSymShiftSense, EndsSwappedGiveTheSame) {
  EXPECT_NEAR(girder(0, -573.08f, 3)->bucklingIRMax, 1.03308, 5e-5);
  EXPECT_NEAR(girder(0, -573.08f, 2)->bucklingIRMax, 1.06444, 5e-5);
}

// With a lateral restraint at L/2 (the general case) the sense of the top
// flange compressed has its moment in the segment L/2 to L alone (at L/2
// the shifted diagram is -286.54 + 433.28 = 146.74 kNm, psi = 146.74 /
// 433.28 = 0.33867): C1 = 1.52 - 0.21 x 0.08867 / 0.25 = 1.44552, kL = 2
// m: Mcr = 1.44552 x 293 922e3 x (sqrt(82 637 + 4 154 + 244 593) -
// 494.56) = 34 455.5 kNm, lamda_LT = sqrt(2702.65 / 34 455.5) = 0.28007,
// Phi = 0.56964, chi_LT = 0.93836. The restraint also halves the
// torsional buckling length: Ncr,T = (G It + pi^2 E Iw / 2000^2) / i0^2 =
// 101 313 kN, Ncr,TF = 58 543.9 kN, lamda = 0.45375, Phi = 0.69937, chi
// = 0.81198, Nb,TF,Rd = 9 787.07 kN. Cm and kzy of the member's diagram
// as above: 7000 / 9787.07 + 0.93714 x 433.28 / (0.93836 x 2702.65) =
// 0.71523 + 0.16010 = 0.87533.
TEST(ISingleSymShiftSense, ASegmentBetweenRestraintsTakesItsOwnShiftedMoment) {
  const auto m = girder(-573.08f, 0, 2, 1);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_NEAR(m->NbTRd, 9787.07, 0.02);
  EXPECT_NEAR(m->bucklingIRMax, 0.87533, 5e-5);
  const ResultRow& r2 = m->bucklingRow2Text;
  EXPECT_EQ(r2[2], "7000.0/9787.1+0.94*(0.0+433.3)/(0.94*2702.6)");
}

// The section row at x = L, where the loads leave no moment (or 0.1 kNm
// of either sign) and the section carries NEd eN = 433.28 kNm with the
// top flange compressed: its class (4, the point's N with that moment) is
// compared with the block's class of bending in the sense of the moment
// the section carries, the top flange compressed, which is class 4 too
// (web: bc = 838.33 of d = 1106.1, psi = -0.31941, d / tw = 121.55
// above the class 3 limit 42 eps / (0.67 + 0.33 psi) = 57.74): the row
// names no other class. The bottom flange compressed is class 3 or better
// (the web's compressed part bc = 267.8 mm, psi = -3.13), so reading the
// sign of the loads' moment alone (0 or -0.1) once named "class 4" where
// +0.1 did not. 7000 / 12 053.3 + 433.28 / 2702.65 = 0.58076 + 0.16032 =
// 0.74108.
TEST(ISingleSymShiftSense, TheSectionRowNamesTheClassOfTheSenseTheSectionCarries) {
  for (float My2 : {0.0f, 0.1f, -0.1f}) {
    SCOPED_TRACE(My2);
    const auto m = girder(-573.08f, My2, 3);
    EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+(My,Ed+dMy,Ed)/My,Rd = ");
    EXPECT_EQ(m->sectionRow2Text[4], " < 1.0 (1.00L; Ch 6.2.9.3)");
    EXPECT_NEAR(m->sectionRow2IR, 0.74108 + My2 / 2702.65, 5e-5);
  }
}

// A sense whose moment no station of the diagram shows: under "EN 1990 Eq
// 6.10a/b" a uniform load in z and a point load against it at 0.37 L (not
// a station) give one equation a moment of +0.16 kNm under the point load
// alone, every station of that diagram hogging. That sense is checked
// (MyMax > 0), but the lateral-torsional segments, read at the stations,
// have no moment of it: its moment is not reduced (chi_LT = 1). Before,
// its chi_LT was whatever the model held, 0 where the run started fresh,
// and the run ended in "Calculation Error in the member analysis:
// division by zero" (h 780.9, b1 377.9 x 14.3, b2 378.5 x 11.6, tw 8.8,
// L 6.67 m, one restraint, Annex A, no axial force). The check of that
// sense adds nothing: the ratios move smoothly as the point load, scaled
// by k, lets the moment of that sense vanish and appear.
TEST(ISingleSymShiftSense, ASenseNoStationShowsIsNotReduced) {
  std::array<double, 3> ir610a{}, ir610b{};
  const std::array<float, 3> scale{0.995f, 1, 1.005f};
  for (int i = 0; i < 3; ++i) {
    auto m = test::startedModel();
    test::MemberSpec s;
    s.family = {section::ISingleSym, 0, "welded I single sym"};
    s.dims = {780.9, 377.9, 378.5, 8.8, 14.3, 11.6, 0, 0};
    s.grade = 14;
    s.L = 6.67f;
    s.useVipping = 1;
    s.lateralRestraints = 1;
    s.interactionMethod = 1;
    s.loadMode = kLoadModeMemberLoads;
    s.qz = -400 / (s.L * s.L);
    s.applyTo(*m);
    m->combinationRule = rule::Eq610ab;
    m->loadQCategory[2] = kCategoryQ1;
    m->loadPMKind[1] = 0;
    m->loadPMValue[1] = -scale[i] * 0.383876f * s.qz * s.L;
    m->loadPMX[1] = 0.37f * s.L;
    m->loadPMDirection[1] = kDirectionZ;
    m->loadPMCategory[1] = kCategoryQ1;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "") << scale[i];
    ir610a[i] = m->IR610a;
    ir610b[i] = m->IR610b;
  }
  // A load 0.5 % off moves these ratios of about 0.02 by about 1e-4.
  for (int i : {0, 2}) {
    EXPECT_NEAR(ir610a[i], ir610a[1], 3e-4) << scale[i];
    EXPECT_NEAR(ir610b[i], ir610b[1], 3e-4) << scale[i];
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
