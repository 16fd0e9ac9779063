#include "pdf_report.h"

#include <QFileInfo>
#include <cstdio>
#include <map>
#include <string>

#include "application.h"
#include "main/project_commands.h"
#include "main_window.h"
#include "model/model.h"
#include "qt_printer.h"

namespace membrix::app {

namespace {

// One line on standard error.
void sayOnStderr(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
}

}  // namespace

int printReportToPdf(const QString& value, const QStringList& arguments) {
  // The report's print menu item.
  static const std::map<QString, std::string> kMenuItems = {
      {QStringLiteral("prop"), "mnuprint0"},
      {QStringLiteral("stab"), "mnuprint1"},
      {QStringLiteral("vortex"), "mnuprint2"}};
  const qsizetype colon = value.indexOf(QLatin1Char(':'));
  const auto item = colon < 0 ? kMenuItems.end() : kMenuItems.find(value.left(colon));
  const QString file = colon < 0 ? QString() : value.mid(colon + 1);
  if (item == kMenuItems.end() || file.isEmpty()) {
    sayOnStderr(std::string(kPrintPdfVariable) + "=" + value.toStdString() +
                ": expected prop, stab or vortex, a colon and the PDF file");
    return 1;
  }

  // A project printed is not one the user opened: the File menu's recent
  // files stay as they are.
  Application app(arguments, nullptr, sayOnStderr, false);
  Model& m = app.model();
  // A project named but not opened: its message is out, and the new
  // project is not what was asked for.
  const std::string named = commandLinePath(m.commandLine);
  if (!named.empty() && m.projectPath != absolutePath(named)) return 1;

  app.printer().printToPdf(QFileInfo(file).absoluteFilePath(), 1);
  app.mainWindow().runCommand(item->second);
  return app.printer().printed() ? 0 : 1;
}

}  // namespace membrix::app
