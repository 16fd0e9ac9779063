// The outline of a rolled angle and the integrals of its parts (see
// angle_outline.h). The circular parts are spandrels, a square r x r less
// its quarter circle: the root fillet adds one, each toe radius takes one
// away. Their integrals follow from the circle s(u) = sqrt(r^2 - u^2) in
// closed form, so that a strip of a leg takes off exactly the material the
// table's outline has there.
#include "sections/angles/angle_outline.h"

#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "sections/angles/angle_design.h"

namespace membrix {
namespace {

// A spandrel's part in its own frame: the circle's centre at the origin,
// u along the band (0 to r), w across it from the arc, s(u) = sqrt(r^2 -
// u^2), to the square's side w = r; between u0 and u1.
struct LocalIntegrals {
  double A = 0, u = 0, w = 0, uu = 0, ww = 0, uw = 0;
};

LocalIntegrals spandrel(double r, double u0, double u1) {
  // Antiderivatives over u of the integrals over w from s(u) to r.
  auto at = [r](double u) {
    const double s = std::sqrt(std::max(0.0, r * r - u * u));
    const double as = std::asin(std::clamp(u / r, -1.0, 1.0));
    const double r2 = r * r, r4 = r2 * r2;
    const double intS = (u * s + r2 * as) / 2;                      // int s
    const double intUS = -s * s * s / 3;                            // int u s
    const double intUUS = (u * (2 * u * u - r2) * s + r4 * as) / 8;  // int u^2 s
    const double intS3 = (u * (5 * r2 - 2 * u * u) * s + 3 * r4 * as) / 8;  // int s^3
    LocalIntegrals l;
    l.A = r * u - intS;
    l.w = u * u * u / 6;              // int (r^2 - s^2) / 2
    l.u = r * u * u / 2 - intUS;      // int u (r - s)
    l.ww = (r2 * r * u - intS3) / 3;  // int (r^3 - s^3) / 3
    l.uu = r * u * u * u / 3 - intUUS;
    l.uw = u * u * u * u / 8;  // int u (r^2 - s^2) / 2
    return l;
  };
  const LocalIntegrals a = at(u0), b = at(u1);
  return {b.A - a.A, b.u - a.u, b.w - a.w, b.uu - a.uu, b.ww - a.ww, b.uw - a.uw};
}

// The local integrals in heel coordinates, y = y0 + ay u + by w, z = z0 +
// az u + bz w.
AreaIntegrals placed(const LocalIntegrals& l, double y0, double ay, double by, double z0,
                     double az, double bz) {
  AreaIntegrals s;
  s.A = l.A;
  const double iy = ay * l.u + by * l.w, iz = az * l.u + bz * l.w;
  s.y = y0 * l.A + iy;
  s.z = z0 * l.A + iz;
  s.yy = y0 * y0 * l.A + 2 * y0 * iy + ay * ay * l.uu + 2 * ay * by * l.uw + by * by * l.ww;
  s.zz = z0 * z0 * l.A + 2 * z0 * iz + az * az * l.uu + 2 * az * bz * l.uw + bz * bz * l.ww;
  s.yz = y0 * z0 * l.A + y0 * iz + z0 * iy + ay * az * l.uu + (ay * bz + by * az) * l.uw +
         by * bz * l.ww;
  return s;
}

AreaIntegrals rectangle(double y0, double y1, double z0, double z1) {
  AreaIntegrals s;
  const double w = y1 - y0, d = z1 - z0;
  s.A = w * d;
  s.y = s.A * (y0 + y1) / 2;
  s.z = s.A * (z0 + z1) / 2;
  s.yy = d * (y1 * y1 * y1 - y0 * y0 * y0) / 3;
  s.zz = w * (z1 * z1 * z1 - z0 * z0 * z0) / 3;
  s.yz = (y1 * y1 - y0 * y0) * (z1 * z1 - z0 * z0) / 4;
  return s;
}

// The part of a leg's toe spandrel between p = from and p = to: its circle
// centred at p = s - r2, q = t - r2, u along the leg, w across it.
AreaIntegrals toeSpandrel(const AngleOutline& o, int leg, double from, double to) {
  const double r = o.r2;
  if (!(r > 0)) return {};
  const double pc = o.length(leg) - r, qc = o.t - r;
  const double u0 = std::clamp(from - pc, 0.0, r), u1 = std::clamp(to - pc, 0.0, r);
  if (!(u1 > u0)) return {};
  const LocalIntegrals l = spandrel(r, u0, u1);
  // p = pc + u, q = qc + w; the h-leg has y = q, z = p, the b-leg y = p,
  // z = q.
  return leg == kLegH ? placed(l, qc, 0, 1, pc, 1, 0) : placed(l, pc, 1, 0, qc, 0, 1);
}

}  // namespace

double AngleOutline::length(int leg) const { return leg == kLegH ? h : b; }

double AngleOutline::innerFace(int leg, double p) const {
  const double pc = length(leg) - r2;
  if (!(p > pc)) return t;
  const double u = std::min(p - pc, r2);
  return t - r2 + std::sqrt(std::max(0.0, r2 * r2 - u * u));
}

double angleToeRadius(double r1, double t) {
  if (!(r1 > 0)) return 0;
  return std::min(std::max(r1 / 2, 2.0), t);
}

AngleOutline angleOutline(const Model& m) {
  AngleOutline o;
  o.h = m.h;
  o.b = m.b;
  o.t = m.tw;
  o.r1 = m.r;
  o.r2 = angleToeRadius(o.r1, o.t);
  return o;
}

HeelPoint legPoint(int leg, double p, double q) {
  return leg == kLegH ? HeelPoint{q, p} : HeelPoint{p, q};
}

AreaIntegrals& AreaIntegrals::operator+=(const AreaIntegrals& o) {
  A += o.A, y += o.y, z += o.z, yy += o.yy, zz += o.zz, yz += o.yz;
  return *this;
}

AreaIntegrals& AreaIntegrals::operator-=(const AreaIntegrals& o) {
  A -= o.A, y -= o.y, z -= o.z, yy -= o.yy, zz -= o.zz, yz -= o.yz;
  return *this;
}

AreaIntegrals outlineIntegrals(const AngleOutline& o) {
  AreaIntegrals s = rectangle(0, o.b, 0, o.t);
  s += rectangle(0, o.t, o.t, o.h);
  if (o.r1 > 0) {
    // The root fillet: its circle centred at (t + r1, t + r1), y = c - w,
    // z = c - u.
    const double c = o.t + o.r1;
    s += placed(spandrel(o.r1, 0, o.r1), c, 0, -1, c, -1, 0);
  }
  s -= toeSpandrel(o, kLegH, 0, o.h);
  s -= toeSpandrel(o, kLegB, 0, o.b);
  return s;
}

AreaIntegrals legBandIntegrals(const AngleOutline& o, int leg, double from, double to) {
  if (!(to > from)) return {};
  AreaIntegrals s = leg == kLegH ? rectangle(0, o.t, from, to) : rectangle(from, to, 0, o.t);
  s -= toeSpandrel(o, leg, from, to);
  return s;
}

AngleProperties angleProperties(const AreaIntegrals& s) {
  AngleProperties p{};
  p.A = s.A;
  p.ey = s.y / s.A;
  p.ez = s.z / s.A;
  p.Iy = s.zz - s.A * p.ez * p.ez;
  p.Iz = s.yy - s.A * p.ey * p.ey;
  p.Iyz = s.yz - s.A * p.ey * p.ez;
  const double mean = (p.Iy + p.Iz) / 2, radius = std::hypot((p.Iy - p.Iz) / 2, p.Iyz);
  p.Iu = mean + radius;
  p.Iv = mean - radius;
  // u: I(theta) = Iy c^2 + Iz s^2 - 2 Iyz s c at its largest.
  p.tanAlpha = std::tan(0.5 * std::atan2(-2 * p.Iyz, p.Iy - p.Iz));
  return p;
}

double toeArcAngle(const AngleOutline& o, int leg, double p) {
  const double r = o.r2;
  if (!(r > 0)) return 0;
  return std::asin(std::clamp((p - (o.length(leg) - r)) / r, 0.0, 1.0));
}

ArcExtremes toeArcExtremesBetween(const AngleOutline& o, int leg, double thetaFrom,
                                  double thetaTo, double gy, double gz) {
  ArcExtremes e;
  const double r = o.r2;
  if (!(r > 0)) return e;
  // The arc p = pc + r sin(theta), q = qc + r cos(theta), theta from 0 at
  // the inner face to pi/2 at the end face; the field gp p + gq q peaks at
  // theta = atan2(gp, gq) and is least at the opposite direction.
  const double pc = o.length(leg) - r, qc = o.t - r;
  const double gp = leg == kLegH ? gz : gy, gq = leg == kLegH ? gy : gz;
  if (gp == 0 && gq == 0) return e;
  for (double theta : {std::atan2(gp, gq), std::atan2(-gp, -gq)}) {
    if (!(theta > thetaFrom && theta < thetaTo)) continue;
    e.at[e.count++] = legPoint(leg, pc + r * std::sin(theta), qc + r * std::cos(theta));
  }
  return e;
}

ArcExtremes toeArcExtremes(const AngleOutline& o, int leg, double from, double to, double gy,
                           double gz) {
  return toeArcExtremesBetween(o, leg, toeArcAngle(o, leg, from), toeArcAngle(o, leg, to), gy,
                               gz);
}

}  // namespace membrix
