// A project name and an identification of any length on the printed
// pages (the recording printer's A4 page, fixed text metrics): the page's
// calculation below the title box prints as it does with short texts,
// every expression and row, every drawing, on its one page and above its
// foot; only the title box's texts differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "dynamics/vortex.h"
#include "model/model.h"
#include "reports/report_commands.h"
#include "reports/report_page.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/fullest_page.h"
#include "support/long_texts.h"
#include "support/recording_printer.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::DrawCall;

enum class Report { Stability, Property, Vortex };
const char* const kReportNames[] = {"Stability", "Property", "Vortex"};
void PrintTo(Report r, std::ostream* os) { *os << kReportNames[static_cast<int>(r)]; }

struct LongTexts {
  const char* name;
  std::size_t projectName, identification;  // characters; 0: the short text
};
void PrintTo(const LongTexts& t, std::ostream* os) { *os << t.name; }

constexpr LongTexts kLongTexts[] = {
    {"Name1200", 1200, 0},      {"Name3000", 3000, 0},
    {"Name200000", 200000, 0},  {"Identification2000", 0, 2000},
    {"Name3000Identification2000", 3000, 2000},
};

// The calls of a page after its title box: those after the box's last
// text, its file line.
std::vector<DrawCall> belowTheTitleBox(const test::RecordingSurface& page) {
  for (std::size_t i = 0; i < page.calls.size(); ++i) {
    const DrawCall& c = page.calls[i];
    if (c.kind == DrawCall::Text && c.text.starts_with("File: "))
      return {page.calls.begin() + static_cast<std::ptrdiff_t>(i) + 1, page.calls.end()};
  }
  ADD_FAILURE() << "no file line: no title box";
  return {};
}

std::string shown(const DrawCall& c) {
  if (c.kind == DrawCall::Text)
    return "\"" + c.text + "\" at (" + std::to_string(c.points.at(0).x) + ", " +
           std::to_string(c.points.at(0).y) + ")";
  return "a drawing call of kind " + std::to_string(c.kind) +
         (c.points.empty() ? std::string()
                           : " at (" + std::to_string(c.points[0].x) + ", " +
                                 std::to_string(c.points[0].y) + ")");
}

// The same calls, in order: where they differ, the first difference.
::testing::AssertionResult sameCalls(const std::vector<DrawCall>& got,
                                     const std::vector<DrawCall>& want) {
  for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i)
    if (!(got[i] == want[i]))
      return ::testing::AssertionFailure()
             << "call " << i << " of " << want.size() << " below the title box: "
             << shown(got[i]) << " where the page of short texts has " << shown(want[i]);
  if (got.size() != want.size())
    return ::testing::AssertionFailure() << got.size() << " calls below the title box, the "
                                         << "page of short texts " << want.size();
  return ::testing::AssertionSuccess();
}

// The HEA 300 of the new project (L = 5 m) with every block of the
// stability page: every load row in both planes, lateral-torsional
// buckling with restraints, the deflection rows and the modal block; for
// the vortex page the new project's tube, whose page that is.
class TitleBoxTextsTest
    : public ::testing::TestWithParam<std::tuple<Report, LongTexts>> {
 protected:
  void SetUp() override {
    if (report() == Report::Vortex) m.sectionType = section::Tube;
    test::loadEveryRow(m);
    m.useVipping = 1;
    m.lateralRestraints = 3;
    m.deflectionControl = kTrue;
    m.useModal = 1;
    recalculate(m);
    ASSERT_TRUE(m.calcErrorText.empty()) << m.calcErrorText;
    calcNaturalFrequency(m);
    calcVortexCriticalVelocity(m);
  }
  Report report() const { return std::get<0>(GetParam()); }

  // The page printed by its print command on the recording printer (none
  // where it printed no page).
  const test::RecordingSurface* print(const std::string& projectName,
                                      const std::string& identification) {
    m.projectName = projectName;
    m.identification = identification;
    printers.push_back(std::make_unique<test::RecordingPrinter>());
    test::RecordingPrinter& printer = *printers.back();
    ReportCommands commands(printer);
    switch (report()) {
      case Report::Stability: commands.printStabReport(m); break;
      case Report::Property: commands.printPropReport(m); break;
      case Report::Vortex: commands.printVortexReport(m); break;
    }
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.at(0).text;
    EXPECT_EQ(printer.events, (std::vector<std::string>{"dialog", "begin", "end", "finish"}))
        << "one document of one page";
    return printer.documents.size() == 1 ? printer.documents[0].get() : nullptr;
  }

  test::RecordingUi ui;
  std::unique_ptr<Model> model = test::startedModel(&ui);
  Model& m = *model;
  std::vector<std::unique_ptr<test::RecordingPrinter>> printers;
};

// Every call below the title box (every expression and row, every rule,
// figure and diagram) as on the page of short texts, at the same places;
// no text of the page below its foot nor above its top. (The title box
// grew down by the lines of a long text and moved the page with it: the
// modal rows of the stability page stood below the foot at a name of 1 200
// characters, and from 3 000 characters the page held no calculation.)
TEST_P(TitleBoxTextsTest, TheCalculationPrintsAsWithShortTexts) {
  const LongTexts& texts = std::get<1>(GetParam());
  const std::string shortName = "Hall 2", shortIdent = "Girder B";
  const test::RecordingSurface* shortPage = print(shortName, shortIdent);
  ASSERT_NE(shortPage, nullptr);
  const std::vector<DrawCall> want = belowTheTitleBox(*shortPage);
  ASSERT_GT(want.size(), 50u);
  const test::RecordingSurface* page =
      print(texts.projectName ? test::titleOf(texts.projectName) : shortName,
            texts.identification ? test::titleOf(texts.identification) : shortIdent);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(sameCalls(belowTheTitleBox(*page), want));
  // The foot: 85.5 of the fixed grid's 88 lines, the same share of the
  // measured grid; a text's line cell is 10 dots a point high.
  const double foot = kFootLine / kBodyLines * test::kPageDotsH;
  std::vector<std::string> off;
  for (const DrawCall& c : page->calls)
    if (c.kind == DrawCall::Text && (c.points[0].y + 10 * c.font.size > foot + 1e-6 ||
                                     c.points[0].y < 0))
      off.push_back(shown(c));
  EXPECT_TRUE(off.empty()) << off.size() << " texts below the foot (" << foot
                           << " dots) or above the page, the first " << off.front();
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Report, LongTexts>>& info) {
  return std::string(kReportNames[static_cast<int>(std::get<0>(info.param))]) +
         std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, TitleBoxTextsTest,
    ::testing::Combine(::testing::Values(Report::Stability, Report::Property, Report::Vortex),
                       ::testing::ValuesIn(kLongTexts)),
    caseName);

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
