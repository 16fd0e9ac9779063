// The class of a hollow section under N with My and Mz (EN 1993-1-1
// 5.5.2(6), Table 5.2): each wall under the stresses at its own position.
// The web that Mz compresses carries the gradient of N + My and the
// uniform stress of Mz at its distance from the z axis; alpha is its share
// of the plastic distribution under N with My and Mz in their ratio, at
// its more compressed face.
//
// CFRHS 200 x 100 x 4 cold formed, S355 (epsilon 0.813617), worked on the
// walls' mid-lines: flanges 100 x 4 at z = +-98, webs at y = +-48 over hw
// = 192; d = 184, c = 84, A 2295 mm2, Iy 1200e4, Iz 410.8e4 mm4:
//   webs d / t = 46: class 1 in bending (72 epsilon = 58.6), class 4 in
//   compression (42 epsilon = 34.17); flanges c / t = 21 <= 33 epsilon =
//   26.85, class 1 whatever alpha.
// NEd = 100 kN, My = 30 kNm (the yielded area N / fy = 281.69 mm2):
//   the axis crosses both webs, at z_R (y = 48) and z_L (y = -48), the top
//   flange all compressed. Web forces -8 z (mm2): z_R + z_L = -35.211;
//   My = 2 x 400 x 98 + 4 (2 x 96^2 - z_R^2 - z_L^2), Mz = 48 x 8 (z_L -
//   z_R). Mz = 0: z_R = -17.606, alpha = (92 + 17.606) / 184 = 0.595683
//   = 0.5 (1 + 100 000 / (2 x 184 x 4 x 355)), class 1 limit 396 epsilon
//   / (13 alpha - 1) = 47.78 >= 46: class 1.
//   With Mz in the ratio Mz / My, the outer face of the right web (y = 50)
//   is crossed t / 2 (z_R - z_L) / 96 lower:
//   Mz  0.1: z_R -18.255, z_L -16.956, face -18.282, alpha 0.599360,
//            class 1 limit 47.44: class 1
//   Mz  2:   z_R -30.481, z_L  -4.730, face -31.017, alpha 0.668572,
//            limits 41.89 / 48.24: class 2
//   Mz  4:   z_R -42.711, z_L   7.500, face -43.757, alpha 0.737809,
//            class 2 limit 43.18 < 46; elastic stresses at the ends of d
//            (sN 43.573, My 30e6 x 92 / 1200e4 = 230.0, Mz 4e6 x 48 /
//            410.8e4 = 46.738 MPa): -320.311 and +139.689, psi -0.436104,
//            class 3 limit 42 epsilon / (0.67 + 0.33 psi) = 64.95: class 3.
//   Under N with Mz alone the webs are in uniform compression, class 4: the
//   less favourable of N + My and N + Mz made every point with any Mz
//   class 4.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/sections/hollow/hollow_fixture.h"
#include "run/calc_section.h"
#include "run/recalculate.h"
#include "support/point_order.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

TEST(HollowBiaxialClass, EachWallUnderItsOwnStresses) {
  auto m = test::cfrhs200x100x4InS355();
  EXPECT_EQ(classifyHollowNMz(*m, 100, 4), 4);  // the webs uniformly compressed
  EXPECT_EQ(partClassesHollowNMz(*m, 100, 4).flange, 4);
  struct Case {
    float Mz;
    int16_t cls;
  };
  for (const Case& c : {Case{0, 1}, Case{0.1f, 1}, Case{2, 2}, Case{4, 3}}) {
    SCOPED_TRACE(c.Mz);
    EXPECT_EQ(classifyHollowNMyMz(*m, 100, 30, c.Mz), c.cls);
    EXPECT_EQ(partClassesHollowNMyMz(*m, 100, 30, c.Mz).web, c.cls);
    EXPECT_EQ(partClassesHollowNMyMz(*m, 100, 30, c.Mz).flange, 1);
  }
}

// A negligible second moment leaves the class of the first, under
// compression, tension and bending alone, about either axis. Walls h x b
// x 5 in S235 (epsilon 1), d = h - 15, c = b - 15, sharp corners, by the
// rules of one moment (hollow_classification_test.cpp):
// 300 x 200: d / t = 57, c / t = 37, A = 4900, Iy = 63.8408e6, Iz =
//   34.2408e6 mm4; 2 d t fy = 669.75 kN, 2 c t fy = 434.75 kN.
//   about y, the webs in the gradient, the flanges 37 in uniform
//   compression (33 < 37 <= 38, class 2):
//   N 200, My 20: alpha = 0.5 (1 + 200 / 669.75) = 0.649291, limits 53.22
//     and 61.28: web 2; class 2
//   N 600, My 20: alpha 0.947909, limits 34.98 / 40.28; sN 122.449, sM
//     44.643: psi = -77.806 / -167.092 = 0.465649, class 3 limit 42 /
//     0.823664 = 50.99 < 57: class 4
//   N -100, My 20: alpha = 0.5 (1 - 0.149309) = 0.425346, 36 / alpha =
//     84.64: web 1; flange 2 (compressed short of A fy): class 2
//   N 0, My 20: web 57 <= 72, class 2 by the flange
//   N -800, My 5 and 60: r = 1.19 >= 1, webs class 1, the flange compressed
//     plastically short of A fy = 1151.5: class 2
//   about z, the flanges in the gradient, the webs 57 in uniform stress:
//   N 200, Mz 20; N 0, Mz 20; N -100, Mz 40: a web in elastic compression
//     (57 > 42): class 4
//   N 600, Mz 20: alpha = 1 (r = 1.38), flanges 37 <= 38: 2; webs 4
//   N -100, Mz 5: the compressed web's mid-plane (97.5 mm) stays in
//     tension: 20.408 - 5e6 x 97.5 / 34.2408e6 = +6.171 MPa: class 3
//   N -500, Mz 20: 102.041 - 56.950 > 0: class 3
// 200 x 300 (the same walls turned): about y the flanges are 57 in
//   uniform compression (class 3 or 4 by their elastic stress), about z
//   the webs 37.
TEST(HollowBiaxialClass, NegligibleSecondMomentKeepsTheClassOfTheFirst) {
  struct Case {
    double h, b;
    float N, M;
    bool aboutY;
    int16_t cls;
  };
  const Case cases[] = {
      {300, 200, 200, 20, true, 2},   {300, 200, 600, 20, true, 4},
      {300, 200, -100, 20, true, 2},  {300, 200, 0, 20, true, 2},
      {300, 200, -800, 5, true, 2},   {300, 200, -800, 60, true, 2},
      {300, 200, 200, 20, false, 4},  {300, 200, 0, 20, false, 4},
      {300, 200, -100, 40, false, 4}, {300, 200, 600, 20, false, 4},
      {300, 200, -100, 5, false, 3},  {300, 200, -500, 20, false, 3},
      {200, 300, 200, 20, false, 2},  {200, 300, 600, 20, false, 4},
      {200, 300, -100, 20, false, 2}, {200, 300, -800, 60, false, 2},
      {200, 300, 200, 20, true, 4},   {200, 300, -100, 5, true, 3},
      {200, 300, -500, 20, true, 3},  {200, 300, 0, 20, true, 4}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.h << "x" << k.b << " N " << k.N << " M " << k.M
                                    << (k.aboutY ? " about y" : " about z"));
    auto m = test::designModel();
    test::setWalls(*m, k.h, k.b, 5, 235);
    const int16_t one = k.aboutY ? classifyHollowNMy(*m, k.N, k.M)
                                 : classifyHollowNMz(*m, k.N, k.M);
    EXPECT_EQ(one, k.cls);
    for (float tiny : {1e-4f, -1e-4f}) {
      const int16_t both = k.aboutY ? classifyHollowNMyMz(*m, k.N, k.M, tiny)
                                    : classifyHollowNMyMz(*m, k.N, tiny, k.M);
      EXPECT_EQ(both, k.cls) << tiny;
    }
  }
}

// The welded box keeps it too, with its overhangs: h = b = 600, a = 200,
// tw 10, tf 10 in S235 (r = 5): overhangs (200 - 5) / 10 = 19.5 > 14,
// class 4 wherever their tips are in elastic compression; webs d / tw =
// 570 / 10 = 57 and flanges c / tf = 180 / 10 = 18.
TEST(HollowBiaxialClass, TheBoxOverhangsKeepTheirClass) {
  auto m = test::designModel();
  m->steelGrade = test::kGradeS235;
  m->sectionType = section::Box;
  m->hBox = 600, m->bBox = 600, m->aBox = 200, m->twBox = 10, m->tfBox = 10;
  calcSection(*m);
  ASSERT_FLOAT_EQ(m->d, 570);
  ASSERT_FLOAT_EQ(m->c, 180);
  struct Case {
    float N, M;
  };
  for (const Case& k : {Case{500, 100}, Case{-500, 100}, Case{0, 100}, Case{3000, 50},
                        Case{-3000, 20}}) {
    SCOPED_TRACE(testing::Message() << "N " << k.N << " M " << k.M);
    const int16_t y = classifyHollowNMy(*m, k.N, k.M);
    const int16_t z = classifyHollowNMz(*m, k.N, k.M);
    EXPECT_EQ(classifyHollowNMyMz(*m, k.N, k.M, 1e-4f), y);
    EXPECT_EQ(classifyHollowNMyMz(*m, k.N, 1e-4f, k.M), z);
  }
  // The overhang at the tips that both moments compress: N 0, My 100, Mz
  // 100 kNm. A = 2 x 600 x 10 + 2 x 580 x 10 = 23 600 mm2; Iy = 2 (600 x
  // 10^3 / 12 + 6000 x 295^2) + 2 x 10 x 580^3 / 12 = 1.0443e9 + 3.2519e8
  // = 1.36952e9; Iz = 2 x 10 x 600^3 / 12 + 2 (580 x 10^3 / 12 + 5800 x
  // 95^2) = 3.6e8 + 1.04789e8 = 4.64789e8 mm4. Tip (300, 295): -100e6 x
  // 295 / 1.36952e9 - 100e6 x 300 / 4.64789e8 = -21.54 - 64.55 < 0: the
  // overhang, plastically compressed, is class 4.
  EXPECT_EQ(classifyHollowNMyMz(*m, 0, 100, 100), 4);
  EXPECT_EQ(partClassesHollowNMyMz(*m, 0, 100, 100).flange, 4);
}

// A web at its class 2 limit crosses it where the plastic distribution of
// N with My and Mz in their ratio says, and only there. Welded box h 601.9,
// b 610.7, a 0, tw 8.4, tf 36.4 in S355 (fy 355 up to 40 mm, epsilon
// 0.813616), L 5 m, end forces N 228.4 kN and My 149.9 kNm at both ends,
// Mz at both ends. Weld allowance r = tw / 2 = 4.2: d = 601.9 - 2 x 36.4 -
// 2 x 4.2 = 520.7, d / tw = 61.988.
// On the walls' mid-lines: flanges 610.7 x 36.4 at z = +-282.75, webs 8.4
// at y = +-301.15 over hw = 529.1. N / fy = 643.38 mm2 yields a band of
// both webs: the axis lies e = 643.38 / (4 x 8.4) = 19.148 mm below
// mid-depth; My,pl / fy = 2 x 610.7 x 36.4 x 282.75 + 2 x 8.4 (264.55^2 -
// 19.148^2) = 13 740 399 mm3 (4877.8 kNm).
//   Mz 0: alpha = (260.35 + 19.148) / 520.7 = 0.536774, class 2 limit 456
//     epsilon / (13 alpha - 1) = 371.009 / 5.978059 = 62.062 >= 61.988:
//     class 2 (class 1 limit 53.90).
//   Mz in the ratio Mz / My: Mz,pl = 13 740 399 x Mz / 149.9 mm3, carried by
//     the webs' axes moving apart: 4 tw yw D = Mz,pl, D = Mz,pl / 10 119.0;
//     the compressed web's outer face (y = yw + tw / 2) D (1 + 4.2 /
//     301.15) lower; alpha = (260.35 + 19.148 + that) / 520.7:
//   Mz 0.02: D 0.1812, alpha 0.537127, limit 62.014: class 2
//   Mz 0.05: D 0.4529, alpha 0.537656, limit 61.943 < 61.988: class 3
//     (class 3 limit 42 epsilon / (0.67 + 0.33 psi) with the elastic stresses
//     at the ends of d, -4.281 -+ 10.361 MPa: psi -0.4153, 64.12)
//   Mz 0.1: D 0.9059, alpha 0.538538, limit 61.825: class 3
// The limit is crossed at Mz = 0.032 kNm: Table 5.2 makes that jump.
// Section row 2: class 2, n = 228.4 / 18 938.5 < 0.25, MN,y,Rd = Mpl,y,Rd =
// 13 746 548 x 355 = 4880.02: 149.9 / 4880.02 = 0.030717; class 3, the
// linear sum 228.4 / 18 938.5 + 149.9 / 4443.15 + Mz / Mz,Rd = 0.012060 +
// 0.033737 + Mz / 2292.4 (Meff,z of Mz alone, which leaves the webs
// uniformly compressed, caps the point's Mz,Rd).
TEST(HollowBiaxialClass, ABoxWebAtItsLimitCrossesItWhereAlphaDoes) {
  struct Case {
    float Mz;
    int16_t web;
    double row2;
  };
  for (const Case& c : {Case{0, 2, 0.030717}, Case{0.02f, 2, 0.030717},
                        Case{0.05f, 3, 0.045797 + 0.05 / 2292.4},
                        Case{0.1f, 3, 0.045797 + 0.1 / 2292.4}}) {
    SCOPED_TRACE(c.Mz);
    auto m = test::designModel();
    m->steelGrade = test::kGradeS355;
    m->sectionType = section::Box;
    m->hBox = 601.9f, m->bBox = 610.7f, m->aBox = 0, m->twBox = 8.4f, m->tfBox = 36.4f;
    m->L = 5;
    m->loadMode = kLoadModeEndForces;
    m->NEndforce = 228.4f;
    for (int end = 1; end <= 2; ++end) {
      m->MyEndforce[end] = 149.9f;
      m->MzEndforce[end] = c.Mz;
      m->VyEndforce[end] = m->VzEndforce[end] = 0;
    }
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    ASSERT_FLOAT_EQ(m->d, 520.7f);
    EXPECT_EQ(classifyHollowNMyMz(*m, 228.4f, 149.9f, c.Mz), c.web);
    EXPECT_EQ(partClassesHollowNMyMz(*m, 228.4f, 149.9f, c.Mz).web, c.web);
    EXPECT_EQ(partClassesHollowNMyMz(*m, 228.4f, 149.9f, c.Mz).flange, 1);
    EXPECT_NEAR(m->sectionRow2IR, c.row2, 2e-5);
  }
}

// The member through the recalculation: CFRHS 200 x 100 x 4 in S355, L =
// 3 m pinned, buckling lengths L, end forces N 100 kN and My 30 kNm at
// both ends, Mz as given at both ends, Annex B, gamma M0 = gamma M1 = 1.
// Section (A fy = 814.725 kN; Aeff 1974.98 mm2, Nc,Rd 701.118 kN; Mpl,y
// 52.54, Mel,y = Meff,y 42.6, Mpl,z 32.5535, Mel,z 29.1668 kNm; Mz alone
// leaves the webs uniformly compressed, class 4: Meff,z,Rd 24.5829 kNm,
// which a point of class 3 under its actions does not take):
//   n = 100 / 814.725 = 0.122741, alpha = beta = 1.66 / (1 - 1.13 n^2) =
//   1.688749; (6.39) aw 0.5: MN,y,Rd = Mpl,y (52.54 x 0.877259 / 0.75 >
//   52.54), (6.40) af = (2295 - 1600) / 2295 = 0.302832: MN,z,Rd = Mpl,z.
//   Class 1 (Mz 0 and 0.1): N + My 30 / 52.54 = 0.570993, which (6.41)
//   (0.38822 with Mz 0.1) does not reach; row 1 My alone the same.
//   Class 3 (Mz 4), every term of class 3 (EN 1993-1-1 5.5.2(2),
//   6.2.9.2), Mz by Wel,z fy as the member rows take it: 100 / 814.725 +
//   30 / 42.6 + 4 / 29.1668 = 0.122741 + 0.704225 + 0.137142 = 0.964108
//   (0.989681 before, with Meff,z,Rd of Mz alone, class 4, in the row
//   that names class 3).
// Member (Aeff fy = 701.118 kN, curve c, alpha 0.49):
//   Ncr,y = pi^2 210 000 x 1200e4 / 3000^2 = 2763.49 kN, lamda_y =
//   0.503694, Phi 0.701259, chi_y 0.840923, Nb,y,Rd 589.586 kN, n_y =
//   0.169610; Ncr,z = 946.034 kN, lamda_z 0.860879, Phi 1.032472, chi_z
//   0.624041, Nb,z,Rd 437.526 kN, n_z 0.228558; Cmy = Cmz = 1 (uniform).
//   Class 1 (Table B.1): kyy = 1 + (0.503694 - 0.2) 0.169610 = 1.051510,
//   kzy = 0.6 kyy = 0.630906, kzz = 1 + (0.860879 - 0.2) 0.228558 =
//   1.151049, kyz = 0.6 kzz = 0.690629:
//     Mz 0:   (6.61) 0.169610 + 1.051510 x 30 / 52.54 = 0.770016,
//             (6.62) 0.228558 + 0.630906 x 30 / 52.54 = 0.588801
//     Mz 0.1: + 0.690629 x 0.1 / 32.5535 = 0.002122: 0.772137;
//             + 1.151049 x 0.1 / 32.5535 = 0.003536: 0.592337
//   Class 3: kyy = 1 + 0.6 x 0.503694 x 0.169610 = 1.051259, kzy = 0.8 kyy
//   = 0.841007, kzz = kyz = 1 + 0.6 x 0.860879 x 0.228558 = 1.118056:
//     Mz 4:   (6.61) 0.169610 + 1.051259 x 30 / 42.6 + 1.118056 x 4 /
//             29.1668 = 1.063266; (6.62) 0.228558 + 0.841007 x 30 / 42.6 +
//             1.118056 x 4 / 29.1668 = 0.974149
// Before, any Mz made the point and the member class 4: with Mz 0.1 the
// section row 100 / 701.1 + 30 / 42.6 + 0.1 / 24.6 = 0.851 and (6.61) with
// Meff and the class 4 factors 0.914.
// The member is held against lateral-torsional buckling (its check
// switched off): chi_LT = 1 and the factors of Table B.1.
void setCfrhsMember(Model& m, float MzStart, float MzEnd) {
  test::putCFRHS200x100x4(m, 86);
  m.useVipping = 0;
  m.rowCFRHS = 86;
  m.rhsOrientation = 1;
  m.sectionType = section::CFRHS;
  m.steelGrade = test::kGradeS355;
  m.E = 210000;
  m.L = 3;
  m.supportCase = support::PinnedPinned;
  m.bucklingLengthFactorY = m.bucklingLengthFactorZ = 1;
  m.bucklingCurveChoiceY = m.bucklingCurveChoiceZ = 0;
  m.interactionMethod = 2;
  m.loadMode = kLoadModeEndForces;
  m.NEndforce = 100;
  m.MyEndforce[1] = m.MyEndforce[2] = 30;
  m.MzEndforce[1] = MzStart;
  m.MzEndforce[2] = MzEnd;
  m.VzEndforce[1] = m.VzEndforce[2] = 0;
  // Vy of the Mz gradient.
  m.VyEndforce[1] = m.VyEndforce[2] = (MzStart - MzEnd) / 3;
}

std::unique_ptr<Model> cfrhsMember(float MzStart, float MzEnd) {
  auto m = test::designModel();
  setCfrhsMember(*m, MzStart, MzEnd);
  recalculate(*m);
  EXPECT_EQ(m->calcErrorText, "");
  return m;
}

TEST(HollowBiaxialClass, NegligibleMzKeepsTheClassOfTheMember) {
  struct Case {
    float Mz;
    double row1;
    const char *numbers1, *numbers2;
  };
  for (const Case& c :
       {Case{0, 0.770016, "100.0/589.6+1.05*30.0/(1.00*52.5)",
             "100.0/437.5+0.63*30.0/(1.00*52.5)"},
        Case{0.1f, 0.772137, "100.0/589.6+1.05*30.0/(1.00*52.5)+0.69*0.1/32.6",
             "100.0/437.5+0.63*30.0/(1.00*52.5)+1.15*0.1/32.6"}}) {
    SCOPED_TRACE(c.Mz);
    auto m = cfrhsMember(c.Mz, c.Mz);
    EXPECT_EQ(m->sectionRow2Text[1], "IR = My,Ed/MN,y,Rd = ");
    EXPECT_EQ(m->sectionRow2Text[2], "30.0/52.5 = ");
    EXPECT_NEAR(m->sectionRow2IR, 0.570993, 2e-6);
    EXPECT_NEAR(m->sectionIRMax, 0.570993, 2e-6);
    EXPECT_NEAR(m->kyy, 1.051510, 2e-6);
    EXPECT_NEAR(m->kzy, 0.630906, 2e-6);
    EXPECT_EQ(m->bucklingRow1Text[2], c.numbers1);
    EXPECT_EQ(m->bucklingRow1Text[3], "0.77");
    EXPECT_EQ(m->bucklingRow2Text[2], c.numbers2);
    EXPECT_EQ(m->bucklingRow2Text[3], "0.59");
    EXPECT_NEAR(m->bucklingIRMax, c.row1, 2e-6);
  }
}

// A real Mz makes the web class 3: the point takes the linear sum with
// Wel (and the gross area), the member Mel,y and Mel,z and the class 3
// factors of Table B.1.
TEST(HollowBiaxialClass, ARealMzMakesTheWebClass3) {
  auto m = cfrhsMember(4, 4);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "100.0/814.7+30.0/42.6+4.0/29.2 = ");
  EXPECT_NEAR(m->sectionRow2IR, 0.964108, 2e-6);
  EXPECT_NEAR(m->kyy, 1.051259, 2e-6);
  EXPECT_NEAR(m->kzy, 0.841007, 2e-6);
  EXPECT_NEAR(m->kzz, 1.118056, 2e-6);
  EXPECT_NEAR(m->kyz, 1.118056, 2e-6);
  EXPECT_EQ(m->bucklingRow1Text[2], "100.0/589.6+1.05*30.0/(1.00*42.6)+1.12*4.0/29.2");
  EXPECT_EQ(m->bucklingRow2Text[2], "100.0/437.5+0.84*30.0/(1.00*42.6)+1.12*4.0/29.2");
  EXPECT_EQ(m->bucklingRow2Text[3], "0.97");
  EXPECT_NEAR(m->bucklingIRMax, 1.063266, 2e-6);
  EXPECT_EQ(m->bucklingRow1Color, kColorRed);
}

// The rows of a member do not depend on the order in which its points are
// checked, nor on the member checked before it. Mz 4 kNm at x = 0 falling
// to 0 at L (Vy 1.33 kN); points at x = 0, L/2 and L carry Mz 4 (class 3,
// 0.989681 as above), 2 (class 2: (6.41) (30 / 52.54)^1.688749 + (2 /
// 32.5535)^1.688749 = 0.388160 + 0.008994 = 0.397155, below N + My
// 0.570993) and 0. The member takes Mz,Ed 4 and class 3, Cmz = 0.6 (psi
// 0): kzz = kyz = 0.6 (1 + 0.6 x 0.860879 x 0.228558) = 0.670834; (6.61)
// 0.169610 + 1.051259 x 30 / 42.6 + 0.670834 x 4 / 29.1668 = 0.169610 +
// 0.740323 + 0.092000 = 1.001933. On a tie (My alone is the same at every
// point) the point checked first keeps the row: the rows' positions may
// differ, not their checks.
TEST(HollowBiaxialClass, RowsDoNotDependOnThePointOrder) {
  auto forward = test::designModel();
  setCfrhsMember(*forward, 4, 0);
  test::checkThreePoints(*forward, 0, 1.5f, 3);
  recalculate(*forward);
  ASSERT_EQ(forward->calcErrorText, "");
  ASSERT_EQ(forward->lastCalcPoint, 2);

  auto backward = test::designModel();
  setCfrhsMember(*backward, 4, 0);
  test::checkThreePoints(*backward, 3, 1.5f, 0);
  recalculate(*backward);
  ASSERT_EQ(backward->calcErrorText, "");

  // A model that first checked the section under N with Mz alone, class 4.
  auto after = test::designModel();
  setCfrhsMember(*after, 4, 4);
  after->MyEndforce[1] = after->MyEndforce[2] = 0;
  recalculate(*after);
  ASSERT_EQ(after->calcErrorText, "");
  setCfrhsMember(*after, 4, 0);
  test::checkThreePoints(*after, 0, 1.5f, 3);
  recalculate(*after);
  ASSERT_EQ(after->calcErrorText, "");

  EXPECT_EQ(test::resultRowsOf(*backward), test::resultRowsOf(*forward));
  EXPECT_EQ(test::resultRowsOf(*after), test::resultRowsOf(*forward));
  for (const Model* m : {forward.get(), backward.get(), after.get()}) {
    EXPECT_NEAR(m->sectionRow2IR, 0.964108, 2e-6);
    EXPECT_NEAR(m->kzz, 0.670834, 2e-6);
    EXPECT_NEAR(m->bucklingIRMax, 1.001933, 2e-6);
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
