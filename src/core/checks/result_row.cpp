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

}  // namespace membrix
