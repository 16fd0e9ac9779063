/*
 * Checks the project file from both sides: a model is turned into text with projectFileText or
 * writeProject, and text is turned back into a model with readProjectText or readProject. The
 * format is one value per line with no keys, so a value is known only by its position, and the
 * tests edit or compare lines by index. Text comparison doubles as model comparison, but it sees
 * only what the file stores: one load block and one section record. Parameterized suites repeat
 * the round trip for many section records and for older format numbers. The last tests cover
 * refused input and failed writes, which must leave the model or the old file unchanged.
 */
#include "main/project_file.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <functional>
#include <locale>

#include "main/new_project.h"
#include "support/file_lines.h"
#include "support/fixtures.h"
#include "support/temp_dir.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

namespace fs = std::filesystem;

using test::crlfLines;
using test::joinLines;

// Shared base of the plain and the parameterized tests. GoogleTest builds a new fixture for each
// test, so a test may change m_ freely and may use plain file names in tmp_ without meeting
// another test's data.
class ProjectFileTest : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const {
    return (tmp_.path() / name).string();
  }
  // Reads `content` into `target` and expects a failure of `status` that
  // leaves the target as it was.
  void expectRefused(Model& target, const std::string& content,
                     ProjectReadStatus status) {
    // Both snapshots have to be taken before the read, since the read works on the same object.
    // The text shows only the active load block and the record of the current section type; a
    // change to values outside them would pass unnoticed here, so a test that cares about those
    // has to compare the fields itself.
    const std::string before = projectFileText(target);
    const std::string pathBefore = target.projectPath;
    ProjectReadResult r = readProjectText(target, content);
    EXPECT_EQ(r.status, status) << r.detail;
    // A refusal must also say why, so an empty detail fails even when the status is right.
    EXPECT_FALSE(r.detail.empty());
    EXPECT_EQ(projectFileText(target), before);
    EXPECT_EQ(target.projectPath, pathBefore);
  }

  std::unique_ptr<Model> m_ = test::startedModel();
  test::TempDir tmp_{"project"};
};

// --- the layout ----------------------------------------------------------------

TEST_F(ProjectFileTest, ANewProjectWrites168LinesInTheDocumentedOrder) {
  std::vector<std::string> lines = crlfLines(projectFileText(*m_));
  ASSERT_EQ(lines.size(), 168u);  // 59 + 94 member-load lines + 1 + 1 + 13
  // Line number and text, from the new-project defaults and the shipped
  // (recommended) design settings.
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "131"},        {2, "Project"},   {3, "Test"},      {4, "\"EU\""},
      {5, "1"},          {6, "1"},         {7, "1.2"},       {8, "2"},
      {9, "5"},          {10, "355"},      {11, "210000"},   {12, "0"},
      {13, "#FALSE#"},   {16, "#FALSE#"},  {17, "0"},        {18, "300"},
      {19, "300"},       {20, "2"},        {21, "6"},        {22, "6"},
      {23, "1.35"},      {25, "1.05"},     {28, "0.7"},      {29, "#FALSE#"},
      {30, "1"},         {31, "#FALSE#"},  {36, "2"},        {37, "2"},
      {39, "1"},         {41, "0"},        {42, "50"},       {43, "1"},
      {44, "1"},         {45, "1"},        {46, "2"},        {49, "#FALSE#"},
      {51, "3"},         {52, "1"},        {54, "1"},        {55, "5"},
      {56, "5000"},      {57, "1"},        {59, "1"},
      // axial row 1: 100 kN, G, marked; row 2 not marked
      {60, "100"},       {61, "0"},        {62, "#TRUE#"},   {65, "#FALSE#"},
      // uniform row 1: 10 kN/m, G, Z, marked
      {69, "10"},        {70, "0"},        {71, "1"},        {72, "#TRUE#"},
      // trapezoidal row 1 direction Z (a real), marked
      {90, "1"},         {91, "#TRUE#"},
      // point row 1: P, G, Z, marked; row 8 not marked
      {106, "0"},        {110, "1"},       {111, "#TRUE#"},  {153, "#FALSE#"},
      // HEA, size row 10
      {154, "1"},        {155, "10"},
      // tail
      {156, "0"},        {157, "0"},       {158, "1"},       {159, "1"},
      {160, "2"},        {161, "3"},       {162, "0"},       {163, "2"},
      {164, "1"},        {165, "1"},       {166, "25"},      {167, "10"},
      {168, "1"}};
  for (const auto& [number, text] : expected)
    EXPECT_EQ(lines[static_cast<std::size_t>(number - 1)], text) << "line " << number;
}

TEST_F(ProjectFileTest, EndForceModeWrites83LinesWithTheEndForcesInstead) {
  m_->loadMode = kLoadModeEndForces;
  m_->MzEndforce[2] = -12.5f;
  std::vector<std::string> lines = crlfLines(projectFileText(*m_));
  ASSERT_EQ(lines.size(), 83u);  // 59 + 9 + 1 + 1 + 13
  // N; My 1, 2; Vy 1, 2; Mz 1, 2; Vz 1, 2 (new-project end forces).
  const std::vector<std::string> endForces = {"100", "100", "0",     "0", "0",
                                              "0",   "-12.5", "50", "0"};
  for (std::size_t i = 0; i < endForces.size(); ++i)
    EXPECT_EQ(lines[59 + i], endForces[i]) << "line " << 60 + i;
  // The nine end forces fill lines[59] to lines[67], so the section type moves up from index 153
  // to 59 + 9 = 68. The record and the tail follow it directly, with no gap left for the load
  // tables.
  EXPECT_EQ(lines[68], "1");   // sectionType
  EXPECT_EQ(lines[69], "10");  // rowHEA
  EXPECT_EQ(lines[82], "1");   // projectReserved2
}

TEST_F(ProjectFileTest, ANewProjectReadsBackToTheSameValues) {
  const std::string file = path("new.mbx");
  // Goes through a real file rather than a string, so writing to disk and reading from it are
  // covered together with the format.
  ASSERT_TRUE(writeProject(*m_, file).ok);
  // A target that differs in every kind of value the file holds.
  auto target = test::startedModel();
  target->projectName = "Other";
  target->nationalAnnex = annex::NO;
  target->nationalAnnexCode = "NO";
  target->combinationRule = rule::BasicLoads;
  target->L = 7.25f;
  target->C1i = 2.5;
  target->loadQValue[1] = -3;
  target->loadPMChecked[1] = 0;
  target->rowHEA = 3;
  target->vb = 31;
  // Guards the comparison after the read: if the two models already gave the same text, a reader
  // that assigned nothing would pass.
  ASSERT_NE(projectFileText(*target), projectFileText(*m_));

  ProjectReadResult r = readProject(*target, file);
  ASSERT_TRUE(r.ok()) << r.detail;
  // The text comparison covers every stored line at once. The single checks after it also catch an
  // error that the writer and the reader share, such as two fields swapped in both, which would
  // cancel out in the text.
  EXPECT_EQ(projectFileText(*target), projectFileText(*m_));
  EXPECT_EQ(target->projectName, "Project");
  EXPECT_EQ(target->nationalAnnex, annex::EU);
  EXPECT_EQ(target->combinationRule, rule::Eq610);
  EXPECT_EQ(target->L, 5.0f);
  EXPECT_EQ(target->C1i, 1.0);
  EXPECT_EQ(target->loadQValue[1], 10.0f);
  EXPECT_EQ(target->loadPMChecked[1], kTrue);
  EXPECT_EQ(target->rowHEA, 10);
  EXPECT_EQ(target->vb, 25.0f);
}

// --- every section record ------------------------------------------------------

struct SectionCase {
  // Becomes the last part of the test name, so it must be unique in the suite and hold only
  // letters and digits. It names the case, not the type: UB, UC and UBP are three cases of type
  // 101.
  const char* name;
  int16_t type;
  // Runs after the section type is set and fills in the dimensions to be written. For types 101
  // and 103 it also sets the subtype, which is the first record line and decides which row index
  // follows: subtype 2 of type 101 writes rowUC, so the record is "2", "30".
  std::function<void(Model&)> set;
  std::vector<std::string> record;  // the record's lines, in file order
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// SectionCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.name; }

class SectionRecordTest : public ProjectFileTest,
                          public ::testing::WithParamInterface<SectionCase> {};

// Checks the record line by line against literal text first, then by a round trip. The literal
// lines fix the order on disk; the round trip alone would accept any order that writer and reader
// agree on.
TEST_P(SectionRecordTest, WritesTheRecordOfItsTypeAndReadsItBack) {
  const SectionCase& c = GetParam();
  m_->sectionType = c.type;
  c.set(*m_);
  std::vector<std::string> lines = crlfLines(projectFileText(*m_));
  // Only the record's length varies between cases. A one-line record such as HEA gives 59 + 94 + 1
  // + 1 + 13 = 168 lines, and the 15 lines of General give 182. A record with a line too many or
  // too few stops here, before the indexed comparison.
  ASSERT_EQ(lines.size(), 59 + 94 + 1 + c.record.size() + 13);
  EXPECT_EQ(lines[153], std::to_string(c.type));
  for (std::size_t i = 0; i < c.record.size(); ++i)
    EXPECT_EQ(lines[154 + i], c.record[i]) << "record line " << i + 1;

  const std::string file = path("section.mbx");
  ASSERT_TRUE(writeProject(*m_, file).ok);
  // A separate model is needed, because reading back into m_ would find the values already in
  // place. The target starts with another section's settings in most cases, so its type has to
  // come from the file as well.
  auto target = test::startedModel();  // the new-project dimensions
  ProjectReadResult r = readProject(*target, file);
  ASSERT_TRUE(r.ok()) << r.detail;
  EXPECT_EQ(target->sectionType, c.type);
  EXPECT_EQ(projectFileText(*target), projectFileText(*m_));
}

INSTANTIATE_TEST_SUITE_P(
    Types, SectionRecordTest,
    ::testing::Values(
        SectionCase{"HEA", 1, [](Model& m) { m.rowHEA = 7; }, {"7"}},
        SectionCase{"HEB", 2, [](Model& m) { m.rowHEB = 23; }, {"23"}},
        SectionCase{"HEM", 3, [](Model& m) { m.rowHEM = 0; }, {"0"}},
        SectionCase{"IPE", 4, [](Model& m) { m.rowIPE = 17; }, {"17"}},
        SectionCase{"UPE", 5, [](Model& m) { m.rowUPE = 13; }, {"13"}},
        SectionCase{"SHS", 6, [](Model& m) { m.rowSHS = 100; }, {"100"}},
        SectionCase{"RHS", 7, [](Model& m) { m.rowRHS = 157; }, {"157"}},
        SectionCase{"CFSHS", 8, [](Model& m) { m.rowCFSHS = 104; }, {"104"}},
        SectionCase{"CFRHS", 9, [](Model& m) { m.rowCFRHS = 118; }, {"118"}},
        SectionCase{"AngleEqual", 10, [](Model& m) { m.rowL1 = 61; }, {"61"}},
        SectionCase{"AngleUnequal", 11, [](Model& m) { m.rowL2 = 48; }, {"48"}},
        SectionCase{"INP", 15, [](Model& m) { m.rowINP = 20; }, {"20"}},
        SectionCase{"UNP", 16, [](Model& m) { m.rowUNP = 15; }, {"15"}},
        SectionCase{"IDoubleSym", 21,
                    [](Model& m) {
                      m.hIDoubleSym = 612.5f; m.bIDoubleSym = 301;
                      m.twIDoubleSym = 12.5f; m.tfIDoubleSym = 22;
                    },
                    {"612.5", "301", "12.5", "22"}},
        SectionCase{"ISingleSym", 22,
                    [](Model& m) {
                      m.hISingleSym = 700; m.b1ISingleSym = 210; m.b2ISingleSym = 410;
                      m.twISingleSym = 11; m.tf1ISingleSym = 21; m.tf2ISingleSym = 23;
                    },
                    {"700", "210", "410", "11", "21", "23"}},
        // aBox after tfBox, then the weld option.
        SectionCase{"Box", 23,
                    [](Model& m) {
                      m.hBox = 611; m.bBox = 622; m.twBox = 13; m.tfBox = 24;
                      m.aBox = 35; m.boxWeldOption = 1;
                    },
                    {"611", "622", "13", "24", "35", "1"}},
        SectionCase{"HSQSym", 24,
                    [](Model& m) {
                      m.hHSQSym = 310; m.b1HSQSym = 320; m.b2HSQSym = 550;
                      m.twHSQSym = 7; m.tf1HSQSym = 26; m.tf2HSQSym = 16;
                      m.cHSQSym = 6; m.flangeLoadHSQSym = 60; m.class3WebOption = 0;
                    },
                    {"310", "320", "550", "7", "26", "16", "6", "60", "0"}},
        SectionCase{"HSQNonSym", 25,
                    [](Model& m) {
                      m.hHSQNonSym = 320; m.b1HSQNonSym = 330; m.b2HSQNonSym = 440;
                      m.twHSQNonSym = 8; m.tf1HSQNonSym = 27; m.tf2HSQNonSym = 17;
                      m.cHSQNonSym = 16; m.class3WebOption = 0;
                    },
                    {"320", "330", "440", "8", "27", "17", "16", "0"}},
        // Variants: a double that no single holds keeps its own digits.
        SectionCase{"Tee", 26,
                    [](Model& m) {
                      m.hTee = 210; m.bTee = 0.1; m.twTee = 11.5; m.tfTee = 10.25f;
                    },
                    {"210", "0.1", "11.5", "10.25"}},
        SectionCase{"BoxNonSym", 27,
                    [](Model& m) {
                      m.hBoxNonSym = 650; m.b1BoxNonSym = 640; m.b2BoxNonSym = 630;
                      m.twBoxNonSym = 11; m.tf1BoxNonSym = 21; m.tf2BoxNonSym = 22;
                      m.cBoxNonSym = 26.5f;
                    },
                    {"650", "640", "630", "11", "21", "22", "26.5"}},
        SectionCase{"Flatbar", 28,
                    [](Model& m) { m.hFlatbar = 160; m.tFlatbar = 14; },
                    {"160", "14"}},
        SectionCase{"Tube", 31,
                    [](Model& m) { m.dTube = 323.9f; m.tTube = 8.8f; m.tubeForming = 0; },
                    {"323.9", "8.8", "0"}},
        // Large properties in exponent form where that is shorter.
        SectionCase{"General", 41,
                    [](Model& m) {
                      // The comma is deliberate: inside the quotes it belongs to the text and must
                      // not split the value.
                      m.identGeneral = "HEB 300, modified";
                      // The classes its window stores: 1 ("1-2") and 3.
                      m.classNGeneral = 1; m.classMyGeneral = 3; m.classMzGeneral = 3;
                      // The shorter of the two forms is written. 2.5e8 becomes "2.5E+08" with 7
                      // characters instead of 9 digits, while 1850000 stays plain because
                      // "1.85E+06" would need 8 characters against 7.
                      m.AxGeneral = 14900; m.AyGeneral = 10000; m.AzGeneral = 4740;
                      m.IxGeneral = 1850000; m.IyGeneral = 2.5e8f; m.IzGeneral = 8.5e7f;
                      m.IwGeneral = 1.5e12f; m.WelyGeneral = 1678000;
                      m.WelzGeneral = 570900; m.WplyGeneral = 1869000;
                      m.WplzGeneral = 870000;
                    },
                    {"\"HEB 300, modified\"", "1", "3", "3", "14900", "10000", "4740",
                     "1850000", "2.5E+08", "8.5E+07", "1.5E+12", "1678000", "570900",
                     "1869000", "870000"}},
        SectionCase{"PlateFlatbar", 51,
                    [](Model& m) {
                      m.hPlateFlatbar = 210; m.b1PlateFlatbar = 610;
                      m.twPlateFlatbar = 11; m.tf1PlateFlatbar = 12.5f;
                    },
                    {"210", "610", "11", "12.5"}},
        SectionCase{"PlateL", 52,
                    [](Model& m) { m.rowL3 = 10; m.b1PlateL = 620; m.tf1PlateL = 11; },
                    {"10", "620", "11"}},
        SectionCase{"PlateLWeld", 53,
                    [](Model& m) {
                      m.hPlateLWeld = 310; m.b1PlateLWeld = 620; m.b2PlateLWeld = 110;
                      m.twPlateLWeld = 11.5; m.tf1PlateLWeld = 11; m.tf2PlateLWeld = 17;
                    },
                    {"310", "620", "110", "11.5", "11", "17"}},
        SectionCase{"PlateBulbFlat", 54,
                    [](Model& m) {
                      m.rowHP = 46; m.b1PlateBulbFlat = 630; m.tf1PlateBulbFlat = 12;
                    },
                    {"46", "630", "12"}},
        // tPlateTrapez between bPlateTrapez and tf1PlateTrapez.
        SectionCase{"PlateTrapez", 55,
                    [](Model& m) {
                      m.hPlateTrapez = 260; m.b1PlateTrapez = 610; m.bPlateTrapez = 210;
                      m.tPlateTrapez = 9; m.tf1PlateTrapez = 13; m.aPlateTrapez = 55;
                    },
                    {"260", "610", "210", "9", "13", "55"}},
        SectionCase{"PlateTee", 56,
                    [](Model& m) {
                      m.hPlateTee = 590; m.b1PlateTee = 310; m.b2PlateTee = 320;
                      m.twPlateTee = 13; m.tf1PlateTee = 21; m.tf2PlateTee = 22;
                    },
                    {"590", "310", "320", "13", "21", "22"}},
        SectionCase{"UB", 101,
                    [](Model& m) { m.britishIProfileType = 1; m.rowUB = 80; },
                    {"1", "80"}},
        SectionCase{"UC", 101,
                    [](Model& m) { m.britishIProfileType = 2; m.rowUC = 30; },
                    {"2", "30"}},
        SectionCase{"UBP", 101,
                    [](Model& m) { m.britishIProfileType = 3; m.rowUBP = 16; },
                    {"3", "16"}},
        SectionCase{"J", 102, [](Model& m) { m.rowJ = 12; }, {"12"}},
        SectionCase{"PFC", 103,
                    [](Model& m) { m.britishChannelProfileType = 1; m.rowPFC = 15; },
                    {"1", "15"}},
        SectionCase{"CH", 103,
                    [](Model& m) { m.britishChannelProfileType = 2; m.rowCH = 16; },
                    {"2", "16"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- older formats ---------------------------------------------------------------

struct OlderFormatCase {
  const char* name;
  int format;
  // The HSQ types matter here because their record ends with class3WebOption, the one record line
  // whose presence depends on the format. HEA covers files in which only the common lines differ.
  int16_t sectionType;
};

void PrintTo(const OlderFormatCase& c, std::ostream* os) { *os << c.name; }

class OlderFormatTest : public ProjectFileTest,
                        public ::testing::WithParamInterface<OlderFormatCase> {};

// The file of an older format, made from the format-131 file of the same
// project as that format laid it out.
std::string olderFile(const std::string& text131, const OlderFormatCase& c,
                      int16_t rule) {
  std::vector<std::string> lines = crlfLines(text131);
  // The reader picks its rules from this line, so it has to agree with the edits below. Index 16
  // lies before the line removed at index 18, and the record line is counted from the end, so
  // neither removal disturbs the other positions. An HSQSym file shrinks from 176 lines to 174 in
  // format 118.
  lines[0] = std::to_string(c.format);
  const bool hsq = c.sectionType == section::HSQSym || c.sectionType == section::HSQNonSym;
  // The record is the last part before the 13 lines of the tail;
  // class3WebOption is its last line.
  if (c.format < 120 && hsq) lines.erase(lines.end() - 14);
  if (c.format < 131) lines.erase(lines.begin() + 18);  // defLimitZ
  // Formats before 119 count the combination rule from one lower, so the stored number is the
  // model's value minus 1 and the reader has to add it back.
  if (c.format < 119) lines[16] = std::to_string(rule - 1);
  return joinLines(lines);
}

TEST_P(OlderFormatTest, ReadsByTheRulesOfItsFormatNumber) {
  const OlderFormatCase& c = GetParam();
  // The values are chosen so that a wrong rule shows. The two limits differ, so 250 for both axes
  // can only come from the single line, and class3WebOption is 0, so the expected 1 below format
  // 120 cannot have come from the source model.
  m_->sectionType = c.sectionType;
  m_->combinationRule = rule::Eq610ab;
  m_->defLimitY = 250;
  m_->defLimitZ = 400;
  m_->class3WebOption = 0;
  const std::string content = olderFile(projectFileText(*m_), c, rule::Eq610ab);

  auto target = test::startedModel();
  ProjectReadResult r = readProjectText(*target, content);
  ASSERT_TRUE(r.ok()) << r.detail;
  EXPECT_EQ(target->combinationRule, rule::Eq610ab);
  EXPECT_EQ(target->defLimitY, 250);
  // Below 131 the one limit serves both axes.
  EXPECT_EQ(target->defLimitZ, c.format < 131 ? 250 : 400);
  const bool hsq = c.sectionType == section::HSQSym || c.sectionType == section::HSQNonSym;
  if (hsq) {
    EXPECT_EQ(target->class3WebOption, c.format < 120 ? 1 : 0);
  }
  // The tail is read last, so it shows whether the right number of lines was used before it. In
  // the tail vb stands between "1" and "10"; a reader off by one line would get one of those
  // instead of 25.
  EXPECT_EQ(target->vb, 25.0f);  // the tail is where it should be
  EXPECT_EQ(target->projectReserved2, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, OlderFormatTest,
    ::testing::Values(OlderFormatCase{"F118_HEA", 118, section::HEA},
                      OlderFormatCase{"F118_HSQSym", 118, section::HSQSym},
                      OlderFormatCase{"F119_HSQSym", 119, section::HSQSym},
                      OlderFormatCase{"F119_HSQNonSym", 119, section::HSQNonSym},
                      OlderFormatCase{"F120_HSQSym", 120, section::HSQSym},
                      OlderFormatCase{"F130_HSQNonSym", 130, section::HSQNonSym},
                      OlderFormatCase{"F131_HSQSym", 131, section::HSQSym},
                      OlderFormatCase{"F132_ReadsLike131", 132, section::HEA}),
    [](const auto& info) { return std::string(info.param.name); });

// Each rule is tested on both sides of its change: 118 and 119 for the combination rule, 119 and
// 120 for class3WebOption, 130 and 131 for the limits. A number far above the current one follows
// the newest rules and is not rejected.
TEST(FormatRules, FollowTheFormatNumber) {
  EXPECT_TRUE(formatRules(118).combinationRuleFromZero);
  EXPECT_FALSE(formatRules(119).combinationRuleFromZero);
  EXPECT_FALSE(formatRules(119).class3WebOption);
  EXPECT_TRUE(formatRules(120).class3WebOption);
  EXPECT_TRUE(formatRules(130).oneDeflectionLimit);
  EXPECT_FALSE(formatRules(131).oneDeflectionLimit);
  EXPECT_FALSE(formatRules(9999).oneDeflectionLimit);
}

// --- values ----------------------------------------------------------------------

TEST_F(ProjectFileTest, ProjectTextsComeBackAsTheyWereTyped) {
  // The project name is stored as a bare line, so leading blanks and quotes belong to the text,
  // and an empty name is still a line that counts. The added "!" makes the identification differ
  // from the name, so swapping the two would be noticed.
  for (const std::string name : {"Hall 3, axis B/4", "  leading blanks", "say \"hi\"", ""}) {
    m_->projectName = name;
    m_->identification = name + "!";
    auto target = test::startedModel();
    ProjectReadResult r = readProjectText(*target, projectFileText(*m_));
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(target->projectName, name);
    EXPECT_EQ(target->identification, name + "!");
  }
}

TEST_F(ProjectFileTest, NumbersKeepTheirValueWhateverTheirForm) {
  m_->L = 1.0f / 3.0f;
  m_->loadQValue[2] = 1e-7f;
  // (Within the loads' physical range, 1E+06: a project beyond it is
  // refused.)
  m_->loadPMValue[3] = -987654.3f;
  // Loads and points on the member of 1/3 m.
  m_->loadPMX[3] = 0.25f;
  // The positions stay below L = 1/3 m, the largest being 0.3, so that the test is about number
  // formats and not about points beyond the member.
  m_->charPointX = {0, 0.05f, 0.1f, 0.3f};
  // Narrowed to a single this would come back as about -12.345679, so the exact comparison below
  // proves that the value keeps double precision on the way out and back.
  m_->Za = -12.345678901234;  // a double: all its digits
  auto target = test::startedModel();
  ASSERT_TRUE(readProjectText(*target, projectFileText(*m_)).ok());
  EXPECT_EQ(target->L, 1.0f / 3.0f);
  EXPECT_EQ(target->loadQValue[2], 1e-7f);
  EXPECT_EQ(target->loadPMValue[3], -987654.3f);
  EXPECT_EQ(target->charPointX[2], 0.1f);
  EXPECT_EQ(target->Za, -12.345678901234);

  // Fractions without a 0 before the point, exponents, LF line ends.
  std::vector<std::string> lines = crlfLines(projectFileText(*m_));
  // A uniform load takes four lines, so row 1 starts at index 68 and row 2 at 68 + 4 = 72.
  lines[68] = ".5";        // loadQValue(1)
  lines[72] = "-.25";      // loadQValue(2)
  lines[54] = "7.5E+00";   // L
  lines[161] = "";         // Za: a variant without a value
  // The same target is read again, so Za still holds -12.345678901234 from the first read. The 0.0
  // expected below therefore shows that an empty line overwrites the old value and does not skip
  // it.
  ASSERT_TRUE(readProjectText(*target, joinLines(lines, "\n")).ok());
  EXPECT_EQ(target->loadQValue[1], 0.5f);
  EXPECT_EQ(target->loadQValue[2], -0.25f);
  EXPECT_EQ(target->L, 7.5f);
  EXPECT_EQ(target->Za, 0.0);
}

TEST_F(ProjectFileTest, AFileWrittenUnderADecimalCommaHasPoints) {
  // The project's own comma setting is the first of two ways a comma could get into the file; the
  // locale below is the second. Neither may change the stored form.
  m_->decimalComma = -1;
  m_->L = 5.25f;
  m_->loadQValue[1] = 1.5f;
  // Also under a locale with a decimal comma, where the machine has one.
  std::locale old = std::locale::global(std::locale::classic());
  // Locale names differ between systems, and std::locale throws std::runtime_error for a name it
  // does not know, so the first one that exists is used. If none exists, the test goes on with the
  // classic locale and checks only the project's own setting.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "nb_NO.UTF-8"}) {
    try {
      std::locale::global(std::locale(name));
      std::setlocale(LC_ALL, name);
      break;
    } catch (const std::runtime_error&) {
    }
  }
  const std::string text = projectFileText(*m_);
  // The locale belongs to the whole process, so it is put back as soon as the text exists and
  // before any check. Otherwise later tests would format and parse numbers under it.
  std::locale::global(old);
  std::setlocale(LC_ALL, "C");
  std::vector<std::string> lines = crlfLines(text);
  EXPECT_EQ(lines[54], "5.25");
  EXPECT_EQ(lines[68], "1.5");
  for (std::size_t i = 3; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].find(','), std::string::npos) << "line " << i + 1;
}

TEST_F(ProjectFileTest, TheSecondConservativeControlLineCounts) {
  std::vector<std::string> lines = crlfLines(projectFileText(*m_));
  lines[13] = "#TRUE#";
  lines[30] = "#FALSE#";
  ASSERT_TRUE(readProjectText(*m_, joinLines(lines)).ok());
  EXPECT_EQ(m_->conservativeControl, 0);
  lines[13] = "#FALSE#";
  lines[30] = "#TRUE#";
  ASSERT_TRUE(readProjectText(*m_, joinLines(lines)).ok());
  EXPECT_EQ(m_->conservativeControl, kTrue);
}

TEST_F(ProjectFileTest, TheAnnexOfTheFileSetsItsDefaultsUnlessUserDefined) {
  std::vector<std::string> lines = crlfLines(projectFileText(*m_));
  // These values differ from the recommended ones, and the same lines are used for all three reads
  // with only the annex code changed. Any difference in the results therefore comes from the
  // annex: gammaM0 is 1.1 on the file, and reads as 1.1, 1.0 and 1.15 under UD, EU and NK.
  lines[4] = "1.1";   // gammaM0
  lines[5] = "1.25";  // gammaM1
  lines[6] = "1.1";   // eta
  lines[16] = "0";    // combinationRule
  lines[20] = "2";    // psiQ1Index
  lines[21] = "9";    // psiQ2Index

  lines[3] = "\"UD\"";  // user-defined: the file's factors stay
  ASSERT_TRUE(readProjectText(*m_, joinLines(lines)).ok());
  EXPECT_EQ(m_->nationalAnnex, annex::UD);
  EXPECT_EQ(m_->gammaM0, 1.1);
  EXPECT_EQ(m_->gammaM1, 1.25f);
  EXPECT_EQ(m_->eta, 1.1f);
  // psi = (index + 1) x 0.1, in double precision, kept as a single.
  EXPECT_EQ(m_->psiQ1, static_cast<float>(3 * 0.1));
  EXPECT_EQ(m_->psiQ2, 1.0f);

  lines[3] = "\"EU\"";  // recommended values: gammaM0 = gammaM1 = 1.0
  ASSERT_TRUE(readProjectText(*m_, joinLines(lines)).ok());
  EXPECT_EQ(m_->gammaM0, 1.0);
  EXPECT_EQ(m_->gammaM1, 1.0f);
  EXPECT_EQ(m_->eta, 1.2f);  // fy 355 <= 460 MPa (EN 1993-1-5 5.1(2))

  lines[3] = "\"NK\"";  // NORSOK: gammaM = 1.15 and the rule "ULS/SLS"
  ASSERT_TRUE(readProjectText(*m_, joinLines(lines)).ok());
  EXPECT_EQ(m_->nationalAnnex, annex::NK);
  EXPECT_EQ(m_->combinationRule, rule::UlsSls);
  EXPECT_EQ(m_->gammaM0, 1.15);
}

// A file holds one load block and one section record. The other load
// mode's block is the new project's after reading, never the open
// project's: its loads would otherwise enter this project unseen. The rest
// the file does not hold stays as it was (the other section types' typed
// dimensions, the entry modes of the positions). A refused file changes
// none of them.
TEST_F(ProjectFileTest, TheOtherLoadBlockIsTheNewProjectsAndTheRestStays) {
  const auto fresh = test::startedModel();
  auto target = test::startedModel();
  // Sets fields of both load blocks, another section's dimension and two entry modes to values the
  // new project does not have. It runs before each of the two successful reads, because each read
  // resets the block its file leaves out and fills the other.
  const auto changeUnstored = [](Model& t) {
    t.loadNValue[2] = 42;
    t.loadPMValue[5] = 12;
    t.loadPMX[5] = 7.5f;
    t.loadQtX2[3] = 9;
    t.NEndforce = -7;
    t.MyEndforce[2] = 33;
    t.hIDoubleSym = 900;
    t.pmxRelative = 1;
    t.cpRelative = 1;
  };
  changeUnstored(*target);

  m_->loadMode = kLoadModeEndForces;
  const std::string endForceFile = projectFileText(*m_);
  ASSERT_EQ(crlfLines(endForceFile).size(), 83u) << "no load tables";
  std::vector<std::string> bad = crlfLines(endForceFile);
  // Index 59 is the first end-force line, so the reader has already gone through 59 good lines
  // when it meets the bad value. The checks below show that neither those lines' handling nor the
  // reset of the load tables has touched the target by then.
  bad[59] = "1E+30";  // NEndforce beyond its field
  EXPECT_FALSE(readProjectText(*target, joinLines(bad)).ok());
  EXPECT_EQ(target->loadPMX[5], 7.5f);
  EXPECT_EQ(target->NEndforce, -7.0f);
  EXPECT_EQ(target->hIDoubleSym, 900.0f);

  ASSERT_TRUE(readProjectText(*target, endForceFile).ok());
  EXPECT_EQ(target->loadMode, kLoadModeEndForces);
  EXPECT_EQ(target->NEndforce, 100.0f);  // the file's
  EXPECT_EQ(target->loadNValue[2], fresh->loadNValue[2]);
  EXPECT_EQ(target->loadPMValue[5], fresh->loadPMValue[5]);
  EXPECT_EQ(target->loadPMX[5], fresh->loadPMX[5]);
  EXPECT_EQ(target->loadQtX2[3], fresh->loadQtX2[3]);
  EXPECT_EQ(target->hIDoubleSym, 900.0f);  // another type's dimensions stay
  EXPECT_EQ(target->pmxRelative, 1);
  EXPECT_EQ(target->cpRelative, 1);

  // Now the other direction: the file holds member loads, so the end forces are the block that
  // must return to the new project's values, while loadNValue[2] must come from the file as 0 and
  // not stay 42.
  changeUnstored(*target);
  m_->loadMode = kLoadModeMemberLoads;
  ASSERT_TRUE(readProjectText(*target, projectFileText(*m_)).ok());
  EXPECT_EQ(target->NEndforce, fresh->NEndforce);
  EXPECT_EQ(target->MyEndforce[2], fresh->MyEndforce[2]);
  EXPECT_EQ(target->loadNValue[2], 0.0f);  // the file's
  EXPECT_EQ(target->hIDoubleSym, 900.0f);
  EXPECT_EQ(target->pmxRelative, 1);
}

// --- failures --------------------------------------------------------------------

TEST_F(ProjectFileTest, AFileCutShortAnywhereChangesNothing) {
  std::vector<std::string> lines = crlfLines(projectFileText(*m_));
  auto target = test::startedModel();
  // The target differs from the file in its path, length and combination rule, so a reader that
  // assigned values as it went would change the text and be caught. One target serves all rounds,
  // since each refusal must leave it as it was.
  target->projectPath = "/projects/open.mbx";
  target->L = 8;
  target->combinationRule = rule::Eq610b;
  // Runs from an empty file to one that lacks only its last line, 0 to 167 lines kept. Every cut
  // must give EarlyEnd, including those that fall exactly between two blocks.
  for (std::size_t n = 0; n < lines.size(); ++n) {
    SCOPED_TRACE("lines kept: " + std::to_string(n));
    std::vector<std::string> kept(lines.begin(), lines.begin() + static_cast<long>(n));
    expectRefused(*target, joinLines(kept), ProjectReadStatus::EarlyEnd);
  }
  // The last line without its line end is still whole.
  std::string text = joinLines(lines);
  // Drops the two characters of the final CRLF and nothing of the value before them.
  text.resize(text.size() - 2);
  EXPECT_TRUE(readProjectText(*target, text).ok());
}

TEST_F(ProjectFileTest, AMissingFileOrAFolderIsNoProject) {
  const std::string before = projectFileText(*m_);
  EXPECT_EQ(readProject(*m_, path("none.mbx")).status, ProjectReadStatus::NotFound);
  // A folder with a project's name exists but cannot be read as a file, so it must be told apart
  // from a missing path by its own status.
  fs::create_directories(path("folder.mbx"));
  EXPECT_EQ(readProject(*m_, path("folder.mbx")).status, ProjectReadStatus::Unreadable);
  EXPECT_EQ(projectFileText(*m_), before);
}

TEST_F(ProjectFileTest, WritingSetsTheAnnexCodeOfTheAnnexInForce) {
  m_->nationalAnnex = annex::DK;
  // The code is made to disagree with the annex on purpose. The reader chooses the annex from the
  // code in the file, so writing the stale "EU" would reopen a DK project as EU. writeProject
  // therefore updates the code in the model too, which is why it changes the model it is given.
  m_->nationalAnnexCode = "EU";
  ASSERT_TRUE(writeProject(*m_, path("dk.mbx")).ok);
  EXPECT_EQ(m_->nationalAnnexCode, "DK");
  auto target = test::startedModel();
  ASSERT_TRUE(readProject(*target, path("dk.mbx")).ok());
  EXPECT_EQ(target->nationalAnnex, annex::DK);
}

TEST_F(ProjectFileTest, ATextTheFileCannotHoldIsRefusedBeforeWriting) {
  const std::string file = path("texts.mbx");
  // The old content serves as a marker: if the file were opened for writing before the texts were
  // checked, "old" would be gone at the end.
  std::ofstream(file) << "old";
  // The name of the general profile is a quoted text: a quote would end it.
  m_->sectionType = section::General;
  m_->identGeneral = "HE 300 \"heavy\"";
  ProjectWriteResult r = writeProject(*m_, file);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.reason.find("General profile (welded): Ident"), std::string::npos) << r.reason;
  // Another family does not write it.
  m_->sectionType = section::HEA;
  // A line break would turn one value into two lines and push every later value out of place. The
  // ident with quotes is still set, but HEA does not store it, so the reason must now name the
  // project name.
  m_->projectName = "two\nlines";
  r = writeProject(*m_, file);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.reason.find("Input: Project name"), std::string::npos) << r.reason;
  std::ifstream in(file);
  std::string content((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(content, "old");
}

TEST_F(ProjectFileTest, AFailedWriteLeavesTheOldFileWhole) {
  EXPECT_FALSE(writeProject(*m_, path("no-folder/p.mbx")).ok);
  const std::string file = path("old.mbx");
  std::ofstream(file) << "old";
  // The new content goes to a file with ".tmp" added to the name, and a folder of that name blocks
  // it. The test depends on this suffix: if the writer used another temporary name, the write
  // would succeed and the test would fail.
  fs::create_directories(file + ".tmp");  // the temporary file cannot be made
  ProjectWriteResult r = writeProject(*m_, file);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.reason.empty());
  std::ifstream in(file);
  std::string content((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(content, "old");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
