// Reduction factor for lateral-torsional buckling, EN 1993-1-1 6.3.2.2
// ((6.56), Table 6.4 curves by Table 6.3) and 6.3.2.3 ((6.57), (6.58),
// Table 6.5, f with kc). lamda_LT = sqrt(W fy / Mcr) with W by the section
// class for My (N mm units).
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
#include "checks/ltb_reduction.h"

#include <cmath>

#include "checks/settings_in_use.h"
#include "model/model.h"

namespace membrix {
namespace {

// The curve of a section: imperfection factor alpha_LT and modulus W (mm3).
struct LtbCurve {
  double alpha;
  double W;
};

// alpha_LT by the ratio r (rounded to single) against 2: the first value up
// to 2, the second above.
double byRatio(double r, double upTo2, double above2) {
  return static_cast<float>(r) <= 2.0f ? upTo2 : above2;
}

bool isRolledI(int t) {
  return (t >= section::HEA && t <= section::IPE) || t == section::INP ||
         t == section::UB || t == section::J;
}

// The compression flange of the single-symmetric I: flange 1 (top, b1, Wy2)
// for a positive moment, flange 2 (bottom, b2, Wy1) otherwise.
LtbCurve singleSymmetricCurve(const Model& m, float MyEd) {
  return MyEd > 0 ? LtbCurve{byRatio(m.h / double(m.b1), 0.49, 0.76), m.Wy2}
                  : LtbCurve{byRatio(m.h / double(m.b2), 0.49, 0.76), m.Wy1};
}

void markReductionFactors(Model& m) {
  using V = StabilityValue;
  m.computed.mark({V::lamdaLt, V::XLt, V::XLtmod, V::fLT});
}

}  // namespace

bool hasRolledLtbCurve(int t) {
  return isRolledI(t) || t == section::IDoubleSym || t == section::General ||
         t == section::ISingleSym;
}

void calcChiLTGeneral(Model& m, float MyEd) {
  const int t = m.sectionType;
  LtbCurve c{};
  if (isRolledI(t))
    c = {byRatio(m.h / double(m.b), 0.21, 0.34), m.Wy};
  else if (t == section::IDoubleSym)
    c = {byRatio(m.h / double(m.b), 0.49, 0.76), m.Wy};
  else if (t == section::UPE || t == section::UNP || t == section::Flatbar ||
           t == section::General || t == section::PFC)
    c = {0.76, m.Wy};
  else if (t == section::ISingleSym)
    c = singleSymmetricCurve(m, MyEd);
  else if (t == section::PlateFlatbar)
    c = {0.76, m.Wy1};
  else if (t >= section::PlateL && t <= section::PlateTee)
    c = {byRatio(m.hw / double(m.b2), 0.49, 0.76), m.Wy1};
  else
    return;

  const float lamda = static_cast<float>(std::sqrt(c.W * m.fy / m.McrCurrent));
  const double l = lamda;
  const double phi = static_cast<float>(0.5 * (1 + c.alpha * (l - 0.2) + l * l));
  double chi = 1.0 / (phi + std::sqrt(phi * phi - l * l));  // (6.56)
  if (chi > 1) chi = 1;
  m.lamdaLt = lamda;
  m.XLtmod = chi;
  m.XLt = chi;
  m.fLT = 1.0f;
  markReductionFactors(m);
}

void calcChiLTRolled(Model& m, float MyEd) {
  const int t = m.sectionType;
  LtbCurve c{};
  bool welded = false;
  if (isRolledI(t)) {
    c = {byRatio(m.h / double(m.b), 0.34, 0.49), m.Wy};
  } else if (t == section::IDoubleSym || t == section::General) {
    c = {byRatio(m.h / double(m.b), 0.49, 0.76), m.Wy};
    welded = t == section::IDoubleSym;
  } else if (t == section::ISingleSym) {
    c = singleSymmetricCurve(m, MyEd);
    welded = true;
  } else {
    return;
  }
  const double lamda0 = welded ? m.lamdaLT0Welded : m.lamdaLT0Rolled;
  const double beta = welded ? m.betaWelded : m.betaRolled;

  const float lamda = static_cast<float>(std::sqrt(c.W * m.fy / m.McrCurrent));
  const double l = lamda;
  const double phi =
      static_cast<float>(0.5 * (1 + c.alpha * (l - lamda0) + beta * l * l));
  double chi = 1.0 / (phi + std::sqrt(phi * phi - beta * l * l));  // (6.57)
  if (chi > 1) chi = 1;
  if (chi > 1 / (l * l)) chi = 1 / (l * l);
  // (6.58): f = 1 - 0.5 (1 - kc) [1 - 2 (lamda_LT - 0.8)^2], at most 1.
  double f = 1 - 0.5 * (1 - m.kc) * (1 - 2 * (l - 0.8) * (l - 0.8));
  if (f > 1) f = 1;
  double chiMod = chi / static_cast<float>(f);
  if (chiMod > 1 / (l * l)) chiMod = 1 / (l * l);
  if (chiMod > 1) chiMod = 1;
  m.lamdaLt = lamda;
  m.fLT = static_cast<float>(f);
  m.XLt = chi;
  m.XLtmod = chiMod;
  markReductionFactors(m);
}

void calcChiLT(Model& m, float MyEd) {
  if (settingsInUse(m).vippingCurveCase == 2)
    calcChiLTGeneral(m, MyEd);
  else
    calcChiLTRolled(m, MyEd);
}

}  // namespace membrix
