#include "checks/interaction_factors.h"

#include "model/model.h"

namespace membrix {

namespace {

// The factors for the axial force NEd (kN), which the model's need not be.
bool interactionFactors(Model& m, bool withMcr0, double NEd) {
  const bool memberLoads = m.loadMode == kLoadModeMemberLoads;
  if (m.interactionMethod == 1) {
    memberLoads ? calcCm0Diagram(m, NEd) : calcCm0Linear(m, NEd);
    if (withMcr0) calcMcr0(m);
    calcKijMethod1(m, NEd);
    return m.calcError != kTrue;
  }
  memberLoads ? calcCmFactors(m) : calcCmLinear(m);
  calcKijMethod2(m, NEd);
  return true;
}

}  // namespace

bool calcInteractionFactors(Model& m, bool withMcr0) {
  return interactionFactors(m, withMcr0, m.NEd);
}

bool calcInteractionFactorsWithoutTension(Model& m, bool withMcr0) {
  return interactionFactors(m, withMcr0, m.NEd < 0 ? 0.0 : m.NEd);
}

bool reachesCriticalForce(Model& m, double Ncr) { return reachesCriticalForce(m, m.NEd, Ncr); }

bool reachesCriticalForce(Model& m, double NEd, double Ncr) {
  if (!(NEd >= Ncr)) return false;
  m.calcError = kTrue;
  return true;
}

}  // namespace membrix
