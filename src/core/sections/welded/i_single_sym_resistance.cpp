// Cross-section resistances of the welded single-symmetric I, EN 1993-1-1
// 6.2.3 to 6.2.9, and the shear buckling of its web, EN 1993-1-5 5.
// Resistances with gamma M0: forces N / 1000 -> kN, moments Nmm / 10^6 ->
// kNm.
//
// Each bending case has its class and its My,Rd: plastic (Wpl,y) in classes
// 1 and 2 unless elasticDesign is set, effective (the smaller fibre modulus
// of the case's effective section) in class 4, elastic otherwise, with the
// smaller elastic modulus, since both fibres must stay elastic.
//
// Where this departs from the plain rules:
// - Mf,Rd of the flange contribution (EN 1993-1-5 5.4(1)) is the moment
//   resistance of the effective flanges alone: the smaller flange force
//   min(A1, A2) fy / gamma M0 at the distance hs of the flange mid-planes,
//   the compressed flange by its effective area, the other by its whole
//   area. So it has a value for each compression case, and the shear check
//   takes that of the sign of its moment (EN 1993-1-5 7.1 that of the
//   moment the section carries, NEd eN added where that acts). The
//   elastic resistance less the web's elastic share is larger and would
//   overstate the flange contribution, and so would the whole area of a
//   class 4 flange.
// - The flange contribution follows the I sections (calcWebShearBuckling):
//   the flange with the smaller b tf, bf at most 15 epsilon tf each side of
//   the web, Mf,Rd reduced for NEd (5.4(2)), and the member length as the
//   panel length where the web has no transverse stiffeners.
// - A high shear reduces the yield strength of its shear area for every
//   action (6.2.8(3), 6.2.10(3), sections/shared/high_shear.h): the web
//   hw tw, Vz's area, and the flanges b1 tf1 + b2 tf2, Vy's area, weaken
//   both moments and the axial force, both at once where both shears are
//   high.
// - Bending about z and its reductions come from the three plates about z
//   (the section is symmetric about the web's axis), not from the I
//   sections' formulas with a mean flange, which take off too little for
//   unequal flanges: MV,z,Rd less what the flanges and the web at
//   (1 - rho) fy cost, MN,z,Rd from the plastic stress distribution under
//   NEd with no moment about y (6.2.9.1(2), 6.2.1(6); (6.37), (6.38) hold
//   for equal flanges): its axis turns off the z axis where the flanges
//   differ, as the biaxial check's does. Never above MV,z,Rd.
//   MV,z,Rd is bounded by the resistance of the point's class, not by that
//   of Mz alone, which took Weff,z where N and My leave the slender tips in
//   tension and the point is class 3.
// - MV,y,Rd takes off the moment that the shear areas at (1 - rho) fy
//   lose in the plastic (classes 1, 2) or elastic distribution of the
//   three plates, each about its own neutral axis (6.2.8(3)), not the web's
//   share of (6.30), which holds for equal flanges only: the axis moves
//   towards the larger flange as the web weakens. Class 4 takes the loss
//   of its effective section, the compressed flange by its effective
//   width. The linear sum at each fibre (elasticFibresISingleSym) takes
//   the loss of that fibre's modulus.
// - MN,y,Rd comes from the plastic stress distribution of the three plates
//   under NEd (6.2.9.1(2)), each at its strength, about the gross centroid
//   where NEd acts, not
//   from (6.36) and its small-force waiver of 6.2.9.1(4), which 6.2.9.1(5)
//   gives for doubly symmetric sections only. It is never above MV,y,Rd.
// - MN,y,Rd and MN,z,Rd are never below 0 (|NEd| above Npl,Rd).
// - A web that buckles in shear takes EN 1993-1-5 7.1 beside the reduction
//   of 6.2.8 with rho from Vpl,Rd (eta hw tw, 6.2.6(3)), not from Vb,Rd
//   (webShearBendingISingleSym).
// - Under both moments, with or without NEd, the plastic resistance is
//   that of the three plates (biaxialPlasticISingleSym), not (6.41) with
//   alpha 2 and beta 5 n, which 6.2.9.1(6) gives for I and H sections:
//   with unequal flanges it passed loads that no plastic stress field
//   carries (My 201.2, Mz 48.2 kNm under a tension of 2699 kN on a 120 x
//   15 / 250 x 30 flanged I 800 in S235: 0.90 where the plastic surface
//   gives 1.35).
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "base/kept_answers.h"
#include "model/model.h"
#include "sections/shared/class_limits.h"
#include "sections/shared/high_shear.h"
#include "sections/shared/i_design.h"
#include "sections/shared/plate_beam.h"
#include "sections/shared/resistances.h"
#include "sections/shared/shear_buckling.h"
#include "sections/shared/web_shear_bending.h"
#include "sections/welded/i_single_sym.h"
#include "sections/shared/plastic_section.h"

namespace membrix {
namespace {

// W fy / gamma M0 in kNm.
double moment(const Model& m, double W) { return W * m.fy / m.gammaM0 / 1e6; }

// The weaker flange, whose contribution adds to the web's (EN 1993-1-5
// 5.4), with Mf,Rd of the compression case of the top flange
// (topCompressed) or the bottom one.
ShearFlange shearFlange(const Model& m, bool topCompressed) {
  const WeakerFlange f = weakerFlange(m);
  const double flanges = double(m.b1) * m.tf1 + double(m.b2) * m.tf2;
  const double MfRd = topCompressed ? m.MfRd2 : m.MfRd1;
  return {f.bf, f.tf, 2, MfRd, flanges * m.fy / m.gammaM0 / 1000};
}

// Shear in z with web shear buckling, without actions; shear in y by the
// two flanges (VyRd / 1.5).
void shearResistances(Model& m) {
  calcWebShearBuckling(m, shearFlange(m, false));
  m.VcyRd = m.Ay * m.fy / (1.5 * std::sqrt(3.0) * m.gammaM0) / 1000;
}

}  // namespace

double momentResistanceISingleSym(const Model& m, double cls, double My) {
  if (cls == 4) return My > 0 ? double(m.MeffyRd2) : m.MeffyRd1;
  if (plasticResistance(m, cls)) return m.MplyRd;
  return m.MelyRd;
}

void calcCapacityISingleSym(Model& m) {
  const double fy = m.fy, g0 = m.gammaM0, g1 = m.gammaM1;
  const double sqrt3 = std::sqrt(3.0);

  m.MelyRd = moment(m, m.Wely);
  m.MplyRd = moment(m, m.Wply);
  setFlangeMomentResistances(m, flangeLossISingleSym(m, true), flangeLossISingleSym(m, false));

  m.Weffy2 = m.Weffyt2 < m.Weffyb2 ? m.Weffyt2 : m.Weffyb2;
  m.MeffyRd2 = static_cast<float>(moment(m, m.Weffy2));
  m.Weffy1 = m.Weffyt1 < m.Weffyb1 ? m.Weffyt1 : m.Weffyb1;
  m.MeffyRd1 = moment(m, m.Weffy1);
  // The member check sets the modulus of its compression case; until then
  // the smaller one.
  m.Weffy = std::min(m.Weffy1, double(m.Weffy2));

  m.MplzRd = static_cast<float>(moment(m, m.Wplz));
  m.MelzRd = static_cast<float>(moment(m, m.Welz));
  m.MeffzRd = static_cast<float>(moment(m, m.Weffz));

  m.sectionClassN = classifyISingleSymNMy(m, 10, 0);
  m.sectionClass2 = classifyISingleSymNMy(m, 0, 10);
  m.sectionClass1 = classifyISingleSymNMy(m, 0, -10);
  m.sectionClassMz = classifyISingleSymNMz(m, 0, 10);
  // Bending about y alone until the checks find the class of their actions.
  m.sectionClassMy = std::max<double>(m.sectionClass1, m.sectionClass2);

  m.NtRd = m.A * fy / g0 / 1000;
  m.NcRd = (m.sectionClassN == 4 ? m.Aeff : m.A) * fy / g0 / 1000;
  m.NcRdGammaM1 = m.NcRd * g0 / g1;

  // Case 2 (top flange in compression) and case 1 (bottom flange).
  m.MyRd2 = momentResistanceISingleSym(m, m.sectionClass2, 1);
  m.Wy2 = plasticResistance(m, m.sectionClass2) ? m.Wply
          : m.sectionClass2 == 4                ? m.Weffy2
                                                : m.Welyt;
  m.MyRd1 = static_cast<float>(momentResistanceISingleSym(m, m.sectionClass1, -1));
  m.Wy1 = plasticResistance(m, m.sectionClass1) ? m.Wply
          : m.sectionClass1 == 4                ? static_cast<float>(m.Weffy1)
                                                : m.Welyb;
  m.MyRd1GammaM1 = m.MyRd1 * g0 / g1;
  m.MyRd2GammaM1 = m.MyRd2 * g0 / g1;
  m.MyRdGammaM1 = std::min(m.MyRd1GammaM1, m.MyRd2GammaM1);
  // The governing case for whatever reads one My,Rd of the section.
  const bool case1 = m.MyRd1 < m.MyRd2;
  m.MyRd = case1 ? double(m.MyRd1) : m.MyRd2;
  m.Wy = case1 ? m.Wy1 : m.Wy2;

  if (plasticResistance(m, m.sectionClassMz)) m.MzRd = m.MplzRd;
  else if (m.sectionClassMz == 4) m.MzRd = m.MeffzRd;
  else m.MzRd = m.MelzRd;
  m.MzRdGammaM1 = m.MzRd * g0 / g1;

  // Shear in z: a web with hw / tw at or above 72 epsilon / eta buckles in
  // shear (EN 1993-1-5 5.1(2)); VzRd here with a non-rigid end post. The
  // shear area of a stocky web is eta hw tw (EN 1993-1-1 6.2.6(3)(d)).
  const double hwTw = static_cast<double>(m.hw) * m.tw;
  setWebShearResistanceZ(m, hwTw, m.eta * hwTw);

  // Shear in y: both flanges.
  m.Ay = double(m.b1) * m.tf1 + double(m.b2) * m.tf2;
  m.VyRd = m.Ay * fy / (sqrt3 * g0) / 1000;

  // The section's own shear resistances, without actions.
  shearResistances(m);
}

float VczRdISingleSym(const Model& m, const PointInputs& p) {
  return webShearResistance(m, shearFlange(m, p.MyEd > 0), m.NEd, std::fabs(p.MyEd));
}

WebShearBending webShearBendingISingleSym(const Model& m, const PointInputs& p) {
  const double h = m.h, tf1 = m.tf1, tf2 = m.tf2;
  const FlangedSection s{h, m.b1, tf1, m.b2, tf2, m.tw, tf2, h - tf1};
  // One sense for the threshold of 7.1(5), the lost width and Mf,Rd: that
  // of p.MyEd, the moment the section carries (NEd eN added where that
  // acts); at 0 the one whose web is wholly compressed first.
  const bool top = topFlangeCompressed(s, p.MyEd);
  const double lost = flangeLossISingleSym(m, top);
  // MN,y,Rd by the plastic stress distribution about the gross centroid,
  // as MNyRdISingleSym takes it.
  WebShearBending w = webShearBendingWeb(m, s, m.MplyRd, lost, m.ezel, top);
  if (!w.buckles) return w;
  // EN 1993-1-5 5.4(2)
  const ShearFlange flanges = shearFlange(m, top);
  w.MfRd = flangeMomentForAxialForce(flanges.MfRd, m.NEd, flanges.NfRd);
  // EN 1993-1-1 6.2.6(2) with Av = eta hw tw (6.2.6(3)(d)), whatever the
  // web's slenderness: rho of 6.2.8(3) for the moment checks.
  w.VplRd = plasticShearResistance(m, m.eta * static_cast<double>(m.hw) * m.tw);
  // The web about z, centred between the flanges.
  w.otherWallsMpl =
      partsPlasticMoment(m, flangesAboutZ(m.hw, m.tw, m.b1, m.tf1, m.b2, m.tf2, false));
  // Without the web: the two flanges about z, Wel = sum tf b^3 / 12 over
  // half the wider b; their outstands class 3 up to 14 epsilon.
  {
    const double b1 = m.b1, b2 = m.b2;
    const double Wel = (tf1 * b1 * b1 * b1 + tf2 * b2 * b2 * b2) / 12 / (std::max(b1, b2) / 2);
    const float limit = limitTimesEpsilon(kOutstandCompression.three, m.epsilon);
    const bool slender = (b1 - m.tw) / 2 / tf1 > limit || (b2 - m.tw) / 2 / tf2 > limit;
    w.otherRemainderRd = remainderElasticResistance(m, Wel, b1 * tf1 + b2 * tf2, slender);
  }
  return w;
}

namespace {

// My,Rd of class cls for the sign of My with the shear areas at (1 - rho)
// fy: the web for Vz, the flanges for Vy.
double shearReducedMy(const Model& m, int16_t cls, float My, const ShearRho& rho) {
  const double M = momentResistanceISingleSym(m, cls, My);
  if (!rho.any()) return static_cast<float>(M);
  // EN 1993-1-1 6.2.8(3): the shear areas at (1 - rho) fy cost the moment
  // of the section they weaken, plastic or elastic by the class
  // (sections/shared/high_shear.h); (6.30) holds for equal flanges only.
  const WebSection section = flangedWebSection(m, 1, true);
  const double lost =
      cls == 4 ? effectiveShearMomentLoss(m, section, aboutAxisY(rho), My > 0,
                                          flangeLossISingleSym(m, My > 0))
               : shearMomentLoss(m, section, aboutAxisY(rho), plasticResistance(m, cls));
  return static_cast<float>(M - lost);
}

}  // namespace

double MVyRdISingleSym(const Model& m, const PointInputs& p) {
  return shearReducedMy(m, p.cls, static_cast<float>(p.MyEd), shearRhoOf(p));
}

ElasticFibres elasticFibresISingleSym(const Model& m, const PointInputs& p) {
  const int16_t cls = p.cls;
  if (cls == 4 || plasticResistance(m, cls)) return {};
  // EN 1993-1-1 6.2.8(3): each fibre loses what the shear areas at
  // (1 - rho) fy cost its modulus, as MVyRdISingleSym takes it at the
  // smaller one.
  const FibreMomentLoss lost =
      shearFibreLoss(m, flangedWebSection(m, 1, true), aboutAxisY(shearRhoOf(p)));
  const double top = moment(m, m.Welyt) - lost.top;
  const double bottom = moment(m, m.Welyb) - lost.bottom;
  // A positive moment compresses the top fibre.
  const bool topCompressed = p.MyEd > 0;
  return {true, static_cast<float>(topCompressed ? top : bottom),
          static_cast<float>(topCompressed ? bottom : top)};
}

namespace {

// The section about z: the web and both flanges centred on the web's axis,
// the flanges the shear area of Vy.
WebSection sectionAboutZ(const Model& m) {
  return flangesAboutZ(m.hw, m.tw, m.b1, m.tf1, m.b2, m.tf2, false);
}

}  // namespace

double shearAreaVyISingleSym(const Model& m) {
  return double(m.b1) * m.tf1 + double(m.b2) * m.tf2;
}

double MVzRdISingleSym(const Model& m, const PointInputs& p) {
  const ShearRho rho = shearRhoOf(p);
  // The resistance of the point's own class, not Mz,Rd of the class of Mz
  // alone: where N and My leave the outstands that Mz alone makes class 4
  // in tension, the point is class 3 and takes Wel,z (EN 1993-1-1
  // 5.5.2(2), 6.2.9.2).
  const int16_t cls = p.cls;
  const AxisMoments a{m.MplzRd, m.MelzRd, m.MeffzRd};
  if (!rho.any()) return classMoment(m, cls, a);
  // The flanges carry Vy, the web Vz.
  return shearReducedMoment(m, cls, aboutAxisZ(rho), sectionAboutZ(m), a);
}


namespace {

// The three plates about the gross centroid, where NEd acts: y from the
// web's axis, z up; the flanges and the web at their own strengths. Every
// point of a member and each of its checks ask them of the same plates
// beside the same shear: the last few are kept, as the channel keeps its
// own.
std::shared_ptr<const PlasticSection> platesOf(const Model& m, double flanges, double web) {
  struct Key {
    KeyNumber h, ezel, tf1, tf2, b1, b2, tw, flanges, web;
    bool operator==(const Key&) const = default;
  };
  thread_local KeptAnswers<Key, std::shared_ptr<const PlasticSection>, 4> kept;
  return kept.answer({m.h, m.ezel, m.tf1, m.tf2, m.b1, m.b2, m.tw, flanges, web}, [&] {
    const double h = m.h, e = m.ezel, tf1 = m.tf1, tf2 = m.tf2;
    return std::make_shared<const PlasticSection>(plasticSectionOfI(
        {m.b1, tf1, h - tf1 / 2 - e, m.b2, tf2, tf2 / 2 - e, m.tw, tf2 - e, h - tf1 - e},
        flanges, web));
  });
}

}  // namespace

double plasticAxisISingleSym(const Model& m, double NEd, bool topCompressed) {
  // The distribution of Table 5.2: every plate at the strength of the
  // classes' distributions, fy / gamma M0 (classStrength); the height up
  // from the underside. The classes of every calculation point ask it again
  // for the same plates and, mostly, the same axial force: the last answer
  // is kept.
  struct Key {
    KeyNumber h, ezel, tf1, tf2, b1, b2, tw, f, N;
    bool topCompressed;
    bool operator==(const Key&) const = default;
  };
  thread_local KeptAnswers<Key, double, 1> kept;
  const double f = classStrength(m);
  const double N = 1000 * NEd / f;
  return kept.answer({m.h, m.ezel, m.tf1, m.tf2, m.b1, m.b2, m.tw, f, N, topCompressed}, [&] {
    const PlasticBending p = platesOf(m, 1, 1)->aboutY(N, topCompressed);
    return std::clamp(p.position() + double(m.ezel), 0.0, double(m.h));
  });
}

double MNyRdISingleSym(const Model& m, const PointInputs& pi, double MVyRd) {
  // EN 1993-1-1 6.2.9.1(2): the plastic stress distribution under NEd and
  // My,Ed, the moment taken about the gross centroid where NEd acts. The
  // formulas of 6.2.9.1(4) and (5) hold for doubly symmetric sections only.
  // The web carries (1 - rho) fy where the shear reduces it (6.2.8(3)).
  const double f = m.fy / m.gammaM0;
  const ShearRho rho = shearRhoOf(pi);
  const double web = shearAreaStrength(rho, true, false);
  const double flanges = shearAreaStrength(rho, false, true);
  // The compressed side (above the axis for a positive moment, below for a
  // negative one) carries the tension side's force plus NEd; the moment of
  // the stress blocks about the centroid, positive in the sense of the
  // case. A web that shear uses up carries nothing: the axis then lies at
  // a flange's face.
  // With a moment the resistance is My,Ed over the ratio of the actions to
  // the distribution (PlasticSection::ratio): the moment of the
  // distribution at NEd itself, MN,y,Rd, while the section carries NEd
  // on the gross centroid with room to spare; beyond, where a high shear
  // has moved the strength centroid off it and NEd needs a moment of one
  // sense beside it, the load factor of the moment and the axial force
  // above that, so that a moment too small to carry NEd does not pass.
  const std::shared_ptr<const PlasticSection> plates = platesOf(m, flanges, web);
  const PlasticSection& s = *plates;
  const double N = 1000 * m.NEd / f;
  double MN = 0;
  if (pi.MyEd != 0) {
    const double r = s.ratio(N, pi.MyEd * 1e6 / f, 0);
    if (!(r > 0 && std::isfinite(r))) return 0;  // the axial force uses up the section
    MN = std::fabs(pi.MyEd) / r;
  } else {
    const PlasticBending p = s.aboutY(N, false);
    if (p.usedUp || (N != 0 && !(std::fabs(N) < s.forceWithoutMoment()))) return 0;
    MN = p.M * f / 1e6;
  }
  // Never above MV,y,Rd: about the gross centroid the plastic moment of a
  // single-symmetric section can grow with NEd for one sign of the moment;
  // the resistance of bending alone bounds it, on the safe side.
  return std::max(0.0, std::min(MVyRd, MN));
}


BiaxialPlasticMoments biaxialPlasticISingleSym(const Model& m, const PointInputs& p) {
  // The plates about the gross centroid, where NEd acts: y from the web's
  // axis, z up; each as the solid rectangle it is.
  const double f = m.fy / m.gammaM0;
  const ShearRho rho = shearRhoOf(p);
  const double web = shearAreaStrength(rho, true, false);
  const double flanges = shearAreaStrength(rho, false, true);
  // The moments at which it carries them in their ratio: the load's over
  // the ratio of the actions to the distribution (PlasticSection::ratio,
  // continued past the force the gross centroid carries with no moment).
  const double My = p.MyEd, Mz = std::fabs(p.MzEd);
  const double r = platesOf(m, flanges, web)->ratio(1000 * m.NEd / f, My * 1e6 / f, Mz * 1e6 / f);
  if (!(r > 0 && std::isfinite(r))) return {0, 0, true};
  return {My / r, Mz / r, false};
}

double MNzRdISingleSym(const Model& m, const PointInputs& pi, double MVzRd) {
  // EN 1993-1-1 6.2.9.1(2), 6.2.1(6): the plastic stress distribution in
  // equilibrium with NEd on the gross centroid, Mz,Ed and no moment about
  // y. The axis parallel to z sums across the width and cannot see the
  // height: with unequal flanges under NEd its distribution carries a
  // moment about y that the member does not have (with 300 x 20 / 150 x
  // 12 flanges, web 12, h 400, S355 at NEd 2991.79 kN it gave 139.1 kNm
  // where My = 0 leaves 128.3). So the axis turns until My = 0: MN,z,Rd
  // is |Mz,Ed| over the ratio of the actions (NEd, 0, Mz,Ed) to the three
  // plates the biaxial check takes (biaxialPlasticISingleSym), the shear
  // areas at (1 - rho) fy (6.2.10(3)), so that the row moves on smoothly
  // as My leaves 0. Without Mz,Ed the limit of the same quotient as Mz,Ed
  // goes to 0 (the ratio is linear in the moment while the section
  // carries NEd with room to spare). Where the ratio cannot be had (NEd
  // uses the section up) it is 0, which leaves the linear sum of 6.2.1(7)
  // to the check.
  const double f = m.fy / m.gammaM0;
  const ShearRho rho = shearRhoOf(pi);
  const double web = shearAreaStrength(rho, true, false);
  const double flanges = shearAreaStrength(rho, false, true);
  const double Mz = std::fabs(pi.MzEd) * 1e6 / f;
  const double M = Mz > 0 ? Mz : 1.0;  // mm3: a moment far below any resistance
  const double r = platesOf(m, flanges, web)->ratio(1000 * m.NEd / f, 0, M);
  if (!(r > 0 && std::isfinite(r))) return 0;
  const double MN = M / r * f / 1e6;
  return static_cast<float>(std::max(0.0, std::min(MVzRd, MN)));
}

}  // namespace membrix
