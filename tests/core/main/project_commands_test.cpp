#include "main/project_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>
#include <tuple>

#include "base/folders.h"
#include "input/endforce_form.h"
#include "input/loading_form.h"
#include "main/main_menus.h"
#include "main/project_file.h"
#include "support/desktop_fakes.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

namespace fs = std::filesystem;
using Paths = std::vector<std::string>;

class ProjectCommandsTest : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return (tmp_.path() / name).string(); }
  std::string folder() const { return tmp_.path().string() + "/"; }

  // A project file of a new project changed by `change`.
  std::string projectFile(const std::string& name,
                          const std::function<void(Model&)>& change = {}) {
    auto p = test::startedModel();
    if (change) change(*p);
    EXPECT_TRUE(writeProject(*p, path(name)).ok);
    return path(name);
  }
  std::string content(const std::string& file) const {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::string caption() const { return ui_.text("membrix", "membrix"); }
  void fillRecent(const Paths& paths) {
    for (std::size_t i = 0; i < paths.size(); ++i)
      store_.save("Membrix_ns", "Recent Files", "RecentFile" + std::to_string(i + 1),
                  paths[i]);
  }
  Paths recent() { return commands_.recentFiles().entries(); }
  // The state a failed command must leave alone.
  struct Snapshot {
    std::string file, path, caption;
    Paths recent;
    int refreshes;
    std::size_t closed;
  };
  Snapshot snapshot() {
    return {projectFileText(*m_), m_->projectPath, caption(), recent(),
            view_.refreshes, view_.closed.size()};
  }
  void expectUnchanged(const Snapshot& s) {
    EXPECT_EQ(projectFileText(*m_), s.file);
    EXPECT_EQ(m_->projectPath, s.path);
    EXPECT_EQ(caption(), s.caption);
    EXPECT_EQ(recent(), s.recent);
    EXPECT_EQ(view_.refreshes, s.refreshes);
    EXPECT_EQ(view_.closed.size(), s.closed);
  }
  std::string lastMessage() const {
    return ui_.messages.empty() ? "<none>" : ui_.messages.back().text;
  }

  test::TempDir tmp_{"commands"};
  test::RecordingUi ui_;
  std::unique_ptr<Model> m_ = test::startedModel(&ui_);
  test::MemorySettingsStore store_;
  test::ScriptedFileDialog dialog_;
  test::RecordingProjectView view_;
  ProjectCommands commands_{*m_, store_, dialog_, view_};
};

// --- New -------------------------------------------------------------------------

TEST_F(ProjectCommandsTest, NewOnAnUnchangedProjectAsksNothing) {
  EXPECT_TRUE(commands_.fileNew());
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_EQ(view_.refreshes, 1);  // at once: no old text stays in a field
  EXPECT_EQ(caption(), "Membrix EC3: New File");

  // An opened project not changed since: nothing to lose either.
  m_->projectPath = projectFile("open.mbx", [](Model& p) { p.L = 7; });
  m_->L = 7;
  keepAsSaved(*m_);
  EXPECT_TRUE(commands_.fileNew());
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_EQ(m_->L, 5.0f);
}

// A project never saved holds the user's work as much as a saved one: the
// plain rule made the new project over it without a word.
TEST_F(ProjectCommandsTest, NewOnAChangedNeverSavedProjectAsks) {
  m_->L = 9;
  ui_.answers = {Answer::Cancel};
  const Snapshot before = snapshot();
  EXPECT_FALSE(commands_.fileNew());
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, "Save changes to the new project?");
  expectUnchanged(before);
  EXPECT_EQ(m_->L, 9.0f);

  ui_.answers = {Answer::Discard};
  EXPECT_TRUE(commands_.fileNew());
  EXPECT_EQ(m_->L, 5.0f);
  EXPECT_FALSE(commands_.projectChanged());
}

TEST_F(ProjectCommandsTest, NewOnAChangedProjectAsksAndCancelChangesNothing) {
  m_->projectPath = projectFile("open.mbx");
  m_->L = 9;
  ui_.answers = {Answer::Cancel};
  const Snapshot before = snapshot();
  EXPECT_FALSE(commands_.fileNew());
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, "Save changes to open.mbx?");
  EXPECT_EQ(ui_.messages[0].icon, MessageIcon::Question);
  EXPECT_EQ(ui_.messages[0].buttons, MessageButtons::SaveDiscardCancel);
  expectUnchanged(before);
  EXPECT_EQ(m_->L, 9.0f);
  EXPECT_TRUE(commands_.projectChanged());
}

TEST_F(ProjectCommandsTest, NewWithDiscardLeavesTheFileAndSaveSavesItFirst) {
  const std::string file = projectFile("open.mbx");
  const std::string original = content(file);
  m_->projectPath = file;
  m_->L = 9;
  ui_.answers = {Answer::Discard};
  EXPECT_TRUE(commands_.fileNew());
  EXPECT_EQ(content(file), original);
  EXPECT_EQ(m_->projectPath, "New File");
  EXPECT_EQ(m_->L, 5.0f);

  m_->projectPath = file;
  m_->L = 9;
  view_.typedProjectName = "Typed before New";
  ui_.answers = {Answer::Save};
  EXPECT_TRUE(commands_.fileNew());
  auto saved = test::startedModel();
  ASSERT_TRUE(readProject(*saved, file).ok());
  EXPECT_EQ(saved->L, 9.0f);
  EXPECT_EQ(saved->projectName, "Typed before New");
  EXPECT_EQ(m_->L, 5.0f);
  EXPECT_EQ(m_->projectName, "Project");
}

TEST_F(ProjectCommandsTest, NewStopsWhenTheSaveItWasAskedForFails) {
  m_->projectPath = path("gone/open.mbx");
  m_->L = 9;
  ui_.answers = {Answer::Save};
  EXPECT_FALSE(commands_.fileNew());
  ASSERT_EQ(ui_.messages.size(), 2u);
  EXPECT_EQ(lastMessage().rfind("can't save file - " + path("gone/open.mbx"), 0), 0u)
      << lastMessage();
  EXPECT_EQ(m_->L, 9.0f);
  EXPECT_EQ(m_->projectPath, path("gone/open.mbx"));
  EXPECT_EQ(view_.refreshes, 0);
  EXPECT_TRUE(commands_.projectChanged()) << "still unsaved";
}

// Save on a project never saved asks for a name; cancelling that dialog
// keeps the project, as Cancel does.
TEST_F(ProjectCommandsTest, NewWhoseSaveAsIsCancelledKeepsTheProject) {
  m_->L = 9;
  ui_.answers = {Answer::Save};
  EXPECT_FALSE(commands_.fileNew());
  EXPECT_EQ(dialog_.requests.size(), 1u) << "the save dialog asked for a name";
  EXPECT_EQ(m_->L, 9.0f);
  EXPECT_EQ(view_.refreshes, 0);
}

// --- Changed since opened or saved -----------------------------------------------

// Every input that reaches the project file counts, and so do the texts
// typed in the main window's project fields before they are stored; a
// value changed and changed back does not. Saving, opening and a new
// project start afresh.
TEST_F(ProjectCommandsTest, AChangeIsWhatTheFileWouldHoldDifferently) {
  EXPECT_FALSE(commands_.projectChanged());
  m_->loadQValue[1] = 12;
  EXPECT_TRUE(commands_.projectChanged());
  m_->loadQValue[1] = 10;
  EXPECT_FALSE(commands_.projectChanged()) << "back as it was";
  m_->sectionType = section::IPE;
  EXPECT_TRUE(commands_.projectChanged());
  m_->sectionType = section::HEA;
  view_.typedIdentification = "Purlin P3";
  EXPECT_TRUE(commands_.projectChanged()) << "typed, not yet stored";
  view_.typedIdentification = "Test";
  EXPECT_FALSE(commands_.projectChanged());

  m_->steelGrade = 3;
  dialog_.answers = {path("saved.mbx")};
  ASSERT_TRUE(commands_.fileSaveAs());
  EXPECT_FALSE(commands_.projectChanged()) << "saved";
  m_->L = 6;
  EXPECT_TRUE(commands_.projectChanged());
  ui_.answers = {Answer::Discard};
  dialog_.answers = {path("saved.mbx")};
  ASSERT_TRUE(commands_.fileOpen());
  EXPECT_FALSE(commands_.projectChanged()) << "opened";
  EXPECT_EQ(m_->L, 5.0f);
  EXPECT_EQ(m_->steelGrade, 3);
}

// --- Open ------------------------------------------------------------------------

TEST_F(ProjectCommandsTest, OpenReadsTheChosenFileAndShowsIt) {
  const std::string file = projectFile("bridge.mbx", [](Model& p) {
    p.projectName = "Bridge";
    p.L = 7.5f;
    p.nationalAnnex = annex::NO;
    p.steelGrade = 3;
  });
  m_->lastFolder = "/start/";
  dialog_.answers = {file};
  EXPECT_TRUE(commands_.fileOpen());

  ASSERT_EQ(dialog_.requests.size(), 1u);
  const FileDialogRequest& q = dialog_.requests[0];
  EXPECT_EQ(q.kind, FileDialogRequest::Kind::Open);
  EXPECT_EQ(q.filter, "*.mbx");
  EXPECT_EQ(q.fileName, "*.mbx");
  EXPECT_EQ(q.defaultExtension, "mbx");
  EXPECT_EQ(q.startFolder, "/start/");

  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_EQ(m_->projectName, "Bridge");
  EXPECT_EQ(m_->L, 7.5f);
  EXPECT_EQ(m_->projectPath, file);
  EXPECT_EQ(caption(), "Membrix EC3 + NA/Norway: " + file);
  EXPECT_EQ(recent(), Paths{file});
  EXPECT_EQ(ui_.text("membrix", "mnurecentfile(1)"), "1. " + file);
  ASSERT_EQ(view_.closed.size(), 1u);
  EXPECT_EQ(view_.closed[0], windowsClosedByOpen());
  EXPECT_EQ(m_->lastFolder, folder());
  EXPECT_EQ(view_.refreshes, 1);
  // The grade of the file sets fy (setMaterial): grade 3 of the shipped
  // table, column 1 for t <= 40 mm.
  EXPECT_EQ(m_->fy, m_->materialTable[3][1]);
}

// An end-force file holds no member loads, and the loads of the project
// open before do not stay behind its end forces. Open before: L = 8 m
// with P 30 (G) at 7 m and a trapezoid of 5 kN/m from 2 to 7.5 m. Opened:
// a new project with end forces and L = 4 m. "&Loading", then Save As: the
// file holds the new project's member loads (N 100, q 10, no trapezoid,
// no point load), exactly a new project of L = 4 m, and opens again. The
// old loads, hidden in memory, went into that file (P at 7 m and the
// trapezoid to 7.5 m on the 4 m member) and the program refused it.
TEST_F(ProjectCommandsTest, AnEndForceFileKeepsNoLoadsOfTheProjectBefore) {
  const auto longMember = [](Model& p) {
    p.L = 8;
    p.loadPMValue[2] = 30;
    p.loadPMX[2] = 7;
    p.loadQt1[1] = p.loadQt2[1] = 5;
    p.loadQtX1[1] = 2;
    p.loadQtX2[1] = 7.5f;
  };
  longMember(*m_);
  m_->projectPath = projectFile("long.mbx", longMember);
  keepAsSaved(*m_);
  const std::string endForces = projectFile("end forces.mbx", [](Model& p) {
    p.loadMode = kLoadModeEndForces;
    p.L = 4;
  });
  dialog_.answers = {endForces};
  ASSERT_TRUE(commands_.fileOpen());
  ASSERT_EQ(m_->L, 4.0f);

  memberLoadsCommand(*m_);
  const std::string saved = path("member loads.mbx");
  dialog_.answers = {saved};
  ASSERT_TRUE(commands_.fileSaveAs());
  auto expected = test::startedModel();
  expected->L = 4;
  expected->aStiffener = 4000;  // the recalculation holds it to the member
  EXPECT_EQ(content(saved), projectFileText(*expected));
  auto reopened = test::startedModel();
  const ProjectReadResult r = readProject(*reopened, saved);
  ASSERT_TRUE(r.ok()) << r.detail;
  EXPECT_EQ(reopened->loadPMValue[2], 0.0f);
  EXPECT_EQ(reopened->loadQtX2[1], 0.0f);
}

TEST_F(ProjectCommandsTest, OpenOfTheCurrentFileReloadsItAndKeepsTheList) {
  const std::string file = projectFile("current.mbx");
  fillRecent({"/other.mbx", file});
  m_->projectPath = file;
  m_->L = 9;
  dialog_.answers = {file};
  ui_.answers = {Answer::Discard};
  const int saves = store_.saves;
  EXPECT_TRUE(commands_.fileOpen());
  ASSERT_EQ(ui_.messages.size(), 1u) << "the change would be lost";
  EXPECT_EQ(ui_.messages[0].text, "Save changes to current.mbx?");
  EXPECT_EQ(m_->L, 5.0f);
  EXPECT_EQ(store_.saves, saves);
  EXPECT_EQ(recent(), (Paths{"/other.mbx", file}));
}

// The input window of the load mode the opened or new project does not
// have closes, and nothing is written into it: left open, a click on it
// would switch the project into its mode and check the member under loads
// that are not the file's. The window of the project's mode stays open and
// shows its loads.
TEST_F(ProjectCommandsTest, NewAndOpenCloseTheInputWindowOfTheOtherLoadMode) {
  const std::string endForces = projectFile("endforces.mbx", [](Model& p) {
    p.loadMode = kLoadModeEndForces;
    p.NEndforce = 250;
  });
  const std::string memberLoads = projectFile("loads.mbx", [](Model& p) {
    p.loadMode = kLoadModeMemberLoads;
    p.loadNValue[1] = 250;
  });
  ui_.loadedWindows = {kLoadingWindow, kEndforceWindow};
  for (const auto& [command, mode, closed, open] : {
           std::tuple{"open end forces", kLoadModeEndForces, kLoadingWindow, kEndforceWindow},
           std::tuple{"open member loads", kLoadModeMemberLoads, kEndforceWindow, kLoadingWindow},
           std::tuple{"new", kLoadModeMemberLoads, kEndforceWindow, kLoadingWindow},
       }) {
    SCOPED_TRACE(command);
    ui_.clear();
    ui_.closed.clear();
    if (std::string_view(command) == "new") {
      ASSERT_TRUE(commands_.fileNew());
    } else {
      dialog_.answers = {mode == kLoadModeEndForces ? endForces : memberLoads};
      ASSERT_TRUE(commands_.fileOpen());
    }
    EXPECT_EQ(m_->loadMode, mode);
    auto closes = [this](const char* w) { return std::ranges::count(ui_.closed, w) > 0; };
    EXPECT_TRUE(closes(closed));
    EXPECT_FALSE(closes(open));
    for (const ControlUpdate& u : ui_.updates())
      EXPECT_NE(u.window, closed) << u.control << " written after the window closed";
    const char* nField = mode == kLoadModeEndForces ? "ine" : "inn(1)";
    EXPECT_EQ(ui_.text(open, nField), std::string_view(command) == "new" ? "100.0" : "250.0");
  }
}

// Open and a recent entry ask before a changed project is replaced:
// Cancel keeps it as it was, Save writes it first.
TEST_F(ProjectCommandsTest, OpenAndARecentEntryAskBeforeAChangedProjectGoes) {
  const std::string other = projectFile("other.mbx", [](Model& p) { p.L = 7.5f; });
  const std::string mine = projectFile("mine.mbx");
  fillRecent({other});
  m_->projectPath = mine;
  m_->L = 9;
  ui_.answers = {Answer::Cancel, Answer::Cancel};
  dialog_.answers = {other};
  const Snapshot before = snapshot();
  EXPECT_FALSE(commands_.fileOpen());
  EXPECT_FALSE(commands_.openRecent(1));
  ASSERT_EQ(ui_.messages.size(), 2u);
  EXPECT_EQ(ui_.messages[0].text, "Save changes to mine.mbx?");
  EXPECT_EQ(ui_.messages[1].text, "Save changes to mine.mbx?");
  expectUnchanged(before);
  EXPECT_EQ(m_->L, 9.0f);

  ui_.answers = {Answer::Save};
  EXPECT_TRUE(commands_.openRecent(1));
  EXPECT_EQ(m_->L, 7.5f);
  EXPECT_EQ(m_->projectPath, other);
  auto saved = test::startedModel();
  ASSERT_TRUE(readProject(*saved, mine).ok());
  EXPECT_EQ(saved->L, 9.0f) << "saved before the other file was opened";
}

TEST_F(ProjectCommandsTest, OpenCancelledChangesNothing) {
  const Snapshot before = snapshot();
  EXPECT_FALSE(commands_.fileOpen());
  expectUnchanged(before);
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(ProjectCommandsTest, AFileThatCannotBeOpenedChangesNothing) {
  m_->projectPath = projectFile("open.mbx");
  fillRecent({"/a.mbx", "/b.mbx"});
  const std::string missing = path("missing.mbx");
  const std::string shortFile = projectFile("short.mbx", [](Model& p) { p.L = 6; });
  {
    std::string text = content(shortFile);
    text.resize(text.rfind("\r\n", text.size() - 3) + 2);  // without the last line
    std::ofstream(shortFile, std::ios::binary) << text;
  }
  const Snapshot before = snapshot();

  dialog_.answers = {missing};
  EXPECT_FALSE(commands_.fileOpen());
  EXPECT_EQ(lastMessage(), "can't find file - " + missing);
  EXPECT_EQ(ui_.messages.back().icon, MessageIcon::Exclamation);
  expectUnchanged(before);

  dialog_.answers = {shortFile};
  EXPECT_FALSE(commands_.fileOpen());
  EXPECT_EQ(lastMessage().rfind(" Input file not compatible with this version ", 0), 0u)
      << lastMessage();
  expectUnchanged(before);

  // An image opened as a project: the message says that the file is no
  // project file and shows its first line printable (the PNG signature's
  // first byte 0x89 escaped, the line ended at its CR LF), never raw bytes.
  const std::string image = path("plan.png");
  std::ofstream(image, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  dialog_.answers = {image};
  EXPECT_FALSE(commands_.fileOpen());
  EXPECT_EQ(lastMessage(), " Input file not compatible with this version \n" + image +
                               "\nThe file is not a project file of Membrix EC3: its first line "
                               "holds \"\\x89PNG\", not the format number of a project file.");
  EXPECT_EQ(ui_.messages.back().icon, MessageIcon::Exclamation);
  expectUnchanged(before);

  // Whole again, the file opens.
  projectFile("short.mbx", [](Model& p) { p.L = 6; });
  dialog_.answers = {shortFile};
  EXPECT_TRUE(commands_.fileOpen());
  EXPECT_EQ(m_->L, 6.0f);
}

// --- recent entries --------------------------------------------------------------

TEST_F(ProjectCommandsTest, ARecentEntryOpensItsFileAndMovesItFirst) {
  const std::string a = projectFile("a.mbx");
  const std::string b = projectFile("b.mbx");
  const std::string c = projectFile("c.mbx", [](Model& p) { p.L = 3.5f; });
  const std::string d = projectFile("d.mbx");
  fillRecent({a, b, c, d});
  EXPECT_TRUE(commands_.openRecent(3));
  EXPECT_EQ(m_->L, 3.5f);
  EXPECT_EQ(m_->projectPath, c);
  EXPECT_EQ(recent(), (Paths{c, a, b, d}));  // 1 and 2 move down, 4 stays
  ASSERT_EQ(view_.closed.size(), 1u);
  EXPECT_EQ(view_.closed[0], windowsClosedByRecentFile());
  EXPECT_EQ(m_->lastFolder, folder());
  EXPECT_FALSE(commands_.openRecent(5));
}

TEST_F(ProjectCommandsTest, ARecentEntryWhoseFileIsGoneChangesNothing) {
  const std::string gone = path("gone.mbx");
  fillRecent({"/a.mbx", gone});
  const Snapshot before = snapshot();
  EXPECT_FALSE(commands_.openRecent(2));
  EXPECT_EQ(lastMessage(), "can't find file - " + gone);
  expectUnchanged(before);
}

TEST(RecentWindows, TheRecentEntryLeavesThePlatedWindowsAndP27AndP28Open) {
  const Paths& open = windowsClosedByOpen();
  const Paths& recentEntry = windowsClosedByRecentFile();
  EXPECT_EQ(open.size(), 26u);
  EXPECT_EQ(recentEntry.size(), 24u);
  for (const char* w : {"p51", "p52", "p53", "p54", "p56"})
    EXPECT_EQ(std::count(open.begin(), open.end(), w), 0) << w;
  EXPECT_EQ(std::count(open.begin(), open.end(), "p27"), 1);
  EXPECT_EQ(std::count(recentEntry.begin(), recentEntry.end(), "p27"), 0);
  EXPECT_EQ(std::count(recentEntry.begin(), recentEntry.end(), "p28"), 0);
}

// --- Save and Save As ------------------------------------------------------------

TEST_F(ProjectCommandsTest, SaveOfANeverSavedProjectAsksForANameLikeSaveAs) {
  const std::string file = path("first.mbx");
  m_->lastFolder = "/start/";
  dialog_.answers = {file};
  EXPECT_TRUE(commands_.fileSave());
  ASSERT_EQ(dialog_.requests.size(), 1u);
  const FileDialogRequest& q = dialog_.requests[0];
  EXPECT_EQ(q.kind, FileDialogRequest::Kind::Save);
  EXPECT_EQ(q.fileName, "New File");
  EXPECT_EQ(q.defaultExtension, "mbx");
  EXPECT_EQ(q.startFolder, "/start/");
  EXPECT_TRUE(q.confirmOverwrite);
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(m_->projectPath, file);
  EXPECT_EQ(caption(), "Membrix EC3: " + file);
  EXPECT_EQ(recent(), Paths{file});
  EXPECT_EQ(m_->lastFolder, folder());

  // Now it has a name: the next Save writes without asking.
  m_->L = 6;
  EXPECT_TRUE(commands_.fileSave());
  EXPECT_EQ(dialog_.requests.size(), 1u);
  auto saved = test::startedModel();
  ASSERT_TRUE(readProject(*saved, file).ok());
  EXPECT_EQ(saved->L, 6.0f);
}

TEST_F(ProjectCommandsTest, SaveStoresTheTypedProjectTexts) {
  m_->projectPath = path("texts.mbx");
  view_.typedProjectName = "Hall 2, roof";
  view_.typedIdentification = "Purlin \"P1\"";
  EXPECT_TRUE(commands_.fileSave());
  EXPECT_EQ(m_->projectName, "Hall 2, roof");
  const std::string text = content(path("texts.mbx"));
  EXPECT_EQ(text.substr(0, text.find("\r\n\"EU\"")),
            "131\r\nHall 2, roof\r\nPurlin \"P1\"");
}

TEST_F(ProjectCommandsTest, AFailedSaveIsReportedAndLeavesTheOldFile) {
  const std::string file = projectFile("old.mbx");
  const std::string old = content(file);
  m_->projectPath = file;
  m_->L = 9;
  fs::create_directories(file + ".tmp");  // the new file cannot be made
  EXPECT_FALSE(commands_.fileSave());
  EXPECT_EQ(lastMessage().rfind("can't save file - " + file, 0), 0u) << lastMessage();
  EXPECT_EQ(ui_.messages.back().icon, MessageIcon::Exclamation);
  EXPECT_EQ(content(file), old);
  EXPECT_EQ(m_->L, 9.0f);
}

TEST_F(ProjectCommandsTest, SaveAsGivesTheProjectItsNewName) {
  const std::string first = path("first.mbx");
  fillRecent({"/a.mbx", "/b.mbx"});
  dialog_.answers = {first, first};
  EXPECT_TRUE(commands_.fileSaveAs());
  EXPECT_EQ(m_->projectPath, first);
  EXPECT_EQ(caption(), "Membrix EC3: " + first);
  EXPECT_EQ(recent(), (Paths{first, "/a.mbx", "/b.mbx"}));
  EXPECT_EQ(dialog_.requests[0].fileName, "New File");

  // The same name again: written, the list stays.
  const int saves = store_.saves;
  m_->L = 8;
  EXPECT_TRUE(commands_.fileSaveAs());
  EXPECT_EQ(dialog_.requests[1].fileName, first);
  EXPECT_EQ(store_.saves, saves);
  auto saved = test::startedModel();
  ASSERT_TRUE(readProject(*saved, first).ok());
  EXPECT_EQ(saved->L, 8.0f);
}

TEST_F(ProjectCommandsTest, SaveAsUnderAListedNameMovesItUp) {
  const std::string listed = path("listed.mbx");
  fillRecent({"/a.mbx", "/b.mbx", listed, "/d.mbx"});
  dialog_.answers = {listed};
  EXPECT_TRUE(commands_.fileSaveAs());
  EXPECT_EQ(recent(), (Paths{listed, "/a.mbx", "/b.mbx", "/d.mbx"}));
}

TEST_F(ProjectCommandsTest, SaveAsCancelledOrFailedChangesNothing) {
  fillRecent({"/a.mbx"});
  const Snapshot before = snapshot();
  EXPECT_FALSE(commands_.fileSaveAs());
  expectUnchanged(before);
  EXPECT_TRUE(ui_.messages.empty());

  dialog_.answers = {path("gone/x.mbx")};
  EXPECT_FALSE(commands_.fileSaveAs());
  EXPECT_EQ(lastMessage().rfind("can't save file - " + path("gone/x.mbx"), 0), 0u);
  expectUnchanged(before);
}

// A trapezoidal row the Loading window refuses (typed backwards, the window
// kept open by its " x1 < x2 "): a file holding it would be refused when
// opened, so Save writes none, says why and leaves the old file and the
// project as they are.
TEST_F(ProjectCommandsTest, ARowTheLoadingWindowRefusesIsReportedOnSave) {
  const std::string file = projectFile("old.mbx");
  const std::string old = content(file);
  m_->projectPath = file;
  m_->loadQt1[2] = 4, m_->loadQt2[2] = 6;
  m_->loadQtX1[2] = 4.5f, m_->loadQtX2[2] = 3;
  const std::string project = projectFileText(*m_);
  EXPECT_FALSE(commands_.fileSave());
  EXPECT_EQ(lastMessage(), "can't save file - " + file +
                               "\nLoading: Trapezoidal load, row 2: x of q1 = 4.5 m, x of q2 = "
                               "3 m; the Loading window refuses it: \" x1 < x2 \".");
  EXPECT_EQ(ui_.messages.back().icon, MessageIcon::Exclamation);
  EXPECT_EQ(content(file), old);
  EXPECT_EQ(projectFileText(*m_), project);
  EXPECT_TRUE(commands_.projectChanged());
}

TEST_F(ProjectCommandsTest, ATextTheFileCannotHoldIsReportedOnSave) {
  m_->projectPath = path("general.mbx");
  m_->sectionType = section::General;
  m_->identGeneral = "HE \"B\"";
  EXPECT_FALSE(commands_.fileSave());
  EXPECT_NE(lastMessage().find("double quote"), std::string::npos) << lastMessage();
  EXPECT_FALSE(fs::exists(path("general.mbx")));
}

// --- command line ----------------------------------------------------------------

TEST(CommandLinePath, StripsQuotesOnlyWhenBothAreThere) {
  EXPECT_EQ(commandLinePath("\"/p/my project.mbx\""), "/p/my project.mbx");
  EXPECT_EQ(commandLinePath("/p/project.mbx"), "/p/project.mbx");
  EXPECT_EQ(commandLinePath("\"/p/project.mbx"), "\"/p/project.mbx");
  EXPECT_EQ(commandLinePath("\"\""), "");
  EXPECT_EQ(commandLinePath("x"), "x");
}

// --- Where the dialogs start, and the path a project keeps ---------------------

// Open and Save As start in the folder of the current project, else in the
// folder of the last dialog, else in the user's documents; never in the
// program's folder.
TEST_F(ProjectCommandsTest, TheDialogsStartInTheProjectsFolderElseTheLastElseTheDocuments) {
  m_->programFolder = "/opt/membrix/";
  m_->documentsFolder = "/home/eng/Documents/";
  ASSERT_EQ(m_->lastFolder, "") << "no dialog used yet";
  EXPECT_FALSE(commands_.fileOpen());  // cancelled
  EXPECT_FALSE(commands_.fileSaveAs());
  m_->lastFolder = "/home/eng/last/";
  EXPECT_FALSE(commands_.fileOpen());
  EXPECT_FALSE(commands_.fileSaveAs());
  m_->projectPath = "/home/eng/hall/beam.mbx";
  EXPECT_FALSE(commands_.fileOpen());
  EXPECT_FALSE(commands_.fileSaveAs());
  Paths folders;
  for (const FileDialogRequest& r : dialog_.requests) folders.push_back(r.startFolder);
  EXPECT_EQ(folders, (Paths{"/home/eng/Documents/", "/home/eng/Documents/", "/home/eng/last/",
                            "/home/eng/last/", "/home/eng/hall/", "/home/eng/hall/"}));
}

// A project opened by a relative path (the command line of a program
// started in the project's folder) keeps its absolute path, letters as
// they are: the caption, the recent files and the printed header name the
// same file whatever the working folder becomes.
TEST_F(ProjectCommandsTest, ARelativePathIsKeptAbsolute) {
  fs::create_directories(tmp_.path() / "BÆRER");
  const std::string file = projectFile("BÆRER/Bjelke 1.mbx", [](Model& p) { p.L = 4.25f; });
  struct WorkingFolder {
    fs::path kept = fs::current_path();
    ~WorkingFolder() { fs::current_path(kept); }
  } restore;
  fs::current_path(tmp_.path());
  m_->commandLine = "\"./BÆRER/../BÆRER/Bjelke 1.mbx\"";
  EXPECT_TRUE(commands_.openCommandLine());
  EXPECT_EQ(m_->L, 4.25f);
  EXPECT_EQ(m_->projectPath, file);
  EXPECT_EQ(caption(), "Membrix EC3: " + file);
  EXPECT_EQ(recent(), Paths{file});
  EXPECT_EQ(m_->lastFolder, folder() + "BÆRER/");

  // Saved under a relative name: the file in the working folder, kept
  // absolute.
  dialog_.answers = {std::string("Copy.mbx")};
  EXPECT_TRUE(commands_.fileSaveAs());
  EXPECT_EQ(m_->projectPath, path("Copy.mbx"));
  EXPECT_TRUE(fs::exists(path("Copy.mbx")));
}

TEST(AbsolutePath, ResolvesAgainstTheWorkingFolderAndKeepsTheLetters) {
  EXPECT_EQ(absolutePath("/Home/Me/../Me/Beam 1.MBX"), "/Home/Me/Beam 1.MBX");
  EXPECT_EQ(absolutePath("Beam.mbx"), (fs::current_path() / "Beam.mbx").string());
  EXPECT_EQ(absolutePath(""), "");
}

TEST(FolderOf, KeepsTheFinalSeparator) {
  EXPECT_EQ(folderOf("/p/q/r.mbx"), "/p/q/");
  EXPECT_EQ(folderOf("C:\\Projects\\r.mbx"), "C:\\Projects\\");
  EXPECT_EQ(folderOf("r.mbx"), "");
}

TEST_F(ProjectCommandsTest, TheCommandLineFileOpensQuotedOrNot) {
  const std::string file = projectFile("cmd line.mbx", [](Model& p) { p.L = 4.25f; });
  m_->commandLine = "\"" + file + "\"";
  EXPECT_TRUE(commands_.openCommandLine());
  EXPECT_EQ(m_->L, 4.25f);
  EXPECT_EQ(m_->projectPath, file);
  EXPECT_EQ(caption(), "Membrix EC3: " + file);
  EXPECT_EQ(recent(), Paths{file});

  m_->L = 9;
  m_->projectPath = "New File";
  m_->commandLine = file;  // unquoted: kept whole
  EXPECT_TRUE(commands_.openCommandLine());
  EXPECT_EQ(m_->L, 4.25f);
}

// A run that only prints a project leaves the user's recent files alone.
TEST_F(ProjectCommandsTest, FilesOpenedForPrintingOnlyAreNotListed) {
  const std::string file = projectFile("printed.mbx", [](Model& p) { p.L = 4.25f; });
  fillRecent({"/a.mbx"});
  const int saves = store_.saves;
  commands_.listOpenedFiles(false);
  m_->commandLine = "\"" + file + "\"";
  EXPECT_TRUE(commands_.openCommandLine());
  EXPECT_EQ(m_->L, 4.25f);
  EXPECT_EQ(m_->projectPath, file);
  EXPECT_EQ(recent(), Paths{"/a.mbx"});
  EXPECT_EQ(store_.saves, saves);
}

TEST_F(ProjectCommandsTest, ACommandLineFileThatFailsLeavesTheNewProject) {
  m_->commandLine = "\"" + path("none.mbx") + "\"";
  const Snapshot before = snapshot();
  EXPECT_FALSE(commands_.openCommandLine());
  EXPECT_EQ(lastMessage(), "can't find file - " + path("none.mbx"));
  expectUnchanged(before);
  EXPECT_EQ(m_->projectPath, "New File");

  m_->commandLine.clear();
  ui_.clear();
  EXPECT_FALSE(commands_.openCommandLine());
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(ProjectCommandsTest, ShowRecentFilesShowsNothingForAnEmptyList) {
  commands_.showRecentFiles();
  EXPECT_FALSE(ui_.last("membrix", "mnurecentfile(0)", Prop::Visible));
  fillRecent({"/a.mbx"});
  commands_.showRecentFiles();
  EXPECT_EQ(ui_.last("membrix", "mnurecentfile(0)", Prop::Visible)->number, 1);
  EXPECT_EQ(ui_.text("membrix", "mnurecentfile(1)"), "1. /a.mbx");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
