#include "sections/shared/plate_buckling.h"

#include <algorithm>
#include <cmath>

namespace membrix {

double plateSlenderness(double width, double t, double epsilon,
                        double kSigma) {
  return (width / t) / (28.4 * epsilon * std::sqrt(kSigma));
}

double outstandReduction(double lambdaP) {
  if (!(static_cast<float>(lambdaP) > 0.748f)) return 1.0;
  return std::min(1.0, (lambdaP - 0.188) / (lambdaP * lambdaP));
}

double outstandTipBucklingFactor(double psi) {
  if (psi < -3) psi = -3;
  return 0.57 - 0.21 * psi + 0.07 * psi * psi;
}

double outstandRootBucklingFactor(double psi) {
  if (psi >= 0) return 0.578 / (std::min(psi, 1.0) + 0.34);
  if (psi > -1) return 1.7 - 5 * psi + 17.1 * psi * psi;
  return 23.8;
}

double internalReductionUniform(double lambdaP) {
  if (!(static_cast<float>(lambdaP) > 0.673f)) return 1.0;
  return std::min(1.0, (lambdaP - 0.22) / (lambdaP * lambdaP));
}

double internalBucklingFactor(double psi) {
  if (psi > 0) return 8.2 / (1.05 + psi);
  if (psi < -1) return 5.98 * (1 - psi) * (1 - psi);
  return 7.81 - 6.29 * psi + 9.78 * psi * psi;
}

double internalReduction(double lambdaP, double psi) {
  const double limit = 0.5 + std::sqrt(0.085 - 0.055 * psi);
  if (!(static_cast<float>(lambdaP) > static_cast<float>(limit))) return 1.0;
  return std::min(1.0, (lambdaP - 0.055 * (3 + psi)) / (lambdaP * lambdaP));
}

double centroidShift(double Aeff, double centroid, std::initializer_list<LostStrip> strips) {
  double moment = 0;
  for (const LostStrip& s : strips) moment += s.area * (s.at - centroid);
  return moment == 0 ? 0.0 : -moment / Aeff;
}

double effectiveModulusAboutZ(double A, double Iz, std::initializer_list<FlangeAboutZ> flanges,
                              double epsilon, bool reduce) {
  // y from the web's axis towards the compressed tips.
  double lostArea = 0, lostMoment = 0, lostSecond = 0, keptTip = 0, tensionTip = 0;
  for (const FlangeAboutZ& f : flanges) {
    const double half = f.b / 2;
    double lost = 0;
    if (reduce && f.c > 0) {
      const double psi = (half - f.c) / half;
      lost = (1 - outstandReduction(
                      plateSlenderness(f.c, f.t, epsilon, outstandTipBucklingFactor(psi)))) *
             f.c;
    }
    const double a = lost * f.t, y = half - lost / 2;
    lostArea += a;
    lostMoment += a * y;
    lostSecond += f.t * lost * lost * lost / 12 + a * y * y;
    keptTip = std::max(keptTip, half - lost);
    tensionTip = std::max(tensionTip, half);
  }
  if (lostArea == 0) return Iz / tensionTip;
  const double Aeff = A - lostArea;
  const double e = -lostMoment / Aeff;  // the effective centroid, towards the tension tips
  const double Ieff = Iz - lostSecond - Aeff * e * e;
  return Ieff / std::max(keptTip - e, tensionTip + e);
}

}  // namespace membrix
