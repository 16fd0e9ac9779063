#include "graphics/result_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/number_format.h"
#include "checks/result_row.h"
#include "checks/settings_in_use.h"
#include "graphics/canvas.h"
#include "graphics/colour.h"
#include "graphics/result_text_layout.h"
#include "graphics/text_fit.h"
#include "model/errors.h"
#include "model/model.h"
#include "model/section_traits.h"

namespace membrix {
namespace {

// A check result row with its colour code.
struct ShownRow {
  const ResultRow& text;
  int colour;
};

bool shown(const ResultRow& row) { return rowShown(row); }

int colourCode(double code) { return static_cast<int>(code); }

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

// The governing load case and its heading, broken between words onto
// further lines where it would pass `right`; y ends on its last line.
void printGoverningLoadcase(const Model& m, Canvas& t, float& y, double x, double right) {
  std::vector<std::string> words = {"Governing Loadcase:"};
  for (std::string& word : wordPieces(governingLoadcaseText(m))) words.push_back(std::move(word));
  printWordLines(t, y, x, right, words);
}

// A row whose ratio carries its " = " (the angle's principal-axis row):
// the sign stands after the numbers, as every other row has it, and the
// ratio column holds the ratio alone. It stood apart from its numbers, in
// the ratio column ("…/26.0  = 14.37").
ResultRow signAfterNumbers(const ResultRow& row) {
  static constexpr std::string_view kSign = " = ";
  if (!row[3].starts_with(kSign)) return row;
  ResultRow shown = row;
  shown[2] += kSign;
  shown[3] = row[3].substr(kSign.size());
  return shown;
}

// The whole text of a row as the tooltip shows it.
std::string wholeRow(const ResultRow& row, bool joined) {
  std::string text = formulaOf(row, joined).text;
  if (!text.empty() && text.back() != ' ' && row[3].rfind(' ', 0) != 0) text += ' ';
  return text + row[3] + row[4];
}

}  // namespace

bool hasBucklingBlock(int16_t t) {
  return sectionTraits(t).bucklingBlock == BucklingBlock::Shown;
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

namespace {

// The blocks, on the pane when `pane` is given, else on the printed page.
void sectionControl(const Model& m, Canvas& t, float& y, double x, double right,
                    PaneRoom* pane) {
  if (pane) {
    t.Cls();
  } else {
    printGoverningLoadcase(m, t, y, x, right);
    y += kLoadcaseAdvance;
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
  const FormulaLayout l = layOut(t, formulas, texts, x, right, pane);

  double r = y + kSectionFormulaTop;
  for (std::size_t i = 0; i < rows.size(); ++i)
    printFormula(t, l, i, x, r, pane, wholeRow(rows[i].text, false));
  y += kSectionRatioTop;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    y += static_cast<float>(furtherLines(l, i, pane));
    printRatio(t, l.column + 1, y, rows[i].text, rows[i].colour);
    y += 1;
  }
  // What the section does not check: in bold red like a failing ratio, on
  // the line of a formula, with no ratio; inside the edge as a formula is.
  if (!m.notCheckedText.empty()) {
    t.FontBold = true;
    t.ForeColor = paletteColour(kColorRed);
    y += static_cast<float>(
        printWithin(t, x, y + kNotCheckedDrop, m.notCheckedText, right, pane));
    t.ForeColor = paletteColour(0);
    t.FontBold = false;
    y += 1;
  }
}

void bucklingControl(const Model& m, Canvas& t, float& y, double x, double right,
                     PaneRoom* pane) {
  const ResultRow row3 = signAfterNumbers(m.bucklingRow3Text);
  const std::array<ShownRow, 3> all = {
      ShownRow{m.bucklingRow1Text, colourCode(m.bucklingRow1Color)},
      ShownRow{m.bucklingRow2Text, colourCode(m.bucklingRow2Color)},
      ShownRow{row3, m.bucklingRow3Color}};

  heading(t, true);
  t.CurrentX = x;
  t.CurrentY = y + kBucklingHeadingDrop;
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
  const FormulaLayout l = layOut(t, formulas, texts, x, right, pane);

  double r = y + kBucklingRowsTop;
  y = static_cast<float>(r);
  // A row that would stand across the foot of the part on show begins
  // below it, as a block whose first row would (blockTop): its formula and
  // its ratio move down together. (A block that began above the foot ran
  // on across it with a row cut in half.)
  // (A row that ends on the foot, to a hundredth of a line, is on show.)
  std::vector<double> moved(rows.size(), 0.0);
  if (pane && pane->fold > 0) {
    double formulaTop = r, ratioTop = y;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const double further = furtherLines(l, i, pane);
      const double top = std::min(formulaTop, ratioTop);
      const double foot = std::max(formulaTop, ratioTop) + further + 1;
      if (top < pane->fold - 0.01 && foot > pane->fold + 0.01) moved[i] = pane->fold - top;
      formulaTop += moved[i] + further + 1;
      ratioTop += moved[i] + further + (rows[i] < 2 && further == 0 ? kBucklingRowGap : 1.0f);
    }
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ResultRow& row = all[rows[i]].text;
    r += moved[i];
    printFormula(t, l, i, x, r, pane, wholeRow(row, joinedRow(rows[i], row)));
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const double further = furtherLines(l, i, pane);
    y += static_cast<float>(moved[i] + further);
    printRatio(t, l.column + 1, y, all[rows[i]].text, all[rows[i]].colour);
    // Rows 1 and 2 keep a tenth of a line below them; a row continued on
    // further lines ends on its last one, as its formula lines do, and the
    // next row follows on the next line.
    y += rows[i] < 2 && further == 0 ? kBucklingRowGap : 1.0f;
  }
}

// The deflection block: its heading, the limits and the rows. A member
// with no deflection row (a pure column, the T, the end-force mode) has no
// block at all: the limits alone, without their heading, stood as a stray
// line under the other blocks. Gives whether it printed.
bool deflectionControl(const Model& m, Canvas& t, float& y, double x, double right,
                       PaneRoom* pane) {
  const ShownRow z{m.deflectionZText, colourCode(m.deflectionZColor)};
  const ShownRow yRow{m.deflectionYText, colourCode(m.deflectionYColor)};
  if (!shown(z.text) && !shown(yRow.text)) return false;

  heading(t, true);
  t.CurrentX = x;
  t.CurrentY = y;
  t.Print("DEFLECTION CONTROL:", AfterPrint::StayOnLine);
  heading(t, false);
  t.Print(" (z: L/" + std::to_string(m.defLimitZ) + "  y: L/" +
          std::to_string(m.defLimitY) + ");");

  y += kDeflectionRowsDrop;
  t.CurrentX = x;
  t.CurrentY = y;
  // Both rows share one line, z first, unless they would pass the edge.
  for (const ShownRow* row : {&z, &yRow}) {
    if (!shown(row->text)) continue;
    const std::string formula = formulaOf(row->text, false).text;
    const bool ownLine = row == &yRow && t.CurrentX > x &&
                         t.CurrentX + t.TextWidth(formula) + ratioWidth(t, row->text) > right;
    if (ownLine) {
      y += 1;
      t.CurrentX = x;
      t.CurrentY = y;
    }
    if (pane && pane->rows) {
      const std::string whole = wholeRow(row->text, false);
      if (row == &yRow && !ownLine && shown(z.text))
        pane->rows->back().text += "      " + whole;
      else
        pane->rows->push_back({y, 1, whole});
    }
    t.Print(formula, AfterPrint::StayOnLine);
    printRatio(t, t.CurrentX, t.CurrentY, row->text, row->colour, row == &z ? "      " : "");
  }
  return true;
}

}  // namespace

void printSectionControl(const Model& m, Canvas& t, float& y, double x, int mode,
                         double right) {
  PaneRoom pane = paneRoom(t, nullptr);
  sectionControl(m, t, y, x, right, mode == 0 ? &pane : nullptr);
}

void printBucklingControl(const Model& m, Canvas& t, float& y, double x, int mode,
                          double right) {
  PaneRoom pane = paneRoom(t, nullptr);
  bucklingControl(m, t, y, x, right, mode == 0 ? &pane : nullptr);
}

void printDeflectionControl(const Model& m, Canvas& t, float& y, double x, double right) {
  deflectionControl(m, t, y, x, right, nullptr);
}

namespace {

// The texts on the result pane (its scale set): the three blocks from
// line 0.3; y ends below the last. Gives the foot of the last line.
double paneBlocks(const Model& m, Canvas& t, float& y, PaneRoom& pane) {
  y = kPaneTop;
  sectionControl(m, t, y, kPaneLeft, kPaneRight, &pane);
  // (The formulas and the red line stand a tenth below their ratios.)
  double bottom = y + kNotCheckedDrop;
  // The red line stands a tenth below its own line: the next block keeps
  // the room below it that it keeps below a ratio row (the deflection
  // block's heading, which stands on y, ran into it; the buckling block's
  // was left a tenth of a line under it).
  if (!m.notCheckedText.empty()) y = static_cast<float>(bottom);
  // A block whose first row would be cut at the foot of the part on show
  // begins below it: the part on show ends on whole rows.
  if (hasBucklingBlock(m.sectionType)) {
    if (shown(m.bucklingRow1Text) || shown(m.bucklingRow2Text) || shown(m.bucklingRow3Text))
      y = blockTop(pane, y, kBucklingRowsTop + 1);
    bucklingControl(m, t, y, kPaneLeft, kPaneRight, &pane);
    bottom = y;
  }
  if (m.deflectionControl != 0) {
    const float top = y;
    y = blockTop(pane, y, kDeflectionRowsDrop + 1);
    if (deflectionControl(m, t, y, kPaneLeft, kPaneRight, &pane))
      bottom = y + 1;
    else
      y = top;
  }
  return bottom;
}

}  // namespace

void drawResultText(const Model& m, Canvas& t, float& y) {
  const double line = plannedPane(m, t, paneBlocks).line;
  scalePane(t, line);
  PaneRoom room = paneRoom(t, nullptr);
  room.fold = t.surface().shownHeight() / line;
  paneBlocks(m, t, y, room);
}

double resultPaneHeight(const Model& m, Canvas& pane) {
  if (!m.calcErrorText.empty()) return 0;
  const PanePlan plan = plannedPane(m, pane, paneBlocks);
  // A text whose last line ends on the part on show keeps to it: the room
  // below that line is no reason to scroll.
  const double foot = plan.bottom * plan.line;
  const double shown = pane.surface().shownHeight();
  const double whole = (plan.bottom + kFootRoom) * plan.line;
  return foot <= shown ? std::min(shown, whole) : whole;
}

std::optional<std::string> resultPaneTip(const Model& m, Canvas& pane, double y) {
  if (!m.calcErrorText.empty()) return std::nullopt;
  for (const PaneRow& row : plannedPane(m, pane, paneBlocks).rows)
    if (y >= row.top && y < row.top + row.height) return row.text;
  return std::nullopt;
}

void showResults(Model& m) {
  m.reportLine = kPaneTop;
  Surface* pane = m.ui->pane(kMainWindow, kResultPane);
  if (!pane) return;
  drawResultText(m, pane->canvas(), m.reportLine);
}

void redrawResults(const Model& m, Canvas& pane) {
  // A run that ended in an error has no results to show.
  if (!m.calcErrorText.empty()) {
    pane.Cls();
    return;
  }
  float y = 0;
  drawResultText(m, pane, y);
}

}  // namespace membrix
