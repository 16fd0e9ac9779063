#include "graphics/result_text_layout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "checks/result_row.h"
#include "graphics/canvas.h"
#include "graphics/colour.h"
#include "graphics/text_fit.h"

namespace membrix {
namespace {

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

// The pane's plan with lines `line` device units high.
PanePlan planPane(const Model& m, Canvas& pane, double line, PaneBlocks blocks) {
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
  room.fold = pane.surface().shownHeight() / line;
  plan.bottom = blocks(m, t, y, room);
  return plan;
}

// The page sets a block's formulas in one size: where one of them needs a
// smaller font (or continues on further lines, one point smaller), every
// row of the block takes the smallest size any of them takes, and a row
// too long for its room even so continues on further lines in it. (Rows of
// 7 to 8 points stood beside rows of 9 in one block.)
void sameSizeOnThePage(Canvas& t, const std::vector<FormulaText>& formulas, double room,
                       FormulaLayout& l) {
  if (l.sizes.empty()) return;
  const double smallest = *std::min_element(l.sizes.begin(), l.sizes.end());
  const double kept = t.FontSize;
  t.FontSize = smallest;
  for (std::size_t i = 0; i < formulas.size(); ++i) {
    if (l.sizes[i] == smallest) continue;
    l.sizes[i] = smallest;
    l.lines[i] = t.TextWidth(formulas[i].text) <= room
                     ? std::vector<std::string>{formulas[i].text}
                     : formulaLines(t, formulas[i].text, formulas[i].numbersFrom, room,
                                    room - kContinuationIndent);
  }
  t.FontSize = kept;
}

}  // namespace

PanePlan plannedPane(const Model& m, Canvas& pane, PaneBlocks blocks) {
  Surface& s = pane.surface();
  const double twelfth = s.shownHeight() / kPaneLines;
  Font body = pane.font();
  body.bold = body.underline = false;
  const double single = s.lineHeight(body);
  // Lines never stand closer than a line of the pane's font: on a pane too
  // low for 12 of them (the main window at its first size) a twelfth set
  // them into each other, a bold line over the heading below it. They stand
  // a line of the font apart then, and the pane scrolls what needs more.
  if (single > twelfth) return planPane(m, pane, single, blocks);
  PanePlan plan = planPane(m, pane, twelfth, blocks);
  if (plan.bottom + kFootRoom <= kPaneLines || single <= 0 || single == twelfth) return plan;
  return planPane(m, pane, single, blocks);
}

void scalePane(Canvas& t, double line) {
  t.Scale(0, 0, 100, t.surface().height() / line);
}

PaneRoom paneRoom(Canvas& t, std::vector<PaneRow>* rows) {
  return {readableSize(t), std::min(1.0, t.TextHeight("0")), rows};
}

float blockTop(const PaneRoom& pane, float y, double firstRowFoot) {
  const bool across = pane.fold > 0 && y < pane.fold && y + firstRowFoot > pane.fold;
  return across ? static_cast<float>(pane.fold) : y;
}

void printAt(Canvas& t, double x, double y, const std::string& text) {
  t.CurrentX = x;
  t.CurrentY = y;
  t.Print(text, AfterPrint::StayOnLine);
}

void heading(Canvas& t, bool on) {
  t.FontBold = on;
  t.FontUnderline = on;
}

void printRatio(Canvas& t, double x, double y, const ResultRow& row, int colour,
                const std::string& commentEnd) {
  t.CurrentX = x;
  t.CurrentY = y;
  t.FontBold = true;
  t.ForeColor = paletteColour(colour);
  t.Print(row[3], AfterPrint::StayOnLine);
  t.ForeColor = paletteColour(0);
  t.FontBold = false;
  t.Print(row[4] + commentEnd, AfterPrint::StayOnLine);
}

double ratioWidth(Canvas& t, const ResultRow& row) {
  t.FontBold = true;
  const double ratio = t.TextWidth(row[3]);
  t.FontBold = false;
  return ratio + t.TextWidth(row[4]);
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
  if (!pane) sameSizeOnThePage(t, formulas, l.column - x, l);
  t.FontSize = size;
  return l;
}

double furtherLines(const FormulaLayout& l, std::size_t i, const PaneRoom* pane) {
  return static_cast<double>(l.lines[i].size() - 1) * pitchOf(pane);
}

void printFormula(Canvas& t, const FormulaLayout& l, std::size_t i, double x, double& r,
                  PaneRoom* pane, std::string whole) {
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

void printWordLines(Canvas& t, float& y, double x, double right,
                    const std::vector<std::string>& words) {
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

}  // namespace membrix
