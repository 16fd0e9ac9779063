// The beam cross-section check of the box with unequal flanges (27: two
// webs, the flange contribution to shear, as the HSQ sections) and of the
// plated sections (51 to 56: one web, no flange contribution): the shared
// check of the welded plate beams (sections/shared/plate_beam.h) with the
// widths their own effective sections take from the compressed flange, and
// what EN 1993-1-5 7.1 takes of them. They carry no flange loading: the
// factor of Mpl,Rd and Mf,Rd is 1.
#include <algorithm>

#include "model/model.h"
#include "sections/plated/plated_design.h"
#include "sections/shared/high_shear.h"
#include "sections/shared/plate_beam.h"
#include "sections/shared/web_shear_bending.h"

namespace membrix {
namespace {

WebShearBending webShearBendingBoxNonSym(const Model& m, double MyEd) {
  return twoWebShear(m, MyEd, flangeLossBoxNonSym, 1.0);
}

// The plated sections: the plate (flange 1) on top, the stiffener's web
// hw under it and its flange or bulb (flange 2, tf2) at the free end; the
// flat bar has no flange there. Mf,Rd (EN 1993-1-5 7.1(3)): the weaker
// effective flange at the distance of the flange mid-planes, 0 for the
// flat bar.
WebShearBending webShearBendingPlated(const Model& m, double MyEd) {
  const bool top = MyEd > 0;
  const double h = m.h, tf1 = m.tf1, b1 = m.b1;
  const bool flatbar = m.sectionType == section::PlateFlatbar;
  const double t2 = flatbar ? 0.0 : double(m.tf2), b2 = flatbar ? 0.0 : double(m.b2);
  const FlangedSection s{h, b1, tf1, b2, t2, m.tw, t2, t2 + m.hw};
  const double lost = flangeLossPlated(m, top);
  const double A1 = (b1 - (top ? lost : 0)) * tf1, A2 = (b2 - (top ? 0 : lost)) * t2;
  const double MfRd = std::min(A1, A2) * (h - tf1 / 2 - t2 / 2) * m.fy / m.gammaM0 / 1e6;
  return beamWebShear(m, MyEd, 1, s, lost, MfRd, 1.0);
}

// The box: two webs and the flange contribution; the plated sections: one
// web, no flange contribution.
float VczRdBoxNonSym(const Model& m, double MyEd) { return beamShearResistance(m, 2, true, MyEd); }

float VczRdPlated(const Model& m, double MyEd) { return beamShearResistance(m, 1, false, MyEd); }

constexpr BeamFamily kBoxNonSym{MVyRdBoxNonSym, VczRdBoxNonSym, nullptr,
                                webShearBendingBoxNonSym};
constexpr BeamFamily kPlated{MVyRdPlated, VczRdPlated, nullptr, webShearBendingPlated};

}  // namespace

double MVyRdBoxNonSym(const Model& m, int16_t cls, float My, double rho) {
  return twoWebReducedMoment(m, cls, My, flangeLossBoxNonSym, rho);
}

void calcBaseShearResistanceBoxNonSym(Model& m) { beamShearBuckling(m, 2, true, 0.0); }

void calcBaseShearResistancePlated(Model& m) { beamShearBuckling(m, 1, false, 0.0); }

void checkSectionBoxNonSym(Model& m) { beamCheck(m, kBoxNonSym); }

void checkSectionPlated(Model& m) { beamCheck(m, kPlated); }

}  // namespace membrix
