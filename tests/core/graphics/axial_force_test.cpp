// The axial-force sketch on a recording pane of 1000 x 400 device units,
// one per frame unit of the sketch's own scale ((0, 400) to (1000, 0));
// positions are read back in frame units, y upward, origin (1, 1) as the
// end-force driver passes it. Fixed metrics: 7 pt text is 3.5 units a
// character.
#include "graphics/axial_force.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "graphics/canvas.h"
#include "model/model.h"
#include "support/figure_probe.h"
#include "support/recording_surface.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::FigureProbe;

constexpr double X0 = 1, Y0 = 1;
constexpr double kTol = 1e-6;

class AxialForceTest : public ::testing::Test {
 protected:
  AxialForceTest() : surface(1000, 400), probe(surface, surface.canvas()) {}
  void draw(int16_t printMode = 0) { drawAxialForce(m, surface.canvas(), X0, Y0, printMode); }
  bool line(double x1, double y1, double x2, double y2) const {
    return probe.hasLine({X0 + x1, Y0 + y1}, {X0 + x2, Y0 + y2}, kTol);
  }
  // The 25 vertical lines of an arrow head, line i at x = tip + dx i from
  // y = 150 + i / 2 down to 150 - i / 2.
  bool head(double tip, double dx) const {
    for (int i = 1; i <= 25; ++i)
      if (probe.countLines({X0 + tip + dx * i, Y0 + 150 + 0.5 * i},
                           {X0 + tip + dx * i, Y0 + 150 - 0.5 * i}, kTol) != 1)
        return false;
    return true;
  }

  std::unique_ptr<Model> model = std::make_unique<Model>();
  Model& m = *model;
  test::RecordingSurface surface;
  FigureProbe probe;
};

struct ArrowCase {
  const char* name;
  int16_t supportCase;
  double NEd;
  double shaftFrom, shaftTo, tip, dx;  // head lines at tip + dx i
  const char* value;
  double valueX;                       // printed at (valueX, 130)
};
void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }

class AxialArrowTest : public AxialForceTest,
                       public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(AxialArrowTest, ArrowAtItsEndPointsByTheSignAndPrintsTheMagnitude) {
  const auto& c = GetParam();
  m.supportCase = c.supportCase;
  m.NEd = c.NEd;
  draw();
  EXPECT_TRUE(line(c.shaftFrom, 150, c.shaftTo, 150));
  EXPECT_TRUE(head(c.tip, c.dx));
  auto v = probe.text(c.value);
  ASSERT_TRUE(v) << c.value;
  EXPECT_TRUE(test::near(v->at, {X0 + c.valueX, Y0 + 130}));
  EXPECT_EQ(v->colour, kBlack);
  EXPECT_EQ(v->font.size, 7);
  EXPECT_EQ(probe.texts().size(), 2u) << "the value and the heading";
}

INSTANTIATE_TEST_SUITE_P(
    EndsAndSigns, AxialArrowTest,
    ::testing::Values(
        // Compression at x = 0 points at the member (tip 200, head back to 175).
        ArrowCase{"CompressionAtStart", support::PinnedPinned, 50, 60, 200, 200, -1, "50.0", 80},
        // Tension at x = 0 points away (tip 60); no sign: 12.34 reads 12.3.
        ArrowCase{"TensionAtStart", support::PinnedPinned, -12.34, 60, 200, 60, 1, "12.3", 100},
        ArrowCase{"FixedFixedAtStart", support::FixedFixed, 8, 60, 200, 200, -1, "8.0", 80},
        // The free end of a cantilever carries it, tip 800 at the member.
        ArrowCase{"CantileverAtEnd", support::Cantilever, 50, 800, 940, 800, 1, "50.0", 840},
        ArrowCase{"SpringsTensionAtEnd", support::SpringSpring, -20, 800, 940, 940, -1, "20.0", 840},
        ArrowCase{"PinnedSpringAtEnd", support::PinnedSpring, 1234.56, 800, 940, 800, 1, "1234.6",
                  840}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AxialForceTest, NoForceDrawsBarSupportsAndHeadingOnly) {
  m.supportCase = support::PinnedFixed;
  m.NEd = 0;
  draw();
  EXPECT_EQ(surface.calls.front().kind, test::DrawCall::Clear);
  auto boxes = probe.boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(test::near(boxes[0].a, {251, 151}) && test::near(boxes[0].b, {751, 159}));
  EXPECT_EQ(boxes[0].brush.colour, kBlue);
  // Pin: disc of radius 20 on (250, 140), ground line at 130.
  auto pin = probe.circleAt({X0 + 250, Y0 + 140});
  ASSERT_TRUE(pin);
  EXPECT_DOUBLE_EQ(pin->r, 20);
  EXPECT_EQ(pin->brush.style, fill_style::Solid);
  EXPECT_TRUE(line(200, 130, 300, 130));
  // Fixed at x = L: four strokes 20 long from y = 130, the wall 125 to 175.
  for (int i = 0; i <= 3; ++i) EXPECT_TRUE(line(750, 130 + 15 * i, 770, 130 + 15 * i)) << i;
  EXPECT_TRUE(line(750, 125, 750, 175));
  EXPECT_FALSE(line(60, 150, 200, 150));
  EXPECT_FALSE(line(800, 150, 940, 150));

  auto texts = probe.texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, " Axial force (kN) ");
  EXPECT_TRUE(test::near(texts[0].at, {X0 + 10, Y0 + 225}));
  EXPECT_EQ(texts[0].font.size, 9);
  EXPECT_TRUE(texts[0].font.underline);
  EXPECT_EQ(texts[0].colour, kBlue);
  Canvas& t = surface.canvas();
  EXPECT_EQ(t.FontSize, 9);
  EXPECT_FALSE(t.FontUnderline);
  EXPECT_EQ(t.ForeColor, kBlack);
}

TEST_F(AxialForceTest, SupportSymbolsOfTheSpringAndTriangleCases) {
  m.supportCase = support::PinnedPinned;
  draw();
  // Triangle: 21 lines from the base (730 to 770 at y = 130) up to the apex.
  for (int i = 0; i <= 20; ++i)
    EXPECT_EQ(probe.countLines({X0 + 730 + i, Y0 + 130 + i}, {X0 + 770 - i, Y0 + 130 + i}), 1)
        << i;
  EXPECT_TRUE(line(700, 130, 800, 130));

  surface.forget();
  m.supportCase = support::SpringSpring;
  draw();
  auto arcs = probe.arcs();
  ASSERT_EQ(arcs.size(), 6u);
  const double centres[6] = {230, 225, 233, 770, 775, 767}, radii[6] = {20, 15, 7, 20, 15, 7};
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(test::near(arcs[i].centre, {X0 + centres[i], Y0 + 150})) << i;
    EXPECT_DOUBLE_EQ(arcs[i].r, radii[i]) << i;
  }
  EXPECT_TRUE(line(206, 125, 246, 125));
  EXPECT_TRUE(line(226, 125, 226, 155));
  EXPECT_TRUE(line(756, 125, 796, 125));
  EXPECT_TRUE(line(776, 125, 776, 155));
}

TEST_F(AxialForceTest, OnThePrinterAFrameInsteadOfClearing) {
  test::RecordingSurface page(4000, 5000);
  page.canvas().Scale(0, 5000, 4000, 0);
  FigureProbe onPage(page, page.canvas());
  m.NEd = 10;
  drawAxialForce(m, page.canvas(), 500, 3000, 1);
  EXPECT_FALSE(onPage.cleared());
  auto boxes = onPage.boxes();
  ASSERT_GE(boxes.size(), 2u);
  EXPECT_TRUE(test::near(boxes[0].a, {480, 2980}) && test::near(boxes[0].b, {1520, 3420}));
  EXPECT_EQ(boxes[0].brush.style, fill_style::Transparent);
  EXPECT_TRUE(onPage.hasLine({560, 3150}, {700, 3150}));
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
