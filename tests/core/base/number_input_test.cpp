#include "base/number_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/model.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

struct ParseCase {
  const char* text;
  float expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ReadsNumbers) {
  EXPECT_FLOAT_EQ(parseNumber(GetParam().text), GetParam().expected)
      << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ParseTest,
    ::testing::Values(ParseCase{"", 0.0f}, ParseCase{"   ", 0.0f},
                      ParseCase{"2,5", 2.5f}, ParseCase{"2.5", 2.5f},
                      ParseCase{"   7.25", 7.25f}, ParseCase{"7.25  ", 7.25f},
                      ParseCase{"1e3", 1000.0f}, ParseCase{"1E-3", 0.001f},
                      ParseCase{"1D2", 100.0f}, ParseCase{"-3.5", -3.5f},
                      ParseCase{"+4", 4.0f}, ParseCase{".5", 0.5f},
                      ParseCase{"5.", 5.0f}, ParseCase{"&H10", 16.0f},
                      ParseCase{"&O17", 15.0f}, ParseCase{"0.050", 0.05f}));

class MismatchTest : public ::testing::TestWithParam<const char*> {};

TEST_P(MismatchTest, RefusesTextThatIsNoNumber) {
  EXPECT_THROW(parseNumber(GetParam()), InputMismatch) << '"' << GetParam() << '"';
}

INSTANTIATE_TEST_SUITE_P(NotNumbers, MismatchTest,
                         ::testing::Values("x", "abc", "12abc", "1.5.3", "-",
                                           ".", "1e", "1e+", "2,5,1", "1 2",
                                           "&H", "&HXYZ", "--1", "inf", "-inf",
                                           "Infinity", "nan", "NaN", "1.#INF"));

// A number too large for single precision is a number, beyond every field's
// range: infinity of its sign. One too small for double is 0.
TEST(ParseTest, ANumberBeyondSinglePrecisionIsInfinityOfItsSign) {
  const float inf = std::numeric_limits<float>::infinity();
  for (const ParseCase& c : {ParseCase{"1e308", inf}, ParseCase{"-1e308", -inf},
                             ParseCase{"1e400", inf}, ParseCase{"-1E+400", -inf},
                             ParseCase{"3.5e38", inf}, ParseCase{"&H1FFFFFFFF", inf},
                             ParseCase{"1e-400", 0.0f}})
    EXPECT_EQ(parseNumber(c.text), c.expected) << c.text;
  // The largest single and the largest 32-bit whole number stay numbers.
  EXPECT_EQ(parseNumber("3.4028234e38"), std::numeric_limits<float>::max());
  EXPECT_EQ(parseNumber("&HFFFFFFFF"), 4294967295.0f);
}

TEST(ParseTest, MismatchCarriesTheProgramsMessage) {
  try {
    parseNumber("abc");
    FAIL();
  } catch (const InputMismatch& e) {
    EXPECT_STREQ(e.what(), "Input string mismatch ");
  }
}

TEST(DecimalCommaTest, ComparesTheLocaleTextWithOnePointOne) {
  Model m;
  EXPECT_EQ(detectDecimalComma(m, "1.1"), 0);
  EXPECT_EQ(m.decimalComma, 0);
  EXPECT_EQ(detectDecimalComma(m, "1,1"), -1);  // ',' sorts before '.'
  EXPECT_EQ(m.decimalComma, -1);
  EXPECT_EQ(detectDecimalComma(m, "1\xC2\xB7" "1"), 1);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
