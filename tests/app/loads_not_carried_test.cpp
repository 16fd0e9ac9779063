// Loads a family does not carry, seen and cleared where the main window
// names them: the new project made an HSQ section through the menus keeps
// its 100 kN axial load, which the HSQ does not take; the red line names
// the axial force alone, and the Loading window of the HSQ shows the load
// (noted as not used), where the engineer clears it.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "application.h"
#include "graphics/colour.h"
#include "image_colours.h"
#include "main_window.h"
#include "message_catcher.h"
#include "model/model.h"
#include "picture_pane.h"
#include "qt_ui.h"
#include "started_program.h"
#include "window_probe.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

class LoadsNotCarriedTest : public ::testing::Test {
 protected:
  void SetUp() override { app_ = test::startProgram(messages_); }
  Model& model() { return app_->model(); }
  MainWindow& main() { return app_->mainWindow(); }
  QWidget* openLoading() {
    test::chooseWindow(main(), app_->ui(), "mnuload1", "Loading");
    return app_->ui().window("Loading", false);
  }
  static void type(QWidget* w, const char* name, const char* typed, const char* next) {
    auto* e = test::control<QLineEdit>(w, name);
    e->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    e->selectAll();
    QTest::keyClicks(e, QString::fromLatin1(typed));
    test::control(w, next)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  }
  int redPixels() {
    auto* pane = main().findChild<PicturePane*>(QStringLiteral("pic_result"));
    return pane ? countColour(pane->image(), paletteColour(kColorRed)) : -1;
  }

  test::MessageCatcher messages_;
  std::unique_ptr<Application> app_;
};

TEST_F(LoadsNotCarriedTest, TheHSQsAxialLoadIsNamedAloneAndClearedInItsLoadingWindow) {
  QWidget* p24 = test::chooseWindow(main(), app_->ui(), "mnup24", "p24");
  ASSERT_NE(p24, nullptr);
  QTest::mouseClick(test::control<QPushButton>(p24, "Command1"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(model().sectionType, section::HSQSym);
  // The new project's loads: 100 kN axial, 10 kN/m in z; none in y.
  EXPECT_EQ(model().notCheckedText, "axial force is not checked by this section");
  EXPECT_GT(redPixels(), 0);

  QWidget* loading = openLoading();
  ASSERT_NE(loading, nullptr);
  ASSERT_EQ(model().sectionType, section::HSQSym);
  EXPECT_TRUE(test::control(loading, "fr_n")->isVisible()) << "the load is in sight";
  EXPECT_EQ(test::text(loading, "inn(1)"), "100.0");
  auto* note = test::control<QLabel>(loading, "lblNNote");
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text(), QStringLiteral("Not used in the checks of this section"));

  // Cleared, the rows below stay where they are under the cursor: the
  // note keeps its line until the window is shown again.
  QWidget* iq1 = test::control(loading, "iq(1)");
  const QPoint below = iq1->mapTo(loading, QPoint(0, 0));
  type(loading, "inn(1)", "0", "iq(1)");
  EXPECT_EQ(model().loadNValue[1], 0);
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(iq1->mapTo(loading, QPoint(0, 0)), below);
  EXPECT_EQ(model().notCheckedText, "");
  EXPECT_EQ(redPixels(), 0) << "no red line left";
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
}

// A load in y typed for the HEA, then the member made an HSQ section: the
// line names both loads; the Loading window shows the axial row and the
// row in Y, and as each is cleared the line names only what is left.
TEST_F(LoadsNotCarriedTest, EachLoadClearedLeavesTheLineNamingTheRest) {
  QWidget* loading = openLoading();
  ASSERT_NE(loading, nullptr);
  type(loading, "iq(2)", "3", "iq(3)");
  QTest::mouseClick(test::control<QPushButton>(loading, "iq_yz(2)"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(model().loadQDirection[2], kDirectionY);
  ASSERT_EQ(model().notCheckedText, "") << "the HEA carries both";

  test::chooseWindow(main(), app_->ui(), "mnup24", "p24");
  ASSERT_EQ(model().sectionType, section::HSQSym);
  EXPECT_EQ(model().notCheckedText, "axial force and loads in y are not checked by this section");

  loading = openLoading();
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(test::control(loading, "fr_n")->isVisible());
  EXPECT_EQ(test::text(loading, "iq(2)"), "3.0");
  EXPECT_EQ(test::control<QPushButton>(loading, "iq_yz(2)")->text(), QStringLiteral("Y"));
  type(loading, "inn(1)", "0", "iq(1)");
  EXPECT_EQ(model().notCheckedText, "loads in y are not checked by this section");
  type(loading, "iq(2)", "0", "iq(3)");
  EXPECT_EQ(model().notCheckedText, "");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
