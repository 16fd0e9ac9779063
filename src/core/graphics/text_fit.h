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

// A line the line filler set out: its text, and whether it broke inside
// a word (after a designation's "x" or "/", or between two characters)
// rather than at a blank.
struct FilledLine {
  std::string text;
  bool endsInWord = false;
};

// What the line filler does with a piece wider than its line: leaves it
// whole on a line of its own, or breaks it (below).
enum class WidePieces { Whole, Broken };

// No limit to the lines the line filler sets out.
inline constexpr std::size_t kEveryLine = static_cast<std::size_t>(-1);

// The one line filler: the lines of a text that comes in pieces, one at a
// time, the first line at most `firstWidth` wide and each further line at
// most `nextWidth`. A line breaks between two pieces; a piece that begins
// a further line loses its leading blanks. A piece wider than its line
// stands whole on a line of its own, or, with WidePieces::Broken (the
// words of a text that must keep to its room):
// - a piece that passes the line goes on on it as far as one of its
//   designation's signs lets it: an "x" or "/" between two digits, as
//   between the numbers of a designation ("600x600");
// - a piece that fits a whole line but not the shorter first one starts
//   on the second, the first left empty;
// - a piece wider than a whole line breaks after the last of its signs
//   within the line, else after its last character within it (one at
//   least).
// Where the lines come to more than `limit`, the filler stops with the
// first limit + 1 of them (enough to tell that the text needs more lines
// than that) and reads no more pieces.
class LineFiller {
 public:
  LineFiller(const Canvas& c, double firstWidth, double nextWidth, WidePieces wide,
             std::size_t limit = kEveryLine)
      : c_(c), firstWidth_(firstWidth), nextWidth_(nextWidth), wide_(wide), limit_(limit) {}
  // Sets out the next piece; false once the lines come to more than the
  // limit: no piece after it is set out.
  bool add(std::string_view piece);
  // The lines set out, the one being filled the last (none for no
  // pieces).
  std::vector<FilledLine> finish();

 private:
  double room() const { return lines_.empty() ? firstWidth_ : nextWidth_; }
  bool enough() const { return lines_.size() > limit_; }
  const Canvas& c_;
  double firstWidth_, nextWidth_;
  WidePieces wide_;
  std::size_t limit_;
  std::vector<FilledLine> lines_;
  std::string line_;
};

// The lines of a text given in pieces, each piece whole (LineFiller).
std::vector<std::string> breakLines(const Canvas& c, std::span<const std::string> pieces,
                                    double firstWidth, double nextWidth);

// The lines of a text's words (WordPieces), a word wider than its line
// broken (LineFiller, WidePieces::Broken), at most limit + 1 of them; one
// empty line for no text.
std::vector<FilledLine> fillWords(const Canvas& c, std::string_view text, double firstWidth,
                                  double nextWidth, std::size_t limit = kEveryLine);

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
