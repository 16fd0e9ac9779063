// The row interpreter on a small synthetic block: each kind of row, the
// line steps, conditions, a font shift, the equals variants and an
// included group, in the fixed grid of the recording printer's page
// (136 x 88, stops 13.6 / 19.6 / 31.6 and 45.6 / 51.6 / 63.6; 8-point text
// is 36 dots = 36 x 136 / 4800 = 1.02 columns per character).
#include "reports/report_rows.h"

#include <gtest/gtest.h>

#include "graphics/canvas.h"
#include "model/errors.h"
#include "model/model.h"
#include "core/reports/printed_page.h"
#include "reports/report_page.h"
#include "support/recording_printer.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::GridText;
using test::PrintedPage;

constexpr double kTol = 1e-4;
constexpr double kColumnsPerChar8pt = 4.5 * 8 * 136 / 4800.0;

bool bigWeb(const Model& m) { return m.h > 500; }
double doubled(const Model& m) { return 2.0 * m.b; }
std::string series(const Model&) { return "HEB300"; }

constexpr ReportRow kGroup[] = {
    valueRow(kSameLine, 2, "tf", &Model::tf, "#0.0", "mm"),
    valueRow(add(1.2f), 2, "tw", &Model::tw, "#0.0", "mm"),
};

constexpr ReportRow kBlock[] = {
    textRow(kSameLine, 1, "Profile: ", series).withFontShift(-1),
    valueRow(add(1), 1, "h", &Model::h, "#0.0", "mm"),
    valueRow(add(1), 1, "h", &Model::h, "#0.0", "mm").withEquals("=", 1),
    valueRow(add(1), 1, "web", &Model::h, "#0", "").only(bigWeb),
    rightRow(add(1), 1, "Class: ", "3"),
    textRow(add(1), 1, "Cross Section Class: ", "1/1/3", {}, "N/My/Mz"),
    valueRow(add(1), 1, "2b", doubled, "0.000E+0", "mm"),
    headingRow(add(1), 1, "Capacity:"),
    includeRows(fromEntry(1), kGroup),
    lineStep(fromEntry(13.5f)),
};

class RowsTest : public ::testing::Test {
 protected:
  RowsTest() {
    m.h = 300;
    m.b = 150;
    m.tf = 10.7f;
    m.tw = 7.1f;
    ReportPage p{m, surface->canvas(), {}};
    startPage(p);
    fixedGrid(p, ReportKind::Stability);  // reportLine 10, fontSize 8
    p.c.FontSize = 8;
  }
  void print(std::span<const ReportRow> rows) {
    ReportPage p{m, surface->canvas(), {}};
    printRows(p, rows);
  }
  PrintedPage printed() const { return PrintedPage(*surface, m); }

  std::unique_ptr<Model> model = std::make_unique<Model>();
  Model& m = *model;
  std::unique_ptr<test::RecordingSurface> surface = test::a4Page();
};

TEST_F(RowsTest, EachKindPrintsAtItsStopsAndLine) {
  print(kBlock);
  const PrintedPage page = printed();

  // A designation at 7 points after its label; the body back at 8.
  EXPECT_EQ(page.one("HEB300").font.size, 7);
  EXPECT_NEAR(page.one("Profile: ").y, 10, kTol);
  EXPECT_EQ(surface->canvas().FontSize, 8);

  // " = " at the equals stop, the value ending at the value stop, one blank
  // and the unit right after it.
  const auto equals = page.all(" = ");
  ASSERT_EQ(equals.size(), 4u) << "h, 2b, tf and tw; the row with \"=\" prints no \" = \"";
  EXPECT_NEAR(equals[0].x, 19.6, kTol);
  EXPECT_NEAR(equals[0].y, 11, kTol);
  const auto values = page.all("300.0");
  ASSERT_EQ(values.size(), 2u);
  EXPECT_NEAR(values[0].right, 31.6, kTol);
  EXPECT_NEAR(page.after("300.0")->x, values[0].right, kTol);
  EXPECT_EQ(page.after("300.0")->text, " mm");
  // "=" one column right of the equals stop.
  EXPECT_NEAR(page.one("=").x, 20.6, kTol);
  EXPECT_NEAR(page.one("=").y, 12, kTol);

  // The row that does not apply takes no line.
  EXPECT_FALSE(page.has("web"));
  EXPECT_NEAR(page.one("Class: ").y, 13, kTol);
  // Right-aligned without " = ": ends at the value stop.
  EXPECT_NEAR(page.one("3").right, 31.6, kTol);
  // Inline: the value right after the label, the unit after one blank.
  const auto cls = page.one("Cross Section Class: ");
  EXPECT_NEAR(page.one("1/1/3").x, cls.x + 21 * kColumnsPerChar8pt, kTol);
  EXPECT_EQ(page.line(14), "Cross Section Class: 1/1/3 N/My/Mz");
  EXPECT_EQ(page.line(15), "2b = 3.000E+2 mm");
  EXPECT_TRUE(page.one("Capacity:").font.underline);
  EXPECT_FALSE(surface->canvas().FontUnderline);

  // The group restarts at the block's entry line + 1 in stop set 2, then
  // steps 1.2 lines.
  EXPECT_NEAR(page.one("tf").x, 45.6, kTol);
  EXPECT_NEAR(page.one("tf").y, 11, kTol);
  EXPECT_NEAR(page.one("10.7").right, 63.6, kTol);
  EXPECT_NEAR(page.one("tw").y, 12.2, kTol);
  // The exit line, counted from the entry line.
  EXPECT_FLOAT_EQ(m.reportLine, 23.5f);
}

TEST_F(RowsTest, AConditionThatHoldsTakesItsLine) {
  m.h = 600;
  print(kBlock);
  const PrintedPage page = printed();
  EXPECT_NEAR(page.one("web").y, 13, kTol);
  EXPECT_EQ(page.line(13), "web = 600");
  EXPECT_NEAR(page.one("Class: ").y, 14, kTol);
}

std::string longDesignation(const Model&) { return "  Tube 1219.5x12.5 (Cold formed)"; }
std::string shorterDesignation(const Model&) { return "  Tube 114.3x6.3 (Cold f.)"; }
std::string threeClasses(const Model&) { return "3/3/3"; }

// Nothing runs into the next column or out of the frame (129.2), and the
// rows of a block (a column under one heading) print in one size: where a
// unit, a label or a class line is too wide for its room, every row of its
// block takes the largest size, in half points, at which that row fits
// (not rows of 6, 6.5 and 8 points in one column). A label too wide even
// at 6 points asks no size of its block and moves the equals text right
// after it; a heading begins a new block; a designation too wide even at 6
// points goes on to a second line under "Profile:". Widths at 8 points are
// 1.02 columns a character, at 7.5 0.95625, at 7 0.8925, at 6.5 0.82875,
// at 6 0.765.
TEST_F(RowsTest, TextsKeepInsideTheirRoom) {
  m.Iz = 867400;
  m.MuRd = 12.3f;
  m.MvRd = 4.5f;
  m.Wply = 2156000;
  m.A = 5380;
  constexpr ReportRow kRows[] = {
      // Column 3.
      // " mm4 (prof)", 11 characters after the value at 90.6: 101.8 at 8
      // points, 99.72 at 6.5, past a column before block4LabelX (99.6);
      // 99.0 at 6: 6 points.
      valueRow(kSameLine, 3, "Iz", &Model::Iz, "0.000E+0", "mm4 (prof)"),
      // "Wpl,y M+", 8 characters from 72.6, before half a blank short of
      // the sign of " = " at 79.6 + 1 blank: 8 w <= 7 + w / 2, w <= 0.933:
      // 7 points.
      valueRow(add(1), 3, "Wpl,y M+", &Model::Wply, "0.000E+0", "mm3").withEquals(" = ", 1),
      // 13 characters: 13 w <= 7 + w / 2 at no size down to 6.
      valueRow(add(1), 3, "Wpl,y M+ long", &Model::Wply, "0.000E+0", "mm3")
          .withEquals(" = ", 1),
      // Fits at 8 points by itself.
      valueRow(add(1), 3, "A", &Model::A, "#0", "mm2"),
      // Column 4.
      // " kNm (min)", 10 characters after 120.6: 129.5 at 7 points, past
      // the frame; 128.9 at 6.5.
      valueRow(kSameLine, 4, "Mu,Rd", &Model::MuRd, "0.0", "kNm (min)"),
      // 34 characters from 100.6: 130.9 at 7 points, 128.8 at 6.5.
      textRow(add(1), 4, "Cross Section Class: ", threeClasses, {}, "N/My/Mz"),
      // Fits at 8 points by itself.
      valueRow(add(1), 4, "Mv,Rd", &Model::MvRd, "0.0", "kNm"),
      // A new block of column 3: at 8 points.
      headingRow(add(1), 3, "Weight:"),
      valueRow(add(1), 3, "A", &Model::A, "#0", "mm2"),
      // After "Profile:" (8 bold characters, to 21.76), 32 characters: at
      // 6 points to 46.24, past half a column before block2LabelX (45.1);
      // at 8 points on two lines: "  Tube 1219.5x12.5" (18 characters, to
      // 40.12) and, at the margin one line lower, "(Cold formed)".
      bandHeadingRow(add(1), 0, "Profile:", longDesignation),
  };
  print(kRows);
  const PrintedPage page = printed();
  // Column 3 at the 6 points of its unit.
  EXPECT_EQ(page.one(" mm4 (prof)").font.size, 6);
  EXPECT_NEAR(page.one(" mm4 (prof)").right, 90.6 + 11 * 0.765, 1e-3);
  EXPECT_EQ(page.one("Iz").font.size, 6);
  EXPECT_EQ(page.one("Wpl,y M+").font.size, 6);
  EXPECT_NEAR(page.after("Wpl,y M+")->x, 79.6, kTol);
  EXPECT_EQ(page.one("Wpl,y M+ long").font.size, 6);
  EXPECT_NEAR(page.after("Wpl,y M+ long")->x, 72.6 + 13 * 0.765, 1e-3);
  const auto areas = page.all("A");
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_EQ(areas[0].font.size, 6);
  EXPECT_EQ(page.all("5380")[0].font.size, 6);
  EXPECT_EQ(page.all(" mm2")[0].font.size, 6);
  // Column 4 at the 6.5 points of its unit and class line.
  EXPECT_EQ(page.one(" kNm (min)").font.size, 6.5);
  EXPECT_LE(page.one(" kNm (min)").right, 129.2);
  const GridText classes = page.one("Cross Section Class: ");
  EXPECT_EQ(classes.font.size, 6.5);
  EXPECT_LE(page.one(" N/My/Mz").right, 129.2);
  EXPECT_EQ(page.one("Mv,Rd").font.size, 6.5);
  EXPECT_EQ(page.one(" kNm").font.size, 6.5);
  // The block below the heading at 8.
  EXPECT_EQ(page.one("Weight:").font.size, 8);
  EXPECT_EQ(areas[1].font.size, 8);
  EXPECT_EQ(page.all(" mm2")[1].font.size, 8);
  const GridText first = page.one("  Tube 1219.5x12.5");
  const GridText second = page.one("(Cold formed)");
  EXPECT_EQ(first.font.size, 8);
  EXPECT_NEAR(first.right, 21.76 + 18 * kColumnsPerChar8pt, 1e-3);
  EXPECT_NEAR(second.x, 13.6, kTol);
  EXPECT_NEAR(second.y, first.y + 1, kTol);
  EXPECT_LE(second.right, 45.1);
  // Each row leaves the size as it found it.
  EXPECT_EQ(surface->canvas().FontSize, 8);
}

// A block makes room at its own size first, where its rows leave it: its
// equals signs move right as far as its longest label needs and its values
// end further left as far as its longest unit needs (and 0.01 column more),
// every row at 8 points. (A unit of 7 points stood beside values of 8.)
TEST_F(RowsTest, ABlockMakesRoomAtItsOwnSizeFirst) {
  m.A = 5380;
  m.Aeff = 4210;
  m.MuRd = 12.3f;
  m.MvRd = 4.5f;
  constexpr ReportRow kRows[] = {
      // Column 3: "Wel,y min", 9 characters from 72.6, ends at 81.78; the
      // sign of " = " stands at 79.6 + 1.02 and the label must end half a
      // blank before it, at 80.11: 1.67 columns too far. The values (4
      // characters, from 86.52) leave 86.52 - 1.02 - (79.6 + 3.06) = 2.84
      // columns: " = " moves to 79.6 + 1.67 + 0.01 = 81.28.
      valueRow(kSameLine, 3, "Wel,y min", &Model::A, "#0", "mm2"),
      valueRow(add(1), 3, "Aeff", &Model::Aeff, "#0", "mm2"),
      // Column 4: " kNm (min)", 10 characters after 120.6, ends at 130.8,
      // 1.6 past the frame (129.2); "12.3" leaves 120.6 - 4.08 - 1.02 -
      // (108.6 + 3.06) = 3.84 columns: the values end at 120.6 - 1.61 =
      // 118.99, the unit at 129.19.
      valueRow(kSameLine, 4, "Mu,Rd", &Model::MuRd, "0.0", "kNm (min)"),
      valueRow(add(1), 4, "Mv,Rd", &Model::MvRd, "0.0", "kNm"),
  };
  print(kRows);
  const PrintedPage page = printed();
  for (const char* text : {"Wel,y min", "5380", "Aeff", "4210", "Mu,Rd", "12.3", " kNm (min)",
                           "Mv,Rd", "4.5", " kNm"})
    EXPECT_EQ(page.one(text).font.size, 8) << text;
  EXPECT_NEAR(page.after("Wel,y min")->x, 81.28, 1e-3);
  EXPECT_NEAR(page.after("Aeff")->x, 81.28, 1e-3);
  EXPECT_NEAR(page.one("5380").right, 90.6, kTol);
  EXPECT_NEAR(page.one("12.3").right, 118.99, 1e-3);
  EXPECT_NEAR(page.one("4.5").right, 118.99, 1e-3);
  EXPECT_NEAR(page.one(" kNm (min)").right, 129.19, 1e-3);
}

// A designation that fits at a size between: the first that does.
TEST_F(RowsTest, ADesignationTakesTheLargestSizeThatFits) {
  // After "Profile:" (to 21.76), 26 characters end at 48.28 at 8 points,
  // 44.97 at 7, short of half a column before block2LabelX (45.1).
  constexpr ReportRow kRows[] = {
      bandHeadingRow(kSameLine, 0, "Profile:", shorterDesignation)};
  print(kRows);
  const GridText designation = printed().one("  Tube 114.3x6.3 (Cold f.)");
  EXPECT_EQ(designation.font.size, 7);
  EXPECT_NEAR(designation.right, 21.76 + 26 * 0.8925, 1e-2);
}

TEST_F(RowsTest, AStopSetOutsideTheGridFails) {
  constexpr ReportRow kBad[] = {valueRow(kSameLine, 7, "x", &Model::h, "#0")};
  EXPECT_THROW(print(kBad), CalcFailure);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
