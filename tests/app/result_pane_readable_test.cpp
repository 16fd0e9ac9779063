// The result pane stays readable at the window sizes of a 1600 x 1000 and
// a 1366 x 768 screen: the long member-check formulas of a single-symmetric
// I under N + My + Mz continue on the pane's free lines at its own size
// instead of shrinking, measured on the pane's pixels; an error line takes
// no room of the window's, so that it adds no scroll bar.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "application.h"
#include "graphics/canvas.h"
#include "graphics/result_text.h"
#include "main_window.h"
#include "message_catcher.h"
#include "model/model.h"
#include "picture_pane.h"
#include "qt_ui.h"
#include "started_program.h"
#include "window_probe.h"

namespace membrix::app {
namespace {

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

// The vertical runs of ink in the first columns of the text (x = 1 of the
// pane's 100 units): the stem of the "I" that begins every row's formula.
std::vector<InkRun> stemRuns(PicturePane& pane) {
  const QImage& image = pane.image();
  Canvas& c = pane.surface().canvas();
  const int x0 = static_cast<int>(std::floor(c.deviceX(1)));
  std::vector<InkRun> runs;
  int start = -1;
  for (int y = 0; y <= image.height(); ++y) {
    bool dark = false;
    for (int x = x0; y < image.height() && x < x0 + 3; ++x) dark = dark || ink(image.pixel(x, y));
    if (dark && start < 0) start = y;
    if (!dark && start >= 0) {
      runs.push_back({start, y - start});
      start = -1;
    }
  }
  return runs;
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

}  // namespace
}  // namespace membrix::app
