// The welded single-symmetric I under N + My + Mz through the whole
// recalculation: the plastic resistance of its own plates in place of
// (6.41), Weff,z of its effective section in (6.44), and the class of the
// flange that My puts in tension where the plastic distribution of the
// three actions compresses it. Each member: pinned, L = 1.05 m, no
// lateral-torsional buckling check, end forces with the same moments at
// both ends (no shear), Annex A, gamma M0 = gamma M1 = 1.
#include <gtest/gtest.h>

#include <memory>

#include "analysis/load_consistency.h"
#include "core/sections/welded/single_sym_fixture.h"
#include "run/recalculate.h"
#include "sections/welded/i_single_sym.h"
#include "support/printed_formula.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr int16_t kS235 = 0, kS355 = 5, kS460 = 12;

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

// h 800, top flange 120 x 15, web 6 (hw 755), bottom flange 250 x 30, S235
// (tmax 30: fy 235, epsilon 1); NEd = -2699.0 kN, My = 201.17, Mz = -48.22
// kNm.
//   A = 1800 + 4530 + 7500 = 13 830 mm2, A fy = 3250.05 kN; the centroid
//   244.756 mm above the underside, the top face 555.244 mm above it.
//   Class 1: the compressed side of N + My carries (3250.05 - 2699.0) / 2
//   = 275.525 kN, less than the top flange's 423 kN: the axis lies in the
//   top flange and the web is in tension; c / tf = 53 / 15 = 3.5 and 118 /
//   30 = 3.9 < 9.
// EN 1993-1-1 6.2.9.1(2), a bound: about the centroid every plastic field
//   has My = 2 fy int_C z dA and Mz = 2 fy int_C y dA over its compressed
//   area C, fy C = 275.525 kN; every fibre has z / 555.244 + |y| / 60 <= 2
//   (the top flange's tips 1 + 1, the bottom flange's -0.387 + 2.083), so
//   My / 555.244 + |Mz| / 60 <= 4 x 275 525 = 1 102 100 N. The load gives
//   201.17e6 / 555.244 + 48.22e6 / 60 = 362 311 + 803 667 = 1 165 978 N:
//   no plastic field carries it, IR >= 1.058.
// The plastic field that carries NEd with its moment in the ratio 201.17 :
//   48.22 (the plates as solid rectangles): its axis compresses 752.70 mm2
//   of the top flange (from y = 8.84 at its top face, 10.80 at its
//   underside, to the tip at 60; centroid y = 34.907, z = 547.793 from the
//   centroid) and 419.75 mm2 of the bottom flange's tip (from y = 112.96
//   at the underside, 109.06 at its top face; y = 117.959, z = -229.058),
//   1172.45 mm2 = 275.525 kN at 235 MPa:
//   MN,y,Rd = 470 x (752.70 x 547.793 - 419.75 x 229.058) = 148.60 kNm
//   MN,z,Rd = 470 x (752.70 x 34.907 + 419.75 x 117.959) = 35.62 kNm
//   IR = 201.17 / 148.604 = 48.22 / 35.620 = 1.35374
// (Before: (6.41) with alpha 2 and beta 5 n, "(201.2/303.3)^2.00 +
// (48.2/58.1)^4.15" = 0.901, a pass.)
TEST(ISingleSymThreeActions, NoPlasticFieldCarriesTheLoad) {
  auto m = recalculated({kS235, 800, 120, 250, 6, 15, 30, -2699.0f, 201.17f, -48.22f});
  EXPECT_EQ(classifyISingleSymNMyMz(*m, -2699.0f, 201.17f, 48.22f), 1);  // the points' class
  EXPECT_EQ(m->sectionRow2Text[1], "IR = My,Ed/MN,y,Rd = Mz,Ed/MN,z,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "201.2/148.6 = 48.2/35.6 = ");
  EXPECT_EQ(m->sectionRow2Text[3], "1.35");
  EXPECT_TRUE(test::formulaGivesRatio(m->sectionRow2Text[2], m->sectionRow2Text[3]));
  EXPECT_EQ(m->sectionRow2Text[4], " > 1.0 (0.00L; Ch 6.2.9; class 1)");
  EXPECT_NEAR(m->sectionRow2IR, 1.35374, 2e-5);
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
}

// Without axial force the same form: h 500, top flange 300 x 20, web 10,
// bottom flange 200 x 15, S355 (the section of i_single_sym_check_test,
// class 1 in bending), My = 300, Mz = 50 kNm. About the centroid (301.346
// mm above the underside) the field with its moment in the ratio 300 : 50
// compresses half of A = 13 650 mm2: 4621.46 mm2 of the top flange (from
// y = -77.43 at its underside, -84.72 at its top face, to the tip at 150;
// centroid y = 34.454, z = 188.706), 2124.81 mm2 of the web (its top from
// 253.80 mm up at y = +5, 281.24 at y = -5; y = 0.108, z = 72.265) and
// 78.72 mm2 of the bottom flange's tip (y = 97.139, z = -292.544):
//   M,y,Rd = 710 x (4621.46 x 188.706 + 2124.81 x 72.265 - 78.72 x
//   292.544) = 711.86 kNm
//   M,z,Rd = 710 x (4621.46 x 34.454 + 2124.81 x 0.108 + 78.72 x 97.139)
//   = 118.64 kNm (the plastic interaction at NEd = 0: MN,y,Rd and MN,z,Rd)
//   IR = 300 / 711.86 = 50 / 118.64 = 0.42143
TEST(ISingleSymThreeActions, BothMomentsWithoutAxialForce) {
  auto m = recalculated({kS355, 500, 300, 200, 10, 20, 15, 0, 300, 50});
  EXPECT_EQ(m->sectionClass2, 1);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = My,Ed/MN,y,Rd = Mz,Ed/MN,z,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "300.0/711.9 = 50.0/118.6 = ");
  EXPECT_EQ(m->sectionRow2Text[4], " < 1.0 (0.00L; Ch 6.2.5/6.2.9)");
  EXPECT_NEAR(m->sectionRow2IR, 0.42143, 2e-5);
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

// h 300, top flange 600 x 8, web 8 (hw 277), bottom flange 200 x 15, S355
// (tmax 15: fy 355, epsilon 0.813617), r 4; NEd = -815.2 kN, My = -178.56
// (the bottom flange compressed), Mz = 77.71 kNm.
//   A = 4800 + 2216 + 3000 = 10 016 mm2 (A fy 3555.68 kN), the centroid
//   178.061 mm above the underside, Iy = 169.6272e6 mm4 (Wel,y at the top
//   Iy / 121.939 = 1 391 079: 493.833 kNm), Iz = 8 x 600^3 / 12 + 15 x
//   200^3 / 12 + 277 x 8^3 / 12 = 154.0118e6 mm4 (Wel,z = Iz / 300 =
//   513 373: 182.247 kNm).
//   The top flange: c = (600 - 8 - 8) / 2 = 292, c / tf = 36.5. Elastic
//   stresses at its outer face: N +81.390, My +128.361, Mz -+151.371 MPa at
//   the tips: +58.38 MPa at the tip Mz compresses, tension everywhere. The
//   plastic distribution of N, My and Mz together (its axis's normal (0.70,
//   -0.72) in y, z) compresses that outstand from y = 220 out to the tip:
//   alpha about 0.28, above 10 epsilon / 36.5 = 0.223, so beyond its class
//   2 limit; with no elastic compression: class 3 (classBeyondPlastic).
//   The bottom flange c / tf = 92 / 15 = 6.1 < 9 epsilon: class 1.
//   Class 3: (6.42) at the top fibre's tip where N, My and Mz all give
//   tension: 815.2 / 3555.68 + 178.56 / 493.833 + 77.71 / 182.247 =
//   0.229268 + 0.361580 + 0.426399 = 1.017248 (the bottom fibre, relieved
//   by the tension: 178.56 / 338.19 - 0.229268 + 0.426399 = 0.725).
// (Before: the top flange classed only where its elastic stress is
// compression, class 1, (6.41): 0.885, a pass.)
TEST(ISingleSymThreeActions, TheFlangeMyPutsInTensionButThePlasticFieldCompresses) {
  auto m = recalculated({kS355, 300, 600, 200, 8, 8, 15, -815.2f, -178.56f, 77.71f});
  EXPECT_EQ(classifyISingleSymNMyMz(*m, -815.2f, -178.56f, 77.71f), 3);  // the points' class
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ");
  // |NEd|: the tension adds at that fibre.
  EXPECT_EQ(m->sectionRow2Text[2], "815.2/3555.7+178.6/493.8+77.7/182.2 = ");
  EXPECT_NEAR(m->sectionRow2IR, 1.017248, 1e-5);
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
}

// A negligible My leaves the class of N + Mz, the flanges' shares of the
// plastic distribution included, under compression, without N and under
// tensions below and above what the web carries: the section above
// (flanges 600 x 8 and 200 x 15) and flanges 300 x 15 on a web 10 (h 500,
// c / tf = 9.33, between 9 and 14 epsilon).
TEST(ISingleSymThreeActions, NegligibleMyKeepsTheClassOfNAndMz) {
  const Member sections[] = {{kS355, 300, 600, 200, 8, 8, 15, 0, 0, 0},
                             {kS355, 500, 300, 300, 10, 15, 15, 0, 0, 0}};
  for (const Member& s : sections) {
    auto m = test::designModel();
    m->steelGrade = s.grade;
    test::setISingleSym(*m, s.h, s.b1, s.b2, s.tw, s.tf1, s.tf2);
    test::calcISingleSym(*m);
    for (float N : {300.0f, 0.0f, -500.0f, -815.2f, -2000.0f, -3000.0f}) {
      for (float Mz : {10.0f, 77.71f, -50.0f}) {
        SCOPED_TRACE(testing::Message() << "b1 " << s.b1 << " N " << N << " Mz " << Mz);
        const int16_t nMz = classifyISingleSymNMz(*m, N, Mz);
        EXPECT_EQ(classifyISingleSymNMyMz(*m, N, 1e-4f, Mz), nMz);
        EXPECT_EQ(classifyISingleSymNMyMz(*m, N, -1e-4f, Mz), nMz);
      }
    }
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
