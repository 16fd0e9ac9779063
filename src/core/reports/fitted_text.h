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
// its "x" or "/" (a designation's numbers) or between two characters: the
// line filler's words (fillWords, graphics/text_fit.h).
// Where even the smallest size needs more lines, the last line is cut and
// ends with "...". The canvas's font size is left as it was.
FittedText fitText(Canvas& c, std::string_view text, double firstWidth, double width,
                   int maxLines, double smallest);

// The same for a room that may grow with its text (a cell of the title
// box, into the margin above the box): where even the smallest size needs
// more than `maxLines` lines, the text keeps every line it needs at that
// size, up to `mostLines` of them; those after them are not set out (a
// room that can take no more than some lines asks for one more than that:
// enough to tell that the text needs more). Nothing is cut.
FittedText fitTextWhole(Canvas& c, std::string_view text, double firstWidth, double width,
                        int maxLines, double smallest,
                        std::size_t mostLines = static_cast<std::size_t>(-1));

// The text at the canvas's font size on at most `maxLines` lines, broken
// as above (a cell of the title box that can take no more lines without
// pushing the page below it). Where it needs more, its last line ends with
// "..." inside the room, after the last whole word that leaves room for
// them (a word wider than a whole line is cut between characters), and
// `cut` is set. Only the lines kept and the one after them are set out,
// whatever the text's length.
FittedText cutBetweenWords(Canvas& c, std::string_view text, double firstWidth, double width,
                           std::size_t maxLines);

}  // namespace membrix
