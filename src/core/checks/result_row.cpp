#include "checks/result_row.h"

#include "base/number_format.h"
#include "model/model.h"

namespace membrix {

int16_t resultColor(const Model& m, double IR) {
  return IR > m.IRLimit ? kColorRed : kColorGreen;
}

std::string limitComparison(const Model& m, double IR) {
  const char* sign = resultColor(m, IR) == kColorRed ? " > " : " < ";
  return sign + fmt(m, m.IRLimit, "0.0");
}

void setRowRatio(const Model& m, ResultRow& row, double IR,
                 const std::string& clause, const std::string& ratioPrefix) {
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

void clearRow(ResultRow& row) {
  for (int i = 1; i <= 4; ++i) row[i].clear();
}

SectionRowRef sectionRow(Model& m, int number) {
  switch (number) {
    case 1: return {m.sectionRow1Text, m.sectionRow1IR, m.sectionRow1Color};
    case 2: return {m.sectionRow2Text, m.sectionRow2IR, m.sectionRow2Color};
    default: return {m.sectionRow3Text, m.sectionRow3IR, m.sectionRow3Color};
  }
}

void clearSectionRows(Model& m) {
  for (int n = 1; n <= 3; ++n) {
    SectionRowRef row = sectionRow(m, n);
    clearRow(row.text);
    row.IR = 0;
  }
}

bool raiseSectionRow(Model& m, SectionRowRef row, double IR, const std::string& formula,
                     const std::string& numbers, const std::string& clause) {
  const float stored = static_cast<float>(IR);
  if (!(stored > row.IR)) return false;
  row.IR = stored;
  row.text[1] = formula;
  row.text[2] = numbers;
  setRowRatio(m, row.text, stored, clause);
  row.color = resultColor(m, stored);
  return true;
}

void setSectionIRMax(Model& m) {
  m.sectionIRMax = m.sectionRow1IR > m.sectionRow2IR ? m.sectionRow1IR : m.sectionRow2IR;
  if (m.sectionRow3IR > m.sectionIRMax) m.sectionIRMax = m.sectionRow3IR;
}

}  // namespace membrix
