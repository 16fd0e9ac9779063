// The text conventions of the program's sequential data files (settings
// file, project file): one value a line, texts in double quotes, truth
// values #TRUE# / #FALSE#, numbers with a point as the decimal separator
// whatever the user's locale. Writing goes through a temporary file that
// replaces the old one only when it was written completely.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace membrix::seq {

// The line ending of written files; readers accept "\r\n" and "\n".
inline constexpr const char* kLineEnd = "\r\n";

// --- values as written -------------------------------------------------------

std::string text(std::string_view value);  // "\"value\""
std::string truth(bool value);             // "#TRUE#" or "#FALSE#"
std::string number(int value);
// The shortest digits that read back to the same single.
std::string number(float value);
// A double that holds a single (a value typed into a field) is written with
// the single's digits ("1.2", not "1.2000000476837158"); any other double
// with the shortest digits that read back to it.
std::string number(double value);

// --- values as read ----------------------------------------------------------
// Each returns nothing when the field is not a value of its kind; blanks
// around a field are ignored.

// A decimal number with a point: an optional sign, digits with or without a
// digit before the point, an optional exponent ("1.05", ".75", "-2", "1E-03").
// Infinities and NaN are no numbers.
std::optional<double> readNumber(std::string_view field);
// A whole number that fits a 16-bit integer; a decimal is rounded to the
// nearest (halves to even), as a 16-bit field takes it.
std::optional<int16_t> readInt16(std::string_view field);
// The number as a 16-bit field takes it: rounded to the nearest (halves to
// even), nothing when the whole number lies beyond -32768 to 32767.
std::optional<int16_t> toInt16(double value);
// #TRUE# is -1 and #FALSE# is 0; a number is taken as its truth (0 false).
std::optional<int16_t> readTruth(std::string_view field);
// A quoted text (without its quotes) or an unquoted one as it stands.
std::optional<std::string> readText(std::string_view field);

// --- values in messages -------------------------------------------------------

// A line of a file as a message may show it: printable ASCII and whole UTF-8
// characters as they stand, every other byte (a control character, a byte of
// a binary file such as the 0x89 that begins a PNG) as \xNN, and at most
// `most` characters shown, an escape counting as the four it shows: a longer
// line is cut after its last whole character or escape that fits and ended
// by "...". A message box shows what the file holds, never raw bytes, and
// the excerpt, which has no blank to wrap at, stays inside the box (the
// first line of an executable is mostly escapes).
std::string printableExcerpt(std::string_view line, std::size_t most = 40);

// --- files ---------------------------------------------------------------------

// The lines of a text without their line ends ("\n" or "\r\n"); a last line
// without a line end counts, an empty text has none.
std::vector<std::string> splitLines(std::string_view content);

// The lines of a text file, as splitLines; nothing when the file cannot be
// opened.
std::optional<std::vector<std::string>> readLines(const std::string& path);

// Writes `content` to a temporary file beside `path`, flushes it and renames
// it over `path`. On failure the old file is left as it was, the temporary
// file is removed, `error` says why and the result is false.
bool replaceFile(const std::string& path, const std::string& content,
                 std::string& error);

}  // namespace membrix::seq
