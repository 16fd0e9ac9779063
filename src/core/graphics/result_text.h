// The result text of the main window: the blocks "SECTION CONTROL:",
// "BUCKLING CONTROL:" and "DEFLECTION CONTROL:" with the check result rows
// (formula and numbers, the ratio in bold in the row's colour, then the
// comment in black), drawn on the main window's result pane pic_result or
// on the printed page of the stability report.
//
// Positions are in the target's user scale; the result pane has 0 to 100
// across and 0 to 12 down on the part on show, one unit down being one
// line of text. Every text is printed at the target's current position. y
// is the current line: it is read and advanced, and the callers pass
// reportLine.
//
// What each block and row says is written here (result_text.cpp); where
// it stands, its fonts and how its lines advance, in
// graphics/result_text_layout.h.
//
// Departure from the layout given for the pane, which cut what did not fit
// its 12 lines: a text that needs more sets its lines single-spaced (one
// line of the pane's font apart, so that 13 or 14 fit), and where even
// that is too tall the pane grows below the part on show and its window
// scrolls it; nothing is cut or set below a readable size.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace membrix {

class Canvas;
struct Model;

inline constexpr const char* kResultPane = "pic_result";

// The result text of the main window: reportLine = 0.3, the section block,
// the buckling block for the families that have one, and the deflection
// block when deflectionControl is set.
void showResults(Model& m);
// The same text drawn again on the result pane's canvas from the last
// results without recalculating or changing the model (a pane that took a
// new size); an empty pane after a run that ended in an error. The window
// that holds the pane hands it over: a const model gives no window to draw
// on.
void redrawResults(const Model& m, Canvas& pane);
// The three blocks on a result pane's canvas, from line 0.3; y ends below
// the last. Its user scale is set to 100 across and 12 lines on the part
// on show; where the text needs more, to lines of one line of its font
// (single-spaced). The texts run from x = 1 and none past 99. A formula
// too long for the room left of the ratios is set smaller only while its
// capitals stay readable (a 10 px em, about 7 px capitals: at 96 dpi the
// pane's own 8 points); else it continues at the pane's size on the next
// lines (2 units in, one line of its font apart; the formula, then its
// numbers, broken after a "+" where needed), every row after it moving
// down. Nothing is cut: a text taller than the part on show even
// single-spaced runs on below it (resultPaneHeight). What the section does
// not check continues between words likewise.
void drawResultText(const Model& m, Canvas& pane, float& y);
// The height the result text takes on that pane (device units, down to a
// fifth of a line below its last line, or to the foot of the part on show
// where its last line ends above that), as drawResultText sets it out:
// where it is more than the part on show, the window makes the pane that
// tall and scrolls it. 0 after a run that ended in an error.
double resultPaneHeight(const Model& m, Canvas& pane);

// No right edge: every row runs as long as it is.
inline constexpr double kNoRightEdge = std::numeric_limits<double>::infinity();

// The rows of a block never run past `right`. The ratios of all shown rows
// begin one unit right of the longest formula, at least at 11, but no
// further right than lets the widest ratio with its limit and clause end at
// `right`. On the printed page a formula too long for the room left of the
// ratios is set one, one and a half or two points smaller; where it is
// still too long (one point smaller then), it continues on the next lines
// (2 units in; the formula, then its numbers, broken after a "+" where
// needed) with its ratio on its last line, and every row after it moves
// down as many lines; the block's other formulas are set in the same
// size. A ratio that carries its " = " (the angle's principal-axis row)
// shows the sign after the numbers, the ratio alone in the ratio column.
// Called for the result pane (mode 0) on their own,
// the blocks set out a formula as drawResultText does.
//
// The section block at (x, y). mode 0: the result pane, cleared first;
// any other mode: the printed page, with the governing load case first
// (continued on the next line where it would pass `right`). Rows with
// nothing to show (rowShown) are left out. notCheckedText, when set,
// follows on a line of its own, in red, inside `right` as a formula is.
void printSectionControl(const Model& m, Canvas& target, float& y, double x,
                         int mode, double right = kNoRightEdge);
// The buckling block: its heading 0.2 below y (when a row is shown), rows
// from y + 1.3; y ends 1.1 below each of rows 1 and 2 and 1.0 below row 3,
// and 1.0 below the last line of a row the page continues on further lines
// (a 0.1 gap there would only push the page towards its foot).
// mode as printSectionControl.
void printBucklingControl(const Model& m, Canvas& target, float& y, double x,
                          int mode = 0, double right = kNoRightEdge);
// The deflection block: heading and limits on line y, both rows on the
// line y + 1.1 (y is advanced by 1.1); the y row on a line of its own,
// 1 lower, where both would pass `right`. Nothing, and y unchanged, where
// neither row is shown.
void printDeflectionControl(const Model& m, Canvas& target, float& y,
                            double x, double right = kNoRightEdge);

// The whole row (formula, numbers, ratio, limit and clause) that the result
// pane shows on the line at y (its user units; a row continued on further
// lines on each of them), as drawResultText lays it out on that pane, or
// nothing where no row stands or the last run ended in an error.
std::optional<std::string> resultPaneTip(const Model& m, Canvas& pane, double y);

// Whether a family shows a buckling block, as its record says
// (BucklingBlock, model/section_traits.h): all but the HSQ sections and the
// box with unequal flanges.
bool hasBucklingBlock(int16_t sectionType);

// The governing load case of the printed page, by combinationRule (and
// governingEquation under "EN 1990 Eq 6.10a/b"), with the serviceability
// case appended when deflectionControl is set.
std::string governingLoadcaseText(const Model& m);

}  // namespace membrix
