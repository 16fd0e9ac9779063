// Members whose webs buckle in shear, through the whole recalculation, in
// every family that works out shear buckling: bending with shear by EN
// 1993-1-5 7.1 beside My,Rd less rho fy hw^2 tw / 4 (or / 6) with rho of
// EN 1993-1-1 6.2.8(3) from Vpl,Rd (not from Vb,Rd). End forces, pinned,
// lateral-torsional buckling off, gamma M0 = gamma M1 = 1, eta = 1.2.
// Every value below is worked by hand.
//
// (7.1): eta1 + (1 - Mf,Rd / Mpl,Rd) (2 eta3 - 1)^2 with eta1 = MEd /
// Mpl,Rd (MN,Rd with an axial force), eta3 = VEd / Vbw,Rd, where eta3 >
// 0.5 and eta1 >= Mf,Rd / Mpl,Rd; chi_w = 0.83 / lambda_w (non-rigid end
// post) with lambda_w = hw / (86.4 tw epsilon) (stiffeners at the supports
// only).
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "core/sections/rolled/rolled_fixture.h"
#include "run/recalculate.h"
#include "sections/hollow/hollow_design.h"
#include "sections/rolled/i_design.h"
#include "sections/shared/section_check.h"
#include "sections/shared/web_shear_bending.h"
#include "sections/welded/i_single_sym.h"
#include "support/point_inputs.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr int16_t kS275 = 2, kS355 = 5, kS460N = 12;
constexpr int16_t kRowHEA650 = 19;

// A pinned member under end forces: N, the moment M1 at x = 0 and M2 at
// x = L, the shear V at both ends; about y (Vz) or about z (Vy).
void endForces(Model& m, float L, float N, float M1, float M2, float V, bool aboutZ) {
  m.E = 210000;
  m.L = L;
  m.supportCase = support::PinnedPinned;
  m.bucklingLengthFactorY = m.bucklingLengthFactorZ = 1;
  m.useVipping = 0;
  m.loadMode = kLoadModeEndForces;
  m.NEndforce = N;
  for (int end = 1; end <= 2; ++end) {
    m.MyEndforce[end] = m.MzEndforce[end] = 0;
    m.VyEndforce[end] = m.VzEndforce[end] = 0;
  }
  auto& M = aboutZ ? m.MzEndforce : m.MyEndforce;
  auto& Vs = aboutZ ? m.VyEndforce : m.VzEndforce;
  M[1] = M1;
  M[2] = M2;
  Vs[1] = Vs[2] = V;
}

struct MemberCase {
  const char* name;
  void (*section)(Model&);  // the family, its typed dimensions and grade
  float L, N, M1, M2, V;
  bool aboutZ;
  int row;  // the row (7.1) raises: 1, with an axial force 2
  const char* formula;
  const char* numbers;
  double IR;  // by hand
};

std::ostream& operator<<(std::ostream& os, const MemberCase& c) { return os << c.name; }

void hea650(Model& m) {
  m.sectionType = section::HEA;
  m.rowHEA = kRowHEA650;
  m.steelGrade = kS460N;
}

void weldedI1500(Model& m) {
  m.sectionType = section::IDoubleSym;
  m.hIDoubleSym = 1500, m.bIDoubleSym = 600, m.twIDoubleSym = 10, m.tfIDoubleSym = 20;
  m.steelGrade = kS355;
}

void singleSym700(Model& m) {
  m.sectionType = section::ISingleSym;
  m.hISingleSym = 700, m.b1ISingleSym = 250, m.tf1ISingleSym = 20;
  m.b2ISingleSym = 300, m.tf2ISingleSym = 20, m.twISingleSym = 12;
  m.steelGrade = kS355;
}

void box900(Model& m) {
  m.sectionType = section::Box;
  m.hBox = 900, m.bBox = 400, m.twBox = 16, m.tfBox = 15, m.aBox = 0;
  m.steelGrade = kS355;
}

void box400(Model& m) {
  m.sectionType = section::Box;
  m.hBox = 400, m.bBox = 900, m.twBox = 15, m.tfBox = 16, m.aBox = 0;
  m.steelGrade = kS355;
}

void hsq800(Model& m) {
  m.sectionType = section::HSQSym;
  m.hHSQSym = 800, m.b1HSQSym = 300, m.b2HSQSym = 500, m.twHSQSym = 14;
  m.tf1HSQSym = 25, m.tf2HSQSym = 15, m.flangeLoadHSQSym = 50;
  m.flangeLoadingOption = 1;
  m.steelGrade = kS355;
}

void boxNonSym900(Model& m) {
  m.sectionType = section::BoxNonSym;
  m.hBoxNonSym = 900, m.b1BoxNonSym = 400, m.b2BoxNonSym = 400, m.twBoxNonSym = 16;
  m.tf1BoxNonSym = 15, m.tf2BoxNonSym = 15, m.cBoxNonSym = 0;
  m.steelGrade = kS355;
}

void plateTee(Model& m) {
  m.sectionType = section::PlateTee;
  m.hPlateTee = 600, m.b1PlateTee = 300, m.tf1PlateTee = 20;
  m.b2PlateTee = 200, m.tf2PlateTee = 15, m.twPlateTee = 8;
  m.steelGrade = kS355;
}

void plateFlatbar(Model& m) {
  m.sectionType = section::PlateFlatbar;
  m.hPlateFlatbar = 600, m.b1PlateFlatbar = 300, m.tf1PlateFlatbar = 20;
  m.twPlateFlatbar = 8;
  m.steelGrade = kS355;
}

std::unique_ptr<Model> member(const MemberCase& c) {
  auto m = test::designModel();
  c.section(*m);
  endForces(*m, c.L, c.N, c.M1, c.M2, c.V, c.aboutZ);
  recalculate(*m);
  return m;
}

class WebShearMember : public ::testing::TestWithParam<MemberCase> {};

// The row of (7.1) at the end x = L, where the moment is largest.
TEST_P(WebShearMember, SevenOneInItsRow) {
  const MemberCase& c = GetParam();
  auto m = member(c);
  ASSERT_EQ(m->calcErrorText, "");
  const ResultRow& row = c.row == 1 ? m->sectionRow1Text : m->sectionRow2Text;
  const double IR = c.row == 1 ? m->sectionRow1IR : m->sectionRow2IR;
  EXPECT_EQ(row[1], c.formula);
  EXPECT_EQ(row[2], c.numbers);
  EXPECT_EQ(row[4], std::string(c.IR > 1 ? " > " : " < ") + "1.0 (1.00L; Ch EN 1993-1-5 7.1)");
  EXPECT_NEAR(IR, c.IR, 2e-5);
  EXPECT_GE(m->sectionIRMax, IR);
}

// HEA 650 in S460 (EN 10365: h 640, b 300, tw 13.5, tf 26, r 27; fy 460
// for tf 26 <= 40, epsilon 0.714758), L 1.31 m, N 672.59 kN, My -324.62 /
// 2500 kNm, Vz 2156.2 kN:
//   hw = 588, hw / tw = 43.56 >= 72 x 0.714758 / 1.2 = 42.89: buckles;
//   lambda_w = 588 / (86.4 x 13.5 x 0.714758) = 0.705301, chi_w = 0.83 /
//   0.705301 = 1.176802, Vbw,Rd = 1.176802 x 588 x 13.5 x 460 / sqrt(3) /
//   1000 = 2480.91 kN; eta3 = 2156.2 / 2480.91 = 0.869115,
//   (2 eta3 - 1)^2 = 0.544963;
//   A = 2 x 300 x 26 + 588 x 13.5 + (4 - pi) 27^2 = 24 163.78 mm2;
//   Wpl,y = 300 x 26 x 614 + 13.5 x 588^2 / 4 + 4 x 156.44 x 287.969 (the
//   root fillets, their centroids 6.031 mm from the flanges) = 6 136 291
//   mm3, Mpl,Rd = 2822.69 kNm; no flange part is reduced (class 1);
//   MN,Rd = Mpl,Rd: 672.59 <= 0.25 x 11 115.3 and <= 0.5 x 588 x 13.5 x
//   460 / 1000 = 1825.7 kN (6.2.9.1(4));
//   Mf,Rd = 614 x 300 x 26 x 460 = 2203.03 kNm, reduced for N (5.4(2)):
//   x (1 - 672.59 / (2 x 300 x 26 x 0.46 = 7176)) = 1996.55 kNm;
//   eta1 = 2500 / 2822.69 = 0.885679 >= 1996.55 / 2822.69 = 0.707320:
//   (7.1) 0.885679 + 0.292680 x 0.544963 = 1.045185 (1.005318 with Mf,Rd
//   not reduced for N). The program showed "2500.0/2530.2 = 0.99": Mpl,Rd
//   less rho fy hw^2 tw / 4 with rho = 0.544963 from Vb,Rd.
//
// Welded I 1500 x 600 x 10 x 20 in S355 (weld allowance r = 5), L 5 m,
// My 0 / 5750 kNm, Vz 1150 kN: flanges c = (600 - 10 - 10) / 2 = 290,
// c / tf = 14.5 > 14 epsilon: lambda_p = 14.5 / (28.4 x 0.813616 x
// sqrt(0.43)) = 0.956962, rho = (0.956962 - 0.188) / 0.956962^2 =
// 0.839682, the compressed flange loses 2 x 0.160318 x 290 = 92.985 mm;
//   Mpl,Rd of the effective flanges: 507.015 x 20 + 1460 x 10 + 600 x 20
//   = 36 740.3 mm2, the plastic axis 20 + (18 370.2 - 12 000) / 10 =
//   657.02 mm up: 10 140.3 x 832.98 + 10 x 822.98^2 / 2 + 10 x 637.02^2 /
//   2 + 12 000 x 647.02 = 21 626 367 mm3, Mpl,Rd = 7677.36 kNm (8196.60
//   with the whole flange);
//   Mf,Rd = 1480 x 507.015 x 20 x 355 = 5327.72 kNm;
//   lambda_w = 1460 / (86.4 x 10 x 0.813616) = 2.076918, chi_w = 0.399631,
//   Vbw,Rd = 0.399631 x 14 600 x 355 / sqrt(3) / 1000 = 1195.86 kN;
//   eta3 = 1150 / 1195.86 = 0.961653, (2 eta3 - 1)^2 = 0.852595;
//   eta1 = 5750 / 7677.36 = 0.748955 >= 5327.72 / 7677.36 = 0.693952:
//   (7.1) 0.748955 + 0.306048 x 0.852595 = 1.009860, red. Bending (class
//   4): 5750 / 6138.03 = 0.936783. The program showed 5750 / (6138.03 -
//   0.852595 x 1460^2 x 10 / 6 x 355e-6 = 5062.86) = 1.1357.
//
// Welded single-symmetric I, h 700, top 250 x 20, bottom 300 x 20, tw 12,
// S355, L 1 m, N -300 kN (tension), My 0 / 1500 kNm, Vz 1500 kN:
//   A = 5000 + 7920 + 6000 = 18 920 mm2, centroid (60 000 + 2 772 000 +
//   3 450 000) / 18 920 = 332.030 mm up; hw = 660;
//   plastic axis 20 + (9460 - 6000) / 12 = 308.333: Wpl,y = 5000 x
//   381.667 + 12 x 371.667^2 / 2 + 12 x 288.333^2 / 2 + 6000 x 298.333 =
//   5 025 967 mm3, Mpl,Rd = 1784.22 kNm (flanges class 1: c / tf = 5.65
//   and 6.9 < 9 epsilon); under 300 kN of tension at the centroid (845.07
//   mm2 at fy) the axis moves to 343.545 and the moment about the
//   centroid grows (5 031 114 mm3): MN,Rd = Mpl,Rd;
//   Mf,Rd = 5000 x 680 x 355 = 1207.0 kNm, x (1 - 300 / (11 000 x 0.355))
//   = 1114.27 kNm;
//   lambda_w = 660 / (86.4 x 12 x 0.813616) = 0.782401, chi_w = 1.060838,
//   Vbw,Rd = 1.060838 x 7920 x 355 / sqrt(3) / 1000 = 1722.03 kN, eta3 =
//   0.871063, (2 eta3 - 1)^2 = 0.553010;
//   eta1 = 1500 / 1784.22 = 0.840704: (7.1) 0.840704 + (1 - 0.624516) x
//   0.553010 = 1.047502 (row 2: an axial force). The program showed 0.98
//   (1500 / 1528.72, rho 0.550750 from VzRd).
//
// Welded box 900 x 400, webs 16, flanges 15, no overhang, S355, L 0.8 m,
// N 1500 kN, My 0 / 3400 kNm, Vz 4250 kN (class 1 and 2: c / tf = 368 /
// 15, d / tw = 854 / 16):
//   hw = 870, lambda_w = 870 / (86.4 x 16 x 0.813616) = 0.773510, chi_w =
//   1.073031, Vbw,Rd = min(6122.79, (5.1) 6847.28, Vpl 27 840 x 355 /
//   sqrt(3) / 1000 = 5706.07) = 5706.07 kN; eta3 = 0.744821, (2 eta3 -
//   1)^2 = 0.239749;
//   Wpl,y = 870^2 x 16 / 2 + 885 x 15 x 400 = 11 365 200, Mpl,Rd = 4034.65;
//   (6.39): n = 1500 / (39 840 x 0.355) = 0.106058, aw = 0.5: MN,Rd =
//   min(Mpl, Mpl 0.893942 / 0.75) = 4034.65;
//   Mf,Rd = 885 x 400 x 15 x 355 = 1885.05, x (1 - 1500 / 4260) = 1221.30;
//   (7.1) 3400 / 4034.65 + (1 - 0.302703) x 0.239749 = 0.842701 + 0.167177
//   = 1.009878. The program showed 3400 / 3519.28 = 0.9661.
//
// The same box turned (900 wide, 400 high, webs 15, flanges 16) under Mz
// 0 / 3400 and Vy 4250: the flanges (870 / 16 = 54.4 > 48.8) buckle in
// shear, the webs 400 x 15 are the flanges of (7.1) 885 apart: the same
// Vbw,Rd 5706.07 and Mpl,z,Rd = 900^2 x 16 / 2 + 885 x 368 x 15 = 11 365 200
// mm3 (4034.65 kNm), Mf,Rd = 1885.05: (7.1) 0.842701 + (1 - 0.467216) x
// 0.239749 = 0.970436 (was 0.9661).
//
// HSQ 24, h 800, top flange 300 x 25 between the webs, bottom flange 500 x
// 15, webs 14 (hw = 800 - 15 - 14 = 771), S355, no flange loading, L 1 m,
// My 0 / 3200, Vz 3200:
//   plastic axis 15 + (18 294 - 7500) / 28 = 400.5: Wpl,y = 7500 x 387 +
//   28 x 385.5^2 / 2 x 2 + 7500 x 393 = 10 011 087, Mpl,Rd = 3553.94;
//   Mf,Rd = 7500 x (800 - 12.5 - 7.5) x 355 = 2076.75;
//   lambda_w = 771 / (86.4 x 14 x 0.813616) = 0.783417, chi_w = 1.059462,
//   Vbw,Rd = 1.059462 x 2 x 771 x 14 x 355 / sqrt(3) / 1000 = 4687.76;
//   eta3 = 0.682629, (2 eta3 - 1)^2 = 0.133413;
//   (7.1) 3200 / 3553.94 + (1 - 0.584352) x 0.133413 = 0.900410 + 0.055453
//   = 0.955863 (was 0.9533).
//
// Box with unequal flanges 27 of the same plates as the box 900 x 400
// (c 0): N = 0, and the web contribution of the beam check is not capped
// at Vpl: Vbw,Rd = 6122.79, eta3 = 0.694128, (2 eta3 - 1)^2 = 0.150763;
// (7.1) 0.842701 + 0.532784 x 0.150763 = 0.923024 (was 0.9163).
//
// Plate 300 x 20 with a T (web 8 x 585, flange 200 x 15) under it, S355,
// L 1.6 m, My 0 / 1000 (the plate compressed), Vz 625:
//   plastic axis 125 below the plate face (6000 + 105 x 8 = 6840 = A /
//   2): Wpl,y = 3000 x 487.5 + 8 x 480^2 / 2 + 8 x 105^2 / 2 + 6000 x 115 =
//   3 118 200, Mpl,Rd = 1106.96; Mf,Rd = 3000 x 602.5 x 355 = 641.66;
//   lambda_w = 585 / (86.4 x 8 x 0.813616) = 1.040237, chi_w = 0.797895,
//   Vbw,Rd = 0.797895 x 4680 x 355 / sqrt(3) / 1000 = 765.35; eta3 =
//   0.816621, (2 eta3 - 1)^2 = 0.400991;
//   (7.1) 0.903374 + 0.420339 x 0.400991 = 1.071928. The program showed
//   1000 / (1106.96 - 0.400991 x 8 x 585^2 / 4 x 355e-6) = 0.9906.
//
// Plate 300 x 20 on a flat bar 600 x 8, S355, L 0.6 m, My 0 / 300, Vz 500:
// no flange at the bar's end, Mf,Rd = 0; plastic axis 18 mm below the
// plate face: Wpl,y = 300 x 18^2 / 2 + 300 x 2^2 / 2 + 4800 x 302 =
// 1 498 800, Mpl,Rd = 532.07; lambda_w = 600 / (86.4 x 8 x 0.813616) =
// 1.066910, chi_w = 0.777948, chi_w hw = 0.83 x 86.4 x 8 x 0.813616 =
// 466.76 mm as for the T's web: Vbw,Rd = 466.76 x 8 x 355 / sqrt(3) / 1000
// = 765.35; eta3 = 0.653297, (2 eta3 - 1)^2 = 0.094000; (7.1) 0.563831 +
// 0.094000 = 0.657831 (was 300 / (532.07 - 0.094 x 8 x 600^2 / 4 x
// 355e-6) = 0.5905).
INSTANTIATE_TEST_SUITE_P(
    Families, WebShearMember,
    ::testing::Values(
        MemberCase{"HEA650", hea650, 1.31f, 672.59f, -324.62f, 2500, 2156.2f, false, 2,
                   "IR = My,Ed/MN,y,Rd+(1-Mf,Rd/MN,y,Rd)(2Vz,Ed/Vbw,Rd-1)^2 = ",
                   "2500.0/2822.7+(1-1996.5/2822.7)*(2*2156.2/2480.9-1)^2 = ", 1.045185},
        MemberCase{"WeldedIClass4Flanges", weldedI1500, 5, 0, 0, 5750, 1150, false, 1,
                   "IR = My,Ed/Mpl,y,Rd+(1-Mf,Rd/Mpl,y,Rd)(2Vz,Ed/Vbw,Rd-1)^2 = ",
                   "5750.0/7677.4+(1-5327.7/7677.4)*(2*1150.0/1195.9-1)^2 = ", 1.009860},
        MemberCase{"SingleSymmetricI", singleSym700, 1, -300, 0, 1500, 1500, false, 2,
                   "IR = My,Ed/MN,y,Rd+(1-Mf,Rd/MN,y,Rd)(2Vz,Ed/Vbw,Rd-1)^2 = ",
                   "1500.0/1784.2+(1-1114.3/1784.2)*(2*1500.0/1722.0-1)^2 = ", 1.047502},
        MemberCase{"BoxAboutY", box900, 0.8f, 1500, 0, 3400, 4250, false, 2,
                   "IR = My,Ed/MN,y,Rd+(1-Mf,Rd/MN,y,Rd)(2Vz,Ed/Vbw,Rd-1)^2 = ",
                   "3400.0/4034.6+(1-1221.3/4034.6)*(2*4250.0/5706.1-1)^2 = ", 1.009878},
        MemberCase{"BoxAboutZ", box400, 0.8f, 0, 0, 3400, 4250, true, 1,
                   "IR = Mz,Ed/Mpl,z,Rd+(1-Mf,Rd/Mpl,z,Rd)(2Vy,Ed/Vbw,Rd-1)^2 = ",
                   "3400.0/4034.6+(1-1885.1/4034.6)*(2*4250.0/5706.1-1)^2 = ", 0.970436},
        MemberCase{"HSQ", hsq800, 1, 0, 0, 3200, 3200, false, 1,
                   "IR = My,Ed/Mpl,y,Rd+(1-Mf,Rd/Mpl,y,Rd)(2Vz,Ed/Vbw,Rd-1)^2 = ",
                   "3200.0/3553.9+(1-2076.8/3553.9)*(2*3200.0/4687.8-1)^2 = ", 0.955863},
        MemberCase{"BoxWithUnequalFlanges", boxNonSym900, 0.8f, 0, 0, 3400, 4250, false, 1,
                   "IR = My,Ed/Mpl,y,Rd+(1-Mf,Rd/Mpl,y,Rd)(2Vz,Ed/Vbw,Rd-1)^2 = ",
                   "3400.0/4034.6+(1-1885.1/4034.6)*(2*4250.0/6122.8-1)^2 = ", 0.923024},
        MemberCase{"PlateWithTee", plateTee, 1.6f, 0, 0, 1000, 625, false, 1,
                   "IR = My,Ed/Mpl,y,Rd+(1-Mf,Rd/Mpl,y,Rd)(2Vz,Ed/Vbw,Rd-1)^2 = ",
                   "1000.0/1107.0+(1-641.7/1107.0)*(2*625.0/765.3-1)^2 = ", 1.071928},
        MemberCase{"PlateWithFlatBar", plateFlatbar, 0.6f, 0, 0, 300, 500, false, 1,
                   "IR = My,Ed/Mpl,y,Rd+(1-Mf,Rd/Mpl,y,Rd)(2Vz,Ed/Vbw,Rd-1)^2 = ",
                   "300.0/532.1+(1-0.0/532.1)*(2*500.0/765.3-1)^2 = ", 0.657831}),
    [](const auto& info) { return std::string(info.param.name); });

// The HEA 650 above, all three rows. Bending takes 6.2.8(3) with rho from
// Vpl,Rd of 6.2.6(2) (the web buckles, but (7.1) adds to 6.2.8, it does
// not replace it): Av = A - 2 b tf + (tw + 2 r) tf = 24 163.78 - 15 600 +
// 67.5 x 26 = 10 318.78 mm2 (>= eta hw tw = 9525.6), Vpl,Rd = 10 318.78 x
// 460 / sqrt(3) / 1000 = 2740.47 kN, rho = (2 x 2156.2 / 2740.47 - 1)^2 =
// 0.329014, MV,y,Rd = 2822.69 - 0.329014 x 588^2 x 13.5 / 4 x 460e-6 =
// 2822.69 - 176.60 = 2646.09 kNm: 2500 / 2646.09 = 0.944790 (Ch 6.2.8).
// Axial force with bending keeps MV,y,Rd (672.59 <= 0.5 (1 - rho) hw tw
// fy = 1225.0 kN, 6.2.9.1(4)), which (7.1) then raises; the shear row
// keeps Vb,Rd = Vbw,Rd + Vbf,Rd (Mf,Rd,N = 1996.55 < 2500 at x = L: no
// flange contribution, 2156.2 / 2480.91 = 0.869115).
TEST(WebShearMemberRows, HEA650AllRows) {
  const MemberCase c{"HEA650", hea650, 1.31f, 672.59f, -324.62f, 2500, 2156.2f, false, 2,
                     "", "", 0};
  auto m = member(c);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/MV,y,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[2], "2500.0/2646.1 = ");
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (1.00L; Ch 6.2.8)");
  EXPECT_NEAR(m->sectionRow1IR, 0.944790, 2e-6);
  EXPECT_EQ(m->sectionRow2Text[3], "1.05");
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
  EXPECT_EQ(m->sectionRow3Text[1], "IR = Vz,Ed/Vz,Rd = ");
  EXPECT_EQ(m->sectionRow3Text[2], "2156.2/2480.9 = ");
  EXPECT_NEAR(m->sectionRow3IR, 0.869115, 2e-6);
  EXPECT_NEAR(m->sectionIRMax, 1.045185, 2e-5);
}

// Welded I 1450 x 450 x 7 x 19 in S275 (fy 275, epsilon 0.924416; weld
// allowance r = 4), L 12.21 m, N 29.31 kN, My 2042.42 / -3491.12 kNm and
// the shear of that gradient, Vz = 5533.54 / 12.21 = 453.197 kN:
//   hw = 1412, lambda_w = 1412 / (86.4 x 7 x 0.924416) = 2.525546, chi_w =
//   0.328642, Vbw,Rd = 0.328642 x 9884 x 275 / sqrt(3) / 1000 = 515.736;
//   eta3 = 0.878739, (2 eta3 - 1)^2 = 0.573749;
//   Wpl,y = 450 x 19 x 1431 + 7 x 1412^2 / 4 = 15 724 102, Mpl,Rd =
//   4324.13 kNm (the flanges class 3, c / tf = 217.5 / 19 = 11.45 with
//   lambda_p 0.665: fully effective), no reduction for 29.31 kN;
//   Mf,Rd = 1431 x 450 x 19 x 275 = 3364.64, x (1 - 29.31 / 4702.5) =
//   3343.67;
//   (7.1) 3491.12 / 4324.13 + (1 - 0.773258) x 0.573749 = 0.807358 +
//   0.130094 = 0.937452.
// The web (d = 1404, d / tw = 200.57) is class 4, so EN 1993-1-5 4.6 holds
// as well, over the effective section without shear: in bending psi = -1,
// k_sigma 23.9, lambda_p = 200.571 / (28.4 x 0.924416 x 4.88876) =
// 1.562731, rho = (1.562731 - 0.11) / 1.562731^2 = 0.594863, the strip
// 0.405137 x 702 = 284.41 lost 332.24 mm below the compressed face:
// Weff,y = 13 291 123 mm3 (Iy = 1.039687e10), Meff,Rd = 3655.06 kNm; in
// compression lambda_p = 3.819886, rho = 0.246706, Aeff = 26 984 - 0.753294
// x 1404 x 7 = 19 580.66, Nc,Rd = 5384.68 kN:
//   row 1: 3491.12 / 3655.06 = 0.955148
//   row 2: 29.31 / 5384.68 + 0.955148 = 0.960591, green and the largest;
// (7.1), 0.937, governs nowhere. The program showed 1.067, red: Meff,Rd
// less rho fy hw^2 tw / 6 with rho from Vb,Rd. (The rows within 2e-4: the
// program holds Iy in single precision, Meff,Rd 3654.9.)
TEST(WebShearMemberRows, WeldedIWhereTheEffectiveSectionGoverns) {
  auto m = test::designModel();
  m->sectionType = section::IDoubleSym;
  m->hIDoubleSym = 1450, m->bIDoubleSym = 450, m->twIDoubleSym = 7, m->tfIDoubleSym = 19;
  m->steelGrade = kS275;
  endForces(*m, 12.21f, 29.31f, 2042.42f, -3491.12f, 453.197f, false);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/My,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (1.00L; Ch 6.2.5)");
  EXPECT_NEAR(m->sectionRow1IR, 0.955148, 2e-4);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/My,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "29.3/5384.7+3491.1/3654.9 = ");
  EXPECT_NEAR(m->sectionRow2IR, 0.960591, 2e-4);
  EXPECT_EQ(m->sectionRow2Color, kColorGreen);

  // (7.1) at x = L with what the family gives it.
  m->NEd = 29.31;
  const double MyEd = 3491.12, VzEd = 453.197;
  const WebShearBending w = webShearBendingI(*m, test::atPoint(*m, {.VzEd = VzEd, .MyEd = MyEd}));
  ASSERT_TRUE(w.buckles);
  EXPECT_NEAR(w.VbwRd, 515.736, 1e-3);
  EXPECT_NEAR(w.MplRd, 4324.13, 1e-2);
  EXPECT_NEAR(w.MfRd, 3343.67, 1e-2);
  EXPECT_FALSE(w.webCompressed);
  const WebShearRatio r = webShearRatio(MyEd, VzEd, w, nullptr);
  EXPECT_TRUE(r.checked);
  EXPECT_NEAR(r.IR, 0.937452, 1e-5);
}

// An axial force that compresses the whole web (7.1(4), 7.1(5)): the
// welded I 1500 x 600 x 10 x 20 above with N 6000 kN, My 0 / 1500, Vz 800,
// L 1.875 m. Under 6000 kN (16 901 mm2 at fy) the plastic axis of the
// effective plates lies (36 740.3 - 16 901) / 2 = 9919.7 mm2 up, inside the
// bottom flange (12 000): Mf,Rd = 0 and eta1 of 4.6(1), class 4:
//   Aeff = 38 600 - 2 x 92.985 x 20 - (1 - 0.296366) x 1450 x 10 =
//   24 677.93 (web lambda_p = 145 / (28.4 x 0.813616 x 2) = 3.137622, rho
//   = 0.296366), Nc,Rd = 8760.66 kN; Meff,Rd = 6138.03 kNm (the flange
//   reduced, the web psi = -0.9017, rho 0.674964);
//   eta1 = 6000 / 8760.66 + 1500 / 6138.03 = 0.684881 + 0.244377 =
//   0.929258; eta3 = 800 / 1195.86 = 0.668976, (2 eta3 - 1)^2 = 0.114212:
//   IR = 1.043470, red (the program: 6000 / 8760.66 + 1500 / 5993.98 =
//   0.9351, with Meff,Rd less rho fy hw^2 tw / 6).
TEST(WebShearMemberRows, AWhollyCompressedWeb) {
  auto m = test::designModel();
  weldedI1500(*m);
  endForces(*m, 1.875f, 6000, 0, 1500, 800, false);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/My,Rd+(2Vz,Ed/Vbw,Rd-1)^2 = ");
  EXPECT_EQ(m->sectionRow2Text[2], "6000.0/8760.7+1500.0/6138.0+(2*800.0/1195.9-1)^2 = ");
  EXPECT_EQ(m->sectionRow2Text[4], " > 1.0 (1.00L; Ch EN 1993-1-5 7.1)");
  EXPECT_NEAR(m->sectionRow2IR, 1.043470, 2e-5);
}

// Web buckling not taken into account: no (7.1); the bending row of the
// HSQ member above keeps 6.2.8 with rho from VzRd (4687.76):
// (2 x 3200 / 4687.76 - 1)^2 = 0.133413, MV,y,Rd = 3553.94 - 0.133413 x
// 2 x 14 x 771^2 / 4 x 355e-6 = 3553.94 - 197.08 = 3356.86, 0.9533.
TEST(WebShearMemberRows, IgnoredWebBucklingTakesNoSevenOne) {
  auto m = test::designModel();
  hsq800(*m);
  m->ignoreWebBuckling = kTrue;
  endForces(*m, 1, 0, 0, 3200, 3200, false);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/MV,y,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[2], "3200.0/3356.9 = ");
  EXPECT_NEAR(m->sectionRow1IR, 3200 / 3356.86, 1e-5);
}

// EN 1993-1-5 7.1(5) where the axial force alone compresses the whole web,
// with no moment at all: welded I 958 x 315 x 10.1 x 18.7 in S275 (fy 275,
// epsilon 0.924416, weld allowance r = 5.05), L 6.75 m, N 3000 kN, Vz 860
// kN, My 0 and 0.1 kNm:
//   hw = 920.6, hw tw fy = 2557.0 kN < 3000: under N the plastic axis
//   leaves the web ((A - N / fy) / 2 = 5085.0 mm2 below it, less than the
//   flange's 5890.5);
//   A = 21 079.06 mm2; the web d = 910.5, d / tw = 90.15 > 42 epsilon, in
//   compression lambda_p = 90.1485 / (28.4 x 0.924416 x 2) = 1.716891,
//   rho = (1.716891 - 0.22) / 1.716891^2 = 0.507814, Aeff = 21 079.06 -
//   0.492186 x 910.5 x 10.1 = 16 552.89 mm2 (the flanges c / tf = 7.88 <
//   9 epsilon), Nc,Rd = 4552.05 kN: eta1 of 4.6(1) = 3000 / 4552.05 =
//   0.659045;
//   lambda_w = 920.6 / (86.4 x 10.1 x 0.924416) = 1.141217, chi_w =
//   0.727294, Vbw,Rd = 0.727294 x 9298.06 x 275 / sqrt(3) / 1000 = 1073.68
//   kN, eta3 = 0.800985, (2 eta3 - 1)^2 = 0.362367;
//   (7.1) with Mf,Rd = 0: 0.659045 + 0.362367 = 1.021411, red.
// My = 0.1 kNm adds 0.1 / Meff,y,Rd, below 0.1 / 1400 (the flanges alone
// give 2 x 5890.5 x 469.65^2 / 479 x 275e-6 = 1492 kNm over the fibre
// h / 2; the effective web adds to it more than its shift of the centroid
// takes). The program showed no (7.1) at My = 0 (its largest row 0.79,
// the shear) and 1.02 at My = 0.1 kNm.
TEST(WebShearMemberRows, AnAxialForceAloneCompressesTheWholeWeb) {
  for (float My : {0.0f, 0.1f}) {
    SCOPED_TRACE(My);
    auto m = test::designModel();
    m->sectionType = section::IDoubleSym;
    m->hIDoubleSym = 958, m->bIDoubleSym = 315, m->twIDoubleSym = 10.1f;
    m->tfIDoubleSym = 18.7f;
    m->steelGrade = kS275;
    endForces(*m, 6.75f, 3000, My, My, 860, false);
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/My,Rd+(2Vz,Ed/Vbw,Rd-1)^2 = ");
    const std::string numbers = m->sectionRow2Text[2];
    EXPECT_EQ(numbers.substr(0, 18), My == 0 ? "3000.0/4552.0+0.0/" : "3000.0/4552.0+0.1/");
    EXPECT_EQ(numbers.substr(numbers.size() - 24), "+(2*860.0/1073.7-1)^2 = ");
    EXPECT_EQ(m->sectionRow2Text[4], " > 1.0 (0.00L; Ch EN 1993-1-5 7.1)");
    EXPECT_GE(m->sectionRow2IR, 1.021411 - 2e-6);
    EXPECT_LE(m->sectionRow2IR, 1.021411 + 2e-6 + My / 1400);
    EXPECT_EQ(m->sectionIRMax, m->sectionRow2IR);
  }
}

// Both moments on a slender web under high shear: the HEA 650 in S460 of
// the cases above, L 1.31 m, My -524.6 / 2300 kNm, Vz 2156.2 kN, Mz 160 /
// 160 kNm, with N = 672.59 kN and without axial force.
//   6.2.8(3) keeps its place beside (7.1): rho = 0.329014 from Vpl,Rd =
//   2740.47 kN (HEA650AllRows), MV,y,Rd = 2646.09 kNm: row 1 2300 /
//   2646.09 = 0.869207 (Ch 6.2.8). Wpl,z = 588 x 13.5^2 / 4 + 300^2 x 26 /
//   2 + (4 - pi) 27^2 (6.75 + 0.2234 x 27) = 1 204 789 mm3, Mpl,z,Rd =
//   554.203 kNm (Vy = 0, and n = 0.0605 <= a: MN,z,Rd = Mpl,z,Rd).
//   Without N row 2 is (6.41) with alpha 2, beta 1 (5 n = 0), Mz's
//   resistance reduced for Vz too (6.2.8(3): the shear area Av,z carries
//   (1 - rho) fy for every action): the web, its root fillets and the
//   flange parts tw + 2 r = 67.5 wide beside it, the inner half of each
//   flange (13 mm), give Wpl,z 588 x 13.5^2 / 4 + 4 x 156.443 x (6.75 +
//   6.031) + 26 x 67.5^2 / 4 = 26 790.8 + 7998.1 + 29 615.6 = 64 404.5
//   mm3, so MV,z,Rd = 554.203 - 0.329014 x 64 404.5 x 460e-6 = 544.456
//   kNm: (2300 / 2646.09)^2 + 160 / 544.456 = 0.755522 + 0.293872 =
//   1.049394 (Mz,Rd unreduced gave 1.044224).
//   (7.1) with Mz (sections/shared/web_shear_bending.h), which takes Vz in
//   its own term (Mz's resistance beside it is not reduced for Vz by
//   6.2.8): eta3 = 0.869115,
//   (2 eta3 - 1)^2 = 0.544985; Mz's resistance less the web's plastic
//   moment about z at that share, 554.203 - 0.544985 x 588 x 13.5^2 / 4 x
//   460e-6 (12.3237) = 547.487 kNm; Mpl,Rd and Mf,Rd take the share (1 -
//   160 / 547.487)^(1/2) = 0.841282 that (6.41) leaves beside Mz;
//     N = 672.59 (row 2): MN,y,Rd = 2822.69, Mf,Rd,N = 1996.547 (as
//     above), eta1 = 2300 / (2822.69 x 0.841282) = 2300 / 2374.68 =
//     0.968551 >= 0.707320: 0.968551 + 0.292680 x 0.544985 = 1.128057;
//     N = 0 (row 1): Mf,Rd = 614 x 300 x 26 x 460e-6 = 2203.032, 2203.032
//     / 2822.69 = 0.780472: 0.968551 + 0.219528 x 0.544985 = 1.088191.
//   (That is (6.41) of the section whose web carries (1 - 0.544985) fy:
//   Mpl,Rd - (Mpl,Rd - Mf,Rd,N) 0.544985 = 2372.46 kNm, (2300 /
//   2372.46)^2 + 160 / 547.487 = 1.232.)
// The program showed 0.974 at N = 672.59: bending without 6.2.8 (the shear
// set aside where the web buckles) and (7.1) without Mz, 2300 / 2822.69 +
// 0.292680 x 0.544985.
TEST(WebShearMemberRows, BothMomentsKeepSixTwoEightAndTakeMzIntoSevenOne) {
  struct Case {
    float N;
    int row;  // the row of (7.1)
    const char* formula;
    const char* numbers;
    double IR;
  };
  for (const Case& c :
       {Case{672.59f, 2,
             "IR = My,Ed/(MN,y,Rd(1-(Mz,Ed/MV,z,Rd)^beta)^(1/alfa))"
             "+(1-Mf,Rd/MN,y,Rd)(2Vz,Ed/Vbw,Rd-1)^2 = ",
             "2300.0/(2822.7*(1-(160.0/547.5)^1.00)^(1/2.00))"
             "+(1-1996.5/2822.7)*(2*2156.2/2480.9-1)^2 = ",
             1.128057},
        Case{0, 1,
             "IR = My,Ed/(Mpl,y,Rd(1-(Mz,Ed/MV,z,Rd)^beta)^(1/alfa))"
             "+(1-Mf,Rd/Mpl,y,Rd)(2Vz,Ed/Vbw,Rd-1)^2 = ",
             "2300.0/(2822.7*(1-(160.0/547.5)^1.00)^(1/2.00))"
             "+(1-2203.0/2822.7)*(2*2156.2/2480.9-1)^2 = ",
             1.088191}}) {
    SCOPED_TRACE(c.N);
    auto m = test::designModel();
    hea650(*m);
    endForces(*m, 1.31f, c.N, -524.6f, 2300, 2156.2f, false);
    m->MzEndforce[1] = m->MzEndforce[2] = 160;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    const ResultRow& row = c.row == 1 ? m->sectionRow1Text : m->sectionRow2Text;
    EXPECT_EQ(row[1], c.formula);
    EXPECT_EQ(row[2], c.numbers);
    EXPECT_EQ(row[4], " > 1.0 (1.00L; Ch EN 1993-1-5 7.1)");
    EXPECT_NEAR(c.row == 1 ? m->sectionRow1IR : m->sectionRow2IR, c.IR, 2e-5);
    EXPECT_NEAR(m->sectionIRMax, c.IR, 2e-5);
    if (c.N == 0) {
      EXPECT_EQ(m->sectionRow2Text[1], "IR = [My,Ed/MV,y,Rd]^alfa + [Mz,Ed/MV,z,Rd]^beta = ");
      EXPECT_EQ(m->sectionRow2Text[2], "[2300.0/2646.1]^2.00+(160.0/544.5)^1.00 = ");
      EXPECT_NEAR(m->sectionRow2IR, 1.049394, 2e-5);
    }
  }
  // Bending alone about y in row 1 with the member's axial force: 6.2.8.
  auto m = test::designModel();
  hea650(*m);
  endForces(*m, 1.31f, 672.59f, -524.6f, 2300, 2156.2f, false);
  m->MzEndforce[1] = m->MzEndforce[2] = 160;
  recalculate(*m);
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/MV,y,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[2], "2300.0/2646.1 = ");
  EXPECT_NEAR(m->sectionRow1IR, 0.869207, 2e-6);
}

// A web that the moment alone compresses wholly keeps 7.1(1) and 7.1(4)
// when an axial force comes: the welded single-symmetric I h 822, top
// flange 292 x 39.4, bottom 140 x 20.5, tw 10.6, S275 (epsilon 0.924416),
// L 7.82 m, lateral-torsional buckling on, My 546.31 / -546.31, Vz 1154.02,
// N 0 and 1 kN.
//   A = 11 504.8 + 10.6 x 762.1 + 2870 = 22 453.06 mm2: half of it lies in
//   the top flange (11 226.53 < 11 504.8). Under -546.31 at x = L (the
//   bottom flange compressed) the plastic axis lies 38.447 mm below the
//   top and the moment compresses the whole web;
//   Mpl,Rd = 275e-6 x (292 x 38.447^2 / 2 + 292 x 0.953^2 / 2 + 8078.26 x
//   382.003 + 2870 x 773.303) = 1518.34 kNm; Mf,Rd = 2870 x 792.05 x
//   275e-6 = 625.12 kNm (the bottom flange the weaker; c / tf = 2.9 and
//   3.4, both effective); eta1 = 546.31 / 1518.34 = 0.359807 < 625.12 /
//   1518.34 = 0.411714: the flanges carry the moment, no (7.1) (7.1(1)).
//   1 kN changes MN,Rd and Mf,Rd (x (1 - 1 / 3953.1)) by less than 0.03 %.
//   The shear row governs at both: lambda_w = 762.1 / (86.4 x 10.6 x
//   0.924416) = 0.900182, chi_w = 0.922036, Vbw,Rd = 0.922036 x 8078.26 x
//   275 / sqrt(3) / 1000 = 1182.61 kN; at x = 0 (My +546.31, Mf,Rd of that
//   case 625.12 as well) bf = 140, c = 7820 (0.25 + 1.6 x 140 x 20.5^2 /
//   (10.6 x 762.1^2)) = 2074.58, Vbf,Rd = 140 x 20.5^2 x 275 / 2074.58 x
//   (1 - (546.31 / 625.12)^2) = 1.8426 kN: 1154.02 / 1184.45 = 0.974306.
// The program showed 1.423 at N = 1 kN: (7.1(5)) as if the 1 kN compressed
// the web, 1.0 / 6174.6 + 546.3 / 1055.8 + (2 x 1154.0 / 1182.6 - 1)^2.
TEST(WebShearMemberRows, AWebTheMomentCompressesIsNotTheAxialForcesDoing) {
  for (float N : {0.0f, 1.0f}) {
    SCOPED_TRACE(N);
    auto m = test::designModel();
    m->sectionType = section::ISingleSym;
    m->hISingleSym = 822, m->b1ISingleSym = 292, m->tf1ISingleSym = 39.4f;
    m->b2ISingleSym = 140, m->tf2ISingleSym = 20.5f, m->twISingleSym = 10.6f;
    m->steelGrade = kS275;
    endForces(*m, 7.82f, N, 546.31f, -546.31f, 1154.02f, false);
    m->useVipping = 1;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    for (const ResultRow* row : {&m->sectionRow1Text, &m->sectionRow2Text})
      EXPECT_EQ((*row)[4].find("7.1"), std::string::npos) << (*row)[1];
    EXPECT_EQ(m->sectionRow3Text[1], "IR = Vz,Ed/Vz,Rd = ");
    EXPECT_NEAR(m->sectionIRMax, 0.974306, 1e-5);
  }
}

// EN 1993-1-5 7.1(5) where the plastic axis of the axial force in the
// moment's sense leaves the web: the single-symmetric I of the test above,
// L 7.82 m, N 3000 kN, My -300 and +300 kNm along the member, Vz 800 kN,
// lateral-torsional buckling off.
// - My = -300 compresses the bottom flange: Af2 + Aw = 2870 + 8078.26 <
//   Af1 = 11 504.8, the moment alone puts the axis in the top flange, and
//   the axial force compresses the web once it does so alone, hw tw fy =
//   762.1 x 10.6 x 275 = 2221.52 kN < 3000: Mf,Rd = 0 and eta1 of 4.6(1).
//   Class 4: d = 762.1 - 2 x 5.3 = 751.5, d / tw = 70.896, above 42
//   epsilon / (0.67 + 0.33 psi) in both senses (psi 0.493 and 0.359 from
//   the elastic stresses: 46.6 and 49.2). Iy = 2.137995e9 mm4 about the
//   centroid 556.875 mm above the underside: Wel = 3 839 275 mm3 at the
//   bottom (8 064 098 at the top).
//   Aeff: lambda_p = 70.896 / (28.4 x 0.924416 x 2) = 1.350228, rho =
//   (1.350228 - 0.22) / 1.350228^2 = 0.619943, the strip 0.380057 x 751.5
//   x 10.6 = 3027.50 mm2 taken from the middle of d (401.55 mm up): Aeff =
//   19 425.56 mm2, Nc,Rd = 5342.03 kN; its centroid 24.208 mm above the
//   gross one: NEd eN = 72.62 kNm, compressing the bottom flange.
//   Weff: the web in bending stays whole (bottom compressed psi =
//   -0.41505, k_sigma = 12.106, lambda_p = 0.77615, rho = 1.052 > 1; top
//   compressed psi = -2.409, lambda_p = 0.324), the flanges c / tf = 3.4
//   and 2.9: Weff,min fy = 3 839 275 x 275 = 1055.80 kNm.
//   lambda_w = 762.1 / (86.4 x 10.6 x 0.924416) = 0.900170, chi_w = 0.83
//   / 0.900170 = 0.922048, Vbw,Rd = 0.922048 x 8078.26 x 275 / sqrt(3) /
//   1000 = 1182.61 kN: eta3 = 0.676467, (2 eta3 - 1)^2 = 0.124563.
//   eta1 = 3000 / 5342.03 + (300 + 72.62) / 1055.80 = 0.561584 + 0.352929
//   = 0.914513, IR = 1.039076, red (the program once showed the 6.2.9.3
//   row, 0.915).
// - My = +300 compresses the top flange: the axis of 3000 kN lies (A + N /
//   fy) / 2 - Af1 = 16 681.08 - 11 504.8 = 5176.28 mm2, 488.33 mm, into the
//   web; it leaves the web only at (Aw + Af1 - Af2) fy = 4596.09 kN. So
//   7.1(4): MN,Rd of the plates about the centroid (top flange at 802.3,
//   the web's 488.33 mm below it compressed, its 273.77 mm and the bottom
//   flange in tension) = 275e-6 x (11 504.8 x 245.425 - 5176.28 x 18.440
//   + 2901.96 x 399.490 + 2870 x 546.625) = 1500.47 kNm; Mf,Rd of the
//   weaker flange 2870 x 792.05 x 275e-6 = 625.13 kNm reduced by 5.4(2),
//   x (1 - 3000 / 3953.07) = 150.72 kNm; eta1 = 300 / 1500.47 = 0.199938
//   >= 150.72 / 1500.47 = 0.100446: (7.1) 0.199938 + 0.899554 x 0.124563
//   = 0.311989, which the class 4 section check of the point (6.2.9.3,
//   0.78) covers: row 2 is not (7.1). (N alone against hw tw fy took
//   7.1(5), 0.901507.)
TEST(WebShearMemberRows, SevenOneFiveWhereTheAxisOfTheForceLeavesTheSingleSymmetricWeb) {
  const auto girder = [](float My) {
    auto m = test::designModel();
    m->sectionType = section::ISingleSym;
    m->hISingleSym = 822, m->b1ISingleSym = 292, m->tf1ISingleSym = 39.4f;
    m->b2ISingleSym = 140, m->tf2ISingleSym = 20.5f, m->twISingleSym = 10.6f;
    m->steelGrade = kS275;
    endForces(*m, 7.82f, 3000, My, My, 800, false);
    recalculate(*m);
    EXPECT_EQ(m->calcErrorText, "");
    return m;
  };
  {
    auto m = girder(-300);
    EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/My,Rd+(2Vz,Ed/Vbw,Rd-1)^2 = ");
    EXPECT_EQ(m->sectionRow2Text[2], "3000.0/5342.0+372.6/1055.8+(2*800.0/1182.6-1)^2 = ");
    EXPECT_EQ(m->sectionRow2Text[4], " > 1.0 (0.00L; Ch EN 1993-1-5 7.1)");
    EXPECT_NEAR(m->sectionRow2IR, 1.039076, 2e-5);
    EXPECT_NEAR(m->sectionIRMax, 1.039076, 2e-5);
  }
  auto m = girder(300);
  EXPECT_EQ(m->sectionRow2Text[4].find("7.1"), std::string::npos) << m->sectionRow2Text[4];
  EXPECT_LT(m->sectionRow2IR, 0.9);
  // (7.1) of the family's own inputs at the point.
  m->NEd = 3000;
  const WebShearBending w =
      webShearBendingISingleSym(*m, test::atPoint(*m, {.VzEd = 800, .MyEd = 300}));
  ASSERT_TRUE(w.buckles);
  EXPECT_FALSE(w.webCompressed);
  EXPECT_NEAR(w.MplRd, 1500.47, 0.01);
  EXPECT_NEAR(w.MfRd, 150.72, 0.01);
  const WebShearRatio r = webShearRatio(300, 800, w, nullptr);
  ASSERT_TRUE(r.checked);
  EXPECT_NEAR(r.IR, 0.311989, 2e-5);
  EXPECT_GT(m->sectionRow2IR, r.IR);
}

// 7.1(5) with equal flanges, where the plastic axis of NEd leaves the web
// at hw tw fy / gamma M0 of the webs in either sense of the moment, in the
// I sections and in the hollow sections and boxes, without a moment (eta1
// of 4.6(1) is then NEd / Nc,Rd); Vz along the member, L 2 m, S355
// (epsilon 0.813616).
// - Welded I 1000 x 500 x 8 x 12 (weld allowance 4): hw = 976, hw tw fy =
//   976 x 8 x 355 = 2771.84 kN. Outstands c = (500 - 8 - 8) / 2 = 242,
//   c / tf = 20.17: lambda_p = 20.167 / (28.4 x 0.813616 x sqrt(0.43)) =
//   1.330950, rho = (1.330950 - 0.188) / 1.330950^2 = 0.645214; web d =
//   968, d / tw = 121: lambda_p = 2.618287, rho = (2.618287 - 0.22) /
//   2.618287^2 = 0.349838: Aeff = 19 808 - 4 x 242 x 12 x 0.354786 - 968 x
//   8 x 0.650162 = 10 651.95 mm2, Nc,Rd = 3781.44 kN. lambda_w = 976 /
//   (86.4 x 8 x 0.813616) = 1.735507, chi_w = 0.478246, Vbw,Rd = 0.478246
//   x 7808 x 355 / sqrt(3) / 1000 = 765.35 kN; Vz 600: eta3 = 0.783956,
//   (2 eta3 - 1)^2 = 0.322525.
//   N 2400 (below hw tw fy): no (7.1) without a moment (eta1 = 0 below
//   Mf,Rd / MN,Rd, Mf,Rd x (1 - 2400 / 4260) > 0); row 1 2400 / 3781.44 =
//   0.634679. The program took 7.1(5) from 2040.3 kN, where the
//   compressed flange's lost width, 2 x 242 x 0.354786 = 171.72 mm, moves
//   the effective plates' axis out of the web: 0.957.
//   N 2900: 2900 / 3781.44 + 0.322525 = 0.766903 + 0.322525 = 1.089428.
// - Welded box 900 x 600 x 12 x 12, no overhang: hw = 876, the two webs
//   2 x 876 x 12 x 355 = 7463.52 kN. Flanges c = 576, c / tf = 48:
//   lambda_p = 1.038659, rho = 0.758852; webs d = 864, d / tw = 72:
//   lambda_p = 1.557989, rho = 0.551218: Aeff = 35 424 - 2 x 576 x 12 x
//   0.241148 - 2 x 864 x 12 x 0.448782 = 22 784.43 mm2, Nc,Rd = 8088.47
//   kN. lambda_w = 876 / (86.4 x 12 x 0.813616) = 1.038459, chi_w =
//   0.799261, Vbw,Rd = 0.799261 x 21 024 x 355 / sqrt(3) / 1000 = 3444.07
//   kN (below Vpl,Rd 4309.07 and (5.1)); Vz 2000: eta3 = 0.580709, (2 eta3
//   - 1)^2 = 0.026055.
//   N 7200 (below): 7.1(4), Mf,Rd = 0 by 5.4(2) (NEd above Nf,Rd = 2 x 600
//   x 12 x 0.355 = 5112 kN): 0 + (1 - 0) x 0.026055. The program took
//   7.1(5) from 6871.8 kN (the flange's lost width 138.90 mm): 0.916.
//   N 7600: 7600 / 8088.47 + 0.026055 = 0.939609 + 0.026055 = 0.965664.
TEST(WebShearMemberRows, SevenOneFiveWhereTheAxialForceAloneSquashesTheWebs) {
  struct Case {
    const char* name;
    void (*section)(Model&);
    float N, V;
    const char* formula;  // row 2, empty for none
    const char* numbersStart;
    double IR;  // row 2
    double row1;
  };
  const auto weldedI1000 = [](Model& m) {
    m.sectionType = section::IDoubleSym;
    m.hIDoubleSym = 1000, m.bIDoubleSym = 500, m.twIDoubleSym = 8, m.tfIDoubleSym = 12;
    m.steelGrade = kS355;
  };
  const auto box900x600 = [](Model& m) {
    m.sectionType = section::Box;
    m.hBox = 900, m.bBox = 600, m.twBox = 12, m.tfBox = 12, m.aBox = 0;
    m.steelGrade = kS355;
  };
  const char* compressed = "IR = NEd/NRd+My,Ed/My,Rd+(2Vz,Ed/Vbw,Rd-1)^2 = ";
  for (const Case& c :
       {Case{"I below", weldedI1000, 2400, 600, "", "", 0, 0.634679},
        Case{"I above", weldedI1000, 2900, 600, compressed, "2900.0/3781.4+0.0/", 1.089428,
             0.766903},
        Case{"box below", box900x600, 7200, 2000,
             "IR = My,Ed/MN,y,Rd+(1-Mf,Rd/MN,y,Rd)(2Vz,Ed/Vbw,Rd-1)^2 = ", "0.0/", 0.026055,
             7200 / 8088.47},
        Case{"box above", box900x600, 7600, 2000, compressed, "7600.0/8088.5+0.0/", 0.965664,
             0.939609}}) {
    SCOPED_TRACE(c.name);
    auto m = test::designModel();
    c.section(*m);
    endForces(*m, 2, c.N, 0, 0, c.V, false);
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_EQ(m->sectionRow2Text[1], c.formula);
    EXPECT_EQ(m->sectionRow2Text[2].substr(0, std::string(c.numbersStart).size()),
              c.numbersStart);
    EXPECT_NEAR(m->sectionRow2IR, c.IR, 2e-5);
    EXPECT_NEAR(m->sectionRow1IR, c.row1, 2e-5);
  }
}

// The plated sections keep 6.2.8(3) with rho from Vpl,Rd beside (7.1): the
// plate 300 x 20 with the T (web 8 x 585, flange 200 x 15) of the cases
// above, S355, L 1.6 m, My 0 / 600, Vz 765 kN:
//   Vpl,Rd = eta hw tw fy / sqrt(3) = 1.2 x 4680 x 355 / sqrt(3) / 1000 =
//   1151.05 kN, rho = (1530 / 1151.05 - 1)^2 = 0.108385;
//   the web at (1 - rho) fy is 7.13292 mm wide: A = 6000 + 4172.76 + 3000
//   = 13 172.76 mm2, the plastic axis 586.38 / 7.13292 = 82.208 mm below
//   the plate: Wpl = 6000 x 92.208 + 7.13292 (82.208^2 + 502.792^2) / 2 +
//   3000 x 510.292 = 3 009 812 mm3, MV,y,Rd = 1068.49 kNm (Mpl,y,Rd
//   1106.96): 600 / 1068.49 = 0.561541 (Ch 6.2.8);
//   (7.1): eta1 = 600 / 1106.96 = 0.542025 < Mf,Rd / Mpl,Rd = 641.66 /
//   1106.96 = 0.579661: not checked; the shear row 765 / 765.35 = 0.999544.
// The program showed 600 / 1106.96 = 0.542025 (Ch 6.2.5): the shear set
// aside where the web buckles.
TEST(WebShearMemberRows, APlatedSectionKeepsSixTwoEight) {
  auto m = test::designModel();
  plateTee(*m);
  endForces(*m, 1.6f, 0, 0, 600, 765, false);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/MV,y,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[2], "600.0/1068.5 = ");
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (1.00L; Ch 6.2.8)");
  EXPECT_NEAR(m->sectionRow1IR, 0.561541, 5e-6);
  EXPECT_NEAR(m->sectionRow3IR, 765 / 765.35, 1e-5);
}

// What the families give (7.1) beside its terms: Vpl,Rd of 6.2.6(2) for
// rho of 6.2.8(3), and the plastic moment the buckling walls give about
// the other axis.
//   HEA 650 S460 (Vz 2156.2): Vpl,Rd = 2740.47 kN (HEA650AllRows); the web
//   about z 588 x 13.5^2 / 4 x 460e-6 = 12.3237 kNm.
//   Box 900 x 400 x 16 x 15 S355 under Vz (the webs buckle): Vpl,z,Rd =
//   2 x 870 x 16 x 355 / sqrt(3) / 1000 = 5706.07 kN; the webs about z, h
//   long with the corners (as MV,z,Rd takes them), their mid-planes 192 mm
//   from the axis: 2 x 900 x 16 x 192 x 355e-6 = 1963.01 kNm.
//   The box turned (900 wide, 400 high, webs 15, flanges 16) under Vy (the
//   flanges buckle): Vpl,y,Rd = 2 x 870 x 16 x 355 / sqrt(3) / 1000 =
//   5706.07 kN; the flanges about y, 900 x 16 at 192 mm: 1963.01 kNm.
TEST(WebShearMemberRows, WhatTheFamiliesGiveSevenOne) {
  {
    auto m = member({"HEA650", hea650, 1.31f, 0, 0, 2500, 2156.2f, false, 1, "", "", 0});
    m->NEd = 0;
    const WebShearBending w =
        webShearBendingI(*m, test::atPoint(*m, {.VzEd = 2156.2, .MyEd = 2500}));
    ASSERT_TRUE(w.buckles);
    EXPECT_NEAR(w.VplRd, 2740.47, 0.01);
    EXPECT_NEAR(w.otherWallsMpl, 12.3237, 1e-4);
  }
  {
    auto m = member({"BoxAboutY", box900, 0.8f, 0, 0, 3400, 4250, false, 1, "", "", 0});
    m->NEd = 0;
    const WebShearBending w =
        webShearBendingHollowY(*m, test::atPoint(*m, {.VzEd = 4250, .MyEd = 3400}));
    ASSERT_TRUE(w.buckles);
    EXPECT_NEAR(w.VplRd, 5706.07, 0.01);
    EXPECT_NEAR(w.otherWallsMpl, 1963.01, 0.01);
  }
  {
    auto m = member({"BoxAboutZ", box400, 0.8f, 0, 0, 3400, 4250, true, 1, "", "", 0});
    m->NEd = 0;
    const WebShearBending w =
        webShearBendingHollowZ(*m, test::atPoint(*m, {.VyEd = 4250, .MzEd = 3400}));
    ASSERT_TRUE(w.buckles);
    EXPECT_NEAR(w.VplRd, 5706.07, 0.01);
    EXPECT_NEAR(w.otherWallsMpl, 1963.01, 0.01);
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
