// Section block of the property report for the rolled angles, equal legs
// (10) and unequal legs (11), as one table: the designation, dimensions
// and weight with the principal-axis distances, and the section properties
// with the smaller fibre moduli in the first column; the class for axial
// force and the elastic resistances from line 30 in the second. The
// unequal-leg angle adds "v3" (every later first-column row one line
// lower) and prints "Mv,Rd" as a minimum too.
#include "model/model.h"
#include "reports/angle_groups.h"
#include "reports/designations.h"
#include "reports/prop_blocks.h"

namespace membrix {

namespace {

constexpr ReportRow kRows[] = {
    textRow(kSameLine, 1, "", designationAngle).keptToColumn(1),
    headingRow(add(2), 1, "Dimension and Weight:"),
    includeRows(kSameLine, kAngleDimensionRows<1>),
    valueRow(add(1), 1, "v3", &Model::v3, "#0.0", "mm").only(unequalAngle),
    valueRow(add(1), 1, "alfa", &Model::alfa, "#0.0", "deg"),
    valueRow(add(1), 1, "g", &Model::g, "#0.0", "kg/m"),
    valueRow(add(1), 1, "S", &Model::S, "#0.000", "m2/m"),
    headingRow(add(2), 1, "Section property:"),
    includeRows(kSameLine, kAngleInertiaRows<1>),
    valueRow(add(1), 1, "Wel,y", &Model::Wely, "0.000E+0", "mm3 (min)"),
    valueRow(add(1), 1, "Wel,z", &Model::Welz, "0.000E+0", "mm3 (min)"),
    valueRow(add(1), 1, "Wel,u", &Model::Welu, "0.000E+0", "mm3 (min)"),
    valueRow(add(1), 1, "Wel,v", &Model::Welv, "0.000E+0", "mm3 (min)"),
    headingRow(toLine(30), 2, "Capacity:"),
    includeRows(kSameLine, kAngleCapacityHeadRows<2>),
    valueRow(add(1), 2, "Mu,Rd", &Model::MuRd, "0.0", "kNm (min)"),
    valueRow(add(1), 2, "Mv,Rd", &Model::MvRd, "0.0", "kNm").only(equalAngle),
    valueRow(add(1), 2, "Mv,Rd", &Model::MvRd, "0.0", "kNm (min)").only(unequalAngle),
    includeRows(kSameLine, kAngleShearRows<2>),
};

}  // namespace

std::span<const ReportRow> propSectionAngleRows() { return kRows; }

void printPropSectionAngleEqual(ReportPage& p) { printRows(p, kRows); }
void printPropSectionAngleUnequal(ReportPage& p) { printRows(p, kRows); }

}  // namespace membrix
