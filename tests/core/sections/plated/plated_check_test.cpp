// The member checks of the plated sections: the beam cross-section check
// of the plate with flat bar and of the box with unequal flanges, and the
// lateral-torsional buckling check of the plated sections through the
// whole recalculation. Design model: gamma M0 = gamma M1 = 1, eta = 1.2.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/number_format.h"
#include "checks/result_row.h"
#include "checks/settings_in_use.h"
#include "core/main/result_pane.h"
#include "core/sections/plated/plated_fixture.h"
#include "core/sections/welded/hsq_fixture.h"
#include "run/calc_section.h"
#include "run/recalculate.h"
#include "sections/plated/plated_design.h"
#include "sections/welded/hsq.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// The plate with flat bar of a new project in S235, its resistances by
// hand in plated_design_test.cpp: class 4 in both cases, MeffyRd2 =
// 29.178 kNm, MeffyRd1 = 25.016 kNm, VzRd = 271.355 kN. One point at 0.5 L.
class FlatbarBeamCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::designModel();
    m->sectionType = section::PlateFlatbar;
    m->steelGrade = test::kS235;
    calcSection(*m);
    m->lastCalcPoint = 0;
    m->calcPointX[0] = 0.5f;
  }
  void checkAt(double My, double Vz) {
    m->MyEdAtPoints[0] = My;
    m->VzEdAtPoints[0] = Vz;
    checkBeamPlated(*m);
    formatCheckRows(*m);
  }
  std::unique_ptr<Model> m;
};

// Low shear (100 < 0.5 x 271.355): IR = 20 / 29.178 = 0.6855 for the plate
// in compression, 20 / 25.016 = 0.7995 for the flat bar's tip.
TEST_F(FlatbarBeamCheck, BendingOfEachSign) {
  checkAt(20, 100);
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/My,Rd = ");
  // 20 / 29.18 = 0.6854 (20 / 29.2 = 0.6849 would read 0.68).
  EXPECT_EQ(m->sectionRow1Text[2], "20.0/29.18 = ");
  EXPECT_EQ(m->sectionRow1Text[3], "0.69");
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.50L; Ch 6.2.5)");
  EXPECT_NEAR(m->sectionRow1IR, 20 / 29.178, 1e-4);
  checkAt(-20, 100);
  EXPECT_EQ(m->sectionRow1Text[2], "20.0/25.0 = ");  // |My,Ed|
  EXPECT_EQ(m->sectionRow1Text[3], "0.80");
  EXPECT_NEAR(m->sectionRow1IR, 20 / 25.016, 1e-4);
  EXPECT_EQ(m->NEd, 0);
}

// High shear, Vz,Ed = 200 > 135.68: rho = (400 / 271.355 - 1)^2 =
// 0.474083^2 = 0.224755. Class 4, elastic: the resistance is that of the
// effective section (the plate's outstands, c = 290 of the 600 x 10
// plate, 252.505 mm narrower, the plate 347.495 wide) whose flat bar (the
// web, 10 x 200) carries (1 - rho) fy, the bar 7.75245 mm wide:
//   effective: A = 5474.95 mm2, centroid 166.644 up from the bar's tip,
//     Iy = 20 690 762 mm4, Wel,min = Iy / 166.644 = 124 161.8 mm3 (the
//     tip)
//   reduced: A = 5025.44, centroid 172.605 up, Iy = 17 017 346 mm4,
//     Wel,min = Iy / 172.605 = 98 591.5 mm3
//   loss 25 570.3 x 235e-6 = 6.0090 kNm (the bar's own share 0.224755 x
//   10 x 200^2 / 6 x 235e-6 = 3.5212 kNm leaves out that the axis lies
//   far from the bar's middle)
// MV,y,Rd = 29.178 - 6.0090 = 23.169, IR = 20 / 23.169 = 0.863223 (the
// loss of the gross section, 27 594.7 mm3 or 6.4847 kNm, gave 22.693 and
// 0.8813; the bar's own share 25.657, 0.7795). Shear: hw / tw = 20 < 60,
// VczRd = VzRd: IR = 200 / 271.355 = 0.7370.
TEST_F(FlatbarBeamCheck, HighShear) {
  checkAt(20, -200);
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/MV,y,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[2], "20.0/23.2 = ");
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.50L; Ch 6.2.8)");
  EXPECT_NEAR(20 / m->sectionRow1IR, 23.169, 1e-3);  // MV,y,Rd the row divides by
  EXPECT_NEAR(m->sectionRow1IR, 0.863223, 1e-4);
  EXPECT_NEAR(m->sectionRow3IR, 200 / 271.355, 1e-5);
  EXPECT_NEAR(m->sectionIRMax, 0.863223, 1e-4);
}

// The slender box of plated_design_test.cpp (S355, eps = 0.813617): webs
// 772 x 6, flange 1 600 x 8, flange 2 600 x 20, VzRd = 861.017 kN; L = 5 m,
// no transverse stiffeners, a non-rigid end post. At 0.5 L My,Ed = 400 kNm,
// Vz,Ed = 800 kN. The moment compresses flange 1, which is class 4: Mf,Rd
// of its own flanges takes it by its effective area, (4800 - 233.166 x 8)
// x 786 x 355e-6 = 818.862 kNm (its whole area gave 1339.344 kNm):
//   web: lambda_w = 772 / (86.4 x 0.813617 x 6) = 1.83029, chi_w =
//   0.453480, Vbw = 0.453480 x 2 x 772 x 6 x 355 / sqrt(3) / 1000 =
//   861.017 kN
//   flange 1 (the smaller, 4800 < 12 000), as wide as the webs take it
//   (EN 1993-1-5 5.4(1)): 15 eps tf = 15 x 0.813617 x 8 = 97.634 on each
//   side of a web; beside each web the outstand c = 20 and inside
//   (600 - 2 x 26) / 2 = 274 -> 97.634, with the web 6 under it:
//   bf = 2 (20 + 6 + 97.634) = 247.268 (not the whole 600);
//   c = 5000 (0.25 + 1.6 x 247.268 x 8^2 / (6 x 772^2)) = 5000 x
//   0.2570808 = 1285.404 mm; M = 400 / 818.862 = 0.488483; Vbf =
//   247.268 x 64 x 355 / 1285.404 x (1 - 0.238615) / 1000 = 4.37055 x
//   0.761385 = 3.3277 kN
//   VczRd = 864.345 kN (below 2 x 1.2 x 355 x 772 x 6 / sqrt(3) / 1000 =
//   2278.5), IR = 800 / 864.345 = 0.92556. Mf,Rd of the whole flange gave
//   M = 0.298654, Vbf = 3.9807, 864.998 kN and IR 0.92486; the whole
//   flange width in bf gave 870.311 kN.
// The I-section flange fields b and tf, which the box does not set, play
// no part.
TEST(BoxBeamCheck, ShearBucklingWithTheFlangeContributionOfItsOwnFlanges) {
  auto m = test::designModel();
  m->sectionType = section::BoxNonSym;
  m->steelGrade = test::kS355;
  m->b = 300;
  m->tf = 40;
  test::setBoxNonSym(*m, 800, 600, 600, 6, 8, 20, 20);
  m->L = 5;
  calcSection(*m);
  ASSERT_NEAR(m->MfRd2, 818.862, 1e-3);
  m->lastCalcPoint = 0;
  m->calcPointX[0] = 0.5f;
  m->MyEdAtPoints[0] = 400;
  m->VzEdAtPoints[0] = 800;
  checkSectionBoxNonSym(*m);
  formatCheckRows(*m);
  // The point's resistance in its row, and the member's one Vc,z,Rd
  // after the check: the one the row divides by, 864.345 kN (the
  // section's own at My,Ed = 0, 861.017 + 4.37055 = 865.388 kN, stood
  // beside the row before).
  EXPECT_EQ(m->sectionRow3Text[2], "800.0/864.3 = ");
  EXPECT_NEAR(m->sectionRow3IR, 800 / 864.345, 2e-6);
  EXPECT_NEAR(m->VczRd, 864.345, 2e-3);
  EXPECT_EQ(m->stiffenerNote, " Support stiffener recommended)");
}

// The section calculation leaves each beam section's own Vc,z,Rd, the beam
// check's shear resistance at My,Ed = 0, so that a member whose
// calculation points carry no shear shows no other section's value (the
// field holds 764.0 kN of an HEA 300 before):
//   slender HSQ (hsq_check_test.cpp): Vbw 861.017 + Vbf 24.806 = 885.823
//   slender box (above): Vbw 861.017 + Vbf 247.268 x 64 x 355 /
//     1285.404 / 1000 = 4.371 at M = 0: 865.388 kN
//   plate with flat bar (above): a stocky web, VczRd = VzRd = 271.355 kN
TEST(BeamSections, TheSectionCalculationLeavesTheirOwnShearResistance) {
  struct Case {
    const char* name;
    std::unique_ptr<Model> (*make)();
    double VczRd;
  };
  const Case cases[] = {
      {"slender HSQ", [] { return test::slenderHSQ(); }, 885.823},
      {"slender box",
       [] {
         auto m = test::designModel();
         m->sectionType = section::BoxNonSym;
         m->steelGrade = test::kS355;
         test::setBoxNonSym(*m, 800, 600, 600, 6, 8, 20, 20);
         m->L = 5;
         m->VczRd = 764.0f;
         calcSection(*m);
         return m;
       },
       865.388},
      {"plate with flat bar",
       [] {
         auto m = test::designModel();
         m->sectionType = section::PlateFlatbar;
         m->steelGrade = test::kS235;
         m->VczRd = 764.0f;
         calcSection(*m);
         return m;
       },
       271.355},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = c.make();
    EXPECT_NEAR(m->VczRd, c.VczRd, 2e-3);
  }
}

// The plate with flat bar of a new project in S235 (L = 5 m pinned,
// plate 600 x 10, flat bar 200 x 10: Wy1 = Weffy1 = 106 449 mm3 at the
// bar's cut end, MyRd1 = 25.016 kNm, h = 210, hw = 200, tw = 10) under an
// uplift q = -2 kN/m (basic loads): My,Ed = -2 x 5^2 / 8 = -6.25 kNm
// compresses the flat bar's tip (case 1), so My,Rd of the check is
// MyRd1GammaM1 = 25.016 kNm.
// Mcr of the flat bar (G = 210 000 / 2.6 = 80 769.2 MPa), on the gross
// section (6.3.2.2(2)): the tip's buckling stress times the gross elastic
// modulus of the tip, A = 8000 mm2 with its centroid 178.75 mm above the
// tip, Iy = 50 000 + 6000 x 26.25^2 + 6 666 667 + 2000 x 78.75^2 =
// 23 254 167 mm4, Welyb = 130 093 mm3:
//   Mcr = Welyb G (tw / h)^2 (1 + 2 (hw / kL)^2)
//   whole member kL = 5000: 130 093 x 80 769.2 x (10 / 210)^2 x (1 + 2 x
//     0.04^2) = 130 093 x 183.1502 x 1.0032 = 23.903e6 N mm
//   one intermediate restraint, kL = 2500: x (1 + 2 x 0.08^2) = 1.0128:
//     24.132e6 N mm.
// chi_LT by (6.56) with alpha_LT = 0.76 (curve d) and Wy1:
//   whole member: lambda = sqrt(106 449 x 235 / 23.903e6) = 1.023007,
//     phi = 0.5 (1 + 0.76 x 0.823007 + 1.046543) = 1.336014, chi =
//     1 / (1.336014 + sqrt(1.784933 - 1.046543)) = 0.455516;
//     IR = 6.25 / (0.455516 x 25.016) = 0.5485
//   two segments: lambda = 1.018141, phi = 1.329200, chi = 0.457940;
//     IR = 6.25 / (0.457940 x 25.016) = 0.5456
class PlatedLateralTorsional : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::startedModel(&ui);
    m->sectionType = section::PlateFlatbar;
    m->steelGrade = test::kS235;
    m->gammaM0 = 1.0;
    m->gammaM1 = 1.0f;
    m->combinationRule = rule::BasicLoads;
    m->loadQValue[1] = -2;
    m->useVipping = 1;
  }
  void expectRow(const std::string& clause) {
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_NEAR(m->MyEdLT, -6.25, 1e-4);
    EXPECT_NEAR(m->MyRdLT, 25.016, 1e-3);
    const double IR = std::fabs(m->MyEdLT / (m->XLtmod * m->MyRdLT));
    EXPECT_EQ(m->bucklingRow3Text[1], "IR = My,Ed/(xLT*My,Rd) = ");
    // |My,Ed|: 6.3 / (0.46 x 25.0) = 0.548.
    EXPECT_EQ(m->bucklingRow3Text[2], "6.3/(" + fmt(*m, m->XLtmod, "0.00") + "*25.0) = ");
    EXPECT_EQ(m->bucklingRow3Text[3], fmt(*m, IR, "0.00"));
    EXPECT_EQ(m->bucklingRow3Text[4], " < 1.0" + clause);
    EXPECT_NEAR(m->bucklingIRMax, IR, 1e-6);
    EXPECT_GT(m->bucklingIRMax, 0);
    EXPECT_EQ(m->bucklingRow1Text[1], "");
    EXPECT_EQ(m->bucklingRow2Text[1], "");
  }
  bool shown(const std::string& text) const { return pane.find(pane.texts(), text) != nullptr; }

  test::RecordingUi ui;
  test::ResultPane pane{ui};
  std::unique_ptr<Model> m;
};

TEST_F(PlatedLateralTorsional, TheStiffenersTipInCompression) {
  recalculate(*m);
  EXPECT_NEAR(m->Mcr, 23.903e6, 2e3);
  EXPECT_NEAR(m->XLtmod, 0.455516, 1e-5);
  EXPECT_NEAR(m->bucklingIRMax, 0.5485, 1e-4);
  EXPECT_EQ(m->bucklingRow3Text[2], "6.3/(0.46*25.0) = ");
  EXPECT_EQ(m->bucklingRow3Text[3], "0.55");
  expectRow(" (Ch 6.3.2)");
  // The switches of the member stay as they were.
  EXPECT_EQ(m->useVipping, 1);
}

TEST_F(PlatedLateralTorsional, WithAnIntermediateRestraint) {
  m->lateralRestraints = 1;
  recalculate(*m);
  EXPECT_NEAR(m->Mcr, 24.132e6, 2e3);
  EXPECT_NEAR(m->XLtmod, 0.457940, 1e-5);
  EXPECT_NEAR(m->bucklingIRMax, 0.5456, 1e-4);
  const std::string range = m->segmentRangeText[m->governingSegment];
  EXPECT_NE(range.find("L/2"), std::string::npos);
  expectRow(" (" + range + ";  (Ch 6.3.2))");
  EXPECT_EQ(m->lateralRestraints, 1);
}

// The same plate with flat bar by its end forces, My -6.25 kNm at one end
// and +20 kNm at the other: only the hogging sense compresses the flat
// bar's tip, and the lateral-torsional row takes that sense's own largest
// moment, 6.25 kNm, with MyRd1 of the tip compressed and Mcr of the whole
// member (kL = 5000 mm, no restraint): 23.903e6 N mm, chi_LT = 0.455516,
// 6.25 / (0.455516 x 25.016) = 0.5485, the value of the uplift above; the
// sagging 20 kNm, with the plate compressed, is the section's (20 /
// 29.178 = 0.6855). The ends swapped give the same. A hogging end of 0.1
// kNm: 0.1 / (0.455516 x 25.016) = 0.0088; none: no row.
TEST_F(PlatedLateralTorsional, EachSenseTakesItsOwnMoment) {
  struct Case {
    float My1, My2;
    const char* row3;
    double IR;
  };
  m->loadMode = kLoadModeEndForces;
  for (const Case& c : {Case{-6.25f, 20, "6.3/(0.46*25.0) = ", 0.5485},
                        Case{20, -6.25f, "6.3/(0.46*25.0) = ", 0.5485},
                        Case{-0.1f, 20, "0.1/(0.46*25.0) = ", 0.0088},
                        Case{0, 20, "", 0}}) {
    SCOPED_TRACE(std::to_string(c.My1) + " / " + std::to_string(c.My2));
    m->MyEndforce[1] = c.My1, m->MyEndforce[2] = c.My2;
    m->VzEndforce[1] = m->VzEndforce[2] = (c.My1 - c.My2) / m->L;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_EQ(m->bucklingRow3Text[2], c.row3);
    EXPECT_NEAR(m->bucklingIRMax, c.IR, 1e-4);
    EXPECT_NEAR(m->sectionIRMax, 20 / 29.178, 1e-4);
    if (c.IR > 0) {
      EXPECT_NEAR(m->Mcr, 23.903e6, 2e3);
    }
  }
}

// Switched off: no rows, XLtmod = 1, a governing buckling ratio of 0.
TEST_F(PlatedLateralTorsional, SwitchedOff) {
  m->useVipping = 0;
  m->bucklingIRMax = 5;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->XLtmod, 1);
  EXPECT_EQ(m->bucklingRow3Text[1], "");
  EXPECT_EQ(m->bucklingIRMax, 0);
  EXPECT_GT(m->sectionIRMax, 0);
}

// A failing lateral-torsional buckling row governs the buckling ratio: a
// plate with flat bar loaded far beyond its resistance.
TEST_F(PlatedLateralTorsional, AFailingRowIsTheGoverningBucklingRatio) {
  m->loadQValue[1] = -20;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_GT(m->bucklingIRMax, 1);
  EXPECT_EQ(m->bucklingRow3Color, kColorRed);
  EXPECT_NE(m->bucklingRow3Text[4].find(" > 1.0"), std::string::npos);
}

// The new project's plate with T and box with unequal flanges in the main
// window: the section rows and, for the plate with T only, the buckling
// block with its lateral-torsional buckling row; the box turns the check
// and its restraints off.
TEST_F(PlatedLateralTorsional, InTheMainWindow) {
  m->sectionType = section::PlateTee;
  m->NEd = 50;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(ui.text("membrix", "obeam"), "Pl 300x20 + T580x300x12x20");
  EXPECT_EQ(m->NEd, 0);
  EXPECT_TRUE(shown("SECTION CONTROL:"));
  EXPECT_TRUE(shown("BUCKLING CONTROL:"));
  EXPECT_TRUE(shown(m->bucklingRow3Text[1] + m->bucklingRow3Text[2]));
  EXPECT_EQ(m->bucklingRow3Text[1], "IR = My,Ed/(xLT*My,Rd) = ");
  EXPECT_NE(m->sectionRow1Text[1], "");
  EXPECT_NE(m->sectionRow3Text[1], "");
  pane.surface.forget();

  m->sectionType = section::BoxNonSym;
  m->lateralRestraints = 2;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->lateralRestraints, 2) << "the user's restraints stay";
  EXPECT_EQ(settingsInUse(*m).useVipping, 0);
  EXPECT_EQ(settingsInUse(*m).lateralRestraints, 0);
  EXPECT_EQ(m->bucklingRow3Text[1], "");
  EXPECT_EQ(m->bucklingIRMax, 0);
  EXPECT_TRUE(shown("SECTION CONTROL:"));
  EXPECT_FALSE(shown("BUCKLING CONTROL:"));
}

// A plated member loaded by its end moments My1, My2 (kNm), lateral-
// torsional buckling on (kLT as given, no restraint; the plated sections
// take 6.3.2.2), gamma M0 = gamma M1 = 1.
void platedEndMoments(Model& m, float L, float kLT, float My1, float My2) {
  m.gammaM0 = 1.0;
  m.gammaM1 = 1.0f;
  m.E = 210000;
  m.useVipping = 1;
  m.kLT = kLT;
  m.lateralRestraints = 0;
  m.supportCase = support::PinnedPinned;
  m.loadMode = kLoadModeEndForces;
  m.L = L;
  m.NEndforce = 0;
  m.MyEndforce[1] = My1;
  m.MyEndforce[2] = My2;
  m.VzEndforce[1] = m.VzEndforce[2] = (My1 - My2) / L;
  for (int end = 1; end <= 2; ++end) m.MzEndforce[end] = m.VyEndforce[end] = 0;
}

// The curve of EN 1993-1-1 Table 6.4 (6.3.2.2): a plate with an angle, a
// bulb flat or a flat bar is one of the "other cross-sections", curve d
// (0.76); a plate with a T is a welded I of unequal flanges, c up to
// h / b = 2 and d above, h its overall height. G = 80 769.2 MPa, the
// stiffener's buckling stress times the gross Welyb of its tip as Mcr.
// Type 53, plate 600 x 15, welded angle 250 x 150 x 8 x 8 (web hw = 242),
// S275 (eps 0.92442), L = 6.24 m, My = -44.36 / 40.32 kNm: the tip is
// compressed at x = 0 (the row takes the hogging -44.36).
//   Gross: A = 12 136 mm2, centroid 211.935 mm above the tip, Iy =
//   93.510e6 mm4, Welyb = 441 218 mm3.
//   Class 4: the angle's flange, c / t = 142 / 8 = 17.75, lamda_p = 17.75 /
//   (28.4 x 0.92442 x 0.65574) = 1.0310, rho = 0.7930, loses 29.388 mm;
//   the web (psi = -0.1632, k_sigma 9.097, lamda_p 0.376) whole: Weff,y =
//   384 841 mm3, My,Rd = 105.831 kNm.
//   Aw = 242 x 8 = 1936, Af = 1200 mm2, ef = 71, Iz = 1200 x 150^2 / 12 +
//   71^2 x 1200 / (1 + 1200 / 1936) = 5.9845e6 mm4; sigma = G (8 / 250)^2
//   (1936 + 1200) / (1936 + 3600) + pi^2 E Iz / ((645.33 + 1200) 6240^2) =
//   219.475 MPa; Mcr = 441 218 x 219.475 = 96.836 kNm.
//   lamda_LT = sqrt(384 841 x 275 / 96.836e6) = 1.0454, curve d: Phi =
//   0.5 (1 + 0.76 x 0.8454 + 1.0929) = 1.3677, chi_LT = 0.4445:
//   44.36 / (0.4445 x 105.831) = 0.9429
//   (Before: curve c and Mcr over Weff, 84.463 kNm: chi 0.4740, 0.8842;
//   curve d alone 1.0218.)
// Type 56, plate 600 x 15, T 300 x 150 x 10 x 15 (web hw = 285, h = 315),
// S275, L = 5 m, My = -50 / -50 kNm: hw / b2 = 1.90, but h / b2 = 2.10 > 2:
// curve d.
//   Gross: A = 14 100 mm2, centroid 229.309 mm above the tip, Iy =
//   199.921e6 mm4, Welyb = 871 842 mm3.
//   Class 1: the T's outstands c / t = 65 / 15 = 4.33 <= 9 eps, the web
//   wholly compressed d / tw = 275 / 10 = 27.5 <= 396 eps / 12 = 30.51;
//   the plastic axis 11.75 mm inside the plate (its 9000 mm2 > A / 2):
//   Wpl = 600 x 11.75^2 / 2 + 600 x 3.25^2 / 2 + 2850 x 145.75 + 2250 x
//   295.75 = 1 125 412 mm3, Mpl,Rd = 309.488 kNm.
//   Aw = 2850, Af = 2250 mm2, Iz = 2250 x 150^2 / 12 = 4.21875e6 mm4;
//   sigma = G (10 / 300)^2 (2850 + 2250 x 2.25) / (2850 + 6750) + pi^2 E Iz
//   / ((950 + 2250) 5000^2) = 73.968 + 109.298 = 183.267 MPa; Mcr =
//   871 842 x 183.267 = 159.779 kNm.
//   lamda_LT = sqrt(309.488 / 159.779) = 1.39175, curve d: Phi = 1.92135,
//   chi_LT = 0.30807: 50 / (0.30807 x 309.488) = 0.52441
//   (Before: curve c by hw / b2 and Mcr over Wpl, 206.25 kNm: 0.383.)
TEST(PlatedLateralTorsionalCurve, OtherSectionsTakeCurveDTheTByItsOverallHeight) {
  auto m = test::designModel();
  m->steelGrade = test::kS275;
  m->sectionType = section::PlateLWeld;
  test::setPlateLWeld(*m, 250, 600, 150, 8, 15, 8);
  platedEndMoments(*m, 6.24f, 1, -44.36f, 40.32f);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_EQ(m->sectionClass1, 4);
  EXPECT_NEAR(m->Mcr / 1e6, 96.836, 1e-3);
  EXPECT_NEAR(m->XLtmod, 0.4445, 1e-4);
  EXPECT_NEAR(m->bucklingIRMax, 0.9429, 1e-4);
  // |My,Ed| and chi_LT 0.445: 44.4 / (0.445 x 105.8) = 0.9431 (0.44: 0.954).
  EXPECT_EQ(m->bucklingRow3Text[2], "44.4/(0.445*105.8) = ");

  m->sectionType = section::PlateTee;
  test::setPlateTee(*m, 300, 600, 150, 10, 15, 15);
  platedEndMoments(*m, 5, 1, -50, -50);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_EQ(m->sectionClass1, 1);
  EXPECT_NEAR(m->Mcr / 1e6, 159.779, 1e-3);
  EXPECT_NEAR(m->XLtmod, 0.30807, 1e-5);
  EXPECT_NEAR(m->bucklingIRMax, 0.52441, 1e-5);
}

// Mcr of a plated section is that of its gross section (6.3.2.2(2)): the
// same at every grade. Type 51, plate 727 x 9.3, flat bar 216 x 12.1 (h =
// 225.3), L = 8.66 m, kLT = 2 (kL = 17.32 m), My = -17.05 / 0 kNm (the tip
// compressed; C1 has no part in the stiffener's buckling stress).
//   Gross: A = 9374.7 mm2, centroid 189.244 mm above the tip, Iy =
//   34.130e6 mm4, Welyb = 180 351 mm3.
//   sigma = G (12.1 / 225.3)^2 (1 + 2 (216 / 17 320)^2) = 232.967 x
//   1.000311 = 233.039 MPa; Mcr = 180 351 x 233.039 = 42.029 kNm.
//   The flat bar, its tip compressed (psi = -(216 - 189.244) / 189.244 =
//   -0.1414, k_sigma = 0.57 - 0.21 psi + 0.07 psi^2 = 0.6011), d / tw =
//   209.95 / 12.1 = 17.351 > 21 eps sqrt(k_sigma): class 4 at both grades:
//   S235: lamda_p 0.7880, rho 0.9662, loses 6.388 mm at the tip: the
//     effective section (bar 6.388 to 216, plate 216 to 225.3) has A =
//     9297.41 mm2, its centroid 190.791 mm above the tip, Ieff = 31.4324e6
//     mm4, Weff = Ieff / (190.791 - 6.388) = 170 455 mm3 to the bar's cut
//     end, My,Rd = 40.057 kNm; lamda_LT = sqrt(170 455 x 235 / 42.029e6) =
//     0.97626, curve d: Phi = 1.27152, chi_LT = 0.47934: 17.05 / (0.47934 x
//     40.057) = 0.8880
//   S355: lamda_p 0.9686, rho 0.8321, loses 31.781 mm: A = 8990.15 mm2,
//     centroid 196.659 mm, Ieff = 22.0475e6 mm4, Weff = 133 720 mm3, My,Rd
//     = 47.471 kNm; lamda_LT = 1.06277, Phi = 1.39259, chi_LT = 0.43621:
//     0.8234
// (Weff to the lost tip, before: 164 749 and 112 110 mm3, 0.9024 and 0.8907.)
// (Mcr over Weff, as before: 38.393 and 26.126 kNm, 0.9472 and 1.1810, the
// ratio rising with the grade.)
TEST(PlatedLateralTorsionalCurve, TheCriticalMomentOfTheGrossSection) {
  struct Case {
    int16_t grade;
    double Weff, chi, ratio;
  };
  for (const Case& c : {Case{0, 170455, 0.47934, 0.8880}, Case{5, 133720, 0.43621, 0.8234}}) {
    SCOPED_TRACE(c.grade);
    auto m = test::designModel();
    m->steelGrade = c.grade;
    m->sectionType = section::PlateFlatbar;
    m->hPlateFlatbar = 216, m->b1PlateFlatbar = 727, m->twPlateFlatbar = 12.1;
    m->tf1PlateFlatbar = 9.3f;
    platedEndMoments(*m, 8.66f, 2, -17.05f, 0);
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    ASSERT_EQ(m->sectionClass1, 4);
    EXPECT_NEAR(m->Welyb, 180351, 1);
    EXPECT_NEAR(m->Wy1, c.Weff, 1);
    EXPECT_NEAR(m->Mcr / 1e6, 42.029, 1e-3);
    EXPECT_NEAR(m->XLtmod, c.chi, 1e-4);
    EXPECT_NEAR(m->bucklingIRMax, c.ratio, 1e-4);
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// A high shear leaves a section at least (1 - rho) of its resistance in
// each sense (EN 1993-1-1 6.2.8(3): the shear area alone at (1 - rho) fy
// resists more than the whole section at (1 - rho) fy). Plate 654 x 24.1
// with a flat bar 200.5 x 11, S355 (eps 0.813617), L 5.58 m, end moments
// My -3 kNm at both ends (the bar's tip compressed), Vz 439.8 kN:
//   A = 15 761.4 + 2205.5 = 17 966.9 mm2, centroid 25.8352 mm below the
//   plate's outer face, Iy = 32.5512e6 mm4
//   class 4: the bar's tip 198.7648 mm from the axis, psi = -(200.5 -
//   198.7648) / 198.7648 = -0.00873, k_sigma = 0.57 - 0.21 psi + 0.07
//   psi^2 = 0.571839, c = 200.5 - 5.5 (the weld) = 195, lamda_p = (195 /
//   11) / (28.4 x 0.813617 x sqrt 0.571839) = 1.014535, rho = (lamda_p -
//   0.188) / lamda_p^2 = 0.803021: the tip's (1 - rho) bc = 0.196979 x
//   198.7648 = 39.1524 mm left out (bc the bar's compressed length, 200.5
//   / (1 - psi)):
//   Aeff = 17 536.22 mm2, centroid 21.4345 mm, Ieff = 18.32822e6 mm4,
//   Weff at the effective tip = Ieff / (224.6 - 39.1524 - 21.4345) =
//   111 748.5 mm3, Meff,y,Rd = 39.6707 kNm
//   Vpl,Rd = 200.5 x 11 x 355 / sqrt 3 = 452.0378 kN, rho = (2 x 439.8 /
//   452.0378 - 1)^2 = 0.894641
//   MV,y,Rd at least (1 - 0.894641) x 39.6707 = 4.179654 kNm: 3 / 4.179654
//   = 0.717763 (the loss of the whole bar at (1 - rho) fy, 50.7 kNm, left
//   none: 999.99).
TEST(PlatedHighShear, LeavesAtLeastOneLessRhoOfTheResistance) {
  auto m = test::designModel();
  m->sectionType = section::PlateFlatbar;
  m->hPlateFlatbar = 200.5f, m->b1PlateFlatbar = 654, m->twPlateFlatbar = 11;
  m->tf1PlateFlatbar = 24.1f;
  m->steelGrade = test::kS355;
  platedEndMoments(*m, 5.58f, 1, -3, -3);
  m->useVipping = 0;
  m->VzEndforce[1] = m->VzEndforce[2] = 439.8f;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_NEAR(m->MeffyRd1, 39.6707, 1e-4);
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/MV,y,Rd = ");
  EXPECT_NEAR(m->sectionRow1IR, 0.717763, 2e-6);
  EXPECT_NEAR(m->sectionRow3IR, 439.8 / 452.0378, 1e-6);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
