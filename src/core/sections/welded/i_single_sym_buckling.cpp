// Member stability checks of the welded single-symmetric I: the buckling
// control of the I sections (checkBucklingI: flexural, torsional and
// torsional-flexural buckling 6.3.1, lateral-torsional buckling 6.3.2,
// (6.61) and (6.62) of 6.3.3), with what the unequal flanges change.
//
// - My,Rk of (6.61) and (6.62) belongs to the compression case of the
//   member moment: positive My,Ed compresses the top flange (case 2),
//   otherwise the bottom flange (case 1).
// - The class for NEd with My,Ed is found before the interaction factors
//   (memberClasses), and both the factors (its class of My: the elastic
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
// curve from the sign of the moment (lateralTorsionalCheck).
// - A member whose My diagram has both signs is checked in each sense
//   (checkBucklingI, MemberSenses): the largest moment of each sense with
//   the class, My,Rk, Mcr and chi_LT of the flange it compresses, and the
//   larger ratio governs, so that the member turned end for end gives the
//   same result and the result moves smoothly as the larger end moment
//   changes sides. (Where this departs from the earlier routine: the check
//   took the member's largest moment alone, and both senses only on an
//   exact tie of MyMax and -MyMin: 400 / -399.9 kNm gave 0.56 where 400 /
//   -400 and 400 / -399.9 gave 0.94.) The diagram is the one the section
//   carries: in class 4 with the shift moment NEd eN,y added, so that a
//   shift bending the member the other way than its loads is checked in
//   its own sense too.
#include <cmath>

#include "model/model.h"
#include "sections/shared/i_design.h"
#include "sections/welded/i_single_sym.h"

namespace membrix {

void checkBucklingISingleSym(Model& m) { checkBucklingI(m, designSetISingleSym()); }

}  // namespace membrix
