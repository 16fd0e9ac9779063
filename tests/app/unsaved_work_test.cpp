// Work not yet saved is never lost without a question: File > New, File >
// Open, a recent entry and closing the main window ask "Save changes to
// <project>?" (Save / Discard / Cancel) when the project has changed since
// it was opened or saved, and ask nothing when it has not. Driven through
// the real menus, fields and close event.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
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

class UnsavedWorkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(settings_.isValid());
    test::keepSettingsIn(settings_);
    app_ = test::startProgram(messages_);
  }
  void TearDown() override { messages_.answer = QMessageBox::NoButton; }

  MainWindow& window() { return app_->mainWindow(); }
  Model& model() { return app_->model(); }
  std::string path(const char* name) const {
    return files_.filePath(QString::fromUtf8(name)).toStdString();
  }
  // A project file of a new project of member length L.
  std::string projectFile(const char* name, float L) {
    Application other({});
    other.model().L = L;
    EXPECT_TRUE(writeProject(other.model(), path(name)).ok);
    return path(name);
  }
  void trigger(const char* item) {
    auto* a = window().findChild<QAction*>(QString::fromLatin1(item));
    ASSERT_NE(a, nullptr) << item;
    a->trigger();
    QApplication::processEvents();
  }
  void answerDialogs(std::deque<std::optional<std::string>> answers) {
    window().fileMenu().setFileDialog(std::make_unique<test::QueuedDialog>(std::move(answers)));
  }
  // Types the member length into the main window and leaves the field, as
  // the engineer does.
  void typeLength(const char* typed) {
    auto* il = window().findChild<QLineEdit*>(QStringLiteral("il"));
    ASSERT_NE(il, nullptr);
    il->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    il->selectAll();
    QTest::keyClicks(il, QString::fromLatin1(typed));
    window().findChild<QLineEdit*>(QStringLiteral("iproj"))->setFocus();
    QApplication::processEvents();
  }
  bool changed() { return window().fileMenu().commands().projectChanged(); }

  QTemporaryDir settings_;
  QTemporaryDir files_;
  test::MessageCatcher messages_;
  std::unique_ptr<Application> app_;
};

// The program as started, and a project just opened, count as unchanged:
// New and closing ask nothing.
TEST_F(UnsavedWorkTest, AnUnchangedProjectIsLeftWithoutAQuestion) {
  EXPECT_FALSE(changed()) << "the start-up's own refreshes are no change";
  trigger("mnunew");
  EXPECT_TRUE(messages_.texts.isEmpty());

  const std::string file = projectFile("beam.mbx", 6.5f);
  answerDialogs({file});
  trigger("mnuopen");
  ASSERT_EQ(model().L, 6.5f);
  EXPECT_FALSE(changed());
  window().close();
  QApplication::processEvents();
  EXPECT_TRUE(messages_.texts.isEmpty());
  EXPECT_FALSE(window().isVisible());
}

// A length typed into the new project: New asks; Cancel leaves the project
// as it was; Discard makes the new project.
TEST_F(UnsavedWorkTest, NewAsksForAChangedProjectAndCancelKeepsIt) {
  typeLength("7.5");
  ASSERT_EQ(model().L, 7.5f);
  EXPECT_TRUE(changed());

  messages_.answer = QMessageBox::Cancel;
  trigger("mnunew");
  ASSERT_EQ(messages_.texts, QStringList{QStringLiteral("Save changes to the new project?")});
  EXPECT_EQ(messages_.icons.front(), QMessageBox::Question);
  EXPECT_EQ(model().L, 7.5f);
  EXPECT_EQ(window().findChild<QLineEdit*>(QStringLiteral("il"))->text(), QStringLiteral("7.500"));

  messages_.answer = QMessageBox::Discard;
  trigger("mnunew");
  EXPECT_EQ(messages_.texts.size(), 2);
  EXPECT_EQ(model().L, 5.0f);
  EXPECT_FALSE(changed());
}

// An opened project changed, then File > Open of another file: Save writes
// the change into its own file first.
TEST_F(UnsavedWorkTest, OpenSavesTheChangedProjectFirstOnSave) {
  const std::string mine = projectFile("mine.mbx", 6.0f);
  const std::string other = projectFile("other.mbx", 4.0f);
  answerDialogs({mine, other});
  trigger("mnuopen");
  ASSERT_EQ(model().L, 6.0f);
  typeLength("8");
  ASSERT_EQ(model().L, 8.0f);

  messages_.answer = QMessageBox::Save;
  trigger("mnuopen");
  ASSERT_EQ(messages_.texts, QStringList{QStringLiteral("Save changes to mine.mbx?")});
  EXPECT_EQ(model().L, 4.0f);
  EXPECT_EQ(model().projectPath, other);
  Application reader({});
  ASSERT_TRUE(readProject(reader.model(), mine).ok());
  EXPECT_EQ(reader.model().L, 8.0f) << "the change was saved before the other file opened";
}

// A recent entry asks too; Cancel opens nothing.
TEST_F(UnsavedWorkTest, ARecentEntryAsksAndCancelOpensNothing) {
  const std::string listed = projectFile("listed.mbx", 4.0f);
  answerDialogs({listed});
  trigger("mnuopen");
  trigger("mnunew");
  ASSERT_TRUE(messages_.texts.isEmpty());
  typeLength("9");
  messages_.answer = QMessageBox::Cancel;
  trigger("mnurecentfile(1)");
  EXPECT_EQ(messages_.texts, QStringList{QStringLiteral("Save changes to the new project?")});
  EXPECT_EQ(model().L, 9.0f);
  EXPECT_EQ(model().projectPath, "New File");
}

// Closing the main window (its close box, File > Exit): Cancel keeps the
// program running with the project as it was; Discard ends it.
TEST_F(UnsavedWorkTest, ClosingAsksAndCancelKeepsTheProgramRunning) {
  typeLength("6.25");
  messages_.answer = QMessageBox::Cancel;
  window().close();
  QApplication::processEvents();
  ASSERT_EQ(messages_.texts, QStringList{QStringLiteral("Save changes to the new project?")});
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(model().L, 6.25f);

  messages_.answer = QMessageBox::Discard;
  trigger("mnuexit");
  EXPECT_EQ(messages_.texts.size(), 2);
  EXPECT_FALSE(window().isVisible());
}

// Save on closing a project never saved asks for a name; a cancelled name
// is a cancelled close.
TEST_F(UnsavedWorkTest, ASaveOnClosingThatIsCancelledKeepsTheProgramRunning) {
  typeLength("6.25");
  answerDialogs({});
  messages_.answer = QMessageBox::Save;
  window().close();
  QApplication::processEvents();
  EXPECT_EQ(messages_.texts.size(), 1);
  EXPECT_TRUE(window().isVisible());

  const std::string file = path("closing.mbx");
  answerDialogs({file});
  window().close();
  QApplication::processEvents();
  EXPECT_FALSE(window().isVisible());
  Application reader({});
  ASSERT_TRUE(readProject(reader.model(), file).ok());
  EXPECT_EQ(reader.model().L, 6.25f);
}

// The project name typed into its field counts as soon as it is typed.
TEST_F(UnsavedWorkTest, ATypedProjectNameIsAChange) {
  auto* iproj = window().findChild<QLineEdit*>(QStringLiteral("iproj"));
  ASSERT_NE(iproj, nullptr);
  iproj->setText(QStringLiteral("Hall 3 purlin"));
  EXPECT_TRUE(changed());
  const std::string file = path("named.mbx");
  answerDialogs({file});
  trigger("mnusave");
  EXPECT_FALSE(changed());
  EXPECT_EQ(model().projectName, "Hall 3 purlin");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
