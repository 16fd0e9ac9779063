// The welded single-symmetric I under NEd and Mz,Ed with no moment about y
// (EN 1993-1-1 6.2.9.1(2), 6.2.1(6)): MN,z,Rd is the plastic distribution
// in equilibrium with NEd on the gross centroid, Mz,Ed and My = 0. With
// unequal flanges the axis parallel to z leaves a moment about y under
// NEd (it sums across the width and cannot see the height), so the axis
// of the distribution turns until My = 0. That distribution carries less
// Mz than the one of the axis parallel to z did (139.1 kNm at 2991.79 kN
// below), the same in tension and in compression.
//
// Section A: h 400, top flange 300 x 20, bottom flange 150 x 12, web 12,
// S355 (fy 355 up to 40 mm), gamma M0 = gamma M1 = 1:
//   A = 6000 + 1800 + 368 x 12 = 12 216 mm2, Npl,Rd = 4336.68 kN;
//   Wpl,z = 20 x 300^2 / 4 + 12 x 150^2 / 4 + 368 x 12^2 / 4 = 530 748 mm3,
//   Mpl,z,Rd = 188.416 kNm; the gross centroid 263.29 mm above the
//   underside.
// MN,z,Rd with My = 0, by an independent integration of the three plates
// in vertical strips 0.5 mm wide (each strip exact along its height), the
// axis position found for NEd and its direction turned until My = 0
// (bisection on both):
//   NEd +-1000: 186.122; +-2000: 172.657; +-2991.79: 128.308; +-3500:
//   89.265 kNm.
// Classes: the outstands 144 / 20 = 7.2 and 69 / 12 = 5.75 below 9
// epsilon = 7.32; the web 368 / 12 = 30.67 below 38 epsilon = 30.92 in
// compression: class 2 at worst, the plastic form.
// The linear sum (6.2) is larger at every one of these points (at
// 2991.79 and Mz 138: 2991.79 / 4336.68 + 138 / 188.416 = 1.4223), so the
// row is Mz,Ed / MN,z,Rd.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/sections/welded/single_sym_fixture.h"
#include "model/model.h"
#include "run/recalculate.h"
#include "support/fixtures.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// Section A as an end-force member: N (kN, compression positive), Mz at
// both ends, My at both ends, Vy at both ends (no equilibrium shear: the
// analysis takes the end forces as given).
std::unique_ptr<Model> sectionA(float L, float N, float Mz1, float Mz2, float My = 0,
                                float Vy = 0) {
  auto m = test::endForceMember(400, 300, 150, 12, 20, 12, test::kS355, L);
  m->useVipping = 0;
  m->NEndforce = N;
  m->MyEndforce[1] = m->MyEndforce[2] = My;
  m->VzEndforce[1] = m->VzEndforce[2] = 0;
  m->MzEndforce[1] = Mz1;
  m->MzEndforce[2] = Mz2;
  m->VyEndforce[1] = m->VyEndforce[2] = Vy;
  recalculate(*m);
  return m;
}

// C1: tension 2991.79 kN, Mz 138 at both ends: 138 / 128.308 = 1.07554
// (before: 138.0 / 139.1 = 0.99223, a pass; the load factor from the
// origin 1.030 fails it too). C2: the same with My 0.01 takes the biaxial
// check of the same plates, which must give the same ratio: no step as My
// leaves 0. C3: compression 2991.79, L 0.5, Mz 138 / -138 (k = 1 about
// both axes): the same section row.
TEST(ISingleSymMNz, TheDistributionCarriesNoMomentAboutY) {
  struct Case {
    const char* name;
    float L, N, Mz1, Mz2, My;
  };
  const Case cases[] = {
      {"C1 tension", 2, -2991.79f, 138, 138, 0},
      {"C2 tension, My 0.01", 2, -2991.79f, 138, 138, 0.01f},
      {"C3 compression", 0.5f, 2991.79f, 138, -138, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = sectionA(c.L, c.N, c.Mz1, c.Mz2, c.My);
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_NEAR(m->sectionRow2IR, 138 / 128.308, 2e-4);
    EXPECT_NEAR(m->sectionIRMax, 138 / 128.308, 2e-4);
  }
}

// MN,z,Rd across NEd, in tension and compression, read from the row with
// Mz 100 at both ends (L 0.5: no buckling stops it).
TEST(ISingleSymMNz, MNzRdAcrossTheAxialForce) {
  struct Case {
    float N;
    double MNz;
  };
  const Case cases[] = {{1000, 186.122}, {2000, 172.657}, {2991.79f, 128.308}, {3500, 89.265}};
  for (const Case& c : cases)
    for (float sign : {1.0f, -1.0f}) {
      SCOPED_TRACE(sign * c.N);
      auto m = sectionA(0.5f, sign * c.N, 100, 100);
      ASSERT_EQ(m->calcErrorText, "");
      EXPECT_EQ(m->sectionRow2Text[1].find("IR = Mz,Ed/MN,z,Rd"), 0u) << m->sectionRow2Text[1];
      EXPECT_NEAR(m->sectionRow2IR, 100 / c.MNz, 2e-4);
    }
}

// Beside a high Vy the flanges, its shear area, carry (1 - rho) fy
// (EN 1993-1-1 6.2.8(3), 6.2.10(3)), and the same distribution with My = 0
// gives MN,z,Rd; My 0.01 takes the biaxial check of the same plates.
//   Av,y = 6000 + 1800 = 7800 mm2, Vpl,y,Rd = 7800 x 355 / sqrt 3 =
//   1598.683 kN; Vy 1200: rho = (2 x 1200 / 1598.683 - 1)^2 = 0.251237,
//   the flanges at 0.748763 fy; NV,Rd = 3641.00 kN.
//   The strength centroid moves 7.3 mm below the gross centroid: the
//   largest force the gross centroid carries with no moment is N0 =
//   3540.10 kN (the horizontal axis 1.27 mm above the underside), Nc = 2
//   N0 - NV,Rd = 3439.2 kN > 2000: the ratio is Mz / MN,z,Rd at NEd.
//   MN,z,Rd at +-2000 with My = 0 (strips as above): 122.629 kNm, below
//   MV,z,Rd = (530 748 - 13 248) x 0.748763 + 13 248 = 400 732 mm3 x 355
//   = 142.26 kNm. Mz 120: 120 / 122.629 = 0.97856 (the linear sum 2000 /
//   3641.00 + 120 / 142.26 = 1.393).
TEST(ISingleSymMNz, BesideAHighShearVyTheRowMovesSmoothlyAsMyLeavesZero) {
  for (float N : {-2000.0f, 2000.0f})
    for (float My : {0.0f, 0.01f, -0.01f}) {
      SCOPED_TRACE(std::to_string(N) + " My " + std::to_string(My));
      auto m = sectionA(0.5f, N, 120, 120, My, 1200);
      ASSERT_EQ(m->calcErrorText, "");
      EXPECT_NEAR(m->sectionRow2IR, 120 / 122.629, 3e-4);
    }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
