/*
 * Draws the member pictures by name onto a recording surface and reads the recorded calls back as
 * geometry, colours and texts, so no pixels are compared. The small helpers reduce a recording to
 * what the tests ask of it: the box it covers, its texts, and its red or dashed strokes. They rely
 * on the first recorded call being the white ground, which the first test establishes. The tests
 * then go family by family through columns, length cases, load levels and web stiffeners, and the
 * last one repeats the drawing through a Canvas with its own scale.
 */
#include "graphics/member_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "graphics/canvas.h"
#include "support/recording_surface.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::DrawCall;
using test::RecordingSurface;

// The device box around every point a call touches (ellipses by their
// radii; texts by their top-left corner).
struct Box {
  // Starts inside out, so the first point added sets all four sides. A box with nothing added
  // keeps left above right, and would pass checks such as left >= 19 and right <= 221.
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  void add(DrawPoint p, double rx = 0, double ry = 0) {
    left = std::min(left, p.x - rx);
    right = std::max(right, p.x + rx);
    top = std::min(top, p.y - ry);
    bottom = std::max(bottom, p.y + ry);
  }
};

// What a picture draws after its white ground (the first call).
Box extent(const RecordingSurface& s) {
  Box b;
  // Starts at 1 because the ground fills the whole rectangle and would hide how far the drawing
  // itself reaches.
  for (std::size_t i = 1; i < s.calls.size(); ++i)
    for (const auto& p : s.calls[i].points) b.add(p, s.calls[i].rx, s.calls[i].ry);
  return b;
}

std::vector<std::string> texts(const RecordingSurface& s) {
  std::vector<std::string> out;
  for (const auto& c : s.of(DrawCall::Text)) out.push_back(c.text);
  return out;
}

int redLines(const RecordingSurface& s) {
  int n = 0;
  for (const auto& c : s.calls)
    if (c.kind == DrawCall::Line && c.pen.colour == kRed) ++n;
  return n;
}

// Only the buckled shape of a picture is expected to match both conditions, so the count tells
// whether that shape is there.
int dashedRedPolylines(const RecordingSurface& s) {
  int n = 0;
  for (const auto& c : s.of(DrawCall::Polyline))
    if (c.pen.colour == kRed && c.pen.style == line_style::Dash) ++n;
  return n;
}

TEST(MemberPictures, EveryPictureDrawsOnAWhiteGroundInsideItsRectangle) {
  // The terms add up to 30; a picture added to or dropped from the list must change this sum as
  // well.
  ASSERT_EQ(memberPictureNames().size(), 6u + 5u + 4u + 8u + 2u + 2u + 1u + 2u);
  for (const std::string& name : memberPictureNames()) {
    RecordingSurface s(400, 300);
    ASSERT_TRUE(drawMemberPicture(s, name, {20, 30}, 200, 100)) << name;
    // Also guards the box checks below, which an empty extent would pass.
    ASSERT_GT(s.calls.size(), 3u) << name;
    const DrawCall& ground = s.calls.front();
    EXPECT_EQ(ground.kind, DrawCall::Rectangle) << name;
    EXPECT_EQ(ground.brush.colour, kWhite) << name;
    EXPECT_EQ(ground.points, (std::vector<DrawPoint>{{20, 30}, {220, 130}})) << name;
    const Box b = extent(s);
    // The limits leave one unit beyond each edge of the rectangle, which spans 20 to 220 across
    // and 30 to 130 down.
    EXPECT_GE(b.left, 19.0) << name;
    EXPECT_LE(b.right, 221.0) << name;
    EXPECT_GE(b.top, 29.0) << name;
    EXPECT_LE(b.bottom, 131.0) << name;
  }
}

TEST(MemberPictures, AnUnknownNameDrawsNothing) {
  RecordingSurface s;
  // The z family ends at 5, while "bucklingy6" exists.
  EXPECT_FALSE(drawMemberPicture(s, "bucklingz6", {0, 0}, 50, 50));
  EXPECT_FALSE(drawMemberPicture(s, "loadl5", {0, 0}, 50, 50));
  // The name is known here; the zero width alone makes the call fail, and it must leave no ground
  // behind.
  EXPECT_FALSE(drawMemberPicture(s, "bucklingy1", {0, 0}, 0, 50));
  EXPECT_TRUE(s.calls.empty());
  EXPECT_EQ(memberPictureAspect("nothing"), 0);
}

// A column picture (64 x 84 sheet units) in a wide rectangle of 200 x 100:
// scaled by 100 / 84 and centred, so its sheet spans x = 20 + (200 -
// 64 x 100/84) / 2 = 81.9 to 158.1.
TEST(MemberPictures, APictureKeepsItsProportionsCentredInItsRectangle) {
  EXPECT_DOUBLE_EQ(memberPictureAspect("bucklingy1"), 64.0 / 84.0);
  RecordingSurface s(400, 300);
  drawMemberPicture(s, "bucklingy1", {20, 30}, 200, 100);
  const Box b = extent(s);
  const double k = 100.0 / 84.0, left = 20 + (200 - 64 * k) / 2;
  EXPECT_GE(b.left, left - 1);
  EXPECT_LE(b.right, left + 64 * k + 1);
  // At this scale 30 sheet units are about 35.7 device units. The lower bound catches a drawing
  // that has shrunk or is missing, which the two edge checks would let through.
  EXPECT_GT(b.right - b.left, 30 * k) << "the column, its supports and shape";
}

struct ColumnCase {
  int n;
  const char* factor;  // the text of the picture
};

class ColumnPictureTest : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnPictureTest, EachCaseShowsItsBuckledShapeAndFactor) {
  const ColumnCase c = GetParam();
  RecordingSurface y, z;
  // The rectangle has the size of the picture's sheet, so the scale is 1.
  drawMemberPicture(y, "bucklingy" + std::to_string(c.n), {0, 0}, 64, 84);
  EXPECT_EQ(texts(y), std::vector<std::string>{c.factor});
  EXPECT_EQ(dashedRedPolylines(y), c.n <= 4 ? 1 : 0);
  EXPECT_EQ(redLines(y), c.n == 5 ? 2 : 0) << "the red cross of case 5";
  // Case 6 has no z picture to compare with.
  if (c.n <= 5) {
    drawMemberPicture(z, "bucklingz" + std::to_string(c.n), {0, 0}, 64, 84);
    EXPECT_EQ(z.calls, y.calls) << "both axes show the same column";
  }
}

// Case 5 is absent because the test expects exactly one text, and that picture has none; it has
// its own test below.
INSTANTIATE_TEST_SUITE_P(Cases, ColumnPictureTest,
                         ::testing::Values(ColumnCase{1, "2.0"}, ColumnCase{2, "1.0"},
                                           ColumnCase{3, "0.7"}, ColumnCase{4, "0.5"},
                                           ColumnCase{6, "k"}));

TEST(MemberPictures, CaseFiveIsARedCrossWithoutAFactor) {
  RecordingSurface s;
  drawMemberPicture(s, "bucklingy5", {0, 0}, 64, 84);
  EXPECT_EQ(redLines(s), 2);
  EXPECT_EQ(dashedRedPolylines(s), 0);
  EXPECT_TRUE(texts(s).empty());
}

TEST(MemberPictures, LengthCasesShowTheirFactor) {
  const char* expected[] = {"k = 2.0", "k = 1.0", "k = 0.7", "k = 0.5"};
  for (int n = 1; n <= 4; ++n) {
    RecordingSurface s;
    drawMemberPicture(s, "latbuckl" + std::to_string(n), {0, 0}, 120, 56);
    EXPECT_EQ(texts(s), std::vector<std::string>{expected[n - 1]});
    EXPECT_EQ(dashedRedPolylines(s), 1);
  }
}

// The tip of the red load arrow (its head's lowest point) against the
// section (the twelve-cornered I outline): top flange, mid-height, bottom
// flange, above the section.
TEST(MemberPictures, TheLoadArrowPointsAtItsLevel) {
  for (const char* suffix : {"", "_22"}) {
    for (int n = 1; n <= 4; ++n) {
      const std::string name = "loadl" + std::to_string(n) + suffix;
      RecordingSurface s;
      drawMemberPicture(s, name, {0, 0}, 100, 100);
      std::vector<DrawPoint> section, head;
      // The shapes are recognised by corner count, and a later match replaces an earlier one. A
      // second red triangle in a picture could therefore be taken for the arrow head.
      for (const auto& c : s.of(DrawCall::Polygon)) {
        if (c.points.size() == 12) section = c.points;
        if (c.points.size() == 3 && c.brush.colour == kRed) head = c.points;
      }
      ASSERT_EQ(section.size(), 12u) << name;
      ASSERT_EQ(head.size(), 3u) << name;
      // Device y grows downward: the top of the section is its smallest y, and the arrow's tip is
      // the largest y of its head.
      double top = 1e9, bottom = -1e9, tip = -1e9;
      for (const auto& p : section) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
      for (const auto& p : head) tip = std::max(tip, p.y);
      switch (n) {
        case 1: EXPECT_NEAR(tip, top, 1e-9) << name; break;
        case 2: EXPECT_NEAR(tip, (top + bottom) / 2, 1e-9) << name; break;
        case 3: EXPECT_NEAR(tip, bottom, 1e-9) << name; break;
        case 4: EXPECT_LT(tip, top - 10) << name; break;
      }
      const bool za = std::ranges::count(texts(s), std::string("Za")) == 1;
      EXPECT_EQ(za, n == 4) << name;
      // Corners 0-1 span the top flange, 6-7 the bottom one.
      const double topWidth = section[1].x - section[0].x;
      // The outline runs round the section, so the bottom flange is passed from right to left;
      // taking corner 7 from corner 6 keeps the width positive.
      const double bottomWidth = section[6].x - section[7].x;
      if (*suffix)
        EXPECT_LT(topWidth, bottomWidth) << name << ": the narrower top flange";
      else
        EXPECT_DOUBLE_EQ(topWidth, bottomWidth) << name;
    }
  }
}

TEST(MemberPictures, LoadLevelPictureBySectionFamily) {
  // Family 22 gets the suffixed pictures, while 1 and 21 share the plain ones. Levels outside 1 to
  // 4 give an empty name.
  EXPECT_EQ(loadLevelPicture(1, 2), "loadl2");
  EXPECT_EQ(loadLevelPicture(21, 4), "loadl4");
  EXPECT_EQ(loadLevelPicture(22, 1), "loadl1_22");
  EXPECT_EQ(loadLevelPicture(22, 4), "loadl4_22");
  EXPECT_EQ(loadLevelPicture(1, 0), "");
  EXPECT_EQ(loadLevelPicture(22, 5), "");
}

TEST(MemberPictures, StiffenersDivideTheWebIntoPanelsOfSpacingA) {
  RecordingSurface without, with;
  drawMemberPicture(without, "cwebstiff0", {0, 0}, 120, 64);
  drawMemberPicture(with, "cwebstiff1", {0, 0}, 120, 64);
  // Comparing the two pictures cancels the rectangles they share, the ground among them, and
  // leaves the four that the stiffened one adds.
  EXPECT_EQ(with.of(DrawCall::Rectangle).size(), without.of(DrawCall::Rectangle).size() + 4);
  EXPECT_TRUE(texts(without).empty());
  EXPECT_EQ(texts(with), std::vector<std::string>{"a"});
}

// The stability report prints these pictures through the Canvas of its page
// in its own user scale.
TEST(MemberPictures, TheCanvasPaintsThemInItsUserScale) {
  RecordingSurface s(200, 200);
  Canvas& c = s.canvas();
  c.Scale(0, 100, 100, 0);  // y grows upward
  c.PaintPicture("bucklingz5", 10, 10, 50, 50);
  // User x 10 to 60 is device 20 to 120; user y 10 to 60 is device 180
  // down to 80.
  ASSERT_FALSE(s.calls.empty());
  // The ground covers the full 50 x 50 user rectangle, although the column picture is narrower.
  // Its top-left corner still comes first: user y 60 lies (100 - 60) x 2 = 80 device units down.
  EXPECT_EQ(s.calls.front().points, (std::vector<DrawPoint>{{20, 80}, {120, 180}}));
  EXPECT_EQ(redLines(s), 2);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
