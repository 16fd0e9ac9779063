#include "reports/report_rows.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

#include "base/number_format.h"
#include "graphics/canvas.h"
#include "graphics/text_fit.h"
#include "model/model.h"
#include "reports/fitted_text.h"
#include "reports/report_page.h"
#include "sections/welded/hsq.h"

namespace membrix {

namespace {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

float stepped(float line, float entry, LineStep step) {
  switch (step.from) {
    case LineStep::From::Page: return step.lines;
    case LineStep::From::Entry: return entry + step.lines;
    case LineStep::From::Current: break;
  }
  return line + step.lines;
}

void at(Canvas& c, float x, float y) {
  c.CurrentX = x;
  c.CurrentY = y;
}

// The smallest size a text is set in to keep it inside its room.
constexpr double kSmallestSize = 6;
// The room a text of a column leaves before the next column begins.
constexpr double kColumnGap = 0.5;
// How much further than its overflow a block moves its equals signs or its
// values (columns).
constexpr double kMoveMargin = 0.01;

// The size, one, one and a half or two points smaller, at which a text
// fits into `width`, never below kSmallestSize (a row already in its
// block's smaller size); 0 where none does.
double smallerFitting(Canvas& c, std::string_view text, double width) {
  const double fitting = fittingSize(c, text, width);
  return fitting >= kSmallestSize ? fitting : 0;
}
// The size of a text that fits at none: two points smaller, down to
// kSmallestSize.
double smallestFallback(double size) { return std::min(size, std::max(size - 2, kSmallestSize)); }

// Where a text of a stop set must end: half a column short of the next
// column's label stop, or the frame.
double columnEnd(const StopSet& s, double frame) {
  return s.end < frame ? s.end - kColumnGap : frame;
}

// A band heading's value from x, where the heading ended, to the end of
// its column: on its line, set smaller where it needs; where even the
// smallest size is too wide, on further lines from the label stop.
FittedText bandValue(Canvas& c, const Model& m, const ReportRow& row, const StopSet& s,
                     double x) {
  const double size = c.FontSize;
  const double right = columnEnd(s, frameRight(m));
  const std::string text = row.value.text(m, row.pattern);
  c.FontSize = m.fontSize + row.fontShift;
  FittedText fitted = fitText(c, text, right - x, right - s.label, 1, kSmallestSize);
  if (fitted.cut)
    fitted = fitText(c, text, right - x, right - s.label, kBandValueLines, kSmallestSize);
  c.FontSize = size;
  return fitted;
}

// Prints fitted lines: the first from the current position, each further
// one a line lower from x; the last ends its line.
void printLines(Canvas& c, const FittedText& fitted, double x, float y) {
  const double size = c.FontSize;
  c.FontSize = fitted.size;
  for (std::size_t k = 0; k < fitted.lines.size(); ++k) {
    if (k > 0) at(c, static_cast<float>(x), y + static_cast<float>(k));
    c.Print(fitted.lines[k],
            k + 1 == fitted.lines.size() ? AfterPrint::NewLine : AfterPrint::StayOnLine);
  }
  c.FontSize = size;
}

// Where a unit must end: a column before the next column, or the frame.
double unitEnd(const StopSet& s, double frame) { return s.end < frame ? s.end - 1 : frame; }

std::string unitText(std::string_view unit) {
  return unit.empty() ? std::string() : " " + std::string(unit);
}

// One blank and the unit after the value; the row ends its line. A unit
// that would run into the next column (up to a column before it) or out of
// the frame is set in a narrower font.
void endRow(Canvas& c, std::string_view unit, const StopSet& s, double frame) {
  const std::string text = unitText(unit);
  const double size = c.FontSize;
  const double end = unitEnd(s, frame);
  if (c.CurrentX + c.TextWidth(text) > end) {
    const double fitting = smallerFitting(c, text, end - c.CurrentX);
    c.FontSize = fitting > 0 ? fitting : smallestFallback(size);
  }
  c.Print(text);
  c.FontSize = size;
}

// Label, equals text, the value ending at the value stop, the unit. A
// label so wide that it would reach within half a blank of the equals
// sign is set in a narrower font; where none is narrow enough, the equals
// text moves right after it.
struct LabelRoom {
  bool hasSign = false;
  double signX = 0;  // where the equals sign stands
  double room = 0;   // for the label, up to half a blank before the sign
};
LabelRoom labelRoom(const Canvas& c, const StopSet& s, const ReportRow& row) {
  LabelRoom r;
  const auto sign = row.equals.find_first_not_of(' ');
  r.hasSign = sign != std::string_view::npos;
  const double equalsX = s.equals + row.equalsShift;
  r.signX = r.hasSign ? equalsX + c.TextWidth(row.equals.substr(0, sign)) : 0;
  r.room = r.signX - c.TextWidth(" ") / 2 - s.label;
  return r;
}

// The label and value a Value or Smaller row prints.
struct Shown {
  std::string_view label;
  const RowValue* value;
};
Shown shownOf(const Model& m, const ReportRow& row) {
  if (row.kind != RowKind::Smaller) return {row.label, &row.value};
  // Compared as the single-precision numbers the model holds.
  const bool first =
      static_cast<float>(row.value.number(m)) < static_cast<float>(row.altValue.number(m));
  return first ? Shown{row.label, &row.value} : Shown{row.altLabel, &row.altValue};
}

void printValue(Model& m, Canvas& c, const StopSet& s, float y, const ReportRow& row,
                std::string_view label, const RowValue& value) {
  double equalsX = s.equals + row.equalsShift;
  const auto [hasSign, signX, room] = labelRoom(c, s, row);
  const double size = c.FontSize;
  if (hasSign && c.TextWidth(label) > room) {
    const double fitting = smallerFitting(c, label, room);
    if (fitting > 0) c.FontSize = fitting;
  }
  at(c, s.label, y);
  c.Print(label, AfterPrint::StayOnLine);
  c.FontSize = size;
  if (!row.equals.empty()) {
    if (hasSign && c.CurrentX > signX) equalsX = c.CurrentX;
    at(c, equalsX, y);
    c.Print(row.equals, AfterPrint::StayOnLine);
  }
  printRightAligned(c, s.value, value.text(m, row.pattern));
  endRow(c, row.unit, s, frameRight(m));
}

void setMarked(Canvas& c, bool on) { c.FontBold = c.FontItalic = c.FontUnderline = on; }

// --- a block in one size ----------------------------------------------------
//
// The rows of a column under one heading are a block, and a block prints in
// one size. Where a row of it would not keep to its room (a label reaching
// its equals sign, a unit the next column or the frame), the block first
// makes room at its own size: its equals signs move right as far as its
// longest label needs, its values end further left as far as its longest
// unit needs, while every value keeps a blank clear of its equals text.
// Where that is not enough, or a row cannot be helped so (a class line or
// a note reaching the frame), every row of the block takes the size the
// row that needs most needs, in half points down to kSmallestSize, each on
// its line. (A class line of 7 points stood over resistances of 8, units of
// 7 or 9 points beside values of 8 or 11.) Headings, designations,
// identifications and rows with a font shift keep their own sizes.

// Whether a row takes its block's size: not a row with a size of its own
// (a font shift).
bool sizedByBlock(const ReportRow& row) {
  if (row.fontShift != 0) return false;
  switch (row.kind) {
    case RowKind::Value:
    case RowKind::Smaller:
    case RowKind::Right: return true;
    case RowKind::Text: return row.columnLines == 0;
    default: return false;
  }
}

// Where a Right row's value ends: at the value stop, or after its label
// where it is too wide to end there.
double rightValueEnd(const Canvas& c, const StopSet& s, const ReportRow& row, double text) {
  return std::max(static_cast<double>(s.value) - text, s.label + c.TextWidth(row.label)) + text;
}

// How a row keeps to its room at the canvas's font size: how far its
// equals sign must move right for its label and its value stop left for
// its unit (0 where it keeps to it), how far both together may move with
// the value a blank clear of the equals text, and whether it can keep to
// its room by moving them at all.
struct RowRoom {
  double label = 0, unit = 0;
  double slack = 0;
  bool movable = true;
  bool fits() const { return label <= 0 && unit <= 0; }
};

RowRoom roomOf(const ReportPage& p, const ReportRow& row, const StopSet& s) {
  const Model& m = p.m;
  const Canvas& c = p.c;
  const double frame = frameRight(m);
  const double unit = c.TextWidth(unitText(row.unit));
  const double blank = c.TextWidth(" ");
  RowRoom r;
  switch (row.kind) {
    case RowKind::Value:
    case RowKind::Smaller: {
      const Shown shown = shownOf(m, row);
      const LabelRoom l = labelRoom(c, s, row);
      const double label = c.TextWidth(shown.label);
      if (l.hasSign) r.label = label - l.room;
      r.unit = s.value + unit - unitEnd(s, frame);
      const double equalsEnd = row.equals.empty()
                                   ? s.label + label
                                   : s.equals + row.equalsShift + c.TextWidth(row.equals);
      const double valueStart = s.value - c.TextWidth(shown.value->text(m, row.pattern));
      r.slack = valueStart - blank - equalsEnd;
      break;
    }
    case RowKind::Right: {
      const double text = c.TextWidth(row.value.text(m, row.pattern));
      r.unit = rightValueEnd(c, s, row, text) + unit - unitEnd(s, frame);
      r.slack = s.value - text - blank - (s.label + c.TextWidth(row.label));
      r.movable = r.unit <= 0;
      break;
    }
    case RowKind::Text: {
      const std::string whole =
          std::string(row.label) + row.value.text(m, row.pattern) + unitText(row.unit);
      r.unit = s.label + c.TextWidth(whole) - frame;
      r.movable = r.unit <= 0;
      break;
    }
    default: break;
  }
  return r;
}

// The largest size from `size` down in half points to kSmallestSize at
// which the row keeps to its room; `size` where none does (the row then
// sets its parts as it can: the equals sign after a long label, a unit
// smaller still).
double neededSize(ReportPage& p, const ReportRow& row, double size) {
  Canvas& c = p.c;
  const double kept = c.FontSize;
  const StopSet s = stopSet(p, row.stops);
  double needed = size;
  for (double z = size; z >= kSmallestSize - 1e-9; z -= 0.5) {
    c.FontSize = z;
    if (roomOf(p, row, s).fits()) {
      needed = z;
      break;
    }
  }
  c.FontSize = kept;
  return needed;
}

// How a row prints: its size (0: its own) and how far its block moved its
// equals sign right and its value stop left.
struct PlannedRow {
  double size = 0;
  float equalsRight = 0, valueLeft = 0;
};

// The rows of a table as they print, in order.
struct TablePlan {
  std::vector<PlannedRow> rows;
  std::size_t next = 0;
};

// The rows of a table in the order they print: the rows of an include or
// aside after it, rows whose condition fails left out.
void rowsInOrder(const Model& m, std::span<const ReportRow> rows,
                 std::vector<const ReportRow*>& order) {
  for (const ReportRow& row : rows) {
    if (row.when && !row.when(m)) continue;
    order.push_back(&row);
    if (row.kind == RowKind::Include || row.kind == RowKind::Aside)
      rowsInOrder(m, {row.rows, row.rowCount}, order);
  }
}

// The rows of one block (indices into the table's order) at the size the
// canvas holds as they begin.
void planBlock(ReportPage& p, const std::vector<const ReportRow*>& order,
               const std::vector<std::size_t>& block, double size, TablePlan& plan) {
  Canvas& c = p.c;
  const double kept = c.FontSize;
  c.FontSize = size;
  double label = 0, unit = 0, slack = std::numeric_limits<double>::infinity();
  bool movable = true;
  for (const std::size_t i : block) {
    const RowRoom r = roomOf(p, *order[i], stopSet(p, order[i]->stops));
    label = std::max(label, r.label);
    unit = std::max(unit, r.unit);
    if (order[i]->kind != RowKind::Text) slack = std::min(slack, r.slack);
    movable = movable && r.movable;
  }
  c.FontSize = kept;
  if (label <= 0 && unit <= 0) return;
  // A move a little longer than the overflow: the stops are single
  // precision, and a unit that ended a rounding past its room would still
  // be set smaller.
  const double equalsRight = label > 0 ? label + kMoveMargin : 0;
  const double valueLeft = unit > 0 ? unit + kMoveMargin : 0;
  if (movable && equalsRight + valueLeft <= slack) {
    for (const std::size_t i : block) {
      plan.rows[i].equalsRight = static_cast<float>(equalsRight);
      plan.rows[i].valueLeft = static_cast<float>(valueLeft);
    }
    return;
  }
  double smallest = size;
  for (const std::size_t i : block) smallest = std::min(smallest, neededSize(p, *order[i], size));
  for (const std::size_t i : block) plan.rows[i].size = smallest;
}

TablePlan planTable(ReportPage& p, std::span<const ReportRow> rows) {
  const Model& m = p.m;
  std::vector<const ReportRow*> order;
  rowsInOrder(m, rows, order);
  // A block: the rows of a stop set below the same number of headings of
  // that set, at one size.
  constexpr int kSets = kVortexColumn + 1;
  std::array<int, kSets> headings{};
  std::map<std::tuple<int, int, double>, std::vector<std::size_t>> blocks;
  // The size the canvas holds as each row begins: a major or band heading
  // or a row with a font shift leaves the page's size after it.
  double current = p.c.FontSize;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const ReportRow& row = *order[i];
    const int set = std::clamp<int>(row.stops, 0, kSets - 1);
    if (row.kind == RowKind::Heading || row.kind == RowKind::Major ||
        row.kind == RowKind::Band)
      ++headings[set];
    else if (sizedByBlock(row))
      blocks[{set, headings[set], current}].push_back(i);
    if (row.kind == RowKind::Major || row.kind == RowKind::Band || row.fontShift != 0)
      current = m.fontSize;
  }
  TablePlan plan;
  plan.rows.resize(order.size());
  for (const auto& [key, block] : blocks) planBlock(p, order, block, std::get<2>(key), plan);
  return plan;
}

void printTable(ReportPage& p, std::span<const ReportRow> rows, TablePlan& plan);

// Prints a row as planned; gives the number of lines it printed on.
int printRow(ReportPage& p, const ReportRow& row, const PlannedRow& planned, TablePlan& plan) {
  Model& m = p.m;
  Canvas& c = p.c;
  if (row.kind == RowKind::Step) return 0;
  if (row.kind == RowKind::Include || row.kind == RowKind::Aside) {
    printTable(p, {row.rows, row.rowCount}, plan);
    return 0;
  }
  int lines = 1;
  StopSet s = stopSet(p, row.stops);
  s.equals += planned.equalsRight;
  s.value -= planned.valueLeft;
  const float y = m.reportLine;
  // A band heading shifts the size of its value only.
  if (row.fontShift != 0 && row.kind != RowKind::Band) c.FontSize = m.fontSize + row.fontShift;
  // The block's size.
  const double own = c.FontSize;
  if (planned.size > 0) c.FontSize = planned.size;

  switch (row.kind) {
    case RowKind::Value:
    case RowKind::Smaller: {
      const Shown shown = shownOf(m, row);
      printValue(m, c, s, y, row, shown.label, *shown.value);
      break;
    }
    case RowKind::Right: {
      const std::string text = row.value.text(m, row.pattern);
      at(c, s.label, y);
      c.Print(row.label, AfterPrint::StayOnLine);
      // A text wider than the room between its label and the stop (a long
      // grade name of the material file) starts after the label instead
      // of over it.
      c.CurrentX = std::max(static_cast<double>(s.value) - c.TextWidth(text), c.CurrentX);
      c.Print(text, AfterPrint::StayOnLine);
      endRow(c, row.unit, s, frameRight(m));
      break;
    }
    case RowKind::Text: {
      const std::string value = row.value.text(m, row.pattern);
      const std::string unit = row.unit.empty() ? "" : " " + std::string(row.unit);
      if (row.columnLines > 0) {
        // A designation or an identification keeps to its column: set
        // smaller and on further lines where it needs. (It ran on across
        // the next columns, or under the section picture.)
        const double right = columnEnd(s, frameRight(m));
        at(c, s.label, y);
        c.Print(row.label, AfterPrint::StayOnLine);
        const FittedText fitted = fitText(c, value + unit, right - c.CurrentX, right - s.label,
                                          row.columnLines, kSmallestSize);
        printLines(c, fitted, s.label, y);
        lines = static_cast<int>(fitted.lines.size());
        break;
      }
      // A note or class line may run on under the next column, but not out
      // of the frame: there it is set in a narrower font.
      const std::string whole = std::string(row.label) + value + unit;
      const double size = c.FontSize;
      if (s.label + c.TextWidth(whole) > frameRight(m)) {
        const double fitting = smallerFitting(c, whole, frameRight(m) - s.label);
        c.FontSize = fitting > 0 ? fitting : smallestFallback(size);
      }
      at(c, s.label, y);
      c.Print(row.label, AfterPrint::StayOnLine);
      c.Print(value, AfterPrint::StayOnLine);
      c.Print(unit);
      c.FontSize = size;
      break;
    }
    case RowKind::Heading:
      at(c, s.label, y);
      c.FontUnderline = true;
      c.Print(row.label, AfterPrint::StayOnLine);
      c.FontUnderline = false;
      break;
    case RowKind::Major:
      at(c, s.label, y);
      setMarked(c, true);
      c.FontSize = m.fontSize + 1;
      c.Print(row.label);
      setMarked(c, false);
      c.FontSize = m.fontSize;
      break;
    case RowKind::Band:
      at(c, s.label, y);
      setMarked(c, true);
      c.Print(row.label, AfterPrint::StayOnLine);
      setMarked(c, false);
      if (!row.value.empty()) {
        // Right where the heading ended, in the plain font; smaller, and
        // on under the heading, where it would reach the next column. (A
        // long designation ran into the next column's heading even at 6
        // points.)
        const FittedText fitted = bandValue(c, m, row, s, c.CurrentX);
        printLines(c, fitted, s.label, y);
        lines = static_cast<int>(fitted.lines.size());
      }
      c.FontSize = m.fontSize;
      break;
    case RowKind::Include:
    case RowKind::Aside:
    case RowKind::Step:
      break;
  }
  if (planned.size > 0) c.FontSize = own;
  if (row.fontShift != 0) c.FontSize = m.fontSize;
  return lines;
}

void printTable(ReportPage& p, std::span<const ReportRow> rows, TablePlan& plan) {
  const float entry = p.m.reportLine;
  for (const ReportRow& row : rows) {
    if (row.when && !row.when(p.m)) continue;
    const PlannedRow planned = plan.next < plan.rows.size() ? plan.rows[plan.next] : PlannedRow{};
    ++plan.next;
    const float kept = p.m.reportLine;
    p.m.reportLine = stepped(p.m.reportLine, entry, row.before);
    const float line = p.m.reportLine;
    if (const int lines = printRow(p, row, planned, plan); lines > 0)
      p.lowestLine = std::max(p.lowestLine, line + static_cast<float>(lines - 1));
    if (row.kind == RowKind::Aside) p.m.reportLine = kept;
    p.m.reportLine = stepped(p.m.reportLine, entry, row.after);
  }
}

}  // namespace

std::string RowValue::text(const Model& m, std::string_view pattern) const {
  auto number = [&](double v) { return pattern.empty() ? fmtGeneral(m, v) : fmt(m, v, pattern); };
  return std::visit(
      Overloaded{
          [](std::monostate) { return std::string(); },
          [&](float Model::*f) { return number(m.*f); },
          [&](double Model::*f) { return number(m.*f); },
          [&](int16_t Model::*f) { return number(m.*f); },
          [&](NumberOf f) { return number(f(m)); },
          [&](TextOf f) { return f(m); },
          [](std::string_view literal) { return std::string(literal); },
      },
      v_);
}

double RowValue::number(const Model& m) const {
  return std::visit(Overloaded{
                        [](std::monostate) { return 0.0; },
                        [&](float Model::*f) { return double(m.*f); },
                        [&](double Model::*f) { return m.*f; },
                        [&](int16_t Model::*f) { return double(m.*f); },
                        [&](NumberOf f) { return f(m); },
                        [](TextOf) { return 0.0; },
                        [](std::string_view) { return 0.0; },
                    },
                    v_);
}

void printRows(ReportPage& p, std::span<const ReportRow> rows) {
  TablePlan plan = planTable(p, rows);
  printTable(p, rows, plan);
}

int bandValueLines(ReportPage& p, const ReportRow& row) {
  if (row.kind != RowKind::Band || row.value.empty()) return 1;
  Canvas& c = p.c;
  const StopSet s = stopSet(p, row.stops);
  const double size = c.FontSize;
  c.FontSize = p.m.fontSize;
  setMarked(c, true);
  const double x = s.label + c.TextWidth(row.label);
  setMarked(c, false);
  const auto lines = static_cast<int>(bandValue(c, p.m, row, s, x).lines.size());
  c.FontSize = size;
  return lines;
}

bool isSet(int16_t flag) { return flag == kTrue; }

std::string classText(const Model& m, double sectionClass) {
  if (sectionClass == 0) return {};
  // A class-3 web upgraded to an effective class-2 section (EN 1993-1-1
  // 6.2.2.4).
  if (sectionClass == kClassUpgradedWeb) return "2/3";
  return fmtGeneral(m, sectionClass);
}

}  // namespace membrix
