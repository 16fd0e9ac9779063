// Checks a result row as a reader with a calculator would: the numbers of
// its printed formula, evaluated, give the printed ratio.
//
// Each printed number stands for every value that rounds to it (2.7 for
// 2.65 to 2.75), so the formula is evaluated over intervals; it agrees
// with the ratio (itself rounded to its decimals) when the two intervals
// overlap. A term with the wrong sign, a missing or surplus term or a
// factor that the ratio did not take falls outside by far more than the
// rounding of a row's numbers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace membrix::test {

// A closed interval of real numbers.
struct Interval {
  double lo = 0, hi = 0;
};

inline Interval operator+(Interval a, Interval b) { return {a.lo + b.lo, a.hi + b.hi}; }
inline Interval operator-(Interval a, Interval b) { return {a.lo - b.hi, a.hi - b.lo}; }
inline Interval operator*(Interval a, Interval b) {
  const double p[] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
  return {*std::min_element(p, p + 4), *std::max_element(p, p + 4)};
}
inline Interval operator/(Interval a, Interval b) {
  if (b.lo <= 0 && b.hi >= 0) return {-HUGE_VAL, HUGE_VAL};  // a divisor that rounds to 0
  return a * Interval{1 / b.hi, 1 / b.lo};
}

// The printed number text as the interval of the values that round to it.
inline Interval roundedNumber(const std::string& text) {
  const double v = std::stod(text);
  const auto dot = text.find('.');
  const int decimals = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
  const double half = 0.5 * std::pow(10.0, -decimals);
  return {v - half, v + half};
}

// Evaluates + - * / ( ) and numbers; nothing on failure.
class FormulaParser {
 public:
  explicit FormulaParser(std::string text) : s_(std::move(text)) {}

  std::optional<Interval> parse() {
    auto v = expression();
    skipBlanks();
    if (!v || i_ != s_.size()) return std::nullopt;
    return v;
  }

 private:
  void skipBlanks() {
    while (i_ < s_.size() && s_[i_] == ' ') ++i_;
  }
  std::optional<Interval> expression() {
    auto v = term();
    while (v) {
      skipBlanks();
      if (i_ >= s_.size() || (s_[i_] != '+' && s_[i_] != '-')) break;
      const char op = s_[i_++];
      auto r = term();
      if (!r) return std::nullopt;
      v = op == '+' ? *v + *r : *v - *r;
    }
    return v;
  }
  std::optional<Interval> term() {
    auto v = factor();
    while (v) {
      skipBlanks();
      if (i_ >= s_.size() || (s_[i_] != '*' && s_[i_] != '/')) break;
      const char op = s_[i_++];
      auto r = factor();
      if (!r) return std::nullopt;
      v = op == '*' ? *v * *r : *v / *r;
    }
    return v;
  }
  std::optional<Interval> factor() {
    skipBlanks();
    if (i_ >= s_.size()) return std::nullopt;
    if (s_[i_] == '-' || s_[i_] == '+') {
      const bool minus = s_[i_++] == '-';
      auto v = factor();
      if (!v || !minus) return v;
      return Interval{-v->hi, -v->lo};
    }
    if (s_[i_] == '(') {
      ++i_;
      auto v = expression();
      skipBlanks();
      if (!v || i_ >= s_.size() || s_[i_] != ')') return std::nullopt;
      ++i_;
      return v;
    }
    const std::size_t from = i_;
    while (i_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '.'))
      ++i_;
    if (i_ == from) return std::nullopt;
    return roundedNumber(s_.substr(from, i_ - from));
  }

  std::string s_;
  std::size_t i_ = 0;
};

// The numbers of a printed formula: what stands after its last "=" once
// the closing "=" (and blanks) are taken off. "IR = NEd/NRd+My,Ed/My,Rd =
// 31.8/290.7+0.7/9.2 = " gives "31.8/290.7+0.7/9.2" (a formula continued on
// a second line may join "=" and the numbers without a blank).
inline std::string formulaNumbers(std::string formula) {
  while (!formula.empty() && (formula.back() == ' ' || formula.back() == '='))
    formula.pop_back();
  const auto at = formula.rfind('=');
  if (at != std::string::npos) formula.erase(0, at + 1);
  formula.erase(0, formula.find_first_not_of(' '));
  return formula;
}

// Whether the printed formula evaluates to the printed ratio (a text such
// as "0.95" or " = 0.95").
inline ::testing::AssertionResult formulaGivesRatio(const std::string& formula,
                                                     const std::string& ratioText) {
  const std::string numbers = formulaNumbers(formula);
  const auto value = FormulaParser(numbers).parse();
  if (!value)
    return ::testing::AssertionFailure() << "cannot evaluate \"" << numbers << "\" of \""
                                         << formula << "\"";
  std::string r = ratioText;
  r.erase(0, r.find_first_not_of(" ="));
  if (r.empty() || !std::isdigit(static_cast<unsigned char>(r[0])))
    return ::testing::AssertionFailure() << "no ratio in \"" << ratioText << "\"";
  const Interval ratio = roundedNumber(r.substr(0, r.find(' ')));
  if (value->hi < ratio.lo || value->lo > ratio.hi)
    return ::testing::AssertionFailure()
           << "\"" << numbers << "\" gives " << value->lo << " to " << value->hi << ", printed "
           << r;
  return ::testing::AssertionSuccess();
}

}  // namespace membrix::test
