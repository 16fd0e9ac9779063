// Resistances of hollow sections and boxes, EN 1993-1-1: tension 6.2.3,
// compression 6.2.4, bending 6.2.5 (plastic in class 1 and 2 unless
// elasticDesign, elastic in class 3, effective in class 4), shear 6.2.6
// with the shear buckling of EN 1993-1-5 5 (transverse stiffeners at the
// supports only, non-rigid end post), bending and shear 6.2.8, bending and
// axial force 6.2.9.1(5) for rectangular hollow sections. Resistances with
// gamma M0: forces N / 1000 -> kN, moments Nmm / 10^6 -> kNm.
//
// Shear areas, EN 1993-1-1 6.2.6(3): A h / (b + h) in z and A b / (b + h)
// in y for the rolled hollow sections, 2 hw tw and 2 innerWidth tf for the
// welded box. A wall with hw / tw (innerWidth / tf) above 72 epsilon / eta
// (compared as 32-bit values) buckles in shear; its flanges then take
// 2 innerWidth tf as the shear area in y.
//
// Where this departs from the plain formulas:
// - Shear buckling never makes a wall stronger than it yields in shear:
//   VzRd is at most VplzRd and VyRd at most VplyRd (EN 1993-1-1 6.2.6(1)).
//   chi_w = eta alone would give a slightly slender wall up to 20 % more
//   than a stocky one.
// - MN,y,Rd and MN,z,Rd are never below 0: with |NEd| above Npl,Rd the
//   formulas alone give negative resistances.
// - A high shear reduces the yield strength of its shear area for every
//   action (EN 1993-1-1 6.2.8(3), 6.2.10(3), sections/shared/high_shear.h):
//   Vz's area weakens My, Mz and N, Vy's area the same, both at once where
//   both shears are high. The shear areas are those of Vz,Rd and Vy,Rd
//   (6.2.6(3)): the welded box's webs 2 hw tw and flanges 2 innerWidth tf
//   between them, its corners and overhangs keeping fy; the rolled
//   sections' A h / (b + h) and A b / (b + h), which together are the whole
//   section: the webs, the flanges between them and the corners, shared as
//   the two areas exceed their walls (half and half for a square section),
//   so that a square section with both shears at one rho keeps (1 - rho)
//   of its resistances. The corners give Wpl what the walls leave of it
//   (their rounding makes them smaller than squares t x t).
// - With high shear, (6.39) and (6.40) take n and aw (af) of the section
//   whose shear areas carry (1 - rho) fy (EN 1993-1-1 6.2.10(3)), not of
//   the gross section, held to what that section's plastic distribution
//   leaves (shearReducedClosedForm).
// - calcCapacityHollow also leaves the section's own shear resistances
//   VczRd and VcyRd, so that the window, shown before the member checks,
//   never shows those of an earlier section.
// - MV,y,Rd and MV,z,Rd leave Wy and Wz those of bending alone: a point's
//   class is its own, and no later reader may see the last point's.
#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "sections/hollow/hollow_design.h"
#include "sections/shared/high_shear.h"
#include "sections/shared/resistances.h"
#include "sections/shared/section_check.h"
#include "sections/shared/shear_buckling.h"

namespace membrix {
namespace {

// Area x fy / (sqrt(3) gamma) in kN.
double shear(const Model& m, double area, double gamma) {
  return area * m.fy / (std::sqrt(3.0) * gamma) / 1000;
}

// The shear resistance of a pair of walls hw deep and t thick with the
// shear area `area`: plastic, or for slender walls with shear buckling
// (stiffeners at the supports only, non-rigid end post), never above the
// plastic resistance. The buckling resistance, EN 1993-1-5 (5.2), is of
// the walls' own hw t, not of the shear area, which counts the corners.
double wallShearResistance(const Model& m, double hw, double t, double area) {
  const double Vpl = shear(m, area, m.gammaM0);
  if (!buckleInShear(m, hw, t)) return Vpl;
  const double chiW =
      shearBucklingFactor(shearSlenderness(hw, t, m.epsilon, false, 0), m.eta, false);
  return std::min(chiW * shear(m, 2.0 * hw * t, m.gammaM1), Vpl);
}

bool isBox(const Model& m) { return m.sectionType == section::Box; }

}  // namespace

bool buckleInShear(const Model& m, double hw, double t) {
  return static_cast<float>(hw / t) > shearBucklingLimit(m.epsilon, m.eta);
}

void calcCapacityHollow(Model& m) {
  const double A = m.A, h = m.h, b = m.b;

  calcClassResistances(m, classifyHollowNMy, classifyHollowNMz);

  // Shear in z: the webs.
  m.Az = isBox(m) ? 2.0 * m.hw * m.tw : A * h / (b + h);
  m.VplzRd = static_cast<float>(shear(m, m.Az, m.gammaM0));
  m.VzRd = wallShearResistance(m, m.hw, m.tw, m.Az);

  // Shear in y: the flanges.
  m.Ay = isBox(m) ? 2.0 * m.innerWidth * m.tf : A * b / (b + h);
  if (buckleInShear(m, m.innerWidth, m.tf)) m.Ay = 2.0 * m.innerWidth * m.tf;
  m.VplyRd = shear(m, m.Ay, m.gammaM0);
  m.VyRd = wallShearResistance(m, m.innerWidth, m.tf, m.Ay);

  // The shear resistances the window shows; the section check works them
  // out again at its points. The shear areas stay those of the
  // resistances above.
  calcShearBucklingHollow(m);
}

double shearAreaVzHollow(const Model& m) {
  return isBox(m) ? 2.0 * m.hw * m.tw : double(m.A) * m.h / (m.b + m.h);
}

double shearAreaVyHollow(const Model& m) {
  if (isBox(m) || buckleInShear(m, m.innerWidth, m.tf)) return 2.0 * m.innerWidth * m.tf;
  return double(m.A) * m.b / (m.b + m.h);
}

namespace {

// The shares of the corners that lie in the shear areas: the rolled
// sections' A h / (b + h) and A b / (b + h) are the whole section, the
// webs 2 hw tw and the flanges 2 innerWidth tf with the corners between
// them shared as the two areas exceed their walls (half and half for a
// square section). The welded box's shear areas are its walls between
// each other: its corners and overhangs keep fy.
struct CornerShares {
  double z = 0, y = 0;
};
CornerShares cornerShares(const Model& m) {
  const double webs = 2.0 * m.hw * m.tw, flanges = 2.0 * m.innerWidth * m.tf;
  const double rest = m.A - webs - flanges;
  if (isBox(m) || !(rest > 0)) return {};
  const double z = std::clamp((shearAreaVzHollow(m) - webs) / rest, 0.0, 1.0);
  return {z, std::clamp((shearAreaVyHollow(m) - flanges) / rest, 0.0, 1.0 - z)};
}

// A part of the section shared between the shear area across the axis
// (the webs' group), that along it and the part that keeps fy: plates of
// the same place whose widths share it.
void addShared(WebSection& s, const Plate& p, double across, double along) {
  s.webs.push_back({across * p.B, p.T, p.x0, p.y0});
  s.along.push_back({along * p.B, p.T, p.x0, p.y0});
  s.parts.push_back({(1 - across - along) * p.B, p.T, p.x0, p.y0});
}

// The section about y (heights up from the underside): the webs 2 hw tw
// carry Vz, the flanges between them Vy; at each flange's level the rest,
// the box's flange parts over its webs and its overhangs, a rolled
// section's corners as the plate that gives the rest of its Wpl,y (their
// rounding makes them smaller than squares t x t).
WebSection hollowSectionAboutY(const Model& m) {
  const double h = m.h, tf = m.tf, hw = m.hw, iw = m.innerWidth;
  WebSection s;
  s.webs.push_back({2.0 * m.tw, hw, 0, tf});
  s.along.push_back({iw, tf, 0, 0});
  s.along.push_back({iw, tf, 0, h - tf});
  const double rest =
      isBox(m) ? m.b - iw
               : std::max(0.0, m.Wply - 2.0 * m.tw * hw * hw / 4 - iw * tf * (h - tf)) /
                     (tf * (h - tf));
  const CornerShares c = cornerShares(m);
  addShared(s, {rest, tf, 0, 0}, c.z, c.y);
  addShared(s, {rest, tf, 0, h - tf}, c.z, c.y);
  return s;
}

// The section about z (heights across from the left edge, widths along
// z): the flanges between the webs carry Vy, the webs Vz; beside each web
// the rest, the box's flange parts over it and its overhang, a rolled
// section's corners as the plate that gives the rest of its Wpl,z.
WebSection hollowSectionAboutZ(const Model& m) {
  const double b = m.b, tw = m.tw, tf = m.tf, hw = m.hw, iw = m.innerWidth;
  const double a = isBox(m) ? double(m.aOverhang) : 0.0;
  WebSection s;
  s.webs.push_back({2.0 * tf, iw, 0, a + tw});
  s.along.push_back({hw, tw, 0, a});
  s.along.push_back({hw, tw, 0, b - a - tw});
  const CornerShares c = cornerShares(m);
  if (isBox(m)) {
    addShared(s, {2.0 * tf, a + tw, 0, 0}, 0, 0);
    addShared(s, {2.0 * tf, a + tw, 0, b - a - tw}, 0, 0);
  } else {
    const double rest =
        std::max(0.0, m.Wplz - 2.0 * tf * iw * iw / 4 - hw * tw * (b - tw)) / (tw * (b - tw));
    addShared(s, {rest, tw, 0, 0}, c.y, c.z);
    addShared(s, {rest, tw, 0, b - tw}, c.y, c.z);
  }
  return s;
}

}  // namespace

double MVyRdHollow(const Model& m, const PointInputs& p) {
  const ShearRho rho = shearRhoOf(p);
  // Wy stays the modulus of bending alone: the point's class is its own.
  const AxisMoments a{m.MplyRd, m.MelyRd, m.MeffyRd};
  if (!rho.any()) return classMoment(m, p.cls, a);
  // The webs carry Vz, the flanges Vy, each at (1 - rho) fy where its
  // shear is high; in class 4 the compressed flange counts by its
  // effective width.
  return shearReducedMoment(m, p.cls, aboutAxisY(rho), hollowSectionAboutY(m), a,
                            compressedWallLossHollow(m, true));
}


double MVzRdHollow(const Model& m, const PointInputs& p) {
  const ShearRho rho = shearRhoOf(p);
  // Wz stays the modulus of bending alone.
  const AxisMoments a{m.MplzRd, m.MelzRd, m.MeffzRd};
  if (!rho.any()) return classMoment(m, p.cls, a);
  // Turned on its side: the flanges carry Vy, the webs Vz; in class 4 the
  // compressed web counts by its effective height.
  return shearReducedMoment(m, p.cls, aboutAxisZ(rho), hollowSectionAboutZ(m), a,
                            compressedWallLossHollow(m, false));
}


namespace {

// MV (1 - n) / (1 - 0.5 a) of (6.39) and (6.40) over MV, at most 1 and at
// least 0: n = |NEd| / Npl (1 where there is none).
double axialFactor(const Model& m, double Npl, double a) {
  if (!(Npl > 0)) return 0;
  return std::clamp((1 - std::fabs(m.NEd) / Npl) / (1 - 0.5 * a), 0.0, 1.0);
}

// MV reduced for axial force by (6.39) (aboutY) or (6.40): n and a of the
// section whose shear areas carry (1 - rho) fy (6.2.10(3)), a counting the
// webs about y and the flanges about z, each with what its own shear area
// loses there; held to what that section's plastic distribution leaves
// where a shear is high (shearReducedClosedForm).
double reducedForAxialForce(const Model& m, const PointInputs& p, double MV, bool aboutY) {
  const ShearRho rho = shearRhoOf(p);
  const double part = aboutY ? m.A - 2.0 * m.b * m.tf : m.A - 2.0 * m.h * m.tw;
  const double lostInPart =
      aboutY ? rho.z * 2.0 * m.hw * m.tw : rho.y * 2.0 * m.innerWidth * m.tf;
  const double lost = rho.z * shearAreaVzHollow(m) + rho.y * shearAreaVyHollow(m);
  const ShearReducedSection s = shearReducedSection(m, part, lostInPart, lost);
  const double closed = std::max(0.0, MV * axialFactor(m, s.Npl, s.a));
  if (!rho.any()) return closed;
  const double whole = axialFactor(m, m.NtRd, std::min(0.5, part / m.A));
  return aboutY ? shearReducedClosedForm(m, hollowSectionAboutY(m), aboutAxisY(rho), closed, MV,
                                         whole)
                : shearReducedClosedForm(m, hollowSectionAboutZ(m), aboutAxisZ(rho), closed, MV,
                                         whole);
}

}  // namespace

double MNyRdHollow(const Model& m, const PointInputs& p, double MV) {
  // EN 1993-1-1 (6.39): aw = (A - 2 b tf) / A, the area outside both
  // flanges (for the welded box with its own flange thickness).
  return reducedForAxialForce(m, p, MV, true);
}

double MNzRdHollow(const Model& m, const PointInputs& p, double MV) {
  // EN 1993-1-1 (6.40): af = (A - 2 h t) / A.
  return static_cast<float>(reducedForAxialForce(m, p, MV, false));
}



}  // namespace membrix
