// Cross-section checks of I sections at the calculation points
// (EN 1993-1-1 6.2), worked by hand with gamma M0 = 1.0.
//
// HEA 300 S355 (catalogue row: A 11250, Iy 182.6e6, Iz 63.1e6): classes
// 3 / 3 / 3, so every resistance is elastic:
//   Nc,Rd = Nt,Rd = 11250 x 355 / 1000 = 3993.75 kN
//   My,Rd = 182.6e6 / 145 x 355 / 1e6 = 447.0552 kNm
//   Mz,Rd = 63.1e6 / 150 x 355 / 1e6 = 149.3367 kNm
//   Vz,Rd = 3725 x 355 / sqrt(3) / 1000 = 763.474 kN (Av,z 3725 mm2)
// IPE 300 S235 (A 5381, Wpl,y 628 356 and Wpl,z 125 219 mm3 from the
// fillet formulas): classes 1 / 1 for bending, so
//   Mpl,y,Rd = 628 356 x 235 / 1e6 = 147.6637 kNm
//   Mpl,z,Rd = 125 219 x 235 / 1e6 = 29.4265 kNm
//   Npl,Rd = 5381 x 235 / 1000 = 1264.535 kN
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/sections/rolled/rolled_fixture.h"
#include "core/sections/section_rows.h"
#include "model/errors.h"
#include "model/float_faults.h"

namespace membrix {
namespace {

enum class Section { HEA300, IPE300 };

std::unique_ptr<Model> sectionModel(Section s) {
  auto m = test::designModel();
  if (s == Section::HEA300) {
    test::calcHEA300InS355(*m);
  } else {
    m->tableIPE[7] = {0, 300, 150, 10.7f, 7.1f, 15, 5381, 83.56f, 6.038f, 0.2013f, 125.9f};
    m->rowIPE = 7;
    m->sectionType = section::IPE;
    m->steelGrade = 0;  // S235
    test::calcRolledSection(*m);
  }
  m->IRLimit = 1.0f;
  m->conservativeControl = 0;
  return m;
}

// The actions of calculation point i at x/L.
void setPoint(Model& m, int i, float x, double My, float Mz, double Vy, double Vz) {
  m.calcPointX[i] = x;
  m.MyEdAtPoints[i] = My;
  m.MzEdAtPoints[i] = Mz;
  m.VyEdAtPoints[i] = Vy;
  m.VzEdAtPoints[i] = Vz;
}

using test::ExpectedRow;

struct OnePointCase {
  const char* name;
  Section section;
  double NEd, My;
  float Mz;
  double Vy, Vz;  // Vz < 0: exactly half of Vz,Rd
  int16_t conservative;
  std::array<ExpectedRow, 3> rows;
};

std::ostream& operator<<(std::ostream& os, const OnePointCase& c) { return os << c.name; }

class OnePoint : public ::testing::TestWithParam<OnePointCase> {};

// One point at x = 0.5 L; IRs within 1e-4 (the section values above carry
// five to six digits).
TEST_P(OnePoint, RowsTextsAndColours) {
  const OnePointCase& c = GetParam();
  auto m = sectionModel(c.section);
  m->conservativeControl = c.conservative;
  m->NEd = c.NEd;
  m->lastCalcPoint = 0;
  setPoint(*m, 0, 0.5f, c.My, c.Mz, c.Vy, c.Vz < 0 ? 0.5 * m->VzRd : c.Vz);
  clearFloatingPointFaults();
  checkSectionI(*m);
  EXPECT_EQ(raisedFloatingPointFaults(), 0);

  test::expectSectionRows(*m, c.rows, 1e-4);
}

constexpr ExpectedRow kEmpty{"", "", "", "", 0, 0};

INSTANTIATE_TEST_SUITE_P(
    SectionCheckI, OnePoint,
    ::testing::Values(
        // Tension: 200 / 3993.75 = 0.05008.
        OnePointCase{"Tension", Section::HEA300, -200, 0, 0, 0, 0, 0,
                     {ExpectedRow{"IR = NEd/NRd = ", "-200.0/3993.8 = ", "0.05",
                                  " < 1.0 (Ch 6.2.3)", kColorGreen, 0.050078},
                      kEmpty, kEmpty}},
        // Compression equal to Nc,Rd: IR 1.0 is within the limit, green.
        OnePointCase{"CompressionAtTheLimit", Section::HEA300, 3993.75, 0, 0, 0, 0, 0,
                     {ExpectedRow{"IR = NEd/NRd = ", "3993.8/3993.8 = ", "1.00",
                                  " < 1.0 (Ch 6.2.4)", kColorGreen, 1.0},
                      kEmpty, kEmpty}},
        // N 500, My 200, class 3: bending 200 / 447.0552 = 0.44737 beats the
        // axial 500 / 3993.75 = 0.12520; row 2 the linear sum 0.57257.
        OnePointCase{"CompressionAndMyClass3", Section::HEA300, 500, 200, 0, 0, 0, 0,
                     {ExpectedRow{"IR = My,Ed/My,Rd = ", "200.0/447.1 = ", "0.45",
                                  " < 1.0 (0.50L; Ch 6.2.5)", kColorGreen, 0.447372},
                      ExpectedRow{"IR = NEd/NRd+My,Ed/My,Rd = ", "500.0/3993.8+200.0/447.1 = ",
                                  "0.57", " < 1.0 (0.50L; Ch 6.2.1/6.2.9)", kColorGreen,
                                  0.572567},
                      kEmpty}},
        // Biaxial bending of a class 3 section, linear: 200 / 447.0552 +
        // 50 / 149.3367 = 0.44737 + 0.33481 = 0.78219.
        OnePointCase{"BiaxialClass3Linear", Section::HEA300, 0, 200, 50, 0, 0, 0,
                     {ExpectedRow{"IR = My,Ed/My,Rd = ", "200.0/447.1 = ", "0.45",
                                  " < 1.0 (0.50L; Ch 6.2.5)", kColorGreen, 0.447372},
                      ExpectedRow{"IR = My,Ed/My,Rd + Mz,Ed/Mz,Rd = ", "200.0/447.1+50.0/149.3 = ",
                                  "0.78", " < 1.0 (0.50L; Ch 6.2.1)", kColorGreen, 0.782186},
                      kEmpty}},
        // Class 1 without axial force: beta = 1, (100 / 147.6637)^2 +
        // (10 / 29.4265)^1 = 0.45862 + 0.33983 = 0.79845.
        OnePointCase{"BiaxialClass1Exponents", Section::IPE300, 0, 100, 10, 0, 0, 0,
                     {ExpectedRow{"IR = My,Ed/My,Rd = ", "100.0/147.7 = ", "0.68",
                                  " < 1.0 (0.50L; Ch 6.2.5)", kColorGreen, 0.677214},
                      ExpectedRow{"IR = [My,Ed/My,Rd]^alfa + [Mz,Ed/Mz,Rd]^beta = ",
                                  "[100.0/147.7]^2.00+(10.0/29.4)^1.00 = ", "0.80",
                                  " < 1.0 (0.50L; Ch 6.2.5/6.2.9)", kColorGreen, 0.798449},
                      kEmpty}},
        // The same with the conservative linear sum: 0.67721 + 0.33983 =
        // 1.01704, red and " > ".
        OnePointCase{"ConservativeLinearSumIsRed", Section::IPE300, 0, 100, 10, 0, 0, kTrue,
                     {ExpectedRow{"IR = My,Ed/My,Rd = ", "100.0/147.7 = ", "0.68",
                                  " < 1.0 (0.50L; Ch 6.2.5)", kColorGreen, 0.677214},
                      ExpectedRow{"IR = My,Ed/My,Rd + Mz,Ed/Mz,Rd = ", "100.0/147.7+10.0/29.4 = ",
                                  "1.02", " > 1.0 (0.50L; Ch 6.2.1)", kColorRed, 1.017044},
                      kEmpty}},
        // Tension 1.2 Npl,Rd = 1517.442 kN with My 10 on a class 1 section:
        // no reduced moment resistance is left (MN,y,Rd = 0), so the row
        // takes the linear sum 1.2 + 10 / 147.6637 = 1.26772 instead of
        // dividing by 0.
        OnePointCase{"AxialForceBeyondNplTakesTheLinearSum", Section::IPE300, -1517.442, 10, 0,
                     0, 0, 0,
                     {ExpectedRow{"IR = NEd/NRd = ", "-1517.4/1264.5 = ", "1.20",
                                  " > 1.0 (Ch 6.2.3)", kColorRed, 1.2},
                      ExpectedRow{"IR = NEd/NRd+My,Ed/My,Rd = ", "-1517.4/1264.5+10.0/147.7 = ",
                                  "1.27", " > 1.0 (0.50L; Ch 6.2.1/6.2.9)", kColorRed, 1.267721},
                      kEmpty}},
        // Vz exactly half of Vz,Rd (381.737 kN) with N 100 and My 100: the
        // bending check calls it high (at least half: 6.2.8), the check with
        // axial force does not (only above half); no reduction either way
        // (rho = 0). Rows: 100 / 447.0552 = 0.22368; 100 / 3993.75 + 0.22368
        // = 0.24872; shear 0.5.
        OnePointCase{"ShearAtHalfTheResistance", Section::HEA300, 100, 100, 0, 0, -1, 0,
                     {ExpectedRow{"IR = My,Ed/MV,y,Rd = ", "100.0/447.1 = ", "0.22",
                                  " < 1.0 (0.50L; Ch 6.2.8)", kColorGreen, 0.223686},
                      ExpectedRow{"IR = NEd/NRd+My,Ed/My,Rd = ", "100.0/3993.8+100.0/447.1 = ",
                                  "0.25", " < 1.0 (0.50L; Ch 6.2.1/6.2.9)", kColorGreen,
                                  0.248725},
                      ExpectedRow{"IR = Vz,Ed/Vz,Rd = ", "381.7/763.5 = ", "0.50",
                                  " < 1.0 (0.50L; Ch 6.2.6)", kColorGreen, 0.5}}}),
    [](const ::testing::TestParamInfo<OnePointCase>& info) { return info.param.name; });

class SectionCheckI : public ::testing::Test {
 protected:
  std::unique_ptr<Model> m = sectionModel(Section::HEA300);
};

// Without actions nothing is written and sectionIRMax is 0; rows of the run
// before are emptied.
TEST_F(SectionCheckI, AMemberWithoutActionsLeavesTheRowsEmpty) {
  m->sectionRow2Text = {"", "old", "old", "old", "old"};
  m->sectionRow2IR = 0.7;
  m->NEd = 0;
  m->lastCalcPoint = 2;
  for (int i = 0; i <= 2; ++i) setPoint(*m, i, i * 0.5f, 0, 0, 0, 0);
  checkSectionI(*m);
  for (const ResultRow* row : {&m->sectionRow1Text, &m->sectionRow2Text, &m->sectionRow3Text})
    for (int e = 1; e <= 4; ++e) EXPECT_EQ((*row)[e], "");
  EXPECT_EQ(m->sectionRow2IR, 0);
  EXPECT_EQ(m->sectionIRMax, 0);
}

// Two points with the same largest moment: the first keeps the row. The
// largest shear at a third point raises row 3 there.
TEST_F(SectionCheckI, OnATieTheEarlierPointKeepsTheRow) {
  m->NEd = 0;
  m->lastCalcPoint = 2;
  setPoint(*m, 0, 0.25f, 150, 0, 0, 10);
  setPoint(*m, 1, 0.75f, 150, 0, 0, 0);
  setPoint(*m, 2, 1.0f, 0, 0, 0, -200);
  checkSectionI(*m);
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.25L; Ch 6.2.5)");
  // 200 / 763.474 = 0.26196, signs do not matter.
  EXPECT_EQ(m->sectionRow3Text[2], "200.0/763.5 = ");
  EXPECT_EQ(m->sectionRow3Text[4], " < 1.0 (1.00L; Ch 6.2.6)");
  EXPECT_NEAR(m->sectionRow3IR, 0.261961, 1e-5);
  // 150 / 447.0552 = 0.33553 governs.
  EXPECT_NEAR(m->sectionIRMax, 0.335529, 1e-5);
}

// EN 1993-1-1 6.2.9.1(6): beta = 5 n, at least 1. N = 0.32 Npl,Rd =
// 1278.0 kN gives 1.6; N = 0.1 Npl,Rd gives 0.5, raised to 1.
TEST_F(SectionCheckI, BetaIsFiveTimesNOverNplAtLeastOne) {
  m->lastCalcPoint = 0;
  setPoint(*m, 0, 0.5f, 0, 0, 0, 0);
  m->NEd = 0.32 * 3993.75;
  checkSectionI(*m);
  EXPECT_NEAR(m->betaBiaxial, 1.6, 1e-6);
  EXPECT_EQ(m->alfaBiaxial, 2);
  EXPECT_EQ(m->NRd, m->NcRd);
  m->NEd = -0.1 * 3993.75;
  checkSectionI(*m);
  EXPECT_EQ(m->betaBiaxial, 1.0f);
  EXPECT_EQ(m->NRd, m->NtRd);
}

// A point index beyond the calculation points is a failure of the
// calculation, not a read past the arrays.
TEST_F(SectionCheckI, TooManyPointsFail) {
  m->lastCalcPoint = 41;
  EXPECT_THROW(checkSectionI(*m), CalcFailure);
}

}  // namespace
}  // namespace membrix
