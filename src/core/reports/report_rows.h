// The rows of the report blocks and the one interpreter that prints them.
//
// A block is a table of rows, printed in order. Each row says how the
// current line moves before it (and after it, where a block advances after
// its rows), what it prints, in which stop set, and when it is printed; a
// row whose condition fails takes no line. Every peculiarity of a block
// (a label with a trailing blank, "=" in place of " = ", a step of 1.2
// lines, a row printed only for some section types) stays as data in its
// table.
//
// Kinds (x positions are the stops of the row's set, y is reportLine):
//   Value     label at the label stop, the equals text at the equals stop
//             (+ equalsShift; an empty equals text prints none), the value
//             right-aligned to end at the value stop, one blank and the
//             unit (none without a unit)
//   Smaller   a Value row of the smaller of two values: the label and value
//             when the value is strictly below the alternative (compared in
//             single precision), else the alternative label and value
//   Right     label at the label stop, then the value right-aligned at the
//             value stop (or right after the label where it is too wide to
//             end there without running over the label), one blank and the
//             unit; no equals text
//   Text      label at the label stop, directly after it the value and,
//             after one blank, the unit (designations, notes, class lines);
//             a row kept to its column (keptToColumn) ends half a column
//             short of the next column's label stop, on the lines it may
//             take
//   Heading   the label underlined at the label stop
//   Major     the label bold, italic and underlined at fontSize + 1; all
//             three off and the size back to fontSize after it
//   Band      a band's heading: the label bold, italic and underlined at
//             fontSize, all three off, then the value (where the row has
//             one) in the plain font right after it, at fontSize +
//             fontShift and the size back to fontSize after it; a value
//             too long for its column (a designation) is set smaller, and
//             where even 6 points is too wide, goes on under the heading,
//             on kBandValueLines lines at most
//   Include   the rows of another table (a group that blocks share), whose
//             entry line is the line after the include's own step
//   Aside     as Include, on a line counter of its own: reportLine is back
//             where it was before the aside's step once its rows are
//             printed (a column that does not carry the block's line)
//   Step      nothing printed: the line moves only (a block's exit line)
// A value is a number formatted with the row's pattern (no pattern: its
// general form, as designations write numbers) or a text as it stands.
// A row with a font shift prints at fontSize + fontShift and sets the size
// back to fontSize after it (a Band row its value only).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace membrix {

struct Model;
struct ReportPage;

// How reportLine moves: by a number of lines, to a line of the page, or to
// a line counted from the line on which the table began.
struct LineStep {
  enum class From : uint8_t { Current, Page, Entry };
  From from = From::Current;
  float lines = 0;
};
constexpr LineStep add(float lines) { return {LineStep::From::Current, lines}; }
constexpr LineStep toLine(float line) { return {LineStep::From::Page, line}; }
constexpr LineStep fromEntry(float lines) { return {LineStep::From::Entry, lines}; }
inline constexpr LineStep kSameLine = add(0);

using ModelTest = bool (*)(const Model&);
using NumberOf = double (*)(const Model&);
using TextOf = std::string (*)(const Model&);

// What a row shows: a field of the model, a number or a text worked out
// from it, or a fixed text.
class RowValue {
 public:
  constexpr RowValue() = default;
  constexpr RowValue(float Model::*field) : v_(field) {}
  constexpr RowValue(double Model::*field) : v_(field) {}
  constexpr RowValue(int16_t Model::*field) : v_(field) {}
  constexpr RowValue(NumberOf number) : v_(number) {}
  constexpr RowValue(TextOf text) : v_(text) {}
  constexpr RowValue(const char* literal) : v_(std::string_view(literal)) {}

  bool empty() const { return std::holds_alternative<std::monostate>(v_); }
  // The value as a number (a text or no value: 0).
  double number(const Model& m) const;
  // The value's text: a number by the pattern (an empty pattern: the
  // general form with at most seven significant digits), a text unchanged.
  std::string text(const Model& m, std::string_view pattern) const;

 private:
  std::variant<std::monostate, float Model::*, double Model::*, int16_t Model::*, NumberOf,
               TextOf, std::string_view>
      v_;
};

enum class RowKind : uint8_t { Value, Smaller, Right, Text, Heading, Major, Band, Include, Aside, Step };

struct ReportRow {
  RowKind kind = RowKind::Step;
  LineStep before{};
  int8_t stops = 1;  // stop set (report_page.h: stopSet)
  std::string_view label;
  RowValue value;
  std::string_view pattern;
  std::string_view unit;
  ModelTest when = nullptr;  // nullptr: always
  LineStep after{};
  std::string_view equals = " = ";
  float equalsShift = 0;
  int8_t fontShift = 0;
  const ReportRow* rows = nullptr;  // Include, Aside
  std::size_t rowCount = 0;
  std::string_view altLabel;  // Smaller
  RowValue altValue;
  // Text: kept to its column on at most this many lines (0: the row may
  // run on under the next column, up to the frame).
  int8_t columnLines = 0;

  // The row only when the test holds.
  constexpr ReportRow only(ModelTest test) const {
    ReportRow r = *this;
    r.when = test;
    return r;
  }
  // The line moves after the row as well.
  constexpr ReportRow then(LineStep step) const {
    ReportRow r = *this;
    r.after = step;
    return r;
  }
  constexpr ReportRow withEquals(std::string_view text, float shift = 0) const {
    ReportRow r = *this;
    r.equals = text;
    r.equalsShift = shift;
    return r;
  }
  constexpr ReportRow withFontShift(int8_t points) const {
    ReportRow r = *this;
    r.fontShift = points;
    return r;
  }
  // A text that keeps to its column, on at most `lines` lines one below
  // the other (the lines after the first from the label stop).
  constexpr ReportRow keptToColumn(int8_t lines) const {
    ReportRow r = *this;
    r.columnLines = lines;
    return r;
  }
};

// The lines a band heading's value (a designation) may take.
inline constexpr int kBandValueLines = 2;

constexpr ReportRow makeRow(RowKind kind, LineStep before, int8_t stops = 1,
                           std::string_view label = {}, RowValue value = {},
                           std::string_view pattern = {}, std::string_view unit = {}) {
  ReportRow r;
  r.kind = kind;
  r.before = before;
  r.stops = stops;
  r.label = label;
  r.value = value;
  r.pattern = pattern;
  r.unit = unit;
  return r;
}

constexpr ReportRow valueRow(LineStep before, int8_t stops, std::string_view label,
                             RowValue value, std::string_view pattern,
                             std::string_view unit = {}) {
  return makeRow(RowKind::Value, before, stops, label, value, pattern, unit);
}
constexpr ReportRow rightRow(LineStep before, int8_t stops, std::string_view label,
                             RowValue value, std::string_view pattern = {},
                             std::string_view unit = {}) {
  return makeRow(RowKind::Right, before, stops, label, value, pattern, unit);
}
constexpr ReportRow textRow(LineStep before, int8_t stops, std::string_view label,
                            RowValue value = {}, std::string_view pattern = {},
                            std::string_view unit = {}) {
  return makeRow(RowKind::Text, before, stops, label, value, pattern, unit);
}
constexpr ReportRow headingRow(LineStep before, int8_t stops, std::string_view text) {
  return makeRow(RowKind::Heading, before, stops, text);
}
constexpr ReportRow majorHeadingRow(LineStep before, int8_t stops, std::string_view text) {
  return makeRow(RowKind::Major, before, stops, text);
}
constexpr ReportRow bandHeadingRow(LineStep before, int8_t stops, std::string_view text,
                                  RowValue after = {}) {
  return makeRow(RowKind::Band, before, stops, text, after);
}
// The label and value of the strictly smaller of two values, else the
// alternative's (ties included).
constexpr ReportRow smallerRow(LineStep before, int8_t stops, std::string_view label,
                               RowValue value, std::string_view altLabel, RowValue altValue,
                               std::string_view pattern, std::string_view unit = {}) {
  ReportRow r = makeRow(RowKind::Smaller, before, stops, label, value, pattern, unit);
  r.altLabel = altLabel;
  r.altValue = altValue;
  return r;
}
template <std::size_t N>
constexpr ReportRow includeRows(LineStep before, const ReportRow (&rows)[N]) {
  ReportRow r = makeRow(RowKind::Include, before);
  r.rows = rows;
  r.rowCount = N;
  return r;
}
template <std::size_t N>
constexpr ReportRow asideRows(LineStep before, const ReportRow (&rows)[N]) {
  ReportRow r = includeRows(before, rows);
  r.kind = RowKind::Aside;
  return r;
}
constexpr ReportRow lineStep(LineStep step) { return makeRow(RowKind::Step, step); }

// Prints the rows at the page's current line and leaves reportLine where
// the last row printed (or stepped) left it. ReportPage::lowestLine
// follows the lowest line a row printed on.
void printRows(ReportPage& p, std::span<const ReportRow> rows);

// The lines the value of a band heading row takes at the page's current
// line and font (1 for a row without a value).
int bandValueLines(ReportPage& p, const ReportRow& row);

// A design setting counts as set only when it holds True (-1).
bool isSet(int16_t flag);

// A cross-section class as the blocks print it: the number in its general
// form, "2/3" for the upgraded class (23), or an empty text for a class not
// calculated (0).
std::string classText(const Model& m, double sectionClass);
template <auto Field>
std::string classOf(const Model& m) {
  return classText(m, m.*Field);
}
template <auto Field>
bool classAbove3(const Model& m) {
  return m.*Field > 3;
}

// The class line, inline: "Cross Section Class: " and the classes right
// after it, then one blank and what they refer to ("N/My/Mz"), if given.
constexpr ReportRow classRow(LineStep before, int8_t stops, TextOf classes,
                             std::string_view refersTo = {}) {
  return textRow(before, stops, "Cross Section Class: ", classes, {}, refersTo);
}
// The class line, right-aligned: "Cross Section Class:" and the classes
// ending at the value stop; no equals text, no unit.
constexpr ReportRow classRowRight(LineStep before, int8_t stops, TextOf classes) {
  return valueRow(before, stops, "Cross Section Class:", classes, {}).withEquals("");
}
// The effective modulus of a bending case in class 4 (the case's class
// field above 3): the smaller of the top- and the bottom-fibre modulus,
// "Weff,yb" on a tie, its equals text one column right of the stop.
template <auto Class>
constexpr ReportRow class4ModulusRow(LineStep before, int8_t stops, RowValue top,
                                     RowValue bottom) {
  return smallerRow(before, stops, "Weff,yt", top, "Weff,yb", bottom, "0.000E+0", "mm3")
      .withEquals(" = ", 1)
      .only(classAbove3<Class>);
}

}  // namespace membrix
