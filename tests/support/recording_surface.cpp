#include "support/recording_surface.h"

#include <algorithm>
#include <stdexcept>

namespace membrix::test {

DrawCall& RecordingSurface::add(DrawCall::Kind kind,
                                std::vector<DrawPoint> points) {
  if (failOnCall != 0 && calls.size() + 1 == failOnCall)
    throw std::runtime_error("printer fault");
  DrawCall& c = calls.emplace_back();
  c.kind = kind;
  c.points = std::move(points);
  return c;
}

void RecordingSurface::clear(Colour background) {
  add(DrawCall::Clear, {}).colour = background;
}

void RecordingSurface::line(DrawPoint a, DrawPoint b, const Pen& pen) {
  add(DrawCall::Line, {a, b}).pen = pen;
}

void RecordingSurface::polyline(const std::vector<DrawPoint>& points,
                                const Pen& pen) {
  add(DrawCall::Polyline, points).pen = pen;
}

void RecordingSurface::rectangle(DrawPoint a, DrawPoint b, const Pen& pen,
                                 const Brush& brush) {
  DrawCall& c = add(DrawCall::Rectangle, {a, b});
  c.pen = pen;
  c.brush = brush;
}

void RecordingSurface::polygon(const std::vector<DrawPoint>& points,
                               const Pen& pen, const Brush& brush) {
  DrawCall& c = add(DrawCall::Polygon, points);
  c.pen = pen;
  c.brush = brush;
}

void RecordingSurface::ellipse(DrawPoint centre, double rx, double ry,
                               const Pen& pen, const Brush& brush) {
  DrawCall& c = add(DrawCall::Ellipse, {centre});
  c.rx = rx;
  c.ry = ry;
  c.pen = pen;
  c.brush = brush;
}

void RecordingSurface::arc(DrawPoint centre, double rx, double ry,
                           double start, double span, const Pen& pen) {
  DrawCall& c = add(DrawCall::Arc, {centre});
  c.rx = rx;
  c.ry = ry;
  c.start = start;
  c.span = span;
  c.pen = pen;
}

void RecordingSurface::pie(DrawPoint centre, double rx, double ry,
                           double start, double span, const Pen& pen,
                           const Brush& brush) {
  DrawCall& c = add(DrawCall::Pie, {centre});
  c.rx = rx;
  c.ry = ry;
  c.start = start;
  c.span = span;
  c.pen = pen;
  c.brush = brush;
}

void RecordingSurface::point(DrawPoint p, const Pen& pen) {
  add(DrawCall::Point, {p}).pen = pen;
}

void RecordingSurface::text(DrawPoint topLeft, std::string_view text,
                            const Font& font, Colour colour) {
  DrawCall& c = add(DrawCall::Text, {topLeft});
  c.font = font;
  c.colour = colour;
  c.text = std::string(text);
}

double RecordingSurface::textWidth(std::string_view text, const Font& font) {
  return static_cast<double>(text.size()) * metrics_.charWidth * font.size;
}

double RecordingSurface::lineHeight(const Font& font) {
  return metrics_.lineHeight * font.size;
}

std::vector<DrawCall> RecordingSurface::of(DrawCall::Kind kind) const {
  std::vector<DrawCall> out;
  std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
               [&](const DrawCall& c) { return c.kind == kind; });
  return out;
}

}  // namespace membrix::test
