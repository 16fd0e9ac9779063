// The design set of the rolled angles (section types 10 and 11):
// classification and resistances (EN 1993-1-1 Table 5.2, EN 1993-1-5 4.4,
// EN 1993-1-1 6.2), the cross-section check at the three section points and
// the member check (EN 1993-1-1 6.3.1, 6.3.3 and Annex BB.1.2).
//
// Order in a recalculation: the loader (angle_sections.h), setMaterial,
// calcCapacityAngleEqual / calcCapacityAngleUnequal; later, in the member
// checks, checkSectionAngle and checkBucklingAngle.
// Units: mm, MPa; forces kN, moments kNm.
#pragma once

#include <array>
#include <cmath>

namespace membrix {

struct Model;

// --- effective sections and corner stresses (angle_effective.cpp) ---------

// cos and sin of alfa, the angle from y to the principal axis u (radians
// with the 32-bit pi of the loaders).
struct AngleDirection {
  double cos, sin;
};
AngleDirection principalDirection(const Model& m);

// The corners of an angle, where its elastic stresses peak: the outer and
// the inner corner of the h-leg's end face, the heel, the outer and the
// inner corner of the b-leg's end face. The checks name a corner by its
// section point (sectionPointOf): 1, 1, 2, 3, 3.
enum AngleCorner : int {
  kCornerTipHOuter,
  kCornerTipHInner,
  kCornerHeel,
  kCornerTipBOuter,
  kCornerTipBInner,
  kAngleCorners
};
int sectionPointOf(int corner);

// The bending axes: y and z (bending in the plane of the moment, as the
// y/z sums take it), the principal axes u and v.
enum AngleAxis : int { kAngleAxisY, kAngleAxisZ, kAngleAxisU, kAngleAxisV, kAngleAxes };

// The effective section in compression (EN 1993-1-5 4.4, both legs as
// outstands with k_sigma = 0.43 and b-bar = h, the longer leg; each leg
// loses (1 - rho) of its length at its tip): its area
// (mm2) and the shift of its centroid from the gross one (mm, dy towards
// the tip of the b-leg, dz towards the tip of the h-leg).
struct AngleCompression {
  double Aeff, dy, dz;
};
AngleCompression angleCompressionSection(const Model& m);

// The elastic stress at every corner for a moment of 1 kNm about each
// axis, positive (sign 0) and negative (sign 1), over fy / gammaM0 (1/kNm,
// tension positive), each on the effective section of that moment alone
// (EN 1993-1-1 6.2.9.3(2)): a leg whose tip the moment compresses and
// whose c/t exceeds the class 3 limit 21 eps sqrt(0.43) of Table 5.2 loses
// (1 - rho) of its length at its tip, rho with b-bar = h as in
// compression. Signs as the checks take them: positive My compresses the
// tip of the h-leg, positive Mz stretches the tip of the b-leg, Mu = My
// cos a + Mz sin a, Mv = -My sin a + Mz cos a.
struct AngleStressRatios {
  std::array<std::array<std::array<double, kAngleCorners>, 2>, kAngleAxes> at{};
  int bendingClass = 3;  // 4 when a leg is class 4 with its tip in compression

  // The stress ratio at corner k of the moment M (kNm) about the axis.
  double of(int axis, double M, int k) const { return M * at[axis][M < 0 ? 1 : 0][k]; }
  // The elastic resistance (kNm) at corner k to a moment of that sign: the
  // moment that brings the corner to fy / gammaM0; HUGE_VAL for a corner
  // on the neutral axis.
  double resistance(int axis, double M, int k) const {
    const double ratio = std::abs(at[axis][M < 0 ? 1 : 0][k]);
    return ratio > 0 ? 1 / ratio : HUGE_VAL;
  }
  // The smallest of them over both signs and every corner.
  double resistance(int axis) const;
};
AngleStressRatios angleStressRatios(const Model& m);

// The moments NEd eN of a class 4 angle in compression whose effective
// centroid lies eNy (along z), eNz (along y) from the gross one (EN 1993-1-1
// 6.2.9.3(2), Table 6.7), kNm, signed as the checks' moments; all 0 without
// compression or below class 4.
struct AngleShiftMoments {
  double My = 0, Mz = 0, Mu = 0, Mv = 0;
  bool any() const { return My != 0 || Mz != 0; }
};
AngleShiftMoments angleShiftMoments(const Model& m);

// --- classification and resistances (angle_resistance.cpp) ----------------

// Class 3 or 4 in compression (sectionClassN), Aeff and the shift of its
// centroid (eNy along z, eNz along y), NcRd, NtRd, NcRdGammaM1, the gross
// elastic moment resistances at the three points and at the leg tips and
// heel, the bending classes (3, or 4 with a slender leg) and the smallest
// moment resistances of the (effective) section MyRdMin, MzRdMin, MuRd,
// MvRd with Weffy, Weffz, the shear resistances of the legs, and the shear
// areas Ay, Az.
void calcCapacityAngleEqual(Model& m);
void calcCapacityAngleUnequal(Model& m);

// The strip of a leg of length s (mm) that carries the shear along it,
// beyond the other leg: (s - t) t (mm2), the h-leg's for Vz, the b-leg's
// for Vy. Its elastic resistance, (2/3) of it at fy / (sqrt(3) gammaM0)
// (EN 1993-1-1 6.2.6(4)), is the shear row's VzRd or VyRd; its plastic
// one, Vpl,Rd of 6.2.6(2), sets rho where a shear is high (6.2.8(3)).
double legShearArea(const Model& m, double s);

// --- cross-section check (angle_section_check.cpp) -------------------------

// At every calculation point 0 to lastCalcPoint: axial force with bending
// about y and z (row 1, with the axial force alone), about u and v (row 2)
// at the corners of the three section points, with NEd eN for a class 4
// angle in compression and with (1 - rho) fy in a leg whose shear is high,
// and shear (row 3); sectionIRMax. Leaves MyEd, MzEd, VyEd, VzEd, MuEd,
// MvEd and the y and z resistances of the governing corner (MyRdGammaM1,
// MzRdGammaM1, not reduced for shear) of the last point.
void checkSectionAngle(Model& m);

// --- member check (angle_buckling_check.cpp) -------------------------------

// The buckling control of an angle: under compression (NEd > 0) flexural
// buckling about y, z and v (or torsional-flexural where that is lower)
// with the interaction of 6.3.3 by Annex A or Annex B (rows 1 to 3); in
// bending without compression the interaction rows without axial term,
// with the factors of NEd = 0; and bucklingIRMax; MuEdMember and
// MvEdMember. Ends without bucklingIRMax when the interaction factors set
// calcError = -1.
void checkBucklingAngle(Model& m);

}  // namespace membrix
