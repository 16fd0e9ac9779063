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

bool atCriticalForce(double NEd, double Ncr) { return NEd >= Ncr; }

bool reachesCriticalForce(Model& m, double Ncr) { return reachesCriticalForce(m, m.NEd, Ncr); }

bool reachesCriticalForce(Model& m, double NEd, double Ncr) {
  if (!atCriticalForce(NEd, Ncr)) return false;
  m.calcError = kTrue;
  return true;
}

}  // namespace membrix
