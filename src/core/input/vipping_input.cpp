#include "input/vipping_input.h"

#include "checks/lateral_torsional.h"
#include "checks/settings_in_use.h"
#include "graphics/member_pictures.h"
#include "model/model.h"
#include "model/section_traits.h"

namespace membrix {
namespace {

constexpr const char* W = kVippingWindow;

ControlUpdate flag(const std::string& control, Prop prop, bool on) {
  return setNumber(W, control, prop, on ? 1 : 0);
}

// One option of the group prefix1 .. prefix<last> marked (none for a value
// outside the group).
void markOption(ControlUpdates& u, const std::string& prefix, int last,
                int marked) {
  for (int i = 1; i <= last; ++i)
    u.push_back(flag(prefix + std::to_string(i), Prop::Checked, i == marked));
}

// C3 is a factor of the single-symmetric I's critical moment only.
bool takesC3(const Model& m) {
  return sectionTraits(m.sectionType).mcr == McrRule::SingleSymmetricI;
}

// The factor fields: C3 where the critical moment takes it; with end forces
// C2 takes no part.
void enableFactorFields(ControlUpdates& u, const Model& m, bool withC2) {
  u.push_back(flag("ic1", Prop::Enabled, true));
  u.push_back(flag("ic2", Prop::Enabled, withC2));
  u.push_back(flag("ic3", Prop::Enabled, takesC3(m)));
}

void disableFactorFields(ControlUpdates& u) {
  for (const char* c : {"ic1", "ic2", "ic3"}) u.push_back(flag(c, Prop::Enabled, false));
}

// The load-level frame and the moment-factor group: they apply to member
// loads without intermediate restraints (the segment road of the check takes
// its own factors), the load level also to the segments that take their
// own diagram (segmentsByOwnDiagram).
void restraintDependentUpdates(ControlUpdates& u, const Model& m) {
  const bool noRestraints = m.lateralRestraints == 0;
  const bool levelShown = m.loadMode != kLoadModeEndForces &&
                          (noRestraints || segmentsByOwnDiagram(m));
  u.push_back(flag("Frame_loadlevel", Prop::Visible, levelShown));
  if (levelShown) markOption(u, "loadl", 4, m.loadLevel);

  u.push_back(flag("framec", Prop::Visible, false));
  disableFactorFields(u);
  if (m.loadMode == kLoadModeMemberLoads && noRestraints) {
    u.push_back(flag("framec", Prop::Visible, true));
    u.push_back(flag("C1factor", Prop::Checked, m.alternativeC1 == kTrue));
    const bool manual = m.manualCFactors == kTrue;
    u.push_back(flag("Cfactor", Prop::Checked, manual));
    if (manual) enableFactorFields(u, m, true);
  }
}

InputField factorField(const char* control, double Model::*factor, double low,
                       const char* message, std::function<std::string(const Model&)> next) {
  InputField f;
  f.control = control;
  // As the window captions it: "ic1" C1.
  f.caption = "C" + std::string(control + 2);
  f.get = [factor](const Model& m) { return m.*factor; };
  f.set = [factor](Model& m, double v) { m.*factor = static_cast<float>(v); };
  f.pattern = "#0.000";
  // The stored single against the bounds as doubles: a typed 0.2 (the
  // single 0.200000003) is accepted.
  f.accepts = [low](const Model&, float v) {
    return static_cast<double>(v) >= low && v <= 4.0f;
  };
  f.message = message;
  f.next = std::move(next);
  return f;
}

InputForm buildForm() {
  InputForm f{W, {}, kVippingCaption};
  f.fields.push_back(factorField("ic1", &Model::C1i, 0.2, kC1Message,
                                 [](const Model&) { return std::string("ic2"); }));
  f.fields.push_back(factorField("ic2", &Model::C2i, 0.0, kC2Message, [](const Model& m) {
    return std::string(takesC3(m) ? "ic3" : "ic1");
  }));
  f.fields.push_back(factorField("ic3", &Model::C3i, 0.0, kC3Message,
                                 [](const Model&) { return std::string("ic1"); }));
  InputField za;
  za.control = "iza";
  za.get = [](const Model& m) { return m.Za; };
  za.set = [](Model& m, double v) { m.Za = static_cast<float>(v); };
  za.pattern = "#00";
  za.next = [](const Model&) { return std::string("loadl4"); };
  // The load's height, in mm as the section's dimensions.
  f.fields.push_back(eitherSignUpTo(std::move(za), physical::kDimension, "Za", "mm"));
  return f;
}

}  // namespace

const InputForm& vippingForm() {
  static const InputForm form = buildForm();
  return form;
}

float vippingLengthFactor(int16_t lengthCase) {
  switch (lengthCase) {
    case 1: return 2.0f;
    case 2: return 1.0f;
    case 3: return 0.7f;
    case 4: return 0.5f;
    default: return 0.0f;
  }
}

ControlUpdates activateVipping(Model& m) {
  ControlUpdates u = hideVippingPanes();

  const bool cantilever = m.supportCase == support::Cantilever;
  u.push_back(flag("latbuckl1", Prop::Visible, cantilever));
  u.push_back(flag("latbuckl2", Prop::Visible, true));
  u.push_back(flag("latbuckl3", Prop::Visible, !cantilever));
  u.push_back(flag("latbuckl4", Prop::Visible, !cantilever));
  u.push_back(flag("C1factor", Prop::Enabled, !cantilever));
  markOption(u, "latbuckl", 4, m.vippingLengthCase);

  for (int16_t level = 1; level <= 4; ++level)
    u.push_back({W, "loadl" + std::to_string(level), Prop::Picture,
                 loadLevelPicture(m.sectionType, level), 0, {}});

  // A family without the curves of 6.3.2.3 shows the general case it takes,
  // and the user's choice stays for the next family.
  u.push_back(flag("Curve3", Prop::Enabled, hasRolledLtbCurve(m.sectionType)));
  const bool general = settingsInUse(m).vippingCurveCase == 2;
  u.push_back(flag(general ? "Curve2" : "Curve3", Prop::Checked, true));

  std::vector<std::string> entries;
  for (int i = 0; i <= kMaxLateralRestraints; ++i) entries.push_back(std::to_string(i));
  u.push_back(setItems(W, "cbo", std::move(entries)));
  if (m.lateralRestraints >= 0 && m.lateralRestraints <= kMaxLateralRestraints)
    u.push_back(setNumber(W, "cbo", Prop::Selected, m.lateralRestraints));

  u.push_back(flag("pic_za", Prop::Visible, m.loadLevel == 4));
  u.push_back(setText(W, "Label1", kLoadLevelNote));
  u.push_back(setText(W, "Label0", kLengthFactorNote));
  restraintDependentUpdates(u, m);
  // The results of the last run: the window that loads after it fills
  // itself from them (a run writes only a window that is loaded).
  for (ControlUpdate& r : vippingResults(m)) u.push_back(std::move(r));
  return u;
}

void chooseVippingCurve(Model& m, int16_t curveCase) {
  if (curveCase != 2 && curveCase != 3) return;
  m.vippingCurveCase = curveCase;
  m.steps.recalculate(m);
}

void chooseVippingLength(Model& m, int16_t lengthCase) {
  if (lengthCase < 1 || lengthCase > 4) return;
  m.vippingLengthCase = lengthCase;
  m.kLT = vippingLengthFactor(lengthCase);
  m.steps.recalculate(m);
}

void chooseLateralRestraints(Model& m, int entry) {
  if (entry < 0 || entry > kMaxLateralRestraints) return;
  m.lateralRestraints = static_cast<int16_t>(entry);
  m.steps.recalculate(m);
  ControlUpdates u;
  restraintDependentUpdates(u, m);
  m.ui->apply(u);
}

void chooseLoadLevel(Model& m, int16_t level) {
  if (level < 1 || level > 4) return;
  m.loadLevel = level;
  m.ui->apply({flag("pic_za", Prop::Visible, level == 4)});
  m.steps.recalculate(m);
  if (level == 4) m.ui->apply({flag("iza", Prop::Focus, true)});
}

void setAlternativeC1(Model& m, bool checked) {
  m.alternativeC1 = checked ? kTrue : kFalse;
  m.steps.recalculate(m);
}

void setManualCFactors(Model& m, bool checked) {
  ControlUpdates u;
  if (!checked) {
    m.manualCFactors = kFalse;
    disableFactorFields(u);
    m.ui->apply(u);
    m.steps.recalculate(m);
    return;
  }
  m.manualCFactors = kTrue;
  // The factors the fields show become the typed ones. A calculation that
  // computed none (the check switched off, or C2 on the segment road) left
  // 0, which the fields would refuse: the typed value stays then, so that
  // the next calculation does not divide by a C1 of 0. After a calculation
  // that failed the fields show none (the factors in the model are those of
  // the member before it): the typed ones stay and are shown.
  const InputForm& form = vippingForm();
  auto take = [&](const char* control, double Model::*typed, double computed) {
    const InputField& field = *form.find(control);
    if (!lastRunFailed(m) && field.accepts(m, static_cast<float>(computed)))
      m.*typed = static_cast<float>(computed);
    else
      u.push_back(showField(m, form, field));
  };
  take("ic1", &Model::C1i, m.C1);
  take("ic2", &Model::C2i, m.C2);
  take("ic3", &Model::C3i, m.C3);
  const bool memberLoads = m.loadMode == kLoadModeMemberLoads;
  enableFactorFields(u, m, memberLoads);
  if (memberLoads) u.push_back(flag("ic1", Prop::Focus, true));
  m.ui->apply(u);
}

ControlUpdates showVippingPane(VippingPane pane) {
  const bool restraint = pane == VippingPane::LateralRestraint;
  return {flag(restraint ? "picvipping" : "piclateralrestraint", Prop::Visible, false),
          flag(restraint ? "piclateralrestraint" : "picvipping", Prop::Visible, true)};
}

ControlUpdates hideVippingPanes() {
  return {flag("piclateralrestraint", Prop::Visible, false),
          flag("picvipping", Prop::Visible, false)};
}

namespace {

// The window without results: ombrd empty, beampart hidden, the factor
// fields and iza with what the user typed where they type it.
ControlUpdates noResults(const Model& m) {
  const InputForm& form = vippingForm();
  auto typedOrNone = [&](const char* control, bool typed) {
    return typed ? showField(m, form, *form.find(control)) : setText(W, control, "");
  };
  const bool manual = m.manualCFactors == kTrue;
  return {setText(W, "ombrd", ""), flag("beampart", Prop::Visible, false),
          typedOrNone("ic1", manual), typedOrNone("ic2", manual),
          typedOrNone("ic3", manual), typedOrNone("iza", m.loadLevel == 4)};
}

}  // namespace

ControlUpdates vippingResults(const Model& m) {
  if (lastRunFailed(m) || m.ltbShown == LtbShown::None) return noResults(m);
  return ltbResultTexts(m);
}

void showVippingResults(Model& m) {
  if (m.ui->loaded(W)) m.ui->apply(vippingResults(m));
}

void blankVippingResults(Model& m) {
  if (m.ui->loaded(W)) m.ui->apply(noResults(m));
}

void showCFactorInfo(Model& m) {
  m.ui->apply(hideVippingPanes());
  m.ui->showWindow("InfoVipping");
}

}  // namespace membrix
