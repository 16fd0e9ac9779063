// High shear, EN 1993-1-1 6.2.8(3) and 6.2.10(3): where a shear force
// exceeds half its shear resistance, the resistances of the section to
// bending and to axial force are those of the section whose shear area
// carries the reduced yield strength (1 - rho) fy. A shear area at
// (1 - rho) fy resists as the same area (1 - rho) as wide at fy: the rules
// below form that section once, and every family takes its axial
// resistance, its share a of (6.36) to (6.40) and, for the sections with
// unequal flanges about y, and about z for the channels and the
// single-symmetric I, its moment resistance from it.
//
// Shared by the I and channel sections, the welded single-symmetric I, the
// hollow sections, the welded boxes (types 23 and 27), the tube, the HSQ
// sections, the plated sections, the flat bar, the general profile and the
// rolled angles. Forces kN, moments kNm, areas mm2.
#pragma once

#include <initializer_list>
#include <vector>

#include "sections/shared/section_parts.h"

namespace membrix {

// rho of EN 1993-1-1 6.2.8(3) and 6.2.10(3), the one place it is formed:
// (2 VEd / VRd - 1)^2, at most 1, where VEd exceeds half of VRd (the
// shear resistance the clause names, Vpl,Rd or Vc,Rd of the family); 0
// otherwise, so that a shear force up to half its resistance leaves the
// resistances whole.
double shearReduction(double VEd, double VRd);

struct Model;

// The shear area of one shear force at (1 - rho) fy: rho of 6.2.8(3) for
// VEd and VRd (0 up to half VRd, shearReduction) and the area (mm2) whose
// yield strength it reduces, the walls the family's MV,Rd takes.
struct ReducedShearArea {
  double rho = 0;
  double area = 0;
  // The area lost at fy, rho times the shear area (mm2).
  double lost() const { return rho * area; }
  // The yield strength left in the shear area over fy, 1 - rho. An
  // elastic check at a fibre of the shear area measures the fibre's stress
  // against (1 - rho) fy: its elastic resistances there are (1 - rho) times
  // those at fy.
  double strength() const { return 1 - rho; }
};
ReducedShearArea reducedShearArea(double VEd, double VRd, double area);

// The plastic shear resistance Vpl,Rd (kN) of a shear area (mm2), EN
// 1993-1-1 6.2.6(2): Av fy / (sqrt(3) gamma M0). rho of 6.2.8(3) follows
// Vpl,Rd also where the family's shear row takes the elastic resistance of
// 6.2.6(4), which is smaller.
double plasticShearResistance(const Model& m, double area);

// The axial resistance NV,Rd (kN) of the section whose shear areas carry
// (1 - rho) fy: NRd (A fy / gamma M0, or Aeff fy / gamma M0 in class 4)
// less rho times each shear area at fy / gamma M0. The shear areas of Vz
// and Vy lie in different walls and add. In class 4 the whole shear area
// is taken off Aeff, its parts that buckling leaves out as well (on the
// safe side). Never below 0.
double shearReducedAxialResistance(const Model& m, double NRd,
                                   std::initializer_list<ReducedShearArea> areas);

// The section of EN 1993-1-1 6.2.9.1(5) for the reduction of MV,Rd for
// axial force where one shear is high: its Npl,Rd (kN, from A fy / gamma
// M0) and its share a of (6.36) to (6.40), (part - lost) / (A - lost) when
// the shear area lies in the part that a counts (the web of an I about y,
// the webs of a hollow section about y, its flanges about z), part / (A -
// lost) when it does not (the flanges of an I about z), at most 0.5. part:
// the area that a counts (mm2), as A - 2 b tf for an I.
struct ShearReducedSection {
  double Npl;
  double a;
};
ShearReducedSection shearReducedSection(const Model& m, const ReducedShearArea& shear,
                                        double part, bool shearAreaInPart);

// |NEd| / Npl,Rd of the reduced section; 1 where shear leaves it no axial
// resistance (the reduction for axial force then takes all of MV,Rd).
double reducedAxialRatio(const Model& m, const ShearReducedSection& s);

// A section of plates for bending about one axis (heights across that
// axis, in the plates' y): the plates that keep fy, and the plates that
// form the shear area of the shear across it, the webs for Vz (bending
// about y, heights up from the underside), the flanges for Vy (bending
// about z, flangesAboutZ).
struct WebSection {
  std::vector<Plate> parts;
  std::vector<Plate> webs;
};

// The section of the families with a web between two flanges of their
// own sizes, from the record: the bottom flange b2 x tf2 (left out with
// bottomFlange false: the plate with a flat bar), nw webs tw x hw on it,
// the top flange b1 x tf1 at the top, h - tf1 to h. The HSQ sections
// (their top flange lies between the webs, beside their tops), the box with
// unequal flanges, the welded single-symmetric I and the plated sections,
// whose plate is the top flange and whose stiffener's flange the bottom one.
WebSection flangedWebSection(const Model& m, double nw, bool bottomFlange);

// A section of two equal flanges b x tf, at the bottom and at the top of
// its height h, with webs of summed thickness tw between them, hw high from
// tf up: the I and channel sections and the hollow sections about y (a
// hollow section about z turned on its side).
WebSection equalFlangesSection(double h, double b, double tf, double tw, double hw);

// The section of an I or a channel for bending about z, its heights
// across the flanges (mm): the web, hw long and tw thick, keeps fy; the
// two flanges, b1 x tf1 and b2 x tf2, form the shear area of Vy. An I's
// web and flanges are centred on the web's axis (fromBack false); a
// channel's flanges run from its back (0) to their tips, its web at the
// back, so that its plastic axis lies near the web and weakened flanges
// cost more than the share of flanges centred on the axis.
WebSection flangesAboutZ(double hw, double tw, double b1, double tf1, double b2, double tf2,
                         bool fromBack);

// The plates of the section with the plates of its shear area (1 - rho) as
// wide: the section whose shear area carries (1 - rho) fy.
std::vector<Plate> shearReducedPlates(const WebSection& section, double rho);

// The moment resistance about the section's axis (kNm) that the webs (the
// plates of its shear area) lose
// when they carry (1 - rho) fy, EN 1993-1-1 6.2.8(3): the modulus of the
// section less that of the section whose webs are (1 - rho) as wide, each
// about its own axis, times fy / gamma M0. Plastic: the plastic moduli
// about the plastic neutral axes, where the forces balance (the axis moves
// towards the larger flange as the webs weaken); for equal flanges this is
// (6.30)'s rho hw^2 tw / 4, and never less. Elastic: the smaller fibre
// moduli about the centroids, but at least the webs' own rho tw hw^2 / 6,
// the loss the program takes for equal flanges.
double webShearMomentLoss(const Model& m, const WebSection& section, double rho, bool plastic);

// The same for a section of class 4 (elastic): the larger of the loss in
// the gross section and in its effective section, whose compressed flange,
// the plate of `parts` that reaches highest (topCompressed) or lowest, is
// `lost` (mm) narrower (EN 1993-1-5 4.3). Where the effective flanges
// differ, the webs at (1 - rho) fy cost the effective section's modulus
// more than their own share (up to 7 % of MV,Rd near VRd for an I with a
// slender compression flange).
double effectiveWebShearMomentLoss(const Model& m, const WebSection& section, double rho,
                                   bool topCompressed, double lost);

// The plastic moment (kNm) that the plates `parts` of the section give it:
// its plastic resistance less that of its `webs` alone, each about its own
// plastic axis. With `parts` the walls that buckle under the shear across
// the other axis (the web of an I about z, the webs of a box about z, its
// flanges about y), what EN 1993-1-5 7.1 takes off the other moment's
// resistance, times (2 eta3 - 1)^2 (sections/shared/web_shear_bending.h).
double partsPlasticMoment(const Model& m, const WebSection& section);

// The elastic moment resistances about y (kNm) that the webs of the
// section lose at its top and at its bottom fibre when they carry
// (1 - rho) fy, for the linear sum at each fibre (6.2.9.2(1)): each
// fibre's modulus about the centroid less that of the section whose webs
// are (1 - rho) as wide about its own centroid, times fy / gamma M0, at
// least the webs' own rho tw hw^2 / 6 as webShearMomentLoss takes it. At
// the fibre of the smaller modulus the loss is that of webShearMomentLoss.
struct FibreMomentLoss {
  double top = 0, bottom = 0;
};
FibreMomentLoss webShearFibreLoss(const Model& m, const WebSection& section, double rho);

}  // namespace membrix
