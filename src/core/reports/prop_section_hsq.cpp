// Section block of the property report for the HSQ sections (types 24 and
// 25): the designation, the end supports, dimensions and weight with the
// height less the bottom flange, the section properties with the plastic
// moduli of both senses of bending; the second column with both bending
// cases and the shear resistance; then, in the first column, two note
// lines that are taken whether their notes print or not.
#include "model/model.h"
#include "reports/welded_groups.h"
#include "reports/designations.h"
#include "reports/prop_blocks.h"
#include "reports/prop_groups.h"

namespace membrix {

namespace {

constexpr ReportRow kRows[] = {
    textRow(kSameLine, 1, "", designationHSQ).keptToColumn(1),
    includeRows(add(1), kEndSupportRows),
    headingRow(add(2), 1, "Dimensions and weight:"),
    includeRows(kSameLine, kHSQDimensionRows<1>),
    valueRow(add(1), 1, "g", &Model::g, "#0.0", "kg/m"),
    valueRow(add(1), 1, "S", &Model::S, "#0.000", "m2/m"),
    headingRow(add(2), 1, "Section property:"),
    valueRow(add(1), 1, "A", &Model::A, "#0", "mm2"),
    valueRow(add(1), 1, "Iy", &Model::Iy, "0.000E+0", "mm4"),
    valueRow(add(1), 1, "Wel,yt", &Model::Welyt, "0.000E+0", "mm3"),
    valueRow(add(1), 1, "Wel,yb", &Model::Welyb, "0.000E+0", "mm3"),
    valueRow(add(1), 1, "Wpl,y M+", &Model::WplyMplus, "0.000E+0", "mm3"),
    valueRow(add(1), 1, "Wpl,y M-", &Model::WplyMminus, "0.000E+0", "mm3"),
    includeRows(kSameLine, kPropCapacityHeadRows),
    includeRows(kSameLine, kPropBendingCaseRows),
    includeRows(kSameLine, kHSQNoteRows<1>),
};

}  // namespace

std::span<const ReportRow> propSectionHSQRows() { return kRows; }

void printPropSectionHSQ(ReportPage& p) { printRows(p, kRows); }

}  // namespace membrix
