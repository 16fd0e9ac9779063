// Sections welded from rectangular plates (the single-symmetric I, the HSQ
// sections, the plated sections): the plate table with its sums (area,
// centroid, second moments by the parallel-axis rule, St Venant torsion
// constant) and the plastic neutral axis for bending about the horizontal
// axis with the plastic modulus about it.
//
// Coordinates in mm: x to the right, y upward. A plate is its width B
// (along x), its height T (along y) and its lower left corner (x0, y0).
// Two plates side by side at the same height (the webs of a box) may be
// given as one plate of their summed width.
#pragma once

#include <span>

namespace membrix {

struct Plate {
  double B, T, x0, y0;
};

struct PlateSums {
  double A;       // mm2
  double xc, yc;  // centroid, mm
  double Iy;      // about the horizontal axis through the centroid, mm4
  double Iz;      // about the vertical axis through the centroid, mm4
  // St Venant torsion constant, sum of (long side) (short side)^3 / 3 of the
  // plates (a square plate counts B T^3 / 3), accumulated in single
  // precision; mm4.
  float It;
};

PlateSums plateSums(std::span<const Plate> plates);

// Height of the plastic neutral axis of bending about the horizontal axis,
// found by a scan: the trial heights e = 2.1, 2.2, 2.3 ... mm (each step
// e + 0.1 rounded to single precision, so that the steps accumulate in
// single precision) are tried in turn, and the first at which the area
// below reaches half the total area is the result. It lies at most 0.1 mm
// (plus the drift of the steps) above the exact axis, and never below
// 2.1 mm.
//
// The scan is bounded by the top of the highest plate: every plate area
// must be positive, otherwise (or when nothing is found below that top) it
// throws CalcFailure instead of running on.
float plasticAxisScan(std::span<const Plate> plates);

// Plastic modulus about the horizontal axis at the height e (mm3): each
// plate's area times the distance of its centroid from e, a plate cut by
// the axis as its two parts. Accumulated in single precision.
float plasticModulus(std::span<const Plate> plates, double e);

}  // namespace membrix
