#include "graphics/picture_store.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "graphics/button_pictures.h"
#include "graphics/canvas.h"
#include "graphics/dynamics_pictures.h"
#include "graphics/info_pictures.h"
#include "graphics/section_pictures.h"
#include "support/recording_surface.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::DrawCall;
using test::RecordingSurface;

// Every device point a call touches (circles by their extent).
std::vector<DrawPoint> touched(const DrawCall& c) {
  if (c.kind == DrawCall::Ellipse || c.kind == DrawCall::Arc || c.kind == DrawCall::Pie) {
    const DrawPoint p = c.points.front();
    return {{p.x - c.rx, p.y - c.ry}, {p.x + c.rx, p.y + c.ry}};
  }
  return c.points;
}

struct Extent {
  DrawPoint lo{1e300, 1e300}, hi{-1e300, -1e300};
};

Extent extentOf(const RecordingSurface& s, bool withText = false) {
  Extent e;
  for (const auto& c : s.calls) {
    if (c.kind == DrawCall::Text && !withText) continue;
    for (const auto& p : touched(c)) {
      e.lo.x = std::min(e.lo.x, p.x), e.lo.y = std::min(e.lo.y, p.y);
      e.hi.x = std::max(e.hi.x, p.x), e.hi.y = std::max(e.hi.y, p.y);
    }
  }
  return e;
}

// The pictures of a size of their own (the member input windows' pictures
// fill the rectangle they are given).
std::vector<std::string> everyPicture() {
  std::vector<std::string> all = sectionPictureNames();
  for (const auto* list : {&buttonPictureNames(), &infoPictureNames(), &dynamicsPictureNames()})
    all.insert(all.end(), list->begin(), list->end());
  return all;
}

TEST(PictureStore, EveryPictureHasASizeAndDrawsWithinItsRectangle) {
  const auto names = everyPicture();
  EXPECT_EQ(names.size(), sectionPictureNames().size() + buttonPictureNames().size() +
                              infoPictureNames().size() + dynamicsPictureNames().size());
  for (const std::string& name : names) {
    const auto size = storedPictureSize(name);
    ASSERT_TRUE(size.has_value()) << name;
    EXPECT_GT(size->width, 0) << name;
    RecordingSurface s(400, 400);
    // A rectangle of other proportions than the picture's, off the origin.
    ASSERT_TRUE(drawStoredPicture(s, name, {30, 40}, 300, 200)) << name;
    ASSERT_FALSE(s.calls.empty()) << name;
    const Extent e = extentOf(s);
    // Pen widths may reach a unit past an edge.
    EXPECT_GE(e.lo.x, 29) << name;
    EXPECT_GE(e.lo.y, 39) << name;
    EXPECT_LE(e.hi.x, 331) << name;
    EXPECT_LE(e.hi.y, 241) << name;
  }
}

// Drawn at its own size, no line of a picture leaves it (the centre lines;
// a pen's width may reach past an edge): the hatched ground under a
// roller support stays on its button.
TEST(PictureStore, AtItsOwnSizeEveryLineStaysInside) {
  for (const std::string& name : everyPicture()) {
    const auto size = storedPictureSize(name);
    ASSERT_TRUE(size.has_value()) << name;
    RecordingSurface s(size->width, size->height);
    ASSERT_TRUE(drawStoredPicture(s, name, {0, 0}, size->width, size->height)) << name;
    const Extent e = extentOf(s);
    EXPECT_GE(e.lo.x, -0.01) << name;
    EXPECT_GE(e.lo.y, -0.01) << name;
    EXPECT_LE(e.hi.x, size->width + 0.01) << name;
    EXPECT_LE(e.hi.y, size->height + 0.01) << name;
  }
}

TEST(PictureStore, NoNameIsHeldTwice) {
  auto names = everyPicture();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

TEST(PictureStore, AnUnknownNameDrawsNothing) {
  RecordingSurface s;
  EXPECT_FALSE(drawStoredPicture(s, "picture_db.pic99", {0, 0}, 100, 100));
  EXPECT_FALSE(drawStoredPicture(s, "", {0, 0}, 100, 100));
  EXPECT_FALSE(storedPictureSize("no picture").has_value());
  EXPECT_TRUE(s.calls.empty());
}

// A pane's picture stands at its own size in the top-left corner.
TEST(PictureStore, APanesPictureIsDrawnAtItsOwnSize) {
  RecordingSurface s(900, 700);
  s.canvas().SetPicture("InfoULS.pic1");
  const auto size = storedPictureSize("InfoULS.pic1");
  const Extent e = extentOf(s);
  EXPECT_NEAR(e.lo.x, 0, 1);
  EXPECT_NEAR(e.lo.y, 0, 1);
  EXPECT_NEAR(e.hi.x, size->width, 1);
  EXPECT_NEAR(e.hi.y, size->height, 1);
}

TEST(SectionShape, TheCrossSectionAloneFillsTheButton) {
  for (const char* name : {"picture_db.pic01", "picture_db.pic10", "picture_bu.pic31",
                           "picture_sp.pic54", "picture_uk.picpfc"}) {
    RecordingSurface s(48, 48);
    ASSERT_TRUE(drawSectionShape(s, name, {0, 0}, 48, 48)) << name;
    EXPECT_TRUE(s.of(DrawCall::Text).empty()) << "no symbols: " << name;
    EXPECT_TRUE(s.of(DrawCall::Line).empty()) << "no axes or dimensions: " << name;
    const Extent e = extentOf(s);
    // A twentieth of margin on each side of the limiting dimension.
    const double w = e.hi.x - e.lo.x, h = e.hi.y - e.lo.y;
    EXPECT_NEAR(std::max(w, h), 0.9 * 48, 1.0) << name;
    EXPECT_NEAR((e.lo.x + e.hi.x) / 2, 24, 1.0) << "centred: " << name;
    EXPECT_NEAR((e.lo.y + e.hi.y) / 2, 24, 1.0) << "centred: " << name;
  }
  RecordingSurface s;
  EXPECT_FALSE(drawSectionShape(s, "picture_db.pic_blank", {0, 0}, 48, 48));
}

TEST(SectionShape, FlangeLoadingShowsItsLoadsInBlue) {
  RecordingSurface plain(48, 48), loaded(48, 48);
  drawButtonPicture(plain, "pic_hsq1", {0, 0}, 48, 48);
  drawButtonPicture(loaded, "pic_hsq1L", {0, 0}, 48, 48);
  EXPECT_TRUE(plain.of(DrawCall::Line).empty());
  const auto lines = loaded.of(DrawCall::Line);
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& l : lines) {
    EXPECT_EQ(l.pen.colour, kBlue);
    EXPECT_DOUBLE_EQ(l.points[0].x, l.points[1].x) << "vertical";
  }
}

// The support symbols of each case: a pin and rollers (triangles, hinge and
// rollers as circles), fixed walls (lines only), springs (a coil each).
TEST(SupportPictures, EachCaseHasItsSymbols) {
  struct Row {
    int supportCase;
    std::size_t triangles, circles, coils;
  };
  for (const Row& r : {Row{0, 2, 3, 0}, Row{1, 1, 1, 0}, Row{2, 0, 0, 0}, Row{3, 2, 2, 2},
                       Row{4, 0, 0, 0}, Row{5, 2, 2, 1}}) {
    RecordingSurface s(80, 34);
    ASSERT_TRUE(drawButtonPicture(s, "support" + std::to_string(r.supportCase), {0, 0}, 80, 34));
    EXPECT_EQ(s.of(DrawCall::Polygon).size(), r.triangles) << r.supportCase;
    EXPECT_EQ(s.of(DrawCall::Ellipse).size(), r.circles) << r.supportCase;
    EXPECT_EQ(s.of(DrawCall::Polyline).size(), r.coils) << r.supportCase;
  }
  RecordingSurface s;
  EXPECT_FALSE(drawButtonPicture(s, "support6", {0, 0}, 80, 34));
}

TEST(SheetDrawing, ScalesUniformlyAndCentres) {
  RecordingSurface s(400, 400);
  Sheet g(s, {10, 20}, 200, 100, 100, 100);
  EXPECT_DOUBLE_EQ(g.scale(), 1.0);
  EXPECT_DOUBLE_EQ(g.at({0, 0}).x, 60);  // (200 - 100) / 2 to the right
  EXPECT_DOUBLE_EQ(g.at({0, 0}).y, 20);
  EXPECT_DOUBLE_EQ(g.at({100, 100}).x, 160);
  g.line({0, 0}, {10, 0}, kBlack, 0.3);
  EXPECT_DOUBLE_EQ(s.calls.back().pen.width, 1) << "at least a device unit wide";
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
