// A plate with a welded angle in the program, as the user works with it:
// chosen after the new project's HEA, loaded until its stiffener's tip is
// in compression, the lateral-torsional buckling tick cleared and set again
// in the main window, saved and opened again. Whether the check applies is
// decided in each run by the sign of the moment; the tick, kLT and the
// restraints stay the user's.
#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "file_menu.h"
#include "graphics/colour.h"
#include "image_colours.h"
#include "main_window.h"
#include "model/model.h"
#include "picture_pane.h"
#include "queued_dialog.h"
#include "run/recalculate.h"
#include "section_window_fixture.h"
#include "started_program.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::control;

class PlatedLateralBuckling : public test::SectionWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(settings_.isValid());
    ASSERT_TRUE(files_.isValid());
    // The recent files of this test stay in a folder of its own.
    test::keepSettingsIn(settings_);
  }
  QAbstractButton* tick() { return control<QAbstractButton>(&app_->mainWindow(), "ch_vipp"); }
  void fileCommand(const char* item, const std::string& path) {
    app_->mainWindow().fileMenu().setFileDialog(
        std::make_unique<test::QueuedDialog>(std::deque<std::optional<std::string>>{path}));
    app_->mainWindow().findChild<QAction*>(QString::fromLatin1(item))->trigger();
    QApplication::processEvents();
  }
  int redInResults() {
    auto* pane = app_->mainWindow().findChild<PicturePane*>(QStringLiteral("pic_result"));
    return countColour(pane->image(), paletteColour(kColorRed));
  }

  QTemporaryDir settings_;
  QTemporaryDir files_;
};

// The new project's plate with a welded angle (p53): plate 600 x 10, web
// 284 x 11.5, flange 100 x 16 (h 310), S355, 5 m pinned, kLT 1.0, no
// restraint; q = -40 kN/m permanent: My,Ed = -1.35 x 40 x 5^2 / 8 =
// -168.75 kNm, the angle's flange in compression.
//   Wpl (neutral axis 5433 / 600 = 9.055 mm in the plate): 24 598 + 268 +
//   3266 x 142.945 + 1600 x 292.945 = 960 436 mm3; My,Rd = 960 436 x 355
//   / 1e6 / gamma M1 1.0 = 340.95 kNm.
//   Tripping of the stiffener (its web 300 mm high from the plate): Aw =
//   3266, Af = 1600 mm2; Iz = Af bf^2 / 12 + ef^2 Af / (1 + Af / Aw) with ef
//   = 50 - 5.75 = 44.25 mm: 1.3333e6 + 2.1028e6 = 3.4361e6 mm4;
//   G (11.5 / 300)^2 (3266 + 1600 (16 / 11.5)^2) / (3266 + 3 x 1600) =
//   80 769 x 0.0014694 x 6363.2 / 8066 = 93.63 MPa;
//   pi^2 E Iz / ((Aw / 3 + Af) (k L)^2) = 7.1217e12 / (2688.7 x 25e6) =
//   105.95 MPa: 199.58 MPa at the stiffener's tip. Mcr on the gross
//   section (6.3.2.2(2)): A = 10 866 mm2, centroid 217.08 mm above the
//   tip, Iy = 149.76e6 mm4, Welyb = 689 866 mm3: Mcr = 689 866 x 199.58 =
//   137.68 kNm.
//   lamda_LT = sqrt(340.95 / 137.68) = 1.5736; 6.3.2.2, curve d (0.76):
//   phi = 0.5 (1 + 0.76 x 1.3736 + 2.4763) = 2.2602, chi_LT = 1 / (2.2602
//   + sqrt(5.1085 - 2.4763)) = 0.2576; 168.75 / (0.2576 x 340.95) = 1.92.
//   (Mcr over Wpl, as before: 191.69 kNm, chi_LT 0.3269, 1.51.)
// With kLT 0.001 (what clearing the tick wrote) chi_LT would be 1: 0.49.
TEST_F(PlatedLateralBuckling, TheCheckFollowsTheMomentAndKeepsTheUsersSettings) {
  Model& m = model();
  ASSERT_EQ(m.useVipping, 1);  // the new project's HEA checks it
  // A beam: without the new project's axial load, which a plate does not
  // take (it would show a red row of its own).
  m.loadNValue[1] = 0;
  QWidget* p53 = choose("mnuplateLweld", "p53");
  ASSERT_NE(p53, nullptr);
  ASSERT_EQ(m.sectionType, section::PlateLWeld);
  ASSERT_EQ(m.calcErrorText, "");
  // The new project's 10 kN/m sags: the plate is in compression, the check
  // does not apply, and nothing is left of the HEA's.
  EXPECT_EQ(m.bucklingRow3Text[1], "");
  EXPECT_FALSE(tick()->isVisible());
  EXPECT_EQ(m.useVipping, 1);
  EXPECT_FLOAT_EQ(m.kLT, 1.0f);
  EXPECT_EQ(redInResults(), 0);

  // The first run with the stiffener's tip in compression checks it.
  m.loadQValue[1] = -40;
  recalculate(m);
  QApplication::processEvents();
  ASSERT_EQ(m.calcErrorText, "");
  EXPECT_EQ(m.bucklingRow3Text[2], "168.8/(0.258*341.0) = ");
  EXPECT_EQ(m.bucklingRow3Text[3], "1.92");
  EXPECT_EQ(m.bucklingRow3Color, kColorRed);
  EXPECT_GT(redInResults(), 0);
  EXPECT_TRUE(tick()->isVisible());
  EXPECT_TRUE(tick()->isChecked());

  // Cleared in the main window: no check, and its handler's kLT.
  tick()->click();
  QApplication::processEvents();
  EXPECT_EQ(m.useVipping, 0);
  EXPECT_EQ(m.bucklingRow3Text[1], "");
  EXPECT_TRUE(tick()->isVisible());

  // Set again: the check with kLT 1.0, in this run and the next.
  tick()->click();
  QApplication::processEvents();
  EXPECT_EQ(m.useVipping, 1);
  EXPECT_FLOAT_EQ(m.kLT, 1.0f);
  EXPECT_EQ(m.bucklingRow3Text[2], "168.8/(0.258*341.0) = ");
  recalculate(m);
  QApplication::processEvents();
  EXPECT_EQ(m.bucklingRow3Text[2], "168.8/(0.258*341.0) = ");
  EXPECT_EQ(m.bucklingRow3Text[3], "1.92");

  // Saved and opened again.
  const std::string file = files_.filePath(QStringLiteral("plate.mbx")).toStdString();
  fileCommand("mnusaveas", file);
  m.loadQValue[1] = 10;  // another member in between, not kept
  recalculate(m);
  messages_.answer = QMessageBox::Discard;
  fileCommand("mnuopen", file);
  EXPECT_EQ(messages_.texts, QStringList{QStringLiteral("Save changes to plate.mbx?")});
  ASSERT_EQ(m.calcErrorText, "");
  EXPECT_EQ(m.sectionType, section::PlateLWeld);
  EXPECT_FLOAT_EQ(m.loadQValue[1], -40);
  EXPECT_EQ(m.useVipping, 1);
  EXPECT_FLOAT_EQ(m.kLT, 1.0f);
  EXPECT_TRUE(tick()->isChecked());
  EXPECT_EQ(m.bucklingRow3Text[2], "168.8/(0.258*341.0) = ");
  EXPECT_EQ(m.bucklingRow3Text[3], "1.92");
  EXPECT_GT(redInResults(), 0);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
