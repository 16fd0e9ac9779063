// The member's settings across a change of section family: the model keeps
// what the user chose, and a family that ignores or overrides a setting does
// so only where it is read (settingsInUse). So a family run after another
// gives what a new project gives it, and the first family, chosen again,
// finds its settings as the user left them.
#include "checks/settings_in_use.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/model.h"
#include "reports/report_page.h"
#include "reports/stab_report.h"
#include "run/detailed_result.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/recording_printer.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// What the user set on the HEA: the lateral-torsional buckling check with
// one intermediate restraint and the load on the top flange, and web
// stiffeners at 1 m with a rigid end post.
void userSettings(Model& m) {
  m.useVipping = 1;
  m.lateralRestraints = 1;
  m.loadLevel = 1;
  m.vippingLengthCase = 2;
  m.kLT = 1.0f;
  m.vippingCurveCase = 3;
  m.webStiffeners = 1;
  m.aStiffener = 1000;
  m.endPost = 1;
}

void expectUserSettings(const Model& m) {
  EXPECT_EQ(m.useVipping, 1);
  EXPECT_EQ(m.lateralRestraints, 1);
  EXPECT_EQ(m.loadLevel, 1);
  EXPECT_EQ(m.vippingLengthCase, 2);
  EXPECT_FLOAT_EQ(m.kLT, 1.0f);
  EXPECT_EQ(m.vippingCurveCase, 3);
  EXPECT_EQ(m.webStiffeners, 1);
  EXPECT_FLOAT_EQ(m.aStiffener, 1000);
  EXPECT_EQ(m.endPost, 1);
}

// Every result row as text: formulas, numbers, ratios, comments, colours
// and ratios as stored, and the groups' largest ratios.
std::string rows(const Model& m) {
  std::ostringstream s;
  s.precision(10);
  // An empty row is not shown: its colour is the one it had last.
  auto row = [&](const char* name, const ResultRow& r, double colour) {
    s << name << ": " << r[1] << "|" << r[2] << "|" << r[3] << "|" << r[4];
    if (!r[1].empty()) s << " colour " << colour;
    s << "\n";
  };
  row("section 1", m.sectionRow1Text, m.sectionRow1Color);
  row("section 2", m.sectionRow2Text, m.sectionRow2Color);
  row("section 3", m.sectionRow3Text, m.sectionRow3Color);
  row("buckling 1", m.bucklingRow1Text, m.bucklingRow1Color);
  row("buckling 2", m.bucklingRow2Text, m.bucklingRow2Color);
  row("buckling 3", m.bucklingRow3Text, m.bucklingRow3Color);
  row("deflection z", m.deflectionZText, m.deflectionZColor);
  row("deflection y", m.deflectionYText, m.deflectionYColor);
  s << "not checked: " << m.notCheckedText << "\n";
  s << "IR " << m.sectionRow1IR << " " << m.sectionRow2IR << " " << m.sectionRow3IR << " max "
    << m.sectionIRMax << " " << m.bucklingIRMax << "\n";
  s << "error: " << m.calcErrorText << "\n";
  return s.str();
}

std::vector<std::string> gridCells(const Model& m) {
  const DetailedResultGrid g = detailedResultGrid(m);
  std::vector<std::string> cells;
  for (const auto& r : g.cells)
    for (const ResultCell& c : r) cells.push_back(c.text);
  return cells;
}

// The stability report's page, every drawing call.
std::vector<test::DrawCall> page(Model& m) {
  auto surface = test::a4Page();
  ReportPage p{m, surface->canvas(), {"24.12.2024", 9, 5}};
  printStabPage(p);
  return surface->calls;
}

struct Family {
  const char* name;
  int16_t type;
  int16_t channelKind;  // britishChannelProfileType
};

struct Loading {
  const char* name;
  float q;  // kN/m in z, permanent; 10 sags, -10 lifts (a plate's stiffener tip then in compression)
};

struct Case {
  Family family;
  Loading loading;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.family.name << c.loading.name; }

// A model as a new project leaves it, with the user's settings and loads.
std::unique_ptr<Model> startedWith(const Loading& l, test::RecordingUi* ui) {
  auto m = test::startedModel(ui);
  userSettings(*m);
  m->loadQValue[1] = l.q;
  return m;
}

void choose(Model& m, int16_t type, int16_t channelKind = 1) {
  m.sectionType = type;
  m.britishChannelProfileType = channelKind;
}

class AfterTheHEA : public ::testing::TestWithParam<Case> {};

TEST_P(AfterTheHEA, GivesWhatANewProjectGivesAndLeavesTheHEAsSettings) {
  const Case& c = GetParam();

  // The family chosen after the HEA was calculated with the user's settings.
  test::RecordingUi ui;
  auto m = startedWith(c.loading, &ui);
  choose(*m, section::HEA);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  const std::string heaRows = rows(*m);

  // The family in a new project with the same settings. A grid value that
  // a family does not compute stays from the calculation before it: the
  // new project starts from the stability results and shear areas the HEA
  // left, so that only what the family computes is compared.
  test::RecordingUi freshUi;
  auto fresh = startedWith(c.loading, &freshUi);
  static_cast<StabilityResults&>(*fresh) = static_cast<const StabilityResults&>(*m);
  fresh->Ay = m->Ay;
  fresh->Az = m->Az;
  choose(*fresh, c.family.type, c.family.channelKind);
  recalculate(*fresh);
  ASSERT_EQ(fresh->calcErrorText, "");

  choose(*m, c.family.type, c.family.channelKind);
  recalculate(*m);

  EXPECT_EQ(rows(*m), rows(*fresh));
  const std::vector<std::string> grid = gridCells(*m), freshGrid = gridCells(*fresh);
  for (std::size_t i = 0; i < grid.size(); ++i)
    EXPECT_EQ(grid[i], freshGrid[i]) << "grid cell " << i / 4 << ", " << i % 4;
  const std::vector<test::DrawCall> printed = page(*m), freshPrinted = page(*fresh);
  EXPECT_EQ(printed.size(), freshPrinted.size()) << "the stability report's page";
  for (std::size_t i = 0; i < std::min(printed.size(), freshPrinted.size()); ++i)
    if (!(printed[i] == freshPrinted[i])) {
      ADD_FAILURE() << "page call " << i << ": \"" << printed[i].text << "\" against \""
                    << freshPrinted[i].text << "\"";
      break;
    }
  expectUserSettings(*m);

  // Back on the HEA: its settings, rows and tick as the user left them.
  choose(*m, section::HEA);
  ui.clear();
  recalculate(*m);
  expectUserSettings(*m);
  EXPECT_EQ(rows(*m), heaRows);
  auto tick = ui.last("membrix", "ch_vipp", Prop::Checked);
  ASSERT_TRUE(tick.has_value());
  EXPECT_EQ(tick->number, 1);
}

const Family kFamilies[] = {
    {"HEA", section::HEA, 1},           {"HEB", section::HEB, 1},
    {"HEM", section::HEM, 1},           {"IPE", section::IPE, 1},
    {"UPE", section::UPE, 1},           {"SHS", section::SHS, 1},
    {"RHS", section::RHS, 1},           {"CFSHS", section::CFSHS, 1},
    {"CFRHS", section::CFRHS, 1},       {"AngleEqual", section::AngleEqual, 1},
    {"AngleUnequal", section::AngleUnequal, 1}, {"INP", section::INP, 1},
    {"UNP", section::UNP, 1},           {"WeldedI", section::IDoubleSym, 1},
    {"SingleSymI", section::ISingleSym, 1}, {"Box", section::Box, 1},
    {"HSQSym", section::HSQSym, 1},     {"HSQNonSym", section::HSQNonSym, 1},
    {"Tee", section::Tee, 1},           {"BoxNonSym", section::BoxNonSym, 1},
    {"Flatbar", section::Flatbar, 1},   {"Tube", section::Tube, 1},
    {"General", section::General, 1},   {"PlateFlatbar", section::PlateFlatbar, 1},
    {"PlateL", section::PlateL, 1},     {"PlateLWeld", section::PlateLWeld, 1},
    {"PlateBulbFlat", section::PlateBulbFlat, 1}, {"PlateTee", section::PlateTee, 1},
    {"UB", section::UB, 1},             {"J", section::J, 1},
    {"PFC", section::PFC, 1},           {"CH", section::PFC, 2},
};

std::vector<Case> cases() {
  std::vector<Case> out;
  for (const Loading& l : {Loading{"Sagging", 10}, Loading{"Uplift", -10}})
    for (const Family& f : kFamilies) out.push_back({f, l});
  return out;
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, AfterTheHEA, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.family.name) + info.param.loading.name;
                         });

// HEA 300 with the tick and one restraint, then an SHS, then the HEA again.
// The SHS has no lateral-torsional buckling check whatever the tick says:
// under Annex B its kzy is Table B.1's (members not susceptible to
// torsional deformations), 0.6 kyy for a class 1 or 2 section, not Table
// B.2's; the result text does not name the check. Back on the HEA the tick,
// the restraint and the row of the check are there again.
TEST(SettingsInUse, AnSHSBetweenTwoHEAsTakesNothingAndChangesNothing) {
  test::RecordingUi ui;
  auto m = startedWith({"Sagging", 10}, &ui);
  m->interactionMethod = 2;
  choose(*m, section::HEA);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  const ResultRow heaRow = m->bucklingRow3Text;
  // Two segments of 2.5 m alike; the second takes the tie.
  EXPECT_EQ(heaRow[1], "IR = My,Ed/(xLT*My,Rd) = ");
  EXPECT_EQ(heaRow[4].substr(heaRow[4].size() - 24), "(1L/2 -  L;  (Ch 6.3.2))");

  choose(*m, section::SHS);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_LE(m->sectionClassMy, 2);
  EXPECT_NEAR(m->kzy, 0.6 * m->kyy, 1e-9);
  EXPECT_EQ(m->bucklingRow3Text[1], "");
  EXPECT_EQ(settingsInUse(*m).useVipping, 0);
  EXPECT_EQ(settingsInUse(*m).torsionSusceptible, 0);
  auto vippingShown = ui.last("membrix", "ch_vipp", Prop::Visible);
  ASSERT_TRUE(vippingShown.has_value());
  EXPECT_EQ(vippingShown->number, 0);
  expectUserSettings(*m);

  choose(*m, section::HEA);
  recalculate(*m);
  expectUserSettings(*m);
  EXPECT_EQ(m->bucklingRow3Text, heaRow);
  EXPECT_EQ(ui.last("membrix", "ch_vipp", Prop::Checked)->number, 1);
}

// The welded single-symmetric I of a new project (h 600, top flange
// 200 x 20, bottom flange 400 x 20, web 12, S355), 3 m pinned, N = 80 kN and
// q = 6 kN/m permanent (x 1.35: NEd 108 kN, My,Ed = 8.1 x 3^2 / 8 =
// 9.1125 kNm), the load on the top flange (level 1), calculated after a
// general profile (which takes the level as the I sections do): the I
// keeps level 1.
//   Centroid 238.034 mm above the bottom; Iz = 20 (200^3 + 400^3) / 12 +
//   560 x 12^3 / 12 = 120.0806e6 mm4; It = (200 + 400) 20^3 / 3 + 560 x
//   12^3 / 3 = 1.92256e6 mm4; flange ratio 13.333 / 120 = 0.1111, hs = 580:
//   shear centre 580 x 0.1111 + 10 = 74.44 mm above the bottom, zs = -163.59;
//   Iw = 13.333e6 x 106.667e6 x 580^2 / 120e6 = 3.98696e12 mm6; with the
//   narrow flange in compression zj = (2 x 0.1111 - 1) 580 / 2 = -225.56.
//   Level 1: zg = 361.966 + 163.59 = 525.556 mm. C1, C2, C3 = 1.12, 0.45,
//   0.525 (uniform load, k = 1): C2 zg - C3 zj = 236.500 + 118.417 = 354.917;
//   pi^2 E Iz / L^2 = 27.6534e6 N, x C1 = 30.9718e6 N;
//   Iw / Iz = 33 202.7, L^2 G It / (pi^2 E Iz) = 5 615.3 mm2:
//   Mcr = 30.9718e6 (sqrt(33 202.7 + 5 615.3 + 125 966) - 354.917)
//       = 30.9718e6 x 51.01 = 1 579.9 kNm.
//   Class 3 (web), Wel at the top fibre = 1113.34e6 / 361.966 = 3.0758e6
//   mm3: W fy = 1 091.9 kNm, lamda_LT = sqrt(1091.9 / 1579.9) = 0.8313.
//   6.3.2.3, welded, h / b = 600 / 200 = 3 > 2: curve d (0.76), lamda_LT,0
//   0.4, beta 0.75: phi = 0.5 (1 + 0.76 x 0.4313 + 0.75 x 0.6910) =
//   0.92303, chi = 1 / (0.92303 + sqrt(0.85198 - 0.51828)) = 0.66636;
//   kc = 1 / sqrt(1.12) = 0.94491, f = 1 - 0.5 x 0.05509 (1 - 2 x 0.0313^2)
//   = 0.97251, chi_LT,mod = 0.66636 / 0.97251 = 0.6852.
// With the load at the centroid (level 2) zg = 163.59 and Mcr = 2 574 kNm,
// lamda_LT 0.6513 and chi_LT,mod 0.8176: 0.818, too high.
// The member is class 4 under N with My (the flat web d = 560 - 2 x 6 =
// 548, psi 0.47), so (6.61) and (6.62) check My + NEd eN, and the values
// shown are theirs: uniform compression loses the web's middle (lamda_p =
// 45.667 / (28.4 x 0.813616 x 2) = 0.98817, rho = 0.76817 / 0.97648 =
// 0.78667: 116.904 mm x 12 about 300 mm up), eN = 1402.85 x 61.966 /
// 17 317.15 = 5.0198 mm, NEd eN = 0.54214 kNm (top compressed): Mmax =
// 9.65464 kNm, the loads' share 0.943846. C1 = min(1.12, general 1.1266) =
// 1.12, C2 = 0.45 x 0.943846 = 0.42473, C3 = 0.525 x 0.943846 + 0.056154
// = 0.55167: t = 223.220 + 124.433 = 347.653, Mcr = 30.9718e6 x
// (sqrt(38 818.0 + 120 862.6) - 347.653) = 1 608.9 kNm; Wel at the top
// fibre (the web whole in bending): lamda_LT = sqrt(1091.91 / 1608.91) =
// 0.82381, phi = 0.5 (1 + 0.76 x 0.42381 + 0.75 x 0.67866) = 0.91555,
// chi_LT = 1 / (0.91555 + sqrt(0.83823 - 0.50900)) = 0.67144, f = 1 -
// 0.5 x 0.055089 (1 - 2 x 0.02381^2) = 0.97249, chi_LT,mod = 0.69044.
// (Row 3, bending alone, keeps the loads' diagram: 0.6852, shown "0.69"
// in its text.)
TEST(SettingsInUse, TheSingleSymmetricIAfterAGeneralProfileKeepsItsLoadLevel) {
  auto m = test::startedModel();
  m->loadLevel = 1;
  choose(*m, section::General);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->loadLevel, 1);
  EXPECT_EQ(settingsInUse(*m).loadLevel, 1);

  choose(*m, section::ISingleSym);
  m->L = 3;
  m->loadNValue[1] = 80;
  m->loadQValue[1] = 6;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->loadLevel, 1);
  EXPECT_NEAR(m->C2, 0.42473, 1e-5);
  EXPECT_NEAR(m->Mcr / 1e6, 1608.9, 0.5);
  EXPECT_NEAR(m->lamdaLt, 0.82381, 1e-4);
  EXPECT_NEAR(m->XLt, 0.67144, 1e-5);
  EXPECT_NEAR(m->XLtmod, 0.69044, 1e-4);
  EXPECT_EQ(m->bucklingRow3Text[2], "9.1/(0.69*1091.9) = ");
}

// The new project's plate with a welded angle (p53, S355, 5 m), fixed at both
// ends under q = 40 kN/m permanent: My,Ed = -1.35 x 40 x 5^2 / 12 = -112.5
// kNm at the ends, +56.25 kNm at mid-span. The stiffener's tip is
// compressed at the ends, where the member's largest moment acts, so the
// lateral-torsional buckling row applies although mid-span sags. With the
// user's kLT 1.0 the stiffener trips as in the pinned case (Mcr 137.68 kNm
// on the gross section, lamda_LT 1.5736, curve d, chi_LT 0.2576, My,Rd
// 340.95 kNm; worked in tests/app/plated_lateral_buckling_test.cpp):
// 112.5 / (0.2576 x 340.95) = 1.281. The row prints |My,Ed|, which the
// ratio takes, and chi_LT as 0.258: 112.5 / (0.26 x 341.0) would read
// 1.27.
TEST(SettingsInUse, APlateHoggingAtFixedEndsChecksItsStiffener) {
  auto m = test::startedModel();
  m->loadNValue[1] = 0;
  m->useVipping = 1;
  m->kLT = 1.0f;
  m->lateralRestraints = 0;
  choose(*m, section::PlateLWeld);
  m->supportCase = support::FixedFixed;
  m->loadQValue[1] = 40;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_GT(m->MyAtMid, 0);
  EXPECT_TRUE(stiffenerTipInCompression(*m));
  EXPECT_EQ(settingsInUse(*m).useVipping, 1);
  EXPECT_EQ(m->bucklingRow3Text[2], "112.5/(0.258*341.0) = ");
  EXPECT_EQ(m->bucklingRow3Text[3], "1.28");
  EXPECT_EQ(m->bucklingRow3Color, kColorRed);

  // Pinned, the same load sags everywhere: no row.
  m->supportCase = support::PinnedPinned;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_FALSE(stiffenerTipInCompression(*m));
  EXPECT_EQ(m->bucklingRow3Text[1], "");
}

// Any hogging moment compresses the stiffener's tip, also one smaller than
// the sagging moment that governs the section. The same plate, pinned at
// x = 0 and fixed at x = L = 5 m, under a permanent point load of 150 kN at
// a = 2 m (1.35 x 150 = 202.5 kN): the fixed end hogs -P a (L^2 - a^2) /
// (2 L^2) = -202.5 x 2 x 21 / 50 = -170.10 kNm; the pinned reaction P b^2
// (3 L - b) / (2 L^3) = 202.5 x 9 x 12 / 250 = 87.48 kN sags the load's
// point by 87.48 x 2 = +174.96 kNm, the member's largest moment. The row
// takes the hogging moment with the stiffener's trip of the case above:
// 170.10 / (0.2576 x 340.95) = 1.937, printed with chi_LT 0.2576:
// 170.1 / (0.258 x 341.0) would read 1.933, short of 1.94 by more than
// half its last digit.
TEST(SettingsInUse, ASmallerHoggingMomentChecksTheStiffenerToo) {
  auto m = test::startedModel();
  m->loadNValue[1] = 0;
  m->loadQValue[1] = 0;
  m->loadPMKind[1] = 0;
  m->loadPMValue[1] = 150;
  m->loadPMX[1] = 2.0f;
  m->loadPMDirection[1] = kDirectionZ;
  m->loadPMCategory[1] = kCategoryG;
  m->loadPMChecked[1] = kTrue;
  m->useVipping = 1;
  m->kLT = 1.0f;
  m->lateralRestraints = 0;
  choose(*m, section::PlateLWeld);
  m->supportCase = support::PinnedFixed;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_NEAR(m->MyMin, -170.10, 0.05);
  EXPECT_NEAR(m->MyMax, 174.96, 0.05);
  EXPECT_TRUE(stiffenerTipInCompression(*m));
  EXPECT_EQ(m->bucklingRow3Text[2], "170.1/(0.2576*341.0) = ");
  EXPECT_EQ(m->bucklingRow3Text[3], "1.94");
  EXPECT_EQ(m->bucklingRow3Color, kColorRed);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
