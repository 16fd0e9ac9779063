// The stored pictures of the section families, drawn on a recorded pane of
// their own size (227 x 228 pixels at 96 dpi). Fixed metrics: a character
// is 0.5 x FontSize pixels wide.
#include "graphics/section_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "graphics/canvas.h"
#include "support/recording_surface.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::DrawCall;
using test::RecordingSurface;

constexpr double kW = 227, kH = 228;

// What each picture carries: its group's fill colours and every text on
// it, the dimension symbols its family's window uses (and, on the welded
// and plated sections, the fibre leaders t and b) besides the axes.
struct PictureCase {
  const char* name;
  std::vector<Colour> fills;
  std::set<std::string> texts;
};

const std::vector<Colour> kBlue{kRolledFill}, kYellow{kWeldedFill},
    kPlated{kPlateFill, kStiffenerFill}, kMagenta{kBritishFill};

const std::set<std::string> kRolledI{"b", "h", "r", "tw", "tf", "Y", "Z"};
const std::set<std::string> kTaperedI{"b", "h", "r", "tw", "tf", "b/4", "Y",
                                      "Z"};
const std::set<std::string> kChannel{"h", "b", "tw", "tf", "r",
                                     "es", "et", "1", "Y", "Z"};
const std::set<std::string> kTaperedChannel{"h",   "b",  "tw", "tf", "r1", "r2",
                                            "b/2", "es", "et", "Y",  "Z"};
const std::set<std::string> kHollow{"h", "b", "t", "r", "Y", "Z"};
const std::set<std::string> kTube{"d", "t", "Y", "Z"};
const std::set<std::string> kSingleSymI{"b1", "b2", "tf1", "tf2", "tw", "h",
                                        "ez", "zs", "sc",  "t",   "b",  "Y",
                                        "Z"};
const std::set<std::string> kFlushBox{"b", "h", "tf", "tw", "Y", "Z"};

const PictureCase kCases[] = {
    {"picture_db.pic01", kBlue, kRolledI},
    {"picture_db.pic02", kBlue, kRolledI},
    {"picture_db.pic03", kBlue, kRolledI},
    {"picture_db.pic04", kBlue, kRolledI},
    {"picture_db.pic05", kBlue, kChannel},
    {"picture_db.pic06", kBlue, kHollow},
    {"picture_db.pic07", kBlue, kHollow},
    {"picture_db.pic07_90", kBlue, kHollow},
    {"picture_db.pic08", kBlue, kHollow},
    {"picture_db.pic09", kBlue, kHollow},
    {"picture_db.pic09_90", kBlue, kHollow},
    {"picture_db.pic10", kBlue,
     {"h", "b", "t", "r", "ez", "ey", "u1", "u2", "v1", "v3", "alfa", "1", "2",
      "3", "U", "V", "Y", "Z"}},
    {"picture_db.pic11", kBlue,
     {"h", "b", "t", "r", "ez", "ey", "u1", "u2", "v1", "v2", "alfa", "1", "2",
      "3", "U", "V", "Y", "Z"}},
    {"picture_db.pic12", kBlue, kTube},
    {"picture_db.pic15", kBlue,
     {"b", "h", "r", "tw", "tf", "b/4", "Inner flange", "slope 14 %", "Y",
      "Z"}},
    {"picture_db.pic16", kBlue,
     {"h", "b", "tw", "tf", "r1", "r2", "b/2", "es", "et", "Inner flange",
      "slope 8 %", "Y", "Z"}},
    {"picture_bu.pic21", kYellow, {"b", "h", "tw", "tf", "Y", "Z"}},
    {"picture_bu.pic22", kYellow, kSingleSymI},
    {"picture_bu.pic22a", kYellow, kSingleSymI},
    {"picture_bu.pic23", kYellow, {"b", "h", "tf", "tw", "a", "Y", "Z"}},
    {"picture_bu.pic23a", kYellow, kFlushBox},
    {"picture_bu.pic23b", kYellow, kFlushBox},
    {"picture_bu.pic23c", kYellow, {"b = h", "h", "tf", "tw", "Y", "Z"}},
    {"picture_bu.pic24", kYellow,
     {"b1", "b2", "tf1", "tf2", "h", "tw", "ez", "t", "b", "Y", "Z"}},
    {"picture_bu.pic25", kYellow,
     {"b1", "b2", "tf1", "tf2", "h", "tw", "ez", "c", "t", "b", "Y", "Z"}},
    {"picture_bu.pic26", kYellow,
     {"b", "tf", "h", "tw", "ez", "t", "Y", "Z"}},
    {"picture_bu.pic27", kYellow,
     {"b1", "b2", "tf1", "tf2", "h", "tw", "c", "ez", "t", "b", "Y", "Z"}},
    {"picture_bu.pic28", kYellow, {"h", "tw", "Y", "Z"}},
    {"picture_bu.pic31", kYellow, kTube},
    {"picture_bu.pic41", kBlue,
     {"General profile", "The profile is calculated as a",
      "double-symmetric welded I profile", "Y", "Z"}},
    {"picture_sp.pic51", kPlated,
     {"b1", "tf1", "h", "t", "b", "ez", "Fb hxt", "Y", "Z"}},
    {"picture_sp.pic52", kPlated,
     {"b1", "tf1", "h", "tw", "tf", "b", "ez", "t", "L hxbxtwxtf", "Y", "Z"}},
    {"picture_sp.pic53", kPlated,
     {"b1", "tf1", "h", "tw", "tf", "b", "ez", "t", "Y", "Z"}},
    {"picture_sp.pic54", kPlated,
     {"b1", "tf1", "h", "t", "b", "ez", "BF hxt", "Y", "Z"}},
    {"picture_sp.pic55", kPlated,
     {"b1", "t1", "h", "a", "b", "t", "ez", "1", "2", "Y", "Z"}},
    {"picture_sp.pic56", kPlated,
     {"b1", "tf1", "h", "tw", "tf", "b", "ez", "t", "Y", "Z"}},
    {"picture_uk.picub", kMagenta, kRolledI},
    {"picture_uk.picuc", kMagenta, kRolledI},
    {"picture_uk.picubp", kMagenta, kRolledI},
    {"picture_uk.picj", kMagenta, kTaperedI},
    {"picture_uk.picpfc", kMagenta, kChannel},
    {"picture_uk.picch", kMagenta, kTaperedChannel},
};

std::vector<DrawCall> drawOnItsOwn(const std::string& name) {
  RecordingSurface s(kW, kH);
  EXPECT_TRUE(drawSectionPicture(s, name, {0, 0}, kW, kH)) << name;
  return s.calls;
}

bool filled(const DrawCall& c, Colour colour) {
  return (c.kind == DrawCall::Polygon || c.kind == DrawCall::Rectangle ||
          c.kind == DrawCall::Ellipse) &&
         c.brush.style == fill_style::Solid && c.brush.colour == colour;
}

// The box around every shape filled in one of the colours (ellipses by
// their radii).
struct Box {
  double left = std::numeric_limits<double>::max(), top = left;
  double right = std::numeric_limits<double>::lowest(), bottom = right;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
};

Box filledBox(const std::vector<DrawCall>& calls, std::vector<Colour> colours) {
  Box b;
  auto take = [&](double x, double y) {
    b.left = std::min(b.left, x), b.right = std::max(b.right, x);
    b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
  };
  for (const auto& c : calls)
    for (Colour colour : colours)
      if (filled(c, colour)) {
        if (c.kind == DrawCall::Ellipse) {
          take(c.points[0].x - c.rx, c.points[0].y - c.ry);
          take(c.points[0].x + c.rx, c.points[0].y + c.ry);
        } else {
          for (const auto& p : c.points) take(p.x, p.y);
        }
      }
  return b;
}

// The filled plates of a welded section, top first.
std::vector<DrawCall> plates(const std::vector<DrawCall>& calls) {
  std::vector<DrawCall> out;
  for (const auto& c : calls)
    if (c.kind == DrawCall::Rectangle && filled(c, kWeldedFill))
      out.push_back(c);
  std::sort(out.begin(), out.end(), [](const DrawCall& a, const DrawCall& b) {
    return a.points[0].y < b.points[0].y;
  });
  return out;
}

double widthOf(const DrawCall& plate) {
  return std::abs(plate.points[1].x - plate.points[0].x);
}

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class EveryPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(EveryPicture, IsAFramedSketchInItsGroupsColoursWithItsSymbols) {
  const auto& c = GetParam();
  const auto calls = drawOnItsOwn(c.name);
  // The white sheet with its frame on the outermost pixels comes first.
  ASSERT_FALSE(calls.empty());
  const DrawCall& sheet = calls[0];
  ASSERT_EQ(sheet.kind, DrawCall::Rectangle);
  EXPECT_EQ(sheet.points[0].x, 0);
  EXPECT_EQ(sheet.points[0].y, 0);
  EXPECT_EQ(sheet.points[1].x, kW - 1);
  EXPECT_EQ(sheet.points[1].y, kH - 1);
  EXPECT_EQ(sheet.pen.colour, kBlack);
  EXPECT_EQ(sheet.pen.width, 1);
  EXPECT_TRUE(filled(sheet, kWhite));
  // Every other drawing stays inside the frame.
  for (auto call = calls.begin() + 1; call != calls.end(); ++call)
    for (const auto& p : call->points) {
      EXPECT_GT(p.x, 0) << call->kind << " " << call->text;
      EXPECT_GT(p.y, 0) << call->kind << " " << call->text;
      EXPECT_LT(p.x, kW - 1) << call->kind << " " << call->text;
      EXPECT_LT(p.y, kH - 1) << call->kind << " " << call->text;
    }

  // The section in its group's colours, and no fill of another group.
  for (Colour fill : c.fills)
    EXPECT_TRUE(std::any_of(calls.begin() + 1, calls.end(),
                            [&](const DrawCall& d) { return filled(d, fill); }))
        << std::hex << fill;
  for (Colour other :
       {kRolledFill, kWeldedFill, kPlateFill, kStiffenerFill, kBritishFill})
    if (std::find(c.fills.begin(), c.fills.end(), other) == c.fills.end()) {
      EXPECT_FALSE(std::any_of(calls.begin(), calls.end(),
                               [&](const DrawCall& d) {
                                 return filled(d, other);
                               }))
          << std::hex << other;
    }

  // Exactly the symbols of the family, black, in Arial.
  std::set<std::string> texts;
  for (const auto& t : calls)
    if (t.kind == DrawCall::Text) {
      texts.insert(t.text);
      EXPECT_EQ(t.colour, kBlack);
      EXPECT_EQ(t.font.name, "Arial");
    }
  EXPECT_EQ(texts, c.texts);

  // The y axis ends left of the section in an arrow pointing left, the z
  // axis below it in an arrow pointing down, both crossing the section's
  // extent (through its centroid).
  const Box section = filledBox(calls, c.fills);
  bool yAxis = false, zAxis = false;
  for (const auto& l : calls) {
    if (l.kind != DrawCall::Line) continue;
    const DrawPoint a = l.points[0], b = l.points[1];
    if (a.y == b.y && b.x < section.left && a.x > b.x && a.y > section.top &&
        a.y < section.bottom)
      yAxis = true;
    if (a.x == b.x && b.y > section.bottom && b.y > a.y &&
        a.x > section.left && a.x < section.right)
      zAxis = true;
  }
  EXPECT_TRUE(yAxis);
  EXPECT_TRUE(zAxis);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EveryPicture, ::testing::ValuesIn(kCases),
    [](const auto& info) {
      std::string n = info.param.name;
      std::replace(n.begin(), n.end(), '.', '_');
      return n;
    });

TEST(SectionPictures, TheTableAndTheListNameTheSamePictures) {
  std::set<std::string> listed(sectionPictureNames().begin(),
                               sectionPictureNames().end());
  std::set<std::string> tabled;
  for (const auto& c : kCases) tabled.insert(c.name);
  tabled.insert("picture_db.pic_blank");
  EXPECT_EQ(listed, tabled);
  EXPECT_EQ(listed.size(), sectionPictureNames().size());  // no name twice
}

TEST(SectionPictures, TheBlankPictureIsTheWhiteSheetAlone) {
  const auto calls = drawOnItsOwn("picture_db.pic_blank");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, DrawCall::Rectangle);
  EXPECT_EQ(calls[0].pen.style, line_style::Transparent);
  EXPECT_TRUE(filled(calls[0], kWhite));
  EXPECT_EQ(calls[0].points[1].x, kW);
  EXPECT_EQ(calls[0].points[1].y, kH);
}

TEST(SectionPictures, AnUnknownNameOrNoSizeDrawsNothing) {
  RecordingSurface s(kW, kH);
  EXPECT_FALSE(drawSectionPicture(s, "picture_db.pic13", {0, 0}, kW, kH));
  EXPECT_FALSE(drawSectionPicture(s, "pic01", {0, 0}, kW, kH));
  EXPECT_FALSE(drawSectionPicture(s, "", {0, 0}, kW, kH));
  EXPECT_FALSE(drawSectionPicture(s, "picture_db.pic01", {0, 0}, 0, kH));
  EXPECT_TRUE(s.calls.empty());
}

// Which way round the section stands tells the pictures of one family
// apart.
struct ShapeCase {
  const char* name;
  bool taller;  // the section higher than wide
  bool wide;    // wider than high
};

class PictureShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PictureShape, StandsOrLiesAsItsFamilyDoes) {
  const auto& c = GetParam();
  const Box b = filledBox(drawOnItsOwn(c.name),
                          {kRolledFill, kWeldedFill, kBritishFill});
  EXPECT_EQ(b.height() > b.width() + 10, c.taller);
  EXPECT_EQ(b.width() > b.height() + 10, c.wide);
}

INSTANTIATE_TEST_SUITE_P(
    Families, PictureShape,
    ::testing::Values(
        ShapeCase{"picture_db.pic07", true, false},     // RHS standing
        ShapeCase{"picture_db.pic07_90", false, true},  // turned 90 degrees
        ShapeCase{"picture_db.pic09", true, false},
        ShapeCase{"picture_db.pic09_90", false, true},
        ShapeCase{"picture_db.pic06", false, false},    // square
        ShapeCase{"picture_bu.pic23a", true, false},    // box standing
        ShapeCase{"picture_bu.pic23b", false, true},    // lying
        ShapeCase{"picture_bu.pic23c", false, false},   // square
        ShapeCase{"picture_db.pic04", true, false},     // IPE narrow
        ShapeCase{"picture_uk.picub", true, false}),
    [](const auto& info) {
      std::string n = info.param.name;
      return n.substr(n.find('.') + 1);
    });

TEST(SectionPictures, TheSingleSymmetricIHasItsWiderFlangeOnTopOrBelow) {
  // pic22: the wider flange on top; pic22a: at the bottom.
  const auto top = plates(drawOnItsOwn("picture_bu.pic22"));
  ASSERT_EQ(top.size(), 3u);  // flange, web, flange
  EXPECT_GT(widthOf(top.front()), widthOf(top.back()));
  const auto bottom = plates(drawOnItsOwn("picture_bu.pic22a"));
  ASSERT_EQ(bottom.size(), 3u);
  EXPECT_LT(widthOf(bottom.front()), widthOf(bottom.back()));
}

TEST(SectionPictures, TheWeldedBoxOverhangsOnlyInItsOwnPicture) {
  // pic23: the flanges reach beyond the webs; pic23a: flush.
  auto overhang = [](const char* name) {
    const auto p = plates(drawOnItsOwn(name));
    EXPECT_EQ(p.size(), 4u) << name;  // top flange, two webs, bottom flange
    double webLeft = kW;
    for (size_t i = 1; i + 1 < p.size(); ++i)
      webLeft = std::min({webLeft, p[i].points[0].x, p[i].points[1].x});
    return webLeft - std::min(p[0].points[0].x, p[0].points[1].x);
  };
  EXPECT_GT(overhang("picture_bu.pic23"), 10);
  EXPECT_NEAR(overhang("picture_bu.pic23a"), 0, 1e-9);
}

TEST(SectionPictures, ChannelsMarkTheShearCentreOnTheYAxis) {
  for (const char* name : {"picture_db.pic05", "picture_db.pic16",
                           "picture_uk.picpfc", "picture_uk.picch"}) {
    SCOPED_TRACE(name);
    const auto calls = drawOnItsOwn(name);
    const Box section = filledBox(calls, {kRolledFill, kBritishFill});
    // The y axis: the horizontal line ending left of the section.
    double axisY = -1;
    for (const auto& l : calls)
      if (l.kind == DrawCall::Line && l.points[0].y == l.points[1].y &&
          l.points[1].x < section.left)
        axisY = l.points[0].y;
    ASSERT_GT(axisY, 0);
    // A black dot on it, beyond the back of the web.
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const DrawCall& d) {
      return d.kind == DrawCall::Ellipse && filled(d, kBlack) &&
             d.points[0].y == axisY && d.points[0].x < section.left;
    }));
  }
}

// ez of the plated sections is the centroid's depth below the plate's outer
// face, the face the value beside the picture (windows p51 to p56, both
// reports) is measured from. Its dimension line runs from the top of the
// grey plate down to the y axis through the centroid: its drawn length is
// that depth, and no ez line stands between the stiffener's foot and the
// axis.
TEST(SectionPictures, ThePlatedSectionsMeasureEzFromThePlateFace) {
  for (const char* name : {"picture_sp.pic51", "picture_sp.pic52", "picture_sp.pic53",
                           "picture_sp.pic54", "picture_sp.pic55", "picture_sp.pic56"}) {
    SCOPED_TRACE(name);
    const auto calls = drawOnItsOwn(name);
    const Box plate = filledBox(calls, {kPlateFill});
    const Box stiffener = filledBox(calls, {kStiffenerFill});
    ASSERT_LT(plate.bottom, stiffener.bottom);
    // The y axis: the horizontal line from right of the section to its tip
    // left of it.
    double axisY = -1;
    for (const auto& l : calls)
      if (l.kind == DrawCall::Line && l.points[0].y == l.points[1].y &&
          l.points[0].x > plate.right && l.points[1].x < plate.left)
        axisY = l.points[0].y;
    ASSERT_GT(axisY, plate.bottom);
    // The text "ez" and the vertical lines beside it.
    DrawPoint ez{-1, -1};
    for (const auto& t : calls)
      if (t.kind == DrawCall::Text && t.text == "ez") ez = t.points[0];
    ASSERT_GT(ez.x, 0);
    int fromFace = 0, fromFoot = 0;
    for (const auto& l : calls) {
      if (l.kind != DrawCall::Line || l.points[0].x != l.points[1].x) continue;
      const double top = std::min(l.points[0].y, l.points[1].y);
      const double bottom = std::max(l.points[0].y, l.points[1].y);
      if (top == plate.top && bottom == axisY) {
        ++fromFace;
        EXPECT_DOUBLE_EQ(bottom - top, axisY - plate.top);
        EXPECT_LT(l.points[0].x, plate.left) << "beside the plate's edge";
        EXPECT_LT(std::abs(l.points[0].x - ez.x), 20) << "beside its text";
      }
      if (top == axisY && bottom == stiffener.bottom) ++fromFoot;
    }
    EXPECT_EQ(fromFace, 1);
    EXPECT_EQ(fromFoot, 0);
    // The text stands beside the middle of the line, between face and axis.
    EXPECT_GT(ez.y + 7, plate.top);
    EXPECT_LT(ez.y, axisY);
  }
}

// The slope of the principal axis U, the dash-dot line whose far end
// carries the letter "U", as the angle above the y axis in degrees.
double principalAxisDegrees(const char* name) {
  const auto calls = drawOnItsOwn(name);
  DrawPoint letter{-100, -100};
  for (const auto& t : calls)
    if (t.kind == DrawCall::Text && t.text == "U")
      // The middle of the letter: 0.5 x 9 wide, 1.5 x 9 high.
      letter = {t.points[0].x + 2.25, t.points[0].y + 6.75};
  for (const auto& l : calls)
    if (l.kind == DrawCall::Line && l.pen.style == line_style::DashDot)
      for (int end : {0, 1}) {
        const DrawPoint far = l.points[end], near = l.points[1 - end];
        if (std::hypot(far.x - letter.x, far.y - letter.y) < 12)
          return std::atan2(near.y - far.y, far.x - near.x) * 180 /
                 std::numbers::pi;
      }
  return -1;
}

TEST(SectionPictures, AnglesShowTheirPrincipalAxes) {
  // The equal angle is symmetric about the line through its heel at 45
  // degrees: that is its major axis U (EN 10056-1 tabulates tan alfa = 1).
  EXPECT_NEAR(principalAxisDegrees("picture_db.pic10"), 45, 1e-9);
  // With the long leg upright the major axis turns towards the y axis:
  // alfa lies between 0 and 45 degrees.
  const double alfa = principalAxisDegrees("picture_db.pic11");
  EXPECT_GT(alfa, 5);
  EXPECT_LT(alfa, 40);
}

// Whether the segment from a to b crosses the box (sampled finely: the
// boxes are some pixels wide).
bool crosses(DrawPoint a, DrawPoint b, double left, double top, double right, double bottom) {
  for (int i = 0; i <= 1000; ++i) {
    const double k = i / 1000.0;
    const double x = a.x + k * (b.x - a.x), y = a.y + k * (b.y - a.y);
    if (x > left && x < right && y > top && y < bottom) return true;
  }
  return false;
}

// The labels of the angles stand clear of the axes that run through the
// picture, the principal axes U and V (dash-dot) and the z axis: the U
// axis crossed "v2" beside the foot of the heel's distance and ran into
// the heel's "2", the V axis crossed the equal angle's "u2". Each label's
// box at the test metrics (0.5 x 9 a character wide, 1.5 x 9 high).
TEST(SectionPictures, TheAnglesLabelsStandClearOfTheAxes) {
  for (const char* name : {"picture_db.pic10", "picture_db.pic11"}) {
    SCOPED_TRACE(name);
    const auto calls = drawOnItsOwn(name);
    std::vector<const DrawCall*> axes;
    for (const auto& c : calls)
      if (c.kind == DrawCall::Line && c.pen.style == line_style::DashDot) axes.push_back(&c);
    ASSERT_EQ(axes.size(), 2u) << "U and V";
    // The z axis: the solid upright line that carries the letter Z.
    for (const auto& c : calls)
      if (c.kind == DrawCall::Line && c.points[0].x == c.points[1].x)
        for (const auto& z : calls)
          if (z.kind == DrawCall::Text && z.text == "Z" &&
              std::abs(z.points[0].x - c.points[0].x) < 6 &&
              std::abs(z.points[0].y - std::max(c.points[0].y, c.points[1].y)) < 14)
            axes.push_back(&c);
    ASSERT_EQ(axes.size(), 3u) << "U, V and z";
    for (const auto& t : calls) {
      if (t.kind != DrawCall::Text || t.text == "U" || t.text == "V" || t.text == "Z") continue;
      const double left = t.points[0].x, top = t.points[0].y;
      const double right = left + 4.5 * static_cast<double>(t.text.size()), bottom = top + 13.5;
      for (const DrawCall* a : axes)
        EXPECT_FALSE(crosses(a->points[0], a->points[1], left, top, right, bottom)) << t.text;
    }
  }
}

TEST(SectionPictures, StretchedOntoAPageTheyKeepTheirProportions) {
  // Into a rectangle twice the size on a 192-dpi page, whose texts are
  // twice as many dots wide and high for a point as the pane's: every
  // point lands at twice its place from the rectangle's corner, texts keep
  // their size in points and lines are two dots wide.
  RecordingSurface page(1000, 1000, 192, test::FixedMetrics{1.0, 3.0});
  ASSERT_TRUE(drawSectionPicture(page, "picture_bu.pic22", {100, 50},
                                 2 * kW, 2 * kH));
  const auto own = drawOnItsOwn("picture_bu.pic22");
  ASSERT_EQ(page.calls.size(), own.size());
  for (size_t i = 0; i < own.size(); ++i) {
    const DrawCall& a = own[i];
    const DrawCall& b = page.calls[i];
    ASSERT_EQ(a.kind, b.kind);
    ASSERT_EQ(a.points.size(), b.points.size());
    // The frame (the first call) stays inside its rectangle: half a dot in
    // for its two-dot pen.
    const double inset = i == 0 ? 0.5 : 0;
    for (size_t k = 0; k < a.points.size(); ++k) {
      EXPECT_NEAR(b.points[k].x, 100 + 2 * a.points[k].x + inset, 1e-9);
      EXPECT_NEAR(b.points[k].y, 50 + 2 * a.points[k].y + inset, 1e-9);
    }
    EXPECT_DOUBLE_EQ(b.rx, 2 * a.rx);
    if (a.kind == DrawCall::Text) {
      EXPECT_DOUBLE_EQ(b.font.size, a.font.size);
    }
    if (a.kind == DrawCall::Line) {
      EXPECT_DOUBLE_EQ(b.pen.width, 2);
    }
  }
}

TEST(SectionPictures, OnACanvasTheyFillAUserRectangleAndLeaveItsState) {
  RecordingSurface s(400, 400);
  Canvas& t = s.canvas();
  t.Scale(0, 0, 100, 100);  // 4 pixels a unit
  t.ForeColor = kRed;
  t.FontSize = 11;
  t.CurrentX = 7;
  t.CurrentY = 8;
  ASSERT_TRUE(drawSectionPicture(t, "picture_db.pic01", 10, 20, 56.75, 57));
  // 56.75 x 57 units are 227 x 228 pixels: the picture at its own size
  // from (40, 80).
  const auto own = drawOnItsOwn("picture_db.pic01");
  ASSERT_EQ(s.calls.size(), own.size());
  EXPECT_NEAR(s.calls[0].points[0].x, 40, 1e-9);
  EXPECT_NEAR(s.calls[0].points[0].y, 80, 1e-9);
  EXPECT_NEAR(s.calls[5].points[0].x, own[5].points[0].x + 40, 1e-9);
  EXPECT_EQ(t.ForeColor, kRed);
  EXPECT_EQ(t.FontSize, 11);
  EXPECT_EQ(t.CurrentX, 7);
  EXPECT_EQ(t.CurrentY, 8);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
