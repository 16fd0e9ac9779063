// The end-force moment and shear diagrams on a recording pane of 100 x 70
// device units, one per unit of the diagram's own scale ((0, 70) to
// (100, 0)); positions are read back in those units, y upward, with the
// origin (1, 0) that the end-force driver passes. The member is analysed by
// the member analysis itself (end-force mode), so the lines are drawn from
// its curves. Fixed metrics: 7 pt text is 1.75 units a character, about a
// character's share of a pane of the main window (a 7-pt digit some 4 of
// 240 pixels), so that every value stands inside the pane where its rule
// puts it. (At 3.5 units a value of five characters began left of the
// pane, and keeping labels inside their pane moves it.)
#include "graphics/endforce_diagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "analysis/member_forces.h"
#include "core/analysis/beam_model.h"
#include "graphics/canvas.h"
#include "model/model.h"
#include "run/member_checks.h"
#include "support/figure_probe.h"
#include "support/recording_surface.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::FigureProbe;

constexpr double X0 = 1, Y0 = 0;
constexpr double kCharWidth = 1.75;

// Station j at x0 = 1: the member from 16 to 86.
constexpr double stationX(int j) { return X0 + 15 + 1.4 * j; }

class EndforceDiagramTest : public ::testing::Test {
 protected:
  EndforceDiagramTest() : surface(100, 70, 96, {0.25, 1.5}), probe(surface, surface.canvas()) {
    m.loadMode = kLoadModeEndForces;
  }
  // End forces in kNm and kN, element 1 at x = 0, 2 at x = L.
  void ends(float M1, float M2, float V1, float V2, bool yPlane = false) {
    (yPlane ? m.MzEndforce : m.MyEndforce) = {0, M1, M2};
    (yPlane ? m.VyEndforce : m.VzEndforce) = {0, V1, V2};
    calcMemberForces(m, runMemberChecks);
  }
  void draw(bool yPlane = false, int16_t printMode = 0) {
    surface.forget();
    (yPlane ? drawMzVy : drawMyVz)(m, surface.canvas(), X0, Y0, printMode);
  }
  ::testing::AssertionResult textAt(const std::string& t, double x, double y) const {
    return test::textAt(probe, t, {x, y}, 1e-4);
  }
  // The start value ends at 1 + 14 = 15; the end value begins at 1 + 86.
  double before(const std::string& t) const { return X0 + 14 - kCharWidth * t.size(); }
  static constexpr double kAfter = X0 + 86;

  std::unique_ptr<Model> model = test::beamModel(support::PinnedPinned, 5);
  Model& m = *model;
  test::RecordingSurface surface;
  FigureProbe probe;
};

// One case of a plane's moment band: the line's ends and the two values.
struct MomentCase {
  const char* name;
  float M1, M2;
  double y1, y2;            // the line at x = 0 and x = L
  const char* t1;
  const char* t2;           // the values, 2 units above the line's ends
};
void PrintTo(const MomentCase& c, std::ostream* os) { *os << c.name; }

class EndMomentTest : public EndforceDiagramTest,
                      public ::testing::WithParamInterface<MomentCase> {};

TEST_P(EndMomentTest, LineBetweenTheEndsAndTheirValues) {
  const auto& c = GetParam();
  for (bool yPlane : {false, true}) {
    SCOPED_TRACE(yPlane ? "Mz" : "My");
    ends(c.M1, c.M2, 0, 0, yPlane);
    draw(yPlane);
    EXPECT_TRUE(probe.hasLine({stationX(0), c.y1},
                              {stationX(1), c.y1 + (c.y2 - c.y1) / 50}, 1e-4));
    EXPECT_TRUE(probe.hasLine({stationX(49), c.y2 - (c.y2 - c.y1) / 50},
                              {stationX(50), c.y2}, 1e-4));
    EXPECT_TRUE(textAt(c.t1, before(c.t1), c.y1 + 2));
    EXPECT_TRUE(textAt(c.t2, kAfter, c.y2 + 2));
    if (yPlane) ends(0, 0, 0, 0, true);  // leave the y plane empty again
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndMomentTest,
    ::testing::Values(
        // Peak 100: from the bottom of the box (55 - 10) up to the base 55.
        MomentCase{"HundredAndZero", 100, 0, 45, 55, "100.0", "0.0"},
        // Peak 80: -40 lies 5 above the base, 80 at the bottom.
        MomentCase{"NegativeStart", -40, 80, 60, 45, "-40.0", "80.0"},
        // Both 0: on the base line, both values at 57.
        MomentCase{"BothZero", 0, 0, 55, 55, "0.0", "0.0"},
        // Above 1000 the values lose their decimal; 1000 itself keeps it.
        MomentCase{"LargeValues", -1500, 1000, 65, 55 - 10 * 1000 / 1500.0, "-1500", "1000.0"},
        MomentCase{"AboveThousand", 1500, 1200, 45, 55 - 10 * 1200 / 1500.0, "1500", "1200"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndforceDiagramTest, ShearValuesStandByThePlane) {
  // End shears 50 and 0: peak 50, the line from the top of the box (30)
  // down to the base 20. The z plane prints the values level with the
  // line's ends, the y plane 2 units above them.
  ends(0, 0, 50, 0);
  draw();
  EXPECT_TRUE(probe.hasLine({stationX(0), 30}, {stationX(1), 29.8}, 1e-4));
  EXPECT_TRUE(probe.hasLine({stationX(49), 20.2}, {stationX(50), 20}, 1e-4));
  EXPECT_TRUE(textAt("50.0", before("50.0"), 30));
  EXPECT_TRUE(textAt("0.0", before("0.0"), 57)) << "the moment value at x = 0";

  ends(0, 0, 0, 0);
  ends(0, 0, 50, 0, true);
  draw(true);
  EXPECT_TRUE(probe.hasLine({stationX(0), 30}, {stationX(1), 29.8}, 1e-4));
  EXPECT_TRUE(textAt("50.0", before("50.0"), 32));
}

TEST_F(EndforceDiagramTest, ZeroShearsLieOnTheBaseLine) {
  ends(10, 0, 0, 0);
  draw();
  for (int j = 0; j < 50; ++j)
    EXPECT_TRUE(probe.hasLine({stationX(j), 20}, {stationX(j + 1), 20})) << j;
  int level = 0;
  for (const auto& t : probe.texts()) level += t.text == "0.0" && std::abs(t.at.y - 20) < 1e-9;
  EXPECT_EQ(level, 2) << "both shear values at 20";

  ends(0, 0, 0, 0);
  ends(10, 0, 0, 0, true);
  draw(true);
  level = 0;
  for (const auto& t : probe.texts()) level += t.text == "0.0" && std::abs(t.at.y - 22) < 1e-9;
  EXPECT_EQ(level, 2) << "both shear values at 22 in the y plane";
}

TEST_F(EndforceDiagramTest, TitlesBoxesColoursAndHatching) {
  ends(30, -20, 12, 12);
  draw();
  EXPECT_EQ(surface.calls.front().kind, test::DrawCall::Clear);
  EXPECT_TRUE(textAt("Bending moment (My, kNm)", 16, 44));
  EXPECT_TRUE(textAt("Shear (Vz, kN)", 16, 9));
  EXPECT_EQ(probe.text("Shear (Vz, kN)")->colour, kBlue);
  EXPECT_EQ(probe.text("30.0")->colour, kBlack);
  EXPECT_EQ(probe.text("12.0")->colour, kBlack);
  // Boxes and base lines in black, with transparent fill.
  auto boxes = probe.boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_TRUE(test::near(boxes[0].a, {16, 45}) && test::near(boxes[0].b, {86, 65}));
  EXPECT_TRUE(test::near(boxes[1].a, {16, 10}) && test::near(boxes[1].b, {86, 30}));
  for (const auto& b : boxes) {
    EXPECT_EQ(b.pen.colour, kBlack);
    EXPECT_EQ(b.brush.style, fill_style::Transparent);
  }
  EXPECT_TRUE(probe.hasLine({16, 55}, {86, 55}));
  EXPECT_TRUE(probe.hasLine({16, 20}, {86, 20}));
  // Moment red, shear green, each 50 segments and 50 strokes to its base:
  // M(L) = -20 of peak 30 stands 20 / 3 above the base.
  int red = 0, green = 0;
  for (const auto& l : probe.lines()) red += l.pen.colour == kRed, green += l.pen.colour == kGreen;
  EXPECT_EQ(red, 100);
  EXPECT_EQ(green, 100);
  EXPECT_TRUE(probe.hasLine({stationX(50), 55 + 20 / 3.0}, {stationX(50), 55}, 1e-4));
  EXPECT_TRUE(probe.hasLine({stationX(50), 30}, {stationX(50), 20}, 1e-4));

  draw(true);
  EXPECT_TRUE(probe.text("Bending moment (Mz, kNm)"));
  EXPECT_TRUE(probe.text("Shear (Vy, kN)"));
}

TEST_F(EndforceDiagramTest, ValuesAreThoseTheAnalysisTook) {
  // A T section carries no end forces in z: the typed 40 kNm and 25 kN do
  // not act, so the diagram shows the flat lines of the analysis with 0.0
  // at their ends, not the typed values.
  m.sectionType = section::Tee;
  ends(40, 40, 25, 25);
  draw();
  EXPECT_FALSE(probe.text("40.0"));
  EXPECT_FALSE(probe.text("25.0"));
  EXPECT_TRUE(probe.hasLine({stationX(0), 55}, {stationX(1), 55}));
  EXPECT_TRUE(probe.hasLine({stationX(0), 20}, {stationX(1), 20}));
}

TEST_F(EndforceDiagramTest, PrinterPageKeepsItsScaleAndGetsAFrame) {
  ends(10, 5, 2, 2);
  Canvas& t = surface.canvas();
  t.Scale(0, 700, 400, 0);
  surface.forget();
  drawMyVz(m, t, 200, 100, 1);
  EXPECT_FALSE(probe.cleared());
  EXPECT_EQ(t.ScaleHeight(), -700);
  auto boxes = probe.boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_TRUE(test::near(boxes[0].a, {198, 98}, 1e-9) && test::near(boxes[0].b, {302, 172}, 1e-9));
  EXPECT_EQ(surface.calls.front().kind, test::DrawCall::Rectangle);
  EXPECT_EQ(t.FontName, "Arial");
  EXPECT_EQ(t.FontSize, 7);
  EXPECT_EQ(t.FillStyle, fill_style::Transparent);
  EXPECT_EQ(t.ForeColor, kBlack);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
