// Texts and tests that the blocks of the plated sections share in both
// reports: the box with unequal flanges (27), the plate with flat bar (51)
// and the plates with a stiffener profile (52 rolled angle, 53 welded
// angle, 54 bulb flat, 55 trapezoid, 56 T).
//
// Designations join the numbers in their general form (at most seven
// significant digits, the system's decimal separator). The rolled angle
// and the bulb flat take their numbers from the chosen row of their table;
// a row outside its table fails (CalcFailure) before any text is built.
#pragma once

#include <cstdint>
#include <string>

#include "model/model.h"
#include "reports/report_rows.h"

namespace membrix {

// The box's typed dimensions h, b1 / b2, tw, tf1 / tf2: the property
// report's "Box 600x600/500x10x20/25 (Single sym)", the stability report's
// "  Box 600x600/500x10x20/25".
std::string designationBoxNonSym(const Model& m);
std::string stabDesignationBoxNonSym(const Model& m);

// "Pl 600x10" and the stiffener by sectionType: " + L 150x90x9x12" (the
// rolled angle, a blank after "L"), " + L200x90x10x12" (the welded angle),
// " + BF 200x10", " + Trapez 250x200/50x8", " + T 580x300x12x20"; any
// other type adds nothing.
std::string designationPlateProfile(const Model& m);

// "Pl 600x10 + Fb200x10".
std::string designationPlateFlatbar(const Model& m);

// The plate designations of the stability report, after one blank.
std::string stabDesignationPlateProfile(const Model& m);
std::string stabDesignationPlateFlatbar(const Model& m);

// The stiffener rows of the plate-and-profile blocks by section type.
template <int16_t... Types>
bool sectionTypeIs(const Model& m) {
  return ((m.sectionType == Types) || ...);
}

}  // namespace membrix
