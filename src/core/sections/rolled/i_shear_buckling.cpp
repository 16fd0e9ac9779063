// Web shear buckling of I and channel sections, EN 1993-1-5 section 5, by
// the shared rule of a web between flanges (calcWebShearBuckling,
// sections/shared/i_design.h): an I's flanges have two outstands beside
// the web, a channel's one. Shear in y: the two flanges, 2 b tf / 1.5 fy /
// sqrt(3) / gamma M0. What the interaction of EN 1993-1-5 7.1 takes from a
// slender web (sections/shared/web_shear_bending.h): the web contribution
// of the same panel, Mpl,Rd with the compressed flange effective and
// Mf,Rd, both reduced for NEd. Lengths mm, stresses MPa, resistances kN.
//
// Points to note:
// - MN,Rd of (7.1(4)) follows MNyRdI, the rule of the checks of axial
//   force with bending, from Mpl,Rd of the effective flanges. (7.1) adds
//   to the checks of bending with shear: they keep 6.2.8(3) with rho from
//   Vpl,Rd of 6.2.6(2), the shear area of 6.2.6(3) whatever the web's
//   slenderness (plasticShearAreaI).
#include <cmath>

#include "model/model.h"
#include "sections/rolled/i_design.h"
#include "sections/shared/class_limits.h"
#include "sections/shared/high_shear.h"
#include "sections/shared/section_check.h"
#include "sections/shared/web_shear_bending.h"

namespace membrix {
namespace {

// The flanges whose contribution adds to the web's (EN 1993-1-5 5.4): an
// I's two outstands beside the web, a channel's one.
ShearFlange shearFlange(const Model& m) {
  const double b = m.b, tf = m.tf;
  const double outstands = isChannelSection(m.sectionType) ? 1 : 2;
  const double NfRd = 2.0 * b * tf * m.fy / m.gammaM0 / 1000;
  return {b, tf, outstands, m.MfRd, NfRd};
}

}  // namespace

WebShearBending webShearBendingI(const Model& m, const PointInputs& p) {
  const double b = m.b, tf = m.tf, h = m.h;
  const FlangedSection s{h, b, tf, b, tf, m.tw, tf, h - tf};
  const double lost = flangeLossI(m, isChannelSection(m.sectionType) ? 1 : 2);
  // Equal flanges: either sense alike.
  WebShearBending w =
      webShearBendingWeb(m, s, m.MplyRd, lost, h / 2, topFlangeCompressed(s, p.MyEd));
  if (!w.buckles) return w;
  // MN,y,Rd as the checks of axial force with bending take it (EN 1993-1-1
  // 6.2.9.1(4) and (5); a channel's from its own plastic distribution),
  // from Mpl,Rd of the effective flanges, with the point's Vy but without
  // the shear in z, which (7.1) takes in its own term.
  const double Mpl = flangedPlasticMoment(m, m.MplyRd, s, true, lost, 0, h / 2).Mpl;
  PointInputs withoutVz = p;
  withoutVz.VzEd = 0;
  w.MplRd = isChannelSection(m.sectionType) ? MNyRdChannel(m, withoutVz, Mpl)
                                            : MNyRdI(m, withoutVz, Mpl);
  const ShearFlange flanges = shearFlange(m);
  w.MfRd = flangeMomentForAxialForce(flanges.MfRd, m.NEd, flanges.NfRd);  // EN 1993-1-5 5.4(2)
  w.VplRd = plasticShearResistance(m, plasticShearAreaI(m));  // EN 1993-1-1 6.2.6(2)
  // The web about z: an I's centred between the flanges, a channel's at
  // the back of its flanges.
  w.otherWallsMpl = partsPlasticMoment(
      m, isChannelSection(m.sectionType) ? channelSectionAboutZ(m)
                                         : flangesAboutZ(m.hw, m.tw, b, tf, b, tf, false));
  // Without the web: the two flanges about their own centre line, Wel =
  // tf b^2 / 3; their outstands (an I's each side of the web, a channel's
  // the whole flange) class 3 up to 14 epsilon under any stress.
  const double outstand = isChannelSection(m.sectionType) ? b - m.tw : (b - m.tw) / 2;
  w.otherRemainderRd = remainderElasticResistance(m, tf * b * b / 3, 2 * b * tf,
                                                  outstand / tf > limitTimesEpsilon(
                                                      kOutstandCompression.three, m.epsilon));
  return w;
}

float VczRdI(const Model& m, const PointInputs& p) {
  return webShearResistance(m, shearFlange(m), m.NEd, p.MyEd);
}

namespace {

void shearBuckling(Model& m) {
  calcWebShearBuckling(m, shearFlange(m));
  m.Ay = 2.0 * double(m.b) * m.tf;
  m.VcyRd = m.Ay * (1 / 1.5) * m.fy / std::sqrt(3.0) / m.gammaM0 / 1000;
}

}  // namespace

void calcBaseShearResistanceI(Model& m) { shearBuckling(m); }

}  // namespace membrix
