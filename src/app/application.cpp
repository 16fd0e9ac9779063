#include "application.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>

#include "file_menu.h"
#include "main_window.h"
#include "qt_printer.h"
#include "qt_ui.h"
#include "reports/report_commands.h"
#include "windows.h"

namespace membrix::app {

Application::Application(const QStringList& arguments, std::unique_ptr<ProjectFiles> files,
                         std::function<void(const std::string&)> messageSink,
                         bool listOpenedFiles)
    : model_(std::make_unique<Model>()),
      ui_(std::make_unique<QtUi>()),
      files_(std::move(files)) {
  Model& m = *model_;
  m.ui = ui_.get();
  if (messageSink) ui_->setMessageSink(std::move(messageSink));
  // The window exists before the start-up writes into it.
  main_ = std::make_unique<MainWindow>(m, *ui_);
  main_->fileMenu().commands().listOpenedFiles(listOpenedFiles);
  printer_ = std::make_unique<QtPrinter>(main_.get());
  printCommands_ = std::make_unique<ReportCommands>(*printer_);
  main_->setPrintCommands(printCommands_.get());
  registerWindows(*ui_, m, main_.get());
  StartupEnvironment env;
  env.commandLine = arguments.join(QLatin1Char(' ')).toStdString();
  env.programFolder = QCoreApplication::applicationDirPath().toStdString();
  env.desktopDataFolder =
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
  env.documentsFolder =
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
  env.localeOneDotOne = QLocale().toString(1.1, 'f', 1).toStdString();
  // The File menu's project commands serve the start-up unless a test
  // supplies its own.
  startUp(m, env, files_ ? *files_ : static_cast<ProjectFiles&>(main_->fileMenu()));
}

Application::~Application() = default;

}  // namespace membrix::app
