#include "main/project_commands.h"

#include <filesystem>
#include <system_error>

#include "base/folders.h"
#include "base/materials.h"
#include "input/design_settings.h"
#include "main/file_dialog.h"
#include "main/input_windows.h"
#include "main/new_project.h"
#include "main/project_file.h"
#include "model/errors.h"
#include "model/model.h"
#include "run/recalculate.h"

namespace membrix {
namespace {

std::string readFailureText(const ProjectReadResult& r, const std::string& path) {
  switch (r.status) {
    case ProjectReadStatus::NotFound:
      return kCantFindFileText + path;
    case ProjectReadStatus::Unreadable:
      return kCantReadFileText + path + "\n" + r.detail;
    case ProjectReadStatus::EarlyEnd:
    case ProjectReadStatus::Invalid:
    case ProjectReadStatus::NotAProject:
    case ProjectReadStatus::Read:
      break;
  }
  return std::string(kIncompatibleFileText) + "\n" + path + "\n" + r.detail;
}

}  // namespace

std::string saveChangesText(const Model& m) {
  if (m.projectPath == kNewFilePath) return "Save changes to the new project?";
  return "Save changes to " + m.projectPath.substr(folderOf(m.projectPath).size()) + "?";
}

void keepAsSaved(Model& m) { m.savedProjectText = projectFileText(m); }

bool projectChanged(const Model& m, const std::string& typedName,
                    const std::string& typedIdentification) {
  if (typedName == m.projectName && typedIdentification == m.identification)
    return projectFileText(m) != m.savedProjectText;
  return projectFileText(m, typedName, typedIdentification) != m.savedProjectText;
}

const std::vector<std::string>& windowsClosedByOpen() {
  static const std::vector<std::string> windows = {
      "p01", "p02", "p03", "p04", "p05", "p06", "p07", "p08", "p09",
      "p10", "p11", "p15", "p16", "p21", "p22", "p23", "p24", "p25",
      "p26", "p27", "p28", "p31", "p41", "p101", "p102", "p103"};
  return windows;
}

const std::vector<std::string>& windowsClosedByRecentFile() {
  static const std::vector<std::string> windows = [] {
    std::vector<std::string> w;
    for (const std::string& name : windowsClosedByOpen())
      if (name != "p27" && name != "p28") w.push_back(name);
    return w;
  }();
  return windows;
}

std::string commandLinePath(std::string_view commandLine) {
  // The system quotes a path with blanks; a path without quotes is kept
  // whole.
  if (commandLine.size() >= 2 && commandLine.front() == '"' &&
      commandLine.back() == '"')
    commandLine = commandLine.substr(1, commandLine.size() - 2);
  return std::string(commandLine);
}

std::string absolutePath(const std::string& path) {
  if (path.empty()) return path;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // Without a working folder to resolve it against, the path as given.
  if (error) return path;
  return absolute.lexically_normal().string();
}

ProjectCommands::ProjectCommands(Model& m, SettingsStore& store,
                                 FileDialog& dialog, ProjectView& view)
    : m_(m), dialog_(dialog), view_(view), recent_(store) {}

void ProjectCommands::warn(const std::string& text) {
  m_.ui->message(text, MessageIcon::Exclamation, MessageButtons::Ok);
}

void ProjectCommands::showRecentFiles() { m_.ui->apply(recent_.menuUpdates()); }

void ProjectCommands::takeTypedTexts() {
  m_.projectName = view_.projectNameText();
  m_.identification = view_.identificationText();
}

bool ProjectCommands::write(const std::string& path) {
  ProjectWriteResult r = writeProject(m_, path);
  if (!r.ok) {
    warn(kCantSaveFileText + path + "\n" + r.reason);
    return false;
  }
  keepAsSaved(m_);
  return true;
}

bool ProjectCommands::projectChanged() {
  return membrix::projectChanged(m_, view_.projectNameText(), view_.identificationText());
}

// The plain rule asks on New only, and only for a project with a file name,
// whether or not it has changed, and lets Open and closing the program
// drop a changed project unasked: work typed since the last save was lost.
// Here every command that replaces the project, and the end of the
// program, asks exactly when the project has changed.
bool ProjectCommands::releaseProject() {
  if (!projectChanged()) return true;
  switch (m_.ui->message(saveChangesText(m_), MessageIcon::Question,
                         MessageButtons::SaveDiscardCancel)) {
    case Answer::Save: return fileSave();
    case Answer::Discard: return true;
    default: return false;
  }
}

void ProjectCommands::showOpenedProject() {
  try {
    setMaterial(m_, m_.steelGrade);
  } catch (const CalcFailure&) {
    // A grade without a yield strength: the recalculation below meets the
    // same failure and shows it in place of the results.
  }
  view_.showProjectData();
  recalculate(m_);
  showProjectInInputWindows(m_);
}

bool ProjectCommands::open(const std::string& given,
                           const std::vector<std::string>& closing) {
  // Kept, printed and listed as an absolute path, whatever folder the
  // program works in later.
  const std::string path = absolutePath(given);
  ProjectReadResult r = readProject(m_, path);
  if (!r.ok()) {
    warn(readFailureText(r, path));
    return false;
  }
  // Reopening the current file leaves the recent files as they are.
  const bool sameFile = path == m_.projectPath;
  m_.projectPath = path;
  showProgramTitle(m_);
  if (!sameFile && listsFiles_) {
    recent_.add(path);
    showRecentFiles();
  }
  view_.closeWindows(closing);
  if (std::string folder = folderOf(path); !folder.empty()) m_.lastFolder = folder;
  showOpenedProject();
  keepAsSaved(m_);
  return true;
}

bool ProjectCommands::fileNew() {
  // The project is not replaced when it could not be saved.
  if (!releaseProject()) return false;
  newProject(m_);
  recalculate(m_);
  showProjectInInputWindows(m_);
  showProgramTitle(m_);
  // At once, so that no field still shows, and a later save stores, a text
  // of the project before.
  view_.showProjectData();
  keepAsSaved(m_);
  return true;
}

bool ProjectCommands::fileOpen() {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Open;
  request.filter = kProjectFilter;
  request.fileName = kProjectFilter;
  request.defaultExtension = kProjectExtension;
  request.startFolder = startFolder(m_);
  std::optional<std::string> chosen = dialog_.choose(request);
  if (!chosen || chosen->empty()) return false;
  if (!releaseProject()) return false;
  return open(*chosen, windowsClosedByOpen());
}

bool ProjectCommands::openRecent(int index) {
  std::vector<std::string> paths = recent_.entries();
  if (index < 1 || index > static_cast<int>(paths.size())) return false;
  if (!releaseProject()) return false;
  return open(paths[static_cast<std::size_t>(index - 1)], windowsClosedByRecentFile());
}

bool ProjectCommands::fileSave() {
  if (m_.projectPath == kNewFilePath) return fileSaveAs();
  takeTypedTexts();
  return write(m_.projectPath);
}

bool ProjectCommands::fileSaveAs() {
  takeTypedTexts();
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Save;
  request.filter = kProjectFilter;
  request.fileName = m_.projectPath;
  request.defaultExtension = kProjectExtension;
  request.startFolder = startFolder(m_);
  request.confirmOverwrite = true;
  std::optional<std::string> chosen = dialog_.choose(request);
  if (!chosen || chosen->empty()) return false;
  chosen = absolutePath(*chosen);
  if (!write(*chosen)) return false;
  const bool sameFile = *chosen == m_.projectPath;
  m_.projectPath = *chosen;
  if (std::string folder = folderOf(*chosen); !folder.empty()) m_.lastFolder = folder;
  showProgramTitle(m_);
  if (!sameFile && listsFiles_) {
    recent_.add(*chosen);
    showRecentFiles();
  }
  return true;
}

bool ProjectCommands::openCommandLine() {
  if (m_.commandLine.empty()) return false;
  std::string path = commandLinePath(m_.commandLine);
  if (path.empty()) return false;
  return open(path, {});
}

}  // namespace membrix
