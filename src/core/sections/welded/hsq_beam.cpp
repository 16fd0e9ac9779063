// The beam cross-section check of the HSQ sections (types 24 and 25): the
// shared check of the welded plate beams (sections/shared/plate_beam.h)
// with two webs, the flange contribution to shear, the top flange's width
// lost as the HSQ's effective section takes it, the flange-loading factor
// in Mpl,Rd and Mf,Rd of EN 1993-1-5 7.1 as in My,Rd of the case, and an
// overloaded bottom flange in row 2. (7.1) takes Mpl,Rd of the whole web
// plates (up to tw below the top face, beside the top flange) and reads no
// compressed share of the web: these beams carry no axial force, so the
// whole web is never in compression (7.1(5)); the web's class and its
// effective width take its part c between the welds (flatWebHSQ).
#include "base/number_format.h"
#include "checks/result_row.h"
#include "model/model.h"
#include "sections/shared/plate_beam.h"
#include "sections/shared/section_check.h"
#include "sections/shared/web_shear_bending.h"
#include "sections/welded/hsq.h"

namespace membrix {
namespace {

// An overloaded bottom flange of an HSQ section (its transverse bending
// under the uniform load, mEd > mRd) in row 2, mEd and mRd in kNm/m. The
// load is the same along the member: the row has no point.
void flangeLoadingRow(Model& m) {
  const FlangeLoading f = flangeLoadingHSQ(m);
  if (!f.overloaded) return;
  raiseRow(m, sectionRow2(m), f.mEd / f.mRd, "IR = m,Ed/m,Rd = ",
           rowNumber(f.mEd / 1000, "0.00") + "/" + rowNumber(f.mRd / 1000.0, "0.00") +
               " = ",
           " (Flange overloaded)");
}

WebShearBending webShearBendingHSQ(const Model& m, double MyEd) {
  return twoWebShear(m, MyEd, flangeLossHSQ, flangeLoadingHSQ(m).factor);
}

}  // namespace

// Two webs and the flange contribution.
float VczRdHSQ(const Model& m, double MyEd) { return beamShearResistance(m, 2, true, MyEd); }

namespace {

constexpr BeamFamily kHSQ{MVyRdHSQ, VczRdHSQ, flangeLoadingRow, webShearBendingHSQ};

}  // namespace

double MVyRdHSQ(const Model& m, int16_t cls, float My, double rho) {
  return twoWebReducedMoment(m, cls, My, flangeLossHSQ, rho);
}

void calcBaseShearResistanceHSQ(Model& m) { beamShearBuckling(m, 2, true, 0.0); }

void checkSectionHSQ(Model& m) { beamCheck(m, kHSQ); }

void checkBeamHSQ(Model& m) {
  m.NEd = 0;
  calcCapacityHSQ(m);
  checkSectionHSQ(m);
}

}  // namespace membrix
