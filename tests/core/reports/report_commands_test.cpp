// The print commands on the recording printer: the dialog, one document per
// copy, the refusals and what a failure while printing does.
#include "reports/report_commands.h"

#include <gtest/gtest.h>

#include <memory>

#include "graphics/canvas.h"
#include "main/main_menus.h"
#include "model/model.h"
#include "core/reports/printed_page.h"
#include "reports/report_page.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/recording_printer.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using Events = std::vector<std::string>;

class PrintCommandTest : public ::testing::Test {
 protected:
  PrintCommandTest() { recalculate(m); }

  test::PrintedPage document(std::size_t i) const {
    return test::PrintedPage(*printer.documents.at(i), m);
  }
  void expectOneMessage(const std::string& text) {
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, text);
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);
  }

  test::RecordingUi ui;
  std::unique_ptr<Model> model = test::startedModel(&ui);
  Model& m = *model;
  test::RecordingPrinter printer;
  ReportCommands commands{printer};
};

TEST_F(PrintCommandTest, CancelPrintsNothingAndSaysNothing) {
  printer.copies = std::nullopt;
  commands.printPropReport(m);
  EXPECT_EQ(printer.events, Events{"dialog"});
  EXPECT_TRUE(printer.documents.empty());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PrintCommandTest, EachCopyIsADocumentOfItsOwnWithItsOwnTime) {
  printer.copies = 3;
  printer.times = {{"24.12.2024", 9, 5}, {"24.12.2024", 9, 6}, {"24.12.2024", 10, 0}};
  commands.printPropReport(m);
  EXPECT_EQ(printer.events,
            (Events{"dialog", "begin", "end", "begin", "end", "begin", "end", "finish"}));
  ASSERT_EQ(printer.documents.size(), 3u);
  const char* times[] = {"Time: 9:5", "Time: 9:6", "Time: 10:0"};
  for (std::size_t i = 0; i < 3; ++i) {
    const test::PrintedPage page = document(i);
    EXPECT_TRUE(page.has(times[i])) << i;
    EXPECT_TRUE(page.has("HEA300")) << "a whole page, laid out anew: " << i;
    EXPECT_EQ(page.texts.size(), document(0).texts.size()) << i;
  }
  EXPECT_TRUE(ui.messages.empty());
}

// Printing into a file, the dialog offers the project file's name and the
// report, in the folder where the file dialogs start: the second report
// does not replace the first, nor one project's report another's.
TEST_F(PrintCommandTest, TheDialogOffersAFileNamedAfterTheProjectAndTheReport) {
  printer.copies = std::nullopt;
  m.projectName = "beam";
  m.projectPath = "/home/eng/hall/B12.mbx";
  commands.printPropReport(m);
  commands.printStabReport(m);
  commands.printVortexReport(m);
  m.projectPath = "New File";
  m.documentsFolder = "/home/eng/Documents/";
  commands.printStabReport(m);
  ASSERT_EQ(printer.jobs.size(), 4u);
  EXPECT_EQ(printer.jobs[0].fileName, "B12 - property.pdf");
  EXPECT_EQ(printer.jobs[1].fileName, "B12 - stability.pdf");
  EXPECT_EQ(printer.jobs[2].fileName, "B12 - vortex.pdf");
  EXPECT_EQ(printer.jobs[3].fileName, "beam - stability.pdf");
  EXPECT_EQ(printer.jobs[0].folder, "/home/eng/hall/");
  EXPECT_EQ(printer.jobs[3].folder, "/home/eng/Documents/");
}

TEST(ReportFileName, FromTheFileElseTheProjectNameElseTheProgram) {
  auto m = std::make_unique<Model>();
  m->projectPath = "New File";
  struct Case {
    const char* projectName;
    const char* projectPath;
    const char* fileName;
  };
  for (const Case c : {Case{"beam", "New File", "beam - stability.pdf"},
                       // What a file name cannot hold becomes "_".
                       Case{"Hall 3: beam B/12?", "New File", "Hall 3_ beam B_12_ - stability.pdf"},
                       Case{"  ", "/home/eng/Bridge v2.mbx", "Bridge v2 - stability.pdf"},
                       // Two stored projects of the default name.
                       Case{"Project", "/home/eng/Hall 3 purlin.mbx",
                            "Hall 3 purlin - stability.pdf"},
                       Case{"Project", "/home/eng/Hall 3 rafter.mbx",
                            "Hall 3 rafter - stability.pdf"},
                       Case{"", "New File", "Membrix EC3 - stability.pdf"}}) {
    m->projectName = c.projectName;
    m->projectPath = c.projectPath;
    EXPECT_EQ(reportFileName(*m, ReportKind::Stability), c.fileName) << c.projectName;
  }
}

TEST_F(PrintCommandTest, NoCopiesPrintNothing) {
  printer.copies = 0;
  commands.printPropReport(m);
  EXPECT_TRUE(printer.documents.empty());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PrintCommandTest, AFailureInTheSecondCopyAbortsItAndPrintsNoThird) {
  printer.copies = 3;
  printer.failDocument = 2;
  printer.failCall = 40;  // well inside the page: after the header's 23 calls
  commands.printPropReport(m);
  EXPECT_EQ(printer.events, (Events{"dialog", "begin", "end", "begin", "abort"}));
  ASSERT_EQ(printer.documents.size(), 2u);
  EXPECT_EQ(printer.documents[1]->calls.size(), 39u) << "the copy ends at the fault";
  expectOneMessage("The report was not printed: printer fault");
}

TEST_F(PrintCommandTest, APrinterThatDoesNotStartIsReported) {
  printer.failToStart = true;
  commands.printPropReport(m);
  EXPECT_EQ(printer.events, (Events{"dialog", "begin"}));
  expectOneMessage("The report was not printed: the printer did not start");
}

TEST_F(PrintCommandTest, AGradeOutsideTheMaterialTableIsNotReadOutOfBounds) {
  m.steelGrade = 31;
  commands.printPropReport(m);
  EXPECT_EQ(printer.events, (Events{"dialog", "begin", "abort"}));
  expectOneMessage("The report was not printed: index 31 outside its table");
}

void pageWithADivisionByZero(ReportPage& p) {
  startPage(p);
  volatile double zero = 0;
  p.m.sketchX = static_cast<float>(1 / zero);
}

TEST_F(PrintCommandTest, AFloatingPointFaultEndsTheCopy) {
  printer.copies = 2;
  printReport(m, printer, pageWithADivisionByZero, ReportKind::Property);
  EXPECT_EQ(printer.events, (Events{"dialog", "begin", "abort"}));
  expectOneMessage("The report was not printed: division by zero");
}

TEST_F(PrintCommandTest, ACopyStartsInBlackWhateverTheOneBeforeLeft) {
  printer.copies = 2;
  printReport(
      m, printer,
      [](ReportPage& p) {
        startPage(p);
        p.c.Print("x");
        p.c.ForeColor = kRed;
      },
      ReportKind::Stability);
  ASSERT_EQ(printer.documents.size(), 2u);
  for (const auto& d : printer.documents) EXPECT_EQ(d->of(test::DrawCall::Text).at(0).colour, kBlack);
}

// What the vortex item calls of the commands.
class SpyCommands : public PrintCommands {
 public:
  void printPropReport(Model&) override { calls.push_back("prop"); }
  void printStabReport(Model&) override { calls.push_back("stab"); }
  void printVortexReport(Model&) override { calls.push_back("vortex"); }
  void calcVortexValues(Model&) override { calls.push_back("vortex values"); }
  Events calls;
};

TEST_F(PrintCommandTest, EveryReportIsRefusedWhileTheLastRecalculationFailed) {
  // A tube the program does not design (class 4): the run fails and the
  // model keeps the results of the run before it.
  m.sectionType = section::Tube;
  m.dTube = 500, m.tTube = 2;
  recalculate(m);
  ASSERT_FALSE(m.calcErrorText.empty());
  const std::string refusal =
      "The report was not printed: Class 4 tube: local buckling (EN 1993-1-6) is not covered. "
      "Choose a thicker tube";
  commands.printPropReport(m);
  commands.printStabReport(m);
  commands.printVortexReport(m);
  ASSERT_EQ(ui.messages.size(), 3u);
  for (const auto& message : ui.messages) EXPECT_EQ(message.text, refusal);
  EXPECT_TRUE(printer.events.empty()) << "refused before the dialog";

  ui.messages.clear();
  SpyCommands spy;
  runMenuCommand(m, "mnuprint2", spy);
  EXPECT_TRUE(spy.calls.empty()) << "refused before the vortex values";
  expectOneMessage(refusal);
}

TEST_F(PrintCommandTest, TheVortexItemWorksOutTheValuesAndPrintsEachCopyFromBlack) {
  // The default tube 300 x 10; the check's values stale until the item
  // works them out (a length changed since the vortex window was used).
  m.sectionType = section::Tube;
  recalculate(m);
  ASSERT_TRUE(m.calcErrorText.empty()) << m.calcErrorText;
  m.vcrit = 0, m.vortexFrequency = 0;
  printer.copies = 2;
  runMenuCommand(m, "mnuprint2", commands);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(printer.events, (Events{"dialog", "begin", "end", "begin", "end", "finish"}));
  ASSERT_EQ(printer.documents.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const test::PrintedPage page = document(i);
    EXPECT_TRUE(page.has("Vortex shedding according to EN 1991-1-4")) << i;
    // Vcrit = 0.3 x 52.17 / 0.18 = 86.96 m/s (the page's own test).
    EXPECT_EQ(page.after("Critical windspeed, Vcrit", 2)->text, "87.0 ") << i;
    // The verdict in green; the copy after it starts in black again.
    EXPECT_EQ(page.one(" OK ").colour, Colour{0x008000}) << i;
    EXPECT_EQ(printer.documents[i]->of(test::DrawCall::Text).at(0).colour, kBlack) << i;
  }
}

TEST_F(PrintCommandTest, TheStabilityReportPrintsOneDocumentPerCopy) {
  printer.copies = 2;
  commands.printStabReport(m);
  EXPECT_EQ(printer.events, (Events{"dialog", "begin", "end", "begin", "end", "finish"}));
  ASSERT_EQ(printer.documents.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const test::PrintedPage page = document(i);
    EXPECT_TRUE(page.has("General: ")) << i;
    EXPECT_TRUE(page.has("  HEA300")) << i;
  }
  EXPECT_TRUE(ui.messages.empty());
}

// The cold-formed square hollow section is "CFRHS" on every page it is
// printed on, as in its window: the property, the stability and the vortex
// page (the last two named it "CHRHS").
TEST_F(PrintCommandTest, TheColdFormedSquareHollowSectionIsCFRHSOnEveryPage) {
  m.sectionType = section::CFSHS;
  recalculate(m);
  ASSERT_TRUE(m.calcErrorText.empty()) << m.calcErrorText;
  for (const char* item : {"mnuprint0", "mnuprint1", "mnuprint2"}) {
    SCOPED_TRACE(item);
    printer.documents.clear();
    runMenuCommand(m, item, commands);
    ASSERT_EQ(printer.documents.size(), 1u);
    int named = 0;
    for (const test::GridText& t : document(0).texts) {
      EXPECT_EQ(t.text.find("CHRHS"), std::string::npos) << t.text;
      if (t.text.find("CFRHS ") != std::string::npos) ++named;
    }
    EXPECT_GE(named, 1);
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PrintCommandTest, AStabilityPageThatFailsIsAbortedAndReported) {
  m.steelGrade = 31;  // the general band's grade name
  commands.printStabReport(m);
  EXPECT_EQ(printer.events, (Events{"dialog", "begin", "abort"}));
  expectOneMessage("The report was not printed: index 31 outside its table");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
