// The printed pages as a checker receives them: the fullest page of every
// section family, printed by the Qt printer into a PDF, with every text
// inside the page's frame and no text printed over another, measured with
// the printer's own font metrics (the engine tests' recording surface has
// fixed metrics and cannot see an overrun).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QToolTip>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "dynamics/vortex.h"
#include "graphics/result_text.h"
#include "main/init_setup.h"
#include "main/new_project.h"
#include "main_window.h"
#include "message_catcher.h"
#include "model/model.h"
#include "picture_pane.h"
#include "printed_texts.h"
#include "reports/property_report.h"
#include "reports/report_commands.h"
#include "reports/report_page.h"
#include "reports/stab_report.h"
#include "reports/vortex_report.h"
#include "run/recalculate.h"
#include "support/fullest_page.h"
#include "started_program.h"
#include "support/temp_dir.h"

namespace membrix::app {
namespace {

using test::PrintedText;

struct Family {
  const char* name;
  int16_t sectionType;
  void (*adjust)(Model&) = nullptr;  // dimensions of the family's fullest page
};

// A cold-formed tube, with the longest designation of the family.
void longTube(Model& m) {
  m.dTube = 114.3f;
  m.tTube = 6.3f;
  m.tubeForming = 0;
}

const Family kFamilies[] = {
    {"HEA", section::HEA},         {"HEB", section::HEB},
    {"HEM", section::HEM},         {"IPE", section::IPE},
    {"UPE", section::UPE},         {"SHS", section::SHS},
    {"RHS", section::RHS},         {"CFSHS", section::CFSHS},
    {"CFRHS", section::CFRHS},     {"AngleEqual", section::AngleEqual},
    {"AngleUnequal", section::AngleUnequal}, {"INP", section::INP},
    {"UNP", section::UNP},         {"IDoubleSym", section::IDoubleSym},
    {"ISingleSym", section::ISingleSym},     {"Box", section::Box},
    {"HSQSym", section::HSQSym},   {"HSQNonSym", section::HSQNonSym},
    {"Tee", section::Tee},         {"BoxNonSym", section::BoxNonSym},
    {"Flatbar", section::Flatbar}, {"Tube", section::Tube},
    {"General", section::General}, {"PlateFlatbar", section::PlateFlatbar},
    {"PlateL", section::PlateL},   {"PlateLWeld", section::PlateLWeld},
    {"PlateBulbFlat", section::PlateBulbFlat}, {"PlateTee", section::PlateTee},
    {"UB", section::UB},           {"J", section::J},
    {"PFC", section::PFC},
    {"TubeColdFormed", section::Tube, longTube},
};

// Every row a page can carry: every load row in both planes,
// lateral-torsional buckling with the load level above the centroid and
// the advanced C1, the deflection rows and the modal block. A member too
// slender for the axial loads carries a tenth of them, or none.
void fullestPage(Model& m, const Family& family) {
  m.sectionType = family.sectionType;
  if (family.adjust) family.adjust(m);
  membrix::test::loadEveryRow(m);
  m.useVipping = 1;
  m.loadLevel = 4;
  m.alternativeC1 = kTrue;
  m.useModal = 1;
  m.deflectionControl = kTrue;
  recalculate(m);
  for (const float share : {0.1f, 0.0f}) {
    if (m.calcErrorText.empty()) break;
    for (int r = 1; r <= 3; ++r) m.loadNValue[r] *= share;
    recalculate(m);
  }
}

std::string describe(const PrintedText& t, double dotsPerColumn) {
  std::ostringstream s;
  s << "\"" << t.text << "\" x " << t.left / dotsPerColumn << ".." << t.right / dotsPerColumn
    << " y " << t.top;
  return s.str();
}

// The words of a PDF page as poppler's pdftotext boxes them, in points
// from the paper's top-left corner.
struct PdfWord {
  std::string text;
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

std::vector<PdfWord> pdfWords(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  EXPECT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << "pdftotext (poppler-utils, scripts/install-deps)";
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  static const QRegularExpression word(QStringLiteral(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  std::vector<PdfWord> words;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto w = it.next();
    words.push_back({w.captured(5).toStdString(), w.captured(1).toDouble(),
                     w.captured(3).toDouble(), w.captured(2).toDouble(),
                     w.captured(4).toDouble()});
  }
  return words;
}

// Every word of the PDF inside the frame: its right edge no further right
// than the title box's (0.95 of the printable width), its foot on the
// printable area.
void expectInsideTheFrame(const QString& pdf, const QRectF& printable) {
  const double frame = printable.left() + 0.95 * printable.width();
  const std::vector<PdfWord> words = pdfWords(pdf);
  ASSERT_GT(words.size(), 100u);
  for (const PdfWord& w : words) {
    EXPECT_LE(w.xMax, frame + 0.5) << w.text << " ends at " << w.xMax << " pt";
    EXPECT_LE(w.yMax, printable.bottom() + 0.5) << w.text;
  }
}

// No two texts of one line (their line cells overlapping by more than
// half a line) overlap by more than 2 dots; the same text on the same spot
// reads as one (two loads ending at one point with one value).
void expectNoneOverAnother(const std::vector<PrintedText>& texts, double dotsPerColumn) {
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const PrintedText& a = texts[i];
      const PrintedText& b = texts[j];
      // The same text on the same spot reads as one.
      if (a.text == b.text && std::abs(a.left - b.left) < 1 && std::abs(a.top - b.top) < 1)
        continue;
      const double v = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
      if (v < 0.5 * std::min(a.bottom - a.top, b.bottom - b.top)) continue;
      const double h = std::min(a.right, b.right) - std::max(a.left, b.left);
      EXPECT_LE(h, 2) << describe(a, dotsPerColumn) << " over " << describe(b, dotsPerColumn);
    }
}

// Every text of the page inside the frame (the title box's right side, 0.95
// of the width) and above the page's foot, none over another.
void expectTextsReadable(const test::MeasuringPrinter& printer) {
  ASSERT_EQ(printer.pages.size(), 1u);
  const auto& texts = printer.pages[0];
  const double column = printer.pageWidth / 136;
  const double frame = 0.95 * printer.pageWidth;
  for (const PrintedText& t : texts) {
    EXPECT_LE(t.right, frame + 1) << describe(t, column);
    EXPECT_LE(t.bottom, printer.pageHeight) << describe(t, column);
  }
  expectNoneOverAnother(texts, column);
}

class PageLayoutTest : public ::testing::TestWithParam<Family> {
 protected:
  void SetUp() override {
    m_.dataFolder = MEMBRIX_TEST_DATA_DIR;
    newProject(m_);
    initSetup(m_);
    fullestPage(m_, GetParam());
    ASSERT_TRUE(m_.calcErrorText.empty()) << m_.calcErrorText;
  }
  QString pdf(const char* report) const {
    return QString::fromStdString((tmp_.path() / (std::string(report) + ".pdf")).string());
  }

  // The PDF kept for a look at it: test-output/layout_<report>_<family>.pdf.
  void keep(const char* report) const {
    const QString kept = QStringLiteral(MEMBRIX_TEST_OUTPUT_DIR) + "layout_" + report + "_" +
                         GetParam().name + ".pdf";
    QDir().mkpath(QStringLiteral(MEMBRIX_TEST_OUTPUT_DIR));
    QFile::remove(kept);
    QFile::copy(pdf(report), kept);
  }

  // The report printed by the Qt printer, measured and read back.
  void expectReadable(const char* report, PageRoutine page, ReportKind kind) {
    test::MeasuringPrinter printer(pdf(report));
    printReport(m_, printer, page, kind);
    expectTextsReadable(printer);
    expectInsideTheFrame(pdf(report), printer.printablePoints());
    keep(report);
  }

  Model m_;
  membrix::test::TempDir tmp_{"layout"};
};

TEST_P(PageLayoutTest, TheStabilityReport) {
  expectReadable("stab", printStabPage, ReportKind::Stability);
}

TEST_P(PageLayoutTest, ThePropertyReport) {
  expectReadable("prop", printPropPage, ReportKind::Property);
}

// The hollow sections, boxes and tubes print the vortex-shedding report too.
class VortexLayoutTest : public PageLayoutTest {};

TEST_P(VortexLayoutTest, TheVortexReport) {
  calcNaturalFrequency(m_);
  calcVortexCriticalVelocity(m_);
  expectReadable("vortex", printVortexPage, ReportKind::Vortex);
}

// The main window's result pane at the window's default size shows the
// same rows: each inside the pane (a formula too long for it cut with
// "..."), none over another, and the pane's tooltip gives the whole row
// under the mouse.
TEST_P(PageLayoutTest, TheResultPaneAtTheDefaultSize) {
  test::MessageCatcher messages;
  auto app = test::startProgram(messages);
  Model& m = app->model();
  fullestPage(m, GetParam());
  ASSERT_TRUE(m.calcErrorText.empty()) << m.calcErrorText;
  QApplication::processEvents();
  auto* pane = app->mainWindow().findChild<PicturePane*>(QStringLiteral("pic_result"));
  ASSERT_NE(pane, nullptr);
  test::MeasuringSurface measured(pane->surface());
  float y = 0;
  drawResultText(m, measured.canvas(), y);
  const auto& texts = measured.texts;
  ASSERT_FALSE(texts.empty());
  for (const PrintedText& t : texts) {
    EXPECT_LE(t.right, 0.99 * measured.width() + 1) << t.text;
    EXPECT_LE(t.bottom, measured.height()) << t.text;
  }
  expectNoneOverAnother(texts, measured.width() / 100);

  // The tooltip over each row's first line: the whole row, not cut.
  const double lineHeight = measured.height() / 12;
  int rows = 0;
  for (const PrintedText& t : texts) {
    if (t.text.rfind("IR = ", 0) != 0) continue;
    const QPoint at(pane->contentsRect().left() + 5,
                    pane->contentsRect().top() + static_cast<int>(t.top + lineHeight / 2));
    QHelpEvent help(QEvent::ToolTip, at, pane->mapToGlobal(at));
    QApplication::sendEvent(pane, &help);
    const std::string tip = QToolTip::text().toStdString();
    const std::string shown = t.text.substr(0, t.text.size() - (t.text.ends_with("...") ? 3 : 0));
    // (The deflection rows share their line and its tooltip.)
    EXPECT_NE(tip.find(shown), std::string::npos) << "'" << tip << "' for '" << t.text << "'";
    EXPECT_FALSE(tip.ends_with("...")) << tip;
    ++rows;
  }
  EXPECT_GT(rows, 1);
}

std::vector<Family> vortexFamilies() {
  std::vector<Family> families;
  for (const Family& f : kFamilies)
    if (isVortexFamily(f.sectionType)) families.push_back(f);
  return families;
}

INSTANTIATE_TEST_SUITE_P(Families, VortexLayoutTest, ::testing::ValuesIn(vortexFamilies()),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Families, PageLayoutTest, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace membrix::app
