// Section block of the property report for the general profile: its
// identification and the eleven properties as the user typed them in the
// first column; from line 30 the three chosen classes and the six
// resistances. The class line has no blank after its colon.
#include "model/model.h"
#include "reports/angle_groups.h"
#include "reports/prop_blocks.h"
#include "reports/prop_groups.h"

namespace membrix {

namespace {

constexpr ReportRow kRows[] = {
    textRow(kSameLine, 1, "Identification:  ", identGeneralText).keptToColumn(2),
    headingRow(add(2), 1, "Section property:"),
    includeRows(kSameLine, kGeneralPropertyRows<1, 10>),
    headingRow(toLine(30), 2, "Capacity:"),
    textRow(add(1), 2, "Cross Section Class:", classesNMyMz, {}, "N/My/Mz"),
    includeRows(kSameLine, kResistanceRows<2>),
};

}  // namespace

std::span<const ReportRow> propSectionGeneralRows() { return kRows; }

void printPropSectionGeneral(ReportPage& p) { printRows(p, kRows); }

}  // namespace membrix
