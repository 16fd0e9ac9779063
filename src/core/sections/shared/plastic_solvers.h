// The three solvers of the plastic section (sections/shared/
// plastic_section.h), each for one kind of search, apart from what they
// search: the section gives the values and their derivatives (in closed
// form, from the chord the axis cuts), a solver only steps.
// - findRoot: a root of a function of one unknown inside a bracket. The
//   axis that carries N (its place), the direction whose moment points as
//   asked (its turn) and the load factor along a line are its roots; it is
//   the search that always ends, in the bracket it was given.
// - climbToSummit: the summit of a function of two unknowns, a turn and a
//   move of the axis, by Newton's steps inside a trust region. The ratio of
//   actions to the plastic surface is such a summit (the gauge over the
//   axes): one distribution a step finds it where the root finder's
//   searches nest one inside the other. It may not settle (a surface that
//   bends sharply); then the root finder's searches stand in.
// - newtonStep: one Newton step on two equations in two unknowns. From the
//   gauge's summit the direction search takes one step on the force and
//   the turn at once; where the step meets both tolerances the search is
//   done, else the root finder's search of the direction starts there.
// Every guard of a quotient multiplies by a small factor, never a large one:
// the recalculation takes an overflow anywhere, even in a guard, for a
// fault.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace membrix::plastic {

// A guard of a quotient p / q: |p| times this below |q| keeps the quotient
// far inside the doubles (below 1e200).
inline constexpr double kQuotientGuard = 1e-200;

// A function's value at a point and its derivative there (0 where it gives
// none).
struct Sloped {
  double value, slope;
};

// f(x) gives the value and slope at x; a < b bracket the root: fa and fb of
// opposite signs (estimates where they are not worked out: only their signs
// and, for a false position, their sizes count). x, inside [a, b], is tried
// first. Newton's step from each point tried, where it stays inside the
// bracket and shrinks at least half as fast as the step before the last;
// else the false position with the Illinois step (the end kept twice in a
// row has its value halved), and the bracket's middle where even that
// leaves it. It stops at a value within fTolerance of 0 or a bracket
// narrower than xTolerance and returns the point tried last: f was last
// evaluated there.
template <class F>
double findRoot(F&& f, double x, double a, double fa, double b, double fb, double xTolerance,
                double fTolerance) {
  // Far more than the bracket's halving needs to reach the rounding of x
  // (some 60 steps from a bracket of the section's size): a bound on a
  // search that never meets its tolerances: no loop of the recalculation
  // runs without a bound.
  constexpr int kMostSteps = 200;
  int kept = 0;  // the end kept by the last steps: +1 a, -1 b
  double last = b - a, beforeLast = b - a, tried = x;
  for (int i = 0; i < kMostSteps; ++i) {
    const Sloped s = f(x);
    tried = x;
    if (std::fabs(s.value) <= fTolerance) return x;
    if ((s.value > 0) == (fa > 0)) {
      a = x, fa = s.value;
      if (kept == -1) fb /= 2;
      kept = -1;
    } else {
      b = x, fb = s.value;
      if (kept == 1) fa /= 2;
      kept = 1;
    }
    if (!(b - a > xTolerance)) return x;
    double next = a;  // none yet
    // |value| < |slope| (b - a): the step is finite and may fall inside.
    if (std::fabs(s.value) < std::fabs(s.slope) * (b - a)) next = x - s.value / s.slope;
    if (!(next > a && next < b) || 2 * std::fabs(next - x) > std::fabs(beforeLast)) {
      next = b - fb * (b - a) / (fb - fa);
      if (!(next > a && next < b)) next = a + (b - a) / 2;
    }
    beforeLast = last, last = next - x;
    x = next;
  }
  return tried;
}

// The second derivatives of a function of (phi, q) at a point.
struct Curvature {
  double phiPhi, phiQ, qQ;
};

// The summit of a function G of a turn phi (rad) and a move q (mm), from
// the point `x`, where the climb leaves x: at(phi, q) gives the point
// there, a State with phi, q, the
// value G and its slopes gPhi and gQ, and valid() where G is worked out;
// curvature(x) gives its second derivatives at x. Newton's steps, q measured
// in `size` (the section's size) so that a turn and a move weigh alike;
// where the curvature does not bend down both ways, its greatest eigenvalue
// taken off (Levenberg and Marquardt), so that each step goes up. A step is
// at most the trust (a turn in rad, a move in sizes): half at first,
// doubled after a step cut to it that rose, halved after one that did not;
// a step that does not rise is halved. True at the summit, where a step
// shorter than kSummitStep measures it (G errs by the square of that), or
// where the rise is within the rounding of G; false where the steps do not
// settle (then another search stands in).
template <class State, class At, class CurvatureAt>
bool climbToSummit(State& x, At&& at, CurvatureAt&& curvature, double size) {
  // A summit's last step: its square, the error of G, lies below the
  // rounding of G; the rounding of G's slopes (1e-16 of G over the
  // curvature) finds the summit no closer.
  constexpr double kSummitStep = 1e-9;
  // A climb from a fair first guess settles in a few steps; one that has
  // not in this many will not.
  constexpr int kMostSteps = 30;
  // The trust at first, and its bounds.
  constexpr double kFirstTrust = 0.5, kLeastTrust = 1.0 / 32, kMostTrust = 2.0;
  // Levenberg and Marquardt's shift beyond the greatest eigenvalue: a
  // thousandth of the curvature's size, and a floor where it is 0.
  constexpr double kShiftMargin = 1e-3, kShiftFloor = 1e-30;
  // A step halved to this share of its first length without rising: none
  // rises.
  constexpr double kShortestShare = 1e-6;
  // A rise this small a share of G lies within its rounding.
  constexpr double kRiseRounding = 1e-15;
  // A step that did not rise from this close: the summit, to the rounding
  // of the slopes (their two terms cancel to 1e-9 of G's), which hides the
  // last digits of the axis, not of G.
  constexpr double kNoRiseFromStep = 1e-6;

  double trust = kFirstTrust;
  for (int i = 0; i < kMostSteps; ++i) {
    const Curvature h = curvature(x);
    const double a = h.phiPhi, b = h.phiQ * size, d = h.qQ * size * size;
    const double gA = x.gPhi, gB = x.gQ * size;
    // (Squares of entries far below 1e150: G below 1e30.)
    const double top = (a + d) / 2 + std::sqrt((a - d) * (a - d) / 4 + b * b);
    const double shift =
        top < 0 ? 0 : top + kShiftMargin * std::max(std::fabs(a), std::fabs(d)) + kShiftFloor;
    const double a1 = a - shift, d1 = d - shift, det = a1 * d1 - b * b;
    const double nPhi = -d1 * gA + b * gB, nQ = b * gA - a1 * gB;
    if (!(det > 0 && (std::fabs(nPhi) + std::fabs(nQ)) * kQuotientGuard < det)) return false;
    const double sPhi = nPhi / det, sQ = nQ / det * size;
    const double length = std::max(std::fabs(sPhi), std::fabs(sQ) / size);
    if (length <= kSummitStep) return true;
    const double f = std::min(1.0, trust / length);
    const double before = x.G;
    bool rose = false;
    for (double share = f; share > kShortestShare * f && !rose; share /= 2) {
      const State y = at(x.phi + share * sPhi, x.q + share * sQ);
      if (y.valid() && y.G > x.G) x = y, rose = true;
      else if (share * length > trust / 2) trust = std::max(kLeastTrust, trust / 2);
    }
    if (rose && f < 1) trust = std::min(kMostTrust, 2 * trust);
    if (rose ? x.G - before <= kRiseRounding * x.G : length <= kNoRiseFromStep) return true;
    if (!rose) return false;
  }
  return false;
}

// One Newton step on two equations in two unknowns: the step (dx, dy) on
// which the residuals e1 and e2 fall to 0 along the slopes
// [[e1x, e1y], [e2x, e2y]] (e1x = de1 / dx ...), where it is shorter than
// maxX along x and maxY along y; nothing otherwise (and where the slopes
// give no step).
struct Step {
  double dx, dy;
};
inline std::optional<Step> newtonStep(double e1x, double e1y, double e2x, double e2y, double e1,
                                      double e2, double maxX, double maxY) {
  const double det = e1x * e2y - e1y * e2x;
  const double nx = -e1 * e2y + e1y * e2, ny = -e1x * e2 + e2x * e1;
  if (!(std::fabs(nx) < maxX * std::fabs(det) && std::fabs(ny) < maxY * std::fabs(det))) return {};
  return Step{nx / det, ny / det};
}

}  // namespace membrix::plastic
