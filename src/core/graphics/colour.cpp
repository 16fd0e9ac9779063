#include "graphics/colour.h"

#include <array>

namespace membrix {

namespace {

// The classic desktop scheme, by scheme index (scroll bar, desktop, active
// caption, ..., tooltip background), each 0x00BBGGRR.
constexpr std::array<Colour, 25> kClassicScheme = {
    0xC8D0D4,  //  0 scroll bar
    0xA56E3A,  //  1 desktop
    0x6A240A,  //  2 active caption
    0x808080,  //  3 inactive caption
    0xC8D0D4,  //  4 menu
    0xFFFFFF,  //  5 window
    0x000000,  //  6 window frame
    0x000000,  //  7 menu text
    0x000000,  //  8 window text
    0xFFFFFF,  //  9 caption text
    0xC8D0D4,  // 10 active border
    0xC8D0D4,  // 11 inactive border
    0x808080,  // 12 application workspace
    0x6A240A,  // 13 highlight
    0xFFFFFF,  // 14 highlight text
    0xC8D0D4,  // 15 button face
    0x808080,  // 16 button shadow
    0x808080,  // 17 grey text
    0x000000,  // 18 button text
    0xC8D0D4,  // 19 inactive caption text
    0xFFFFFF,  // 20 button highlight
    0x404040,  // 21 3D dark shadow
    0xC8D0D4,  // 22 3D light
    0x000000,  // 23 tooltip text
    0xE1FFFF,  // 24 tooltip background
};

// The 16-colour palette, by code, each 0x00BBGGRR.
constexpr std::array<Colour, 16> kPalette = {
    0x000000,  //  0 black
    0x800000,  //  1 blue
    0x008000,  //  2 green
    0x808000,  //  3 cyan
    0x000080,  //  4 red
    0x800080,  //  5 magenta
    0x008080,  //  6 yellow
    0xC0C0C0,  //  7 white
    0x808080,  //  8 grey
    0xFF0000,  //  9 light blue
    0x00FF00,  // 10 light green
    0xFFFF00,  // 11 light cyan
    0x0000FF,  // 12 light red
    0xFF00FF,  // 13 light magenta
    0x00FFFF,  // 14 light yellow
    0xFFFFFF,  // 15 bright white
};

}  // namespace

Colour paletteColour(int code) {
  return code >= 0 && code < static_cast<int>(kPalette.size())
             ? kPalette[static_cast<std::size_t>(code)]
             : kBlack;
}

Colour plainColour(Colour c) {
  if (!isSystemColour(c)) return c & 0xFFFFFF;
  auto i = static_cast<std::size_t>(systemColourIndex(c));
  return i < kClassicScheme.size() ? kClassicScheme[i] : kBlack;
}

}  // namespace membrix
