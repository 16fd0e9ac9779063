#include "graphics/figure.h"

#include "base/pi.h"
#include "model/model.h"
#include "model/types.h"
#include "model/ui.h"

namespace membrix {

void Figure::startDiagram(int16_t fillStyle) {
  t.FontName = "Arial";
  t.FontSize = 7;
  t.FillStyle = fillStyle;
  t.DrawStyle = line_style::Solid;
  t.ForeColor = kBlack;
}

void Figure::line(double x1, double y1, double x2, double y2) {
  t.Line(x0 + x1, targetY(y1), x0 + x2, targetY(y2));
}

void Figure::box(double x1, double y1, double x2, double y2) {
  t.LineBox(x0 + x1, targetY(y1), x0 + x2, targetY(y2));
}

void Figure::disc(double x, double y, double r) { t.Circle(x0 + x, targetY(y), r); }

void Figure::halfArc(double x, double y, double r, bool upper) {
  const double pi = kPiSingle;
  t.Circle(x0 + x, targetY(y), r, kBlack, upper ? 0.0 : pi, upper ? pi : 0.0);
}

void Figure::arc(double x, double y, double r, double start, double end) {
  t.Arc(x0 + x, targetY(y), r, start, end);
}

void Figure::coil(double y, double x1, double r1, double x2, double r2,
                  double x3, double r3) {
  halfArc(x1, y, r1, true);
  halfArc(x2, y, r2, false);
  halfArc(x3, y, r3, true);
}

void Figure::rowsCentred(double xc, double y, double dy, double half,
                         double dHalf, int first, int last) {
  for (int i = first; i <= last; ++i) {
    const double h = half + dHalf * i, yi = y + dy * i;
    line(xc - h, yi, xc + h, yi);
  }
}

void Figure::columnsCentred(double x, double dx, double yc, double half,
                            double dHalf, int first, int last) {
  for (int i = first; i <= last; ++i) {
    const double h = half + dHalf * i, xi = x + dx * i;
    line(xi, yc + h, xi, yc - h);
  }
}

void Figure::strokes(double xa, double xb, double y, double dy, int count) {
  for (int i = 0; i < count; ++i) line(xa, y + dy * i, xb, y + dy * i);
}

void Figure::stationCurve(double x, double dx, const std::array<double, 51>& y,
                          bool hatch, double base) {
  for (int j = 0; j < 50; ++j) {
    const double xa = x + dx * j, xb = x + dx * (j + 1);
    line(xa, y[j], xb, y[j + 1]);
    if (hatch) line(xb, y[j + 1], xb, base);
  }
}

void Figure::print(double x, double y, std::string_view text, AfterPrint after) {
  t.CurrentX = x0 + x;
  t.CurrentY = targetY(y);
  t.Print(text, after);
}

void Figure::heading(double x, double y, std::string_view text) {
  t.FontUnderline = true;
  t.FontSize = 9;
  t.ForeColor = kBlue;
  print(x, y, text);
  t.FontUnderline = false;
  t.ForeColor = kBlack;
}

void Figure::pageFrame(double x1, double y1, double x2, double y2) {
  t.FillStyle = fill_style::Transparent;
  box(x1, y1, x2, y2);
  t.FillStyle = fill_style::Solid;
}

void Figure::scalePane(const Model& m, double width, double height) {
  const bool keepScale =
      m.ui->minimised(kMainWindow) && t.ScaleMode() == scale_mode::User;
  if (!keepScale) t.Scale(0, height, width, 0);
  t.Cls();
}

void Figure::startResultDiagram(const Model& m, int16_t printMode, double width,
                                double height) {
  startDiagram(fill_style::Transparent);
  if (printMode == 0)
    scalePane(m, width, height);
  else
    box(-2, -2, width + 2, height + 2);
}

void drawSupports(int16_t supportCase, const SupportSymbols& s) {
  auto draw = [](const std::function<void()>& symbol) {
    if (symbol) symbol();
  };
  switch (supportCase) {
    case support::PinnedPinned: draw(s.pin), draw(s.triangle); break;
    case support::PinnedFixed: draw(s.pin), draw(s.fixedRight); break;
    case support::FixedFixed: draw(s.fixedLeft), draw(s.fixedRight); break;
    case support::SpringSpring: draw(s.springLeft), draw(s.springRight); break;
    case support::Cantilever: draw(s.fixedLeft); break;
    case support::PinnedSpring: draw(s.pin), draw(s.springRight); break;
    default: break;
  }
}

ArrowEnd axialArrowEnd(int16_t supportCase) {
  if (supportCase >= support::PinnedPinned && supportCase <= support::FixedFixed)
    return ArrowEnd::Start;
  if (supportCase >= support::SpringSpring && supportCase <= support::PinnedSpring)
    return ArrowEnd::End;
  return ArrowEnd::None;
}

}  // namespace membrix
