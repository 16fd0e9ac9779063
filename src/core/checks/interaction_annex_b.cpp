// Interaction factors by EN 1993-1-1 Annex B (Method 2): Cm of Table B.3
// and kij of Tables B.1 and B.2. Forces in kN.
//
// Points to note:
// - Table B.2 (members susceptible to torsional deformations) gives kzy
//   exactly when the lateral-torsional buckling check runs (useVipping as
//   the family uses it, settingsInUse); its lower bound for lamda_z < 0.4
//   (0.6 + lamda_z) is not used, which keeps kzy at the larger value.
// - One class decides all four factors: that of the cross-section under
//   the member's combination (the member check passes its classes under
//   NEd with each moment, MemberActions), the less
//   favourable of the classes of the moments that act (EN 1993-1-1
//   5.5.2(6)), not the class of bending about y alone.
// - (lamda - 0.2) is not clamped: below lamda = 0.2 it lowers kyy and kzz
//   under Cm, as the table has it.
// - An angle's factors about its principal axes are those of Table B.1
//   with u for y and v for z, each Cm from its own principal diagram:
//   kvu = 0.8 kuu, not kvv, and (6.61) about u has kuu and kuv = kvv.
// - No factor is taken below 0. The formulas fall below 0 only far beyond
//   the range of the tables, at n = NEd / Nb,Rd above 1.5 (kzy of Table
//   B.2 at n_z > (CmLT - 0.25) / 0.1, kzz of an I section at small
//   slenderness), where the axial term alone exceeds 1: a negative factor
//   would let the moment lower the ratio of (6.61) or (6.62), even below 0.
#include <algorithm>
#include <cmath>

#include "checks/interaction_factors.h"
#include "checks/interaction_steps.h"
#include "checks/settings_in_use.h"
#include "model/model.h"
#include "model/section_traits.h"

namespace membrix {
namespace {

// One row of Table B.3: the moment-shape record of one diagram.
struct Shape {
  int16_t spanGoverns, uniformShape, linear;
  double psi, alfaS, alfaH;
};

double cmTableB3(const Shape& s) {
  const bool distributed = s.uniformShape == kTrue;
  double cm;
  if (s.spanGoverns == kTrue) {
    const double ah = s.alfaH;
    const double f = (ah < 0 && s.psi < 0) ? ah * (1 + 2 * s.psi) : ah;
    cm = distributed ? 0.95 + 0.05 * f : 0.90 + 0.10 * f;
  } else {
    const double as = s.alfaS, psi = s.psi;
    if (as >= 0)
      cm = 0.2 + 0.8 * as;
    else if (psi >= 0)
      cm = distributed ? 0.1 - 0.8 * as : -0.8 * as;
    else
      cm = distributed ? 0.1 * (1 - psi) - 0.8 * as : 0.2 * (-psi) - 0.8 * as;
    if (cm < 0.4) cm = 0.4;
  }
  if (s.linear == kTrue) cm = linearCm(s.psi);
  return cm;
}

bool hasAnnexBFactors(int16_t t) { return sectionTraits(t).annexB != AnnexB::None; }

// A value above its cap (or below its floor) takes the bound in single
// precision.
double capped(double v, double cap) { return v > cap ? double(static_cast<float>(cap)) : v; }
double floored(double v, double floor) {
  return v < floor ? double(static_cast<float>(floor)) : v;
}

bool isHollow(int16_t t) { return sectionTraits(t).annexB == AnnexB::Hollow; }

// A plane without loads takes the shape flags of the other (not psi or
// the alpha ratios) for its factor.
void copyShapeFlags(MomentPlane& to, const MomentPlane& from) {
  to.linear = from.linear;
  to.spanGoverns = from.spanGoverns;
  to.uniformShape = from.uniformShape;
}

double cmOf(const MomentPlane& p) {
  return cmTableB3({p.spanGoverns, p.uniformShape, p.linear, p.psi, p.alfaS, p.alfaH});
}

bool anyNonZero(const Arr<float, 50>& a) {
  for (float v : a)
    if (v != 0) return true;
  return false;
}

}  // namespace

double linearCm(double psi) {
  const double cm = 0.6 + 0.4 * psi;
  return cm < 0.4 ? 0.4 : cm;
}

void cmFactors(const Model& m, const MemberDiagrams& d, InteractionValues& v) {
  // The planes as the factors read them: the diagrams themselves (and what
  // the lateral-torsional values read of them) stay as they are.
  MomentPlane y = d.y, z = d.z;
  if (y.loaded == 0) copyShapeFlags(y, z);
  v.Cmy = cmOf(y);
  v.CmLt = settingsInUse(m).torsionSusceptible == kTrue ? static_cast<float>(v.Cmy) : 1.0f;
  if (z.loaded == 0) copyShapeFlags(z, y);
  v.Cmz = cmOf(z);
  v.computed.mark({StabilityValue::Cmy, StabilityValue::Cmz, StabilityValue::CmLt});
}

void cmLinear(const MemberDiagrams& d, InteractionValues& v) {
  v.Cmy = linearCm(d.y.psi);
  v.Cmz = linearCm(d.z.psi);
  v.CmLt = static_cast<float>(v.Cmy);
  v.computed.mark({StabilityValue::Cmy, StabilityValue::Cmz, StabilityValue::CmLt});
}

void kijMethod2(const Model& m, const FlexuralBuckling& b, const MemberActions& a,
                InteractionValues& v) {
  const double NEd = a.NEd;
  const int16_t t = m.sectionType;
  if (!hasAnnexBFactors(t)) return;
  const double ny = NEd / b.NbyRd, nz = NEd / b.NbzRd;
  const double ly = b.lamday, lz = b.lamdaz;
  const double Cmy = v.Cmy, Cmz = v.Cmz, CmLt = v.CmLt;
  const bool torsional = settingsInUse(m).useVipping == 1;

  const double cls = a.MzEd != 0 ? std::max(a.classes.classMy, a.classes.classMz)
                                  : a.classes.classMy;
  if (cls > 2) {  // Table B.1/B.2, class 3 and 4
    v.kyy = capped(Cmy * (1 + 0.6 * ly * ny), Cmy * (1 + 0.6 * ny));
    v.kzy = !torsional
                ? 0.8 * v.kyy
                : floored(1 - 0.05 * lz / (CmLt - 0.25) * nz, 1 - 0.05 / (CmLt - 0.25) * nz);
    v.kzz = static_cast<float>(capped(Cmz * (1 + 0.6 * lz * nz), Cmz * (1 + 0.6 * nz)));
    v.kyz = v.kzz;
  } else {  // class 1 and 2
    v.kyy = capped(Cmy * (1 + (ly - 0.2) * ny), Cmy * (1 + 0.8 * ny));
    v.kzy = !torsional
                ? 0.6 * v.kyy
                : floored(1 - 0.1 * lz / (CmLt - 0.25) * nz, 1 - 0.1 / (CmLt - 0.25) * nz);
    const double kzz = isHollow(t)
                           ? capped(Cmz * (1 + (lz - 0.2) * nz), Cmz * (1 + 0.8 * nz))
                           : capped(Cmz * (1 + (2 * lz - 0.6) * nz), Cmz * (1 + 1.4 * nz));
    v.kzz = static_cast<float>(kzz);
    v.kyz = 0.6 * v.kzz;
  }
  for (double* k : {&v.kyy, &v.kyz, &v.kzy})
    if (*k < 0) *k = 0;
  if (v.kzz < 0) v.kzz = 0;
  using V = StabilityValue;
  v.computed.mark({V::kyy, V::kyz, V::kzy, V::kzz});
}

void cmAngle(const Model& m, const PrincipalDiagrams& d, AngleFactors& v) {
  auto cm = [&m](const DiagramShape& p) {
    if (m.loadMode != kLoadModeMemberLoads) return linearCm(p.psi);
    return cmTableB3({p.spanGoverns, p.uniformShape, p.linear, p.psi, p.alfaS, p.alfaH});
  };
  v.Cmu = cm(d.u);
  v.Cmv = cm(d.v);
}

void kijAngleMethod2(const FlexuralBuckling& b, double NEd, AngleFactors& v) {
  // Table B.1, class 3 and 4 (an angle's bending classes), with u for y
  // and v for z; no lateral-torsional buckling (Table B.2 does not apply).
  const double nu = NEd / b.NbuRd, nv = NEd / b.NbvRd;
  v.kuu = capped(v.Cmu * (1 + 0.6 * b.lamdau * nu), v.Cmu * (1 + 0.6 * nu));
  v.kvv = capped(v.Cmv * (1 + 0.6 * b.lamdav * nv), v.Cmv * (1 + 0.6 * nv));
  v.kuv = v.kvv;
  v.kvu = static_cast<float>(0.8 * v.kuu);
}

void setLoadPlanes(Model& m) {
  m.loadsInZ = anyNonZero(m.resultMy) || anyNonZero(m.resultVz) ? 1 : 0;
  m.loadsInY = anyNonZero(m.resultMz) || anyNonZero(m.resultVy) ? 1 : 0;
}

}  // namespace membrix
