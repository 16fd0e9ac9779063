#include "sections/class_limits.h"

#include <algorithm>
#include <cmath>

#include "sections/plate_buckling.h"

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

double compressedShare(double compressedEnd, double otherEnd, double zp) {
  const double c = std::fabs(compressedEnd - otherEnd);
  if (!(c > 0)) return 0;
  // The compressed side of zp is the side of the compressed end.
  const double towardsCompressed = compressedEnd > otherEnd ? compressedEnd - zp
                                                            : zp - compressedEnd;
  return std::clamp(towardsCompressed / c, 0.0, 1.0);
}

int16_t webInBendingClass(float ratio, double epsilon, double alpha, double sc, double st) {
  if (!(alpha > 0)) return 1;  // the whole web in tension
  if (alpha > 0.5) {
    if (ratio <= 396.0 * epsilon / (13.0 * alpha - 1.0)) return 1;
    if (ratio <= 456.0 * epsilon / (13.0 * alpha - 1.0)) return 2;
  } else {
    if (ratio <= 36.0 * epsilon / alpha) return 1;
    if (ratio <= 41.5 * epsilon / alpha) return 2;
  }
  if (!(sc < 0)) return 3;  // no compression at the compressed end
  return ratio <= internalClass3Limit(epsilon, st / sc) ? 3 : 4;
}

int16_t outstandInBendingClass(float ratio, double epsilon, double alpha, double sTip,
                               double sRoot) {
  if (!(alpha > 0)) return 1;  // the whole outstand in tension
  alpha = std::min(alpha, 1.0);
  const bool tipCompressed = sTip <= sRoot;
  // EN 1993-1-1 Table 5.2 sheet 2: alpha for the tip in compression, alpha
  // sqrt(alpha) for the tip in tension.
  const double share = tipCompressed ? alpha : alpha * std::sqrt(alpha);
  if (ratio <= 9.0 * epsilon / share) return 1;
  if (ratio <= 10.0 * epsilon / share) return 2;
  const double s1 = tipCompressed ? sTip : sRoot;  // the more compressed edge
  if (!(s1 < 0)) return 3;
  const double kSigma = tipCompressed ? outstandTipBucklingFactor(sRoot / sTip)
                                      : outstandRootBucklingFactor(sTip / sRoot);
  return ratio <= 21.0 * epsilon * std::sqrt(kSigma) ? 3 : 4;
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
