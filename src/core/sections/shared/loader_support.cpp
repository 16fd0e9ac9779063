#include "sections/shared/loader_support.h"

#include <algorithm>

#include "model/model.h"

namespace membrix {

float weldAllowance(double tw) { return f32(std::max(0.5 * tw, 4.0)); }

float flatWebDepth(double hw, double tw, int weldedEnds) {
  const double r = weldAllowance(tw);
  return f32(hw - weldedEnds * r);
}

float flangeOutstand(double b, double tw) {
  const double r = weldAllowance(tw);
  return f32((b - tw - 2 * r) / 2);
}

void setDesignation(Model& m, const std::string& text) {
  m.ui->apply({setText(kMainWindow, "obeam", text)});
}

void publishRectangles(Model& m, std::span<const double[2]> corners) {
  for (std::size_t i = 0; i < corners.size(); ++i) {
    m.outlinePoint[i + 1][0] = f32(corners[i][0]);
    m.outlinePoint[i + 1][1] = f32(corners[i][1]);
  }
  m.outlineRectCount = static_cast<double>(corners.size() / 2);
}

}  // namespace membrix
