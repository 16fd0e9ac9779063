// The geometry band of the section and stability control report and its
// loading information, on the recording printer's A4 page in the fixed
// body grid of 136 columns by 88 lines (8-point text: 1.02 columns per
// character).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/reports/report_fixture.h"
#include "core/reports/stab_page.h"
#include "graphics/canvas.h"
#include "graphics/colour.h"
#include "model/model.h"
#include "reports/report_page.h"
#include "reports/section_blocks.h"
#include "reports/stab_loading.h"
#include "reports/stab_report.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/recording_printer.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::DrawCall;
using test::GridText;
using test::kTol;
using test::PrintedPage;


class StabGeometryTest : public test::ReportTest {
 protected:
  StabGeometryTest() { recalculate(m); }

  void calculate() {
    recalculate(m);
    ASSERT_TRUE(m.calcErrorText.empty()) << m.calcErrorText;
  }
  // The page set up to its body grid, then `band` from line `line`.
  template <class Band>
  PrintedPage printFrom(float line, Band band) {
    surface = test::printStabBand(m, [&](ReportPage& p) {
      p.m.reportLine = line;
      band(p);
    });
    return PrintedPage(*surface, m);
  }
  PrintedPage printGeometry() {
    return printFrom(28, [this](ReportPage& p) { geometryTop = printGeometryBand(p); });
  }
  PrintedPage printLoading() {
    return printFrom(35, [](ReportPage& p) { printStabLoading(p); });
  }
  // The texts on a line that start from column `from` to `to`, each as
  // "x:text", x in columns from block1LabelX (to 0.01).
  static std::vector<std::string> cells(const PrintedPage& page, double line,
                                        double from = 0, double to = 60) {
    std::vector<std::string> out;
    for (const GridText& t : page.texts)
      if (std::abs(t.y - line) < 1e-3 && t.x >= from - 1e-3 && t.x < to) {
        char offset[32];
        std::snprintf(offset, sizeof offset, "%g", std::round((t.x - 13.6) * 100) / 100);
        out.push_back(offset + (":" + t.text));
      }
    return out;
  }
  // The calls of a kind in grid units.
  std::vector<DrawCall> inGrid(DrawCall::Kind kind) const {
    std::vector<DrawCall> out;
    for (DrawCall c : surface->of(kind)) {
      for (DrawPoint& pt : c.points)
        pt = {pt.x * 136 / test::kPageDotsW, pt.y * 88 / test::kPageDotsH};
      out.push_back(c);
    }
    return out;
  }
  // A box with these left, top, right and bottom edges, drawn from any
  // corner.
  bool hasBox(double left, double top, double right, double bottom, double tol = kTol) const {
    for (const DrawCall& r : inGrid(DrawCall::Rectangle)) {
      const DrawPoint a = r.points[0], b = r.points[1];
      if (std::abs(std::min(a.x, b.x) - left) < tol && std::abs(std::min(a.y, b.y) - top) < tol &&
          std::abs(std::max(a.x, b.x) - right) < tol &&
          std::abs(std::max(a.y, b.y) - bottom) < tol)
        return true;
    }
    return false;
  }
  bool hasLine(double x1, double y1, double x2, double y2, double tol = kTol) const {
    for (const DrawCall& l : inGrid(DrawCall::Line))
      if (std::abs(l.points[0].x - x1) < tol && std::abs(l.points[0].y - y1) < tol &&
          std::abs(l.points[1].x - x2) < tol && std::abs(l.points[1].y - y2) < tol)
        return true;
    return false;
  }
  // The page down to the diagram band's closing rule.
  PrintedPage printPage() {
    return printFrom(10, [](ReportPage& p) {
      printGeneralBand(p);
      printSectionBand(p, stabSectionRows(p.m.sectionType));
      printDiagramBand(p, printGeometryBand(p));
    });
  }

  float geometryTop = 0;
};

using V = std::vector<std::string>;

TEST_F(StabGeometryTest, TheDefaultProjectUnderItsSectionBand) {
  const PrintedPage page = printPage();

  // The section band (its rule on 26.4) leaves line 26.9 for the heading.
  const GridText heading = page.one("Geometry/Loading:");
  EXPECT_NEAR(heading.x, 13.6, kTol);
  EXPECT_NEAR(heading.y, 26.9, kTol);
  EXPECT_EQ(heading.font, (Font{"arial", 8, true, true, true}));

  // The elevation at nine tenths: its frame, 1000 x 300 of the scale
  // 3800 / 0.9 x 5000 / 0.9 = 4222.22 x 5555.56 from x 422.22 (13.6 / 136
  // of 4222.22), its lower edge 6 lines below the heading: columns 13.6 to
  // 1422.22 / 4222.22 x 136 = 45.811, lines 32.9 - 300 / 5555.56 x 88 =
  // 28.148 to 32.9.
  EXPECT_TRUE(hasBox(13.6, 28.148, 1422.222 / 4222.222 * 136, 32.9, 1e-3));
  EXPECT_TRUE(page.has("L = "));

  // HEA 300 with non-rigid end posts, no spring, no stiffeners: the end
  // supports on 33.4, then the loading information from 34.6.
  EXPECT_EQ(cells(page, 33.4), (V{"0:End Supports: ", "14.28:Non-rigid"}))
      << "\"End Supports: \" is 14 characters wide";
  EXPECT_EQ(cells(page, 34.6), (V{"0:Loading information: (kN/kNm/m)"}));
  EXPECT_TRUE(page.one("Loading information: (kN/kNm/m)").font.underline);
  EXPECT_EQ(cells(page, 35.6), (V{"0:G=Permanent; Q1/Q2=Variable, Q1 = Main"}));
  EXPECT_EQ(cells(page, 36.6), (V{"0:N = 100.0 (G)"}));
  // The z table: 0.2 lines, its title, the band, the uniform load 10 kN/m
  // of G, the closing line, 0.9 lines a row; no y table.
  EXPECT_EQ(cells(page, 37.8), (V{"0:Loading in z-direction:"}));
  EXPECT_EQ(cells(page, 38.8), (V{"0:Load", "5:kN/kNm", "19:x/x1/x2 (m)", "32:G/Q"}));
  EXPECT_EQ(cells(page, 39.7), (V{"1:q ", "5:10.0", "33:G"}));
  EXPECT_FALSE(page.has("Loading in y-direction:"));
  EXPECT_TRUE(hasLine(13.1, 40.6, 49.6, 40.6));
  EXPECT_EQ(cells(page, 40.6), (V{"0:Selfweight of member not included"}));
  EXPECT_EQ(cells(page, 41.6), (V{"0:Psi(Q1/Q2) = 0.7/0.7"}));

  // The diagram column's heading on the band's first line at 51.6 + 5.
  const GridText diagrams = page.one("Loading/Moment: (kN/kNm/m)");
  EXPECT_NEAR(diagrams.x, 56.6, kTol);
  EXPECT_NEAR(diagrams.y, 26.9, kTol);
  EXPECT_EQ(diagrams.font, (Font{"arial", 8, true, true, true}));
  // The z loading at nine tenths (1000 x 1000 of the 4444.44 x 5555.56
  // scale, from x = 57.6 / 136 x 4444.44 = 1882.35; its frame 20 beyond,
  // 40 above): columns 57.6 - 20 x 136 / 4444.44 = 56.988 to 57.6 + 1020
  // x 0.0306 = 88.812, lines 27.4 + 15.84 + 1.5 = 44.74 up 1040 x 88 /
  // 5555.56 = 16.474 to 28.266 and down 0.317 to 45.057. Under it
  // My/Vz/deflection (100 x 100 of the 444.44 x 777.78 scale, frame 2
  // beyond): its lower edge 44.74 + 11.314 + 1 = 57.054, frame lines
  // 57.054 - 102 x 88 / 777.78 = 45.514 to 57.281.
  EXPECT_TRUE(hasBox(56.988, 28.266, 88.812, 45.057, 1e-3));
  EXPECT_TRUE(hasBox(56.988, 45.514, 88.812, 57.281, 1e-3));
  // No y loads: the right-hand column (from 91.6) stays empty.
  EXPECT_FALSE(hasBox(90.988, 28.266, 122.812, 45.057, 1e-3));
  EXPECT_FALSE(hasBox(90.988, 45.514, 122.812, 57.281, 1e-3));
  // The closing rule half a line below the lower diagram's area, 57.054 +
  // 0.5.
  EXPECT_TRUE(hasLine(13.6, 57.554, 129.2, 57.554, 1e-3));
  EXPECT_NEAR(m.reportLine, 58.054, 1e-3);
}

struct GeometryCase {
  const char* name;
  int16_t sectionType, supportCase, spring, endPost, stiffeners;
  float aStiffener;
  int16_t loadMode;
  std::vector<std::vector<std::string>> rows;  // from line 34.5, one a line
  bool loading;

  friend void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }
};

class StabGeometryRowsTest : public StabGeometryTest,
                             public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(StabGeometryRowsTest, TheRowsUnderTheElevation) {
  const GeometryCase& c = GetParam();
  m.sectionType = c.sectionType;
  m.supportCase = c.supportCase;
  m.springRestraint = c.spring;
  m.endPost = c.endPost;
  m.webStiffeners = c.stiffeners;
  m.aStiffener = c.aStiffener;
  m.loadMode = c.loadMode;
  calculate();
  const PrintedPage page = printGeometry();
  EXPECT_FLOAT_EQ(geometryTop, 28);
  double line = 34.5;
  for (const auto& row : c.rows) EXPECT_EQ(cells(page, line++, 0, 45), row) << line - 1;
  EXPECT_EQ(cells(page, line, 0, 45), V{}) << "nothing more on line " << line;
  EXPECT_EQ(page.has("Loading information: (kN/kNm/m)"), c.loading);
  if (!c.loading) {
    EXPECT_FLOAT_EQ(m.reportLine, line);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StabGeometryRowsTest,
    ::testing::Values(
        // "Spring restraint:" (17 characters, to 31.0) and the restraint
        // "00" ending at block1ValueX 31.6 where it fits, else right after
        // the label.
        GeometryCase{"SpringOf5Percent", section::HEA, support::SpringSpring, 5, 0, 0, 0,
                     kLoadModeEndForces,
                     {{"0:Spring restraint:", "17.34:05", "19.38: %"},
                      {"0:End Supports: ", "14.28:Non-rigid"}},
                     false},
        GeometryCase{"PinnedAndSpringRigid", section::IPE, support::PinnedSpring, 50, 1, 0, 0,
                     kLoadModeEndForces,
                     {{"0:Spring restraint:", "17.34:50", "19.38: %"},
                      {"0:End Supports: ", "14.28:Rigid"}},
                     false},
        GeometryCase{"UPEWithoutEndSupports", section::UPE, support::FixedFixed, 50, 1, 0, 0,
                     kLoadModeEndForces, {}, false},
        GeometryCase{"StiffenersOf1250", section::HEB, support::PinnedPinned, 50, 0, 1, 1250,
                     kLoadModeEndForces,
                     {{"0:End Supports: ", "14.28:Non-rigid"},
                      {"0:Web stiffener: c/c ", "19.38:1250 mm"}},
                     false},
        GeometryCase{"StiffenersOf0", section::INP, support::PinnedPinned, 50, 0, 1, 0,
                     kLoadModeEndForces,
                     {{"0:End Supports: ", "14.28:Non-rigid"},
                      {"0:Web stiffener: c/c ", "19.38:0 mm"}},
                     false},
        GeometryCase{"MemberLoadsFollow", section::HEA, support::Cantilever, 50, 0, 0, 0,
                     kLoadModeMemberLoads, {{"0:End Supports: ", "14.28:Non-rigid"}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StabGeometryTest, ABandLowerDownKeepsItsShape) {
  const PrintedPage page = printFrom(31.5, [this](ReportPage& p) {
    geometryTop = printGeometryBand(p);
  });
  EXPECT_FLOAT_EQ(geometryTop, 31.5);
  EXPECT_NEAR(page.one("Geometry/Loading:").y, 31.5, kTol);
  EXPECT_TRUE(hasBox(13.6, 37.5 - 4.752, 1422.222 / 4222.222 * 136, 37.5, 1e-3));
  EXPECT_NEAR(page.one("End Supports: ").y, 38, kTol);
}

// --- the diagram column ---------------------------------------------------

struct Box {
  double left, top, right, bottom;
};

// Boxes and the rule in lines below the heading's line G, which the
// family's section band sets.
struct DiagramCase {
  const char* name;
  void (*setUp)(Model&);
  const char* heading;
  std::vector<Box> drawn, absent;
  double rule;

  friend void PrintTo(const DiagramCase& c, std::ostream* os) { *os << c.name; }
};

class StabDiagramTest : public StabGeometryTest,
                        public ::testing::WithParamInterface<DiagramCase> {};

TEST_P(StabDiagramTest, TheFramesInTheirPlaces) {
  const DiagramCase& c = GetParam();
  c.setUp(m);
  calculate();
  const PrintedPage page = printPage();
  const double G = page.one("Geometry/Loading:").y;
  EXPECT_NEAR(page.one(c.heading).y, G, kTol);
  for (const Box& b : c.drawn)
    EXPECT_TRUE(hasBox(b.left, G + b.top, b.right, G + b.bottom, 1e-3)) << b.left << ", " << b.top;
  for (const Box& b : c.absent)
    EXPECT_FALSE(hasBox(b.left, G + b.top, b.right, G + b.bottom, 1e-3))
        << b.left << ", " << b.top;
  EXPECT_TRUE(hasLine(13.6, G + c.rule, 129.2, G + c.rule, 1e-3));
  EXPECT_NEAR(m.reportLine, G + c.rule + 0.5, 1e-3);
}

// Frames at nine tenths below G, the column's top G + 0.5: loading G +
// 1.366 to G + 18.157 (as above), actions of member loads G + 18.614 to G
// + 30.381 (lower edge G + 30.154); the axial force (1000 x 400 of the
// load scale, frame 20 beyond) from G + 0.5 + 6.336 + 1 = G + 7.836 up
// 420 x 88 / 5555.56 = 6.653 to G + 1.183, down 0.317 to G + 8.153; end
// actions (100 x 70, frame 2 beyond) G + 7.836 + 7.92 + 1 = G + 16.756 up
// 72 x 88 / 777.78 = 8.146 to G + 8.610, down 0.226 to G + 16.982. The
// right-hand column from 91.6, where the left one ends at full size.
constexpr Box kLoadLeft{56.988, 1.366, 88.812, 18.157}, kLoadRight{90.988, 1.366, 122.812, 18.157};
constexpr Box kActionLeft{56.988, 18.614, 88.812, 30.381};
constexpr Box kActionRight{90.988, 18.614, 122.812, 30.381};
constexpr Box kAxial{56.988, 1.183, 88.812, 8.153};
constexpr Box kEndLeft{56.988, 8.610, 88.812, 16.982}, kEndRight{90.988, 8.610, 122.812, 16.982};
// The T's load diagram, its axial part alone (420 of the load scale,
// frame 20 beyond, 400 above its corner): the corner at G + 0.5 + 420 x
// 88 / 5555.56 + 1.5 = G + 8.6528, the frame up 400 x 0.01584 = 6.336 to
// G + 2.3168 and down 0.3168 to G + 8.9696. Its actions under it: lower
// edge 8.6528 + 11.3143 + 1 = G + 20.9671, frame up 102 x 88 / 777.78 =
// 11.5406 to G + 9.4265 and down 0.2263 to G + 21.1934; the rule half a
// line under the edge, G + 21.4671.
constexpr Box kTeeAxial{56.988, 2.3168, 88.812, 8.9696};
constexpr Box kTeeAction{56.988, 9.4265, 88.812, 21.1934};

void endForces(Model& m) { m.loadMode = kLoadModeEndForces; }

INSTANTIATE_TEST_SUITE_P(
    Cases, StabDiagramTest,
    ::testing::Values(
        // The z loading diagram is drawn for the member and its supports;
        // the y loads beside it and their actions in the right-hand place
        // of the second row.
        DiagramCase{"YLoadsOnly", [](Model& m) { m.loadQDirection[1] = kDirectionY; },
                    "Loading/Moment: (kN/kNm/m)",
                    {kLoadLeft, kLoadRight, kActionRight},
                    {kActionLeft},
                    30.654},
        // Axial loads only: the column ends at G + 17.84, the rule half a
        // line lower.
        DiagramCase{"AxialLoadsOnly", [](Model& m) { m.loadQValue[1] = 0; },
                    "Loading/Moment: (kN/kNm/m)",
                    {kLoadLeft},
                    {kLoadRight, kActionLeft, kActionRight},
                    18.34},
        // The T carries no lateral load: its load diagram is the axial
        // part alone, no empty "Lateral Load" block over it (kTeeAxial).
        DiagramCase{"TeeWithSelfWeight",
                    [](Model& m) {
                      m.sectionType = section::Tee;
                      m.includeSelfweight = 1;
                    },
                    "Loading/Moment: (kN/kNm/m)",
                    {kTeeAxial, kTeeAction},
                    {kLoadLeft, kLoadRight, kActionLeft, kActionRight},
                    21.4671},
        // The left column governs: the elevation's 6 + 0.5 lines, the
        // loading block's gap 0.2 and its five lines (heading, key, the
        // axial load, the loads not checked, the self weight) to the psi
        // line at 11.7, and 1.2 under it.
        DiagramCase{"TeeWithoutSelfWeight", [](Model& m) { m.sectionType = section::Tee; },
                    "Loading/Moment: (kN/kNm/m)",
                    {kTeeAxial},
                    {kLoadLeft, kTeeAction, kActionLeft, kActionRight},
                    12.9},
        // End forces: the axial force alone ends the column at G + 7.836,
        // above the left half's G + 7.5 (the end supports on G + 6.5, the
        // line after it) and its 1.2 lines: the rule on G + 8.7.
        DiagramCase{"AxialForceAlone",
                    [](Model& m) {
                      endForces(m);
                      m.MyEndforce[1] = 0, m.VzEndforce[1] = 0;
                    },
                    "Endforces: (kN/kNm/m)",
                    {kAxial},
                    {kEndLeft, kEndRight},
                    8.7},
        DiagramCase{"MyVzWithMzVyBeside",
                    [](Model& m) {
                      endForces(m);
                      m.MzEndforce[1] = 20;
                    },
                    "Endforces: (kN/kNm/m)",
                    {kAxial, kEndLeft, kEndRight},
                    {},
                    17.256},
        DiagramCase{"MzVyAlone",
                    [](Model& m) {
                      endForces(m);
                      m.MyEndforce[1] = 0, m.VzEndforce[1] = 0;
                      m.MzEndforce[1] = 20;
                    },
                    "Endforces: (kN/kNm/m)",
                    {kAxial, kEndLeft},
                    {kEndRight},
                    17.256},
        // Nothing to draw: only the heading; the rule 1.2 lines below the
        // left half.
        DiagramCase{"NoEndForces",
                    [](Model& m) {
                      endForces(m);
                      m.NEndforce = 0;
                      m.MyEndforce[1] = 0, m.VzEndforce[1] = 0;
                    },
                    "Endforces: (kN/kNm/m)",
                    {},
                    {kAxial, kEndLeft, kEndRight},
                    8.7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StabGeometryTest, ALeftHalfEndingLowerMovesTheRule) {
  // The left half ends on 65, below the diagram column's 58.154 (G = 28):
  // the rule 1.2 lines under its last line; the heading stays on G.
  const PrintedPage page = printFrom(65, [](ReportPage& p) { printDiagramBand(p, 28); });
  EXPECT_NEAR(page.one("Loading/Moment: (kN/kNm/m)").y, 28, kTol);
  EXPECT_TRUE(hasBox(56.988, 28 + 18.614, 88.812, 28 + 30.381, 1e-3));
  EXPECT_TRUE(hasLine(13.6, 66.2, 129.2, 66.2));
  EXPECT_FLOAT_EQ(m.reportLine, 66.7f);
  EXPECT_EQ(surface->canvas().DrawWidth, 4);
}

// --- the loading information -------------------------------------------------

struct LoadingCase {
  const char* name;
  void (*setUp)(Model&);
  // From line 35.2: each line's cells, then the lines of the tables'
  // closing rules.
  std::vector<std::pair<double, std::vector<std::string>>> lines;
  std::vector<double> closingLines;
  float lastLine;

  friend void PrintTo(const LoadingCase& c, std::ostream* os) { *os << c.name; }
};

class StabLoadingTest : public StabGeometryTest,
                        public ::testing::WithParamInterface<LoadingCase> {};

TEST_P(StabLoadingTest, RowsAndLines) {
  const LoadingCase& c = GetParam();
  c.setUp(m);
  calculate();
  const PrintedPage page = printLoading();
  for (const auto& [line, row] : c.lines) EXPECT_EQ(cells(page, line), row) << "line " << line;
  for (double line : c.closingLines) EXPECT_TRUE(hasLine(13.1, line, 49.6, line)) << line;
  EXPECT_FLOAT_EQ(m.reportLine, c.lastLine);
}

void noLateralLoads(Model& m) { m.loadQValue[1] = 0; }

INSTANTIATE_TEST_SUITE_P(
    Cases, StabLoadingTest,
    ::testing::Values(
        // A trapezoid from 0 to 5 kN/m between 1 and 4.5 m, and on the
        // member a moment (row 1), a point load (row 2) and a moment (row
        // 3), all in z: the point load is listed before both moments.
        LoadingCase{"TrapezoidPointLoadsBeforeMoments",
                    [](Model& m) {
                      m.loadQt1[1] = 0, m.loadQt2[1] = 5, m.loadQtX1[1] = 1, m.loadQtX2[1] = 4.5f;
                      m.loadQtDirection[1] = 1, m.loadQtCategory[1] = 0;
                      m.loadPMKind[1] = 1, m.loadPMValue[1] = 3, m.loadPMX[1] = 2;
                      m.loadPMKind[2] = 0, m.loadPMValue[2] = 4, m.loadPMX[2] = 2.5f;
                      m.loadPMCategory[2] = kCategoryQ1;
                      m.loadPMKind[3] = 1, m.loadPMValue[3] = -2, m.loadPMX[3] = 4;
                      m.loadPMCategory[3] = kCategoryQ2;
                    },
                    {{37.2, {"0:N = 100.0 (G)"}},
                     {40.3, {"1:q ", "5:10.0", "33:G"}},
                     {41.2, {"1:q", "5:0.0/5.0", "19:1.000/4.500", "33:G"}},
                     {42.1, {"1:P", "5:4.0", "19:2.500", "33:Q1"}},
                     {43, {"1:My", "5:3.0", "19:2.000", "33:G"}},
                     {43.9, {"1:My", "5:-2.0", "19:4.000", "33:Q2"}},
                     {44.8, {"0:Selfweight of member not included"}}},
                    {44.8},
                    45.8f},
        // Under "Basic loads" a row whose check box is clear was never
        // applied: it is in no row (the ticked point load is).
        LoadingCase{"BasicLoadsLeaveOutUntickedRows",
                    [](Model& m) {
                      m.combinationRule = rule::BasicLoads;
                      m.loadNChecked[1] = kTrue;
                      m.loadQChecked[1] = kTrue;
                      m.loadQt1[1] = 2, m.loadQt2[1] = 2, m.loadQtX2[1] = 5;
                      m.loadQtChecked[1] = kFalse;
                      m.loadPMValue[1] = 6, m.loadPMX[1] = 1, m.loadPMChecked[1] = kFalse;
                      m.loadPMValue[2] = 7, m.loadPMX[2] = 2, m.loadPMChecked[2] = kTrue;
                    },
                    {{40.3, {"1:q ", "5:10.0", "33:G"}},
                     {41.2, {"1:P", "5:7.0", "19:2.000", "33:G"}},
                     {42.1, {"0:Selfweight of member not included"}}},
                    {42.1},
                    43.1f},
        // A trapezoid of opposite signs is refused by the load check and
        // a point load beyond the member end does not act: neither is
        // listed. The y loads have a table of their own, its moments "Mz".
        LoadingCase{"RefusedAndOffTheMemberLeftOut",
                    [](Model& m) {
                      m.loadQt1[1] = 2, m.loadQt2[1] = -1, m.loadQtX2[1] = 5;
                      m.loadPMValue[1] = 6, m.loadPMX[1] = 7;
                      m.loadPMKind[2] = 1, m.loadPMValue[2] = 1.5f, m.loadPMX[2] = 3;
                      m.loadPMDirection[2] = kDirectionY;
                    },
                    {{40.3, {"1:q ", "5:10.0", "33:G"}},
                     {41.4, {"0:Loading in y-direction:"}},
                     {42.4, {"0:Load", "5:kN/kNm", "19:x/x1/x2 (m)", "32:G/Q"}},
                     {43.3, {"1:Mz", "5:1.5", "19:3.000", "33:G"}},
                     {44.2, {"0:Selfweight of member not included"}}},
                    {41.2, 44.2},
                    45.2f},
        // The axial sums of Q1 and Q2 share a line; the self weight
        // included.
        LoadingCase{"AxialQ1AndQ2",
                    [](Model& m) {
                      m.loadNValue[1] = 0;
                      m.loadNValue[2] = 30, m.loadNCategory[2] = 1;
                      m.loadNValue[3] = 20, m.loadNCategory[3] = 2;
                      m.includeSelfweight = 1;
                    },
                    {{37.2, {"0:N = 30.0 (Q1)    N = 20.0 (Q2)"}},
                     {41.2, {"0:Selfweight of member included "}}},
                    {41.2},
                    42.2f},
        // The permanent sum beside the variable ones where the column
        // holds them: 29 characters of 1.02 columns, 29.6 of the 43.5
        // between block1LabelX and 5.5 columns right of block2EqualsX.
        LoadingCase{"AxialGAndQ1OnOneLine",
                    [](Model& m) {
                      m.loadNValue[1] = 20;
                      m.loadNValue[2] = 30, m.loadNCategory[2] = 1;
                      noLateralLoads(m);
                    },
                    {{37.2, {"0:N = 20.0 (G)    N = 30.0 (Q1)"}},
                     {38.2, {"0:Selfweight of member not included"}}},
                    {},
                    39.2f},
        LoadingCase{"AxialQ2Alone",
                    [](Model& m) {
                      m.loadNValue[1] = 0;
                      m.loadNValue[3] = 20, m.loadNCategory[3] = 2;
                      noLateralLoads(m);
                    },
                    {{37.2, {"0:N = 20.0 (Q2)"}},
                     {38.2, {"0:Selfweight of member not included"}},
                     {39.2, {"0:Psi(Q1/Q2) = 0.7/0.7"}}},
                    {},
                    39.2f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StabLoadingTest, FlagsLeftFromAnEndForceDrawing) {
  // No lateral loads, but loadsInZ and noLateralEndforces as the end-force
  // diagrams left them: the z table's title, band and closing line, no
  // self-weight line.
  m.loadQValue[1] = 0;
  calculate();
  m.loadsInZ = 1;
  m.noLateralEndforces = 1;
  const PrintedPage page = printLoading();
  EXPECT_EQ(cells(page, 38.4), (V{"0:Loading in z-direction:"}));
  EXPECT_EQ(cells(page, 39.4), (V{"0:Load", "5:kN/kNm", "19:x/x1/x2 (m)", "32:G/Q"}));
  EXPECT_TRUE(hasLine(13.1, 40.3, 49.6, 40.3)) << "along the band's lower edge";
  EXPECT_EQ(cells(page, 40.3), (V{"0:Psi(Q1/Q2) = 0.7/0.7"}));
  EXPECT_FALSE(page.has("Selfweight of member not included"));
  EXPECT_FLOAT_EQ(m.reportLine, 40.3f);
}

TEST_F(StabGeometryTest, TheTablesBandAndFrames) {
  const PrintedPage page = printLoading();
  // The band: a box from block1LabelX - 0.5 to + 36 over line 39.4, 0.9
  // lines high, filled with the scroll-bar colour of the desktop scheme,
  // black outline.
  bool band = false;
  for (const DrawCall& r : inGrid(DrawCall::Rectangle))
    if (std::abs(r.points[0].x - 13.1) < kTol && std::abs(r.points[0].y - 39.4) < kTol) {
      band = true;
      EXPECT_NEAR(r.points[1].x, 49.6, kTol);
      EXPECT_NEAR(r.points[1].y, 40.3, kTol);
      EXPECT_EQ(r.brush.style, fill_style::Solid);
      EXPECT_EQ(plainColour(r.brush.colour), plainColour(kSystemScrollBar));
      EXPECT_EQ(r.pen.colour, kBlack);
    }
  EXPECT_TRUE(band);
  // Its dividers, and the five uprights of the row on 40.3.
  for (double x : {18.1, 32.1, 45.1}) EXPECT_TRUE(hasLine(x, 39.4, x, 40.3)) << x;
  for (double x : {13.1, 18.1, 32.1, 45.1, 49.6}) EXPECT_TRUE(hasLine(x, 40.3, x, 41.2)) << x;
  EXPECT_TRUE(page.one("Loading information: (kN/kNm/m)").font.underline);
  EXPECT_FALSE(page.one("G=Permanent; Q1/Q2=Variable, Q1 = Main").font.underline);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
