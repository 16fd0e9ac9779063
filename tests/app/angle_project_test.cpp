// A project of an equal angle opened in the program: it calculates and
// shows its rows in the main window, its diagrams and its detailed
// results.
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "analysis/load_consistency.h"
#include "application.h"
#include "detailed_result_window.h"
#include "main/project_file.h"
#include "main_window.h"
#include "message_catcher.h"
#include "model/model.h"
#include "picture_pane.h"
#include "qt_ui.h"
#include "run/detailed_result.h"
#include "started_program.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

// Pixels of a pane that are neither white nor the pane's grey.
int inked(const QImage& image, bool (*is)(QColor)) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += is(image.pixelColor(x, y));
  return n;
}
bool green(QColor c) { return c.green() > 90 && c.red() < 60 && c.blue() < 60; }
bool red(QColor c) { return c.red() > 90 && c.green() < 60 && c.blue() < 60; }
bool dark(QColor c) { return c.red() < 100 && c.green() < 100 && c.blue() < 100; }

// L 100x100x10 (row 39 of the shipped table) in S235, 2 m, N = 50 kN and
// q = 1 kN/m: every ratio is well below 1 (largest 0.45 about v).
TEST(AngleProject, CalculatesAndShowsItsResults) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath(QStringLiteral("angle.mbx")).toStdString();
  {
    Application writer({});
    Model& w = writer.model();
    w.sectionType = section::AngleEqual;
    w.rowL1 = 39;
    w.steelGrade = 0;
    w.L = 2;
    checkLoads(w);  // as the length field does: the third point at 2 m
    w.loadNValue[1] = 50;
    w.loadQValue[1] = 1;
    ASSERT_TRUE(writeProject(w, path).ok);
  }
  test::MessageCatcher messages;
  auto app = test::startProgram(messages, {QString::fromStdString("\"" + path + "\"")});
  MainWindow& window = app->mainWindow();
  Model& m = app->model();
  ASSERT_EQ(m.sectionType, section::AngleEqual);
  EXPECT_EQ(m.calcErrorText, "");
  EXPECT_FALSE(window.findChild<QLabel*>(QStringLiteral("txtError"))->isVisible());
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("obeam"))->text(),
            QStringLiteral("L 100x100x10"));

  auto* result = window.findChild<PicturePane*>(QStringLiteral("pic_result"));
  ASSERT_NE(result, nullptr);
  EXPECT_GT(inked(result->image(), green), 0);
  EXPECT_EQ(inked(result->image(), red), 0);
  EXPECT_NE(m.bucklingRow3Text[1], "");
  auto* my = window.findChild<PicturePane*>(QStringLiteral("PicMy"));
  ASSERT_NE(my, nullptr);
  EXPECT_GT(inked(my->image(), dark), 0);

  app->ui().showWindow(kDetailedResultWindow);
  QApplication::processEvents();
  auto* grid = qobject_cast<DetailedResultWindow*>(
      app->ui().window(kDetailedResultWindow, false));
  ASSERT_NE(grid, nullptr);
  // The shear area of the h-leg, (2/3)(100 - 10) 10 = 600 mm2.
  EXPECT_EQ(grid->cellText(33, 0), QStringLiteral(" Az"));
  EXPECT_EQ(grid->cellText(33, 1), QStringLiteral("600 "));
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
