// The modal block of the section and stability control report on the
// recording printer's A4 page, in the fixed body grid of 136 x 88, and the
// fullest page that carries it.
#include "reports/stab_modal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/reports/picture_probe.h"
#include "graphics/canvas.h"
#include "core/reports/printed_page.h"
#include "core/reports/stab_page.h"
#include "model/model.h"
#include "reports/report_page.h"
#include "reports/stab_report.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/fullest_page.h"
#include "support/recording_printer.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::GridText;
using test::PrintedPage;

constexpr double kTol = 1e-3;  // grid units
constexpr float kEntry = 60;   // the line the page leaves the block on

const char* const kShapes[] = {"pictures_modal.pic_modal0", "pictures_modal.pic_modal1",
                               "pictures_modal.pic_modal2", "pictures_modal.pic_modal4"};

// An IPE 300 member of 6 m with two uniform loads of 5.0 and 2.5 kN/m.
class StabModalTest : public ::testing::Test {
 protected:
  StabModalTest() {
    m.sectionType = section::IPE;
    for (int16_t row = 0; row < static_cast<int16_t>(m.tableIPE.size()); ++row)
      if (m.tableIPE[static_cast<std::size_t>(row)][1] == 300) m.rowIPE = row;
    m.L = 6;
    m.loadQValue[1] = 5.0f, m.loadQChecked[1] = kTrue;
    m.loadQValue[2] = 2.5f, m.loadQChecked[2] = kTrue;
    m.useModal = 1;
    recalculate(m);
    EXPECT_TRUE(m.calcErrorText.empty()) << m.calcErrorText;
  }

  PrintedPage printBlock() {
    surface = test::printStabBand(m, [](ReportPage& p) {
      p.m.reportLine = kEntry;
      printStabModal(p);
    });
    return PrintedPage(*surface, m);
  }
  // The mode shapes from R1 + 0.5, 3.5 lines high and 55 x 3.5 / 4 =
  // 48.125 columns wide, ending at the frame (129.2): from 81.075.
  bool paintsShapes(const char* picture) const {
    const double cx = test::kPageDotsW / 136, cy = test::kPageDotsH / 88;
    return test::paintsPicture(*surface, test::kPageMetrics, picture, 81.075 * cx,
                               (kEntry + 1.5) * cy, 48.125 * cx, 3.5 * cy);
  }

  test::RecordingUi ui;
  std::unique_ptr<Model> model = test::startedModel(&ui);
  Model& m = *model;
  std::unique_ptr<test::RecordingSurface> surface;
};

struct ModalCase {
  int16_t supportCase;
  const char* picture;
  const char* modes[3];
};

class StabModalCaseTest : public StabModalTest,
                          public ::testing::WithParamInterface<ModalCase> {};

// IPE 300: g = 42.2 kg/m, Iy = 8356 cm4 (EN 10365). The mass counts every
// uniform load: m = 102 x (5.0 + 2.5) + 42.2 = 807.2 kg/m.
// sqrt(E Iy 1e-6 / (m L^4)) = sqrt(210000 x 83.56 / (807.2 x 1296)) =
// sqrt(16.7740) = 4.09561 1/s.
//   case 0: 1.57, 6.28, 14.1 -> 6.43, 25.72, 57.75 Hz; 0.16, 0.04, 0.02 s
//   case 4: 0.56, 3.51, 9.82 -> 2.29, 14.38, 40.22 Hz; 0.44, 0.07, 0.02 s
TEST_P(StabModalCaseTest, HeadingMassModesAndShapes) {
  const ModalCase& c = GetParam();
  m.supportCase = c.supportCase;
  const PrintedPage page = printBlock();
  const GridText heading = page.one("Modal analysis:");
  EXPECT_NEAR(heading.x, 13.6, kTol);
  EXPECT_NEAR(heading.y, kEntry + 1, kTol);
  EXPECT_TRUE(heading.font.bold && heading.font.underline);
  const GridText note = page.one(" (Self weight + q-loads)");
  EXPECT_NEAR(note.y, kEntry + 1, kTol);
  EXPECT_NEAR(note.x, heading.right, kTol);
  EXPECT_FALSE(note.font.bold || note.font.underline);
  // The mass on the heading's line, after the note.
  const GridText mass = page.one("   Mass m = 807 kg/m");
  EXPECT_NEAR(mass.y, kEntry + 1, kTol);
  EXPECT_NEAR(mass.x, note.right, kTol);
  for (int n = 0; n < 3; ++n) {
    const GridText mode = page.one(c.modes[n]);
    EXPECT_NEAR(mode.x, 13.6, kTol) << n;
    EXPECT_NEAR(mode.y, kEntry + 2 + n, kTol) << n;
  }
  for (const char* shapes : kShapes) EXPECT_EQ(paintsShapes(shapes), shapes == std::string(c.picture));
  EXPECT_FLOAT_EQ(m.reportLine, kEntry + 4);
  EXPECT_FALSE(surface->canvas().FontBold || surface->canvas().FontUnderline);
}

INSTANTIATE_TEST_SUITE_P(
    SupportCases, StabModalCaseTest,
    ::testing::Values(
        ModalCase{0,
                  kShapes[0],
                  {"Mode 1: 6.43 Hz/0.16s", "Mode 2: 25.72 Hz/0.04s", "Mode 3: 57.75 Hz/0.02s"}},
        ModalCase{4,
                  kShapes[3],
                  {"Mode 1: 2.29 Hz/0.44s", "Mode 2: 14.38 Hz/0.07s",
                   "Mode 3: 40.22 Hz/0.02s"}}));

TEST_F(StabModalTest, ASpringCaseKeepsTheHeldFrequenciesWithoutShapes) {
  // No frequencies for spring supports: the rows print what the analysis
  // held; 1 / 12.3456 = 0.081 s; a frequency never computed has no period.
  m.supportCase = support::SpringSpring;
  m.naturalFrequency[1] = 12.3456f;
  m.naturalFrequency[2] = 0;
  m.naturalFrequency[3] = -1;
  const PrintedPage page = printBlock();
  EXPECT_TRUE(page.has("   Mass m = 807 kg/m"));
  EXPECT_NEAR(page.one("Mode 1: 12.35 Hz/0.08s").y, kEntry + 2, kTol);
  EXPECT_NEAR(page.one("Mode 2: 0.00 Hz/-").y, kEntry + 3, kTol);
  EXPECT_NEAR(page.one("Mode 3: -1.00 Hz/-").y, kEntry + 4, kTol);
  for (const char* shapes : kShapes) EXPECT_FALSE(paintsShapes(shapes)) << shapes;
  EXPECT_FLOAT_EQ(m.reportLine, kEntry + 4);
}

TEST_F(StabModalTest, ThePageCallsTheBlockOnlyWhileTheAnalysisIsOn) {
  for (int16_t on : {1, 0}) {
    m.useModal = on;
    auto page = test::a4Page();
    ReportPage p{m, page->canvas(), {"24.12.2024", 9, 5}};
    printStabPage(p);
    EXPECT_EQ(PrintedPage(*page, m).has("Modal analysis:"), on == 1) << on;
  }
}

// Every row the page can carry: the four uniform, three trapezoidal, eight
// point and moment rows and three axial rows, loads in y and z (both
// diagram rows), lateral-torsional buckling with its load level (both
// pictures), three rows in the section and in the buckling control, the
// deflection rows and the modal block: the last row ends above the page's
// foot line, 85.5 (a line of 8-point text is 80 dots, 80 x 88 / 6800 =
// 1.035 lines of the grid).
TEST_F(StabModalTest, TheFullestPageEndsAboveItsLastLine) {
  m.supportCase = support::PinnedPinned;
  test::loadEveryRow(m);
  m.useVipping = 1;
  m.deflectionControl = kTrue;
  recalculate(m);
  ASSERT_TRUE(m.calcErrorText.empty()) << m.calcErrorText;
  ASSERT_FALSE(m.sectionRow3Text[1].empty());
  ASSERT_FALSE(m.bucklingRow3Text[1].empty());

  auto surface = test::a4Page();
  ReportPage p{m, surface->canvas(), {"24.12.2024", 9, 5}};
  printStabPage(p);
  const PrintedPage page(*surface, m);
  // Fifteen lateral load rows in the two tables of the loading block.
  int loadRows = 0;
  for (const GridText& t : page.texts)
    if (std::abs(t.x - 14.6) < kTol && (t.text == "q " || t.text == "q" || t.text == "P" ||
                                        t.text == "My" || t.text == "Mz"))
      ++loadRows;
  EXPECT_EQ(loadRows, 15);
  EXPECT_TRUE(page.has("Loading in y-direction:"));
  EXPECT_TRUE(page.has("DEFLECTION CONTROL:"));
  EXPECT_TRUE(page.has("Buckling parameters:"));
  ASSERT_FALSE(page.texts.empty());
  const GridText last = page.texts.back();
  EXPECT_EQ(last.text.rfind("Mode 3: ", 0), 0u) << last.text;
  EXPECT_LE(last.y + 80 * 88 / 6800.0, kFootLine);
  EXPECT_NEAR(m.reportLine, last.y, kTol);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
