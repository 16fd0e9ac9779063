#include "checks/result_row.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cfenv>
#include <cmath>
#include <limits>
#include <vector>

#include "base/formula_value.h"
#include "base/number_format.h"
#include "model/model.h"

namespace membrix {
namespace {

// A value of a row's numbers before its row is settled:
// kOpen value kField pattern kField separator kClose, the value in the
// shortest text that reads back to it.
constexpr char kOpen = '\x1d', kField = '\x1f', kClose = '\x1e';
// Element 0 of a settled row: the numbers as written, kSettled, element 2
// as settled from them.
constexpr char kSettled = '\x1c';
// Element 0 of a row that raiseRow took and has not settled yet: element 2
// holds the numbers as written.
constexpr char kRaised = '\x1b';

// A row's numbers cut into the texts between the values and the values.
struct Written {
  std::vector<std::string> texts;  // one more than values
  struct Value {
    double value;
    int decimals;  // the pattern's
    char separator;
  };
  std::vector<Value> values;
};

Written cut(const std::string& numbers) {
  Written w;
  w.texts.emplace_back();
  for (std::size_t i = 0; i < numbers.size();) {
    const std::size_t open = numbers.find(kOpen, i);
    const std::size_t close = open == std::string::npos ? open : numbers.find(kClose, open);
    if (close == std::string::npos) {
      w.texts.back() += numbers.substr(i);
      break;
    }
    w.texts.back() += numbers.substr(i, open - i);
    const std::string_view token(numbers.data() + open + 1, close - open - 1);
    const std::size_t a = token.find(kField), b = token.rfind(kField);
    Written::Value v{0, 0, '.'};
    std::from_chars(token.data(), token.data() + a, v.value);
    const std::string_view pattern = token.substr(a + 1, b - a - 1);
    const std::size_t point = pattern.find('.');
    v.decimals = point == std::string_view::npos ? 0 : int(pattern.size() - point - 1);
    v.separator = token[b + 1];
    w.values.push_back(v);
    w.texts.emplace_back();
    i = close + 1;
  }
  return w;
}

// The decimals of a value's text from its pattern's to kWholeDecimals.
constexpr int kMostDecimals = 12;

// Each value's text for each number of decimals, formatted once: a row's
// settling prints the same value with the same decimals many times over.
class ValueTexts {
 public:
  explicit ValueTexts(const Written& w) : w_(w), texts_(w.values.size()) {}

  const std::string& operator()(std::size_t k, int decimals) {
    std::string& text = texts_[k][std::clamp(decimals, 0, kMostDecimals)];
    if (text.empty()) {
      static const std::array<std::string, kMostDecimals + 1> kPatterns = [] {
        std::array<std::string, kMostDecimals + 1> p;
        p[0] = "0";
        for (int d = 1; d <= kMostDecimals; ++d) p[d] = "0." + std::string(d, '0');
        return p;
      }();
      const Written::Value& v = w_.values[k];
      text = formatNumber(v.value, kPatterns[std::clamp(decimals, 0, kMostDecimals)], v.separator);
    }
    return text;
  }

 private:
  const Written& w_;
  std::vector<std::array<std::string, kMostDecimals + 1>> texts_;
};

// The numbers with each value printed with its decimals: "+-" as "-",
// "--" as "+".
std::string printed(const Written& w, ValueTexts& texts, const std::vector<int>& decimals) {
  std::string s = w.texts[0];
  for (std::size_t k = 0; k < w.values.size(); ++k) {
    std::string_view number = texts(k, decimals[k]);
    if (number[0] == '-' && !s.empty() && (s.back() == '+' || s.back() == '-')) {
      s.back() = s.back() == '+' ? '-' : '+';
      number.remove_prefix(1);
    }
    s += number;
    s += w.texts[k + 1];
  }
  return s;
}

// How far the printed numbers lie from the ratio: the largest distance of
// a formula among them (the numbers of a row whose ratios are one, "a/b =
// c/d", hold two); infinite where one is no formula.
double distance(const std::string& numbers, char separator, double ratio) {
  double d = 0;
  bool any = false;
  std::size_t from = 0;
  while (from <= numbers.size()) {
    std::size_t to = numbers.find('=', from);
    if (to == std::string::npos) to = numbers.size();
    const std::string_view part(numbers.data() + from, to - from);
    if (part.find_first_not_of(' ') != std::string_view::npos) {
      const std::optional<double> v = formulaValue(part, separator);
      if (!v || !std::isfinite(*v)) return std::numeric_limits<double>::infinity();
      d = std::max(d, std::fabs(*v - ratio));
      any = true;
    }
    from = to + 1;
  }
  return any ? d : std::numeric_limits<double>::infinity();
}

// What a row's numbers must give, and how near they must come to it.
struct Target {
  double ratio, within;
};

// The ratio as printed, within half a unit of its last digit (and what a
// ratio kept in single precision may differ from the numbers' own value).
// A ratio past kNoResistanceRatio, which the row states as "> 999.99":
// the ratio itself, within half a unit of its third significant digit
// and above kNoResistanceRatio. None for a ratio below 0, not a number or
// not finite, or that of a resistance used up (kNoResistanceRatio).
std::optional<Target> targetOf(double IR) {
  if (!(IR >= 0) || !std::isfinite(IR) || IR == kNoResistanceRatio) return std::nullopt;
  if (IR > kNoResistanceRatio) {
    const double thirdDigit = 0.5 * std::pow(10.0, std::floor(std::log10(IR)) - 2);
    return Target{IR, std::min(thirdDigit, (IR - kNoResistanceRatio) * (1 - 1e-9))};
  }
  double ratio = 0;
  const std::string text = formatNumber(IR, "0.00");
  std::from_chars(text.data(), text.data() + text.size(), ratio);
  return Target{ratio, 0.005 + 1e-6 * std::max(1.0, ratio)};
}

// The most decimals a value takes beyond its pattern's.
constexpr int kFurtherDecimals = 5;
// Decimals that print a value as exactly as a check knows it.
constexpr int kWholeDecimals = kMostDecimals;

}  // namespace

int16_t resultColor(const Model& m, double IR) {
  return IR >= 0 && IR <= m.IRLimit ? kColorGreen : kColorRed;
}

std::string limitComparison(const Model& m, double IR) {
  const char* sign = resultColor(m, IR) == kColorRed ? " > " : " < ";
  return sign + fmt(m, m.IRLimit, "0.0");
}

double shownRatio(double IR) { return IR > kNoResistanceRatio ? kNoResistanceRatio : IR; }

std::string ratioText(const Model& m, double IR) {
  if (IR > kNoResistanceRatio) return "> " + fmt(m, kNoResistanceRatio, "0.00");
  return fmt(m, IR, "0.00");
}

std::string rowNumber(const Model& m, double value, std::string_view pattern) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  std::string token(1, kOpen);
  token.append(buffer, end);
  token += kField;
  token += pattern;
  token += kField;
  token += m.decimalComma != 0 ? ',' : '.';
  token += kClose;
  return token;
}

namespace {
std::string settle(const std::string& numbers, std::optional<double> IR);
}  // namespace

std::string settledNumbers(const std::string& numbers, std::optional<double> IR) {
  // The trial readings of a row may overflow or meet a value that is not
  // a number (the numbers of an absurdly large member): they only choose
  // digits, and leave the run's floating-point flags, which end a run that
  // raised them, as they were.
  std::fenv_t run;
  std::feholdexcept(&run);
  std::string settled = settle(numbers, IR);
  std::fesetenv(&run);
  return settled;
}

namespace {
std::string settle(const std::string& numbers, std::optional<double> IR) {
  const Written w = cut(numbers);
  ValueTexts texts(w);
  const auto printed = [&](const Written& written, const std::vector<int>& d) {
    return membrix::printed(written, texts, d);
  };
  std::vector<int> decimals;
  for (const Written::Value& v : w.values) decimals.push_back(v.decimals);
  if (w.values.empty() || !IR) return printed(w, decimals);
  const std::optional<Target> target = targetOf(*IR);
  if (!target) return printed(w, decimals);
  const double ratio = target->ratio, within = target->within;
  const char separator = w.values[0].separator;
  auto off = [&](const std::vector<int>& d) { return distance(printed(w, d), separator, ratio); };

  double now = off(decimals);
  if (now <= within) return printed(w, decimals);
  // Numbers that do not give the ratio even as exactly as the check knows
  // them are no formula of it: more decimals would not help.
  if (off(std::vector<int>(decimals.size(), kWholeDecimals)) > within)
    return printed(w, decimals);
  // One decimal more, each time to the value whose whole value would bring
  // the numbers nearest to the ratio; where the roundings of several
  // values offset each other, so that none brings them nearer alone, to
  // the value whose rounding moves them most.
  // The value of the first formula among the numbers, NaN where there is none.
  auto valueOf = [&](const std::vector<int>& d) {
    const std::string text = printed(w, d);
    return formulaValue(text.substr(0, text.find('=')), separator)
        .value_or(std::numeric_limits<double>::quiet_NaN());
  };
  while (now > within) {
    const double value = valueOf(decimals);
    std::size_t nearest = decimals.size(), most = decimals.size();
    double nearestOff = now, moves = 0;
    for (std::size_t k = 0; k < decimals.size(); ++k) {
      if (decimals[k] >= w.values[k].decimals + kFurtherDecimals) continue;
      std::vector<int> whole = decimals;
      whole[k] = kWholeDecimals;
      const double o = off(whole);
      if (o < nearestOff) nearest = k, nearestOff = o;
      const double moved = std::fabs(valueOf(whole) - value);
      if (moved > moves) most = k, moves = moved;
    }
    const std::size_t next = nearest < decimals.size() ? nearest : most;
    if (next == decimals.size()) break;
    ++decimals[next];
    now = off(decimals);
  }
  return printed(w, decimals);
}
}  // namespace

namespace {
// Element 2 settled for IR: the numbers as written are element 2, or,
// where a check added to a row settled before, what it was settled from
// and the numbers added.
void settleRowNumbers(ResultRow& row, double IR) {
  std::string written = row[2];
  if (const std::size_t at = row[0].find(kSettled); at != std::string::npos) {
    const std::string settled = row[0].substr(at + 1);
    if (row[2].starts_with(settled)) written = row[0].substr(0, at) + row[2].substr(settled.size());
  }
  row[0].clear();
  if (written.find(kOpen) != std::string::npos) {
    row[2] = settledNumbers(written, IR);
    row[0] = written + kSettled + row[2];
  }
}
}  // namespace

void setRowRatio(const Model& m, ResultRow& row, double IR,
                 const std::string& clause, const std::string& ratioPrefix) {
  settleRowNumbers(row, IR);
  row[3] = ratioPrefix + ratioText(m, IR);
  row[4] = limitComparison(m, shownRatio(IR)) + clause;
}

ResultRow resultRow(const Model& m, double IR, const std::string& formula,
                    const std::string& numbers, const std::string& clause,
                    const std::string& ratioPrefix) {
  ResultRow row{};
  row[1] = formula;
  row[2] = numbers;
  setRowRatio(m, row, IR, clause, ratioPrefix);
  return row;
}

std::string plusTerm(const std::string& term) {
  return term.rfind('-', 0) == 0 ? term : "+" + term;
}

std::string magnitudeSum(const Model& m, double M, double dM) {
  const double sign = M + dM < 0 ? -1 : 1;
  const double a = sign * M, b = sign * dM;
  return "(" + rowNumber(m, a) + (b < 0 ? "-" : "+") + rowNumber(m, std::fabs(b)) + ")";
}

void clearRow(ResultRow& row) {
  for (std::string& element : row) element.clear();
}

ResultRow notCheckedRow(const std::string& statement, const std::string& formula,
                        const std::string& numbers, const std::string& comment) {
  ResultRow row{};
  row[1] = formula;
  row[2] = settledNumbers(numbers, std::nullopt);
  row[3] = statement;
  row[4] = comment;
  return row;
}

bool rowShown(const ResultRow& row) { return !row[1].empty() || !row[3].empty(); }

void setNotChecked(Model& m, const std::string& text) { m.notCheckedText = text; }

SectionRow sectionRow1(Model& m) {
  return {m.sectionRow1Text, m.sectionRow1IR, m.sectionRow1Color};
}
SectionRow sectionRow2(Model& m) {
  return {m.sectionRow2Text, m.sectionRow2IR, m.sectionRow2Color};
}
SectionRow sectionRow3(Model& m) {
  return {m.sectionRow3Text, m.sectionRow3IR, m.sectionRow3Color};
}

bool raisesRow(const SectionRow& row, double IR) {
  return static_cast<float>(shownRatio(IR)) > row.IR;
}

void raiseRow(Model& m, SectionRow row, double IR, const std::string& formula,
              const std::string& numbers, const std::string& clause) {
  if (!raisesRow(row, IR)) return;
  const float stored = static_cast<float>(shownRatio(IR));
  row.IR = stored;
  // A row that a later point or check takes again would be settled for
  // nothing: its numbers are settled once, when the points are done
  // (settleRaisedRows), as setRowRatio would settle them now. A ratio
  // past the one stored goes with them, in element 0.
  row.text[0] = std::string(1, kRaised);
  if (IR > kNoResistanceRatio) {
    char buffer[32];
    row.text[0].append(buffer, std::to_chars(buffer, buffer + sizeof buffer, IR).ptr);
  }
  row.text[1] = formula;
  row.text[2] = numbers;
  row.text[3] = IR > kNoResistanceRatio ? ratioText(m, IR) : fmt(m, stored, "0.00");
  row.text[4] = limitComparison(m, stored) + clause;
  row.color = resultColor(m, stored);
}

void settleRaisedRows(Model& m) {
  for (SectionRow row : {sectionRow1(m), sectionRow2(m), sectionRow3(m)}) {
    const std::string& raised = row.text[0];
    if (raised.empty() || raised[0] != kRaised) continue;
    double IR = row.IR;
    if (raised.size() > 1) std::from_chars(raised.data() + 1, raised.data() + raised.size(), IR);
    settleRowNumbers(row.text, IR);
  }
}

}  // namespace membrix
