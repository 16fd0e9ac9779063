#include "analysis/design_values.h"

#include <memory>
#include <optional>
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

// The room of the run so far while the trials run, kept in the model from
// one run to the next (its texts reuse their memory).
RunResults& runSoFar(Model& m) {
  if (!m.setAside.trial) m.setAside.trial = std::make_unique<RunResults>();
  return *m.setAside.trial;
}

// The largest ratios of a trial.
struct TrialRatios {
  double section = 0, buckling = 0;
};

// One trial of "EN 1990 Eq 6.10a/b": its combination checked as the final
// one will be, for its ratios only, in the model's results as the run has
// them so far; the caller gives them back when it is done. Returns
// nothing when the checks set calcError.
std::optional<TrialRatios> tryEquation(Model& m, void (*combine)(Model&),
                                       const MemberChecks& checks) {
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
  if (m.calcError == -1) return std::nullopt;
  return TrialRatios{m.sectionIRMax, m.bucklingIRMax};
}

// The governing equation of EN 1990 6.4.3.2(3) by the larger utilisation of
// the member checks; its combination is left in the result arrays. Each
// trial computes into results of its own, which start from the run so far
// and are dropped when it ends: the checks of a combination that may not
// govern leave no value (a row's colour, the lateral-torsional values) for
// the run of the governing one, a window or a page to show. Returns false
// when a trial set calcError (its results left: the run ends there).
bool combineGoverningEquation(Model& m, const MemberChecks& checks) {
  RunResults& kept = runSoFar(m);
  kept = results(m);
  const std::optional<TrialRatios> a = tryEquation(m, combineLoads610a, checks);
  if (!a) return false;
  results(m) = kept;
  const std::optional<TrialRatios> b = tryEquation(m, combineLoads610b, checks);
  if (!b) return false;
  results(m) = kept;

  m.IR610a = a->section;
  if (a->buckling > m.IR610a) m.IR610a = a->buckling;
  m.IR610b = static_cast<float>(b->section);
  if (b->buckling > m.IR610b) m.IR610b = static_cast<float>(b->buckling);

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
