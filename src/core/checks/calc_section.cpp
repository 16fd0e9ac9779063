#include "checks/calc_section.h"

#include <array>

#include "base/materials.h"
#include "model/model.h"
#include "sections/hollow/hollow_design.h"
#include "sections/hollow/hollow_sections.h"
#include "sections/angles/angle_design.h"
#include "sections/angles/angle_sections.h"
#include "sections/angles/flatbar_section.h"
#include "sections/angles/general_profile.h"
#include "sections/rolled/british_channels.h"
#include "sections/rolled/british_i_sections.h"
#include "sections/rolled/i_design.h"
#include "sections/rolled/rolled_sections.h"
#include "sections/rolled/upe_section.h"
#include "sections/rolled/welded_i_section.h"
#include "sections/welded/i_single_sym.h"
#include "sections/welded/tee_section.h"

namespace membrix {
namespace {

using Step = void (*)(Model&);

// The routines of one family, in the order they run; nullptr: none.
struct SectionRoute {
  Step before;
  Step section;
  std::array<Step, 3> then;
  Step switches;
};

// The I sections, the flat bar and the general profile twist as they
// buckle laterally.
void ISwitches(Model& m) { m.torsionSusceptible = kTrue; }

// Channels take the general case of lateral-torsional buckling (6.3.2.2)
// whatever the lateral-torsional buckling window chose.
void channelSwitches(Model& m) {
  m.vippingCurveCase = 2;
  m.torsionSusceptible = kTrue;
}

// Sections that neither buckle laterally nor twist in this program: the
// lateral-torsional buckling check and its restraints are off.
void noLateralTorsionalBuckling(Model& m) {
  m.useVipping = 0;
  m.lateralRestraints = 0;
  m.torsionSusceptible = 0;
}

constexpr SectionRoute kRolledI{nullptr, setSectionRolledI,
                                {calcEffectiveI, calcCapacityI}, ISwitches};
constexpr SectionRoute kINP{nullptr, setSectionINP, {calcEffectiveI, calcCapacityI},
                            ISwitches};
constexpr SectionRoute kWeldedI{nullptr, setSectionIDoubleSym,
                                {calcEffectiveI, calcCapacityI}, ISwitches};
constexpr SectionRoute kWeldedISingleSym{
    nullptr, setSectionISingleSym, {calcEffectiveISingleSym, calcCapacityISingleSym}, ISwitches};
constexpr SectionRoute kUB{nullptr, setSectionUB,
                           {calcEffectiveI, calcShearBucklingI, calcCapacityI}, ISwitches};
constexpr SectionRoute kJ{nullptr, setSectionJ,
                          {calcEffectiveI, calcShearBucklingI, calcCapacityI}, ISwitches};
constexpr SectionRoute kUPE{nullptr, setSectionUPE, {calcEffectiveUPE, calcCapacityI},
                            channelSwitches};
constexpr SectionRoute kUNP{nullptr, setSectionUNP, {calcEffectiveUNP, calcCapacityI},
                            channelSwitches};
// PFC takes the UPE route with the web shear buckling, CH the UNP route.
constexpr SectionRoute kPFC{nullptr, setSectionPFC,
                            {calcEffectiveUPE, calcShearBucklingI, calcCapacityI},
                            channelSwitches};
constexpr SectionRoute kFlatbar{nullptr, setSectionFlatbar, {calcCapacityFlatbar},
                                ISwitches};
constexpr SectionRoute kGeneral{nullptr, setSectionGeneral, {calcCapacityGeneral},
                                ISwitches};
constexpr SectionRoute kCH{nullptr, setSectionPFC, {calcEffectiveUNP, calcCapacityI},
                           channelSwitches};

constexpr SectionRoute kSHS{nullptr, setSectionSHS, {calcEffectiveHollow, calcCapacityHollow},
                            noLateralTorsionalBuckling};
constexpr SectionRoute kRHS{nullptr, setSectionRHS, {calcEffectiveHollow, calcCapacityHollow},
                            noLateralTorsionalBuckling};
constexpr SectionRoute kCFSHS{nullptr, setSectionCFSHS,
                              {calcEffectiveHollow, calcCapacityHollow}, noLateralTorsionalBuckling};
constexpr SectionRoute kCFRHS{nullptr, setSectionCFRHS,
                              {calcEffectiveHollow, calcCapacityHollow}, noLateralTorsionalBuckling};
constexpr SectionRoute kAngleEqual{nullptr, setSectionAngleEqual, {calcCapacityAngleEqual},
                                   noLateralTorsionalBuckling};
constexpr SectionRoute kAngleUnequal{nullptr, setSectionAngleUnequal,
                                     {calcCapacityAngleUnequal}, noLateralTorsionalBuckling};
constexpr SectionRoute kTee{nullptr, setSectionT, {calcCapacityT}, noLateralTorsionalBuckling};

// For 103 the kind (britishChannelProfileType) picks the route.
const SectionRoute* sectionRoute(int16_t sectionType, int16_t channelKind) {
  switch (sectionType) {
    case section::HEA:
    case section::HEB:
    case section::HEM:
    case section::IPE: return &kRolledI;
    case section::SHS: return &kSHS;
    case section::RHS: return &kRHS;
    case section::CFSHS: return &kCFSHS;
    case section::CFRHS: return &kCFRHS;
    case section::INP: return &kINP;
    case section::IDoubleSym: return &kWeldedI;
    case section::ISingleSym: return &kWeldedISingleSym;
    case section::UB: return &kUB;
    case section::J: return &kJ;
    case section::UPE: return &kUPE;
    case section::UNP: return &kUNP;
    case section::PFC: return channelKind == 1 ? &kPFC : &kCH;
    case section::AngleEqual: return &kAngleEqual;
    case section::AngleUnequal: return &kAngleUnequal;
    case section::Tee: return &kTee;
    case section::Flatbar: return &kFlatbar;
    case section::General: return &kGeneral;
    default: return nullptr;
  }
}

const SectionRoute* sectionRoute(const Model& m) {
  return sectionRoute(m.sectionType, m.britishChannelProfileType);
}

}  // namespace

bool hasSectionRoutine(const Model& m) { return sectionRoute(m) != nullptr; }

bool hasSectionRoutine(int16_t sectionType) {
  return sectionRoute(sectionType, 1) != nullptr;
}

void calcSection(Model& m) {
  const SectionRoute* route = sectionRoute(m);
  if (!route) return;
  if (route->before) route->before(m);
  route->section(m);
  setMaterial(m, m.steelGrade);
  for (Step step : route->then)
    if (step) step(m);
  if (route->switches) route->switches(m);
}

}  // namespace membrix
