// The vortex-shedding page on a recording page at 600 dpi whose printable
// area is 200 x 287 mm, in the fixed grid of 136 columns by 88 lines: label
// stop 13.6, " = " at 39.6, values ending at 51.6.
#include "reports/vortex_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/reports/picture_probe.h"
#include "graphics/canvas.h"
#include "core/reports/report_fixture.h"
#include "dynamics/vortex.h"
#include "graphics/colour.h"
#include "model/model.h"
#include "reports/report_page.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/recording_printer.h"
#include "support/recording_surface.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::DrawCall;
using test::GridText;
using test::kTol;
using test::PrintedPage;

constexpr double kMm = 1e-2;   // millimetres
constexpr double kDots = 600 / 25.4;  // a millimetre
constexpr Colour kOkGreen = 0x008000;  // RGB(0, 128, 0)

// The default tube of a new project as the vortex menu item leaves it:
// 300 x 10 hot finished, S355, L = 5 m; the check's support 1 (pinned and
// fixed), terrain category II, z = 10 m, vb = 25 m/s.
class VortexPageTest : public test::ReportTest {
 protected:
  VortexPageTest() {
    m.sectionType = section::Tube;
    recalculate(m);
    EXPECT_TRUE(m.calcErrorText.empty()) << m.calcErrorText;
    calcNaturalFrequency(m);
    calcVortexCriticalVelocity(m);
  }

  PrintedPage print() {
    surface = std::make_unique<test::RecordingSurface>(200 * kDots, 287 * kDots, 600,
                                                       test::kPageMetrics);
    surface->setPaper(test::kPaperDotsW, test::kPaperDotsH);
    ReportPage p{m, surface->canvas(), {"24.12.2024", 9, 5}};
    printVortexPage(p);
    return PrintedPage(*surface, m);
  }
  // A black frame with these corners, in millimetres.
  bool hasFrame(double x, double y, double w, double h) const {
    auto near = [](double dots, double mm) { return std::abs(dots / kDots - mm) < kMm; };
    for (const DrawCall& r : surface->of(DrawCall::Rectangle))
      if (r.pen.colour == kBlack && near(r.points[0].x, x) && near(r.points[0].y, y) &&
          near(r.points[1].x, x + w) && near(r.points[1].y, y + h))
        return true;
    return false;
  }
  // A stored picture painted into this rectangle, in millimetres.
  bool paints(const std::string& picture, double x, double y, double w, double h) const {
    return test::paintsPicture(*surface, test::kPageMetrics, picture, x * kDots, y * kDots,
                               w * kDots, h * kDots, kMm * kDots);
  }
  // A value row: the label at 13.6 on its line at 8 points, " = " at
  // `equals` (39.6 unless its block moved it), the value ending at 51.6,
  // then the unit after one blank (nothing without one).
  void expectRow(const PrintedPage& page, const std::string& label, double line,
                 const std::string& value, const std::string& unit, double equals = 39.6) {
    SCOPED_TRACE(label);
    const GridText l = page.one(label);
    EXPECT_NEAR(l.x, 13.6, kTol);
    EXPECT_EQ(l.font.size, 8);
    EXPECT_NEAR(l.y, line, 1e-3);
    EXPECT_EQ(page.line(line), label + " = " + value + (unit.empty() ? "" : " " + unit));
    ASSERT_TRUE(page.after(label, 2));
    EXPECT_EQ(page.after(label, 1)->text, " = ");
    EXPECT_NEAR(page.after(label, 1)->x, equals, kTol);
    EXPECT_EQ(page.after(label, 2)->text, value);
    EXPECT_NEAR(page.after(label, 2)->right, 51.6, kTol);
  }
};

TEST_F(VortexPageTest, TheDefaultTubeAgainstHandValues) {
  const PrintedPage page = print();
  // Tube 300 x 10: A = pi/4 (300^2 - 280^2) = 9110.62 mm2,
  //   g = 9110.62 x 7850e-6 = 71.52 kg/m,
  //   Iy = pi/64 (300^4 - 280^4) = 9.5889E+7 mm4.
  // Pinned and fixed (lambda 3.93), L = 5 m:
  //   n1 = 3.93^2 / (2 pi 25) x sqrt(210000 x 95.889 / 71.518)
  //      = 0.098331 x 530.590 = 52.17 Hz.
  // Category II (z0 0.05 m): kr = 0.19, cr = 0.19 ln(10 / 0.05) = 1.006680,
  //   Vm = 25 cr = 25.17 m/s.
  // b = 0.3 m, St = 0.18: Vcrit = 0.3 x 52.17 / 0.18 = 86.96 m/s;
  //   1.25 Vm = 31.46 < 86.96: OK.
  expectRow(page, "E", 12, "2.100E+5", "MPa");
  expectRow(page, "b", 14, "300", "mm");
  expectRow(page, "g", 15, "71.5", "kg/m");
  expectRow(page, "Iy", 16, "9.589E+7", "mm4");
  expectRow(page, "Strouhal number", 17, "0.18", "");
  expectRow(page, "L", 18, "5.000", "m ");
  expectRow(page, "Natural frequency", 19, "52.2", "Hz ");
  // The wind data print in one size: at 8 points a character of this page
  // is 4.5 x 8 = 36 dots, 36 / (4724.4 / 136) = 1.03632 columns, and the
  // 27 characters of "Wind speed vb (10min, 10 m)" would reach past half a
  // blank before the sign of " = " at 39.6 + 1.03632. The block keeps its
  // 8 points and moves its " = " right, to where that label ends half a
  // blank before the sign: 13.6 + 27 w + w / 2 - w = 13.6 + 26.5 w =
  // 41.0625, and 0.01 more (the margin of a moved stop).
  constexpr double kWindEquals = 13.6 + 26.5 * 36 / (200 * kDots / 136) + 0.01;
  expectRow(page, "Wind speed vb (10min, 10 m)", 26, "25.0", "m/s ", kWindEquals);
  expectRow(page, "Height, z", 27, "10", "m ", kWindEquals);
  expectRow(page, "Wind speed Vm", 28, "25.2", "m/s ", kWindEquals);
  // The category as the window's list names it.
  expectRow(page, "Terrain category", 29, "II", "", kWindEquals);
  expectRow(page, "Critical windspeed, Vcrit", 32, "87.0 ", "m/s ");

  // The text rows: no " = ", the text ending at 51.6.
  for (const auto& [label, line, text] :
       {std::tuple{"Material: ", 11.0, "S355"}, {"Profile", 13.0, "  Tube 300x10"}}) {
    const GridText l = page.one(label);
    EXPECT_NEAR(l.y, line, 1e-3) << label;
    ASSERT_TRUE(page.after(label));
    EXPECT_EQ(page.after(label)->text.rfind(text, 0), 0u) << label;
    EXPECT_NEAR(page.after(label)->right, 51.6, kTol) << label;
  }
  // The headings bold, italic and underlined at 8 points; the label of the
  // support plain.
  for (const auto& [heading, line] :
       {std::pair{"Profile/Member", 10.0}, {"Wind data", 25.0}, {"Results:", 31.0}}) {
    const GridText h = page.one(heading);
    EXPECT_NEAR(h.x, 13.6, kTol) << heading;
    EXPECT_NEAR(h.y, line, 1e-3) << heading;
    EXPECT_EQ(h.font, (Font{"arial", 8, true, true, true})) << heading;
  }
  EXPECT_NEAR(page.one("Member Restraint:").y, 20, 1e-3);
  EXPECT_EQ(page.one("Member Restraint:").font, (Font{"arial", 8, false, false, false}));

  // The check line and the verdict, bold in green, ending at 51.6.
  const GridText check = page.one("Control eq E.1: Vcrit >= 1.25Vm");
  EXPECT_NEAR(check.y, 34, 1e-3);
  EXPECT_FALSE(check.font.bold);
  const GridText verdict = page.one(" OK ");
  EXPECT_NEAR(verdict.y, 34, 1e-3);
  EXPECT_NEAR(verdict.right, 51.6, kTol);
  EXPECT_TRUE(verdict.font.bold);
  EXPECT_EQ(verdict.colour, kOkGreen);
  EXPECT_FLOAT_EQ(m.reportLine, 34);
  EXPECT_FALSE(surface->canvas().FontBold);

  // The header of the vortex report: its subtitle, no annex after the
  // title.
  EXPECT_TRUE(page.has("Vortex shedding according to EN 1991-1-4"));
  EXPECT_FLOAT_EQ(m.block1ExtraX, 39.6f);
  EXPECT_FLOAT_EQ(m.rightEdge, 129.2f);
}

TEST_F(VortexPageTest, ThePicturesInMillimetresFramed) {
  print();
  // The explanation from column 72.6 to 129.2 on line 10 at its own
  // proportions: x = 200 x 72.6 / 136 = 106.76, y = 287 x 10 / 88 =
  // 32.61, width 200 x 56.6 / 136 = 83.24, height 268 / 400 x 83.24 =
  // 55.77.
  EXPECT_TRUE(paints("frmVortex.pic1", 106.7647, 32.6136, 83.2353, 55.7676));
  EXPECT_TRUE(hasFrame(106.7647, 32.6136, 83.2353, 55.7676));
  // The support from column 39.6 on line 20, three lines high: x = 200 x
  // 39.6 / 136 = 58.24, y = 287 x 20 / 88 = 65.23, height 287 x 3 / 88 =
  // 9.784, width 68 / 25 x 9.784 = 26.61; kept in the sketch fields.
  EXPECT_TRUE(paints("btnVortex1", 58.2353, 65.2273, 26.6127, 9.7841));
  EXPECT_TRUE(hasFrame(58.2353, 65.2273, 26.6127, 9.7841));
  EXPECT_NEAR(m.sketchX, 58.2353, kMm);
  EXPECT_NEAR(m.sketchY, 65.2273, kMm);
  EXPECT_NEAR(m.sketchWidth, 26.6127, kMm);
  EXPECT_NEAR(m.sketchHeight, 9.7841, kMm);
  // Back in the grid after each picture.
  EXPECT_EQ(surface->canvas().ScaleMode(), scale_mode::User);
  EXPECT_DOUBLE_EQ(surface->canvas().ScaleWidth(), 136);
}

struct VortexCase {
  const char* name;
  std::function<void(Model&)> setUp;
  const char* label;     // the row looked at
  const char* value;     // its value text
  const char* after;     // what follows the value
  const char* verdict;
  Colour colour;
  const char* support;   // the support picture ("": the frame alone)

  friend void PrintTo(const VortexCase& c, std::ostream* os) { *os << c.name; }
};

class VortexCaseTest : public VortexPageTest, public ::testing::WithParamInterface<VortexCase> {};

TEST_P(VortexCaseTest, RowVerdictAndSupport) {
  const VortexCase& c = GetParam();
  c.setUp(m);
  const PrintedPage page = print();
  const auto value = page.after(c.label, 2);
  ASSERT_TRUE(value);
  EXPECT_EQ(value->text, c.value);
  EXPECT_NEAR(value->right, 51.6, kTol);
  EXPECT_EQ(page.line(value->y), c.label + (" = " + std::string(c.value)) + c.after);
  const GridText verdict = page.one(c.verdict);
  EXPECT_EQ(verdict.colour, c.colour);
  EXPECT_TRUE(verdict.font.bold);
  EXPECT_TRUE(hasFrame(58.2353, 65.2273, 26.6127, 9.7841)) << "the frame in any case";
  for (int n = 0; n < 5; ++n) {
    const std::string name = "btnVortex" + std::to_string(n);
    EXPECT_EQ(paints(name, 58.2353, 65.2273, 26.6127, 9.7841), name == c.support) << name;
  }
}

// 1.25 x 31.3f is 39.124999 in double precision and 39.125 in single.
void atTheLimit(Model& m) {
  m.vm = 31.3f;
  m.vcrit = 39.125f;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VortexCaseTest,
    ::testing::Values(
        // Equal in single precision: not satisfied (E.1 asks vcrit > 1.25 vm).
        VortexCase{"VcritEqualToTheLimit", atTheLimit, "Critical windspeed, Vcrit", "39.1 ",
                   " m/s ", " NOK ", kRed, "btnVortex1"},
        VortexCase{"VcritJustAboveTheLimit",
                   [](Model& m) {
                     atTheLimit(m);
                     m.vcrit = std::nextafter(39.125f, 100.0f);
                   },
                   "Critical windspeed, Vcrit", "39.1 ", " m/s ", " OK ", kOkGreen,
                   "btnVortex1"},
        VortexCase{"NoCriticalVelocity", [](Model& m) { m.vcrit = 0; },
                   "Critical windspeed, Vcrit", "0.0 ", " m/s ", " NOK ", kRed, "btnVortex1"},
        // The category as the window's list names it, with "Open sea" for
        // category 0.
        VortexCase{"OpenSea", [](Model& m) { m.terrainCategory = 0; }, "Terrain category", "0",
                   " Open sea", " OK ", kOkGreen, "btnVortex1"},
        VortexCase{"CategoryIV", [](Model& m) { m.terrainCategory = 4; }, "Terrain category",
                   "IV", "", " OK ", kOkGreen, "btnVortex1"},
        // Two digits at least.
        VortexCase{"ACrosswindDimensionOf5mm", [](Model& m) { m.bCrosswind = 0.005f; }, "b",
                   "05", " mm", " OK ", kOkGreen, "btnVortex1"},
        VortexCase{"Cantilever", [](Model& m) { m.vortexSupportCase = 3; }, "L", "5.000",
                   " m ", " OK ", kOkGreen, "btnVortex3"},
        VortexCase{"TubularTruss", [](Model& m) { m.vortexSupportCase = 4; }, "L", "5.000",
                   " m ", " OK ", kOkGreen, "btnVortex4"},
        // A support case only a damaged project holds: the empty frame.
        VortexCase{"SupportOutsideItsCases", [](Model& m) { m.vortexSupportCase = 7; }, "L",
                   "5.000", " m ", " OK ", kOkGreen, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct DesignationCase {
  const char* name;
  int16_t sectionType;
  std::function<void(Model&)> setUp;
  const char* designation;

  friend void PrintTo(const DesignationCase& c, std::ostream* os) { *os << c.name; }
};

class VortexDesignationTest : public VortexPageTest,
                              public ::testing::WithParamInterface<DesignationCase> {};

TEST_P(VortexDesignationTest, ByTheSectionType) {
  const DesignationCase& c = GetParam();
  m.sectionType = c.sectionType;
  c.setUp(m);
  const PrintedPage page = print();
  EXPECT_EQ(page.line(13), "Profile" + std::string(c.designation));
}

// A table row of the hollow sections: side or height, width, wall.
template <class Table>
void row(Table& t, int16_t& index, float a, float b, float c) {
  index = 3;
  t[3][1] = a, t[3][2] = b, t[3][3] = c;
}

INSTANTIATE_TEST_SUITE_P(
    Types, VortexDesignationTest,
    ::testing::Values(
        // The square table holds the side once and the wall in column 2.
        DesignationCase{"HotFinishedSquare", section::SHS,
                        [](Model& m) { row(m.tableSHS, m.rowSHS, 100, 5, 0); },
                        "  RHS 100x100x5"},
        DesignationCase{"HotFinishedRectangular", section::RHS,
                        [](Model& m) { row(m.tableRHS, m.rowRHS, 200, 100, 6.3f); },
                        "  RHS 200x100x6.3"},
        DesignationCase{"ColdFormedSquare", section::CFSHS,
                        [](Model& m) { row(m.tableCFSHS, m.rowCFSHS, 120, 120, 8); },
                        "  CFRHS 120x120x8"},
        DesignationCase{"ColdFormedRectangular", section::CFRHS,
                        [](Model& m) { row(m.tableCFRHS, m.rowCFRHS, 150, 100, 5); },
                        "  CFRHS 150x100x5"},
        DesignationCase{"WeldedBox", section::Box,
                        [](Model& m) {
                          // Typed, as the calculated section takes them.
                          m.hBox = m.h = 400, m.bBox = m.b = 300, m.twBox = m.tw = 10,
                          m.tfBox = m.tf = 12.5f;
                        },
                        "  Box 400x300x10x12.5"},
        DesignationCase{"Tube", section::Tube,
                        [](Model& m) {
                          m.dTube = m.d = 219.1f, m.tTube = m.tw = 8;
                        },
                        "  Tube 219.1x8"},
        DesignationCase{"AnyOtherFamily", section::HEA, [](Model&) {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
