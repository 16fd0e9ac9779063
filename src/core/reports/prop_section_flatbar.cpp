// Section block of the property report for the flat bar: the designation,
// dimensions and weight right below it and the section properties about y
// in the first column; from line 30 the three resistances, without a class
// line (the bar is never slender).
#include "model/model.h"
#include "reports/angle_groups.h"
#include "reports/designations.h"
#include "reports/prop_blocks.h"

namespace membrix {

namespace {

constexpr ReportRow kRows[] = {
    textRow(kSameLine, 1, "", designationFlatbar).keptToColumn(1),
    headingRow(add(1), 1, "Dimensions and weight:"),
    includeRows(kSameLine, kFlatbarDimensionRows<1>),
    headingRow(add(2), 1, "Section property:"),
    includeRows(kSameLine, kFlatbarPropertyRows<1, 10>),
    headingRow(toLine(30), 2, "Capacity:"),
    includeRows(kSameLine, kFlatbarCapacityRows<2>),
};

}  // namespace

std::span<const ReportRow> propSectionFlatbarRows() { return kRows; }

void printPropSectionFlatbar(ReportPage& p) { printRows(p, kRows); }

}  // namespace membrix
