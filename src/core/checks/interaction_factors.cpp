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

InteractionValues interactionValues(const Model& m) {
  InteractionValues v;
  v.Cmy0 = m.Cmy0, v.Cmz0 = m.Cmz0, v.Mcr0 = m.Mcr0;
  v.lamda0 = m.lamda0, v.lengthLT = m.lengthLT;
  v.aLt = m.aLt, v.bLt = m.bLt, v.cLt = m.cLt, v.dLt = m.dLt, v.eLt = m.eLt;
  v.npl = m.npl, v.uy = m.uy, v.uz = m.uz, v.wyRatio = m.wyRatio, v.wzRatio = m.wzRatio;
  v.epsilony = m.epsilony;
  v.Cyy = m.Cyy, v.Cyz = m.Cyz, v.Czy = m.Czy, v.Czz = m.Czz;
  v.Cmy = m.Cmy, v.Cmz = m.Cmz, v.CmLt = m.CmLt;
  v.kyy = m.kyy, v.kyz = m.kyz, v.kzy = m.kzy, v.kzz = m.kzz;
  return v;
}

void putInteractionValues(Model& m, const InteractionValues& v) {
  m.Cmy0 = v.Cmy0, m.Cmz0 = v.Cmz0, m.Mcr0 = v.Mcr0;
  m.lamda0 = v.lamda0, m.lengthLT = v.lengthLT;
  m.aLt = v.aLt, m.bLt = v.bLt, m.cLt = v.cLt, m.dLt = v.dLt, m.eLt = v.eLt;
  m.npl = v.npl, m.uy = v.uy, m.uz = v.uz, m.wyRatio = v.wyRatio, m.wzRatio = v.wzRatio;
  m.epsilony = v.epsilony;
  m.Cyy = v.Cyy, m.Cyz = v.Cyz, m.Czy = v.Czy, m.Czz = v.Czz;
  m.Cmy = v.Cmy, m.Cmz = v.Cmz, m.CmLt = v.CmLt;
  m.kyy = v.kyy, m.kyz = v.kyz, m.kzy = v.kzy, m.kzz = v.kzz;
}

bool atCriticalForce(double NEd, double Ncr) { return NEd >= Ncr; }

bool reachesCriticalForce(Model& m, double Ncr) { return reachesCriticalForce(m, m.NEd, Ncr); }

bool reachesCriticalForce(Model& m, double NEd, double Ncr) {
  if (!atCriticalForce(NEd, Ncr)) return false;
  m.calcError = kTrue;
  return true;
}

}  // namespace membrix
