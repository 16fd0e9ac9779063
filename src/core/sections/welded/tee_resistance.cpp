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
//   centroid bends the T with the stem end in compression; a class 4
//   flange alone moves it away from the flange, and the axial force
//   compresses the flange. Weffy, MyRd and MyRdGammaM1 are those of that
//   sense of bending, Weff,min of its own effective section (the fibre
//   with the largest stress, tension or compression).
//
// Where this departs from what it was: Weff,min of the bending that
// compresses the stem end was taken to the stem end of the gross section,
// a fibre the effective section has lost with the stem's tip. It is taken
// to the farther fibre the effective section keeps: the cut end of the
// stem or the flange face (EN 1993-1-1 6.2.5(2), EN 1993-1-5 4.3(4)).
#include <algorithm>
#include <initializer_list>

#include "model/model.h"
#include "sections/shared/class_limits.h"
#include "sections/shared/plate_buckling.h"
#include "sections/welded/tee_section.h"

namespace membrix {
namespace {

// EN 1993-1-1 Table 5.2, outstand in compression (each limit inclusive).
int16_t outstandClass(double ratio, double epsilon) {
  return outstandCompressionClass(static_cast<float>(ratio), epsilon);
}

// rho of an outstand of width c and thickness t of the given class.
double outstandRho(const Model& m, int16_t cls, double c, double t, bool ignored) {
  if (cls < 4 || ignored) return 1;
  return outstandReduction(plateSlenderness(c, t, m.epsilon, 0.43));
}

// A rectangle of the T: its area (mm2), the height of its centre above
// the stem end (mm) and its own second moment about that centre (mm4);
// a part taken out has a negative area and second moment.
struct Part {
  double A, y, I0;
};
Part rectangle(double width, double y0, double y1) {
  const double d = y1 - y0;
  return {width * d, (y0 + y1) / 2, width * d * d * d / 12};
}
Part removed(Part p) { return {-p.A, p.y, -p.I0}; }

// Weff,min of the parts (mm3): Ieff over the larger distance from the
// effective centroid to the extreme fibres the effective section keeps,
// `bottom` (the stem end, or where a lost tip leaves it) and the flange
// face at h: the fibre with the largest elastic stress (EN 1993-1-1
// 6.2.5(2)).
double smallestModulus(std::initializer_list<Part> parts, double bottom, double h) {
  double A = 0, S = 0;
  for (const Part& p : parts) A += p.A, S += p.A * p.y;
  const double z = S / A;
  double I = 0;
  for (const Part& p : parts) I += p.I0 + p.A * (p.y - z) * (p.y - z);
  return I / std::max(z - bottom, h - z);
}

// Weff,min (mm3) of bending that compresses the flange (flangeCompressed)
// or the stem end, on the effective section of that moment alone, one
// pass with the stresses of the gross section, no iteration:
// - stem end compressed: the stem is an outstand whose free end is the
//   most compressed, EN 1993-1-5 Table 4.2 with k_sigma = 0.57 - 0.21 psi
//   + 0.07 psi^2; it loses (1 - rho) of its compressed length at the tip;
//   the flange lies on the tension side;
// - flange compressed: both flange outstands are uniformly compressed
//   across their width, k_sigma = 0.43, and keep rho c next to the stem;
//   the stem is an outstand compressed most at the flange, k_sigma =
//   1.70 - 5 psi + 17.1 psi^2 (psi >= -1; below, the value at -1), that
//   keeps rho bc next to the flange and loses the rest of its compressed
//   length bc next to the neutral axis; the stem end, in tension, stays.
double effectiveModulus(const Model& m, bool flangeCompressed) {
  const double tw = m.tw, hw = m.hw, tf = m.tf1, b = m.b1, h = m.h, c = m.c;
  const double zc = h - static_cast<double>(m.ezel);  // gross centroid above the stem end
  const Part flange = rectangle(b, h - tf, h), stem = rectangle(tw, 0, hw);
  if (!flangeCompressed) {
    const double hc = zc < hw ? zc : hw;  // compressed length of the stem
    const double psi = -(hw - hc) / hc;
    double rho = 1;
    if (m.ignoreWebBuckling == 0)
      rho = outstandReduction(plateSlenderness(hw, tw, m.epsilon, outstandTipBucklingFactor(psi)));
    const double lost = (1 - rho) * hc;  // the stem's tip, which the section no longer has
    return smallestModulus({flange, stem, removed(rectangle(tw, 0, lost))}, lost, h);
  }
  double rhoF = 1;
  if (m.ignoreFlangeBuckling == 0)
    rhoF = outstandReduction(plateSlenderness(c, tf, m.epsilon, 0.43));
  const Part lostFlange = removed(rectangle(2 * (1 - rhoF) * c, h - tf, h));
  if (!(zc < hw)) return smallestModulus({flange, stem, lostFlange}, 0, h);
  const double bc = hw - zc;  // compressed length of the stem
  const double psi = std::max(-zc / bc, -1.0);
  double rhoW = 1;
  if (m.ignoreWebBuckling == 0)
    rhoW = outstandReduction(
        plateSlenderness(bc, tw, m.epsilon, 1.70 - 5 * psi + 17.1 * psi * psi));
  const Part lostStem = removed(rectangle(tw, zc, zc + (1 - rhoW) * bc));
  return smallestModulus({flange, stem, lostFlange, lostStem}, 0, h);
}

}  // namespace

PartClasses partClassesT(const Model& m) {
  return {outstandClass(m.hw / double(m.tw), m.epsilon),
          outstandClass(m.c / double(m.tf1), m.epsilon)};
}

void calcCapacityT(Model& m) {
  const double hw = m.hw, tw = m.tw, c = m.c, tf = m.tf1;

  const PartClasses classes = partClassesT(m);
  const double rhoW = outstandRho(m, classes.web, hw, tw, m.ignoreWebBuckling != 0);
  const double rhoF = outstandRho(m, classes.flange, c, tf, m.ignoreFlangeBuckling != 0);

  // Both flange outstands lose (1 - rho) c tf.
  const double lostStem = (1 - rhoW) * hw * tw, lostFlange = 2 * c * (1 - rhoF) * tf;
  m.Aeff = static_cast<float>(m.A - lostStem - lostFlange);
  m.sectionClassN = std::max(classes.web, classes.flange);
  // The stem loses its free end, (1 - rho) hw; the flange strips lie at
  // its mid-plane. Heights from the stem end, eNy towards the flange.
  m.eNy = centroidShift(m.Aeff, static_cast<double>(m.h) - m.ezel,
                        {{lostStem, (1 - rhoW) * hw / 2}, {lostFlange, m.h - tf / 2}});

  const double fy = m.fy;
  m.NcRd = fy * m.Aeff / m.gammaM0 / 1000;                  // EN 1993-1-1 (6.13)/(6.14)
  m.NtRd = static_cast<double>(m.fd) * m.A / 1000;           // EN 1993-1-1 (6.6)
  m.NcRdGammaM1 = m.NcRd * m.gammaM0 / m.gammaM1;

  // The bending that the moment of the shifted centroid gives (EN 1993-1-1
  // 6.2.9.3(2)): the axial force at the gross centroid compresses the side
  // it lies on, the flange where the centroid of Aeff moves away from it.
  m.Weffy = effectiveModulus(m, m.eNy < 0);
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
