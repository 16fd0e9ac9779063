// Effective sections of the rolled angles and the elastic stresses on
// them: EN 1993-1-1 Table 5.2 (sheet 3 for angles, sheet 2 for their legs
// as outstands), 6.2.2.5 and 6.2.9.3, EN 1993-1-5 4.3 and 4.4 (outstand
// elements, Table 4.2). Lengths mm, second moments mm4, moments kNm.
//
// Coordinates: from the heel, y along the b-leg and z along the h-leg; the
// gross centroid lies at (ey, ez); u at alfa from y towards z, v normal to
// it.
//
// Points to note:
// - The legs' plate slenderness takes b-bar = h, the longer leg, for equal
//   and unequal angles alike (EN 1993-1-5 4.4(2), as Table 5.2 sheet 3
//   measures an angle by h and b, not by the flat width c); rho applies to
//   the compressed part of each leg measured along the leg itself from the
//   heel's outer face. For an unequal angle the short leg thus takes the
//   slenderness of the long one, on the safe side of the interaction of
//   the two legs at the heel. Whether a leg is class 4 in bending goes by
//   its flat width c (Table 5.2 sheet 2).
// - In uniform compression (sheet 3) each leg, psi = 1 and k_sigma = 0.43,
//   keeps rho times its length from the heel and loses the rest at its
//   tip.
// - Under a moment each leg takes the stress ratio psi of its own stresses
//   and the k_sigma of EN 1993-1-5 Table 4.2 for the edge that is the more
//   compressed, the tip or the heel; its compressed length bc and where
//   the strip it loses lies follow the table (AngleBendingSections in
//   angle_design.h). psi is read on the gross section (EN 1993-1-5 4.4(3))
//   along the leg's mid-plane (4.3(5)), from the heel's outer face to the
//   tip. (Where this departs from the earlier routine: it reduced every
//   class 4 leg with k_sigma = 0.43 over its whole length, as in uniform
//   compression, whatever its stress gradient: L 200x150x12 S460 about v
//   had Mv,Rd 10.35 kNm where both legs, with their own psi, are class 3
//   and keep 26.01.)
// - The corners are the vertices of the outline (square toes); the toe
//   radius of a rolled angle only takes material off them. A corner's u
//   and v are formed from the loader's heel distances (u2, uvOffset), so
//   that the gross section's resistances are those of its moduli Wel,u
//   and Wel,v.
#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "sections/angles/angle_design.h"
#include "sections/shared/class_limits.h"
#include "sections/shared/plate_buckling.h"

namespace membrix {
namespace {

constexpr double kPi = 3.1415927f;

// The flat widths of the b-leg and the h-leg, c of Table 5.2.
struct FlatWidths {
  double b, h;
};
FlatWidths flatWidths(const Model& m) {
  if (m.sectionType == section::AngleEqual) return {m.c, m.c};
  return {m.flatWidth1, m.flatWidth2};
}

// EN 1993-1-5 4.4(2): the plate slenderness of a leg, b-bar = h, the longer
// leg ("h for equal-leg angles", "h for unequal-leg angles"), and rho of an
// outstand (4.3).
double legReduction(const Model& m, double kSigma) {
  const double h = std::max(static_cast<double>(m.h), static_cast<double>(m.b));
  return outstandReduction(plateSlenderness(h, m.tw, m.epsilon, kSigma));
}

// The strip a leg of length s loses at its tip when it keeps rho of its
// compressed length bc next to the heel's side: (1 - rho) bc, never into
// the other leg.
LegStrip tipStrip(const Model& m, double rho, double bc, double s) {
  const double lost = std::min((1 - rho) * bc, s - static_cast<double>(m.tw));
  return lost > 0 ? LegStrip{s - lost, s} : LegStrip{};
}

// A leg of the angle: its length from the heel's outer face, its flat
// width c and the ends of its mid-plane at the heel's outer face and at
// the tip, (y, z) from the heel.
struct LegLine {
  double s, c;
  double rootY, rootZ, tipY, tipZ;
};
LegLine legLine(const Model& m, int leg) {
  const double t = m.tw;
  const FlatWidths cf = flatWidths(m);
  if (leg == kLegH) return {m.h, cf.h, t / 2, 0, t / 2, m.h};
  return {m.b, cf.b, 0, t / 2, m.b, t / 2};
}

// A leg under a moment, its stresses sRoot and sTip (tension positive) at
// the ends of its mid-plane: whether it is class 4 (EN 1993-1-1 Table 5.2
// sheet 2 with k_sigma of EN 1993-1-5 Table 4.2; an angle is designed
// elastically, so that only the class 3 limit matters and the share of the
// plastic distribution is given as the whole leg) and the strip it loses
// (EN 1993-1-5 4.4, Table 4.2).
struct LegInBending {
  bool class4 = false;
  LegStrip lost;
};
LegInBending legInBending(const Model& m, const LegLine& leg, double sRoot, double sTip) {
  LegInBending r;
  const float ratio = static_cast<float>(leg.c / m.tw);
  r.class4 = outstandInBendingClass(ratio, m.epsilon, 1.0, sTip, sRoot) == 4;
  if (!r.class4 || m.ignoreFlangeBuckling != 0) return r;
  const bool tipCompressed = sTip <= sRoot;
  const double psi = tipCompressed ? sRoot / sTip : sTip / sRoot;
  const double kSigma =
      tipCompressed ? outstandTipBucklingFactor(psi) : outstandRootBucklingFactor(psi);
  const double rho = legReduction(m, kSigma);
  if (!(rho < 1)) return r;
  // The compressed length from the more compressed edge.
  const double bc = psi >= 0 ? leg.s : leg.s / (1 - psi);
  if (tipCompressed || psi >= 0) {
    r.lost = tipStrip(m, rho, bc, leg.s);
  } else {
    // The heel's side in compression, the tip in tension: rho bc next to
    // the heel, the strip up to bc lost, the tension zone whole.
    const double t = m.tw;
    r.lost = {std::max(rho * bc, t), std::max(bc, t)};
  }
  return r;
}

}  // namespace

AngleDirection principalDirection(const Model& m) {
  const double a = m.alfa * kPi / 180;
  return {std::cos(a), std::sin(a)};
}

AngleSection::AngleSection(const Model& m, const AngleStrips& lost)
    : lost_(lost),
      h_(m.h),
      b_(m.b),
      t_(m.tw),
      ey_(m.ey),
      ez_(m.ez),
      u2_(m.u2),
      uvOffset_(m.uvOffset),
      fd_(m.fy / m.gammaM0) {
  const AngleDirection d = principalDirection(m);
  c_ = d.cos;
  s_ = d.sin;
  // The gross section about its centroid: Iy = int z^2, Iz = int y^2, and
  // the principal second moments, Iu = int v^2, Iv = int u^2.
  A_ = m.A;
  Jzz_ = m.Iy;
  Jyy_ = m.Iz;
  Jvv_ = m.Iu;
  Juu_ = m.Iv;
  if (lost.h.any()) remove(0, lost.h.from, t_, lost.h.to);
  if (lost.b.any()) remove(lost.b.from, 0, lost.b.to, t_);
  // Parallel axes to the effective centroid.
  dy_ = Sy_ / A_;
  dz_ = Sz_ / A_;
  const double du = dy_ * c_ + dz_ * s_, dv = -dy_ * s_ + dz_ * c_;
  Jyy_ -= A_ * dy_ * dy_;
  Jzz_ -= A_ * dz_ * dz_;
  Juu_ -= A_ * du * du;
  Jvv_ -= A_ * dv * dv;
  Juv_ -= A_ * du * dv;
}

// Takes the rectangle y0..y1, z0..z1 (from the heel) out of the area, the
// first moments and the second moments about the gross centroid.
void AngleSection::remove(double y0, double z0, double y1, double z1) {
  const double w = y1 - y0, d = z1 - z0, a = w * d;
  const double y = (y0 + y1) / 2 - ey_, z = (z0 + z1) / 2 - ez_;
  const double ownYY = d * w * w * w / 12, ownZZ = w * d * d * d / 12;
  const double u = y * c_ + z * s_, v = -y * s_ + z * c_;
  A_ -= a;
  Sy_ -= a * y;
  Sz_ -= a * z;
  Jyy_ -= ownYY + a * y * y;
  Jzz_ -= ownZZ + a * z * z;
  Juu_ -= ownYY * c_ * c_ + ownZZ * s_ * s_ + a * u * u;
  Jvv_ -= ownYY * s_ * s_ + ownZZ * c_ * c_ + a * v * v;
  Juv_ -= (ownZZ - ownYY) * s_ * c_ + a * u * v;
}

double AngleSection::ratio(int axis, double yHeel, double zHeel) const {
  // About the gross centroid, then about the effective one.
  const double y = yHeel - ey_ - dy_, z = zHeel - ez_ - dz_;
  const double u = -u2_ + yHeel * c_ + zHeel * s_ - (dy_ * c_ + dz_ * s_);
  const double v = -uvOffset_ - yHeel * s_ + zHeel * c_ - (-dy_ * s_ + dz_ * c_);
  const double D = Juu_ * Jvv_ - Juv_ * Juv_;
  double stress;  // N/mm2 for 1 kNm
  switch (axis) {
    case kAngleAxisY: stress = -z / Jzz_ * 1e6; break;
    case kAngleAxisZ: stress = y / Jyy_ * 1e6; break;
    case kAngleAxisU: stress = (Juv_ * u - Juu_ * v) / D * 1e6; break;
    default: stress = (Jvv_ * u - Juv_ * v) / D * 1e6; break;
  }
  return stress / fd_;
}

double AngleSection::keptLength(int leg) const {
  const LegStrip& s = lost_.of(leg);
  const double length = leg == kLegH ? h_ : b_;
  return s.any() && !(s.to < length) ? s.from : length;
}

double AngleSection::ratio(int axis, int corner) const {
  const double zH = keptLength(kLegH), yB = keptLength(kLegB);
  switch (corner) {
    case kCornerTipHOuter: return ratio(axis, 0, zH);
    case kCornerTipHInner: return ratio(axis, t_, zH);
    case kCornerHeel: return ratio(axis, 0, 0);
    case kCornerTipBOuter: return ratio(axis, yB, 0);
    default: return ratio(axis, yB, t_);
  }
}

double AngleSection::resistance(int axis, double sign) const {
  double largest = 0;
  for (int k = 0; k < kAngleCorners; ++k)
    largest = std::max(largest, std::fabs(sign * ratio(axis, k)));
  return largest > 0 ? 1 / largest : HUGE_VAL;
}

AngleStrips angleCompressionStrips(const Model& m) {
  if (m.ignoreFlangeBuckling != 0) return {};
  const double rho = legReduction(m, 0.43);
  if (!(rho < 1)) return {};
  return {tipStrip(m, rho, m.h, m.h), tipStrip(m, rho, m.b, m.b)};
}

AngleCompression angleCompressionSection(const Model& m) {
  const AngleSection e(m, angleCompressionStrips(m));
  return {e.area(), e.dy(), e.dz()};
}

AngleBendingSections::AngleBendingSections(const Model& m) {
  const AngleSection gross(m);
  const LegLine legs[2] = {legLine(m, kLegH), legLine(m, kLegB)};
  for (int axis = 0; axis < kAngleAxes; ++axis) {
    for (int sign = 0; sign < 2; ++sign) {
      const double M = sign == 0 ? 1 : -1;
      AngleStrips lost;
      for (int leg : {kLegH, kLegB}) {
        const LegLine& l = legs[leg];
        const LegInBending r = legInBending(m, l, M * gross.ratio(axis, l.rootY, l.rootZ),
                                            M * gross.ratio(axis, l.tipY, l.tipZ));
        if (r.class4) bendingClass = 4;
        (leg == kLegH ? lost.h : lost.b) = r.lost;
      }
      at[axis][sign] = AngleSection(m, lost);
    }
  }
}

double AngleBendingSections::resistance(int axis) const {
  return std::min(at[axis][0].resistance(axis, 1), at[axis][1].resistance(axis, -1));
}

AngleShiftMoments angleShiftMoments(const Model& m) {
  if (!(m.NEd > 0) || m.sectionClassN != 4) return {};
  // The axial force acts at the gross centroid, -eNz, -eNy from the
  // effective one: it compresses the side it lies on.
  const double dMy = -m.NEd * m.eNy / 1000, dMz = m.NEd * m.eNz / 1000;
  const AngleDirection d = principalDirection(m);
  // An equal angle's centroid moves along its axis of symmetry u: no
  // moment about u (the projection would leave a rounding residue).
  const double dMu = m.sectionType == section::AngleEqual ? 0 : dMy * d.cos + dMz * d.sin;
  return {dMy, dMz, dMu, -dMy * d.sin + dMz * d.cos};
}

}  // namespace membrix
