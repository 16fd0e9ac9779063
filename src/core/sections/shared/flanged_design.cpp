// The small rules of the flanged sections that several families take (the
// I and channel sections of rolled/, the single-symmetric I of welded/,
// the general profile of angles/): which section is a channel, which
// class takes plastic resistances, the shear areas of a high shear (EN
// 1993-1-1 6.2.8(3)) and the exponents of (6.41) (6.2.9.1(6)).
#include <cmath>

#include "model/model.h"
#include "sections/shared/i_design.h"

namespace membrix {

bool isChannelSection(int16_t sectionType) {
  return sectionType == section::UPE || sectionType == section::UNP ||
         sectionType == section::PFC;
}

bool plasticResistance(const Model& m, double cls) {
  return cls <= 2 && m.elasticDesign == 0;
}

double shearAreaVzI(const Model& m) { return static_cast<double>(m.hw) * m.tw; }

double shearAreaVyI(const Model& m) { return 2.0 * m.b * static_cast<double>(m.tf); }

void setBiaxialExponentsI(Model& m) {
  if (isChannelSection(m.sectionType)) {
    // EN 1993-1-1 6.2.9.1(6) gives the exponents for I and H sections and
    // hollow sections only; for other sections both may be taken as 1.
    m.alfaBiaxial = 1;
    m.betaBiaxial = 1.0f;
    return;
  }
  m.alfaBiaxial = 2;
  // EN 1993-1-1 6.2.9.1(6): beta = 5 n, at least 1.
  m.betaBiaxial = static_cast<float>(5 * std::abs(m.NEd / m.NtRd));
  if (m.betaBiaxial < 1) m.betaBiaxial = 1.0f;
}

}  // namespace membrix
