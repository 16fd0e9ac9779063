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

#include "checks/result_row.h"
#include "core/sections/plated/plated_fixture.h"
#include "core/sections/rolled/family_rows.h"
#include "core/sections/section_rows.h"
#include "core/sections/welded/hsq_fixture.h"
#include "model/float_faults.h"
#include "model/model.h"
#include "run/calc_section.h"
#include "run/recalculate.h"
#include "sections/angles/flatbar_section.h"
#include "sections/angles/general_profile.h"
#include "sections/hollow/hollow_design.h"
#include "sections/hollow/tube_section.h"
#include "sections/plated/plated_design.h"
#include "sections/shared/high_shear.h"
#include "sections/rolled/i_design.h"
#include "sections/welded/hsq.h"
#include "sections/welded/i_single_sym.h"
#include "sections/shared/plastic_section.h"
#include "support/point_inputs.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr int16_t kRowIPE600 = 17;
constexpr int16_t kRowUPE300 = 10;
constexpr int16_t kS420 = 9;  // S420N/NL (EN 10025-3)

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
  const WebSection s{{{200, 20, 0, 0}, {200, 20, 0, 480}}, {{10, 460, 0, 20}}, {}, {}};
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

// Each family's plates for the loss are the plates of its loader: about
// its own axes, the sections of these plates have the loader's plastic
// modulus (the HSQ sections and the box find theirs by a scan of 0.1 mm
// steps, so within 2e-6 of it) and its smaller elastic modulus.
TEST(HighShearRule, EachFamilysPlatesAreThoseOfItsLoader) {
  struct Case {
    const char* name;
    void (*set)(Model&);
    WebSection (*section)(const Model&);
  };
  const auto hsqWebs = [](const Model& m) { return flangedWebSection(m, 2, true); };
  const Case cases[] = {
      {"HSQ 24", [](Model& m) { test::setHSQSym(m, 640, 300, 500, 8, 20, 20); }, hsqWebs},
      {"HSQ 25", [](Model& m) { test::setHSQNonSym(m, 340, 100, 150, 10, 10, 40, 30); }, hsqWebs},
      {"box 27",
       [](Model& m) {
         m.sectionType = section::BoxNonSym;
         test::setBoxNonSym(m, 500, 300, 400, 10, 20, 30, 20);
       },
       hsqWebs},
      {"single-symmetric I",
       [](Model& m) {
         m.sectionType = section::ISingleSym;
         m.hISingleSym = 600, m.b1ISingleSym = 200, m.b2ISingleSym = 300;
         m.twISingleSym = 12, m.tf1ISingleSym = 20, m.tf2ISingleSym = 25;
       },
       [](const Model& m) { return flangedWebSection(m, 1, true); }},
      {"plate with flat bar",
       [](Model& m) {
         m.sectionType = section::PlateFlatbar;
         m.hPlateFlatbar = 200, m.b1PlateFlatbar = 600, m.twPlateFlatbar = 12;
         m.tf1PlateFlatbar = 10;
       },
       webSectionPlated},
      {"plate with rolled angle",
       [](Model& m) {
         m.sectionType = section::PlateL;
         m.rowL3 = 4;
         m.b1PlateL = 600, m.tf1PlateL = 12;
       },
       webSectionPlated},
      {"plate with welded angle",
       [](Model& m) {
         m.sectionType = section::PlateLWeld;
         test::setPlateLWeld(m, 250, 600, 90, 10, 12, 14);
       },
       webSectionPlated},
      {"plate with bulb flat",
       [](Model& m) {
         m.sectionType = section::PlateBulbFlat;
         m.rowHP = 20;
         m.b1PlateBulbFlat = 600, m.tf1PlateBulbFlat = 12;
       },
       webSectionPlated},
      {"plate with T",
       [](Model& m) {
         m.sectionType = section::PlateTee;
         test::setPlateTee(m, 150, 100, 215, 15, 10, 15);
       },
       webSectionPlated},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = test::designModel();
    m->steelGrade = test::kS355;
    c.set(*m);
    calcSection(*m);
    const WebSection s = c.section(*m);
    const std::vector<Plate> plates = allPlates(s);
    EXPECT_NEAR(plasticNeutralAxis(plates).modulus / m->Wply, 1, 2e-6);
    const PlateSums sums = plateSums(plates);
    double top = 0;
    for (const Plate& p : plates) top = std::max(top, p.y0 + p.T);
    EXPECT_NEAR(sums.Iy / std::max(top - sums.yc, sums.yc) / m->Wely, 1, 1e-5);
  }
}

// --- the linear sum of classes 3 and 4 (sections/section_check.cpp) ----------

// IPE 600 S355 (A = 15 598.44 mm2, Av,z = 15 598.44 - 2 x 220 x 19 + (12 +
// 48) x 19 = 8378.44 mm2, Vz,Rd = 8378.44 x 355 / sqrt(3) / 1000 =
// 1717.240 kN; Iy = 92 083 cm4, Wel,y = 3.06944e6 mm3), L = 1 m, N 1500,
// My +700 / -700: Vz = 1400 kN, rho = (2 x 1400 / 1717.240 - 1)^2 =
// 0.397560. Under N 1500 with My 700 the web is class 3, so the linear sum
// with the section whose shear area Av,z carries (1 - rho) fy
// (6.2.10(3)); the moment loses the web's elastic share, as (6.30) takes
// the web hw tw = 562 x 12 (6.2.8(5)):
//   NV,Rd = (15 598.44 - 0.397560 x 8378.44) x 0.355 = 4354.97 kN
//   MV,y,Rd = (3.06944e6 - 0.397560 x 562^2 x 12 / 6) x 355e-6 = 1000.50
//   IR = 1500 / 4354.97 + 700 / 1000.50 = 0.344434 + 0.699650 = 1.044085
// (with A fy = 5537.45 kN: 0.970536, green; with the web alone as the
// shear area of NV,Rd, 4585.64 kN: 1.026759). Both ends carry 700 kNm;
// the first keeps the row.
TEST(HighShearLinearSum, TheAxialTermTakesTheReducedSection) {
  auto m = test::designModel();
  m->sectionType = section::IPE;
  m->rowIPE = kRowIPE600;
  m->steelGrade = test::kS355;
  endForces(*m, 1, 1500, 700, -700);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_NEAR(m->VzRd, 1717.240, 1e-3);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/MV,y,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "1500.0/4355.0+700.0/1000.5 = ");
  EXPECT_EQ(m->sectionRow2Text[3], "1.04");
  EXPECT_EQ(m->sectionRow2Text[4], " > 1.0 (0.00L; Ch 6.2.1/6.2.9; class 3)");
  EXPECT_NEAR(m->sectionRow2IR, 1.044085, 3e-4);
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
  formatCheckRows(*m);
  // What the rows divide My,Ed = 60 kNm by: MV,y,Rd in row 1, MN,y,Rd in
  // row 2.
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/MV,y,Rd = ");
  EXPECT_NEAR(60 / m->sectionRow1IR, 99.4140, 1e-3);
  EXPECT_NEAR(60 / m->sectionRow2IR, 78.2959, 1e-3);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = My,Ed/MVN,y,Rd = ");
  EXPECT_NEAR(m->sectionRow2IR, 0.766324, 1e-5);
}

// --- the sections with unequal flanges ------------------------------------------

// HSQ 25: h 340, b1 100, b2 150, tw 10, tf1 10, tf2 40, c 30, S275 (fy 275
// up to 40 mm), L = 0.299 m, My +164.38 / -164.38: Vz = 1099.532 kN; the
// webs 2 x 290 x 10 are stocky (29 < 72 epsilon / eta = 55.5), Az = 1.2 x
// 5800 = 6960 mm2, Vz,Rd = 1105.048 kN, rho = (2 x 1099.532 / 1105.048 -
// 1)^2 = 0.980131. Class 1 in both cases: MV,y,Rd = 343.2 - 235.415 =
// 107.785 kNm from the plastic distribution (HighShearRule above),
// IR = 164.38 / 107.785 = 1.525073 (was 164.38 / 229.86 = 0.7151 with the
// web share of (6.30)).
TEST(HighShearUnequalFlanges, HSQ25TakesThePlasticDistribution) {
  auto m = test::hsqModel(test::kS275);
  test::setHSQNonSym(*m, 340, 100, 150, 10, 10, 40, 30);
  endForces(*m, 0.299f, 0, 164.38f, -164.38f);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_FLOAT_EQ(m->fy, 275);
  EXPECT_NEAR(m->VzRd, 1105.048, 1e-3);
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/MV,y,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[2].substr(m->sectionRow1Text[2].find('/')), "/107.8 = ");
  EXPECT_EQ(m->sectionRow1Text[3], "1.53");
  EXPECT_NEAR(m->sectionRow1IR, 1.525073, 2e-4);
  EXPECT_EQ(m->sectionRow1Color, kColorRed);
}

// Plate with T (type 56): hPlateTee 150, plate 100 x 10, flange 215 x 15,
// web 15 x 135, S275, L = 0.395 m, My +67.46 / -67.46: Vz = 341.570 kN,
// Az = 1.2 x 135 x 15 = 2430 mm2, Vz,Rd = 385.814 kN, rho = (2 x 341.570 /
// 385.814 - 1)^2 = 0.593890. Plates from the free end: flange 3225 mm2,
// web 2025 mm2, plate 1000 mm2.
//   No shear: half of 6250 lies 14.5349 into the flange, Wpl = 3125 x
//   7.2674 + 100.0 x 0.2326 + 2025 x 67.9651 + 1000 x 140.4651 = 300 828
//   mm3 (82.728 kNm).
//   The web at (1 - rho) fy: 2025 x 0.406110 = 822.37 mm2, half of
//   5047.37 is 2523.69, 11.7381 into the flange:
//     2523.69 x 5.8690 + 215 x 3.2619^2 / 2 + 822.37 x 70.7619
//     + 1000 x 143.2619 = 217 410 mm3, MV,y,Rd = 59.788 kNm
//   IR = 67.46 / 59.788 = 1.128325 (was 67.46 / 71.566 = 0.9426 with the
//   web share of (6.30)). Class 1 in both cases.
TEST(HighShearUnequalFlanges, PlateWithTTakesThePlasticDistribution) {
  auto m = test::designModel();
  m->sectionType = section::PlateTee;
  test::setPlateTee(*m, 150, 100, 215, 15, 10, 15);
  m->steelGrade = test::kS275;
  endForces(*m, 0.395f, 0, 67.46f, -67.46f);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_EQ(m->sectionClass1, 1);
  ASSERT_EQ(m->sectionClass2, 1);
  EXPECT_NEAR(m->VzRd, 385.814, 1e-3);
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/MV,y,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[3], "1.13");
  EXPECT_NEAR(m->sectionRow1IR, 1.128325, 2e-4);
  EXPECT_EQ(m->sectionRow1Color, kColorRed);
}

// Single-symmetric I (type 22): h 600, top flange 200 x 20, bottom flange
// 300 x 25, web 12 x 555, S355; one point with My -500 kNm (the bottom
// flange in compression) and Vz = 0.8 Vz,Rd (Az = 1.2 x 555 x 12 = 7992
// mm2, Vz,Rd = 1638.035 kN): rho = 0.36. Class 1 (web d / tw = 545 / 12 =
// 45.4, compressed over alpha = 131.7 / 555 = 0.237 below the plastic
// axis: 36 epsilon / alpha = 123). Without axial force the plastic moment
// is that of either sign.
//   No shear: A = 4000 + 6660 + 7500 = 18 160, the plastic axis 25 + (9080
//   - 7500) / 12 = 156.667 up: Wpl = 7500 x 144.167 + 12 x 131.667^2 / 2
//   + 12 x 423.333^2 / 2 + 4000 x 433.333 = 3 993 866 mm3 (1417.823 kNm).
//   The web at (1 - rho) fy counts 7.68 mm wide: A = 15 762.4, half
//   7881.2, the axis 25 + 381.2 / 7.68 = 74.635 up:
//     7500 x 62.135 + 7.68 x 49.635^2 / 2 + 7.68 x 505.365^2 / 2
//     + 4000 x 515.365 = 3 517 644 mm3, MV,y,Rd = 1248.764 kNm
//   IR = 500 / 1248.764 = 0.400396 (the web share of (6.30) gave 1299.726).
TEST(HighShearUnequalFlanges, SingleSymmetricITakesThePlasticDistribution) {
  auto m = test::designModel();
  m->sectionType = section::ISingleSym;
  m->hISingleSym = 600, m->b1ISingleSym = 200, m->b2ISingleSym = 300;
  m->twISingleSym = 12, m->tf1ISingleSym = 20, m->tf2ISingleSym = 25;
  m->steelGrade = test::kS355;
  calcSection(*m);
  ASSERT_EQ(m->sectionClass1, 1);
  EXPECT_NEAR(m->VzRd, 1638.035, 1e-3);
  test::onePoint(*m, 0, -500, 0, 0.8 * m->VzRd);
  checkSectionISingleSym(*m);
  formatCheckRows(*m);
  EXPECT_NEAR(500 / m->sectionRow1IR, 1248.764, 1e-3);  // MV,y,Rd the row divides by
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/MV,y,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[2], "500.0/1248.8 = ");
  EXPECT_NEAR(m->sectionRow1IR, 0.400396, 1e-5);
}

// Box with unequal flanges (type 27): h 500, flange 1 300 x 20 on top,
// flange 2 400 x 30 below, webs 10 x 450 at c 20, S355; one point with My
// -1500 kNm (flange 2 in compression: class 1, the webs compressed over
// 75 of 450 mm) and Vz = 0.8 Vz,Rd (Az = 1.2 x 2 x 450 x 10 = 10 800 mm2,
// Vz,Rd = 2213.561 kN): rho = 0.36.
//   No shear: A = 12 000 + 9000 + 6000 = 27 000, the plastic axis 30 +
//   1500 / 20 = 105 up: Wpl = 12 000 x 90 + 20 x 75^2 / 2 + 20 x 375^2 / 2
//   + 6000 x 385 = 4 852 500 mm3 (1722.638 kNm).
//   The webs at (1 - rho) fy count 12.8 mm wide: A = 23 760, half 11 880,
//   the axis 11 880 / 400 = 29.7 up, in flange 2:
//     11 880 x 14.85 + 400 x 0.3^2 / 2 + 5760 x 225.3 + 6000 x 460.3
//     = 4 235 964 mm3, MV,y,Rd = 1503.767 kNm
//   IR = 1500 / 1503.767 = 0.997495 (the web share of (6.30) gave 1593.24,
//   0.941).
TEST(HighShearUnequalFlanges, BoxWithUnequalFlangesTakesThePlasticDistribution) {
  auto m = test::designModel();
  m->sectionType = section::BoxNonSym;
  test::setBoxNonSym(*m, 500, 300, 400, 10, 20, 30, 20);
  m->steelGrade = test::kS355;
  calcSection(*m);
  ASSERT_EQ(m->sectionClass1, 1);
  EXPECT_NEAR(m->VzRd, 2213.561, 1e-3);
  test::onePoint(*m, 0, -1500, 0, 0.8 * m->VzRd);
  checkSectionBoxNonSym(*m);
  formatCheckRows(*m);
  EXPECT_NEAR(1500 / m->sectionRow1IR, 1503.767, 2e-3);  // MV,y,Rd the row divides by
  // |My,Ed|, as the ratio takes it.
  EXPECT_EQ(m->sectionRow1Text[2], "1500.0/1503.8 = ");
  EXPECT_NEAR(m->sectionRow1IR, 0.997495, 2e-6);
}

// --- class 4: the effective section's compressed flange ------------------------

// Class 4 takes Meff,Rd less what the webs at (1 - rho) fy cost the
// effective section, at least their own share rho t hw^2 / 6: a slender
// compression flange moves the centroid away from it, and weaker webs move
// it further. S355 (epsilon 0.813617), one point with Vz = 0.95 Vz,Rd:
// rho = 0.9^2 = 0.81.
// - Welded I 500 x 600 x 12 x 10 (weld allowance 6: c = 288, c / tf = 28.8
//   > 14 epsilon): lambda_p = 28.8 / (28.4 x 0.813617 x sqrt(0.43)) =
//   1.900729, rho_f = (1.900729 - 0.188) / 1.900729^2 = 0.474076, the
//   compressed flange 2 x 0.525924 x 288 = 302.932 mm narrower. Az = 1.2 x
//   480 x 12 (hw / tw = 40 < 72 epsilon / 1.2: no shear buckling).
//     effective: A = 6000 + 5760 + 2970.68 = 14 730.68 mm2, centroid
//     199.616 mm up, Iy = 6.117380e8 mm4, Weff = Iy / 300.384 = 2 036 523
//     mm3, Meff,Rd = 722.966 kNm
//     web at (1 - rho): A = 10 065.08, centroid 176.262, Iy = 5.048248e8,
//     Wel = Iy / 323.738 = 1 559 360 mm3: loss 477 163 mm3 (own 0.81 x 12
//     x 480^2 / 6 = 373 248)
//     MV,y,Rd = 1 559 360 x 355e-6 = 553.573 kNm (the own share gave
//     590.463); My 570: 1.029673 (was 0.965344, green)
// - Welded box 400 x 500, walls 12 (webs) and 10 (flanges), no overhang:
//   the flange c = 476, lambda_p = 47.6 / (28.4 x 0.813617 x 2) = 1.030004,
//   rho_f = (1.030004 - 0.22) / 1.030004^2 = 0.763501, 112.574 mm lost;
//   Az = 2 x 380 x 12.
//     effective: A = 17 994.26, centroid 187.801, Iy = 4.445838e8, Weff =
//     Iy / 212.199 = 2 095 123, Meff,Rd = 743.769 kNm
//     webs at (1 - rho): A = 10 607.06, centroid 179.304, Iy = 3.538261e8,
//     Wel = Iy / 220.696 = 1 603 232: loss 491 891 (own 467 856)
//     MV,y,Rd = 569.147 kNm (the own share gave 577.680); My 570: 1.001498
//     (was 0.986705)
TEST(HighShearClass4, TheWebsCostTheEffectiveSection) {
  struct Case {
    const char* name;
    void (*set)(Model&);
    void (*check)(Model&);
    double Meff, MV, IR;
  };
  const Case cases[] = {
      {"welded I",
       [](Model& m) {
         m.sectionType = section::IDoubleSym;
         m.hIDoubleSym = 500, m.bIDoubleSym = 600, m.twIDoubleSym = 12, m.tfIDoubleSym = 10;
       },
       checkSectionI, 722.966, 553.573, 1.029673},
      {"box",
       [](Model& m) {
         m.sectionType = section::Box;
         m.hBox = 400, m.bBox = 500, m.aBox = 0, m.twBox = 12, m.tfBox = 10;
       },
       checkSectionHollow, 743.769, 569.147, 1.001498},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = test::designModel();
    m->steelGrade = test::kS355;
    c.set(*m);
    calcSection(*m);
    ASSERT_EQ(m->sectionClassMy, 4);
    EXPECT_NEAR(m->MeffyRd, c.Meff, 2e-3);
    test::onePoint(*m, 0, 570, 0, 0.95 * m->VzRd);
    c.check(*m);
    formatCheckRows(*m);
    EXPECT_NEAR(570 / m->sectionRow1IR, c.MV, 2e-3);  // MV,y,Rd the row divides by
    EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/MV,y,Rd = ");
    EXPECT_NEAR(m->sectionRow1IR, c.IR, 1e-5);
    EXPECT_EQ(m->sectionRow1Color, kColorRed);
  }
}

// --- bending about z: the flanges carry Vy ------------------------------------

// The rule about z for flanges centred on the web: an I with equal flanges
// loses their own share, 2 tf b^2 / 4 plastic and 2 tf b^2 / 6 elastic
// (flanges 200 x 16, web 368 x 10, rho 0.25, fy 355): 0.25 x 2 x 16 x
// 200^2 / 4 x 355e-6 = 28.4 kNm and 0.25 x 2 x 16 x 200^2 / 6 x 355e-6 =
// 18.9333 kNm.
TEST(HighShearAboutZ, EqualFlangesLoseTheirOwnShare) {
  auto m = test::designModel();
  m->fy = 355;
  const WebSection s = flangesAboutZ(368, 10, 200, 16, 200, 16, false);
  EXPECT_NEAR(webShearMomentLoss(*m, s, 0.25, true), 28.4, 1e-6);
  EXPECT_NEAR(webShearMomentLoss(*m, s, 0.25, false), 18.933333, 1e-6);
}

// UPE 300 S235 (h 300, b 100, tw 9.5, tf 15, r 15: A = 5661.57 mm2, Wpl,z
// = 136 714 mm3 with the root fillets, Mpl,z,Rd = 32.1277 kNm; Iz =
// 5.37652e6 mm4 about the centroid 28.866 mm from the back, Wel,z =
// 5.37652e6 / 71.134 = 75 584 mm3, Mel,z,Rd = 17.7622 kNm; class 1), L =
// 0.2185185 m, Mz +29.5 / -29.5: Vy = 59 / 0.2185185 = 270.0 kN, Vy,Rd =
// 2 x 100 x 15 x 235 / sqrt(3) / 1000 = 407.032 kN, rho = (540 / 407.032 -
// 1)^2 = 0.106718 (the shear row 270 / (407.032 / 1.5) = 0.995 passes).
// The flanges stand out from the back: the plastic axis lies in the web,
// near the back, and the weakened flanges cost their whole lever arm. The
// channel with its root fillets (each (1 - pi/4) 15^2 = 48.29 mm2 in the
// corner at 9.5 mm from the back), integrated in thin strips across y:
//   whole: the axis 9.436 mm from the back, Wpl,z = 136 713.6 mm3 (the
//     table's 136 713.6)
//   flanges at (1 - rho) = 0.893282: the axis 8.998 mm from the back,
//     Wpl,z = 123 385.0 mm3, 0.902507 of the whole
// MV,z,Rd = 32.1277 x 0.902507 = 28.9955 kNm, IR = 29.5 / 28.9955 =
// 1.017400 (was 29.5 / 30.2468 = 0.9753, green; the plates without the
// fillets lost 13 371.0 mm3 of 136 376.1: 28.9855, 1.017750, and kept the
// axis 0.16 mm nearer the back than the fillets do).
TEST(HighShearAboutZ, AChannelsFlangesCostTheirWholeLeverArm) {
  auto m = test::designModel();
  m->sectionType = section::UPE;
  m->rowUPE = kRowUPE300;
  m->steelGrade = 0;  // S235
  endForces(*m, 0.2185185f, 0, 0, 0);
  m->MzEndforce[1] = 29.5f;
  m->MzEndforce[2] = -29.5f;
  m->VyEndforce[1] = m->VyEndforce[2] = 59 / 0.2185185f;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_EQ(m->sectionClassMz, 1);
  EXPECT_NEAR(m->VyRd, 407.032, 1e-3);
  EXPECT_EQ(m->sectionRow1Text[1], "IR = Mz,Ed/MV,z,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[2], "29.5/29.0 = ");
  EXPECT_EQ(m->sectionRow1Text[3], "1.02");
  EXPECT_NEAR(m->sectionRow1IR, 1.017400, 2e-5);
  EXPECT_EQ(m->sectionRow1Color, kColorRed);

  // Elastic (class 3): the plates with the two root fillets (their 96.571
  // mm2 as a plate of the same area and first moment about the web's face,
  // 6.701 mm deep: the section's A 5661.57 mm2) have their centroid 28.866
  // mm from the back (Iz = 5 376 117 mm4, Wel = Iz / 71.134 = 75 576.9
  // mm3); with the flanges at (1 - rho) 27.599 mm (Iz = 4 957 750, Wel =
  // 68 476.1): the loss 7100.8 mm3 exceeds the flanges' own rho x 2 x 15 x
  // 100^2 / 6 = 5335.9: MV,z,Rd = 17.7622 - 7100.8 x 235e-6 = 16.0935 kNm
  // (the plates without the fillets gave 16.0983, the flanges' own share
  // 16.5082).
  EXPECT_NEAR(MVzRdI(*m, test::atPoint(*m, {.cls = 3, .VyEd = 270})), 16.0935, 2e-3);
}

// Welded single-symmetric I, h 600, top flange 150 x 12, bottom flange 500
// x 30, web 20 x 558, S355 (fy 355 up to 40 mm): the flanges, centred on
// the web, carry Vy over their own areas. Wpl,z = 12 x 150^2 / 4 + 30 x
// 500^2 / 4 + 558 x 20^2 / 4 = 67 500 + 1 875 000 + 55 800 = 1 998 300
// mm3, Mpl,z,Rd = 709.3965 kNm; Iz = 3 375 000 + 312 500 000 + 372 000 =
// 316 247 000 mm4, Wel,z = Iz / 250 = 1 264 988 mm3, Mel,z,Rd = 449.0707
// kNm; Ay = 1800 + 15 000 = 16 800 mm2, Vy,Rd = 3443.317 kN.
// One point, Vy = 0.65 Vy,Rd: rho = 0.3^2 = 0.09.
//   Mz 300 alone (class 2): MV,z,Rd = 709.3965 - 0.09 x 1 942 500 x
//   355e-6 = 709.3965 - 62.0629 = 647.3336, IR = 0.463440 (the mean
//   flange 325 x 21 of the I's formula took off 0.09 x 2 x 21 x 325^2 / 4
//   x 355e-6 = 35.4346: 673.962).
//   N 1000 with Mz 300, elastic design (the linear sum): the flanges' own
//   elastic loss 0.09 x (12 x 150^2 + 30 x 500^2) / 6 = 116 550 mm3 (more
//   than what Wel,z loses, 0.09 x 315 875 000 / 250 = 113 715): MV,z,Rd =
//   449.0707 - 41.3753 = 407.6955; NV,Rd = (27 960 -
//   0.09 x 16 800) x 0.355 = 9389.04 kN:
//   1000 / 9389.04 + 300 / 407.6955 = 0.106507 + 0.735842 = 0.842349
//   (the mean flange gave 9489.68 and 425.448: 0.810516).
TEST(HighShearAboutZ, TheSingleSymmetricIsFlangesCarryVyOverTheirOwnAreas) {
  auto m = test::designModel();
  m->sectionType = section::ISingleSym;
  m->hISingleSym = 600, m->b1ISingleSym = 150, m->b2ISingleSym = 500;
  m->twISingleSym = 20, m->tf1ISingleSym = 12, m->tf2ISingleSym = 30;
  m->steelGrade = test::kS355;
  calcSection(*m);
  ASSERT_NEAR(m->MplzRd, 709.3965, 1e-3);
  ASSERT_NEAR(m->MelzRd, 449.0707, 1e-3);
  EXPECT_NEAR(m->VyRd, 3443.317, 1e-3);
  test::onePoint(*m, 0, 0, 300, 0, 0.65 * m->VyRd);
  checkSectionISingleSym(*m);
  formatCheckRows(*m);
  EXPECT_NEAR(300 / m->sectionRow1IR, 647.3336, 1e-3);  // MV,z,Rd the row divides by
  EXPECT_EQ(m->sectionRow1Text[1], "IR = Mz,Ed/MV,z,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[2], "300.0/647.3 = ");
  EXPECT_NEAR(m->sectionRow1IR, 0.463440, 1e-5);

  m->elasticDesign = kTrue;
  test::onePoint(*m, 1000, 0, 300, 0, 0.65 * m->VyRd);
  checkSectionISingleSym(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+Mz,Ed/MV,z,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "1000.0/9389.0+300.0/407.7 = ");
  EXPECT_NEAR(m->sectionRow2IR, 0.842349, 1e-5);
}

// --- the flat bar and the general profile ---------------------------------------

// Flat bar 200 x 20 S355 (A = 4000 mm2, Npl,Rd = 1420 kN, Wpl = 200 000
// mm3, Mpl,Rd = 71 kNm; Vz,Rd = 4000 / 1.5 x 355 / sqrt(3) / 1000 = 546.558
// kN, Vpl,Rd = 1.5 Vz,Rd = 819.837 kN), one point with N 400, My 30 and Vz
// = 0.75 Vpl,Rd: rho = 0.25 (rho takes Vpl,Rd), the whole rectangle at
// (1 - rho) fy:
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
    test::onePoint(*m, 400, 30, 0, 0.75 * 1.5 * m->VzRd);
    m->conservativeControl = conservative;
    checkSectionFlatbar(*m);
    formatCheckRows(*m);
    // MV,y,Rd of the point's shear, as its checks take it.
    EXPECT_NEAR(flatbarMomentResistances(*m, 0.75 * 1.5 * m->VzRd).MVyRd, 53.25, 1e-9);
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
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/MV,y,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[2], "300.0/319.5 = ");
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.50L; Ch 6.2.8)");
  EXPECT_NEAR(m->sectionRow1IR, 0.938967, 1e-5);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = My,Ed/MVN,y,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "300.0/263.4 = ");
  EXPECT_NEAR(m->sectionRow2IR, 1.138952, 1e-5);
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
}

// The same profile typed class 3 for axial force (class 1 for the
// moments): under N with a moment it is class 3 (the less favourable of
// the typed classes), so the linear sum takes the elastic resistance,
// reduced by the same (1 - rho), and the axial resistance of the section
// whose shear area carries (1 - rho) fy. Mel,y,Rd = 1.0e6 x 355e-6 = 355,
// Mel,z,Rd = 0.35e6 x 355e-6 = 124.25 kNm; Vy,Rd = 6000 x 355 / sqrt(3) /
// 1000 = 1229.756 kN.
// N 1000, My 300, Vz = 0.8 Vz,Rd: rho = 0.6^2 = 0.36,
//   MV,y,Rd = 0.64 x 355 = 227.2 kNm, NV,Rd = 3550 - 0.36 x 4000 x 0.355 =
//   3038.8 kN: 1000 / 3038.8 + 300 / 227.2 = 0.329077 + 1.320423 =
//   1.649500 (row 1, bending alone in the typed class 1: 300 / (0.64 x
//   426) = 300 / 272.64 = 1.100352).
// N 1000, My 100, Mz 50 with also Vy = 0.6 Vy,Rd (rho 0.2^2 = 0.04): the
//   profile does not say where Az and Ay lie, and either may carry Mz: the
//   larger rho weakens both moments (Az + Ay = A, the areas side by side),
//   MV,z,Rd = 0.64 x 124.25 = 79.52 kNm, NV,Rd = 3550 - 511.2 - 0.04 x
//   6000 x 0.355 = 3550 - 511.2 - 85.2 = 2953.6 kN:
//   1000 / 2953.6 + 100 / 227.2 + 50 / 79.52 = 0.338570 + 0.440141 +
//   0.628773 = 1.407484, above the sums with one moment (each with both
//   shear areas: 0.338570 + 0.440141 = 0.778711; 0.338570 + 0.628773 =
//   0.967343). (Mz reduced by rho of Vy alone, 0.96 x 124.25 = 119.28,
//   gave 1.197893.)
TEST(HighShearGeneralProfile, TheClassUnderNAndMTakesTheReducedResistances) {
  auto m = test::designModel();
  m->sectionType = section::General;
  m->AxGeneral = 10000, m->AzGeneral = 4000, m->AyGeneral = 6000;
  m->WplyGeneral = 1.2e6f, m->WplzGeneral = 0.5e6f;
  m->WelyGeneral = 1.0e6f, m->WelzGeneral = 0.35e6f;
  m->classNGeneral = 3;
  m->classMyGeneral = m->classMzGeneral = 1;
  m->steelGrade = test::kS355;
  calcSection(*m);
  test::onePoint(*m, 1000, 300, 0, 0.8 * m->VzRd);
  checkSectionGeneral(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow1Text[2], "300.0/272.6 = ");
  EXPECT_NEAR(m->sectionRow1IR, 1.100352, 1e-5);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/MV,y,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "1000.0/3038.8+300.0/227.2 = ");
  EXPECT_EQ(m->sectionRow2Text[4], " > 1.0 (0.50L; Ch 6.2.1/6.2.9; class 3)");
  EXPECT_NEAR(m->sectionRow2IR, 1.649500, 1e-5);

  test::onePoint(*m, 1000, 100, 50, 0.8 * m->VzRd, 0.6 * m->VyRd);
  checkSectionGeneral(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/MV,y,Rd+Mz,Ed/MV,z,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "1000.0/2953.6+100.0/227.2+50.0/79.5 = ");
  EXPECT_EQ(m->sectionRow2Text[4], " > 1.0 (0.50L; Ch 6.2.1/6.2.9; class 3)");
  EXPECT_NEAR(m->sectionRow2IR, 1.407484, 1e-5);
}

// The share of a moment resistance the general profile keeps with both
// shears high, rho_z 0.4 and rho_y 0.1, Az + Ay against A: the areas
// apart keep 1 - 0.4 = 0.6; the smaller wholly in the larger (Ay 2000 of
// Az 6000 in A 6000) 1 - 0.4 - 0.1 = 0.5; between, the shared part s =
// (Az + Ay - A) / min(Az, Ay) of the smaller area loses 0.1 more: Az 6000,
// Ay 2000 in A 7000 share 1000 of 2000, 1 - 0.4 - 0.5 x 0.1 = 0.55. A sum
// a rounding above A (1e-4 mm2 of 4000) keeps 0.6 to 1e-8, not 0.5.
// rho_z + rho_y above 1 in the shared part leaves 0, never less.
TEST(HighShearGeneralProfile, TheShareKeptMovesWithTheAreasTheShearsShare) {
  struct Case {
    double Az, Ay, A, rhoZ, rhoY, share;
  };
  const Case cases[] = {
      {6000, 2000, 10000, 0.4, 0.1, 0.6},       {6000, 4000, 10000, 0.4, 0.1, 0.6},
      {6000, 4000.0001, 10000, 0.4, 0.1, 0.6},  {6000, 2000, 6000, 0.4, 0.1, 0.5},
      {6000, 2000, 7000, 0.4, 0.1, 0.55},       {2000, 6000, 7000, 0.1, 0.4, 0.55},
      {6000, 2000, 6000, 0.9, 0.3, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Ay) + " in " + std::to_string(c.A));
    EXPECT_NEAR(leastShareOfShearAreas({c.rhoZ, c.rhoY}, c.Az, c.Ay, c.A), c.share, 1e-8);
  }
}

// A general profile typed from an I as a user takes it off a drawing: h
// 676.7, b 121.4, tw 9.2, tf 20.2, S355 (fy 355 up to 40 mm, gamma M0 1),
// classes 1-2; its Ay = 2 b tf = 4904.56 and Az = hw tw = 636.3 x 9.2 =
// 5853.96 mm2 fill A = 10 758.52 exactly, typed as 32-bit numbers whose
// sum lies 0.0005 mm2 above A (at h 676.8, Az 5854.88 of A 10 759.44, as
// far below). Wpl,y = b tf (h - tf) + tw hw^2 / 4 = 1 609 920 + 931 220 =
// 2 541 140 mm3: Mpl,y,Rd = 902.10 kNm (902.30 at 676.8).
// End forces My 40, Vy 980.7, Vz 1147.1 kN along the member:
//   Vpl,y,Rd = 4904.56 x 355 / sqrt(3) / 1000 = 1005.235 kN, Vy / Vpl,y,Rd
//   = 0.975592, rho_y = 0.951185^2 = 0.904752;
//   Vpl,z,Rd = 1.2 x 5853.96 x 355 / sqrt(3) / 1000 = 1439.789 kN (eta
//   1.2), rho_z = (2 x 0.796714 - 1)^2 = 0.352157;
//   the areas apart (or sharing 1e-7 of Ay): MV,y,Rd = (1 - 0.904752) x
//   902.10 = 85.92 kNm, 40 / 85.92 = 0.4655 (0.4654 at h 676.8), and the
//   shear row of Vy governs at 0.975592.
// The sum a rounding above A took rho_z + rho_y = 1.257 off: MV,y,Rd 0
// and 999.99 for any moment.
TEST(HighShearGeneralProfile, AShearAreaSumARoundingAboveALosesNoMoreThanItsExcess) {
  double IR[2] = {};
  int k = 0;
  for (double h : {676.7, 676.8}) {
    SCOPED_TRACE(h);
    const double b = 121.4, tw = 9.2, tf = 20.2, hw = h - 2 * tf;
    auto m = test::designModel();
    m->sectionType = section::General;
    m->AxGeneral = static_cast<float>(2 * b * tf + hw * tw);
    m->AyGeneral = static_cast<float>(2 * b * tf);
    m->AzGeneral = static_cast<float>(hw * tw);
    m->WplyGeneral = static_cast<float>(b * tf * (h - tf) + tw * hw * hw / 4);
    m->WplzGeneral = static_cast<float>(tf * b * b / 2 + hw * tw * tw / 4);
    m->WelyGeneral = 0.9f * m->WplyGeneral, m->WelzGeneral = 0.6f * m->WplzGeneral;
    m->classNGeneral = m->classMyGeneral = m->classMzGeneral = 1;
    m->steelGrade = test::kS355;
    m->L = 3.52f;
    m->useVipping = 0;
    m->IRLimit = 1.0f;
    m->loadMode = kLoadModeEndForces;
    m->NEndforce = 0;
    for (int end = 1; end <= 2; ++end) {
      m->MyEndforce[end] = 40, m->MzEndforce[end] = 0;
      m->VyEndforce[end] = 980.7f, m->VzEndforce[end] = 1147.1f;
    }
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    // The sum of the typed areas above A at h 676.7: the case of the step.
    const double excess = double(m->AyGeneral) + m->AzGeneral - m->AxGeneral;
    EXPECT_TRUE(h == 676.7 ? excess > 0 : excess < 0) << excess;
    EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/MV,y,Rd = ");
    EXPECT_EQ(m->sectionRow1Text[2], "40.0/85.9 = ");
    EXPECT_NEAR(m->sectionRow1IR, 0.4655, 0.005 * 0.4655);
    EXPECT_EQ(m->sectionRow3Text[1], "IR = Vy,Ed/Vy,Rd = ");
    EXPECT_NEAR(m->sectionIRMax, 0.975592, 1e-5);
    IR[k++] = m->sectionRow1IR;
  }
  EXPECT_NEAR(IR[0], IR[1], 0.005);
}

// --- the axial term takes every high shear -----------------------------------

// EN 1993-1-1 6.2.10(3): the axial term of a linear sum is that of the
// section whose shear areas carry (1 - rho) fy, every shear area whose
// shear is high at the point, whichever moments the sum takes: the whole
// section carries the axial force.
//
// Box 23, h 1078, b 208, tw 9.7, tf 8.3, no overhang, S420 (fy 420,
// epsilon 0.748013, weld allowance r = 4.85), L 2 m, N 3900, My 226 / 226,
// Vy 600 kN, Mz 0 and 0.1 kNm:
//   A = 2 x 208 x 8.3 + 2 x 1061.4 x 9.7 = 24 043.96 mm2; class 4 under N
//   with My (the webs d / tw = 1051.7 / 9.7 = 108.42). In compression the
//   webs: lambda_p = 108.423 / (28.4 x 0.748013 x 2) = 2.551893, rho =
//   (2.551893 - 0.22) / 2.551893^2 = 0.358083; the flanges c / tf = 188.6
//   / 8.3 (lambda_p 0.535) effective: Aeff = 24 043.96 - 2 x 0.641917 x
//   1051.7 x 9.7 = 10 946.94 mm2, Nc,Rd = 4597.71 kN.
//   In bending the webs at psi = -1 about the gross centroid (k_sigma 23.9,
//   lambda_p = 1.043983, rho = 0.856943) lose 75.226 mm from 193.40 mm
//   below the top face: Weff,y = 4 961 144 mm3, Meff,y,Rd = 2083.68 kNm.
//   Vy in the flanges (stocky in shear, 22.7 < 72 epsilon / eta): Ay = 2
//   x 188.6 x 8.3 = 3130.76 mm2, Vpl,y,Rd = 759.169 kN, rho = (1200 /
//   759.169 - 1)^2 = 0.337184; they lose 0.337184 x 3130.76 x 0.42 =
//   443.37 kN: NRd = 4154.34 kN.
//   The flanges' area of Vy at (1 - rho) fy weakens My's resistance too
//   (6.2.8(3)): the class 4 section (its flanges whole, c / tf 22.7) loses
//   what they cost its elastic modulus, Wel,y = 5 419 033 mm3 with them
//   whole, 4 858 758 with them 0.662816 as wide (the flange parts over
//   the webs keep fy): 560 274 mm3 x 0.42 = 235.315 kNm, MV,y,Rd =
//   2083.68 - 235.315 = 1848.365 kNm.
//   Mz 0: 3900 / 4154.34 + 226 / 1848.365 = 0.938776 + 0.122270 = 1.061046
//   (Meff,y,Rd with k_sigma 23.88 of 0 > psi > -1, psi a hair above -1,
//   is 2083.26: 1.061074; My's resistance not reduced for Vy gave
//   1.047238).
//   Mz 0.1 kNm adds 0.1 / Meff,z,Rd, less than 0.004 (the flanges alone
//   have I = 2 x 8.3 x 208^3 / 12 = 1.245e7 mm4 about any axis and no
//   fibre lies 208 mm from it: Meff,z,Rd > 25 kNm).
// The program showed 0.957 at Mz = 0 (3900 / 4597.71: the flanges' shear
// taken only in a sum with Mz), 1.048 at Mz = 0.1.
TEST(HighShearAxialTerm, AHighVyReducesTheSumOfNAndMyAlone) {
  double IRWithoutMz = 0;
  for (float Mz : {0.0f, 0.1f}) {
    SCOPED_TRACE(Mz);
    auto m = test::designModel();
    m->sectionType = section::Box;
    m->hBox = 1078, m->bBox = 208, m->aBox = 0, m->twBox = 9.7f, m->tfBox = 8.3f;
    m->steelGrade = kS420;
    m->L = 2;
    m->useVipping = 0;
    m->IRLimit = 1.0f;
    m->loadMode = kLoadModeEndForces;
    m->NEndforce = 3900;
    for (int end = 1; end <= 2; ++end) {
      m->MyEndforce[end] = 226, m->MzEndforce[end] = Mz;
      m->VyEndforce[end] = 600, m->VzEndforce[end] = 0;
    }
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_NEAR(m->NcRd, 4597.71, 0.02);
    EXPECT_EQ(m->sectionRow2Text[4], " > 1.0 (0.00L; Ch 6.2.1/6.2.9)");
    EXPECT_EQ(m->sectionRow2Text[2].substr(0, 14), "3900.0/4154.3+");
    if (Mz == 0) {
      EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/MV,y,Rd = ");
      EXPECT_NEAR(m->sectionRow2IR, 1.061046, 5e-5);
      IRWithoutMz = m->sectionRow2IR;
    } else {
      EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/MV,y,Rd+Mz,Ed/MV,z,Rd = ");
      EXPECT_GT(m->sectionRow2IR, IRWithoutMz);
      EXPECT_LT(m->sectionRow2IR, IRWithoutMz + 0.004);
    }
  }
}

// The same box without axial force, My 226 kNm with only Vy high (600
// kN; Vz 0, Mz 0): the section about y is class 4 (the webs d / tw =
// 108.42 > 124 epsilon = 92.75 in bending; the flanges 22.72 < 33 epsilon
// = 24.68, class 1), Meff,y,Rd = 2083.68 kNm (k_sigma 23.9 of psi = -1;
// 2083.26 with the 23.88 of the form for 0 > psi > -1, which the
// program's psi a hair above -1 takes, as above). The flanges, the shear
// area of Vy at (1 - rho) fy, rho = 0.337184, cost My's resistance
// 235.315 kNm as above (6.2.8(3)): MV,y,Rd = 1848.365 kNm, and row 1
// reads "My,Ed/MV,y,Rd" with 6.2.8: 226 / 1848.365 = 0.122270 (0.122298
// with 2083.26). The term of My names MV,y,Rd although Vz, the shear
// across y, is 0: taken by that shear alone it would read "My,Ed/My,Rd"
// with 6.2.5 beside a resistance below Meff,y,Rd.
TEST(HighShearAxialTerm, AHighVyAloneReducesMyWithoutAxialForce) {
  auto m = test::designModel();
  m->sectionType = section::Box;
  m->hBox = 1078, m->bBox = 208, m->aBox = 0, m->twBox = 9.7f, m->tfBox = 8.3f;
  m->steelGrade = kS420;
  m->L = 2;
  m->useVipping = 0;
  m->IRLimit = 1.0f;
  m->loadMode = kLoadModeEndForces;
  m->NEndforce = 0;
  for (int end = 1; end <= 2; ++end) {
    m->MyEndforce[end] = 226, m->MzEndforce[end] = 0;
    m->VyEndforce[end] = 600, m->VzEndforce[end] = 0;
  }
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_EQ(m->sectionClassMy, 4);
  EXPECT_NEAR(m->MeffyRd, 2083.68, 0.5);
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/MV,y,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[2].substr(0, 9), "226.0/184");
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.00L; Ch 6.2.8)");
  EXPECT_NEAR(m->sectionRow1IR, 0.122270, 5e-5);
  EXPECT_EQ(m->sectionRow2Text[1], "");
}

// The general profile of the cases above (class 3 under N): N 1000, My 100
// with Vz = 0.8 Vz,Rd and Vy = 0.6 Vy,Rd, no Mz: NV,Rd = 3550 - 511.2 -
// 85.2 = 2953.6 kN with both shear areas, 1000 / 2953.6 + 100 / 227.2 =
// 0.338570 + 0.440141 = 0.778711 (Az's alone gave 3038.8 kN, 0.769218).
TEST(HighShearAxialTerm, TheGeneralProfileTakesBothShearAreas) {
  auto m = test::designModel();
  m->sectionType = section::General;
  m->AxGeneral = 10000, m->AzGeneral = 4000, m->AyGeneral = 6000;
  m->WplyGeneral = 1.2e6f, m->WplzGeneral = 0.5e6f;
  m->WelyGeneral = 1.0e6f, m->WelzGeneral = 0.35e6f;
  m->classNGeneral = 3;
  m->classMyGeneral = m->classMzGeneral = 1;
  m->steelGrade = test::kS355;
  calcSection(*m);
  test::onePoint(*m, 1000, 100, 0, 0.8 * m->VzRd, 0.6 * m->VyRd);
  checkSectionGeneral(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/MV,y,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "1000.0/2953.6+100.0/227.2 = ");
  EXPECT_NEAR(m->sectionRow2IR, 0.778711, 1e-5);
}

// A shear at 1.2 times the shear resistance (rho = 1) with axial force
// and bending leaves the tube (its whole section the shear area) and the
// general profile (the whole My,Rd reduced) no resistance: row 2 is red
// with 999.99 and nothing divides by 0.
TEST(HighShearUsedUp, NoResistanceLeftIsARedRowWithoutAFault) {
  for (int16_t type : {section::Tube, section::General}) {
    SCOPED_TRACE(type);
    auto m = test::designModel();
    m->sectionType = type;
    m->dTube = 219.1f, m->tTube = 10;
    m->AxGeneral = 10000, m->AzGeneral = 4000, m->AyGeneral = 6000;
    m->WplyGeneral = 1.2e6f, m->WplzGeneral = 0.5e6f;
    m->WelyGeneral = 1.0e6f, m->WelzGeneral = 0.35e6f;
    m->classNGeneral = m->classMyGeneral = m->classMzGeneral = 1;
    m->steelGrade = test::kS355;
    calcSection(*m);
    test::onePoint(*m, 300, 20, 0, 1.2 * m->VzRd);
    clearFloatingPointFaults();
    if (type == section::Tube) checkSectionTube(*m);
    else checkSectionGeneral(*m);
    formatCheckRows(*m);
    EXPECT_EQ(raisedFloatingPointFaults(), 0);
    EXPECT_NEAR(m->sectionRow2IR, kNoResistanceRatio, 1e-3);
    EXPECT_EQ(m->sectionRow2Text[3], "999.99");
    EXPECT_EQ(m->sectionRow2Color, kColorRed);
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
