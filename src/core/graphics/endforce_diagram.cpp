#include "graphics/endforce_diagram.h"

#include <cmath>
#include <string>

#include "base/number_format.h"
#include "graphics/figure.h"
#include "graphics/label_layout.h"
#include "model/model.h"

namespace membrix {

namespace {

// The station step: 70 units over 50 steps from x = 15.
constexpr double kLeft = 15, kRight = 85, kStep = 1.4;
constexpr double kMomentBase = 55, kShearBase = 20;

// The bands the two diagrams and their end values keep to, within the
// frame (-2 to 72): the moment's above the shear's box, the shear's below
// the moment's, so that a value stands by its own line, not in the other
// diagram (the gap between the boxes, with the moment's title, is
// either's).
struct Band {
  double bottom, top;
};
constexpr Band kMomentBand{kShearBase + 10, 72}, kShearBand{-2, kMomentBase - 10};

struct Plane {
  const char* momentTitle;
  const char* shearTitle;
  const Arr<float, 50>& M;
  const Arr<float, 50>& V;
  double MStart;
  float MEnd;
  float VStart, VEnd;
  double shearLabelRaise;  // above the ends of the shear line
};

std::string endValue(const Model& m, double v) {
  return fmt(m, v, std::abs(v) > 1000 ? "#0" : "#0.0");
}

// The larger magnitude of the two ends: the height of the line's peak.
float peak(float start, float end) {
  return std::abs(start) > std::abs(end) ? std::abs(start) : std::abs(end);
}

// One band: the line over the stations with its hatching, the title, the
// two end values `raise` above the line's ends (placed with the diagram's
// other labels, clear of the line, its hatching and the box), then the box
// and the base line. `sign` is -1 for a band whose positive values are
// drawn downward. The line is drawn in `colour`, the title blue, the rest
// black; the moment's title follows its line, the shear's comes before it.
void drawBand(const Model& m, Figure& f, FigureLabels& labels, const Arr<float, 50>& curve,
              double start, double end, double base, Band band, double sign, double raise,
              Colour colour, const char* title, bool titleFirst) {
  Canvas& t = f.t;
  const float pk = peak(static_cast<float>(start), static_cast<float>(end));
  // With both ends 0 the line lies on the base line.
  auto level = [&](double v) { return pk != 0 ? base + sign * 10 * v / pk : base; };
  auto drawTitle = [&] {
    t.ForeColor = kBlue;
    f.print(kLeft, base - 11, title);
    labels.keepClear(kLeft, base - 11, title);
    t.ForeColor = kBlack;
  };

  if (titleFirst) drawTitle();
  t.ForeColor = colour;
  std::array<double, 51> y{};
  for (int j = 0; j <= 50; ++j) y[j] = level(curve[j]);
  f.stationCurve(kLeft, kStep, y, true, base);
  labels.keepClearOfCurve(kLeft, kStep, y, base);
  if (!titleFirst) drawTitle();

  t.ForeColor = kBlack;
  // Where another text stands at its place, a value takes a further row
  // a line above or below, as far as the diagram's 70 units reach within
  // its band.
  const double step = labels.lineHeight() + labels.gap();
  const int rows = rowsWithin(70, step);
  auto further = [&](double y, DrawPoint at) {
    return rowsWithinBand(rowsAround(y, at, step, rows), -labels.lineHeight(), band.bottom,
                          band.top);
  };
  const std::string first = endValue(m, start), last = endValue(m, end);
  const DrawPoint atStart{kLeft, level(start)}, atEnd{kRight, level(end)};
  const double yStart = level(start) + raise, yEnd = level(end) + raise;
  labels.add(first, kLeft - 1 - t.TextWidth(first), yStart, atStart, further(yStart, atStart));
  labels.add(last, kRight + 1, yEnd, atEnd, further(yEnd, atEnd));
  f.box(kLeft, base - 10, kRight, base + 10);
  f.line(kLeft, base, kRight, base);
  // The labels keep clear of the box's edges and the base line.
  for (const double level : {base - 10, base, base + 10})
    labels.keepClearOfLine(kLeft, level, kRight, level);
  for (const double end : {kLeft, kRight})
    labels.keepClearOfLine(end, base - 10, end, base + 10);
}

void drawEndforceDiagram(const Model& m, Canvas& t, double x0, double y0,
                         int16_t printMode, const Plane& p) {
  Figure f(t, x0, y0);
  f.startResultDiagram(m, printMode, 100, 70);
  // The labels within the pane, or within the frame on the page.
  FigureLabels labels(f, printMode == 0 ? canvasArea(f) : LabelBox{-2, -2, 102, 72});

  drawBand(m, f, labels, p.M, p.MStart, p.MEnd, kMomentBase, kMomentBand, -1, 2, kRed,
           p.momentTitle, false);
  drawBand(m, f, labels, p.V, p.VStart, p.VEnd, kShearBase, kShearBand, 1, p.shearLabelRaise,
           kGreen, p.shearTitle, true);
  labels.print();
}

}  // namespace

void drawMyVz(const Model& m, Canvas& t, double x0, double y0, int16_t printMode) {
  const EndForces& e = m.analysisEndForces;
  drawEndforceDiagram(m, t, x0, y0, printMode,
                      {"Bending moment (My, kNm)", "Shear (Vz, kN)", m.resultMy, m.resultVz,
                       m.MyAtStart, m.MyAtEnd, e.VzEndforce[1], e.VzEndforce[2], 0});
}

void drawMzVy(const Model& m, Canvas& t, double x0, double y0, int16_t printMode) {
  const EndForces& e = m.analysisEndForces;
  drawEndforceDiagram(m, t, x0, y0, printMode,
                      {"Bending moment (Mz, kNm)", "Shear (Vy, kN)", m.resultMz, m.resultVy,
                       m.MzAtStart, m.MzAtEnd, e.VyEndforce[1], e.VyEndforce[2], 2});
}

}  // namespace membrix
