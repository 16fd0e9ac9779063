#include "main/project_checks.h"

#include <gtest/gtest.h>

#include "main/project_file.h"
#include "support/file_lines.h"
#include "support/fixtures.h"
#include "support/fullest_page.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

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
        BadFileCase{"AnnexCodeWithStrayQuote", {{4, "EU\""}}, "Line 4, Setup: National Annex,"},
        BadFileCase{"IntegerBeyond16Bits", {{9, "40000"}},
                    "Material: steel grade (position in the list) = 40000 is outside 0 to "},
        BadFileCase{"RealWithComma", {{10, "355,5"}}, "fy"},
        BadFileCase{"RealBeyondSingle", {{11, "1E+39"}}, "E"},
        BadFileCase{"RealNotANumber", {{55, "nan"}}, "L"},
        BadFileCase{"SwitchNotTrueOrFalse", {{13, "maybe"}},
                    "Line 13, Setup: Cross Section Class 1-2: Elastic design, holds"},
        // Codes and list positions out of range.
        BadFileCase{"UnknownAnnex", {{4, "\"XX\""}}, "Setup: National Annex"},
        BadFileCase{"InteractionMethod", {{8, "3"}}, "Setup: Interaction factors"},
        BadFileCase{"SteelGradeBeyondList", {{9, "31"}}, "Material: steel grade"},
        BadFileCase{"SteelGradeNegative", {{9, "-1"}}, "Material: steel grade"},
        BadFileCase{"CombinationRule", {{17, "6"}}, "Load Combinations (LC): rule"},
        BadFileCase{"PsiIndex", {{21, "10"}}, "Loading: psi of Q1"},
        BadFileCase{"SupportCase", {{41, "6"}}, "Support: support case"},
        BadFileCase{"LoadMode", {{43, "2"}}, "Loading/Endforces: load mode"},
        BadFileCase{"VippingLengthCase", {{46, "0"}}, "Lateral Torsional Buckling parameters: buckling length"},
        BadFileCase{"VippingLengthCaseBeyondTheTypedK", {{46, "6"}}, "Lateral Torsional Buckling parameters: buckling length"},
        BadFileCase{"LoadCategory", {{61, "3"}}, "Loading: Axial Force G/Q, row 1"},
        BadFileCase{"LoadDirection", {{71, "2"}}, "Loading: q-load Dir, row 1"},
        BadFileCase{"PointKind", {{106, "2"}}, "Loading: P/M-load P/M, row 1"},
        BadFileCase{"NegativePosition", {{108, "-1"}}, "Loading: P/M-load x, row 1"},
        BadFileCase{"SectionTypeWithoutFamily", {{154, "12"}}, "Profiles: section type"},
        BadFileCase{"RowBeyondSizeList", {{155, "24"}}, "HEA: size"},
        BadFileCase{"CharPointCount", {{158, "4"}}, "Number of Points"},
        BadFileCase{"TerrainCategory", {{163, "5"}}, "Vortex shedding: Terrain category"},
        // Partial factors, E, L and other factors that must be positive.
        BadFileCase{"UserGammaM0Zero", {{4, "\"UD\""}, {5, "0"}}, "Setup: gm0"},
        BadFileCase{"UserGammaM1AboveRange", {{4, "\"UD\""}, {6, "1.6"}}, "Setup: gm1"},
        BadFileCase{"FyBelow50", {{10, "20"}}, "Material: fy"},
        BadFileCase{"EZero", {{11, "0"}}, "Setup: E"},
        BadFileCase{"DeflectionLimitZero", {{18, "0"}}, "Setup: Def limit y-axis"},
        BadFileCase{"LengthZero", {{55, "0"}}, "Member data: L"},
        BadFileCase{"LengthBelowTheField", {{55, "0.04"}}, "Member data: L"},
        BadFileCase{"BucklingFactorNegative", {{58, "-1"}}, "Column data: Buckling length factor Y-axis"},
        BadFileCase{"WindZero", {{166, "0"}}, "Vortex shedding: Wind speed vb"},
        // Values beyond the physical range of their fields.
        BadFileCase{"LengthBeyondItsRange", {{55, "1000.5"}}, "Member data: L"},
        BadFileCase{"PointLoadBeyondItsRange", {{107, "1E+12"}}, "Loading: P/M-load, row 1"},
        BadFileCase{"BucklingFactorBeyondItsRange", {{58, "21"}}, "Column data: Buckling length factor Y-axis"}),
    [](const auto& info) { return std::string(info.param.name); });

// A number that its field cannot hold (beyond 16 bits for a whole number,
// beyond the largest single for a real) is out of range like any other
// number beyond the field's rule, and is named with the range of its field
// in the words of projectProblem: 40000 restraints read as 32767 do, not as
// "not a whole number". The values read before it decide the rule (the
// section type for the size, the load mode for the loads). A new project's
// file (HEA, member loads, 168 lines) with one line replaced.
struct BeyondCase {
  const char* name;
  int line;
  const char* text;
  const char* detail;
};

void PrintTo(const BeyondCase& c, std::ostream* os) { *os << c.name; }

class BeyondItsFieldTest : public ::testing::TestWithParam<BeyondCase> {};

TEST_P(BeyondItsFieldTest, IsOutOfTheFieldsRange) {
  const BeyondCase& c = GetParam();
  auto m = test::startedModel();
  std::vector<std::string> lines = crlfLines(projectFileText(*m));
  ASSERT_EQ(lines.size(), 168u);
  lines[static_cast<std::size_t>(c.line - 1)] = c.text;
  m->projectName = "Open project";
  m->lateralRestraints = 2;
  const std::string before = projectFileText(*m);
  const ProjectReadResult r = readProjectText(*m, joinLines(lines));
  EXPECT_EQ(r.status, ProjectReadStatus::Invalid);
  EXPECT_EQ(r.detail, c.detail);
  EXPECT_EQ(projectFileText(*m), before) << "the open project stays as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Values, BeyondItsFieldTest,
    ::testing::Values(
        // The largest 16-bit number and one beyond it read alike.
        BeyondCase{"RestraintsAt32767", 47, "32767",
                   "Lateral Torsional Buckling parameters: lateral restraints = 32767 is "
                   "outside 0 to 6."},
        BeyondCase{"RestraintsBeyond16Bits", 47, "40000",
                   "Lateral Torsional Buckling parameters: lateral restraints = 40000 is "
                   "outside 0 to 6."},
        BeyondCase{"SpringBeyond16Bits", 42, "70000",
                   "Support: Spring restraint (%) = 70000 is outside 0 to 100."},
        BeyondCase{"NegativeBeyond16Bits", 41, "-32769",
                   "Support: support case = -32769 is outside 0 to 5."},
        BeyondCase{"LoadCategoryInExponentForm", 70, "1E+30",
                   "Loading: q-load G/Q, row 1 = 1E+30 is not one of 0, 1, 2."},
        BeyondCase{"SectionType", 154, "40000",
                   "Profiles: section type = 40000 is no section family."},
        // The row of the family the file names (HEA), 0 to 23.
        BeyondCase{"SizeRow", 155, "-40000",
                   "HEA: size (position in the list) = -40000 is outside 0 to 23."},
        // A line without a rule of its own: the range of a 16-bit number.
        BeyondCase{"ReservedLine", 165, "40000",
                   "Project file: reserved line = 40000 is outside -32768 to 32767."},
        // A real beyond the largest single (3.4028235E+38).
        BeyondCase{"ModulusBeyondSingle", 11, "1E+39",
                   "Setup: E = 1E+39 MPa is beyond 1E+06 MPa."},
        BeyondCase{"PointBeyondSingle", 159, "-1E+39",
                   "Section Control - calculation points: CP1 = -1E+39 m must not be "
                   "negative."},
        BeyondCase{"ReservedRealBeyondSingle", 168, "1E+39",
                   "Project file: reserved line = 1E+39 is beyond 3.4028235E+38."}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that is no project file at all, whose first line is no number (an
// image, a document, another program's file): the message says so, shows
// that line in printable form (the bytes of a PNG's signature escaped,
// never raw), and the open project stays.
struct ForeignFileCase {
  const char* name;
  std::string content;
  const char* firstLine;  // as the message shows it
};

TEST(ForeignFile, IsNoProjectFileAndChangesNothing) {
  auto m = test::startedModel();
  m->projectName = "Open project";
  m->L = 7;
  const std::string before = projectFileText(*m);
  const std::string pngStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20);
  for (const ForeignFileCase& c : {
           ForeignFileCase{"Png", pngStart, "\\x89PNG"},
           ForeignFileCase{"Pdf", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n", "%PDF-1.4"},
           ForeignFileCase{"Text", "Dear colleague,\r\nthe beam\r\n", "Dear colleague,"},
           ForeignFileCase{"LongLine", std::string(60, '#'), "########################################..."},
       }) {
    SCOPED_TRACE(c.name);
    const ProjectReadResult r = readProjectText(*m, c.content);
    EXPECT_EQ(r.status, ProjectReadStatus::NotAProject);
    EXPECT_EQ(r.detail, std::string("The file is not a project file of Membrix EC3: its first "
                                    "line holds \"") +
                            c.firstLine + "\", not the format number of a project file.");
    EXPECT_EQ(projectFileText(*m), before);
  }
  // A later line that is no value of its kind is shown printable too.
  std::vector<std::string> lines = crlfLines(projectFileText(*m));
  lines[8] = std::string("\x01\x89", 2);
  const ProjectReadResult r = readProjectText(*m, joinLines(lines));
  EXPECT_EQ(r.status, ProjectReadStatus::Invalid);
  EXPECT_EQ(r.detail, "Line 9, Material: steel grade (position in the list), holds "
                      "\"\\x01\\x89\", not a whole number.");
}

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

// The value is named as its window names it, with the unit of its field
// (the window and the caption, not the program's own name "supportCase").
TEST(ProjectProblem, NamesTheValueAndItsRange) {
  auto m = test::startedModel();
  m->supportCase = 9;
  EXPECT_EQ(projectProblem(*m), "Support: support case = 9 is outside 0 to 5.");
  m->supportCase = 0;
  m->E = 0;
  EXPECT_EQ(projectProblem(*m), "Setup: E = 0 MPa must be at least 1000 MPa.");
}

// A file can bring no value that no field takes: a flat bar 1E+09 mm high,
// an end moment of 1E+12 kNm, a general profile's Iw beyond 1E+22 mm6.
TEST(ProjectProblem, NamesAValueBeyondItsFieldsPhysicalRange) {
  auto m = test::startedModel();
  m->sectionType = section::Flatbar;
  m->hFlatbar = 10000;
  EXPECT_EQ(projectProblem(*m), std::nullopt) << "the end of the range";
  m->hFlatbar = 1e9f;
  EXPECT_EQ(projectProblem(*m), "Flatbar: h = 1E+09 mm is beyond 10000 mm.");
  m->hFlatbar = 150;
  m->loadMode = kLoadModeEndForces;
  m->MyEndforce[1] = -1e12f;
  EXPECT_EQ(projectProblem(*m), "Endforce: My1 = -1E+12 kNm is beyond 1E+06 kNm.");
  m->MyEndforce[1] = 100;
  m->sectionType = section::General;
  m->IwGeneral = 2e22f;
  EXPECT_EQ(projectProblem(*m), "General profile: Iw = 2E+22 mm6 is beyond 1E+22 mm6.");
  m->IwGeneral = 1e6f;
  m->loadMode = kLoadModeMemberLoads;
  m->loadNValue[1] = 1e12f;
  EXPECT_EQ(projectProblem(*m), "Loading: Axial Force N, row 1 = 1E+12 kN is beyond 1E+06 kN.");
}

// A file refused while it is read names the value as its window does
// ("Line 9, Material: steel grade (position in the list), holds ..."),
// never by the program's own name of it ("Line 9 (steelGrade)", "line 68
// (loadNChecked(3))"): every line of the files of a project of every
// family, with member loads and with end forces, made no value of any
// kind, and every file cut off before each of its lines. The name given
// is a window (or frame) and a caption, "<where>: <caption>".
TEST(RefusedFileTest, NamesEveryValueAsItsWindowDoes) {
  std::size_t named = 0;
  for (const test::PageFamily& f : test::kPageFamilies)
    for (const int16_t mode : {kLoadModeMemberLoads, kLoadModeEndForces}) {
      SCOPED_TRACE(std::string(f.name) + (mode == kLoadModeEndForces ? " end forces" : ""));
      auto m = test::startedModel();
      m->sectionType = f.sectionType;
      if (f.adjust) f.adjust(*m);
      m->loadMode = mode;
      const std::vector<std::string> lines = crlfLines(projectFileText(*m));
      // The name between "Line k, " and ", holds", or after "before line
      // k, ".
      auto expectCaptioned = [&](const std::string& detail, const std::string& start,
                                 const std::string& end) {
        const std::size_t from = detail.find(start);
        if (from == std::string::npos) return;  // refused by a rule of its value
        const std::size_t to = detail.find(end, from + start.size());
        ASSERT_NE(to, std::string::npos) << detail;
        const std::string name = detail.substr(from + start.size(), to - from - start.size());
        EXPECT_NE(name.find(": "), std::string::npos) << detail;
        ++named;
      };
      for (std::size_t k = 0; k < lines.size(); ++k) {
        std::vector<std::string> bad = lines;
        bad[k] = "#no value#";
        Model copy = *m;
        const ProjectReadResult r = readProjectText(copy, joinLines(bad));
        expectCaptioned(r.detail, "Line " + std::to_string(k + 1) + ", ", ", holds");
        const std::vector<std::string> cut(lines.begin(),
                                           lines.begin() + static_cast<std::ptrdiff_t>(k));
        const ProjectReadResult early = readProjectText(copy, joinLines(cut));
        EXPECT_EQ(early.status, ProjectReadStatus::EarlyEnd) << k;
        expectCaptioned(early.detail, "before line " + std::to_string(k + 1) + ", ", ".");
      }
    }
  EXPECT_GT(named, 5000u);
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

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
