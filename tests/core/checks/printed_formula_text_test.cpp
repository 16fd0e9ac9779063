// The value of a printed formula as a calculator gives it, and the range of
// the values its rounded numbers stand for: the reader of a row's numbers
// (checks/row_formula.h) on a text without values.
#include "checks/row_formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

struct ValueCase {
  const char* text;
  char separator;
  double value;  // worked by hand beside each case
};

class FormulaValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(FormulaValueTest, GivesWhatACalculatorGives) {
  const ValueCase& c = GetParam();
  const std::optional<double> v = formulaValue(c.text, c.separator);
  ASSERT_TRUE(v.has_value()) << c.text;
  EXPECT_NEAR(*v, c.value, 1e-9 * std::max(1.0, std::fabs(c.value))) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FormulaValueTest,
    ::testing::Values(
        // 270 / 1.746 = 154.639; 0.00 x ... = 0
        ValueCase{"270.0/1.746+0.00*198.8/(0.28*24.0) = ", '.', 270.0 / 1.746},
        // (300/447.1)^2 + (20/207)^1 = 0.450215 + 0.096618
        ValueCase{"[300.0/447.1]^2.00+(20.0/207.0)^1.00", '.',
                  std::pow(300.0 / 447.1, 2) + 20.0 / 207.0},
        // (2 x 80/120 - 1)^2 = (1/3)^2
        ValueCase{"(2*80.0/120.0-1)^2", '.', 1.0 / 9.0},
        // the decimal comma; 1.03 x 42.2 / (0.852 x 447.1)
        ValueCase{"1,03*42,2/(0,852*447,1) = ", ',', 1.03 * 42.2 / (0.852 * 447.1)},
        // a sign binds looser than a power: -2^2 = -4; a^b^c = a^(b^c) = 2^9
        ValueCase{"-2^2", '.', -4.0}, ValueCase{"2^3^2", '.', 512.0},
        // a power 1/p as the general sum writes it: 8^(1/3) = 2
        ValueCase{"8^(1/3.00)", '.', 2.0},
        // terms that oppose: 300/1091.9 - 100/6645.6
        ValueCase{"300.0/1091.9-100.0/6645.6 = ", '.', 300.0 / 1091.9 - 100.0 / 6645.6}));

TEST(FormulaValue, TextThatIsNoFormulaHasNoValue) {
  for (const char* text : {"", "IR = 1.0/2.0", "1.0/2.0 < 3", "1.0/(2.0", "1.0/0.0", "(-1.0)^0.5",
                           "1.0//2.0", "|474.3|"})
    EXPECT_FALSE(formulaValue(text).has_value()) << text;
}

// Each rounded number stands for the values it rounds from: 270.0/1.7 is
// 269.95/1.75 = 154.26 to 270.05/1.65 = 163.67.
TEST(FormulaValue, RoundedNumbersGiveTheRangeTheyStandFor) {
  const auto r = formulaRange("270.0/1.7", '.', PrintedNumbers::Rounded);
  ASSERT_TRUE(r.has_value());
  EXPECT_NEAR(r->lo, 269.95 / 1.75, 1e-9);
  EXPECT_NEAR(r->hi, 270.05 / 1.65, 1e-9);
  // A divisor that may round from 0 has no range: 1/0.0 takes 0.0 as
  // -0.05 to 0.05.
  EXPECT_FALSE(formulaRange("1.0/0.0", '.', PrintedNumbers::Rounded).has_value());
  // Whole numbers stand for half a unit either side: 3 for 2.5 to 3.5.
  const auto whole = formulaRange("3", '.', PrintedNumbers::Rounded);
  ASSERT_TRUE(whole.has_value());
  EXPECT_DOUBLE_EQ(whole->lo, 2.5);
  EXPECT_DOUBLE_EQ(whole->hi, 3.5);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
