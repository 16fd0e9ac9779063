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

// Where a row of the result pane stands (the top of its first line and
// its height, user units) and the whole row (the pane's tooltip).
struct PaneRow {
  double top = 0;
  double height = 1;
  std::string text;
};

// How the result pane sets out a text too wide for its room: the smallest
// readable font size, and the step from one line of a continued row to the
// next (one line of its font, as close as the lines can stand); where it
// stands each row.
struct PaneRoom {
  double readable = 0;
  double pitch = 1;
  std::vector<PaneRow>* rows = nullptr;
};

// The step down to a row's next line: the pane's pitch, a line on the page.
double pitchOf(const PaneRoom* pane) { return pane ? pane->pitch : 1.0; }

// Capitals of a 10 px em stand about 7 px high (Arial): the smallest text
// the pane sets a formula in. At 96 dpi that is 7.5 points, so that the
// pane's own 8 points are never set smaller there.
constexpr double kReadableEmPixels = 10;

double readableSize(Canvas& t) {
  const double dpi = t.surface().dotsPerInch();
  return dpi > 0 ? std::min(t.FontSize, kReadableEmPixels * 72 / dpi) : t.FontSize;
}

// Whether every line stands inside its room: the first `first` wide, the
// others `next`.
bool linesFit(const Canvas& t, const std::vector<std::string>& lines, double first,
              double next) {
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (t.TextWidth(lines[k]) > (k == 0 ? first : next)) return false;
  return true;
}

// The pane's room for a text too wide for it: readable sizes only, and
// continued rows at one line of the pane's font (never more than a unit).
PaneRoom paneRoom(Canvas& t, std::vector<PaneRow>* rows) {
  return {readableSize(t), std::min(1.0, t.TextHeight("0")), rows};
}

FormulaLayout layOut(Canvas& t, const std::vector<FormulaText>& formulas,
                     const std::vector<const ResultRow*>& rows, double x, double right,
                     PaneRoom* pane) {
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
    const double next = room - kContinuationIndent;
    t.FontSize = size;
    if (!capped || t.TextWidth(f.text) <= room) {
      l.lines.push_back({f.text});
      l.sizes.push_back(size);
      continue;
    }
    if (!pane) {
      // The page: a narrower font first (a page has no line to spare for
      // a second one); too long even so, one point smaller on further
      // lines.
      if (const double fitting = fittingSize(t, f.text, room); fitting > 0) {
        l.sizes.push_back(fitting);
        l.lines.push_back({f.text});
        continue;
      }
      t.FontSize = size - 1;
      l.sizes.push_back(t.FontSize);
      l.lines.push_back(formulaLines(t, f.text, f.numbersFrom, room, next));
      continue;
    }
    // The pane: a narrower font while it stays readable; else at its own
    // size on further lines (a pane whose text grows past its foot
    // scrolls), their pieces at the readable size where one is still too
    // wide. Never cut: every number stays on the pane.
    const double fitting = fittingSize(t, f.text, room);
    if (fitting > 0 && fitting >= pane->readable) {
      l.sizes.push_back(fitting);
      l.lines.push_back({f.text});
      continue;
    }
    std::vector<std::string> lines = formulaLines(t, f.text, f.numbersFrom, room, next);
    if (!linesFit(t, lines, room, next)) {
      t.FontSize = std::min(size, pane->readable);
      lines = formulaLines(t, f.text, f.numbersFrom, room, next);
    }
    l.sizes.push_back(t.FontSize);
    l.lines.push_back(std::move(lines));
  }
  t.FontSize = size;
  return l;
}

// How far below its first line a row's last line stands.
double furtherLines(const FormulaLayout& l, std::size_t i, const PaneRoom* pane) {
  return static_cast<double>(l.lines[i].size() - 1) * pitchOf(pane);
}

// Prints a row's formula lines from line r (a narrower font standing on
// the line as the body's does; further lines a pitch apart); r ends below
// them. On the pane, where the row stands is noted with its whole text.
void printFormula(Canvas& t, const FormulaLayout& l, std::size_t i, double x, double& r,
                  PaneRoom* pane = nullptr, std::string whole = {}) {
  const double further = furtherLines(l, i, pane);
  if (pane && pane->rows) pane->rows->push_back({r, further + 1, std::move(whole)});
  const double size = t.FontSize;
  const double drop = lineDrop(t, size, l.sizes[i]);
  t.FontSize = l.sizes[i];
  for (std::size_t k = 0; k < l.lines[i].size(); ++k)
    printAt(t, k == 0 ? x : x + kContinuationIndent, r + drop + double(k) * pitchOf(pane),
            l.lines[i][k]);
  r += further + 1;
  t.FontSize = size;
}

// A text from (x, y) that must end by `right`: in a narrower font where
// needed; where even that is too wide, one point smaller and continued on
// the next lines between words (the page). The pane sets it smaller only
// while it stays readable, else continues it at its own size. Gives how
// far below its first line its last line stands.
double printWithin(Canvas& t, double x, double y, const std::string& text, double right,
                   PaneRoom* pane) {
  const double size = t.FontSize;
  const double width = right - x;
  const double fitting = fittingSize(t, text, width);
  std::vector<std::string> lines = {text};
  if (!pane) {
    t.FontSize = fitting > 0 ? fitting : size - 1;
    if (fitting == 0) lines = breakLines(t, wordPieces(text), width, width);
  } else if (fitting > 0 && fitting >= pane->readable) {
    t.FontSize = fitting;
  } else {
    lines = breakLines(t, wordPieces(text), width, width);
  }
  const double further = static_cast<double>(lines.size() - 1) * pitchOf(pane);
  if (pane && pane->rows) pane->rows->push_back({y, further + 1, text});
  const double drop = lineDrop(t, size, t.FontSize);
  for (std::size_t k = 0; k < lines.size(); ++k)
    printAt(t, x, y + drop + double(k) * pitchOf(pane), lines[k]);
  t.FontSize = size;
  return further;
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

namespace {

// The blocks, on the pane when `pane` is given, else on the printed page.
void sectionControl(const Model& m, Canvas& t, float& y, double x, double right,
                    PaneRoom* pane) {
  if (pane) {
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
  const FormulaLayout l = layOut(t, formulas, texts, x, right, pane);

  double r = y + 1.2;
  for (std::size_t i = 0; i < rows.size(); ++i)
    printFormula(t, l, i, x, r, pane, wholeRow(rows[i].text, false));
  y += 1.1f;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    y += static_cast<float>(furtherLines(l, i, pane));
    printRatio(t, l.column + 1, y, rows[i]);
    y += 1;
  }
  // What the section does not check: in bold red like a failing ratio, on
  // the line of a formula, with no ratio; inside the edge as a formula is.
  if (!m.notCheckedText.empty()) {
    t.FontBold = true;
    t.ForeColor = paletteColour(kColorRed);
    y += static_cast<float>(printWithin(t, x, y + 0.1, m.notCheckedText, right, pane));
    t.ForeColor = paletteColour(0);
    t.FontBold = false;
    y += 1;
  }
}

void bucklingControl(const Model& m, Canvas& t, float& y, double x, double right,
                     PaneRoom* pane) {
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
  const FormulaLayout l = layOut(t, formulas, texts, x, right, pane);

  double r = y + 1.3;
  y = static_cast<float>(r);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ResultRow& row = all[rows[i]].text;
    printFormula(t, l, i, x, r, pane, wholeRow(row, joinedRow(rows[i], row)));
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const double further = furtherLines(l, i, pane);
    y += static_cast<float>(further);
    printRatio(t, l.column + 1, y, all[rows[i]]);
    // Rows 1 and 2 keep a tenth of a line below them; a row continued on
    // further lines ends on its last one, as its formula lines do, and the
    // next row follows on the next line.
    y += rows[i] < 2 && further == 0 ? 1.1f : 1.0f;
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

  y += 1.1f;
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
    printRatio(t, t.CurrentX, t.CurrentY, *row, row == &z ? "      " : "");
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

// The result pane: 100 units across, one unit down per line; the texts
// from x = 1, none past 99.
constexpr double kPaneLeft = 1, kPaneRight = 99, kPaneLines = 12;
// Room left below the last line, clear of the pane's edge.
constexpr double kFootRoom = 0.2;

// The texts on the result pane (its scale set): the three blocks from
// line 0.3; y ends below the last. Gives the foot of the last line.
double paneBlocks(const Model& m, Canvas& t, float& y, PaneRoom& pane) {
  y = 0.3f;
  sectionControl(m, t, y, kPaneLeft, kPaneRight, &pane);
  // (The formulas and the red line stand a tenth below their ratios.)
  double bottom = y + 0.1;
  if (hasBucklingBlock(m.sectionType)) {
    bucklingControl(m, t, y, kPaneLeft, kPaneRight, &pane);
    bottom = y;
  }
  if (m.deflectionControl != 0 && deflectionControl(m, t, y, kPaneLeft, kPaneRight, &pane))
    bottom = y + 1;
  return bottom;
}

// The pane's scale with lines `line` device units high, from its top.
void scalePane(Canvas& t, double line) {
  t.Scale(0, 0, 100, t.surface().height() / line);
}

// A surface that measures texts as the pane does and draws nothing.
class MeasuringSurface final : public BlankSurface {
 public:
  explicit MeasuringSurface(Surface& pane) : pane_(pane) {}
  double width() const override { return pane_.width(); }
  double height() const override { return pane_.height(); }
  double shownHeight() const override { return pane_.shownHeight(); }
  double dotsPerInch() const override { return pane_.dotsPerInch(); }
  double textWidth(std::string_view text, const Font& font) override {
    return pane_.textWidth(text, font);
  }
  double lineHeight(const Font& font) override { return pane_.lineHeight(font); }

 private:
  Surface& pane_;
};

// The pane's rows, where they stand, and the foot of its last line, with
// lines `line` device units high, worked out on a canvas that draws
// nothing.
struct PanePlan {
  double line = 0;
  double bottom = 0;
  std::vector<PaneRow> rows;
};

PanePlan planPane(const Model& m, Canvas& pane, double line) {
  MeasuringSurface probe(pane.surface());
  Canvas& t = probe.canvas();
  t.FontName = pane.FontName;
  t.FontSize = pane.FontSize;
  t.FontBold = pane.FontBold;
  t.FontItalic = pane.FontItalic;
  t.FontUnderline = pane.FontUnderline;
  PanePlan plan;
  plan.line = line;
  float y = 0;
  scalePane(t, line);
  PaneRoom room = paneRoom(t, &plan.rows);
  plan.bottom = paneBlocks(m, t, y, room);
  return plan;
}

// The pane's lines: a twelfth of the part on show; where the text needs
// more than those 12, one line of the pane's font (single-spaced, as close
// as lines can stand), and it scrolls where even that is too tall.
PanePlan plannedPane(const Model& m, Canvas& pane) {
  Surface& s = pane.surface();
  const double twelfth = s.shownHeight() / kPaneLines;
  PanePlan plan = planPane(m, pane, twelfth);
  Font body = pane.font();
  body.bold = body.underline = false;
  const double single = s.lineHeight(body);
  if (plan.bottom + kFootRoom <= kPaneLines || single <= 0 || single >= twelfth) return plan;
  return planPane(m, pane, single);
}

}  // namespace

void drawResultText(const Model& m, Canvas& t, float& y) {
  scalePane(t, plannedPane(m, t).line);
  PaneRoom room = paneRoom(t, nullptr);
  paneBlocks(m, t, y, room);
}

double resultPaneHeight(const Model& m, Canvas& pane) {
  if (!m.calcErrorText.empty()) return 0;
  const PanePlan plan = plannedPane(m, pane);
  // A text whose last line ends on the part on show keeps to it: the room
  // below that line is no reason to scroll.
  const double foot = plan.bottom * plan.line;
  const double shown = pane.surface().shownHeight();
  const double whole = (plan.bottom + kFootRoom) * plan.line;
  return foot <= shown ? std::min(shown, whole) : whole;
}

std::optional<std::string> resultPaneTip(const Model& m, Canvas& pane, double y) {
  if (!m.calcErrorText.empty()) return std::nullopt;
  for (const PaneRow& row : plannedPane(m, pane).rows)
    if (y >= row.top && y < row.top + row.height) return row.text;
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
