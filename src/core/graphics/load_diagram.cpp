#include "graphics/load_diagram.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/load_tables.h"
#include "base/number_format.h"
#include "graphics/figure.h"
#include "graphics/load_split.h"
#include "model/model.h"

namespace membrix {

namespace {

// Positions relative to the diagram's corner: the lateral elevation spans
// xL to xR (800 units for the member length), the axial one xA1 to xA2.
constexpr double xL = 100, xR = 900, xM = (xL + xR) / 2;
constexpr double xA1 = 250, xA2 = 750;

// One centimetre of member per hatching line; beyond this many lines (a
// member of some kilometres) the hatching thins out instead of running on.
constexpr double kMaxHatchLines = 200000;

// What differs between the z and the y diagram.
struct Plane {
  const float* sums[3];                 // uniform loads G, Q1, Q2
  const Arr<float, 4>* trapezoids[6];   // q1 G, q2 G, q1 Q1, q2 Q1, q1 Q2, q2 Q2
  const Arr<float, 9>* pointLoads[3];
  const Arr<float, 9>* moments[3];
  int16_t* flag;                        // loadsInZ or loadsInY
  double uniformHeight;                 // what the uniform layer adds to b
  double titleRaise;                    // b raised before "Lateral Load"
  bool axial;                           // the z diagram's axial part
};

// The support symbols of the two elevations; `base` is the bottom edge of
// the member bar.
struct SupportSizes {
  double wallBelow, wallAbove;  // wall of a fixed end, below and above base
  double stroke;                // the four strokes of a fixed end
  bool strokesFromWall;         // a left stroke drawn from the wall outward
  double leftGround;            // left spring: ground line from x - this
  bool leftPostDown;            // left spring: post drawn from the top down
  double rightPostSpringSpring; // right spring's post from x in case 3
};
// Lateral elevation and axial elevation.
constexpr SupportSizes kLateral{30, 50, 30, true, 45, true, 24};
constexpr SupportSizes kAxial{20, 25, 20, false, 44, false, 26};

// The symbols at the ends `left` and `right` of a member bar whose bottom
// edge is `base`, all black.
void supports(Figure& f, const SupportSizes& z, int16_t supportCase,
              double left, double right, double base) {
  auto fixed = [&](double x, double strokeFrom, double strokeTo) {
    f.line(x, base - z.wallBelow, x, base + z.wallAbove);
    f.strokes(strokeFrom, strokeTo, base - 20, 15, 4);
  };
  SupportSymbols s;
  s.pin = [&] {
    f.disc(left, base - 10, 10);
    f.line(left - 50, base - 20, left + 50, base - 20);
  };
  s.triangle = [&] {
    f.rowsCentred(right, base - 20, 1, 20, -1, 0, 20);  // apex at (right, base)
    f.line(right - 50, base - 20, right + 50, base - 20);
  };
  s.fixedLeft = [&] {
    if (z.strokesFromWall)
      fixed(left, left, left - z.stroke);
    else
      fixed(left, left - z.stroke, left);
  };
  s.fixedRight = [&] { fixed(right, right, right + z.stroke); };
  s.springLeft = [&] {
    const double x = left;
    f.coil(base, x - 20, 20, x - 25, 15, x - 17, 7);
    f.line(x - z.leftGround, base - 25, x - z.leftGround + 40, base - 25);
    if (z.leftPostDown)
      f.line(x - 24, base + 5, x - 24, base - 25);
    else
      f.line(x - 24, base - 25, x - 24, base + 5);
  };
  s.springRight = [&] {
    const double x = right;
    const double post = supportCase == support::SpringSpring ? z.rightPostSpringSpring : 26;
    f.coil(base, x + 20, 20, x + 25, 15, x + 17, 7);
    f.line(x + 6, base - 25, x + 46, base - 25);
    f.line(x + post, base - 25, x + post, base + 5);
  };
  drawSupports(supportCase, s);
}

// The length axis under the member, with its ticks and the length label
// centred under the middle.
void lengthAxis(const Model& m, Figure& f, double b) {
  f.line(xL, b - 50, xR + 50, b - 50);
  f.line(xR + 50, b - 50, xR + 30, b - 70);
  f.line(xR + 50, b - 50, xR + 30, b - 30);
  f.disc(xL, b - 50, 6);
  f.print(xR + 50, b - 70, "x");
  f.line(xL, b - 30, xL, b - 75);
  f.line(xM, b - 50, xM, b - 75);
  f.line(xR, b - 50, xR, b - 75);
  for (int i = 1; i <= 9; ++i) {
    if (i == 5) continue;
    const double x = xL + i * (xR - xL) / 10;
    f.line(x, b - 50, x, b - 65);
  }
  const std::string length = fmt(m, m.L, "#0.000");
  f.print(xM - f.t.TextWidth(length) / 2, b - 90, length);
}

// One diagram's drawing state while the layers are stacked.
struct Layers {
  const Model& m;
  const Plane& plane;
  Figure& f;
  double b;            // running baseline
  double wI = 0;       // width of "I" at 7 pt
  std::string buffer;  // the text of the last label built

  // Where a load position x (m) stands on the lateral elevation.
  double p(double x) const { return xL + 800 * x / m.L; }
  void drewLoad() { *plane.flag = 1; }

  void uniform();
  void trapezoids();
  // Point loads (moment false) or concentrated moments of the rows that the
  // split arrays of their group select.
  void concentrated(const Arr<float, 9>* const (&split)[3], bool moment);
  void axial();
};

void Layers::uniform() {
  const float g = *plane.sums[0], q1 = *plane.sums[1], q2 = *plane.sums[2];
  if (g == 0 && q1 == 0 && q2 == 0) return;
  drewLoad();
  Canvas& t = f.t;
  t.FillColor = kLightGrey;
  f.box(xL, b, xR, b + 40);
  buffer.clear();
  if (g != 0) buffer = fmt(m, g, "#0.0") + "(G)";
  if (q1 != 0) buffer += "  " + fmt(m, q1, "#0.0") + "(Q1)";
  if (q2 != 0) buffer += "  " + fmt(m, q2, "#0.0") + "(Q2)";
  f.print(xL, b - 5, buffer);
  b += plane.uniformHeight;
}

void Layers::trapezoids() {
  // The largest ordinate of the direction is 40 units high.
  double qmax = 0;
  for (int i = 1; i <= 3; ++i)
    for (const auto* a : plane.trapezoids)
      if (std::abs((*a)[i]) > qmax) qmax = std::abs((*a)[i]);

  Canvas& t = f.t;
  double height = 0;
  for (int i = 1; i <= 3; ++i) {
    bool selected = false;
    for (const auto* a : plane.trapezoids) selected = selected || (*a)[i] != 0;
    if (!selected) continue;
    drewLoad();
    height = 120;
    const Loads& w = m.analysisLoads;
    const double q1 = w.loadQt1[i], q2 = w.loadQt2[i];
    const double x1 = w.loadQtX1[i], x2 = w.loadQtX2[i];
    if (q1 == 0 && q2 == 0) continue;

    // Hatching: one vertical line per centimetre of member from x1 to x2,
    // as high as the load there; s in kN/m per centimetre.
    const double s = x2 != x1 ? (q2 - q1) / ((x2 - x1) * 100) : 0;
    const double k1 = 100 * x1, lines = std::floor(100 * x2 - k1) + 1;
    t.ForeColor = kLightGrey;
    if (lines >= 1 && std::isfinite(lines)) {
      const double step = std::max(1.0, std::ceil(lines / kMaxHatchLines));
      for (double j = 0; j < lines; j += step) {
        const double x = xL + 8 * (k1 + j) / m.L;
        f.line(x, b, x, b + 40 * std::abs(q1 + j * s) / qmax);
      }
    }
    t.ForeColor = kBlack;

    const double p1 = p(x1), p2 = p(x2);
    const double h1 = 40 * std::abs(q1) / qmax, h2 = 40 * std::abs(q2) / qmax;
    f.line(p1, b, p1, b + h1);
    f.line(p1, b + h1, p2, b + h2);
    f.line(p2, b + h2, p2, b);
    f.line(p2, b, p1, b);

    // Values at both ends (one when they are equal), the category centred
    // on the trapezoid less half the last value label.
    buffer = fmt(m, q1, "#0.0");
    f.print(p1, b, buffer);
    if (q1 != q2) {
      buffer = fmt(m, q2, "#0.0");
      f.print(p2 - t.TextWidth(buffer), b, buffer);
    }
    const std::string category = std::string("(") + loadCategoryName(w.loadQtCategory[i]) + ")";
    f.print(p((x1 + x2) / 2) - t.TextWidth(buffer) / 2, b, category);
  }
  b += height;
}

void Layers::concentrated(const Arr<float, 9>* const (&split)[3], bool moment) {
  double height = 0;
  for (int i = 1; i <= 8; ++i) {
    if ((*split[0])[i] == 0 && (*split[1])[i] == 0 && (*split[2])[i] == 0) continue;
    drewLoad();
    height = moment ? 140 : 120;
    // Drawn alike for both signs; the label shows the sign.
    const Loads& w = m.analysisLoads;
    const double x = p(w.loadPMX[i]);
    double labelX;
    if (moment) {
      // An arc turning clockwise, its head at the right end.
      f.arc(x, b + 2, 35, 0.15, kPiSingle);
      f.rowsCentred(x + 35, b, 1, 0, 1, 0, 12);
      labelX = x;
    } else {
      // An arrow pointing down; its label one "I" further left.
      f.line(x, b + 2, x, b + 50);
      f.rowsCentred(x, b, 1, 0, 1, 0, 12);
      labelX = x - wI;
    }
    buffer = fmt(m, w.loadPMValue[i], "#0.0") + "(" + loadCategoryName(w.loadPMCategory[i]) + ")";
    f.print(labelX - f.t.TextWidth(buffer) / 2, b, buffer);
  }
  b += height;
}

void Layers::axial() {
  const float g = m.loadSumNG, q1 = m.loadSumNQ1, q2 = m.loadSumNQ2;
  if (g == 0 && q1 == 0 && q2 == 0) return;
  Canvas& t = f.t;
  const double a = b + 70;  // bottom edge of the axial member bar
  t.ForeColor = kBlue;
  t.FillColor = kBlue;
  f.box(xA1, a, xA2, a + 20);
  t.ForeColor = kBlack;
  t.FillColor = kBlack;
  supports(f, kAxial, m.supportCase, xA1, xA2, a);

  // The arrow points at the member whatever the sign.
  const ArrowEnd end = axialArrowEnd(m.supportCase);
  if (end != ArrowEnd::None) {
    const bool atStart = end == ArrowEnd::Start;
    if (atStart) {
      f.line(60, b + 75, 200, b + 75);
      f.columnsCentred(200, -1, b + 74, 0, 0.5, 1, 25);
    } else {
      f.line(800, b + 75, 940, b + 75);
      f.columnsCentred(800, 1, b + 74, 0, 0.5, 1, 25);
    }
    buffer.clear();
    if (g != 0) buffer = fmt(m, g, "#0.0") + " (G) ";
    if (q1 != 0) buffer += "+" + fmt(m, q1, "#0.0") + " (Q1) ";
    if (q2 != 0) buffer += "+" + fmt(m, q2, "#0.0") + " (Q2) ";
    f.print(atStart ? 40 : 825, b + 150, buffer);
  }

  b += 250;
  f.heading(20, b, "Axial Load");
  t.FontSize = 7;
}

int16_t drawLoadDiagram(Model& m, Canvas& t, double x0, double y0,
                        int16_t printMode, const Plane& plane) {
  // A family that carries no lateral load (the T) has no lateral part: its
  // title over a member without loads stood as an empty block. Its axial
  // part takes that place, its member bar where the lateral one stands, in
  // a frame of its own height on the page.
  const bool lateralPart = !plane.axial || carriesLateralLoads(m.sectionType);
  Figure f(t, x0, y0);
  f.startDiagram(fill_style::Solid);
  if (printMode == 0) {
    f.scalePane(m, 1000, 1000);
  } else {
    f.pageFrame(-20, -20, 1020, lateralPart ? 1040 : kAxialOnlyHeight - 20);
  }

  *plane.flag = 0;
  Layers layers{m, plane, f, lateralPart ? 150.0 : 80.0, 0, {}};

  if (lateralPart) {
    t.ForeColor = kBlue;
    t.FillColor = kBlue;
    f.box(xL, layers.b, xR, layers.b + 20);
    t.ForeColor = kBlack;
    t.FillColor = kBlack;
    supports(f, kLateral, m.supportCase, xL, xR, layers.b);
    lengthAxis(m, f, layers.b);
    layers.wI = t.TextWidth("I");

    layers.b += 80;
    layers.buffer.clear();
    layers.uniform();
    layers.trapezoids();
    layers.concentrated(plane.pointLoads, false);
    layers.concentrated(plane.moments, true);

    layers.b += plane.titleRaise;
    f.heading(20, layers.b, "Lateral Load");
    t.FontSize = 7;
  }

  if (plane.axial) layers.axial();
  return *plane.flag;
}

}  // namespace

int16_t drawLoadZ(Model& m, Canvas& t, double x0, double y0, int16_t printMode) {
  const Plane z{{&m.loadSumQzG, &m.loadSumQzQ1, &m.loadSumQzQ2},
                {&m.splitQt1ZG, &m.splitQt2ZG, &m.splitQt1ZQ1, &m.splitQt2ZQ1,
                 &m.splitQt1ZQ2, &m.splitQt2ZQ2},
                {&m.splitPZG, &m.splitPZQ1, &m.splitPZQ2},
                {&m.splitMyG, &m.splitMyQ1, &m.splitMyQ2},
                &m.loadsInZ,
                100,
                20,
                true};
  return drawLoadDiagram(m, t, x0, y0, printMode, z);
}

int16_t drawLoadY(Model& m, Canvas& t, double x0, double y0, int16_t printMode) {
  const Plane y{{&m.loadSumQyG, &m.loadSumQyQ1, &m.loadSumQyQ2},
                {&m.splitQt1YG, &m.splitQt2YG, &m.splitQt1YQ1, &m.splitQt2YQ1,
                 &m.splitQt1YQ2, &m.splitQt2YQ2},
                {&m.splitPYG, &m.splitPYQ1, &m.splitPYQ2},
                {&m.splitMzG, &m.splitMzQ1, &m.splitMzQ2},
                &m.loadsInY,
                120,
                0,
                false};
  return drawLoadDiagram(m, t, x0, y0, printMode, y);
}

}  // namespace membrix
