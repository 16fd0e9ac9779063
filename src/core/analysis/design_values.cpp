#include "analysis/design_values.h"

#include <string>

#include "analysis/deflection_check.h"
#include "analysis/diagram_extremes.h"
#include "analysis/end_forces.h"
#include "analysis/load_combinations.h"
#include "analysis/member_forces.h"
#include "model/errors.h"
#include "model/model.h"

namespace membrix {

namespace {

// One trial of "EN 1990 Eq 6.10a/b": its combination checked as the final
// one will be, for its ratios only; the run of the governing combination
// writes the rows. Returns false when the checks set calcError.
bool tryEquation(Model& m, void (*combine)(Model&), const MemberChecks& checks) {
  combine(m);
  m.sectionIRMax = 0;
  m.bucklingIRMax = 0;
  findDiagramExtremes(m);
  setMemberDesignMoments(m);
  m.ratiosOnly = true;
  try {
    checks(m);
  } catch (...) {
    m.ratiosOnly = false;
    throw;
  }
  m.ratiosOnly = false;
  return m.calcError != -1;
}

// The governing equation of EN 1990 6.4.3.2(3) by the larger utilisation of
// the member checks; its combination is left in the result arrays. Returns
// false when a trial set calcError.
bool combineGoverningEquation(Model& m, const MemberChecks& checks) {
  if (!tryEquation(m, combineLoads610a, checks)) return false;
  m.IR610a = m.sectionIRMax;
  if (m.bucklingIRMax > m.IR610a) m.IR610a = m.bucklingIRMax;

  if (!tryEquation(m, combineLoads610b, checks)) return false;
  m.IR610b = static_cast<float>(m.sectionIRMax);
  if (m.bucklingIRMax > m.IR610b) m.IR610b = static_cast<float>(m.bucklingIRMax);

  if (m.IR610a > m.IR610b) {
    m.governingEquation = 1;
    combineLoads610a(m);
  } else {
    m.governingEquation = 2;
    combineLoads610b(m);
  }
  return true;
}

}  // namespace

void combineDesignValues(Model& m, const MemberChecks& memberChecks) {
  switch (m.combinationRule) {
    case rule::Eq610: combineLoads610(m); break;
    case rule::Eq610a: combineLoads610a(m); break;
    case rule::Eq610b: combineLoads610b(m); break;
    case rule::Eq610ab:
      if (!combineGoverningEquation(m, memberChecks)) return;
      break;
    case rule::UlsSls: combineLoadsULSSLS(m); break;
    case rule::BasicLoads: combineBasicLoads(m); break;
    default:
      // Results of an earlier analysis must not pass for this one.
      throw CalcFailure("combination rule " + std::to_string(m.combinationRule) +
                        " is not one of 0 to 5");
  }
  findDiagramExtremes(m);
  checkDeflection(m);
}

void endForceDesignValues(Model& m) {
  interpolateEndforces(m);
  calcEndforceDiagrams(m);
  m.resultDy.fill(0);
  m.resultDz.fill(0);
  m.resultDyULS.fill(0);
  m.resultDzULS.fill(0);
  m.DyMax = m.DzMax = 0;
  m.DyMin = m.DzMin = 0;
  m.qEd = 0;
  findMomentShapes(m);
  clearDeflectionRows(m);
}

}  // namespace membrix
