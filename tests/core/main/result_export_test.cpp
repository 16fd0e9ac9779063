// "Export to Excel": where the workbook goes, what it is called, and what
// the engineer is told in each outcome.
#include "main/result_export.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "main/file_dialog.h"
#include "model/model.h"
#include "run/detailed_result.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// Keeps the request and answers with a path, or cancels (nothing).
class AnsweringDialog : public FileDialog {
 public:
  std::optional<std::string> choose(const FileDialogRequest& r) override {
    requests.push_back(r);
    return answer;
  }
  std::optional<std::string> answer;
  std::vector<FileDialogRequest> requests;
};

class ResultExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::startedModel(&ui);
    // The results of the new project, calculated with the setup in place.
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    ui.clear();
  }
  // A writer that keeps where it wrote and one cell of the grid.
  WorkbookWriter recordingWriter() {
    return [this](const DetailedResultGrid& g, const std::string& path) {
      written.push_back(path);
      title = g.at(0, 0).text;
    };
  }
  test::RecordingUi ui;
  std::unique_ptr<Model> m;
  AnsweringDialog dialog;
  std::vector<std::string> written;
  std::string title;
};

TEST_F(ResultExportTest, AsksWhereWithTheProjectNameThenWritesAndOpensThere) {
  dialog.answer = "/home/eng/results/Project.xlsx";
  EXPECT_EQ(exportDetailedResult(*m, dialog, recordingWriter()), ExportResult::Opened);
  ASSERT_EQ(dialog.requests.size(), 1u);
  const FileDialogRequest& r = dialog.requests[0];
  EXPECT_EQ(r.kind, FileDialogRequest::Kind::Save);
  EXPECT_EQ(r.filter, "*.xlsx");
  EXPECT_EQ(r.fileName, "Project.xlsx");  // the new project's name
  EXPECT_EQ(r.defaultExtension, "xlsx");
  EXPECT_TRUE(r.confirmOverwrite);
  EXPECT_EQ(r.startFolder, "") << "a project never saved has no folder of its own";
  EXPECT_EQ(written, std::vector<std::string>{"/home/eng/results/Project.xlsx"});
  EXPECT_EQ(title, " Parameter");
  EXPECT_EQ(ui.opened, std::vector<std::string>{"/home/eng/results/Project.xlsx"});
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ResultExportTest, ASavedProjectProposesItsOwnFolder) {
  m->projectPath = "/home/eng/hall/beam.mbx";
  exportDetailedResult(*m, dialog, recordingWriter());
  ASSERT_EQ(dialog.requests.size(), 1u);
  EXPECT_EQ(dialog.requests[0].startFolder, "/home/eng/hall/");
}

TEST_F(ResultExportTest, CancelWritesAndSaysNothing) {
  EXPECT_EQ(exportDetailedResult(*m, dialog, recordingWriter()), ExportResult::Cancelled);
  EXPECT_TRUE(written.empty());
  EXPECT_TRUE(ui.opened.empty());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ResultExportTest, AWriteFailureIsReportedAndNothingOpens) {
  dialog.answer = "/nowhere/a.xlsx";
  EXPECT_EQ(exportDetailedResult(*m, dialog,
                                 [](const DetailedResultGrid&, const std::string&) {
                                   throw std::runtime_error("cannot create the file");
                                 }),
            ExportResult::Failed);
  EXPECT_TRUE(ui.opened.empty());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, " Error on transfer data to Excel ");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::None);
  EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);
}

// Nothing of an earlier member goes into a workbook: no dialog, nothing
// written.
TEST_F(ResultExportTest, AfterAFailedCalculationItRefuses) {
  m->calcErrorText = " Calculation Error in the member analysis: division by zero ";
  dialog.answer = "/home/eng/a.xlsx";
  EXPECT_EQ(exportDetailedResult(*m, dialog, recordingWriter()), ExportResult::Refused);
  EXPECT_TRUE(dialog.requests.empty());
  EXPECT_TRUE(written.empty());
  EXPECT_TRUE(ui.opened.empty());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, " No results to export: the last calculation failed ");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);
}

// Written is written: without a program for workbooks the engineer learns
// where the file is, not that the export failed.
TEST_F(ResultExportTest, NoProgramToOpenItNamesWhereTheWorkbookIs) {
  ui.openSucceeds = false;
  dialog.answer = "/home/eng/a.xlsx";
  EXPECT_EQ(exportDetailedResult(*m, dialog, recordingWriter()), ExportResult::Saved);
  EXPECT_EQ(written.size(), 1u);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "The results were saved in /home/eng/a.xlsx\n"
            "No program to open workbooks (.xlsx) was found.");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Information);
}

TEST(WorkbookFileName, IsTheProjectNameThatAFileNameCanHold) {
  struct Case {
    const char* projectName;
    const char* fileName;
  };
  for (const Case& c : {Case{"Project", "Project.xlsx"},
                        Case{"Hall 2/3: beam B1", "Hall 2_3_ beam B1.xlsx"},
                        Case{"a*b?\"c\"<d>|e\\f", "a_b__c__d__e_f.xlsx"},
                        Case{"  Roof  ", "Roof.xlsx"},
                        Case{"", "More Results.xlsx"},
                        Case{" .. ", "More Results.xlsx"}}) {
    Model m;
    m.projectName = c.projectName;
    EXPECT_EQ(workbookFileName(m), c.fileName) << c.projectName;
  }
}

// The grid's cells that show a number go to the workbook as that number,
// with the format that shows it alike; every other text stays a text.
TEST(CellNumber, TheNumberACellShows) {
  struct Case {
    const char* text;
    double value;
    const char* format;
  };
  for (const Case& c : {Case{"15140.900", 15140.9, "0.000"}, Case{"-0.250", -0.25, "0.000"},
                        Case{"0,875", 0.875, "0.000"},  // the decimal comma of a locale
                        Case{"11253 ", 11253, "0"},    // "#0 " of the shear areas
                        Case{" 1.120", 1.12, "0.000"}, Case{"1.235E+6", 1.235e6, "0.000E+00"},
                        Case{"2.5E-05", 2.5e-5, "0.0E+00"}, Case{".95", 0.95, "0.00"},
                        Case{"12.", 12, "0"}}) {
    const auto n = cellNumber(c.text);
    ASSERT_TRUE(n.has_value()) << c.text;
    EXPECT_DOUBLE_EQ(n->value, c.value) << c.text;
    EXPECT_EQ(cellNumberFormat(*n), c.format) << c.text;
  }
  for (const char* text : {"", "  ", "N/A", "q-load", "Line", " Ch 6.3.1.2", "0.50L", "1.2.3",
                           "-", ".", "1E", "1,234.5", " kNm", "Method 1", "1 2"})
    EXPECT_FALSE(cellNumber(text).has_value()) << "'" << text << "'";
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
