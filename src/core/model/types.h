// Shared types of the data model: fixed-bound arrays, codes of the section
// families, support cases, load modes, combination rules and colours.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace membrix {

// An array with the inclusive bounds (0 To Hi), indexed as documented.
template <class T, std::size_t Hi>
using Arr = std::array<T, Hi + 1>;

// A two-dimensional array (0 To R, 0 To C), first index the row.
template <class T, std::size_t R, std::size_t C>
using Arr2 = std::array<std::array<T, C + 1>, R + 1>;

// A section table: rows of single-precision values, column 0 unused.
template <std::size_t R, std::size_t C>
using SectionTable = Arr2<float, R, C>;

// A check result row: elements 1 to 4 are printed on one line
// (formula, numbers, ratio, comment); element 0 is not used.
using ResultRow = Arr<std::string, 4>;

// Switches of the data model hold 0 for false and -1 for true.
constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;

// A critical force that does not apply to the section.
constexpr double kNotApplicable = 1e25;

// Colours are 0x00BBGGRR, as the drawing and printing code expects them.
constexpr uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) {
  return r | (g << 8) | (b << 16);
}

// Colour codes of the check result rows (standard 16-colour palette).
constexpr int16_t kColorRed = 4;    // RGB(128, 0, 0)
constexpr int16_t kColorGreen = 2;  // RGB(0, 128, 0)

namespace section {
// Section types (the family of the current section).
constexpr int16_t HEA = 1, HEB = 2, HEM = 3, IPE = 4, UPE = 5;
constexpr int16_t SHS = 6, RHS = 7, CFSHS = 8, CFRHS = 9;
constexpr int16_t AngleEqual = 10, AngleUnequal = 11;
constexpr int16_t INP = 15, UNP = 16;
constexpr int16_t IDoubleSym = 21, ISingleSym = 22, Box = 23;
constexpr int16_t HSQSym = 24, HSQNonSym = 25, Tee = 26, BoxNonSym = 27;
constexpr int16_t Flatbar = 28, Tube = 31, General = 41;
constexpr int16_t PlateFlatbar = 51, PlateL = 52, PlateLWeld = 53;
constexpr int16_t PlateBulbFlat = 54, PlateTrapez = 55, PlateTee = 56;
constexpr int16_t UB = 101, J = 102, PFC = 103;
}  // namespace section

// Support cases of the member.
namespace support {
constexpr int16_t PinnedPinned = 0;
constexpr int16_t PinnedFixed = 1;
constexpr int16_t FixedFixed = 2;
constexpr int16_t SpringSpring = 3;
constexpr int16_t Cantilever = 4;
constexpr int16_t PinnedSpring = 5;
}  // namespace support

// Whether a support case holds the ends by rotational springs (3 and 5).
inline bool isSpringSupport(int16_t supportCase) {
  return supportCase == support::SpringSpring || supportCase == support::PinnedSpring;
}

// Load modes.
constexpr int16_t kLoadModeEndForces = 0;
constexpr int16_t kLoadModeMemberLoads = 1;

// Load categories and directions.
constexpr int16_t kCategoryG = 0, kCategoryQ1 = 1, kCategoryQ2 = 2;
constexpr int16_t kDirectionY = 0, kDirectionZ = 1;

// Combination rules (EN 1990).
namespace rule {
constexpr int16_t Eq610 = 0;
constexpr int16_t Eq610a = 1;
constexpr int16_t Eq610b = 2;
constexpr int16_t Eq610ab = 3;
constexpr int16_t UlsSls = 4;
constexpr int16_t BasicLoads = 5;
}  // namespace rule

// National annexes.
namespace annex {
constexpr int16_t EU = 0, NO = 1, SW = 2, DK = 3, UK = 4, FI = 5, GE = 6,
                  NK = 7, UD = 8;
}  // namespace annex

}  // namespace membrix
