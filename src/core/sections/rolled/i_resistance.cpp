// Cross-section resistances of I and channel sections, EN 1993-1-1:
// tension 6.2.3, compression 6.2.4, bending 6.2.5, shear 6.2.6 (with the
// simple web buckling check of EN 1993-1-5 5.1-5.3), bending and shear
// 6.2.8, bending and axial force 6.2.9.1. Resistances with gamma M0:
// forces N / 1000 -> kN, moments Nmm / 10^6 -> kNm.
//
// Points to note:
// - A high shear reduces the yield strength of its shear area for every
//   action (6.2.8(3), 6.2.10(3), sections/shared/high_shear.h): Vz's area
//   weakens My, Mz and N, Vy's area (the flanges 2 b tf) My, Mz and N;
//   with both shears high both areas at once. Vz's area is Av of
//   6.2.6(3): a rolled section's web, root fillets and the flange parts
//   tw + 2 r wide beside the web (tw + r for a channel), the inner half of
//   each flange's thickness, which lies in both areas; a welded I's web
//   hw tw (its Av, eta hw tw, is that web at the strength eta allows).
//   MV,y,Rd of an I takes the web alone, as (6.30) does (6.2.8(5));
//   NV,Rd, MV,z,Rd and the reductions for axial force the whole of Av.
// - The z moment reduced for shear takes off what the flanges, the shear
//   area 2 b tf of Vy, cost the plastic (classes 1 and 2) or the elastic
//   modulus at (1 - rho) fy (sections/shared/high_shear.h): for an I the
//   flanges' own 2 tf b^2 / 4 or 2 tf b^2 / 6; for a channel, whose flanges
//   stand out from its back, more than that share (6.2.8(5) gives (6.30)
//   for I sections about y only).
// - MV,y,Rd and MV,z,Rd are those of the point's class (p.cls), the class
//   of its actions, which a channel's takes in the sense of its Mz: with
//   the tips compressed the web is in tension and Mpl,z,Rd holds, as in
//   the member rows. They are not held to My,Rd or Mz,Rd of bending alone,
//   whose class a tension can better (a UBP 203 x 203 x 45 in S355 under
//   a tension of 1222.5 kN with My: class 1, Mpl,y, where bending alone is
//   class 3).
// - MN,y,Rd and MN,z,Rd are never below 0: with |NEd| above Npl,Rd the
//   formulas alone give negative resistances.
// - calcCapacityI also leaves the section's own shear resistances VczRd and
//   VcyRd, so that nothing shows those of an earlier section.
// - MV,y,Rd leaves Wy that of bending alone, which lateral-torsional
//   buckling reads: a point's class is its own.
// - Mf,Rd of the flange contribution to shear (EN 1993-1-5 5.4(1)) takes
//   the compressed flange by its effective area, b - (1 - rho) c for each
//   outstand, as Weff,y takes it: a class 4 flange by its whole area would
//   overstate Mf,Rd and so understate the reduction 1 - (MEd / Mf,Rd)^2.
// - With high shear the reductions for axial force are those of the
//   section whose shear areas have (1 - rho) fy (6.2.10(3)): n divides NEd
//   by that section's Npl,Rd, a is its share outside the flanges, and the
//   small-force limits (6.33) to (6.35) take its Npl,Rd and the web at
//   (1 - rho_z) fy. (6.36) to (6.38) describe an I of one strength; fed
//   with the reduced section they may stand above its plastic
//   distribution, to which shearReducedClosedForm holds them: the HEB 300
//   in S235 under N 1500 kN, Mz 150 kNm and Vz 600 kN (rho 0.748) keeps
//   143.7 kNm by (6.38) with the reduced n and a, 139.6 held to its plastic
//   distribution (1.075).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/model.h"
#include "sections/shared/high_shear.h"
#include "sections/rolled/i_design.h"
#include "sections/shared/resistances.h"
#include "sections/shared/section_check.h"
#include "sections/shared/shear_buckling.h"

namespace membrix {

void calcCapacityI(Model& m) {
  const double fy = m.fy, g0 = m.gammaM0;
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

  // Shear in z: a web with hw / tw at or above 72 epsilon / eta buckles in
  // shear (EN 1993-1-5 5.1(2)); here with end supports only.
  setWebShearResistanceZ(m, static_cast<double>(m.hw) * m.tw, plasticShearAreaI(m));

  // Shear in y: the two flanges.
  m.Ay = 2.0 * m.b * m.tf;
  m.VyRd = m.Ay * fy / sqrt3 / g0 / 1000;

  calcBaseShearResistanceI(m);
}

namespace {

// The section about y for the shear areas (sections/shared/high_shear.h):
// the web hw tw between the flanges carries Vz, as (6.30) takes it
// (6.2.8(5)); the flanges 2 b tf carry Vy.
WebSection sectionAboutYI(const Model& m) {
  return equalFlangesSection(m.h, m.b, m.tf, m.tw, m.hw);
}

// The root fillets of one side of the web as a plate about z (heights
// across the flanges from `face`, the web's face, away from the web in the
// sense `side`): the plate of the same area and the same first moment about
// the face, area A_fillets, its centroid r (10 - 3 pi) / (12 - 3 pi) =
// 0.2234 r from the face, so that it gives the plastic modulus about z that
// the fillets give.
Plate filletsAboutZ(double area, double r, double face, double side) {
  const double depth = 2 * r * (10 - 3 * std::numbers::pi) / (12 - 3 * std::numbers::pi);
  if (!(area > 0) || !(depth > 0)) return {0, 0, 0, face};
  return {area / depth, depth, 0, side > 0 ? face : face - depth};
}

// The section about z for the shear areas, heights across the flanges from
// the web's axis (a channel's from its back): the flanges 2 b tf carry Vy;
// Vz's area is Av of EN 1993-1-1 6.2.6(3), the web, its root fillets and,
// for the rolled sections, (tw + 2 r) tf of the flanges (tw + r for a
// channel) beside the web, the inner half of each flange's thickness,
// which carries both shears. A welded I's Av is eta hw tw: its web.
WebSection sectionAboutZI(const Model& m) {
  if (isChannelSection(m.sectionType)) return channelShearSectionAboutZ(m);
  const double b = m.b, tf = m.tf, tw = m.tw, hw = m.hw, r = m.r;
  if (m.sectionType == section::IDoubleSym) return flangesAboutZ(hw, tw, b, tf, b, tf, false);
  const double w = std::min(b, tw + 2 * r);  // the flange parts of Av
  const double fillets = std::max(0.0, m.A - 2 * b * tf - hw * tw);
  WebSection s;
  s.webs.push_back({2 * tf, (b - w) / 2, 0, -b / 2});
  s.webs.push_back({2 * tf, (b - w) / 2, 0, w / 2});
  s.webs.push_back({tf, w, 0, -w / 2});
  s.both.push_back({tf, w, 0, -w / 2});
  s.along.push_back({hw, tw, 0, -tw / 2});
  s.along.push_back(filletsAboutZ(fillets / 2, r, tw / 2, 1));
  s.along.push_back(filletsAboutZ(fillets / 2, r, -tw / 2, -1));
  return s;
}

}  // namespace

double MVyRdI(const Model& m, const PointInputs& p) {
  const ShearRho rho = shearRhoOf(p);
  // A channel in a plastic class takes its own plastic distribution, the
  // one its MN,y,Rd comes from.
  if (isChannelSection(m.sectionType) && plasticResistance(m, p.cls))
    return channelShearReducedMpl(m, true, rho);
  // Wy stays the modulus of bending alone, which lateral-torsional
  // buckling reads: the class of a point is that point's own.
  const AxisMoments a{m.MplyRd, m.MelyRd, m.MeffyRd};
  if (!rho.any()) return classMoment(m, p.cls, a);
  // The web hw tw carries Vz: between equal flanges it loses (6.30)'s
  // rho hw^2 tw / 4 (or / 6), EN 1993-1-1 6.2.8(5); the flanges 2 b tf,
  // the shear area of Vy, lose their own share b tf (h - tf) (or their
  // elastic share) where Vy is high. In class 4 the flange that the
  // moment compresses counts by its effective width.
  const double lost = flangeLossI(m, isChannelSection(m.sectionType) ? 1 : 2);
  return shearReducedMoment(m, p.cls, aboutAxisY(rho), sectionAboutYI(m), a, lost);
}

double MVzRdI(const Model& m, const PointInputs& p) {
  const ShearRho rho = shearRhoOf(p);
  // A channel in a plastic class takes its own plastic distribution with
  // its root fillets, the one its MN,z,Rd comes from.
  if (isChannelSection(m.sectionType) && plasticResistance(m, p.cls))
    return channelShearReducedMpl(m, false, rho);
  const AxisMoments a{m.MplzRd, m.MelzRd, m.MeffzRd};
  if (!rho.any()) return classMoment(m, p.cls, a);
  // Both flanges form the shear area of Vy: an I's centred on its web, a
  // channel's standing out from its back; the shear area of Vz, the web
  // with its root fillets and the flange parts of Av, costs what it gives
  // about z.
  return shearReducedMoment(m, p.cls, aboutAxisZ(rho), sectionAboutZI(m), a);
}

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

// The section that EN 1993-1-1 6.2.10(3) reduces for axial force where a
// shear is high (sections/shared/high_shear.h): Npl,Rd less rho of each
// shear area (Av of Vz, shearAreaVzI, and the flanges 2 b tf of Vy) at fy,
// and a of 6.2.9.1(5), the share of A - 2 b tf (the web with its root
// fillets), less what Vz's area loses there, over what remains.
ShearReducedSection reducedSectionI(const Model& m, const ShearRho& rho) {
  const double part = m.A - 2.0 * m.b * m.tf;
  const double Avz = shearAreaVzI(m);
  const double lost = rho.z * Avz + rho.y * shearAreaVyI(m);
  return shearReducedSection(m, part, rho.z * std::min(Avz, part), lost);
}

// |NEd| (kN) and a of the whole section, 6.2.9.1(5): a = (A - 2 b tf) / A,
// at most 0.5.
double wholeA(const Model& m) { return std::min(0.5, (m.A - 2.0 * m.b * m.tf) / m.A); }

// (6.36) with 6.2.9.1(4): MN,y,Rd / M for n, a, the small-force limits
// 0.25 Npl (npl) and 0.5 hw tw fy of the web at its strength (webForce).
double factorY(double N, double npl, double a, double webForce) {
  if (N <= 0.5 * webForce && N <= 0.25 * npl) return 1;  // (6.33), (6.34)
  if (!(npl > 0)) return 0;
  return std::min(1.0, (1 - N / npl) / (1 - 0.5 * a));
}

// (6.37), (6.38) with (6.35): MN,z,Rd / M.
double factorZ(double N, double npl, double a, double webForce) {
  if (N <= webForce) return 1;  // (6.35)
  if (!(npl > 0)) return 0;
  const double n = N / npl;
  if (n <= a) return 1;
  const double t = (n - a) / (1 - a);
  return 1 - t * t;
}

}  // namespace

double MNyRdI(const Model& m, const PointInputs& p, double MVyRd) {
  // EN 1993-1-1 (6.36) with the section of 6.2.10(3): n of its Npl,Rd,
  // its a, and the small-force limits with its Npl,Rd and the web at
  // (1 - rho_z) fy. Where a shear is high the closed form is held to what
  // the reduced section's plastic distribution leaves
  // (shearReducedClosedForm): (6.36) describes an I of one strength.
  const ShearRho rho = shearRhoOf(p);
  const ShearReducedSection s = reducedSectionI(m, rho);
  const double N = std::fabs(m.NEd);
  const double web = static_cast<double>(m.hw) * m.tw;
  const double closed =
      MVyRd * factorY(N, s.Npl, s.a, (1 - rho.z) * force(m, web));
  if (!rho.any()) return std::max(0.0, closed);
  const double whole = factorY(N, m.NtRd, wholeA(m), force(m, web));
  return shearReducedClosedForm(m, sectionAboutYI(m), aboutAxisY(rho), closed, MVyRd, whole);
}

double MNzRdI(const Model& m, const PointInputs& p, double MVzRd) {
  // EN 1993-1-1 (6.37), (6.38) with the section of 6.2.10(3), and (6.35)
  // with the web at (1 - rho_z) fy; held to the reduced section's plastic
  // distribution where a shear is high, as about y.
  const ShearRho rho = shearRhoOf(p);
  const ShearReducedSection s = reducedSectionI(m, rho);
  const double N = std::fabs(m.NEd);
  const double web = static_cast<double>(m.hw) * m.tw;
  const double closed = MVzRd * factorZ(N, s.Npl, s.a, (1 - rho.z) * force(m, web));
  double MN = std::max(0.0, closed);
  if (rho.any()) {
    const double whole = factorZ(N, m.NtRd, wholeA(m), force(m, web));
    MN = shearReducedClosedForm(m, sectionAboutZI(m), aboutAxisZ(rho), closed, MVzRd, whole);
  }
  return static_cast<float>(MN);
}

}  // namespace membrix
