// Row groups that the I and channel blocks of the stability report share
// (reports/stab_blocks.h), and the designation texts of those blocks.
#pragma once

#include <string>

#include "model/model.h"
#include "reports/prop_groups.h"
#include "reports/report_rows.h"

namespace membrix {

// The designations of reports/designations.h after two blanks (none before
// an empty designation).
std::string stabDesignationI(const Model& m);
std::string stabDesignationChannel(const Model& m);
std::string stabDesignationAngle(const Model& m);
std::string stabDesignationFlatbar(const Model& m);

bool aeffDiffersFromA(const Model& m);

// Column 2 as far as both families print it alike: the heading and h, b,
// tw, tf on the lines below it.
inline constexpr ReportRow kStabPlateRows[] = {
    headingRow(kSameLine, 2, "Dimensions and weight:"),
    includeRows(kSameLine, kDimensionRows<2>),
};

// The last rows of column 2: weight and surface.
inline constexpr ReportRow kStabWeightRows[] = {
    valueRow(add(1), 2, "g", &Model::g, "#0.0", "kg/m"),
    valueRow(add(1), 2, "S", &Model::S, "#0.000", "m2/m"),
};

// Column 3 as far as both families print it alike: the heading, "A" 1.2
// lines below it, "Aeff" where a class-4 reduction made it differ from A,
// then Ix, Iy, Iz, Iw and Wel,y.
inline constexpr ReportRow kStabInertiaRows[] = {
    headingRow(kSameLine, 3, "Section property:"),
    valueRow(add(1.2f), 3, "A", &Model::A, "#0", "mm2"),
    valueRow(add(1), 3, "Aeff", &Model::Aeff, "#0", "mm2").only(aeffDiffersFromA),
    valueRow(add(1), 3, "Ix", &Model::Ix, "0.000E+0", "mm4"),
    valueRow(add(1), 3, "Iy", &Model::Iy, "0.000E+0", "mm4"),
    valueRow(add(1), 3, "Iz", &Model::Iz, "0.000E+0", "mm4"),
    valueRow(add(1), 3, "Iw", &Model::Iw, "0.000E+0", "mm6"),
    valueRow(add(1), 3, "Wel,y", &Model::Wely, "0.000E+0", "mm3"),
};

// Column 3 of the HSQ and the box with unequal flanges below its heading:
// weight, surface, A, Iy and the elastic moduli of both fibres, each a line
// below the line before it.
inline constexpr ReportRow kStabWeightAndTwoFibreRows[] = {
    valueRow(add(1), 3, "g", &Model::g, "#0.0", "kg/m"),
    valueRow(add(1), 3, "S", &Model::S, "#0.000", "m2/m"),
    valueRow(add(1), 3, "A", &Model::A, "#0", "mm2"),
    valueRow(add(1), 3, "Iy", &Model::Iy, "0.000E+0", "mm4"),
    valueRow(add(1), 3, "Wel,yt", &Model::Welyt, "0.000E+0", "mm3"),
    valueRow(add(1), 3, "Wel,yb", &Model::Welyb, "0.000E+0", "mm3"),
};

// Column 4 of the blocks that class N, My and Mz: the heading, the class
// line one line below it and the six resistances.
inline constexpr ReportRow kStabCapacityNMyMzRows[] = {
    headingRow(kSameLine, 4, "Capacity:"),
    classRow(add(1), 4, classesNMyMz, "N/My/Mz"),
    includeRows(kSameLine, kResistanceRows<4>),
};

}  // namespace membrix
