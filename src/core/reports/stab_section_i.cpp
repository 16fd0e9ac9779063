// Section block of the stability report for the doubly symmetric I and H
// sections (HEA, HEB, HEM, IPE, INP, the welded I, UB/UC/UBP and J): all
// three moduli of each axis; the capacity column counts on the block's
// first line, so the block ends on "Wpl,z".
#include "model/model.h"
#include "reports/prop_groups.h"
#include "reports/stab_blocks.h"
#include "reports/stab_groups.h"

namespace membrix {

namespace {

constexpr ReportRow kRows[] = {
    bandHeadingRow(kSameLine, 0, "Profile:", stabDesignationI),
    includeRows(kSameLine, kStabPlateRows),
    valueRow(add(1), 2, "r", &Model::r, "#0.0", "mm").only(rolledEuropeanI),
    includeRows(kSameLine, kStabWeightRows),
    includeRows(fromEntry(0), kStabInertiaRows),
    valueRow(add(1), 3, "Weff,y", &Model::Weffy, "0.000E+0", "mm3"),
    valueRow(add(1), 3, "Wpl,y", &Model::Wply, "0.000E+0", "mm3"),
    valueRow(add(1), 3, "Wel,z", &Model::Welz, "0.000E+0", "mm3"),
    valueRow(add(1), 3, "Weff,z", &Model::Weffz, "0.000E+0", "mm3"),
    valueRow(add(1), 3, "Wpl,z", &Model::Wplz, "0.000E+0", "mm3"),
    asideRows(fromEntry(0), kStabCapacityNMyMzRows),
};

}  // namespace

std::span<const ReportRow> stabSectionIRows() { return kRows; }

void printStabSectionI(ReportPage& p) { printRows(p, kRows); }

}  // namespace membrix
