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

// The decimals of a value's text from its pattern's to kWholeDecimals.
constexpr int kMostDecimals = 12;

// Each value's text for each number of decimals, formatted once: a row's
// settling prints the same value with the same decimals many times over.
class ValueTexts {
 public:
  ValueTexts(const RowText& t, char separator)
      : t_(t), separator_(separator), texts_(t.values().size()) {}

  const std::string& operator()(std::size_t k, int decimals) {
    std::string& text = texts_[k][std::clamp(decimals, 0, kMostDecimals)];
    if (text.empty()) {
      static const std::array<std::string, kMostDecimals + 1> kPatterns = [] {
        std::array<std::string, kMostDecimals + 1> p;
        p[0] = "0";
        for (int d = 1; d <= kMostDecimals; ++d) p[d] = "0." + std::string(d, '0');
        return p;
      }();
      text = formatNumber(t_.values()[k].value, kPatterns[std::clamp(decimals, 0, kMostDecimals)],
                          separator_);
    }
    return text;
  }

 private:
  const RowText& t_;
  char separator_;
  std::vector<std::array<std::string, kMostDecimals + 1>> texts_;
};

// The text with each value printed with its decimals: "+-" as "-",
// "--" as "+".
std::string printed(const RowText& t, ValueTexts& texts, const std::vector<int>& decimals) {
  const std::string& text = t.text();
  const std::vector<RowText::Value>& values = t.values();
  std::string s;
  s.reserve(text.size() + 8 * values.size());
  std::size_t from = 0;
  for (std::size_t k = 0; k < values.size(); ++k) {
    s.append(text, from, values[k].at - from);
    from = values[k].at;
    std::string_view number = texts(k, decimals[k]);
    if (number[0] == '-' && !s.empty() && (s.back() == '+' || s.back() == '-')) {
      s.back() = s.back() == '+' ? '-' : '+';
      number.remove_prefix(1);
    }
    s += number;
  }
  s.append(text, from);
  return s;
}

// The decimals of each value's pattern.
std::vector<int> patternDecimals(const RowText& t) {
  std::vector<int> decimals;
  decimals.reserve(t.values().size());
  for (const RowText::Value& v : t.values()) decimals.push_back(v.decimals);
  return decimals;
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

RowText rowNumber(double value, std::string_view pattern) {
  const std::size_t point = pattern.find('.');
  return RowText::value(value,
                        point == std::string_view::npos ? 0 : int(pattern.size() - point - 1));
}

namespace {
std::string settle(const RowText& numbers, std::optional<double> IR, char separator);
}  // namespace

std::string settledNumbers(const RowText& numbers, std::optional<double> IR, char separator) {
  if (numbers.values().empty()) return numbers.text();
  // The trial readings of a row may overflow or meet a value that is not
  // a number (the numbers of an absurdly large member): they only choose
  // digits, and leave the run's floating-point flags, which end a run that
  // raised them, as they were.
  std::fenv_t run;
  std::feholdexcept(&run);
  std::string settled = settle(numbers, IR, separator);
  std::fesetenv(&run);
  return settled;
}

namespace {
std::string settle(const RowText& w, std::optional<double> IR, char separator) {
  ValueTexts texts(w, separator);
  const auto printed = [&](const RowText& written, const std::vector<int>& d) {
    return membrix::printed(written, texts, d);
  };
  std::vector<int> decimals = patternDecimals(w);
  if (!IR) return printed(w, decimals);
  const std::optional<Target> target = targetOf(*IR);
  if (!target) return printed(w, decimals);
  const double ratio = target->ratio, within = target->within;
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
      if (decimals[k] >= w.values()[k].decimals + kFurtherDecimals) continue;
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

char separatorOf(const Model& m) { return m.decimalComma != 0 ? ',' : '.'; }
}  // namespace

void setRowRatio(CheckRow& row, double IR, RowText clause, std::string ratioPrefix) {
  row.hasRatio = true;
  row.IR = IR;
  row.ratioPrefix = std::move(ratioPrefix);
  row.statement.clear();
  row.comment = std::move(clause);
}

CheckRow resultRow(double IR, std::string formula, RowText numbers, RowText clause,
                   std::string ratioPrefix) {
  CheckRow row;
  row.formula = std::move(formula);
  row.numbers = std::move(numbers);
  setRowRatio(row, IR, std::move(clause), std::move(ratioPrefix));
  return row;
}

RowText magnitudeSum(double M, double dM) {
  const double sign = M + dM < 0 ? -1 : 1;
  const double a = sign * M, b = sign * dM;
  return "(" + rowNumber(a) + (b < 0 ? "-" : "+") + rowNumber(std::fabs(b)) + ")";
}

void clearRow(ResultRow& row) {
  for (std::string& element : row) element.clear();
}

void clearRow(CheckRow& row) { row = CheckRow{}; }

CheckRow notCheckedRow(std::string statement, std::string formula, RowText numbers,
                       RowText comment) {
  CheckRow row;
  row.formula = std::move(formula);
  row.numbers = std::move(numbers);
  row.statement = std::move(statement);
  row.comment = std::move(comment);
  return row;
}

CheckRow textRow(std::string formula) {
  CheckRow row;
  row.formula = std::move(formula);
  return row;
}

ResultRow rowTexts(const Model& m, const CheckRow& row) {
  const char separator = separatorOf(m);
  ResultRow texts{};
  texts[1] = row.formula;
  const std::string comment = settledNumbers(row.comment, std::nullopt, separator);
  if (row.hasRatio) {
    texts[2] = settledNumbers(row.numbers, row.IR, separator);
    texts[3] = row.ratioPrefix + ratioText(m, row.IR);
    texts[4] = limitComparison(m, shownRatio(row.IR)) + comment;
  } else {
    texts[2] = settledNumbers(row.numbers, std::nullopt, separator);
    texts[3] = row.statement;
    texts[4] = comment;
  }
  return texts;
}

void formatCheckRows(Model& m) {
  const std::pair<const CheckRow*, ResultRow*> rows[] = {
      {&m.sectionRow1Data, &m.sectionRow1Text},   {&m.sectionRow2Data, &m.sectionRow2Text},
      {&m.sectionRow3Data, &m.sectionRow3Text},   {&m.bucklingRow1Data, &m.bucklingRow1Text},
      {&m.bucklingRow2Data, &m.bucklingRow2Text}, {&m.bucklingRow3Data, &m.bucklingRow3Text}};
  for (const auto& [data, text] : rows) *text = rowTexts(m, *data);
}

bool rowShown(const ResultRow& row) { return !row[1].empty() || !row[3].empty(); }

void setNotChecked(Model& m, const std::string& text) { m.notCheckedText = text; }

SectionRow sectionRow1(Model& m) {
  return {m.sectionRow1Data, m.sectionRow1IR, m.sectionRow1Color};
}
SectionRow sectionRow2(Model& m) {
  return {m.sectionRow2Data, m.sectionRow2IR, m.sectionRow2Color};
}
SectionRow sectionRow3(Model& m) {
  return {m.sectionRow3Data, m.sectionRow3IR, m.sectionRow3Color};
}

bool raisesRow(const SectionRow& row, double IR) {
  return static_cast<float>(shownRatio(IR)) > row.IR;
}

bool computesRatiosOnly(const Model& m) { return m.ratiosOnly; }

void raiseRowRatio(Model& m, SectionRow row, double IR) {
  const float stored = static_cast<float>(shownRatio(IR));
  row.IR = stored;
  row.color = resultColor(m, stored);
}

void raiseRow(Model& m, SectionRow row, double IR, std::string formula, RowText numbers,
              RowText clause) {
  if (!raisesRow(row, IR)) return;
  const float stored = static_cast<float>(shownRatio(IR));
  row.IR = stored;
  row.color = resultColor(m, stored);
  if (m.ratiosOnly) return;
  // The row shows and settles its numbers for the ratio stored, or for IR
  // itself where it lies past kNoResistanceRatio.
  CheckRow& r = row.data;
  r.formula = std::move(formula);
  r.numbers = std::move(numbers);
  setRowRatio(r, IR > kNoResistanceRatio ? IR : double(stored), std::move(clause));
}

}  // namespace membrix
