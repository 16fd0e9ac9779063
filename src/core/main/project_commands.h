// The project commands of the File menu: New, Open, Save, Save As, the
// recent-file entries, and the project named on the command line at start.
//
// Every failure is reported in a message box and leaves the open project,
// its path, the caption and the recent files as they were: a file is read
// into a copy of the model and taken over only when it was read whole and
// valid, and a project is saved through a temporary file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "main/recent_files.h"

namespace membrix {

struct Model;
class SettingsStore;
class FileDialog;

inline constexpr const char* kAskSaveText = "Do you want to save the actual project?";
inline constexpr const char* kCantFindFileText = "can't find file - ";
inline constexpr const char* kCantReadFileText = "can't read file - ";
inline constexpr const char* kCantSaveFileText = "can't save file - ";
inline constexpr const char* kIncompatibleFileText =
    " Input file not compatible with this version ";

// What the commands need of the main window.
class ProjectView {
 public:
  virtual ~ProjectView() = default;
  // The texts typed in the fields iproj and iident.
  virtual std::string projectNameText() = 0;
  virtual std::string identificationText() = 0;
  // Closes those of the named windows that are open; creates none.
  virtual void closeWindows(const std::vector<std::string>& windows) = 0;
  // Refills the main window's inputs and caption from the model.
  virtual void showProjectData() = 0;
};

// The section windows that File, Open closes (the plated ones stay open);
// a recent entry also leaves p27 and p28 open.
const std::vector<std::string>& windowsClosedByOpen();
const std::vector<std::string>& windowsClosedByRecentFile();

// The path named on the command line: the text without its enclosing double
// quotes when it has both, else as it stands.
std::string commandLinePath(std::string_view commandLine);

// A project's path as the project keeps it: absolute (a relative path
// taken against the working folder), its "." and ".." steps resolved, its
// letters as they are.
std::string absolutePath(const std::string& path);

class ProjectCommands {
 public:
  ProjectCommands(Model& m, SettingsStore& store, FileDialog& dialog,
                  ProjectView& view);

  // File, New. On a project with a file name asks whether to save it first
  // (Yes, No, Cancel); a save that fails, or Cancel, stops here. Makes the
  // new project, recalculates and refreshes the main window at once.
  bool fileNew();
  // File, Open: the open dialog, then the chosen file.
  bool fileOpen();
  // The recent entry 1 to 4 of the File menu.
  bool openRecent(int index);
  // File, Save: the typed project texts, then the file of the project; a
  // project without a file name is saved as with Save As.
  bool fileSave();
  // File, Save As: the typed project texts, the save dialog, the file; the
  // project then has the new name in its path, caption and recent files.
  bool fileSaveAs();
  // Start-up: opens the file named on the command line, if any. A failure
  // is reported and leaves the new project open.
  bool openCommandLine();

  // Writes the recent entries of the File menu.
  void showRecentFiles();
  RecentFiles& recentFiles() { return recent_; }

 private:
  bool open(const std::string& path, const std::vector<std::string>& closing);
  void showOpenedProject();
  void takeTypedTexts();
  bool write(const std::string& path);
  void warn(const std::string& text);

  Model& m_;
  FileDialog& dialog_;
  ProjectView& view_;
  RecentFiles recent_;
};

}  // namespace membrix
