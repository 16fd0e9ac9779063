// Section block of the property report for the circular tube: the
// designation, dimensions and weight, the section properties about y (those
// about z are the same), and in the second column the class for axial force
// and bending, the resistances 1.2 lines below it and, for a class 4 tube,
// the note that its resistances leave local buckling out. No end-support
// line and no design-setting notes.
#include "model/model.h"
#include "reports/designations.h"
#include "reports/hollow_groups.h"
#include "reports/prop_blocks.h"

namespace membrix {

namespace {

constexpr ReportRow kRows[] = {
    textRow(kSameLine, 1, "", designationTube).keptToColumn(1),
    headingRow(add(2), 1, "Dimension and Weight:"),
    includeRows(kSameLine, kTubeDimensionRows<1>),
    headingRow(add(2), 1, "Section property:"),
    valueRow(add(1), 1, "A", &Model::A, "#0", "mm2"),
    valueRow(add(1), 1, "Ix", &Model::Ix, "0.000E+0", "mm4"),
    valueRow(add(1), 1, "Iy", &Model::Iy, "0.000E+0", "mm4"),
    valueRow(add(1), 1, "Wel,y", &Model::Wely, "0.000E+0", "mm3"),
    valueRow(add(1), 1, "Wpl,y", &Model::Wply, "0.000E+0", "mm3"),
    headingRow(toLine(30), 2, "Capacity:"),
    classRow(add(1), 2, classOf<&Model::sectionClassN>, "N"),
    valueRow(add(1.2f), 2, "N,Rd", &Model::NtRd, "0.0", "kN"),
    valueRow(add(1), 2, "My,Rd", &Model::MyRd, "0.0", "kNm"),
    valueRow(add(1), 2, "Vc,z,Rd", &Model::VczRd, "0.0", "kN"),
    textRow(add(1), 2, "(Local buckling not taken into account)")
        .only(classAbove3<&Model::sectionClassN>),
};

}  // namespace

std::span<const ReportRow> propSectionTubeRows() { return kRows; }

void printPropSectionTube(ReportPage& p) { printRows(p, kRows); }

}  // namespace membrix
