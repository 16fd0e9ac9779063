// The whole recalculation of a welded single-symmetric I beam-column: the
// new project's member (L = 5 m, N = 100 kN, q = 10 kN/m) on its
// single-symmetric I (h 600, top flange 200 x 20, bottom flange 400 x 20,
// web 12), with the lateral-torsional buckling check and two intermediate
// lateral restraints (three segments). The section chain includes the
// plastic-axis scan. Headless: nothing is drawn.
#include <benchmark/benchmark.h>

#include <memory>

#include "main/init_setup.h"
#include "main/new_project.h"
#include "model/model.h"
#include "run/recalculate.h"

namespace membrix {
namespace {

void run(benchmark::State& state, int16_t interactionMethod) {
  auto m = std::make_unique<Model>();
  m->dataFolder = MEMBRIX_TEST_DATA_DIR;
  newProject(*m);
  initSetup(*m);
  m->sectionType = section::ISingleSym;
  m->interactionMethod = interactionMethod;
  m->useVipping = 1;
  m->lateralRestraints = 2;
  recalculate(*m);
  if (m->calcError != 0 || !m->calcErrorText.empty() || m->bucklingRow3Text[1].empty()) {
    state.SkipWithError("the member does not calculate as intended");
    return;
  }
  for (auto _ : state) {
    recalculate(*m);
    benchmark::DoNotOptimize(m->bucklingIRMax);
  }
}

void BM_RecalculateSingleSymmetricIAnnexB(benchmark::State& state) { run(state, 2); }
void BM_RecalculateSingleSymmetricIAnnexA(benchmark::State& state) { run(state, 1); }

BENCHMARK(BM_RecalculateSingleSymmetricIAnnexB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecalculateSingleSymmetricIAnnexA)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace membrix
