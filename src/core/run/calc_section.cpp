#include "run/calc_section.h"

#include <array>

#include "base/materials.h"
#include "model/model.h"
#include "sections/angles/angle_design.h"
#include "sections/angles/angle_sections.h"
#include "sections/angles/flatbar_section.h"
#include "sections/angles/general_profile.h"
#include "sections/hollow/box_section.h"
#include "sections/hollow/hollow_design.h"
#include "sections/hollow/hollow_sections.h"
#include "sections/hollow/tube_section.h"
#include "sections/plated/plated_design.h"
#include "sections/plated/plated_sections.h"
#include "sections/rolled/british_channels.h"
#include "sections/rolled/british_i_sections.h"
#include "sections/rolled/rolled_sections.h"
#include "sections/rolled/upe_section.h"
#include "sections/rolled/welded_i_section.h"
#include "sections/rolled/i_design.h"
#include "sections/welded/hsq.h"
#include "sections/welded/i_single_sym.h"
#include "sections/welded/tee_section.h"

namespace membrix {
namespace {

using Step = void (*)(Model&);

// The routines of one family, in the order they run; nullptr: none. No
// routine writes a setting of the member: what a family ignores or
// overrides is settingsInUse's.
struct SectionRoute {
  Step section;
  std::array<Step, 3> then;
};

constexpr SectionRoute kRolledI{setSectionRolledI,
                                {calcEffectiveI, calcCapacityI}};
constexpr SectionRoute kINP{setSectionINP, {calcEffectiveI, calcCapacityI}};
constexpr SectionRoute kWeldedI{setSectionIDoubleSym,
                                {calcEffectiveI, calcCapacityI}};
constexpr SectionRoute kWeldedISingleSym{
    setSectionISingleSym, {calcEffectiveISingleSym, calcCapacityISingleSym}};
// The British I sections and the PFC channels take no web shear buckling
// of their own here: calcCapacityI ends with the section's shear
// resistances under no action (calcBaseShearResistanceI), and the section
// check works out the buckling shear resistance of each point from that
// point's NEd and MyEd. Run before calcCapacityI, it read Mf,Rd and the
// actions of the member calculated before (a division by zero after a
// member whose Mf,Rd was 0).
constexpr SectionRoute kUB{setSectionUB, {calcEffectiveI, calcCapacityI}};
constexpr SectionRoute kJ{setSectionJ, {calcEffectiveI, calcCapacityI}};
constexpr SectionRoute kUPE{setSectionUPE, {calcEffectiveUPE, calcCapacityI}};
constexpr SectionRoute kUNP{setSectionUNP, {calcEffectiveUNP, calcCapacityI}};
// PFC takes the UPE route, CH the UNP route.
constexpr SectionRoute kPFC{setSectionPFC, {calcEffectiveUPE, calcCapacityI}};
constexpr SectionRoute kFlatbar{setSectionFlatbar, {calcCapacityFlatbar}};
constexpr SectionRoute kGeneral{setSectionGeneral, {calcCapacityGeneral}};
constexpr SectionRoute kCH{setSectionPFC, {calcEffectiveUNP, calcCapacityI}};

constexpr SectionRoute kSHS{setSectionSHS, {calcEffectiveHollow, calcCapacityHollow}};
constexpr SectionRoute kRHS{setSectionRHS, {calcEffectiveHollow, calcCapacityHollow}};
constexpr SectionRoute kCFSHS{setSectionCFSHS,
                              {calcEffectiveHollow, calcCapacityHollow}};
constexpr SectionRoute kCFRHS{setSectionCFRHS,
                              {calcEffectiveHollow, calcCapacityHollow}};
// The box's shear resistances with shear buckling belong to the section:
// its window shows them.
constexpr SectionRoute kBox{setSectionBox,
                            {calcEffectiveHollow, calcCapacityHollow, calcShearBucklingHollow}};
constexpr SectionRoute kTube{setSectionTube, {calcCapacityTube}};
constexpr SectionRoute kAngleEqual{setSectionAngleEqual, {calcCapacityAngleEqual}};
constexpr SectionRoute kAngleUnequal{setSectionAngleUnequal,
                                     {calcCapacityAngleUnequal}};
constexpr SectionRoute kTee{setSectionT, {calcCapacityT}};
constexpr SectionRoute kHSQSym{setSectionHSQSym,
                               {calcEffectiveHSQSym, calcCapacityHSQ}};
constexpr SectionRoute kHSQNonSym{setSectionHSQNonSym,
                                  {calcEffectiveHSQNonSym, calcCapacityHSQ}};
constexpr SectionRoute kBoxNonSym{setSectionBoxNonSym,
                                  {calcEffectiveBoxNonSym, calcCapacityBoxNonSym}};
constexpr SectionRoute kPlateFlatbar{
    setSectionPlateFlatbar, {calcEffectivePlateFlatbar, calcCapacityPlateFlatbar}};
constexpr SectionRoute kPlateL{setSectionPlateL,
                               {calcEffectivePlated, calcCapacityPlated}};
constexpr SectionRoute kPlateLWeld{setSectionPlateLWeld,
                                   {calcEffectivePlated, calcCapacityPlated}};
constexpr SectionRoute kPlateBulbFlat{setSectionPlateBulbFlat,
                                      {calcEffectivePlated, calcCapacityPlated}};
constexpr SectionRoute kPlateTee{setSectionPlateTee,
                                 {calcEffectivePlated, calcCapacityPlated}};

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
    case section::Box: return &kBox;
    case section::Tube: return &kTube;
    case section::Flatbar: return &kFlatbar;
    case section::General: return &kGeneral;
    case section::HSQSym: return &kHSQSym;
    case section::HSQNonSym: return &kHSQNonSym;
    case section::BoxNonSym: return &kBoxNonSym;
    case section::PlateFlatbar: return &kPlateFlatbar;
    case section::PlateL: return &kPlateL;
    case section::PlateLWeld: return &kPlateLWeld;
    case section::PlateBulbFlat: return &kPlateBulbFlat;
    case section::PlateTee: return &kPlateTee;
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
  // Only the effective sections that lose strips unsymmetrically set them.
  m.eNy = m.eNz = 0;
  // The shear areas are the family's own or none: a T has neither, the
  // HSQ sections, the box with unequal flanges and the plates no Ay. An
  // area the route computes is never 0 (its plates are at least 0.1 mm
  // thick, a general profile's areas at least 50 mm2), so what stays 0 was
  // not computed and is not marked.
  m.Az = m.Ay = 0;
  m.computed.forget({StabilityValue::Az, StabilityValue::Ay});
  route->section(m);
  setMaterial(m, m.steelGrade);
  for (Step step : route->then)
    if (step) step(m);
  if (m.Az != 0) m.computed.mark({StabilityValue::Az});
  if (m.Ay != 0) m.computed.mark({StabilityValue::Ay});
}

}  // namespace membrix
