#include "checks/interaction_factors.h"

#include "model/model.h"

namespace membrix {

bool calcInteractionFactors(Model& m, bool withMcr0) {
  const bool memberLoads = m.loadMode == kLoadModeMemberLoads;
  if (m.interactionMethod == 1) {
    memberLoads ? calcCm0Diagram(m) : calcCm0Linear(m);
    if (withMcr0) calcMcr0(m);
    calcKijMethod1(m);
    return m.calcError != kTrue;
  }
  memberLoads ? calcCmFactors(m) : calcCmLinear(m);
  calcKijMethod2(m);
  return true;
}

bool reachesCriticalForce(Model& m, double Ncr) {
  if (!(m.NEd >= Ncr)) return false;
  m.calcError = kTrue;
  return true;
}

}  // namespace membrix
