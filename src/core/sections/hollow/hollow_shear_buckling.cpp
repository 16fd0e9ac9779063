// Shear resistance of the walls of hollow sections and boxes with shear
// buckling, EN 1993-1-5 section 5: the slenderness of 5.3(3), or (5.6) with
// k_tau of A.3 for transverse web stiffeners at the spacing aStiffener,
// chi_w of Table 5.1 for the end post (endPost), and the limit of (5.1).
// The webs carry the shear in z, the flanges the shear in y (a / innerWidth
// for their panel). No flange contribution: the walls of a closed section
// have no flanges of their own. Lengths mm, resistances kN.
//
// Where this departs from the plain formulas: shear buckling never makes a
// wall stronger than it yields in shear, VczRd is at most VplzRd and VcyRd
// at most VplyRd (chi_w = eta alone would give a slightly slender wall up
// to 20 % more than a stocky one).
#include <algorithm>
#include <cmath>

#include "checks/settings_in_use.h"
#include "model/model.h"
#include "sections/hollow/hollow_design.h"
#include "sections/shear_buckling.h"

namespace membrix {
namespace {

// EN 1993-1-5 (5.2) and (5.1) for a pair of walls hw deep and t thick with
// the shear area `area`, capped at the plastic resistance Vpl.
double bucklingResistance(const Model& m, double hw, double t, double area, double Vpl) {
  const double sqrt3 = std::sqrt(3.0), fy = m.fy, g1 = m.gammaM1, eta = m.eta;
  const SettingsInUse inUse = settingsInUse(m);
  const double lamdaW =
      shearSlenderness(hw, t, m.epsilon, inUse.webStiffeners != 0, m.aStiffener);
  const double chiW = shearBucklingFactor(lamdaW, eta, inUse.endPost != 0);
  const double V = chiW * area * fy / (sqrt3 * g1) / 1000;
  const double limit = 2.0 * eta * fy * hw * t / (sqrt3 * g1) / 1000;  // (5.1), two walls
  return std::min({V, limit, Vpl});
}

}  // namespace

void calcShearBucklingHollow(Model& m) {
  const bool box = m.sectionType == section::Box;
  const double A = m.A, h = m.h, b = m.b;

  // Shear in z: the webs.
  if (!buckleInShear(m, m.hw, m.tw)) {
    m.VczRd = static_cast<float>(m.VzRd);
    m.stiffenerNote = ")";
  } else {
    m.stiffenerNote = " Support stiffener recommended)";
    m.Az = box ? 2.0 * m.hw * m.tw : A * h / (b + h);
    m.VczRd = static_cast<float>(bucklingResistance(m, m.hw, m.tw, m.Az, m.VplzRd));
  }
  if (m.ignoreWebBuckling != 0) m.VczRd = m.VplzRd;

  // Shear in y: the flanges.
  if (!buckleInShear(m, m.innerWidth, m.tf)) {
    m.VcyRd = m.VyRd;
  } else {
    m.Ay = box ? 2.0 * m.innerWidth * m.tf : A * b / (b + h);
    m.VcyRd = bucklingResistance(m, m.innerWidth, m.tf, m.Ay, m.VplyRd);
  }
  if (m.ignoreWebBuckling != 0) m.VcyRd = m.VplyRd;
}

}  // namespace membrix
