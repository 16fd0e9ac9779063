#include "checks/result_row.h"

#include <cmath>

#include "base/number_format.h"
#include "model/errors.h"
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

void startSectionCheck(Model& m) {
  clearSectionRows(m);
  m.NRd = m.NEd > 0 ? m.NcRd : m.NtRd;
  m.alfaBiaxial = 2;
  m.betaBiaxial = static_cast<float>(5 * std::abs(m.NEd / m.NtRd));
  if (m.betaBiaxial < 1) m.betaBiaxial = 1.0f;
  if (m.NEd < 0)
    raiseSectionRow(m, sectionRow(m, 1), std::abs(m.NEd / m.NtRd), "IR = NEd/NRd = ",
                    fmt(m, m.NEd, "0.0") + "/" + fmt(m, m.NtRd, "0.0") + " = ", " (Ch 6.2.3)");
  else if (m.NEd > 0)
    raiseSectionRow(m, sectionRow(m, 1), std::abs(m.NEd / m.NcRd), "IR = NEd/NRd = ",
                    fmt(m, m.NEd, "0.0") + "/" + fmt(m, m.NcRd, "0.0") + " = ", " (Ch 6.2.4)");
}

void takePointActions(Model& m, int i) {
  m.MyEd = std::abs(at(m.MyEdAtPoints, i));
  m.MzEd = std::abs(at(m.MzEdAtPoints, i));
  m.VyEd = std::abs(at(m.VyEdAtPoints, i));
  m.VzEd = std::abs(at(m.VzEdAtPoints, i));
}

void forEachPoint(Model& m, void (*check)(Model& m, double x)) {
  const int last = m.lastCalcPoint;
  for (int i = 0; i <= last; ++i) {
    takePointActions(m, i);
    check(m, at(m.calcPointX, i));
  }
}

}  // namespace membrix
