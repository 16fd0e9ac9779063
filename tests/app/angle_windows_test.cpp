// The windows p10 and p11 of the rolled angles on the offscreen platform,
// opened from the main window's section menu and driven as the user drives
// them.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "layout_check.h"
#include "model/model.h"
#include "qt_ui.h"
#include "started_program.h"
#include "window_probe.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::control;
using test::text;

class AngleWindows : public ::testing::Test {
 protected:
  AngleWindows() { app_ = test::startProgram(messages_); }

  Model& model() { return app_->model(); }
  QWidget* choose(const char* item, const char* window) {
    return test::chooseWindow(app_->mainWindow(), app_->ui(), item, window);
  }
  void click(QWidget* w, const char* option) {
    auto* b = control<QRadioButton>(w, option);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    QApplication::processEvents();
  }

  test::MessageCatcher messages_;
  std::unique_ptr<Application> app_;
};

// A new project stores rowL2 = 40: p11 opens on the 41st entry with the
// values of its section after the first recalculation.
TEST_F(AngleWindows, TheUnequalAngleOpensOnTheStoredRow) {
  QWidget* p11 = choose("mnup11", "p11");
  ASSERT_NE(p11, nullptr);
  EXPECT_EQ(p11->windowTitle(), QStringLiteral("L-unequal"));
  EXPECT_EQ(model().sectionType, section::AngleUnequal);
  auto* cbo = control<QComboBox>(p11, "cbo");
  EXPECT_EQ(cbo->count(), 49);
  EXPECT_EQ(cbo->currentIndex(), 40);
  EXPECT_EQ(cbo->currentText().toStdString(), text(&app_->mainWindow(), "obeam"));
  EXPECT_TRUE(text(p11, "stv3").ends_with(" mm"));
  EXPECT_TRUE(text(p11, "ostalfa").ends_with(" deg"));
  EXPECT_TRUE(text(p11, "omvd").ends_with(" kNm (min)"));
  EXPECT_TRUE(text(p11, "ostwv").ends_with(" mm3 (min)"));
  EXPECT_EQ(control<QGroupBox>(p11, "fr2")->title(), QStringLiteral("Dimension && Weight"));
  EXPECT_EQ(control<QGroupBox>(p11, "fr3")->title(),
            QStringLiteral("Section property && Weight"));
  EXPECT_EQ(control<QGroupBox>(p11, "Frame4")->title(),
            QStringLiteral("Force transfer (buckling)"));
  EXPECT_EQ(control<QRadioButton>(p11, "opt_l10_1")->text(), QStringLiteral("One leg"));
  EXPECT_TRUE(control<QRadioButton>(p11, "opt_l10_1")->isChecked());
  checkLayout(*p11, QStringLiteral("section_window_p11.png"));
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
}

// L 100x100x10 (EN 10056-1: A 19.2 cm2, I 177 cm4, Iu 280 cm4, Iv 73.0
// cm4, e 28.2 mm; by hand A = t (2 b - t) + (1 - pi/4)(r^2 - 2 (r/2)^2) =
// 1900 + 0.2146 x 72 = 1915.5 mm2), 3 m long under 50 kN in S235. About v, i = sqrt(73.0 /
// 19.2) = 1.95 cm and lambda = 3000 / 19.5 / 93.9 = 1.64; two bolts take
// 0.35 + 0.7 x 1.64 = 1.50 (EN 1993-1-1 BB.1.2), so Nb,v,Rd grows.
TEST_F(AngleWindows, TwoBoltsOnTheEqualAngleAreTwoLegsOnTheUnequalOne) {
  model().steelGrade = 0;
  model().L = 3;
  model().loadNValue[1] = 50;
  model().rowL1 = 39;
  QWidget* p10 = choose("mnup10", "p10");
  ASSERT_NE(p10, nullptr);
  EXPECT_EQ(p10->windowTitle(), QStringLiteral("L-equal"));
  EXPECT_EQ(control<QGroupBox>(p10, "fr2")->title(), QStringLiteral("Dimension"));
  auto* cbo = control<QComboBox>(p10, "cbo");
  EXPECT_EQ(cbo->count(), 62);
  EXPECT_EQ(cbo->currentText(), QStringLiteral("L 100x100x10"));
  EXPECT_EQ(text(p10, "osta"), "1915 mm2");
  EXPECT_NEAR(model().Iy, 177e4, 0.5e4);
  EXPECT_NEAR(model().Iu, 280e4, 0.5e4);
  EXPECT_NEAR(model().Iv, 73.0e4, 0.05e4);
  EXPECT_TRUE(text(p10, "ostiv").starts_with("7.30"));
  EXPECT_TRUE(text(p10, "ostiv").ends_with("E+5 mm4"));
  EXPECT_EQ(text(p10, "stey"), "28.2 mm");
  EXPECT_EQ(text(p10, "ostalfa"), "45.0 deg");
  EXPECT_TRUE(text(p10, "omvd").ends_with(" kNm"));
  EXPECT_FALSE(text(p10, "omvd").ends_with("(min)"));
  EXPECT_EQ(control<QRadioButton>(p10, "opt_l10_2")->text(), QStringLiteral("Two bolts"));
  EXPECT_TRUE(control<QRadioButton>(p10, "opt_l10_1")->isChecked());
  EXPECT_TRUE(control<QLabel>(p10, "osectionclass")->text().endsWith(QStringLiteral(" (N)")));

  const double oneBolt = model().NbvRd;
  const std::string oneBoltRow = model().bucklingRow3Text[2];
  ASSERT_GT(oneBolt, 0);
  model().calcError = kTrue;
  click(p10, "opt_l10_2");
  EXPECT_EQ(model().angleConnection, 2);
  EXPECT_EQ(model().calcError, 0) << "recalculated";
  EXPECT_GT(model().NbvRd, oneBolt);
  EXPECT_NE(model().bucklingRow3Text[2], oneBoltRow);
  checkLayout(*p10, QStringLiteral("section_window_p10.png"));

  QWidget* p11 = choose("mnup11", "p11");
  ASSERT_NE(p11, nullptr);
  EXPECT_TRUE(control<QRadioButton>(p11, "opt_l10_2")->isChecked());
  EXPECT_EQ(control<QRadioButton>(p11, "opt_l10_2")->text(), QStringLiteral("Two legs"));
  EXPECT_FALSE(control<QRadioButton>(p11, "opt_l10_1")->isChecked());
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
