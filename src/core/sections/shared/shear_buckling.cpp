#include "sections/shared/shear_buckling.h"

#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "sections/shared/high_shear.h"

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

void setWebShearResistanceZ(Model& m, double webArea, double stockyArea) {
  const float hwtw = m.hw / m.tw;
  if (hwtw < shearBucklingLimit(m.epsilon, m.eta)) {
    m.Az = stockyArea;
    m.VzRd = plasticShearResistance(m, m.Az);
  } else {
    const double lambdaW = shearSlenderness(m.hw, m.tw, m.epsilon, false, 0);
    const double chiW = shearBucklingFactor(lambdaW, m.eta, false);
    m.Az = webArea;
    m.VzRd = chiW * m.Az * m.fy / (std::sqrt(3.0) * m.gammaM1) / 1000;  // EN 1993-1-5 (5.2)
  }
  m.VplzRd = static_cast<float>(plasticShearResistance(m, m.Az));
}

}  // namespace membrix
