// A drafting sheet for the program's reference pictures and button
// pictures: a drawing laid out in units of its own (pixels of a 96-dpi
// screen, origin at the top-left corner, y growing downward), scaled
// uniformly and centred in a device rectangle of a Surface. It draws
// straight onto the surface and never touches the Canvas state, so that a
// picture behaves like a bitmap pasted into a pane or onto a page. Line
// widths, arrow heads and text sizes scale with the sheet.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "graphics/colour.h"
#include "graphics/surface.h"

namespace membrix {

// The size a picture is drawn at on a 96-dpi pane, in pixels.
struct PictureSize {
  double width = 0, height = 0;
};

enum class SheetAlign { Left, Centre, Right };

struct SheetTextStyle {
  double size = 9;  // points on the 96-dpi sheet
  SheetAlign align = SheetAlign::Left;
  Colour colour = kBlack;
  bool bold = false;
  bool italic = false;
};

class Sheet {
 public:
  using Align = SheetAlign;
  using TextStyle = SheetTextStyle;

  // The sheet of sheetWidth x sheetHeight units in the device rectangle
  // from topLeft, width x height device units.
  Sheet(Surface& surface, DrawPoint topLeft, double width, double height,
        double sheetWidth, double sheetHeight);

  double width() const { return w_; }
  double height() const { return h_; }
  // Device units per sheet unit.
  double scale() const { return k_; }
  DrawPoint at(DrawPoint p) const;

  // The whole sheet in one colour.
  void ground(Colour c);
  // Multiplies every line width (a family of pictures drawn with thinner
  // lines than the rest).
  void setPenScale(double scale) { penScale_ = scale; }

  void line(DrawPoint a, DrawPoint b, Colour c = kBlack, double width = 1,
            int16_t style = line_style::Solid);
  void polyline(const std::vector<DrawPoint>& points, Colour c = kBlack,
                double width = 1, int16_t style = line_style::Solid);
  // A filled polygon with an edge (edge width 0: no edge).
  void polygon(const std::vector<DrawPoint>& points, Colour fill,
               Colour edge = kBlack, double width = 1);
  void box(double x1, double y1, double x2, double y2, Colour fill,
           Colour edge = kBlack, double width = 1);
  // A closed outline, not filled.
  void outline(const std::vector<DrawPoint>& points, Colour edge = kBlack,
               double width = 1, int16_t style = line_style::Solid);
  // An outline only.
  void frame(double x1, double y1, double x2, double y2, Colour edge = kBlack,
             double width = 1);
  void circle(DrawPoint centre, double r, Colour fill, Colour edge = kBlack,
              double width = 1);
  // A line ending in a filled head at `tip`, `head` units long.
  void arrow(DrawPoint from, DrawPoint tip, Colour c = kBlack, double width = 1,
             double head = 6);
  // A dimension line with heads at both ends.
  void dimension(DrawPoint a, DrawPoint b, Colour c = kBlack);

  // One line of text vertically centred on `at`; the alignment places its
  // start, middle or end at at.x.
  void text(DrawPoint at, std::string_view s, const TextStyle& style = {});
  // Its width in sheet units.
  double textWidth(std::string_view s, const TextStyle& style = {});

 private:
  Pen pen(Colour c, double width, int16_t style = line_style::Solid) const;
  Font font(const TextStyle& style) const;
  std::vector<DrawPoint> device(const std::vector<DrawPoint>& points) const;

  Surface& s_;
  double w_, h_;    // sheet units
  double k_;        // device units per sheet unit
  double ox_, oy_;  // device position of the sheet's origin
  double penScale_ = 1;
};

}  // namespace membrix
