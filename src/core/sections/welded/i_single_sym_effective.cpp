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
//
// eNy: the centroid of Aeff moves away from the strips that uniform
// compression takes out (EN 1993-1-1 6.2.2.5(4)); up when the web strip,
// in the middle of the web, lies below the gross centroid.
#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "sections/plate_buckling.h"
#include "sections/welded/effective_bending.h"
#include "sections/welded/i_single_sym.h"

namespace membrix {
namespace {

double outstand(const Model& m, double c, double tf, double kSigma) {
  if (m.ignoreFlangeBuckling != 0) return 1;
  return outstandReduction(plateSlenderness(c, tf, m.epsilon, kSigma));
}

}  // namespace

double flangeLossISingleSym(const Model& m, bool top) {
  const double c = top ? m.flatWidth1 : m.flatWidth2;
  return 2 * (1 - outstand(m, c, top ? double(m.tf1) : m.tf2, 0.43)) * c;
}

void calcEffectiveISingleSym(Model& m) {
  const double c1 = m.flatWidth1, c2 = m.flatWidth2;
  const double tf1 = m.tf1, tf2 = m.tf2;

  // Uniform compression: the outstands (k_sigma 0.43) and the web (4).
  const double width1 = flangeLossISingleSym(m, true);
  const double width2 = flangeLossISingleSym(m, false);
  double rhoW = 1;
  if (m.ignoreWebBuckling == 0)
    rhoW = internalReductionUniform(plateSlenderness(m.d, m.tw, m.epsilon, 4.0));
  const double lost1 = width1 * tf1, lost2 = width2 * tf2;
  const double lostWeb = (1 - rhoW) * m.d * m.tw;
  m.Aeff = static_cast<float>(m.A - lost1 - lost2 - lostWeb);
  // The flange strips lie at the flange mid-planes, the web strip in the
  // middle of the flat web (heights from the underside).
  m.eNy = centroidShift(m.Aeff, m.ezel,
                        {{lost1, m.h - tf1 / 2}, {lost2, tf2 / 2}, {lostWeb, tf2 + m.hw / 2.0}});

  // Case 2, top flange in compression; case 1, bottom flange.
  const double ezel = m.ezel;
  const CaseModuli top = effectiveBendingCase(m, m.h - ezel, tf1, width1, 1);
  m.Weffyt2 = static_cast<float>(top.compressedFace);
  m.Weffyb2 = static_cast<float>(top.otherFace);
  const CaseModuli bottom = effectiveBendingCase(m, ezel, tf2, width2, 1);
  m.Weffyb1 = static_cast<float>(bottom.compressedFace);
  m.Weffyt1 = static_cast<float>(bottom.otherFace);

  // Bending about z.
  const double b1e = m.b1 - (1 - outstand(m, c1, tf1, 0.57)) * c1;
  const double b2e = m.b2 - (1 - outstand(m, c2, tf2, 0.57)) * c2;
  const double Izeff = (tf1 * b1e * b1e * b1e + tf2 * b2e * b2e * b2e) / 12;
  m.Weffz = static_cast<float>(Izeff / (std::max(b1e, b2e) / 2));
}

}  // namespace membrix
