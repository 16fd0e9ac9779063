// The check result rows: one line of the section, buckling or deflection
// control, written by every check of every section family.
//
// A row holds in element 1 the formula ("IR = NEd/NRd = "), in element 2 the
// numbers with their operators, in element 3 the utilisation ratio IR
// formatted "0.00" and in element 4 the comment: the comparison with the
// limit IRLimit formatted "0.0", then the clause (" (Ch 6.2.3)"). Its colour
// code is 4 (red) when IR exceeds IRLimit and 2 (green) otherwise.
//
// The numbers give the ratio: a reader who keys them into a calculator as
// written gets the printed ratio, to its last digit (within half a unit of
// it). A check writes each value of its numbers with rowNumber, which keeps
// the value whole until setRowRatio settles the row: each value is printed
// with its pattern's decimals ("0.0"), and where the row's numbers so
// printed do not give the ratio, the values whose rounding matters most
// take further decimals, one at a time, until they do ("270.0/1.746", not
// "270.0/1.7" beside 154.66). A row whose ratio is that of a resistance
// used up, or whose numbers are no formula, keeps the pattern's decimals.
// Element 0 keeps what setRowRatio settled, so that numbers a check adds
// to a row it has settled before (the axial term, then the moments of
// (6.61)) are settled again as one formula.
//
// The comparison states the truth: " < " while IR is within the limit
// (IR = IRLimit included) and " > " when IR exceeds it, so that a red row
// never reads "1.20 < 1.0". A ratio below 0 or not a number is no pass:
// red.
//
// A ratio past kNoResistanceRatio is stored and compared as
// kNoResistanceRatio, but its row reads true: element 3 says "> 999.99"
// (not "999.99", which the numbers would contradict), and its numbers are
// settled for the ratio itself, to three significant digits and above
// 999.99, so that a reader recomputes what it is: "292.5/0.259 = > 999.99"
// for 292.5 / 0.2588 = 1130.2, where "292.5/0.3 = 999.99" read 975.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/types.h"

namespace membrix {

struct Model;

// The ratio of a check whose resistance the coexisting forces have used up
// (a shear- or axially reduced resistance of 0 or less): far above any
// limit, so that the row is red, instead of a division by 0 or a negative
// ratio.
inline constexpr double kNoResistanceRatio = 999.99;

// The ratio a row shows and keeps: IR, at most kNoResistanceRatio. A
// resistance that the actions use up to a residue (1e-13 kNm from a
// plastic-axis search, a difference of two equal moduli) would otherwise
// print a ratio of fifteen digits; no row shows more than the ratio of a
// resistance used up. Not a number, and a ratio below 0, stay as they are
// (red).
double shownRatio(double IR);

// Element 3 of a row for its ratio IR: shownRatio(IR) formatted "0.00", or
// "> 999.99" (in the model's decimal separator) where IR lies past
// kNoResistanceRatio.
std::string ratioText(const Model& m, double IR);

// Colour code of a row: kColorGreen (2) when 0 <= IR <= IRLimit, else
// kColorRed (4).
int16_t resultColor(const Model& m, double IR);

// " < " or " > " by resultColor, followed by IRLimit formatted "0.0".
std::string limitComparison(const Model& m, double IR);

// A value of a row's numbers, printed with `pattern` ("0.0", "0.00",
// "0.000") or more decimals where the row's ratio needs them. The text
// stands for the value until setRowRatio (or notCheckedRow) settles the
// row: it is only ever joined to the other numbers of a row. A value below
// 0 that a "+" or "-" precedes prints "+-" as "-" and "--" as "+".
std::string rowNumber(const Model& m, double value, std::string_view pattern = "0.0");

// The numbers of a row with every rowNumber printed: with its pattern's
// decimals or, where they do not give the printed ratio of IR, with the
// further decimals it takes (IR below 0, not a number, or the ratio of a
// resistance used up: the pattern's decimals). IR past
// kNoResistanceRatio: the further decimals that give IR to three
// significant digits and more than kNoResistanceRatio. Without IR (a row
// with no ratio), with the patterns' decimals.
std::string settledNumbers(const std::string& numbers, std::optional<double> IR);

// Elements 3 and 4 of a row: ratioPrefix and ratioText(IR); the limit
// comparison followed by clause. Element 2 is settled
// for that ratio (settledNumbers, together with numbers added to it since
// it was settled last); element 1 is left as it is, for the checks that
// complete a row written before.
void setRowRatio(const Model& m, ResultRow& row, double IR,
                 const std::string& clause, const std::string& ratioPrefix = "");

// A whole row: formula, numbers, then elements 3 and 4 as setRowRatio.
ResultRow resultRow(const Model& m, double IR, const std::string& formula,
                    const std::string& numbers, const std::string& clause,
                    const std::string& ratioPrefix = "");

// A term added to a row's numbers: "+" and the term, or the term alone
// where it begins with its own minus sign ("-57.0", not "+-57.0").
std::string plusTerm(const std::string& term);

// A moment term of a sum that adds magnitudes, |M + dM| (kNm), shown as the
// sum of the load moment M and the moment dM added to it, each with the
// sign that makes the sum positive: "(a+b)" or "(a-b)", "0.0", so that
// the printed term evaluates to the value the ratio takes.
std::string magnitudeSum(const Model& m, double M, double dM);

// Elements 0 to 4 empty.
void clearRow(ResultRow& row);

// A row that states a check the program does not make (an interaction
// whose factors are not defined), with no ratio: `statement` stands where the ratio would (element 3, shown in
// the row's colour), after the formula and numbers the caller has
// (elements 1 and 2, either may be empty) and before `comment` (element 4).
// The caller gives it kColorRed, so that the member fails, and no IR: it
// adds nothing to sectionIRMax or bucklingIRMax and so stays out of the
// choice between EN 1990 Eq 6.10a and 6.10b.
ResultRow notCheckedRow(const std::string& statement, const std::string& formula = "",
                        const std::string& numbers = "", const std::string& comment = "");

// Whether the row shows anything: a formula (element 1) or, in a row that
// states a check not made, only that statement (element 3).
bool rowShown(const ResultRow& row);

// A check the section does not make (loads its family does not carry): the
// row notCheckedText, shown in red under the section control without a
// ratio. The member fails with it, whatever the ratios; having no ratio it
// stays out of sectionIRMax, and so out of the choice between EN 1990 Eq
// 6.10a and 6.10b. The member checks empty it before every run.
void setNotChecked(Model& m, const std::string& text);

// One row of the section control: its texts, IR and colour code.
struct SectionRow {
  ResultRow& text;
  double& IR;
  double& color;
};
SectionRow sectionRow1(Model& m);
SectionRow sectionRow2(Model& m);
SectionRow sectionRow3(Model& m);

// A check of a group whose row keeps the largest ratio: the row takes the
// check's texts, IR and colour when shownRatio(IR), stored as a 32-bit
// float, is strictly greater than the row's IR so far (on a tie the
// earlier check keeps the row). Its numbers wait for settleRaisedRows,
// which settles them for IR itself (past kNoResistanceRatio too).
void raiseRow(Model& m, SectionRow row, double IR, const std::string& formula,
              const std::string& numbers, const std::string& clause);

// The rows raiseRow took, settled for their ratios (setRowRatio's
// numbers): raiseRow leaves them as written, since a later point or check
// may take the row again. Whoever raises rows settles them when its points
// are done (finishSectionChecks), before any row is read.
void settleRaisedRows(Model& m);

// Whether a check of ratio IR takes the row by that rule.
bool raisesRow(const SectionRow& row, double IR);

// The texts of a row: formula, numbers and clause.
struct RowTexts {
  std::string formula, numbers, clause;
};

// raiseRow with texts made only when the row is taken: most checks at most
// calculation points leave the row as it is, and need none.
template <class MakeTexts>
void raiseRowWith(Model& m, SectionRow row, double IR, const MakeTexts& makeTexts) {
  if (!raisesRow(row, IR)) return;
  const RowTexts t = makeTexts();
  raiseRow(m, row, IR, t.formula, t.numbers, t.clause);
}

}  // namespace membrix
