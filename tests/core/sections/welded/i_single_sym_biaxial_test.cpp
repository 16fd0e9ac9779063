// The class of the welded single-symmetric I under N with My and Mz (EN
// 1993-1-1 5.5.2(6), Table 5.2): the web lies on the z axis, where Mz puts
// no stress at its mid-plane, and keeps its class under N + My unless Mz
// governs the plastic distribution and compresses it whole; the flanges
// take the stresses of N + My with the gradient of Mz to their tips (EN
// 1993-1-5 Table 4.2 for k_sigma).
//
// The section of these tests: h 440, top flange 250 x 20, web 12, bottom
// flange 260 x 12, S355 (tmax 20: fy 355, epsilon 0.813617), r = 6:
//   A = 5000 + 4896 + 3120 = 13 016 mm2, ezel = (3120 x 6 + 4896 x 216 +
//   5000 x 430) / 13 016 = 247.868 mm; Iy = 421.474e6 mm4 (Wel 2 193 676 at
//   the top, 1 700 395 at the bottom), Iz = 20 x 250^3 / 12 + 12 x 260^3 /
//   12 + 408 x 12^3 / 12 = 43.6764e6 mm4 (Wel,z = Iz / 130 = 335 972)
//   Wpl,y about the plastic axis of bending (294.333 mm up) 2 150 959,
//   Wpl,z = 20 x 250^2 / 4 + 12 x 260^2 / 4 + 408 x 12^2 / 4 = 529 988 mm3
//   Npl 4620.68 kN; Mpl,y 763.590, Mel,y 603.640 (bottom fibre), 778.755
//   (top fibre), Mpl,z 188.146, Mel,z 119.270 kNm
//   web d = 440 - 32 - 12 = 396, d / tw = 33.0: 38 epsilon = 30.92 < 33.0
//   < 42 epsilon = 34.17: class 3 in uniform compression
//   top flange c = (250 - 24) / 2 = 113, c / tf = 5.65 < 9 epsilon = 7.32;
//   bottom flange c = 118, c / tf = 9.833: above 10 epsilon = 8.136, below
//   14 epsilon = 11.39: class 3 wherever it is compressed
// NEd 200 kN, My +300 kNm (the top flange compressed): the compressed
//   side carries (4620.68 + 200) / 2 = 2410.34 kN, the top flange 1775 of
//   it and the web the rest over (2410.34 - 1775) / (12 x 0.355) = 149.14
//   mm: the plastic axis at 420 - 149.14 = 270.859 mm up, the flat web d
//   from the weld at 414 down to 18: alpha = (414 - 270.859) / 396 =
//   0.361467, 36 epsilon / alpha = 81.03 >= 33.0: web class 1; the top
//   flange class 1; the bottom flange's outer face +300e6 x
//   247.868 / 421.474e6 - 15.366 = +161.064 MPa, in tension: class 1.
//   With Mz the tip of the bottom flange (130 mm out) takes Mz x 1e6 x 130
//   / 43.6764e6 = 2.97644 MPa per kNm: compressed from Mz = 54.11 kNm, then
//   the flange counts: class 3.
//   Under N with Mz alone the web is uniformly compressed, class 3: the
//   less favourable of N + My and N + Mz made any Mz class 3.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/sections/welded/single_sym_fixture.h"
#include "run/recalculate.h"
#include "sections/welded/i_single_sym.h"
#include "support/point_order.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

std::unique_ptr<Model> section(float h, float b1, float b2, float tw, float tf1, float tf2) {
  auto m = test::designModel();
  m->steelGrade = test::kS355;
  test::setISingleSym(*m, h, b1, b2, tw, tf1, tf2);
  test::calcISingleSym(*m);
  return m;
}

std::unique_ptr<Model> testSection() { return section(440, 250, 260, 12, 20, 12); }

TEST(ISingleSymBiaxialClass, TheWebKeepsItsClassUnderNAndMy) {
  auto m = testSection();
  ASSERT_FLOAT_EQ(m->fy, 355);
  ASSERT_FLOAT_EQ(m->d, 396);
  EXPECT_EQ(classifyISingleSymNMz(*m, 200, 0.1f), 3);  // the web uniformly compressed
  EXPECT_EQ(classifyISingleSymNMy(*m, 200, 300), 1);
  struct Case {
    float Mz;
    int16_t cls;
  };
  // Mz 54: the tip at 161.064 - 160.728 = +0.336 MPa; 55: -2.64 MPa.
  for (const Case& c : {Case{0.1f, 1}, Case{30, 1}, Case{54, 1}, Case{55, 3}, Case{60, 3}}) {
    SCOPED_TRACE(c.Mz);
    EXPECT_EQ(classifyISingleSymNMyMz(*m, 200, 300, c.Mz), c.cls);
    EXPECT_EQ(classifyISingleSymNMyMz(*m, 200, 300, -c.Mz), c.cls);
  }
}

// A negligible Mz leaves the class of N + My, for both bending cases,
// under compression, tension and bending alone, on the section of the
// hand calculations (top 300 x 20, web 10, bottom 200 x 15, h 500, see
// i_single_sym_check_test.cpp), its slender web (h 1000, web 6) and this
// file's section.
TEST(ISingleSymBiaxialClass, NegligibleMzKeepsTheClassOfNAndMy) {
  struct Case {
    float N, My;
  };
  const Case cases[] = {{1800, 400},  {1800, -300}, {1800, -150}, {200, 300},  {200, -300},
                        {0, 300},     {0, -300},    {-200, -400}, {-2000, 50}, {-2000, -50},
                        {3000, 100},  {-4000, 300}};
  std::unique_ptr<Model> sections[] = {test::mainSection(), test::slenderSection(),
                                       testSection()};
  for (auto& m : sections) {
    for (const Case& k : cases) {
      SCOPED_TRACE(testing::Message() << "h " << m->h << " N " << k.N << " My " << k.My);
      const int16_t nMy = classifyISingleSymNMy(*m, k.N, k.My);
      EXPECT_EQ(classifyISingleSymNMyMz(*m, k.N, k.My, 1e-4f), nMy);
      EXPECT_EQ(classifyISingleSymNMyMz(*m, k.N, k.My, -1e-4f), nMy);
    }
  }
}

// A negligible My leaves the class of N + Mz: h 440, top flange 250 x 20,
// web 12, bottom flange 200 x 16, S355 (fy 355, epsilon 0.813617), r 6.
// Web d = 440 - 36 - 12 = 392, d / tw = 32.667: 38 epsilon = 30.917 <
// 32.667 < 42 epsilon = 34.172, class 3 in uniform compression; flanges c
// / tf = 113 / 20 = 5.65 and 88 / 16 = 5.5 < 9 epsilon = 7.32: class 1.
// N = 200 kN, Mz = 30 kNm: class 3 by the web. With My = +-0.1 kNm the
// plastic distribution, Mz governing, runs its axis through the web's
// thickness and compresses its mid-plane over all of d (alpha = 1): 456
// epsilon / 12 = 30.917 < 32.667 <= 42 epsilon / (0.67 + 0.33 psi), psi
// <= 1: class 3 still. Under N + My alone the web would take the plastic
// axis of N + My: the compressed side carries (13 048 x 0.355 + 200) / 2
// = 2416.02 kN, the top flange 1775 of it, the web 641.02 / (12 x 0.355)
// = 150.47 mm below 420: the axis at 269.53 mm up, alpha = (414 -
// 269.53) / 392 = 0.36855, 36 epsilon / alpha = 79.5: class 1, which a
// negligible My gave before.
TEST(ISingleSymBiaxialClass, NegligibleMyKeepsTheClassOfNAndMz) {
  auto m = section(440, 250, 200, 12, 20, 16);
  ASSERT_FLOAT_EQ(m->fy, 355);
  ASSERT_FLOAT_EQ(m->d, 392);
  EXPECT_EQ(classifyISingleSymNMz(*m, 200, 30), 3);
  EXPECT_EQ(partClassesISingleSymNMz(*m, 200, 30).web, 3);
  for (float My : {0.1f, -0.1f}) {
    SCOPED_TRACE(My);
    EXPECT_EQ(classifyISingleSymNMyMz(*m, 200, My, 30), 3);
    EXPECT_EQ(classifyISingleSymNMyMz(*m, 200, My, -30), 3);
  }
}

// The compression flange under tension with My takes the shared rule of a
// part that the plastic distribution compresses: beyond 10 epsilon it is
// class 3 where its mid-plane is not in elastic compression, class 4 only
// where it is, and class 1 under a tension that yields the section. Top
// flange 400 x 12 (c / tf = 188 / 12 = 15.67 > 14 epsilon), web 12,
// bottom flange 260 x 12, h 440: A 12 912 mm2 (A fy 4583.76 kN), ezel
// 247.844, Iy 424.780e6 mm4. N -2000: the compressed side carries (4583.76
// - 2000) / 2 = 1291.9 kN < 400 x 12 x 355 = 1704.0 kN, the plastic axis
// lies in the top flange and the web is in tension (class 1); the bottom
// flange's outer face is in tension.
//   My +50: the top flange's mid-plane (186.156 mm above ezel) -50e6 x
//   186.156 / 424.780e6 + 154.894 = +132.98 MPa: class 3 (before, 4)
//   My +400: -175.30 + 154.894 = -20.40 MPa: class 4
//   N -4600 >= A fy: nothing compressed, class 1
TEST(ISingleSymBiaxialClass, CompressionFlangeInElasticTension) {
  auto m = section(440, 400, 260, 12, 12, 12);
  EXPECT_EQ(classifyISingleSymNMy(*m, -2000, 50), 3);
  EXPECT_EQ(classifyISingleSymNMy(*m, -2000, 400), 4);
  EXPECT_EQ(classifyISingleSymNMy(*m, -4600, 50), 1);
  // In compression the flange is class 4 as before.
  EXPECT_EQ(classifyISingleSymNMy(*m, 100, 50), 4);
}

// The member through the recalculation: the section above, L = 4 m
// pinned, buckling lengths L, no lateral-torsional buckling check, end
// forces NEd 200 kN and My +300 kNm at both ends, Mz as given, Annex B,
// gamma M0 = gamma M1 = 1.
// Section at the points:
//   class 1 (Mz 0 and 0.1): MN,y,Rd from the plastic distribution about
//   ezel, 770.536 kNm, is held to Mpl,y,Rd 763.590: N + My 300 / 763.590 =
//   0.392881; (6.41) with alpha 2, beta 5n = 5 x 0.043284 < 1, 1:
//   0.154355 + 0.1 / 119.270 = 0.155194 (Mz,Rd held to that of Mz alone,
//   class 3 by the bottom flange: Mel,z); row 1 My alone 0.392881.
//   class 3 (Mz 60): the linear sum at each fibre, the bottom fibre (where
//   the axial force relieves My) governing: |300 / 603.640 - 200 /
//   4620.68| + 60 / 119.270 = |0.496985 - 0.043284| + 0.503060 = 0.956761
//   (the top fibre 0.043284 + 300 / 778.755 + 0.503060 = 0.931574).
// Member (squash A fy 4620.68 kN, the web class 3 in compression; curve b
// about y, c about z):
//   Ncr,y = pi^2 210 000 x 421.474e6 / 4000^2 = 54 597.2 kN, lamda_y
//   0.290916, Phi 0.557772, chi_y 0.967429, Nb,y,Rd 4470.18 kN, n_y
//   0.044741; Ncr,z = 5657.78 kN, lamda_z 0.903712, Phi 1.080757, chi_z
//   0.597551, Nb,z,Rd 2761.09, n_z 0.072435; Cmy = Cmz = 1.
//   class 1 (Table B.1): kyy = 1 + (0.290916 - 0.2) 0.044741 = 1.004068,
//   kzz = 1 + (2 x 0.903712 - 0.6) 0.072435 = 1.087460, kyz = 0.6 kzz =
//   0.652476; My,Rk = Wpl,y fy, Mz,Rk = Wpl,z fy:
//     Mz 0:   (6.61) 0.044741 + 1.004068 x 300 / 763.590 = 0.439220
//     Mz 0.1: + 0.652476 x 0.1 / 188.146 = 0.000347: 0.439567
//   class 3: kyy = 1 + 0.6 x 0.290916 x 0.044741 = 1.007810, kzz = kyz =
//   1 + 0.6 x 0.903712 x 0.072435 = 1.039276; My,Rk = Wel,y fy (the
//   smaller modulus), Mz,Rk = Wel,z fy:
//     Mz 60:  (6.61) 0.044741 + 1.007810 x 300 / 603.640 + 1.039276 x 60
//             / 119.270 = 0.044741 + 0.500866 + 0.522818 = 1.068424
// Before, any Mz made the point and the member class 3: with Mz 0.1 the
// section row 0.45454 and (6.61) 0.54648.
void setMember(Model& m, float MzStart, float MzEnd) {
  m.steelGrade = test::kS355;
  test::setISingleSym(m, 440, 250, 260, 12, 20, 12);
  m.E = 210000;
  m.L = 4;
  m.supportCase = support::PinnedPinned;
  m.bucklingLengthFactorY = m.bucklingLengthFactorZ = 1;
  m.bucklingCurveChoiceY = m.bucklingCurveChoiceZ = 0;
  m.useVipping = 0;
  m.interactionMethod = 2;
  m.loadMode = kLoadModeEndForces;
  m.NEndforce = 200;
  m.MyEndforce[1] = m.MyEndforce[2] = 300;
  m.MzEndforce[1] = MzStart;
  m.MzEndforce[2] = MzEnd;
  m.VzEndforce[1] = m.VzEndforce[2] = 0;
  // Vy of the Mz gradient.
  m.VyEndforce[1] = m.VyEndforce[2] = (MzStart - MzEnd) / 4;
}

std::unique_ptr<Model> member(float MzStart, float MzEnd) {
  auto m = test::designModel();
  setMember(*m, MzStart, MzEnd);
  recalculate(*m);
  EXPECT_EQ(m->calcErrorText, "");
  return m;
}

TEST(ISingleSymBiaxialClass, NegligibleMzKeepsTheClassOfTheMember) {
  struct Case {
    float Mz;
    double row1;
    const char* numbers1;
  };
  for (const Case& c :
       {Case{0, 0.439220, "200.0/4470.2+1.00*300.0/(1.00*763.6)"},
        Case{0.1f, 0.439567, "200.0/4470.2+1.00*300.0/(1.00*763.6)+0.65*0.1/188.1"}}) {
    SCOPED_TRACE(c.Mz);
    auto m = member(c.Mz, c.Mz);
    EXPECT_EQ(m->sectionRow2Text[1], "IR = My,Ed/MN,y,Rd = ");
    EXPECT_EQ(m->sectionRow2Text[2], "300.0/763.6 = ");
    EXPECT_NEAR(m->sectionRow2IR, 0.392881, 2e-6);
    EXPECT_NEAR(m->kyy, 1.004068, 2e-6);
    EXPECT_NEAR(m->kzy, 0.6 * 1.004068, 2e-6);
    EXPECT_EQ(m->bucklingRow1Text[2], c.numbers1);
    EXPECT_EQ(m->bucklingRow1Text[3], "0.44");
  }
  auto m = member(0.1f, 0.1f);
  EXPECT_NEAR(m->kzz, 1.087460, 2e-6);
  EXPECT_NEAR(m->kyz, 0.652476, 2e-6);
}

// Mz 60 compresses the tip of the bottom flange (161.064 - 60 x 2.97644 =
// -17.52 MPa), which is class 3: the point takes the elastic sum at each
// fibre, the member Wel,y, Wel,z and the class 3 factors.
TEST(ISingleSymBiaxialClass, ARealMzCompressesTheOtherFlange) {
  auto m = member(60, 60);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = My,Ed/My,Rd-NEd/NRd+Mz,Ed/Mz,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "300.0/603.6-200.0/4620.7+60.0/119.3 = ");
  EXPECT_NEAR(m->sectionRow2IR, 0.956761, 2e-6);
  EXPECT_NEAR(m->kyy, 1.007810, 2e-6);
  EXPECT_NEAR(m->kzz, 1.039276, 2e-6);
  EXPECT_NEAR(m->kyz, 1.039276, 2e-6);
  EXPECT_NEAR(m->kzy, 0.8 * 1.007810, 2e-6);
  EXPECT_EQ(m->bucklingRow1Text[2], "200.0/4470.2+1.01*300.0/(1.00*603.6)+1.04*60.0/119.3");
  EXPECT_EQ(m->bucklingRow1Text[3], "1.07");
  EXPECT_EQ(m->bucklingRow1Color, kColorRed);
}

// The rows do not depend on the order of the points nor on the member
// checked before. Mz 60 kNm at x = 0 falling to 0 at L (Vy 15 kN): points
// at x = 0, L/2 and L carry Mz 60 (class 3, 0.956761 as above), 30 (the
// bottom flange's tip at 161.064 - 89.293 = +71.77 MPa: class 1) and 0.
// The member takes Mz,Ed 60 and class 3, Cmz = 0.6 (psi 0): kzz = kyz =
// 0.6 x 1.039276 = 0.623566; (6.61) 0.044741 + 0.500866 + 0.623566 x 60 /
// 119.270 = 0.044741 + 0.500866 + 0.313691 = 0.859297. On a tie the point
// checked first keeps the row: the rows' positions may differ, not their
// checks.
TEST(ISingleSymBiaxialClass, RowsDoNotDependOnThePointOrder) {
  auto forward = test::designModel();
  setMember(*forward, 60, 0);
  test::checkThreePoints(*forward, 0, 2, 4);
  recalculate(*forward);
  ASSERT_EQ(forward->calcErrorText, "");
  ASSERT_EQ(forward->lastCalcPoint, 2);

  auto backward = test::designModel();
  setMember(*backward, 60, 0);
  test::checkThreePoints(*backward, 4, 2, 0);
  recalculate(*backward);
  ASSERT_EQ(backward->calcErrorText, "");

  // A model that first checked the member under N with Mz alone.
  auto after = test::designModel();
  setMember(*after, 60, 60);
  after->MyEndforce[1] = after->MyEndforce[2] = 0;
  recalculate(*after);
  ASSERT_EQ(after->calcErrorText, "");
  setMember(*after, 60, 0);
  test::checkThreePoints(*after, 0, 2, 4);
  recalculate(*after);
  ASSERT_EQ(after->calcErrorText, "");

  EXPECT_EQ(test::resultRowsOf(*backward), test::resultRowsOf(*forward));
  EXPECT_EQ(test::resultRowsOf(*after), test::resultRowsOf(*forward));
  for (const Model* m : {forward.get(), backward.get(), after.get()}) {
    EXPECT_NEAR(m->sectionRow2IR, 0.956761, 2e-6);
    EXPECT_NEAR(m->kzz, 0.623566, 2e-6);
    EXPECT_EQ(m->bucklingRow1Text[3], "0.86");
  }
}

// Where the plastic interaction of both moments leaves no resistance in
// the sense of the load, the check takes the linear sum of 6.2.1(7), as
// it does where MN,y,Rd of one moment is 0: a negligible Mz beside N and
// My does not turn that sum into a used-up 999.99.
// The section of these tests, S355, NEd -2800 kN (tension), My +100 kNm
// (the top flange compressed) at both ends, Vz 1300 kN, L 1:
//   Vpl,z,Rd = 1.2 x 408 x 12 x 355 / sqrt(3) = 1204.2 kN < 1300: rho = 1,
//   the web between the flanges carries nothing (6.2.8(3), 6.2.10(3)).
//   The flanges alone: top 250 x 20 x 0.355 = 1775 kN, bottom 260 x 12 x
//   0.355 = 1107.6 kN; Npl,V = 2882.6 kN.
//   Under NEd = -2800 kN they carry F1 + F2 = -2800 with F1 in [-1775,
//   -1692.4]; about the gross centroid (ezel 247.868: the top flange's
//   mid-plane 182.132 mm above, the bottom's 241.868 below) the moment
//   lies between -1775 x 0.182132 + 1025 x 0.241868 = -75.4 and -1692.4 x
//   0.182132 + 1107.6 x 0.241868 = -40.3 kNm: none in the sense of +My,
//   MN,y,Rd = 0, and the linear sum.
//   MV,y,Rd: the flanges alone about their equal-area axis, C = T =
//   (1775 + 1107.6) / 2 = 1441.3 kN, the compression 16.24 mm deep in the
//   top flange: 1441.3 x 431.88 - 333.7 x 421.88 - 1107.6 x 6 = 475.0 kNm.
//   Mz,Rd = Wpl,z fy = 529 988 x 355 = 188.1 kNm.
//   Mz 0:   2800 / 2882.6 + 100 / 475.0 = 0.9713 + 0.2105 = 1.1819
//   Mz 0.1: + 0.1 / 188.1 = 1.1824 (before: 999.99, the plastic
//           interaction of both moments finding no resistance)
TEST(ISingleSymBiaxialPlastic, WithoutResistanceInTheSenseOfTheLoadTheLinearSumStands) {
  struct Case {
    float Mz;
    double IR;
  };
  for (const Case& c : {Case{0, 1.1819}, Case{0.1f, 1.1824}}) {
    SCOPED_TRACE(c.Mz);
    auto m = test::designModel();
    setMember(*m, c.Mz, c.Mz);
    m->L = 1;
    m->NEndforce = -2800;
    m->MyEndforce[1] = m->MyEndforce[2] = 100;
    m->VzEndforce[1] = m->VzEndforce[2] = 1300;
    m->VyEndforce[1] = m->VyEndforce[2] = 0;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_NEAR(m->sectionRow2IR, c.IR, 5e-4);
    EXPECT_EQ(m->sectionRow2Text[1].rfind("IR = NEd/NRd+My,Ed/MV,y,Rd", 0), 0u)
        << m->sectionRow2Text[1];
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
