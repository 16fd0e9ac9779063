#include "main/startup.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// Project files that record how the start-up used them.
class FakeProjectFiles : public ProjectFiles {
 public:
  void showRecentFiles(Model& m) override { log.push_back("show recent (" + m.projectPath + ")"); }
  void openCommandLine(Model& m) override {
    log.push_back("open command line (" + m.commandLine + ") after " + m.projectName);
  }
  std::vector<std::string> log;
};

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_ = std::make_unique<Model>();
    m_->ui = &ui_;
    // The build's data folder lies beside the test programs.
    env_.programFolder = test::testDataFolder() + "..";
    env_.localeOneDotOne = "1.1";
  }
  bool saidAnythingAbout(const std::string& what) const {
    for (const auto& msg : ui_.messages)
      if (msg.text.find(what) != std::string::npos) return true;
    return false;
  }
  int countMessages(const std::string& text) const {
    int n = 0;
    for (const auto& msg : ui_.messages) n += msg.text == text;
    return n;
  }

  test::RecordingUi ui_;
  std::unique_ptr<Model> m_;
  StartupEnvironment env_;
  FakeProjectFiles files_;
};

TEST_F(StartUpTest, WithoutACommandLineShowsANewProject) {
  env_.localeOneDotOne = "1,1";
  env_.documentsFolder = "/home/eng/Documents";
  startUp(*m_, env_, files_);
  // The recent files come before the new project.
  EXPECT_EQ(files_.log, (std::vector<std::string>{"show recent ()"}));
  EXPECT_EQ(m_->decimalComma, -1);
  // No dialog used yet: the dialogs start in the documents, never in the
  // program's folder.
  EXPECT_EQ(m_->lastFolder, "");
  EXPECT_EQ(m_->documentsFolder, "/home/eng/Documents/");
  EXPECT_EQ(m_->helpFolder, m_->programFolder + "help/");
  EXPECT_EQ(m_->materialLastIndex, 30) << "material table read from " << m_->dataFolder;
  EXPECT_EQ(m_->projectPath, "New File");
  EXPECT_EQ(ui_.text("membrix", "membrix"), "Membrix EC3: New File");
  EXPECT_EQ(ui_.text("membrix", "il"), "5,000");
  EXPECT_EQ(ui_.last("membrix", "test", Prop::Visible)->number, 0);
}

TEST_F(StartUpTest, OpensTheCommandLineProjectLastWithTheNewProjectShown) {
  env_.commandLine = "\"/home/eng/hall 3.mbx\"";
  startUp(*m_, env_, files_);
  EXPECT_EQ(files_.log,
            (std::vector<std::string>{"show recent ()",
                                      "open command line (\"/home/eng/hall 3.mbx\") after Project"}));
  EXPECT_EQ(ui_.text("membrix", "iproj"), "Project");
}

TEST_F(StartUpTest, WithoutProjectFilesTheCommandLineProjectIsReported) {
  NoProjectFiles none;
  env_.commandLine = "/tmp/hall.mbx";
  startUp(*m_, env_, none);
  ASSERT_FALSE(ui_.messages.empty());
  EXPECT_EQ(ui_.messages.back().text.rfind("can't open file - /tmp/hall.mbx", 0), 0u);
  EXPECT_EQ(m_->projectPath, "New File");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
