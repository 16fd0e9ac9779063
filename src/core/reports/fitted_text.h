// A text that must keep to a room of the printed page (a cell of the
// title box, the column of a section block): on as many lines as the room
// has, in the page's font or a smaller one, never past the room's right
// edge. Widths are in the canvas's current scale.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace membrix {

class Canvas;

// The lines of a text and the font size they are set in; `cut` where the
// text did not fit even so and its last line ends in "...".
struct FittedText {
  double size = 0;
  std::vector<std::string> lines;
  bool cut = false;
};

// The text on at most `maxLines` lines, the first `firstWidth` wide (it
// follows a label), every further line `width` wide: at the canvas's font
// size where it fits, else in half-point steps down to `smallest` points.
// A line breaks between words, a word wider than its line after one of
// its "x", "/" or "+" (a designation's numbers) or between two characters.
// Where even the smallest size needs more lines, the last line is cut and
// ends with "...". The canvas's font size is left as it was.
FittedText fitText(Canvas& c, std::string_view text, double firstWidth, double width,
                   int maxLines, double smallest);

// The same for a room that grows with its text (a cell of the title box):
// where even the smallest size needs more than `maxLines` lines, the text
// keeps every line it needs at that size, up to `mostLines` of them (more
// than its page holds: those after them would stand below its foot, and
// are not set out). Nothing is cut.
FittedText fitTextWhole(Canvas& c, std::string_view text, double firstWidth, double width,
                        int maxLines, double smallest,
                        std::size_t mostLines = static_cast<std::size_t>(-1));

}  // namespace membrix
