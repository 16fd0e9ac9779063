// Flexural buckling curves of the member about y and z: the user's fixed
// curve or the choice of EN 1993-1-1 Table 6.2, with the imperfection
// factor of Table 6.1.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace membrix {

struct Model;

// Curve codes, as the main window's curve lists number them after "Auto" (0).
namespace curve {
constexpr int16_t a0 = 1, a = 2, b = 3, c = 4, d = 5;
}  // namespace curve

// Imperfection factor alpha of a curve (EN 1993-1-1 Table 6.1); every code
// above c is curve d.
double imperfectionFactor(int curveCode);
// "a0", "a", "b", "c" or "d".
const char* curveName(int curveCode);

// The curves about y and z that EN 1993-1-1 Table 6.2 gives the current
// section (sectionType, fy, h, b, tf, tw, tmax, boxWeldOption, tubeForming);
// nothing for the families without a flexural buckling check.
std::optional<std::pair<int16_t, int16_t>> automaticBucklingCurves(
    const Model& m);

// Sets bucklingCurveY / alphaY and bucklingCurveZ / alphaZ from
// bucklingCurveChoiceY / Z (0 automatic). An axis left to the automatic
// choice of a family that has none keeps its curve. The main window's
// labels obcy and obcz show the two curve names of the run once it has
// finished (showMemberData, main/main_refresh.h).
void selectBucklingCurve(Model& m);

}  // namespace membrix
