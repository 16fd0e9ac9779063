// The drawing target of every sketch, diagram and report: a state machine
// over a Surface that works like the picture panes and the printer page the
// drawing routines were written for.
//
// State (kept between calls, as long as the surface lives): the user scale,
// the text position CurrentX/CurrentY, the colours, fill and line styles,
// the line width and the font. Every operation takes user coordinates and
// leaves the state the way the routines expect it:
//   - Scale (x1, y1)-(x2, y2): (x1, y1) is the top-left and (x2, y2) the
//     bottom-right corner of the drawable area; y grows upward when y1 > y2.
//   - Line, box and PSet move the text position to their last point, Circle
//     to its centre, Cls to (0, 0).
//   - Print places the top-left corner of its text at the text position and
//     then either ends the line (x back to the left edge, y one line further
//     down the page) or stays on the line just right of the text.
//   - Circle radii are in horizontal user units and circles stay round on
//     the device whatever the scale; arc angles are radians, counter-
//     clockwise as seen, 0 pointing right; a negative angle also draws the
//     radius to that end, and two negative angles give a filled pie.
//   - TextWidth and TextHeight are in user units and carry the scale's sign
//     (TextHeight is negative when y grows upward).
//   - DrawStyle patterns apply to lines one pixel wide; wider lines are solid.
// An operation the platform would refuse (a scale of zero extent, a line
// width below 1, a font size of 0, an arc angle beyond 2 pi) throws
// CalcFailure; nothing is drawn then.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/colour.h"
#include "graphics/surface.h"

namespace membrix {

// Scale modes: 0 is the user scale set by Scale; the others are fixed units
// with the origin at the top-left corner.
namespace scale_mode {
constexpr int16_t User = 0, Twips = 1, Points = 2, Pixels = 3, Characters = 4,
                  Inches = 5, Millimetres = 6, Centimetres = 7;
}

enum class AfterPrint { NewLine, StayOnLine };

class Canvas {
 public:
  explicit Canvas(Surface& surface);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  Surface& surface() { return surface_; }

  // --- drawing state -----------------------------------------------------
  Colour ForeColor = kBlack;   // lines, outlines and text
  Colour BackColor = kWhite;   // what Cls clears to
  Colour FillColor = kBlack;   // interior of boxes and circles
  int16_t FillStyle = fill_style::Transparent;
  int16_t DrawStyle = line_style::Solid;
  int16_t DrawWidth = 1;       // device pixels
  std::string FontName = "Arial";
  double FontSize = 8;         // points
  bool FontBold = false;
  bool FontItalic = false;
  bool FontUnderline = false;  // also the font's Underline
  double CurrentX = 0;         // user units: top-left of the next text
  double CurrentY = 0;

  // --- user scale --------------------------------------------------------
  void Scale(double x1, double y1, double x2, double y2);
  // Back to twips with the origin at the top-left corner.
  void Scale();
  int16_t ScaleMode() const { return scaleMode_; }
  void setScaleMode(int16_t mode);
  double ScaleLeft() const;
  double ScaleTop() const;
  double ScaleWidth() const;
  double ScaleHeight() const;
  // Each switches to the user scale, keeping the other three values.
  void setScaleLeft(double v);
  void setScaleTop(double v);
  void setScaleWidth(double v);
  void setScaleHeight(double v);
  // The whole sheet (printer paper, or the pane), in twips.
  double Width() const;
  double Height() const;

  // User coordinates to device units of the surface and back.
  double deviceX(double x) const;
  double deviceY(double y) const;
  double userX(double deviceX) const;
  double userY(double deviceY) const;

  // --- operations --------------------------------------------------------
  // Clears the drawing (the picture, if any, shows again) and puts the text
  // position at (0, 0).
  void Cls();
  // Sets the pane's picture to a stored picture by name ("picture_db.pic01",
  // any picture of graphics/picture_store.h, drawn at its own size in the
  // top-left corner) or, with "", to the empty
  // picture; either removes any drawing. A name without a stored picture
  // shows nothing.
  void SetPicture(const std::string& name);
  const std::string& Picture() const { return picture_; }
  // Draws a stored picture stretched into the rectangle (x, y) to
  // (x+w, y+h) (a picture of the member input windows keeps its proportions,
  // centred in it); the drawing state stays as it was.
  void PaintPicture(const std::string& name, double x, double y, double w,
                    double h);

  void Line(double x1, double y1, double x2, double y2);
  void Line(double x1, double y1, double x2, double y2, Colour colour);
  // A line from the text position.
  void LineTo(double x2, double y2);
  // A box: outline in the line colour, interior by FillStyle and FillColor.
  void LineBox(double x1, double y1, double x2, double y2);
  void LineBox(double x1, double y1, double x2, double y2, Colour colour);
  // A box filled with its line colour.
  void LineBoxFilled(double x1, double y1, double x2, double y2);
  void LineBoxFilled(double x1, double y1, double x2, double y2,
                     Colour colour);

  // A full circle: outline in ForeColor, interior by FillStyle/FillColor.
  void Circle(double x, double y, double r);
  void Circle(double x, double y, double r, Colour colour);
  // The general form: no colour takes ForeColor; start or end given draws
  // an arc; aspect is the height-to-width ratio of an ellipse.
  void Circle(double x, double y, double r, std::optional<Colour> colour,
              std::optional<double> start, std::optional<double> end,
              std::optional<double> aspect = std::nullopt);
  // An arc in ForeColor.
  void Arc(double x, double y, double r, double start, double end);

  void PSet(double x, double y);
  void PSet(double x, double y, Colour colour);

  // Joined segments in ForeColor; a closed outline with the fill settings.
  void Polyline(const std::vector<DrawPoint>& points);
  void Polygon(const std::vector<DrawPoint>& points);

  void Print(std::string_view text, AfterPrint after = AfterPrint::NewLine);
  double TextWidth(std::string_view text) const;
  double TextHeight(std::string_view text) const;

  // The current font as the surface takes it.
  Font font() const;

 private:
  double unitsPerDeviceX() const;
  double unitsPerDeviceY() const;
  double devicePerUnitX() const;
  double devicePerUnitY() const;
  DrawPoint device(double x, double y) const;
  Pen pen(Colour colour) const;
  Brush fill() const;
  void endLine(const Font& f);
  void showPicture();
  // Runs a change of the scale keeping the text position on the device.
  template <class Change>
  void rescale(Change change);

  Surface& surface_;
  int16_t scaleMode_ = scale_mode::Twips;
  double left_ = 0, top_ = 0, width_ = 1, height_ = 1;  // user scale
  std::string picture_;
};

}  // namespace membrix
