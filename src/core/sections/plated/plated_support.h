// Steps shared by the plated section loaders: the refusal of dimensions
// that leave a part of no or negative size, the bending properties of a
// plate with a stiffener, the stiffener values of the lateral-torsional
// buckling calculation and the outline points.
//
// Heights y of a plate-and-stiffener section run up from the free end of
// the stiffener; the plate lies on top, its outer face at the overall
// height H.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "base/pi.h"

namespace membrix {

struct Model;
struct Plate;

namespace plated {

// Refuses dimensions that are not positive and finite, or a failed
// relation between them: "family: what".
void requirePositive(const std::string& family, std::initializer_list<double> dims);
void requireThat(bool ok, const std::string& family, const std::string& what);

// Copies b1, tf1 and tw, then sets the weld size r, the web height hw
// between plate and flange, the plate's outstand on each side of the weld
// flatWidth1 = (b1 - tw - 2 r) / 2 (flangeOutstand) and the mass g (from
// A). Returns r.
double setPlateAndWeb(Model& m, double b1, double tf1, double tw, double hw);

// The rolled and the welded angle after setBendingProperties: the plate
// and web as above, b2, tf2, d = hw - r, the outstand of the one-sided
// flange flatWidth2 = b2 - tw (the rolled angle's loader then takes its
// root fillet r1 off), tmax the largest of tf1, tf2 and tw, and
// the stiffener values with the flange's offset b2 / 2 - tw / 2.
void setAngleStiffener(Model& m, double b1, double tf1, double tw, double hw, double b2,
                       double tf2);

// Writes h = H, A, ezel (below the plate's outer face), Iy, Welyt (plate
// face), Welyb (free end) and Wely, from the area A, the height e0 of the
// centroid above the free end and Iy (mm, mm2, mm4); then ezpl and Wply
// from the plates (y up from the free end) by the exact plastic neutral
// axis, wherever it lies: in the plate, the web or the stiffener's flange.
void setBendingProperties(Model& m, double H, double A, double e0, double Iy,
                          std::span<const Plate> plates);

// The area factor of a quarter-circle rounding of the rolled angle, formed
// with the 32-bit value of pi, and its centroid from each face it joins
// (times r^2 and r).
constexpr double kRounding = 1 - kPiSingle / 4;
constexpr double kRoundingCentroid = 0.2234;

// The roundings of the rolled angle (section type 52) as the plastic
// neutral axis sees them, heights up from the free end: each a strip of
// its area and centroid bearing on the flange's inner face at tf2 (0.4468
// r high, k r / 0.4468 wide), the root fillet r1 added on the web, the toe
// rounding r2 cut from the flange (negative width); x from 0. None for a
// radius of 0.
std::vector<Plate> roundingStrips(double r1, double r2, double tf2);

// The stiffener values of the lateral-torsional buckling calculation:
// stiffenerWebArea Aw = hw tw, stiffenerFlangeArea Af = tf2 b2 and the
// stiffener's lateral second moment Iz = Af b2^2 / 12 + Af e^2 / (1 + Af / Aw)
// with e the offset of the flange's centre from the web's centre line
// (the web's own lateral term left out).
void setStiffenerValues(Model& m, double hw, double tw, double b2, double tf2,
                        double e);

// Outline points 1 to n (x, y in mm; y down from the top face).
void setOutlinePoints(Model& m, std::span<const std::array<double, 2>> points);

// A dimension in the designations and size lists: the general form of its
// single-precision value ("20", "12.5").
std::string dim(const Model& m, double value);

}  // namespace plated
}  // namespace membrix
