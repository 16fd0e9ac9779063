// The plastic stress distribution of a section of rectangles and fillets.
//
// Each part is a polygon. The axis cuts it into a compressed piece and the
// rest, the piece found by clipping the polygon at the axis and its area
// and first moments by the shoelace formula, exact for any direction of
// the axis (a fillet's arc is its 16 chords). The part then carries
// +strength over the piece and -strength over the rest: twice the piece
// less the whole.
#include "sections/shared/plastic_section.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "model/errors.h"
#include "model/model.h"

namespace membrix {
namespace {

// The distance of (y, z) from the axis along its normal, positive on the
// compressed side.
double beyond(const PlasticAxis& a, double y, double z) { return a.ny * y + a.nz * z - a.p; }

}  // namespace

PlasticSection::PlasticSection(std::span<const Plate> plates, double strength) {
  parts_.reserve(plates.size());
  for (const Plate& p : plates) addPlate(p, strength);
}

void PlasticSection::add(Part part) {
  double area = 0, Sy = 0, Sz = 0;
  for (int i = 0; i < part.n; ++i) {
    const Point& a = part.p[i];
    const Point& b = part.p[(i + 1) % part.n];
    const double cross = a.y * b.z - b.y * a.z;
    area += cross / 2;
    Sy += (a.y + b.y) * cross / 6;
    Sz += (a.z + b.z) * cross / 6;
  }
  if (area < 0) {  // clockwise: turn it round
    std::reverse(part.p.begin(), part.p.begin() + part.n);
    area = -area, Sy = -Sy, Sz = -Sz;
  }
  part.area = area, part.Sy = Sy, part.Sz = Sz;
  // A section is a handful of parts, built anew at every point checked:
  // room for them at once spares growing the list part by part.
  if (parts_.capacity() == 0) parts_.reserve(8);
  parts_.push_back(part);
}

void PlasticSection::addRectangle(double y0, double z0, double y1, double z1, double strength) {
  Part r;
  r.p[0] = {y0, z0}, r.p[1] = {y1, z0}, r.p[2] = {y1, z1}, r.p[3] = {y0, z1};
  r.n = 4;
  r.strength = strength;
  add(r);
}

void PlasticSection::addPlate(const Plate& p, double strength) {
  if (!(p.T > 0 && p.B != 0 && std::isfinite(p.B * p.T) && std::isfinite(p.x0) &&
        std::isfinite(p.y0)))
    return;
  if (p.B > 0) addRectangle(p.x0, p.y0, p.x0 + p.B, p.y0 + p.T, strength);
  else addRectangle(p.x0 + p.B, p.y0, p.x0, p.y0 + p.T, -strength);
}

void PlasticSection::addFillet(double y, double z, double r, double dy, double dz,
                               double strength) {
  if (!(r > 0)) return;
  constexpr int kPieces = 16;
  Part f;
  f.p[f.n++] = {y, z};
  for (int i = 0; i <= kPieces; ++i) {
    // From the face along y (angle 0) to the face along z.
    const double a = 0.5 * std::numbers::pi * i / kPieces;
    f.p[f.n++] = {y + dy * (r - r * std::sin(a)), z + dz * (r - r * std::cos(a))};
  }
  f.strength = strength;
  add(f);
}

std::array<double, 2> PlasticSection::centroid() const {
  double A = 0, Sy = 0, Sz = 0;
  for (const Part& x : parts_) {
    const double sign = x.strength < 0 ? -1.0 : 1.0;
    A += sign * x.area, Sy += sign * x.Sy, Sz += sign * x.Sz;
  }
  if (!(A != 0)) return {0, 0};
  return {Sy / A, Sz / A};
}

std::array<double, 2> PlasticSection::strengthCentroid() const {
  double F = 0, Sy = 0, Sz = 0;
  for (const Part& x : parts_) {
    F += x.strength * x.area;
    Sy += x.strength * x.Sy;
    Sz += x.strength * x.Sz;
  }
  if (!(F != 0)) return centroid();
  return {Sy / F, Sz / F};
}

double PlasticSection::area() const {
  double A = 0;
  for (const Part& x : parts_) A += x.strength < 0 ? -x.area : x.area;
  return A;
}

double PlasticSection::capacity() const {
  double F = 0;
  for (const Part& x : parts_) F += x.strength * x.area;
  return F;
}

PlasticResultants PlasticSection::compressedPart(const Part& x, const PlasticAxis& a) {
  // Clip the polygon at the axis: at most two corners more.
  std::array<Point, kCorners + 2> kept;
  int n = 0;
  bool all = true;
  for (int i = 0; i < x.n; ++i) {
    const Point& p = x.p[i];
    const Point& q = x.p[(i + 1) % x.n];
    const double sp = beyond(a, p.y, p.z), sq = beyond(a, q.y, q.z);
    if (sp >= 0 && n < int(kept.size())) kept[n++] = p;
    else if (sp < 0) all = false;
    if ((sp >= 0) != (sq >= 0) && n < int(kept.size())) {
      const double u = sp / (sp - sq);
      kept[n++] = {p.y + u * (q.y - p.y), p.z + u * (q.z - p.z)};
    }
  }
  // N the area, My and Mz its first moments int z and int y.
  if (all) return {x.area, x.Sz, x.Sy};
  PlasticResultants r;
  for (int i = 0; i < n; ++i) {
    const Point& p = kept[i];
    const Point& q = kept[(i + 1) % n];
    const double cross = p.y * q.z - q.y * p.z;
    r.N += cross / 2;
    r.Mz += (p.y + q.y) * cross / 6;
    r.My += (p.z + q.z) * cross / 6;
  }
  return r;
}

PlasticResultants PlasticSection::resultants(const PlasticAxis& a) const {
  return resultantsAbout(a, yRef_, zRef_);
}

bool PlasticSection::compressesPoint(double ny, double nz, double N, double y, double z) const {
  // The axis through the point carries at most N: the axis that carries N
  // lies at the point or beyond it on the tension side.
  return resultants({ny, nz, ny * y + nz * z}).N <= N;
}

PlasticResultants PlasticSection::resultantsAbout(const PlasticAxis& a, double yRef,
                                                  double zRef) const {
  PlasticResultants r;
  for (const Part& x : parts_) {
    const PlasticResultants c = compressedPart(x, a);
    // +strength over the compressed piece, -strength over the rest, about
    // the reference point.
    const double area = 2 * c.N - x.area;
    r.N += x.strength * area;
    r.My += x.strength * (2 * c.My - x.Sz - zRef * area);
    r.Mz += x.strength * (2 * c.Mz - x.Sy - yRef * area);
  }
  return r;
}

PlasticAxis PlasticSection::axisCarrying(double ny, double nz, double N) const {
  double lowest = HUGE_VAL, highest = -HUGE_VAL;
  for (const Part& x : parts_)
    for (int i = 0; i < x.n; ++i) {
      const double s = ny * x.p[i].y + nz * x.p[i].z;
      lowest = std::min(lowest, s);
      highest = std::max(highest, s);
    }
  if (parts_.empty()) return {ny, nz, 0};
  const double total = capacity();
  // Beyond the capacity the whole section takes the side of N.
  if (N >= total) return {ny, nz, lowest};
  if (N <= -total) return {ny, nz, highest};
  // The surplus of force over N: total - N > 0 at lowest, -total - N < 0
  // at highest.
  double a = lowest, b = highest, fa = total - N, fb = -total - N;
  const double tolerance = 1e-13 * std::fabs(total);
  const double span = 1e-13 * (highest - lowest);
  // The force of the section against the axis's place p: a rectangle
  // square to the axis (the axis along one of its sides) by the length of
  // it beyond p alone, any other part by clipping it.
  struct Extent {
    double lo, hi, width, area, strength;
    const Part* other;  // clipped; nullptr: a rectangle square to the axis
  };
  std::vector<Extent> extents;
  extents.reserve(parts_.size());
  for (const Part& x : parts_) {
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    bool square = x.n == 4 && (ny == 0 || nz == 0);
    for (int i = 0; i < x.n; ++i) {
      const Point& p = x.p[i];
      const Point& q = x.p[(i + 1) % x.n];
      const double s = ny * p.y + nz * p.z;
      lo = std::min(lo, s);
      hi = std::max(hi, s);
      square = square && (p.y == q.y || p.z == q.z);
    }
    if (square && hi > lo) extents.push_back({lo, hi, x.area / (hi - lo), x.area, x.strength, nullptr});
    else extents.push_back({lo, hi, 0, x.area, x.strength, &x});
  }
  const auto force = [&](double p) {
    double F = 0;
    for (const Extent& e : extents) {
      const double compressed = e.other ? compressedPart(*e.other, {ny, nz, p}).N
                                        : e.width * std::clamp(e.hi - p, 0.0, e.hi - e.lo);
      F += e.strength * (2 * compressed - e.area);
    }
    return F;
  };
  // First the two neighbouring corner heights the axis lies between,
  // halving over them: between two corners each part's compressed area
  // changes smoothly (linearly for a rectangle square to the axis), so
  // that the steps below then meet the axis in one or two.
  std::vector<double> corners;
  corners.reserve(parts_.size() * 4);
  for (const Part& x : parts_)
    for (int i = 0; i < x.n; ++i) corners.push_back(ny * x.p[i].y + nz * x.p[i].z);
  std::sort(corners.begin(), corners.end());
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  std::size_t lo = 0, hi = corners.size() - 1;
  while (hi - lo > 1) {
    const std::size_t mid = (lo + hi) / 2;
    const double fm = force(corners[mid]) - N;
    if (std::fabs(fm) <= tolerance) return {ny, nz, corners[mid]};
    if (fm > 0) lo = mid, a = corners[mid], fa = fm;
    else hi = mid, b = corners[mid], fb = fm;
  }
  int kept = 0;  // the end kept by the last steps: +1 a, -1 b
  for (int i = 0; i < 200 && b - a > span; ++i) {
    double p = b - fb * (b - a) / (fb - fa);
    if (!(p > a && p < b)) p = (a + b) / 2;
    const double fp = force(p) - N;
    if (std::fabs(fp) <= tolerance) return {ny, nz, p};
    if (fp > 0) {
      a = p, fa = fp;
      if (kept == -1) fb /= 2;
      kept = -1;
    } else {
      b = p, fb = fp;
      if (kept == 1) fa /= 2;
      kept = 1;
    }
  }
  return {ny, nz, (a + b) / 2};
}

PlasticBending PlasticSection::aboutY(double N, bool topCompressed) const {
  const double nz = topCompressed ? 1.0 : -1.0;
  const PlasticAxis a = axisCarrying(0, nz, N);
  if (parts_.empty() || !(std::fabs(N) < capacity())) return {0, a, true};
  return {nz * resultants(a).My, a, false};
}

PlasticBending PlasticSection::aboutZ(double N, bool positiveYCompressed) const {
  const double ny = positiveYCompressed ? 1.0 : -1.0;
  const PlasticAxis a = axisCarrying(ny, 0, N);
  if (parts_.empty() || !(std::fabs(N) < capacity())) return {0, a, true};
  return {ny * resultants(a).Mz, a, false};
}

double PlasticSection::modulusAboutHeight(double z) const {
  return resultantsAbout({0, 1, z}, yRef_, z).My;
}

struct PlasticSection::Bracket {
  PlasticAxis axis;
  PlasticResultants before, after;
  bool beforeSet = false, afterSet = false;
};

PlasticSection::Bracket PlasticSection::searchDirection(double N, double My, double Mz,
                                                       int halvings) const {
  // The axis's normal at the angle phi from z towards y, (sin phi, cos
  // phi); the moment of its distribution lies within a quarter turn of it,
  // as the target (My, Mz) at beta: phi lies within a quarter turn of beta.
  // 32 halvings put the direction within 1e-9 of a turn: far finer than a
  // share compared with class limits needs, and the chord between the two
  // bracketing moments then lies within far less of the surface.
  const double beta = std::atan2(Mz, My);
  double lo = beta - std::numbers::pi / 2, hi = beta + std::numbers::pi / 2;
  Bracket b;
  for (int i = 0; i < halvings; ++i) {
    const double phi = (lo + hi) / 2;
    const PlasticResultants r = resultants(axisCarrying(std::sin(phi), std::cos(phi), N));
    // The turn from the target to the moment of this axis.
    if (std::atan2(My * r.Mz - Mz * r.My, My * r.My + Mz * r.Mz) < 0) {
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
  b.axis = axisCarrying(std::sin(phi), std::cos(phi), N);
  return b;
}

PlasticAxis PlasticSection::biaxialAxis(double N, double My, double Mz) const {
  return searchDirection(N, My, Mz).axis;
}

PlasticBiaxial PlasticSection::biaxial(double N, double My, double Mz) const {
  return biaxial(N, My, Mz, 32);
}

PlasticBiaxial PlasticSection::biaxial(double N, double My, double Mz, int halvings) const {
  if (parts_.empty() || !(std::fabs(N) < capacity())) return {0, 0, true};
  const Bracket b = searchDirection(N, My, Mz, halvings);
  if (!b.beforeSet || !b.afterSet) {
    const PlasticResultants r = resultants(b.axis);
    return {r.My, r.Mz, false};
  }
  // The point of the chord between the two bracketing moments that lies on
  // the ray of (My, Mz): within the convex plastic surface.
  const PlasticResultants& p = b.before;
  const PlasticResultants& q = b.after;
  const double cp = My * p.Mz - Mz * p.My, cq = My * q.Mz - Mz * q.My;
  const double u = cp == cq ? 0.0 : cp / (cp - cq);
  return {p.My + u * (q.My - p.My), p.Mz + u * (q.Mz - p.Mz), false};
}

namespace {

// |M| of the plastic surface of s at the force N in the direction of the
// moment (My, Mz) about its reference, which the surface at N must hold
// inside (mm3); infinite for no moment, 0 where N uses the section up. A
// moment about one axis takes the axis parallel to it where that
// distribution has no moment about the other (a section symmetric about
// the axis of bending), else the axis turned until it has none.
double surfaceMoment(const PlasticSection& s, double N, double My, double Mz) {
  if (My == 0 && Mz == 0) return HUGE_VAL;
  if (!(std::fabs(N) < s.capacity())) return 0;
  if (My == 0 || Mz == 0) {
    const bool aboutY = Mz == 0;
    const double sign = (aboutY ? My : Mz) > 0 ? 1.0 : -1.0;
    const PlasticResultants r =
        s.resultants(s.axisCarrying(aboutY ? 0 : sign, aboutY ? sign : 0, N));
    const double along = sign * (aboutY ? r.My : r.Mz), across = aboutY ? r.Mz : r.My;
    if (std::fabs(across) <= 1e-9 * std::fabs(along)) return std::max(0.0, along);
  }
  const PlasticBiaxial b = s.biaxial(N, My, Mz, 20);
  if (b.usedUp || !(b.My * My + b.Mz * Mz > 0)) return 0.0;
  return std::hypot(b.My, b.Mz);
}

// The plastic surface seen from the strength centroid: every distribution
// of a force N below the capacity there holds the moment 0 inside (the
// section all compressed and all in tension bound it), so that a point
// lies inside the surface where its moment is within the surface's in its
// direction. Actions about the reference point move to the strength
// centroid with the moment of N about it.
class FromStrengthCentroid {
 public:
  FromStrengthCentroid(const PlasticSection& s, double yRef, double zRef)
      : s_(s), capacity_(s.capacity()) {
    const auto c = s.strengthCentroid();
    s_.setReference(c[0], c[1]);
    dy_ = yRef - c[0], dz_ = zRef - c[1];
    // A length of the section's size, for the distance beyond the
    // capacity below.
    reach_ = std::sqrt(std::max(1.0, s.area()));
    // The centroid and the strength centroid of parts of one strength
    // differ by rounding alone.
    if (std::hypot(dy_, dz_) <= 1e-9 * reach_) dy_ = dz_ = 0;
  }
  bool shifted() const { return dy_ != 0 || dz_ != 0; }
  double capacity() const { return capacity_; }
  // The largest compression at the reference with no moment.
  double forceWithoutMoment() const;
  // How far the actions (N, My, Mz) about the reference lie outside the
  // surface (mm3): |M| less the surface's |M| in its direction, below 0
  // inside; beyond the capacity the distance grows on with N.
  double outside(double N, double My, double Mz) const {
    const double Ms = std::hypot(My + N * dz_, Mz + N * dy_);
    if (!(std::fabs(N) < capacity_)) return Ms + (std::fabs(N) - capacity_) * reach_;
    const double R = surfaceMoment(s_, N, My + N * dz_, Mz + N * dy_);
    return R == HUGE_VAL ? -(capacity_ - std::fabs(N)) * reach_ : Ms - R;
  }

 private:
  PlasticSection s_;
  double capacity_;
  double dy_ = 0, dz_ = 0, reach_ = 1;
};

// The largest t at which (Nc, 0, 0) + t (N - Nc, My, Mz) lies inside the
// surface: (Nc, 0, 0) inside, `outside` continuous along the line,
// crossing 0 once (the surface is convex). The crossing bracketed by
// doubling, then found by the false position with the Illinois step.
double reachAlong(const FromStrengthCentroid& f, double Nc, double N, double My, double Mz) {
  const auto g = [&](double t) { return f.outside(Nc + t * (N - Nc), t * My, t * Mz); };
  double a = 0, fa = g(0), b = 1, fb = g(1);
  if (!(fa < 0)) return 0;
  for (int i = 0; i < 200 && fb < 0; ++i) a = b, fa = fb, b *= 2, fb = g(b);
  if (fb < 0) return HUGE_VAL;
  int kept = 0;
  for (int i = 0; i < 200 && b - a > 1e-12 * b; ++i) {
    double t = b - fb * (b - a) / (fb - fa);
    if (!(t > a && t < b)) t = (a + b) / 2;
    const double ft = g(t);
    if (ft == 0) return t;
    if (ft < 0) {
      a = t, fa = ft;
      if (kept == -1) fb /= 2;
      kept = -1;
    } else {
      b = t, fb = ft;
      if (kept == 1) fa /= 2;
      kept = 1;
    }
  }
  return (a + b) / 2;
}

double FromStrengthCentroid::forceWithoutMoment() const {
  if (!shifted()) return capacity_;
  return std::min(capacity_, reachAlong(*this, 0, capacity_, 0, 0) * capacity_);
}

// The points of a member ask N0 of the same section again and again (its
// strengths change only with the shear): the last few answers are kept,
// each with the whole section and reference it was worked out for.
class ForceWithoutMomentMemo {
 public:
  template <class Compute>
  double of(const std::vector<double>& key, Compute compute) {
    for (const Entry& e : entries_)
      if (e.key == key) return e.N0;
    Entry& e = entries_[next_];
    next_ = (next_ + 1) % entries_.size();
    e.key = key;
    e.N0 = compute();
    return e.N0;
  }

 private:
  struct Entry {
    std::vector<double> key;
    double N0 = 0;
  };
  std::array<Entry, 8> entries_;
  std::size_t next_ = 0;
};

}  // namespace

double PlasticSection::forceWithoutMoment() const {
  if (parts_.empty() || !(capacity() > 0)) return 0;
  thread_local ForceWithoutMomentMemo memo;
  // The key: every part's corners and strength, and the reference.
  std::vector<double> key;
  key.reserve(parts_.size() * (2 * kCorners + 2) + 2);
  for (const Part& x : parts_) {
    key.push_back(x.n);
    key.push_back(x.strength);
    for (int i = 0; i < x.n; ++i) key.push_back(x.p[i].y), key.push_back(x.p[i].z);
  }
  key.push_back(yRef_);
  key.push_back(zRef_);
  return memo.of(key, [&] { return FromStrengthCentroid(*this, yRef_, zRef_).forceWithoutMoment(); });
}

double PlasticSection::ratio(double N, double My, double Mz) const {
  const double total = capacity();
  if (parts_.empty() || !(std::fabs(N) < total)) return HUGE_VAL;
  // The moments grow at N itself: |M| / MN,Rd in their direction.
  const auto atN = [&] {
    if (My == 0 && Mz == 0) return 0.0;
    const double R = surfaceMoment(*this, N, My, Mz);
    return R > 0 ? std::hypot(My, Mz) / R : HUGE_VAL;
  };
  const auto c = strengthCentroid();
  if (std::hypot(c[0] - yRef_, c[1] - zRef_) <= 1e-9 * std::sqrt(std::max(1.0, area())))
    return atN();
  const FromStrengthCentroid f(*this, yRef_, zRef_);
  const double N0 = forceWithoutMoment();
  const double Nc = std::max(0.0, 2 * N0 - total);
  if (std::fabs(N) <= Nc) return atN();
  const double t = reachAlong(f, N > 0 ? Nc : -Nc, N, My, Mz);
  return t > 0 ? 1 / t : HUGE_VAL;
}

PlasticSection plasticSectionOfI(const IPlates& s, double flangeStrength, double webStrength) {
  PlasticSection section;
  section.addRectangle(-s.b1 / 2, s.z1 - s.tf1 / 2, s.b1 / 2, s.z1 + s.tf1 / 2, flangeStrength);
  section.addRectangle(-s.tw / 2, s.webFrom, s.tw / 2, s.webTo, webStrength);
  section.addRectangle(-s.b2 / 2, s.z2 - s.tf2 / 2, s.b2 / 2, s.z2 + s.tf2 / 2, flangeStrength);
  return section;
}

double compressedShare(const PlasticAxis& axis, double y0, double z0, double y1, double z1) {
  // The mid-line alone: a plate is compressed where its mid-plane is.
  const double s0 = beyond(axis, y0, z0);
  const double s1 = beyond(axis, y1, z1);
  if (s0 >= 0 && s1 >= 0) return 1;
  if (s0 < 0 && s1 < 0) return 0;
  const double more = std::max(s0, s1), less = std::min(s0, s1);
  return more / (more - less);
}

double classStrength(const Model& m) { return m.fy / m.gammaM0; }

bool axialForceCompressesWholeWeb(const Model& m, double NEd, double webArea) {
  return NEd > 0 && 1000.0 * NEd >= webArea * m.fy / m.gammaM0;
}

namespace {

// The trial height after e: e + 0.1, stored in single precision.
float nextTrial(float e) { return static_cast<float>(e + 0.1); }

// The trial height the grid reaches from e by the steps whose result stays
// at or below `limit` (e itself when the next step would pass it). Within
// one binary order of magnitude of e (a binade) every step adds the same
// single precision increment, so the trial heights there are an arithmetic
// series: the steps are jumped along it, not tried one by one.
float skipTrials(float e, double limit) {
  for (;;) {
    const float next = nextTrial(e);
    if (next > limit) return e;
    int exponent = 0;
    std::frexp(e, &exponent);
    const double binadeTop = std::ldexp(1.0, exponent);
    const double step = double(next) - double(e);
    // Steps from e + (k - 1) step are the same increment while that height
    // plus 0.1 stays inside the binade.
    const double byBinade = std::floor((binadeTop - 0.1 - e) / step);
    const double byLimit = std::floor((limit - e) / step);
    const double k = std::min(byBinade, byLimit);
    e = k >= 2 ? static_cast<float>(e + k * step) : next;
  }
}

// Area of the plates below the height e (mm2).
double areaBelow(std::span<const Plate> plates, double e) {
  double area = 0;
  for (const Plate& p : plates) {
    const double yb = p.y0, yt = p.y0 + p.T;
    if (yt <= e) area += p.B * p.T;
    else if (yb < e) area += p.B * (e - yb);
  }
  return area;
}

}  // namespace

float plasticAxisOnGrid(std::span<const Plate> plates) {
  double top = 0, A = 0;
  bool first = true;
  for (const Plate& p : plates) {
    if (!(p.B > 0 && p.T > 0))
      throw CalcFailure("a plate of the section has no positive width or height");
    top = first ? p.y0 + p.T : std::max(top, p.y0 + p.T);
    first = false;
    A += p.B * p.T;
  }
  if (first) throw CalcFailure("a section without plates");
  const double half = A / 2;
  const double exact = PlasticSection(plates).aboutY(0, true).axis.p;

  // Below the exact axis by more than rounding every trial falls short;
  // the last few trial heights are tried on the plates' own areas.
  float e = skipTrials(2.0f, exact - 0.5);
  const float last = static_cast<float>(top + 0.2);
  do {
    e = nextTrial(e);
    if (areaBelow(plates, e) >= half) return e;
  } while (e <= last);
  throw CalcFailure("the plastic neutral axis lies outside the section");
}

PlasticNeutralAxis plasticNeutralAxis(std::span<const Plate> plates) {
  double A = 0;
  std::vector<double> heights;
  heights.reserve(2 * plates.size());
  for (const Plate& p : plates) {
    if (!(p.T > 0 && std::isfinite(p.T) && std::isfinite(p.B) && std::isfinite(p.y0)))
      throw CalcFailure("a plate of the section has no positive height");
    A += p.B * p.T;
    heights.push_back(p.y0);
    heights.push_back(p.y0 + p.T);
  }
  if (!(A > 0)) throw CalcFailure("a section without area");
  // A negative width left anywhere would turn the force of the
  // distribution back as the axis rises.
  std::sort(heights.begin(), heights.end());
  for (std::size_t i = 0; i + 1 < heights.size(); ++i) {
    double width = 0;
    for (const Plate& p : plates)
      if (p.y0 <= heights[i] && p.y0 + p.T >= heights[i + 1]) width += p.B;
    if (width < 0) throw CalcFailure("a section part of negative width");
  }
  const PlasticSection s(plates);
  const double height = s.aboutY(0, true).axis.p;
  return {height, s.modulusAboutHeight(height)};
}

}  // namespace membrix
