// The whole recalculation of an I-section beam-column with the
// lateral-torsional buckling check on: the new project's HEA 300 (L = 5 m,
// N = 100 kN, q = 10 kN/m) with eight point loads in z inside the span
// (11 + 2 x 8 = 27 calculation points, the most the member loads give) under
// "EN 1990 Eq 6.10a/b", which runs the member checks once for each
// equation, the governing trial's checks becoming the run's. Headless:
// nothing is drawn.
#include <benchmark/benchmark.h>

#include <memory>

#include "main/init_setup.h"
#include "main/new_project.h"
#include "model/model.h"
#include "run/recalculate.h"

namespace membrix {
namespace {

std::unique_ptr<Model> beamColumn(int16_t interactionMethod) {
  auto m = std::make_unique<Model>();
  m->dataFolder = MEMBRIX_TEST_DATA_DIR;
  newProject(*m);
  initSetup(*m);
  m->combinationRule = rule::Eq610ab;
  m->interactionMethod = interactionMethod;
  m->useVipping = 1;
  for (int i = 1; i <= 8; ++i) {
    m->loadPMKind[i] = 0;
    m->loadPMValue[i] = 5.0f;
    m->loadPMX[i] = 0.55f * i;
    m->loadPMDirection[i] = kDirectionZ;
    m->loadPMCategory[i] = 1;  // Q1
  }
  return m;
}

void run(benchmark::State& state, int16_t interactionMethod) {
  auto m = beamColumn(interactionMethod);
  recalculate(*m);
  if (m->calcError != 0 || !m->calcErrorText.empty() || m->lastCalcPoint != 26) {
    state.SkipWithError("the member does not calculate as intended");
    return;
  }
  for (auto _ : state) {
    recalculate(*m);
    benchmark::DoNotOptimize(m->bucklingIRMax);
  }
}

void BM_RecalculateBeamColumnAnnexB(benchmark::State& state) { run(state, 2); }
void BM_RecalculateBeamColumnAnnexA(benchmark::State& state) { run(state, 1); }

BENCHMARK(BM_RecalculateBeamColumnAnnexB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecalculateBeamColumnAnnexA)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace membrix
