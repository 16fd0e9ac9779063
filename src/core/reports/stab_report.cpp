#include "reports/stab_report.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/number_format.h"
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

// A rule across the body on a line: from the left margin to half a margin
// short of the right edge.
void printRule(ReportPage& p, double line) {
  p.c.Line(p.m.leftMargin, line, p.m.pageColumns - 0.5 * p.m.leftMargin, line);
}

// The figure's box, square in millimetres: 11 lines high from 1.5 lines
// below the band's first line, at the left margin.
void printSectionFigure(ReportPage& p, float firstLine) {
  Model& m = p.m;
  Canvas& c = p.c;
  c.setScaleMode(scale_mode::Millimetres);
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  m.sketchX = static_cast<float>(W * (m.leftMargin / m.pageColumns));
  m.sketchY = static_cast<float>(H * ((firstLine + 1.5) / m.pageLines));
  m.sketchHeight = static_cast<float>(H * (11.0 / m.pageLines));
  m.sketchWidth = m.sketchHeight;
  printFigureInBox(p, {10, 14.21, 1.87, 3.35});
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
  // The band is never lower than this; a longer block moves what follows.
  const float floorLine = firstLine + 13.5f;
  printSectionFigure(p, firstLine);

  // Back to the grid and the body font, whatever the figure left.
  c.Scale();
  c.Scale(0, 0, m.pageColumns, m.pageLines);
  c.FontName = "arial";
  c.FontSize = m.fontSize;
  c.FontBold = c.FontItalic = c.FontUnderline = false;

  printRows(p, block);
  if (m.reportLine < floorLine) m.reportLine = floorLine;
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
  // printable area, y growing upward, its frame's lower-left corner at the
  // left margin 6.5 lines below the heading.
  c.setScaleLeft(0);
  c.setScaleTop(5000);
  c.setScaleWidth(3800);
  c.setScaleHeight(-5000);
  m.reportLine += 6.5f;
  const double y0 = (m.pageLines - m.reportLine) / m.pageLines * 5000;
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
  // bottom edge: the load scale 4000 x 5000, the action scale 400 x 700.
  const float top = geometryTop + 0.5f;
  float line = top;
  const double lines = m.pageLines;
  float x = static_cast<float>((m.block2EqualsX + 6) / m.pageColumns * 4000);
  auto loadScale = [&] { c.Scale(0, 5000, 4000, 0); };
  auto actionScale = [&] { c.Scale(0, 700, 400, 0); };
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
    line = below(line, 1000, 5000, 1.5);
    const bool yLoads = m.loadsInY == 1;
    drawLoadZ(m, c, x, yOf(line, 5000), 1);
    if (yLoads) drawLoadY(m, c, x + 1000, yOf(line, 5000), 1);
    const float row = line;
    // A T carries no lateral loads: its z actions come from the self
    // weight alone.
    if ((m.sectionType != section::Tee && m.loadsInZ != 0) || m.includeSelfweight == 1) {
      actionScale();
      line = below(line, 100, 700, 1);
      drawMyVzDeflection(m, c, x / 10, yOf(line, 700), 1);
    }
    if (m.loadsInY == 1) {
      actionScale();
      line = below(row, 100, 700, 1);
      drawMzVyDeflection(m, c, (x + 1000) / 10, yOf(line, 700), 1);
    }
  } else {
    if (m.NEd != 0) {
      loadScale();
      line = below(line, 400, 5000, 1);
      drawAxialForce(m, c, x, yOf(line, 5000), 1);
    }
    if (m.loadsInZ == 1) {
      actionScale();
      line = below(line, 70, 700, 1);
      drawMyVz(m, c, x / 10, yOf(line, 700), 1);
      x += 1000;
    }
    if (m.loadsInY == 1) {
      actionScale();
      if (m.loadsInZ != 1) line = below(line, 70, 700, 1);
      drawMzVy(m, c, x / 10, yOf(line, 700), 1);
    }
  }

  c.Scale(0, 0, m.pageColumns, m.pageLines);
  c.DrawWidth = m.drawWidth;
  m.reportLine = std::max({leftEnd, line, top}) + 1;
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
  m.reportLine = std::max(m.reportLine, flexuralEnd) + 1.5f;
  c.Line(m.leftMargin, m.reportLine, m.pageColumns - 0.5 * m.leftMargin, m.reportLine, kBlack);
  m.reportLine += 0.5f;

  // Every row inside the frame, where the rules end.
  const double frame = frameRight(m);
  printSectionControl(m, c, m.reportLine, m.leftMargin, 1, frame);
  if (hasBucklingBlock(m.sectionType)) {
    m.reportLine += 0.5f;
    printBucklingControl(m, c, m.reportLine, m.leftMargin, 1, frame);
  }
  if (isSet(m.deflectionControl))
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
