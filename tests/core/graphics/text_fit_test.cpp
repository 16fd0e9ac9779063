// The line filler on a canvas with fixed metrics: at 1440 dpi in twips, a
// character 1 twip wide per point, so that at 10 points a character is 10
// units and a line of 100 holds 10 characters.
#include "graphics/text_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/canvas.h"
#include "support/recording_surface.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using Lines = std::vector<std::string>;

// Pieces kept whole (a formula's terms, a text's words in the result
// pane), 10 characters to a line.
TEST(LineFiller, WholePiecesBreakOnlyBetweenThemAndAFurtherLineLosesItsBlanks) {
  test::RecordingSurface surface{2000, 2000, 1440, {1, 1}};
  Canvas& c = surface.canvas();
  c.FontSize = 10;
  struct Case {
    const char* what;
    Lines pieces, lines;
  };
  const Case cases[] = {
      {"a piece wider than a line stands whole on its own",
       {"alpha", " beta", " gammadeltaepsilon", " z"},
       {"alpha beta", "gammadeltaepsilon", "z"}},
      {"a line of 10 characters is full",
       {"abcdefghij", " k"},
       {"abcdefghij", "k"}},
      {"a blank alone where the line breaks leaves no empty line, and the "
       "next word starts the line without its blank",
       {"abcdefghij", " ", " k"},
       {"abcdefghij", "k"}},
      {"no pieces, no lines", {}, {}},
  };
  for (const Case& k : cases)
    EXPECT_EQ(breakLines(c, k.pieces, 100, 100), k.lines) << k.what;
}

// With a limit the filler stops at one line more than it and reads no
// further piece: "aaaa bbbb" is 90 wide, beyond a line of 50.
TEST(LineFiller, ItStopsOneLineBeyondItsLimit) {
  test::RecordingSurface surface{2000, 2000, 1440, {1, 1}};
  Canvas& c = surface.canvas();
  c.FontSize = 10;
  LineFiller filler(c, 50, 50, WidePieces::Broken, 1);
  EXPECT_TRUE(filler.add("aaaa"));
  EXPECT_TRUE(filler.add(" bbbb"));
  EXPECT_FALSE(filler.add(" cccc")) << "two lines are one more than the limit";
  EXPECT_FALSE(filler.add(" dddd"));
  Lines lines;
  for (const FilledLine& line : filler.finish()) lines.push_back(line.text);
  EXPECT_EQ(lines, (Lines{"aaaa", "bbbb"}));
  EXPECT_EQ(fillWords(c, "aaaa bbbb cccc dddd", 50, 50, 1).size(), 2u);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
