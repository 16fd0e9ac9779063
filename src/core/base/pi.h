// pi in the precisions the program takes it in, each once. Where a rule
// takes pi rounded, its results depend on the rounding to the last digit,
// so that each rule keeps the value it was written with:
// - kPiSingle: pi rounded to single precision, 3.1415927410125732, held as
//   a double. The section tables' shapes (roundings, surfaces), the angles'
//   principal axes (alfa x pi / 180), the stability formulas (pi^2 E I /
//   L^2) and the drawings take it. An expression in single precision takes
//   the same float, static_cast<float>(kPiSingle).
// - kPi15Digits: pi to 15 significant digits, 3.14159265358979, 3.1e-15
//   below the double: the channel's plates (its root fillets' area and
//   centroid) are formed with it.
// - std::numbers::pi, the double nearest pi: every other rule.
#pragma once

#include <numbers>

namespace membrix {

inline constexpr double kPiSingle = static_cast<float>(std::numbers::pi);
static_assert(kPiSingle == 3.1415927f && kPiSingle == 3.14159265358979f);
inline constexpr double kPi15Digits = 3.14159265358979;

}  // namespace membrix
