// Section blocks of the stability report for the plated sections: the box
// with unequal flanges (27), the plate with flat bar (51) and the plates
// with a stiffener profile (52 to 56). The designation one point smaller
// than "Profile:"; column 2 the dimensions, back to the block's first line
// R after it; column 3 the section properties, which carries reportLine to
// the block's exit on its last row; column 4, on a line of its own from R,
// the two bending cases (top flange in compression first), each with the
// smaller effective modulus in class 4, and the shear resistance.
#include "base/typed_number.h"
#include "model/model.h"
#include "reports/plated_rows.h"
#include "reports/stab_blocks.h"
#include "reports/stab_groups.h"

namespace membrix {

namespace {

using section::PlateLWeld, section::PlateTrapez, section::PlateTee;

// How a block writes its bending cases: the top flange's class right after
// "Cross Section Class: ", the bottom flange's ending at the value stop,
// and " = " (the box and the plate with flat bar); or both classes at the
// value stop and "=" (the plates with a profile).
enum class CaseForm { Mixed, Right };

template <CaseForm Form>
constexpr ReportRow caseValueRow(std::string_view label, RowValue value, std::string_view unit) {
  return valueRow(add(1), 4, label, value, "0.0", unit)
      .withEquals(Form == CaseForm::Mixed ? " = " : "=");
}

template <CaseForm Form>
constexpr ReportRow kBendingCaseRows[] = {
    headingRow(kSameLine, 4, "Topflange in compression:"),
    Form == CaseForm::Mixed ? classRow(add(1), 4, classOf<&Model::sectionClass2>)
                            : classRowRight(add(1), 4, classOf<&Model::sectionClass2>),
    class4ModulusRow<&Model::sectionClass2>(add(1), 4, &Model::Weffyt2, &Model::Weffyb2),
    caseValueRow<Form>("My,Rd", &Model::MyRd2, "kNm"),
    headingRow(add(1), 4, "Bottom flange in compression:"),
    classRowRight(add(1), 4, classOf<&Model::sectionClass1>),
    class4ModulusRow<&Model::sectionClass1>(add(1), 4, &Model::Weffyt1, &Model::Weffyb1),
    caseValueRow<Form>("My,Rd", &Model::MyRd1, "kNm"),
    headingRow(add(1), 4, "Shear capacity:"),
    caseValueRow<Form>("Vc,z,Rd", &Model::VczRd, "kN"),
};

// A row of the plates' columns 2 and 3: "=" in place of " = ", in column 3
// one column right of the stop for the moduli.
constexpr ReportRow plateRow(int8_t stops, std::string_view label, RowValue value,
                             std::string_view pattern, std::string_view unit,
                             float equalsShift = 0) {
  return valueRow(add(1), stops, label, value, pattern, unit).withEquals("=", equalsShift);
}

constexpr ReportRow kPlateWeightRows[] = {
    plateRow(2, "ez-el", &Model::ezel, "#0.0", "mm"),
    plateRow(2, "ez-pl", &Model::ezpl, "#0.0", "mm"),
    plateRow(2, "g", &Model::g, "#0.0", "kg/m"),
    plateRow(2, "S", &Model::S, "#0.000", "m2/m"),
};
constexpr ReportRow kPlateModulusRows[] = {
    plateRow(3, "Wel,yt", &Model::Welyt, "0.000E+0", "mm3", 1),
    plateRow(3, "Wel,yb", &Model::Welyb, "0.000E+0", "mm3", 1),
    plateRow(3, "Wpl,y", &Model::Wply, "0.000E+0", "mm3", 1),
};

// Exit on "Wpl,y", R + 7.
constexpr ReportRow kBoxNonSymRows[] = {
    bandHeadingRow(kSameLine, 0, "Profile:", stabDesignationBoxNonSym).withFontShift(-1),
    headingRow(kSameLine, 2, "Dimensions:"),
    valueRow(add(1), 2, "h", &Model::h, kAsTyped, "mm"),
    valueRow(add(1), 2, "b1", &Model::b1, kAsTyped, "mm"),
    valueRow(add(1), 2, "b2", &Model::b2, kAsTyped, "mm"),
    valueRow(add(1), 2, "c", &Model::c, kAsTyped, "mm"),
    includeRows(kSameLine, kTwoFlangeRows<2>),
    headingRow(fromEntry(0), 3, "Weight and Section property:"),
    includeRows(kSameLine, kStabWeightAndTwoFibreRows),
    valueRow(add(1), 3, "Wpl,y", &Model::Wply, "0.000E+0", "mm3"),
    asideRows(fromEntry(0), kBendingCaseRows<CaseForm::Mixed>),
};

// The stiffener's rows by type as on the property report; the trapezoid
// (55) from its own dimensions. Exit on "Wpl,y", R + 6.
constexpr ReportRow kPlateProfileRows[] = {
    bandHeadingRow(kSameLine, 0, "Profile:", stabDesignationPlateProfile).withFontShift(-1),
    headingRow(kSameLine, 2, "Dimensions and weight:"),
    plateRow(2, "b1", &Model::b1, kAsTyped, "mm"),
    plateRow(2, "tf1", &Model::tf1, kAsTyped, "mm"),
    plateRow(2, "h", &Model::hPlateLWeld, kAsTyped, "mm").only(sectionTypeIs<PlateLWeld>),
    plateRow(2, "h", &Model::hPlateTrapez, kAsTyped, "mm").only(sectionTypeIs<PlateTrapez>),
    plateRow(2, "h", &Model::hPlateTee, kAsTyped, "mm").only(sectionTypeIs<PlateTee>),
    plateRow(2, "b", &Model::b2, kAsTyped, "mm").only(sectionTypeIs<PlateLWeld, PlateTee>),
    plateRow(2, "b", &Model::bPlateTrapez, kAsTyped, "mm").only(sectionTypeIs<PlateTrapez>),
    plateRow(2, "a", &Model::aPlateTrapez, kAsTyped, "mm").only(sectionTypeIs<PlateTrapez>),
    plateRow(2, "tw", &Model::tw, kAsTyped, "mm").only(sectionTypeIs<PlateLWeld, PlateTee>),
    plateRow(2, "t", &Model::tPlateTrapez, kAsTyped, "mm").only(sectionTypeIs<PlateTrapez>),
    plateRow(2, "tf", &Model::tf2, kAsTyped, "mm").only(sectionTypeIs<PlateLWeld, PlateTee>),
    includeRows(kSameLine, kPlateWeightRows),
    headingRow(fromEntry(0), 3, "Section property:"),
    plateRow(3, "A", &Model::A, "#0", "mm2"),
    plateRow(3, "Iy", &Model::Iy, "0.000E+0", "mm4"),
    plateRow(3, "Iz", &Model::Iz, "0.000E+0", "mm4 (prof)"),
    includeRows(kSameLine, kPlateModulusRows),
    asideRows(fromEntry(0), kBendingCaseRows<CaseForm::Right>),
};

// Exit on "Wpl,y", R + 5.
constexpr ReportRow kPlateFlatbarRows[] = {
    bandHeadingRow(kSameLine, 0, "Profile:", stabDesignationPlateFlatbar).withFontShift(-1),
    headingRow(kSameLine, 2, "Dimensions and weight:"),
    plateRow(2, "b1", &Model::b1PlateFlatbar, kAsTyped, "mm"),
    plateRow(2, "tf1", &Model::tf1, kAsTyped, "mm"),
    plateRow(2, "h", &Model::hPlateFlatbar, kAsTyped, "mm"),
    plateRow(2, "t", &Model::tw, kAsTyped, "mm"),
    includeRows(kSameLine, kPlateWeightRows),
    headingRow(fromEntry(0), 3, "Section property:"),
    plateRow(3, "A", &Model::A, "#0", "mm2"),
    plateRow(3, "Iy", &Model::Iy, "0.000E+0", "mm4"),
    includeRows(kSameLine, kPlateModulusRows),
    asideRows(fromEntry(0), kBendingCaseRows<CaseForm::Mixed>),
};

}  // namespace

std::span<const ReportRow> stabSectionBoxNonSymRows() { return kBoxNonSymRows; }
std::span<const ReportRow> stabSectionPlateProfileRows() { return kPlateProfileRows; }
std::span<const ReportRow> stabSectionPlateFlatbarRows() { return kPlateFlatbarRows; }

void printStabSectionBoxNonSym(ReportPage& p) { printRows(p, kBoxNonSymRows); }
void printStabSectionPlateProfile(ReportPage& p) { printRows(p, kPlateProfileRows); }
void printStabSectionPlateFlatbar(ReportPage& p) { printRows(p, kPlateFlatbarRows); }

}  // namespace membrix
