#include "checks/settings_in_use.h"

#include "checks/ltb_reduction.h"
#include "model/model.h"
#include "model/section_traits.h"

namespace membrix {
namespace {

// Whether the member twists as it buckles (EN 1993-1-1 6.3.3(1): a member
// susceptible to torsional deformations, Annex A's lamda0 and CmLT, Table
// B.2 of Annex B, the CmLT of Table B.3). The open sections do whether or
// not their lateral-torsional check runs. A closed section stiff in
// torsion does only where it buckles laterally: a deep one whose check
// runs; with that check switched off (the user's statement that it does
// not buckle laterally) it is not susceptible.
bool twistsAsItBuckles(VippingGroup family, VippingGroup group, bool checkRuns) {
  if (family == VippingGroup::WhereDeep) return checkRuns;
  return group == VippingGroup::Input || group == VippingGroup::BySign;
}

// Whether the family checks lateral-torsional buckling in this run.
bool lateralTorsionalCheckRuns(const Model& m, VippingGroup group) {
  if (m.useVipping != 1) return false;
  switch (group) {
    case VippingGroup::Input: return true;
    case VippingGroup::BySign: return stiffenerTipInCompression(m);
    default: return false;
  }
}

}  // namespace

VippingGroup vippingGroup(int16_t t) { return sectionTraits(t).ltbInput; }

VippingGroup vippingGroup(const Model& m) {
  const VippingGroup group = vippingGroup(m.sectionType);
  if (group != VippingGroup::WhereDeep) return group;
  return m.h > m.b ? VippingGroup::Input : VippingGroup::None;
}

// Any hogging moment along the member compresses the stiffener's tip, also
// where a larger sagging moment governs the cross-section (the fixed end
// of a propped beam): the tip can buckle laterally there.
bool stiffenerTipInCompression(const Model& m) { return m.MyMin < 0; }

std::optional<bool> endSupportInput(int16_t t) {
  switch (sectionTraits(t).endSupport) {
    case EndSupport::Enabled: return true;
    case EndSupport::Disabled: return false;
    default: return std::nullopt;
  }
}

SettingsInUse settingsInUse(const Model& m) {
  const int16_t t = m.sectionType;
  // The family's record once: the checks ask for the settings at every
  // point.
  const SectionTraits& family = sectionTraits(t);
  const VippingGroup group = vippingGroup(m);
  SettingsInUse s;
  if (lateralTorsionalCheckRuns(m, group)) {
    s.useVipping = 1;
    s.lateralRestraints = m.lateralRestraints;
  }
  s.loadLevel = m.loadLevel;
  s.vippingCurveCase = hasRolledLtbCurve(t) ? m.vippingCurveCase : int16_t{2};
  s.torsionSusceptible =
      twistsAsItBuckles(family.ltbInput, group, s.useVipping == 1) ? kTrue : kFalse;
  if (family.endSupport == EndSupport::Enabled) {
    s.webStiffeners = m.webStiffeners;
    s.endPost = m.endPost;
  }
  return s;
}

}  // namespace membrix
