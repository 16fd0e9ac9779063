// The end-support window "endstiff": the kind of end post of the web at the
// supports and the transverse web stiffeners with their spacing a, which the
// shear buckling resistance of the web takes (EN 1993-1-5 5.2 to 5.4). The
// plastic and the shear buckling resistance it shows are written by the main
// window's update after each calculation (showMemberData).
#pragma once

#include <cstdint>

#include "input/input_field.h"
#include "model/ui.h"

namespace membrix {

struct Model;

inline constexpr const char* kEndSupportWindow = "endstiff";
inline constexpr const char* kEndSupportCaption = "End Supports/Web stiffener";  // its title
// The spacing in mm, up to the member length L.
inline constexpr const char* kStiffenerSpacingMessage = " 100 mm < a < L ";

// iweba: the spacing aStiffener (mm), accepted from 100 to the member length
// in mm (L x 1000 in single precision), both included; shown with "#0";
// Enter moves to the stiffener option cwebstiff1.
const InputForm& endSupportForm();

// Activation: the stored end post and stiffener options marked, the spacing
// field (with its labels web_a and webamm) shown only with stiffeners, the
// spacing with "#00". Stores nothing.
ControlUpdates endSupportUpdates(const Model& m);

// oendstiff0 / oendstiff1: a non-rigid (0) or rigid (1) end post; recalculates.
void chooseEndPost(Model& m, int16_t endPost);

// cwebstiff0: no stiffeners, the spacing becomes the member length in mm,
// the spacing field hidden. cwebstiff1: stiffeners at aStiffener with a
// rigid end post (stiffeners come with one), the field shown and, after the
// recalculation, focused.
void chooseWebStiffeners(Model& m, int16_t stiffeners);

// Picture: the explanation of end posts (window "infoendsupport").
void showEndSupportInfo(Model& m);

}  // namespace membrix
