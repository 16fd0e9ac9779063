// A project of a welded T opened in the program: it calculates and shows
// its rows in the main window, its diagrams and its detailed results; a
// lateral load it is not checked for shows as a red row and stays in the
// project.
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "application.h"
#include "detailed_result_window.h"
#include "graphics/colour.h"
#include "image_colours.h"
#include "main/project_file.h"
#include "main_window.h"
#include "message_catcher.h"
#include "model/model.h"
#include "picture_pane.h"
#include "qt_ui.h"
#include "run/detailed_result.h"
#include "run/recalculate.h"
#include "started_program.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

// Pixels of the result pane in a row colour (4 red, 2 green).
int inRowColour(const PicturePane& pane, int code) {
  return countColour(pane.image(), paletteColour(code));
}

// T 200x200x10x10 in S235, 3 m pinned, N = 200 kN permanent: NEd = 270 kN.
// The class 4 stem shifts the effective centroid 13.770 mm towards the
// flange: dMy = 270 x 13.770 / 1000 = 3.718 kNm over Weff,y fy = 22.3656
// kNm (Weff,y at the stem's cut end), 0.16624 (core tee_checks_test.cpp).
// Section: 270 / 827.00 + 0.16624 = 0.49; (6.61), Method 2: 270 / 705.56 =
// 0.38267, kyy = 1 + 0.6 x 0.48171 x 0.38267 = 1.11060, 0.38267 + 1.11060
// x 0.16624 = 0.57; (6.62): 270 / 470.66 + 0.8 x 1.11060 x 0.16624 =
// 0.57367 + 0.14770 = 0.72 torsional-flexural: all green; then a uniform
// load of 2 kN/m, which the T is not checked for: row 2 in red.
TEST(TeeProject, CalculatesAndShowsItsResults) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath(QStringLiteral("tee.mbx")).toStdString();
  {
    Application writer({});
    Model& w = writer.model();
    w.sectionType = section::Tee;
    w.steelGrade = 0;
    w.L = 3;
    w.combinationRule = 0;  // EN 1990 Eq 6.10
    w.loadNValue[1] = 200;
    w.interactionMethod = 2;
    w.loadQValue[1] = 0;  // the new project's 10 kN/m
    ASSERT_TRUE(writeProject(w, path).ok);
  }
  test::MessageCatcher messages;
  auto app = test::startProgram(messages, {QString::fromStdString("\"" + path + "\"")});
  MainWindow& window = app->mainWindow();
  Model& m = app->model();
  ASSERT_EQ(m.sectionType, section::Tee);
  EXPECT_EQ(m.calcErrorText, "");
  EXPECT_FALSE(window.findChild<QLabel*>(QStringLiteral("txtError"))->isVisible());
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("obeam"))->text(),
            QStringLiteral("T 200x200x10x10"));
  EXPECT_EQ(m.bucklingRow2Text[1], "IR = NEd/Nb,TF,Rd +kzy*(My,Ed+dMy,Ed)/(xLT*My,Rd) ");
  EXPECT_EQ(m.bucklingRow2Text[3], "0.72");
  EXPECT_EQ(m.bucklingRow1Text[3], "0.57");
  EXPECT_EQ(m.sectionRow1Text[3], "0.49");

  auto* result = window.findChild<PicturePane*>(QStringLiteral("pic_result"));
  ASSERT_NE(result, nullptr);
  EXPECT_GT(inRowColour(*result, kColorGreen), 0);
  EXPECT_EQ(inRowColour(*result, kColorRed), 0);
  // The axial load in the loading diagram of the z frame.
  auto* loads = window.findChild<PicturePane*>(QStringLiteral("PicLoadZ"));
  ASSERT_NE(loads, nullptr);
  EXPECT_GT(countColour(loads->image(), paletteColour(0)), 0);

  app->ui().showWindow(kDetailedResultWindow);
  QApplication::processEvents();
  auto* grid = qobject_cast<DetailedResultWindow*>(
      app->ui().window(kDetailedResultWindow, false));
  ASSERT_NE(grid, nullptr);
  QString ncrTF;
  for (int r = 0; r < DetailedResultGrid::kRows; ++r)
    if (grid->cellText(r, 0) == QStringLiteral(" NcrTF")) ncrTF = grid->cellText(r, 1);
  EXPECT_NEAR(ncrTF.toDouble(), 915.24, 0.05);

  m.loadQValue[1] = 2;
  recalculate(m);
  QApplication::processEvents();
  EXPECT_EQ(m.calcErrorText, "");
  EXPECT_EQ(m.notCheckedText, "Lateral loads/end moments not checked");
  EXPECT_GT(inRowColour(*result, kColorRed), 0);
  EXPECT_EQ(m.loadQValue[1], 2);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
