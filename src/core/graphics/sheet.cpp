#include "graphics/sheet.h"

#include <algorithm>
#include <cmath>

namespace membrix {

Sheet::Sheet(Surface& surface, DrawPoint topLeft, double width, double height,
             double sheetWidth, double sheetHeight)
    : s_(surface),
      w_(sheetWidth),
      h_(sheetHeight),
      k_(std::min(width / sheetWidth, height / sheetHeight)),
      ox_(topLeft.x + (width - sheetWidth * k_) / 2),
      oy_(topLeft.y + (height - sheetHeight * k_) / 2) {}

DrawPoint Sheet::at(DrawPoint p) const { return {ox_ + p.x * k_, oy_ + p.y * k_}; }

Pen Sheet::pen(Colour c, double width, int16_t style) const {
  return {c, std::max(1.0, width * penScale_ * k_), style};
}

Font Sheet::font(const TextStyle& style) const {
  Font f;
  f.name = "Arial";
  // Points on the sheet at 96 dots per inch become points on the device.
  f.size = style.size * k_ * 96 / s_.dotsPerInch();
  f.bold = style.bold;
  f.italic = style.italic;
  return f;
}

std::vector<DrawPoint> Sheet::device(const std::vector<DrawPoint>& points) const {
  std::vector<DrawPoint> out;
  out.reserve(points.size());
  for (const auto& p : points) out.push_back(at(p));
  return out;
}

void Sheet::ground(Colour c) {
  s_.rectangle(at({0, 0}), at({w_, h_}), {c, 1, line_style::Transparent},
               {c, fill_style::Solid});
}

void Sheet::line(DrawPoint a, DrawPoint b, Colour c, double width, int16_t style) {
  s_.line(at(a), at(b), pen(c, width, style));
}

void Sheet::polyline(const std::vector<DrawPoint>& points, Colour c, double width,
                     int16_t style) {
  s_.polyline(device(points), pen(c, width, style));
}

void Sheet::polygon(const std::vector<DrawPoint>& points, Colour fill, Colour edge,
                    double width) {
  const Pen p = width > 0 ? pen(edge, width) : Pen{fill, 1, line_style::Transparent};
  s_.polygon(device(points), p, {fill, fill_style::Solid});
}

void Sheet::box(double x1, double y1, double x2, double y2, Colour fill, Colour edge,
                double width) {
  const Pen p = width > 0 ? pen(edge, width) : Pen{fill, 1, line_style::Transparent};
  s_.rectangle(at({x1, y1}), at({x2, y2}), p, {fill, fill_style::Solid});
}

void Sheet::outline(const std::vector<DrawPoint>& points, Colour edge, double width,
                    int16_t style) {
  s_.polygon(device(points), pen(edge, width, style), {kWhite, fill_style::Transparent});
}

void Sheet::frame(double x1, double y1, double x2, double y2, Colour edge,
                  double width) {
  s_.rectangle(at({x1, y1}), at({x2, y2}), pen(edge, width),
               {kWhite, fill_style::Transparent});
}

void Sheet::circle(DrawPoint centre, double r, Colour fill, Colour edge, double width) {
  s_.ellipse(at(centre), r * k_, r * k_, pen(edge, width), {fill, fill_style::Solid});
}

void Sheet::arrow(DrawPoint from, DrawPoint tip, Colour c, double width, double head) {
  const double dx = tip.x - from.x, dy = tip.y - from.y;
  const double l = std::hypot(dx, dy);
  if (!(l > 0)) return;
  const DrawPoint d{dx / l, dy / l}, n{-d.y, d.x};
  const double len = std::min(head, l);
  const DrawPoint base{tip.x - d.x * len, tip.y - d.y * len};
  line(from, base, c, width);
  const double half = len * 0.4;
  polygon({tip, {base.x + n.x * half, base.y + n.y * half},
           {base.x - n.x * half, base.y - n.y * half}},
          c, c, 0.5);
}

void Sheet::dimension(DrawPoint a, DrawPoint b, Colour c) {
  const DrawPoint mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
  arrow(mid, a, c, 0.8, 5);
  arrow(mid, b, c, 0.8, 5);
}

double Sheet::textWidth(std::string_view s, const TextStyle& style) {
  return s_.textWidth(s, font(style)) / k_;
}

void Sheet::text(DrawPoint p, std::string_view s, const TextStyle& style) {
  const Font f = font(style);
  const double w = s_.textWidth(s, f), h = s_.lineHeight(f);
  DrawPoint d = at(p);
  d.y -= h / 2;
  if (style.align == Align::Centre) d.x -= w / 2;
  if (style.align == Align::Right) d.x -= w;
  s_.text(d, s, f, style.colour);
}

}  // namespace membrix
