// The calculation-point window "chpoints": the checks run either at the
// default points of the member analysis (x/L = 0, 0.1, ..., 1 and both
// sides of every point load or moment) or at one to three characteristic
// points of the user's own, typed in metres or as fractions x/L of the
// member length. The positions are always stored in metres.
#pragma once

#include <cstdint>
#include <string>

#include "input/input_field.h"
#include "model/ui.h"

namespace membrix {

struct Model;

inline constexpr const char* kCalcPointsWindow = "chpoints";
inline constexpr const char* kCalcPointsCaption = "Section Control - calculation points";  // its title
inline constexpr const char* kPointRelativeMessage = " 0 <= x <= 1 ";

// The field of point i (1 to 3): "icp(i)".
std::string calcPointField(int i);

// icp(1) to icp(3): the position of point i, shown with "#0.000" in the
// chosen coordinate mode. In metres accepted from 0 to L; as x/L from 0 to
// 1, stored as L times the fraction. Enter moves on to the next visible
// field (from the last point to the button ok), from icp(3) to icp(1).
const InputForm& calcPointsForm();

// The window from the model (showCalcPoints): the mode option and the frame
// of characteristic points, the coordinate option with the positions in
// that unit, the count option and the fields it uses. Stores nothing.
ControlUpdates calcPointsUpdates(const Model& m);
void showCalcPoints(Model& m);

// cp_0 / cp_1: calcPointMode 0 (default points) or 1 (characteristic
// points); shown; recalculates.
void chooseCalcPointMode(Model& m, int16_t mode);
// no_cp1 to no_cp3: charPointCount 1 to 3; shown; recalculates. The
// positions beyond the count are kept.
void chooseCharPointCount(Model& m, int16_t count);
// cpabsolute / cprelative: cpRelative 0 (metres) or 1 (x/L); the positions
// shown again in that unit; nothing recalculated.
void chooseCoordinateMode(Model& m, int16_t relative);

}  // namespace membrix
