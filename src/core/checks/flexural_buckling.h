// Flexural, torsional and torsional-flexural buckling of the member
// (EN 1993-1-1 6.3.1; EN 1993-1-3 6.2.3 for the torsional critical forces).
#pragma once

namespace membrix {

struct Model;

// chi of EN 1993-1-1 6.3.1.2 (6.49) for the slenderness lamda and the
// imperfection factor alpha: 1 up to lamda = 0.2, never above 1.
double flexuralReductionFactor(double lamda, double alpha);

// The length over which the member may twist, in m, for the torsional
// critical forces: the lateral-torsional buckling length kLT L / (n + 1)
// when that check runs for the section (settingsInUse), otherwise the member length (twice
// that for a cantilever, whose free end may twist).
double torsionalBucklingLength(const Model& m);

// Ncry, Ncrz, lamday, lamdaz, Xy, Xz, NbyRd, NbzRd and lamdaMax; for angles
// also the principal axes u and v; every slenderness sqrt(A fy / Ncr), with
// Aeff in class 4 (sectionClassN, EN 1993-1-1 (6.50)); NcrT for every section and NcrTF for the
// sections whose shear centre lies off the centroid (1e25 for the others).
// Reads alphaY and alphaZ (selectBucklingCurve) and NcRdGammaM1.
void calcFlexuralBuckling(Model& m);

// Torsional and torsional-flexural buckling, EN 1993-1-1 6.3.1.4: lamdaT =
// sqrt(A fy / Ncr) (Aeff in class 4) for Ncr the lower of NcrT and NcrTF,
// XT with the curve of the z axis (alphaZ) and NbTRd = XT NcRdGammaM1.
// Reads what calcFlexuralBuckling left.
void calcTorsionalBuckling(Model& m);

// The lower of NcrT and NcrTF (kN): the torsional mode of the section.
double torsionalCriticalForce(const Model& m);

// True when the torsional mode lies below Ncr,z, so that XT < Xz and
// NbTRd, not NbzRd, is the member's buckling resistance about z.
bool torsionalBucklingGoverns(const Model& m);

}  // namespace membrix
