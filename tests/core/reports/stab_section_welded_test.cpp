// The stability report's blocks of the welded single-symmetric I, the HSQ
// sections and the T on the recording printer's A4 page, body grid 136 x
// 88: stops 45.6 / 51.6 / 63.6 (group 2), 72.6 / 78.6 / 90.6 (group 3),
// 100.6 / 108.6 / 120.6 (group 4); 8-point text is 1.02 columns a
// character. The section band starts on R = 14.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/reports/report_fixture.h"
#include "core/reports/stab_page.h"
#include "model/model.h"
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

using test::DrawCall;
using test::GridText;
using test::kTol;
using test::PrintedPage;

constexpr double kColumnsPerChar8pt = 4.5 * 8 * 136 / 4800.0;

class StabWeldedTest : public test::ReportTest {
 protected:
  // The texts of a line in column group 2, 3 or 4.
  static std::string group(const PrintedPage& page, int g, double line) {
    const double from[] = {0, 0, 45, 72, 100, 1e9};
    return page.line(line, from[g], from[g + 1]);
  }
  // Every value of a row ends at its group's value stop; the unit follows.
  static void expectValuesAtTheirStops(const PrintedPage& page) {
    for (std::size_t i = 0; i + 2 < page.texts.size(); ++i) {
      if (page.texts[i].text != " = " || page.texts[i].y < 14) continue;
      const double x = page.texts[i].x;
      const double stop = x < 70 ? 63.6 : x < 100 ? 90.6 : 120.6;
      EXPECT_NEAR(page.texts[i + 1].right, stop, kTol) << page.texts[i + 1].text;
    }
  }
  // The section band's rule (the second 4-pixel line) in grid lines.
  double bandRule() const {
    std::vector<double> ys;
    for (const DrawCall& c : surface->of(DrawCall::Line))
      if (c.pen.width == 4) ys.push_back(c.points[0].y * 88 / test::kPageDotsH);
    return ys.size() >= 2 ? ys[1] : -1;
  }
};

TEST_F(StabWeldedTest, TheDefaultSingleSymmetricIAgainstHandValues) {
  calculate(section::ISingleSym);
  m.sectionClass2 = 2;  // both cases below class 4: no effective modulus
  m.sectionClass1 = 3;
  const PrintedPage page = printStabTop();
  // Hand values as in the property report's test: A = 18720 mm2, elastic
  // axis 238.034 and plastic axis 133.4 mm (by the trial heights in steps
  // of 0.1 mm, the first above 133.33) above the underside, Iy =
  // 1.11334E+9 mm4, Wel,yt = Iy / 361.966 = 3.0758E+6 and Wel,yb = Iy /
  // 238.034 = 4.6772E+6 mm3, zs = 74.444 - 238.034 = -163.6 mm.
  const GridText designation = page.one("  I 600x200/400x12x20/20");
  EXPECT_NEAR(designation.x, 13.6 + 8 * kColumnsPerChar8pt, kTol);
  EXPECT_NEAR(designation.y, 14, kTol);
  EXPECT_EQ(designation.font, (Font{"arial", 7, false, false, false}));
  for (const auto& [heading, x] :
       {std::pair{"Dimensions and weight:", 45.6}, {"Section property:", 72.6},
        {"Topflange in compression:", 100.6}}) {
    EXPECT_NEAR(page.one(heading).x, x, kTol) << heading;
    EXPECT_NEAR(page.one(heading).y, 14, kTol) << heading;
  }
  const std::pair<double, const char*> group2[] = {
      {15, "h = 600 mm"},     {16, "b1 = 200 mm"},      {17, "b2 = 400 mm"},
      {18, "tw = 12 mm"},   {19, "tf1 = 20 mm"},    {20, "tf2 = 20 mm"},
      {21, "ez-el = 238.0 mm"}, {22, "ez-pl = 133.4 mm"}, {23, "zs = -163.6 mm "}};
  for (const auto& [line, text] : group2) EXPECT_EQ(group(page, 2, line), text) << line;
  EXPECT_NEAR(page.one("S").y, 25, kTol);
  const std::pair<double, const char*> group3[] = {
      {15, "A = 18720 mm2"}, {17, "Iy = 1.113E+9 mm4"}, {20, "Wel,yt = 3.076E+6 mm3"},
      {21, "Wel,yb = 4.677E+6 mm3"}};
  for (const auto& [line, text] : group3) EXPECT_EQ(group(page, 3, line), text) << line;
  EXPECT_NEAR(page.one("Wpl,y").y, 22, kTol);
  // The wide labels: " = " one column right of the equals stop.
  for (const char* label : {"Wel,yt", "Wel,yb", "Wpl,y"})
    EXPECT_NEAR(page.after(label)->x, 79.6, kTol) << label;
  EXPECT_NEAR(page.after("A")->x, 78.6, kTol);

  // Group 4: the top case inline, the bottom case right-aligned, then
  // shear and axial force; Nt,Rd = 18720 x 355 / 1000 = 6645.6 kN.
  const std::pair<double, const char*> group4[] = {
      {15, "Cross Section Class: 2"}, {17, "Bottom flange in compression:"},
      {18, "Cross Section Class:3"},  {20, "Shear capacity:"},
      {22, "Axial capacity:"},        {24, "Nt,Rd = 6645.6 kN"}};
  for (const auto& [line, text] : group4) EXPECT_EQ(group(page, 4, line), text) << line;
  EXPECT_NEAR(page.one("3").right, 120.6, kTol);
  EXPECT_NEAR(page.all("My,Rd")[1].y, 19, kTol);
  EXPECT_NEAR(page.one("Vc,z,Rd").y, 21, kTol);
  EXPECT_NEAR(page.one("Nc,Rd").y, 25, kTol);
  expectValuesAtTheirStops(page);
  EXPECT_FLOAT_EQ(stabExitLine(), 26) << "R + 12";
}

TEST_F(StabWeldedTest, TheDefaultHSQSectionsAndTheirFlangeLoadNotes) {
  // One designation for both types (no suffix), the height less the bottom
  // flange: 300 - 15 = 285.
  for (const int16_t type : {section::HSQSym, section::HSQNonSym}) {
    SCOPED_TRACE(type);
    calculate(type);
    m.sectionClass2 = m.sectionClass1 = 2;
    const bool sym = type == section::HSQSym;
    const PrintedPage page = printStabTop();
    const GridText designation =
        page.one(sym ? " HSQ 285x300/540x6x25/15" : " HSQ 285x300/430x6x25/15");
    EXPECT_NEAR(designation.y, 14, kTol);
    EXPECT_EQ(designation.font.size, 7);
    EXPECT_NEAR(page.one("Dimensions:").x, 45.6, kTol);
    EXPECT_NEAR(page.one("Weight and Section property:").x, 72.6, kTol);
    const std::pair<double, std::string> group2[] = {
        {15, "h = 285 mm"}, {16, "b1 = 300 mm"}, {17, sym ? "b2 = 540 mm" : "b2 = 430 mm"}};
    for (const auto& [line, text] : group2) EXPECT_EQ(group(page, 2, line), text) << line;
    EXPECT_NEAR(page.one("ez-pl").y, 22, kTol);
    EXPECT_NEAR(page.one("g").y, 15, kTol);
    EXPECT_NEAR(page.one("Wpl,y M-").y, 22, kTol);
    // " = " one column right of its stop; the label "Wpl,y M+", at 8 pt
    // 8 characters of 36/35.29 columns from 72.6 to 80.76, would pass the
    // sign at 79.6 + one blank (80.62): it is set at 7 pt (to 79.74).
    const GridText plus = page.one("Wpl,y M+");
    EXPECT_EQ(plus.font.size, 7);
    EXPECT_NEAR(plus.right, 72.6 + 8 * 31.5 * 136 / 4800, 1e-3);
    EXPECT_NEAR(page.after("Wpl,y M+")->x, 79.6, kTol);
    EXPECT_NEAR(page.one("Vc,z,Rd").y, 21, kTol);

    // The default load: q = 10 kN/m permanent, gamma G 1.35 (EN 1990 6.10):
    // qEd = 13.5 kN/m; one flange of type 24 carries 50 %, 6.75 kN/m.
    EXPECT_NEAR(m.qEd, 13.5, 1e-5);
    const GridText note = page.one("My,Rd takes into account flange loading of ");
    EXPECT_NEAR(note.x, 72.6, kTol);
    EXPECT_NEAR(note.y, 24, kTol);
    EXPECT_EQ(page.line(24, 72), std::string("My,Rd takes into account flange loading of ") +
                                     (sym ? "6.8" : "13.5") + " kN/m flange (incl loadf)");
    EXPECT_EQ(page.line(25), "");
    expectValuesAtTheirStops(page);
    EXPECT_FLOAT_EQ(stabExitLine(), 22) << "R + 8";
  }
}

TEST_F(StabWeldedTest, TheDefaultTeeAgainstHandValues) {
  calculate(section::Tee);
  const PrintedPage page = printStabTop();
  // Hand values as in the property report's test: A = 3900 mm2, Aeff =
  // 3288.0 mm2 (class 4 stem, rho 0.67792), Iy = 1.5476E+7 mm4, Nt,Rd =
  // 1384.5 kN, Nc,Rd = 1167.3 kN.
  const GridText designation = page.one(" T 200x200x10x10");
  EXPECT_NEAR(designation.y, 14, kTol);
  EXPECT_EQ(designation.font.size, 7);
  EXPECT_EQ(group(page, 2, 15), "h = 200 mm");
  EXPECT_EQ(group(page, 2, 16), "b = 200 mm");
  EXPECT_NEAR(page.one("S").y, 22, kTol);
  EXPECT_EQ(group(page, 3, 15), "A = 3900 mm2");
  EXPECT_EQ(group(page, 3, 16), "Aeff = 3288 mm2");
  EXPECT_EQ(group(page, 3, 18), "Iy = 1.548E+7 mm4");
  EXPECT_NEAR(page.one("Wel,yb").y, 22, kTol);
  EXPECT_NEAR(page.after("Wel,yb")->x, 78.6, kTol);
  EXPECT_EQ(group(page, 4, 14), "Capacity:");
  EXPECT_EQ(group(page, 4, 15), "Cross Section Class: 4  (N)");
  EXPECT_EQ(group(page, 4, 16), "Nt,Rd = 1384.5 kN");
  EXPECT_EQ(group(page, 4, 17), "Nc,Rd = 1167.3 kN");
  expectValuesAtTheirStops(page);
  EXPECT_FLOAT_EQ(stabExitLine(), 22) << "R + 8";
}

// --- cases ------------------------------------------------------------------

struct StabCase {
  const char* name;
  int16_t sectionType;
  std::function<void(Model&)> change;  // after the calculation
  std::vector<std::pair<double, std::string>> group4;  // lines of group 4
  std::vector<std::pair<double, std::string>> notes;   // lines from column 72
  float exit;        // the block's exit line
  // The band's rule, 1.2 lines under the block's lowest row or half a line
  // under the figure (25.5), and the next band's line half a line lower.
  double rule, next;

  friend void PrintTo(const StabCase& c, std::ostream* os) { *os << c.name; }
};

class StabWeldedCaseTest : public StabWeldedTest,
                           public ::testing::WithParamInterface<StabCase> {};

TEST_P(StabWeldedCaseTest, RowsAndLines) {
  const StabCase& c = GetParam();
  calculate(c.sectionType);
  c.change(m);
  const PrintedPage page = printStabTop();
  for (const auto& [line, text] : c.group4) {
    // A text ending in " = " names a row whose value the case leaves as
    // calculated: the line begins with it.
    const std::string printed = group(page, 4, line);
    if (text.ends_with(" = "))
      EXPECT_TRUE(printed.starts_with(text)) << line << ": " << printed;
    else
      EXPECT_EQ(printed, text) << line;
  }
  for (const auto& [line, text] : c.notes) EXPECT_EQ(page.line(line, 72), text) << line;
  EXPECT_NEAR(bandRule(), c.rule, kTol);
  EXPECT_FLOAT_EQ(m.reportLine, static_cast<float>(c.next));
  EXPECT_FLOAT_EQ(stabExitLine(), c.exit);
}

// Class 4 with the top-fibre modulus the smaller, and class 4 with the
// bottom-fibre one the smaller.
void topClass4(Model& m) {
  m.sectionClass2 = 4;
  m.Weffyt2 = 1.5e6f;
  m.Weffyb2 = 2.5e6f;
}
void bottomClass4(Model& m) {
  m.sectionClass1 = 4;
  m.Weffyt1 = 3.5e6f;
  m.Weffyb1 = 2.25e6f;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StabWeldedCaseTest,
    ::testing::Values(
        // One effective-modulus row: every later row of group 4 one line
        // lower, "Nc,Rd" on R + 12 and the exit R + 13.
        StabCase{"ISingleSymTopClass4", section::ISingleSym,
                 [](Model& m) {
                   topClass4(m);
                   m.sectionClass1 = 3;
                 },
                 {{15, "Cross Section Class: 4"},
                  {16, "Weff,yt = 1.500E+6 mm3"},
                  {18, "Bottom flange in compression:"},
                  {26, "Nc,Rd = "}},
                 {},
                 27, 27.2, 27.7},
        // Both: "Nc,Rd" on R + 13, the exit R + 14.
        StabCase{"ISingleSymBothClass4", section::ISingleSym,
                 [](Model& m) {
                   topClass4(m);
                   bottomClass4(m);
                 },
                 {{16, "Weff,yt = 1.500E+6 mm3"},
                  {19, "Cross Section Class:4"},
                  {20, "Weff,yb = 2.250E+6 mm3"},
                  {23, "Vc,z,Rd = "}},
                 {},
                 28, 28.2, 28.7},
        // The upgraded class: "2/3", one effective modulus, the note on
        // R + 11.
        StabCase{"HSQUpgradedTop", section::HSQSym,
                 [](Model& m) {
                   topClass4(m);
                   m.sectionClass2 = 23;
                   m.sectionClass1 = 2;
                   m.class3WebOption = 0;
                 },
                 {{15, "Cross Section Class: 2/3"}, {16, "Weff,yt = 1.500E+6 mm3"}},
                 {{25, "Section class upgraded according to EN 1993-1-1, ch 6.2.2.4"}},
                 22, 26.2, 26.7},
        // Without a uniform load the upgrade note still stands on R + 11.
        StabCase{"HSQNoUniformLoad", section::HSQNonSym,
                 [](Model& m) {
                   m.sectionClass2 = 2;
                   m.sectionClass1 = 23;
                   m.class3WebOption = 0;
                   m.qEd = 0;
                 },
                 {{18, "Cross Section Class:2/3"}},
                 {{24, ""}, {25, "Section class upgraded according to EN 1993-1-1, ch 6.2.2.4"}},
                 22, 26.2, 26.7},
        StabCase{"HSQFlangeLoadingOffAndNoUpgrade", section::HSQSym,
                 [](Model& m) {
                   m.sectionClass2 = m.sectionClass1 = 2;
                   m.flangeLoadingOption = 1;
                   m.class3WebOption = 0;
                 },
                 {{20, "Shear capacity:"}, {21, "Vc,z,Rd = "}},
                 {{24, ""}, {25, ""}},
                 22, 26, 26.5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
