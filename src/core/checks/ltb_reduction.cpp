// Reduction factor for lateral-torsional buckling, EN 1993-1-1 6.3.2.2
// ((6.56), Table 6.4 curves by Table 6.3) and 6.3.2.3 ((6.57), (6.58),
// Table 6.5, f with kc). lamda_LT = sqrt(Wy fy / Mcr) (N mm units), with
// the Wy of the check that the factor serves (6.3.2.1(3), Table 6.7):
// - the check of the member in bending, (6.54), takes the section's
//   modulus of bending alone: Wy of its class for My, for a section with
//   two bending cases that of the compressed flange (Wy2, Wy1);
// - (6.61) and (6.62) take the modulus of the class of the member's own
//   combination of NEd with its moments (memberModulusY), the class of
//   their My,Rk.
//
// Points to note:
// - 6.3.2.2 has no plateau: below lamda_LT = 0.2 the formula exceeds 1 and
//   is limited to 1. 6.3.2.3 has no test of lamda_LT,0 either: its bounds
//   1 and 1 / lamda_LT^2 alone handle a small slenderness.
// - The welded I sections (double and single symmetric) take the welded
//   lamda_LT,0 and beta of the national annex; rolled sections and the
//   general profile take the rolled pair.
// - Channels, the flat bar and the plated sections have no curve of Table
//   6.5: they are designed by 6.3.2.2 whatever method the member asks for.
//   Of the plated sections only the plate with a T is a welded I section
//   of Table 6.4 (c up to h / b = 2, d above, h the overall height); the
//   plate with a flat bar, an angle (rolled or welded) or a bulb flat takes
//   curve d of the other cross-sections. (Where this departs from the
//   table given for them: it gave the angles and the bulb flat curve c
//   up to hw / b2 = 2, and the T measured h by the height of its web.)
// - The modulus is never one that a cross-section check left behind: those
//   checks give each calculation point the class of its own actions, and
//   the member's slenderness cannot depend on which point came last.
#include "checks/ltb_reduction.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "checks/settings_in_use.h"
#include "model/errors.h"
#include "model/model.h"
#include "model/section_traits.h"

namespace membrix {
namespace {

// The curve of a section: imperfection factor alpha_LT and the modulus of
// bending alone W (mm3).
struct LtbCurve {
  double alpha;
  double W;
};

// alpha_LT by the ratio r (rounded to single) against 2: the first value up
// to 2, the second above.
double byRatio(double r, double upTo2, double above2) {
  return static_cast<float>(r) <= 2.0f ? upTo2 : above2;
}

LtbCurves ltbCurvesOf(const Model& m) { return sectionTraits(m.sectionType).ltbCurves; }

// The compression flange of the single-symmetric I: flange 1 (top, b1, Wy2)
// for a positive moment, flange 2 (bottom, b2, Wy1) otherwise.
LtbCurve singleSymmetricCurve(const Model& m, float MyEd) {
  return MyEd > 0 ? LtbCurve{byRatio(m.h / double(m.b1), 0.49, 0.76), m.Wy2}
                  : LtbCurve{byRatio(m.h / double(m.b2), 0.49, 0.76), m.Wy1};
}

// Table 6.4 by Table 6.3 (6.3.2.2); nullopt for a family outside it.
std::optional<LtbCurve> generalCurve(const Model& m, float MyEd) {
  switch (ltbCurvesOf(m)) {
    case LtbCurves::RolledI: return LtbCurve{byRatio(m.h / double(m.b), 0.21, 0.34), m.Wy};
    case LtbCurves::WeldedI: return LtbCurve{byRatio(m.h / double(m.b), 0.49, 0.76), m.Wy};
    case LtbCurves::CurveD:
    case LtbCurves::GeneralProfile: return LtbCurve{0.76, m.Wy};
    case LtbCurves::SingleSymmetricI: return singleSymmetricCurve(m, MyEd);
    // A plate with a T is a welded I of unequal flanges, its h the overall
    // height over the T's flange b2; with a flat bar, an angle or a bulb
    // flat it is one of the "other cross-sections": curve d.
    case LtbCurves::PlateTee: return LtbCurve{byRatio(m.h / double(m.b2), 0.49, 0.76), m.Wy1};
    case LtbCurves::PlateOther: return LtbCurve{0.76, m.Wy1};
    default: return std::nullopt;
  }
}

// Table 6.5 (6.3.2.3) and whether the section takes the welded lamda_LT,0
// and beta; nullopt for a family without a curve there.
struct RolledCurve {
  LtbCurve curve;
  bool welded;
};
std::optional<RolledCurve> rolledCurve(const Model& m, float MyEd) {
  switch (ltbCurvesOf(m)) {
    case LtbCurves::RolledI:
      return RolledCurve{{byRatio(m.h / double(m.b), 0.34, 0.49), m.Wy}, false};
    case LtbCurves::WeldedI:
      return RolledCurve{{byRatio(m.h / double(m.b), 0.49, 0.76), m.Wy}, true};
    case LtbCurves::GeneralProfile:
      return RolledCurve{{byRatio(m.h / double(m.b), 0.49, 0.76), m.Wy}, false};
    case LtbCurves::SingleSymmetricI: return RolledCurve{singleSymmetricCurve(m, MyEd), true};
    default: return std::nullopt;
  }
}

// The reduction factors of 6.3.2.2 and 6.3.2.3 lie in (0, 1]; a factor
// outside (not a number where Mcr is not) would turn a row's ratio
// negative or into no number: the run stops instead of showing it.
LtbFactors inUnitRange(const LtbFactors& f) {
  if (!(f.XLt > 0 && f.XLt <= 1 && f.XLtmod > 0 && f.XLtmod <= 1))
    throw CalcFailure("lateral-torsional buckling: chi_LT outside (0, 1]");
  return f;
}

float slenderness(const Model& m, double W, double Mcr) {
  return static_cast<float>(std::sqrt(W * m.fy / Mcr));
}

LtbFactors generalFactors(const Model& m, double alpha, double W, double Mcr) {
  const float lamda = slenderness(m, W, Mcr);
  const double l = lamda;
  const double phi = static_cast<float>(0.5 * (1 + alpha * (l - 0.2) + l * l));
  double chi = 1.0 / (phi + std::sqrt(phi * phi - l * l));  // (6.56)
  if (chi > 1) chi = 1;
  return inUnitRange({lamda, chi, chi, 1.0f});
}

LtbFactors rolledFactors(const Model& m, double alpha, double W, double Mcr, float kc,
                         bool welded) {
  const double lamda0 = welded ? m.lamdaLT0Welded : m.lamdaLT0Rolled;
  const double beta = welded ? m.betaWelded : m.betaRolled;
  const float lamda = slenderness(m, W, Mcr);
  const double l = lamda;
  const double phi =
      static_cast<float>(0.5 * (1 + alpha * (l - lamda0) + beta * l * l));
  double chi = 1.0 / (phi + std::sqrt(phi * phi - beta * l * l));  // (6.57)
  if (chi > 1) chi = 1;
  if (chi > 1 / (l * l)) chi = 1 / (l * l);
  // (6.58): f = 1 - 0.5 (1 - kc) [1 - 2 (lamda_LT - 0.8)^2], at most 1,
  // with kc of Table 6.6, at most 1 (1 / sqrt(C1) for C1 >= 1). A C1
  // below 1, which the program's C1 extrapolated to kLT = 2 gives (0.9
  // under a uniform moment), would make kc exceed 1, and f fall below 0
  // for a slender member: chi_LT,mod negative. With kc <= 1, f >= 0.5.
  const double kcTable = std::min(1.0, double(kc));
  double f = 1 - 0.5 * (1 - kcTable) * (1 - 2 * (l - 0.8) * (l - 0.8));
  if (f > 1) f = 1;
  double chiMod = chi / static_cast<float>(f);
  if (chiMod > 1 / (l * l)) chiMod = 1 / (l * l);
  if (chiMod > 1) chiMod = 1;
  return inUnitRange({lamda, chi, chiMod, static_cast<float>(f)});
}

// Into a check's own values.
void store(LtbValues& v, const LtbFactors& f) {
  v.lamdaLt = f.lamdaLt;
  v.XLt = f.XLt;
  v.XLtmod = f.XLtmod;
  v.fLT = f.fLT;
  using V = StabilityValue;
  v.computed.mark({V::lamdaLt, V::XLt, V::XLtmod, V::fLT});
}

// 6.3.2.2 with the modulus W, or the curve's own where W is not given.
std::optional<LtbFactors> chiGeneral(const Model& m, float MyEd, double Mcr,
                                     std::optional<double> W) {
  const std::optional<LtbCurve> c = generalCurve(m, MyEd);
  if (!c) return std::nullopt;
  return generalFactors(m, c->alpha, W.value_or(c->W), Mcr);
}

// 6.3.2.3 likewise; nothing for a family without a curve of Table 6.5.
std::optional<LtbFactors> chiRolled(const Model& m, float MyEd, double Mcr, float kc,
                                    std::optional<double> W) {
  const std::optional<RolledCurve> c = rolledCurve(m, MyEd);
  if (!c) return std::nullopt;
  return rolledFactors(m, c->curve.alpha, W.value_or(c->curve.W), Mcr, kc, c->welded);
}

std::optional<LtbFactors> factors(const Model& m, float MyEd, double Mcr, float kc,
                                  std::optional<double> W) {
  if (settingsInUse(m).vippingCurveCase == 2) return chiGeneral(m, MyEd, Mcr, W);
  return chiRolled(m, MyEd, Mcr, kc, W);
}

}  // namespace

void chiLT(const Model& m, float MyEd, LtbValues& v) {
  if (const auto f = factors(m, MyEd, v.McrCurrent, v.kc, std::nullopt)) store(v, *f);
}

std::optional<LtbFactors> ltbFactors(const Model& m, float MyEd, double Mcr, float kc, double W) {
  return factors(m, MyEd, Mcr, kc, W);
}

double memberModulusY(const Model& m, double cls, float MyEd) {
  const MemberModulus w = sectionTraits(m.sectionType).memberModulus;
  // The flat bar is class 1 for every action and keeps Wpl,y even with the
  // elastic-design setting; the plated sections carry no axial force.
  if (w == MemberModulus::Plastic) return m.Wply;
  if (w == MemberModulus::Stiffener) return m.Wy1;
  const bool plastic = cls <= 2 && m.elasticDesign == 0;
  if (plastic) return m.Wply;
  if (w == MemberModulus::ByCompressedFlange) {
    // The compression case of MyEd, as Wy2 and Wy1 of bending alone.
    if (cls == 4) return MyEd > 0 ? double(m.Weffy2) : m.Weffy1;
    return MyEd > 0 ? m.Welyt : m.Welyb;
  }
  return cls == 4 ? m.Weffy : double(m.Wely);
}

LtbFactors memberLtbReduction(const Model& m, const LtbValues& v, double cls, double MyEd) {
  const LtbFactors own{v.lamdaLt, v.XLt, v.XLtmod, v.fLT};
  if (settingsInUse(m).useVipping != 1) return own;
  // The lateral-torsional check's Mcr and kc (the governing segment's on
  // the segment road), the curve of the compression flange of its moment.
  return factors(m, static_cast<float>(v.MyEdLT), v.Mcr, v.kc,
                 memberModulusY(m, cls, static_cast<float>(MyEd)))
      .value_or(own);
}

}  // namespace membrix
