// The result text of the main window: layout of the section, buckling and
// deflection blocks on the result pane (one unit across is one character,
// one unit down one line: see result_pane.h), and the printed page's
// governing load case.
#include "graphics/result_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/main/result_pane.h"
#include "graphics/canvas.h"
#include "model/model.h"
#include "run/recalculate.h"
#include "support/fixtures.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr double kTol = 1e-5;
// A height in device units: the float line of the blocks' rounding, about
// 1e-6 of a line, taken 10 to 12 times.
constexpr double kDeviceTol = 1e-4;

ResultRow row(const std::string& formula, const std::string& numbers, const std::string& ratio,
              const std::string& comment) {
  return {"", formula, numbers, ratio, comment};
}

class ResultText : public ::testing::Test {
 protected:
  void SetUp() override {
    m = std::make_unique<Model>();
    m->ui = &ui;
    canvas().Scale(0, 0, 100, 12);
  }
  Canvas& canvas() { return pane.surface.canvas(); }
  // The texts drawn on one line (y within 1e-4), joined left to right.
  std::string line(double y) const {
    std::string s;
    for (const test::PaneText& t : pane.texts())
      if (std::abs(t.y - y) < 1e-4) s += t.text;
    return s;
  }
  // By value: each call reads the pane again, which ends what an earlier
  // call returned.
  test::PaneText text(const std::string& s) {
    static const test::PaneText none{};
    texts_ = pane.texts();
    const test::PaneText* t = pane.find(texts_, s);
    EXPECT_NE(t, nullptr) << s;
    return t ? *t : none;
  }

  test::RecordingUi ui;
  test::ResultPane pane{ui};
  std::unique_ptr<Model> m;
  std::vector<test::PaneText> texts_;
};

// Rows 1 and 3 shown (row 2 empty): the formulas on consecutive lines from
// y + 1.2, the ratios 0.1 line above them from y + 1.1, one unit right of
// the longest formula: "IR = Vz,Ed/Vz,Rd = 50.0/40.0 = " is 31 characters,
// from x = 1 to 32: column 32, ratios at 33.
TEST_F(ResultText, SectionBlockOnThePane) {
  m->sectionRow1Text = row("IR = NEd/NRd = ", "100.0/400.0 = ", "0.25", " < 1.0 (Ch 6.2.4)");
  m->sectionRow1Color = kColorGreen;
  m->sectionRow3Text = row("IR = Vz,Ed/Vz,Rd = ", "50.0/40.0 = ", "1.25",
                           " > 1.0 (0.00L; Ch 6.2.6)");
  m->sectionRow3Color = kColorRed;
  float y = 0.3f;
  printSectionControl(*m, canvas(), y, 1, 0);

  ASSERT_FALSE(pane.surface.calls.empty());
  EXPECT_EQ(pane.surface.calls.front().kind, test::DrawCall::Clear);
  const auto& heading = text("SECTION CONTROL:");
  EXPECT_NEAR(heading.x, 1, kTol);
  EXPECT_NEAR(heading.y, 0.3, kTol);
  EXPECT_TRUE(heading.bold);
  EXPECT_TRUE(heading.underline);

  const auto& f1 = text("IR = NEd/NRd = 100.0/400.0 = ");
  EXPECT_NEAR(f1.x, 1, kTol);
  EXPECT_NEAR(f1.y, 1.5, kTol);
  EXPECT_FALSE(f1.bold);
  EXPECT_NEAR(text("IR = Vz,Ed/Vz,Rd = 50.0/40.0 = ").y, 2.5, kTol);

  const auto& r1 = text("0.25");
  EXPECT_NEAR(r1.x, 33, kTol);
  EXPECT_NEAR(r1.y, 1.4, kTol);
  EXPECT_TRUE(r1.bold);
  EXPECT_EQ(r1.colour, rgb(0, 128, 0));
  const auto& c1 = text(" < 1.0 (Ch 6.2.4)");
  EXPECT_NEAR(c1.x, 37, kTol);  // right after "0.25"
  EXPECT_FALSE(c1.bold);
  EXPECT_EQ(c1.colour, kBlack);

  const auto& r3 = text("1.25");
  EXPECT_NEAR(r3.x, 33, kTol);
  EXPECT_NEAR(r3.y, 2.4, kTol);
  EXPECT_EQ(r3.colour, rgb(128, 0, 0));
  const auto& c3 = text(" > 1.0 (0.00L; Ch 6.2.6)");
  EXPECT_EQ(c3.colour, kBlack) << "a red ratio is followed by its comment in black";
  EXPECT_FALSE(c3.bold);

  // 1.1 + two shown rows below the heading line.
  EXPECT_NEAR(y, 3.4, kTol);
}

// A pane that took a new size is drawn again from the model, the same calls
// as the recalculation's, without touching the model; after a run that
// ended in an error it stays empty.
TEST_F(ResultText, RedrawnAsShownWithoutChangingTheModel) {
  m->sectionRow1Text = row("IR = NEd/NRd = ", "100.0/400.0 = ", "0.25", " < 1.0 (Ch 6.2.4)");
  m->sectionRow1Color = kColorGreen;
  m->bucklingRow1Text = row("IR = NEd/Nb,y,Rd = ", "100.0/300.0 = ", "0.33", " < 1.0 (Ch 6.3.1)");
  m->bucklingRow1Color = kColorGreen;
  m->sectionType = section::HEA;
  showResults(*m);
  const std::vector<test::DrawCall> shown = pane.surface.calls;
  const float line = m->reportLine;
  pane.surface.forget();
  m->reportLine = 9;  // as a printed report may leave it
  redrawResults(*m, canvas());
  ASSERT_NE(pane.find(pane.texts(), "0.33"), nullptr) << "the buckling block is drawn";
  EXPECT_TRUE(pane.surface.calls == shown) << "the same drawing, call by call";
  EXPECT_EQ(m->reportLine, 9) << "the model is not changed";
  EXPECT_GT(line, 0.3f);

  pane.surface.forget();
  m->calcErrorText = " Calculation Error in the member checks: x ";
  redrawResults(*m, canvas());
  ASSERT_EQ(pane.surface.calls.size(), 1u);
  EXPECT_EQ(pane.surface.calls[0].kind, test::DrawCall::Clear);
}

// The ratio column: the end of the longest formula rounded to a whole unit
// (halves to the even number), plus 1; at least 11.
TEST_F(ResultText, RatioColumnFollowsTheLongestFormula) {
  struct Case { double x; const char* formula; double ratioX; };
  // 13 characters from x: ends at x + 13.
  for (Case c : {Case{1.6, "IR = 12345678", 16},  // 14.6 -> 15
                 Case{1.5, "IR = 12345678", 15},  // 14.5 -> 14
                 Case{2.5, "IR = 12345678", 17},  // 15.5 -> 16
                 Case{1, "IR = ", 11}}) {         // 6: the column stays 10
    pane.surface.forget();
    m->sectionRow1Text = row(c.formula, "", "0.50", "");
    float y = 0;
    printSectionControl(*m, canvas(), y, c.x, 0);
    EXPECT_NEAR(text("0.50").x, c.ratioX, kTol) << c.x;
  }
}

// The user's points on the heading line, relative to L or in metres.
TEST_F(ResultText, UserPointsOnTheHeadingLine) {
  m->calcPointMode = 1;
  m->charPointCount = 3;
  m->charPointX = {0, 1.0f, 2.0f, 3.0f};
  m->L = 4;
  m->cpRelative = 1;
  float y = 0.3f;
  printSectionControl(*m, canvas(), y, 1, 0);
  EXPECT_EQ(line(0.3), "SECTION CONTROL: At: x= 0.25/0.50/0.75 (L)");
  EXPECT_FALSE(text(" At: x= ").bold);

  pane.surface.forget();
  m->cpRelative = 0;
  m->charPointCount = 2;
  y = 0.3f;
  printSectionControl(*m, canvas(), y, 1, 0);
  EXPECT_EQ(line(0.3), "SECTION CONTROL: At: x= 1.00/2.00 (m)");
  EXPECT_NEAR(y, 1.4, kTol) << "no row shown";
}

// The buckling block: heading 0.2 below y, formulas from y + 1.3 (rows 1
// and 2 joined with " = " and ending " ="), ratios at y + 1.3, 2.4, 3.5,
// and y ends at y + 4.5.
TEST_F(ResultText, BucklingBlock) {
  m->sectionType = section::HEA;
  m->useVipping = 1;
  m->bucklingRow1Text = row("IR = NEd/Nb,y,Rd", "100.0/523.4", "0.19", " < 1.0 (Ch 6.3.1)");
  m->bucklingRow2Text = row("IR = NEd/Nb,z,Rd", "100.0/250.0", "0.40", " < 1.0 (Ch 6.3.1)");
  m->bucklingRow3Text = row("IR = My,Ed/Mb,Rd = ", "50.0/100.0 = ", "0.50", " < 1.0 (Ch 6.3.2)");
  m->bucklingRow1Color = m->bucklingRow2Color = kColorGreen;
  m->bucklingRow3Color = kColorGreen;
  float y = 4.4f;
  printBucklingControl(*m, canvas(), y, 1);

  const auto& heading = text("BUCKLING CONTROL:");
  EXPECT_NEAR(heading.y, 4.6, kTol);
  EXPECT_TRUE(heading.bold && heading.underline);
  const auto& ltb = text(" (incl Lateral Torsional Buckling)");
  EXPECT_FALSE(ltb.bold || ltb.underline);
  EXPECT_NEAR(ltb.x, 18, kTol);

  // "IR = NEd/Nb,y,Rd = 100.0/523.4 =" is 32 characters: column 33, ratios at 34.
  EXPECT_NEAR(text("IR = NEd/Nb,y,Rd = 100.0/523.4 =").y, 5.7, kTol);
  EXPECT_NEAR(text("IR = NEd/Nb,z,Rd = 100.0/250.0 =").y, 6.7, kTol);
  EXPECT_NEAR(text("IR = My,Ed/Mb,Rd = 50.0/100.0 = ").y, 7.7, kTol);
  EXPECT_NEAR(text("0.19").y, 5.7, kTol);
  EXPECT_NEAR(text("0.40").y, 6.8, kTol);
  EXPECT_NEAR(text("0.50").y, 7.9, kTol);
  EXPECT_NEAR(text("0.50").x, 34, kTol);
  EXPECT_NEAR(y, 8.9, kTol);
}

// A row that states a check not made shows the statement where a ratio
// stands, bold in red; without a formula it has nothing in the formula
// column (no " = " of rows 1 and 2), and alone it still shows its block.
TEST_F(ResultText, ARowWithoutARatioShowsItsStatementInRed) {
  m->sectionRow1Text = row("IR = NEd/NRd = ", "100.0/400.0 = ", "0.25", " < 1.0 (Ch 6.2.4)");
  m->sectionRow1Color = kColorGreen;
  m->sectionRow2Text = row("", "", "Lateral loads/end moments not checked", "");
  m->sectionRow2Color = kColorRed;
  float y = 0.3f;
  printSectionControl(*m, canvas(), y, 1, 0);
  // "IR = NEd/NRd = 100.0/400.0 = " is 29 characters: ratios at 31.
  const auto& statement = text("Lateral loads/end moments not checked");
  EXPECT_NEAR(statement.x, 31, kTol);
  EXPECT_NEAR(statement.y, 2.4, kTol);
  EXPECT_EQ(statement.colour, rgb(128, 0, 0));
  EXPECT_TRUE(statement.bold);
  EXPECT_EQ(line(2.5), "");

  pane.surface.forget();
  canvas().Scale(0, 0, 100, 12);
  m->bucklingRow1Text = row("", "", "not checked", "");
  m->bucklingRow1Color = kColorRed;
  y = 4.4f;
  printBucklingControl(*m, canvas(), y, 1);
  EXPECT_NE(pane.find(pane.texts(), "BUCKLING CONTROL:"), nullptr);
  EXPECT_EQ(pane.find(pane.texts(), " =  ="), nullptr);
  EXPECT_EQ(text("not checked").colour, rgb(128, 0, 0));
}

// Both deflection rows share the line below the heading, z first with six
// blanks after its comment.
TEST_F(ResultText, DeflectionBlock) {
  m->defLimitZ = 300;
  m->defLimitY = 200;
  m->deflectionZText = row("IR = dz/dzMax = ", "12.0/16.7 = ", "0.72", " < 1.0");
  m->deflectionZColor = kColorGreen;
  m->deflectionYText = row("IR = dy/dyMax = ", "30.0/25.0 = ", "1.20", " > 1.0");
  m->deflectionYColor = kColorRed;
  float y = 8.9f;
  printDeflectionControl(*m, canvas(), y, 1);
  EXPECT_EQ(line(8.9), "DEFLECTION CONTROL: (z: L/300  y: L/200);");
  EXPECT_TRUE(text("DEFLECTION CONTROL:").underline);
  EXPECT_EQ(line(10.0),
            "IR = dz/dzMax = 12.0/16.7 = 0.72 < 1.0      IR = dy/dyMax = 30.0/25.0 = 1.20 > 1.0");
  EXPECT_EQ(text("1.20").colour, rgb(128, 0, 0));
  EXPECT_TRUE(text("0.72").bold);
  EXPECT_NEAR(y, 10.0, kTol);
}

// With every row empty: the section heading alone, no buckling heading, and
// no deflection block (its limits alone, without their heading, stood as a
// stray line): y ends at 0.3 + 1.1 (section) + 1.3 (buckling block without
// rows) = 2.7.
TEST_F(ResultText, EmptyRowsShowTheHeadingsThatStay) {
  m->sectionType = section::HEA;
  m->deflectionControl = kTrue;
  m->defLimitZ = 300;
  m->defLimitY = 300;
  showResults(*m);
  std::string all;
  for (const auto& t : pane.texts()) all += t.text + "|";
  EXPECT_EQ(all, "SECTION CONTROL:|");
  EXPECT_NEAR(m->reportLine, 2.7, kTol);
}

// The HSQ sections and the box with unequal flanges have no buckling block.
TEST_F(ResultText, FamiliesWithoutBucklingBlock) {
  for (int16_t t : {section::HSQSym, section::HSQNonSym, section::BoxNonSym})
    EXPECT_FALSE(hasBucklingBlock(t)) << t;
  for (int16_t t : {section::HEA, section::SHS, section::AngleUnequal, section::ISingleSym,
                    section::Tee, section::Tube, section::General, section::PlateTee,
                    section::PFC})
    EXPECT_TRUE(hasBucklingBlock(t)) << t;
  m->sectionType = section::HSQSym;
  showResults(*m);
  EXPECT_NEAR(m->reportLine, 1.4, kTol);
}

// The printed page starts with the governing load case; the block moves
// down 1.1.
TEST_F(ResultText, PrintedPageStartsWithTheGoverningLoadcase) {
  m->combinationRule = rule::Eq610ab;
  m->governingEquation = 2;
  m->deflectionControl = kTrue;
  m->lcTextEq610a = "6.10a";
  m->lcTextEq610b = "6.10b";
  m->lcTextEq614a = "6.14a";
  float y = 5;
  printSectionControl(*m, canvas(), y, 2, 1);
  EXPECT_TRUE(pane.surface.of(test::DrawCall::Clear).empty()) << "the page is not cleared";
  EXPECT_EQ(line(5), "Governing Loadcase: EN1990 6.10b / EN1990 6.14a");
  EXPECT_NEAR(text("SECTION CONTROL:").y, 6.1, kTol);
  EXPECT_NEAR(text("SECTION CONTROL:").x, 2, kTol);
}

// A right edge: the ratios with their limit and clause end at it at the
// latest; a formula too long for the room left of them is set in a
// narrower font, and where even 6 points is too wide, the printed page
// continues it on the next line (2 units in) with its ratio on that line,
// and the rows after it move down. Every formula of the block stands in
// the smallest size one of them takes (row 2's 6 points), not rows of 6,
// 7 and 8 points beside each other. A character is 0.5 units
// a point: 1 at 8 points, 0.875 at 7, 0.8125 at 6.5, 0.75 at 6; a line
// 1.5 units a point: a text in a narrower font starts lower by the
// difference of the line heights (0.125 lines at 7 points, 0.25 at 6), so
// that it stands on the line of the 8-point ratio beside it.
TEST_F(ResultText, LongFormulasStayLeftOfTheirRatiosOnThePage) {
  // Tail "0.50" + " < 1.0 (Ch 6.2.5)": 21 units; right edge 40: the ratios
  // at 40 - 21 = 19 at the latest, the formulas ending at 18 (from x = 1:
  // room 17).
  m->sectionRow1Text = row("IR = AAAA+BBBB = ", "1.0+2.0 = ", "0.50", " < 1.0 (Ch 6.2.5)");
  m->sectionRow1Color = kColorGreen;
  // 22 characters: 19.25 at 7 points, 17.875 at 6.5, 16.5 at 6: fits at 6.
  m->sectionRow2Text = row("IR = CCCCCCCC = ", "3.0 = ", "0.25", " < 1.0 (Ch 6.2.5)");
  m->sectionRow2Color = kColorGreen;
  m->sectionRow3Text = row("IR = D = ", "4.0 = ", "0.75", " < 1.0 (Ch 6.2.6)");
  m->sectionRow3Color = kColorGreen;
  float y = 5;
  printSectionControl(*m, canvas(), y, 1, 1, 40);

  // Row 1, 27 characters: 20.25 even at 6 points; at the block's 6 points
  // the formula (17 characters, 12.75) and, 2 in, its numbers (10, 7.5) on
  // the next line. Its ratio on the numbers' line, 0.1 above it as every
  // ratio.
  const auto& formula = text("IR = AAAA+BBBB = ");
  EXPECT_NEAR(formula.x, 1, kTol);
  EXPECT_NEAR(formula.y, 7.3 + 0.25, kTol);
  const auto& numbers = text("1.0+2.0 = ");
  EXPECT_NEAR(numbers.x, 3, kTol);
  EXPECT_NEAR(numbers.y, 8.3 + 0.25, kTol);
  EXPECT_NEAR(text("0.50").x, 19, kTol);
  EXPECT_NEAR(text("0.50").y, 8.2, kTol);
  // Row 2 at 6 points, one line lower than without the continuation.
  EXPECT_NEAR(text("IR = CCCCCCCC = 3.0 = ").y, 9.3 + 0.25, kTol);
  EXPECT_NEAR(text("0.25").y, 9.2, kTol);
  // Row 3 would fit as it is: at the block's 6 points.
  EXPECT_NEAR(text("IR = D = 4.0 = ").y, 10.3 + 0.25, kTol);
  EXPECT_NEAR(text("0.75").x, 19, kTol);
  EXPECT_NEAR(y, 11.2, kTol);

  std::vector<double> sizes;
  for (const test::DrawCall& c : pane.surface.of(test::DrawCall::Text)) {
    if (c.text == "IR = AAAA+BBBB = " || c.text == "1.0+2.0 = ") sizes.push_back(c.font.size);
    if (c.text == "IR = CCCCCCCC = 3.0 = ") sizes.push_back(c.font.size);
    if (c.text == "IR = D = 4.0 = ") sizes.push_back(c.font.size);
    // Nothing past the edge.
    EXPECT_LE((c.points[0].x + c.text.size() * 0.5 * c.font.size) / 4, 40 + kTol) << c.text;
  }
  EXPECT_EQ(sizes, (std::vector<double>{6, 6, 6, 6}));
  EXPECT_EQ(canvas().FontSize, 8);
}

// The angle's principal-axis row carries its " = " with its ratio: on the
// pane and on the page the sign stands after the numbers and the ratio
// alone in the ratio column, not "…/26.0  = 14.37" with the sign apart
// from its numbers. The tooltip reads the row as it stands.
TEST_F(ResultText, ARatioWithItsSignShowsTheSignAfterTheNumbers) {
  m->sectionType = section::AngleUnequal;
  m->bucklingRow1Text = row("IR = NEd/Nb,y,Rd", "100.0/300.0", "0.33", " < 1.0 (Ch 6.3.3)");
  m->bucklingRow3Text = row("IR = NEd/Nb,v,Rd  + kvv*Mv,Ed/Mv,Rd  = ", "135.0/326.3+0.66*11.2/8.7",
                            " = 1.26", " > 1.0 (Ch 6.3.3)");
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    pane.surface.forget();
    float y = 0.3f;
    printBucklingControl(*m, canvas(), y, 1, mode, 99);
    const test::PaneText numbers =
        text("IR = NEd/Nb,v,Rd  + kvv*Mv,Ed/Mv,Rd  = 135.0/326.3+0.66*11.2/8.7 = ");
    const test::PaneText ratio = text("1.26");
    const double column = text("0.33").x;
    EXPECT_LE(std::abs(ratio.y - numbers.y), 0.1 + kTol) << "on the row's line";
    EXPECT_NEAR(ratio.x, column, kTol) << "in the ratio column";
    for (const test::PaneText& t : pane.texts()) EXPECT_NE(t.text, " = 1.26");
  }
  showResults(*m);
  std::string tip;
  for (double y = 0; y < 12 && tip.empty(); y += 0.05)
    if (auto t = resultPaneTip(*m, canvas(), y); t && t->find("kvv") != std::string::npos) tip = *t;
  EXPECT_EQ(tip,
            "IR = NEd/Nb,v,Rd  + kvv*Mv,Ed/Mv,Rd  = 135.0/326.3+0.66*11.2/8.7 = 1.26 > 1.0 "
            "(Ch 6.3.3)");
}

// The buckling rows likewise, rows 1 and 2 broken after their formula's
// " =": later rows and the end line move down.
TEST_F(ResultText, ABucklingRowContinuesOnTheNextLine) {
  m->bucklingRow1Text =
      row("IR = NEd/Nb,y,Rd +kyy*My,Ed/My,Rd", "10.0/100.0+1.00*5.0/50.0", "0.20",
          " < 1.0 (Ch 6.3.3)");
  m->bucklingRow3Text = row("IR = My,Ed/Mb,Rd = ", "5.0/50.0 = ", "0.10", " < 1.0 (Ch 6.3.2)");
  float y = 4;
  printBucklingControl(*m, canvas(), y, 1, 1, 50);
  // Row 1: 33 + 3 + 24 + 2 = 62 characters, 46.5 even at 6 points; room 50 -
  // 21 - 1 - 1 = 27. At 7 points "IR = NEd/Nb,y,Rd +kyy*My,Ed/My,Rd =" (35
  // characters, 30.6) is too wide too: broken after its "+" as well.
  // At 7 points, each 0.125 below its line.
  EXPECT_EQ(line(5.425), "IR = NEd/Nb,y,Rd +");
  EXPECT_EQ(line(6.425), "kyy*My,Ed/My,Rd =");
  EXPECT_EQ(line(7.425), "10.0/100.0+1.00*5.0/50.0 =");
  EXPECT_EQ(line(7.3), "0.20 < 1.0 (Ch 6.3.3)");
  EXPECT_NEAR(text("0.20").x, 29, kTol);
  // Row 3, 30 characters, fits at 7 points (26.25).
  EXPECT_NEAR(text("IR = My,Ed/Mb,Rd = 5.0/50.0 = ").y, 8.3 + 0.125, kTol);
  // The ratios: 5.3 + 2 for row 1, on the last of its lines; row 3 on the
  // next line, level with its formula (a tenth of a line lower, 8.4,
  // before); the end 1.0 below.
  EXPECT_NEAR(text("0.10").y, 8.3, kTol);
  EXPECT_NEAR(y, 9.3, kTol);
}

// On the result pane a formula too long for its room is not set smaller
// than a readable size (a 10 px em: 7.5 points at the pane's 96 dpi, so
// never below its own 8 points): it continues on the next lines at 8
// points, and every row after it moves down. The tooltip gives the whole
// row on each of its lines.
TEST_F(ResultText, ThePaneContinuesALongFormula) {
  m->sectionType = section::HEA;
  m->sectionRow1Text = row("IR = NEd/NRd = ", "100.0/400.0 = ", "0.25", " < 1.0 (Ch 6.2.4)");
  m->sectionRow2Text =
      row("IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ",
          "100.0/4000.0+50.0/500.0+20.0/200.0+1.0/2.0+3.0/4.0+5.0/6.0+7.0/8.0 = ", "0.99",
          " < 1.0 (0.50L; Ch 6.2.1)");
  m->bucklingRow1Text = row("IR = NEd/Nb,y,Rd", "100.0/300.0", "0.33", " < 1.0 (Ch 6.3.1)");
  m->bucklingRow3Text = row("IR = My,Ed/Mb,Rd = ", "50.0/100.0 = ", "0.50", " < 1.0 (Ch 6.3.2)");
  showResults(*m);

  // Row 2: 39 + 69 = 108 characters; its tail "0.99 < 1.0 (0.50L; Ch
  // 6.2.1)" is the widest, 28: the ratios at 99 - 28 = 71, room 69 from
  // x = 1. Even at 6 points 81: too wide. The formula (39) on its line,
  // its numbers (69) 2 in, room 67, broken after a "+": 59 characters,
  // then "7.0/8.0 = "; one line of the fixed metrics' 8 points is a unit.
  EXPECT_NEAR(text("IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ").y, 2.5, kTol);
  const auto& numbers = text("100.0/4000.0+50.0/500.0+20.0/200.0+1.0/2.0+3.0/4.0+5.0/6.0+");
  EXPECT_NEAR(numbers.x, 3, kTol);
  EXPECT_NEAR(numbers.y, 3.5, kTol);
  EXPECT_NEAR(text("7.0/8.0 = ").y, 4.5, kTol);
  EXPECT_NEAR(text("0.99").x, 71, kTol);
  EXPECT_NEAR(text("0.99").y, 4.4, kTol);
  for (const test::DrawCall& c : pane.surface.of(test::DrawCall::Text)) {
    EXPECT_GE(c.font.size, 8) << c.text;
    EXPECT_EQ(c.text.find("..."), std::string::npos) << c.text;
    EXPECT_LE((c.points[0].x + c.text.size() * 0.5 * c.font.size) / 4, 99 + kTol) << c.text;
  }
  // Two lines lower than on one line each: the buckling heading at 5.6,
  // its rows at 6.7 and 7.7, the end at 8.8.
  EXPECT_NEAR(text("IR = NEd/Nb,y,Rd = 100.0/300.0 =").y, 6.7, kTol);
  EXPECT_NEAR(text("IR = My,Ed/Mb,Rd = 50.0/100.0 = ").y, 7.7, kTol);
  EXPECT_NEAR(m->reportLine, 8.8, kTol);

  const std::string whole = m->sectionRow2Text[1] + m->sectionRow2Text[2] +
                            "0.99 < 1.0 (0.50L; Ch 6.2.1)";
  EXPECT_EQ(resultPaneTip(*m, canvas(), 1.6), "IR = NEd/NRd = 100.0/400.0 = 0.25 < 1.0 (Ch 6.2.4)");
  for (double y : {2.9, 3.6, 4.9}) EXPECT_EQ(resultPaneTip(*m, canvas(), y), whole) << y;
  EXPECT_EQ(resultPaneTip(*m, canvas(), 6.8),
            "IR = NEd/Nb,y,Rd = 100.0/300.0 = 0.33 < 1.0 (Ch 6.3.1)");
  EXPECT_EQ(resultPaneTip(*m, canvas(), 7.8),
            "IR = My,Ed/Mb,Rd = 50.0/100.0 = 0.50 < 1.0 (Ch 6.3.2)");
  // Headings and the space below the last row show none.
  EXPECT_FALSE(resultPaneTip(*m, canvas(), 0.5));
  EXPECT_FALSE(resultPaneTip(*m, canvas(), 6.0));
  EXPECT_FALSE(resultPaneTip(*m, canvas(), 9.2));
  m->calcErrorText = " Calculation Error ";
  EXPECT_FALSE(resultPaneTip(*m, canvas(), 1.6));
}

// A deflection block under them as well: the formula continues all the
// same, on the lines the More Results button took when it stood in the
// pane's lower right corner; the deflection line follows at 9.9, and the
// text takes 11.1 of the 12 lines on show (its foot at 10.9 and a fifth of
// a line): 133.2 of the 144 device units.
TEST_F(ResultText, AFormulaContinuesOverThePanesLastLines) {
  m->sectionType = section::HEA;
  m->sectionRow2Text =
      row("IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ",
          "100.0/4000.0+50.0/500.0+20.0/200.0+1.0/2.0+3.0/4.0+5.0/6.0+7.0/8.0 = ", "0.99",
          " < 1.0 (0.50L; Ch 6.2.1)");
  m->sectionRow1Text = row("IR = NEd/NRd = ", "100.0/400.0 = ", "0.25", " < 1.0 (Ch 6.2.4)");
  m->bucklingRow1Text = row("IR = NEd/Nb,y,Rd", "100.0/300.0", "0.33", " < 1.0 (Ch 6.3.1)");
  m->bucklingRow3Text = row("IR = My,Ed/Mb,Rd = ", "50.0/100.0 = ", "0.50", " < 1.0 (Ch 6.3.2)");
  m->deflectionControl = kTrue;
  m->deflectionZText = row("IR = dz/dzMax = ", "12.0/16.7 = ", "0.72", " < 1.0");
  showResults(*m);
  EXPECT_NEAR(text("7.0/8.0 = ").y, 4.5, kTol);
  for (const test::PaneText& t : pane.texts()) EXPECT_EQ(t.text.find("..."), std::string::npos);
  EXPECT_NEAR(text("IR = My,Ed/Mb,Rd = 50.0/100.0 = ").y, 7.7, kTol);
  EXPECT_NEAR(text("IR = dz/dzMax = 12.0/16.7 = ").y, 9.9, kTol);
  EXPECT_NEAR(resultPaneHeight(*m, canvas()), 11.1 * 12, kDeviceTol);
  EXPECT_EQ(resultPaneTip(*m, canvas(), 10.5), "IR = dz/dzMax = 12.0/16.7 = 0.72 < 1.0");
}

// The same with row 3 as well (at 5.5): every row after it one line lower,
// the deflection line at 10.9, its foot at 11.9 lines, 142.8 of the 144
// device units on show. A fifth of a line below it would be 145.2: the
// text keeps to the part on show (144) and the pane does not scroll for
// the room under its last line.
TEST_F(ResultText, ALastLineEndingOnThePartOnShowNeedsNoScrolling) {
  m->sectionType = section::HEA;
  m->sectionRow2Text =
      row("IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ",
          "100.0/4000.0+50.0/500.0+20.0/200.0+1.0/2.0+3.0/4.0+5.0/6.0+7.0/8.0 = ", "0.99",
          " < 1.0 (0.50L; Ch 6.2.1)");
  m->sectionRow1Text = row("IR = NEd/NRd = ", "100.0/400.0 = ", "0.25", " < 1.0 (Ch 6.2.4)");
  m->sectionRow3Text = row("IR = Vz,Ed/Vz,Rd = ", "50.0/400.0 = ", "0.13", " < 1.0 (Ch 6.2.6)");
  m->bucklingRow1Text = row("IR = NEd/Nb,y,Rd", "100.0/300.0", "0.33", " < 1.0 (Ch 6.3.1)");
  m->bucklingRow3Text = row("IR = My,Ed/Mb,Rd = ", "50.0/100.0 = ", "0.50", " < 1.0 (Ch 6.3.2)");
  m->deflectionControl = kTrue;
  m->deflectionZText = row("IR = dz/dzMax = ", "12.0/16.7 = ", "0.72", " < 1.0");
  showResults(*m);
  EXPECT_NEAR(text("IR = Vz,Ed/Vz,Rd = 50.0/400.0 = ").y, 5.5, kTol);
  EXPECT_NEAR(text("IR = dz/dzMax = 12.0/16.7 = ").y, 10.9, kTol);
  EXPECT_NEAR(resultPaneHeight(*m, canvas()), 144, kDeviceTol);
}

// Every row a family can show, with the long formula continued: the text
// runs past the 12 lines on show and is never cut. Section rows at 1.5,
// 2.5 (and 3.5, 4.5) and 5.5, the red line at 6.5 (its foot at 7.5, from
// where the next block keeps its room as below a ratio row); the buckling
// heading at 7.7, its rows from 8.8 (ends 8.8 + 1.1 + 1.1 + 1.0 = 12.0);
// the deflection line at 13.1, its foot at 14.1: 14.3 lines, 171.6 device
// units, and the window lets the pane scroll (the fixed metrics' line of 8
// points is already a twelfth of the part on show: no closer spacing). On
// the pane made that tall (180 device units, 144 on show) every text
// stands where it stood, one unit still 12 device units.
TEST_F(ResultText, TheTextRunsPastTheLinesOnShowUncut) {
  m->sectionType = section::HEA;
  m->sectionRow1Text = row("IR = NEd/NRd = ", "100.0/400.0 = ", "0.25", " < 1.0 (Ch 6.2.4)");
  m->sectionRow2Text =
      row("IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ",
          "100.0/4000.0+50.0/500.0+20.0/200.0+1.0/2.0+3.0/4.0+5.0/6.0+7.0/8.0 = ", "0.99",
          " < 1.0 (0.50L; Ch 6.2.1)");
  m->sectionRow3Text = row("IR = Vz,Ed/Vz,Rd = ", "50.0/400.0 = ", "0.13", " < 1.0 (Ch 6.2.6)");
  m->notCheckedText = "loads in y are not checked by this section";
  m->bucklingRow1Text = row("IR = NEd/Nb,y,Rd", "100.0/300.0", "0.33", " < 1.0 (Ch 6.3.1)");
  m->bucklingRow2Text = row("IR = NEd/Nb,z,Rd", "100.0/200.0", "0.50", " < 1.0 (Ch 6.3.1)");
  m->bucklingRow3Text = row("IR = My,Ed/Mb,Rd = ", "50.0/100.0 = ", "0.50", " < 1.0 (Ch 6.3.2)");
  m->deflectionControl = kTrue;
  m->deflectionZText = row("IR = dz/dzMax = ", "12.0/16.7 = ", "0.72", " < 1.0");
  const std::string whole =
      m->sectionRow2Text[1] + m->sectionRow2Text[2] + "0.99 < 1.0 (0.50L; Ch 6.2.1)";
  for (const double tall : {144.0, 180.0}) {
    SCOPED_TRACE(tall);
    pane.surface.forget();
    pane.surface.resize(400, tall);
    pane.surface.setShownHeight(144);
    showResults(*m);
    for (const test::DrawCall& c : pane.surface.of(test::DrawCall::Text)) {
      EXPECT_EQ(c.text.find("..."), std::string::npos) << c.text;
      EXPECT_GE(c.font.size, 8) << c.text;
    }
    EXPECT_NEAR(text("IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ").y, 2.5, kTol);
    EXPECT_NEAR(text("7.0/8.0 = ").y, 4.5, kTol);
    EXPECT_NEAR(text("IR = Vz,Ed/Vz,Rd = 50.0/400.0 = ").y, 5.5, kTol);
    EXPECT_NEAR(text("loads in y are not checked by this section").y, 6.5, kTol);
    EXPECT_NEAR(text("IR = My,Ed/Mb,Rd = 50.0/100.0 = ").y, 10.8, kTol);
    EXPECT_NEAR(text("IR = dz/dzMax = 12.0/16.7 = ").y, 13.1, kTol);
    EXPECT_NEAR(resultPaneHeight(*m, canvas()), 14.3 * 12, kDeviceTol);
    EXPECT_EQ(resultPaneTip(*m, canvas(), 2.9), whole);
    EXPECT_EQ(resultPaneTip(*m, canvas(), 4.6), whole);
    EXPECT_EQ(resultPaneTip(*m, canvas(), 6.6), "loads in y are not checked by this section");
    EXPECT_EQ(resultPaneTip(*m, canvas(), 13.5), "IR = dz/dzMax = 12.0/16.7 = 0.72 < 1.0");
  }
  // A run that ended in an error leaves nothing to show.
  m->calcErrorText = " Calculation Error ";
  EXPECT_EQ(resultPaneHeight(*m, canvas()), 0);
}

// The same rows on a pane whose font's line is less than a twelfth of it
// (7 points: 10.5 device units of the 12). A character is 0.875 of a unit
// across: row 2's numbers (69) fit 2 in, on one further line. With lines
// of 12 the text would end at 12.875 lines (the deflection line at
// 11.875), 154.5 device units of the 144 on show; single-spaced, in lines
// of 10.5, it fits: section rows at 1.5, 2.5 (and 3.5) and 4.5, the red
// line at 5.5 (its foot at 6.5), the buckling heading at 6.7, its rows at
// 7.8, 8.8 and 9.8, the deflection line at 12.1 (127.05 device units), its
// foot at 13.1 and a fifth: 139.65 device units, no scrolling.
TEST_F(ResultText, ATallTextIsSetSingleSpacedBeforeThePaneScrolls) {
  m->sectionType = section::HEA;
  canvas().FontSize = 7;
  m->sectionRow1Text = row("IR = NEd/NRd = ", "100.0/400.0 = ", "0.25", " < 1.0 (Ch 6.2.4)");
  m->sectionRow2Text =
      row("IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ",
          "100.0/4000.0+50.0/500.0+20.0/200.0+1.0/2.0+3.0/4.0+5.0/6.0+7.0/8.0 = ", "0.99",
          " < 1.0 (0.50L; Ch 6.2.1)");
  m->sectionRow3Text = row("IR = Vz,Ed/Vz,Rd = ", "50.0/400.0 = ", "0.13", " < 1.0 (Ch 6.2.6)");
  m->notCheckedText = "loads in y are not checked by this section";
  m->bucklingRow1Text = row("IR = NEd/Nb,y,Rd", "100.0/300.0", "0.33", " < 1.0 (Ch 6.3.1)");
  m->bucklingRow2Text = row("IR = NEd/Nb,z,Rd", "100.0/200.0", "0.50", " < 1.0 (Ch 6.3.1)");
  m->bucklingRow3Text = row("IR = My,Ed/Mb,Rd = ", "50.0/100.0 = ", "0.50", " < 1.0 (Ch 6.3.2)");
  m->deflectionControl = kTrue;
  m->deflectionZText = row("IR = dz/dzMax = ", "12.0/16.7 = ", "0.72", " < 1.0");
  showResults(*m);
  // Device units down, at lines of 10.5.
  auto top = [&](const std::string& text) {
    for (const test::DrawCall& c : pane.surface.of(test::DrawCall::Text))
      if (c.text == text) return c.points[0].y / 10.5;
    ADD_FAILURE() << text;
    return -1.0;
  };
  EXPECT_NEAR(top("IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = "), 2.5, kTol);
  EXPECT_NEAR(top("100.0/4000.0+50.0/500.0+20.0/200.0+1.0/2.0+3.0/4.0+5.0/6.0+7.0/8.0 = "), 3.5,
              kTol);
  EXPECT_NEAR(top("IR = Vz,Ed/Vz,Rd = 50.0/400.0 = "), 4.5, kTol);
  EXPECT_NEAR(top("loads in y are not checked by this section"), 5.5, kTol);
  EXPECT_NEAR(top("IR = My,Ed/Mb,Rd = 50.0/100.0 = "), 9.8, kTol);
  EXPECT_NEAR(top("IR = dz/dzMax = 12.0/16.7 = "), 12.1, kTol);
  for (const test::DrawCall& c : pane.surface.of(test::DrawCall::Text)) {
    EXPECT_LE(c.points[0].y + 10.5, 144 + kTol) << c.text;
    EXPECT_EQ(c.font.size, 7) << c.text;
  }
  EXPECT_NEAR(resultPaneHeight(*m, canvas()), 13.3 * 10.5, kDeviceTol);
  // The tooltip reads the pane in the lines it was drawn in.
  EXPECT_EQ(resultPaneTip(*m, canvas(), 12.5), "IR = dz/dzMax = 12.0/16.7 = 0.72 < 1.0");
  EXPECT_EQ(resultPaneTip(*m, canvas(), canvas().userY(12.5 * 10.5)),
            "IR = dz/dzMax = 12.0/16.7 = 0.72 < 1.0");
}

// Continued rows stand one line of the pane's font apart where that is
// less than a unit: 144 device units on show, 12 lines of 12, the font's
// line 10.5 (0.875 of a unit, fixed metrics of 7 points: the canvas's own
// size, set smaller for this pane). The row's three lines at 2.5, 3.375
// and 4.25, its ratio on the last 0.1 above; the next row one unit below.
// A pane lower than 12 lines of its font (the main window at its first
// size): 96 device units on show, a twelfth 8, the font's line 12. Lines
// a twelfth apart set the bold red line over the heading below it (its
// foot at 2.5 x 8 + 12 = 32, the heading's top at 3.6 x 8 = 28.8). The
// lines stand a line of the font apart instead, in device units: heading
// 0.3 x 12 = 3.6, row 1 at 1.5 x 12 = 18, the red line at 2.5 x 12 = 30
// (its foot at 3.5 lines, 42), the buckling heading 0.2 below that foot at
// 3.7 x 12 = 44.4, its row at 4.8 x 12 = 57.6; the last row's foot with
// its tenth, 5.9 lines, and a fifth below it: 6.1 x 12 = 73.2 device units.
TEST_F(ResultText, APaneLowerThanTwelveLinesOfItsFontKeepsTheLinesApart) {
  m->sectionType = section::Tee;
  m->sectionRow1Text = row("IR = NEd/NRd = ", "100.0/400.0 = ", "0.25", " < 1.0 (Ch 6.2.4)");
  m->notCheckedText = "Lateral loads/end moments not checked";
  m->bucklingRow1Text = row("IR = NEd/Nb,y,Rd", "100.0/300.0", "0.33", " < 1.0 (Ch 6.3.1)");
  pane.surface.resize(400, 96);
  pane.surface.setShownHeight(96);
  showResults(*m);
  auto top = [&](const std::string& text) {
    for (const test::DrawCall& c : pane.surface.of(test::DrawCall::Text))
      if (c.text == text) return c.points[0].y;
    ADD_FAILURE() << text;
    return -1.0;
  };
  EXPECT_NEAR(top("SECTION CONTROL:"), 3.6, kDeviceTol);
  EXPECT_NEAR(top("IR = NEd/NRd = 100.0/400.0 = "), 18, kDeviceTol);
  EXPECT_NEAR(top("Lateral loads/end moments not checked"), 30, kDeviceTol);
  EXPECT_NEAR(top("BUCKLING CONTROL:"), 44.4, kDeviceTol);
  EXPECT_GE(top("BUCKLING CONTROL:"), top("Lateral loads/end moments not checked") + 12);
  EXPECT_NEAR(top("IR = NEd/Nb,y,Rd = 100.0/300.0 ="), 57.6, kDeviceTol);
  EXPECT_NEAR(resultPaneHeight(*m, canvas()), 73.2, kDeviceTol);
}

// A section without a buckling block (the box with unequal flanges) that
// leaves a load unchecked, with its deflection: the red line stands a
// tenth below its line (2.5), and the deflection heading, which stands on
// its line, a whole line below it (3.5, not 3.4 inside the red line);
// its rows 1.1 lower (4.6).
TEST_F(ResultText, TheDeflectionHeadingStandsClearOfTheRedLineAboveIt) {
  m->sectionType = section::BoxNonSym;
  m->sectionRow1Text = row("IR = My,Ed/My,Rd = ", "50.0/400.0 = ", "0.13", " < 1.0 (Ch 6.2.5)");
  m->notCheckedText = "axial force is not checked by this section";
  m->deflectionControl = kTrue;
  m->deflectionZText = row("IR = dz/dzMax = ", "12.0/16.7 = ", "0.72", " < 1.0");
  showResults(*m);
  EXPECT_NEAR(text("axial force is not checked by this section").y, 2.5, kTol);
  EXPECT_NEAR(text("DEFLECTION CONTROL:").y, 3.5, kTol);
  EXPECT_NEAR(text("IR = dz/dzMax = 12.0/16.7 = ").y, 4.6, kTol);
}

TEST_F(ResultText, ContinuedLinesStandOneLineOfTheFontApart) {
  m->sectionType = section::HSQSym;  // no buckling block
  canvas().FontSize = 7;
  m->sectionRow1Text = row("IR = NEd/NRd = ", "100.0/400.0 = ", "0.25", " < 1.0 (Ch 6.2.4)");
  m->sectionRow2Text =
      row("IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ",
          "100.0/4000.0+50.0/500.0+20.0/200.0+1.0/2.0+3.0/4.0+5.0/6.0+7.0/8.0+"
          "9.0/10.0+11.0/12.0 = ",
          "0.99", " < 1.0 (0.50L; Ch 6.2.1)");
  m->sectionRow3Text = row("IR = Vz,Ed/Vz,Rd = ", "50.0/400.0 = ", "0.13", " < 1.0 (Ch 6.2.6)");
  showResults(*m);
  // At 7 points a character is 3.5 device units, 0.875 of a unit; every
  // text of the same size stands on its line without a drop.
  EXPECT_NEAR(text("IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ").y, 2.5, kTol);
  const std::vector<test::PaneText> shown = pane.texts();
  std::vector<double> continued;
  for (const test::PaneText& t : shown)
    if (t.x > 2.5 && t.x < 3.5) continued.push_back(t.y);
  ASSERT_EQ(continued.size(), 2u);
  EXPECT_NEAR(continued[0], 3.375, kTol);
  EXPECT_NEAR(continued[1], 4.25, kTol);
  EXPECT_NEAR(text("0.99").y, 4.15, kTol);
  EXPECT_NEAR(text("IR = Vz,Ed/Vz,Rd = 50.0/400.0 = ").y, 5.25, kTol);
}

// On a pane of twice the resolution (192 dpi, the same 400 x 144 device
// units) 6.5 points are a 17 px em, well readable: a formula too long for
// its room is set smaller on its own line there while a narrower font
// fits. 84 characters: 73.5 units at 7 points, 68.25 at 6.5 (room 69).
TEST(ResultPaneResolution, AFinerPaneSetsALongFormulaSmallerWhileReadable) {
  test::RecordingUi ui;
  test::RecordingSurface surface(400, 144, 192);
  ui.surfaces["membrix.pic_result"] = &surface;
  auto m = std::make_unique<Model>();
  m->ui = &ui;
  m->sectionType = section::HSQSym;  // no buckling block
  m->sectionRow1Text = row("IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ",
                           "100.0/4000.0+50.0/500.0+20.0/200.0+1.0/2.0 = ", "0.99",
                           " < 1.0 (0.50L; Ch 6.2.1)");
  showResults(*m);
  const std::string whole = m->sectionRow1Text[1] + m->sectionRow1Text[2];
  ASSERT_EQ(whole.size(), 84u);
  bool found = false;
  for (const test::DrawCall& c : surface.of(test::DrawCall::Text)) {
    if (c.text != whole) continue;
    found = true;
    EXPECT_EQ(c.font.size, 6.5);
  }
  EXPECT_TRUE(found) << "on one line, whole";
}

// A governing load case too long for the page continues on the next line,
// broken between words; the block follows one line lower.
TEST_F(ResultText, ALongGoverningLoadcaseContinuesOnTheNextLine) {
  m->combinationRule = rule::Eq610;
  m->deflectionControl = kTrue;
  m->lcTextEq610 = "Eq 6.10: LC = 1.35*G + 1.5*Q1";
  m->lcTextEq614a = "Eq 6.14a: LC = G + Q1";
  float y = 5;
  printSectionControl(*m, canvas(), y, 2, 1, 60);
  // "Governing Loadcase: EN1990 Eq 6.10: LC = 1.35*G + 1.5*Q1 / EN1990 Eq
  // 6.14a: LC = G + Q1" is 87 characters; 58 fit from x = 2.
  EXPECT_EQ(line(5), "Governing Loadcase: EN1990 Eq 6.10: LC = 1.35*G + 1.5*Q1 /");
  EXPECT_EQ(line(6), "EN1990 Eq 6.14a: LC = G + Q1");
  EXPECT_NEAR(text("SECTION CONTROL:").y, 7.1, kTol);
}

// With SLS ticked, a member whose run computes no deflection has no
// deflection block on the pane, nor on the page: neither its heading nor
// the limits "(z: L/300  y: L/300);" alone. A beam under a lateral load
// keeps both, on one line.
TEST(ResultTextAfterARun, TheDeflectionBlockStandsOnlyWithItsRows) {
  struct Case {
    const char* member;
    int16_t sectionType, loadMode;
    float q;  // the uniform load in z, kN/m (the axial load 100 kN stays)
    bool rows;
  };
  for (const Case& c : {Case{"a pure column", section::HEA, kLoadModeMemberLoads, 0, false},
                        Case{"the T", section::Tee, kLoadModeMemberLoads, 10, false},
                        Case{"end forces", section::HEA, kLoadModeEndForces, 10, false},
                        Case{"a beam", section::HEA, kLoadModeMemberLoads, 10, true}}) {
    SCOPED_TRACE(c.member);
    test::RecordingUi ui;
    test::ResultPane pane{ui};
    auto m = test::startedModel(&ui);
    m->sectionType = c.sectionType;
    m->loadMode = c.loadMode;
    m->loadQValue[1] = c.q;
    m->deflectionControl = kTrue;
    m->defLimitZ = m->defLimitY = 300;
    pane.surface.forget();
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    // One copy of the texts: the pointers below point into it.
    const std::vector<test::PaneText> texts = pane.texts();
    std::string all;
    for (const test::PaneText& t : texts) all += t.text + "|";
    EXPECT_EQ(all.find("L/300") != std::string::npos, c.rows) << all;
    const test::PaneText* heading = pane.find(texts, "DEFLECTION CONTROL:");
    const test::PaneText* limits = pane.find(texts, " (z: L/300  y: L/300);");
    EXPECT_EQ(heading != nullptr, c.rows) << all;
    if (c.rows && heading && limits) {
      EXPECT_NEAR(limits->y, heading->y, kTol);
    }

    // The page's block alike: nothing, and the line unchanged.
    test::RecordingSurface page(400, 144);
    float y = 20;
    printDeflectionControl(*m, page.canvas(), y, 1);
    EXPECT_EQ(page.of(test::DrawCall::Text).empty(), !c.rows);
    EXPECT_NEAR(y, c.rows ? 21.1 : 20, kTol);
  }
}

TEST(GoverningLoadcase, ByRule) {
  auto m = std::make_unique<Model>();
  m->lcTextEq610 = "A";
  m->lcTextEq610a = "B";
  m->lcTextEq610b = "C";
  m->lcTextEq614a = "D";
  m->lcTextULS = "E";
  m->lcTextSLS = "F";
  m->lcTextBasicLoads = "G";
  struct Case { int16_t rule, equation, deflection; const char* text; };
  for (Case c : {Case{0, 0, 0, " EN1990 A"}, Case{1, 0, 0, " EN1990 B"},
                 Case{2, 0, 0, " EN1990 C"}, Case{3, 1, 0, " EN1990 B"},
                 Case{3, 2, 0, " EN1990 C"}, Case{4, 0, 0, " E"}, Case{5, 0, 0, " G"},
                 Case{6, 0, 0, ""}, Case{0, 0, kTrue, " EN1990 A / EN1990 D"},
                 Case{4, 0, kTrue, " E / F"}, Case{5, 0, kTrue, " G"}}) {
    m->combinationRule = c.rule;
    m->governingEquation = c.equation;
    m->deflectionControl = c.deflection;
    EXPECT_EQ(governingLoadcaseText(*m), c.text) << c.rule << " " << c.deflection;
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
