// The value of the numbers of a printed formula, as a reader with a
// calculator takes it: "270.0/1.746+0.00*198.8/(0.28*24.0)",
// "[300.0/447.1]^2.00+(20.0/207.0)^1.00", "(2*80.0/120.0-1)^2".
//
// The text holds numbers (with the given decimal separator, or a point:
// a constant such as the 0.5 of "^0.5" is written with one), + - * / and
// ^ (a power, right-associative and above a sign: -2^2 is -4), parentheses
// and brackets (the same as parentheses), blanks; a trailing " = " is
// left out. Anything else (a name, a comparison, a second "=") leaves the
// text without a value.
//
// Each number stands either for itself or for every value that rounds to
// it (2.7 for 2.65 to 2.75): the formula then evaluates to a range, which
// a check of a printed row compares with its printed ratio.
#pragma once

#include <optional>
#include <string_view>

namespace membrix {

// A closed range of real numbers; lo == hi for a value.
struct ValueRange {
  double lo = 0, hi = 0;
};

enum class PrintedNumbers {
  AsWritten,  // each number is its own value: what a calculator gives
  Rounded,    // each number is the range of the values it rounds from
};

// The range of the formula's value; nothing where the text is no formula
// of numbers (or divides by a range that holds 0, or raises a negative
// number to a power).
std::optional<ValueRange> formulaRange(std::string_view text, char decimalSeparator,
                                       PrintedNumbers numbers);

// The value a calculator gives for the formula as written.
std::optional<double> formulaValue(std::string_view text, char decimalSeparator = '.');

}  // namespace membrix
