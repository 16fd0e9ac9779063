#include "main/init_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "base/materials.h"
#include "input/design_settings.h"
#include "input/settings_file.h"
#include "main/new_project.h"
#include "main/project_file.h"
#include "sections/tables/table_files.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

namespace fs = std::filesystem;

TEST(InitSetup, TheShippedDataGiveTheRecommendedSettingsWithoutAMessage) {
  test::RecordingUi ui;
  auto m = test::startedModel(&ui);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(m->nationalAnnex, annex::EU);
  EXPECT_EQ(m->materialLastIndex, 30);
  EXPECT_EQ(m->steelGrade, 5);
  EXPECT_EQ(m->fy, 355);
  EXPECT_EQ(m->E, 210000);
  EXPECT_EQ(m->defLimitY, 300);
  EXPECT_EQ(m->defLimitZ, 300);
  EXPECT_EQ(m->gammaM0, 1);
  EXPECT_EQ(m->gammaM1, 1.0f);
  EXPECT_EQ(m->eta, 1.2f);  // fy = 355 <= 460
  EXPECT_EQ(m->IRLimit, 1.0f);
  EXPECT_EQ(m->psiQ1, 0.7f);
  EXPECT_EQ(m->psiQ2, 0.7f);
  EXPECT_EQ(m->safetyClass, 2);
  EXPECT_EQ(m->annexUserDefined, 8);
  EXPECT_EQ(m->annexName[8], "EC3 - User defined");
  EXPECT_EQ(m->annexName[9], "");
  EXPECT_EQ(m->programTitle, "Membrix EC3");
  EXPECT_EQ(ui.text("membrix", "membrix"), "Membrix EC3: New File");
  EXPECT_EQ(m->lcTextEq610, "ULS: Eq 6.10: LC = 1.35*G + 1.5*Q1 + 1.5*0.7*Q2");
  EXPECT_EQ(m->lcTextULS, "ULS: 1.35*G + 1.50*Q1 + 1.05*Q2");
  EXPECT_EQ(m->lcTextSLS, "SLS: 1.00*G + 1.00*Q1 + 0.70*Q2");
  EXPECT_EQ(m->lcTextBasicLoads, "Basic loads: G + Q1 + Q2");
}

class InitSetupFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_ / "data");
    fs::create_directories(dir_ / "user");
    m_ = std::make_unique<Model>();
    m_->ui = &ui_;
    m_->dataFolder = tmp_.folder("data");
    m_->userDataFolder = tmp_.folder("user");
    newProject(*m_);
  }
  void copyShipped(const char* name) {
    fs::copy_file(fs::path(test::testDataFolder()) / name, dir_ / "data" / name);
  }
  // The shipped data folder without its settings file: the material table
  // and the 21 section tables.
  void copyShippedData() {
    copyShipped(kMaterialFile);
    for (const auto& l : tableLayouts()) copyShipped(l.file);
  }
  // The shipped settings with some lines (numbered from 1) replaced, as
  // the per-user file.
  void writeUserSettings(const std::map<int, std::string>& replaced) {
    std::ifstream in(fs::path(test::testDataFolder()) / kSetupFile, std::ios::binary);
    std::ofstream out(dir_ / "user" / kSetupFile, std::ios::binary);
    std::string line;
    for (int i = 1; std::getline(in, line); ++i) {
      auto r = replaced.find(i);
      out << (r != replaced.end() ? r->second + "\r" : line) << "\n";
    }
  }
  test::TempDir tmp_{"init"};
  const fs::path& dir_ = tmp_.path();
  test::RecordingUi ui_;
  std::unique_ptr<Model> m_;
};

TEST_F(InitSetupFolderTest, AnEmptyDataFolderIsReportedOnceForEachFileAndStaysUsable) {
  initSetup(*m_);
  ASSERT_EQ(ui_.messages.size(), 3u);
  EXPECT_EQ(ui_.messages[0].text, "can't find file - " + m_->dataFolder +
                                      kMaterialFile +
                                      "\nOnly the user-defined steel grade is available.");
  // One message names every section table, in the order they are read.
  std::string tables = "Section tables missing or incomplete in " + m_->dataFolder + ":";
  for (const auto& l : tableLayouts()) tables += std::string("\n") + l.file;
  EXPECT_EQ(ui_.messages[1].text, tables + "\nSections of these tables cannot be chosen.");
  EXPECT_EQ(ui_.messages[2].text, "can't find file - " + m_->dataFolder + kSetupFile +
                                      "\nThe recommended design settings are used.");
  for (const auto& msg : ui_.messages) EXPECT_EQ(msg.icon, MessageIcon::Exclamation);
  // Nothing a calculation divides by is left at 0.
  EXPECT_EQ(m_->steelGrade, 0);
  EXPECT_GT(m_->fy, 0);
  EXPECT_EQ(m_->E, 210000);
  EXPECT_EQ(m_->defLimitY, 300);
  EXPECT_EQ(m_->gammaM0, 1);
  EXPECT_EQ(m_->gammaM1, 1.0f);
  EXPECT_EQ(m_->loadFactorULSG, 1.35f);
}

// Without a usable material table the settings file's grade 5 cannot be in
// the grade list: the user grade takes the file's fy (355), the table alone
// is reported, and a project saved in that state opens again.
TEST_F(InitSetupFolderTest, AMissingOrEmptyMaterialTableIsTheOnlyMessage) {
  struct Case {
    const char* name;
    bool writeEmptyTable;
    std::string message;
  };
  const std::string path = tmp_.folder("data") + kMaterialFile;
  const std::string userGrade = "\nOnly the user-defined steel grade is available.";
  for (const Case& c :
       {Case{"missing", false, "can't find file - " + path + userGrade},
        Case{"empty", true, "The material table " + path + " holds no steel grade." + userGrade}}) {
    fs::remove_all(dir_ / "data");
    fs::create_directories(dir_ / "data");
    for (const auto& l : tableLayouts()) copyShipped(l.file);
    copyShipped(kSetupFile);
    if (c.writeEmptyTable) std::ofstream(dir_ / "data" / kMaterialFile, std::ios::binary);
    ui_.clear();
    newProject(*m_);
    initSetup(*m_);
    ASSERT_EQ(ui_.messages.size(), 1u) << c.name;
    EXPECT_EQ(ui_.messages[0].text, c.message);
    EXPECT_EQ(m_->materialLastIndex, 0) << c.name;
    EXPECT_EQ(m_->steelGrade, 0) << c.name;
    EXPECT_EQ(m_->fy, 355) << c.name;

    const std::string saved = (dir_ / "user" / "saved.mbx").string();
    ASSERT_TRUE(writeProject(*m_, saved).ok) << c.name;
    auto reopened = std::make_unique<Model>(*m_);
    const ProjectReadResult r = readProject(*reopened, saved);
    EXPECT_TRUE(r.ok()) << c.name << ": " << r.detail;
    EXPECT_EQ(reopened->steelGrade, 0);
    EXPECT_EQ(reopened->fy, 355);
  }
}

// A grade beyond a table that was read is a mismatch of the two files: said
// once, with both names, and the user grade keeps the file's fy.
TEST_F(InitSetupFolderTest, ASettingsGradeBeyondAShortTableTakesTheUserGrade) {
  copyShippedData();
  {
    std::ofstream out(dir_ / "data" / kMaterialFile, std::ios::binary);
    out << "S235\t235\t215\r\nS275\t275\t255\r\nUser defined\t0\t0\r\n";
  }
  writeUserSettings({{11, "5"}, {12, "300"}});  // steelGrade, fy
  initSetup(*m_);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, "The steel grade 5 of the settings file " +
                                      m_->userDataFolder + kSetupFile +
                                      " is not in the material table " + m_->dataFolder +
                                      kMaterialFile + ". The user-defined grade is used.");
  EXPECT_EQ(m_->steelGrade, 2);
  EXPECT_EQ(m_->fy, 300);
}

TEST_F(InitSetupFolderTest, ADamagedFileGivesOneMessageNamingTheFileAndEachLine) {
  copyShippedData();
  writeUserSettings({{13, "0"}});
  initSetup(*m_);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text,
            "The settings file " + m_->userDataFolder + kSetupFile +
                " is damaged. The recommended value is used for:\nline 13, E: 0 is below 1000");
  EXPECT_EQ(m_->E, 210000);
}

TEST_F(InitSetupFolderTest, AnUnknownAnnexIsReportedAndTheRecommendedValuesApply) {
  copyShippedData();
  writeUserSettings({{2, "\"N0\""}});
  initSetup(*m_);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_NE(ui_.messages[0].text.find("unknown code \"N0\""), std::string::npos)
      << ui_.messages[0].text;
  EXPECT_EQ(m_->nationalAnnex, annex::EU);
  EXPECT_EQ(m_->programTitle, "Membrix EC3");
}

TEST_F(InitSetupFolderTest, NorwayFromTheUserFileSetsTitleFactorsAndTexts) {
  copyShippedData();
  writeUserSettings({{2, "\"NO\""}});
  initSetup(*m_);
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_EQ(m_->nationalAnnex, annex::NO);
  EXPECT_EQ(m_->programTitle, "Membrix EC3 + NA/Norway");
  EXPECT_EQ(ui_.text("membrix", "membrix"), "Membrix EC3 + NA/Norway: New File");
  EXPECT_EQ(m_->gammaM0, 1.05);  // the annex overrides the file's 1
  EXPECT_EQ(m_->gammaM1, 1.05f);
  EXPECT_EQ(m_->xi, 0.89f);
  EXPECT_EQ(m_->lcTextEq610b,
            "ULS: Eq 6.10b: LC = 0.89*1.35*G + 1.0*1.5*Q1 + 1.0*1.5*0.7*Q2");
}

TEST_F(InitSetupFolderTest, NorsokForcesTheUserLoadFactorsAfterTheTexts) {
  copyShippedData();
  writeUserSettings({{2, "\"NK\""}});
  initSetup(*m_);
  EXPECT_EQ(m_->combinationRule, rule::UlsSls);
  EXPECT_EQ(m_->gammaM1, 1.15f);
  EXPECT_EQ(m_->programTitle, "Membrix EC3 + NORSOK");
}

TEST_F(InitSetupFolderTest, UserDefinedKeepsTheFactorsOfTheFile) {
  copyShippedData();
  writeUserSettings({{2, "\"UD\""}, {4, "1.25"}});  // line 4: gammaM1
  initSetup(*m_);
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_EQ(m_->nationalAnnex, annex::UD);
  EXPECT_EQ(m_->gammaM1, 1.25f);
  EXPECT_EQ(m_->programTitle, "Membrix EC3 - User defined");
  // The Eq 6.10a factor on G and its text agree.
  EXPECT_EQ(m_->gammaGEq610a, 1.35f);
  EXPECT_EQ(m_->lcTextEq610a, "ULS: Eq 6.10a: LC = 1.35*G + 1.5*0.7*Q1 + 1.5*0.7*Q2");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
