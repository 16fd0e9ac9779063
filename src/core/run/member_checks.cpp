#include "run/member_checks.h"

#include <cstdint>

#include "analysis/load_tables.h"
#include "checks/interaction_factors.h"
#include "checks/result_row.h"
#include "model/model.h"
#include "sections/angles/angle_design.h"
#include "sections/angles/flatbar_section.h"
#include "sections/angles/general_profile.h"
#include "sections/hollow/hollow_design.h"
#include "sections/hollow/tube_section.h"
#include "sections/plated/plated_design.h"
#include "sections/rolled/i_design.h"
#include "sections/welded/hsq.h"
#include "sections/welded/i_single_sym.h"
#include "sections/welded/tee_section.h"

namespace membrix {

namespace {

using Check = void (*)(Model&);

// The checks of one family, in the order they run; nullptr: none.
struct MemberCheckRow {
  int16_t sectionType;
  Check sectionCheck;
  Check memberCheck;
};

// No member check: the buckling rows are emptied and bucklingIRMax is 0.
void noBuckling(Model& m) {
  for (CheckRow* row : {&m.bucklingRow1Data, &m.bucklingRow2Data, &m.bucklingRow3Data})
    clearRow(*row);
  m.bucklingIRMax = 0;
}

// A member check that runs only on a compressed member (NEd > 0): the T,
// which carries no moment, has nothing to buckle without compression.
template <Check memberCheck>
void inCompression(Model& m) {
  if (m.NEd > 0) memberCheck(m);
  else noBuckling(m);
}

// Each family joins this table with its checks as it is built.
constexpr MemberCheckRow kMemberChecks[] = {
    {section::HEA, checkSectionI, checkBucklingI},
    {section::HEB, checkSectionI, checkBucklingI},
    {section::HEM, checkSectionI, checkBucklingI},
    {section::IPE, checkSectionI, checkBucklingI},
    {section::UPE, checkSectionI, checkBucklingI},
    {section::SHS, checkSectionHollow, checkBucklingHollow},
    {section::RHS, checkSectionHollow, checkBucklingHollow},
    {section::CFSHS, checkSectionHollow, checkBucklingHollow},
    {section::CFRHS, checkSectionHollow, checkBucklingHollow},
    {section::INP, checkSectionI, checkBucklingI},
    {section::UNP, checkSectionI, checkBucklingI},
    {section::IDoubleSym, checkSectionI, checkBucklingI},
    {section::ISingleSym, checkSectionISingleSym, checkBucklingISingleSym},
    {section::UB, checkSectionI, checkBucklingI},
    {section::J, checkSectionI, checkBucklingI},
    {section::PFC, checkSectionI, checkBucklingI},
    {section::AngleEqual, checkSectionAngle, checkBucklingAngle},
    {section::AngleUnequal, checkSectionAngle, checkBucklingAngle},
    {section::Tee, checkSectionT, inCompression<checkBucklingT>},
    {section::Box, checkSectionHollow, checkBucklingHollow},
    {section::Tube, checkSectionTube, checkBucklingHollow},
    {section::Flatbar, checkSectionFlatbar, checkBucklingFlatbar},
    {section::General, checkSectionGeneral, checkBucklingGeneral},
    {section::HSQSym, checkBeamHSQ, noBuckling},
    {section::HSQNonSym, checkBeamHSQ, noBuckling},
    {section::BoxNonSym, checkSectionBoxNonSym, noBuckling},
    {section::PlateFlatbar, checkBeamPlated, checkBucklingPlated},
    {section::PlateL, checkBeamPlated, checkBucklingPlated},
    {section::PlateLWeld, checkBeamPlated, checkBucklingPlated},
    {section::PlateBulbFlat, checkBeamPlated, checkBucklingPlated},
    {section::PlateTee, checkBeamPlated, checkBucklingPlated},
};

}  // namespace

void runMemberChecks(Model& m) {
  m.C1 = 0;
  m.C2 = 0;
  m.C3 = 0;
  m.sectionIRMax = 0;
  m.computed.clearMemberChecks();
  m.notCheckedText.clear();
  setLoadPlanes(m);
  for (const MemberCheckRow& row : kMemberChecks) {
    if (row.sectionType != m.sectionType) continue;
    if (row.sectionCheck) row.sectionCheck(m);
    if (row.memberCheck) row.memberCheck(m);
    // The rows formatted once, for the combination that governs: a trial's
    // are formatted when it is the one the run keeps.
    if (!m.trialCombination) formatCheckRows(m);
    // The analysis left them out; the user's tables keep them.
    if (m.notCheckedText.empty()) {
      const LoadsNotCarried n = loadsNotCarried(m);
      if (n.axial || n.inY)
        setNotChecked(m, n.axial && n.inY ? kAxialAndYLoadsNotChecked
                         : n.axial        ? kAxialNotChecked
                                          : kYLoadsNotChecked);
    }
    return;
  }
}

}  // namespace membrix
