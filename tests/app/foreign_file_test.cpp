// A file that is no project, opened from the File menu: the refusal shows
// the file's first line in printable form, and all of it inside the message
// box as the program's font sets it, also for an executable, whose first
// line is mostly bytes shown as \xNN with no blank to wrap at. Driven
// through the real menu and message box, offscreen.
#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>

#include "application.h"
#include "file_menu.h"
#include "main/project_file.h"
#include "main_window.h"
#include "message_catcher.h"
#include "model/model.h"
#include "queued_dialog.h"
#include "started_program.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

TEST(ForeignFile, AnExecutablesRefusalStaysInsideItsBox) {
  QTemporaryDir settings;
  ASSERT_TRUE(settings.isValid());
  test::keepSettingsIn(settings);
  test::MessageCatcher messages;
  auto app = test::startProgram(messages);
  const std::string before = projectFileText(app->model());

  // A program of the system, smaller than the largest project file.
  const std::string executable = QStandardPaths::findExecutable(QStringLiteral("true")).toStdString();
  ASSERT_FALSE(executable.empty());
  app->mainWindow().fileMenu().setFileDialog(
      std::make_unique<test::QueuedDialog>(std::deque<std::optional<std::string>>{executable}));
  app->mainWindow().findChild<QAction*>(QStringLiteral("mnuopen"))->trigger();
  QApplication::processEvents();

  ASSERT_EQ(messages.texts.size(), 1);
  const QString& text = messages.texts.front();
  EXPECT_TRUE(text.contains(QStringLiteral("its first line holds \"\\x7FELF\\x02")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("...\", not the format number"))) << text.toStdString();
  EXPECT_EQ(messages.overruns.front(), 0) << "pixels past the box's edge: " << text.toStdString();
  EXPECT_EQ(projectFileText(app->model()), before) << "the open project stays";
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
