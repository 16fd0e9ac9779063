// The welded box through its section chain (loader, material, effective
// section, resistances), worked by hand from the four plates in S235
// (fy = 235, epsilon = 1, gamma M0 = 1.0, eta = 1.2).
//
// Defaults h = b = 600, a = 50, tw = 10, tf = 20 (r = 5):
//   A = 2 x 600 x 20 + 2 x 10 x 560 = 24 000 + 11 200 = 35 200 mm2
//   Iy = 2 (600 x 20^3/12 + 12 000 x 290^2) + 2 x 10 x 560^3/12
//      = 2.0192e9 + 2.926933e8 = 2.311893e9 mm4
//   Iz = 2 x 20 x 600^3/12 + 2 (560 x 10^3/12 + 5600 x 245^2)
//      = 7.2e8 + 6.723733e8 = 1.392373e9 mm4 (web centres 55 from the edges)
//   bm = 490, hm = 580: Ix = 2 x 490^2 x 580^2 / (490/20 + 580/10)
//      + 4 x 50 x 20^3/3 = 1.958052e9 + 533 333 = 1.958585e9 mm4
//   Iw = 580^2 x 490^2 x (490 x 20 + 580 x 10)/24 x ((4900 - 11600)/(4900 + 11600))^2
//      = 5.250027e13 x 0.164885 = 8.6565e12 mm6
//   Wpl,y = 560^2 x 10/2 + 580 x 20 x 600 = 8.528e6; Wpl,z = 600^2 x 20/2
//      + 490 x 560 x 10 = 6.344e6 mm3
//   classes: webs d/tw = 550/10 = 55 > 42 in compression (class 4), 55 <= 72
//   in bending; flanges c/tf = 480/20 = 24 <= 33; overhangs (50 - 5)/20 =
//   2.25 <= 9: N 4, My 1, Mz 4
//   webs: lamda_p = 55/(28.4 x 2) = 0.968310, rho = 0.748310/0.937624 =
//   0.798092; Aeff = 35 200 - 2 x 550 x 10 x 0.201908 = 32 979.0 mm2
//   Nc,Rd = 32 979.0 x 235 = 7750.07 kN; My,Rd = 8.528e6 x 235 = 2004.08 kNm
//   Vz,Rd: hw/tw = 56 <= 72/1.2; 2 x 560 x 10 x 235/sqrt(3) = 1519.59 kN
#include <gtest/gtest.h>

#include <string>

#include "checks/settings_in_use.h"
#include "core/sections/hollow/hollow_fixture.h"
#include "core/sections/hollow/hollow_member_fixture.h"
#include "model/errors.h"
#include "run/calc_section.h"
#include "run/recalculate.h"
#include "sections/hollow/box_section.h"
#include "sections/shared/loader_support.h"
#include "sections/hollow/hollow_design.h"
#include "support/point_inputs.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

std::unique_ptr<Model> box(double h, double b, double a, double tw, double tf,
                           Ui* ui = nullptr) {
  auto m = test::designModel(ui);
  m->steelGrade = test::kGradeS235;
  m->sectionType = section::Box;
  m->hBox = float(h), m->bBox = float(b), m->aBox = float(a);
  m->twBox = float(tw), m->tfBox = float(tf);
  calcSection(*m);
  return m;
}

std::string classes(const Model& m) {
  return std::to_string(int(m.sectionClassN)) + "/" + std::to_string(int(m.sectionClassMy)) +
         "/" + std::to_string(int(m.sectionClassMz));
}

TEST(WeldedBox, DefaultsByHand) {
  test::RecordingUi ui;
  auto m = box(600, 600, 50, 10, 20, &ui);
  EXPECT_FLOAT_EQ(m->A, 35200);
  EXPECT_NEAR(m->g, 276.32, 0.01);
  EXPECT_NEAR(m->S, 2.600, 1e-6);
  EXPECT_FLOAT_EQ(m->r, 5);
  EXPECT_FLOAT_EQ(m->d, 550);
  EXPECT_FLOAT_EQ(m->c, 480);
  EXPECT_FLOAT_EQ(m->innerWidth, 480);
  EXPECT_FLOAT_EQ(m->hw, 560);
  EXPECT_FLOAT_EQ(m->tmax, 20);
  EXPECT_NEAR(m->Iy, 2.311893e9, 1e3);
  EXPECT_NEAR(m->Iz, 1.392373e9, 1e3);
  EXPECT_NEAR(m->Wely, 7.70631e6, 10);
  EXPECT_NEAR(m->Welz, 4.64124e6, 10);
  EXPECT_NEAR(m->Ix, 1.958585e9, 1e3);
  EXPECT_NEAR(m->Iw, 8.6565e12, 1e8);
  EXPECT_FLOAT_EQ(m->Wply, 8.528e6);
  EXPECT_FLOAT_EQ(m->Wplz, 6.344e6);
  EXPECT_EQ(classes(*m), "4/1/4");
  EXPECT_NEAR(m->Aeff, 32979.0, 0.1);
  EXPECT_NEAR(m->NcRd, 7750.07, 0.05);
  EXPECT_NEAR(m->NtRd, 8272.0, 1e-6);
  EXPECT_NEAR(m->MyRd, 2004.08, 1e-2);
  EXPECT_NEAR(m->VzRd, 1519.59, 1e-2);
  EXPECT_EQ(ui.text("membrix", "obeam"), "Box 600x600x10x20");
  EXPECT_DOUBLE_EQ(m->outlineRectCount, 4);
}

// a = 0: the webs stand flush with the flange edges, c = b - 2 tw = 580,
// bm = 590, Ix = 2 x 590^2 x 580^2 / (29.5 + 58) = 2.676591e9 mm4 without
// overhang term; Iz = 7.2e8 + 2 (46 667 + 5600 x 295^2) = 1.694773e9 mm4.
TEST(WeldedBox, WebsFlushWithTheFlangeEdges) {
  auto m = box(600, 600, 0, 10, 20);
  EXPECT_FLOAT_EQ(m->c, 580);
  EXPECT_NEAR(m->Ix, 2.676591e9, 1e3);
  EXPECT_NEAR(m->Iz, 1.694773e9, 1e3);
}

// tw = 6: 0.5 tw = 3 is below the floor, r = 4 and d = 600 - 2 (20 + 4).
TEST(WeldedBox, WeldAllowanceFloor) {
  auto m = box(600, 600, 50, 6, 20);
  EXPECT_FLOAT_EQ(m->r, 4);
  EXPECT_FLOAT_EQ(m->d, 552);
}

// Wide overhangs are outstands: h 400, b 700, a 200, tw = tf = 10 (r 5).
//   c = (200 - 5)/10 = 19.5 > 14: class 4 in every action (without them
//   the box is 2/1/2: d/tw = 370/10 = 37, c/tf = 280/10 = 28).
//   lamda_p = 19.5/(28.4 sqrt(0.43)) = 1.047085, rho = 0.859085/1.096387 =
//   0.783560: each overhang loses 195 x 0.216440 = 42.2058 mm.
//   A = 14 000 + 7600 = 21 600; Aeff = 21 600 - 4 x 422.058 = 19 911.77 mm2
//   Weff,y: the two lost strips 844.117 mm2 at 395 above the underside;
//   centroid (21 600 x 200 - 844.117 x 395)/20 755.88 = 192.0696;
//   Iy = 6.2392e8; Ieff = 6.2392e8 + 21 600 x 7.9304^2 - 844.117 x 202.9304^2
//   - 2 x 42.2058 x 10^3/12 = 5.905101e8; Weff,y = 5.905101e8/207.9304 =
//   2.839941e6 mm3 (the webs stay effective: lamda_p = 0.28).
TEST(WeldedBox, WideOverhangsAreClassifiedAndReduced) {
  auto m = box(400, 700, 200, 10, 10);
  EXPECT_FLOAT_EQ(m->A, 21600);
  EXPECT_EQ(classes(*m), "4/4/4");
  EXPECT_NEAR(m->Aeff, 19911.77, 0.05);
  EXPECT_NEAR(m->NcRd, 19911.77 * 235 / 1000, 0.02);
  EXPECT_NEAR(m->Weffy, 2.839941e6, 5);
  EXPECT_NEAR(m->MyRd, 2.839941e6 * 235 / 1e6, 1e-3);
  EXPECT_LT(m->Weffz, m->Welz);

  // Narrow overhangs change nothing: a = 20 gives (20 - 5)/10 = 1.5 (b =
  // 340 keeps c = 280).
  auto narrow = box(400, 340, 20, 10, 10);
  EXPECT_EQ(classes(*narrow), "2/1/2");
  EXPECT_FLOAT_EQ(narrow->Aeff, narrow->A);
}

// EN 1993-1-1 6.2.9.1(5) for the welded box: aw = (A - 2 b tf)/A =
// (35 200 - 24 000)/35 200 = 0.318182; with n = 0.5 and MV,y,Rd = 100:
// MN,y,Rd = 100 x 0.5 / (1 - 0.159091) = 59.4595 kNm (the web thickness in
// place of tf would give aw = 0.5 and 66.67 kNm).
TEST(WeldedBox, AxialReductionTakesTheFlangeThickness) {
  auto m = box(600, 600, 50, 10, 20);
  m->NEd = 0.5 * m->NtRd;
  EXPECT_NEAR(MNyRdHollow(*m, test::atPoint(*m, {}), 100), 59.4595, 1e-4);
}

// Dimensions that no input accepts, from a project file: the calculation
// stops with the relation broken and the section of before stays.
TEST(WeldedBox, DimensionsWithoutCellStopTheCalculation) {
  struct Case {
    float h, b, a, tw, tf;
    const char* text;
  };
  const Case cases[] = {
      {600, 600, 290, 10, 20, "a >= b/2 - tw"},
      {600, 600, -1, 10, 20, "a < 0"},
      // No flat web between the flanges and welds: d = h - 2 tf - 2 r.
      {40, 600, 50, 10, 20, kNoFlatWeb},   // d = 40 - 40 - 10
      {22, 600, 50, 18.5f, 5.4f, kNoFlatWeb},  // d = 22 - 10.8 - 18.5
      {40, 600, 50, 20, 12, kNoFlatWeb},   // d = 40 - 24 - 20
      {600, 600, 50, 0, 20, "must be positive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto m = box(600, 600, 50, 10, 20);
    m->hBox = c.h, m->bBox = c.b, m->aBox = c.a, m->twBox = c.tw, m->tfBox = c.tf;
    EXPECT_THROW(
        {
          try {
            calcSection(*m);
          } catch (const CalcFailure& e) {
            EXPECT_NE(std::string(e.what()).find(c.text), std::string::npos) << e.what();
            throw;
          }
        },
        CalcFailure);
    EXPECT_FLOAT_EQ(m->A, 35200);
  }
}

using BoxMember = test::HollowMember;

// The box in the whole recalculation: a column of 6 m under 1000 kN shows
// its rows; the weld answer picks the curve (b/tf = 30 is not below 30:
// curve b either way for the defaults, c for a thicker flange).
TEST_F(BoxMember, ThickWeldsAndStockyPlatesTakeCurveC) {
  m->sectionType = section::Box;
  m->hBox = 600, m->bBox = 600, m->aBox = 50, m->twBox = 25, m->tfBox = 25;
  m->boxWeldOption = 0;
  m->L = 6;
  axial(1000);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->bucklingCurveY, "c");
  EXPECT_EQ(m->sectionRow1Text[1], "IR = NEd/NRd = ");
  EXPECT_EQ(settingsInUse(*m).useVipping, 0);
  m->boxWeldOption = 1;
  recalculate(*m);
  EXPECT_EQ(m->bucklingCurveY, "b");
}

// Welded box h 1000, b 400, tw 8, tf 20, no overhang, S235, tension 800 kN
// with My 2200 kNm along the member (end forces):
//   A = 2 x 400 x 20 + 2 x 960 x 8 = 31 360 mm2, Iy = 2 (400 x 20^3 / 12 +
//   8000 x 490^2) + 2 x 8 x 960^3 / 12 = 5.021781e9 mm4, Wel,y = Iy / 500
//   = 10 043 563 mm3; d = 1000 - 2 (4 + 20) = 952, d / tw = 119
//   both webs carry the tension over d: alpha = 0.5 (1 - 800 000 / (2 x 952
//   x 8 x 235)) = 0.388253, class 2 limit 41.5 / alpha = 106.89 < 119 (one
//   web alone, alpha 0.276506, would allow 130.2 as class 1);
//   sN = -25.510, sM = 2200e6 x 476 / Iy = 208.532 MPa, psi = 234.042 /
//   -183.021 = -1.278767, class 3 limit 62 x 2.278767 x sqrt(1.278767) =
//   159.77: class 3
//   sigma = 25.5 + 219.0 = 244.6 MPa: 800 / 7369.6 + 2200 / 2360.237 =
//   0.108554 + 0.932110 = 1.040664, red (as class 1 the capped MN,y,Rd gave
//   2200 / 2360.2 = 0.93)
TEST_F(BoxMember, TensionWithBendingIsClass3) {
  m->sectionType = section::Box;
  m->hBox = 1000, m->bBox = 400, m->aBox = 0, m->twBox = 8, m->tfBox = 20;
  m->steelGrade = test::kGradeS235;
  m->L = 4;
  m->loadMode = kLoadModeEndForces;
  m->NEndforce = -800;
  m->MyEndforce[1] = m->MyEndforce[2] = 2200;
  m->MzEndforce = {};
  m->VyEndforce = {};
  m->VzEndforce = {};
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->d, 952.0f);
  EXPECT_EQ(classifyHollowNMy(*m, -800, 2200), 3);
  EXPECT_EQ(partClassesHollowNMy(*m, -800, 2200).web, 3);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/My,Rd = ");
  // The stresses add at the tension fibre: |NEd| / NRd + My,Ed / My,Rd =
  // 0.1086 + 0.9321 = 1.0407 ("-800.0/..." read 0.82).
  EXPECT_EQ(m->sectionRow2Text[2], "800.0/7369.6+2200.0/2360.2 = ");
  EXPECT_EQ(m->sectionRow2Text[3], "1.04");
  EXPECT_NEAR(m->sectionRow2IR, 1.040664, 1e-5);
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
  EXPECT_NEAR(m->sectionIRMax, 1.040664, 1e-5);
}

// A box whose web is class 4 in bending about z beside a high Vz: h 941.3,
// b 376.5, a 46.8, tw 18.4, tf 8.4, S420 (fy 420 up to 40 mm, epsilon
// 0.748013), gamma M0 = gamma M1 = 1, L 2 m, end forces Mz and Vz along
// the member, no N. Heights across from the compressed face:
//   hw = 924.5, r = 9.2, d = 906.1, c = 376.5 - 2 x 65.2 = 246.1 mm;
//   A = 2 x 376.5 x 8.4 + 2 x 924.5 x 18.4 = 40 346.8 mm2, Iz = 2 x 8.4 x
//   376.5^3 / 12 + 2 (924.5 x 18.4^3 / 12 + 17 010.8 x 132.25^2) =
//   670 717 384 mm4.
//   The compressed web in uniform compression (k 4): lambda_p = 49.2446 /
//   (28.4 x 0.748013 x 2) = 1.159046, rho = 0.939046 / 1.343388 =
//   0.699013, it loses 906.1 x 0.300987 = 272.724 mm, 5018.12 mm2 at 56.0
//   mm: A' = 35 328.68 mm2, its centroid 207.035 mm from the face. The
//   overhangs (c 37.6, lambda_p 0.321) and the flanges between the webs
//   (psi -0.735, k 17.72, lambda_p 0.328) stay whole: Ieff = 570 342 018
//   mm4, Weff,z = Ieff / 207.035 = 2 754 811 mm3, Meff,z,Rd = 1157.02 kNm.
//   Vz,Rd: hw / tw = 50.24 > 72 epsilon / 1.2 = 44.88, lambda_w = 924.5 /
//   (86.4 x 18.4 x 0.748013) = 0.77745, chi_w = 0.83 / 0.77745 = 1.0676:
//   Vb,Rd = 8807.5 kN above Vpl,Rd = 2 x 924.5 x 18.4 x 420 / sqrt(3) /
//   1000 = 8249.80 kN, which it takes.
// EN 1993-1-1 6.2.8(3): the effective section with its webs (1 - rho) as
// wide, about its own centroid, the compressed face the farther:
//   Vz 7000: 7000 / 8249.80 = 0.848505, rho = 0.697011^2 = 0.485824; A =
//   21 238.09 mm2, centroid 204.317 mm from the face, I = 330 483 133 mm4,
//   W = 1 617 502 mm3: MV,z,Rd = 1157.02 - (2 754 811 - 1 617 502) x
//   420e-6 = 1157.02 - 477.67 = 679.35 kNm; Mz 550: 550 / 679.35 =
//   0.809604; the shear row governs at 0.848505.
//   Vz 8205: 0.994570, rho = 0.978396; W = 450 126 mm3, MV,z,Rd = 189.05
//   kNm; Mz 0.1: 0.000529, the shear row 0.994570.
// The loss in the gross section, rho times its webs' share of Wel,z (2 x
// 17 010.8 x 132.25^2 + own / 188.25 x 420e-6 = 1329.72 kNm), left 1157.02
// - 646.01 = 511.01 (1.076) and below 0 at Vz 8205 (999.99): the webs
// carry less of the effective section than of the gross one.
TEST_F(BoxMember, AClass4WebAboutZLosesItsEffectiveSharesToAHighShear) {
  constexpr int16_t kS420 = 9;  // S420N/NL (EN 10025-3)
  struct Case {
    float Vz, Mz;
    double MV, IR, shear;
  };
  for (const Case& c : {Case{7000, 550, 679.35, 0.809604, 0.848505},
                        Case{8205, 0.1f, 189.05, 0.000529, 0.994570}}) {
    SCOPED_TRACE(c.Vz);
    m->sectionType = section::Box;
    m->hBox = 941.3f, m->bBox = 376.5f, m->aBox = 46.8f, m->twBox = 18.4f, m->tfBox = 8.4f;
    m->steelGrade = kS420;
    m->L = 2;
    m->loadMode = kLoadModeEndForces;
    m->NEndforce = 0;
    m->MyEndforce = {};
    m->VyEndforce = {};
    m->MzEndforce[1] = m->MzEndforce[2] = c.Mz;
    m->VzEndforce[1] = m->VzEndforce[2] = c.Vz;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    ASSERT_EQ(m->sectionClassMz, 4);
    EXPECT_NEAR(m->Weffz, 2754811, 2);
    EXPECT_NEAR(m->VplzRd, 8249.80, 0.01);
    EXPECT_EQ(m->sectionRow1Text[1], "IR = Mz,Ed/MV,z,Rd = ");
    EXPECT_NEAR(c.Mz / m->sectionRow1IR, c.MV, 0.005 * c.MV);
    EXPECT_NEAR(m->sectionRow1IR, c.IR, 0.005 * c.IR);
    EXPECT_EQ(m->sectionRow3Text[1], "IR = Vz,Ed/Vz,Rd = ");
    EXPECT_NEAR(m->sectionIRMax, c.shear, 1e-5);
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
