// The member-check dispatcher: the cross-section check and, where the
// family has one, the member (buckling) check of the current section family,
// at the calculation points 0 to lastCalcPoint with the design forces of the
// member analysis. Writes the section and buckling result rows,
// sectionIRMax and bucklingIRMax, and sets calcError = -1 when the axial
// force reaches a critical force.
//
// Run by the recalculation after the member analysis, and by the member
// analysis itself under "EN 1990 Eq 6.10a/b", once for each equation, to
// find the governing one.
#pragma once

namespace membrix {

struct Model;

// What the section control says of the loads the family does not carry
// (loadsNotCarried), naming only those the member holds.
inline constexpr const char* kAxialNotChecked = "axial force is not checked by this section";
inline constexpr const char* kYLoadsNotChecked = "loads in y are not checked by this section";
inline constexpr const char* kAxialAndYLoadsNotChecked =
    "axial force and loads in y are not checked by this section";

// Sets C1, C2, C3 and sectionIRMax to 0, empties notCheckedText, sets the
// load planes loadsInY / loadsInZ from this analysis (setLoadPlanes), then
// runs the checks of the family of sectionType:
//   1-5, 15, 16, 21, 101-103   checkSectionI, checkBucklingI
//   6-9, 23                    checkSectionHollow, checkBucklingHollow
//   10, 11                     checkSectionAngle, checkBucklingAngle
//   22                         checkSectionISingleSym, checkBucklingISingleSym
//   24, 25                     checkBeamHSQ (NEd = 0, the resistances with
//                              this analysis's uniform load, checkSectionHSQ);
//                              no buckling: its rows are emptied and
//                              bucklingIRMax is 0
//   27                         checkSectionHSQ; no buckling (likewise)
//   51-54, 56                  checkBeamPlated (NEd = 0, checkSectionPlated),
//                              checkBucklingPlated
//   26                         checkSectionT, then checkBucklingT when
//                              NEd > 0 (else the buckling rows are
//                              emptied and bucklingIRMax is 0); the
//                              user's loads stay
//   28                         checkSectionFlatbar, checkBucklingFlatbar
//   31                         checkSectionTube, checkBucklingHollow
//   41                         checkSectionGeneral, checkBucklingI
// Last, where the family's checks named no loads of their own (the T
// names its lateral loads and end moments), a member that holds an axial
// force or loads in y its family does not carry (loadsNotCarried) gets
// the row kAxialNotChecked, kYLoadsNotChecked or kAxialAndYLoadsNotChecked
// (setNotChecked). A family whose checks do not
// exist yet is left unchecked: its rows and bucklingIRMax stay as they are.
// calcError is not tested between the checks; the recalculation tests it
// afterwards. The checks write their rows as data (sectionRow1Data ...),
// formatted into the texts (formatCheckRows) when they are done; those of
// a trial combination of EN 1990 6.10a/b (trialCombination) are formatted
// only when it governs (analysis/design_values.cpp).
void runMemberChecks(Model& m);

}  // namespace membrix
