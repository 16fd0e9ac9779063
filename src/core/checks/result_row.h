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

// --- the section control ------------------------------------------------------

// One row of the section control (1 to 3): its texts, IR and colour code.
struct SectionRowRef {
  ResultRow& text;
  double& IR;
  double& color;
};
SectionRowRef sectionRow(Model& m, int number);

// A cross-section check's start: the texts of rows 1 to 3 empty and their
// IRs 0 (their colours stay until a row is written).
void clearSectionRows(Model& m);

// Raises the row with the check's texts when IR, stored as a 32-bit float,
// is strictly greater than the row's IR so far (on a tie the earlier point,
// and at one point the earlier check, keeps the row); element 4 is the
// limit comparison followed by clause. True when the row was raised.
bool raiseSectionRow(Model& m, SectionRowRef row, double IR, const std::string& formula,
                     const std::string& numbers, const std::string& clause);

// sectionIRMax: row 1's IR if it exceeds row 2's, else row 2's; then row
// 3's if it exceeds that.
void setSectionIRMax(Model& m);

// The start of a cross-section check of a section bent about both axes:
// rows 1 to 3 emptied, NRd by the sign of NEd, alfaBiaxial = 2 and
// betaBiaxial = 5 n >= 1 (EN 1993-1-1 6.2.9.1(6)), and the axial force
// alone in row 1 (6.2.3 tension, 6.2.4 compression), quoting no position.
void startSectionCheck(Model& m);

// The actions of calculation point i as the checks take them: MyEd, MzEd,
// VyEd and VzEd, each its absolute value.
void takePointActions(Model& m, int i);

// For every calculation point 0 to lastCalcPoint: its actions
// (takePointActions), then check with the point's x/L.
void forEachPoint(Model& m, void (*check)(Model& m, double x));

}  // namespace membrix
