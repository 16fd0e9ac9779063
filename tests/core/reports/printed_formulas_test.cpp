// The formulas of the angle and T result rows as a checker reads them, in
// the main window's result pane and on the printed stability report: the
// numbers of every formula, evaluated with a calculator (over the rounding
// of each printed number: support/printed_formula.h), give the ratio
// printed beside it. The members put every kind of term into the rows:
// moments that add and moments that relieve at the governing point, a
// tension corner, shift moments of a class 4 section of either sign and of
// 0, principal-axis rows about u and about v.
#include <gtest/gtest.h>

#include <cctype>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/number_format.h"
#include "core/main/result_pane.h"
#include "model/model.h"
#include "reports/report_commands.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/printed_formula.h"
#include "support/recording_printer.h"
#include "support/recording_surface.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// A printed formula (its lines joined) and the line it ends on.
struct Formula {
  std::string text;
  double x = 0, y = 0;
};
// A printed ratio: bold, in its row's colour, on its formula's last line.
struct Ratio {
  std::string text;
  double y = 0;
};

// One text as drawn: the pane's and the page's, in their own units.
struct Drawn {
  std::string text;
  double x = 0, y = 0;
  bool bold = false;
};

// The formulas and ratios of the result rows among the texts drawn, in
// the order drawn: a formula begins with "IR = " and goes on over the
// lines that follow it further right; a ratio is a bold number text.
void readRows(const std::vector<Drawn>& texts, std::vector<Formula>& formulas,
              std::vector<Ratio>& ratios) {
  bool open = false;  // the last text began or went on with a formula
  for (const Drawn& t : texts) {
    const bool ratio = t.bold && !t.text.empty() &&
                       (std::isdigit(static_cast<unsigned char>(t.text[0])) ||
                        t.text.rfind(" = ", 0) == 0);
    Formula* last = formulas.empty() ? nullptr : &formulas.back();
    if (ratio) {
      ratios.push_back({t.text, t.y});
      open = false;
    } else if (t.text.rfind("IR = ", 0) == 0) {
      formulas.push_back({t.text, t.x, t.y});
      open = true;
    } else if (open && !t.bold && t.x > last->x && t.y > last->y && t.y < last->y + 1.5) {
      last->text += t.text;  // a continuation line of a long formula
      last->y = t.y;
    } else {
      open = false;
    }
  }
}

// Every formula has its ratio on its last line, and they agree; none is
// cut with "..." (the pane, like the page, continues a long one on further
// lines). The number of rows checked.
int expectFormulasGiveTheirRatios(const std::vector<Drawn>& texts, const char* where) {
  std::vector<Formula> formulas;
  std::vector<Ratio> ratios;
  readRows(texts, formulas, ratios);
  int checked = 0;
  for (const Formula& f : formulas) {
    const Ratio* beside = nullptr;
    for (const Ratio& r : ratios)
      if (std::fabs(r.y - f.y) < 0.5) beside = &r;
    EXPECT_NE(beside, nullptr) << where << ": no ratio beside \"" << f.text << "\"";
    if (!beside) continue;
    // One "=" before the ratio, not "... = = 3.70".
    const std::string end = f.text.substr(0, f.text.find_last_not_of(' ') + 1);
    EXPECT_FALSE(end.ends_with("=") && beside->text.rfind(" = ", 0) == 0)
        << where << ": \"" << f.text << "\" then \"" << beside->text << "\"";
    EXPECT_EQ(f.text.find("..."), std::string::npos) << where << ": cut \"" << f.text << "\"";
    EXPECT_TRUE(test::formulaGivesRatioAsWritten(f.text, beside->text)) << where;
    ++checked;
  }
  return checked;
}

// The check itself: the rows the program printed before, which a reader
// could not add up, fail it; the same rows as they add up pass.
TEST(PrintedFormulaCheck, RejectsRowsThatDoNotAddUp) {
  using test::formulaGivesRatio;
  // An angle's principal-axis sum with Mv subtracted that the ratio adds:
  // 0.149 + 1.088 - 2.103 = -0.87.
  EXPECT_FALSE(formulaGivesRatio(
      "IR = NEd/NRd+Mu,Ed/Mu,Rd+Mv,Ed/Mv,Rd = 270.0/1811.7+68.9/63.3-57.0/27.1 = ", "3.34"));
  EXPECT_TRUE(formulaGivesRatio(
      "IR = NEd/NRd+Mu,Ed/Mu,Rd+Mv,Ed/Mv,Rd = 270.0/1811.7+68.9/63.3+57.0/27.1 = ", "3.34"));
  // A T's shift moment printed negative: 0.204 + 1.12 x -2.9 / 22.2 = 0.06.
  EXPECT_FALSE(formulaGivesRatio(
      "IR = NEd/Nb,y,Rd +kyy*(My,Ed+dMy,Ed)/(xLT*My,Rd)  = "
      "135.0/662.0+1.12*(0.0-2.9)/(1.00*22.2) =",
      "0.35"));
  EXPECT_TRUE(formulaGivesRatio(
      "IR = NEd/Nb,y,Rd +kyy*(My,Ed+dMy,Ed)/(xLT*My,Rd)  = "
      "135.0/662.0+1.12*(0.0+2.9)/(1.00*22.2) =",
      "0.35"));
  // A shift moment of 0 printed "(0.00.0)" is no number.
  EXPECT_FALSE(formulaGivesRatio("IR = ... = 300.0/987.5+(0.00.0)/30.9+(0.0-0.8)/14.5 = ", "0.36"));
  // The numbers stand between the formula's last "=" and its closing one.
  EXPECT_EQ(test::formulaNumbers("IR = NEd/Nb,y,Rd  = 31.8/93.9 ="), "31.8/93.9");
  // A rounding of the printed numbers is no fault: 0.7/5.8 stands for
  // 0.65/5.85 to 0.75/5.75.
  EXPECT_TRUE(formulaGivesRatio("IR = X = 0.7/5.8 = ", "0.13"));
  EXPECT_FALSE(formulaGivesRatio("IR = X = 0.7/5.8 = ", "0.15"));
  // As written, a calculator gives 0.7 / 5.8 = 0.1207: 0.12, not 0.13;
  // the flat bar's "270.0/1.7" gives 158.82, not its 154.66, which
  // "270.0/1.746" gives (154.639).
  using test::formulaGivesRatioAsWritten;
  EXPECT_FALSE(formulaGivesRatioAsWritten("IR = X = 0.7/5.8 = ", "0.13"));
  EXPECT_TRUE(formulaGivesRatioAsWritten("IR = X = 0.7/5.8 = ", "0.12"));
  EXPECT_FALSE(formulaGivesRatioAsWritten("IR = X = 270.0/1.7+0.00*198.8/(0.28*24.0) = ",
                                          "154.66"));
  EXPECT_TRUE(formulaGivesRatioAsWritten("IR = X = 270.0/1.746+0.00*198.8/(0.28*24.0) = ",
                                         "154.64"));
  // The signed tension the linear sum adds by its magnitude: -100 / 3994.7
  // + 300 / 447.1 = 0.646, printed 0.70; |N|: 0.0250 + 0.6710 = 0.696.
  EXPECT_FALSE(formulaGivesRatioAsWritten("IR = X = -100.0/3994.7+300.0/447.1 = ", "0.70"));
  EXPECT_TRUE(formulaGivesRatioAsWritten("IR = X = 100.0/3994.7+300.0/447.1 = ", "0.70"));
  // To the last digit: 1553.5 / 17.733 = 87.60503 reads 87.61, not the
  // 87.60 beside it (0.00503 off, within half a unit of the last digit
  // and a millionth of the ratio); 1553.5 / 17.7333 = 87.60355 reads
  // 87.60. A calculator's 0.5 / 4.0 = 0.125 rounds, halves away from
  // zero, to 0.13, not 0.12; 0.48 / 4.0 = 0.12.
  EXPECT_FALSE(formulaGivesRatioAsWritten("IR = X = 1553.5/17.733 = ", "87.60"));
  EXPECT_TRUE(formulaGivesRatioAsWritten("IR = X = 1553.5/17.7333 = ", "87.60"));
  EXPECT_FALSE(formulaGivesRatioAsWritten("IR = dz/dzMax = 0.5/4.0 = ", "0.12"));
  EXPECT_TRUE(formulaGivesRatioAsWritten("IR = dz/dzMax = 0.48/4.0 = ", "0.12"));
}

class PrintedFormulas : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::startedModel(&ui);
    m->gammaM0 = 1.0;
    m->gammaM1 = 1.0f;
    m->loadMode = kLoadModeEndForces;
    m->VyEndforce = m->VzEndforce = {};
  }
  void endForces(float N, float My0, float MyL, float Mz0, float MzL) {
    m->NEndforce = N;
    m->MyEndforce[1] = My0;
    m->MyEndforce[2] = MyL;
    m->MzEndforce[1] = Mz0;
    m->MzEndforce[2] = MzL;
  }
  void equal(float h, float t) {
    m->sectionType = section::AngleEqual;
    for (int i = 0; i <= 61; ++i)
      if (m->tableL1[i][1] == h && m->tableL1[i][2] == t) m->rowL1 = static_cast<int16_t>(i);
  }
  void unequal(float h, float b, float t) {
    m->sectionType = section::AngleUnequal;
    for (int i = 0; i <= 48; ++i)
      if (m->tableL2[i][1] == h && m->tableL2[i][2] == b && m->tableL2[i][3] == t)
        m->rowL2 = static_cast<int16_t>(i);
  }

  // The member recalculated, its rows read in the pane and on the printed
  // stability report; how many formulas each shows.
  struct Shown {
    int pane = 0, page = 0;
  };
  Shown check() {
    pane.surface.forget();
    recalculate(*m);
    EXPECT_EQ(m->calcErrorText, "");
    std::vector<Drawn> onPane;
    for (const test::PaneText& t : pane.texts()) onPane.push_back({t.text, t.x, t.y, t.bold});
    Shown shown;
    shown.pane = expectFormulasGiveTheirRatios(onPane, "result pane");

    test::RecordingPrinter printer;
    ReportCommands commands{printer};
    commands.printStabReport(*m);
    EXPECT_EQ(printer.documents.size(), 1u);
    if (printer.documents.empty()) return shown;
    // Every text of the page in its grid (in whatever font: without
    // compression the rows are set in the canvas's "Arial").
    const test::RecordingSurface& page = *printer.documents[0];
    const double cx = m->pageColumns / page.width(), cy = m->pageLines / page.height();
    std::vector<Drawn> onPage;
    for (const test::DrawCall& c : page.of(test::DrawCall::Text))
      onPage.push_back({c.text, c.points[0].x * cx, c.points[0].y * cy, c.font.bold});
    shown.page = expectFormulasGiveTheirRatios(onPage, "stability report");
    return shown;
  }
  // The rows the result text shows: section rows and buckling rows that
  // have a formula.
  int rowsWithFormulas() const {
    int n = 0;
    for (const ResultRow* r : {&m->sectionRow1Text, &m->sectionRow2Text, &m->sectionRow3Text,
                               &m->bucklingRow1Text, &m->bucklingRow2Text, &m->bucklingRow3Text})
      n += (*r)[1].rfind("IR = ", 0) == 0 ? 1 : 0;
    return n;
  }
  void expectEveryRowChecked() {
    const Shown s = check();
    for (const auto& message : ui.messages) ADD_FAILURE() << message.text;
    EXPECT_EQ(s.pane, rowsWithFormulas());
    EXPECT_EQ(s.page, rowsWithFormulas());
  }

  test::RecordingUi ui;
  test::ResultPane pane{ui};
  std::unique_ptr<Model> m;
};

// L 150x150x18 S355, 2 m: at the governing fibre of the principal-axis
// sum, on the toe arc of the h-leg at (13.690, 149.098) from the heel
// (Mu,Rd 61.73 and Mv,Rd 28.94 there), the axial force and both moments
// add: 0.149029 + 68.872 / 61.730 + 56.993 / 28.938 = 3.234249 (the
// outline's arc sampled every 0.005 mm; "270.0/1811.7+68.9/63.3-57.0/27.1
// = 3.34" at the square corner read -0.87 before); then with the moments
// turned so that Mv relieves the fibre.
TEST_F(PrintedFormulas, EqualAngleSums) {
  equal(150, 18);
  m->steelGrade = 5;
  m->L = 2;
  endForces(270, 89, 89, 8.4f, 8.4f);
  expectEveryRowChecked();
  EXPECT_EQ(m->sectionRow2Text[2].rfind("270.0/1811.7+68.9/61.73+57.0/28.94", 0), 0u)
      << m->sectionRow2Text[2];
  EXPECT_EQ(m->sectionRow2Text[3], "3.23");
  EXPECT_NEAR(m->sectionRow2IR, 3.234249, 2e-6);
  endForces(270, 20, -10, 45, 45);
  expectEveryRowChecked();
  endForces(-200, 20, 20, 5, 5);  // tension
  expectEveryRowChecked();
}

// An unequal angle: the heel and the tips differ about u and v.
TEST_F(PrintedFormulas, UnequalAngleSums) {
  unequal(200, 100, 10);
  m->steelGrade = 0;
  m->L = 2;
  endForces(150, -30, 25, 8, -6);
  expectEveryRowChecked();
  endForces(-150, 12, 12, -9, -9);
  expectEveryRowChecked();
  unequal(75, 50, 6);
  m->steelGrade = 2;
  m->L = 5.64f;
  endForces(0.13f, 1.565f, 0.922f, 0, -0.571f);  // (6.61) about u in row 3
  expectEveryRowChecked();
  EXPECT_EQ(m->bucklingRow3Text[1].rfind("IR = NEd/Nb,u,Rd ", 0), 0u);
}

// Class 4 angles in compression, with the moments NEd eN of their shifted
// centroids: about u the shift of an equal angle is 0 ("(0.00.0)" before)
// and a shift that relieves a load moment; NEd and NEd eN take the
// effective section in compression, each load moment its own.
TEST_F(PrintedFormulas, ShiftMomentsOfClassFourAngles) {
  equal(150, 10);
  m->steelGrade = 5;
  m->L = 1;
  endForces(300, 0, 0, 0, 0);
  expectEveryRowChecked();
  EXPECT_EQ(m->sectionRow2Text[2].find("(0.00.0)"), std::string::npos);
  // An equal angle's shift has no part about u: no term of it; the one
  // about v over the resistance of the effective section in compression.
  EXPECT_EQ(m->sectionRow2Text[1].find("dMu,Ed"), std::string::npos) << m->sectionRow2Text[1];
  EXPECT_NE(m->sectionRow2Text[1].find("+dMv,Ed/Mv,Aeff,Rd"), std::string::npos)
      << m->sectionRow2Text[1];
  equal(90, 6);
  m->steelGrade = 2;
  m->L = 3.72f;
  endForces(31.75f, -0.74f, -0.74f, -0.01f, 0);
  expectEveryRowChecked();
  unequal(200, 100, 10);
  m->steelGrade = 5;
  m->L = 0.3f;
  endForces(800, 0, 0, 0, 0);
  expectEveryRowChecked();
}

// Angles under high shear (EN 1993-1-1 6.2.8, 6.2.10): the sums take
// MV,Rd at the corners of the sheared leg, NV,Rd where the axial force adds
// to the moments and NRd where it relieves them, and still add up: a stub
// in bending, the same with an axial force that relieves the governing
// corner, an unequal angle in tension with both shears high, and class 4
// angles with their shift moments.
TEST_F(PrintedFormulas, AnglesUnderHighShear) {
  auto shears = [&](float Vy, float Vz) {
    m->VyEndforce[1] = m->VyEndforce[2] = Vy;
    m->VzEndforce[1] = m->VzEndforce[2] = Vz;
  };
  equal(100, 10);
  m->steelGrade = 0;
  m->L = 0.055f;
  shears(0, 80);
  endForces(0, 4.4f, 0, 0, 0);
  expectEveryRowChecked();
  EXPECT_NE(m->sectionRow2Text[1].find("MV,v,Rd"), std::string::npos) << m->sectionRow2Text[1];
  endForces(20, -4.4f, 0, 0, 0);
  expectEveryRowChecked();
  // The relieving compression over Nc,Rd, not reduced for the shear.
  EXPECT_EQ(m->sectionRow2Text[2].rfind("-20.0/" + fmt(*m, m->NcRd, "0.0") + "+", 0), 0u)
      << m->sectionRow2Text[2];
  unequal(200, 100, 10);
  m->L = 0.076f;
  shears(70, 165);
  endForces(-150, -12.54f, 0, -5.3f, 0);
  expectEveryRowChecked();
  equal(150, 10);
  m->steelGrade = 5;
  m->L = 1;
  shears(0, 180);
  endForces(300, 2, -2, 0, 0);
  expectEveryRowChecked();
  EXPECT_NE(m->sectionRow1Text[1].find("dMy,Ed/MV,y,Aeff,Rd"), std::string::npos)
      << m->sectionRow1Text[1];
  unequal(200, 100, 10);
  m->L = 0.3f;
  shears(100, 0);
  endForces(800, 0, 0, 3, -3);
  expectEveryRowChecked();
}

// The welded T in compression: a class 4 stem (the shift moment compresses
// the stem end; "135.0/662.0+1.12*(0.0-2.9)/(1.00*22.2) = 0.35" read 0.06
// before) and a class 4 flange (it compresses the flange).
TEST_F(PrintedFormulas, TeeRows) {
  m->sectionType = section::Tee;
  m->hTee = 200;
  m->bTee = 200;
  m->twTee = 10;
  m->tfTee = 10;
  m->steelGrade = 0;
  m->L = 3.5f;
  endForces(135, 0, 0, 0, 0);
  for (int16_t method : {1, 2}) {
    m->interactionMethod = method;
    expectEveryRowChecked();
    EXPECT_NE(m->bucklingRow1Text[2].find("*(0.0+"), std::string::npos) << m->bucklingRow1Text[2];
  }
  m->hTee = 200;
  m->bTee = 250;
  m->twTee = 20;
  m->tfTee = 5;
  m->steelGrade = 12;
  m->L = 5;
  endForces(385.44f, 0, 0, 0, 0);
  expectEveryRowChecked();
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
