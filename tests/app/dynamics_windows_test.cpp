// The modal results window and the vortex-shedding window as the engineer
// uses them from the main window.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

#include "application.h"
#include "dynamics/modal.h"
#include "input/vortex_window.h"
#include "layout_check.h"
#include "main_window.h"
#include "message_catcher.h"
#include "pictures.h"
#include "qt_ui.h"
#include "run/recalculate.h"
#include "started_program.h"
#include "vortex_window.h"
#include "window_probe.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

class DynamicsWindows : public ::testing::Test {
 protected:
  void SetUp() override { app_ = test::startProgram(messages_); }
  MainWindow& main() { return app_->mainWindow(); }
  Model& model() { return app_->model(); }
  QWidget* window(const char* name) { return app_->ui().window(name, false); }
  template <class T = QWidget>
  T* control(QWidget* w, const char* name) {
    T* c = w ? w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  QString label(QWidget* w, const char* name) { return control<QLabel>(w, name)->text(); }
  void click(QWidget* w, const char* name) {
    QTest::mouseClick(control<QAbstractButton>(w, name), Qt::LeftButton);
    QApplication::processEvents();
  }
  // Types into a field as the user does and leaves it with the Tab key.
  void type(QWidget* w, const char* name, const QString& typed) {
    auto* e = control<QLineEdit>(w, name);
    w->activateWindow();
    e->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    e->selectAll();
    QTest::keyClicks(e, typed);
    QTest::keyClick(e, Qt::Key_Tab);
    QApplication::processEvents();
    QApplication::processEvents();
  }
  // A rectangular hollow section 200 x 100 x 6.3 set up as its section
  // window would (EN 10210-2: A = 3580 mm2, g = 28.1 kg/m, Iy = 1829e4 mm4),
  // then the vortex window opened from the main window.
  QWidget* openVortexOnRectangularHollowSection() {
    Model& m = model();
    m.sectionType = section::RHS;
    m.rowRHS = 0;
    m.tableRHS[0][1] = 200;
    m.tableRHS[0][2] = 100;
    m.tableRHS[0][3] = 6.3f;
    m.h = 200;
    m.b = 100;
    m.tw = 6.3f;
    m.g = 28.1f;
    m.Iy = 1.829e7f;
    click(&main(), "btnVortex");
    QWidget* w = window(kVortexWindow);
    EXPECT_NE(w, nullptr);
    EXPECT_TRUE(w && w->isVisible());
    return w;
  }

  test::MessageCatcher messages_;
  std::unique_ptr<Application> app_;
};

// --- the modal results window -------------------------------------------------------

// The new project (HEA 300, 5 m, pinned, 10 kN/m): f1 = 11.682 Hz with the
// mass 102 x 10 + 88.34 = 1108.34 kg/m (worked out in the engine's tests).
TEST_F(DynamicsWindows, TheModalAnalysisShowsItsFrequenciesAndClosesOnAClick) {
  click(&main(), "ch_modal");
  EXPECT_EQ(model().useModal, 1);
  ASSERT_TRUE(control(&main(), "cmd_modresult")->isVisible());
  click(&main(), "cmd_modresult");
  QWidget* w = window(kModalWindow);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Modal analysis for q-loads (SLS)"));
  EXPECT_EQ(w->parentWidget(), &main()) << "owned by the main window";
  EXPECT_EQ(label(w, "massa"), QStringLiteral("Mass: m = 1108 kg/m"));
  EXPECT_EQ(label(w, "mod1"), QStringLiteral("Mode 1: 11.68 Hz/0.09s"));
  EXPECT_EQ(control(w, "Picture1")->property("pictureName").toString(),
            QStringLiteral("pictures_modal.pic_modal0"));
  checkLayout(*w, QStringLiteral("modal_ns.png"));
  QTest::mouseClick(control(w, "mod2"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(window(kModalWindow), nullptr) << "a click closes it";
}

TEST_F(DynamicsWindows, ASpringSupportSwitchesTheModalAnalysisOffAndClosesItsWindow) {
  click(&main(), "ch_modal");
  click(&main(), "cmd_modresult");
  ASSERT_NE(window(kModalWindow), nullptr);
  click(&main(), "cbutt3");
  EXPECT_EQ(model().useModal, 0);
  EXPECT_EQ(model().calcErrorText, "") << "the recalculation ended without a fault";
  EXPECT_EQ(window(kModalWindow), nullptr);
  EXPECT_FALSE(control(&main(), "cmd_modresult")->isVisible());
  EXPECT_FALSE(control<QCheckBox>(&main(), "ch_modal")->isChecked());
}

// Unticking "Modal Analysis " closes the window at once: its frequencies
// would no longer follow the member. Ticked again after the length is 8 m,
// the window shows the 8 m member's:
//   f1 = 1.57 x sqrt(E Iy / (m L^4)) = 11.682 x (5 / 8)^2 = 4.563 Hz,
//   period 1 / 4.563 = 0.22 s (the 5 m value of the engine's tests).
TEST_F(DynamicsWindows, UntickingTheModalAnalysisClosesItsWindow) {
  click(&main(), "ch_modal");
  click(&main(), "cmd_modresult");
  QWidget* w = window(kModalWindow);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(label(w, "mod1"), QStringLiteral("Mode 1: 11.68 Hz/0.09s"));

  click(&main(), "ch_modal");
  EXPECT_EQ(model().useModal, 0);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window(kModalWindow), nullptr) << "closed with the analysis";

  type(&main(), "il", QStringLiteral("8"));
  ASSERT_FLOAT_EQ(model().L, 8.0f);
  EXPECT_EQ(window(kModalWindow), nullptr);
  click(&main(), "ch_modal");
  click(&main(), "cmd_modresult");
  w = window(kModalWindow);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(label(w, "mod1"), QStringLiteral("Mode 1: 4.56 Hz/0.22s"));
}

// A run that fails while the window is open (under Annex A NEd = 135 kN
// exceeds Ncr,z of the HEA 300 at 40 m, about 82 kN) leaves no frequency
// of the member before on show; the next run that calculates fills it.
TEST_F(DynamicsWindows, AFailedRunEmptiesTheModalWindow) {
  model().interactionMethod = 1;
  click(&main(), "ch_modal");
  click(&main(), "cmd_modresult");
  QWidget* w = window(kModalWindow);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(label(w, "mod1"), QStringLiteral("Mode 1: 11.68 Hz/0.09s"));

  type(&main(), "il", QStringLiteral("40"));
  ASSERT_EQ(label(&main(), "txtError").toStdString(), kAxialLoadErrorText);
  ASSERT_EQ(window(kModalWindow), w) << "still open";
  for (const char* name : {"massa", "mod1", "mod2", "mod3"})
    EXPECT_TRUE(label(w, name).isEmpty()) << name;

  type(&main(), "il", QStringLiteral("8"));
  EXPECT_EQ(label(w, "mod1"), QStringLiteral("Mode 1: 4.56 Hz/0.22s"));
}

// --- the vortex-shedding window ---------------------------------------------------

// The box with unequal flanges is a box, but not one the check takes: the
// refusal names the families it does take.
TEST_F(DynamicsWindows, TheVortexButtonNamesTheFamiliesItTakes) {
  QWidget* p27 = test::chooseWindow(main(), app_->ui(), "mnup27", "p27");
  ASSERT_NE(p27, nullptr);
  ASSERT_EQ(model().sectionType, section::BoxNonSym);
  click(&main(), "btnVortex");
  EXPECT_EQ(messages_.texts,
            QStringList{QStringLiteral(
                "Only valid for hollow sections, the double-symmetric welded box and the tube")});
  EXPECT_EQ(window(kVortexWindow), nullptr);
}

// The refusal is an answer, with the information icon; its title is the
// program's name, not the main window's caption with the project's path,
// which made the box as wide as the path.
TEST_F(DynamicsWindows, TheVortexButtonRefusesOtherFamilies) {
  const std::string path =
      "/home/engineer/projects/2024/Hall 3 extension with crane runway/purlins between axes "
      "G12 and H14/P1 roof purlin over the gable.mbx";
  model().projectPath = path;
  main().showCaption();
  ASSERT_TRUE(main().windowTitle().contains(QString::fromStdString(path)));
  click(&main(), "btnVortex");
  EXPECT_EQ(messages_.texts,
            QStringList{QStringLiteral(
                "Only valid for hollow sections, the double-symmetric welded box and the tube")});
  ASSERT_EQ(messages_.icons.size(), 1);
  EXPECT_EQ(messages_.icons.front(), QMessageBox::Information);
  EXPECT_EQ(messages_.titles.front(), QString::fromStdString(model().programTitle));
  EXPECT_FALSE(messages_.titles.front().contains(QStringLiteral("purlin")));
  EXPECT_EQ(window(kVortexWindow), nullptr);
}

TEST_F(DynamicsWindows, TheVortexWindowShowsTheCheckOfTheMember) {
  QWidget* w = openVortexOnRectangularHollowSection();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QString::fromLatin1(kVortexCaption));
  EXPECT_EQ(w->parentWidget(), &main());
  // The default support (1, pinned and fixed) and terrain (II).
  EXPECT_TRUE(control<QAbstractButton>(w, "btnVortex1")->isChecked());
  EXPECT_EQ(control<QComboBox>(w, "cboTerrain")->currentText(), QStringLiteral("II"));
  EXPECT_EQ(control<QLineEdit>(w, "ivb")->text(), QStringLiteral("25"));
  QStringList captions;
  for (auto* l : w->findChildren<QLabel*>()) captions << l->text();
  EXPECT_TRUE(captions.contains(QStringLiteral("Height z ="))) << captions.join('|').toStdString();
  // The window shows the engine's texts.
  for (const ControlUpdate& u : writeVortex(model())) {
    if (u.prop == Prop::Text) {
      EXPECT_EQ(label(w, u.control.c_str()).toStdString(), u.text) << u.control;
    }
  }
  // vm = 25 x 1.006680 = 25.2 m/s in category II at 10 m.
  EXPECT_EQ(label(w, "lblvm"), QStringLiteral("25.2 m/s"));
  // Pinned and fixed, lambda 3.93: n1 = 15.4449 / (2 pi 25) x sqrt(210000 x
  // 18.29 / 28.1) = 0.0983252 x 369.712 = 36.352 Hz; vcrit = 0.2 x 36.352 /
  // 0.12 = 60.59 m/s > 1.25 x 25.17 = 31.46 m/s.
  EXPECT_EQ(label(w, "lblfreq"), QStringLiteral("36.4 Hz"));
  EXPECT_EQ(label(w, "lblvcrit"), QStringLiteral("60.6 m/s"));
  EXPECT_EQ(label(w, "lblOK"), QStringLiteral(" OK "));
  EXPECT_EQ(control(w, "lblOK")->palette().color(QPalette::WindowText), QColor(0, 128, 0))
      << "in green";
  auto* vortex = qobject_cast<VortexWindow*>(w);
  ASSERT_NE(vortex, nullptr);
  EXPECT_EQ(vortex->cellText(0, 0), QStringLiteral(" Parameter"));
  EXPECT_EQ(vortex->cellText(2, 1), QStringLiteral("RHS 200x100x6.3"));
  EXPECT_EQ(vortex->cellText(7, 1), QStringLiteral("5.000"));
  auto* grid = control<QTableWidget>(w, kVortexGrid);
  EXPECT_EQ(grid->columnCount(), 3);
  EXPECT_EQ(grid->rowCount(), 54) << "55 rows with the heading";
  checkLayout(*w, QStringLiteral("frmVortex.png"));
}

TEST_F(DynamicsWindows, ARefusedWindSpeedKeepsTheOldValueAndVerdict) {
  QWidget* w = openVortexOnRectangularHollowSection();
  ASSERT_NE(w, nullptr);
  const QString verdict = label(w, "lblOK"), vm = label(w, "lblvm");
  type(w, "ivb", QStringLiteral("4"));
  EXPECT_EQ(messages_.texts, QStringList{QStringLiteral(" vb >= 5 m/s ")});
  EXPECT_FLOAT_EQ(model().vb, 25);
  EXPECT_EQ(control<QLineEdit>(w, "ivb")->text(), QStringLiteral("25"));
  EXPECT_EQ(label(w, "lblOK"), verdict);
  EXPECT_EQ(label(w, "lblvm"), vm);
  // 30 m/s: vm = 30 x 1.006680 = 30.2 m/s.
  messages_.texts.clear();
  type(w, "ivb", QStringLiteral("30"));
  EXPECT_TRUE(messages_.texts.isEmpty());
  EXPECT_FLOAT_EQ(model().vb, 30);
  EXPECT_EQ(label(w, "lblvm"), QStringLiteral("30.2 m/s"));
}

TEST_F(DynamicsWindows, TheSupportButtonsAndTerrainListRecompute) {
  QWidget* w = openVortexOnRectangularHollowSection();
  ASSERT_NE(w, nullptr);
  click(w, "btnVortex3");
  EXPECT_EQ(model().vortexSupportCase, 3);
  EXPECT_EQ(label(w, "lblfreq").toStdString(), writeVortex(model())[2].text);
  auto* terrain = control<QComboBox>(w, "cboTerrain");
  terrain->setFocus();
  QTest::keyClick(terrain, Qt::Key_Down);  // II -> III
  QApplication::processEvents();
  EXPECT_EQ(model().terrainCategory, 3);
  EXPECT_EQ(label(w, "lblvm"), QStringLiteral("18.9 m/s"));
  click(w, "Command1");
  QWidget* info = window(kTerrainInfoWindow);
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->isVisible());
  EXPECT_EQ(info->windowTitle(), QString::fromLatin1(kTerrainInfoCaption));
  checkLayout(*info, QStringLiteral("infoVortex.png"));
  click(w, "Command2");
  EXPECT_EQ(window(kVortexWindow), nullptr) << "OK closes it";
}

TEST_F(DynamicsWindows, ANewLengthInTheMainWindowUpdatesTheOpenVortexWindow) {
  QWidget* w = openVortexOnRectangularHollowSection();
  ASSERT_NE(w, nullptr);
  // Both frequencies after a recalculation, whatever it makes of the
  // section: the first frequency goes with 1 / L^2, so from 5.5 m to 6.5 m
  // it falls to (5.5 / 6.5)^2 = 0.715976 of itself.
  type(&main(), "il", QStringLiteral("5.5"));
  const float before = model().vortexFrequency;
  ASSERT_GT(before, 0);
  type(&main(), "il", QStringLiteral("6.5"));
  EXPECT_FLOAT_EQ(model().L, 6.5f);
  EXPECT_NEAR(model().vortexFrequency / before, 0.715976, 1e-5);
  auto* vortex = qobject_cast<VortexWindow*>(window(kVortexWindow));
  ASSERT_NE(vortex, nullptr);
  EXPECT_EQ(vortex->cellText(7, 1), QStringLiteral("6.500"));
  for (const ControlUpdate& u : writeVortex(model())) {
    if (u.prop == Prop::Text) {
      EXPECT_EQ(label(vortex, u.control.c_str()).toStdString(), u.text) << u.control;
    }
  }
}

TEST_F(DynamicsWindows, TheVortexWindowClosesWhenTheMemberIsNoLongerABoxOrTube) {
  QWidget* w = openVortexOnRectangularHollowSection();
  ASSERT_NE(w, nullptr);
  model().sectionType = section::HEA;
  type(&main(), "il", QStringLiteral("6"));
  EXPECT_EQ(model().calcErrorText, "");
  EXPECT_EQ(window(kVortexWindow), nullptr);
}

TEST_F(DynamicsWindows, EveryControlTheEngineNamesExistsOnce) {
  QWidget* w = openVortexOnRectangularHollowSection();
  ASSERT_NE(w, nullptr);
  std::set<std::string> names;
  for (const ControlUpdate& u : loadVortex(model())) names.insert(u.control);
  for (const char* n : {"Command1", "Command2", "pic1", kVortexGrid}) names.insert(n);
  for (const std::string& n : names)
    EXPECT_EQ(w->findChildren<QWidget*>(QString::fromStdString(n)).size(), 1) << n;
  click(&main(), "ch_modal");
  click(&main(), "cmd_modresult");
  QWidget* modal = window(kModalWindow);
  ASSERT_NE(modal, nullptr);
  for (const ControlUpdate& u : modalAnalysisTexts(model()))
    EXPECT_EQ(modal->findChildren<QWidget*>(QString::fromStdString(u.control)).size(), 1)
        << u.control;
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
