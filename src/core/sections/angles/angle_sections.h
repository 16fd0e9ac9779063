// Section loaders of the rolled angles: equal legs (section type 10, table
// tableL1, row rowL1) and unequal legs (type 11, tableL2, row rowL2),
// EN 10056-1 sizes.
//
// Axes and points of both families: y runs along the leg b, z along the
// leg h, from the heel; the centroid lies ey from the outer face of the
// h-leg and ez from the outer face of the b-leg. The principal axes are u
// (major, Iu) at alfa degrees from y towards z, and v (minor, Iv). Three
// section points serve every angle check: 1 the end face of the h-leg, 2
// the heel, 3 the end face of the b-leg; u1, u2, u3 are their distances
// from the v axis (of the inner corner of an end face, the farther one),
// v1 and v3 those of points 1 and 3 from the u axis (of the outer corner),
// uvOffset that of the heel (0 for equal legs).
//
// A loader copies the table row into the current-section record (second
// moments tabulated in cm4), derives the principal-axis distances, the
// elastic moduli at the three points, mass, surface, torsion and warping
// constants, publishes the nine-point outline and writes the designation
// ("L 100x100x10") into the main window's label obeam. It writes only the
// fields of its family; every other field keeps the previous section's
// value. A row that holds no section stops the loader before it writes.
#pragma once

#include <cstdint>
#include <string>

namespace membrix {

struct Model;

// The size of table row `row` of an angle family (types 10 and 11) as its
// list and designation name it, "L 100x100x10", "L 200x100x10".
std::string angleSizeName(const Model& m, int16_t sectionType, int row);

void setSectionAngleEqual(Model& m);
void setSectionAngleUnequal(Model& m);

}  // namespace membrix
