// Where the program finds its data and help folders, and the parts of a
// path that the project commands and the reports take.
#pragma once

#include <string>
#include <string_view>

namespace membrix {

struct Model;

// Environment variables that point the program elsewhere (tests, packaging).
inline constexpr const char* kDataDirVariable = "MEMBRIX_DATA_DIR";
inline constexpr const char* kUserDataDirVariable = "MEMBRIX_USER_DATA_DIR";

// The folder of the shipped data (section tables, material table, default
// settings), with a trailing '/': $MEMBRIX_DATA_DIR when set, else the data
// folder beside the program (a build tree), else ../share/membrix/data.
std::string locateDataFolder(const std::string& programFolder);

// The per-user data folder with a trailing '/': $MEMBRIX_USER_DATA_DIR when
// set, else the folder the desktop gives (may be empty: none).
std::string locateUserDataFolder(const std::string& desktopFolder);

// The folder with a trailing '/'.
std::string withSlash(std::string folder);

// The folder of a path with its final separator, "" for a bare name.
std::string folderOf(const std::string& path);

// A text as part of a file name: each character that a file name cannot
// hold on one desktop or another (and any control code) as "_", without
// leading or trailing blanks and dots; "" when nothing is left.
std::string fileNamePart(std::string_view text);

// Where the file dialogs start: the folder of the current project, else
// the folder of the last open or save dialog, else the user's documents.
std::string startFolder(const Model& m);

}  // namespace membrix
