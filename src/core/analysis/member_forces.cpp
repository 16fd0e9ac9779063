#include "analysis/member_forces.h"

#include <cmath>
#include <string>

#include "analysis/basic_loads.h"
#include "analysis/calc_points.h"
#include "analysis/design_values.h"
#include "analysis/load_routing.h"
#include "analysis/load_tables.h"
#include "model/errors.h"
#include "model/model.h"

namespace membrix {

namespace {

void requirePositive(float value, const char* what) {
  if (!(value > 0) || !std::isfinite(value))
    throw CalcFailure(std::string(what) + " must be greater than 0");
}

// What the beam formulas need of the member.
void requireBeamData(const Model& m) {
  requirePositive(m.E, "the modulus of elasticity E");
  if (m.supportCase < 0 || m.supportCase > 5)
    throw CalcFailure("support case " + std::to_string(m.supportCase) +
                      " is not one of 0 to 5");
  const bool spring = m.supportCase == support::SpringSpring ||
                      m.supportCase == support::PinnedSpring;
  if (spring && (m.springRestraint < 0 || m.springRestraint > 100))
    throw CalcFailure("spring restraint " + std::to_string(m.springRestraint) +
                      " % is not within 0 to 100 %");
}

}  // namespace

void calcBasicLoads(Model& m) {
  setSelfWeight(m);
  for (int i = 0; i <= 4; ++i) calcUniformLoad(m, i, m.analysisLoads.loadQValue[i]);
  for (int i = 1; i <= 3; ++i) calcTrapezoidalLoad(m, i);
  splitPMLoads(m);
  for (int i = 1; i <= 8; ++i) calcPointLoad(m, i);
  for (int i = 1; i <= 8; ++i) calcPointMoment(m, i);
  for (int i = 0; i <= 4; ++i) assignUniformLoadPlane(m, i);
  for (int i = 1; i <= 3; ++i) assignTrapezoidalLoadPlane(m, i);
  for (int i = 1; i <= 8; ++i) assignPointLoadPlane(m, i);
  for (int i = 1; i <= 8; ++i) assignPointMomentPlane(m, i);
}

void calcMemberForces(Model& m, const MemberChecks& memberChecks) {
  requirePositive(m.L, "the member length L");
  prepareAnalysisLoads(m);
  buildCalcPoints(m);

  if (m.loadMode != kLoadModeMemberLoads) {
    endForceDesignValues(m);
    m.NEd = m.analysisEndForces.NEndforce;
    setMemberDesignMoments(m);
    return;
  }

  requireBeamData(m);
  calcBasicLoads(m);
  combineDesignValues(m, memberChecks);
  // A trial check that stopped the combination leaves its own moments, and
  // the trial that governs those its checks took.
  if (m.calcError == 0 && !m.checkedInTrial) setMemberDesignMoments(m);
}

void setMemberDesignMoments(Model& m) {
  m.MyEdMember = std::abs(m.MyMax) > std::abs(m.MyMin) ? m.MyMax : m.MyMin;
  m.MyEdLT = static_cast<float>(m.MyEdMember);
  m.MzEdMember = static_cast<float>(
      std::abs(m.MzMax) > std::abs(m.MzMin) ? std::abs(m.MzMax) : std::abs(m.MzMin));
}

}  // namespace membrix
