#include "sections/shared/high_shear.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <span>
#include <utility>

#include "base/kept_answers.h"
#include "model/model.h"
#include "sections/shared/plastic_section.h"
#include "sections/shared/shear_buckling.h"

namespace membrix {

double shearReduction(double VEd, double VRd) {
  if (!(VEd > 0.5 * VRd)) return 0.0;
  const double t = 2.0 * VEd / VRd - 1.0;
  return std::min(1.0, t * t);
}

ShearRho shearRho(double VzEd, double VzRd, double VyEd, double VyRd) {
  return {shearReduction(VzEd, VzRd), shearReduction(VyEd, VyRd)};
}

double shearAreaStrength(const ShearRho& rho, bool inVz, bool inVy) {
  return std::max(0.0, 1 - (inVz ? rho.z : 0.0) - (inVy ? rho.y : 0.0));
}

double shearAreaStrength(const AxisRho& rho, bool inAcross, bool inAlong) {
  return shearAreaStrength(ShearRho{rho.across, rho.along}, inAcross, inAlong);
}

namespace {

// N x fy / gamma M0 in kN for an area in mm2.
double force(const Model& m, double area) { return area * m.fy / m.gammaM0 / 1000; }

// The plates of the section with each group at its share of fy: the webs
// webFactor as wide, the plates along alongFactor, those in both
// bothFactor.
std::vector<Plate> scaled(const WebSection& s, double webFactor, double alongFactor,
                          double bothFactor) {
  std::vector<Plate> plates;
  plates.reserve(s.parts.size() + s.webs.size() + s.along.size() + s.both.size());
  plates.insert(plates.end(), s.parts.begin(), s.parts.end());
  for (Plate p : s.webs) {
    p.B *= webFactor;
    plates.push_back(p);
  }
  for (Plate p : s.along) {
    p.B *= alongFactor;
    plates.push_back(p);
  }
  for (Plate p : s.both) {
    p.B *= bothFactor;
    plates.push_back(p);
  }
  return plates;
}

std::vector<Plate> reducedPlates(const WebSection& s, const AxisRho& rho) {
  return scaled(s, shearAreaStrength(rho, true, false), shearAreaStrength(rho, false, true),
                shearAreaStrength(rho, true, true));
}

// A plate that carries: of some size and finite place (a web that shear
// has used up, a section not formed carry nothing).
bool carries(const Plate& p) {
  return p.B > 0 && p.T > 0 && std::isfinite(p.B * p.T) && std::isfinite(p.y0);
}

// Plates in the key of kept answers (ListKey of base/kept_answers.h): every
// number of a plate.
struct PlateNumbers {
  static bool same(const Plate& a, const Plate& b) {
    const auto& [B, T, x0, y0] = a;  // every number of a plate
    return sameBits(B, b.B) && sameBits(T, b.T) && sameBits(x0, b.x0) && sameBits(y0, b.y0);
  }
  static bool finite(const Plate& p) {
    return std::isfinite(p.B) && std::isfinite(p.T) && std::isfinite(p.x0) && std::isfinite(p.y0);
  }
};
using PlatesKey = ListKey<Plate, PlateNumbers, false>;

// The plastic moment of the plates under N (mm2 at the design strength)
// acting at the height yRef (mm3; about their own plastic axis where N is
// 0, whatever yRef), 0 where N uses them up. Plates that do not carry (a
// section not formed, a web that shear has used up) are left out; without
// any that carries, 0. The points of a run ask again for the same plates
// (the whole section at every point, the reduced one wherever the shears
// are the same) under the same N: the last answers are kept.
double plasticMoment(std::span<const Plate> given, double N, double yRef) {
  // Mostly every plate carries: the plates given, else a copy of those
  // that do.
  std::span<const Plate> plates = given;
  std::vector<Plate> carrying;
  if (!std::all_of(given.begin(), given.end(), carries)) {
    std::copy_if(given.begin(), given.end(), std::back_inserter(carrying), carries);
    plates = carrying;
  }
  if (plates.empty()) return 0;
  struct Key {
    KeyNumber N, yRef;
    PlatesKey plates;
    bool operator==(const Key&) const = default;
  };
  thread_local KeptAnswers<Key, double, 16> kept;
  return kept.answer({N, yRef, PlatesKey(plates)}, [&] {
    PlasticSection s(plates);
    s.setReference(0, yRef);
    const PlasticBending b = s.aboutY(N, true);
    return b.usedUp ? 0.0 : std::max(0.0, b.M);
  });
}

// The plastic modulus about the plates' own plastic axis (mm3).
double plasticModulusAboutAxis(std::span<const Plate> plates) {
  return plasticMoment(plates, 0, 0);
}

// The fibre moduli about the centroid (mm3): the plates' second moment
// over the distance to the top face and to the bottom face.
struct FibreModuli {
  double top, bottom;
};
FibreModuli fibreModuli(const std::vector<Plate>& plates) {
  const PlateSums s = plateSums(plates);
  double bottom = HUGE_VAL, top = -HUGE_VAL;
  for (const Plate& p : plates) {
    if (!(p.B > 0)) continue;  // a web that shear has used up, a rounding cut away
    bottom = std::min(bottom, p.y0);
    top = std::max(top, p.y0 + p.T);
  }
  return {s.Iy / (top - s.yc), s.Iy / (s.yc - bottom)};
}

// The smaller fibre modulus about the centroid (mm3).
double elasticModulus(const std::vector<Plate>& plates) {
  const FibreModuli w = fibreModuli(plates);
  return std::min(w.top, w.bottom);
}

// The webs' own elastic share at (1 - rho) fy, rho t hw^2 / 6 (mm3): the
// least loss the program takes, as the sections with equal flanges lose it.
// A shear area given as several plates side by side (the flanges of a
// rolled I about z, split where Av of Vz takes part of them) counts at
// least as the plates of `webs` and `both` together about their own
// centroid.
double ownElasticLoss(const WebSection& section, double rho) {
  double own = 0;
  for (const Plate& web : section.webs) own += web.B * web.T * web.T / 6;
  if (!section.both.empty()) {
    std::vector<Plate> area = section.webs;
    area.insert(area.end(), section.both.begin(), section.both.end());
    own = std::max(own, elasticModulus(area));
  }
  return rho * own;
}

// The compressed flange of the section: the wall parallel to the axis at
// the compressed face, which the moment compresses uniformly (the flange
// of an I about y, the web of a box about z), so that it lies in the shear
// area of the shear along the axis: the plate of `along` that carries and
// reaches highest (topCompressed) or lowest, of `parts` where `along` has
// none; nullptr without one. A plate of `parts` reaching as far is no
// such wall (the flange parts beside a box's web about z, standing out
// past it), nor is a share of no width.
Plate* compressedFlange(WebSection& s, bool topCompressed) {
  auto reach = [topCompressed](const Plate& p) { return topCompressed ? p.y0 + p.T : -p.y0; };
  for (auto* group : {&s.along, &s.parts}) {
    Plate* flange = nullptr;
    for (Plate& p : *group)
      if (carries(p) && (!flange || reach(p) > reach(*flange))) flange = &p;
    if (flange) return flange;
  }
  return nullptr;
}

}  // namespace

ReducedShearArea reducedShearArea(double VEd, double VRd, double area) {
  return {shearReduction(VEd, VRd), area};
}

ReducedShearArea effectiveShearArea(const ReducedShearArea& area, double lost) {
  return {area.rho, std::max(0.0, area.area - std::max(0.0, lost))};
}

double plasticShearResistance(const Model& m, double area) {
  return area * m.fy / (std::sqrt(3.0) * m.gammaM0) / 1000;
}

double shearReducedAxialResistance(const Model& m, double NRd,
                                   std::initializer_list<ReducedShearArea> areas) {
  double lost = 0;
  for (const ReducedShearArea& s : areas) lost += s.lost();
  return std::max(0.0, NRd - force(m, lost));
}

ShearReducedSection shearReducedSection(const Model& m, double part, double lostInPart,
                                        double lost) {
  const double remaining = m.A - lost;
  const double a = remaining > 0 ? std::clamp((part - lostInPart) / remaining, 0.0, 0.5) : 0.5;
  return {std::max(0.0, m.NtRd - force(m, lost)), a};
}

ShearReducedSection shearReducedSection(const Model& m, const ReducedShearArea& shear,
                                        double part, bool shearAreaInPart) {
  return shearReducedSection(m, part, shearAreaInPart ? shear.lost() : 0.0, shear.lost());
}

double reducedAxialRatio(const Model& m, const ShearReducedSection& s) {
  return s.Npl > 0 ? std::fabs(m.NEd) / s.Npl : 1.0;
}

std::vector<Plate> allPlates(const WebSection& section) { return scaled(section, 1, 1, 1); }

std::vector<Plate> shearReducedPlates(const WebSection& section, const AxisRho& rho) {
  return reducedPlates(section, rho);
}

std::vector<Plate> shearReducedPlates(const WebSection& section, double rho) {
  return reducedPlates(section, {rho, 0});
}

WebSection equalFlangesSection(double h, double b, double tf, double tw, double hw) {
  WebSection s;
  s.along.push_back({b, tf, 0, 0});
  s.along.push_back({b, tf, 0, h - tf});
  s.webs.push_back({tw, hw, 0, tf});
  return s;
}

WebSection flangesAboutZ(double hw, double tw, double b1, double tf1, double b2, double tf2,
                         bool fromBack) {
  // A plate's B is its thickness, T its extent across the flanges.
  WebSection s;
  s.along.push_back({hw, tw, 0, fromBack ? 0.0 : -tw / 2});
  s.webs.push_back({tf1, b1, 0, fromBack ? 0.0 : -b1 / 2});
  s.webs.push_back({tf2, b2, 0, fromBack ? 0.0 : -b2 / 2});
  return s;
}

WebSection flangedWebSection(const Model& m, double nw, bool bottomFlange) {
  const double h = m.h, hw = m.hw, tw = m.tw;
  const double tf2 = bottomFlange ? double(m.tf2) : 0.0;
  WebSection s;
  if (bottomFlange) s.along.push_back({m.b2, tf2, 0, 0});
  s.along.push_back({m.b1, m.tf1, 0, h - m.tf1});
  s.webs.push_back({nw * tw, hw, 0, tf2});
  return s;
}

double shearMomentLoss(const Model& m, const WebSection& section, const AxisRho& rho,
                       bool plastic) {
  if (!rho.any()) return 0;
  const std::vector<Plate> whole = allPlates(section), reduced = reducedPlates(section, rho);
  double lost;
  if (plastic) {
    lost = plasticModulusAboutAxis(whole) - plasticModulusAboutAxis(reduced);
  } else {
    // The webs' own share at least, with what the rest of the shear areas
    // cost beside it.
    const double W = elasticModulus(whole);
    const double websReduced = elasticModulus(reducedPlates(section, {rho.across, 0}));
    const double rest = rho.along > 0 ? websReduced - elasticModulus(reduced) : 0.0;
    lost = std::max(ownElasticLoss(section, rho.across), W - websReduced) + rest;
  }
  return lost * m.fy / m.gammaM0 / 1e6;
}

double webShearMomentLoss(const Model& m, const WebSection& section, double rho, bool plastic) {
  return shearMomentLoss(m, section, {rho, 0}, plastic);
}

double effectiveShearMomentLoss(const Model& m, const WebSection& section, const AxisRho& rho,
                                bool topCompressed, double lost) {
  if (!(lost > 0)) return shearMomentLoss(m, section, rho, false);
  WebSection effective = section;
  if (Plate* flange = compressedFlange(effective, topCompressed))
    flange->B = std::max(0.0, flange->B - lost);
  return shearMomentLoss(m, effective, rho, false);
}

double effectiveWebShearMomentLoss(const Model& m, const WebSection& section, double rho,
                                   bool topCompressed, double lost) {
  return effectiveShearMomentLoss(m, section, {rho, 0}, topCompressed, lost);
}

double partsPlasticMoment(const Model& m, const WebSection& section) {
  const double lost =
      plasticModulusAboutAxis(allPlates(section)) - plasticModulusAboutAxis(section.webs);
  return std::max(0.0, lost) * m.fy / m.gammaM0 / 1e6;
}

FibreMomentLoss shearFibreLoss(const Model& m, const WebSection& section, const AxisRho& rho) {
  if (!rho.any()) return {};
  const FibreModuli whole = fibreModuli(allPlates(section));
  const FibreModuli webs = fibreModuli(reducedPlates(section, {rho.across, 0}));
  const FibreModuli reduced = fibreModuli(reducedPlates(section, rho));
  const double own = ownElasticLoss(section, rho.across), f = m.fy / m.gammaM0 / 1e6;
  return {(std::max(own, whole.top - webs.top) + webs.top - reduced.top) * f,
          (std::max(own, whole.bottom - webs.bottom) + webs.bottom - reduced.bottom) * f};
}

PlasticUnderN shearReducedPlasticUnderN(const WebSection& section, const AxisRho& rho,
                                        double N) {
  std::vector<Plate> whole = allPlates(section), reduced = reducedPlates(section, rho);
  std::erase_if(whole, [](const Plate& p) { return !carries(p); });
  std::erase_if(reduced, [](const Plate& p) { return !carries(p); });
  if (whole.empty()) return {};
  // N acts at the centroid of the whole section, whichever parts shear
  // weakens.
  const double yc = plateSums(whole).yc;
  return {plasticModulusAboutAxis(whole), plasticMoment(whole, N, yc),
          plasticModulusAboutAxis(reduced), plasticMoment(reduced, N, yc)};
}

double shearReducedClosedForm(const Model& m, const WebSection& section, const AxisRho& rho,
                              double closedReduced, double MV, double wholeFactor) {
  if (!rho.any() || m.NEd == 0) return std::max(0.0, closedReduced);
  const double N = 1000 * std::fabs(m.NEd) / (m.fy / m.gammaM0);
  const PlasticUnderN p = shearReducedPlasticUnderN(section, rho, N);
  const double whole = p.whole > 0 ? p.wholeN / p.whole : 0.0;
  const double reduced = p.reduced > 0 ? p.reducedN / p.reduced : 0.0;
  // The plastic distribution of the reduced section, with the closed
  // form's own excess over the plastic distribution of the whole section
  // where it has one (never its margin below it).
  const double excess = whole > 0 ? std::max(1.0, wholeFactor / whole) : 1.0;
  return std::max(0.0, std::min(closedReduced, MV * reduced * excess));
}

double leastShareOfShearAreas(const ShearRho& rho, double Az, double Ay, double A) {
  // The part of the smaller area that must lie in the larger one, Az + Ay
  // - A of it (none where they fit side by side; all of it where the
  // larger is A itself).
  const double smaller = std::min(Az, Ay);
  const double shared =
      smaller > 0 ? std::clamp((Az + Ay - A) / smaller, 0.0, 1.0) : 0.0;
  const double lost = std::max(rho.z, rho.y) + shared * std::min(rho.z, rho.y);
  return std::max(0.0, 1 - lost);
}

}  // namespace membrix
