// The outline routines on a target scaled one device unit per millimetre,
// so that every expected position below is the section geometry itself.
// Fixed metrics: at 11 pt a character is 5.5 units wide and a line 16.5
// units high.
#include "graphics/section_outline.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "graphics/canvas.h"
#include "model/errors.h"
#include "model/model.h"
#include "support/recording_surface.h"
#include "support/section_outlines.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::DrawCall;
using test::RecordingSurface;

constexpr double kTol = 1e-4;  // mm; the records hold single precision
constexpr double kCharW = 5.5, kLineH = 16.5;

class OutlineTest : public ::testing::Test {
 protected:
  OutlineTest() : surface(1000, 1000) {
    canvas().Scale(0, 0, 1000, 1000);
  }
  Canvas& canvas() { return surface.canvas(); }

  std::vector<DrawCall> texts() const { return surface.of(DrawCall::Text); }
  const DrawCall* text(const std::string& t) const {
    for (const auto& c : surface.calls)
      if (c.kind == DrawCall::Text && c.text == t) return &c;
    return nullptr;
  }
  // Whether a line joins a and b (either way round).
  bool hasLine(DrawPoint a, DrawPoint b) const {
    auto same = [](DrawPoint p, DrawPoint q) {
      return std::abs(p.x - q.x) < kTol && std::abs(p.y - q.y) < kTol;
    };
    for (const auto& c : surface.of(DrawCall::Line))
      if ((same(c.points[0], a) && same(c.points[1], b)) ||
          (same(c.points[0], b) && same(c.points[1], a)))
        return true;
    return false;
  }

  std::unique_ptr<Model> model = std::make_unique<Model>();
  Model& m = *model;
  RecordingSurface surface;
};

// A square hollow section 100 x 100: outer contour points 1 to 13 with
// each corner cut by a chord, inner contour points 51 to 63 (a 90 x 90
// square from (5, 5), three points a side, 63 = 51).
void publishSquareHollow(Model& m) {
  const float outer[14][2] = {
      {0, 0},          {7.5f, 0},     {92.5f, 0},     {97.8f, 2.2f},
      {100, 7.5f},     {100, 92.5f},  {97.8f, 97.8f}, {92.5f, 100},
      {7.5f, 100},     {2.2f, 97.8f}, {0, 92.5f},     {0, 7.5f},
      {2.2f, 2.2f},    {7.5f, 0}};
  for (int i = 1; i <= 13; ++i) test::setPoint(m, i, outer[i][0], outer[i][1]);
  for (int i = 51; i <= 63; ++i) {
    const int k = (i - 51) % 12, side = k / 3;
    const float along = static_cast<float>(k % 3) * 30;
    const float xs[4] = {5 + along, 95, 95 - along, 5};
    const float ys[4] = {5, 5 + along, 95, 95 - along};
    test::setPoint(m, i, xs[side], ys[side]);
  }
  m.sectionType = section::SHS;
  m.outlineCount = 13;
  m.innerOutlineEnd = 63;
  m.outlineWidth = 100;
  m.outlineHeight = 100;
  m.outlineOffsetX = 50;
  m.outlineOffsetY = 50;
}

TEST_F(OutlineTest, ContoursAreJoinedPointByPointFromPoint1AndPoint51) {
  test::publishIOutline(m, test::kHEA200);
  m.sectionType = section::HEA;
  drawDimsB2Tw(m, canvas(), 80, 85);
  auto lines = surface.of(DrawCall::Line);
  // 20 outline segments, then 3 + 3 axis lines and 3 + 3 dimension lines.
  ASSERT_EQ(lines.size(), 20u + 12u);
  for (int i = 1; i <= 20; ++i) {
    const auto& a = m.outlinePoint[i];
    const auto& b = m.outlinePoint[i + 1];
    EXPECT_NEAR(lines[i - 1].points[0].x, 80 + a[0], kTol) << "segment " << i;
    EXPECT_NEAR(lines[i - 1].points[0].y, 85 + a[1], kTol) << "segment " << i;
    EXPECT_NEAR(lines[i - 1].points[1].x, 80 + b[0], kTol) << "segment " << i;
    EXPECT_NEAR(lines[i - 1].points[1].y, 85 + b[1], kTol) << "segment " << i;
  }

  surface.forget();
  publishSquareHollow(m);
  drawDimsB2Tw(m, canvas(), 0, 0);
  // 12 outer and 12 inner segments; the inner one closes at 63 = 51.
  EXPECT_EQ(surface.of(DrawCall::Line).size(), 12u + 12u + 12u);
  EXPECT_TRUE(hasLine({5, 35}, {5, 5}));  // point 62 to point 63
}

TEST_F(OutlineTest, SquareHollow100HasItsAxesAndDimensionsWhereExpected) {
  // m = 0.1 x 100 = 10 mm.
  publishSquareHollow(m);
  drawDimsB2Tw(m, canvas(), 0, 0);
  // z axis from the centre to 10 mm below the bottom edge, arrow head back
  // up by m/2 either side.
  EXPECT_TRUE(hasLine({50, 50}, {50, 110}));
  EXPECT_TRUE(hasLine({50, 110}, {55, 105}));
  EXPECT_TRUE(hasLine({50, 110}, {45, 105}));
  // y axis to 10 mm left of the left edge.
  EXPECT_TRUE(hasLine({50, 50}, {-10, 50}));
  EXPECT_TRUE(hasLine({-10, 50}, {-5, 45}));
  EXPECT_TRUE(hasLine({-10, 50}, {-5, 55}));
  // Width: ticks 10 to 20 mm above the top edge, line 15 mm above.
  EXPECT_TRUE(hasLine({0, -10}, {0, -20}));
  EXPECT_TRUE(hasLine({100, -10}, {100, -20}));
  EXPECT_TRUE(hasLine({0, -15}, {100, -15}));
  // Height: ticks from 110 to 120 mm right of the left edge, line at 115.
  EXPECT_TRUE(hasLine({110, 0}, {120, 0}));
  EXPECT_TRUE(hasLine({110, 100}, {120, 100}));
  EXPECT_TRUE(hasLine({115, 0}, {115, 100}));
}

TEST_F(OutlineTest, LabelsStandAtTheirTextPositionsIn11Point) {
  // HEA 200 at (80, 85): W 200, H 190, m = 0.1 x 200 = 20 (W > H).
  test::publishIOutline(m, test::kHEA200);
  m.sectionType = section::HEA;
  canvas().FontSize = 8;
  drawDimsB2Tw(m, canvas(), 80, 85);

  ASSERT_EQ(texts().size(), 4u);
  struct Expected {
    const char* text;
    double x, y;
  } expected[] = {
      // Z at (ox - m, 1.1 H) = (100 - 20, 209)
      {"Z", 80 + 80, 85 + 209},
      // Y at (e - m, oy), e = -0.1 H = -19: (-39, 95)
      {"Y", 80 - 39, 85 + 95},
      // b at (W/2 - TextWidth("b")/2, -0.15 H - 1.1 TextHeight("B"))
      {"b", 80 + 100 - kCharW / 2, 85 - 28.5 - 1.1 * kLineH},
      // h at (1.1 W + m/2 + TextWidth("h"), H/2 - 0.5 TextHeight("B"))
      {"h", 80 + 220 + 10 + kCharW, 85 + 95 - 0.5 * kLineH},
  };
  for (const auto& e : expected) {
    const DrawCall* t = text(e.text);
    ASSERT_NE(t, nullptr) << e.text;
    EXPECT_NEAR(t->points[0].x, e.x, kTol) << e.text;
    EXPECT_NEAR(t->points[0].y, e.y, kTol) << e.text;
    EXPECT_EQ(t->font.size, 11) << e.text;
  }
}

TEST_F(OutlineTest, LeavesFontSize11AndTheTextPositionAfterTheLastLabel) {
  test::publishChannelOutline(m, test::kUNP200);
  m.sectionType = section::UNP;
  canvas().ForeColor = kSystemWindowText;
  drawDimsB2Tw(m, canvas(), 142.5, 80);
  EXPECT_EQ(canvas().FontSize, 11);
  // "h" ends its line: x back to the left edge, y one line below its top.
  // W 75 < H 200: "h" top at 80 + 100 - 8.25.
  EXPECT_DOUBLE_EQ(canvas().CurrentX, 0);
  EXPECT_NEAR(canvas().CurrentY, 80 + 100 - 0.5 * kLineH + kLineH, kTol);
  EXPECT_EQ(canvas().ForeColor, kSystemWindowText);  // not touched
  EXPECT_DOUBLE_EQ(canvas().ScaleWidth(), 1000);      // nor the scale
  for (const auto& c : surface.of(DrawCall::Line))
    EXPECT_EQ(c.pen.colour, kSystemWindowText);
}

TEST_F(OutlineTest, AnEmptyRecordStillDrawsAxesAndDimensions) {
  m.outlineCount = 0;
  m.innerOutlineEnd = 1;
  m.outlineWidth = 40;
  m.outlineHeight = 60;
  m.outlineOffsetX = 20;
  m.outlineOffsetY = 30;
  drawDimsB2Tw(m, canvas(), 0, 0);
  EXPECT_EQ(surface.of(DrawCall::Line).size(), 12u);
  EXPECT_EQ(texts().size(), 4u);
  // m = 0.1 H = 6 (W < H).
  EXPECT_TRUE(hasLine({20, 66}, {23, 63}));
}

TEST_F(OutlineTest, FlatBarIsDimensionedByItsThickness) {
  m.sectionType = section::Flatbar;
  m.outlineWidth = 10;
  m.outlineHeight = 100;
  drawDimsB2Tw(m, canvas(), 0, 0);
  EXPECT_NE(text("tw"), nullptr);
  EXPECT_EQ(text("b"), nullptr);
}

TEST_F(OutlineTest, AnIndexBeyondTheRecordIsAFailureNotAStrayRead) {
  m.outlineCount = 90;
  EXPECT_THROW(drawDimsB2Tw(m, canvas(), 0, 0), CalcFailure);
  m.outlineCount = 0;
  m.innerOutlineEnd = 85;
  EXPECT_THROW(drawDimsB2Tw(m, canvas(), 0, 0), CalcFailure);
  m.outlineRectCount = 41;  // corner 82
  EXPECT_THROW(drawDimsB1B2(m, canvas(), 0, 0), CalcFailure);
  m.outlineCount = 79;      // plate corner 81
  EXPECT_THROW(drawDimsB1(m, canvas(), 0, 0), CalcFailure);
}

// Rectangle layout of an HSQ section: top plate 1-2, webs 3-4 and 5-6,
// bottom plate 7-8 (h 300 overall, bottom plate 20 thick).
void publishHSQ(Model& m) {
  const float pts[9][2] = {{0, 0},    {50, 0},   {250, 15}, {80, 15},
                           {90, 280}, {210, 15}, {220, 280}, {0, 280},
                           {300, 300}};
  for (int i = 1; i <= 8; ++i) test::setPoint(m, i, pts[i][0], pts[i][1]);
  m.outlineRectCount = 4;
  m.outlineWidth = 300;
  m.outlineHeight = 300;
  m.outlineOffsetX = 150;
  m.outlineOffsetY = 180;
}

TEST_F(OutlineTest, RectanglesAreBoxesFromCorner2kMinus1To2k) {
  publishHSQ(m);
  m.sectionType = section::HSQSym;
  canvas().FillStyle = fill_style::Solid;
  drawDimsB1B2(m, canvas(), 10, 20);
  auto boxes = surface.of(DrawCall::Rectangle);
  ASSERT_EQ(boxes.size(), 4u);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_NEAR(boxes[k - 1].points[0].x, 10 + m.outlinePoint[2 * k - 1][0], kTol);
    EXPECT_NEAR(boxes[k - 1].points[1].y, 20 + m.outlinePoint[2 * k][1], kTol);
    // The fill is the target's: the routine requests none itself.
    EXPECT_EQ(boxes[k - 1].brush.style, fill_style::Solid);
  }
  // h leaves the bottom plate out: yb = 300 - (300 - 280) = 280; the
  // dimension line stands at 1.1 W + m/2 = 330 + 15.
  EXPECT_TRUE(hasLine({10 + 345, 20 + 0}, {10 + 345, 20 + 280}));
  EXPECT_NE(text("b2"), nullptr);
}

struct WidthTextCase {
  const char* name;
  int16_t type;
  float b1, b2;  // flange widths of types 22 and 27
  const char* text;  // "" = the position is set and nothing printed
};

class WidthText : public OutlineTest,
                  public ::testing::WithParamInterface<WidthTextCase> {};

TEST_P(WidthText, NamesTheDimensionByFamily) {
  const auto& c = GetParam();
  publishHSQ(m);
  m.sectionType = c.type;
  m.b1ISingleSym = c.b1;
  m.b2ISingleSym = c.b2;
  m.b1BoxNonSym = c.b1;
  m.b2BoxNonSym = c.b2;
  drawDimsB1B2(m, canvas(), 0, 0);
  // Texts: Z, Y, the width text if any, h.
  auto t = texts();
  if (*c.text) {
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[2].text, c.text);
    // Centred by the width of "b" whatever the text: W/2 - 5.5/2.
    EXPECT_NEAR(t[2].points[0].x, 150 - kCharW / 2, kTol);
  } else {
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[2].text, "h");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Families, WidthText,
    ::testing::Values(
        WidthTextCase{"ISingleSymWiderTop", section::ISingleSym, 300, 200, "b1"},
        WidthTextCase{"ISingleSymWiderBottom", section::ISingleSym, 200, 300, "b2"},
        WidthTextCase{"ISingleSymEqual", section::ISingleSym, 250, 250, "b2"},
        WidthTextCase{"Box", section::Box, 0, 0, "b"},
        WidthTextCase{"HSQSym", section::HSQSym, 0, 0, "b2"},
        WidthTextCase{"HSQNonSym", section::HSQNonSym, 0, 0, "b2"},
        WidthTextCase{"Tee", section::Tee, 0, 0, "b"},
        WidthTextCase{"BoxNonSymWiderTop", section::BoxNonSym, 400, 300, "b1"},
        WidthTextCase{"BoxNonSymEqual", section::BoxNonSym, 300, 300, "b2"},
        WidthTextCase{"PlateFlatbar", section::PlateFlatbar, 0, 0, "b1"},
        WidthTextCase{"PlateLWeld", section::PlateLWeld, 0, 0, "b1"},
        WidthTextCase{"PlateTee", section::PlateTee, 0, 0, "b1"},
        WidthTextCase{"OtherType", section::HEA, 0, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OutlineTest, PlateSectionsDimensionTheStiffenerBelowThePlate) {
  // Plate 400 x 12 (points 1-2), flat bar 10 x 150 (points 3-4).
  test::setPoint(m, 1, 0, 0);
  test::setPoint(m, 2, 400, 12);
  test::setPoint(m, 3, 195, 12);
  test::setPoint(m, 4, 205, 162);
  m.sectionType = section::PlateFlatbar;
  m.outlineRectCount = 2;
  m.outlineWidth = 400;
  m.outlineHeight = 162;
  m.outlineOffsetX = 200;
  m.outlineOffsetY = 40;
  drawDimsB1B2(m, canvas(), 0, 0);
  // m = 40 (W > H); height line at 1.1 x 400 + 20 from yt = 12 to 162.
  EXPECT_TRUE(hasLine({460, 12}, {460, 162}));
  EXPECT_TRUE(hasLine({440, 12}, {480, 12}));
}

TEST_F(OutlineTest, ContourWithPlateDrawsTheStiffenerThenThePlate) {
  // Angle stiffener as a 9-point contour below a plate 300 x 10 whose
  // corners are points 10 and 11.
  const float pts[12][2] = {{0, 0},    {140, 10}, {150, 10}, {150, 110},
                            {200, 110}, {200, 118}, {142, 118}, {142, 118},
                            {140, 110}, {140, 10}, {0, 0},    {300, 10}};
  for (int i = 1; i <= 11; ++i) test::setPoint(m, i, pts[i][0], pts[i][1]);
  m.sectionType = section::PlateL;
  m.outlineCount = 9;
  m.innerOutlineEnd = 1;
  m.outlineRectCount = 1;
  m.outlineWidth = 300;
  m.outlineHeight = 118;
  m.outlineOffsetX = 165;
  m.outlineOffsetY = 30;
  drawDimsB1(m, canvas(), 0, 0);
  auto lines = surface.of(DrawCall::Line);
  EXPECT_NEAR(lines[0].points[0].x, 140, kTol);
  EXPECT_NEAR(lines[7].points[1].x, 140, kTol);  // segment 8 ends at point 9
  auto boxes = surface.of(DrawCall::Rectangle);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NEAR(boxes[0].points[1].x, 300, kTol);
  // m = 30; h from the bottom of the plate (y 10) to 118 at x 330 + 15.
  EXPECT_TRUE(hasLine({345, 10}, {345, 118}));
  EXPECT_NE(text("b1"), nullptr);
}

TEST_F(OutlineTest, TheTubeIsTwoCirclesWithItsDiameter) {
  // Tube 168.3 x 8: the record gives only its extents.
  m.sectionType = section::Tube;
  m.d = 168.3f;
  m.tw = 8;
  m.outlineWidth = 168.3f;
  m.outlineHeight = 168.3f;
  m.outlineOffsetX = 168.3f / 2;
  m.outlineOffsetY = 168.3f / 2;
  drawTubeDims(m, canvas(), 100, 100);
  auto circles = surface.of(DrawCall::Ellipse);
  ASSERT_EQ(circles.size(), 2u);
  const double c = 100 + 168.3f / 2;
  EXPECT_NEAR(circles[0].points[0].x, c, kTol);
  EXPECT_NEAR(circles[0].rx, 168.3f / 2, kTol);
  EXPECT_NEAR(circles[1].rx, (168.3f - 16) / 2, kTol);
  // No width dimension: 3 + 3 axis lines, 3 height lines; texts Z, Y, d.
  EXPECT_EQ(surface.of(DrawCall::Line).size(), 9u);
  ASSERT_EQ(texts().size(), 3u);
  EXPECT_EQ(texts()[2].text, "d");
  // The y axis ends at ox - 0.6 H = -0.1 d, like every other section.
  EXPECT_TRUE(hasLine({c, c}, {100 - 16.83f, c}));
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
