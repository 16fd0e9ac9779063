// Channels under axial force with bending (EN 1993-1-1 6.2.9.1(2)): MN,Rd
// from the channel's own plastic stress distribution; (6.33) to (6.38) and
// the exponents 2 and 5 n of (6.41) are given for I and H sections only.
// A channel's web lies at its back, so an axial force moves its plastic
// axis about z at once, and the reduction depends on the side Mz
// compresses: positive Mz compresses the back of the web, negative Mz the
// flange tips. Through the whole recalculation, end forces, gamma M0 = 1.
//
// UPE 300, S235 (EN 10365: h 300, b 100, tw 9.5, tf 15, r 15; from the
// dimensions, two root fillets of (1 - pi/4) 15^2 = 48.29 mm2):
//   A = 2 x 100 x 15 + 270 x 9.5 + 96.57 = 5661.57 mm2, Npl = 1330.47 kN
//   et = 28.866 mm from the back; Iz = 5.37652e6 mm4; Wpl,z = 136 714 mm3,
//   Mpl,z,Rd = 32.128 kNm; Wpl,y = 100 x 15 x 285 + 9.5 x 270^2 / 4 + 2 (135
//   x 48.29 - 161.78) = 613 351 mm3, Mpl,y,Rd = 144.137 kNm
//   classes: web d / tw = 240 / 9.5 = 25.3 < 33, flanges c / tf = 75.5 / 15
//   = 5.0 < 9: class 1 under every action below.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/sections/rolled/rolled_fixture.h"
#include "run/calc_section.h"
#include "run/recalculate.h"
#include "sections/rolled/i_design.h"
#include "sections/tables/table_files.h"
#include "support/point_inputs.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr int16_t kS235 = 0;
constexpr int16_t kRowUPE300 = 10;

std::unique_ptr<Model> upe300(float N, float My1, float My2, float Mz1, float Mz2) {
  auto m = test::designModel();
  m->sectionType = section::UPE;
  m->rowUPE = kRowUPE300;
  m->steelGrade = kS235;
  m->E = 210000;
  m->L = 1;
  m->supportCase = support::PinnedPinned;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
  m->useVipping = 0;
  m->interactionMethod = 2;
  m->loadMode = kLoadModeEndForces;
  m->NEndforce = N;
  m->MyEndforce[1] = My1, m->MyEndforce[2] = My2;
  m->MzEndforce[1] = Mz1, m->MzEndforce[2] = Mz2;
  m->VzEndforce[1] = m->VzEndforce[2] = (My1 - My2) / 1;
  m->VyEndforce[1] = m->VyEndforce[2] = (Mz1 - Mz2) / 1;
  recalculate(*m);
  EXPECT_EQ(m->calcErrorText, "");
  EXPECT_NEAR(m->A, 5661.57, 0.05);
  EXPECT_NEAR(m->MplzRd, 32.128, 0.005);
  return m;
}

// N 532.2 kN (n = 0.400), Mz +22.86 at x = 0 and -22.86 kNm at x = L (Vy
// 45.72 kN, below half of Vpl,y,Rd = 407.0 kN):
// - x = L, the tips compressed: compression (5661.57 + 532 200 / 235) / 2 =
//   3963.2 mm2 from the tips, tension 1698.4 mm2 in a strip of the web 300
//   mm high and 1698.4 / 300 = 5.661 mm deep at the back; about the
//   centroid MN,z,Rd = 2 x 235 x 1698.4 x (28.866 - 5.661 / 2) = 20.783
//   kNm: 22.86 / 20.783 = 1.09994
// - x = 0, the back compressed: the tension zone, 1698.4 mm2 at the tips,
//   reaches 43.39 mm from the back; the moment about the centroid, 34.19
//   kNm, lies above Mpl,z,Rd, which bounds it: 22.86 / 32.128 = 0.71153
// (6.38) of the I sections gave MN,z,Rd = Mpl,z,Rd (n = 0.400 < a = 0.470,
// and NEd <= hw tw fy = 602.8 kN): "22.9/32.1 = 0.71" at both ends.
TEST(ChannelReducedMoment, AboutZBySenseOfMz) {
  auto m = upe300(532.2f, 0, 0, 22.86f, -22.86f);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = Mz,Ed/MN,z,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "22.9/20.8 = ");
  EXPECT_EQ(m->sectionRow2Text[4], " > 1.0 (1.00L; Ch 6.2.9)");
  EXPECT_NEAR(m->sectionRow2IR, 1.09994, 3e-4);
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
  // The member rows, with Mz,Rk = Wpl,z fy of Table 6.7, stay below 1:
  // only the section check at x = L finds the fault.
  EXPECT_LT(m->bucklingIRMax, 1.0);

  // Single curvature with the back compressed: Mpl,z,Rd bounds MN,z,Rd.
  m = upe300(532.2f, 0, 0, 22.86f, 22.86f);
  EXPECT_EQ(m->sectionRow2Text[2], "22.9/32.1 = ");
  EXPECT_NEAR(m->sectionRow2IR, 0.71153, 3e-4);
}

// MN,y,Rd: N 266.1 kN (n = 0.200) with My at both ends. (6.33) and (6.34)
// of the I sections (266.1 <= 0.25 Npl = 332.6 and <= 0.5 hw tw fy =
// 301.4 kN) left Mpl,y,Rd unreduced. The plastic distribution must carry
// N at the centroid and no moment about z (6.2.1(6)). Its compressed zone
// holds (5661.57 + 266 100 / 235) / 2 = 3396.96 mm2; the neutral axis is
// turned 49.26 degrees from the flanges: it crosses the web's back 38.12
// mm and its inner face 49.15 mm below mid-depth, and the bottom flange's
// upper face 83.43 mm and its underside 96.35 mm from the back. Areas
// (mm2) at (y from the centroid towards the tips, z from mid-depth):
//   compressed: top flange 1500 at (21.13, 142.50), top fillet 48.29 at
//   (-16.02, 131.65), web 1697.06 at (-24.07, 45.65), bottom flange tips
//   151.61 at (65.39, -140.90)
//   in tension: web 867.94 at (-24.21, -89.26), bottom flange 1348.39 at
//   (16.16, -142.68), bottom fillet 48.29 at (-16.02, -131.65)
//   about z: 31 701 - 773 - 40 843 + 9 914 = -1 against -21 014 + 21 787 -
//   773 = 0 mm3: no moment
//   about y: 213 750 + 6 357 + 77 471 - 21 362 = 276 216 and 77 473 + 192
//   388 + 6 357 = 276 218 mm3: MN,y,Rd = 235 x 552 434 = 129.823 kNm
// My 140: 140 / 129.823 = 1.07839; My 133: 133 / 129.823 = 1.02447.
// (A band of the web 266 100 / (9.5 x 235) = 119.2 mm deep about mid-depth
// carrying N, the axis parallel to the flanges, gave 144.137 - 266 100^2 /
// (4 x 9.5 x 235) / 1e6 = 136.208 kNm; but that band lies at the back, 24.1
// mm from the centroid, and the distribution carries -6.42 kNm about z:
// "133.0/136.2 = 0.98", green.)
TEST(ChannelReducedMoment, AboutYFromThePlasticDistribution) {
  struct Case {
    float My;
    const char* numbers;
    double IR;
  };
  for (const Case& c : {Case{140, "140.0/129.8 = ", 1.07839}, Case{133, "133.0/129.8 = ", 1.02447}}) {
    SCOPED_TRACE(c.My);
    auto m = upe300(266.1f, c.My, c.My, 0, 0);
    EXPECT_EQ(m->sectionRow2Text[1], "IR = My,Ed/MN,y,Rd = ");
    EXPECT_EQ(m->sectionRow2Text[2], c.numbers);
    EXPECT_NEAR(c.My / m->sectionRow2IR, 129.823, 0.01);  // MN,y,Rd the row divides by
    EXPECT_NEAR(m->sectionRow2IR, c.IR, 2e-4);
    EXPECT_EQ(m->sectionRow2Color, kColorRed);
  }
}

// (6.41) of a channel takes the exponents 1 and 1 (6.2.9.1(6)). N 266.1 kN,
// My 70 and Mz -10 kNm (tips compressed) at both ends: the web carries
// the tension of Mz at its inner face, 10e6 x 19.366 / 5.37652e6 = 36.02
// MPa, so its axial force is 266.1 - 36.02 x 240 x 9.5 / 1000 = 183.97 kN,
// alpha = 0.5 (1 + 183 970 / (240 x 9.5 x 235)) = 0.67168, class 1 limit
// 396 / (13 alpha - 1) = 51.2 > 25.3: class 1.
//   MN,y,Rd = 129.823 kNm (above); MN,z,Rd with the tips compressed: 2264.6
//   mm2 of tension at the back, the plastic axis 7.549 mm from it, 26.706
//   kNm about the centroid
//   70 / 129.823 + 10 / 26.706 = 0.53920 + 0.37444 = 0.91364
// (with MN,y,Rd = 136.208 of the axis parallel to the flanges: 0.88837; with
// the exponents 2 and 1 of an I section: 0.66518; with the I section's MN,Rd
// as well, (70 / 144.1)^2 + 10 / 32.1 = 0.547)
TEST(ChannelReducedMoment, BiaxialExponentsOne) {
  auto m = upe300(266.1f, 70, 70, -10, -10);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = (My,Ed/MN,y,Rd)^alfa  + (Mz,Ed/MN,z,Rd)^beta = ");
  EXPECT_EQ(m->sectionRow2Text[2], "(70.0/129.8)^1.00+(10.0/26.7)^1.00 = ");
  EXPECT_NEAR(m->sectionRow2IR, 0.91364, 3e-4);
}

// An axial force at or above the section's plastic resistance leaves no
// plastic distribution: MN,Rd is 0, not the moment of the outermost axis
// the search stops at (about 1e-13 kNm, "10.0/0.0 = 508998621069312.00"),
// and the row takes the linear sum of 6.2.1(7). UNP 200, S235 (EN 10365
// catalogue: A 32.2 cm2, Wpl,y 228 cm3, Wpl,z 51.8 cm3; web d / tw = 154 /
// 8.5 = 18.1, class 1 about both axes): Npl,Rd = 756.7 kN, Mpl,y,Rd =
// 53.58 kNm, Mpl,z,Rd = 12.17 kNm. N = -800 kN (tension):
//   with My 10 kNm: 800 / 756.7 + 10 / 53.58 = 1.0572 + 0.1866 = 1.2438
//   with Mz 2 kNm (the back compressed): 800 / 756.7 + 2 / 12.17 = 1.0572
//   + 0.1643 = 1.2215
// (the catalogue's three figures leave the ratios within 0.002).
TEST(ChannelReducedMoment, AnAxialForceThatUsesUpTheSectionLeavesTheLinearSum) {
  struct Case {
    float My, Mz;
    const char* formula;
    double IR;
  };
  for (const Case& c : {Case{10, 0, "IR = NEd/NRd+My,Ed/My,Rd = ", 1.2438},
                        Case{0, 2, "IR = NEd/NRd+Mz,Ed/Mz,Rd = ", 1.2215}}) {
    SCOPED_TRACE(c.formula);
    auto m = test::designModel();
    ASSERT_TRUE(readAllProfiles(*m).empty());
    m->sectionType = section::UNP;
    m->rowUNP = 6;
    m->steelGrade = kS235;
    m->L = 3;
    m->useVipping = 0;
    m->loadMode = kLoadModeEndForces;
    m->NEndforce = -800;
    m->MyEndforce[1] = m->MyEndforce[2] = c.My;
    m->MzEndforce[1] = m->MzEndforce[2] = c.Mz;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    ASSERT_FLOAT_EQ(m->h, 200);
    EXPECT_EQ(m->sectionRow2Text[1], c.formula);
    EXPECT_EQ(m->sectionRow2Text[2].find("/0.0"), std::string::npos) << m->sectionRow2Text[2];
    EXPECT_NEAR(m->sectionRow2IR, c.IR, 2e-3);
    // MN,Rd of the point itself (class 1, NEd = -800 kN) is 0.
    ASSERT_DOUBLE_EQ(m->NEd, -800);
    const PointInputs p = test::atPoint(*m, {.cls = 1, .MyEd = c.My, .MzEd = c.Mz});
    EXPECT_EQ(c.My != 0 ? MNyRdChannel(*m, p, MVyRdI(*m, p)) : MNzRdChannel(*m, p, MVzRdI(*m, p)),
              0.0);
  }
}

// The class about z differs with the sense of Mz. PFC 430 x 100 x 64, S460
// (h 430, b 100, tw 11, tf 19, r 15; epsilon 0.714751): web d / tw = 362 /
// 11 = 32.91 > 42 epsilon = 30.02, flanges c / tf = 74 / 19 = 3.9 < 9
// epsilon. Under Mz alone the plastic axis lies 8208.57 / 2 / 430 = 9.545
// mm from the back, within the web's 11 mm:
// - Mz > 0 compresses the back: the web's plate is compressed (9.5 of its
//   11 mm; elastically 10e6 x 26.205 / 7.2246e6 = 36.3 MPa at the back):
//   a web in uniform compression, class 4; the flanges lie in the tension
//   zone, class 1;
// - Mz < 0 compresses the tips: the web's plate is in tension but for 1.5
//   mm, class 1; the outstands are wholly compressed (alpha = 1), 3.9 < 9
//   epsilon: class 1.
// Bending about z alone takes the less favourable: class 4.
TEST(ChannelReducedMoment, ClassAboutZBySense) {
  auto m = test::designModel();
  ASSERT_TRUE(readAllProfiles(*m).empty());
  m->sectionType = section::PFC;
  m->britishChannelProfileType = 1;
  m->rowPFC = 0;
  m->steelGrade = 12;
  calcSection(*m);
  ASSERT_FLOAT_EQ(m->h, 430);
  EXPECT_NEAR(channelPlasticAxisZ(*m, 0, true), 9.545, 0.01);
  EXPECT_NEAR(channelPlasticAxisZ(*m, 0, false), 9.545, 0.01);
  EXPECT_EQ(classifyChannelNMz(*m, 0, 10), 4);
  EXPECT_EQ(partClassesChannelNMz(*m, 0, 10).web, 4);
  EXPECT_EQ(partClassesChannelNMz(*m, 0, 10).flange, 1);
  EXPECT_EQ(classifyChannelNMz(*m, 0, -10), 1);
  EXPECT_EQ(classifyChannelNMzEitherSense(*m, 0, 10), 4);
  EXPECT_EQ(m->sectionClassMz, 4);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
