#include "graphics/schematic.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace membrix {

namespace {

constexpr double kHeadLength = 7, kHeadHalfWidth = 2.5;  // sheet pixels
constexpr double kGap = 2;        // between a face and its extension line
constexpr double kOvershoot = 3;  // of an extension line past its dimension
constexpr double kBendSteps = 8;

DrawPoint operator+(DrawPoint a, DrawPoint b) { return {a.x + b.x, a.y + b.y}; }
DrawPoint operator-(DrawPoint a, DrawPoint b) { return {a.x - b.x, a.y - b.y}; }
DrawPoint operator*(DrawPoint a, double k) { return {a.x * k, a.y * k}; }
double length(DrawPoint a) { return std::hypot(a.x, a.y); }
DrawPoint unit(DrawPoint a) {
  const double l = length(a);
  return l > 0 ? a * (1 / l) : DrawPoint{0, 0};
}

}  // namespace

Outline rounded(const std::vector<Corner>& corners) {
  Outline out;
  const size_t n = corners.size();
  for (size_t i = 0; i < n; ++i) {
    const Corner& c = corners[i];
    const DrawPoint p{c.x, c.y};
    if (c.r <= 0 || n < 3) {
      out.push_back(p);
      continue;
    }
    const Corner& a = corners[(i + n - 1) % n];
    const Corner& b = corners[(i + 1) % n];
    const DrawPoint toA = DrawPoint{a.x, a.y} - p, toB = DrawPoint{b.x, b.y} - p;
    const double r = std::min({c.r, length(toA) / 2, length(toB) / 2});
    const DrawPoint ua = unit(toA), ub = unit(toB);
    const DrawPoint p1 = p + ua * r, p2 = p + ub * r;
    // A rational quadratic bend from p1 to p2 with the corner as control
    // point: weighted by the cosine of half the turn it is a circular arc.
    const double cosCorner = ua.x * ub.x + ua.y * ub.y;
    const double w = std::sqrt(std::max(0.0, (1 - cosCorner) / 2));
    for (int k = 0; k <= kBendSteps; ++k) {
      const double t = k / kBendSteps, u = 1 - t;
      const double d = u * u + 2 * u * t * w + t * t;
      out.push_back((p1 * (u * u) + p * (2 * u * t * w) + p2 * (t * t)) *
                    (1 / d));
    }
  }
  return out;
}

void appendArc(Outline& out, double cx, double cy, double r, double from,
               double to) {
  const int steps = std::max(2, static_cast<int>(std::abs(to - from) / 6));
  for (int k = 0; k <= steps; ++k) {
    const double a = (from + (to - from) * k / steps) * std::numbers::pi / 180;
    out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
}

Schematic::Schematic(Surface& surface, DrawPoint topLeft, double width,
                     double height)
    : surface_(surface),
      origin_(topLeft),
      sx_(width / kWidth),
      sy_(height / kHeight),
      textScale_(std::min(sx_, sy_) * 96 / surface.dotsPerInch()) {}

DrawPoint Schematic::at(DrawPoint p) const {
  return {origin_.x + p.x * sx_, origin_.y + p.y * sy_};
}

Pen Schematic::pen(int16_t style) const {
  return {kBlack, std::max(1.0, std::min(sx_, sy_)), style};
}

Font Schematic::font(double size) const {
  Font f;
  f.name = "Arial";
  f.size = size * textScale_;
  return f;
}

void Schematic::sheet(bool frame) {
  if (shapesOnly_) return;
  if (!frame) {
    surface_.rectangle(at({0, 0}), at({kWidth, kHeight}),
                       {kWhite, 1, line_style::Transparent},
                       {kWhite, fill_style::Solid});
    return;
  }
  // The frame's lines run along the outermost pixels of the sheet, however
  // wide the pen is on the device.
  const Pen p = pen();
  const double in = p.width / 2 - 0.5;
  const DrawPoint a = at({0, 0}), b = at({kWidth, kHeight});
  surface_.rectangle({a.x + in, a.y + in}, {b.x - 1 - in, b.y - 1 - in}, p,
                     {kWhite, fill_style::Solid});
}

void Schematic::shape(const Outline& outline, Colour fill) {
  Outline device;
  device.reserve(outline.size());
  for (const auto& p : outline) device.push_back(at(p));
  surface_.polygon(device, pen(), {fill, fill_style::Solid});
}

void Schematic::plate(double x1, double y1, double x2, double y2,
                      Colour fill) {
  surface_.rectangle(at({x1, y1}), at({x2, y2}), pen(),
                     {fill, fill_style::Solid});
}

void Schematic::ring(double cx, double cy, double outer, double inner,
                     Colour fill) {
  const DrawPoint c = at({cx, cy});
  surface_.ellipse(c, outer * sx_, outer * sy_, pen(),
                   {fill, fill_style::Solid});
  surface_.ellipse(c, inner * sx_, inner * sy_, pen(),
                   {kWhite, fill_style::Solid});
}

void Schematic::dot(DrawPoint centre, double radius) {
  if (shapesOnly_) return;
  surface_.ellipse(at(centre), radius * sx_, radius * sy_, pen(),
                   {kBlack, fill_style::Solid});
}

void Schematic::line(DrawPoint a, DrawPoint b, int16_t style) {
  if (shapesOnly_) return;
  surface_.line(at(a), at(b), pen(style));
}

void Schematic::head(DrawPoint tip, DrawPoint from) {
  const DrawPoint d = unit(tip - from), n{-d.y, d.x};
  const DrawPoint base = tip - d * kHeadLength;
  shape({tip, base + n * kHeadHalfWidth, base - n * kHeadHalfWidth}, kBlack);
}

void Schematic::arrow(DrawPoint from, DrawPoint tip) {
  if (shapesOnly_) return;
  line(from, tip);
  head(tip, from);
}

void Schematic::text(DrawPoint p, std::string_view s, Align align,
                     double size) {
  if (shapesOnly_) return;
  const Font f = font(size);
  const double w = surface_.textWidth(s, f), h = surface_.lineHeight(f);
  DrawPoint d = at(p);
  d.y -= h / 2;
  if (align == Align::Centre) d.x -= w / 2;
  if (align == Align::Right) d.x -= w;
  surface_.text(d, s, f, kBlack);
}

void Schematic::notes(DrawPoint p, std::initializer_list<std::string_view> lines,
                      Align align, double size) {
  if (shapesOnly_) return;
  // One line's height on the sheet: the font's line in device units back
  // to sheet pixels.
  const double step = surface_.lineHeight(font(size)) / sy_;
  double y = p.y - step * (static_cast<double>(lines.size()) - 1) / 2;
  for (std::string_view s : lines) {
    text({p.x, y}, s, align, size);
    y += step;
  }
}

void Schematic::yAxis(double cy, double right, double tip) {
  if (shapesOnly_) return;
  arrow({right, cy}, {tip, cy});
  text({tip - 2, cy}, "Y", Align::Right);
}

void Schematic::zAxis(double cx, double top, double tip) {
  if (shapesOnly_) return;
  arrow({cx, top}, {cx, tip});
  text({cx + 3, tip - 4}, "Z", Align::Left);
}

void Schematic::dimension(DrawPoint a, DrawPoint b) {
  if (shapesOnly_) return;
  line(a, b);
  if (length(b - a) >= 2 * kHeadLength + 6) {
    head(a, b);
    head(b, a);
    return;
  }
  // Too short for the heads inside: they point in from outside.
  const DrawPoint d = unit(b - a);
  arrow(a - d * (kHeadLength + 4), a);
  arrow(b + d * (kHeadLength + 4), b);
}

void Schematic::dimH(double x1, double x2, double y, double from,
                     std::string_view s, bool above) {
  dimH(x1, x2, y, from, from, s, above);
}

void Schematic::dimH(double x1, double x2, double y, double from1,
                     double from2, std::string_view s, bool above,
                     double at) {
  for (auto [x, from] : {std::pair{x1, from1}, std::pair{x2, from2}}) {
    const double dir = y < from ? -1 : 1;  // from the feature to the line
    line({x, from + dir * kGap}, {x, y + dir * kOvershoot});
  }
  dimension({x1, y}, {x2, y});
  text({x1 + (x2 - x1) * at, above ? y - 8 : y + 8}, s);
}

void Schematic::dimV(double y1, double y2, double x, double from,
                     std::string_view s, bool right) {
  dimV(y1, y2, x, from, from, s, right);
}

void Schematic::dimV(double y1, double y2, double x, double from1,
                     double from2, std::string_view s, bool right) {
  for (auto [y, from] : {std::pair{y1, from1}, std::pair{y2, from2}}) {
    const double dir = x < from ? -1 : 1;
    line({from + dir * kGap, y}, {x + dir * kOvershoot, y});
  }
  dimension({x, y1}, {x, y2});
  text({right ? x + 3 : x - 3, (y1 + y2) / 2}, s,
       right ? Align::Left : Align::Right);
}

void Schematic::thickness(DrawPoint a, DrawPoint b) {
  if (shapesOnly_) return;
  const DrawPoint d = unit(b - a);
  constexpr double kTail = 10;
  arrow(a - d * kTail, a);
  arrow(b + d * kTail, b);
}

void Schematic::extension(DrawPoint from, DrawPoint to) {
  if (shapesOnly_) return;
  const DrawPoint d = unit(to - from);
  line(from + d * kGap, to);
}

void Schematic::leader(DrawPoint target, DrawPoint end, std::string_view s,
                       Align align) {
  if (shapesOnly_) return;
  arrow(end, target);
  const double dx = align == Align::Left ? 2 : align == Align::Right ? -2 : 0;
  text({end.x + dx, end.y}, s, align);
}

void Schematic::fibre(DrawPoint target, DrawPoint end, std::string_view s,
                      Align align) {
  if (shapesOnly_) return;
  line(end, target);
  dot(target, 1.6);
  const double dx = align == Align::Left ? 2 : align == Align::Right ? -2 : 0;
  text({end.x + dx, end.y}, s, align);
}

}  // namespace membrix
