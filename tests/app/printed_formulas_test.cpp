// The result rows in the running program, read as a checker reads them:
// the whole row that the main window's result pane gives under the mouse
// (its tooltip), and every row of the stability report that the Qt
// printer writes into a PDF, read back with pdftotext. The numbers of each
// formula, keyed into a calculator as written (support/printed_formula.h),
// give the printed ratio within half a unit of its last digit: on angle
// and T members in the program's windows, and on the printed page of every
// family for members in tension and compression, sagging and hogging,
// single and double curvature, with small resistances and a tiny
// deflection (support/row_cases.h).
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "graphics/result_text.h"
#include "main/init_setup.h"
#include "main/new_project.h"
#include "main_window.h"
#include "message_catcher.h"
#include "pdf_tools.h"
#include "model/model.h"
#include "picture_pane.h"
#include "printed_texts.h"
#include "qt_printer.h"
#include "reports/report_commands.h"
#include "reports/report_page.h"
#include "reports/stab_report.h"
#include "run/recalculate.h"
#include "started_program.h"
#include "support/fullest_page.h"
#include "support/printed_formula.h"
#include "support/row_cases.h"
#include "support/temp_dir.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

using membrix::test::formulaGivesRatioAsWritten;

// A whole row as one text ("IR = ... = <numbers> = <ratio> < 1.0 (...)"):
// its formula and its ratio, split at the last limit comparison; a ratio
// past the program's largest with its "> " ("... = > 999.99 > 1.0 (...)").
struct SplitRow {
  std::string formula, ratio;
};
SplitRow splitRow(const std::string& row) {
  const auto below = row.rfind(" < "), above = row.rfind(" > ");
  auto limit = below == std::string::npos ? above : below;
  if (above != std::string::npos && below != std::string::npos) limit = std::max(below, above);
  std::string left = row.substr(0, limit);
  while (!left.empty() && left.back() == ' ') left.pop_back();
  const auto at = left.rfind(' ');
  SplitRow split{left.substr(0, at), left.substr(at + 1)};
  if (split.formula.ends_with(" >")) {
    split.formula.resize(split.formula.size() - 2);
    split.ratio = "> " + split.ratio;
  }
  return split;
}

// The rows in a text that holds one or more: each begins with "IR = " (the
// deflection rows share a line).
std::vector<std::string> rowsIn(std::string text) {
  std::vector<std::string> rows;
  for (std::size_t next; (next = text.find("IR = ", 1)) != std::string::npos;) {
    rows.push_back(text.substr(0, next));
    text = text.substr(next);
  }
  rows.push_back(text);
  return rows;
}

// The lines of a PDF as its words stand: words on one baseline (their
// feet within a point: the rows set their formula in a narrower font than
// their ratio, whose tops differ), left to right, joined by a blank;
// "&gt;" and "&lt;" as the comparisons they are.
std::vector<std::string> pdfLines(const QString& pdf) {
  std::vector<test::PdfWord> words = test::pdfWords(pdf);
  std::stable_sort(words.begin(), words.end(), [](const test::PdfWord& a, const test::PdfWord& b) {
    return a.yMax < b.yMax;
  });
  std::vector<std::vector<test::PdfWord>> lines;
  for (const test::PdfWord& w : words) {
    if (lines.empty() || w.yMax - lines.back().front().yMax > 1) lines.emplace_back();
    lines.back().push_back(w);
  }
  std::vector<std::string> texts;
  for (auto& line : lines) {
    std::stable_sort(line.begin(), line.end(), [](const test::PdfWord& a, const test::PdfWord& b) {
      return a.xMin < b.xMin;
    });
    std::string text;
    for (const test::PdfWord& w : line) {
      std::string word = w.text;
      for (const auto& [entity, c] : {std::pair{"&gt;", ">"}, std::pair{"&lt;", "<"},
                                       std::pair{"&amp;", "&"}})
        for (std::size_t at; (at = word.find(entity)) != std::string::npos;)
          word.replace(at, std::string(entity).size(), c);
      text += (text.empty() ? "" : " ") + word;
    }
    texts.push_back(text);
  }
  return texts;
}

// The rows of a report as the PDF holds them: a row begins with "IR = "
// and ends with its limit comparison, on its line or on the next (a long
// formula continues there); two rows may share a line.
std::vector<std::string> reportRows(const QString& pdf) {
  const std::vector<std::string> lines = pdfLines(pdf);
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    auto start = line.find("IR = ");
    if (start == std::string::npos) continue;
    line = line.substr(start);
    const bool limited =
        line.find(" < ") != std::string::npos || line.find(" > ") != std::string::npos;
    if (!limited && i + 1 < lines.size()) line += " " + lines[++i];
    for (const std::string& row : rowsIn(line)) rows.push_back(row);
  }
  return rows;
}

class PrintedFormulasInTheProgram : public ::testing::Test {
 protected:
  void SetUp() override { app_ = test::startProgram(messages_); }
  Model& model() { return app_->model(); }

  // The rows of the main window's pane, each from its tooltip; how many.
  int checkThePane() {
    QApplication::processEvents();
    auto* pane = app_->mainWindow().findChild<PicturePane*>(QStringLiteral("pic_result"));
    EXPECT_NE(pane, nullptr);
    if (!pane) return 0;
    test::MeasuringSurface measured(pane->surface());
    float y = 0;
    drawResultText(model(), measured.canvas(), y);
    const double lineHeight = measured.height() / 12;
    int rows = 0;
    for (const test::PrintedText& t : measured.texts) {
      if (t.text.rfind("IR = ", 0) != 0) continue;
      const QPoint at(pane->contentsRect().left() + 5,
                      pane->contentsRect().top() + static_cast<int>(t.top + lineHeight / 2));
      QHelpEvent help(QEvent::ToolTip, at, pane->mapToGlobal(at));
      QApplication::sendEvent(pane, &help);
      const std::string tip = QToolTip::text().toStdString();
      EXPECT_EQ(tip.rfind("IR = ", 0), 0u) << tip;
      for (const std::string& text : rowsIn(tip)) {
        const SplitRow row = splitRow(text);
        EXPECT_TRUE(formulaGivesRatioAsWritten(row.formula, row.ratio)) << "pane: " << text;
        past_ += !membrix::test::boundOf(row.ratio).empty();
      }
      ++rows;
    }
    return rows;
  }
  // The rows of the printed stability report; how many.
  int checkTheReport() {
    const QString file = QString::fromStdString((tmp_.path() / "stab.pdf").string());
    app_->printer().printToPdf(file, 1);
    app_->mainWindow().runCommand("mnuprint1");
    EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
    int rows = 0;
    for (const std::string& text : reportRows(file)) {
      const SplitRow row = splitRow(text);
      EXPECT_TRUE(formulaGivesRatioAsWritten(row.formula, row.ratio)) << "report: " << text;
      past_ += !membrix::test::boundOf(row.ratio).empty();
      ++rows;
    }
    return rows;
  }
  void expectEveryRowAddsUp(int rowsAtLeast) {
    recalculate(model());
    ASSERT_EQ(model().calcErrorText, "");
    EXPECT_GE(checkThePane(), rowsAtLeast);
    EXPECT_GE(checkTheReport(), rowsAtLeast);
  }

  membrix::test::TempDir tmp_{"formulas"};
  test::MessageCatcher messages_;
  std::unique_ptr<Application> app_;
  int past_ = 0;  // rows read past the largest ratio ("> 999.99")
};

// The new project's unequal angle (L 150x100x12, S355, class 4 with the
// shift of its effective centroid) under every load row, deflections on.
TEST_F(PrintedFormulasInTheProgram, UnequalAngleUnderEveryLoad) {
  Model& m = model();
  m.sectionType = section::AngleUnequal;
  membrix::test::loadEveryRow(m);
  m.deflectionControl = kTrue;
  expectEveryRowAddsUp(7);
}

// An equal angle whose principal-axis sum adds all three terms at its
// governing corner ("270.0/1811.7+68.9/63.3-57.0/27.1 = 3.34" before).
TEST_F(PrintedFormulasInTheProgram, EqualAngleWithEndMoments) {
  Model& m = model();
  m.sectionType = section::AngleEqual;
  for (int i = 0; i <= 61; ++i)
    if (m.tableL1[i][1] == 150 && m.tableL1[i][2] == 18) m.rowL1 = static_cast<int16_t>(i);
  m.L = 2;
  m.loadMode = kLoadModeEndForces;
  m.NEndforce = 270;
  for (int end = 1; end <= 2; ++end) {
    m.MyEndforce[end] = 89;
    m.MzEndforce[end] = 8.4f;
    m.VyEndforce[end] = m.VzEndforce[end] = 0;
  }
  expectEveryRowAddsUp(5);
}

// A T with a class 4 stem in compression: the shift moment compresses the
// stem end ("(0.0-6.9)" before).
TEST_F(PrintedFormulasInTheProgram, TeeInCompression) {
  Model& m = model();
  m.sectionType = section::Tee;
  m.steelGrade = 0;
  m.L = 3;
  m.loadMode = kLoadModeEndForces;
  m.NEndforce = 500;
  for (int end = 1; end <= 2; ++end)
    m.MyEndforce[end] = m.MzEndforce[end] = m.VyEndforce[end] = m.VzEndforce[end] = 0;
  expectEveryRowAddsUp(3);
}

// Ratios past the program's largest, 999.99, which it stores and compares
// as 999.99: each row states "> 999.99" with numbers that give more, on
// the pane and on the page. An IPE 240 column of 150 m under 292.5 kN
// (Nb,z,Rd = chi A fy / gamma M1 with Ncr,z = pi^2 x 210000 x 2.836e6 /
// 150000^2 = 261.2 N, lambda = (3912 x 355 / 261.2)^0.5 = 72.9, chi =
// 1.872e-4 by curve b: 0.260 kN, 292.5 / 0.260 = 1125; "292.5/0.3 =
// 999.99" read 975) and the new project's HEA 300 under My,Ed = 1000000
// kNm (1000000 / 447.1 = 2236.6; it read "= 999.99").
TEST_F(PrintedFormulasInTheProgram, RatiosPastTheLargestReadTrue) {
  Model& m = model();
  m.sectionType = section::IPE;
  m.rowIPE = 8;
  ASSERT_FLOAT_EQ(m.tableIPE[8][1], 240);
  m.L = 150;
  membrix::test::endForces(m, 292.5f, 0, 0, 0, 0);
  expectEveryRowAddsUp(2);
  EXPECT_GE(past_, 2) << "the buckling row about z, on the pane and on the page";

  past_ = 0;
  m.sectionType = section::HEA;
  m.L = 5;
  membrix::test::endForces(m, 0, 1e6f, 1e6f, 0, 0);
  expectEveryRowAddsUp(1);
  EXPECT_GE(past_, 2) << "the bending row, on the pane and on the page";
}

// --- every family's printed rows ------------------------------------------

// Whether a row states a ratio a reader can evaluate: a number below that
// of a resistance used up, or one past it ("> 999.99").
bool statesARatio(const std::string& ratioText) {
  if (!membrix::test::boundOf(ratioText).empty()) return true;
  const std::string ratio = membrix::test::ratioOf(ratioText);
  return !ratio.empty() && std::stod(ratio) < 999.99;
}

// The rows of a member that state a ratio a reader can evaluate.
int rowsWithRatios(const Model& m) {
  int n = 0;
  for (const ResultRow* r : {&m.sectionRow1Text, &m.sectionRow2Text, &m.sectionRow3Text,
                             &m.bucklingRow1Text, &m.bucklingRow2Text, &m.bucklingRow3Text,
                             &m.deflectionZText, &m.deflectionYText})
    if (statesARatio((*r)[3])) ++n;
  return n;
}

class EveryFamilysPrintedRows : public ::testing::TestWithParam<membrix::test::PageFamily> {};

// Each member of the cases printed on the stability page by the Qt
// printer, read back with pdftotext: every row with a ratio found on the
// page (as many as the member has) and evaluated as written. A member
// whose compression exceeds its resistance prints no rows and is left
// out; most members of every family run. The closing line gives the
// number of rows evaluated on the family's pages.
TEST_P(EveryFamilysPrintedRows, GiveTheirRatiosAsWritten) {
  const membrix::test::PageFamily& family = GetParam();
  membrix::test::TempDir tmp{"rows"};
  int evaluated = 0, members = 0;
  for (const membrix::test::RowCase& c : membrix::test::kRowCases) {
    Model m;
    m.dataFolder = MEMBRIX_TEST_DATA_DIR;
    newProject(m);
    initSetup(m);
    m.sectionType = family.sectionType;
    if (family.adjust) family.adjust(m);
    c.set(m);
    recalculate(m);
    if (!m.calcErrorText.empty()) continue;
    ++members;
    const QString pdf = QString::fromStdString((tmp.path() / (std::string(c.name) + ".pdf")).string());
    QtPrinter printer;
    printer.printToPdf(pdf, 1);
    printReport(m, printer, printStabPage, ReportKind::Stability);
    int onPage = 0;
    for (const std::string& text : reportRows(pdf)) {
      const SplitRow row = splitRow(text);
      if (!statesARatio(row.ratio)) continue;
      EXPECT_TRUE(formulaGivesRatioAsWritten(row.formula, row.ratio)) << c.name << ": " << text;
      ++onPage;
    }
    EXPECT_EQ(onPage, rowsWithRatios(m)) << c.name;
    evaluated += onPage;
  }
  EXPECT_GE(members, std::size(membrix::test::kRowCases) / 2) << family.name;
  EXPECT_GE(evaluated, members) << family.name;
  RecordProperty("members", members);
  RecordProperty("rows", evaluated);
  std::printf("printed rows evaluated: %s %d rows on %d pages\n", family.name, evaluated, members);
}

INSTANTIATE_TEST_SUITE_P(Families, EveryFamilysPrintedRows,
                         ::testing::ValuesIn(membrix::test::kPageFamilies),
                         [](const ::testing::TestParamInfo<membrix::test::PageFamily>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
