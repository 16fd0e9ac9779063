// The printed pages as a checker receives them: the fullest page of every
// section family, printed by the Qt printer into a PDF, measured with the
// printer's own font metrics (the engine tests' recording surface has
// fixed metrics and cannot see an overrun) and read back from the PDF:
// every text inside the frame and above the page's foot, none over
// another, none across the section figure, the texts of a column (the
// designation, the identification, the loading information) short of the
// column beside them, and every label of a diagram inside its frame and on
// no other. The fullest pages with restraints carry a long project name
// and identification, printed whole; far longer ones are cut and the
// pages keep their whole calculation. The diagrams' labels are checked
// again on members whose labels crowd (close point loads, the zero points
// of fixed ends, end forces, a long axial label), printed and on the
// panes of the main window at the sizes of two screens.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QToolTip>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "dynamics/vortex.h"
#include "graphics/canvas.h"
#include "graphics/colour.h"
#include "graphics/diagram_panes.h"
#include "graphics/result_text.h"
#include "main/init_setup.h"
#include "main/new_project.h"
#include "main_window.h"
#include "message_catcher.h"
#include "model/model.h"
#include "pdf_tools.h"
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
namespace MEMBRIX_UNITY_ID {

using test::PdfWord;
using test::PrintedText;

using Family = membrix::test::PageFamily;
constexpr const auto& kFamilies = membrix::test::kPageFamilies;

// A project name and an identification longer than their cells' two lines
// at the smallest size (they ended in "..." past about 160 and 118
// characters): printed whole on further lines, the title box growing by
// them into the margin above it, which holds them both.
constexpr const char* kLongProjectName =
    "Extension of the northern production hall, phase 2: crane runway girders, roof purlins "
    "and wind bracing of grid lines A to F, with the loads of the data sheet of the crane "
    "supplier of March and the snow load of the site at 450 m above sea level, revised in June";
constexpr const char* kLongIdentification =
    "Main girder on axis B/3-4 under the crane runway, continuous over three supports, "
    "checked here as a single span with fixed ends for the hogging moment over the inner "
    "support, purlins at every third point";

// The words of a text, in order, among the words of a PDF: the text stands
// on the page whole.
::testing::AssertionResult printedWhole(const std::vector<PdfWord>& words, const std::string& text) {
  std::istringstream in(text);
  std::string word;
  std::size_t at = 0;
  while (in >> word) {
    while (at < words.size() && words[at].text != word) ++at;
    if (at == words.size()) return ::testing::AssertionFailure() << "\"" << word << "\" of \"" << text
                                                                  << "\" not printed (in order)";
    ++at;
  }
  return ::testing::AssertionSuccess();
}

// The options that add lines to the lateral-torsional buckling block: the
// load level above the centroid with the advanced C1, or restraints of the
// compression flange with the segments they make.
enum class Lateral { LoadLevel, Restraints };

// Every row a page can carry: every load row in both planes,
// lateral-torsional buckling with the lateral option, the deflection rows
// (SLS) and the modal block. A member too slender for the axial loads
// carries a tenth of them, or none.
void fullestPage(Model& m, const Family& family, Lateral lateral) {
  m.sectionType = family.sectionType;
  if (family.adjust) family.adjust(m);
  membrix::test::loadEveryRow(m);
  m.useVipping = 1;
  if (lateral == Lateral::LoadLevel) {
    m.loadLevel = 4;
    m.alternativeC1 = kTrue;
  } else {
    m.lateralRestraints = 3;
    m.projectName = kLongProjectName;
    m.identification = kLongIdentification;
  }
  m.useModal = 1;
  m.deflectionControl = kTrue;
  recalculate(m);
  for (const float share : {0.1f, 0.0f}) {
    if (m.calcErrorText.empty()) break;
    for (int r = 1; r <= 3; ++r) m.loadNValue[r] *= share;
    recalculate(m);
  }
}

std::string describe(const PrintedText& t, double dotsPerColumn, double dotsPerLine) {
  std::ostringstream s;
  s << "\"" << t.text << "\" x " << t.left / dotsPerColumn << ".." << t.right / dotsPerColumn
    << " line " << t.top / dotsPerLine << ".." << t.bottom / dotsPerLine;
  return s.str();
}

// The share of the printable height above the page's foot.
double footShare() { return kFootLine / kBodyLines; }

// Every word of the PDF inside the frame: its right edge no further right
// than the title box's (0.95 of the printable width), 2 pt short of it in
// the title box (its texts keep half a column from the frame line), its
// foot above the page's foot line. Gives the number of words read.
std::size_t expectInsideTheFrame(const QString& pdf, const QRectF& printable) {
  const double frame = printable.left() + 0.95 * printable.width();
  const double foot = printable.top() + footShare() * printable.height();
  const std::vector<PdfWord> words = test::pdfWords(pdf);
  EXPECT_GT(words.size(), 100u);
  // The title box ends under its file line.
  double titleBox = 0;
  for (const PdfWord& w : words)
    if (w.text == "File:") titleBox = w.yMax;
  EXPECT_GT(titleBox, 0);
  for (const PdfWord& w : words) {
    EXPECT_LE(w.xMax, frame + 0.5) << w.text << " ends at " << w.xMax << " pt";
    if (w.yMax <= titleBox) {
      EXPECT_LE(w.xMax, frame - 2) << w.text << " ends at " << w.xMax << " pt, at the frame";
    }
    EXPECT_LE(w.yMax, foot + 0.5) << w.text << " ends at " << w.yMax << " pt of the foot line "
                                  << foot << " pt";
  }
  return words.size();
}

// No two texts overlap by more than 2 dots across and `share` of the
// smaller line cell down (a fifth on a page: their ink, wherever they
// stand; the cells of two lines one below the other touch); the same text
// on the same spot reads as one (two loads ending at one point with one
// value).
void expectNoneOverAnother(const std::vector<PrintedText>& texts, double dotsPerColumn,
                           double dotsPerLine, double share = 0.2) {
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const PrintedText& a = texts[i];
      const PrintedText& b = texts[j];
      if (a.text == b.text && std::abs(a.left - b.left) < 1 && std::abs(a.top - b.top) < 1)
        continue;
      const double v = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
      if (v < share * std::min(a.bottom - a.top, b.bottom - b.top)) continue;
      const double h = std::min(a.right, b.right) - std::max(a.left, b.left);
      EXPECT_LE(h, 2) << describe(a, dotsPerColumn, dotsPerLine) << " over "
                      << describe(b, dotsPerColumn, dotsPerLine);
    }
}

// A box of the page in dots.
struct Box {
  double left, top, right, bottom;
};

// Every text either inside the box (the figure's own labels) or clear of
// it.
void expectClearOf(const std::vector<PrintedText>& texts, const Box& box, const char* what,
                   double dotsPerColumn, double dotsPerLine) {
  for (const PrintedText& t : texts) {
    const bool inside = t.left >= box.left - 1 && t.right <= box.right + 1 &&
                        t.top >= box.top - 1 && t.bottom <= box.bottom + 1;
    const bool clear = t.right <= box.left + 1 || t.left >= box.right - 1 ||
                       t.bottom <= box.top + 1 || t.top >= box.bottom - 1;
    EXPECT_TRUE(inside || clear) << describe(t, dotsPerColumn, dotsPerLine) << " across the "
                                 << what;
  }
}

// The first text that begins with `start`.
std::optional<PrintedText> textStarting(const std::vector<PrintedText>& texts,
                                        std::string_view start) {
  for (const PrintedText& t : texts)
    if (t.text.starts_with(start)) return t;
  return std::nullopt;
}

// The texts between two lines (dots) that begin left of `from` end short
// of `to`: a column's texts keep to it.
void expectColumnKept(const std::vector<PrintedText>& texts, double top, double bottom,
                      double left, double from, double to, const char* column,
                      double dotsPerColumn, double dotsPerLine) {
  for (const PrintedText& t : texts) {
    if (t.top >= top - 1 && t.top < bottom && t.left >= left - 1 && t.left < from) {
      EXPECT_LE(t.right, to + 1) << describe(t, dotsPerColumn, dotsPerLine) << " leaves "
                                 << column;
    }
  }
}

// The section figure's box on the page: in the picture mode of the
// fullest pages the model keeps it, in millimetres of the printable page.
Box figureBox(const Model& m, double dotsPerInch) {
  const double dots = dotsPerInch / 25.4;
  return {m.sketchX * dots, m.sketchY * dots, (m.sketchX + m.sketchWidth) * dots,
          (m.sketchY + m.sketchHeight) * dots};
}

// What the checks of one page counted.
struct Checked {
  std::size_t texts = 0, words = 0;
};

// Whether the segment runs through the inside of the text's box (its ink
// across, its line cell down) taken `inset` smaller on every side: the
// part of it inside, clipped side by side, is longer than nothing.
bool lineThrough(const test::MeasuringSurface::Segment& g, const PrintedText& t, double inset) {
  const double left = t.left + inset, right = t.right - inset;
  const double top = t.top + inset, bottom = t.bottom - inset;
  if (left >= right || top >= bottom) return false;
  const double dx = g.b.x - g.a.x, dy = g.b.y - g.a.y;
  double t0 = 0, t1 = 1;
  auto clip = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double r = q / p;
    if (p < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    return t0 <= t1;
  };
  return clip(-dx, g.a.x - left) && clip(dx, right - g.a.x) && clip(-dy, g.a.y - top) &&
         clip(dy, bottom - g.a.y) && (t1 - t0) * std::hypot(dx, dy) > 0;
}

// No line of a drawing (a curve, its hatching, a base line, an arrow, the
// outline of a load) through any of the texts by more than `inset` dots;
// a leader line ends on its label's edge. Gives the number of texts
// checked.
std::size_t expectNoLineThrough(const std::vector<const PrintedText*>& texts,
                                const std::vector<test::MeasuringSurface::Segment>& lines,
                                double inset, const std::string& where) {
  for (const PrintedText* t : texts)
    for (const test::MeasuringSurface::Segment& g : lines)
      EXPECT_FALSE(lineThrough(g, *t, inset))
          << where << "the line (" << g.a.x << ", " << g.a.y << ")-(" << g.b.x << ", " << g.b.y
          << ") through \"" << t->text << "\" " << t->left << ".." << t->right << " x "
          << t->top << ".." << t->bottom;
  return texts.size();
}

// The labels of the diagrams: in each frame of the diagram band (the
// frames right of `left`, between the lines `top` and `bottom`, in dots)
// every text that stands in it wholly inside it, no two of them on one
// another by more than a dot (their ink across, their line cells down)
// and no line of the drawing, nor any label's leader (which ends on its
// own label's edge), through any of them by more than a dot. Gives the
// number of labels checked.
std::size_t expectDiagramLabelsApart(const std::vector<PrintedText>& texts,
                                     const std::vector<QRectF>& frames,
                                     const std::vector<test::MeasuringSurface::Segment>& lines,
                                     const std::vector<test::MeasuringSurface::Segment>& leaders,
                                     double left, double top, double bottom,
                                     double dotsPerColumn, double dotsPerLine) {
  std::size_t checked = 0, diagrams = 0;
  for (const QRectF& frame : frames) {
    if (frame.left() < left || frame.top() < top || frame.top() > bottom) continue;
    ++diagrams;
    std::vector<const PrintedText*> inside;
    for (const PrintedText& t : texts) {
      const QPointF centre((t.left + t.right) / 2, (t.top + t.bottom) / 2);
      if (!frame.contains(centre)) continue;
      inside.push_back(&t);
      EXPECT_TRUE(t.left >= frame.left() - 1 && t.right <= frame.right() + 1 &&
                  t.top >= frame.top() - 1 && t.bottom <= frame.bottom() + 1)
          << describe(t, dotsPerColumn, dotsPerLine) << " leaves its diagram's frame";
    }
    for (std::size_t i = 0; i < inside.size(); ++i)
      for (std::size_t j = i + 1; j < inside.size(); ++j) {
        const PrintedText& a = *inside[i];
        const PrintedText& b = *inside[j];
        const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
        const double down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
        EXPECT_FALSE(across > 1 && down > 1) << describe(a, dotsPerColumn, dotsPerLine) << " on "
                                             << describe(b, dotsPerColumn, dotsPerLine);
      }
    expectNoLineThrough(inside, lines, 1, "");
    expectNoLineThrough(inside, leaders, 1, "leader: ");
    checked += inside.size();
  }
  EXPECT_GT(diagrams, 0u) << "no diagram frame in the band";
  return checked;
}

// Every text of the page inside the frame (the title box's right side, 0.95
// of the width) and above the page's foot line, none over another, none
// across the section figure; on the stability report the texts of the
// designation and identification columns and of the loading information
// short of the columns beside them.
std::size_t expectTextsReadable(const test::MeasuringPrinter& printer, const Model& m,
                                ReportKind kind) {
  EXPECT_EQ(printer.pages.size(), 1u);
  if (printer.pages.size() != 1) return 0;
  const auto& texts = printer.pages[0];
  const double column = printer.pageWidth / 136, line = printer.pageHeight / kBodyLines;
  const double frame = 0.95 * printer.pageWidth;
  const double foot = footShare() * printer.pageHeight;
  for (const PrintedText& t : texts) {
    EXPECT_LE(t.right, frame + 1) << describe(t, column, line);
    EXPECT_LE(t.bottom, foot + 1) << describe(t, column, line) << " below the foot line";
  }
  expectNoneOverAnother(texts, column, line);
  if (kind == ReportKind::Vortex) return texts.size();
  if (m.figureNotToScale != 0)
    expectClearOf(texts, figureBox(m, printer.dotsPerInch), "section figure", column, line);
  if (kind == ReportKind::Stability) {
    // The deflection limits only beside their heading, on its line (the
    // T, which has no deflection row, printed them alone).
    const auto deflection = textStarting(texts, "DEFLECTION CONTROL:");
    for (const PrintedText& t : texts) {
      if (t.text.find("(z: L/") == std::string::npos) continue;
      EXPECT_TRUE(deflection && std::abs(deflection->top - t.top) < line / 2)
          << describe(t, column, line) << " without its heading";
    }
    const auto profile = textStarting(texts, "Profile:");
    const auto geometry = textStarting(texts, "Geometry/Loading:");
    const auto parameters = textStarting(texts, "Lateral buckling parameters:");
    EXPECT_TRUE(profile && geometry && parameters);
    // The capacity column, a block under one heading, in one size: its
    // class line, resistances and units (a class line of 7 points over
    // resistances of 8, units of 7 points beside values of 8).
    const auto capacity = textStarting(texts, "Capacity:");
    if (capacity && geometry) {
      std::optional<PrintedText> first;
      for (const PrintedText& t : texts) {
        if (t.left < capacity->left - column / 2 || t.top <= capacity->top + line / 2 ||
            t.top >= geometry->top)
          continue;
        if (!first) first = t;
        EXPECT_NEAR(t.size, first->size, 0.01)
            << describe(t, column, line) << " beside " << describe(*first, column, line);
      }
    }
    if (profile && geometry && parameters) {
      // Column 1 (the designation) ends short of column 2, column 2 (the
      // general profile's identification) short of column 3.
      expectColumnKept(texts, profile->top, geometry->top, 0, m.block2LabelX * column,
                       m.block2LabelX * column, "the designation's column", column, line);
      expectColumnKept(texts, profile->top, geometry->top, m.block2LabelX * column,
                       m.block3LabelX * column, m.block3LabelX * column,
                       "the column of the dimensions", column, line);
      // The loading information short of the diagrams' frames.
      expectColumnKept(texts, geometry->top + line, parameters->top, 0,
                       (m.block2EqualsX + 5) * column, (m.block2EqualsX + 5.3) * column,
                       "the loading information", column, line);
      // The diagrams' labels apart and inside their frames.
      expectDiagramLabelsApart(texts, printer.frames[0], printer.lines[0], printer.leaders[0],
                               (m.block2EqualsX + 5) * column, geometry->top, parameters->top,
                               column, line);
    }
  }
  return texts.size();
}

using PageCase = std::tuple<Family, Lateral>;

class PageLayoutTest : public ::testing::TestWithParam<PageCase> {
 protected:
  void SetUp() override {
    m_.dataFolder = MEMBRIX_TEST_DATA_DIR;
    newProject(m_);
    initSetup(m_);
    fullestPage(m_, family(), std::get<1>(GetParam()));
    ASSERT_TRUE(m_.calcErrorText.empty()) << m_.calcErrorText;
  }
  const Family& family() const { return std::get<0>(GetParam()); }
  std::string name() const {
    return std::string(family().name) +
           (std::get<1>(GetParam()) == Lateral::Restraints ? "_restraints" : "");
  }
  QString pdf(const char* report) const {
    return QString::fromStdString((tmp_.path() / (std::string(report) + ".pdf")).string());
  }

  // The PDF kept for a look at it: test-output/layout_<report>_<family>.pdf.
  void keep(const char* report) const {
    const QString kept = QStringLiteral(MEMBRIX_TEST_OUTPUT_DIR) + "layout_" + report + "_" +
                         QString::fromStdString(name()) + ".pdf";
    QDir().mkpath(QStringLiteral(MEMBRIX_TEST_OUTPUT_DIR));
    QFile::remove(kept);
    QFile::copy(pdf(report), kept);
  }

  // The report printed by the Qt printer, measured and read back; the
  // numbers of texts and PDF words checked go to the test's record.
  void expectReadable(const char* report, PageRoutine page, ReportKind kind) {
    test::MeasuringPrinter printer(pdf(report));
    printReport(m_, printer, page, kind);
    const std::size_t texts = expectTextsReadable(printer, m_, kind);
    const std::size_t words = expectInsideTheFrame(pdf(report), printer.printablePoints());
    if (m_.projectName == kLongProjectName) {
      // In the title box, above its file line, line by line.
      const std::vector<PdfWord> words = test::pdfWords(pdf(report));
      double file = 0;
      for (const PdfWord& w : words)
        if (w.text == "File:") file = w.yMin;
      std::vector<PdfWord> header;
      for (const PdfWord& w : words)
        if (w.yMax <= file) header.push_back(w);
      std::stable_sort(header.begin(), header.end(), [](const PdfWord& a, const PdfWord& b) {
        return std::tie(a.yMin, a.xMin) < std::tie(b.yMin, b.xMin);
      });
      EXPECT_TRUE(printedWhole(header, kLongProjectName));
      EXPECT_TRUE(printedWhole(header, kLongIdentification));
    }
    RecordProperty("texts", static_cast<int>(texts));
    RecordProperty("words", static_cast<int>(words));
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

// The part of the result pane on show ends on whole lines where the pane
// scrolls: no text stands across its foot (half a pixel either way).
void expectNoneAcrossTheFoot(const std::vector<PrintedText>& texts, double shown) {
  for (const PrintedText& t : texts)
    EXPECT_FALSE(t.top < shown - 0.5 && t.bottom > shown + 0.5)
        << "'" << t.text << "' from " << t.top << " to " << t.bottom << " across the foot of the "
        << shown << " on show";
}

// Makes the main window a pixel taller at a time, from `from` to `to`
// pixels beside its size, and hands each height at which the result text
// is taller than the part of its pane on show to `check`, with the texts
// as drawn and the height on show.
template <class Check>
void forEachHeightCuttingTheText(Application& app, int from, int to, Check check) {
  auto& window = app.mainWindow();
  QApplication::processEvents();
  auto* pane = window.findChild<PicturePane*>(QStringLiteral("pic_result"));
  ASSERT_NE(pane, nullptr);
  const QSize first = window.size();
  for (int taller = from; taller <= to; ++taller) {
    window.resize(first.width(), first.height() + taller);
    QApplication::processEvents();
    test::MeasuringSurface measured(pane->surface());
    float y = 0;
    drawResultText(app.model(), measured.canvas(), y);
    const double shown = measured.shownHeight();
    if (measured.height() <= shown) continue;  // the whole text on show
    SCOPED_TRACE(taller);
    check(measured, shown);
  }
}

// The main window's result pane at the window's default size shows the
// same rows: each inside the pane (as tall as its text, where its frame
// scrolls it), none over another, none cut with "...", and the pane's
// tooltip gives the whole row under the mouse.
TEST_P(PageLayoutTest, TheResultPaneAtTheDefaultSize) {
  test::MessageCatcher messages;
  auto app = test::startProgram(messages);
  Model& m = app->model();
  fullestPage(m, family(), std::get<1>(GetParam()));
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
  expectNoneAcrossTheFoot(texts, measured.shownHeight());
  // (Texts of one line: the pane's own rows.)
  const double lineHeight = measured.height() / measured.canvas().ScaleHeight();
  expectNoneOverAnother(texts, measured.width() / 100, lineHeight, 0.5);

  // The tooltip over each row's first line: the whole row, as it stands.
  int rows = 0;
  for (const PrintedText& t : texts) {
    EXPECT_FALSE(t.text.ends_with("...")) << t.text;
    if (t.text.rfind("IR = ", 0) != 0) continue;
    const QPoint at(pane->contentsRect().left() + 5,
                    pane->contentsRect().top() + static_cast<int>((t.top + t.bottom) / 2));
    QHelpEvent help(QEvent::ToolTip, at, pane->mapToGlobal(at));
    QApplication::sendEvent(pane, &help);
    const std::string tip = QToolTip::text().toStdString();
    // (The deflection rows share their line and its tooltip.)
    EXPECT_NE(tip.find(t.text), std::string::npos) << "'" << tip << "' for '" << t.text << "'";
    EXPECT_FALSE(tip.ends_with("...")) << tip;
    ++rows;
  }
  EXPECT_GT(rows, 1);
}

// A long single-symmetric I (30 m, the longest dimensions) with three
// lateral restraints, every load row and deflection control (ULS/SLS): its
// rows need more than the part of the pane on show at the window's default
// size, and at 1600 x 1000 the pane showed the deflection row cut in half
// at its foot until it was scrolled. The window is made a pixel taller at
// a time over three lines of the pane, so that the foot passes through the
// deflection block: the block and the buckling block begin below the foot
// where their first row would stand across it, and no row of theirs does.
TEST(ResultPaneFootTest, ABlockCutAtTheFootBeginsBelowIt) {
  test::MessageCatcher messages;
  auto app = test::startProgram(messages);
  Model& m = app->model();
  m.sectionType = section::ISingleSym;
  membrix::test::longISingleSym(m);
  membrix::test::loadEveryRow(m);
  m.loadLevel = 4;
  m.alternativeC1 = kTrue;
  m.useVipping = 1;
  m.lateralRestraints = 3;
  m.deflectionControl = kTrue;
  m.combinationRule = rule::UlsSls;
  m.useModal = 1;
  m.L = 30;
  recalculate(m);
  ASSERT_TRUE(m.calcErrorText.empty()) << m.calcErrorText;
  int moved = 0;
  forEachHeightCuttingTheText(*app, 0, 45, [&](const test::MeasuringSurface& measured, double shown) {
    const auto heading = textStarting(measured.texts, "DEFLECTION CONTROL:");
    const auto row = textStarting(measured.texts, "IR = dz/dzMax");
    ASSERT_TRUE(heading && row);
    EXPECT_LE(row->bottom, measured.height());
    // Its row on show whole or below the foot, never across it.
    EXPECT_FALSE(row->top < shown - 0.5 && row->bottom > shown + 0.5)
        << "heading " << heading->top << ", row " << row->top << " to " << row->bottom
        << ", " << shown << " on show";
    if (std::abs(heading->top - shown) < 0.5) ++moved;
    expectNoneAcrossTheFoot(measured.texts, shown);
  });
  // The foot passed through the block at some height.
  EXPECT_GT(moved, 0);
}

// A block that begins above the foot of the part on show may run on across
// it: the unequal angle's fullest page, whose buckling rows 2 and 3 need
// two lines each at the window's default size, had its last row cut in
// half there. The window is made a pixel taller at a time over four lines
// of the pane, so that the foot passes through the whole buckling block:
// each row of it is on show whole or begins below the foot, and at some
// height a row after the block's first begins on the foot.
TEST(ResultPaneFootTest, ARowWithinABlockCutAtTheFootBeginsBelowIt) {
  test::MessageCatcher messages;
  auto app = test::startProgram(messages);
  Model& m = app->model();
  const Family* angle = nullptr;
  for (const Family& f : kFamilies)
    if (f.sectionType == section::AngleUnequal) angle = &f;
  ASSERT_NE(angle, nullptr);
  fullestPage(m, *angle, Lateral::LoadLevel);
  ASSERT_TRUE(m.calcErrorText.empty()) << m.calcErrorText;
  int moved = 0;
  forEachHeightCuttingTheText(*app, -30, 30, [&](const test::MeasuringSurface& measured, double shown) {
    expectNoneAcrossTheFoot(measured.texts, shown);
    const auto heading = textStarting(measured.texts, "BUCKLING CONTROL:");
    ASSERT_TRUE(heading);
    for (const PrintedText& t : measured.texts)
      if (t.text.rfind("IR = ", 0) == 0 && t.top > heading->top + 1.5 * (t.bottom - t.top) &&
          std::abs(t.top - shown) < 0.5)
        ++moved;
  });
  EXPECT_GT(moved, 0);
}

std::vector<Family> vortexFamilies() {
  std::vector<Family> families;
  for (const Family& f : kFamilies)
    if (isVortexFamily(f.sectionType)) families.push_back(f);
  return families;
}

std::string caseName(const ::testing::TestParamInfo<PageCase>& info) {
  return std::string(std::get<0>(info.param).name) +
         (std::get<1>(info.param) == Lateral::Restraints ? "_Restraints" : "_LoadLevel");
}

INSTANTIATE_TEST_SUITE_P(Families, VortexLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(vortexFamilies()),
                                            ::testing::Values(Lateral::LoadLevel)),
                         caseName);

INSTANTIATE_TEST_SUITE_P(Families, PageLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kFamilies),
                                            ::testing::Values(Lateral::LoadLevel,
                                                              Lateral::Restraints)),
                         caseName);

// --- the diagrams' labels where they crowd -----------------------------------

// A member whose diagrams' labels crowd, on the new project's HEA 300.
struct CrowdCase {
  const char* name;
  void (*set)(Model&);
  // Its loads' labels take leaders: the page and the lateral loads' pane
  // draw some, so that the check of the leaders has some to check.
  bool leaders = false;
};
void PrintTo(const CrowdCase& c, std::ostream* os) { *os << c.name; }

void pointLoad(Model& m, int row, int16_t kind, float value, float x, int16_t direction,
               int16_t category) {
  m.loadPMKind[row] = kind, m.loadPMValue[row] = value, m.loadPMX[row] = x;
  m.loadPMDirection[row] = direction, m.loadPMCategory[row] = category;
  m.loadPMChecked[row] = kTrue;
}

// The loads whose labels printed "10.0(G)20.0(G)50.0(G)50.0(Q1)60.0(Q2)":
// point loads 0.3 m apart in z, two moments 0.2 m apart about y, and in y
// two trapezoids whose ends lie 0.5 m apart and two point loads at one
// point, on 6 m.
void crowdedLoads(Model& m) {
  m.L = 6;
  const float at[] = {2.0f, 2.3f, 2.6f, 2.6f, 2.9f}, value[] = {10, 20, 50, 50, 60};
  const int16_t category[] = {kCategoryG, kCategoryG, kCategoryG, kCategoryQ1, kCategoryQ2};
  for (int r = 1; r <= 5; ++r) pointLoad(m, r, 0, value[r - 1], at[r - 1], 1, category[r - 1]);
  pointLoad(m, 6, 1, 15, 3.2f, 1, kCategoryG);
  pointLoad(m, 7, 1, 25, 3.4f, 1, kCategoryQ1);
  pointLoad(m, 8, 0, 5, 4.0f, 0, kCategoryQ1);
  for (int r = 1; r <= 2; ++r) {
    m.loadQt1[r] = 5, m.loadQt2[r] = 8.0f + r;
    m.loadQtX1[r] = 0.5f * r, m.loadQtX2[r] = 1.5f + 0.4f * r;
    m.loadQtDirection[r] = 0, m.loadQtCategory[r] = static_cast<float>(r - 1);
    m.loadQtChecked[r] = kTrue;
  }
}

// The point loads of a member whose leader lines ran through the labels
// of the loads beside them ("35.0(Q1)", "15.0(Q2)", "20.0(G)", "50.0(G)"):
// 20 (G), 35 (Q1), 50 (G), 15 (Q2) and 80 (G) kN in z from 2.0 m, kHundredths
// hundredths of a metre apart, and a moment of 25 kNm (G) about y half way
// between the second and the third pair, on 5 m: every label a leader
// names clear of the others' leaders, on the page and on the panes.
template <int kHundredths>
void pointLoadsApart(Model& m) {
  m.L = 5;
  const float apart = static_cast<float>(kHundredths) / 100;
  const float value[] = {20, 35, 50, 15, 80};
  const int16_t category[] = {kCategoryG, kCategoryQ1, kCategoryG, kCategoryQ2, kCategoryG};
  for (int r = 1; r <= 5; ++r)
    pointLoad(m, r, 0, value[r - 1], 2.0f + apart * static_cast<float>(r - 1), 1, category[r - 1]);
  pointLoad(m, 6, 1, 25, 2.0f + 2.5f * apart, 1, kCategoryG);
}

// Point loads crowded next to a support, where their labels cannot reach
// over their points from the support's side: 20 (G), 35 (Q1), 50 (G) and
// 15 (Q2) kN in z at 0.1 to 0.4 m on 5 m (the leader to "50.0(G)" ran
// through "35.0(Q1)" and "20.0(G)", which stood a line lower on the
// uniform load's bar), eight from 0.1 to 0.8 m (the loading frame squashed,
// "Axial Load" over the band's heading) and the same eight from the other
// support, 4.2 to 4.9 m; three at 0.05, 0.15 and 0.25 m with two moments
// 0.15 m apart among them (the leader to "50.0(G)" through "20.0(G)", the
// arcs drawn over one another), and four with two moments at the support
// x = L.
void pointLoadsAt(Model& m, std::initializer_list<float> at) {
  m.L = 5;
  const float value[] = {20, 35, 50, 15, 25, 40, 10, 30};
  const int16_t category[] = {kCategoryG, kCategoryQ1, kCategoryG, kCategoryQ2};
  int r = 0;
  for (const float x : at) {
    pointLoad(m, r + 1, 0, value[r], x, 1, category[r % 4]);
    ++r;
  }
}
void fourFromTheStart(Model& m) { pointLoadsAt(m, {0.1f, 0.2f, 0.3f, 0.4f}); }
void eightFromTheStart(Model& m) {
  pointLoadsAt(m, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f});
}
void eightToTheEnd(Model& m) {
  pointLoadsAt(m, {4.2f, 4.3f, 4.4f, 4.5f, 4.6f, 4.7f, 4.8f, 4.9f});
}
void threeAndMomentsAtTheStart(Model& m) {
  pointLoadsAt(m, {0.05f, 0.15f, 0.25f});
  pointLoad(m, 4, 1, 12, 0.1f, 1, kCategoryG);
  pointLoad(m, 5, 1, 8, 0.25f, 1, kCategoryQ1);
}
void fourAndMomentsAtTheEnd(Model& m) {
  pointLoadsAt(m, {4.6f, 4.7f, 4.8f, 4.9f});
  pointLoad(m, 5, 1, 12, 4.75f, 1, kCategoryG);
  pointLoad(m, 6, 1, 8, 4.9f, 1, kCategoryQ1);
}

// Moments about y crowded: eight 0.1 m apart from 0.1 m (20 (G), 35 (Q1),
// 50 (G), 15 (Q2), 80 (G), 25 (G), 60 (Q1) and 30 (G) kNm: six lanes of
// arcs under eight rows of labels drew the axial part over the frame,
// into the section properties, and "Lateral Load" on the heading over the
// frame), the same eight at mid-span (the member squashed to a fifth),
// and three 0.15 m apart with a point load among them (15 (G) at 0.1, 25
// (Q1) at 0.25, -10 (Q2) at 0.4 kNm, 20 kN (G) at 0.15 m: the leader of
// "25.0(Q1)" through the left leg of the arc over it), on 5 m among the new
// project's loads.
void eightMomentsFrom(Model& m, float first) {
  m.L = 5;
  const float value[] = {20, 35, 50, 15, 80, 25, 60, 30};
  const int16_t category[] = {kCategoryG, kCategoryQ1, kCategoryG, kCategoryQ2,
                            kCategoryG, kCategoryG,  kCategoryQ1, kCategoryG};
  for (int r = 1; r <= 8; ++r)
    pointLoad(m, r, 1, value[r - 1], first + 0.1f * static_cast<float>(r - 1), 1, category[r - 1]);
}
void eightMomentsFromTheStart(Model& m) { eightMomentsFrom(m, 0.1f); }
void eightMomentsAtMidSpan(Model& m) { eightMomentsFrom(m, 2.15f); }
void momentsFifteenApart(Model& m) {
  m.L = 5;
  pointLoad(m, 1, 1, 15, 0.1f, 1, kCategoryG);
  pointLoad(m, 2, 1, 25, 0.25f, 1, kCategoryQ1);
  pointLoad(m, 3, 1, -10, 0.4f, 1, kCategoryQ2);
  pointLoad(m, 4, 0, 20, 0.15f, 1, kCategoryG);
}
// The three moments and the point load 0.15 m apart alone on the member:
// the shear +16.7 kN from the support to the point load, -10.3 kN beyond,
// its peak's own place on the curve's drop (its value went over the
// moment's "M" on the page, its leader through the moment's curve).
void momentsFifteenApartAlone(Model& m) {
  momentsFifteenApart(m);
  m.loadQValue[1] = 0;
  m.loadNValue[1] = 0;
}

// Fixed at both ends under uniform loads in z and y: two zero points of
// each moment at 0.211 L and 0.789 L, labelled one on the other at any
// length.
template <int kLength>
void fixedEnds(Model& m) {
  m.L = kLength;
  m.supportCase = support::FixedFixed;
  m.loadQValue[1] = 20, m.loadQDirection[1] = 1, m.loadQCategory[1] = kCategoryG;
  m.loadQValue[2] = 5, m.loadQDirection[2] = 0, m.loadQCategory[2] = kCategoryQ1;
  m.loadQChecked[1] = m.loadQChecked[2] = kTrue;
}

// End forces in both planes with an axial force: every end-force diagram.
void endForces(Model& m) {
  m.loadMode = kLoadModeEndForces;
  m.NEndforce = 250;
  m.MyEndforce = {0, 120, -95.5f};
  m.VzEndforce = {0, 43.5f, 43.5f};
  m.MzEndforce = {0, -18, 12.5f};
  m.VyEndforce = {0, 6.1f, 6.1f};
}

// A cantilever with axial loads of every category: the axial label at the
// free end, wider than the room right of its arrow.
void cantileverAxial(Model& m) {
  m.L = 3;
  m.supportCase = support::Cantilever;
  for (int r = 1; r <= 3; ++r) {
    m.loadNValue[r] = 40.5f * r, m.loadNCategory[r] = static_cast<float>(r - 1);
    m.loadNChecked[r] = kTrue;
  }
  m.loadQValue[1] = 4, m.loadQDirection[1] = 1, m.loadQCategory[1] = kCategoryG;
  m.loadQChecked[1] = kTrue;
  pointLoad(m, 1, 0, 12, 2.9f, 1, kCategoryQ1);
  pointLoad(m, 2, 0, 12, 3.0f, 1, kCategoryQ2);
}

// Three trapezoids in z drawn over one another, each from 1.0 to 2.0 with
// its own category, beside every other load row of the fullest page
// ("(G) (G) 15.0 / 2.0 5.0 4.0 (G) 1.0 / 3.0" of loads no one could tell
// apart), on 6 m fixed at both ends.
void threeTrapezoids(Model& m) {
  membrix::test::loadEveryRow(m);
  m.L = 6;
  m.supportCase = support::FixedFixed;
  const float q1[] = {15, 5, 1}, q2[] = {2, 4, 3};
  for (int r = 1; r <= 3; ++r) {
    m.loadQt1[r] = q1[r - 1], m.loadQt2[r] = q2[r - 1];
    m.loadQtX1[r] = 0.5f * r, m.loadQtX2[r] = 5.5f - 0.5f * r;
    m.loadQtDirection[r] = 1;
    m.loadQtCategory[r] = static_cast<float>(r - 1);
  }
}

const CrowdCase kCrowds[] = {
    {"CrowdedLoads", crowdedLoads},       {"FixedEnds3m", fixedEnds<3>},
    {"FixedEnds5m", fixedEnds<5>},        {"FixedEnds12m", fixedEnds<12>},
    {"EndForces", endForces},             {"CantileverAxial", cantileverAxial},
    {"ThreeTrapezoids", threeTrapezoids},
    {"PointLoads20cmApart", pointLoadsApart<20>, true},
    {"PointLoads15cmApart", pointLoadsApart<15>, true},
    {"PointLoads10cmApart", pointLoadsApart<10>, true},
    {"FourFromTheStart", fourFromTheStart, true},
    {"EightFromTheStart", eightFromTheStart, true},
    {"EightToTheEnd", eightToTheEnd, true},
    {"ThreeAndMomentsAtTheStart", threeAndMomentsAtTheStart, true},
    {"FourAndMomentsAtTheEnd", fourAndMomentsAtTheEnd, true},
    {"EightMomentsFromTheStart", eightMomentsFromTheStart},
    {"EightMomentsAtMidSpan", eightMomentsAtMidSpan},
    {"MomentsFifteenApart", momentsFifteenApart},
};

void crowd(Model& m, const CrowdCase& c) {
  m.loadMode = kLoadModeMemberLoads;
  c.set(m);
  recalculate(m);
}

class DiagramLabelsTest : public ::testing::TestWithParam<CrowdCase> {};

// No leader longer than four lines of the labels' 7-point text: a
// staircase of eight labels reaches four rows from its loads (a leader of
// nine lines, 30 mm on the page, ran to a label pushed past the others).
void expectLeadersShort(const std::vector<test::MeasuringSurface::Segment>& leaders,
                        const std::vector<PrintedText>& texts, const std::string& where) {
  double line = 0;
  for (const PrintedText& t : texts)
    if (std::abs(t.size - 7) < 0.01) line = t.bottom - t.top;
  ASSERT_GT(line, 0) << where << "no label of 7 points";
  for (const test::MeasuringSurface::Segment& g : leaders) {
    const double length = std::hypot(g.b.x - g.a.x, g.b.y - g.a.y);
    EXPECT_LE(length, 4 * line) << where << "the leader (" << g.a.x << ", " << g.a.y << ")-("
                                << g.b.x << ", " << g.b.y << "), " << length / line << " lines";
  }
}

// Whether the segments g and h cross or touch, but at the point `spared`
// of g (a leader begins on its own load's arc).
bool segmentsMeet(const test::MeasuringSurface::Segment& g,
                  const test::MeasuringSurface::Segment& h, DrawPoint spared) {
  const double rx = g.b.x - g.a.x, ry = g.b.y - g.a.y;
  const double sx = h.b.x - h.a.x, sy = h.b.y - h.a.y;
  const double d = rx * sy - ry * sx;
  if (std::abs(d) < 1e-12) return false;
  const double qx = h.a.x - g.a.x, qy = h.a.y - g.a.y;
  const double t = (qx * sy - qy * sx) / d, u = (qx * ry - qy * rx) / d;
  if (t < -1e-9 || t > 1 + 1e-9 || u < -1e-9 || u > 1 + 1e-9) return false;
  return std::hypot(g.a.x + t * rx - spared.x, g.a.y + t * ry - spared.y) > 1e-6;
}

// No leader across an arc (a moment's symbol) or another leader: each
// names its own load, whose arc it may begin on. Two leaders from one
// point (loads at one point) meet there only.
void expectNoLeaderAcross(const std::vector<test::MeasuringSurface::Segment>& leaders,
                          const std::vector<test::MeasuringSurface::Segment>& arcs,
                          const std::string& where) {
  for (std::size_t i = 0; i < leaders.size(); ++i) {
    const test::MeasuringSurface::Segment& g = leaders[i];
    for (const test::MeasuringSurface::Segment& a : arcs)
      EXPECT_FALSE(segmentsMeet(g, a, g.a))
          << where << "the leader (" << g.a.x << ", " << g.a.y << ")-(" << g.b.x << ", " << g.b.y
          << ") across an arc at (" << a.a.x << ", " << a.a.y << ")";
    for (std::size_t j = i + 1; j < leaders.size(); ++j)
      EXPECT_FALSE(segmentsMeet(g, leaders[j], g.a) && segmentsMeet(leaders[j], g, leaders[j].a))
          << where << "the leader (" << g.a.x << ", " << g.a.y << ")-(" << g.b.x << ", " << g.b.y
          << ") across another";
  }
}

// Nothing of the first diagram (the loading diagram, in end-force mode
// the axial force's) drawn over its frame: no line, arc or text across the
// frame's width between the heading over it and its top line (the axial
// part of a crowd stood there, over the section properties and the page's
// rule).
void expectNothingOverTheLoadingFrame(const test::MeasuringPrinter& printer, const Model& m) {
  const auto& texts = printer.pages.at(0);
  const double column = printer.pageWidth / 136;
  auto heading = textStarting(texts, "Loading/Moment:");
  if (!heading) heading = textStarting(texts, "Endforces:");
  ASSERT_TRUE(heading);
  std::optional<QRectF> frame;
  for (const QRectF& f : printer.frames.at(0))
    if (f.left() >= (m.block2EqualsX + 5) * column && f.top() > heading->top &&
        (!frame || f.top() < frame->top()))
      frame = f;
  ASSERT_TRUE(frame) << "no loading frame";
  // From a line over the heading down to the frame's top line.
  const double from = heading->top - (heading->bottom - heading->top), to = frame->top() - 1;
  auto over = [&](DrawPoint p) {
    return p.x > frame->left() + 1 && p.x < frame->right() - 1 && p.y > from && p.y < to;
  };
  for (const auto* segments : {&printer.lines.at(0), &printer.arcs.at(0), &printer.leaders.at(0)})
    for (const test::MeasuringSurface::Segment& g : *segments)
      EXPECT_FALSE(over(g.a) || over(g.b))
          << "(" << g.a.x << ", " << g.a.y << ")-(" << g.b.x << ", " << g.b.y
          << ") drawn over the loading frame, its top at " << frame->top();
  for (const PrintedText& t : texts)
    if (&t != &*heading && t.left < frame->right() && t.right > frame->left()) {
      EXPECT_FALSE(t.bottom > heading->top + 1 && t.top < frame->top() - 1 &&
                   t.text != heading->text)
          << "\"" << t.text << "\" over the loading frame";
    }
}

// The moment's values (blue) above the shear's end marks, the shear's (red)
// between the deflection's end marks and the moment's, in the units of a
// moment, shear and deflection diagram whose area, 100 high, spans `area`
// (dots, y down): each value by its own curve, none in the other's band.
void expectValuesInTheirBands(const std::vector<PrintedText>& texts, const QRectF& area,
                              const std::string& where) {
  auto units = [&](double y) { return (area.bottom() - y) / area.height() * 100; };
  int values = 0;
  for (const PrintedText& t : texts) {
    if (!area.contains(QPointF((t.left + t.right) / 2, (t.top + t.bottom) / 2))) continue;
    const bool moment = t.colour == kBlue, shear = t.colour == kRed;
    if (!moment && !shear) continue;
    ++values;
    const double low = moment ? 54 : 20, high = moment ? 102 : 63;
    EXPECT_TRUE(units(t.bottom) >= low - 0.01 && units(t.top) <= high + 0.01)
        << where << (moment ? "the moment's \"" : "the shear's \"") << t.text << "\" from "
        << units(t.bottom) << " to " << units(t.top) << ", its band " << low << " to " << high;
  }
  EXPECT_GT(values, 0) << where << "no value in the diagram";
}

// The same on the printed page, for each moment, shear and deflection
// diagram: its frame stands 2 units round its area of 100 x 100.
void expectPrintedValuesInTheirBands(const test::MeasuringPrinter& printer) {
  int diagrams = 0;
  for (const PrintedText& h : printer.pages.at(0)) {
    if (h.text != "My/Vz/Deflection (kNm/kN/mm)" && h.text != "Mz/Vy/Deflection (kNm/kN/mm)")
      continue;
    const QRectF* frame = nullptr;
    for (const QRectF& f : printer.frames.at(0))
      if (f.contains(QPointF(h.left, h.top)) && (!frame || f.height() < frame->height()))
        frame = &f;
    ASSERT_NE(frame, nullptr) << h.text;
    ++diagrams;
    const double unit = frame->height() / 104;
    expectValuesInTheirBands(printer.pages.at(0),
                             frame->adjusted(2 * unit, 2 * unit, -2 * unit, -2 * unit),
                             h.text + ": ");
  }
  EXPECT_GT(diagrams, 0) << "no moment, shear and deflection diagram printed";
}

// Printed: every label inside its diagram's frame, on no other and
// crossed by no line of the drawing (the page's checks above), on the
// stability report; each value of a moment, shear and deflection diagram
// in its band.
TEST_P(DiagramLabelsTest, ThePrintedDiagramsKeepTheirLabelsApart) {
  Model m;
  m.dataFolder = MEMBRIX_TEST_DATA_DIR;
  newProject(m);
  initSetup(m);
  crowd(m, GetParam());
  ASSERT_TRUE(m.calcErrorText.empty()) << m.calcErrorText;
  membrix::test::TempDir tmp{"labels"};
  const QString pdf = QString::fromStdString((tmp.path() / "stab.pdf").string());
  test::MeasuringPrinter printer(pdf);
  printReport(m, printer, printStabPage, ReportKind::Stability);
  expectTextsReadable(printer, m, ReportKind::Stability);
  expectInsideTheFrame(pdf, printer.printablePoints());
  if (GetParam().leaders) {
    EXPECT_FALSE(printer.leaders.at(0).empty()) << "no leader printed";
  }
  expectLeadersShort(printer.leaders.at(0), printer.pages.at(0), "");
  expectNoLeaderAcross(printer.leaders.at(0), printer.arcs.at(0), "");
  expectNothingOverTheLoadingFrame(printer, m);
  if (m.loadMode == kLoadModeMemberLoads) expectPrintedValuesInTheirBands(printer);
  const QString kept = QStringLiteral(MEMBRIX_TEST_OUTPUT_DIR) + "labels_stab_" + GetParam().name + ".pdf";
  QDir().mkpath(QStringLiteral(MEMBRIX_TEST_OUTPUT_DIR));
  QFile::remove(kept);
  QFile::copy(pdf, kept);
}

// On the screen: the main window at its size on a 1600 x 1000 and a 1366 x
// 768 screen (the design size within the screen, a panel of 28 pixels and
// the desktop's decoration); every pane it shows drawn again, measured by
// Qt's metrics of the pane's font: every label inside the pane, on no
// other and crossed by no line of the drawing (by more than half a
// pixel).
TEST_P(DiagramLabelsTest, ThePanesKeepTheirLabelsApartOnBothScreens) {
  for (const QSize screen : {QSize(1600, 1000), QSize(1366, 768)}) {
    SCOPED_TRACE(std::to_string(screen.width()) + " x " + std::to_string(screen.height()));
    test::MessageCatcher messages;
    auto app = test::startProgram(messages, {},
                                  MainWindow::designSize(screen - QSize(0, 28), QSize(8, 36)));
    Model& m = app->model();
    crowd(m, GetParam());
    ASSERT_TRUE(m.calcErrorText.empty()) << m.calcErrorText;
    QApplication::processEvents();
    int panes = 0;
    for (const char* name : {"PicLoadZ", "PicMy", "PicLoadY", "PicMz"}) {
      auto* pane = app->mainWindow().findChild<PicturePane*>(QString::fromLatin1(name));
      ASSERT_NE(pane, nullptr) << name;
      if (!pane->isVisible()) continue;
      ++panes;
      test::MeasuringSurface measured(pane->surface());
      drawDiagramPane(m, name, measured.canvas());
      ASSERT_FALSE(measured.texts.empty()) << name;
      for (const PrintedText& t : measured.texts) {
        EXPECT_TRUE(t.left >= -0.5 && t.right <= measured.width() + 0.5 && t.top >= -0.5 &&
                    t.bottom <= measured.height() + 0.5)
            << name << ": \"" << t.text << "\" " << t.left << ".." << t.right << " x " << t.top
            << ".." << t.bottom << " outside " << measured.width() << " x " << measured.height();
      }
      for (std::size_t i = 0; i < measured.texts.size(); ++i)
        for (std::size_t j = i + 1; j < measured.texts.size(); ++j) {
          const PrintedText& a = measured.texts[i];
          const PrintedText& b = measured.texts[j];
          const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
          const double down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
          EXPECT_FALSE(across > 0.5 && down > 0.5)
              << name << ": \"" << a.text << "\" on \"" << b.text << "\"";
        }
      std::vector<const PrintedText*> texts;
      for (const PrintedText& t : measured.texts) texts.push_back(&t);
      ASSERT_FALSE(measured.lines.empty()) << name;
      expectNoLineThrough(texts, measured.lines, 0.5, std::string(name) + ": ");
      expectNoLineThrough(texts, measured.leaders, 0.5, std::string(name) + " leader: ");
      expectLeadersShort(measured.leaders, measured.texts, std::string(name) + ": ");
      expectNoLeaderAcross(measured.leaders, measured.arcs, std::string(name) + ": ");
      if (GetParam().leaders && std::string_view(name) == "PicLoadZ") {
        EXPECT_FALSE(measured.leaders.empty()) << "no leader drawn";
      }
      // A result diagram's pane: its area 100 x 100 over the whole pane.
      if (m.loadMode == kLoadModeMemberLoads &&
          (std::string_view(name) == "PicMy" || std::string_view(name) == "PicMz"))
        expectValuesInTheirBands(measured.texts,
                                 QRectF(0, 0, measured.width(), measured.height()),
                                 std::string(name) + ": ");
      const QString file = QStringLiteral("labels_%1_%2_%3x%4.png")
                               .arg(QString::fromLatin1(GetParam().name), QString::fromLatin1(name))
                               .arg(screen.width())
                               .arg(screen.height());
      QDir().mkpath(QStringLiteral(MEMBRIX_TEST_OUTPUT_DIR));
      EXPECT_TRUE(pane->grab().save(QStringLiteral(MEMBRIX_TEST_OUTPUT_DIR) + file));
    }
    EXPECT_GE(panes, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Crowds, DiagramLabelsTest, ::testing::ValuesIn(kCrowds),
                         [](const auto& info) { return std::string(info.param.name); });

// The shear's peak at a support (momentsFifteenApartAlone: +16.7 kN from
// the support to the point load, EN 1990 6.10: 1.35 x 20 x 4.85 / 5 -
// (1.35 x 15 + 1.5 x 25 - 1.05 x 10) / 5 = 26.19 - 9.45 = 16.74): its
// value, whose own place the curve's drop takes, went over the moment's
// "M" on the page with a leader up through the moment's curve, while the
// pane at 1366 x 768 kept it by the shear's curve. Printed and in the
// panes at both screens' sizes, measured by Qt's metrics, each value
// stands in its band. (Printed, "16.7" stands left of its point over the
// curve, its line cell's foot a quarter of a unit on the tip of the end
// mark, 54, which the row a gap over the peak, 53, reaches: no place of
// the band is clear of everything there.)
TEST(ShearPeakAtASupportTest, StaysInTheShearsBandPrintedAndOnBothScreens) {
  Model m;
  m.dataFolder = MEMBRIX_TEST_DATA_DIR;
  newProject(m);
  initSetup(m);
  crowd(m, {"MomentsFifteenApartAlone", momentsFifteenApartAlone});
  ASSERT_TRUE(m.calcErrorText.empty()) << m.calcErrorText;
  EXPECT_NEAR(m.VzMax, 16.74, 0.01);
  membrix::test::TempDir tmp{"shear"};
  const QString pdf = QString::fromStdString((tmp.path() / "stab.pdf").string());
  test::MeasuringPrinter printer(pdf);
  printReport(m, printer, printStabPage, ReportKind::Stability);
  bool printed = false;
  for (const PrintedText& t : printer.pages.at(0)) printed = printed || t.text == "16.7";
  EXPECT_TRUE(printed) << "the shear's peak labelled";
  expectPrintedValuesInTheirBands(printer);

  for (const QSize screen : {QSize(1600, 1000), QSize(1366, 768)}) {
    SCOPED_TRACE(std::to_string(screen.width()) + " x " + std::to_string(screen.height()));
    test::MessageCatcher messages;
    auto app = test::startProgram(messages, {},
                                  MainWindow::designSize(screen - QSize(0, 28), QSize(8, 36)));
    Model& shown = app->model();
    crowd(shown, {"MomentsFifteenApartAlone", momentsFifteenApartAlone});
    ASSERT_TRUE(shown.calcErrorText.empty()) << shown.calcErrorText;
    QApplication::processEvents();
    auto* pane = app->mainWindow().findChild<PicturePane*>(QStringLiteral("PicMy"));
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(pane->isVisible());
    test::MeasuringSurface measured(pane->surface());
    drawDiagramPane(shown, "PicMy", measured.canvas());
    expectValuesInTheirBands(measured.texts, QRectF(0, 0, measured.width(), measured.height()),
                             "PicMy: ");
  }
}

// --- header texts far longer than their cells ---------------------------------

// A text of `n` characters, `words` repeated: a long text a user typed.
std::string repeatedTo(const char* words, std::size_t n) {
  std::string text;
  while (text.size() < n) text += std::string(text.empty() ? "" : " ") + words;
  text.resize(n);
  return text;
}

// The words of a cell of the title box in the PDF, line by line: those
// right of its label and left of `before` (the next cell's first word),
// from its label's line down to `below`'s line (or the file line).
std::vector<PdfWord> cellWords(const std::vector<PdfWord>& words, const std::string& label,
                               const std::string& before, const std::string& below) {
  const PdfWord* l = nullptr;
  double right = 1e9, bottom = 1e9;
  for (const PdfWord& w : words) {
    if (w.text == label && !l) l = &w;
    if (w.text == before && right == 1e9) right = w.xMin;
    if (w.text == below && bottom == 1e9) bottom = w.yMin;
  }
  EXPECT_TRUE(l && right < 1e9 && bottom < 1e9) << label << ", " << before << ", " << below;
  std::vector<PdfWord> cell;
  if (!l) return cell;
  for (const PdfWord& w : words)
    if (w.xMin >= l->xMax - 0.1 && w.xMax <= right && w.yMin >= l->yMin - 1 && w.yMin < bottom - 1)
      cell.push_back(w);
  std::stable_sort(cell.begin(), cell.end(), [](const PdfWord& a, const PdfWord& b) {
    return std::tie(a.yMin, a.xMin) < std::tie(b.yMin, b.xMin);
  });
  return cell;
}

// The text's words in order as far as they go, the last whole and ended
// with "...": a text cut so that the reader sees it goes on.
::testing::AssertionResult printedCut(const std::vector<PdfWord>& cell, const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  if (cell.empty()) return ::testing::AssertionFailure() << "nothing printed of \"" << text << "\"";
  for (std::size_t k = 0; k < cell.size(); ++k) {
    const bool last = k + 1 == cell.size();
    const std::string want = k < words.size() ? words[k] + (last ? "..." : "") : "<none>";
    if (cell[k].text != want)
      return ::testing::AssertionFailure() << "word " << k << " printed \"" << cell[k].text
                                           << "\" where the text has \"" << want << "\"";
  }
  if (cell.size() >= words.size()) return ::testing::AssertionFailure() << "printed whole";
  return ::testing::AssertionSuccess();
}

// The words below the title box (under its file line) as the page of
// short texts prints them: the same words at the same places.
::testing::AssertionResult sameBody(const std::vector<PdfWord>& got,
                                    const std::vector<PdfWord>& want) {
  auto body = [](const std::vector<PdfWord>& words) {
    double file = 0;
    for (const PdfWord& w : words)
      if (w.text == "File:") file = w.yMax;
    std::vector<PdfWord> below;
    for (const PdfWord& w : words)
      if (w.yMin > file) below.push_back(w);
    // In the order of their places: pdftotext reads the page in blocks,
    // which a title box of another shape may order otherwise.
    std::stable_sort(below.begin(), below.end(), [](const PdfWord& a, const PdfWord& b) {
      return std::tie(a.yMin, a.xMin, a.text) < std::tie(b.yMin, b.xMin, b.text);
    });
    return below;
  };
  const std::vector<PdfWord> a = body(got), b = body(want);
  if (b.size() < 50) return ::testing::AssertionFailure() << "only " << b.size() << " words";
  for (std::size_t k = 0; k < std::min(a.size(), b.size()); ++k)
    if (a[k].text != b[k].text || std::abs(a[k].xMin - b[k].xMin) > 0.01 ||
        std::abs(a[k].yMin - b[k].yMin) > 0.01)
      return ::testing::AssertionFailure()
             << "\"" << a[k].text << "\" at " << a[k].xMin << ", " << a[k].yMin << " pt where "
             << "the page of short texts has \"" << b[k].text << "\" at " << b[k].xMin << ", "
             << b[k].yMin;
  if (a.size() != b.size())
    return ::testing::AssertionFailure() << a.size() << " words, with short texts " << b.size();
  return ::testing::AssertionSuccess();
}

// A project name of 3 000 and an identification of 2 000 characters on the
// pages of an SHS (its vortex-shedding report too): the title box grows
// only into the margin above it, the two texts share that room and each
// is cut after a whole word with "...", and every page prints its whole
// calculation as with short texts, the same words at the same places, on
// its one page (pdfinfo), inside the frame and above the foot, nothing on
// another. (The box grew down with the texts and the page below it moved
// past its foot: from 3 000 characters no calculation stood on the page.)
TEST(LongHeaderTextTest, ThePagesKeepTheirCalculationAndCutTheTexts) {
  Model m;
  m.dataFolder = MEMBRIX_TEST_DATA_DIR;
  newProject(m);
  initSetup(m);
  const std::string project = repeatedTo(kLongProjectName, 3000);
  const std::string ident = repeatedTo(kLongIdentification, 2000);
  m.sectionType = section::SHS;
  recalculate(m);
  ASSERT_TRUE(m.calcErrorText.empty()) << m.calcErrorText;
  calcNaturalFrequency(m);
  calcVortexCriticalVelocity(m);
  membrix::test::TempDir tmp{"header"};
  struct Report {
    const char* name;
    PageRoutine page;
    ReportKind kind;
  };
  for (const Report& r : {Report{"stab", printStabPage, ReportKind::Stability},
                          Report{"prop", printPropPage, ReportKind::Property},
                          Report{"vortex", printVortexPage, ReportKind::Vortex}}) {
    SCOPED_TRACE(r.name);
    auto print = [&](const std::string& name, const std::string& identification,
                     const char* file) {
      m.projectName = name;
      m.identification = identification;
      const QString pdf = QString::fromStdString((tmp.path() / file).string());
      test::MeasuringPrinter printer(pdf);
      printReport(m, printer, r.page, r.kind);
      expectTextsReadable(printer, m, r.kind);
      expectInsideTheFrame(pdf, printer.printablePoints());
      EXPECT_EQ(test::pdfPages(pdf), 1) << file;
      return pdf;
    };
    const QString shortPdf = print("Hall 2", "Girder B", "short.pdf");
    const QString pdf = print(project, ident, (std::string(r.name) + ".pdf").c_str());
    const std::vector<PdfWord> words = test::pdfWords(pdf);
    EXPECT_TRUE(sameBody(words, test::pdfWords(shortPdf)));
    EXPECT_TRUE(printedCut(cellWords(words, "Project:", "Page:", "Identification:"), project));
    EXPECT_TRUE(printedCut(cellWords(words, "Identification:", "Date:", "File:"), ident));
    const QString kept = QStringLiteral(MEMBRIX_TEST_OUTPUT_DIR) + "long_header_" + r.name + ".pdf";
    QDir().mkpath(QStringLiteral(MEMBRIX_TEST_OUTPUT_DIR));
    QFile::remove(kept);
    QFile::copy(pdf, kept);
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
