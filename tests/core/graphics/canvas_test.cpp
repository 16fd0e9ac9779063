// The drawing target: user scale, drawing state, and what each operation
// draws and leaves behind. Surfaces are recordings with fixed metrics: a
// character is 0.5 x FontSize device units wide, a line 1.5 x FontSize high.
#include "graphics/canvas.h"

#include <gtest/gtest.h>

#include <numbers>

#include "model/errors.h"
#include "support/recording_surface.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::DrawCall;
using test::RecordingSurface;

constexpr double kTol = 1e-9;  // pure double arithmetic

struct MappingCase {
  const char* name;
  double x1, y1, x2, y2;  // Scale corners
  double ux, uy;          // a user point
  double dx, dy;          // its device point on a 200 x 100 surface
};

class CanvasScale : public ::testing::TestWithParam<MappingCase> {};

TEST_P(CanvasScale, MapsUserPointsToTheDevice) {
  const auto& c = GetParam();
  RecordingSurface s(200, 100);
  Canvas& t = s.canvas();
  t.Scale(c.x1, c.y1, c.x2, c.y2);
  EXPECT_NEAR(t.deviceX(c.ux), c.dx, kTol);
  EXPECT_NEAR(t.deviceY(c.uy), c.dy, kTol);
  EXPECT_NEAR(t.userX(c.dx), c.ux, kTol);
  EXPECT_NEAR(t.userY(c.dy), c.uy, kTol);
  EXPECT_EQ(t.ScaleMode(), scale_mode::User);
  EXPECT_DOUBLE_EQ(t.ScaleLeft(), c.x1);
  EXPECT_DOUBLE_EQ(t.ScaleTop(), c.y1);
  EXPECT_DOUBLE_EQ(t.ScaleWidth(), c.x2 - c.x1);
  EXPECT_DOUBLE_EQ(t.ScaleHeight(), c.y2 - c.y1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasScale,
    ::testing::Values(
        // y down: (50, 25) of (0,0)-(100,100) -> (50 * 2, 25 * 1)
        MappingCase{"YDown", 0, 0, 100, 100, 50, 25, 100, 25},
        // y up, as the diagram panes: (0,100)-(100,0); y 25 is 3/4 down
        MappingCase{"YUp", 0, 100, 100, 0, 10, 25, 20, 75},
        // the report page of 4000 x 5000 with y up: (1000, 1000) ->
        // (1000 * 200/4000, (5000-1000) * 100/5000) = (50, 80)
        MappingCase{"ReportPage", 0, 5000, 4000, 0, 1000, 1000, 50, 80},
        // shifted origin: (-50,-10)-(50,10); (0, 0) is the centre
        MappingCase{"Centred", -50, -10, 50, 10, 0, 0, 100, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasTest, FixedScaleModesFollowTheResolution) {
  // 96 device units per inch; 1440 twips per inch.
  RecordingSurface s(227, 228, 96);
  Canvas& t = s.canvas();
  EXPECT_EQ(t.ScaleMode(), scale_mode::Twips);  // a new target
  EXPECT_NEAR(t.deviceX(1440), 96, kTol);
  EXPECT_NEAR(t.ScaleWidth(), 227.0 / 96 * 1440, kTol);  // 3405
  EXPECT_NEAR(t.Width(), 3405, kTol);
  t.setScaleMode(scale_mode::Millimetres);
  EXPECT_NEAR(t.ScaleHeight(), 228.0 / 96 * 25.4, kTol);  // 60.325 mm
  EXPECT_NEAR(t.deviceY(25.4), 96, kTol);
  t.setScaleMode(scale_mode::Pixels);
  EXPECT_NEAR(t.ScaleWidth(), 227, kTol);
  t.setScaleMode(scale_mode::Characters);  // 120 x 240 twips
  EXPECT_NEAR(t.deviceX(1), 8, kTol);      // 120 / 1440 * 96
  EXPECT_NEAR(t.deviceY(1), 16, kTol);     // 240 / 1440 * 96
  t.Scale(0, 0, 10, 10);
  t.Scale();  // back to twips
  EXPECT_EQ(t.ScaleMode(), scale_mode::Twips);
  EXPECT_DOUBLE_EQ(t.ScaleLeft(), 0);
}

TEST(CanvasTest, ScalePropertiesSwitchToTheUserScale) {
  RecordingSurface s(200, 100);
  Canvas& t = s.canvas();
  t.setScaleMode(scale_mode::Pixels);
  t.setScaleLeft(0);
  t.setScaleTop(5000);
  t.setScaleWidth(3800);
  t.setScaleHeight(-5000);  // the report's elevation frame, y up
  EXPECT_EQ(t.ScaleMode(), scale_mode::User);
  EXPECT_NEAR(t.deviceY(0), 100, kTol);
  EXPECT_NEAR(t.deviceX(3800), 200, kTol);
}

TEST(CanvasTest, AScaleOfNoExtentIsRefusedAndTheOldOneKept) {
  RecordingSurface s(200, 100);
  Canvas& t = s.canvas();
  t.Scale(0, 0, 10, 10);
  EXPECT_THROW(t.Scale(0, 0, 0, 0), CalcFailure);
  EXPECT_THROW(t.Scale(5, 0, 5, 10), CalcFailure);
  EXPECT_THROW(t.setScaleHeight(0), CalcFailure);
  EXPECT_DOUBLE_EQ(t.ScaleWidth(), 10);
  EXPECT_DOUBLE_EQ(t.ScaleHeight(), 10);
}

TEST(CanvasTest, AChangeOfScaleKeepsTheTextPositionOnTheDevice) {
  RecordingSurface s(200, 100, 96);
  Canvas& t = s.canvas();
  t.CurrentX = 720;  // twips: half an inch = 48 device units
  t.CurrentY = 1440;
  t.Scale(0, 0, 100, 100);  // 2 units across, 1 down per user unit
  EXPECT_NEAR(t.CurrentX, 24, kTol);
  EXPECT_NEAR(t.CurrentY, 96, kTol);
}

TEST(CanvasTest, LinesUseTheStateAndMoveTheTextPosition) {
  RecordingSurface s(100, 100);
  Canvas& t = s.canvas();
  t.Scale(0, 100, 100, 0);
  t.ForeColor = kBlue;
  t.DrawWidth = 2;
  t.Line(10, 20, 30, 40);
  t.DrawWidth = 1;
  t.DrawStyle = line_style::DashDot;
  t.Line(0, 0, 5, 5, kRed);
  t.LineTo(50, 5);

  auto lines = s.of(DrawCall::Line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NEAR(lines[0].points[0].x, 10, kTol);
  EXPECT_NEAR(lines[0].points[0].y, 80, kTol);  // 100 - 20, y up
  EXPECT_NEAR(lines[0].points[1].y, 60, kTol);
  EXPECT_EQ(lines[0].pen.colour, kBlue);
  EXPECT_EQ(lines[0].pen.width, 2);
  EXPECT_EQ(lines[1].pen.colour, kRed);  // the colour argument
  EXPECT_EQ(lines[1].pen.style, line_style::DashDot);
  // LineTo starts where the last line ended.
  EXPECT_NEAR(lines[2].points[0].x, 5, kTol);
  EXPECT_NEAR(lines[2].points[0].y, 95, kTol);
  EXPECT_DOUBLE_EQ(t.CurrentX, 50);
  EXPECT_DOUBLE_EQ(t.CurrentY, 5);
}

TEST(CanvasTest, LinePatternsApplyOnlyToThinLines) {
  RecordingSurface s;
  Canvas& t = s.canvas();
  t.DrawStyle = line_style::Dash;
  t.DrawWidth = 2;
  t.Line(0, 0, 10, 10);
  EXPECT_EQ(s.of(DrawCall::Line)[0].pen.style, line_style::Solid);
}

TEST(CanvasTest, BoxesTakeTheFillSettingsOrTheirLineColour) {
  RecordingSurface s(100, 100);
  Canvas& t = s.canvas();
  t.Scale(0, 0, 100, 100);
  t.ForeColor = kBlack;
  t.FillColor = kLightGrey;
  t.FillStyle = fill_style::Solid;
  t.LineBox(10, 10, 20, 30);
  t.FillStyle = fill_style::Transparent;
  t.LineBox(0, 0, 5, 5, kBlue);
  t.LineBoxFilled(1, 2, 3, 4, kRed);

  auto boxes = s.of(DrawCall::Rectangle);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].pen.colour, kBlack);
  EXPECT_EQ(boxes[0].brush.style, fill_style::Solid);
  EXPECT_EQ(boxes[0].brush.colour, kLightGrey);
  EXPECT_EQ(boxes[1].pen.colour, kBlue);
  EXPECT_EQ(boxes[1].brush.style, fill_style::Transparent);
  EXPECT_EQ(boxes[2].brush.style, fill_style::Solid);  // BF: filled ...
  EXPECT_EQ(boxes[2].brush.colour, kRed);               // ... in its colour
  EXPECT_DOUBLE_EQ(t.CurrentX, 3);
  EXPECT_DOUBLE_EQ(t.CurrentY, 4);
}

TEST(CanvasTest, CirclesAreRoundOnTheDeviceWithTheRadiusInXUnits) {
  // 2 device units per user unit across, 4 down.
  RecordingSurface s(200, 200);
  Canvas& t = s.canvas();
  t.Scale(0, 0, 100, 50);
  t.FillStyle = fill_style::Solid;
  t.FillColor = kBlack;
  t.Circle(50, 25, 10);
  auto e = s.of(DrawCall::Ellipse);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_NEAR(e[0].points[0].x, 100, kTol);
  EXPECT_NEAR(e[0].points[0].y, 100, kTol);
  EXPECT_NEAR(e[0].rx, 20, kTol);  // 10 x 2
  EXPECT_NEAR(e[0].ry, 20, kTol);  // round, not 10 x 4
  EXPECT_EQ(e[0].brush.style, fill_style::Solid);
  EXPECT_DOUBLE_EQ(t.CurrentX, 50);
  EXPECT_DOUBLE_EQ(t.CurrentY, 25);

  t.Circle(50, 25, 10, kRed, std::nullopt, std::nullopt, 0.5);
  e = s.of(DrawCall::Ellipse);
  EXPECT_NEAR(e[1].rx, 20, kTol);  // aspect below 1: r is the width
  EXPECT_NEAR(e[1].ry, 10, kTol);
  EXPECT_EQ(e[1].pen.colour, kRed);
}

TEST(CanvasTest, ArcsRunCounterClockwiseFromStartToEnd) {
  constexpr double pi = std::numbers::pi;
  constexpr double piSingle = 3.1415927f;  // pi as the spring symbols store it
  RecordingSurface s(100, 100);
  Canvas& t = s.canvas();
  t.Scale(0, 100, 100, 0);
  t.Circle(50, 50, 10, kBlack, 0, piSingle);  // upper half
  t.Circle(50, 50, 10, kBlack, piSingle, 0);  // lower half
  t.ForeColor = kBlue;
  t.Arc(50, 50, 35, 0.15, pi);  // colour left out: ForeColor

  auto arcs = s.of(DrawCall::Arc);
  ASSERT_EQ(arcs.size(), 3u);
  EXPECT_NEAR(arcs[0].start, 0, kTol);
  EXPECT_NEAR(arcs[0].span, piSingle, kTol);
  EXPECT_NEAR(arcs[1].start, piSingle, kTol);
  EXPECT_NEAR(arcs[1].span, 2 * pi - piSingle, kTol);  // on through 3/2 pi
  EXPECT_EQ(arcs[2].pen.colour, kBlue);
  EXPECT_NEAR(arcs[2].span, pi - 0.15, kTol);
  EXPECT_TRUE(s.of(DrawCall::Line).empty());
}

TEST(CanvasTest, NegativeArcAnglesDrawRadiiAndPies) {
  constexpr double pi = std::numbers::pi;
  RecordingSurface s(100, 100);
  Canvas& t = s.canvas();
  t.Scale(0, 0, 100, 100);
  t.Circle(50, 50, 10, kBlack, -pi / 2, pi);  // arc and one radius
  auto lines = s.of(DrawCall::Line);
  ASSERT_EQ(lines.size(), 1u);
  // The radius to pi/2, straight up on the page: (50, 50 - 10).
  EXPECT_NEAR(lines[0].points[1].x, 50, kTol);
  EXPECT_NEAR(lines[0].points[1].y, 40, kTol);
  t.Circle(50, 50, 10, kBlack, -0.5, -1.5);  // both negative: a pie
  auto pies = s.of(DrawCall::Pie);
  ASSERT_EQ(pies.size(), 1u);
  EXPECT_NEAR(pies[0].start, 0.5, kTol);
  EXPECT_NEAR(pies[0].span, 1.0, kTol);
  EXPECT_THROW(t.Circle(50, 50, 10, kBlack, 0, 7), CalcFailure);
}

TEST(CanvasTest, PrintEndingTheLineGoesToTheLeftEdgeOfTheNextLine) {
  // 2 device units per user unit both ways; 10 pt: line 15, char 5 units.
  RecordingSurface s(200, 200);
  Canvas& t = s.canvas();
  t.Scale(10, 0, 110, 100);
  t.FontSize = 10;
  t.ForeColor = kBlue;
  t.CurrentX = 40;
  t.CurrentY = 20;
  t.Print("Hi");

  auto texts = s.of(DrawCall::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "Hi");
  EXPECT_NEAR(texts[0].points[0].x, 60, kTol);  // (40 - 10) x 2
  EXPECT_NEAR(texts[0].points[0].y, 40, kTol);  // top-left corner
  EXPECT_EQ(texts[0].colour, kBlue);
  EXPECT_EQ(texts[0].font.size, 10);
  EXPECT_DOUBLE_EQ(t.CurrentX, 10);          // the scale's left edge
  EXPECT_NEAR(t.CurrentY, 20 + 7.5, kTol);   // one line: 15 / 2
}

TEST(CanvasTest, PrintStayingOnTheLineMovesRightOfTheText) {
  RecordingSurface s(200, 200);
  Canvas& t = s.canvas();
  t.Scale(0, 0, 100, 100);
  t.FontSize = 10;
  t.CurrentX = 40;
  t.CurrentY = 20;
  t.Print("L = ", AfterPrint::StayOnLine);
  EXPECT_NEAR(t.CurrentX, 40 + 4 * 5 / 2.0, kTol);  // 4 chars x 5 units / 2
  EXPECT_DOUBLE_EQ(t.CurrentY, 20);
  t.Print("3.000 m");
  auto texts = s.of(DrawCall::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NEAR(texts[1].points[0].x, 100, kTol);  // 50 x 2
}

TEST(CanvasTest, TextGoesDownThePageWhenYGrowsUpward) {
  // y up: 100 user units over 200 device units; 10 pt line = 15 units.
  RecordingSurface s(200, 200);
  Canvas& t = s.canvas();
  t.Scale(0, 100, 100, 0);
  t.FontSize = 10;
  EXPECT_NEAR(t.TextHeight("B"), -7.5, kTol);  // signed like the scale
  EXPECT_NEAR(t.TextWidth("b"), 2.5, kTol);
  t.CurrentX = 10;
  t.CurrentY = 90;
  t.Print("one\ntwo");
  auto texts = s.of(DrawCall::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NEAR(texts[0].points[0].y, 20, kTol);   // (100 - 90) x 2
  EXPECT_NEAR(texts[1].points[0].y, 35, kTol);   // one line lower
  EXPECT_NEAR(texts[1].points[0].x, 0, kTol);    // from the left edge
  EXPECT_NEAR(t.CurrentY, 90 - 2 * 7.5, kTol);   // two lines down
  EXPECT_NEAR(t.TextHeight("a\nb"), -15, kTol);
  EXPECT_NEAR(t.TextWidth("ab\nabcd"), 10, kTol);  // the widest line
}

TEST(CanvasTest, FontStateReachesTheSurface) {
  RecordingSurface s;
  Canvas& t = s.canvas();
  t.FontName = "Arial";
  t.FontSize = 9;
  t.FontBold = true;
  t.FontItalic = true;
  t.FontUnderline = true;
  t.Print("Lateral Load");
  auto f = s.of(DrawCall::Text)[0].font;
  EXPECT_EQ(f.name, "Arial");
  EXPECT_EQ(f.size, 9);
  EXPECT_TRUE(f.bold);
  EXPECT_TRUE(f.italic);
  EXPECT_TRUE(f.underline);
}

TEST(CanvasTest, ClsClearsToTheBackgroundAndKeepsThePicture) {
  RecordingSurface s;
  Canvas& t = s.canvas();
  t.BackColor = kSystemWindow;
  t.Scale(0, 100, 100, 0);
  t.CurrentX = 30;
  t.CurrentY = 40;
  t.Cls();
  ASSERT_EQ(s.calls.size(), 1u);
  EXPECT_EQ(s.calls[0].kind, DrawCall::Clear);
  EXPECT_EQ(s.calls[0].colour, kSystemWindow);
  EXPECT_DOUBLE_EQ(t.CurrentX, 0);
  EXPECT_DOUBLE_EQ(t.CurrentY, 0);

  s.forget();
  t.SetPicture("picture_db.pic01");
  // Cleared, then the stored picture at its own size in the corner: first
  // its white sheet with the frame, 227 x 228 pixels.
  const size_t drawn = s.calls.size();
  ASSERT_GT(drawn, 2u);
  EXPECT_EQ(s.calls[0].kind, DrawCall::Clear);
  ASSERT_EQ(s.calls[1].kind, DrawCall::Rectangle);
  EXPECT_NEAR(s.calls[1].points[0].x, 0, kTol);
  EXPECT_NEAR(s.calls[1].points[1].x, 226, kTol);
  EXPECT_NEAR(s.calls[1].points[1].y, 227, kTol);
  EXPECT_EQ(s.calls[1].brush.colour, kWhite);

  // Each clear shows the picture again.
  s.forget();
  t.Cls();
  EXPECT_EQ(s.calls.size(), drawn);
  EXPECT_EQ(s.calls[0].kind, DrawCall::Clear);
  EXPECT_EQ(s.calls[1].kind, DrawCall::Rectangle);

  s.forget();
  t.SetPicture("");  // the empty picture: cleared, nothing shown
  t.Cls();
  t.SetPicture("bucklingz5");  // no such stored picture: nothing shown
  EXPECT_EQ(s.calls.size(), 3u);
  EXPECT_EQ(s.of(DrawCall::Clear).size(), 3u);
}

TEST(CanvasTest, PaintPictureStretchesIntoAUserRectangle) {
  RecordingSurface s(200, 200);
  Canvas& t = s.canvas();
  t.Scale(0, 100, 100, 0);  // y up
  t.CurrentX = 5;
  t.FontSize = 11;
  t.PaintPicture("picture_db.pic01", 10, 50, 30, 20);
  // The sheet's frame fills the device rectangle from (10 x 2, (100 - 70)
  // x 2) = (20, 60), 60 x 40 pixels, to its last pixels (79, 99).
  ASSERT_FALSE(s.calls.empty());
  const DrawCall& frame = s.calls[0];
  ASSERT_EQ(frame.kind, DrawCall::Rectangle);
  EXPECT_NEAR(frame.points[0].x, 20, kTol);
  EXPECT_NEAR(frame.points[0].y, 60, kTol);
  EXPECT_NEAR(frame.points[1].x, 79, kTol);
  EXPECT_NEAR(frame.points[1].y, 99, kTol);
  // Nothing of the drawing state moves.
  EXPECT_DOUBLE_EQ(t.CurrentX, 5);
  EXPECT_DOUBLE_EQ(t.FontSize, 11);
  EXPECT_DOUBLE_EQ(t.ScaleTop(), 100);

  s.forget();
  t.PaintPicture("picture_db.pic99", 10, 50, 30, 20);  // no such stored picture
  EXPECT_TRUE(s.calls.empty());
}

TEST(CanvasTest, PointsAndPolylines) {
  RecordingSurface s(100, 100);
  Canvas& t = s.canvas();
  t.Scale(0, 0, 100, 100);
  t.DrawWidth = 3;
  t.PSet(5, 6, kRed);
  t.Polyline({{0, 0}, {10, 0}, {10, 10}});
  t.FillStyle = fill_style::Solid;
  t.Polygon({{0, 0}, {10, 0}, {5, 8}});
  auto p = s.of(DrawCall::Point);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].pen.width, 3);
  EXPECT_EQ(p[0].pen.colour, kRed);
  EXPECT_EQ(s.of(DrawCall::Polyline)[0].points.size(), 3u);
  EXPECT_EQ(s.of(DrawCall::Polygon)[0].brush.style, fill_style::Solid);
  EXPECT_DOUBLE_EQ(t.CurrentX, 5);
  EXPECT_DOUBLE_EQ(t.CurrentY, 8);
}

TEST(CanvasTest, StateThePlatformRefusesThrowsAndDrawsNothing) {
  RecordingSurface s;
  Canvas& t = s.canvas();
  t.DrawWidth = 0;
  EXPECT_THROW(t.Line(0, 0, 1, 1), CalcFailure);
  t.DrawWidth = 1;
  t.FontSize = 0;
  EXPECT_THROW(t.Print("x"), CalcFailure);
  EXPECT_THROW((void)t.TextWidth("x"), CalcFailure);
  t.FontSize = 8;
  t.FillStyle = 9;
  EXPECT_THROW(t.LineBox(0, 0, 1, 1), CalcFailure);
  EXPECT_THROW(t.setScaleMode(8), CalcFailure);
  EXPECT_TRUE(s.calls.empty());
}

TEST(CanvasTest, TheStateLivesWithTheSurface) {
  RecordingSurface s;
  s.canvas().ForeColor = kRed;
  s.canvas().Scale(0, 0, 10, 10);
  // A later routine that asks the same surface finds the state it left.
  Canvas& again = s.canvas();
  EXPECT_EQ(again.ForeColor, kRed);
  EXPECT_DOUBLE_EQ(again.ScaleWidth(), 10);
}

TEST(ColourTest, SchemeColoursResolveToTheClassicScheme) {
  EXPECT_EQ(plainColour(kBlue), 0xFF0000u);
  EXPECT_TRUE(isSystemColour(kSystemInactiveBorder));
  EXPECT_EQ(systemColourIndex(kSystemInactiveBorder), 11);
  EXPECT_EQ(plainColour(kSystemWindow), kWhite);
  EXPECT_EQ(plainColour(kSystemWindowText), kBlack);
  EXPECT_EQ(plainColour(kSystemInactiveBorder), 0xC8D0D4u);  // 212,208,200
  EXPECT_EQ(plainColour(0x80000063), kBlack);  // no such scheme colour
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
