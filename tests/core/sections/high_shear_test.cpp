// High shear in every family that carries it (EN 1993-1-1 6.2.8(3),
// 6.2.10(3)): the section whose shear area carries (1 - rho) fy gives the
// axial resistance of the linear sum, n and a of the reductions for axial
// force, and, for the sections with unequal flanges, the moment resistance
// from its own stress distribution. gamma M0 = gamma M1 = 1 throughout.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/sections/plated/plated_fixture.h"
#include "core/sections/rolled/family_rows.h"
#include "core/sections/section_rows.h"
#include "core/sections/welded/hsq_fixture.h"
#include "model/model.h"
#include "run/calc_section.h"
#include "run/recalculate.h"
#include "sections/angles/flatbar_section.h"
#include "sections/angles/general_profile.h"
#include "sections/high_shear.h"
#include "sections/hollow/tube_section.h"
#include "sections/plated/plated_design.h"
#include "sections/welded/hsq.h"
#include "sections/welded/i_single_sym.h"
#include "sections/welded/plate_section.h"

namespace membrix {
namespace {

// --- the rule ----------------------------------------------------------------

// rho = (2 VEd / VRd - 1)^2 above half VRd: 0 at half, 0.25 at 0.75, 1 at
// and above VRd. The axial resistance loses rho x area x fy of each shear
// area: 1000 kN less 0.25 x 2000 x 0.355 = 177.5 kN and 0.04 x 1000 x
// 0.355 = 14.2 kN (Vy at 0.6 VRd).
TEST(HighShearRule, TheAxialResistanceLosesRhoOfEachShearArea) {
  auto m = test::designModel();
  m->fy = 355;
  EXPECT_DOUBLE_EQ(reducedShearArea(500, 1000, 2000).rho, 0);
  EXPECT_DOUBLE_EQ(reducedShearArea(750, 1000, 2000).rho, 0.25);
  EXPECT_DOUBLE_EQ(reducedShearArea(1200, 1000, 2000).rho, 1);
  EXPECT_NEAR(shearReducedAxialResistance(*m, 1000, {reducedShearArea(750, 1000, 2000)}),
              822.5, 1e-9);
  EXPECT_NEAR(shearReducedAxialResistance(
                  *m, 1000, {reducedShearArea(750, 1000, 2000), reducedShearArea(600, 1000, 1000)}),
              808.3, 1e-9);
  // A shear that uses up a section carrying it everywhere leaves 0, not a
  // negative resistance.
  EXPECT_DOUBLE_EQ(shearReducedAxialResistance(*m, 355, {reducedShearArea(1000, 1000, 1000)}), 0);
}

// The share a of 6.2.9.1(5) of the reduced section, A = 10 000 mm2, the
// part a counts 4000 mm2, 2000 mm2 shear area at rho = 0.25 (500 mm2
// lost): in the part (the web about y) a = 3500 / 9500 = 0.368421; outside
// it (the flanges about z) 4000 / 9500 = 0.421053; Npl,Rd = (10 000 - 500)
// x 0.355 = 3372.5 kN.
TEST(HighShearRule, TheShareOfTheReducedSection) {
  auto m = test::designModel();
  m->fy = 355;
  m->A = 10000;
  m->NtRd = 3550;
  m->NEd = 1000;
  const ReducedShearArea shear = reducedShearArea(750, 1000, 2000);
  const ShearReducedSection web = shearReducedSection(*m, shear, 4000, true);
  EXPECT_NEAR(web.Npl, 3372.5, 1e-9);
  EXPECT_NEAR(web.a, 3500.0 / 9500, 1e-12);
  EXPECT_NEAR(shearReducedSection(*m, shear, 4000, false).a, 4000.0 / 9500, 1e-12);
  EXPECT_NEAR(reducedAxialRatio(*m, web), 1000 / 3372.5, 1e-12);
  // At most 0.5.
  EXPECT_DOUBLE_EQ(shearReducedSection(*m, shear, 9000, true).a, 0.5);
}

// A web between equal flanges: the plastic loss is (6.30)'s rho hw^2 tw /
// 4 fy, the elastic one the web's own rho hw^2 tw / 6 fy (the section's
// modulus loses less, rho tw hw^3 / (6 h)): flanges 200 x 20, web 10 x 460,
// rho 0.36, fy 355: 0.36 x 460^2 x 10 / 4 x 355e-6 = 0.36 x 529 000 x
// 355e-6 = 67.6062 kNm and 0.36 x 352 666.7 x 355e-6 = 45.0708 kNm.
TEST(HighShearRule, EqualFlangesLoseTheWebShareOfSixThirty) {
  auto m = test::designModel();
  m->fy = 355;
  const WebSection s{{{200, 20, 0, 0}, {200, 20, 0, 480}}, {{10, 460, 0, 20}}};
  EXPECT_NEAR(webShearMomentLoss(*m, s, 0.36, true), 67.6062, 1e-4);
  EXPECT_NEAR(webShearMomentLoss(*m, s, 0.36, false), 45.0708, 1e-4);
  EXPECT_DOUBLE_EQ(webShearMomentLoss(*m, s, 0, true), 0);
}

// Unequal flanges: the HSQ 25 of HighShearUnequalFlanges below (bottom
// flange 150 x 40, webs 2 x 10 x 290 from 40, top flange 100 x 10 at 330),
// fy 275, rho = 0.980131. Without shear the plastic axis lies at 60 (6000 + 20 x 20 =
// 6400 = A / 2): Wpl = 6000 x 40 + 20 x 20 x 10 + 20 x 270 x 135 + 1000 x
// 275 = 1 248 000 mm3 (343.2 kNm). The webs at (1 - rho) count 20 x
// 0.019869 = 0.397384 mm wide (115.241 mm2): half of 7115.241 mm2 is
// 3557.620, the axis 23.7175 into the bottom flange, and
//   3557.620 x 11.8587 + 150 x 16.2825 x 8.1413 + 115.241 x 161.2825
//   + 1000 x 311.2825 = 391 946 mm3 (107.785 kNm),
// a loss of 235.415 kNm; (6.30)'s web share would be 0.980131 x 290^2 x 20
// / 4 x 275e-6 = 113.340 kNm.
TEST(HighShearRule, UnequalFlangesLoseTheMomentOfTheirPlasticDistribution) {
  auto m = test::designModel();
  m->fy = 275;
  m->h = 340, m->hw = 290, m->tw = 10;
  m->b1 = 100, m->tf1 = 10, m->b2 = 150, m->tf2 = 40;
  const WebSection s = flangedWebSection(*m, 2, true);
  EXPECT_NEAR(webShearMomentLoss(*m, s, 0.980131, true), 343.2 - 107.785, 2e-3);
}

}  // namespace
}  // namespace membrix
