// The primitive drawing interface under the Canvas: a picture pane of a
// window, a printer page or a recording for tests. Everything here is in
// device units (pixels of a pane, dots of a printer page) with the origin at
// the top-left corner of the drawable area and y growing downward; the Canvas
// turns the user scale and the drawing state into these calls.
//
// A surface also carries the Canvas that draws on it, so that the drawing
// state (scale, colours, font, text position) outlives each drawing routine
// exactly as long as the pane or page does.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/colour.h"

namespace membrix {

class Canvas;

struct DrawPoint {
  double x = 0;
  double y = 0;

  bool operator==(const DrawPoint&) const = default;
};

// Line styles, the codes of DrawStyle.
namespace line_style {
constexpr int16_t Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4,
                  Transparent = 5, InsideSolid = 6;
}

// Fill styles, the codes of FillStyle.
namespace fill_style {
constexpr int16_t Solid = 0, Transparent = 1, Horizontal = 2, Vertical = 3,
                  UpwardDiagonal = 4, DownwardDiagonal = 5, Cross = 6,
                  DiagonalCross = 7;
}

struct Pen {
  Colour colour = kBlack;
  double width = 1;  // device units
  int16_t style = line_style::Solid;

  bool operator==(const Pen&) const = default;
};

struct Brush {
  Colour colour = kBlack;
  int16_t style = fill_style::Transparent;

  bool operator==(const Brush&) const = default;
};

struct Font {
  std::string name = "Arial";
  double size = 8;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;

  bool operator==(const Font&) const = default;
};

class Surface {
 public:
  Surface();
  virtual ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // The Canvas of this surface: its drawing state lives as long as it does.
  Canvas& canvas() { return *canvas_; }

  // The drawable area, in device units, and device units per inch.
  virtual double width() const = 0;
  virtual double height() const = 0;
  virtual double dotsPerInch() const = 0;
  // The whole sheet of a printer page (the drawable area of a pane).
  virtual double paperWidth() const { return width(); }
  virtual double paperHeight() const { return height(); }
  // How much of the height its window shows at once: a pane that scrolls
  // is taller than that; a page and a plain pane show all of it.
  virtual double shownHeight() const { return height(); }

  // Removes every drawing: the whole area in the background colour.
  virtual void clear(Colour background) = 0;
  virtual void line(DrawPoint a, DrawPoint b, const Pen& pen) = 0;
  virtual void polyline(const std::vector<DrawPoint>& points,
                        const Pen& pen) = 0;
  // A rectangle with the opposite corners a and b.
  virtual void rectangle(DrawPoint a, DrawPoint b, const Pen& pen,
                         const Brush& brush) = 0;
  virtual void polygon(const std::vector<DrawPoint>& points, const Pen& pen,
                       const Brush& brush) = 0;
  virtual void ellipse(DrawPoint centre, double rx, double ry, const Pen& pen,
                       const Brush& brush) = 0;
  // Angles in radians, counter-clockwise as seen, 0 pointing right; the
  // span is positive.
  virtual void arc(DrawPoint centre, double rx, double ry, double start,
                   double span, const Pen& pen) = 0;
  virtual void pie(DrawPoint centre, double rx, double ry, double start,
                   double span, const Pen& pen, const Brush& brush) = 0;
  // One dot of the pen's width.
  virtual void point(DrawPoint p, const Pen& pen) = 0;
  // One line of text with the top-left corner of its line cell at topLeft.
  virtual void text(DrawPoint topLeft, std::string_view text, const Font& font,
                    Colour colour) = 0;
  virtual double textWidth(std::string_view text, const Font& font) = 0;
  // Height of one line of text in the font (ascent plus descent).
  virtual double lineHeight(const Font& font) = 0;

 private:
  std::unique_ptr<Canvas> canvas_;
};

// A surface whose drawing calls leave no mark: the base of those that only
// measure (texts, or where shapes lie) and override what they measure.
class BlankSurface : public Surface {
 public:
  void clear(Colour) override {}
  void line(DrawPoint, DrawPoint, const Pen&) override {}
  void polyline(const std::vector<DrawPoint>&, const Pen&) override {}
  void rectangle(DrawPoint, DrawPoint, const Pen&, const Brush&) override {}
  void polygon(const std::vector<DrawPoint>&, const Pen&, const Brush&) override {}
  void ellipse(DrawPoint, double, double, const Pen&, const Brush&) override {}
  void arc(DrawPoint, double, double, double, double, const Pen&) override {}
  void pie(DrawPoint, double, double, double, double, const Pen&, const Brush&) override {}
  void point(DrawPoint, const Pen&) override {}
  void text(DrawPoint, std::string_view, const Font&, Colour) override {}
};

}  // namespace membrix
