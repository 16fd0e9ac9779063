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

// The hollow sections and the welded box: 6 and 7 "RHS ", 8 and 9
// "CFRHS ", the three sizes of the table row (a square table's side twice)
// in the table's order whatever the turn, and " (Hot finished)" or
// " (Cold formed)"; 23 "Box " and h, b, tw, tf of the current section.
// The stability report's form: "  RHS " or "  CFRHS " (8 and 9) with
// " (Hotf.)" or " (Coldf.)", "  Box ". Any other type gives an empty text.
std::string designationHollow(const Model& m);
std::string stabDesignationHollow(const Model& m);

// The tube: "Tube ", d, "x", t and " (Cold formed)" for tubeForming 0,
// else " (Hot finished)"; on the stability report after two blanks.
std::string designationTube(const Model& m);
std::string stabDesignationTube(const Model& m);

// The angles: 10 "L " with leg, leg and thickness of its tableL1 row, 11
// "L " with h, b and t of its tableL2 row ("L 200x100x10"); any other type
// gives an empty text.
std::string designationAngle(const Model& m);

// The flat bar: "Fb " with the height h and the thickness tw of the
// section record ("Fb 150x12").
std::string designationFlatbar(const Model& m);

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
