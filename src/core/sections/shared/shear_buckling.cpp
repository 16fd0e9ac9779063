#include "sections/shared/shear_buckling.h"

#include <algorithm>
#include <cmath>

namespace membrix {

double shearSlenderness(double hw, double t, double epsilon, bool stiffeners,
                        double a) {
  if (!stiffeners) return hw / (86.4 * t * epsilon);  // EN 1993-1-5 5.3(3)
  // EN 1993-1-5 (A.5)
  const float aOverHw = static_cast<float>(a / hw);
  const double q = (hw / a) * (hw / a);
  const double kTau = aOverHw >= 1.0f ? 5.34 + 4.0 * q : 4.0 + 5.34 * q;
  return hw / (37.4 * t * epsilon * std::sqrt(kTau));  // EN 1993-1-5 (5.6)
}

double shearBucklingFactor(double lambdaW, double eta, bool rigidEndPost) {
  if (lambdaW < 0.83 / eta) return eta;
  if (!rigidEndPost || lambdaW < 1.08) return 0.83 / lambdaW;
  return 1.37 / (0.7 + lambdaW);
}

}  // namespace membrix
