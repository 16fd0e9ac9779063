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

bool calcInteractionFactorsWithoutTension(Model& m, bool withMcr0) {
  if (!(m.NEd < 0)) return calcInteractionFactors(m, withMcr0);
  const double NEd = m.NEd;
  m.NEd = 0;
  const bool done = calcInteractionFactors(m, withMcr0);
  m.NEd = NEd;
  return done;
}

bool reachesCriticalForce(Model& m, double Ncr) {
  if (!(m.NEd >= Ncr)) return false;
  m.calcError = kTrue;
  return true;
}

}  // namespace membrix
