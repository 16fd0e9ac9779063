// Cross-section classification of hollow sections and boxes, EN 1993-1-1
// 5.5.2 and Table 5.2 (internal compression parts). The walls that carry
// the bending lie in the stress gradient (the webs about y, the flanges
// about z), the other two in uniform stress.
//
// Stresses in MPa at the ends of the flat part of a gradient wall, tension
// positive; N in kN (compression positive), M in kNm. Every limit is
// inclusive: a ratio equal to a limit takes the lower class. The ratios
// and the plain limits (a number times epsilon) are compared as 32-bit
// values.
//
// Where this departs from the plain table:
// - alpha of a wall in compression with bending takes the axial force on
//   one web (hw tw) about y and on both flanges (2 tf innerWidth) about z.
// - Tension with bending: a wall that the tension yields (r = N / (A_w fy)
//   at or above 1) is class 1, and so is a wall with no compression at
//   either end; beyond the class 2 limit a wall with compression takes the
//   class 3 limit of psi, 62 epsilon (1 - psi) sqrt(-psi) for psi <= -1.
#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "sections/class_limits.h"
#include "sections/hollow/hollow_design.h"

namespace membrix {
namespace {

// A number times epsilon as the 32-bit value the ratios are compared with.
float plain(double k, double eps) { return static_cast<float>(k * eps); }

// Internal part in uniform compression: 33, 38, 42 epsilon.
int16_t inCompression(float ratio, double eps) {
  if (ratio <= plain(33, eps)) return 1;
  if (ratio <= plain(38, eps)) return 2;
  if (ratio <= plain(42, eps)) return 3;
  return 4;
}

// Internal part in bending: 72, 83, 124 epsilon.
int16_t inBending(float ratio, double eps) {
  if (ratio <= plain(72, eps)) return 1;
  if (ratio <= plain(83, eps)) return 2;
  if (ratio <= plain(124, eps)) return 3;
  return 4;
}

// One axis: the second moment, the walls in the gradient (width w, thick
// t), the walls in uniform stress and the area whose yielding sets alpha.
struct Walls {
  double I;
  float gradientWidth, gradientT;
  float uniformWidth, uniformT;
  double axialArea;
};

int16_t classify(Model& m, const Walls& w, float N, float M) {
  const double eps = m.epsilon, fy = m.fy;
  const float gradient = w.gradientWidth / w.gradientT;
  const float uniform = w.uniformWidth / w.uniformT;
  const double sM = std::fabs(M * 1e6 / w.I * w.gradientWidth / 2.0);
  const double sN = N * 1000.0 / m.A;
  const double s1 = sM - sN;   // end where the moment gives tension
  const double s2 = -sM - sN;  // end where the moment gives compression

  int16_t web = 1;
  if (N > 0 && M == 0) {
    web = inCompression(gradient, eps);
  } else if (N == 0) {
    web = inBending(gradient, eps);
  } else if (N > 0) {
    // Compression with bending, alpha > 0.5.
    const double r = std::min(1.0, N * 1000.0 / (w.axialArea * fy));
    const double alpha = 0.5 * (1.0 + r);
    web = internalPartClass(gradient, eps, alpha, s1 / s2, true);
  } else if (M != 0) {
    // Tension with bending, alpha <= 0.5.
    const double r = -N * 1000.0 / (w.axialArea * fy);
    if (r < 1) {
      const double alpha = 0.5 * (1.0 - r);
      const double psi = s2 == 0 ? 0.0 : s1 / s2;
      web = internalPartClass(gradient, eps, alpha, psi, s2 < 0);
    }
  }

  const int16_t flange = s2 >= 0 ? int16_t{1} : inCompression(uniform, eps);
  m.webClass = web;
  m.flangeClass = flange;
  return std::max(web, flange);
}

}  // namespace

int16_t classifyHollowNMy(Model& m, float N, float M) {
  return classify(m, {m.Iy, m.d, m.tw, m.c, m.tf, double(m.hw) * m.tw}, N, M);
}

int16_t classifyHollowNMz(Model& m, float N, float M) {
  return classify(m, {m.Iz, m.c, m.tf, m.d, m.tw, 2.0 * m.tf * m.innerWidth}, N, M);
}

}  // namespace membrix
