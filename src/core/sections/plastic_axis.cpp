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

// The axis of the direction (ny, nz) that carries the yielded area N.
PlasticAxis axisCarrying(std::span<const PlateLine> plates, double ny, double nz, double N,
                         int halvings) {
  double lowest = 0, highest = 0, total = 0;
  bool first = true;
  for (const PlateLine& pl : plates) {
    for (double s : {ny * pl.y0 + nz * pl.z0, ny * pl.y1 + nz * pl.z1}) {
      lowest = first ? s : std::min(lowest, s);
      highest = first ? s : std::max(highest, s);
      first = false;
    }
    total += std::hypot(pl.y1 - pl.y0, pl.z1 - pl.z0) * pl.t;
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

}  // namespace

PlasticAxis biaxialPlasticAxis(std::span<const PlateLine> plates, double yieldedArea,
                               double My, double Mz, int halvings) {
  // The axis's normal at the angle phi from z towards y, (sin phi, cos
  // phi); the moment of its distribution lies within a quarter turn of it,
  // as the target (My, Mz) at beta: phi lies within a quarter turn of beta.
  const double beta = std::atan2(Mz, My);
  double lo = beta - std::numbers::pi / 2, hi = beta + std::numbers::pi / 2;
  PlasticAxis axis;
  for (int i = 0; i < halvings; ++i) {
    const double phi = (lo + hi) / 2;
    axis = axisCarrying(plates, std::sin(phi), std::cos(phi), yieldedArea, halvings);
    const Yielded r = yielded(plates, axis);
    // The turn from the target to the moment of this axis.
    const double turn = std::atan2(My * r.Mz - Mz * r.My, My * r.My + Mz * r.Mz);
    if (turn < 0) lo = phi;
    else hi = phi;
  }
  const double phi = (lo + hi) / 2;
  return axisCarrying(plates, std::sin(phi), std::cos(phi), yieldedArea, halvings);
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


double webShareUnderNMyMz(const IWebSection& s, double yieldedArea, double My, double Mz) {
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
  const PlasticAxis axis =
      biaxialPlasticAxis(plates, yieldedArea, std::fabs(My), std::fabs(Mz), 32);
  // The mid-plane of the flat part, no thickness of its own.
  return shareOnCompressedSide(axis, {0, s.dFrom, 0, s.dTo, 0});
}

}  // namespace membrix
