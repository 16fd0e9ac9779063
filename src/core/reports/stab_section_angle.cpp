// Section block of the stability report for the rolled angles, equal legs
// (10) and unequal legs (11), as one table: dimensions and weight in column
// 2, section properties in column 3, the class for axial force and the
// elastic resistances in column 4, each column from the block's first
// line. The unequal-leg angle adds "v3" and "alfa" to column 2 and moves
// "S" to the head of column 3; it prints "Wel,u" and "Mu,Rd" as minima
// too. The block ends on the last capacity row, R + 8, above the lowest
// line of column 2.
#include "model/model.h"
#include "reports/angle_groups.h"
#include "reports/stab_blocks.h"
#include "reports/stab_groups.h"

namespace membrix {

namespace {

constexpr ReportRow kRows[] = {
    bandHeadingRow(kSameLine, 0, "Profile:", stabDesignationAngle),
    headingRow(kSameLine, 2, "Dimension and Weight:"),
    includeRows(kSameLine, kAngleDimensionRows<2>),
    valueRow(add(1), 2, "v3", &Model::v3, "#0.0", "mm").only(unequalAngle),
    valueRow(add(1), 2, "alfa", &Model::alfa, "#0.0", "deg").only(unequalAngle),
    valueRow(add(1), 2, "g", &Model::g, "#0.0", "kg/m"),
    valueRow(add(1), 2, "S", &Model::S, "#0.000", "m2/m").only(equalAngle),

    headingRow(fromEntry(0), 3, "Section property:"),
    valueRow(add(1), 3, "S", &Model::S, "#0.000", "m2/m").only(unequalAngle),
    includeRows(kSameLine, kAngleInertiaRows<3>),
    valueRow(add(1), 3, "Wel,y", &Model::Wely, "0.000E+0", "mm3 (min)"),
    valueRow(add(1), 3, "Wel,z", &Model::Welz, "0.000E+0", "mm3 (min)"),
    valueRow(add(1), 3, "Wel,u", &Model::Welu, "0.000E+0", "mm3").only(equalAngle),
    valueRow(add(1), 3, "Wel,u", &Model::Welu, "0.000E+0", "mm3 (min)").only(unequalAngle),
    valueRow(add(1), 3, "Wel,v", &Model::Welv, "0.000E+0", "mm3 (min)"),

    headingRow(fromEntry(0), 4, "Capacity:"),
    includeRows(kSameLine, kAngleCapacityHeadRows<4>),
    valueRow(add(1), 4, "Mu,Rd", &Model::MuRd, "0.0", "kNm").only(equalAngle),
    valueRow(add(1), 4, "Mu,Rd", &Model::MuRd, "0.0", "kNm (min)").only(unequalAngle),
    valueRow(add(1), 4, "Mv,Rd", &Model::MvRd, "0.0", "kNm (min)"),
    includeRows(kSameLine, kAngleShearRows<4>),
};

}  // namespace

std::span<const ReportRow> stabSectionAngleRows() { return kRows; }

void printStabSectionAngleEqual(ReportPage& p) { printRows(p, kRows); }
void printStabSectionAngleUnequal(ReportPage& p) { printRows(p, kRows); }

}  // namespace membrix
