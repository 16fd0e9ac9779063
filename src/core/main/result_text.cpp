#include "main/result_text.h"

#include <array>
#include <cmath>
#include <string>

#include "base/number_format.h"
#include "checks/result_row.h"
#include "checks/settings_in_use.h"
#include "graphics/canvas.h"
#include "graphics/colour.h"
#include "main/main_form.h"
#include "model/errors.h"
#include "model/model.h"

namespace membrix {
namespace {

// A check result row with its colour code.
struct ShownRow {
  const ResultRow& text;
  int colour;
};

bool shown(const ResultRow& row) { return rowShown(row); }

void printAt(Canvas& t, double x, double y, const std::string& text,
             AfterPrint after = AfterPrint::StayOnLine) {
  t.CurrentX = x;
  t.CurrentY = y;
  t.Print(text, after);
}

void heading(Canvas& t, bool on) {
  t.FontBold = on;
  t.FontUnderline = on;
}

// The ratio in bold in the row's colour, then the comment in black.
void printRatio(Canvas& t, double x, double y, const ShownRow& row,
                const std::string& commentEnd = "") {
  t.CurrentX = x;
  t.CurrentY = y;
  t.FontBold = true;
  t.ForeColor = paletteColour(row.colour);
  t.Print(row.text[3], AfterPrint::StayOnLine);
  t.ForeColor = paletteColour(0);
  t.FontBold = false;
  t.Print(row.text[4] + commentEnd, AfterPrint::StayOnLine);
}

// The ratio column grows to the end of the longest formula, rounded to a
// whole unit (halves to the even number).
void widen(const Canvas& t, double& column) {
  if (t.CurrentX > column) column = std::nearbyint(t.CurrentX);
}

int colourCode(double code) { return static_cast<int>(code); }

}  // namespace

bool hasBucklingBlock(int16_t t) {
  return (t >= 1 && t <= 16) || (t >= 21 && t <= 23) || t == section::Tee ||
         t == section::Flatbar || t == section::Tube || t == section::General ||
         (t >= 51 && t <= 56) || (t >= 101 && t <= 103);
}

std::string governingLoadcaseText(const Model& m) {
  std::string text;
  switch (m.combinationRule) {
    case rule::Eq610: text = " EN1990 " + m.lcTextEq610; break;
    case rule::Eq610a: text = " EN1990 " + m.lcTextEq610a; break;
    case rule::Eq610b: text = " EN1990 " + m.lcTextEq610b; break;
    case rule::Eq610ab:
      text = " EN1990 " + (m.governingEquation == 1 ? m.lcTextEq610a : m.lcTextEq610b);
      break;
    case rule::UlsSls: text = " " + m.lcTextULS; break;
    case rule::BasicLoads: text = " " + m.lcTextBasicLoads; break;
    default: break;
  }
  if (m.deflectionControl != 0) {
    if (m.combinationRule >= rule::Eq610 && m.combinationRule <= rule::Eq610ab)
      text += " / EN1990 " + m.lcTextEq614a;
    else if (m.combinationRule == rule::UlsSls)
      text += " / " + m.lcTextSLS;
  }
  return text;
}

void printSectionControl(const Model& m, Canvas& t, float& y, double x, int mode) {
  if (mode == 0) {
    t.Cls();
  } else {
    printAt(t, x, y, "Governing Loadcase:");
    t.Print(governingLoadcaseText(m));
    y += 1.1f;
  }
  heading(t, true);
  printAt(t, x, y, "SECTION CONTROL:");
  heading(t, false);

  if (m.calcPointMode > 0) {
    t.Print(" At: x= ", AfterPrint::StayOnLine);
    for (int i = 1; i <= m.charPointCount; ++i) {
      if (i > 1) t.Print("/", AfterPrint::StayOnLine);
      const double point = at(m.charPointX, i);
      t.Print(fmt(m, m.cpRelative != 0 ? point / m.L : point, "#0.00"),
              AfterPrint::StayOnLine);
    }
    t.Print(m.cpRelative != 0 ? " (L)" : " (m)");
  }

  const std::array<ShownRow, 3> rows = {
      ShownRow{m.sectionRow1Text, colourCode(m.sectionRow1Color)},
      ShownRow{m.sectionRow2Text, colourCode(m.sectionRow2Color)},
      ShownRow{m.sectionRow3Text, colourCode(m.sectionRow3Color)}};

  double r = y + 1.2, column = 10;
  for (const ShownRow& row : rows) {
    if (!shown(row.text)) continue;
    printAt(t, x, r, row.text[1] + row.text[2]);
    widen(t, column);
    r += 1;
  }
  y += 1.1f;
  for (const ShownRow& row : rows) {
    if (!shown(row.text)) continue;
    printRatio(t, column + 1, y, row);
    y += 1;
  }
  // What the section does not check: in bold red like a failing ratio, on
  // the line of a formula, with no ratio.
  if (!m.notCheckedText.empty()) {
    t.FontBold = true;
    t.ForeColor = paletteColour(kColorRed);
    printAt(t, x, y + 0.1, m.notCheckedText);
    t.ForeColor = paletteColour(0);
    t.FontBold = false;
    y += 1;
  }
}

void printBucklingControl(const Model& m, Canvas& t, float& y, double x) {
  const std::array<ShownRow, 3> rows = {
      ShownRow{m.bucklingRow1Text, colourCode(m.bucklingRow1Color)},
      ShownRow{m.bucklingRow2Text, colourCode(m.bucklingRow2Color)},
      ShownRow{m.bucklingRow3Text, m.bucklingRow3Color}};

  heading(t, true);
  t.CurrentX = x;
  t.CurrentY = y + 0.2;
  if (shown(rows[0].text) || shown(rows[1].text) || shown(rows[2].text)) {
    t.Print("BUCKLING CONTROL:", AfterPrint::StayOnLine);
    heading(t, false);
    if (settingsInUse(m).useVipping != 0)
      t.Print(" (incl Lateral Torsional Buckling)", AfterPrint::StayOnLine);
  }
  heading(t, false);

  double r = y + 1.3, column = 10;
  y = static_cast<float>(r);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const ResultRow& row = rows[k].text;
    if (!shown(row)) continue;
    // Rows 1 and 2 (Eq 6.61, 6.62) join formula and numbers with " = ";
    // a row that only states a check not made has neither.
    const bool joined = k < 2 && !row[1].empty();
    printAt(t, x, r, joined ? row[1] + " = " + row[2] + " =" : row[1] + row[2]);
    widen(t, column);
    r += 1;
  }
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (!shown(rows[k].text)) continue;
    printRatio(t, column + 1, y, rows[k]);
    y += k < 2 ? 1.1f : 1.0f;
  }
}

void printDeflectionControl(const Model& m, Canvas& t, float& y, double x) {
  const ShownRow z{m.deflectionZText, colourCode(m.deflectionZColor)};
  const ShownRow yRow{m.deflectionYText, colourCode(m.deflectionYColor)};

  heading(t, true);
  t.CurrentX = x;
  t.CurrentY = y;
  if (shown(z.text) || shown(yRow.text))
    t.Print("DEFLECTION CONTROL:", AfterPrint::StayOnLine);
  heading(t, false);
  t.Print(" (z: L/" + std::to_string(m.defLimitZ) + "  y: L/" +
          std::to_string(m.defLimitY) + ");");

  y += 1.1f;
  t.CurrentX = x;
  t.CurrentY = y;
  // Both rows share one line, z first.
  for (const ShownRow* row : {&z, &yRow}) {
    if (!shown(row->text)) continue;
    t.Print(row->text[1] + row->text[2], AfterPrint::StayOnLine);
    printRatio(t, t.CurrentX, t.CurrentY, *row, row == &z ? "      " : "");
  }
}

namespace {

// The three blocks on the result pane from line 0.3; y ends below the last.
void drawResultText(const Model& m, Canvas& t, float& y) {
  y = 0.3f;
  // One unit down is one line of text.
  t.Scale(0, 0, 100, 12);
  printSectionControl(m, t, y, 1, 0);
  if (hasBucklingBlock(m.sectionType)) printBucklingControl(m, t, y, 1);
  if (m.deflectionControl != 0) printDeflectionControl(m, t, y, 1);
}

}  // namespace

void showResults(Model& m) {
  m.reportLine = 0.3f;
  Surface* pane = m.ui->pane(kMainWindow, kResultPane);
  if (!pane) return;
  drawResultText(m, pane->canvas(), m.reportLine);
}

void redrawResults(const Model& m) {
  Surface* pane = m.ui->pane(kMainWindow, kResultPane);
  if (!pane) return;
  // A run that ended in an error has no results to show.
  if (!m.calcErrorText.empty()) {
    pane->canvas().Cls();
    return;
  }
  float y = 0;
  drawResultText(m, pane->canvas(), y);
}

}  // namespace membrix
