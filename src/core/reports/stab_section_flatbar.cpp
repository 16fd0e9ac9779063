// Section block of the stability report for the flat bar: its designation
// from its own dimensions, dimensions and weight in column 2, the section
// properties about y in column 3 and three resistances in column 4, which
// counts on the block's first line; the block ends on "Wpl,y", R + 6.2.
#include "model/model.h"
#include "reports/angle_groups.h"
#include "reports/stab_blocks.h"
#include "reports/stab_groups.h"

namespace membrix {

namespace {

constexpr ReportRow kCapacityRows[] = {
    headingRow(kSameLine, 4, "Capacity:"),
    includeRows(kSameLine, kFlatbarCapacityRows<4>),
};

constexpr ReportRow kRows[] = {
    bandHeadingRow(kSameLine, 0, "Profile:", stabDesignationFlatbar),
    headingRow(kSameLine, 2, "Dimensions and weight:"),
    includeRows(kSameLine, kFlatbarDimensionRows<2>),
    headingRow(fromEntry(0), 3, "Section property:"),
    includeRows(kSameLine, kFlatbarPropertyRows<3, 12>),
    asideRows(fromEntry(0), kCapacityRows),
};

}  // namespace

std::span<const ReportRow> stabSectionFlatbarRows() { return kRows; }

void printStabSectionFlatbar(ReportPage& p) { printRows(p, kRows); }

}  // namespace membrix
