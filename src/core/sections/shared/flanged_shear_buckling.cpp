// Shear buckling of the web of a flanged section (the I and channel
// sections, the single-symmetric I), EN 1993-1-5 section 5: slenderness
// 5.1(2), web contribution 5.2 and 5.3 (Table 5.1, k_tau of A.3 with
// transverse stiffeners), flange contribution 5.4, the limit of (5.1).
// What the interaction of EN 1993-1-5 7.1 takes from a slender web
// (sections/shared/web_shear_bending.h): the web contribution of the same
// panel and MN,Rd by the plastic stress distribution of the flanges and
// web. Lengths mm, stresses MPa, resistances kN.
//
// Points to note:
// - Without transverse stiffeners the panel length a of the flange
//   contribution is the member length (1000 L mm), not aStiffener, which
//   is only ever lowered to the member length and so can be too short.
// - The flange width of the flange contribution is not taken larger than
//   15 epsilon tf on each side of the web (EN 1993-1-5 5.4(1)).
// - Where the web buckles in shear, bending with shear is EN 1993-1-5 7.1,
//   not My,Rd less rho fy hw^2 tw / 4 with rho from Vb,Rd (which passes
//   webs that (7.1) fails).
#include <algorithm>
#include <cmath>

#include "checks/settings_in_use.h"
#include "model/model.h"
#include "sections/shared/high_shear.h"
#include "sections/shared/i_design.h"
#include "sections/shared/shear_buckling.h"
#include "sections/shared/web_shear_bending.h"

namespace membrix {
namespace {

// EN 1993-1-5 5.1(2): slender at and above 72 epsilon / eta (compared as
// 32-bit values).
bool slenderWeb(const Model& m) {
  const float hwtw = m.hw / m.tw;
  const float limit = shearBucklingLimit(m.epsilon, m.eta);
  return !(hwtw < limit);
}

// The panel of a slender web: its length a (the stiffener spacing, or the
// member without stiffeners) and the web contribution Vbw,Rd (kN, EN
// 1993-1-5 (5.2)) with chi_w stored as a 32-bit value.
struct WebPanel {
  double a, Vbw;
};
WebPanel webPanel(const Model& m) {
  const SettingsInUse inUse = settingsInUse(m);
  const bool stiffeners = inUse.webStiffeners != 0;
  const double a = stiffeners ? double(m.aStiffener) : 1000.0 * m.L;
  const double hw = m.hw, tw = m.tw;
  const double lamdaW = shearSlenderness(hw, tw, m.epsilon, stiffeners, a);
  const float chiW =
      static_cast<float>(shearBucklingFactor(lamdaW, m.eta, inUse.endPost != 0));
  return {a, chiW * (hw * tw) * m.fy / (std::sqrt(3.0) * m.gammaM1) / 1000};
}

}  // namespace

float webShearResistance(const Model& m, const ShearFlange& f, double NEd, double MyEd) {
  const double fy = m.fy, g1 = m.gammaM1, eta = m.eta;
  const double eps = m.epsilon, hw = m.hw, tw = m.tw;
  const double sqrt3 = std::sqrt(3.0);

  float VczRd;
  if (!slenderWeb(m)) {
    VczRd = static_cast<float>(m.VzRd);
  } else {
    const WebPanel panel = webPanel(m);
    const double a = panel.a;
    const double Vbw = panel.Vbw;  // EN 1993-1-5 (5.2)

    // EN 1993-1-5 5.4(2): flange resistance reduced for the axial force.
    const double MfRdN = f.MfRd * (1 - std::fabs(NEd) / f.NfRd);
    double Vbf = 0;
    if (MyEd < MfRdN && a > 0) {
      // EN 1993-1-5 (5.8): bf at most 15 epsilon tf each side of the web.
      const double tf = f.tf;
      const double bf = std::min(f.bf, tw + f.outstands * flangeContributionReach(eps, tf));
      const double c = a * (0.25 + 1.6 * bf * tf * tf / (tw * hw * hw));
      const double ratio = MyEd / MfRdN;
      Vbf = bf * tf * tf * fy / (c * g1) * (1 - ratio * ratio) / 1000;
    }
    VczRd = static_cast<float>(Vbw + Vbf);
    // EN 1993-1-5 (5.1)
    const float cap = static_cast<float>(eta * fy * hw * tw / (sqrt3 * g1) / 1000);
    if (VczRd > cap) VczRd = cap;
  }
  if (m.ignoreWebBuckling != 0) VczRd = m.VplzRd;
  return VczRd;
}

void calcWebShearBuckling(Model& m, const ShearFlange& f) {
  m.VczRd = webShearResistance(m, f, 0, 0);
  if (!slenderWeb(m)) {
    m.stiffenerNote = ")";
  } else {
    m.stiffenerNote = " Support stiffener recommended)";
    m.Az = static_cast<double>(m.hw) * m.tw;
  }
}

WebShearBending webShearBendingWeb(const Model& m, const FlangedSection& s, double MplRd,
                                   double lost, double yRef, bool topCompressed) {
  WebShearBending w;
  if (!slenderWeb(m) || m.ignoreWebBuckling != 0) return w;
  w.buckles = true;
  w.VbwRd = webPanel(m).Vbw;
  // The sense the caller read from the moment the section carries
  // (topFlangeCompressed: at a point without one, the sense whose web is
  // wholly compressed first, so in either sense).
  const FlangedPlastic p = flangedPlasticMoment(m, MplRd, s, topCompressed, lost, m.NEd, yRef);
  w.MplRd = p.MN;
  w.webCompressed = p.webCompressed;
  return w;
}

}  // namespace membrix
