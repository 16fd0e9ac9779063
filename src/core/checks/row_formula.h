// The numbers of a result row as formulas of their values: what a reader
// who keys the printed numbers into a calculator gets, worked out in
// numbers, so that a row's settling (checks/result_row.h) tries its
// decimals without printing and reading a text for each try.
//
// A row's numbers are a RowText: the operators, brackets and constants a
// check wrote between its values ("(", "+", "/", "^", "2*", " = "), and
// the values. The text between the values is read once, by the grammar of
// base/formula_value.h (+ - * / ^, brackets, a sign looser than a power,
// a power right-associative), into a sequence of steps on a stack; the
// values enter it as numbers. It gives, to the last bit, what
// formulaValue gives for the text printed: a value printed "-2.0" before
// "^2" is -(2.0^2), as the text reads; a divisor of 0 and a negative
// number raised to a power give nothing, as there.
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
#include <vector>

#include "model/check_row.h"

namespace membrix {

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
    uint32_t value;  // Value, Magnitude, SignOf, Subtrahend: the value's index
    double constant;
  };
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

}  // namespace membrix
