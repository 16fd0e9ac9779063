// The settings window: EN 1993-1-1 national annex parameters (gammaM0,
// gammaM1 of 6.1, lamdaLT,0 and beta of 6.3.2.3, the interaction method of
// 6.3.3), eta of EN 1993-1-5 5.1, the EN 1990 combination rule with its
// class and psi factors, and the deflection limits.
//
// Departures from the window's first design:
// - The list choices made while the window fills itself apply their model
//   changes once, followed by one recalculation, instead of one
//   recalculation per list.
// - A typed fy and a new grade set the annex defaults (eta follows fy)
//   before the recalculation, so that its results use the new eta.
// - A rule that an annex or grade forces (NORSOK: "ULS/SLS") is shown at
//   once, with its frames, not at the next activation.
// - Under NORSOK the reliability-class frame of Norway is shown: its class
//   factor on Q applies to NORSOK as well and must not act unseen.
#include "input/setup_form.h"

#include "base/number_format.h"
#include "input/combination_choice.h"
#include "input/design_settings.h"
#include "input/settings_file.h"
#include "input/steel_grade.h"
#include "model/model.h"

namespace membrix {
namespace {

constexpr const char* W = kSetupWindow;

std::function<std::string(const Model&)> to(const char* next) {
  return [next](const Model&) { return std::string(next); };
}

// A setting stored as a single (the model may hold it in a double).
template <class T>
InputField settingField(const char* control, T Model::*target, const char* pattern,
                        SettingRange range, const char* message, const char* next) {
  InputField f;
  f.control = control;
  f.get = [target](const Model& m) { return static_cast<double>(m.*target); };
  f.set = [target](Model& m, double v) {
    m.*target = static_cast<T>(static_cast<float>(v));
  };
  f.pattern = pattern;
  f.accepts = [range](const Model&, float v) { return range.contains(v); };
  f.message = message;
  if (next) f.next = to(next);
  return f;
}

// A deflection limit L/n: n rounded to a whole number, halves to the even
// neighbour; a value beyond a 16-bit number is out of range like any other.
InputField deflectionField(const char* control, int16_t Model::*target,
                           const char* next) {
  InputField f;
  f.control = control;
  f.get = [target](const Model& m) { return static_cast<double>(m.*target); };
  f.set = [target](Model& m, double v) {
    m.*target = static_cast<int16_t>(roundHalfEven(v));
  };
  f.pattern = "#0";
  f.accepts = [](const Model&, float v) {
    return ranges::defLimit.contains(roundHalfEven(v));
  };
  f.message = setup_text::kDeflection;
  f.next = to(next);
  return f;
}

InputForm buildSetupForm() {
  using namespace setup_text;
  InputForm f{W, {}, kSetupCaption};
  auto add = [&f](InputField field) { f.fields.push_back(std::move(field)); };
  add(settingField<double>("igammam0", &Model::gammaM0, "#0.00", ranges::gammaM, kGammaM0,
                           "igammam1"));
  add(settingField<float>("igammam1", &Model::gammaM1, "#0.00", ranges::gammaM, kGammaM1,
                          "ineta"));
  add(settingField<float>("ineta", &Model::eta, "#0.00", ranges::eta, kEta, "rbtnMethod1"));
  add(settingField<float>("ilamdaLT0", &Model::lamdaLT0Rolled, "#0.00", ranges::lamdaLT0,
                          kLamdaLT0, "ibeta"));
  add(settingField<double>("ibeta", &Model::betaRolled, "#0.00", ranges::betaRolled,
                           kBetaRolled, "ilamdaLT0w"));
  add(settingField<float>("ilamdaLT0w", &Model::lamdaLT0Welded, "#0.00", ranges::lamdaLT0,
                          kLamdaLT0, "ibetaw"));
  add(settingField<double>("ibetaw", &Model::betaWelded, "#0.00", ranges::betaWelded,
                           kBetaWelded, "cbofyk"));
  add(settingField<float>("iuflimit", &Model::uflimit, "#0.00", ranges::uflimit, kUflimit,
                          "CheckElastic"));

  InputField fy = settingField<float>("ifyk", &Model::fy, "#00", ranges::fy, kFy, "ie");
  // eta depends on fy (EN 1993-1-5 5.1(2)): the annex defaults come before
  // the recalculation, and the factor fields show them.
  fy.onAccept = [](Model& m) {
    setAnnexDefaults(m, m.nationalAnnex);
    refreshCombinationTexts(m);
  };
  add(std::move(fy));
  add(upTo(settingField<float>("ie", &Model::E, "0.00E+0", ranges::E, kE, "Cbo1993"),
           physical::kElasticModulus, "E-modulus", "MPa"));
  add(deflectionField("idef_limitz", &Model::defLimitZ, "idef_limity"));
  add(deflectionField("idef_limity", &Model::defLimitY, "cbofyk"));

  struct LoadFactorRow {
    const char* control;
    float Model::*target;
    const char* next;
  };
  const LoadFactorRow loadFactors[] = {
      {"iLfULS_G", &Model::loadFactorULSG, "iLfULS_Q1"},
      {"iLfULS_Q1", &Model::loadFactorULSQ1, "iLfULS_Q2"},
      {"iLfULS_Q2", &Model::loadFactorULSQ2, "iLfSLS_G"},
      {"iLfSLS_G", &Model::loadFactorSLSG, "iLfSLS_Q1"},
      {"iLfSLS_Q1", &Model::loadFactorSLSQ1, "iLfSLS_Q2"},
      {"iLfSLS_Q2", &Model::loadFactorSLSQ2, nullptr},
  };
  for (const auto& r : loadFactors) {
    InputField lf = settingField<float>(r.control, r.target, "#0.00", ranges::loadFactor,
                                        kLoadFactor, r.next);
    // The texts of the rule "ULS/SLS" show the factors.
    lf.afterRecalculate = refreshCombinationTexts;
    add(std::move(lf));
  }
  return f;
}

bool userDefined(const Model& m) { return m.nationalAnnex == m.annexUserDefined; }

bool userGrade(const Model& m) { return m.steelGrade == m.materialLastIndex; }

// The frames whose values the engineer may type under the user-defined
// annex only.
ControlUpdates annexFrameUpdates(const Model& m) {
  const double on = userDefined(m) ? 1 : 0;
  return {setNumber(W, "framegamma", Prop::Enabled, on),
          setNumber(W, "framelamdabeta", Prop::Enabled, on),
          setNumber(W, "frameneta", Prop::Enabled, on)};
}

ControlUpdates ruleFrameUpdates(const Model& m) {
  const bool eurocodeRule = m.combinationRule >= rule::Eq610 && m.combinationRule <= rule::Eq610ab;
  ControlUpdates u = {
      setNumber(W, "frPsi", Prop::Visible, eurocodeRule ? 1 : 0),
      setNumber(W, "frULS", Prop::Visible, m.combinationRule == rule::UlsSls ? 1 : 0)};
  for (auto& c : safetyClassFrameUpdates(m)) u.push_back(std::move(c));
  return u;
}

// What the rule list and its frames show, here and in the main window.
void showRule(Model& m) {
  ControlUpdates u = {setNumber(W, "CboLoadComb", Prop::Selected, m.combinationRule)};
  for (auto& c : ruleFrameUpdates(m)) u.push_back(std::move(c));
  m.ui->apply(u);
  showRuleInMainWindow(m);
}

// The class the frame shows becomes the stored class (a class 3 kept from
// Sweden is 2 under Norway). True when it changed.
bool holdSafetyClassToFrame(Model& m) {
  const int16_t shown = shownSafetyClass(m);
  if (shown == m.safetyClass) return false;
  m.safetyClass = shown;
  return true;
}

enum class ClassFrame { None, General, Norway };

ClassFrame classFrame(const Model& m) {
  if (m.combinationRule >= rule::UlsSls) return ClassFrame::None;
  switch (m.nationalAnnex) {
    case annex::NO:
    case annex::NK:
      return ClassFrame::Norway;
    case annex::SW:
    case annex::DK:
    case annex::FI:
      return ClassFrame::General;
    default:
      return ClassFrame::None;
  }
}

// The option check boxes and their flags.
struct OptionBox {
  const char* control;
  int16_t Model::*flag;
};
const OptionBox kOptionBoxes[] = {{"CheckConserControl", &Model::conservativeControl},
                                  {"CheckElastic", &Model::elasticDesign},
                                  {"CheckFlangebuck", &Model::ignoreFlangeBuckling},
                                  {"CheckWebbuck", &Model::ignoreWebBuckling}};

std::vector<std::string> gradeNames(const Model& m) {
  std::vector<std::string> names;
  for (int i = 0; i <= m.materialLastIndex && i < static_cast<int>(m.materialName.size()); ++i)
    names.push_back(m.materialName[static_cast<std::size_t>(i)]);
  return names;
}

std::vector<std::string> annexNames(const Model& m) {
  std::vector<std::string> names;
  for (int i = 0; i <= m.annexUserDefined && i < static_cast<int>(m.annexName.size()); ++i)
    names.push_back(m.annexName[static_cast<std::size_t>(i)]);
  return names;
}

}  // namespace

const InputForm& setupInputForm() {
  static const InputForm form = buildSetupForm();
  return form;
}

int16_t shownSafetyClass(const Model& m) {
  switch (classFrame(m)) {
    case ClassFrame::Norway:
      return m.safetyClass == 1 ? 1 : 2;
    case ClassFrame::General:
      return m.safetyClass == 1 || m.safetyClass == 2 ? m.safetyClass : int16_t{3};
    case ClassFrame::None:
      break;
  }
  return m.safetyClass;
}

ControlUpdates safetyClassFrameUpdates(const Model& m) {
  ControlUpdates u = {setNumber(W, "frameSclass", Prop::Visible, 0),
                      setNumber(W, "frameSclassNorway", Prop::Visible, 0)};
  const int16_t cls = shownSafetyClass(m);
  switch (classFrame(m)) {
    case ClassFrame::Norway:
      u.push_back(setNumber(W, "frameSclassNorway", Prop::Visible, 1));
      u.push_back(setNumber(W, cls == 1 ? "rbtnSafetyNorwayClass1" : "rbtnSafetyNorwayClass24",
                            Prop::Checked, 1));
      break;
    case ClassFrame::General: {
      const char* caption = m.nationalAnnex == annex::SW   ? "Safety Class"
                            : m.nationalAnnex == annex::DK ? "Consequences Class"
                                                           : "Reliability Class";
      u.push_back(setNumber(W, "frameSclass", Prop::Visible, 1));
      u.push_back(setText(W, "frameSclass", caption));
      u.push_back(setNumber(W, "rbtnSafetyClass" + std::to_string(cls), Prop::Checked, 1));
      break;
    }
    case ClassFrame::None:
      break;
  }
  return u;
}

ControlUpdates setupDisplay(const Model& m) {
  const InputForm& form = setupInputForm();
  ControlUpdates u = combinationListUpdates(m, W);
  for (auto& c : ruleFrameUpdates(m)) u.push_back(std::move(c));
  for (const auto& field : form.fields) {
    // A table grade shows its fy as the grade list gives it; the user grade
    // the typed one with three digits at least.
    if (field.control == "ifyk")
      u.push_back(setText(W, "ifyk", userGrade(m) ? fmt(m, m.fy, "#000") : fmtGeneral(m, m.fy)));
    else
      u.push_back(showField(m, form, field));
    // No field has the focus after filling.
    u.push_back(setNumber(W, field.control, Prop::BackColor, kFieldNormalColor));
  }
  u.push_back(setNumber(W, "ifyk", Prop::Enabled, userGrade(m) ? 1 : 0));
  u.push_back(setNumber(W, m.interactionMethod == 1 ? "rbtnMethod1" : "rbtnMethod2",
                        Prop::Checked, 1));
  for (const auto& box : kOptionBoxes)
    u.push_back(setNumber(W, box.control, Prop::Checked, m.*box.flag != 0 ? 1 : 0));
  u.push_back(setItems(W, "Cbo1993", annexNames(m)));
  u.push_back(setNumber(W, "Cbo1993", Prop::Selected, m.nationalAnnex));
  for (auto& c : annexFrameUpdates(m)) u.push_back(std::move(c));
  u.push_back(setItems(W, "cbofyk", gradeNames(m)));
  u.push_back(setNumber(W, "cbofyk", Prop::Selected, m.steelGrade));
  for (auto& c : psiListUpdates(m, W)) u.push_back(std::move(c));
  u.push_back(setItems(W, "lstCombination", combinationTexts(m)));
  return u;
}

void fillSetupForm(Model& m) {
  if (m.interactionMethod != 1) m.interactionMethod = 2;
  setAnnexDefaults(m, m.nationalAnnex);
  holdSafetyClassToFrame(m);
  applyPsiChoices(m);
  // The grade as its list applies it (a table grade's fy by thickness);
  // this also applies the annex defaults again for that fy.
  if (m.steelGrade >= 0 && m.steelGrade <= m.materialLastIndex) changeSteelGrade(m, m.steelGrade);
  showProgramTitle(m);
  showRuleInMainWindow(m);
  m.steps.recalculate(m);
  m.ui->apply(setupDisplay(m));
  refreshCombinationTexts(m);
}

void chooseAnnex(Model& m, int position) {
  if (position < 0 || position > m.annexUserDefined || position >= kAnnexCount) return;
  const int16_t oldRule = m.combinationRule;
  m.nationalAnnex = static_cast<int16_t>(position);
  showProgramTitle(m);
  m.ui->apply(annexFrameUpdates(m));
  setAnnexDefaults(m, m.nationalAnnex);
  holdSafetyClassToFrame(m);
  setCombinationFactors(m, m.nationalAnnex);
  if (m.combinationRule != oldRule)
    showRule(m);
  else
    m.ui->apply(safetyClassFrameUpdates(m));
  m.steps.recalculate(m);
  refreshCombinationTexts(m);
}

void chooseSetupSteelGrade(Model& m, int position) {
  const int16_t oldRule = m.combinationRule;
  if (!changeSteelGrade(m, position)) {
    // Refused (a grade without a yield strength) or not in the list.
    m.ui->apply({setNumber(W, "cbofyk", Prop::Selected, m.steelGrade)});
    return;
  }
  ControlUpdates u = {setNumber(W, "ifyk", Prop::Enabled, userGrade(m) ? 1 : 0)};
  if (!userGrade(m)) u.push_back(setText(W, "ifyk", fmtGeneral(m, m.fy)));
  u.push_back(setNumber("membrix", "cbofyk", Prop::Selected, m.steelGrade));
  m.ui->apply(u);
  if (m.combinationRule != oldRule) showRule(m);
  m.steps.recalculate(m);
}

void chooseSetupCombinationRule(Model& m, int position) {
  if (!storeCombinationRule(m, position)) return;
  if (holdSafetyClassToFrame(m)) setCombinationFactors(m, m.nationalAnnex);
  showRule(m);
  m.steps.recalculate(m);
  refreshCombinationTexts(m);
}

void chooseSetupPsi(Model& m, int which, int position) {
  if (!storePsiChoice(m, which, position)) return;
  m.steps.recalculate(m);
  refreshCombinationTexts(m);
}

void setSetupOption(Model& m, std::string_view checkBox, bool checked) {
  for (const auto& box : kOptionBoxes) {
    if (checkBox != box.control) continue;
    m.*box.flag = checked ? kTrue : kFalse;
    m.steps.recalculate(m);
  }
}

void chooseInteractionMethod(Model& m, int method) {
  if (method != 1 && method != 2) return;
  m.interactionMethod = static_cast<int16_t>(method);
  m.steps.recalculate(m);
}

void chooseSafetyClass(Model& m, std::string_view button) {
  int16_t cls = 0;
  if (button == "rbtnSafetyClass1" || button == "rbtnSafetyNorwayClass1")
    cls = 1;
  else if (button == "rbtnSafetyClass2" || button == "rbtnSafetyNorwayClass24")
    cls = 2;
  else if (button == "rbtnSafetyClass3")
    cls = 3;
  else
    return;
  m.safetyClass = cls;
  setCombinationFactors(m, m.nationalAnnex);
  refreshCombinationTexts(m);
  m.steps.recalculate(m);
}

bool saveSettingsAsDefault(Model& m) { return writeSetupFile(m); }

std::string setupEnterTarget(const Model& m, std::string_view control) {
  if (control == "Cbo1993") return userDefined(m) ? "igammam0" : "CboLoadComb";
  // The lamdaLT,0 and beta fields can be typed under the user-defined annex
  // only; otherwise Enter goes on to where their chain ends.
  if (control == "rbtnMethod1" || control == "rbtnMethod2")
    return userDefined(m) ? "ilamdaLT0" : "cbofyk";
  if (control == "cbofyk") return "ie";
  return {};
}

}  // namespace membrix
