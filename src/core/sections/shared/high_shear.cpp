#include "sections/shared/high_shear.h"

#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "sections/shared/plastic_section.h"
#include "sections/shared/shear_buckling.h"

namespace membrix {

double shearReduction(double VEd, double VRd) {
  if (!(VEd > 0.5 * VRd)) return 0.0;
  const double t = 2.0 * VEd / VRd - 1.0;
  return std::min(1.0, t * t);
}
namespace {

// N x fy / gamma M0 in kN for an area in mm2.
double force(const Model& m, double area) { return area * m.fy / m.gammaM0 / 1000; }

// The plates of the section with its webs (1 - rho) as wide.
std::vector<Plate> withWebs(const WebSection& s, double webFactor) {
  std::vector<Plate> plates = s.parts;
  for (Plate web : s.webs) {
    web.B *= webFactor;
    plates.push_back(web);
  }
  return plates;
}

// The plastic modulus about the plates' own plastic axis (mm3). Plates of
// no size (a section not formed, a web that shear has used up) carry
// nothing; without any that carries, 0.
double plasticModulusAboutAxis(std::vector<Plate> plates) {
  std::erase_if(plates, [](const Plate& p) {
    return !(p.B > 0 && p.T > 0 && std::isfinite(p.B * p.T) && std::isfinite(p.y0));
  });
  if (plates.empty()) return 0;
  return PlasticSection(plates).aboutY(0, true).M;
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
double ownElasticLoss(const WebSection& section, double rho) {
  double own = 0;
  for (const Plate& web : section.webs) own += rho * web.B * web.T * web.T / 6;
  return own;
}

}  // namespace

ReducedShearArea reducedShearArea(double VEd, double VRd, double area) {
  return {shearReduction(VEd, VRd), area};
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

ShearReducedSection shearReducedSection(const Model& m, const ReducedShearArea& shear,
                                        double part, bool shearAreaInPart) {
  const double lost = shear.lost();
  const double remaining = m.A - lost;
  const double inPart = part - (shearAreaInPart ? lost : 0.0);
  return {std::max(0.0, m.NtRd - force(m, lost)),
          remaining > 0 ? std::min(0.5, inPart / remaining) : 0.5};
}

double reducedAxialRatio(const Model& m, const ShearReducedSection& s) {
  return s.Npl > 0 ? std::fabs(m.NEd) / s.Npl : 1.0;
}

WebSection equalFlangesSection(double h, double b, double tf, double tw, double hw) {
  WebSection s;
  s.parts.push_back({b, tf, 0, 0});
  s.parts.push_back({b, tf, 0, h - tf});
  s.webs.push_back({tw, hw, 0, tf});
  return s;
}

WebSection flangesAboutZ(double hw, double tw, double b1, double tf1, double b2, double tf2,
                         bool fromBack) {
  // A plate's B is its thickness, T its extent across the flanges.
  WebSection s;
  s.parts.push_back({hw, tw, 0, fromBack ? 0.0 : -tw / 2});
  s.webs.push_back({tf1, b1, 0, fromBack ? 0.0 : -b1 / 2});
  s.webs.push_back({tf2, b2, 0, fromBack ? 0.0 : -b2 / 2});
  return s;
}

std::vector<Plate> shearReducedPlates(const WebSection& section, double rho) {
  return withWebs(section, 1 - rho);
}

WebSection flangedWebSection(const Model& m, double nw, bool bottomFlange) {
  const double h = m.h, hw = m.hw, tw = m.tw;
  const double tf2 = bottomFlange ? double(m.tf2) : 0.0;
  WebSection s;
  if (bottomFlange) s.parts.push_back({m.b2, tf2, 0, 0});
  s.parts.push_back({m.b1, m.tf1, 0, h - m.tf1});
  s.webs.push_back({nw * tw, hw, 0, tf2});
  return s;
}

double webShearMomentLoss(const Model& m, const WebSection& section, double rho, bool plastic) {
  if (!(rho > 0)) return 0;
  const std::vector<Plate> whole = withWebs(section, 1), reduced = withWebs(section, 1 - rho);
  double lost;
  if (plastic) {
    lost = plasticModulusAboutAxis(whole) - plasticModulusAboutAxis(reduced);
  } else {
    lost = std::max(ownElasticLoss(section, rho),
                    elasticModulus(whole) - elasticModulus(reduced));
  }
  return lost * m.fy / m.gammaM0 / 1e6;
}

double effectiveWebShearMomentLoss(const Model& m, const WebSection& section, double rho,
                                   bool topCompressed, double lost) {
  const double gross = webShearMomentLoss(m, section, rho, false);
  if (!(lost > 0) || section.parts.empty()) return gross;
  // The compressed flange: the part that reaches highest, or lowest.
  WebSection effective = section;
  auto reach = [topCompressed](const Plate& p) { return topCompressed ? p.y0 + p.T : -p.y0; };
  Plate* flange = &effective.parts.front();
  for (Plate& p : effective.parts)
    if (reach(p) > reach(*flange)) flange = &p;
  flange->B = std::max(0.0, flange->B - lost);
  return std::max(gross, webShearMomentLoss(m, effective, rho, false));
}

double partsPlasticMoment(const Model& m, const WebSection& section) {
  const double lost = plasticModulusAboutAxis(withWebs(section, 1)) -
                      plasticModulusAboutAxis(section.webs);
  return std::max(0.0, lost) * m.fy / m.gammaM0 / 1e6;
}

FibreMomentLoss webShearFibreLoss(const Model& m, const WebSection& section, double rho) {
  if (!(rho > 0)) return {};
  const FibreModuli whole = fibreModuli(withWebs(section, 1));
  const FibreModuli reduced = fibreModuli(withWebs(section, 1 - rho));
  const double own = ownElasticLoss(section, rho), f = m.fy / m.gammaM0 / 1e6;
  return {std::max(own, whole.top - reduced.top) * f,
          std::max(own, whole.bottom - reduced.bottom) * f};
}

}  // namespace membrix
