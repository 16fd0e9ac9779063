// The windows p23 (welded box) and p31 (tube) on the offscreen platform,
// opened from the main window's section menu and driven as the user drives
// them.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "layout_check.h"
#include "model/model.h"
#include "qt_ui.h"
#include "sections/hollow/tube_section.h"
#include "section_window_fixture.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::control;
using test::text;

// The flat web of the welded box: d = h - 2 tf - 2 r > 0.
constexpr const char* kNoWeb = " d = h-2*tf-2*r > 0 (r = max(tw/2, 4)) ";

class BoxTubeWindows : public test::SectionWindowTest {
 protected:
  // Types into a field of the window brought to the front (a message box
  // before may have taken the focus) and leaves it for `next`.
  void typeIn(QWidget* w, const char* field, const char* typed, const char* next) {
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    type(w, field, typed, next);
  }
  void click(QWidget* w, const char* option) {
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    auto* r = control<QRadioButton>(w, option);
    QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(8, r->height() / 2));
    QApplication::processEvents();
  }
};

TEST_F(BoxTubeWindows, TheBoxWindowKeepsItsDimensionsRelated) {
  model().figureNotToScale = 0;
  QWidget* p23 = choose("mnup23", "p23");
  ASSERT_NE(p23, nullptr);
  EXPECT_EQ(model().sectionType, section::Box);
  EXPECT_EQ(p23->windowTitle(), QStringLiteral("Box - Double symmetric"));
  EXPECT_EQ(text(&app_->mainWindow(), "obeam"), "Box 600x600x10x20");
  EXPECT_EQ(text(p23, "ista"), "50");
  EXPECT_EQ(text(p23, "osta"), "35200 mm2");
  EXPECT_EQ(text(p23, "osectionclass"), "4/1/4");
  EXPECT_TRUE(control<QRadioButton>(p23, "oweld0")->isChecked());
  checkLayout(*p23, QStringLiteral("section_window_p23.png"));

  // a = 290 leaves no cell (b/2 - tw = 290): refused, the old a stays.
  typeIn(p23, "ista", "290", "isttw");
  ASSERT_EQ(messages_.texts, QStringList{QStringLiteral(" a < b/2-tw ")});
  EXPECT_FLOAT_EQ(model().aBox, 50);
  EXPECT_EQ(text(p23, "ista"), "50");

  // a = 289 is taken.
  messages_.texts.clear();
  typeIn(p23, "ista", "289", "isttw");
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
  EXPECT_FLOAT_EQ(model().aBox, 289);

  // A later b that breaks a < b/2 - tw is refused too.
  typeIn(p23, "istb1", "590", "ista");
  ASSERT_EQ(messages_.texts, QStringList{QStringLiteral(" a < b/2-tw ")});
  EXPECT_FLOAT_EQ(model().bBox, 600);
  EXPECT_EQ(text(p23, "istb1"), "600");

  // A flange as thick as half the height is refused.
  messages_.texts.clear();
  typeIn(p23, "isttf", "300", "isth");
  ASSERT_EQ(messages_.texts, QStringList{QString::fromLatin1(kNoWeb)});
  EXPECT_FLOAT_EQ(model().tfBox, 20);
}

// A box whose web the welds fill: flanges 5.4 and webs 18.5 (weld
// allowance r = 9.25) under h 22 leave d = 22 - 10.8 - 18.5 = -7.3. The
// height is refused with the rule; the window and the model keep h 600
// and its values.
TEST_F(BoxTubeWindows, TheBoxWindowRefusesAHeightThatTheWeldsFill) {
  QWidget* p23 = choose("mnup23", "p23");
  ASSERT_NE(p23, nullptr);
  typeIn(p23, "isttf", "5.4", "isth");
  typeIn(p23, "isttw", "18.5", "isttf");
  ASSERT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
  ASSERT_EQ(model().calcErrorText, "");
  const std::string area = text(p23, "osta");
  // A = 2 x 600 x 5.4 + 2 x 18.5 x 589.2 = 6480 + 21 800.4 = 28 280 mm2.
  EXPECT_EQ(area, "28280 mm2");

  typeIn(p23, "isth", "22", "istb1");
  ASSERT_EQ(messages_.texts, QStringList{QString::fromLatin1(kNoWeb)});
  EXPECT_FLOAT_EQ(model().hBox, 600);
  EXPECT_EQ(text(p23, "isth"), "600");
  EXPECT_EQ(text(p23, "osta"), area);
  EXPECT_EQ(model().calcErrorText, "");
}

TEST_F(BoxTubeWindows, TheBoxWeldAnswerPicksTheCurveAndThePictureShowsTheRule) {
  QWidget* p23 = choose("mnup23", "p23");
  ASSERT_NE(p23, nullptr);
  // b/tf = 24 and h/tw = 24 below 30: thick welds take curve c.
  typeIn(p23, "isttw", "25", "isttf");
  typeIn(p23, "isttf", "25", "isth");
  ASSERT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
  EXPECT_EQ(text(&app_->mainWindow(), "obcy"), "c");
  click(p23, "oweld1");
  EXPECT_EQ(model().boxWeldOption, 1);
  EXPECT_EQ(text(&app_->mainWindow(), "obcy"), "b");

  QWidget* picbox = control(p23, "picbox");
  EXPECT_FALSE(picbox->isVisible());
  QTest::mouseClick(control<QAbstractButton>(p23, "Picture"), Qt::LeftButton);
  EXPECT_TRUE(picbox->isVisible());
  checkLayout(*p23, QStringLiteral("section_window_p23_curves.png"));
  QTest::mouseClick(picbox, Qt::LeftButton);
  EXPECT_FALSE(picbox->isVisible());
}

TEST_F(BoxTubeWindows, TheTubeWindowAndItsFormingOption) {
  model().figureNotToScale = 0;
  QWidget* p31 = choose("mnup31", "p31");
  ASSERT_NE(p31, nullptr);
  EXPECT_EQ(model().sectionType, section::Tube);
  EXPECT_EQ(p31->windowTitle(), QStringLiteral("Tube"));
  EXPECT_EQ(text(&app_->mainWindow(), "obeam"), "Tube 300x10");
  EXPECT_EQ(text(p31, "istd"), "300");
  EXPECT_EQ(text(p31, "osta"), "9111 mm2");
  EXPECT_EQ(text(p31, "osectionclass"), "1");
  EXPECT_FALSE(control(p31, "LblWarning")->isVisible());
  EXPECT_TRUE(control<QRadioButton>(p31, "opthot")->isChecked());
  checkLayout(*p31, QStringLiteral("section_window_p31.png"));

  // Hot finished S235: curve a; cold formed: curve c on the main window.
  EXPECT_EQ(text(&app_->mainWindow(), "obcy"), "a");
  click(p31, "optcold");
  EXPECT_EQ(model().tubeForming, 0);
  EXPECT_EQ(text(&app_->mainWindow(), "obcy"), "c");

  // A wall of half the diameter is refused.
  typeIn(p31, "isttw", "150", "istd");
  ASSERT_EQ(messages_.texts, QStringList{QStringLiteral(" t < d/2 ")});
  EXPECT_FLOAT_EQ(model().tTube, 10);

  // A class 4 tube: the main window says it is not designed. The window's
  // note of a class 4 section whose local buckling is "not taken into
  // account", a result of the run, does not stand beside that refusal (nor
  // does it when the window is opened after the run).
  messages_.texts.clear();
  typeIn(p31, "isttw", "2", "istd");
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
  EXPECT_FALSE(control(p31, "LblWarning")->isVisible());
  EXPECT_EQ(text(&app_->mainWindow(), "txtError"), kClass4TubeText);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
