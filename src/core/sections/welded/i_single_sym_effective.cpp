// Effective cross-section of the welded single-symmetric I by the effective
// width method of EN 1993-1-5 4.4 (Tables 4.1 and 4.2): Aeff for uniform
// compression, the effective moduli at both fibres for each sense of My,
// Weffz for Mz. Computed for every section; the resistances use them where
// a class is 4, and a section of stocky plates gets its gross values.
//
// Bending about y, for the compressed flange "c" (flange 1 in case 2,
// flange 2 in case 1), distances from the compressed outer face:
//   A1 = A - 2 (1 - rho_f) c tf                  flange reduced
//   z1 = (zc A - (1 - rho_f) c tf^2) / A1          its centroid, zc = h - ezel
//                                                  (case 2) or ezel (case 1)
//   bc = z1 - tf - r                               compressed flat web
//   psi = -(d - bc) / bc, k_sigma by Table 4.1, rho_w of the web
//   the ineffective strip (1 - rho_w) bc next to 0.6 rho_w bc at the axis,
//   its centre zh = z1 - 0.6 rho_w bc - (1 - rho_w) bc / 2
//   A2, z2 the effective section and its centroid, Ieff about z2,
//   Weff at the compressed face Ieff / z2, at the other Ieff / (h - z2).
// The web is reduced once, from the axis of the flange-reduced section.
//
// Bending about z: one outstand of each flange in compression (k_sigma =
// 0.57), effective widths b - (1 - rho) c, the web left out:
// Weffz = (tf1 b1e^3 + tf2 b2e^3) / 12 / (max(b1e, b2e) / 2).
//
// Every reduction factor is at most 1 (EN 1993-1-5 4.4(2)).
#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "sections/plate_buckling.h"
#include "sections/welded/i_single_sym.h"

namespace membrix {
namespace {

// The effective moduli of one bending case at its compressed and its
// other face (mm3).
struct CaseModuli {
  double compressedFace, otherFace;
};

// zc: distance of the elastic axis from the compressed face; c, tf: the
// compressed flange's outstand and thickness; rhoF its reduction factor.
CaseModuli bendingCase(const Model& m, double zc, double c, double tf, double rhoF) {
  const double A = m.A, h = m.h, d = m.d, tw = m.tw;
  const double lostFlange = (1 - rhoF) * c;  // width lost at each outstand
  const double A1 = A - 2 * lostFlange * tf;
  const double z1 = (zc * A - lostFlange * tf * tf) / A1;
  double bc = z1 - tf - m.r;
  if (!(bc > 0)) bc = 1;
  const double psi = -(d - bc) / bc;
  double rhoW = 1;
  if (m.ignoreWebBuckling == 0)
    rhoW = internalReduction(
        plateSlenderness(d, tw, m.epsilon, internalBucklingFactor(psi)), psi);
  const double strip = (1 - rhoW) * bc;
  const double A2 = A1 - tw * strip;
  const double zh = z1 - 0.6 * rhoW * bc - strip / 2;
  const double z2 = (zc * A - lostFlange * tf * tf - tw * strip * zh) / A2;
  // Second moment about the compressed face, then about z2.
  const double I0 = zc * zc * A + m.Iy - tw * strip * strip * strip / 12 -
                    tw * strip * zh * zh - 2 * lostFlange * tf * tf * tf / 12 -
                    2 * lostFlange * tf * (tf / 2) * (tf / 2);
  const double Ieff = I0 - A2 * z2 * z2;
  return {Ieff / z2, Ieff / (h - z2)};
}

double outstand(const Model& m, double c, double tf, double kSigma) {
  if (m.ignoreFlangeBuckling != 0) return 1;
  return outstandReduction(plateSlenderness(c, tf, m.epsilon, kSigma));
}

}  // namespace

void calcEffectiveISingleSym(Model& m) {
  const double c1 = m.flatWidth1, c2 = m.flatWidth2;
  const double tf1 = m.tf1, tf2 = m.tf2;

  // Uniform compression: the outstands (k_sigma 0.43) and the web (4).
  const double rho1 = outstand(m, c1, tf1, 0.43);
  const double rho2 = outstand(m, c2, tf2, 0.43);
  double rhoW = 1;
  if (m.ignoreWebBuckling == 0)
    rhoW = internalReductionUniform(plateSlenderness(m.d, m.tw, m.epsilon, 4.0));
  m.Aeff = static_cast<float>(m.A - 2 * (1 - rho1) * c1 * tf1 -
                              2 * (1 - rho2) * c2 * tf2 - (1 - rhoW) * m.d * m.tw);

  // Case 2, top flange in compression; case 1, bottom flange.
  const double ezel = m.ezel;
  const CaseModuli top = bendingCase(m, m.h - ezel, c1, tf1, rho1);
  m.Weffyt2 = static_cast<float>(top.compressedFace);
  m.Weffyb2 = static_cast<float>(top.otherFace);
  const CaseModuli bottom = bendingCase(m, ezel, c2, tf2, rho2);
  m.Weffyb1 = static_cast<float>(bottom.compressedFace);
  m.Weffyt1 = static_cast<float>(bottom.otherFace);

  // Bending about z.
  const double b1e = m.b1 - (1 - outstand(m, c1, tf1, 0.57)) * c1;
  const double b2e = m.b2 - (1 - outstand(m, c2, tf2, 0.57)) * c2;
  const double Izeff = (tf1 * b1e * b1e * b1e + tf2 * b2e * b2e * b2e) / 12;
  m.Weffz = static_cast<float>(Izeff / (std::max(b1e, b2e) / 2));
}

}  // namespace membrix
