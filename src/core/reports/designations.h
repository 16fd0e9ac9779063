// The designation of the current section as the printed reports write it:
// the series letters and the number of the table row ("HEB300", "UPE80"),
// or the three numbers of a British designation ("UB 914x419x388",
// "PFC 430x100x64"), or the dimensions of a welded section
// ("I 300x200x8x12"). Table numbers of the European series in the pattern
// "00" (at least two digits), every other number in its general form (at
// most seven significant digits, the system's decimal separator). A table
// row outside its table fails (CalcFailure) instead of reading beyond it.
#pragma once

#include <string>

namespace membrix {

struct Model;

// The doubly symmetric I and H families: 1 to 4, 15, 21, 101 (by its
// series 1 UB, 2 UC, 3 UBP; any other series: empty) and 102; any other
// type gives an empty text.
std::string designationI(const Model& m);

// The channels: 5 UPE, 16 UNP, 103 PFC (series 1) or CH (any other
// series); any other type gives an empty text.
std::string designationChannel(const Model& m);

// The welded single-symmetric I from its typed dimensions, the flange
// widths and thicknesses paired top/bottom: "I 600x200/400x12x20/20".
std::string designationISingleSym(const Model& m);

// The six numbers of an HSQ section, "285x300/540x6x25/15": the height
// less the bottom flange, the flange widths top/bottom, the web and the
// flange thicknesses top/bottom; type 24 from its typed widths and the
// current section, any other type from the typed dimensions of type 25.
std::string dimensionsHSQ(const Model& m);
// The HSQ as the property report names it: " HSQ " and the numbers for
// type 24, "HSQ ", the numbers and "  (Non symm fl)" for any other type.
std::string designationHSQ(const Model& m);

// The T section from its typed dimensions: "T 200x200x10x10".
std::string designationTee(const Model& m);

}  // namespace membrix
