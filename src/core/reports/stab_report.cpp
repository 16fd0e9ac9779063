#include "reports/stab_report.h"

#include <string>

#include "base/number_format.h"
#include "graphics/canvas.h"
#include "graphics/member_elevation.h"
#include "model/model.h"
#include "reports/prop_groups.h"
#include "reports/report_page.h"
#include "reports/section_figure.h"
#include "reports/section_blocks.h"
#include "reports/stab_loading.h"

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

void printStabPage(ReportPage& p) {
  startPage(p);
  printPageHeader(p, ReportKind::Stability);
  fixedGrid(p, ReportKind::Stability);
  printGeneralBand(p);
  printSectionBand(p, stabSectionRows(p.m.sectionType));
  printGeometryBand(p);
}

}  // namespace membrix
