#include "graphics/text_fit.h"

#include <algorithm>

#include "graphics/canvas.h"

namespace membrix {

namespace {

std::string_view withoutLeadingBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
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

namespace {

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

}  // namespace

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

bool LineFiller::add(std::string_view piece) {
  if (enough()) return false;
  if (!line_.empty()) {
    std::string longer = line_;
    longer += piece;
    if (fitsWidth(c_, longer, room())) {
      line_ = std::move(longer);
      return true;
    }
    // A designation's numbers go on on this line as far as one of their
    // signs lets them.
    std::size_t end = 0;
    if (wide_ == WidePieces::Broken) {
      end = startAtSign(c_, piece, room() - c_.TextWidth(line_));
      line_ += piece.substr(0, end);
      piece.remove_prefix(end);
    }
    lines_.push_back({std::move(line_), end > 0});
    line_.clear();
    if (enough()) return false;
  }
  // A further line starts without the blank that separated it.
  if (!lines_.empty()) piece = withoutLeadingBlanks(piece);
  if (wide_ == WidePieces::Broken) {
    // A word that fits a whole line but not the shorter first one starts
    // on the second.
    if (lines_.empty() && firstWidth_ < nextWidth_ && !fitsWidth(c_, piece, firstWidth_) &&
        fitsWidth(c_, piece, nextWidth_)) {
      lines_.push_back({"", false});
      piece = withoutLeadingBlanks(piece);
      if (enough()) return false;
    }
    while (!fitsWidth(c_, piece, room())) {
      const std::size_t end = fittingStart(c_, piece, room());
      if (end >= piece.size()) break;
      lines_.push_back({std::string(piece.substr(0, end)), true});
      piece.remove_prefix(end);
      if (enough()) return false;
    }
  }
  line_ = piece;
  return true;
}

std::vector<FilledLine> LineFiller::finish() {
  if (!line_.empty()) lines_.push_back({std::move(line_), false});
  line_.clear();
  return std::move(lines_);
}

std::vector<std::string> breakLines(const Canvas& c, std::span<const std::string> pieces,
                                    double firstWidth, double nextWidth) {
  LineFiller filler(c, firstWidth, nextWidth, WidePieces::Whole);
  for (const std::string& piece : pieces) filler.add(piece);
  std::vector<std::string> lines;
  for (FilledLine& line : filler.finish()) lines.push_back(std::move(line.text));
  return lines;
}

std::vector<FilledLine> fillWords(const Canvas& c, std::string_view text, double firstWidth,
                                  double nextWidth, std::size_t limit) {
  LineFiller filler(c, firstWidth, nextWidth, WidePieces::Broken, limit);
  WordPieces words(text);
  for (std::string_view word; words.next(word);)
    if (!filler.add(word)) break;
  std::vector<FilledLine> lines = filler.finish();
  if (lines.empty()) lines.push_back({"", false});
  return lines;
}

std::vector<std::string> formulaLines(const Canvas& c, std::string_view text,
                                      std::size_t formulaEnd, double firstWidth,
                                      double nextWidth) {
  if (fitsWidth(c, text, firstWidth)) return {std::string(text)};
  formulaEnd = std::min(formulaEnd, text.size());
  const std::string_view formula = text.substr(0, formulaEnd);
  const std::string numbers(withoutLeadingBlanks(text.substr(formulaEnd)));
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
