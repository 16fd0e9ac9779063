// A Printer for engine tests: answers the dialog as told, gives every
// document a recording surface of its own (an A4 page at 600 dpi with
// fixed text metrics) and keeps what the command did, in order.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "reports/printer.h"
#include "support/recording_surface.h"

namespace membrix::test {

// The test page: A4 paper (210 x 297 mm: 4961 x 7016 dots at 600 dpi), a
// printable area of 4800 x 6800 dots. Text metrics per point: a character
// 4.5 dots wide, a line 10 dots high, so that 11-point Arial measures
//   pageLines   = 16838 twips / (110 dots = 264 twips)        = 63.78 -> 64
//   pageColumns = 11906 twips / (20 x 49.5 dots = 2376 twips) x 20
//               = 100.22 -> 100
// (the page 7016 x 1440 / 600 = 16838.4 -> 16838 by 4961 x 1440 / 600 =
// 11906.4 -> 11906 twips).
constexpr double kPageDotsW = 4800, kPageDotsH = 6800, kPageDpi = 600;
constexpr double kPaperDotsW = 4961, kPaperDotsH = 7016;
constexpr FixedMetrics kPageMetrics{4.5, 10};

inline std::unique_ptr<RecordingSurface> a4Page() {
  auto page = std::make_unique<RecordingSurface>(kPageDotsW, kPageDotsH, kPageDpi, kPageMetrics);
  page->setPaper(kPaperDotsW, kPaperDotsH);
  return page;
}

class RecordingPrinter : public Printer {
 public:
  std::optional<int> chooseCopies(const PrintJob& job) override {
    events.push_back("dialog");
    jobs.push_back(job);
    return copies;
  }
  Surface& beginDocument() override {
    events.push_back("begin");
    if (failToStart) throw PrintFailure("the printer did not start");
    documents.push_back(a4Page());
    if (static_cast<int>(documents.size()) == failDocument) documents.back()->failOnCall = failCall;
    return *documents.back();
  }
  void endDocument() override { events.push_back("end"); }
  void abortDocument() override { events.push_back("abort"); }
  void finishJob() override { events.push_back("finish"); }
  PrintTime now() override {
    PrintTime t = times.empty() ? PrintTime{"24.12.2024", 9, 5} : times.front();
    if (times.size() > 1) times.erase(times.begin());
    return t;
  }

  // The dialog's answer: the copies chosen, or nothing for Cancel.
  std::optional<int> copies = 1;
  // The clock: each copy takes the next time (the last one repeats).
  std::vector<PrintTime> times;
  // A printer that does not start, or a fault on drawing call failCall of
  // document failDocument (from 1).
  bool failToStart = false;
  int failDocument = 0;
  std::size_t failCall = 0;

  std::vector<std::string> events;  // dialog, begin, end, abort, finish
  std::vector<PrintJob> jobs;       // what each dialog offered
  std::vector<std::unique_ptr<RecordingSurface>> documents;
};

}  // namespace membrix::test
