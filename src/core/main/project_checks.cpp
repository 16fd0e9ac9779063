// The ranges are those of the input fields, lists and options that set the
// values, so that every project the program itself writes is accepted and a
// file cannot bring a value that no input could (a support case 7, a steel
// grade beyond the list, E = 0, a row beyond its size list, a plate 1E+09
// mm high or a moment of 1E+12 kNm beyond the fields' physical ranges).
#include "main/project_checks.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

#include "analysis/load_consistency.h"
#include "base/sequential_file.h"
#include "input/calc_points_input.h"
#include "input/design_settings.h"
#include "input/end_support.h"
#include "input/endforce_form.h"
#include "input/input_field.h"
#include "input/loading_form.h"
#include "input/setup_form.h"
#include "input/vipping_input.h"
#include "model/model.h"
#include "sections/angles/general_profile.h"

namespace membrix {
namespace {

// Last position of each size list: the rows of the section tables that the
// size lists offer.
namespace sizes {
constexpr int HEA = 23, HEB = 23, HEM = 23, IPE = 17, UPE = 13, INP = 20,
              UNP = 15, UB = 80, UC = 30, UBP = 16, J = 12, PFC = 15, CH = 16,
              SHS = 100, RHS = 157, CFSHS = 104, CFRHS = 118, L1 = 61, L2 = 48,
              L3 = 10, HP = 46;
}  // namespace sizes

std::string shown(double v) { return seq::number(v); }

// How the windows name a value of the file: the window (or frame of the
// main window) and the caption of its field, list or option, with the
// unit its field is typed in, so that a refused file names what the user
// would look for ("Loading: N, row 1"), not the program's own name of the
// value ("loadNValue(1)").
struct Caption {
  const char* value;  // the model's name; a section dimension without its family
  const char* where;
  const char* caption;
  const char* unit = "";
  // The row's number joins the caption (My1, CP2) rather than naming a row
  // of a table ("Loading: q-load q, row 2").
  bool numbered = false;
};

constexpr Caption kCaptions[] = {
    {"format number", "Project file", "format number"},
    {"projectName", "Input", "Project name"},
    {"identification", "Input", "Identification"},
    {"nationalAnnexCode", kSetupCaption, "National Annex"},
    {"gammaM0", kSetupCaption, "gm0"},
    {"gammaM1", kSetupCaption, "gm1"},
    {"eta", kSetupCaption, "Factor n"},
    {"interactionMethod", kSetupCaption, "Interaction factors (method)"},
    {"steelGrade", "Material", "steel grade (position in the list)"},
    {"fy", "Material", "fy", "MPa"},
    {"E", kSetupCaption, "E", "MPa"},
    {"uflimit", kSetupCaption, "Minor Axial Forces (N) and Moments (M)"},
    {"elasticDesign", kSetupCaption, "Cross Section Class 1-2: Elastic design"},
    {"conservativeControl", kSetupCaption, "Conservative control for N+My-Mz"},
    {"ignoreFlangeBuckling", kSetupCaption, "Flange buckling not taken into account"},
    {"ignoreWebBuckling", kSetupCaption, "Web buckling not taken into account"},
    {"deflectionControl", "Load Combinations (LC)", "Incl Deflection control (SLS)"},
    {"combinationRule", "Load Combinations (LC)", "rule (position in the list)"},
    {"defLimitY", kSetupCaption, "Def limit y-axis: L/"},
    {"defLimitZ", kSetupCaption, "Def limit z-axis: L/"},
    {"safetyClass", kSetupCaption, "Safety Class"},
    {"psiQ1Index", kLoadingCaption, "psi of Q1 (position in the list)"},
    {"psiQ2Index", kLoadingCaption, "psi of Q2 (position in the list)"},
    {"loadFactorULSG", kSetupCaption, "ULS Permanent (G)"},
    {"loadFactorULSQ1", kSetupCaption, "ULS Variable (Q1)"},
    {"loadFactorULSQ2", kSetupCaption, "ULS Variable (Q2)"},
    {"loadFactorSLSG", kSetupCaption, "SLS Permanent (G)"},
    {"loadFactorSLSQ1", kSetupCaption, "SLS Variable (Q1)"},
    {"loadFactorSLSQ2", kSetupCaption, "SLS Variable (Q2)"},
    {"rhsOrientation", "RHS", "orientation"},
    {"endPost", kEndSupportCaption, "End Support"},
    {"webStiffeners", kEndSupportCaption, "Vertical web stiffener"},
    {"bucklingCurveChoiceY", "Column data", "Buckling curve Y-axis"},
    {"bucklingCurveChoiceZ", "Column data", "Buckling curve Z-axis"},
    {"bucklingCaseY", "Buckling length factors - Y-axis", "case"},
    {"bucklingCaseZ", "Buckling length factors - Z-axis", "case"},
    {"flangeLoadingOption", "HSQ", "flange loading"},
    {"angleConnection", "L", "connection"},
    {"useModal", "Modal Analysis", "Modal Analysis"},
    {"supportCase", "Support", "support case"},
    {"springRestraint", "Support", "Spring restraint (%)"},
    {"loadMode", "Loading/Endforces", "load mode"},
    {"loadLevel", kVippingCaption, "load level"},
    {"useVipping", "Lateral Torsional Buckling", "Lat tors buckl"},
    {"vippingLengthCase", kVippingCaption, "buckling length"},
    {"lateralRestraints", kVippingCaption, "lateral restraints"},
    {"governingSegment", kVippingCaption, "Beampart"},
    {"manualCFactors", kVippingCaption, "Manual input of C-factors"},
    {"alternativeC1", kVippingCaption, "Alternative calculation of C1"},
    {"vippingCurveCase", kVippingCaption, "buckling curves"},
    {"C1i", kVippingCaption, "C1"},
    {"C2i", kVippingCaption, "C2"},
    {"C3i", kVippingCaption, "C3"},
    {"L", "Member data", "L", "m"},
    {"aStiffener", kEndSupportCaption, "a", "mm"},
    {"kLT", "Lateral Torsional Buckling", "k"},
    {"bucklingLengthFactorY", "Column data", "Buckling length factor Y-axis"},
    {"bucklingLengthFactorZ", "Column data", "Buckling length factor Z-axis"},
    {"Za", kVippingCaption, "Za", "mm"},
    {"NEndforce", kEndforceCaption, "N", "kN"},
    {"MyEndforce", kEndforceCaption, "My", "kNm", true},
    {"MzEndforce", kEndforceCaption, "Mz", "kNm", true},
    {"VyEndforce", kEndforceCaption, "Vy", "kN", true},
    {"VzEndforce", kEndforceCaption, "Vz", "kN", true},
    {"loadNValue", kLoadingCaption, "Axial Force N", "kN"},
    {"loadNCategory", kLoadingCaption, "Axial Force G/Q"},
    {"loadNChecked", kLoadingCaption, "Axial Force check mark"},
    {"loadQValue", kLoadingCaption, "q-load q", "kN/m"},
    {"loadQCategory", kLoadingCaption, "q-load G/Q"},
    {"loadQDirection", kLoadingCaption, "q-load Dir"},
    {"loadQChecked", kLoadingCaption, "q-load check mark"},
    {"loadQt1", kLoadingCaption, "Trapezoidal load q1", "kN/m"},
    {"loadQt2", kLoadingCaption, "Trapezoidal load q2", "kN/m"},
    {"loadQtX1", kLoadingCaption, "Trapezoidal load x of q1", "m"},
    {"loadQtX2", kLoadingCaption, "Trapezoidal load x of q2", "m"},
    {"loadQtCategory", kLoadingCaption, "Trapezoidal load G/Q"},
    {"loadQtDirection", kLoadingCaption, "Trapezoidal load Dir"},
    {"loadQtChecked", kLoadingCaption, "Trapezoidal load check mark"},
    {"loadPMKind", kLoadingCaption, "P/M-load P/M"},
    {"loadPMValue", kLoadingCaption, "P/M-load", "kN/kNm"},
    {"loadPMX", kLoadingCaption, "P/M-load x", "m"},
    {"loadPMCategory", kLoadingCaption, "P/M-load G/Q"},
    {"loadPMDirection", kLoadingCaption, "P/M-load Dir"},
    {"loadPMChecked", kLoadingCaption, "P/M-load check mark"},
    {"sectionType", "Profiles", "section type"},
    {"includeSelfweight", kLoadingCaption, "Include Selfweight"},
    {"calcPointMode", kCalcPointsCaption, "points"},
    {"charPointCount", kCalcPointsCaption, "Number of Points"},
    {"charPointX", kCalcPointsCaption, "CP", "m", true},
    {"terrainCategory", "Vortex shedding", "Terrain category"},
    {"vortexSupportCase", "Vortex shedding", "Support"},
    {"vb", "Vortex shedding", "Wind speed vb", "m/s"},
    {"zHeight", "Vortex shedding", "Height z", "m"},
    {"projectReserved1", "Project file", "reserved line"},
    {"projectReserved2", "Project file", "reserved line"},
    {"boxWeldOption", "Box", "weld"},
    {"flangeLoadHSQSym", "HSQ - Symmetric flange", "flange load", "%"},
    {"class3WebOption", "HSQ", "class 3 web"},
    {"tubeForming", "Tube", "Cold formed/Hot finished"},
    {"britishIProfileType", "U", "profile type"},
    {"britishChannelProfileType", "C", "profile type"},
    {"identGeneral", kGeneralCaption, "Ident"},
    {"classNGeneral", kGeneralCaption, "Cross Section Class N"},
    {"classMyGeneral", kGeneralCaption, "Cross Section Class My"},
    {"classMzGeneral", kGeneralCaption, "Cross Section Class Mz"},
    {"AxGeneral", kGeneralCaption, "Ax", "mm2"},
    {"AyGeneral", kGeneralCaption, "Ay", "mm2"},
    {"AzGeneral", kGeneralCaption, "Az", "mm2"},
    {"IxGeneral", kGeneralCaption, "Ix", "mm4"},
    {"IyGeneral", kGeneralCaption, "Iy", "mm4"},
    {"IzGeneral", kGeneralCaption, "Iz", "mm4"},
    {"IwGeneral", kGeneralCaption, "Iw", "mm6"},
    {"WelyGeneral", kGeneralCaption, "Wel,y", "mm3"},
    {"WelzGeneral", kGeneralCaption, "Wel,z", "mm3"},
    {"WplyGeneral", kGeneralCaption, "Wpl,y", "mm3"},
    {"WplzGeneral", kGeneralCaption, "Wpl,z", "mm3"},
};

// The typed sections: the model's suffix of their dimensions and the
// caption of their window.
// A longer suffix stands before one it ends with (PlateTee before Tee).
constexpr std::pair<const char*, const char*> kSectionWindows[] = {
    {"IDoubleSym", "I - double symmetric"},
    {"ISingleSym", "I - single symmetric"},
    {"BoxNonSym", "Box - Non symmetric flanges"},
    {"HSQSym", "HSQ - Symmetric flange"},
    {"HSQNonSym", "HSQ - Non symmetric flange"},
    {"PlateFlatbar", "Plates + Fb"},
    {"PlateLWeld", "Plate + L weld"},
    {"PlateL", "Plate + Lroll"},
    {"PlateBulbFlat", "Plate + Bf"},
    {"PlateTrapez", "Plate + trapezoid"},
    {"PlateTee", "Plate + T-girder"},
    {"Box", "Box"},
    {"Tee", "T"},
    {"Flatbar", "Flatbar"},
    {"Tube", "Tube"},
};

// The name the message gives a value: "Loading: Axial Force N, row 1",
// "Flatbar: h", "Size (position in the list)"; the model's own name where
// no window shows it.
struct ShownName {
  std::string text;
  std::string unit;
};

ShownName shownName(std::string_view value) {
  int row = 0;
  if (const std::size_t open = value.find('('); open != std::string_view::npos) {
    row = std::atoi(std::string(value.substr(open + 1)).c_str());
    value = value.substr(0, open);
  }
  const std::string rowText = row > 0 ? ", row " + std::to_string(row) : "";
  for (const Caption& c : kCaptions)
    if (value == c.value)
      return {std::string(c.where) + ": " + c.caption +
                  (c.numbered && row > 0 ? std::to_string(row) : rowText),
              c.unit};
  if (value.starts_with("row"))
    return {std::string(value.substr(3)) + ": size (position in the list)", ""};
  // A typed section's dimension: the family's suffix names the window.
  for (const auto& [suffix, window] : kSectionWindows)
    if (value.ends_with(suffix) && value.size() > std::string_view(suffix).size()) {
      value.remove_suffix(std::string_view(suffix).size());
      return {std::string(window) + ": " + std::string(value) + rowText, "mm"};
    }
  return {std::string(value), ""};
}

// Collects the first value that fails its rule, named as its window names
// it (shownName). With `only` set it checks that one value alone, with the
// number the file holds for it in place of the model's (a number its field
// cannot hold, which the reader did not store).
class Checker {
 public:
  struct OneValue {
    std::string_view name;
    double value;
  };

  explicit Checker(std::optional<OneValue> only = std::nullopt) : only_(only) {}

  void range(std::string_view name, double v, double lo, double hi) {
    if (takes(name, v) && !(v >= lo && v <= hi)) {
      const ShownName n = shownName(name);
      problem = n.text + " = " + withUnit(v, n) + " is outside " + shown(lo) + " to " +
                withUnit(hi, n);
    }
  }
  // A range of a setting, compared in single precision as its field does.
  void range(std::string_view name, double v, const SettingRange& r) {
    if (takes(name, v) && !r.contains(v)) range(name, v, r.lo, r.hi);
  }
  void oneOf(std::string_view name, double v, std::initializer_list<double> values) {
    if (!takes(name, v)) return;
    for (double x : values)
      if (v == x) return;
    std::string list;
    for (double x : values) list += (list.empty() ? "" : ", ") + shown(x);
    problem = shownName(name).text + " = " + shown(v) + " is not one of " + list;
  }
  // A choice of option buttons: one of the values its buttons store, named
  // by their captions ("1-2 (1) or 3 (3)").
  void option(std::string_view name, double v, std::span<const OptionButton> buttons) {
    if (!takes(name, v)) return;
    std::string list;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      if (v == buttons[i].value) return;
      list += std::string(i == 0 ? "" : i + 1 == buttons.size() ? " or " : ", ") +
              buttons[i].caption + " (" + std::to_string(buttons[i].value) + ")";
    }
    problem = shownName(name).text + " = " + shown(v) + " is not one of the window's options, " +
              list;
  }
  void atLeast(std::string_view name, double v, double lo) {
    if (takes(name, v) && !(v >= lo && std::isfinite(v))) {
      const ShownName n = shownName(name);
      problem = n.text + " = " + withUnit(v, n) + " must be at least " + withUnit(lo, n);
    }
  }
  void positive(std::string_view name, double v) {
    if (takes(name, v) && !(v > 0 && std::isfinite(v))) {
      const ShownName n = shownName(name);
      problem = n.text + " = " + withUnit(v, n) + " must be greater than 0";
    }
  }
  void notNegative(std::string_view name, double v) {
    if (takes(name, v) && !(v >= 0 && std::isfinite(v))) {
      const ShownName n = shownName(name);
      problem = n.text + " = " + withUnit(v, n) + " must not be negative";
    }
  }
  // The end of a field's physical range (physical::), of either sign.
  void atMost(std::string_view name, double v, double hi) {
    if (takes(name, v) && !(std::abs(v) <= hi)) {
      const ShownName n = shownName(name);
      problem = n.text + " = " + withUnit(v, n) + " is beyond " + withUnit(hi, n);
    }
  }
  // A position along the member (m) beyond its end L (m), which the load
  // check would cut back to L or remove (analysis/load_consistency.h).
  void notBeyondMemberEnd(std::string_view name, double x, float L) {
    if (takes(name, x) && beyondMemberEnd(static_cast<float>(x), L))
      problem = named(name, x) + " is beyond the member end, L = " + shown(L) + " m";
  }
  // A rule of its own for the named value, whose text `why` gives.
  void fail(std::string_view name, std::string why) {
    double ignored = 0;
    if (takes(name, ignored)) problem = std::move(why);
  }
  // The value the checks take for `name`: the file's number where it is
  // the one value checked.
  double valueOf(std::string_view name, double v) const {
    return only_ && only_->name == name ? only_->value : v;
  }

  // Names a value with the unit of its field: "Flatbar: h = 1E+09 mm".
  static std::string named(std::string_view name, double v) {
    const ShownName n = shownName(name);
    return n.text + " = " + withUnit(v, n);
  }

  std::optional<std::string> problem;

 private:
  // Whether the named value is checked now (no problem found yet, and it is
  // the one value checked where there is one), with the value it takes.
  bool takes(std::string_view name, double& v) const {
    if (problem) return false;
    if (!only_) return true;
    if (name != only_->name) return false;
    v = only_->value;
    return true;
  }
  static std::string withUnit(double v, const ShownName& n) {
    return shown(v) + (n.unit.empty() ? "" : " " + n.unit);
  }

  std::optional<OneValue> only_;
};

void category(Checker& c, const char* name, double v) { c.oneOf(name, v, {0, 1, 2}); }
void direction(Checker& c, const char* name, double v) { c.oneOf(name, v, {0, 1}); }
void yesNo(Checker& c, const char* name, double v) { c.oneOf(name, v, {0, 1}); }

void checkHead(Checker& c, const Model& m) {
  if (!getAnnexIndex(m.nationalAnnexCode))
    c.fail("nationalAnnexCode", "Setup: National Annex \"" +
                                    seq::printableExcerpt(m.nationalAnnexCode) +
                                    "\" is no national annex");
  c.range("gammaM0", m.gammaM0, ranges::gammaM);
  c.range("gammaM1", m.gammaM1, ranges::gammaM);
  c.range("eta", m.eta, ranges::eta);
  c.range("interactionMethod", m.interactionMethod, ranges::interactionMethod);
  c.range("steelGrade", m.steelGrade, 0, m.materialLastIndex);
  c.range("fy", m.fy, ranges::fy);
  c.atLeast("E", m.E, ranges::E.lo);
  c.atMost("E", m.E, physical::kElasticModulus);
  c.range("uflimit", m.uflimit, ranges::uflimit);
  c.range("combinationRule", m.combinationRule, ranges::combinationRule);
  c.range("defLimitY", m.defLimitY, ranges::defLimit);
  c.range("defLimitZ", m.defLimitZ, ranges::defLimit);
  c.range("safetyClass", m.safetyClass, ranges::safetyClass);
  c.range("psiQ1Index", m.psiQ1Index, ranges::psiIndex);
  c.range("psiQ2Index", m.psiQ2Index, ranges::psiIndex);
  c.range("loadFactorULSG", m.loadFactorULSG, ranges::loadFactor);
  c.range("loadFactorULSQ1", m.loadFactorULSQ1, ranges::loadFactor);
  c.range("loadFactorULSQ2", m.loadFactorULSQ2, ranges::loadFactor);
  c.range("loadFactorSLSG", m.loadFactorSLSG, ranges::loadFactor);
  c.range("loadFactorSLSQ1", m.loadFactorSLSQ1, ranges::loadFactor);
  c.range("loadFactorSLSQ2", m.loadFactorSLSQ2, ranges::loadFactor);
  yesNo(c, "rhsOrientation", m.rhsOrientation);
  yesNo(c, "endPost", m.endPost);
  yesNo(c, "webStiffeners", m.webStiffeners);
  c.range("bucklingCurveChoiceY", m.bucklingCurveChoiceY, 0, 5);
  c.range("bucklingCurveChoiceZ", m.bucklingCurveChoiceZ, 0, 5);
  c.range("bucklingCaseY", m.bucklingCaseY, 1, 6);
  c.range("bucklingCaseZ", m.bucklingCaseZ, 1, 6);
  yesNo(c, "flangeLoadingOption", m.flangeLoadingOption);
  c.oneOf("angleConnection", m.angleConnection, {1, 2});
  yesNo(c, "useModal", m.useModal);
  c.range("supportCase", m.supportCase, 0, 5);
  c.range("springRestraint", m.springRestraint, 0, 100);
  c.oneOf("loadMode", m.loadMode, {kLoadModeEndForces, kLoadModeMemberLoads});
  c.range("loadLevel", m.loadLevel, 1, 4);
  yesNo(c, "useVipping", m.useVipping);
  c.range("vippingLengthCase", m.vippingLengthCase, 1, 5);  // 5: k typed
  c.range("lateralRestraints", m.lateralRestraints, 0, 6);
  c.range("governingSegment", m.governingSegment, 0, 6);
  c.oneOf("vippingCurveCase", m.vippingCurveCase, {2, 3});
  c.range("C1i", static_cast<float>(m.C1i), 0.2f, 4);
  c.range("C2i", static_cast<float>(m.C2i), 0, 4);
  c.range("C3i", static_cast<float>(m.C3i), 0, 4);
  c.atLeast("L", m.L, 0.05f);  // the length field's rule
  c.atMost("L", m.L, physical::kLength);
  c.positive("aStiffener", m.aStiffener);
  c.positive("kLT", m.kLT);
  c.atMost("kLT", m.kLT, physical::kLengthFactor);
  c.positive("bucklingLengthFactorY", m.bucklingLengthFactorY);
  c.atMost("bucklingLengthFactorY", m.bucklingLengthFactorY, physical::kLengthFactor);
  c.positive("bucklingLengthFactorZ", m.bucklingLengthFactorZ);
  c.atMost("bucklingLengthFactorZ", m.bucklingLengthFactorZ, physical::kLengthFactor);
  c.atMost("Za", m.Za, physical::kDimension);
}

std::string element(const char* name, int i) {
  return std::string(name) + "(" + std::to_string(i) + ")";
}

// A trapezoidal row the load check refuses, named as the Loading window
// shows it, with the values that break its rule and the rule's own text.
std::string refusalText(const Model& m, const TrapezoidalRefusal& r) {
  const int i = r.row;
  const std::string values =
      r.fault == TrapezoidalFault::OppositeSigns
          ? "q1 = " + shown(m.loadQt1[i]) + " kN/m, q2 = " + shown(m.loadQt2[i]) + " kN/m"
          : "x of q1 = " + shown(m.loadQtX1[i]) + " m, x of q2 = " + shown(m.loadQtX2[i]) +
                " m";
  return std::string(kLoadingCaption) + ": Trapezoidal load, row " + std::to_string(i) + ": " +
         values + "; the Loading window refuses it: \"" + r.message() + "\"";
}

void checkLoads(Checker& c, const Model& m) {
  if (m.loadMode != kLoadModeMemberLoads) {
    c.atMost("NEndforce", m.NEndforce, physical::kLoad);
    for (int i = 1; i <= 2; ++i) {
      c.atMost(element("MyEndforce", i).c_str(), m.MyEndforce[i], physical::kLoad);
      c.atMost(element("MzEndforce", i).c_str(), m.MzEndforce[i], physical::kLoad);
      c.atMost(element("VyEndforce", i).c_str(), m.VyEndforce[i], physical::kLoad);
      c.atMost(element("VzEndforce", i).c_str(), m.VzEndforce[i], physical::kLoad);
    }
    return;
  }
  for (int i = 1; i <= 3; ++i) {
    c.atMost(element("loadNValue", i).c_str(), m.loadNValue[i], physical::kLoad);
    c.atMost(element("loadQt1", i).c_str(), m.loadQt1[i], physical::kLoad);
    c.atMost(element("loadQt2", i).c_str(), m.loadQt2[i], physical::kLoad);
  }
  for (int i = 1; i <= 4; ++i)
    c.atMost(element("loadQValue", i).c_str(), m.loadQValue[i], physical::kLoad);
  for (int i = 1; i <= 8; ++i)
    c.atMost(element("loadPMValue", i).c_str(), m.loadPMValue[i], physical::kLoad);
  for (int i = 1; i <= 3; ++i)
    category(c, element("loadNCategory", i).c_str(), m.loadNCategory[i]);
  for (int i = 1; i <= 4; ++i) {
    category(c, element("loadQCategory", i).c_str(), m.loadQCategory[i]);
    direction(c, element("loadQDirection", i).c_str(), m.loadQDirection[i]);
  }
  for (int i = 1; i <= 3; ++i) {
    c.notNegative(element("loadQtX1", i).c_str(), m.loadQtX1[i]);
    c.notNegative(element("loadQtX2", i).c_str(), m.loadQtX2[i]);
    category(c, element("loadQtCategory", i).c_str(), m.loadQtCategory[i]);
    direction(c, element("loadQtDirection", i).c_str(), m.loadQtDirection[i]);
  }
  for (int i = 1; i <= 8; ++i) {
    c.oneOf(element("loadPMKind", i).c_str(), m.loadPMKind[i], {0, 1});
    c.notNegative(element("loadPMX", i).c_str(), m.loadPMX[i]);
    category(c, element("loadPMCategory", i).c_str(), m.loadPMCategory[i]);
    direction(c, element("loadPMDirection", i).c_str(), m.loadPMDirection[i]);
  }
  // A load beyond the member end: the window shows it, the analysis leaves
  // it out and OK in the window deletes it without a word, so the file is
  // refused: a point load or moment there, a trapezoidal load starting
  // there. A trapezoidal load that starts on the member and ends beyond it
  // is taken as the load check takes it, cut back to L (as the analysis
  // takes it): holdPositionsToMember, once the file is taken. A point load
  // or moment on a support that carries it directly is taken as it stands:
  // the program itself saves one when the cantilever button, which runs no
  // load check, makes a support of a loaded end, and the file must open as
  // it was saved.
  for (int i = 1; i <= 3; ++i) {
    if (m.loadQt1[i] == 0 && m.loadQt2[i] == 0) continue;
    c.notBeyondMemberEnd(element("loadQtX1", i), m.loadQtX1[i], m.L);
  }
  // A trapezoidal row that OK in the Loading window refuses: the analysis
  // leaves it out of every result while the window lists it.
  if (const TrapezoidalRefusal r = firstTrapezoidalRefusal(m); r.fault != TrapezoidalFault::None)
    c.fail(element(r.fault == TrapezoidalFault::OppositeSigns ? "loadQt1" : "loadQtX1", r.row),
           refusalText(m, r));
  for (int i = 1; i <= 8; ++i)
    if (m.loadPMValue[i] != 0) c.notBeyondMemberEnd(element("loadPMX", i), m.loadPMX[i], m.L);
}

// Dimensions of a section, in mm: positive, and within the physical range
// of their fields.
void positives(Checker& c, std::initializer_list<std::pair<const char*, double>> dims) {
  for (const auto& [name, v] : dims) {
    c.positive(name, v);
    c.atMost(name, v, physical::kDimension);
  }
}

void checkSection(Checker& c, const Model& m) {
  const double type = c.valueOf("sectionType", m.sectionType);
  // A number beyond any code (the file's 40000 or 1E+30) is no family.
  const int code = std::fabs(type) <= 32767 ? static_cast<int>(type) : -1;
  switch (code) {
    case section::HEA: c.range("rowHEA", m.rowHEA, 0, sizes::HEA); break;
    case section::HEB: c.range("rowHEB", m.rowHEB, 0, sizes::HEB); break;
    case section::HEM: c.range("rowHEM", m.rowHEM, 0, sizes::HEM); break;
    case section::IPE: c.range("rowIPE", m.rowIPE, 0, sizes::IPE); break;
    case section::UPE: c.range("rowUPE", m.rowUPE, 0, sizes::UPE); break;
    case section::SHS: c.range("rowSHS", m.rowSHS, 0, sizes::SHS); break;
    case section::RHS: c.range("rowRHS", m.rowRHS, 0, sizes::RHS); break;
    case section::CFSHS: c.range("rowCFSHS", m.rowCFSHS, 0, sizes::CFSHS); break;
    case section::CFRHS: c.range("rowCFRHS", m.rowCFRHS, 0, sizes::CFRHS); break;
    case section::AngleEqual: c.range("rowL1", m.rowL1, 0, sizes::L1); break;
    case section::AngleUnequal: c.range("rowL2", m.rowL2, 0, sizes::L2); break;
    case section::INP: c.range("rowINP", m.rowINP, 0, sizes::INP); break;
    case section::UNP: c.range("rowUNP", m.rowUNP, 0, sizes::UNP); break;
    case section::IDoubleSym:
      positives(c, {{"hIDoubleSym", m.hIDoubleSym}, {"bIDoubleSym", m.bIDoubleSym},
                    {"twIDoubleSym", m.twIDoubleSym}, {"tfIDoubleSym", m.tfIDoubleSym}});
      break;
    case section::ISingleSym:
      positives(c, {{"hISingleSym", m.hISingleSym}, {"b1ISingleSym", m.b1ISingleSym},
                    {"b2ISingleSym", m.b2ISingleSym}, {"twISingleSym", m.twISingleSym},
                    {"tf1ISingleSym", m.tf1ISingleSym}, {"tf2ISingleSym", m.tf2ISingleSym}});
      break;
    case section::Box:
      positives(c, {{"hBox", m.hBox}, {"bBox", m.bBox}, {"twBox", m.twBox},
                    {"tfBox", m.tfBox}});
      c.notNegative("aBox", m.aBox);
      c.atMost("aBox", m.aBox, physical::kDimension);
      yesNo(c, "boxWeldOption", m.boxWeldOption);
      break;
    case section::HSQSym:
      positives(c, {{"hHSQSym", m.hHSQSym}, {"b1HSQSym", m.b1HSQSym},
                    {"b2HSQSym", m.b2HSQSym}, {"twHSQSym", m.twHSQSym},
                    {"tf1HSQSym", m.tf1HSQSym}, {"tf2HSQSym", m.tf2HSQSym}});
      c.notNegative("cHSQSym", m.cHSQSym);
      c.atMost("cHSQSym", m.cHSQSym, physical::kDimension);
      c.range("flangeLoadHSQSym", m.flangeLoadHSQSym, 50, 90);
      yesNo(c, "class3WebOption", m.class3WebOption);
      break;
    case section::HSQNonSym:
      positives(c, {{"hHSQNonSym", m.hHSQNonSym}, {"b1HSQNonSym", m.b1HSQNonSym},
                    {"b2HSQNonSym", m.b2HSQNonSym}, {"twHSQNonSym", m.twHSQNonSym},
                    {"tf1HSQNonSym", m.tf1HSQNonSym}, {"tf2HSQNonSym", m.tf2HSQNonSym}});
      c.notNegative("cHSQNonSym", m.cHSQNonSym);
      c.atMost("cHSQNonSym", m.cHSQNonSym, physical::kDimension);
      yesNo(c, "class3WebOption", m.class3WebOption);
      break;
    case section::Tee:
      positives(c, {{"hTee", m.hTee}, {"bTee", m.bTee}, {"twTee", m.twTee},
                    {"tfTee", m.tfTee}});
      break;
    case section::BoxNonSym:
      positives(c, {{"hBoxNonSym", m.hBoxNonSym}, {"b1BoxNonSym", m.b1BoxNonSym},
                    {"b2BoxNonSym", m.b2BoxNonSym}, {"twBoxNonSym", m.twBoxNonSym},
                    {"tf1BoxNonSym", m.tf1BoxNonSym}, {"tf2BoxNonSym", m.tf2BoxNonSym}});
      c.notNegative("cBoxNonSym", m.cBoxNonSym);
      c.atMost("cBoxNonSym", m.cBoxNonSym, physical::kDimension);
      break;
    case section::Flatbar:
      positives(c, {{"hFlatbar", m.hFlatbar}, {"tFlatbar", m.tFlatbar}});
      break;
    case section::Tube:
      positives(c, {{"dTube", m.dTube}, {"tTube", m.tTube}});
      yesNo(c, "tubeForming", m.tubeForming);
      break;
    case section::General:
      // The classes its window offers; the profile's resistances know no
      // class 4 (no effective section).
      c.option("classNGeneral", m.classNGeneral, generalClassOptions(&Model::classNGeneral));
      c.option("classMyGeneral", m.classMyGeneral, generalClassOptions(&Model::classMyGeneral));
      c.option("classMzGeneral", m.classMzGeneral, generalClassOptions(&Model::classMzGeneral));
      // Properties, not dimensions: each within its own physical range.
      for (const auto& [name, v, largest] :
           {std::tuple{"AxGeneral", m.AxGeneral, physical::kArea},
            std::tuple{"AyGeneral", m.AyGeneral, physical::kArea},
            std::tuple{"AzGeneral", m.AzGeneral, physical::kArea},
            std::tuple{"IxGeneral", m.IxGeneral, physical::kSecondMoment},
            std::tuple{"IyGeneral", m.IyGeneral, physical::kSecondMoment},
            std::tuple{"IzGeneral", m.IzGeneral, physical::kSecondMoment},
            std::tuple{"IwGeneral", m.IwGeneral, physical::kWarping},
            std::tuple{"WelyGeneral", m.WelyGeneral, physical::kModulus},
            std::tuple{"WelzGeneral", m.WelzGeneral, physical::kModulus},
            std::tuple{"WplyGeneral", m.WplyGeneral, physical::kModulus},
            std::tuple{"WplzGeneral", m.WplzGeneral, physical::kModulus}}) {
        c.positive(name, v);
        c.atMost(name, v, largest);
      }
      break;
    case section::PlateFlatbar:
      positives(c, {{"hPlateFlatbar", m.hPlateFlatbar}, {"b1PlateFlatbar", m.b1PlateFlatbar},
                    {"twPlateFlatbar", m.twPlateFlatbar},
                    {"tf1PlateFlatbar", m.tf1PlateFlatbar}});
      break;
    case section::PlateL:
      c.range("rowL3", m.rowL3, 0, sizes::L3);
      positives(c, {{"b1PlateL", m.b1PlateL}, {"tf1PlateL", m.tf1PlateL}});
      break;
    case section::PlateLWeld:
      positives(c, {{"hPlateLWeld", m.hPlateLWeld}, {"b1PlateLWeld", m.b1PlateLWeld},
                    {"b2PlateLWeld", m.b2PlateLWeld}, {"twPlateLWeld", m.twPlateLWeld},
                    {"tf1PlateLWeld", m.tf1PlateLWeld}, {"tf2PlateLWeld", m.tf2PlateLWeld}});
      break;
    case section::PlateBulbFlat:
      c.range("rowHP", m.rowHP, 0, sizes::HP);
      positives(c, {{"b1PlateBulbFlat", m.b1PlateBulbFlat},
                    {"tf1PlateBulbFlat", m.tf1PlateBulbFlat}});
      break;
    case section::PlateTrapez:
      positives(c, {{"hPlateTrapez", m.hPlateTrapez}, {"b1PlateTrapez", m.b1PlateTrapez},
                    {"bPlateTrapez", m.bPlateTrapez}, {"tPlateTrapez", m.tPlateTrapez},
                    {"tf1PlateTrapez", m.tf1PlateTrapez}});
      c.notNegative("aPlateTrapez", m.aPlateTrapez);
      c.atMost("aPlateTrapez", m.aPlateTrapez, physical::kDimension);
      break;
    case section::PlateTee:
      positives(c, {{"hPlateTee", m.hPlateTee}, {"b1PlateTee", m.b1PlateTee},
                    {"b2PlateTee", m.b2PlateTee}, {"twPlateTee", m.twPlateTee},
                    {"tf1PlateTee", m.tf1PlateTee}, {"tf2PlateTee", m.tf2PlateTee}});
      break;
    case section::UB:
      c.range("britishIProfileType", m.britishIProfileType, 1, 3);
      if (m.britishIProfileType == 1) c.range("rowUB", m.rowUB, 0, sizes::UB);
      if (m.britishIProfileType == 2) c.range("rowUC", m.rowUC, 0, sizes::UC);
      if (m.britishIProfileType == 3) c.range("rowUBP", m.rowUBP, 0, sizes::UBP);
      break;
    case section::J: c.range("rowJ", m.rowJ, 0, sizes::J); break;
    case section::PFC:
      c.range("britishChannelProfileType", m.britishChannelProfileType, 1, 2);
      if (m.britishChannelProfileType == 1) c.range("rowPFC", m.rowPFC, 0, sizes::PFC);
      if (m.britishChannelProfileType == 2) c.range("rowCH", m.rowCH, 0, sizes::CH);
      break;
    default:
      c.fail("sectionType", Checker::named("sectionType", type) + " is no section family");
  }
}

void checkTail(Checker& c, const Model& m) {
  yesNo(c, "includeSelfweight", m.includeSelfweight);
  yesNo(c, "calcPointMode", m.calcPointMode);
  c.range("charPointCount", m.charPointCount, 1, 3);
  // A point beyond the member end is taken as the load check takes it, at
  // L (holdPositionsToMember), in either mode and whether or not the count
  // reaches it: the check sets it there whenever the member gets shorter.
  // Beyond the longest member no field could have held it.
  for (int i = 1; i <= 3; ++i) {
    c.notNegative(element("charPointX", i).c_str(), m.charPointX[i]);
    c.atMost(element("charPointX", i).c_str(), m.charPointX[i], physical::kLength);
  }
  c.range("terrainCategory", m.terrainCategory, 0, 4);
  c.range("vortexSupportCase", m.vortexSupportCase, 0, 4);
  c.positive("vb", m.vb);
  c.atMost("vb", m.vb, physical::kWindSpeed);
  c.positive("zHeight", m.zHeight);
  c.atMost("zHeight", m.zHeight, physical::kHeight);
}

// Every rule, in the order of the file.
void checkAll(Checker& c, const Model& m) {
  checkHead(c, m);
  checkLoads(c, m);
  checkSection(c, m);
  checkTail(c, m);
}

}  // namespace

std::optional<std::string> projectProblem(const Model& m) {
  Checker c;
  checkAll(c, m);
  if (c.problem) *c.problem += ".";
  return c.problem;
}

std::string valueBeyondItsField(const Model& m, std::string_view name, double value,
                                bool wholeNumber) {
  Checker c(Checker::OneValue{name, value});
  checkAll(c, m);
  // A value without a rule of its own: the range of a 16-bit field, the
  // largest single.
  std::string problem = c.problem ? *c.problem
                        : wholeNumber
                            ? Checker::named(name, value) + " is outside -32768 to 32767"
                            : Checker::named(name, value) + " is beyond " +
                                  seq::number(std::numeric_limits<float>::max());
  return problem + ".";
}

std::string fieldCaption(std::string_view value) { return shownName(value).text; }

std::optional<std::string> refusedTrapezoidalRow(const Model& m) {
  if (m.loadMode != kLoadModeMemberLoads) return std::nullopt;
  const TrapezoidalRefusal r = firstTrapezoidalRefusal(m);
  if (r.fault == TrapezoidalFault::None) return std::nullopt;
  return refusalText(m, r);
}

}  // namespace membrix
