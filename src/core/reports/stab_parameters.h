// The parameter blocks of the section and stability control report: the
// flexural buckling data of the member's two axes.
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

}  // namespace membrix
