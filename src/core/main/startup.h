// The program's start-up: folders, decimal separator, recent files, a new
// project with the tables and settings read, the project shown, and a
// project file named on the command line opened.
#pragma once

#include <string>

namespace membrix {

struct Model;

// What the desktop gives the start-up.
struct StartupEnvironment {
  std::string commandLine;        // as the system passes it; empty: none
  std::string programFolder;      // folder of the program file
  std::string desktopDataFolder;  // the desktop's per-user data folder
  std::string documentsFolder;    // the user's documents folder; empty: none
  std::string localeOneDotOne;    // 1.1 written by the user's locale
};

// The project-file services the start-up calls; the project-file commands
// (File menu) provide them.
class ProjectFiles {
 public:
  virtual ~ProjectFiles() = default;
  // The recent-files entries of the File menu from the settings store.
  virtual void showRecentFiles(Model& m) = 0;
  // Opens the project named on m.commandLine (quotes stripped only when
  // both are there) as File, Open does: a failure is reported in its words
  // and leaves the new project open.
  virtual void openCommandLine(Model& m) = 0;
};

// For a program built without the project-file commands: no recent files,
// and a project named on the command line is reported as not readable.
class NoProjectFiles final : public ProjectFiles {
 public:
  void showRecentFiles(Model&) override {}
  void openCommandLine(Model& m) override;
};

// The start-up, in its order: folders, decimal separator, recent files,
// newProject, initSetup, showProjectData, then the project of the command
// line. A project that cannot be read is reported in the words of File,
// Open and the new project stays open. The project shown last counts as
// unchanged (keepAsSaved).
void startUp(Model& m, const StartupEnvironment& env, ProjectFiles& files);

}  // namespace membrix
