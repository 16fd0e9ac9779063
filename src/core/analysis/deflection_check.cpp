#include "analysis/deflection_check.h"

#include <cmath>
#include <optional>
#include <string>

#include "base/number_format.h"
#include "checks/result_row.h"
#include "model/errors.h"
#include "model/model.h"

namespace membrix {

namespace {

// The row of one plane, and its colour code; nothing when the plane has no
// deflection.
std::optional<int16_t> checkPlane(Model& m, double dMax, float dMin,
                                  int16_t limit, const char* formula,
                                  CheckRow& row) {
  if (dMin == 0 && dMax == 0) return std::nullopt;
  if (limit <= 0)
    throw CalcFailure("the deflection limit L/" + std::to_string(limit) +
                      " is not a limit");
  const double allowed = m.L * 1000.0 / limit;  // mm
  const double d = dMax > std::abs(dMin) ? dMax : dMin;
  const float IR = static_cast<float>(std::abs(d / allowed));
  // |d|, as the ratio takes it (a deflection upwards too).
  row = resultRow(IR, formula, rowNumber(std::abs(d)) + "/" + rowNumber(allowed) + " = ", "");
  return resultColor(m, IR);
}

}  // namespace

void clearDeflectionRows(Model& m) {
  clearRow(m.deflectionZData);
  clearRow(m.deflectionYData);
  clearRow(m.deflectionZText);
  clearRow(m.deflectionYText);
}

void checkDeflection(Model& m) {
  clearDeflectionRows(m);
  if (auto c = checkPlane(m, m.DzMax, m.DzMin, m.defLimitZ, "IR = dz/dzMax = ",
                          m.deflectionZData))
    m.deflectionZColor = *c;
  if (auto c = checkPlane(m, m.DyMax, m.DyMin, m.defLimitY, "IR = dy/dyMax = ",
                          m.deflectionYData))
    m.deflectionYColor = *c;
  // Checked once a run, for the combination that governs: formatted now.
  m.deflectionZText = rowTexts(m, m.deflectionZData);
  m.deflectionYText = rowTexts(m, m.deflectionYData);
}

}  // namespace membrix
