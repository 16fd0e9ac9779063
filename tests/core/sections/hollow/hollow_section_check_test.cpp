// Cross-section checks of hollow sections at the calculation points
// (EN 1993-1-1 6.2), worked by hand on the SHS 100x100x5 in S355 with
// gamma M0 = 1.0 (see hollow_resistance_test.cpp):
//   Nc,Rd = Nt,Rd = 663.85 kN, My,Rd = Mz,Rd = 23.572 kNm (class 1),
//   Vz,Rd = Vy,Rd = 191.637 kN, Wel = 55 800 mm3 (Mel,Rd = 19.809 kNm)
// NEd = 200 kN: n = 0.301273, aw = af = 0.465241,
//   MN,Rd = 23.572 x 0.698727 / 0.767380 = 21.4632 kNm,
//   alpha = beta = 1.66 / (1 - 1.13 x 0.0907654) = 1.849716
// Vz = 150 kN: rho = (300 / 191.637 - 1)^2 = 0.319745; the shear area of
//   Vz, A h / (b + h) = 935 mm2, is the webs 2 hw t = 900 mm2 and half
//   the corners, which give 1700 of the 3400 mm3 of Wpl,y the walls leave
//   (hollow_resistance_test.cpp):
//   MV,y,Rd = 23.572 - 0.319745 x 21 950 x 355e-6 = 21.0805 kNm;
//   (6.39) for the section whose shear area carries (1 - rho) fy
//   (6.2.10(3)): 298.961 mm2 lost, Npl,V,Rd = 1571.039 x 0.355 = 557.719
//   kN, n = 200 / 557.719 = 0.358604, aw = (1870 - 1000 - 0.319745 x 900)
//   / 1571.039 = 0.370602 (the corners lie in the flanges 2 b t),
//   MVN,y,Rd = 21.0805 x 0.641396 / 0.814699 = 16.5962 kNm; the plastic
//   distribution of the reduced section (webs at 0.680255 fy, the corners
//   at 0.840128 fy) keeps more of it under N (0.803565 of its MV against
//   0.880498 for the whole section, whose (6.39) 0.910536 stands above
//   it: 21.0805 x 0.803565 x 1.034115 = 17.5174), so (6.39) governs
//   (n and aw of the gross section gave 19.1945; the webs alone without the
//   corners 16.7874)
//
// A point takes the resistances of its class under NEd with its moment
// (EN 1993-1-1 5.5.2(2), 6.2.9.2, 6.2.9.3), worked on the CFRHS 200x100x4
// cold formed in S355 (A 2295 mm2, Iy 1200 cm4, Wpl,y 148.0 cm3; r = 8:
// d = 184, c = 84, hw = 192; see hollow_resistance_test.cpp):
//   webs d / t = 46 > 42 epsilon = 34.17: class 4 in compression,
//     Aeff = 1974.98 mm2, Nc,Rd = 701.117 kN; 46 <= 72 epsilon: class 1
//     in bending about y, Mpl,y,Rd = 52.540 kNm
//   Npl,Rd = 2295 x 355 = 814.725 kN; Wel,y = 1200e4 / 100 = 120 000 mm3
//     = Weff,y (the flanges, c / t = 21, stay whole): Mel,y,Rd = 42.600 kNm
//   about z the compressed web is slender: Meff,z,Rd = 24.5829 kNm
// Class under N with My, both webs carrying N (Table 5.2 sheet 1):
//   N 216, My 31.3: alpha = 0.5 (1 + 216000 / (2 x 184 x 4 x 355))
//     = 0.706675, class 2 limit 456 epsilon / (13 alpha - 1) = 45.32 < 46;
//     sN = 94.118, sM = 31.3e6 / 1200e4 x 92 = 239.967 MPa, psi =
//     (239.967 - 94.118) / (-334.085) = -0.436564, class 3 limit 42 epsilon
//     / (0.67 + 0.33 psi) = 64.97: class 3.
//     sigma = 94.1 + 260.8 = 355.0 MPa: 216 / 814.725 + 31.3 / 42.6
//     = 0.265120 + 0.734742 = 0.999862 (with Aeff fy 1.042822; the
//     pure-bending Mpl,y,Rd and Aeff gave 0.308080 + 0.595737 = 0.903816)
//     n = 0.265120: alpha = beta = 1.66 / (1 - 1.13 n^2) = 1.803223
//   N 400, My 5: alpha = 0.882731, sN = 174.292, sM = 38.333, psi =
//     -135.959 / -212.625 = 0.639428, class 3 limit 38.79 < 46: class 4,
//     400 / 701.117 + 5 / 42.6 = 0.570518 + 0.117371 = 0.687889 (with the
//     pure-bending Mpl,y,Rd 0.665684); n = 0.490963: 2.281413
//   N 216, My 31.3, Mz 2: one class under all three (5.5.2(6)). The web
//     that Mz compresses (y = 48) takes 2e6 x 48 / 410.8e4 = 23.369 MPa
//     more: -357.454 and +122.480 MPa at the ends of d, psi -0.342648;
//     in the plastic distribution (walls on their mid-lines, N / fy =
//     608.45 mm2) the axis crosses the webs at z_R = -49.633 and z_L =
//     26.423 (z_R + z_L = -608.45 / 8; Mz / My = 384 (z_L - z_R) / (140 559
//     - 2 (z_L - z_R)^2) = 2 / 31.3), the outer face of that web at z =
//     -49.633 - 2 x 76.056 / 96 = -51.218: alpha = (92 + 51.218) / 184 =
//     0.778356, class 2 limit 456 epsilon / (13 alpha - 1) = 40.69 < 46,
//     class 3 limit 42 epsilon / (0.67 + 0.33 psi) = 61.36: class 3 (the
//     flanges, c / t = 21, class 1). The linear sum with A fy and Wel, Mz,Rd
//     too that of class 3, Wel,z fy = 410.8e4 / 50 x 355 / 1e6 = 29.1668
//     kNm: 0.265120 + 0.734742 + 2 / 29.1668 = 0.265120 + 0.734742 +
//     0.068571 = 1.068433. (1.081220 before, with Mz,Rd held to that of Mz
//     alone, the webs uniformly compressed, Meff,z,Rd 24.5829, in the row
//     that names class 3. Taking the webs as uniformly compressed, the
//     class of N with Mz alone, made the point class 4: 0.308080 +
//     0.734742 + 0.081358 = 1.124179.)
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "checks/result_row.h"
#include "core/sections/hollow/hollow_fixture.h"
#include "core/sections/section_rows.h"
#include "model/float_faults.h"
#include "run/recalculate.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::ExpectedRow;

constexpr ExpectedRow kEmpty{"", "", "", "", 0, 0};

struct OnePointCase {
  const char* name;
  double NEd, My;
  float Mz;
  double Vz;  // < 0: exactly half of Vz,Rd
  int16_t elastic;
  std::array<ExpectedRow, 3> rows;
  double alfa;
  // The section through its chain; the SHS 100x100x5 in S355 when null.
  std::unique_ptr<Model> (*section)() = nullptr;
};

std::unique_ptr<Model> cfrhs() { return test::cfrhs200x100x4InS355(); }

std::ostream& operator<<(std::ostream& os, const OnePointCase& c) { return os << c.name; }

class HollowOnePoint : public ::testing::TestWithParam<OnePointCase> {};

// One point at x = 0.5 L; IRs within 1e-5.
TEST_P(HollowOnePoint, RowsTextsAndColours) {
  const OnePointCase& c = GetParam();
  auto m = c.section ? c.section() : test::shs100x5InS355();
  m->IRLimit = 1.0f;
  m->conservativeControl = 0;
  m->elasticDesign = c.elastic;
  calcCapacityHollow(*m);
  m->NEd = c.NEd;
  m->lastCalcPoint = 0;
  m->calcPointX[0] = 0.5f;
  m->MyEdAtPoints[0] = c.My;
  m->MzEdAtPoints[0] = c.Mz;
  m->VyEdAtPoints[0] = 0;
  m->VzEdAtPoints[0] = c.Vz < 0 ? 0.5 * m->VzRd : c.Vz;
  clearFloatingPointFaults();
  checkSectionHollow(*m);
  formatCheckRows(*m);
  EXPECT_EQ(raisedFloatingPointFaults(), 0);
  EXPECT_NEAR(m->alfaBiaxial, c.alfa, 1e-6);
  EXPECT_EQ(m->betaBiaxial, static_cast<float>(m->alfaBiaxial));

  test::expectSectionRows(*m, c.rows, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    HollowSectionCheck, HollowOnePoint,
    ::testing::Values(
        // N + My, plastic: 12 / 21.4632 = 0.559097; My alone 12 / 23.572
        // = 0.509078 beats N alone 0.301273; Vz 10 / 191.637 = 0.052182.
        OnePointCase{"AxialForceWithMy", 200, 12, 0, 10, 0,
                     {ExpectedRow{"IR = My,Ed/My,Rd = ", "12.0/23.6 = ", "0.51",
                                  " < 1.0 (0.50L; Ch 6.2.5)", kColorGreen, 0.509078},
                      ExpectedRow{"IR = My,Ed/MN,y,Rd = ", "12.0/21.5 = ", "0.56",
                                  " < 1.0 (0.50L; Ch 6.2.9)", kColorGreen, 0.559097},
                      ExpectedRow{"IR = Vz,Ed/Vz,Rd = ", "10.0/191.6 = ", "0.05",
                                  " < 1.0 (0.50L; Ch 6.2.6)", kColorGreen, 0.052182}},
                     1.849716},
        // Vz exactly 0.5 Vz,Rd: the MV wording and clause, rho = 0.
        OnePointCase{"ShearAtHalfTheResistance", 0, 12, 0, -1, 0,
                     {ExpectedRow{"IR = My,Ed/MV,y,Rd = ", "12.0/23.6 = ", "0.51",
                                  " < 1.0 (0.50L; Ch 6.2.8)", kColorGreen, 0.509078},
                      kEmpty,
                      ExpectedRow{"IR = Vz,Ed/Vz,Rd = ", "95.8/191.6 = ", "0.50",
                                  " < 1.0 (0.50L; Ch 6.2.6)", kColorGreen, 0.5}},
                     1.66},
        // High shear with axial force: 12 / 16.5962 = 0.723056; My alone
        // 12 / 21.0805 = 0.569247; Vz 150 / 191.637 = 0.782730.
        OnePointCase{"HighShearWithAxialForce", 200, 12, 0, 150, 0,
                     {ExpectedRow{"IR = My,Ed/MV,y,Rd = ", "12.0/21.1 = ", "0.57",
                                  " < 1.0 (0.50L; Ch 6.2.8)", kColorGreen, 0.569247},
                      ExpectedRow{"IR = My,Ed/MVN,y,Rd = ", "12.0/16.6 = ", "0.72",
                                  " < 1.0 (0.50L; Ch 6.2.9)", kColorGreen, 0.723056},
                      ExpectedRow{"IR = Vz,Ed/Vz,Rd = ", "150.0/191.6 = ", "0.78",
                                  " < 1.0 (0.50L; Ch 6.2.6)", kColorGreen, 0.782730}},
                     1.849716},
        // N + My + Mz: 2 x 0.559097^1.849716 = 2 x 0.341133 = 0.682266,
        // above N + My (0.559097).
        OnePointCase{"AxialForceWithBothMoments", 200, 12, 12, 0, 0,
                     {ExpectedRow{"IR = My,Ed/My,Rd = ", "12.0/23.6 = ", "0.51",
                                  " < 1.0 (0.50L; Ch 6.2.5)", kColorGreen, 0.509078},
                      ExpectedRow{"IR = (My,Ed/MN,y,Rd)^alfa  + (Mz,Ed/MN,z,Rd)^beta = ",
                                  "(12.0/21.5)^1.85+(12.0/21.5)^1.85 = ", "0.68",
                                  " < 1.0 (0.50L; Ch 6.2.9)", kColorGreen, 0.682266},
                      kEmpty},
                     1.849716},
        // Biaxial bending alone: alpha = beta = 1.66,
        // 2 x 0.509078^1.66 = 0.652068.
        OnePointCase{"BiaxialBending", 0, 12, 12, 0, 0,
                     {ExpectedRow{"IR = My,Ed/My,Rd = ", "12.0/23.6 = ", "0.51",
                                  " < 1.0 (0.50L; Ch 6.2.5)", kColorGreen, 0.509078},
                      ExpectedRow{"IR = [My,Ed/My,Rd]^alfa + [Mz,Ed/Mz,Rd]^beta = ",
                                  "[12.0/23.6]^1.66+(12.0/23.6)^1.66 = ", "0.65",
                                  " < 1.0 (0.50L; Ch 6.2.5/6.2.9)", kColorGreen, 0.652068},
                      kEmpty},
                     1.66},
        // n = 1.02 (NEd = 677.127 kN): MN,y,Rd = 0, the linear sum
        // 1.02 + 5 / 23.572 = 1.232116, red; the exponents capped at 6.
        OnePointCase{"AxialForceAboveTheResistance", 677.127, 5, 0, 0, 0,
                     {ExpectedRow{"IR = NEd/NRd = ", "677.1/663.9 = ", "1.02",
                                  " > 1.0 (0.50L; Ch 6.2.4)", kColorRed, 1.02},
                      ExpectedRow{"IR = NEd/NRd+My,Ed/My,Rd = ", "677.1/663.9+5.0/23.6 = ",
                                  "1.23", " > 1.0 (0.50L; Ch 6.2.1/6.2.9)", kColorRed,
                                  1.232116},
                      kEmpty},
                     6},
        // The same with both moments: 1.02 + 2 x 0.212116 = 1.444232.
        OnePointCase{"AxialForceAboveTheResistanceBothMoments", 677.127, 5, 5, 0, 0,
                     {ExpectedRow{"IR = NEd/NRd = ", "677.1/663.9 = ", "1.02",
                                  " > 1.0 (0.50L; Ch 6.2.4)", kColorRed, 1.02},
                      ExpectedRow{"IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ",
                                  "677.1/663.9+5.0/23.6+5.0/23.6 = ", "1.44",
                                  " > 1.0 (0.50L; Ch 6.2.1/6.2.9)", kColorRed, 1.444232},
                      kEmpty},
                     6},
        // elasticDesign: the class 1 section takes the linear sum with its
        // elastic resistance, 0.301273 + 12 / 19.809 = 0.907058 (the
        // plastic form on the elastic moment would show 12 / 19.809 =
        // 0.61, the axial force lost). My alone: 12 / 19.809 = 0.605785.
        OnePointCase{"ElasticDesign", 200, 12, 0, 0, kTrue,
                     {ExpectedRow{"IR = My,Ed/My,Rd = ", "12.0/19.8 = ", "0.61",
                                  " < 1.0 (0.50L; Ch 6.2.5)", kColorGreen, 0.605785},
                      ExpectedRow{"IR = NEd/NRd+My,Ed/My,Rd = ", "200.0/663.9+12.0/19.8 = ",
                                  "0.91", " < 1.0 (0.50L; Ch 6.2.1/6.2.9)", kColorGreen,
                                  0.907058},
                      kEmpty},
                     1.849716},
        // The points of the CFRHS in their classes under N with My.
        OnePointCase{"ClassThreePointTakesWelAndTheGrossArea", 216, 31.3, 0, 0, 0,
                     {ExpectedRow{"IR = My,Ed/My,Rd = ", "31.3/52.5 = ", "0.60",
                                  " < 1.0 (0.50L; Ch 6.2.5)", kColorGreen, 0.595737},
                      ExpectedRow{"IR = NEd/NRd+My,Ed/My,Rd = ", "216.0/814.7+31.3/42.6 = ",
                                  "1.00", " < 1.0 (0.50L; Ch 6.2.1/6.2.9; class 3)", kColorGreen,
                                  0.999862},
                      kEmpty},
                     1.803223, cfrhs},
        OnePointCase{"ClassFourPointTakesWeffAndAeff", 400, 5, 0, 0, 0,
                     {ExpectedRow{"IR = NEd/NRd = ", "400.0/701.1 = ", "0.57",
                                  " < 1.0 (0.50L; Ch 6.2.4)", kColorGreen, 0.570518},
                      ExpectedRow{"IR = NEd/NRd+My,Ed/My,Rd = ", "400.0/701.1+5.0/42.6 = ",
                                  "0.69", " < 1.0 (0.50L; Ch 6.2.1/6.2.9; class 4)", kColorGreen,
                                  0.687889},
                      kEmpty},
                     2.281413, cfrhs},
        OnePointCase{"BothMomentsTakeTheClassesOfTheirPoint", 216, 31.3, 2, 0, 0,
                     {ExpectedRow{"IR = My,Ed/My,Rd = ", "31.3/52.5 = ", "0.60",
                                  " < 1.0 (0.50L; Ch 6.2.5)", kColorGreen, 0.595737},
                      ExpectedRow{"IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ",
                                  "216.0/814.7+31.3/42.6+2.0/29.2 = ", "1.07",
                                  " > 1.0 (0.50L; Ch 6.2.1/6.2.9; class 3)", kColorRed, 1.068433},
                      kEmpty},
                     1.803223, cfrhs}),
    [](const auto& info) { return std::string(info.param.name); });

// EN 1993-1-1 6.2.9.1(6): at n = 0.96 the formula 1.66 / (1 - 1.13 n^2)
// has the denominator 1 - 1.04141 < 0; the exponents are 6, the cap.
// At n = 0.5: 1.66 / 0.7175 = 2.313589.
TEST(HollowSectionCheck, BiaxialExponentsAreCappedAt6) {
  auto m = test::shs100x5InS355();
  m->lastCalcPoint = 0;
  m->MyEdAtPoints[0] = m->MzEdAtPoints[0] = 0;
  m->VyEdAtPoints[0] = m->VzEdAtPoints[0] = 0;
  for (auto [n, alfa] : {std::pair{0.96, 6.0}, std::pair{0.5, 2.313589}, std::pair{-0.96, 6.0}}) {
    SCOPED_TRACE(n);
    m->NEd = n * m->NtRd;
    checkSectionHollow(*m);
    formatCheckRows(*m);
    EXPECT_NEAR(m->alfaBiaxial, alfa, 1e-6);
    EXPECT_NEAR(m->betaBiaxial, alfa, 1e-6);
  }
}

// The axial force is the same everywhere: its row quotes calculation point
// 5 (0.50 of the eleven even points), or the last of fewer points.
TEST(HollowSectionCheck, AxialRowQuotesPoint5) {
  auto m = test::shs100x5InS355();
  m->NEd = -100;  // tension: 100 / 663.85 = 0.150636
  m->lastCalcPoint = 10;
  for (int i = 0; i <= 10; ++i) {
    m->calcPointX[i] = float(i / 10.0);
    m->MyEdAtPoints[i] = m->MzEdAtPoints[i] = 0;
    m->VyEdAtPoints[i] = m->VzEdAtPoints[i] = 0;
  }
  checkSectionHollow(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow1Text[1], "IR = NEd/NRd = ");
  // |NEd|, as the ratio takes it; the clause names the tension.
  EXPECT_EQ(m->sectionRow1Text[2], "100.0/663.9 = ");
  EXPECT_EQ(m->sectionRow1Text[3], "0.15");
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.50L; Ch 6.2.3)");
  EXPECT_EQ(m->NRd, m->NtRd);

  m->lastCalcPoint = 2;
  m->calcPointX[2] = 0.6f;
  checkSectionHollow(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.60L; Ch 6.2.3)");
}

// The linear sum for every combined check with conservativeControl on:
// 0.301273 + 12 / 23.572 = 0.810351.
TEST(HollowSectionCheck, ConservativeControlTakesTheLinearSum) {
  auto m = test::shs100x5InS355();
  m->conservativeControl = kTrue;
  m->NEd = 200;
  m->lastCalcPoint = 0;
  m->calcPointX[0] = 0.5f;
  m->MyEdAtPoints[0] = 12;
  m->MzEdAtPoints[0] = 0;
  m->VyEdAtPoints[0] = m->VzEdAtPoints[0] = 0;
  checkSectionHollow(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/My,Rd = ");
  EXPECT_NEAR(m->sectionRow2IR, 0.810351, 1e-5);
}

// Table 5.2 measures alpha over the flat part d of the webs. RHS 400x200x10
// hot finished in S355 (A 11 492.7 mm2, Iy 23 914.29 cm4 with its corners;
// d = 400 - 3 x 10 = 370, d / t = 37; hw = 380), N 1850 kN, My 300 kNm:
//   over d: alpha = 0.5 (1 + 1 850 000 / (2 x 370 x 10 x 355)) = 0.852113,
//     class 2 limit 456 epsilon / (13 alpha - 1) = 36.82 < 37; sN = 160.97,
//     sM = 300e6 / 23914.29e4 x 185 = 232.08, psi = -0.180911, class 3
//     limit 42 epsilon / (0.67 + 0.33 psi) = 55.99: class 3,
//     1850 / 4079.91 + 300 / 424.48 = 0.453442 + 0.706749 = 1.160191, red
//   (over hw, alpha 0.842847 and the class 2 limit 37.26 made it class 2
//   and MN,y,Rd gave 300 / 382.9 = 0.78, green)
TEST(HollowSectionCheck, AlphaIsMeasuredOverTheFlatPartOfTheWebs) {
  auto m = test::designModel();
  m->tableRHS[150] = {0, 400, 200, 10, 114.927f, 23914.29f, 8084.25f, 1480.14f, 910.87f, 20000};
  m->rowRHS = 150;
  m->rhsOrientation = 1;
  m->sectionType = section::RHS;
  m->steelGrade = test::kGradeS355;
  test::calcHollowSection(*m);
  ASSERT_FLOAT_EQ(m->d, 370);
  EXPECT_EQ(classifyHollowNMy(*m, 1850, 300), 3);
  test::onePoint(*m, 1850, 300);
  checkSectionHollow(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/My,Rd = ");
  EXPECT_NEAR(m->sectionRow2IR, 1.160191, 2e-5);
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
}

// Biaxial bending without axial force on a section whose classes of bending
// alone differ (class 1 about y, class 3 about z): the section takes the
// class of both moments together (EN 1993-1-1 5.5.2), not the class of
// the negligible one alone. Welded box 400 x
// 200, webs 11, flanges 16, no overhang, S355 (epsilon 0.813616), L = 4 m,
// pinned, My +560 / -560 and Mz +20 / -20 kNm (Vz 280 kN and Vy 10 kN,
// below half the shear resistances), Annex B:
//   A = 2 x 200 x 16 + 2 x 368 x 11 = 14 496 mm2; Iy = 2 (200 x 16^3 / 12
//   + 3200 x 192^2) + 2 x 11 x 368^3 / 12 = 327.432e6 mm4, Wel,y = 1 637
//   161 mm3, Mel,y,Rd = 581.192 kNm; Wpl,y = 200 x 16 x 384 + 2 x 11 x
//   368^2 / 4 = 1 973 632 mm3, Mpl,y,Rd = 700.639 kNm; Iz = 2 x 16 x 200^3
//   / 12 + 2 (368 x 11^3 / 12 + 4048 x 94.5^2) = 93.714e6 mm4, Wel,z = 937
//   143 mm3, Mel,z,Rd = 332.686 kNm
//   about y class 1 (flange c / tf = 178 / 16 = 11.1 < 33 epsilon = 26.85;
//   webs d / tw = (400 - 2 (16 + 5)) / 11 = 32.5 < 72 epsilon = 58.6);
//   about z class 3 (the webs in uniform compression: 38 epsilon = 30.92 <
//   32.5 <= 42 epsilon = 34.17)
// Under both moments together the webs are not in uniform compression:
// at x = 0 the web on the side Mz compresses carries My's gradient, about
// +-560e6 x 184 / 327.432e6 = +-315 N/mm2, beside Mz's 20e6 x 94.5 /
// 93.714e6 = 20 N/mm2 (5.5.2: the class from the stresses at the part's own
// position). Its plastic alpha stays near 0.53: 396 epsilon / (13 alpha - 1)
// = 54.6 > 32.5, class 1; the flanges stay class 1. The section is class 1
// under both moments, no class 3 from a Mz that hardly stresses the webs.
// Section at x = 0, (6.41) with alfa = beta = 1.66 (n = 0), both moments
// by the class of the point's actions, 1: Mz,Rd = Mpl,z,Rd with Wpl,z
// (below) = 385.201 kNm, as the member rows take it, not Mel,z,Rd of
// bending about z alone (class 3) in a row that names class 1:
//   (560 / 700.639)^1.66 + (20 / 385.201)^1.66 = 0.689400 + 0.007370
//   = 0.696770, green
//   (with Mel,z,Rd 332.686: 0.698837; class 3 throughout would give 560 /
//   581.192 + 20 / 332.686 = 1.0237)
// Member, class 1 (Table B.1, hollow sections; psi = -1 for both: Cmy =
// Cmz = 0.4; without axial force kyy = Cmy, kzz = Cmz, kyz = 0.6 kzz, kzy
// = 0.6 kyy), Mz,Rk = Wpl,z fy with Wpl,z = 2 x 16 x 200^2 / 4 + 2 x 368 x
// 11 x 94.5 = 1 085 072 mm3, 385.201 kNm:
//   (6.61) 0.4 x 560 / 700.639 + 0.24 x 20 / 385.201 = 0.319708 + 0.012461
//   = 0.332169
TEST(HollowSectionCheck, BiaxialBendingTakesTheClassOfBothMomentsTogether) {
  auto m = test::designModel();
  m->sectionType = section::Box;
  m->hBox = 400, m->bBox = 200, m->aBox = 0, m->twBox = 11, m->tfBox = 16;
  m->steelGrade = test::kGradeS355;
  m->E = 210000;
  m->L = 4;
  m->supportCase = support::PinnedPinned;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
  m->useVipping = 0;
  m->interactionMethod = 2;
  m->loadMode = kLoadModeEndForces;
  m->NEndforce = 0;
  m->MyEndforce[1] = 560, m->MyEndforce[2] = -560;
  m->MzEndforce[1] = 20, m->MzEndforce[2] = -20;
  m->VzEndforce[1] = m->VzEndforce[2] = 280;
  m->VyEndforce[1] = m->VyEndforce[2] = 10;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_EQ(m->sectionClassMy, 1);
  ASSERT_EQ(m->sectionClassMz, 3);  // bending about z alone
  EXPECT_NEAR(m->MelyRd, 581.192, 0.01);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = [My,Ed/My,Rd]^alfa + [Mz,Ed/Mz,Rd]^beta = ");
  EXPECT_EQ(m->sectionRow2Text[2], "[560.0/700.6]^1.66+(20.0/385.2)^1.66 = ");
  EXPECT_NEAR(m->sectionRow2IR, 0.696770, 5e-5);
  EXPECT_EQ(m->sectionRow2Color, kColorGreen);
  EXPECT_NEAR(m->bucklingIRMax, 0.332169, 2e-5);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
