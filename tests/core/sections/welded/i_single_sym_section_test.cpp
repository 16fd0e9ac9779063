// The welded single-symmetric I: properties of its three plates, the
// mono-symmetry values, the designation and outline, equal flanges against
// the welded doubly symmetric I, and dimensions that leave no web.
#include <gtest/gtest.h>

#include <string>

#include "core/sections/welded/single_sym_fixture.h"
#include "model/errors.h"
#include "run/recalculate.h"
#include "sections/rolled/welded_i_section.h"
#include "sections/shared/loader_support.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class ISingleSymSection : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::designModel(&ui);
    m->steelGrade = test::kS355;
  }
  test::RecordingUi ui;
  std::unique_ptr<Model> m;
};

// Top flange 300 x 20, web 10, bottom flange 200 x 15, h = 500; heights from
// the underside, plate centroids at 490, 15 + 465 / 2 = 247.5 and 7.5:
//   hw = 500 - 20 - 15 = 465
//   A = 6000 + 4650 + 3000 = 13 650 mm2
//   ezel = (6000 x 490 + 4650 x 247.5 + 3000 x 7.5) / 13650
//        = 4 113 375 / 13 650 = 301.3462 mm
//   Iy = 300 x 20^3 / 12 + 10 x 465^3 / 12 + 200 x 15^3 / 12
//        + 6000 x 188.6538^2 + 4650 x 53.8462^2 + 3000 x 293.8462^2
//      = 84 043 437.5 + 213 541 642 + 13 482 249 + 259 036 686
//      = 570 104 014 mm4
//   Welyt = Iy / 198.6538 = 2 869 836; Welyb = Iy / 301.3462 = 1 891 858 mm3
//   Iz = 20 x 300^3 / 12 + 465 x 10^3 / 12 + 15 x 200^3 / 12 = 55 038 750
//   Welz = Iz / 150 = 366 925; Wplz = (15 x 200^2 + 20 x 300^2 + 465 x 10^2)
//        / 4 = 611 625 mm3
//   Ix = 300 x 20^3 / 3 + 465 x 10^3 / 3 + 200 x 15^3 / 3 = 1 180 000 mm4
//   plastic axis: the top flange holds 6000 < 6825 = A / 2, so the axis is
//   in the web 825 / 10 = 82.5 mm below it: 480 - 82.5 = 397.5 mm. The scan
//   finds the first trial height at or above it; its single-precision
//   steps have drifted to 397.515 there.
//   Wpl,y = 6000 x 92.5 + 10 x 82.5^2 / 2 + 10 x 382.5^2 / 2 + 3000 x 390
//         = 555 000 + 34 031.25 + 731 531.25 + 1 170 000 = 2 490 562.5 mm3
//   If1 = 20 x 300^3 / 12 = 45e6, If2 = 15 x 200^3 / 12 = 10e6 mm4,
//   hs = 500 - 10 - 7.5 = 482.5 mm
//   Iw = 45e6 x 10e6 x 482.5^2 / 55e6 = 1.904778e12 mm6
//   betafTop = 45 / 55 = 0.818182, betafBottom = 0.181818
//   psif1 = 35 / 55 = 0.636364, psif2 = -0.636364
//   zs = 0.818182 x 482.5 + 7.5 - 301.3462 = 100.9266 mm (above the centroid)
//   zj2 = 0.4 (2 x 0.818182 - 1) 482.5 = 122.8182 mm
//   zj1 = 0.5 (2 x 0.181818 - 1) 482.5 = -153.5227 mm
//   r = 5 (tw / 2), d = 465 - 10 = 455, c1 = (300 - 20) / 2 = 140,
//   c2 = (200 - 20) / 2 = 90
//   g = 7850 x 13650e-6 = 107.1525 kg/m; S = (2 x 1000 - 20) / 1000 = 1.98
TEST_F(ISingleSymSection, PlatesByHand) {
  test::setISingleSym(*m, 500, 300, 200, 10, 20, 15);
  setSectionISingleSym(*m);
  EXPECT_FLOAT_EQ(m->A, 13650);
  EXPECT_FLOAT_EQ(m->hw, 465);
  EXPECT_NEAR(m->ezel, 301.3462, 1e-4);
  EXPECT_NEAR(m->Iy, 570104014, 60);
  EXPECT_NEAR(m->Welyt, 2869836, 1);
  EXPECT_NEAR(m->Welyb, 1891858, 1);
  EXPECT_FLOAT_EQ(m->Wely, m->Welyb);
  EXPECT_FLOAT_EQ(m->Iz, 55038750);
  EXPECT_FLOAT_EQ(m->IzDeflection, 55038750);
  EXPECT_FLOAT_EQ(m->Welz, 366925);
  EXPECT_FLOAT_EQ(m->Wplz, 611625);
  EXPECT_FLOAT_EQ(m->Ix, 1180000);
  EXPECT_GE(m->ezpl, 397.5f);
  EXPECT_NEAR(m->ezpl, 397.515, 0.001);
  EXPECT_NEAR(m->Wply, 2490562.5, 1);
  EXPECT_NEAR(m->Iw, 1.904778e12, 1e6);
  EXPECT_NEAR(m->betafTop, 0.818182, 1e-6);
  EXPECT_NEAR(m->betafBottom, 0.181818, 1e-6);
  EXPECT_NEAR(m->psif1, 0.636364, 1e-6);
  EXPECT_NEAR(m->psif2, -0.636364, 1e-6);
  EXPECT_NEAR(m->zs, 100.9266, 1e-3);
  EXPECT_NEAR(m->zj2, 122.8182, 1e-3);
  EXPECT_NEAR(m->zj1, -153.5227, 1e-3);
  EXPECT_FLOAT_EQ(m->r, 5);
  EXPECT_FLOAT_EQ(m->d, 455);
  EXPECT_DOUBLE_EQ(m->flatWidth1, 140);
  EXPECT_DOUBLE_EQ(m->flatWidth2, 90);
  EXPECT_FLOAT_EQ(m->b, 250);
  EXPECT_FLOAT_EQ(m->tf, 17.5f);
  EXPECT_FLOAT_EQ(m->tmax, 20);
  EXPECT_FLOAT_EQ(m->ey, 100);
  EXPECT_NEAR(m->g, 107.1525, 1e-4);
  EXPECT_FLOAT_EQ(m->S, 1.98f);
  EXPECT_EQ(ui.text("membrix", "obeam"), "I 500x300/200x10x20/15  (Single symm.)");
}

// The sketch: three rectangles from the left edge of the wider flange, y
// down from the top; the axes through the web (150) and the elastic axis
// (500 - 301.35 = 198.65 from the top). A wider bottom flange starts the
// outline at its own edge.
TEST_F(ISingleSymSection, OutlineOfThreeRectangles) {
  test::setISingleSym(*m, 500, 300, 200, 10, 20, 15);
  setSectionISingleSym(*m);
  const float expected[6][2] = {{0, 0}, {300, 20}, {145, 20}, {155, 485}, {50, 485}, {250, 500}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(m->outlinePoint[i + 1][0], expected[i][0]) << "point " << i + 1;
    EXPECT_FLOAT_EQ(m->outlinePoint[i + 1][1], expected[i][1]) << "point " << i + 1;
  }
  EXPECT_EQ(m->outlineRectCount, 3);
  EXPECT_FLOAT_EQ(m->outlineWidth, 300);
  EXPECT_DOUBLE_EQ(m->outlineHeight, 500);
  EXPECT_DOUBLE_EQ(m->outlineOffsetX, 150);
  EXPECT_NEAR(m->outlineOffsetY, 198.6538, 1e-4);

  test::setISingleSym(*m, 500, 200, 300, 10, 15, 20);
  setSectionISingleSym(*m);
  EXPECT_FLOAT_EQ(m->outlinePoint[1][0], 50);
  EXPECT_FLOAT_EQ(m->outlinePoint[5][0], 0);
  EXPECT_FLOAT_EQ(m->outlinePoint[6][0], 300);
  EXPECT_DOUBLE_EQ(m->outlineOffsetX, 150);
  // Turned upside down: the shear centre lies below the centroid.
  EXPECT_NEAR(m->zs, -100.9266, 1e-3);
  EXPECT_NEAR(m->zj2, -153.5227, 1e-3);
  EXPECT_NEAR(m->zj1, 122.8182, 1e-3);
}

// Equal flanges (400 x 200 x 10 x 20) are the welded doubly symmetric I:
// the same plate properties as type 21, the shear centre at the centroid,
// no mono-symmetry, and the plastic axis at the first trial height at or
// above h / 2 = 200.
TEST_F(ISingleSymSection, EqualFlangesAreTheDoublySymmetricI) {
  m->hIDoubleSym = 400, m->bIDoubleSym = 200, m->twIDoubleSym = 10, m->tfIDoubleSym = 20;
  setSectionIDoubleSym(*m);
  const Model doubly = *m;

  test::setISingleSym(*m, 400, 200, 200, 10, 20, 20);
  setSectionISingleSym(*m);
  EXPECT_FLOAT_EQ(m->A, doubly.A);
  EXPECT_FLOAT_EQ(m->Iy, doubly.Iy);
  EXPECT_FLOAT_EQ(m->Iz, doubly.Iz);
  EXPECT_FLOAT_EQ(m->Ix, doubly.Ix);
  EXPECT_FLOAT_EQ(m->Iw, doubly.Iw);
  EXPECT_FLOAT_EQ(m->Wely, doubly.Wely);
  EXPECT_FLOAT_EQ(m->Welz, doubly.Welz);
  EXPECT_FLOAT_EQ(m->Wplz, doubly.Wplz);
  EXPECT_NEAR(m->Wply, doubly.Wply, 1e-6 * doubly.Wply);
  EXPECT_FLOAT_EQ(m->d, doubly.d);
  EXPECT_DOUBLE_EQ(m->flatWidth1, doubly.c);
  EXPECT_FLOAT_EQ(m->ezel, 200);
  EXPECT_FLOAT_EQ(m->Welyt, m->Welyb);
  EXPECT_GE(m->ezpl, 200.0f);
  EXPECT_LT(m->ezpl, 200.1f);
  EXPECT_DOUBLE_EQ(m->zs, 0);
  EXPECT_DOUBLE_EQ(m->zj2, 0);
  EXPECT_FLOAT_EQ(m->zj1, 0);
  EXPECT_FLOAT_EQ(m->betafTop, 0.5f);
  EXPECT_DOUBLE_EQ(m->psif1, 0);
}

// A web of 8 mm or less takes the 4 mm weld allowance: d is 8 less than hw.
TEST_F(ISingleSymSection, ThinWebTakesTheLeastWeldAllowance) {
  test::setISingleSym(*m, 300, 150, 150, 6, 10, 10);
  setSectionISingleSym(*m);
  EXPECT_FLOAT_EQ(m->r, 4);
  EXPECT_FLOAT_EQ(m->d, 272);
  EXPECT_DOUBLE_EQ(m->flatWidth1, 68);
  EXPECT_FLOAT_EQ(m->tmax, 10);
}

// Dimensions that leave no web between the flanges (h = tf1 + tf2 and less)
// or no flat outstand beside the web and its welds stop the calculation
// with a message that names the fault, at once (no endless search for the
// plastic axis), and the record keeps the previous section.
TEST_F(ISingleSymSection, DimensionsWithoutAWebAreRefused) {
  test::setISingleSym(*m, 500, 300, 200, 10, 20, 15);
  setSectionISingleSym(*m);
  struct Case {
    float h, b1, b2, tw, tf1, tf2;
    const char* fault;
  };
  // No flat web between the flanges and welds, d = h - tf1 - tf2 - 2 r
  // (r = 5 for tw 10): no web at all, then a web 10 high that the welds
  // fill.
  for (const Case& c : {Case{35, 300, 200, 10, 20, 15, kNoFlatWeb},
                        Case{30, 300, 200, 10, 20, 15, kNoFlatWeb},
                        Case{45, 300, 200, 10, 20, 15, kNoFlatWeb},  // d = 10 - 10
                        Case{70, 300, 200, 22, 25, 25, kNoFlatWeb},  // d = 20 - 22
                        // No flat outstand, c = (b - tw - 2 r) / 2 <= 0:
                        Case{500, 10, 200, 10, 20, 15, kNoFlangeOutstand},
                        Case{500, 300, 8, 10, 20, 15, kNoFlangeOutstand},
                        Case{500, 20, 200, 10, 20, 15, kNoFlangeOutstand},  // c1 = 0
                        Case{500, 300, 15, 10, 20, 15, kNoFlangeOutstand},  // c2 = -2.5
                        Case{500, 300, 200, 10, 0, 15, "every dimension must be positive"}}) {
    test::setISingleSym(*m, c.h, c.b1, c.b2, c.tw, c.tf1, c.tf2);
    try {
      setSectionISingleSym(*m);
      ADD_FAILURE() << "accepted h " << c.h << ", b1 " << c.b1;
    } catch (const CalcFailure& e) {
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
    }
    EXPECT_FLOAT_EQ(m->A, 13650);
  }
}

// A project that holds such dimensions: the recalculation shows the
// loader's message in the main window instead of results. The bottom
// flange 15 wide beside a web of 10 (r = 5: c2 = -2.5) would otherwise
// calculate with a negative c2.
TEST_F(ISingleSymSection, TheRecalculationShowsTheMessage) {
  struct Case {
    float h, b2;
    const char* fault;
  };
  for (const Case& c : {Case{35, 200, "the web has no height left between the flanges and welds"},
                        Case{500, 15, "the flange has no outstand left beside the web and its welds"}}) {
    SCOPED_TRACE(c.fault);
    test::setISingleSym(*m, c.h, 300, c.b2, 10, 20, 15);
    recalculate(*m);
    EXPECT_EQ(m->calcErrorText,
              std::string(" Calculation Error in the section calculation: welded single-symmetric "
                          "I section: ") + c.fault + " ");
    EXPECT_EQ(ui.text("membrix", "txtError"), m->calcErrorText);
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
