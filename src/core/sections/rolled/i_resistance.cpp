// Cross-section resistances of I and channel sections, EN 1993-1-1:
// tension 6.2.3, compression 6.2.4, bending 6.2.5, shear 6.2.6 (with the
// simple web buckling check of EN 1993-1-5 5.1-5.3), bending and shear
// 6.2.8, bending and axial force 6.2.9.1. Resistances with gamma M0:
// forces N / 1000 -> kN, moments Nmm / 10^6 -> kNm.
//
// Points to note:
// - The z moment reduced for shear takes off what the flanges, the shear
//   area 2 b tf of Vy, cost the plastic (classes 1 and 2) or the elastic
//   modulus at (1 - rho) fy (sections/shared/high_shear.h): for an I the flanges'
//   own 2 tf b^2 / 4 or 2 tf b^2 / 6; for a channel, whose flanges stand
//   out from its back, more than that share (6.2.8(5) gives (6.30) for I
//   sections about y only).
// - A channel's MV,z,Rd is bounded by Mz,Rd of bending alone in the sense
//   of the point's Mz (bendingAloneMzRd), not by the less favourable
//   sense's: with the tips compressed the web is in tension and Mpl,z,Rd
//   holds, as in the member rows.
// - MN,y,Rd and MN,z,Rd are never below 0: with |NEd| above Npl,Rd the
//   formulas alone give negative resistances.
// - calcCapacityI also leaves the section's own shear resistances VczRd and
//   VcyRd, so that nothing shows those of an earlier section.
// - MV,y,Rd leaves Wy that of bending alone, which lateral-torsional
//   buckling reads: a point's class is its own, not the member's.
// - Mf,Rd of the flange contribution to shear (EN 1993-1-5 5.4(1)) takes
//   the compressed flange by its effective area, b - (1 - rho) c for each
//   outstand, as Weff,y takes it: a class 4 flange by its whole area would
//   overstate Mf,Rd and so understate the reduction 1 - (MEd / Mf,Rd)^2.
// - With high shear the reductions for axial force are those of the
//   section whose shear area has (1 - rho) fy (6.2.10(3)): the web hw tw
//   for Vz, as MV,y,Rd takes it, the flanges 2 b tf for Vy. n divides NEd
//   by that section's Npl,Rd, a is its share outside the flanges, and the
//   small-force limits (6.33), (6.34) take its Npl,Rd and the web at
//   (1 - rho) fy.
#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "sections/shared/high_shear.h"
#include "sections/rolled/i_design.h"
#include "sections/shared/resistances.h"
#include "sections/shared/section_check.h"
#include "sections/shared/shear_buckling.h"

namespace membrix {

void calcCapacityI(Model& m) {
  const double fy = m.fy, g0 = m.gammaM0, g1 = m.gammaM1;
  const double sqrt3 = std::sqrt(3.0);

  // EN 1993-1-5 5.4(1): the effective flanges alone, the compressed one
  // the smaller, at the distance of their mid-planes.
  const double bEff = m.b - flangeLossI(m, isChannelSection(m.sectionType) ? 1 : 2);
  m.MfRd = (m.h - static_cast<double>(m.tf)) * bEff * m.tf * fy / g0 / 1e6;
  // A channel's class about z differs with the sense of Mz: bending alone
  // takes the less favourable.
  calcClassResistances(m, classifyINMy,
                       isChannelSection(m.sectionType) ? classifyChannelNMzEitherSense
                                                       : classifyINMz);

  // Shear in z. A web with hw / tw at or above 72 epsilon / eta buckles in
  // shear (EN 1993-1-5 5.1(2)); here with end supports only.
  const float hwtw = m.hw / m.tw;
  const float limit = static_cast<float>(72.0 * m.epsilon / m.eta);
  const double hwTw = static_cast<double>(m.hw) * m.tw;
  if (hwtw < limit) {
    m.Az = plasticShearAreaI(m);
    m.VzRd = m.Az * (fy / sqrt3) / g0 / 1000;
  } else {
    // EN 1993-1-5 5.3, Table 5.1 (non-rigid end post), k_tau = 5.34.
    const double lamdaW = shearSlenderness(m.hw, m.tw, m.epsilon, false, 0);
    const double chiW = shearBucklingFactor(lamdaW, m.eta, false);
    m.Az = hwTw;
    m.VzRd = chiW * m.Az * fy / sqrt3 / g1 / 1000;
  }
  m.VplzRd = static_cast<float>(m.Az * fy / sqrt3 / g0 / 1000);

  // Shear in y: the two flanges.
  m.Ay = 2.0 * m.b * m.tf;
  m.VyRd = m.Ay * fy / sqrt3 / g0 / 1000;

  calcBaseShearResistanceI(m);
}

double MVyRdI(Model& m, const PointInputs& p) {
  const double rho = shearReduction(p.VzEd, p.VzRd);
  // The web hw tw carries Vz: between equal flanges it loses (6.30)'s
  // rho hw^2 tw / 4 (or / 6); in class 4 the flange that the moment
  // compresses counts by its effective width. Wy stays the modulus of
  // bending alone, which lateral-torsional buckling reads: the class of a
  // point is that point's own.
  // A channel in a plastic class takes its own plastic distribution, the
  // one its MN,y,Rd comes from.
  if (isChannelSection(m.sectionType) && plasticResistance(m, p.cls))
    return std::min(channelShearReducedMpl(m, true, rho), double(m.MyRd));
  const double lost = flangeLossI(m, isChannelSection(m.sectionType) ? 1 : 2);
  return shearReducedMoment(m, p.cls, rho, equalFlangesSection(m.h, m.b, m.tf, m.tw, m.hw),
                            {m.MplyRd, m.MelyRd, m.MeffyRd, m.MyRd}, lost);
}

void calcMVyRdI(Model& m) { m.MVyRd = MVyRdI(m, inputsOf(m)); }

namespace {

// Mz,Rd of bending about z alone at the point, which bounds MV,z,Rd: a
// channel's in the sense of its signed Mz,Ed, whose class differs with the
// sense (the web in tension where the tips are compressed, class 1 and
// Mpl,z,Rd; wholly compressed where the back is), so that the section
// rows take the resistance the member rows take for that sense; MzRd of
// the section (the less favourable sense) where the point has no Mz.
double bendingAloneMzRd(Model& m) {
  if (!isChannelSection(m.sectionType) || m.MzEd == 0) return m.MzRd;
  const int16_t cls = classifyChannelMzAlone(m, static_cast<float>(m.MzEd));
  if (plasticResistance(m, cls)) return m.MplzRd;
  return cls == 4 ? m.MeffzRd : m.MelzRd;
}

}  // namespace

double MVzRdI(Model& m, const PointInputs& p) {
  const double rho = shearReduction(p.VyEd, p.VyRd);
  // A channel in a plastic class takes its own plastic distribution with
  // its root fillets, the one its MN,z,Rd comes from.
  if (isChannelSection(m.sectionType) && plasticResistance(m, p.cls))
    return std::min(channelShearReducedMpl(m, false, rho), bendingAloneMzRd(m));
  // Both flanges form the shear area: an I's centred on its web, a
  // channel's standing out from its back.
  const WebSection section =
      isChannelSection(m.sectionType)
          ? channelSectionAboutZ(m)
          : flangesAboutZ(m.hw, m.tw, m.b, m.tf, m.b, m.tf, false);
  return shearReducedMoment(m, p.cls, rho, section,
                            {m.MplzRd, m.MelzRd, m.MeffzRd, bendingAloneMzRd(m)});
}

void calcMVzRdI(Model& m) { m.MVzRd = MVzRdI(m, inputsOf(m)); }

double plasticShearAreaI(const Model& m) {
  // EN 1993-1-1 6.2.6(3) (a), (b) and (d).
  const double rolled = m.A - 2.0 * m.b * m.tf;
  const double hwTw = static_cast<double>(m.hw) * m.tw;
  if (m.sectionType == section::IDoubleSym) return m.eta * hwTw;
  if (isChannelSection(m.sectionType)) return rolled + (static_cast<double>(m.tw) + m.r) * m.tf;
  return std::max(rolled + (m.tw + 2.0 * m.r) * m.tf, m.eta * hwTw);
}

namespace {

// N x fy / gamma M0 in kN for an area in mm2.
double force(const Model& m, double area) { return area * m.fy / m.gammaM0 / 1000; }

// The section that EN 1993-1-1 6.2.10(3) reduces for axial force where the
// shear is high (sections/shared/high_shear.h): Npl,Rd and a of 6.2.9.1(5), the
// share outside the flanges, are those of the section whose shear area has
// (1 - rho) fy, as MV,Rd is its moment resistance. The shear area lies in
// the web (Vz) or in the flanges (Vy).
ShearReducedSection reducedSectionI(const Model& m, const ReducedShearArea& shear,
                                    bool inWeb) {
  return shearReducedSection(m, shear, m.A - 2.0 * m.b * m.tf, inWeb);
}

}  // namespace

double MNyRdI(const Model& m, const PointInputs& p, double MVyRd) {
  // The web carries Vz: rho as for MV,y,Rd.
  const ReducedShearArea shear = reducedShearArea(p.VzEd, p.VzRd, shearAreaVzI(m));
  const double web = shear.area;
  const ShearReducedSection s = reducedSectionI(m, shear, true);
  const double N = std::fabs(m.NEd);
  const double n = reducedAxialRatio(m, s);
  // EN 1993-1-1 (6.36)
  double MN = std::min(MVyRd, MVyRd * (1 - n) / (1 - 0.5 * s.a));
  // EN 1993-1-1 (6.33), (6.34): no reduction for a small axial force.
  if (N <= 0.5 * (1 - shear.rho) * force(m, web) && N <= 0.25 * s.Npl) MN = MVyRd;
  return std::max(0.0, MN);
}

double reducedMNyRdI(const Model& m, double MVyRd, double VzEd) {
  PointInputs p = inputsOf(m);
  p.VzEd = VzEd;
  return MNyRdI(m, p, MVyRd);
}

void calcMNyRdI(Model& m) { m.MNyRd = MNyRdI(m, inputsOf(m), m.MVyRd); }

double MNzRdI(const Model& m, const PointInputs& p, double MVzRd) {
  // The two flanges carry Vy: rho as for MV,z,Rd.
  const ShearReducedSection s =
      reducedSectionI(m, reducedShearArea(p.VyEd, p.VyRd, shearAreaVyI(m)), false);
  const double n = reducedAxialRatio(m, s);
  // EN 1993-1-1 (6.37), (6.38)
  double MN = MVzRd;
  if (n > s.a) {
    const double t = (n - s.a) / (1 - s.a);
    MN = MVzRd * (1 - t * t);
  }
  // EN 1993-1-1 (6.35): no reduction for a small axial force (the web lies
  // outside the shear area of Vy and keeps fy).
  if (std::fabs(m.NEd) <= force(m, static_cast<double>(m.hw) * m.tw)) MN = MVzRd;
  return static_cast<float>(std::max(0.0, MN));
}

void calcMNzRdI(Model& m) { m.MNzRd = static_cast<float>(MNzRdI(m, inputsOf(m), m.MVzRd)); }

}  // namespace membrix
