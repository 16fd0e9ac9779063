// The member elevation on a recording pane of 1000 x 300 device units, so
// that the frame's own scale ((0, 300) to (1000, 0)) maps one unit to one
// device unit; positions are read back in frame units (y upward) and carry
// the main window's origin (1, 1).
#include "graphics/member_elevation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <numbers>
#include <vector>

#include "graphics/canvas.h"
#include "model/model.h"
#include "support/figure_probe.h"
#include "support/recording_surface.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::FigureProbe;

constexpr double X0 = 1, Y0 = 1;  // the main window's origin
constexpr double kTol = 1e-4;     // frame units; positions are whole or float sums

class MemberElevationTest : public ::testing::Test {
 protected:
  MemberElevationTest() : surface(1000, 300), probe(surface, surface.canvas()) {
    m.ui = &ui;
    m.L = 5;
    m.supportCase = support::PinnedPinned;
    // An I section: it takes end posts, web stiffeners and restraints.
    m.sectionType = section::HEA;
    m.useVipping = 1;
  }
  void draw(int16_t printMode = 0) { drawMember(m, surface.canvas(), X0, Y0, printMode); }
  bool line(double x1, double y1, double x2, double y2) const {
    return probe.hasLine({X0 + x1, Y0 + y1}, {X0 + x2, Y0 + y2}, kTol);
  }
  // x of the vertical lines across the web (y 159 to 231), the member's
  // own ends left out.
  std::vector<double> webLines() const {
    std::vector<double> xs;
    for (const auto& l : probe.lines())
      if (std::abs(l.a.x - l.b.x) < kTol && std::abs(l.a.y - (Y0 + 159)) < kTol &&
          std::abs(l.b.y - (Y0 + 231)) < kTol)
        xs.push_back(l.a.x - X0);
    return xs;
  }
  // Circles of the restraint dots (radius 6).
  std::vector<test::UserRound> dots() const {
    std::vector<test::UserRound> out;
    for (const auto& c : probe.circles())
      if (std::abs(c.r - 6) < kTol) out.push_back(c);
    return out;
  }

  std::unique_ptr<Model> model = std::make_unique<Model>();
  Model& m = *model;
  test::RecordingUi ui;
  test::RecordingSurface surface;
  FigureProbe probe;
};

// --- support symbols -------------------------------------------------------

struct SymbolCase {
  const char* name;
  int16_t supportCase;
  bool pin, triangle, fixedLeft, fixedRight, springLeft, springRight;
};
void PrintTo(const SymbolCase& c, std::ostream* os) { *os << c.name; }

class MemberSupportTest : public MemberElevationTest,
                          public ::testing::WithParamInterface<SymbolCase> {};

TEST_P(MemberSupportTest, DrawsTheSymbolsOfItsCaseAndNoOther) {
  const SymbolCase& c = GetParam();
  m.supportCase = c.supportCase;
  draw();

  // Each symbol by elements only it has. Pin: a solid black circle of
  // radius 18 on (150, 132) over the ground line at y = 114.
  auto disc = probe.circleAt({X0 + 150, Y0 + 132}, kTol);
  const bool pin = disc && std::abs(disc->r - 18) < kTol &&
                   disc->brush.style == fill_style::Solid && disc->brush.colour == kBlack &&
                   line(80, 114, 220, 114);
  EXPECT_EQ(pin, c.pin) << "pin at x = 0";

  // Triangle: 29 horizontal lines from the apex (850, 150) down to the base
  // (850 -/+ 40) at y = 122, then the ground line at y = 123.
  const bool apex = probe.countLines({X0 + 850, Y0 + 150}, {X0 + 850, Y0 + 150}, kTol) == 1;
  const bool base = line(810, 122, 890, 122);
  const bool middle = line(850 - 40.0 * 14 / 28, 136, 850 + 40.0 * 14 / 28, 136);
  EXPECT_EQ(apex && base && middle && line(780, 123, 920, 123), c.triangle) << "triangle";

  // Fixed ends: the wall from y = 120 to 270 and seven strokes 21 apart from
  // y = 135, 50 long outward.
  bool left = line(150, 120, 150, 270), right = line(850, 120, 850, 270);
  for (int i = 0; i <= 6; ++i) {
    left = left && line(100, 135 + 21 * i, 150, 135 + 21 * i);
    right = right && line(850, 135 + 21 * i, 900, 135 + 21 * i);
  }
  EXPECT_EQ(left, c.fixedLeft) << "fixed at x = 0";
  EXPECT_EQ(right, c.fixedRight) << "fixed at x = L";

  // Springs: three half circles in black (upper 0 to pi, lower pi to 0),
  // the ground line and the post to y = 201.
  auto hasArc = [&](double x, double r, double start) {
    for (const auto& a : probe.arcs())
      if (test::near(a.centre, {X0 + x, Y0 + 195}, kTol) && std::abs(a.r - r) < kTol &&
          std::abs(a.start - start) < 1e-6 && std::abs(a.span - std::numbers::pi) < 1e-6 &&
          a.pen.colour == kBlack)
        return true;
    return false;
  };
  const double pi = 3.14159265358979f;  // pi as the drawing stores it
  const bool springL = hasArc(110, 40, 0) && hasArc(100, 30, pi) && hasArc(110, 20, 0) &&
                       line(50, 120, 130, 120) && line(90, 120, 90, 201);
  const bool springR = hasArc(890, 40, 0) && hasArc(900, 30, pi) && hasArc(890, 20, 0) &&
                       line(950, 120, 870, 120) && line(910, 120, 910, 201);
  EXPECT_EQ(springL, c.springLeft) << "spring at x = 0";
  EXPECT_EQ(springR, c.springRight) << "spring at x = L";
  const bool anySpring = c.springLeft || c.springRight;
  EXPECT_EQ(probe.arcs().size(), anySpring ? (c.springLeft && c.springRight ? 6u : 3u) : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCase, MemberSupportTest,
    ::testing::Values(
        SymbolCase{"PinnedPinned", support::PinnedPinned, true, true, false, false, false, false},
        SymbolCase{"PinnedFixed", support::PinnedFixed, true, false, false, true, false, false},
        SymbolCase{"FixedFixed", support::FixedFixed, false, false, true, true, false, false},
        SymbolCase{"SpringSpring", support::SpringSpring, false, false, false, false, true, true},
        SymbolCase{"Cantilever", support::Cantilever, false, false, true, false, false, false},
        SymbolCase{"PinnedSpring", support::PinnedSpring, true, false, false, false, false, true},
        SymbolCase{"UnknownCase", 7, false, false, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- body, dimension line, length --------------------------------------------

TEST_F(MemberElevationTest, PaneShowsTheBeamAndMovesTheLengthFieldIntoTheGap) {
  draw();
  ASSERT_EQ(surface.calls.front().kind, test::DrawCall::Clear) << "the pane is cleared first";
  auto boxes = probe.boxes();
  ASSERT_EQ(boxes.size(), 3u);
  // Bottom and top flanges blue, the web in the inactive-border colour.
  EXPECT_TRUE(test::near(boxes[0].a, {151, 151}) && test::near(boxes[0].b, {851, 160}));
  EXPECT_TRUE(test::near(boxes[1].a, {151, 232}) && test::near(boxes[1].b, {851, 241}));
  EXPECT_TRUE(test::near(boxes[2].a, {151, 160}) && test::near(boxes[2].b, {851, 232}));
  EXPECT_EQ(boxes[0].brush.colour, kBlue);
  EXPECT_EQ(boxes[0].pen.colour, kBlue);
  EXPECT_EQ(boxes[2].brush.colour, kSystemInactiveBorder);
  // Outline in black, and the dimension line open from 300 to 700.
  for (double y : {150, 159, 231, 240}) EXPECT_TRUE(line(150, y, 850, y)) << y;
  EXPECT_TRUE(line(150, 150, 150, 240));
  EXPECT_TRUE(line(850, 150, 850, 240));
  EXPECT_TRUE(line(150, 51, 300, 51));
  EXPECT_TRUE(line(150, 24, 150, 90));
  EXPECT_TRUE(line(850, 48, 700, 48));
  EXPECT_TRUE(line(850, 24, 850, 90));

  // No text on the pane: the field il shows the length, centred on x = 501
  // with its upper edge at y = 91, i.e. 300 - 91 = 209 device units down.
  EXPECT_TRUE(surface.of(test::DrawCall::Text).empty());
  auto centre = ui.last("membrix", "il", Prop::CentreX);
  auto top = ui.last("membrix", "il", Prop::Top);
  ASSERT_TRUE(centre && top);
  EXPECT_NEAR(centre->number, 501, kTol);
  EXPECT_NEAR(top->number, 209, kTol);
}

TEST_F(MemberElevationTest, PrinterGetsAFrameAndTheLengthPrintedInTheGap) {
  // A page of 3800 x 5000 units, y upward, as the stability report sets it.
  test::RecordingSurface page(3800, 5000);
  page.canvas().Scale(0, 5000, 3800, 0);
  page.canvas().FontSize = 8;
  FigureProbe onPage(page, page.canvas());
  m.L = 6.25f;
  drawMember(m, page.canvas(), 400, 2000, 1);

  EXPECT_FALSE(onPage.cleared());
  auto boxes = onPage.boxes();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_TRUE(test::near(boxes[0].a, {400, 2000}) && test::near(boxes[0].b, {1400, 2300}));
  EXPECT_EQ(boxes[0].brush.style, fill_style::Transparent);
  EXPECT_EQ(boxes[1].brush.style, fill_style::Solid);
  // "L = " at (320, 99) of the frame, then the length on the same line:
  // 4 characters x 0.5 x 8 pt = 16 units further right.
  auto label = onPage.text("L = ");
  auto value = onPage.text("6.250 m");
  ASSERT_TRUE(label && value);
  EXPECT_TRUE(test::near(label->at, {720, 2099}));
  EXPECT_TRUE(test::near(value->at, {736, 2099}));
  EXPECT_FALSE(ui.last("membrix", "il", Prop::CentreX)) << "the field is not moved";
}

// --- stiffeners, end posts, restraints, calculation points -------------------

struct StiffenerCase {
  const char* name;
  float L;                      // m
  float a;                      // mm
  std::vector<double> expected; // frame x of the lines
};
void PrintTo(const StiffenerCase& c, std::ostream* os) { *os << c.name; }

class MemberStiffenerTest : public MemberElevationTest,
                            public ::testing::WithParamInterface<StiffenerCase> {};

TEST_P(MemberStiffenerTest, LinesStandAtRoundedSpacingsAlongTheWeb) {
  const auto& c = GetParam();
  m.L = c.L;
  m.webStiffeners = 1;
  m.aStiffener = c.a;
  draw();
  auto xs = webLines();
  ASSERT_EQ(xs.size(), c.expected.size());
  for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.expected[i], kTol) << i;
}

// Hand values: n = 1000 L / a rounded half to even, s = 700 / n rounded the
// same way, lines at 150 + i s for i = 1 .. n - 1.
INSTANTIATE_TEST_SUITE_P(
    Spacings, MemberStiffenerTest,
    ::testing::Values(
        // a = 1000 L: one panel, no line.
        StiffenerCase{"OnePanel", 5, 5000, {}},
        // a = 500 L: n = 2, s = 350.
        StiffenerCase{"TwoPanels", 5, 2500, {500}},
        // 1000 L / a = 2.5 -> n = 2.
        StiffenerCase{"HalfRoundsDownToEven", 5, 2000, {500}},
        // 3.5 -> n = 4, s = 175.
        StiffenerCase{"HalfRoundsUpToEven", 3.5f, 1000, {325, 500, 675}},
        // n = 3: s = 233.3 -> 233; lines at 383 and 616.
        StiffenerCase{"SpacingRounded", 3, 1000, {383, 616}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MemberElevationTest, StiffenersNeverStandBeyondTheMemberEnd) {
  // L = 20 m, a = 100 mm: n = 200, s = round(3.5) = 4, so 150 + 199 x 4 =
  // 946 would lie past the end x = 850; lines stop at i s < 700 (i <= 174).
  m.L = 20;
  m.webStiffeners = 1;
  m.aStiffener = 100;
  draw();
  auto xs = webLines();
  ASSERT_EQ(xs.size(), 174u);
  EXPECT_NEAR(xs.back(), 846, kTol);
  // A spacing of zero (not possible from the windows) draws none.
  surface.forget();
  m.aStiffener = 0;
  draw();
  EXPECT_TRUE(webLines().empty());
}

TEST_F(MemberElevationTest, EndPostsStandAtBothSupportsButOnlyTheFixedEndOfACantilever) {
  m.endPost = 1;
  draw();
  EXPECT_EQ(webLines(), (std::vector<double>{160, 840}));
  surface.forget();
  m.supportCase = support::Cantilever;
  draw();
  EXPECT_EQ(webLines(), (std::vector<double>{160}));
}

struct RestraintCase {
  const char* name;
  int16_t count;
  double MyAtMid;
  double level;               // frame y of the dots
  std::vector<double> xs;     // frame x of the dots
};
void PrintTo(const RestraintCase& c, std::ostream* os) { *os << c.name; }

class MemberRestraintTest : public MemberElevationTest,
                            public ::testing::WithParamInterface<RestraintCase> {};

TEST_P(MemberRestraintTest, DotsSitOnTheCompressionFlange) {
  const auto& c = GetParam();
  m.lateralRestraints = c.count;
  m.MyAtMid = c.MyAtMid;
  draw();
  auto d = dots();
  ASSERT_EQ(d.size(), c.xs.size());
  for (std::size_t i = 0; i < d.size(); ++i) {
    EXPECT_NEAR(d[i].centre.x, X0 + c.xs[i], 1e-3) << i;  // single-precision sums
    EXPECT_NEAR(d[i].centre.y, Y0 + c.level, kTol) << i;
    EXPECT_EQ(d[i].pen.width, 2);
    EXPECT_EQ(d[i].brush.colour, kBlack);
    EXPECT_EQ(d[i].brush.style, fill_style::Solid);
  }
  EXPECT_EQ(surface.canvas().DrawWidth, 1);
}

// x advances by 700 / (k + 1) from 150; top flange (240) for a positive
// moment at mid-span, else the bottom flange (150).
INSTANTIATE_TEST_SUITE_P(
    Counts, MemberRestraintTest,
    ::testing::Values(RestraintCase{"None", 0, 10, 240, {}},
                      RestraintCase{"OneOnTopFlange", 1, 10, 240, {500}},
                      RestraintCase{"ThreeOnTopFlange", 3, 0.5, 240, {325, 500, 675}},
                      RestraintCase{"TwoOnBottomFlange", 2, -4, 150, {383.333, 616.667}},
                      RestraintCase{"ZeroMomentBottomFlange", 1, 0, 150, {500}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MemberElevationTest, CharacteristicPointsAreDashDotLinesOnlyInTheirMode) {
  m.calcPointMode = 1;
  m.charPointCount = 2;
  m.charPointX[1] = 1.25f;  // 150 + 700 x 1.25 / 5 = 325
  m.charPointX[2] = 2.5f;   // 500
  m.charPointX[3] = 4;      // not used
  draw();
  int dashed = 0;
  for (const auto& l : probe.lines())
    if (l.pen.style == line_style::DashDot) {
      ++dashed;
      EXPECT_NEAR(l.a.y, Y0 + 120, kTol);
      EXPECT_NEAR(l.b.y, Y0 + 270, kTol);
    }
  EXPECT_EQ(dashed, 2);
  EXPECT_TRUE(line(325, 120, 325, 270));
  EXPECT_TRUE(line(500, 120, 500, 270));

  surface.forget();
  m.calcPointMode = 0;
  m.charPointCount = 3;
  draw();
  for (const auto& l : probe.lines()) EXPECT_NE(l.pen.style, line_style::DashDot);
}

TEST_F(MemberElevationTest, LeavesBlackSolidStateWithThinLines) {
  Canvas& t = surface.canvas();
  t.DrawWidth = 3;
  t.DrawStyle = line_style::Dot;
  m.lateralRestraints = 2;
  m.calcPointMode = 1;
  m.charPointCount = 1;
  m.charPointX[1] = 1;
  draw();
  EXPECT_EQ(t.ForeColor, kBlack);
  EXPECT_EQ(t.FillColor, kBlack);
  EXPECT_EQ(t.FillStyle, fill_style::Solid);
  EXPECT_EQ(t.DrawStyle, line_style::Solid);
  EXPECT_EQ(t.DrawWidth, 1);
  // The body is drawn with the width the target had on entry.
  EXPECT_EQ(probe.boxes().front().pen.width, 3);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
