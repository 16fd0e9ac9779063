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

// How the windows name a value of the project file, by the model's name of
// it ("loadNChecked(3)", "steelGrade", "twBox"): the window (or frame) and
// the caption of its field, list or option, "Loading: Axial Force check
// mark, row 3", "Material: steel grade (position in the list)", "Box: tw";
// the model's own name for a value no window shows.
std::string fieldCaption(std::string_view value);

}  // namespace membrix
