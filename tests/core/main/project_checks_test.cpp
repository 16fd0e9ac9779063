#include "main/project_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "analysis/load_consistency.h"
#include "input/input_field.h"
#include "input/loading_form.h"
#include "main/main_buttons.h"
#include "main/main_form.h"
#include "main/project_file.h"
#include "run/recalculate.h"
#include "support/file_lines.h"
#include "support/fixtures.h"
#include "support/fullest_page.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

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
           // An executable: its first line mostly escapes, cut after the
           // last whole one within 40 characters shown (39 here).
           ForeignFileCase{"Executable",
                           std::string("\x7F" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0\x01\n", 22),
                           "\\x7FELF\\x02\\x01\\x01\\x00\\x00\\x00\\x00\\x00..."},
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
  EXPECT_EQ(projectProblem(*m), "General profile (welded): Iw = 2E+22 mm6 is beyond 1E+22 mm6.");
  m->IwGeneral = 1e6f;
  m->loadMode = kLoadModeMemberLoads;
  m->loadNValue[1] = 1e12f;
  EXPECT_EQ(projectProblem(*m), "Loading: Axial Force N, row 1 = 1E+12 kN is beyond 1E+06 kN.");
}

// The general profile's window offers the classes "1-2" (stored as 1) and
// "3" for N, My and Mz, and its resistances know no other: a file with
// class 4 was taken and then stopped every run ("division by zero"). A
// class the window cannot store is refused as any value beyond its field,
// the open project kept; the two it stores are taken and run.
TEST(GeneralProfileClasses, AreThoseItsWindowOffers) {
  struct ClassField {
    int16_t Model::*field;
    const char* caption;
  };
  int refused = 0;
  for (const ClassField f : {ClassField{&Model::classNGeneral, "N"},
                             ClassField{&Model::classMyGeneral, "My"},
                             ClassField{&Model::classMzGeneral, "Mz"}})
    for (const int16_t cls : {0, 1, 2, 3, 4}) {
      SCOPED_TRACE(std::string(f.caption) + " class " + std::to_string(cls));
      auto file = test::startedModel();
      file->sectionType = section::General;
      (*file).*f.field = cls;
      auto open = test::startedModel();
      open->projectName = "Open project";
      const std::string before = projectFileText(*open);
      const ProjectReadResult r = readProjectText(*open, projectFileText(*file));
      if (cls == 1 || cls == 3) {
        ASSERT_TRUE(r.ok()) << r.detail;
        EXPECT_EQ((*open).*f.field, cls);
        recalculate(*open);
        EXPECT_EQ(open->calcErrorText, "") << "the project runs as it opened";
        continue;
      }
      ++refused;
      EXPECT_EQ(r.status, ProjectReadStatus::Invalid);
      EXPECT_EQ(r.detail, "General profile (welded): Cross Section Class " +
                              std::string(f.caption) + " = " + std::to_string(cls) +
                              " is not one of the window's options, 1-2 (1) or 3 (3).");
      EXPECT_EQ(projectFileText(*open), before) << "the open project stays as it was";
    }
  EXPECT_EQ(refused, 9);
}

// A load beyond the member end is refused in a file: the window showed it,
// the analysis left it out and OK in the Loading window deleted it without
// a word. A load on a support that carries it directly is no reason to
// refuse one: the load check (on a change of length, on OK) removes it,
// yet the program itself saves such a file (the cantilever button runs no
// load check), so it opens as it stands. The new project's HEA 300,
// L = 5 m, with a point load or moment of 20 in row 3 at each position in
// each support case (0 < 0.001 < 2.5 < 4.999 < L = 5 < 5.001 < 7):
//   refused, beyond the end: x = 5.001, 7 in 6 cases x 2 kinds = 24;
//   opened although the load check removes the row, on a support:
//     P, cases 0 1 2 3 5: x = 0, 5     2 x 5 = 10
//     P, case 4 (cantilever): x = 0    1
//     M, cases 1 5: x = 5              2
//     M, case 2 (both ends fixed): 0, 5  2
//     M, case 4: x = 0                 1
//   16 in all (the 40 the check removes less the 24 beyond the end).
TEST(LoadsOffTheMember, AreRefusedBeyondTheMemberEndOnly) {
  const auto base = test::startedModel();
  ASSERT_EQ(base->L, 5.0f);
  int refused = 0, openedOnASupport = 0;
  for (int16_t support = 0; support <= 5; ++support)
    for (const int16_t kind : {0, 1})
      for (const float x : {0.0f, 0.001f, 2.5f, 4.999f, 5.0f, 5.001f, 7.0f}) {
        SCOPED_TRACE("support " + std::to_string(support) + (kind == 0 ? " P" : " M") +
                     " at " + std::to_string(x));
        auto file = std::make_unique<Model>(*base);
        file->supportCase = support;
        file->loadPMKind[3] = kind;
        file->loadPMValue[3] = 20;
        file->loadPMX[3] = x;
        auto checked = std::make_unique<Model>(*file);
        checkLoads(*checked);
        const bool removedByTheCheck = checked->loadPMValue[3] == 0;
        const bool beyondTheEnd = x > 5.0f;

        auto open = test::startedModel();
        open->projectName = "Open project";
        const std::string before = projectFileText(*open);
        const ProjectReadResult r = readProjectText(*open, projectFileText(*file));
        EXPECT_EQ(r.ok(), !beyondTheEnd) << r.detail;
        if (!r.ok()) {
          ++refused;
          EXPECT_EQ(projectFileText(*open), before) << "the open project stays as it was";
        } else {
          EXPECT_EQ(projectFileText(*open), projectFileText(*file)) << "opened as saved";
          if (removedByTheCheck) ++openedOnASupport;
        }
      }
  EXPECT_EQ(refused, 24);
  EXPECT_EQ(openedOnASupport, 16);
}

// The program opens the file it saved after the cantilever button, which
// runs no load check, made a support of a loaded end: HEA 300, L = 5 m,
// pinned at both ends, a moment My 25 (G) at x = 0 typed in the Loading
// window and confirmed with OK (a pinned end takes no moment, so the check
// keeps it); then the cantilever, whose fixed end at x = 0 carries the
// moment directly; then Save.
TEST(LoadsOffTheMember, AFileSavedAfterTheCantileverButtonOpensAsSaved) {
  test::RecordingUi ui;
  auto m = test::startedModel(&ui);
  ASSERT_EQ(m->L, 5.0f);
  ASSERT_EQ(m->supportCase, support::PinnedPinned);
  const InputForm& loading = loadingInputForm();
  pressLoadingButton(*m, "ipm_pm(1)");  // P -> M
  ASSERT_EQ(m->loadPMKind[1], 1);
  ASSERT_EQ(leaveField(*m, loading, *loading.find("ipm(1)"), "25").outcome,
            FieldOutcome::Accepted);
  ASSERT_EQ(leaveField(*m, loading, *loading.find("ipmx(1)"), "0").outcome,
            FieldOutcome::Accepted);
  ASSERT_TRUE(confirmLoading(*m));
  ASSERT_EQ(m->loadPMValue[1], 25.0f) << "the pinned end leaves the moment on the member";

  chooseSupportCase(*m, support::Cantilever);
  ASSERT_EQ(m->supportCase, support::Cantilever);
  ASSERT_EQ(m->loadPMValue[1], 25.0f) << "the button runs no load check";
  ASSERT_EQ(m->loadPMX[1], 0.0f);
  {
    // The moment now lies on the fixed end: the load check would remove it.
    auto checked = std::make_unique<Model>(*m);
    checkLoads(*checked);
    ASSERT_EQ(checked->loadPMValue[1], 0.0f);
  }

  test::TempDir dir("cantilever");
  const std::string path = (dir.path() / "cantilever.mbx").string();
  ASSERT_TRUE(writeProject(*m, path).ok);
  const std::string saved = projectFileText(*m);

  auto opened = test::startedModel(&ui);
  const ProjectReadResult r = readProject(*opened, path);
  ASSERT_TRUE(r.ok()) << r.detail;
  EXPECT_EQ(projectFileText(*opened), saved);
  EXPECT_EQ(opened->supportCase, support::Cantilever);
  EXPECT_EQ(opened->loadPMKind[1], 1);
  EXPECT_EQ(opened->loadPMValue[1], 25.0f);
  EXPECT_EQ(opened->loadPMX[1], 0.0f);
  // And it gives the moments the program showed before the save.
  recalculate(*opened);
  EXPECT_FALSE(lastRunFailed(*opened)) << opened->calcErrorText;
  EXPECT_EQ(opened->resultMy, m->resultMy);
}

// Types `text` into a field of a form and expects it taken.
void type(Model& m, const InputForm& form, const std::string& control,
          const std::string& text) {
  const InputField* field = form.find(control);
  ASSERT_NE(field, nullptr) << control;
  ASSERT_EQ(leaveField(m, form, *field, text).outcome, FieldOutcome::Accepted)
      << control << " = " << text;
}

// Saves `m` as File > Save does into `path` and, where the program saves
// it, opens the file again in a started program: it opens as saved. A save
// the program refuses (a trapezoidal row the Loading window refuses, whose
// file would not open) writes nothing and names the row and the window's
// rule. Returns whether it saved. (`started` writable: a const model
// could not give its copy.)
bool savedOpensAsSaved(Model& m, Model& started, const std::string& path) {
  std::filesystem::remove(path);
  const ProjectWriteResult w = writeProject(m, path);
  if (!w.ok) {
    EXPECT_FALSE(std::filesystem::exists(path)) << "a refused save writes nothing";
    EXPECT_NE(w.reason.find("; the Loading window refuses it: \" x1 < x2 \"."),
              std::string::npos)
        << w.reason;
    return false;
  }
  auto opened = std::make_unique<Model>(started);
  const ProjectReadResult r = readProject(*opened, path);
  EXPECT_TRUE(r.ok()) << r.detail;
  EXPECT_EQ(projectFileText(*opened), projectFileText(m));
  return true;
}

// A trapezoidal load typed backwards and then a shorter member: HEA 300,
// L = 5 m; q1 = q2 = 4 kN/m at x1 = 4.5 m, x2 = 3 m typed in the Loading
// window, each field within 0 < x <= 5; OK answers " x1 < x2 " and the row
// stays (the window stays open); then L = 4 m in the main window, whose
// load check holds the loads to the new member: the start at 4.5 m lies
// beyond the 4 m member and is cut back to 4 m as an end would be. Save
// now would write a file the program refuses to open (the analysis leaves
// the row out of every result while the window lists it): the save is
// refused, naming the row and the rule, and an older file of that name
// stays as it was. With the start typed again at 1 m the row passes OK,
// and the project saves and opens as saved.
TEST(LoadsOffTheMember, ABackwardsTrapezoidIsNotSavedUntilItIsMended) {
  test::RecordingUi ui;
  auto m = test::startedModel(&ui);
  const auto started = test::startedModel();
  const InputForm& loading = loadingInputForm();
  type(*m, loading, "iqt1(1)", "4");
  type(*m, loading, "iqt2(1)", "4");
  type(*m, loading, "iqtx1(1)", "4.5");
  type(*m, loading, "iqtx2(1)", "3");
  EXPECT_FALSE(confirmLoading(*m));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, " x1 < x2 ");
  ASSERT_EQ(m->loadQtX1[1], 4.5f) << "the row stays as typed";

  type(*m, mainInputForm(), "il", "4");
  ASSERT_EQ(m->L, 4.0f);
  EXPECT_EQ(m->loadQt1[1], 4.0f);
  EXPECT_EQ(m->loadQt2[1], 4.0f);
  EXPECT_EQ(m->loadQtX1[1], 4.0f) << "cut back to the member end";
  EXPECT_EQ(m->loadQtX2[1], 3.0f);

  test::TempDir dir("backwards");
  const std::string path = (dir.path() / "backwards.mbx").string();
  std::ofstream(path) << "older file";
  const ProjectWriteResult w = writeProject(*m, path);
  EXPECT_FALSE(w.ok);
  EXPECT_EQ(w.reason,
            "Loading: Trapezoidal load, row 1: x of q1 = 4 m, x of q2 = 3 m; the Loading "
            "window refuses it: \" x1 < x2 \".");
  std::ifstream in(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "older file");

  type(*m, loading, "iqtx1(1)", "1");
  EXPECT_TRUE(confirmLoading(*m));
  EXPECT_TRUE(savedOpensAsSaved(*m, *started, path));
}

// Whatever the Loading window and a shorter member make of loads near the
// ends, the program opens every file it saves. On the new project (HEA 300,
// L = 5 m, pinned at both ends): for every pair of positions a, b of
// 0.1, 3, 4.5, 4.9 and 5 m (each typed within 0 < x <= 5), a trapezoidal
// load 4 to 6 kN/m from x1 = a to x2 = b (backwards where a > b), a point
// load P 20 at a and a moment M 15 at b; OK; then L = 4.95, 4.5 or 3 m in
// the main window; then OK again; the project is saved after each step.
// The rows typed backwards whose start lies beyond the shorter member
// while their end lies on it (the start the check must cut), by hand:
//   L 4.95: a = 5, b = 0.1 3 4.5 4.9          4
//   L 4.5:  a = 4.9 5, b = 0.1 3              4
//   L 3:    a = 4.5 4.9 5, b = 0.1            3   11 in all.
// A row that stays backwards is one the Loading window refuses (it stays
// open): the program saves no such project. By hand, of the 10 pairs with
// a > b: each is refused after the first OK at each of the three lengths,
// 30; the shorter member empties the rows whose end b lies at or beyond
// it (L 4.5: b = 4.5 4.9, 3 rows; L 3: b = 3 4.5 4.9, 6 rows), so that
// 30 - 9 = 21 stay backwards after the new length and again after the
// second OK: 30 + 21 + 21 = 72 saves refused, the other 153 of 225 opened
// as saved.
TEST(LoadsOffTheMember, EveryProjectTheWindowsMakeOpensAgain) {
  test::RecordingUi ui;
  const auto started = test::startedModel();
  const InputForm& loading = loadingInputForm();
  test::TempDir dir("windows");
  const std::string path = (dir.path() / "project.mbx").string();
  const std::vector<std::string> positions = {"0.1", "3", "4.5", "4.9", "5"};
  int startCut = 0, saved = 0, refused = 0;
  auto save = [&](Model& m) { ++(savedOpensAsSaved(m, *started, path) ? saved : refused); };
  for (const std::string& a : positions)
    for (const std::string& b : positions)
      for (const char* length : {"4.95", "4.5", "3"}) {
        SCOPED_TRACE("a = " + a + ", b = " + b + ", L = " + length);
        auto m = std::make_unique<Model>(*started);
        m->ui = &ui;
        type(*m, loading, "iqt1(2)", "4");
        type(*m, loading, "iqt2(2)", "6");
        type(*m, loading, "iqtx1(2)", a);
        type(*m, loading, "iqtx2(2)", b);
        type(*m, loading, "ipm(1)", "20");
        type(*m, loading, "ipmx(1)", a);
        pressLoadingButton(*m, "ipm_pm(4)");  // P -> M
        type(*m, loading, "ipm(4)", "15");
        type(*m, loading, "ipmx(4)", b);
        confirmLoading(*m);
        save(*m);

        const float newL = std::stof(length);
        const bool backwards = std::stof(a) > std::stof(b);
        const bool startOff = m->loadQtX1[2] > newL && m->loadQtX2[2] < newL;
        type(*m, mainInputForm(), "il", length);
        ASSERT_EQ(m->L, newL);
        if (backwards && startOff) {
          ++startCut;
          EXPECT_EQ(m->loadQtX1[2], newL);
        }
        save(*m);
        confirmLoading(*m);
        save(*m);
      }
  EXPECT_EQ(startCut, 11);
  EXPECT_EQ(refused, 72);
  EXPECT_EQ(saved, 153);
}

// A load the analysis would leave out is refused: the message names the
// window, the row and L, or the rule the Loading window applies to a
// trapezoidal row; the open project stays. What the load check takes as
// it lies, or takes back to the member end, opens: an end of a
// trapezoidal load beyond L, a calculation point beyond L (in either mode
// and load mode, used or not) stand at L. The new project: HEA 300,
// L = 5 m, pinned at both ends, member loads.
struct OffMemberCase {
  const char* name;
  std::function<void(Model&)> change;
  const char* detail;  // "" where the file is taken
  // Where it is taken: how the opened project differs from the file (the
  // file as it stands where there is none).
  std::function<void(Model&)> taken = {};
};

void PrintTo(const OffMemberCase& c, std::ostream* os) { *os << c.name; }

class OffMemberTest : public ::testing::TestWithParam<OffMemberCase> {};

TEST_P(OffMemberTest, NamesTheWindowTheRowAndL) {
  const OffMemberCase& c = GetParam();
  auto file = test::startedModel();
  c.change(*file);
  auto open = test::startedModel();
  open->projectName = "Open project";
  open->L = 7.5f;
  const std::string before = projectFileText(*open);
  const ProjectReadResult r = readProjectText(*open, projectFileText(*file));
  if (std::string(c.detail).empty()) {
    ASSERT_TRUE(r.ok()) << r.detail;
    auto expected = std::make_unique<Model>(*file);
    if (c.taken) c.taken(*expected);
    EXPECT_EQ(projectFileText(*open), projectFileText(*expected));
    return;
  }
  EXPECT_EQ(r.status, ProjectReadStatus::Invalid);
  EXPECT_EQ(r.detail, c.detail);
  EXPECT_EQ(projectFileText(*open), before) << "the open project stays as it was";
}

void pointLoad(Model& m, int row, int16_t kind, float value, float x) {
  m.loadPMKind[row] = kind;
  m.loadPMValue[row] = value;
  m.loadPMX[row] = x;
  m.loadPMCategory[row] = kCategoryG;
}

void trapezoid(Model& m, int row, float q1, float q2, float x1, float x2) {
  m.loadQt1[row] = q1, m.loadQt2[row] = q2;
  m.loadQtX1[row] = x1, m.loadQtX2[row] = x2;
}

INSTANTIATE_TEST_SUITE_P(
    Values, OffMemberTest,
    ::testing::Values(
        // P 20 (G) at 7.0 on the 5 m member, the other loads valid.
        OffMemberCase{"PointLoadBeyondTheEnd", [](Model& m) { pointLoad(m, 1, 0, 20, 7); },
                      "Loading: P/M-load x, row 1 = 7 m is beyond the member end, L = 5 m."},
        OffMemberCase{"MomentBeyondAShorterMember",
                      [](Model& m) {
                        m.L = 4.2f;
                        pointLoad(m, 5, 1, -15, 4.5f);
                      },
                      "Loading: P/M-load x, row 5 = 4.5 m is beyond the member end, "
                      "L = 4.2 m."},
        // A load on a support that carries it directly opens as it
        // stands.
        OffMemberCase{"PointLoadOnTheEndSupportIsTaken",
                      [](Model& m) { pointLoad(m, 8, 0, -12, 5); }, ""},
        OffMemberCase{"MomentOnAFixedEndIsTaken",
                      [](Model& m) {
                        m.supportCase = support::FixedFixed;
                        pointLoad(m, 2, 1, 15, 0);
                      },
                      ""},
        // A trapezoidal load from 2 m on to 6.5 m: the load check, and the
        // analysis, take it from 2 m to the end at 5 m.
        OffMemberCase{"TrapezoidEndingBeyondIsCutAtTheEnd",
                      [](Model& m) { trapezoid(m, 2, -5, -8, 2, 6.5f); }, "",
                      [](Model& m) { m.loadQtX2[2] = 5; }},
        // From the end on: no length of it lies on the member; the check
        // empties the row.
        OffMemberCase{"TrapezoidFromTheEndOnIsEmptied",
                      [](Model& m) { trapezoid(m, 3, 4, 6, 5, 6); }, "",
                      [](Model& m) { trapezoid(m, 3, 0, 0, 0, 0); }},
        OffMemberCase{"TrapezoidWhollyBeyond", [](Model& m) { trapezoid(m, 3, 4, 0, 5.5f, 6); },
                      "Loading: Trapezoidal load x of q1, row 3 = 5.5 m is beyond the member "
                      "end, L = 5 m."},
        // The row the Loading window refuses on OK, which the analysis
        // leaves out of every result: q1 5, q2 15 kN/m from 4 back to 1 m,
        // and 5 to -15 kN/m from 1 to 4 m.
        OffMemberCase{"TrapezoidBackwards", [](Model& m) { trapezoid(m, 1, 5, 15, 4, 1); },
                      "Loading: Trapezoidal load, row 1: x of q1 = 4 m, x of q2 = 1 m; the "
                      "Loading window refuses it: \" x1 < x2 \"."},
        OffMemberCase{"TrapezoidOfOppositeSigns",
                      [](Model& m) { trapezoid(m, 1, 5, -15, 1, 4); },
                      "Loading: Trapezoidal load, row 1: q1 = 5 kN/m, q2 = -15 kN/m; the "
                      "Loading window refuses it: \" Trapezoidal load: One positive and one "
                      "negative value \"."},
        // One intensity 0 is of no sign, and its row still runs backwards.
        OffMemberCase{"TrapezoidBackwardsFromZero",
                      [](Model& m) { trapezoid(m, 3, 0, -2.5f, 3.5f, 0.5f); },
                      "Loading: Trapezoidal load, row 3: x of q1 = 3.5 m, x of q2 = 0.5 m; the "
                      "Loading window refuses it: \" x1 < x2 \"."},
        // The window tests every row's signs before any row's order.
        OffMemberCase{"SignsBeforeOrder",
                      [](Model& m) {
                        trapezoid(m, 1, 5, 15, 4, 1);
                        trapezoid(m, 3, -2, 2, 0.5f, 1);
                      },
                      "Loading: Trapezoidal load, row 3: q1 = -2 kN/m, q2 = 2 kN/m; the "
                      "Loading window refuses it: \" Trapezoidal load: One positive and one "
                      "negative value \"."},
        // A start beyond the end is beyond the end, backwards or not.
        OffMemberCase{"TrapezoidBackwardsFromBeyondTheEnd",
                      [](Model& m) { trapezoid(m, 2, 5, 15, 6, 2); },
                      "Loading: Trapezoidal load x of q1, row 2 = 6 m is beyond the member "
                      "end, L = 5 m."},
        // Rows the check empties or takes as they lie: no load at all
        // (its positions backwards), a load without a length (the
        // window's new row before its positions are typed, which the
        // program saves), a row from x to the same x.
        OffMemberCase{"TrapezoidRowsWithoutALoadAreTaken",
                      [](Model& m) {
                        trapezoid(m, 1, 0, 0, 4, 1);
                        trapezoid(m, 2, 5, 15, 0, 0);
                        trapezoid(m, 3, 5, 15, 2.5f, 2.5f);
                      },
                      ""},
        // End forces: the file holds no load table, whatever the open
        // project's was.
        OffMemberCase{"EndForcesCarryNoTrapezoid",
                      [](Model& m) {
                        trapezoid(m, 1, 5, 15, 4, 1);
                        m.loadMode = kLoadModeEndForces;
                      },
                      ""},
        // The issue of a file from elsewhere: L = 2 m with the new
        // project's points 1, 2 and 3 m, not in use (mode 0).
        OffMemberCase{"CharacteristicPointBeyondStandsAtTheEnd",
                      [](Model& m) {
                        m.L = 2;
                        m.charPointX = {0, 1, 2, 3};
                      },
                      "", [](Model& m) { m.charPointX[3] = 2; }},
        OffMemberCase{"CharacteristicPointsInUseBeyond",
                      [](Model& m) {
                        m.calcPointMode = 1;
                        m.charPointCount = 3;
                        m.charPointX = {0, 5.25f, 4, 6};
                      },
                      "", [](Model& m) { m.charPointX = {0, 5, 4, 5}; }},
        // The points are stored in either load mode.
        OffMemberCase{"CharacteristicPointBeyondWithEndForces",
                      [](Model& m) {
                        m.loadMode = kLoadModeEndForces;
                        m.charPointX[3] = 6;
                      },
                      "", [](Model& m) { m.charPointX[3] = 5; }},
        // Beyond its field's range: below 0, or beyond the longest member.
        OffMemberCase{"CharacteristicPointNegative", [](Model& m) { m.charPointX[1] = -0.5f; },
                      "Section Control - calculation points: CP1 = -0.5 m must not be "
                      "negative."},
        OffMemberCase{"CharacteristicPointBeyondAnyMember",
                      [](Model& m) { m.charPointX[2] = 1500; },
                      "Section Control - calculation points: CP2 = 1500 m is beyond 1000 m."},
        // What the check keeps is taken: a load reaching the end, a
        // cantilever's load at its free end, a moment on a pinned end, a
        // point at the end; a row without a load is no load.
        OffMemberCase{"LoadsOnTheMemberAreTaken",
                      [](Model& m) {
                        trapezoid(m, 1, -5, -8, 2, 5);
                        pointLoad(m, 1, 1, 10, 0);
                        pointLoad(m, 2, 1, -10, 5);
                        m.charPointX[3] = 5;
                        pointLoad(m, 3, 0, 0, 7);
                        trapezoid(m, 2, 0, 0, 6, 7);
                      },
                      ""},
        OffMemberCase{"TheCantileversFreeEndIsTaken",
                      [](Model& m) {
                        m.supportCase = support::Cantilever;
                        pointLoad(m, 1, 0, 20, 5);
                      },
                      ""}),
    [](const auto& info) { return std::string(info.param.name); });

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
