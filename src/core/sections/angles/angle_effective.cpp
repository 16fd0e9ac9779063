// Effective sections of the rolled angles in bending and the elastic
// stresses at their corners: EN 1993-1-1 Table 5.2 (outstand flanges) and
// 6.2.2.5, EN 1993-1-5 4.4 (outstand elements, Table 4.2), EN 1993-1-1
// 6.2.1(7) and 6.2.9.3. Lengths mm, second moments mm4, moments kNm.
//
// Coordinates: from the heel, y along the b-leg and z along the h-leg; the
// gross centroid lies at (ey, ez); u at alfa from y towards z, v normal to
// it.
//
// Points to note:
// - The legs' plate slenderness takes b-bar = h, the longer leg, for equal
//   and unequal angles alike (EN 1993-1-5 4.4(2), as Table 5.2 sheet 3
//   measures an angle by h and b, not by the flat width c); one rho holds
//   for both legs, and a reduced leg keeps rho times its own length from
//   the heel, losing (1 - rho) h or (1 - rho) b at its tip. For an unequal
//   angle the short leg thus takes the slenderness of the long one, on the
//   safe side of the interaction of the two legs at the heel.
// - A leg whose tip a moment compresses is an outstand with its tip in
//   compression. It is class 4 in bending beyond c/t = 21 eps sqrt(k_sigma)
//   (Table 5.2 sheet 2, c the flat width) and is then reduced with k_sigma
//   = 0.43, the lowest value of EN 1993-1-5 Table 4.2 for a compressed tip,
//   as in uniform compression: on the safe side of the stress gradient
//   along a leg that the moment and the shifting neutral axis set.
// - Which tips a moment compresses is read from the gross section: a moment
//   about y or z compresses one leg's tip, one about u one tip, a negative
//   moment about v both.
// - The y and z stresses are those of bending in the plane of the moment
//   (the y/z sums of the cross-section check): M z / Iy and M y / Iz about
//   the effective centroid. The u and v stresses are those of free bending
//   of the effective section, whose principal axes turn a little away from
//   u and v once a strip is gone.
// - The corners are the vertices of the outline (square toes); the toe
//   radius of a rolled angle only takes material off them.
#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "sections/angles/angle_design.h"
#include "sections/shared/plate_buckling.h"

namespace membrix {
namespace {

constexpr double kPi = 3.1415927f;

// The strips that an effective section leaves out of a leg's tip, mm.
struct LegStrips {
  double h = 0, b = 0;  // lengths taken off the h-leg and the b-leg
};

// The effective section of one bending case with the corners' coordinates
// about its own centroid (y, z and the principal directions u, v of the
// gross section) and its second moments about that centroid.
class EffectiveSection {
 public:
  EffectiveSection(const Model& m, LegStrips lost) : m_(m), lost_(lost), t_(m.tw) {
    const AngleDirection d = principalDirection(m);
    c_ = d.cos;
    s_ = d.sin;
    ey_ = m.ey;
    ez_ = m.ez;
    // The gross section about its centroid: Iy = int z^2, Iz = int y^2, and
    // the principal second moments, Iu = int v^2, Iv = int u^2.
    A_ = m.A;
    Jzz_ = m.Iy;
    Jyy_ = m.Iz;
    Jvv_ = m.Iu;
    Juu_ = m.Iv;
    if (lost.h > 0) remove(0, m.h - lost.h, t_, m.h);
    if (lost.b > 0) remove(m.b - lost.b, 0, m.b, t_);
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

  // Stress (N/mm2, tension positive) at corner k for 1 kNm about the axis,
  // with the signs of the checks: positive My compresses the tip of the
  // h-leg, positive Mz stretches the tip of the b-leg; Mu and Mv are their
  // projections on u and v.
  double stress(int axis, int k) const {
    const Corner p = corner(k);
    const double y = p.y - dy_, z = p.z - dz_;
    const double u = p.u - (dy_ * c_ + dz_ * s_), v = p.v - (-dy_ * s_ + dz_ * c_);
    const double D = Juu_ * Jvv_ - Juv_ * Juv_;
    switch (axis) {
      case kAngleAxisY: return -z / Jzz_ * 1e6;
      case kAngleAxisZ: return y / Jyy_ * 1e6;
      case kAngleAxisU: return (Juv_ * u - Juu_ * v) / D * 1e6;
      default: return (Jvv_ * u - Juv_ * v) / D * 1e6;
    }
  }

  double area() const { return A_; }
  // The shift of the effective centroid from the gross one, mm.
  double dy() const { return dy_; }
  double dz() const { return dz_; }

 private:
  // A corner about the gross centroid: y, z and, from the loader's fibre
  // distances u1, u2, u3, v1, v3 and uvOffset (so that the gross section's
  // resistances are those of its moduli Wel,u and Wel,v), u, v; a tip moved
  // back along its leg by the strip it lost.
  struct Corner {
    double y, z, u, v;
  };
  Corner corner(int k) const {
    const Model& m = m_;
    const double t = t_, c = c_, s = s_, lh = lost_.h, lb = lost_.b;
    const double yH = -ey_, zH = m.h - ez_ - lh, yB = m.b - ey_ - lb, zB = -ez_;
    switch (k) {
      case kCornerTipHOuter: return {yH, zH, m.u1 - t * c - lh * s, m.v1 - lh * c};
      case kCornerTipHInner: return {yH + t, zH, m.u1 - lh * s, m.v1 - t * s - lh * c};
      case kCornerHeel: return {-ey_, -ez_, -double(m.u2), -double(m.uvOffset)};
      case kCornerTipBOuter: return {yB, zB, m.u3 - t * s - lb * c, -m.v3 + lb * s};
      default: return {yB, zB + t, m.u3 - lb * c, -m.v3 + t * c + lb * s};
    }
  }

  // Takes the rectangle y0..y1, z0..z1 (from the heel) out of the area,
  // the first moments and the second moments about the gross centroid.
  void remove(double y0, double z0, double y1, double z1) {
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

  const Model& m_;
  LegStrips lost_;
  double t_, c_ = 1, s_ = 0, ey_ = 0, ez_ = 0;
  double A_ = 0, Sy_ = 0, Sz_ = 0, dy_ = 0, dz_ = 0;
  double Jyy_ = 0, Jzz_ = 0, Juu_ = 0, Jvv_ = 0, Juv_ = 0;
};

// The flat widths of the b-leg and the h-leg, c of Table 5.2.
struct FlatWidths {
  double b, h;
};
FlatWidths flatWidths(const Model& m) {
  if (m.sectionType == section::AngleEqual) return {m.c, m.c};
  return {m.flatWidth1, m.flatWidth2};
}

// EN 1993-1-5 4.4(2), outstand with k_sigma = 0.43 and b-bar = h, the
// longer leg ("h for equal-leg angles", "h for unequal-leg angles"): rho
// of the angle's legs; 1 when flange buckling is not taken into account.
double legReduction(const Model& m) {
  if (m.ignoreFlangeBuckling != 0) return 1;
  const double h = std::max(static_cast<double>(m.h), static_cast<double>(m.b));
  return outstandReduction(plateSlenderness(h, m.tw, m.epsilon, 0.43));
}

// The strip a reduced leg of length s (from the heel) loses at its tip:
// (1 - rho) s, EN 1993-1-5 Table 4.2 (beff = rho b-bar from the supported
// edge), never into the other leg.
double lostAtTip(const Model& m, double rho, double s) {
  return std::min((1 - rho) * s, s - static_cast<double>(m.tw));
}

// EN 1993-1-1 Table 5.2, outstand flange with its tip in compression:
// class 4 beyond c/t = 21 eps sqrt(k_sigma), k_sigma = 0.43.
bool slenderInBending(const Model& m, double cf) {
  return cf / m.tw > 21 * static_cast<double>(m.epsilon) * std::sqrt(0.43);
}

}  // namespace

AngleDirection principalDirection(const Model& m) {
  const double a = m.alfa * kPi / 180;
  return {std::cos(a), std::sin(a)};
}

int sectionPointOf(int corner) {
  if (corner <= kCornerTipHInner) return 1;
  return corner == kCornerHeel ? 2 : 3;
}

AngleCompression angleCompressionSection(const Model& m) {
  const double rho = legReduction(m);
  const LegStrips lost{lostAtTip(m, rho, m.h), lostAtTip(m, rho, m.b)};
  const EffectiveSection e(m, lost);
  return {e.area(), e.dy(), e.dz()};
}

AngleStressRatios angleStressRatios(const Model& m) {
  AngleStressRatios r{};
  const FlatWidths cf = flatWidths(m);
  const bool slenderH = slenderInBending(m, cf.h), slenderB = slenderInBending(m, cf.b);
  r.bendingClass = slenderH || slenderB ? 4 : 3;
  const double fd = m.fy / m.gammaM0;
  const double rho = legReduction(m);
  const LegStrips reducedH{slenderH ? lostAtTip(m, rho, m.h) : 0, 0};
  const LegStrips reducedB{0, slenderB ? lostAtTip(m, rho, m.b) : 0};
  const EffectiveSection gross(m, {});
  for (int axis = 0; axis < kAngleAxes; ++axis) {
    // The tips that a positive moment compresses (the middle of the end
    // face); a negative one compresses the others.
    const double tipH = gross.stress(axis, kCornerTipHOuter) + gross.stress(axis, kCornerTipHInner);
    const double tipB = gross.stress(axis, kCornerTipBOuter) + gross.stress(axis, kCornerTipBInner);
    for (int sign = 0; sign < 2; ++sign) {
      const double M = sign == 0 ? 1 : -1;
      LegStrips lost;
      if (M * tipH < 0) lost.h = reducedH.h;
      if (M * tipB < 0) lost.b = reducedB.b;
      const EffectiveSection e(m, lost);
      for (int k = 0; k < kAngleCorners; ++k) r.at[axis][sign][k] = e.stress(axis, k) / fd;
    }
  }
  return r;
}

double AngleStressRatios::resistance(int axis) const {
  double largest = 0;
  for (const auto& sign : at[axis])
    for (double ratio : sign) largest = std::max(largest, std::fabs(ratio));
  return 1 / largest;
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
