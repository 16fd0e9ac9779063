// High shear, EN 1993-1-1 6.2.8(3) and 6.2.10(3): where a shear force
// exceeds half its shear resistance, the resistances of the section are
// those of the section whose shear area carries the reduced yield strength
// (1 - rho) fy, for every action that area carries: both moments and the
// axial force, not only the moment "paired" with the shear (the web of an
// I carries Vz, and its share of Mz and of N as well). A point with both
// shears high has both shear areas reduced at once. A shear area at
// (1 - rho) fy resists as the same area (1 - rho) as wide at fy (wide
// along the axis of bending, so that its lever arm stays): the rules below
// form that section once, and every family takes from it its MV,y,Rd and
// MV,z,Rd, NV,Rd, its share a of (6.36) to (6.40) and the reduction of
// its resistances for axial force.
//
// A family describes its section about each axis as plates (WebSection):
// those that keep fy, those of the shear area of the shear across the axis
// (its webs: Vz for bending about y, Vy about z), those of the shear area
// of the shear along it, and those that lie in both shear areas. AxisRho
// gives their rho; the section with each high shear's area at (1 - rho) fy
// is shearReducedPlates.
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

// rho of the two shear forces at a point: of Vz (its shear area the webs
// of an I, of a box) and of Vy (the flanges).
struct ShearRho {
  double z = 0, y = 0;
  bool any() const { return z > 0 || y > 0; }
};
ShearRho shearRho(double VzEd, double VzRd, double VyEd, double VyRd);

// The same seen from one axis of bending: rho of the shear across the axis
// (Vz for bending about y), whose shear area is the section's `webs`, and
// of the shear along it (Vy for bending about y), whose area is `along`.
struct AxisRho {
  double across = 0, along = 0;
  bool any() const { return across > 0 || along > 0; }
};
inline AxisRho aboutAxisY(const ShearRho& r) { return {r.z, r.y}; }
inline AxisRho aboutAxisZ(const ShearRho& r) { return {r.y, r.z}; }

// The yield strength left, over fy, in a part that lies in the shear area
// of Vz (inVz), of Vy (inVy), in both or in neither: 1 less rho of each
// area it lies in, at least 0 (6.2.8(3), 6.2.10(3)). The one place a
// part's reduced strength is formed: the plates of shearReducedPlates and
// the parts of a family's own plastic section (the channel's) take it.
double shearAreaStrength(const ShearRho& rho, bool inVz, bool inVy);
double shearAreaStrength(const AxisRho& rho, bool inAcross, bool inAlong);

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

// The shear areas of Vz and of Vy (mm2), or a part of each.
struct ShearAreas {
  double z = 0, y = 0;
};

// The part of a shear area that the effective section of a class 4
// section keeps (EN 1993-1-1 6.2.2.5, 6.2.10(3)): its area less `lost`,
// the part (mm2) of it that buckling leaves out of Aeff, at least 0; rho
// unchanged. A strip that Aeff does not have carries no axial force, so
// that a high shear has nothing there to reduce: the axial resistance of
// a class 4 section under a high shear is Aeff less rho times this part,
// not rho times the gross shear area.
ReducedShearArea effectiveShearArea(const ReducedShearArea& area, double lost);

// The plastic shear resistance Vpl,Rd (kN) of a shear area (mm2), EN
// 1993-1-1 6.2.6(2): Av fy / (sqrt(3) gamma M0). rho of 6.2.8(3) follows
// Vpl,Rd also where the family's shear row takes the elastic resistance of
// 6.2.6(4), which is smaller.
double plasticShearResistance(const Model& m, double area);

// The axial resistance NV,Rd (kN) of the section whose shear areas carry
// (1 - rho) fy: NRd (A fy / gamma M0, or Aeff fy / gamma M0 in class 4)
// less rho times each shear area at fy / gamma M0. The shear areas of Vz
// and Vy add (where they overlap, as the flange parts of a rolled I's Av,
// the overlap loses both: its strength is 1 - rho_z - rho_y). In class 4
// NRd is Aeff fy / gamma M0 and each area the part of it that the
// effective section keeps (effectiveShearArea). Never below 0.
double shearReducedAxialResistance(const Model& m, double NRd,
                                   std::initializer_list<ReducedShearArea> areas);

// The section of EN 1993-1-1 6.2.9.1(5) whose shear areas carry (1 - rho)
// fy, for the reductions of MV,Rd for axial force: its Npl,Rd (kN, A fy /
// gamma M0 less `lost` mm2 at fy) and its share a of (6.36) to (6.40),
// (part - lostInPart) / (A - lost), between 0 and 0.5: part the area that
// a counts (A - 2 b tf for an I, the webs; A - 2 h t about z of a hollow
// section, its flanges), lostInPart what the shear areas lose inside it.
struct ShearReducedSection {
  double Npl;
  double a;
};
ShearReducedSection shearReducedSection(const Model& m, double part, double lostInPart,
                                        double lost);
// One shear area, lying in the part a counts (the web of an I about y, the
// webs of a hollow section about y, its flanges about z) or outside it
// (the flanges of an I about z).
ShearReducedSection shearReducedSection(const Model& m, const ReducedShearArea& shear,
                                        double part, bool shearAreaInPart);

// |NEd| / Npl,Rd of the reduced section; 1 where shear leaves it no axial
// resistance (the reduction for axial force then takes all of MV,Rd).
double reducedAxialRatio(const Model& m, const ShearReducedSection& s);

// A section of plates for bending about one axis (heights across that
// axis, in the plates' y; widths B along it): the plates that keep fy
// (parts); the plates of the shear area of the shear across the axis
// (webs: the webs for Vz about y, heights up from the underside; the
// flanges for Vy about z); the plates of the shear area of the shear along
// the axis (along: the flanges about y, the web about z); and the plates
// in both shear areas (both). A part that lies partly in a shear area (the
// corners of a rolled hollow section, which EN 1993-1-1 6.2.6(3) shares
// between A h / (b + h) and A b / (b + h)) is given as plates of the same
// place whose widths share it.
struct WebSection {
  std::vector<Plate> parts;
  std::vector<Plate> webs;
  std::vector<Plate> along;
  std::vector<Plate> both;
};

// Every plate of the section at fy (the section without shear).
std::vector<Plate> allPlates(const WebSection& section);

// The plates of the section with each high shear's area at (1 - rho) fy:
// the webs (1 - rho across) as wide, the plates along (1 - rho along), the
// plates in both (1 - rho across - rho along, at least 0); the section
// whose resistances 6.2.8(3) and 6.2.10(3) take.
std::vector<Plate> shearReducedPlates(const WebSection& section, const AxisRho& rho);
std::vector<Plate> shearReducedPlates(const WebSection& section, double rho);

// The section of the families with a web between two flanges of their
// own sizes, from the record: the bottom flange b2 x tf2 (left out with
// bottomFlange false: the plate with a flat bar), nw webs tw x hw on it,
// the top flange b1 x tf1 at the top, h - tf1 to h; the flanges are the
// shear area of Vy (along; the plate beams carry no Vy). The HSQ sections
// (their top flange lies between the webs, beside their tops), the box with
// unequal flanges, the welded single-symmetric I and the plated sections,
// whose plate is the top flange and whose stiffener's flange the bottom one.
WebSection flangedWebSection(const Model& m, double nw, bool bottomFlange);

// A section of two equal flanges b x tf, at the bottom and at the top of
// its height h, with webs of summed thickness tw between them, hw high from
// tf up: the I and channel sections about y, the webs the shear area of Vz
// and the flanges that of Vy (along).
WebSection equalFlangesSection(double h, double b, double tf, double tw, double hw);

// The section of an I or a channel for bending about z, its heights
// across the flanges (mm): the two flanges, b1 x tf1 and b2 x tf2, form the
// shear area of Vy (webs); the web, hw long and tw thick, that of Vz
// (along). An I's web and flanges are centred on the web's axis (fromBack
// false); a channel's flanges run from its back (0) to their tips, its web
// at the back, so that its plastic axis lies near the web and weakened
// flanges cost more than the share of flanges centred on the axis.
WebSection flangesAboutZ(double hw, double tw, double b1, double tf1, double b2, double tf2,
                         bool fromBack);

// The moment resistance about the section's axis (kNm) that its shear
// areas lose when they carry (1 - rho) fy, EN 1993-1-1 6.2.8(3): the
// modulus of the section less that of shearReducedPlates, each about its
// own axis, times fy / gamma M0. Plastic: the plastic moduli about the
// plastic neutral axes, where the forces balance (the axis moves towards
// the larger flange as the webs weaken); for webs between equal flanges
// this is (6.30)'s rho hw^2 tw / 4, and never less. Elastic: the smaller
// fibre moduli about the centroids, but at least the webs' own rho_across
// tw hw^2 / 6, the loss the program takes for equal flanges. 0 where no
// shear is high.
double shearMomentLoss(const Model& m, const WebSection& section, const AxisRho& rho,
                       bool plastic);
double webShearMomentLoss(const Model& m, const WebSection& section, double rho, bool plastic);

// The same for a section of class 4 (elastic): the loss of its effective
// section, whose compressed flange is `lost` (mm) narrower (EN 1993-1-5
// 4.3), with its shear areas at (1 - rho) fy. The compressed flange is the
// wall parallel to the axis at the compressed face (the flange of an I
// about y, the web of a box about z): the plate of `along` that carries
// and reaches highest (topCompressed) or lowest, of `parts` where `along`
// has none. The class 4 resistance is that of the effective section:
// where a shear area carries more of the gross section than of the
// effective one (the webs of a box about z, one of them shortened), its
// loss in the gross section would overstate the reduction; the loss is
// that of the effective section's own shear areas, as class 3 takes that
// of the gross section's.
double effectiveShearMomentLoss(const Model& m, const WebSection& section, const AxisRho& rho,
                                bool topCompressed, double lost);
double effectiveWebShearMomentLoss(const Model& m, const WebSection& section, double rho,
                                   bool topCompressed, double lost);

// The plastic moment (kNm) that the plates of the section other than its
// webs give it: its plastic resistance less that of its `webs` alone, each
// about its own plastic axis. With `webs` the walls that buckle under the
// shear across the other axis (the web of an I about z, the webs of a box
// about z, its flanges about y), what EN 1993-1-5 7.1 takes off the other
// moment's resistance, times (2 eta3 - 1)^2
// (sections/shared/web_shear_bending.h).
double partsPlasticMoment(const Model& m, const WebSection& section);

// The elastic moment resistances about y (kNm) that the shear areas of
// the section lose at its top and at its bottom fibre when they carry
// (1 - rho) fy, for the linear sum at each fibre (6.2.9.2(1)): each
// fibre's modulus about the centroid less that of shearReducedPlates about
// its own centroid, times fy / gamma M0, at least the webs' own rho_across
// tw hw^2 / 6 as shearMomentLoss takes it. At the fibre of the smaller
// modulus the loss is that of shearMomentLoss.
struct FibreMomentLoss {
  double top = 0, bottom = 0;
};
FibreMomentLoss shearFibreLoss(const Model& m, const WebSection& section, const AxisRho& rho);

// The plastic resistances of the section and of the section with its
// shear areas at (1 - rho) fy (EN 1993-1-1 6.2.9.1(2), 6.2.10(3)), each
// without axial force and under N at the centroid of the whole section,
// about the plates' own axis (mm3 at fy; 0 where N uses a section up). N
// in mm2 at the design strength.
struct PlasticUnderN {
  double whole = 0, wholeN = 0;
  double reduced = 0, reducedN = 0;
};
PlasticUnderN shearReducedPlasticUnderN(const WebSection& section, const AxisRho& rho, double N);

// The reduction of MV,Rd for axial force under high shear of the families
// whose EN gives it in closed form ((6.36) to (6.40): the doubly symmetric
// I, the hollow sections, the welded box). Those forms describe a section
// of one strength; the section of 6.2.10(3) has its shear areas at
// (1 - rho) fy, and its N-M interaction is that of its own plastic
// distribution (6.2.9.1(2)). The resistance is the smaller of
//   closedReduced: the closed form fed with the reduced section (its
//   MV,Rd, n of its Npl,Rd and its a), and
//   MV,Rd reduced for NEd as the plastic distribution of the reduced
//   section reduces it (shearReducedPlasticUnderN of the section's
//   plates: reducedN / reduced), raised by the closed form's own excess
//   over the plastic distribution of the whole section where it has one
//   (wholeFactor, MN,Rd / M,Rd of (6.36) to (6.40) without shear, over
//   wholeN / whole; up to 7 % for an I),
// so that the closed form never stands above what the reduced section's
// plastic distribution leaves by more than it stands above the whole
// section's, and meets the closed form of the whole section where rho
// vanishes at half Vpl,Rd (6.2.8(2): no step there). Never below 0.
double shearReducedClosedForm(const Model& m, const WebSection& section, const AxisRho& rho,
                              double closedReduced, double MV, double wholeFactor);

// The share of a moment resistance that a section known by its shear areas
// alone keeps (the general profile, whose record gives Az and Ay but not
// where they lie), EN 1993-1-1 6.2.8(3) and 6.2.10(3) with both shears
// high: the areas taken as far apart as A lets them, so that they share
// Az + Ay - A at least (none where they fit side by side). A fibre in one
// area keeps 1 - its rho, one in both 1 - rho_z - rho_y. Where they lie
// apart every fibre keeps at least 1 - rho of the larger rho, and so does
// the section; where the smaller lies wholly in the larger, its fibres
// keep 1 - rho_z - rho_y, and the section at least that. Between the two
// the shared fibres lose the smaller rho beside the larger in proportion
// to their share s of the smaller area, (Az + Ay - A) / min(Az, Ay), as
// 6.2.10(3) takes each area's loss in proportion to its area (the axial
// resistance loses rho_z Az + rho_y Ay whatever they share):
//   1 - max(rho_z, rho_y) - s min(rho_z, rho_y), at least 0.
// It moves continuously with the areas: Az + Ay a rounding above A costs
// the smaller rho only in proportion to that excess.
double leastShareOfShearAreas(const ShearRho& rho, double Az, double Ay, double A);

}  // namespace membrix
