// Fitting a text to its room: what it costs and what it sets.
//
// Cost: a text of any length costs a few measurements a line, none of
// them much longer than its room; the bytes measured grow with the text,
// not with its square. (Cutting a 2 000-character project name to the
// title box's cell measured every start of it, one character shorter each
// time: 2 million bytes; 200 000 characters did not print in five
// minutes.) Counted on a surface that measures, not timed.
//
// Result: the same lines, size and cut as the plain rule gives, which
// measures every start of a word and every cut of a text one character
// after the other (the reference below, the rule as the program had it).
// Both run on the same measuring surface, whose characters differ in width
// and whose kerning pairs ("AV", "To") take back part of an advance, so that
// no width is a count of characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/canvas.h"
#include "graphics/surface.h"
#include "graphics/text_fit.h"
#include "reports/fitted_text.h"
#include "reports/report_page.h"
#include "reports/stab_report.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/long_texts.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::titleOf;

// An A4 page at 600 dpi whose texts are as wide as their characters'
// advances (per point of the font size, in `dotsPerPoint` dots), less a
// kerning pair's share, and 1.15 points high a point; it counts what it
// measures. (At 9 dots a point an average character of 8 points is 36
// dots, 1.5 mm, a line of 8 points 83 dots, 3.5 mm: as printed.)
class MeasuringSurface : public BlankSurface {
 public:
  explicit MeasuringSurface(double dotsPerPoint = 1) : dotsPerPoint_(dotsPerPoint) {}
  double width() const override { return 4800; }
  double height() const override { return 6800; }
  double dotsPerInch() const override { return 600; }
  double lineHeight(const Font& font) override { return 1.15 * font.size * dotsPerPoint_; }
  double textWidth(std::string_view text, const Font& font) override {
    ++measurements;
    bytes += text.size();
    longest = std::max(longest, text.size());
    double w = 0;
    char before = 0;
    for (const char ch : text) {
      w += advance(ch);
      if ((before == 'A' && ch == 'V') || (before == 'V' && ch == 'A') ||
          (before == 'T' && ch == 'o'))
        w -= 0.08;  // less than any advance: a longer text is never narrower
      before = ch;
    }
    return w * font.size * dotsPerPoint_;
  }
  void forget() { measurements = bytes = longest = 0; }

  std::size_t measurements = 0, bytes = 0, longest = 0;

 private:
  double dotsPerPoint_;
  // Per point of the font size: a blank and the narrow letters less than a
  // digit, the wide capitals more; the lead byte of a character of two or
  // more bytes carries its advance.
  static double advance(char ch) {
    const auto b = static_cast<unsigned char>(ch);
    if ((b & 0xC0) == 0x80) return 0;
    if (b >= 0xC0) return 0.62;
    switch (ch) {
      case ' ': return 0.28;
      case 'i': case 'l': case '.': case '/': return 0.22;
      case 'W': case 'M': return 0.83;
      case 'A': case 'V': case 'T': return 0.66;
      default: return ch >= '0' && ch <= '9' ? 0.56 : 0.5;
    }
  }
};

// --- the plain rule ------------------------------------------------------------

namespace plain {

bool continuation(std::string_view text, std::size_t at) {
  return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

std::string withoutLeadingBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

bool breaksAfter(std::string_view word, std::size_t end) {
  if (end < 2 || end >= word.size()) return false;
  const char sign = word[end - 1];
  const auto digit = [](char ch) { return ch >= '0' && ch <= '9'; };
  return (sign == 'x' || sign == '/') && digit(word[end - 2]) && digit(word[end]);
}

// Every sign in turn, until a start is too wide.
std::size_t startAtSign(const Canvas& c, std::string_view word, double room) {
  std::size_t atSign = 0;
  for (std::size_t end = 2; end < word.size(); ++end) {
    if (!breaksAfter(word, end)) continue;
    if (c.TextWidth(word.substr(0, end)) > room) break;
    atSign = end;
  }
  return atSign;
}

// Every start, one character longer each time.
std::size_t fittingStart(const Canvas& c, std::string_view word, double room) {
  if (const std::size_t atSign = plain::startAtSign(c, word, room); atSign > 0) return atSign;
  std::size_t whole = 0;
  for (std::size_t end = 1; end <= word.size(); ++end) {
    if (continuation(word, end)) continue;
    if (c.TextWidth(word.substr(0, end)) > room) break;
    whole = end;
  }
  if (whole == 0) {
    whole = 1;
    while (continuation(word, whole)) ++whole;
  }
  return whole;
}

struct Line {
  std::string text;
  bool endsInWord = false;
};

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
      const std::size_t end = plain::startAtSign(c, piece, room() - c.TextWidth(line));
      line += piece.substr(0, end);
      piece.erase(0, end);
      lines.push_back({line, end > 0});
      line.clear();
    }
    if (!lines.empty()) piece = withoutLeadingBlanks(piece);
    if (lines.empty() && c.TextWidth(piece) > firstWidth && c.TextWidth(piece) <= width &&
        firstWidth < width) {
      lines.push_back({"", false});
      piece = withoutLeadingBlanks(piece);
    }
    while (c.TextWidth(piece) > room()) {
      const std::size_t end = plain::fittingStart(c, piece, room());
      if (end >= piece.size()) break;
      lines.push_back({piece.substr(0, end), true});
      piece = piece.substr(end);
    }
    line = piece;
  }
  if (!line.empty() || lines.empty()) lines.push_back({line, false});
  return lines;
}

// Every cut from the end, one character shorter each time.
std::string shortened(const Canvas& c, std::string_view text, double width) {
  if (c.TextWidth(text) <= width) return std::string(text);
  std::size_t end = text.size();
  while (end > 0) {
    do --end;
    while (end > 0 && continuation(text, end));
    std::string cut(text.substr(0, end));
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    cut += "...";
    if (c.TextWidth(cut) <= width) return cut;
  }
  return "...";
}

// Every size from the canvas's down in half points, each laid out whole.
FittedText fitText(Canvas& c, std::string_view text, double firstWidth, double width,
                   int maxLines, double smallest, bool whole) {
  const double size = c.FontSize;
  const double floor = std::min(size, smallest);
  maxLines = std::max(maxLines, 1);
  FittedText fitted;
  std::vector<Line> lines;
  for (double s = size; s >= floor - 1e-9; s -= 0.5) {
    c.FontSize = s;
    lines = plain::layOut(c, text, firstWidth, width);
    fitted.size = s;
    if (static_cast<int>(lines.size()) <= maxLines) break;
  }
  c.FontSize = fitted.size;
  if (static_cast<int>(lines.size()) > maxLines && !whole) {
    const auto last = static_cast<std::size_t>(maxLines - 1);
    std::string rest;
    for (std::size_t k = last; k < lines.size(); ++k) {
      rest += lines[k].text;
      if (k + 1 < lines.size() && !lines[k].endsInWord) rest += ' ';
    }
    lines.resize(last + 1);
    lines[last].text = plain::shortened(c, rest, last == 0 ? firstWidth : width);
    fitted.cut = true;
  }
  for (Line& line : lines) fitted.lines.push_back(std::move(line.text));
  c.FontSize = size;
  return fitted;
}

// Every end of a word of the last line kept, from the line's end back
// (the end itself only where the line broke at a blank), then every cut
// between two characters, from the end back.
FittedText cutBetweenWords(Canvas& c, std::string_view text, double firstWidth, double width,
                           std::size_t maxLines) {
  maxLines = std::max<std::size_t>(maxLines, 1);
  std::vector<Line> lines = plain::layOut(c, text, firstWidth, width);
  FittedText fitted;
  fitted.size = c.FontSize;
  if (lines.size() > maxLines) {
    const std::size_t last = maxLines - 1;
    const double room = last == 0 ? firstWidth : width;
    const std::string line = lines[last].text;
    std::string ended;
    for (std::size_t end = line.size(); end > 0 && ended.empty(); --end) {
      const bool wordEnd = line[end - 1] != ' ' &&
                           (end == line.size() ? !lines[last].endsInWord : line[end] == ' ');
      if (wordEnd && c.TextWidth(line.substr(0, end) + "...") <= room)
        ended = line.substr(0, end) + "...";
    }
    for (std::size_t end = line.size() + 1; end > 0 && ended.empty(); --end) {
      if (continuation(line, end - 1)) continue;
      if (c.TextWidth(line.substr(0, end - 1) + "...") <= room)
        ended = line.substr(0, end - 1) + "...";
    }
    if (ended.empty()) ended = "...";
    lines.resize(last + 1);
    lines[last].text = ended;
    fitted.cut = true;
  }
  for (Line& line : lines) fitted.lines.push_back(std::move(line.text));
  return fitted;
}

}  // namespace plain

// --- texts -----------------------------------------------------------------------

// Words drawn from letters of every width, digits with a designation's
// "x" and "/", the kerning pairs, characters of two bytes and runs of
// blanks; now and then one word far wider than any room.
std::string drawnText(std::mt19937& draw) {
  static const std::vector<std::string> kParts = {
      "a", "e", "n", "i", "l", "W", "M", "A", "V", "T", "o", ".", "/", "x", "1", "2", "6",
      "0", "\xC3\x86", "\xC3\xB8", "\xE2\x80\x93", "AV", "To", ",", ":"};
  std::uniform_int_distribution<int> words(0, 24), letters(1, 12), part(0, 24), blanks(1, 3),
      wide(0, 9);
  std::string text;
  const int count = words(draw);
  for (int w = 0; w < count; ++w) {
    if (w > 0) text.append(static_cast<std::size_t>(blanks(draw) == 3 ? 2 : 1), ' ');
    const int n = wide(draw) == 0 ? 90 : letters(draw);
    for (int k = 0; k < n; ++k) text += kParts[static_cast<std::size_t>(part(draw))];
  }
  return text;
}

::testing::AssertionResult same(const FittedText& got, const FittedText& want) {
  if (got.size == want.size && got.lines == want.lines && got.cut == want.cut)
    return ::testing::AssertionSuccess();
  auto shown = [](const FittedText& f) {
    std::string s = std::to_string(f.size) + (f.cut ? " cut:" : ":");
    for (const std::string& l : f.lines) s += " [" + l + "]";
    return s;
  };
  return ::testing::AssertionFailure() << "got " << shown(got) << ", the plain rule "
                                       << shown(want);
}

// The rooms, in widths of "n" at 8 points: as the title box's cells and the
// report's columns have them, the first line after a label shorter or
// longer than the next, and rooms narrower than a character.
struct Room {
  double first, next;
};
constexpr Room kRooms[] = {{40, 40}, {25, 60}, {60, 25}, {12, 12}, {120, 120}, {0.3, 8}, {3, 3}};

// --- what it sets ------------------------------------------------------------------

// Every text of a table and 300 drawn ones, in every room, on one to three
// lines at 8 points down to 6 (and down to 10, which stays at 8): the lines,
// the size and the cut of the plain rule; shortened cuts where it did; cut
// between words at 8 and at 6 points where it did.
TEST(TextFitResult, IsThePlainRulesForEveryTextAndRoom) {
  MeasuringSurface surface;
  Canvas& c = surface.canvas();
  c.FontSize = 8;
  const double n = c.TextWidth("n");
  std::vector<std::string> texts = {
      "",
      "HE 300 A",
      "Box 600x600x20/30 S355",
      "1234.5x600.5/500.5x25",
      "two  blanks   here    and  more ",
      "  leading blanks",
      "B\xC3\x86RERB\xC3\x86RER \xC3\x98lstykke \xC3\x86r\xC3\xB8 st\xC3\xB8tte",
      "AVATAR To VAT AVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAV",
      std::string(300, 'W'),
      titleOf(270),
      titleOf(600)};
  std::mt19937 draw(20241217);
  for (int k = 0; k < 300; ++k) texts.push_back(drawnText(draw));
  int compared = 0;
  for (const std::string& text : texts)
    for (const Room& room : kRooms) {
      const double first = room.first * n, next = room.next * n;
      SCOPED_TRACE("\"" + text.substr(0, 60) + "\" in " + std::to_string(room.first) + "/" +
                   std::to_string(room.next));
      for (const int lines : {1, 2, 3}) {
        for (const double size : {8.0, 6.0}) {
          c.FontSize = size;
          const auto most = static_cast<std::size_t>(lines);
          ASSERT_TRUE(same(cutBetweenWords(c, text, first, next, most),
                           plain::cutBetweenWords(c, text, first, next, most)))
              << lines << " lines cut between words at " << size << " points";
        }
        c.FontSize = 8;
        for (const double smallest : {6.0, 10.0}) {
          ASSERT_TRUE(same(fitText(c, text, first, next, lines, smallest),
                           plain::fitText(c, text, first, next, lines, smallest, false)))
              << lines << " lines, down to " << smallest;
          const FittedText whole = plain::fitText(c, text, first, next, lines, smallest, true);
          ASSERT_TRUE(same(fitTextWhole(c, text, first, next, lines, smallest), whole))
              << lines << " lines, down to " << smallest << ", whole";
          // As many lines as a page holds: the first of them.
          FittedText page = whole;
          if (page.lines.size() > 4) page.lines.resize(4);
          ASSERT_TRUE(same(fitTextWhole(c, text, first, next, lines, smallest, 4), page))
              << lines << " lines, down to " << smallest << ", whole up to 4 lines";
          ++compared;
        }
      }
      EXPECT_EQ(shortened(c, text, next), plain::shortened(c, text, next));
      EXPECT_EQ(fitsWidth(c, text, next), c.TextWidth(text) <= next);
      EXPECT_EQ(c.FontSize, 8) << "the canvas keeps its size";
    }
  EXPECT_EQ(compared, 311 * 7 * 6);
}

// The search on a length finds what a walk over every length finds, for
// every place the answer can take in a span, the span's ends included.
TEST(TextFitResult, TheSearchFindsTheLastLengthThatFits) {
  for (std::size_t from : {0u, 3u})
    for (std::size_t to : {3u, 4u, 17u, 100u, 1000u})
      for (std::size_t answer = from; answer <= to; ++answer) {
        std::size_t probes = 0;
        const std::size_t found = lastFitting(from, to, [&](std::size_t k) {
          ++probes;
          EXPECT_GE(k, from);
          EXPECT_LE(k, to);
          return k <= answer;
        });
        EXPECT_EQ(found, answer) << from << " to " << to;
        // Up in doubling steps from 16, then halving: about two probes
        // for each doubling of the answer's distance.
        EXPECT_LE(probes, 24u) << from << " to " << to << ", answer " << answer;
      }
}

// --- what it costs -----------------------------------------------------------------

struct CostCase {
  const char* name;
  std::string (*text)(std::size_t n);
};

void PrintTo(const CostCase& c, std::ostream* os) { *os << c.name; }

std::string oneWord(std::size_t n) { return std::string(n, 'W'); }
std::string designation(std::size_t n) {
  std::string text;
  while (text.size() < n) text += "600x";
  text.resize(n);
  return text;
}

class TextFitCostTest : public ::testing::TestWithParam<CostCase> {};

// A text of 2 000, 20 000 and 200 000 bytes cut between words to the
// lines a cell of the title box gives it, set out whole on a cell's lines
// (two, down to 6 points, then every line it needs), as a band sets a
// value (one line, else three, cut) and cut to a line. No measurement is
// of more than the few hundred bytes that tell a text too long for its
// room (the plain rule measured the whole text, once for every character
// cut from it), there are fewer measurements than characters, and the
// bytes measured come to a few dozen times the text's length: each word is
// measured once with its line (up to 60 characters, and the lines of five
// sizes given up after their third), a word wider than its line a few
// times a line. The cut alone measures as much for 200 000 bytes as for
// 2 000.
TEST_P(TextFitCostTest, GrowsWithTheTextNotItsSquare) {
  MeasuringSurface surface;
  Canvas& c = surface.canvas();
  c.FontSize = 8;
  const double n = c.TextWidth("n");
  std::vector<std::size_t> cutBytes;
  for (const std::size_t length : {2000u, 20000u, 200000u}) {
    SCOPED_TRACE(std::to_string(length) + " bytes");
    const std::string text = GetParam().text(length);
    // Cut to the five lines a cell gives it, at 6 points.
    surface.forget();
    c.FontSize = 6;
    const FittedText kept = cutBetweenWords(c, text, 45 * n, 45 * n, 5);
    c.FontSize = 8;
    EXPECT_EQ(kept.lines.size(), 5u);
    EXPECT_TRUE(kept.cut);
    cutBytes.push_back(surface.bytes);
    surface.forget();
    const FittedText cell = fitTextWhole(c, text, 45 * n, 45 * n, 2, 6);
    EXPECT_GT(cell.lines.size(), 2u);
    EXPECT_FALSE(cell.cut);
    const FittedText value = fitText(c, text, 20 * n, 60 * n, 3, 6);
    EXPECT_TRUE(value.cut);
    const std::string line = shortened(c, text, 40 * n);
    EXPECT_EQ(line.substr(line.size() - 3), "...");
    // Asserted: a longer text would take the square of its length. (At
    // 2 000 bytes 40 000 to 68 000 bytes in 850 to 950 measurements, at
    // 200 000 bytes 1.5 to 3.1 million in 37 000 to 45 000.)
    ASSERT_LE(surface.longest, 1024u);
    ASSERT_LE(surface.bytes, 60 * length);
    ASSERT_LT(surface.measurements, length) << "fewer measurements than characters";
  }
  // The cut sets out the lines it keeps and the one after them, whatever
  // follows them: to the byte the same measurements.
  EXPECT_EQ(cutBytes[1], cutBytes[0]);
  EXPECT_EQ(cutBytes[2], cutBytes[0]);
}

// The stability page of the new project named with 2 000, 20 000 and
// 200 000 characters, identified by one word as long, and with a path of
// 4 000, on the measuring surface at the printer's size of text: the
// title box's cells set out no more lines than the room above the box
// lets them take and one more, so that the page measures as much for
// 200 000 characters as for 2 000.
TEST(TextFitCost, APageOfALongNameMeasuresWhatItsCellsTake) {
  std::vector<std::size_t> bytes;
  for (const std::size_t length : {2000u, 20000u, 200000u}) {
    SCOPED_TRACE(std::to_string(length) + " bytes");
    auto m = test::startedModel();
    m->projectName = titleOf(length);
    m->identification = oneWord(length);
    m->projectPath = "/" + std::string(4000, 'p') + ".mbx";
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    MeasuringSurface page(9);
    ReportPage p{*m, page.canvas(), {"24.12.2024", 9, 5}};
    printStabPage(p);
    // The path's line, "File: " and 4 005 characters, is measured whole
    // once: its starts of 256 and 1 024 fit the line.
    EXPECT_LE(page.longest, 4011u);
    bytes.push_back(page.bytes);
  }
  // Each of the name and the identification is cut to the lines its cell
  // gets, at 2 000 characters already: to the byte the same measurements.
  EXPECT_EQ(bytes[1], bytes[0]);
  EXPECT_EQ(bytes[2], bytes[0]);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextFitCostTest,
                         ::testing::Values(CostCase{"Words", titleOf},
                                           CostCase{"OneWord", oneWord},
                                           CostCase{"Designation", designation}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
