// A row takes every resistance at the class it names (EN 1993-1-1 5.5.2(2),
// 6.2.9, Table 6.7): the class of the point's actions, not the section's
// class under one of them alone. A point's moment resistance was held to
// My,Rd or Mz,Rd of bending alone, so that a point that its tension or its
// second moment made class 1 or 3 took Wel or Weff of a class it does not
// have; and a member row of class 3 took Nb,Rd of Aeff (class 4 in
// compression) without saying so. Each member through the whole
// recalculation: end forces alike at both ends, Annex B, gamma M1 = 1,
// eta 1.2.
#include <gtest/gtest.h>

#include <array>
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

constexpr int16_t kS355 = 5;

std::unique_ptr<Model> run(const test::MemberSpec& s, double gammaM0) {
  auto m = test::startedModel();
  s.applyTo(*m);
  m->gammaM0 = gammaM0;
  m->gammaM1 = 1.0f;
  m->eta = 1.2f;
  m->elasticDesign = 0;
  m->conservativeControl = 0;
  recalculate(*m);
  return m;
}

test::MemberSpec member(test::SectionFamily f, int16_t row, std::array<double, 8> dims, float N,
                        float My, float Mz) {
  test::MemberSpec s;
  s.family = f;
  s.row = row;
  s.dims = dims;
  s.grade = kS355;
  s.L = 5;
  s.N = N;
  s.My = {My, My};
  s.Mz = {Mz, Mz};
  return s;
}

// UBP 203 x 203 x 45 (table row 16: h 200.2, b 205.9, tw 9.5, tf 9.5, r
// 10.2; A = 3912.10 + 181.2 x 9.5 + (4 - pi) 10.2^2 = 5722.81 mm2, Wpl,y
// 458 886, Wel,y 409 628 mm3), S355 (fy 355, tf <= 16), gamma M0 1.15 (fy
// / gamma M0 = 308.696 MPa), N -1222.5 kN (tension), My 89.8 kNm:
// - bending alone: the outstands c / tf = (205.9 - 9.5 - 20.4) / 2 / 9.5
//   = 9.26 between 10 epsilon = 8.14 and 14 epsilon = 11.39: class 3,
//   My,Rd = 409 628 x 308.696 = 126.45 kNm, 89.8 / 126.45 = 0.710161;
// - under the tension with My the plastic distribution compresses (A - N
//   / f) / (2 b) = (5722.81 - 3960.21) / 411.8 = 4.280 mm of the top
//   flange, less than tf / 2: the flange's mid-plane and the web are in
//   tension, the section class 1, and 6.2.9.1 holds for any axial force,
//   tension as well: Npl,Rd = 5722.81 x 308.696 = 1766.60 kN, n =
//   1222.5 / 1766.60 = 0.692007 (above 0.25, and 1222.5 kN above 0.5 hw
//   tw fy / gamma M0 = 265.7 kN: (6.33) and (6.34) do not waive it), a =
//   (5722.81 - 2 x 205.9 x 9.5) / 5722.81 = 0.316406, Mpl,y,Rd = 458 886
//   x 308.696 = 141.656 kNm; (6.36): MN,y,Rd = 141.656 x 0.307993 / (1 -
//   0.158203) = 51.828 kNm, 89.8 / 51.828 = 1.732628 (before: 89.8 / 46.3
//   = 1.94, (6.36) on Mel,y,Rd 126.45 in the row that names class 1).
TEST(RowClassResistance, ATensionMakesTheUBPClass1AndItsRowTakesMplY) {
  auto m = run(member({section::UB, 3, "UBP"}, 16, {}, -1222.5f, 89.8f, 0), 1.15);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_EQ(m->sectionClassMy, 3);
  EXPECT_EQ(m->sectionRow1Text[2], "89.8/126.5 = ");
  EXPECT_NEAR(m->sectionRow1IR, 0.710161, 5e-6);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = My,Ed/MN,y,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "89.8/51.8 = ");
  EXPECT_EQ(m->sectionRow2Text[4], " > 1.0 (0.00L; Ch 6.2.9; class 1)");
  EXPECT_NEAR(m->sectionRow2IR, 1.732628, 5e-5);
}

// Where the sections of a class 4 in compression and about z take the
// class 3 of N + My + Mz, every term of the section row is of class 3 (A
// fy, Wel,y fy, Wel,z fy), and the member rows, whose Nb,Rd is of Aeff,
// name each term's class.
struct ClassThreeCase {
  const char* name;
  test::MemberSpec member;
  const char* numbers;  // section row 2
  double IR;            // by hand
  const char* MzTerm;   // the Mz term of the member rows' numbers
};

std::ostream& operator<<(std::ostream& os, const ClassThreeCase& c) { return os << c.name; }

class RowClassThree : public ::testing::TestWithParam<ClassThreeCase> {};

TEST_P(RowClassThree, EveryTermOfTheRowIsOfTheClassItNames) {
  const ClassThreeCase& c = GetParam();
  auto m = run(c.member, 1.0);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_EQ(m->sectionClassN, 4);
  ASSERT_EQ(m->sectionClassMz, 4);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], c.numbers);
  const std::string& sectionClause = m->sectionRow2Text[4];
  EXPECT_EQ(sectionClause.substr(sectionClause.find("Ch ")), "Ch 6.2.1/6.2.9; class 3)");
  EXPECT_NEAR(m->sectionRow2IR, c.IR, 2e-5 * c.IR);
  for (const ResultRow* r : {&m->bucklingRow1Text, &m->bucklingRow2Text}) {
    EXPECT_NE((*r)[2].find(c.MzTerm), std::string::npos) << (*r)[2];
    const std::string& clause = (*r)[4];
    EXPECT_EQ(clause.substr(clause.find('(')), "(Ch 6.3.3; N class 4, M class 3)");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Members, RowClassThree,
    ::testing::Values(
        // Welded box 600 x 600, overhangs a 50, webs 10, flanges 20, S355
        // (epsilon 0.8136), L 5, N 135, My 95.4, Mz 8.1 kNm:
        //   A = 2 x 600 x 20 + 2 x 560 x 10 = 35 200 mm2, A fy = 12 496.0
        //   kN; Iy = 2 (600 x 20^3 / 12 + 12 000 x 290^2) + 2 x 10 x 560^3
        //   / 12 = 2311.893e6 mm4, Wel,y fy = Iy / 300 x 0.355 = 2735.74
        //   kNm; the webs at y = +-245: Iz = 2 x 20 x 600^3 / 12 + 2 (560 x
        //   10^3 / 12 + 5600 x 245^2) = 1392.373e6 mm4, Wel,z fy = Iz / 300
        //   x 0.355 = 1647.64 kNm.
        //   Classes: the webs d / tw = 550 / 10 = 55 > 42 epsilon = 34.17,
        //   class 4 in compression and about z (uniformly compressed); under
        //   N + My + Mz the web that Mz compresses takes 135e3 / 35 200 =
        //   3.835 MPa, 8.1e6 x 245 / 1392.373e6 = 1.425 MPa and +-95.4e6 x
        //   275 / 2311.893e6 = +-11.348 MPa over d: 16.608 and -6.088 MPa,
        //   psi = -0.3666, class 3 limit 42 epsilon / (0.67 + 0.33 psi) =
        //   62.2 > 55; the flanges c / tf = 470 / 20 = 23.5 < 33 epsilon:
        //   class 3.
        //   135 / 12 496.0 + 95.4 / 2735.74 + 8.1 / 1647.64 = 0.010803 +
        //   0.034872 + 0.004916 = 0.050591 (before: + 8.1 / 1456.6, Weff,z
        //   fy of class 4, in the row that named class 3). The member rows
        //   take 8.1 / 1647.6 too, and Nb,Rd of Aeff fy (class 4 in
        //   compression): "N class 4, M class 3" (before "class 3").
        ClassThreeCase{"Box", member({section::Box, 0, "box"}, 0, {600, 600, 50, 10, 20}, 135,
                                     95.4f, 8.1f),
                       "135.0/12496.0+95.4/2735.7+8.1/1647.6 = ", 0.050591, "*8.1/1647.6"},
        // CFRHS 120 x 40 x 3 standing (h 120 about y), S355, cold formed
        // (corners ro = 2 t = 6, ri = t = 3), the same loads: A = 2 x 3 x
        // (160 - 6) - (4 - pi)(6^2 - 3^2) = 900.823 mm2, A fy = 319.792 kN;
        // each rounded rectangle B x H with corner radius R: I = B H^3 / 12
        // - 4 (R^4 (1 - 5 pi / 16) + (1 - pi / 4) R^2 ((H / 2 - 0.2234 R)^2
        // - (0.2234 R)^2)): Iy = 1.480434e6, Iz = 257 875.6 mm4, Wel,y fy =
        // Iy / 60 x 0.355 = 8.75924 kNm, Wel,z fy = Iz / 20 x 0.355 =
        // 4.57729 kNm. The 120 walls (c / t = 37 > 34.17) are class 4 in
        // compression and about z; under the three actions the compressed
        // one carries My's gradient: class 3 (psi = -0.66, limit 75.6).
        //   135 / 319.792 + 95.4 / 8.75924 + 8.1 / 4.57729 = 0.422149 +
        //   10.891362 + 1.769606 = 13.083116 (before 13.196728 with Weff,z
        //   fy 4.30 in the row of class 3; the member rows 4.577).
        ClassThreeCase{"CFRHS", member({section::CFRHS, 0, "CFRHS"}, 50, {1}, 135, 95.4f, 8.1f),
                       "135.0/319.8+95.4/8.76+8.1/4.58 = ", 13.083116, "*8.1/4.577"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
