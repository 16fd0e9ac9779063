#include "checks/result_row.h"

#include <cmath>

#include "base/number_format.h"
#include "model/model.h"

namespace membrix {

int16_t resultColor(const Model& m, double IR) {
  return IR >= 0 && IR <= m.IRLimit ? kColorGreen : kColorRed;
}

std::string limitComparison(const Model& m, double IR) {
  const char* sign = resultColor(m, IR) == kColorRed ? " > " : " < ";
  return sign + fmt(m, m.IRLimit, "0.0");
}

double shownRatio(double IR) { return IR > kNoResistanceRatio ? kNoResistanceRatio : IR; }

void setRowRatio(const Model& m, ResultRow& row, double IR,
                 const std::string& clause, const std::string& ratioPrefix) {
  IR = shownRatio(IR);
  row[3] = ratioPrefix + fmt(m, IR, "0.00");
  row[4] = limitComparison(m, IR) + clause;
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
  return "(" + fmt(m, a, "0.0") + (b < 0 ? "-" : "+") + fmt(m, std::fabs(b), "0.0") + ")";
}

void clearRow(ResultRow& row) {
  for (int i = 1; i <= 4; ++i) row[i].clear();
}

ResultRow notCheckedRow(const std::string& statement, const std::string& formula,
                        const std::string& numbers, const std::string& comment) {
  ResultRow row{};
  row[1] = formula;
  row[2] = numbers;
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
  row.text[1] = formula;
  row.text[2] = numbers;
  setRowRatio(m, row.text, stored, clause);
  row.color = resultColor(m, stored);
}

}  // namespace membrix
