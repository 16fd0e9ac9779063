#include "reports/property_report.h"

#include <cmath>

#include "graphics/canvas.h"
#include "model/errors.h"
#include "model/model.h"
#include "reports/prop_blocks.h"
#include "reports/prop_groups.h"
#include "reports/report_page.h"
#include "reports/section_figure.h"

namespace membrix {

namespace {

std::string gradeName(const Model& m) { return at(m.materialName, m.steelGrade); }

// The material block advances after each of its rows, from line 8 to the
// block's first line 18.
constexpr ReportRow kMaterialRows[] = {
    majorHeadingRow(kSameLine, 0, "Material: ").then(add(2)),
    rightRow(kSameLine, 1, "Material: ", gradeName).then(add(1)),
    valueRow(kSameLine, 1, "fy", &Model::fy, "###", "MPa").then(add(1)),
    valueRow(kSameLine, 1, "fd", &Model::fd, "##.0", "MPa").then(add(1)),
    valueRow(kSameLine, 1, "E", &Model::E, "0.000E+0", "MPa").then(add(1)),
    valueRow(kSameLine, 1, "gm0", &Model::gammaM0, "#.00").then(add(2)),
    majorHeadingRow(kSameLine, 1, "Profile: ").then(add(2)),
};

// The section block of each family, tested in this order; nullptr: the
// family's block is not part of the program yet, and the page prints none.
struct PropBlock {
  int16_t first, last;  // section types first to last
  std::span<const ReportRow> (*rows)();
};
constexpr PropBlock kPropBlocks[] = {
    {section::HEA, section::IPE, propSectionIRows},
    {section::INP, section::INP, propSectionIRows},
    {section::IDoubleSym, section::IDoubleSym, propSectionIRows},
    {section::UB, section::J, propSectionIRows},
    {section::UPE, section::UPE, propSectionChannelRows},
    {section::UNP, section::UNP, propSectionChannelRows},
    {section::PFC, section::PFC, propSectionChannelRows},
    {section::SHS, section::CFRHS, nullptr},              // hollow sections
    {section::Box, section::Box, nullptr},                // welded box
    {section::AngleEqual, section::AngleEqual, nullptr},
    {section::AngleUnequal, section::AngleUnequal, nullptr},
    {section::ISingleSym, section::ISingleSym, nullptr},
    {section::HSQSym, section::HSQNonSym, nullptr},
    {section::Tee, section::Tee, nullptr},
    {section::BoxNonSym, section::BoxNonSym, nullptr},
    {section::Flatbar, section::Flatbar, nullptr},
    {section::Tube, section::Tube, nullptr},
    {section::General, section::General, nullptr},
    {section::PlateFlatbar, section::PlateFlatbar, nullptr},
    {section::PlateL, section::PlateTee, nullptr},        // plate and profile
};

// The figure: a square of 20 grid lines from line 9 at block2LabelX, in
// millimetres of the printable page.
void printFigure(ReportPage& p) {
  Model& m = p.m;
  Canvas& c = p.c;
  c.setScaleMode(scale_mode::Millimetres);
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  m.sketchX = static_cast<float>(W * m.block2LabelX / m.pageColumns);
  m.sketchY = static_cast<float>(H * 9 / m.pageLines);
  m.sketchWidth = static_cast<float>(H * 20 / m.pageLines);
  m.sketchHeight = static_cast<float>(H * 20 / m.pageLines);
  if (m.figureNotToScale != 0) {
    printSectionPicture(p);
    return;
  }
  c.LineBox(m.sketchX, m.sketchY, m.sketchX + m.sketchWidth, m.sketchY + m.sketchHeight);
  const double s = m.outlineWidth >= m.outlineHeight ? m.outlineWidth : m.outlineHeight;
  // No outline published (the general profile has none): the frame stays
  // empty rather than a scale of no extent.
  if (!(s > 0) || !std::isfinite(s)) return;
  c.Scale(0, 0, 4.5 * s, 6.39 * s);
  // The outline's bounding box centred on (3.17 s, 1.74 s).
  m.sketchX = static_cast<float>(3.17 * s - 0.5 * m.outlineWidth);
  m.sketchY = static_cast<float>(1.74 * s - 0.5 * m.outlineHeight);
  printSectionSketch(p);
}

}  // namespace

std::span<const ReportRow> propSectionRows(int16_t sectionType) {
  for (const PropBlock& block : kPropBlocks)
    if (sectionType >= block.first && sectionType <= block.last)
      return block.rows ? block.rows() : std::span<const ReportRow>();
  return {};
}

void printEndSupports(ReportPage& p) { printRows(p, kEndSupportRows); }

void printPropPage(ReportPage& p) {
  startPage(p);
  printPageHeader(p, ReportKind::Property);
  propertyGrid(p);
  printRows(p, kMaterialRows);
  printRows(p, propSectionRows(p.m.sectionType));
  printFigure(p);
}

}  // namespace membrix
