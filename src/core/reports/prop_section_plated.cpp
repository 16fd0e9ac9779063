// Section blocks of the property report for the plated sections: the box
// with unequal flanges (27), the plate with flat bar (51) and the plates
// with a stiffener profile (52 to 56). The first column holds the
// designation, the end supports, dimensions and weight and the section
// properties; the second, from line 30, the setting notes, the two bending
// cases (top flange in compression before bottom flange in compression,
// each with its effective moduli in class 4) and the shear resistance.
// Every row advances the line before it prints.
#include "base/typed_number.h"
#include "model/model.h"
#include "reports/plated_rows.h"
#include "reports/prop_blocks.h"
#include "reports/prop_groups.h"

namespace membrix {

namespace {

using section::PlateLWeld, section::PlateTrapez, section::PlateTee;

// How a block writes the class lines and the equals texts of its bending
// cases: the class right after "Cross Section Class: " and " = " (the box
// and the plate with flat bar), or the class ending at the value stop after
// "Cross Section Class:" and "=" (the plates with a profile).
enum class CaseForm { Inline, Right };

template <CaseForm Form, auto Class>
constexpr ReportRow caseClassRow() {
  return Form == CaseForm::Inline ? classRow(add(1), 2, classOf<Class>)
                                  : classRowRight(add(1), 2, classOf<Class>);
}
template <CaseForm Form>
constexpr ReportRow caseValueRow(LineStep before, std::string_view label, RowValue value,
                                 std::string_view pattern, std::string_view unit) {
  return valueRow(before, 2, label, value, pattern, unit)
      .withEquals(Form == CaseForm::Inline ? " = " : "=");
}

// The two bending cases and the shear resistance, from the top flange's
// heading on the line below the line before them; reportLine ends on
// "Vc,z,Rd".
template <CaseForm Form>
constexpr ReportRow kBendingCaseRows[] = {
    headingRow(add(1), 2, "Topflange in compression:"),
    caseClassRow<Form, &Model::sectionClass2>(),
    valueRow(add(1), 2, "Weff,yt", &Model::Weffyt2, "0.000E+0", "mm3")
        .only(classAbove3<&Model::sectionClass2>),
    valueRow(add(1), 2, "Weff,yb", &Model::Weffyb2, "0.000E+0", "mm3")
        .only(classAbove3<&Model::sectionClass2>),
    caseValueRow<Form>(add(1), "My,Rd", &Model::MyRd2, "0.0", "kNm"),
    headingRow(add(2), 2, "Bottom flange in compression:"),
    caseClassRow<Form, &Model::sectionClass1>(),
    valueRow(add(1), 2, "Weff,yt", &Model::Weffyt1, "0.000E+0", "mm3")
        .only(classAbove3<&Model::sectionClass1>),
    valueRow(add(1), 2, "Weff,yb", &Model::Weffyb1, "0.000E+0", "mm3")
        .only(classAbove3<&Model::sectionClass1>),
    caseValueRow<Form>(add(1), "My,Rd", &Model::MyRd1, "0.0", "kNm"),
    headingRow(add(2), 2, "Shear capacity:"),
    caseValueRow<Form>(add(1), "Vc,z,Rd", &Model::VczRd, "0.0", "kN"),
};

// A row of the first column; the plates print "=" in place of " = ".
enum class Equals { Spaced, Bare };
template <Equals E>
constexpr ReportRow firstColumnRow(std::string_view label, RowValue value,
                                   std::string_view pattern, std::string_view unit) {
  return valueRow(add(1), 1, label, value, pattern, unit)
      .withEquals(E == Equals::Spaced ? " = " : "=");
}
constexpr auto plateRow = firstColumnRow<Equals::Bare>;

// The neutral axes, weight and surface after the dimensions, then the
// heading of the section properties and the area.
template <Equals E>
constexpr ReportRow kWeightRows[] = {
    firstColumnRow<E>("ez", &Model::ezel, "#0.0", "mm (el)"),
    firstColumnRow<E>("ez", &Model::ezpl, "#0.0", "mm (pl)"),
    firstColumnRow<E>("g", &Model::g, "#0.0", "kg/m"),
    firstColumnRow<E>("S", &Model::S, "#0.000", "m2/m"),
    headingRow(add(2), 1, "Section property:"),
    firstColumnRow<E>("A", &Model::A, "#0", "mm2"),
};
// The last rows of the first column: the moduli.
template <Equals E>
constexpr ReportRow kModulusRows[] = {
    firstColumnRow<E>("Wel,yt", &Model::Welyt, "0.000E+0", "mm3"),
    firstColumnRow<E>("Wel,yb", &Model::Welyb, "0.000E+0", "mm3"),
    firstColumnRow<E>("Wpl,y", &Model::Wply, "0.000E+0", "mm3"),
};

constexpr ReportRow kBoxNonSymRows[] = {
    textRow(kSameLine, 1, "", designationBoxNonSym).keptToColumn(1),
    includeRows(add(1), kEndSupportRows),
    headingRow(add(2), 1, "Dimensions and weight:"),
    valueRow(add(1), 1, "h", &Model::h, kAsTyped, "mm"),
    valueRow(add(1), 1, "b1", &Model::b1, kAsTyped, "mm"),
    valueRow(add(1), 1, "b2", &Model::b2, kAsTyped, "mm"),
    valueRow(add(1), 1, "c", &Model::c, kAsTyped, "mm"),
    valueRow(add(1), 1, "tw", &Model::tw, kAsTyped, "mm"),
    valueRow(add(1), 1, "tf1", &Model::tf1, kAsTyped, "mm"),
    valueRow(add(1), 1, "tf2", &Model::tf2, kAsTyped, "mm"),
    includeRows(kSameLine, kWeightRows<Equals::Spaced>),
    valueRow(add(1), 1, "Iy", &Model::Iy, "0.000E+0", "mm4"),
    includeRows(kSameLine, kModulusRows<Equals::Spaced>),
    headingRow(toLine(30), 2, "Capacity:"),
    includeRows(kSameLine, kPropSettingNoteRows),
    includeRows(kSameLine, kBendingCaseRows<CaseForm::Inline>),
};

// The stiffener's rows by type: none for the rolled angle (52) and the bulb
// flat (54), whose stiffener the designation names; h, b, tw, tf for the
// welded angle (53) and the T (56); h, b, a, t for the trapezoid (55),
// from its own dimensions.
constexpr ReportRow kPlateProfileRows[] = {
    textRow(kSameLine, 1, "", designationPlateProfile).keptToColumn(1),
    includeRows(add(1), kEndSupportRows),
    headingRow(add(2), 1, "Dimensions and weight:"),
    plateRow("b1", &Model::b1, kAsTyped, "mm"),
    plateRow("tf1", &Model::tf1, kAsTyped, "mm"),
    plateRow("h", &Model::hPlateLWeld, kAsTyped, "mm").only(sectionTypeIs<PlateLWeld>),
    plateRow("h", &Model::hPlateTrapez, kAsTyped, "mm").only(sectionTypeIs<PlateTrapez>),
    plateRow("h", &Model::hPlateTee, kAsTyped, "mm").only(sectionTypeIs<PlateTee>),
    plateRow("b", &Model::bPlateTrapez, kAsTyped, "mm").only(sectionTypeIs<PlateTrapez>),
    plateRow("a", &Model::aPlateTrapez, kAsTyped, "mm").only(sectionTypeIs<PlateTrapez>),
    plateRow("t", &Model::tPlateTrapez, kAsTyped, "mm").only(sectionTypeIs<PlateTrapez>),
    plateRow("b", &Model::b2, kAsTyped, "mm").only(sectionTypeIs<PlateLWeld, PlateTee>),
    plateRow("tw", &Model::tw, kAsTyped, "mm").only(sectionTypeIs<PlateLWeld, PlateTee>),
    plateRow("tf", &Model::tf2, kAsTyped, "mm").only(sectionTypeIs<PlateLWeld, PlateTee>),
    includeRows(kSameLine, kWeightRows<Equals::Bare>),
    plateRow("Iy", &Model::Iy, "0.000E+0", "mm4"),
    plateRow("Iz", &Model::Iz, "0.000E+0", "mm4 (profile)"),
    includeRows(kSameLine, kModulusRows<Equals::Bare>),
    headingRow(toLine(30), 2, "Capacity:"),
    lineStep(add(1)),
    includeRows(kSameLine, kPropSettingNoteRows),
    includeRows(kSameLine, kBendingCaseRows<CaseForm::Right>),
};

// As the plate with a profile, with the flat bar's own plate width, its
// height and thickness as the stiffener's rows, no Iz, and the class lines
// and equals texts of the box.
constexpr ReportRow kPlateFlatbarRows[] = {
    textRow(kSameLine, 1, "", designationPlateFlatbar).keptToColumn(1),
    includeRows(add(1), kEndSupportRows),
    headingRow(add(2), 1, "Dimensions and weight:"),
    plateRow("b1", &Model::b1PlateFlatbar, kAsTyped, "mm"),
    plateRow("tf1", &Model::tf1, kAsTyped, "mm"),
    plateRow("h", &Model::hPlateFlatbar, kAsTyped, "mm"),
    plateRow("t", &Model::tw, kAsTyped, "mm"),
    includeRows(kSameLine, kWeightRows<Equals::Bare>),
    plateRow("Iy", &Model::Iy, "0.000E+0", "mm4 "),
    includeRows(kSameLine, kModulusRows<Equals::Bare>),
    headingRow(toLine(30), 2, "Capacity:"),
    lineStep(add(1)),
    includeRows(kSameLine, kPropSettingNoteRows),
    includeRows(kSameLine, kBendingCaseRows<CaseForm::Inline>),
};

}  // namespace

std::span<const ReportRow> propSectionBoxNonSymRows() { return kBoxNonSymRows; }
std::span<const ReportRow> propSectionPlateProfileRows() { return kPlateProfileRows; }
std::span<const ReportRow> propSectionPlateFlatbarRows() { return kPlateFlatbarRows; }

void printPropSectionBoxNonSym(ReportPage& p) { printRows(p, kBoxNonSymRows); }
void printPropSectionPlateProfile(ReportPage& p) { printRows(p, kPlateProfileRows); }
void printPropSectionPlateFlatbar(ReportPage& p) { printRows(p, kPlateFlatbarRows); }

}  // namespace membrix
