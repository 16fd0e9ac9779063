#include "reports/stab_report.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "analysis/load_tables.h"
#include "base/number_format.h"
#include "checks/result_row.h"
#include "checks/settings_in_use.h"
#include "graphics/axial_force.h"
#include "graphics/canvas.h"
#include "graphics/endforce_diagram.h"
#include "graphics/load_diagram.h"
#include "graphics/member_elevation.h"
#include "graphics/result_diagram.h"
#include "graphics/result_text.h"
#include "model/model.h"
#include "reports/prop_groups.h"
#include "reports/report_page.h"
#include "reports/section_figure.h"
#include "reports/section_blocks.h"
#include "reports/stab_loading.h"
#include "reports/stab_modal.h"
#include "reports/stab_parameters.h"

namespace membrix {

namespace {

bool typeIn(int16_t t, std::initializer_list<std::pair<int16_t, int16_t>> ranges) {
  for (const auto& [first, last] : ranges)
    if (t >= first && t <= last) return true;
  return false;
}

// The class of EN 1990 as the chosen annex names it.
bool annexHasClass(const Model& m) {
  const int16_t a = m.nationalAnnex;
  return a == annex::NO || a == annex::SW || a == annex::DK || a == annex::FI;
}
std::string annexClassText(const Model& m) {
  const std::string n = std::to_string(m.safetyClass);
  switch (m.nationalAnnex) {
    case annex::NO: return std::string("Reliability Class: ") + (m.safetyClass == 1 ? "1" : "2-4");
    case annex::SW: return "Safety Class: " + n;
    case annex::DK: return "Consequences Class: " + n;
    case annex::FI: return "Reliability Class: " + n;
    default: return {};
  }
}

std::string partialFactors(const Model& m) {
  return fmt(m, m.gammaM0, "#.00") + "/" + fmt(m, m.gammaM1, "#.00");
}

// The notes of the design settings, one after the other from block2LabelX:
// elastic design of class 1 and 2 sections (not for the angles and the T),
// then flange or web buckling not taken into account (not for the angles,
// the tube and the general profile).
std::string designNotes(const Model& m) {
  const int16_t t = m.sectionType;
  std::string notes;
  if (typeIn(t, {{1, 9}, {12, 25}, {27, 103}}) && elasticDesignSet(m))
    notes = "Cross Section Class 1-2: Elastic design   ";
  if (typeIn(t, {{1, 9}, {12, 30}, {51, 103}})) {
    if (webAndFlangeBucklingIgnored(m))
      notes += " Flange/Web buckling not taken into account";
    else if (onlyWebBucklingIgnored(m))
      notes += " Web buckling not taken into account";
    else if (onlyFlangeBucklingIgnored(m))
      notes += " Flange buckling not taken into account";
  }
  return notes;
}
bool hasDesignNotes(const Model& m) { return !designNotes(m).empty(); }

constexpr ReportRow kGeneralRows[] = {
    bandHeadingRow(kSameLine, 0, "General: "),
    rightRow(add(1), kWideFirstColumn, "Material: ", gradeName),
    valueRow(kSameLine, 2, "fy", &Model::fy, "###", "MPa"),
    valueRow(kSameLine, 3, "E", &Model::E, "##.0", "MPa"),
    textRow(kSameLine, 4, "", annexClassText).only(annexHasClass),
    rightRow(add(1), kWideFirstColumn, "gm0/gm1 =", partialFactors),
    textRow(kSameLine, 2, "", designNotes).only(hasDesignNotes),
};

bool hasSpringRestraint(const Model& m) {
  return m.supportCase == support::SpringSpring || m.supportCase == support::PinnedSpring;
}
// The families whose end posts the shear buckling check considers; the
// channels UPE and UNP, angles, T, flat bar, tube and general profile have
// no end-support row.
bool printsEndSupports(const Model& m) {
  return typeIn(m.sectionType, {{1, 4}, {6, 9}, {15, 15}, {21, 25}, {27, 27}, {51, 56}, {101, 103}});
}

// Under the member's elevation, each on a line of its own.
constexpr ReportRow kGeometryRows[] = {
    rightRow(kSameLine, 1, "Spring restraint:", &Model::springRestraint, "00", "%")
        .only(hasSpringRestraint)
        .then(add(1)),
    textRow(kSameLine, 1, "End Supports: ", endPostText).only(printsEndSupports).then(add(1)),
    textRow(kSameLine, 1, "Web stiffener: c/c ", &Model::aStiffener, "##0 mm")
        .only(hasWebStiffeners)
        .then(add(1)),
};

// Where a rule goes under the last line of text above it: a line and a
// little below that line's top.
constexpr float kLineBelowText = 1.2f;

// The member's elevation and the diagrams of the geometry band at nine
// tenths of the size their drawing scales give them (their scales that
// much larger), in their places. (At full size the fullest pages ran past
// the page's foot.)
constexpr double kDrawingShare = 0.9;
// The lower edge of the elevation's frame, in lines below the band's
// heading.
constexpr float kElevationBottom = 6.0f;

// A rule across the body on a line: from the left margin to half a margin
// short of the right edge.
void printRule(ReportPage& p, double line) {
  p.c.Line(p.m.leftMargin, line, p.m.pageColumns - 0.5 * p.m.leftMargin, line);
}

// Where the section band's figure stands, in lines from the band's first
// line: its box from 1.5 lines below it (lower by each further line of
// the designation) down to 11.5. (An 11-line box down to 12.5, and the
// band never less than 13.5 lines high, left the fullest pages running
// past the page's foot.)
constexpr float kFigureTop = 1.5f;
constexpr float kFigureBottom = 11.5f;
// The outline to scale spans a tenth of the page's width in a box of 11
// lines, its bounding box centred in the box: its share of the box stays
// the same in a smaller one.
constexpr double kOutlineBoxLines = 11;

// The figure's box, square in millimetres, at the left margin from line
// `top` to line `bottom`.
void printSectionFigure(ReportPage& p, float top, float bottom) {
  Model& m = p.m;
  Canvas& c = p.c;
  c.setScaleMode(scale_mode::Millimetres);
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  const double lines = bottom - top;
  m.sketchX = static_cast<float>(W * (m.leftMargin / m.pageColumns));
  m.sketchY = static_cast<float>(H * (top / m.pageLines));
  m.sketchHeight = static_cast<float>(H * (lines / m.pageLines));
  m.sketchWidth = m.sketchHeight;
  // The outline's scale (0, 0)-(10 s, 14.21 s) for the 11-line box, in
  // proportion for a smaller one; its centre on the box's.
  const double k = kOutlineBoxLines / lines;
  const double width = 10 * k, height = 14.21 * k;
  const double centreX = width * (m.sketchX + 0.5 * m.sketchWidth) / W;
  const double centreY = height * (m.sketchY + 0.5 * m.sketchHeight) / H;
  printFigureInBox(p, {width, height, centreX, centreY});
}

}  // namespace

void printGeneralBand(ReportPage& p) {
  printRows(p, kGeneralRows);
  p.m.reportLine += 1;
  printRule(p, p.m.reportLine + 0.5);
  p.m.reportLine += 1;
}

void printSectionBand(ReportPage& p, std::span<const ReportRow> block) {
  Model& m = p.m;
  Canvas& c = p.c;
  const float firstLine = m.reportLine;
  // The grid and the body font, as the block finds them (and as it
  // measures its designation, which may take a second line above the
  // figure).
  auto bodyFont = [&] {
    c.Scale();
    c.Scale(0, 0, m.pageColumns, m.pageLines);
    c.FontName = "arial";
    c.FontSize = m.fontSize;
    c.FontBold = c.FontItalic = c.FontUnderline = false;
  };
  bodyFont();
  const int designationLines = block.empty() ? 1 : bandValueLines(p, block.front());
  const float figureBottom = firstLine + kFigureBottom;
  printSectionFigure(p, firstLine + kFigureTop + static_cast<float>(designationLines - 1),
                     figureBottom);
  bodyFont();

  p.lowestLine = firstLine;
  printRows(p, block);
  // The rule half a line below the figure, and below every line of the
  // block's columns (whichever line the block's own counter ends on).
  m.reportLine = std::max(figureBottom + 0.5f, p.lowestLine + kLineBelowText);
  printRule(p, m.reportLine);
  m.reportLine += 0.5f;
}

float printGeometryBand(ReportPage& p) {
  Model& m = p.m;
  Canvas& c = p.c;
  const float geometryTop = m.reportLine;
  const ReportRow heading[] = {bandHeadingRow(kSameLine, 1, "Geometry/Loading:")};
  printRows(p, heading);

  // The elevation in a drawing scale 3800 wide and 5000 high over the
  // printable area (each divided by the drawing share), y growing upward,
  // its frame's lower-left corner at the left margin 6 lines below the
  // heading.
  const double width = 3800 / kDrawingShare, height = 5000 / kDrawingShare;
  c.setScaleLeft(0);
  c.setScaleTop(height);
  c.setScaleWidth(width);
  c.setScaleHeight(-height);
  m.reportLine += kElevationBottom;
  const double y0 = (m.pageLines - m.reportLine) / m.pageLines * height;
  const double x0 = c.ScaleWidth() * (m.leftMargin / m.pageColumns);
  drawMember(m, c, x0, y0, 1);
  c.Scale(0, 0, m.pageColumns, m.pageLines);

  m.reportLine += 0.5f;
  printRows(p, kGeometryRows);
  if (m.loadMode == kLoadModeMemberLoads) printStabLoading(p);
  return geometryTop;
}

void printDiagramBand(ReportPage& p, float geometryTop) {
  Model& m = p.m;
  Canvas& c = p.c;
  const float leftEnd = m.reportLine;
  c.CurrentY = geometryTop;
  c.CurrentX = m.block2EqualsX + 5;
  c.FontItalic = c.FontBold = c.FontUnderline = true;
  c.Print(m.loadMode == kLoadModeMemberLoads ? "Loading/Moment: (kN/kNm/m)"
                                             : "Endforces: (kN/kNm/m)",
          AfterPrint::StayOnLine);
  c.FontItalic = c.FontBold = c.FontUnderline = false;

  // The column's top and its line, the lower edge of the last diagram; the
  // diagrams' lower-left corners in scales whose y grows upward from the
  // bottom edge: the load scale 4000 x 5000, the action scale 400 x 700,
  // each divided by the drawing share. The second diagram of a row starts
  // 34 columns right of the first, where a diagram at full size ends.
  const float top = geometryTop + 0.5f;
  float line = top;
  const double lines = m.pageLines;
  const double loadWidth = 4000 / kDrawingShare, loadHeight = 5000 / kDrawingShare;
  const double actionHeight = 700 / kDrawingShare;
  auto unitsAt = [&](double column) { return static_cast<float>(column / m.pageColumns * loadWidth); };
  float x = unitsAt(m.block2EqualsX + 6);
  const float xRight = unitsAt(m.block2EqualsX + 6 + 34);
  auto loadScale = [&] { c.Scale(0, loadHeight, loadWidth, 0); };
  // The action scale is a tenth of the load scale across: x / 10.
  auto actionScale = [&] { c.Scale(0, actionHeight, loadWidth / 10, 0); };
  // The y of the line in a scale `height` high.
  auto yOf = [&](float l, double height) {
    return static_cast<float>((lines - l) / lines * height);
  };
  // The line moved down by a diagram `size` high in a scale `height` high
  // and `gap` lines.
  auto below = [&](float l, double size, double height, double gap) {
    return static_cast<float>(l + lines * size / height + gap);
  };

  c.DrawWidth = m.drawWidth;
  loadScale();
  if (m.loadMode == kLoadModeMemberLoads) {
    // A T has no lateral part in its load diagram: the axial part alone.
    line = below(line, carriesLateralLoads(m.sectionType) ? 1000 : kAxialOnlyHeight,
                 loadHeight, 1.5);
    const bool yLoads = m.loadsInY == 1;
    drawLoadZ(m, c, x, yOf(line, loadHeight), 1);
    if (yLoads) drawLoadY(m, c, xRight, yOf(line, loadHeight), 1);
    const float row = line;
    // A T carries no lateral loads: its z actions come from the self
    // weight alone.
    if ((m.sectionType != section::Tee && m.loadsInZ != 0) || m.includeSelfweight == 1) {
      actionScale();
      line = below(line, 100, actionHeight, 1);
      drawMyVzDeflection(m, c, x / 10, yOf(line, actionHeight), 1);
    }
    if (m.loadsInY == 1) {
      actionScale();
      line = below(row, 100, actionHeight, 1);
      drawMzVyDeflection(m, c, xRight / 10, yOf(line, actionHeight), 1);
    }
  } else {
    if (m.NEd != 0) {
      loadScale();
      line = below(line, 400, loadHeight, 1);
      drawAxialForce(m, c, x, yOf(line, loadHeight), 1);
    }
    if (m.loadsInZ == 1) {
      actionScale();
      line = below(line, 70, actionHeight, 1);
      drawMyVz(m, c, x / 10, yOf(line, actionHeight), 1);
      x = xRight;
    }
    if (m.loadsInY == 1) {
      actionScale();
      if (m.loadsInZ != 1) line = below(line, 70, actionHeight, 1);
      drawMzVy(m, c, x / 10, yOf(line, actionHeight), 1);
    }
  }

  c.Scale(0, 0, m.pageColumns, m.pageLines);
  c.DrawWidth = m.drawWidth;
  // Under the left column's last line and half a line under the lowest
  // diagram's area (its frame stands a quarter line out). (A whole line
  // under the area left the fullest pages running past the page's foot.)
  m.reportLine = std::max({leftEnd + kLineBelowText, line + 0.5f, top + 1});
  c.Line(m.leftMargin, m.reportLine, m.pageColumns - 0.5 * m.leftMargin, m.reportLine, kBlack);
  m.reportLine += 0.5f;
}

namespace {

// A band heading at (x, line) in the font in force: italic, bold and
// underlined, all three off after it.
void printMarkedHeading(Canvas& c, double x, float line, std::string_view text) {
  c.CurrentY = line;
  c.CurrentX = x;
  c.FontItalic = c.FontBold = c.FontUnderline = true;
  c.Print(text, AfterPrint::StayOnLine);
  c.FontItalic = c.FontBold = c.FontUnderline = false;
}

}  // namespace

void printParameterBand(ReportPage& p) {
  Model& m = p.m;
  Canvas& c = p.c;
  const float first = m.reportLine;
  float flexuralEnd = first;
  // Flexural buckling only under compression.
  if (m.NEd > 0) {
    c.FontName = "arial";
    c.FontSize = m.fontSize;
    printMarkedHeading(c, m.block1LabelX, m.reportLine, "Buckling parameters:");
    printStabBuckling(p);
    m.block1LabelX += 50;
    flexuralEnd = m.reportLine;
  }

  m.reportLine = first;
  printMarkedHeading(c, m.block1LabelX, m.reportLine, "Lateral buckling parameters:");
  m.reportLine += 1.1f;
  if (settingsInUse(m).useVipping != 0)
    printStabVipping(p);
  else
    c.PaintPicture("bucklingz5", m.block1LabelX, m.reportLine, 3, 1.4);
  // The rule 1.2 lines under the lower block. (1.5 lines left the fullest
  // pages running past the page's foot.)
  m.reportLine = std::max(m.reportLine, flexuralEnd) + kLineBelowText;
  c.Line(m.leftMargin, m.reportLine, m.pageColumns - 0.5 * m.leftMargin, m.reportLine, kBlack);
  m.reportLine += 0.5f;

  // Every row inside the frame, where the rules end.
  const double frame = frameRight(m);
  printSectionControl(m, c, m.reportLine, m.leftMargin, 1, frame);
  if (hasBucklingBlock(m.sectionType)) {
    m.reportLine += 0.5f;
    printBucklingControl(m, c, m.reportLine, m.leftMargin, 1, frame);
  }
  // The deflection block only with a row to show: a member without
  // deflection rows (the T, which carries no lateral load) printed the
  // limits line alone, without its heading.
  if (isSet(m.deflectionControl) && (rowShown(m.deflectionZText) || rowShown(m.deflectionYText)))
    printDeflectionControl(m, c, m.reportLine, m.leftMargin, frame);
}

void printStabPage(ReportPage& p) {
  startPage(p);
  printPageHeader(p, ReportKind::Stability);
  fixedGrid(p, ReportKind::Stability);
  printGeneralBand(p);
  printSectionBand(p, stabSectionRows(p.m.sectionType));
  const float geometryTop = printGeometryBand(p);
  printDiagramBand(p, geometryTop);
  printParameterBand(p);
  if (p.m.useModal == 1) printStabModal(p);
}

}  // namespace membrix
