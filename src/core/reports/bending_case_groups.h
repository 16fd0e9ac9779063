// Row groups of the sections with two bending cases (the welded single-
// symmetric I and the HSQ sections): case 2, the top flange in compression
// (positive My), before case 1, the bottom flange in compression, each with
// its class, its effective moduli where the class is above 3 (class 4, or
// the upgraded 23 printed "2/3") and its My,Rd; then the shear resistance.
// Besides, the tests and values of the HSQ rows that both reports print.
#pragma once

#include "model/model.h"
#include "reports/report_rows.h"

namespace membrix {

// The b1 and b2 rows of an HSQ: type 24 prints its own typed widths, any
// other type those of type 25.
bool hsqSymmetricFlanges(const Model& m);
bool hsqNonSymmetricFlanges(const Model& m);
// The HSQ height as its window shows it: the total height less the bottom
// flange, in single precision (mm).
double hsqHeightAboveBottomFlange(const Model& m);
// The flange-loading note: flange loading considered and a uniform load.
bool hsqFlangeLoadNote(const Model& m);
// The uniform load on the loaded flange (kN/m): the share of one flange of
// type 24, the whole load of type 25.
double hsqFlangeLoad(const Model& m);
// The class-upgrade note: upgrading allowed and either case upgraded.
bool hsqUpgradeNote(const Model& m);

// The property report's second column below its head: both cases with
// both effective moduli, a blank line before each heading; reportLine ends
// on "Vc,z,Rd".
inline constexpr ReportRow kPropBendingCaseRows[] = {
    headingRow(add(1), 2, "Topflange in compression:"),
    classRow(add(1), 2, classOf<&Model::sectionClass2>),
    valueRow(add(1), 2, "Weff,yt", &Model::Weffyt2, "0.000E+0", "mm3")
        .only(classAbove3<&Model::sectionClass2>),
    valueRow(add(1), 2, "Weff,yb", &Model::Weffyb2, "0.000E+0", "mm3")
        .only(classAbove3<&Model::sectionClass2>),
    valueRow(add(1), 2, "My,Rd", &Model::MyRd2, "0.0", "kNm"),
    headingRow(add(2), 2, "Bottom flange in compression:"),
    classRow(add(1), 2, classOf<&Model::sectionClass1>),
    valueRow(add(1), 2, "Weff,yt", &Model::Weffyt1, "0.000E+0", "mm3")
        .only(classAbove3<&Model::sectionClass1>),
    valueRow(add(1), 2, "Weff,yb", &Model::Weffyb1, "0.000E+0", "mm3")
        .only(classAbove3<&Model::sectionClass1>),
    valueRow(add(1), 2, "My,Rd", &Model::MyRd1, "0.0", "kNm"),
    headingRow(add(2), 2, "Shear capacity:"),
    valueRow(add(1), 2, "Vc,z,Rd", &Model::VczRd, "0.0", "kN"),
};

// The stability report's column 4 from the block's first line: the top
// case's heading on that line, its class inline, the bottom case's class
// right-aligned, only the smaller effective modulus of a case above class
// 3, every heading and row on the line below the one before it; reportLine
// ends on "Vc,z,Rd".
inline constexpr ReportRow kStabBendingCaseRows[] = {
    headingRow(kSameLine, 4, "Topflange in compression:"),
    classRow(add(1), 4, classOf<&Model::sectionClass2>),
    class4ModulusRow<&Model::sectionClass2>(add(1), 4, &Model::Weffyt2, &Model::Weffyb2),
    valueRow(add(1), 4, "My,Rd", &Model::MyRd2, "0.0", "kNm"),
    headingRow(add(1), 4, "Bottom flange in compression:"),
    classRowRight(add(1), 4, classOf<&Model::sectionClass1>),
    class4ModulusRow<&Model::sectionClass1>(add(1), 4, &Model::Weffyt1, &Model::Weffyb1),
    valueRow(add(1), 4, "My,Rd", &Model::MyRd1, "0.0", "kNm"),
    headingRow(add(1), 4, "Shear capacity:"),
    valueRow(add(1), 4, "Vc,z,Rd", &Model::VczRd, "0.0", "kN"),
};

}  // namespace membrix
