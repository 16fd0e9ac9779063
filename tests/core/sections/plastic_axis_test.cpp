// The plastic neutral axis of a section of plates under N with My and Mz,
// worked by hand on four plates 10 thick: flanges from y = -100 to 100 at
// z = +-100, webs from z = -100 to 100 at y = +-100 (each 2000 mm2, 8000
// in all).
//
// Where the axis crosses both webs, at z_R (y = 100) and z_L (y = -100),
// the top flange is all compressed and the bottom one in tension. Each
// web's force (yielded area) is 10 ((100 - z) - (z + 100)) = -20 z, its
// moment about y 10 (100^2 - z^2):
//   N = -20 (z_R + z_L), My = 2 x 2000 x 100 + 10 (2 x 100^2 - z_R^2 -
//   z_L^2), Mz = 100 (-20 z_R + 20 z_L).
// z_R = -50, z_L = 50: N = 0, My = 400 000 + 10 (20 000 - 5000) = 550 000,
//   Mz = 100 x 2000 = 200 000; the axis z = -y / 2, normal (1, 2) / sqrt 5.
// z_R = -60, z_L = 40: N = 400, My = 400 000 + 10 (20 000 - 3600 - 1600)
//   = 548 000, Mz = 100 (1200 + 800) = 200 000; the axis z = -10 - y / 2:
//   p = -20 / sqrt 5 = -8.944272.
#include "sections/plastic_axis.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "model/float_faults.h"

namespace membrix {
namespace {

constexpr std::array<PlateLine, 4> kPlates{
    PlateLine{-100, 100, 100, 100, 10}, PlateLine{-100, -100, 100, -100, 10},
    PlateLine{100, -100, 100, 100, 10}, PlateLine{-100, -100, -100, 100, 10}};

// The middle 160 of the right web and of the top flange.
constexpr PlateLine kRightWeb{100, -80, 100, 80, 10};
constexpr PlateLine kTopFlange{-80, 100, 80, 100, 10};

TEST(PlasticAxis, CrossingBothWebs) {
  struct Case {
    double N, My, Mz, p;
  };
  const double root5 = std::sqrt(5.0);
  for (const Case& c : {Case{0, 550000, 200000, 0}, Case{400, 548000, 200000, -20 / root5}}) {
    SCOPED_TRACE(c.N);
    clearFloatingPointFaults();
    const PlasticAxis a = biaxialPlasticAxis(kPlates, c.N, c.My, c.Mz);
    EXPECT_EQ(raisedFloatingPointFaults(), 0);
    EXPECT_NEAR(a.ny, 1 / root5, 1e-9);
    EXPECT_NEAR(a.nz, 2 / root5, 1e-9);
    EXPECT_NEAR(a.p, c.p, 1e-7);
    // The top flange lies wholly on the compressed side.
    EXPECT_EQ(shareOnCompressedSide(a, kTopFlange), 1);
  }
}

// The share counts the face of a plate that lies deeper on the compressed
// side: the outer face of the right web (y = 105) is compressed from z =
// -52.5 on the axis z = -y / 2: (80 + 52.5) / 160 = 0.828125 (its
// mid-line from -50: 0.8125); on z = -10 - y / 2 from -62.5: 0.890625.
TEST(PlasticAxis, ShareAtTheMoreCompressedFace) {
  EXPECT_NEAR(shareOnCompressedSide(biaxialPlasticAxis(kPlates, 0, 550000, 200000), kRightWeb),
              0.828125, 1e-9);
  EXPECT_NEAR(shareOnCompressedSide(biaxialPlasticAxis(kPlates, 400, 548000, 200000), kRightWeb),
              0.890625, 1e-9);
}

// The plates are square: the moments exchanged exchange the axis (normal
// (2, 1) / sqrt 5), the right web now all compressed and the top flange
// crossed at its outer face (z = 105) at y = -52.5.
TEST(PlasticAxis, BothAxesAlike) {
  const PlasticAxis a = biaxialPlasticAxis(kPlates, 0, 200000, 550000);
  EXPECT_NEAR(a.ny, 2 / std::sqrt(5.0), 1e-9);
  EXPECT_NEAR(a.nz, 1 / std::sqrt(5.0), 1e-9);
  EXPECT_EQ(shareOnCompressedSide(a, kRightWeb), 1);
  EXPECT_NEAR(shareOnCompressedSide(a, kTopFlange), 0.828125, 1e-9);
}

// A moment about one axis alone in effect: My with a millionth of it about
// z. Without axial force the axis runs through the middle (the right web
// half compressed); with a tension of 7000 mm2 yielded (the webs and the
// bottom flange 6000, the top flange a quarter compressed) the axis lies
// in the top flange, which counts as compressed, the webs in tension.
TEST(PlasticAxis, OneMomentInEffect) {
  const PlasticAxis a = biaxialPlasticAxis(kPlates, 0, 1, 1e-6);
  EXPECT_NEAR(shareOnCompressedSide(a, kRightWeb), 0.5, 1e-6);
  EXPECT_EQ(shareOnCompressedSide(a, kTopFlange), 1);
  const PlasticAxis t = biaxialPlasticAxis(kPlates, -7000, 1, 1e-6);
  EXPECT_NEAR(t.p / t.nz, 100, 1e-3);
  EXPECT_EQ(shareOnCompressedSide(t, kTopFlange), 1);
  EXPECT_EQ(shareOnCompressedSide(t, kRightWeb), 0);
  // The same axis for a negligible My beside Mz, turned a quarter.
  const PlasticAxis z = biaxialPlasticAxis(kPlates, -7000, 1e-6, 1);
  EXPECT_NEAR(z.p / z.ny, 100, 1e-3);
  EXPECT_EQ(shareOnCompressedSide(z, kRightWeb), 1);
  EXPECT_EQ(shareOnCompressedSide(z, kTopFlange), 0);
}

// Beyond the plates' 8000 mm2 the whole section takes the side of N.
TEST(PlasticAxis, BeyondTheCapacity) {
  for (double N : {8000.0, 9000.0, -8000.0, -9000.0}) {
    SCOPED_TRACE(N);
    const PlasticAxis a = biaxialPlasticAxis(kPlates, N, 3, 1);
    const double share = N > 0 ? 1 : 0;
    EXPECT_EQ(shareOnCompressedSide(a, kRightWeb), share);
    EXPECT_EQ(shareOnCompressedSide(a, kTopFlange), share);
  }
}

// The plastic resistance of a solid rectangle 100 wide (y) and 200 deep
// (z), one plate from (0, -100) to (0, 100), 100 thick, at full strength:
//   My alone, N = 0: b h^2 / 4 = 100 x 200^2 / 4 = 1 000 000 mm3; with N
//   = n A (A = 20 000): (1 - n^2) b h^2 / 4, at n = 0.5 750 000;
//   Mz alone: h b^2 / 4 = 500 000;
//   N = 0 with the axis on the diagonal z = 2 y: the triangle (50, 100),
//   (50, -100), (-50, -100) compressed, 10 000 mm2 with its centroid at
//   (16.667, -33.333), the other in tension at (-16.667, 33.333): My =
//   -2 x 10 000 x 33.333 = -666 667, Mz = +333 333, the point of the
//   surface in the direction (-2, 1).
// A mid-line would split the plate anywhere along it: about y, with the
// axis along it, it would give My without Mz wherever the axis lies.
TEST(PlasticResistance, SolidRectangleByHand) {
  const std::array<SolidPlate, 1> plate{SolidPlate{0, -100, 0, 100, 100, 1}};
  struct Case {
    double N, My, Mz, MyRd, MzRd;
  };
  for (const Case& c : {Case{0, 1, 0, 1e6, 0}, Case{0, -1, 0, -1e6, 0},
                        Case{10000, 1, 0, 750000, 0}, Case{-10000, -1, 0, -750000, 0},
                        Case{0, 0, 1, 0, 500000}, Case{0, -2, 1, -666666.67, 333333.33}}) {
    SCOPED_TRACE(testing::Message() << c.N << " " << c.My << " " << c.Mz);
    clearFloatingPointFaults();
    const BiaxialResistance r = biaxialPlasticResistance(plate, c.N, c.My, c.Mz);
    EXPECT_EQ(raisedFloatingPointFaults(), 0);
    EXPECT_FALSE(r.usedUp);
    EXPECT_NEAR(r.My, c.MyRd, 0.01);
    EXPECT_NEAR(r.Mz, c.MzRd, 0.01);
  }
  // A strength of a half halves the resistance and the force it carries.
  const std::array<SolidPlate, 1> half{SolidPlate{0, -100, 0, 100, 100, 0.5}};
  EXPECT_NEAR(biaxialPlasticResistance(half, 5000, 1, 0).My, 375000, 0.01);
  EXPECT_TRUE(biaxialPlasticResistance(half, 10000, 1, 0).usedUp);
  EXPECT_TRUE(biaxialPlasticResistance(plate, -20000, 1, 1).usedUp);
}

}  // namespace
}  // namespace membrix
