// Cross-section resistances of the HSQ sections, EN 1993-1-1 6.2.5 and
// 6.2.6 with the shear buckling of the two webs (EN 1993-1-5 5.2, web
// contribution), the reduction of My,Rd for flange loading, and the
// effective class 2 section of an upgraded class 3 web (EN 1993-1-1
// 6.2.2.4). Resistances with gamma M0: moments Nmm / 10^6 -> kNm, forces
// N / 1000 -> kN.
//
// Each case has its class and its My,Rd: plastic (Wpl,y) in classes 1 and
// 2 unless elasticDesign is set, effective (the smaller fibre modulus of
// the case's effective section) in class 4, elastic (Wel,y, the smaller
// fibre modulus) otherwise; for the code 23 the plastic modulus of the
// effective class 2 section, whatever elasticDesign says.
//
// Flange loading: the uniform load of the member hangs on the bottom
// flange at the lever arm 60 mm and bends it transversely:
//   mEd = |60 q1|, mRd = 1.75 fy tf2^2 / (6 gamma M0)   (N mm/mm)
//   factor = (sqrt(1 - mEd / mRd) + 1.1) / 2 when mEd > 0.2 mRd, else 1,
// and My,Rd of both cases is multiplied by it.
//
// Where this departs from the plain rules:
// - An overloaded flange (mEd > mRd) changes no setting and raises no
//   message inside the calculation: flange loading stays on, the factor
//   is that of mEd = mRd, (0 + 1.1) / 2 = 0.55, and the beam check shows
//   the overload as a failing row.
// - Mf,Rd of the flange contribution (EN 1993-1-5 5.4(1)) is the moment
//   resistance of the effective flanges alone, as for the single-symmetric
//   I: the smaller flange force fy / gamma M0 at the distance hs = h - tf1
//   / 2 - tf2 / 2 of the flange mid-planes, the compressed flange by its
//   effective area (its width lost as in the case's effective section),
//   the other by its whole area; one value for each compression case. The
//   elastic resistance less the webs' elastic share overstates it where
//   the top flange is the small one.
// - The routines of the upgraded web change no design setting (web
//   buckling stays as the user set it; the shear check of a section with
//   the code 23 counts web buckling whatever the setting says), and the
//   ineffective length y of each web is not taken below 0, so the
//   effective section is never given more than Wpl,y.
#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "sections/shared/plate_beam.h"
#include "sections/shared/shear_buckling.h"
#include "sections/welded/hsq.h"
#include "sections/welded/i_single_sym.h"

namespace membrix {
namespace {

// W fy / gamma M0 in kNm.
double moment(const Model& m, double W) { return W * m.fy / m.gammaM0 / 1e6; }

// The factor of an overloaded flange: that of mEd = mRd.
constexpr float kOverloadedFactor = 0.55f;

// The case's resistance by its class; upgraded: the plastic modulus of the
// effective class 2 section, formed only for the code 23.
CaseResistance caseResistance(Model& m, int16_t cls, double Weff, double MeffRd,
                              float (*upgraded)(Model&)) {
  CaseResistance r = caseMomentResistance(m, cls, Weff, MeffRd);
  if (cls == kClassUpgradedWeb) r.MyRd = moment(m, upgraded(m));
  return r;
}

float upgradedCase2(Model& m) {
  calcPlasticMomentHSQ1(m);
  return m.WplyMplus;
}

float upgradedCase1(Model& m) {
  calcPlasticMomentHSQ2(m);
  return m.WplyMminus;
}

// EN 1993-1-1 6.2.2.4: each web keeps ew = 20 epsilon tw next to the
// compressed flange and ew next to the plastic axis. Ac: the compressed
// flange's area; At: the other flange's area. The web length in tension x
// balances the forces, (Ac + 4 ew tw) = At + 2 tw x; the length y between
// the two effective parts is lost in each web:
//   Wpl = Wpl,y - 2 tw y (y / 2 + ew).
float upgradedModulus(const Model& m, double Ac, double At) {
  const double tw = m.tw;
  const double ew = 20.0 * m.epsilon * tw;
  double x = (Ac + 4 * ew * tw - At) / (2 * tw);
  x = std::min(x, double(m.d));
  x = std::max(x, 0.0);
  const double y = std::max(0.0, m.hw - x - 2 * ew);
  return static_cast<float>(m.Wply - 2 * tw * y * (y / 2 + ew));
}

}  // namespace

FlangeLoading flangeLoadingHSQ(const Model& m) {
  FlangeLoading f{false, 0, 0, 1.0f, false};
  const bool hsq = m.sectionType == section::HSQSym || m.sectionType == section::HSQNonSym;
  if (!hsq || m.flangeLoadingOption != 0) return f;
  f.considered = true;
  // The load on one flange, kN/m = N/mm.
  const double q1 =
      m.sectionType == section::HSQSym ? m.qEd * m.flangeLoadHSQSym / 100 : m.qEd;
  f.mEd = std::fabs(q1 * 60);
  const double tf2 = m.tf2;
  f.mRd = static_cast<float>(1.75 * m.fy * tf2 * tf2 / (6 * m.gammaM0));
  if (f.mEd > 0.2 * f.mRd) {
    const double spare = 1 - f.mEd / f.mRd;
    f.overloaded = spare < 0;
    f.factor = f.overloaded ? kOverloadedFactor
                            : static_cast<float>((std::sqrt(spare) + 1.1) * 0.5);
  }
  if (f.factor > 1) f.factor = 1;
  return f;
}

void calcCapacityHSQ(Model& m) {
  calcBeamMomentResistances(m);
  // EN 1993-1-5 5.4(1)
  setFlangeMomentResistances(m, flangeLossHSQ(m, true), flangeLossHSQ(m, false));

  const FlangeLoading loading = flangeLoadingHSQ(m);
  m.flangeLoadFactor = loading.factor;

  m.sectionClass2 = classifyHSQ(m, 10);
  m.sectionClass1 = classifyHSQ(m, -10);

  const CaseResistance case2 =
      caseResistance(m, m.sectionClass2, m.Weffy2, m.MeffyRd2, upgradedCase2);
  m.Wy2 = case2.Wy;
  m.MyRd2 = case2.MyRd;
  const CaseResistance case1 = caseResistance(m, static_cast<int16_t>(m.sectionClass1),
                                              m.Weffy1, m.MeffyRd1, upgradedCase1);
  m.Wy1 = case1.Wy;
  m.MyRd1 = static_cast<float>(case1.MyRd);
  if (loading.considered) {
    m.MyRd2 *= m.flangeLoadFactor;
    m.MyRd1 *= m.flangeLoadFactor;
  }

  // Shear of the two webs, eta in the shear area.
  calcBeamShearResistance(m, 2, beamShearAreaFactor(m));
  calcBaseShearResistanceHSQ(m);
}

void calcPlasticMomentHSQ1(Model& m) {
  m.WplyMplus = upgradedModulus(m, double(m.b1) * m.tf1, double(m.b2) * m.tf2);
}

void calcPlasticMomentHSQ2(Model& m) {
  m.WplyMminus = upgradedModulus(m, double(m.b2) * m.tf2, double(m.b1) * m.tf1);
}

}  // namespace membrix
