// Row groups that the angle, flat-bar and general-profile blocks print
// alike in both reports, each in the stop set of its column, and the tests
// by which one table serves both angle families.
#pragma once

#include <cstdint>
#include <string>

#include "base/typed_number.h"
#include "model/model.h"
#include "reports/report_rows.h"

namespace membrix {

// The row of the equal-leg angle (10) or of the unequal-leg one (11) where
// the twins differ.
bool equalAngle(const Model& m);
bool unequalAngle(const Model& m);
// The general profile's own identification, as typed.
std::string identGeneralText(const Model& m);
// The class for axial force alone, as the angle blocks print it.
inline std::string classN(const Model& m) { return classOf<&Model::sectionClassN>(m); }

// The leg dimensions and the principal-axis distances of an angle, from h
// to v1, each a line below the line before it.
template <int8_t Set>
inline constexpr ReportRow kAngleDimensionRows[] = {
    valueRow(add(1), Set, "h", &Model::h, "#0", "mm"),
    valueRow(add(1), Set, "b", &Model::b, "#0", "mm"),
    valueRow(add(1), Set, "t", &Model::tw, "#0.0", "mm"),
    valueRow(add(1), Set, "r", &Model::r, "#0.0", "mm"),
    valueRow(add(1), Set, "ey", &Model::ey, "#0.0", "mm"),
    valueRow(add(1), Set, "ez", &Model::ez, "#0.0", "mm"),
    valueRow(add(1), Set, "u1", &Model::u1, "#0.0", "mm"),
    valueRow(add(1), Set, "u2", &Model::u2, "#0.0", "mm"),
    valueRow(add(1), Set, "v1", &Model::v1, "#0.0", "mm"),
};

// The areas and second moments of an angle, A to Iv.
template <int8_t Set>
inline constexpr ReportRow kAngleInertiaRows[] = {
    valueRow(add(1), Set, "A", &Model::A, "#0", "mm2"),
    valueRow(add(1), Set, "Aeff", &Model::Aeff, "#0", "mm2"),
    valueRow(add(1), Set, "Iy", &Model::Iy, "0.000E+0", "mm4"),
    valueRow(add(1), Set, "Iz", &Model::Iz, "0.000E+0", "mm4"),
    valueRow(add(1), Set, "Iu", &Model::Iu, "0.000E+0", "mm4"),
    valueRow(add(1), Set, "Iv", &Model::Iv, "0.000E+0", "mm4"),
};

// The head of an angle's capacity column: the class for axial force after
// its label, two blanks and "(N)", then N,Rd (compression or tension, by
// the sign of the axial force) and the two elastic moment resistances about
// y and z at the smaller fibre moduli.
template <int8_t Set>
inline constexpr ReportRow kAngleCapacityHeadRows[] = {
    textRow(add(1), Set, "Cross Section Class: ", classN, {}, " (N)"),
    valueRow(add(1), Set, "N,Rd", &Model::NRd, "0.0", "kN"),
    valueRow(add(1), Set, "My,Rd", &Model::MyRdMin, "0.0", "kNm (min)"),
    valueRow(add(1), Set, "Mz,Rd", &Model::MzRdMin, "0.0", "kNm (min)"),
};

// The shear resistances that close an angle's capacity column.
template <int8_t Set>
inline constexpr ReportRow kAngleShearRows[] = {
    valueRow(add(1), Set, "Vc,z,Rd", &Model::VczRd, "0.0", "kN"),
    valueRow(add(1), Set, "Vc,y,Rd", &Model::VcyRd, "0.0", "kN"),
};

// The flat bar's dimensions and weight after its heading.
template <int8_t Set>
inline constexpr ReportRow kFlatbarDimensionRows[] = {
    valueRow(add(1), Set, "h", &Model::h, kAsTyped, "mm"),
    valueRow(add(1), Set, "tw", &Model::tw, kAsTyped, "mm"),
    valueRow(add(1), Set, "g", &Model::g, "#0.0", "kg/m"),
    valueRow(add(1), Set, "S", &Model::S, "#0.000", "m2/m"),
};

// The flat bar's section properties after their heading, the first row
// `FirstTenths` tenths of a line below it (an integer: clang takes no float
// template argument).
template <int8_t Set, int FirstTenths>
inline constexpr ReportRow kFlatbarPropertyRows[] = {
    valueRow(add(FirstTenths / 10.0f), Set, "A", &Model::A, "#0", "mm2"),
    valueRow(add(1), Set, "Ix", &Model::Ix, "0.000E+0", "mm4"),
    valueRow(add(1), Set, "Iy", &Model::Iy, "0.000E+0", "mm4"),
    valueRow(add(1), Set, "Iz", &Model::Iz, "0.000E+0", "mm4"),
    valueRow(add(1), Set, "Wel,y", &Model::Wely, "0.000E+0", "mm3"),
    valueRow(add(1), Set, "Wpl,y", &Model::Wply, "0.000E+0", "mm3"),
};

// The flat bar's three resistances after the "Capacity:" heading.
template <int8_t Set>
inline constexpr ReportRow kFlatbarCapacityRows[] = {
    valueRow(add(1), Set, "Nt,Rd", &Model::NtRd, "0.0", "kN"),
    valueRow(add(1), Set, "My,Rd", &Model::MyRd, "0.0", "kNm"),
    valueRow(add(1), Set, "Vc,z,Rd", &Model::VczRd, "0.0", "kN"),
};

// The general profile's eleven properties as the user typed them (not the
// section record that the calculation copies them into, so that the "Az"
// row shows the typed area without eta), the first row `FirstTenths` tenths
// of a line below the heading.
template <int8_t Set, int FirstTenths>
inline constexpr ReportRow kGeneralPropertyRows[] = {
    valueRow(add(FirstTenths / 10.0f), Set, "Ax", &Model::AxGeneral, kAsTyped, "mm2"),
    valueRow(add(1), Set, "Ay", &Model::AyGeneral, kAsTyped, "mm2"),
    valueRow(add(1), Set, "Az", &Model::AzGeneral, kAsTyped, "mm2"),
    valueRow(add(1), Set, "Ix", &Model::IxGeneral, "0.000E+0", "mm4"),
    valueRow(add(1), Set, "Iy", &Model::IyGeneral, "0.000E+0", "mm4"),
    valueRow(add(1), Set, "Iz", &Model::IzGeneral, "0.000E+0", "mm4"),
    valueRow(add(1), Set, "Iw", &Model::IwGeneral, "0.000E+0", "mm6"),
    valueRow(add(1), Set, "Wel,y", &Model::WelyGeneral, "0.000E+0", "mm3"),
    valueRow(add(1), Set, "Wel,z", &Model::WelzGeneral, "0.000E+0", "mm3"),
    valueRow(add(1), Set, "Wpl,y", &Model::WplyGeneral, "0.000E+0", "mm3"),
    valueRow(add(1), Set, "Wpl,z", &Model::WplzGeneral, "0.000E+0", "mm3"),
};

}  // namespace membrix
