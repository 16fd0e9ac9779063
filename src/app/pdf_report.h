// The print-to-PDF mode of the program: with MEMBRIX_PRINT_PDF set to
// <report>:<file> (report prop, stab or vortex) the program shows no
// window: the usual start-up opens the project named on the command line
// (or keeps the new one), then that report's print menu command prints one
// copy on A4 portrait into <file> (relative to the working directory,
// replaced if it exists). Every message goes to standard error as one
// line.
#pragma once

#include <QString>
#include <QStringList>

namespace membrix::app {

inline constexpr const char* kPrintPdfVariable = "MEMBRIX_PRINT_PDF";

// Runs the mode with the variable's value and the program's arguments
// after its name. The exit status: 0 when the file was written; 1 for a
// value without ":" or with another report name, a project that could not
// be opened (no PDF of the new project then), a refused report or a failure
// while printing (no file is left then).
int printReportToPdf(const QString& value, const QStringList& arguments);

}  // namespace membrix::app
