// Flexural buckling curves of the member about y and z: the user's fixed
// curve or the choice of EN 1993-1-1 Table 6.2, with the imperfection
// factor of Table 6.1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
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

// The curves a member check takes about y and z, as a value: each one's
// name and imperfection factor, as the model holds them in
// bucklingCurveY / alphaY and bucklingCurveZ / alphaZ.
struct BucklingCurves {
  std::string curveY, curveZ;
  double alphaY = 0;
  float alphaZ = 0;
};

// The curves of bucklingCurveChoiceY / Z (0 automatic), computed and
// returned: an axis left to the automatic choice of a family that has
// none keeps the model's curve.
BucklingCurves bucklingCurves(const Model& m);

// Puts c into bucklingCurveY / alphaY and bucklingCurveZ / alphaZ (a
// member check's write, with its buckling values: putFlexuralBuckling).
// The main window's labels obcy and obcz show the two curve names of the
// run once it has finished (showMemberData, main/main_refresh.h).
void putBucklingCurves(Model& m, const BucklingCurves& c);

}  // namespace membrix
