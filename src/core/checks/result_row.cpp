#include "checks/result_row.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <limits>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "base/number_format.h"
#include "checks/row_formula.h"
#include "model/model.h"

namespace membrix {
namespace {

// The pattern of a row's ratio (ratioText) and its decimals.
constexpr std::string_view kRatioPattern = "0.00";
constexpr int kRatioDecimals = int(kRatioPattern.size() - kRatioPattern.find('.') - 1);
// The most decimals a value takes beyond its pattern's.
constexpr int kFurtherDecimals = 5;
// Decimals that print a value as exactly as a check knows it.
constexpr int kWholeDecimals = 12;

// The text with each value printed with its decimals (none given: its
// pattern's): "+-" as "-", "--" as "+".
std::string printed(const RowText& t, std::span<const int> decimals, char separator) {
  static const std::array<std::string, kWholeDecimals + 1> kPatterns = [] {
    std::array<std::string, kWholeDecimals + 1> p;
    p[0] = "0";
    for (int d = 1; d <= kWholeDecimals; ++d) p[d] = "0." + std::string(d, '0');
    return p;
  }();
  const std::string& text = t.text();
  const std::vector<RowText::Value>& values = t.values();
  std::string s;
  s.reserve(text.size() + 8 * values.size());
  std::size_t from = 0;
  for (std::size_t k = 0; k < values.size(); ++k) {
    s.append(text, from, values[k].at - from);
    from = values[k].at;
    const int d = decimals.empty() ? values[k].decimals : decimals[k];
    const std::string value =
        formatNumber(values[k].value, kPatterns[std::clamp(d, 0, kWholeDecimals)], separator);
    std::string_view number = value;
    if (number[0] == '-' && !s.empty() && (s.back() == '+' || s.back() == '-')) {
      s.back() = s.back() == '+' ? '-' : '+';
      number.remove_prefix(1);
    }
    s += number;
  }
  s.append(text, from);
  return s;
}

// What a row's numbers must give.
struct Target {
  // The ratio as printed ("0.00", as a reader takes it), which each
  // formula of the numbers must give rounded as it is printed; past
  // kNoResistanceRatio, where the row states "> 999.99", the ratio itself,
  // which they must give within half a unit of its third significant
  // digit and above kNoResistanceRatio.
  double ratio;
  bool pastCap;
  // How near the numbers, as exactly as a check knows them, must come to
  // the ratio to be a formula of it: half a unit of its last digit (and
  // what a ratio kept in single precision may differ from the numbers' own
  // value); past the cap, as near as they must give it.
  double within;
};

// None for a ratio below 0, not a number or not finite, or that of a
// resistance used up (kNoResistanceRatio).
std::optional<Target> targetOf(double IR) {
  if (!(IR >= 0) || !std::isfinite(IR) || IR == kNoResistanceRatio) return std::nullopt;
  if (IR > kNoResistanceRatio) {
    const double thirdDigit = 0.5 * std::pow(10.0, std::floor(std::log10(IR)) - 2);
    return Target{IR, true, std::min(thirdDigit, (IR - kNoResistanceRatio) * (1 - 1e-9))};
  }
  const double ratio = printedValue(IR, kRatioDecimals);
  return Target{ratio, false, 0.005 + 1e-6 * std::max(1.0, ratio)};
}

// How far the numbers, their values as printed, lie from the ratio: the
// largest distance of a formula among them; infinite where one is no
// formula.
double off(const RowFormulas& formulas, std::span<const double> printed, const Target& target) {
  double d = 0;
  bool any = false;
  for (std::size_t i = 0; i < formulas.size(); ++i) {
    if (formulas.blank(i)) continue;
    const std::optional<double> v = formulas.value(i, printed);
    if (!v || !std::isfinite(*v)) return std::numeric_limits<double>::infinity();
    d = std::max(d, std::fabs(*v - target.ratio));
    any = true;
  }
  return any ? d : std::numeric_limits<double>::infinity();
}

// Whether the numbers, their values as printed, give the printed ratio:
// each of their formulas, rounded as the ratio prints, is the printed
// ratio (past the cap: within half a unit of its third digit).
bool gives(const RowFormulas& formulas, std::span<const double> printed, const Target& target) {
  if (target.pastCap) return off(formulas, printed, target) <= target.within;
  bool any = false;
  for (std::size_t i = 0; i < formulas.size(); ++i) {
    if (formulas.blank(i)) continue;
    const std::optional<double> v = formulas.value(i, printed);
    if (!v || !std::isfinite(*v) || printedValue(*v, kRatioDecimals) != target.ratio)
      return false;
    any = true;
  }
  return any;
}

// The decimals of a row's values, chosen by number where their patterns'
// do not give the ratio: each try evaluates the row's formulas
// (checks/row_formula.h) on the values as they print with the decimals
// tried, which printedValue gives without a text.
class Settling {
 public:
  Settling(const RowText& numbers, const RowFormulas& formulas, const Target& target)
      : values_(numbers.values()),
        formulas_(formulas),
        target_(target),
        state_(values_.size()),
        current_(values_.size()) {}

  std::vector<int> decimals() {
    std::vector<int> decimals(values_.size());
    for (std::size_t k = 0; k < values_.size(); ++k) decimals[k] = values_[k].decimals;
    // Numbers that do not give the ratio even as exactly as the check knows
    // them are no formula of it: more decimals would not help.
    for (std::size_t k = 0; k < values_.size(); ++k) current_[k] = printed(k, kWholeDecimals);
    const bool formula = off() <= target_.within;
    for (std::size_t k = 0; k < values_.size(); ++k) current_[k] = printed(k, decimals[k]);
    if (!formula) return decimals;
    // One decimal more, each time to the value whose whole value would bring
    // the numbers nearest to the ratio; where the roundings of several
    // values offset each other, so that none brings them nearer alone, to
    // the value whose rounding moves them most. (Only the end of the search
    // is the ratio's last digit; the choice of each step is the nearness to
    // the printed ratio it always was, so that a row whose numbers gave
    // their ratio to the last digit keeps its text.)
    double now = off();
    while (!membrix::gives(formulas_, current_, target_)) {
      const double value = first();
      std::size_t nearest = values_.size(), most = values_.size();
      double nearestOff = now, moves = 0;
      for (std::size_t k = 0; k < values_.size(); ++k) {
        if (decimals[k] >= values_[k].decimals + kFurtherDecimals) continue;
        const double kept = current_[k];
        current_[k] = printed(k, kWholeDecimals);
        const double o = off();
        if (o < nearestOff) nearest = k, nearestOff = o;
        const double moved = std::fabs(first() - value);
        if (moved > moves) most = k, moves = moved;
        current_[k] = kept;
      }
      const std::size_t next = nearest < values_.size() ? nearest : most;
      if (next == values_.size()) break;
      current_[next] = printed(next, ++decimals[next]);
      now = off();
    }
    return decimals;
  }

 private:
  // Value k as it prints with d decimals, worked out once.
  double printed(std::size_t k, int d) {
    d = std::clamp(d, 0, kWholeDecimals);
    ValueState& s = state_[k];
    if (!(s.known & (1u << d))) {
      s.printed[static_cast<std::size_t>(d)] = printedValue(values_[k].value, d);
      s.known = static_cast<uint16_t>(s.known | (1u << d));
    }
    return s.printed[static_cast<std::size_t>(d)];
  }
  double off() const { return membrix::off(formulas_, current_, target_); }
  // The value of the first formula of the numbers as printed now, NaN
  // where it is none.
  double first() const {
    return formulas_.value(0, current_).value_or(std::numeric_limits<double>::quiet_NaN());
  }

  // A value as it prints with each number of decimals, those worked out.
  struct ValueState {
    std::array<double, kWholeDecimals + 1> printed;
    uint16_t known = 0;
  };

  const std::vector<RowText::Value>& values_;
  const RowFormulas& formulas_;
  Target target_;
  std::vector<ValueState> state_;
  std::vector<double> current_;  // each value as printed with the decimals tried
};

// The numbers printed with the decimals that settle them for IR.
std::string settle(const RowText& w, std::optional<double> IR, char separator) {
  std::optional<Target> target;
  if (IR) target = targetOf(*IR);
  if (!target) return printed(w, {}, separator);
  const RowFormulas formulas(w, separator);
  // Most rows give their ratio with their patterns' decimals.
  const std::vector<RowText::Value>& values = w.values();
  std::array<double, 16> few;
  std::vector<double> many(values.size() > few.size() ? values.size() : 0);
  const std::span<double> patterns =
      many.empty() ? std::span<double>(few.data(), values.size()) : std::span<double>(many);
  for (std::size_t k = 0; k < values.size(); ++k)
    patterns[k] = printedValue(values[k].value, values[k].decimals);
  if (gives(formulas, patterns, *target)) return printed(w, {}, separator);
  return printed(w, Settling(w, formulas, *target).decimals(), separator);
}

char separatorOf(const Model& m) { return m.decimalComma != 0 ? ',' : '.'; }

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
  if (IR > kNoResistanceRatio) return "> " + fmt(m, kNoResistanceRatio, kRatioPattern);
  return fmt(m, IR, kRatioPattern);
}

RowText rowNumber(double value, std::string_view pattern) {
  const std::size_t point = pattern.find('.');
  return RowText::value(value,
                        point == std::string_view::npos ? 0 : int(pattern.size() - point - 1));
}

namespace {

// The floating-point environment held from its making to its end, and
// given back as it was, also where what runs in between throws.
class HeldFloatingPointEnvironment {
 public:
  HeldFloatingPointEnvironment() { std::feholdexcept(&held_); }
  ~HeldFloatingPointEnvironment() { std::fesetenv(&held_); }
  HeldFloatingPointEnvironment(const HeldFloatingPointEnvironment&) = delete;
  HeldFloatingPointEnvironment& operator=(const HeldFloatingPointEnvironment&) = delete;

 private:
  std::fenv_t held_;
};

}  // namespace

std::string settledNumbers(const RowText& numbers, std::optional<double> IR, char separator) {
  if (numbers.values().empty()) return numbers.text();
  // The tries of a row's decimals may overflow or meet a value that is not
  // a number (the numbers of an absurdly large member): they only choose
  // digits, and leave the run's floating-point flags, which end a run that
  // raised them, as they were, whether settling returns or throws (a
  // string that cannot grow).
  const HeldFloatingPointEnvironment held;
  return settle(numbers, IR, separator);
}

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

BucklingRows emptyBucklingRows(const Model& m) {
  BucklingRows r;
  r.colour1 = m.bucklingRow1Color;
  r.colour2 = m.bucklingRow2Color;
  r.colour3 = m.bucklingRow3Color;
  return r;
}

void putBucklingRows(Model& m, BucklingRows&& r) {
  putBucklingRows(m, std::move(r.rows), r.colour1, r.colour2, r.colour3, r.irMax);
}

void putBucklingRows(Model& m, std::array<CheckRow, 3>&& rows, double colour1, double colour2,
                     int16_t colour3, double irMax) {
  m.bucklingRow1Data = std::move(rows[0]);
  m.bucklingRow2Data = std::move(rows[1]);
  m.bucklingRow3Data = std::move(rows[2]);
  m.bucklingRow1Color = colour1;
  m.bucklingRow2Color = colour2;
  m.bucklingRow3Color = colour3;
  m.bucklingIRMax = irMax;
}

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

void raiseRow(const Model& m, SectionRow row, double IR, std::string formula, RowText numbers,
              RowText clause) {
  if (!raisesRow(row, IR)) return;
  const float stored = static_cast<float>(shownRatio(IR));
  row.IR = stored;
  row.color = resultColor(m, stored);
  // The row shows and settles its numbers for the ratio stored, or for IR
  // itself where it lies past kNoResistanceRatio.
  CheckRow& r = row.data;
  r.formula = std::move(formula);
  r.numbers = std::move(numbers);
  setRowRatio(r, IR > kNoResistanceRatio ? IR : double(stored), std::move(clause));
}

}  // namespace membrix
