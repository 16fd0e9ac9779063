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
  if (!compressed) return 1;
  if (ratio <= internalClass3Limit(epsilon, psi)) return 3;
  return 4;
}

}  // namespace membrix
