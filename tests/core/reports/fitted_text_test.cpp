// A text kept to its room on a canvas with fixed metrics: at 1440 dpi in
// twips, a character 1 twip wide per point, so that at 10 points a
// character is 10 units and a room of 100 holds 10 characters.
#include "reports/fitted_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "graphics/canvas.h"
#include "support/recording_surface.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using Lines = std::vector<std::string>;

class FittedTextTest : public ::testing::Test {
 protected:
  FittedTextTest() { c.FontSize = 10; }
  test::RecordingSurface surface{2000, 2000, 1440, {1, 1}};
  Canvas& c = surface.canvas();
};

TEST_F(FittedTextTest, ATextThatFitsStaysWholeAtItsSize) {
  const FittedText f = fitText(c, "Box 600x600", 120, 120, 2, 6);
  EXPECT_EQ(f.size, 10);
  EXPECT_EQ(f.lines, Lines{"Box 600x600"});
  EXPECT_EQ(c.FontSize, 10) << "the canvas keeps its size";
}

TEST_F(FittedTextTest, ALineBreaksBetweenWordsAndTheNextStartsWithoutTheBlank) {
  // "one two three four": 18 characters, 10 to a line.
  const FittedText f = fitText(c, "one two three four", 100, 100, 2, 10);
  EXPECT_EQ(f.size, 10);
  EXPECT_EQ(f.lines, (Lines{"one two", "three four"}));
}

TEST_F(FittedTextTest, ASmallerSizeBeforeALineTooMany) {
  // At 10 points a line holds 10 characters: "alpha beta", "gamma",
  // "delta"; at 9.5 10.5 characters, still three lines; at 9 11.1, and
  // "gamma delta" (11 characters) takes the second line.
  const FittedText f = fitText(c, "alpha beta gamma delta", 100, 100, 2, 6);
  EXPECT_EQ(f.size, 9);
  EXPECT_EQ(f.lines, (Lines{"alpha beta", "gamma delta"}));
}

TEST_F(FittedTextTest, ADesignationBreaksAfterItsXOrSlash) {
  // 10 characters to a line: "1234.5x600" would fit, but the line ends
  // after the last "x" within it; then "600.5/" (the "/" is the last sign
  // within "600.5/500."), then the rest.
  const FittedText f = fitText(c, "1234.5x600.5/500.5x25", 100, 100, 3, 10);
  EXPECT_EQ(f.lines, (Lines{"1234.5x", "600.5/", "500.5x25"}));
}

TEST_F(FittedTextTest, AWordWithoutSignsBreaksBetweenWholeCharacters) {
  // "BÆRERBÆRER": 12 bytes, each "Æ" two of them; 8 to a line.
  const FittedText f = fitText(c, "B\xC3\x86RERB\xC3\x86RER", 80, 80, 2, 10);
  EXPECT_EQ(f.lines, (Lines{"B\xC3\x86RERB", "\xC3\x86RER"}));
}

TEST_F(FittedTextTest, TheFirstLineAfterALabelIsShorter) {
  // 4 characters after the label, 10 on the next lines: "abcdef" does not
  // fit the first line but a whole one, so it starts on the second.
  const FittedText f = fitText(c, "abcdef gh", 40, 100, 2, 10);
  EXPECT_EQ(f.lines, (Lines{"", "abcdef gh"}));
  const FittedText g = fitText(c, "ab cdefgh", 40, 100, 2, 10);
  EXPECT_EQ(g.lines, (Lines{"ab", "cdefgh"}));
}

TEST_F(FittedTextTest, ATextTooLongEvenAtTheSmallestSizeEndsInDots) {
  // At 10 points (the smallest allowed) one line of 10 characters: the
  // text cut to 7 characters and "...".
  const FittedText f = fitText(c, "a long identification text", 100, 100, 1, 10);
  EXPECT_EQ(f.size, 10);
  EXPECT_EQ(f.lines, Lines{"a long..."});
  // On two lines the second ends in dots: the rest from it on.
  const FittedText g = fitText(c, "one two three four five six", 100, 100, 2, 10);
  EXPECT_EQ(g.lines, (Lines{"one two", "three f..."}));
}

// A text cut to the lines a room can take, at the canvas's size (10
// points: 10 characters to a line of 100): a text that needs no more is
// whole; one that needs more keeps its words in order as far as they go,
// its last line ending in "..." after the last whole word that leaves room
// for them, inside the room; a word wider than a line, which no blank
// breaks, is cut between its characters.
struct CutCase {
  const char* name;
  const char* text;
  std::size_t lines;
  Lines want;
  bool cut;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

const CutCase kCutCases[] = {
    // "one two three" (13) on two lines: "one two", "three".
    {"FitsItsLines", "one two three", 2, {"one two", "three"}, false},
    {"FitsOneLine", "one two", 1, {"one two"}, false},
    // "three four" fills the second line (10): with the dots (13) it takes
    // "three..." (8), where a cut between characters took "three f...".
    {"TheLastWordGoesForTheDots", "one two three four five six", 2, {"one two", "three..."},
     true},
    // "one two" (7) and the dots make 10: the line takes them as it is.
    {"TheDotsFitAfterTheLine", "one two three", 1, {"one two..."}, true},
    // "ab" and "1234x" of the designation fit the line; the word broken at
    // its "x" is not whole and goes.
    {"AWordBrokenAtASignIsNotWhole", "ab 1234x5678x90", 1, {"ab..."}, true},
    // One word of 16 letters: its first 7 and the dots.
    {"AWordWiderThanALine", "abcdefghijklmnop qr", 1, {"abcdefg..."}, true},
    // Three lines kept, the third cut.
    {"TheLastOfSeveralLines", "aaa bbb ccc ddd eeee ffff ggg", 3,
     {"aaa bbb", "ccc ddd", "eeee..."}, true},
};

class CutBetweenWordsTest : public FittedTextTest,
                            public ::testing::WithParamInterface<CutCase> {};

TEST_P(CutBetweenWordsTest, KeepsWholeWordsAndEndsWithDots) {
  const CutCase& k = GetParam();
  const FittedText f = cutBetweenWords(c, k.text, 100, 100, k.lines);
  EXPECT_EQ(f.lines, k.want);
  EXPECT_EQ(f.cut, k.cut);
  EXPECT_EQ(f.size, 10);
  for (const std::string& line : f.lines) EXPECT_LE(c.TextWidth(line), 100) << line;
  EXPECT_EQ(c.FontSize, 10) << "the canvas keeps its size";
}

INSTANTIATE_TEST_SUITE_P(Texts, CutBetweenWordsTest, ::testing::ValuesIn(kCutCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
