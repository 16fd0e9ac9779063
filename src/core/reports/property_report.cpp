#include "reports/property_report.h"

#include "graphics/canvas.h"
#include "model/errors.h"
#include "model/model.h"
#include "reports/prop_groups.h"
#include "reports/report_page.h"
#include "reports/section_blocks.h"
#include "reports/section_figure.h"

namespace membrix {

namespace {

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

// The figure: a square of 20 grid lines from line 9 of the page at
// block2LabelX, in millimetres of the printable page; the outline centred
// on (3.17 s, 1.74 s) of the scale (0, 0)-(4.5 s, 6.39 s).
void printFigure(ReportPage& p) {
  Model& m = p.m;
  Canvas& c = p.c;
  c.setScaleMode(scale_mode::Millimetres);
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  m.sketchX = static_cast<float>(W * m.block2LabelX / m.pageColumns);
  m.sketchY = static_cast<float>(H * 9 / m.pageLines);
  m.sketchWidth = static_cast<float>(H * 20 / m.pageLines);
  m.sketchHeight = static_cast<float>(H * 20 / m.pageLines);
  printFigureInBox(p, {4.5, 6.39, 3.17, 1.74});
}

}  // namespace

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
