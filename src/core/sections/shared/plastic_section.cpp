// The plastic stress distribution of a section of rectangles and fillets.
//
// Each part is a polygon. The axis cuts it into a compressed piece and the
// rest, the piece found by clipping the polygon at the axis and its area
// and first moments by the shoelace formula, exact for any direction of
// the axis (a fillet's arc is its 16 chords). The part then carries
// +strength over the piece and -strength over the rest: twice the piece
// less the whole.
//
// The searches. The stress of a fibre changes only where the axis passes
// it, so that the derivatives of the resultants come from the chord of
// the parts along the axis (u the distance along it, s the strength, L =
// sum of s times the chord's length, Lu and Luu its first and second
// moments in u):
// - moving the axis by dp towards the compressed side turns a strip of
//   the chord from compression to tension: dN = -2 L dp;
// - turning its normal by dphi at the same force moves the axis by (Lu /
//   L) dphi and turns the moment along the axis by 2 (Luu - Lu^2 / L)
//   dphi, twice the chord's second moment about its own centroid: never
//   back (the plastic surface is convex);
// - on the surface the normal of the point of the axis (n, p) is (-p, n)
//   (the distribution does the most work on the strains of that axis), so
//   that along the surface -p dN + n . dM = 0.
// The resultants are piecewise quadratic in the axis's place (a corner
// the axis passes bends them), so that Newton's steps meet a root in a
// few steps from a fair first guess. The solvers stand apart, in
// sections/shared/plastic_solvers.h; here is what each searches:
// - plastic::findRoot, the root finder: the axis that carries N
//   (carrying), the direction whose moment points as asked (the direction
//   search, DirectionSearch) and the load factor along a line
//   (reachAlong);
// - plastic::climbToSummit: the ratio of actions to the surface as the
//   summit, over the axes, of the ratio to each axis's supporting plane
//   (climbGauge), climbed on the direction and the place of the axis at
//   once, one distribution a step. It gives the ratio of ratio and |M| of
//   the surface, and the direction search its first axis; where it does
//   not settle, the root finder's searches stand in;
// - plastic::newtonStep: from the gauge's summit, one step on the force
//   and the turn at once, which ends the direction search where it meets
//   both tolerances.
// Answers of a section's parts, asked again with the same values at the
// points of a member, are kept (KeptAnswers of base/kept_answers.h, the
// parts in the key as PartsKey): a pure function of what they were asked,
// never a guess carried from one call to the next.
//
// The tolerances and thresholds are named once below, each with the
// reason for its size. The rows print two or three decimals and
// results_dump 17 digits; a governing ratio must keep 1e-6 of an exact
// one, and the classes compare the shares of a part (alpha) with Table
// 5.2's limits. Newton's steps halve the digits left at each step, so that
// a tolerance near the rounding of the sums costs one step more than one
// of 1e-6 and leaves the results free of the searches' own error: the
// figures then change only where they stand on a limit to the last digit.
//
// Every guard of a quotient multiplies by a small factor, never a large
// one: the recalculation takes an overflow anywhere, even in a guard, for
// a fault.
#include "sections/shared/plastic_section.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <vector>

#include "base/kept_answers.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/shared/plastic_solvers.h"

namespace membrix {
namespace {

// The distance of (y, z) from the axis along its normal, positive on the
// compressed side.
double beyond(const PlasticAxis& a, double y, double z) { return a.ny * y + a.nz * z - a.p; }

using plastic::Sloped;

// The searches' tolerances.
// The axis that carries N: its force within this share of the capacity of
// the section (the sums over the parts round at some 1e-16 of it), its
// place bracketed to this share of the parts' reach along its normal.
constexpr double kForceTolerance = 1e-13;
constexpr double kPlaceTolerance = 1e-13;
// The direction whose moment points as asked: the moment within this turn
// (rad) of the direction asked (the biaxial moments lie on the chord
// between distributions on either side, which errs by the product of
// their turns: far below 1e-11 of the surface's moment), the bracket of
// the axis's direction narrower than this (rad).
constexpr double kTurnTolerance = 1e-12;
constexpr double kDirectionTolerance = 1e-13;
// The load factor along a line: the point within this of the surface (on
// the scale -1 to 1 of reachAlong's `outside`), the bracket of the factor
// narrower than this share of the shorter of the line and the actions.
constexpr double kLoadFactorTolerance = 1e-13;

// The thresholds.
// A circle about a part holds its corners by this share of its place and
// size beyond their reach: wider than the rounding of a corner's distance
// from an axis, so that a part outside the circle is wholly on one side.
constexpr double kReachMargin = 1e-9;
// Two centroids this share of the section's size apart differ by rounding
// alone (the centroid and the strength centroid of parts of one strength).
constexpr double kCentroidRounding = 1e-9;
// A moment about the other axis below this share of the moment about the
// axis of bending is rounding: the section is symmetric about that axis.
constexpr double kAcrossRounding = 1e-9;
// The elastic distribution aims the searches where its J is this far from
// singular (det J above this share of Jyy Jzz).
constexpr double kElasticSingular = 1e-9;
// The gauge's ratios lie within 1e-30 and 1e30: its denominator above this
// share of its numerator (P lies inside the surface, so that it is never
// 0 but for rounding), and a summit's gauge above it (|M| of the surface,
// its inverse, below 1e30).
constexpr double kGaugeFloor = 1e-30;
// Where the plastic moment turns at less than this share of the elastic
// rate (the axis crossing a thin plate, a channel's web, well before the
// flanges), the elastic rate sizes the direction search's step.
constexpr double kHardlyTurns = 0.01;
// The Newton step from the gauge's summit goes at most this far: a turn in
// rad, a move in sizes of the section (a longer one leaves the summit's
// neighbourhood, where the search does better from the summit itself).
constexpr double kPolishStep = 1e-3;
// The other side of the ratio for the chord of the biaxial moments: a hair
// beyond the direction found, then a little more (rad).
constexpr std::array<double, 3> kOtherSideSteps{1e-9, 1e-6, 1e-3};
// The slope of reachAlong's `outside` is taken where the moment is above
// this share of its growth (a quotient by it stays finite) and the
// surface's normal at least kGrazing off the moment's direction (n . d);
// else the root finder's false position steps alone.
constexpr double kSlopeGuard = 1e-100;
constexpr double kGrazing = 1e-6;

}  // namespace

PlasticSection::PlasticSection(std::span<const Plate> plates, double strength) {
  parts_.reserve(plates.size());
  for (const Plate& p : plates) addPlate(p, strength);
}

PlasticSection::Part& PlasticSection::newPart() {
  // A section is a handful of parts, built anew at every point checked:
  // room for them at once spares growing the list part by part.
  constexpr std::size_t kHandfulOfParts = 8;
  if (parts_.capacity() == 0) parts_.reserve(kHandfulOfParts);
  return parts_.emplace_back();
}

void PlasticSection::finish(Part& part) {
  double area = 0, Sy = 0, Sz = 0;
  double y0 = part.p[0].y, y1 = y0, z0 = part.p[0].z, z1 = z0;
  for (int i = 0; i < part.n; ++i) {
    const Point& a = part.p[i];
    const Point& b = part.p[i + 1 == part.n ? 0 : i + 1];
    const double cross = a.y * b.z - b.y * a.z;
    area += cross / 2;
    Sy += (a.y + b.y) * cross / 6;
    Sz += (a.z + b.z) * cross / 6;
    y0 = std::min(y0, a.y), y1 = std::max(y1, a.y), z0 = std::min(z0, a.z), z1 = std::max(z1, a.z);
  }
  if (area < 0) {  // clockwise: turn it round
    std::reverse(part.p.begin(), part.p.begin() + part.n);
    area = -area, Sy = -Sy, Sz = -Sz;
  }
  part.area = area, part.Sy = Sy, part.Sz = Sz;
  place(part, y0, y1, z0, z1);
}

void PlasticSection::place(Part& part, double y0, double y1, double z0, double z1) {
  // The circle about the middle of the box around the corners through the
  // box's corners.
  part.box = {y0, y1, z0, z1};
  part.yc = (y0 + y1) / 2, part.zc = (z0 + z1) / 2;
  const double reach = std::sqrt((y1 - y0) * (y1 - y0) + (z1 - z0) * (z1 - z0)) / 2;
  part.reach = reach + kReachMargin * (std::fabs(part.yc) + std::fabs(part.zc) + reach);
  if (parts_.size() == 1) yMin_ = y0, yMax_ = y1, zMin_ = z0, zMax_ = z1;
  yMin_ = std::min(yMin_, y0), yMax_ = std::max(yMax_, y1);
  zMin_ = std::min(zMin_, z0), zMax_ = std::max(zMax_, z1);
  const double sign = part.strength < 0 ? -1.0 : 1.0;
  sums_.A += sign * part.area, sums_.Sy += sign * part.Sy, sums_.Sz += sign * part.Sz;
  capacity_ += part.strength * part.area;
  sums_.Fy += part.strength * part.Sy, sums_.Fz += part.strength * part.Sz;
  // A number no list of parts had. The count is every thread's: the kept
  // answers are each thread's own, but a section built in one thread may
  // be asked in another.
  static std::atomic<std::uint64_t> lastSerial{0};
  serial_ = ++lastSerial;
}

void PlasticSection::addRectangle(double y0, double z0, double y1, double z1, double strength) {
  Part& r = newPart();
  r.p[0] = {y0, z0}, r.p[1] = {y1, z0}, r.p[2] = {y1, z1}, r.p[3] = {y0, z1};
  r.n = 4;
  r.strength = strength;
  // Its sums in closed form: the area and its centroid's.
  const double area = (y1 - y0) * (z1 - z0);
  if (area < 0) std::reverse(r.p.begin(), r.p.begin() + 4);  // counter-clockwise
  r.area = std::fabs(area);
  r.Sy = r.area * (y0 + y1) / 2, r.Sz = r.area * (z0 + z1) / 2;
  place(r, std::min(y0, y1), std::max(y0, y1), std::min(z0, z1), std::max(z0, z1));
}

void PlasticSection::addPlate(const Plate& p, double strength) {
  if (!(p.T > 0 && p.B != 0 && std::isfinite(p.B * p.T) && std::isfinite(p.x0) &&
        std::isfinite(p.y0)))
    return;
  if (p.B > 0) addRectangle(p.x0, p.y0, p.x0 + p.B, p.y0 + p.T, strength);
  else addRectangle(p.x0 + p.B, p.y0, p.x0, p.y0 + p.T, -strength);
}

namespace {

// The arc of a fillet in 16 straight pieces: the sines and cosines of its
// 17 corners' angles, from the face along y (angle 0) to the face along z,
// worked out once.
constexpr int kFilletPieces = 16;
struct FilletArc {
  std::array<double, kFilletPieces + 1> sin, cos;
  FilletArc() {
    for (int i = 0; i <= kFilletPieces; ++i) {
      const double a = 0.5 * std::numbers::pi * i / kFilletPieces;
      sin[i] = std::sin(a), cos[i] = std::cos(a);
    }
  }
};

}  // namespace

void PlasticSection::addFillet(double y, double z, double r, double dy, double dz,
                               double strength) {
  if (!(r > 0)) return;
  static const FilletArc arc;
  Part& f = newPart();
  f.p[f.n++] = {y, z};
  for (int i = 0; i <= kFilletPieces; ++i)
    f.p[f.n++] = {y + dy * (r - r * arc.sin[i]), z + dz * (r - r * arc.cos[i])};
  f.strength = strength;
  finish(f);
}

std::array<double, 2> PlasticSection::centroid() const {
  if (!(sums_.A != 0)) return {0, 0};
  return {sums_.Sy / sums_.A, sums_.Sz / sums_.A};
}

std::array<double, 2> PlasticSection::strengthCentroid() const {
  if (!(capacity_ != 0)) return centroid();
  return {sums_.Fy / capacity_, sums_.Fz / capacity_};
}

double PlasticSection::area() const { return sums_.A; }

bool PlasticSection::shifted() const {
  // The centroid and the strength centroid of parts of one strength differ
  // by rounding alone.
  const auto c = strengthCentroid();
  return std::hypot(c[0] - yRef_, c[1] - zRef_) >
         kCentroidRounding * std::sqrt(std::max(1.0, sums_.A));
}

double PlasticSection::capacity() const { return capacity_; }

struct PlasticSection::Cut {
  PlasticAxis axis;
  PlasticResultants r;
  // Along the axis, u = nz y - ny z from the reference: the strength times
  // the length of the axis within the parts (mm), and its first and second
  // moments in u (mm2, mm3).
  double L = 0, Lu = 0, Luu = 0;
};

PlasticSection::Cut PlasticSection::cut(const PlasticAxis& a, Point ref) const {
  Cut c;
  c.axis = a;
  const double ty = a.nz, tz = -a.ny;
  for (const Part& x : parts_) {
    // The compressed piece: its area and first moments int y and int z.
    double A = 0, Sy = 0, Sz = 0;
    // A part wholly on one side by its circle needs no corner.
    const double centre = beyond(a, x.yc, x.zc);
    if (centre >= x.reach) {
      A = x.area, Sy = x.Sy, Sz = x.Sz;
    } else if (centre >= -x.reach) {
      // Once round the outline (counter-clockwise): the shoelace sums of
      // the piece over its edges on the compressed side and, from each
      // point where the outline leaves that side to the next where it
      // comes back, along the axis. There the chord of the part on the
      // axis ends and begins.
      double A2 = 0, Sy6 = 0, Sz6 = 0, L = 0, Lu = 0, Luu = 0;
      const auto edge = [&](const Point& p, const Point& q) {
        const double cross = p.y * q.z - q.y * p.z;
        A2 += cross, Sy6 += (p.y + q.y) * cross, Sz6 += (p.z + q.z) * cross;
      };
      Point leaves{}, firstBack{};
      bool left = false, backFirst = false, crossed = false, in = false;
      Point p = x.p[x.n - 1];
      double sp = beyond(a, p.y, p.z);
      for (int i = 0; i < x.n; ++i) {
        const Point& q = x.p[i];
        const double sq = beyond(a, q.y, q.z);
        if (sp >= 0 && sq >= 0) {
          edge(p, q);
        } else if ((sp >= 0) != (sq >= 0)) {
          const double f = sp / (sp - sq);
          const Point k{p.y + f * (q.y - p.y), p.z + f * (q.z - p.z)};
          const double u = ty * (k.y - ref.y) + tz * (k.z - ref.z);
          if (sq >= 0) {  // back onto the compressed side: a chord begins
            if (left) edge(leaves, k);
            else firstBack = k, backFirst = true;
            edge(k, q);
            L += u, Lu += u * u / 2, Luu += u * u * u / 3;
          } else {  // off it: a chord ends
            edge(p, k);
            leaves = k, left = true;
            L -= u, Lu -= u * u / 2, Luu -= u * u * u / 3;
          }
          crossed = true;
        }
        in = in || sq >= 0;
        p = q, sp = sq;
      }
      if (!crossed) {
        if (in) A = x.area, Sy = x.Sy, Sz = x.Sz;
      } else {
        if (backFirst) edge(leaves, firstBack);
        A = A2 / 2, Sy = Sy6 / 6, Sz = Sz6 / 6;
        c.L += x.strength * L, c.Lu += x.strength * Lu, c.Luu += x.strength * Luu;
      }
    }
    // +strength over the compressed piece, -strength over the rest, about
    // the reference point.
    const double area = 2 * A - x.area;
    c.r.N += x.strength * area;
    c.r.My += x.strength * (2 * Sz - x.Sz - ref.z * area);
    c.r.Mz += x.strength * (2 * Sy - x.Sy - ref.y * area);
  }
  return c;
}

PlasticResultants PlasticSection::resultants(const PlasticAxis& a) const {
  return cut(a, {yRef_, zRef_}).r;
}

bool PlasticSection::compressesPoint(double ny, double nz, double N, double y, double z) const {
  // The axis through the point carries at most N: the axis that carries N
  // lies at the point or beyond it on the tension side.
  return resultants({ny, nz, ny * y + nz * z}).N <= N;
}

std::array<double, 2> PlasticSection::reach(double ny, double nz) const {
  return {(ny >= 0 ? ny * yMin_ : ny * yMax_) + (nz >= 0 ? nz * zMin_ : nz * zMax_),
          (ny >= 0 ? ny * yMax_ : ny * yMin_) + (nz >= 0 ? nz * zMax_ : nz * zMin_)};
}

double PlasticSection::extent() const {
  return std::max(1.0, std::hypot(yMax_ - yMin_, zMax_ - zMin_));
}

// The parts of a section in the key of its kept answers (ListKey of
// base/kept_answers.h): the same parts are the same corners in the same
// order with the same strengths (the rest of a part follows from them). A
// section asked again is mostly the one kept (a family keeps its
// sections), and parts of one serial are the same parts: only where the
// serials differ (a section built afresh) are the parts compared. Whether
// every number of the parts is finite the section's sums tell at once:
// every corner enters its part's area (a rectangle's is the product of its
// sides, a polygon's the shoelace sum), every part's area the section's
// area and, times its strength, its capacity, and a NaN or infinite number
// leaves one of them without a finite value (a sum too large for a double
// counts as not finite too: its answers are worked out afresh).
class PlasticSection::PartsKey : public ListKey<Part, PartsKey, true> {
 public:
  explicit PartsKey(const PlasticSection& s)
      : ListKey(s.parts_, s.serial_, std::isfinite(s.sums_.A) && std::isfinite(s.capacity_)) {}
  static bool same(const Part& a, const Part& b) {
    return a.n == b.n && sameBits(a.strength, b.strength) &&
           std::memcmp(a.p.data(), b.p.data(), a.n * sizeof(Point)) == 0;
  }
};

double PlasticSection::evenAxis(double lo, double hi, double N) const {
  return lo + (hi - lo) * (capacity_ - N) / (2 * capacity_);
}

PlasticSection::Cut PlasticSection::carrying(double ny, double nz, double N, double guess,
                                             double lo, double hi, Point ref) const {
  const double total = capacity_;
  if (!(guess > lo && guess < hi)) guess = evenAxis(lo, hi, N);
  Cut c;
  // The surplus of force over N: total - N > 0 at lo, -total - N < 0 at
  // hi; it falls at twice the chord's length.
  const auto surplus = [&](double p) {
    c = cut({ny, nz, p}, ref);
    return Sloped{c.r.N - N, -2 * c.L};
  };
  plastic::findRoot(surplus, guess, lo, total - N, hi, -total - N, kPlaceTolerance * (hi - lo),
                    kForceTolerance * std::fabs(total));
  return c;
}

PlasticAxis PlasticSection::axisCarrying(double ny, double nz, double N) const {
  if (parts_.empty()) return {ny, nz, 0};
  if (std::fabs(N) < capacity_) {
    // The points of a member ask the axis of one force about one axis of
    // the same section again and again: the last few are kept. The search's
    // slope is summed from distances along the axis measured from the
    // reference, which so rounds it: the reference is in the key.
    struct Key {
      KeyNumber ny, nz, N, refY, refZ;
      PartsKey parts;
      bool operator==(const Key&) const = default;
    };
    thread_local KeptAnswers<Key, PlasticAxis, 8> kept;
    return kept.answer({ny, nz, N, yRef_, zRef_, PartsKey(*this)}, [&] {
      const auto [lo, hi] = reach(ny, nz);
      return carrying(ny, nz, N, HUGE_VAL, lo, hi, {yRef_, zRef_}).axis;
    });
  }
  // Beyond the capacity the whole section takes the side of N.
  double lowest = HUGE_VAL, highest = -HUGE_VAL;
  for (const Part& x : parts_)
    for (int i = 0; i < x.n; ++i) {
      const double s = ny * x.p[i].y + nz * x.p[i].z;
      lowest = std::min(lowest, s);
      highest = std::max(highest, s);
    }
  return {ny, nz, N >= capacity_ ? lowest : highest};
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
  return cut({0, 1, z}, {yRef_, z}).r.My;
}

struct PlasticSection::Elastic {
  // J, the second moments of the areas times their strengths about their
  // centroid (mm4), (y, z) as for Jyy = int y^2; valid where J is positive.
  double Jyy = 0, Jzz = 0, Jyz = 0, det = 0;
  bool valid = false;
  // The angle phi from z towards y of the normal of the elastic
  // distribution whose moment points as (My, Mz): J^-1 (Mz, My) as (y, z),
  // within a quarter turn of the moment. The moment's own where J is not
  // valid.
  double directionOf(double My, double Mz) const {
    if (!valid) return std::atan2(Mz, My);
    return std::atan2(Jzz * Mz - Jyz * My, Jyy * My - Jyz * Mz);
  }
  // The rate at which the moment J n turns with n = (ny, nz): det J / |J
  // n|^2.
  double turnRate(double ny, double nz) const {
    const double Jny = Jyy * ny + Jyz * nz, Jnz = Jyz * ny + Jzz * nz;
    return det / (Jny * Jny + Jnz * Jnz);
  }
};

PlasticSection::Elastic PlasticSection::elasticDistribution() const {
  // The stress n . x about the centroid of the strengths: its moment is J
  // n. Each part counts as the rectangle of its box with its area: J only
  // aims the searches.
  double F = 0, Fy = 0, Fz = 0, Fyy = 0, Fzz = 0, Fyz = 0;
  for (const Part& x : parts_) {
    const double f = x.strength * x.area, y = x.Sy / x.area, z = x.Sz / x.area;
    const double w = x.box[1] - x.box[0], h = x.box[3] - x.box[2];
    F += f, Fy += f * y, Fz += f * z;
    Fyy += f * (y * y + w * w / 12), Fzz += f * (z * z + h * h / 12), Fyz += f * y * z;
  }
  Elastic e;
  if (!(F > 0)) return e;
  const double yc = Fy / F, zc = Fz / F;
  e.Jyy = Fyy - F * yc * yc, e.Jzz = Fzz - F * zc * zc, e.Jyz = Fyz - F * yc * zc;
  e.det = e.Jyy * e.Jzz - e.Jyz * e.Jyz;
  e.valid = e.Jyy > 0 && e.Jzz > 0 && e.det > kElasticSingular * e.Jyy * e.Jzz;
  return e;
}

struct PlasticSection::Gauge {
  bool settled = false;
  double G = 0;       // the ratio of the actions to the surface seen from P
  PlasticAxis axis;   // the axis of the point where the line leaves it
  Cut at;             // its distribution
};

PlasticSection::Gauge PlasticSection::climbGauge(double N, double dN, double My, double Mz,
                                                 Point ref, const PlasticAxis& start, bool sides,
                                                 std::optional<double> startAngle) const {
  // Each axis (n, p) is the normal nu = (-q, n) of the surface at its
  // distribution's resultants S = (N, m) about ref, q = p - n . ref its
  // distance from ref, m = (Mz, My) as (y, z): the surface lies where nu
  // . X <= nu . S. The ratio of the actions X - P = (dN, My, Mz) seen
  // from P = (N, 0, 0) inside the surface is therefore the largest over
  // the axes of G = nu . (X - P) / nu . (S - P), reached at the axis of the
  // point where the line from P through X leaves the surface; every other
  // axis gives less (the denominator is the support function of the
  // convex surface about P, so that G has one summit). Its derivatives in
  // (phi, q) follow from the chord: moving the axis changes nu . S only
  // through nu (the distribution does the most work on its own strains),
  // and the second derivatives of nu . (S - P) are [[-n . m + 2 Luu, -2
  // Lu], [-2 Lu, 2 L]] (u from ref). plastic::climbToSummit climbs to the
  // summit; G errs by the square of the distance its last step leaves to
  // the summit's axis.
  const double ay = Mz, az = My;
  const double size = extent();
  struct State {
    double phi = 0, q = 0, G = 0, den = 0;
    double gPhi = 0, gQ = 0;  // dG / dphi, dG / dq
    double denPhi = 0, denQ = 0, numPhiPhi = 0;
    Cut c;  // its axis's normal (sin phi, cos phi)
    bool valid() const { return den > 0; }
  };
  // The point of the axis whose normal (ny, nz) is (sin phi, cos phi), at
  // the distance q from ref.
  const auto atNormal = [&](double phi, double ny, double nz, double q) {
    State x;
    x.phi = phi, x.q = q;
    const double ty = nz, tz = -ny;
    x.c = cut({ny, nz, q + ny * ref.y + nz * ref.z}, ref);
    const double Ns = x.c.r.N - N;
    const double num = -q * dN + ny * ay + nz * az;
    x.den = -q * Ns + ny * x.c.r.Mz + nz * x.c.r.My;
    if (!(x.den > kGaugeFloor * std::fabs(num))) return x.den = 0, x;
    x.G = num / x.den;
    x.denPhi = ty * x.c.r.Mz + tz * x.c.r.My, x.denQ = -Ns;
    x.gPhi = (ty * ay + tz * az - x.G * x.denPhi) / x.den;
    x.gQ = (-dN - x.G * x.denQ) / x.den;
    x.numPhiPhi = -(ny * ay + nz * az);
    return x;
  };
  const auto at = [&](double phi, double q) {
    return atNormal(phi, std::sin(phi), std::cos(phi), q);
  };
  // The second derivatives of G: (H_num - G H_den - g den' - den' g) /
  // den.
  const auto curvature = [](const State& x) {
    const double nm = x.c.axis.ny * x.c.r.Mz + x.c.axis.nz * x.c.r.My;
    return plastic::Curvature{
        (x.numPhiPhi - x.G * (-nm + 2 * x.c.Luu) - 2 * x.gPhi * x.denPhi) / x.den,
        (2 * x.G * x.c.Lu - x.gPhi * x.denQ - x.gQ * x.denPhi) / x.den,
        (-2 * x.G * x.c.L - 2 * x.gQ * x.denQ) / x.den};
  };
  // The first axis: the start or, where asked and one gives more, an axis
  // parallel to a side that carries N in a section as wide everywhere as
  // its mean width (a moment about one axis may leave the surface far
  // from the start).
  // A start whose normal is the sine and cosine of startAngle, which the
  // normal's angle gives back to the bit, has them already.
  State x;
  const auto tryAxis = [&](const PlasticAxis& a, std::optional<double> angle) {
    const double phi = std::atan2(a.ny, a.nz), q = a.p - (a.ny * ref.y + a.nz * ref.z);
    const bool known =
        angle && std::bit_cast<std::uint64_t>(*angle) == std::bit_cast<std::uint64_t>(phi);
    const State y = known ? atNormal(phi, a.ny, a.nz, q) : at(phi, q);
    if (y.valid() && (!x.valid() || y.G > x.G)) x = y;
  };
  tryAxis(start, startAngle);
  if (sides)
    for (const auto& [ny, nz] : {std::array<double, 2>{0, 1}, {1, 0}, {0, -1}, {-1, 0}}) {
      const auto [lo, hi] = reach(ny, nz);
      tryAxis({ny, nz, evenAxis(lo, hi, N + dN)}, std::nullopt);
    }
  Gauge g;
  if (!x.valid()) return g;
  if (!plastic::climbToSummit(x, at, curvature, size)) return g;
  g.settled = true, g.G = x.G, g.at = x.c, g.axis = x.c.axis;
  return g;
}

struct PlasticSection::Direction {
  // The direction of the moment sought, (My, Mz) as a unit vector.
  double My = 1, Mz = 0;
  // The direction found: the angle of its normal from z towards y, its
  // distribution and how that changes.
  double phi = 0;
  Cut found;
  // The nearest distributions tried on either side of the ratio.
  PlasticResultants before, after;
  bool beforeSet = false, afterSet = false;
  // The moment of the surface in the direction sought.
  PlasticBiaxial moment() const;
};

// The direction search of biaxialAxis and biaxial, step by step. The axis's
// normal lies at the angle phi from z towards y, (sin phi, cos phi); the
// moment of its distribution lies within a quarter turn of it, as the
// target (My, Mz) at the angle `beta`: phi lies within a quarter turn of
// beta. The turn from the target to the moment rises with phi at 2 I (m .
// n) / |m|^2, I the chord's second moment about its centroid. The target is
// taken as its direction alone, (cos beta, sin beta), so that moments of
// one direction find the same distribution.
class PlasticSection::DirectionSearch {
 public:
  DirectionSearch(const PlasticSection& s, double N, double My, double Mz, Point ref)
      : s_(s), N_(N), ref_(ref), beta_(std::atan2(Mz, My)) {
    result_.My = std::cos(beta_), result_.Mz = std::sin(beta_);
  }

  Direction run(const PlasticAxis* start, bool bothSides) {
    if (!(std::fabs(N_) < s_.capacity_)) return whereNUsesTheSectionUp();
    // Where the axis crosses only a thin plate (a channel's web) the
    // plastic moment hardly turns until the axis reaches the flanges:
    // there the elastic rate sizes the step.
    elastic_ = s_.elasticDistribution();
    size_ = s_.extent();
    firstPlace_ = start ? start->p : HUGE_VAL;
    double phi = firstAngle(start);
    if (!fromGaugeSummit(start, phi)) {
      // The ends' turns are not worked out: a quarter turn each side at
      // most.
      result_.phi = plastic::findRoot([&](double at) { return turnAt(at); }, phi, lowest(),
                                      -std::numbers::pi / 2, highest(), std::numbers::pi / 2,
                                      kDirectionTolerance, kTurnTolerance);
      result_.found = last_;
    }
    if (bothSides) reachTheOtherSide();
    return result_;
  }

 private:
  // The bracket of phi: a quarter turn either side of the target.
  double lowest() const { return beta_ - std::numbers::pi / 2; }
  double highest() const { return beta_ + std::numbers::pi / 2; }
  // The turn (rad) from the target to the moment of the resultants r.
  double turnFromTarget(const PlasticResultants& r) const {
    return std::atan2(result_.My * r.Mz - result_.Mz * r.My, result_.My * r.My + result_.Mz * r.Mz);
  }
  // Keeps r as the nearest tried on its side of the target.
  void record(double turn, const PlasticResultants& r) {
    if (turn < 0) result_.before = r, result_.beforeSet = true;
    else result_.after = r, result_.afterSet = true;
  }

  // Every part takes the side of N whatever the direction: the moment is
  // the whole section's, and the search runs to the end of the bracket it
  // points to.
  Direction whereNUsesTheSectionUp() {
    const double ny = std::sin(beta_), nz = std::cos(beta_);
    result_.phi =
        turnFromTarget(s_.cut({ny, nz, s_.reach(ny, nz)[0]}, ref_).r) < 0 ? highest() : lowest();
    result_.found =
        s_.cut(s_.axisCarrying(std::sin(result_.phi), std::cos(result_.phi), N_), ref_);
    return result_;
  }

  // The first direction: the start's, else the elastic distribution's for
  // the target (within a quarter turn of it).
  double firstAngle(const PlasticAxis* start) const {
    double phi =
        start ? std::atan2(start->ny, start->nz) : elastic_.directionOf(result_.My, result_.Mz);
    phi = beta_ + std::remainder(phi - beta_, 2 * std::numbers::pi);
    if (!(phi > lowest() && phi < highest())) phi = beta_;
    return phi;
  }

  // The axis first tried at phi: the one tried last moved as the turn
  // moves it at the same force, by (Lu / L) dphi (u from the reference,
  // moved to the origin of p), or the first axis's place.
  double placeToTry(double phi) const {
    if (!tried_) return firstPlace_;
    if (!(last_.L > 0)) return last_.axis.p;
    const double along = last_.Lu / last_.L + last_.axis.nz * ref_.y - last_.axis.ny * ref_.z;
    return last_.axis.p + along * (phi - lastPhi_);
  }

  // The rate at which the moment of the distribution c turns with phi (its
  // normal (ny, nz)), 2 I (m . n) / |m|^2; the elastic rate where that is
  // far the larger.
  double turnRate(const Cut& c, double ny, double nz) const {
    const PlasticResultants& r = c.r;
    double rate = 0;
    const double m2 = r.My * r.My + r.Mz * r.Mz;
    if (c.L > 0 && m2 > 0) {
      const double I = std::max(0.0, c.Luu - c.Lu * c.Lu / c.L);
      const double m = std::sqrt(m2);
      // 2 I / m stays finite; (m . n) / m is at most 1.
      if (I * plastic::kQuotientGuard < m) rate = 2 * I / m * ((ny * r.Mz + nz * r.My) / m);
    }
    if (elastic_.valid) {
      const double elastic = elastic_.turnRate(ny, nz);
      if (rate < kHardlyTurns * elastic) rate = elastic;
    }
    return rate;
  }

  // The distribution that carries N with its normal at phi: its turn from
  // the target and the rate of the turn, for the root finder.
  plastic::Sloped turnAt(double phi) {
    const double ny = std::sin(phi), nz = std::cos(phi);
    const auto [pLo, pHi] = s_.reach(ny, nz);
    last_ = s_.carrying(ny, nz, N_, placeToTry(phi), pLo, pHi, ref_);
    lastPhi_ = phi, tried_ = true;
    const double turn = turnFromTarget(last_.r);
    record(turn, last_.r);
    return {turn, turnRate(last_, ny, nz)};
  }

  // Better than the first direction: the axis of the gauge's summit seen
  // from (N, 0, 0) in the target's direction (where (N, 0, 0) lies inside
  // the surface), the axis sought to the rounding of the gauge's slopes,
  // and from there one Newton step on the force and the turn at once.
  // Where the step meets both within their tolerances the search is done
  // (true); else it starts at the summit (phi), or where it would have.
  bool fromGaugeSummit(const PlasticAxis* start, double& phi) {
    const double ny = std::sin(phi), nz = std::cos(phi);
    const auto [pLo, pHi] = s_.reach(ny, nz);
    const PlasticAxis first = start ? *start : PlasticAxis{ny, nz, s_.evenAxis(pLo, pHi, N_)};
    const Gauge g = s_.climbGauge(N_, 0, result_.My, result_.Mz, ref_, first, false,
                                  start ? std::nullopt : std::optional<double>(phi));
    firstPlace_ = first.p;
    if (!g.settled) return false;
    const double summit =
        beta_ + std::remainder(std::atan2(g.axis.ny, g.axis.nz) - beta_, 2 * std::numbers::pi);
    if (!(summit > lowest() && summit < highest())) return false;
    phi = summit, firstPlace_ = g.axis.p;
    return stepFromSummit(g.at, phi);
  }

  // The Newton step on the force and the turn from the distribution at
  // the summit (its normal at phi); where it lands within both
  // tolerances, the direction found.
  bool stepFromSummit(const Cut& summit, double phi) {
    const Cut& c = summit;
    const double ny = c.axis.ny, nz = c.axis.nz;  // n; along the axis t = (nz, -ny)
    const double q = c.axis.p - (ny * ref_.y + nz * ref_.z);  // its distance from ref
    // The moment m as a vector in (y, z): its components along y and z are
    // Mz and My.
    const double mAlongY = c.r.Mz, mAlongZ = c.r.My, m2 = mAlongY * mAlongY + mAlongZ * mAlongZ;
    // The force and the turn of the moment (times |m|^2) as the axis
    // turns (q held) and moves.
    const double forcePerTurn = 2 * c.Lu, forcePerMove = -2 * c.L;
    const double mAlongYPerTurn = 2 * (q * c.Lu * ny + c.Luu * nz);
    const double mAlongZPerTurn = 2 * (q * c.Lu * nz - c.Luu * ny);
    const double mAlongYPerMove = -2 * (q * c.L * ny + c.Lu * nz);
    const double mAlongZPerMove = -2 * (q * c.L * nz - c.Lu * ny);
    const double turnPerTurn = mAlongZ * mAlongYPerTurn - mAlongY * mAlongZPerTurn;
    const double turnPerMove = mAlongZ * mAlongYPerMove - mAlongY * mAlongZPerMove;
    const std::optional<plastic::Step> step = plastic::newtonStep(
        forcePerTurn, forcePerMove, turnPerTurn, turnPerMove, c.r.N - N_,
        turnFromTarget(c.r) * m2, kPolishStep, kPolishStep * size_);
    if (!step) return false;
    const double stepped = phi + step->dx;
    const double steppedNy = std::sin(stepped), steppedNz = std::cos(stepped);
    const Cut there = s_.cut(
        {steppedNy, steppedNz, q + step->dy + steppedNy * ref_.y + steppedNz * ref_.z}, ref_);
    const double turn = turnFromTarget(there.r);
    if (!(std::fabs(there.r.N - N_) <= kForceTolerance * s_.capacity_ &&
          std::fabs(turn) <= kTurnTolerance))
      return false;
    last_ = there, lastPhi_ = stepped, tried_ = true;
    result_.phi = stepped, result_.found = there;
    record(turn, there.r);
    return true;
  }

  // The other side of the ratio, where the search met the direction from
  // one side only and the chord is asked: a hair beyond it, then a little
  // more.
  void reachTheOtherSide() {
    const double side = result_.beforeSet ? 1.0 : -1.0;
    for (double step : kOtherSideSteps) {
      if (result_.beforeSet && result_.afterSet) break;
      const double phi = result_.phi + side * step;
      if (phi > lowest() && phi < highest()) turnAt(phi);
    }
  }

  const PlasticSection& s_;
  const double N_;
  const Point ref_;
  const double beta_;  // the target's angle, atan2(Mz, My)
  Direction result_;
  Elastic elastic_;
  double size_ = 1;        // of the section, for a move of the axis
  double firstPlace_ = 0;  // of the first axis, where known
  Cut last_;               // the distribution tried last
  double lastPhi_ = 0;     // its direction
  bool tried_ = false;     // whether one was
};

PlasticSection::Direction PlasticSection::searchDirection(double N, double My, double Mz,
                                                         Point ref, const PlasticAxis* start,
                                                         bool bothSides) const {
  return DirectionSearch(*this, N, My, Mz, ref).run(start, bothSides);
}

PlasticBiaxial PlasticSection::Direction::moment() const {
  // The point of the chord between the moments before and after, on
  // either side of the direction sought, that lies on its ray: within the
  // convex plastic surface, as both are on it. Where the search met the
  // direction from one side only, the distribution found.
  if (!beforeSet || !afterSet) return {found.r.My, found.r.Mz, false};
  const PlasticResultants& p = before;
  const PlasticResultants& q = after;
  const double cp = My * p.Mz - Mz * p.My, cq = My * q.Mz - Mz * q.My;
  const double u = cp == cq ? 0.0 : cp / (cp - cq);
  return {p.My + u * (q.My - p.My), p.Mz + u * (q.Mz - p.Mz), false};
}

PlasticAxis PlasticSection::biaxialAxis(double N, double My, double Mz) const {
  return searchDirection(N, My, Mz, {yRef_, zRef_}, nullptr, false).found.axis;
}

PlasticBiaxial PlasticSection::biaxial(double N, double My, double Mz) const {
  if (parts_.empty() || !(std::fabs(N) < capacity())) return {0, 0, true};
  return searchDirection(N, My, Mz, {yRef_, zRef_}, nullptr, true).moment();
}

struct PlasticSection::Surface {
  // |M| (mm3): infinite for no moment, 0 where N uses the section up.
  double M = 0;
  // The axis of the distribution found there, where one was.
  PlasticAxis axis;
  bool axisSet = false;
};

PlasticSection::Surface PlasticSection::surfaceAt(double N, double My, double Mz, Point ref,
                                                  const PlasticAxis* start) const {
  // |M| of the plastic surface at the force N in the direction of the
  // moment (My, Mz) about ref, which the surface at N must hold inside. A
  // moment about one axis takes the axis parallel to it where that
  // distribution has no moment about the other (a section symmetric about
  // the axis of bending), else the axis turned until it has none: from
  // the axis parallel to it where that was tried first.
  if (My == 0 && Mz == 0) return {HUGE_VAL, {}, false};
  if (!(std::fabs(N) < capacity_)) return {0, {}, false};
  // Without a start the answer is that of the parts, N, the direction,
  // ref and whether the moment is about one axis alone, and every point of
  // a member under one axial force and a moment about one axis asks it
  // again: the last few are kept, those of a moment about one axis alone
  // apart from the others. (A moment about one axis with a hair about the
  // other, 1e-17 of it, has the direction of the moment about that axis
  // alone, to the bit, but is not sought as it is.)
  const bool aboutOneAxis = My == 0 || Mz == 0;
  struct Key {
    KeyNumber N, direction, refY, refZ;
    PartsKey parts;
    bool operator==(const Key&) const = default;
  };
  // [0] the moments about both axes, [1] those about one alone.
  thread_local std::array<KeptAnswers<Key, Surface, 8>, 2> keptApart;
  KeptAnswers<Key, Surface, 8>& kept = keptApart[aboutOneAxis ? 1 : 0];
  const double beta = std::atan2(Mz, My);
  const Key key{N, beta, ref.y, ref.z, PartsKey(*this)};
  if (!start)
    if (const Surface* s = kept.find(key)) return *s;
  Surface found;
  PlasticAxis aligned;
  bool alignedTried = false;
  if (aboutOneAxis) {
    const bool aboutY = Mz == 0;
    const double sign = (aboutY ? My : Mz) > 0 ? 1.0 : -1.0;
    const double ny = aboutY ? 0 : sign, nz = aboutY ? sign : 0;
    const auto [lo, hi] = reach(ny, nz);
    const Cut c = carrying(ny, nz, N, HUGE_VAL, lo, hi, ref);
    const double along = sign * (aboutY ? c.r.My : c.r.Mz), across = aboutY ? c.r.Mz : c.r.My;
    if (std::fabs(across) <= kAcrossRounding * std::fabs(along))
      found = {std::max(0.0, along), c.axis, true};
    aligned = c.axis, alignedTried = true;
  }
  if (!found.axisSet) {
    // The summit of the gauge seen from (N, 0, 0), which lies inside, in
    // the moment's direction: |M| of the surface there is 1 / G of the
    // moment of unit size (G errs by the square of the summit's last
    // step, far below its rounding). Its first axis: the start, the axis
    // parallel to the moment, or the elastic distribution's direction
    // (evenAxis). Where it does not settle, the direction search and the
    // chord between the distributions on either side (inside the
    // surface).
    const double ty = std::cos(beta), tz = std::sin(beta);
    PlasticAxis first = start ? *start : aligned;
    std::optional<double> firstAngle;
    if (!start && !alignedTried) {
      const double phi = elasticDistribution().directionOf(ty, tz);
      const double ny = std::sin(phi), nz = std::cos(phi);
      const auto [lo, hi] = reach(ny, nz);
      first = {ny, nz, evenAxis(lo, hi, N)};
      firstAngle = phi;
    }
    const Gauge g = climbGauge(N, 0, ty, tz, ref, first, false, firstAngle);
    if (g.settled && g.G > kGaugeFloor) {
      found = {1 / g.G, g.axis, true};
    } else {
      const Direction d = searchDirection(N, My, Mz, ref, &first, true);
      const PlasticBiaxial b = d.moment();
      found = {b.My * d.My + b.Mz * d.Mz > 0 ? std::hypot(b.My, b.Mz) : 0, d.found.axis, true};
    }
  }
  return start ? found : kept.keep(key, found);
}

double PlasticSection::reachAlong(double Nc, double N, double My, double Mz,
                                  PlasticAxis* exit) const {
  // The plastic surface seen from the strength centroid: every
  // distribution of a force below the capacity there holds the moment 0
  // inside (the section all compressed and all in tension bound it), so
  // that a point lies inside the surface where its moment is within the
  // surface's in its direction. Actions about the reference point move to
  // the strength centroid with the moment of N about it.
  const auto cs = strengthCentroid();
  const Point c{cs[0], cs[1]};
  double dy = yRef_ - c.y, dz = zRef_ - c.z;
  // A length of the section's size, for the distance beyond the capacity.
  const double size = std::sqrt(std::max(1.0, area()));
  // The centroid and the strength centroid of parts of one strength differ
  // by rounding alone.
  if (std::hypot(dy, dz) <= kCentroidRounding * size) dy = dz = 0;
  const double total = capacity_, dN = N - Nc;
  // Along the line, t from 0: the force Nc + t dN (dN not 0), the moment
  // about the strength centroid (my, mz) = t (My, Mz) + (Nc + t dN) (dz,
  // dy), which grows by (My + dN dz, Mz + dN dy). (Nc, 0, 0) lies inside
  // the surface, and where the force reaches the capacity, at tEnd, the
  // line has left it.
  const double dmy = My + dN * dz, dmz = Mz + dN * dy;
  if (!(dN != 0 && std::fabs(Nc) < total)) return 0;
  const double tEnd = ((dN > 0 ? total : -total) - Nc) / dN;
  // How far the point at t lies outside the surface: (|M| - R) / (|M| + R),
  // R the surface's |M| in the moment's direction at its force: -1 to 1,
  // 0 on the surface, its slope from the surface's normal (-p, n) at the
  // distribution found: along the surface dR = (p dN - R (n . d') dbeta) /
  // (n . d), d the moment's direction at beta, d' = dd / dbeta.
  PlasticAxis found;
  bool foundSet = false;
  const auto outside = [&](double t) -> Sloped {
    const double Nt = Nc + t * dN;
    const double my = t * My + Nt * dz, mz = t * Mz + Nt * dy;
    const double M = std::hypot(my, mz);
    if (!(std::fabs(Nt) < total)) return {M > 0 || std::fabs(Nt) > total ? 1.0 : 0.0, 0};
    const Surface s = surfaceAt(Nt, my, mz, c, foundSet ? &found : nullptr);
    if (s.M == HUGE_VAL) return {-1, 0};
    if (s.axisSet) found = s.axis, foundSet = true;
    const double R = s.M;
    double slope = 0;
    if (s.axisSet && M > kSlopeGuard * std::hypot(dmy, dmz)) {
      const double dM = (my * dmy + mz * dmz) / M;
      const double dBeta = (my * dmz - mz * dmy) / M / M;
      // d = (mz, my) / M and d' = (my, -mz) / M as (y, z).
      const double nd = (s.axis.ny * mz + s.axis.nz * my) / M;
      const double nd1 = (s.axis.ny * my - s.axis.nz * mz) / M;
      const double p = s.axis.p - (s.axis.ny * c.y + s.axis.nz * c.z);
      const double dRnum = p * dN - R * nd1 * dBeta;
      if (nd > kGrazing && (M + R) > kSlopeGuard * M) {
        const double dR = dRnum / nd;
        slope = 2 * (R * dM - M * dR) / ((M + R) * (M + R));
      }
    }
    return {(M - R) / (M + R), slope};
  };
  // The actions themselves (t = 1) tried first where they lie short of
  // the capacity.
  const double first = tEnd > 1 ? 1.0 : tEnd / 2;
  const double t = plastic::findRoot(outside, first, 0, -1, tEnd, 1,
                                    kLoadFactorTolerance * std::min(tEnd, 1.0),
                                    kLoadFactorTolerance);
  if (exit && foundSet) *exit = found;
  return t;
}


PlasticSection::Limit PlasticSection::limit() const {
  if (parts_.empty() || !(capacity() > 0)) return {};
  // The reference on the strength centroid but for rounding: the capacity.
  if (!shifted()) return {capacity(), {}};
  // The points of a member ask N0 of the same section again and again (its
  // strengths change only with the shear): the last few answers are kept.
  struct Key {
    KeyNumber yRef, zRef;
    PartsKey parts;
    bool operator==(const Key&) const = default;
  };
  thread_local KeptAnswers<Key, Limit, 8> kept;
  return kept.answer({yRef_, zRef_, PartsKey(*this)}, [&] {
    const double total = capacity();
    Limit l;
    l.N0 = std::min(total, reachAlong(0, total, 0, 0, &l.axis) * total);
    return l;
  });
}

double PlasticSection::forceWithoutMoment() const { return limit().N0; }

double PlasticSection::ratio(double N, double My, double Mz) const {
  const double total = capacity();
  if (parts_.empty() || !(std::fabs(N) < total)) return HUGE_VAL;
  // The moments grow at N itself: |M| / MN,Rd in their direction.
  const auto atN = [&] {
    if (My == 0 && Mz == 0) return 0.0;
    const double R = surfaceAt(N, My, Mz, {yRef_, zRef_}, nullptr).M;
    return R > 0 ? std::hypot(My, Mz) / R : HUGE_VAL;
  };
  if (!shifted()) return atN();
  const Limit l = limit();
  const double Nc = std::max(0.0, 2 * l.N0 - total);
  if (std::fabs(N) <= Nc) return atN();
  // The line from (Nc, 0, 0) (with the sign of N) through the actions:
  // along the N axis it leaves the surface at N0; else the ratio is the
  // gauge's summit, climbed by Newton's steps from the axis of N0 (under
  // tension its reverse, every stress turned) or a better one, or where
  // they do not settle the search along the line.
  const double from = N > 0 ? Nc : -Nc;
  double t = 0;
  if (My == 0 && Mz == 0) {
    t = ((N > 0 ? l.N0 : -l.N0) - from) / (N - from);
  } else {
    const PlasticAxis atN0 = N > 0 ? l.axis : PlasticAxis{-l.axis.ny, -l.axis.nz, -l.axis.p};
    const Gauge g = climbGauge(from, N - from, My, Mz, {yRef_, zRef_}, atN0, true);
    if (g.settled) return g.G > 0 ? g.G : HUGE_VAL;
    t = reachAlong(from, N, My, Mz, nullptr);
  }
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

// The grid of the trial heights (mm): each the one before plus kTrialStep,
// from kFirstTrial + kTrialStep up. The search jumps to kTrialsBelow under
// the exact axis (far beyond the rounding of the steps and of the exact
// axis, so that every trial below falls short) and gives up kTrialsAbove
// over the highest plate (two steps: the grid's drift above the top).
constexpr double kTrialStep = 0.1;
constexpr float kFirstTrial = 2.0f;
constexpr double kTrialsBelow = 0.5, kTrialsAbove = 0.2;

// The trial height after e: e + kTrialStep, stored in single precision.
float nextTrial(float e) { return static_cast<float>(e + kTrialStep); }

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
    // plus a step stays inside the binade.
    const double byBinade = std::floor((binadeTop - kTrialStep - e) / step);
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
  float e = skipTrials(kFirstTrial, exact - kTrialsBelow);
  const float last = static_cast<float>(top + kTrialsAbove);
  do {
    e = nextTrial(e);
    if (areaBelow(plates, e) >= half) return e;
  } while (e <= last);
  throw CalcFailure("the plastic neutral axis lies outside the section");
}

PlasticNeutralAxis plasticNeutralAxis(std::span<const Plate> plates) {
  double A = 0;
  bool takesAway = false;  // a plate of negative width
  for (const Plate& p : plates) {
    if (!(p.T > 0 && std::isfinite(p.T) && std::isfinite(p.B) && std::isfinite(p.y0)))
      throw CalcFailure("a plate of the section has no positive height");
    A += p.B * p.T;
    takesAway = takesAway || p.B < 0;
  }
  if (!(A > 0)) throw CalcFailure("a section without area");
  // A negative width left anywhere would turn the force of the
  // distribution back as the axis rises: where a plate takes width away,
  // the width between each two heights where a plate begins or ends.
  if (takesAway) {
    std::vector<double> heights;
    heights.reserve(2 * plates.size());
    for (const Plate& p : plates) {
      heights.push_back(p.y0);
      heights.push_back(p.y0 + p.T);
    }
    std::sort(heights.begin(), heights.end());
    for (std::size_t i = 0; i + 1 < heights.size(); ++i) {
      double width = 0;
      for (const Plate& p : plates)
        if (p.y0 <= heights[i] && p.y0 + p.T >= heights[i + 1]) width += p.B;
      if (width < 0) throw CalcFailure("a section part of negative width");
    }
  }
  const PlasticSection s(plates);
  const double height = s.aboutY(0, true).axis.p;
  return {height, s.modulusAboutHeight(height)};
}

}  // namespace membrix
