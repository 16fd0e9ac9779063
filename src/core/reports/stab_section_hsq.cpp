// Section block of the stability report for the HSQ sections (types 24 and
// 25, one designation for both): column 2 holds the dimensions only, with
// the height less the bottom flange; two note lines below column 3 are
// taken whether their notes print or not; column 3 holds weight and
// section properties on the lines of column 2; column 4 both bending cases
// and the shear resistance on a line count of its own. The block ends on
// "Wpl,y M-", R + 8.
#include "model/model.h"
#include "reports/welded_groups.h"
#include "reports/designations.h"
#include "reports/stab_blocks.h"
#include "reports/stab_groups.h"

namespace membrix {

namespace {

std::string stabDesignation(const Model& m) { return " HSQ " + dimensionsHSQ(m); }

constexpr ReportRow kRows[] = {
    bandHeadingRow(kSameLine, 0, "Profile:", stabDesignation).withFontShift(-1),
    headingRow(kSameLine, 2, "Dimensions:"),
    includeRows(kSameLine, kHSQDimensionRows<2>),
    includeRows(kSameLine, kHSQNoteRows<3>),
    headingRow(fromEntry(0), 3, "Weight and Section property:"),
    includeRows(kSameLine, kStabWeightAndTwoFibreRows),
    valueRow(add(1), 3, "Wpl,y M+", &Model::WplyMplus, "0.000E+0", "mm3").withEquals(" = ", 1),
    valueRow(add(1), 3, "Wpl,y M-", &Model::WplyMminus, "0.000E+0", "mm3").withEquals(" = ", 1),
    asideRows(fromEntry(0), kStabBendingCaseRows),
};

}  // namespace

std::span<const ReportRow> stabSectionHSQRows() { return kRows; }

void printStabSectionHSQ(ReportPage& p) { printRows(p, kRows); }

}  // namespace membrix
