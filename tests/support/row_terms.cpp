#include "support/row_terms.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace membrix::test {
namespace {

bool isOperator(char c) {
  return c == '+' || c == '-' || c == '*' || c == '/' || c == '^' || c == '(' || c == ')' ||
         c == '[' || c == ']';
}

// The parts of a text between its "=" signs, trimmed, empty ones left out
// ("IR = a/b = c/d = " holds "a/b" and "c/d" after the leading "IR").
std::vector<std::string> partsOf(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t to = text.find('=', from);
    if (to == std::string::npos) to = text.size();
    std::string p = text.substr(from, to - from);
    const std::size_t b = p.find_first_not_of(' ');
    if (b != std::string::npos) {
      p = p.substr(b, p.find_last_not_of(' ') - b + 1);
      if (p != "IR") parts.push_back(p);
    }
    from = to + 1;
  }
  return parts;
}

// The symbols and constants of a formula ("kyy*My,Ed/(xLT*My,Rd)" gives
// kyy, My,Ed, xLT, My,Rd; "2Vz,Ed" gives 2, Vz,Ed), in order.
std::vector<std::string> operandsOfFormula(const std::string& f) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < f.size();) {
    const unsigned char c = static_cast<unsigned char>(f[i]);
    if (std::isalpha(c)) {
      std::size_t j = i + 1;
      while (j < f.size() && (std::isalnum(static_cast<unsigned char>(f[j])) || f[j] == ','))
        ++j;
      out.push_back(f.substr(i, j - i));
      i = j;
    } else if (std::isdigit(c) || c == '.') {
      std::size_t j = i + 1;
      while (j < f.size() && (std::isdigit(static_cast<unsigned char>(f[j])) || f[j] == '.')) ++j;
      out.push_back(f.substr(i, j - i));
      i = j;
    } else {
      ++i;
    }
  }
  return out;
}

Action actionOf(const std::string& name) {
  if (name == "NEd") return Action::N;
  if (name == "My,Ed") return Action::My;
  if (name == "Mz,Ed") return Action::Mz;
  if (name == "Mu,Ed" || name == "Mv,Ed") return Action::Muv;
  if (name == "dMy,Ed" || name == "dMz,Ed" || name == "dMu,Ed" || name == "dMv,Ed")
    return Action::Shift;
  if (name == "Vy,Ed") return Action::Vy;
  if (name == "Vz,Ed") return Action::Vz;
  if (name == "dy") return Action::Dy;
  if (name == "dz") return Action::Dz;
  if (name.size() > 3 && name.compare(name.size() - 3, 3, ",Ed") == 0) return Action::Other;
  return Action::None;
}

// A small recursive-descent reader of the numbers: + - * / ^ (right
// associative, above a sign), ( ) and [ ].
class Evaluator {
 public:
  Evaluator(const std::vector<std::string>& tokens, const std::vector<int>& operand,
            const std::vector<double>& values, std::size_t from, std::size_t to)
      : t_(tokens), operand_(operand), v_(values), i_(from), end_(to) {}
  std::optional<double> run() {
    const std::optional<double> r = sum();
    if (!r || i_ != end_ || !std::isfinite(*r)) return std::nullopt;
    return r;
  }

 private:
  bool at(const char* op) const { return i_ < end_ && t_[i_] == op; }
  std::optional<double> sum() {
    std::optional<double> r = product();
    while (r && (at("+") || at("-"))) {
      const bool minus = at("-");
      ++i_;
      const std::optional<double> b = product();
      if (!b) return std::nullopt;
      r = minus ? *r - *b : *r + *b;
    }
    return r;
  }
  std::optional<double> product() {
    std::optional<double> r = power();
    while (r && (at("*") || at("/"))) {
      const bool divide = at("/");
      ++i_;
      const std::optional<double> b = power();
      if (!b || (divide && *b == 0)) return std::nullopt;
      r = divide ? *r / *b : *r * *b;
    }
    return r;
  }
  std::optional<double> power() {
    if (at("-")) {
      ++i_;
      const std::optional<double> r = power();
      if (!r) return std::nullopt;
      return -*r;
    }
    std::optional<double> base = primary();
    if (base && at("^")) {
      ++i_;
      const std::optional<double> e = power();
      if (!e || (*base < 0 && std::floor(*e) != *e)) return std::nullopt;
      return std::pow(*base, *e);
    }
    return base;
  }
  std::optional<double> primary() {
    if (i_ >= end_) return std::nullopt;
    if (at("(") || at("[")) {
      const char* close = at("(") ? ")" : "]";
      ++i_;
      const std::optional<double> r = sum();
      if (!r || !at(close)) return std::nullopt;
      ++i_;
      return r;
    }
    const int k = operand_[i_];
    if (k < 0) return std::nullopt;
    ++i_;
    return v_[k];
  }
  const std::vector<std::string>& t_;
  const std::vector<int>& operand_;
  const std::vector<double>& v_;
  std::size_t i_, end_;
};

}  // namespace

bool RowTerm::has(Action a) const {
  return std::find(actions.begin(), actions.end(), a) != actions.end();
}

bool RowTerm::named(const std::string& part) const {
  for (const std::string& n : names)
    if (n.find(part) != std::string::npos) return true;
  return false;
}

std::optional<RowFormula::Part> RowFormula::readPart(const std::string& formula,
                                                     const std::string& numbers) {
  Part p;
  for (std::size_t i = 0; i < numbers.size();) {
    const char c = numbers[i];
    if (c == ' ') {
      ++i;
    } else if (isOperator(c)) {
      p.tokens.emplace_back(1, c);
      p.operand.push_back(-1);
      ++i;
    } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ',') {
      std::size_t j = i + 1;
      while (j < numbers.size() &&
             (std::isdigit(static_cast<unsigned char>(numbers[j])) || numbers[j] == '.' ||
              numbers[j] == ','))
        ++j;
      std::string n = numbers.substr(i, j - i);
      std::replace(n.begin(), n.end(), ',', '.');
      p.tokens.push_back(n);
      p.operand.push_back(static_cast<int>(p.values.size()));
      p.values.push_back(std::strtod(n.c_str(), nullptr));
      const std::size_t point = n.find('.');
      p.rounding.push_back(
          0.5 * std::pow(10.0, -double(point == std::string::npos ? 0 : n.size() - point - 1)));
      i = j;
    } else {
      return std::nullopt;  // a name among the numbers: no formula of numbers
    }
  }
  p.names = operandsOfFormula(formula);
  if (p.names.size() != p.values.size() || p.values.empty()) return std::nullopt;
  for (const std::string& n : p.names) p.actions.push_back(actionOf(n));
  return p;
}

std::optional<double> RowFormula::evaluate(const Part& p, const std::vector<double>& values,
                                           std::size_t from, std::size_t to) {
  return Evaluator(p.tokens, p.operand, values, from, to).run();
}

std::optional<RowFormula> RowFormula::read(const std::string& formula,
                                           const std::string& numbers) {
  const std::vector<std::string> f = partsOf(formula), n = partsOf(numbers);
  if (f.empty() || f.size() != n.size()) return std::nullopt;
  RowFormula r;
  for (std::size_t i = 0; i < f.size(); ++i) {
    std::optional<Part> p = readPart(f[i], n[i]);
    if (!p) return std::nullopt;
    if (!evaluate(*p, p->values, 0, p->tokens.size())) return std::nullopt;
    r.parts_.push_back(std::move(*p));
  }
  // The terms of each formula: its summands at the top level.
  for (const Part& p : r.parts_) r.partTerms_.push_back(termsOfPart(p));
  r.value_ = *evaluate(r.parts_[0], r.parts_[0].values, 0, r.parts_[0].tokens.size());
  return r;
}

std::vector<RowTerm> RowFormula::termsOfPart(const Part& p) {
  std::vector<RowTerm> terms;
  int depth = 0;
  std::size_t begin = 0;
  const auto close = [&](std::size_t end) {
    bool negative = false;
    std::size_t b = begin;
    if (b < end && (p.tokens[b] == "+" || p.tokens[b] == "-")) {
      negative = p.tokens[b] == "-";
      ++b;
    }
    RowTerm t;
    const std::optional<double> v = evaluate(p, p.values, b, end);
    t.value = v ? (negative ? -*v : *v) : 0;
    t.base = t.value;
    // "(x)^e" or "[x]^e": the bracket that opens the term closes before
    // the exponent, which ends it.
    if (end - b >= 4 && (p.tokens[b] == "(" || p.tokens[b] == "[") &&
        p.operand[end - 1] >= 0 && p.tokens[end - 2] == "^") {
      int d = 0;
      std::size_t k = b;
      for (; k < end; ++k) {
        if (p.tokens[k] == "(" || p.tokens[k] == "[") ++d;
        if (p.tokens[k] == ")" || p.tokens[k] == "]") --d;
        if (d == 0) break;
      }
      if (k == end - 3) {
        const std::optional<double> x = evaluate(p, p.values, b + 1, k);
        if (x) {
          t.base = *x;
          t.exponent = p.values[p.operand[end - 1]];
        }
      }
    }
    for (std::size_t k = b; k < end; ++k)
      if (p.operand[k] >= 0) {
        const int o = p.operand[k];
        t.names.push_back(p.names[o]);
        t.numbers.push_back(p.values[o]);
        if (p.actions[o] != Action::None) {
          t.actions.push_back(p.actions[o]);
          t.load = std::max(t.load, std::fabs(p.values[o]));
        }
      }
    terms.push_back(std::move(t));
    begin = end;
  };
  for (std::size_t k = 0; k < p.tokens.size(); ++k) {
    const std::string& t = p.tokens[k];
    if (t == "(" || t == "[") ++depth;
    if (t == ")" || t == "]") --depth;
    // A binary sign at the top level: after an operand or a closing bracket.
    if (depth == 0 && k > begin && (t == "+" || t == "-") &&
        (p.operand[k - 1] >= 0 || p.tokens[k - 1] == ")" || p.tokens[k - 1] == "]"))
      close(k);
  }
  close(p.tokens.size());
  return terms;
}

bool RowFormula::has(Action a) const {
  for (const std::vector<RowTerm>& part : partTerms_)
    for (const RowTerm& t : part)
      if (t.has(a)) return true;
  return false;
}

double RowFormula::moveBy(const ActionChange& d) const {
  double most = 0;
  for (const Part& p : parts_) {
    double move = 0;
    for (std::size_t i = 0; i < p.values.size(); ++i) {
      double delta = 0;
      switch (p.actions[i]) {
        case Action::N: delta = d.N; break;
        case Action::My: delta = d.My; break;
        case Action::Mz: delta = d.Mz; break;
        case Action::Muv: delta = d.My + d.Mz; break;
        case Action::Shift:
          delta = d.NEd != 0 ? std::fabs(p.values[i]) * d.N / std::fabs(d.NEd) : d.N * d.shiftArm;
          break;
        case Action::Vy: delta = d.Vy; break;
        case Action::Vz: delta = d.Vz; break;
        case Action::Dy: delta = d.Dy; break;
        case Action::Dz: delta = d.Dz; break;
        case Action::Other: delta = std::fabs(p.values[i]) * d.otherShare; break;
        case Action::None: break;
      }
      if (delta == 0) continue;
      // From the number as shown and from either end of what it rounds
      // from (a moment shown 0.0 may be 0.04, where a power moves).
      double worst = 0;
      for (double from : {p.values[i], p.values[i] - p.rounding[i], p.values[i] + p.rounding[i]}) {
        std::vector<double> v = p.values;
        v[i] = std::fabs(from);
        const std::optional<double> base = evaluate(p, v, 0, p.tokens.size());
        if (!base) continue;
        for (double sign : {1.0, -1.0}) {
          // The rows show magnitudes: a magnitude moved below 0 is its
          // opposite.
          v[i] = std::fabs(from + sign * delta);
          const std::optional<double> f = evaluate(p, v, 0, p.tokens.size());
          worst =
              std::max(worst, f ? std::fabs(*f - *base) : std::numeric_limits<double>::infinity());
        }
      }
      move += worst;
    }
    most = std::max(most, move);
  }
  return most;
}

double RowFormula::moveByNumbers(
    const std::function<double(const std::string& name, double value)>& change) const {
  double most = 0;
  for (const Part& p : parts_) {
    const double f0 = *evaluate(p, p.values, 0, p.tokens.size());
    double move = 0;
    for (std::size_t i = 0; i < p.values.size(); ++i) {
      const double delta = change(p.names[i], p.values[i]);
      if (!(delta > 0)) continue;
      double worst = 0;
      for (double sign : {1.0, -1.0}) {
        std::vector<double> v = p.values;
        v[i] += sign * delta;
        const std::optional<double> f = evaluate(p, v, 0, p.tokens.size());
        worst = std::max(worst, f ? std::fabs(*f - f0) : std::numeric_limits<double>::infinity());
      }
      move += worst;
    }
    most = std::max(most, move);
  }
  return most;
}

bool RowFormula::named(const std::string& part) const {
  for (const Part& p : parts_)
    for (const std::string& n : p.names)
      if (n.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace membrix::test
