#include "analysis/diagram_extremes.h"

#include <algorithm>
#include <cmath>

#include "analysis/beam_formulas.h"
#include "checks/member_actions.h"
#include "model/model.h"

namespace membrix {

namespace {

// One extreme pair with positions; a strictly greater (smaller) value
// replaces the maximum (minimum) and moves its position.
template <class Hi, class Lo>
void track(double value, float pos, Hi& max, Lo& min, float& maxPos,
           float& minPos) {
  if (value > max) {
    max = static_cast<Hi>(value);
    maxPos = pos;
  }
  if (value < min) {
    min = static_cast<Lo>(value);
    minPos = pos;
  }
}

template <class Hi, class Lo>
double absMax(Hi max, Lo min) {
  return std::abs(max) > std::abs(min) ? std::abs(static_cast<double>(max))
                                       : std::abs(static_cast<double>(min));
}

bool crossesZero(double Mi, double Mn) {
  return (Mn > Mi && Mi <= 0 && Mn >= 0) || (Mn < Mi && Mi >= 0 && Mn <= 0);
}

// Station halfway between jp and 50, halves to the even station.
int midStation(int jp) {
  const int n = jp + 50;
  if (n % 2 == 0) return n / 2;
  const int below = (n - 1) / 2;
  return below % 2 == 0 ? below : below + 1;
}

struct MomentShape {
  int16_t uniform = 0, spanGoverns = 0, linear = 0;
  double psi = 0;
  double Ms = 0, Mh = 0;  // span and governing end moment of alpha
};

// Ms0, Mm, Me: the moment at x = 0, L/2, L. Ms of alpha is Mm, or with
// alphaAtPeak the peak value of 0.24 L to 0.76 L (0 when that part is 0).
MomentShape momentShape(const Arr<float, 50>& M, double Ms0, double Mm,
                        double Me, bool alphaAtPeak) {
  MomentShape s;
  // Peak over stations 12 to 38 (x/L 0.24 to 0.76), first one on ties.
  int jp = 0;
  double peak = 0;
  for (int j = 12; j <= 38; ++j) {
    if (std::abs(M[j]) > peak) {
      peak = std::abs(M[j]);
      jp = j;
    }
  }
  // Curved like a uniform load: from the peak to x = L the diagram leaves
  // the chord, at its middle station, by 0.1 of the chord's rise or more.
  const double Mp = M[jp];
  const int jb = midStation(jp);
  const double c = (Me + Mp) / 2;
  const double w = 0.2 * std::abs(Me - Mp) / (50 - jp) * ((jp + 50) / 2.0 - jp);
  s.uniform = (c - w < M[jb] && M[jb] < c + w) ? kFalse : kTrue;

  s.spanGoverns = std::abs(Mm) > std::abs(Ms0) && std::abs(Mm) > std::abs(Me)
                      ? kTrue
                      : kFalse;

  s.linear = kFalse;
  if (Ms0 != 0 || Me != 0) {
    const double m1 = Ms0 + 0.3 * (Me - Ms0);
    const double m2 = Ms0 + 0.7 * (Me - Ms0);
    const bool between = m1 <= m2 ? (m1 <= Mm && Mm <= m2) : (m2 <= Mm && Mm <= m1);
    if (between) s.linear = kTrue;
  }

  s.psi = endMomentRatio(Ms0, Me);
  s.Mh = std::abs(Ms0) > std::abs(Me) ? Ms0 : Me;
  s.Ms = alphaAtPeak ? (jp == 0 ? 0.0 : Mp) : Mm;
  return s;
}

// The shape values of one diagram; of alpha_s and alpha_h only the one that
// applies is written (readers choose by the span-governs flag).
void setShape(const MomentShape& s, int16_t& uniform, int16_t& spanGoverns,
              int16_t& linear, double& psi, double& alfaS, float& alfaH) {
  uniform = s.uniform;
  spanGoverns = s.spanGoverns;
  linear = s.linear;
  psi = s.psi;
  if (s.spanGoverns == kTrue)
    alfaH = static_cast<float>(s.Ms == 0 ? 0 : s.Mh / s.Ms);
  else
    alfaS = s.Mh == 0 ? 0 : s.Ms / s.Mh;
}

}  // namespace

double endMomentRatio(double Ms, double Me) {
  double psi;
  if (std::abs(Me) > std::abs(Ms))
    psi = Ms == 0 ? 0 : Ms / Me;
  else
    psi = Me == 0 ? 0 : Me / Ms;
  return std::clamp(psi, -1.0, 1.0);
}

void findZeroPoints(const Arr<float, 50>& M, int16_t supportCase, float& first,
                    float& second) {
  first = second = 0;
  if (supportCase != support::PinnedFixed && supportCase != support::FixedFixed &&
      supportCase != support::SpringSpring && supportCase != support::PinnedSpring)
    return;
  auto lastCrossing = [&M](int from, int to) {
    int n = 0;
    for (int i = from; i <= to; ++i)
      if (crossesZero(M[i], M[i + 1])) n = i;
    return n;
  };
  auto refine = [&M](int n) {
    if (n == 0) return 0.0f;
    return static_cast<float>(n / 50.0 +
                              (std::abs(M[n]) / std::abs(M[n + 1] - M[n])) / 50.0);
  };
  first = refine(lastCrossing(1, 25));
  second = refine(lastCrossing(25, 49));
}

DiagramShape diagramShape(const Arr<float, 50>& M, bool alphaAtPeak) {
  const MomentShape s = momentShape(M, M[0], M[25], M[50], alphaAtPeak);
  DiagramShape d;
  d.atStart = M[0];
  d.atEnd = M[50];
  float alfaH = 0;
  setShape(s, d.uniformShape, d.spanGoverns, d.linear, d.psi, d.alfaS, alfaH);
  d.alfaH = alfaH;
  return d;
}

void findDiagramExtremes(Model& m) {
  m.MyMax = m.MzMax = 0;
  m.MyMin = m.MzMin = 0;
  m.VyMax = m.VzMax = m.VyMin = m.VzMin = 0;
  m.MyMaxPos = m.MyMinPos = m.MzMaxPos = m.MzMinPos = 0;
  m.VyMaxPos = m.VyMinPos = m.VzMaxPos = m.VzMinPos = 0;
  m.DyMax = m.DzMax = 0;
  m.DyMin = m.DzMin = 0;

  float noPosition = 0;  // the deflection extremes have no positions
  for (int j = 0; j <= 50; ++j) {
    const float x = static_cast<float>(j / 50.0);
    track(m.resultVz[j], x, m.VzMax, m.VzMin, m.VzMaxPos, m.VzMinPos);
    track(m.resultMy[j], x, m.MyMax, m.MyMin, m.MyMaxPos, m.MyMinPos);
    track(m.resultVy[j], x, m.VyMax, m.VyMin, m.VyMaxPos, m.VyMinPos);
    track(m.resultMz[j], x, m.MzMax, m.MzMin, m.MzMaxPos, m.MzMinPos);
    track(m.resultDz[j], 0, m.DzMax, m.DzMin, noPosition, noPosition);
    track(m.resultDy[j], 0, m.DyMax, m.DyMin, noPosition, noPosition);
  }
  const int last = beam::lastPoint(m.lastCalcPoint);
  for (int k = 0; k <= last; ++k) {
    const float x = m.calcPointX[k];
    track(m.VzEdAtPoints[k], x, m.VzMax, m.VzMin, m.VzMaxPos, m.VzMinPos);
    track(m.MyEdAtPoints[k], x, m.MyMax, m.MyMin, m.MyMaxPos, m.MyMinPos);
    track(m.VyEdAtPoints[k], x, m.VyMax, m.VyMin, m.VyMaxPos, m.VyMinPos);
    track(m.MzEdAtPoints[k], x, m.MzMax, m.MzMin, m.MzMaxPos, m.MzMinPos);
  }
  findMomentShapes(m);
}

void findMomentShapes(Model& m) {
  m.MyAtStart = m.resultMy[0];
  m.MyAtMid = m.resultMy[25];
  m.MyAtEnd = m.resultMy[50];
  m.MzAtStart = m.resultMz[0];
  m.MzAtMid = m.resultMz[25];
  m.MzAtEnd = m.resultMz[50];

  findZeroPoints(m.resultMy, m.supportCase, m.MyZeroPos1, m.MyZeroPos2);
  findZeroPoints(m.resultMz, m.supportCase, m.MzZeroPos1, m.MzZeroPos2);

  m.MyAbsMax = absMax(m.MyMax, m.MyMin);
  m.MzAbsMax = absMax(m.MzMax, m.MzMin);

  setShape(momentShape(m.resultMy, m.MyAtStart, m.MyAtMid, m.MyAtEnd, false),
           m.MyUniformShape, m.MySpanGoverns, m.MyLinear, m.MyPsi, m.MyAlfaS,
           m.MyAlfaH);
  setShape(momentShape(m.resultMz, m.MzAtStart, m.MzAtMid, m.MzAtEnd, true),
           m.MzUniformShape, m.MzSpanGoverns, m.MzLinear, m.MzPsi, m.MzAlfaS,
           m.MzAlfaH);
  m.computed.mark({StabilityValue::MyUniformShape, StabilityValue::MyLinear});
}

namespace {

// The largest of D with the shift's deflection dM x (L - x) / (2 E I) added
// at each station: by magnitude in the station's sense, or with its sign.
double largestDeflection(const Model& m, const Arr<float, 50>& D, double dM, double I,
                         bool withSign) {
  const double L = 1000.0 * m.L;
  double largest = 0;
  for (int j = 0; j <= 50; ++j) {
    const double x = L * j / 50;
    const double shift = (withSign ? dM : std::fabs(dM)) * 1e6 * x * (L - x) / (2 * m.E * I);
    const float w = D[j];
    const float shifted = static_cast<float>(withSign || w >= 0 ? w + shift : w - shift);
    if (std::fabs(shifted) > std::fabs(largest)) largest = shifted;
  }
  return largest;
}

}  // namespace

double largestShiftedDeflection(const Model& m, const Arr<float, 50>& D, double dM, double I) {
  return largestDeflection(m, D, dM, I, false);
}

double largestCarriedDeflection(const Model& m, const Arr<float, 50>& D, double dM, double I) {
  return largestDeflection(m, D, dM, I, true);
}

namespace {

// The extremes of a plane's stations M and its calculation points' moments
// P with dM added: the stations as the shifted diagram holds them (single
// precision), the maximum never below 0 and the minimum never above
// (findDiagramExtremes).
template <class Points>
MomentExtremes shiftedExtremes(const Model& m, const Arr<float, 50>& M, const Points& P,
                               double dM) {
  MomentExtremes e;
  auto take = [&](double v) {
    e.max = std::max(e.max, v);
    e.min = std::min(e.min, v);
  };
  for (float v : M) take(static_cast<float>(v + dM));
  const int last = beam::lastPoint(m.lastCalcPoint);
  for (int k = 0; k <= last; ++k) take(P[k] + dM);
  return e;
}

}  // namespace

MomentExtremes shiftedMyExtremes(const Model& m, double dM) {
  return shiftedExtremes(m, m.resultMy, m.MyEdAtPoints, dM);
}

MomentExtremes shiftedMzExtremes(const Model& m, double dM) {
  return shiftedExtremes(m, m.resultMz, m.MzEdAtPoints, dM);
}

MemberDiagrams shiftedMyDiagram(const Model& m, double dM) {
  MemberDiagrams d = memberDiagrams(m);
  if (dM == 0) return d;
  const bool loaded = m.MyAbsMax != 0;

  for (float& M : d.My) M = static_cast<float>(M + dM);
  const MomentExtremes e = shiftedMyExtremes(m, dM);
  d.MyMax = e.max;
  d.MyMin = static_cast<float>(e.min);
  if (!loaded) {
    setUniformMoment(d.y, dM);
    return d;
  }
  MomentPlane& y = d.y;
  y.atStart = d.My[0];
  y.atMid = d.My[25];
  y.atEnd = d.My[50];
  y.absMax = absMax(d.MyMax, d.MyMin);
  setShape(momentShape(d.My, y.atStart, y.atMid, y.atEnd, false), y.uniformShape,
           y.spanGoverns, y.linear, y.psi, y.alfaS, y.alfaH);
  y.loaded = 1;
  d.DzLargest = largestShiftedDeflection(m, m.resultDzULS, dM, m.Iy);
  return d;
}

void shiftMomentPlane(const Model& m, bool aboutY, double dM, MemberDiagrams& d) {
  if (dM == 0) return;
  MomentPlane& plane = aboutY ? d.y : d.z;
  if ((aboutY ? m.MyAbsMax : m.MzAbsMax) == 0) {
    setUniformMoment(plane, dM);
    return;
  }
  // The diagram the section carries, the shift with its own sign.
  Arr<float, 50> M = aboutY ? m.resultMy : m.resultMz;
  for (float& v : M) v = static_cast<float>(v + dM);
  const MomentExtremes e = aboutY ? shiftedMyExtremes(m, dM) : shiftedMzExtremes(m, dM);
  plane.atStart = M[0], plane.atMid = M[25], plane.atEnd = M[50];
  plane.absMax = absMax(e.max, e.min);
  setShape(momentShape(M, plane.atStart, plane.atMid, plane.atEnd, !aboutY), plane.uniformShape,
           plane.spanGoverns, plane.linear, plane.psi, plane.alfaS, plane.alfaH);
  plane.loaded = 1;
  d.DzLargest = aboutY ? largestCarriedDeflection(m, m.resultDzULS, dM, m.Iy) : d.DzLargest;
  d.DyLargest = aboutY ? d.DyLargest : largestCarriedDeflection(m, m.resultDyULS, dM, m.Iz);
}

}  // namespace membrix
