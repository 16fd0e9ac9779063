#include "base/number_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <limits>
#include <random>
#include <string>

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

struct FormatCase {
  double value;
  const char* pattern;
  const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.value << " with \"" << c.pattern << '"';
}

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, Formats) {
  const auto& c = GetParam();
  EXPECT_EQ(formatNumber(c.value, c.pattern), c.expected)
      << c.value << " with \"" << c.pattern << "\"";
}

// Expected texts follow the display rules: # optional, 0 required digit,
// halves away from zero on the 15-digit decimal value.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatTest,
    ::testing::Values(
        FormatCase{2.345, "#0.00", "2.35"},      // binary 2.34499.. reads 2.345
        FormatCase{-2.345, "#0.00", "-2.35"},
        FormatCase{0.125, "0.00", "0.13"},
        FormatCase{1.005, "0.00", "1.01"},
        FormatCase{99.95, "#0.0", "100.0"},      // carry into a new digit
        FormatCase{2.5, "#0", "3"},
        FormatCase{-2.5, "#0", "-3"},
        FormatCase{3.5, "#0", "4"},
        FormatCase{0.4, "#0", "0"},
        FormatCase{0.0, "#0", "0"},
        FormatCase{0.0, "#", ""},
        FormatCase{0.0, "##0", "0"},
        FormatCase{123456.0, "##0", "123456"},
        FormatCase{95.0, "#000", "095"},
        FormatCase{355.0, "#000", "355"},
        FormatCase{1234.0, "#000", "1234"},
        FormatCase{5.0, "#0.000", "5.000"},
        FormatCase{0.05, "#0.000", "0.050"},
        FormatCase{12.25, "##0.0", "12.3"},
        FormatCase{7.0, "00", "07"},
        FormatCase{0.5, "#.00", ".50"},
        FormatCase{1.5, "0.0#", "1.5"},
        FormatCase{1.234, "0.0#", "1.23"},
        FormatCase{1.0, "0.0##", "1.0"},
        FormatCase{1.23456, "0.0##", "1.235"},
        FormatCase{-0.001, "0.00", "0.00"},      // no "-0.00"
        FormatCase{-0.4, "#0", "0"},
        FormatCase{12.34, "0.000 m", "12.340 m"},
        FormatCase{36920000.0, "0.000E+0", "3.692E+7"},
        FormatCase{0.001234, "0.000E+0", "1.234E-3"},
        FormatCase{0.0, "0.000E+0", "0.000E+0"},
        FormatCase{-5383.0, "0.000E+0", "-5.383E+3"},
        FormatCase{9999.6, "0.000E+0", "1.000E+4"},  // mantissa carries
        FormatCase{1.0, "0.000E+0", "1.000E+0"},
        FormatCase{1.764e12, "0.000E+0", "1.764E+12"},
        FormatCase{2.5e-5, "0.00E+0", "2.50E-5"}));

TEST(FormatTest, UsesTheDecimalSeparatorItIsGiven) {
  EXPECT_EQ(formatNumber(2.345, "#0.00", ','), "2,35");
  EXPECT_EQ(formatNumber(36920000.0, "0.000E+0", ','), "3,692E+7");
}

TEST(FormatTest, FloatInputsRoundAsTheirDecimalValue) {
  // 0.7f is 0.699999988..: two decimals must still read 0.70.
  EXPECT_EQ(formatNumber(0.7f, "#0.00"), "0.70");
  EXPECT_EQ(formatNumber(5.0f, "#0.000"), "5.000");
}

// The digits rounded are the 15 that "%.14e" prints (worked out with
// printf): not the shortest digits that read back, a tie in the 15th digit
// goes to the even digit as printf has it, and the values far from 1 reach
// the same digits as those near it.
TEST(FormatTest, RoundsThe15DigitsPrintfGives) {
  const FormatCase cases[] = {
      {0.04999999999999999, "0.0", "0.1"},       // %.14e: 5.00000000000000e-02
      {123456789012344.5, "#0", "123456789012344"},  // 1.23456789012344e+14
      {123456789012345.5, "#0", "123456789012346"},  // 1.23456789012346e+14
      {999999999999999.4, "#0", "999999999999999"},
      {0.9999999999999999, "0.00", "1.00"},      // 1.00000000000000e+00
      {2.5e-7, "0.0000000", "0.0000003"},
      {1.5e-9, "0.000E+0", "1.500E-9"},
      {1e25, "0.000E+0", "1.000E+25"},
      {3e31, "0.00E+0", "3.00E+31"},
      {5e-324, "0.000E+0", "4.941E-324"},        // 4.94065645841247e-324
  };
  for (const auto& c : cases)
    EXPECT_EQ(formatNumber(c.value, c.pattern), c.expected)
        << c.value << " with \"" << c.pattern << "\"";
}

// The text of v with d fixed decimals worked out from the 15 digits that
// "%.14e" prints: those digits rounded at the d-th decimal, halves away
// from zero, with no minus sign before a value that rounds to zero.
std::string fixedByHand(double v, int d) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
  std::string digits = std::string(1, buf[0]) + std::string(buf + 2, 14);
  const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
  // 0.digits x 10^(exponent + 1), as integer and fraction digits.
  int point = exponent + 1;
  if (point < 0) digits.insert(0, static_cast<std::size_t>(-point), '0'), point = 0;
  if (static_cast<int>(digits.size()) < point + d + 1)
    digits.append(static_cast<std::size_t>(point + d + 1) - digits.size(), '0');
  std::string kept = digits.substr(0, static_cast<std::size_t>(point + d));
  if (digits[static_cast<std::size_t>(point + d)] >= '5') {  // carry
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0)
      ++kept[static_cast<std::size_t>(i)];
    else
      kept.insert(0, "1"), ++point;
  }
  std::string whole = kept.substr(0, static_cast<std::size_t>(point));
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  if (whole.empty()) whole = "0";
  const std::string fraction = kept.substr(static_cast<std::size_t>(point));
  const bool zero = kept.find_first_not_of('0') == std::string::npos;
  return (v < 0 && !zero ? "-" : "") + whole + (d > 0 ? "." + fraction : "");
}

// Fixed decimals over values of every size a row prints and the ties of
// their last decimal, against the text worked out from the 15 digits.
TEST(FormatTest, FixedDecimalsRoundTheFifteenDigits) {
  EXPECT_EQ(fixedByHand(2.345, 2), "2.35");  // the reference itself
  EXPECT_EQ(fixedByHand(-0.004, 2), "0.00");
  EXPECT_EQ(fixedByHand(99.96, 1), "100.0");
  std::mt19937_64 rng(20261216);
  std::uniform_real_distribution<double> exponent(-9, 16), unit(0, 1);
  for (int n = 0; n < 20000; ++n) {
    double v = std::pow(10.0, exponent(rng)) * (unit(rng) < 0.5 ? -1 : 1);
    const int d = static_cast<int>(rng() % 13);
    // A tie of the last decimal (k + 1/2) / 10^d, or a value one or a few
    // units of the last place beside it, or a single-precision value.
    if (n % 3 == 1) v = (std::floor(v * std::pow(10.0, d)) + 0.5) / std::pow(10.0, d);
    if (n % 6 == 1) v = std::nextafter(v, (rng() % 2) != 0 ? 1e300 : -1e300);
    if (n % 3 == 2 && std::fabs(v) < 1e38) v = static_cast<float>(v);
    const std::string pattern = d == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(d), '0');
    ASSERT_EQ(formatNumber(v, pattern), fixedByHand(v, d)) << std::setprecision(17) << v;
  }
}

// What a number printed with fixed decimals reads back as, without the
// text: the double nearest the printed digits, to the last bit.
TEST(PrintedValueTest, IsWhatThePrintedTextReadsAs) {
  // Hand values: 2.345 prints "2.35" (its 15 digits 2.34500000000000),
  // 0.125 "0.13", -2.5 "-3" and 0.04999999999999999 "0.1" (15 digits
  // 5.00000000000000e-02); 0.004 prints "0.00", +0, no minus sign.
  EXPECT_EQ(printedValue(2.345, 2), 2.35);
  EXPECT_EQ(printedValue(0.125, 2), 0.13);
  EXPECT_EQ(printedValue(-2.5, 0), -3.0);
  EXPECT_EQ(printedValue(0.04999999999999999, 1), 0.1);
  EXPECT_EQ(printedValue(17.733472, 3), 17.733);
  EXPECT_EQ(printedValue(1553.5, 12), 1553.5);
  EXPECT_FALSE(std::signbit(printedValue(-0.004, 2)));
  EXPECT_EQ(printedValue(-0.004, 2), 0.0);
  // A value that prints no number reads as none.
  EXPECT_TRUE(std::isnan(printedValue(std::numeric_limits<double>::quiet_NaN(), 2)));
  EXPECT_TRUE(std::isnan(printedValue(std::numeric_limits<double>::infinity(), 2)));
  // Against the text itself, read back by std::from_chars, bit for bit:
  // values of every size a row prints (1e-9 to 1e40, both signs, single
  // precision ones and ties of the last decimal) with 0 to 15 decimals.
  std::mt19937_64 rng(20261215);
  std::uniform_real_distribution<double> exponent(-9, 40), unit(0, 1);
  for (int n = 0; n < 20000; ++n) {
    double v = std::pow(10.0, exponent(rng)) * (unit(rng) < 0.5 ? -1 : 1);
    if (n % 4 == 1 && std::fabs(v) < 1e38) v = static_cast<float>(v);
    if (n % 4 == 2) v = std::round(v * 1000) / 1000 + 0.0005;  // a tie at 3 decimals
    for (int d = 0; d <= 15; ++d) {
      const std::string pattern = d == 0 ? "0" : "0." + std::string(d, '0');
      const std::string text = formatNumber(v, pattern);
      double read = 0;
      std::from_chars(text.data(), text.data() + text.size(), read);
      ASSERT_EQ(std::bit_cast<uint64_t>(printedValue(v, d)), std::bit_cast<uint64_t>(read))
          << std::setprecision(17) << v << " with " << d << " decimals: \"" << text << "\"";
    }
  }
}

// The shortest general form of designations and size lists: seven
// significant digits at most, no trailing zeros.
TEST(FormatGeneralTest, ShowsTableValuesInTheirShortestForm) {
  EXPECT_EQ(formatGeneral(914), "914");
  EXPECT_EQ(formatGeneral(28.29f), "28.29");       // single 28.2900009..
  EXPECT_EQ(formatGeneral(12.5), "12.5");
  EXPECT_EQ(formatGeneral(0), "0");
  EXPECT_EQ(formatGeneral(-7.25), "-7.25");
  EXPECT_EQ(formatGeneral(1234567.8), "1234568");  // seven digits
  EXPECT_EQ(formatGeneral(0.1f), "0.1");
  EXPECT_EQ(formatGeneral(28.29f, ','), "28,29");
  EXPECT_EQ(formatGeneral(1e8), "1E+08");
}

TEST(RoundHalfEvenTest, RoundsHalvesToTheEvenNeighbour) {
  EXPECT_EQ(roundHalfEven(0.5), 0);
  EXPECT_EQ(roundHalfEven(1.5), 2);
  EXPECT_EQ(roundHalfEven(2.5), 2);
  EXPECT_EQ(roundHalfEven(-2.5), -2);
  EXPECT_EQ(roundHalfEven(2.6), 3);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
