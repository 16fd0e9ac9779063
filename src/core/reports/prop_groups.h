// Row groups that several section blocks of the property report share:
// the end-support line and the "Capacity:" group of the second column.
#pragma once

#include <string>

#include "model/model.h"
#include "reports/report_rows.h"

namespace membrix {

// Tests and texts of the shared rows.
bool elasticDesignSet(const Model& m);
bool webAndFlangeBucklingIgnored(const Model& m);
bool onlyWebBucklingIgnored(const Model& m);
bool onlyFlangeBucklingIgnored(const Model& m);
bool hasWebStiffeners(const Model& m);
// "Rigid" for an end post that is not 0, else "Non-rigid".
std::string endPostText(const Model& m);
// N/My/Mz classes joined by "/" ("1/1/3"); a class of 0 (none calculated
// yet) is an empty text.
std::string classesNMyMz(const Model& m);

// The end-support line at block1LabelX on the line it finds and, with web
// stiffeners, the stiffener spacing on the next line; reportLine stays on
// the last line printed.
inline constexpr ReportRow kEndSupportRows[] = {
    rightRow(kSameLine, 1, "End Supports: ", endPostText),
    rightRow(add(1), 1, "Web stiffener: c/c", &Model::aStiffener, "##0", "mm")
        .only(hasWebStiffeners),
};

// The dimensions that the I and channel blocks print alike, two lines
// below the line before them: the heading, h, b, tw and tf.
inline constexpr ReportRow kPropPlateRows[] = {
    headingRow(add(2), 1, "Dimensions and weight:"),
    valueRow(add(1), 1, "h", &Model::h, "#0.0", "mm"),
    valueRow(add(1), 1, "b", &Model::b, "#0.0", "mm"),
    valueRow(add(1), 1, "tw", &Model::tw, "#0.0", "mm"),
    valueRow(add(1), 1, "tf", &Model::tf, "#0.0", "mm"),
};

// The weight after the dimensions and the section properties as far as the
// I and channel blocks print them alike: g, S, the heading two lines
// below, A, Aeff, Ix, Iy, Iz, Iw and Wel,y.
inline constexpr ReportRow kPropWeightAndInertiaRows[] = {
    valueRow(add(1), 1, "g", &Model::g, "#0.0", "kg/m"),
    valueRow(add(1), 1, "S", &Model::S, "#0.000", "m2/m"),
    headingRow(add(2), 1, "Section property:"),
    valueRow(add(1), 1, "A", &Model::A, "#0", "mm2"),
    valueRow(add(1), 1, "Aeff", &Model::Aeff, "#0", "mm2"),
    valueRow(add(1), 1, "Ix", &Model::Ix, "0.000E+0", "mm4"),
    valueRow(add(1), 1, "Iy", &Model::Iy, "0.000E+0", "mm4"),
    valueRow(add(1), 1, "Iz", &Model::Iz, "0.000E+0", "mm4"),
    valueRow(add(1), 1, "Iw", &Model::Iw, "0.000E+0", "mm6"),
    valueRow(add(1), 1, "Wel,y", &Model::Wely, "0.000E+0", "mm3"),
};

// The second column: "Capacity:" on line 30 whatever line the first column
// reached, the design-setting line, at most one class-4 note (by the two
// settings alone, not by the classes), the class line and the six
// resistances; reportLine ends on "Vc,y,Rd".
inline constexpr ReportRow kPropCapacityRows[] = {
    headingRow(toLine(30), 2, "Capacity:"),
    textRow(add(1), 2, "Cross Section Class 1-2: ", "Elastic design").only(elasticDesignSet),
    textRow(add(1), 2, "Section class 4: Flange/Web buckling not taken into account")
        .only(webAndFlangeBucklingIgnored),
    textRow(add(1), 2, "Section class 4: Web buckling not taken into account")
        .only(onlyWebBucklingIgnored),
    textRow(add(1), 2, "Section class 4: Flange buckling not taken into account")
        .only(onlyFlangeBucklingIgnored),
    textRow(add(1), 2, "Cross Section Class: ", classesNMyMz, {}, "N/My/Mz"),
    valueRow(add(1), 2, "Nt,Rd", &Model::NtRd, "0.0", "kN"),
    valueRow(add(1), 2, "Nc,Rd", &Model::NcRd, "0.0", "kN"),
    valueRow(add(1), 2, "My,Rd", &Model::MyRd, "0.0", "kNm"),
    valueRow(add(1), 2, "Mz,Rd", &Model::MzRd, "0.0", "kNm"),
    valueRow(add(1), 2, "Vc,z,Rd", &Model::VczRd, "0.0", "kN"),
    valueRow(add(1), 2, "Vc,y,Rd", &Model::VcyRd, "0.0", "kN"),
};

}  // namespace membrix
