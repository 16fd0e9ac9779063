// An input window left open while the engineer makes a new project or opens
// another shows that project, not the one before: File > New and File >
// Open refill every open input window, so that none shows a value of the
// project before beside the main window's rows of the new one, and OK never
// applies a value other than the one shown. Driven through the real menus,
// windows and fields, offscreen.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>

#include "application.h"
#include "file_menu.h"
#include "input/endforce_form.h"
#include "input/loading_form.h"
#include "input/vipping_input.h"
#include "main/project_file.h"
#include "main_window.h"
#include "message_catcher.h"
#include "model/model.h"
#include "qt_ui.h"
#include "queued_dialog.h"
#include "started_program.h"
#include "window_probe.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::control;
using test::text;

class InputWindowsFollowProject : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(settings_.isValid());
    ASSERT_TRUE(files_.isValid());
    test::keepSettingsIn(settings_);
    app_ = test::startProgram(messages_);
    // The work typed before is given up when asked.
    messages_.answer = QMessageBox::Discard;
  }
  Model& model() { return app_->model(); }
  MainWindow& main() { return app_->mainWindow(); }

  // A project file written by another program: the new project changed by
  // `change`.
  template <class Change>
  std::string projectFile(const char* name, Change change) {
    Application other({});
    change(other.model());
    const std::string path = files_.filePath(QString::fromUtf8(name)).toStdString();
    EXPECT_TRUE(writeProject(other.model(), path).ok);
    return path;
  }
  // A window opened as the main window's buttons and panes open it.
  QWidget* open(const char* name) {
    app_->ui().showWindow(name);
    QApplication::processEvents();
    QWidget* w = app_->ui().window(name, false);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // Types into a field as the engineer does and leaves it for another.
  static void type(QWidget* w, const char* field, const char* typed, const char* next) {
    auto* e = control<QLineEdit>(w, field);
    e->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    e->selectAll();
    QTest::keyClicks(e, QString::fromLatin1(typed));
    control(w, next)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  }
  // File > New, or File > Open of `path`, from the main window's menu.
  void fileCommand(const char* item, const std::string& path = {}) {
    main().fileMenu().setFileDialog(
        std::make_unique<test::QueuedDialog>(std::deque<std::optional<std::string>>{path}));
    auto* a = main().findChild<QAction*>(QString::fromLatin1(item));
    ASSERT_NE(a, nullptr) << item;
    main().activateWindow();
    a->trigger();
    QApplication::processEvents();
  }

  QTemporaryDir settings_;
  QTemporaryDir files_;
  test::MessageCatcher messages_;
  std::unique_ptr<Application> app_;
};

// The Loading window open on the new project (N 100 kN and q 10 kN/m in
// row 1), a project opened with N 250 kN and q 7.5 kN/m: the window shows
// 250.0 and 7.5, as the main window's rows do.
TEST_F(InputWindowsFollowProject, TheLoadingWindowShowsTheOpenedProject) {
  const std::string file = projectFile("loads.mbx", [](Model& m) {
    m.loadNValue[1] = 250;
    m.loadQValue[1] = 7.5f;
    m.loadQValue[2] = 3;
    m.loadQChecked[2] = kTrue;
  });
  QWidget* loading = open(kLoadingWindow);
  ASSERT_EQ(text(loading, "inn(1)"), "100.0");
  ASSERT_EQ(text(loading, "iq(1)"), "10.0");

  fileCommand("mnuopen", file);
  ASSERT_EQ(model().projectPath, file);
  ASSERT_FLOAT_EQ(model().loadNValue[1], 250);
  ASSERT_TRUE(test::isOpen(app_->ui(), kLoadingWindow));
  EXPECT_EQ(text(loading, "inn(1)"), "250.0");
  EXPECT_EQ(text(loading, "iq(1)"), "7.5");
  EXPECT_EQ(text(loading, "iq(2)"), "3.0");
  EXPECT_TRUE(control<QAbstractButton>(loading, "ch_q(2)")->isChecked());
}

// The Endforces window with My1 typed as 1000000 kNm, then a project of
// end forces opened whose My1 is 40 kNm: the window shows 40.0, and its OK
// calculates with the 40 kNm it shows.
TEST_F(InputWindowsFollowProject, TheEndforceWindowShowsTheOpenedProjectAndOkAppliesIt) {
  const std::string file = projectFile("endforces.mbx", [](Model& m) {
    m.loadMode = kLoadModeEndForces;
    m.MyEndforce[1] = 40;
  });
  QWidget* endforce = open(kEndforceWindow);
  type(endforce, "imy1", "1000000", "imy2");
  ASSERT_FLOAT_EQ(model().MyEndforce[1], 1000000);

  fileCommand("mnuopen", file);
  ASSERT_EQ(messages_.texts.size(), 1) << "the changed project is given up when asked";
  ASSERT_FLOAT_EQ(model().MyEndforce[1], 40);
  ASSERT_TRUE(test::isOpen(app_->ui(), kEndforceWindow));
  EXPECT_EQ(text(endforce, "imy1"), "40.0");
  EXPECT_EQ(text(endforce, "ine"), "100.0");

  // OK calculates with the value shown: the model's My1 is the one on
  // the screen when OK is pressed.
  const float shown = std::stof(text(endforce, "imy1"));
  QTest::mouseClick(control<QPushButton>(endforce, "ok"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FLOAT_EQ(model().MyEndforce[1], shown);
}

// The lateral-torsional buckling window with 3 restraints chosen, then a
// project opened with 2: its list shows 2, beside the governing segment
// of that project's check, which the recalculation writes into it.
TEST_F(InputWindowsFollowProject, TheLateralBucklingWindowShowsTheOpenedRestraints) {
  const std::string file = projectFile("restraints.mbx", [](Model& m) {
    m.useVipping = 1;
    m.lateralRestraints = 2;
  });
  model().useVipping = 1;
  QWidget* vipping = open(kVippingWindow);
  auto* restraints = control<QComboBox>(vipping, "cbo");
  restraints->setCurrentIndex(3);
  emit restraints->activated(3);
  QApplication::processEvents();
  ASSERT_EQ(model().lateralRestraints, 3);

  fileCommand("mnuopen", file);
  ASSERT_EQ(model().lateralRestraints, 2);
  ASSERT_TRUE(test::isOpen(app_->ui(), kVippingWindow));
  EXPECT_EQ(restraints->currentIndex(), 2);
  EXPECT_EQ(restraints->currentText(), QStringLiteral("2"));
}

// The window of the load mode the opened or new project does not have
// closes: left open, a click on it or its OK would switch the project into
// its mode and check the member under loads that are not the file's. The
// project's mode and loads stay as opened after clicks in the windows that
// remain and their OK or title bar.
TEST_F(InputWindowsFollowProject, OnlyTheWindowOfTheProjectsLoadModeStaysOpen) {
  const std::string endForces = projectFile("endforces.mbx", [](Model& m) {
    m.loadMode = kLoadModeEndForces;
    m.NEndforce = 250;
    m.MyEndforce[1] = 40;
  });
  const std::string memberLoads = projectFile("loads.mbx", [](Model& m) {
    m.loadNValue[1] = 250;
    m.loadQValue[1] = 7.5f;
  });
  struct Case {
    const char* item;
    std::string file;
    int16_t mode;
    const char* closed;
    const char* stays;
    const char* field;  // of the window that stays, and what it shows
    const char* shows;
  };
  for (const Case& c : {
           Case{"mnuopen", endForces, kLoadModeEndForces, kLoadingWindow, kEndforceWindow,
                "ine", "250.0"},
           Case{"mnuopen", memberLoads, kLoadModeMemberLoads, kEndforceWindow, kLoadingWindow,
                "inn(1)", "250.0"},
           Case{"mnunew", {}, kLoadModeMemberLoads, kEndforceWindow, kLoadingWindow, "iq(1)",
                "10.0"},
       }) {
    SCOPED_TRACE(c.file.empty() ? std::string(c.item) : c.file);
    // Both load windows open on the project before, the last one chosen
    // giving it its mode.
    open(c.stays);
    open(c.closed);
    fileCommand(c.item, c.file);
    messages_.texts.clear();  // the project before, changed, given up
    ASSERT_EQ(model().loadMode, c.mode);
    EXPECT_FALSE(test::isOpen(app_->ui(), c.closed));
    ASSERT_TRUE(test::isOpen(app_->ui(), c.stays));
    QWidget* stays = app_->ui().window(c.stays, false);
    EXPECT_EQ(text(stays, c.field), c.shows);
    const std::string opened = projectFileText(model());

    // A click into the window that stays, and its OK; again, and its
    // title bar's close.
    for (bool ok : {true, false}) {
      stays = open(c.stays);
      ASSERT_NE(stays, nullptr);
      stays->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(stays));
      QTest::mouseClick(control(stays, c.field), Qt::LeftButton);
      QApplication::processEvents();
      if (ok)
        QTest::mouseClick(control<QPushButton>(stays, "ok"), Qt::LeftButton);
      else
        stays->close();
      QApplication::processEvents();
      EXPECT_FALSE(test::isOpen(app_->ui(), c.stays));
      EXPECT_EQ(model().loadMode, c.mode);
      EXPECT_TRUE(projectFileText(model()) == opened) << "the project as it was opened";
    }
    EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
  }
}

// New and Open refill the windows that are open and show none: the
// calculation points, the settings, the buckling-length and the other
// input windows were never opened and stay unseen.
TEST_F(InputWindowsFollowProject, NewAndOpenShowNoWindow) {
  const std::string file = projectFile("plain.mbx", [](Model& m) { m.L = 7; });
  fileCommand("mnuopen", file);
  fileCommand("mnunew");
  for (const char* name : {"chpoints", "setup", "bucklingy", "bucklingz", "endstiff",
                           kLoadingWindow, kEndforceWindow, kVippingWindow}) {
    QWidget* w = app_->ui().window(name, false);
    EXPECT_FALSE(w && w->isVisible()) << name;
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
