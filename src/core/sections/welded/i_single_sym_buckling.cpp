// Member stability checks of the welded single-symmetric I: the buckling
// control of the I sections (checkBucklingI: flexural, torsional and
// torsional-flexural buckling 6.3.1, lateral-torsional buckling 6.3.2,
// (6.61) and (6.62) of 6.3.3), with what the unequal flanges change.
//
// - My,Rk of (6.61) and (6.62) belongs to the compression case of the
//   member moment: positive My,Ed compresses the top flange (case 2),
//   otherwise the bottom flange (case 1).
// - The class for NEd with My,Ed is found before the interaction factors
//   (MemberClasses), and both the factors (sectionClassMy: the elastic
//   forms of Annex A and Annex B for classes 3 and 4) and My,Rk follow it
//   (EN 1993-1-1 Table 6.7: Wpl,y for classes 1 and 2, Wel,y for class 3,
//   Weff,y of the case for class 4). The class of bending alone would give
//   elastic factors with a plastic resistance where the axial force makes
//   the web class 3; the class in compression would give the class 4
//   forms and the shift moment where a small axial force leaves the web
//   class 1.
// - Under both member moments the class is the one of N + My + Mz
//   (classifyISingleSymNMyMz): a negligible Mz leaves that of N + My.
// - Weffy, which Annex A divides by in class 4, is the smaller fibre
//   modulus of the case's effective section.
// Lateral-torsional buckling takes its case, zj, psi_f of C3 and welded
// curve from the sign of the moment (calcVipping).
// - Where the member's largest moments tie in magnitude with opposite
//   signs (MyMax = -MyMin, end moments psi = -1), each flange is the
//   compressed one at its end: the check runs in both senses, the member's
//   moment MyEdMember (and with it the lateral-torsional buckling, the
//   class, My,Rk and chi_LT) positive and negative, and keeps the one with
//   the larger ratio. The member turned end for end so gives the same
//   result. (Where this departs from the rule given: the analysis takes
//   MyMin on the tie, and the segment took zj of one flange and psi_f of
//   the other.)
#include <cmath>

#include "model/model.h"
#include "sections/rolled/i_design.h"
#include "sections/welded/i_single_sym.h"

namespace membrix {
namespace {

// The member's moments tie in magnitude with opposite signs.
bool tiesInBothSenses(const Model& m) {
  return m.MyMax > 0 && m.MyMax == -double(m.MyMin);
}

// The check with the member's moment in the sense of the sign s (+1, -1).
void checkInSense(Model& m, double s) {
  m.MyEdMember = s * std::fabs(m.MyEdMember);
  m.MyEdLT = static_cast<float>(m.MyEdMember);
  checkBucklingI(m, designSetISingleSym());
}

}  // namespace

void checkBucklingISingleSym(Model& m) {
  if (!tiesInBothSenses(m)) {
    checkBucklingI(m, designSetISingleSym());
    return;
  }
  checkInSense(m, 1);
  const double positive = m.bucklingIRMax;
  checkInSense(m, -1);
  // The last run's rows stand; the positive sense's again where it governs.
  if (positive > m.bucklingIRMax) checkInSense(m, 1);
}

}  // namespace membrix
