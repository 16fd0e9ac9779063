// What a project must hold to be taken over from a file, and what a text
// must not hold to be stored in one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/stored_text.h"

namespace membrix {

struct Model;

// The first value of the project file that the program cannot work with
// ("combinationRule = 9 is outside 0 to 5"), or nothing when every value of
// the file is valid: codes and enumerations in range, list positions inside
// their lists (steel grade, section sizes), partial factors, E, the member
// length, factors and dimensions positive. Only the values that the file
// holds for the project's load mode and section type are checked.
std::optional<std::string> projectProblem(const Model& m);

// The message for a number of the file that its field cannot hold (beyond
// 16 bits for a whole number, beyond the largest single otherwise), in the
// words projectProblem gives the value with the range of its field:
// "Lateral Torsional Buckling parameters: lateral restraints = 40000 is
// outside 0 to 6.", as for 32767. `m` holds the values read before it,
// which decide the value's rule (the section type for a size, the load
// mode for a load); a value with no rule of its own is named with the
// range of its kind ("outside -32768 to 32767").
std::string valueBeyondItsField(const Model& m, std::string_view name, double value,
                                bool wholeNumber);

// The first trapezoidal row of member-load mode that OK in the Loading
// window refuses, each row judged as the load check leaves it
// (firstTrapezoidalRefusal): "Loading: Trapezoidal load, row 1: x of q1 =
// 4 m, x of q2 = 1 m; the Loading window refuses it: " x1 < x2 "", or with
// opposite signs "... row 2: q1 = 5 kN/m, q2 = -15 kN/m; the Loading window
// refuses it: " Trapezoidal load: One positive and one negative value "";
// nothing where every row passes or the project has end forces. The
// analysis leaves such a row out of every result while the window lists
// it: a file that holds one is refused, and the program saves no project
// that holds one (the window, which keeps it open until the row passes,
// may hold one while the project is saved).
std::optional<std::string> refusedTrapezoidalRow(const Model& m);

// How the windows name a value of the project file, by the model's name of
// it ("loadNChecked(3)", "steelGrade", "twBox"): the window (or frame) and
// the caption of its field, list or option, "Loading: Axial Force check
// mark, row 3", "Material: steel grade (position in the list)", "Box: tw";
// the model's own name for a value no window shows.
std::string fieldCaption(std::string_view value);

}  // namespace membrix
