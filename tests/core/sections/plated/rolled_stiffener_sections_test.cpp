// Plates with a rolled stiffener from a table (rolled angle, bulb flat):
// properties by hand with the angle's roundings and the bulb's equivalent
// flange, the rolled angle without roundings against the welded angle, the
// plastic neutral axis in a heavy flange, the bulb flat's governing
// thickness, rows without a section, the size lists.
#include <gtest/gtest.h>

#include <string>

#include "core/sections/plated/plated_fixture.h"
#include "model/errors.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using RolledStiffener = test::PlatedTest;

// Angle rows in the layout of l3.dat: hL, b2, tw, tf2, r1, r2.
void putAngle(Model& m, int row, float hL, float b2, float tw, float tf2, float r1, float r2) {
  m.tableL3[row] = {0, hL, b2, tw, tf2, r1, r2};
}
// Bulb flat rows in the layout of hp.dat: hs, tw, c, r1, A (cm2).
void putBulbFlat(Model& m, int row, float hs, float tw, float c, float r1, float A) {
  m.tableHP[row] = {0, hs, tw, c, r1, A};
}

// A new project's plate with rolled angle: plate 600 x 10 on the angle of
// row 5, L 150 x 75 x 10 x 10 (r1 11, r2 5.5). Heights up from the flange's
// outer face; k = 1 - pi / 4 = 0.2146018:
//   part       area                      centroid               own
//   plate      6000                      155                    50 000
//   web        10 x 140 = 1400           80                     2 286 667
//   flange     75 x 10 = 750             5                      6 250
//   toe        -k 5.5^2 = -6.4917        10 - 0.2234 x 5.5 = 8.7713   -0.007545 x 5.5^4 = -6.904
//   root       k 11^2 = 25.9668          10 + 0.2234 x 11 = 12.4574   0.007545 x 11^4 = 110.466
//   A = 8169.475 mm2, first moment 1 046 016.5, e0 = 128.0396 mm
//   ezel = 160 - 128.0396 = 31.9604 mm
//   Iy = own 2 343 020 + A (z - e0)^2: 4 361 171 + 3 230 928 + 11 354 062
//        - 92 344 + 346 897 = 21 543 734 mm4
//   Welyt = Iy / 31.9604 = 674 076, Welyb = Iy / 128.0396 = 168 258 = Wely
//   plastic axis in the plate: A / 2 = 4084.74 < 6000, 4084.74 / 600
//   = 6.807896 below its face; every other part lies below it:
//   Wply = 300 (6.8079^2 + 3.1921^2) + 10 x 150 (75 + 10 - 6.8079)
//          + 65 x 10 (160 - 6.8079 - 5) + 25.9668 (160 - 6.8079 - 10 - 2.4574)
//          - 6.4917 (160 - 6.8079 - 10 + 1.2287)
//        = 16 961.1 + 117 288.2 + 96 324.9 + 3 654.4 - 937.5 = 233 291.0 mm3
//   r = 5, hw = 140, d = 135, flatWidth1 = 290, flatWidth2 = 75 - 10 -
//   11 = 54 (the flange outstand from the root fillet)
//   S = (2 (75 + 150) + 1200 - 20 - 22 + 17.2788 - 11 + 8.6394) / 1000
//     = (1630 - 4.7212 - 2.3606) / 1000 = 1.622918 m2/m
//   Iz = 750 x 75^2 / 12 + 750 x 32.5^2 / (1 + 750 / 1400)
//      = 351 562.5 + 792 187.5 / 1.535714 = 867 405.5 mm4
//   g = 7850 x 8169.475e-6 = 64.1304 kg/m
TEST_F(RolledStiffener, RolledAngleByHand) {
  putAngle(*m, 5, 150, 75, 10, 10, 11, 5.5f);
  setSectionPlateL(*m);
  EXPECT_NEAR(m->A, 8169.475, 1e-3);
  EXPECT_FLOAT_EQ(m->h, 160);
  EXPECT_NEAR(m->ezel, 31.9604, 1e-4);
  EXPECT_NEAR(m->Iy, 21543734, 3);
  EXPECT_NEAR(m->Welyt, 674076, 0.5);
  EXPECT_NEAR(m->Welyb, 168258, 0.5);
  EXPECT_FLOAT_EQ(m->Wely, m->Welyb);
  EXPECT_NEAR(m->ezpl, 6.807896, 1e-5);
  EXPECT_NEAR(m->Wply, 233291.0, 0.1);
  EXPECT_FLOAT_EQ(m->r, 5);
  EXPECT_FLOAT_EQ(m->hw, 140);
  EXPECT_FLOAT_EQ(m->d, 135);
  EXPECT_DOUBLE_EQ(m->flatWidth1, 290);
  EXPECT_DOUBLE_EQ(m->flatWidth2, 54);
  EXPECT_NEAR(m->S, 1.622918, 1e-6);
  EXPECT_FLOAT_EQ(m->stiffenerWebArea, 1400);
  EXPECT_FLOAT_EQ(m->stiffenerFlangeArea, 750);
  EXPECT_NEAR(m->Iz, 867405.5, 0.1);
  EXPECT_NEAR(m->g, 64.1304, 1e-4);
  EXPECT_FLOAT_EQ(m->tmax, 10);
  EXPECT_FLOAT_EQ(m->b2, 75);
  EXPECT_FLOAT_EQ(m->tf2, 10);
  EXPECT_DOUBLE_EQ(m->r1, 11);
  EXPECT_FLOAT_EQ(m->r2, 5.5f);
  EXPECT_EQ(ui.text("membrix", "obeam"), "Pl 600x10 + L 150x75x10x10");
  // The line round the angle (x0 = 295, the root corner by two pieces
  // through 0.3 r = 1.5), then the plate's corners.
  const float pts[11][2] = {{295, 10},    {305, 10},  {305, 145}, {306.5f, 148.5f},
                            {310, 150},   {370, 150}, {370, 160}, {295, 160},
                            {295, 10},    {0, 0},     {600, 10}};
  test::expectOutlinePoints(*m, pts);
  EXPECT_EQ(m->outlineCount, 9);
  EXPECT_EQ(m->innerOutlineEnd, 1);
  EXPECT_EQ(m->outlineRectCount, 1);
  EXPECT_FLOAT_EQ(m->outlineWidth, 600);
  EXPECT_DOUBLE_EQ(m->outlineHeight, 160);
  EXPECT_NEAR(m->outlineOffsetY, 31.9604, 1e-4);
  EXPECT_DOUBLE_EQ(m->outlineOffsetX, 322.5);
}

// A rolled angle without roundings is the welded angle of the same plates
// (a new project's: plate 600 x 10, angle 300 x 100 x 11.5 x 16), in every
// property but the surface, which counts the plate's edges only for the
// welded one: 2 tf1 / 1000 = 0.02 m2/m more.
TEST_F(RolledStiffener, WithoutRoundingsTheWeldedAngle) {
  setSectionPlateLWeld(*m);
  const Model welded = *m;
  putAngle(*m, 5, 300, 100, 11.5f, 16, 0, 0);
  m->b1PlateL = 600, m->tf1PlateL = 10;
  setSectionPlateL(*m);
  EXPECT_FLOAT_EQ(m->A, welded.A);
  EXPECT_FLOAT_EQ(m->Iy, welded.Iy);
  EXPECT_FLOAT_EQ(m->ezel, welded.ezel);
  EXPECT_FLOAT_EQ(m->ezpl, welded.ezpl);
  EXPECT_FLOAT_EQ(m->Wply, welded.Wply);
  EXPECT_FLOAT_EQ(m->Welyt, welded.Welyt);
  EXPECT_FLOAT_EQ(m->Welyb, welded.Welyb);
  EXPECT_FLOAT_EQ(m->Wely, welded.Wely);
  EXPECT_FLOAT_EQ(m->hw, welded.hw);
  EXPECT_FLOAT_EQ(m->d, welded.d);
  EXPECT_DOUBLE_EQ(m->flatWidth1, welded.flatWidth1);
  EXPECT_DOUBLE_EQ(m->flatWidth2, welded.flatWidth2);
  EXPECT_FLOAT_EQ(m->Iz, welded.Iz);
  EXPECT_FLOAT_EQ(m->g, welded.g);
  EXPECT_FLOAT_EQ(m->tmax, welded.tmax);
  EXPECT_NEAR(welded.S - m->S, 0.02, 1e-6);
  // The designations differ by the blank after the L.
  EXPECT_EQ(ui.text("membrix", "obeam"), "Pl 600x10 + L 300x100x11.5x16");
}

// A new project's plate with bulb flat on HP 200 x 10 (c 28, r1 8,
// A 25.6 cm2), plate 600 x 10. The bulb as an equivalent flange:
//   b2 = 28 + 10 - 0.45 x 8 = 34.4 mm
//   tf2 = (2560 - 10 x 200) / (34.4 - 10) = 560 / 24.4 = 22.9508 mm
// Heights up from the free end:
//   part     area                         centroid                own
//   bulb     34.4 x 22.9508 = 789.508     11.4754                 34 655.5
//   web      10 x 177.0492 = 1770.492     111.4754                4 624 880.5
//   plate    6000                         205                     50 000
//   A = 8560 mm2 (the table's 2560 and the plate's 6000)
//   e0 = (789.508 x 11.4754 + 1770.492 x 111.4754 + 6000 x 205) / 8560
//      = 167.8068 mm, ezel = 210 - 167.8068 = 42.1932 mm
//   Iy = 4 709 536 (own) + 19 295 189 + 5 618 170 + 8 300 004
//      = 37 922 899 mm4
//   Welyt = Iy / 42.1932 = 898 792, Welyb = Iy / 167.8068 = 225 991
//   plastic axis in the plate: 4280 / 600 = 7.1333
//   Wply = 300 (7.1333^2 + 2.8667^2) + 10 x 200 (100 + 10 - 7.1333)
//          + 24.4 x 22.9508 (200 + 10 - 11.4754 - 7.1333)
//        = 17 730.7 + 205 733.3 + 107 179.1 = 330 643.1 mm3
//   Ix = 34.4 x 22.9508^3 / 3 + 177.0492 x 10^3 / 3 + 600 x 10^3 / 3
//      = 138 621.9 + 59 016.4 + 200 000 = 397 638.3 mm4
//   hw = d = 177.0492, r = 5, flatWidth1 = 290, flatWidth2 = 24.4
//   Iz = 789.508 x 34.4^2 / 12 + 12.2^2 x 789.508 / (789.508 / 1770.492 + 1)
//      = 77 856.0 + 117 510.4 / 1.445926 = 159 126.0 mm4
//   perimeter P = (10 + 200 + 20) + pi 8 + 20 / cos 30 + 200 - 8 - 20 tan 30
//             = 230 + 25.1327 + 23.0940 + 192 - 11.5470 = 458.6797 mm
//   S = (2 x 600 + 458.6797 - 10) / 1000 = 1.648680 m2/m
//   g = 7850 x 8560e-6 = 67.196 kg/m
TEST_F(RolledStiffener, BulbFlatByHand) {
  putBulbFlat(*m, 5, 200, 10, 28, 8, 25.6f);
  setSectionPlateBulbFlat(*m);
  EXPECT_NEAR(m->b2, 34.4, 1e-5);
  EXPECT_NEAR(m->tf2, 22.95082, 1e-5);
  EXPECT_NEAR(m->A, 8560, 1e-3);
  EXPECT_FLOAT_EQ(m->h, 210);
  EXPECT_NEAR(m->ezel, 42.1932, 1e-4);
  EXPECT_NEAR(m->Iy, 37922899, 5);
  EXPECT_NEAR(m->Welyt, 898792, 0.5);
  EXPECT_NEAR(m->Welyb, 225991, 0.5);
  EXPECT_FLOAT_EQ(m->Wely, m->Welyb);
  EXPECT_NEAR(m->ezpl, 7.13333, 1e-5);
  EXPECT_NEAR(m->Wply, 330643.1, 0.1);
  EXPECT_NEAR(m->Ix, 397638.3, 0.1);
  EXPECT_NEAR(m->hw, 177.0492, 1e-4);
  EXPECT_FLOAT_EQ(m->d, m->hw);
  EXPECT_FLOAT_EQ(m->r, 5);
  EXPECT_DOUBLE_EQ(m->flatWidth1, 290);
  EXPECT_NEAR(m->flatWidth2, 24.4, 1e-5);
  EXPECT_NEAR(m->stiffenerWebArea, 1770.492, 1e-3);
  EXPECT_NEAR(m->stiffenerFlangeArea, 789.508, 1e-3);
  EXPECT_NEAR(m->Iz, 159126.0, 0.1);
  EXPECT_NEAR(m->S, 1.648680, 1e-6);
  EXPECT_NEAR(m->g, 67.196, 1e-4);
  EXPECT_FLOAT_EQ(m->c, 28);
  EXPECT_DOUBLE_EQ(m->r1, 8);
  EXPECT_FLOAT_EQ(m->tmax, 10);
  EXPECT_EQ(ui.text("membrix", "obeam"), "Pl 600x10 + BF 200x10");
  // The line round the bulb flat (x0 = 295, weld size r = 5), the plate.
  const float pts[11][2] = {{295, 10},          {295, 210},     {328, 210},
                            {331.5f, 208.5f},   {333, 205},     {331.5f, 201.5f},
                            {305, 201.5f - 0.58f * 26.5f},      {305, 10},
                            {295, 10},          {0, 0},         {600, 10}};
  test::expectOutlinePoints(*m, pts);
  EXPECT_EQ(m->outlineCount, 9);
  EXPECT_EQ(m->outlineRectCount, 1);
  EXPECT_DOUBLE_EQ(m->outlineHeight, 210);
  EXPECT_NEAR(m->outlineOffsetX, 300 + 0.3 * 34.4, 1e-5);
}

// The bulb flat's yield strength follows the larger of the plate and the
// bulb flat's web: HP 430 x 20 (c 62.5, r1 19.5, A 115 cm2) has an
// equivalent flange of (11 500 - 20 x 430) / (62.5 + 20 - 8.775 - 20)
// = 2900 / 53.725 = 53.98 mm, a modelling thickness; tmax = 20, and S355
// keeps 355 MPa, whatever the section before left in tmax.
TEST_F(RolledStiffener, BulbFlatThicknessIsTheRolledOne) {
  putBulbFlat(*m, 46, 430, 20, 62.5f, 19.5f, 115);
  m->rowHP = 46;
  m->tmax = 50;  // a section computed before
  setSectionPlateBulbFlat(*m);
  setMaterial(*m, m->steelGrade);
  EXPECT_NEAR(m->tf2, 53.98, 0.01);
  EXPECT_FLOAT_EQ(m->tmax, 20);
  EXPECT_FLOAT_EQ(m->fy, 355);
  m->tf1PlateBulbFlat = 45;
  setSectionPlateBulbFlat(*m);
  EXPECT_FLOAT_EQ(m->tmax, 45);
}

// A stiffener whose flange holds more than half the area puts the plastic
// neutral axis in that flange, not below the section.
//
// Bulb flat 100 x 10 with c 60, r1 0 and 40 cm2 under a plate 20 x 10:
// b2 = 70, tf2 = (4000 - 1000) / 60 = 50; A = 4200, the bulb's 3500 hold
// more than 2100, so the axis lies 2100 / 70 = 30 above the free end:
// ezpl = 110 - 30 = 80 (the web's formula: (2100 - 200) / 10 + 10 = 200)
//   Wply = 200 x 75 + 500 x 45 + 70 x 30^2 / 2 + 70 x 20^2 / 2
//        = 15 000 + 22 500 + 31 500 + 14 000 = 83 000 mm3
//
// Rolled angle 60 x 200 x 10 x 20 (r1 10, r2 5) under a plate 20 x 10:
// root fillet k 10^2 = 21.4602, toe rounding -k 5^2 = -5.3650;
// A = 200 + 400 + 4000 + 21.4602 - 5.3650 = 4616.0951, A / 2 = 2308.0476.
// Above the flange's inner face (50 below the plate's face) lie
// 200 + 400 + 21.4602 = 621.4602; the toe rounding is cut from the flange
// just below that face (its strip 0.4468 x 5 = 2.234 deep, net width
// 200 - 2.4015), so the axis lies deeper than it, in the full flange:
// ezpl = 50 + (2308.0476 - 621.4602 + 5.3650) / 200 = 58.4598
// (the web's formula: (2308.0476 - 200) / 10 + 10 = 220.8 > h = 70)
//   Wply = 200 (58.4598 - 5) + 400 (58.4598 - 30)
//          + 21.4602 (58.4598 - 47.766) - 5.3650 (58.4598 - 51.117)
//          + 200 x 8.4598^2 / 2 + 200 x 11.5402^2 / 2
//        = 10 691.95 + 11 383.90 + 229.49 - 39.39 + 7 156.76 + 13 317.71
//        = 42 740.42 mm3
TEST_F(RolledStiffener, PlasticAxisInAHeavyFlange) {
  putBulbFlat(*m, 5, 100, 10, 60, 0, 40);
  m->b1PlateBulbFlat = 20, m->tf1PlateBulbFlat = 10;
  setSectionPlateBulbFlat(*m);
  EXPECT_FLOAT_EQ(m->b2, 70);
  EXPECT_FLOAT_EQ(m->tf2, 50);
  EXPECT_FLOAT_EQ(m->ezpl, 80);
  EXPECT_FLOAT_EQ(m->Wply, 83000);

  putAngle(*m, 5, 60, 200, 10, 20, 10, 5);
  m->b1PlateL = 20, m->tf1PlateL = 10;
  setSectionPlateL(*m);
  EXPECT_NEAR(m->A, 4616.0951, 1e-3);
  EXPECT_NEAR(m->ezpl, 58.4598, 1e-4);
  EXPECT_NEAR(m->Wply, 42740.42, 0.01);
}

// A row that holds no section (a missing table file leaves zeros; the
// spare rows past the lists are never filled), a row outside the table, a
// bulb whose equivalent flange has no width or no thickness, and a plate
// narrower than the stiffener's web stop the loaders before they write.
TEST_F(RolledStiffener, RowsWithoutASectionAreRefused) {
  putAngle(*m, 5, 150, 75, 10, 10, 11, 5.5f);
  putBulbFlat(*m, 5, 200, 10, 28, 8, 25.6f);
  setSectionPlateL(*m);
  const float A = m->A;
  m->tableL3[0] = {};
  m->tableHP[0] = {};
  putBulbFlat(*m, 1, 100, 10, 3, 8, 20);   // b2 - tw = 3 - 3.6 < 0
  putBulbFlat(*m, 2, 100, 10, 28, 8, 10);  // A = tw hs: tf2 = 0
  struct Case {
    int16_t type;
    int row;
  };
  for (const Case& c : {Case{section::PlateL, 0}, Case{section::PlateL, 11},
                        Case{section::PlateL, 12}, Case{section::PlateL, 13},
                        Case{section::PlateL, -1}, Case{section::PlateBulbFlat, 0},
                        Case{section::PlateBulbFlat, 1}, Case{section::PlateBulbFlat, 2},
                        Case{section::PlateBulbFlat, 47}, Case{section::PlateBulbFlat, 48}}) {
    ui.clear();
    if (c.type == section::PlateL) {
      m->rowL3 = static_cast<int16_t>(c.row);
      EXPECT_THROW(setSectionPlateL(*m), CalcFailure) << "angle row " << c.row;
    } else {
      m->rowHP = static_cast<int16_t>(c.row);
      EXPECT_THROW(setSectionPlateBulbFlat(*m), CalcFailure) << "bulb flat row " << c.row;
    }
    EXPECT_FLOAT_EQ(m->A, A);
    EXPECT_TRUE(ui.updates().empty());
  }

  m->rowL3 = 5, m->rowHP = 5;
  m->b1PlateL = 9;
  try {
    setSectionPlateL(*m);
    ADD_FAILURE() << "a plate 9 wide on a web 10";
  } catch (const CalcFailure& e) {
    EXPECT_NE(std::string(e.what()).find("plate is narrower than the web"), std::string::npos)
        << e.what();
  }
  m->b1PlateBulbFlat = 600, m->tf1PlateBulbFlat = 0;
  EXPECT_THROW(setSectionPlateBulbFlat(*m), CalcFailure);
  EXPECT_FLOAT_EQ(m->A, A);
}

// The size lists of the build's tables: the 11 angles and the 47 bulb
// flats in table order, the stored row selected.
TEST_F(RolledStiffener, SizeLists) {
  fillSizeListPlateL(*m);
  auto angles = ui.last("p52", "cbo", Prop::Items);
  ASSERT_TRUE(angles);
  ASSERT_EQ(angles->items.size(), 11u);
  EXPECT_EQ(angles->items[0], "L 100x50x8x8");
  EXPECT_EQ(angles->items[5], "L 150x75x10x10");
  EXPECT_EQ(angles->items[9], "L 200x100x10x10");
  EXPECT_EQ(angles->items[10], "L 200x100x12x12");
  EXPECT_EQ(ui.last("p52", "cbo", Prop::Selected)->number, 5);

  m->rowHP = 12;
  fillSizeListPlateBulbFlat(*m);
  auto bulbs = ui.last("p54", "cbo", Prop::Items);
  ASSERT_TRUE(bulbs);
  ASSERT_EQ(bulbs->items.size(), 47u);
  EXPECT_EQ(bulbs->items[0], "BF 80x5");
  EXPECT_EQ(bulbs->items[10], "BF 160x11.5");
  EXPECT_EQ(bulbs->items[15], "BF 200x10");
  EXPECT_EQ(bulbs->items[46], "BF 430x20");
  EXPECT_EQ(ui.last("p54", "cbo", Prop::Selected)->number, 12);

  // A decimal comma writes 11,5; a stored row outside the list selects
  // nothing.
  m->decimalComma = kTrue;
  m->rowHP = 60;
  ui.clear();
  fillSizeListPlateBulbFlat(*m);
  EXPECT_EQ(ui.last("p54", "cbo", Prop::Items)->items[10], "BF 160x11,5");
  EXPECT_FALSE(ui.last("p54", "cbo", Prop::Selected));
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
