// The page model every printed report shares: the page measured and mapped
// to a grid of character columns and text lines, the column stops, the
// current line `reportLine`, the framed title box with the page header, and
// the printing idioms of the report blocks.
//
// Units: in the grid an x unit is one column (one average character of
// 11-point Arial on the property report) and a y unit is one text line; the
// origin is the top-left corner of the printable page, y grows downward. A
// label stop is where a label begins, an equals stop where " = " begins and
// a value stop where a right-aligned value ends.
//
// Two grids: the measured grid follows the printer's page size and the
// printed size of 11-point text (the property report prints its whole page
// in it); the fixed grid is 136 columns by 88 lines on any page (the body of
// the stability and vortex reports, whose header stays in the measured
// grid).
//
// The page-model fields live in the model (ReportLayout), written by the
// report that prints and read by its blocks. Nothing here catches a
// failure: the print command does (reports/report_commands.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "reports/printer.h"

namespace membrix {

struct Model;
class Canvas;

// The page a report prints on: the model, the page's canvas and the moment
// the copy is printed.
struct ReportPage {
  Model& m;
  Canvas& c;
  PrintTime time;
  // The lowest line a row of a block printed on (reports/report_rows.h):
  // a band ends below it.
  float lowestLine = 0;
  // The columns of stops the page's blocks print in (stopSet): four on the
  // stability and vortex pages; the property page prints two, its third
  // column's stops set but used by no block.
  int8_t columns = 4;
};

enum class ReportKind { Property, Stability, Vortex };

// The product title, the header's first text and the probe of the line
// height.
inline constexpr const char* kReportTitle = "Membrix EC3";

// The measured set-up that starts every page: fontSize 11, drawWidth 4,
// twips, "arial" at 11 pt, pageLines and pageColumns measured (halves to
// even), leftMargin 0.1 pageColumns, the user scale (0, 0)-(pageColumns,
// pageLines), line width drawWidth + 2, black text; then reportLine 2.
// A page too small or too large for a 16-bit grid fails (arithmetic
// overflow).
void startPage(ReportPage& p);

// The title box, its seven rules and the header texts of the report kind
// (title, the annex suffix on the property and stability reports,
// subtitle, version, project, identification, page, date, time, file), at
// reportLine: 4.8 lines high, more where the project name or the
// identification takes more than two lines of its cell, grown up into the
// margin above it (to half a line from the page's top) and never down, so
// that the page below it stands where it always does and its calculation
// prints whole above its foot. Where the two texts need more lines than
// that, they share the room (each its two lines, then one more to each in
// turn) and a text beyond its share is cut between words at its last
// line, which ends with "...".
// Leaves Arial 8 pt, not bold, line width 6.
void printPageHeader(ReportPage& p, ReportKind kind);

// The property report's grid after its header: the set-up once more (not
// the reportLine), the stops of sets 1 and 2 from leftMargin (+ 0, 8, 24,
// 44, 52, 66), set 3 from the right (pageColumns - 30, - 24, - 12) and
// reportLine + 6. The page's blocks print in columns 1 and 2 (columns 2).
void propertyGrid(ReportPage& p);

// The fixed grid of the stability and vortex reports after their header:
// leftMargin 13.6, 136 x 88, line width drawWidth, the stops of sets 1 to 4
// (block1ExtraX 37.6, or 39.6 and rightEdge 129.2 on the vortex report),
// fontSize 8 (the printer font stays the header's 8 pt) and reportLine + 8.
void fixedGrid(ReportPage& p, ReportKind kind);

// The right side of the title box, 0.95 pageColumns, where the body's rules
// end too: no text of a page runs past it.
double frameRight(const Model& m);

// The lines of the fixed grid, and the page's foot line in them: no text
// of a page ends below it, 2.5 lines (about 8 mm on A4) above the
// printable area's lower edge, about as far as the title box stands below
// its upper edge. On the measured grid the same share of the page.
inline constexpr double kBodyLines = 88;
inline constexpr double kFootLine = 85.5;

// A stop set: set 0 is the left margin alone, sets 1 to 4 the column stops
// block1LabelX ... block4ValueX, set 5 the first column with its wider
// value stop block1ExtraX (values after a long label), set 6 the vortex
// report's column: " = " at block1ExtraX, values ending at block2EqualsX.
// `end` is where the set's texts must end: the next set's label stop where
// it lies right of this set's value stop and the page prints that column
// (sets 1 to 3, and 0 and 5 before block2LabelX), else the frame. (The
// property page's capacity units were set two points smaller to keep
// short of a third column that page does not print.)
struct StopSet {
  float label = 0, equals = 0, value = 0;
  double end = 0;
};
inline constexpr int8_t kWideFirstColumn = 5;
inline constexpr int8_t kVortexColumn = 6;
StopSet stopSet(const ReportPage& p, int set);

// Prints `text` so that it ends at x on the current line (it runs to the
// left over whatever stands there when it is wide), staying on the line.
void printRightAligned(Canvas& c, float x, std::string_view text);

}  // namespace membrix
