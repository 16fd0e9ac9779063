// The inputs of one calculation point as a test hands them to a family's
// resistance routines (PointInputs, sections/shared/section_check.h): the
// class and the point's shears and moments given, the shears against the
// section's own shear resistances VzRd and VyRd, as a run's point takes
// them (pointActions).
#pragma once

#include <cstdint>

#include "model/model.h"
#include "sections/shared/section_check.h"

namespace membrix::test {

// What a test gives of a point: class (0: none), shears (kN) and moments
// (kNm, signed where the routine reads the sign).
struct PointLoads {
  int16_t cls = 0;
  double VzEd = 0, VyEd = 0;
  double MyEd = 0, MzEd = 0;
};

inline PointInputs atPoint(const Model& m, const PointLoads& l) {
  return {l.cls, l.VzEd, l.VyEd, m.VzRd, m.VyRd, l.MyEd, l.MzEd};
}

}  // namespace membrix::test
