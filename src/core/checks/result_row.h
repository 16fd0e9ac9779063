// The check result rows: one line of the section, buckling or deflection
// control, written by every check of every section family.
//
// A row holds in element 1 the formula ("IR = NEd/NRd = "), in element 2 the
// numbers with their operators, in element 3 the utilisation ratio IR
// formatted "0.00" and in element 4 the comment: the comparison with the
// limit IRLimit formatted "0.0", then the clause (" (Ch 6.2.3)"). Its colour
// code is 4 (red) when IR exceeds IRLimit and 2 (green) otherwise.
//
// The comparison states the truth: " < " while IR is within the limit
// (IR = IRLimit included) and " > " when IR exceeds it, so that a red row
// never reads "1.20 < 1.0".
#pragma once

#include <cstdint>
#include <string>

#include "model/types.h"

namespace membrix {

struct Model;

// Colour code of a row: kColorRed (4) when IR > IRLimit, else kColorGreen (2).
int16_t resultColor(const Model& m, double IR);

// " < " or " > " by resultColor, followed by IRLimit formatted "0.0".
std::string limitComparison(const Model& m, double IR);

// Elements 3 and 4 of a row: ratioPrefix and IR formatted "0.00"; the limit
// comparison followed by clause. Elements 1 and 2 are left as they are, for
// the checks that complete a row written before.
void setRowRatio(const Model& m, ResultRow& row, double IR,
                 const std::string& clause, const std::string& ratioPrefix = "");

// A whole row: formula, numbers, then elements 3 and 4 as setRowRatio.
ResultRow resultRow(const Model& m, double IR, const std::string& formula,
                    const std::string& numbers, const std::string& clause,
                    const std::string& ratioPrefix = "");

// Elements 1 to 4 empty; element 0 is not used.
void clearRow(ResultRow& row);

}  // namespace membrix
