#include "base/number_format.h"

#include <gtest/gtest.h>

namespace membrix {
namespace {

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

}  // namespace
}  // namespace membrix
