// Cross-section checks of hollow sections and boxes at the calculation
// points, EN 1993-1-1 6.2: the shared checks of sections/shared/section_check.h
// with the hollow design set and the exponents of 6.2.9.1(6) for
// rectangular hollow sections. Forces kN, moments kNm.
//
// Where this departs from the plain formulas:
// - The exponents alpha = beta = 1.66 / (1 - 1.13 n^2) are capped at 6, also
//   where the denominator is 0 or negative (n above 0.94), where the
//   formula alone gives no exponent or a negative one.
// - The axial force is the same at every point; its row quotes the position
//   of calculation point 5 (x/L = 0.50 of the even points), or of the last
//   point when there are fewer.
// - A point with both moments takes one class under N + My + Mz
//   (classifyHollowNMyMz), each wall under the stresses at its own
//   position, not the classes under N with each moment: under N + Mz alone
//   the webs are uniformly compressed, which a negligible Mz beside My
//   does not make them.
#include <algorithm>
#include <cmath>

#include "base/number_format.h"
#include "checks/result_row.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/hollow/hollow_design.h"
#include "sections/hollow/tube_section.h"
#include "sections/shared/section_check.h"
#include "sections/shared/web_shear_bending.h"

namespace membrix {
namespace {

// A point takes the resistances of its class under NEd with its moments
// (checkSectionAtPoints), with both moments the one class of N + My + Mz:
// the walls are lost symmetrically, eN = 0. Walls that buckle in shear
// take EN 1993-1-5 7.1 about the axis of their shear; their shear
// resistances, which no action changes, are those of the section
// (calcShearBucklingHollow). A class 4 section's
// axial resistance under a high shear loses only the parts of its shear
// areas that Aeff keeps (effectiveShearLossHollow).
constexpr SectionDesignSet kHollowDesignSet{.classifyNMy = classifyHollowNMy,
                                            .classifyNMz = classifyHollowNMz,
                                            .MVyRd = MVyRdHollow,
                                            .MVzRd = MVzRdHollow,
                                            .MNyRd = MNyRdHollow,
                                            .MNzRd = MNzRdHollow,
                                            .shearAreaVz = shearAreaVzHollow,
                                            .shearAreaVy = shearAreaVyHollow,
                                            .webShearY = webShearBendingHollowY,
                                            .webShearZ = webShearBendingHollowZ,
                                            .classifyNMyMz = classifyHollowNMyMz,
                                            .effectiveShearLoss = effectiveShearLossHollow};

// EN 1993-1-1 (6.41) for rectangular hollow sections: 1.66 / (1 - 1.13 n^2)
// with n = NEd / Npl,Rd, at most 6.
double biaxialExponent(const Model& m) {
  const double n = m.NEd / m.NtRd;
  const double denominator = 1 - 1.13 * n * n;
  if (!(denominator > 0)) return 6;
  return std::min(6.0, 1.66 / denominator);
}

}  // namespace

const SectionDesignSet& designSetHollow(const Model& m) {
  return m.sectionType == section::Tube ? designSetTube() : kHollowDesignSet;
}

void checkSectionHollow(Model& m) {
  startSectionChecks(m);
  m.alfaBiaxial = biaxialExponent(m);
  m.betaBiaxial = static_cast<float>(m.alfaBiaxial);

  const int axialPoint = std::min<int>(5, m.lastCalcPoint);
  checkAxialForce(m, " (" + rowNumber(at(m.calcPointX, axialPoint), "0.00") + "L; ");
  checkSectionAtPoints(m, kHollowDesignSet);
}

}  // namespace membrix
