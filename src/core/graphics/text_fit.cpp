#include "graphics/text_fit.h"

#include <algorithm>

#include "graphics/canvas.h"

namespace membrix {

namespace {

std::string withoutLeadingBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

// The text broken after every "+", each piece keeping its "+".
void appendPlusPieces(std::vector<std::string>& pieces, std::string_view text) {
  std::size_t from = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '+') {
      pieces.emplace_back(text.substr(from, i + 1 - from));
      from = i + 1;
    }
  if (from < text.size()) pieces.emplace_back(text.substr(from));
}

// The starts of a long text measured before the whole: its first this
// many bytes, then four times as many each time.
constexpr std::size_t kFirstStart = 256;
// The first step of lastFitting's probes.
constexpr std::size_t kFirstStep = 16;

}  // namespace

std::size_t characterStart(std::string_view text, std::size_t at) {
  if (at >= text.size()) return text.size();
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
  return at;
}

bool fitsWidth(const Canvas& c, std::string_view text, double width) {
  for (std::size_t n = kFirstStart; n < text.size(); n *= 4)
    if (c.TextWidth(text.substr(0, characterStart(text, n))) > width) return false;
  return c.TextWidth(text) <= width;
}

std::size_t lastFitting(std::size_t from, std::size_t to,
                        const std::function<bool(std::size_t)>& fits) {
  std::size_t good = from, bad = to + 1;  // the first n known not to fit
  for (std::size_t step = kFirstStep; good < to; step *= 2) {
    const std::size_t probe = to - good > step ? good + step : to;
    if (!fits(probe)) {
      bad = probe;
      break;
    }
    good = probe;
  }
  while (bad - good > 1) {
    const std::size_t middle = good + (bad - good) / 2;
    (fits(middle) ? good : bad) = middle;
  }
  return good;
}

bool WordPieces::next(std::string_view& piece) {
  if (start_ >= text_.size()) return false;
  std::size_t end = text_.find(' ', start_ + 1);
  if (end == std::string_view::npos) end = text_.size();
  piece = text_.substr(start_, end - start_);
  start_ = end;
  return true;
}

std::vector<std::string> wordPieces(std::string_view text) {
  std::vector<std::string> pieces;
  WordPieces all(text);
  for (std::string_view piece; all.next(piece);) pieces.emplace_back(piece);
  return pieces;
}

double fittingSize(Canvas& c, std::string_view text, double width) {
  const double size = c.FontSize;
  double fitting = 0;
  for (const double smaller : {size, size - 1, size - 1.5, size - 2}) {
    c.FontSize = smaller;
    if (fitsWidth(c, text, width)) {
      fitting = smaller;
      break;
    }
  }
  c.FontSize = size;
  return fitting;
}

double lineDrop(Canvas& c, double size, double smaller) {
  const double kept = c.FontSize;
  c.FontSize = size;
  const double full = c.TextHeight("0");
  c.FontSize = smaller;
  const double drop = full - c.TextHeight("0");
  c.FontSize = kept;
  return drop;
}

std::vector<std::string> breakLines(const Canvas& c, std::span<const std::string> pieces,
                                    double firstWidth, double nextWidth) {
  std::vector<std::string> lines;
  std::string line;
  bool started = false;
  for (const std::string& piece : pieces) {
    if (!started) {
      line = piece;
      started = true;
      continue;
    }
    const double room = lines.empty() ? firstWidth : nextWidth;
    if (fitsWidth(c, line + piece, room)) {
      line += piece;
    } else {
      lines.push_back(line);
      line = withoutLeadingBlanks(piece);
    }
  }
  if (started) lines.push_back(line);
  return lines;
}

std::vector<std::string> formulaLines(const Canvas& c, std::string_view text,
                                      std::size_t formulaEnd, double firstWidth,
                                      double nextWidth) {
  if (fitsWidth(c, text, firstWidth)) return {std::string(text)};
  formulaEnd = std::min(formulaEnd, text.size());
  const std::string_view formula = text.substr(0, formulaEnd);
  const std::string numbers = withoutLeadingBlanks(text.substr(formulaEnd));
  if (fitsWidth(c, formula, firstWidth) && fitsWidth(c, numbers, nextWidth))
    return {std::string(formula), numbers};
  // Each part on lines of its own, broken after its "+" signs.
  std::vector<std::string> pieces;
  appendPlusPieces(pieces, formula);
  std::vector<std::string> lines = breakLines(c, pieces, firstWidth, nextWidth);
  pieces.clear();
  appendPlusPieces(pieces, numbers);
  for (std::string& line : breakLines(c, pieces, nextWidth, nextWidth))
    lines.push_back(std::move(line));
  return lines;
}

std::string shortened(const Canvas& c, std::string_view text, double width) {
  if (fitsWidth(c, text, width)) return std::string(text);
  constexpr std::string_view kEllipsis = "...";
  if (text.empty()) return std::string(kEllipsis);
  // The text cut before the character that byte `end` lies in, without
  // the blanks it then ends with, and the dots.
  auto cutAt = [&](std::size_t end) {
    std::string cut(text.substr(0, characterStart(text, end)));
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    return cut += kEllipsis;
  };
  const auto fits = [&](std::size_t end) { return c.TextWidth(cutAt(end)) <= width; };
  if (!fits(0)) return std::string(kEllipsis);
  // The longest cut short of the whole text that fits.
  return cutAt(lastFitting(0, text.size() - 1, fits));
}

}  // namespace membrix
