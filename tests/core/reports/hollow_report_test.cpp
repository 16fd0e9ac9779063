// The section blocks of the hollow sections, the welded box and the tube in
// both reports, on the recording printer's A4 page: the property report in
// its measured grid (stops 10 / 18 / 34 and 54 / 62 / 76, the block from
// line 18), the stability report in its body grid of 136 x 88 (stops 45.6 /
// 51.6 / 63.6, 72.6 / 78.6 / 90.6 and 100.6 / 108.6 / 120.6, the block from
// R = 14).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reports/report_fixture.h"
#include "core/reports/stab_page.h"
#include "model/errors.h"
#include "model/model.h"
#include "reports/designations.h"
#include "reports/property_report.h"
#include "reports/report_page.h"
#include "reports/section_blocks.h"
#include "reports/stab_report.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/recording_printer.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::expectRows;
using test::GridText;
using test::kTol;
using test::valueOf;
using test::PrintedPage;

class HollowReportTest : public test::ReportTest {};

// SHS 140 x 8 hot finished (EN 10210-2), corner radii ro = 1.5 t = 12 and
// ri = t = 8, in S355 (t <= 40: fy 355), gamma M0 1.0:
// A = 2 t (h + b - 2 t) - (4 - pi)(ro^2 - ri^2) = 16 x 264 - 0.85841 x 80
//   = 4224 - 68.67 = 4155.3 mm2 (table: 41.6 cm2).
// Class: c / t = (140 - 2 (8 + 8)) / 8 = 13.5 < 33 eps = 26.8 in
// compression and in bending about either axis: 1/1/1.
// Nt,Rd = A fy / gamma M0 = 4155.33 x 355 = 1475.1 kN.
TEST_F(HollowReportTest, TheDefaultSquareSectionOnThePropertyReport) {
  calculate(section::SHS);
  const PrintedPage page = printProp();
  const GridText designation = page.one("RHS 140x140x8 (Hot finished)");
  EXPECT_NEAR(designation.x, 10, kTol);
  EXPECT_NEAR(designation.y, 18, kTol);
  EXPECT_EQ(page.line(19), "End Supports: Non-rigid");
  EXPECT_NEAR(page.one("Dimensions and weight:").y, 21, kTol);
  EXPECT_NEAR(page.one("Section property:").y, 29, kTol);
  expectRows(page, {{"h", 10, 22, "140 mm"},
                    {"b", 10, 23, "140 mm"},
                    {"t", 10, 24, "8.0 mm"},
                    {"r", 10, 25, "12.0 mm"},
                    {"g", 10, 26, ""},
                    {"S", 10, 27, ""},
                    {"A", 10, 30, "4155 mm2"},
                    {"Aeff", 10, 31, "4155 mm2"},
                    {"Ix", 10, 32, ""},
                    {"Wel,y", 10, 35, ""},
                    {"Wpl,y", 10, 36, ""},
                    {"Wel,z", 10, 37, ""},
                    {"Wpl,z", 10, 38, ""},
                    {"Capacity:", 54, 30, ""},
                    {"Nt,Rd", 54, 32, "1475.1 kN"},
                    {"Nc,Rd", 54, 33, "1475.1 kN"},
                    {"Vc,y,Rd", 54, 37, ""}});
  EXPECT_EQ(page.line(31, 54), "Cross Section Class: 1/1/1 N/My/Mz");
  for (const char* absent : {"tw", "tf", "a", "Iw", "Weff,y", "Weff,z"})
    EXPECT_FALSE(page.has(absent)) << absent;
  EXPECT_FLOAT_EQ(m.reportLine, 37);
}

TEST_F(HollowReportTest, TheDefaultSquareSectionOnTheStabilityReport) {
  calculate(section::SHS);
  const PrintedPage page = printStabTop();
  EXPECT_EQ(page.line(14), "Profile:  RHS 140x140x8 (Hotf.)Dimensions and weight:"
                           "Section property:Capacity:");
  expectRows(page, {{"h", 45.6, 15, "140 mm"},
                    {"b", 45.6, 16, "140 mm"},
                    {"t", 45.6, 17, "8.0 mm"},
                    {"r", 45.6, 18, "12.0 mm"},
                    {"g", 45.6, 19, ""},
                    {"S", 45.6, 20, ""},
                    {"A", 72.6, 15.2, "4155 mm2"},
                    {"Ix", 72.6, 16.2, ""},
                    {"Iw", 72.6, 19.2, ""},
                    {"Wel,y", 72.6, 20.2, ""},
                    {"Wpl,y", 72.6, 21.2, ""},
                    {"Wel,z", 72.6, 22.2, ""},
                    {"Wpl,z", 72.6, 23.2, ""},
                    {"Nt,Rd", 100.6, 16, "1475.1 kN"},
                    {"Vc,y,Rd", 100.6, 21, ""}});
  EXPECT_EQ(page.line(15, 100), "Cross Section Class: 1/1/1 N/My/Mz");
  EXPECT_FALSE(page.has("Aeff")) << "nothing reduced";
  // The block ends on Wpl,z (R + 9.2), above the figure's foot (25.5): the
  // rule half a line under the figure, on 26, and the next band on 26.5.
  EXPECT_FLOAT_EQ(m.reportLine, 26.5f);
  printStabBlock();
  EXPECT_FLOAT_EQ(m.reportLine, 23.2f);
}

// Tube 300 x 10, hot finished, S355 (fy 355), gamma M0 1.0; di = 280:
// A = pi (300^2 - 280^2) / 4 = pi x 11600 / 4 = 9110.6 mm2
// g = 9110.6 x 7850e-6 = 71.5 kg/m; S = pi d = 0.942 m2/m
// Iy = pi (300^4 - 280^4) / 64 = pi x 1.95344E+9 / 64 = 9.589E+7 mm4
// Ix = 2 Iy = 1.918E+8 mm4; Wel,y = Iy / 150 = 6.393E+5 mm3
// Wpl,y = (300^3 - 280^3) / 6 = 5.048E+6 / 6 = 8.413E+5 mm3
// d / t = 30 <= 50 eps^2 = 50 x 235 / 355 = 33.1: class 1
// Nt,Rd = A fy = 3234.3 kN; My,Rd = Wpl,y fy = 298.7 kNm
// Vc,z,Rd = (2 A / pi) fy / sqrt 3 = 5800 x 204.96 = 1188.8 kN
TEST_F(HollowReportTest, TheDefaultTubeOnThePropertyReport) {
  calculate(section::Tube);
  const PrintedPage page = printProp();
  const GridText designation = page.one("Tube 300x10 (Hot finished)");
  EXPECT_NEAR(designation.x, 10, kTol);
  EXPECT_NEAR(designation.y, 18, kTol);
  const GridText heading = page.one("Dimension and Weight:");
  EXPECT_NEAR(heading.y, 20, kTol);
  EXPECT_TRUE(heading.font.underline);
  EXPECT_FALSE(page.has("End Supports: "));
  EXPECT_NEAR(page.one("Section property:").y, 26, kTol);
  expectRows(page, {{"d", 10, 21, "300 mm"},
                    {"t", 10, 22, "10 mm"},
                    {"g", 10, 23, "71.5 kg/m"},
                    {"S", 10, 24, "0.942 m2/m"},
                    {"A", 10, 27, "9111 mm2"},
                    {"Ix", 10, 28, "1.918E+8 mm4"},
                    {"Iy", 10, 29, "9.589E+7 mm4"},
                    {"Wel,y", 10, 30, "6.393E+5 mm3"},
                    {"Wpl,y", 10, 31, "8.413E+5 mm3"},
                    {"Capacity:", 54, 30, ""},
                    {"N,Rd", 54, 32.2, "3234.3 kN"},
                    {"My,Rd", 54, 33.2, "298.7 kNm"},
                    {"Vc,z,Rd", 54, 34.2, "1188.8 kN"}});
  EXPECT_EQ(page.line(31, 54), "Cross Section Class: 1 N");
  for (const char* absent : {"h", "Iz", "Wel,z", "Nt,Rd", "Mz,Rd", "Vc,y,Rd",
                             "(Local buckling not taken into account)"})
    EXPECT_FALSE(page.has(absent)) << absent;
  EXPECT_FLOAT_EQ(m.reportLine, 34.2f);
}

TEST_F(HollowReportTest, TheDefaultTubeOnTheStabilityReport) {
  calculate(section::Tube);
  // The row prints the tube's Mz,Rd, which holds its My,Rd.
  m.MzRd = 123.44f;
  const PrintedPage page = printStabTop();
  EXPECT_EQ(page.line(14), "Profile:  Tube 300x10 (Hot finished)Dimensions and weight:"
                           "Section property:Capacity:");
  expectRows(page, {{"d", 45.6, 15, "300 mm"},
                    {"t", 45.6, 16, "10 mm"},
                    {"g", 45.6, 17, "71.5 kg/m"},
                    {"S", 45.6, 18, "0.942 m2/m"},
                    {"A", 72.6, 15.2, "9111 mm2"},
                    {"Ix", 72.6, 16.2, "1.918E+8 mm4"},
                    {"Iy", 72.6, 17.2, "9.589E+7 mm4"},
                    {"Wel,y", 72.6, 18.2, "6.393E+5 mm3"},
                    {"Wpl,y", 72.6, 19.2, "8.413E+5 mm3"},
                    {"N,Rd", 100.6, 16.2, "3234.3 kN"},
                    {"My,Rd", 100.6, 17.2, "123.4 kNm"},
                    {"Vc,z,Rd", 100.6, 18.2, "1188.8 kN"}});
  EXPECT_EQ(page.line(15.2, 100), "Cross Section Class: 1 N");
  EXPECT_FALSE(page.has("(Local buckling not taken into account)"));
  EXPECT_FLOAT_EQ(m.reportLine, 26.5f) << "half a line under the figure, then half a line";
  printStabBlock();
  EXPECT_FLOAT_EQ(m.reportLine, 18.2f) << "R + 4.2";
}

// --- the row cases, both reports ---------------------------------------------

struct RowCase {
  const char* name;
  int16_t sectionType;
  std::function<void(Model&)> set;  // before the recalculation
  std::function<void(Model&)> after;  // after it (fields the checks refuse)
  const char* propDesignation;
  const char* stabDesignation;
  std::vector<std::pair<const char*, const char*>> rows;  // label, value and unit
  std::vector<const char*> absent;
  float propExit, stabExit;

  friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }
};

class HollowRowTest : public HollowReportTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(HollowRowTest, BothReports) {
  const RowCase& c = GetParam();
  m.sectionType = c.sectionType;
  if (c.set) c.set(m);
  recalculate(m);
  ASSERT_TRUE(m.calcErrorText.empty()) << m.calcErrorText;
  if (c.after) c.after(m);

  const PrintedPage prop = printProp();
  EXPECT_NEAR(prop.one(c.propDesignation).y, 18, kTol);
  for (const auto& [label, text] : c.rows) EXPECT_EQ(valueOf(prop, label), text) << label;
  for (const char* label : c.absent) EXPECT_FALSE(prop.has(label)) << label;
  EXPECT_FLOAT_EQ(m.reportLine, c.propExit);

  const PrintedPage stab = printStabBlock();
  EXPECT_EQ(stab.one("Profile:").y, stab.one(c.stabDesignation).y);
  for (const auto& [label, text] : c.rows) EXPECT_EQ(valueOf(stab, label), text) << label;
  for (const char* label : c.absent) EXPECT_FALSE(stab.has(label)) << label;
  EXPECT_FLOAT_EQ(m.reportLine, c.stabExit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HollowRowTest,
    ::testing::Values(
        // RHS 120 x 60 x 5 (row 50) turned: the designation in the table's
        // order, h and b turned.
        RowCase{"TurnedRHS", section::RHS, [](Model& m) { m.rhsOrientation = 0; }, nullptr,
                "RHS 120x60x5 (Hot finished)", "  RHS 120x60x5 (Hotf.)",
                {{"h", "60 mm"}, {"b", "120 mm"}, {"t", "5.0 mm"}, {"r", "7.5 mm"}},
                {"tw", "tf", "a"}, 37, 23.2f},
        // The default box 600 x 600, a 50, tw 10, tf 20 in S355 (eps 0.8136),
        // weld allowance max(tw / 2, 4) = 5. Webs: c = 600 - 2 (5 + 20) =
        // 550, c / tw = 55 > 42 eps = 34.2 in compression (class 4), < 72
        // eps = 58.6 in bending (class 1). Flange between the webs: c = 600
        // - 2 x 50 - 2 x 10 - 2 x 5 = 470, c / tf = 23.5 < 33 eps = 26.8
        // (class 1). About z the webs are the compressed flanges: class 4.
        // Classes 4/1/4: "Weff,z" only, and "Aeff" on the stability report.
        RowCase{"BoxWithOverhangClass4AboutZOnly", section::Box, nullptr, nullptr,
                "Box 600x600x10x20", "  Box 600x600x10x20",
                {{"h", "600 mm"}, {"tw", "10 mm"}, {"tf", "20 mm"}, {"a", "50 mm"}},
                {"t", "r", "Weff,y"}, 37, 25.2f},
        // Without overhang: the flange between the webs c = 600 - 2 x 10 -
        // 2 x 5 = 570, c / tf = 28.5 in (33 eps, 38 eps = 30.9]: class 2
        // about y; the webs as above: classes 4/2/4.
        RowCase{"BoxWithoutOverhang", section::Box, [](Model& m) { m.aBox = 0; }, nullptr,
                "Box 600x600x10x20", "  Box 600x600x10x20",
                {{"tf", "20 mm"}}, {"a", "r", "t", "Weff,y"}, 37, 25.2f},
        // Box 400 x 600, a 0, tw 20, tf 8: the flange between the webs c =
        // 600 - 2 x 20 - 2 x 10 = 540, c / tf = 67.5 > 42 eps: class 4 in
        // compression and about y; about z the webs (c = 400 - 2 (10 + 8) =
        // 364, c / tw = 18.2) and the flanges in bending (67.5 < 72 eps):
        // class 1. Classes 4/4/1: "Weff,y" only.
        RowCase{"BoxClass4AboutYOnly", section::Box,
                [](Model& m) {
                  m.hBox = 400, m.bBox = 600, m.aBox = 0, m.twBox = 20, m.tfBox = 8;
                },
                nullptr, "Box 400x600x20x8", "  Box 400x600x20x8",
                {{"h", "400 mm"}, {"b", "600 mm"}}, {"a", "r", "Weff,z"}, 37, 25.2f},
        // A class 4 tube (its checks stop the calculation; the blocks print
        // what the capacity routine left): the note on 35.2 and R + 5.2.
        RowCase{"Class4Tube", section::Tube, nullptr,
                [](Model& m) { m.sectionClassN = m.sectionClassMy = m.sectionClassMz = 4; },
                "Tube 300x10 (Hot finished)", "  Tube 300x10 (Hot finished)",
                {{"d", "300 mm"}}, {}, 35.2f, 19.2f},
        // EN 10219-2 CHS 168.3 x 7.1.
        RowCase{"ColdFormedTube", section::Tube,
                [](Model& m) { m.tubeForming = 0, m.dTube = 168.3f, m.tTube = 7.1f; }, nullptr,
                "Tube 168.3x7.1 (Cold formed)", "  Tube 168.3x7.1 (Cold formed)",
                {{"d", "168.3 mm"}, {"t", "7.1 mm"}}, {"(Local buckling not taken into account)"},
                34.2f, 18.2f},
        // A wall of 3.2 mm where the system writes decimals with a comma.
        RowCase{"WallOf3Point2WithComma", section::Tube,
                [](Model& m) { m.decimalComma = kTrue, m.dTube = 88.9f, m.tTube = 3.2f; },
                nullptr, "Tube 88,9x3,2 (Hot finished)", "  Tube 88,9x3,2 (Hot finished)",
                {{"d", "88,9 mm"}, {"t", "3,2 mm"}}, {}, 34.2f, 18.2f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HollowReportTest, TheClass4NoteOfTheTubeOnItsLines) {
  calculate(section::Tube);
  m.sectionClassN = 4;
  const PrintedPage prop = printProp();
  const GridText note = prop.one("(Local buckling not taken into account)");
  EXPECT_NEAR(note.x, 54, kTol);
  EXPECT_NEAR(note.y, 35.2, kTol);
  EXPECT_EQ(prop.line(31, 54), "Cross Section Class: 4 N");
  const PrintedPage stab = printStabBlock();
  const GridText stabNote = stab.one("(Local buckling not taken into account)");
  EXPECT_NEAR(stabNote.x, 100.6, kTol);
  EXPECT_NEAR(stabNote.y, 19.2, kTol);
}

// --- the designations --------------------------------------------------------

struct DesignationCase {
  const char* name;
  std::function<void(Model&)> set;
  const char* prop;
  const char* stab;

  friend void PrintTo(const DesignationCase& c, std::ostream* os) { *os << c.name; }
};

class HollowDesignationTest : public ::testing::TestWithParam<DesignationCase> {};

TEST_P(HollowDesignationTest, ReadsAsEachReportPrintsIt) {
  auto m = std::make_unique<Model>();
  GetParam().set(*m);
  const bool tube = m->sectionType == section::Tube;
  EXPECT_EQ(tube ? designationTube(*m) : designationHollow(*m), GetParam().prop);
  EXPECT_EQ(tube ? stabDesignationTube(*m) : stabDesignationHollow(*m), GetParam().stab);
}

template <class Table>
void threeNumbers(Table& t, int row, float a, float b, float c) {
  t[row][1] = a, t[row][2] = b, t[row][3] = c;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HollowDesignationTest,
    ::testing::Values(
        // The square table's side twice, its wall from column 2.
        DesignationCase{"SHS", [](Model& m) {
                          m.sectionType = section::SHS, m.rowSHS = 4;
                          m.tableSHS[4][1] = 50, m.tableSHS[4][2] = 2.5f;
                        }, "RHS 50x50x2.5 (Hot finished)", "  RHS 50x50x2.5 (Hotf.)"},
        DesignationCase{"RHS", [](Model& m) {
                          m.sectionType = section::RHS, m.rowRHS = 3;
                          threeNumbers(m.tableRHS, 3, 200, 100, 6.3f);
                        }, "RHS 200x100x6.3 (Hot finished)", "  RHS 200x100x6.3 (Hotf.)"},
        DesignationCase{"CFSHS", [](Model& m) {
                          m.sectionType = section::CFSHS, m.rowCFSHS = 0;
                          threeNumbers(m.tableCFSHS, 0, 100, 100, 5);
                        }, "CFRHS 100x100x5 (Cold formed)", "  CFRHS 100x100x5 (Coldf.)"},
        DesignationCase{"CFRHS", [](Model& m) {
                          m.sectionType = section::CFRHS, m.rowCFRHS = 144;
                          threeNumbers(m.tableCFRHS, 144, 400, 200, 16);
                        }, "CFRHS 400x200x16 (Cold formed)", "  CFRHS 400x200x16 (Coldf.)"},
        DesignationCase{"Box", [](Model& m) {
                          m.sectionType = section::Box;
                          m.h = 600, m.b = 400, m.tw = 12.5f, m.tf = 20;
                        }, "Box 600x400x12.5x20", "  Box 600x400x12.5x20"},
        // Any forming but 0 is hot finished.
        DesignationCase{"TubeForming2", [](Model& m) {
                          m.sectionType = section::Tube, m.tubeForming = 2;
                          m.d = 114.26f, m.tw = 6.3f;
                        }, "Tube 114.26x6.3 (Hot finished)", "  Tube 114.26x6.3 (Hot finished)"},
        DesignationCase{"OtherType", [](Model& m) { m.sectionType = section::HEA; }, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HollowDesignation, ARowOutsideItsTableFailsInsteadOfReadingBeyondIt) {
  auto m = std::make_unique<Model>();
  m->sectionType = section::SHS;
  m->rowSHS = 116;  // rows 0 to 115
  EXPECT_THROW(designationHollow(*m), CalcFailure);
  m->sectionType = section::CFRHS;
  m->rowCFRHS = -1;
  EXPECT_THROW(stabDesignationHollow(*m), CalcFailure);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
