// The section property and capacity report of the new project (HEA 300) on
// the tests' recording surface (an A4 page at 600 dpi), in both figure
// modes: the stored picture (the default) and the outline to scale. Each
// iteration lays out and records the whole page on a fresh surface, as a
// copy is printed.
#include <benchmark/benchmark.h>

#include <memory>

#include "checks/recalculate.h"
#include "input/init_setup.h"
#include "main/new_project.h"
#include "model/model.h"
#include "reports/property_report.h"
#include "reports/report_page.h"
#include "support/recording_surface.h"

namespace membrix {
namespace {

void run(benchmark::State& state, int16_t figureNotToScale) {
  auto m = std::make_unique<Model>();
  m->dataFolder = MEMBRIX_TEST_DATA_DIR;
  newProject(*m);
  initSetup(*m);
  recalculate(*m);
  m->figureNotToScale = figureNotToScale;
  if (!m->calcErrorText.empty()) {
    state.SkipWithError("the new project does not calculate");
    return;
  }
  std::size_t calls = 0;
  for (auto _ : state) {
    test::RecordingSurface page(4800, 6800, 600, {4.5, 10});
    page.setPaper(4961, 7016);
    ReportPage p{*m, page.canvas(), {"24.12.2024", 9, 5}};
    printPropPage(p);
    calls = page.calls.size();
    benchmark::DoNotOptimize(calls);
  }
  state.counters["drawing calls"] = static_cast<double>(calls);
}

void BM_PropertyReportPicture(benchmark::State& state) { run(state, 1); }
void BM_PropertyReportOutline(benchmark::State& state) { run(state, 0); }

BENCHMARK(BM_PropertyReportPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PropertyReportOutline)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace membrix
