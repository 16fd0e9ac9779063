// The windows of the rolled angles: p10 "L-equal" (type 10, tableL1) and
// p11 "L-unequal" (type 11, tableL2).
//
// The size list holds one entry per table row, entry k being row k, named
// as the designation ("L 100x100x10"). Both windows choose the one shared
// end connection (angleConnection: one or two bolts or legs), which
// changes the flexural buckling of the member check (EN 1993-1-1 BB.1.2).
#pragma once

#include <span>

#include "sections/shared/section_windows.h"

namespace membrix {

struct Model;

// Fill cbo (62 and 49 entries) and select the stored row (rowL1, rowL2).
void fillSizeListAngleEqual(Model& m);
void fillSizeListAngleUnequal(Model& m);

// h, b ("##0"), t, r, ey, ez, u1, u2, v1 (p11 also v3) ("##0.0") with
// " mm", and the option of the stored end connection.
void showDimensionsAngleEqual(Model& m);
void showDimensionsAngleUnequal(Model& m);

// The property, class and resistance labels.
void showPropertiesAngleEqual(Model& m);
void showPropertiesAngleUnequal(Model& m);

std::span<const SectionWindowDescription> angleSectionWindows();

}  // namespace membrix
