// Section block of the property report for the channels UPE, UNP, PFC and
// CH: as the I block, without the end-support line, with the centroid and
// shear-centre distances et and es, one radius row ("r") for the parallel-
// flange UPE and PFC or two ("r1", "r2") for the sloped-flange UNP and CH,
// and the plastic modulus before the effective one in each axis.
#include "model/model.h"
#include "reports/designations.h"
#include "reports/prop_blocks.h"
#include "reports/prop_groups.h"

namespace membrix {

namespace {

constexpr ReportRow kRows[] = {
    textRow(kSameLine, 1, "", designationChannel).keptToColumn(1),
    includeRows(kSameLine, kPropPlateRows),
    valueRow(add(1), 1, "r", &Model::r, "#0.0", "mm").only(channelWithOneRadius),
    valueRow(add(1), 1, "r1", &Model::r, "#0.0", "mm").only(channelWithRootAndToeRadius),
    valueRow(add(1), 1, "r2", &Model::r2, "#0.0", "mm").only(channelWithRootAndToeRadius),
    valueRow(add(1), 1, "et", &Model::et, "#0.0", "mm"),
    valueRow(add(1), 1, "es", &Model::es, "#0.0", "mm"),
    includeRows(kSameLine, kPropWeightAndInertiaRows),
    valueRow(add(1), 1, "Wpl,y", &Model::Wply, "0.000E+0", "mm3"),
    valueRow(add(1), 1, "Weff,y", &Model::Weffy, "0.000E+0", "mm3"),
    valueRow(add(1), 1, "Wel,z", &Model::Welz, "0.000E+0", "mm3"),
    valueRow(add(1), 1, "Wpl,z", &Model::Wplz, "0.000E+0", "mm3"),
    valueRow(add(1), 1, "Weff,z", &Model::Weffz, "0.000E+0", "mm3"),
    includeRows(kSameLine, kPropCapacityRows),
};

}  // namespace

std::span<const ReportRow> propSectionChannelRows() { return kRows; }

void printPropSectionChannel(ReportPage& p) { printRows(p, kRows); }

}  // namespace membrix
