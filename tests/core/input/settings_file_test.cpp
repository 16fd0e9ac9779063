#include "input/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstring>

#include "base/materials.h"
#include "input/design_settings.h"
#include "model/model.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

namespace fs = std::filesystem;

// The recommended settings, line by line, as the shipped file holds them.
const std::vector<std::string> kRecommendedLines = {
    "131", "\"EU\"", "1", "1", "1.2", "2", "0.4", "0.75", "0.4", "0.75",
    "5", "355", "210000", "0", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#",
    "0", "300", "300", "2", "6", "6", "1.35", "1.5", "1.05", "1", "1", "0.7"};

std::string joinLines(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

std::string fileContent(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A model with a 31-grade material table and its own data and per-user
// folders in a fresh temporary directory.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_ / "data");
    m_ = std::make_unique<Model>();
    m_->ui = &ui_;
    m_->dataFolder = tmp_.folder("data");
    m_->userDataFolder = tmp_.folder("user");
    m_->materialLastIndex = 30;
  }

  void writeData(const std::string& content) {
    std::ofstream(dir_ / "data" / kSetupFile, std::ios::binary) << content;
  }
  void writeUser(const std::string& content) {
    fs::create_directories(dir_ / "user");
    std::ofstream(dir_ / "user" / kSetupFile, std::ios::binary) << content;
  }
  // The recommended lines with line `number` (1-based) replaced.
  static std::string withLine(int number, const std::string& text) {
    auto lines = kRecommendedLines;
    lines[static_cast<std::size_t>(number - 1)] = text;
    return joinLines(lines);
  }

  test::TempDir tmp_{"setup"};
  const fs::path& dir_ = tmp_.path();
  test::RecordingUi ui_;
  std::unique_ptr<Model> m_;
};

// Every setting of the file at a value other than its recommended one.
void setEveryField(Model& m) {
  m.nationalAnnex = annex::UD;
  m.gammaM0 = 1.05;  // a double no single holds
  m.gammaM1 = 1.15f;
  m.eta = 1.1f;
  m.interactionMethod = 1;
  m.lamdaLT0Rolled = 0.3f;
  m.betaRolled = static_cast<double>(0.65f);  // a single typed in the window
  m.lamdaLT0Welded = 0.25f;
  m.betaWelded = 0.9;
  m.steelGrade = 30;
  m.fy = 420.5f;
  m.E = 205000;
  m.uflimit = 0.15f;
  m.elasticDesign = -1;
  m.conservativeControl = 0;
  m.ignoreFlangeBuckling = -1;
  m.ignoreWebBuckling = -1;
  m.combinationRule = rule::Eq610ab;
  m.defLimitY = 250;
  m.defLimitZ = 1500;
  m.safetyClass = 3;
  m.psiQ1Index = 0;
  m.psiQ2Index = 9;
  m.loadFactorULSG = 1.2f;
  m.loadFactorULSQ1 = 1.6f;
  m.loadFactorULSQ2 = 0;
  m.loadFactorSLSG = 4;
  m.loadFactorSLSQ1 = 0.9f;
  m.loadFactorSLSQ2 = 0.35f;
}

TEST_F(SettingsFileTest, RoundTripGivesBackEveryField) {
  setEveryField(*m_);
  ASSERT_TRUE(writeSetupFile(*m_));
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_EQ(m_->nationalAnnexCode, "UD");

  auto r = std::make_unique<Model>();
  r->dataFolder = m_->dataFolder;
  r->userDataFolder = m_->userDataFolder;
  r->materialLastIndex = 30;
  SetupFileReport report = readSetupFile(*r);
  EXPECT_TRUE(report.found);
  EXPECT_EQ(report.path, m_->userDataFolder + kSetupFile);
  EXPECT_TRUE(report.problems.empty());

  EXPECT_EQ(r->nationalAnnexCode, "UD");
  EXPECT_EQ(r->gammaM0, 1.05);
  EXPECT_EQ(r->gammaM1, 1.15f);
  EXPECT_EQ(r->eta, 1.1f);
  EXPECT_EQ(r->interactionMethod, 1);
  EXPECT_EQ(r->lamdaLT0Rolled, 0.3f);
  EXPECT_EQ(static_cast<float>(r->betaRolled), 0.65f);
  EXPECT_EQ(r->lamdaLT0Welded, 0.25f);
  EXPECT_EQ(r->betaWelded, 0.9);
  EXPECT_EQ(r->steelGrade, 30);
  EXPECT_EQ(r->fy, 420.5f);
  EXPECT_EQ(r->E, 205000);
  EXPECT_EQ(r->uflimit, 0.15f);
  EXPECT_EQ(r->elasticDesign, -1);
  EXPECT_EQ(r->conservativeControl, 0);
  EXPECT_EQ(r->ignoreFlangeBuckling, -1);
  EXPECT_EQ(r->ignoreWebBuckling, -1);
  EXPECT_EQ(r->combinationRule, rule::Eq610ab);
  EXPECT_EQ(r->defLimitY, 250);
  EXPECT_EQ(r->defLimitZ, 1500);
  EXPECT_EQ(r->safetyClass, 3);
  EXPECT_EQ(r->psiQ1Index, 0);
  EXPECT_EQ(r->psiQ2Index, 9);
  EXPECT_EQ(r->loadFactorULSG, 1.2f);
  EXPECT_EQ(r->loadFactorULSQ1, 1.6f);
  EXPECT_EQ(r->loadFactorULSQ2, 0);
  EXPECT_EQ(r->loadFactorSLSG, 4);
  EXPECT_EQ(r->loadFactorSLSQ1, 0.9f);
  EXPECT_EQ(r->loadFactorSLSQ2, 0.35f);

  // Written again, the file is the same to the byte.
  EXPECT_EQ(setupFileText(*r).substr(0, 5), "131\r\n");
  r->nationalAnnex = annex::UD;
  EXPECT_EQ(setupFileText(*r), fileContent(dir_ / "user" / kSetupFile));
}

TEST_F(SettingsFileTest, TheShippedFileHoldsTheRecommendedValuesInTheWritersLayout) {
  const std::string shipped = fileContent(fs::path(test::testDataFolder()) / kSetupFile);
  EXPECT_EQ(shipped, joinLines(kRecommendedLines));
  applyRecommendedSettings(*m_);
  m_->nationalAnnex = annex::EU;
  EXPECT_EQ(setupFileText(*m_), shipped);
}

TEST_F(SettingsFileTest, ThePerUserFileComesBeforeTheShippedOne) {
  writeData(withLine(13, "200000"));
  writeUser(withLine(13, "190000"));
  auto report = readSetupFile(*m_);
  EXPECT_EQ(report.path, m_->userDataFolder + kSetupFile);
  EXPECT_EQ(m_->E, 190000);
  fs::remove(dir_ / "user" / kSetupFile);
  report = readSetupFile(*m_);
  EXPECT_EQ(report.path, m_->dataFolder + kSetupFile);
  EXPECT_EQ(m_->E, 200000);
}

TEST_F(SettingsFileTest, NoFileGivesTheRecommendedValues) {
  m_->E = 0;
  m_->defLimitY = 0;
  m_->loadFactorULSG = 0;
  auto report = readSetupFile(*m_);
  EXPECT_FALSE(report.found);
  EXPECT_EQ(report.path, m_->dataFolder + kSetupFile);
  EXPECT_EQ(m_->E, 210000);
  EXPECT_EQ(m_->defLimitY, 300);
  EXPECT_EQ(m_->defLimitZ, 300);
  EXPECT_EQ(m_->loadFactorULSG, 1.35f);
  EXPECT_EQ(m_->loadFactorSLSQ2, 0.7f);
  EXPECT_EQ(m_->nationalAnnexCode, "EU");
  EXPECT_EQ(m_->steelGrade, 5);
}

TEST_F(SettingsFileTest, ATruncatedFileKeepsWhatItHoldsAndFallsBackForTheRest) {
  // Ends after line 19 (the combination rule); the deflection limits, class,
  // psi choices and user load factors are missing.
  auto lines = kRecommendedLines;
  lines[1] = "\"DK\"";
  lines[12] = "199000";  // E
  lines[18] = "4";       // combination rule
  lines.resize(19);
  writeData(joinLines(lines));
  m_->defLimitY = 0;
  m_->loadFactorULSQ1 = 0;
  auto report = readSetupFile(*m_);
  EXPECT_TRUE(report.found);
  EXPECT_EQ(m_->nationalAnnexCode, "DK");
  EXPECT_EQ(m_->E, 199000);
  EXPECT_EQ(m_->combinationRule, rule::UlsSls);
  EXPECT_EQ(m_->defLimitY, 300);
  EXPECT_EQ(m_->safetyClass, 2);
  EXPECT_EQ(m_->psiQ2Index, 6);
  EXPECT_EQ(m_->loadFactorULSQ1, 1.5f);
  ASSERT_EQ(report.problems.size(), 11u);
  EXPECT_EQ(report.problems.front(), "line 20, defLimitY: missing");
  EXPECT_EQ(report.problems.back(), "line 30, loadFactorSLSQ2: missing");
}

struct DamagedCase {
  const char* name;
  int line;
  const char* text;
  const char* problem;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedFieldTest : public SettingsFileTest,
                         public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFieldTest, TakesTheRecommendedValueAndNamesTheLine) {
  const DamagedCase& c = GetParam();
  // Every other line holds a value that differs from the recommended one, so
  // that a reader that dropped the whole file would fail here.
  auto lines = kRecommendedLines;
  lines[12] = "205000";
  lines[19] = "250";
  lines[21] = "3";
  lines[static_cast<std::size_t>(c.line - 1)] = c.text;
  writeData(joinLines(lines));
  auto report = readSetupFile(*m_);
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_EQ(report.problems[0], c.problem);
  EXPECT_EQ(m_->E, c.line == 13 ? 210000 : 205000);
  EXPECT_EQ(m_->defLimitY, c.line == 20 ? 300 : 250);
  EXPECT_EQ(m_->safetyClass, c.line == 22 ? 2 : 3);
  EXPECT_EQ(m_->eta, 1.2f);
  EXPECT_EQ(m_->steelGrade, 5);
  EXPECT_EQ(m_->interactionMethod, 2);
  EXPECT_EQ(m_->ignoreWebBuckling, 0);
  EXPECT_EQ(m_->nationalAnnexCode, "EU");
}

INSTANTIATE_TEST_SUITE_P(
    Fields, DamagedFieldTest,
    ::testing::Values(
        DamagedCase{"NotANumber", 13, "abc", "line 13, E: not readable"},
        // A value out of range names the range of its setting.
        DamagedCase{"ZeroModulus", 13, "0", "line 13, E: 0 is below 1000"},
        DamagedCase{"ModulusBeyondSingle", 13, "1E+39", "line 13, E: 1E+39 is beyond 3.4028235E+38"},
        DamagedCase{"CommaDecimal", 13, "210000,5", "line 13, E: not readable"},
        DamagedCase{"DeflectionLimitTooSmall", 20, "50", "line 20, defLimitY: 50 is outside 100 to 1500"},
        // A 16-bit setting given a number too large for it is out of range
        // like any other number beyond its setting's range.
        DamagedCase{"DeflectionLimitBeyondInt16", 20, "40000",
                    "line 20, defLimitY: 40000 is outside 100 to 1500"},
        DamagedCase{"NoClass", 22, "0", "line 22, safetyClass: 0 is outside 1 to 3"},
        DamagedCase{"EtaAboveRange", 5, "1.3", "line 5, eta: 1.3 is outside 1 to 1.2"},
        // A grade beyond the table is the table's matter (AShortMaterialTable...).
        DamagedCase{"NegativeGrade", 11, "-1", "line 11, steelGrade: -1 is outside 0 to 30"},
        DamagedCase{"InteractionMethodThree", 6, "3",
                    "line 6, interactionMethod: 3 is outside 1 to 2"},
        DamagedCase{"InteractionMethodBeyondInt16", 6, "70000",
                    "line 6, interactionMethod: 70000 is outside 1 to 2"},
        DamagedCase{"TruthValueMisspelt", 18, "#YES#",
                    "line 18, ignoreWebBuckling: not readable"},
        DamagedCase{"EmptyLine", 13, "", "line 13, E: not readable"}),
    [](const auto& info) { return std::string(info.param.name); });

// A text is read as the file that holds it (the fuzz target reads texts).
TEST_F(SettingsFileTest, ATextReadsAsTheFileThatHoldsIt) {
  auto lines = kRecommendedLines;
  lines[12] = "0";
  lines[19] = "250";
  auto report = readSetupText(*m_, joinLines(lines));
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_EQ(report.problems[0], "line 13, E: 0 is below 1000");
  EXPECT_EQ(m_->E, 210000);
  EXPECT_EQ(m_->defLimitY, 250);
}

TEST_F(SettingsFileTest, AnUnknownAnnexCodeIsReportedAndTakenAsTheRecommendedValues) {
  for (const char* code : {"\"XX\"", "\"no\"", "\"\""}) {
    SCOPED_TRACE(code);
    writeData(withLine(2, code));
    auto report = readSetupFile(*m_);
    ASSERT_EQ(report.problems.size(), 1u);
    std::string shown = std::string(code).substr(1, std::strlen(code) - 2);
    EXPECT_EQ(report.problems[0], "line 2, national annex: unknown code \"" +
                                      shown + "\" (taken as EC3)");
    EXPECT_EQ(m_->nationalAnnexCode, "EU");
  }
}

// A code of bytes that are no text is shown escaped, never raw.
TEST_F(SettingsFileTest, AnUnknownAnnexCodeIsShownPrintable) {
  writeData(withLine(2, "\"\x89\x01X\""));
  auto report = readSetupFile(*m_);
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_EQ(report.problems[0],
            "line 2, national annex: unknown code \"\\x89\\x01X\" (taken as EC3)");
}

TEST_F(SettingsFileTest, OlderNumberFormsAndAnotherFormatNumberRead) {
  auto lines = kRecommendedLines;
  lines[0] = "120";
  lines[1] = "\"UD\"";
  lines[2] = "1.1E+00";
  lines[7] = ".7";
  lines[24] = " 1.25 ";
  lines.push_back("an extra line");
  writeData(joinLines(lines));
  auto report = readSetupFile(*m_);
  EXPECT_TRUE(report.problems.empty());
  EXPECT_EQ(m_->nationalAnnexCode, "UD");
  EXPECT_DOUBLE_EQ(m_->gammaM0, 1.1);
  EXPECT_DOUBLE_EQ(m_->betaRolled, 0.7);
  EXPECT_EQ(m_->loadFactorULSG, 1.25f);
}

TEST_F(SettingsFileTest, AShortMaterialTableTakesTheUserGrade) {
  m_->materialLastIndex = 0;  // no material table: only the user grade
  writeData(withLine(11, "5"));
  auto report = readSetupFile(*m_);
  // Not a fault of the settings file: the caller knows why the table is short.
  EXPECT_TRUE(report.problems.empty());
  EXPECT_EQ(report.gradeNotInTable, 5);
  EXPECT_EQ(m_->steelGrade, 0);
}

TEST_F(SettingsFileTest, ASaveThatFailsSaysSoAndKeepsTheOldFile) {
  writeUser(joinLines(kRecommendedLines));
  fs::create_directories(dir_ / "user" / (std::string(kSetupFile) + ".tmp"));
  setEveryField(*m_);
  EXPECT_FALSE(writeSetupFile(*m_));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text.rfind("can't save file - " + m_->userDataFolder +
                                           kSetupFile + "\n", 0),
            0u)
      << ui_.messages[0].text;
  EXPECT_EQ(ui_.messages[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(fileContent(dir_ / "user" / kSetupFile), joinLines(kRecommendedLines));
}

TEST_F(SettingsFileTest, ASaveCreatesThePerUserFolder) {
  ASSERT_FALSE(fs::exists(dir_ / "user"));
  applyRecommendedSettings(*m_);
  m_->nationalAnnex = annex::SW;
  ASSERT_TRUE(writeSetupFile(*m_));
  auto content = fileContent(dir_ / "user" / kSetupFile);
  EXPECT_EQ(content, withLine(2, "\"SW\""));
  EXPECT_FALSE(fs::exists(dir_ / "user" / (std::string(kSetupFile) + ".tmp")));
}

TEST_F(SettingsFileTest, WithoutAPerUserFolderNothingIsWrittenOverTheShippedFile) {
  writeData(joinLines(kRecommendedLines));
  m_->userDataFolder.clear();
  setEveryField(*m_);
  EXPECT_FALSE(writeSetupFile(*m_));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_NE(ui_.messages[0].text.find("can't save file - "), std::string::npos);
  EXPECT_EQ(fileContent(dir_ / "data" / kSetupFile), joinLines(kRecommendedLines));
}

TEST_F(SettingsFileTest, AnAnnexOutsideTheListIsWrittenAsAnEmptyCode) {
  applyRecommendedSettings(*m_);
  m_->nationalAnnex = 12;
  EXPECT_EQ(setupFileText(*m_), withLine(2, "\"\""));
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
