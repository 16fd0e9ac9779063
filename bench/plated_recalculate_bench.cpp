// The whole recalculation of a plated beam: the new project's member (L =
// 5 m, pinned) as the new project's plate with T (plate 300 x 20, T 580 x
// 300 x 12 x 20) in S355 under an uplift of q = 10 kN/m that compresses
// the T's flange, with the lateral-torsional buckling check on. Headless:
// nothing is drawn.
#include <benchmark/benchmark.h>

#include <memory>

#include "main/init_setup.h"
#include "main/new_project.h"
#include "model/model.h"
#include "run/recalculate.h"

namespace membrix {
namespace {

void BM_RecalculatePlateWithTeeLtb(benchmark::State& state) {
  auto m = std::make_unique<Model>();
  m->dataFolder = MEMBRIX_TEST_DATA_DIR;
  newProject(*m);
  initSetup(*m);
  m->sectionType = section::PlateTee;
  m->steelGrade = 5;  // S355
  m->loadQValue[1] = -10;
  m->useVipping = 1;
  recalculate(*m);
  if (m->calcError != 0 || !m->calcErrorText.empty() || m->sectionRow1Text[1].empty() ||
      m->bucklingRow3Text[1].empty() || !(m->MyEdLT < 0)) {
    state.SkipWithError("the member does not calculate as intended");
    return;
  }
  for (auto _ : state) {
    recalculate(*m);
    benchmark::DoNotOptimize(m->bucklingIRMax);
  }
}

BENCHMARK(BM_RecalculatePlateWithTeeLtb)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace membrix
