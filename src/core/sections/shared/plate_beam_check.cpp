// The beam cross-section check of the sections designed for bending about
// y and shear in z alone (sections/shared/plate_beam.h): the HSQ sections
// 24 and 25 (welded/hsq_beam.cpp) and the box with unequal flanges 27 (two
// webs, the flange contribution to shear), the plated sections 51 to 56
// (one web; plated/plated_check.cpp). At every calculation point:
//   row 1  bending, EN 1993-1-1 6.2.5, with high shear 6.2.8: |My,Ed| /
//          MV,y,Rd of the compression case of the moment's sign; where
//          the webs buckle in shear My,Rd and EN 1993-1-5 7.1;
//   row 3  shear with shear buckling of the web(s), EN 1993-1-1 6.2.6 and
//          EN 1993-1-5 5.2 to 5.4: Vz,Ed / Vz,Rd.
// Row 2 is free; the HSQ sections show an overloaded bottom flange there.
// A row is raised only by an IR (as a 32-bit float) strictly greater than
// its IR so far: on a tie the earlier point keeps it. Forces kN, moments
// kNm, lengths mm.
//
// MV,y,Rd (EN 1993-1-1 6.2.8(3), sections/shared/high_shear.h):
//   rho = (2 VzEd / VzRd - 1)^2 above half VzRd, else 0, at most 1; VzRd
//   is Vpl,Rd where the webs buckle in shear and that is counted
//   MV = base - the moment the web(s) lose at (1 - rho) fy
// HSQ: base My,Rd of the case (with its flange-loading factor), the loss
// elastic for classes 3 and 4 or elastic design, else plastic; plated
// (MVyRdPlated, plated_resistance.cpp): Meff,y,Rd of the case for
// class 4, Mpl,y,Rd for classes 1 and 2 without elastic design (plastic
// loss), Mel,y,Rd otherwise.
//
// Shear: a web with hw / tw below 72 epsilon / eta keeps VzRd of the
// resistances; a slender one takes the web contribution with k_tau of the
// stiffener spacing (EN 1993-1-5 (A.5)) and chi_w of Table 5.1 (rigid or
// non-rigid end post), and for the HSQ family the flange contribution
// (5.8) of the flange with the smaller area, within (5.1) for both webs,
// reduced by (1 - (MyEd / Mf,Rd)^2) with Mf,Rd of the compression case of
// MyEd: the flange that MyEd compresses by its effective area.
// The width bf of that flange is what the two webs take of it: beside each
// web the flange up to the middle between the webs and out to its edge,
// neither side wider than 15 epsilon tf (EN 1993-1-5 5.4(1)), with the
// part over the web where the web stands under the flange (the top flange
// of an HSQ section lies between its webs). Web buckling "not taken into
// account" gives the plastic VplzRd.
//
// Where this departs from the plain rules:
// - The flange-loading factor is in My,Rd of the case once; MV,y,Rd does
//   not multiply it again.
// - MV,y,Rd is at least (1 - rho) My,Rd of the case: the section whose
//   shear area alone carries (1 - rho) fy (6.2.8(3)) resists more than
//   the same section at (1 - rho) fy throughout. A loss taken from the
//   whole web beside an effective resistance that leaves part of the web
//   out (the compressed tip of a plate's flat bar in class 4) would
//   otherwise go below it, down to no resistance left for the smallest
//   moment of that sense.
// - MV,y,Rd takes off the moment the webs at (1 - rho) fy lose in the
//   plastic (or elastic) distribution of the section's plates, each about
//   its own neutral axis, not the webs' share of (6.30), which EN 1993-1-1
//   6.2.8(5) gives for equal flanges: with unequal flanges the axis moves
//   towards the larger flange as the webs weaken. Class 4 takes the larger
//   loss of the gross plates and of those with the compressed flange by
//   its effective width, the upgraded web (code 23) that of the gross
//   plates.
// - Without transverse stiffeners the panel length of the flange
//   contribution is the member length, as for the I sections: aStiffener
//   can be shorter than the member and would overstate it.
// - The two webs' flange widths go into one term (5.8) with the thickness
//   of one web, not into a term for each web. The term grows less than in
//   proportion to bf, so the one term is never more than the sum of the
//   two, and it is the term of the whole flange where 15 epsilon tf does
//   not bind.
// - A section with an upgraded class 3 web (code 23) counts web buckling
//   in shear whatever the setting says.
// - Where the webs buckle in shear, MV,y,Rd takes rho from Vpl,Rd of EN
//   1993-1-1 6.2.6(2) (the webs' eta nw hw tw, 6.2.6(3)), as 6.2.8(3)
//   says, not from Vb,Rd, and EN 1993-1-5 7.1 is a row 1 check of its own
//   beside it (webShearBendingHSQ, webShearBendingPlated;
//   sections/shared/web_shear_bending.h), Mpl,Rd with the compressed flange by
//   its effective width, Mf,Rd of the weaker flange.
// - A resistance that shear has used up (MV,y,Rd of 0 or less) shows as
//   0.0 with kNoResistanceRatio as its IR: a red row, not a division by
//   zero or a negative ratio that looks like a pass.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_format.h"
#include "checks/result_row.h"
#include "checks/settings_in_use.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/shared/high_shear.h"
#include "sections/shared/plate_beam.h"
#include "sections/shared/section_check.h"
#include "sections/shared/shear_buckling.h"
#include "sections/shared/web_shear_bending.h"

namespace membrix {
namespace {

// |action| / resistance, or kNoResistanceRatio where the resistance is
// used up.
double ratio(double action, double resistance) {
  return resistance > 0 ? std::fabs(action) / resistance : kNoResistanceRatio;
}

// A resistance as a row shows it: 0.0 when used up.
double shown(double resistance) { return resistance > 0 ? resistance : 0.0; }

}  // namespace

void beamCheck(Model& m, const BeamFamily& family) {
  clearSectionRows(m);
  if (family.memberRow) family.memberRow(m);

  auto f = [](double v) { return rowNumber(v); };
  const int last = m.lastCalcPoint;
  GoverningShearZ shearZ(m);
  for (int k = 0; k <= last; ++k) {
    // The point's actions: My,Ed keeps its sign, it picks the compression
    // case. These beams carry no shear in y.
    PointInputs p;
    p.MyEd = at(m.MyEdAtPoints, k);
    p.VzEd = std::fabs(at(m.VzEdAtPoints, k));
    p.VzRd = m.VzRd;
    const double MyEd = p.MyEd, VzEd = p.VzEd;
    const double x = at(m.calcPointX, k);

    if (MyEd != 0) {
      const WebShearBending web = VzEd != 0 ? family.webShear(m, MyEd) : WebShearBending{};
      {
        // EN 1993-1-1 6.2.8(3): rho of Vpl,Rd also where the webs buckle in
        // shear; EN 1993-1-5 (7.1) is checked beside it.
        const double VRd = web.buckles && web.VplRd > 0 ? web.VplRd : m.VzRd;
        const int16_t cls = MyEd > 0 ? m.sectionClass2 : static_cast<int16_t>(m.sectionClass1);
        const double rho = shearReduction(VzEd, VRd);
        const double caseRd = MyEd > 0 ? m.MyRd2 : double(m.MyRd1);
        const double MVyRd =
            std::max(family.reducedMoment(m, cls, static_cast<float>(MyEd), rho), (1 - rho) * caseRd);
        const bool low = VzEd < 0.5 * VRd;
        raiseRow(m, sectionRow1(m), ratio(MyEd, MVyRd),
                 low ? "IR = My,Ed/My,Rd = " : "IR = My,Ed/MV,y,Rd = ",
                 f(std::fabs(MyEd)) + "/" + f(shown(MVyRd)) + " = ",
                 " (" + rowNumber(x, "0.00") + (low ? "L; Ch 6.2.5)" : "L; Ch 6.2.8)"));
      }
      if (web.buckles) raiseWebShearRow(m, sectionRow1(m), true, x, MyEd, VzEd, web, nullptr);
    }
    if (VzEd != 0) raiseShearRows(m, sectionRow3(m), x, p, family.shearZAtPoint(m, MyEd), shearZ);
  }
  // The one Vc,z,Rd of the windows and the printed capacity block: the
  // one the governing shear row divides by (each point's takes the one
  // its My,Ed leaves), or the section's own at My,Ed = 0 without shear.
  // (The last point's was left behind, then the one at My,Ed = 0: either
  // could differ from the row's, "4602.5" beside "600.0/4601.7".)
  shearZ.putVczRd(m);
  finishSectionChecks(m);
}

namespace {

// The width bf of the flange contribution of the flange f (EN 1993-1-5
// 5.4(1)): for each of the two webs the flange beside it, each side not
// wider than 15 epsilon tf (half the distance between the webs inside,
// the outstand outside), and the part over the web.
//   HSQ, top flange b1 between the webs: b1 / 2 beside each web, no
//     outstand, no part over the web;
//   HSQ, bottom flange: b1 / 2 inside, tw, and the overhangs beside the
//     webs, c and b2 - b1 - c - 2 tw for type 25, half of b2 - b1 - 2 tw
//     each for type 24;
//   box 27: (b1 - 2 (c + tw)) / 2 inside, tw, and outside c of flange 1
//     or (b2 - b1) / 2 + c of flange 2.
// Without the bound the widths add up to the whole flange.
double shearFlangeWidth(const Model& m, const WeakerFlange& f) {
  const double limit = flangeContributionReach(m.epsilon, f.tf);
  const auto side = [limit](double w) { return std::clamp(w, 0.0, limit); };
  const double b1 = m.b1, b2 = m.b2, tw = m.tw, c = m.c;
  double inside = 0, overWeb = tw, left = 0, right = 0;
  if (m.sectionType == section::BoxNonSym) {
    inside = (b1 - 2 * (c + tw)) / 2;
    left = right = f.top ? c : (b2 - b1) / 2 + c;
  } else if (f.top) {
    inside = b1 / 2;
    overWeb = 0;
  } else {
    inside = b1 / 2;
    const double overhangs = b2 - b1 - 2 * tw;
    left = m.sectionType == section::HSQNonSym ? c : overhangs / 2;
    right = overhangs - left;
  }
  return 2 * (side(inside) + overWeb) + side(left) + side(right);
}

// EN 1993-1-5 5.1(2): the webs are slender at and above 72 epsilon / eta.
bool slenderWebs(const Model& m) {
  return !(shearBucklingLimit(m.epsilon, m.eta) > m.hw / m.tw);
}

// A section with an upgraded class 3 web (code 23) counts web buckling
// whatever the setting says.
bool webBucklingCounts(const Model& m) {
  const bool upgraded =
      m.sectionClass2 == kClassUpgradedWeb || m.sectionClass1 == kClassUpgradedWeb;
  return m.ignoreWebBuckling == 0 || upgraded;
}

// The panel of nw slender webs: its length a (the stiffener spacing, or
// the member without stiffeners) and the web contribution Vbw,Rd (kN, EN
// 1993-1-5 (5.2) with 5.3, Table 5.1 and (A.5)).
struct WebPanel {
  double a, Vbw;
};
WebPanel webPanel(const Model& m, double nw) {
  const SettingsInUse inUse = settingsInUse(m);
  const bool stiffeners = inUse.webStiffeners != 0;
  const double a = stiffeners ? double(m.aStiffener) : 1000.0 * m.L;
  const double hw = m.hw, tw = m.tw;
  const double lamdaW = shearSlenderness(hw, tw, m.epsilon, stiffeners, a);
  const double chiW = shearBucklingFactor(lamdaW, m.eta, inUse.endPost != 0);
  return {a, chiW * (nw * hw * tw) * m.fy / (std::sqrt(3.0) * m.gammaM1) / 1000};
}

}  // namespace

// Shear buckling of nw webs hw x tw (EN 1993-1-5 5.2, 5.3, Table 5.1,
// (A.5)); the HSQ family adds the flange contribution (5.4) within (5.1),
// reduced for the moment MyEd (kNm).
float beamShearResistance(const Model& m, double nw, bool flangeContribution, double MyEd) {
  const double fy = m.fy, g1 = m.gammaM1, eta = m.eta;
  const double hw = m.hw, tw = m.tw;
  const double sqrt3 = std::sqrt(3.0);

  float VczRd;
  if (!slenderWebs(m)) {
    VczRd = static_cast<float>(m.VzRd);
  } else {
    const WebPanel panel = webPanel(m, nw);
    const double a = panel.a;
    const double Vbw = panel.Vbw;  // (5.2)

    if (!flangeContribution) {
      VczRd = static_cast<float>(Vbw);
    } else {
      // EN 1993-1-5 5.4: the flange with the smaller area, as wide as the
      // webs take it.
      const WeakerFlange flange = weakerFlange(m);
      const double bf = shearFlangeWidth(m, flange), tf = flange.tf;
      // Mf,Rd with the flange that MyEd compresses by its effective area.
      const double MfRd = flangeMomentResistance(m, MyEd);
      double Vbf = 0;
      if (std::fabs(MyEd) < MfRd && a > 0) {
        const double c = a * (0.25 + 1.6 * bf * tf * tf / (tw * hw * hw));
        const double M = MyEd / MfRd;
        Vbf = bf * tf * tf * fy / (c * g1) * (1 - M * M) / 1000;  // (5.8)
      }
      VczRd = static_cast<float>(Vbw + Vbf);
      // EN 1993-1-5 (5.1) for both webs.
      const float cap = static_cast<float>(nw * eta * fy * hw * tw / (sqrt3 * g1) / 1000);
      if (VczRd > cap) VczRd = cap;
    }
  }
  if (!webBucklingCounts(m)) VczRd = m.VplzRd;
  return VczRd;
}

void beamShearBuckling(Model& m, double nw, bool flangeContribution, double MyEd) {
  m.VczRd = beamShearResistance(m, nw, flangeContribution, MyEd);
  if (!slenderWebs(m)) {
    m.stiffenerNote = ")";
  } else {
    m.stiffenerNote = " Support stiffener recommended)";
    m.Az = nw * m.hw * m.tw;
  }
}

// What EN 1993-1-5 7.1 takes at the point (MyEd; NEd is 0 in these beams)
// from nw webs that buckle in shear: Vbw,Rd of their panel, Mpl,Rd of the
// flanges and webs s with the width `lost` of the flange MyEd compresses
// taken out, and Mf,Rd; both moments times `factor`, the flange-loading
// factor of the HSQ sections (1 for the other families), as My,Rd of the
// case takes it.
WebShearBending beamWebShear(const Model& m, double MyEd, double nw, const FlangedSection& s,
                             double lost, double MfRd, double factor) {
  WebShearBending w;
  if (!slenderWebs(m) || !webBucklingCounts(m)) return w;
  w.buckles = true;
  w.VbwRd = webPanel(m, nw).Vbw;
  w.VplRd = beamPlasticShearResistance(m, nw);
  const FlangedPlastic p = flangedPlasticMoment(m, m.MplyRd, s, MyEd > 0, lost, 0, 0);
  w.MplRd = factor * p.Mpl;
  w.MfRd = factor * MfRd;
  return w;
}

// The HSQ sections and the box with unequal flanges: two webs from the
// bottom flange up hw, the compressed flange losing what its effective
// section takes (the HSQ's top flange lies between the webs).
WebShearBending twoWebShear(const Model& m, double MyEd, FlangeLoss flangeLoss, double factor) {
  const bool top = MyEd > 0;
  const double lost = flangeLoss(m, top);
  const double tf2 = m.tf2;
  const FlangedSection s{m.h, m.b1, m.tf1, m.b2, tf2, 2.0 * m.tw, tf2, tf2 + m.hw};
  return beamWebShear(m, MyEd, 2, s, lost, flangeMomentResistance(m, MyEd), factor);
}

double twoWebReducedMoment(const Model& m, int16_t cls, float My, FlangeLoss flangeLoss,
                           double shearRho) {
  const double base = My > 0 ? m.MyRd2 : double(m.MyRd1);
  const bool elastic = cls == 3 || cls == 4 || m.elasticDesign != 0;
  // The two webs between the bottom flange and the top flange (flange 2
  // and flange 1).
  const float rho = static_cast<float>(shearRho);
  const WebSection section = flangedWebSection(m, 2, true);
  if (cls == 4) {  // and with the flange My compresses by its effective width
    const bool top = My > 0;
    const double lost = flangeLoss(m, top);
    return static_cast<float>(base - effectiveWebShearMomentLoss(m, section, rho, top, lost));
  }
  return static_cast<float>(base - webShearMomentLoss(m, section, rho, !elastic));
}

}  // namespace membrix
