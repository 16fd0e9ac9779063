// Section block of the stability report for the circular tube: the
// properties about y only (those about z are the same), the class for axial
// force and bending, N,Rd and the moment resistance (the tube's Mz,Rd,
// which holds My,Rd), and for a class 4 tube the note that its resistances
// leave local buckling out. The capacity column is the last one printed,
// so the block ends on "Vc,z,Rd" (R + 4.2) or on the note (R + 5.2).
#include "model/model.h"
#include "reports/designations.h"
#include "reports/hollow_groups.h"
#include "reports/stab_blocks.h"

namespace membrix {

namespace {

constexpr ReportRow kRows[] = {
    bandHeadingRow(kSameLine, 0, "Profile:", stabDesignationTube),
    headingRow(kSameLine, 2, "Dimensions and weight:"),
    includeRows(kSameLine, kTubeDimensionRows<2>),
    headingRow(fromEntry(0), 3, "Section property:"),
    valueRow(add(1.2f), 3, "A", &Model::A, "#0", "mm2"),
    valueRow(add(1), 3, "Ix", &Model::Ix, "0.000E+0", "mm4"),
    valueRow(add(1), 3, "Iy", &Model::Iy, "0.000E+0", "mm4"),
    valueRow(add(1), 3, "Wel,y", &Model::Wely, "0.000E+0", "mm3"),
    valueRow(add(1), 3, "Wpl,y", &Model::Wply, "0.000E+0", "mm3"),
    headingRow(fromEntry(0), 4, "Capacity:"),
    classRow(add(1.2f), 4, classOf<&Model::sectionClassN>, "N"),
    valueRow(add(1), 4, "N,Rd", &Model::NtRd, "0.0", "kN"),
    valueRow(add(1), 4, "My,Rd", &Model::MzRd, "0.0", "kNm"),
    valueRow(add(1), 4, "Vc,z,Rd", &Model::VczRd, "0.0", "kN"),
    textRow(add(1), 4, "(Local buckling not taken into account)")
        .only(classAbove3<&Model::sectionClassN>),
};

}  // namespace

std::span<const ReportRow> stabSectionTubeRows() { return kRows; }

void printStabSectionTube(ReportPage& p) { printRows(p, kRows); }

}  // namespace membrix
