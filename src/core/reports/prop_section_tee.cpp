// Section block of the property report for the T section, a member for
// axial force alone: the designation from the typed dimensions, dimensions
// and weight (no end supports), the section properties with Aeff for every
// class; the second column with the class for compression and the two
// axial resistances. No row depends on a condition.
#include "base/typed_number.h"
#include "model/model.h"
#include "reports/designations.h"
#include "reports/prop_blocks.h"
#include "reports/prop_groups.h"
#include "reports/welded_groups.h"

namespace membrix {

namespace {

constexpr ReportRow kRows[] = {
    textRow(kSameLine, 1, "", designationTee).keptToColumn(1),
    headingRow(add(2), 1, "Dimensions and weight:"),
    valueRow(add(1), 1, "h", &Model::h, kAsTyped, "mm"),
    valueRow(add(1), 1, "b", &Model::b1, kAsTyped, "mm"),
    valueRow(add(1), 1, "tw", &Model::tw, kAsTyped, "mm"),
    valueRow(add(1), 1, "tf", &Model::tf1, kAsTyped, "mm"),
    valueRow(add(1), 1, "ez", &Model::ezel, "#0.0", "mm (el)"),
    valueRow(add(1), 1, "ez", &Model::ezpl, "#0.0", "mm (pl)"),
    valueRow(add(1), 1, "g", &Model::g, "#0.0", "kg/m"),
    valueRow(add(1), 1, "S", &Model::S, "#0.000", "m2/m"),
    headingRow(add(2), 1, "Section property:"),
    valueRow(add(1), 1, "A", &Model::A, "#0", "mm2"),
    valueRow(add(1), 1, "Aeff", &Model::Aeff, "#0", "mm2"),
    includeRows(kSameLine, kTwoFibreInertiaRows<1>),
    valueRow(add(1), 1, "Wpl,y", &Model::Wply, "0.000E+0", "mm3"),
    headingRow(toLine(30), 2, "Capacity:"),
    // Two blanks before "(N)": the unit follows the class after one.
    classRow(add(1), 2, classOf<&Model::sectionClassN>, " (N)"),
    valueRow(add(1), 2, "Nt,Rd", &Model::NtRd, "0.0", "kN"),
    valueRow(add(1), 2, "Nc,Rd", &Model::NcRd, "0.0", "kN"),
};

}  // namespace

std::span<const ReportRow> propSectionTeeRows() { return kRows; }

void printPropSectionTee(ReportPage& p) { printRows(p, kRows); }

}  // namespace membrix
