// Checks a result row as a reader with a calculator would: the numbers of
// its printed formula, evaluated, give the printed ratio. The formula is
// read by the engine's one reader of printed formulas (formulaValue,
// formulaRange, checks/row_formula.h), which its own tests check against
// hand values.
//
// Two readings: as written (what a calculator gives, rounded as the ratio
// is printed, must be the printed ratio, to its last digit: the rule the
// rows keep), and over the rounding of each printed number (each number
// stands for every value that rounds to it, 2.7 for 2.65 to 2.75; the formula's
// range must meet the ratio's). A term with the wrong sign, a missing or
// surplus term or a factor that the ratio did not take falls outside
// either by far more than the rounding of a row's numbers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "checks/row_formula.h"
#include "base/number_format.h"

namespace membrix::test {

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

// The printed ratio of a text such as "0.95" or " = 0.95 < 1.0"; empty
// where it begins with no digit.
inline std::string ratioOf(std::string r) {
  r.erase(0, r.find_first_not_of(" ="));
  if (r.empty() || !std::isdigit(static_cast<unsigned char>(r[0]))) return {};
  r = r.substr(0, r.find(' '));
  std::replace(r.begin(), r.end(), ',', '.');
  return r;
}

// Whether the printed formula, over the rounding of its numbers, meets
// the printed ratio (a text such as "0.95" or " = 0.95").
inline ::testing::AssertionResult formulaGivesRatio(const std::string& formula,
                                                     const std::string& ratioText) {
  const std::string numbers = formulaNumbers(formula);
  const auto value = formulaRange(numbers, '.', PrintedNumbers::Rounded);
  if (!value)
    return ::testing::AssertionFailure() << "cannot evaluate \"" << numbers << "\" of \""
                                         << formula << "\"";
  const std::string r = ratioOf(ratioText);
  if (r.empty()) return ::testing::AssertionFailure() << "no ratio in \"" << ratioText << "\"";
  const auto ratio = formulaRange(r, '.', PrintedNumbers::Rounded);
  if (!ratio || value->hi < ratio->lo || value->lo > ratio->hi)
    return ::testing::AssertionFailure()
           << "\"" << numbers << "\" gives " << value->lo << " to " << value->hi << ", printed "
           << r;
  return ::testing::AssertionSuccess();
}

// The bound of a ratio printed as past the program's largest ("> 999.99",
// " = > 999,99"), with a decimal point; empty for any other text.
inline std::string boundOf(std::string r) {
  r.erase(0, r.find_first_not_of(" ="));
  if (!r.starts_with("> ")) return {};
  return ratioOf(r.substr(2));
}

// Whether the printed formula, keyed into a calculator as written, gives
// the printed ratio: its value, rounded as the ratio is printed (as many
// decimals, halves away from zero on the 15 digits a calculator shows),
// is the printed ratio, to its last digit; a ratio printed as past a
// bound ("> 999.99"), more than the bound. A formula with a decimal comma
// is read with it.
inline ::testing::AssertionResult formulaGivesRatioAsWritten(const std::string& formula,
                                                             const std::string& ratioText) {
  std::string numbers = formulaNumbers(formula);
  std::replace(numbers.begin(), numbers.end(), ',', '.');
  const auto value = formulaValue(numbers);
  if (!value)
    return ::testing::AssertionFailure() << "cannot evaluate \"" << numbers << "\" of \""
                                         << formula << "\"";
  if (const std::string bound = boundOf(ratioText); !bound.empty()) {
    if (!(*value > std::stod(bound)))
      return ::testing::AssertionFailure()
             << "\"" << numbers << "\" gives " << *value << ", printed > " << bound;
    return ::testing::AssertionSuccess();
  }
  const std::string r = ratioOf(ratioText);
  if (r.empty()) return ::testing::AssertionFailure() << "no ratio in \"" << ratioText << "\"";
  const auto point = r.find('.');
  const std::string pattern =
      point == std::string::npos ? "0" : "0." + std::string(r.size() - point - 1, '0');
  if (const std::string rounded = formatNumber(*value, pattern); rounded != r)
    return ::testing::AssertionFailure() << "\"" << numbers << "\" gives "
                                         << ::testing::PrintToString(*value) << " (" << rounded
                                         << "), printed " << r;
  return ::testing::AssertionSuccess();
}

}  // namespace membrix::test
