// The outline of a rolled angle (legs, root fillet r1, toe radii r2 =
// r1 / 2 but at least 2 mm): its integrals in closed form reproduce every
// row of the shipped tables (which the table generator computes from the
// EN 10056-1 dimensions of the size lists, r2 included, with each arc cut
// into 512 chords per quarter: another route to the same shape), and the
// standard's published values of L 200 x 100 x 10; a strip of a leg takes
// exactly the material the outline has there.
#include "sections/angles/angle_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/sections/angles/angle_fixture.h"
#include "model/model.h"
#include "sections/angles/angle_design.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

AngleOutline outlineOf(double h, double b, double t, double r1) {
  return {h, b, t, r1, angleToeRadius(r1, t)};
}

// Every row of both tables: A, e (ey, ez), Iy, Iz, Iu, Iv and tan alpha to
// the single precision of the table (a relative 2e-6; the generator's
// chords lose some 5e-6 r^2 of each arc's area).
TEST(AngleOutline, ReproducesEveryRowOfTheShippedTables) {
  auto m = test::angleModel();
  int rows = 0;
  auto near = [](double value, double table, const std::string& what) {
    EXPECT_NEAR(value, table, 2e-6 * std::fabs(table) + 1e-4) << what;
  };
  for (int i = 0; i < 65; ++i) {
    const auto& r = m->tableL1[i];
    if (!(r[1] > 0)) continue;
    ++rows;
    const std::string row = "L1 row " + std::to_string(i);
    const AngleProperties p = angleProperties(outlineIntegrals(outlineOf(r[1], r[1], r[2], r[3])));
    near(p.A, r[4], row + " A");
    near(p.ey, r[5], row + " e");
    near(p.ez, r[5], row + " e");
    near(p.Iy / 1e4, r[9], row + " Iy");
    near(p.Iu / 1e4, r[10], row + " Iu");
    near(p.Iv / 1e4, r[11], row + " Iv");
  }
  for (int i = 0; i < 50; ++i) {
    const auto& r = m->tableL2[i];
    if (!(r[1] > 0)) continue;
    ++rows;
    const std::string row = "L2 row " + std::to_string(i);
    const AngleProperties p = angleProperties(outlineIntegrals(outlineOf(r[1], r[2], r[3], r[4])));
    near(p.A, r[5], row + " A");
    near(p.ez, r[6], row + " ez");
    near(p.ey, r[7], row + " ey");
    near(p.tanAlpha, r[12], row + " tan alpha");
    near(p.Iy / 1e4, r[13], row + " Iy");
    near(p.Iz / 1e4, r[14], row + " Iz");
    near(p.Iu / 1e4, r[15], row + " Iu");
    near(p.Iv / 1e4, r[16], row + " Iv");
  }
  EXPECT_EQ(rows, 62 + 49);
}

// L 200 x 100 x 10, r1 15, r2 7.5 (EN 10056-1: A 29.2 cm2, Iy 1220, Iz 210,
// Iu 1290, Iv 135 cm4, ez 69.3, ey 20.1 mm, tan alpha 0.263). By hand:
//   A = 10 (200 + 100 - 10) + (1 - pi/4)(15^2 - 2 x 7.5^2) = 2900 +
//   0.214602 x 112.5 = 2924.14 mm2.
// A 0.25 mm grid of the outline (cell centres) gives A 2924.25, ey 20.128,
// ez 69.301, Iy 1218.63, Iz 210.34, Iu 1293.75, Iv 135.22 cm4. The outline
// as a polygon, each arc in 4000 chords, integrated exactly (Green's
// theorem over its edges): A 2924.143, ey 20.1280, ez 69.3024 mm, Iy
// 1218.583, Iz 210.339, Iyz -285.285, Iu 1293.708, Iv 135.214 cm4, tan
// alpha 0.263331.
TEST(AngleOutline, GivesThePublishedValues) {
  const AngleProperties p = angleProperties(outlineIntegrals(outlineOf(200, 100, 10, 15)));
  EXPECT_NEAR(p.A, 2924.14, 0.01);
  EXPECT_NEAR(p.A, 2920, 50);
  EXPECT_NEAR(p.ez, 69.3, 0.05);
  EXPECT_NEAR(p.ey, 20.1, 0.05);
  EXPECT_NEAR(p.Iy / 1e4, 1218.63, 0.2);
  EXPECT_NEAR(p.Iz / 1e4, 210.34, 0.05);
  EXPECT_NEAR(p.Iu / 1e4, 1293.75, 0.2);
  EXPECT_NEAR(p.Iv / 1e4, 135.22, 0.05);
  EXPECT_NEAR(p.tanAlpha, 0.263, 0.0005);
}

// The toe radius of the size lists: r1 / 2, at least 2 mm.
TEST(AngleOutline, ToeRadiusOfTheSizeLists) {
  EXPECT_EQ(angleToeRadius(3.5, 3), 2);    // L 20 x 20 x 3
  EXPECT_EQ(angleToeRadius(4.5, 4), 2.25);  // L 45 x 30 x 4
  EXPECT_EQ(angleToeRadius(15, 10), 7.5);  // L 200 x 100 x 10
  EXPECT_EQ(angleToeRadius(8, 4), 4);
  EXPECT_EQ(angleToeRadius(0, 4), 0);
}

// The strips of a leg: the whole leg beyond the heel square, band by band,
// adds up to the outline less the heel square and the fillet; the strip of
// the toe of L 200 x 100 x 10's long leg, from 190 mm: 10 x 10 less the
// spandrel's part from 192.5, where the arc begins: (1 - pi/4) 7.5^2 =
// 12.0714, so 87.9286 mm2; its inner face at 195 mm lies at q = 2.5 +
// sqrt(7.5^2 - 2.5^2) = 9.5711.
TEST(AngleOutline, StripsTakeTheOutlinesMaterial) {
  const AngleOutline o = outlineOf(200, 100, 10, 15);
  const AreaIntegrals toe = legBandIntegrals(o, kLegH, 190, 200);
  EXPECT_NEAR(toe.A, 87.9286, 1e-4);
  EXPECT_NEAR(o.innerFace(kLegH, 195), 9.5711, 1e-4);
  EXPECT_EQ(o.innerFace(kLegH, 150), 10);

  AreaIntegrals legs = legBandIntegrals(o, kLegH, 10, 120);
  legs += legBandIntegrals(o, kLegH, 120, 197);
  legs += legBandIntegrals(o, kLegH, 197, 200);
  legs += legBandIntegrals(o, kLegB, 10, 100);
  AreaIntegrals rest = outlineIntegrals(o);
  rest -= legs;
  // The heel square and the fillet: 100 + (1 - pi/4) 15^2 = 148.2854.
  EXPECT_NEAR(rest.A, 148.2854, 1e-4);
  // Its first moment about y = 0: the square's 500 and the fillet's, whose
  // centroid lies 15 (10 - 3 pi) / (12 - 3 pi) = 3.35054 mm out from the
  // corner of the inner faces: 48.2854 x 13.35054.
  EXPECT_NEAR(rest.y, 500 + 48.2854 * 13.35054, 0.01);
  EXPECT_NEAR(rest.y, rest.z, 1e-9);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
