// The parts a section is built from where its family describes it plate by
// plate (the welded and plated sections, the boxes, the shear areas of the
// high-shear rules): the plate table with its sums (area, centroid, second
// moments by the parallel-axis rule, St Venant torsion constant).
//
// Coordinates in mm: x to the right, y upward. A plate is its width B
// (along x), its height T (along y) and its lower left corner (x0, y0).
// Two plates side by side at the same height (the webs of a box) may be
// given as one plate of their summed width. A plate of negative width takes
// area away from the plates it overlaps (the toe rounding of a rolled
// angle cut from its flange).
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

}  // namespace membrix
