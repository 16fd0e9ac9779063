// The member analysis with the largest load set: every load row in use, the
// spring-held case (two component solutions per load), self weight on,
// recommended combination factors.
#include <benchmark/benchmark.h>

#include <memory>

#include "analysis/member_forces.h"
#include "input/design_settings.h"
#include "model/model.h"
#include "run/member_checks.h"

namespace membrix {
namespace {

std::unique_ptr<Model> fullyLoadedMember() {
  auto m = std::make_unique<Model>();
  m->sectionType = section::HEA;
  m->loadMode = kLoadModeMemberLoads;
  m->supportCase = support::SpringSpring;
  m->springRestraint = 40;
  m->L = 7.5f;
  m->E = 210000;
  m->Iy = 1.826e8f;
  m->IzDeflection = 6.31e7f;
  m->g = 88.3f;
  m->includeSelfweight = 1;
  m->psiQ1 = m->psiQ2 = 0.7f;
  m->safetyClass = 2;
  setCombinationFactors(*m, annex::EU);
  m->defLimitY = m->defLimitZ = 300;
  m->IRLimit = 1.0f;
  for (int i = 1; i <= 3; ++i) m->loadNValue[i] = 100.0f * i;
  for (int i = 1; i <= 4; ++i) {
    m->loadQValue[i] = 2.0f * i;
    m->loadQDirection[i] = static_cast<int16_t>(i % 2);
  }
  for (int i = 1; i <= 3; ++i) {
    m->loadQt1[i] = 1.0f * i;
    m->loadQt2[i] = 3.0f * i;
    m->loadQtX1[i] = 0.5f * i;
    m->loadQtX2[i] = 2.0f + 1.5f * i;
    m->loadQtDirection[i] = static_cast<float>(i % 2);
  }
  // Eight concentrated loads inside the span: 11 + 2 x 8 = 27 points, the
  // most the even points reach.
  for (int i = 1; i <= 8; ++i) {
    m->loadPMKind[i] = static_cast<int16_t>(i % 2);
    m->loadPMValue[i] = 5.0f * i;
    m->loadPMX[i] = 0.83f * i;
    m->loadPMDirection[i] = static_cast<int16_t>(i % 2);
  }
  return m;
}

// Argument: the combination rule; "EN 1990 Eq 6.10a/b" (3) combines three
// times and runs the member checks twice.
void BM_calcMemberForces(benchmark::State& state) {
  auto m = fullyLoadedMember();
  m->combinationRule = static_cast<int16_t>(state.range(0));
  for (auto _ : state) {
    calcMemberForces(*m, runMemberChecks);
    benchmark::DoNotOptimize(m->pointLoadMy[8][25]);
  }
  state.counters["points"] = m->lastCalcPoint + 1;
}
BENCHMARK(BM_calcMemberForces)->Arg(rule::Eq610)->Arg(rule::Eq610ab);

// The basic loads with all 41 places of the calculation-point array in use
// (more than the point rules give; the formulas take any number).
void BM_calcBasicLoads41Points(benchmark::State& state) {
  auto m = fullyLoadedMember();
  calcMemberForces(*m, runMemberChecks);
  m->lastCalcPoint = 40;
  for (int k = 0; k <= 40; ++k) m->calcPointX[k] = k / 40.0f;
  for (auto _ : state) {
    calcBasicLoads(*m);
    benchmark::DoNotOptimize(m->pointLoadMy[8][25]);
  }
  state.counters["points"] = m->lastCalcPoint + 1;
}
BENCHMARK(BM_calcBasicLoads41Points);

}  // namespace
}  // namespace membrix
