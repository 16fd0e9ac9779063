// The result text of the main window: layout of the section, buckling and
// deflection blocks on the result pane (one unit across is one character,
// one unit down one line: see result_pane.h), and the printed page's
// governing load case.
#include "main/result_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/main/result_pane.h"
#include "graphics/canvas.h"
#include "model/model.h"

namespace membrix {
namespace {

constexpr double kTol = 1e-5;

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
  const test::PaneText& text(const std::string& s) {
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
  redrawResults(*m);
  ASSERT_NE(pane.find(pane.texts(), "0.33"), nullptr) << "the buckling block is drawn";
  EXPECT_TRUE(pane.surface.calls == shown) << "the same drawing, call by call";
  EXPECT_EQ(m->reportLine, 9) << "the model is not changed";
  EXPECT_GT(line, 0.3f);

  pane.surface.forget();
  m->calcErrorText = " Calculation Error in the member checks: x ";
  redrawResults(*m);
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
// the deflection block's limits line.
TEST_F(ResultText, EmptyRowsShowTheHeadingsThatStay) {
  m->sectionType = section::HEA;
  m->deflectionControl = kTrue;
  m->defLimitZ = 300;
  m->defLimitY = 300;
  showResults(*m);
  std::string all;
  for (const auto& t : pane.texts()) all += t.text + "|";
  EXPECT_EQ(all, "SECTION CONTROL:| (z: L/300  y: L/300);|");
  // 0.3 + 1.1 (section) + 1.3 (buckling block without rows); the
  // deflection block then starts there.
  EXPECT_NEAR(text(" (z: L/300  y: L/300);").y, 2.7, kTol);
  EXPECT_NEAR(m->reportLine, 3.8, kTol);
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

}  // namespace
}  // namespace membrix
