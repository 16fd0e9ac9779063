#include "analysis/beam_formulas.h"

#include <cmath>

namespace membrix::beam {

SpringWeights springWeights(int16_t springRestraint) {
  const int16_t pinnedPercent = static_cast<int16_t>(100 - springRestraint);
  return {pinnedPercent / 100.0, springRestraint / 100.0};
}

// ---------------------------------------------------------------- uniform --
// Deflections with lengths in mm (1000 L, 1000 x), q in N/mm and E in
// N/mm2 give mm x mm4; dividing by E x 1e-12 scales them by 1e12.

EndValues UniformLoad::ends(Ends s) const {
  const double q = q_, L = L_;
  switch (s) {
    case Ends::PinnedPinned: return {q * L / 2, -q * L / 2, 0, 0, 0, 0};
    case Ends::PinnedFixed:
      return {3 * q * L / 8, -5 * q * L / 8, 0, -q * L * L / 8, 0, 0};
    case Ends::FixedFixed:
      return {q * L / 2, -q * L / 2, -q * L * L / 12, -q * L * L / 12, 0, 0};
    case Ends::Cantilever:
      return {-q * L, 0, -q * L * L / 2, 0, 0,
              3 * q * std::pow(1000 * L, 4) / (24 * E_ * 1e-12)};
  }
  return {};
}

UniformLoad::Solution::Solution(const UniformLoad& load, Ends s)
    : e_(load.ends(s)), q_(load.q_), L_(load.L_) {
  const double q = load.q_, L = load.L_, E = load.E_, Lmm = 1000 * L;
  qL2_ = q2_ = L2over6_ = minusQ_ = kq3_ = kq2_ = kCant_ = 0;
  den24_ = den48_ = den6_ = 0;
  switch (s) {
    case Ends::PinnedPinned:
      kq3_ = q * Lmm * Lmm * Lmm;
      den24_ = 24 * E * 1e-12;
      break;
    case Ends::PinnedFixed:
      kq3_ = q * Lmm * Lmm * Lmm;
      den48_ = 48 * E * 1e-12;
      break;
    case Ends::FixedFixed:
      qL2_ = q * L / 2;
      q2_ = q / 2;
      L2over6_ = L * L / 6;
      kq2_ = q * Lmm * Lmm;
      den24_ = 24 * E * 1e-12;
      break;
    case Ends::Cantilever:
      minusQ_ = -q;
      kCant_ = q * Lmm * Lmm * Lmm * 1000;
      den6_ = 6 * E * 1e-12;
      den24_ = 24 * E * 1e-12;
      break;
  }
}

// ------------------------------------------------------------ point force --
// P b x L in kN m3 is 1e12 N mm3; c = 1e12 / (n E x 1e-12) turns it into
// w x I x 1e12.

PointForce::PointForce(double P, double a, double L, const ForceFactors& c,
                       bool atFreeEnd)
    : P_(P), a_(a), b_(L - a), L_(L), alpha_(a / L), beta_((L - a) / L),
      c2_(c.c2), c6_(c.c6), c12_(c.c12), atFreeEnd_(atFreeEnd) {}

EndValues PointForce::ends(Ends s) const {
  const double P = P_, a = a_, b = b_, L = L_, al = alpha_, be = beta_;
  switch (s) {
    case Ends::PinnedPinned: {
      const double R = P * b / L;
      return {R, R - P, 0, 0, 0, 0};
    }
    case Ends::PinnedFixed:
      return {P * b * b * (3 - be) / (2 * L * L), -P * a * (3 - al * al) / (2 * L),
              0, -P * a * (1 - al * al) / 2, 0, 0};
    case Ends::FixedFixed: {
      const double R = P * b * b * (2 * al + 1) / (L * L);
      return {R, R - P, -P * a * b * b / (L * L), -P * a * a * b / (L * L), 0, 0};
    }
    case Ends::Cantilever:
      return {-P, atFreeEnd_ ? -P : 0, -P * a, 0, 0,
              c6_ * P * (2 * L * L * L - 3 * L * L * b + b * b * b)};
  }
  return {};
}

PointForce::Solution::Solution(const PointForce& f, Ends s)
    : e_(f.ends(s)), P_(f.P_), a_(f.a_), b_(f.b_), L_(f.L_),
      al_(f.alpha_), be_(f.beta_) {
  const double P = f.P_, a = f.a_, b = f.b_, L = f.L_, al = f.alpha_, be = f.beta_;
  c6P_ = kLeft_ = kRight_ = fLeft_ = fRight_ = gLeft_ = gRight_ = 0;
  switch (s) {
    case Ends::PinnedPinned:
      kLeft_ = f.c6_ * P * b * L;
      fLeft_ = 1 - be * be;
      kRight_ = f.c6_ * P * a * L;
      fRight_ = al * al;
      break;
    case Ends::PinnedFixed:
      kLeft_ = f.c12_ * P * b * b;
      fLeft_ = 3 * al;
      kRight_ = f.c12_ * P * a;
      fRight_ = 3 * (1 - al * al);
      gRight_ = 3 - al * al;
      break;
    case Ends::FixedFixed:
      kLeft_ = f.c6_ * P * a;
      fLeft_ = 3 * al * al + 3 - 6 * al;
      gLeft_ = 2 * al * al * al + 1 - 3 * al * al;
      kRight_ = f.c6_ * P * b;
      fRight_ = 3 * be * be + 3 - 6 * be;
      gRight_ = 2 * be * be * be + 1 - 3 * be * be;
      break;
    case Ends::Cantilever:
      kRight_ = f.c2_ * P * a * a;
      c6P_ = f.c6_ * P;
      break;
  }
}

// ----------------------------------------------------------- point couple --
// M in kNm times m2 is 1e12 N mm3.

PointCouple::PointCouple(double M, double a, double L, double E, bool aIsZero,
                         bool aIsL)
    : M_(M), a_(a), b_(L - a), L_(L), E_(E), aIsZero_(aIsZero), aIsL_(aIsL) {}

double PointCouple::shear(Ends s) const {
  const double M = M_, a = a_, b = b_, L = L_;
  switch (s) {
    case Ends::PinnedPinned: return -M / L;
    case Ends::PinnedFixed: return (3 * a * a / (L * L) - 3) * M / (2 * L);
    case Ends::FixedFixed: return -6 * M * a * b / (L * L * L);
    case Ends::Cantilever: return 0;
  }
  return 0;
}

EndValues PointCouple::ends(Ends s) const {
  const double M = M_, a = a_, b = b_, L = L_, V = shear(s);
  switch (s) {
    case Ends::PinnedPinned:
      return {V, V, aIsZero_ ? M : 0, aIsL_ ? -M : 0, 0, 0};
    case Ends::PinnedFixed:
      return {V, V, aIsZero_ ? M : 0, (3 * a * a / (L * L) - 1) * M / 2, 0, 0};
    case Ends::FixedFixed:
      // A couple on an end (a = 0 or a = L): the forms in a^2 / L^2 and
      // b^2 / L^2 are exact there (M_A = -M at a = 0, M_B = M at a = L),
      // so the moment right of a couple at x = 0, V x + M_A + M, is exactly
      // 0 and shows no zero point.
      if (aIsZero_ || aIsL_) {
        const double a2 = a * a / (L * L), b2 = b * b / (L * L);
        return {V, V, -M * (a2 + 2 * b2 - 1), M * (2 * a2 + b2 - 1), 0, 0};
      }
      return {V, V, M * b * (2 * a - b) / (L * L), M * a * (a - 2 * b) / (L * L),
              0, 0};
    case Ends::Cantilever:
      // The deflection at the free end x = L, right of the couple.
      return {0, 0, -M, 0, 0,
              1e12 * (a * a * M / (2 * E_ * 1e-12) + a * M * (L - a) / (E_ * 1e-12))};
  }
  return {};
}

PointCouple::Solution::Solution(const PointCouple& c, Ends s)
    : e_(c.ends(s)), M_(c.M_), a_(c.a_), L_(c.L_), V_(c.shear(s)) {
  const double M = c.M_, a = c.a_, b = c.b_, L = c.L_, E = c.E_;
  k1_ = k2_ = den1_ = den2_ = bracket_ = 0;
  kStep_ = 1e12 * M;
  den2E_ = 2 * E * 1e-12;
  denE_ = E * 1e-12;
  switch (s) {
    case Ends::PinnedPinned:
      k1_ = 1e12 * M;
      bracket_ = 2 * L * L - 6 * L * a + 3 * a * a;
      den1_ = 6 * L * E * 1e-12;
      break;
    case Ends::PinnedFixed:
      k1_ = 1e12 * M * (L - a) * (L - 3 * a);
      den1_ = 4 * L * E * 1e-12;
      k2_ = 1e12 * M * (L * L - a * a);
      den2_ = 4 * L * L * L * E * 1e-12;
      break;
    case Ends::FixedFixed:
      k1_ = 1e12 * M * (L * L - 4 * a * L + 3 * a * a);
      den1_ = 2 * L * L * E * 1e-12;
      k2_ = 1e12 * M * a * b;
      den2_ = L * L * L * E * 1e-12;
      break;
    case Ends::Cantilever:
      break;
  }
}

}  // namespace membrix::beam
