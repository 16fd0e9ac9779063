// The flat bar (type 28): section, resistances and window texts of Fb
// 150x12, the cross-section checks and the member checks, worked by hand
// with gamma M0 = gamma M1 = 1.0, E = 210 000 MPa, G = E / 2.6.
//
// Fb 150x12, S355 (fy 355 for t = 12 <= 40):
//   A = 150 x 12 = 1800 mm2, Iy = 150^3 x 12 / 12 = 3.375e6 mm4,
//   Iz = 12^3 x 150 / 12 = 21 600 mm4, Ix = 150 x 12^3 / 3 = 86 400 mm4,
//   Wel,y = 150^2 x 12 / 6 = 45 000 mm3, Wpl,y = 150^2 x 12 / 4 = 67 500 mm3,
//   g = 7850 x 1800e-6 = 14.13 kg/m, S = 2 (150 + 12) / 1000 = 0.324 m2/m
//   Nt,Rd = Nc,Rd = 1800 x 355 / 1000 = 639.0 kN
//   My,Rd = Mpl,y,Rd = 67 500 x 355 / 1e6 = 23.9625 kNm
//   Vz,Rd = (1800 / 1.5) x 355 / sqrt 3 / 1000 = 245.9512 kN (the shear
//   row's elastic resistance); rho of 6.2.8(3) takes Vpl,Rd = 1800 x 355 /
//   sqrt 3 / 1000 = 368.9268 kN
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/number_format.h"
#include "checks/result_row.h"
#include "checks/settings_in_use.h"
#include "core/sections/rolled/rolled_fixture.h"
#include "core/sections/section_rows.h"
#include "run/calc_section.h"
#include "run/recalculate.h"
#include "sections/angles/flatbar_section.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr double kNtRd = 639.0, kMplRd = 23.9625, kVzRd = 245.951219;

std::unique_ptr<Model> flatbarModel(Ui* ui = nullptr) {
  auto m = test::designModel(ui);
  m->sectionType = section::Flatbar;
  m->steelGrade = 5;  // S355
  m->hFlatbar = 150;
  m->tFlatbar = 12;
  m->IRLimit = 1.0f;
  m->conservativeControl = 0;
  return m;
}

TEST(Flatbar, Fb150x12InS355ByHand) {
  test::RecordingUi ui;
  auto m = flatbarModel(&ui);
  m->elasticDesign = kTrue;  // not consulted: My,Rd stays plastic
  calcSection(*m);
  EXPECT_FLOAT_EQ(m->A, 1800);
  EXPECT_FLOAT_EQ(m->Iy, 3.375e6f);
  EXPECT_FLOAT_EQ(m->Iz, 21600);
  EXPECT_FLOAT_EQ(m->IzDeflection, 21600);
  EXPECT_FLOAT_EQ(m->Ix, 86400);
  EXPECT_FLOAT_EQ(m->Iw, 0);
  EXPECT_FLOAT_EQ(m->Wely, 45000);
  EXPECT_FLOAT_EQ(m->Welz, 3600);  // 12^2 x 150 / 6
  EXPECT_FLOAT_EQ(m->Wply, 67500);
  EXPECT_FLOAT_EQ(m->Wplz, 5400);  // 12^2 x 150 / 4
  EXPECT_FLOAT_EQ(m->Wy, 67500);
  EXPECT_NEAR(m->g, 14.13, 1e-4);
  EXPECT_FLOAT_EQ(m->S, 0.324f);
  EXPECT_FLOAT_EQ(m->tmax, 12);
  EXPECT_FLOAT_EQ(m->fy, 355);
  EXPECT_EQ(m->sectionClassN, 1);
  EXPECT_EQ(m->sectionClassMy, 1);
  EXPECT_NEAR(m->NtRd, kNtRd, 1e-9);
  EXPECT_NEAR(m->NcRd, kNtRd, 1e-9);
  EXPECT_NEAR(m->MyRd, kMplRd, 1e-9);
  EXPECT_NEAR(m->MelyRd, 15.975, 1e-9);  // 45 000 x 355 / 1e6
  EXPECT_NEAR(m->VzRd, kVzRd, 1e-5);
  EXPECT_NEAR(m->VczRd, kVzRd, 1e-4);
  EXPECT_EQ(settingsInUse(*m).torsionSusceptible, kTrue);
  EXPECT_EQ(ui.text("membrix", "obeam"), "Fb 150x12");
  // The outline: the closed rectangle, axes through its centre.
  EXPECT_EQ(m->outlineCount, 5);
  EXPECT_EQ(m->innerOutlineEnd, 1);
  EXPECT_FLOAT_EQ(m->outlinePoint[3][0], 12);
  EXPECT_FLOAT_EQ(m->outlinePoint[3][1], 150);
  EXPECT_FLOAT_EQ(m->outlinePoint[5][1], 0);
  EXPECT_DOUBLE_EQ(m->outlineOffsetX, 6);
  EXPECT_DOUBLE_EQ(m->outlineOffsetY, 75);

  showDimensionsFlatbar(*m);
  showPropertiesFlatbar(*m);
  const std::pair<const char*, const char*> labels[] = {
      {"isth", "150"},          {"isttw", "12"},         {"osta", "1800 mm2"},
      {"ostix", "8.640E+4 mm4"}, {"ostiy", "3.375E+6 mm4"}, {"ostiz", "2.160E+4 mm4"},
      {"ostwely", "4.500E+4 mm3"}, {"ostwply", "6.750E+4 mm3"}, {"ostg", "14.1 kg/m"},
      {"ostf", "0.324 m2/m"},   {"osectionclass", "1/1 N/My"}, {"ontd", "639.0 kN"},
      {"ovzd", "246.0 kN"},     {"omyd", "24.0 kNm"}};
  for (const auto& [control, text] : labels) EXPECT_EQ(ui.text("p28", control), text) << control;
}

TEST(Flatbar, DimensionsThatAreNoRectangleStopTheCalculation) {
  auto m = flatbarModel();
  m->tFlatbar = 0;  // only a damaged project file holds it
  EXPECT_THROW(setSectionFlatbar(*m), CalcFailure);
}

// --- cross-section checks ------------------------------------------------------

using Row = test::ExpectedSectionRow;

struct SectionCase {
  const char* name;
  double NEd, My, Vz;  // Vz in kN, or a share of Vpl,Rd = 1.5 Vz,Rd when negative
  int16_t conservative;
  int16_t lastPoint;   // the actions act at this point, x = 0.1 x point
  Row rows[3];
};

std::ostream& operator<<(std::ostream& os, const SectionCase& c) { return os << c.name; }

class FlatbarSection : public ::testing::TestWithParam<SectionCase> {};

TEST_P(FlatbarSection, RowsByHand) {
  const SectionCase& c = GetParam();
  auto m = flatbarModel();
  calcSection(*m);
  m->NEd = c.NEd;
  m->conservativeControl = c.conservative;
  m->lastCalcPoint = c.lastPoint;
  for (int i = 0; i <= c.lastPoint; ++i) {
    m->calcPointX[i] = 0.1f * i;
    m->MyEdAtPoints[i] = m->VzEdAtPoints[i] = 0;
  }
  m->MyEdAtPoints[c.lastPoint] = -c.My;  // the sign does not matter
  m->VzEdAtPoints[c.lastPoint] = c.Vz < 0 ? -c.Vz * 1.5 * m->VzRd : c.Vz;
  checkSectionFlatbar(*m);
  formatCheckRows(*m);
  test::expectSectionRows(*m, c.rows);
}

// n = NEd / NRd; MN,y,Rd = (1 - n^2) MV,y,Rd; rho = (2 VzEd / Vpl,Rd - 1)^2
// above 0.5 Vpl,Rd, MV,y,Rd = (1 - rho) Mpl,y,Rd, NV,Rd = (1 - rho) NRd.
INSTANTIATE_TEST_SUITE_P(
    ByHand, FlatbarSection,
    ::testing::Values(
        // n = 200/639 = 0.312989; MN = (1 - 0.097962) 23.9625 = 21.6151;
        // 10/23.9625 = 0.417319 beats the axial 0.312989; 10/21.6151 =
        // 0.462639; 50/245.9512 = 0.203292.
        SectionCase{"CompressionAndBending", 200, 10, 50, 0, 5,
                    {Row{"IR = My,Ed/My,Rd = ", "10.0/24.0 = ", "0.42",
                         " < 1.0 (0.50L; Ch 6.2.5)", 0.417319},
                     Row{"IR = My,Ed/MN,y,Rd = ", "10.0/21.6 = ", "0.46",
                         " < 1.0 (0.50L; Ch 6.2.9)", 0.462639},
                     Row{"IR = Vz,Ed/Vz,Rd = ", "50.0/246.0 = ", "0.20",
                         " < 1.0 (0.50L; Ch 6.2.6)", 0.203292}}},
        // The linear sum: 0.312989 + 0.417319 = 0.730308.
        SectionCase{"ConservativeControl", 200, 10, 50, kTrue, 5,
                    {Row{"IR = My,Ed/My,Rd = ", "10.0/24.0 = ", "0.42",
                         " < 1.0 (0.50L; Ch 6.2.5)", 0.417319},
                     Row{"IR = NEd/NRd+My,Ed/My,Rd = ", "200.0/639.0+10.0/24.0 = ", "0.73",
                         " < 1.0 (0.50L; Ch 6.2.1/6.2.9)", 0.730308},
                     Row{"IR = Vz,Ed/Vz,Rd = ", "50.0/246.0 = ", "0.20",
                         " < 1.0 (0.50L; Ch 6.2.6)", 0.203292}}},
        // Tension: NRd = Nt,Rd; 300/639 = 0.469484 stays in row 1 (2/23.9625
        // = 0.083464 is smaller); MN = (1 - 0.220415) 23.9625 = 18.6808,
        // 2/18.6808 = 0.107062.
        SectionCase{"TensionAndBending", -300, 2, 0, 0, 5,
                    {Row{"IR = NEd/NRd = ", "300.0/639.0 = ", "0.47",
                         " < 1.0 (0.50L; Ch 6.2.3)", 0.469484},
                     Row{"IR = My,Ed/MN,y,Rd = ", "2.0/18.7 = ", "0.11",
                         " < 1.0 (0.50L; Ch 6.2.9)", 0.107062},
                     Row{"", "", "", "", 0}}},
        // Exactly half of Vpl,Rd (184.5 kN, 0.75 Vz,Rd): rho = 0, the
        // bending row names MV,y,Rd and 6.2.8, the combined row MN,y,Rd. n =
        // 100/639 = 0.156495, MN = 0.975509 x 23.9625 = 23.37563,
        // 10/23.37563 = 0.427795.
        SectionCase{"ShearAtExactlyHalf", 100, 10, -0.5, 0, 5,
                    {Row{"IR = My,Ed/MV,y,Rd = ", "10.0/24.0 = ", "0.42",
                         " < 1.0 (0.50L; Ch 6.2.8)", 0.417319},
                     Row{"IR = My,Ed/MN,y,Rd = ", "10.0/23.4 = ", "0.43",
                         " < 1.0 (0.50L; Ch 6.2.9)", 0.427795},
                     Row{"IR = Vz,Ed/Vz,Rd = ", "184.5/246.0 = ", "0.75",
                         " < 1.0 (0.50L; Ch 6.2.6)", 0.75}}},
        // VzEd = 0.75 Vpl,Rd = 276.7 kN: rho = 0.25, MV = 17.971875,
        // 10/17.971875 = 0.556425; the whole rectangle at (1 - rho) fy
        // (6.2.10(3)): n = 100/(0.75 x 639) = 0.208659, MN = (1 - 0.043539)
        // x 17.971875 = 17.18940, 10/17.18940 = 0.581754 (n of the gross
        // section gave 17.53173, 0.570394). The shear row fails: 276.7/246.0
        // = 1.125.
        SectionCase{"HighShear", 100, 10, -0.75, 0, 5,
                    {Row{"IR = My,Ed/MV,y,Rd = ", "10.0/18.0 = ", "0.56",
                         " < 1.0 (0.50L; Ch 6.2.8)", 0.556425},
                     Row{"IR = My,Ed/MVN,y,Rd = ", "10.0/17.2 = ", "0.58",
                         " < 1.0 (0.50L; Ch 6.2.9)", 0.581754},
                     Row{"IR = Vz,Ed/Vz,Rd = ", "276.7/245.95 = ", "1.13",
                         " > 1.0 (0.50L; Ch 6.2.6)", 1.125}}},
        // VzEd = 0.8 Vpl,Rd = 1.2 Vz,Rd: rho = (1.6 - 1)^2 = 0.36 of
        // Vpl,Rd (of the elastic Vz,Rd it was 1, no moment left), MV =
        // 0.64 x 23.9625 = 15.336, 10/15.336 = 0.652061; the shear row
        // 295.1/246.0 = 1.2 fails.
        SectionCase{"ShearBeyondTheElasticResistance", 0, 10, -0.8, 0, 5,
                    {Row{"IR = My,Ed/MV,y,Rd = ", "10.0/15.3 = ", "0.65",
                         " < 1.0 (0.50L; Ch 6.2.8)", 0.652061},
                     Row{"", "", "", "", 0},
                     Row{"IR = Vz,Ed/Vz,Rd = ", "295.1/246.0 = ", "1.20",
                         " > 1.0 (0.50L; Ch 6.2.6)", 1.2}}},
        // VzEd = 1.2 Vpl,Rd = 442.7 kN: rho capped at 1 leaves no moment
        // resistance; the bending row takes 1.8 + 10/23.9625 = 2.217319,
        // red.
        SectionCase{"ShearAboveTheResistance", 0, 10, -1.2, 0, 5,
                    {Row{"IR = Vz,Ed/Vz,Rd+My,Ed/My,Rd = ", "442.7/246.0+10.0/24.0 = ", "2.22",
                         " > 1.0 (0.50L; Ch 6.2.8)", 2.217319},
                     Row{"", "", "", "", 0},
                     Row{"IR = Vz,Ed/Vz,Rd = ", "442.7/246.0 = ", "1.80",
                         " > 1.0 (0.50L; Ch 6.2.6)", 1.8}}},
        // The same with compression: 100/639 + 1.8 + 0.417319 = 2.373814
        // (the axial force beside the shear alone, 100/639 + 1.8 = 1.956495,
        // stays below row 1).
        SectionCase{"ShearAboveTheResistanceWithN", 100, 10, -1.2, 0, 5,
                    {Row{"IR = Vz,Ed/Vz,Rd+My,Ed/My,Rd = ", "442.7/246.0+10.0/24.0 = ", "2.22",
                         " > 1.0 (0.50L; Ch 6.2.8)", 2.217319},
                     Row{"IR = NEd/NRd+Vz,Ed/Vz,Rd+My,Ed/My,Rd = ",
                         "100.0/639.0+442.7/246.0+10.0/24.0 = ", "2.37",
                         " > 1.0 (0.50L; Ch 6.2.1/6.2.9)", 2.373814},
                     Row{"IR = Vz,Ed/Vz,Rd = ", "442.7/246.0 = ", "1.80",
                         " > 1.0 (0.50L; Ch 6.2.6)", 1.8}}},
        // Compression beside a high shear where no moment acts (EN 1993-1-1
        // 6.2.10(3)): VzEd = 0.65 Vpl,Rd = 239.8 kN (the shear row 0.975),
        // rho = 0.3^2 = 0.09, NV,Rd = 0.91 x 639 = 581.49 kN: 600/581.49 =
        // 1.031832 fails, where 600/639 = 0.938967 alone passed.
        SectionCase{"CompressionBesideAHighShearWithoutAMoment", 600, 0, -0.65, 0, 5,
                    {Row{"IR = NEd/NV,Rd = ", "600.0/581.5 = ", "1.03",
                         " > 1.0 (0.50L; Ch 6.2.10)", 1.031832},
                     Row{"", "", "", "", 0},
                     Row{"IR = Vz,Ed/Vz,Rd = ", "239.802/245.95 = ", "0.98",
                         " < 1.0 (0.50L; Ch 6.2.6)", 0.975}}},
        // Tension likewise, and where rho is 1 (VzEd = 1.2 Vpl,Rd): the sum
        // 300/639 + 1.8 = 2.269484, as the rows with a moment take it.
        SectionCase{"TensionBesideAShearBeyondVplRd", -300, 0, -1.2, 0, 5,
                    {Row{"IR = NEd/NRd+Vz,Ed/Vz,Rd = ", "300.0/639.0+442.7/246.0 = ", "2.27",
                         " > 1.0 (0.50L; Ch 6.2.10)", 2.269484},
                     Row{"", "", "", "", 0},
                     Row{"IR = Vz,Ed/Vz,Rd = ", "442.7/246.0 = ", "1.80",
                         " > 1.0 (0.50L; Ch 6.2.6)", 1.8}}},
        // n = 700/639 = 1.095462 >= 1: no MN,y,Rd; the linear sum 1.095462 +
        // 5/23.9625 = 1.304121.
        SectionCase{"AxialForceAboveTheResistance", 700, 5, 0, 0, 5,
                    {Row{"IR = NEd/NRd = ", "700.0/639.0 = ", "1.10",
                         " > 1.0 (0.50L; Ch 6.2.4)", 1.095462},
                     Row{"IR = NEd/NRd+My,Ed/My,Rd = ", "700.0/639.0+5.0/24.0 = ", "1.30",
                         " > 1.0 (0.50L; Ch 6.2.1/6.2.9)", 1.304121},
                     Row{"", "", "", "", 0}}},
        // One calculation point: the axial row names no position.
        SectionCase{"AxialRowWithOnePoint", 300, 0, 0, 0, 0,
                    {Row{"IR = NEd/NRd = ", "300.0/639.0 = ", "0.47", " < 1.0 (Ch 6.2.4)",
                         0.469484},
                     Row{"", "", "", "", 0},
                     Row{"", "", "", "", 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- member checks -----------------------------------------------------------

// Fb 150x12 S355 as a member given by its end forces, pinned, L = 2 m,
// kLT = 1; G = 210 000 / 2.6 = 80 769.2 MPa.
std::unique_ptr<Model> flatbarMember(Ui* ui = nullptr) {
  auto m = flatbarModel(ui);
  m->E = 210000;
  m->loadMode = kLoadModeEndForces;
  m->supportCase = support::PinnedPinned;
  m->L = 2.0f;
  m->useVipping = 1;
  m->kLT = 1.0f;
  m->lateralRestraints = 0;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1.0f;
  m->bucklingCurveChoiceY = m->bucklingCurveChoiceZ = 0;
  m->interactionMethod = 1;
  return m;
}

void endForces(Model& m, float N, float My) {
  m.NEndforce = N;
  m.MyEndforce[1] = m.MyEndforce[2] = My;
  m.MzEndforce = {};
  m.VyEndforce = {};
  m.VzEndforce = {};
}

// A flat-bar beam without axial force under a uniform moment: C1 = 1, Iw
// = 0, so Mcr = pi / L sqrt(E Iz G It)
//   = pi / 2000 x sqrt(210 000 x 21 600 x 80 769.23 x 86 400)
//   = pi / 2000 x 5.626169e9 = 8.837639e6 N mm;
// lamda_LT = sqrt(67 500 x 355 / 8.837639e6) = 1.646637, curve d (6.3.2.2,
// alpha 0.76): phi = 0.5 (1 + 0.76 x 1.446637 + 2.711414) = 2.405429,
// chi_LT = 1 / (2.405429 + sqrt(5.786089 - 2.711414)) = 0.240448;
// Mb,Rd = 0.240448 x 23.9625 = 5.76173 kNm.
// With one restraint at mid-span the segments are 1 m long: Mcr doubles to
// 17.675277e6, lamda_LT = 1.164348, phi = 1.544306, chi_LT = 0.390810.
TEST(FlatbarMember, LateralTorsionalBucklingOfABeamWithoutAxialForce) {
  test::RecordingUi ui;
  auto m = flatbarMember(&ui);
  endForces(*m, 0, 5);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_NEAR(m->Mcr, 8.837639e6, 20);
  EXPECT_NEAR(m->lamdaLt, 1.646637, 2e-6);
  EXPECT_NEAR(m->XLtmod, 0.240448, 1e-6);
  // 5 / 5.76173 = 0.867794.
  EXPECT_EQ(m->bucklingRow3Text[1], "IR = My,Ed/(xLT*My,Rd) = ");
  EXPECT_EQ(m->bucklingRow3Text[2], "5.0/(0.24*24.0) = ");
  EXPECT_EQ(m->bucklingRow3Text[3], "0.87");
  EXPECT_EQ(m->bucklingRow3Text[4], " < 1.0 (Ch 6.3.2)");
  EXPECT_EQ(m->bucklingRow3Color, kColorGreen);
  EXPECT_NEAR(m->bucklingIRMax, 0.867794, 1e-5);
  EXPECT_EQ(m->bucklingRow1Text[1], "") << "no flexural buckling without compression";
  EXPECT_EQ(m->bucklingRow2Text[1], "");

  // 6 kNm exceeds chi_LT My,Rd: 6 / 5.76173 = 1.041353, red.
  endForces(*m, 0, 6);
  recalculate(*m);
  EXPECT_EQ(m->bucklingRow3Text[3], "1.04");
  EXPECT_EQ(m->bucklingRow3Text[4], " > 1.0 (Ch 6.3.2)");
  EXPECT_EQ(m->bucklingRow3Color, kColorRed);
  EXPECT_NEAR(m->bucklingIRMax, 1.041353, 1e-5);

  // One intermediate restraint: 6 / (0.390810 x 23.9625) = 0.640698.
  m->lateralRestraints = 1;
  recalculate(*m);
  EXPECT_NEAR(m->XLtmod, 0.390810, 1e-6);
  EXPECT_EQ(m->bucklingRow3Text[3], "0.64");
  EXPECT_EQ(m->bucklingRow3Text[4],
            " < 1.0 (" + m->segmentRangeText[m->governingSegment] + ";  (Ch 6.3.2))");
  EXPECT_FALSE(m->segmentRangeText[m->governingSegment].empty());
  EXPECT_NEAR(m->bucklingIRMax, 0.640698, 1e-5);
}

// Neither compression nor a moment: no member check, its rows empty and
// bucklingIRMax 0 (not a ratio of an earlier run).
TEST(FlatbarMember, NothingToBuckleLeavesTheRowsEmpty) {
  auto m = flatbarMember();
  endForces(*m, 0, 6);
  recalculate(*m);
  ASSERT_GT(m->bucklingIRMax, 1);
  endForces(*m, -50, 0);
  m->VzEndforce[1] = m->VzEndforce[2] = 10;
  recalculate(*m);
  EXPECT_EQ(m->bucklingIRMax, 0);
  for (const ResultRow* r : {&m->bucklingRow1Text, &m->bucklingRow2Text, &m->bucklingRow3Text})
    EXPECT_EQ((*r)[1], "");
}

// A shear above Vpl,Rd leaves the bar no moment resistance, whatever its
// dimensions: MV,y,Rd is 0, not the rounding residue of Mpl,y,Rd less rho
// times the rectangle's own plastic moment, which showed My/MV,y,Rd at
// 999.99 and, with an axial force, divided by the (1 - rho) NRd of 0
// ("Calculation Error ... division by zero"). Fb 220.5x6.6 S275 (fy 275
// for t <= 16), L 1.12 m, end forces N, My 0 and 11.8 kNm, Vz 240 kN:
//   A = 220.5 x 6.6 = 1455.3 mm2, NRd = 1455.3 x 275 = 400.2075 kN
//   Wpl,y = 6.6 x 220.5^2 / 4 = 80 223.41 mm3, Mpl,y,Rd = 22.06144 kNm
//   Vz,Rd = (1455.3 / 1.5) x 275 / sqrt 3 = 154.0399 kN, Vpl,Rd = 1.5 x
//     Vz,Rd = 231.0598 kN; 240 > Vpl,Rd: rho = 1
//   row 1 at L: Vz,Ed/Vz,Rd + My,Ed/My,Rd = 240 / 154.0399 + 11.8 /
//     22.06144 = 1.558038 + 0.534870 = 2.092908
//   row 2 with N = 1 kN: 1 / 400.2075 + 2.092908 = 2.095407
TEST(FlatbarMember, ShearAboveTheResistanceLeavesNoMomentResistance) {
  auto m = flatbarMember();
  m->steelGrade = 2;  // S275
  m->hFlatbar = 220.5f;
  m->tFlatbar = 6.6f;
  m->L = 1.12f;
  for (const float N : {0.0f, 1.0f}) {
    SCOPED_TRACE(N);
    endForces(*m, N, 0);
    m->MyEndforce[2] = 11.8f;
    m->VzEndforce[1] = m->VzEndforce[2] = 240.0f;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    ASSERT_EQ(m->fy, 275);
    EXPECT_EQ(m->sectionRow1Text[1], "IR = Vz,Ed/Vz,Rd+My,Ed/My,Rd = ");
    EXPECT_EQ(m->sectionRow1Text[4], " > 1.0 (1.00L; Ch 6.2.8)");
    EXPECT_NEAR(m->sectionRow1IR, 2.092908, 2e-6);
    if (N > 0) {
      EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+Vz,Ed/Vz,Rd+My,Ed/My,Rd = ");
      EXPECT_NEAR(m->sectionRow2IR, 2.095407, 2e-6);
    }
    EXPECT_NEAR(m->sectionRow3IR, 1.558038, 2e-6);
  }
}

// rho of 6.2.8(3) takes Vpl,Rd of 6.2.6(2), not the elastic Vz,Rd of the
// shear row. Fb 83.2x12.8 S275NH (fy 275), L 0.55 m, Annex A, end forces
// N -39.8 (tension), My -1.6 / 0.8, Vz -108.7 at both ends; the largest
// moment 1.6 kNm at x = 0:
//   A = 83.2 x 12.8 = 1064.96 mm2, NRd = 292.864 kN, Wpl,y = 83.2^2 x
//   12.8 / 4 = 22 151.68 mm3, Mpl,y,Rd = 6.091571 kNm
//   Vz,Rd = (1064.96 / 1.5) x 275 / sqrt 3 = 112.7234 kN: 108.7 / 112.7234
//   = 0.964307 (the shear row)
//   Vpl,Rd = 1064.96 x 275 / sqrt 3 = 169.0851 kN, rho = (2 x 108.7 /
//   169.0851 - 1)^2 = 0.081649; MV,y,Rd = 0.918351 x 6.091571 = 5.594200;
//   NV,Rd = 0.918351 x 292.864 = 268.9519, n = 39.8 / 268.9519 = 0.147982,
//   MN,y,Rd = (1 - 0.021898) x 5.594200 = 5.471695
//   row 1: 1.6 / 5.594200 = 0.286011; row 2: 1.6 / 5.471695 = 0.292414
// (rho of Vz,Rd, 0.862325, gave MN,y,Rd 0.021495 and 74.4; Vz 108.8 kN
// gave 258).
TEST(FlatbarMember, RhoOfHighShearTakesThePlasticShearResistance) {
  auto m = flatbarMember();
  m->steelGrade = 18;  // S275NH (EN 10210-1)
  m->hFlatbar = 83.2f;
  m->tFlatbar = 12.8f;
  m->L = 0.55f;
  m->interactionMethod = 1;
  endForces(*m, -39.8f, 0);
  m->MyEndforce[1] = -1.6f;
  m->MyEndforce[2] = 0.8f;
  m->VzEndforce[1] = m->VzEndforce[2] = -108.7f;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_EQ(m->fy, 275);
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/MV,y,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.00L; Ch 6.2.8)");
  EXPECT_NEAR(m->sectionRow1IR, 0.286011, 2e-6);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = My,Ed/MVN,y,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "1.6/5.5 = ");
  EXPECT_NEAR(m->sectionRow2IR, 0.292414, 2e-6);
  // The elastic resistance stays for the shear row, which governs.
  EXPECT_EQ(m->sectionRow3Text[2], "108.7/112.7 = ");
  EXPECT_NEAR(m->sectionRow3IR, 0.964307, 2e-6);
  EXPECT_NEAR(m->sectionIRMax, 0.964307, 2e-6);
  // A 0.1 kN nudge moves the rows by as little: rho 0.082326, MN,y,Rd
  // 5.467478, 1.6 / 5.467478 = 0.292639.
  m->VzEndforce[1] = m->VzEndforce[2] = -108.8f;
  recalculate(*m);
  EXPECT_NEAR(m->sectionRow2IR, 0.292639, 2e-6);
}

// An axial force beside a high shear is checked against NV,Rd = (1 - rho)
// NRd (EN 1993-1-1 6.2.10(3)) also where no moment acts, so that the row
// moves smoothly as the moment goes to 0. The bar above, N 280 (compression),
// Vz 110 at both ends: rho = (2 x 110 / 169.0851 - 1)^2 = 0.090673, NV,Rd
// = 0.909327 x 292.864 = 266.3091 kN:
//   My 0: 280 / 266.3091 = 1.051410 (N / NRd 0.956075 and the shear row
//   110 / 112.7234 = 0.975840 passed);
//   My 0.01 at one end: n > 1 leaves no MN,y,Rd, the linear sum 1.051410 +
//   0.01 / (0.909327 x 6.091571) = 1.051410 + 0.001805 = 1.053215.
TEST(FlatbarMember, AxialForceBesideAHighShearWithoutAMoment) {
  auto m = flatbarMember();
  m->steelGrade = 18;
  m->hFlatbar = 83.2f;
  m->tFlatbar = 12.8f;
  m->L = 0.55f;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 0.001f;
  endForces(*m, 280, 0);
  m->VzEndforce[1] = m->VzEndforce[2] = 110;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->sectionRow1Text[1], "IR = NEd/NV,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[2], "280.0/266.3 = ");
  EXPECT_EQ(m->sectionRow1Text[4], " > 1.0 (0.00L; Ch 6.2.10)");
  EXPECT_NEAR(m->sectionRow1IR, 1.051410, 2e-6);
  EXPECT_EQ(m->sectionRow2Text[1], "");
  EXPECT_NEAR(m->sectionRow3IR, 0.975840, 2e-6);

  m->MyEndforce[1] = 0.01f;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_NEAR(m->sectionRow1IR, 1.051410, 2e-6);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/MV,y,Rd = ");
  EXPECT_NEAR(m->sectionRow2IR, 1.053215, 2e-6);
}

// A column of 0.5 m under 100 kN, curve c (alpha 0.49):
//   Ncr,y = pi^2 x 210 000 x 3.375e6 / 500^2 / 1000 = 27 980.3 kN,
//   lamda_y = sqrt(639 000 / 27 980 300) = 0.151121 <= 0.2: chi_y = 1;
//   Ncr,z = pi^2 x 210 000 x 21 600 / 500^2 / 1000 = 179.0741 kN,
//   lamda_z = sqrt(639 000 / 179 074.1) = 1.889009,
//   phi = 0.5 (1 + 0.49 x 1.689009 + 3.568355) = 2.697985,
//   chi_z = 1 / (2.697985 + sqrt(7.279122 - 3.568355)) = 0.216248,
//   Nb,z,Rd = 138.182 kN; 100 / 138.182 = 0.723681.
TEST(FlatbarMember, FlexuralBucklingOfAColumn) {
  auto m = flatbarMember();
  m->L = 0.5f;
  endForces(*m, 100, 0);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->bucklingCurveY, "c");
  EXPECT_EQ(m->bucklingCurveZ, "c");
  EXPECT_NEAR(m->Ncrz, 179.0741, 1e-3);
  EXPECT_NEAR(m->NbzRd, 138.182, 2e-3);
  EXPECT_EQ(m->bucklingRow1Text[1], "IR = NEd/Nb,y,Rd ");
  EXPECT_EQ(m->bucklingRow1Text[2], "100.0/639.0");
  EXPECT_EQ(m->bucklingRow1Text[3], "0.16");
  EXPECT_EQ(m->bucklingRow1Text[4], " < 1.0 (Ch 6.3.1)");
  EXPECT_EQ(m->bucklingRow2Text[1], "IR = NEd/Nb,z,Rd ");
  EXPECT_EQ(m->bucklingRow2Text[2], "100.0/138.2");
  EXPECT_EQ(m->bucklingRow2Text[3], "0.72");
  EXPECT_NEAR(m->bucklingIRMax, 0.723681, 2e-5);

  // Both axes held: "No Buckling"; row 3 stays empty without a moment.
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 0.001f;
  recalculate(*m);
  EXPECT_EQ(m->bucklingRow1Text[1], "No Buckling");
  EXPECT_EQ(m->bucklingRow2Text[1], "");
  EXPECT_EQ(m->bucklingIRMax, 0);

  // A stocky member: 6.3.1.2(4).
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1.0f;
  m->L = 0.05f;
  recalculate(*m);
  EXPECT_EQ(m->bucklingRow1Text[1],
            "No Buckling, ref ch 6.3.1.2 (4);  lamdaby/lamdabz<=0.2 or Ned/Ncry<=0.04; "
            "Ned/Ncry<=0.04");
}

// (6.61) and (6.62) for a beam-column, read back from the factors of this
// run: IR = NEd/Nb,Rd + k M / (chi_LT My,Rd). The factors do not depend on
// the section calculated before the flat bar (torsionSusceptible is the
// flat bar's own, and Annex B covers it).
TEST(FlatbarMember, InteractionWithTheFactorsOfThisMemberOnly) {
  for (int16_t method : {1, 2}) {
    SCOPED_TRACE(method);
    auto m = flatbarMember();
    m->L = 0.5f;
    m->interactionMethod = method;
    endForces(*m, 20, 3);
    double kyy[2], kzy[2];
    for (int16_t before : {section::HEA, section::SHS}) {  // twisting or not
      m->sectionType = before;
      recalculate(*m);
      m->sectionType = section::Flatbar;
      m->kyy = m->kzy = 99;
      recalculate(*m);
      ASSERT_EQ(m->calcErrorText, "");
      const int i = before == section::HEA ? 0 : 1;
      kyy[i] = m->kyy, kzy[i] = m->kzy;
    }
    EXPECT_EQ(kyy[0], kyy[1]);
    EXPECT_EQ(kzy[0], kzy[1]);
    EXPECT_LT(kyy[0], 3);
    const double term = 3 / (m->MyRdGammaM1 * m->XLtmod);
    EXPECT_NEAR(m->bucklingIRMax,
                std::max(20 / m->NbyRd + m->kyy * term, 20 / m->NbzRd + m->kzy * term), 1e-6);
    EXPECT_EQ(m->bucklingRow1Text[1], "IR = NEd/Nb,y,Rd  + kyy*My,Ed/(xLT*My,Rd) ");
    EXPECT_EQ(m->bucklingRow2Text[1], "IR = NEd/Nb,z,Rd  + kzy*My,Ed/(xLT*My,Rd) ");
    // The row prints this run's kyy and chi_LT, each with at least two
    // decimals (more where the ratio needs them).
    const std::string& numbers = m->bucklingRow1Text[2];
    ASSERT_EQ(numbers.rfind("20.0/639.0+", 0), 0u) << numbers;
    const std::size_t times = numbers.find("*3.0/("), chi = times + 6;
    ASSERT_NE(times, std::string::npos) << numbers;
    const std::string k = numbers.substr(11, times - 11);
    const std::string x = numbers.substr(chi, numbers.find("*24.0)") - chi);
    const auto halfDigit = [](const std::string& v) {
      return 0.5 * std::pow(10.0, -double(v.size() - v.find('.') - 1)) + 1e-12;
    };
    EXPECT_NEAR(std::stod(k), m->kyy, halfDigit(k)) << numbers;
    EXPECT_NEAR(std::stod(x), m->XLtmod, halfDigit(x)) << numbers;
    EXPECT_GE(k.size() - k.find('.') - 1, 2u) << numbers;
    EXPECT_GE(x.size() - x.find('.') - 1, 2u) << numbers;
    EXPECT_EQ(m->bucklingRow1Text[4].substr(m->bucklingRow1Text[4].size() - 10), " (Eq 6.61)");
    EXPECT_EQ(m->bucklingRow2Text[4].substr(m->bucklingRow2Text[4].size() - 10), " (Eq 6.62)");

    // Both axes held: the interaction still runs, with chi = 1.
    m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 0.001f;
    recalculate(*m);
    EXPECT_NEAR(m->NbyRd, 639, 1e-9);
    EXPECT_NE(m->bucklingRow1Text[1], "No Buckling");
    EXPECT_EQ(m->bucklingRow1Text[4].substr(m->bucklingRow1Text[4].size() - 10), " (Eq 6.61)");
  }
}

// Annex A with a moment at or above a critical force, L = 2 m: Ncr,z =
// pi^2 x 210 000 x 21 600 / 2000^2 / 1000 = 11.19 kN. The member of a run
// that finished (NEd 10 kN) checked again with NEd = 20 kN: the check ends
// there (calcError) and writes nothing of what it found before it stopped
// (the rows it emptied, Cm,0 of the new force): it writes its results
// once, when it has finished. The recalculation stops with its text.
TEST(FlatbarMember, AnnexAStopsAtACriticalForce) {
  auto m = flatbarMember();
  endForces(*m, 10, 3);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  const CheckRow row1 = m->bucklingRow1Data;
  const double Cmy0 = m->Cmy0, IRMax = m->bucklingIRMax;
  ASSERT_FALSE(row1.formula.empty());
  m->NEd = 20;
  checkBucklingFlatbar(*m);
  EXPECT_EQ(m->calcError, kTrue);
  EXPECT_EQ(m->bucklingRow1Data, row1);
  EXPECT_EQ(m->Cmy0, Cmy0);
  EXPECT_EQ(m->bucklingIRMax, IRMax);

  endForces(*m, 20, 3);
  recalculate(*m);
  EXPECT_EQ(m->calcError, kTrue);
  EXPECT_EQ(m->calcErrorText, kAxialLoadErrorText);
}

// Annex B far beyond Nb,z,Rd: at L = 2 m, Ncr,z = 11.19 kN, chi_z =
// 0.0167 and Nb,z,Rd = 10.7 kN, so 100 kN gives NEd / Nb,z,Rd = 9.4 and kzy
// = 1 - 0.1 / (CmLT - 0.25) x 9.4 < 0, which the interaction factors hold
// at 0. Row 2 still shows at least the axial ratio, red, never a negative
// pass.
TEST(FlatbarMember, ANegativeInteractionFactorNeverLowersTheBucklingRatio) {
  auto m = flatbarMember();
  m->interactionMethod = 2;
  endForces(*m, 100, 3);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_EQ(m->kzy, 0);
  const double axialZ = 100 / m->NbzRd;
  EXPECT_GT(axialZ, 9);
  EXPECT_NEAR(m->bucklingIRMax, std::max(axialZ, 100 / m->NbyRd + m->kyy * 3 /
                                                     (m->MyRdGammaM1 * m->XLtmod)),
              1e-9);
  EXPECT_NEAR(m->bucklingIRMax, axialZ, 1e-9);
  EXPECT_EQ(m->bucklingRow2Text[3], fmt(*m, axialZ, "0.00"));
  EXPECT_EQ(m->bucklingRow2Color, kColorRed);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
