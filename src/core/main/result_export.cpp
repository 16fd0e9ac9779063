#include "main/result_export.h"

#include <exception>
#include <optional>
#include <string_view>

#include "checks/detailed_result.h"
#include "main/file_dialog.h"
#include "main/project_commands.h"
#include "model/model.h"

namespace membrix {

std::string workbookFileName(const Model& m) {
  std::string name;
  for (char c : m.projectName) {
    // Not in a file name on one desktop or another (and no control code).
    const bool refused = static_cast<unsigned char>(c) < 32 ||
                         std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    name += refused ? '_' : c;
  }
  const auto first = name.find_first_not_of(" .");
  name = first == std::string::npos ? "" : name.substr(first, name.find_last_not_of(" .") - first + 1);
  if (name.empty()) name = "More Results";
  return name + "." + kWorkbookExtension;
}

std::string workbookNotOpenedText(const std::string& path) {
  return "The results were saved in " + path +
         "\nNo program to open workbooks (.xlsx) was found.";
}

ExportResult exportDetailedResult(Model& m, FileDialog& dialog, const WorkbookWriter& write) {
  if (lastRunFailed(m)) {
    m.ui->message(kExportNoResultsMessage, MessageIcon::Exclamation, MessageButtons::Ok);
    return ExportResult::Refused;
  }
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Save;
  request.filter = kWorkbookFilter;
  request.fileName = workbookFileName(m);
  request.defaultExtension = kWorkbookExtension;
  request.startFolder = startFolder(m);
  request.confirmOverwrite = true;
  const std::optional<std::string> path = dialog.choose(request);
  if (!path || path->empty()) return ExportResult::Cancelled;
  try {
    write(detailedResultGrid(m), *path);
  } catch (const std::exception&) {
    m.ui->message(kExportFailedMessage, MessageIcon::None, MessageButtons::Ok);
    return ExportResult::Failed;
  }
  if (m.ui->openWithDesktop(*path)) return ExportResult::Opened;
  // The workbook is there all the same: say where, not that it failed.
  m.ui->message(workbookNotOpenedText(*path), MessageIcon::Information, MessageButtons::Ok);
  return ExportResult::Saved;
}

}  // namespace membrix
