#include "graphics/section_outline.h"

#include <cmath>
#include <string>

#include "graphics/canvas.h"
#include "model/errors.h"
#include "model/model.h"
#include "model/section_traits.h"

namespace membrix {

namespace {

// Where the figure's parts go, in section millimetres from the top-left
// corner of the bounding box; the caller adds (x0, y0).
struct Figure {
  const Model& m;
  Canvas& t;
  double x0, y0;
  double W, H;  // extents of the bounding box
  double ox, oy;  // origin of the axes
  double mark;  // arrow heads, ticks and label offsets

  Figure(const Model& model, Canvas& target, double x, double y)
      : m(model), t(target), x0(x), y0(y), W(model.outlineWidth),
        H(model.outlineHeight), ox(model.outlineOffsetX),
        oy(model.outlineOffsetY), mark(W > H ? 0.1 * W : 0.1 * H) {}

  // Point i of the record.
  DrawPoint P(long i) const {
    const auto& p = at(m.outlinePoint, i);
    return {p[0], p[1]};
  }
  void segment(double xa, double ya, double xb, double yb) {
    t.Line(x0 + xa, y0 + ya, x0 + xb, y0 + yb);
  }
  void segment(DrawPoint a, DrawPoint b) { segment(a.x, a.y, b.x, b.y); }
  void box(DrawPoint a, DrawPoint b) {
    t.LineBox(x0 + a.x, y0 + a.y, x0 + b.x, y0 + b.y);
  }
  void textAt(double x, double y) {
    t.CurrentX = x0 + x;
    t.CurrentY = y0 + y;
  }
  void label(double x, double y, const std::string& text) {
    textAt(x, y);
    t.Print(text);
  }
  // Segments P(i)-P(i+1) for i = first .. last - 1.
  void contour(long first, long last) {
    for (long i = first; i <= last - 1; ++i) segment(P(i), P(i + 1));
  }
};

// A count of the record (held as a number) as the loop bound it is.
long count(double v) { return std::isfinite(v) ? std::lround(v) : 0; }

// z axis down past the bottom edge and y axis left past the left edge,
// from the axis origin, with arrow heads and their letters; yEnd is the x
// where the y axis ends.
void drawAxes(Figure& f, double yEnd) {
  const double m = f.mark, zEnd = 1.1 * f.H;
  f.segment(f.ox, f.oy, f.ox, zEnd);
  f.segment(f.ox, zEnd, f.ox + m / 2, zEnd - m / 2);
  f.segment(f.ox, zEnd, f.ox - m / 2, zEnd - m / 2);
  f.label(f.ox - m, zEnd, "Z");

  f.segment(f.ox, f.oy, yEnd, f.oy);
  f.segment(yEnd, f.oy, yEnd + m / 2, f.oy - m / 2);
  f.segment(yEnd, f.oy, yEnd + m / 2, f.oy + m / 2);
  f.label(yEnd - m, f.oy, "Y");
}

// Width dimension above the section; an empty text sets the text position
// and prints nothing. The text is centred by the width of "b" whatever it
// says.
void drawWidthDimension(Figure& f, const std::string& text) {
  const double m = f.mark, H = f.H, W = f.W;
  f.segment(0, -0.1 * H, 0, -0.1 * H - m);
  f.segment(W, -0.1 * H, W, -0.1 * H - m);
  f.segment(0, -0.15 * H, W, -0.15 * H);
  f.textAt(W / 2 - f.t.TextWidth("b") / 2,
           -0.15 * H - 1.1 * f.t.TextHeight("B"));
  if (!text.empty()) f.t.Print(text);
}

// Height dimension right of the section between yt and yb; the text stands
// one letter right of the dimension line, centred on the section's
// mid-height whatever yt and yb are.
void drawHeightDimension(Figure& f, double yt, double yb,
                         const std::string& text) {
  const double m = f.mark, x = 1.1 * f.W;
  f.segment(x, yt, x + m, yt);
  f.segment(x, yb, x + m, yb);
  f.segment(x + m / 2, yt, x + m / 2, yb);
  f.label(x + m / 2 + f.t.TextWidth("h"), f.H / 2 - 0.5 * f.t.TextHeight("B"),
          text);
}

// Steps 2 to 6 after the figure: label size, axes and dimensions.
void drawAxesAndDimensions(Figure& f, const std::string& widthText, double yt,
                           double yb, const std::string& heightText) {
  f.t.FontSize = 11;
  drawAxes(f, -0.1 * f.H);
  drawWidthDimension(f, widthText);
  drawHeightDimension(f, yt, yb, heightText);
}

std::string widthText(const Model& m) {
  switch (sectionTraits(m.sectionType).widthLabel) {
    case WidthLabel::B: return "b";
    case WidthLabel::Tw: return "tw";
    case WidthLabel::B1: return "b1";
    case WidthLabel::B2: return "b2";
    case WidthLabel::WiderFlangeOfI: return m.b1ISingleSym > m.b2ISingleSym ? "b1" : "b2";
    case WidthLabel::WiderFlangeOfBox: return m.b1BoxNonSym > m.b2BoxNonSym ? "b1" : "b2";
    default: return "";
  }
}

}  // namespace

void drawDimsB2Tw(const Model& m, Canvas& target, double x0, double y0) {
  Figure f(m, target, x0, y0);
  f.contour(1, count(m.outlineCount));
  f.contour(51, m.innerOutlineEnd);
  // The flat bar is drawn by its thickness across.
  const bool byThickness = sectionTraits(m.sectionType).widthLabel == WidthLabel::Tw;
  drawAxesAndDimensions(f, byThickness ? "tw" : "b", 0, f.H, "h");
}

void drawDimsB1B2(const Model& m, Canvas& target, double x0, double y0) {
  Figure f(m, target, x0, y0);
  const long rectangles = count(m.outlineRectCount);
  for (long k = 1; k <= rectangles; ++k) f.box(f.P(2 * k - 1), f.P(2 * k));

  double yt = 0, yb = f.H;
  const HeightLabel height = sectionTraits(m.sectionType).heightLabel;
  if (height == HeightLabel::AboveBottomPlate) {
    // h leaves the bottom plate out.
    yb = f.H - (f.P(8).y - f.P(4).y);
  } else if (height == HeightLabel::Stiffener) {
    // h is the stiffener's height, from the bottom of the plate.
    yt = f.P(2).y;
  }
  // A family drawn by another outline has no width of this one.
  const bool ownOutline = sectionTraits(m.sectionType).outline == SketchOutline::B1B2;
  drawAxesAndDimensions(f, ownOutline ? widthText(m) : std::string(), yt, yb, "h");
}

void drawDimsB1(const Model& m, Canvas& target, double x0, double y0) {
  Figure f(m, target, x0, y0);
  const long n = count(m.outlineCount);
  f.contour(1, n);
  f.box(f.P(n + 1), f.P(n + 2));
  // h is the stiffener's height, from the bottom of the plate.
  drawAxesAndDimensions(f, "b1", f.P(n + 2).y, f.H, "h");
}

void drawTubeDims(const Model& m, Canvas& target, double x0, double y0) {
  Figure f(m, target, x0, y0);
  const double d = m.d, t = m.tw;
  target.Circle(x0 + d / 2, y0 + d / 2, d / 2);
  target.Circle(x0 + d / 2, y0 + d / 2, (d - 2 * t) / 2);
  target.FontSize = 11;
  drawAxes(f, f.ox - 0.6 * f.H);
  drawHeightDimension(f, 0, f.H, "d");
}

}  // namespace membrix
