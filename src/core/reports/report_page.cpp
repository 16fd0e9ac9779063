#include "reports/report_page.h"

#include <cmath>
#include <limits>

#include "graphics/canvas.h"
#include "graphics/text_fit.h"
#include "model/errors.h"
#include "model/model.h"
#include "reports/fitted_text.h"

namespace membrix {

namespace {

// The probe of the average character width: 20 letters.
constexpr const char* kWidthProbe = "SmGasdfghjklpoiuytre";

// A quotient rounded to a 16-bit grid size, halves to even; a page whose
// grid does not fit (no text size, a page of no extent) is an overflow.
int16_t gridSize(double quotient) {
  if (!std::isfinite(quotient)) throw CalcFailure("arithmetic overflow");
  // nearbyint rounds in the current mode (to nearest, halves to even).
  const double n = std::nearbyint(quotient);
  if (n < std::numeric_limits<int16_t>::min() || n > std::numeric_limits<int16_t>::max())
    throw CalcFailure("arithmetic overflow");
  return static_cast<int16_t>(n);
}

// Set-up steps 1 to 7: the grid measured at 11 pt.
void measureGrid(ReportPage& p) {
  Model& m = p.m;
  Canvas& c = p.c;
  m.fontSize = 11;
  m.drawWidth = 4;
  c.Scale();  // twips
  c.FontName = "arial";
  c.FontSize = m.fontSize;
  // The page size in whole twips, as the printer gives it.
  const double pageHeight = std::round(c.Height()), pageWidth = std::round(c.Width());
  m.pageLines = gridSize(pageHeight / c.TextHeight(kReportTitle));
  m.pageColumns = gridSize(pageWidth / c.TextWidth(kWidthProbe) * 20);
  m.leftMargin = 0.1f * m.pageColumns;
  c.Scale(0, 0, m.pageColumns, m.pageLines);
  c.DrawWidth = static_cast<int16_t>(m.drawWidth + 2);
}

void textAt(Canvas& c, double x, double y, std::string_view text,
            AfterPrint after = AfterPrint::NewLine) {
  c.CurrentX = x;
  c.CurrentY = y;
  c.Print(text, after);
}

const char* subtitle(ReportKind kind) {
  return kind == ReportKind::Vortex ? "Vortex shedding according to EN 1991-1-4"
                                    : "Member Design Program incl updates til Jan 2021";
}

}  // namespace

void startPage(ReportPage& p) {
  // A copy starts from black text whatever the copy before it left.
  p.c.ForeColor = kBlack;
  measureGrid(p);
  p.m.reportLine = 2.0f;
}

namespace {

// The header's file line within `width`: the whole path, set up to two
// points smaller where it needs; a path longer still keeps its end (the
// file's name and the folders nearest it) after "...".
std::string fileLine(Canvas& c, const std::string& path, double width) {
  const std::string whole = "File: " + path;
  if (const double size = fittingSize(c, whole, width); size > 0) {
    c.FontSize = size;
    return whole;
  }
  c.FontSize = c.FontSize - 2;
  // The longest end of the path, from a character's start, that fits after
  // "File: ...", searched on its length from the shortest up (none at all
  // where not even that fits): the longer, the wider.
  auto endOf = [&](std::size_t length) {
    return "File: ..." + path.substr(characterStart(path, path.size() - length));
  };
  const std::size_t length = lastFitting(0, path.size(), [&](std::size_t n) {
    return c.TextWidth(endOf(n)) <= width;
  });
  return endOf(length);
}

// How far a header text keeps from the rule or upright that ends its cell,
// in columns of the measured grid.
constexpr double kCellMargin = 0.5;
// The smallest size a header text is set in to keep to its cell.
constexpr double kSmallestHeaderSize = 6;
// How close to the page's top a title box grown for a long text may stand,
// in lines.
constexpr double kTopRoom = 0.5;

// A cell of the title box that holds a text of the user's (the project
// name, the identification) on lines of its own: from x up to `right`,
// its first line `first` below the cell's top, its lower rule `bottom`
// below it (lines of the measured grid).
struct TextCell {
  double x, right, first, bottom;
};

// The step from one line of a cell to the next at the smallest size, the
// size of every text that needs more than a cell's two lines. The
// canvas's font size is left as it was.
double smallestStep(Canvas& c) {
  const double size = c.FontSize;
  c.FontSize = kSmallestHeaderSize;
  const double step = c.TextHeight("0");
  c.FontSize = size;
  return step;
}

// How far a cell grows for `lines` lines of its text: on more than two,
// one `step` apart, and a tenth of a line under the last.
double cellGrowth(const TextCell& cell, std::size_t lines, double step) {
  if (lines <= 2) return 0;
  const double needs = cell.first + static_cast<double>(lines) * step + 0.1;
  return std::max(0.0, needs - cell.bottom);
}

// The most lines a cell can take while it grows the box no more than
// `room` on its own (at least its two).
std::size_t mostLinesWithin(const TextCell& cell, double step, double room) {
  const double estimate = (room + cell.bottom - 0.1 - cell.first) / step;
  // No text height (an estimate of no number or of no size) takes no
  // more than two lines; no cell of a page takes a thousand.
  if (!(estimate > 2)) return 2;
  std::size_t n = static_cast<std::size_t>(std::min(estimate, 1000.0));
  while (n > 2 && cellGrowth(cell, n, step) > room) --n;
  while (n < 1000 && cellGrowth(cell, n + 1, step) <= room) ++n;
  return n;
}

// The lines of a cell's text: on the cell's two lines at its font size or
// smaller, in half points, down to the smallest size; a text longer still
// keeps its lines at that size, as many as it needs but no more than
// `most` (one more than the cell can take: those after them would never
// print). The canvas's font size is left as it was.
FittedText cellLines(Canvas& c, const TextCell& cell, std::string_view text, std::size_t most) {
  const double width = cell.right - cell.x;
  return fitTextWhole(c, text, width, width, 2, kSmallestHeaderSize, most);
}

// The lines of the project cell and of the identification cell: every
// line each needs where both together grow the box no more than the room
// above it; else each its two lines (or the fewer it needs), then one
// more to each that needs more, in turn, as long as both together stay
// within the room. A long name thus leaves a long identification its
// share, and a text that needs few lines leaves the other the rest.
struct SharedLines {
  std::size_t project = 0, ident = 0;
};
SharedLines shareTheRoom(const TextCell& project, std::size_t projectNeeds, const TextCell& ident,
                         std::size_t identNeeds, double step, double room) {
  auto growth = [&](std::size_t p, std::size_t i) {
    return cellGrowth(project, p, step) + cellGrowth(ident, i, step);
  };
  if (growth(projectNeeds, identNeeds) <= room) return {projectNeeds, identNeeds};
  SharedLines kept{std::min<std::size_t>(projectNeeds, 2), std::min<std::size_t>(identNeeds, 2)};
  for (bool more = true; more;) {
    more = false;
    if (kept.project < projectNeeds && growth(kept.project + 1, kept.ident) <= room) {
      ++kept.project;
      more = true;
    }
    if (kept.ident < identNeeds && growth(kept.project, kept.ident + 1) <= room) {
      ++kept.ident;
      more = true;
    }
  }
  return kept;
}

// A cell's text on the `kept` lines the room gave it: as it was set out
// where it needs no more, else at the smallest size, cut between words at
// its last line, which ends with "...". The canvas's font size is left as
// it was.
FittedText keptLines(Canvas& c, const TextCell& cell, std::string_view text, FittedText fitted,
                     std::size_t kept) {
  if (fitted.lines.size() <= kept) return fitted;
  const double size = c.FontSize;
  c.FontSize = kSmallestHeaderSize;
  const double width = cell.right - cell.x;
  FittedText cut = cutBetweenWords(c, text, width, width, kept);
  c.FontSize = size;
  return cut;
}

// The lines of a cell from (x, first): two at `first` and `second`, more
// one line of their size apart from `first`.
void cellText(Canvas& c, double x, double first, double second, const FittedText& fitted) {
  const double size = c.FontSize;
  c.FontSize = fitted.size;
  const double step = c.TextHeight("0");
  const bool more = fitted.lines.size() > 2;
  for (std::size_t k = 0; k < fitted.lines.size(); ++k) {
    const double y = more ? first + static_cast<double>(k) * step : k == 0 ? first : second;
    if (!fitted.lines[k].empty()) textAt(c, x, y, fitted.lines[k]);
  }
  c.FontSize = size;
}

// A one-line text of a cell from (x, y), or from where the print position
// stands when x is negative, up to `right`: set smaller where it needs, in
// half points down to the smallest size; the program's own short texts
// (the date, the page number) are never cut.
void cellLine(Canvas& c, double x, double y, double right, std::string_view text,
              AfterPrint after = AfterPrint::NewLine) {
  const double size = c.FontSize;
  if (x >= 0) c.CurrentX = x;
  c.CurrentY = y;
  const double room = right - c.CurrentX;
  while (c.FontSize - 0.5 >= kSmallestHeaderSize - 1e-9 && c.TextWidth(text) > room)
    c.FontSize = c.FontSize - 0.5;
  c.Print(text, after);
  c.FontSize = size;
}

}  // namespace

void printPageHeader(ReportPage& p, ReportKind kind) {
  const Model& m = p.m;
  Canvas& c = p.c;
  const double lm = m.leftMargin, right = frameRight(m);
  // The first lines of the project and identification cells stand a
  // twentieth of the title box's line below their rules.
  const double lead = 0.05 * m.reportLine;

  // The project name and the identification each on the two lines of its
  // cell, broken between words. (Cut by character count, at character 45
  // and 105 of the name, the name broke inside a word and lost its end.) A
  // text too long for two lines even at the smallest size goes on on
  // further lines, its cell, and the box with it, growing by them up into
  // the margin above the box, as far as half a line from the page's top.
  // The box never grows down: the page's calculation below it must print
  // whole on its one page, above its foot, whatever the header's texts.
  // (Grown down, the box pushed the calculation past the foot, and a name
  // of a few thousand characters left the page without it.) Where the two
  // texts need more lines than that room gives, they share it, and a text
  // that does not fit its share is cut at its last line with "...": the
  // window and the file keep it whole.
  c.FontSize = 8;
  const TextCell projectCell{lm + 43, lm + 88 - kCellMargin, lead, 2.0};
  const TextCell identCell{lm + 47, lm + 80 - kCellMargin, lead, 1.8};
  const double room = m.reportLine - kTopRoom;
  const double step = smallestStep(c);
  FittedText project = cellLines(c, projectCell, m.projectName,
                                 mostLinesWithin(projectCell, step, room) + 1);
  FittedText ident =
      cellLines(c, identCell, m.identification, mostLinesWithin(identCell, step, room) + 1);
  const SharedLines kept = shareTheRoom(projectCell, project.lines.size(), identCell,
                                        ident.lines.size(), step, room);
  project = keptLines(c, projectCell, m.projectName, std::move(project), kept.project);
  ident = keptLines(c, identCell, m.identification, std::move(ident), kept.ident);
  const double projectGrowth = cellGrowth(projectCell, project.lines.size(), step);
  const double up = projectGrowth + cellGrowth(identCell, ident.lines.size(), step);

  // The box's top, the identification row's top (below the project row as
  // far as it grew) and the file row's top, where it always stands.
  const double rl = m.reportLine - up;
  const double row2 = rl + 2.0 + projectGrowth;
  const double row3 = rl + 3.8 + up;
  const double projectTop = rl + lead, identTop = row2 + lead;

  c.FillStyle = fill_style::Transparent;
  c.LineBox(lm, rl, lm + 0.85 * m.pageColumns, row3 + 1.0);
  // Under the title; under project and page; between date and time; above
  // the file line; right of the title cell; left of date and time; left of
  // the page number.
  c.Line(lm, rl + 1.4, lm + 37, rl + 1.4);
  c.Line(lm + 37, row2, right, row2);
  c.Line(lm + 80, row2 + 0.9, right, row2 + 0.9);
  c.Line(lm, row3, right, row3);
  c.Line(lm + 37, rl, lm + 37, row3);
  c.Line(lm + 80, row2, lm + 80, row3);
  c.Line(lm + 88, rl, lm + 88, row2);

  // Every text half a column inside its cell: the title cell ends at lm +
  // 37, the page, date and time cells at the frame. (The date and the time
  // touched the frame line.)
  const double titleEnd = lm + 37 - kCellMargin, frameEnd = right - kCellMargin;
  c.FontSize = 15;
  c.FontBold = true;
  textAt(c, lm + 0.5, rl, kReportTitle, AfterPrint::StayOnLine);
  if (kind == ReportKind::Vortex) {
    c.FontBold = false;
  } else {
    // The annex part of the program title, bold, where the title ended.
    c.FontSize = m.fontSize - 3;
    cellLine(c, -1, rl + 0.5, titleEnd, m.annexSuffix);
    c.FontBold = false;
  }
  c.FontSize = 8;
  cellLine(c, lm + 0.5, rl + 1.5, titleEnd, subtitle(kind));
  cellLine(c, lm + 0.5, rl + 2.2, titleEnd, "Version 1.3.1 ");

  textAt(c, lm + 37.5, projectTop, "Project: ", AfterPrint::StayOnLine);
  cellText(c, projectCell.x, projectTop, rl + 1.0, project);
  textAt(c, lm + 37.5, identTop, "Identification: ", AfterPrint::StayOnLine);
  cellText(c, identCell.x, identTop, row2 + 1.0, ident);

  cellLine(c, lm + 88.5, projectTop, frameEnd, "Page:");
  c.FontSize = m.fontSize - 2;
  cellLine(c, lm + 88.5, rl + 0.9, frameEnd, "1/1");
  c.FontSize = m.fontSize - 3;
  cellLine(c, lm + 80.5, row2 + 0.1, frameEnd, "Date: " + p.time.date);
  cellLine(c, lm + 80.5, row2 + 1.0, frameEnd,
           "Time: " + std::to_string(p.time.hour) + ":" + std::to_string(p.time.minute));
  c.FontSize = m.fontSize - 3;
  // The path as stored: on a file system that tells the cases apart a
  // lower-cased path would name another file.
  textAt(c, lm + 0.5, row3 + 0.1, fileLine(c, m.projectPath, frameEnd - (lm + 0.5)));
}

void propertyGrid(ReportPage& p) {
  Model& m = p.m;
  measureGrid(p);
  m.block1LabelX = m.leftMargin;
  m.block1EqualsX = m.block1LabelX + 8;
  m.block1ValueX = m.block1EqualsX + 16;
  m.block2LabelX = m.block1ValueX + 20;
  m.block2EqualsX = m.block2LabelX + 8;
  m.block2ValueX = m.block2EqualsX + 14;
  // A third column from the right edge, for the blocks that print one;
  // none does, and the texts of column 2 run on to the frame.
  m.block3ValueX = m.pageColumns - 12;
  m.block3EqualsX = m.block3ValueX - 12;
  m.block3LabelX = m.block3EqualsX - 6;
  p.columns = 2;
  // Below the title box, which never grows down.
  m.reportLine = m.reportLine + 6;
}

void fixedGrid(ReportPage& p, ReportKind kind) {
  Model& m = p.m;
  m.leftMargin = 13.6f;
  m.pageLines = 88;
  m.pageColumns = 136;
  p.c.Scale(0, 0, m.pageColumns, m.pageLines);
  p.c.DrawWidth = m.drawWidth;
  // Each stop from the one before, in single precision.
  m.block1LabelX = m.leftMargin;
  m.block1EqualsX = m.block1LabelX + 6;
  m.block1ValueX = m.block1EqualsX + 12;
  m.block1ExtraX = kind == ReportKind::Vortex ? m.block1ValueX + 6 + 2 : m.block1ValueX + 6;
  m.block2LabelX = m.block1ValueX + 12 + 2;
  m.block2EqualsX = m.block2LabelX + 6;
  m.block2ValueX = m.block2EqualsX + 12;
  m.block3LabelX = m.block2ValueX + 12 - 3;
  m.block3EqualsX = m.block3LabelX + 6;
  m.block3ValueX = m.block3EqualsX + 12;
  m.block4LabelX = m.block3ValueX + 12 - 2;
  m.block4EqualsX = m.block4LabelX + 6 + 2;
  m.block4ValueX = m.block4EqualsX + 12;
  if (kind == ReportKind::Vortex) m.rightEdge = 0.95f * m.pageColumns;
  m.fontSize = 8;
  // Below the title box, which never grows down.
  m.reportLine = m.reportLine + 8;
}

double frameRight(const Model& m) { return 0.95 * m.pageColumns; }

StopSet stopSet(const ReportPage& p, int set) {
  const Model& m = p.m;
  // Up to the next column where it begins right of this one's values and
  // the page prints it.
  auto before = [&](float value, float nextLabel, int next = 2) {
    return nextLabel > value && next <= p.columns ? double(nextLabel) : frameRight(m);
  };
  switch (set) {
    case 0:
      return {m.leftMargin, m.leftMargin, m.leftMargin, before(m.leftMargin, m.block2LabelX)};
    case 1:
      return {m.block1LabelX, m.block1EqualsX, m.block1ValueX,
              before(m.block1ValueX, m.block2LabelX)};
    case 2:
      return {m.block2LabelX, m.block2EqualsX, m.block2ValueX,
              before(m.block2ValueX, m.block3LabelX, 3)};
    case 3:
      return {m.block3LabelX, m.block3EqualsX, m.block3ValueX,
              before(m.block3ValueX, m.block4LabelX, 4)};
    case 4: return {m.block4LabelX, m.block4EqualsX, m.block4ValueX, frameRight(m)};
    case kWideFirstColumn:
      return {m.block1LabelX, m.block1EqualsX, m.block1ExtraX,
              before(m.block1ExtraX, m.block2LabelX)};
    case kVortexColumn: return {m.block1LabelX, m.block1ExtraX, m.block2EqualsX, frameRight(m)};
    default: throw CalcFailure("stop set " + std::to_string(set) + " outside 0 to 6");
  }
}

void printRightAligned(Canvas& c, float x, std::string_view text) {
  c.CurrentX = x - c.TextWidth(text);
  c.Print(text, AfterPrint::StayOnLine);
}

}  // namespace membrix
