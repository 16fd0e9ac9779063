#include "reports/report_rows.h"

#include <algorithm>

#include "base/number_format.h"
#include "graphics/canvas.h"
#include "model/model.h"
#include "reports/report_page.h"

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

// One blank and the unit after the value; the row ends its line.
void endRow(Canvas& c, std::string_view unit) {
  c.Print(unit.empty() ? std::string() : " " + std::string(unit));
}

void printRow(ReportPage& p, const ReportRow& row) {
  Model& m = p.m;
  Canvas& c = p.c;
  if (row.kind == RowKind::Step) return;
  if (row.kind == RowKind::Include) {
    printRows(p, {row.rows, row.rowCount});
    return;
  }
  const StopSet s = stopSet(m, row.stops);
  const float y = m.reportLine;
  if (row.fontShift != 0) c.FontSize = m.fontSize + row.fontShift;

  switch (row.kind) {
    case RowKind::Value:
      at(c, s.label, y);
      c.Print(row.label, AfterPrint::StayOnLine);
      at(c, s.equals + row.equalsShift, y);
      c.Print(row.equals, AfterPrint::StayOnLine);
      [[fallthrough]];
    case RowKind::Right: {
      const std::string text = row.value.text(m, row.pattern);
      if (row.kind == RowKind::Value) {
        printRightAligned(c, s.value, text);
      } else {
        at(c, s.label, y);
        c.Print(row.label, AfterPrint::StayOnLine);
        // A text wider than the room between its label and the stop (a
        // long grade name of the material file) starts after the label
        // instead of over it.
        c.CurrentX = std::max(static_cast<double>(s.value) - c.TextWidth(text), c.CurrentX);
        c.Print(text, AfterPrint::StayOnLine);
      }
      endRow(c, row.unit);
      break;
    }
    case RowKind::Text:
      at(c, s.label, y);
      c.Print(row.label, AfterPrint::StayOnLine);
      c.Print(row.value.text(m, row.pattern), AfterPrint::StayOnLine);
      endRow(c, row.unit);
      break;
    case RowKind::Heading:
      at(c, s.label, y);
      c.FontUnderline = true;
      c.Print(row.label, AfterPrint::StayOnLine);
      c.FontUnderline = false;
      break;
    case RowKind::Major:
      at(c, s.label, y);
      c.FontBold = c.FontItalic = c.FontUnderline = true;
      c.FontSize = m.fontSize + 1;
      c.Print(row.label);
      c.FontBold = c.FontItalic = c.FontUnderline = false;
      c.FontSize = m.fontSize;
      break;
    case RowKind::Include:
    case RowKind::Step:
      break;
  }
  if (row.fontShift != 0) c.FontSize = m.fontSize;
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

void printRows(ReportPage& p, std::span<const ReportRow> rows) {
  const float entry = p.m.reportLine;
  for (const ReportRow& row : rows) {
    if (row.when && !row.when(p.m)) continue;
    p.m.reportLine = stepped(p.m.reportLine, entry, row.before);
    printRow(p, row);
    p.m.reportLine = stepped(p.m.reportLine, entry, row.after);
  }
}

bool isSet(int16_t flag) { return flag == kTrue; }

}  // namespace membrix
