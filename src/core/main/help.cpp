#include "main/help.h"

#include <filesystem>

#include "model/model.h"

namespace membrix {
namespace {

bool isFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string helpDocumentPath(const Model& m, std::string_view document) {
  const std::string path = m.helpFolder + std::string(document);
  if (isFile(path)) return path;
  constexpr std::string_view pdf = ".pdf";
  if (document.ends_with(pdf)) {
    std::string html = path.substr(0, path.size() - pdf.size()) + ".html";
    if (isFile(html)) return html;
  }
  return {};
}

bool openHelpDocument(Model& m, std::string_view document, std::string_view openFailure) {
  const std::string path = helpDocumentPath(m, document);
  if (path.empty()) {
    m.ui->message("can't find file - " + m.helpFolder + std::string(document),
                  MessageIcon::Exclamation, MessageButtons::Ok);
    return false;
  }
  if (!m.ui->openWithDesktop(path)) {
    m.ui->message(openFailure.empty() ? "can't open file - " + path : std::string(openFailure),
                  MessageIcon::Exclamation, MessageButtons::Ok);
    return false;
  }
  return true;
}

void showHelp(Model& m) { openHelpDocument(m, kHelpDocument); }

void searchHelp(Model& m) { openHelpDocument(m, kHelpDocument); }

void openHelpContents(Model& m) { showHelp(m); }

void openHelpSearch(Model& m) { searchHelp(m); }

}  // namespace membrix
