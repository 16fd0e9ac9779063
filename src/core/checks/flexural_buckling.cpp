// Flexural buckling, EN 1993-1-1 6.3.1.2 (reduction factor chi, (6.47) to
// (6.50)) and Annex BB.1.2 (effective slenderness of angles held by two
// bolts), with the elastic critical forces for torsional and
// torsional-flexural buckling of EN 1993-1-3 6.2.3(5) and (7). Forces in
// kN; E and fy in MPa; section values in mm; L and lengths in m.
//
// Points to note:
// - The squash load A fy (Aeff fy in class 4, (6.50)) is rounded to single
//   precision before the slenderness is formed; every axis takes it, the
//   principal axes u and v of an angle as well as y and z: with the gross
//   area a class 4 angle showed a slenderness too high by sqrt(A / Aeff)
//   and a resistance that fell as the grade rose.
// - The torsional critical forces use the member's own torsional buckling
//   length (torsionalBucklingLength), never a lateral-torsional buckling
//   length left by another section or by a check that did not run.
// - Torsional-flexural buckling couples twisting with flexure about the
//   axis perpendicular to the symmetry axis' offset: a section symmetric
//   about z (the T and the welded single-symmetric I) couples with Ncr,z,
//   a channel (symmetric about y) with Ncr,y. An angle is written in its
//   principal axes with the shear centre where the legs' mid-planes meet:
//   an equal angle (symmetric about u) couples with Ncr,u; an unequal
//   angle, symmetric about no axis, takes the lowest root of the cubic
//   i0^2 (N - Ncr,u)(N - Ncr,v)(N - Ncr,T) - N^2 u0^2 (N - Ncr,v)
//   - N^2 v0^2 (N - Ncr,u) = 0, which lies below all three.
#include "checks/flexural_buckling.h"

#include <algorithm>
#include <cmath>

#include "base/pi.h"
#include "checks/settings_in_use.h"
#include "checks/stability_constants.h"
#include "model/model.h"
#include "model/section_traits.h"

namespace membrix {
namespace {

// Euler critical force in kN of a member of length factor k x L (m) with
// second moment of area I (mm4).
double eulerForce(const Model& m, double k, double I) {
  const double Lcr = k * 1000.0 * m.L;  // mm
  return kPiSquared * m.E / (Lcr * Lcr) * I / 1000.0;
}

// Flexural buckling about one axis: Euler force (kN), slenderness for the
// squash load (N), chi for the imperfection factor alpha and Nb,Rd (kN).
// An angle held by two bolts (boltBase 0.5 about y and z, 0.35 about u and
// v; negative otherwise) takes the effective slenderness boltBase + 0.7
// lamda of BB.1.2, and its critical force squash / lamda_eff^2 (kN) is
// NcrBolted; 0 otherwise.
struct Axis {
  double Ncr, lamda, chi, NbRd, NcrBolted;
};

Axis buckleAbout(const Model& m, double k, double I, double squash,
                 double alpha, double boltBase) {
  Axis a{};
  a.Ncr = eulerForce(m, k, I);
  a.lamda = std::sqrt(squash / (1000.0 * a.Ncr));
  if (boltBase >= 0) {
    a.lamda = boltBase + 0.7 * a.lamda;
    a.NcrBolted = squash / (1000.0 * a.lamda * a.lamda);
  }
  a.chi = flexuralReductionFactor(a.lamda, alpha);
  a.NbRd = a.chi * m.NcRdGammaM1;
  return a;
}

ShearCentre shearCentreOf(const Model& m) { return sectionTraits(m.sectionType).shearCentre; }

bool isAngle(const Model& m) {
  const ShearCentre c = shearCentreOf(m);
  return c == ShearCentre::EqualAngle || c == ShearCentre::UnequalAngle;
}

// Polar radius of gyration about the shear centre squared, mm2, and
// whether the shear centre lies off the centroid.
struct PolarRadius {
  float i0sq;
  bool offset;
};

PolarRadius polarRadius(const Model& m) {
  const double ip2 = m.Iy / static_cast<double>(m.A) + m.Iz / static_cast<double>(m.A);
  auto sq = [](double v) { return v * v; };
  switch (shearCentreOf(m)) {
    case ShearCentre::SingleSymmetricI:
      return {static_cast<float>(sq(m.zs) + ip2), true};
    case ShearCentre::Tee:
      return {static_cast<float>(sq(m.ezel - m.tf1 / 2.0) + ip2), true};
    case ShearCentre::EqualAngle: case ShearCentre::UnequalAngle: {
      const double t = m.tw;
      return {static_cast<float>(sq(m.ez - t / 2) + sq(m.ey - t / 2) + ip2),
              true};
    }
    case ShearCentre::Channel:
      return {static_cast<float>(sq(static_cast<double>(m.es) + m.et) + ip2),
              true};
    default:
      return {static_cast<float>(ip2), false};
  }
}

// The shear centre of an angle (where the legs' mid-planes meet) from the
// centroid in the principal axes, mm.
struct AngleShearCentre {
  double u0, v0;
};
AngleShearCentre angleShearCentre(const Model& m) {
  // alfa x pi / 180 in single precision, as the table stores alfa.
  const double a = m.alfa * static_cast<float>(kPiSingle) / 180;
  const double y = m.tw / 2.0 - m.ey, z = m.tw / 2.0 - m.ez;
  return {y * std::cos(a) + z * std::sin(a), -y * std::sin(a) + z * std::cos(a)};
}

// Torsional-flexural critical force of an angle (kN), i0sq about the shear
// centre (mm2).
double angleTorsionalFlexural(const Model& m, const FlexuralBuckling& b, double i0sq) {
  const AngleShearCentre s = angleShearCentre(m);
  const double Nu = b.Ncru, Nv = b.Ncrv, NT = b.NcrT;
  if (shearCentreOf(m) == ShearCentre::EqualAngle) {
    // v0 = 0: i0^2 (N - Ncr,u)(N - Ncr,T) - N^2 u0^2 = 0, EN 1993-1-3 (6.35).
    const double beta = 1 - s.u0 * s.u0 / i0sq;
    const double sum = Nu + NT;
    return (sum - std::sqrt(sum * sum - 4.0 * beta * Nu * NT)) / (2 * beta);
  }
  auto f = [&](double N) {
    return i0sq * (N - Nu) * (N - Nv) * (N - NT) - N * N * s.u0 * s.u0 * (N - Nv) -
           N * N * s.v0 * s.v0 * (N - Nu);
  };
  // f(0) < 0 < f(the lowest of the three): the root by bisection, to
  // kRootShare of the bracket's top (far below the printed digits of
  // Ncr,TF). Some 30 halvings reach it; kMostHalvings, far more, is the
  // bound no loop of the recalculation runs without.
  constexpr double kRootShare = 1e-9;
  constexpr int kMostHalvings = 200;
  double lo = 0, hi = std::min({Nu, Nv, NT});
  for (int i = 0; i < kMostHalvings && hi - lo > kRootShare * hi; ++i) {
    const double mid = (lo + hi) / 2;
    (f(mid) < 0 ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

double squashLoad(const Model& m) {
  return static_cast<float>((m.sectionClassN < 4 ? m.A : m.Aeff) * m.fy);
}

}  // namespace

double flexuralReductionFactor(double lamda, double alpha) {
  if (!(lamda > 0.2)) return 1.0;
  const double phi = 0.5 * (1.0 + alpha * (lamda - 0.2) + lamda * lamda);
  const double chi = 1.0 / (phi + std::sqrt(phi * phi - lamda * lamda));
  return chi > 1.0 ? 1.0 : chi;
}

double torsionalBucklingLength(const Model& m) {
  const SettingsInUse s = settingsInUse(m);
  if (s.useVipping == 1) return static_cast<double>(m.kLT) * m.L / (s.lateralRestraints + 1);
  return m.supportCase == support::Cantilever ? 2.0 * m.L : m.L;
}

namespace {

// The flexural values and the critical forces, with the imperfection
// factors alphaY and alphaZ of the curves, into b.
void flexural(const Model& m, double alphaY, double alphaZ, FlexuralBuckling& b) {
  const bool angle = isAngle(m);
  const bool twoBolts = angle && m.angleConnection == 2;
  const double ky = m.bucklingLengthFactorY, kz = m.bucklingLengthFactorZ;
  // Squash load in N, effective area in class 4.
  const double squash = squashLoad(m);
  // BB.1.2 for angles held by two bolts, on the axes that buckle: an axis
  // given as not buckling (length factor 0.001) keeps chi = 1.
  auto bolts = [&](double base, float k) { return twoBolts && k > 0.002f ? base : -1.0; };
  const float kyBuckles = m.bucklingLengthFactorY, kzBuckles = m.bucklingLengthFactorZ;

  // (6.50) about y and z.
  const Axis y = buckleAbout(m, ky, m.Iy, squash, alphaY, bolts(0.5, kyBuckles));
  b.Ncry = y.Ncr, b.lamday = y.lamda, b.Xy = y.chi, b.NbyRd = y.NbRd;
  const Axis z = buckleAbout(m, kz, m.Iz, squash, alphaZ, bolts(0.5, kzBuckles));
  b.Ncrz = z.Ncr, b.lamdaz = z.lamda, b.Xz = z.chi, b.NbzRd = z.NbRd;
  b.NcrBolted.y = y.NcrBolted, b.NcrBolted.z = z.NcrBolted;
  const bool yBuckles = kyBuckles > 0.002f, zBuckles = kzBuckles > 0.002f;
  b.zHeld = !zBuckles;
  b.lamdaMax = b.lamday > b.lamdaz ? b.lamday : b.lamdaz;
  using V = StabilityValue;
  b.computed.mark({V::Ncry, V::lamday, V::Xy, V::Ncrz, V::lamdaz, V::Xz});

  b.principalAxes = angle;
  if (angle) {
    // Principal axes, the same squash load; the curve about z serves both.
    const Axis v = buckleAbout(m, kz, m.Iv, squash, alphaZ, bolts(0.35, kzBuckles));
    b.Ncrv = v.Ncr, b.lamdav = v.lamda, b.Xv = v.chi, b.NbvRd = v.NbRd;
    const Axis u = buckleAbout(m, ky, m.Iu, squash, alphaZ, bolts(0.35, kyBuckles));
    b.Ncru = u.Ncr, b.lamdau = u.lamda, b.Xu = u.chi;
    b.NbuRd = static_cast<float>(u.NbRd);
    b.NcrBolted.u = u.NcrBolted, b.NcrBolted.v = v.NcrBolted;
    b.computed.mark({StabilityValue::NcruOfChi, StabilityValue::NcrvOfChi});
  }

  // Torsional buckling, EN 1993-1-3 (6.33b): NcrT = (G It + pi^2 E Iw /
  // lT^2) / i0^2.
  const PolarRadius r = polarRadius(m);
  const double lT = torsionalBucklingLength(m) * 1000.0;  // mm
  const double G = shearModulus(m.E);
  b.NcrT = (kPiSquared * m.E * m.Iw / (lT * lT) + G * m.Ix) / r.i0sq / 1000.0;
  b.computed.mark({V::NcrT, V::NcrTF});

  if (!r.offset) {
    b.NcrTF = static_cast<float>(kNotApplicable);
    return;
  }
  if (angle) {
    b.NcrTF = static_cast<float>(angleTorsionalFlexural(m, b, r.i0sq));
    // An equal angle couples twisting with flexure about u (the y factor),
    // an unequal one with flexure about u and v.
    const bool coupledBuckles =
        yBuckles || (shearCentreOf(m) == ShearCentre::UnequalAngle && zBuckles);
    b.torsionalFlexural = coupledBuckles && b.NcrTF < b.NcrT;
    return;
  }
  // Torsional-flexural buckling, EN 1993-1-3 (6.35), beta = 1 - (y0/i0)^2.
  const double ip2 = m.Iy / static_cast<double>(m.A) + m.Iz / static_cast<double>(m.A);
  const double beta = ip2 / r.i0sq;
  const bool symmetricAboutZ = shearCentreOf(m) == ShearCentre::Tee ||
                               shearCentreOf(m) == ShearCentre::SingleSymmetricI;
  const double Ncr = symmetricAboutZ ? b.Ncrz : b.Ncry;
  const double F = static_cast<float>(r.i0sq / 2.0 / ip2);  // 1 / (2 beta)
  const double sum = Ncr + b.NcrT;
  b.NcrTF = static_cast<float>(
      (sum - std::sqrt(sum * sum - 4.0 * Ncr * b.NcrT * beta)) * F);
  // A held coupled axis leaves NcrTF a hair below NcrT (its Ncr is some
  // 1e6 times the free one's): the mode is the torsional one.
  b.torsionalFlexural = (symmetricAboutZ ? zBuckles : yBuckles) && b.NcrTF < b.NcrT;
}

// Torsional and torsional-flexural buckling from the critical forces of b
// and the imperfection factor alphaZ, into b.
void torsional(const Model& m, double alphaZ, FlexuralBuckling& b) {
  b.lamdaT = std::sqrt(squashLoad(m) / (1000.0 * torsionalCriticalForce(b)));
  b.XT = flexuralReductionFactor(b.lamdaT, alphaZ);
  b.NbTRd = b.XT * m.NcRdGammaM1;
}

}  // namespace

FlexuralBuckling::CriticalForces criticalForcesOfChi(const FlexuralBuckling& b) {
  const FlexuralBuckling::CriticalForces& bolted = b.NcrBolted;
  return {std::max(b.Ncry, bolted.y), std::max(b.Ncrz, bolted.z), std::max(b.Ncru, bolted.u),
          std::max(b.Ncrv, bolted.v)};
}

double torsionalCriticalForce(const FlexuralBuckling& b) {
  return std::min(b.NcrT, double(b.NcrTF));
}

bool torsionalBucklingGoverns(const FlexuralBuckling& b) {
  return b.zHeld || torsionalCriticalForce(b) < b.Ncrz;
}

FlexuralBuckling flexuralBuckling(const Model& m) {
  FlexuralBuckling b;
  b.curves = bucklingCurves(m);
  flexural(m, b.curves.alphaY, b.curves.alphaZ, b);
  torsional(m, b.curves.alphaZ, b);
  return b;
}

void putFlexuralBuckling(Model& m, const FlexuralBuckling& b) {
  putBucklingCurves(m, b.curves);
  m.Ncry = b.Ncry, m.lamday = b.lamday, m.Xy = b.Xy, m.NbyRd = b.NbyRd;
  m.Ncrz = b.Ncrz, m.lamdaz = b.lamdaz, m.Xz = b.Xz, m.NbzRd = b.NbzRd;
  m.lamdaMax = b.lamdaMax;
  if (b.principalAxes) {
    m.Ncrv = b.Ncrv, m.lamdav = b.lamdav, m.Xv = b.Xv, m.NbvRd = b.NbvRd;
    m.Ncru = b.Ncru, m.lamdau = b.lamdau, m.Xu = b.Xu, m.NbuRd = b.NbuRd;
  }
  m.NcrT = b.NcrT;
  m.NcrTF = b.NcrTF;
  m.lamdaT = b.lamdaT;
  m.XT = b.XT;
  m.NbTRd = b.NbTRd;
  m.torsionalFlexural = b.torsionalFlexural;
  const FlexuralBuckling::CriticalForces ofChi = criticalForcesOfChi(b);
  m.NcryOfChi = ofChi.y, m.NcrzOfChi = ofChi.z;
  if (b.principalAxes) m.NcruOfChi = ofChi.u, m.NcrvOfChi = ofChi.v;
  m.computed.add(b.computed);
}

void markTorsionalModeTaken(Model& m) {
  m.computed.mark({StabilityValue::lamdaT, StabilityValue::NbTRd});
}

}  // namespace membrix
