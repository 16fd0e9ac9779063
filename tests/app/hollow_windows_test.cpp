// The windows p06 to p09 of the tabled hollow sections on the offscreen
// platform, opened from the main window's section menu and driven as the
// user drives them.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include "graphics/colour.h"
#include "layout_check.h"
#include "model/model.h"
#include "qt_surface.h"
#include "qt_ui.h"
#include "started_program.h"
#include "window_probe.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::control;
using test::text;

class HollowWindows : public ::testing::Test {
 protected:
  HollowWindows() { app_ = test::startProgram(messages_); }

  Model& model() { return app_->model(); }
  // The section menu's item of the family, as the user chooses it.
  QWidget* choose(const char* item, const char* window) {
    return test::chooseWindow(app_->mainWindow(), app_->ui(), item, window);
  }
  QColor buttonColour(const char* button) {
    return control(&app_->mainWindow(), button)->palette().color(QPalette::Button);
  }
  void moveOver(QWidget* c) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), c->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(c, &move);
  }

  test::MessageCatcher messages_;
  std::unique_ptr<Application> app_;
};

// A new project stores row 50: SHS 140x8 (EN 10210-2: A 41.6 cm2, I 1195
// cm4, Wel 171 cm3, Wpl 204 cm3, It 1892 cm4). By hand, A = 2 t (2 b - 2 t)
// - (4 - pi)(r0^2 - ri^2) = 16 x 264 - 0.8584 x (144 - 64) = 4155.3 mm2;
// Wel = I / (b/2) = 1195e4 / 70 = 1.707e5 mm3; r = 1.5 t = 12 mm.
TEST_F(HollowWindows, ANewProjectOpensTheSquareWindowOnEntryFifty) {
  QWidget* p06 = choose("mnup06", "p06");
  ASSERT_NE(p06, nullptr);
  EXPECT_EQ(p06->windowTitle(), QStringLiteral("RHS-square - Hot formed"));
  EXPECT_EQ(model().sectionType, section::SHS);
  auto* cbo = control<QComboBox>(p06, "cbo");
  EXPECT_EQ(cbo->count(), 101);
  EXPECT_EQ(cbo->currentIndex(), 50);
  EXPECT_EQ(cbo->currentText(), QStringLiteral("RHS 140x140x8"));
  EXPECT_EQ(text(&app_->mainWindow(), "obeam"), "RHS 140x140x8 (Hot finished)");
  EXPECT_EQ(text(p06, "sth"), "140 mm");
  EXPECT_EQ(text(p06, "stb"), "140 mm");
  EXPECT_EQ(text(p06, "sttw"), "8.0 mm");
  EXPECT_EQ(text(p06, "str"), "12.0 mm");
  EXPECT_EQ(control(p06, "str")->toolTip(), QStringLiteral(" r = 1.5*t "));
  EXPECT_EQ(text(p06, "osta"), "4155 mm2");
  EXPECT_EQ(text(p06, "ostiy"), "1.195E+7 mm4");
  EXPECT_EQ(text(p06, "ostwely"), "1.707E+5 mm3");
  EXPECT_EQ(text(p06, "ostix"), "1.892E+7 mm4");
  EXPECT_EQ(text(p06, "osectionclass"), "1/1/1");
  EXPECT_EQ(buttonColour("p06i"), QColor(Qt::white));
  EXPECT_EQ(p06->findChild<QWidget*>(QStringLiteral("cbuttbucklingy")), nullptr);
  checkLayout(*p06, QStringLiteral("section_window_p06.png"));
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
}

// RHS 200x100x8 (EN 10210-2: A 44.8 cm2, Iy 2234 cm4, Iz 739 cm4, Wel,y
// 223 cm3, Wpl,y 282 cm3, It 1804 cm4). By hand, A = 16 x 284 - 0.8584 x 80
// = 4475.3 mm2. Webs d/t = (200 - 32) / 8 = 21 < 33 eps: class 1.
TEST_F(HollowWindows, ChoosingARectangularSizeAndTurningIt) {
  QWidget* p07 = choose("mnup07", "p07");
  ASSERT_NE(p07, nullptr);
  EXPECT_EQ(p07->windowTitle(), QStringLiteral("RHS-rectangular - hot formed"));
  auto* cbo = control<QComboBox>(p07, "cbo");
  ASSERT_EQ(cbo->count(), 158);
  EXPECT_EQ(cbo->itemText(85), QStringLiteral("RHS 200x100x8"));
  EXPECT_EQ(cbo->itemText(0), QStringLiteral("RHS 50x25x2.5"));
  EXPECT_EQ(model().rhsOrientation, 1);

  model().calcError = kTrue;  // a recalculation clears it first
  cbo->setCurrentIndex(85);
  EXPECT_EQ(model().rowRHS, 85);
  EXPECT_EQ(model().calcError, 0) << "recalculated";
  EXPECT_EQ(text(p07, "sth"), "200 mm");
  EXPECT_EQ(text(p07, "stb"), "100 mm");
  EXPECT_EQ(text(p07, "osta"), "4475 mm2");
  EXPECT_EQ(text(p07, "ostiy"), "2.234E+7 mm4");
  EXPECT_EQ(text(p07, "ostiz"), "7.390E+6 mm4");
  EXPECT_EQ(text(p07, "ostwely"), "2.234E+5 mm3");
  EXPECT_EQ(text(p07, "ostwply"), "2.820E+5 mm3");
  EXPECT_EQ(text(p07, "ostix"), "1.804E+7 mm4");
  EXPECT_EQ(text(p07, "osectionclass"), "1/1/1");
  EXPECT_TRUE(text(p07, "omyd").ends_with(" kNm"));
  EXPECT_EQ(text(p07, "ostiw").substr(text(p07, "ostiw").size() - 4), " mm6");
  QStringList captions;
  for (auto* l : p07->findChildren<QLabel*>()) captions << l->text();
  for (const char* c : {"Wely =", "Wplz =", "Weffy =", "t ="})
    EXPECT_TRUE(captions.contains(QString::fromLatin1(c))) << c;
  const std::string designation = text(&app_->mainWindow(), "obeam");
  EXPECT_EQ(designation, "RHS 200x100x8 (Hot finished)");

  // The turn swaps the axes; the second turn gives the table's orientation
  // back. The list entry and the designation keep the table's order.
  QWidget* turn = control(p07, "cbuttbucklingy");
  QTest::mouseClick(turn, Qt::LeftButton);
  EXPECT_EQ(model().rhsOrientation, 0);
  EXPECT_EQ(text(p07, "sth"), "100 mm");
  EXPECT_EQ(text(p07, "stb"), "200 mm");
  EXPECT_EQ(text(p07, "ostiy"), "7.390E+6 mm4");
  EXPECT_EQ(cbo->currentText(), QStringLiteral("RHS 200x100x8"));
  EXPECT_EQ(text(&app_->mainWindow(), "obeam"), designation);
  QTest::mouseClick(turn, Qt::LeftButton);
  EXPECT_EQ(model().rhsOrientation, 1);
  EXPECT_EQ(text(p07, "sth"), "200 mm");
  EXPECT_EQ(text(p07, "ostiy"), "2.234E+7 mm4");
  EXPECT_EQ(cbo->currentIndex(), 85);
  EXPECT_EQ(text(&app_->mainWindow(), "obeam"), designation);
  checkLayout(*p07, QStringLiteral("section_window_p07.png"));
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
}

// The cold-formed windows explain their radius under the pointer; CFRHS
// 200x100x6 has r = 2 t = 12 mm (t <= 6 mm, EN 10219-2).
TEST_F(HollowWindows, TheColdFormedRadiusTipFollowsThePointer) {
  QWidget* p09 = choose("mnup09", "p09");
  ASSERT_NE(p09, nullptr);
  EXPECT_EQ(p09->windowTitle(), QStringLiteral("CFRHS-rectangular - cold formed"));
  auto* cbo = control<QComboBox>(p09, "cbo");
  ASSERT_EQ(cbo->count(), 119);
  ASSERT_EQ(cbo->itemText(83), QStringLiteral("CFRHS 200x100x6"));
  cbo->setCurrentIndex(83);
  EXPECT_EQ(model().rowCFRHS, 83);
  EXPECT_EQ(text(p09, "str"), "12.0 mm");

  auto* tip = control<QLabel>(p09, "tooltip");
  EXPECT_FALSE(tip->isVisible());
  moveOver(control(p09, "str"));
  ASSERT_TRUE(tip->isVisible());
  EXPECT_EQ(tip->text(),
            QStringLiteral(" r = 2*t ; t<=6 \n r = 2.5*t ; 6<t<=10 \n r = 3*t ; t>10 \n"));
  moveOver(control(p09, "pic2"));
  EXPECT_FALSE(tip->isVisible());
  EXPECT_NE(p09->findChild<QWidget*>(QStringLiteral("cbuttbucklingy")), nullptr);
  checkLayout(*p09, QStringLiteral("section_window_p09.png"));

  QWidget* p08 = choose("mnup08", "p08");
  ASSERT_NE(p08, nullptr);
  EXPECT_EQ(control<QComboBox>(p08, "cbo")->count(), 105);
  EXPECT_EQ(model().sectionType, section::CFSHS);
  EXPECT_EQ(p08->findChild<QWidget*>(QStringLiteral("cbuttbucklingy")), nullptr);
  EXPECT_NE(p08->findChild<QLabel*>(QStringLiteral("tooltip")), nullptr);
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
}

// OK, the window's own focus loss and the close box each give p07i its
// button-face colour again.
TEST_F(HollowWindows, EveryWayOfClosingGivesTheButtonItsColourBack) {
  const QColor face = toQColor(kSystemButtonFace);
  for (int way = 0; way < 3; ++way) {
    QWidget* p07 = choose("mnup07", "p07");
    ASSERT_NE(p07, nullptr) << way;
    ASSERT_EQ(buttonColour("p07i"), QColor(Qt::white)) << way;
    if (way == 0) {
      QTest::mouseClick(control(p07, "Command1"), Qt::LeftButton);
    } else if (way == 1) {
      p07->setFocus();
      ASSERT_TRUE(p07->hasFocus());
      p07->clearFocus();
    } else {
      p07->close();
    }
    QApplication::processEvents();
    EXPECT_FALSE(test::isOpen(app_->ui(), "p07")) << way;
    EXPECT_EQ(buttonColour("p07i"), face) << way;
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
