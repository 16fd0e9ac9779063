// The section blocks of the property report, one table of rows per family
// (reports/report_rows.h). Each starts on the designation's line (18) in
// stop set 1 with the page's font, prints its second column from line 30
// in stop set 2, and leaves reportLine on its last row.
#pragma once

#include <span>

#include "reports/report_rows.h"

namespace membrix {

// 1 to 4, 15, 21, 101, 102: doubly symmetric I and H sections.
std::span<const ReportRow> propSectionIRows();
// 5, 16, 103: UPE, UNP, PFC and CH.
std::span<const ReportRow> propSectionChannelRows();
// 6 to 9 and 23: the hollow sections and the welded box.
std::span<const ReportRow> propSectionHollowRows();
// 31: the circular tube; exit on "Vc,z,Rd" (34.2), on the class 4 note (35.2).
std::span<const ReportRow> propSectionTubeRows();
// 27: the box with unequal flanges; 52 to 56: the plates with a stiffener
// profile; 51: the plate with flat bar.
std::span<const ReportRow> propSectionBoxNonSymRows();
std::span<const ReportRow> propSectionPlateProfileRows();
std::span<const ReportRow> propSectionPlateFlatbarRows();
// 10 and 11: the equal- and unequal-leg angles, one table; 28 the flat bar;
// 41 the general profile.
std::span<const ReportRow> propSectionAngleRows();
std::span<const ReportRow> propSectionFlatbarRows();
std::span<const ReportRow> propSectionGeneralRows();
// 22: the welded single-symmetric I; ends on "Nc,Rd", line 44, two lines
// lower for each bending case above class 3 and one for each setting note.
std::span<const ReportRow> propSectionISingleSymRows();
// 24, 25: the HSQ sections; ends on the class-upgrade note's line, three
// lines below "Vc,z,Rd".
std::span<const ReportRow> propSectionHSQRows();
// 26: the T section; ends on "Nc,Rd", line 33.
std::span<const ReportRow> propSectionTeeRows();

void printPropSectionI(ReportPage& p);
void printPropSectionChannel(ReportPage& p);
void printPropSectionHollow(ReportPage& p);
void printPropSectionTube(ReportPage& p);
void printPropSectionBoxNonSym(ReportPage& p);
void printPropSectionPlateProfile(ReportPage& p);
void printPropSectionPlateFlatbar(ReportPage& p);
void printPropSectionAngleEqual(ReportPage& p);
void printPropSectionAngleUnequal(ReportPage& p);
void printPropSectionFlatbar(ReportPage& p);
void printPropSectionGeneral(ReportPage& p);
void printPropSectionISingleSym(ReportPage& p);
void printPropSectionHSQ(ReportPage& p);
void printPropSectionTee(ReportPage& p);

}  // namespace membrix
