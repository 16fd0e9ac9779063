// The result pane stays readable at the window sizes of a 1600 x 1000 and
// a 1366 x 768 screen: the long member-check formulas of a single-symmetric
// I under N + My + Mz continue on the next lines at the pane's own size
// instead of shrinking, measured on the pane's pixels, and the whole text
// stands in the pane at once. With every row a family can show, every
// row is shown whole (formula, numbers, ratio, clause; nothing cut with
// "..."), readable, inside the pane and under no other control, where
// the pane's frame scrolls it into view. An error line takes no room of
// the window's, so that it adds no scroll bar.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "application.h"
#include "checks/result_row.h"
#include "graphics/canvas.h"
#include "graphics/result_text.h"
#include "main_window.h"
#include "message_catcher.h"
#include "model/model.h"
#include "picture_pane.h"
#include "printed_texts.h"
#include "qt_ui.h"
#include "result_pane_area.h"
#include "run/recalculate.h"
#include "started_program.h"
#include "support/fullest_page.h"
#include "window_probe.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

// The main window on each screen: the design size within the screen's
// room, with a panel of 28 pixels and the desktop's title bar and border.
const QSize kScreens[] = {QSize(1600, 1000), QSize(1366, 768)};
QSize windowOn(QSize screen) {
  return MainWindow::designSize(screen - QSize(0, 28), QSize(8, 36));
}

// A pixel of text ink: dark and grey, not the red or green of a ratio.
bool ink(QRgb p) {
  const int r = qRed(p), g = qGreen(p), b = qBlue(p);
  return r < 110 && g < 110 && b < 110 && std::abs(r - g) < 30 && std::abs(g - b) < 30;
}

struct InkRun {
  int top, height;
};

// How dark a grey pixel is (0 white, 255 black); a colour counts as none.
int greyInk(QRgb p) {
  const int r = qRed(p), g = qGreen(p), b = qBlue(p);
  if (std::abs(r - g) >= 30 || std::abs(g - b) >= 30) return 0;
  return 255 - (r + g + b) / 3;
}

// The vertical runs of ink in the three columns from x0, between two rows
// of the image: a row of them is ink where one pixel is, or where the ink
// of a stem that stands between two pixels adds up to one (a text that
// begins at a fraction of a pixel).
std::vector<InkRun> inkRuns(const QImage& image, int x0, int from = 0, int to = -1) {
  if (to < 0 || to > image.height()) to = image.height();
  std::vector<InkRun> runs;
  int start = -1;
  for (int y = std::max(0, from); y <= to; ++y) {
    bool dark = false;
    int sum = 0;
    for (int x = x0; y < to && x < x0 + 3 && x < image.width(); ++x) {
      dark = dark || ink(image.pixel(x, y));
      sum += greyInk(image.pixel(x, y));
    }
    dark = dark || sum >= 145;
    if (dark && start < 0) start = y;
    if (!dark && start >= 0) {
      runs.push_back({start, y - start});
      start = -1;
    }
  }
  return runs;
}

// The vertical runs of ink in the first columns of the text (x = 1 of the
// pane's 100 units): the stem of the "I" that begins every row's formula.
std::vector<InkRun> stemRuns(PicturePane& pane) {
  Canvas& c = pane.surface().canvas();
  return inkRuns(pane.image(), static_cast<int>(std::floor(c.deviceX(1))));
}

class ResultPaneReadableTest : public ::testing::TestWithParam<QSize> {
 protected:
  void SetUp() override { app_ = test::startProgram(messages_, {}, windowOn(GetParam())); }
  Model& model() { return app_->model(); }
  MainWindow& main() { return app_->mainWindow(); }
  static void type(QWidget* w, const char* name, const char* typed, const char* next) {
    auto* e = test::control<QLineEdit>(w, name);
    e->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    e->selectAll();
    QTest::keyClicks(e, QString::fromLatin1(typed));
    test::control(w, next)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  }

  test::MessageCatcher messages_;
  std::unique_ptr<Application> app_;
};

// The single-symmetric I of the new project (100 kN, 10 kN/m in z) with
// 3 kN/m in y: every formula row starts with the capital I of "IR = ",
// whose stem must stand at least 7 px high (a 10 px em).
TEST_P(ResultPaneReadableTest, LongFormulasStayReadable) {
  test::chooseWindow(main(), app_->ui(), "mnup22", "p22");
  test::chooseWindow(main(), app_->ui(), "mnuload1", "Loading");
  QWidget* loading = app_->ui().window("Loading", false);
  ASSERT_NE(loading, nullptr);
  type(loading, "iq(2)", "3", "iq(3)");
  QTest::mouseClick(test::control<QPushButton>(loading, "iq_yz(2)"), Qt::LeftButton);
  QApplication::processEvents();
  loading->close();
  QApplication::processEvents();
  ASSERT_EQ(model().sectionType, section::ISingleSym);
  ASSERT_EQ(model().calcErrorText, "");
  ASSERT_NE(model().MzEdMember, 0);
  QApplication::processEvents();

  auto* pane = main().findChild<PicturePane*>(QStringLiteral("pic_result"));
  ASSERT_NE(pane, nullptr);
  Canvas& c = pane->surface().canvas();
  int formulas = 0;
  for (const InkRun& run : stemRuns(*pane)) {
    const double y = c.userY(run.top + run.height / 2.0);
    const auto tip = resultPaneTip(model(), c, y);
    if (!tip || tip->rfind("IR = ", 0) != 0) continue;
    ++formulas;
    EXPECT_GE(run.height, 7) << *tip;
  }
  int rows = 0;
  for (const ResultRow* r : {&model().sectionRow1Text, &model().sectionRow2Text,
                             &model().sectionRow3Text, &model().bucklingRow1Text,
                             &model().bucklingRow2Text, &model().bucklingRow3Text})
    rows += (*r)[1].empty() ? 0 : 1;
  EXPECT_GE(rows, 5);
  EXPECT_EQ(formulas, rows) << "each row's first line found once";
  // The whole text at once: the pane needs no scrolling, and the More
  // Results button stands above it, on the frame's caption row.
  auto* area = qobject_cast<ResultPaneArea*>(pane->parentWidget()->parentWidget());
  ASSERT_NE(area, nullptr);
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
  EXPECT_LE(resultPaneHeight(model(), c), area->viewport()->height());
  QWidget* more = test::control(&main(), "CmdResult");
  const QRect button(more->mapToGlobal(QPoint(0, 0)), more->size());
  const QRect shown(area->mapToGlobal(QPoint(0, 0)), area->size());
  EXPECT_LE(button.bottom(), shown.top());
}

// A class 4 tube ends the run with its error line: the window gets no
// scroll bar at the window size of the 1600 x 1000 screen.
TEST_P(ResultPaneReadableTest, AnErrorLineAddsNoScrollBar) {
  auto* scroll = qobject_cast<QScrollArea*>(main().centralWidget());
  ASSERT_NE(scroll, nullptr);
  QWidget* p31 = test::chooseWindow(main(), app_->ui(), "mnup31", "p31");
  ASSERT_NE(p31, nullptr);
  for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
  const bool scrolledBefore = scroll->verticalScrollBar()->isVisible();
  type(p31, "isttw", "2", "istd");
  for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
  QWidget* error = test::control(&main(), "txtError");
  ASSERT_TRUE(error->isVisible());
  EXPECT_EQ(scroll->verticalScrollBar()->isVisible(), scrolledBefore);
  if (GetParam() == QSize(1600, 1000)) {
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
  }
  // Inside the pane, which the failed run emptied.
  auto* pane = main().findChild<PicturePane*>(QStringLiteral("pic_result"));
  const QRect inPane(error->mapTo(pane, QPoint(0, 0)), error->size());
  EXPECT_TRUE(pane->rect().contains(inPane));
}

INSTANTIATE_TEST_SUITE_P(Screens, ResultPaneReadableTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) {
                           return "Screen" + std::to_string(info.param.width()) + "x" +
                                  std::to_string(info.param.height());
                         });

struct Family {
  const char* name;
  int16_t sectionType;
};

// Every family, the angles, hollow sections, general profile and plated
// sections among them.
const Family kFamilies[] = {
    {"HEA", section::HEA},           {"UPE", section::UPE},
    {"SHS", section::SHS},           {"RHS", section::RHS},
    {"CFSHS", section::CFSHS},       {"CFRHS", section::CFRHS},
    {"AngleEqual", section::AngleEqual}, {"AngleUnequal", section::AngleUnequal},
    {"INP", section::INP},           {"UNP", section::UNP},
    {"IDoubleSym", section::IDoubleSym}, {"ISingleSym", section::ISingleSym},
    {"Box", section::Box},           {"HSQSym", section::HSQSym},
    {"HSQNonSym", section::HSQNonSym}, {"Tee", section::Tee},
    {"BoxNonSym", section::BoxNonSym}, {"Flatbar", section::Flatbar},
    {"Tube", section::Tube},         {"General", section::General},
    {"PlateFlatbar", section::PlateFlatbar}, {"PlateL", section::PlateL},
    {"PlateLWeld", section::PlateLWeld}, {"PlateBulbFlat", section::PlateBulbFlat},
    {"PlateTee", section::PlateTee}, {"UB", section::UB},
    {"PFC", section::PFC},
};

// Every row the family's result text can show: every load row in both
// planes with the axial loads (a member too slender for them carries a
// tenth, or none), lateral-torsional buckling with three restraints (the
// longest clause of the lateral row), the deflection rows (SLS).
void fullestRows(Model& m, int16_t sectionType) {
  m.sectionType = sectionType;
  membrix::test::loadEveryRow(m);
  m.useVipping = 1;
  m.lateralRestraints = 3;
  m.deflectionControl = kTrue;
  recalculate(m);
  for (const float share : {0.1f, 0.0f}) {
    if (m.calcErrorText.empty()) break;
    for (int r = 1; r <= 3; ++r) m.loadNValue[r] *= share;
    recalculate(m);
  }
}

std::string withoutBlanks(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

// Whether a text holds the row's formula, its numbers, and its ratio with
// limit and clause, in that order (blanks aside).
bool holdsRow(const std::string& text, const ResultRow& row) {
  const std::string t = withoutBlanks(text);
  std::size_t at = 0;
  for (const std::string& part :
       {withoutBlanks(row[1]), withoutBlanks(row[2]), withoutBlanks(row[3] + row[4])}) {
    at = t.find(part, at);
    if (at == std::string::npos) return false;
    at += part.size();
  }
  return true;
}

// A row of the pane: its whole text (the tooltip's) and the texts drawn
// for it, in pane pixels.
struct DrawnRow {
  std::string whole;
  std::string drawn;
  QRect box;
};

using FamilyOnScreen = std::tuple<Family, QSize>;

class ResultPaneFamiliesTest : public ::testing::TestWithParam<FamilyOnScreen> {
 protected:
  void SetUp() override {
    app_ = test::startProgram(messages_, {}, windowOn(std::get<1>(GetParam())));
  }

  test::MessageCatcher messages_;
  std::unique_ptr<Application> app_;
};

TEST_P(ResultPaneFamiliesTest, EveryRowWholeReadableAndInView) {
  Model& m = app_->model();
  fullestRows(m, std::get<0>(GetParam()).sectionType);
  ASSERT_EQ(m.calcErrorText, "");
  for (int pass = 0; pass < 4; ++pass) QApplication::processEvents();
  MainWindow& main = app_->mainWindow();
  auto* pane = main.findChild<PicturePane*>(QStringLiteral("pic_result"));
  ASSERT_NE(pane, nullptr);
  auto* area = qobject_cast<ResultPaneArea*>(pane->parentWidget()->parentWidget());
  ASSERT_NE(area, nullptr);
  Canvas& c = pane->surface().canvas();
  // The pane as tall as its text, so that its frame can show every line.
  EXPECT_GE(pane->height() + 1, resultPaneHeight(m, c));
  const bool scrolls = area->verticalScrollBar()->isVisible();
  EXPECT_EQ(scrolls, pane->height() > area->viewport()->height());
  RecordProperty("scrolls", scrolls ? 1 : 0);

  // The pixels as drawn, then the texts with the boxes the pane's font
  // gives them (drawn once more, over the same place).
  const QImage image = pane->image().copy();
  test::MeasuringSurface measured(pane->surface());
  float y = 0;
  drawResultText(m, measured.canvas(), y);
  const double readable = 10 * 72.0 / 96;  // points: a 10 px em
  std::map<std::string, DrawnRow> rows;
  std::vector<std::string> order;
  for (const test::PrintedText& t : measured.texts) {
    const QRect box(QPoint(static_cast<int>(std::floor(t.left)), static_cast<int>(t.top)),
                    QPoint(static_cast<int>(std::ceil(t.right)),
                           static_cast<int>(std::ceil(t.bottom)) - 1));
    EXPECT_EQ(t.text.find("..."), std::string::npos) << t.text;
    EXPECT_GE(t.size, readable) << t.text;
    // Inside the pane: from x = 1 to 99 of its 100 units, above its foot.
    EXPECT_GE(t.left, 0.01 * pane->width() - 1) << t.text;
    EXPECT_LE(t.right, 0.99 * pane->width() + 1) << t.text;
    EXPECT_LE(t.bottom, image.height() + 0.5) << t.text;
    // A formula's first line: the "I" of "IR" at least 7 px high.
    if (t.text.rfind("IR = ", 0) == 0) {
      int stem = 0;
      for (const InkRun& run : inkRuns(image, box.left(), box.top(), box.bottom() + 1))
        stem = std::max(stem, run.height);
      EXPECT_GE(stem, 7) << t.text;
    }
    const auto tip = resultPaneTip(m, c, c.userY((t.top + t.bottom) / 2));
    if (!tip) continue;  // a heading
    if (!rows.count(*tip)) order.push_back(*tip);
    DrawnRow& row = rows[*tip];
    row.whole = *tip;
    row.drawn += t.text;
    row.box = row.box.isNull() ? box : row.box.united(box);
  }
  // Every row of the model drawn whole: the texts of each row are its
  // whole text.
  for (const ResultRow* r :
       {&m.sectionRow1Text, &m.sectionRow2Text, &m.sectionRow3Text, &m.bucklingRow1Text,
        &m.bucklingRow2Text, &m.bucklingRow3Text, &m.deflectionZText, &m.deflectionYText}) {
    if (!rowShown(*r)) continue;
    bool found = false;
    for (const auto& [whole, row] : rows) found = found || holdsRow(row.drawn, *r);
    EXPECT_TRUE(found) << (*r)[1] << (*r)[2] << (*r)[3] << (*r)[4];
  }
  if (!m.notCheckedText.empty()) {
    EXPECT_TRUE(rows.count(m.notCheckedText)) << m.notCheckedText;
  }
  for (const auto& [whole, row] : rows)
    EXPECT_EQ(withoutBlanks(row.drawn), withoutBlanks(whole)) << whole;
  EXPECT_GE(rows.size(), 3u);

  // Each row brought into view as the user does (the window's own scroll
  // area on the smaller screen, the pane's frame where it scrolls): whole
  // inside the part on show, under no other control.
  auto* window = qobject_cast<QScrollArea*>(main.centralWidget());
  ASSERT_NE(window, nullptr);
  for (const std::string& whole : order) {
    const QRect box = rows[whole].box;
    area->ensureVisible(box.center().x(), box.center().y(), 0, box.height() / 2 + 2);
    window->ensureWidgetVisible(area, 0, 0);
    QApplication::processEvents();
    const QRect global(pane->mapToGlobal(box.topLeft()), box.size());
    const QRect inArea(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
    const QRect inWindow(window->viewport()->mapToGlobal(QPoint(0, 0)),
                         window->viewport()->size());
    EXPECT_TRUE(inArea.contains(global)) << whole;
    EXPECT_TRUE(inWindow.contains(global)) << whole;
    for (QWidget* w : main.findChildren<QWidget*>()) {
      if (!w->isVisible() || w->isWindow() || w == pane || w->isAncestorOf(pane)) continue;
      const QRect other(w->mapToGlobal(QPoint(0, 0)), w->size());
      EXPECT_FALSE(other.intersects(global))
          << whole << " under " << w->metaObject()->className() << " "
          << w->objectName().toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Families, ResultPaneFamiliesTest,
                         ::testing::Combine(::testing::ValuesIn(kFamilies),
                                            ::testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                           const QSize screen = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::to_string(screen.width()) + "x" +
                                  std::to_string(screen.height());
                         });

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
