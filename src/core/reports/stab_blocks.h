// The section blocks of the section and stability control report, one
// table of rows per family (reports/report_rows.h), printed by the section
// band (reports/stab_report.h) from the band's first line R in the body
// font.
//
// The frame that every block shares: "Profile:" bold, italic and
// underlined at leftMargin on R with the designation right after it in the
// plain font; then the column groups 2, 3 and 4 (stop sets 2 to 4), each
// with its underlined heading on R, restarted at R; a column's first row 1
// line (1.2 in some groups) below its heading, every later row 1 line
// below the one before it; a row whose condition fails takes no line. A
// group either carries reportLine or counts on a line of its own (an
// aside); the block leaves reportLine on its exit line.
#pragma once

#include <span>

#include "reports/report_rows.h"

namespace membrix {

// 1 to 4, 15, 21, 101, 102: the doubly symmetric I and H sections; exit on
// the last section-property row, R + 11.2 (R + 12.2 with "Aeff").
std::span<const ReportRow> stabSectionIRows();
// 5, 16, 103: UPE, UNP, PFC and CH; exit on the last section-property row,
// R + 9.2 (R + 10.2 with "Aeff").
std::span<const ReportRow> stabSectionChannelRows();
// 6 to 9 and 23: the hollow sections and the welded box; exit on "Wpl,z",
// R + 9.2, a line lower for each of "Aeff", "Weff,y" and "Weff,z".
std::span<const ReportRow> stabSectionHollowRows();
// 31: the circular tube; exit on "Vc,z,Rd", R + 4.2 (R + 5.2 with the
// class 4 note).
std::span<const ReportRow> stabSectionTubeRows();
// 27: the box with unequal flanges, exit R + 7; 52 to 56: the plates with a
// stiffener profile, exit R + 6; 51: the plate with flat bar, exit R + 5.
// Each on its last section-property row, "Wpl,y".
std::span<const ReportRow> stabSectionBoxNonSymRows();
std::span<const ReportRow> stabSectionPlateProfileRows();
std::span<const ReportRow> stabSectionPlateFlatbarRows();
// 10 and 11: the equal- and unequal-leg angles, one table; exit on the
// last capacity row, R + 8.
std::span<const ReportRow> stabSectionAngleRows();
// 28: the flat bar; exit on "Wpl,y", R + 6.2.
std::span<const ReportRow> stabSectionFlatbarRows();
// 41: the general profile; exit on "Wpl,z", R + 11.2.
std::span<const ReportRow> stabSectionGeneralRows();
// 22: the welded single-symmetric I; column 4 carries the line: exit R +
// 12, one line lower for each bending case above class 3.
std::span<const ReportRow> stabSectionISingleSymRows();
// 24, 25: the HSQ sections; exit on "Wpl,y M-", R + 8.
std::span<const ReportRow> stabSectionHSQRows();
// 26: the T section; exit on "Wel,yb", R + 8.
std::span<const ReportRow> stabSectionTeeRows();

void printStabSectionI(ReportPage& p);
void printStabSectionChannel(ReportPage& p);
void printStabSectionHollow(ReportPage& p);
void printStabSectionTube(ReportPage& p);
void printStabSectionBoxNonSym(ReportPage& p);
void printStabSectionPlateProfile(ReportPage& p);
void printStabSectionPlateFlatbar(ReportPage& p);
void printStabSectionAngleEqual(ReportPage& p);
void printStabSectionAngleUnequal(ReportPage& p);
void printStabSectionFlatbar(ReportPage& p);
void printStabSectionGeneral(ReportPage& p);
void printStabSectionISingleSym(ReportPage& p);
void printStabSectionHSQ(ReportPage& p);
void printStabSectionTee(ReportPage& p);

}  // namespace membrix
