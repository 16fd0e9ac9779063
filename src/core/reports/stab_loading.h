// The loading information of the section and stability control report in
// member-load mode: the axial loads summed by action category, a boxed
// table of the lateral loads in z and one of those in y (uniform sums,
// trapezoidal loads, point loads, concentrated moments), the self-weight
// line and the combination factors psi. It shows what the member analysis
// applied, as the loading diagrams draw it (graphics/load_split.h): a load
// the analysis left out (a refused trapezoid, a load off the member, a load
// the family cannot carry, a row not ticked under "Basic loads") is in no
// row and in no sum.
#pragma once

namespace membrix {

struct ReportPage;

// From 0.2 lines below reportLine, at block1LabelX: the underlined heading,
// the legend, the axial lines ("##0.0": all sums on one line where the
// column holds them, else the permanent one on a line of its own), the z
// table when loadsInZ is 1 and
// the y table when loadsInY is 1, the self-weight line (none while
// noLateralEndforces is 1) and the psi line, one line each. A table: 0.2
// lines, its title, a header band filled with the desktop's scroll-bar
// colour, one framed row per load, each 0.9 lines high, and a closing
// line under the last row.
// Leaves reportLine on the psi line, the fill style solid and the fill
// colour that of the header band.
void printStabLoading(ReportPage& p);

}  // namespace membrix
