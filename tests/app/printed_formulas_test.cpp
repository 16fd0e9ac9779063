// The result rows of angle and T members in the running program, read as a
// checker reads them: the whole row that the main window's result pane
// gives under the mouse (its tooltip), and every row of the stability report
// that the Qt printer writes into a PDF, read back with pdftotext. The
// numbers of each formula, evaluated with a calculator over the rounding of
// the printed numbers (support/printed_formula.h), give the printed ratio.
#include <QApplication>
#include <QHelpEvent>
#include <QProcess>
#include <QToolTip>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "graphics/result_text.h"
#include "main_window.h"
#include "message_catcher.h"
#include "model/model.h"
#include "picture_pane.h"
#include "printed_texts.h"
#include "run/recalculate.h"
#include "started_program.h"
#include "support/fullest_page.h"
#include "support/printed_formula.h"
#include "support/temp_dir.h"

namespace membrix::app {
namespace {

using membrix::test::formulaGivesRatio;

// A whole row as one text ("IR = ... = <numbers> = <ratio> < 1.0 (...)"):
// its formula and its ratio, split at the last limit comparison.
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
  return {left.substr(0, at), left.substr(at + 1)};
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

// The rows of a report as pdftotext lays them out: a row begins with "IR
// = " and ends with its limit comparison, on its line or on the next
// (a long formula continues there); two rows may share a line.
std::vector<std::string> reportRows(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  EXPECT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << "pdftotext (poppler-utils, scripts/install-deps)";
  const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
  std::vector<std::string> rows;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    std::string line = lines[i].toStdString();
    auto start = line.find("IR = ");
    if (start == std::string::npos) continue;
    line = line.substr(start);
    const bool limited =
        line.find(" < ") != std::string::npos || line.find(" > ") != std::string::npos;
    if (!limited && i + 1 < lines.size()) line += " " + lines[++i].toStdString();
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
        EXPECT_TRUE(formulaGivesRatio(row.formula, row.ratio)) << "pane: " << text;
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
      EXPECT_TRUE(formulaGivesRatio(row.formula, row.ratio)) << "report: " << text;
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

}  // namespace
}  // namespace membrix::app
