#include "reports/report_rows.h"

#include <algorithm>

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

float stepped(const ReportPage& p, float line, float entry, LineStep step) {
  switch (step.from) {
    case LineStep::From::Page: return pageLine(p, step.lines);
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

// One blank and the unit after the value; the row ends its line. A unit
// that would run into the next column (up to a column before it) or out of
// the frame is set in a narrower font.
void endRow(Canvas& c, std::string_view unit, const StopSet& s, double frame) {
  const std::string text = unit.empty() ? std::string() : " " + std::string(unit);
  const double size = c.FontSize;
  const double end = s.end < frame ? s.end - 1 : frame;
  if (c.CurrentX + c.TextWidth(text) > end) {
    const double fitting = fittingSize(c, text, end - c.CurrentX);
    c.FontSize = fitting > 0 ? fitting : size - 2;
  }
  c.Print(text);
  c.FontSize = size;
}

// Label, equals text, the value ending at the value stop, the unit. A
// label so wide that it would reach within half a blank of the equals
// sign is set in a narrower font; where none is narrow enough, the equals
// text moves right after it.
void printValue(Model& m, Canvas& c, const StopSet& s, float y, const ReportRow& row,
                std::string_view label, const RowValue& value) {
  double equalsX = s.equals + row.equalsShift;
  const auto sign = row.equals.find_first_not_of(' ');
  const bool hasSign = sign != std::string_view::npos;
  const double signX = hasSign ? equalsX + c.TextWidth(row.equals.substr(0, sign)) : 0;
  const double room = signX - c.TextWidth(" ") / 2 - s.label;
  const double size = c.FontSize;
  if (hasSign && c.TextWidth(label) > room) {
    const double fitting = fittingSize(c, label, room);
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

// Prints a row; gives the number of lines it printed on.
int printRow(ReportPage& p, const ReportRow& row) {
  Model& m = p.m;
  Canvas& c = p.c;
  if (row.kind == RowKind::Step) return 0;
  if (row.kind == RowKind::Include || row.kind == RowKind::Aside) {
    printRows(p, {row.rows, row.rowCount});
    return 0;
  }
  int lines = 1;
  const StopSet s = stopSet(m, row.stops);
  const float y = m.reportLine;
  // A band heading shifts the size of its value only.
  if (row.fontShift != 0 && row.kind != RowKind::Band) c.FontSize = m.fontSize + row.fontShift;

  switch (row.kind) {
    case RowKind::Value:
      printValue(m, c, s, y, row, row.label, row.value);
      break;
    case RowKind::Smaller: {
      // Compared as the single-precision numbers the model holds.
      const bool first =
          static_cast<float>(row.value.number(m)) < static_cast<float>(row.altValue.number(m));
      printValue(m, c, s, y, row, first ? row.label : row.altLabel,
                 first ? row.value : row.altValue);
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
        const double fitting = fittingSize(c, whole, frameRight(m) - s.label);
        c.FontSize = fitting > 0 ? fitting : size - 2;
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
  if (row.fontShift != 0) c.FontSize = m.fontSize;
  return lines;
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
  const float entry = p.m.reportLine;
  for (const ReportRow& row : rows) {
    if (row.when && !row.when(p.m)) continue;
    const float kept = p.m.reportLine;
    p.m.reportLine = stepped(p, p.m.reportLine, entry, row.before);
    const float line = p.m.reportLine;
    if (const int lines = printRow(p, row); lines > 0)
      p.lowestLine = std::max(p.lowestLine, line + static_cast<float>(lines - 1));
    if (row.kind == RowKind::Aside) p.m.reportLine = kept;
    p.m.reportLine = stepped(p, p.m.reportLine, entry, row.after);
  }
}

int bandValueLines(ReportPage& p, const ReportRow& row) {
  if (row.kind != RowKind::Band || row.value.empty()) return 1;
  Canvas& c = p.c;
  const StopSet s = stopSet(p.m, row.stops);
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
