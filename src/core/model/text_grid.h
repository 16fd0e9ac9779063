// A grid of texts that a result window shows and a workbook export copies
// cell by cell: the detailed results (run/detailed_result.h) and the data
// of the vortex-shedding check (input/vortex_window.h).
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

namespace membrix {

enum class CellAlign { Left, Right, General };  // General: text left

struct ResultCell {
  std::string text;
  bool bold = false;
  bool shaded = false;  // on the button-face colour (a section row's title)
};

// The column widths for a grid `gridWidth` wide, each share rounded to a
// whole number.
template <std::size_t N>
std::array<int, N> gridColumnWidths(const std::array<double, N>& shares, int gridWidth) {
  std::array<int, N> widths{};
  for (std::size_t c = 0; c < N; ++c)
    widths[c] = static_cast<int>(std::lround(gridWidth * shares[c]));
  return widths;
}

}  // namespace membrix
