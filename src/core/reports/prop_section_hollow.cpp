// Section block of the property report for the hollow sections (hot
// finished and cold formed, square and rectangular) and the welded box:
// the designation, the end supports, the dimensions with one wall row (the
// box: its plates and overhang), the section properties with an effective
// modulus only for class 4 about its axis, and the capacity group.
#include "model/model.h"
#include "reports/designations.h"
#include "reports/hollow_groups.h"
#include "reports/prop_blocks.h"
#include "reports/prop_groups.h"

namespace membrix {

namespace {

constexpr ReportRow kRows[] = {
    textRow(kSameLine, 1, "", designationHollow).keptToColumn(1),
    includeRows(add(1), kEndSupportRows),
    headingRow(add(2), 1, "Dimensions and weight:"),
    includeRows(kSameLine, kHollowDimensionRows<1>),
    includeRows(kSameLine, kPropAreaAndInertiaRows),
    valueRow(add(1), 1, "Wel,y", &Model::Wely, "0.000E+0", "mm3"),
    valueRow(add(1), 1, "Wpl,y", &Model::Wply, "0.000E+0", "mm3"),
    valueRow(add(1), 1, "Weff,y", &Model::Weffy, "0.000E+0", "mm3")
        .only(classAbove3<&Model::sectionClassMy>),
    valueRow(add(1), 1, "Wel,z", &Model::Welz, "0.000E+0", "mm3"),
    valueRow(add(1), 1, "Wpl,z", &Model::Wplz, "0.000E+0", "mm3"),
    valueRow(add(1), 1, "Weff,z", &Model::Weffz, "0.000E+0", "mm3")
        .only(classAbove3<&Model::sectionClassMz>),
    includeRows(kSameLine, kPropCapacityRows),
};

}  // namespace

std::span<const ReportRow> propSectionHollowRows() { return kRows; }

void printPropSectionHollow(ReportPage& p) { printRows(p, kRows); }

}  // namespace membrix
