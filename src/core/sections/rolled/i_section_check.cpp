// Cross-section checks of I and channel sections at the calculation points,
// EN 1993-1-1: tension 6.2.3, compression 6.2.4, bending 6.2.5, shear
// 6.2.6, bending and shear 6.2.8, bending and axial force 6.2.9 (exponents
// of 6.2.9.1(6)) and the linear sum of 6.2.1(7), run by the shared checks
// of sections/section_check.h with the I design set. Forces kN, moments kNm.
#include <cmath>

#include "model/model.h"
#include "sections/rolled/i_design.h"
#include "sections/section_check.h"
#include "sections/web_shear_bending.h"

namespace membrix {
namespace {

// A web that buckles in shear takes EN 1993-1-5 7.1 (webShearBendingI).
constexpr SectionDesignSet kIDesignSet{classifyINMy,       classifyINMz, calcMVyRdI,
                                       calcMVzRdI,         calcMNyRdI,   calcMNzRdI,
                                       calcShearBucklingI, shearAreaVzI, shearAreaVyI,
                                       nullptr,            nullptr,      webShearBendingI};

}  // namespace

void setBiaxialExponentsI(Model& m) {
  m.alfaBiaxial = 2;
  // EN 1993-1-1 6.2.9.1(6): beta = 5 n, at least 1.
  m.betaBiaxial = static_cast<float>(5 * std::abs(m.NEd / m.NtRd));
  if (m.betaBiaxial < 1) m.betaBiaxial = 1.0f;
}

void checkSectionI(Model& m) {
  startSectionChecks(m);
  setBiaxialExponentsI(m);
  // Axial force alone, once.
  checkAxialForce(m, " (");
  checkSectionAtPoints(m, kIDesignSet);
}

}  // namespace membrix
