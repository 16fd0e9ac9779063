#include "main/main_form.h"

#include <cstdlib>

#include "analysis/load_consistency.h"
#include "analysis/load_tables.h"
#include "base/materials.h"
#include "base/number_format.h"
#include "input/combination_choice.h"
#include "input/design_settings.h"
#include "input/steel_grade.h"
#include "main/project_checks.h"
#include "model/errors.h"
#include "model/model.h"
#include "model/section_traits.h"
#include "run/recalculate.h"

namespace membrix {
namespace {

constexpr const char* W = kMainWindow;

// A buckling length factor (>= 0.2, and up to the end of its physical
// range, named as the message names the factor) of one axis; an accepted
// factor is the typed buckling case of that axis.
InputField bucklingFactorField(const char* control, float Model::*factor,
                               int16_t Model::*bucklingCase, const char* message,
                               const char* next, const char* button) {
  const std::string_view text = message;
  const std::string_view name = text.substr(1, text.find(" >=") - 1);
  return upTo(InputField{
      control,
      [factor](const Model& m) { return m.*factor; },
      [factor](Model& m, double v) { m.*factor = static_cast<float>(v); },
      "#0.00",
      [](const Model&, float v) { return v >= 0.2f; },
      message,
      [bucklingCase](Model& m) { m.*bucklingCase = kTypedBucklingCase; },
      {},
      true,
      false,
      [next](const Model&) { return std::string(next); },
      {},
      // The buckling button shows the picture of a typed factor while one is
      // being typed.
      {ControlUpdate{W, button, Prop::Picture, "bucklingy6", 0, {}}}},
      physical::kLengthFactor, name);
}

// The frame of the main window a field stands in and its caption there, as
// a refused project file names the value (Material: fy, Member data: L).
InputField inFrame(InputField field, const char* frame, const char* caption) {
  field.where = frame;
  field.caption = caption;
  return field;
}

InputForm buildMainForm() {
  InputForm f{W, {}};
  f.fields.push_back(InputField{
      "ifyk",
      [](const Model& m) { return m.fy; },
      [](Model& m, double v) { m.fy = static_cast<float>(v); },
      "#00",
      [](const Model&, float v) { return v >= 50.0f && v <= 2000.0f; },
      kFyRangeMessage,
      applyNewFy,
      {},
      true,
      false,
      [](const Model&) { return std::string("il"); },
      {},
      {}});
  f.fields.back() = inFrame(f.fields.back(), "Material", "fy");
  f.fields.push_back(upTo(InputField{
      "il",
      [](const Model& m) { return m.L; },
      [](Model& m, double v) { m.L = static_cast<float>(v); },
      "#0.000",
      [](const Model&, float v) { return v >= 0.05f; },
      kLengthMessage,
      // Loads beyond the new member end are moved back to it (or removed)
      // before the recalculation; the check's result is not needed here.
      [](Model& m) { checkLoads(m); },
      {},
      true,
      false,
      [](const Model& m) {
        return std::string(columnDataShown(m) ? "ibly" : "iproj");
      },
      {},
      {}}, physical::kLength, "L", "m"));
  f.fields.back() = inFrame(f.fields.back(), "Member data", "L");
  f.fields.push_back(bucklingFactorField("ibly", &Model::bucklingLengthFactorY,
                                        &Model::bucklingCaseY, kFactorYMessage, "iblz",
                                        "cbuttbucklingy"));
  f.fields.back() = inFrame(f.fields.back(), "Column data", "Buckling length factor Y-axis");
  f.fields.push_back(bucklingFactorField("iblz", &Model::bucklingLengthFactorZ,
                                        &Model::bucklingCaseZ, kFactorZMessage, "iproj",
                                        "cbuttbucklingz"));
  f.fields.back() = inFrame(f.fields.back(), "Column data", "Buckling length factor Z-axis");
  f.fields.push_back(InputField{
      "ispring",
      [](const Model& m) { return m.springRestraint; },
      [](Model& m, double v) { m.springRestraint = static_cast<int16_t>(v); },
      "#0",
      [](const Model&, float v) { return v >= 0.0f && v <= 100.0f; },
      kSpringMessage,
      {},
      {},
      true,
      true,
      [](const Model&) { return std::string("il"); },
      {},
      {}});
  f.fields.back() = inFrame(f.fields.back(), "Support", "Spring restraint (%)");
  return f;
}

bool inList(int position, int last) { return position >= 0 && position <= last; }

}  // namespace

const InputForm& mainInputForm() {
  static const InputForm form = buildMainForm();
  return form;
}

bool hasColumnData(int16_t sectionType) {
  // A family without flexural buckling curves is no column; a code that is
  // no family keeps the input.
  const SectionTraits* t = findSectionTraits(sectionType);
  return !t || t->flexuralCurves != FlexuralCurves::None;
}

bool columnDataShown(const Model& m) { return hasColumnData(m.sectionType) && m.NEd > 0; }

bool columnDataShownForInput(const Model& m) {
  return hasColumnData(m.sectionType) && typedLoads(m).compression;
}

bool isProjectTextField(std::string_view control) {
  return control == "iproj" || control == "iident";
}

ControlUpdates enterProjectText(std::string_view control) {
  return {setNumber(W, std::string(control), Prop::BackColor, kFieldFocusColor)};
}

ControlUpdates storeProjectText(Model& m, std::string_view control,
                                std::string_view text) {
  std::string* stored = control == "iproj"    ? &m.projectName
                        : control == "iident" ? &m.identification
                                              : nullptr;
  if (!stored) return {};
  const std::string name(control);
  ControlUpdates u{setNumber(W, name, Prop::BackColor, kFieldNormalColor)};
  // The project file keeps each of these texts on a line of its own: a line
  // break would shift every value after it.
  if (auto problem = storedTextProblem(text, StoredText::Line)) {
    m.ui->message(*problem, MessageIcon::Exclamation, MessageButtons::Ok);
    u.push_back(setText(W, name, *stored));
    return u;
  }
  *stored = std::string(text);
  return u;
}

std::string nextProjectTextField(std::string_view control) {
  if (control == "iproj") return "iident";
  if (control == "iident") return "cbofyk";
  return {};
}

void chooseSteelGrade(Model& m, int position) {
  if (changeSteelGrade(m, position)) recalculate(m);
}

void chooseBucklingCurveY(Model& m, int position) {
  if (!inList(position, 5)) return;
  m.bucklingCurveChoiceY = static_cast<int16_t>(position);
  recalculate(m);
}

void chooseBucklingCurveZ(Model& m, int position) {
  if (!inList(position, 5)) return;
  m.bucklingCurveChoiceZ = static_cast<int16_t>(position);
  recalculate(m);
}

void chooseLoadCombination(Model& m, int position) {
  if (storeCombinationRule(m, position)) recalculate(m);
}

}  // namespace membrix
