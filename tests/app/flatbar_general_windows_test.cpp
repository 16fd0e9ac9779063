// The windows p28 (flat bar) and p41 (general profile) on the offscreen
// platform, opened from the main window's section menu and driven as the
// user drives them.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "graphics/colour.h"
#include "layout_check.h"
#include "model/model.h"
#include "qt_surface.h"
#include "qt_ui.h"
#include "section_window_fixture.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::control;
using test::text;

using FlatbarGeneralWindows = test::SectionWindowTest;

TEST_F(FlatbarGeneralWindows, TheFlatBarWindowShowsItsSectionAndKeepsARefusedHeight) {
  model().figureNotToScale = 0;
  QWidget* p28 = choose("mnup28", "p28");
  ASSERT_NE(p28, nullptr);
  EXPECT_EQ(model().sectionType, section::Flatbar);
  EXPECT_EQ(p28->windowTitle(), QStringLiteral("Flatbar"));
  EXPECT_EQ(control(&app_->mainWindow(), "p28i")->palette().color(QPalette::Button),
            QColor(Qt::white));
  EXPECT_EQ(text(&app_->mainWindow(), "obeam"), "Fb 150x12");
  EXPECT_EQ(text(p28, "isth"), "150");
  EXPECT_EQ(text(p28, "osta"), "1800 mm2");
  EXPECT_EQ(text(p28, "osectionclass"), "1/1 N/My");
  EXPECT_EQ(text(p28, "ovzd").substr(text(p28, "ovzd").size() - 3), " kN");
  checkLayout(*p28, QStringLiteral("section_window_p28.png"));

  // 4.9 mm is refused: the old height stays and the field shows it.
  model().calcError = kTrue;
  type(p28, "isth", "4.9", "isttw");
  ASSERT_EQ(messages_.texts, QStringList{QStringLiteral(" h >= 5 mm ")});
  EXPECT_FLOAT_EQ(model().hFlatbar, 150);
  EXPECT_EQ(text(p28, "isth"), "150");
  EXPECT_EQ(model().calcError, kTrue) << "nothing recalculated";

  // 200 is taken; Enter moves on to the thickness.
  messages_.texts.clear();
  p28->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(p28));
  auto* isth = control<QLineEdit>(p28, "isth");
  isth->setFocus(Qt::TabFocusReason);
  isth->selectAll();
  QTest::keyClicks(isth, QStringLiteral("200"));
  QTest::keyClick(isth, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
  EXPECT_FLOAT_EQ(model().hFlatbar, 200);
  EXPECT_EQ(text(&app_->mainWindow(), "obeam"), "Fb 200x12");
  EXPECT_EQ(text(p28, "osta"), "2400 mm2");
  EXPECT_TRUE(control(p28, "isttw")->hasFocus());

  // The window itself losing the focus closes it.
  p28->setFocus();
  p28->clearFocus();
  EXPECT_FALSE(isOpen("p28"));
  EXPECT_EQ(control(&app_->mainWindow(), "p28i")->palette().color(QPalette::Button),
            toQColor(kSystemButtonFace));
}

// A height far beyond any flat bar (1E+09 mm) is refused with the end of
// the field's range, as a height below 5 mm is refused with its start: the
// member is not calculated with it, and no area "10000006144" is printed.
// The end itself, 10 000 mm, is taken.
TEST_F(FlatbarGeneralWindows, AnAbsurdHeightIsRefusedWithTheEndOfItsRange) {
  QWidget* p28 = choose("mnup28", "p28");
  ASSERT_NE(p28, nullptr);
  type(p28, "isth", "1E+09", "isttw");
  ASSERT_EQ(messages_.texts, QStringList{QStringLiteral(" h <= 10000 mm ")});
  EXPECT_FLOAT_EQ(model().hFlatbar, 150);
  EXPECT_EQ(text(p28, "isth"), "150");
  EXPECT_EQ(text(p28, "osta"), "1800 mm2");

  messages_.texts.clear();
  p28->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(p28));
  type(p28, "isth", "10000", "isttw");
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
  EXPECT_FLOAT_EQ(model().hFlatbar, 10000);
  // A = 10 000 x 12 = 120 000 mm2.
  EXPECT_EQ(text(p28, "osta"), "120000 mm2");
}

TEST_F(FlatbarGeneralWindows, TheGeneralProfileWindowTakesPropertiesAndClasses) {
  model().figureNotToScale = 0;
  QWidget* p41 = choose("mnup41", "p41");
  ASSERT_NE(p41, nullptr);
  EXPECT_EQ(model().sectionType, section::General);
  EXPECT_EQ(model().figureNotToScale, 1) << "the family picture";
  EXPECT_EQ(p41->windowTitle(), QStringLiteral("General profile (welded)"));
  EXPECT_EQ(text(p41, "iident"), "General");
  EXPECT_EQ(text(p41, "istwply"), "4.421E+6");
  EXPECT_TRUE(control<QRadioButton>(p41, "opN3")->isChecked());
  EXPECT_TRUE(control<QRadioButton>(p41, "opMy1")->isChecked());
  checkLayout(*p41, QStringLiteral("section_window_p41.png"));

  // 999 is refused with its rule's text; the old value stays.
  type(p41, "istwply", "999", "istwplz");
  ASSERT_EQ(messages_.texts, QStringList{QStringLiteral(" 1000 mm3 < Wply ")});
  EXPECT_FLOAT_EQ(model().WplyGeneral, 4.421e6f);
  EXPECT_EQ(text(p41, "istwply"), "4.421E+6");

  // Class 3 for My: the elastic resistance.
  messages_.texts.clear();
  p41->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(p41));
  auto* my3 = control<QRadioButton>(p41, "opMy3");
  QTest::mouseClick(my3, Qt::LeftButton, {}, QPoint(8, my3->height() / 2));
  EXPECT_EQ(model().classMyGeneral, 3);
  EXPECT_FLOAT_EQ(model().Wy, 3.951e6f);
  EXPECT_TRUE(control<QRadioButton>(p41, "opN3")->isChecked()) << "each pair by itself";

  // Another window taking the focus leaves it open.
  p41->setFocus();
  p41->clearFocus();
  app_->mainWindow().activateWindow();
  QApplication::processEvents();
  EXPECT_TRUE(isOpen("p41"));

  // OK names the section on the main window and closes.
  QTest::mouseClick(control<QPushButton>(p41, "Command1"), Qt::LeftButton);
  EXPECT_EQ(text(&app_->mainWindow(), "obeam"), "General profile");
  EXPECT_FALSE(isOpen("p41"));
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
