#include "main/project_checks.h"

#include <gtest/gtest.h>

#include "main/project_file.h"
#include "support/file_lines.h"
#include "support/fixtures.h"

namespace membrix {
namespace {

using test::crlfLines;
using test::joinLines;

// A new project (HEA, member loads: 168 lines) with some lines replaced.
struct BadFileCase {
  const char* name;
  std::vector<std::pair<int, std::string>> lines;  // line number, text
  const char* mentions;  // the detail names the value
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class BadFileTest : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadFileTest, IsRefusedAndChangesNothing) {
  const BadFileCase& c = GetParam();
  auto m = test::startedModel();
  std::vector<std::string> lines = crlfLines(projectFileText(*m));
  ASSERT_EQ(lines.size(), 168u);
  for (const auto& [number, text] : c.lines)
    lines[static_cast<std::size_t>(number - 1)] = text;

  // The open project differs from the file in what a partial read would
  // change.
  m->projectName = "Open project";
  m->supportCase = support::Cantilever;
  m->loadQValue[1] = 4;
  m->rowHEA = 2;
  const std::string before = projectFileText(*m);
  ProjectReadResult r = readProjectText(*m, joinLines(lines));
  EXPECT_EQ(r.status, ProjectReadStatus::Invalid);
  EXPECT_NE(r.detail.find(c.mentions), std::string::npos) << r.detail;
  EXPECT_EQ(projectFileText(*m), before);
}

INSTANTIATE_TEST_SUITE_P(
    Values, BadFileTest,
    ::testing::Values(
        // Lines that are no value of their kind.
        BadFileCase{"FormatNotANumber", {{1, "abc"}}, "format number"},
        BadFileCase{"AnnexCodeWithStrayQuote", {{4, "EU\""}}, "nationalAnnexCode"},
        BadFileCase{"IntegerBeyond16Bits", {{9, "40000"}}, "steelGrade"},
        BadFileCase{"RealWithComma", {{10, "355,5"}}, "fy"},
        BadFileCase{"RealBeyondSingle", {{11, "1E+39"}}, "E"},
        BadFileCase{"RealNotANumber", {{55, "nan"}}, "L"},
        BadFileCase{"SwitchNotTrueOrFalse", {{13, "maybe"}}, "elasticDesign"},
        // Codes and list positions out of range.
        BadFileCase{"UnknownAnnex", {{4, "\"XX\""}}, "nationalAnnexCode"},
        BadFileCase{"InteractionMethod", {{8, "3"}}, "interactionMethod"},
        BadFileCase{"SteelGradeBeyondList", {{9, "31"}}, "steelGrade"},
        BadFileCase{"SteelGradeNegative", {{9, "-1"}}, "steelGrade"},
        BadFileCase{"CombinationRule", {{17, "6"}}, "combinationRule"},
        BadFileCase{"PsiIndex", {{21, "10"}}, "psiQ1Index"},
        BadFileCase{"SupportCase", {{41, "6"}}, "supportCase"},
        BadFileCase{"LoadMode", {{43, "2"}}, "loadMode"},
        BadFileCase{"VippingLengthCase", {{46, "0"}}, "vippingLengthCase"},
        BadFileCase{"VippingLengthCaseBeyondTheTypedK", {{46, "6"}}, "vippingLengthCase"},
        BadFileCase{"LoadCategory", {{61, "3"}}, "loadNCategory(1)"},
        BadFileCase{"LoadDirection", {{71, "2"}}, "loadQDirection(1)"},
        BadFileCase{"PointKind", {{106, "2"}}, "loadPMKind(1)"},
        BadFileCase{"NegativePosition", {{108, "-1"}}, "loadPMX(1)"},
        BadFileCase{"SectionTypeWithoutFamily", {{154, "12"}}, "sectionType"},
        BadFileCase{"RowBeyondSizeList", {{155, "24"}}, "rowHEA"},
        BadFileCase{"CharPointCount", {{158, "4"}}, "charPointCount"},
        BadFileCase{"TerrainCategory", {{163, "5"}}, "terrainCategory"},
        // Partial factors, E, L and other factors that must be positive.
        BadFileCase{"UserGammaM0Zero", {{4, "\"UD\""}, {5, "0"}}, "gammaM0"},
        BadFileCase{"UserGammaM1AboveRange", {{4, "\"UD\""}, {6, "1.6"}}, "gammaM1"},
        BadFileCase{"FyBelow50", {{10, "20"}}, "fy"},
        BadFileCase{"EZero", {{11, "0"}}, "E"},
        BadFileCase{"DeflectionLimitZero", {{18, "0"}}, "defLimitY"},
        BadFileCase{"LengthZero", {{55, "0"}}, "L"},
        BadFileCase{"LengthBelowTheField", {{55, "0.04"}}, "L"},
        BadFileCase{"BucklingFactorNegative", {{58, "-1"}}, "bucklingLengthFactorY"},
        BadFileCase{"WindZero", {{166, "0"}}, "vb"},
        // Values beyond the physical range of their fields.
        BadFileCase{"LengthBeyondItsRange", {{55, "1000.5"}}, "L"},
        BadFileCase{"PointLoadBeyondItsRange", {{107, "1E+12"}}, "loadPMValue(1)"},
        BadFileCase{"BucklingFactorBeyondItsRange", {{58, "21"}}, "bucklingLengthFactorY"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectProblem, ANewProjectHasNone) {
  auto m = test::startedModel();
  EXPECT_EQ(projectProblem(*m), std::nullopt);
  // End-force mode does not look at the load tables.
  m->loadMode = kLoadModeEndForces;
  m->loadNCategory[1] = 7;
  EXPECT_EQ(projectProblem(*m), std::nullopt);
  // Only the record of the current family counts.
  m->hTee = 0;
  EXPECT_EQ(projectProblem(*m), std::nullopt);
  m->sectionType = section::Tee;
  EXPECT_NE(projectProblem(*m), std::nullopt);
}

TEST(ProjectProblem, NamesTheValueAndItsRange) {
  auto m = test::startedModel();
  m->supportCase = 9;
  EXPECT_EQ(projectProblem(*m), "supportCase = 9 is outside 0 to 5.");
  m->supportCase = 0;
  m->E = 0;
  EXPECT_EQ(projectProblem(*m), "E = 0 must be at least 1000.");
}

// A file can bring no value that no field takes: a flat bar 1E+09 mm high,
// an end moment of 1E+12 kNm, a general profile's Iw beyond 1E+22 mm6.
TEST(ProjectProblem, NamesAValueBeyondItsFieldsPhysicalRange) {
  auto m = test::startedModel();
  m->sectionType = section::Flatbar;
  m->hFlatbar = 10000;
  EXPECT_EQ(projectProblem(*m), std::nullopt) << "the end of the range";
  m->hFlatbar = 1e9f;
  EXPECT_EQ(projectProblem(*m), "hFlatbar = 1E+09 is beyond 10000.");
  m->hFlatbar = 150;
  m->loadMode = kLoadModeEndForces;
  m->MyEndforce[1] = -1e12f;
  EXPECT_EQ(projectProblem(*m), "MyEndforce(1) = -1E+12 is beyond 1E+06.");
  m->MyEndforce[1] = 100;
  m->sectionType = section::General;
  m->IwGeneral = 2e22f;
  EXPECT_EQ(projectProblem(*m), "IwGeneral = 2E+22 is beyond 1E+22.");
}

TEST(StoredTextProblem, RefusesWhatWouldCorruptTheFile) {
  EXPECT_EQ(storedTextProblem("Hall 3, \"B\"", StoredText::Line), std::nullopt);
  EXPECT_EQ(storedTextProblem("HE 300 A", StoredText::Quoted), std::nullopt);
  EXPECT_EQ(storedTextProblem("", StoredText::Quoted), std::nullopt);
  EXPECT_EQ(storedTextProblem("HE \"300\"", StoredText::Quoted),
            " The text cannot hold a double quote (\"). ");
  EXPECT_EQ(storedTextProblem("a\nb", StoredText::Line),
            " The text cannot hold a line break. ");
  EXPECT_NE(storedTextProblem("a\rb", StoredText::Quoted), std::nullopt);
}

}  // namespace
}  // namespace membrix
