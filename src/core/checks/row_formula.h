// The numbers of a result row as formulas of their values: what a reader
// who keys the printed numbers into a calculator gets, worked out in
// numbers, so that a row's settling (checks/result_row.h) tries its
// decimals without printing and reading a text for each try.
//
// A row's numbers are a RowText: the operators, brackets and constants a
// check wrote between its values ("(", "+", "/", "^", "2*", " = "), and
// the values. The text between the values is read once, by the grammar of
// a printed formula (+ - * / ^, brackets, a sign looser than a power, a
// power right-associative), into a sequence of steps on a stack; the
// values enter it as numbers. It is the program's one reader of that
// grammar: the value of a printed text (formulaValue, below) is the same
// reader's on a text without values, so that a row's numbers give, to the
// last bit, what their printed text gives: a value printed "-2.0" before
// "^2" is -(2.0^2), as the text reads; a divisor of 0 and a negative
// number raised to a power give nothing.
//
// The numbers "a/b = c/d = " hold two formulas (a row whose two ratios are
// one), and a blank one after the closing "=". A formula with any other
// character (a name, a comparison), or a value printed with a digit or a
// decimal separator of the text right after it (they would read as one
// number), is no formula: it has no value. A value that stands where an
// operator should ("a" + value, "2 " + value) is read as the text reads
// it: its minus sign subtracts it, and printed without one it is no
// formula.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/check_row.h"

namespace membrix {

// A closed range of real numbers; lo == hi for a value.
struct ValueRange {
  double lo = 0, hi = 0;
};

// How the numbers of a printed text are taken.
enum class PrintedNumbers {
  AsWritten,  // each number is its own value: what a calculator gives
  Rounded,    // each number is the range of the values it rounds from
};

class RowFormulas {
 public:
  // Reads the text of `numbers` between its values; `separator` is the
  // decimal separator the values print with (a constant of the text may
  // be written with it or with a point).
  RowFormulas(const RowText& numbers, char separator);

  // The formulas between the "=" of the numbers, in order, blank ones
  // included.
  std::size_t size() const { return parts_; }
  // Whether formula i holds nothing but blanks.
  bool blank(std::size_t i) const { return part(i).kind == Kind::Blank; }

  // The value of formula i with the values as printed (printed[k] the
  // number value k reads as, base/number_format.h printedValue); nothing
  // where it is blank or no formula, divides by 0, raises a negative
  // number to a power, or gives a value that is not a number.
  std::optional<double> value(std::size_t i, std::span<const double> printed) const;

  // The range of formula i where it holds no value, only numbers of the
  // text, each the range of the values it rounds from: 2.7 for 2.65 to
  // 2.75, 3 for 2.5 to 3.5. Nothing where formula i is blank, no formula,
  // holds a value, divides by a range that holds 0, raises a range that
  // reaches below 0 or gives a range that is not one of numbers.
  std::optional<ValueRange> roundedRange(std::size_t i) const;

 private:
  enum class Kind : uint8_t { Blank, Formula, NoFormula };
  // Value: the value as printed; Magnitude: its digits, which SignOf
  // signs after a power; Subtrahend: the digits of a value whose minus
  // sign stands as an operator (nothing where it prints none).
  enum class Op : uint8_t {
    Value, Magnitude, SignOf, Subtrahend, Constant, Add, Sub, Mul, Div, Pow, Neg
  };
  struct Step {
    Op op;
    // Value, Magnitude, SignOf, Subtrahend: the value's index; Constant:
    // its digits after the decimal separator (kNoSeparator: none).
    uint32_t value;
    double constant;
  };
  static constexpr uint32_t kNoSeparator = 0xffffffffu;
  struct Part {
    Kind kind = Kind::Blank;
    uint32_t from = 0, to = 0;  // its steps
    uint32_t depth = 0;         // the most numbers on the stack at once
  };
  class Reader;
  const Part& part(std::size_t i) const { return i < kFew ? few_[i] : more_[i - kFew]; }

  // The steps of every formula, one after the other (written by the
  // reader into room for as many as the text can hold).
  std::unique_ptr<Step[]> steps_;
  // The formulas: most numbers hold one or two ("a/b = " a blank second).
  static constexpr std::size_t kFew = 3;
  std::array<Part, kFew> few_{};
  std::vector<Part> more_;
  std::size_t parts_ = 0;
};

// The value a calculator gives for a printed formula, "270.0/1.746+0.00*
// 198.8/(0.28*24.0)", "[300.0/447.1]^2.00+(20.0/207.0)^1.00": numbers with
// the decimal separator given (or a point), + - * / ^, brackets, blanks;
// a closing " = " is left out. Nothing where the text is no formula of
// numbers (a name, a comparison, a second formula after "=", a divisor
// of 0, a negative number raised to a power).
std::optional<double> formulaValue(std::string_view text, char decimalSeparator = '.');

// The range of that value: AsWritten the value itself (lo == hi), Rounded
// the range of values the rounded numbers stand for (RowFormulas::
// roundedRange), which a check of a printed row compares with its
// printed ratio.
std::optional<ValueRange> formulaRange(std::string_view text, char decimalSeparator,
                                       PrintedNumbers numbers);

}  // namespace membrix
