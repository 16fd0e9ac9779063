// The rules of EN 1993-1-1 6.3 that the member checks run (checks/), as a
// test drives them by hand on a model whose fields it sets: each worked
// out by the value-returning rule the checks call, from what the model
// holds, and returned; nothing written into the model.
#pragma once

#include "checks/flexural_buckling.h"
#include "checks/interaction_factors.h"
#include "checks/ltb_reduction.h"
#include "checks/ltb_values.h"
#include "checks/member_actions.h"
#include "model/model.h"

namespace membrix::test {

// The member's flexural and torsional buckling values as the model holds
// them (a test sets them by hand, or a member check put them there), in
// place of those flexuralBuckling works out; nothing marked computed.
inline FlexuralBuckling modelFlexuralBuckling(const Model& m) {
  FlexuralBuckling b;
  b.curves = {m.bucklingCurveY, m.bucklingCurveZ, m.alphaY, m.alphaZ};
  b.Ncry = m.Ncry, b.lamday = m.lamday, b.Xy = m.Xy, b.NbyRd = m.NbyRd;
  b.Ncrz = m.Ncrz, b.lamdaz = m.lamdaz, b.Xz = m.Xz, b.NbzRd = m.NbzRd;
  b.lamdaMax = m.lamdaMax;
  b.Ncrv = m.Ncrv, b.lamdav = m.lamdav, b.Xv = m.Xv, b.NbvRd = m.NbvRd;
  b.Ncru = m.Ncru, b.lamdau = m.lamdau, b.Xu = m.Xu, b.NbuRd = m.NbuRd;
  b.NcrT = m.NcrT;
  b.NcrTF = m.NcrTF;
  b.lamdaT = m.lamdaT, b.XT = m.XT, b.NbTRd = m.NbTRd;
  b.torsionalFlexural = m.torsionalFlexural;
  b.zHeld = !(m.bucklingLengthFactorZ > 0.002f);
  // A check's critical forces of chi where it left them (those of an
  // angle held by two bolts above Ncr), else Ncr.
  b.NcrBolted = {m.NcryOfChi, m.NcrzOfChi, m.NcruOfChi, m.NcrvOfChi};
  return b;
}

// The interaction factors of the model's own member (interactionFactors):
// its actions (memberActions), the whole member as its part with the
// model's MyEdMember, XLtmod and kc (memberLtbTerms) and its flexural
// buckling values as the model holds them (modelFlexuralBuckling); Mcr,0
// and lamda0 with withMcr0, else lamda0 as the model holds it.
inline InteractionFactors modelInteractionFactors(const Model& m, bool withMcr0 = true) {
  return interactionFactors(m, modelFlexuralBuckling(m), withMcr0, memberActions(m),
                            memberLtbTerms(m.MyEdMember, m.XLtmod, ltbValues(m)));
}

// chi_LT of the model's McrCurrent and kc for the moment MyEd (kNm) by the
// method the member asks for (vippingCurveCase 2: 6.3.2.2, otherwise
// 6.3.2.3; 6.3.2.2 for a family without a curve of Table 6.5), with the
// modulus of bending alone, as the lateral-torsional check works it out
// (chiLT): the model's values with lamdaLt, XLt, XLtmod and fLT of the
// method.
inline LtbValues modelLtbReduction(const Model& m, float MyEd) {
  LtbValues v = ltbValues(m);
  chiLT(m, MyEd, v);
  return v;
}

}  // namespace membrix::test
