// Section block of the stability report for the channels UPE, UNP, PFC and
// CH: the radius rows by series ("r" for the parallel-flange UPE and PFC,
// "r1" and "r2" for the sloped-flange UNP and CH), the centroid and shear-
// centre distances et and es, and per axis the elastic modulus followed by
// the effective one where it is below the elastic one, else the plastic
// one; the classes for N and My. The capacity column counts on the block's
// first line, so the block ends on the last section-property row.
#include "model/model.h"
#include "reports/prop_groups.h"
#include "reports/stab_blocks.h"
#include "reports/stab_groups.h"

namespace membrix {

namespace {

// The root radius: r1 of the UNP table row, r of a CH.
double rootRadius(const Model& m) { return m.sectionType == section::UNP ? m.r1 : m.r; }

bool weffyBelowWely(const Model& m) { return m.Weffy < m.Wely; }
bool weffyNotBelowWely(const Model& m) { return !weffyBelowWely(m); }
bool weffzBelowWelz(const Model& m) { return m.Weffz < m.Welz; }
bool weffzNotBelowWelz(const Model& m) { return !weffzBelowWelz(m); }

constexpr ReportRow kCapacityRows[] = {
    headingRow(kSameLine, 4, "Capacity:"),
    classRow(add(1), 4, classesNMy, "N/My"),
    includeRows(kSameLine, kResistanceRows<4>),
};

constexpr ReportRow kRows[] = {
    bandHeadingRow(kSameLine, 0, "Profile:", stabDesignationChannel),
    includeRows(kSameLine, kStabPlateRows),
    valueRow(add(1), 2, "r", &Model::r, "#0.0", "mm").only(channelWithOneRadius),
    valueRow(add(1), 2, "r1", rootRadius, "#0.0", "mm").only(channelWithRootAndToeRadius),
    valueRow(add(1), 2, "r2", &Model::r2, "#0.0", "mm").only(channelWithRootAndToeRadius),
    valueRow(add(1), 2, "et", &Model::et, "#0.0", "mm"),
    valueRow(add(1), 2, "es", &Model::es, "#0.0", "mm"),
    includeRows(kSameLine, kStabWeightRows),
    includeRows(fromEntry(0), kStabInertiaRows),
    valueRow(add(1), 3, "Weff,y", &Model::Weffy, "0.000E+0", "mm3").only(weffyBelowWely),
    valueRow(add(1), 3, "Wpl,y", &Model::Wply, "0.000E+0", "mm3").only(weffyNotBelowWely),
    valueRow(add(1), 3, "Wel,z", &Model::Welz, "0.000E+0", "mm3"),
    valueRow(add(1), 3, "Weff,z", &Model::Weffz, "0.000E+0", "mm3").only(weffzBelowWelz),
    valueRow(add(1), 3, "Wpl,z", &Model::Wplz, "0.000E+0", "mm3").only(weffzNotBelowWelz),
    asideRows(fromEntry(0), kCapacityRows),
};

}  // namespace

std::span<const ReportRow> stabSectionChannelRows() { return kRows; }

void printStabSectionChannel(ReportPage& p) { printRows(p, kRows); }

}  // namespace membrix
