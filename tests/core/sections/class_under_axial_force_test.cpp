// The class of a section under its own axial force and bending (EN
// 1993-1-1 5.5.2(2)) in the cross-section checks of the I sections and in
// (6.61) and (6.62) of every family that shares them: a point of class 3
// takes Wel (6.2.9.2), one of class 4 Weff and Aeff (6.2.9.3), and the
// member rows take the resistances of Table 6.7 and the forms of Annex B
// for the class of the member's combination, not the class of bending
// alone. gamma M0 = gamma M1 = 1.
//
// IPE 600 in S355 (EN 10365: h 600, b 220, tw 12, tf 19, r 24; fy 355 for
// tf 19, epsilon = 0.81362):
//   A = 2 x 220 x 19 + 562 x 12 + (4 - pi) 24^2 = 15 598.44 mm2, Npl,Rd =
//   5537.45 kN; Iy = 92 083 cm4 (92 080 tabulated), Wel,y = Iy / 300 =
//   3.0694e6 mm3, Wel,y fy = 1089.65 kNm; Wpl,y = 3512.4 cm3, Mpl,y,Rd =
//   1246.90 kNm; Iz = 3387 cm4, Wel,z = Iz / 110 = 307.94e3 mm3, Wel,z fy =
//   109.32 kNm; Wpl,z = 485.65 cm3, Mpl,z,Rd = 172.41 kNm.
//   Web d = 562 - 48 = 514, d / tw = 42.83 > 42 epsilon = 34.17: class 4 in
//   compression: lamda_p = 42.83 / (28.4 x 0.81362 x 2) = 0.92686, rho =
//   (0.92686 - 0.22) / 0.92686^2 = 0.82282, Aeff = 15 598.44 - 0.17718 x
//   514 x 12 = 14 505.6 mm2, Nc,Rd = 5149.49 kN. In bending alone class 1
//   (d / tw < 72 epsilon = 58.6; flange c / tf = 80 / 19 = 4.2 < 9 epsilon).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "checks/result_row.h"
#include "core/sections/rolled/rolled_fixture.h"
#include "core/sections/section_rows.h"
#include "run/calc_section.h"
#include "run/recalculate.h"
#include "support/member_generator.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr int16_t kS235 = 0, kS355 = 5;
constexpr int16_t kRowIPE600 = 17, kRowHEB900 = 22;

std::unique_ptr<Model> ipe600() {
  auto m = test::designModel();
  m->sectionType = section::IPE;
  m->rowIPE = kRowIPE600;
  m->steelGrade = kS355;
  calcSection(*m);
  return m;
}

struct PointCase {
  const char* name;
  double NEd, My, Mz;
  const char* formula;
  const char* numbersStart;  // the axial term, which decides the class
  double IR;
};

std::ostream& operator<<(std::ostream& os, const PointCase& c) { return os << c.name; }

class IPE600Point : public ::testing::TestWithParam<PointCase> {};

// Row 2 at one point of the IPE 600:
// - N 1500 kN with My 800 kNm: the web takes alpha over d = 514, 0.5 (1 +
//   1 500 000 / (514 x 12 x 355)) = 0.8425, class 2 limit 456 epsilon /
//   (13 alpha - 1) = 37.28 < 42.83; sigma_N = 96.16 MPa, sigma_M = 800e6 x
//   257 / 9.2083e8 = 223.28 MPa at the ends of d, psi = (223.28 - 96.16) /
//   -(223.28 + 96.16) = -0.3979, class 3 limit 34.17 / (0.67 - 0.1313) =
//   63.4 > 42.83: class 3, so
//   EN 1993-1-1 6.2.9.2 over the gross section:
//     1500 / 5537.45 + 800 / 1089.65 = 0.27088 + 0.73418 = 1.00506, red
//   (sigma = 96.2 + 260.6 = 356.8 MPa; the class of bending alone gave
//   1500 / 5149.49 + 800 / 1246.90 = 0.93288, green)
// - N 1500 kN with Mz 50 kNm: the web, on the axis of Mz, stays in uniform
//   compression, class 4: (6.44) with eN = 0 and Weff,z = Wel,z (the
//   stocky flanges lose nothing):
//     1500 / 5149.49 + 50 / 109.32 = 0.29129 + 0.45738 = 0.74867
//   (was 0.29129 + 50 / 172.41 = 0.58129)
// - both moments: Mz puts no stress in the web, which carries N + My:
//   class 3 as under N + My (the flanges, c / tf = 4.2, are class 1 under
//   any gradient), so both moments take Wel over the gross section:
//     1500 / 5537.45 + 800 / 1089.65 + 50 / 109.32
//     = 0.27088 + 0.73418 + 0.45738 = 1.46244
//   (the web taken as uniformly compressed, class 4, gave 1.48285)
// - N 300 kN with My 800 kNm and Mz 20 kNm: the web is class 1 under N + My
//   (alpha = 0.5 (1 + 300 000 / (514 x 12 x 355)) = 0.5685, class 1 limit
//   396 epsilon / (13 alpha - 1) = 50.4 > 42.83), and so is the section
//   under N + My + Mz: 6.2.9.1 with no reduction of Mpl,y (300 <= 0.25
//   Npl,Rd and 0.5 hw tw fy = 1197.1 kN) nor of Mpl,z (n = 0.054 < a):
//     N + My: 800 / 1246.90 = 0.64159, governs
//     N + Mz: 20 / 172.41 = 0.11600
//     (6.41): 0.64159^2 + 0.11600^1 = 0.52764
//   (the web taken as uniformly compressed under N + Mz made the point
//   class 4: 0.975388)
// - N 100 kN with My 800 kNm stays class 1 (alpha = 0.52088, class 1 limit
//   396 epsilon / (13 alpha - 1) = 55.8 > 42.83): 6.2.9.1 with no
//   reduction (100 <= 0.25 Npl,Rd and 0.5 hw tw fy = 1197.1 kN):
//     800 / 1246.90 = 0.64159
TEST_P(IPE600Point, RowTwoByTheClassOfThePoint) {
  const PointCase& c = GetParam();
  auto m = ipe600();
  ASSERT_EQ(m->sectionClassN, 4);
  ASSERT_EQ(m->sectionClassMy, 1);
  ASSERT_NEAR(m->A, 15598.44, 0.05);
  ASSERT_NEAR(m->NcRd, 5149.49, 0.05);
  test::onePoint(*m, c.NEd, c.My, c.Mz);
  checkSectionI(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow2Text[1], c.formula);
  EXPECT_EQ(m->sectionRow2Text[2].rfind(c.numbersStart, 0), 0u) << m->sectionRow2Text[2];
  EXPECT_NEAR(m->sectionRow2IR, c.IR, 3e-4);
  EXPECT_EQ(m->sectionRow2Color, c.IR > 1 ? kColorRed : kColorGreen);
  // The section keeps its classes of the actions alone.
  EXPECT_EQ(m->sectionClassMy, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IPE600Point,
    ::testing::Values(
        PointCase{"Class3WithMy", 1500, 800, 0, "IR = NEd/NRd+My,Ed/My,Rd = ",
                  "1500.0/5537.4+800.0/", 1.00506},
        PointCase{"Class4WithMz", 1500, 0, 50, "IR = NEd/NRd+Mz,Ed/Mz,Rd = ",
                  "1500.0/5149.5+50.0/109.3 = ", 0.74867},
        PointCase{"BothMoments", 1500, 800, 50, "IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ",
                  "1500.0/5537.4+800.0/1089.7+50.0/109.3 = ", 1.46244},
        PointCase{"Class1UnderBothMoments", 300, 800, 20, "IR = My,Ed/MN,y,Rd = ",
                  "800.0/1246.9 = ", 0.64159},
        PointCase{"SmallForceStaysClass1", 100, 800, 0, "IR = My,Ed/MN,y,Rd = ", "800.0/1246.9 = ",
                  0.64159}),
    [](const auto& info) { return std::string(info.param.name); });

// --- members through the recalculation ----------------------------------------

struct MemberCase {
  const char* name;
  int16_t sectionType, row, grade;
  float L, N, MyStart, MyEnd;
  double kyy, kzy;
  const char* ratio61;
  const char* ratio62;
  const char* MyRd;  // My,Rk / gamma M1 as row 2 shows it, its first digits
  double IRMax;      // (6.62)
  double sectionIR;  // row 2 of the section control
  // The clause of (6.62): the class it names, each term's where Nb,Rd of
  // the section in compression is of another kind than the moment's.
  const char* clause62;
};

std::ostream& operator<<(std::ostream& os, const MemberCase& c) { return os << c.name; }

class ClassOfTheCombination : public ::testing::TestWithParam<MemberCase> {};

// Pinned members, buckling lengths L about both axes, no lateral-torsional
// buckling, end forces, Annex B (Table B.1), E = 210 000 MPa. Flexural
// buckling keeps N,Rk of the section in compression.
//
// HEB 900, S235 (h 900, b 300, tw 18.5, tf 35 <= 40: fy 235, epsilon 1;
// from the dimensions A = 37 127.6 mm2, Iy = 494 065 cm4, Iz = 15 816 cm4,
// Wel,y = 10 979.2 cm3, Wpl,y = 12 584.1 cm3), L = 6.13 m, NEd = 4161.85
// kN, My 1148.38 kNm at x = 0 and 662.41 kNm at x = L (psi = 0.57682):
//   web d / tw = 770 / 18.5 = 41.62 < 42: class 3 in compression, class 1
//   in bending; under N + My (alpha capped at 1: 4161.85 kN > d tw fy =
//   3347.6 kN, class 2 limit 38 < 41.62; sigma_N = 112.10, sigma_M at d / 2
//   = 385 mm = 89.49 MPa, psi = 0.112, class 3 limit 59.4): class 3.
//   Section: 4161.85 / 8724.98 + 1148.38 / 2580.11 = 0.47700 + 0.44509 =
//   0.92209 (was 0.47700 + 1148.38 / 2957.26 = 0.86533)
//   Ncr,y = pi^2 E Iy / L^2 = 272 510 kN, lamda_y = 0.17893, chi_y = 1
//   (curve a); Ncr,z = 8723.5 kN, lamda_z = 1.00008, Phi = 1.13610, chi_z =
//   0.59697 (curve b), Nb,z,Rd = 5208.55 kN; Ncr,T = 18 519 kN > Ncr,z
//   Cmy = 0.6 + 0.4 x 0.57682 = 0.83073; n_y = 0.47700, n_z = 0.79904
//   class 3: kyy = 0.83073 (1 + 0.6 x 0.17893 x 0.47700) = 0.87327, kzy =
//   0.8 kyy = 0.69862; My,Rk = Wel,y fy = 2580.11 kNm, 1148.38 / 2580.11 =
//   0.44509:
//   (6.61) 0.47700 + 0.87327 x 0.44509 = 0.86569
//   (6.62) 0.79904 + 0.69862 x 0.44509 = 1.10999, red
//   (with Wpl,y and the class 1 and 2 factors: kyy 0.82238, kzy = 0.6 kyy =
//   0.49343, 0.79636 and 0.99065, green)
//
// IPE 600, S355, L = 4 m, NEd = 1500 kN, My = 800 kNm at both ends (psi 1,
// Cmy = 1): class 3 (see IPE600Point). Section 1.00506 as above.
//   N,Rk = Aeff fy = 5149.49 kN; Ncr,y = 119 284 kN, lamda_y = 0.20777,
//   chi_y = 0.99830 (curve a), Nb,y,Rd = 5140.72; Ncr,z = 4387.9 kN,
//   lamda_z = 1.08331, chi_z = 0.54526 (curve b), Nb,z,Rd = 2807.80 kN
//   (Ncr,T = 8207 kN > Ncr,z); n_y = 0.29179, n_z = 0.53423
//   kyy = 1 + 0.6 x 0.20777 x 0.29179 = 1.03638, kzy = 0.82910; My,Rk =
//   Wel,y fy = 1089.65 kNm, 800 / 1089.65 = 0.73418:
//   (6.61) 0.29179 + 1.03638 x 0.73418 = 1.05267
//   (6.62) 0.53423 + 0.82910 x 0.73418 = 1.14293
//   (was 0.93483 and 0.92005 with Wpl,y and kzy = 0.6 kyy)
TEST_P(ClassOfTheCombination, TableSixSevenAndAnnexB) {
  const MemberCase& c = GetParam();
  auto m = test::designModel();
  m->sectionType = c.sectionType;
  m->rowHEB = m->rowIPE = c.row;
  m->steelGrade = c.grade;
  m->E = 210000;
  m->L = c.L;
  m->supportCase = support::PinnedPinned;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
  m->useVipping = 0;
  m->interactionMethod = 2;
  m->loadMode = kLoadModeEndForces;
  m->NEndforce = c.N;
  m->MyEndforce[1] = c.MyStart;
  m->MyEndforce[2] = c.MyEnd;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");

  EXPECT_NEAR(m->sectionRow2IR, c.sectionIR, 3e-4);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/My,Rd = ");
  EXPECT_NEAR(m->kyy, c.kyy, 2e-4);
  EXPECT_NEAR(m->kzy, c.kzy, 2e-4);
  EXPECT_EQ(m->bucklingRow1Text[1], "IR = NEd/Nb,y,Rd +kyy*My,Ed/(xLT*My,Rd) ");
  EXPECT_EQ(m->bucklingRow1Text[3], c.ratio61);
  EXPECT_EQ(m->bucklingRow2Text[3], c.ratio62);
  EXPECT_NE(m->bucklingRow2Text[2].find(std::string("/(1.00*") + c.MyRd), std::string::npos)
      << m->bucklingRow2Text[2];
  EXPECT_EQ(m->bucklingRow2Text[4], c.clause62);
  EXPECT_EQ(m->bucklingRow2Color, kColorRed);
  EXPECT_NEAR(m->bucklingIRMax, c.IRMax, 3e-4);
  // The section keeps the class of bending alone and its plastic My,Rd.
  EXPECT_EQ(m->sectionClassMy, 1);
  EXPECT_NEAR(m->MyRdGammaM1, m->MplyRd, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClassOfTheCombination,
    ::testing::Values(MemberCase{"HEB900", section::HEB, kRowHEB900, kS235, 6.13f, 4161.85f,
                                 1148.38f, 662.41f, 0.87327, 0.69862, "0.87", "1.11", "2580.1",
                                 1.10999, 0.92209, " > 1.0 (Ch 6.3.3; class 3)"},
                      MemberCase{"IPE600", section::IPE, kRowIPE600, kS355, 4, 1500, 800, 800,
                                 1.03638, 0.82910, "1.05", "1.14", "1089.", 1.14293, 1.00506,
                                 // N,Rk = Aeff fy: class 4 in compression.
                                 " > 1.0 (Ch 6.3.3; N class 4, My class 3)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Biaxial bending: IPE 600, S355, L = 4 m as above, NEd = 300 kN, My = 800
// and Mz = 20 kNm at both ends (Cmy = Cmz = 1). The web lies on the z axis
// and carries N + My: class 1 (see IPE600Point), and so is the member's
// combination of N with both moments (5.5.2(6)); under N + Mz alone the
// web would be uniformly compressed, class 4. Both moments take Table 6.7's
// class 1 resistances (My,Rk = Wpl,y fy = 1246.90 kNm, Mz,Rk = Wpl,z fy =
// 172.41 kNm) and Table B.1's class 1 and 2 forms:
//   n_y = 300 / 5140.72 = 0.058358, n_z = 300 / 2807.80 = 0.106845
//   kyy = 1 + (0.20777 - 0.2) x 0.058358 = 1.000453 (cap 1 + 0.8 n_y =
//   1.046686); kzz = 1 + (2 x 1.08331 - 0.6) x 0.106845 = 1.167386, capped
//   at 1 + 1.4 x 0.106845 = 1.149583; kyz = 0.6 kzz = 0.689750; kzy = 0.6
//   kyy = 0.600272
//   800 / 1246.90 = 0.641591, 20 / 172.41 = 0.116003
//   (6.61) 0.058358 + 1.000453 x 0.641591 + 0.689750 x 0.116003 = 0.780252
//   (6.62) 0.106845 + 0.600272 x 0.641591 + 1.149583 x 0.116003 = 0.625329
//   (the web taken as uniformly compressed made the combination class 4:
//   0.992557 with Wel,y and the elastic forms)
// At NEd = 1500 kN with My = 800 and Mz = 50 kNm the web is class 3 under N
// + My (IPE600Point), so the combination is class 3 and both moments take
// Wel fy and the class 3 forms (not class 4, which N + Mz alone would give):
//   n_y = 1500 / 5140.72 = 0.29179, n_z = 1500 / 2807.80 = 0.53423
//   kyy = 1 + 0.6 x 0.20777 x 0.29179 = 1.03638; kzz = 1 + 0.6 x 1.08331 x
//   0.53423 = 1.34724, capped at 1 + 0.6 x 0.53423 = 1.32054 = kyz; kzy =
//   0.8 kyy = 0.82910
//   800 / 1089.65 = 0.73418, 50 / 109.32 = 0.45738
//   (6.61) 0.29179 + 1.03638 x 0.73418 + 1.32054 x 0.45738 = 1.65667
//   (6.62) 0.53423 + 0.82910 x 0.73418 + 1.32054 x 0.45738 = 1.74693
TEST(ClassOfTheCombination, BiaxialBendingTakesTheClassOfTheWholeSection) {
  auto m = test::designModel();
  m->sectionType = section::IPE;
  m->rowIPE = kRowIPE600;
  m->steelGrade = kS355;
  m->E = 210000;
  m->L = 4;
  m->supportCase = support::PinnedPinned;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
  m->useVipping = 0;
  m->interactionMethod = 2;
  m->loadMode = kLoadModeEndForces;
  m->NEndforce = 300;
  m->MyEndforce[1] = m->MyEndforce[2] = 800;
  m->MzEndforce[1] = m->MzEndforce[2] = 20;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_NEAR(m->kyy, 1.000453, 2e-5);
  EXPECT_NEAR(m->kzz, 1.149583, 2e-5);
  EXPECT_NEAR(m->kzy, 0.600272, 2e-5);
  EXPECT_EQ(m->bucklingRow1Text[2], "300.0/5140.7+1.00*800.0/(1.00*1246.9)+0.69*20.0/172.4");
  EXPECT_EQ(m->bucklingRow1Text[3], "0.78");
  EXPECT_EQ(m->bucklingRow2Text[3], "0.63");
  EXPECT_NEAR(m->bucklingIRMax, 0.780252, 3e-4);

  m->NEndforce = 1500;
  m->MzEndforce[1] = m->MzEndforce[2] = 50;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_NEAR(m->kyy, 1.03638, 2e-5);
  EXPECT_NEAR(m->kzz, 1.32054, 2e-5);
  EXPECT_NEAR(m->kzy, 0.82910, 2e-5);
  EXPECT_EQ(m->bucklingRow1Text[2], "1500.0/5140.7+1.04*800.0/(1.00*1089.7)+1.32*50.0/109.3");
  EXPECT_NEAR(m->bucklingIRMax, 1.74693, 3e-4);
}

// The member rule is shared with the hollow sections and boxes. Welded box
// h 400, b 200, webs 8, flanges 12, no overhang, S355 (epsilon 0.81362):
//   A = 2 x 200 x 12 + 2 x 376 x 8 = 10 816 mm2; Iy = 2 (200 x 12^3 / 12 +
//   2400 x 194^2) + 2 x 8 x 376^3 / 12 = 251.587e6 mm4, Wel,y = Iy / 200 =
//   1 257 935 mm3, Wel,y fy = 446.567 kNm; Wpl,y = 376^2 x 8 / 2 + 388 x 12
//   x 200 = 1 496 704 mm3, Mpl,y,Rd = 531.330 kNm; Iz = 2 x 12 x 200^3 / 12
//   + 2 (376 x 8^3 / 12 + 3008 x 96^2) = 71.476e6 mm4.
//   Webs d = 400 - 2 (4 + 12) = 368, d / tw = 46 > 42 epsilon = 34.17:
//   class 4 in compression (lamda_p = 46 / (28.4 x 0.81362 x 2) = 0.99538,
//   rho = (0.99538 - 0.22) / 0.99538^2 = 0.78259, Aeff = 10 816 - 2 x
//   0.21741 x 368 x 8 = 9535.9 mm2, Nc,Rd = 3385.25 kN), class 1 in bending
//   (46 < 72 epsilon); flanges 184 / 12 = 15.3 < 33 epsilon.
// L = 3 m pinned, NEd = 1000 kN, My = 150 kNm at both ends (Cmy = 1),
// Annex B. Under N + My the webs are class 3: both webs carry the force
// over d, alpha = 0.5 (1 + 1 000 000 / (2 x 368 x 8 x 355)) = 0.739207,
// class 2 limit 371.0 / (13 x 0.739207 - 1) = 43.09 < 46, sigma_N = 92.46,
// sigma_M = 150e6 x 184 / Iy = 109.70 MPa at the ends of d, psi =
// (109.70 - 92.46) / -(109.70 + 92.46) = -0.0853, class 3 limit 34.17 /
// (0.67 - 0.0281) = 53.2 >= 46.
//   Ncr,y = pi^2 E Iy / L^2 = 57 938 kN, lamda_y = sqrt(3385.25 / 57 938)
//   = 0.24172, Phi = 0.53631, chi_y = 0.98517 (curve b), Nb,y,Rd = 3335.05;
//   Ncr,z = 16 460 kN, lamda_z = 0.45350, Phi = 0.64593, chi_z = 0.90426,
//   Nb,z,Rd = 3061.13 kN; n_y = 0.29985, n_z = 0.32668
//   class 3: kyy = 1 + 0.6 x 0.24172 x 0.29985 = 1.04349, kzy = 0.8 kyy =
//   0.83479; 150 / 446.567 = 0.33590:
//   (6.61) 0.29985 + 1.04349 x 0.33590 = 0.65035
//   (6.62) 0.32668 + 0.83479 x 0.33590 = 0.60708
//   (with Wpl,y and the class 1 factors, kyy 1.01251 and kzy 0.60751: 0.58569
//   and 0.49818)
// Annex A takes its elastic forms likewise (held laterally: lamda_0 =
// 0, Cmy = Cmy,0, CmLT = 1): N / Ncr,y = 0.017260, N / Ncr,z = 0.060753,
//   Cmy,0 = 0.79 + 0.21 + 0.36 x 0.67 x 0.017260 = 1.004163
//   mu_y = (1 - 0.017260) / (1 - 0.98517 x 0.017260) = 0.999740
//   mu_z = (1 - 0.060753) / (1 - 0.90426 x 0.060753) = 0.993845
//   kyy = Cmy mu_y / (1 - N / Ncr,y) = 1.021532, kzy = Cmy mu_z / (1 - N /
//   Ncr,y) = 1.015507
//   (6.61) 0.29985 + 1.021532 x 0.33590 = 0.64298
//   (6.62) 0.32668 + 1.015507 x 0.33590 = 0.66778
TEST(ClassOfTheCombinationShared, BoxMember) {
  struct Case {
    int16_t method;
    double kyy, kzy;
    const char* row1;
    const char* row2;
    double IRMax;
  };
  for (const Case& c :
       {Case{2, 1.04349, 0.83479, "1000.0/3335.1+1.04*150.0/(1.00*446.6)|0.65",
             "1000.0/3061.1+0.83*150.0/(1.00*446.6)|0.61", 0.65035},
        Case{1, 1.021532, 1.015507, "1000.0/3335.1+1.02*150.0/(1.00*446.6)|0.64",
             "1000.0/3061.1+1.02*150.0/(1.00*446.6)|0.67", 0.66778}}) {
    SCOPED_TRACE(c.method);
    auto m = test::designModel();
    m->sectionType = section::Box;
    m->hBox = 400, m->bBox = 200, m->aBox = 0, m->twBox = 8, m->tfBox = 12;
    m->steelGrade = kS355;
    m->E = 210000;
    m->L = 3;
    m->useVipping = 0;  // held laterally: the classes alone are tried
    m->supportCase = support::PinnedPinned;
    m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
    m->interactionMethod = c.method;
    m->loadMode = kLoadModeEndForces;
    m->NEndforce = 1000;
    m->MyEndforce[1] = m->MyEndforce[2] = 150;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    ASSERT_EQ(m->sectionClassN, 4);
    ASSERT_EQ(m->sectionClassMy, 1);
    EXPECT_NEAR(m->kyy, c.kyy, 2e-5);
    EXPECT_NEAR(m->kzy, c.kzy, 2e-5);
    EXPECT_EQ(m->bucklingRow1Text[2] + "|" + m->bucklingRow1Text[3], c.row1);
    EXPECT_EQ(m->bucklingRow2Text[2] + "|" + m->bucklingRow2Text[3], c.row2);
    EXPECT_NEAR(m->bucklingIRMax, c.IRMax, 2e-5);
    EXPECT_NEAR(m->MyRdGammaM1, 531.330, 1e-3);
  }
}

// A channel whose web the axial force alone squashes: PFC 430 x 100 x 64
// (h 430, b 100, tw 11, tf 19, r 15; A = 8208.57 mm2, Iy = 2.19391e8, Iz
// = 7.22459e6 mm4, et = 26.2045 mm: Wel,y = Iy / 215 = 1 020 422, Wel,z =
// Iz / 73.7955 = 97 900.2 mm3) in S355 (epsilon 0.813616), L 1.62 m
// pinned, Annex B, lateral-torsional buckling off, the member loads of the
// property tests (permanent, gamma G 1.35): N 1144.889 kN, qz 99.970 and
// qy -16.711 kN/m, so NEd = 1545.60 kN, qz,d = 134.96, qy,d = -22.56
// kN/m: My,Ed = 134.96 x 1.62^2 / 8 = 44.2736, Mz,Ed = 22.56 x 1.62^2 / 8
// = 7.4008 kNm at mid-span.
//   d = 430 - 2 x 19 - 2 x 15 = 362: d tw fy = 362 x 11 x 355 = 1413.61 kN
//   < 1545.60, the web wholly compressed whatever the moments (alpha = 1):
//   d / tw = 32.91 > 38 epsilon = 30.92 (and <= 42 epsilon = 34.17):
//   class 3 (the outstands c / tf = 74 / 19 = 3.89: class 1). The program
//   took alpha from the plastic distribution of N, My and Mz together,
//   class 1: Wpl and the class 1 and 2 factors, 0.979.
//   Section at mid-span (6.2.9.2): 1545.60 / 2914.04 + 44.2736 / 362.250 +
//   7.4008 / 34.7546 = 0.530397 + 0.122218 + 0.212945 = 0.865560.
//   lambda_1 = pi sqrt(210 000 / 355) = 76.4091; i_y = 163.484, i_z =
//   29.6669 mm: lambda_y = 1620 / (163.484 x 76.4091) = 0.129686 (chi_y =
//   1), lambda_z = 0.714656, curve c: Phi = 0.881457, chi_z = 0.715597,
//   Nb,z,Rd = 2085.28 kN (Ncr,TF couples torsion with Ncr,y, far above).
//   Cmy = Cmz = 0.95 (Table B.3, uniform load, no end moments); n_y =
//   0.530397, n_z = 0.741196. Class 3 (Table B.1): kyy = 0.95 (1 + 0.6 x
//   0.129686 x 0.530397) = 0.989208; kzz = 0.95 (1 + 0.6 x 0.714656 x
//   0.741196) = 1.251929 (below 0.95 (1 + 0.6 n_z) = 1.372482) = kyz; kzy
//   = 0.8 kyy = 0.791366.
//   (6.61) 0.530397 + 0.989208 x 0.122218 + 1.251929 x 0.212945 = 0.917889
//   (6.62) 0.741196 + 0.791366 x 0.122218 + 1.251929 x 0.212945 = 1.104507,
//   red.
TEST(ClassOfTheCombination, AChannelWhoseWebTheAxialForceSquashes) {
  auto m = test::designModel();
  test::MemberSpec s;
  s.family = {section::PFC, 1, "PFC"};
  s.row = 0;  // 430 x 100 x 64
  s.grade = kS355;
  s.L = 1.62f;
  s.interactionMethod = 2;
  s.loadMode = kLoadModeMemberLoads;
  s.supportCase = support::PinnedPinned;
  s.N = 1144.889f;
  s.qz = 99.970f;
  s.qy = -16.711f;
  s.applyTo(*m);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_FLOAT_EQ(m->h, 430);
  // Class 3 under N + My + Mz: the linear sum with Wel,y fy and Wel,z fy.
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "1545.6/2914.0+44.3/362.2+7.4/34.8 = ");
  EXPECT_NEAR(m->sectionRow2IR, 0.865560, 5e-6);
  EXPECT_NEAR(m->kyy, 0.989208, 2e-6);
  EXPECT_NEAR(m->kzz, 1.251929, 2e-6);
  EXPECT_NEAR(m->kyz, 1.251929, 2e-6);
  EXPECT_NEAR(m->kzy, 0.791366, 2e-6);
  EXPECT_EQ(m->bucklingRow2Text[2] + "|" + m->bucklingRow2Text[3],
            "1545.6/2085.3+0.79*44.3/(1.00*362.2)+1.25*7.4/34.8|1.10");
  EXPECT_EQ(m->bucklingRow2Text[4], " > 1.0 (Ch 6.3.3; class 3)");
  EXPECT_NEAR(m->bucklingIRMax, 1.104507, 1e-5);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
