// The program as an engineer meets it on a desktop: the first screen, the
// windows in front of the main window, File, Exit, the families not built
// yet and small screens.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "application.h"
#include "graphics/canvas.h"
#include "image_colours.h"
#include "main/result_text.h"
#include "main_window.h"
#include "message_catcher.h"
#include "model/model.h"
#include "picture_pane.h"
#include "qt_ui.h"
#include "started_program.h"

namespace membrix::app {
namespace {

class DesktopTest : public ::testing::Test {
 protected:
  void start(QSize size = {1024, 741}) { app_ = test::startProgram(messages_, {}, size); }
  MainWindow& window() { return app_->mainWindow(); }
  Model& model() { return app_->model(); }
  template <class T = QWidget>
  T* control(const char* name) {
    T* w = window().findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  test::MessageCatcher messages_;
  std::unique_ptr<Application> app_;
};

// What the result pane shows is the drawing for its present width: the
// ratio column in green right of the formulas (at least at 11 of 100
// across), the comments in black after it, and drawing it again from the
// model changes nothing.
void expectResultTextFits(PicturePane* pane, Model& m) {
  const int width = pane->contentsRect().width();
  EXPECT_EQ(pane->image().width(), width);
  EXPECT_NEAR(pane->surface().canvas().deviceX(100), width, 1) << "0 to 100 across the pane";
  const auto [firstGreen, lastGreen] = columnsOf(pane->image(), paletteColour(kColorGreen));
  ASSERT_LE(firstGreen, lastGreen) << "the ratio column is shown";
  EXPECT_GT(firstGreen, pane->surface().canvas().deviceX(11) - 1);
  EXPECT_GT(columnsOf(pane->image(), kBlack).second, 300) << "the comments are not cut off";
  const QImage shown = pane->image();
  redrawResults(m);
  EXPECT_TRUE(pane->image() == shown) << "the drawing for this width";
}

// The start-up draws the result text while the pane still has its first
// size (300 x 150); the layout then makes it wider, and so does a larger
// window later, without any input in between.
TEST_F(DesktopTest, TheResultTextFillsThePaneAtStartAndAtEveryNewSize) {
  start();
  auto* pane = control<PicturePane>(kResultPane);
  ASSERT_NE(pane, nullptr);
  ASSERT_GT(pane->contentsRect().width(), 600) << "wider than the pane the start-up drew on";
  expectResultTextFits(pane, model());
  const int before = pane->contentsRect().width();
  window().resize(1400, 800);
  QApplication::processEvents();
  ASSERT_GT(pane->contentsRect().width(), before + 200);
  expectResultTextFits(pane, model());
}

// Exit ends the program at once even while the Loading window holds a
// trapezoid of opposite signs, whose own closing refuses to close.
TEST_F(DesktopTest, ExitEndsTheEventLoopWhileTheLoadingWindowRefusesToClose) {
  start();
  window().runCommand("mnuload1");
  QApplication::processEvents();
  QWidget* loading = app_->ui().window("Loading", false);
  ASSERT_NE(loading, nullptr);
  // 5 and -5 kN/m from 1 m to 3 m of the 5 m member.
  model().loadQt1[1] = 5;
  model().loadQt2[1] = -5;
  model().loadQtX1[1] = 1;
  model().loadQtX2[1] = 3;
  loading->close();
  QApplication::processEvents();
  ASSERT_TRUE(loading->isVisible()) << "the window's own closing refuses the load";
  ASSERT_FALSE(messages_.texts.isEmpty());
  messages_.texts.clear();

  QTimer exit;
  exit.setSingleShot(true);
  QObject::connect(&exit, &QTimer::timeout, [this] {
    window().findChild<QAction*>(QStringLiteral("mnuexit"))->trigger();
  });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  bool stillRunning = false;
  QObject::connect(&watchdog, &QTimer::timeout, [&stillRunning] {
    stillRunning = true;
    QCoreApplication::exit(1);
  });
  exit.start(0);
  watchdog.start(10000);
  const int result = QApplication::exec();
  EXPECT_FALSE(stillRunning) << "Exit left the program running";
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(window().isVisible());
  EXPECT_FALSE(loading->isVisible());
  EXPECT_TRUE(messages_.texts.isEmpty()) << "no closing handler of another window ran";
}

}  // namespace
}  // namespace membrix::app
