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

// The question before a changed project is replaced or the program ends:
// "Save changes to beam.mbx?" with the file's name, "Save changes to the
// new project?" for one never saved.
std::string saveChangesText(const Model& m);

// The project as it stands becomes the one last made new, opened or saved
// (savedProjectText): unchanged from here on.
void keepAsSaved(Model& m);

// Whether the project has changed since it was last made new, opened or
// saved: whether its file, with the project name and identification as
// typed, would differ from the one it was then. A change undone again is no
// change.
bool projectChanged(const Model& m, const std::string& typedName,
                    const std::string& typedIdentification);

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

  // Whether the project has changed since it was made new, opened or
  // saved, with the texts now typed in iproj and iident.
  bool projectChanged();
  // Before the project is replaced or the program ends: a changed project
  // asks saveChangesText with Save, Discard and Cancel. true: the project
  // may go (unchanged, saved as File, Save does, or discarded); false: it
  // stays as it is (Cancel, or a save that failed or was cancelled).
  bool releaseProject();

  // File, New: releaseProject, then the new project, recalculated, the
  // main window and every open input window refreshed at once
  // (main/input_windows.h). Opening a file refreshes them alike.
  bool fileNew();
  // File, Open: the open dialog, releaseProject, then the chosen file.
  bool fileOpen();
  // The recent entry 1 to 4 of the File menu: releaseProject, then the
  // file.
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

  // Whether the files opened and saved join the recent files (on unless
  // turned off). A run that prints a report and shows no window turns it
  // off: the user's list stays as it was.
  void listOpenedFiles(bool on) { listsFiles_ = on; }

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
  bool listsFiles_ = true;
};

}  // namespace membrix
