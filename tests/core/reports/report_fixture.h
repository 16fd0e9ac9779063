// What the report tests share: a model started as the program starts it,
// its section calculated by type, the report pages printed on the
// recording printer's A4 page, and the reading of a printed label row (the
// label, its equals text, the value, the unit).
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/reports/printed_page.h"
#include "core/reports/stab_page.h"
#include "model/model.h"
#include "reports/property_report.h"
#include "reports/report_page.h"
#include "reports/report_rows.h"
#include "reports/section_blocks.h"
#include "reports/stab_report.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/recording_printer.h"
#include "support/recording_ui.h"

namespace membrix::test {

inline constexpr double kTol = 1e-4;  // grid units

// The value and unit printed after the first text reading `label`, as one
// text.
inline std::string valueOf(const PrintedPage& page, const std::string& label) {
  auto value = page.after(label, 2), unit = page.after(label, 3);
  return (value ? value->text : "<none>") + (unit && unit->y == value->y ? unit->text : "");
}

// The value and unit printed after this very label text (one of several
// reading alike).
inline std::string valueOf(const PrintedPage& page, const GridText& label) {
  for (std::size_t i = 0; i + 2 < page.texts.size(); ++i) {
    const GridText& t = page.texts[i];
    if (t.text != label.text || t.x != label.x || t.y != label.y) continue;
    const GridText& value = page.texts[i + 2];
    const bool unit = i + 3 < page.texts.size() && page.texts[i + 3].y == value.y &&
                      page.texts[i + 3].x > value.x;
    return value.text + (unit ? page.texts[i + 3].text : "");
  }
  return "<none>";
}

// A label's stop and line and what stands after it: the value and its unit
// as one text ("" where the test does not look at the value).
struct Row {
  const char* label;
  double x, line;
  const char* text;
};

// Each label printed once, at its stop on its line, with its value.
inline void expectRows(const PrintedPage& page, const std::vector<Row>& rows) {
  for (const Row& r : rows) {
    SCOPED_TRACE(r.label);
    const GridText label = page.one(r.label);
    EXPECT_NEAR(label.x, r.x, kTol);
    EXPECT_NEAR(label.y, r.line, kTol);
    if (*r.text) {
      EXPECT_EQ(valueOf(page, r.label), r.text);
    }
  }
}

// Each row on its line at its label stop, in the order given among the
// texts of that label, with its value and unit.
inline void expectRowsInOrder(const PrintedPage& page, std::initializer_list<Row> rows) {
  std::map<std::string, std::size_t> seen;
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.label) + " on " + std::to_string(r.line));
    const auto all = page.all(r.label);
    const std::size_t nth = seen[r.label]++;
    ASSERT_LT(nth, all.size());
    EXPECT_NEAR(all[nth].x, r.x, kTol);
    EXPECT_NEAR(all[nth].y, r.line, kTol);
    if (*r.text) {
      EXPECT_EQ(valueOf(page, all[nth]), r.text);
    }
  }
}

class ReportTest : public ::testing::Test {
 protected:
  void calculate(int16_t sectionType) {
    m.sectionType = sectionType;
    recalculate(m);
    ASSERT_TRUE(m.calcErrorText.empty()) << m.calcErrorText;
  }
  // The whole property report.
  PrintedPage printProp() {
    surface = a4Page();
    ReportPage p{m, surface->canvas(), {"24.12.2024", 9, 5}};
    printPropPage(p);
    return PrintedPage(*surface, m);
  }
  // The stability report down to its section band: the general band, then
  // the section band.
  PrintedPage printStabTop() {
    surface = printStabBand(m, [](ReportPage& p) {
      printGeneralBand(p);
      printSectionBand(p, stabSectionRows(p.m.sectionType));
    });
    return PrintedPage(*surface, m);
  }
  // The stability report's section block alone from R = 14.
  PrintedPage printStabBlock() {
    surface = printStabBand(m, [](ReportPage& p) {
      p.m.reportLine = 14;
      printRows(p, stabSectionRows(p.m.sectionType));
    });
    return PrintedPage(*surface, m);
  }
  // A block alone from R = 14 on the stability grid: the line it leaves.
  float stabExitLine(std::span<const ReportRow> block) {
    auto page = a4Page();
    ReportPage p{m, page->canvas(), {}};
    startPage(p);
    fixedGrid(p, ReportKind::Stability);
    m.reportLine = 14;
    printRows(p, block);
    return m.reportLine;
  }
  // The current section's block so.
  float stabExitLine() { return stabExitLine(stabSectionRows(m.sectionType)); }

  RecordingUi ui;
  std::unique_ptr<Model> model = startedModel(&ui);
  Model& m = *model;
  std::unique_ptr<RecordingSurface> surface;
};

}  // namespace membrix::test
