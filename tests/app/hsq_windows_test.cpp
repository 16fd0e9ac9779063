// The windows p24 and p25 of the HSQ sections on the offscreen platform,
// opened from the main window's section menu and driven as the user drives
// them.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <utility>

#include "layout_check.h"
#include "model/model.h"
#include "qt_ui.h"
#include "started_program.h"
#include "section_window_fixture.h"
#include "window_probe.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::control;
using test::text;

class HSQWindows : public test::SectionWindowTest {
 protected:
  void click(QWidget* w, const char* option) {
    auto* b = control<QRadioButton>(w, option);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    QApplication::processEvents();
  }
};

TEST_F(HSQWindows, TheSymmetricWindowTakesTheHeightAboveTheFlangeAndHidesTheLoadShare) {
  model().figureNotToScale = 0;
  QWidget* p24 = choose("mnup24", "p24");
  ASSERT_NE(p24, nullptr);
  EXPECT_EQ(model().sectionType, section::HSQSym);
  EXPECT_EQ(p24->windowTitle(), QStringLiteral("HSQ -  symmetric flanges"));
  EXPECT_EQ(text(p24, "isth"), "285");
  EXPECT_EQ(text(p24, "osta"), "18948 mm2");
  EXPECT_TRUE(control(p24, "frame_loading")->isVisible());
  checkLayout(*p24, QStringLiteral("section_window_p24.png"));

  // 285 with tf2 15 stores 300; tf2 20 keeps 285 shown and stores 305.
  model().hHSQSym = 400;
  type(p24, "isth", "285", "istb1");
  EXPECT_FLOAT_EQ(model().hHSQSym, 300);
  type(p24, "isttf2", "20", "isth");
  EXPECT_FLOAT_EQ(model().hHSQSym, 305);
  EXPECT_EQ(text(p24, "isth"), "285");
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();

  // b2 51 with b1 300 and tw 6 is refused; the old b2 stays.
  type(p24, "istb2", "51", "isttw");
  ASSERT_EQ(messages_.texts, QStringList{QStringLiteral(" b2 >= b1+2*tw ")});
  EXPECT_FLOAT_EQ(model().b2HSQSym, 540);
  EXPECT_EQ(text(p24, "istb2"), "540");
  messages_.texts.clear();

  // The load share: 49 and 91 refused, 50 and 90 taken.
  for (const char* v : {"49", "91"}) {
    p24->activateWindow();
    type(p24, "iload", v, "isth");
  }
  EXPECT_EQ(messages_.texts.size(), 2);
  EXPECT_FLOAT_EQ(model().flangeLoadHSQSym, 50);
  messages_.texts.clear();
  for (const char* v : {"90", "50"}) {
    p24->activateWindow();
    type(p24, "iload", v, "isth");
    EXPECT_FLOAT_EQ(model().flangeLoadHSQSym, std::stof(v));
  }
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();

  // "No" hides the load share after the recalculation.
  p24->activateWindow();
  click(p24, "opthsq1");
  EXPECT_EQ(model().flangeLoadingOption, 1);
  EXPECT_FALSE(control(p24, "frame_loading")->isVisible());
  click(p24, "opthsq0");
  EXPECT_TRUE(control(p24, "frame_loading")->isVisible());
}

// Webs 70 thick (weld allowance r = 35) on a bottom flange 300 wide under
// a top flange 100 wide: with 100 above the bottom flange the webs are 30
// high and d = 30 - 35 = -5, refused, the webs of 6 and the window's
// values kept; with 110 they are 40 high, d = 5, and the section
// calculates.
TEST_F(HSQWindows, TheSymmetricWindowRefusesWebsThatTheWeldsFill) {
  QWidget* p24 = choose("mnup24", "p24");
  ASSERT_NE(p24, nullptr);
  const char* typed[][3] = {{"istb1", "100", "istb2"}, {"istb2", "300", "isttw"},
                            {"isttf1", "10", "isttf2"}, {"isttf2", "10", "isth"},
                            {"isth", "100", "istb1"}};
  for (const auto& [field, value, next] : typed) {
    type(p24, field, value, next);
    ASSERT_TRUE(messages_.texts.isEmpty()) << field << messages_.texts.join('|').toStdString();
  }
  ASSERT_EQ(model().calcErrorText, "");
  const std::string area = text(p24, "osta");
  // A = 100 x 10 + 2 x 6 x (110 - 10 - 6) + 300 x 10 = 5128 mm2.
  EXPECT_EQ(area, "5128 mm2");

  type(p24, "isttw", "70", "isttf1");
  ASSERT_EQ(messages_.texts, QStringList{QStringLiteral(" d = h-tw-r > 0 (r = max(tw/2, 4)) ")});
  messages_.texts.clear();
  EXPECT_FLOAT_EQ(model().twHSQSym, 6);
  EXPECT_EQ(text(p24, "isttw"), "6");
  EXPECT_EQ(text(p24, "osta"), area);

  p24->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(p24));
  type(p24, "isth", "110", "istb1");
  type(p24, "isttw", "70", "isttf1");
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
  EXPECT_FLOAT_EQ(model().twHSQSym, 70);
  EXPECT_EQ(model().calcErrorText, "");
}

TEST_F(HSQWindows, TheNonSymmetricWindowShowsAnUpgradedWebAsThreeSlashTwo) {
  model().steelGrade = 0;
  QWidget* p25 = choose("mnup25", "p25");
  ASSERT_NE(p25, nullptr);
  EXPECT_EQ(model().sectionType, section::HSQNonSym);
  EXPECT_EQ(p25->windowTitle(), QStringLiteral("HSQ - Non symmetric flanges"));
  checkLayout(*p25, QStringLiteral("section_window_p25.png"));
  click(p25, "opthsq1");
  click(p25, "OptClass23Y");
  // h 680 (typed 665), S235: the worked case of the design tests.
  type(p25, "isth", "665", "istb1");
  EXPECT_FLOAT_EQ(model().hHSQNonSym, 680);
  EXPECT_EQ(text(p25, "osectionclass1"), "3/2");
  EXPECT_EQ(text(p25, "osectionclass2"), "3/2");
  EXPECT_EQ(text(p25, "omycrd2"), "1338.1 kNm");

  // Enter runs h, b1, b2, c, tw, tf1, tf2 and back to h.
  p25->activateWindow();
  const char* cycle[] = {"isth", "istb1", "istb2", "istc", "isttw", "isttf1", "isttf2", "isth"};
  control(p25, cycle[0])->setFocus(Qt::TabFocusReason);
  for (int i = 0; i + 1 < 8; ++i) {
    QTest::keyClick(control(p25, cycle[i]), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(control(p25, cycle[i + 1])->hasFocus()) << cycle[i];
  }
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
}

// The new project's HEA 300 with its loads taken away (Vc,z,Rd 764.0 kN
// in its window), then each HSQ window: no calculation point carries
// shear, and Vc,z,Rd is the section's own, 823.4 kN (h 300, tf2 15, tw 6,
// S355: Az = 1.2 x 2 x 279 x 6 = 4017.6 mm2, 4017.6 x 355 / sqrt(3) /
// 1000 = 823.4 kN).
TEST_F(HSQWindows, WithoutShearTheWindowsShowTheirOwnShearResistance) {
  model().loadQValue[1] = 0;
  model().loadNValue[1] = 0;
  QWidget* p01 = choose("mnup01", "p01");
  ASSERT_NE(p01, nullptr);
  ASSERT_EQ(text(p01, "ovzd"), "764.0 kN");
  ASSERT_EQ(model().VzMax, 0);
  for (const auto& [item, window] : {std::pair{"mnup24", "p24"}, std::pair{"mnup25", "p25"}}) {
    QWidget* w = choose(item, window);
    ASSERT_NE(w, nullptr) << window;
    EXPECT_EQ(text(w, "ovrzd"), "823.4 kN") << window;
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
