// Section block of the stability report for the welded single-symmetric I:
// the designation from the typed dimensions, one point smaller; dimensions
// and weight with both neutral axes and the shear centre; the section
// properties with the moduli of both fibres; and column 4 with both bending
// cases, the shear and the axial resistances. Column 4 carries the block's
// line and steps past its last row, so the block ends on R + 12, and one
// line lower for each bending case above class 3.
#include "base/typed_number.h"
#include "model/model.h"
#include "reports/welded_groups.h"
#include "reports/designations.h"
#include "reports/prop_groups.h"
#include "reports/stab_blocks.h"

namespace membrix {

namespace {

std::string stabDesignation(const Model& m) { return "  " + designationISingleSym(m); }

constexpr ReportRow kRows[] = {
    bandHeadingRow(kSameLine, 0, "Profile:", stabDesignation).withFontShift(-1),
    headingRow(kSameLine, 2, "Dimensions and weight:"),
    valueRow(add(1), 2, "h", &Model::h, kAsTyped, "mm"),
    valueRow(add(1), 2, "b1", &Model::b1ISingleSym, kAsTyped, "mm"),
    valueRow(add(1), 2, "b2", &Model::b2ISingleSym, kAsTyped, "mm"),
    includeRows(kSameLine, kTwoFlangeRows<2>),
    valueRow(add(1), 2, "zs", &Model::zs, "#0.0", "mm "),
    valueRow(add(1), 2, "g", &Model::g, "#0.0", "kg/m"),
    valueRow(add(1), 2, "S", &Model::S, "#0.000", "m2/m"),
    headingRow(fromEntry(0), 3, "Section property:"),
    valueRow(add(1), 3, "A", &Model::A, "#0", "mm2"),
    valueRow(add(1), 3, "Ix", &Model::Ix, "0.000E+0", "mm4"),
    valueRow(add(1), 3, "Iy", &Model::Iy, "0.000E+0", "mm4"),
    valueRow(add(1), 3, "Iz", &Model::Iz, "0.000E+0", "mm4"),
    valueRow(add(1), 3, "Iw", &Model::Iw, "0.000E+0", "mm6"),
    valueRow(add(1), 3, "Wel,yt", &Model::Welyt, "0.000E+0", "mm3").withEquals(" = ", 1),
    valueRow(add(1), 3, "Wel,yb", &Model::Welyb, "0.000E+0", "mm3").withEquals(" = ", 1),
    valueRow(add(1), 3, "Wpl,y", &Model::Wply, "0.000E+0", "mm3").withEquals(" = ", 1),
    includeRows(fromEntry(0), kStabBendingCaseRows),
    headingRow(add(1), 4, "Axial capacity:"),
    classRow(add(1), 4, classOf<&Model::sectionClassN>),
    valueRow(add(1), 4, "Nt,Rd", &Model::NtRd, "0.0", "kN"),
    valueRow(add(1), 4, "Nc,Rd", &Model::NcRd, "0.0", "kN").then(add(1)),
};

}  // namespace

std::span<const ReportRow> stabSectionISingleSymRows() { return kRows; }

void printStabSectionISingleSym(ReportPage& p) { printRows(p, kRows); }

}  // namespace membrix
