#include "analysis/deflection_check.h"

#include <gtest/gtest.h>

#include "analysis/member_forces.h"
#include "core/analysis/beam_model.h"
#include "input/design_settings.h"
#include "model/errors.h"
#include "run/member_checks.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

struct DeflectionCase {
  const char* name;
  float L;
  int16_t n;
  double DMax;
  float DMin;
  const char* numbers;
  const char* ratio;
  const char* comment;
  int16_t colour;
};

void PrintTo(const DeflectionCase& c, std::ostream* os) { *os << c.name; }

// Allowed deflection L x 1000 / n: 5000 / 300 = 16.667 mm, 3000 / 300 = 10.
const DeflectionCase kCases[] = {
    // 12.5 / 16.667 = 0.75
    {"within", 5, 300, 12.5, 0, "12.5/16.7 = ", "0.75", " < 1.0", kColorGreen},
    // 20 / 16.667 = 1.2: red, and the comment says so
    {"beyond", 5, 300, 20, 0, "20.0/16.7 = ", "1.20", " > 1.0", kColorRed},
    // exactly at the limit: green
    {"at_the_limit", 3, 300, 10, 0, "10.0/10.0 = ", "1.00", " < 1.0", kColorGreen},
    // upward governs: d = -4, IR = 4 / 16.667 = 0.24, |d| printed
    {"upward", 5, 300, 1, -4, "4.0/16.7 = ", "0.24", " < 1.0", kColorGreen},
    // equal magnitudes: the negative value, by its magnitude
    {"equal_magnitudes", 5, 300, 3, -3, "3.0/16.7 = ", "0.18", " < 1.0", kColorGreen},
    // 5000 / 1500 = 3.333: 3.5 / 3.333 = 1.05, printed 3.5 / 3.33 = 1.051
    // (3.5 / 3.3 = 1.061 would read 1.06)
    {"strict_limit", 5, 1500, 3.5, 0, "3.5/3.33 = ", "1.05", " > 1.0", kColorRed},
    // Tenths of a millimetre: 0.08 / 16.667 = 0.0048 and 0.09 / 16.667 =
    // 0.0054 read 0.00 and 0.01. "0.1/16.7" gives 0.006, 0.01: right for
    // 0.09; 0.08 prints its second decimal, 0.08 / 16.7 = 0.0048.
    {"tenth_below", 5, 300, 0.08, 0, "0.08/16.7 = ", "0.00", " < 1.0", kColorGreen},
    {"tenth_above", 5, 300, 0.09, 0, "0.1/16.7 = ", "0.01", " < 1.0", kColorGreen},
};

class DeflectionCheckTest : public testing::TestWithParam<DeflectionCase> {};

TEST_P(DeflectionCheckTest, RowOfEachPlane) {
  const DeflectionCase& c = GetParam();
  for (bool z : {true, false}) {
    auto m = std::make_unique<Model>();
    m->IRLimit = 1.0f;
    m->L = c.L;
    m->defLimitZ = z ? c.n : 1;
    m->defLimitY = z ? 1 : c.n;
    (z ? m->DzMax : m->DyMax) = c.DMax;
    (z ? m->DzMin : m->DyMin) = c.DMin;
    m->deflectionYColor = m->deflectionZColor = 7;
    checkDeflection(*m);
    const ResultRow& row = z ? m->deflectionZText : m->deflectionYText;
    const ResultRow& other = z ? m->deflectionYText : m->deflectionZText;
    EXPECT_EQ(row[1], z ? "IR = dz/dzMax = " : "IR = dy/dyMax = ");
    EXPECT_EQ(row[2], c.numbers);
    EXPECT_EQ(row[3], c.ratio);
    EXPECT_EQ(row[4], c.comment);
    EXPECT_EQ(z ? m->deflectionZColor : m->deflectionYColor, c.colour);
    // The plane without deflection: empty row, colour as it was.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(other[i], "") << i;
    EXPECT_EQ(z ? m->deflectionYColor : m->deflectionZColor, 7);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DeflectionCheckTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeflectionCheckTest, DamagedLimitIsRefusedOnlyWhereItIsUsed) {
  auto m = std::make_unique<Model>();
  m->L = 5;
  m->IRLimit = 1.0f;
  m->deflectionZText[1] = "earlier";
  checkDeflection(*m);  // no deflection: the limit 0 is not used
  EXPECT_EQ(m->deflectionZText[1], "");
  m->DzMax = 2;
  EXPECT_THROW(checkDeflection(*m), CalcFailure);
}

// Through the analysis: a simply supported beam of 5 m, E I = 210000 MPa x
// 1e7 mm4, rule 6.10 with recommended factors, psi2 = 0.6. Deflections by
// (6.14a), G + Q1 + psi2 Q2: G 2 kN/m in z, Q2 3 kN/m in z:
// 2 + 0.6 x 3 = 3.8 kN/m, w = 5 q L^4 / (384 E I) = 5 x 3.8 x 5000^4 /
// (384 x 210000 x 1e7) = 14.72595 mm; L/300 = 16.667 mm: IR = 0.883557.
// Q1 1 kN/m in y: w = 3.87525 mm against L/200 = 25 mm: IR = 0.155010.
TEST(DeflectionCheckTest, SimplySupportedBeamAgainstAHandValue) {
  auto m = test::beamModel(support::PinnedPinned, 5);
  m->psiQ1 = 0.7f, m->psiQ2 = 0.6f;
  setCombinationFactors(*m, annex::EU);
  m->defLimitY = 200;
  test::setUniform(*m, 1, 2);
  test::setUniform(*m, 2, 3);
  m->loadQCategory[2] = kCategoryQ2;
  test::setUniform(*m, 3, 1, kDirectionY);
  m->loadQCategory[3] = kCategoryQ1;
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->DzMax, 14.72595, 1e-4);
  EXPECT_EQ(m->deflectionZText[2], "14.7/16.7 = ");
  EXPECT_EQ(m->deflectionZText[3], "0.88");
  EXPECT_EQ(m->deflectionZText[4], " < 1.0");
  EXPECT_EQ(m->deflectionZColor, kColorGreen);
  EXPECT_NEAR(m->DyMax, 3.87525, 1e-4);
  EXPECT_EQ(m->deflectionYText[2], "3.9/25.0 = ");
  EXPECT_EQ(m->deflectionYText[3], "0.16");
  EXPECT_EQ(m->deflectionYColor, kColorGreen);

  // Q2 raised to 10 kN/m: 2 + 6 = 8 kN/m, 31.002 mm, IR = 1.86012.
  m->loadQValue[2] = 10;
  calcMemberForces(*m, runMemberChecks);
  EXPECT_EQ(m->deflectionZText[2], "31.0/16.7 = ");
  EXPECT_EQ(m->deflectionZText[3], "1.86");
  EXPECT_EQ(m->deflectionZText[4], " > 1.0");
  EXPECT_EQ(m->deflectionZColor, kColorRed);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
