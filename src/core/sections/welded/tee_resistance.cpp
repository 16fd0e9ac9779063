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
// - A class 4 stem loses its free end in compression, so the centroid of
//   Aeff lies eNy towards the flange, and the axial force at the gross
//   centroid bends the T with the stem end in compression: Weffy, MyRd
//   and MyRdGammaM1 are those of that sense of bending.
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

// Weff,y at the stem end for a moment that compresses it (mm3): the stem
// is an outstand whose free end is the most compressed, EN 1993-1-5 Table
// 4.2 with k_sigma = 0.57 - 0.21 psi + 0.07 psi^2 and psi from the gross
// section; it loses (1 - rho) of its compressed length at the tip. The
// flange lies on the tension side. One pass, no iteration.
double stemEndModulus(const Model& m) {
  const double tw = m.tw, hw = m.hw, A = m.A;
  const double hc = static_cast<double>(m.h) - m.ezel;  // gross centroid to the stem end
  const double psi = -(hw - hc) / hc;
  double rho = 1;
  if (m.ignoreWebBuckling == 0)
    rho = outstandReduction(
        plateSlenderness(hw, tw, m.epsilon, 0.57 - 0.21 * psi + 0.07 * psi * psi));
  const double x = (1 - rho) * (hc < hw ? hc : hw);  // lost at the tip
  const double lost = tw * x;
  const double Aeff = A - lost;
  const double z = (A * hc - lost * x / 2) / Aeff;  // from the stem end
  const double Iend = m.Iy + A * hc * hc - tw * x * x * x / 12 - lost * (x / 2) * (x / 2);
  return (Iend - Aeff * z * z) / z;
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
  const double lostStem = (1 - rhoW) * hw * tw, lostFlange = 2 * c * (1 - rhoF) * tf;
  m.Aeff = static_cast<float>(m.A - lostStem - lostFlange);
  m.sectionClassN = m.webClass > flange ? m.webClass : flange;
  // The stem loses its free end, (1 - rho) hw; the flange strips lie at
  // its mid-plane. Heights from the stem end, eNy towards the flange.
  m.eNy = centroidShift(m.Aeff, static_cast<double>(m.h) - m.ezel,
                        {{lostStem, (1 - rhoW) * hw / 2}, {lostFlange, m.h - tf / 2}});

  const double fy = m.fy;
  m.NcRd = fy * m.Aeff / m.gammaM0 / 1000;                  // EN 1993-1-1 (6.13)/(6.14)
  m.NtRd = static_cast<double>(m.fd) * m.A / 1000;           // EN 1993-1-1 (6.6)
  m.NcRdGammaM1 = m.NcRd * m.gammaM0 / m.gammaM1;

  // Bending that compresses the stem end: the moment of the shifted
  // centroid (EN 1993-1-1 6.2.9.3(2)).
  m.Weffy = stemEndModulus(m);
  m.MyRd = m.Weffy * fy / m.gammaM0 / 1e6;
  m.MyRdGammaM1 = m.Weffy * fy / m.gammaM1 / 1e6;
  // What the interaction factors of Annex A read besides: the smaller
  // elastic modulus and the plastic resistances about both axes.
  m.Wely = m.Welyt < m.Welyb ? m.Welyt : m.Welyb;
  m.Wplz = static_cast<float>((double(m.b1) * m.b1 * tf + hw * tw * tw) / 4);
  m.MplyRd = double(m.Wply) * fy / m.gammaM0 / 1e6;
  m.MplzRd = static_cast<float>(double(m.Wplz) * fy / m.gammaM0 / 1e6);
}

}  // namespace membrix
