// Texts that must stay within a width on a canvas: a text set out on as
// many lines as it needs, or shortened for a pane that shows the whole text
// elsewhere (a tooltip). Widths are in the canvas's current font and scale.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace membrix {

class Canvas;

// The font size at which a text fits into `width`: the canvas's own, else
// one, one and a half or two points smaller; 0 where none fits. The
// canvas's font size is left as it was.
double fittingSize(Canvas& c, std::string_view text, double width);

// How far down a text set at the canvas's font size `smaller` starts so
// that it stands on the line of text at `size` beside it (their line
// cells' feet at one height), in the canvas's scale.
double lineDrop(Canvas& c, double size, double smaller);

// A text in pieces for breakLines, one a word with the blank before it,
// so that a line breaks only before a blank.
std::vector<std::string> wordPieces(std::string_view text);

// The lines of a text given in pieces, a line breaking only between two
// pieces: the first line at most `firstWidth` wide, each further line at
// most `nextWidth`. A piece that begins a further line loses its leading
// blanks; a piece wider than its line stands on a line of its own.
std::vector<std::string> breakLines(const Canvas& c, std::span<const std::string> pieces,
                                    double firstWidth, double nextWidth);

// The lines of a check's formula row: the whole text where it fits;
// else the formula (the text up to `formulaEnd`) on the first line and its
// numbers on the next; where one of them is still too wide, broken after
// any "+" as well.
std::vector<std::string> formulaLines(const Canvas& c, std::string_view text,
                                      std::size_t formulaEnd, double firstWidth,
                                      double nextWidth);

// The text as it stands when it fits into `width`, else cut at a character
// boundary and ended with "..." so that it fits.
std::string shortened(const Canvas& c, std::string_view text, double width);

}  // namespace membrix
