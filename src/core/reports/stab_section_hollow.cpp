// Section block of the stability report for the hollow sections and the
// welded box: the designation from the size table (the box from its
// plates), whole-millimetre h and b, one wall row or the box's plates and
// overhang, the corner radius of the rolled sections, an effective modulus
// only for class 4 about its axis; the capacity column as the I block's.
// The capacity column counts on the block's first line, so the block ends
// on "Wpl,z".
#include "model/model.h"
#include "reports/designations.h"
#include "reports/hollow_groups.h"
#include "reports/stab_blocks.h"
#include "reports/stab_groups.h"

namespace membrix {

namespace {

constexpr ReportRow kRows[] = {
    bandHeadingRow(kSameLine, 0, "Profile:", stabDesignationHollow),
    headingRow(kSameLine, 2, "Dimensions and weight:"),
    includeRows(kSameLine, kHollowDimensionRows<2>),
    includeRows(fromEntry(0), kStabInertiaRows),
    valueRow(add(1), 3, "Weff,y", &Model::Weffy, "0.000E+0", "mm3")
        .only(classAbove3<&Model::sectionClassMy>),
    valueRow(add(1), 3, "Wpl,y", &Model::Wply, "0.000E+0", "mm3"),
    valueRow(add(1), 3, "Wel,z", &Model::Welz, "0.000E+0", "mm3"),
    valueRow(add(1), 3, "Weff,z", &Model::Weffz, "0.000E+0", "mm3")
        .only(classAbove3<&Model::sectionClassMz>),
    valueRow(add(1), 3, "Wpl,z", &Model::Wplz, "0.000E+0", "mm3"),
    asideRows(fromEntry(0), kStabCapacityNMyMzRows),
};

}  // namespace

std::span<const ReportRow> stabSectionHollowRows() { return kRows; }

void printStabSectionHollow(ReportPage& p) { printRows(p, kRows); }

}  // namespace membrix
