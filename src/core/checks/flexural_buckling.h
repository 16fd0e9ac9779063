// Flexural, torsional and torsional-flexural buckling of the member
// (EN 1993-1-1 6.3.1; EN 1993-1-3 6.2.3 for the torsional critical forces).
#pragma once

#include "checks/buckling_curve.h"
#include "model/stability.h"

namespace membrix {

struct Model;

// The member's flexural, torsional and torsional-flexural buckling values
// as one value, under the names the model holds them by: the curves
// (bucklingCurves), the critical forces, slendernesses, reduction factors
// and resistances (flexuralBuckling), and which of them are marked
// computed. Forces kN.
struct FlexuralBuckling {
  BucklingCurves curves;
  double Ncry = 0, Ncrz = 0;
  double lamday = 0, lamdaz = 0, lamdaMax = 0;
  double Xy = 0, Xz = 0;
  double NbyRd = 0, NbzRd = 0;
  // An angle's principal axes u and v (principalAxes); none otherwise.
  bool principalAxes = false;
  double Ncru = 0, Ncrv = 0, lamdau = 0, lamdav = 0, Xu = 0, Xv = 0, NbvRd = 0;
  float NbuRd = 0;
  double NcrT = 0;
  float NcrTF = 0;
  double lamdaT = 0, XT = 0, NbTRd = 0;
  // The mode lamdaT, XT and NbTRd describe is the torsional-flexural one:
  // NcrTF lies below NcrT and an axis it couples twisting with buckles (a
  // held axis holds flexure, so that its coupled mode is the torsional one).
  bool torsionalFlexural = false;
  // Flexural buckling about z is held (length factor 0.001, "no flexural
  // buckling about this axis"): the section may still twist (EN 1993-1-1
  // 6.3.1.4(1)).
  bool zHeld = false;
  // Where chi about y, z, u or v takes the effective slenderness of an
  // angle held by two bolts (EN 1993-1-1 BB.1.2), A fy / lamda_eff^2 (kN;
  // Aeff in class 4, as the slenderness takes it), else 0: the critical
  // force of the member that chi describes, where it lies above the
  // pin-ended one (criticalForcesOfChi).
  struct CriticalForces {
    double y = 0, z = 0, u = 0, v = 0;
  };
  CriticalForces NcrBolted;
  ComputedValues computed{};
};

// The first row of the buckling control where no flexural buckling is
// checked: both axes held, or the member left out by EN 1993-1-1
// 6.3.1.2(4).
inline constexpr const char* kNoBuckling = "No Buckling";
inline constexpr const char* kNoBucklingCheck =
    "No Buckling, ref ch 6.3.1.2 (4);  lamdaby/lamdabz<=0.2 or Ned/Ncry<=0.04; Ned/Ncry<=0.04";

// chi of EN 1993-1-1 6.3.1.2 (6.49) for the slenderness lamda and the
// imperfection factor alpha: 1 up to lamda = 0.2, never above 1.
double flexuralReductionFactor(double lamda, double alpha);

// The length over which the member may twist, in m, for the torsional
// critical forces: the lateral-torsional buckling length kLT L / (n + 1)
// when that check runs for the section (settingsInUse), otherwise the member length (twice
// that for a cantilever, whose free end may twist).
double torsionalBucklingLength(const Model& m);

// The member's buckling values, computed and returned, nothing written:
// the curves of bucklingCurves; Ncry, Ncrz, lamday, lamdaz, Xy, Xz, NbyRd,
// NbzRd and lamdaMax with the curves' imperfection factors; for angles
// also the principal axes u and v; every slenderness sqrt(A fy / Ncr),
// with Aeff in class 4 (sectionClassN, EN 1993-1-1 (6.50)); NcrT for every
// section and NcrTF for the sections whose shear centre lies off the
// centroid (1e25 for the others); torsional and torsional-flexural
// buckling, EN 1993-1-1 6.3.1.4: lamdaT = sqrt(A fy / Ncr) (Aeff in class
// 4) for Ncr the lower of NcrT and NcrTF, XT with the curve of the z axis
// and NbTRd = XT NcRdGammaM1. What a member check computes once and hands
// to the rules it runs (the same in each sense of a moment it checks).
FlexuralBuckling flexuralBuckling(const Model& m);

// Puts b into the model (the curves, every value, the principal axes
// where b has them) and its marks with the model's: a member check's
// write of its buckling values.
void putFlexuralBuckling(Model& m, const FlexuralBuckling& b);

// Marks lamdaT and NbTRd computed: a buckling row of the compressed
// member's check took the torsional mode's resistance (the detailed result
// grid shows them).
void markTorsionalModeTaken(Model& m);

// The elastic critical forces (kN) of the member that chi describes about
// y, z, u and v, which Annex A's factors take (mu, Cm,0, the kij and the
// stop at a critical force) and the detailed result grid shows: Ncry,
// Ncrz, Ncru and Ncrv, or NcrBolted where it is greater (an angle held by
// two bolts whose lamda_eff lies below lamda; where the 0.35 or 0.5 of
// BB.1.2 charges the bolts' eccentricity no end restraint lowers Ncr).
FlexuralBuckling::CriticalForces criticalForcesOfChi(const FlexuralBuckling& b);

// The lower of NcrT and NcrTF (kN): the torsional mode of the section.
double torsionalCriticalForce(const FlexuralBuckling& b);

// True when the torsional mode is the member's buckling about z, NbTRd in
// place of NbzRd: where it lies below Ncr,z, and wherever z is held, which
// holds flexure and not twist (EN 1993-1-1 6.3.1.4(1)).
bool torsionalBucklingGoverns(const FlexuralBuckling& b);

}  // namespace membrix
