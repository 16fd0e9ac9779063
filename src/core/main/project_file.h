// The project file "*.mbx": one whole project as sequential text, one value
// a line (base/sequential_file.h), the format number 131 first. The order of
// the lines depends on two values met on the way: the load mode (end forces
// or member loads) and the section type (the record of its family).
//
// Reading never leaves a half-read project behind: the file is parsed into a
// copy of the model, checked value by value (project_checks.h), and taken
// over only when the whole file was read and every value is valid. The copy
// starts from a new project's data (new_project.h), so that a value the
// file does not hold (the other load mode's loads or end forces, the other
// section families' records) is the new project's, never the one of the
// project open before.
#pragma once

#include <string>
#include <string_view>

namespace membrix {

struct Model;

inline constexpr int kProjectFormat = 131;
inline constexpr const char* kProjectFilter = "*.mbx";
inline constexpr const char* kProjectExtension = "mbx";

// What older format numbers change in the layout of the file. Files of a
// number above 131 read like 131.
struct FormatRules {
  bool combinationRuleFromZero;  // before 119: the rule was stored one lower
  bool oneDeflectionLimit;       // before 131: one limit for both axes
  bool class3WebOption;          // from 120: the HSQ records end with it
};
FormatRules formatRules(int format);

// --- writing -----------------------------------------------------------------

// The lines of the file for the project the model holds (format 131, the
// annex code of nationalAnnex), each ended by CR LF.
std::string projectFileText(const Model& m);

// The same with the project name and identification given in place of the
// model's (the texts typed, before they are stored).
std::string projectFileText(const Model& m, const std::string& projectName,
                            const std::string& identification);

struct ProjectWriteResult {
  bool ok = false;
  std::string reason;  // why the file was not written
};

// Sets nationalAnnexCode from nationalAnnex and writes the file: a temporary
// file beside `path` is renamed over it only when it was written completely,
// so a failure leaves an old file of that name intact. A text that the file
// cannot hold (a line break, a double quote in a quoted text) is refused
// before anything is written.
ProjectWriteResult writeProject(Model& m, const std::string& path);

// --- reading -----------------------------------------------------------------

enum class ProjectReadStatus {
  Read,        // the model holds the project of the file
  NotFound,    // no file of that name
  Unreadable,  // the file exists but cannot be read
  EarlyEnd,    // the file ends before its last value
  Invalid,     // a line that is not a value of its kind, or a value out of range
  NotAProject, // the first line is no format number: no project file at all
};

struct ProjectReadResult {
  ProjectReadStatus status = ProjectReadStatus::Read;
  std::string detail;  // where and why, for the message
  bool ok() const { return status == ProjectReadStatus::Read; }
};

// Reads the file into the model and works out the values derived from it
// (psi factors, national annex, annex defaults, combination factors). On any
// failure the model is left exactly as it was. Refreshes and recalculates
// nothing.
ProjectReadResult readProject(Model& m, const std::string& path);

// The same for the content of a file.
ProjectReadResult readProjectText(Model& m, std::string_view content);

}  // namespace membrix
