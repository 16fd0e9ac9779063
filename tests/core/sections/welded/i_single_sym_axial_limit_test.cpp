// A single-symmetric I beside a high shear carries NEd on the member axis,
// the gross centroid (EN 1993-1-1 6.2.1(6), 6.2.9.1(2), 6.2.10(3)): with
// the web at (1 - rho) fy the strength centroid moves off it, and above
// the largest force the axis carries with no moment, N0, the plastic
// distributions carry NEd only beside a moment of one sense within a band.
// A moment below the band lies outside the plastic surface: its row must
// not pass on the band's upper end alone (M / MN,Rd of the far edge).
//
// h 440, top flange 250 x 20, bottom flange 200 x 20, web 400 x 15, S235,
// L 1, Vz 930 kN, gamma M0 = 1, by hand (z up from the underside):
//   Vpl,z,Rd = 1.2 x 400 x 15 x 235 / sqrt 3 = 976.877 kN, rho = (2 x 930
//   / 976.877 - 1)^2 = 0.817266, the web at 0.182734 fy;
//   z_g = (5000 x 430 + 6000 x 220 + 4000 x 10) / 15000 = 234.000 mm; the
//   strengths F = 5000 + 6000 x 0.182734 + 4000 = 10 096.41 mm2 (NV,Rd =
//   2372.655 kN), their centroid z_s = 240.800 mm: F (z_s - z_g) = 68 650
//   mm3.
//   A tension block T (mm2 at fy, centroid z_T) leaves N = (F - 2 T) fy and
//   My = fy (F (z_s - z_g) - 2 T (z_T - z_g)) about the gross centroid
//   (the top compressed positive). T a strip of the bottom flange gives the
//   largest My at N, a strip of the top flange the smallest.
//   N0: the strip of the top flange T = 166.897 mm2 (z_T = 439.666) leaves
//   My = 0: N0 = 2294.214 kN; Nc = 2 N0 - NV,Rd = 2215.772 kN.
//   At N 2350: T = 48.203 mm2; the band of My from 11.468 kNm (the top
//   flange's strip 0.19281 mm deep) to 21.431 kNm (the bottom flange's
//   0.24101 mm).
//   MV,y,Rd (N = 0): the plastic axis 17.586 mm below the top flange, z =
//   402.414: 448.482 kNm.
// - My 10, below the band: outside the plastic surface; the row takes the
//   linear sum 2350 / 2372.655 + 10 / 448.482 = 1.012749 (before: 10 /
//   21.43 = 0.467, a pass).
// - My 20, within it: from (Nc, 0) the line through (2350, 20) meets the
//   band's upper edge at N 2353.740, My 20.5572: 0.972895 (the sum
//   1.035046).
// - My 25, above it: 25 / 21.431 by the fixed-N reading; from (Nc, 0) the
//   line leaves the surface before the point: above 1, and the sum 1.046
//   is the row.
#include <gtest/gtest.h>

#include <memory>

#include "core/sections/welded/single_sym_fixture.h"
#include "model/model.h"
#include "run/recalculate.h"
#include "support/fixtures.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

std::unique_ptr<Model> member(float N, float My) {
  auto m = test::designModel();
  m->steelGrade = 0;  // S235
  test::setISingleSym(*m, 440, 250, 200, 15, 20, 20);
  m->E = 210000;
  m->L = 1;
  m->supportCase = support::PinnedPinned;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
  m->useVipping = 0;
  m->interactionMethod = 2;
  m->loadMode = kLoadModeEndForces;
  m->NEndforce = N;
  m->MyEndforce[1] = m->MyEndforce[2] = My;
  m->MzEndforce[1] = m->MzEndforce[2] = 0;
  m->VzEndforce[1] = m->VzEndforce[2] = 930;
  m->VyEndforce[1] = m->VyEndforce[2] = 0;
  recalculate(*m);
  return m;
}

TEST(ISingleSymAxialLimit, AMomentBelowTheBandFailsWhereTheLinearSumFails) {
  struct Case {
    float My;
    const char* formula;
    double IR;
  };
  const Case cases[] = {
      {10, "IR = NEd/NRd+My,Ed/MV,y,Rd = ", 1.012749},
      {20, "IR = My,Ed/MVN,y,Rd = ", 0.972895},
      {25, "IR = NEd/NRd+My,Ed/MV,y,Rd = ", 2350 / 2372.655 + 25 / 448.482},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.My);
    auto m = member(2350, c.My);
    ASSERT_EQ(m->calcErrorText, "");
    ASSERT_EQ(m->sectionClassMy, 1);
    EXPECT_EQ(m->sectionRow2Text[1], c.formula);
    EXPECT_NEAR(m->sectionRow2IR, c.IR, 5e-5);
  }
}

// Below Nc the row is My / MN,y,Rd at NEd itself, as it always was: N
// 2200, T = (10 096.41 - 9361.70) / 2 = 367.352 mm2, the bottom flange's
// strip 1.83677 mm deep: My,Rd = 0.235 x (68 650 + 2 x 367.353 x (234 -
// 0.91838)) / 1000 = 56.3756 kNm; My 20: 0.354763.
TEST(ISingleSymAxialLimit, BelowTheRangeTheRowIsTheMomentOverMNAtNEd) {
  auto m = member(2200, 20);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->sectionRow2Text[1], "IR = My,Ed/MVN,y,Rd = ");
  EXPECT_NEAR(m->sectionRow2IR, 0.354763, 5e-5);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
