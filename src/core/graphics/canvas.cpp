/*
 * Turns drawing calls in user units into device coordinates and hands them to a Surface together
 * with a pen, brush or font built from the public state at that moment. Coordinates pass through a
 * pair of signed factors, device units per user unit across and down, worked out anew from the
 * scale mode and the surface on each use, so nothing cached goes stale. Styles and sizes are
 * checked when a drawing needs them, before the surface is called, so a refused shape leaves both
 * the drawing and the text position unchanged. The text position is held in user units and links
 * successive lines and prints.
 */
#include "graphics/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "graphics/picture_store.h"
#include "model/errors.h"

namespace membrix {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Arc angles are often written with pi in single precision (3.1415927),
// whose double is a little above pi: accept that much beyond 2 pi.
constexpr double kAngleSlack = 1e-6;

[[noreturn]] void invalidProperty() {
  throw CalcFailure("Invalid property value");
}

// Units per inch of a fixed scale mode other than pixels, across or down.
double unitsPerInch(int16_t mode, bool across) {
  // Callers deal with the user and pixel modes first. At 96 dots per inch, twips give 96 / 1440,
  // so 15 twips make one pixel.
  switch (mode) {
    case scale_mode::Twips: return 1440;
    case scale_mode::Points: return 72;
    case scale_mode::Characters: return across ? 12 : 6;  // 120 x 240 twips
    case scale_mode::Inches: return 1;
    case scale_mode::Millimetres: return 25.4;
    case scale_mode::Centimetres: return 2.54;
    default: return 1440;
  }
}

// The result holds at least one line, even for empty text, which lets Print take lines.back()
// unchecked. "a\r\nb" gives "a" and "b"; "a\n" gives "a" and an empty line. The views point into
// the caller's text and must not outlive it.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (;;) {
    std::size_t nl = text.find('\n', start);
    std::string_view line = text.substr(start, nl == std::string_view::npos
                                                   ? std::string_view::npos
                                                   : nl - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (nl == std::string_view::npos) return lines;
    start = nl + 1;
  }
}

}  // namespace

Canvas::Canvas(Surface& surface) : surface_(surface) {}

// --- scale -----------------------------------------------------------------

double Canvas::devicePerUnitX() const {
  if (scaleMode_ == scale_mode::User) return surface_.width() / width_;
  if (scaleMode_ == scale_mode::Pixels) return 1;
  double dpi = surface_.dotsPerInch();
  return dpi / unitsPerInch(scaleMode_, true);
}

double Canvas::devicePerUnitY() const {
  // Negative when the scale runs upward. With Scale(0, 10, 100, 0) on a surface 100 units high the
  // factor is 100 / -10 = -10, so y = 10 lands on 0 and y = 0 on 100.
  if (scaleMode_ == scale_mode::User) return surface_.height() / height_;
  if (scaleMode_ == scale_mode::Pixels) return 1;
  double dpi = surface_.dotsPerInch();
  return dpi / unitsPerInch(scaleMode_, false);
}

// 0 on a surface without extent, so that nothing divides by zero.
double Canvas::unitsPerDeviceX() const {
  double d = devicePerUnitX();
  return d != 0 ? 1 / d : 0;
}

double Canvas::unitsPerDeviceY() const {
  double d = devicePerUnitY();
  return d != 0 ? 1 / d : 0;
}

double Canvas::ScaleLeft() const {
  // A fixed mode leaves the last user values in the fields, so code must read the scale through
  // these getters and not from left_ or its companions.
  return scaleMode_ == scale_mode::User ? left_ : 0;
}
double Canvas::ScaleTop() const {
  return scaleMode_ == scale_mode::User ? top_ : 0;
}
double Canvas::ScaleWidth() const {
  return scaleMode_ == scale_mode::User ? width_
                                        : surface_.width() * unitsPerDeviceX();
}
double Canvas::ScaleHeight() const {
  return scaleMode_ == scale_mode::User ? height_
                                        : surface_.height() * unitsPerDeviceY();
}

double Canvas::deviceX(double x) const {
  return (x - ScaleLeft()) * devicePerUnitX();
}
double Canvas::deviceY(double y) const {
  return (y - ScaleTop()) * devicePerUnitY();
}
double Canvas::userX(double dx) const {
  return ScaleLeft() + dx * unitsPerDeviceX();
}
double Canvas::userY(double dy) const {
  return ScaleTop() + dy * unitsPerDeviceY();
}

DrawPoint Canvas::device(double x, double y) const {
  return {deviceX(x), deviceY(y)};
}

template <class Change>
void Canvas::rescale(Change change) {
  // The device position has to be taken under the old scale, before the change. At 96 dots per
  // inch a CurrentX of 1440 twips is 96 device units, and becomes 96 when the mode changes to
  // pixels.
  DrawPoint at = device(CurrentX, CurrentY);
  change();
  CurrentX = userX(at.x);
  CurrentY = userY(at.y);
}

void Canvas::Scale(double x1, double y1, double x2, double y2) {
  // A zero extent would become a divisor in the device factors. Reversed corners are accepted and
  // give a negative extent.
  if (x1 == x2 || y1 == y2) invalidProperty();
  rescale([&] {
    scaleMode_ = scale_mode::User;
    left_ = x1;
    top_ = y1;
    width_ = x2 - x1;
    height_ = y2 - y1;
  });
}

void Canvas::Scale() { setScaleMode(scale_mode::Twips); }

void Canvas::setScaleMode(int16_t mode) {
  if (mode < scale_mode::User || mode > scale_mode::Centimetres)
    invalidProperty();
  if (mode == scale_mode::User) {
    // The scale stays where it is, now as user values.
    double l = ScaleLeft(), t = ScaleTop(), w = ScaleWidth(), h = ScaleHeight();
    // A surface without extent measures 0 in a fixed mode, which cannot serve as a user extent.
    if (w == 0 || h == 0) invalidProperty();
    // The getters depend on scaleMode_, so all four values are read before the mode changes. The
    // mapping to the device stays the same, hence the text position needs no rescale here.
    left_ = l, top_ = t, width_ = w, height_ = h;
    scaleMode_ = mode;
    return;
  }
  rescale([&] { scaleMode_ = mode; });
}

void Canvas::setScaleLeft(double v) {
  // The arguments are computed under the current scale, fixed or user. On a pane 300 pixels wide
  // in pixel mode, a new left of -10 gives a scale from -10 to 290.
  Scale(v, ScaleTop(), v + ScaleWidth(), ScaleTop() + ScaleHeight());
}
void Canvas::setScaleTop(double v) {
  Scale(ScaleLeft(), v, ScaleLeft() + ScaleWidth(), v + ScaleHeight());
}
void Canvas::setScaleWidth(double v) {
  Scale(ScaleLeft(), ScaleTop(), ScaleLeft() + v, ScaleTop() + ScaleHeight());
}
void Canvas::setScaleHeight(double v) {
  Scale(ScaleLeft(), ScaleTop(), ScaleLeft() + ScaleWidth(), ScaleTop() + v);
}

double Canvas::Width() const {
  double dpi = surface_.dotsPerInch();
  // Uses the paper size, not the drawable width, and ignores the user scale: 816 device units at
  // 96 dots per inch are 12240 twips.
  return dpi > 0 ? surface_.paperWidth() / dpi * 1440 : 0;
}
double Canvas::Height() const {
  double dpi = surface_.dotsPerInch();
  return dpi > 0 ? surface_.paperHeight() / dpi * 1440 : 0;
}

// --- state as the surface takes it -----------------------------------------

Pen Canvas::pen(Colour colour) const {
  if (DrawWidth < 1) invalidProperty();
  if (DrawStyle < line_style::Solid || DrawStyle > line_style::InsideSolid)
    invalidProperty();
  int16_t style = DrawStyle;
  bool patterned = style >= line_style::Dash && style <= line_style::DashDotDot;
  // Only the patterned styles are replaced; the others keep their value at every width.
  if (DrawWidth > 1 && patterned) style = line_style::Solid;
  return {colour, static_cast<double>(DrawWidth), style};
}

Brush Canvas::fill() const {
  if (FillStyle < fill_style::Solid || FillStyle > fill_style::DiagonalCross)
    invalidProperty();
  return {FillColor, FillStyle};
}

Font Canvas::font() const {
  // Written as a negated range so that a NaN size is refused too.
  if (!(FontSize > 0 && FontSize <= 2160)) invalidProperty();
  return {FontName, FontSize, FontBold, FontItalic, FontUnderline};
}

// --- pictures --------------------------------------------------------------

void Canvas::Cls() {
  // The clear must come before the picture, which it would otherwise wipe out. The position
  // becomes (0, 0) in user units, which is not the top-left corner if the scale starts elsewhere.
  surface_.clear(BackColor);
  showPicture();
  CurrentX = 0;
  CurrentY = 0;
}

void Canvas::SetPicture(const std::string& name) {
  // The name is stored first because showPicture reads it. Unlike Cls, this leaves the text
  // position alone.
  picture_ = name;
  surface_.clear(BackColor);
  showPicture();
}

void Canvas::showPicture() {
  // At its own size (a section picture 227 x 228 pixels on a 96-dpi pane)
  // in the corner.
  const double k = surface_.dotsPerInch() / 96;
  // The factor k keeps the physical size: at 192 dots per inch it is 2, and a 227 x 228 picture is
  // drawn 454 x 456.
  if (picture_.empty()) return;
  if (const auto size = storedPictureSize(picture_))
    drawStoredPicture(surface_, picture_, {0, 0}, size->width * k, size->height * k);
}

void Canvas::PaintPicture(const std::string& name, double x, double y,
                          double w, double h) {
  drawStoredPicture(*this, name, x, y, w, h);
}

// --- lines and boxes -------------------------------------------------------

void Canvas::Line(double x1, double y1, double x2, double y2) {
  Line(x1, y1, x2, y2, ForeColor);
}

void Canvas::Line(double x1, double y1, double x2, double y2, Colour colour) {
  surface_.line(device(x1, y1), device(x2, y2), pen(colour));
  CurrentX = x2;
  CurrentY = y2;
}

void Canvas::LineTo(double x2, double y2) { Line(CurrentX, CurrentY, x2, y2); }

void Canvas::LineBox(double x1, double y1, double x2, double y2) {
  LineBox(x1, y1, x2, y2, ForeColor);
}

void Canvas::LineBox(double x1, double y1, double x2, double y2,
                     Colour colour) {
  surface_.rectangle(device(x1, y1), device(x2, y2), pen(colour), fill());
  CurrentX = x2;
  CurrentY = y2;
}

void Canvas::LineBoxFilled(double x1, double y1, double x2, double y2) {
  LineBoxFilled(x1, y1, x2, y2, ForeColor);
}

void Canvas::LineBoxFilled(double x1, double y1, double x2, double y2,
                           Colour colour) {
  // The brush is built here without fill(), so FillStyle and FillColor have no effect on this box.
  surface_.rectangle(device(x1, y1), device(x2, y2), pen(colour),
                     {colour, fill_style::Solid});
  CurrentX = x2;
  CurrentY = y2;
}

// --- circles, arcs and points ----------------------------------------------

void Canvas::Circle(double x, double y, double r) {
  Circle(x, y, r, std::nullopt, std::nullopt, std::nullopt);
}

void Canvas::Circle(double x, double y, double r, Colour colour) {
  Circle(x, y, r, colour, std::nullopt, std::nullopt);
}

void Canvas::Arc(double x, double y, double r, double start, double end) {
  Circle(x, y, r, std::nullopt, start, end);
}

void Canvas::Circle(double x, double y, double r, std::optional<Colour> colour,
                    std::optional<double> start, std::optional<double> end,
                    std::optional<double> aspect) {
  Pen p = pen(colour.value_or(ForeColor));
  // Only the horizontal factor is used, which keeps circles round under unequal scales; abs covers
  // a scale that runs right to left.
  double radius = std::abs(r * devicePerUnitX());
  double a = std::abs(aspect.value_or(1.0));
  // The longer half-axis keeps the given radius. For a device radius of 100, aspect 0.5 gives 100
  // x 50 and aspect 2 gives 50 x 100.
  double rx = a <= 1 ? radius : radius / a;
  double ry = a <= 1 ? radius * a : radius;
  DrawPoint c = device(x, y);

  if (!start && !end) {
    surface_.ellipse(c, rx, ry, p, fill());
  } else {
    double s = start.value_or(0), e = end.value_or(kTwoPi);
    if (std::abs(s) > kTwoPi + kAngleSlack || std::abs(e) > kTwoPi + kAngleSlack)
      throw CalcFailure("Invalid procedure call or argument");
    // The signs must be read before abs removes them. Zero cannot carry a sign here, so a radius
    // at angle 0 is asked for with -2 pi.
    bool radiusToStart = s < 0, radiusToEnd = e < 0;
    s = std::abs(s);
    e = std::abs(e);
    double span = e - s;
    // An arc may pass through angle 0: from 3 pi / 2 to pi / 2 the difference is -pi, and the span
    // becomes pi. Equal angles give a full turn.
    if (span <= 0) span += kTwoPi;
    auto onArc = [&](double angle) {
      return DrawPoint{c.x + rx * std::cos(angle), c.y - ry * std::sin(angle)};
    };
    // The fill settings are used only when both radii close the shape; with one radius or none the
    // arc stays open and unfilled.
    if (radiusToStart && radiusToEnd) {
      surface_.pie(c, rx, ry, s, span, p, fill());
    } else {
      surface_.arc(c, rx, ry, s, span, p);
      if (radiusToStart) surface_.line(c, onArc(s), p);
      if (radiusToEnd) surface_.line(c, onArc(e), p);
    }
  }
  CurrentX = x;
  CurrentY = y;
}

void Canvas::PSet(double x, double y) { PSet(x, y, ForeColor); }

void Canvas::PSet(double x, double y, Colour colour) {
  surface_.point(device(x, y), pen(colour));
  CurrentX = x;
  CurrentY = y;
}

void Canvas::Polyline(const std::vector<DrawPoint>& points) {
  // Guards the back() calls below, and returns before the pen is checked, so an empty list never
  // throws.
  if (points.empty()) return;
  std::vector<DrawPoint> d;
  d.reserve(points.size());
  for (const auto& p : points) d.push_back(device(p.x, p.y));
  surface_.polyline(d, pen(ForeColor));
  CurrentX = points.back().x;
  CurrentY = points.back().y;
}

void Canvas::Polygon(const std::vector<DrawPoint>& points) {
  if (points.empty()) return;
  std::vector<DrawPoint> d;
  d.reserve(points.size());
  for (const auto& p : points) d.push_back(device(p.x, p.y));
  surface_.polygon(d, pen(ForeColor), fill());
  // The position goes to the last point given, not back to the first where the outline closes.
  CurrentX = points.back().x;
  CurrentY = points.back().y;
}

// --- text ------------------------------------------------------------------

void Canvas::endLine(const Font& f) {
  // The line height is in device units and takes the sign of the scale: 15 units at 96 dots per
  // inch add 225 twips, while an upward scale makes CurrentY smaller.
  CurrentX = ScaleLeft();
  CurrentY += surface_.lineHeight(f) * unitsPerDeviceY();
}

void Canvas::Print(std::string_view text, AfterPrint after) {
  Font f = font();
  auto lines = splitLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Empty lines draw nothing but still advance the position.
    if (!lines[i].empty())
      surface_.text(device(CurrentX, CurrentY), lines[i], f, ForeColor);
    if (i + 1 < lines.size()) endLine(f);
  }
  // A trailing line break counts in addition to this one: "a\n" with NewLine moves down two lines,
  // and with StayOnLine it ends at the left edge of the next line.
  if (after == AfterPrint::NewLine)
    endLine(f);
  else
    CurrentX += surface_.textWidth(lines.back(), f) * unitsPerDeviceX();
}

double Canvas::TextWidth(std::string_view text) const {
  Font f = font();
  double widest = 0;
  for (auto line : splitLines(text))
    widest = std::max(widest, surface_.textWidth(line, f));
  return widest * unitsPerDeviceX();
}

double Canvas::TextHeight(std::string_view text) const {
  Font f = font();
  // Empty text counts as one line, so its height is that of a full line, although its width is 0.
  auto lines = static_cast<double>(splitLines(text).size());
  return lines * surface_.lineHeight(f) * unitsPerDeviceY();
}

}  // namespace membrix
