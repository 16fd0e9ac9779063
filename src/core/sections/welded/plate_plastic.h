// The plastic resistance of a section of plates in bending about the
// horizontal axis under an axial force, from the plastic stress
// distribution (EN 1993-1-1 6.2.9.1(2)): every plate at one design
// strength, the compressed side carrying the tension side's force and the
// axial force. Coordinates as in welded/plate_section.h (mm, y upward).
#pragma once

#include <span>

#include "sections/welded/plate_section.h"

namespace membrix {

// The plastic neutral axis and the "modulus" whose product with the design
// strength is the moment resistance: the first moment about yRef (the
// height where the axial force acts) of the area above the axis less that
// of the area below it (mm3). axialArea is the axial force over the design
// strength (mm2, compression positive); topCompressed: the moment
// compresses the part above the axis. usedUp where |axialArea| reaches the
// whole area (modulus 0). With axialArea 0 the modulus is the plastic
// modulus, whatever yRef.
struct PlasticUnderAxialForce {
  double modulus;
  double axis;
  bool usedUp;
};
PlasticUnderAxialForce plasticUnderAxialForce(std::span<const Plate> plates, double axialArea,
                                              double yRef, bool topCompressed);

}  // namespace membrix
