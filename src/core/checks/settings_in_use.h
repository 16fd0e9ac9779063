// The member settings as the current section family uses them.
//
// The model keeps what the user chose, and the project file stores it: a
// change of family writes none of these settings, so that a family chosen
// later, or the first one again, finds them as the user left them. A family
// that has no use for a setting, or a rule of its own, overrides it here,
// and every calculation, text, drawing and report reads the setting through
// settingsInUse (the input windows, which edit the user's values, show
// those):
//
//   useVipping, lateralRestraints  the I sections, channels, flat bar and
//                                  general profile, and the rectangular
//                                  hollow sections and welded box where h >
//                                  b: the user's tick and restraints; the
//                                  plates with a stiffener:
//                                  the same while the stiffener's tip is in
//                                  compression (My at mid-span of this
//                                  run's member analysis below 0, or the
//                                  member's governing My hogging), else off;
//                                  every other family: off, no restraints.
//                                  Off means no restraints either.
//   vippingCurveCase               2 (EN 1993-1-1 6.3.2.2) for the families
//                                  without a curve of 6.3.2.3
//   torsionSusceptible             -1 for the families that twist as they
//                                  buckle (the I sections, channels, flat
//                                  bar, general profile and plates with a
//                                  stiffener) and for a rectangular hollow
//                                  section or box whose lateral-torsional
//                                  check runs, else 0
//   webStiffeners, endPost         the families with the end-support input
//                                  (the plates with a stiffener among them):
//                                  the user's; the others: no stiffeners and
//                                  a non-rigid end post (0, 0)
#pragma once

#include <cstdint>
#include <optional>

#include "model/section_traits.h"

namespace membrix {

struct Model;

struct SettingsInUse {
  int16_t useVipping = 0;         // 1: the lateral-torsional buckling check runs
  int16_t lateralRestraints = 0;  // intermediate restraints, 0 to 6
  int16_t loadLevel = 0;          // 1 to 4
  int16_t vippingCurveCase = 0;   // 2: 6.3.2.2, 3: 6.3.2.3
  int16_t torsionSusceptible = 0; // -1 or 0
  int16_t webStiffeners = 0;      // 1 stiffeners at aStiffener, 0 none
  int16_t endPost = 0;            // 1 rigid, 0 non-rigid
};

SettingsInUse settingsInUse(const Model& m);

// The lateral-torsional buckling input group of a family (VippingGroup,
// model/section_traits.h).
VippingGroup vippingGroup(int16_t sectionType);

// The group of the member's section: a rectangular hollow section or box
// (WhereDeep) takes the input where its section is deeper than wide (h > b
// of the last section worked out, bent about its major axis) and none
// where it is square or turned.
VippingGroup vippingGroup(const Model& m);

// Whether a plate with a stiffener has the stiffener's tip in compression
// somewhere in the last member analysis (a hogging My, MyMin below 0): the
// case in which it can buckle laterally.
bool stiffenerTipInCompression(const Model& m);

// Whether a family has the end-support input: 1 enabled, 0 disabled,
// nothing for a code without a section routine, which leaves the button as
// it is.
std::optional<bool> endSupportInput(int16_t sectionType);

}  // namespace membrix
