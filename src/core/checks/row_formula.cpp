#include "checks/row_formula.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace membrix {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The operators of a formula as a printed formula binds them: + - below *
// /, a sign below a power (-2^2 is -(2^2)) but above * / (-a*b is
// (-a)*b), the power right-associative.
enum class Binds : uint8_t { Sum = 1, Product = 2, Sign = 3, Power = 4 };

// An operator or bracket waiting for its right-hand side.
struct Pending {
  char c;          // + - * / ^, 'n' a sign's minus, ( [
  uint32_t value;  // a power of a value: the value, 1 + its index; else 0
};

Binds bindsOf(char c) {
  switch (c) {
    case '+':
    case '-': return Binds::Sum;
    case '*':
    case '/': return Binds::Product;
    case 'n': return Binds::Sign;
    default: return Binds::Power;
  }
}

bool isOpening(char c) { return c == '(' || c == '['; }

}  // namespace

// Reads the text between the values in one pass, each formula into its
// steps by precedence (the operators waiting on a stack until one that
// binds less, a closing bracket or the formula's end), in the order a
// reader working left to right by the grammar evaluates them: a power's
// base before its exponent, the left operand before the right. An
// operator without its operand, a bracket left open or closed by the
// other kind, two numbers side by side or any other character make the
// formula no formula.
class RowFormulas::Reader {
 public:
  Reader(RowFormulas& f, const RowText& numbers, char separator)
      : f_(f), text_(numbers.text()), values_(numbers.values()), separator_(separator) {
    // At most two steps a value and one a character of the text.
    f_.steps_ = std::make_unique_for_overwrite<Step[]>(text_.size() + 2 * values_.size() + 1);
    steps_ = f_.steps_.get();
  }

  void read() {
    std::size_t i = 0;
    for (std::size_t k = 0; k <= values_.size(); ++k) {
      // The text up to value k (or to the end), then the value.
      const std::size_t to = k < values_.size() ? values_[k].at : text_.size();
      while (i < to) i = piece(i, to);
      if (k < values_.size()) value(k);
    }
    endPart();
  }

 private:
  bool separates(char c) const { return c == separator_ || c == '.'; }

  void emit(Op op, int pushes, uint32_t value = 0, double constant = 0) {
    steps_[n_++] = {op, value, constant};
    depth_ += pushes;
    if (static_cast<uint32_t>(depth_) > part_.depth) part_.depth = static_cast<uint32_t>(depth_);
  }
  void push(char c, uint32_t value = 0) {
    if (waiting_ == pending_.size()) {
      refused_ = true;
      return;
    }
    pending_[waiting_++] = {c, value};
  }
  // Emits a waiting operator.
  void release(const Pending& p) {
    switch (p.c) {
      case 'n': emit(Op::Neg, 0); break;
      case '+': emit(Op::Add, -1); break;
      case '-': emit(Op::Sub, -1); break;
      case '*': emit(Op::Mul, -1); break;
      case '/': emit(Op::Div, -1); break;
      default:  // '^'
        emit(Op::Pow, -1);
        if (p.value != 0) emit(Op::SignOf, 0, p.value - 1);
        break;
    }
  }
  // A binary operator: those waiting that bind tighter, and of a
  // left-associative one those that bind as tight, take their operands
  // first; it waits for its right-hand side.
  void binary(char c) {
    const Binds binds = bindsOf(c);
    while (waiting_ > 0) {
      const Pending& top = pending_[waiting_ - 1];
      if (isOpening(top.c)) break;
      const Binds topBinds = bindsOf(top.c);
      if (!(topBinds > binds || (topBinds == binds && binds != Binds::Power))) break;
      release(top);
      --waiting_;
    }
    push(c);
  }

  void value(std::size_t k) {
    // A digit or separator after a value would print as one number with
    // it.
    const std::size_t at = values_[k].at;
    if (at < text_.size() && (isDigit(text_[at]) || separates(text_[at]))) refused_ = true;
    any_ = true;
    if (operand_) {
      emit(Op::Value, 1, static_cast<uint32_t>(k));
      lastIsValue_ = true;
    } else {
      // Where an operator stands (after a number, a closing bracket or a
      // blank after them), only the value's own minus sign can be one: it
      // subtracts the value's digits.
      binary('-');
      emit(Op::Subtrahend, 1, static_cast<uint32_t>(k));
      lastIsValue_ = false;
    }
    operand_ = false;
  }

  // Reads the piece of the text at i (before `to`); where the next begins.
  std::size_t piece(std::size_t i, std::size_t to) {
    const char c = text_[i];
    if (c == ' ') return i + 1;
    if (c == '=') {
      endPart();
      return i + 1;
    }
    any_ = true;
    const bool afterValue = lastIsValue_;
    lastIsValue_ = false;
    if (refused_) return i + 1;
    if (isDigit(c) || separates(c)) {
      // A number as the reader of printed formulas takes it: digits with
      // at most one separator.
      std::array<char, 32> digits;
      std::size_t n = 0;
      uint32_t decimals = kNoSeparator;  // digits after the separator
      for (; i < to && (isDigit(text_[i]) || (separates(text_[i]) && decimals == kNoSeparator));
           ++i) {
        if (separates(text_[i])) decimals = 0;
        else if (decimals != kNoSeparator) ++decimals;
        if (n < digits.size()) digits[n++] = separates(text_[i]) ? '.' : text_[i];
      }
      double constant = 0;
      std::from_chars(digits.data(), digits.data() + n, constant);
      if (!operand_) refused_ = true;
      emit(Op::Constant, 1, decimals, constant);
      operand_ = false;
      return i;
    }
    if (operand_) {
      // A sign, or an opening bracket; anything else wants an operand
      // before it.
      if (c == '-') push('n');
      else if (isOpening(c)) push(c);
      else if (c != '+') refused_ = true;
    } else if (c == '+' || c == '-' || c == '*' || c == '/' || c == '^') {
      binary(c);
      // A value printed with a minus sign before "^" is that sign over the
      // power of its digits: its magnitude is raised, then signed.
      if (c == '^' && afterValue) {
        steps_[n_ - 1].op = Op::Magnitude;
        pending_[waiting_ - 1].value = steps_[n_ - 1].value + 1;
      }
      operand_ = true;
    } else if (c == ')' || c == ']') {
      const char open = c == ')' ? '(' : '[';
      while (waiting_ > 0 && !isOpening(pending_[waiting_ - 1].c)) release(pending_[--waiting_]);
      if (waiting_ == 0 || pending_[waiting_ - 1].c != open) refused_ = true;
      else --waiting_;
    } else {
      refused_ = true;
    }
    return i + 1;
  }

  void endPart() {
    if (!refused_ && any_ && !operand_) {
      while (waiting_ > 0 && !refused_) {
        const Pending p = pending_[--waiting_];
        if (isOpening(p.c)) refused_ = true;  // left open
        else release(p);
      }
    }
    part_.kind = !any_ ? Kind::Blank : !refused_ && !operand_ ? Kind::Formula : Kind::NoFormula;
    if (part_.kind != Kind::Formula) n_ = part_.from;
    part_.to = static_cast<uint32_t>(n_);
    if (f_.parts_ < kFew)
      f_.few_[f_.parts_] = part_;
    else
      f_.more_.push_back(part_);
    ++f_.parts_;
    part_ = Part{};
    part_.from = static_cast<uint32_t>(n_);
    waiting_ = 0, depth_ = 0;
    operand_ = true, any_ = false, refused_ = false, lastIsValue_ = false;
  }

  RowFormulas& f_;
  const std::string& text_;
  const std::vector<RowText::Value>& values_;
  char separator_;
  Step* steps_ = nullptr;
  std::size_t n_ = 0;  // steps written
  std::array<Pending, 64> pending_;
  std::size_t waiting_ = 0;
  Part part_;
  int depth_ = 0;
  bool operand_ = true;  // what comes next: an operand, or an operator
  bool any_ = false;     // the formula holds a piece
  bool refused_ = false;
  bool lastIsValue_ = false;  // the last piece read was a value
};

RowFormulas::RowFormulas(const RowText& numbers, char separator) {
  Reader(*this, numbers, separator).read();
}

std::optional<double> RowFormulas::value(std::size_t i, std::span<const double> printed) const {
  const Part& part = this->part(i);
  if (part.kind != Kind::Formula) return std::nullopt;
  std::array<double, 32> small;
  std::vector<double> large;
  double* stack = small.data();
  if (part.depth > small.size()) {
    large.resize(part.depth);
    stack = large.data();
  }
  std::size_t n = 0;
  for (uint32_t s = part.from; s < part.to; ++s) {
    const Step& step = steps_[s];
    switch (step.op) {
      case Op::Value:
      case Op::Magnitude: {
        const double v = printed[step.value];
        if (std::isnan(v)) return std::nullopt;  // printed "NaN" or "Inf": no number
        stack[n++] = step.op == Op::Value ? v : std::fabs(v);
        break;
      }
      case Op::Subtrahend: {
        const double v = printed[step.value];
        if (!(v < 0)) return std::nullopt;  // printed without a minus sign
        stack[n++] = -v;
        break;
      }
      case Op::SignOf:
        if (printed[step.value] < 0) stack[n - 1] = -stack[n - 1];
        break;
      case Op::Constant:
        stack[n++] = step.constant;
        break;
      case Op::Neg:
        stack[n - 1] = -stack[n - 1];
        break;
      default: {
        const double b = stack[--n];
        double& a = stack[n - 1];
        switch (step.op) {
          case Op::Add: a += b; break;
          case Op::Sub: a -= b; break;
          case Op::Mul: a *= b; break;
          case Op::Div:
            if (b == 0) return std::nullopt;
            a /= b;
            break;
          default:  // Op::Pow
            if (a < 0) return std::nullopt;
            a = std::pow(a, b);
            break;
        }
      }
    }
  }
  if (n != 1 || std::isnan(stack[0])) return std::nullopt;
  return stack[0];
}

namespace {

ValueRange operator+(ValueRange a, ValueRange b) { return {a.lo + b.lo, a.hi + b.hi}; }
ValueRange operator-(ValueRange a, ValueRange b) { return {a.lo - b.hi, a.hi - b.lo}; }

// The range of f over the four corners of a and b: f monotonic in each
// argument over the ranges.
template <class F>
ValueRange corners(ValueRange a, ValueRange b, F f) {
  const double p[] = {f(a.lo, b.lo), f(a.lo, b.hi), f(a.hi, b.lo), f(a.hi, b.hi)};
  return {*std::min_element(p, p + 4), *std::max_element(p, p + 4)};
}

}  // namespace

std::optional<ValueRange> RowFormulas::roundedRange(std::size_t i) const {
  const Part& part = this->part(i);
  if (part.kind != Kind::Formula) return std::nullopt;
  std::vector<ValueRange> stack;
  stack.reserve(part.depth);
  for (uint32_t s = part.from; s < part.to; ++s) {
    const Step& step = steps_[s];
    switch (step.op) {
      case Op::Constant: {
        const double decimals = step.value == kNoSeparator ? 0.0 : double(step.value);
        const double half = 0.5 * std::pow(10.0, -decimals);
        stack.push_back({step.constant - half, step.constant + half});
        break;
      }
      case Op::Neg:
        stack.back() = {-stack.back().hi, -stack.back().lo};
        break;
      case Op::Add:
      case Op::Sub:
      case Op::Mul:
      case Op::Div:
      case Op::Pow: {
        const ValueRange b = stack.back();
        stack.pop_back();
        ValueRange& a = stack.back();
        switch (step.op) {
          case Op::Add: a = a + b; break;
          case Op::Sub: a = a - b; break;
          case Op::Mul: a = corners(a, b, [](double x, double y) { return x * y; }); break;
          case Op::Div:
            if (b.lo <= 0 && b.hi >= 0) return std::nullopt;  // a divisor that rounds from 0
            a = corners(a, b, [](double x, double y) { return x / y; });
            break;
          default:  // Op::Pow
            if (a.lo < 0) return std::nullopt;
            a = corners(a, b, [](double x, double y) { return std::pow(x, y); });
            break;
        }
        break;
      }
      default:
        return std::nullopt;  // a value: no text of numbers alone
    }
  }
  if (stack.size() != 1 || std::isnan(stack[0].lo) || std::isnan(stack[0].hi)) return std::nullopt;
  return stack[0];
}

namespace {

// The formulas of a printed text: its first, where every one after it is
// blank (a closing " = "); none where the text holds a second formula.
bool oneFormula(const RowFormulas& f) {
  if (f.size() == 0) return false;
  for (std::size_t i = 1; i < f.size(); ++i)
    if (!f.blank(i)) return false;
  return true;
}

}  // namespace

std::optional<double> formulaValue(std::string_view text, char decimalSeparator) {
  const RowFormulas f(RowText(std::string(text)), decimalSeparator);
  if (!oneFormula(f)) return std::nullopt;
  return f.value(0, {});
}

std::optional<ValueRange> formulaRange(std::string_view text, char decimalSeparator,
                                       PrintedNumbers numbers) {
  const RowFormulas f(RowText(std::string(text)), decimalSeparator);
  if (!oneFormula(f)) return std::nullopt;
  if (numbers == PrintedNumbers::Rounded) return f.roundedRange(0);
  const std::optional<double> v = f.value(0, {});
  if (!v) return std::nullopt;
  return ValueRange{*v, *v};
}

}  // namespace membrix
