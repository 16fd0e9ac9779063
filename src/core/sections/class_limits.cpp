// Width-to-thickness limits of EN 1993-1-1 Table 5.2 shared by the
// families' classifications.
//
// Where this departs from the plain table: a part that fails its class 2
// limit but has no compression in the elastic stresses is class 3
// (classBeyondPlastic), neither class 1 (the plastic distribution that the
// class 1 and 2 limits rest on compresses it) nor class 4 (it cannot buckle
// before the section reaches its elastic resistance).
#include "sections/class_limits.h"

#include <cmath>

namespace membrix {

double internalClass3Limit(double epsilon, double psi) {
  if (psi > -1) return 42.0 * epsilon / (0.67 + 0.33 * psi);
  return 62.0 * epsilon * (1.0 - psi) * std::sqrt(-psi);
}

int16_t internalPartClass(float ratio, double epsilon, double alpha, double psi,
                          bool compressed) {
  const bool mostlyCompressed = alpha >= 0.5;
  const double class1 = mostlyCompressed ? 396.0 * epsilon / (13.0 * alpha - 1.0)
                                         : 36.0 * epsilon / alpha;
  const double class2 = mostlyCompressed ? 456.0 * epsilon / (13.0 * alpha - 1.0)
                                         : 41.5 * epsilon / alpha;
  if (ratio <= class1) return 1;
  if (ratio <= class2) return 2;
  return classBeyondPlastic(ratio <= internalClass3Limit(epsilon, psi) ? 3 : 4, compressed);
}

int16_t classBeyondPlastic(int16_t elasticClass, bool elasticCompression) {
  return elasticCompression ? elasticClass : int16_t{3};
}

int16_t webInBendingClass(float ratio, double epsilon, double alpha, double sc, double st) {
  if (alpha <= 0) return 1;  // no compressed share in the plastic distribution
  if (alpha > 0.5) {
    if (ratio <= 396.0 * epsilon / (13.0 * alpha - 1.0)) return 1;
    if (ratio <= 456.0 * epsilon / (13.0 * alpha - 1.0)) return 2;
  } else {
    if (ratio <= 36.0 * epsilon / alpha) return 1;
    if (ratio <= 41.5 * epsilon / alpha) return 2;
  }
  if (!(sc < 0)) return classBeyondPlastic(4, false);  // no compression at the compressed end
  const double psi = st / sc;
  const double limit3 = psi > -1 ? 126.0 * epsilon / (2.0 + psi)
                                 : 62.0 * epsilon * (1.0 - psi) * std::sqrt(-psi);
  return classBeyondPlastic(ratio <= limit3 ? 3 : 4, true);
}

int16_t flangePartClass(float ratio, double epsilon, const FlangePartLimits& limits) {
  auto limit = [&](double k) { return static_cast<float>(k * epsilon); };
  auto within = [&](double k) {
    return limits.strict12 ? ratio < limit(k) : ratio <= limit(k);
  };
  if (within(limits.one)) return 1;
  if (within(limits.two)) return 2;
  if (ratio <= limit(limits.three)) return 3;
  return 4;
}

}  // namespace membrix
