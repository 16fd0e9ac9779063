// Rows that the hollow-section blocks of both reports share: the dimension
// and weight rows of the hollow sections and the welded box, and the tests
// that choose among them.
#pragma once

#include <cstdint>

#include "base/number_format.h"
#include "base/typed_number.h"
#include "model/model.h"
#include "reports/report_rows.h"

namespace membrix {

// The welded box (23) prints its plates, the tabled sections one wall.
inline bool weldedBox(const Model& m) { return m.sectionType == section::Box; }
inline bool tabledHollow(const Model& m) { return !weldedBox(m); }
inline bool boxWithOverhang(const Model& m) { return weldedBox(m) && m.aBox != 0; }
// The corner radius: the rolled hollow sections (types below 10) only.
inline bool hasCornerRadius(const Model& m) { return m.sectionType < 10; }

// A width of a hollow section: as the user typed it for the welded box, as
// a whole number for a tabled section.
template <auto Field>
std::string hollowWidth(const Model& m) {
  return fmt(m, m.*Field, weldedBox(m) ? kAsTyped : "#0");
}

// h and b as whole numbers (the box's as typed), "t" for the wall of a tabled section, "tw",
// "tf" and the overhang "a" (when there is one) for the box, the corner
// radius, g and S; each a line below the line before it.
template <int8_t Set>
inline constexpr ReportRow kHollowDimensionRows[] = {
    valueRow(add(1), Set, "h", hollowWidth<&Model::h>, {}, "mm"),
    valueRow(add(1), Set, "b", hollowWidth<&Model::b>, {}, "mm"),
    valueRow(add(1), Set, "t", &Model::tw, "#0.0", "mm").only(tabledHollow),
    valueRow(add(1), Set, "tw", &Model::tw, kAsTyped, "mm").only(weldedBox),
    valueRow(add(1), Set, "tf", &Model::tf, kAsTyped, "mm").only(weldedBox),
    valueRow(add(1), Set, "a", &Model::aBox, kAsTyped, "mm").only(boxWithOverhang),
    valueRow(add(1), Set, "r", &Model::r, "#0.0", "mm").only(hasCornerRadius),
    valueRow(add(1), Set, "g", &Model::g, "#0.0", "kg/m"),
    valueRow(add(1), Set, "S", &Model::S, "#0.000", "m2/m"),
};

// The tube's dimension and weight rows: d, t, g and S.
template <int8_t Set>
inline constexpr ReportRow kTubeDimensionRows[] = {
    valueRow(add(1), Set, "d", &Model::d, kAsTyped, "mm"),
    valueRow(add(1), Set, "t", &Model::tw, kAsTyped, "mm"),
    valueRow(add(1), Set, "g", &Model::g, "#0.0", "kg/m"),
    valueRow(add(1), Set, "S", &Model::S, "#0.000", "m2/m"),
};

}  // namespace membrix
