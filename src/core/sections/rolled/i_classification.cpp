// Cross-section classification of I and channel sections, EN 1993-1-1
// 5.5.2 and Table 5.2, with k_sigma of EN 1993-1-5 Table 4.2 for outstands.
//
// Stresses in MPa, tension positive; N in kN (compression positive), M in
// kNm. "Below" is a strict comparison, "at most" an inclusive one, exactly
// as each limit is applied. The ratios d/tw, c/tf and the plain limits (a
// number times epsilon) are compared as 32-bit values.
//
// Under axial force with bending about y the web is the flat part c = d
// of Table 5.2 (between the root radii of a rolled section, the welds of
// a welded one): alpha is the compressed share of d, psi the ratio of the
// stresses at the two ends of d. Taking the whole depth between the
// flanges, or the stresses at the flanges' inner faces, would put the web
// one class too low in a band of N.
//
// Cases the table leaves open, decided towards a defined result:
// - N and M both 0 gives class 1 for both parts instead of reading the part
//   classes of an earlier call.
// - Tension with bending about y: a web with no compression at either end
//   (s2 >= 0, psi = 0 or above 1) is class 1; the class 3 formula would
//   give a limit below 42 epsilon for a web in tension.
// - Tension with bending about z: where the tension stays within the web's
//   yield force the outstands are classified as in the neighbouring case
//   the tension does not reach (9, 10, 21 sqrt(k_sigma) epsilon), class 1
//   when their tips are not in compression; where the flanges yield in
//   tension too (alpha <= 0) the outstands are class 1. No case reads a
//   part class it did not set.
// - elasticDesign returns class 1 and 2 as 3 (see i_design.h).
#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "sections/class_limits.h"
#include "sections/rolled/i_design.h"

namespace membrix {
namespace {

// A number times epsilon as the 32-bit value the ratios are compared with.
float plain(double k, double eps) { return static_cast<float>(k * eps); }

// Web in uniform compression (Table 5.2, sheet 1): 33, 38, 42 epsilon.
int16_t webInCompression(float dtw, double eps) {
  if (dtw < plain(33, eps)) return 1;
  if (dtw < plain(38, eps)) return 2;
  if (dtw < plain(42, eps)) return 3;
  return 4;
}

// Outstand flange in uniform compression (Table 5.2, sheet 2): 9, 10 and
// 14 epsilon, all strict.
int16_t flangeInCompression(float ctf, double eps) {
  if (ctf < plain(9, eps)) return 1;
  if (ctf < plain(10, eps)) return 2;
  if (ctf < plain(14, eps)) return 3;
  return 4;
}

// Outstand flange: class 1 and 2 limits (strict), class 3 limit (inclusive).
int16_t outstand(double ctf, double lim1, double lim2, double lim3) {
  if (ctf < lim1) return 1;
  if (ctf < lim2) return 2;
  if (ctf <= lim3) return 3;
  return 4;
}

int16_t result(Model& m, int16_t web, int16_t flange) {
  m.webClass = web;
  m.flangeClass = flange;
  const int16_t cls = std::max(web, flange);
  return m.elasticDesign != 0 && cls <= 2 ? int16_t{3} : cls;
}

}  // namespace

bool plasticResistance(const Model& m, double cls) {
  return cls <= 2 && m.elasticDesign == 0;
}

WebStressState webUnderNMy(const Model& m, float N, float M) {
  // Table 5.2 measures the web over its flat part c = d, between the root
  // radii (or the welds): alpha is the compressed share of d in the
  // plastic distribution, with the web band N / (tw fy) about mid-depth
  // carrying N; psi comes from the elastic stresses at the ends of d.
  const double sN = 1000.0 * N / m.A;
  const double sM = std::fabs(1e6 * M * (m.d / 2.0) / m.Iy);
  WebStressState w;
  w.s1 = sM - sN;   // end of d where the bending gives tension
  w.s2 = -sM - sN;  // end of d where the bending gives compression
  w.r = 1000.0 * std::fabs(N) / (double(m.d) * m.tw * m.fy);
  if (N >= 0) {
    w.alpha = 0.5 * (1.0 + std::min(1.0, w.r));
    w.psi = w.s1 / w.s2;
  } else {
    w.alpha = 0.5 * (1.0 - std::min(1.0, w.r));
    w.psi = w.s2 == 0 ? 0.0 : w.s1 / w.s2;
  }
  return w;
}

int16_t classifyINMy(Model& m, float N, float M) {
  const double eps = m.epsilon;
  const float dtw = m.d / m.tw;
  const float ctf = m.c / m.tf;

  int16_t web = 1;
  if (N < 0 && M == 0) {
    web = 1;
  } else if (N > 0 && M == 0) {
    web = webInCompression(dtw, eps);
  } else if (N == 0 && M > 0) {
    if (dtw < plain(72, eps)) web = 1;
    else if (dtw < plain(83, eps)) web = 2;
    else if (dtw < plain(124, eps)) web = 3;
    else web = 4;
  } else if (N >= 0 && M != 0) {
    // Compression with bending, alpha > 0.5 (Table 5.2, sheet 1).
    const WebStressState w = webUnderNMy(m, N, M);
    web = internalPartClass(dtw, eps, w.alpha, w.psi, true);
  } else if (N < 0 && M != 0) {
    // Tension with bending, alpha <= 0.5.
    const WebStressState w = webUnderNMy(m, N, M);
    if (w.r >= 1) web = 1;  // the whole flat part yields in tension
    else web = internalPartClass(dtw, eps, w.alpha, w.psi, w.s2 < 0);
  }

  // Flange outstand in compression; none when the bending stress at its
  // inner face does not overcome a tension N.
  const double sFlange = -std::fabs(1e6 * M * (m.h / 2.0 - m.tf) / m.Iy) - 1000.0 * N / m.A;
  const int16_t flange =
      sFlange >= 0 ? int16_t{1} : flangeInCompression(ctf, eps);
  return result(m, web, flange);
}

int16_t classifyINMz(Model& m, float N, float M) {
  const double eps = m.epsilon;
  const float dtw = m.d / m.tw;
  const float ctf = m.c / m.tf;
  const double fy = m.fy;
  const double sN = 1000.0 * N / m.A;
  const double sM = std::fabs(1e6 * M * (m.b / 2.0) / m.Iz);
  const double sTip = -sM - sN;  // most compressed tip
  const double sRoot = -sN;      // where the outstand meets the web
  const double psi = sTip == 0 ? 0.0 : sRoot / sTip;
  // EN 1993-1-5 Table 4.2, outstand with its tip in compression.
  const double kSigma = 0.57 - 0.21 * psi + 0.07 * psi * psi;
  const double class3 = 21.0 * eps * std::sqrt(kSigma);
  const float lim9 = plain(9, eps), lim10 = plain(10, eps);

  int16_t web = 1, flange = 1;
  if (N < 0 && M == 0) {
    web = flange = 1;
  } else if (N > 0 && M == 0) {
    flange = flangeInCompression(ctf, eps);
    web = webInCompression(dtw, eps);
  } else if (N == 0 && M != 0) {
    flange = outstand(ctf, lim9, lim10, 21.0 * eps * std::sqrt(0.57));
    web = 1;
  } else if (N > 0 && M != 0) {
    flange = outstand(ctf, lim9, lim10, class3);
    web = webInCompression(dtw, eps);
  } else if (N < 0 && M != 0) {
    web = 1;
    // Tension beyond the web's yield force goes to the four flange halves.
    const double x = 1000.0 * std::fabs(N) - double(m.hw) * fy * m.tw;
    if (x > 1) {
      const double alpha = (m.b / 2.0 - x / (4.0 * m.tf * fy)) / m.c;
      if (alpha > 1) flange = outstand(ctf, lim9, lim10, class3);
      else if (alpha <= 0) flange = 1;  // the outstands yield in tension
      else flange = outstand(ctf, 9.0 * eps / alpha, 10.0 * eps / alpha, class3);
    } else {
      flange = sTip >= 0 ? int16_t{1} : outstand(ctf, lim9, lim10, class3);
    }
  }
  return result(m, web, flange);
}

}  // namespace membrix
