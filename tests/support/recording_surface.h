// A Surface for engine tests: keeps every primitive call in device units,
// with fixed text metrics so that tests do not depend on installed fonts.
//
// Metrics: a text is charWidth x FontSize device units wide per character,
// a line is lineHeight x FontSize high (both per point of the font size).
#pragma once

#include <string>
#include <vector>

#include "graphics/surface.h"

namespace membrix::test {

struct DrawCall {
  enum Kind {
    Clear, Line, Polyline, Rectangle, Polygon, Ellipse, Arc, Pie, Point,
    Text
  };
  Kind kind = Line;
  std::vector<DrawPoint> points;  // line ends, corners, centre, top-left
  double rx = 0, ry = 0;          // ellipse and arc radii
  double start = 0, span = 0;     // arc angles
  Pen pen;
  Brush brush;
  Font font;
  Colour colour = 0;              // clear and text colour
  std::string text;

  bool operator==(const DrawCall&) const = default;
};

struct FixedMetrics {
  double charWidth = 0.5;   // device units per point, per character
  double lineHeight = 1.5;  // device units per point
};

class RecordingSurface : public Surface {
 public:
  explicit RecordingSurface(double width = 227, double height = 228,
                            double dpi = 96, FixedMetrics metrics = {})
      : width_(width), height_(height), dpi_(dpi), metrics_(metrics) {}

  double width() const override { return width_; }
  double height() const override { return height_; }
  double dotsPerInch() const override { return dpi_; }
  void resize(double w, double h) { width_ = w, height_ = h; }
  // The whole sheet of a printer page, around the drawable area (by
  // default the drawable area itself).
  double paperWidth() const override { return paperWidth_ > 0 ? paperWidth_ : width_; }
  double paperHeight() const override { return paperHeight_ > 0 ? paperHeight_ : height_; }
  void setPaper(double w, double h) { paperWidth_ = w, paperHeight_ = h; }
  // The part a window shows at once, of a pane that scrolls (by default
  // all of it).
  double shownHeight() const override { return shownHeight_ > 0 ? shownHeight_ : height_; }
  void setShownHeight(double h) { shownHeight_ = h; }

  void clear(Colour background) override;
  void line(DrawPoint a, DrawPoint b, const Pen& pen) override;
  void polyline(const std::vector<DrawPoint>& points, const Pen& pen) override;
  void rectangle(DrawPoint a, DrawPoint b, const Pen& pen,
                 const Brush& brush) override;
  void polygon(const std::vector<DrawPoint>& points, const Pen& pen,
               const Brush& brush) override;
  void ellipse(DrawPoint centre, double rx, double ry, const Pen& pen,
               const Brush& brush) override;
  void arc(DrawPoint centre, double rx, double ry, double start, double span,
           const Pen& pen) override;
  void pie(DrawPoint centre, double rx, double ry, double start, double span,
           const Pen& pen, const Brush& brush) override;
  void point(DrawPoint p, const Pen& pen) override;
  void text(DrawPoint topLeft, std::string_view text, const Font& font,
            Colour colour) override;
  double textWidth(std::string_view text, const Font& font) override;
  double lineHeight(const Font& font) override;

  // Every call so far, in order; and those of one kind.
  std::vector<DrawCall> calls;
  // A printer fault: the drawing call of this number (from 1, text metrics
  // not counted) throws std::runtime_error("printer fault"); 0: never.
  std::size_t failOnCall = 0;
  std::vector<DrawCall> of(DrawCall::Kind kind) const;
  void forget() { calls.clear(); }

 private:
  DrawCall& add(DrawCall::Kind kind, std::vector<DrawPoint> points);

  double width_, height_, dpi_;
  double paperWidth_ = 0, paperHeight_ = 0, shownHeight_ = 0;
  FixedMetrics metrics_;
};

}  // namespace membrix::test
