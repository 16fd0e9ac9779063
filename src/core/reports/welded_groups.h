// Row groups of the welded single-symmetric I, the HSQ and the T blocks of
// both reports. The sections with two bending cases (the single-symmetric I
// and the HSQ sections) print case 2, the top flange in compression
// (positive My), before case 1, the bottom flange in compression, each with
// its class, its effective moduli where the class is above 3 (class 4, or
// the upgraded 23 printed "2/3") and its My,Rd; then the shear resistance.
#pragma once

#include "base/typed_number.h"
#include "model/model.h"
#include "reports/prop_groups.h"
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

// The HSQ's dimensions in a stop set, each a line below the line before
// it: h, b1, b2, tw, tf1, tf2 and both neutral axes.
template <int8_t Set>
inline constexpr ReportRow kHSQDimensionRows[] = {
    valueRow(add(1), Set, "h", hsqHeightAboveBottomFlange, kAsTyped, "mm"),
    valueRow(add(1), Set, "b1", &Model::b1HSQSym, kAsTyped, "mm").only(hsqSymmetricFlanges),
    valueRow(add(1), Set, "b1", &Model::b1HSQNonSym, kAsTyped, "mm").only(hsqNonSymmetricFlanges),
    valueRow(add(1), Set, "b2", &Model::b2HSQSym, kAsTyped, "mm").only(hsqSymmetricFlanges),
    valueRow(add(1), Set, "b2", &Model::b2HSQNonSym, kAsTyped, "mm").only(hsqNonSymmetricFlanges),
    includeRows(kSameLine, kTwoFlangeRows<Set>),
};

// The HSQ's two note lines at the label stop of a stop set, two and three
// lines below the line before them, each line taken whether its note
// prints or not: the flange load and the class upgrade.
template <int8_t Set>
inline constexpr ReportRow kHSQNoteRows[] = {
    lineStep(add(2)),
    textRow(kSameLine, Set, "My,Rd takes into account flange loading of ", hsqFlangeLoad, "0.0",
            "kN/m flange (incl loadf)")
        .only(hsqFlangeLoadNote),
    lineStep(add(1)),
    textRow(kSameLine, Set, "Section class upgraded according to EN 1993-1-1, ch 6.2.2.4")
        .only(hsqUpgradeNote),
};

// Ix, Iy, Iz, Iw and the elastic moduli at the top and the bottom fibre in
// a stop set, each a line below the line before it.
template <int8_t Set>
inline constexpr ReportRow kTwoFibreInertiaRows[] = {
    valueRow(add(1), Set, "Ix", &Model::Ix, "0.000E+0", "mm4"),
    valueRow(add(1), Set, "Iy", &Model::Iy, "0.000E+0", "mm4"),
    valueRow(add(1), Set, "Iz", &Model::Iz, "0.000E+0", "mm4"),
    valueRow(add(1), Set, "Iw", &Model::Iw, "0.000E+0", "mm6"),
    valueRow(add(1), Set, "Wel,yt", &Model::Welyt, "0.000E+0", "mm3"),
    valueRow(add(1), Set, "Wel,yb", &Model::Welyb, "0.000E+0", "mm3"),
};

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
