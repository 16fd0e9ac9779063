// The whole recalculation of a hollow-section beam-column: the new
// project's member (L = 5 m, N = 100 kN, q = 10 kN/m) as an RHS 200x100x16
// hot finished in S355, with eight point loads in z inside the span (27
// calculation points), Annex B, under "EN 1990 Eq 6.10a/b", which runs the
// member checks once for each equation, the governing trial's checks
// becoming the run's. Headless: nothing is drawn.
#include <benchmark/benchmark.h>

#include <memory>

#include "main/init_setup.h"
#include "main/new_project.h"
#include "model/model.h"
#include "run/recalculate.h"

namespace membrix {
namespace {

// The row of the RHS 200x100x16 in the shipped table, -1 when none.
int rhs200x100x16Row(const Model& m) {
  for (int i = 0; i < int(m.tableRHS.size()); ++i) {
    const auto& r = m.tableRHS[i];
    if (r[1] == 200 && r[2] == 100 && r[3] == 16) return i;
  }
  return -1;
}

void BM_RecalculateRhsBeamColumnAnnexB(benchmark::State& state) {
  auto m = std::make_unique<Model>();
  m->dataFolder = MEMBRIX_TEST_DATA_DIR;
  newProject(*m);
  initSetup(*m);
  const int row = rhs200x100x16Row(*m);
  m->sectionType = section::RHS;
  m->rowRHS = static_cast<int16_t>(row);
  m->rhsOrientation = 1;
  m->steelGrade = 5;  // S355
  m->combinationRule = rule::Eq610ab;
  m->interactionMethod = 2;
  for (int i = 1; i <= 8; ++i) {
    m->loadPMKind[i] = 0;
    m->loadPMValue[i] = 5.0f;
    m->loadPMX[i] = 0.55f * i;
    m->loadPMDirection[i] = kDirectionZ;
    m->loadPMCategory[i] = 1;  // Q1
    m->loadPMChecked[i] = kTrue;
  }
  recalculate(*m);
  if (row < 0 || m->calcError != 0 || !m->calcErrorText.empty() || m->lastCalcPoint != 26 ||
      m->sectionRow2Text[1].empty() || m->bucklingRow1Text[1].empty()) {
    state.SkipWithError("the member does not calculate as intended");
    return;
  }
  for (auto _ : state) {
    recalculate(*m);
    benchmark::DoNotOptimize(m->bucklingIRMax);
  }
}

BENCHMARK(BM_RecalculateRhsBeamColumnAnnexB)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace membrix
