#include "input/settings_file.h"

#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <variant>

#include "base/sequential_file.h"
#include "input/design_settings.h"
#include "model/model.h"

namespace membrix {
namespace {

enum class Kind {
  Int16,   // 16-bit integer
  Grade,   // 16-bit index into the material list
  Single,  // single-precision number
  Number,  // a double that holds an integer or a decimal
  Truth,   // flag 0 / -1, written #TRUE# / #FALSE#
};

using Target = std::variant<int16_t Model::*, float Model::*, double Model::*>;

// Lines 3 to 30 of the file, in file order; line 1 is the format number and
// line 2 the annex code. `recommended` is what a missing or bad value takes
// (and what the shipped file holds).
struct SetupField {
  const char* name;
  Kind kind;
  Target target;
  SettingRange range;
  double recommended;
};

const SetupField kFields[] = {
    {"gammaM0", Kind::Number, &Model::gammaM0, ranges::gammaM, 1},
    {"gammaM1", Kind::Single, &Model::gammaM1, ranges::gammaM, 1},
    {"eta", Kind::Single, &Model::eta, ranges::eta, 1.2},
    {"interactionMethod", Kind::Int16, &Model::interactionMethod,
     ranges::interactionMethod, 2},
    {"lamdaLT0Rolled", Kind::Single, &Model::lamdaLT0Rolled, ranges::lamdaLT0, 0.4},
    {"betaRolled", Kind::Number, &Model::betaRolled, ranges::betaRolled, 0.75},
    {"lamdaLT0Welded", Kind::Single, &Model::lamdaLT0Welded, ranges::lamdaLT0, 0.4},
    {"betaWelded", Kind::Number, &Model::betaWelded, ranges::betaWelded, 0.75},
    {"steelGrade", Kind::Grade, &Model::steelGrade, {0, 0}, 5},  // S355
    {"fy", Kind::Single, &Model::fy, ranges::fy, 355},
    {"E", Kind::Single, &Model::E, ranges::E, 210000},
    {"uflimit", Kind::Single, &Model::uflimit, ranges::uflimit, 0},
    {"elasticDesign", Kind::Truth, &Model::elasticDesign, {}, 0},
    {"conservativeControl", Kind::Truth, &Model::conservativeControl, {}, 0},
    {"ignoreFlangeBuckling", Kind::Truth, &Model::ignoreFlangeBuckling, {}, 0},
    {"ignoreWebBuckling", Kind::Truth, &Model::ignoreWebBuckling, {}, 0},
    {"combinationRule", Kind::Int16, &Model::combinationRule,
     ranges::combinationRule, rule::Eq610},
    {"defLimitY", Kind::Int16, &Model::defLimitY, ranges::defLimit, 300},
    {"defLimitZ", Kind::Int16, &Model::defLimitZ, ranges::defLimit, 300},
    {"safetyClass", Kind::Int16, &Model::safetyClass, ranges::safetyClass, 2},
    {"psiQ1Index", Kind::Int16, &Model::psiQ1Index, ranges::psiIndex, 6},  // 0.7
    {"psiQ2Index", Kind::Int16, &Model::psiQ2Index, ranges::psiIndex, 6},
    {"loadFactorULSG", Kind::Single, &Model::loadFactorULSG, ranges::loadFactor, 1.35},
    {"loadFactorULSQ1", Kind::Single, &Model::loadFactorULSQ1, ranges::loadFactor, 1.5},
    {"loadFactorULSQ2", Kind::Single, &Model::loadFactorULSQ2, ranges::loadFactor, 1.05},
    {"loadFactorSLSG", Kind::Single, &Model::loadFactorSLSG, ranges::loadFactor, 1},
    {"loadFactorSLSQ1", Kind::Single, &Model::loadFactorSLSQ1, ranges::loadFactor, 1},
    {"loadFactorSLSQ2", Kind::Single, &Model::loadFactorSLSQ2, ranges::loadFactor, 0.7},
};
constexpr int kFirstFieldLine = 3;
static_assert(std::size(kFields) + kFirstFieldLine - 1 == kSetupLines);

constexpr const char* kRecommendedAnnex = "EU";

void store(Model& m, const Target& target, double v) {
  std::visit(
      [&m, v](auto member) {
        using T = std::remove_reference_t<decltype(m.*member)>;
        m.*member = static_cast<T>(v);
      },
      target);
}

double load(const Model& m, const Target& target) {
  return std::visit([&m](auto member) { return static_cast<double>(m.*member); },
                    target);
}

// The steel grade of the recommended settings, or the user grade when the
// material table is too short to hold it.
double recommendedGrade(const Model& m, const SetupField& f) {
  return f.recommended <= m.materialLastIndex ? f.recommended
                                              : m.materialLastIndex;
}

// Why a number is out of its range, with the range: "40000 is outside 100
// to 1500" (a 16-bit setting given a number too large for it is out of range
// like any other), "0 is below 1000" for a range without an upper end.
std::string outside(double v, const SettingRange& r) {
  if (r.hi < ranges::kNoLimit)
    return seq::number(v) + " is outside " + seq::number(r.lo) + " to " + seq::number(r.hi);
  if (v < r.lo) return seq::number(v) + " is below " + seq::number(r.lo);
  return seq::number(v) + " is beyond " + seq::number(std::numeric_limits<float>::max());
}

// The value of one line, or why it cannot be taken.
std::optional<double> parseField(const Model& m, const SetupField& f,
                                 const std::string& text, std::string& why) {
  std::optional<double> v;
  if (f.kind == Kind::Truth) {
    if (auto t = seq::readTruth(text)) v = *t;
  } else {
    v = seq::readNumber(text);
  }
  if (!v) {
    why = "not readable";
    return std::nullopt;
  }
  const SettingRange range =
      f.kind == Kind::Grade ? SettingRange{0, double(m.materialLastIndex)} : f.range;
  switch (f.kind) {
    case Kind::Int16:
    case Kind::Grade: {
      // A 16-bit field takes the nearest whole number, halves to even; a
      // number beyond 16 bits is outside the range of its setting.
      auto i = seq::readInt16(text);
      if (!i || !range.contains(*i)) {
        why = outside(*v, range);
        return std::nullopt;
      }
      return *i;
    }
    case Kind::Single:
    case Kind::Number:
      if (!range.contains(*v)) {
        why = outside(*v, range);
        return std::nullopt;
      }
      return v;
    case Kind::Truth:
      break;
  }
  return v;
}

std::string fieldNumber(const Model& m, const SetupField& f) {
  double v = load(m, f.target);
  switch (f.kind) {
    case Kind::Int16:
    case Kind::Grade: return seq::number(static_cast<int>(v));
    case Kind::Truth: return seq::truth(v != 0);
    case Kind::Single: return seq::number(static_cast<float>(v));
    case Kind::Number: return seq::number(v);
  }
  return {};
}

}  // namespace

void applyRecommendedSettings(Model& m) {
  m.nationalAnnexCode = kRecommendedAnnex;
  for (const SetupField& f : kFields)
    store(m, f.target, f.kind == Kind::Grade ? recommendedGrade(m, f)
                                             : f.recommended);
}

namespace {

// Takes the settings of the file's lines; the report lists what it replaced.
void readSetupLines(Model& m, const std::vector<std::string>& lines,
                    SetupFileReport& report) {
  report.found = true;
  auto line = [&lines](int number) -> const std::string* {
    return number <= static_cast<int>(lines.size())
               ? &lines[static_cast<std::size_t>(number - 1)]
               : nullptr;
  };

  // Line 1, the format number, is not tested: older files read alike.
  // Line 2, the national annex.
  std::optional<std::string> code;
  if (const std::string* text = line(2)) code = seq::readText(*text);
  if (code && getAnnexIndex(*code)) {
    m.nationalAnnexCode = *code;
  } else {
    std::string what = !line(2) ? "missing"
                       : !code  ? "not readable"
                                : "unknown code \"" + seq::printableExcerpt(*code) + "\"";
    report.problems.push_back("line 2, national annex: " + what +
                              " (taken as " + kAnnexNames[0] + ")");
    m.nationalAnnexCode = kRecommendedAnnex;
  }

  int number = kFirstFieldLine;
  for (const SetupField& f : kFields) {
    std::string why = "missing";
    std::optional<double> v;
    const std::string* text = line(number);
    if (text) v = parseField(m, f, *text, why);
    if (!v && f.kind == Kind::Grade && text) {
      // A grade the material table does not hold: the user grade.
      if (auto grade = seq::readInt16(*text); grade && *grade > m.materialLastIndex) {
        report.gradeNotInTable = *grade;
        v = m.materialLastIndex;
      }
    }
    if (!v) {
      report.problems.push_back("line " + std::to_string(number) + ", " +
                                f.name + ": " + why);
      v = f.kind == Kind::Grade ? recommendedGrade(m, f) : f.recommended;
    }
    store(m, f.target, *v);
    ++number;
  }
}

}  // namespace

SetupFileReport readSetupFile(Model& m) {
  SetupFileReport report;
  std::optional<std::vector<std::string>> lines;
  for (const std::string* folder : {&m.userDataFolder, &m.dataFolder}) {
    if (folder->empty()) continue;
    report.path = *folder + kSetupFile;
    lines = seq::readLines(report.path);
    if (lines) break;
  }
  if (!lines) {
    if (report.path.empty()) report.path = kSetupFile;
    applyRecommendedSettings(m);
    return report;
  }
  readSetupLines(m, *lines, report);
  return report;
}

SetupFileReport readSetupText(Model& m, std::string_view content) {
  SetupFileReport report;
  report.path = kSetupFile;
  readSetupLines(m, seq::splitLines(content), report);
  return report;
}

std::string setupFileText(const Model& m) {
  std::string out = seq::number(kSetupFormat) + seq::kLineEnd;
  out += seq::text(getAnnexCode(m.nationalAnnex)) + seq::kLineEnd;
  for (const SetupField& f : kFields) out += fieldNumber(m, f) + seq::kLineEnd;
  return out;
}

bool writeSetupFile(Model& m) {
  m.nationalAnnexCode = getAnnexCode(m.nationalAnnex);
  const std::string path = m.userDataFolder + kSetupFile;
  auto fail = [&m, &path](const std::string& why) {
    m.ui->message("can't save file - " + path + "\n" + why,
                  MessageIcon::Exclamation, MessageButtons::Ok);
    return false;
  };
  // Without a per-user folder the settings would go over the shipped
  // defaults, which belong to the installation.
  if (m.userDataFolder.empty()) return fail("There is no per-user data folder.");
  std::error_code ec;
  std::filesystem::create_directories(m.userDataFolder, ec);
  if (ec) return fail(ec.message());
  std::string error;
  if (!seq::replaceFile(path, setupFileText(m), error)) return fail(error);
  return true;
}

}  // namespace membrix
