#include "reports/fitted_text.h"

#include <algorithm>

#include "graphics/canvas.h"
#include "graphics/text_fit.h"

namespace membrix {

namespace {

bool insideCharacter(std::string_view text, std::size_t at) {
  return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

std::string withoutLeadingBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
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
// after a designation's "x" or "/"; 0 where there is none.
std::size_t startAtSign(const Canvas& c, std::string_view word, double room) {
  std::size_t atSign = 0;
  for (std::size_t end = 2; end < word.size(); ++end) {
    if (!breaksAfter(word, end)) continue;
    if (c.TextWidth(word.substr(0, end)) > room) break;
    atSign = end;
  }
  return atSign;
}

// The length of the longest start of `word` that is at most `room` wide:
// up to a designation's "x" or "/" where it has one within the room, else
// up to the last whole character within it; one character at least.
std::size_t fittingStart(const Canvas& c, std::string_view word, double room) {
  if (const std::size_t atSign = startAtSign(c, word, room); atSign > 0) return atSign;
  std::size_t whole = 0;
  for (std::size_t end = 1; end <= word.size(); ++end) {
    if (insideCharacter(word, end)) continue;
    if (c.TextWidth(word.substr(0, end)) > room) break;
    whole = end;
  }
  if (whole == 0) {
    whole = 1;
    while (insideCharacter(word, whole)) ++whole;
  }
  return whole;
}

struct Line {
  std::string text;
  bool endsInWord = false;  // broken inside a word, not at a blank
};

// The text's lines at the canvas's font size, as many as it takes.
std::vector<Line> layOut(const Canvas& c, std::string_view text, double firstWidth,
                         double width) {
  std::vector<Line> lines;
  std::string line;
  auto room = [&] { return lines.empty() ? firstWidth : width; };
  for (std::string piece : wordPieces(text)) {
    if (!line.empty() && c.TextWidth(line + piece) <= room()) {
      line += piece;
      continue;
    }
    if (!line.empty()) {
      // A designation's numbers go on on this line as far as one of their
      // signs lets them.
      const std::size_t end = startAtSign(c, piece, room() - c.TextWidth(line));
      line += piece.substr(0, end);
      piece.erase(0, end);
      lines.push_back({line, end > 0});
      line.clear();
    }
    // A further line starts without the blank that separated it.
    if (!lines.empty()) piece = withoutLeadingBlanks(piece);
    // A word that fits a whole line but not the shorter first one starts
    // on the second.
    if (lines.empty() && c.TextWidth(piece) > firstWidth && c.TextWidth(piece) <= width &&
        firstWidth < width) {
      lines.push_back({"", false});
      piece = withoutLeadingBlanks(piece);
    }
    while (c.TextWidth(piece) > room()) {
      const std::size_t end = fittingStart(c, piece, room());
      if (end >= piece.size()) break;
      lines.push_back({piece.substr(0, end), true});
      piece = piece.substr(end);
    }
    line = piece;
  }
  if (!line.empty() || lines.empty()) lines.push_back({line, false});
  return lines;
}

}  // namespace

FittedText fitText(Canvas& c, std::string_view text, double firstWidth, double width,
                   int maxLines, double smallest) {
  const double size = c.FontSize;
  const double floor = std::min(size, smallest);
  maxLines = std::max(maxLines, 1);
  FittedText fitted;
  std::vector<Line> lines;
  for (double s = size; s >= floor - 1e-9; s -= 0.5) {
    c.FontSize = s;
    lines = layOut(c, text, firstWidth, width);
    fitted.size = s;
    if (static_cast<int>(lines.size()) <= maxLines) break;
  }
  c.FontSize = fitted.size;
  if (static_cast<int>(lines.size()) > maxLines) {
    // The rest of the text from the last line on, cut to that line.
    const auto last = static_cast<std::size_t>(maxLines - 1);
    std::string rest;
    for (std::size_t k = last; k < lines.size(); ++k) {
      rest += lines[k].text;
      if (k + 1 < lines.size() && !lines[k].endsInWord) rest += ' ';
    }
    lines.resize(last + 1);
    lines[last].text = shortened(c, rest, last == 0 ? firstWidth : width);
    fitted.cut = true;
  }
  for (Line& line : lines) fitted.lines.push_back(std::move(line.text));
  c.FontSize = size;
  return fitted;
}

FittedText fitTextWhole(Canvas& c, std::string_view text, double firstWidth, double width,
                        int maxLines, double smallest) {
  FittedText fitted = fitText(c, text, firstWidth, width, maxLines, smallest);
  if (!fitted.cut) return fitted;
  const double size = c.FontSize;
  c.FontSize = fitted.size;
  fitted.lines.clear();
  for (Line& line : layOut(c, text, firstWidth, width)) fitted.lines.push_back(std::move(line.text));
  fitted.cut = false;
  c.FontSize = size;
  return fitted;
}

}  // namespace membrix
