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
// written and rounds the result as the ratio is printed ("0.00", halves
// away from zero) gets the printed ratio, to its last digit. A check
// writes each value of its numbers with rowNumber, which keeps it as a
// value (CheckRow, model/check_row.h); the row is formatted once, when the
// run's checks are done (formatCheckRows): each value is printed with its
// pattern's decimals ("0.0"), and where the row's numbers so printed do
// not give the ratio, the values whose rounding matters most take further
// decimals, one at a time, until they do ("270.0/1.746", not "270.0/1.7"
// beside 154.66; "1553.5/17.7335", not "1553.5/17.733", which reads
// 87.61, beside 87.60). The settling works by number: the row's formulas
// are read once from the text between its values (checks/row_formula.h)
// and evaluated on the values as they print (printedValue), without
// printing a text for each try. A row whose ratio is that of a resistance
// used up, or whose numbers are no formula, keeps the pattern's decimals.
// Numbers a check adds to a row it has given a ratio before (the axial
// term, then the moments of (6.61)) are settled with it as one formula,
// for the ratio the row has last.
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

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "model/check_row.h"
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

// A value of a row's texts, printed with `pattern` ("0.0", "0.00",
// "0.000", "0"); in a row's numbers with more decimals where the row's
// ratio needs them. A value below 0 that a "+" or "-" precedes prints
// "+-" as "-" and "--" as "+".
RowText rowNumber(double value, std::string_view pattern = "0.0");

// The numbers of a row printed, with the decimal separator given: each
// value with its pattern's decimals or, where they do not give the printed
// ratio of IR to its last digit, with the further decimals it takes (IR
// below 0, not a number, or the ratio of a resistance used up: the
// pattern's decimals). IR past kNoResistanceRatio: the further decimals
// that give IR to three significant digits and more than
// kNoResistanceRatio. Without IR (a row with no ratio), with the patterns'
// decimals.
std::string settledNumbers(const RowText& numbers, std::optional<double> IR, char separator);

// Gives the row the ratio IR, with ratioPrefix before it in element 3 and
// clause after the limit comparison in element 4. Formula and numbers are
// left as they are, for the checks that complete a row written before;
// numbers added to them later are settled with them, for the ratio the
// row has last.
void setRowRatio(CheckRow& row, double IR, RowText clause, std::string ratioPrefix = "");

// A whole row: formula, numbers, then the ratio as setRowRatio.
CheckRow resultRow(double IR, std::string formula, RowText numbers, RowText clause,
                   std::string ratioPrefix = "");

// A moment term of a sum that adds magnitudes, |M + dM| (kNm), shown as the
// sum of the load moment M and the moment dM added to it, each with the
// sign that makes the sum positive: "(a+b)" or "(a-b)", "0.0", so that
// the printed term evaluates to the value the ratio takes.
RowText magnitudeSum(double M, double dM);

// Elements 0 to 4 empty; a row with nothing written.
void clearRow(ResultRow& row);
void clearRow(CheckRow& row);

// A row that states a check the program does not make (an interaction
// whose factors are not defined), with no ratio: `statement` stands where
// the ratio would (element 3, shown in the row's colour), after the
// formula and numbers the caller has (elements 1 and 2, either may be
// empty; the numbers with their patterns' decimals) and before `comment`
// (element 4). The caller gives it kColorRed, so that the member fails,
// and no IR: it adds nothing to sectionIRMax or bucklingIRMax and so stays
// out of the choice between EN 1990 Eq 6.10a and 6.10b.
CheckRow notCheckedRow(std::string statement, std::string formula = "", RowText numbers = {},
                       RowText comment = {});

// A row with only a formula and no ratio ("No Buckling").
CheckRow textRow(std::string formula);

// The texts of a row (elements 1 to 4), formatted with the model's
// decimal separator and IRLimit.
ResultRow rowTexts(const Model& m, const CheckRow& row);

// The section and buckling rows of the model (sectionRow1Data ...
// bucklingRow3Data) formatted into their texts (sectionRow1Text ...
// bucklingRow3Text): once the member checks are done (runMemberChecks),
// before any text is read. The trial combinations of EN 1990 6.10a/b,
// whose rows no one reads, are not formatted. (The deflection rows,
// checked once a run, are formatted by their check.)
void formatCheckRows(Model& m);

// Whether the row shows anything: a formula (element 1) or, in a row that
// states a check not made, only that statement (element 3).
bool rowShown(const ResultRow& row);

// A check the section does not make (loads its family does not carry): the
// row notCheckedText, shown in red under the section control without a
// ratio. The member fails with it, whatever the ratios; having no ratio it
// stays out of sectionIRMax, and so out of the choice between EN 1990 Eq
// 6.10a and 6.10b. The member checks empty it before every run.
void setNotChecked(Model& m, const std::string& text);

// One row of the section control: what its check wrote, IR and colour code.
struct SectionRow {
  CheckRow& data;
  double& IR;
  double& color;
};
SectionRow sectionRow1(Model& m);
SectionRow sectionRow2(Model& m);
SectionRow sectionRow3(Model& m);

// The three rows of the buckling control as a member check gives them,
// as a value: each row with its colour code (a row the check does not
// write keeps the colour it had) and the largest ratio, bucklingIRMax.
struct BucklingRows {
  std::array<CheckRow, 3> rows{};
  double colour1 = 0, colour2 = 0;
  int16_t colour3 = 0;
  double irMax = 0;
};

// Where a member check starts: three empty rows with the model's colours.
BucklingRows emptyBucklingRows(const Model& m);

// Puts r into bucklingRow1Data ... bucklingRow3Data, their colours and
// bucklingIRMax: a member check's one write of its rows.
void putBucklingRows(Model& m, BucklingRows&& r);
// The same of rows, colours and ratio a check keeps apart.
void putBucklingRows(Model& m, std::array<CheckRow, 3>&& rows, double colour1, double colour2,
                     int16_t colour3, double irMax);

// A check of a group whose row keeps the largest ratio: the row takes the
// check's formula, numbers, clause, IR and colour when shownRatio(IR),
// stored as a 32-bit float, is strictly greater than the row's IR so far
// (on a tie the earlier check keeps the row). Its numbers are settled for
// the ratio stored (for IR itself past kNoResistanceRatio) when the row is
// formatted.
void raiseRow(const Model& m, SectionRow row, double IR, std::string formula, RowText numbers,
              RowText clause);

// Whether a check of ratio IR takes the row by that rule.
bool raisesRow(const SectionRow& row, double IR);

// What a check writes of a row: formula, numbers and clause.
struct RowTexts {
  std::string formula;
  RowText numbers, clause;
};

// raiseRow with the row's data made only when the row is taken: most
// checks at most calculation points leave the row as it is, and need none.
template <class MakeTexts>
void raiseRowWith(const Model& m, SectionRow row, double IR, const MakeTexts& makeTexts) {
  if (!raisesRow(row, IR)) return;
  RowTexts t = makeTexts();
  raiseRow(m, row, IR, std::move(t.formula), std::move(t.numbers), std::move(t.clause));
}

}  // namespace membrix
