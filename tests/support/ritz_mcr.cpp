#include "support/ritz_mcr.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace membrix::test {
namespace {

constexpr double kPi = std::numbers::pi;

// Gauss-Legendre nodes and weights on [-1, 1] (Newton on the Legendre
// polynomial from the usual first guess).
struct Gauss {
  std::vector<double> x, w;
};

Gauss gaussLegendre(int n) {
  Gauss g;
  for (int i = 1; i <= n; ++i) {
    double x = std::cos(kPi * (i - 0.25) / (n + 0.5)), dp = 1;
    for (int step = 0; step < 100; ++step) {
      double p0 = 1, p1 = x;
      for (int k = 2; k <= n; ++k) {
        const double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
        p0 = p1, p1 = p2;
      }
      dp = n * (x * p1 - p0) / (x * x - 1);
      const double dx = p1 / dp;
      x -= dx;
      if (std::fabs(dx) < 1e-15) break;
    }
    g.x.push_back(x);
    g.w.push_back(2 / ((1 - x * x) * dp * dp));
  }
  return g;
}

// The integral of f over [0, L], piecewise between the kinks.
double integral(const std::function<double(double)>& f, double L,
                const std::vector<double>& kinks) {
  static const Gauss g = gaussLegendre(40);
  std::vector<double> cuts{0};
  for (double k : kinks)
    if (k > 0 && k < L) cuts.push_back(k);
  cuts.push_back(L);
  std::sort(cuts.begin(), cuts.end());
  double sum = 0;
  for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
    const double mid = (cuts[c] + cuts[c + 1]) / 2, half = (cuts[c + 1] - cuts[c]) / 2;
    for (std::size_t i = 0; i < g.x.size(); ++i) sum += g.w[i] * f(mid + half * g.x[i]) * half;
  }
  return sum;
}

using Matrix = std::vector<std::vector<double>>;

bool positiveDefinite(Matrix a) {
  const std::size_t n = a.size();
  for (std::size_t j = 0; j < n; ++j) {
    double d = a[j][j];
    for (std::size_t k = 0; k < j; ++k) d -= a[j][k] * a[j][k];
    if (!(d > 0)) return false;
    d = std::sqrt(d);
    a[j][j] = d;
    for (std::size_t i = j + 1; i < n; ++i) {
      double s = a[i][j];
      for (std::size_t k = 0; k < j; ++k) s -= a[i][k] * a[j][k];
      a[i][j] = s / d;
    }
  }
  return true;
}

}  // namespace

double ritzCriticalFactor(const RitzSection& s, const RitzSpan& span, double zg, int terms) {
  const int n = terms;
  const double L = span.L;
  const auto sine = [L](int i, double x) { return std::sin(i * kPi * x / L); };
  std::vector<double> kinks = span.kinks;
  for (const auto& [x, P] : span.points) kinks.push_back(x);
  // Stiffness of v and phi (diagonal for the sine series), the coupling
  // Int M v_i'' phi_j and the load height's Int q zg phi_i phi_j.
  std::vector<double> Kv(n), Kphi(n);
  Matrix C(n, std::vector<double>(n)), H(n, std::vector<double>(n));
  for (int i = 1; i <= n; ++i) {
    const double k = i * kPi / L;
    Kv[i - 1] = s.E * s.Iz * std::pow(k, 4) * L / 2;
    Kphi[i - 1] = (s.E * s.Iw * std::pow(k, 4) + s.G * s.It * k * k) * L / 2;
    for (int j = 1; j <= n; ++j) {
      C[i - 1][j - 1] =
          -k * k * integral([&](double x) { return span.M(x) * sine(i, x) * sine(j, x); }, L, kinks);
      double h = 0;
      if (span.q) h += integral([&](double x) { return span.q(x) * sine(i, x) * sine(j, x); }, L, kinks);
      for (const auto& [x, P] : span.points) h += P * sine(i, x) * sine(j, x);
      H[i - 1][j - 1] = zg * h;
    }
  }
  const auto stable = [&](double f) {
    Matrix A(2 * n, std::vector<double>(2 * n, 0.0));
    for (int i = 0; i < n; ++i) {
      A[i][i] = Kv[i];
      for (int j = 0; j < n; ++j) {
        A[i][n + j] = A[n + j][i] = f * C[i][j];
        A[n + i][n + j] = (i == j ? Kphi[i] : 0.0) - f * H[i][j];
      }
    }
    return positiveDefinite(A);
  };
  double lo = 0, hi = 1;
  while (stable(hi)) lo = hi, hi *= 2;
  for (int step = 0; step < 80; ++step) {
    const double mid = (lo + hi) / 2;
    (stable(mid) ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

double uniformMomentMcr(const RitzSection& s, double L) {
  return kPi / L * std::sqrt(s.E * s.Iz * (s.G * s.It + kPi * kPi * s.E * s.Iw / (L * L)));
}

}  // namespace membrix::test
