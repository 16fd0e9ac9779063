// Effective widths of flat plate parts, EN 1993-1-5 4.4: plate slenderness,
// buckling factor of an internal element and the reduction factor rho of
// internal and outstand elements. Shared by every family with class 4 parts.
//
// rho is capped at 1 (EN 1993-1-5 4.4(2) gives rho <= 1): just above the
// slenderness limit the formula alone gives a value slightly above 1.
#pragma once

#include <initializer_list>

namespace membrix {

// EN 1993-1-5 4.4(2): lambda_p = (b / t) / (28.4 epsilon sqrt(k_sigma)).
// width and t in mm.
double plateSlenderness(double width, double t, double epsilon,
                        double kSigma);

// Outstand element, EN 1993-1-5 (4.3): rho = (lambda_p - 0.188) / lambda_p^2
// when lambda_p > 0.748 (compared as 32-bit values), else 1.
double outstandReduction(double lambdaP);

// Buckling factor of an outstand whose free edge (its tip) is the more
// compressed, EN 1993-1-5 Table 4.2: 0.57 - 0.21 psi + 0.07 psi^2, psi the
// stress at the supported edge over the stress at the tip. The table
// stops at psi = -3; below it the factor of psi = -3 (1.83), which the
// factor only grows beyond.
double outstandTipBucklingFactor(double psi);

// Buckling factor of an outstand whose supported edge is the more
// compressed (its tip the less compressed or in tension), EN 1993-1-5
// Table 4.2, psi the stress at the tip over the stress at the supported
// edge: 0.578 / (psi + 0.34) for 1 >= psi >= 0 (0.43 at 1, 1.70 at 0),
// 1.7 - 5 psi + 17.1 psi^2 for 0 > psi > -1, 23.8 for psi <= -1 (the
// table stops at -1; the factor only grows beyond).
double outstandRootBucklingFactor(double psi);

// Internal element in uniform compression (k_sigma = 4), EN 1993-1-5 (4.2)
// with psi = 1: rho = (lambda_p - 0.22) / lambda_p^2 when lambda_p > 0.673
// (compared as 32-bit values), else 1.
double internalReductionUniform(double lambdaP);

// Buckling factor k_sigma of an internal element under the stress ratio psi,
// EN 1993-1-5 Table 4.1.
double internalBucklingFactor(double psi);

// Internal element under the stress ratio psi, EN 1993-1-5 (4.2):
// rho = (lambda_p - 0.055 (3 + psi)) / lambda_p^2 when lambda_p is above
// 0.5 + sqrt(0.085 - 0.055 psi) (compared as 32-bit values), else 1.
double internalReduction(double lambdaP, double psi);

// A strip that the effective area leaves out: its area (mm2) and the
// position of its centre (mm, on the axis the centroid is measured along).
struct LostStrip {
  double area, at;
};

// How far the centroid of the effective area Aeff lies from the gross
// centroid `centroid` once the strips are taken out (mm, along the same
// axis, positive where `at` grows): -sum(area (at - centroid)) / Aeff.
double centroidShift(double Aeff, double centroid, std::initializer_list<LostStrip> strips);

// A flange centred on the axis of the web, as bending about z sees it: its
// width b, thickness t and the flat part c of each outstand (from the weld
// or the root radius to the tip), mm.
struct FlangeAboutZ {
  double b, t, c;
};

// Weff,z (mm3) of a section whose flanges are centred on its web (the I
// with equal or unequal flanges) under Mz alone, EN 1993-1-5 4.3(4) and
// 4.4 with EN 1993-1-1 6.2.5(2). Mz compresses one outstand of each
// flange, its tip the most: k_sigma of Table 4.2 with psi = (b / 2 - c) /
// (b / 2), the stress of the gross section at the root over that at the
// tip; the outstand keeps rho c next to the root and loses (1 - rho) c at
// its tip; the outstands on the tension side are whole. The centroid of
// the effective section moves away from the lost strips, and Weff,z is
// Ieff over the larger distance from it to a fibre the section keeps: a
// tension-side tip or the cut edge of a reduced one, not the tip that is
// gone. A, Iz of the gross section; `reduce` false (flange buckling not
// taken into account) or nothing lost gives Iz / (b_max / 2).
double effectiveModulusAboutZ(double A, double Iz, std::initializer_list<FlangeAboutZ> flanges,
                              double epsilon, bool reduce);

}  // namespace membrix
