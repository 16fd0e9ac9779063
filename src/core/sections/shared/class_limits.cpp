// Width-to-thickness limits of EN 1993-1-1 Table 5.2 shared by the
// families' classifications.
//
// Where this departs from the plain table:
// - A part that fails its class 2 limit but has no compression in the
//   elastic stresses is class 3 (classBeyondPlastic), neither class 1 (the
//   plastic distribution that the class 1 and 2 limits rest on compresses
//   it) nor class 4 (it cannot buckle before the section reaches its
//   elastic resistance).
// - The class 3 limit of an outstand under a stress gradient, 21 epsilon
//   sqrt(k_sigma), is not taken below 14 epsilon, that of uniform
//   compression: near psi = 1 the formula gives 13.77 epsilon, so that a
//   negligible moment would change the class.
#include "sections/shared/class_limits.h"

#include <algorithm>
#include <cmath>

#include "sections/shared/plate_buckling.h"

namespace membrix {

int16_t tubeClass(float ratio, double epsilon) {
  return plainPartClass(ratio, epsilon * epsilon, kTubeCompression, kUpToLimit);
}

int16_t angleCompressionClass(float hOverT, float meanOverT, double epsilon) {
  return hOverT <= limitTimesEpsilon(kAngleCompression.leg, epsilon) &&
                 meanOverT <= limitTimesEpsilon(kAngleCompression.meanLegs, epsilon)
             ? 3
             : 4;
}

double internalClass3Limit(double epsilon, double psi) {
  if (psi > -1) return kInternalCompression.three * epsilon / (0.67 + 0.33 * psi);
  return kInternalClass3Reversal * epsilon * (1.0 - psi) * std::sqrt(-psi);
}

int16_t internalPartClass(float ratio, double epsilon, double alpha, double psi,
                          bool compressed) {
  if (ratio <= internalShareLimit(kInternalShareClass1, epsilon, alpha)) return 1;
  if (ratio <= internalShareLimit(kInternalShareClass2, epsilon, alpha)) return 2;
  return classBeyondPlastic(ratio <= internalClass3Limit(epsilon, psi) ? 3 : 4, compressed);
}

int16_t classBeyondPlastic(int16_t elasticClass, bool elasticCompression) {
  return elasticCompression ? elasticClass : int16_t{3};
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
  if (!(alpha > 0)) return 1;  // no compressed share in the plastic distribution
  if (ratio <= internalShareLimit(kInternalShareClass1, epsilon, alpha)) return 1;
  if (ratio <= internalShareLimit(kInternalShareClass2, epsilon, alpha)) return 2;
  const bool elasticCompression = sc < 0;  // at the compressed end
  const int16_t elastic =
      elasticCompression && !(ratio <= internalClass3Limit(epsilon, st / sc)) ? 4 : 3;
  return classBeyondPlastic(elastic, elasticCompression);
}

int16_t outstandInBendingClass(float ratio, double epsilon, double alpha, double sTip,
                               double sRoot, bool strict) {
  return outstandInBendingClass(ratio, epsilon, alpha, sTip, sRoot, strict, strict);
}

int16_t outstandInBendingClass(float ratio, double epsilon, double alpha, double sTip,
                               double sRoot, bool strict12, bool strict14) {
  if (!(alpha > 0)) return 1;  // the whole outstand in tension
  alpha = std::min(alpha, 1.0);
  const bool tipCompressed = sTip <= sRoot;
  // EN 1993-1-1 Table 5.2 sheet 2: alpha for the tip in compression, alpha
  // sqrt(alpha) for the tip in tension.
  const double share = tipCompressed ? alpha : alpha * std::sqrt(alpha);
  auto within = [&](double k) {
    const float limit = static_cast<float>(k * epsilon / share);
    return strict12 ? ratio < limit : ratio <= limit;
  };
  if (within(kOutstandCompression.one)) return 1;
  if (within(kOutstandCompression.two)) return 2;
  const double s1 = tipCompressed ? sTip : sRoot;  // the more compressed edge
  const bool elasticCompression = s1 < 0;
  int16_t elastic = 3;
  if (elasticCompression) {
    const double kSigma = tipCompressed ? outstandTipBucklingFactor(sRoot / sTip)
                                        : outstandRootBucklingFactor(sTip / sRoot);
    const float limit14 = limitTimesEpsilon(kOutstandCompression.three, epsilon);
    const bool uniform = strict14 ? ratio < limit14 : ratio <= limit14;
    if (!uniform && !(ratio <= kOutstandGradientClass3 * epsilon * std::sqrt(kSigma))) elastic = 4;
  }
  return classBeyondPlastic(elastic, elasticCompression);
}

int16_t plainPartClass(float ratio, double epsilon, const PartLimits& limits,
                       LimitReading reading) {
  auto within = [&](double k, AtLimit atLimit) {
    const float limit = limitTimesEpsilon(k, epsilon);
    return atLimit == AtLimit::Worse ? ratio < limit : ratio <= limit;
  };
  if (within(limits.one, reading.classes12)) return 1;
  if (within(limits.two, reading.classes12)) return 2;
  if (within(limits.three, reading.class3)) return 3;
  return 4;
}

int16_t flangePartClass(float ratio, double epsilon, const FlangePartLimits& limits) {
  return plainPartClass(ratio, epsilon, limits.limits,
                        limits.strict12 ? kBelowClass12Limits : kUpToLimit);
}

}  // namespace membrix
