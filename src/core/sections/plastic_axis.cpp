// The plastic neutral axis of a section of flat plates under N with My
// and Mz, EN 1993-1-1 5.5.2(6) and Table 5.2 (the plastic stress
// distribution that alpha of a compression part is measured in).
//
// Each plate is its mid-line: the axis splits it at one point, and the
// yielded stresses +fy and -fy on its two pieces give its force and its
// moments. For one direction of the axis the force falls as the axis moves
// towards the compressed side; the axis is halved in position until the
// force is N, and in direction until the moment points as My to Mz.
//
// Where this departs from a plain plastic distribution: a plate lies on
// its mid-line, so an axis parallel to it splits it anywhere (its
// thickness takes the difference); its share then counts it compressed
// wherever the axis runs within its thickness (shareOnCompressedSide).
// A resistance (biaxialPlasticResistance) takes its plates as the solid
// rectangles they are: the mid-line model would let an axis along a
// flange put one half of it in compression and the other in tension,
// a moment about z that the flange's thickness does not give.
#include "sections/plastic_axis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace membrix {
namespace {

// The distance of (y, z) from the axis along its normal, positive on the
// compressed side.
double beyond(const PlasticAxis& a, double y, double z) { return a.ny * y + a.nz * z - a.p; }

// The force (as yielded area, compression positive) and the moments (mm3
// at fy) of the plates yielded about the axis.
struct Yielded {
  double N = 0, My = 0, Mz = 0;
};

Yielded yielded(std::span<const PlateLine> plates, const PlasticAxis& a) {
  Yielded r;
  for (const PlateLine& pl : plates) {
    const double area = std::hypot(pl.y1 - pl.y0, pl.z1 - pl.z0) * pl.t;
    const double s0 = beyond(a, pl.y0, pl.z0), s1 = beyond(a, pl.y1, pl.z1);
    // The compressed piece [u0, u1] of the mid-line, u from end 0 to end 1.
    double u0 = 0, u1 = 0;
    if (s0 >= 0 && s1 >= 0) {
      u1 = 1;
    } else if (s0 >= 0) {
      u1 = s0 / (s0 - s1);
    } else if (s1 >= 0) {
      u0 = s0 / (s0 - s1);
      u1 = 1;
    }
    const double c = u1 - u0, um = (u0 + u1) / 2;
    // +fy over the compressed piece, -fy over the rest.
    r.N += area * (2 * c - 1);
    r.My += area * (2 * c * (pl.z0 + (pl.z1 - pl.z0) * um) - (pl.z0 + pl.z1) / 2);
    r.Mz += area * (2 * c * (pl.y0 + (pl.y1 - pl.y0) * um) - (pl.y0 + pl.y1) / 2);
  }
  return r;
}

// The corners of a solid plate: its mid-line's ends moved t / 2 to either
// side, counter-clockwise round the rectangle (so that the shoelace
// formula gives its area positive): along the mid-line on its right, back
// on its left.
std::array<std::array<double, 2>, 4> corners(const SolidPlate& pl) {
  const double dy = pl.y1 - pl.y0, dz = pl.z1 - pl.z0;
  const double length = std::hypot(dy, dz);
  // t / 2 to the left of the mid-line's direction.
  const double oy = length > 0 ? -dz / length * pl.t / 2 : 0;
  const double oz = length > 0 ? dy / length * pl.t / 2 : pl.t / 2;
  return {{{pl.y0 - oy, pl.z0 - oz},
           {pl.y1 - oy, pl.z1 - oz},
           {pl.y1 + oy, pl.z1 + oz},
           {pl.y0 + oy, pl.z0 + oz}}};
}

// The area and first moments (int y, int z) of the part of a solid plate
// on the compressed side of the axis: the rectangle cut by the axis, a
// polygon of at most five corners, by the shoelace formula.
Yielded compressedPart(const SolidPlate& pl, const PlasticAxis& a) {
  const auto c = corners(pl);
  std::array<std::array<double, 2>, 5> kept{};
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    const auto& p = c[i];
    const auto& q = c[(i + 1) % 4];
    const double sp = beyond(a, p[0], p[1]), sq = beyond(a, q[0], q[1]);
    if (sp >= 0) kept[n++] = p;
    if ((sp >= 0) != (sq >= 0)) {
      const double u = sp / (sp - sq);
      kept[n++] = {p[0] + u * (q[0] - p[0]), p[1] + u * (q[1] - p[1])};
    }
  }
  Yielded r;  // N the area, My and Mz its first moments int z and int y
  for (int i = 0; i < n; ++i) {
    const auto& p = kept[i];
    const auto& q = kept[(i + 1) % n];
    const double cross = p[0] * q[1] - q[0] * p[1];
    r.N += cross / 2;
    r.Mz += (p[0] + q[0]) * cross / 6;
    r.My += (p[1] + q[1]) * cross / 6;
  }
  return r;
}

Yielded yielded(std::span<const SolidPlate> plates, const PlasticAxis& a) {
  Yielded r;
  for (const SolidPlate& pl : plates) {
    const double area = std::hypot(pl.y1 - pl.y0, pl.z1 - pl.z0) * pl.t;
    const double ym = (pl.y0 + pl.y1) / 2, zm = (pl.z0 + pl.z1) / 2;
    const Yielded c = compressedPart(pl, a);
    // +strength over the compressed part, -strength over the rest.
    r.N += pl.strength * (2 * c.N - area);
    r.My += pl.strength * (2 * c.My - area * zm);
    r.Mz += pl.strength * (2 * c.Mz - area * ym);
  }
  return r;
}

// How far a plate reaches along the normal (ny, nz): its lowest and
// highest value of ny y + nz z, and the area it yields at full strength.
struct Reach {
  double lowest, highest, area;
};
Reach reach(const PlateLine& pl, double ny, double nz) {
  const double s0 = ny * pl.y0 + nz * pl.z0, s1 = ny * pl.y1 + nz * pl.z1;
  return {std::min(s0, s1), std::max(s0, s1), std::hypot(pl.y1 - pl.y0, pl.z1 - pl.z0) * pl.t};
}
Reach reach(const SolidPlate& pl, double ny, double nz) {
  Reach r{0, 0, std::hypot(pl.y1 - pl.y0, pl.z1 - pl.z0) * pl.t * pl.strength};
  bool first = true;
  for (const auto& p : corners(pl)) {
    const double s = ny * p[0] + nz * p[1];
    r.lowest = first ? s : std::min(r.lowest, s);
    r.highest = first ? s : std::max(r.highest, s);
    first = false;
  }
  return r;
}

// The axis of the direction (ny, nz) that carries the yielded area N.
template <typename Plate>
PlasticAxis axisCarrying(std::span<const Plate> plates, double ny, double nz, double N,
                         int halvings) {
  double lowest = 0, highest = 0, total = 0;
  bool first = true;
  for (const Plate& pl : plates) {
    const Reach r = reach(pl, ny, nz);
    lowest = first ? r.lowest : std::min(lowest, r.lowest);
    highest = first ? r.highest : std::max(highest, r.highest);
    first = false;
    total += r.area;
  }
  // Beyond the plates' capacity the whole section takes the side of N.
  if (N >= total) return {ny, nz, lowest - 1};
  if (N <= -total) return {ny, nz, highest + 1};
  double below = lowest, above = highest + 1;  // force >= N at below, < N above
  for (int i = 0; i < halvings; ++i) {
    const double p = (below + above) / 2;
    if (yielded(plates, {ny, nz, p}).N >= N) below = p;
    else above = p;
  }
  return {ny, nz, (below + above) / 2};
}

// The same for solid plates, whose force falls smoothly as the axis moves
// (a rectangle cut by a line): false position with the Illinois step,
// which keeps the root bracketed and reaches it in a dozen evaluations
// where halving takes forty. The halvings bound the steps.
PlasticAxis axisCarrying(std::span<const SolidPlate> plates, double ny, double nz, double N,
                         int halvings) {
  double lowest = 0, highest = 0, total = 0;
  bool first = true;
  for (const SolidPlate& pl : plates) {
    const Reach r = reach(pl, ny, nz);
    lowest = first ? r.lowest : std::min(lowest, r.lowest);
    highest = first ? r.highest : std::max(highest, r.highest);
    first = false;
    total += r.area;
  }
  if (N >= total) return {ny, nz, lowest - 1};
  if (N <= -total) return {ny, nz, highest + 1};
  // The surplus of force over N: total - N >= 0 at lowest, -total - N < 0
  // at highest.
  double a = lowest, b = highest, fa = total - N, fb = -total - N;
  const double tolerance = 1e-12 * total;
  int kept = 0;  // the end kept by the last steps: +1 a, -1 b
  for (int i = 0; i < halvings && b - a > 1e-12 * (highest - lowest); ++i) {
    const double p = b - fb * (b - a) / (fb - fa);
    const double fp = yielded(plates, {ny, nz, p}).N - N;
    if (std::fabs(fp) <= tolerance) return {ny, nz, p};
    if (fp > 0) {
      a = p;
      fa = fp;
      if (kept == -1) fb /= 2;
      kept = -1;
    } else {
      b = p;
      fb = fp;
      if (kept == 1) fa /= 2;
      kept = 1;
    }
  }
  return {ny, nz, (a + b) / 2};
}

// The search of biaxialPlasticAxis: the axis, and the moments of the last
// distributions on either side of the target's direction (set: found).
struct Bracket {
  PlasticAxis axis;
  Yielded before, after;
  bool beforeSet = false, afterSet = false;
};

template <typename Plate>
Bracket searchAxis(std::span<const Plate> plates, double yieldedArea, double My, double Mz,
                   int halvings) {
  // The axis's normal at the angle phi from z towards y, (sin phi, cos
  // phi); the moment of its distribution lies within a quarter turn of it,
  // as the target (My, Mz) at beta: phi lies within a quarter turn of beta.
  const double beta = std::atan2(Mz, My);
  double lo = beta - std::numbers::pi / 2, hi = beta + std::numbers::pi / 2;
  Bracket b;
  for (int i = 0; i < halvings; ++i) {
    const double phi = (lo + hi) / 2;
    const PlasticAxis axis =
        axisCarrying(plates, std::sin(phi), std::cos(phi), yieldedArea, halvings);
    const Yielded r = yielded(plates, axis);
    // The turn from the target to the moment of this axis.
    const double turn = std::atan2(My * r.Mz - Mz * r.My, My * r.My + Mz * r.Mz);
    if (turn < 0) {
      lo = phi;
      b.before = r;
      b.beforeSet = true;
    } else {
      hi = phi;
      b.after = r;
      b.afterSet = true;
    }
  }
  const double phi = (lo + hi) / 2;
  b.axis = axisCarrying(plates, std::sin(phi), std::cos(phi), yieldedArea, halvings);
  return b;
}

}  // namespace

PlasticAxis biaxialPlasticAxis(std::span<const PlateLine> plates, double yieldedArea,
                               double My, double Mz, int halvings) {
  return searchAxis(plates, yieldedArea, My, Mz, halvings).axis;
}

BiaxialResistance biaxialPlasticResistance(std::span<const SolidPlate> plates,
                                           double yieldedArea, double My, double Mz) {
  double total = 0;
  for (const SolidPlate& pl : plates)
    total += std::hypot(pl.y1 - pl.y0, pl.z1 - pl.z0) * pl.t * pl.strength;
  if (!(std::fabs(yieldedArea) < total)) return {0, 0, true};
  // 30 halvings put the direction within 3e-9 of a turn; the chord
  // between the two bracketing moments then lies within far less of the
  // surface.
  const Bracket b = searchAxis(plates, yieldedArea, My, Mz, 30);
  if (!b.beforeSet || !b.afterSet) {
    const Yielded r = yielded(plates, b.axis);
    return {r.My, r.Mz, false};
  }
  // The point of the chord between the two bracketing moments that lies on
  // the ray of (My, Mz): within the convex plastic surface.
  const Yielded& p = b.before;
  const Yielded& q = b.after;
  const double cp = My * p.Mz - Mz * p.My, cq = My * q.Mz - Mz * q.My;
  const double u = cp == cq ? 0.0 : cp / (cp - cq);
  return {p.My + u * (q.My - p.My), p.Mz + u * (q.Mz - p.Mz), false};
}

double shareOnCompressedSide(const PlasticAxis& axis, const PlateLine& part) {
  const double dy = part.y1 - part.y0, dz = part.z1 - part.z0;
  const double length = std::hypot(dy, dz);
  // How far the thickness reaches towards the compressed side: t / 2 along
  // the plate's normal, projected on the axis's normal.
  const double reach =
      length > 0 ? std::fabs(axis.ny * dz - axis.nz * dy) / length * part.t / 2 : part.t / 2;
  const double s0 = beyond(axis, part.y0, part.z0) + reach;
  const double s1 = beyond(axis, part.y1, part.z1) + reach;
  if (s0 >= 0 && s1 >= 0) return 1;
  if (s0 < 0 && s1 < 0) return 0;
  const double more = std::max(s0, s1), less = std::min(s0, s1);
  return more / (more - less);
}


PlasticAxis plasticAxisOfI(const IWebSection& s, double yieldedArea, double My, double Mz) {
  constexpr int kStrips = 8;
  std::array<PlateLine, 2 + kStrips> plates;
  plates[0] = {-s.bCompressed / 2, s.zCompressed, s.bCompressed / 2, s.zCompressed,
               s.tfCompressed};
  plates[1] = {-s.bOther / 2, s.zOther, s.bOther / 2, s.zOther, s.tfOther};
  for (int i = 0; i < kStrips; ++i) {
    const double y = s.tw * ((i + 0.5) / kStrips - 0.5);
    plates[2 + i] = {y, s.webFrom, y, s.webTo, s.tw / kStrips};
  }
  // 32 halvings place the axis within 1e-9 of a turn and of the plates'
  // depth: far finer than a share compared with class limits needs, and a
  // quarter of the work of the default at every point of a member.
  return biaxialPlasticAxis(plates, yieldedArea, std::fabs(My), std::fabs(Mz), 32);
}

double webShareUnderNMyMz(const IWebSection& s, double yieldedArea, double My, double Mz) {
  // The mid-plane of the flat part, no thickness of its own.
  return shareOnCompressedSide(plasticAxisOfI(s, yieldedArea, My, Mz),
                               {0, s.dFrom, 0, s.dTo, 0});
}

}  // namespace membrix
