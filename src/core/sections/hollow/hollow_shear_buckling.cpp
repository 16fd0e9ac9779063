// Shear resistance of the walls of hollow sections and boxes with shear
// buckling, EN 1993-1-5 section 5: the slenderness of 5.3(3), or (5.6) with
// k_tau of A.3 for transverse web stiffeners at the spacing aStiffener,
// chi_w of Table 5.1 for the end post (endPost), and the limit of (5.1).
// The webs carry the shear in z, the flanges the shear in y (a / innerWidth
// for their panel). No flange contribution: the walls of a closed section
// have no flanges of their own. Lengths mm, resistances kN.
//
// The same routines give EN 1993-1-5 7.1 its inputs about y (the webs
// under Vz) and about z (the flanges under Vy): the walls across the axis
// act as its flanges. Where a wall buckles in shear, bending with that
// shear is (7.1) beside MV,Rd with rho from Vpl,Rd, not MV,Rd with rho
// from the buckling resistance (sections/section_check.cpp).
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
#include "sections/shared/class_limits.h"
#include "sections/shared/high_shear.h"
#include "sections/shared/section_check.h"
#include "sections/shared/shear_buckling.h"
#include "sections/shared/web_shear_bending.h"

namespace membrix {
namespace {

// EN 1993-1-5 (5.2) and (5.1) for a pair of walls hw deep and t thick,
// capped at the plastic resistance Vpl. (5.2) takes the walls' own hw t:
// the shear area of 6.2.6(3) also counts the corners and would let a
// slender wall buckle at a larger force.
double bucklingResistance(const Model& m, double hw, double t, double Vpl) {
  const double sqrt3 = std::sqrt(3.0), fy = m.fy, g1 = m.gammaM1, eta = m.eta;
  const SettingsInUse inUse = settingsInUse(m);
  const double lamdaW =
      shearSlenderness(hw, t, m.epsilon, inUse.webStiffeners != 0, m.aStiffener);
  const double chiW = shearBucklingFactor(lamdaW, eta, inUse.endPost != 0);
  const double V = chiW * 2.0 * hw * t * fy / (sqrt3 * g1) / 1000;
  const double limit = 2.0 * eta * fy * hw * t / (sqrt3 * g1) / 1000;  // (5.1), two walls
  return std::min({V, limit, Vpl});
}

// EN 1993-1-5 7.1 about one axis: the walls across it are the flanges (two
// of width B and thickness T, outer faces H apart), the two walls under
// the shear the webs (thickness t each); Mpl the section's own plastic
// resistance, lost the compressed flange's ineffective width; reducedForN
// the checks' reduction of a plastic moment for NEd at the point p,
// without the shear across the axis.
struct HollowAxis {
  double H, B, T, t;
  double Mpl, lost, VbwRd;
  double (*reducedForN)(const Model& m, const PointInputs& p, double Mpl);
};

// Mpl reduced for NEd by the checks' rule with the point's shears but the
// one across the axis (its 0 in place of VzEd / VyEd), MN,z,Rd as a
// 32-bit value.
double reducedForNY(const Model& m, const PointInputs& p, double Mpl) {
  PointInputs q = p;
  q.VzEd = 0;
  return MNyRdHollow(m, q, Mpl);
}

double reducedForNZ(const Model& m, const PointInputs& p, double Mpl) {
  PointInputs q = p;
  q.VyEd = 0;
  return static_cast<float>(MNzRdHollow(m, q, Mpl));
}

WebShearBending hollowWebShear(const Model& m, const PointInputs& p, const HollowAxis& a) {
  WebShearBending w;
  w.buckles = true;
  w.VbwRd = a.VbwRd;
  const FlangedSection s{a.H, a.B, a.T, a.B, a.T, 2 * a.t, a.T, a.H - a.T};
  const FlangedPlastic plastic =
      flangedPlasticMoment(m, a.Mpl, s, true, a.lost, m.NEd, a.H / 2);
  w.webCompressed = plastic.webCompressed;
  w.MplRd = a.reducedForN(m, p, plastic.Mpl);
  const double f = m.fy / m.gammaM0;
  // EN 1993-1-5 7.1(3) and 5.4(2)
  const double MfRd = (a.B - a.lost) * a.T * f * (a.H - a.T) / 1e6;
  w.MfRd = flangeMomentForAxialForce(MfRd, m.NEd, 2 * a.B * a.T * f / 1000);
  return w;
}

}  // namespace

WebShearBending webShearBendingHollowY(const Model& m, const PointInputs& p) {
  if (!buckleInShear(m, m.hw, m.tw) || m.ignoreWebBuckling != 0) return {};
  const double Vbw = bucklingResistance(m, m.hw, m.tw, m.VplzRd);
  const HollowAxis a{m.h, m.b, m.tf, m.tw, m.MplyRd, compressedWallLossHollow(m, true), Vbw,
                     reducedForNY};
  WebShearBending w = hollowWebShear(m, p, a);
  w.VplRd = m.VplzRd;
  // The webs about z: the section turned on its side, the webs its
  // flanges (as MVzRdHollow forms it).
  w.otherWallsMpl = partsPlasticMoment(
      m, equalFlangesSection(m.innerWidth + 2.0 * m.tw, m.h, m.tw, 2.0 * m.tf, m.innerWidth));
  // Without the webs: the two flanges about z, b wide, Wel = tf b^2 / 3.
  // Each is an internal part in bending between the webs (Table 5.2,
  // class 3 up to 124 epsilon), a box's overhangs outstands (14 epsilon).
  const double overhang = std::max(0.0, (double(m.b) - m.innerWidth - 2.0 * m.tw) / 2);
  const bool slender =
      m.innerWidth / m.tf > limitTimesEpsilon(kInternalBending.three, m.epsilon) ||
      overhang / m.tf > limitTimesEpsilon(kOutstandCompression.three, m.epsilon);
  w.otherRemainderRd = remainderElasticResistance(m, double(m.tf) * m.b * m.b / 3,
                                                  2.0 * m.b * m.tf, slender);
  return w;
}

WebShearBending webShearBendingHollowZ(const Model& m, const PointInputs& p) {
  if (!buckleInShear(m, m.innerWidth, m.tf) || m.ignoreWebBuckling != 0) return {};
  const double Vbw = bucklingResistance(m, m.innerWidth, m.tf, m.VplyRd);
  // The webs stand innerWidth apart; a box's overhangs lie outside them.
  const double H = m.innerWidth + 2.0 * m.tw;
  const HollowAxis a{H, m.h, m.tw, m.tf, m.MplzRd, compressedWallLossHollow(m, false), Vbw,
                     reducedForNZ};
  WebShearBending w = hollowWebShear(m, p, a);
  w.VplRd = m.VplyRd;
  // The flanges about y, whole (the overhangs of a box as well: on the
  // safe side).
  w.otherWallsMpl =
      partsPlasticMoment(m, equalFlangesSection(m.h, m.b, m.tf, 2.0 * m.tw, m.hw));
  // Without the flanges: the two webs about y, hw high, Wel = tw hw^2 / 3,
  // each an internal part in bending (class 3 up to 124 epsilon).
  w.otherRemainderRd =
      remainderElasticResistance(m, double(m.tw) * m.hw * m.hw / 3, 2.0 * m.hw * m.tw,
                                 double(m.hw) / m.tw >
                                     limitTimesEpsilon(kInternalBending.three, m.epsilon));
  return w;
}

void calcShearBucklingHollow(Model& m) {
  // Shear in z: the webs.
  if (!buckleInShear(m, m.hw, m.tw)) {
    m.VczRd = static_cast<float>(m.VzRd);
    m.stiffenerNote = ")";
  } else {
    m.stiffenerNote = " Support stiffener recommended)";
    m.VczRd = static_cast<float>(bucklingResistance(m, m.hw, m.tw, m.VplzRd));
  }
  if (m.ignoreWebBuckling != 0) m.VczRd = m.VplzRd;

  // Shear in y: the flanges.
  if (!buckleInShear(m, m.innerWidth, m.tf)) {
    m.VcyRd = m.VyRd;
  } else {
    m.VcyRd = bucklingResistance(m, m.innerWidth, m.tf, m.VplyRd);
  }
  if (m.ignoreWebBuckling != 0) m.VcyRd = m.VplyRd;
}

}  // namespace membrix
