/*
 * Drives the File menu of a whole Application object through the QActions in its main window, and
 * checks the model, the caption, the recent entries and the stored settings. The fixture points
 * the settings at a temporary folder before a test body runs, and the tests that open or save make
 * their project files in a second one. Menu commands that need a file name get it from a
 * QueuedDialog handed to the file menu before the action is triggered, so no dialog waits for a
 * user. The last test runs the real Qt dialog instead and answers it from a timer.
 */
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <fstream>

#include "application.h"
#include "file_menu.h"
#include "main/project_file.h"
#include "main_window.h"
#include "qt_file_dialog.h"
#include "qt_settings_store.h"
#include "queued_dialog.h"
#include "started_program.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::QueuedDialog;

// Every test keeps its settings in a folder of its own.
class FileMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(settings_.isValid());
    // Must come before a test builds an Application or a settings store: the recent entries are
    // kept there from one program object to the next.
    test::keepSettingsIn(settings_);
  }
  std::string path(const char* name) const {
    return files_.filePath(QString::fromUtf8(name)).toStdString();
  }
  // A project file of a new project with the member length L.
  std::string projectFile(const char* name, float L) {
    // A program object of its own supplies the new project's data, so writing the file leaves the
    // program under test and its model untouched.
    Application other({});
    other.model().L = L;
    // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
    // value.
    EXPECT_TRUE(writeProject(other.model(), path(name)).ok);
    return path(name);
  }
  // Finds the action by its object name, not its caption; the result is null when the window has
  // no such action.
  static QAction* action(Application& app, const char* name) {
    return app.mainWindow().findChild<QAction*>(QString::fromUtf8(name));
  }

  QTemporaryDir settings_;
  QTemporaryDir files_;
};

TEST_F(FileMenuTest, TheSettingsStoreKeepsValuesPerApplicationAndSection) {
  QtSettingsStore store;
  EXPECT_EQ(store.get("Membrix_ns", "Recent Files", "RecentFile1"), "");
  // Saved in the order 2, 1 so that the list below, which expects 1 first, can't pass on insertion
  // order alone.
  store.save("Membrix_ns", "Recent Files", "RecentFile2", "/b.mbx");
  store.save("Membrix_ns", "Recent Files", "RecentFile1", "/a.mbx");
  store.save("Membrix_ns", "Other", "RecentFile3", "/c.mbx");
  EXPECT_EQ(store.get("Membrix_ns", "Recent Files", "RecentFile1"), "/a.mbx");
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"RecentFile1", "/a.mbx"}, {"RecentFile2", "/b.mbx"}};
  EXPECT_EQ(store.list("Membrix_ns", "Recent Files"), expected);
  // Another program object sees the same values.
  EXPECT_EQ(QtSettingsStore().get("Membrix_ns", "Recent Files", "RecentFile2"), "/b.mbx");
}

TEST_F(FileMenuTest, TheFileMenuHasItsItemsAndHidesTheRecentEntries) {
  Application app({});
  for (const char* name : {"mnunew", "mnuopen", "mnusave", "mnusaveas", "mnuexit"}) {
    QAction* a = action(app, name);
    ASSERT_NE(a, nullptr) << name;
    EXPECT_TRUE(a->isVisible()) << name;
  }
  EXPECT_EQ(action(app, "mnusaveas")->text(), QStringLiteral("Save &As"));
  for (int n = 0; n <= 4; ++n) {
    QAction* a = action(app, ("mnurecentfile(" + std::to_string(n) + ")").c_str());
    ASSERT_NE(a, nullptr) << n;
    EXPECT_FALSE(a->isVisible()) << n;
  }
}

TEST_F(FileMenuTest, OpenShowsTheFileInTheCaptionAndTheRecentEntries) {
  const std::string file = projectFile("beam.mbx", 6.5f);
  Application app({});
  // The queue holds one answer, enough for the single command triggered next; the menu takes
  // ownership of the dialog.
  app.mainWindow().fileMenu().setFileDialog(
      std::make_unique<QueuedDialog>(std::deque<std::optional<std::string>>{file}));
  action(app, "mnuopen")->trigger();
  EXPECT_EQ(app.model().L, 6.5f);
  EXPECT_EQ(app.mainWindow().windowTitle().toStdString(), "Membrix EC3: " + file);
  EXPECT_TRUE(action(app, "mnurecentfile(0)")->isVisible());
  EXPECT_TRUE(action(app, "mnurecentfile(1)")->isVisible());
  EXPECT_EQ(action(app, "mnurecentfile(1)")->text().toStdString(), "1. " + file);
  EXPECT_FALSE(action(app, "mnurecentfile(2)")->isVisible());
  EXPECT_EQ(QtSettingsStore().get("Membrix_ns", "Recent Files", "RecentFile1"), file);

  // The next start lists it, and its entry opens it.
  Application next({});
  // Both programs are alive here, each with its own model, so the entry reaches this one through
  // the stored settings.
  EXPECT_TRUE(action(next, "mnurecentfile(1)")->isVisible());
  action(next, "mnurecentfile(1)")->trigger();
  EXPECT_EQ(next.model().L, 6.5f);
  EXPECT_EQ(next.model().projectPath, file);
}

TEST_F(FileMenuTest, SaveAsStoresTheTypedProjectName) {
  Application app({});
  // The project name field of the main window.
  auto* iproj = new QLineEdit(&app.mainWindow());
  // The object name is set before the command runs, since the window's fields are looked up by
  // name; the window owns the field as its parent.
  iproj->setObjectName(QStringLiteral("iproj"));
  iproj->setText(QStringLiteral("Typed name"));
  const std::string file = path("saved.mbx");
  app.mainWindow().fileMenu().setFileDialog(
      std::make_unique<QueuedDialog>(std::deque<std::optional<std::string>>{file}));
  action(app, "mnusaveas")->trigger();
  EXPECT_EQ(app.model().projectPath, file);
  // Binary mode keeps the carriage return: getline removes only the line feed, so the expected
  // text below ends in \r and proves the CRLF line end.
  std::ifstream in(file, std::ios::binary);
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  EXPECT_EQ(second, "Typed name\r");

  // File, New shows the new project's texts at once (a never-saved
  // project, so that New asks nothing).
  app.model().projectPath = "New File";
  action(app, "mnunew")->trigger();
  EXPECT_EQ(iproj->text(), QStringLiteral("Project"));
  EXPECT_EQ(app.mainWindow().windowTitle(), QStringLiteral("Membrix EC3: New File"));
}

TEST_F(FileMenuTest, TheCommandLineProjectOpensAtStart) {
  const std::string file = projectFile("start.mbx", 3.25f);
  // The path arrives in double quotes, and the caption checked below must show it without them.
  Application quoted({QString::fromStdString("\"" + file + "\"")});
  EXPECT_EQ(quoted.model().L, 3.25f);
  EXPECT_EQ(quoted.mainWindow().windowTitle().toStdString(), "Membrix EC3: " + file);
  EXPECT_TRUE(action(quoted, "mnurecentfile(1)")->isVisible());

  Application unquoted({QString::fromStdString(file)});
  EXPECT_EQ(unquoted.model().L, 3.25f);
  EXPECT_EQ(unquoted.model().projectPath, file);
}

TEST_F(FileMenuTest, TheQtFileDialogReturnsTheChosenFile) {
  const std::string file = projectFile("chosen.mbx", 5);
  QtFileDialog dialog(nullptr);
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Open;
  request.filter = "*.mbx";
  request.fileName = "*.mbx";
  request.defaultExtension = "mbx";
  request.startFolder = files_.path().toStdString();
  QStringList filters;
  // Queued before choose(), which blocks in the dialog's own event loop; the timer fires inside
  // that loop, when the dialog is the active modal widget.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!d) {
      ADD_FAILURE() << "no file dialog shown";
      // Closes whatever window is open so that choose() can return and the test fails instead of
      // hanging.
      QApplication::closeAllWindows();
      return;
    }
    filters = d->nameFilters();
    d->selectFile(QString::fromStdString(file));
    // QFileDialog declares accept() protected, while QDialog has it public; the call is virtual,
    // so the file dialog's own version still runs.
    static_cast<QDialog*>(d)->accept();
  });
  EXPECT_EQ(dialog.choose(request), file);
  EXPECT_EQ(filters, QStringList{QStringLiteral("*.mbx")});

  // The first timer fired only once, so the second dialog needs its own; rejecting it must give no
  // file name rather than an empty one.
  QTimer::singleShot(0, [] {
    if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) d->reject();
  });
  EXPECT_EQ(dialog.choose(request), std::nullopt);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
