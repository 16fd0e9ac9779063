// A figure placed by its origin: the member elevation and the loading and
// axial-force diagrams give every position relative to the lower-left
// corner (x0, y0) of their frame, in the target's user units with y growing
// upward. Figure adds the origin and draws with the target's current state
// (colours, fill and line style), exactly as a direct call would. A figure
// that needs more height than its frame has (a loading diagram whose labels
// take further rows) draws its heights smaller by ky: y stands at
// y0 + ky y; widths, circle radii and texts keep their size.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "graphics/canvas.h"

namespace membrix {

struct Model;

class Figure {
 public:
  Figure(Canvas& target, double x0, double y0) : t(target), x0(x0), y0(y0) {}

  // The state a diagram starts from: "Arial" at 7 pt, the fill style,
  // solid lines, black.
  void startDiagram(int16_t fillStyle);

  void line(double x1, double y1, double x2, double y2);
  // A box with these opposite corners: outline in ForeColor, interior by
  // FillStyle and FillColor.
  void box(double x1, double y1, double x2, double y2);
  // A full circle; solid when FillStyle is solid.
  void disc(double x, double y, double r);
  // A black half circle: the upper half runs from angle 0 to pi, the lower
  // from pi to 0 (the coils of the spring supports).
  void halfArc(double x, double y, double r, bool upper);
  // An arc in ForeColor from `start` to `end` (radians).
  void arc(double x, double y, double r, double start, double end);
  // The coil of a spring support on the level y: an upper, a lower and an
  // upper half circle about the centres x1, x2, x3 with the radii r1, r2, r3.
  void coil(double y, double x1, double r1, double x2, double r2, double x3,
            double r3);

  // Horizontal lines i = first .. last at y + dy i, each centred on xc and
  // half + dHalf i to either side, drawn from left to right: solid
  // triangles and arrow heads pointing up or down.
  void rowsCentred(double xc, double y, double dy, double half, double dHalf,
                   int first, int last);
  // Vertical lines i = first .. last at x + dx i, each centred on yc and
  // half + dHalf i above and below, drawn from top to bottom: arrow heads
  // pointing left or right.
  void columnsCentred(double x, double dx, double yc, double half,
                      double dHalf, int first, int last);
  // Horizontal lines i = 0 .. count - 1 from (xa, y + dy i) to (xb, y + dy i):
  // the hatching strokes of a fixed end.
  void strokes(double xa, double xb, double y, double dy, int count);

  // A curve over the 51 stations of a result diagram: point j at
  // (x + dx j, y[j]), joined in order; with `hatch`, after each segment a
  // vertical stroke from its end point down or up to the base line (station
  // 0 gets none: the end mark of the diagram stands there).
  void stationCurve(double x, double dx, const std::array<double, 51>& y,
                    bool hatch, double base = 0);

  // Text with its top-left corner at (x, y).
  void print(double x, double y, std::string_view text,
             AfterPrint after = AfterPrint::NewLine);

  // A heading: underlined, 9 pt, blue; leaves the underline off, the text
  // black and the font size at 9.
  void heading(double x, double y, std::string_view text);

  // On a printed page: the box outline around the figure, transparent, then
  // the solid fill the drawing goes on with.
  void pageFrame(double x1, double y1, double x2, double y2);

  // The start of a result diagram `width` by `height`: "Arial" 7 pt,
  // transparent fill, solid black lines; on a pane (printMode 0) its scale
  // and a clear (scalePane), on the printer page a black frame 2 units
  // outside the area.
  void startResultDiagram(const Model& m, int16_t printMode, double width,
                          double height);

  // A diagram pane of the main window: the user scale (0, height) to
  // (width, 0), y growing upward, then cleared. While the main window is
  // minimised a pane that already has a user scale keeps it (it is cleared
  // all the same).
  void scalePane(const Model& m, double width, double height);

  // A text's height in the figure's units, and y in the target's.
  double textHeight(std::string_view text) const { return t.TextHeight(text) / ky; }
  double targetY(double y) const { return y0 + ky * y; }

  Canvas& t;
  const double x0, y0;
  double ky = 1;
};

// The end-support symbols of one drawing, each drawn where the drawing puts
// it (a symbol a drawing does not have may stay empty).
struct SupportSymbols {
  std::function<void()> pin, triangle, fixedLeft, fixedRight, springLeft,
      springRight;
};

// The symbols of a support case, the one at x = 0 first: 0 pin and
// triangle, 1 pin and fixed, 2 fixed at both ends, 3 springs at both ends,
// 4 fixed at x = 0 only (cantilever), 5 pin and spring. Any other case
// draws none.
void drawSupports(int16_t supportCase, const SupportSymbols& symbols);

// Where the axial load's arrow stands: at the end x = 0 for support cases 0
// to 2, at x = L for 3 to 5 (the free end of a cantilever), nowhere for any
// other case.
enum class ArrowEnd { None, Start, End };
ArrowEnd axialArrowEnd(int16_t supportCase);

}  // namespace membrix
