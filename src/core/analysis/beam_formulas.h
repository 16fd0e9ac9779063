// Closed-form results of a single-span member under one basic load, for the
// fully defined end conditions from which the six support cases are built:
// pinned-pinned, pinned at x = 0 and fixed at x = L, fixed-fixed, and the
// cantilever fixed at x = 0.
//
// Units: x, a, L in m; q in kN/m; P in kN; M in kNm; E in MPa. Shears in kN,
// moments in kNm. Deflections are scaled, D = w x I x 1e12 (w in mm, I in
// mm4), so that no second moment of area is needed here.
//
// Signs: a load is positive in the positive direction of its axis; the
// moment is positive where the span sags, so fixed-end moments of a positive
// load are negative; V = dM/dx (V(0) is the reaction at x = 0), except for
// the cantilever, where V = -dM/dx; a positive couple steps the moment
// diagram up by its value.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>

#include "model/errors.h"
#include "model/types.h"

namespace membrix::beam {

// The component solutions.
enum class Ends { PinnedPinned, PinnedFixed, FixedFixed, Cantilever };

struct EndValues {
  double V0 = 0, VL = 0, M0 = 0, ML = 0, D0 = 0, DL = 0;
};

struct ShearMoment {
  double V = 0, M = 0;
};

// Weights of the spring-held cases: every value is (1 - rho) times the
// pinned-pinned value plus rho times the value of the fixed counterpart,
// rho = springRestraint / 100, with 1 - rho formed as (100 - restraint) / 100.
struct SpringWeights {
  double pinned = 1, fixed = 0;
};
SpringWeights springWeights(int16_t springRestraint);

// An abscissa x (m) and what the deflection formulas take of it.
struct Station {
  double x, xi, xi2, Lx;  // x, x / L, (x / L)^2, L - x
  Station() = default;
  Station(double x_, double L) : x(x_), xi(x_ / L), xi2(xi * xi), Lx(L - x_) {}
};

// Calls f(std::integral_constant<Ends, s>{}), so that the body is compiled
// once for each component solution.
template <class F>
void withEnds(Ends s, F&& f) {
  switch (s) {
    case Ends::PinnedPinned: f(std::integral_constant<Ends, Ends::PinnedPinned>{}); break;
    case Ends::PinnedFixed: f(std::integral_constant<Ends, Ends::PinnedFixed>{}); break;
    case Ends::FixedFixed: f(std::integral_constant<Ends, Ends::FixedFixed>{}); break;
    case Ends::Cantilever: f(std::integral_constant<Ends, Ends::Cantilever>{}); break;
  }
}

// Each load below gives, for one component solution (Ends), a Solution:
// the end values and the constants of the load are worked out once when it
// is made, and then each station costs a few operations. The formulas keep
// the order of their operations, so that every value is the same to the
// last bit whichever way it is asked for.

// A uniform load q over the whole member.
class UniformLoad {
 public:
  UniformLoad(double q, double L, double E) : q_(q), L_(L), E_(E) {}
  EndValues ends(Ends s) const;

  class Solution {
   public:
    Solution(const UniformLoad& load, Ends s);
    const EndValues& ends() const { return e_; }
    // Shear and moment at x, and the deflection at a station; S is the
    // component solution that this was made for.
    template <Ends S>
    ShearMoment atEnds(double x) const;
    template <Ends S>
    double deflectionEnds(const Station& st) const;

   private:
    EndValues e_;
    double q_, L_;
    double qL2_, q2_, L2over6_, minusQ_;  // q L / 2, q / 2, L L / 6, -q
    double kq3_, kq2_, kCant_;            // q Lmm^3, q Lmm^2, q Lmm^3 x 1000
    double den24_, den48_, den6_;         // 24 E 1e-12, 48 E 1e-12, 6 E 1e-12
  };
  Solution solve(Ends s) const { return Solution(*this, s); }

 private:
  double q_, L_, E_;
};

// Sums over concentrated forces of the terms in which the values of a
// station on one side of them are linear (PointForce::Solution::sideTerms):
// the shear, the moment and the deflection's terms, by support case and side.
struct SideTerms {
  double v = 0, m = 0;
  double d[6] = {};

  // How many deflection terms the support case uses: the cantilever all
  // six, the other solutions the first two.
  template <Ends S>
  static constexpr int kTerms = S == Ends::Cantilever ? 6 : 2;

  // out = a + b, over the terms that S uses; the others of out stay.
  template <Ends S>
  static void sum(const SideTerms& a, const SideTerms& b, SideTerms& out) {
    out.v = a.v + b.v;
    out.m = a.m + b.m;
    for (int i = 0; i < kTerms<S>; ++i) out.d[i] = a.d[i] + b.d[i];
  }
};

// The factors 1e12 / (n E 1e-12), n = 2, 6, 12, that turn a force's P b x L
// terms into scaled deflections; the same for every force on the member.
struct ForceFactors {
  double c2, c6, c12;
  explicit ForceFactors(double E)
      : c2(1e12 / (2 * E * 1e-12)), c6(1e12 / (6 * E * 1e-12)),
        c12(1e12 / (12 * E * 1e-12)) {}
};

// A concentrated force P at a. atFreeEnd: a equals L exactly (the cantilever
// then carries the force as its end shear at x = L).
class PointForce {
 public:
  PointForce() = default;  // no force: P = 0 at a = 0 on a member of length 0
  PointForce(double P, double a, double L, double E, bool atFreeEnd)
      : PointForce(P, a, L, ForceFactors(E), atFreeEnd) {}
  PointForce(double P, double a, double L, const ForceFactors& c, bool atFreeEnd);
  EndValues ends(Ends s) const;

  class Solution {
   public:
    Solution(const PointForce& force, Ends s);
    const EndValues& ends() const { return e_; }
    double a() const { return a_; }
    // Shear and moment, and the deflection, on the segment 0 <= x < a
    // (Left; or up to a, as the caller decides) or right of it; S is the
    // component solution that this was made for.
    template <Ends S, bool Left>
    ShearMoment atSide(double x) const;
    template <Ends S, bool Left>
    double deflectionSide(const Station& st) const;

    // The force's share of the sums with which a station on one side of
    // many forces takes all of them at once (the strips of a trapezoidal
    // load): sideAt and sideDeflection below turn the sums into the values.
    // Written in place, field by field: a returned copy would be read back
    // in 16-byte halves of the 8-byte values just stored, which stalls.
    template <Ends S, bool Left>
    void sideTerms(SideTerms& t) const;

   private:
    EndValues e_;
    double P_, a_, b_, L_, al_, be_;
    double c6P_;             // c6 P
    double kLeft_, kRight_;  // the factors in front of each side's formula
    double fLeft_, fRight_;  // the constant terms of each side's bracket
    double gLeft_, gRight_;  // the terms that multiply x / a or (L - x) / b
  };
  Solution solve(Ends s) const { return Solution(*this, s); }

 private:
  double P_ = 0, a_ = 0, b_ = 0, L_ = 0, alpha_ = 0, beta_ = 0;
  double c2_ = 0, c6_ = 0, c12_ = 0;
  bool atFreeEnd_ = false;
};

// A concentrated couple M at a. aIsZero, aIsL: the couple sits exactly on
// the end x = 0 or x = L (the end moments of the pinned ends then carry it).
class PointCouple {
 public:
  PointCouple(double M, double a, double L, double E, bool aIsZero, bool aIsL);
  EndValues ends(Ends s) const;
  double shear(Ends s) const;  // constant along the member

  class Solution {
   public:
    Solution(const PointCouple& couple, Ends s);
    const EndValues& ends() const { return e_; }
    // Shear and moment, and the deflection, left or right of the couple;
    // S is the component solution that this was made for.
    template <Ends S, bool Left>
    ShearMoment atSide(double x) const;
    template <Ends S, bool Left>
    double deflectionSide(double x) const;

   private:
    EndValues e_;
    double M_, a_, L_, V_;
    double k1_, k2_, den1_, den2_;  // the two terms of the deflection
    double bracket_;                // pinned-pinned: 2 L L - 6 L a + 3 a a
    double kStep_;                  // 1e12 M, of the curvature step
    double den2E_, denE_;           // 2 E 1e-12, E 1e-12
  };
  Solution solve(Ends s) const { return Solution(*this, s); }

 private:
  double M_, a_, b_, L_, E_;
  bool aIsZero_, aIsL_;
};

// ------------------------------------------------------- inline formulas --

template <Ends S>
inline ShearMoment UniformLoad::Solution::atEnds(double x) const {
  const double q = q_, L = L_;
  if constexpr (S == Ends::PinnedPinned || S == Ends::PinnedFixed) {
    const double V0 = e_.V0;
    return {V0 - q * x, V0 * x - q * x * x / 2};
  } else if constexpr (S == Ends::FixedFixed) {
    return {qL2_ - q * x, q2_ * (L * x - x * x - L2over6_)};
  } else {
    return {minusQ_ * (L - x), minusQ_ * (L - x) * (L - x) / 2};
  }
}

template <Ends S>
inline double UniformLoad::Solution::deflectionEnds(const Station& st) const {
  const double x = st.x, xi = st.xi;
  const double xmm = 1000 * x;
  if constexpr (S == Ends::PinnedPinned) {
    return kq3_ * xmm * (1 - 2 * xi * xi + xi * xi * xi) / den24_;
  } else if constexpr (S == Ends::PinnedFixed) {
    return kq3_ * xmm * (1 - 3 * xi * xi + 2 * xi * xi * xi) / den48_;
  } else if constexpr (S == Ends::FixedFixed) {
    return kq2_ * xmm * xmm * (1 - xi) * (1 - xi) / den24_;
  } else {
    const double r = L_ - x;
    return e_.DL - kCant_ * r / den6_ + q_ * r * r * r * r * 1e12 / den24_;
  }
}

template <Ends S, bool Left>
inline ShearMoment PointForce::Solution::atSide(double x) const {
  if constexpr (S == Ends::PinnedPinned)
    return Left ? ShearMoment{e_.V0, e_.V0 * x} : ShearMoment{e_.VL, -e_.VL * (L_ - x)};
  else if constexpr (S == Ends::Cantilever)
    return Left ? ShearMoment{-P_, -P_ * (a_ - x)} : ShearMoment{0, 0};
  else
    return Left ? ShearMoment{e_.V0, e_.M0 + e_.V0 * x}
                : ShearMoment{e_.VL, e_.ML - e_.VL * (L_ - x)};
}

template <Ends S, bool Left>
inline double PointForce::Solution::deflectionSide(const Station& st) const {
  const double x = st.x, xi = st.xi, Lx = st.Lx;
  if constexpr (S == Ends::PinnedPinned) {
    return Left ? kLeft_ * x * (fLeft_ - st.xi2)
                : kRight_ * Lx * (2 * xi - fRight_ - st.xi2);
  } else if constexpr (S == Ends::PinnedFixed) {
    return Left ? kLeft_ * x * (fLeft_ - (al_ + 2) * xi * xi)
                : kRight_ * Lx * Lx * (fRight_ - gRight_ * (1 - xi));
  } else if constexpr (S == Ends::FixedFixed) {
    // Divides by a on the left and by b on the right: the side tests keep
    // both positive wherever the formula is reached.
    return Left ? kLeft_ * x * x * (fLeft_ - (x / a_) * gLeft_)
                : kRight_ * Lx * Lx * (fRight_ - (Lx / b_) * gRight_);
  } else {
    const double base = e_.DL - kRight_ * Lx;
    return Left ? base + c6P_ * (a_ - x) * (a_ - x) * (a_ - x) : base;
  }
}

template <Ends S, bool Left>
inline void PointForce::Solution::sideTerms(SideTerms& t) const {
  t = SideTerms{};
  if constexpr (S == Ends::Cantilever) {
    // Every force adds the base line DL - kRight (L - x); a force right of
    // the station adds c6 P (a - x)^3 as well, in powers of x.
    t.d[0] = e_.DL;
    t.d[1] = kRight_;
    if constexpr (Left) {
      t.v = -P_;
      t.m = -P_ * a_;
      t.d[2] = c6P_ * a_ * a_ * a_;
      t.d[3] = c6P_ * a_ * a_;
      t.d[4] = c6P_ * a_;
      t.d[5] = c6P_;
    }
    return;
  }
  t.v = Left ? e_.V0 : e_.VL;
  t.m = Left ? e_.M0 : e_.ML;
  if constexpr (S == Ends::PinnedPinned) {
    t.d[0] = Left ? kLeft_ * fLeft_ : kRight_ * fRight_;
    t.d[1] = Left ? kLeft_ : kRight_;
  } else if constexpr (S == Ends::PinnedFixed) {
    t.d[0] = Left ? kLeft_ * fLeft_ : kRight_ * fRight_;
    t.d[1] = Left ? kLeft_ * (al_ + 2) : kRight_ * gRight_;
  } else {
    t.d[0] = Left ? kLeft_ * fLeft_ : kRight_ * fRight_;
    t.d[1] = Left ? kLeft_ * gLeft_ / a_ : kRight_ * gRight_ / b_;
  }
}

// Shear and moment at x of the forces whose sums are t, all on the same
// side of x (Left: the station left of the forces); the same forms as
// atSide.
template <Ends S, bool Left>
inline ShearMoment sideAt(const SideTerms& t, double x, double L) {
  if constexpr (S == Ends::PinnedPinned)
    return Left ? ShearMoment{t.v, t.v * x} : ShearMoment{t.v, -t.v * (L - x)};
  else if constexpr (S == Ends::Cantilever)
    return Left ? ShearMoment{t.v, t.m - t.v * x} : ShearMoment{0, 0};
  else
    return Left ? ShearMoment{t.v, t.m + t.v * x} : ShearMoment{t.v, t.m - t.v * (L - x)};
}

// The deflection at a station of the forces whose sums are t; the same forms
// as deflectionSide.
template <Ends S, bool Left>
inline double sideDeflection(const SideTerms& t, const Station& st) {
  const double x = st.x, xi = st.xi, Lx = st.Lx;
  if constexpr (S == Ends::PinnedPinned) {
    return Left ? x * t.d[0] - x * st.xi2 * t.d[1]
                : Lx * (2 * xi - st.xi2) * t.d[1] - Lx * t.d[0];
  } else if constexpr (S == Ends::PinnedFixed) {
    return Left ? x * t.d[0] - x * (xi * xi) * t.d[1]
                : Lx * Lx * (t.d[0] - (1 - xi) * t.d[1]);
  } else if constexpr (S == Ends::FixedFixed) {
    return Left ? x * x * t.d[0] - x * x * x * t.d[1]
                : Lx * Lx * t.d[0] - Lx * Lx * Lx * t.d[1];
  } else {
    const double base = t.d[0] - Lx * t.d[1];
    return Left ? base + (t.d[2] - 3 * x * t.d[3] + 3 * x * x * t.d[4] - x * x * x * t.d[5])
                : base;
  }
}

template <Ends S, bool Left>
inline ShearMoment PointCouple::Solution::atSide(double x) const {
  const double M = M_, L = L_, V = V_;
  if constexpr (S == Ends::PinnedPinned)
    return {V, Left ? -M * x / L : M * (L - x) / L};
  else if constexpr (S == Ends::PinnedFixed)
    return {V, Left ? V * x : V * x + M};
  else if constexpr (S == Ends::FixedFixed)
    return {V, Left ? V * x + e_.M0 : V * x + e_.M0 + M};
  else
    return {0, Left ? -M : 0};
}

template <Ends S, bool Left>
inline double PointCouple::Solution::deflectionSide(double x) const {
  const double M = M_, a = a_;
  double d = 0;
  if constexpr (S == Ends::Cantilever) {
    return Left ? kStep_ * x * x / den2E_
                : 1e12 * (a * a * M / den2E_ + a * M * (x - a) / denE_);
  } else if constexpr (S == Ends::PinnedPinned) {
    d = k1_ * x * (bracket_ + x * x) / den1_;
  } else if constexpr (S == Ends::PinnedFixed) {
    d = k1_ * x / den1_ + k2_ * x * x * x / den2_;
  } else {
    d = k1_ * x * x / den1_ + k2_ * x * x * x / den2_;
  }
  // Right of the couple the curvature changes by M / EI.
  if constexpr (!Left) d -= kStep_ * (x - a) * (x - a) / den2E_;
  return d;
}

// The results of one basic load in its own plane, before they are stored as
// single precision: 51 stations and the calculation points.
struct LoadRow {
  Arr<double, 50> V{}, M{}, D{};
  Arr<double, 50> VAtPoints{}, MAtPoints{};
};

// Zeros a row of single values in threes, which compile to plain vector
// stores: a fill() of this size becomes `rep stos`, whose start-up costs
// more than the 204 bytes it writes.
template <class Row>
void clearRow(Row& r) {
  static_assert(std::tuple_size_v<Row> % 3 == 0);
  for (std::size_t j = 0; j < r.size(); j += 3) r[j] = r[j + 1] = r[j + 2] = 0;
}

// The five unrouted arrays of a load group (R: the group's rows-by-stations
// array of single-precision values) and the row of one load in them.
template <class R>
struct GroupRow {
  R &V, &M, &D, &VAtPoints, &MAtPoints;
  int row;
};
template <class R>
GroupRow(R&, R&, R&, R&, R&, int) -> GroupRow<R>;

// Stores the row of a load whose every value is 0.
template <class R>
void storeZeroRow(const GroupRow<R>& g) {
  at(g.V, g.row);  // the row exists
  for (auto* a : {&g.V, &g.M, &g.D, &g.VAtPoints, &g.MAtPoints}) clearRow((*a)[g.row]);
}

// Stores value(r) of each value r of a row, in single precision.
template <class R, class Value>
void storeRow(const GroupRow<R>& g, Value value) {
  at(g.V, g.row);  // the row exists
  auto& V = g.V[g.row];
  auto& M = g.M[g.row];
  auto& D = g.D[g.row];
  auto& VAt = g.VAtPoints[g.row];
  auto& MAt = g.MAtPoints[g.row];
  for (int j = 0; j <= 50; ++j) {
    V[j] = static_cast<float>(value(&LoadRow::V, j));
    M[j] = static_cast<float>(value(&LoadRow::M, j));
    D[j] = static_cast<float>(value(&LoadRow::D, j));
    VAt[j] = static_cast<float>(value(&LoadRow::VAtPoints, j));
    MAt[j] = static_cast<float>(value(&LoadRow::MAtPoints, j));
  }
}

// The fractions j / 50 of the stations, rounded once at compile time as the
// division would round them at run time.
inline constexpr auto kStationFraction = [] {
  std::array<double, 51> f{};
  for (int j = 0; j <= 50; ++j) f[j] = j / 50.0;
  return f;
}();

// Stations x_j = j L / 50 in double precision, as (j / 50) L.
inline double stationX(int j, float L) { return kStationFraction[j] * L; }

// The stations j = 0 to 50 of a member with what the deflection formulas
// take of them; worked out once for every component solution of a load.
inline std::array<Station, 51> memberStations(float L) {
  std::array<Station, 51> s;
  for (int j = 0; j <= 50; ++j) s[j] = Station(stationX(j, L), L);
  return s;
}

// The loads that take the stations left of a load as the first ones need
// them to ascend, as they do along a member of positive length.
inline void requireAscendingStations(double L) {
  if (L < 0) throw CalcFailure("the member length is below 0");
}

// The last calculation point, kept inside the point arrays.
inline int lastPoint(int16_t lastCalcPoint) {
  return std::clamp<int>(lastCalcPoint, -1, 40);
}

inline void setEnds(LoadRow& r, const EndValues& e) {
  r.V[0] = e.V0;
  r.V[50] = e.VL;
  r.M[0] = e.M0;
  r.M[50] = e.ML;
  r.D[0] = e.D0;
  r.D[50] = e.DL;
}

// V and M of one component at the stations 1 to 49 and at the points
// 0 to last: at(x, xSide) gives them at x, where xSide is the abscissa that
// decides the side of a concentrated load: x itself at a station (double
// precision), x rounded to single precision at a point.
template <class At>
void fillShearMoment(LoadRow& c, float L, const Arr<float, 40>& calcPointX,
                     int last, At at) {
  for (int j = 1; j <= 49; ++j) {
    const double x = stationX(j, L);
    const ShearMoment f = at(x, x);
    c.V[j] = f.V;
    c.M[j] = f.M;
  }
  for (int k = 0; k <= last; ++k) {
    const double x = static_cast<double>(calcPointX[k]) * L;
    const ShearMoment f = at(x, static_cast<double>(static_cast<float>(x)));
    c.VAtPoints[k] = f.V;
    c.MAtPoints[k] = f.M;
  }
}

// Stores the row of a support case from its component solutions: solve(Ends)
// gives the row of one fully defined solution. The spring-held cases weigh
// their two solutions value by value, (pinned weight) x pinned + (fixed
// weight) x fixed, as they are stored.
template <class Solve, class R>
void storeSupportCase(int16_t supportCase, int16_t springRestraint, Solve solve,
                      const GroupRow<R>& g) {
  auto single = [&](Ends s) {
    const LoadRow r = solve(s);
    storeRow(g, [&](const auto LoadRow::*a, int j) { return (r.*a)[j]; });
  };
  switch (supportCase) {
    case 0: return single(Ends::PinnedPinned);
    case 1: return single(Ends::PinnedFixed);
    case 2: return single(Ends::FixedFixed);
    case 3:
    case 5: {
      const LoadRow p = solve(Ends::PinnedPinned);
      const LoadRow f = solve(supportCase == 3 ? Ends::FixedFixed : Ends::PinnedFixed);
      const SpringWeights w = springWeights(springRestraint);
      storeRow(g, [&](const auto LoadRow::*a, int j) {
        return w.pinned * (p.*a)[j] + w.fixed * (f.*a)[j];
      });
      return;
    }
    case 4: return single(Ends::Cantilever);
  }
  throw CalcFailure("support case " + std::to_string(supportCase) +
                    " is not one of 0 to 5");
}

// Stores the row of a support case of one load (UniformLoad, PointForce,
// PointCouple): each component solution s takes the end values of
// load.solve(s), and fill(row, solution, ends) writes the values between,
// ends being std::integral_constant<Ends, s>, so that fill is compiled once
// for each component solution.
template <class Load, class Fill, class R>
void storeLoadRow(int16_t supportCase, int16_t springRestraint, const Load& load, Fill fill,
                  const GroupRow<R>& g) {
  storeSupportCase(supportCase, springRestraint, [&](Ends s) {
    LoadRow c;
    const auto solution = load.solve(s);
    setEnds(c, solution.ends());
    withEnds(s, [&](auto ends) { fill(c, solution, ends); });
    return c;
  }, g);
}

}  // namespace membrix::beam
