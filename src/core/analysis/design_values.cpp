#include "analysis/design_values.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "analysis/deflection_check.h"
#include "analysis/diagram_extremes.h"
#include "analysis/end_forces.h"
#include "analysis/load_combinations.h"
#include "analysis/member_forces.h"
#include "checks/result_row.h"
#include "model/errors.h"
#include "model/model.h"

namespace membrix {

namespace {

// Room for a results value the trials set aside, kept in the model from
// one run to the next (its texts reuse their memory).
RunResults& room(std::unique_ptr<RunResults>& kept) {
  if (!kept) kept = std::make_unique<RunResults>();
  return *kept;
}

// The largest ratios of a trial.
struct TrialRatios {
  double section = 0, buckling = 0;
};

// One trial of "EN 1990 Eq 6.10a/b": its combination checked as the final
// one, every value and row as data (trialCombination: the rows are
// formatted only for the trial the run keeps), in the model's results as
// the run has them so far. Returns nothing when the checks set calcError.
std::optional<TrialRatios> tryEquation(Model& m, void (*combine)(Model&),
                                       const MemberChecks& checks) {
  combine(m);
  m.sectionIRMax = 0;
  m.bucklingIRMax = 0;
  findDiagramExtremes(m);
  setMemberDesignMoments(m);
  m.trialCombination = true;
  try {
    checks(m);
  } catch (...) {
    m.trialCombination = false;
    throw;
  }
  m.trialCombination = false;
  if (m.calcError == -1) return std::nullopt;
  return TrialRatios{m.sectionIRMax, m.bucklingIRMax};
}

// The governing equation of EN 1990 6.4.3.2(3) by the larger utilisation of
// the member checks. Each trial computes into results of its own, which
// start from the run so far: the checks of a combination that does not
// govern leave no value (a row, its colour, the lateral-torsional values)
// for a window or a page to show. The trial that governs becomes the
// run's results, its combination in the result arrays and its checks
// done (checkedInTrial), its rows formatted once: the member is not
// checked a third time. Returns false when a trial set calcError (its
// results left: the run ends there).
bool combineGoverningEquation(Model& m, const MemberChecks& checks) {
  RunResults& soFar = room(m.setAside.trial.pointer());
  soFar = results(m);
  const std::optional<TrialRatios> a = tryEquation(m, combineLoads610a, checks);
  if (!a) return false;
  RunResults& first = room(m.setAside.firstTrial.pointer());
  first = std::move(results(m));
  results(m) = std::move(soFar);
  const std::optional<TrialRatios> b = tryEquation(m, combineLoads610b, checks);
  if (!b) return false;

  double IR610a = a->section;
  if (a->buckling > IR610a) IR610a = a->buckling;
  float IR610b = static_cast<float>(b->section);
  if (b->buckling > IR610b) IR610b = static_cast<float>(b->buckling);
  // Ties go to Eq 6.10b.
  const bool aGoverns = IR610a > IR610b;
  if (aGoverns) results(m) = std::move(first);
  m.IR610a = IR610a;
  m.IR610b = IR610b;
  m.governingEquation = aGoverns ? 1 : 2;
  m.checkedInTrial = true;
  formatCheckRows(m);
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
      // The trial that governs found its diagram's extremes before its
      // checks, which may have written some of their own (the moment of
      // the lateral-torsional check): only the deflections are left.
      checkDeflection(m);
      return;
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
