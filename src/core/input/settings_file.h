// The settings file "MembrixEC3Setup.dat": the engineer's default design
// settings, 30 lines of sequential text (base/sequential_file.h).
//
// It is read from the per-user data folder when the engineer saved one there,
// else from the shipped data folder, and written to the per-user folder.
// A setting that is missing, unreadable or out of range in the file takes its
// recommended value, so that no start begins with E, a deflection limit or a
// load factor of 0; the reader lists what it replaced, for one message.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace membrix {

struct Model;

inline constexpr const char* kSetupFile = "MembrixEC3Setup.dat";
inline constexpr int kSetupFormat = 131;  // line 1
inline constexpr int kSetupLines = 30;

struct SetupFileReport {
  std::string path;    // the file read, or the last place looked in
  bool found = false;  // false: every setting took its recommended value
  // One line per setting that took its recommended value although the file
  // was found ("line 13, E: missing", "line 2: unknown national annex code
  // \"XX\" ...").
  std::vector<std::string> problems;
  // The steel grade of the file when the material table does not hold it
  // (-1: it does, or the line was not readable): the user-defined grade is
  // taken, with the file's fy. Not a fault of the settings file when the
  // material table is missing or short.
  int gradeNotInTable = -1;
};

// Reads the settings file into the model (after the material table, so that
// the steel grade can be checked against it). Works out nothing derived.
SetupFileReport readSetupFile(Model& m);

// Reads the settings from the text of a settings file, as readSetupFile
// reads a file that was found (the report's path is the file's name).
SetupFileReport readSetupText(Model& m, std::string_view content);

// The 30 lines of the file for the settings the model holds, with the
// annex code of nationalAnnex.
std::string setupFileText(const Model& m);

// Sets nationalAnnexCode from nationalAnnex and saves the settings in the
// per-user data folder (created when missing), replacing the old file only
// when the new one was written completely. A failure shows
// "can't save file - " with the path and the reason; the result says whether
// the file was saved.
bool writeSetupFile(Model& m);

// Gives every setting of the file its recommended value (the values of the
// shipped settings file), annex code "EU".
void applyRecommendedSettings(Model& m);

}  // namespace membrix
