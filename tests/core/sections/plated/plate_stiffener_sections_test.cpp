// Plates with a stiffener of welded plates (flat bar, welded angle, T):
// properties of a new project's sections by hand, the plate with T against
// the welded I of the same plates, the plastic neutral axis in whichever
// part holds it, outlines, and dimensions that leave a part of no size.
#include <gtest/gtest.h>

#include <string>

#include "core/sections/plated/plated_fixture.h"
#include "model/errors.h"
#include "run/recalculate.h"
#include "sections/rolled/welded_i_section.h"
#include "sections/shared/loader_support.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using PlateStiffener = test::PlatedTest;

// A new project's plate with flat bar: plate 600 x 10 on a flat bar
// 200 x 10. Heights up from the bar's free end, centroids at 205 and 100:
//   A = 6000 + 2000 = 8000 mm2, h = 210
//   e0 = (6000 x 205 + 2000 x 100) / 8000 = 1 430 000 / 8000 = 178.75 mm,
//   ezel = 210 - 178.75 = 31.25 mm below the plate's face
//   Iy = 600 x 10^3 / 12 + 10 x 200^3 / 12 + 6000 x 26.25^2 + 2000 x 78.75^2
//      = 50 000 + 6 666 667 + 4 134 375 + 12 403 125 = 23 254 167 mm4
//   Welyt = Iy / 31.25 = 744 133, Welyb = Iy / 178.75 = 130 093 = Wely
//   plastic axis: the plate holds 6000 > 4000 = A / 2, so it lies in the
//   plate 4000 / 600 = 6.6667 below its face
//   Wply = 300 (6.6667^2 + 3.3333^2) + 2000 (100 + 10 - 6.6667)
//        = 16 666.7 + 206 666.7 = 223 333.3 mm3
//   r = 5, hw = 200, d = 195, flatWidth1 = (600 - 10 - 10) / 2 = 290
//   g = 7850 x 8000e-6 = 62.8 kg/m, S = 2 (200 + 600) / 1000 = 1.6 m2/m
TEST_F(PlateStiffener, FlatbarByHand) {
  setSectionPlateFlatbar(*m);
  EXPECT_FLOAT_EQ(m->A, 8000);
  EXPECT_FLOAT_EQ(m->h, 210);
  EXPECT_FLOAT_EQ(m->ezel, 31.25f);
  EXPECT_NEAR(m->Iy, 23254167, 3);
  EXPECT_NEAR(m->Welyt, 744133, 0.5);
  EXPECT_NEAR(m->Welyb, 130093, 0.5);
  EXPECT_FLOAT_EQ(m->Wely, m->Welyb);
  EXPECT_NEAR(m->ezpl, 6.66667, 1e-5);
  EXPECT_NEAR(m->Wply, 223333.3, 0.1);
  EXPECT_FLOAT_EQ(m->r, 5);
  EXPECT_FLOAT_EQ(m->hw, 200);
  EXPECT_FLOAT_EQ(m->d, 195);
  EXPECT_DOUBLE_EQ(m->flatWidth1, 290);
  EXPECT_FLOAT_EQ(m->g, 62.8f);
  EXPECT_FLOAT_EQ(m->S, 1.6f);
  EXPECT_FLOAT_EQ(m->Ix, 0);
  EXPECT_FLOAT_EQ(m->tmax, 10);
  EXPECT_FLOAT_EQ(m->b1, 600);
  EXPECT_FLOAT_EQ(m->tw, 10);
  EXPECT_FLOAT_EQ(m->tf1, 10);
  EXPECT_EQ(ui.text("membrix", "obeam"), "Pl 600x10 + Fb200x10");
  // Two rectangles, the axes through the bar and the centroid.
  const float pts[4][2] = {{0, 0}, {600, 10}, {295, 10}, {305, 210}};
  test::expectOutlinePoints(*m, pts);
  EXPECT_EQ(m->outlineRectCount, 2);
  EXPECT_FLOAT_EQ(m->outlineWidth, 600);
  EXPECT_DOUBLE_EQ(m->outlineOffsetX, 300);
  EXPECT_DOUBLE_EQ(m->outlineHeight, 210);
  EXPECT_DOUBLE_EQ(m->outlineOffsetY, 31.25);
}

// Plate 200 x 10 and flat bar 200 x 10 hold equal areas: the axis lies at
// the plate's inner face, ezpl = tf1 = 10, and
// Wply = b1 tf1^2 / 2 + tw hw^2 / 2 = 200 x 100 / 2 + 10 x 200^2 / 2
//      = 10 000 + 200 000 = 210 000 mm3.
// A flat bar 12 thick on a plate 10 governs tmax.
TEST_F(PlateStiffener, FlatbarOfThePlatesArea) {
  m->hPlateFlatbar = 200, m->b1PlateFlatbar = 200, m->twPlateFlatbar = 10;
  m->tf1PlateFlatbar = 10;
  setSectionPlateFlatbar(*m);
  EXPECT_FLOAT_EQ(m->ezpl, 10);
  EXPECT_FLOAT_EQ(m->Wply, 210000);
  m->twPlateFlatbar = 12;
  setSectionPlateFlatbar(*m);
  EXPECT_FLOAT_EQ(m->tmax, 12);
  // tw = 6 takes the least weld size: r = 4, d = hw - 4, flatWidth1 =
  // (200 - 14) / 2.
  m->twPlateFlatbar = 6;
  setSectionPlateFlatbar(*m);
  EXPECT_FLOAT_EQ(m->r, 4);
  EXPECT_FLOAT_EQ(m->d, 196);
  EXPECT_DOUBLE_EQ(m->flatWidth1, 93);
  // A bar 50 thick (r = 25) and 26 high keeps a flat depth d = 26 - 25 = 1.
  m->hPlateFlatbar = 26, m->twPlateFlatbar = 50;
  setSectionPlateFlatbar(*m);
  EXPECT_FLOAT_EQ(m->r, 25);
  EXPECT_FLOAT_EQ(m->d, 1);
}

// A new project's plate with welded angle: plate 600 x 10, angle 300 high
// with web 11.5 and flange 100 x 16. Heights up from the flange's outer
// face, centroids at 305, 16 + 284 / 2 = 158 and 8:
//   A = 6000 + 11.5 x 284 + 1600 = 6000 + 3266 + 1600 = 10 866 mm2
//   e0 = (6000 x 305 + 3266 x 158 + 1600 x 8) / 10866 = 2 358 828 / 10 866
//      = 217.0834 mm; ezel = 310 - 217.0834 = 92.9166 mm
//   Iy = 50 000 + 21 951 875 + 34 133 (own)
//        + 6000 x 87.9166^2 + 3266 x 59.0834^2 + 1600 x 209.0834^2
//        = 50 000 + 21 951 875 + 34 133 + 46 375 993 + 11 401 102
//          + 69 945 375 = 149 758 478 mm4
//   Welyt = Iy / 92.9166 = 1 611 751, Welyb = Iy / 217.0834 = 689 866
//   plastic axis in the plate: A / 2 = 5433 < 6000; 5433 / 600 = 9.055
//   Wply = 300 (9.055^2 + 0.945^2) + 11.5 x 300 (150 + 10 - 9.055)
//          + 88.5 x 16 (310 - 9.055 - 8)
//        = 24 865.8 + 520 760.3 + 414 810.1 = 960 436.2 mm3
//   r = 5.75, hw = 284, d = 278.25, flatWidth1 = (600 - 11.5 - 11.5) / 2
//   = 288.5, flatWidth2 = 100 - 11.5 = 88.5
//   stiffener: Aw = 284 x 11.5 = 3266, Af = 1600, e = 50 - 5.75 = 44.25,
//   Iz = 1600 x 100^2 / 12 + 1600 x 44.25^2 / (1 + 1600 / 3266)
//      = 1 333 333 + 3 132 900 / 1.489896 = 3 436 098 mm4
//   g = 7850 x 10 866e-6 = 85.2981 kg/m
//   S = (2 (100 + 310) + 2 x 600 - 2 x 11.5) / 1000 = 1.997 m2/m
//   tmax = 16
TEST_F(PlateStiffener, WeldedAngleByHand) {
  setSectionPlateLWeld(*m);
  EXPECT_FLOAT_EQ(m->A, 10866);
  EXPECT_FLOAT_EQ(m->h, 310);
  EXPECT_NEAR(m->ezel, 92.9166, 1e-4);
  EXPECT_NEAR(m->Iy, 149758478, 20);
  EXPECT_NEAR(m->Welyt, 1611751, 0.5);
  EXPECT_NEAR(m->Welyb, 689866, 0.5);
  EXPECT_FLOAT_EQ(m->Wely, m->Welyb);
  EXPECT_NEAR(m->ezpl, 9.055, 1e-5);
  EXPECT_NEAR(m->Wply, 960436.2, 0.1);
  EXPECT_FLOAT_EQ(m->r, 5.75f);
  EXPECT_FLOAT_EQ(m->hw, 284);
  EXPECT_FLOAT_EQ(m->d, 278.25f);
  EXPECT_DOUBLE_EQ(m->flatWidth1, 288.5);
  EXPECT_DOUBLE_EQ(m->flatWidth2, 88.5);
  EXPECT_FLOAT_EQ(m->stiffenerWebArea, 3266);
  EXPECT_FLOAT_EQ(m->stiffenerFlangeArea, 1600);
  EXPECT_NEAR(m->Iz, 3436098, 0.5);
  EXPECT_NEAR(m->g, 85.2981, 1e-4);
  EXPECT_FLOAT_EQ(m->S, 1.997f);
  EXPECT_FLOAT_EQ(m->tmax, 16);
  EXPECT_EQ(ui.text("membrix", "obeam"), "Pl 600x10 + L300x100x11.5x16");
  // Plate, web and the flange from the web's outer face x0 = 294.25.
  const float pts[6][2] = {{0, 0},        {600, 10},     {294.25f, 10},
                           {305.75f, 294}, {294.25f, 294}, {394.25f, 310}};
  test::expectOutlinePoints(*m, pts);
  EXPECT_EQ(m->outlineRectCount, 3);
  EXPECT_FLOAT_EQ(m->outlineWidth, 600);
  EXPECT_DOUBLE_EQ(m->outlineOffsetX, 300);
  EXPECT_DOUBLE_EQ(m->outlineHeight, 310);
  EXPECT_NEAR(m->outlineOffsetY, 92.9166, 1e-4);
}

// A flange no wider than the web: no outstand, no offset, Iz = Af tw^2 / 12
// = (16 x 11.5) x 11.5^2 / 12 = 184 x 132.25 / 12 = 2027.8 mm4.
TEST_F(PlateStiffener, WeldedAngleWithoutOutstand) {
  test::setPlateLWeld(*m, 300, 600, 11.5, 11.5, 10, 16);
  setSectionPlateLWeld(*m);
  EXPECT_DOUBLE_EQ(m->flatWidth2, 0);
  EXPECT_NEAR(m->Iz, 2027.83, 0.01);
}

// A new project's plate with T is the welded I 600 x 300 x 12 x 20 of
// type 21 (plate and T flange 300 x 20, web 12, T 580 high):
//   A = 2 x 6000 + 12 x 560 = 18 720 mm2
//   Iy = 12 x 560^3 / 12 + 2 x 300 x 20^3 / 12 + 2 x 6000 x 290^2
//      = 175 616 000 + 400 000 + 1 009 200 000 = 1 185 216 000 mm4
//   Wply = (h - tf) tf b + hw^2 tw / 4 = 580 x 20 x 300 + 560^2 x 12 / 4
//        = 3 480 000 + 940 800 = 4 420 800 mm3
//   Ix = 2 x 300 x 20^3 / 3 + 560 x 12^3 / 3 = 1 600 000 + 322 560
//      = 1 922 560 mm4
//   ezel = ezpl = 300, both face moduli Iy / 300 = 3 950 720 mm3
//   Iz = 20 x 300^3 / 12 = 45 000 000 mm4 (the T's flange alone)
//   r = 6, d = 560 - 12 = 548, flatWidth1 = flatWidth2 = (300 - 24) / 2
//   = 138; S = (2 (300 + 300 + 600) - 24) / 1000 = 2.376 m2/m
TEST_F(PlateStiffener, TeeIsTheWeldedI) {
  setSectionPlateTee(*m);
  EXPECT_EQ(ui.text("membrix", "obeam"), "Pl 300x20 + T580x300x12x20");
  const Model tee = *m;
  m->hIDoubleSym = 600, m->bIDoubleSym = 300, m->twIDoubleSym = 12, m->tfIDoubleSym = 20;
  setSectionIDoubleSym(*m);
  EXPECT_FLOAT_EQ(tee.A, m->A);
  EXPECT_FLOAT_EQ(tee.Iy, m->Iy);
  EXPECT_FLOAT_EQ(tee.Wply, m->Wply);
  EXPECT_FLOAT_EQ(tee.Ix, m->Ix);
  EXPECT_FLOAT_EQ(tee.S, m->S);

  EXPECT_FLOAT_EQ(tee.A, 18720);
  EXPECT_FLOAT_EQ(tee.Iy, 1185216000);
  EXPECT_FLOAT_EQ(tee.Wply, 4420800);
  EXPECT_FLOAT_EQ(tee.Ix, 1922560);
  EXPECT_FLOAT_EQ(tee.h, 600);
  EXPECT_FLOAT_EQ(tee.ezel, 300);
  EXPECT_FLOAT_EQ(tee.ezpl, 300);
  EXPECT_FLOAT_EQ(tee.Welyt, 3950720);
  EXPECT_FLOAT_EQ(tee.Welyb, 3950720);
  EXPECT_FLOAT_EQ(tee.Iz, 45000000);
  EXPECT_FLOAT_EQ(tee.stiffenerWebArea, 6720);
  EXPECT_FLOAT_EQ(tee.stiffenerFlangeArea, 6000);
  EXPECT_FLOAT_EQ(tee.r, 6);
  EXPECT_FLOAT_EQ(tee.hw, 560);
  EXPECT_FLOAT_EQ(tee.d, 548);
  EXPECT_DOUBLE_EQ(tee.flatWidth1, 138);
  EXPECT_DOUBLE_EQ(tee.flatWidth2, 138);
  EXPECT_FLOAT_EQ(tee.S, 2.376f);
  EXPECT_FLOAT_EQ(tee.tmax, 20);
}

// The plate with T's designation and outline: a plate 400 x 10 on a T 250
// high with flange 150 x 12 and web 8, centred on the plate; a plate
// narrower than the flange (and one of equal width) centred on the flange.
TEST_F(PlateStiffener, TeeOutline) {
  test::setPlateTee(*m, 250, 400, 150, 8, 10, 12);
  setSectionPlateTee(*m);
  EXPECT_EQ(ui.text("membrix", "obeam"), "Pl 400x10 + T250x150x8x12");
  const float widePlate[6][2] = {{0, 0},     {400, 10},  {196, 10},
                                 {204, 248}, {125, 248}, {275, 260}};
  test::expectOutlinePoints(*m, widePlate);
  EXPECT_EQ(m->outlineRectCount, 3);
  EXPECT_FLOAT_EQ(m->outlineWidth, 400);
  EXPECT_DOUBLE_EQ(m->outlineOffsetX, 200);
  EXPECT_DOUBLE_EQ(m->outlineHeight, 260);
  EXPECT_DOUBLE_EQ(m->outlineOffsetY, m->ezel);
  // r = 4 for a web of 8: flatWidth2 = (150 - 8 - 8) / 2 = 67.
  EXPECT_FLOAT_EQ(m->r, 4);
  EXPECT_DOUBLE_EQ(m->flatWidth2, 67);

  for (double b1 : {100.0, 150.0}) {
    test::setPlateTee(*m, 250, b1, 150, 8, 10, 12);
    setSectionPlateTee(*m);
    EXPECT_FLOAT_EQ(m->outlinePoint[1][0], 75 - b1 / 2) << "b1 " << b1;
    EXPECT_FLOAT_EQ(m->outlinePoint[2][0], 75 + b1 / 2) << "b1 " << b1;
    EXPECT_FLOAT_EQ(m->outlinePoint[3][0], 71) << "b1 " << b1;
    EXPECT_FLOAT_EQ(m->outlinePoint[5][0], 0) << "b1 " << b1;
    EXPECT_FLOAT_EQ(m->outlinePoint[6][0], 150) << "b1 " << b1;
    EXPECT_FLOAT_EQ(m->outlineWidth, 150) << "b1 " << b1;
  }
}

// A stiffener whose flange holds more than half the area puts the plastic
// neutral axis in that flange. Plate 100 x 10 on a stiffener 210 high with
// web 10 and flange 200 x 30 (the T's centred, the angle's to one side,
// the same properties about y):
//   A = 1000 + 10 x 180 + 6000 = 8800, A / 2 = 4400 < 6000 in the flange
//   above the flange 1000 + 1800 = 2800, so the axis lies
//   (4400 - 2800) / 200 = 8 below the flange's inner face (190):
//   ezpl = 198 < h = 220 (the web's formula would give
//   (4400 - 1000) / 10 + 10 = 350, below the section)
//   Wply = 1000 (198 - 5) + 1800 (198 - 100) + 200 x 8^2 / 2 + 200 x 22^2 / 2
//        = 193 000 + 176 400 + 6 400 + 48 400 = 424 200 mm3
TEST_F(PlateStiffener, PlasticAxisInAHeavyFlange) {
  test::setPlateTee(*m, 210, 100, 200, 10, 10, 30);
  setSectionPlateTee(*m);
  EXPECT_FLOAT_EQ(m->ezpl, 198);
  EXPECT_FLOAT_EQ(m->Wply, 424200);

  test::setPlateLWeld(*m, 210, 100, 200, 10, 10, 30);
  setSectionPlateLWeld(*m);
  EXPECT_FLOAT_EQ(m->ezpl, 198);
  EXPECT_FLOAT_EQ(m->Wply, 424200);
}

// Dimensions that leave a part of no or negative size stop the loaders
// before they write: a web with no flat depth (d = h - r for the flat bar,
// h - tf2 - r for the angle, h - tf2 - 2 r for the T, r = max(tw / 2, 4)),
// which takes in a stiffener no higher than its flange, a plate or a
// flange narrower than the web, a zero dimension.
TEST_F(PlateStiffener, DimensionsWithoutAPartAreRefused) {
  setSectionPlateTee(*m);
  const float A = m->A;
  struct Case {
    int16_t type;
    double h, b1, b2, tw, tf1, tf2;
    const char* fault;
  };
  for (const Case& c :
       {Case{section::PlateTee, 20, 300, 300, 12, 20, 20, kNoFlatWeb},
        Case{section::PlateTee, 15, 300, 300, 12, 20, 20, kNoFlatWeb},
        Case{section::PlateTee, 40, 300, 300, 30, 20, 20, kNoFlatWeb},  // d = 20 - 30
        Case{section::PlateTee, 32, 300, 300, 12, 20, 20, kNoFlatWeb},  // d = 12 - 12
        Case{section::PlateTee, 580, 10, 300, 12, 20, 20, "plate is narrower than the web"},
        Case{section::PlateTee, 580, 300, 10, 12, 20, 20, "flange is narrower than the web"},
        Case{section::PlateLWeld, 16, 600, 100, 11.5, 10, 16, kNoFlatWeb},
        Case{section::PlateLWeld, 30, 600, 100, 30, 10, 16, kNoFlatWeb},  // d = 14 - 15
        Case{section::PlateLWeld, 30, 600, 100, 28, 10, 16, kNoFlatWeb},  // d = 14 - 14
        Case{section::PlateLWeld, 300, 600, 11, 11.5, 10, 16, "flange is narrower"},
        Case{section::PlateLWeld, 300, 600, 100, 11.5, 0, 16, "must be positive"},
        Case{section::PlateFlatbar, 20, 600, 0, 50, 10, 0, kNoFlatWeb},   // d = 20 - 25
        Case{section::PlateFlatbar, 200, 600, 0, 400, 10, 0, kNoFlatWeb},  // d = 200 - 200
        Case{section::PlateFlatbar, 200, 8, 0, 10, 10, 0, "plate is narrower than the flat bar"},
        Case{section::PlateFlatbar, 0, 600, 0, 10, 10, 0, "must be positive"}}) {
    ui.clear();
    try {
      if (c.type == section::PlateTee) {
        test::setPlateTee(*m, c.h, c.b1, c.b2, c.tw, c.tf1, c.tf2);
        setSectionPlateTee(*m);
      } else if (c.type == section::PlateLWeld) {
        test::setPlateLWeld(*m, c.h, c.b1, c.b2, c.tw, c.tf1, c.tf2);
        setSectionPlateLWeld(*m);
      } else {
        m->hPlateFlatbar = c.h, m->b1PlateFlatbar = c.b1, m->twPlateFlatbar = c.tw;
        m->tf1PlateFlatbar = c.tf1;
        setSectionPlateFlatbar(*m);
      }
      ADD_FAILURE() << "type " << c.type << " accepted h " << c.h << ", b1 " << c.b1;
    } catch (const CalcFailure& e) {
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
    }
    EXPECT_FLOAT_EQ(m->A, A);
    EXPECT_TRUE(ui.updates().empty());
  }
}

// A project file may still hold such a stiffener: the flat bar h 20, t 50
// (d = 20 - 25 = -5), the welded angle h 30, tw 30, tf 16 (d = 14 - 15 =
// -1) and the T h 40, tw 30, tf 20 (d = 20 - 30 = -10) stop the run with
// the family named, where they would otherwise calculate with a negative
// d.
TEST(PlateStiffenerProject, AWebOfNoFlatDepthStopsTheRunWithItsName) {
  struct Case {
    int16_t type;
    const char* family;
    void (*set)(Model&);
  };
  const Case cases[] = {
      {section::PlateFlatbar, "plate with flat bar",
       [](Model& m) {
         m.hPlateFlatbar = 20, m.b1PlateFlatbar = 600, m.twPlateFlatbar = 50;
         m.tf1PlateFlatbar = 10;
       }},
      {section::PlateLWeld, "plate with welded angle",
       [](Model& m) { test::setPlateLWeld(m, 30, 600, 100, 30, 10, 16); }},
      {section::PlateTee, "plate with T",
       [](Model& m) { test::setPlateTee(m, 40, 300, 300, 30, 20, 20); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    test::RecordingUi ui;
    auto m = test::startedModel(&ui);
    m->sectionType = c.type;
    c.set(*m);
    recalculate(*m);
    EXPECT_EQ(m->calcErrorText,
              std::string(" Calculation Error in the section calculation: ") + c.family + ": " +
                  kNoFlatWeb + " ");
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
