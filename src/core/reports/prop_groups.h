// Row groups that several section blocks of the property report share:
// the end-support line and the "Capacity:" group of the second column.
#pragma once

#include <cstdint>
#include <string>

#include "base/number_format.h"
#include "base/typed_number.h"
#include "model/model.h"
#include "reports/report_rows.h"

namespace membrix {

// Tests and texts of the shared rows.
// The name of the current steel grade in the material list.
std::string gradeName(const Model& m);
bool elasticDesignSet(const Model& m);
bool webAndFlangeBucklingIgnored(const Model& m);
bool onlyWebBucklingIgnored(const Model& m);
bool onlyFlangeBucklingIgnored(const Model& m);
bool hasWebStiffeners(const Model& m);
// "Rigid" for an end post that is not 0, else "Non-rigid".
std::string endPostText(const Model& m);
// N/My/Mz classes joined by "/" ("1/1/3"), N/My classes ("1/3"); a class
// of 0 (none calculated yet) is an empty text.
std::string classesNMyMz(const Model& m);
std::string classesNMy(const Model& m);
// The root radius row of the I blocks: the rolled European sections (HEA,
// HEB, HEM, IPE, INP) only.
bool rolledEuropeanI(const Model& m);
// The radius rows of the channel blocks: one radius for the parallel-flange
// UPE and PFC, root and toe radius for the sloped-flange UNP and CH (any
// British channel series but PFC).
bool channelWithOneRadius(const Model& m);
bool channelWithRootAndToeRadius(const Model& m);

// The end-support line at block1LabelX on the line it finds and, with web
// stiffeners, the stiffener spacing on the next line; reportLine stays on
// the last line printed.
inline constexpr ReportRow kEndSupportRows[] = {
    rightRow(kSameLine, 1, "End Supports: ", endPostText),
    rightRow(add(1), 1, "Web stiffener: c/c", &Model::aStiffener, "##0", "mm")
        .only(hasWebStiffeners),
};

// A plate of an I or channel section: as the user typed it for the welded
// I (21), to one decimal as the tables give them for the others.
template <auto Field>
std::string plateDimension(const Model& m) {
  return fmt(m, m.*Field, m.sectionType == section::IDoubleSym ? kAsTyped : "#0.0");
}

// h, b, tw and tf in a stop set, each a line below the line before it:
// the dimensions that the I and channel blocks of both reports print
// alike.
template <int8_t Set>
inline constexpr ReportRow kDimensionRows[] = {
    valueRow(add(1), Set, "h", plateDimension<&Model::h>, {}, "mm"),
    valueRow(add(1), Set, "b", plateDimension<&Model::b>, {}, "mm"),
    valueRow(add(1), Set, "tw", plateDimension<&Model::tw>, {}, "mm"),
    valueRow(add(1), Set, "tf", plateDimension<&Model::tf>, {}, "mm"),
};

// tw, tf1, tf2 and both neutral axes in a stop set, each a line below the
// line before it: the rows of the sections with two flanges of their own
// (the single-symmetric I, the HSQ, the box with unequal flanges).
template <int8_t Set>
inline constexpr ReportRow kTwoFlangeRows[] = {
    valueRow(add(1), Set, "tw", &Model::tw, kAsTyped, "mm"),
    valueRow(add(1), Set, "tf1", &Model::tf1, kAsTyped, "mm"),
    valueRow(add(1), Set, "tf2", &Model::tf2, kAsTyped, "mm"),
    valueRow(add(1), Set, "ez-el", &Model::ezel, "#0.0", "mm"),
    valueRow(add(1), Set, "ez-pl", &Model::ezpl, "#0.0", "mm"),
};

// The six resistances in a stop set, each a line below the line before it.
template <int8_t Set>
inline constexpr ReportRow kResistanceRows[] = {
    valueRow(add(1), Set, "Nt,Rd", &Model::NtRd, "0.0", "kN"),
    valueRow(add(1), Set, "Nc,Rd", &Model::NcRd, "0.0", "kN"),
    valueRow(add(1), Set, "My,Rd", &Model::MyRd, "0.0", "kNm"),
    valueRow(add(1), Set, "Mz,Rd", &Model::MzRd, "0.0", "kNm"),
    valueRow(add(1), Set, "Vc,z,Rd", &Model::VczRd, "0.0", "kN"),
    valueRow(add(1), Set, "Vc,y,Rd", &Model::VcyRd, "0.0", "kN"),
};

// The dimensions of the I and channel blocks, two lines below the line
// before them: the heading, h, b, tw and tf.
inline constexpr ReportRow kPropPlateRows[] = {
    headingRow(add(2), 1, "Dimensions and weight:"),
    includeRows(kSameLine, kDimensionRows<1>),
};

// The heading of the section properties two lines below the line before
// it, then A, Aeff, Ix, Iy and Iz: as the I, channel and hollow blocks
// print them alike.
inline constexpr ReportRow kPropAreaAndInertiaRows[] = {
    headingRow(add(2), 1, "Section property:"),
    valueRow(add(1), 1, "A", &Model::A, "#0", "mm2"),
    valueRow(add(1), 1, "Aeff", &Model::Aeff, "#0", "mm2"),
    valueRow(add(1), 1, "Ix", &Model::Ix, "0.000E+0", "mm4"),
    valueRow(add(1), 1, "Iy", &Model::Iy, "0.000E+0", "mm4"),
    valueRow(add(1), 1, "Iz", &Model::Iz, "0.000E+0", "mm4"),
};

// The weight after the dimensions and the section properties as far as the
// I and channel blocks print them alike: g, S, the heading two lines
// below, A, Aeff, Ix, Iy, Iz, Iw and Wel,y.
inline constexpr ReportRow kPropWeightAndInertiaRows[] = {
    valueRow(add(1), 1, "g", &Model::g, "#0.0", "kg/m"),
    valueRow(add(1), 1, "S", &Model::S, "#0.000", "m2/m"),
    includeRows(kSameLine, kPropAreaAndInertiaRows),
    valueRow(add(1), 1, "Iw", &Model::Iw, "0.000E+0", "mm6"),
    valueRow(add(1), 1, "Wel,y", &Model::Wely, "0.000E+0", "mm3"),
};

// The setting notes of the second column, each on the line below the one
// before it: the design-setting line and at most one class-4 note (by the
// two settings alone, not by the classes).
inline constexpr ReportRow kPropSettingNoteRows[] = {
    textRow(add(1), 2, "Cross Section Class 1-2: ", "Elastic design").only(elasticDesignSet),
    textRow(add(1), 2, "Section class 4: Flange/Web buckling not taken into account")
        .only(webAndFlangeBucklingIgnored),
    textRow(add(1), 2, "Section class 4: Web buckling not taken into account")
        .only(onlyWebBucklingIgnored),
    textRow(add(1), 2, "Section class 4: Flange buckling not taken into account")
        .only(onlyFlangeBucklingIgnored),
};

// The head of the second column: "Capacity:" on line 30 whatever line the
// first column reached and the setting notes below it.
inline constexpr ReportRow kPropCapacityHeadRows[] = {
    headingRow(toLine(30), 2, "Capacity:"),
    includeRows(kSameLine, kPropSettingNoteRows),
};

// The second column of the I and channel blocks: the head, the class line
// and the six resistances; reportLine ends on "Vc,y,Rd".
inline constexpr ReportRow kPropCapacityRows[] = {
    includeRows(kSameLine, kPropCapacityHeadRows),
    classRow(add(1), 2, classesNMyMz, "N/My/Mz"),
    includeRows(kSameLine, kResistanceRows<2>),
};

}  // namespace membrix
