// The one-page section and stability control report, printed in one pass
// from top to bottom, each band continuing on the line the band before it
// left (reportLine): the header, the general data band and the section
// band with the section's picture and the block of its family.
#pragma once

#include <span>

#include "reports/report_rows.h"

namespace membrix {

struct ReportPage;

// Prints the page (the caller ends the document): the measured set-up and
// the header, the fixed grid (reportLine 10), the general data band from
// line 10 and the section band from line 14; the page ends under the
// section band.
void printStabPage(ReportPage& p);

// The general data band from reportLine L: "General: " on L; on L + 1 the
// grade (ending at block1ExtraX), fy, E and the class of EN 1990 that the
// annex asks for (Norway, Sweden, Denmark, Finland; none otherwise) at
// block4LabelX; on L + 2 "gm0/gm1 =" with both factors ending at
// block1ExtraX and, from block2LabelX, the elastic-design and the
// buckling notes of the section types that have them; a rule across the
// page at L + 3.5. Leaves reportLine on L + 4.
void printGeneralBand(ReportPage& p);

// The section band from reportLine S with the given section block: the
// figure in a square box of 11 lines from S + 1.5 at the left margin (the
// family's picture, or the frame with the outline to scale, its larger
// extent D in the scale (0, 0)-(10 D, 14.21 D) and its bounding box
// centred on (1.87 D, 3.35 D)); back to the grid in the body font
// (Arial, fontSize, plain); the block; then a rule on the lower of the
// block's exit line and S + 13.5, and reportLine half a line below it.
void printSectionBand(ReportPage& p, std::span<const ReportRow> block);

}  // namespace membrix
