#include "base/folders.h"

#include <cstdlib>
#include <filesystem>

#include "model/model.h"

namespace membrix {

std::string withSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder.push_back('/');
  return folder;
}

std::string locateDataFolder(const std::string& programFolder) {
  if (const char* env = std::getenv(kDataDirVariable); env && *env)
    return withSlash(env);
  namespace fs = std::filesystem;
  fs::path beside = fs::path(programFolder) / "data";
  std::error_code ec;
  if (fs::is_directory(beside, ec)) return withSlash(beside.string());
  fs::path installed = fs::path(programFolder) / ".." / "share" / "membrix" / "data";
  if (fs::is_directory(installed, ec))
    return withSlash(installed.lexically_normal().string());
  return withSlash(beside.string());
}

std::string locateUserDataFolder(const std::string& desktopFolder) {
  if (const char* env = std::getenv(kUserDataDirVariable); env && *env)
    return withSlash(env);
  return desktopFolder.empty() ? std::string() : withSlash(desktopFolder);
}

std::string folderOf(const std::string& path) {
  std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string fileNamePart(std::string_view text) {
  std::string name;
  for (char c : text) {
    const bool refused = static_cast<unsigned char>(c) < 32 ||
                         std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    name += refused ? '_' : c;
  }
  const auto first = name.find_first_not_of(" .");
  if (first == std::string::npos) return {};
  return name.substr(first, name.find_last_not_of(" .") - first + 1);
}

std::string startFolder(const Model& m) {
  if (m.projectPath != kNewFilePath) {
    if (std::string folder = folderOf(m.projectPath); !folder.empty()) return folder;
  }
  return m.lastFolder.empty() ? m.documentsFolder : m.lastFolder;
}

}  // namespace membrix
