// The section block of each family in the printed reports: one row per
// family with its table of rows in the property report and in the section
// and stability control report (reports/report_rows.h).
#pragma once

#include <cstdint>
#include <span>

#include "reports/report_rows.h"

namespace membrix {

// The block of a section type: its table of rows, or an empty table for a
// type whose block is not part of the program yet or that is no family.
std::span<const ReportRow> propSectionRows(int16_t sectionType);
std::span<const ReportRow> stabSectionRows(int16_t sectionType);

}  // namespace membrix
