// The section sketch of the section windows, on a recorded pane of the
// design size 227 x 228 pixels. Fixed metrics: at 11 pt a character is 5.5
// pixels wide and a line 16.5 pixels high.
#include "graphics/section_sketch.h"

#include <gtest/gtest.h>

#include <memory>

#include "graphics/canvas.h"
#include "graphics/section_pictures.h"
#include "model/model.h"
#include "support/recording_surface.h"
#include "support/recording_ui.h"
#include "support/section_outlines.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::DrawCall;

constexpr double kPaneW = 227, kPaneH = 228;
constexpr double kTol = 1e-3;  // pixels; the records hold single precision
constexpr double kCharW = 5.5, kLineH = 16.5;

// What a stored picture draws at its own size on a pane of its own.
std::vector<DrawCall> pictureOnItsOwn(const std::string& name) {
  test::RecordingSurface own(kPaneW, kPaneH);
  drawSectionPicture(own, name, {0, 0}, kPaneW, kPaneH);
  return own.calls;
}

class SketchTest : public ::testing::Test {
 protected:
  SketchTest() {
    ui.surface = &pane;
    ui.everyWindowLoaded = true;
    m.ui = &ui;
  }
  Canvas& canvas() { return pane.canvas(); }
  std::vector<double> borders() const {
    std::vector<double> out;
    for (const auto& u : ui.updates())
      if (u.prop == Prop::BorderStyle) out.push_back(u.number);
    return out;
  }
  const DrawCall* text(const std::string& t) const {
    for (const auto& c : pane.calls)
      if (c.kind == DrawCall::Text && c.text == t) return &c;
    return nullptr;
  }

  test::RecordingUi ui;
  test::RecordingSurface pane{kPaneW, kPaneH};
  std::unique_ptr<Model> model = std::make_unique<Model>();
  Model& m = *model;
};

TEST_F(SketchTest, HEA200IsScaledIntoASquareOf18TimesItsWidth) {
  // b 200 > h 190: S = 1.8 x 200 = 360; x0 = 0.4 x 200 = 80,
  // y0 = (360 - 190) / 2 = 85. Pixels: x * 227/360 across, y * 228/360 down.
  test::publishIOutline(m, test::kHEA200);
  m.sectionType = section::HEA;
  m.figureNotToScale = 0;
  drawProfile(m);

  ASSERT_EQ(ui.panesAsked, std::vector<std::string>{"p01.pic1"});
  EXPECT_EQ(borders(), (std::vector<double>{1}));
  EXPECT_EQ(canvas().ScaleMode(), scale_mode::User);
  EXPECT_DOUBLE_EQ(canvas().ScaleLeft(), 0);
  EXPECT_DOUBLE_EQ(canvas().ScaleTop(), 0);
  EXPECT_DOUBLE_EQ(canvas().ScaleWidth(), 360);
  EXPECT_DOUBLE_EQ(canvas().ScaleHeight(), 360);

  // The pane is emptied first, then the outline follows.
  ASSERT_FALSE(pane.calls.empty());
  EXPECT_EQ(pane.calls[0].kind, DrawCall::Clear);
  auto lines = pane.of(DrawCall::Line);
  ASSERT_GE(lines.size(), 20u);
  // Point 1 (0, 0) -> (80, 85) mm -> (50.444, 53.833) px.
  EXPECT_NEAR(lines[0].points[0].x, 80 * kPaneW / 360, kTol);
  EXPECT_NEAR(lines[0].points[0].y, 85 * kPaneH / 360, kTol);
  // Point 2 (200, 0) -> (280, 85) mm -> (176.556, 53.833) px.
  EXPECT_NEAR(lines[0].points[1].x, 280 * kPaneW / 360, kTol);
  // Point 11 (200, 190) -> (280, 275) mm -> y 174.167 px.
  EXPECT_NEAR(lines[9].points[1].y, 275 * kPaneH / 360, kTol);
  // Point 21 closes the contour on point 1.
  EXPECT_NEAR(lines[19].points[1].x, 80 * kPaneW / 360, kTol);
  EXPECT_NEAR(lines[19].points[1].y, 85 * kPaneH / 360, kTol);
  // Undistorted: b / h in pixels is b / h times the pane's aspect.
  double wPx = lines[0].points[1].x - lines[0].points[0].x;
  double hPx = lines[9].points[1].y - lines[0].points[0].y;
  EXPECT_NEAR(wPx / hPx, (200.0 / 190) * (kPaneW / kPaneH), 1e-6);
}

TEST_F(SketchTest, HEA200LabelsStandWhereTheirTextPositionsMapTo) {
  test::publishIOutline(m, test::kHEA200);
  m.sectionType = section::HEA;
  m.figureNotToScale = 0;
  drawProfile(m);
  constexpr double sx = kPaneW / 360, sy = kPaneH / 360;
  struct Expected {
    const char* text;
    double x, y;  // pixels
  } expected[] = {
      // m = 20: Z at (80 + 100 - 20, 85 + 1.1 x 190) mm
      {"Z", 160 * sx, 294 * sy},
      // Y at (80 - 19 - 20, 85 + 95) mm
      {"Y", 41 * sx, 180 * sy},
      // b: centred on the middle of the width by half a "b", one and a
      // tenth lines above the dimension line at 85 - 28.5 mm
      {"b", 180 * sx - kCharW / 2, 56.5 * sy - 1.1 * kLineH},
      // h: one "h" right of the dimension line at 80 + 220 + 10 mm,
      // centred on mid-height 85 + 95 mm by half a line
      {"h", 310 * sx + kCharW, 180 * sy - 0.5 * kLineH},
  };
  for (const auto& e : expected) {
    const DrawCall* t = text(e.text);
    ASSERT_NE(t, nullptr) << e.text;
    EXPECT_NEAR(t->points[0].x, e.x, kTol) << e.text;
    EXPECT_NEAR(t->points[0].y, e.y, kTol) << e.text;
  }
  // Left on the pane: 11 pt, the line after "h", and the square scale.
  EXPECT_EQ(canvas().FontSize, 11);
  EXPECT_DOUBLE_EQ(canvas().CurrentX, 0);
  EXPECT_NEAR(canvas().CurrentY, 180 + 0.5 * kLineH / sy, 1e-6);
}

TEST_F(SketchTest, UNP200StandsCentredWithItsAxesThroughTheCentroid) {
  // b 75 < h 200: S = 360, x0 = (360 - 75) / 2 = 142.5, y0 = 80; the z
  // axis at et = 20.1 from the back of the web.
  test::publishChannelOutline(m, test::kUNP200);
  m.sectionType = section::UNP;
  m.figureNotToScale = 0;
  drawProfile(m);
  ASSERT_EQ(ui.panesAsked, std::vector<std::string>{"p16.pic1"});
  EXPECT_DOUBLE_EQ(canvas().ScaleWidth(), 360);
  auto lines = pane.of(DrawCall::Line);
  ASSERT_GE(lines.size(), 13u);
  EXPECT_NEAR(lines[0].points[0].x, 142.5 * kPaneW / 360, kTol);
  EXPECT_NEAR(lines[0].points[0].y, 80 * kPaneH / 360, kTol);
  EXPECT_NEAR(lines[11].points[1].y, 80 * kPaneH / 360, kTol);  // point 13
  // First axis line: the z axis from (x0 + 20.1, y0 + 100) down.
  const auto& z = lines[12];
  EXPECT_NEAR(z.points[0].x, (142.5 + 20.1f) * kPaneW / 360, kTol);
  EXPECT_NEAR(z.points[0].y, 180 * kPaneH / 360, kTol);
  EXPECT_NEAR(z.points[1].y, (80 + 220) * kPaneH / 360, kTol);
}

struct SquareCase {
  const char* name;
  float W;
  double H;
  double S, x0, y0;
};

class SketchSquare : public SketchTest,
                     public ::testing::WithParamInterface<SquareCase> {};

TEST_P(SketchSquare, TheLargerExtentSetsTheSquare) {
  const auto& c = GetParam();
  m.sectionType = section::Flatbar;
  m.figureNotToScale = 0;
  m.outlineCount = 5;
  m.innerOutlineEnd = 1;
  for (int i = 1; i <= 5; ++i) test::setPoint(m, i, 0, 0);
  m.outlineWidth = c.W;
  m.outlineHeight = c.H;
  drawProfile(m);
  EXPECT_NEAR(canvas().ScaleWidth(), c.S, 1e-9);
  EXPECT_NEAR(canvas().ScaleHeight(), c.S, 1e-9);
  auto lines = pane.of(DrawCall::Line);
  ASSERT_FALSE(lines.empty());
  // Point 1 at (0, 0) lands on (x0, y0).
  EXPECT_NEAR(lines[0].points[0].x, c.x0 * kPaneW / c.S, kTol);
  EXPECT_NEAR(lines[0].points[0].y, c.y0 * kPaneH / c.S, kTol);
}

INSTANTIATE_TEST_SUITE_P(
    Extents, SketchSquare,
    ::testing::Values(
        // W = H: the height rule; S = 1.8 H, x0 = y0 = 0.4 H
        SquareCase{"Equal", 100, 100, 180, 40, 40},
        // W > H: S = 1.8 W = 360, x0 = 0.4 W = 80, y0 = (360 - 50) / 2
        SquareCase{"Wider", 200, 50, 360, 80, 155},
        // W < H: S = 1.8 H = 540, x0 = (540 - 10) / 2 = 265, y0 = 0.4 H
        SquareCase{"Taller", 10, 300, 540, 265, 120}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SketchTest, TheTubeTakesItsWidthForTheSquare) {
  m.sectionType = section::Tube;
  m.figureNotToScale = 0;
  m.d = 100;
  m.tw = 5;
  m.outlineWidth = 100;
  m.outlineHeight = 100;
  m.outlineOffsetX = 50;
  m.outlineOffsetY = 50;
  drawProfile(m);
  ASSERT_EQ(ui.panesAsked, std::vector<std::string>{"p31.pic1"});
  EXPECT_DOUBLE_EQ(canvas().ScaleWidth(), 180);
  auto circles = pane.of(DrawCall::Ellipse);
  ASSERT_EQ(circles.size(), 2u);
  // Centre (40 + 50, 40 + 50) mm of 180.
  EXPECT_NEAR(circles[0].points[0].x, 90 * kPaneW / 180, kTol);
}

struct PictureCase {
  const char* name;
  int16_t type;
  const char* window;
  const char* picture;  // "" = the pane stays empty
  void (*setup)(Model&);
};

class SketchPicture : public SketchTest,
                      public ::testing::WithParamInterface<PictureCase> {};

TEST_P(SketchPicture, ShowsTheStoredPictureOfTheFamilyWithoutABorder) {
  const auto& c = GetParam();
  m.sectionType = c.type;
  m.figureNotToScale = 2;  // any value other than 0
  m.rhsOrientation = 1;
  if (c.setup) c.setup(m);
  test::publishIOutline(m, test::kHEA200);  // ignored in picture mode
  drawProfile(m);

  ASSERT_EQ(ui.panesAsked, std::vector<std::string>{std::string(c.window) + ".pic1"});
  // Emptied, then cleared again with the stored picture on it: exactly its
  // drawing, and no outline.
  ASSERT_GE(pane.calls.size(), 2u);
  EXPECT_EQ(pane.calls[0].kind, DrawCall::Clear);
  EXPECT_EQ(pane.calls[1].kind, DrawCall::Clear);
  const std::vector<DrawCall> shown(pane.calls.begin() + 2, pane.calls.end());
  EXPECT_EQ(shown, pictureOnItsOwn(c.picture));
  EXPECT_EQ(canvas().Picture(), c.picture);
  EXPECT_EQ(borders().back(), 0);
  for (const auto& u : ui.updates()) {
    EXPECT_EQ(u.window, c.window);
    EXPECT_EQ(u.control, "pic1");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Families, SketchPicture,
    ::testing::Values(
        PictureCase{"HEA", section::HEA, "p01", "picture_db.pic01", nullptr},
        PictureCase{"UNP", section::UNP, "p16", "picture_db.pic16", nullptr},
        PictureCase{"RHSAsTabulated", section::RHS, "p07", "picture_db.pic07",
                    nullptr},
        PictureCase{"RHSTurned", section::RHS, "p07", "picture_db.pic07_90",
                    [](Model& m) { m.rhsOrientation = 0; }},
        PictureCase{"CFRHSTurned", section::CFRHS, "p09", "picture_db.pic09_90",
                    [](Model& m) { m.rhsOrientation = 0; }},
        PictureCase{"ISingleSymEqualFlanges", section::ISingleSym, "p22",
                    "picture_bu.pic22",
                    [](Model& m) { m.b1ISingleSym = m.b2ISingleSym = 200; }},
        PictureCase{"ISingleSymWiderBottom", section::ISingleSym, "p22",
                    "picture_bu.pic22a",
                    [](Model& m) {
                      m.b1ISingleSym = 200;
                      m.b2ISingleSym = 300;
                    }},
        PictureCase{"BoxOverhanging", section::Box, "p23", "picture_bu.pic23",
                    [](Model& m) {
                      m.aBox = 20;
                      m.hBox = m.bBox = 300;
                    }},
        PictureCase{"BoxStanding", section::Box, "p23", "picture_bu.pic23a",
                    [](Model& m) {
                      m.hBox = 400;
                      m.bBox = 300;
                    }},
        PictureCase{"BoxLying", section::Box, "p23", "picture_bu.pic23b",
                    [](Model& m) {
                      m.hBox = 200;
                      m.bBox = 300;
                    }},
        PictureCase{"BoxSquare", section::Box, "p23", "picture_bu.pic23c",
                    [](Model& m) { m.hBox = m.bBox = 300; }},
        PictureCase{"Tube", section::Tube, "p31", "picture_bu.pic31", nullptr},
        PictureCase{"PlateBulbFlat", section::PlateBulbFlat, "p54",
                    "picture_sp.pic54", nullptr},
        PictureCase{"UC", section::UB, "p101", "picture_uk.picuc",
                    [](Model& m) { m.britishIProfileType = 2; }},
        PictureCase{"UnknownBritishSeries", section::UB, "p101", "",
                    [](Model& m) { m.britishIProfileType = 4; }},
        PictureCase{"J", section::J, "p102", "picture_uk.picj", nullptr},
        PictureCase{"CH", section::PFC, "p103", "picture_uk.picch",
                    [](Model& m) { m.britishChannelProfileType = 2; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SketchTest, TheGeneralProfileAlwaysShowsItsPicture) {
  m.sectionType = section::General;
  m.figureNotToScale = 0;
  drawProfile(m);
  EXPECT_EQ(borders(), (std::vector<double>{0}));
  EXPECT_EQ(canvas().Picture(), "picture_bu.pic41");
  ASSERT_FALSE(pane.calls.empty());
  EXPECT_EQ(pane.calls[0].kind, DrawCall::Clear);
  const std::vector<DrawCall> shown(pane.calls.begin() + 1, pane.calls.end());
  EXPECT_EQ(shown, pictureOnItsOwn("picture_bu.pic41"));
}

TEST_F(SketchTest, TypesWithoutASketchLeaveEveryPaneAlone) {
  for (int16_t type : {int16_t{55}, int16_t{0}, int16_t{99}}) {
    m.sectionType = type;
    m.figureNotToScale = 0;
    drawProfile(m);
  }
  EXPECT_TRUE(ui.panesAsked.empty());
  EXPECT_TRUE(ui.updates().empty());
  EXPECT_TRUE(pane.calls.empty());
}

TEST_F(SketchTest, AnOutlineWithoutExtentLeavesThePaneEmpty) {
  m.sectionType = section::HEA;  // nothing published yet
  m.figureNotToScale = 0;
  EXPECT_NO_THROW(drawProfile(m));
  ASSERT_EQ(pane.calls.size(), 1u);
  EXPECT_EQ(pane.calls[0].kind, DrawCall::Clear);
  EXPECT_EQ(borders(), (std::vector<double>{1}));
  EXPECT_EQ(canvas().ScaleMode(), scale_mode::Twips);  // no scale was set
}

TEST_F(SketchTest, SwitchingModesReplacesTheDrawingAndTheBorder) {
  test::publishIOutline(m, test::kHEA200);
  m.sectionType = section::HEA;
  m.figureNotToScale = 0;
  drawProfile(m);
  m.figureNotToScale = 1;
  drawProfile(m);
  // Outline: border 1. Picture: emptied with border 1, then no border and
  // the picture.
  EXPECT_EQ(borders(), (std::vector<double>{1, 1, 0}));
  EXPECT_EQ(canvas().Picture(), "picture_db.pic01");
  const auto picture = pictureOnItsOwn("picture_db.pic01");
  ASSERT_GE(pane.calls.size(), picture.size());
  EXPECT_EQ(std::vector<DrawCall>(pane.calls.end() - picture.size(),
                                  pane.calls.end()),
            picture);

  pane.forget();
  ui.clear();
  m.figureNotToScale = 0;
  drawProfile(m);
  EXPECT_EQ(borders(), (std::vector<double>{1}));
  EXPECT_EQ(pane.calls[0].kind, DrawCall::Clear);
  EXPECT_EQ(canvas().Picture(), "");  // the picture is gone
  EXPECT_TRUE(pane.of(DrawCall::Polygon).empty());
  EXPECT_EQ(pane.of(DrawCall::Line).size(), 20u + 12u);
}

TEST_F(SketchTest, DrawsOnlyOnThePaneOfTheCurrentFamily) {
  test::RecordingSurface p16(kPaneW, kPaneH);
  ui.surface = nullptr;
  ui.surfaces["p16.pic1"] = &p16;
  test::publishChannelOutline(m, test::kUNP200);
  m.sectionType = section::UNP;
  m.figureNotToScale = 0;
  drawProfile(m);
  EXPECT_FALSE(p16.of(DrawCall::Line).empty());
  EXPECT_TRUE(pane.calls.empty());
}

TEST_F(SketchTest, WithoutAWindowNothingIsDrawn) {
  ui.surface = nullptr;  // the engine runs headless
  test::publishIOutline(m, test::kHEA200);
  m.sectionType = section::HEA;
  m.figureNotToScale = 0;
  EXPECT_NO_THROW(drawProfile(m));
  EXPECT_TRUE(ui.updates().empty());
}

// A section window that is not loaded is not drawn on (nor created by
// asking for its pane): it draws itself when it loads.
TEST_F(SketchTest, AWindowNotLoadedIsNotDrawnOn) {
  ui.everyWindowLoaded = false;
  ui.loadedWindows = {"p16"};
  test::publishIOutline(m, test::kHEA200);
  m.sectionType = section::HEA;
  m.figureNotToScale = 0;
  drawProfile(m);
  EXPECT_TRUE(pane.calls.empty());
  EXPECT_TRUE(ui.panesAsked.empty());
  EXPECT_TRUE(ui.updates().empty());
}

TEST(SectionWindowName, HasAtLeastTwoDigits) {
  EXPECT_EQ(sectionWindowName(1), "p01");
  EXPECT_EQ(sectionWindowName(16), "p16");
  EXPECT_EQ(sectionWindowName(101), "p101");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
