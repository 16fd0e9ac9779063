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
void printPropSectionISingleSym(ReportPage& p);
void printPropSectionHSQ(ReportPage& p);
void printPropSectionTee(ReportPage& p);

}  // namespace membrix
