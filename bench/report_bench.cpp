// The section property and capacity report and the section and stability
// control report of the new project (HEA 300) on the tests' recording
// surface (an A4 page at 600 dpi), the property report in both figure
// modes: the stored picture (the default) and the outline to scale, and the
// vortex-shedding report of the new project's tube (300 x 10). Each
// iteration lays out and records the whole page on a fresh surface, as a
// copy is printed.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "dynamics/vortex.h"
#include "main/init_setup.h"
#include "main/new_project.h"
#include "model/model.h"
#include "reports/property_report.h"
#include "reports/report_page.h"
#include "reports/stab_report.h"
#include "reports/vortex_report.h"
#include "run/recalculate.h"
#include "support/long_texts.h"
#include "support/recording_surface.h"

namespace membrix {
namespace {

void run(benchmark::State& state, int16_t figureNotToScale,
         void (*printPage)(ReportPage&) = printPropPage, int16_t sectionType = 0,
         const std::string& projectName = {}) {
  auto m = std::make_unique<Model>();
  m->dataFolder = MEMBRIX_TEST_DATA_DIR;
  newProject(*m);
  initSetup(*m);
  if (sectionType != 0) m->sectionType = sectionType;
  if (!projectName.empty()) m->projectName = projectName;
  recalculate(*m);
  // What the vortex print item works out before it prints.
  calcNaturalFrequency(*m);
  calcVortexCriticalVelocity(*m);
  m->figureNotToScale = figureNotToScale;
  if (!m->calcErrorText.empty()) {
    state.SkipWithError("the member does not calculate");
    return;
  }
  std::size_t calls = 0;
  for (auto _ : state) {
    test::RecordingSurface page(4800, 6800, 600, {4.5, 10});
    page.setPaper(4961, 7016);
    ReportPage p{*m, page.canvas(), {"24.12.2024", 9, 5}};
    printPage(p);
    calls = page.calls.size();
    benchmark::DoNotOptimize(calls);
  }
  state.counters["drawing calls"] = static_cast<double>(calls);
}

void BM_PropertyReportPicture(benchmark::State& state) { run(state, 1); }
void BM_PropertyReportOutline(benchmark::State& state) { run(state, 0); }

// The whole stability page: header, bands, elevation, loading table, the
// four diagrams, the parameter blocks and the result summary.
void BM_StabilityReport(benchmark::State& state) { run(state, 1, printStabPage); }

// The vortex page: header, rows on their fixed lines, both pictures framed
// in millimetres and the verdict.
void BM_VortexReport(benchmark::State& state) {
  run(state, 1, printVortexPage, section::Tube);
}

// A project name of state.range(0) characters, words of a title: the
// title box keeps as many lines of it at the smallest size as the room
// above the box takes and cuts the last after a word with "...", setting
// out no more of the text than those lines and the one after them (the
// same lines from 2 000 characters on); each line fitted by a search on
// its length.
std::string longName(std::int64_t length) {
  return test::titleOf(static_cast<std::size_t>(length));
}
void BM_StabilityReportLongName(benchmark::State& state) {
  run(state, 1, printStabPage, 0, longName(state.range(0)));
}
void BM_PropertyReportLongName(benchmark::State& state) {
  run(state, 1, printPropPage, 0, longName(state.range(0)));
}

BENCHMARK(BM_PropertyReportPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StabilityReport)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PropertyReportOutline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VortexReport)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StabilityReportLongName)
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PropertyReportLongName)
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace membrix
