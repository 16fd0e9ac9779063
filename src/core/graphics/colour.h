// Colours of the drawings: 32-bit values laid out 0x00BBGGRR (red in the low
// byte). A value with the top bit set names a colour of the desktop scheme by
// its index in the low byte (0x8000000B is index 11, the inactive window
// border).
#pragma once

#include <cstdint>

namespace membrix {

using Colour = uint32_t;

// The palette of the sketches and diagrams.
constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlue = 0xFF0000;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kGreen = 0x00FF00;
constexpr Colour kLightGrey = 0xC0C0C0;

// Desktop-scheme colours used by the panes and the member bar.
constexpr Colour kSystemWindow = 0x80000005;          // pane background
constexpr Colour kSystemWindowText = 0x80000008;      // pane foreground
constexpr Colour kSystemInactiveBorder = 0x8000000B;  // member bar band
constexpr Colour kSystemButtonFace = 0x8000000F;
constexpr Colour kSystemScrollBar = 0x80000000;  // printed table header band

constexpr bool isSystemColour(Colour c) { return (c & 0x80000000u) != 0; }
constexpr int systemColourIndex(Colour c) { return static_cast<int>(c & 0xFF); }

// The plain 0x00BBGGRR value of a colour: a scheme colour is taken from the
// classic desktop scheme (the values a desktop without a theme shows); an
// unknown scheme index gives black.
Colour plainColour(Colour c);

// A colour of the standard 16-colour palette by its code 0 to 15 (0 black,
// 2 green RGB(0, 128, 0), 4 red RGB(128, 0, 0) ... 15 bright white), as
// the colour codes of the check result rows name them; any other code
// gives black.
Colour paletteColour(int code);

}  // namespace membrix
