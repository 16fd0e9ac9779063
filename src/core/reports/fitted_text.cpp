#include "reports/fitted_text.h"

#include <algorithm>

#include "graphics/canvas.h"
#include "graphics/text_fit.h"

namespace membrix {

namespace {

std::string_view withoutLeadingBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Whether `word` may break after its character end - 1: an "x" or "/"
// between two digits, as between the numbers of a designation.
bool breaksAfter(std::string_view word, std::size_t end) {
  if (end < 2 || end >= word.size()) return false;
  const char sign = word[end - 1];
  return (sign == 'x' || sign == '/') && isDigit(word[end - 2]) && isDigit(word[end]);
}

// The length of the longest start of `word` at most `room` wide that ends
// at a character boundary (0 where not even the first character fits).
std::size_t longestStart(const Canvas& c, std::string_view word, double room) {
  return characterStart(word, lastFitting(0, word.size(), [&](std::size_t n) {
                          return c.TextWidth(word.substr(0, characterStart(word, n))) <= room;
                        }));
}

// The length of the first character of `word` (UTF-8); 1 for no word.
std::size_t firstCharacter(std::string_view word) {
  std::size_t end = 1;
  while (end < word.size() && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) ++end;
  return end;
}

// The last of a designation's "x" or "/" within the first `within` bytes
// of `word`: the length of the start that ends after it; 0 where there is
// none.
std::size_t lastSignWithin(std::string_view word, std::size_t within) {
  for (std::size_t end = std::min(within, word.size() - 1); end >= 2; --end)
    if (breaksAfter(word, end)) return end;
  return 0;
}

// Whether `word` has a designation's "x" or "/" to break after at all.
bool hasSign(std::string_view word) {
  for (std::size_t end = 2; end < word.size(); ++end)
    if (breaksAfter(word, end)) return true;
  return false;
}

// The length of the longest start of `word` at most `room` wide that ends
// after a designation's "x" or "/"; 0 where there is none.
std::size_t startAtSign(const Canvas& c, std::string_view word, double room) {
  if (!hasSign(word)) return 0;
  return lastSignWithin(word, longestStart(c, word, room));
}

// The length of the longest start of `word` that is at most `room` wide:
// up to a designation's "x" or "/" where it has one within the room, else
// up to the last whole character within it; one character at least. The
// room is found once, and a sign looked for only within it: a word of any
// length costs a few measurements a line.
std::size_t fittingStart(const Canvas& c, std::string_view word, double room) {
  const std::size_t whole = longestStart(c, word, room);
  if (const std::size_t atSign = lastSignWithin(word, whole); atSign > 0) return atSign;
  return whole > 0 ? whole : firstCharacter(word);
}

struct Line {
  std::string text;
  bool endsInWord = false;  // broken inside a word, not at a blank
};

// No limit to the lines layOut sets out.
constexpr std::size_t kEveryLine = static_cast<std::size_t>(-1);

// The text's lines at the canvas's font size, as many as it takes; where
// they come to more than `limit`, the first limit + 1 of them (enough to
// tell that the text needs more lines than that).
std::vector<Line> layOut(const Canvas& c, std::string_view text, double firstWidth,
                         double width, std::size_t limit = kEveryLine) {
  std::vector<Line> lines;
  std::string line;
  auto room = [&] { return lines.empty() ? firstWidth : width; };
  auto enough = [&] { return lines.size() > limit; };
  WordPieces pieces(text);
  for (std::string_view piece; pieces.next(piece);) {
    if (!line.empty()) {
      std::string longer = line;
      longer += piece;
      if (fitsWidth(c, longer, room())) {
        line = std::move(longer);
        continue;
      }
    }
    if (!line.empty()) {
      // A designation's numbers go on on this line as far as one of their
      // signs lets them.
      const std::size_t end = startAtSign(c, piece, room() - c.TextWidth(line));
      line += piece.substr(0, end);
      piece.remove_prefix(end);
      lines.push_back({line, end > 0});
      line.clear();
      if (enough()) return lines;
    }
    // A further line starts without the blank that separated it.
    if (!lines.empty()) piece = withoutLeadingBlanks(piece);
    // A word that fits a whole line but not the shorter first one starts
    // on the second.
    if (lines.empty() && firstWidth < width && !fitsWidth(c, piece, firstWidth) &&
        fitsWidth(c, piece, width)) {
      lines.push_back({"", false});
      piece = withoutLeadingBlanks(piece);
      if (enough()) return lines;
    }
    while (!fitsWidth(c, piece, room())) {
      const std::size_t end = fittingStart(c, piece, room());
      if (end >= piece.size()) break;
      lines.push_back({std::string(piece.substr(0, end)), true});
      piece.remove_prefix(end);
      if (enough()) return lines;
    }
    line = piece;
  }
  if (!line.empty() || lines.empty()) lines.push_back({line, false});
  return lines;
}

// The size the text fits at on `maxLines` lines, from the canvas's size
// down in half points to `smallest`, and its lines there; where even the
// smallest size needs more, its first maxLines + 1 lines at that size.
// Each size is given up as soon as its lines come to one too many.
struct LaidOut {
  double size = 0;
  std::vector<Line> lines;
};

LaidOut layOutFitting(Canvas& c, std::string_view text, double firstWidth, double width,
                      std::size_t maxLines, double smallest) {
  const double size = c.FontSize;
  const double floor = std::min(size, smallest);
  LaidOut laid;
  for (double s = size; s >= floor - 1e-9; s -= 0.5) {
    c.FontSize = s;
    laid.size = s;
    laid.lines = layOut(c, text, firstWidth, width, maxLines);
    if (laid.lines.size() <= maxLines) break;
  }
  c.FontSize = size;
  return laid;
}

// The text of lines[from] and every line after it, joined as they broke:
// a blank between two where the line ended at a blank.
std::string joinedFrom(const std::vector<Line>& lines, std::size_t from) {
  std::string rest;
  for (std::size_t k = from; k < lines.size(); ++k) {
    rest += lines[k].text;
    if (k + 1 < lines.size() && !lines[k].endsInWord) rest += ' ';
  }
  return rest;
}

std::string_view withoutTrailingBlanks(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// A line of a text that goes on after it, ended with "..." within
// `room`: after the last of its whole words that leaves room for the dots
// (a word the line broke inside is not whole), so that the reader sees
// the text go on and no word stands half; where not even its first word
// leaves room for them, after as many of its characters as do.
std::string endedWithDots(const Canvas& c, const Line& line, double room) {
  constexpr std::string_view kDots = "...";
  const std::string_view text = line.text;
  std::size_t end = line.endsInWord ? text.rfind(' ') : text.size();
  while (end != std::string_view::npos) {
    const std::string_view words = withoutTrailingBlanks(text.substr(0, end));
    if (words.empty()) break;
    std::string cut(words);
    cut += kDots;
    if (fitsWidth(c, cut, room)) return cut;
    end = text.rfind(' ', words.size() - 1);
  }
  auto cutAt = [&](std::size_t n) {
    std::string cut(text.substr(0, characterStart(text, n)));
    cut += kDots;
    return cut;
  };
  return cutAt(lastFitting(0, text.size(),
                           [&](std::size_t n) { return fitsWidth(c, cutAt(n), room); }));
}

}  // namespace

FittedText fitText(Canvas& c, std::string_view text, double firstWidth, double width,
                   int maxLines, double smallest) {
  const double size = c.FontSize;
  const auto most = static_cast<std::size_t>(std::max(maxLines, 1));
  LaidOut laid = layOutFitting(c, text, firstWidth, width, most, smallest);
  std::vector<Line>& lines = laid.lines;
  FittedText fitted;
  fitted.size = laid.size;
  if (lines.size() > most) {
    // The rest of the text from the last line on, cut to that line. It is
    // set out only as far as the lines taken, without the blanks they end
    // in, are wider than the room: the cut lies within them, whatever
    // follows (every longer start of the rest is wider still).
    c.FontSize = fitted.size;
    const std::size_t last = most - 1;
    const double room = last == 0 ? firstWidth : width;
    std::string rest;
    for (std::size_t limit = most + 8;; limit *= 2) {
      lines = layOut(c, text, firstWidth, width, limit);
      rest = joinedFrom(lines, last);
      if (lines.size() <= limit || !fitsWidth(c, withoutTrailingBlanks(rest), room)) break;
    }
    lines.resize(last + 1);
    lines[last].text = shortened(c, rest, room);
    fitted.cut = true;
    c.FontSize = size;
  }
  for (Line& line : lines) fitted.lines.push_back(std::move(line.text));
  return fitted;
}

FittedText fitTextWhole(Canvas& c, std::string_view text, double firstWidth, double width,
                        int maxLines, double smallest, std::size_t mostLines) {
  const auto most = static_cast<std::size_t>(std::max(maxLines, 1));
  LaidOut laid = layOutFitting(c, text, firstWidth, width, most, smallest);
  if (laid.lines.size() > most) {
    const double size = c.FontSize;
    c.FontSize = laid.size;
    laid.lines = layOut(c, text, firstWidth, width, std::max(mostLines, most));
    c.FontSize = size;
  }
  if (laid.lines.size() > std::max(mostLines, most)) laid.lines.resize(std::max(mostLines, most));
  FittedText fitted;
  fitted.size = laid.size;
  for (Line& line : laid.lines) fitted.lines.push_back(std::move(line.text));
  return fitted;
}

FittedText cutBetweenWords(Canvas& c, std::string_view text, double firstWidth, double width,
                           std::size_t maxLines) {
  const std::size_t most = std::max<std::size_t>(maxLines, 1);
  std::vector<Line> lines = layOut(c, text, firstWidth, width, most);
  FittedText fitted;
  fitted.size = c.FontSize;
  if (lines.size() > most) {
    const std::size_t last = most - 1;
    lines[last].text = endedWithDots(c, lines[last], last == 0 ? firstWidth : width);
    lines.resize(most);
    fitted.cut = true;
  }
  for (Line& line : lines) fitted.lines.push_back(std::move(line.text));
  return fitted;
}

}  // namespace membrix
