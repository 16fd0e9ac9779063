// Cross-section checks of I and channel sections at the calculation points,
// EN 1993-1-1: tension 6.2.3, compression 6.2.4, bending 6.2.5, shear
// 6.2.6, bending and shear 6.2.8, bending and axial force 6.2.9 (exponents
// of 6.2.9.1(6)) and the linear sum of 6.2.1(7), run by the shared checks
// of sections/shared/section_check.h with the I design set, or the channels' own
// (classes about z, MN,Rd, Mz signed). Forces kN, moments kNm.
//
// Where this departs from the earlier routine: channels take the
// exponents 1 and 1 in (6.41), which 6.2.9.1(6) allows for every section;
// 2 and 5 n are given for I and H sections.
#include <cmath>

#include "model/model.h"
#include "sections/rolled/i_design.h"
#include "sections/shared/section_check.h"
#include "sections/shared/web_shear_bending.h"

namespace membrix {
namespace {

// A web that buckles in shear takes EN 1993-1-5 7.1 (webShearBendingI).
// A class 4 section's axial resistance under a high shear loses only the
// parts of its shear areas that Aeff keeps (effectiveShearLossI).
constexpr SectionDesignSet kIDesignSet{.classifyNMy = classifyINMy,
                                       .classifyNMz = classifyINMz,
                                       .MVyRd = MVyRdI,
                                       .MVzRd = MVzRdI,
                                       .MNyRd = MNyRdI,
                                       .MNzRd = MNzRdI,
                                       .shearZAtPoint = VczRdI,
                                       .shearAreaVz = shearAreaVzI,
                                       .shearAreaVy = shearAreaVyI,
                                       .webShearY = webShearBendingI,
                                       .classifyNMyMz = classifyINMyMz,
                                       .effectiveShearLoss = effectiveShearLossI};

// Channels: the I's set with their own class about z and under both
// moments, MN,Rd from their plastic distribution (bounded by the linear
// sum beside a high shear), Mz with its sign at the points, and the
// member check in each sense of Mz, with Weff,z of that sense.
constexpr SectionDesignSet kChannelDesignSet = [] {
  SectionDesignSet s = kIDesignSet;
  s.memberEffectiveModulusZ = channelEffectiveModulusZ;
  s.classifyNMz = classifyChannelNMz;
  s.MNyRd = MNyRdChannel;
  s.MNzRd = MNzRdChannel;
  s.classifyNMyMz = classifyChannelNMyMz;
  s.signedMz = true;
  s.twoSensesAbout = SensesAxis::Z;
  s.linearSumBound = true;
  s.plasticNearAxialLimit = channelPlasticWithN;
  return s;
}();

}  // namespace

const SectionDesignSet& designSetI(const Model& m) {
  return isChannelSection(m.sectionType) ? kChannelDesignSet : kIDesignSet;
}

void checkBucklingI(Model& m) { checkBucklingI(m, designSetI(m)); }

void checkSectionI(Model& m) {
  startSectionChecks(m);
  setBiaxialExponentsI(m);
  // Axial force alone, once.
  checkAxialForce(m, " (");
  checkSectionAtPoints(m, designSetI(m));
}

}  // namespace membrix
