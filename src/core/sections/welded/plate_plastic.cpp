#include "sections/welded/plate_plastic.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace membrix {
namespace {

// The first moment about yRef of the part of the plates between the
// heights lo and hi (mm3).
double firstMoment(std::span<const Plate> plates, double lo, double hi, double yRef) {
  double S = 0;
  for (const Plate& p : plates) {
    const double a = std::max(lo, p.y0), b = std::min(hi, p.y0 + p.T);
    if (b > a) S += p.B * (b - a) * ((a + b) / 2 - yRef);
  }
  return S;
}

}  // namespace

PlasticUnderAxialForce plasticUnderAxialForce(std::span<const Plate> plates, double axialArea,
                                              double yRef, bool topCompressed) {
  double A = 0, bottom = 0, top = 0;
  std::vector<double> heights;
  for (const Plate& p : plates) {
    if (!(p.B > 0 && p.T > 0)) continue;
    A += p.B * p.T;
    heights.push_back(p.y0);
    heights.push_back(p.y0 + p.T);
  }
  if (heights.empty() || !(std::fabs(axialArea) < A)) return {0, 0, true};
  std::sort(heights.begin(), heights.end());
  heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
  bottom = heights.front();
  top = heights.back();

  // The tension side carries (A - axialArea) / 2: below the axis for a
  // moment that compresses the top, above it otherwise.
  const double below = topCompressed ? (A - axialArea) / 2 : (A + axialArea) / 2;
  double axis = top, reached = 0;
  for (std::size_t i = 0; i + 1 < heights.size(); ++i) {
    const double lo = heights[i], hi = heights[i + 1];
    double width = 0;
    for (const Plate& p : plates)
      if (p.B > 0 && p.T > 0 && p.y0 <= lo && p.y0 + p.T >= hi) width += p.B;
    const double band = width * (hi - lo);
    if (width > 0 && reached + band >= below) {
      axis = lo + (below - reached) / width;
      break;
    }
    reached += band;
  }
  const double modulus =
      firstMoment(plates, axis, top, yRef) - firstMoment(plates, bottom, axis, yRef);
  return {modulus, axis, false};
}

}  // namespace membrix
