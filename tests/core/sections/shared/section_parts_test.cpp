// The sums of a section's plate table.
#include "sections/shared/section_parts.h"

#include <gtest/gtest.h>

#include <vector>

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// A T: flange 200 x 20 on a web 10 x 180 (h = 200), x from the flange's
// left edge, y up from the foot of the web.
const std::vector<Plate> kTee{{200, 20, 0, 180}, {10, 180, 95, 0}};

// A = 4000 + 1800 = 5800 mm2
// yc = (4000 x 190 + 1800 x 90) / 5800 = 922 000 / 5800 = 158.9655 mm
// Iy = 200 x 20^3 / 12 + 4000 x 31.0345^2 + 10 x 180^3 / 12 + 1800 x 68.9655^2
//    = 133 333.3 + 3 852 556.5 + 4 860 000 + 8 561 236.6 = 17 407 126.4 mm4
// Iz = 20 x 200^3 / 12 + 180 x 10^3 / 12 = 13 333 333.3 + 15 000 = 13 348 333.3
// It = 200 x 20^3 / 3 + 180 x 10^3 / 3 = 533 333.3 + 60 000 = 593 333.3 mm4
TEST(PlateSums, TeeByHand) {
  const PlateSums s = plateSums(kTee);
  EXPECT_DOUBLE_EQ(s.A, 5800);
  EXPECT_NEAR(s.yc, 158.96552, 1e-5);
  EXPECT_DOUBLE_EQ(s.xc, 100);
  EXPECT_NEAR(s.Iy, 17407126.4, 0.1);
  EXPECT_NEAR(s.Iz, 13348333.3, 0.1);
  EXPECT_FLOAT_EQ(s.It, 593333.3f);
}

// A plate thicker than it is wide cubes its width: 10 wide, 50 high gives
// 50 x 10^3 / 3; a square one B T^3 / 3.
TEST(PlateSums, TheThinnerSideIsCubed) {
  EXPECT_FLOAT_EQ(plateSums(std::vector<Plate>{{10, 50, 0, 0}}).It, 50000.0f / 3);
  EXPECT_FLOAT_EQ(plateSums(std::vector<Plate>{{12, 12, 0, 0}}).It, 6912.0f);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
