// A row's numbers as formulas of their values: what the printed numbers
// give, worked out by number (the values entering as numbers), is what
// the same grammar gives for the printed text, its values read as digits
// with their signs (formulaValue), to the last bit, and the value worked
// by hand.
#include "checks/row_formula.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <cstring>
#include <string>
#include <vector>

#include "base/number_format.h"
#include "checks/result_row.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// The values of a row as they print with their patterns' decimals.
std::vector<double> printedValues(const RowText& numbers) {
  std::vector<double> printed;
  for (const RowText::Value& v : numbers.values())
    printed.push_back(printedValue(v.value, v.decimals));
  return printed;
}

struct FormulaCase {
  const char* name;
  RowText (*numbers)();
  char separator;
  std::optional<double> value;  // of the first formula, by hand
  // Whether the text as printed reads the same: not where a digit of the
  // text follows a value (5.0 and "2" read as one number, 5.02).
  bool readAsPrinted = true;
};
void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.name; }

class RowFormulaTest : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(RowFormulaTest, GivesWhatThePrintedTextGives) {
  const FormulaCase& c = GetParam();
  const RowText numbers = c.numbers();
  const RowFormulas formulas(numbers, c.separator);
  const std::vector<double> printed = printedValues(numbers);
  const std::optional<double> v = formulas.value(0, printed);
  ASSERT_EQ(v.has_value(), c.value.has_value()) << settledNumbers(numbers, {}, c.separator);
  if (v) {
    EXPECT_NEAR(*v, *c.value, 1e-12 * std::max(1.0, std::fabs(*c.value)));
  }
  if (!c.readAsPrinted) return;
  // Every formula of the numbers against the text as printed.
  const std::string text = settledNumbers(numbers, {}, c.separator);
  std::size_t from = 0;
  for (std::size_t i = 0; i < formulas.size(); ++i) {
    const std::size_t to = std::min(text.find('=', from), text.size());
    const std::string part = text.substr(from, to - from);
    EXPECT_EQ(formulas.blank(i), part.find_first_not_of(' ') == std::string::npos) << part;
    if (!formulas.blank(i)) {
      const std::optional<double> read = formulaValue(part, c.separator);
      const std::optional<double> worked = formulas.value(i, printed);
      ASSERT_EQ(worked.has_value(), read.has_value()) << part;
      if (read) {
        EXPECT_EQ(std::bit_cast<uint64_t>(*worked), std::bit_cast<uint64_t>(*read)) << part;
      }
    }
    from = to + 1;
  }
  EXPECT_GT(from, text.size()) << "a formula left over in \"" << text << "\"";
}

RowText v1(double v) { return rowNumber(v); }
RowText v2(double v) { return rowNumber(v, "0.00"); }

INSTANTIATE_TEST_SUITE_P(
    Rows, RowFormulaTest,
    ::testing::Values(
        // 270.0 / 1.7 = 158.8235 (1.746 prints 1.7); + 0.00 x ... = 0
        FormulaCase{"Sum",
                    [] {
                      return v1(270) + "/" + v1(1.746) + "+" + v2(0) + "*" + v1(198.8) + "/(" +
                             v2(0.28) + "*" + v1(24) + ") = ";
                    },
                    '.', 270.0 / 1.7},
        // [300/447.1]^2 + (20/207)^1 = 0.450215 + 0.096618
        FormulaCase{"Powers",
                    [] {
                      return "[" + v1(300) + "/" + v1(447.1) + "]^" + v2(2) + "+(" + v1(20) +
                             "/" + v1(207) + ")^" + v2(1);
                    },
                    '.', std::pow(300.0 / 447.1, 2) + 20.0 / 207.0},
        // constants of the text: (2 x 80/120 - 1)^2 = (1/3)^2
        FormulaCase{"Constants", [] { return "(2*" + v1(80) + "/" + v1(120) + "-1)^2"; }, '.',
                    1.0 / 9.0},
        // a value printed with its minus sign before "^": "-2.0^2" is
        // -(2^2) = -4, as the text reads, not (-2)^2
        FormulaCase{"SignOverAPower", [] { return v1(-2) + "^2"; }, '.', -4.0},
        // right-associative: 2^3^2 = 2^9; a negative exponent 8^-0.5 =
        // 0.353553
        FormulaCase{"PowerOfAPower", [] { return v1(2) + "^" + v1(3) + "^2"; }, '.', 512.0},
        FormulaCase{"NegativeExponent", [] { return v1(8) + "^" + v2(-0.5); }, '.',
                    1 / std::sqrt(8.0)},
        // "+-0.25" prints "-0.25", "--57.0" "+57.0": 1 - 0.25/0.5 = 0.5;
        // 10 + 57 = 67; a sign before a negative value raised:
        // "10.0+-2.0^2" prints "10.0-2.0^2" = 6
        FormulaCase{"SignsBeforeANegativeValue",
                    [] { return v1(1) + "+" + v2(-0.25) + "/" + v1(0.5); }, '.', 0.5},
        FormulaCase{"MinusBeforeANegativeValue", [] { return v1(10) + "-" + v1(-57); }, '.',
                    67.0},
        FormulaCase{"SignBeforeANegativePower", [] { return v1(10) + "+" + v1(-2) + "^2"; }, '.',
                    6.0},
        // a negative value rounding to 0 prints "0.0": 5 + 0 = 5
        FormulaCase{"NegativeZero", [] { return v1(5) + "+" + v1(-0.04); }, '.', 5.0},
        // the decimal comma, and a constant written with it:
        // 0,5 x 1,03 x 42,2 / 447,1 = 0.0486070
        FormulaCase{"DecimalComma", [] { return "0,5*" + v2(1.03) + "*" + v1(42.2) + "/" + v1(447.1); },
                    ',', 0.5 * 1.03 * 42.2 / 447.1},
        // two formulas of one ratio and a blank third: 1/2 = 3/6 = 0.5
        FormulaCase{"TwoFormulas",
                    [] { return v1(1) + "/" + v1(2) + " = " + v1(3) + "/" + v1(6) + " = "; },
                    '.', 0.5},
        // a value where an operator stands: its minus sign is one, 2 -
        // 5 = -3 ("2-5.0"), 0.4 - 7.7 = -7.3 ("0.4 -7.7"); a value
        // printed without one there is no formula
        FormulaCase{"MinusSignAsAnOperator", [] { return "2" + v1(-5); }, '.', -3.0},
        FormulaCase{"MinusSignAfterABlank", [] { return v1(0.4) + " " + v1(-7.7); }, '.', -7.3},
        FormulaCase{"ValueWhereAnOperatorStands", [] { return v1(0.4) + " " + v1(7.7); }, '.',
                    std::nullopt},
        // no formula: a name, a divisor printed 0.0, a negative base
        // raised, a bracket left open, a digit of the text after a value
        FormulaCase{"Name", [] { return "|" + v1(474.3) + "|"; }, '.', std::nullopt},
        FormulaCase{"DivisorPrintedZero", [] { return v1(1) + "/" + v1(0.04); }, '.',
                    std::nullopt},
        FormulaCase{"NegativeBaseRaised", [] { return "(" + v1(-1) + ")^0.5"; }, '.',
                    std::nullopt},
        FormulaCase{"OpenBracket", [] { return v1(1) + "/(" + v1(2); }, '.', std::nullopt},
        FormulaCase{"DigitAfterAValue", [] { return v1(5) + "2*" + v1(1); }, '.', std::nullopt,
                    false}),
    [](const ::testing::TestParamInfo<FormulaCase>& info) { return std::string(info.param.name); });

// Random numbers of rows, formulas and texts that are none, against their
// printed text read as a calculator reads it (formulaValue): the same
// value to the last bit, or nothing where the text reads as nothing. The pieces are those rows are made of: values
// of both signs (printed with 0 to 3 decimals, some rounding to 0),
// constants, + - * / ^, both brackets, blanks and "=" between formulas;
// a value never stands against a digit (it would print as one number with
// it).
TEST(RowFormulaTest, GivesWhatThePrintedTextGivesForRandomNumbers) {
  std::mt19937 rng(20261215);
  std::uniform_real_distribution<double> unit(0, 1);
  const char* pieces[] = {"+", "-", "*", "/", "^", "(", ")", "[", "]", " ", "2", "0.5", " = ", "-1"};
  int formulas = 0;
  for (int n = 0; n < 20000; ++n) {
    RowText numbers;
    bool digitLast = false;
    const int length = 1 + static_cast<int>(rng() % 12);
    for (int p = 0; p < length; ++p) {
      if (rng() % 2 == 0 && !digitLast) {
        const double v = (unit(rng) < 0.3 ? -1 : 1) * std::pow(10.0, 3 * unit(rng) - 2);
        numbers += rowNumber(v, (rng() % 4 == 0) ? "0" : (rng() % 2 == 0) ? "0.0" : "0.000");
        digitLast = true;
      } else {
        const char* piece = pieces[rng() % std::size(pieces)];
        if (digitLast && (piece[0] == '2' || piece[0] == '0')) piece = "*";
        numbers += piece;
        digitLast = piece[0] == '2' || piece[0] == '0' || piece[std::strlen(piece) - 1] == '1';
      }
    }
    const std::string text = settledNumbers(numbers, {}, '.');
    const RowFormulas read(numbers, '.');
    const std::vector<double> printed = printedValues(numbers);
    std::size_t from = 0;
    for (std::size_t i = 0; i < read.size(); ++i) {
      const std::size_t to = std::min(text.find('=', from), text.size());
      const std::string part = text.substr(from, to - from);
      ASSERT_EQ(read.blank(i), part.find_first_not_of(' ') == std::string::npos) << text;
      const std::optional<double> byText = formulaValue(part, '.');
      const std::optional<double> byNumber = read.value(i, printed);
      ASSERT_EQ(byNumber.has_value(), byText.has_value()) << "\"" << part << "\" of \"" << text << "\"";
      if (byText) {
        ASSERT_EQ(std::bit_cast<uint64_t>(*byNumber), std::bit_cast<uint64_t>(*byText)) << part;
        ++formulas;
      }
      from = to + 1;
    }
    ASSERT_GT(from, text.size()) << text;
  }
  // Enough of them are formulas to read.
  EXPECT_GT(formulas, 2000);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
