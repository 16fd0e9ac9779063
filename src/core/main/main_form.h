// The input of the main window "membrix": its numeric fields as one input
// form, the project texts, and the lists of steel grade, buckling curves and
// load combination.
#pragma once

#include <string>
#include <string_view>

#include "input/input_field.h"
#include "model/ui.h"

namespace membrix {

struct Model;


// Refusal messages of the numeric fields, blanks included; a bound with
// the unit its field is typed in.
inline constexpr const char* kFyRangeMessage = " 50 <= fyk <= 2000 MPa ";
inline constexpr const char* kLengthMessage = " L >= 0.050 m ";
inline constexpr const char* kFactorYMessage = " Buckling length factor Y-axis >= 0.2 ";
inline constexpr const char* kFactorZMessage = " Buckling length factor Z-axis >= 0.2 ";
inline constexpr const char* kSpringMessage = " 1 < Spring-restraint  > 99 ";

// The buckling case of a typed buckling length factor.
inline constexpr int16_t kTypedBucklingCase = 6;

// ifyk, il, ibly, iblz and ispring: each parses, checks its range, stores,
// shows its pattern and recalculates through the one input rule. A grade's
// typed fy sets the annex defaults (eta follows fy) before the
// recalculation, so that the results shown use them.
const InputForm& mainInputForm();

// Whether the frame "Column data" (buckling lengths and curves) is shown: the
// last calculation found a compressive design axial force, and the family
// has flexural buckling input (not 24, 25, 27, 51 to 56).
bool columnDataShown(const Model& m);
// The same from the member's input alone, for a calculation that failed:
// the input holds a compressive axial load or end force that the family
// carries (typedLoads), and the family has flexural buckling input.
bool columnDataShownForInput(const Model& m);
// Whether the family has flexural buckling input at all: not the HSQ, the
// box with unequal flanges and the plates with a stiffener, which have no
// flexural buckling curves (model/section_traits.h).
bool hasColumnData(int16_t sectionType);

// --- project name and identification (iproj, iident) ----------------------

bool isProjectTextField(std::string_view control);
// Entering: green.
ControlUpdates enterProjectText(std::string_view control);
// Enter or leaving: the text is stored as typed (any text, empty included)
// in projectName or identification; white. No recalculation. A text with a
// line break, which the project file could not keep on its line, is
// refused with a message: the stored text stays and the field shows it
// again.
ControlUpdates storeProjectText(Model& m, std::string_view control,
                                std::string_view text);
// Enter moves on: iproj to iident, iident to the grade list cbofyk.
std::string nextProjectTextField(std::string_view control);

// --- lists ------------------------------------------------------------------

// A steel grade chosen in cbofyk (list position). A table grade takes its fy
// for the governing thickness and disables ifyk; the last entry, the user
// grade, enables ifyk and keeps the typed fy. Then the annex defaults (eta
// by fy) and the combination texts, and last the recalculation, so that
// eta of the new grade is in the results shown. A grade without a yield
// strength in the material table is refused with a message; the old grade
// stays.
void chooseSteelGrade(Model& m, int position);  // changeSteelGrade (input/steel_grade.h), then recalculate
// Buckling curve lists cbobcy, cbobcz ("Auto", "a0", "a", "b", "c", "d") and
// the load combination list CboLoadComb: store the position, recalculate
// (a new rule also works out the combination factors again: Denmark's class
// factors depend on it). A position outside the list changes nothing.
void chooseBucklingCurveY(Model& m, int position);
void chooseBucklingCurveZ(Model& m, int position);
void chooseLoadCombination(Model& m, int position);

}  // namespace membrix
