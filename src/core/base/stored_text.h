// What a typed text must not hold to be stored in a project file: the file
// keeps each text on a line of its own, some of them between double quotes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace membrix {

// How the file keeps a typed text: a whole line (project name,
// identification) or between double quotes (name of the general profile).
enum class StoredText { Line, Quoted };

// Why the text cannot be stored, as the field's message, or nothing: no text
// may hold a line break, and a quoted text may not hold a double quote,
// which would end it early and corrupt the rest of the file.
std::optional<std::string> storedTextProblem(std::string_view text,
                                             StoredText kind);

}  // namespace membrix
