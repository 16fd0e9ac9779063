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

ShearMoment UniformLoad::at(Ends s, double x) const {
  const double q = q_, L = L_;
  switch (s) {
    case Ends::PinnedPinned:
    case Ends::PinnedFixed: {
      const double V0 = ends(s).V0;
      return {V0 - q * x, V0 * x - q * x * x / 2};
    }
    case Ends::FixedFixed:
      return {q * L / 2 - q * x, q / 2 * (L * x - x * x - L * L / 6)};
    case Ends::Cantilever:
      return {-q * (L - x), -q * (L - x) * (L - x) / 2};
  }
  return {};
}

double UniformLoad::deflection(Ends s, double x) const {
  const double q = q_, L = L_, E = E_, xi = x / L;
  const double Lmm = 1000 * L, xmm = 1000 * x;
  switch (s) {
    case Ends::PinnedPinned:
      return q * Lmm * Lmm * Lmm * xmm * (1 - 2 * xi * xi + xi * xi * xi) /
             (24 * E * 1e-12);
    case Ends::PinnedFixed:
      return q * Lmm * Lmm * Lmm * xmm * (1 - 3 * xi * xi + 2 * xi * xi * xi) /
             (48 * E * 1e-12);
    case Ends::FixedFixed:
      return q * Lmm * Lmm * xmm * xmm * (1 - xi) * (1 - xi) / (24 * E * 1e-12);
    case Ends::Cantilever: {
      const double tip = ends(s).DL, r = L - x;
      return tip - q * Lmm * Lmm * Lmm * 1000 * r / (6 * E * 1e-12) +
             q * r * r * r * r * 1e12 / (24 * E * 1e-12);
    }
  }
  return 0;
}

// ------------------------------------------------------------ point force --
// P b x L in kN m3 is 1e12 N mm3; c = 1e12 / (n E x 1e-12) turns it into
// w x I x 1e12.

PointForce::PointForce(double P, double a, double L, double E, bool atFreeEnd)
    : P_(P), a_(a), b_(L - a), L_(L), alpha_(a / L), beta_((L - a) / L),
      c2_(1e12 / (2 * E * 1e-12)), c6_(1e12 / (6 * E * 1e-12)),
      c12_(1e12 / (12 * E * 1e-12)), atFreeEnd_(atFreeEnd) {}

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

ShearMoment PointForce::at(Ends s, double x, bool left) const {
  const EndValues e = ends(s);
  const double L = L_;
  switch (s) {
    case Ends::PinnedPinned:
      return left ? ShearMoment{e.V0, e.V0 * x} : ShearMoment{e.VL, -e.VL * (L - x)};
    case Ends::PinnedFixed:
    case Ends::FixedFixed:
      return left ? ShearMoment{e.V0, e.M0 + e.V0 * x}
                  : ShearMoment{e.VL, e.ML - e.VL * (L - x)};
    case Ends::Cantilever:
      return left ? ShearMoment{-P_, -P_ * (a_ - x)} : ShearMoment{0, 0};
  }
  return {};
}

double PointForce::deflection(Ends s, double x, bool left) const {
  const double P = P_, a = a_, b = b_, L = L_, al = alpha_, be = beta_;
  const double xi = x / L;
  switch (s) {
    case Ends::PinnedPinned:
      return left ? c6_ * P * b * L * x * (1 - be * be - xi * xi)
                  : c6_ * P * a * L * (L - x) * (2 * xi - al * al - xi * xi);
    case Ends::PinnedFixed:
      return left ? c12_ * P * b * b * x * (3 * al - (al + 2) * xi * xi)
                  : c12_ * P * a * (L - x) * (L - x) *
                        (3 * (1 - al * al) - (3 - al * al) * (1 - xi));
    case Ends::FixedFixed:
      // Divides by a on the left and by b on the right: the side tests keep
      // both positive wherever the formula is reached.
      return left ? c6_ * P * a * x * x *
                        (3 * al * al + 3 - 6 * al -
                         (x / a) * (2 * al * al * al + 1 - 3 * al * al))
                  : c6_ * P * b * (L - x) * (L - x) *
                        (3 * be * be + 3 - 6 * be -
                         ((L - x) / b) * (2 * be * be * be + 1 - 3 * be * be));
    case Ends::Cantilever: {
      const double tip = ends(s).DL;
      const double base = tip - c2_ * P * a * a * (L - x);
      return left ? base + c6_ * P * (a - x) * (a - x) * (a - x) : base;
    }
  }
  return 0;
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
      return {0, 0, -M, 0, 0, deflection(s, L, false)};
  }
  return {};
}

ShearMoment PointCouple::at(Ends s, double x, bool left) const {
  const double M = M_, L = L_, V = shear(s);
  switch (s) {
    case Ends::PinnedPinned:
      return {V, left ? -M * x / L : M * (L - x) / L};
    case Ends::PinnedFixed:
      return {V, left ? V * x : V * x + M};
    case Ends::FixedFixed: {
      const double MA = ends(s).M0;
      return {V, left ? V * x + MA : V * x + MA + M};
    }
    case Ends::Cantilever:
      return {0, left ? -M : 0};
  }
  return {};
}

double PointCouple::deflection(Ends s, double x, bool left) const {
  const double M = M_, a = a_, b = b_, L = L_, E = E_;
  double d = 0;
  switch (s) {
    case Ends::PinnedPinned:
      d = 1e12 * M * x * (2 * L * L - 6 * L * a + 3 * a * a + x * x) /
          (6 * L * E * 1e-12);
      break;
    case Ends::PinnedFixed:
      d = 1e12 * M * (L - a) * (L - 3 * a) * x / (4 * L * E * 1e-12) +
          1e12 * M * (L * L - a * a) * x * x * x / (4 * L * L * L * E * 1e-12);
      break;
    case Ends::FixedFixed:
      d = 1e12 * M * (L * L - 4 * a * L + 3 * a * a) * x * x /
              (2 * L * L * E * 1e-12) +
          1e12 * M * a * b * x * x * x / (L * L * L * E * 1e-12);
      break;
    case Ends::Cantilever:
      return left ? 1e12 * M * x * x / (2 * E * 1e-12)
                  : 1e12 * (a * a * M / (2 * E * 1e-12) +
                            a * M * (x - a) / (E * 1e-12));
  }
  // Right of the couple the curvature changes by M / EI.
  if (!left) d -= 1e12 * M * (x - a) * (x - a) / (2 * E * 1e-12);
  return d;
}

// --------------------------------------------------------------- blending --

LoadRow blend(const LoadRow& p, const LoadRow& f, SpringWeights w) {
  LoadRow r;
  for (int j = 0; j <= 50; ++j) {
    r.V[j] = w.pinned * p.V[j] + w.fixed * f.V[j];
    r.M[j] = w.pinned * p.M[j] + w.fixed * f.M[j];
    r.D[j] = w.pinned * p.D[j] + w.fixed * f.D[j];
    r.VAtPoints[j] = w.pinned * p.VAtPoints[j] + w.fixed * f.VAtPoints[j];
    r.MAtPoints[j] = w.pinned * p.MAtPoints[j] + w.fixed * f.MAtPoints[j];
  }
  return r;
}

}  // namespace membrix::beam
