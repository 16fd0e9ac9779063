// How the result text is set out, apart from what its rows say
// (graphics/result_text.cpp): where a block's rows stand, the column of
// their ratios, how far a line advances, the fonts a formula too long for
// its room is set in and how it continues on further lines, and the
// result pane's scale. Positions are in the target's user scale, one unit
// down being one line of text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "graphics/surface.h"
#include "model/types.h"

namespace membrix {

class Canvas;
struct Model;

// --- the lines of the blocks (units down from the block's y) -------------

// The governing load case of the printed page stands on y; the section
// block's heading this far below it.
inline constexpr float kLoadcaseAdvance = 1.1f;
// The section block: its formulas from y + kSectionFormulaTop, its ratios
// (and what it does not check) from y + kSectionRatioTop, one line apart;
// the red line of what it does not check a tenth below its line.
inline constexpr double kSectionFormulaTop = 1.2;
inline constexpr float kSectionRatioTop = 1.1f;
inline constexpr double kNotCheckedDrop = 0.1;
// The buckling block: its heading kBucklingHeadingDrop below y, its rows
// from y + kBucklingRowsTop; rows 1 and 2 keep a tenth of a line below
// them (kBucklingRowGap), the last one none.
inline constexpr double kBucklingHeadingDrop = 0.2;
inline constexpr double kBucklingRowsTop = 1.3;
inline constexpr float kBucklingRowGap = 1.1f;
// The deflection block: its heading and limits on y, its rows this far
// below.
inline constexpr float kDeflectionRowsDrop = 1.1f;
// Continuation lines of a long formula begin this much further right.
inline constexpr double kContinuationIndent = 2;

// --- the result pane -------------------------------------------------------

// 100 units across, one unit down per line; the texts from x = 1, none past
// 99; 12 lines on the part on show, the blocks from line 0.3.
inline constexpr double kPaneLeft = 1, kPaneRight = 99, kPaneLines = 12;
inline constexpr float kPaneTop = 0.3f;
// Room left below the last line, clear of the pane's edge.
inline constexpr double kFootRoom = 0.2;

// The pane's scale with lines `line` device units high, from its top.
void scalePane(Canvas& t, double line);

// A surface that measures texts as the pane does and draws nothing.
class MeasuringSurface final : public BlankSurface {
 public:
  explicit MeasuringSurface(Surface& pane) : pane_(pane) {}
  double width() const override { return pane_.width(); }
  double height() const override { return pane_.height(); }
  double shownHeight() const override { return pane_.shownHeight(); }
  double dotsPerInch() const override { return pane_.dotsPerInch(); }
  double textWidth(std::string_view text, const Font& font) override {
    return pane_.textWidth(text, font);
  }
  double lineHeight(const Font& font) override { return pane_.lineHeight(font); }

 private:
  Surface& pane_;
};

// Where a row of the result pane stands (the top of its first line and
// its height, user units) and the whole row (the pane's tooltip).
struct PaneRow {
  double top = 0;
  double height = 1;
  std::string text;
};

// How the result pane sets out a text too wide for its room: the smallest
// readable font size, and the step from one line of a continued row to the
// next (one line of its font, as close as the lines can stand); where it
// stands each row.
struct PaneRoom {
  double readable = 0;
  double pitch = 1;
  std::vector<PaneRow>* rows = nullptr;
  // The foot of the part on show, in lines from the pane's top (0: not
  // known): a block whose first row would stand across it begins below it.
  double fold = 0;
};

// Where a block whose first row ends `firstRowFoot` lines below y begins:
// on y, or on the foot of the part on show where that row would stand
// across it (the row cut in half at the pane's foot until the pane is
// scrolled); the pane scrolls to it.
float blockTop(const PaneRoom& pane, float y, double firstRowFoot);

// The pane's room for a text too wide for it: readable sizes only (a 10 px
// em, about 7 px capitals: at 96 dpi the pane's own 8 points), and
// continued rows at one line of the pane's font (never more than a unit).
PaneRoom paneRoom(Canvas& t, std::vector<PaneRow>* rows);

// The texts of the pane on a canvas with its scale set, from y: gives the
// foot of the last line.
using PaneBlocks = double (*)(const Model& m, Canvas& t, float& y, PaneRoom& pane);

// The pane's rows, where they stand, and the foot of its last line, with
// lines `line` device units high.
struct PanePlan {
  double line = 0;
  double bottom = 0;
  std::vector<PaneRow> rows;
};

// The pane's lines: a twelfth of the part on show; where the text `blocks`
// sets out needs more than those 12, or a twelfth is less than a line of
// the pane's font, one line of that font (single-spaced, as close as lines
// can stand), and it scrolls where even that is too tall. Worked out on a
// canvas that measures as the pane does and draws nothing.
PanePlan plannedPane(const Model& m, Canvas& pane, PaneBlocks blocks);

// --- the rows of a block ---------------------------------------------------

// A row's text at (x, y), the target's position left at its end.
void printAt(Canvas& t, double x, double y, const std::string& text);

// A heading's font (bold, underlined) on or off.
void heading(Canvas& t, bool on);

// The ratio of a row (its element 3) in bold in the colour `colour`, then
// its comment (element 4, and commentEnd) in black, from (x, y).
void printRatio(Canvas& t, double x, double y, const ResultRow& row, int colour,
                const std::string& commentEnd = "");

// The width of a row's ratio (bold) and its comment.
double ratioWidth(Canvas& t, const ResultRow& row);

// A shown row's formula text and where its numbers begin.
struct FormulaText {
  std::string text;
  std::size_t numbersFrom = 0;
};

// How a block's formulas are set out: the ratio column (the ratios at
// column + 1) and, for each shown row, its lines and their font size.
struct FormulaLayout {
  double column = 10;
  std::vector<std::vector<std::string>> lines;
  std::vector<double> sizes;
};

// The ratio column one unit right of the longest formula from x, at least
// at 11, but no further right than lets the widest ratio of `rows` with its
// limit and clause end at `right`; a formula too long for the room left of
// it set smaller or continued on further lines: on the page (pane nullptr)
// one, one and a half or two points smaller, else one point smaller on
// further lines, and every formula of the block then in the smallest size
// any of them takes; on the pane smaller only while readable, else at its
// own size on further lines.
FormulaLayout layOut(Canvas& t, const std::vector<FormulaText>& formulas,
                     const std::vector<const ResultRow*>& rows, double x, double right,
                     PaneRoom* pane);

// How far below its first line the last line of shown row i stands.
double furtherLines(const FormulaLayout& l, std::size_t i, const PaneRoom* pane);

// Prints shown row i's formula lines from line r (a narrower font standing
// on the line as the body's does; further lines a pitch apart); r ends
// below them. On the pane, where the row stands is noted with its whole
// text.
void printFormula(Canvas& t, const FormulaLayout& l, std::size_t i, double x, double& r,
                  PaneRoom* pane = nullptr, std::string whole = {});

// A text from (x, y) that must end by `right`: in a narrower font where
// needed; where even that is too wide, one point smaller and continued on
// the next lines between words (the page). The pane sets it smaller only
// while it stays readable, else continues it at its own size. Gives how
// far below its first line its last line stands.
double printWithin(Canvas& t, double x, double y, const std::string& text, double right,
                   PaneRoom* pane);

// Words from (x, y) broken onto further lines, one unit apart, where they
// would pass `right`: the first word stands on the first line, the rest
// joined; y ends on the last line and the target moves to the next.
void printWordLines(Canvas& t, float& y, double x, double right,
                    const std::vector<std::string>& words);

}  // namespace membrix
