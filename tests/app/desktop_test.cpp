// The program as an engineer meets it on a desktop: the first screen, the
// windows in front of the main window, File, Exit, the families not built
// yet and small screens.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>
#include <QTest>
#include <QTimer>
#include <QMessageBox>
#include <gtest/gtest.h>

#include <climits>

#include "application.h"
#include "graphics/canvas.h"
#include "graphics/result_text.h"
#include "image_colours.h"
#include "main/main_menus.h"
#include "main_window.h"
#include "message_catcher.h"
#include "model/model.h"
#include "picture_pane.h"
#include "qt_ui.h"
#include "run/section_dispatch.h"
#include "started_program.h"
#include "window_placement.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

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
  redrawResults(m, pane->surface().canvas());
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

// Exit ends the program at once, once the changed project is discarded,
// even while the Loading window holds a trapezoid of opposite signs, whose
// own closing refuses to close.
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
  messages_.answer = QMessageBox::Discard;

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
  // Only the question about the changed project: no closing handler of
  // another window ran.
  EXPECT_EQ(messages_.texts, QStringList{QStringLiteral("Save changes to the new project?")});
}

// Every family's button of the tab strip makes it the member's section
// without a message, and no tooltip calls a family not available.
TEST_F(DesktopTest, EveryFamilysButtonChoosesItsSection) {
  start();
  for (const SectionFamilyChoice& f : sectionFamilyChoices()) {
    auto* button = control<QAbstractButton>(f.button);
    EXPECT_FALSE(button->toolTip().endsWith(QStringLiteral("(not available yet)"))) << f.button;
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(model().sectionType, f.code) << f.button;
  }
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
}

// A window of the program stands in front of the main window (the desktop
// keeps a dialog-type window transient for its owner above it) and opens
// inside the screen near it, also when the main window stands at the
// screen's lower right corner; one already open comes to the front.
TEST_F(DesktopTest, WindowsOpenInFrontOfTheMainWindowInsideTheScreen) {
  start({700, 500});
  const QRect screen = window().screen()->availableGeometry();
  for (QPoint corner : {screen.topLeft(), screen.bottomRight() - QPoint(300, 200)}) {
    window().move(corner);
    QApplication::processEvents();
    for (const char* name : {"p01", "Loading", "setup", "detailedresult", "endforce"}) {
      app_->ui().showWindow(name);
      QWidget* w = app_->ui().window(name, false);
      ASSERT_NE(w, nullptr) << name;
      ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << name;
      EXPECT_EQ(w->windowType(), Qt::Dialog) << name;
      ASSERT_NE(w->windowHandle(), nullptr);
      EXPECT_EQ(w->windowHandle()->transientParent(), window().windowHandle()) << name;
      // Inside the screen across and down where it fits, else from the
      // screen's left or top edge.
      const QRect frame = w->frameGeometry();
      if (frame.width() <= screen.width()) {
        EXPECT_GE(frame.left(), screen.left()) << name;
        EXPECT_LE(frame.right(), screen.right()) << name << " lies partly off the screen";
      } else {
        EXPECT_EQ(frame.left(), screen.left()) << name;
      }
      if (frame.height() <= screen.height()) {
        EXPECT_GE(frame.top(), screen.top()) << name;
        EXPECT_LE(frame.bottom(), screen.bottom()) << name << " lies partly off the screen";
      } else {
        EXPECT_EQ(frame.top(), screen.top()) << name;
      }
      EXPECT_TRUE(frame.intersects(window().frameGeometry())) << name << " opens near it";
      w->close();
      QApplication::processEvents();
    }
  }
  // The button of a window already open brings it to the front again.
  app_->ui().showWindow("p04");
  QWidget* p04 = app_->ui().window("p04", false);
  ASSERT_NE(p04, nullptr);
  app_->ui().showWindow("setup");
  QWidget* setup = app_->ui().window("setup", false);
  ASSERT_TRUE(QTest::qWaitForWindowActive(setup));
  QTest::mouseClick(control<QAbstractButton>("p04i"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitForWindowActive(p04));
  EXPECT_EQ(app_->ui().window("p04", false), p04) << "the same window, not a second one";
  EXPECT_EQ(model().sectionType, section::IPE);
  p04->showMinimized();
  QApplication::processEvents();
  QTest::mouseClick(control<QAbstractButton>("p04i"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(p04->isMinimized()) << "a minimised window comes back";
}

TEST(WindowPlacement, AWindowIsMovedInsideTheScreenOnlyAsFarAsNeeded) {
  const QRect area(0, 30, 1366, 738);  // below a panel of 30 pixels
  struct Case {
    QPoint wanted;
    QSize frame;
    QPoint placed;
  };
  for (const Case& c : {Case{{100, 100}, {500, 400}, {100, 100}},    // inside: kept
                        Case{{1200, 600}, {500, 400}, {866, 368}},   // right and bottom
                        Case{{-40, 0}, {500, 400}, {0, 30}},         // left and top
                        Case{{200, 100}, {1400, 800}, {0, 30}}}) {  // larger than the screen
    EXPECT_EQ(placeInside(c.wanted, c.frame, area), c.placed)
        << c.wanted.x() << "," << c.wanted.y();
  }
}

// An input window that does not place itself opens beside the main
// window's input frame, 48 pixels below the main window's top and at least
// 4 below its menu bar, whatever the desktop's title bar: on the desktop of
// 1366 x 768 (title bar 22, menu bar to 42), of 1600 x 1000 (the main
// window centred, at 117), under a title bar of 32 (menu bar to 56), and of
// a main window without menu bar or input frame.
TEST(WindowPlacement, AnInputWindowOpensBesideTheInputFrameBelowTheMenuBar) {
  struct Case {
    const char* desktop;
    QPoint ownerFrame;
    int inputFrameRight, menuBarBottom;
    QPoint placed;
  };
  for (const Case& c : {Case{"1366x768", {171, 0}, 500, 42, {679, 48}},
                        Case{"1600x1000", {288, 117}, 500, 159, {796, 165}},
                        Case{"HighTitleBar", {0, 0}, 500, 56, {508, 60}},
                        Case{"NoMenuBar", {10, 20}, -1, INT_MIN, {34, 68}}}) {
    EXPECT_EQ(besideInputFrame(c.ownerFrame, c.inputFrameRight, c.menuBarBottom), c.placed)
        << c.desktop;
  }
}

// The Endforce window opens where the other input windows open (the
// Loading window's rule above), clear of the main window's title and menu
// bar, with the main window at its size and place on a 1366 x 768 and a
// 1600 x 1000 screen. It placed itself at 1.3 times the main window's top:
// over the title and the menu bar (at 1366 x 768 at the screen's top, the
// main window's top being 0), where File was reachable only by Alt+F.
TEST_F(DesktopTest, TheEndforceWindowOpensClearOfTheMenuAsTheLoadingWindowDoes) {
  struct Screen {
    QSize size;
    QPoint mainWindow;  // where the desktop puts the main window's frame
  };
  for (const Screen& s : {Screen{{1366, 768}, {171, 0}}, Screen{{1600, 1000}, {288, 117}}}) {
    SCOPED_TRACE(std::to_string(s.size.width()) + " x " + std::to_string(s.size.height()));
    start(MainWindow::designSize(s.size, QSize(8, 26)));
    window().move(s.mainWindow);
    QApplication::processEvents();
    auto* menu = window().menuBar();
    ASSERT_TRUE(menu && menu->isVisible());
    const QRect menuBar(menu->mapToGlobal(QPoint(0, 0)), menu->size());
    const QRect area = window().screen()->availableGeometry();
    for (const char* command : {"mnuendforces", "mnuload1"}) {
      const char* name = std::string_view(command) == "mnuendforces" ? "endforce" : "Loading";
      SCOPED_TRACE(name);
      window().runCommand(command);
      QWidget* w = app_->ui().window(name, false);
      ASSERT_NE(w, nullptr);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
      const QRect frame = w->frameGeometry();
      const QPoint rule = placeInside(besideInputFrame(&window()), frame.size(), area);
      EXPECT_EQ(frame.topLeft(), rule) << "the input windows' rule: at " << frame.left() << ","
                                       << frame.top() << ", not " << rule.x() << "," << rule.y();
      EXPECT_GE(frame.top(), menuBar.bottom() + 1) << "below the menu bar";
      EXPECT_FALSE(frame.intersects(menuBar));
      w->close();
      QApplication::processEvents();
    }
    app_.reset();
  }
}

// The design size, 1024 x 741, where the screen holds it with the title
// bar and border (26 x 8 here); else the screen's free area.
TEST(MainWindowSize, IsTheDesignSizeWithinTheScreen) {
  struct Case {
    QSize available, opens;
  };
  const QSize decoration(8, 26);
  for (const Case& c : {Case{{1920, 1050}, {1024, 741}},
                        Case{{1366, 768}, {1024, 741}},   // no panel: 741 + 26 fits
                        Case{{1366, 738}, {1024, 712}},   // a panel of 30
                        Case{{1024, 700}, {1016, 674}}}) {
    EXPECT_EQ(MainWindow::designSize(c.available, decoration), c.opens)
        << c.available.width() << " x " << c.available.height();
  }
}

// At the design size everything fits as it always did, without a scroll
// bar. On a 1366 x 768 screen with a panel and on a 1024 x 700 one the
// window takes the size the screen leaves and every frame can be scrolled
// into view.
TEST_F(DesktopTest, SmallScreensScrollToEveryFrame) {
  start();
  auto* scroll = qobject_cast<QScrollArea*>(window().centralWidget());
  ASSERT_NE(scroll, nullptr);
  for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
  EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << "1024 x 741 scrolls";
  EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << "1024 x 741 scrolls";
  EXPECT_EQ(scroll->widget()->size(), scroll->viewport()->size());

  for (QSize size : {QSize(1358, 712), QSize(1016, 674)}) {
    window().resize(size);
    for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
    EXPECT_EQ(window().size(), size) << "the window fits the screen";
    for (const char* name : {"fr1", "fr2", "fr3", "fr4", "fr5", "pic_result", "CmdResult",
                             "frLc", "CboLoadComb", "CheckSLS", "btnVortex", "cp"}) {
      QWidget* c = control(name);
      ASSERT_NE(c, nullptr);
      scroll->ensureWidgetVisible(c, 0, 0);
      QApplication::processEvents();
      const QRect shown(c->mapTo(scroll->viewport(), QPoint(0, 0)), c->size());
      EXPECT_TRUE(scroll->viewport()->rect().contains(shown))
          << name << " out of reach at " << size.width() << " x " << size.height();
    }
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
