// Section block of the property report for the welded single-symmetric I:
// the designation from the typed dimensions, the end supports, dimensions
// and weight with both neutral axes and the shear centre, the section
// properties; the second column with both bending cases, the shear and the
// axial resistances.
#include "base/typed_number.h"
#include "model/model.h"
#include "reports/welded_groups.h"
#include "reports/designations.h"
#include "reports/prop_blocks.h"
#include "reports/prop_groups.h"

namespace membrix {

namespace {

constexpr ReportRow kRows[] = {
    textRow(kSameLine, 1, "", designationISingleSym).keptToColumn(1),
    includeRows(add(1), kEndSupportRows),
    headingRow(add(2), 1, "Dimensions and weight:"),
    valueRow(add(1), 1, "h", &Model::h, kAsTyped, "mm"),
    valueRow(add(1), 1, "b1", &Model::b1ISingleSym, kAsTyped, "mm"),
    valueRow(add(1), 1, "b2", &Model::b2ISingleSym, kAsTyped, "mm"),
    valueRow(add(1), 1, "tw", &Model::tw, kAsTyped, "mm"),
    valueRow(add(1), 1, "tf1", &Model::tf1, kAsTyped, "mm"),
    valueRow(add(1), 1, "tf2", &Model::tf2, kAsTyped, "mm"),
    valueRow(add(1), 1, "ez", &Model::ezel, "#0.0", "mm (el)"),
    valueRow(add(1), 1, "ez", &Model::ezpl, "#0.0", "mm (pl)"),
    valueRow(add(1), 1, "zs", &Model::zs, "#0.0", "mm "),
    valueRow(add(1), 1, "g", &Model::g, "#0.0", "kg/m"),
    valueRow(add(1), 1, "S", &Model::S, "#0.000", "m2/m"),
    headingRow(add(2), 1, "Section property:"),
    valueRow(add(1), 1, "A", &Model::A, "#0", "mm2"),
    includeRows(kSameLine, kTwoFibreInertiaRows<1>),
    valueRow(add(1), 1, "Wpl,y", &Model::Wply, "0.000E+0", "mm3"),
    includeRows(kSameLine, kPropCapacityHeadRows),
    includeRows(kSameLine, kPropBendingCaseRows),
    headingRow(add(2), 2, "Axial capacity:"),
    valueRow(add(1), 2, "Nt,Rd", &Model::NtRd, "0.0", "kN"),
    valueRow(add(1), 2, "Nc,Rd", &Model::NcRd, "0.0", "kN"),
};

}  // namespace

std::span<const ReportRow> propSectionISingleSymRows() { return kRows; }

void printPropSectionISingleSym(ReportPage& p) { printRows(p, kRows); }

}  // namespace membrix
