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

#include "checks/interaction_factors.h"
#include "model/analysis.h"
#include "sections/angles/angle_outline.h"

namespace membrix {

struct Model;

// --- effective sections and their stresses (angle_effective.cpp) ----------

// cos and sin of alfa, the angle from y to the principal axis u (radians
// with the 32-bit pi of the loaders).
struct AngleDirection {
  double cos, sin;
};
AngleDirection principalDirection(const Model& m);

// The bending axes: y and z (bending in the plane of the moment, as the
// y/z sums take it), the principal axes u and v.
enum AngleAxis : int { kAngleAxisY, kAngleAxisZ, kAngleAxisU, kAngleAxisV, kAngleAxes };

// The legs: the h-leg along z and the b-leg along y.
enum AngleLeg : int { kLegH, kLegB };

// A strip that an effective section leaves out of a leg: from `from` to
// `to` along the leg, measured from the outer face of the other leg (the
// heel's outer face), mm; none where to <= from. A strip never reaches
// into the other leg (from >= t).
struct LegStrip {
  double from = 0, to = 0;
  bool any() const { return to > from; }
};
struct AngleStrips {
  LegStrip h, b;
  const LegStrip& of(int leg) const { return leg == kLegH ? h : b; }
};

// An effective section of the angle: the gross section (the table's
// values) less the strips, each strip the material the angle's outline
// has there (angle_outline.h: the leg less what its toe radius leaves
// out), with the elastic stresses of a moment about its own centroid.
// Points are given from the heel, y along the b-leg and z along the h-leg
// (mm). Signs as the checks take them: positive My compresses the tip of
// the h-leg, positive Mz stretches the tip of the b-leg, Mu = My cos a +
// Mz sin a, Mv = -My sin a + Mz cos a. The y and z stresses of ratio are
// those of bending in the plane of the moment (the y/z sums): M z / Iy and
// M y / Iz about the effective centroid; the u and v stresses those of
// free bending of the effective section, whose principal axes turn a
// little away from u and v once a strip is gone. freeRatio gives free
// bending about every axis (a moment about y is Mu = M cos a and Mv = -M
// sin a): the stresses of the axial force at the gross centroid.
class AngleSection {
 public:
  explicit AngleSection(const Model& m, const AngleStrips& lost = {});
  AngleSection() = default;  // no section: to be assigned

  // The stress at (y, z) for 1 kNm about the axis over fy / gammaM0
  // (1/kNm, tension positive).
  double ratio(int axis, double y, double z) const;
  double freeRatio(int axis, double y, double z) const;
  // Their change per mm of y and of z (the stresses are linear).
  struct Gradient {
    double y, z;
  };
  Gradient gradient(int axis) const;
  Gradient freeGradient(int axis) const;
  // The smallest elastic resistance (kNm) to a moment about the axis over
  // the fibres of the outline this section keeps: the heel, the outer and
  // inner ends of the parts each leg keeps, and the most stressed point of
  // each toe's arc it keeps; HUGE_VAL where none is stressed. (The sign of
  // the moment does not change which fibre governs an elastic section; the
  // effective section of each sign is its own.)
  double resistance(int axis) const;

  const AngleStrips& strips() const { return lost_; }
  const AngleOutline& outline() const { return outline_; }
  double area() const { return A_; }
  // The shift of the effective centroid from the gross one, mm (dy
  // towards the tip of the b-leg, dz towards the tip of the h-leg).
  double dy() const { return dy_; }
  double dz() const { return dz_; }

 private:
  void remove(const AreaIntegrals& strip);

  AngleStrips lost_;
  AngleOutline outline_;
  double ey_ = 0, ez_ = 0, u2_ = 0, uvOffset_ = 0, c_ = 1, s_ = 0;
  double fd_ = 1;
  double A_ = 0, Sy_ = 0, Sz_ = 0, dy_ = 0, dz_ = 0;
  double Jyy_ = 0, Jzz_ = 0, Juu_ = 0, Jvv_ = 0, Juv_ = 0;
};

// The effective section in uniform compression (EN 1993-1-5 4.4, both
// legs as outstands with k_sigma = 0.43 and b-bar = h, the longer leg;
// each leg loses (1 - rho) of its length at its tip): its strips, none
// where rho = 1 or flange buckling is not taken into account.
AngleStrips angleCompressionStrips(const Model& m);

// The effective section in compression: its area (mm2) and the shift of
// its centroid from the gross one (mm, dy towards the tip of the b-leg,
// dz towards the tip of the h-leg).
struct AngleCompression {
  double Aeff, dy, dz;
};
AngleCompression angleCompressionSection(const Model& m);

// The effective sections of a moment alone about each axis, positive and
// negative (EN 1993-1-1 6.2.9.3(2), EN 1993-1-5 4.3(4)). Each leg is an
// outstand from the heel whose stresses, on the gross section (EN 1993-1-5
// 4.4(3)), run from sRoot at the heel's outer face to sTip at its tip
// along its mid-plane: class 4 where its flat width c fails the class 3
// limit of EN 1993-1-1 Table 5.2 sheet 2 with k_sigma of EN 1993-1-5
// Table 4.2 for that stress ratio (outstandInBendingClass), and then
// reduced by EN 1993-1-5 4.4 with that k_sigma, b-bar = h and rho of (4.3):
// - the tip the more compressed, psi = sRoot / sTip: the leg loses (1 -
//   rho) bc at its tip, bc the compressed length (the leg, or s / (1 -
//   psi) where psi < 0);
// - the heel the more compressed, psi = sTip / sRoot: for psi >= 0 the leg
//   keeps rho s next to the heel and loses the rest at its tip; for psi <
//   0 it keeps rho bc next to the heel and loses the strip from rho bc to
//   bc = s / (1 - psi), the tension zone beyond stays.
struct AngleBendingSections {
  explicit AngleBendingSections(const Model& m);

  const AngleSection& of(int axis, double M) const { return at[axis][M < 0 ? 1 : 0]; }
  // The smallest elastic resistance about the axis over both signs and
  // every fibre of their sections (kNm).
  double resistance(int axis) const;

  std::array<std::array<AngleSection, 2>, kAngleAxes> at;
  int bendingClass = 3;  // 4 when a moment leaves a leg class 4
};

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
// at the fibres of the outline (the toes' arcs included), with each moment
// on its own effective section, NEd / Aeff at every fibre and, for a class
// 4 angle in compression, NEd eN of NEd at the gross centroid: on the
// effective section in compression where it keeps the fibre, with the
// moments on their sections where it does not (EN 1993-1-1 6.2.9.3), and
// with (1 - rho) fy in a leg whose shear is high, and shear (row 3);
// sectionIRMax. Each point's actions are values of its checks; of the
// model the check writes only its rows and sectionIRMax.
void checkSectionAngle(Model& m);

// --- member check (angle_buckling_check.cpp) -------------------------------

// The principal diagrams the factors about u and v take
// (angleInteractionFactors): the diagrams of Mu = My cos a + Mz sin a and
// Mv = -My sin a + Mz cos a at the stations with the shift moments of
// `shift` (their shapes), the largest moments of the y and z diagrams d
// the factors of y and z take (a plane without a load moment: its uniform
// shift moment) and the largest deflections (resultDzULS with Iy,
// resultDyULS with IzDeflection, the shift moments' own beside them) as
// moment areas, each combined by magnitude: MuAbsMax = |My,max cos a +
// Mz,max sin a|, MvAbsMax = Mz,max cos a + My,max sin a, the deflections
// along u and v those of bending with Iv and Iu.
PrincipalDiagrams anglePrincipalDiagrams(const Model& m, const AngleShiftMoments& shift,
                                         const MemberDiagrams& d);

// The buckling control of an angle: under compression (NEd > 0) flexural
// buckling about y, z and v (or torsional-flexural where that is lower)
// with the interaction of 6.3.3 by Annex A or Annex B (rows 1 to 3); in
// bending without compression the interaction rows without axial term,
// with the factors of NEd = 0; and bucklingIRMax. Where Annex A's factors
// find NEd at a critical force it sets calcError = -1 and writes nothing
// else.
void checkBucklingAngle(Model& m);

}  // namespace membrix
