#include "graphics/result_diagram.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/number_format.h"
#include "graphics/figure.h"
#include "graphics/label_layout.h"
#include "model/model.h"

namespace membrix {

namespace {

// The station step: 80 units over 50 steps from x = 10.
constexpr double kLeft = 10, kStep = 1.6;
constexpr double kMomentBase = 76, kShearBase = 41;
// The band's letter "M" or "V" left of the member's start, a blank clear of
// a value labelled there (the label begins at 11). (At 6 the printed "M",
// 4.8 units wide at 7 pt, ran into it: "M0.0".)
constexpr double kLetterX = 4;

// The bands the diagrams and their values keep to, one above the other:
// the moment's above the shear's end marks (54), the shear's between the
// deflection's end marks (20) and the moment's (63), so that a value
// stands by its own curve. The gap between two bands' end marks is
// either's: a peak's value set under the moment's curve or over the
// shear's stands there. (A shear's value whose place its curve takes, the
// peak at a support under point loads close to it, went up through the
// moment's curve to a row above its "M" on the page, where a line of text
// is an eighth of the diagram.)
struct Band {
  double bottom, top;
};
constexpr Band kMomentBand{54, 102}, kShearBand{20, 63};

// The inputs of one plane.
struct Plane {
  const char* heading;
  const Arr<float, 50>& M;
  const Arr<float, 50>& V;
  const Arr<float, 50>& D;
  double MMax;  // never below 0
  float MMin;   // never above 0
  float MMaxPos, MMinPos, MZeroPos1, MZeroPos2;
  float VMax, VMin, VMaxPos, VMinPos;
  double DMax;
  float DMin;
};

// The rows a label of a band may take besides its own (its top edge at
// y): lines of text stacked outward from the point `at` it names, the
// first a gap clear of it (over a peak above the base line, under one
// below), and stacked outward from the band's base line on its other
// side, naming the point's foot on the base line (a value of a hogging
// end set under the base line stands under its station, and its leader,
// where it needs one, runs beside the hatching, not through it); a point
// on the base line, on both sides. As many as the diagram's 100 units
// hold, the nearest to its own row first, those within the band.
std::vector<LabelRow> bandRows(const FigureLabels& labels, double y, DrawPoint at, double base,
                               Band band) {
  const double h = labels.lineHeight(), step = h + labels.gap();
  // Clear of what it stands by by the gap a moved label keeps.
  const double clear = labels.gap();
  const int count = rowsWithin(100, step);
  std::vector<LabelRow> rows;
  rows.reserve(2 * static_cast<std::size_t>(count));
  auto over = [&](double from, DrawPoint names) {
    for (int i = 0; i < count; ++i) rows.push_back({from + clear + h + i * step, names});
  };
  auto under = [&](double from, DrawPoint names) {
    for (int i = 0; i < count; ++i) rows.push_back({from - clear - i * step, names});
  };
  const DrawPoint foot{at.x, base};
  if (at.y > base) {
    over(at.y, at);
    under(base, foot);
  } else if (at.y < base) {
    under(at.y, at);
    over(base, foot);
  } else {
    over(base, at);
    under(base, at);
  }
  std::stable_sort(rows.begin(), rows.end(), [y](const LabelRow& a, const LabelRow& b) {
    return std::abs(a.y - y) < std::abs(b.y - y);
  });
  return rowsWithinBand(std::move(rows), -h, band.bottom, band.top);
}

// The x at which the main window's panes draw a diagram.
constexpr double kPaneX0 = 1;

// Where a value label stands along the member: it begins just right of
// its point (x = 11 + 80 pos) while `test` (the x of the label's point as
// the diagram measures it on a pane, whose diagram starts at x = 1) lies
// left of 50, otherwise it ends at its point (x = 10 + 80 pos). The tests
// differ a little from label to label (the factor 90 for the largest moment
// and the smallest shear, the offset 6 for the largest shear) and are kept
// so. The printed page, which draws the diagram further right, sets its
// labels as the pane does: measured from the page's origin, every label
// would end at its point, and one at the member's start would stand left
// of the diagram, over its "M". The label names the point `at` of the
// curve; where another text or the drawing stands there it takes a row of
// its band (bandRows, about the band's base line).
void sideLabel(Figure& f, FigureLabels& labels, double test, double pos, double y,
               const std::string& text, DrawPoint at, double base, Band band) {
  const double x = test < 50 ? 11 + 80 * pos : 10 + 80 * pos - f.t.TextWidth(text);
  labels.add(text, x, y, at, bandRows(labels, y, at, base, band));
}

// The base line and the end marks of a band, which the labels keep clear
// of.
void band(Figure& f, FigureLabels& labels, double base, double markFrom, double markTo) {
  f.line(kLeft, base, 90, base);
  f.line(kLeft, markFrom, kLeft, markTo);
  f.line(90, markFrom, 90, markTo);
  labels.keepClearOfLine(kLeft, base, 90, base);
  labels.keepClearOfLine(kLeft, markFrom, kLeft, markTo);
  labels.keepClearOfLine(90, markFrom, 90, markTo);
}

void drawResultDiagram(const Model& m, Canvas& t, double x0, double y0,
                       int16_t printMode, const Plane& p) {
  Figure f(t, x0, y0);
  f.startResultDiagram(m, printMode, 100, 100);
  // The labels within the pane, or within the frame on the page.
  FigureLabels labels(f, printMode == 0 ? canvasArea(f) : LabelBox{-2, -2, 102, 102});

  t.ForeColor = kBlack;
  t.FontUnderline = true;
  f.print(2, 99, p.heading);
  labels.keepClear(2, 99, p.heading);
  t.FontUnderline = false;

  // Bending moment, positive values drawn downward.
  float pm = p.MMax > -p.MMin ? static_cast<float>(p.MMax) : -p.MMin;
  if (pm == 0) pm = 0.001f;
  band(f, labels, kMomentBase, 63, 90);
  t.ForeColor = kBlue;
  f.print(kLetterX, 78, "M");
  labels.keepClear(kLetterX, 78, "M");
  std::array<double, 51> y{};
  for (int j = 0; j <= 50; ++j) y[j] = kMomentBase - 12 * p.M[j] / pm;
  f.stationCurve(kLeft, kStep, y, true, kMomentBase);
  labels.keepClearOfCurve(kLeft, kStep, y, kMomentBase);

  // The extremes first, then the zero points: where they meet, the values
  // keep their places.
  auto along = [](float pos) { return kLeft + 80 * pos; };
  const double sagging = kMomentBase - 12 * p.MMax / pm;
  const double hogging = kMomentBase + 12 * std::abs(p.MMin) / pm;
  sideLabel(f, labels, kPaneX0 + 11 + 90 * p.MMaxPos, p.MMaxPos, sagging, fmt(m, p.MMax, "#0.0"),
            {along(p.MMaxPos), sagging}, kMomentBase, kMomentBand);
  sideLabel(f, labels, kPaneX0 + 11 + 80 * p.MMinPos, p.MMinPos, hogging + 5,
            fmt(m, p.MMin, "#0.0"), {along(p.MMinPos), hogging}, kMomentBase, kMomentBand);

  // Shear, positive values drawn upward.
  t.ForeColor = kBlack;
  band(f, labels, kShearBase, 28, 54);
  t.ForeColor = kRed;
  f.print(kLetterX, 43, "V");
  labels.keepClear(kLetterX, 43, "V");
  float pv = -p.VMin >= p.VMax ? -p.VMin : p.VMax;
  if (pv == 0) pv = 0.0001f;
  for (int j = 0; j <= 50; ++j) y[j] = kShearBase + 12 * p.V[j] / pv;
  f.stationCurve(kLeft, kStep, y, true, kShearBase);
  labels.keepClearOfCurve(kLeft, kStep, y, kShearBase);
  const double lowest = kShearBase - 12 * std::abs(p.VMin) / pv;
  const double highest = kShearBase + 12 * std::abs(p.VMax) / pv;
  sideLabel(f, labels, kPaneX0 + 11 + 90 * p.VMinPos, p.VMinPos, lowest, fmt(m, p.VMin, "#0.0"),
            {along(p.VMinPos), lowest}, kShearBase, kShearBand);
  sideLabel(f, labels, kPaneX0 + 6 + 80 * p.VMaxPos, p.VMaxPos, highest + 5,
            fmt(m, p.VMax, "#0.0"), {along(p.VMaxPos), highest}, kShearBase, kShearBand);

  t.ForeColor = kBlue;
  for (int k : {1, 2}) {
    const float pos = k == 1 ? p.MZeroPos1 : p.MZeroPos2;
    if (pos == 0) continue;
    const std::string text = "x=" + fmt(m, static_cast<float>(m.L * pos), "#0.000 m");
    // The first zero point's label begins at it, the second's ends at it.
    const double x = along(pos) - (k == 1 ? 0 : t.TextWidth(text));
    const DrawPoint at{along(pos), kMomentBase};
    labels.add(text, x, 82, at, bandRows(labels, 82, at, kMomentBase, kMomentBand));
  }

  // Deflection, downward positive; the base line drops to y = 10 when the
  // member deflects upward only (or not at all), so the curve stays inside.
  t.ForeColor = kBlack;
  const double base = p.DMax > 0 ? 20 : 10;
  f.line(kLeft, base, 90, base);
  f.line(kLeft, 10, kLeft, 20);
  f.line(90, 10, 90, 20);
  labels.keepClearOfLine(kLeft, base, 90, base);
  labels.keepClearOfLine(kLeft, 10, kLeft, 20);
  labels.keepClearOfLine(90, 10, 90, 20);
  const float pd = p.DMax > -p.DMin ? static_cast<float>(p.DMax) : -p.DMin;
  for (int j = 0; j <= 50; ++j) y[j] = pd != 0 ? base - 10 * p.D[j] / pd : base;
  f.stationCurve(kLeft, kStep, y, false);
  labels.keepClearOfCurve(kLeft, kStep, y);

  const double D = p.DMax > std::abs(p.DMin) ? p.DMax : p.DMin;
  std::string text = "Deflection: " + fmt(m, D, "#0.0") + " mm  = l/";
  if (D != 0) text += fmt(m, std::abs(1000 * m.L / D), "#0");
  f.print(20, 8, text);
  labels.keepClear(20, 8, text);
  labels.print();
}

}  // namespace

void drawMyVzDeflection(const Model& m, Canvas& t, double x0, double y0,
                        int16_t printMode) {
  drawResultDiagram(m, t, x0, y0, printMode,
                    {"My/Vz/Deflection (kNm/kN/mm)", m.resultMy, m.resultVz, m.resultDz,
                     m.MyMax, m.MyMin, m.MyMaxPos, m.MyMinPos, m.MyZeroPos1, m.MyZeroPos2,
                     m.VzMax, m.VzMin, m.VzMaxPos, m.VzMinPos, m.DzMax, m.DzMin});
}

void drawMzVyDeflection(const Model& m, Canvas& t, double x0, double y0,
                        int16_t printMode) {
  drawResultDiagram(m, t, x0, y0, printMode,
                    {"Mz/Vy/Deflection (kNm/kN/mm)", m.resultMz, m.resultVy, m.resultDy,
                     m.MzMax, m.MzMin, m.MzMaxPos, m.MzMinPos, m.MzZeroPos1, m.MzZeroPos2,
                     m.VyMax, m.VyMin, m.VyMaxPos, m.VyMinPos, m.DyMax, m.DyMin});
}

}  // namespace membrix
