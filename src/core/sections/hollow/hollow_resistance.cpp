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
// - With high shear, (6.39) and (6.40) take n and aw (af) of the section
//   whose shear area carries (1 - rho) fy (EN 1993-1-1 6.2.10(3)), not of
//   the gross section: the walls that MV,Rd takes, 2 hw tw for Vz and
//   2 innerWidth tf for Vy (also for the rolled sections, whose Vz,Rd
//   takes A h / (b + h)).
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
// plastic resistance.
double wallShearResistance(const Model& m, double hw, double t, double area) {
  const double Vpl = shear(m, area, m.gammaM0);
  if (!buckleInShear(m, hw, t)) return Vpl;
  const double chiW =
      shearBucklingFactor(shearSlenderness(hw, t, m.epsilon, false, 0), m.eta, false);
  return std::min(chiW * shear(m, area, m.gammaM1), Vpl);
}

bool isBox(const Model& m) { return m.sectionType == section::Box; }

}  // namespace

bool buckleInShear(const Model& m, double hw, double t) {
  return static_cast<float>(hw / t) > static_cast<float>(72.0 * m.epsilon / m.eta);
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
  // out again, and the shear areas stay those of the resistances above.
  const auto Ay = m.Ay, Az = m.Az;
  calcShearBucklingHollow(m);
  m.Ay = Ay;
  m.Az = Az;
}

double shearAreaVzHollow(const Model& m) { return 2.0 * m.hw * m.tw; }

double shearAreaVyHollow(const Model& m) { return 2.0 * m.innerWidth * m.tf; }

double MVyRdHollow(Model& m, const PointInputs& p) {
  const double rho = shearReduction(p.VzEd, p.VzRd);
  // The webs 2 hw tw between the flanges carry Vz; in class 4 the
  // compressed flange counts by its effective width. Wy stays the modulus
  // of bending alone: the point's class is its own.
  return shearReducedMoment(m, p.cls, rho, equalFlangesSection(m.h, m.b, m.tf, 2.0 * m.tw, m.hw),
                            {m.MplyRd, m.MelyRd, m.MeffyRd, m.MyRd},
                            compressedWallLossHollow(m, true));
}

void calcMVyRdHollow(Model& m) { m.MVyRd = MVyRdHollow(m, inputsOf(m)); }

double MVzRdHollow(Model& m, const PointInputs& p) {
  const double rho = shearReduction(p.VyEd, p.VyRd);
  // Turned on its side: the flanges 2 innerWidth tf between the webs carry
  // Vy; in class 4 the compressed web counts by its effective height. Wz
  // stays the modulus of bending alone.
  return shearReducedMoment(
      m, p.cls, rho,
      equalFlangesSection(m.innerWidth + 2.0 * m.tw, m.h, m.tw, 2.0 * m.tf, m.innerWidth),
      {m.MplzRd, m.MelzRd, m.MeffzRd, m.MzRd}, compressedWallLossHollow(m, false));
}

void calcMVzRdHollow(Model& m) { m.MVzRd = MVzRdHollow(m, inputsOf(m)); }

namespace {

// M (1 - n) / (1 - 0.5 a) of the reduced section s (n = |NEd| / its
// Npl,Rd, a at most 0.5), at most M and never below 0.
double reducedForAxialForce(const Model& m, double M, const ShearReducedSection& s) {
  const double n = reducedAxialRatio(m, s);
  return std::max(0.0, std::min(M, M * (1 - n) / (1 - 0.5 * s.a)));
}

}  // namespace

double MNyRdHollow(const Model& m, const PointInputs& p, double MV) {
  // EN 1993-1-1 (6.39): aw = (A - 2 b tf) / A, the area outside both
  // flanges (for the welded box with its own flange thickness); n and aw
  // of the section whose webs carry (1 - rho) fy where Vz is high
  // (6.2.10(3)), the webs lying in the part aw counts.
  const ReducedShearArea webs = reducedShearArea(p.VzEd, p.VzRd, shearAreaVzHollow(m));
  return reducedForAxialForce(m, MV, shearReducedSection(m, webs, m.A - 2.0 * m.b * m.tf, true));
}

double MNzRdHollow(const Model& m, const PointInputs& p, double MV) {
  // EN 1993-1-1 (6.40): af = (A - 2 h t) / A; n and af of the section
  // whose flanges carry (1 - rho) fy where Vy is high, the flanges lying in
  // the part af counts.
  const ReducedShearArea flanges = reducedShearArea(p.VyEd, p.VyRd, shearAreaVyHollow(m));
  return static_cast<float>(reducedForAxialForce(
      m, MV, shearReducedSection(m, flanges, m.A - 2.0 * m.h * m.tw, true)));
}

double reducedMomentYHollow(const Model& m, double MV, double VzEd) {
  PointInputs p = inputsOf(m);
  p.VzEd = VzEd;
  return MNyRdHollow(m, p, MV);
}

float reducedMomentZHollow(const Model& m, double MV, double VyEd) {
  PointInputs p = inputsOf(m);
  p.VyEd = VyEd;
  return static_cast<float>(MNzRdHollow(m, p, MV));
}

void calcMNyRdHollow(Model& m) { m.MNyRd = MNyRdHollow(m, inputsOf(m), m.MVyRd); }

void calcMNzRdHollow(Model& m) {
  m.MNzRd = static_cast<float>(MNzRdHollow(m, inputsOf(m), m.MVzRd));
}

}  // namespace membrix
