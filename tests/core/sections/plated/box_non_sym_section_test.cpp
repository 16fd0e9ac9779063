// The box with unequal flanges: properties of its plates by hand, equal
// flanges against the welded double-symmetric box, the outline, the
// material by the governing thickness, and dimensions that leave a part
// of no or negative size.
#include <gtest/gtest.h>

#include <string>

#include "core/sections/plated/plated_fixture.h"
#include "model/errors.h"
#include "sections/shared/loader_support.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using BoxNonSym = test::PlatedTest;

// h 500, flange 1 300 x 20, flange 2 400 x 25, webs 10, c 25; heights up
// from the bottom face, plate centroids at 490, 25 + 455 / 2 = 252.5, 12.5:
//   hw = 500 - 20 - 25 = 455, a = (400 - 300) / 2 = 50, r = 10 / 2 = 5
//   A = 6000 + 2 x 10 x 455 + 10000 = 6000 + 9100 + 10000 = 25 100 mm2
//   ezel = (6000 x 490 + 9100 x 252.5 + 10000 x 12.5) / 25100
//        = (2 940 000 + 2 297 750 + 125 000) / 25 100 = 213.6554 mm
//   Iy = 300 x 20^3 / 12 + 20 x 455^3 / 12 + 400 x 25^3 / 12
//        + 6000 x 276.3446^2 + 9100 x 38.8446^2 + 10000 x 201.1554^2
//      = 200 000 + 156 993 958 + 520 833
//        + 458 198 099 + 13 731 032 + 404 634 863 = 1 034 278 786 mm4
//   Welyt = Iy / (500 - 213.6554) = Iy / 286.3446 = 3 612 007 mm3
//   Welyb = Iy / 213.6554 = 4 840 874 mm3; Wely = Welyt, the smaller
//   plastic axis: flange 2 holds 10 000 < 12 550 = A / 2, so the axis lies
//   in the webs 2550 / 20 = 127.5 above it: 152.5 mm; the scan's first
//   trial height at or above it has drifted to 152.5001.
//   Wply = 10000 x 140 + 20 x 127.5^2 / 2 + 20 x 327.5^2 / 2 + 6000 x 337.5
//        = 1 400 000 + 162 562.5 + 1 072 562.5 + 2 025 000 = 4 660 125 mm3
//   flatWidth1 = 300 - 2 (25 + 10) = 230 = innerWidth, flatWidth2 = 25 - 5
//   = 20, flatWidth3 = 50 + 25 - 5 = 70; d = 455 - 10 = 445
//   g = 7850 x 25 100e-6 = 197.035 kg/m
//   S = 2 (500 + 400 + 2 x 25) / 1000 = 1.9 m2/m: the faces 300 + 400,
//   the edges 2 (20 + 25), the outer web faces 2 x 455, the undersides of
//   flange 1's outstands 2 x 25 and the tops of flange 2's 2 x 75:
//   700 + 90 + 910 + 50 + 150 = 1900 mm
//   tmax = 25, so fy of S355 up to 40 mm: 355 MPa
TEST_F(BoxNonSym, PlatesByHand) {
  test::setBoxNonSym(*m, 500, 300, 400, 10, 20, 25, 25);
  setSectionBoxNonSym(*m);
  EXPECT_FLOAT_EQ(m->A, 25100);
  EXPECT_NEAR(m->ezel, 213.6554, 1e-4);
  EXPECT_NEAR(m->Iy, 1034278786, 100);
  EXPECT_NEAR(m->Welyt, 3612007, 1);
  EXPECT_NEAR(m->Welyb, 4840874, 1);
  EXPECT_FLOAT_EQ(m->Wely, m->Welyt);
  EXPECT_GE(m->ezpl, 152.5f);
  EXPECT_NEAR(m->ezpl, 152.5001, 1e-4);
  EXPECT_NEAR(m->Wply, 4660125, 1);
  EXPECT_FLOAT_EQ(m->aOverhang, 50);
  EXPECT_FLOAT_EQ(m->r, 5);
  EXPECT_FLOAT_EQ(m->hw, 455);
  EXPECT_FLOAT_EQ(m->d, 445);
  EXPECT_DOUBLE_EQ(m->flatWidth1, 230);
  EXPECT_DOUBLE_EQ(m->flatWidth2, 20);
  EXPECT_FLOAT_EQ(m->flatWidth3, 70);
  EXPECT_FLOAT_EQ(m->innerWidth, 230);
  EXPECT_FLOAT_EQ(m->c, 25);
  EXPECT_NEAR(m->g, 197.035, 1e-3);
  EXPECT_FLOAT_EQ(m->S, 1.9f);
  EXPECT_FLOAT_EQ(m->tmax, 25);
  EXPECT_FLOAT_EQ(m->fy, 355);
  EXPECT_EQ(ui.text("membrix", "obeam"), "Box 500x300/400x10x20/25 (Single sym)");
  EXPECT_EQ(ui.text("membrix", "ifyk"), "355");
}

// Equal flanges 400 x 20, webs 10, h 500, the webs' outer faces 30 inside
// the flange edges, against the welded double-symmetric box of the same
// plates (b 400, a 30) worked out by its own formulas:
//   A = 2 x 400 x 20 + 2 x 10 x 460 = 16 000 + 9 200 = 25 200 mm2
//   Iy = 2 x 400 x 20^3 / 12 + 2 x 8000 x 240^2 + 2 x 10 x 460^3 / 12
//      = 533 333 + 921 600 000 + 162 226 667 = 1 084 360 000 mm4
//   Wply = hw^2 tw / 2 + (h - tf) tf b = 460^2 x 10 / 2 + 480 x 20 x 400
//        = 1 058 000 + 3 840 000 = 4 898 000 mm3
//   S = 2 (b + h + 2 a) / 1000 = 2 (400 + 500 + 60) / 1000 = 1.92 m2/m
// Here ezel = h / 2 = 250, both face moduli Iy / 250 = 4 337 440 mm3, and
// the scan stops at the first trial height not below 250 (250.0061), where
// the modulus differs from the exact one by 20 x 0.0061^2, nothing.
TEST_F(BoxNonSym, EqualFlangesAreTheWeldedBox) {
  test::setBoxNonSym(*m, 500, 400, 400, 10, 20, 20, 30);
  setSectionBoxNonSym(*m);
  EXPECT_FLOAT_EQ(m->A, 25200);
  EXPECT_FLOAT_EQ(m->Iy, 1084360000);
  EXPECT_NEAR(m->Wply, 4898000, 1);
  EXPECT_FLOAT_EQ(m->S, 1.92f);
  EXPECT_FLOAT_EQ(m->ezel, 250);
  EXPECT_FLOAT_EQ(m->Welyt, 4337440);
  EXPECT_FLOAT_EQ(m->Welyb, m->Welyt);
  EXPECT_GE(m->ezpl, 250.0f);
  EXPECT_LT(m->ezpl, 250.1f);
  EXPECT_FLOAT_EQ(m->aOverhang, 0);
  // Both flanges' outstands beyond the webs: 30 - 5.
  EXPECT_DOUBLE_EQ(m->flatWidth2, 25);
  EXPECT_FLOAT_EQ(m->flatWidth3, 25);
  EXPECT_EQ(ui.text("membrix", "obeam"), "Box 500x400/400x10x20/20 (Single sym)");
}

// Four rectangles from the left edge of the wider flange, y down from the
// top face; the axes through the middle and the elastic axis
// (500 - 213.6554 = 286.3446 below the top). With the wider flange on top
// the bottom flange is the one set in by a.
TEST_F(BoxNonSym, OutlineOfFourRectangles) {
  test::setBoxNonSym(*m, 500, 300, 400, 10, 20, 25, 25);
  setSectionBoxNonSym(*m);
  const float wideBottom[8][2] = {{50, 0},   {350, 20},  {75, 20}, {85, 475},
                                  {325, 20}, {315, 475}, {0, 475}, {400, 500}};
  test::expectOutlinePoints(*m, wideBottom);
  EXPECT_EQ(m->outlineRectCount, 4);
  EXPECT_FLOAT_EQ(m->outlineWidth, 400);
  EXPECT_DOUBLE_EQ(m->outlineOffsetX, 200);
  EXPECT_DOUBLE_EQ(m->outlineHeight, 500);
  EXPECT_NEAR(m->outlineOffsetY, 286.3446, 1e-4);

  // Flange 2 of 300 under a flange 1 of 400, c 60: a = 50, the webs' outer
  // faces 10 inside flange 2's edges.
  test::setBoxNonSym(*m, 500, 400, 300, 10, 25, 20, 60);
  setSectionBoxNonSym(*m);
  const float wideTop[8][2] = {{0, 0},    {400, 25},  {60, 25}, {70, 480},
                               {340, 25}, {330, 480}, {50, 480}, {350, 500}};
  test::expectOutlinePoints(*m, wideTop);
  EXPECT_FLOAT_EQ(m->outlineWidth, 400);
  // r = 5: flange 2's outstand beyond a web is c - r - (b1 - b2) / 2 = 5,
  // smaller than flange 1's 55.
  EXPECT_DOUBLE_EQ(m->flatWidth2, 55);
  EXPECT_FLOAT_EQ(m->flatWidth3, 5);
  // The surface: faces 700, edges 90, webs 910, flange 1's outstands
  // 2 x 60, flange 2's 2 x 10: 1840 mm = 2 (500 + 300 + 120).
  EXPECT_FLOAT_EQ(m->S, 1.84f);
}

// The loader sets the material by its own governing thickness: a bottom
// flange of 45 mm takes fy of S355 above 40 mm, 335 MPa; a web of 6 mm
// takes the least weld size, 4 mm.
TEST_F(BoxNonSym, MaterialByTheThickestPlate) {
  test::setBoxNonSym(*m, 600, 600, 600, 6, 20, 45, 25);
  setSectionBoxNonSym(*m);
  EXPECT_FLOAT_EQ(m->tmax, 45);
  EXPECT_FLOAT_EQ(m->fy, 335);
  EXPECT_FLOAT_EQ(m->r, 4);
  EXPECT_FLOAT_EQ(m->d, 600 - 65 - 8);
  EXPECT_DOUBLE_EQ(m->flatWidth2, 21);
}

// Dimensions that leave a part of no or negative size stop the loader with
// a message naming the fault, before it writes anything: no web, no room
// between the webs, a web beside the narrower bottom flange (b2 = 200 <
// 400 - 2 x 60 = 280, which b2 >= c + tw = 70 would let through), a
// negative c, a zero thickness.
TEST_F(BoxNonSym, DimensionsWithoutAPartAreRefused) {
  test::setBoxNonSym(*m, 500, 300, 400, 10, 20, 25, 25);
  setSectionBoxNonSym(*m);
  struct Case {
    double h, b1, b2, tw, tf1, tf2;
    float c;
    const char* fault;
  };
  // No flat web between the flanges and welds, d = h - tf1 - tf2 - 2 r
  // (r = 5 for tw 10): no web at all, then webs 10 high that the welds fill.
  for (const Case& c : {Case{45, 300, 400, 10, 20, 25, 25, kNoFlatWeb},
                        Case{40, 300, 400, 10, 20, 25, 25, kNoFlatWeb},
                        Case{55, 300, 400, 10, 20, 25, 25, kNoFlatWeb},  // d = 10 - 10
                        Case{600, 300, 400, 10, 20, 579, 25, kNoFlatWeb},  // d = 1 - 10
                        Case{500, 70, 400, 10, 20, 25, 25, "no room between the webs"},
                        Case{500, 400, 200, 10, 20, 25, 60, "beside flange 2"},
                        Case{500, 300, 400, 10, 20, 25, -1, "c must not be negative"},
                        Case{500, 300, 400, 0, 20, 25, 25, "must be positive"}}) {
    test::setBoxNonSym(*m, c.h, c.b1, c.b2, c.tw, c.tf1, c.tf2, c.c);
    ui.clear();
    try {
      setSectionBoxNonSym(*m);
      ADD_FAILURE() << "accepted h " << c.h << ", b1 " << c.b1 << ", b2 " << c.b2;
    } catch (const CalcFailure& e) {
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
    }
    EXPECT_FLOAT_EQ(m->A, 25100);
    EXPECT_FLOAT_EQ(m->h, 500);
    EXPECT_TRUE(ui.updates().empty());
  }
  // The webs flush with the edges of the narrower bottom flange are a box.
  test::setBoxNonSym(*m, 500, 400, 280, 10, 20, 25, 60);
  EXPECT_NO_THROW(setSectionBoxNonSym(*m));
  EXPECT_FLOAT_EQ(m->flatWidth3, 0 - 5);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
