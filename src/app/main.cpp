#include <QApplication>

#include "application.h"
#include "main_window.h"
#include "pdf_report.h"

int main(int argc, char* argv[]) {
  const bool printToPdf = qEnvironmentVariableIsSet(membrix::app::kPrintPdfVariable);
  // The print-to-PDF mode shows no window, so it needs no display.
  if (printToPdf && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qtApp(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Membrix"));
  QApplication::setApplicationName(QStringLiteral("Membrix_ns"));
  QStringList args = QApplication::arguments();
  args.removeFirst();
  if (printToPdf)
    return membrix::app::printReportToPdf(
        qEnvironmentVariable(membrix::app::kPrintPdfVariable), args);
  membrix::app::Application app(args);
  app.mainWindow().show();
  return QApplication::exec();
}
