// Section block of the property report for the doubly symmetric I and H
// sections: the designation, the end supports, dimensions and weight and
// the section properties in the first column; the capacity group in the
// second. Every row advances the line before it prints.
#include "model/model.h"
#include "reports/designations.h"
#include "reports/prop_blocks.h"
#include "reports/prop_groups.h"

namespace membrix {

namespace {

constexpr ReportRow kRows[] = {
    textRow(kSameLine, 1, "", designationI).keptToColumn(1),
    includeRows(add(1), kEndSupportRows),
    includeRows(kSameLine, kPropPlateRows),
    valueRow(add(1), 1, "r", &Model::r, "#0.0", "mm").only(rolledEuropeanI),
    includeRows(kSameLine, kPropWeightAndInertiaRows),
    valueRow(add(1), 1, "Weff,y", &Model::Weffy, "0.000E+0", "mm3"),
    valueRow(add(1), 1, "Wpl,y", &Model::Wply, "0.000E+0", "mm3"),
    valueRow(add(1), 1, "Wel,z", &Model::Welz, "0.000E+0", "mm3"),
    valueRow(add(1), 1, "Weff,z", &Model::Weffz, "0.000E+0", "mm3"),
    valueRow(add(1), 1, "Wpl,z", &Model::Wplz, "0.000E+0", "mm3"),
    includeRows(kSameLine, kPropCapacityRows),
};

}  // namespace

std::span<const ReportRow> propSectionIRows() { return kRows; }

void printPropSectionI(ReportPage& p) { printRows(p, kRows); }

}  // namespace membrix
