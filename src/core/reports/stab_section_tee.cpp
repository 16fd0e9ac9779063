// Section block of the stability report for the T section: the designation
// from the typed dimensions, one point smaller; dimensions and weight with
// the typed flange width; the section properties with Aeff for every
// class; and column 4, on a line count of its own, the class for
// compression and the two axial resistances. The block ends on "Wel,yb",
// R + 8.
#include "base/typed_number.h"
#include "model/model.h"
#include "reports/designations.h"
#include "reports/report_rows.h"
#include "reports/stab_blocks.h"
#include "reports/welded_groups.h"

namespace membrix {

namespace {

std::string stabDesignation(const Model& m) { return " " + designationTee(m); }

constexpr ReportRow kCapacityRows[] = {
    headingRow(kSameLine, 4, "Capacity:"),
    // Two blanks before "(N)": the unit follows the class after one.
    classRow(add(1), 4, classOf<&Model::sectionClassN>, " (N)"),
    valueRow(add(1), 4, "Nt,Rd", &Model::NtRd, "0.0", "kN"),
    valueRow(add(1), 4, "Nc,Rd", &Model::NcRd, "0.0", "kN"),
};

constexpr ReportRow kRows[] = {
    bandHeadingRow(kSameLine, 0, "Profile:", stabDesignation).withFontShift(-1),
    headingRow(kSameLine, 2, "Dimensions and weight:"),
    valueRow(add(1), 2, "h", &Model::h, kAsTyped, "mm"),
    valueRow(add(1), 2, "b", &Model::bTee, kAsTyped, "mm"),
    valueRow(add(1), 2, "tw", &Model::tw, kAsTyped, "mm"),
    valueRow(add(1), 2, "tf", &Model::tf1, kAsTyped, "mm"),
    valueRow(add(1), 2, "ez-el", &Model::ezel, "#0.0", "mm"),
    valueRow(add(1), 2, "ez-pl", &Model::ezpl, "#0.0", "mm"),
    valueRow(add(1), 2, "g", &Model::g, "#0.0", "kg/m"),
    valueRow(add(1), 2, "S", &Model::S, "#0.000", "m2/m"),
    headingRow(fromEntry(0), 3, "Section property:"),
    valueRow(add(1), 3, "A", &Model::A, "#0", "mm2"),
    valueRow(add(1), 3, "Aeff", &Model::Aeff, "#0", "mm2"),
    includeRows(kSameLine, kTwoFibreInertiaRows<3>),
    asideRows(fromEntry(0), kCapacityRows),
};

}  // namespace

std::span<const ReportRow> stabSectionTeeRows() { return kRows; }

void printStabSectionTee(ReportPage& p) { printRows(p, kRows); }

}  // namespace membrix
