#include "graphics/result_diagram.h"

#include <cmath>
#include <string>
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

// The rows a label of the 100-unit area may take besides its own, each a
// line apart, first on the side `away` points to.
std::vector<LabelRow> furtherRows(const FigureLabels& labels, double y, DrawPoint at, double away) {
  const double step = labels.lineHeight() + labels.gap();
  return rowsAround(y, at, away * step, rowsWithin(100, step));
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
// curve; where another text stands there it takes a further row, first on
// the side `away` points to (+1 up, -1 down).
void sideLabel(Figure& f, FigureLabels& labels, double test, double pos, double y,
               const std::string& text, DrawPoint at, double away) {
  const double x = test < 50 ? 11 + 80 * pos : 10 + 80 * pos - f.t.TextWidth(text);
  labels.add(text, x, y, at, furtherRows(labels, y, at, away));
}

// The base line and the end marks of a band.
void band(Figure& f, double base, double markFrom, double markTo) {
  f.line(kLeft, base, 90, base);
  f.line(kLeft, markFrom, kLeft, markTo);
  f.line(90, markFrom, 90, markTo);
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
  band(f, kMomentBase, 63, 90);
  t.ForeColor = kBlue;
  f.print(kLetterX, 78, "M");
  labels.keepClear(kLetterX, 78, "M");
  std::array<double, 51> y{};
  for (int j = 0; j <= 50; ++j) y[j] = kMomentBase - 12 * p.M[j] / pm;
  f.stationCurve(kLeft, kStep, y, true, kMomentBase);

  // The extremes first, then the zero points: where they meet, the values
  // keep their places.
  auto along = [](float pos) { return kLeft + 80 * pos; };
  const double sagging = kMomentBase - 12 * p.MMax / pm;
  const double hogging = kMomentBase + 12 * std::abs(p.MMin) / pm;
  sideLabel(f, labels, kPaneX0 + 11 + 90 * p.MMaxPos, p.MMaxPos, sagging, fmt(m, p.MMax, "#0.0"),
            {along(p.MMaxPos), sagging}, -1);
  sideLabel(f, labels, kPaneX0 + 11 + 80 * p.MMinPos, p.MMinPos, hogging + 5,
            fmt(m, p.MMin, "#0.0"), {along(p.MMinPos), hogging}, 1);

  // Shear, positive values drawn upward.
  t.ForeColor = kBlack;
  band(f, kShearBase, 28, 54);
  t.ForeColor = kRed;
  f.print(kLetterX, 43, "V");
  labels.keepClear(kLetterX, 43, "V");
  float pv = -p.VMin >= p.VMax ? -p.VMin : p.VMax;
  if (pv == 0) pv = 0.0001f;
  for (int j = 0; j <= 50; ++j) y[j] = kShearBase + 12 * p.V[j] / pv;
  f.stationCurve(kLeft, kStep, y, true, kShearBase);
  const double lowest = kShearBase - 12 * std::abs(p.VMin) / pv;
  const double highest = kShearBase + 12 * std::abs(p.VMax) / pv;
  sideLabel(f, labels, kPaneX0 + 11 + 90 * p.VMinPos, p.VMinPos, lowest, fmt(m, p.VMin, "#0.0"),
            {along(p.VMinPos), lowest}, -1);
  sideLabel(f, labels, kPaneX0 + 6 + 80 * p.VMaxPos, p.VMaxPos, highest + 5,
            fmt(m, p.VMax, "#0.0"), {along(p.VMaxPos), highest}, 1);

  t.ForeColor = kBlue;
  for (int k : {1, 2}) {
    const float pos = k == 1 ? p.MZeroPos1 : p.MZeroPos2;
    if (pos == 0) continue;
    const std::string text = "x=" + fmt(m, static_cast<float>(m.L * pos), "#0.000 m");
    // The first zero point's label begins at it, the second's ends at it.
    const double x = along(pos) - (k == 1 ? 0 : t.TextWidth(text));
    const DrawPoint at{along(pos), kMomentBase};
    labels.add(text, x, 82, at, furtherRows(labels, 82, at, 1));
  }

  // Deflection, downward positive; the base line drops to y = 10 when the
  // member deflects upward only (or not at all), so the curve stays inside.
  t.ForeColor = kBlack;
  const double base = p.DMax > 0 ? 20 : 10;
  f.line(kLeft, base, 90, base);
  f.line(kLeft, 10, kLeft, 20);
  f.line(90, 10, 90, 20);
  const float pd = p.DMax > -p.DMin ? static_cast<float>(p.DMax) : -p.DMin;
  for (int j = 0; j <= 50; ++j) y[j] = pd != 0 ? base - 10 * p.D[j] / pd : base;
  f.stationCurve(kLeft, kStep, y, false);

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
