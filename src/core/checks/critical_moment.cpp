// Elastic critical moment for lateral-torsional buckling of the whole
// member, EN 1993-1-1 6.3.2.2(2): the three-factor formula with the moment
// factors C1, C2, C3 (ECCS "Rules for member stability in EN 1993-1-1",
// tables for k = 1 and k = 0.5), the load level zg and the mono-symmetry
// parameter zj; for plates with a stiffener the torsional buckling stress
// of the stiffener. Mcr in N mm.
//
// Points to note:
// - The factor rows are linear in k through their values at k = 1 and
//   k = 0.5 and extrapolated beyond (k = 2.0 for a cantilever).
// - Mcr takes kL for both the lateral and the warping length (no separate
//   warping factor).
// - The stiffener height of the plated families is the overall height less
//   the plate (h - tf1): their sections do not set the I-section flange
//   thickness tf.
// - A diagram of the loads with a constant moment added (the shift NEd eN
//   of a class 4 section) fits none of the tables' load shapes: C1 is the
//   lower of the table's and the general expression's, and C2 and C3 are
//   weighted by the loads' share s of the largest moment, s C2 and s C3 +
//   (1 - s) C3 of a uniform moment: the constant moment has no load level.
//   An interpolation between the two shapes the tables know, which takes
//   each where the other vanishes.
// - The general profile takes the load level as the I sections do, its
//   height that of its typed properties: the extreme fibre lies Iy / Wel,y
//   from the centroid. (Where this departs from the earlier routine: its
//   Mcr took the load at the centroid whatever the level, so that a load
//   on the top flange passed at the shear centre's Mcr.)
// - Mcr rests on gross properties alone (6.3.2.2(2)), the same at every
//   grade: the plated sections take their stiffener's buckling stress
//   times the gross elastic modulus Welyb of its free end. (Where this
//   departs from the earlier routine: that took Wy1, the modulus of
//   the class, so that Weff of class 4 lowered Mcr as fy rose and Wpl of
//   classes 1 and 2 raised it above the elastic buckling moment.)
#include "checks/critical_moment.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "checks/lateral_torsional.h"
#include "checks/member_actions.h"
#include "checks/settings_in_use.h"
#include "checks/stability_constants.h"
#include "model/model.h"
#include "model/section_traits.h"

namespace membrix {
namespace {

// A factor by its values at k = 1 and k = 0.5.
struct FactorPair {
  double k1, k05;
  double at(double k) const { return k1 - (1.0 - k) / 0.5 * (k1 - k05); }
};

// One row of moment factors C1, C2, C3.
struct FactorRow {
  FactorPair c1, c2, c3;
};

constexpr FactorRow kUniformPinned{{1.12, 0.97}, {0.45, 0.36}, {0.525, 0.478}};
constexpr FactorRow kPointPinned{{1.35, 1.05}, {0.59, 0.48}, {0.411, 0.338}};
// The pinned share (1 - p) of the spring-supported ends under point loads.
constexpr FactorRow kPointPinnedSpring{{1.35, 1.07}, {0.59, 0.432},
                                       {0.411, 0.338}};
constexpr FactorRow kUniformFixed{{2.578, 0.712}, {1.562, 0.652},
                                  {0.753, 1.07}};
constexpr FactorRow kPointFixed{{1.565, 0.938}, {1.267, 0.715},
                                {2.645, 4.805}};

struct Factors {
  double C1, C2, C3;
};

Factors evaluate(const FactorRow& r, double k) {
  return {r.c1.at(k), r.c2.at(k), r.c3.at(k)};
}

Factors blend(double wa, const Factors& a, double wb, const Factors& b) {
  return {wa * a.C1 + wb * b.C1, wa * a.C2 + wb * b.C2, wa * a.C3 + wb * b.C3};
}

// The largest My by magnitude, signed (a tie gives MyMin).
double signedMyMax(const MemberDiagrams& d) {
  return std::fabs(d.MyMax) > std::fabs(d.MyMin) ? d.MyMax : double(d.MyMin);
}

McrRule mcrRuleOf(const Model& m) { return sectionTraits(m.sectionType).mcr; }

}  // namespace

double mcrThreeFactor(double C1, double E, double Iz, double Iw, double It,
                      double kL, double t) {
  const double G = shearModulus(E);
  const double A = C1 * kPiSquared * E * Iz / (kL * kL);
  const double root =
      std::sqrt(Iw / Iz + kL * kL * G * It / (kPiSquared * E * Iz) + t * t);
  return A * (root - t);
}

double stiffenerHeight(const Model& m) {
  return static_cast<double>(m.h) - m.tf1;
}

std::optional<double> mcrPlated(const Model& m, double kL) {
  const double G = shearModulus(m.E);
  // The moment at which the stiffener's free end, compressed, reaches the
  // buckling stress: the gross elastic modulus of that fibre (6.3.2.2(2)).
  const double W = m.Welyb;
  const McrRule rule = mcrRuleOf(m);
  if (rule == McrRule::PlateWithFlatbar) {
    const double th = m.tw / static_cast<double>(m.h);
    const double hk = m.hw / kL;
    return W * G * th * th * (1.0 + 2.0 * hk * hk);
  }
  if (rule == McrRule::PlateWithStiffener) {
    const double Aw = m.stiffenerWebArea, Af = m.stiffenerFlangeArea;
    const double th = m.tw / stiffenerHeight(m);
    const double tft = m.tf2 / static_cast<double>(m.tw);
    const double torsion = G * th * th * (Aw + Af * tft * tft) / (Aw + 3.0 * Af);
    const double flexure = kPiSquared * m.E * m.Iz / ((Aw / 3.0 + Af) * kL * kL);
    return W * (torsion + flexure);
  }
  return std::nullopt;
}

void calcCFactors(Model& m, double loadShare) {
  LtbValues v = ltbValues(m);
  cFactors(m, memberDiagrams(m), loadShare, v);
  putLtbValues(m, v);
}

void cFactors(const Model& m, const MemberDiagrams& d, double loadShare, LtbValues& v) {
  const bool uniform = d.y.uniformShape != 0;
  const double k = m.kLT;
  const double p = m.springRestraint / 100.0;
  const FactorRow& pinned = uniform ? kUniformPinned : kPointPinned;
  const FactorRow& fixed = uniform ? kUniformFixed : kPointFixed;
  const FactorRow& pinnedSpring = uniform ? kUniformPinned : kPointPinnedSpring;

  bool tabulated = true;
  bool pointShape = !uniform;
  Factors f{};
  switch (m.supportCase) {
    case support::PinnedPinned:
      f = evaluate(pinned, k);
      break;
    case support::PinnedFixed:
      f = blend(0.5, evaluate(pinned, k), 0.5, evaluate(fixed, k));
      break;
    case support::FixedFixed:
      f = evaluate(fixed, k);
      break;
    case support::SpringSpring:
      f = blend(p, evaluate(fixed, k), 1.0 - p, evaluate(pinnedSpring, k));
      break;
    case support::Cantilever: {
      // The rows at k = kLT / 2; the shape by the cantilever's own test.
      const bool curved = std::fabs(d.y.atMid) >
                          1.2 * std::fabs(d.y.atStart + d.y.atEnd) / 2.0;
      f = evaluate(curved ? kUniformPinned : kPointPinned, k / 2.0);
      pointShape = !curved;
      break;
    }
    case support::PinnedSpring: {
      const Factors inner =
          blend(0.5, evaluate(pinned, k), 0.5, evaluate(fixed, k));
      f = blend(p, inner, 1.0 - p, evaluate(pinnedSpring, k));
      break;
    }
    default:
      tabulated = false;  // no such support: the factors stay as they are
  }
  if (tabulated) {
    // The point-load row holds C1 of a single load at mid-span; other
    // straight diagrams (two loads, a tip moment on a cantilever) have a
    // lower C1, down to 1.0 under uniform moment. The lower of the two
    // keeps Mcr on the safe side (the general expression itself gives
    // about 1.26 for the single mid-span load). A diagram that is none of
    // the load shapes (the loads' with a constant moment added) takes the
    // lower of the two likewise: its C1 lies below the table's.
    const bool loadsAlone = loadShare >= 1;
    if ((pointShape || !loadsAlone) && d.y.absMax != 0) {
      const double general = m.supportCase == support::Cantilever
                                 ? cantileverC1General(m, d)
                                 : c1General(m, d);
      f.C1 = std::min(f.C1, general);
    }
    // The loads' share of the moment carries their C2 and C3; the constant
    // moment has no load level (C2 = 0) and the C3 of a uniform moment.
    if (!loadsAlone) {
      const double share = std::max(loadShare, 0.0);
      f.C2 *= share;
      f.C3 = share * f.C3 + (1 - share) * segmentC3(1.0, 0.0, k);
    }
    v.C1 = f.C1;
    v.C2 = f.C2;
    v.C3 = static_cast<float>(f.C3);
  }

  if (m.manualCFactors != 0) {
    v.C1 = m.C1i;
    v.C2 = m.C2i;
    v.C3 = static_cast<float>(m.C3i);
  }
  // The general expression holds for a span with both ends restrained
  // alike; a cantilever takes it on its span mirrored about the fixed end,
  // as above (on its own diagram it gives a C1 up to ~45 % too high).
  if (m.alternativeC1 != 0 && d.y.absMax != 0)
    v.C1 = m.supportCase == support::Cantilever ? cantileverC1General(m, d) : c1General(m, d);
  v.kc = static_cast<float>(1.0 / std::sqrt(v.C1));
  v.computed.mark({StabilityValue::C1, StabilityValue::kc});
}

double c1GeneralExpression(const std::array<double, 5>& M, double Mmax, double k) {
  const double M1 = M[0], M2 = M[1], M3 = M[2], M4 = M[3], M5 = M[4];
  // End restraint factors k1 = k2 = k.
  const double k1 = k, k2 = k;
  const double kk = std::sqrt(k1 * k2);
  const double a1 = 1 - k2, a2 = 5 * k1 * k1 * k1 / (k2 * k2),
               a3 = 5 * (1 / k1 + 1 / k2), a4 = 5 * k2 * k2 * k2 / (k1 * k1),
               a5 = 1 - k1;
  const double A1 = (Mmax * Mmax + a1 * M1 * M1 + a2 * M2 * M2 + a3 * M3 * M3 +
                     a4 * M4 * M4 + a5 * M5 * M5) /
                    ((1 + a1 + a2 + a3 + a4 + a5) * Mmax * Mmax);
  const double A2 = std::fabs((M1 + 2 * M2 + 3 * M3 + 2 * M4 + M5) / (9 * Mmax));
  const double sk = std::sqrt(kk);
  const double half = (1 - sk) * A2 / 2;
  return (std::sqrt(sk * A1 + half * half) + half) / A1;
}

float c1General(const Model& m, const MemberDiagrams& d) {
  const std::array<double, 5> M{d.My[0], d.My[12], d.My[25], d.My[38], d.My[50]};
  return static_cast<float>(c1GeneralExpression(M, signedMyMax(d), m.kLT));
}

float cantileverC1General(const Model& m) { return cantileverC1General(m, memberDiagrams(m)); }

float cantileverC1General(const Model& m, const MemberDiagrams& d) {
  // The span of 2 L mirrored about the fixed end x = 0: its ordinates at
  // 0, 0.24, 0.5, 0.76 and 1 of 2 L lie at x = L, 0.52 L, 0, 0.52 L, L.
  const double tip = d.My[50], inner = d.My[26];
  const std::array<double, 5> M{tip, inner, d.My[0], inner, tip};
  return static_cast<float>(c1GeneralExpression(M, signedMyMax(d), m.kLT / 2.0));
}

double transverseLoadDirection(const Model& m) {
  return transverseLoadDirection(memberDiagrams(m));
}

double transverseLoadDirection(const MemberDiagrams& d) { return d.DzLargest < 0 ? -1.0 : 1.0; }

void calcMcr(Model& m) {
  LtbValues v = ltbValues(m);
  wholeMemberCriticalMoment(m, memberDiagrams(m), v);
  putLtbValues(m, v);
}

void loadHeight(const Model& m, LtbValues& v) {
  const McrRule rule = mcrRuleOf(m);
  const int16_t loadLevel = settingsInUse(m).loadLevel;
  // Load level, mm above the centroid (Za) and the shear centre (zg).
  if (rule == McrRule::ThreeFactor) {
    switch (loadLevel) {
      case 1: v.Za = m.h / 2.0; v.zg = v.Za; break;
      case 2: v.Za = 0; v.zg = 0; break;
      case 3: v.Za = -m.h / 2.0; v.zg = v.Za; break;
      case 4: v.zg = v.Za; break;
      default: break;
    }
  } else if (rule == McrRule::SingleSymmetricI) {
    switch (loadLevel) {
      case 1: v.Za = static_cast<double>(m.h) - m.ezel; v.zg = v.Za - m.zs; break;
      case 2: v.Za = 0; v.zg = -m.zs; break;
      case 3: v.Za = -static_cast<double>(m.ezel); v.zg = v.Za - m.zs; break;
      case 4: v.zg = v.Za - m.zs; break;
      default: break;
    }
  } else if (rule == McrRule::GeneralProfile) {
    // The profile has no dimensions (its h is a fixed 1000): its extreme
    // fibres lie Iy / Wel,y from the centroid, where its Mcr without zj
    // puts the shear centre.
    const double fibre = static_cast<double>(m.IyGeneral) / m.WelyGeneral;
    switch (loadLevel) {
      case 1: v.Za = fibre; v.zg = v.Za; break;
      case 2: v.Za = 0; v.zg = 0; break;
      case 3: v.Za = -fibre; v.zg = v.Za; break;
      case 4: v.zg = v.Za; break;
      default: break;
    }
  }
}

void wholeMemberCriticalMoment(const Model& m, const MemberDiagrams& d, LtbValues& v) {
  const McrRule rule = mcrRuleOf(m);
  loadHeight(m, v);

  v.lengthLT = m.kLT * m.L;
  if (rule == McrRule::ThreeFactor || rule == McrRule::SingleSymmetricI ||
      rule == McrRule::GeneralProfile || mcrPlated(m, 1000.0 * v.lengthLT))
    v.mcrSegment[0] = wholeMemberMcr(m, d, v, v.MyEdLT);
  v.McrCurrent = v.mcrSegment[0];
}

double wholeMemberMcr(const Model& m, const MemberDiagrams& d, const LtbValues& v, double MyEd) {
  const McrRule rule = mcrRuleOf(m);
  const double kL = 1000.0 * v.lengthLT;
  // zg is destabilising on the side the load comes from: above the shear
  // centre for a downward load, below it for uplift.
  const double zgLoad = v.zg * transverseLoadDirection(d);
  if (rule == McrRule::ThreeFactor)
    return mcrThreeFactor(v.C1, m.E, m.Iz, m.Iw, m.Ix, kL, v.C2 * zgLoad);
  if (rule == McrRule::SingleSymmetricI) {
    const double zj = MyEd > 0 ? m.zj2 : double(m.zj1);
    return mcrThreeFactor(v.C1, m.E, m.Iz, m.Iw, m.Ix, kL, v.C2 * zgLoad - v.C3 * zj);
  }
  if (rule == McrRule::GeneralProfile)
    return mcrThreeFactor(v.C1, m.E, m.IzGeneral, m.IwGeneral, m.IxGeneral, kL, v.C2 * zgLoad);
  if (auto plated = mcrPlated(m, kL)) return *plated;
  return 0;
}

}  // namespace membrix
