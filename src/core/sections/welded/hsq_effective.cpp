// Effective cross-sections of the HSQ sections in bending about y by the
// effective width method of EN 1993-1-5 4.4, for both compression cases.
// Computed for every section; the resistances use them where a case is
// class 4.
//
// For the compressed flange "f" (the top flange b1 x tf1 in case 2, the
// bottom flange in case 1) with its reduced parts i (the internal part
// c = b1 with kσ = 4; in case 1 also the two outstands with kσ = 0.43),
// each losing the width (1 - rho_i) c_i, and distances z from the
// compressed face (zc = h - ezel in case 2, ezel in case 1):
//   A' = A - sum (1 - rho_i) c_i tf
//   z' = (zc A - sum (1 - rho_i) c_i tf^2 / 2) / A'     its centroid
//   bc = z' - tf - r, at least 1 mm                     compressed web
//   psi = -(d - bc) / bc, kσ by EN 1993-1-5 Table 4.1, rho_w of the web
//   each web loses (1 - rho_w) bc between 0.4 rho_w bc next to the flange
//   and 0.6 rho_w bc next to the axis, centred at
//   zh = z' - 0.6 rho_w bc - (1 - rho_w) bc / 2
//   Aeff = A' - (1 - rho_w) 2 tw bc
//   zeff = (zc A - (1 - rho_w) 2 tw bc zh - sum (1 - rho_i) c_i tf^2 / 2) / Aeff
//   I0 = zc^2 A + Iy - 2 tw ((1 - rho_w) bc)^3 / 12 - (1 - rho_w) 2 tw bc zh^2
//        - sum (1 - rho_i) c_i (tf^3 / 12 + tf (tf / 2)^2)   about the face
//   Ieff = I0 - Aeff zeff^2; Weff at the compressed face Ieff / zeff, at
//   the other Ieff / (h - zeff).
// The web is reduced once, from the axis of the flange-reduced section
// (no iteration); the tension flange is not reduced. The slenderness
// lambda_p is held in single precision; every reduction factor is at most
// 1 (EN 1993-1-5 4.4(2)). ignoreFlangeBuckling sets every flange factor
// to 1, ignoreWebBuckling the web factor.
//
// Type 24 and type 25 run one routine: they differ only in the widths of
// the outstands of the bottom flange (bottomOutstands), and both reduce
// the two outstands, each by its own width (for type 25 c - r beside the
// left web and aOverhang - r beside the right one, either of which can be
// the wider).
#include <cmath>

#include "model/model.h"
#include "sections/plate_buckling.h"
#include "sections/welded/hsq.h"

namespace membrix {
namespace {

// A flange part of width c that keeps rho c of it.
struct FlangePart {
  double c, rho;
  double lost() const { return (1 - rho) * c; }
};

float slenderness(double c, double t, double eps, double kSigma) {
  return static_cast<float>(plateSlenderness(c, t, eps, kSigma));
}

double internalPart(const Model& m, double c, double t) {
  if (m.ignoreFlangeBuckling != 0) return 1;
  return internalReductionUniform(slenderness(c, t, m.epsilon, 4.0));
}

double outstandPart(const Model& m, double c, double t) {
  if (m.ignoreFlangeBuckling != 0) return 1;
  return outstandReduction(slenderness(c, t, m.epsilon, 0.43));
}

// The effective moduli of one case at its compressed and its other face
// (mm3). zc: depth of the gross centroid below the compressed face; tf:
// the compressed flange's thickness; parts: its reduced parts.
struct CaseModuli {
  float compressedFace, otherFace;
};

template <std::size_t N>
CaseModuli bendingCase(const Model& m, double zc, double tf, const FlangePart (&parts)[N]) {
  const double A = m.A, h = m.h, d = m.d, tw = m.tw;
  double lostArea = 0, lostMoment = 0, lostInertia = 0;
  for (const FlangePart& p : parts) {
    lostArea += p.lost() * tf;
    lostMoment += p.lost() * tf * tf / 2;
    lostInertia += p.lost() * tf * tf * tf / 12 + p.lost() * tf * (tf / 2) * (tf / 2);
  }
  const double A1 = A - lostArea;
  const double z1 = (zc * A - lostMoment) / A1;
  double bc = z1 - tf - m.r;
  if (!(bc > 0)) bc = 1;
  const double psi = -(d - bc) / bc;
  double rhoW = 1;
  if (m.ignoreWebBuckling == 0)
    rhoW = internalReduction(slenderness(d, tw, m.epsilon, internalBucklingFactor(psi)), psi);
  const double lostWeb = (1 - rhoW) * bc;  // each web
  const double zh = z1 - 0.6 * rhoW * bc - lostWeb / 2;
  const double Aeff = A1 - lostWeb * 2 * tw;
  const double zeff = (zc * A - lostWeb * 2 * tw * zh - lostMoment) / Aeff;
  const double I0 = zc * zc * A + m.Iy - 2 * tw * lostWeb * lostWeb * lostWeb / 12 -
                    lostWeb * 2 * tw * zh * zh - lostInertia;
  const double Ieff = I0 - Aeff * zeff * zeff;
  return {static_cast<float>(Ieff / zeff), static_cast<float>(Ieff / (h - zeff))};
}

void calcEffectiveHSQ(Model& m) {
  const double b1 = m.flatWidth1, tf1 = m.tf1, tf2 = m.tf2, ezel = m.ezel;

  // Case 2: the top flange in compression.
  const FlangePart top[] = {{b1, internalPart(m, b1, tf1)}};
  const CaseModuli case2 = bendingCase(m, m.h - ezel, tf1, top);
  m.Weffyt2 = case2.compressedFace;
  m.Weffyb2 = case2.otherFace;

  // Case 1: the bottom flange in compression, between and beside the webs.
  const Outstands out = bottomOutstands(m);
  const FlangePart bottom[] = {{b1, internalPart(m, b1, tf2)},
                               {out.left, outstandPart(m, out.left, tf2)},
                               {out.right, outstandPart(m, out.right, tf2)}};
  const CaseModuli case1 = bendingCase(m, ezel, tf2, bottom);
  m.Weffyb1 = case1.compressedFace;
  m.Weffyt1 = case1.otherFace;
}

}  // namespace

void calcEffectiveHSQSym(Model& m) { calcEffectiveHSQ(m); }

void calcEffectiveHSQNonSym(Model& m) { calcEffectiveHSQ(m); }

}  // namespace membrix
