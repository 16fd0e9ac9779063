#include "checks/settings_in_use.h"

#include "checks/ltb_reduction.h"
#include "model/model.h"

namespace membrix {
namespace {

bool twistsAsItBuckles(int16_t t) {
  switch (vippingGroup(t)) {
    case VippingGroup::Input:
    case VippingGroup::BySign: return true;
    default: return false;
  }
}

// Whether the family checks lateral-torsional buckling in this run.
bool lateralTorsionalCheckRuns(const Model& m) {
  if (m.useVipping != 1) return false;
  switch (vippingGroup(m.sectionType)) {
    case VippingGroup::Input: return true;
    case VippingGroup::BySign: return stiffenerTipInCompression(m);
    default: return false;
  }
}

}  // namespace

VippingGroup vippingGroup(int16_t t) {
  if ((t >= section::HEA && t <= section::UPE) || t == section::INP || t == section::UNP ||
      t == section::IDoubleSym || t == section::ISingleSym || t == section::Flatbar ||
      t == section::General || (t >= section::UB && t <= section::PFC))
    return VippingGroup::Input;
  if ((t >= section::SHS && t <= section::AngleUnequal) ||
      (t >= section::Box && t <= section::BoxNonSym) || t == section::Tube)
    return VippingGroup::None;
  if (t >= section::PlateFlatbar && t <= section::PlateTee) return VippingGroup::BySign;
  return VippingGroup::Unchanged;
}

// Any hogging moment along the member compresses the stiffener's tip, also
// where a larger sagging moment governs the cross-section (the fixed end
// of a propped beam): the tip can buckle laterally there.
bool stiffenerTipInCompression(const Model& m) { return m.MyMin < 0; }

std::optional<bool> endSupportInput(int16_t t) {
  switch (t) {
    case section::HEA: case section::HEB: case section::HEM: case section::IPE:
    case section::SHS: case section::RHS: case section::CFSHS: case section::CFRHS:
    case section::INP: case section::IDoubleSym: case section::ISingleSym:
    case section::Box: case section::HSQSym: case section::HSQNonSym:
    case section::BoxNonSym: case section::UB: case section::J:
    // The plates' web shear buckling takes the stiffeners and end post too.
    case section::PlateFlatbar: case section::PlateL: case section::PlateLWeld:
    case section::PlateBulbFlat: case section::PlateTee:
      return true;
    case section::UPE: case section::AngleEqual: case section::AngleUnequal:
    case section::UNP: case section::Tee: case section::Flatbar: case section::Tube:
    case section::General: case section::PFC:
      return false;
    default:
      return std::nullopt;
  }
}

SettingsInUse settingsInUse(const Model& m) {
  const int16_t t = m.sectionType;
  SettingsInUse s;
  if (lateralTorsionalCheckRuns(m)) {
    s.useVipping = 1;
    s.lateralRestraints = m.lateralRestraints;
  }
  // The general profile's critical moment has no load-level term.
  s.loadLevel = t == section::General ? int16_t{2} : m.loadLevel;
  s.vippingCurveCase = hasRolledLtbCurve(t) ? m.vippingCurveCase : int16_t{2};
  s.torsionSusceptible = twistsAsItBuckles(t) ? kTrue : kFalse;
  if (endSupportInput(t).value_or(false)) {
    s.webStiffeners = m.webStiffeners;
    s.endPost = m.endPost;
  }
  return s;
}

}  // namespace membrix
