// The moment, shear and deflection diagrams of member-load mode on a
// recording pane of 100 x 100 device units, one per unit of the diagram's
// own scale ((0, 100) to (100, 0)); positions are read back in those units,
// y upward, with the origin (1, 0) that the member-load driver passes.
// Fixed metrics: 7 pt text is 3.5 units a character.
#include "graphics/result_diagram.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/member_forces.h"
#include "core/analysis/beam_model.h"
#include "graphics/canvas.h"
#include "main/main_form.h"
#include "model/model.h"
#include "run/member_checks.h"
#include "support/figure_probe.h"
#include "support/label_check.h"
#include "support/recording_surface.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::FigureProbe;

constexpr double X0 = 1, Y0 = 0;
constexpr double kCharWidth = 3.5;  // 7 pt, fixed metrics

// Station j of a diagram at x0 = 1.
constexpr double stationX(int j) { return X0 + 10 + 1.6 * j; }

// The heading, 10.5 high at these metrics, reaches from 99 down over the
// tops of the end marks (90): a text of the drawing, not a label; the
// page and the panes hold it clear (tests/app/page_layout_test.cpp).
const std::vector<std::string> kTallHeading = {"My/Vz/Deflection (kNm/kN/mm)"};

std::vector<test::UserLine> linesIn(const FigureProbe& probe, Colour c) {
  std::vector<test::UserLine> out;
  for (const auto& l : probe.lines())
    if (l.pen.colour == c) out.push_back(l);
  return out;
}

// --- a member through the analysis -----------------------------------------

// A simply supported IPE 300 (Iy = 8356 cm4, E = 210000 MPa), L = 5 m,
// 10 kN/m permanent load in z, combined by EN 1990 Eq 6.10 with
// gammaG = 1.35 (deflection: characteristic, factor 1), through the member
// analysis itself.
class UdlDiagramTest : public ::testing::Test {
 protected:
  UdlDiagramTest() : surface(100, 100), probe(surface, surface.canvas()) {
    m.Iy = m.IzDeflection = 8.356e7f;
    test::setUniform(m, 1, 10);
    m.combinationRule = rule::Eq610;
    m.gammaGEq610 = 1.35f;
    m.classFactorG = 1;
    calcMemberForces(m, runMemberChecks);
    drawMyVzDeflection(m, surface.canvas(), X0, Y0, 0);
  }
  std::unique_ptr<Model> model = test::beamModel(support::PinnedPinned, 5);
  Model& m = *model;
  test::RecordingSurface surface;
  FigureProbe probe;
};

TEST_F(UdlDiagramTest, MomentCurveAndItsValues) {
  // M(L/2) = 1.35 x 10 x 5^2 / 8 = 42.1875 kNm is the peak: 12 units under
  // the base line y = 76. M(x) = M(L/2) 4 xi (1 - xi): at station 1
  // (xi = 0.02) 0.0784 M(L/2), 76 - 12 x 0.0784 = 75.0592. Tolerance 1e-4
  // units (single-precision results).
  EXPECT_NEAR(m.resultMy[25], 42.1875, 1e-4);
  EXPECT_TRUE(probe.hasLine({stationX(0), 76}, {stationX(1), 75.0592}, 1e-4));
  EXPECT_TRUE(probe.hasLine({stationX(24), 76 - 12 * 4 * 0.48 * 0.52}, {stationX(25), 64}, 1e-4));
  EXPECT_TRUE(probe.hasLine({stationX(49), 75.0592}, {stationX(50), 76}, 1e-4));
  // Hatching: a stroke from each station 1 to 50 to the base line.
  EXPECT_TRUE(probe.hasLine({stationX(25), 64}, {stationX(25), 76}, 1e-4));
  EXPECT_EQ(linesIn(probe, kBlue).size(), 100u) << "50 segments and 50 strokes";

  // Largest moment "42.2" at mid-span: x0 + 11 + 90 x 0.5 = 57 is not left
  // of 50, so it ends at 1 + 10 + 40 = 51, 4 characters wide: 51 - 14 = 37;
  // its top at the curve's lowest point 64, which it touches.
  EXPECT_TRUE(test::textAt(probe, "42.2", {37, 64}, 1e-4));
  // Smallest moment 0.0 at position 0 would begin at 1 + 11 = 12, its top
  // 5 above the base line (70.5..81): across the base line and on the
  // hatching (the curve 70.09 under x = 22.5, station 7.2). Its point lies
  // on the base line (12, 76): rows a line and a gap (11.55) apart from
  // it, up 87.55, 99.1 ..., down 74.95 ..., the nearest first, within the
  // moment's band (above the shear's end marks, 54: 63.4, 52.9..63.4, is
  // the shear's), each from x = 12 left as far as it reaches over x = 11
  // (to 0.5): 74.95 (64.45..74.95) on the curve's segments or on the "M"
  // (5..8.5, 67.5..78, half the two blanks, 3.5, clear of it); 87.55
  // within the gap of the heading (88.5..99) by a tenth, 1.4 of the area
  // of 12..22.5 with its gaps; 99.1 on the heading. None is free: it takes
  // 87.55 at 12, which covers least, 11.55 over its point and no leader.
  EXPECT_TRUE(test::textAt(probe, "0.0", {12, 87.55}, 1e-9));
  EXPECT_TRUE(test::noTextOnAnother(surface));
  EXPECT_TRUE(test::noLineThroughAText(surface, kTallHeading));
  EXPECT_EQ(probe.text("42.2")->colour, kBlue);
  // A pinned beam has no zero point to label.
  for (const auto& t : probe.texts()) EXPECT_NE(t.text.rfind("x=", 0), 0u) << t.text;
}

TEST_F(UdlDiagramTest, ShearCurveAndItsValues) {
  // V(0) = 1.35 x 10 x 5 / 2 = 33.75 kN, V(L) = -33.75 kN: the line runs
  // from 41 + 12 = 53 down to 41 - 12 = 29; V(xi) = V(0) (1 - 2 xi).
  EXPECT_NEAR(m.resultVz[0], 33.75, 1e-4);
  EXPECT_TRUE(probe.hasLine({stationX(0), 53}, {stationX(1), 41 + 12 * 0.96}, 1e-4));
  EXPECT_TRUE(probe.hasLine({stationX(49), 41 - 12 * 0.96}, {stationX(50), 29}, 1e-4));
  EXPECT_EQ(linesIn(probe, kRed).size(), 100u) << "no leader";
  // Smallest "-33.8" at x = L would end at 1 + 90 = 91, 5 characters:
  // 91 - 17.5 = 73.5, its top at the line's lowest point 41 - 12 = 29
  // (18.5..29): on the deflection curve (its base line 20). Its rows: under
  // the point, a gap and a line apart, 27.95 and 16.4 (on the deflection
  // curve, slid right to 82.5..100 on its end mark at 91); over the base
  // line 41, a gap off it, 52.55 (42.05..52.55), free: the line lies under
  // the base line right of mid-span. It names the foot (91, 41) 1.05 under
  // it: no leader.
  EXPECT_TRUE(test::textAt(probe, "-33.8", {73.5, 52.55}, 1e-9));
  EXPECT_EQ(probe.text("-33.8")->colour, kRed);
  // Largest "33.8" at x = 0: x0 + 6 + 0 < 50, it would begin at 12, 5 above
  // the top of the line (46 + 12 = 58, 47.5..58): on the line and its
  // hatching (up to 53). Over the point, 53 + 1.05 + 10.5 = 64.55
  // (54.05..64.55) lies within the label gap (7) of the smallest moment's
  // "0.0" (0.5..11, 52.9..63.4) wherever it reaches over x = 11; under the
  // base line, 41 - 1.05 = 39.95 (29.45..39.95), is free (the line is
  // above the base line left of mid-span; the "V" at 5..8.5 is half the
  // two blanks away).
  EXPECT_TRUE(test::textAt(probe, "33.8", {12, 39.95}, 1e-9));
  EXPECT_TRUE(test::noTextOnAnother(surface));
  EXPECT_TRUE(test::noLineThroughAText(surface, kTallHeading));
}

TEST_F(UdlDiagramTest, DeflectionCurveAndText) {
  // w = 5 q L^4 / (384 E I) = 5 x 10 x 5000^4 / (384 x 210000 x 8.356e7)
  //   = 3.125e16 / 6.7383e15 = 4.6377 mm; 5000 / 4.6377 = 1078.1.
  EXPECT_NEAR(m.DzMax, 4.6377, 1e-3);
  EXPECT_TRUE(test::textAt(probe, "Deflection: 4.6 mm  = l/1078", {21, 8}));
  EXPECT_EQ(probe.text("Deflection: 4.6 mm  = l/1078")->colour, kBlack);
  // Downward: base line 20, peak 10 units under it at mid-span.
  EXPECT_TRUE(probe.hasLine({11, 20}, {91, 20}));
  // w(xi) / w(L/2) = 16/5 xi (1 - 2 xi^2 + xi^3): at station 24 (xi = 0.48)
  // 0.48 x (1 - 0.4608 + 0.110592) x 3.2 = 0.998083, so 20 - 9.98083 =
  // 10.0192 (tolerance 1e-3).
  EXPECT_TRUE(probe.hasLine({stationX(24), 10.0192}, {stationX(25), 10}, 1e-3));
  EXPECT_NEAR(m.resultDz[0], 0, 1e-6);
}

TEST_F(UdlDiagramTest, HeadingLettersAndFrameOfThePane) {
  EXPECT_EQ(surface.calls.front().kind, test::DrawCall::Clear);
  auto heading = probe.text("My/Vz/Deflection (kNm/kN/mm)");
  ASSERT_TRUE(heading);
  EXPECT_TRUE(test::near(heading->at, {3, 99}));
  EXPECT_TRUE(heading->font.underline);
  EXPECT_EQ(heading->font.name, "Arial");
  EXPECT_EQ(heading->font.size, 7);
  EXPECT_EQ(heading->colour, kBlack);
  // The letters at x0 + 4, clear of a value labelled at the member's
  // start (x0 + 11).
  EXPECT_TRUE(test::textAt(probe, "M", {5, 78}));
  EXPECT_EQ(probe.text("M")->colour, kBlue);
  EXPECT_FALSE(probe.text("M")->font.underline);
  EXPECT_TRUE(test::textAt(probe, "V", {5, 43}));
  EXPECT_EQ(probe.text("V")->colour, kRed);
  // Base lines and end marks, black.
  for (auto [a, b] : {std::pair<DrawPoint, DrawPoint>{{11, 76}, {91, 76}},
                      {{11, 63}, {11, 90}},
                      {{91, 63}, {91, 90}},
                      {{11, 41}, {91, 41}},
                      {{11, 28}, {11, 54}},
                      {{91, 28}, {91, 54}},
                      {{11, 10}, {11, 20}},
                      {{91, 10}, {91, 20}}})
    EXPECT_TRUE(probe.hasLine(a, b)) << a.x << "," << a.y;
  EXPECT_EQ(probe.texts().size(), 8u) << "heading, M, two moments, V, two shears, deflection";
}

// A beam fixed at both ends under a uniform load, whose two zero points
// were labelled one on the other at any length: M(x) = q/12 (6 L x - 6 x^2
// - L^2) is 0 at x = L/2 (1 -+ 1/sqrt(3)) = 0.211325 L and 0.788675 L.
// The analysis finds them between its stations 0.02 L apart, on the chord:
// M(0.20 L) = -0.04 q L^2/12, M(0.22 L) = 0.0296 q L^2/12, the chord's zero
// 0.2 + 0.02 x 0.04/0.0696 = 0.211494 L, 0.00017 L off (tolerance 0.0002 L
// and half the last digit). On a pane of 120 x 150 pixels whose characters
// are 3.24 pixels wide at 7 pt (2.7 of the diagram's 100 units across; a
// line 10.5 pixels, 7 units), a zero label of 9 characters is 24.3 units
// wide; the first begins at its point 1 + 10 + 80 x 0.2115 = 27.9, the
// second ends at its point 74.1: 46.2 apart, less than the two labels'
// 48.6.
struct FixedEndCase {
  const char* name;
  float L;
};
void PrintTo(const FixedEndCase& c, std::ostream* os) { *os << c.name; }

class FixedEndZeroPointsTest : public ::testing::TestWithParam<FixedEndCase> {};

TEST_P(FixedEndZeroPointsTest, BothZeroPointsAreLabelledApartInsideThePane) {
  const FixedEndCase& c = GetParam();
  auto model = test::beamModel(support::FixedFixed, c.L);
  Model& m = *model;
  test::setUniform(m, 1, 10);
  m.combinationRule = rule::Eq610;
  m.gammaGEq610 = 1.35f;
  m.classFactorG = 1;
  calcMemberForces(m, runMemberChecks);
  test::RecordingSurface pane(120, 150, 96, {3.24 / 7, 1.5});
  drawMyVzDeflection(m, pane.canvas(), X0, Y0, 0);
  FigureProbe probe(pane, pane.canvas());

  EXPECT_TRUE(test::noTextOnAnother(pane));
  EXPECT_TRUE(test::noLineThroughAText(pane));
  EXPECT_TRUE(test::everyTextInside(pane, 0, 0, 120, 150));
  std::vector<test::UserText> zeros;
  for (const auto& t : probe.texts())
    if (t.text.starts_with("x=")) zeros.push_back(t);
  ASSERT_EQ(zeros.size(), 2u);
  const double shares[] = {0.211325, 0.788675};
  for (int k = 0; k < 2; ++k) {
    const double x = std::stod(zeros[k].text.substr(2));
    EXPECT_NEAR(x, shares[k] * c.L, 0.0002 * c.L + 0.0005) << zeros[k].text;
    // Wherever it stands, it reaches over its point (as far as the label's
    // last digit tells where that is: half a millimetre).
    const double point = X0 + 10 + 80 * x / c.L, width = 9 * 2.7, tol = 80 * 0.0005 / c.L;
    EXPECT_LE(zeros[k].at.x, point + tol) << zeros[k].text;
    EXPECT_GE(zeros[k].at.x + width, point - tol) << zeros[k].text;
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, FixedEndZeroPointsTest,
                         ::testing::Values(FixedEndCase{"Short", 3}, FixedEndCase{"Middle", 5},
                                           FixedEndCase{"Long", 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- synthetic results -------------------------------------------------------

class ResultDiagramTest : public ::testing::Test {
 protected:
  ResultDiagramTest() : surface(100, 100), probe(surface, surface.canvas()) {
    m.ui = &ui;
    m.L = 5;
  }
  void drawZ(int16_t printMode = 0) {
    drawMyVzDeflection(m, surface.canvas(), X0, Y0, printMode);
  }

  std::unique_ptr<Model> model = std::make_unique<Model>();
  Model& m = *model;
  test::RecordingUi ui;
  test::RecordingSurface surface;
  FigureProbe probe;
};

TEST_F(ResultDiagramTest, AllZeroLiesOnTheBaseLines) {
  drawZ();
  // Peaks 0.001 and 0.0001 stand in: every point on its base line.
  for (int j = 0; j < 50; ++j) {
    EXPECT_TRUE(probe.hasLine({stationX(j), 76}, {stationX(j + 1), 76})) << j;
    EXPECT_TRUE(probe.hasLine({stationX(j), 41}, {stationX(j + 1), 41})) << j;
    EXPECT_TRUE(probe.hasLine({stationX(j), 10}, {stationX(j + 1), 10})) << j;
  }
  // Four labels read 0.0, all at position 0 (x = 12), each 10.5 high, and
  // keep apart and off the base lines in rows a line and a gap (11.55)
  // apart from the base line, the first a gap (1.05) off it, each within
  // its band (a moment's above the shear's end marks, 54; a shear's
  // between the deflection's end marks, 20, and the moment's, 63): the
  // largest moment at its own place 76 (65.5..76), on the base line. The
  // smallest moment's own place 81 (70.5..81) lies across the base line;
  // under it, 74.95, on the largest moment; over it, 87.55 (77.05..87.55),
  // within the gap of the heading (88.5..99), and 99.1 on the heading;
  // 63.4 (52.9..63.4) reaches into the shear's band. No place is free: it
  // takes 87.55, which covers least (the gap's tenth of a unit). The
  // smallest shear at its own place 41 (30.5..41); the largest shear's own
  // place 46 lies across its base line; 39.95 on the smallest shear, 52.55
  // (42.05..52.55) is free (28.4, 17.9..28.4, reaches below 20).
  EXPECT_TRUE(test::textAt(probe, "0.0", {12, 76}));
  EXPECT_TRUE(test::textAt(probe, "0.0", {12, 87.55}, 1e-9));
  EXPECT_TRUE(test::textAt(probe, "0.0", {12, 41}));
  EXPECT_TRUE(test::textAt(probe, "0.0", {12, 52.55}, 1e-9));
  EXPECT_TRUE(test::noTextOnAnother(surface));
  EXPECT_TRUE(test::noLineThroughAText(surface, kTallHeading));
  EXPECT_TRUE(test::textAt(probe, "Deflection: 0.0 mm  = l/", {21, 8}));
  EXPECT_TRUE(probe.hasLine({11, 10}, {91, 10})) << "base line dropped to 10";
}

struct DeflectionCase {
  const char* name;
  float L;
  double DMax;
  float DMin;
  const char* text;
  double base;
};
void PrintTo(const DeflectionCase& c, std::ostream* os) { *os << c.name; }

class DeflectionTextTest : public ResultDiagramTest,
                           public ::testing::WithParamInterface<DeflectionCase> {};

TEST_P(DeflectionTextTest, GoverningDeflectionAndSpanRatio) {
  const auto& c = GetParam();
  m.L = c.L;
  m.DzMax = c.DMax;
  m.DzMin = c.DMin;
  // A curve of that shape: the middle station carries the governing value.
  m.resultDz[25] = static_cast<float>(c.DMax > -c.DMin ? c.DMax : c.DMin);
  drawZ();
  EXPECT_TRUE(test::textAt(probe, c.text, {21, 8}));
  EXPECT_TRUE(probe.hasLine({11, c.base}, {91, c.base}));
  // The governing station lies 10 units from the base, down or up.
  const double peak = c.base - 10 * m.resultDz[25] / (c.DMax > -c.DMin ? c.DMax : -c.DMin);
  EXPECT_TRUE(probe.hasLine({stationX(24), c.base}, {stationX(25), peak}, 1e-9));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeflectionTextTest,
    ::testing::Values(
        // 6000 / 12.5 = 480.
        DeflectionCase{"DownwardOnly", 6, 12.5, 0, "Deflection: 12.5 mm  = l/480", 20},
        // Upward only: the base line drops to 10, the curve rises to 20;
        // the text keeps the sign; 5000 / 5 = 1000.
        DeflectionCase{"UpwardOnly", 5, 0, -5, "Deflection: -5.0 mm  = l/1000", 10},
        // Equal both ways: the smallest is reported.
        DeflectionCase{"EqualBothWays", 5, 5, -5, "Deflection: -5.0 mm  = l/1000", 20},
        // The larger of the two governs: 4000 / 8 = 500.
        DeflectionCase{"LargerDownward", 4, 8, -3, "Deflection: 8.0 mm  = l/500", 20}),
    [](const auto& info) { return std::string(info.param.name); });

// Side rule: a value label begins at its point (x0 + 11 + 80 pos) while its
// test, measured as on a pane (x0 = 1), lies left of 50, else it ends at it
// (x0 + 10 + 80 pos - width): a diagram drawn further right (the printed
// page) sets its labels as the pane does.
struct SideCase {
  const char* name;
  double x0;
  float pos;
  bool begins;
};
void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name; }

class SideRuleTest : public ResultDiagramTest,
                     public ::testing::WithParamInterface<SideCase> {};

// Each label is tested with its own threshold; positions are chosen just
// inside them (the thresholds 38/90, 38/80 and 43/80 do not fall on
// single-precision values).
TEST_P(SideRuleTest, LabelsBeginOrEndAtTheirPoints) {
  const auto& c = GetParam();
  struct Label {
    const char* text;
    float* pos;
    float threshold;  // the label begins below it, whatever x0
  };
  m.MyMax = 12.5;
  m.MyMin = -7.5f;
  m.VzMax = 3.25f;
  m.VzMin = -6.75f;
  const Label labels[] = {{"12.5", &m.MyMaxPos, 38.0f / 90},
                          {"-7.5", &m.MyMinPos, 38.0f / 80},
                          {"-6.8", &m.VzMinPos, 38.0f / 90},
                          {"3.3", &m.VzMaxPos, 43.0f / 80}};
  for (const auto& l : labels) {
    // pos is a fraction of the label's own threshold at x0 = 1: below 1
    // begins, above 1 ends, at any x0.
    *l.pos = l.threshold * c.pos;
  }
  drawMyVzDeflection(m, surface.canvas(), c.x0, Y0, 0);
  for (const auto& l : labels) {
    auto t = probe.text(l.text);
    ASSERT_TRUE(t) << l.text;
    const double width = kCharWidth * std::string(l.text).size();
    const double expected =
        c.begins ? c.x0 + 11 + 80 * *l.pos : c.x0 + 10 + 80 * *l.pos - width;
    EXPECT_NEAR(t->at.x, expected, 1e-4) << l.text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SideRuleTest,
    ::testing::Values(SideCase{"JustBelowThresholds", 1, 0.995f, true},
                      SideCase{"JustAboveThresholds", 1, 1.005f, false},
                      SideCase{"AtZero", 1, 0, true},
                      SideCase{"FarRight", 1, 1.8f, false},
                      SideCase{"OriginFarRightChangesNothing", 44, 0, true},
                      SideCase{"OriginFarRightJustAboveThresholds", 44, 1.005f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultDiagramTest, ZeroPointsAreLabelledInMetres) {
  m.L = 5;
  m.MyZeroPos1 = 0.2f;
  m.MyZeroPos2 = 0.8f;
  drawZ();
  // The curves lie on their base lines (all results 0), with the four 0.0
  // labels of AllZeroLiesOnTheBaseLines at x = 12..22.5: the moments at 76
  // (65.5..76) and 87.55 (77.05..87.55), the shears at 41 and 52.55. A
  // zero label's own place 82 (71.5..82) lies across the base line 76;
  // its rows stand a line and a gap (11.55) apart from the base line, the
  // first a gap (1.05) off it, within the moment's band (above 54): 87.55,
  // 74.95, 99.1, the nearest first.
  // 5 x 0.2 = 1.000 m begins at 1 + 10 + 16 = 27 (the first) and may slide
  // left to 27 - 31.5: no place is free. Its own place crosses the base
  // line and shares 2.5 x 4.5 and 2.5 x 4.95 with the two blanks (7) of
  // the moments' 0.0 labels (right edge 22.5): 23.6. At 74.95 it shares
  // 2.5 x 10.5 with the largest moment's, at 87.55 as much with the
  // smallest moment's and the heading's gap besides, at 99.1 the heading:
  // it stays at its own place, which covers least (24.15 under its point,
  // at 51.85, it stood in the shear's band).
  // 5 x 0.8 = 4.000 m ends at 1 + 10 + 64 = 75, 9 characters: 75 - 31.5 =
  // 43.5 at 74.95 (64.45..74.95) lies under x=1.000 m (71.5..82 over
  // 27..58.5); the row's places right of it run into the moment's end mark
  // at 91 up to the pane's edge, 100 - 31.5 = 68.5, across the end mark by
  // a trace; 87.55 within the gap of the heading. It takes 68.5 at 74.95,
  // 1.05 under its point (75, 76): no leader. Both blue.
  EXPECT_TRUE(test::textAt(probe, "x=4.000 m", {68.5, 74.95}, 1e-9));
  EXPECT_TRUE(test::textAt(probe, "x=1.000 m", {27, 82}, 1e-9));
  EXPECT_TRUE(test::noTextOnAnother(surface));
  EXPECT_EQ(probe.text("x=1.000 m")->colour, kBlue);
  EXPECT_EQ(probe.text("x=4.000 m")->colour, kBlue);

  // Only the first: one label, beginning at its point, at 74.95 (its left
  // edge 31 clear of the 0.0 at 76, 12..22.5, by more than two blanks).
  surface.forget();
  m.MyZeroPos2 = 0;
  m.MyZeroPos1 = 0.25f;
  drawZ();
  EXPECT_TRUE(test::textAt(probe, "x=1.250 m", {31, 74.95}, 1e-9));
  int labels = 0;
  for (const auto& t : probe.texts()) labels += t.text.rfind("x=", 0) == 0;
  EXPECT_EQ(labels, 1);
}

TEST_F(ResultDiagramTest, TheYPlaneReadsItsOwnResults) {
  m.resultMz[10] = 20;
  m.MzMax = 20;
  m.MzMaxPos = 0.2f;
  m.resultVy[0] = -4;
  m.VyMin = -4;
  m.resultDy[25] = 3;
  m.DyMax = 3;
  m.MzZeroPos1 = 0.5f;
  // Values of the z plane that must not show.
  m.MyMax = 99;
  m.DzMax = 77;
  drawMzVyDeflection(m, surface.canvas(), X0, Y0, 0);
  EXPECT_TRUE(probe.text("Mz/Vy/Deflection (kNm/kN/mm)"));
  EXPECT_FALSE(probe.text("My/Vz/Deflection (kNm/kN/mm)"));
  // Mz peak 20 at station 10: 76 - 12 = 64; the label begins at
  // 1 + 11 + 16 = 28 (test 1 + 11 + 18 = 30 < 50).
  EXPECT_TRUE(probe.hasLine({stationX(9), 76}, {stationX(10), 64}));
  EXPECT_TRUE(test::textAt(probe, "20.0", {28, 64}));
  // Vy of -4 at x = 0 only: "-4.0" would begin at 12 with its top at 29
  // (18.5..29), across the deflection's base line 20 and the start of its
  // curve. Its rows within the shear's band (20 to 63): under its point
  // none (27.95, 17.45..27.95, reaches below 20), over the shear's base
  // line 52.55 (42.05..52.55: on the "V" at 5..8.5, 32.5..43, wherever it
  // slides, 0 to 11); no free place. Its own place crosses lines alone, by
  // traces, and covers least: it stays there.
  EXPECT_TRUE(test::textAt(probe, "-4.0", {12, 29}, 1e-9));
  // The zero point at 1 + 10 + 40 = 51, its own place across the base
  // line: a gap under it, 74.95, free.
  EXPECT_TRUE(test::textAt(probe, "x=2.500 m", {51, 74.95}, 1e-9));
  EXPECT_TRUE(test::textAt(probe, "Deflection: 3.0 mm  = l/1667", {21, 8}));
  EXPECT_FALSE(probe.text("99.0"));
}

TEST_F(ResultDiagramTest, PrinterPageKeepsItsScaleAndGetsAFrame) {
  Canvas& t = surface.canvas();
  t.Scale(0, 700, 400, 0);  // the stability report's page
  t.ForeColor = kRed;
  drawMyVzDeflection(m, t, 100, 300, 1);
  EXPECT_FALSE(probe.cleared());
  EXPECT_EQ(t.ScaleWidth(), 400);
  EXPECT_EQ(t.ScaleHeight(), -700);
  auto boxes = probe.boxes();
  ASSERT_FALSE(boxes.empty());
  EXPECT_TRUE(test::near(boxes[0].a, {98, 298}, 1e-9) && test::near(boxes[0].b, {202, 402}, 1e-9));
  EXPECT_EQ(boxes[0].pen.colour, kBlack);
  EXPECT_EQ(boxes[0].brush.style, fill_style::Transparent);
  EXPECT_EQ(surface.calls.front().kind, test::DrawCall::Rectangle) << "the frame comes first";
  EXPECT_TRUE(probe.text("My/Vz/Deflection (kNm/kN/mm)"));
}

TEST_F(ResultDiagramTest, MinimisedMainWindowKeepsThePaneScale) {
  Canvas& t = surface.canvas();
  t.Scale(0, 50, 200, 0);
  ui.minimisedWindows.insert(kMainWindow);
  drawZ();
  EXPECT_EQ(t.ScaleWidth(), 200);
  EXPECT_EQ(t.ScaleHeight(), -50);
  EXPECT_TRUE(probe.cleared()) << "cleared all the same";

  ui.minimisedWindows.clear();
  drawZ();
  EXPECT_EQ(t.ScaleWidth(), 100);
  EXPECT_EQ(t.ScaleHeight(), -100);
}

TEST_F(ResultDiagramTest, LeavesTheStateItPromises) {
  Canvas& t = surface.canvas();
  t.FontName = "Courier";
  t.FontSize = 11;
  t.FillStyle = fill_style::Solid;
  t.DrawStyle = line_style::DashDot;
  t.DrawWidth = 2;
  drawZ();
  EXPECT_EQ(t.FontName, "Arial");
  EXPECT_EQ(t.FontSize, 7);
  EXPECT_FALSE(t.FontUnderline);
  EXPECT_EQ(t.FillStyle, fill_style::Transparent);
  EXPECT_EQ(t.DrawStyle, line_style::Solid);
  EXPECT_EQ(t.ForeColor, kBlack);
  EXPECT_EQ(t.DrawWidth, 2) << "the line width is the target's";
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
