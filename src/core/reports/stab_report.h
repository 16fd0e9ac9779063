// The one-page section and stability control report, printed in one pass
// from top to bottom, each band continuing on the line the band before it
// left (reportLine): the header, the general data band, the section band
// with the section's picture and the block of its family, the geometry
// band with the member's elevation, the loading information and the
// diagrams, the buckling parameters with the result summary, and the modal
// block while the modal analysis is on (reports/stab_modal.h). No text
// of the fullest page ends below the page's foot line (kFootLine): the
// section band ends under its lowest row, the geometry band draws the
// elevation and the diagrams at nine tenths and sets the load tables' rows
// 0.9 lines apart, and the modal block takes four lines. (Laid out as
// given, with a floor of 13.5 lines under the section band, full-size
// drawings and a five-line modal block, the fullest pages ran past the
// paper's edge.) The deflection block is printed only with a deflection
// row to show: given, it printed its limits line on every page with the
// option set, alone and without heading where there was no row (the T).
#pragma once

#include <span>

#include "reports/report_rows.h"

namespace membrix {

struct ReportPage;

// Prints the page (the caller ends the document): the measured set-up and
// the header, the fixed grid (reportLine 10), the general data band from
// line 10, the section band from line 14, the geometry band with its
// diagrams, the parameter band and the result summary, and with useModal
// = 1 the modal block.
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
// figure in a square box at the left margin from S + 1.5 (a line lower
// for each further line of the designation) down to S + 11.5 (the
// family's picture, or the frame with the outline to scale, its larger
// extent D in the scale (0, 0)-(10 D, 14.21 D) for a box of 11 lines, in
// proportion for a smaller one, its bounding box centred on the box's
// centre); back to the grid in the body font (Arial, fontSize, plain); the
// block; then a rule on the lower of 1.2 lines under the block's lowest
// row (in any column) and half a line under the figure, and reportLine
// half a line below it.
void printSectionBand(ReportPage& p, std::span<const ReportRow> block);

// The geometry band from reportLine G: "Geometry/Loading:" on G; the
// member's elevation (graphics/member_elevation.h, printing) in the scale
// (0, 5000 / 0.9)-(3800 / 0.9, 0), its frame 1000 x 300 from the left
// margin with its lower edge on G + 6; back to the grid; from G + 6.5, a
// line each, the
// spring restraint ("00" %, support cases 3 and 5), the end supports (the
// families with end posts) and the web-stiffener spacing; then in member-
// load mode the loading information (reports/stab_loading.h). Returns G,
// where the diagram block starts its column.
float printGeometryBand(ReportPage& p);

// The diagram column of the geometry band, from the heading's line G at
// column 56.6: "Loading/Moment: (kN/kNm/m)" (member loads) or "Endforces:
// (kN/kNm/m)", then the framed diagrams of graphics/ at nine tenths of
// their size (the load scale 4000 x 5000 and the action scale 400 x 700
// divided by 0.9) in two columns from columns 57.6 and 91.6: for member
// loads the loading in z (always) with the loading in y beside it, and
// under them My/Vz/deflection (no z loads on a T without self weight:
// none) and Mz/Vy/deflection; for end forces the axial force, then My/Vz
// with Mz/Vy beside it (or in its place). A rule on the lower of 1.2 lines
// under the left column's line (reportLine) and half a line under the
// lowest diagram's area, and reportLine half a line below it.
void printDiagramBand(ReportPage& p, float geometryTop);

// The parameter band from reportLine S and the result summary: under
// compression (NEd > 0) "Buckling parameters:" on S at block1LabelX in
// Arial at fontSize with the flexural block (reports/stab_parameters.h),
// block1LabelX then 50 columns further right; "Lateral buckling
// parameters:" on S at block1LabelX, and from S + 1.1 the lateral-
// torsional block or, without that check, the no-buckling cross 3 x 1.4;
// a rule 1.2 lines below the lower of the two; from half a line below it
// the section control, after half a line the buckling control of the
// families that have one, and the deflection control when it is set
// (graphics/result_text.h, printed form).
void printParameterBand(ReportPage& p);

}  // namespace membrix
