#include "main/help.h"

#include <gtest/gtest.h>

#include <fstream>

#include "main/main_menus.h"
#include "model/model.h"
#include "reports/print_commands.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// A help folder with the help document and the theory manual as HTML only.
class HelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_->ui = &ui_;
    std::filesystem::create_directories(dir_.path() / "help");
    m_->helpFolder = dir_.folder("help");
    touch(m_->helpFolder + "Membrix EC3 Help.html");
    touch(m_->helpFolder + "Membrix EC3 Theory Manual.html");
  }
  static void touch(const std::string& path) { std::ofstream(path) << "<html></html>\n"; }

  test::TempDir dir_{"help"};
  test::RecordingUi ui_;
  std::unique_ptr<Model> m_ = std::make_unique<Model>();
};

TEST_F(HelpTest, ADocumentOfTheHelpFolderOpensWithTheDesktop) {
  EXPECT_TRUE(runMenuCommand(*m_, "mnuTheory", NoPrintCommands::instance()));
  // The manual is shipped as HTML under the name of the PDF.
  EXPECT_EQ(ui_.opened, std::vector<std::string>{m_->helpFolder + "Membrix EC3 Theory Manual.html"});
  EXPECT_TRUE(ui_.messages.empty());

  touch(m_->helpFolder + "Membrix EC3 Theory Manual.pdf");
  EXPECT_EQ(helpDocumentPath(*m_, kTheoryManual), m_->helpFolder + "Membrix EC3 Theory Manual.pdf")
      << "the PDF itself comes first";
}

TEST_F(HelpTest, AMissingDocumentIsReportedWithItsName) {
  runMenuCommand(*m_, "mnuUpdate", NoPrintCommands::instance());
  EXPECT_TRUE(ui_.opened.empty());
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text,
            "can't find file - " + m_->helpFolder + "Membrix EC3 Update Information.pdf");
  EXPECT_EQ(ui_.messages[0].icon, MessageIcon::Exclamation);
}

TEST_F(HelpTest, ADocumentTheDesktopCannotOpenIsReported) {
  ui_.openSucceeds = false;
  EXPECT_FALSE(openHelpDocument(*m_, kHelpDocument));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, "can't open file - " + m_->helpFolder + "Membrix EC3 Help.html");
}

// The file dialogs move the current folder to a project's folder: the help
// is still the program's own.
TEST_F(HelpTest, HelpOpensFromTheHelpFolderWhateverTheCurrentFolder) {
  const auto elsewhere = dir_.path() / "projects";
  std::filesystem::create_directories(elsewhere);
  touch((elsewhere / "Membrix EC3 Help.html").string());
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(elsewhere);
  openHelpSearch(*m_);
  openHelpContents(*m_);
  std::filesystem::current_path(before);
  const std::string help = m_->helpFolder + "Membrix EC3 Help.html";
  EXPECT_EQ(ui_.opened, (std::vector<std::string>{help, help}));
}

// The help folder of the build holds the documents the menus open.
TEST(HelpFolder, TheBuildShipsTheHelpDocuments) {
  Model m;
  test::RecordingUi ui;
  m.ui = &ui;
  m.helpFolder = MEMBRIX_TEST_HELP_DIR;
  for (const char* document : {kHelpDocument, kTheoryManual, kUpdateInformation})
    EXPECT_FALSE(helpDocumentPath(m, document).empty()) << document;
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
