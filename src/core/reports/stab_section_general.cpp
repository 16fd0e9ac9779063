// Section block of the stability report for the general profile: no
// designation after "Profile:" but the profile's identification on the
// same line in column 2, broken onto the lines below where it is long;
// the eleven typed properties in column 3; in column 4, which counts on
// the block's first line, the three chosen classes (N, My and Mz,
// as the property report prints them: the class that the last moment check
// left behind may belong to an earlier section) and the six resistances.
// The block ends on "Wpl,z", R + 11.2.
#include "model/model.h"
#include "reports/angle_groups.h"
#include "reports/stab_blocks.h"
#include "reports/stab_groups.h"

namespace membrix {

namespace {

// The identification in column 2, which holds nothing else: on as many of
// its lines as it needs (it ran on across columns 3 and 4).
constexpr ReportRow kIdentificationRows[] = {
    textRow(kSameLine, 2, "Identification: ", identGeneralText).keptToColumn(4),
};

constexpr ReportRow kRows[] = {
    bandHeadingRow(kSameLine, 0, "Profile:"),
    asideRows(kSameLine, kIdentificationRows),
    headingRow(kSameLine, 3, "Section property:"),
    includeRows(kSameLine, kGeneralPropertyRows<3, 12>),
    asideRows(fromEntry(0), kStabCapacityNMyMzRows),
};

}  // namespace

std::span<const ReportRow> stabSectionGeneralRows() { return kRows; }

void printStabSectionGeneral(ReportPage& p) { printRows(p, kRows); }

}  // namespace membrix
