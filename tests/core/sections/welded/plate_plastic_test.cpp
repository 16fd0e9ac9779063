// The plastic stress distribution of plates under an axial force: the
// neutral axis and the moment about the height where the force acts.
#include "sections/welded/plate_plastic.h"

#include <gtest/gtest.h>

#include <vector>

namespace membrix {
namespace {

// An I: flanges 200 x 20 at the top and the underside, web 10 x 360
// (h = 400, A = 2 x 4000 + 3600 = 11 600 mm2).
const std::vector<Plate> kI{{200, 20, 0, 380}, {10, 360, 95, 20}, {200, 20, 0, 0}};

// Without axial force the plastic modulus, wherever the force would act:
// 2 x 4000 x 190 + 10 x 360^2 / 4 = 1 520 000 + 324 000 = 1 844 000 mm3,
// the axis at mid-height.
TEST(PlasticUnderAxialForce, WithoutAxialForceThePlasticModulus) {
  for (double yRef : {0.0, 200.0, 400.0}) {
    const PlasticUnderAxialForce p = plasticUnderAxialForce(kI, 0, yRef, true);
    EXPECT_NEAR(p.modulus, 1844000, 1e-6) << yRef;
    EXPECT_NEAR(p.axis, 200, 1e-9);
    EXPECT_FALSE(p.usedUp);
  }
}

// 1000 mm2 of compression at mid-height: the axis moves 1000 / (2 x 10) =
// 50 mm towards the tension side (to 150 with the top compressed, to 250
// with the bottom compressed); the web strip of 100 mm about mid-height
// carries the force and no moment: 1 844 000 - 1000^2 / (4 x 10) =
// 1 819 000 mm3 for either sign.
TEST(PlasticUnderAxialForce, CompressionInTheWeb) {
  const PlasticUnderAxialForce top = plasticUnderAxialForce(kI, 1000, 200, true);
  EXPECT_NEAR(top.axis, 150, 1e-9);
  EXPECT_NEAR(top.modulus, 1819000, 1e-6);
  const PlasticUnderAxialForce bottom = plasticUnderAxialForce(kI, 1000, 200, false);
  EXPECT_NEAR(bottom.axis, 250, 1e-9);
  EXPECT_NEAR(bottom.modulus, 1819000, 1e-6);
  // Tension moves the axis the other way.
  EXPECT_NEAR(plasticUnderAxialForce(kI, -1000, 200, true).axis, 250, 1e-9);
}

// The whole area or more: nothing left for the moment.
TEST(PlasticUnderAxialForce, TheWholeAreaUsesTheSectionUp) {
  EXPECT_TRUE(plasticUnderAxialForce(kI, 11600, 200, true).usedUp);
  EXPECT_TRUE(plasticUnderAxialForce(kI, -11600, 200, false).usedUp);
  EXPECT_DOUBLE_EQ(plasticUnderAxialForce(kI, 12000, 200, true).modulus, 0);
  EXPECT_FALSE(plasticUnderAxialForce(kI, 11599, 200, true).usedUp);
}

// A T (flange 200 x 20 on a web 10 x 180, A = 5800 mm2), the force at the
// gross centroid yc = 922 000 / 5800 = 158.9655 mm, 1000 mm2:
// - flange compressed: tension below the axis (5800 - 1000) / 2 = 2400 =
//   the web's 1800 and 600 / 200 = 3 mm of the flange: axis 183;
//   3400 x (191.5 - yc) - [600 x (181.5 - yc) + 1800 x (90 - yc)]
//   = 110 617.24 + 110 617.24 = 221 234.48 mm3 (more than the plastic
//   modulus 195 950: about the gross centroid the force adds to the
//   moment);
// - web tip compressed: compression below the axis (5800 + 1000) / 2 =
//   3400 = 1800 + 8 mm of the flange: axis 188;
//   2400 x (194 - yc) - [1600 x (184 - yc) + 1800 x (90 - yc)]
//   = 84 082.76 + 84 082.76 = 168 165.52 mm3.
TEST(PlasticUnderAxialForce, AboutTheCentroidOfATee) {
  const std::vector<Plate> tee{{200, 20, 0, 180}, {10, 180, 95, 0}};
  const double yc = 922000.0 / 5800;
  const PlasticUnderAxialForce flange = plasticUnderAxialForce(tee, 1000, yc, true);
  EXPECT_NEAR(flange.axis, 183, 1e-9);
  EXPECT_NEAR(flange.modulus, 221234.48, 0.01);
  const PlasticUnderAxialForce tip = plasticUnderAxialForce(tee, 1000, yc, false);
  EXPECT_NEAR(tip.axis, 188, 1e-9);
  EXPECT_NEAR(tip.modulus, 168165.52, 0.01);
  // Without the force: 2900 x 192.75 - (1100 x 182.75 + 1800 x 90) = 195 950.
  EXPECT_NEAR(plasticUnderAxialForce(tee, 0, yc, true).modulus, 195950, 1e-6);
}

}  // namespace
}  // namespace membrix
