#include "reports/report_commands.h"

#include <exception>

#include "base/folders.h"
#include "graphics/surface.h"
#include "model/float_faults.h"
#include "model/model.h"
#include "reports/printer.h"
#include "reports/property_report.h"
#include "reports/report_page.h"
#include "reports/stab_report.h"
#include "reports/vortex_report.h"

namespace membrix {

namespace {

void notPrinted(Model& m, const std::string& reason) {
  m.ui->message(kNotPrintedText + reason, MessageIcon::Exclamation, MessageButtons::Ok);
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Prints one copy as a document of its own; a failure aborts it and is
// passed on.
void printCopy(Model& m, Printer& printer, PageRoutine page) {
  Surface& surface = printer.beginDocument();
  try {
    clearFloatingPointFaults();
    ReportPage p{m, surface.canvas(), printer.now()};
    page(p);
    if (int faults = raisedFloatingPointFaults())
      throw std::runtime_error(floatingPointFaultText(faults));
  } catch (...) {
    printer.abortDocument();
    throw;
  }
  printer.endDocument();
}

}  // namespace

bool refuseWhileCalculationFailed(Model& m) {
  if (m.calcErrorText.empty()) return false;
  notPrinted(m, trimmed(m.calcErrorText));
  return true;
}

std::string reportFileName(const Model& m, ReportKind kind) {
  // The project file's own name, without its folder and extension, tells
  // one project's reports from another's; the project name is the same
  // "Project" in most files.
  std::string name;
  if (m.projectPath != kNewFilePath) {
    name = m.projectPath.substr(folderOf(m.projectPath).size());
    name = fileNamePart(name.substr(0, name.rfind('.')));
  }
  if (name.empty()) name = fileNamePart(m.projectName);
  if (name.empty()) name = kReportTitle;
  const char* report = kind == ReportKind::Property    ? "property"
                       : kind == ReportKind::Stability ? "stability"
                                                       : "vortex";
  return name + " - " + report + ".pdf";
}

void printReport(Model& m, Printer& printer, PageRoutine page, ReportKind kind) {
  if (refuseWhileCalculationFailed(m)) return;
  // The report's arithmetic leaves no flag behind for the calculation.
  FloatingPointFlagsKept callersFlags;
  try {
    const std::optional<int> copies =
        printer.chooseCopies({reportFileName(m, kind), startFolder(m)});
    if (!copies) return;  // cancelled
    for (int copy = 1; copy <= *copies; ++copy) printCopy(m, printer, page);
    printer.finishJob();
  } catch (const std::exception& e) {
    notPrinted(m, e.what());
  } catch (...) {
    notPrinted(m, "the printer failed.");
  }
}

void ReportCommands::printPropReport(Model& m) {
  printReport(m, printer_, printPropPage, ReportKind::Property);
}

void ReportCommands::printStabReport(Model& m) {
  printReport(m, printer_, printStabPage, ReportKind::Stability);
}

void ReportCommands::printVortexReport(Model& m) {
  printReport(m, printer_, printVortexPage, ReportKind::Vortex);
}

}  // namespace membrix
