// Display patterns of the program ("#0.00", "##0", "#000", "0.000E+0",
// "0.0#", "#.00", "0.000 m" ...): one formatter for every number shown.
//
// In a pattern, 0 is a required digit and # an optional one; the point is
// the decimal separator; "E+" / "E-" start an exponent (sign always / only
// when negative); anything after the number part is copied as it stands.
// Halves round away from zero on the value's 15-digit decimal form, so
// 2.345 shows as "2.35" and -2.5 with "#0" as "-3". A value that rounds to
// zero is shown without a minus sign.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

namespace membrix {

struct Model;

std::string formatNumber(double value, std::string_view pattern,
                         char decimalSeparator = '.');

// The same, with the decimal separator of the user's locale.
std::string fmt(const Model& m, double value, std::string_view pattern);

// The value that `value` printed with `decimals` fixed decimals (the
// pattern "0.00" for 2, "0" for 0; 0 to 15) reads back as, worked out in
// numbers: formatNumber's rounding, halves away from zero on the 15-digit
// form, without the text. What a reader keys into a calculator, to the
// last bit: formatNumber(2.345, "0.00") is "2.35" and printedValue(2.345,
// 2) the double nearest 2.35. A value that rounds to zero gives +0; one
// that prints no number (not a number, infinite) gives NaN.
double printedValue(double value, int decimals);

// A number in its shortest general form, as designations and size lists
// show table values: at most seven significant digits, no trailing zeros,
// no decimals for a whole number ("914", "28.29", "0.5"); very large or
// small values in exponent form ("1E+08").
std::string formatGeneral(double value, char decimalSeparator = '.');
std::string fmtGeneral(const Model& m, double value);

// Rounds to the nearest whole number, a half to the nearest even number
// (50.5 -> 50, 51.5 -> 52), as the 16-bit fields store them (in the
// default rounding mode, to nearest, which the program never changes).
inline double roundHalfEven(double v) { return std::nearbyint(v); }

}  // namespace membrix
