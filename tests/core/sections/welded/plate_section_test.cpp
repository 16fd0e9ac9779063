// Plate sections: the sums of the plate table and the plastic neutral axis
// scan (its result against the scan tried step by step, its bounds).
#include "sections/welded/plate_section.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/errors.h"

namespace membrix {
namespace {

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

// The plastic axis of the T: half the area, 2900 mm2, lies below it; the web
// holds 1800, so the axis cuts the flange: 1800 + 200 (e - 180) = 2900,
// e = 185.5 mm. Wpl = 200 x 5.5^2 / 2 + 200 x 14.5^2 / 2 + 1800 x 95.5
// = 3 025 + 21 025 + 171 900 = 195 950 mm3 (stationary about the axis, so
// the scan's 0.1 mm step changes it by 200 x 0.1^2 at most).
TEST(PlasticAxis, TeeByHand) {
  const float e = plasticAxisScan(kTee);
  EXPECT_GE(e, 185.5f);
  EXPECT_LT(e, 185.62f);  // one step and the single-precision drift
  EXPECT_NEAR(plasticModulus(kTee, e), 195950, 2);
  EXPECT_FLOAT_EQ(plasticModulus(kTee, 185.5), 195950);
}

// The scan as its definition reads: every trial height in turn.
float scanStepByStep(const std::vector<Plate>& plates) {
  double A = 0;
  for (const Plate& p : plates) A += p.B * p.T;
  float e = 2.0f;
  for (;;) {
    e = static_cast<float>(e + 0.1);
    double below = 0;
    for (const Plate& p : plates) {
      if (p.y0 + p.T <= e) below += p.B * p.T;
      else if (p.y0 < e) below += p.B * (e - p.y0);
    }
    if (below >= A / 2) return e;
  }
}

// The jump along the trial heights lands on the very trial height that
// trying them one by one finds, for plastic axes from a few millimetres to
// 3 m, in the web and in either flange (every binade of the steps).
TEST(PlasticAxis, MatchesTheStepByStepScan) {
  int cases = 0;
  for (double h : {6.0, 21.0, 37.5, 64.0, 100.0, 128.3, 255.9, 256.0, 300.0, 511.7, 512.0,
                   777.7, 1024.0, 1500.0, 2048.2, 3000.0}) {
    for (double b1 : {5.0, 150.0, 400.0}) {
      for (double b2 : {5.0, 200.0, 1000.0}) {
        const double tf1 = std::min(0.2 * h, 25.0), tf2 = std::min(0.15 * h, 15.0);
        const std::vector<Plate> plates{{b1, tf1, 0, h - tf1},
                                        {0.1 + 0.01 * h, h - tf1 - tf2, 0, tf2},
                                        {b2, tf2, 0, 0}};
        EXPECT_EQ(plasticAxisScan(plates), scanStepByStep(plates))
            << "h " << h << ", b1 " << b1 << ", b2 " << b2;
        ++cases;
      }
    }
  }
  EXPECT_EQ(cases, 144);
}

// A thin, very wide bottom flange that holds more than half the area puts
// the exact axis at 0.50 mm (1000 x 1 below 0.1 mm plates, h = 20 mm: half
// the area 500.95 mm2 lies 0.50095 mm up): the first trial height, 2.1 mm.
TEST(PlasticAxis, NeverBelowTheFirstTrialHeight) {
  const std::vector<Plate> plates{{0.1, 0.1, 0, 19.9}, {0.1, 18.9, 0, 1}, {1000, 1, 0, 0}};
  EXPECT_FLOAT_EQ(plasticAxisScan(plates), 2.1f);
}

// Plates of no or negative height (a web that the flanges leave no room)
// never reach half the area: the scan refuses them instead of running on.
TEST(PlasticAxis, RefusesPlatesWithoutArea) {
  for (double hw : {0.0, -5.0}) {
    const std::vector<Plate> plates{{200, 20, 0, 15}, {10, hw, 95, 15}, {200, 15, 0, 0}};
    EXPECT_THROW(plasticAxisScan(plates), CalcFailure) << "web height " << hw;
  }
  EXPECT_THROW(plasticAxisScan(std::vector<Plate>{}), CalcFailure);
}

}  // namespace
}  // namespace membrix
