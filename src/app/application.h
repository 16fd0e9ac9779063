// The program's start-up over Qt: the model, the main window, then the
// start-up sequence with the folders and locale the desktop gives.
#pragma once

#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "main/startup.h"
#include "model/model.h"
#include "reports/print_commands.h"

namespace membrix::app {

class MainWindow;
class QtPrinter;
class QtUi;

class Application {
 public:
  // `arguments` are the program's arguments after its name; `files` the
  // project-file services (none: a named project cannot be opened);
  // `messageSink`, when given, takes every message in place of a message
  // box (a run that shows no window); `listOpenedFiles` false leaves the
  // recent files of the File menu as they are (a run that only prints).
  explicit Application(const QStringList& arguments,
                       std::unique_ptr<ProjectFiles> files = nullptr,
                       std::function<void(const std::string&)> messageSink = {},
                       bool listOpenedFiles = true);
  ~Application();

  Model& model() { return *model_; }
  QtUi& ui() { return *ui_; }
  MainWindow& mainWindow() { return *main_; }
  QtPrinter& printer() { return *printer_; }

 private:
  std::unique_ptr<Model> model_;
  std::unique_ptr<QtUi> ui_;
  std::unique_ptr<ProjectFiles> files_;
  // The print menus' commands, which outlive the main window that calls
  // them.
  std::unique_ptr<QtPrinter> printer_;
  std::unique_ptr<PrintCommands> printCommands_;
  std::unique_ptr<MainWindow> main_;
};

}  // namespace membrix::app
