// A check result row as data: what a check writes of a row (its formula,
// its numbers as values with their decimals between the operators, its
// ratio, its clause), which checks/result_row.h formats into the row's
// texts (ResultRow) once, when the run's checks are done. The arithmetic
// of a check so builds no number into a string: a row that a later point
// or check takes again, or a trial combination of EN 1990 6.10a/b that is
// not the governing one, is never formatted.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace membrix {

// A text of a row with values in it, kept as values until the row is
// formatted: the text without them and the place of each. Joined like a
// string: RowText{"("} + value + "+" + value + ")".
class RowText {
 public:
  // A value in the text, standing at `at` in the text around it.
  struct Value {
    double value = 0;
    uint32_t at = 0;       // the position in text()
    int16_t decimals = 0;  // its pattern's: "0.0" 1, "0.00" 2, "0" 0

    bool operator==(const Value&) const = default;
  };

  RowText() = default;
  RowText(const char* text) : text_(text) {}             // NOLINT: a text is a RowText
  RowText(std::string text) : text_(std::move(text)) {}  // NOLINT

  // One value printed with `decimals` (or more, in a row's numbers).
  static RowText value(double v, int decimals) {
    RowText t;
    t.values_.push_back({v, 0, static_cast<int16_t>(decimals)});
    return t;
  }

  RowText& operator+=(const char* text) {
    text_ += text;
    return *this;
  }
  RowText& operator+=(const std::string& text) {
    text_ += text;
    return *this;
  }
  RowText& operator+=(const RowText& o) {
    const auto shift = static_cast<uint32_t>(text_.size());
    text_ += o.text_;
    values_.reserve(values_.size() + o.values_.size());
    for (Value v : o.values_) {
      v.at += shift;
      values_.push_back(v);
    }
    return *this;
  }

  friend RowText operator+(RowText a, const RowText& b) { return std::move(a += b); }
  friend RowText operator+(RowText a, const char* b) { return std::move(a += b); }
  friend RowText operator+(RowText a, const std::string& b) { return std::move(a += b); }
  friend RowText operator+(const char* a, const RowText& b) {
    RowText t(a);
    t += b;
    return t;
  }
  friend RowText operator+(const std::string& a, const RowText& b) {
    RowText t(a);
    t += b;
    return t;
  }

  // The text without its values, and the values in the order they stand.
  const std::string& text() const { return text_; }
  const std::vector<Value>& values() const { return values_; }
  bool empty() const { return text_.empty() && values_.empty(); }

  bool operator==(const RowText&) const = default;

 private:
  std::string text_;
  std::vector<Value> values_;
};

// One row of the section, buckling or deflection control as its check
// wrote it. Its texts (ResultRow, elements 1 to 4):
//   1  formula
//   2  numbers: a row with a ratio prints each value with the decimals
//      that make the numbers give the printed ratio (checks/result_row.h),
//      a row without one with its pattern's
//   3  a row with a ratio: ratioPrefix and IR formatted "0.00" ("> 999.99"
//      past kNoResistanceRatio); a row without one: statement ("not
//      checked"), or nothing
//   4  a row with a ratio: the comparison with IRLimit, then comment (the
//      position and the clause, " (0.50L; Ch 6.2.5)"); a row without one:
//      comment
struct CheckRow {
  std::string formula;
  RowText numbers;
  bool hasRatio = false;
  double IR = 0;  // the ratio the row shows and settles its numbers for
  std::string ratioPrefix;
  std::string statement;
  RowText comment;

  bool operator==(const CheckRow&) const = default;
};

}  // namespace membrix
