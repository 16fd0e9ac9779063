#include "main/main_refresh.h"

#include "base/number_format.h"
#include "checks/settings_in_use.h"
#include "graphics/member_pictures.h"
#include "input/design_settings.h"
#include "main/main_form.h"
#include "model/model.h"
#include "run/recalculate.h"

namespace membrix {
namespace {

constexpr const char* W = kMainWindow;

std::vector<std::string> bucklingCurveItems() {
  return {std::begin(kBucklingCurveItems), std::end(kBucklingCurveItems)};
}

std::vector<std::string> combinationRuleItems() {
  return {kCombinationRuleNames.begin(), kCombinationRuleNames.end()};
}

ControlUpdate picture(const std::string& control, std::string name) {
  return {W, control, Prop::Picture, std::move(name), 0, {}};
}

ControlUpdate flag(const std::string& window, const std::string& control,
                   Prop prop, bool on) {
  return setNumber(window, control, prop, on ? 1 : 0);
}

// Texts and pictures of the buckling length factors of both axes.
void addBucklingFactors(const Model& m, ControlUpdates& u) {
  u.push_back(setText(W, "ibly", fmt(m, m.bucklingLengthFactorY, "#0.00")));
  u.push_back(setText(W, "iblz", fmt(m, m.bucklingLengthFactorZ, "#0.00")));
  u.push_back(picture("cbuttbucklingy",
                      bucklingPicture(m.bucklingLengthFactorY, m.bucklingCaseY)));
  u.push_back(picture("cbuttbucklingz",
                      bucklingPicture(m.bucklingLengthFactorZ, m.bucklingCaseZ)));
}

}  // namespace

std::string bucklingPicture(float lengthFactor, int16_t bucklingCase) {
  if (bucklingCase == 5) return "bucklingy5";
  if (lengthFactor == 2.0f) return "bucklingy1";
  if (lengthFactor == 1.0f) return "bucklingy2";
  if (lengthFactor == 0.7f) return "bucklingy3";
  if (lengthFactor == 0.5f) return "bucklingy4";
  return "bucklingy6";
}

int profileTab(int16_t sectionType) {
  if (sectionType < 21) return 0;   // Rolled
  if (sectionType <= 27) return 1;  // Welded
  if (sectionType <= 50) return 3;  // Other
  if (sectionType <= 59) return 2;  // Stiff Plate
  return 4;                         // British
}

ControlUpdates projectDataUpdates(const Model& m) {
  ControlUpdates u;
  u.push_back(setText(W, "iproj", m.projectName));
  u.push_back(setText(W, "iident", m.identification));

  std::vector<std::string> grades;
  for (int i = 0; i <= m.materialLastIndex && i <= 30; ++i)
    grades.push_back(m.materialName[static_cast<std::size_t>(i)]);
  u.push_back(setItems(W, "cbofyk", std::move(grades)));
  u.push_back(setText(W, "ifyk", fmt(m, m.fy, "#000")));
  u.push_back(setNumber(W, "cbofyk", Prop::Selected, m.steelGrade));
  // Only the user grade, the last entry, has a typed fy.
  u.push_back(flag(W, "ifyk", Prop::Enabled, m.steelGrade == m.materialLastIndex));

  u.push_back(setText(W, "il", fmt(m, m.L, "#0.000")));
  u.push_back(flag(W, "ch_vipp", Prop::Checked, m.useVipping != 0));
  if (m.supportCase >= 0 && m.supportCase <= 5)
    u.push_back(setNumber(W, "cbutt" + std::to_string(m.supportCase), Prop::Checked, 1));
  addBucklingFactors(m, u);

  u.push_back(flag(W, "ch_modal", Prop::Checked, m.useModal != 0));
  u.push_back(flag(W, "cmd_modresult", Prop::Visible, m.useModal != 0));
  u.push_back(flag(W, "frLc", Prop::Visible, m.loadMode == kLoadModeMemberLoads));
  u.push_back(flag(W, "CheckSLS", Prop::Checked, m.deflectionControl == kTrue));

  u.push_back(setItems(W, "CboLoadComb", combinationRuleItems()));
  u.push_back(setNumber(W, "CboLoadComb", Prop::Selected, m.combinationRule));
  u.push_back(setItems(W, "cbobcy", bucklingCurveItems()));
  u.push_back(setNumber(W, "cbobcy", Prop::Selected, m.bucklingCurveChoiceY));
  u.push_back(setItems(W, "cbobcz", bucklingCurveItems()));
  u.push_back(setNumber(W, "cbobcz", Prop::Selected, m.bucklingCurveChoiceZ));
  u.push_back(setText(W, "obcy", m.bucklingCurveY));
  u.push_back(setText(W, "obcz", m.bucklingCurveZ));
  return u;
}

void showProjectData(Model& m) {
  m.ui->apply(projectDataUpdates(m));
  showProgramTitle(m);
  recalculate(m);
}

ControlUpdates memberInputTexts(const Model& m) {
  ControlUpdates u;
  // The end-support window edits the user's settings; the main window
  // shows those the family takes.
  const SettingsInUse inUse = settingsInUse(m);
  if (inUse.webStiffeners == 1) {
    u.push_back(setText(W, "ia", "c/c=" + fmt(m, m.aStiffener, "#00") + " mm"));
    u.push_back(setText(W, "a_text", "Web stiffener"));
  } else {
    u.push_back(setText(W, "ia", " "));
    u.push_back(setText(W, "a_text", " "));
  }
  addBucklingFactors(m, u);
  u.push_back(setText(W, "ik", "k = " + fmt(m, m.kLT, "#0.00")));
  u.push_back(setText(W, "zaa", ""));
  if (inUse.loadLevel >= 1 && inUse.loadLevel <= 4) {
    u.push_back(picture("pic_loadlevel", loadLevelPicture(m.sectionType, inUse.loadLevel)));
    if (inUse.loadLevel == 4)
      u.push_back(setText(W, "zaa", "Za = " + fmt(m, m.Za, "#0") + " mm"));
  }
  u.push_back(setNumber(W, "ProfTab", Prop::Selected, profileTab(m.sectionType)));
  return u;
}

void showMemberData(Model& m) {
  const std::string E = "endstiff";
  ControlUpdates u;
  u.push_back(setText(E, "iweba", fmt(m, m.aStiffener, "#0")));
  u.push_back(setText(W, "obcy", m.bucklingCurveY));
  u.push_back(setText(W, "obcz", m.bucklingCurveZ));
  u.push_back(setText(E, "ovrzd",
                      "Vpl,z,Rd = " + fmt(m, m.VplzRd, "#00.0") + " kN (Plastic capacity)"));
  u.push_back(setText(E, "ovbrzd",
                      "Vb,z,Rd = " + fmt(m, m.VczRd, "#00.0") + " kN (Actual capacity)"));
  u.push_back(setNumber(E, m.endPost == 0 ? "oendstiff0" : "oendstiff1", Prop::Checked, 1));
  for (ControlUpdate& c : memberInputTexts(m)) u.push_back(std::move(c));
  m.ui->apply(u);
}

}  // namespace membrix
