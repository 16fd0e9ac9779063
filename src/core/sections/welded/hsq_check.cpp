// The beam cross-section check of the sections designed for bending about
// y and shear in z alone: the HSQ family (types 24, 25 and the box with
// unequal flanges 27: two webs, the flange contribution to shear) and the
// plated sections (51 to 56: one web). At every calculation point:
//   row 1  bending, EN 1993-1-1 6.2.5, with high shear 6.2.8: |My,Ed| /
//          MV,y,Rd of the compression case of the moment's sign;
//   row 3  shear with shear buckling of the web(s), EN 1993-1-1 6.2.6 and
//          EN 1993-1-5 5.2 to 5.4: Vz,Ed / Vz,Rd.
// Row 2 is free; the HSQ sections show an overloaded bottom flange there.
// A row is raised only by an IR (as a 32-bit float) strictly greater than
// its IR so far: on a tie the earlier point keeps it. Forces kN, moments
// kNm, lengths mm.
//
// MV,y,Rd (EN 1993-1-1 (6.30) for the webs' share):
//   rho = (2 VzEd / VzRd - 1)^2 above half VzRd, else 0, at most 1
//   MV = base - rho nw tw hw^2 / k fy / gamma M0
// HSQ: base My,Rd of the case (with its flange-loading factor), k = 6 for
// classes 3 and 4 or elastic design, else 4; plated: Meff,y,Rd of the case
// for class 4 (k 6), Mpl,y,Rd for classes 1 and 2 without elastic design
// (k 4), Mel,y,Rd otherwise (k 6).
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
#include "sections/section_check.h"
#include "sections/shear_buckling.h"
#include "sections/welded/hsq.h"
#include "sections/welded/i_single_sym.h"

namespace membrix {
namespace {

// What a family gives the beam check: its reduced moment resistance, its
// shear resistance and, where it has one, the row of a check that does not
// vary along the member.
struct BeamFamily {
  double (*reducedMoment)(Model& m, int16_t cls, float My);
  void (*shearResistance)(Model& m);
  void (*memberRow)(Model& m);
};

// |action| / resistance, or kNoResistanceRatio where the resistance is
// used up.
double ratio(double action, double resistance) {
  return resistance > 0 ? std::fabs(action) / resistance : kNoResistanceRatio;
}

// A resistance as a row shows it: 0.0 when used up.
double shown(double resistance) { return resistance > 0 ? resistance : 0.0; }

// My,Rd less the webs' share under shear, EN 1993-1-1 (6.30): base (kNm),
// nw webs, k = 4 (plastic) or 6 (elastic).
double reducedForShear(const Model& m, double base, double nw, double k) {
  const float rho = static_cast<float>(shearReduction(m.VzEd, m.VzRd));
  const double web = nw * m.tw * double(m.hw) * m.hw / k;
  return static_cast<float>(base - rho * web * m.fy / m.gammaM0 / 1e6);
}

// An overloaded bottom flange of an HSQ section (its transverse bending
// under the uniform load, mEd > mRd) in row 2, mEd and mRd in kNm/m. The
// load is the same along the member: the row has no point.
void flangeLoadingRow(Model& m) {
  const FlangeLoading f = flangeLoadingHSQ(m);
  if (!f.overloaded) return;
  raiseRow(m, sectionRow2(m), f.mEd / f.mRd, "IR = m,Ed/m,Rd = ",
           fmt(m, f.mEd / 1000, "0.00") + "/" + fmt(m, f.mRd / 1000.0, "0.00") + " = ",
           " (Flange overloaded)");
}

void beamCheck(Model& m, const BeamFamily& family) {
  clearSectionRows(m);
  if (family.memberRow) family.memberRow(m);

  auto f = [&](double v) { return fmt(m, v, "0.0"); };
  const int last = m.lastCalcPoint;
  for (int k = 0; k <= last; ++k) {
    // My,Ed keeps its sign: it picks the compression case. These beams
    // carry no shear in y.
    m.MyEd = at(m.MyEdAtPoints, k);
    m.VzEd = std::fabs(at(m.VzEdAtPoints, k));
    m.VyEd = 0;
    const double x = at(m.calcPointX, k);

    if (m.MyEd != 0) {
      const int16_t cls = m.MyEd > 0 ? m.sectionClass2 : static_cast<int16_t>(m.sectionClass1);
      m.MVyRd = family.reducedMoment(m, cls, static_cast<float>(m.MyEd));
      const bool low = m.VzEd < 0.5 * m.VzRd;
      raiseRow(m, sectionRow1(m), ratio(m.MyEd, m.MVyRd),
               low ? "IR = My,Ed/My,Rd = " : "IR = My,Ed/MV,y,Rd = ",
               f(m.MyEd) + "/" + f(shown(m.MVyRd)) + " = ",
               " (" + fmt(m, x, "0.00") + (low ? "L; Ch 6.2.5)" : "L; Ch 6.2.8)"));
    }
    if (m.VzEd != 0) {
      family.shearResistance(m);
      raiseShearRows(m, x);
    }
  }
  // The section's own shear resistance again, at My,Ed = 0, as the window
  // and the printed capacity block show it; each point's row shows the one
  // its My,Ed leaves. (The last point's was left behind: the page's
  // capacity block could differ from the window and the row in its last
  // digit, or more where the last point carries a moment.)
  const double lastMyEd = m.MyEd;
  m.MyEd = 0;
  family.shearResistance(m);
  m.MyEd = lastMyEd;
  finishSectionChecks(m);
}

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
  const double limit = 15.0 * m.epsilon * f.tf;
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

// Shear buckling of nw webs hw x tw (EN 1993-1-5 5.2, 5.3, Table 5.1,
// (A.5)); the HSQ family adds the flange contribution (5.4) within (5.1),
// reduced for the moment MyEd (kNm).
void shearBuckling(Model& m, double nw, bool flangeContribution, double MyEd) {
  const double fy = m.fy, g1 = m.gammaM1, eta = m.eta, eps = m.epsilon;
  const double hw = m.hw, tw = m.tw;
  const double sqrt3 = std::sqrt(3.0);

  // EN 1993-1-5 5.1(2): slender at and above 72 epsilon / eta.
  if (static_cast<float>(72.0 * eps / eta) > m.hw / m.tw) {
    m.stiffenerNote = ")";
    m.VczRd = static_cast<float>(m.VzRd);
  } else {
    m.stiffenerNote = " Support stiffener recommended)";
    // The panel: the stiffener spacing, or the member without stiffeners.
    const SettingsInUse inUse = settingsInUse(m);
    const bool stiffeners = inUse.webStiffeners != 0;
    const double a = stiffeners ? double(m.aStiffener) : 1000.0 * m.L;
    const double lamdaW = shearSlenderness(hw, tw, eps, stiffeners, a);
    const double chiW = shearBucklingFactor(lamdaW, eta, inUse.endPost != 0);
    m.Az = nw * hw * tw;
    const double Vbw = chiW * m.Az * fy / (sqrt3 * g1) / 1000;  // (5.2)

    if (!flangeContribution) {
      m.VczRd = static_cast<float>(Vbw);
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
      m.VczRd = static_cast<float>(Vbw + Vbf);
      // EN 1993-1-5 (5.1) for both webs.
      const float cap = static_cast<float>(nw * eta * fy * hw * tw / (sqrt3 * g1) / 1000);
      if (m.VczRd > cap) m.VczRd = cap;
    }
  }
  const bool upgraded =
      m.sectionClass2 == kClassUpgradedWeb || m.sectionClass1 == kClassUpgradedWeb;
  if (m.ignoreWebBuckling != 0 && !upgraded) m.VczRd = m.VplzRd;
}

constexpr BeamFamily kHSQ{calcMVyRdHSQ, calcShearBucklingHSQ, flangeLoadingRow};
constexpr BeamFamily kPlated{calcMVyRdPlated, calcShearBucklingPlated, nullptr};

}  // namespace

double calcMVyRdHSQ(Model& m, int16_t cls, float My) {
  const double base = My > 0 ? m.MyRd2 : double(m.MyRd1);
  const bool elastic = cls == 3 || cls == 4 || m.elasticDesign != 0;
  return reducedForShear(m, base, 2, elastic ? 6 : 4);
}

double calcMVyRdPlated(Model& m, int16_t cls, float My) {
  if (cls == 4) return reducedForShear(m, My > 0 ? double(m.MeffyRd2) : m.MeffyRd1, 1, 6);
  if (cls <= 2 && m.elasticDesign == 0) return reducedForShear(m, m.MplyRd, 1, 4);
  return reducedForShear(m, m.MelyRd, 1, 6);
}

void calcShearBucklingHSQ(Model& m) { shearBuckling(m, 2, true, m.MyEd); }

void calcShearBucklingPlated(Model& m) { shearBuckling(m, 1, false, m.MyEd); }

void calcBaseShearResistanceHSQ(Model& m) { shearBuckling(m, 2, true, 0.0); }

void calcBaseShearResistancePlated(Model& m) { shearBuckling(m, 1, false, 0.0); }

void checkSectionHSQ(Model& m) { beamCheck(m, kHSQ); }

void checkSectionPlated(Model& m) { beamCheck(m, kPlated); }

void checkBeamHSQ(Model& m) {
  m.NEd = 0;
  calcCapacityHSQ(m);
  checkSectionHSQ(m);
}

}  // namespace membrix
