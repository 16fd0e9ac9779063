// The loading diagrams on a recording pane of 1000 x 1000 device units, one
// per unit of the diagrams' own square ((0, 1000) to (1000, 0)); positions
// are read back in those units, y upward, origin (0, 0) as the member-load
// driver passes it. The member is 5 m long, so a load at x metres stands at
// 100 + 160 x. Fixed metrics: at 7 pt a character is 3.5 units wide.
#include "graphics/load_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/load_tables.h"
#include "graphics/canvas.h"
#include "graphics/load_split.h"
#include "model/model.h"
#include "support/figure_probe.h"
#include "support/label_check.h"
#include "support/recording_printer.h"
#include "support/recording_surface.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::FigureProbe;

constexpr double kTol = 1e-6;
constexpr double kChar7 = 3.5;  // width of one character at 7 pt

class LoadDiagramTest : public ::testing::Test {
 protected:
  LoadDiagramTest() : surface(1000, 1000), probe(surface, surface.canvas()) {
    m.ui = &ui;
    m.L = 5;
    m.supportCase = support::PinnedPinned;
    m.combinationRule = rule::Eq610;
  }
  // The loads as the member analysis applies them, split for the diagrams.
  void split() {
    prepareAnalysisLoads(m);
    splitLoads(m);
  }
  int16_t drawZ() {
    split();
    return drawLoadZ(m, surface.canvas(), 0, 0, 0);
  }
  int16_t drawY() {
    split();
    return drawLoadY(m, surface.canvas(), 0, 0, 0);
  }
  bool line(double x1, double y1, double x2, double y2) const {
    return probe.hasLine({x1, y1}, {x2, y2}, kTol);
  }
  // The text's top-left corner, or (-1, -1) when it is not drawn.
  DrawPoint at(const std::string& text) const {
    auto t = probe.text(text);
    return t ? t->at : DrawPoint{-1, -1};
  }
  void expectAt(const std::string& text, DrawPoint where) const {
    EXPECT_TRUE(test::near(at(text), where, 1e-9))
        << '"' << text << "\" at (" << at(text).x << ", " << at(text).y << ")";
  }

  void uniform(int row, float q, int16_t direction, int16_t category) {
    m.loadQValue[row] = q, m.loadQDirection[row] = direction, m.loadQCategory[row] = category;
  }
  void trapezoid(int row, float q1, float q2, float x1, float x2, float direction,
                 float category) {
    m.loadQt1[row] = q1, m.loadQt2[row] = q2, m.loadQtX1[row] = x1, m.loadQtX2[row] = x2;
    m.loadQtDirection[row] = direction, m.loadQtCategory[row] = category;
  }
  void pointOrMoment(int row, int16_t kind, float value, float x, int16_t direction,
                     int16_t category) {
    m.loadPMKind[row] = kind, m.loadPMValue[row] = value, m.loadPMX[row] = x;
    m.loadPMDirection[row] = direction, m.loadPMCategory[row] = category;
  }

  std::unique_ptr<Model> model = std::make_unique<Model>();
  Model& m = *model;
  test::RecordingUi ui;
  test::RecordingSurface surface;
  FigureProbe probe;
};

TEST_F(LoadDiagramTest, WithoutLoadsTheElevationAxisAndTitleRemain) {
  m.loadQValue[0] = 2.1f;  // the self weight is never drawn
  m.loadsInZ = 1;
  EXPECT_EQ(drawZ(), 0);
  EXPECT_EQ(m.loadsInZ, 0);
  EXPECT_EQ(surface.calls.front().kind, test::DrawCall::Clear);

  // Member bar from 100 to 900, 150 to 170, blue.
  auto boxes = probe.boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(test::near(boxes[0].a, {100, 150}) && test::near(boxes[0].b, {900, 170}));
  EXPECT_EQ(boxes[0].brush.colour, kBlue);
  // Axis at b - 50 = 100 with its arrow, the end and middle ticks and the
  // eight short ticks at tenths.
  EXPECT_TRUE(line(100, 100, 950, 100));
  EXPECT_TRUE(line(950, 100, 930, 80));
  EXPECT_TRUE(line(950, 100, 930, 120));
  EXPECT_TRUE(line(100, 120, 100, 75));
  EXPECT_TRUE(line(500, 100, 500, 75));
  EXPECT_TRUE(line(900, 100, 900, 75));
  for (int i : {1, 2, 3, 4, 6, 7, 8, 9}) EXPECT_TRUE(line(100 + 80 * i, 100, 100 + 80 * i, 85));
  EXPECT_FALSE(line(500, 100, 500, 85));
  auto axisDot = probe.circleAt({100, 100});
  ASSERT_TRUE(axisDot);
  EXPECT_DOUBLE_EQ(axisDot->r, 6);
  expectAt("x", {950, 80});
  // "5.000" is 5 x 3.5 = 17.5 wide, centred on 500 at b - 90 = 60.
  expectAt("5.000", {500 - 17.5 / 2, 60});
  // No layer: title at 150 + 80 + 20 = 250, 9 pt, underlined, blue.
  auto title = probe.text("Lateral Load");
  ASSERT_TRUE(title);
  EXPECT_TRUE(test::near(title->at, {20, 250}));
  EXPECT_EQ(title->font.size, 9);
  EXPECT_TRUE(title->font.underline);
  EXPECT_EQ(title->colour, kBlue);
  EXPECT_FALSE(probe.text("Axial Load"));
  EXPECT_EQ(probe.texts().size(), 3u);

  surface.forget();
  EXPECT_EQ(drawY(), 0);
  expectAt("Lateral Load", {20, 230});  // no raise in the y diagram
}

TEST_F(LoadDiagramTest, UniformLoadsShareOneGreyBandWithTheirCategoryLabel) {
  uniform(1, 10, kDirectionZ, kCategoryG);
  uniform(2, 5, kDirectionZ, kCategoryQ1);
  EXPECT_EQ(drawZ(), 1);
  auto boxes = probe.boxes();
  ASSERT_EQ(boxes.size(), 2u);
  // Band 40 high on b = 230, black outline, grey inside.
  EXPECT_TRUE(test::near(boxes[1].a, {100, 230}) && test::near(boxes[1].b, {900, 270}));
  EXPECT_EQ(boxes[1].brush.colour, kLightGrey);
  EXPECT_EQ(boxes[1].pen.colour, kBlack);
  expectAt("10.0(G)  5.0(Q1)", {100, 225});
  // Layer height 100, then the title 20 higher.
  expectAt("Lateral Load", {20, 350});
  EXPECT_EQ(surface.canvas().FillColor, kLightGrey);

  // With G = 0: two spaces, then the Q1 part.
  surface.forget();
  m.loadQValue[1] = 0;
  drawZ();
  expectAt("  5.0(Q1)", {100, 225});
}

TEST_F(LoadDiagramTest, UniformLoadsThatCancelDrawNothing) {
  uniform(1, 5, kDirectionZ, kCategoryG);
  uniform(2, -5, kDirectionZ, kCategoryG);
  EXPECT_EQ(drawZ(), 0);
  EXPECT_EQ(probe.boxes().size(), 1u);
  expectAt("Lateral Load", {20, 250});
}

TEST_F(LoadDiagramTest, TrapezoidsScaleToTheLargestOrdinate) {
  trapezoid(1, 0, 4, 0, 5, 1.0f, 0);     // 0 to 4 kN/m over the member, G
  trapezoid(2, 0, 8, 0, 5, 1.0f, 1.0f);  // 0 to 8, Q1: qmax = 8
  EXPECT_EQ(drawZ(), 1);
  // b = 230; heights 40 |q| / qmax: 20 and 40 at the end x = L (900).
  EXPECT_TRUE(line(100, 230, 100, 230));
  EXPECT_TRUE(line(100, 230, 900, 250));
  EXPECT_TRUE(line(100, 230, 900, 270));
  EXPECT_TRUE(line(900, 250, 900, 230));
  EXPECT_TRUE(line(900, 230, 100, 230));
  // Hatching in grey: 100 x 5 + 1 = 501 lines per row, one per centimetre,
  // the last one at 900 as high as the end value.
  int grey = 0;
  for (const auto& l : probe.lines()) grey += l.pen.colour == kLightGrey;
  EXPECT_EQ(grey, 2 * 501);
  EXPECT_EQ(probe.countLines({900, 230}, {900, 270}), 1);
  EXPECT_EQ(probe.countLines({500, 230}, {500, 250}), 1);  // 4 kN/m at mid-span
  // Values: q1 at p1, q2 ending on p2 ("8.0" is 10.5 wide); the category
  // centred on the middle less half the q2 label. The second trapezoid is
  // drawn over the first: its labels take a lane of their own, the row
  // under the first's (a line of 10.5 and a gap of a tenth of it, 1.05,
  // lower: top 230 - 11.55 = 218.45), so that each row reads as one load,
  // "0.0 (G) 4.0" and "0.0 (Q1) 8.0", each at its own place, no leader.
  expectAt("0.0", {100, 230});
  expectAt("4.0", {900 - 10.5, 230});
  expectAt("8.0", {900 - 10.5, 218.45});
  expectAt("(G)", {500 - 10.5 / 2, 230});
  expectAt("(Q1)", {500 - 10.5 / 2, 218.45});
  EXPECT_TRUE(test::textAt(probe, "0.0", {100, 218.45}, 1e-9));
  EXPECT_TRUE(test::noTextOnAnother(surface));
  EXPECT_TRUE(test::noLineThroughAText(surface));
  // Layer height 120, title 20 higher: 230 + 120 + 20.
  expectAt("Lateral Load", {20, 370});
}

// Three trapezoids drawn over one another, whose labels printed in one
// row where no one could tell which load each names ("(G) (G) 15.0 / 2.0
// 5.0 4.0 (G) 1.0 / 3.0"): 15 to 2 kN/m from 0.5 to 4.5 m (G), 5 to 4 from
// 1.0 to 4.0 m (Q1), 1 to 3 from 1.5 to 3.5 m (Q2), at p = 100 + 160 x:
// 180..820, 260..740, 340..660, each middle at 500. Each load takes a lane
// under the layer (its base line at 230), one row (11.55) under the one
// before, as its span meets the spans of the lanes above: its start value
// at p1, its end value ending at p2 (3 characters, 10.5), its category at
// 500 less half the end value (494.75). Every row reads as its own load,
// clear of the others and of the drawing.
TEST_F(LoadDiagramTest, TrapezoidsDrawnOverOneAnotherLabelEachInARowOfItsOwn) {
  trapezoid(1, 15, 2, 0.5f, 4.5f, 1.0f, 0);
  trapezoid(2, 5, 4, 1.0f, 4.0f, 1.0f, 1.0f);
  trapezoid(3, 1, 3, 1.5f, 3.5f, 1.0f, 2.0f);
  EXPECT_EQ(drawZ(), 1);
  struct Expected {
    const char* text;
    DrawPoint at;
  };
  for (const Expected& e : {Expected{"15.0", {180, 230}}, Expected{"(G)", {494.75, 230}},
                            Expected{"2.0", {820 - 10.5, 230}},
                            Expected{"5.0", {260, 218.45}}, Expected{"(Q1)", {494.75, 218.45}},
                            Expected{"4.0", {740 - 10.5, 218.45}},
                            Expected{"1.0", {340, 206.9}}, Expected{"(Q2)", {494.75, 206.9}},
                            Expected{"3.0", {660 - 10.5, 206.9}}})
    expectAt(e.text, e.at);
  EXPECT_TRUE(test::noTextOnAnother(surface));
  EXPECT_TRUE(test::noLineThroughAText(surface));
  // The lanes' depth (2 x 11.55 + 10.5 = 33.6 under 230) stays clear of
  // the member bar (its top 170): the layer stays at 230, the title at
  // 230 + 120 + 20.
  expectAt("Lateral Load", {20, 370});
}

TEST_F(LoadDiagramTest, TrapezoidOfEqualEndsHasOneValueLabel) {
  // 3 kN/m from 1 m to 2 m (p 260 to 420), Q2.
  trapezoid(1, 3, 3, 1, 2, 1.0f, 2.0f);
  drawZ();
  int labels = 0;
  for (const auto& t : probe.texts()) labels += t.text == "3.0";
  EXPECT_EQ(labels, 1);
  expectAt("3.0", {260, 230});
  // The category shifts by half the value label (3 characters).
  expectAt("(Q2)", {340 - 10.5 / 2, 230});
  EXPECT_TRUE(line(260, 270, 420, 270));
}

TEST_F(LoadDiagramTest, ASelectedTrapezoidOfZeroValuesStillRaisesTheFlagAndTheLayer) {
  trapezoid(1, 0, 0, 1, 2, 1.0f, 0);
  m.splitQt1ZG[1] = 0;
  split();
  m.splitQt2ZG[1] = 1;  // a split left by an earlier diagram update
  EXPECT_EQ(drawLoadZ(m, surface.canvas(), 0, 0, 0), 1);
  expectAt("Lateral Load", {20, 370});
  EXPECT_FALSE(probe.text("0.0"));
}

TEST_F(LoadDiagramTest, PointLoadsPointDownWithTheirSignedValue) {
  pointOrMoment(1, 0, -10, 2, kDirectionZ, kCategoryG);  // at 100 + 160 x 2 = 420
  EXPECT_EQ(drawZ(), 1);
  EXPECT_TRUE(line(420, 232, 420, 280));
  for (int k = 0; k <= 12; ++k) EXPECT_EQ(probe.countLines({420.0 - k, 230.0 + k}, {420.0 + k, 230.0 + k}), 1) << k;
  // "-10.0(G)" is 8 x 3.5 = 28 wide: centred, then one "I" (3.5) further left.
  expectAt("-10.0(G)", {420 - 14 - 3.5, 230});
  expectAt("Lateral Load", {20, 370});

  surface.forget();
  EXPECT_EQ(drawY(), 0) << "a z load is not a y load";
  expectAt("Lateral Load", {20, 230});
}

TEST_F(LoadDiagramTest, MomentsTurnClockwiseAndBelongToTheirAxis) {
  pointOrMoment(1, 1, 20, 5, 1, kCategoryQ2);  // about y: z diagram, at 900
  pointOrMoment(2, 1, -4, 0, 0, kCategoryQ1);  // about z: y diagram, at 100
  EXPECT_EQ(drawZ(), 1);
  auto arcs = probe.arcs();
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_TRUE(test::near(arcs[0].centre, {900, 232}));
  EXPECT_DOUBLE_EQ(arcs[0].r, 35);
  EXPECT_NEAR(arcs[0].start, 0.15, 1e-12);
  EXPECT_NEAR(arcs[0].start + arcs[0].span, 3.1415927, 1e-7);
  EXPECT_EQ(arcs[0].pen.colour, kBlack);
  EXPECT_EQ(probe.countLines({935 - 12, 242}, {935 + 12, 242}), 1);
  expectAt("20.0(Q2)", {900 - 14, 230});
  expectAt("Lateral Load", {20, 390});  // 230 + 140 + 20
  EXPECT_FALSE(probe.text("-4.0(Q1)"));

  surface.forget();
  EXPECT_EQ(drawY(), 1);
  expectAt("-4.0(Q1)", {100 - 14, 230});
  expectAt("Lateral Load", {20, 370});  // 230 + 140, not raised
  EXPECT_FALSE(probe.text("20.0(Q2)"));
}

TEST_F(LoadDiagramTest, EveryLayerStacksUpToTheAxialPart) {
  uniform(1, 10, kDirectionZ, kCategoryG);
  trapezoid(1, 2, 6, 1, 4, 1.0f, 0);
  pointOrMoment(1, 0, 15, 2.5f, kDirectionZ, kCategoryQ1);
  pointOrMoment(2, 1, 8, 1, 1, kCategoryG);
  m.loadNValue[1] = 100, m.loadNCategory[1] = 0;
  m.loadNValue[2] = 50, m.loadNCategory[2] = 1;
  drawZ();
  // Band 230 to 270, trapezoids from 330, point loads from 450, moments
  // from 570, title at 730.
  auto boxes = probe.boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_TRUE(test::near(boxes[1].a, {100, 230}));
  expectAt("2.0", {260, 330});
  expectAt("15.0(Q1)", {500 - 14 - 3.5, 450});
  expectAt("8.0(G)", {260 - 10.5, 570});
  expectAt("Lateral Load", {20, 730});
  // Axial member 800 to 820 from 250 to 750; support case 0: arrow at x = 0.
  EXPECT_TRUE(test::near(boxes[2].a, {250, 800}) && test::near(boxes[2].b, {750, 820}));
  EXPECT_EQ(boxes[2].brush.colour, kBlue);
  EXPECT_TRUE(line(60, 805, 200, 805));
  for (int k = 1; k <= 25; ++k)
    EXPECT_EQ(probe.countLines({200.0 - k, 804 + k / 2.0}, {200.0 - k, 804 - k / 2.0}), 1) << k;
  expectAt("100.0 (G) +50.0 (Q1) ", {40, 880});
  auto title = probe.text("Axial Load");
  ASSERT_TRUE(title);
  EXPECT_TRUE(test::near(title->at, {20, 980}));
  EXPECT_TRUE(title->font.underline);
  Canvas& t = surface.canvas();
  EXPECT_EQ(t.FontSize, 7);
  EXPECT_FALSE(t.FontUnderline);
  EXPECT_EQ(t.FillColor, kBlack) << "the axial part follows the grey band";
}

TEST_F(LoadDiagramTest, AxialLoadOfACantileverStandsAtTheFreeEnd) {
  m.supportCase = support::Cantilever;
  m.loadNValue[1] = 50, m.loadNCategory[1] = 1;
  EXPECT_EQ(drawZ(), 0) << "an axial load is no lateral load";
  // No lateral layer: b = 250, a = 320.
  EXPECT_TRUE(line(800, 325, 940, 325));
  EXPECT_EQ(probe.countLines({825, 324 + 12.5}, {825, 324 - 12.5}), 1);
  expectAt("+50.0 (Q1) ", {825, 400});
  expectAt("Axial Load", {20, 500});
  // Fixed end of the axial elevation: wall 300 to 345 at 250, strokes from
  // 230 to the wall.
  EXPECT_TRUE(line(250, 300, 250, 345));
  for (int i = 0; i <= 3; ++i) EXPECT_TRUE(line(230, 300 + 15 * i, 250, 300 + 15 * i)) << i;
}

struct LateralSupportCase {
  const char* name;
  int16_t supportCase;
  double rightPost;  // x of the right spring's post, 0 without one
  bool pin, triangle, fixedLeft, fixedRight, springLeft;
};
void PrintTo(const LateralSupportCase& c, std::ostream* os) { *os << c.name; }

class LoadSupportTest : public LoadDiagramTest,
                        public ::testing::WithParamInterface<LateralSupportCase> {};

TEST_P(LoadSupportTest, LateralElevationHasTheSymbolsOfItsCase) {
  const auto& c = GetParam();
  m.supportCase = c.supportCase;
  drawY();
  // b = 150. Pin: disc of radius 10 on (100, 140), ground line at 130.
  auto disc = probe.circleAt({100, 140});
  EXPECT_EQ(disc && disc->r == 10 && line(50, 130, 150, 130), c.pin) << "pin";
  // Triangle: 21 lines from the base 880 to 920 at y = 130 up to the apex.
  bool triangle = line(850, 130, 950, 130);
  for (int i = 0; i <= 20; ++i) triangle = triangle && line(880 + i, 130 + i, 920 - i, 130 + i);
  EXPECT_EQ(triangle, c.triangle) << "triangle";
  // Fixed: wall from b - 30 to b + 50, four strokes 30 long from b - 20.
  bool left = line(100, 120, 100, 200), right = line(900, 120, 900, 200);
  for (int i = 0; i <= 3; ++i) {
    left = left && line(100, 130 + 15 * i, 70, 130 + 15 * i);
    right = right && line(900, 130 + 15 * i, 930, 130 + 15 * i);
  }
  EXPECT_EQ(left, c.fixedLeft) << "fixed left";
  EXPECT_EQ(right, c.fixedRight) << "fixed right";
  // Left spring: ground line 55 to 95 at 125, post at 76.
  EXPECT_EQ(line(55, 125, 95, 125) && line(76, 155, 76, 125), c.springLeft) << "spring left";
  // Right spring: ground line 906 to 946, post at xR + 24 (case 3) or + 26.
  const bool post24 = line(924, 125, 924, 155), post26 = line(926, 125, 926, 155);
  EXPECT_EQ(post24, c.rightPost == 924);
  EXPECT_EQ(post26, c.rightPost == 926);
  EXPECT_EQ(line(906, 125, 946, 125), c.rightPost != 0);
  EXPECT_EQ(probe.arcs().size(), (c.springLeft ? 3u : 0u) + (c.rightPost != 0 ? 3u : 0u));
}

INSTANTIATE_TEST_SUITE_P(
    EveryCase, LoadSupportTest,
    ::testing::Values(
        LateralSupportCase{"PinnedPinned", support::PinnedPinned, 0, true, true, false, false, false},
        LateralSupportCase{"PinnedFixed", support::PinnedFixed, 0, true, false, false, true, false},
        LateralSupportCase{"FixedFixed", support::FixedFixed, 0, false, false, true, true, false},
        LateralSupportCase{"SpringSpring", support::SpringSpring, 924, false, false, false, false,
                           true},
        LateralSupportCase{"Cantilever", support::Cantilever, 0, false, false, true, false, false},
        LateralSupportCase{"PinnedSpring", support::PinnedSpring, 926, true, false, false, false,
                           false},
        LateralSupportCase{"UnknownCase", -1, 0, false, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadDiagramTest, AxialSpringsKeepTheirPostAt26ForBothSpringCases) {
  m.loadNValue[1] = 10;
  for (int16_t sc : {support::SpringSpring, support::PinnedSpring}) {
    surface.forget();
    m.supportCase = sc;
    drawZ();
    // a = 250 + 70 = 320; post from a - 25 to a + 5 at xa2 + 26 = 776.
    EXPECT_TRUE(line(776, 295, 776, 325)) << sc;
    EXPECT_TRUE(line(756, 295, 796, 295)) << sc;
  }
  // The left spring of the axial elevation: ground 206 to 246, post at 226.
  EXPECT_FALSE(line(206, 295, 246, 295));
  surface.forget();
  m.supportCase = support::SpringSpring;
  drawZ();
  EXPECT_TRUE(line(206, 295, 246, 295));
  EXPECT_TRUE(line(226, 295, 226, 325));
}

TEST_F(LoadDiagramTest, OnThePrinterAFrameInsteadOfClearingOrScaling) {
  test::RecordingSurface page(4000, 5000);
  Canvas& p = page.canvas();
  p.Scale(0, 5000, 4000, 0);
  FigureProbe onPage(page, p);
  uniform(1, 3, kDirectionY, kCategoryG);
  split();
  EXPECT_EQ(drawLoadY(m, p, 1500, 2000, 1), 1);
  EXPECT_FALSE(onPage.cleared());
  EXPECT_EQ(p.ScaleWidth(), 4000);
  auto boxes = onPage.boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_TRUE(test::near(boxes[0].a, {1480, 1980}) && test::near(boxes[0].b, {2520, 3040}));
  EXPECT_EQ(boxes[0].brush.style, fill_style::Transparent);
  EXPECT_TRUE(test::near(onPage.text("3.0(G)")->at, {1600, 2225}));
  // y layer height 120: title at 2000 + 230 + 120.
  EXPECT_TRUE(test::near(onPage.text("Lateral Load")->at, {1520, 2350}));
}

// A point load's label where the crowd let it stand: right under its
// arrow's tip, right over its tail, or in a further row with a leader line
// from the tip or the tail to its edge. Whatever its row, it reaches over
// its load across.
::testing::AssertionResult labelNamesItsLoad(const FigureProbe& probe, test::RecordingSurface& pane,
                                             const std::string& text, double x) {
  std::optional<test::UserText> label;
  for (const auto& t : probe.texts())
    if (t.text == text) label = t;
  if (!label) return ::testing::AssertionFailure() << text << " not drawn";
  const double width = probe.userLength(pane.textWidth(text, label->font));
  const double height =
      std::abs(probe.user({0, pane.lineHeight(label->font)}).y - probe.user({0, 0}).y);
  const double left = label->at.x, right = left + width, top = label->at.y, foot = top - height;
  if (x < left - 1e-6 || x > right + 1e-6)
    return ::testing::AssertionFailure() << text << " spans " << left << ".." << right
                                         << ", not its load at " << x;
  // The arrow at x: its tip the one-point line of its head, its tail the
  // upper end of its shaft.
  std::vector<double> tips, tails;
  for (const auto& l : probe.lines()) {
    if (std::abs(l.a.x - x) > 1e-4 || std::abs(l.b.x - x) > 1e-4) continue;
    if (test::near(l.a, l.b)) tips.push_back(l.a.y);
    else tails.push_back(std::max(l.a.y, l.b.y));
  }
  for (const double tip : tips)
    if (std::abs(top - tip) < 1e-6) return ::testing::AssertionSuccess() << "under its tip";
  for (const double tail : tails)
    if (foot >= tail - 1e-6 && foot - tail <= 0.1 * height + 1e-6)
      return ::testing::AssertionSuccess() << "over its tail";
  auto onEdge = [&](DrawPoint p) {
    const bool across = p.x >= left - 1e-6 && p.x <= right + 1e-6;
    const bool down = p.y >= foot - 1e-6 && p.y <= top + 1e-6;
    return across && down &&
           (std::abs(p.x - left) < 1e-6 || std::abs(p.x - right) < 1e-6 ||
            std::abs(p.y - foot) < 1e-6 || std::abs(p.y - top) < 1e-6);
  };
  for (const auto& l : probe.lines()) {
    if (std::abs(l.a.x - x) > 1e-4 || !onEdge(l.b)) continue;
    for (const double y : tips)
      if (std::abs(l.a.y - y) < 1e-6) return ::testing::AssertionSuccess() << "leader from its tip";
    for (const double y : tails)
      if (std::abs(l.a.y - y) < 1e-6) return ::testing::AssertionSuccess() << "leader from its tail";
  }
  return ::testing::AssertionFailure() << text << " at (" << left << ", " << top
                                       << ") away from its load at " << x << " without a leader";
}

// The loads of a crowded member whose labels stood on one another
// ("10.0(G)20.0(G)50.0(G)50.0(Q1)60.0(Q2)"): point loads 10, 20, 50 (G),
// 50 (Q1) and 60 (Q2) kN 0.3 m apart (48 units) from 2.0 m, 0.2, 0.15 and
// 0.1 m apart (32, 24, 16 units: every label spans the points of its
// neighbours, whose leaders ran through it), or all five at 2.6 m, on a
// pane of 300 x 300 pixels: at 7 pt a character is 3.5 pixels, 11.7 of
// the diagram's units, a label of 7 characters 82 units (more than the
// loads' spacing) and a line 35 units high. Every leader clear of every
// label.
struct CrowdCase {
  const char* name;
  float spacing;  // m
};
void PrintTo(const CrowdCase& c, std::ostream* os) { *os << c.name; }

class CrowdedLoadTest : public LoadDiagramTest, public ::testing::WithParamInterface<CrowdCase> {};

TEST_P(CrowdedLoadTest, PointLoadLabelsKeepApartWithinThePaneAndNameTheirLoads) {
  const float first = GetParam().spacing > 0 ? 2.0f : 2.6f;
  const float value[] = {10, 20, 50, 50, 60};
  const int16_t category[] = {kCategoryG, kCategoryG, kCategoryG, kCategoryQ1, kCategoryQ2};
  float at[5];
  for (int r = 0; r < 5; ++r) {
    at[r] = first + GetParam().spacing * static_cast<float>(r);
    pointOrMoment(r + 1, 0, value[r], at[r], kDirectionZ, category[r]);
  }
  test::RecordingSurface pane(300, 300);
  split();
  EXPECT_EQ(drawLoadZ(m, pane.canvas(), 0, 0, 0), 1);
  FigureProbe crowd(pane, pane.canvas());
  EXPECT_TRUE(test::noTextOnAnother(pane));
  EXPECT_TRUE(test::everyTextInside(pane, 0, 0, 300, 300));
  EXPECT_TRUE(test::noLeaderThroughAText(pane));
  const char* labels[] = {"10.0(G)", "20.0(G)", "50.0(G)", "50.0(Q1)", "60.0(Q2)"};
  for (int r = 0; r < 5; ++r)
    EXPECT_TRUE(labelNamesItsLoad(crowd, pane, labels[r], 100 + 800.0 * at[r] / 5)) << labels[r];
}

INSTANTIATE_TEST_SUITE_P(Loads, CrowdedLoadTest,
                         ::testing::Values(CrowdCase{"ThreeTenthsOfAMetreApart", 0.3f},
                                           CrowdCase{"TwoTenthsOfAMetreApart", 0.2f},
                                           CrowdCase{"FifteenHundredthsOfAMetreApart", 0.15f},
                                           CrowdCase{"ATenthOfAMetreApart", 0.1f},
                                           CrowdCase{"AllAtOnePoint", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Loads crowded next to a support, where a label cannot reach over its
// point from the support's side: point loads in z of 20 (G), 35 (Q1), 50
// (G), 15 (Q2), 25 (G), 40 (Q1), 10 (G) and 30 (Q2) kN, in that order, and
// moments about y of 12 (G), 8 (Q1) and 6 (G) and 12 (Q2) kNm (or values of
// the crowd's own), among the uniform load of 10 kN/m and the axial load of
// 100 kN of a new project, on 5 m. Eight moments 0.1 m apart (20 (G), 35
// (Q1), 50 (G), 15 (Q2), 80 (G), 25 (G), 60 (Q1) and 30 (G) kNm) took six
// lanes and eight rows of labels over them:
// at the start the axial part left the frame, at mid-span the member was
// squashed to a fifth; moments 0.15 m apart with a point load among them
// drew the leader of "25.0(Q1)" through the left leg of the arc above it.
const std::vector<float> kEightMoments = {20, 35, 50, 15, 80, 25, 60, 30};
const std::vector<int16_t> kEightCategories = {kCategoryG, kCategoryQ1, kCategoryG, kCategoryQ2,
                                               kCategoryG, kCategoryG,  kCategoryQ1, kCategoryG};
struct SupportCrowd {
  const char* name;
  std::vector<float> loads, moments;  // positions, m
  std::vector<float> momentValues = {};
  std::vector<int16_t> momentCategories = {};
};

// Where the diagram is drawn: on the main window's pane, as large as it is
// on a 1600 x 1000 and on a 1366 x 768 screen (242 x 279 and 235 x 279
// pixels), measured about as Arial 7 pt measures at 96 dpi (0.75 pixels a
// character and 1.6 a line per point: the fixed metrics' 0.5 and 1.5 make
// the labels narrower than the screen's), or in the stability report's
// loading frame on the test's A4 page (its load scale 4000 x 5000 over the
// page, divided by the drawing share 0.9).
enum class Surface { Pane1600, Pane1366, Page };
struct Where {
  const char* name;
  Surface surface;
};
void PrintTo(const SupportCrowd& c, std::ostream* os) { *os << c.name; }
void PrintTo(const Where& w, std::ostream* os) { *os << w.name; }

class SupportCrowdTest
    : public LoadDiagramTest,
      public ::testing::WithParamInterface<std::tuple<SupportCrowd, Where>> {};

// The leaders no longer than `most` device units: a staircase of eight
// labels reaches four rows from its load, a leader of 30 mm (nine lines)
// crossed the frame.
::testing::AssertionResult leadersAtMost(test::RecordingSurface& s, double most) {
  int leaders = 0;
  for (std::size_t i = 1; i < s.calls.size(); ++i) {
    const test::DrawCall& c = s.calls[i];
    if (c.kind != test::DrawCall::Line || s.calls[i - 1].kind != test::DrawCall::Text ||
        !test::leaderOf(c, s.calls[i - 1], s))
      continue;
    ++leaders;
    const double length = std::hypot(c.points[1].x - c.points[0].x, c.points[1].y - c.points[0].y);
    if (length > most)
      return ::testing::AssertionFailure() << "a leader of " << length << " to \"" << s.calls[i - 1].text
                                           << "\", more than " << most;
  }
  return ::testing::AssertionSuccess() << leaders << " leaders";
}

// A moment's label where the crowd let it stand: beside its own arc in the
// arc's lane (across it, at most two blanks from the arc's left end or its
// head, no other arc nearer), or under its arc, across its point, its top
// on the arc's foot. `x` is the moment's position in the canvas's user
// units.
::testing::AssertionResult labelNamesItsMoment(test::RecordingSurface& s, const Canvas& c,
                                               const std::string& text, double x) {
  std::optional<test::DrawCall> label;
  for (const test::DrawCall& t : s.of(test::DrawCall::Text))
    if (t.text == text) label = t;
  if (!label) return ::testing::AssertionFailure() << text << " not drawn";
  const double across = std::abs(c.deviceX(1) - c.deviceX(0));
  const double left = label->points[0].x, top = label->points[0].y;
  const double right = left + s.textWidth(text, label->font);
  const double bottom = top + s.lineHeight(label->font);
  const double twoBlanks = s.textWidth("  ", label->font);
  // The moments' arcs (radius 35 across; a spring's coils are smaller):
  // each symbol from its left end to its head's right edge, from its top
  // to its centre (its foot 2 units lower).
  struct Symbol {
    double left, right, top, foot, centre;
  };
  std::vector<Symbol> symbols;
  for (const test::DrawCall& a : s.of(test::DrawCall::Arc))
    if (std::abs(a.rx - 35 * across) < 1e-6)
      symbols.push_back({a.points[0].x - a.rx, a.points[0].x + a.rx + 12 * across,
                         a.points[0].y - a.ry, a.points[0].y, a.points[0].x});
  const double cx = c.deviceX(x);
  auto gapTo = [&](const Symbol& y) {
    if (y.foot < top || bottom < y.top) return std::numeric_limits<double>::infinity();
    return left >= y.right ? left - y.right : right <= y.left ? y.left - right : 0.0;
  };
  std::optional<double> nearest;
  for (const Symbol& y : symbols) {
    const double gap = gapTo(y);
    if (!std::isfinite(gap)) continue;
    if (!nearest || gap < *nearest) nearest = gap;
  }
  for (const Symbol& y : symbols) {
    if (std::abs(y.centre - cx) > 1e-6) continue;
    const double gap = gapTo(y);
    if (std::isfinite(gap) && gap > 0 && gap <= twoBlanks && gap <= *nearest)
      return ::testing::AssertionSuccess() << "beside its arc";
    const double foot = std::abs(c.deviceY(2) - c.deviceY(0));
    if (left <= cx && cx <= right && top >= y.foot - 1e-6 && top <= y.foot + 2 * foot + 1e-6)
      return ::testing::AssertionSuccess() << "under its arc";
  }
  return ::testing::AssertionFailure() << text << " (" << left << ", " << top << ")-(" << right
                                       << ", " << bottom << ") beside no arc of its moment at "
                                       << cx;
}

// The frame as the report sets it, 1040 units high from y0 - 20, and the
// member bar (the first blue box) at least half of its 20 units high.
::testing::AssertionResult frameKeptAndMemberLegible(test::RecordingSurface& s, const Canvas& c,
                                                     bool page, double x0, double y0) {
  if (page) {
    const test::DrawCall frame = s.of(test::DrawCall::Rectangle).at(0);
    const double want[] = {c.deviceX(x0 - 20), c.deviceY(y0 - 20), c.deviceX(x0 + 1020),
                           c.deviceY(y0 + 1040)};
    const double got[] = {frame.points[0].x, frame.points[0].y, frame.points[1].x,
                          frame.points[1].y};
    for (int k = 0; k < 4; ++k)
      if (std::abs(want[k] - got[k]) > 1e-6)
        return ::testing::AssertionFailure() << "the frame drawn at another size";
  }
  for (const test::DrawCall& r : s.of(test::DrawCall::Rectangle))
    if (r.brush.colour == kBlue) {
      const double high = std::abs(r.points[1].y - r.points[0].y);
      const double full = std::abs(c.deviceY(20) - c.deviceY(0));
      if (high < 0.5 * full - 1e-9)
        return ::testing::AssertionFailure()
               << "the member bar " << high << " high, less than half of " << full;
      return ::testing::AssertionSuccess() << "the member bar " << high << " of " << full;
    }
  return ::testing::AssertionFailure() << "no member bar";
}

// No two moments' arcs over one another: the boxes of their half circles
// (a lane's arcs side by side, the lanes one over the other) meet for
// none but arcs of one point, which are one arc.
::testing::AssertionResult arcsApart(test::RecordingSurface& s) {
  const auto arcs = s.of(test::DrawCall::Arc);
  for (std::size_t i = 0; i < arcs.size(); ++i)
    for (std::size_t j = i + 1; j < arcs.size(); ++j) {
      const test::DrawCall &a = arcs[i], &b = arcs[j];
      if (test::near(a.points[0], b.points[0], 1e-9)) continue;
      // Device y grows downward: an arc spans its centre's y up by ry.
      const bool across = a.points[0].x - a.rx < b.points[0].x + b.rx &&
                          b.points[0].x - b.rx < a.points[0].x + a.rx;
      const bool down = a.points[0].y - a.ry < b.points[0].y && b.points[0].y - b.ry < a.points[0].y;
      if (across && down)
        return ::testing::AssertionFailure()
               << "the arcs at (" << a.points[0].x << ", " << a.points[0].y << ") and ("
               << b.points[0].x << ", " << b.points[0].y << ") over one another";
    }
  return ::testing::AssertionSuccess() << arcs.size() << " arcs apart";
}

TEST_P(SupportCrowdTest, LabelsKeepApartAndNameTheirLoads) {
  const auto& [crowd, where] = GetParam();
  const float value[] = {20, 35, 50, 15, 25, 40, 10, 30};
  const int16_t category[] = {kCategoryG, kCategoryQ1, kCategoryG, kCategoryQ2};
  const char* name[] = {"20.0(G)",  "35.0(Q1)", "50.0(G)", "15.0(Q2)",
                        "25.0(G)",  "40.0(Q1)", "10.0(G)", "30.0(Q2)"};
  ASSERT_LE(crowd.loads.size() + crowd.moments.size(), 8u) << "the table has eight rows";
  int row = 1;
  for (std::size_t i = 0; i < crowd.loads.size(); ++i)
    pointOrMoment(row++, 0, value[i], crowd.loads[i], kDirectionZ, category[i % 4]);
  std::vector<float> moment = {12, 8, 6, 12, 8, 6, 12, 8};
  std::vector<int16_t> momentCategory = {kCategoryG, kCategoryQ1, kCategoryG, kCategoryQ2,
                                         kCategoryG, kCategoryQ1, kCategoryG, kCategoryQ2};
  if (!crowd.momentValues.empty()) moment = crowd.momentValues;
  if (!crowd.momentCategories.empty()) momentCategory = crowd.momentCategories;
  std::vector<std::string> momentName;
  for (std::size_t i = 0; i < crowd.moments.size(); ++i) {
    pointOrMoment(row++, 1, moment[i], crowd.moments[i], 1, momentCategory[i]);
    std::ostringstream o;
    o.setf(std::ios::fixed);
    o.precision(1);
    o << moment[i] << "(" << (momentCategory[i] == kCategoryG    ? "G"
                              : momentCategory[i] == kCategoryQ1 ? "Q1"
                                                                 : "Q2")
      << ")";
    momentName.push_back(o.str());
  }
  uniform(1, 10, kDirectionZ, kCategoryG);
  m.loadNValue[1] = 100, m.loadNCategory[1] = 0;
  split();

  const bool page = where.surface == Surface::Page;
  std::unique_ptr<test::RecordingSurface> s =
      page ? std::make_unique<test::RecordingSurface>(test::kPageDotsW, test::kPageDotsH,
                                                      test::kPageDpi, test::kPageMetrics)
           : std::make_unique<test::RecordingSurface>(
                 where.surface == Surface::Pane1600 ? 242 : 235, 279, 96,
                 test::FixedMetrics{0.75, 1.6});
  Canvas& c = s->canvas();
  // The page's loading frame stands where the report puts it on a page
  // with the default project's columns (its lower-left corner at 2000,
  // 2000 of the load scale).
  double x0 = 0;
  if (page) {
    c.Scale(0, 5000 / 0.9, 4000 / 0.9, 0);
    x0 = 2000;
  }
  EXPECT_EQ(drawLoadZ(m, c, x0, page ? 2000 : 0, page ? 1 : 0), 1);
  // Inside the pane, or the page's frame (its first rectangle).
  double left = 0, top = 0, right = s->width(), bottom = s->height();
  if (page) {
    const test::DrawCall frame = s->of(test::DrawCall::Rectangle).at(0);
    left = std::min(frame.points[0].x, frame.points[1].x);
    right = std::max(frame.points[0].x, frame.points[1].x);
    top = std::min(frame.points[0].y, frame.points[1].y);
    bottom = std::max(frame.points[0].y, frame.points[1].y);
  }
  // Everything drawn, texts and lines, inside the frame, which keeps its
  // size, and the member bar still read as one.
  EXPECT_TRUE(test::everythingInside(*s, left, top, right, bottom));
  EXPECT_TRUE(frameKeptAndMemberLegible(*s, c, page, x0, page ? 2000 : 0));
  // Clear of one another (the headings "Lateral Load" and "Axial Load"
  // among them), of every line of the drawing (the uniform load's bar,
  // the arrows, the member) and of every leader; no leader across an arc
  // or another leader. The moments' labels need no leader at all.
  EXPECT_TRUE(test::noTextOnAnother(*s));
  EXPECT_TRUE(test::noLineThroughAText(*s));
  // Point loads crowded take leaders (a check of them that found none
  // would pass by accident); a moment's label, beside its arc, takes none.
  if (crowd.loads.size() >= 2)
    EXPECT_TRUE(test::noLeaderThroughAText(*s));
  else
    EXPECT_TRUE(test::deviceLeaders(*s).empty());
  EXPECT_TRUE(test::noLeaderAcrossAnArcOrLeader(*s));
  EXPECT_TRUE(arcsApart(*s));
  Font label = c.font();
  label.size = 7;
  EXPECT_TRUE(leadersAtMost(*s, 4 * s->lineHeight(label)));
  FigureProbe onIt(*s, c);
  for (std::size_t i = 0; i < crowd.loads.size(); ++i)
    EXPECT_TRUE(labelNamesItsLoad(onIt, *s, name[i], x0 + 100 + 800.0 * crowd.loads[i] / 5))
        << name[i];
  for (std::size_t i = 0; i < crowd.moments.size(); ++i)
    EXPECT_TRUE(labelNamesItsMoment(*s, c, momentName[i], x0 + 100 + 800.0 * crowd.moments[i] / 5))
        << momentName[i];
}

INSTANTIATE_TEST_SUITE_P(
    Supports, SupportCrowdTest,
    ::testing::Combine(
        ::testing::Values(
            SupportCrowd{"FourFromTheStart", {0.1f, 0.2f, 0.3f, 0.4f}, {}},
            SupportCrowd{"EightFromTheStart", {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f}, {}},
            SupportCrowd{"ThreeAndTwoMomentsAtTheStart", {0.05f, 0.15f, 0.25f}, {0.1f, 0.25f}},
            SupportCrowd{"FourAndTwoMomentsAtTheEnd", {4.6f, 4.7f, 4.8f, 4.9f}, {4.75f, 4.9f}},
            SupportCrowd{"EightToTheEnd", {4.2f, 4.3f, 4.4f, 4.5f, 4.6f, 4.7f, 4.8f, 4.9f}, {}},
            SupportCrowd{"FourMomentsFromTheStart", {}, {0.1f, 0.2f, 0.3f, 0.4f}},
            SupportCrowd{"BothEnds", {0.1f, 0.2f, 0.3f, 4.8f, 4.9f}, {0.15f, 0.3f, 4.75f}},
            SupportCrowd{"EightMomentsFromTheStart",
                         {},
                         {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f},
                         kEightMoments,
                         kEightCategories},
            SupportCrowd{"EightMomentsAtMidSpan",
                         {},
                         {2.15f, 2.25f, 2.35f, 2.45f, 2.55f, 2.65f, 2.75f, 2.85f},
                         kEightMoments,
                         kEightCategories},
            SupportCrowd{"MomentsFifteenHundredthsApartAndAPointLoad",
                         {0.15f},
                         {0.1f, 0.25f, 0.4f},
                         {15, 25, -10},
                         {kCategoryG, kCategoryQ1, kCategoryQ2}}),
        ::testing::Values(Where{"Pane1600", Surface::Pane1600}, Where{"Pane1366", Surface::Pane1366},
                          Where{"Page", Surface::Page})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// --- every crowd of up to eight loads -----------------------------------------

// Crowds of 2 to 8 point loads and moments at one support, at mid-span or
// at the other support, 0, 0.05, 0.1, 0.15 or 0.2 m apart, of four mixes
// (point loads, moments, the two alternating, the moments before the point
// loads), alone, among the new project's uniform load of 10 kN/m and axial
// load of 100 kN, or among those and a trapezoid over the whole member; on
// the panes of both screens and on the page: 3 x 7 x 5 x 4 x 3 x 3 = 3 780
// crowds. Each keeps inside its frame, which keeps its size, the member
// bar at least half its height, its texts apart and clear of the drawing,
// and no leader across a text, an arc or another leader.
enum class CrowdAt { Start, Middle, End };
enum class CrowdMix { PointLoads, Moments, Alternating, MomentsFirst };
enum class Among { Alone, NewProject, WithATrapezoid };
struct GeneratedCrowds {
  std::string name;
  Surface surface;
  CrowdAt at;
  Among among;
};
void PrintTo(const GeneratedCrowds& c, std::ostream* os) { *os << c.name; }

class GeneratedCrowdTest : public LoadDiagramTest,
                           public ::testing::WithParamInterface<GeneratedCrowds> {};

// The device rectangle of the user box (x1, y1)-(x2, y2).
struct DeviceBox {
  double left, top, right, bottom;
};
DeviceBox deviceBox(const Canvas& c, double x1, double y1, double x2, double y2) {
  const DrawPoint a{c.deviceX(x1), c.deviceY(y1)}, b{c.deviceX(x2), c.deviceY(y2)};
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

TEST_P(GeneratedCrowdTest, EveryCrowdStaysInsideItsFrameReadably) {
  const GeneratedCrowds& g = GetParam();
  const bool page = g.surface == Surface::Page;
  // Values of every width of label, both signs, every category.
  const float value[] = {20, -35, 50, 15.5f, 80, -125, 60, 30};
  const int16_t category[] = {kCategoryG, kCategoryQ1, kCategoryQ2};
  int crowds = 0, overflowing = 0;
  std::vector<std::string> faults;
  for (int n = 2; n <= 8; ++n)
    for (const float apart : {0.0f, 0.05f, 0.1f, 0.15f, 0.2f})
      for (const CrowdMix mix : {CrowdMix::PointLoads, CrowdMix::Moments, CrowdMix::Alternating,
                                 CrowdMix::MomentsFirst}) {
        ++crowds;
        m = *std::make_unique<Model>();
        m.ui = &ui;
        m.L = 5;
        m.supportCase = support::PinnedPinned;
        m.combinationRule = rule::Eq610;
        const float span = apart * static_cast<float>(n - 1);
        const float first = g.at == CrowdAt::Start    ? 0.05f
                            : g.at == CrowdAt::Middle ? 2.5f - span / 2
                                                      : 5.0f - span;
        for (int i = 0; i < n; ++i) {
          const bool moment = mix == CrowdMix::Moments ||
                              (mix == CrowdMix::Alternating && i % 2 == 1) ||
                              (mix == CrowdMix::MomentsFirst && i < n / 2);
          pointOrMoment(i + 1, moment ? 1 : 0, value[i], first + apart * static_cast<float>(i),
                        kDirectionZ, category[i % 3]);
        }
        if (g.among != Among::Alone) {
          uniform(1, 10, kDirectionZ, kCategoryG);
          m.loadNValue[1] = 100, m.loadNCategory[1] = 0;
        }
        if (g.among == Among::WithATrapezoid) trapezoid(1, 4, 12.5f, 0, 5, 1.0f, 1.0f);
        split();

        std::unique_ptr<test::RecordingSurface> s =
            page ? std::make_unique<test::RecordingSurface>(test::kPageDotsW, test::kPageDotsH,
                                                            test::kPageDpi, test::kPageMetrics)
                 : std::make_unique<test::RecordingSurface>(
                       g.surface == Surface::Pane1600 ? 242 : 235, 279, 96,
                       test::FixedMetrics{0.75, 1.6});
        Canvas& c = s->canvas();
        const double x0 = page ? 2000 : 0, y0 = page ? 2000 : 0;
        if (page) c.Scale(0, 5000 / 0.9, 4000 / 0.9, 0);
        drawLoadZ(m, c, x0, y0, page ? 1 : 0);

        std::ostringstream name;
        name << n << (mix == CrowdMix::PointLoads    ? " point loads"
                      : mix == CrowdMix::Moments     ? " moments"
                      : mix == CrowdMix::Alternating ? " alternating"
                                                     : " moments first")
             << " " << apart << " m apart from " << first << " m: ";
        auto fault = [&](const ::testing::AssertionResult& r) {
          if (!r) faults.push_back(name.str() + r.message());
          return !r;
        };
        // Inside the frame as the report sets it, 1040 units high from
        // y0 - 20, which keeps that size (on the pane inside the pane, its
        // scale the diagram's square); the member bar at least half its
        // height.
        const DeviceBox frame = page ? deviceBox(c, x0 - 20, y0 - 20, x0 + 1020, y0 + 1040)
                                     : DeviceBox{0, 0, s->width(), s->height()};
        if (fault(test::everythingInside(*s, frame.left, frame.top, frame.right, frame.bottom)))
          ++overflowing;
        if (!page && (c.ScaleHeight() != -1000 || c.ScaleWidth() != 1000))
          faults.push_back(name.str() + "the pane scaled otherwise");
        fault(frameKeptAndMemberLegible(*s, c, page, x0, y0));
        fault(test::noTextOnAnother(*s));
        fault(test::noLineThroughAText(*s));
        fault(test::noLeaderAcrossAnArcOrLeader(*s));
        if (!test::deviceLeaders(*s).empty()) fault(test::noLeaderThroughAText(*s));
        fault(arcsApart(*s));
      }
  EXPECT_EQ(crowds, 140);
  EXPECT_EQ(overflowing, 0) << "of " << crowds << " crowds";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: "
                              << (faults.empty() ? "" : faults.front());
  for (std::size_t i = 0; i < std::min<std::size_t>(faults.size(), 5); ++i)
    ADD_FAILURE() << faults[i];
}

std::vector<GeneratedCrowds> generatedCrowds() {
  std::vector<GeneratedCrowds> out;
  for (const auto& [surface, s] : {std::pair{Surface::Pane1600, "Pane1600"},
                                   std::pair{Surface::Pane1366, "Pane1366"},
                                   std::pair{Surface::Page, "Page"}})
    for (const auto& [at, a] : {std::pair{CrowdAt::Start, "AtTheStart"},
                                std::pair{CrowdAt::Middle, "AtMidSpan"},
                                std::pair{CrowdAt::End, "AtTheEnd"}})
      for (const auto& [among, w] : {std::pair{Among::Alone, "Alone"},
                                     std::pair{Among::NewProject, "AmongTheNewProjectsLoads"},
                                     std::pair{Among::WithATrapezoid, "WithATrapezoid"}}) {
        out.push_back({std::string(s) + "_" + a + "_" + w, surface, at, among});
      }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Crowds, GeneratedCrowdTest, ::testing::ValuesIn(generatedCrowds()),
                         [](const auto& info) { return info.param.name; });

TEST_F(LoadDiagramTest, AMinimisedMainWindowKeepsThePanesScale) {
  Canvas& t = surface.canvas();
  t.Scale(0, 500, 500, 0);  // an earlier scale of the pane
  ui.minimisedWindows.insert("membrix");
  drawZ();
  EXPECT_EQ(t.ScaleHeight(), -500);
  EXPECT_TRUE(probe.cleared());
  // The bar (100, 150)-(900, 170) in the old scale: 2 device units a unit.
  const auto bar = surface.of(test::DrawCall::Rectangle).front();
  EXPECT_TRUE(test::near(bar.points[0], {200, 700}));

  // A pane that never had a user scale gets the diagram's own.
  test::RecordingSurface fresh(1000, 1000);
  split();
  drawLoadZ(m, fresh.canvas(), 0, 0, 0);
  EXPECT_EQ(fresh.canvas().ScaleHeight(), -1000);
}

// The flags alone, where no diagram is drawn (a hidden pane, a run without
// windows): 1 where the diagram's lateral part draws a load of any layer,
// as the drawing itself sets them. The self weight and the axial loads are
// no lateral load; a T has no lateral part in z.
struct FlagCase {
  const char* name;
  void (*input)(Model&);
  int16_t inZ, inY;
};
void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

class LoadFlagTest : public LoadDiagramTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(LoadFlagTest, TheFlagsAloneAreTheDrawingsFlags) {
  const FlagCase& c = GetParam();
  c.input(m);
  split();
  m.loadsInZ = m.loadsInY = 7;
  EXPECT_EQ(markLoadsInZ(m), c.inZ);
  EXPECT_EQ(markLoadsInY(m), c.inY);
  EXPECT_EQ(m.loadsInZ, c.inZ);
  EXPECT_EQ(m.loadsInY, c.inY);
  m.loadsInZ = m.loadsInY = 7;
  EXPECT_EQ(drawLoadZ(m, surface.canvas(), 0, 0, 0), c.inZ);
  EXPECT_EQ(drawLoadY(m, surface.canvas(), 0, 0, 0), c.inY);
  EXPECT_EQ(m.loadsInZ, c.inZ);
  EXPECT_EQ(m.loadsInY, c.inY);
}

INSTANTIATE_TEST_SUITE_P(
    Loads, LoadFlagTest,
    ::testing::Values(
        FlagCase{"None", [](Model&) {}, 0, 0},
        FlagCase{"SelfWeightOnly", [](Model& m) { m.loadQValue[0] = 2.1f; }, 0, 0},
        FlagCase{"AxialOnly", [](Model& m) { m.loadNValue[1] = 50; }, 0, 0},
        FlagCase{"UniformInZ",
                 [](Model& m) {
                   m.loadQValue[1] = 10, m.loadQDirection[1] = kDirectionZ;
                   m.loadQCategory[1] = kCategoryG;
                 },
                 1, 0},
        FlagCase{"TrapezoidInY",
                 [](Model& m) {
                   m.loadQt1[1] = 2, m.loadQt2[1] = 4, m.loadQtX1[1] = 1, m.loadQtX2[1] = 3;
                   m.loadQtDirection[1] = kDirectionY, m.loadQtCategory[1] = kCategoryQ1;
                 },
                 0, 1},
        FlagCase{"PointLoadInZMomentInY",
                 [](Model& m) {
                   m.loadPMKind[1] = 0, m.loadPMValue[1] = 10, m.loadPMX[1] = 2.5f;
                   m.loadPMDirection[1] = kDirectionZ, m.loadPMCategory[1] = kCategoryG;
                   m.loadPMKind[2] = 1, m.loadPMValue[2] = 5, m.loadPMX[2] = 1;
                   m.loadPMDirection[2] = kDirectionY, m.loadPMCategory[2] = kCategoryQ2;
                 },
                 1, 1},
        FlagCase{"TeeWithAUniformLoadInZ",
                 [](Model& m) {
                   m.sectionType = section::Tee;
                   m.loadQValue[1] = 10, m.loadQDirection[1] = kDirectionZ;
                   m.loadQCategory[1] = kCategoryG;
                 },
                 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
