#include "main/project_file.h"

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "base/sequential_file.h"
#include "input/design_settings.h"
#include "main/new_project.h"
#include "main/project_checks.h"
#include "model/model.h"

namespace membrix {
namespace {

// Project files hold a few hundred short lines; anything much larger is not
// one, and is not read into memory whole.
constexpr std::size_t kMaxProjectFileSize = 1 << 20;

std::string fieldName(const char* name, int index) {
  std::string s = name;
  if (index >= 0) s += "(" + std::to_string(index) + ")";
  return s;
}

// Writes each value as one line of its kind. Remembers the first value the
// file cannot hold (a text it would corrupt, a number that is no number).
class Writer {
 public:
  static constexpr bool kReading = false;

  void integer(int16_t v, const char*, int = -1) { line(seq::number(int{v})); }
  void real(float v, const char* name, int index = -1) {
    finite(v, name, index);
    line(seq::number(v));
  }
  void truth(int16_t v, const char*, int = -1) { line(seq::truth(v != 0)); }
  void text(const std::string& v, const char* name, int index = -1) {
    storable(v, StoredText::Quoted, name, index);
    line(seq::text(v));
  }
  void wholeLine(const std::string& v, const char* name, int index = -1) {
    storable(v, StoredText::Line, name, index);
    line(v);
  }
  // An integer value without a decimal point, any other with its digits.
  void variant(double v, const char* name, int index = -1) {
    finite(v, name, index);
    line(seq::number(v));
  }

  std::string out;
  std::optional<std::string> problem;

 private:
  void line(const std::string& s) {
    out += s;
    out += seq::kLineEnd;
  }
  void finite(double v, const char* name, int index) {
    if (!problem && !std::isfinite(v))
      problem = fieldCaption(fieldName(name, index)) + " is not a number";
  }
  void storable(const std::string& v, StoredText kind, const char* name,
                int index) {
    if (problem) return;
    if (auto p = storedTextProblem(v, kind))
      problem = fieldCaption(fieldName(name, index)) + ": " + *p;
  }
};

// A Writer that writes the project name and identification given in
// place of the model's: the file the project would be saved as once the
// texts typed for them are stored.
class TypedHeadWriter : public Writer {
 public:
  TypedHeadWriter(const std::string& projectName, const std::string& identification)
      : projectName_(projectName), identification_(identification) {}

  void wholeLine(const std::string& v, const char* name, int index = -1) {
    const std::string_view field = name;
    Writer::wholeLine(field == "projectName"      ? projectName_
                      : field == "identification" ? identification_
                                                  : v,
                      name, index);
  }

 private:
  const std::string& projectName_;
  const std::string& identification_;
};

struct ReadFailure {
  ProjectReadStatus status;
  std::string detail;
};

// A number that its field cannot hold: beyond 16 bits for an integer,
// beyond the largest single for a real. The message gives the range of the
// field (valueBeyondItsField), as for any other value out of range.
struct BeyondItsField {
  std::string name;  // the model's name, "loadPMKind(3)"
  double value;
  bool wholeNumber;
};

constexpr const char* kProgramName = "Membrix EC3";

// Reads each value from the next line as its kind. A missing line is an
// early end; a line that is not a value of its kind ends the reading.
class Reader {
 public:
  static constexpr bool kReading = true;

  explicit Reader(std::string_view content)
      : rest_(content), ended_(content.empty()) {}

  void integer(int16_t& v, const char* name, int index = -1) {
    v = wholeNumber(next(name, index), name, index);
  }
  void real(float& v, const char* name, int index = -1) {
    const double d = take(seq::readNumber(next(name, index)), "a number", name, index);
    // A number beyond the largest single does not fit the field.
    if (std::fabs(d) > FLT_MAX) throw BeyondItsField{fieldName(name, index), d, false};
    v = static_cast<float>(d);
  }
  // Line 1: a file whose first line is no number is not a project file at
  // all (an image, a document, a file of another program), whatever else
  // it holds; any number is a format number.
  void formatNumber(int16_t& v) {
    const std::string_view first = next("format number", -1);
    const std::optional<double> number = seq::readNumber(first);
    if (!number)
      throw ReadFailure{ProjectReadStatus::NotAProject,
                        std::string("The file is not a project file of ") + kProgramName +
                            ": its first line holds \"" + seq::printableExcerpt(first) +
                            "\", not the format number of a project file."};
    v = wholeNumber(*number, "format number", -1);
  }
  void truth(int16_t& v, const char* name, int index = -1) {
    v = take(seq::readTruth(next(name, index)), "#TRUE# or #FALSE#", name, index);
  }
  void text(std::string& v, const char* name, int index = -1) {
    v = take(seq::readText(next(name, index)), "a text in double quotes", name, index);
  }
  void wholeLine(std::string& v, const char* name, int index = -1) {
    v = std::string(next(name, index));
  }
  // Ends the reading at a value that makes the rest of the layout unknown.
  void refuseUnless(bool valid, const std::string& detail) {
    if (!valid)
      throw ReadFailure{ProjectReadStatus::Invalid,
                        "Line " + std::to_string(line_) + ": " + detail};
  }
  // An empty line is a variant without a value, which counts as 0.
  void variant(double& v, const char* name, int index = -1) {
    std::string_view s = next(name, index);
    if (s.find_first_not_of(" \t") == std::string_view::npos) {
      v = 0;
      return;
    }
    v = take(seq::readNumber(s), "a number", name, index);
  }

 private:
  // A number that the 16-bit field cannot hold is out of range, not "no
  // whole number": the reading ends with the range of its field.
  int16_t wholeNumber(std::string_view line, const char* name, int index) {
    return wholeNumber(take(seq::readNumber(line), "a whole number", name, index), name,
                       index);
  }
  int16_t wholeNumber(double d, const char* name, int index) {
    const std::optional<int16_t> whole = seq::toInt16(d);
    if (!whole) throw BeyondItsField{fieldName(name, index), d, true};
    return *whole;
  }

  std::string_view next(const char* name, int index) {
    if (ended_)
      throw ReadFailure{ProjectReadStatus::EarlyEnd,
                        "The file ends before line " + std::to_string(line_ + 1) + ", " +
                            fieldCaption(fieldName(name, index)) + "."};
    ++line_;
    std::size_t end = rest_.find('\n');
    std::string_view s = rest_.substr(0, end);
    if (end == std::string_view::npos) {
      rest_ = {};
      ended_ = true;
    } else {
      rest_.remove_prefix(end + 1);
      // A file ended by a line end has no further line after it.
      ended_ = rest_.empty();
    }
    if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
    current_ = s;
    return s;
  }

  template <class T>
  T take(const std::optional<T>& v, const char* what, const char* name,
         int index) {
    if (!v) {
      throw ReadFailure{ProjectReadStatus::Invalid,
                        "Line " + std::to_string(line_) + ", " +
                            fieldCaption(fieldName(name, index)) + ", holds \"" +
                            seq::printableExcerpt(current_) + "\", not " + what + "."};
    }
    return *v;
  }

  std::string_view rest_;
  bool ended_;
  std::string_view current_;
  int line_ = 0;
};

// The values of the file in their order, after the format number; the one
// description that both the writer and the reader follow. M is Model for
// reading and const Model for writing.
#define FIELD(x) m.x, #x
#define ELEMENT(x, i) m.x[i], #x, i

template <class Io, class M>
void projectValues(Io& io, M& m, const FormatRules& f) {
  // Head, lines 2 to 59.
  io.wholeLine(FIELD(projectName));
  io.wholeLine(FIELD(identification));
  // The code of the annex in force is written, whatever the text held.
  if constexpr (Io::kReading)
    io.text(FIELD(nationalAnnexCode));
  else
    io.text(getAnnexCode(m.nationalAnnex), "nationalAnnexCode");
  io.variant(FIELD(gammaM0));
  io.real(FIELD(gammaM1));
  io.real(FIELD(eta));
  io.integer(FIELD(interactionMethod));
  io.integer(FIELD(steelGrade));
  io.real(FIELD(fy));
  io.real(FIELD(E));
  io.real(FIELD(uflimit));
  io.truth(FIELD(elasticDesign));
  io.truth(FIELD(conservativeControl));
  io.truth(FIELD(ignoreFlangeBuckling));
  io.truth(FIELD(ignoreWebBuckling));
  io.integer(FIELD(combinationRule));
  if constexpr (Io::kReading)
    if (f.combinationRuleFromZero) m.combinationRule = static_cast<int16_t>(m.combinationRule + 1);
  io.integer(FIELD(defLimitY));
  if (!f.oneDeflectionLimit) {
    io.integer(FIELD(defLimitZ));
  } else if constexpr (Io::kReading) {
    m.defLimitZ = m.defLimitY;
  }
  io.integer(FIELD(safetyClass));
  io.integer(FIELD(psiQ1Index));
  io.integer(FIELD(psiQ2Index));
  io.real(FIELD(loadFactorULSG));
  io.real(FIELD(loadFactorULSQ1));
  io.real(FIELD(loadFactorULSQ2));
  io.real(FIELD(loadFactorSLSG));
  io.real(FIELD(loadFactorSLSQ1));
  io.real(FIELD(loadFactorSLSQ2));
  io.truth(FIELD(deflectionControl));
  io.integer(FIELD(rhsOrientation));
  // Written a second time; this is the value that counts.
  io.truth(FIELD(conservativeControl));
  io.integer(FIELD(endPost));
  io.integer(FIELD(webStiffeners));
  io.integer(FIELD(bucklingCurveChoiceY));
  io.integer(FIELD(bucklingCurveChoiceZ));
  io.integer(FIELD(bucklingCaseY));
  io.integer(FIELD(bucklingCaseZ));
  io.integer(FIELD(flangeLoadingOption));
  io.integer(FIELD(angleConnection));
  io.integer(FIELD(useModal));
  io.integer(FIELD(supportCase));
  io.integer(FIELD(springRestraint));
  io.integer(FIELD(loadMode));
  if constexpr (Io::kReading)
    io.refuseUnless(m.loadMode == kLoadModeEndForces || m.loadMode == kLoadModeMemberLoads,
                    "Loading/Endforces: load mode = " + std::to_string(m.loadMode) +
                        " is not one of 0, 1.");
  io.integer(FIELD(loadLevel));
  io.integer(FIELD(useVipping));
  io.integer(FIELD(vippingLengthCase));
  io.integer(FIELD(lateralRestraints));
  io.integer(FIELD(governingSegment));
  io.truth(FIELD(manualCFactors));
  io.truth(FIELD(alternativeC1));
  io.integer(FIELD(vippingCurveCase));
  io.variant(FIELD(C1i));
  io.variant(FIELD(C2i));
  io.variant(FIELD(C3i));
  io.real(FIELD(L));
  io.real(FIELD(aStiffener));
  io.real(FIELD(kLT));
  io.real(FIELD(bucklingLengthFactorY));
  io.real(FIELD(bucklingLengthFactorZ));

  // Load block: the end forces or the four load tables (row 0 not stored).
  if (m.loadMode == kLoadModeEndForces) {
    io.real(FIELD(NEndforce));
    for (int i = 1; i <= 2; ++i) io.real(ELEMENT(MyEndforce, i));
    for (int i = 1; i <= 2; ++i) io.real(ELEMENT(VyEndforce, i));
    for (int i = 1; i <= 2; ++i) io.real(ELEMENT(MzEndforce, i));
    for (int i = 1; i <= 2; ++i) io.real(ELEMENT(VzEndforce, i));
  } else if (m.loadMode == kLoadModeMemberLoads) {
    for (int i = 1; i <= 3; ++i) {
      io.real(ELEMENT(loadNValue, i));
      io.real(ELEMENT(loadNCategory, i));
      io.truth(ELEMENT(loadNChecked, i));
    }
    for (int i = 1; i <= 4; ++i) {
      io.real(ELEMENT(loadQValue, i));
      io.integer(ELEMENT(loadQCategory, i));
      io.integer(ELEMENT(loadQDirection, i));
      io.truth(ELEMENT(loadQChecked, i));
    }
    for (int i = 1; i <= 3; ++i) {
      io.real(ELEMENT(loadQt1, i));
      io.real(ELEMENT(loadQt2, i));
      io.real(ELEMENT(loadQtX1, i));
      io.real(ELEMENT(loadQtX2, i));
      io.real(ELEMENT(loadQtCategory, i));
      io.real(ELEMENT(loadQtDirection, i));
      io.truth(ELEMENT(loadQtChecked, i));
    }
    for (int i = 1; i <= 8; ++i) {
      io.integer(ELEMENT(loadPMKind, i));
      io.real(ELEMENT(loadPMValue, i));
      io.real(ELEMENT(loadPMX, i));
      io.integer(ELEMENT(loadPMCategory, i));
      io.integer(ELEMENT(loadPMDirection, i));
      io.truth(ELEMENT(loadPMChecked, i));
    }
  }

  // The section type and the record of its family, in the file's order
  // (the welded box keeps aBox after tfBox, the plate with trapezoid
  // stiffener tPlateTrapez between bPlateTrapez and tf1PlateTrapez).
  io.integer(FIELD(sectionType));
  switch (m.sectionType) {
    case section::HEA: io.integer(FIELD(rowHEA)); break;
    case section::HEB: io.integer(FIELD(rowHEB)); break;
    case section::HEM: io.integer(FIELD(rowHEM)); break;
    case section::IPE: io.integer(FIELD(rowIPE)); break;
    case section::UPE: io.integer(FIELD(rowUPE)); break;
    case section::SHS: io.integer(FIELD(rowSHS)); break;
    case section::RHS: io.integer(FIELD(rowRHS)); break;
    case section::CFSHS: io.integer(FIELD(rowCFSHS)); break;
    case section::CFRHS: io.integer(FIELD(rowCFRHS)); break;
    case section::AngleEqual: io.integer(FIELD(rowL1)); break;
    case section::AngleUnequal: io.integer(FIELD(rowL2)); break;
    case section::INP: io.integer(FIELD(rowINP)); break;
    case section::UNP: io.integer(FIELD(rowUNP)); break;
    case section::IDoubleSym:
      io.real(FIELD(hIDoubleSym));
      io.real(FIELD(bIDoubleSym));
      io.real(FIELD(twIDoubleSym));
      io.real(FIELD(tfIDoubleSym));
      break;
    case section::ISingleSym:
      io.real(FIELD(hISingleSym));
      io.real(FIELD(b1ISingleSym));
      io.real(FIELD(b2ISingleSym));
      io.real(FIELD(twISingleSym));
      io.real(FIELD(tf1ISingleSym));
      io.real(FIELD(tf2ISingleSym));
      break;
    case section::Box:
      io.real(FIELD(hBox));
      io.real(FIELD(bBox));
      io.real(FIELD(twBox));
      io.real(FIELD(tfBox));
      io.real(FIELD(aBox));
      io.integer(FIELD(boxWeldOption));
      break;
    case section::HSQSym:
      io.real(FIELD(hHSQSym));
      io.real(FIELD(b1HSQSym));
      io.real(FIELD(b2HSQSym));
      io.real(FIELD(twHSQSym));
      io.real(FIELD(tf1HSQSym));
      io.real(FIELD(tf2HSQSym));
      io.real(FIELD(cHSQSym));
      io.real(FIELD(flangeLoadHSQSym));
      if (f.class3WebOption) {
        io.integer(FIELD(class3WebOption));
      } else if constexpr (Io::kReading) {
        m.class3WebOption = 1;  // "No"
      }
      break;
    case section::HSQNonSym:
      io.real(FIELD(hHSQNonSym));
      io.real(FIELD(b1HSQNonSym));
      io.real(FIELD(b2HSQNonSym));
      io.real(FIELD(twHSQNonSym));
      io.real(FIELD(tf1HSQNonSym));
      io.real(FIELD(tf2HSQNonSym));
      io.real(FIELD(cHSQNonSym));
      if (f.class3WebOption) {
        io.integer(FIELD(class3WebOption));
      } else if constexpr (Io::kReading) {
        m.class3WebOption = 1;  // "No"
      }
      break;
    case section::Tee:
      io.variant(FIELD(hTee));
      io.variant(FIELD(bTee));
      io.variant(FIELD(twTee));
      io.real(FIELD(tfTee));
      break;
    case section::BoxNonSym:
      io.variant(FIELD(hBoxNonSym));
      io.variant(FIELD(b1BoxNonSym));
      io.variant(FIELD(b2BoxNonSym));
      io.variant(FIELD(twBoxNonSym));
      io.variant(FIELD(tf1BoxNonSym));
      io.variant(FIELD(tf2BoxNonSym));
      io.real(FIELD(cBoxNonSym));
      break;
    case section::Flatbar:
      io.real(FIELD(hFlatbar));
      io.real(FIELD(tFlatbar));
      break;
    case section::Tube:
      io.real(FIELD(dTube));
      io.real(FIELD(tTube));
      io.integer(FIELD(tubeForming));
      break;
    case section::General:
      io.text(FIELD(identGeneral));
      io.integer(FIELD(classNGeneral));
      io.integer(FIELD(classMyGeneral));
      io.integer(FIELD(classMzGeneral));
      io.real(FIELD(AxGeneral));
      io.real(FIELD(AyGeneral));
      io.real(FIELD(AzGeneral));
      io.real(FIELD(IxGeneral));
      io.real(FIELD(IyGeneral));
      io.real(FIELD(IzGeneral));
      io.real(FIELD(IwGeneral));
      io.real(FIELD(WelyGeneral));
      io.real(FIELD(WelzGeneral));
      io.real(FIELD(WplyGeneral));
      io.real(FIELD(WplzGeneral));
      break;
    case section::PlateFlatbar:
      io.variant(FIELD(hPlateFlatbar));
      io.variant(FIELD(b1PlateFlatbar));
      io.variant(FIELD(twPlateFlatbar));
      io.real(FIELD(tf1PlateFlatbar));
      break;
    case section::PlateL:
      io.integer(FIELD(rowL3));
      io.variant(FIELD(b1PlateL));
      io.real(FIELD(tf1PlateL));
      break;
    case section::PlateLWeld:
      io.variant(FIELD(hPlateLWeld));
      io.variant(FIELD(b1PlateLWeld));
      io.variant(FIELD(b2PlateLWeld));
      io.variant(FIELD(twPlateLWeld));
      io.variant(FIELD(tf1PlateLWeld));
      io.real(FIELD(tf2PlateLWeld));
      break;
    case section::PlateBulbFlat:
      io.integer(FIELD(rowHP));
      io.variant(FIELD(b1PlateBulbFlat));
      io.real(FIELD(tf1PlateBulbFlat));
      break;
    case section::PlateTrapez:
      io.variant(FIELD(hPlateTrapez));
      io.variant(FIELD(b1PlateTrapez));
      io.variant(FIELD(bPlateTrapez));
      io.real(FIELD(tPlateTrapez));
      io.variant(FIELD(tf1PlateTrapez));
      io.variant(FIELD(aPlateTrapez));
      break;
    case section::PlateTee:
      io.variant(FIELD(hPlateTee));
      io.variant(FIELD(b1PlateTee));
      io.variant(FIELD(b2PlateTee));
      io.variant(FIELD(twPlateTee));
      io.variant(FIELD(tf1PlateTee));
      io.real(FIELD(tf2PlateTee));
      break;
    case section::UB:
      io.integer(FIELD(britishIProfileType));
      switch (m.britishIProfileType) {
        case 1: io.integer(FIELD(rowUB)); break;
        case 2: io.integer(FIELD(rowUC)); break;
        case 3: io.integer(FIELD(rowUBP)); break;
        default: break;
      }
      break;
    case section::J: io.integer(FIELD(rowJ)); break;
    case section::PFC:
      io.integer(FIELD(britishChannelProfileType));
      switch (m.britishChannelProfileType) {
        case 1: io.integer(FIELD(rowPFC)); break;
        case 2: io.integer(FIELD(rowCH)); break;
        default: break;
      }
      break;
    default: break;  // a type without a record
  }

  // Tail, 13 lines; projectReserved2 is the last line of the file.
  io.integer(FIELD(includeSelfweight));
  io.integer(FIELD(calcPointMode));
  io.integer(FIELD(charPointCount));
  for (int i = 1; i <= 3; ++i) io.real(ELEMENT(charPointX, i));
  io.variant(FIELD(Za));
  io.integer(FIELD(terrainCategory));
  io.integer(FIELD(vortexSupportCase));
  io.integer(FIELD(projectReserved1));
  io.real(FIELD(vb));
  io.real(FIELD(zHeight));
  io.real(FIELD(projectReserved2));
}

#undef FIELD
#undef ELEMENT

Writer writtenProject(const Model& m) {
  Writer w;
  w.integer(kProjectFormat, "format number");
  projectValues(w, m, formatRules(kProjectFormat));
  return w;
}

// The values that follow from the file: the psi factors of the chosen list
// entries, the annex of the code, and for the annexes 0 to 7 their partial
// factors (under NORSOK also the rule "ULS/SLS"); the user-defined annex
// keeps the factors of the file.
void deriveValues(Model& m) {
  m.psiQ1 = psiFromIndex(m.psiQ1Index);
  m.psiQ2 = psiFromIndex(m.psiQ2Index);
  m.nationalAnnex = getAnnexIndex(m.nationalAnnexCode).value_or(annex::EU);
  setAnnexDefaults(m, m.nationalAnnex);
  setCombinationFactors(m, m.nationalAnnex);
}

}  // namespace

FormatRules formatRules(int format) {
  return {format < 119, format < 131, format >= 120};
}

std::string projectFileText(const Model& m) { return writtenProject(m).out; }

std::string projectFileText(const Model& m, const std::string& projectName,
                            const std::string& identification) {
  TypedHeadWriter w(projectName, identification);
  w.integer(kProjectFormat, "format number");
  projectValues(w, m, formatRules(kProjectFormat));
  return w.out;
}

ProjectWriteResult writeProject(Model& m, const std::string& path) {
  m.nationalAnnexCode = getAnnexCode(m.nationalAnnex);
  Writer w = writtenProject(m);
  if (w.problem) return {false, *w.problem};
  std::string error;
  if (!seq::replaceFile(path, w.out, error)) return {false, error};
  return {true, {}};
}

ProjectReadResult readProjectText(Model& m, std::string_view content) {
  // Read into a copy, so that a file that fails changes nothing. A file
  // holds one load block, member loads or end forces; the other block of
  // the copy takes a new project's values, not those of the project open
  // before: an end-force file would otherwise leave that project's member
  // loads hidden behind its end forces, shown under "&Loading" and saved
  // with this project (beyond its member end as well). Everything else the
  // file does not hold stays as it was (the other section types' typed
  // dimensions, the entry modes, the figure's choice).
  auto fresh = std::make_unique<Model>(m);
  {
    auto blank = std::make_unique<Model>(m);
    setNewProjectData(*blank);
    static_cast<Loads&>(*fresh) = static_cast<const Loads&>(*blank);
    static_cast<EndForces&>(*fresh) = static_cast<const EndForces&>(*blank);
  }
  try {
    Reader r(content);
    int16_t format = 0;
    r.formatNumber(format);
    projectValues(r, *fresh, formatRules(format));
  } catch (const ReadFailure& f) {
    return {f.status, f.detail};
  } catch (const BeyondItsField& b) {
    // The values read before it decide which rule the value takes (the
    // record of the section type read, the loads of the load mode).
    return {ProjectReadStatus::Invalid,
            valueBeyondItsField(*fresh, b.name, b.value, b.wholeNumber)};
  }
  deriveValues(*fresh);
  // A typed k of the project before is not this project's.
  fresh->kLTTyped = 0;
  if (auto problem = projectProblem(*fresh))
    return {ProjectReadStatus::Invalid, *problem};
  m = std::move(*fresh);
  return {};
}

ProjectReadResult readProject(Model& m, const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::file_status st = fs::status(path, ec);
  if (st.type() == fs::file_type::not_found)
    return {ProjectReadStatus::NotFound, {}};
  if (ec) return {ProjectReadStatus::Unreadable, ec.message()};
  if (st.type() == fs::file_type::directory)
    return {ProjectReadStatus::Unreadable, "It is a folder, not a file."};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {ProjectReadStatus::Unreadable, "The file cannot be opened."};
  std::string content(kMaxProjectFileSize + 1, '\0');
  in.read(content.data(), static_cast<std::streamsize>(content.size()));
  if (in.bad()) return {ProjectReadStatus::Unreadable, "The file cannot be read."};
  content.resize(static_cast<std::size_t>(in.gcount()));
  if (content.size() > kMaxProjectFileSize)
    return {ProjectReadStatus::Invalid, "The file is far larger than a project file."};
  return readProjectText(m, content);
}

}  // namespace membrix
