#include "checks/interaction_factors.h"

#include "model/model.h"

namespace membrix {

namespace {

// The factors for the axial force NEd (kN), which the model's need not be,
// and the part of the member ltb.
bool interactionFactors(Model& m, bool withMcr0, double NEd, const MemberLtbTerms& ltb) {
  const bool memberLoads = m.loadMode == kLoadModeMemberLoads;
  if (m.interactionMethod == 1) {
    memberLoads ? calcCm0Diagram(m, NEd) : calcCm0Linear(m, NEd);
    if (withMcr0) calcMcr0(m, ltb.MyEd);
    calcKijMethod1(m, NEd, ltb);
    return m.calcError != kTrue;
  }
  memberLoads ? calcCmFactors(m) : calcCmLinear(m);
  calcKijMethod2(m, NEd);
  return true;
}

}  // namespace

MemberLtbTerms memberLtbTerms(const Model& m) {
  return {m.MyEdMember, m.XLtmod, m.C1 > 0 && m.kc > 0 ? m.kc : 0.0f};
}

bool calcInteractionFactors(Model& m, bool withMcr0) {
  return interactionFactors(m, withMcr0, m.NEd, memberLtbTerms(m));
}

bool calcInteractionFactors(Model& m, bool withMcr0, const MemberLtbTerms& ltb) {
  return interactionFactors(m, withMcr0, m.NEd, ltb);
}

bool calcInteractionFactorsWithoutTension(Model& m, bool withMcr0) {
  return calcInteractionFactorsWithoutTension(m, withMcr0, memberLtbTerms(m));
}

bool calcInteractionFactorsWithoutTension(Model& m, bool withMcr0, const MemberLtbTerms& ltb) {
  return interactionFactors(m, withMcr0, m.NEd < 0 ? 0.0 : m.NEd, ltb);
}

bool reachesCriticalForce(Model& m, double Ncr) { return reachesCriticalForce(m, m.NEd, Ncr); }

bool reachesCriticalForce(Model& m, double NEd, double Ncr) {
  if (!(NEd >= Ncr)) return false;
  m.calcError = kTrue;
  return true;
}

}  // namespace membrix
