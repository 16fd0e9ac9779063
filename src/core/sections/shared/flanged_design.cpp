// The small rules of the flanged sections that several families take (the
// I and channel sections of rolled/, the single-symmetric I of welded/,
// the general profile of angles/): which section is a channel, which
// class takes plastic resistances, the shear areas of a high shear (EN
// 1993-1-1 6.2.8(3)) and the exponents of (6.41) (6.2.9.1(6)).
#include <algorithm>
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

double shearAreaVzI(const Model& m) {
  const double hwTw = static_cast<double>(m.hw) * m.tw;
  // A welded I's Av, eta hw tw, is its web hw tw at the strength eta
  // allows: the area whose yield strength shear reduces is the web.
  if (m.sectionType == section::IDoubleSym || m.sectionType == section::ISingleSym) return hwTw;
  // EN 1993-1-1 6.2.6(3)(a), (b): the web with its root fillets and the
  // flange parts beside it, tw + 2 r (a channel's tw + r) of each flange's
  // thickness; never less than the web.
  const double rolled = m.A - 2.0 * m.b * m.tf;
  const double beside = isChannelSection(m.sectionType) ? m.tw + double(m.r) : m.tw + 2.0 * m.r;
  return std::max(hwTw, rolled + beside * m.tf);
}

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
