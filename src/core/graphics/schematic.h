// A small drafting kit for the stored pictures of the section families:
// schematic drawings laid out on a sheet of 227 x 228 pixels (the size of a
// section window's sketch pane at 96 dots per inch) and drawn straight onto
// a Surface, stretched into any device rectangle. It never touches the
// Canvas state of the surface, so that a picture behaves like a bitmap
// pasted into a pane or onto a page.
//
// Sheet coordinates are pixels with the origin at the top-left corner and y
// growing downward. Texts, arrow heads and line widths scale with the sheet,
// so a picture printed in a frame of 60 mm looks as it does on the screen.
#pragma once

#include <string_view>
#include <vector>

#include "graphics/colour.h"
#include "graphics/surface.h"

namespace membrix {

using Outline = std::vector<DrawPoint>;

// A corner of a polygon whose rounding radius is r (0: a sharp corner).
struct Corner {
  double x = 0, y = 0, r = 0;
};

// The polygon through the corners, each corner with a radius replaced by a
// circular bend tangent to both edges that starts r before it and ends r
// after it (r clipped to half of the shorter edge).
Outline rounded(const std::vector<Corner>& corners);

// Points of a circular arc about (cx, cy), angles in degrees measured on
// the sheet (0 pointing right, 90 pointing down), from `from` to `to`.
void appendArc(Outline& out, double cx, double cy, double r, double from,
               double to);

class Schematic {
 public:
  static constexpr double kWidth = 227, kHeight = 228;
  // Font sizes in points on the 96-dpi sheet.
  static constexpr double kSymbolSize = 9, kNoteSize = 7.5;

  enum class Align { Left, Centre, Right };

  // The sheet is stretched into the device rectangle from topLeft, width x
  // height device units.
  Schematic(Surface& surface, DrawPoint topLeft, double width, double height);

  // Draws the cross-section alone from now on: the shapes (shape, plate,
  // ring) and nothing else, no sheet, axes, dimensions or texts.
  void shapesOnly() { shapesOnly_ = true; }

  // The white sheet with its one-pixel black frame (or without it).
  void sheet(bool frame = true);

  // A filled shape with a black edge; a hole is a white shape on top.
  void shape(const Outline& outline, Colour fill);
  void plate(double x1, double y1, double x2, double y2, Colour fill);
  void ring(double cx, double cy, double outer, double inner, Colour fill);
  void dot(DrawPoint centre, double radius);

  void line(DrawPoint a, DrawPoint b, int16_t style = line_style::Solid);
  // A line with a filled arrow head at `tip`.
  void arrow(DrawPoint from, DrawPoint tip);

  // Text vertically centred on `at`: starting at, centred on or ending at
  // its x.
  void text(DrawPoint at, std::string_view s, Align align = Align::Centre,
            double size = kSymbolSize);
  void notes(DrawPoint at, std::initializer_list<std::string_view> lines,
             Align align = Align::Centre, double size = kNoteSize);

  // --- drafting conventions ---------------------------------------------
  // The y axis through the centroid at height cy, from x = right to the
  // arrow tip at x = tip; the letter stands left of the tip.
  void yAxis(double cy, double right, double tip);
  // The z axis through the centroid at x = cx, from y = top down to the
  // arrow tip at y = tip; the letter stands right of the tip.
  void zAxis(double cx, double top, double tip);

  // A dimension line from a to b with arrow heads at both ends (pointing
  // in from outside when the line is too short to hold them).
  void dimension(DrawPoint a, DrawPoint b);
  // A horizontal dimension at height y from x1 to x2, with extension lines
  // from the feature at height `from`, the symbol above (or below) it.
  void dimH(double x1, double x2, double y, double from, std::string_view s,
            bool above = true);
  // The same with the features of the two ends at different heights and
  // the symbol at the fraction `at` of the way from x1 to x2 (clear of an
  // axis crossing the middle).
  void dimH(double x1, double x2, double y, double from1, double from2,
            std::string_view s, bool above = true, double at = 0.5);
  // A vertical dimension at x from y1 to y2, extension lines from the
  // feature at x = `from`, the symbol right (or left) of it.
  void dimV(double y1, double y2, double x, double from, std::string_view s,
            bool right = true);
  void dimV(double y1, double y2, double x, double from1, double from2,
            std::string_view s, bool right = true);
  // A thickness too small for a dimension line: two short arrows from
  // outside pointing at the faces a and b (both on a line).
  void thickness(DrawPoint a, DrawPoint b);
  // A short extension line from a face at `from` to `to`, leaving a gap.
  void extension(DrawPoint from, DrawPoint to);
  // A leader from the symbol's side (`end`) to the feature at `target`,
  // ending in an arrow head; the symbol is printed beyond `end`.
  void leader(DrawPoint target, DrawPoint end, std::string_view s,
              Align align);
  // A fibre marker: a leader ending in a dot on the fibre, for the top (t)
  // and bottom (b) fibres of the welded and plated sections.
  void fibre(DrawPoint target, DrawPoint end, std::string_view s,
             Align align);

 private:
  DrawPoint at(DrawPoint p) const;
  Pen pen(int16_t style = line_style::Solid) const;
  Font font(double size) const;
  void head(DrawPoint tip, DrawPoint from);

  Surface& surface_;
  DrawPoint origin_;
  double sx_, sy_;  // device units per sheet pixel
  double textScale_;  // points on the device per point on the sheet
  bool shapesOnly_ = false;
};

}  // namespace membrix
