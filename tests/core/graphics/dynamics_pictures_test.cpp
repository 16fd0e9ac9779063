// The pictures of the modal and vortex windows: each is in the picture
// store at its size, the mode-shape panels show three modes of their
// support case, the support buttons one, and the terrain picture the
// parameters the calculation uses.
#include "graphics/dynamics_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>

#include "dynamics/modal.h"
#include "dynamics/vortex.h"
#include "graphics/info_pictures.h"
#include "graphics/picture_store.h"
#include "support/recording_surface.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr Colour kModeColour = 0x0000C8;

std::vector<std::string> texts(const test::RecordingSurface& s) {
  std::vector<std::string> out;
  for (const auto& c : s.of(test::DrawCall::Text)) out.push_back(c.text);
  return out;
}

int modeCurves(const test::RecordingSurface& s) {
  int n = 0;
  for (const auto& c : s.of(test::DrawCall::Polyline)) n += c.pen.colour == kModeColour;
  return n;
}

bool has(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(DynamicsPictures, EachIsInThePictureStoreAtItsSize) {
  const std::pair<const char*, PictureSize> sizes[] = {
      {"pictures_modal.pic_modal0", {375, 50}}, {"pictures_modal.pic_modal4", {375, 50}},
      {"Modal_ns.Picture1", {377, 45}},         {"btnVortex0", {68, 26}},
      {"btnVortex4", {68, 26}},                 {"frmVortex.pic1", {400, 268}}};
  for (const auto& [name, size] : sizes) {
    const auto s = storedPictureSize(name);
    ASSERT_TRUE(s.has_value()) << name;
    EXPECT_EQ(s->width, size.width) << name;
    EXPECT_EQ(s->height, size.height) << name;
  }
  for (const std::string& name : dynamicsPictureNames()) {
    test::RecordingSurface s(400, 300);
    EXPECT_TRUE(drawStoredPicture(s, name, {0, 0}, 400, 300)) << name;
    EXPECT_FALSE(s.calls.empty()) << name;
  }
  test::RecordingSurface s;
  EXPECT_FALSE(drawDynamicsPicture(s, "pictures_modal.pic_modal3", {0, 0}, 100, 100))
      << "the spring cases have no mode shapes";
}

TEST(DynamicsPictures, EveryModeShapePictureOfTheModalAnalysisExists) {
  for (int16_t c : {0, 1, 2, 4}) {
    const char* picture = modalCase(c)->picture;
    test::RecordingSurface s(375, 50);
    ASSERT_TRUE(drawStoredPicture(s, picture, {0, 0}, 375, 50)) << picture;
    const auto t = texts(s);
    for (const char* mode : {"Mode 1", "Mode 2", "Mode 3"}) EXPECT_TRUE(has(t, mode)) << picture;
    EXPECT_EQ(modeCurves(s), 3) << picture;
  }
}

TEST(DynamicsPictures, TheModeShapesStartAtTheSupportOfTheirCase) {
  // Pinned at both ends, mode 1 of the first panel: sin(pi t) from the
  // member's first end to its second, 0 at both; 1 at mid-span.
  test::RecordingSurface s(525, 70);  // one device unit per sheet unit
  drawDynamicsPicture(s, "pictures_modal.pic_modal0", {0, 0}, 525, 70);
  const auto curves = s.of(test::DrawCall::Polyline);
  const auto first = std::find_if(curves.begin(), curves.end(),
                                  [](const auto& c) { return c.pen.colour == kModeColour; });
  ASSERT_NE(first, curves.end());
  EXPECT_NEAR(first->points.front().x, 22, 1e-9);
  EXPECT_NEAR(first->points.back().x, 153, 1e-9);
  EXPECT_NEAR(first->points.front().y, 38, 1e-9);
  EXPECT_NEAR(first->points.back().y, 38, 1e-9);
  EXPECT_NEAR(first->points[40].y, 38 - 15, 1e-9);
}

TEST(DynamicsPictures, TheSupportButtonsShowTheFirstModeOrTheTruss) {
  for (int n = 0; n < 4; ++n) {
    test::RecordingSurface s(68, 26);
    drawDynamicsPicture(s, "btnVortex" + std::to_string(n), {0, 0}, 68, 26);
    EXPECT_EQ(modeCurves(s), 1) << n;
  }
  test::RecordingSurface truss(68, 26);
  drawDynamicsPicture(truss, "btnVortex4", {0, 0}, 68, 26);
  EXPECT_EQ(modeCurves(truss), 0);
  int marked = 0;
  for (const auto& c : truss.of(test::DrawCall::Line)) marked += c.pen.colour == kModeColour;
  EXPECT_EQ(marked, 1) << "one diagonal of the truss";
}

TEST(DynamicsPictures, TheTerrainPictureShowsTheParametersOfTheCalculation) {
  const auto size = dynamicsPictureSize("infoVortex.pic1");
  ASSERT_TRUE(size.has_value());
  test::RecordingSurface s(size->width, size->height);
  drawDynamicsPicture(s, "infoVortex.pic1", {0, 0}, size->width, size->height);
  const auto t = texts(s);
  for (const char* category : {"0", "I", "II", "III", "IV"}) EXPECT_TRUE(has(t, category));
  // EN 1991-1-4 Table 4.1.
  for (const char* value : {"0.003", "0.01", "0.05", "0.3", "1", "2", "5", "10"})
    EXPECT_TRUE(has(t, value)) << value;
}

TEST(DynamicsPictures, TheVortexPictureNamesItsQuantities) {
  test::RecordingSurface s(400, 268);
  drawDynamicsPicture(s, "frmVortex.pic1", {0, 0}, 400, 268);
  const auto t = texts(s);
  for (const char* label : {"Vm", "D", "z", "F(t)"}) EXPECT_TRUE(has(t, label)) << label;
}

// The modal coefficients are lambda^2 / (2 pi) of the eigenvalues of the
// beam theory (four decimals), to the three figures the program keeps:
// pinned-fixed 3.9266^2 / (2 pi) = 2.4539 -> 2.45, 7.0686 -> 7.9522 -> 7.95,
// 10.2102 -> 16.5915 -> 16.6 ...
TEST(DynamicsPictures, TheModalCoefficientsAgreeWithTheEigenvaluesOfTheModeShapes) {
  for (const BeamCase& c : beamCases()) {
    const ModalCase* modal = modalCase(c.supportCase);
    ASSERT_NE(modal, nullptr) << c.title;
    for (std::size_t i = 0; i < 3; ++i) {
      const double exact = c.lambda[i] * c.lambda[i] / (2 * std::numbers::pi);
      EXPECT_NEAR(modal->C[i], exact, 0.005 * exact + 0.005) << c.title << " mode " << i + 1;
    }
    // The vortex check's first eigenvalue of the same support.
    const int16_t vortexCase = c.supportCase == 4 ? 3 : c.supportCase;
    EXPECT_NEAR(vortexLambda(vortexCase), c.lambda[0], 0.005) << c.title;
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
