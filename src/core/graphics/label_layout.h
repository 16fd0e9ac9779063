// Labels of a diagram kept apart: the one rule by which every diagram that
// names its points with values (the loading diagrams, the moment, shear
// and deflection diagrams, the end-force diagrams and the axial-force
// sketch, on a pane of the main window and on the printed page) sets its
// labels.
//
// A label stands where its drawing puts it while that place is free: on
// no other text, on no line of the drawing it is kept clear of (a curve
// and its hatching, a base line), and inside the diagram's area. Else it
// takes the best free place among those its drawing allows: the further
// rows the drawing offers it (on either side of the point it names), and
// in each row sideways as far as it still reaches over its point, a small
// gap from every other text and line. A label set away from its point
// gets a thin leader line to it, preferably one that crosses nothing, and
// leaves the labels still to come a way to theirs that crosses nothing.
// Where no place is free (a pane too small for its labels) the label
// takes the place where it covers least.
//
// The placing (keepLabelsApart) is plain geometry in a drawing's user
// units; FigureLabels measures the texts on a Figure's canvas and prints
// them with their leaders.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "graphics/colour.h"
#include "graphics/surface.h"

namespace membrix {

class Figure;

// A rectangle of a drawing: left <= right and bottom <= top as numbers,
// whichever way the drawing's y grows.
struct LabelBox {
  double left = 0, bottom = 0, right = 0, top = 0;

  // Whether the two interiors meet when this box is widened by gapX to
  // either side and by gapY above and below.
  bool meets(const LabelBox& other, double gapX = 0, double gapY = 0) const;
  // The area the two share (0 where they do not meet).
  double shared(const LabelBox& other) const;
  // The point of the box nearest to p (p itself where it lies inside).
  DrawPoint nearest(DrawPoint p) const;
};

// A row a label may take: where its text's top edge stands in it (the y
// its drawing prints it at) and the point it names from there (a point
// load names its arrow's tip from below and its tail from above).
struct LabelRow {
  double y = 0;
  DrawPoint anchor;
};

struct LabelRequest {
  double width = 0;
  // From the text's top edge to its foot: negative where y grows upward.
  double drop = 0;
  // Where its drawing puts its left edge.
  double left = 0;
  // Its own row first, then the others it may take, best first.
  std::vector<LabelRow> rows;
};

struct LabelSpot {
  LabelBox box;
  std::size_t row = 0;      // of the request's rows
  bool free = true;         // false: no free place was left, it covers another
  // From the point it names to the box, where it stands away from it.
  std::optional<std::pair<DrawPoint, DrawPoint>> leader;
};

// The room every label keeps: inside `area`, clear of the boxes `keepClear`
// (texts its drawing prints itself), of the boxes `drawing` (of the lines
// it draws: a line along an axis is a box of no height or width, which a
// label may touch but not cross) and of every label placed before it:
// gapX across from another label, wherever it stands; a label moved from
// its own place also half of gapX across from a text of keepClear (none
// across from the drawing), and gapY above and below any text and the
// drawing.
struct LabelRoom {
  LabelBox area;
  std::vector<LabelBox> keepClear;
  std::vector<LabelBox> drawing;
  double gapX = 0, gapY = 0;
};

// The places of the labels, in their order: each label is placed after
// those before it. The best place has, in this order, the least area
// shared with other texts, the fewest leaders crossing a text, then
// crossing the drawing, and the least distance from its own place (one
// row counting as its height), four rows more for each label still to
// come that it leaves no way to a further row without a leader through it
// (it stands across their point, whose own place is taken by a label or
// by the drawing: points closer than their labels are wide stack their
// labels as a staircase, each reaching over its point from one side).
//
// Where a leader of that layout runs through a text or more than three
// label heights (a staircase that cannot reach over its points from the
// side it was begun on: labels crowding beside the area's edge, at a
// support), the labels are placed again from the last to the first and
// from the middle of the area outward, each order also with the labels'
// own places giving way to the ways of their whole crowd. The layout with,
// in this order, the fewest labels without a free place, the least area
// covered, the fewest leaders crossing a text, then the drawing, the
// shortest longest leader and the least distance in all is kept, the
// first of equals.
std::vector<LabelSpot> keepLabelsApart(std::span<const LabelRequest> labels,
                                        const LabelRoom& room);

// The rows a diagram offers a label beside its own row at y: `count`
// further rows on each side, |step| apart (a line of text and its gap),
// alternately on the side the sign of `step` points to and on the other,
// each naming `anchor`.
std::vector<LabelRow> rowsAround(double y, DrawPoint anchor, double step, int count);

// How many rows `step` apart a diagram `height` high holds (rounded up):
// none for a step that is no length (a pane of no height), at most 100.
int rowsWithin(double height, double step);

// The rows of `rows` on which a label, `drop` from its top edge to its foot
// (negative where y grows upward), stands between `bottom` and `top`: the
// band of one of several diagrams drawn one above the other, so that a
// value of one is not set among another's.
std::vector<LabelRow> rowsWithinBand(std::vector<LabelRow> rows, double drop, double bottom,
                                     double top);

// The whole of the canvas's user scale (a pane) in a Figure's units.
LabelBox canvasArea(const Figure& f);

// Labels whose places are found, ready to print: each with its text, font
// size and colour, the place it prints at and its leader, in the units of
// the Figure they were laid out on. A drawing that needs its labels' places
// before it draws (a layer of a loading diagram stacked by the room its
// labels take) lays them out once and prints them where the layer then
// stands.
class PlacedLabels {
 public:
  struct Label {
    std::string text;
    double size = 0;
    Colour colour = 0;
    LabelSpot spot;
    double y = 0;          // the y it prints at: its row's
    bool printed = true;   // a label that asked for no row is not printed
  };

  const std::vector<Label>& labels() const { return labels_; }
  // Prints every label on `f` at its place, in its font size and colour,
  // with its leader line; the canvas's font size and colour stay as they
  // were. `f` measures as the Figure they were laid out on (the same
  // canvas, font and ky); it may stand elsewhere.
  void print(Figure& f) const;

 private:
  friend class FigureLabels;
  std::vector<Label> labels_;
};

// The labels of one drawing through its Figure, in the Figure's units.
class FigureLabels {
 public:
  // Every label inside `area`.
  FigureLabels(Figure& f, const LabelBox& area);

  // A text the drawing prints itself at (x, y) in the canvas's font: the
  // labels keep clear of it.
  void keepClear(double x, double y, std::string_view text);
  // A line the drawing draws from (x1, y1) to (x2, y2), by the box it
  // spans: the labels keep clear of it (of a slanting line's whole box).
  void keepClearOfLine(double x1, double y1, double x2, double y2);
  // A curve over the 51 stations as Figure::stationCurve draws it, point
  // j at (x + dx j, y[j]): each segment by its box, with `base` the
  // hatching down or up to the base line (where the curve lies on it, the
  // base line itself).
  void keepClearOfCurve(double x, double dx, const std::array<double, 51>& y,
                        std::optional<double> base = std::nullopt);
  // A label reading `text` in the canvas's font and colour of this moment,
  // wanted with its top-left corner at (x, y); `rows` are the further rows
  // it may take (rowsAround), its own row naming `anchor`.
  void add(std::string text, double x, double y, DrawPoint anchor,
           std::vector<LabelRow> rows = {});
  // One line of the canvas's font in the Figure's units, and the gap a
  // label moved keeps above and below other texts (a tenth of it; across
  // it keeps two blanks, as the parts of the uniform loads' label, so that
  // two labels in a row read as two).
  double lineHeight() const;
  double gap() const { return 0.1 * lineHeight(); }

  // The places the labels take, without printing.
  std::vector<LabelSpot> places() const;
  // The labels at their places, laid out once, to print later (their
  // texts move there).
  PlacedLabels placed() &&;
  // Prints every label at its place, in its font and colour, with its
  // leader line; the canvas's font size and colour stay as they were.
  void print();

 private:
  struct Label {
    std::string text;
    double size;
    Colour colour;
  };
  Figure& f_;
  LabelRoom room_;
  std::vector<LabelRequest> requests_;
  std::vector<Label> labels_;
};

}  // namespace membrix
