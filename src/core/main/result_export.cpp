#include "main/result_export.h"

#include <charconv>
#include <exception>
#include <system_error>
#include <optional>
#include <string_view>

#include "base/folders.h"
#include "main/file_dialog.h"
#include "model/model.h"
#include "run/detailed_result.h"

namespace membrix {

std::string workbookFileName(const Model& m) {
  std::string name = fileNamePart(m.projectName);
  if (name.empty()) name = "More Results";
  return name + "." + kWorkbookExtension;
}

std::optional<CellNumber> cellNumber(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  std::string plain;  // with "." for the separator, for the conversion
  CellNumber n;
  std::size_t i = 0;
  if (text[i] == '-') plain += text[i++];
  auto digits = [&](int* count) {
    const std::size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') plain += text[i++];
    if (count) *count = static_cast<int>(i - from);
    return i > from;
  };
  bool any = digits(nullptr);
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    plain += '.';
    ++i;
    any = digits(&n.decimals) || any;
  }
  if (!any) return std::nullopt;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    plain += 'E';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    if (!digits(nullptr)) return std::nullopt;
    n.scientific = true;
  }
  if (i != text.size()) return std::nullopt;
  // Whatever the C locale's decimal point.
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), n.value);
  if (error != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
  return n;
}

std::string cellNumberFormat(const CellNumber& n) {
  std::string format = "0";
  if (n.decimals > 0) format += "." + std::string(static_cast<std::size_t>(n.decimals), '0');
  if (n.scientific) format += "E+00";
  return format;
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
