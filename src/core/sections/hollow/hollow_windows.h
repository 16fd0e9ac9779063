// The windows of the tabled hollow sections: p06 hot-finished square
// (SHS), p07 hot-finished rectangular (RHS), p08 cold-formed square
// (CFSHS) and p09 cold-formed rectangular (CFRHS).
//
// The size list holds one entry per table row, entry k being row k: the
// designation of the size with its numbers in their shortest general form
// ("RHS 200x100x8"; the square hot-finished sizes repeat the side). The
// rectangular windows turn the section by 90 degrees (the shared
// rhsOrientation); the list entry and the designation keep the table's
// order.
#pragma once

#include <span>

#include "sections/shared/section_windows.h"

namespace membrix {

struct Model;

// Fill cbo (101, 158, 105 and 119 entries) and select the stored row
// (rowSHS, rowRHS, rowCFSHS, rowCFRHS).
void fillSizeListSHS(Model& m);
void fillSizeListRHS(Model& m);
void fillSizeListCFSHS(Model& m);
void fillSizeListCFRHS(Model& m);

// h, b ("##0"), t, r ("##0.0") with " mm".
void showDimensionsSHS(Model& m);
void showDimensionsRHS(Model& m);
void showDimensionsCFSHS(Model& m);
void showDimensionsCFRHS(Model& m);

// The property, class and resistance labels (osta ... omzd).
void showPropertiesSHS(Model& m);
void showPropertiesRHS(Model& m);
void showPropertiesCFSHS(Model& m);
void showPropertiesCFRHS(Model& m);

// The turn button of p07 and p09: rhsOrientation 1 becomes 0, anything
// else 1; recalculates and shows the window's values again.
void turnHollowSection(Model& m);

std::span<const SectionWindowDescription> hollowSectionWindows();

}  // namespace membrix
