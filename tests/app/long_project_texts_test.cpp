// The free texts of a project, of any length, are saved as they were opened
// or typed: the project name and identification of the main window and the
// general profile's identification in its window. A line edit keeps 32767
// characters unless it is told otherwise, and File > Save reads the fields,
// so a text of 200 000 characters would be cut without a word; the project
// file and the pages take any length. Driven through the real menus and
// fields, offscreen.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <iterator>

#include "application.h"
#include "file_menu.h"
#include "main/project_file.h"
#include "main_window.h"
#include "message_catcher.h"
#include "model/model.h"
#include "queued_dialog.h"
#include "started_program.h"
#include "window_probe.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::control;

constexpr qsizetype kLength = 200000;

// 200 000 characters, every piece numbered, so that a text cut or shifted
// anywhere differs; an o-slash makes characters and bytes differ, and the
// text ends in a letter, not in a blank.
QString longText(const char* word) {
  QString t;
  for (int i = 0; t.size() < kLength; ++i)
    t += QStringLiteral("%1 %2 \u00D8 ").arg(QLatin1String(word)).arg(i, 6, 10, QLatin1Char('0'));
  t.truncate(kLength - 1);
  return t + QLatin1Char('z');
}

class LongProjectTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(settings_.isValid());
    ASSERT_TRUE(files_.isValid());
    test::keepSettingsIn(settings_);
    app_ = test::startProgram(messages_);
  }
  Model& model() { return app_->model(); }
  std::string path(const char* name) const {
    return files_.filePath(QString::fromUtf8(name)).toStdString();
  }
  static std::string content(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // A menu item of `app`'s main window, its file dialog answering `file`.
  static void fileCommand(Application& app, const char* item, const std::string& file) {
    app.mainWindow().fileMenu().setFileDialog(
        std::make_unique<test::QueuedDialog>(std::deque<std::optional<std::string>>{file}));
    auto* a = app.mainWindow().findChild<QAction*>(QString::fromLatin1(item));
    ASSERT_NE(a, nullptr) << item;
    a->trigger();
    QApplication::processEvents();
  }
  // Pastes `text` over the whole of a field, as Ctrl+V does (a line edit
  // takes typed and pasted text alike, up to its length limit), and leaves
  // the field for `next`.
  static void paste(QWidget* w, const char* field, const QString& text, const char* next) {
    auto* e = control<QLineEdit>(w, field);
    e->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    e->selectAll();
    e->insert(text);
    control(w, next)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  }
  // Enters a field and leaves it for `next` without typing.
  static void passThrough(QWidget* w, const char* field, const char* next) {
    control(w, field)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    control(w, next)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  }
  static QString shown(QWidget* w, const char* field) {
    return control<QLineEdit>(w, field)->text();
  }

  QTemporaryDir settings_;
  QTemporaryDir files_;
  test::MessageCatcher messages_;
  std::unique_ptr<Application> app_;
};

// A project opened with a name and an identification of 200 000 characters
// each: the fields show them whole, passing through them changes nothing,
// and Save As writes the file as it was opened, byte for byte.
TEST_F(LongProjectTexts, AnOpenedNameAndIdentificationAreSavedWhole) {
  const QString name = longText("Hall"), identification = longText("Beam");
  const std::string opened = path("opened.mbx");
  {
    Application other({});
    other.model().projectName = name.toStdString();
    other.model().identification = identification.toStdString();
    ASSERT_TRUE(writeProject(other.model(), opened).ok);
  }
  fileCommand(*app_, "mnuopen", opened);
  ASSERT_EQ(model().projectPath, opened);
  QWidget* main = &app_->mainWindow();
  EXPECT_EQ(shown(main, "iproj"), name);
  EXPECT_EQ(shown(main, "iident"), identification);

  passThrough(main, "iproj", "iident");
  passThrough(main, "iident", "il");
  EXPECT_FALSE(app_->mainWindow().fileMenu().commands().projectChanged());

  const std::string saved = path("saved.mbx");
  fileCommand(*app_, "mnusaveas", saved);
  ASSERT_EQ(model().projectPath, saved);
  EXPECT_TRUE(content(saved) == content(opened)) << "the file as it was opened";
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
}

// A name and an identification of 200 000 characters pasted into the
// fields: saved whole, and the project opened again shows them whole.
TEST_F(LongProjectTexts, ATypedNameAndIdentificationAreSavedAndOpenedAgainWhole) {
  const QString name = longText("Hall"), identification = longText("Beam");
  QWidget* main = &app_->mainWindow();
  paste(main, "iproj", name, "iident");
  paste(main, "iident", identification, "il");
  EXPECT_EQ(model().projectName, name.toStdString());
  EXPECT_EQ(model().identification, identification.toStdString());

  const std::string saved = path("typed.mbx");
  fileCommand(*app_, "mnusaveas", saved);
  ASSERT_EQ(model().projectPath, saved);
  // Lines 2 and 3 of the file, after the format number, ended by CR LF.
  const std::string file = content(saved);
  const std::string head = "\r\n" + name.toStdString() + "\r\n" +
                           identification.toStdString() + "\r\n";
  EXPECT_EQ(file.find(head), file.find("\r\n")) << "the texts as typed";

  Application again({});
  fileCommand(again, "mnuopen", saved);
  ASSERT_EQ(again.model().projectPath, saved);
  EXPECT_EQ(again.model().projectName, name.toStdString());
  EXPECT_EQ(again.model().identification, identification.toStdString());
  EXPECT_EQ(shown(&again.mainWindow(), "iproj"), name);
  EXPECT_EQ(shown(&again.mainWindow(), "iident"), identification);
}

// The general profile's identification, a text of the project too: pasted
// with 200 000 characters into its window, saved, opened again and shown
// whole there.
TEST_F(LongProjectTexts, TheGeneralProfilesIdentificationIsSavedAndShownWhole) {
  const QString identification = longText("Profile");
  QWidget* p41 = test::chooseWindow(app_->mainWindow(), app_->ui(), "mnup41", "p41");
  ASSERT_NE(p41, nullptr);
  paste(p41, "iident", identification, "istax");
  EXPECT_EQ(model().identGeneral, identification.toStdString());

  const std::string saved = path("general.mbx");
  fileCommand(*app_, "mnusaveas", saved);
  ASSERT_EQ(model().projectPath, saved);
  EXPECT_NE(content(saved).find('"' + identification.toStdString() + '"'), std::string::npos);

  Application again({});
  fileCommand(again, "mnuopen", saved);
  ASSERT_EQ(again.model().identGeneral, identification.toStdString());
  again.mainWindow().show();
  QWidget* shownAgain = test::chooseWindow(again.mainWindow(), again.ui(), "mnup41", "p41");
  ASSERT_NE(shownAgain, nullptr);
  EXPECT_EQ(shown(shownAgain, "iident"), identification);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
