// Cross-section checks of the welded single-symmetric I at the calculation
// points, EN 1993-1-1: tension 6.2.3, compression 6.2.4, bending 6.2.5,
// shear 6.2.6, bending and shear 6.2.8, bending and axial force 6.2.9
// (exponents of 6.2.9.1(6)) and the linear sum of 6.2.1(7), run by the
// shared checks of sections/shared/section_check.h. Forces kN, moments kNm.
//
// The sign of My,Ed picks the bending case: positive compresses the top
// flange (case 2, sectionClass2), negative the bottom flange (case 1,
// sectionClass1); the resistances are those of the case.
//
// Where this departs from the plain formulas:
// - With axial force every resistance follows the class under the axial
//   force and the moment (also in the linear sum of N, My and Mz), as in
//   the shared checks: a web that the axial force makes class 3 takes
//   elastic resistances. With both moments the point has one class
//   (classifyISingleSymNMyMz), not the less favourable of N + My and N +
//   Mz, which took the web as uniformly compressed whenever Mz acts.
// - The linear sum in class 3 (and in classes 1 and 2 with elasticDesign)
//   is taken at the top and at the bottom fibre, each with its own elastic
//   modulus (6.2.9.2(1), elasticFibresISingleSym), not with Wel,min for
//   both terms; the row shows the fibre that governs, "IR = My,Ed/My,Rd-
//   NEd/NRd = " where the axial stress there opposes the bending.
// - The plastic forms are taken where the resistances are plastic: class
//   1 or 2 and elasticDesign not set; MN,y,Rd comes from the plastic
//   stress distribution of the unequal flanges (6.2.9.1(2),
//   MNyRdISingleSym), not from (6.36), and MN,z,Rd from that of the
//   plates about z (MNzRdISingleSym), not from (6.38). Under both
//   moments the check is the plastic resistance of the plates to N, My
//   and Mz together (biaxialPlasticISingleSym), "My,Ed/MN,y,Rd =
//   Mz,Ed/MN,z,Rd",
//   not (6.41): its exponents alpha 2 and beta 5 n are those of I and H
//   sections with equal flanges (6.2.9.1(6)), and with unequal ones they
//   passed loads beyond the plastic surface.
#include "model/model.h"
#include "sections/shared/i_design.h"
#include "sections/shared/section_check.h"
#include "sections/shared/web_shear_bending.h"
#include "sections/welded/i_single_sym.h"

namespace membrix {
namespace {

// The class of bending about y alone for the sign of My,Ed (kNm).
int16_t bendingClassY(const Model& m, double MyEd) {
  return MyEd > 0 ? m.sectionClass2 : static_cast<int16_t>(m.sectionClass1);
}

// The member check: My,Rk / gamma M1 of the compression case of the
// member moment MyEd (EN 1993-1-1 Table 6.7 for the class cls) ...
double memberResistance(const Model& m, double cls, double MyEd) {
  return momentResistanceISingleSym(m, cls, MyEd) * m.gammaM0 / m.gammaM1;
}
// ... and the effective modulus of that case, which Annex A reads.
double caseModulus(const Model& m, double MyEd) { return MyEd > 0 ? double(m.Weffy2) : m.Weffy1; }

// The web carries Vz; Vy both flanges, b1 tf1 + b2 tf2, as MV,z,Rd takes
// them; a class 4 point's axial resistance under a high shear loses only
// the parts of them that Aeff keeps. A point with both moments has the
// one class of N + My + Mz, in the cross-section checks and the member
// check alike. The member check runs in each sense of My. MN,Rd comes
// from the plates about the gross centroid: beside a high shear the linear
// sum bounds it (linearSumBound).
constexpr SectionDesignSet kSingleSymDesignSet{
    .classifyNMy = classifyISingleSymNMy,
    .classifyNMz = classifyISingleSymNMz,
    .MVyRd = MVyRdISingleSym,
    .MVzRd = MVzRdISingleSym,
    .MNyRd = MNyRdISingleSym,
    .MNzRd = MNzRdISingleSym,
    .shearZAtPoint = VczRdISingleSym,
    .shearAreaVz = shearAreaVzI,
    .shearAreaVy = shearAreaVyISingleSym,
    .bendingClassY = bendingClassY,
    .elasticFibresY = elasticFibresISingleSym,
    .webShearY = webShearBendingISingleSym,
    .classifyNMyMz = classifyISingleSymNMyMz,
    .biaxialPlastic = biaxialPlasticISingleSym,
    .memberResistanceY = memberResistance,
    .memberEffectiveModulusY = caseModulus,
    .effectiveShearLoss = effectiveShearLossISingleSym,
    .twoSensesAbout = SensesAxis::Y,
    .linearSumBound = true};

}  // namespace

const SectionDesignSet& designSetISingleSym() { return kSingleSymDesignSet; }

void checkSectionISingleSym(Model& m) {
  startSectionChecks(m);
  setBiaxialExponentsI(m);
  // Axial force alone, once.
  checkAxialForce(m, " (");
  checkSectionAtPoints(m, kSingleSymDesignSet);
}

}  // namespace membrix
