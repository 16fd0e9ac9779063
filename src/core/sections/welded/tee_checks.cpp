// Checks of the welded T, a member in axial force only, EN 1993-1-1:
// tension 6.2.3, compression 6.2.4, flexural buckling 6.3.1.2 and
// torsional-flexural buckling 6.3.1.4. Forces kN.
//
// Rows of the section control:
//   row 1  NEd / NRd, written once: the axial force is the same along the
//          member; the position shown is that of calculation point 5. A
//          class 4 T in compression whose effective centroid shifts adds
//          dMy,Ed / My,Rd (EN 1993-1-1 (6.44)), My,Rd with Weff,y,min of the
//          effective section of the bending that dMy,Ed gives (the stem
//          end compressed, or the flange where only the flange is reduced)
//   row 2  lateral loads or end moments that the T is not checked for
// Rows of the buckling control are those of the I sections' member check
// without bending (checkBucklingI): flexural buckling about y in row 1,
// about z in row 2, where the lower torsional mode lies below Ncr,z
// (the torsional-flexural one for a T, whose shear centre lies in the
// flange) row 2 takes Nb,TF,Rd and names it; where z is held, which holds
// flexure and not twist, row 2 takes the torsional mode, Nb,T,Rd.
//
// Where this departs from the plain check:
// - The member analysis leaves every lateral load and end moment out for
//   the T, but the user's tables keep them, so that they act again when
//   the member goes back to a section that carries them. While they are
//   not zero, the section control says that they are not checked: red,
//   so that the member fails, and without a ratio (setNotChecked), so that
//   the choice between EN 1990 Eq 6.10a and 6.10b still follows the axial
//   force.
// - The class 4 T whose centroid shifts takes (6.61) and (6.62) with the
//   shift moment; where Annex A has no factors for it (NEd at or above a
//   critical force) the flexural rows keep NEd / Nb,Rd and row 3 says that
//   the interaction is not checked, instead of ending the run.
#include <cmath>
#include <initializer_list>
#include <string>

#include "base/number_format.h"
#include "checks/result_row.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/shared/i_design.h"
#include "sections/shared/section_check.h"
#include "sections/welded/tee_section.h"

namespace membrix {
namespace {

constexpr const char* kUncheckedLoadsText = "Lateral loads/end moments not checked";

bool anyNonZero(std::initializer_list<float> values) {
  for (float v : values)
    if (v != 0) return true;
  return false;
}

}  // namespace

bool teeCarriesUncheckedLoads(const Model& m) {
  if (m.loadMode != kLoadModeMemberLoads) {
    for (int end = 1; end <= 2; ++end)
      if (anyNonZero({m.MyEndforce[end], m.MzEndforce[end], m.VyEndforce[end],
                      m.VzEndforce[end]}))
        return true;
    return false;
  }
  if (m.includeSelfweight == 1) return true;
  for (int i = 1; i <= 4; ++i)
    if (m.loadQValue[i] != 0) return true;
  for (int i = 1; i <= 3; ++i)
    if (anyNonZero({m.loadQt1[i], m.loadQt2[i]})) return true;
  for (int i = 1; i <= 8; ++i)
    if (m.loadPMValue[i] != 0) return true;
  return false;
}

void checkSectionT(Model& m) {
  for (CheckRow* row : {&m.sectionRow1Data, &m.sectionRow2Data, &m.sectionRow3Data})
    clearRow(*row);
  m.sectionRow1IR = m.sectionRow2IR = m.sectionRow3IR = 0;
  m.NRd = m.NEd > 0 ? m.NcRd : m.NtRd;

  const double dMy = shiftMomentY(m);
  if (dMy != 0) {
    // EN 1993-1-1 (6.44): the moment of the shifted centroid is the T's
    // only moment; it compresses the stem end.
    const float IR = static_cast<float>(std::fabs(m.NEd / m.NRd) + std::fabs(dMy) / m.MyRd);
    m.sectionRow1IR = IR;
    m.sectionRow1Data =
        resultRow(IR, "IR = NEd/NRd+dMy,Ed/My,Rd = ",
                  rowNumber(m.NEd) + "/" + rowNumber(m.NRd) + "+" + rowNumber(std::fabs(dMy)) +
                      "/" + rowNumber(m.MyRd) + " = ",
                  " (" + rowNumber(at(m.calcPointX, 5), "0.00") + "L; Ch 6.2.9.3)");
    m.sectionRow1Color = resultColor(m, IR);
  } else if (m.NEd != 0) {
    // EN 1993-1-1 (6.5) and (6.9).
    const bool tension = m.NEd < 0;
    const float IR = static_cast<float>(std::fabs(m.NEd / m.NRd));
    const RowText position = " (" + rowNumber(at(m.calcPointX, 5), "0.00");
    m.sectionRow1IR = IR;
    m.sectionRow1Data =
        resultRow(IR, "IR = NEd/NRd = ", rowNumber(std::fabs(m.NEd)) + "/" + rowNumber(m.NRd) + " = ",
                  position + (tension ? "L; Ch 6.2.3)" : "L; Ch 6.2.4)"));
    m.sectionRow1Color = resultColor(m, IR);
  }

  if (teeCarriesUncheckedLoads(m)) setNotChecked(m, kUncheckedLoadsText);

  m.sectionIRMax = m.sectionRow1IR;
}

void checkBucklingT(Model& m) {
  // The rows below are those of a member without bending; a T takes none.
  if (m.MyEdMember != 0 || m.MzEdMember != 0)
    throw CalcFailure(
        "T section: a bending moment reached the check of a member in axial force only");
  checkBucklingShiftMomentOnly(m);
}

}  // namespace membrix
