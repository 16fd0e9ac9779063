// The result text of the main window: the blocks "SECTION CONTROL:",
// "BUCKLING CONTROL:" and "DEFLECTION CONTROL:" with the check result rows
// (formula and numbers, the ratio in bold in the row's colour, then the
// comment in black), drawn on the main window's result pane pic_result or
// on the printed page of the stability report.
//
// Positions are in the target's user scale; the result pane has 0 to 100
// across and 0 to 12 down, one unit down being one line of text. Every text
// is printed at the target's current position. y is the current line: it is
// read and advanced, and the callers pass reportLine.
#pragma once

#include <cstdint>
#include <string>

namespace membrix {

class Canvas;
struct Model;

inline constexpr const char* kResultPane = "pic_result";

// The result text of the main window: reportLine = 0.3, the section block,
// the buckling block for the families that have one, and the deflection
// block when deflectionControl is set.
void showResults(Model& m);
// The same text drawn again from the last results without recalculating or
// changing the model (a pane that took a new size); an empty pane after a
// run that ended in an error.
void redrawResults(const Model& m);

// The section block at (x, y). mode 0: the result pane, cleared first;
// any other mode: the printed page, with the governing load case first.
// Rows whose formula (element 1) is empty are not shown; the ratios of all
// shown rows begin one unit right of the longest formula, at least at 11.
// notCheckedText, when set, follows on a line of its own, in red.
void printSectionControl(const Model& m, Canvas& target, float& y, double x,
                         int mode);
// The buckling block: its heading 0.2 below y (when a row is shown), rows
// from y + 1.3; y ends 1.1 below each of rows 1 and 2 and 1.0 below row 3.
void printBucklingControl(const Model& m, Canvas& target, float& y, double x);
// The deflection block: heading and limits on line y, both rows on the
// line y + 1.1 (y is advanced by 1.1).
void printDeflectionControl(const Model& m, Canvas& target, float& y,
                            double x);

// Whether a family shows a buckling block (all but the HSQ sections and the
// box with unequal flanges).
bool hasBucklingBlock(int16_t sectionType);

// The governing load case of the printed page, by combinationRule (and
// governingEquation under "EN 1990 Eq 6.10a/b"), with the serviceability
// case appended when deflectionControl is set.
std::string governingLoadcaseText(const Model& m);

}  // namespace membrix
