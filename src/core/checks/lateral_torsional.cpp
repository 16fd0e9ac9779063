// Lateral-torsional buckling of the member, EN 1993-1-1 6.3.2.1: the
// whole member under member loads, or the segments between intermediate
// lateral restraints of the compression flange (and every member given by
// its end forces), each with its own C1 and C3 (ECCS tables by the
// end-moment ratio psi), Mcr, reduction factor and utilisation
// |M / (chi_LT,mod My,Rd)|. Moments in kNm; Mcr in N mm.
//
// Points to note:
// - A segment's design moment is the largest |My| over its stations. When
//   that lies inside the segment (a span load between two restraints), the
//   segment is taken under a uniform moment of that size (psi = 1, the
//   lowest C1): the end-moment tables know only straight diagrams.
// - The segments share the buckling length kLT L / (n + 1); the station
//   bounds round half to even, so segments need not have equal station
//   counts.
// - Each check takes chi_LT with the Wy of its own class: the row of the
//   member in bending that of bending alone, (6.61) and (6.62) that of the
//   member's combination (MemberLtbReduction), at the same Mcr and kc.
// - A segment's C3 takes psi_f of the flange that its moment compresses,
//   the flange whose zj its Mcr takes. Equal end moments of opposite signs
//   (psi = -1) compress one flange at each end: the segment takes the sense
//   of the member's moment MyEdMember, not the first end, so that the
//   member turned end for end gives the same result; the single-symmetric
//   I runs its check in both senses on such a tie. (Where this departs
//   from the earlier routine: psi_f followed the sign of the mean end moment,
//   which on that tie is the other flange's, and turned C3 zj round.)
#include "checks/lateral_torsional.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "base/number_format.h"
#include "checks/critical_moment.h"
#include "checks/ltb_reduction.h"
#include "checks/result_row.h"
#include "checks/settings_in_use.h"
#include "model/errors.h"
#include "model/model.h"

namespace membrix {
namespace {

// Nine nodes psi = 1, 0.75, ..., -1.
using PsiNodes = std::array<double, 9>;

// Linear in psi between the two nodes around it; psi = 1 takes the range
// from 0.75, and psi below the last node given (lastNode) keeps its value.
double interpolatePsi(const PsiNodes& v, double psi, int lastNode) {
  if (psi > 1) psi = 1;
  const double lowest = 1.0 - 0.25 * lastNode;
  if (psi <= lowest) return v[lastNode];
  int i = static_cast<int>(std::floor((1.0 - psi) / 0.25));  // upper node
  if (i > lastNode - 1) i = lastNode - 1;
  const double pUpper = 1.0 - 0.25 * i;
  const double pLower = pUpper - 0.25;
  return v[i + 1] + (v[i] - v[i + 1]) * (psi - pLower) / 0.25;
}

// Straight line in k through the values at k = 0.5 and k = 1.
double interpolateK(double atHalf, double atOne, double k) {
  return atHalf + (k - 0.5) / 0.5 * (atOne - atHalf);
}

bool isTwoFlangeOrPlated(int t) {
  return t == section::ISingleSym ||
         (t >= section::PlateFlatbar && t <= section::PlateTee);
}

// My,Rd of the check by the compressed flange (kNm).
double momentResistance(const Model& m, double MEd) {
  if (isTwoFlangeOrPlated(m.sectionType))
    return MEd > 0 ? m.MyRd2GammaM1 : m.MyRd1GammaM1;
  return m.MyRdGammaM1;
}

std::string ic3Text(const Model& m) {
  return m.sectionType == section::ISingleSym ? fmt(m, m.C3, "0.000")
                                              : std::string("N/A");
}

// Mcr of segment i (N mm) for the moment Ms of the sense checked: the
// critical moment of the segment's diagram at its largest moment Mmax (its
// C1 and C3), times |Ms / Mmax|, the same critical state of the diagram
// reached by the smaller moment of the other sense. The single-symmetric
// I takes zj of the flange Mmax compresses, its size by the approximation
// of the flange Ms compresses: at psi = -1 (C3 = -psi_f, of opposite signs
// for the two flanges) each sense so takes its own flange's C3 zj, and
// just off the tie the smaller sense keeps it, so that Mcr moves smoothly
// as the larger end moment changes sides. False for a family without a
// formula.
bool segmentMcr(Model& m, int i, double kL, double Mmax, double Ms) {
  const int t = m.sectionType;
  const double C1 = m.segmentC1[i];
  const double share = Mmax != 0 ? std::fabs(Ms / Mmax) : 1.0;
  const bool iFamily = (t >= section::HEA && t <= section::UPE) ||
                       t == section::INP || t == section::UNP ||
                       t == section::IDoubleSym || t == section::Flatbar ||
                       t == section::General ||
                       (t >= section::UB && t <= section::PFC);
  if (iFamily) {
    m.mcrSegment[i] = share * mcrThreeFactor(C1, m.E, m.Iz, m.Iw, m.Ix, kL, 0.0);
  } else if (t == section::ISingleSym) {
    const double zjMax = Mmax > 0 ? m.zj2 : double(m.zj1);
    const double zjSense = Ms > 0 ? m.zj2 : double(m.zj1);
    const double zj = std::copysign(std::fabs(zjSense), zjMax);
    m.mcrSegment[i] =
        share * mcrThreeFactor(C1, m.E, m.Iz, m.Iw, m.Ix, kL, -m.segmentC3[i] * zj);
  } else if (auto plated = mcrPlated(m, kL)) {
    m.mcrSegment[i] = share * *plated;
  } else {
    return false;
  }
  return true;
}

// Range text of the governing segment g of n + 1 and the caption of the
// window's label beampart.
struct RangeText {
  std::string text, caption;
};

RangeText segmentRange(int g, int n) {
  const std::string parts = std::to_string(n + 1);
  if (g == 0) return {"0 - L/" + parts, " (0 - L/" + parts + ")"};
  if (g < n) {
    const std::string t = std::to_string(g) + "L/" + parts + " - " +
                          std::to_string(g + 1) + "L/" + parts;
    return {t, "(" + t + ")"};
  }
  const std::string t = std::to_string(n) + "L/" + parts + " - " + " L";
  return {t, "(" + t + ")"};
}

}  // namespace

int segmentStation(int i, int n) {
  const double x = 50.0 * i / (n + 1);
  const double f = std::floor(x);
  const double frac = x - f;
  if (frac > 0.5) return static_cast<int>(f) + 1;
  if (frac < 0.5) return static_cast<int>(f);
  return static_cast<int>(f) % 2 == 0 ? static_cast<int>(f)
                                      : static_cast<int>(f) + 1;
}

double segmentC1(double psi, double k) {
  static constexpr PsiNodes atOne{1.00, 1.14, 1.31, 1.52, 1.77,
                                  2.06, 2.35, 2.60, 2.60};
  static constexpr PsiNodes atHalf{1.05, 1.19, 1.37, 1.60, 1.86,
                                   2.15, 2.42, 2.45, 2.45};
  return interpolateK(interpolatePsi(atHalf, psi, 7),
                      interpolatePsi(atOne, psi, 7), k);
}

double segmentC3(double psi, double psiF, double k) {
  PsiNodes atOne, atHalf;
  if (psiF > 0) {
    atOne = {1, 1, 1, 1, 1, 0.85, 1.3 - 1.2 * psiF, 0.55 - psiF, -psiF};
    atHalf = {1.019, 1.017, 1, 1, 1, 0.65, 0.77 - psiF, 0.35 - psiF,
              -0.125 - 0.7 * psiF};
  } else {
    atOne = {1, 1, 1, 1, 1, 1, 1, 1, -psiF};
    atHalf = {1.019, 1.017, 1, 1, 1, 1, 0.95, 0.85, 0.125 - 0.7 * psiF};
  }
  return interpolateK(interpolatePsi(atHalf, psi, 8),
                      interpolatePsi(atOne, psi, 8), k);
}

// The moment the lateral-torsional check reads at station j: the plates'
// stiffener buckles laterally only with its tip in compression, so they
// read the hogging moments alone.
namespace {
double ltbMoment(const Model& m, int j) {
  const double M = at(m.resultMy, j);
  return vippingGroup(m.sectionType) == VippingGroup::BySign ? std::min(M, 0.0) : M;
}
}  // namespace

namespace {

// calcVippingSegments without the window.
void computeSegments(Model& m, MomentSense sense) {
  const int n = settingsInUse(m).lateralRestraints;
  // Seven segments at most (the arrays of the segment results).
  if (n < 0 || n > 6)
    throw CalcFailure("lateral restraints " + std::to_string(n) +
                      " outside 0 to 6");
  m.MyRdLT = 1e16;
  m.MyEdLT = 0;
  m.governingSegment = 0;
  double irMax = 0;
  m.lengthLT = m.kLT * m.L / (n + 1);
  const double kL = m.lengthLT * 1000.0;

  // The factors of the governing segment.
  float kc = m.kc, fLT = m.fLT, lamdaLt = m.lamdaLt;
  double XLtmod = m.XLtmod, XLt = m.XLt;

  for (int i = 0; i <= n; ++i) {
    const int j1 = segmentStation(i, n), j2 = segmentStation(i + 1, n);
    const double M1 = ltbMoment(m, j1), M2 = ltbMoment(m, j2);
    // The larger end moment and the other one. Equal end moments of
    // opposite signs compress one flange at each end: the segment takes
    // the end of the sense checked (the first without one), so that the
    // member turned end for end gives the same result.
    const bool tie = std::fabs(M2) == std::fabs(M1);
    const bool secondLarger =
        tie ? sense != 0 && M2 != M1 && (M2 > 0) == (sense > 0) : std::fabs(M2) > std::fabs(M1);
    double Mmax = secondLarger ? M2 : M1;
    double Mmin = secondLarger ? M1 : M2;
    // A larger moment between the end stations: uniform moment of that size.
    int jPeak = -1;
    for (int j = j1 + 1; j < j2; ++j)
      if (jPeak < 0 || std::fabs(ltbMoment(m, j)) > std::fabs(ltbMoment(m, jPeak)))
        jPeak = j;
    if (jPeak >= 0 &&
        std::fabs(ltbMoment(m, jPeak)) > std::fabs(Mmax) * (1 + 1e-5))
      Mmax = Mmin = ltbMoment(m, jPeak);

    const double psi = Mmax == 0 ? 0.0 : Mmin / Mmax;
    // C3 with psi_f of the flange that Mmax compresses, the flange whose zj
    // Mcr takes (segmentMcr): psif1 of the top flange for a positive
    // moment.
    const double psiF = Mmax > 0 ? m.psif1 : double(m.psif2);
    m.segmentC1[i] = segmentC1(psi, m.kLT);
    m.segmentC3[i] = static_cast<float>(segmentC3(psi, psiF, m.kLT));

    // The moment checked: the segment's largest of the sense, none where
    // the segment has no moment of that sign (its Mcr that of Mmax).
    double Ms = Mmax;
    if (sense != 0) {
      Ms = 0;
      for (int j = j1; j <= j2; ++j)
        if (sense * ltbMoment(m, j) > sense * Ms) Ms = ltbMoment(m, j);
    }
    segmentMcr(m, i, kL, Mmax, Ms != 0 ? Ms : Mmax);
    if (Ms == 0 && sense != 0) continue;
    const float Mseg = static_cast<float>(Ms);
    m.McrCurrent = m.mcrSegment[i];
    m.kc = static_cast<float>(1.0 / std::sqrt(m.segmentC1[i]));
    calcChiLT(m, Mseg);

    const double MyRd = static_cast<float>(momentResistance(m, Mseg));
    const double ir = std::fabs(Mseg / (m.XLtmod * MyRd));
    if (ir >= irMax) {
      irMax = ir;
      m.MyRdLT = MyRd;
      m.MyEdLT = Mseg;
      m.C1 = m.segmentC1[i];
      m.C3 = m.segmentC3[i];
      m.governingSegment = static_cast<int16_t>(i);
      m.Mcr = m.mcrSegment[i];
      kc = m.kc;
      fLT = m.fLT;
      lamdaLt = m.lamdaLt;
      XLtmod = m.XLtmod;
      XLt = m.XLt;
    }
  }
  m.kc = kc;
  m.fLT = fLT;
  m.lamdaLt = lamdaLt;
  m.XLtmod = XLtmod;
  m.XLt = XLt;
  using V = StabilityValue;
  m.computed.mark({V::Mcr, V::C1, V::kc});

  const int g = m.governingSegment;
  at(m.segmentRangeText, g) = segmentRange(g, n).text;
}

bool wholeMember(const Model& m) {
  return m.loadMode == kLoadModeMemberLoads && settingsInUse(m).lateralRestraints == 0;
}

// calcVipping without the window. loadShare: the loads' share of the
// largest moment, below 1 where a constant moment joins them
// (calcCFactors).
void computeVipping(Model& m, double loadShare, MomentSense sense) {
  if (vippingGroup(m.sectionType) == VippingGroup::BySign) m.MyEdLT = m.MyMin;
  if (wholeMember(m)) {
    calcCFactors(m, loadShare);
    calcMcr(m);
    // A sense whose moment is the smaller of the diagram's two: the
    // diagram's critical state by the tables from its largest moment (C1,
    // C2, C3 of the load shape and zj of the flange that one compresses),
    // reached at |MyEdLT / Mmax| of it. On a tie each sense takes its own
    // flange.
    const double Mmax = std::fabs(m.MyMax) > std::fabs(m.MyMin) ? m.MyMax : double(m.MyMin);
    if (sense != 0 && std::fabs(m.MyEdLT) < std::fabs(Mmax)) {
      m.mcrSegment[0] = std::fabs(m.MyEdLT / Mmax) * wholeMemberMcr(m, Mmax);
      m.McrCurrent = m.mcrSegment[0];
    }
    calcChiLT(m, m.MyEdLT);
    m.MyRdLT = momentResistance(m, m.MyEdLT);
    m.Mcr = m.mcrSegment[0];
    m.computed.mark({StabilityValue::Mcr});
  } else {
    computeSegments(m, sense);
  }
}

}  // namespace

void calcVipping(Model& m, MomentSense sense) {
  if (wholeMember(m)) {
    computeVipping(m, 1, sense);
    showVipping(m);
  } else {
    calcVippingSegments(m, sense);
  }
}

namespace {

// The texts of "vipping" for the segments: the governing one's.
void showSegmentTexts(Model& m) {
  const int n = settingsInUse(m).lateralRestraints;
  const RangeText range = segmentRange(m.governingSegment, n);
  m.ui->apply({
      setText("vipping", "beampart", range.caption),
      setNumber("vipping", "beampart", Prop::Visible, n != 0 ? 1 : 0),
      setText("vipping", "ombrd",
              " " + fmt(m, m.XLtmod * m.MyRdLT, "0.0") + " kNm"),
      setText("vipping", "ic1", fmt(m, m.C1, "0.000")),
      setText("vipping", "ic2", "N/A"),
      setText("vipping", "ic3", ic3Text(m)),
  });
}

// The texts of "vipping" for the whole member.
void showWholeMemberTexts(Model& m) {
  m.ui->apply({
      setText("vipping", "ombrd", fmt(m, m.XLtmod * m.MyRdLT, "0.0") + " kNm"),
      setNumber("vipping", "beampart", Prop::Visible, 0),
      setText("vipping", "iza", fmt(m, m.Za, "#0")),
      setText("vipping", "ic1", fmt(m, m.C1, "0.000")),
      setText("vipping", "ic2", fmt(m, m.C2, "0.000")),
      setText("vipping", "ic3", ic3Text(m)),
  });
}

}  // namespace

void calcVippingSegments(Model& m, MomentSense sense) {
  computeSegments(m, sense);
  showSegmentTexts(m);
}

void showVipping(Model& m) {
  m.MyRdLT = momentResistance(m, m.MyEdLT);
  m.Mcr = m.mcrSegment[0];
  m.computed.mark({StabilityValue::Mcr});
  showWholeMemberTexts(m);
}

LtbValues ltbValues(const Model& m) {
  return {m.C1,        m.C2,         m.C3,        m.Mcr,
          m.McrCurrent, m.mcrSegment, m.segmentC1, m.segmentC3,
          m.segmentRangeText, m.Za,  m.zg,         m.lamdaLt,
          m.XLt,       m.XLtmod,     m.kc,        m.fLT,
          m.MyRdLT,    m.governingSegment, m.lengthLT, m.MyEdLT};
}

namespace {

void putBack(Model& m, const LtbValues& v) {
  m.C1 = v.C1, m.C2 = v.C2, m.C3 = v.C3, m.Mcr = v.Mcr, m.McrCurrent = v.McrCurrent;
  m.mcrSegment = v.mcrSegment, m.segmentC1 = v.segmentC1, m.segmentC3 = v.segmentC3;
  m.segmentRangeText = v.segmentRangeText;
  m.Za = v.Za, m.zg = v.zg;
  m.lamdaLt = v.lamdaLt, m.XLt = v.XLt, m.XLtmod = v.XLtmod, m.kc = v.kc, m.fLT = v.fLT;
  m.MyRdLT = v.MyRdLT;
  m.governingSegment = v.governingSegment;
  m.lengthLT = v.lengthLT;
  m.MyEdLT = v.MyEdLT;
}

}  // namespace

void showLtbValues(Model& m, const LtbValues& v) {
  putBack(m, v);
  if (wholeMember(m)) showWholeMemberTexts(m);
  else showSegmentTexts(m);
}

CheckedDiagramLtb::CheckedDiagramLtb(Model& m, double loadShare, MomentSense sense)
    : m_(m), active_(settingsInUse(m).useVipping == 1), saved_(ltbValues(m)) {
  if (!active_) return;
  m.MyEdLT = static_cast<float>(m.MyEdMember);
  computeVipping(m, loadShare, sense);
}

CheckedDiagramLtb::~CheckedDiagramLtb() {
  if (active_) putBack(m_, saved_);
}

float lateralTorsionalRow(Model& m, MomentSense sense) {
  const SettingsInUse s = settingsInUse(m);
  if (s.useVipping != 1) {
    m.XLtmod = 1;
    m.computed.mark({StabilityValue::XLtmod});
    return 0;
  }
  calcVipping(m, sense);
  if (m.MyEdLT == 0) return 0;
  const float IR = static_cast<float>(std::fabs(m.MyEdLT / (m.MyRdLT * m.XLtmod)));
  ResultRow& row = m.bucklingRow3Text;
  row[1] = "IR = My,Ed/(xLT*My,Rd) = ";
  // |My,Ed|, as the ratio takes it (a hogging moment too).
  row[2] = rowNumber(m, std::fabs(m.MyEdLT)) + "/(" + rowNumber(m, m.XLtmod, "0.00") + "*" +
           rowNumber(m, m.MyRdLT) + ")" + " = ";
  const std::string clause =
      s.lateralRestraints == 0
          ? std::string(" (Ch 6.3.2)")
          : " (" + at(m.segmentRangeText, m.governingSegment) + ";  (Ch 6.3.2))";
  setRowRatio(m, row, IR, clause);
  m.bucklingRow3Color = resultColor(m, IR);
  return IR;
}

}  // namespace membrix
