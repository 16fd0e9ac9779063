// Cross-section classification of the HSQ sections in bending about y,
// EN 1993-1-1 5.5.2 and Table 5.2, for one compression case:
//   case 2 (My > 0): the top flange (internal part, c = b1, t = tf1) and
//                    the webs;
//   case 1 (My <= 0): the bottom flange between the webs (internal part,
//                    c = b1, t = tf2), both its outstands (c = the flat
//                    outstand, t = tf2) and the webs.
// Both webs are alike and get one class, by c / tw over their flat part c
// between the welds, from the weld at the bottom flange (tf2 + r above the
// underside) to the weld under the top flange (h - tf1 - r; flatWebHSQ):
//   alpha, the compressed share of c at the plastic neutral axis
//     (compressedShare);
//   psi, the elastic stress ratio of its ends: the distance of the other
//     end from the elastic axis over that of the compressed end, negative:
//     case 2 -(ezel - tf2 - r) / (h - tf1 - r - ezel), case 1
//     -(h - tf1 - r - ezel) / (ezel - tf2 - r);
//   classes 1 and 2 by 396 / 456 epsilon / (13 alpha - 1) for alpha > 0.5,
//   36 / 41.5 epsilon / alpha otherwise; class 3 by 42 epsilon / (0.67 +
//   0.33 psi) for psi > -1, 62 epsilon (1 - psi) sqrt(-psi) otherwise.
// Flange parts: internal class 1 below 33 epsilon, class 2 below 38
// epsilon, class 3 up to 42 epsilon; outstands class 1, 2, 3 up to 9, 10,
// 14 epsilon. The class of the section is that of its worst part.
//
// EN 1993-1-1 6.2.2.4: with class3WebOption 0 ("Yes") a section whose web
// is class 3 and whose flange parts are class 1 or 2 is returned as 23,
// an effective class 2 section.
//
// Where this departs from the plain table:
// - Both outstands of the bottom flange are classified (for type 25 c - r
//   beside the left web and aOverhang - r beside the right one): either
//   can be the wider.
// - The web is the part c between the welds at the two flanges, as Table
//   5.2 takes c of a welded web, for c / tw, alpha and psi alike: not d =
//   hw - r up to tw below the top face, which runs on beside the top flange
//   (the web is held by it from h - tf1 up), nor alpha over hw beside d /
//   tw. Over d the type 25 h 820, b1 200, b2 260, tw 10, tf1 30, tf2 20, c
//   20 in S235 passed as class 2 in case 1 (alpha 0.5223, limit 78.75 >=
//   d / tw 78.5) where c = 760, alpha 0.5395 and the limit 75.83 < c / tw
//   76.0 make it class 3. The class 3 limit is that of every internal part,
//   not 126 epsilon / (2 + psi).
// - A web that has no compressed share (alpha <= 0), or no flat part
//   between the welds (c <= 0), is class 1; one whose compressed end is not
//   in compression (the elastic axis at or beyond it) is class 3 beyond its
//   class 2 limit (classBeyondPlastic): the stress ratio is undefined
//   there.
// - The stress ratio comes from the section's distances, not from a trial
//   moment, so My = 0 (case 1) classifies like any negative moment.
#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "sections/shared/class_limits.h"
#include "sections/welded/hsq.h"

namespace membrix {
namespace {

int16_t internalClass(float ct, double eps) {
  return flangePartClass(ct, eps, kInternalFlangePart);
}

int16_t outstandClass(float ct, double eps) {
  return flangePartClass(ct, eps, kOutstandInclusive);
}

}  // namespace

Outstands bottomOutstands(const Model& m) {
  const double right = std::max(0.0, m.flatWidth2);
  if (m.sectionType != section::HSQNonSym) return {right, right};
  return {std::max(0.0, double(m.c) - m.r), right};
}

HSQWeb flatWebHSQ(const Model& m) {
  const double r = m.r;
  return {double(m.tf2) + r, double(m.h) - m.tf1 - r};
}

int16_t classifyHSQ(const Model& m, float My) {
  const double eps = m.epsilon;
  const double ezel = m.ezel, ezpl = m.ezpl;
  const double tf1 = m.tf1, tf2 = m.tf2;

  // The flat web c between the welds (heights up from the underside).
  const HSQWeb w = flatWebHSQ(m);
  const double bottom = w.bottom, top = w.top;
  const float ctw = static_cast<float>(w.c() / m.tw);
  const bool flatWeb = w.c() > 0;
  int16_t web, flange;
  if (My > 0) {  // case 2: top flange in compression
    web = !flatWeb ? int16_t{1}
                   : webInBendingClass(ctw, eps, compressedShare(top, bottom, ezpl),
                                       -(top - ezel), ezel - bottom);
    flange = internalClass(static_cast<float>(m.flatWidth1 / tf1), eps);
  } else {  // case 1: bottom flange in compression
    web = !flatWeb ? int16_t{1}
                   : webInBendingClass(ctw, eps, compressedShare(bottom, top, ezpl),
                                       -(ezel - bottom), top - ezel);
    const Outstands out = bottomOutstands(m);
    flange = std::max({internalClass(static_cast<float>(m.flatWidth1 / tf2), eps),
                       outstandClass(static_cast<float>(out.left / tf2), eps),
                       outstandClass(static_cast<float>(out.right / tf2), eps)});
  }
  if (m.class3WebOption == 0 && web == 3 && flange < 3) return kClassUpgradedWeb;
  return std::max(web, flange);
}

}  // namespace membrix
