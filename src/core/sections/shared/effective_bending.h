// The effective section in bending about y of the welded sections with
// one compressed flange and webs from flange to flange (the single-
// symmetric I, the HSQ sections), EN 1993-1-5 4.4, for one compression
// case. Distances z from the compressed outer face, lengths mm:
//   A' = A - L tf                        the flange's lost width L (the sum
//   z' = (zc A - L tf^2 / 2) / A'        of (1 - rho) c of its parts)
//   bc = z' - tf - r, at least 1 mm      compressed flat web (the weld toe
//                                        r: 0 for a web whose length w
//                                        starts at the flange's face)
//   psi = -(w - bc) / bc with w = d (or the given web length), k_sigma by
//   EN 1993-1-5 Table 4.1, rho_w of the web by d / tw (or the given
//   length over tw; 1 when ignoreWebBuckling is set or there is no web to
//   reduce, n = 0)
//   each web loses (1 - rho_w) bc between its effective parts next to the
//   flange and 0.6 rho_w bc next to the axis, centred at
//   zh = z' - 0.6 rho_w bc - (1 - rho_w) bc / 2
//   Aeff = A' - n (1 - rho_w) tw bc      n webs
//   zeff = (zc A - n (1 - rho_w) tw bc zh - L tf^2 / 2) / Aeff
//   I0 = zc^2 A + Iy - n tw ((1 - rho_w) bc)^3 / 12 - n (1 - rho_w) tw bc zh^2
//        - L (tf^3 / 12 + tf (tf / 2)^2)       about the compressed face
//   Ieff = I0 - Aeff zeff^2
// The web is reduced once, from the axis of the flange-reduced section
// (no iteration); the tension flange is not reduced.
#pragma once

namespace membrix {

struct Model;

// The effective moduli of one case at its compressed and its other face
// (mm3).
struct CaseModuli {
  double compressedFace, otherFace;
};

// zc: depth of the gross centroid below the compressed face; tf: the
// compressed flange's thickness; lostWidth: its width lost to buckling;
// webs: the number of webs. Reads A, h, Iy, d, r, tw, epsilon and
// ignoreWebBuckling.
CaseModuli effectiveBendingCase(const Model& m, double zc, double tf, double lostWidth,
                                double webs);

// The same with the web's compressed length measured from weldToe below
// the compressed flange's inner face and the web length webLength in psi
// (the routine above: r and d).
CaseModuli effectiveBendingCase(const Model& m, double zc, double tf, double lostWidth,
                                double webs, double weldToe, double webLength);

// The same with the web's slenderness lambda_p by slenderLength / tw in
// place of d / tw: a web whose flat part between the welds is its length
// in psi as well (the HSQ sections, c from weld to weld).
CaseModuli effectiveBendingCase(const Model& m, double zc, double tf, double lostWidth,
                                double webs, double weldToe, double webLength,
                                double slenderLength);

// The width of a flange part of width c and thickness t lost to buckling,
// (1 - rho) c, in uniform compression (EN 1993-1-5 Table 4.1, k_sigma = 4,
// and Table 4.2, k_sigma = 0.43), lambda_p held in single precision; 0
// when ignoreFlangeBuckling is set.
double internalFlangeLoss(const Model& m, double c, double t);
double outstandFlangeLoss(const Model& m, double c, double t);

}  // namespace membrix
