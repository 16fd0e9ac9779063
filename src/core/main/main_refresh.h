// The main window shown from the data model: every input control after
// start-up, on each activation and after a project is opened
// (showProjectData), and the values a calculation may change
// (showMemberData, after every calculation without an error).
#pragma once

#include <string>

#include "model/ui.h"

namespace membrix {

struct Model;

// Entries of the buckling curve lists cbobcy and cbobcz, by BucklingCurve
// code 0 to 5.
inline constexpr const char* kBucklingCurveItems[] = {"Auto", "a0", "a",
                                                      "b",    "c",  "d"};

// The picture of an axis' buckling button: by the length factor (2.0, 1.0,
// 0.7, 0.5 the pictured cases 1 to 4, compared exactly in single precision,
// any other factor the typed case), case 5 always its own picture. Pictures
// are those of the buttons "bucklingy1" to "bucklingy6" of the buckling
// length window.
std::string bucklingPicture(float lengthFactor, int16_t bucklingCase);

// The tab of the section tab strip ProfTab that holds a family: "Rolled" 0,
// "Welded" 1, "Stiff Plate" 2, "Other" 3, "British" 4.
int profileTab(int16_t sectionType);

// Every input control of the main window from the model, in the order of the
// refresh; also the enabled state of ifyk, which only the user grade types.
// Writes nothing to the model.
ControlUpdates projectDataUpdates(const Model& m);

// Shows projectDataUpdates, the program title in the caption, and
// recalculates once: the lists it fills again hold the same choices, and the
// member is calculated with the tables and settings now read.
void showProjectData(Model& m);

// The values a calculation may change, on the main window and on the
// end-support window "endstiff". Writes nothing to the model (the
// recalculation that finishes then cuts the stiffener spacing to the
// member length, run/recalculate.h).
void showMemberData(Model& m);

// The texts of showMemberData that the member's input alone decides (its
// family and settings, no result): the web-stiffener spacing, kLT, the
// load-level picture and Za, the buckling length factors and the tab of
// the family. A run that fails shows them too.
ControlUpdates memberInputTexts(const Model& m);

}  // namespace membrix
