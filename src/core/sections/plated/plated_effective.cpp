// Effective sections of the plated sections in bending about y, EN 1993-1-5
// 4.4, for both compression cases; computed for every section, used by the
// resistances where a case is class 4. Every reduction factor is at most 1
// (EN 1993-1-5 4.4(2)); ignoreFlangeBuckling sets the flange factors to 1,
// ignoreWebBuckling the factor of the web or the flat bar.
//
// The compressed flange loses (1 - rho) c of each of its parts; then the
// web is reduced from the axis of the flange-reduced section
// (effectiveBendingCase), its compressed length measured from the weld toe
// under the box's flanges (psi by the flat web d) and from the flange's
// inner face of the plated sections (psi by the web height hw):
//
//   routine, case     compressed face   flange parts lost
//   box, 2            top (flange 1)    flatWidth1 once (k_sigma 4), the
//                                       outstand flatWidth2 twice (0.43)
//   box, 1            bottom            flatWidth1 once, flatWidth3 twice
//   plated, 2         plate face        the plate's outstand flatWidth1 twice
//   plated, 1         stiffener end     flatWidth2: once for the one-sided
//                                       flange of the angles and the bulb
//                                       flat, twice for the T (both its
//                                       outstands buckle)
//   flat bar, 2       plate face        flatWidth1 twice; the flat bar
//                                       as an outstand with its tip in
//                                       tension, below
//   flat bar, 1       tip               none: the flat bar alone, below
//
// The flat bar with the plate in compression is an outstand whose
// supported edge is the more compressed (EN 1993-1-5 Table 4.2): from the
// axis of the plate-reduced section, its compressed length bc below the
// plate's inner face (at most hw), psi = -(hw - bc) / bc, k_sigma of that
// edge (outstandRootBucklingFactor), lambda_p by d / tw, rho of an
// outstand; it keeps rho bc next to the plate and loses (1 - rho) bc
// towards the axis, centred at zh = tf1 + rho bc + (1 - rho) bc / 2 below
// the plate's face; then Aeff, zeff and Ieff as for a web (effective_
// bending.h). One pass, no iteration. (Departure from the earlier routine: the
// flat bar was kept whole there; with its free edge it is an outstand,
// and it can be class 4 with its tip in tension.)
//
// The flat bar with its tip in compression is an outstand with the tip
// compressed: hc = h - ezel (at least 1 mm), psi = -(hw - hc) / hc,
// k_sigma = 0.57 - 0.21 psi + 0.07 psi^2, lambda_p by d / tw, rho of an
// outstand; it loses x = (1 - rho) hc at its tip, a rectangle tw x x
// centred x / 2 from the tip:
//   Aeff = A - tw x,  z = (zc A - tw x^2 / 2) / Aeff   (zc = h - ezel)
//   Ieff = Iy + A zc^2 - tw x^3 / 12 - tw x (x / 2)^2 - Aeff z^2
//   Weffyb1 = Ieff / (z - x) (the cut end, the extreme fibre the effective
//   section keeps), Weffyt1 = Ieff / (h - z) (plate face).
// (Departure from the earlier routine: Weffyb1 was Ieff / z, the modulus at the
// tip that the effective section has lost, EN 1993-1-5 4.3(4).)
#include "model/model.h"
#include "sections/plated/plated_design.h"
#include "sections/shared/effective_bending.h"
#include "sections/shared/plate_buckling.h"

namespace membrix {
namespace {

void setCase2(Model& m, const CaseModuli& c) {
  m.Weffyt2 = static_cast<float>(c.compressedFace);
  m.Weffyb2 = static_cast<float>(c.otherFace);
}

void setCase1(Model& m, const CaseModuli& c) {
  m.Weffyb1 = static_cast<float>(c.compressedFace);
  m.Weffyt1 = static_cast<float>(c.otherFace);
}

// The plate's two outstands in compression (case 2 of the plated
// sections), with webs webs reduced from the plate's inner face.
CaseModuli plateCompressed(const Model& m, double webs) {
  const double tf1 = m.tf1;
  return effectiveBendingCase(m, m.ezel, tf1, flangeLossPlated(m, true), webs, 0, m.hw);
}

CaseModuli flatbarRootCompressed(const Model& m) {
  const double A = m.A, h = m.h, tf1 = m.tf1, tw = m.tw, hw = m.hw, zc = m.ezel;
  const double lost = flangeLossPlated(m, true);  // the plate's width
  const double A1 = A - lost * tf1;
  const double z1 = (zc * A - lost * tf1 * tf1 / 2) / A1;
  double bc = z1 - tf1;
  if (!(bc > 0)) bc = 1;
  double rho = 1;
  if (m.ignoreWebBuckling == 0) {
    const double psi = -(hw - bc) / bc;
    rho = outstandReduction(
        plateSlenderness(m.d, tw, m.epsilon, outstandRootBucklingFactor(psi)));
  }
  if (bc > hw) bc = hw;
  const double strip = (1 - rho) * bc;
  const double zh = tf1 + rho * bc + strip / 2;
  const double A2 = A1 - tw * strip;
  const double z2 = (zc * A - tw * strip * zh - lost * tf1 * tf1 / 2) / A2;
  const double I0 = zc * zc * A + m.Iy - tw * strip * strip * strip / 12 - tw * strip * zh * zh -
                    lost * (tf1 * tf1 * tf1 / 12 + tf1 * (tf1 / 2) * (tf1 / 2));
  const double Ieff = I0 - A2 * z2 * z2;
  return {Ieff / z2, Ieff / (h - z2)};
}

CaseModuli flatbarTipCompressed(const Model& m) {
  const double A = m.A, h = m.h, ezel = m.ezel, tw = m.tw;
  const double zc = h - ezel;
  double hc = zc;
  if (!(hc > 0)) hc = 1;
  double rho = 1;
  if (m.ignoreWebBuckling == 0) {
    const double psi = -(m.hw - hc) / hc;
    rho = outstandReduction(
        plateSlenderness(m.d, tw, m.epsilon, outstandTipBucklingFactor(psi)));
  }
  const double x = (1 - rho) * hc;
  const double Aeff = A - tw * x;
  const double z = (zc * A - tw * x * x / 2) / Aeff;
  const double Ieff =
      m.Iy + A * zc * zc - tw * x * x * x / 12 - tw * x * (x / 2) * (x / 2) - Aeff * z * z;
  return {Ieff / (z - x), Ieff / (h - z)};
}

}  // namespace

double flangeLossBoxNonSym(const Model& m, bool top) {
  const double t = top ? double(m.tf1) : m.tf2;
  const double outstand = top ? m.flatWidth2 : double(m.flatWidth3);
  return internalFlangeLoss(m, m.flatWidth1, t) + 2 * outstandFlangeLoss(m, outstand, t);
}

void calcEffectiveBoxNonSym(Model& m) {
  setCase2(m, effectiveBendingCase(m, m.h - m.ezel, m.tf1, flangeLossBoxNonSym(m, true), 2));
  setCase1(m, effectiveBendingCase(m, m.ezel, m.tf2, flangeLossBoxNonSym(m, false), 2));
}

double flangeLossPlated(const Model& m, bool top) {
  if (top) return 2 * outstandFlangeLoss(m, m.flatWidth1, m.tf1);
  if (m.sectionType == section::PlateFlatbar) return 0;
  const double outstands = m.sectionType == section::PlateTee ? 2 : 1;
  return outstands * outstandFlangeLoss(m, m.flatWidth2, m.tf2);
}

void calcEffectivePlated(Model& m) {
  setCase2(m, plateCompressed(m, 1));
  setCase1(m, effectiveBendingCase(m, m.h - m.ezel, m.tf2, flangeLossPlated(m, false), 1, 0,
                                   m.hw));
}

void calcEffectivePlateFlatbar(Model& m) {
  setCase2(m, flatbarRootCompressed(m));
  setCase1(m, flatbarTipCompressed(m));
}

}  // namespace membrix
