// The flexural buckling block of the section and stability control report
// on the recording printer's A4 page, in the fixed grid of 136 x 88 (an
// 8-point character is 1.02 columns wide).
#include "reports/stab_parameters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "checks/recalculate.h"
#include "core/reports/printed_page.h"
#include "graphics/canvas.h"
#include "model/model.h"
#include "reports/report_page.h"
#include "support/fixtures.h"
#include "support/recording_printer.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {

using test::DrawCall;
using test::GridText;
using test::PrintedPage;

constexpr double kTol = 1e-4;
constexpr double kChar = 4.5 * 8 * 136 / 4800.0;  // columns per character
constexpr float kR0 = 65;

class StabBucklingTest : public ::testing::Test {
 protected:
  StabBucklingTest() { recalculate(m); }

  PrintedPage printBlock() {
    surface = test::a4Page();
    ReportPage p{m, surface->canvas(), {"24.12.2024", 9, 5}};
    startPage(p);
    printPageHeader(p, ReportKind::Stability);
    fixedGrid(p, ReportKind::Stability);
    m.reportLine = kR0;
    surface->forget();
    printStabBuckling(p);
    return PrintedPage(*surface, m);
  }
  // Whether red strokes (the held axis's cross) were drawn, all inside
  // the columns from..to and the lines top..bottom.
  bool crossIn(double from, double to, double top, double bottom) const {
    bool any = false;
    for (const DrawCall& c : surface->calls) {
      if (c.kind != DrawCall::Line || c.pen.colour != kRed) continue;
      for (const DrawPoint& pt : c.points) {
        const double x = pt.x * 136 / test::kPageDotsW, y = pt.y * 88 / test::kPageDotsH;
        if (x < from - kTol || x > to + kTol || y < top - kTol || y > bottom + kTol) return false;
      }
      any = true;
    }
    return any;
  }

  test::RecordingUi ui;
  std::unique_ptr<Model> model = test::startedModel(&ui);
  Model& m = *model;
  std::unique_ptr<test::RecordingSurface> surface;
};

TEST_F(StabBucklingTest, TheDefaultColumnOfHEA300) {
  m.interactionMethod = 2;
  const PrintedPage page = printBlock();
  for (const auto& [heading, edge] : {std::pair{"Y-axis", 47.6}, {"Z-axis", 57.6}}) {
    const GridText h = page.one(heading);
    EXPECT_NEAR(h.right, edge, kTol) << heading;
    EXPECT_NEAR(h.y, kR0, kTol) << heading;
    EXPECT_TRUE(h.font.underline) << heading;
  }
  for (const auto& [label, x, line] :
       {std::tuple{"Buckling length factor", 13.6, 1.1}, {"Buckling Curve", 13.6, 2.1},
        {"Slenderness", 13.6, 3.1}, {"lamda =", 33.6, 3.1},
        {"Interaction factors kij: ", 13.6, 4.1}, {"Method 2", 33.6, 4.1}}) {
    const GridText t = page.one(label);
    EXPECT_NEAR(t.x, x, kTol) << label;
    EXPECT_NEAR(t.y, kR0 + line, kTol) << label;
    EXPECT_FALSE(t.font.underline) << label;
  }
  // Pinned at both ends, L = 5 m: factors 1.00. HEA 300 (h / b = 0.97 <=
  // 1.2, tf 14 <= 100): curve b about y, c about z. lambda = sqrt(A fy /
  // Ncr), Ncr = pi^2 E I / L^2 with A = 11252.78 mm2, fy 355 MPa:
  //   y: Iy = 1.8263E+8 mm4, Ncr = 15140.9 kN, lambda = 0.514 -> 0.51;
  //   z: Iz = 6.3096E+7 mm4, Ncr = 5231.0 kN, lambda = 0.874 -> 0.87.
  const auto factors = page.all("1.00");
  ASSERT_EQ(factors.size(), 2u);
  EXPECT_NEAR(factors[0].right, 47.6, kTol);
  EXPECT_NEAR(factors[1].right, 57.6, kTol);
  EXPECT_NEAR(factors[0].y, kR0 + 1, kTol);
  // The curve begins where the factor above it begins.
  EXPECT_NEAR(page.one("b").x, 47.6 - 4 * kChar, kTol);
  EXPECT_NEAR(page.one("b").y, kR0 + 2, kTol);
  EXPECT_NEAR(page.one("c").x, 57.6 - 4 * kChar, kTol);
  EXPECT_NEAR(page.one("0.51").right, 47.6, kTol);
  EXPECT_NEAR(page.one("0.51").y, kR0 + 3, kTol);
  EXPECT_NEAR(page.one("0.87").right, 57.6, kTol);
  EXPECT_FALSE(page.has("Force transfer:"));
  EXPECT_FLOAT_EQ(m.reportLine, kR0 + 4.1f);
  EXPECT_FALSE(surface->canvas().FontBold || surface->canvas().FontItalic ||
               surface->canvas().FontUnderline);
}

TEST_F(StabBucklingTest, AHeldAxisShowsTheCrossInPlaceOfItsValues) {
  m.bucklingCaseZ = 5;
  m.bucklingLengthFactorZ = 0.001f;
  m.interactionMethod = 1;
  const PrintedPage page = printBlock();
  // The y column keeps its values; the z column's cross 3 wide and 1.4
  // high from 57.6 - 4 and R0 + 1.2.
  EXPECT_EQ(page.all("1.00").size(), 1u);
  EXPECT_FALSE(page.has("0.00"));
  EXPECT_FALSE(page.has("c"));
  EXPECT_TRUE(crossIn(53.6, 56.6, kR0 + 1.2, kR0 + 2.6));
  EXPECT_TRUE(page.has("lamda ="));
  EXPECT_TRUE(page.has("Method 1"));
  EXPECT_FLOAT_EQ(m.reportLine, kR0 + 4.1f);

  m.bucklingCaseY = 5;
  const PrintedPage both = printBlock();
  EXPECT_FALSE(both.has("1.00"));
  EXPECT_TRUE(crossIn(43.6, 56.6, kR0 + 1.2, kR0 + 2.6));
  EXPECT_TRUE(both.has("Buckling length factor"));
}

TEST_F(StabBucklingTest, AnAngleNamesItsAxesUAndVAndTheBolts) {
  m.sectionType = section::AngleEqual;
  for (const auto& [connection, note] : {std::pair{1, " One bolt (Ref EC3, BB.1.2)"},
                                         {2, " Two bolts (Ref EC3, BB.1.2)"}}) {
    m.angleConnection = static_cast<int16_t>(connection);
    const PrintedPage page = printBlock();
    EXPECT_NEAR(page.one("U-axis").right, 47.6, kTol);
    EXPECT_NEAR(page.one("V-axis").right, 57.6, kTol);
    EXPECT_FALSE(page.has("Y-axis"));
    const GridText transfer = page.one("Force transfer:");
    EXPECT_NEAR(transfer.x, 92.6, kTol);
    EXPECT_NEAR(transfer.y, kR0, kTol);
    EXPECT_EQ(transfer.font, (Font{"arial", 8, true, true, true}));
    const GridText bolts = page.one(note);
    EXPECT_NEAR(bolts.x, transfer.right, kTol);
    EXPECT_NEAR(bolts.y, kR0, kTol);
    EXPECT_FALSE(bolts.font.bold || bolts.font.italic || bolts.font.underline);
  }
}

TEST_F(StabBucklingTest, FactorsAndSlendernessWithTwoDecimals) {
  m.bucklingLengthFactorY = 0.7f;
  m.bucklingLengthFactorZ = 2;
  m.lamday = 1.234;
  m.lamdaz = 12.345;
  m.bucklingCurveY = "a0";
  const PrintedPage page = printBlock();
  EXPECT_NEAR(page.one("0.70").right, 47.6, kTol);
  EXPECT_NEAR(page.one("2.00").right, 57.6, kTol);
  EXPECT_TRUE(page.has("1.23"));
  EXPECT_NEAR(page.one("12.35").right, 57.6, kTol);
  EXPECT_NEAR(page.one("a0").x, 47.6 - 4 * kChar, kTol);
}

}  // namespace
}  // namespace membrix
