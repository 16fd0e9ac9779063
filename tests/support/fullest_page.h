// The member loads of the fullest printed page: every row of the loading
// window's tables filled, in both planes (both moments and both diagram
// rows): four uniform, three trapezoidal, eight point loads and moments and
// three axial loads of every category. Each uniform row has a direction
// and category of its own (one of the same direction and category as
// another would be listed as their sum).
#pragma once

#include <cstdint>

#include "model/model.h"

namespace membrix::test {

inline void loadEveryRow(Model& m) {
  for (int r = 1; r <= 4; ++r) {
    m.loadQValue[r] = 1.0f * r;
    m.loadQChecked[r] = kTrue;
    m.loadQDirection[r] = static_cast<int16_t>(r % 2);
    m.loadQCategory[r] = static_cast<int16_t>(r <= 2 ? kCategoryG : kCategoryQ1);
  }
  for (int r = 1; r <= 3; ++r) {
    m.loadQt1[r] = 1, m.loadQt2[r] = 2;
    m.loadQtX1[r] = 0.5f * r, m.loadQtX2[r] = 5.5f;
    m.loadQtDirection[r] = static_cast<float>(r % 2);
    m.loadQtChecked[r] = kTrue;
    m.loadNValue[r] = 20.0f * r;
    m.loadNCategory[r] = static_cast<float>(r - 1);
    m.loadNChecked[r] = kTrue;
  }
  for (int r = 1; r <= 8; ++r) {
    m.loadPMKind[r] = static_cast<int16_t>(r % 2);
    m.loadPMValue[r] = 2.0f + r;
    m.loadPMX[r] = 0.6f * r;
    m.loadPMDirection[r] = static_cast<int16_t>((r / 2) % 2);
    m.loadPMCategory[r] = static_cast<int16_t>(r % 3);
    m.loadPMChecked[r] = kTrue;
  }
}

}  // namespace membrix::test
