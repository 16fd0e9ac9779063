// Cross-section classification of the plated sections in bending about y,
// EN 1993-1-1 5.5.2 and Table 5.2, for one compression case.
//
// The web (sheet 1, by d / tw): alpha is the compressed share of the web
// length hw at the plastic neutral axis, psi = -zo / zc the stress ratio of
// its ends with zc, zo their distances from the elastic axis (compressed
// end, other end); webInBendingClass gives the class (a web with no
// compressed share is class 1, one whose compressed end is not in
// compression class 3 beyond its class 2 limit).
//
//   routine, case       zc                zo              alpha
//   box, 2              h - ezel - tf1    ezel - tf2      (h - ezpl - tf1) / hw
//   box, 1              ezel - tf2        h - ezel - tf1  (ezpl - tf2) / hw
//   plated, 2           ezel - tf1        h - ezel - tf2  (ezpl - tf1) / hw
//   plated, 1           h - ezel - tf2    ezel - tf1      (h - ezpl - tf2) / hw
//   flat bar, 2         ezel - tf1        h - ezel        (ezpl - tf1) / hw
//
// Flange parts by c / t: the part between the box's webs as an internal
// part (below 33 and 38 epsilon, up to 42 epsilon), the box's outstands and
// the outstand of the stiffener's flange up to 9, 10 and 14 epsilon, the
// plate's outstands below 9 and 10 and up to 14 epsilon.
//
// The flat bar with its tip in compression (case 1) is an outstand with
// the tip compressed (sheet 2), by d / tw: alpha = (h - ezpl) / hw, psi =
// -(ezel - tf1) / (h - ezel) the stress at its root over that at the tip,
// k_sigma = 0.57 - 0.21 psi + 0.07 psi^2; class 1 up to 9 epsilon / alpha,
// class 2 up to 10 epsilon / alpha, class 3 up to 21 epsilon sqrt(k_sigma).
//
// The class of the section is that of its worst part.
#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "sections/class_limits.h"
#include "sections/plate_buckling.h"
#include "sections/plated/plated_design.h"

namespace membrix {
namespace {

int16_t webClass(const Model& m, double alpha, double zc, double zo) {
  const float dtw = m.d / m.tw;
  return webInBendingClass(dtw, m.epsilon, alpha, -zc, zo);
}

int16_t partClass(double c, double t, double eps, const FlangePartLimits& limits) {
  return flangePartClass(static_cast<float>(c / t), eps, limits);
}

// The flat bar with its tip in compression.
int16_t flatbarTipClass(const Model& m) {
  const double eps = m.epsilon, h = m.h, ezel = m.ezel;
  const double alpha = (h - m.ezpl) / m.hw;
  const double psi = -(ezel - m.tf1) / (h - ezel);
  const double kSigma = outstandTipBucklingFactor(psi);
  const float dtw = m.d / m.tw;
  if (dtw <= 9 * eps / alpha) return 1;
  if (dtw <= 10 * eps / alpha) return 2;
  if (dtw <= 21 * eps * std::sqrt(kSigma)) return 3;
  return 4;
}

}  // namespace

int16_t classifyBoxNonSym(Model& m, float My) {
  const double eps = m.epsilon, h = m.h, ezel = m.ezel, ezpl = m.ezpl, hw = m.hw;
  const double tf1 = m.tf1, tf2 = m.tf2;
  if (My > 0) {
    return std::max({webClass(m, (h - ezpl - tf1) / hw, h - ezel - tf1, ezel - tf2),
                     partClass(m.flatWidth1, tf1, eps, kInternalFlangePart),
                     partClass(m.flatWidth2, tf1, eps, kOutstandInclusive)});
  }
  return std::max({webClass(m, (ezpl - tf2) / hw, ezel - tf2, h - ezel - tf1),
                   partClass(m.flatWidth1, tf2, eps, kInternalFlangePart),
                   partClass(m.flatWidth3, tf2, eps, kOutstandInclusive)});
}

int16_t classifyPlated(Model& m, float My) {
  const double eps = m.epsilon, h = m.h, ezel = m.ezel, ezpl = m.ezpl, hw = m.hw;
  const double tf1 = m.tf1, tf2 = m.tf2;
  if (My > 0) {
    return std::max(webClass(m, (ezpl - tf1) / hw, ezel - tf1, h - ezel - tf2),
                    partClass(m.flatWidth1, tf1, eps, kOutstandStrict));
  }
  return std::max(webClass(m, (h - ezpl - tf2) / hw, h - ezel - tf2, ezel - tf1),
                  partClass(m.flatWidth2, tf2, eps, kOutstandInclusive));
}

int16_t classifyPlateFlatbar(Model& m, float My) {
  const double ezel = m.ezel, tf1 = m.tf1;
  if (My > 0) {
    return std::max(webClass(m, (m.ezpl - tf1) / m.hw, ezel - tf1, m.h - ezel),
                    partClass(m.flatWidth1, tf1, m.epsilon, kOutstandStrict));
  }
  return flatbarTipClass(m);
}

}  // namespace membrix
