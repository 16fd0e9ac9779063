// The one-page section property and capacity report of the current
// member's section: the page header, the material block, the "Profile: "
// heading, the section block of the family and the section figure.
#pragma once

#include <cstdint>
#include <span>

#include "reports/report_rows.h"

namespace membrix {

struct ReportPage;

// Prints the whole page (the caller ends the document). In this order: the
// measured set-up and the header, the property grid (reportLine 8), the
// material block from line 8, "Profile: " on line 16, the section block of
// sectionType from line 18 (a type without a block prints none), then in
// millimetres the figure in a square of 20 grid lines from line 9 at
// block2LabelX: the family's picture, or (figureNotToScale 0) the frame
// with the outline to scale centred on (3.17 s, 1.74 s) of the scale
// (0, 0)-(4.5 s, 6.39 s), s the larger extent of the outline; an outline
// without extent leaves the frame empty.
void printPropPage(ReportPage& p);

// The end-support line (and the web-stiffener line) at block1LabelX on
// reportLine; reportLine stays on the last line printed.
void printEndSupports(ReportPage& p);

// The section block of a section type: its table of rows, or an empty
// table for a type without a block.
std::span<const ReportRow> propSectionRows(int16_t sectionType);

}  // namespace membrix
