// Whether a page holds a stored picture painted into a given rectangle: the
// picture is drawn alone on a surface of the same size and its calls are
// looked for, in order, among the page's.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "graphics/picture_store.h"
#include "support/recording_surface.h"

namespace membrix::test {

// The rectangle in device units of the page, whose text metrics are given.
inline bool paintsPicture(const RecordingSurface& page, FixedMetrics metrics,
                          const std::string& name, double x, double y, double w, double h,
                          double tol = 1e-2) {
  RecordingSurface alone(page.width(), page.height(), page.dotsPerInch(), metrics);
  if (!drawStoredPicture(alone, name, {x, y}, w, h) || alone.calls.empty()) return false;
  const auto& all = page.calls;
  const auto& want = alone.calls;
  auto same = [tol](const DrawCall& a, const DrawCall& b) {
    if (a.kind != b.kind || a.points.size() != b.points.size()) return false;
    for (std::size_t k = 0; k < a.points.size(); ++k)
      if (std::abs(a.points[k].x - b.points[k].x) > tol ||
          std::abs(a.points[k].y - b.points[k].y) > tol)
        return false;
    return true;
  };
  for (std::size_t i = 0; i + want.size() <= all.size(); ++i)
    if (std::equal(want.begin(), want.end(), all.begin() + static_cast<std::ptrdiff_t>(i), same))
      return true;
  return false;
}

}  // namespace membrix::test
