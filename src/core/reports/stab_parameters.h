// The parameter blocks of the section and stability control report: the
// flexural buckling data of the member's two axes and the lateral-torsional
// buckling data.
#pragma once

namespace membrix {

struct ReportPage;

// From the heading line R0 (reportLine), left edge leftMargin (L): the axis
// headings underlined on R0, right-aligned at L + 34 and L + 44 ("Y-axis"/
// "Z-axis", for the angles "U-axis"/"V-axis"); the labels "Buckling length
// factor", "Buckling Curve" and "Slenderness" with "lamda =" at L + 20 on
// R0 + 1.1, + 2.1 and + 3.1; each axis's factor and slenderness ("##0.00")
// right-aligned on R0 + 1 and R0 + 3, its curve on R0 + 2 where its factor
// begins, or for a held axis (case 5) the red cross 3 x 1.4 from R0 + 1.2,
// 4 left of the column's edge; "Interaction factors kij: " with "Method 1"
// or "Method 2" on R0 + 4.1; for the angles "Force transfer:" with the
// bolt note at L + 79 on R0. Leaves reportLine on R0 + 4.1, bold, italic
// and underline off.
void printStabBuckling(ReportPage& p);

// From S0 (reportLine) at X0 (block1LabelX): the end-condition picture
// latbuckl1..4 (5 x 2, cases 1 to 4) and under it, without restraints, the
// load-level picture of an I family (5 x 2 from 2.2 lines lower, the _22
// set for the single-symmetric I); text rows at X0 + 6 (at X0 with
// restraints and a typed k): the typed k, the number of restraints, Mb,Rd
// (XLtmod x MyRdLT, "#.0") with the governing segment's range or "lateral
// torsional buckling" and the C factors ("#0.000": C2 for member loads
// without restraints, C3 for the single-symmetric I), then without
// restraints the rule of the reduction curves, "Advanced calculation of C1"
// and two lines below the curves Za ("#0" mm) at load level 4. Leaves
// reportLine on the lower of its last row and the line under the pictures.
void printStabVipping(ReportPage& p);

}  // namespace membrix
