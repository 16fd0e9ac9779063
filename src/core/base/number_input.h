// Reading typed numbers and the decimal separator of the user's locale.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace membrix {

struct Model;

// Text that is no number. Input handlers show kInputMismatch for it.
class InputMismatch : public std::runtime_error {
 public:
  InputMismatch() : std::runtime_error("Input string mismatch ") {}
};

inline constexpr const char* kInputMismatch = "Input string mismatch ";

// Compares the locale's rendering of 1.1 (pattern "0.0") with "1.1":
// 0 when equal, -1 when it sorts before ("1,1"), 1 when after. Sets
// m.decimalComma and returns it.
int16_t detectDecimalComma(Model& m, std::string_view localeOneDotOne);

// Converts the text of an input field to a number. An empty or blank text
// is 0. Either "." or "," is taken as the decimal separator, whatever the
// locale; an optional sign, digits, one separator, digits and an optional
// exponent (E or D) make a number, and so do &H / &O whole numbers of up to
// 32 bits. Anything else, including trailing garbage such as "12abc" and the
// words "inf" and "nan", throws InputMismatch. A number too large for single
// precision ("1e308", "-1e400", "&H1FFFFFFFF") is a number all the same: it
// comes back as infinity of its sign, beyond the range of every field, so
// that the field's own range rule refuses it and says its range.
float parseNumber(std::string_view text);

}  // namespace membrix
