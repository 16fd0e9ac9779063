// The buckling-length windows "bucklingy" and "bucklingz": the buckling
// length case of flexural buckling about each axis (EN 1993-1-1 6.3.1.3),
// chosen from the pictured cases of a column, which sets the buckling length
// factor of that axis.
//
//   case  factor  the column
//   1     2.0     fixed at the base, free at the top
//   2     1.0     pinned at both ends
//   3     0.7     fixed at the base, pinned at the top
//   4     0.5     fixed at both ends
//   5     0.001   no flexural buckling about this axis
//   6     typed   the factor typed in the main window (no button)
#pragma once

#include <cstdint>
#include <string>

#include "model/ui.h"

namespace membrix {

struct Model;

enum class BucklingAxis { Y, Z };

// "bucklingy" or "bucklingz".
std::string bucklingWindow(BucklingAxis axis);

// The factor a pictured case 1 to 5 stores, in single precision (0.7 is the
// single 0.699999988); 0 for any other case.
float bucklingCaseFactor(int16_t bucklingCase);

// Activation: the button of the axis' current case (1 to 5) marked and
// given the focus, the others not marked; the typed case 6 marks none.
ControlUpdates bucklingWindowUpdates(const Model& m, BucklingAxis axis);

// A click on the button of case 1 to 5: the axis' case and its factor, the
// button marked; recalculates. Any other case changes nothing.
void chooseBucklingCase(Model& m, BucklingAxis axis, int16_t bucklingCase);

}  // namespace membrix
