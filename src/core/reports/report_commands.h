// The print commands of the main window's print menus over the engine's
// Printer: each shows the printer dialog, then prints its one-page report
// once per copy, every copy laid out anew as a document of its own.
//
// Refusal, before the dialog, with the exclamation message "The report was
// not printed: <reason>": the last recalculation failed (the model then
// holds the new input beside the results of the run before it, which the
// report would print as one member; the reason is the error text). Cancel
// in the dialog prints nothing and says nothing.
//
// A failure while a copy is printed (the printer does not start or fails,
// the canvas refuses an operation, a floating-point fault, an index outside
// its table) aborts that copy's document, prints no further copy and shows
// the same message with the failure as the reason.
#pragma once

#include <string>

#include "reports/print_commands.h"

namespace membrix {

class Printer;
struct ReportPage;
enum class ReportKind;

inline constexpr const char* kNotPrintedText = "The report was not printed: ";

// Whether printing must be refused because the last recalculation failed;
// shows the message when it does.
bool refuseWhileCalculationFailed(Model& m);

// The name the printer dialog offers for printing the report into a file:
// the project file's name without its extension (a project never saved:
// the project's name as a file name can hold it, else "Membrix EC3"),
// " - ", the report ("property", "stability", "vortex") and ".pdf":
// "beam - stability.pdf", so that one report does not replace another.
std::string reportFileName(const Model& m, ReportKind kind);

// The print command: the refusal, the dialog (offering the report's file
// name in the folder where the file dialogs start), then page(p) on a
// document of its own for each copy.
using PageRoutine = void (*)(ReportPage&);
void printReport(Model& m, Printer& printer, PageRoutine page, ReportKind kind);

class ReportCommands final : public PrintCommands {
 public:
  explicit ReportCommands(Printer& printer) : printer_(printer) {}

  void printPropReport(Model& m) override;
  void printStabReport(Model& m) override;
  void printVortexReport(Model& m) override;
  // calcVortexValues: the vortex check's own routines (PrintCommands).

 private:
  Printer& printer_;
};

}  // namespace membrix
