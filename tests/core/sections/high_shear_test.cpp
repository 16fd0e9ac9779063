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

constexpr int16_t kRowIPE600 = 17;

// A member of length L (m) loaded by its end forces: N (compression
// positive), My at the two ends (kN, kNm) and the shear of the moment's
// slope, Vz = (MyStart - MyEnd) / L at both ends; no lateral-torsional
// buckling, the limit 1.0, the plastic interactions.
void endForces(Model& m, float L, float N, float MyStart, float MyEnd) {
  m.L = L;
  m.useVipping = 0;
  m.IRLimit = 1.0f;
  m.conservativeControl = 0;
  m.loadMode = kLoadModeEndForces;
  m.NEndforce = N;
  m.MyEndforce[1] = MyStart;
  m.MyEndforce[2] = MyEnd;
  m.VzEndforce[1] = m.VzEndforce[2] = (MyStart - MyEnd) / L;
  m.MzEndforce[1] = m.MzEndforce[2] = 0;
  m.VyEndforce[1] = m.VyEndforce[2] = 0;
  recalculate(m);
}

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

// --- the linear sum of classes 3 and 4 (sections/section_check.cpp) ----------

// IPE 600 S355 (A = 15 598.44 mm2, Av,z = 15 598.44 - 2 x 220 x 19 + (12 +
// 48) x 19 = 8378.44 mm2, Vz,Rd = 8378.44 x 355 / sqrt(3) / 1000 =
// 1717.240 kN; Iy = 92 083 cm4, Wel,y = 3.06944e6 mm3), L = 1 m, N 1500,
// My +700 / -700: Vz = 1400 kN, rho = (2 x 1400 / 1717.240 - 1)^2 =
// 0.397560. Under N 1500 with My 700 the web is class 3, so the linear sum
// with the section whose web hw tw = 562 x 12 = 6744 mm2 carries (1 - rho)
// fy (6.2.10(3)):
//   NV,Rd = (15 598.44 - 0.397560 x 6744) x 0.355 = 4585.64 kN
//   MV,y,Rd = (3.06944e6 - 0.397560 x 562^2 x 12 / 6) x 355e-6 = 1000.50
//   IR = 1500 / 4585.64 + 700 / 1000.50 = 0.327109 + 0.699650 = 1.026759
// (with A fy = 5537.45 kN: 0.970536, green). Both ends carry 700 kNm; the
// first keeps the row.
TEST(HighShearLinearSum, TheAxialTermTakesTheReducedSection) {
  auto m = test::designModel();
  m->sectionType = section::IPE;
  m->rowIPE = kRowIPE600;
  m->steelGrade = test::kS355;
  endForces(*m, 1, 1500, 700, -700);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_NEAR(m->VzRd, 1717.240, 1e-3);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/MV,y,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "1500.0/4585.6+700.0/1000.5 = ");
  EXPECT_EQ(m->sectionRow2Text[3], "1.03");
  EXPECT_EQ(m->sectionRow2Text[4], " > 1.0 (0.00L; Ch 6.2.1/6.2.9)");
  EXPECT_NEAR(m->sectionRow2IR, 1.026759, 3e-4);
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
}
// --- hollow sections, boxes and the tube --------------------------------------

// Box 23, 400 x 200, walls 16, no overhang, S355 (A = 2 x 200 x 16 + 2 x
// 368 x 16 = 18 176 mm2, Wpl,y = 368^2 x 16 / 2 + 384 x 16 x 200 =
// 2 312 192 mm3, Mpl,y,Rd = 820.828 kNm), L = 0.4935 m, N 3226.2, My
// +460.9 / -460.9: Vz = 1867.88 kN, Az = 2 x 368 x 16 = 11 776 mm2, Vz,Rd =
// 2413.601 kN, rho = (2 x 1867.88 / 2413.601 - 1)^2 = 0.300082. Class 1
// (webs d / t = 352 / 16 = 22, flange c / t = 168 / 16 = 10.5):
//   MV,y,Rd = 820.828 - 0.300082 x 368^2 x 16 / 2 x 355e-6 = 705.416
//   the webs at (1 - rho) fy: lost 0.300082 x 11 776 = 3533.77 mm2,
//   Npl,V,Rd = (18 176 - 3533.77) x 0.355 = 5197.99 kN, n = 3226.2 /
//   5197.99 = 0.620662; aw = (18 176 - 6400 - 3533.77) / (18 176 -
//   3533.77) = 0.562908, at most 0.5
//   MN,V,y,Rd = 705.416 x 0.379338 / 0.75 = 356.787 kNm (6.39)
//   IR = 460.9 / 356.787 = 1.291807
// (the gross n = 0.5 and aw gave 470.283, 0.98 green; the exact plastic
// distribution, the webs at (1 - rho) fy and the rest of N in the inner
// 2.11 mm of each flange, gives 380.67 kNm, 1.21: (6.39) stays below it).
TEST(HighShearHollow, TheBoxReducesForAxialForceWithTheReducedSection) {
  auto m = test::designModel();
  m->sectionType = section::Box;
  m->hBox = 400, m->bBox = 200, m->aBox = 0, m->twBox = 16, m->tfBox = 16;
  m->steelGrade = test::kS355;
  endForces(*m, 0.4935f, 3226.2f, 460.9f, -460.9f);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_NEAR(m->VzRd, 2413.601, 1e-3);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = My,Ed/MVN,y,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "460.9/356.8 = ");
  EXPECT_EQ(m->sectionRow2Text[3], "1.29");
  EXPECT_NEAR(m->sectionRow2IR, 1.291807, 2e-4);
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
}

// Tube 219.1 x 10 S355 (A = pi / 4 (219.1^2 - 199.1^2) = 6569.070 mm2,
// Wpl = (219.1^3 - 199.1^3) / 6 = 437 561.4 mm3, Mpl,Rd = 155.3343 kNm,
// Npl,Rd = 2332.020 kN; class 1, d / t = 21.9 <= 50 epsilon^2 = 33.1;
// Az = 2 A / pi, Vz,Rd = 857.140 kN), one point with N 600, My 60 and Vz
// = 0.8 Vz,Rd: rho = 0.36. The tube carries the shear over the whole
// section:
//   MV,y,Rd = 0.64 x 155.3343 = 99.4140 kNm
//   n = 600 / (0.64 x 2332.020) = 0.402012, MN = 99.4140 (1 - 0.402012^1.7)
//     = 78.2959 kNm, IR = 60 / 78.2959 = 0.766324
// (n of the gross section, 0.257288, gave 89.5248 and 0.670205).
TEST(HighShearHollow, TheTubeDividesNByTheReducedSection) {
  auto m = test::designModel();
  m->sectionType = section::Tube;
  m->dTube = 219.1f, m->tTube = 10;
  m->steelGrade = test::kS355;
  calcSection(*m);
  ASSERT_EQ(m->sectionClassN, 1);
  test::onePoint(*m, 600, 60, 0, 0.8 * m->VzRd);
  checkSectionTube(*m);
  EXPECT_NEAR(m->MVyRd, 99.4140, 1e-3);
  EXPECT_NEAR(m->MNyRd, 78.2959, 1e-3);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = My,Ed/MVN,y,Rd = ");
  EXPECT_NEAR(m->sectionRow2IR, 0.766324, 1e-5);
}
// --- the flat bar and the general profile ---------------------------------------

// Flat bar 200 x 20 S355 (A = 4000 mm2, Npl,Rd = 1420 kN, Wpl = 200 000
// mm3, Mpl,Rd = 71 kNm; Vz,Rd = 4000 / 1.5 x 355 / sqrt(3) / 1000 = 546.558
// kN), one point with N 400, My 30 and Vz = 0.75 Vz,Rd: rho = 0.25, the
// whole rectangle at (1 - rho) fy:
//   MV,y,Rd = 0.75 x 71 = 53.25 kNm, NV,Rd = 0.75 x 1420 = 1065 kN
//   MN = 53.25 (1 - (400 / 1065)^2) = 45.7383, IR = 30 / 45.7383 = 0.655906
//   (with n of the gross section 0.611937)
//   conservative control, the linear sum: 400 / 1065 + 30 / 53.25 =
//   0.375587 + 0.563380 = 0.938967 (was 0.845070)
TEST(HighShearFlatbar, TheRectangleCarriesTheShearEverywhere) {
  for (int16_t conservative : {0, -1}) {
    SCOPED_TRACE(conservative);
    auto m = test::designModel();
    m->sectionType = section::Flatbar;
    m->hFlatbar = 200, m->tFlatbar = 20;
    m->steelGrade = test::kS355;
    calcSection(*m);
    test::onePoint(*m, 400, 30, 0, 0.75 * m->VzRd);
    m->conservativeControl = conservative;
    checkSectionFlatbar(*m);
    EXPECT_NEAR(m->MVyRd, 53.25, 1e-9);
    if (conservative == 0) {
      EXPECT_EQ(m->sectionRow2Text[1], "IR = My,Ed/MVN,y,Rd = ");
      EXPECT_EQ(m->sectionRow2Text[2], "30.0/45.7 = ");
      EXPECT_NEAR(m->sectionRow2IR, 0.655906, 1e-5);
    } else {
      EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/MV,y,Rd = ");
      EXPECT_EQ(m->sectionRow2Text[2].rfind("400.0/1065.0+30.0/53.", 0), 0u)
          << m->sectionRow2Text[2];
      EXPECT_NEAR(m->sectionRow2IR, 0.938967, 1e-5);
    }
  }
}

// General profile, S355 (fy 355 up to 40 mm): A 10 000, Az 4000, Ay 6000,
// Wpl,y 1.2e6, Wpl,z 0.5e6 mm3, classes 1-2 (My,Rd = 426 kNm, Npl,Rd = 3550
// kN, Vz,Rd = 1.2 x 4000 x 355 / sqrt(3) / 1000 = 983.805 kN); one point
// with N 1000, My 300 and Vz = 0.75 Vz,Rd: rho = 0.25. The profile gives no
// geometry of its shear area: the whole My,Rd is reduced,
//   MV,y,Rd = 0.75 x 426 = 319.5 kNm, 300 / 319.5 = 0.938967 (row 1)
// and Az at (1 - rho) fy for the reduction for axial force:
//   Npl,V,Rd = (10 000 - 1000) x 0.355 = 3195 kN, n = 1000 / 3195 =
//   0.312989, a = 3000 / 9000 = 0.333333
//   MN,V,y,Rd = 319.5 x 0.687011 / 0.833333 = 263.400 kNm
//   IR = 300 / 263.400 = 1.138952 (no reduction for shear gave 382.5,
//   0.784)
TEST(HighShearGeneralProfile, ShearReducesTheTypedProfile) {
  auto m = test::designModel();
  m->sectionType = section::General;
  m->AxGeneral = 10000, m->AzGeneral = 4000, m->AyGeneral = 6000;
  m->WplyGeneral = 1.2e6f, m->WplzGeneral = 0.5e6f;
  m->WelyGeneral = 1.0e6f, m->WelzGeneral = 0.35e6f;
  m->classNGeneral = m->classMyGeneral = m->classMzGeneral = 1;
  m->steelGrade = test::kS355;
  calcSection(*m);
  ASSERT_NEAR(m->MyRd, 426, 1e-6);
  EXPECT_NEAR(m->VzRd, 983.805, 1e-3);
  test::onePoint(*m, 1000, 300, 0, 0.75 * m->VzRd);
  checkSectionGeneral(*m);
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/MV,y,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[2], "300.0/319.5 = ");
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.50L; Ch 6.2.8)");
  EXPECT_NEAR(m->sectionRow1IR, 0.938967, 1e-5);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = My,Ed/MVN,y,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "300.0/263.4 = ");
  EXPECT_NEAR(m->sectionRow2IR, 1.138952, 1e-5);
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
}

}  // namespace
}  // namespace membrix
