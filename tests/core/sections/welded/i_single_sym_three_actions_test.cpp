// The welded single-symmetric I under N + My + Mz through the whole
// recalculation: Weff,z of its effective section in (6.44). Each member:
// pinned, L = 1.05 m, no lateral-torsional buckling check, end forces with
// the same moments at both ends (no shear), Annex A, gamma M0 = gamma M1 =
// 1.
#include <gtest/gtest.h>

#include <memory>

#include "analysis/load_consistency.h"
#include "core/sections/welded/single_sym_fixture.h"
#include "run/recalculate.h"
#include "sections/welded/i_single_sym.h"

namespace membrix {
namespace {

constexpr int16_t kS460 = 12;

struct Member {
  int16_t grade;
  float h, b1, b2, tw, tf1, tf2;
  float N, My, Mz;
};

std::unique_ptr<Model> recalculated(const Member& c) {
  auto m = test::designModel();
  clearAllLoads(*m);
  m->steelGrade = c.grade;
  test::setISingleSym(*m, c.h, c.b1, c.b2, c.tw, c.tf1, c.tf2);
  m->E = 210000;
  m->L = 1.05f;
  m->supportCase = support::PinnedPinned;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
  m->useVipping = 0;
  m->interactionMethod = 1;
  m->loadMode = kLoadModeEndForces;
  m->NEndforce = c.N;
  m->MyEndforce[1] = m->MyEndforce[2] = c.My;
  m->MzEndforce[1] = m->MzEndforce[2] = c.Mz;
  recalculate(*m);
  EXPECT_EQ(m->calcErrorText, "");
  return m;
}

// h 1000, top flange 150 x 40, web 20 (hw 952), bottom flange 400 x 8, S460
// (tmax 40: fy 460, epsilon 0.714751), r 10; NEd = 148.1 kN, My = 110.71,
// Mz = 88.83 kNm.
//   A = 6000 + 19 040 + 3200 = 28 240 mm2, the centroid 534.992 mm above
//   the underside, Iy = 3.578768e9 mm4 (Wel,y 6 689 392 at the bottom
//   fibre), Iz = 40 x 150^3 / 12 + 8 x 400^3 / 12 + 952 x 20^3 / 12 =
//   54.5513e6 mm4.
//   Uniform compression: the bottom flange's outstands c = 180 (k 0.43):
//   lambda_p = 22.5 / (28.4 x 0.714751 x 0.655744) = 1.690343, rho =
//   0.525798, 2 x 85.356 x 8 = 1365.70 mm2 lost at its mid-plane; the web
//   d = 932: lambda_p = 46.6 / (56.8 x 0.714751) = 1.147843, rho =
//   0.704222, 5513.30 mm2 lost at mid-depth (484 mm up): Aeff = 21 360.99,
//   Nc,Rd = 9826.06 kN; the centroid moves up eNy = (1365.70 x 530.992 +
//   5513.30 x 50.992) / 21 360.99 = 47.110 mm: dMy = -6.977 kNm.
//   The point is class 4; (6.44) with My + dMy = 103.733 kNm (the top
//   flange compressed: the web, psi -1.246, k_sigma 30.16, lambda_p
//   0.418, stays whole): Weff,y = 6 689 392 mm3, My,Rd = 3077.12 kNm.
//   Weff,z, Mz alone (EN 1993-1-5 4.3(4)): the bottom flange's outstand
//   that Mz compresses, from y = 20 to its tip at 200: psi = 20 / 200 =
//   0.1, k_sigma = 0.57 - 0.021 + 0.0007 = 0.5497, lambda_p = 22.5 / (28.4
//   x 0.714751 x 0.741418) = 1.495018, rho = 0.584775: it loses 74.740 mm
//   at its tip (597.92 mm2 at y = 162.630); the top flange (c / tf 1.4)
//   and the tension-side outstands stay whole. Aeff = 27 642.08, the
//   centroid 597.92 x 162.630 / 27 642.08 = 3.5178 mm towards the tension
//   tips; Ieff = 54.5513e6 - (8 x 74.740^3 / 12 + 597.92 x 162.630^2) -
//   27 642.08 x 3.5178^2 = 38.1168e6 mm4. The cut edge lies 125.260 +
//   3.518 = 128.777 mm from it, the tension tips 196.482 mm: Weff,z =
//   38.1168e6 / 196.482 = 193 996 mm3, Mz,Rd = 89.238 kNm.
//   (6.44): 148.1 / 9826.06 + 103.733 / 3077.12 + 88.83 / 89.238 =
//   0.015072 + 0.033711 + 0.995426 = 1.044209
// (Before: Weff,z 211 315 mm3, the loss of each flange spread over both
// its tips: 0.963, a pass.)
TEST(ISingleSymThreeActions, WeffzOfTheEffectiveSectionUnderMzAlone) {
  auto m = recalculated({kS460, 1000, 150, 400, 20, 40, 8, 148.1f, 110.71f, 88.83f});
  EXPECT_NEAR(m->Weffz, 193996, 1);
  EXPECT_NEAR(m->Aeff, 21360.99, 0.02);
  EXPECT_NEAR(m->eNy, 47.110, 1e-3);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+(My,Ed+dMy,Ed)/My,Rd+Mz,Ed/Mz,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "148.1/9826.1+(110.7-7.0)/3077.1+88.8/89.2 = ");
  EXPECT_NEAR(m->sectionRow2IR, 1.044209, 1e-5);
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
}

}  // namespace
}  // namespace membrix
