// A section window belongs to the member's current family: when the family
// changes (a menu, a button of the tab strip, another section window), the
// windows of the other families close, and so does the lateral-torsional
// buckling window where the new family has no such check. None of them can
// make its family the member's again afterwards.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "application.h"
#include "main_window.h"
#include "message_catcher.h"
#include "model/model.h"
#include "qt_ui.h"
#include "started_program.h"
#include "window_probe.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

class FamilyWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override { app_ = test::startProgram(messages_); }
  Model& model() { return app_->model(); }
  MainWindow& main() { return app_->mainWindow(); }
  QWidget* choose(const char* item, const char* window) {
    return test::chooseWindow(main(), app_->ui(), item, window);
  }
  bool isOpen(const char* name) { return test::isOpen(app_->ui(), name); }
  void clickButton(const char* name) {
    auto* b = main().findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
  }

  test::MessageCatcher messages_;
  std::unique_ptr<Application> app_;
};

// The HSQ window left open while the member becomes an HEA through the
// section menu: it closes with the change, so that its OK can never make
// the member an HSQ section again.
TEST_F(FamilyWindowsTest, TheWindowOfTheFamilyBeforeClosesWithTheChange) {
  QWidget* p24 = choose("mnup24", "p24");
  ASSERT_NE(p24, nullptr);
  ASSERT_EQ(model().sectionType, section::HSQSym);
  QWidget* p01 = choose("mnup01", "p01");
  ASSERT_NE(p01, nullptr);
  EXPECT_EQ(model().sectionType, section::HEA);
  EXPECT_FALSE(isOpen("p24"));
  EXPECT_TRUE(isOpen("p01"));

  // The HEA window's OK keeps the HEA, and nothing brings the HSQ back.
  QTest::mouseClick(test::control<QPushButton>(p01, "Command1"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(model().sectionType, section::HEA);
  EXPECT_FALSE(isOpen("p24"));
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
}

// The four plates of the "Stiff Plate" tab, one button after another: one
// plate window stays open, that of the last.
TEST_F(FamilyWindowsTest, TheStiffPlateButtonsLeaveOneWindowOpen) {
  const struct {
    const char* button;
    const char* window;
    int16_t type;
  } plates[] = {{"p56i", "p56", section::PlateTee},
                {"p52i", "p52", section::PlateL},
                {"p53i", "p53", section::PlateLWeld},
                {"p51i", "p51", section::PlateFlatbar}};
  for (const auto& p : plates) {
    clickButton(p.button);
    EXPECT_EQ(model().sectionType, p.type) << p.button;
    EXPECT_TRUE(isOpen(p.window)) << p.window;
    for (const auto& other : plates) {
      if (other.window != p.window) {
        EXPECT_FALSE(isOpen(other.window)) << other.window;
      }
    }
  }
  EXPECT_FALSE(isOpen("p01"));
}

// The lateral-torsional buckling window of the new project's HEA, left
// open while the member becomes a square hollow section, which does not
// buckle laterally: it closes rather than show the I's settings over it.
// The plates keep it: their stiffener can buckle laterally.
TEST_F(FamilyWindowsTest, TheLateralBucklingWindowClosesOverAHollowSection) {
  ASSERT_EQ(model().useVipping, 1);
  clickButton("cbuttlateral");
  ASSERT_TRUE(isOpen("vipping"));
  choose("mnup06", "p06");
  EXPECT_EQ(model().sectionType, section::SHS);
  EXPECT_FALSE(isOpen("vipping"));

  choose("mnup01", "p01");
  clickButton("cbuttlateral");
  ASSERT_TRUE(isOpen("vipping"));
  choose("mnuplateTg", "p56");
  EXPECT_TRUE(isOpen("vipping"));
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
