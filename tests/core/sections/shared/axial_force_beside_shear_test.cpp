// The axial force beside a high shear (EN 1993-1-1 6.2.10(3) with
// 6.2.8(2)): where a shear exceeds half its plastic resistance, the
// section resists N with its shear areas at (1 - rho) fy, NV,Rd, whether
// a moment acts or not; and a section of class 4 loses rho of only the
// part of its shear areas that Aeff keeps (6.2.2.5, 6.2.10(3)): a strip
// that buckling leaves out carries no axial force for the shear to
// reduce. Each member through the whole recalculation (end forces, the
// same at both ends, gamma M0 = gamma M1 = 1, eta 1.2), one per family
// group of the shared point checks, its value worked by hand beside it.
// rho = (2 VEd / Vpl,Rd - 1)^2 from the family's Vpl,Rd (6.2.6(2)).
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <memory>
#include <ostream>
#include <string>

#include "model/model.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/member_generator.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr int16_t kS235 = 0, kS355 = 5;
// The grade at position 22 of the material table: S235H (EN 10219-1), fy
// 235 MPa at every thickness.
constexpr int16_t kS235H10219 = 22;

struct Case {
  const char* name;
  test::MemberSpec member;
  const char* numbers;  // row 1, "NEd/NV,Rd = "
  double row1;          // by hand
  double row2 = -1;     // by hand, where the case checks row 2
  const char* row2Numbers = nullptr;  // the start of row 2's numbers
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

std::unique_ptr<Model> run(const test::MemberSpec& s) {
  auto m = test::startedModel();
  s.applyTo(*m);
  m->gammaM0 = 1.0;
  m->gammaM1 = 1.0f;
  m->eta = 1.2f;
  m->elasticDesign = 0;
  m->conservativeControl = 0;
  recalculate(*m);
  return m;
}

test::MemberSpec member(test::SectionFamily f, int16_t row, std::array<double, 8> dims,
                        int16_t grade, float L, float N, float My, float Vz) {
  test::MemberSpec s;
  s.family = f;
  s.row = row;
  s.dims = dims;
  s.grade = grade;
  s.L = L;
  s.N = N;
  s.My = {My, My};
  s.Vz = {Vz, Vz};
  return s;
}

class AxialForceBesideShear : public ::testing::TestWithParam<Case> {};

TEST_P(AxialForceBesideShear, RowOneTakesTheShearReducedAxialResistance) {
  const Case& c = GetParam();
  auto m = run(c.member);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->sectionRow1Text[1], "IR = NEd/NV,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[2], c.numbers);
  EXPECT_NEAR(m->sectionRow1IR, c.row1, 5e-5);
  EXPECT_GE(m->sectionIRMax, c.row1 - 5e-5);
  if (c.row2 >= 0) {
    EXPECT_NEAR(m->sectionRow2IR, c.row2, 5e-5);
  }
  if (c.row2Numbers) {
    EXPECT_EQ(m->sectionRow2Text[2].substr(0, std::string(c.row2Numbers).size()), c.row2Numbers);
  }
}

// A moment of 0.01 kNm at one end moves no row by more than its own term:
// the linear sum and MN,V,Rd reach NEd / NV,Rd as the moment goes to 0.
TEST_P(AxialForceBesideShear, ANegligibleMomentMovesTheResultByItsOwnTerm) {
  const Case& c = GetParam();
  test::MemberSpec nudged = c.member;
  nudged.My[0] += 0.01f;
  auto without = run(c.member), with = run(nudged);
  ASSERT_EQ(with->calcErrorText, "");
  EXPECT_NEAR(with->sectionRow1IR, without->sectionRow1IR, 1e-4);
  EXPECT_NEAR(with->sectionIRMax, without->sectionIRMax, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Families, AxialForceBesideShear,
    ::testing::Values(
        // IPE 300 S235 (EN 10365: h 300, b 150, tw 7.1, tf 10.7, r 15; A =
        // 3210 + 278.6 x 7.1 + (4 - pi) 15^2 = 5381.20 mm2), L 2, N 1050,
        // Vz 330: Av = 5381.20 - 3210 + (7.1 + 30) 10.7 = 2568.17 mm2,
        // Vpl,Rd = 2568.17 x 235 / sqrt(3) = 348.443 kN, rho = (2 x 330 /
        // 348.443 - 1)^2 = 0.799491; NV,Rd = (5381.20 - 0.799491 x 2568.17)
        // x 0.235 = 782.073 kN: 1050 / 782.073 = 1.342585 (before: N /
        // Nc,Rd 0.830 and the shear row 0.947 without a moment, 1.343 with
        // My 0.01 kNm).
        Case{"IPE", member({section::IPE, 0, "IPE"}, 10, {}, kS235, 2, 1050, 0, 330),
             "1050.0/782.1 = ", 1.342585},
        // SHS 300 x 10 S355 (EN 10210-2, corners 15 / 10: A = 20 x 580 -
        // (4 - pi)(15^2 - 10^2) = 11 492.70 mm2), L 1, N 3000, Vz 1000: Av =
        // A h / (b + h) = 5746.35 mm2, Vpl,Rd = 1177.768 kN, rho = 0.487382;
        // NV,Rd = (11 492.70 - 0.487382 x 5746.35) x 0.355 = 3085.672 kN:
        // 3000 / 3085.672 = 0.972236 (the shear row 0.849).
        Case{"SHS", member({section::SHS, 0, "SHS"}, 88, {}, kS355, 1, 3000, 0, 1000),
             "3000.0/3085.7 = ", 0.972236},
        // Tube 219.1 x 8 S355 (class 1, d / t 27.4 <= 50 eps^2 = 33.1; A =
        // pi / 4 (219.1^2 - 203.1^2) = 5305.52 mm2), L 1, N 800, Vz 600:
        // the whole section is the shear area, Av = 2 A / pi = 3377.60 mm2,
        // Vpl,Rd = 692.271 kN, rho = (2 x 600 / 692.271 - 1)^2 = 0.537914;
        // NV,Rd = (1 - 0.537914) 5305.52 x 0.355 = 870.321 kN: 800 /
        // 870.321 = 0.919201 (the shear row 0.867).
        Case{"tube", member({section::Tube, 0, "tube"}, 0, {219.1, 8, 0}, kS355, 1, 800, 0, 600),
             "800.0/870.3 = ", 0.919201},
        // Welded single-symmetric I 500, flanges 300 x 20 (top) and 200 x
        // 15, web 16, S355 (hw 465, weld 8: d / tw = 449 / 16 = 28.1, class
        // 2; A = 6000 + 3000 + 7440 = 16 440 mm2), L 1, N 4000, Vz 1600:
        // Vpl,Rd = 1.2 x 465 x 16 x 355 / sqrt(3) = 1829.877 kN (eta hw
        // tw), rho = (2 x 1600 / 1829.877 - 1)^2 = 0.560629, the web hw tw
        // = 7440 mm2 at (1 - rho) fy; NV,Rd = (16 440 - 0.560629 x 7440) x
        // 0.355 = 4355.468 kN: 4000 / 4355.468 = 0.918386 (the shear row
        // 0.874).
        Case{"single-symmetric I",
             member({section::ISingleSym, 0, "welded I single sym"}, 0, {500, 300, 200, 16, 20, 15},
                    kS355, 1, 4000, 0, 1600),
             "4000.0/4355.5 = ", 0.918386},
        // General profile typed as a welded I 400 x 200 x 10 x 16, classes
        // 1, 1, 1, S235 (A = 6400 + 368 x 10 = 10 080 mm2, Az = 3680 mm2),
        // L 1, N 1700, Vz 550: Vpl,Rd = 1.2 x 3680 x 235 / sqrt(3) =
        // 599.151 kN, rho = (2 x 550 / 599.151 - 1)^2 = 0.698781; NV,Rd =
        // (10 080 - 0.698781 x 3680) x 0.235 = 1764.494 kN: 1700 / 1764.494
        // = 0.963449 (the shear row 0.918).
        Case{"general profile",
             member({section::General, 0, "general profile"}, 0, {400, 200, 10, 16, 1, 1, 1},
                    kS235, 1, 1700, 0, 550),
             "1700.0/1764.5 = ", 0.963449},
        // Class 4 under a high shear. Welded box 905.6 x 268.9, overhangs
        // 30.4, webs 12.4, flanges 13.1, S235H (fy 235), L 0.55, N 2500, My
        // -50, Vz 2625: hw = 879.4, weld 6.2, d = 867.0; the flanges
        // between the webs c / tf = 183.3 / 13.1 = 13.99 stay whole (lamda
        // p 0.246), the overhangs too; the webs lamda p = (867.0 / 12.4) /
        // (28.4 x 2) = 1.230975, rho = (1.230975 - 0.22) / 1.230975^2 =
        // 0.667179, each loses 0.332821 x 867.0 x 12.4 = 3578.10 mm2: A =
        // 7045.18 + 21 809.12 = 28 854.30, Aeff = 21 698.11 mm2. The shear
        // area of Vz is the webs 2 hw tw = 21 809.12 mm2 (eta 1 for the
        // box), Vpl,Rd = 2959.003 kN, rho = (2 x 2625 / 2959.003 - 1)^2 =
        // 0.599457; Aeff keeps 21 809.12 - 7156.19 = 14 652.93 mm2 of it:
        // NV,Rd = (21 698.11 - 0.599457 x 14 652.93) x 0.235 = 3034.861 kN,
        // 2500 / 3034.861 = 0.823761 (before: rho x 21 809.12 off Aeff,
        // 2026.750 kN). Row 2, the linear sum: under bending alone the webs
        // (psi -1, k 23.9, lamda p 0.504) are whole, Weff,y = Wel,y = Iy /
        // 452.8 = 6 202 667.7 mm3, and the webs at (1 - rho) fy lose at
        // least their own rho 2 tw hw^2 / 6 = 1 916 159.8 mm3: MV,y,Rd =
        // 4 286 508.0 x 235e-6 = 1007.329 kNm; 0.823761 + 50 / 1007.329 =
        // 0.873397 (before 1.283; the shear row 2625 / 2959.003 = 0.887
        // governs).
        Case{"box class 4",
             member({section::Box, 0, "box"}, 0, {905.6, 268.9, 30.4, 12.4, 13.1}, kS235H10219,
                    0.55f, 2500, -50, 2625),
             "2500.0/3034.9 = ", 0.823761, 0.873397, "2500.0/3034.9+50.0/1007.3"},
        // IPE 600 S355 (EN 10365: h 600, b 220, tw 12, tf 19, r 24; A =
        // 8360 + 562 x 12 + (4 - pi) 24^2 = 15 598.44 mm2), L 1, N 3500, Vz
        // 1500: the web d / tw = 514 / 12 = 42.8 > 42 eps = 34.2, class 4;
        // lamda p = 42.833 / (28.4 x 0.813617 x 2) = 0.926859, rho =
        // (0.926859 - 0.22) / 0.926859^2 = 0.822821, the web loses
        // 0.177179 x 514 x 12 = 1092.84 mm2 (the flanges, c / tf = 80 / 19,
        // stay whole): Aeff = 14 505.60 mm2. Av = 15 598.44 - 8360 + (12 +
        // 48) 19 = 8378.44 mm2 (above eta hw tw = 8092.8; hw / tw = 46.8 <
        // 72 eps / eta, no shear buckling), Vpl,Rd = 1717.240 kN, rho = (2 x
        // 1500 / 1717.240 - 1)^2 = 0.557993; Aeff keeps 8378.44 - 1092.84 =
        // 7285.60 mm2 of Av: NV,Rd = (14 505.60 - 0.557993 x 7285.60) x
        // 0.355 = 3706.302 kN, 3500 / 3706.302 = 0.944337 (rho x 8378.44
        // off Aeff: 3489.824 kN, 1.003).
        Case{"IPE class 4", member({section::IPE, 0, "IPE"}, 17, {}, kS355, 1, 3500, 0, 1500),
             "3500.0/3706.3 = ", 0.944337},
        // Welded single-symmetric I 540, flanges 300 x 20 and 250 x 20, web
        // 12, S355 (hw 500, weld 6, d = 488: d / tw = 40.7 > 34.2, class 4;
        // the outstands 138 / 20 and 113 / 20 below 9 eps = 7.32; A = 6000 +
        // 5000 + 6000 = 17 000 mm2), L 1, N 4000, Vz 1300: lamda p = 40.667
        // / 46.2134 = 0.879975, rho = 0.852289, the web loses 0.147711 x
        // 488 x 12 = 865.00 mm2: Aeff = 16 135.00 mm2. Vpl,Rd = 1.2 x 500 x
        // 12 x 355 / sqrt(3) = 1475.707 kN (hw / tw = 41.7 < 48.8, no shear
        // buckling), rho = (2 x 1300 / 1475.707 - 1)^2 = 0.580441; of the
        // web's hw tw = 6000 mm2 Aeff keeps 5135.00: NV,Rd = (16 135.00 -
        // 0.580441 x 5135.00) x 0.355 = 4669.824 kN, 4000 / 4669.824 =
        // 0.856563 (rho x 6000 off Aeff: 4491.586 kN, 0.891). The unequal
        // flanges shift the centroid of Aeff: row 2, (6.44) with dMy,Ed,
        // takes the same axial term.
        Case{"single-symmetric I class 4",
             member({section::ISingleSym, 0, "welded I single sym"}, 0, {540, 300, 250, 12, 20, 20},
                    kS355, 1, 4000, 0, 1300),
             "4000.0/4669.8 = ", 0.856563, -1, "4000.0/4669.8+"}),
    [](const ::testing::TestParamInfo<Case>& info) {
      std::string name;
      for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      return name;
    });

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
