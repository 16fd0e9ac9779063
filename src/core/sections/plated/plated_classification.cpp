// Cross-section classification of the plated sections in bending about y,
// EN 1993-1-1 5.5.2 and Table 5.2, for one compression case.
//
// The web (sheet 1, by d / tw) is measured over its flat part c = d: alpha
// is the share of the flat part on the compressed side of the plastic
// neutral axis (compressedShare), psi the ratio of the elastic stresses at
// its ends; webInBendingClass gives the class (a web with no compressed
// share is class 1, one whose compressed end is not in compression class 3
// beyond its class 2 limit). The flat part (heights down
// from the plate's outer face for the plated sections, up from the bottom
// face for the box) runs between the weld allowances that d leaves out:
//
//   section                 flat part of the web
//   box                     tf2 + r  to  h - tf1 - r
//   angles, flat bar (d = hw - r)   tf1 + r  to  tf1 + hw
//   T (d = hw - 2 r)        tf1 + r  to  tf1 + hw - r
//   bulb flat (d = hw)      tf1      to  tf1 + hw
//
// Flange parts by c / t: the part between the box's webs as an internal
// part (below 33 and 38 epsilon, up to 42 epsilon), the box's outstands and
// the outstand of the stiffener's flange up to 9, 10 and 14 epsilon, the
// plate's outstands below 9 and 10 and up to 14 epsilon.
//
// The flat bar has a free edge, its tip: in both cases it is an outstand
// under a stress gradient (sheet 2, outstandInBendingClass) by d / tw,
// from its root tf1 + r below the plate's face to its tip at h: with the
// plate in compression (case 2) its tip is in tension (classes 1 and 2 by
// 9 and 10 epsilon / (alpha sqrt(alpha)), alpha the share of d compressed
// from the root, class 3 by 21 epsilon sqrt(k_sigma) with k_sigma of EN
// 1993-1-5 Table 4.2 for the supported edge the more compressed); with its
// tip in compression (case 1) by 9 and 10 epsilon / alpha, alpha the
// share of d compressed from the tip, and k_sigma = 0.57 - 0.21 psi + 0.07
// psi^2.
//
// The class of the section is that of its worst part.
//
// Where this departs from a plain reading of EN 1993-1-1 Table 5.2:
// - alpha and psi are taken over the flat part c = d of the web or the
//   flat bar, which the ratio d / tw measures, not over hw.
// - The flat bar with the plate in compression is an outstand with its tip
//   in tension, not an internal part: it has a free edge.
// - The class 3 limit of a web is that of every internal part, 42 epsilon
//   / (0.67 + 0.33 psi), not 126 epsilon / (2 + psi).
// - The rolled angle's flange outstand is c = b2 - tw - r1, from the root
//   fillet (set by its loader).
#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "sections/plated/plated_design.h"
#include "sections/shared/class_limits.h"

namespace membrix {
namespace {

// A web by its flat part: the heights of the end that the case compresses
// and of the other end, on the axis of ezel and ezpl.
int16_t webClass(const Model& m, double compressedEnd, double otherEnd) {
  const double ezel = m.ezel;
  // The distance of the compressed end from the elastic axis, positive on
  // the compressed side of it, and of the other end, positive on the other
  // side (signed as stresses: the compressed end's negative).
  const bool up = compressedEnd > otherEnd;  // the compressed end the higher
  const double toCompressed = up ? compressedEnd - ezel : ezel - compressedEnd;
  const double toOther = up ? ezel - otherEnd : otherEnd - ezel;
  return webInBendingClass(m.d / m.tw, m.epsilon, compressedShare(compressedEnd, otherEnd, m.ezpl),
                           -toCompressed, toOther);
}

int16_t partClass(double c, double t, double eps, const FlangePartLimits& limits) {
  return flangePartClass(static_cast<float>(c / t), eps, limits);
}

// The flat part of a plated section's web, from the plate's face down.
struct FlatPart {
  double top, bottom;
};
FlatPart flatPart(const Model& m) {
  const double allowance = std::min<double>(m.r, m.hw - m.d);  // at the plate
  const double top = m.tf1 + allowance;
  return {top, top + m.d};
}

}  // namespace

int16_t classifyBoxNonSym(const Model& m, float My) {
  const double eps = m.epsilon, h = m.h, r = m.r;
  const double tf1 = m.tf1, tf2 = m.tf2;
  const double top = h - tf1 - r, bottom = tf2 + r;  // up from the bottom face
  if (My > 0) {
    return std::max({webClass(m, top, bottom),
                     partClass(m.flatWidth1, tf1, eps, kInternalFlangePart),
                     partClass(m.flatWidth2, tf1, eps, kOutstandInclusive)});
  }
  return std::max({webClass(m, bottom, top),
                   partClass(m.flatWidth1, tf2, eps, kInternalFlangePart),
                   partClass(m.flatWidth3, tf2, eps, kOutstandInclusive)});
}

int16_t classifyPlated(const Model& m, float My) {
  const double eps = m.epsilon;
  const FlatPart web = flatPart(m);  // down from the plate's face
  if (My > 0) {
    return std::max(webClass(m, web.top, web.bottom),
                    partClass(m.flatWidth1, m.tf1, eps, kOutstandStrict));
  }
  return std::max(webClass(m, web.bottom, web.top),
                  partClass(m.flatWidth2, m.tf2, eps, kOutstandInclusive));
}

int16_t classifyPlateFlatbar(const Model& m, float My) {
  const FlatPart bar = flatPart(m);  // root at the plate, tip at h
  const double root = bar.top, tip = bar.bottom, ezel = m.ezel;
  const float dtw = m.d / m.tw;
  if (My > 0) {
    // The plate compressed (above the axes), the tip in tension.
    const int16_t flatbar = outstandInBendingClass(
        dtw, m.epsilon, compressedShare(root, tip, m.ezpl), tip - ezel, root - ezel);
    return std::max(flatbar, partClass(m.flatWidth1, m.tf1, m.epsilon, kOutstandStrict));
  }
  // The tip compressed: the flat bar alone.
  return outstandInBendingClass(dtw, m.epsilon, compressedShare(tip, root, m.ezpl), ezel - tip,
                                ezel - root);
}

}  // namespace membrix
