#include "graphics/result_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/number_format.h"
#include "checks/result_row.h"
#include "checks/settings_in_use.h"
#include "graphics/canvas.h"
#include "graphics/colour.h"
#include "graphics/text_fit.h"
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

// The width of the ratio (bold) and its comment.
double ratioWidth(Canvas& t, const ResultRow& row) {
  t.FontBold = true;
  const double ratio = t.TextWidth(row[3]);
  t.FontBold = false;
  return ratio + t.TextWidth(row[4]);
}

int colourCode(double code) { return static_cast<int>(code); }

// Continuation lines of a long formula on the printed page begin this much
// further right.
constexpr double kContinuationIndent = 2;

// A shown row's formula text and where its numbers begin.
struct FormulaText {
  std::string text;
  std::size_t numbersFrom = 0;
};

// Rows 1 and 2 of the buckling block (Eq 6.61, 6.62), `k` 0 and 1, join
// formula and numbers with " = "; a row that only states a check not made
// has neither.
bool joinedRow(std::size_t k, const ResultRow& row) { return k < 2 && !row[1].empty(); }

// A row's formula with its numbers: joined with " = " and ending " =", or
// as they stand.
FormulaText formulaOf(const ResultRow& row, bool joined) {
  if (joined) return {row[1] + " = " + row[2] + " =", row[1].size() + 2};
  return {row[1] + row[2], row[1].size()};
}

// How a block's formulas are set out: the ratio column (the ratios at
// column + 1) and, for each shown row, its lines and their font size.
struct FormulaLayout {
  double column = 10;
  std::vector<std::vector<std::string>> lines;
  std::vector<double> sizes;
};

FormulaLayout layOut(Canvas& t, const std::vector<FormulaText>& formulas,
                     const std::vector<const ResultRow*>& rows, double x, double right,
                     bool page) {
  FormulaLayout l;
  const double size = t.FontSize;
  // The ratio column grows to the end of the longest formula, rounded to a
  // whole unit (halves to the even number), ...
  for (const FormulaText& f : formulas) {
    const double end = x + t.TextWidth(f.text);
    if (end > l.column) l.column = std::nearbyint(end);
  }
  // ... but every ratio with its limit and clause stays left of `right`.
  double widest = 0;
  for (const ResultRow* row : rows) widest = std::max(widest, ratioWidth(t, *row));
  const bool capped = l.column > right - widest - 1;
  if (capped) l.column = right - widest - 1;

  for (const FormulaText& f : formulas) {
    const double room = l.column - x;
    t.FontSize = size;
    if (!capped || t.TextWidth(f.text) <= room) {
      l.lines.push_back({f.text});
      l.sizes.push_back(size);
      continue;
    }
    // A narrower font first (a page has no line to spare for a second
    // one).
    if (const double fitting = fittingSize(t, f.text, room); fitting > 0) {
      l.sizes.push_back(fitting);
      l.lines.push_back({f.text});
      continue;
    }
    // Too long even so: one point smaller on further lines, or cut.
    t.FontSize = size - 1;
    l.sizes.push_back(t.FontSize);
    if (page)
      l.lines.push_back(
          formulaLines(t, f.text, f.numbersFrom, room, room - kContinuationIndent));
    else
      l.lines.push_back({shortened(t, f.text, room)});
  }
  t.FontSize = size;
  return l;
}

// Prints a row's formula lines from line r (a narrower font standing on
// the line as the body's does); r ends below them.
void printFormula(Canvas& t, const FormulaLayout& l, std::size_t i, double x, double& r) {
  const double size = t.FontSize;
  const double drop = lineDrop(t, size, l.sizes[i]);
  t.FontSize = l.sizes[i];
  for (std::size_t k = 0; k < l.lines[i].size(); ++k) {
    printAt(t, k == 0 ? x : x + kContinuationIndent, r + drop, l.lines[i][k]);
    r += 1;
  }
  t.FontSize = size;
}

// A text from (x, y) that must end by `right`: in a narrower font where
// needed; where even that is too wide, one point smaller and continued on
// the next lines between words (the page) or cut with "..." (the pane).
// Gives the number of lines beyond the first.
int printWithin(Canvas& t, double x, double y, const std::string& text, double right,
                bool page) {
  const double size = t.FontSize;
  const double fitting = fittingSize(t, text, right - x);
  t.FontSize = fitting > 0 ? fitting : size - 1;
  std::vector<std::string> lines = {text};
  if (fitting == 0) {
    if (page)
      lines = breakLines(t, wordPieces(text), right - x, right - x);
    else
      lines = {shortened(t, text, right - x)};
  }
  const double drop = lineDrop(t, size, t.FontSize);
  for (std::size_t k = 0; k < lines.size(); ++k) printAt(t, x, y + drop + double(k), lines[k]);
  t.FontSize = size;
  return static_cast<int>(lines.size()) - 1;
}

// The governing load case and its heading, broken between words onto
// further lines where it would pass `right`; y ends on its last line.
void printGoverningLoadcase(const Model& m, Canvas& t, float& y, double x, double right) {
  std::vector<std::string> words = {"Governing Loadcase:"};
  for (std::string& word : wordPieces(governingLoadcaseText(m))) words.push_back(std::move(word));
  const std::vector<std::string> lines = breakLines(t, words, right - x, right - x);
  printAt(t, x, y, words[0]);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (k > 0) {
      y += 1;
      t.CurrentX = x;
      t.CurrentY = y;
    }
    t.Print(k == 0 ? lines[0].substr(words[0].size()) : lines[k],
            k + 1 == lines.size() ? AfterPrint::NewLine : AfterPrint::StayOnLine);
  }
}

// The whole text of a row as the tooltip shows it.
std::string wholeRow(const ResultRow& row, bool joined) {
  std::string text = formulaOf(row, joined).text;
  if (!text.empty() && text.back() != ' ' && row[3].rfind(' ', 0) != 0) text += ' ';
  return text + row[3] + row[4];
}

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

void printSectionControl(const Model& m, Canvas& t, float& y, double x, int mode,
                         double right) {
  if (mode == 0) {
    t.Cls();
  } else {
    printGoverningLoadcase(m, t, y, x, right);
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

  std::vector<ShownRow> rows;
  for (const ShownRow& row : {ShownRow{m.sectionRow1Text, colourCode(m.sectionRow1Color)},
                              ShownRow{m.sectionRow2Text, colourCode(m.sectionRow2Color)},
                              ShownRow{m.sectionRow3Text, colourCode(m.sectionRow3Color)}})
    if (shown(row.text)) rows.push_back(row);
  std::vector<FormulaText> formulas;
  std::vector<const ResultRow*> texts;
  for (const ShownRow& row : rows) {
    formulas.push_back(formulaOf(row.text, false));
    texts.push_back(&row.text);
  }
  const FormulaLayout l = layOut(t, formulas, texts, x, right, mode != 0);

  double r = y + 1.2;
  for (std::size_t i = 0; i < rows.size(); ++i) printFormula(t, l, i, x, r);
  y += 1.1f;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    y += static_cast<float>(l.lines[i].size() - 1);
    printRatio(t, l.column + 1, y, rows[i]);
    y += 1;
  }
  // What the section does not check: in bold red like a failing ratio, on
  // the line of a formula, with no ratio; inside the edge as a formula is.
  if (!m.notCheckedText.empty()) {
    t.FontBold = true;
    t.ForeColor = paletteColour(kColorRed);
    y += static_cast<float>(printWithin(t, x, y + 0.1, m.notCheckedText, right, mode != 0));
    t.ForeColor = paletteColour(0);
    t.FontBold = false;
    y += 1;
  }
}

void printBucklingControl(const Model& m, Canvas& t, float& y, double x, int mode,
                          double right) {
  const std::array<ShownRow, 3> all = {
      ShownRow{m.bucklingRow1Text, colourCode(m.bucklingRow1Color)},
      ShownRow{m.bucklingRow2Text, colourCode(m.bucklingRow2Color)},
      ShownRow{m.bucklingRow3Text, m.bucklingRow3Color}};

  heading(t, true);
  t.CurrentX = x;
  t.CurrentY = y + 0.2;
  if (shown(all[0].text) || shown(all[1].text) || shown(all[2].text)) {
    t.Print("BUCKLING CONTROL:", AfterPrint::StayOnLine);
    heading(t, false);
    if (settingsInUse(m).useVipping != 0)
      t.Print(" (incl Lateral Torsional Buckling)", AfterPrint::StayOnLine);
  }
  heading(t, false);

  std::vector<std::size_t> rows;
  std::vector<FormulaText> formulas;
  std::vector<const ResultRow*> texts;
  for (std::size_t k = 0; k < all.size(); ++k) {
    const ResultRow& row = all[k].text;
    if (!shown(row)) continue;
    rows.push_back(k);
    texts.push_back(&row);
    formulas.push_back(formulaOf(row, joinedRow(k, row)));
  }
  const FormulaLayout l = layOut(t, formulas, texts, x, right, mode != 0);

  double r = y + 1.3;
  y = static_cast<float>(r);
  for (std::size_t i = 0; i < rows.size(); ++i) printFormula(t, l, i, x, r);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::size_t further = l.lines[i].size() - 1;
    y += static_cast<float>(further);
    printRatio(t, l.column + 1, y, all[rows[i]]);
    // Rows 1 and 2 keep a tenth of a line below them; a row continued on
    // further lines (the page) ends on its last one, as its formula lines
    // do, and the next row follows on the next line.
    y += rows[i] < 2 && further == 0 ? 1.1f : 1.0f;
  }
}

void printDeflectionControl(const Model& m, Canvas& t, float& y, double x, double right) {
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
  // Both rows share one line, z first, unless they would pass the edge.
  for (const ShownRow* row : {&z, &yRow}) {
    if (!shown(row->text)) continue;
    const std::string formula = formulaOf(row->text, false).text;
    if (row == &yRow && t.CurrentX > x &&
        t.CurrentX + t.TextWidth(formula) + ratioWidth(t, row->text) > right) {
      y += 1;
      t.CurrentX = x;
      t.CurrentY = y;
    }
    t.Print(formula, AfterPrint::StayOnLine);
    printRatio(t, t.CurrentX, t.CurrentY, *row, row == &z ? "      " : "");
  }
}

namespace {

// The result pane: 100 units across, one unit down per line; the texts
// from x = 1, none past 99.
constexpr double kPaneLeft = 1, kPaneRight = 99;

}  // namespace

void drawResultText(const Model& m, Canvas& t, float& y) {
  y = 0.3f;
  t.Scale(0, 0, 100, 12);
  printSectionControl(m, t, y, kPaneLeft, 0, kPaneRight);
  if (hasBucklingBlock(m.sectionType)) printBucklingControl(m, t, y, kPaneLeft, 0, kPaneRight);
  if (m.deflectionControl != 0) printDeflectionControl(m, t, y, kPaneLeft, kPaneRight);
}

std::optional<std::string> resultPaneTip(const Model& m, double y) {
  if (!m.calcErrorText.empty()) return std::nullopt;
  // The lines of the pane's rows, as drawResultText sets them out: one
  // line each from 1.2 below the section heading (0.3), the line of what
  // the section does not check after them, from 1.3 below the buckling
  // heading, and the deflection rows' shared line 1.1 below theirs.
  std::vector<std::pair<double, std::string>> lines;
  double line = 0.3 + 1.2;
  for (const ResultRow* row : {&m.sectionRow1Text, &m.sectionRow2Text, &m.sectionRow3Text})
    if (shown(*row)) lines.emplace_back(line++, wholeRow(*row, false));
  if (!m.notCheckedText.empty()) lines.emplace_back(line++, m.notCheckedText);
  double next = 0.3 + 1.1 + (line - 1.5);
  if (hasBucklingBlock(m.sectionType)) {
    const ResultRow* rows[] = {&m.bucklingRow1Text, &m.bucklingRow2Text, &m.bucklingRow3Text};
    line = next + 1.3;
    next = line;
    for (std::size_t k = 0; k < 3; ++k) {
      if (!shown(*rows[k])) continue;
      lines.emplace_back(line++, wholeRow(*rows[k], joinedRow(k, *rows[k])));
      next += k < 2 ? 1.1 : 1.0;
    }
  }
  if (m.deflectionControl != 0) {
    std::string both;
    for (const ResultRow* row : {&m.deflectionZText, &m.deflectionYText})
      if (shown(*row)) both += (both.empty() ? "" : "      ") + wholeRow(*row, false);
    if (!both.empty()) lines.emplace_back(next + 1.1, both);
  }
  for (const auto& [top, text] : lines)
    if (y >= top && y < top + 1) return text;
  return std::nullopt;
}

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
