#include "reports/fitted_text.h"

#include <algorithm>

#include "graphics/canvas.h"
#include "graphics/text_fit.h"

namespace membrix {

namespace {

// The size the text fits at on `maxLines` lines, from the canvas's size
// down in half points to `smallest`, and its lines there; where even the
// smallest size needs more, its first maxLines + 1 lines at that size.
// Each size is given up as soon as its lines come to one too many.
struct LaidOut {
  double size = 0;
  std::vector<FilledLine> lines;
};

LaidOut layOutFitting(Canvas& c, std::string_view text, double firstWidth, double width,
                      std::size_t maxLines, double smallest) {
  const double size = c.FontSize;
  const double floor = std::min(size, smallest);
  LaidOut laid;
  for (double s = size; s >= floor - 1e-9; s -= 0.5) {
    c.FontSize = s;
    laid.size = s;
    laid.lines = fillWords(c, text, firstWidth, width, maxLines);
    if (laid.lines.size() <= maxLines) break;
  }
  c.FontSize = size;
  return laid;
}

// The text of lines[from] and every line after it, joined as they broke:
// a blank between two where the line ended at a blank.
std::string joinedFrom(const std::vector<FilledLine>& lines, std::size_t from) {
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
std::string endedWithDots(const Canvas& c, const FilledLine& line, double room) {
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
  std::vector<FilledLine>& lines = laid.lines;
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
      lines = fillWords(c, text, firstWidth, width, limit);
      rest = joinedFrom(lines, last);
      if (lines.size() <= limit || !fitsWidth(c, withoutTrailingBlanks(rest), room)) break;
    }
    lines.resize(last + 1);
    lines[last].text = shortened(c, rest, room);
    fitted.cut = true;
    c.FontSize = size;
  }
  for (FilledLine& line : lines) fitted.lines.push_back(std::move(line.text));
  return fitted;
}

FittedText fitTextWhole(Canvas& c, std::string_view text, double firstWidth, double width,
                        int maxLines, double smallest, std::size_t mostLines) {
  const auto most = static_cast<std::size_t>(std::max(maxLines, 1));
  LaidOut laid = layOutFitting(c, text, firstWidth, width, most, smallest);
  if (laid.lines.size() > most) {
    const double size = c.FontSize;
    c.FontSize = laid.size;
    laid.lines = fillWords(c, text, firstWidth, width, std::max(mostLines, most));
    c.FontSize = size;
  }
  if (laid.lines.size() > std::max(mostLines, most)) laid.lines.resize(std::max(mostLines, most));
  FittedText fitted;
  fitted.size = laid.size;
  for (FilledLine& line : laid.lines) fitted.lines.push_back(std::move(line.text));
  return fitted;
}

FittedText cutBetweenWords(Canvas& c, std::string_view text, double firstWidth, double width,
                           std::size_t maxLines) {
  const std::size_t most = std::max<std::size_t>(maxLines, 1);
  std::vector<FilledLine> lines = fillWords(c, text, firstWidth, width, most);
  FittedText fitted;
  fitted.size = c.FontSize;
  if (lines.size() > most) {
    const std::size_t last = most - 1;
    lines[last].text = endedWithDots(c, lines[last], last == 0 ? firstWidth : width);
    lines.resize(most);
    fitted.cut = true;
  }
  for (FilledLine& line : lines) fitted.lines.push_back(std::move(line.text));
  return fitted;
}

}  // namespace membrix
