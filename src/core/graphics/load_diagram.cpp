#include "graphics/load_diagram.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "analysis/load_tables.h"
#include "base/number_format.h"
#include "base/pi.h"
#include "graphics/figure.h"
#include "graphics/label_layout.h"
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

  // Which loads of each layer the split selected.
  bool hasUniform() const { return *sums[0] != 0 || *sums[1] != 0 || *sums[2] != 0; }
  bool trapezoidSelected(int i) const {
    for (const auto* a : trapezoids)
      if ((*a)[i] != 0) return true;
    return false;
  }
  bool hasTrapezoids() const {
    return trapezoidSelected(1) || trapezoidSelected(2) || trapezoidSelected(3);
  }
  static bool concentratedSelected(const Arr<float, 9>* const (&split)[3], int i) {
    return (*split[0])[i] != 0 || (*split[1])[i] != 0 || (*split[2])[i] != 0;
  }
  static bool hasConcentrated(const Arr<float, 9>* const (&split)[3]) {
    for (int i = 1; i <= 8; ++i)
      if (concentratedSelected(split, i)) return true;
    return false;
  }
};

// Whether the diagram has its lateral part: a family that carries no
// lateral load (the T) has the axial part alone.
bool lateralPart(const Model& m, const Plane& plane) {
  return !plane.axial || carriesLateralLoads(m.sectionType);
}

// The diagram's flag: 1 where its lateral part draws a load of any layer.
int16_t lateralLoadFlag(const Model& m, const Plane& plane) {
  const bool loaded = plane.hasUniform() || plane.hasTrapezoids() ||
                      Plane::hasConcentrated(plane.pointLoads) ||
                      Plane::hasConcentrated(plane.moments);
  return lateralPart(m, plane) && loaded ? 1 : 0;
}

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

// A label of a layer, wanted at (x, y) from the layer's base line: below
// the load it names (its point `below`; a trapezoid's in its lane, a row
// further down for each lane above it), or, where that row is taken, in
// the rows above the layer's drawing (naming `above`) or further below.
struct LayerLabel {
  std::string text;
  double x, y;
  DrawPoint below, above;
};

// The labels of one layer, in the order of their points along the member
// (a row taken from the left); `top` is the height of the layer's drawing.
void addLayerLabels(FigureLabels& labels, std::vector<LayerLabel> pending, double top) {
  // (A position that is no number sorts last, keeping the order strict.)
  auto along = [](const LayerLabel& l) {
    return std::isnan(l.below.x) ? std::numeric_limits<double>::infinity() : l.below.x;
  };
  std::stable_sort(pending.begin(), pending.end(),
                   [&](const LayerLabel& a, const LayerLabel& b) { return along(a) < along(b); });
  const double step = labels.lineHeight() + labels.gap();
  // As many further rows as the layer has labels: each can find one.
  const int count = static_cast<int>(pending.size());
  for (LayerLabel& l : pending) {
    std::vector<LabelRow> rows;
    for (int k = 0; k < count; ++k) {
      rows.push_back({top + (k + 1) * step, l.above});
      rows.push_back({l.y - (k + 1) * step, l.below});
    }
    labels.add(std::move(l.text), l.x, l.y, l.below, std::move(rows));
  }
}

// The moments' arcs: each a circle of radius 35 across from its point,
// drawn round (as high on the canvas as it is wide, whatever the figure's
// ky), 2 over its lane's base line, its head on its right end, 12 wide to
// either side.
//
// Moments far enough apart stand side by side on the layer's base line,
// each label centred under its arc. Where arcs would be drawn over one
// another (two moments 0.15 m apart on 5 m) or their labels would stand on
// one another, a label moved to a row over or under the layer reached its
// arc only by a leader through the arcs of the others. There the moments
// take lanes one over the other instead, each label beside its own arc in
// the arc's lane: right of its head, or left of the arc where the diagram
// ends on the right. A lane is as high as its arcs or its labels, whichever
// is higher, and a gap; a moment takes the first lane (from the base line
// up) where its arc and label stand clear of those there, four blanks from
// them (twice the gap of two labels in a row, so that a label between two
// arcs reads as its own arc's). No leader is needed, and none crosses an
// arc; eight moments take no more height than the rows of eight labels.
constexpr double kArcRadius = 35, kArcFoot = 2, kArcHead = 12, kArcTop = 37;
struct Arcs {
  double top = kArcTop;       // the height of a lane's arc over its base line
  double step = 0;            // from one lane's base line to the next
  double band = kArcTop;      // a lane's own height: its arcs or its labels
  std::array<int, 9> lane{};  // of each moment row
  // Of each moment row where the arcs take lanes: 1 its label right of its
  // arc, -1 left of it; 0 under its arc, centred.
  std::array<int, 9> side{};
  int lanes = 1;
  bool beside = false;        // the labels beside their arcs, in lanes

  // What the lanes over the first add to the layer's height.
  double furtherLanes() const { return (lanes - 1) * step; }
  // The top of the highest lane's drawing over the layer's base line.
  double highestArc() const { return (beside ? band : top) + furtherLanes(); }
};

// Where each part of a diagram stands, for the heights its labels need:
// each layer at least its own height above the one before (the places of
// a diagram whose labels need no more room), higher where its labels take
// further rows.
struct Stack {
  double ky = 1;          // the figure's heights drawn that much smaller
  double size = 7;        // the labels' font size (points)
  double base = 150;      // bottom edge of the member bar
  double bases[4]{};      // the layers' base lines (uniform, trapezoids, point loads, moments)
  double title = 0;       // "Lateral Load"
  double axial = 0;       // the axial part's base line (the title's y)
  double axialLabel = 0;  // the top of the axial loads' label
  double axialTitle = 0;  // "Axial Load"
  double top = 0;         // the top of the highest text
  Arcs arcs;              // the moments' lanes at this ky
  // Each layer's labels, laid out for these heights about its base line:
  // printed where the layer stands, not laid out again.
  std::array<PlacedLabels, 4> labels;
};

// One diagram's layers: what each draws from its base line, its labels,
// and where they stack.
struct Layers {
  const Model& m;
  const Plane& plane;
  Canvas& t;
  double x0, y0;
  LabelBox area;       // where every label stands, in the figure's units across

  // Where a load position x (m) stands on the lateral elevation.
  double p(double x) const { return xL + 800 * x / m.L; }

  bool trapezoidSelected(int i) const { return plane.trapezoidSelected(i); }
  static bool concentratedSelected(const Arr<float, 9>* const (&split)[3], int i) {
    return Plane::concentratedSelected(split, i);
  }
  double qmax() const {
    double q = 0;
    for (int i = 1; i <= 3; ++i)
      for (const auto* a : plane.trapezoids)
        if (std::abs((*a)[i]) > q) q = std::abs((*a)[i]);
    return q;
  }

  // The layers in their order, each with its own height (what it takes
  // where its labels need no more room) and the height of its drawing.
  struct Kind {
    bool present;
    double height, top;
  };
  // The moments' layer grows by its further lanes.
  std::array<Kind, 4> kinds(const Arcs& arcs) const {
    return {{{plane.hasUniform(), plane.uniformHeight, 40},
             {plane.hasTrapezoids(), 120, 40},
             {Plane::hasConcentrated(plane.pointLoads), 120, 50},
             {Plane::hasConcentrated(plane.moments), 140 + arcs.furtherLanes(),
              arcs.highestArc()}}};
  }
  // The moments' arcs on a figure of this ky, with `room` of the room
  // between their lanes (Layers::stackAt).
  Arcs arcs(const Figure& f, double room) const;

  // Each layer's labels on a figure standing at its base line.
  void labels(int layer, FigureLabels& out, const Arcs& arcs) const;
  void uniformLabels(FigureLabels& out) const;
  void trapezoidLabels(FigureLabels& out) const;
  void concentratedLabels(FigureLabels& out, const Arr<float, 9>* const (&split)[3],
                          const Arcs* arcs) const;
  // The axial loads' label.
  std::string axialText() const;

  // Where everything stands with heights drawn ky times smaller and
  // `room` of the room between the parts (1 all of it, 0 none: each part
  // then stands on the one below, its labels clear by their gap).
  Stack stackAt(double ky, double room, double size = 7) const;
  // The stack that keeps every text and line within the diagram's 1000
  // units of height (see there).
  Stack stack() const;
  // The axial part alone, its base line at `at` (a family without lateral
  // loads).
  Stack axialOnly(double at) const;
  void placeAxial(Stack& s, double at, double h7, double h9, double gap, double room) const;

  // Drawing each part at its place.
  void uniform(Figure& f) const;
  void trapezoids(Figure& f) const;
  void concentrated(Figure& f, const Arr<float, 9>* const (&split)[3], const Arcs* arcs) const;
  void axial(Figure& f, const Stack& s) const;
};

void Layers::uniformLabels(FigureLabels& out) const {
  const float g = *plane.sums[0], q1 = *plane.sums[1], q2 = *plane.sums[2];
  std::string text;
  if (g != 0) text = fmt(m, g, "#0.0") + "(G)";
  if (q1 != 0) text += "  " + fmt(m, q1, "#0.0") + "(Q1)";
  if (q2 != 0) text += "  " + fmt(m, q2, "#0.0") + "(Q2)";
  out.add(text, xL, -5, {xL, 0});
}

void Layers::trapezoidLabels(FigureLabels& out) const {
  const double qm = qmax();
  // Each trapezoid's labels, and the span along the member they cover.
  struct Trapezoid {
    std::vector<LayerLabel> labels;
    double from, to;
  };
  std::vector<Trapezoid> loads;
  for (int i = 1; i <= 3; ++i) {
    if (!trapezoidSelected(i)) continue;
    const Loads& w = m.analysisLoads;
    const double q1 = w.loadQt1[i], q2 = w.loadQt2[i];
    const double x1 = w.loadQtX1[i], x2 = w.loadQtX2[i];
    if (q1 == 0 && q2 == 0) continue;
    const double p1 = p(x1), p2 = p(x2), pm = p((x1 + x2) / 2);
    const double h1 = 40 * std::abs(q1) / qm, h2 = 40 * std::abs(q2) / qm;
    // Values at both ends (one when they are equal), the category centred
    // on the trapezoid less half the last value label.
    Trapezoid load;
    std::string last = fmt(m, q1, "#0.0");
    load.labels.push_back({last, p1, 0, {p1, 0}, {p1, h1}});
    if (q1 != q2) {
      last = fmt(m, q2, "#0.0");
      load.labels.push_back({last, p2 - t.TextWidth(last), 0, {p2, 0}, {p2, h2}});
    }
    const std::string category = std::string("(") + loadCategoryName(w.loadQtCategory[i]) + ")";
    load.labels.push_back({category, pm - t.TextWidth(last) / 2, 0, {pm, 0}, {pm, (h1 + h2) / 2}});
    load.from = std::numeric_limits<double>::infinity();
    load.to = -load.from;
    for (const LayerLabel& l : load.labels) {
      load.from = std::min(load.from, l.x);
      load.to = std::max(load.to, l.x + t.TextWidth(l.text));
    }
    loads.push_back(std::move(load));
  }
  // Trapezoids drawn over one another would set their values and
  // categories in one row, where no one could tell which load each
  // names ("1.0 1.0 (G) (G) 2.0"): each load takes a lane of its own under
  // the layer, the first lane (along the member from its start) whose
  // labels it leaves two blanks clear of, so that a row reads as one
  // load, its values under its own ends.
  // (A span that is no number sorts last, keeping the order strict.)
  auto start = [](const Trapezoid& l) {
    return std::isnan(l.from) ? std::numeric_limits<double>::infinity() : l.from;
  };
  std::stable_sort(loads.begin(), loads.end(),
                   [&](const Trapezoid& a, const Trapezoid& b) { return start(a) < start(b); });
  const double step = out.lineHeight() + out.gap(), apart = t.TextWidth("  ");
  std::vector<double> laneEnds;
  std::vector<LayerLabel> pending;
  for (Trapezoid& load : loads) {
    std::size_t lane = 0;
    while (lane < laneEnds.size() && !(laneEnds[lane] + apart <= load.from)) ++lane;
    if (lane == laneEnds.size()) laneEnds.push_back(load.to);
    laneEnds[lane] = load.to;
    for (LayerLabel& l : load.labels) {
      l.y = -static_cast<double>(lane) * step;
      pending.push_back(std::move(l));
    }
  }
  addLayerLabels(out, std::move(pending), 40);
}

void Layers::concentratedLabels(FigureLabels& out, const Arr<float, 9>* const (&split)[3],
                                const Arcs* arcs) const {
  std::vector<LayerLabel> pending;
  const bool moment = arcs != nullptr;
  const double top = moment ? arcs->highestArc() : 50;
  const double h = std::abs(out.lineHeight());
  for (int i = 1; i <= 8; ++i) {
    if (!concentratedSelected(split, i)) continue;
    const Loads& w = m.analysisLoads;
    const double x = p(w.loadPMX[i]);
    std::string text =
        fmt(m, w.loadPMValue[i], "#0.0") + "(" + loadCategoryName(w.loadPMCategory[i]) + ")";
    const double width = t.TextWidth(text);
    if (moment) {
      const double base = arcs->lane[i] * arcs->step;
      const double over = base + arcs->top;
      out.keepClearOfLine(x - kArcRadius, base, x + kArcRadius + kArcHead, over);
      if (arcs->beside) {
        // Beside its arc, a blank from it, in the middle of its lane.
        const double blank = t.TextWidth(" ");
        const bool right = arcs->side[i] > 0;
        const double left =
            right ? x + kArcRadius + kArcHead + blank : x - kArcRadius - blank - width;
        const double middle = base + arcs->band / 2;
        out.add(std::move(text), left, middle + h / 2,
                {right ? x + kArcRadius + kArcHead : x - kArcRadius, middle});
        continue;
      }
    }
    // A moment's label centred on it, under its arc, a point load's one
    // "I" further left, under its tip.
    const double centre = moment ? x : x - t.TextWidth("I");
    const double left = centre - width / 2;
    pending.push_back({std::move(text), left, 0, {x, 0}, {x, top}});
  }
  if (!pending.empty()) addLayerLabels(out, std::move(pending), top);
}

Arcs Layers::arcs(const Figure& f, double room) const {
  Arcs a;
  // The radius drawn round: 35 across in the figure's units up.
  const double across = std::abs(f.t.deviceX(1) - f.t.deviceX(0));
  const double up = std::abs(f.t.deviceY(1) - f.t.deviceY(0)) * f.ky;
  const double rise = up > 0 ? kArcFoot + kArcRadius * across / up : kArcTop;
  if (std::isfinite(rise)) a.top = std::max(kArcTop, rise);
  const double h = std::abs(f.textHeight("0"));
  // Along the member, the moments in their order (a position that is no
  // number last).
  std::array<int, 9> order{};
  int n = 0;
  for (int i = 1; i <= 8; ++i)
    if (concentratedSelected(plane.moments, i)) order[n++] = i;
  auto along = [&](int i) {
    const double x = p(m.analysisLoads.loadPMX[i]);
    return std::isnan(x) ? std::numeric_limits<double>::infinity() : x;
  };
  std::stable_sort(order.begin(), order.begin() + n,
                   [&](int i, int j) { return along(i) < along(j); });
  auto width = [&](int i) {
    const Loads& w = m.analysisLoads;
    return t.TextWidth(fmt(m, w.loadPMValue[i], "#0.0") + "(" +
                       loadCategoryName(w.loadPMCategory[i]) + ")");
  };
  const double twoBlanks = t.TextWidth("  "), blank = t.TextWidth(" ");

  // Side by side on the base line, each label centred under its arc (slid
  // inside the area while it still spans its point): where no arc meets
  // the next and no label the next, two blanks apart.
  bool sideBySide = true;
  double arcEnd = -std::numeric_limits<double>::infinity(), labelEnd = arcEnd;
  for (int k = 0; k < n && sideBySide; ++k) {
    const int i = order[k];
    const double x = along(i), w = width(i);
    if (!std::isfinite(x)) {
      sideBySide = false;
      break;
    }
    const double inside = std::max(area.left, std::min(x - w / 2, area.right - w));
    const double left = std::clamp(inside, x - w, x);
    sideBySide = arcEnd <= x - kArcRadius && labelEnd + twoBlanks <= left;
    arcEnd = x + kArcRadius + kArcHead;
    labelEnd = left + w;
  }
  if (sideBySide) {
    a.step = a.top + 0.25 * h;
    return a;
  }

  // Else in lanes, each label beside its arc, the lanes a quarter of a
  // line apart, or with no room to spare a tenth, the gap of two rows of
  // labels.
  a.beside = true;
  a.band = std::max(a.top, h);
  a.step = a.band + (0.1 + 0.15 * room) * h;
  const double apart = 2 * twoBlanks;
  std::vector<std::vector<std::pair<double, double>>> lanes;  // the spans each lane holds
  for (int k = 0; k < n; ++k) {
    const int i = order[k];
    const double x = along(i), w = width(i);
    const std::pair<double, double> right{x - kArcRadius, x + kArcRadius + kArcHead + blank + w};
    const std::pair<double, double> left{x - kArcRadius - blank - w, x + kArcRadius + kArcHead};
    auto inside = [&](const std::pair<double, double>& span) {
      return span.first >= area.left && span.second <= area.right;
    };
    auto clear = [&](const std::vector<std::pair<double, double>>& lane,
                     const std::pair<double, double>& span) {
      for (const auto& [from, to] : lane)
        if (!(to + apart <= span.first || span.second + apart <= from)) return false;
      return true;
    };
    // A label wider than the room on either side stands on the side with
    // more room.
    const bool rightFits = inside(right), leftFits = inside(left);
    const bool rightOnly = !rightFits && !leftFits && area.right - x >= x - area.left;
    std::size_t lane = 0;
    int side = 0;
    for (; side == 0; ++lane) {
      if (lane == lanes.size()) lanes.emplace_back();
      if ((rightFits || rightOnly) && clear(lanes[lane], right)) side = 1;
      else if ((leftFits || (!rightFits && !rightOnly)) && clear(lanes[lane], left)) side = -1;
      else continue;
      lanes[lane].push_back(side > 0 ? right : left);
      break;
    }
    a.lane[i] = static_cast<int>(lane);
    a.side[i] = side;
  }
  a.lanes = std::max<int>(1, static_cast<int>(lanes.size()));
  return a;
}

void Layers::labels(int layer, FigureLabels& out, const Arcs& arcs) const {
  switch (layer) {
    case 0: uniformLabels(out); break;
    case 1: trapezoidLabels(out); break;
    case 2: concentratedLabels(out, plane.pointLoads, nullptr); break;
    default: concentratedLabels(out, plane.moments, &arcs); break;
  }
}

std::string Layers::axialText() const {
  const float g = m.loadSumNG, q1 = m.loadSumNQ1, q2 = m.loadSumNQ2;
  std::string text;
  if (g != 0) text = fmt(m, g, "#0.0") + " (G) ";
  if (q1 != 0) text += "+" + fmt(m, q1, "#0.0") + " (Q1) ";
  if (q2 != 0) text += "+" + fmt(m, q2, "#0.0") + " (Q2) ";
  return text;
}

Stack Layers::stackAt(double ky, double room, double size) const {
  Figure f(t, x0, y0);
  f.ky = ky;
  Stack s;
  s.ky = ky;
  s.size = size;
  t.FontSize = size;
  const double h7 = std::abs(f.textHeight("0"));
  t.FontSize = 9;
  const double h9 = std::abs(f.textHeight("0"));
  t.FontSize = size;
  const double gap = 0.1 * h7;

  // The length label under the member (90 under the bar) stays in the
  // diagram.
  s.base = std::max(150.0, 90 + h7 + gap);
  double highest = s.base + 20;  // the top of what is drawn so far
  // The first layer 80 over the bar's foot, or with no room to spare 60,
  // clear of the walls of fixed ends (50 over it).
  double b = s.base + 60 + 20 * room;
  s.arcs = arcs(f, room);
  const auto layers = kinds(s.arcs);
  for (int k = 0; k < 4; ++k) {
    if (!layers[k].present) continue;
    FigureLabels labels(f, {area.left, -1e9, area.right, 1e9});
    this->labels(k, labels, s.arcs);
    s.labels[k] = std::move(labels).placed();
    double depth = 0, above = layers[k].top;
    for (const PlacedLabels::Label& l : s.labels[k].labels()) {
      depth = std::max(depth, -l.spot.box.bottom);
      above = std::max(above, l.spot.box.top);
    }
    // Its labels under its base line clear of what stands below.
    const double base = std::max(b, highest + depth + gap);
    s.bases[k] = base;
    highest = base + above;
    b = base + layers[k].top + room * (layers[k].height - layers[k].top);
  }
  s.title = std::max(b + room * plane.titleRaise, highest + gap + h9);
  s.top = s.title;
  placeAxial(s, s.title, h7, h9, gap, room);
  return s;
}

void Layers::placeAxial(Stack& s, double at, double h7, double h9, double gap,
                        double room) const {
  if (!(plane.axial && (m.loadSumNG != 0 || m.loadSumNQ1 != 0 || m.loadSumNQ2 != 0))) return;
  s.axial = at;
  // The label over the axial member bar (its top 90 above the base line),
  // the title over the label: 150 and 250 over the base line with all the
  // room, each clear of what stands below by its gap with none.
  s.axialLabel = std::max(s.axial + 90 + 60 * room, s.axial + 90 + gap + h7);
  s.axialTitle = std::max(s.axial + 90 + 160 * room, s.axialLabel + gap + h9);
  s.top = s.axialTitle;
}

Stack Layers::axialOnly(double at) const {
  Figure f(t, x0, y0);
  const double h7 = std::abs(f.textHeight("0"));
  t.FontSize = 9;
  const double h9 = std::abs(f.textHeight("0"));
  t.FontSize = 7;
  Stack s;
  placeAxial(s, at, h7, h9, 0.1 * h7, 1);
  return s;
}

// The diagram's height: every text and line stays within it.
constexpr double kDiagramHeight = 1000;
bool fitsTheDiagram(const Stack& s) { return s.ky * s.top <= kDiagramHeight; }

// The stack `trial` gives for the largest value in [lo, hi] at which it
// fits the diagram, found by halving (it fits at lo).
template <typename Trial>
Stack largestThatFits(double lo, double hi, Trial trial) {
  Stack best = trial(lo);
  for (int i = 0; i < 20; ++i) {
    const double mid = (lo + hi) / 2;
    Stack s = trial(mid);
    if (fitsTheDiagram(s)) {
      lo = mid;
      best = std::move(s);
    } else {
      hi = mid;
    }
  }
  return best;
}

Stack Layers::stack() const {
  // The diagram's own 1000 units hold every text at ky = 1 unless its
  // labels took further rows, or its moments lanes. Where they do not,
  // the frame keeps its size and the diagram gives up, in this order:
  //  1. the room between its parts, as little as it must (each layer then
  //     stands on the one below, its labels clear by their gap);
  //  2. height: the member, supports, loads and axes drawn ky times
  //     smaller, but never less than half (kLeastKy): the member bar
  //     stays at least 10 of its 20 units high, an arrow 25 of its 50.
  //     The texts keep their size, and so do the arcs (drawn round), the
  //     rows and the lanes: they share the height left with the member;
  //  3. the labels' size, from 7 points down to 6 (kLeastSize), which
  //     still reads on the page and on a pane (8 pixels at 96 dpi); the
  //     headings keep their 9 points;
  //  4. only where the rows fill even that (more loads than eight, of
  //     every layer, crowded at once), the rest of the height, down to a
  //     fifth, so that nothing leaves the frame.
  // Each step found by halving: the rows a label takes change with the
  // heights and the size.
  constexpr double kLeastKy = 0.5, kLastKy = 0.2;
  constexpr double kSize = 7, kLeastSize = 6;
  auto fits = fitsTheDiagram;
  Stack s = stackAt(1, 1);
  if (fits(s)) return s;
  if (fits(stackAt(1, 0)))
    return largestThatFits(0, 1, [&](double room) { return stackAt(1, room); });
  if (fits(stackAt(kLeastKy, 0)))
    return largestThatFits(kLeastKy, 1, [&](double ky) { return stackAt(ky, 0); });
  if (fits(stackAt(kLeastKy, 0, kLeastSize)))
    return largestThatFits(kLeastSize, kSize,
                           [&](double size) { return stackAt(kLeastKy, 0, size); });
  return largestThatFits(kLastKy, kLeastKy,
                         [&](double ky) { return stackAt(ky, 0, kLeastSize); });
}

void Layers::uniform(Figure& f) const {
  f.t.FillColor = kLightGrey;
  f.box(xL, 0, xR, 40);
}

void Layers::trapezoids(Figure& f) const {
  // The largest ordinate of the direction is 40 units high.
  const double qm = qmax();
  for (int i = 1; i <= 3; ++i) {
    if (!trapezoidSelected(i)) continue;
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
        f.line(x, 0, x, 40 * std::abs(q1 + j * s) / qm);
      }
    }
    t.ForeColor = kBlack;

    const double p1 = p(x1), p2 = p(x2);
    const double h1 = 40 * std::abs(q1) / qm, h2 = 40 * std::abs(q2) / qm;
    f.line(p1, 0, p1, h1);
    f.line(p1, h1, p2, h2);
    f.line(p2, h2, p2, 0);
    f.line(p2, 0, p1, 0);
  }
}

void Layers::concentrated(Figure& f, const Arr<float, 9>* const (&split)[3],
                          const Arcs* arcs) const {
  for (int i = 1; i <= 8; ++i) {
    if (!concentratedSelected(split, i)) continue;
    // Drawn alike for both signs; the label shows the sign.
    const double x = p(m.analysisLoads.loadPMX[i]);
    if (arcs) {
      // An arc turning clockwise, its head at the right end, in its lane.
      const double base = arcs->lane[i] * arcs->step;
      f.arc(x, base + kArcFoot, kArcRadius, 0.15, kPiSingle);
      f.rowsCentred(x + kArcRadius, base, 1, 0, 1, 0, static_cast<int>(kArcHead));
    } else {
      // An arrow pointing down.
      f.line(x, 2, x, 50);
      f.rowsCentred(x, 0, 1, 0, 1, 0, 12);
    }
  }
}

void Layers::axial(Figure& f, const Stack& s) const {
  const double b = s.axial;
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
    FigureLabels label(f, area);
    const double tip = atStart ? 200 : 800;
    label.add(axialText(), atStart ? 40 : 825, s.axialLabel, {tip, b + 75});
    label.print();
  }

  f.heading(20, s.axialTitle, "Axial Load");
  t.FontSize = 7;
}

int16_t drawLoadDiagram(Model& m, Canvas& t, double x0, double y0,
                        int16_t printMode, const Plane& plane) {
  // A family that carries no lateral load (the T) has no lateral part: its
  // title over a member without loads stood as an empty block. Its axial
  // part takes that place, its member bar where the lateral one stands, in
  // a frame of its own height on the page.
  const bool lateral = lateralPart(m, plane);
  Figure f(t, x0, y0);
  f.startDiagram(fill_style::Solid);
  LabelBox area;
  if (printMode == 0) {
    f.scalePane(m, 1000, 1000);
    // Inside the pane, a blank clear of its sides: a label moved there
    // along the pane's edge read as cut off by it.
    const double blank = t.TextWidth(" ");
    area = {t.ScaleLeft() - x0 + blank, 0, t.ScaleLeft() + t.ScaleWidth() - x0 - blank, 1000};
  } else {
    f.pageFrame(-20, -20, 1020, lateral ? 1040 : kAxialOnlyHeight - 20);
    // Inside the frame, clear of its line.
    area = {-15, -15, 1015, lateral ? 1035 : kAxialOnlyHeight - 25};
  }

  *plane.flag = lateralLoadFlag(m, plane);
  Layers layers{m, plane, t, x0, y0, area};
  Stack s;
  if (lateral) {
    s = layers.stack();
    f.ky = s.ky;
    t.FontSize = s.size;

    t.ForeColor = kBlue;
    t.FillColor = kBlue;
    f.box(xL, s.base, xR, s.base + 20);
    t.ForeColor = kBlack;
    t.FillColor = kBlack;
    supports(f, kLateral, m.supportCase, xL, xR, s.base);
    lengthAxis(m, f, s.base);

    const auto kinds = layers.kinds(s.arcs);
    for (int k = 0; k < 4; ++k) {
      if (!kinds[k].present) continue;
      Figure layer(t, x0, f.targetY(s.bases[k]));
      layer.ky = s.ky;
      switch (k) {
        case 0: layers.uniform(layer); break;
        case 1: layers.trapezoids(layer); break;
        case 2: layers.concentrated(layer, plane.pointLoads, nullptr); break;
        default: layers.concentrated(layer, plane.moments, &s.arcs); break;
      }
      s.labels[k].print(layer);
    }

    f.heading(20, s.title, "Lateral Load");
    t.FontSize = s.size;
  } else {
    // The axial member bar where the lateral one stands (150 up).
    s = layers.axialOnly(80);
  }

  if (plane.axial && (m.loadSumNG != 0 || m.loadSumNQ1 != 0 || m.loadSumNQ2 != 0))
    layers.axial(f, s);
  t.FontSize = 7;
  return *plane.flag;
}

// The planes of the two diagrams.
Plane planeZ(Model& m) {
  return {{&m.loadSumQzG, &m.loadSumQzQ1, &m.loadSumQzQ2},
          {&m.splitQt1ZG, &m.splitQt2ZG, &m.splitQt1ZQ1, &m.splitQt2ZQ1, &m.splitQt1ZQ2,
           &m.splitQt2ZQ2},
          {&m.splitPZG, &m.splitPZQ1, &m.splitPZQ2},
          {&m.splitMyG, &m.splitMyQ1, &m.splitMyQ2},
          &m.loadsInZ,
          100,
          20,
          true};
}

Plane planeY(Model& m) {
  return {{&m.loadSumQyG, &m.loadSumQyQ1, &m.loadSumQyQ2},
          {&m.splitQt1YG, &m.splitQt2YG, &m.splitQt1YQ1, &m.splitQt2YQ1, &m.splitQt1YQ2,
           &m.splitQt2YQ2},
          {&m.splitPYG, &m.splitPYQ1, &m.splitPYQ2},
          {&m.splitMzG, &m.splitMzQ1, &m.splitMzQ2},
          &m.loadsInY,
          120,
          0,
          false};
}

int16_t markLoads(Model& m, const Plane& plane) {
  return *plane.flag = lateralLoadFlag(m, plane);
}

}  // namespace

int16_t drawLoadZ(Model& m, Canvas& t, double x0, double y0, int16_t printMode) {
  return drawLoadDiagram(m, t, x0, y0, printMode, planeZ(m));
}

int16_t drawLoadY(Model& m, Canvas& t, double x0, double y0, int16_t printMode) {
  return drawLoadDiagram(m, t, x0, y0, printMode, planeY(m));
}

int16_t markLoadsInZ(Model& m) { return markLoads(m, planeZ(m)); }

int16_t markLoadsInY(Model& m) { return markLoads(m, planeY(m)); }

}  // namespace membrix
