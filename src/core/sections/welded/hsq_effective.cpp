// Effective cross-sections of the HSQ sections in bending about y by the
// effective width method of EN 1993-1-5 4.4, for both compression cases.
// Computed for every section; the resistances use them where a case is
// class 4.
//
// The compressed flange (the top flange b1 x tf1 in case 2, the bottom
// flange in case 1) loses (1 - rho) c of each of its parts: the internal
// part c = b1 with k_sigma = 4, in case 1 also the two outstands with
// k_sigma = 0.43; then the two webs are reduced from the axis of the
// flange-reduced section (effectiveBendingCase), each web its flat part c
// between the welds (flatWebHSQ, as its class takes it): the compressed
// length bc from the weld toe r at the compressed flange, psi = -(c - bc)
// / bc and lambda_p by c / tw. (Over d = hw - r, from the weld at either
// flange, the web's far end ran past the other flange: in case 1 up
// beside the top flange, which holds it, and in case 2 tf1 - tw below the
// bottom flange's face.) The slenderness lambda_p
// of a flange part is held in single precision; every reduction factor is
// at most 1 (EN 1993-1-5 4.4(2)). ignoreFlangeBuckling sets every flange
// factor to 1, ignoreWebBuckling the web factor.
//
// Type 24 and type 25 run one routine: they differ only in the widths of
// the outstands of the bottom flange (bottomOutstands), and both reduce
// the two outstands, each by its own width (for type 25 c - r beside the
// left web and aOverhang - r beside the right one, either of which can be
// the wider).
#include <cmath>

#include "model/model.h"
#include "sections/shared/effective_bending.h"
#include "sections/welded/hsq.h"

namespace membrix {

double flangeLossHSQ(const Model& m, bool top) {
  const double b1 = m.flatWidth1, tf1 = m.tf1, tf2 = m.tf2;
  if (top) return internalFlangeLoss(m, b1, tf1);
  const Outstands out = bottomOutstands(m);
  return internalFlangeLoss(m, b1, tf2) + outstandFlangeLoss(m, out.left, tf2) +
         outstandFlangeLoss(m, out.right, tf2);
}

namespace {

void calcEffectiveHSQ(Model& m) {
  const double tf1 = m.tf1, tf2 = m.tf2, ezel = m.ezel, r = m.r;
  // The two webs' flat part c; none to reduce where the welds leave none.
  const double c = flatWebHSQ(m).c();
  const double webs = c > 0 ? 2 : 0;

  // Case 2: the top flange in compression.
  const CaseModuli case2 =
      effectiveBendingCase(m, m.h - ezel, tf1, flangeLossHSQ(m, true), webs, r, c, c);
  m.Weffyt2 = static_cast<float>(case2.compressedFace);
  m.Weffyb2 = static_cast<float>(case2.otherFace);

  // Case 1: the bottom flange in compression, between and beside the webs.
  const CaseModuli case1 =
      effectiveBendingCase(m, ezel, tf2, flangeLossHSQ(m, false), webs, r, c, c);
  m.Weffyb1 = static_cast<float>(case1.compressedFace);
  m.Weffyt1 = static_cast<float>(case1.otherFace);
}

}  // namespace

void calcEffectiveHSQSym(Model& m) { calcEffectiveHSQ(m); }

void calcEffectiveHSQNonSym(Model& m) { calcEffectiveHSQ(m); }

}  // namespace membrix
