// Cross-section checks of the circular tube at the calculation points, EN
// 1993-1-1 6.2: the shared checks of sections/shared/section_check.h with the
// tube's design set. The tube is one class for every action; its moment
// resistances are reduced for shear over the whole section, (1 - rho) MRd,
// and for axial force by (1 - n^1.7), n = |NEd| / Npl,Rd; the biaxial
// exponents of 6.2.9.1(6) are 2 and 2. With high shear the whole section
// carries (1 - rho) fy (6.2.10(3)): n divides NEd by (1 - rho) Npl,Rd, and
// the linear sum of a class 3 tube takes that axial resistance.
//
// Where this departs from the earlier routine: a point with Vy and Vz
// takes their resultant sqrt(Vy^2 + Vz^2) as the one shear of the round
// section (EN 1993-1-1 6.2.6: VEd of the section against Vpl,Rd = 2 A fy
// / (pi sqrt(3))), in the shear row and in rho of every resistance, not
// each component against Vpl,Rd alone and rho of Vz for My, of Vy for Mz:
// under equal components that passed a tube carrying 1.41 times its
// plastic shear resistance.
//
// Where the shared checks meet a resistance used up (rho = 1 at VEd >= VRd,
// or n >= 1), they raise the row with a ratio above any limit or take the
// linear sum: never a division by 0 or a negative ratio that would leave
// the row green.
#include <algorithm>
#include <cmath>

#include "base/number_format.h"
#include "checks/result_row.h"
#include "model/errors.h"
#include "model/model.h"
#include "model/not_covered.h"
#include "sections/hollow/tube_section.h"
#include "sections/shared/high_shear.h"
#include "sections/shared/section_check.h"
#include "sections/shared/shear_buckling.h"

namespace membrix {
namespace {

// The whole section carries the shear: a high shear reduces fy in all of
// it, as it reduces MRd to (1 - rho) MRd.
double wholeSection(const Model& m) { return m.A; }

// The tube has one class, whatever the actions: no classifiers, for the
// cross-section checks and the member check alike. One section, one shear
// (resultantShear): Vy and Vz are components of the one shear flow in the
// wall, and their resultant reduces both moment resistances and the axial
// resistance. No shear buckling: the section's shear resistances hold at
// every point.
constexpr SectionDesignSet kTubeDesignSet{.MVyRd = MVyRdTube,
                                          .MVzRd = MVzRdTube,
                                          .MNyRd = MNyRdTube,
                                          .MNzRd = MNzRdTube,
                                          .shearAreaVz = wholeSection,
                                          .shearAreaVy = wholeSection,
                                          .resultantShear = true};

// 1 - n^1.7 with n = |NEd| / Npl,Rd of the section whose shear area, the
// whole section, carries (1 - rho) fy for the shear VEd (6.2.10(3)):
// (1 - rho) Npl,Rd.
double axialReduction(const Model& m, double VEd, double VRd) {
  const ShearReducedSection s =
      shearReducedSection(m, reducedShearArea(VEd, VRd, wholeSection(m)), m.A, true);
  return std::max(0.0, 1 - std::pow(std::min(1.0, reducedAxialRatio(m, s)), 1.7));
}

}  // namespace

double MVyRdTube(const Model& m, const PointInputs& p) {
  return (1 - shearReduction(p.VzEd, p.VzRd)) * m.MyRd;
}

double MVzRdTube(const Model& m, const PointInputs& p) {
  return static_cast<float>((1 - shearReduction(p.VyEd, p.VyRd)) * m.MzRd);
}

double MNyRdTube(const Model& m, const PointInputs& p, double MVyRd) {
  return axialReduction(m, p.VzEd, p.VzRd) * MVyRd;
}

double MNzRdTube(const Model& m, const PointInputs& p, double MVzRd) {
  return static_cast<float>(axialReduction(m, p.VyEd, p.VyRd) * MVzRd);
}

const SectionDesignSet& designSetTube() { return kTubeDesignSet; }

void checkSectionTube(Model& m) {
  if (m.sectionClassN > 3) throw NotCovered(kClass4TubeText);
  startSectionChecks(m);
  m.alfaBiaxial = 2;
  m.betaBiaxial = 2.0f;
  const int axialPoint = std::min<int>(5, m.lastCalcPoint);
  checkAxialForce(m, " (" + rowNumber(at(m.calcPointX, axialPoint), "0.00") + "L; ");
  checkSectionAtPoints(m, kTubeDesignSet);
}

}  // namespace membrix
