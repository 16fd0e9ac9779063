// Classification and resistances of the rolled angles: EN 1993-1-1 Table 5.2
// (angles in compression, outstand legs in bending), EN 1993-1-5 4.4
// (outstand legs in class 4), EN 1993-1-1 6.2.2.5, 6.2.3, 6.2.4, 6.2.5
// (elastic) and 6.2.6 (elastic shear of a leg). Forces kN, moments kNm, fy
// in MPa, section values in mm.
//
// Points to note:
// - All bending resistances are elastic: class 3, or class 4 with the
//   effective section of the moment (angle_effective.cpp) where the moment
//   leaves a leg class 4 (EN 1993-1-1 Table 5.2 sheet 2, k_sigma of its
//   own stress ratio). The moment resistances of the
//   record are the smallest over both signs and every fibre of the
//   outline, the toes' arcs included (AngleSection::resistance). The plastic
//   moduli and resistances of the record take the gross elastic values, so
//   that Annex A, which reads them, sees w = Wpl/Wel = 1 and never the
//   moduli of the section calculated before.
// - The effective area in compression leaves its strips at the leg tips:
//   its centroid moves towards the heel, eNy along z and eNz along y, and
//   the checks add NEd eN (EN 1993-1-1 6.2.9.3).
// - The outstand reduction factor rho is at most 1 (EN 1993-1-5 4.4(2)):
//   just above lamda_p = 0.748 the formula gives up to 1.0009, and Aeff
//   must not exceed A.
// - A leg's shear area is (2/3)(s - t) t, the elastic resistance of a strip
//   with a parabolic shear flow; Ay and Az hold those areas. The strip
//   whole, (s - t) t (legShearArea), is the leg's plastic shear area for
//   6.2.8 (angle_section_check.cpp).
#include <cmath>

#include "model/model.h"
#include "sections/angles/angle_design.h"
#include "sections/shared/class_limits.h"

namespace membrix {
namespace {

// EN 1993-1-1 Table 5.2, sheet 3: class 3 when h/t <= 15 eps and
// (b + h)/(2 t) <= 11.5 eps (h the longer leg), else class 4 with each
// leg reduced as an outstand (angleCompressionSection). Ratios and limits
// compared in single precision.
void classify(Model& m) {
  const double t = m.tw;
  const float hOverT = static_cast<float>(m.h / t);
  const float meanOverT = static_cast<float>((static_cast<double>(m.b) + m.h) / (2 * t));
  if (angleCompressionClass(hOverT, meanOverT, m.epsilon) == 3) {
    m.sectionClassN = 3;
    m.Aeff = m.A;
    m.eNy = m.eNz = 0;
  } else {
    m.sectionClassN = 4;
    const AngleCompression e = angleCompressionSection(m);
    m.Aeff = static_cast<float>(e.Aeff);
    m.eNy = e.dz;
    m.eNz = e.dy;
  }
  m.NcRd = m.Aeff * static_cast<double>(m.fy) / m.gammaM0 / 1000;
}

void setResistances(Model& m) {
  const double fy = m.fy, g0 = m.gammaM0;
  // Elastic moment resistance (kNm) of the modulus W (mm3).
  auto Mel = [&](double W) { return fy * W / g0 / 1e6; };

  m.NtRd = m.A * fy / g0 / 1000;
  m.NcRdGammaM1 = m.NcRd * g0 / m.gammaM1;
  // The gross section at its points and fibres.
  for (int j = 1; j <= 3; ++j) {
    m.muRdPoint[j] = Mel(m.weluPoint[j]);
    m.mvRdPoint[j] = static_cast<float>(Mel(m.welvPoint[j]));
  }
  m.MyRd1GammaM1 = Mel(m.Wy1);  // tip of the h-leg
  m.MyRd2GammaM1 = Mel(m.Wy2);  // heel side
  m.Wply = m.Wely;
  m.Wplz = m.Welz;
  m.MplyRd = Mel(m.Wely);
  m.MplzRd = static_cast<float>(Mel(m.Welz));

  // The smallest elastic resistances, on the effective section of each
  // moment (class 4 in bending), and the moduli they belong to.
  const AngleBendingSections bending(m);
  m.sectionClassMy = bending.bendingClass;
  m.sectionClassMz = bending.bendingClass;
  m.MyRdMin = bending.resistance(kAngleAxisY);
  m.MzRdMin = static_cast<float>(bending.resistance(kAngleAxisZ));
  m.MuRd = bending.resistance(kAngleAxisU);
  m.MvRd = static_cast<float>(bending.resistance(kAngleAxisV));
  m.Weffy = m.MyRdMin * g0 / fy * 1e6;
  m.Weffz = static_cast<float>(m.MzRdMin * g0 / fy * 1e6);

  // EN 1993-1-1 6.2.6(4): tau = V S / (I t) <= fy / (sqrt(3) gammaM0) over a
  // leg of length s - t, shear area (2/3)(s - t) t.
  m.Az = 2.0 / 3.0 * legShearArea(m, m.h);  // the h-leg carries Vz
  m.Ay = 2.0 / 3.0 * legShearArea(m, m.b);  // the b-leg carries Vy
  const double tauRd = fy / (std::sqrt(3.0) * g0);
  m.VzRd = m.Az * tauRd / 1000;
  m.VyRd = m.Ay * tauRd / 1000;
  m.VczRd = static_cast<float>(m.VzRd);
  m.VcyRd = m.VyRd;
}

}  // namespace

double legShearArea(const Model& m, double s) {
  const double t = m.tw;
  return (s - t) * t;
}

void calcCapacityAngleEqual(Model& m) {
  classify(m);
  setResistances(m);
}

void calcCapacityAngleUnequal(Model& m) {
  classify(m);
  setResistances(m);
}

}  // namespace membrix
