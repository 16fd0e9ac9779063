// Cross-section resistances of the plated sections, EN 1993-1-1 6.2.5 and
// 6.2.6 with the shear buckling of the web(s) (EN 1993-1-5 5.2), on the
// routines the HSQ sections use: Mel,y,Rd, Mpl,y,Rd and the effective
// resistances of both cases; each case's class (classification +10 kNm
// for case 2, -10 kNm for case 1) picks its Wy and My,Rd.
//
//   family       webs   Az below 72 eps / eta   also
//   box          2      eta 2 hw tw             MfRd of its own flanges
//   plated       1      eta hw tw               MyRd1GammaM1, MyRd2GammaM1
//   flat bar     1      hw tw (no eta)          MyRd1GammaM1, MyRd2GammaM1
//
// MV,y,Rd of the plated sections (EN 1993-1-1 6.2.8(3)): the case's
// resistance less the moment that the web at (1 - rho) fy loses in the
// plastic distribution of plate, web and stiffener flange (elastic for
// classes 3 and 4 and elastic design), each about its own neutral axis,
// where (6.30)'s web share would hold for equal flanges only: the axis
// moves towards the larger flange as the web weakens. Class 4 takes the
// loss of its effective section, the compressed flange by its effective
// width (the flat bar's strip left in) with the web at (1 - rho) fy: the
// class 4 resistance is the effective section's, and the web weighs more
// in the gross section than in one whose compressed plate has lost most
// of its width (a plate 800 x 8 on a welded angle 400 x 100 x 8 x 12 in
// S355 at Vz = 725 kN: the gross section's loss took 91.06 kNm off
// Meff,y,Rd 247.73, the effective section's is 64.84). These beams carry
// no Vy and no axial force: Vz's area is the only one they reduce.
//
// The box's Mf,Rd (EN 1993-1-5 5.4(1)) comes from its own flanges b1 x tf1
// and b2 x tf2, as for the HSQ sections: the weaker flange's force at the
// distance of the flange mid-planes, for each compression case with the
// compressed flange by its effective area. The flange contribution to
// shear of the beam check would otherwise rest on a flange of some other
// section.
#include "model/model.h"
#include "sections/plated/plated_design.h"
#include "sections/plated/plated_support.h"
#include "sections/shared/high_shear.h"
#include "sections/shared/plate_beam.h"
#include "sections/shared/shear_buckling.h"

namespace membrix {
namespace {

using Classify = int16_t (*)(const Model&, float);

void caseResistances(Model& m, Classify classify) {
  calcBeamMomentResistances(m);
  m.sectionClass2 = classify(m, 10);
  m.sectionClass1 = classify(m, -10);
  const CaseResistance case2 = caseMomentResistance(m, m.sectionClass2, m.Weffy2, m.MeffyRd2);
  m.Wy2 = case2.Wy;
  m.MyRd2 = case2.MyRd;
  const CaseResistance case1 =
      caseMomentResistance(m, static_cast<int16_t>(m.sectionClass1), m.Weffy1, m.MeffyRd1);
  m.Wy1 = case1.Wy;
  m.MyRd1 = static_cast<float>(case1.MyRd);
}

// My,Rd of both cases with gamma M1 for lateral-torsional buckling.
void lateralTorsionalResistances(Model& m) {
  m.MyRd1GammaM1 = m.MyRd1 * m.gammaM0 / m.gammaM1;
  m.MyRd2GammaM1 = m.MyRd2 * m.gammaM0 / m.gammaM1;
}

}  // namespace

WebSection webSectionPlated(const Model& m) {
  // The flat bar is the web alone, from the free end to the plate.
  WebSection s = flangedWebSection(m, 1, m.sectionType != section::PlateFlatbar);
  if (m.sectionType == section::PlateL)
    for (const Plate& strip : plated::roundingStrips(m.r1, m.r2, m.tf2)) s.parts.push_back(strip);
  return s;
}

double MVyRdPlated(const Model& m, int16_t cls, float My, double shearRho) {
  const float rho = static_cast<float>(shearRho);
  const bool plastic = cls <= 2 && m.elasticDesign == 0;
  const double base = cls == 4 ? (My > 0 ? double(m.MeffyRd2) : m.MeffyRd1)
                      : plastic ? m.MplyRd
                                : m.MelyRd;
  const WebSection section = webSectionPlated(m);
  if (cls == 4)  // and with the flange My compresses by its effective width
    return static_cast<float>(
        base - effectiveWebShearMomentLoss(m, section, rho, My > 0, flangeLossPlated(m, My > 0)));
  return static_cast<float>(base - webShearMomentLoss(m, section, rho, plastic));
}

void calcCapacityBoxNonSym(Model& m) {
  caseResistances(m, classifyBoxNonSym);
  // EN 1993-1-5 5.4(1)
  setFlangeMomentResistances(m, flangeLossBoxNonSym(m, true), flangeLossBoxNonSym(m, false));
  calcBeamShearResistance(m, 2, beamShearAreaFactor(m));
  calcBaseShearResistanceBoxNonSym(m);
}

void calcCapacityPlated(Model& m) {
  caseResistances(m, classifyPlated);
  lateralTorsionalResistances(m);
  calcBeamShearResistance(m, 1, beamShearAreaFactor(m));
  calcBaseShearResistancePlated(m);
}

void calcCapacityPlateFlatbar(Model& m) {
  caseResistances(m, classifyPlateFlatbar);
  lateralTorsionalResistances(m);
  calcBeamShearResistance(m, 1, beamShearAreaFactor(m));
  calcBaseShearResistancePlated(m);
}

}  // namespace membrix
