#include "sections/shared/web_shear_bending.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "base/number_format.h"
#include "model/model.h"
#include "sections/shared/plastic_section.h"

namespace membrix {
namespace {

// (2 eta3 - 1)^2 of (7.1) and of 7.1(5) for eta3 = VEd / Vbw,Rd.
double shearTerm(double eta3) { return (2 * eta3 - 1) * (2 * eta3 - 1); }

// Mo,Rd of (7.1) for the other moment: its resistance less what the
// buckling walls at (1 - shear) fy take of it. The section's plastic moment
// is concave in the strength of a part (the least over the axes of sums
// linear in it), so shear times the walls' whole plastic moment is never
// less than what they lose. The walls' strength falls at most to 0: where
// VEd exceeds Vbw,Rd (eta3 > 1, the shear row fails) (2 eta3 - 1)^2 grows
// past 1, but a wall the shear has used up carries no moment, never a
// negative one (rho <= 1 of EN 1993-1-1 6.2.8(3)); the other moment keeps
// the resistance of the section without those walls.
// Where MRd is elastic or effective (class 3 or 4 about the other axis)
// the walls' plastic moment can reach or pass MRd itself, and MRd less it
// would leave nothing: a negligible other moment would fail the member.
// The section without the walls (an I's flanges, a box's flanges under Vz
// or its webs under Vy) still carries its elastic resistance whatever the
// walls do, so Mo,Rd is never less than that (at most MRd): a bound that
// holds at every shear, so the larger of the two stays safe and moves
// smoothly with the shear.
// Nor is Mo,Rd ever less than (1 - shear) MRd: the whole section with every
// part at (1 - shear) fy carries that share of MRd (plastic, elastic or
// effective alike: a lower stress leaves no effective width smaller), and
// only the buckling walls fall to that strength. Where the walls' plastic
// moment passes MRd and the section without them carries nothing elastic
// (slender walls lost to NEd beyond Nf,Rd), the bound keeps a negligible
// other moment from taking the row to 999.99.
double otherResistance(const OtherMoment& o, const WebShearBending& w, double shear) {
  const double lost = std::min(shear, 1.0);
  return std::max({o.MRd - lost * w.otherWallsMpl, std::min(o.MRd, w.otherRemainderRd),
                   (1 - lost) * o.MRd});
}

}  // namespace

WebShearRatio webShearRatio(double MEd, double VEd, const WebShearBending& w,
                            const CompressedWeb* compressed, const OtherMoment& other) {
  WebShearRatio r;
  if (!w.buckles || !(w.VbwRd > 0)) return r;
  r.eta3 = std::fabs(VEd) / w.VbwRd;
  // EN 1993-1-5 7.1(1): no reduction for shear up to half Vbw,Rd.
  if (!(r.eta3 > 0.5)) return r;
  const double shear = shearTerm(r.eta3);
  const bool withOther = other.MEd != 0;
  if (compressed) {
    // EN 1993-1-5 7.1(4), 7.1(5): Mf,Rd = 0 and eta1 of 4.6(1), (4.14)
    // with the other moment's term.
    const bool usedUp = !(compressed->NRd > 0 && compressed->MRd > 0) ||
                        (withOther && !(other.MRd > 0));
    r.eta1 = usedUp ? kNoResistanceRatio
                    : std::fabs(compressed->NEd) / compressed->NRd +
                          std::fabs(compressed->MEd) / compressed->MRd +
                          (withOther ? std::fabs(other.MEd) / other.MRd : 0.0);
    r.checked = true;
    r.IR = usedUp ? kNoResistanceRatio : r.eta1 + shear;
    return r;
  }
  // The share of Mpl,Rd (and of Mf,Rd) that (6.41) leaves beside the other
  // moment, 1 without one.
  const double MoRd = otherResistance(other, w, shear);
  const double share =
      !withOther ? 1.0
      : MoRd > 0 ? std::pow(std::max(0.0, 1 - std::pow(std::fabs(other.MEd) / MoRd, other.q)),
                            1 / other.p)
                 : 0.0;
  if (!(w.MplRd > 0) || !(share > 0)) {
    // The axial force has used up Mpl,Rd, or the other moment has used up
    // the section whose walls carry (1 - (2 eta3 - 1)^2) fy.
    r.eta1 = kNoResistanceRatio;
    r.checked = true;
    r.IR = kNoResistanceRatio;
    return r;
  }
  r.eta1 = std::fabs(MEd) / (share * w.MplRd);
  const double flanges = std::clamp(w.MfRd / w.MplRd, 0.0, 1.0);
  // Below Mf,Rd / Mpl,Rd the flanges carry the moment: the web its shear
  // (5.5, the shear row).
  if (r.eta1 < flanges) return r;
  r.checked = true;
  r.IR = r.eta1 + (1 - flanges) * shear;  // EN 1993-1-5 (7.1)
  return r;
}

void raiseWebShearRow(const Model& m, SectionRow row, bool aboutY, double x, double MEd,
                      double VEd, const WebShearBending& w, const CompressedWeb* compressed,
                      const OtherMoment& other) {
  const WebShearRatio r = webShearRatio(MEd, VEd, w, compressed, other);
  if (!r.checked) return;
  raiseRowWith(m, row, r.IR, [&] {
    const auto f = [](double v) { return rowNumber(v); };
    const auto e = [](double v) { return rowNumber(v, "0.00"); };
    const auto shown = [&](double R) { return f(R > 0 ? R : 0.0); };
    const std::string M = aboutY ? "My,Ed" : "Mz,Ed";
    const std::string V = aboutY ? "Vz,Ed" : "Vy,Ed";
    const std::string Mo = aboutY ? "Mz,Ed" : "My,Ed";
    const bool withOther = other.MEd != 0;
    const RowText shear = "(2*" + f(std::fabs(VEd)) + "/" + f(w.VbwRd) + "-1)^2 = ";
    const RowText clause = " (" + rowNumber(x, "0.00") + "L; Ch EN 1993-1-5 7.1)";
    if (compressed) {
      std::string formula = "IR = NEd/NRd+" + M + "/" + (aboutY ? "My,Rd" : "Mz,Rd");
      RowText numbers = f(compressed->NEd) + "/" + shown(compressed->NRd) + "+" +
                            f(std::fabs(compressed->MEd)) + "/" + shown(compressed->MRd);
      if (withOther) {
        formula += "+" + Mo + "/" + (aboutY ? "Mz,Rd" : "My,Rd");
        numbers += "+" + f(std::fabs(other.MEd)) + "/" + shown(other.MRd);
      }
      return RowTexts{formula + "+(2" + V + "/Vbw,Rd-1)^2 = ", numbers + "+" + shear, clause};
    }
    const std::string Mpl = m.NEd != 0 ? (aboutY ? "MN,y,Rd" : "MN,z,Rd")
                                       : (aboutY ? "Mpl,y,Rd" : "Mpl,z,Rd");
    const std::string shearFormula = "(1-Mf,Rd/" + Mpl + ")(2" + V + "/Vbw,Rd-1)^2 = ";
    const RowText shearNumbers =
        "(1-" + f(std::max(0.0, w.MfRd)) + "/" + shown(w.MplRd) + ")*" + shear;
    if (!withOther)
      return RowTexts{"IR = " + M + "/" + Mpl + "+" + shearFormula,
                      f(std::fabs(MEd)) + "/" + shown(w.MplRd) + "+" + shearNumbers, clause};
    const std::string MVo = aboutY ? "MV,z,Rd" : "MV,y,Rd";
    const RowText ofOther =
        f(std::fabs(other.MEd)) + "/" + shown(otherResistance(other, w, shearTerm(r.eta3)));
    const RowText own = f(std::fabs(MEd)) + "/(" + shown(w.MplRd);
    if (other.p == 1 && other.q == 1)
      return RowTexts{"IR = " + M + "/(" + Mpl + "(1-" + Mo + "/" + MVo + "))+" + shearFormula,
                      own + "*(1-" + ofOther + "))+" + shearNumbers, clause};
    const std::string p = aboutY ? "alfa" : "beta", q = aboutY ? "beta" : "alfa";
    return RowTexts{"IR = " + M + "/(" + Mpl + "(1-(" + Mo + "/" + MVo + ")^" + q + ")^(1/" +
                        p + "))+" + shearFormula,
                    own + "*(1-(" + ofOther + ")^" + e(other.q) + ")^(1/" + e(other.p) + "))+" +
                        shearNumbers,
                    clause};
  });
}

double remainderElasticResistance(const Model& m, double Wel, double A, bool slender) {
  if (slender || !(Wel > 0) || !(A > 0)) return 0;
  const double f = m.fy / m.gammaM0;  // MPa
  const double axial = std::fabs(m.NEd) / (A * f / 1000);
  return Wel * f / 1e6 * std::max(0.0, 1 - axial);
}

FlangedPlastic flangedPlasticMoment(const Model& m, double MplRd, const FlangedSection& s,
                                    bool topCompressed, double lost, double NEd, double yRef) {
  const double f = m.fy / m.gammaM0;  // MPa
  // The three plates about yRef, where NEd acts; a flange that the
  // effective width leaves without any carries nothing.
  const auto plates = [&](double lostTop, double lostBottom) {
    const std::array<Plate, 3> p{
        Plate{std::max(0.0, s.bTop - lostTop), s.tTop, 0, s.h - s.tTop},
        Plate{s.webWidth, s.webTop - s.webBottom, 0, s.webBottom},
        Plate{std::max(0.0, s.bBottom - lostBottom), s.tBottom, 0, 0}};
    PlasticSection section(p);
    section.setReference(0, yRef);
    return section;
  };
  const PlasticSection gross = plates(0, 0);
  const PlasticSection effective = topCompressed ? plates(lost, 0) : plates(0, lost);
  // Each moment in the sense of the case, about yRef.
  const double W = gross.aboutY(0, topCompressed).M;
  const PlasticBending pure = effective.aboutY(0, topCompressed);
  const double Weff = pure.M;
  const PlasticBending N = effective.aboutY(1000 * NEd / f, topCompressed);
  FlangedPlastic r;
  r.Mpl = MplRd - (W - Weff) * f / 1e6;
  r.MN = N.usedUp ? 0.0 : std::max(0.0, std::min(MplRd - (W - N.M) * f / 1e6, r.Mpl));
  r.webCompressed = axialForceCompressesWebOf(m, s, NEd, topCompressed);
  return r;
}

bool topFlangeCompressed(const FlangedSection& s, double M) {
  if (M != 0) return M > 0;
  // Aw + Af,c - Af,t is the smaller (or Aw, the least, where it is not
  // positive) where the compressed flange is the smaller.
  return s.bTop * s.tTop <= s.bBottom * s.tBottom;
}

bool axialForceCompressesWebOf(const Model& m, const FlangedSection& s, double NEd,
                               bool topCompressed) {
  const double Aw = s.webWidth * (s.webTop - s.webBottom);
  const double top = s.bTop * s.tTop, bottom = s.bBottom * s.tBottom;
  // The force (mm2 at fy / gamma M0) of the plastic distribution whose
  // axis lies at the web's end on the tension side: the web and the
  // compressed flange against the other. Equal flanges leave Aw exactly.
  const double atWebEnd = topCompressed ? Aw + top - bottom : Aw + bottom - top;
  // The web is wholly compressed from an NEd of that force on; where the
  // moment alone compresses the whole web (no force left), from the force
  // that compresses the web alone, Aw.
  return axialForceCompressesWholeWeb(m, NEd, atWebEnd > 0 ? atWebEnd : Aw);
}

double flangeMomentForAxialForce(double MfRd, double NEd, double NfRd) {
  if (NEd == 0) return MfRd;
  if (!(NfRd > 0)) return 0;
  return std::max(0.0, MfRd * (1 - std::fabs(NEd) / NfRd));
}

}  // namespace membrix
