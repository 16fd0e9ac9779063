// The angle loaders: properties of L 100x100x10 and L 200x100x10 worked by
// hand from their EN 10056-1 values, the shipped tables against the
// standard, the outline and a row without a section.
#include "sections/angles/angle_sections.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/errors.h"
#include "model/model.h"
#include "core/sections/angles/angle_fixture.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class AngleSections : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::angleModel(&ui);
    m->steelDensity = 7850;
  }
  test::RecordingUi ui;
  std::unique_ptr<Model> m;
};

// L 100x100x10, alfa = 45 deg (sin = cos = 0.707107 with the 32-bit pi);
// the end faces' corners farthest from the axes, the outer one from u and
// the inner one from v:
//   v1 = v3 = 100 sin a = 100 / sqrt(2) = 70.7107 (the middle of the end
//     face, 95 x 0.707107 = 67.1751, lies nearer)
//   u1 = u3 = 100 cos a - u2 + 10 sin a = 110 x 0.707107 - 39.9 = 37.8817
//   Wy1 = 177e4 / (100 - 28.2) = 24651.8, Wy2 = 177e4 / 28.2 = 62766.0
//   Wv at the points: 73e4 / 37.8817 = 19270.5, 73e4 / 39.9 = 18295.7
//     (the heel, smallest), 19270.5
//   Wu at the tips: 280e4 / 70.7107 = 39598.0
//   It = 2 x 95 x 10^3 / 3 = 63333.3; Iw = 100^3 x 10^3 / 18 = 5.5556e7
//   g = 7850 x 1920e-6 = 15.072 kg/m (EN 10056-1: 15.1)
//   S = (2 x 200 - 2 x 12 + pi x 12 / 2) / 1000 = 0.394850 m2/m
//   c = 100 - 10 - 12 = 78
TEST_F(AngleSections, EqualLegsByHand) {
  test::putL100x100x10(*m, 3);
  m->rowL1 = 3;
  setSectionAngleEqual(*m);

  EXPECT_EQ(m->h, 100);
  EXPECT_EQ(m->b, 100);
  EXPECT_EQ(m->tw, 10);
  EXPECT_EQ(m->r, 12);
  EXPECT_EQ(m->A, 1920);
  EXPECT_FLOAT_EQ(m->ez, 28.2f);
  EXPECT_FLOAT_EQ(m->ey, 28.2f);
  EXPECT_FLOAT_EQ(m->Iy, 177e4f);
  EXPECT_FLOAT_EQ(m->Iz, 177e4f);
  EXPECT_FLOAT_EQ(m->IzDeflection, 177e4f);
  EXPECT_FLOAT_EQ(m->Iu, 280e4f);
  EXPECT_FLOAT_EQ(m->Iv, 73e4f);
  EXPECT_EQ(m->alfa, 45);

  EXPECT_NEAR(m->v3, 70.7107, 1e-3);
  EXPECT_EQ(m->v1, m->v3);
  EXPECT_NEAR(m->u3, 37.8817, 1e-3);
  EXPECT_EQ(m->u1, m->u3);
  EXPECT_FLOAT_EQ(m->u2, 39.9f);
  EXPECT_EQ(m->uvOffset, 0);

  EXPECT_NEAR(m->Wy1, 24651.8, 0.1);
  EXPECT_NEAR(m->Wy2, 62766.0, 0.1);
  EXPECT_EQ(m->Wely, m->Wy1);
  EXPECT_NEAR(m->Wz1, 24651.8, 0.1);
  EXPECT_NEAR(m->Wz2, 62766.0, 0.1);
  EXPECT_EQ(m->Welz, m->Wz1);
  EXPECT_NEAR(m->welvPoint[1], 19270.5, 0.5);
  EXPECT_NEAR(m->welvPoint[2], 18295.7, 0.5);
  EXPECT_NEAR(m->welvPoint[3], 19270.5, 0.5);
  EXPECT_EQ(m->Welv, m->welvPoint[2]);
  EXPECT_NEAR(m->weluPoint[1], 39598.0, 1);
  EXPECT_NEAR(m->weluPoint[3], 39598.0, 1);
  EXPECT_EQ(m->weluPoint[2], m->weluPoint[1]);  // never the previous section's
  EXPECT_EQ(m->Welu, m->weluPoint[1]);

  EXPECT_NEAR(m->Ix, 63333.3, 0.1);
  EXPECT_NEAR(m->Iw, 5.5556e7, 1e3);
  EXPECT_NEAR(m->g, 15.072, 1e-4);
  EXPECT_NEAR(m->S, 0.394850, 1e-6);
  EXPECT_EQ(m->c, 78);
  EXPECT_EQ(m->tmax, 10);
  EXPECT_EQ(ui.text("membrix", "obeam"), "L 100x100x10");
}

// L 200x100x10, tan a = 0.263: alfa = atan(0.263) = 14.7351 deg,
// sin a = 0.254350, cos a = 0.967112.
//   uvOffset = 69.3 cos a - 20.1 sin a = 67.0209 - 5.1125 = 61.9084
//   the outer corners from u, the inner ones from v:
//   v3 = 100 sin a + 61.9084 = 25.4350 + 61.9084 = 87.3434
//   u3 = 100 cos a - 37.1 + 10 sin a = 96.7112 - 37.1 + 2.5435 = 62.1547
//   v1 = 200 cos a - 61.9084 = 193.4224 - 61.9084 = 131.5140
//   u1 = 200 sin a - 37.1 + 10 cos a = 50.8701 - 37.1 + 9.6711 = 23.4412
//   Wy1 = 1220e4 / 130.7 = 93343.5, Wy2 = 1220e4 / 69.3 = 176046.2
//   Wz1 = 210e4 / 79.9 = 26282.9, Wz2 = 210e4 / 20.1 = 104477.6
//   Wv: 135e4 / 23.4412 = 57590.9, 135e4 / 37.1 = 36388.1,
//       135e4 / 62.1547 = 21720.0 (point 3, smallest)
//   Wu: 1290e4 / 131.5140 = 98088.4 at points 1 and 2, 1290e4 / 87.3434
//       = 147692.8 at point 3; Wu = 98088.4
//   It = 10^3 (95 + 195) / 3 = 96666.7
//   Iw = (100^3 + 200^3) 10^3 / 36 = 2.5e8, the thin-walled value that the
//   equal-leg b^3 t^3 / 18 also is (a divisor 9 would give 1e9)
//   flat widths 100 - 10 - 15 = 75 (b-leg), 200 - 10 - 15 = 175 (h-leg)
TEST_F(AngleSections, UnequalLegsByHand) {
  test::putL200x100x10(*m, 7);
  m->rowL2 = 7;
  setSectionAngleUnequal(*m);

  EXPECT_EQ(m->h, 200);
  EXPECT_EQ(m->b, 100);
  EXPECT_EQ(m->A, 2920);
  EXPECT_FLOAT_EQ(m->Iy, 1220e4f);
  EXPECT_FLOAT_EQ(m->Iz, 210e4f);
  EXPECT_FLOAT_EQ(m->IzDeflection, 210e4f);
  EXPECT_FLOAT_EQ(m->Iu, 1290e4f);
  EXPECT_FLOAT_EQ(m->Iv, 135e4f);
  EXPECT_NEAR(m->alfa, 14.7351, 1e-4);

  EXPECT_NEAR(m->uvOffset, 61.9084, 1e-3);
  EXPECT_NEAR(m->v3, 87.3434, 1e-3);
  EXPECT_NEAR(m->u3, 62.1547, 1e-3);
  EXPECT_NEAR(m->v1, 131.5140, 1e-3);
  EXPECT_NEAR(m->u1, 23.4412, 1e-3);

  EXPECT_NEAR(m->Wy1, 93343.5, 0.1);
  EXPECT_NEAR(m->Wy2, 176046.2, 0.2);
  EXPECT_EQ(m->Wely, m->Wy1);
  EXPECT_NEAR(m->Wz1, 26282.9, 0.1);
  EXPECT_NEAR(m->Wz2, 104477.6, 0.1);
  EXPECT_EQ(m->Welz, m->Wz1);
  EXPECT_NEAR(m->welvPoint[1], 57590.9, 0.5);
  EXPECT_NEAR(m->welvPoint[2], 36388.1, 0.1);
  EXPECT_NEAR(m->welvPoint[3], 21720.0, 0.1);
  EXPECT_EQ(m->Welv, m->welvPoint[3]);
  EXPECT_NEAR(m->weluPoint[1], 98088.4, 0.2);
  EXPECT_EQ(m->weluPoint[2], m->weluPoint[1]);
  EXPECT_NEAR(m->weluPoint[3], 147692.8, 0.3);
  EXPECT_EQ(m->Welu, m->weluPoint[1]);

  EXPECT_NEAR(m->Ix, 96666.7, 0.1);
  EXPECT_NEAR(m->Iw, 2.5e8, 1);
  EXPECT_EQ(m->flatWidth1, 75);
  EXPECT_EQ(m->flatWidth2, 175);
  EXPECT_EQ(m->tmax, 10);
  EXPECT_EQ(ui.text("membrix", "obeam"), "L 200x100x10");
}

// The outline of L 200x100x10 (r = 15): the b-leg at the bottom, the heel
// at (0, 200), the fillet's chord point 0.3 r from both faces, the sketch's
// axes through the centroid (ey = 20.1 from the left, 200 - 69.3 = 130.7
// from the top).
TEST_F(AngleSections, OutlineOfNinePoints) {
  test::putL200x100x10(*m, 0);
  m->rowL2 = 0;
  setSectionAngleUnequal(*m);
  const float expected[10][2] = {{0, 0},    {0, 0},     {10, 0},  {10, 175}, {14.5f, 185.5f},
                                 {25, 190}, {100, 190}, {100, 200}, {0, 200}, {0, 0}};
  for (int i = 1; i <= 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(m->outlinePoint[i][0], expected[i][0]);
    EXPECT_FLOAT_EQ(m->outlinePoint[i][1], expected[i][1]);
  }
  EXPECT_EQ(m->outlineCount, 9);
  EXPECT_EQ(m->innerOutlineEnd, 1);
  EXPECT_EQ(m->outlineHeight, 200);
  EXPECT_EQ(m->outlineWidth, 100);
  EXPECT_NEAR(m->outlineOffsetY, 130.7, 1e-5);
  EXPECT_NEAR(m->outlineOffsetX, 20.1, 1e-5);
}

// The shipped tables (generated from the EN 10056-1 dimensions) give the
// standard's values, and the distances the loaders form from the leg
// lengths agree with those the table generator found from the exact shape
// (columns never read by the loaders): two independent routes.
TEST_F(AngleSections, ShippedTablesGiveTheStandardsValues) {
  m->rowL1 = 39;  // L 100x100x10
  setSectionAngleEqual(*m);
  EXPECT_EQ(ui.text("membrix", "obeam"), "L 100x100x10");
  EXPECT_NEAR(m->A, 1920, 5);
  EXPECT_NEAR(m->Iy, 177e4, 0.5e4);
  EXPECT_NEAR(m->Iu, 280e4, 0.5e4);
  EXPECT_NEAR(m->Iv, 73.0e4, 0.05e4);
  EXPECT_NEAR(m->ez, 28.2, 0.05);
  EXPECT_NEAR(m->v1, m->tableL1[39][6], 0.01);
  EXPECT_NEAR(m->u3, m->tableL1[39][7], 0.01);

  m->rowL2 = 44;  // L 200x100x10
  setSectionAngleUnequal(*m);
  EXPECT_EQ(ui.text("membrix", "obeam"), "L 200x100x10");
  EXPECT_NEAR(m->A, 2920, 5);
  EXPECT_NEAR(m->Iy, 1220e4, 5e4);
  EXPECT_NEAR(m->Iz, 210e4, 0.5e4);
  EXPECT_NEAR(m->Iu, 1290e4, 5e4);
  EXPECT_NEAR(m->Iv, 135e4, 0.5e4);
  EXPECT_NEAR(m->ez, 69.3, 0.05);
  EXPECT_NEAR(m->ey, 20.1, 0.05);
  EXPECT_NEAR(std::tan(m->alfa * 3.1415927 / 180), 0.263, 0.0005);
  EXPECT_NEAR(m->v3, m->tableL2[44][8], 0.01);
  EXPECT_NEAR(m->v1, m->tableL2[44][9], 0.01);
  EXPECT_NEAR(m->u3, m->tableL2[44][11], 0.01);
}

// A row that a missing table file left 0 stops the loader before it writes:
// the record keeps the previous section whole.
TEST_F(AngleSections, ARowWithoutSectionFailsBeforeWriting) {
  test::putL100x100x10(*m, 0);
  m->rowL1 = 0;
  setSectionAngleEqual(*m);
  m->tableL2[5] = {};
  m->rowL2 = 5;
  EXPECT_THROW(setSectionAngleUnequal(*m), CalcFailure);
  EXPECT_EQ(m->A, 1920);
  EXPECT_EQ(m->h, 100);
  m->tableL1[2] = {};
  m->rowL1 = 2;
  EXPECT_THROW(setSectionAngleEqual(*m), CalcFailure);
  EXPECT_FLOAT_EQ(m->Iv, 73e4f);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
