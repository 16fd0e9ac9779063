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
// - The sections are those of the angle's outline (angle_outline.h: root
//   fillet and rounded toes, as the section tables compute their values):
//   an effective section is the table's gross section less the material
//   the outline has in each strip, and its fibres are the outline's own,
//   the most stressed point of a toe's arc in place of the square corner
//   the table never had. A point's u and v are formed from the loader's
//   heel distances (u2, uvOffset). (Where this departs from the earlier
//   routine: it took each strip off as a square t x strip rectangle and
//   the stresses at the square corners of the leg ends, so that the toe's
//   material, which the table leaves out, was taken off again, and the
//   minor axis' small second moment lost it at the largest distance: L
//   200x100x10 S355 under N 221.73 kN read 1.160 where NEd on the outline's
//   effective section puts 0.946 fy.)
#include <algorithm>
#include <cmath>

#include "base/pi.h"
#include "model/model.h"
#include "sections/angles/angle_design.h"
#include "sections/shared/class_limits.h"
#include "sections/shared/plate_buckling.h"

namespace membrix {
namespace {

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
  const double a = m.alfa * kPiSingle / 180;
  return {std::cos(a), std::sin(a)};
}

AngleSection::AngleSection(const Model& m, const AngleStrips& lost)
    : lost_(lost),
      outline_(angleOutline(m)),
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
  for (int leg : {kLegH, kLegB}) {
    const LegStrip& strip = lost.of(leg);
    if (strip.any()) remove(legBandIntegrals(outline_, leg, strip.from, strip.to));
  }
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

// Takes a strip (its integrals about the heel) out of the area, the first
// moments and the second moments about the gross centroid.
void AngleSection::remove(const AreaIntegrals& strip) {
  const double a = strip.A;
  const double y = strip.y - ey_ * a, z = strip.z - ez_ * a;
  const double yy = strip.yy - 2 * ey_ * strip.y + ey_ * ey_ * a;
  const double zz = strip.zz - 2 * ez_ * strip.z + ez_ * ez_ * a;
  const double yz = strip.yz - ey_ * strip.z - ez_ * strip.y + ey_ * ez_ * a;
  A_ -= a;
  Sy_ -= y;
  Sz_ -= z;
  Jyy_ -= yy;
  Jzz_ -= zz;
  // u = y c + z s, v = -y s + z c.
  Juu_ -= c_ * c_ * yy + 2 * c_ * s_ * yz + s_ * s_ * zz;
  Jvv_ -= s_ * s_ * yy - 2 * c_ * s_ * yz + c_ * c_ * zz;
  Juv_ -= -c_ * s_ * yy + (c_ * c_ - s_ * s_) * yz + c_ * s_ * zz;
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

double AngleSection::freeRatio(int axis, double y, double z) const {
  if (axis == kAngleAxisU || axis == kAngleAxisV) return ratio(axis, y, z);
  const double u = ratio(kAngleAxisU, y, z), v = ratio(kAngleAxisV, y, z);
  return axis == kAngleAxisY ? c_ * u - s_ * v : s_ * u + c_ * v;
}

AngleSection::Gradient AngleSection::gradient(int axis) const {
  const double D = Juu_ * Jvv_ - Juv_ * Juv_, k = 1e6 / fd_;
  // d/dy and d/dz of y, z, u = y c + z s and v = -y s + z c are (1, 0),
  // (0, 1), (c, s) and (-s, c).
  switch (axis) {
    case kAngleAxisY: return {0, -k / Jzz_};
    case kAngleAxisZ: return {k / Jyy_, 0};
    case kAngleAxisU:
      return {(Juv_ * c_ + Juu_ * s_) / D * k, (Juv_ * s_ - Juu_ * c_) / D * k};
    default: return {(Jvv_ * c_ + Juv_ * s_) / D * k, (Jvv_ * s_ - Juv_ * c_) / D * k};
  }
}

AngleSection::Gradient AngleSection::freeGradient(int axis) const {
  if (axis == kAngleAxisU || axis == kAngleAxisV) return gradient(axis);
  const Gradient u = gradient(kAngleAxisU), v = gradient(kAngleAxisV);
  return axis == kAngleAxisY ? Gradient{c_ * u.y - s_ * v.y, c_ * u.z - s_ * v.z}
                             : Gradient{s_ * u.y + c_ * v.y, s_ * u.z + c_ * v.z};
}

double AngleSection::resistance(int axis) const {
  const Gradient g = gradient(axis);
  double largest = 0;
  auto at = [&](HeelPoint q) { largest = std::max(largest, std::fabs(ratio(axis, q.y, q.z))); };
  at({0, 0});
  for (int leg : {kLegH, kLegB}) {
    const double s = outline_.length(leg), toe = s - outline_.r2;
    const LegStrip& lost = lost_.of(leg);
    // The ends of the parts the leg keeps: a strip's edges and the tip,
    // where the section keeps it; at each, its outer and inner face.
    std::array<double, 3> ends{};
    int n = 0;
    if (lost.any()) {
      ends[n++] = lost.from;
      if (lost.to < s) ends[n++] = lost.to;
    }
    if (!lost.any() || lost.to < s) ends[n++] = s;
    for (int i = 0; i < n; ++i) {
      at(legPoint(leg, ends[i], 0));
      at(legPoint(leg, ends[i], outline_.innerFace(leg, ends[i])));
    }
    // The toe's arc where the section keeps it, its ends and its most
    // stressed points.
    auto arc = [&](double from, double to) {
      if (!(to > from)) return;
      at(legPoint(leg, from, outline_.innerFace(leg, from)));
      const ArcExtremes e = toeArcExtremes(outline_, leg, from, to, g.y, g.z);
      for (int i = 0; i < e.count; ++i) at(e.at[i]);
    };
    if (!(outline_.r2 > 0)) continue;
    if (!lost.any()) {
      arc(toe, s);
    } else {
      arc(toe, std::min(s, lost.from));
      arc(std::max(toe, lost.to), s);
    }
  }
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
  return std::min(at[axis][0].resistance(axis), at[axis][1].resistance(axis));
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
