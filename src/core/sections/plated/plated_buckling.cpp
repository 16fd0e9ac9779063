// The member checks of the plated sections with a stiffener: the beam
// cross-section check without axial force and lateral-torsional buckling
// (EN 1993-1-1 6.3.2), the only member check of a beam without axial
// force. The stability calculation (lateralTorsionalCheck) takes My,Rd
// with gamma M1 of the compression case of the moment's sign.
//
// The ratio of the lateral-torsional buckling row is the governing
// buckling ratio bucklingIRMax (0 without the row), so that a failing row
// counts where the buckling ratio is read.
#include <utility>

#include "checks/lateral_torsional.h"
#include "checks/ltb_values.h"
#include "checks/result_row.h"
#include "model/model.h"
#include "sections/plated/plated_design.h"

namespace membrix {

void checkBeamPlated(Model& m) {
  m.NEd = 0;
  checkSectionPlated(m);
}

void checkBucklingPlated(Model& m) {
  for (CheckRow* row : {&m.bucklingRow1Data, &m.bucklingRow2Data, &m.bucklingRow3Data})
    clearRow(*row);
  LtbCheck lt = lateralTorsionalCheck(m, 0, m.MyEdLT, ltbValues(m));
  m.bucklingIRMax = lt.IR;
  putLtbCheck(m, std::move(lt));
}

}  // namespace membrix
