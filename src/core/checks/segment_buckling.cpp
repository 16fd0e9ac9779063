// Lateral-torsional buckling of a segment under its own moment diagram,
// EN 1993-1-1 6.3.2.2(2), by the Rayleigh-Ritz method on the twist alone
// (segment_buckling.h). With phi = sum b_i sin(i pi xi), i = 1 to 3, over a
// segment of length L, the energy divided by pi^2 G It (1 + kappa^2) / (2 L)
// (kappa^2 = pi^2 E Iw / (G It L^2)) and written with Lambda = the
// critical moment of the moment checked over Mcr0 leaves the pencil
//   (D - Lambda zeta B - 2 Lambda^2 A) b = 0
//   D_ii = i^2 ((1 - w) + w i^2),  w = kappa^2 / (1 + kappa^2)
//   A_ij = Int m^2 sin(i pi xi) sin(j pi xi) dxi
//        = (c_|i-j| - c_i+j) / 2,            c_p = Int m^2 cos(p pi xi)
//   B_ij = Int (-m'') sin(i pi xi) sin(j pi xi) dxi / (pi^2 / 2)
//        = (i-j)^2 e_|i-j| - (i+j)^2 e_i+j,  e_p = Int m cos(p pi xi)
// (B by parts twice: sin sin and its slope vanish at both restraints, so
// the kinks of a point load need no terms of their own). Its smallest
// positive root is the segment's Lambda. A uniform moment gives A = I / 2,
// B = 0 and Lambda = 1, the moment of Mcr0 exactly.
//
// The moments c_p and e_p are exact for the diagram straight between its
// nodes: by parts, with g_k the slope of interval k,
//   e_p = sum g_k [cos(p pi xi)]_k / (p pi)^2
//   c_p = 2 sum g_k [m cos(p pi xi)]_k / (p pi)^2
//         - 2 sum g_k^2 [sin(p pi xi)]_k / (p pi)^3.
#include "checks/segment_buckling.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace membrix {
namespace {

constexpr int kTerms = 3;
constexpr int kHarmonics = 2 * kTerms;  // cos(p pi xi) up to p = 6
constexpr double kPi = std::numbers::pi;

using Vec3 = std::array<double, kTerms>;
using Mat3 = std::array<Vec3, kTerms>;
using Row = std::array<double, kHarmonics + 1>;

// c_p and e_p of the diagram (above).
struct CosineMoments {
  Row ofSquare{}, ofMoment{};
};

// The harmonics p = 1 to 6 side by side (index p - 1): each is turned
// from node to node on its own, the same steps for all six.
using Harmonics = std::array<double, kHarmonics>;

// The sums over the intervals gathered at the nodes (by parts once more):
// with g_j the slope of the interval that ends at node j and g_j+1 that of
// the one that starts there (0 beyond the restraints and over an interval
// of no length),
//   sum g_k [f]_k = sum_j f(xi_j) (g_j - g_j+1)
// so that each node adds its cos and sin once to each sum, times
// (g_j - g_j+1), m_j (g_j - g_j+1) and g_j^2 - g_j+1^2. At the restraints,
// xi 0 and 1, cos(p pi xi) is 1 and (-1)^p and sin(p pi xi) 0.
CosineMoments cosineMoments(const SegmentShape& s) {
  CosineMoments r;
  if (s.count < 2) return r;
  Harmonics byMoment, bySlope{}, ofCos;
  double square = 0;
  const int last = s.count - 1;
  // The slope of the interval from node k to the next, its part of the
  // integral of m^2 summed on the way.
  const auto slopeFrom = [&](int k) {
    const double h = s.xi[k + 1] - s.xi[k];
    if (!(h > 0)) return 0.0;
    const double m0 = s.m[k], m1 = s.m[k + 1];
    square += h * (m0 * m0 + m0 * m1 + m1 * m1) / 3;
    return (m1 - m0) / h;
  };
  double before = slopeFrom(0);
  ofCos.fill(-before);
  byMoment.fill(-before * s.m[0]);
  // cos and sin of p pi xi at the node, turned from node to node by those
  // of the step: the stations lie at equal steps, so that a step's own
  // are worked out only where it changes (after a restraint, at a zero).
  Harmonics c, sn{}, cStep{}, sStep{};
  c.fill(1);
  double step = -1;
  for (int k = 1; k < last; ++k) {
    const double h = s.xi[k] - s.xi[k - 1];
    if (!(std::fabs(h - step) <= 1e-12)) {
      step = h;
      cStep[0] = std::cos(kPi * h), sStep[0] = std::sin(kPi * h);
      for (int p = 1; p < kHarmonics; ++p) {
        cStep[p] = cStep[p - 1] * cStep[0] - sStep[p - 1] * sStep[0];
        sStep[p] = sStep[p - 1] * cStep[0] + cStep[p - 1] * sStep[0];
      }
    }
    const double after = slopeFrom(k);
    const double a = before - after, am = a * s.m[k], b = a * (before + after);
    before = after;
    for (int p = 0; p < kHarmonics; ++p) {
      const double turned = c[p] * cStep[p] - sn[p] * sStep[p];
      sn[p] = sn[p] * cStep[p] + c[p] * sStep[p];
      c[p] = turned;
      ofCos[p] += a * c[p];
      byMoment[p] += am * c[p];
      bySlope[p] += b * sn[p];
    }
  }
  for (int p = 0; p < kHarmonics; ++p) {
    const double sign = p % 2 == 0 ? -1.0 : 1.0;  // (-1)^(p + 1)
    ofCos[p] += sign * before;
    byMoment[p] += sign * before * s.m[last];
  }
  r.ofSquare[0] = square;
  for (int p = 1; p <= kHarmonics; ++p) {
    const double w = p * kPi;
    r.ofMoment[p] = ofCos[p - 1] / (w * w);
    r.ofSquare[p] = 2 * byMoment[p - 1] / (w * w) - 2 * bySlope[p - 1] / (w * w * w);
  }
  return r;
}

double det(const Mat3& F) {
  return F[0][0] * (F[1][1] * F[2][2] - F[1][2] * F[2][1]) -
         F[0][1] * (F[1][0] * F[2][2] - F[1][2] * F[2][0]) +
         F[0][2] * (F[1][0] * F[2][1] - F[1][1] * F[2][0]);
}

double dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vec3 times(const Mat3& A, const Vec3& b) {
  return {dot(A[0], b), dot(A[1], b), dot(A[2], b)};
}

Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The largest eigenvalue of a symmetric matrix (the trigonometric form of
// the roots of its characteristic cubic) and a unit eigenvector of it.
struct Eigen {
  double value = 0;
  Vec3 vector{1, 0, 0};
};

Eigen largestEigen(const Mat3& A) {
  Eigen e;
  const double p1 = A[0][1] * A[0][1] + A[0][2] * A[0][2] + A[1][2] * A[1][2];
  if (p1 == 0) {
    int i = 0;
    for (int j = 1; j < kTerms; ++j)
      if (A[j][j] > A[i][i]) i = j;
    e.value = A[i][i];
    e.vector = {0, 0, 0};
    e.vector[i] = 1;
    return e;
  }
  const double q = (A[0][0] + A[1][1] + A[2][2]) / 3;
  const double p2 = (A[0][0] - q) * (A[0][0] - q) + (A[1][1] - q) * (A[1][1] - q) +
                    (A[2][2] - q) * (A[2][2] - q) + 2 * p1;
  const double p = std::sqrt(p2 / 6);
  Mat3 B = A;
  for (int i = 0; i < kTerms; ++i) {
    B[i][i] -= q;
    for (double& b : B[i]) b /= p;
  }
  const double r = std::clamp(det(B) / 2, -1.0, 1.0);
  e.value = q + 2 * p * std::cos(std::acos(r) / 3);
  // The eigenvector is square to the rows of A - value I: the longest
  // cross product of two of them.
  Mat3 R = A;
  for (int i = 0; i < kTerms; ++i) R[i][i] -= e.value;
  double longest = 0;
  for (const auto& [i, j] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
    const Vec3 v = cross(R[i], R[j]);
    const double n = dot(v, v);
    if (n > longest) longest = n, e.vector = v;
  }
  if (longest > 0)
    for (double& v : e.vector) v /= std::sqrt(longest);
  return e;
}

// A symmetric matrix by its entries on and above the diagonal.
struct Symmetric {
  double f00, f11, f22, f01, f02, f12;
};

// The pencil D - Lambda zeta B - 2 Lambda^2 A and its rate in Lambda. A
// and B are symmetric to the bit (each entry and its mirror are the same
// sums), and so are the pencil and its rate.
struct Pencil {
  Vec3 D;
  Mat3 A, B;
  double zeta;
  Symmetric at(double L) const {
    const double lz = L * zeta, ll = 2 * L * L;
    const auto on = [&](int i) { return D[i] - lz * B[i][i] - ll * A[i][i]; };
    const auto off = [&](int i, int j) { return 0.0 - lz * B[i][j] - ll * A[i][j]; };
    return {on(0), on(1), on(2), off(0, 1), off(0, 2), off(1, 2)};
  }
  Symmetric rate(double L) const {
    const double z = -zeta, l4 = 4 * L;
    const auto entry = [&](int i, int j) { return z * B[i][j] - l4 * A[i][j]; };
    return {entry(0, 0), entry(1, 1), entry(2, 2), entry(0, 1), entry(0, 2), entry(1, 2)};
  }
};

// The cofactors of a symmetric F on and above the diagonal, and its
// determinant expanded along the first row (the same products and sums as
// det, so the same bits).
struct Cofactors {
  double c00, c11, c22, c01, c02, c12, det;
  explicit Cofactors(const Symmetric& F)
      : c00(F.f11 * F.f22 - F.f12 * F.f12),
        c11(F.f00 * F.f22 - F.f02 * F.f02),
        c22(F.f00 * F.f11 - F.f01 * F.f01),
        c01(F.f12 * F.f02 - F.f01 * F.f22),
        c02(F.f01 * F.f12 - F.f11 * F.f02),
        c12(F.f01 * F.f02 - F.f00 * F.f12),
        det(F.f00 * c00 + F.f01 * c01 + F.f02 * c02) {}
  // d det(F) = sum of the cofactors of F times dF (dF symmetric).
  double rate(const Symmetric& dF) const {
    return c00 * dF.f00 + c11 * dF.f11 + c22 * dF.f22 +
           2 * (c01 * dF.f01 + c02 * dF.f02 + c12 * dF.f12);
  }
};

// The smallest positive Lambda at which the pencil is singular, from the
// guess L. The pencil is positive definite at 0 and its least eigenvalue
// is concave in Lambda (each of its Rayleigh quotients is), so that it is
// positive definite below that root and nowhere above it: Newton's steps
// on the determinant, kept inside the bracket that test gives, with
// halving where a step leaves it.
double firstRoot(const Pencil& P, double L) {
  constexpr double kClose = 1e-13;  // relative; the determinant's rounding allows no closer
  double lo = 0, hi = std::numeric_limits<double>::infinity();
  for (int step = 0; step < 200; ++step) {
    const Symmetric F = P.at(L);
    const Cofactors c(F);
    const bool positiveDefinite = F.f00 > 0 && c.c22 > 0 && c.det > 0;
    (positiveDefinite ? lo : hi) = L;
    const double rate = c.rate(P.rate(L));
    double next = rate != 0 ? L - c.det / rate : lo;
    if (std::fabs(next - L) <= kClose * L) return next;
    if (!(next > lo && next < hi)) next = std::isfinite(hi) ? (lo + hi) / 2 : 2 * L;
    if (hi - lo <= kClose * lo) return next;
    L = next;
  }
  return L;
}

}  // namespace

SegmentBuckling segmentBuckling(const SegmentShape& s, double warpingShare, double zeta) {
  const CosineMoments k = cosineMoments(s);
  Pencil P;
  P.zeta = zeta;
  Mat3 S;  // D^-1/2 A D^-1/2
  for (int i = 0; i < kTerms; ++i) {
    const double n = i + 1;
    P.D[i] = n * n * ((1 - warpingShare) + warpingShare * n * n);
  }
  for (int i = 0; i < kTerms; ++i)
    for (int j = i; j < kTerms; ++j) {
      const int d = j - i, sum = i + j + 2;
      P.A[i][j] = P.A[j][i] = (k.ofSquare[d] - k.ofSquare[sum]) / 2;
      P.B[i][j] = P.B[j][i] = d * d * k.ofMoment[d] - sum * sum * k.ofMoment[sum];
      S[i][j] = S[j][i] = P.A[i][j] / std::sqrt(P.D[i] * P.D[j]);
    }
  // At the shear centre: D b = 2 Lambda^2 A b, Lambda^2 = 1 / (2 sigma)
  // with sigma the largest eigenvalue of S.
  const Eigen top = largestEigen(S);
  SegmentBuckling r;
  if (!(top.value > 0)) return r;
  r.C1 = 1 / std::sqrt(2 * top.value);
  // The rate of Lambda in zeta at 0 on the mode b = D^-1/2 y:
  // dLambda / dzeta = -b'Bb / (4 b'Ab) = -C1 C2.
  Vec3 b;
  for (int i = 0; i < kTerms; ++i) b[i] = top.vector[i] / std::sqrt(P.D[i]);
  const double tangent = dot(b, times(P.B, b)) / (4 * r.C1 * dot(b, times(P.A, b)));
  if (zeta == 0) {
    r.C2 = std::fabs(tangent);
    return r;
  }
  const double guess = r.C1 * (std::sqrt(1 + tangent * tangent * zeta * zeta) - tangent * zeta);
  const double ratio = firstRoot(P, guess) / r.C1;
  r.t = (1 - ratio * ratio) / (2 * ratio);
  r.C2 = std::fabs(r.t / zeta);
  return r;
}

}  // namespace membrix
