// A project of an HSQ section opened in the program: it calculates and
// shows its section rows in the main window and its shear area in the
// detailed results, though the HSQ sections have no window yet.
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "application.h"
#include "detailed_result_window.h"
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

// The new project's type 25 (HSQ 285x300/430x6x25/15, S235) under its
// uniform load of 10 kN/m on 5 m: far from any limit, green rows; the new
// project's axial load of 100 kN, which an HSQ section takes no part of,
// stays in the project and shows as the red row that says it is not
// checked. Its webs are stocky (hw / tw = 279 / 6 = 46.5 < 72 epsilon / eta), so the shear
// area of the two webs is eta x 2 x 279 x 6 = 3348 eta mm2.
TEST(HSQProject, CalculatesAndShowsItsResults) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath(QStringLiteral("hsq.mbx")).toStdString();
  {
    Application writer({});
    Model& w = writer.model();
    w.sectionType = section::HSQNonSym;
    ASSERT_TRUE(writeProject(w, path).ok);
  }
  test::MessageCatcher messages;
  auto app = test::startProgram(messages, {QString::fromStdString("\"" + path + "\"")});
  MainWindow& window = app->mainWindow();
  Model& m = app->model();
  ASSERT_EQ(m.sectionType, section::HSQNonSym);
  EXPECT_EQ(m.calcErrorText, "");
  EXPECT_FALSE(window.findChild<QLabel*>(QStringLiteral("txtError"))->isVisible());
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("obeam"))->text(),
            QStringLiteral("HSQ 285x300/430x6x25/15  (Non symm fl)"));
  EXPECT_EQ(m.sectionRow1Text[1], "IR = My,Ed/My,Rd = ");
  EXPECT_EQ(m.sectionRow3Text[1], "IR = Vz,Ed/Vz,Rd = ");
  EXPECT_EQ(m.bucklingRow1Text[1], "");

  auto* result = window.findChild<PicturePane*>(QStringLiteral("pic_result"));
  ASSERT_NE(result, nullptr);
  EXPECT_GT(countColour(result->image(), paletteColour(kColorGreen)), 0);
  EXPECT_EQ(m.notCheckedText, "axial force is not checked by this section");
  EXPECT_GT(countColour(result->image(), paletteColour(kColorRed)), 0);
  EXPECT_FLOAT_EQ(m.loadNValue[1], 100);
  // Without the axial load: green rows alone.
  m.loadNValue[1] = 0;
  recalculate(m);
  QApplication::processEvents();
  EXPECT_EQ(m.notCheckedText, "");
  EXPECT_EQ(countColour(result->image(), paletteColour(kColorRed)), 0);

  app->ui().showWindow(kDetailedResultWindow);
  QApplication::processEvents();
  auto* grid =
      qobject_cast<DetailedResultWindow*>(app->ui().window(kDetailedResultWindow, false));
  ASSERT_NE(grid, nullptr);
  QString Az;
  for (int r = 0; r < DetailedResultGrid::kRows; ++r)
    if (grid->cellText(r, 0) == QStringLiteral(" Az")) Az = grid->cellText(r, 1);
  EXPECT_NEAR(Az.toDouble(), 3348 * m.eta, 0.5);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
