// Texts that must stay within a width on a canvas: a text set out on as
// many lines as it needs, or shortened for a pane that shows the whole text
// elsewhere (a tooltip). Widths are in the canvas's current font and scale.
//
// A text's width grows with its length: a start of a text is never wider
// than the text (every character adds its advance, a kerning pair takes
// back less than that). The fitting rules below rest on it: each looks for
// the longest start or end of a text that fits by searching on its length,
// a few measurements of about the room's length each, and never measures
// a whole text far longer than its room, so that a text of any length
// fits in time that grows with the text, not with its square.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace membrix {

class Canvas;

// The start of the character (UTF-8) that byte `at` of `text` belongs to:
// `at` itself where a character begins there, and at the text's end.
std::size_t characterStart(std::string_view text, std::size_t at);

// Whether `text` is at most `width` wide in the canvas's font. A long text
// is measured by growing starts first, and a start wider than `width`
// answers for the whole: a text far longer than its room costs one
// measurement of a few hundred characters.
bool fitsWidth(const Canvas& c, std::string_view text, double width);

// The largest n of from ... to for which `fits(n)` holds, `fits(from)`
// taken to hold and `fits` holding up to some n and not beyond it: probes
// from `from` upward in growing steps, then halves the step between the
// last n that fits and the first that does not. No probe lies much beyond
// twice the answer's distance from `from`.
std::size_t lastFitting(std::size_t from, std::size_t to,
                        const std::function<bool(std::size_t)>& fits);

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

// The same pieces one at a time: a layout that stops after its first
// lines reads no further into the text, however long it is.
class WordPieces {
 public:
  explicit WordPieces(std::string_view text) : text_(text) {}
  // The next piece into `piece`; false after the last.
  bool next(std::string_view& piece);

 private:
  std::string_view text_;
  std::size_t start_ = 0;
};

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
