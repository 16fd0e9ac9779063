// Lateral-torsional buckling of the rectangular hollow sections and the
// welded box bent about their major axis, through the whole recalculation,
// worked by hand: E = 210 000 MPa, G = E / 2.6 = 80 769.23 MPa, gamma M0 =
// gamma M1 = 1.0, kLT = 1, the loads as design values ("Basic loads").
// EN 1993-1-1 6.3.2.1(2) exempts square hollow sections and square boxes
// alone; the deep ones take Mcr of the closed section (the three-factor
// formula with their own It and Iw) and 6.3.2.2 with curve d (alpha_LT
// 0.76, lamda_LT,0 0.2).
#include <gtest/gtest.h>

#include <string>

#include "core/sections/hollow/hollow_member_fixture.h"
#include "run/recalculate.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr int16_t kS420 = 9;  // S420N/NL (EN 10025-3): fy 420 up to 40 mm

class HollowLateralTorsional : public test::HollowMember {
 protected:
  void SetUp() override {
    HollowMember::SetUp();
    m->useVipping = 1;
    m->kLT = 1;
    m->vippingLengthCase = 2;
    m->lateralRestraints = 0;
    m->manualCFactors = 0;
    m->alternativeC1 = 0;
    m->vippingCurveCase = 2;
  }
  // A member given by its end forces: N (kN) and My (kNm) at both ends.
  void uniformMoment(float N, float My) {
    m->loadMode = kLoadModeEndForces;
    m->NEndforce = N;
    for (int end = 1; end <= 2; ++end) {
      m->MyEndforce[end] = My, m->MzEndforce[end] = 0;
      m->VyEndforce[end] = m->VzEndforce[end] = 0;
    }
  }
  // The welded box h x b, webs tw, flanges tf, no overhang, in S355.
  void box(float h, float b, float tw, float tf, float L) {
    m->sectionType = section::Box;
    m->hBox = h, m->bBox = b, m->aBox = 0, m->twBox = tw, m->tfBox = tf;
    m->L = L;
  }
};

// RHS 300x100x10 hot finished (corners 15 outside, 10 inside, EN 10210-2),
// its properties worked out from those dimensions: A 74.9 cm2, Iy 7613,
// Iz 1275 cm4, Wpl,y 665, Wpl,z 296 cm3, It 3676 cm4. S420, L 8.35 m,
// pinned, a uniform moment of 276.7 kNm about y (end forces).
//   Class 1: webs (300 - 30) / 10 = 27 <= 72 epsilon = 53.86, flanges
//   (100 - 30) / 10 = 7 <= 33 epsilon; My,Rd = 665e3 x 420 = 279.30 kNm.
//   Iw of the closed cell on the wall centre lines (hm 290, bm 90): hm^2
//   (bm^3 t + hm bm^2 t) / 24 ((bm - hm) / (bm + hm))^2 = 2.9878e10 mm6,
//   Iw / Iz = 2343 mm2 beside L^2 G It / (pi^2 E Iz) = 7.8337e6 mm2.
//   C1 = 1 (uniform moment): Mcr = pi^2 E Iz / L^2 sqrt(7.8360e6)
//   = 1060.97 kNm (pi / L sqrt(E Iz G It) = 1060.81 alone);
//   lamda_LT = sqrt(665e3 x 420 / 1060.97e6) = 0.513078,
//   Phi = 0.5 (1 + 0.76 x 0.313078 + 0.263249) = 0.750594,
//   chi_LT = 1 / (0.750594 + sqrt(0.563391 - 0.263249)) = 0.770151,
//   Mb,Rd = 215.10 kNm: 276.7 / 215.10 = 1.286360
// (the same member reckoned with Mcr 1062.5 kNm and lamda_LT 0.513: 1.285).
// Without the check the member passed at its section's 276.7 / 279.3 =
// 0.990.
TEST_F(HollowLateralTorsional, DeepRhsUnderUniformMoment) {
  m->tableRHS[110] = {0, 300, 100, 10, 74.9f, 7613, 1275, 665, 296, 3676};
  m->rowRHS = 110;
  m->rhsOrientation = 1;
  m->sectionType = section::RHS;
  m->steelGrade = kS420;
  m->L = 8.35f;
  uniformMoment(0, 276.7f);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->sectionClassMy, 1);
  EXPECT_NEAR(m->Mcr / 1e6, 1060.97, 0.5);
  EXPECT_NEAR(m->lamdaLt, 0.513078, 2e-5);
  EXPECT_NEAR(m->XLtmod, 0.770151, 2e-5);
  EXPECT_EQ(m->bucklingRow3Text[1], "IR = My,Ed/(xLT*My,Rd) = ");
  EXPECT_EQ(m->bucklingRow3Text[2], "276.7/(0.77*279.3) = ");
  EXPECT_EQ(m->bucklingRow3Text[3], "1.29");
  EXPECT_EQ(m->bucklingRow3Text[4], " > 1.0 (Ch 6.3.2)");
  EXPECT_EQ(m->bucklingRow3Color, kColorRed);
  EXPECT_NEAR(m->bucklingIRMax, 1.286360, 1e-4);
  EXPECT_NEAR(m->bucklingIRMax, 1.285, 0.01 * 1.285);
  EXPECT_NEAR(m->sectionIRMax, 276.7 / 279.3, 1e-4);
}

// CFRHS 200x100x4 cold formed in S355 (hollow_fixture.h: Iz 410.8, It
// 985.4 cm4, Wpl,y 148.0 cm3; class 1: webs 184 / 4 = 46 <= 72 epsilon =
// 58.58, flanges 84 / 4 = 21 <= 33 epsilon), L 6 m pinned, a uniform load
// of 10 kN/m on the top face (load level 1: zg = h / 2 = 100 mm):
// My,Ed = 10 x 6^2 / 8 = 45 kNm, C1 = 1.12 and C2 = 0.45 (k = 1).
//   Iw (hm 196, bm 96, t 4) = 2.02079e9 mm6, Iw / Iz = 491.92 mm2;
//   L^2 G It / (pi^2 E Iz) = 3.36520e6 mm2; C1 pi^2 E Iz / L^2 =
//   264 889.7 N; Mcr = 264 889.7 [sqrt(3 365 697 + 45^2) - 45] = 474.19
//   kNm; lamda_LT = sqrt(148e3 x 355 / 474.19e6) = 0.332866, Phi =
//   0.605889, chi_LT = 0.899158; My,Rd = 52.54 kNm:
//   45 / (0.899158 x 52.54) = 0.952547 (the section 45 / 52.54 = 0.856490).
TEST_F(HollowLateralTorsional, ColdFormedRhsUnderALoadOnItsTopFace) {
  test::putCFRHS200x100x4(*m, 86);
  m->rowCFRHS = 86;
  m->rhsOrientation = 1;
  m->sectionType = section::CFRHS;
  m->L = 6;
  m->loadLevel = 1;
  m->loadQValue[1] = 10;
  m->loadQCategory[1] = kCategoryG;
  m->loadQChecked[1] = kTrue;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->sectionClassMy, 1);
  EXPECT_NEAR(m->C1, 1.12, 1e-6);
  EXPECT_NEAR(m->Za, 100, 1e-6);
  EXPECT_NEAR(m->Mcr / 1e6, 474.19, 0.05);
  EXPECT_NEAR(m->XLtmod, 0.899158, 2e-5);
  EXPECT_EQ(m->bucklingRow3Text[2], "45.0/(0.90*52.5) = ");
  EXPECT_NEAR(m->bucklingIRMax, 0.952547, 2e-5);
  EXPECT_EQ(m->ltbShown, LtbShown::WholeMember);
}

// Box 500 x 200, webs 14, flanges 12, no overhang, S355, L 10 m pinned,
// N 300 kN and a uniform My of 700 kNm (end forces), Annex B.
//   A = 2 x 200 x 12 + 2 x 14 x 476 = 18 128 mm2, Iy = 2 (200 x 12^3 / 12 +
//   2400 x 244^2) + 2 x 14 x 476^3 / 12 = 5.374808e8, Iz = 2 x 12 x 200^3 /
//   12 + 2 (476 x 14^3 / 12 + 6664 x 93^2) = 1.314916e8 mm4; the cell (hm
//   488, bm 186): It = 2 bm^2 hm^2 / (bm / tf + hm / tw) = 3.272159e8 mm4,
//   Iw = hm^2 bm^2 (bm tf + hm tw) / 24 ((bm tw - hm tf) / (bm tw + hm
//   tf))^2 = 4.59764e11 mm6; Wpl,y = 476^2 x 14 / 2 + 488 x 12 x 200 =
//   2 757 232 mm3, My,Rd = 978.817 kNm.
//   Class: webs d = 476 - 2 x 7 = 462, d / tw = 33 <= 42 epsilon = 34.17
//   in compression (A counts); under N + My alpha = 0.5 (1 + 300e3 / (2 x
//   462 x 14 x 355)) = 0.532663, 396 epsilon / (13 alpha - 1) = 54.4:
//   class 1; flanges 172 / 12 = 14.3.
//   Mcr (C1 = 1): pi^2 E Iz / L^2 = 2 725 316 N, sqrt(Iw / Iz + L^2 G It /
//   (pi^2 E Iz)) = sqrt(3497 + 9 697 582) = 3114.66: 8488.42 kNm;
//   lamda_LT = sqrt(978.817 / 8488.42) = 0.339576, Phi = 0.610695, chi_LT
//   = 0.894235: My,Ed / (chi_LT My,Rd) = 700 / 875.29 = 0.799733.
//   Curve b (h / tw = 35.7 > 30): Ncr,y = 11 139.9 kN, lamda_y = 0.760060,
//   chi_y = 0.748745, Nb,y,Rd = 4818.50 kN, n_y = 0.062260; Ncr,z =
//   2725.32 kN, lamda_z = 1.536670, chi_z = 0.329084, Nb,z,Rd = 2117.80
//   kN, n_z = 0.141656. Cmy = CmLT = 1 (psi = 1).
//   kyy = 1 + (0.760060 - 0.2) 0.062260 = 1.034869 (Table B.1);
//   the member twists as it buckles, Table B.2: kzy = max(1 - 0.1 x
//   1.536670 / 0.75 x 0.141656, 1 - 0.1 / 0.75 x 0.141656) = 0.981112
//   (Table B.1 would give 0.6 kyy = 0.620921)
//   (6.61) 0.062260 + 1.034869 x 0.799733 = 0.889879
//   (6.62) 0.141656 + 0.981112 x 0.799733 = 0.926280
// Without the check: (6.61) 0.062260 + 1.034869 x 700 / 978.817 = 0.802342.
TEST_F(HollowLateralTorsional, DeepBoxBeamColumnTakesChiLtAndTableB2) {
  box(500, 200, 14, 12, 10);
  m->interactionMethod = 2;
  uniformMoment(300, 700);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_EQ(m->sectionClassN, 3);
  EXPECT_NEAR(m->Mcr / 1e6, 8488.42, 0.5);
  EXPECT_NEAR(m->XLtmod, 0.894235, 2e-5);
  EXPECT_NEAR(m->NbyRd, 4818.50, 0.05);
  EXPECT_NEAR(m->NbzRd, 2117.80, 0.05);
  EXPECT_NEAR(m->kyy, 1.034869, 2e-6);
  EXPECT_NEAR(m->kzy, 0.981112, 2e-6);
  EXPECT_EQ(m->bucklingRow1Text[2], "300.0/4818.5+1.03*700.0/(0.89*978.8)");
  EXPECT_EQ(m->bucklingRow2Text[2], "300.0/2117.8+0.98*700.0/(0.89*978.8)");
  EXPECT_EQ(m->bucklingRow3Text[2], "700.0/(0.89*978.8) = ");
  EXPECT_NEAR(m->bucklingIRMax, 0.926280, 2e-5);
}

// Under Annex A the same box takes Mcr,0 of the closed section for a
// uniform moment (C1 = 1 at k = 1): 8488.42 kNm, lamda0 = sqrt(978.817 /
// 8488.42) = 0.339576, and aLT = 1 - It / Iy = 1 - 3.272159 / 5.374808 =
// 0.391205; lamda0 lies above its limit 0.2 ((1 - 300 / 2725.32) (1 -
// NEd / Ncr,TF))^(1/4) = 0.1942 (Ncr,TF = G It / i0^2 about 716 000 kN),
// so CmLT = Cmy^2 aLT / sqrt((1 - n_z)(1 - n_T)), below 1, is 1.
TEST_F(HollowLateralTorsional, DeepBoxUnderAnnexATakesItsOwnMcr0) {
  box(500, 200, 14, 12, 10);
  m->interactionMethod = 1;
  uniformMoment(300, 700);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_NEAR(m->Mcr0 / 1e6, 8488.42, 0.5);
  EXPECT_NEAR(m->lamda0, 0.339576, 2e-5);
  EXPECT_NEAR(m->aLt, 0.391205, 2e-6);
  EXPECT_EQ(m->CmLt, 1.0f);
}

// What EN 1993-1-1 6.3.2.1(2) exempts keeps its result: a square box, the
// SHS, an RHS turned (h < b, My about its minor axis), and a deep RHS whose
// check the user switches off. Each under N 100 kN and My 20 kNm: no row
// 3, chi_LT = 1 in the rows, and kzy = 0.6 kyy of Table B.1.
TEST_F(HollowLateralTorsional, SquareTurnedOrSwitchedOffSectionsAreNotChecked) {
  struct Case {
    const char* name;
    void (*set)(Model&);
  };
  const Case cases[] = {
      {"box 300 x 300", [](Model& w) {
         w.sectionType = section::Box;
         w.hBox = 300, w.bBox = 300, w.aBox = 0, w.twBox = 12, w.tfBox = 12;
       }},
      {"SHS 100x100x5", [](Model& w) {
         test::putSHS100x5(w, 40);
         w.rowSHS = 40;
         w.sectionType = section::SHS;
       }},
      {"RHS 200x100x16 turned", [](Model& w) {
         test::putRHS200x100x16(w, 95);
         w.rowRHS = 95;
         w.rhsOrientation = 0;
         w.sectionType = section::RHS;
       }},
      {"RHS 200x100x16 check off", [](Model& w) {
         test::putRHS200x100x16(w, 95);
         w.rowRHS = 95;
         w.rhsOrientation = 1;
         w.sectionType = section::RHS;
         w.useVipping = 0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(*m);
    m->L = 6;
    m->interactionMethod = 2;
    uniformMoment(100, 20);
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    for (int e = 1; e <= 4; ++e) EXPECT_EQ(m->bucklingRow3Text[e], "");
    EXPECT_NE(m->bucklingRow1Text[2].find("/(1.00*"), std::string::npos);
    EXPECT_EQ(m->XLtmod, 1.0);
    EXPECT_NEAR(m->kzy, 0.6 * m->kyy, 1e-12);
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
