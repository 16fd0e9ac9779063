// Plate sums by the parallel-axis rule and the plastic neutral axis scan.
//
// The scan's result is defined by its trial heights: 2.0 mm plus steps of
// 0.1 mm, each sum rounded to single precision. A section 500 mm high takes
// some 4 000 such steps; they are not tried one by one. Within one binary
// order of magnitude of e (a binade) every step adds the same single
// precision increment, so the trial heights there are an arithmetic
// series; the scan jumps along that series to just below the exact axis
// (found by bisection of the area below) and only tries the last few
// heights, which gives the same trial height as trying every one.
#include "sections/welded/plate_section.h"

#include <algorithm>
#include <cmath>

#include "model/errors.h"

namespace membrix {
namespace {

// The trial height after e: e + 0.1, stored in single precision.
float nextTrial(float e) { return static_cast<float>(e + 0.1); }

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

// The trial height the scan reaches from e by the steps whose result stays
// at or below `limit` (e itself when the next step would pass it).
float skipTrials(float e, double limit) {
  for (;;) {
    const float next = nextTrial(e);
    if (next > limit) return e;
    // The binade of e and the increment of its steps.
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

}  // namespace

PlateSums plateSums(std::span<const Plate> plates) {
  PlateSums s{};
  double Sx = 0, Sy = 0, Sxx = 0, Syy = 0, ownY = 0, ownZ = 0;
  for (const Plate& p : plates) {
    const double Ai = p.B * p.T;
    const double xi = p.x0 + p.B / 2, yi = p.y0 + p.T / 2;
    s.A += Ai;
    Sx += Ai * xi;
    Sy += Ai * yi;
    Sxx += Ai * xi * xi;
    Syy += Ai * yi * yi;
    ownY += p.B * p.T * p.T * p.T / 12;
    ownZ += p.T * p.B * p.B * p.B / 12;
    // The thinner dimension is cubed.
    const double It = p.B < p.T ? p.T * p.B * p.B * p.B / 3 : p.B * p.T * p.T * p.T / 3;
    s.It = static_cast<float>(s.It + It);
  }
  s.xc = Sx / s.A;
  s.yc = Sy / s.A;
  s.Iy = ownY + Syy - s.yc * s.yc * s.A;
  s.Iz = ownZ + Sxx - s.xc * s.xc * s.A;
  return s;
}

float plasticAxisScan(std::span<const Plate> plates) {
  double top = 0, bottom = 0, A = 0;
  bool first = true;
  for (const Plate& p : plates) {
    if (!(p.B > 0 && p.T > 0))
      throw CalcFailure("a plate of the section has no positive width or height");
    top = first ? p.y0 + p.T : std::max(top, p.y0 + p.T);
    bottom = first ? p.y0 : std::min(bottom, p.y0);
    first = false;
    A += p.B * p.T;
  }
  if (first) throw CalcFailure("a section without plates");
  const double half = A / 2;

  // The exact axis: the lowest height with half the area below.
  double lo = bottom, hi = top;
  for (int i = 0; i < 80 && hi - lo > 1e-9; ++i) {
    const double mid = (lo + hi) / 2;
    (areaBelow(plates, mid) < half ? lo : hi) = mid;
  }

  // Below the exact axis by more than rounding every trial falls short.
  float e = skipTrials(2.0f, lo - 0.5);
  const float last = static_cast<float>(top + 0.2);
  do {
    e = nextTrial(e);
    if (areaBelow(plates, e) >= half) return e;
  } while (e <= last);
  throw CalcFailure("the plastic neutral axis lies outside the section");
}

float plasticModulus(std::span<const Plate> plates, double e) {
  float W = 0;
  for (const Plate& p : plates) {
    const double yb = p.y0, yt = p.y0 + p.T;
    double part;
    if (yt > e && yb < e)
      part = p.B * (e - yb) * (e - yb) / 2 + p.B * (yt - e) * (yt - e) / 2;
    else if (yb >= e)
      part = p.B * p.T * ((yb + yt) / 2 - e);
    else
      part = p.B * p.T * (e - (yb + yt) / 2);
    W = static_cast<float>(W + part);
  }
  return W;
}

}  // namespace membrix
