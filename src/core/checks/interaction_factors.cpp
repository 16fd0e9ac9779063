#include "checks/interaction_factors.h"

#include "model/model.h"

namespace membrix {

MemberLtbTerms memberLtbTerms(const Model& m) {
  return {m.MyEdMember, m.XLtmod, m.C1 > 0 && m.kc > 0 ? m.kc : 0.0f};
}

bool interactionFactors(Model& m, bool withMcr0, const MemberActions& a,
                        const MemberLtbTerms& ltb) {
  const bool memberLoads = m.loadMode == kLoadModeMemberLoads;
  if (m.interactionMethod == 1) {
    memberLoads ? calcCm0Diagram(m, a.diagrams, a.NEd) : calcCm0Linear(m, a.diagrams, a.NEd);
    if (withMcr0) calcMcr0(m, ltb.MyEd, a.classes.MyRd);
    return kijMethod1(m, a, ltb);
  }
  memberLoads ? calcCmFactors(m, a.diagrams) : calcCmLinear(m, a.diagrams);
  calcKijMethod2(m, a);
  return true;
}

bool calcInteractionFactors(Model& m, bool withMcr0) {
  return calcInteractionFactors(m, withMcr0, memberLtbTerms(m));
}

bool calcInteractionFactors(Model& m, bool withMcr0, const MemberLtbTerms& ltb) {
  if (interactionFactors(m, withMcr0, memberActions(m), ltb)) return true;
  m.calcError = kTrue;
  return false;
}

namespace {

// The fields of InteractionValues, from a model into a record of them or
// back: one list for both directions.
template <class To, class From>
void copyInteractionFields(To& to, const From& from) {
  to.Cmy0 = from.Cmy0, to.Cmz0 = from.Cmz0, to.Mcr0 = from.Mcr0;
  to.lamda0 = from.lamda0, to.lengthLT = from.lengthLT;
  to.aLt = from.aLt, to.bLt = from.bLt, to.cLt = from.cLt, to.dLt = from.dLt, to.eLt = from.eLt;
  to.npl = from.npl, to.uy = from.uy, to.uz = from.uz;
  to.wyRatio = from.wyRatio, to.wzRatio = from.wzRatio;
  to.epsilony = from.epsilony;
  to.Cyy = from.Cyy, to.Cyz = from.Cyz, to.Czy = from.Czy, to.Czz = from.Czz;
  to.Cmy = from.Cmy, to.Cmz = from.Cmz, to.CmLt = from.CmLt;
  to.kyy = from.kyy, to.kyz = from.kyz, to.kzy = from.kzy, to.kzz = from.kzz;
}

}  // namespace

InteractionValues interactionValues(const Model& m) {
  InteractionValues v;
  copyInteractionFields(v, m);
  return v;
}

void putInteractionValues(Model& m, const InteractionValues& v) { copyInteractionFields(m, v); }

bool atCriticalForce(double NEd, double Ncr) { return NEd >= Ncr; }

bool reachesCriticalForce(Model& m, double Ncr) { return reachesCriticalForce(m, m.NEd, Ncr); }

bool reachesCriticalForce(Model& m, double NEd, double Ncr) {
  if (!atCriticalForce(NEd, Ncr)) return false;
  m.calcError = kTrue;
  return true;
}

}  // namespace membrix
