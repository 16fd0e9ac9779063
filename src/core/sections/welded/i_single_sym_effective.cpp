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
// Bending about z (effectiveModulusAboutZ, shared with the I sections):
// Mz compresses one outstand of each flange, the tip the most (k_sigma of
// EN 1993-1-5 Table 4.2 with psi of the root over the tip); only those
// outstands lose (1 - rho) c at their tips, the centroid moves away from
// them, and Weff,z = Ieff over the farther fibre that the effective
// section keeps.
//
// Where this departs from the earlier routine: Weffz was (tf1 b1e^3 +
// tf2 b2e^3) / 12 / (max(b1e, b2e) / 2) with b_e = b - (1 - rho) c and
// k_sigma 0.57, which spreads the loss over both tips of a flange, keeps
// the centroid on the web and leaves the web out. EN 1993-1-5 4.3(4)
// takes the section under Mz alone: the tension-side tips stay whole, and
// the farther fibre of the section that remains is a tension tip, so the
// rule gave a larger Weff,z than the section has (211 315 for 194 000 mm3
// on a 400 x 8 bottom flange in S460).
//
// Every reduction factor is at most 1 (EN 1993-1-5 4.4(2)).
//
// eNy: the centroid of Aeff moves away from the strips that uniform
// compression takes out (EN 1993-1-1 6.2.2.5(4)); up when the web strip,
// in the middle of the web, lies below the gross centroid.
#include <cmath>

#include "model/model.h"
#include "sections/shared/effective_bending.h"
#include "sections/shared/high_shear.h"
#include "sections/shared/plate_buckling.h"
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

namespace {

// The web's strip that uniform compression takes out (mm2), k_sigma 4.
double webLossUniform(const Model& m) {
  double rhoW = 1;
  if (m.ignoreWebBuckling == 0)
    rhoW = internalReductionUniform(plateSlenderness(m.d, m.tw, m.epsilon, 4.0));
  return (1 - rhoW) * m.d * m.tw;
}

}  // namespace

ShearAreas effectiveShearLossISingleSym(const Model& m) {
  return {webLossUniform(m), flangeLossISingleSym(m, true) * double(m.tf1) +
                                 flangeLossISingleSym(m, false) * double(m.tf2)};
}

void calcEffectiveISingleSym(Model& m) {
  const double c1 = m.flatWidth1, c2 = m.flatWidth2;
  const double tf1 = m.tf1, tf2 = m.tf2;

  // Uniform compression: the outstands (k_sigma 0.43) and the web (4).
  const double width1 = flangeLossISingleSym(m, true);
  const double width2 = flangeLossISingleSym(m, false);
  const double lost1 = width1 * tf1, lost2 = width2 * tf2;
  const double lostWeb = webLossUniform(m);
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
  m.Weffz = static_cast<float>(effectiveModulusAboutZ(
      m.A, m.Iz, {{m.b1, tf1, c1}, {m.b2, tf2, c2}}, m.epsilon, m.ignoreFlangeBuckling == 0));
}

}  // namespace membrix
