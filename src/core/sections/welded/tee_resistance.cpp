// Classes and axial resistances of the welded T: EN 1993-1-1 Table 5.2
// (sheet 2, outstand flanges in compression), EN 1993-1-5 4.4 (effective
// width of an outstand, k_sigma = 0.43), EN 1993-1-1 6.2.3 and 6.2.4.
// Forces kN, fy in MPa, section values in mm.
//
// Points to note:
// - The stem (c = hw, from the flange to its free end) and the two flange
//   outstands (c = (b - tw) / 2) are outstands in uniform compression: class
//   limits 9, 10 and 14 epsilon. Ratio and limits are compared as 32-bit
//   values; a ratio at a limit belongs to the lower class.
// - Each part of class 4 is reduced by rho of EN 1993-1-5 (4.3); the
//   settings that leave flange or web buckling out take rho = 1 but keep
//   the class, so that a section may show class 4 with Aeff = A.
// - The tension resistance takes the gross area, the compression
//   resistance the effective area.
#include "model/model.h"
#include "sections/plate_buckling.h"
#include "sections/welded/tee_section.h"

namespace membrix {
namespace {

// EN 1993-1-1 Table 5.2, outstand in compression.
int16_t outstandClass(double ratio, double epsilon) {
  const float r = static_cast<float>(ratio);
  if (r <= static_cast<float>(9 * epsilon)) return 1;
  if (r <= static_cast<float>(10 * epsilon)) return 2;
  if (r <= static_cast<float>(14 * epsilon)) return 3;
  return 4;
}

// rho of an outstand of width c and thickness t of the given class.
double outstandRho(const Model& m, int16_t cls, double c, double t, bool ignored) {
  if (cls < 4 || ignored) return 1;
  return outstandReduction(plateSlenderness(c, t, m.epsilon, 0.43));
}

}  // namespace

void calcCapacityT(Model& m) {
  const double hw = m.hw, tw = m.tw, c = m.c, tf = m.tf1;

  m.webClass = outstandClass(hw / tw, m.epsilon);
  const double rhoW = outstandRho(m, m.webClass, hw, tw, m.ignoreWebBuckling != 0);
  const int16_t flange = outstandClass(c / tf, m.epsilon);
  m.flangeClass = flange;
  const double rhoF = outstandRho(m, flange, c, tf, m.ignoreFlangeBuckling != 0);

  // Both flange outstands lose (1 - rho) c tf.
  m.Aeff = static_cast<float>(m.A - (1 - rhoW) * hw * tw - 2 * c * (1 - rhoF) * tf);
  m.sectionClassN = m.webClass > flange ? m.webClass : flange;

  const double fy = m.fy;
  m.NcRd = fy * m.Aeff / m.gammaM0 / 1000;                  // EN 1993-1-1 (6.13)/(6.14)
  m.NtRd = static_cast<double>(m.fd) * m.A / 1000;           // EN 1993-1-1 (6.6)
  m.NcRdGammaM1 = m.NcRd * m.gammaM0 / m.gammaM1;
}

}  // namespace membrix
