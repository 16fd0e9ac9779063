// Cross-section checks of the general profile at the calculation points,
// EN 1993-1-1: tension 6.2.3, compression 6.2.4, bending 6.2.5, shear
// 6.2.6, bending and shear 6.2.8, bending and axial force 6.2.9 ((6.41)
// with alpha = 2 and beta = 5 n >= 1 of 6.2.9.1(6)) or the linear sum of
// 6.2.1(7): the shared section check (sections/shared/section_check.h)
// with the profile's design set. Forces kN, moments kNm. A high shear
// reduces the point's moment resistances and, with axial force, the
// section the reductions and the linear sum take (MVyRdGeneral,
// MNyRdGeneral and their z counterparts, 6.2.10(3)).
//
// Where this departs from the profile's earlier check:
// - The plastic forms are used for classes 1 and 2 without the elastic-
//   design setting and without the conservative control, as in every
//   other family; otherwise the linear sum.
// - MN,y,Rd and MN,z,Rd follow the axial force of this check and the
//   profile's own web ratio Az / A (MNyRdGeneral, MNzRdGeneral).
//   Where the axial force leaves no reduced resistance (n >= 1), the
//   combined rows take the linear sum, finite and above 1, instead of
//   dividing by 0.
// - Axial force with bending takes the class of the profile under both
//   (classifyGeneralNMy, classifyGeneralNMz: the less favourable of the
//   typed classes, EN 1993-1-1 5.5.2(6)), never the class typed for the
//   moment alone: the plastic MN,Rd only where that class is 1 or 2,
//   otherwise the linear sum with Mel,Rd (6.2.9.2). With both moments a
//   class 3 about either axis makes the whole section elastic, with and
//   without axial force (classesOfBothMoments). The rows of axial force
//   with bending name the class they used ("; class 3" in the clause:
//   namesClassWithN).
// - The axial term of a linear sum takes NRd less rho fy of every shear
//   area whose shear is high (6.2.10(3)), also Ay in a sum of N with My
//   alone: the whole section carries the axial force.
// - The member checks take the same classes for the member's combination
//   (checkBucklingGeneral): My,Rk and Mz,Rk of Table 6.7, the forms of the
//   interaction factors and the Wy of chi_LT in (6.61) and (6.62) follow
//   them, not the classes typed for the moments.
// - The earlier check reduced no moment for shear; EN 1993-1-1
//   6.2.8 does, so the rows name MV,Rd (Ch 6.2.8) and MVN,Rd where the
//   shear is high, and a resistance that shear has used up shows as 0.0
//   with kNoResistanceRatio. The linear sums take the resistance of the
//   class under N and M reduced by the same (1 - rho).
#include "model/model.h"
#include "sections/angles/general_profile.h"
#include "sections/shared/i_design.h"
#include "sections/shared/section_check.h"

namespace membrix {
namespace {

// The profile's one description: its classes under N with each moment,
// which the checks at the points and the member check both take, and the
// resistances of a class at a point. Its shear resistances are those of
// the section (no calcShearBuckling): the typed shear areas have no web
// that could buckle.
constexpr SectionDesignSet kGeneralDescription{.classifyNMy = classifyGeneralNMy,
                                               .classifyNMz = classifyGeneralNMz,
                                               .MVyRd = MVyRdGeneral,
                                               .MVzRd = MVzRdGeneral,
                                               .MNyRd = MNyRdGeneral,
                                               .MNzRd = MNzRdGeneral,
                                               .shearAreaVz = shearAreaVzGeneral,
                                               .shearAreaVy = shearAreaVyGeneral,
                                               .namesClassWithN = true};

}  // namespace

void checkSectionGeneral(Model& m) {
  startSectionChecks(m);
  setBiaxialExponentsI(m);
  // Axial force alone, once.
  checkAxialForce(m, " (");
  checkSectionAtPoints(m, kGeneralDescription);
}

void checkBucklingGeneral(Model& m) {
  checkBucklingI(m, kGeneralDescription);
}

}  // namespace membrix
