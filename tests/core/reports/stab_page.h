// The section and stability control page on the recording printer's A4
// page, for the tests of its bands.
#pragma once

#include <memory>

#include "model/model.h"
#include "reports/report_page.h"
#include "support/recording_printer.h"

namespace membrix::test {

// A fresh page set up as every band finds it: the header printed, the fixed
// body grid of 136 x 88 (reportLine 10); then `band`.
template <class Band>
std::unique_ptr<RecordingSurface> printStabBand(Model& m, Band band) {
  auto surface = a4Page();
  ReportPage p{m, surface->canvas(), {"24.12.2024", 9, 5}};
  startPage(p);
  printPageHeader(p, ReportKind::Stability);
  fixedGrid(p, ReportKind::Stability);
  band(p);
  return surface;
}

}  // namespace membrix::test
