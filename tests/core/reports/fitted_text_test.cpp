// A text kept to its room on a canvas with fixed metrics: at 1440 dpi in
// twips, a character 1 twip wide per point, so that at 10 points a
// character is 10 units and a room of 100 holds 10 characters.
#include "reports/fitted_text.h"

#include <gtest/gtest.h>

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

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
