#include "graphics/axial_force.h"

#include <algorithm>
#include <cmath>

#include "base/number_format.h"
#include "graphics/figure.h"
#include "graphics/label_layout.h"
#include "model/model.h"

namespace membrix {

namespace {

// The support symbols, black, under the bar from 250 to 750.
void supports(Figure& f, int16_t supportCase) {
  SupportSymbols s;
  s.pin = [&] {
    f.disc(250, 140, 20);
    f.line(200, 130, 300, 130);
  };
  s.triangle = [&] {
    f.rowsCentred(750, 130, 1, 20, -1, 0, 20);  // base 730 to 770, apex (750, 150)
    f.line(700, 130, 800, 130);
  };
  s.fixedLeft = [&] {
    f.line(250, 125, 250, 175);
    f.strokes(250, 230, 130, 15, 4);
  };
  s.fixedRight = [&] {
    f.strokes(750, 770, 130, 15, 4);
    f.line(750, 125, 750, 175);
  };
  s.springLeft = [&] {
    f.coil(150, 230, 20, 225, 15, 233, 7);
    f.line(206, 125, 246, 125);
    f.line(226, 125, 226, 155);
  };
  s.springRight = [&] {
    f.coil(150, 770, 20, 775, 15, 767, 7);
    f.line(756, 125, 796, 125);
    f.line(776, 125, 776, 155);
  };
  drawSupports(supportCase, s);
}

// The arrow on y = 150, its head 25 long and 25 high: `tip` is where the
// head points, `dx` the step from the tip towards the head's base.
void arrow(Figure& f, double shaftFrom, double shaftTo, double tip, double dx) {
  f.line(shaftFrom, 150, shaftTo, 150);
  f.columnsCentred(tip, dx, 150, 0, 0.5, 1, 25);
}

}  // namespace

void drawAxialForce(const Model& m, Canvas& t, double x0, double y0,
                    int16_t printMode) {
  Figure f(t, x0, y0);
  f.startDiagram(fill_style::Solid);
  if (printMode == 0) {
    t.Scale(0, 400, 1000, 0);
    t.Cls();
  } else {
    f.pageFrame(-20, -20, 1020, 420);
  }
  // The force's value within the pane, or within the frame on the page,
  // clear of the heading.
  FigureLabels label(f, printMode == 0 ? canvasArea(f) : LabelBox{-15, -15, 1015, 415});
  const char* heading = " Axial force (kN) ";
  t.FontSize = 9;
  // The heading at 225, or higher where its line is taller than the room
  // above the drawing (the wall of a fixed end reaches 175): on the
  // printed page, whose frame is far less high than wide, its underline
  // ran into the member bar. A tenth of its line stays free under it.
  const double headingTop = std::max(225.0, 175 + 1.1 * std::abs(f.textHeight(heading)));
  label.keepClear(10, headingTop, heading);
  t.FontSize = 7;

  t.ForeColor = kBlue;
  t.FillColor = kBlue;
  f.box(250, 150, 750, 158);
  t.ForeColor = kBlack;
  t.FillColor = kBlack;

  supports(f, m.supportCase);

  const ArrowEnd end = axialArrowEnd(m.supportCase);
  const double N = m.NEd;
  if (N != 0 && end != ArrowEnd::None) {
    // Compression points at the member, tension away from it.
    const bool compression = N > 0;
    if (end == ArrowEnd::Start) {
      compression ? arrow(f, 60, 200, 200, -1) : arrow(f, 60, 200, 60, 1);
      label.add(fmt(m, std::abs(N), "#0.0"), compression ? 80 : 100, 130, {130, 150});
    } else {
      compression ? arrow(f, 800, 940, 800, 1) : arrow(f, 800, 940, 940, -1);
      label.add(fmt(m, std::abs(N), "#0.0"), 840, 130, {870, 150});
    }
    label.print();
  }

  f.heading(10, headingTop, heading);
}

}  // namespace membrix
