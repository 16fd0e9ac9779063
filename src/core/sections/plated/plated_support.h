// Steps shared by the plated section loaders: the refusal of dimensions
// that leave a part of no or negative size, the weld size, the bending
// properties of a plate with a stiffener, the stiffener values of the
// lateral-torsional buckling calculation and the outline points.
//
// Heights y of a plate-and-stiffener section run up from the free end of
// the stiffener; the plate lies on top, its outer face at the overall
// height H.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>

namespace membrix {

struct Model;
struct Plate;

namespace plated {

// Refuses dimensions that are not positive and finite, or a failed
// relation between them: "family: what".
void requirePositive(const std::string& family, std::initializer_list<double> dims);
void requireThat(bool ok, const std::string& family, const std::string& what);

// Weld size of a web: tw / 2, at least 4 mm. It reduces the flat widths.
double weldSize(double tw);

// Writes h = H, A, ezel (below the plate's outer face), Iy, Welyt (plate
// face), Welyb (free end) and Wely, from the area A, the height e0 of the
// centroid above the free end and Iy (mm, mm2, mm4); then ezpl and Wply
// from the plates (y up from the free end) by the exact plastic neutral
// axis, wherever it lies: in the plate, the web or the stiffener's flange.
void setBendingProperties(Model& m, double H, double A, double e0, double Iy,
                          std::span<const Plate> plates);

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
