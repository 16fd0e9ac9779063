#include "base/formula_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace membrix {
namespace {

ValueRange operator+(ValueRange a, ValueRange b) { return {a.lo + b.lo, a.hi + b.hi}; }
ValueRange operator-(ValueRange a, ValueRange b) { return {a.lo - b.hi, a.hi - b.lo}; }
ValueRange operator-(ValueRange a) { return {-a.hi, -a.lo}; }

// The range of f over the four corners of a and b: f monotonic in each
// argument over the ranges.
template <class F>
ValueRange corners(ValueRange a, ValueRange b, F f) {
  const double p[] = {f(a.lo, b.lo), f(a.lo, b.hi), f(a.hi, b.lo), f(a.hi, b.hi)};
  return {*std::min_element(p, p + 4), *std::max_element(p, p + 4)};
}

class Parser {
 public:
  Parser(std::string_view s, char separator, PrintedNumbers numbers)
      : s_(s), separator_(separator), numbers_(numbers) {}

  std::optional<ValueRange> parse() {
    auto v = expression();
    blanks();
    if (!v || i_ != s_.size() || std::isnan(v->lo) || std::isnan(v->hi)) return std::nullopt;
    return v;
  }

 private:
  void blanks() {
    while (i_ < s_.size() && s_[i_] == ' ') ++i_;
  }
  bool at(char c) {
    blanks();
    return i_ < s_.size() && s_[i_] == c;
  }

  std::optional<ValueRange> expression() {
    auto v = term();
    while (v && (at('+') || at('-'))) {
      const char op = s_[i_++];
      const auto r = term();
      if (!r) return std::nullopt;
      v = op == '+' ? *v + *r : *v - *r;
    }
    return v;
  }
  std::optional<ValueRange> term() {
    auto v = signed_();
    while (v && (at('*') || at('/'))) {
      const char op = s_[i_++];
      const auto r = signed_();
      if (!r) return std::nullopt;
      if (op == '*') {
        v = corners(*v, *r, [](double a, double b) { return a * b; });
      } else {
        if (r->lo <= 0 && r->hi >= 0) return std::nullopt;  // a divisor that is (or rounds to) 0
        v = corners(*v, *r, [](double a, double b) { return a / b; });
      }
    }
    return v;
  }
  // A sign binds looser than a power: -2^2 is -(2^2).
  std::optional<ValueRange> signed_() {
    if (at('-') || at('+')) {
      const bool minus = s_[i_++] == '-';
      auto v = signed_();
      if (!v || !minus) return v;
      return -*v;
    }
    return power();
  }
  std::optional<ValueRange> power() {
    auto base = primary();
    if (!base || !at('^')) return base;
    ++i_;
    const auto exponent = signed_();  // right-associative: a^b^c is a^(b^c)
    if (!exponent) return std::nullopt;
    if (base->lo < 0) return std::nullopt;
    return corners(*base, *exponent, [](double a, double b) { return std::pow(a, b); });
  }
  std::optional<ValueRange> primary() {
    if (at('(') || at('[')) {
      const char close = s_[i_++] == '(' ? ')' : ']';
      auto v = expression();
      if (!v || !at(close)) return std::nullopt;
      ++i_;
      return v;
    }
    blanks();
    const std::size_t from = i_;
    int decimals = -1;  // digits after the separator; -1 without one
    while (i_ < s_.size()) {
      const char c = s_[i_];
      if (c >= '0' && c <= '9') {
        if (decimals >= 0) ++decimals;
      } else if ((c == separator_ || c == '.') && decimals < 0) {
        decimals = 0;
      } else {
        break;
      }
      ++i_;
    }
    if (i_ == from) return std::nullopt;
    std::string digits(s_.substr(from, i_ - from));
    std::replace(digits.begin(), digits.end(), separator_, '.');
    double v = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (numbers_ == PrintedNumbers::AsWritten) return ValueRange{v, v};
    const double half = 0.5 * std::pow(10.0, -std::max(decimals, 0));
    return ValueRange{v - half, v + half};
  }

  std::string_view s_;
  char separator_;
  PrintedNumbers numbers_;
  std::size_t i_ = 0;
};

// The text without a trailing " = " (and blanks).
std::string_view withoutClosingEquals(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '=')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<ValueRange> formulaRange(std::string_view text, char decimalSeparator,
                                       PrintedNumbers numbers) {
  return Parser(withoutClosingEquals(text), decimalSeparator, numbers).parse();
}

std::optional<double> formulaValue(std::string_view text, char decimalSeparator) {
  const auto r = formulaRange(text, decimalSeparator, PrintedNumbers::AsWritten);
  if (!r) return std::nullopt;
  return r->lo;
}

}  // namespace membrix
