// A project of the welded single-symmetric I opened in the program: its
// results in the main window, the detailed result window and the
// lateral-torsional buckling window.
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "application.h"
#include "base/number_format.h"
#include "detailed_result_window.h"
#include "main/project_file.h"
#include "main_window.h"
#include "message_catcher.h"
#include "picture_pane.h"
#include "qt_ui.h"
#include "run/detailed_result.h"
#include "started_program.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

TEST(SingleSymProject, OpensAndShowsItsResults) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath(QStringLiteral("girder.mbx")).toStdString();
  {
    Application writer({});
    Model& w = writer.model();
    w.sectionType = section::ISingleSym;
    w.useVipping = 1;
    w.lateralRestraints = 2;
    ASSERT_TRUE(writeProject(w, path).ok);
  }
  test::MessageCatcher messages;
  auto app = test::startProgram(messages, {QString::fromStdString("\"" + path + "\"")});
  Model& m = app->model();
  ASSERT_EQ(m.sectionType, section::ISingleSym);
  EXPECT_EQ(m.calcErrorText, "");
  MainWindow& window = app->mainWindow();
  EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("txtError"))->isVisible());
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("obeam"))->text(),
            QStringLiteral("I 600x200/400x12x20/20  (Single symm.)"));

  // The result pane shows the checks: green ratios.
  const QImage& image = window.findChild<PicturePane*>(QStringLiteral("pic_result"))->image();
  int green = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      green += c.green() > 90 && c.red() < 60 && c.blue() < 60;
    }
  EXPECT_GT(green, 0);
  EXPECT_FALSE(m.bucklingRow3Text[1].empty());

  // More Results: the torsional-flexural critical force of this section.
  app->ui().showWindow(kDetailedResultWindow);
  QApplication::processEvents();
  auto* results =
      qobject_cast<DetailedResultWindow*>(app->ui().window(kDetailedResultWindow, false));
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(results->cellText(22, 0), QStringLiteral(" NcrTF"));
  EXPECT_NE(results->cellText(22, 1), QStringLiteral("N/A"));

  // The lateral-torsional buckling window: C3 of the governing segment.
  app->ui().showWindow("vipping");
  QApplication::processEvents();
  QWidget* vipping = app->ui().window("vipping", false);
  ASSERT_NE(vipping, nullptr);
  EXPECT_EQ(vipping->findChild<QLineEdit*>(QStringLiteral("ic3"))->text().toStdString(),
            fmt(m, m.C3, "0.000"));
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
