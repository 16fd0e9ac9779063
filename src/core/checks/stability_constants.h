// Constants shared by the stability routines (flexural, torsional and
// lateral-torsional buckling).
#pragma once

#include "base/pi.h"

namespace membrix {

// pi rounded to single precision (base/pi.h), as every stability formula
// takes it; its square is formed in double precision.
inline constexpr double kPiSquared = kPiSingle * kPiSingle;

// Shear modulus G = E / 2(1 + nu) with nu = 0.3, MPa.
inline double shearModulus(double E) { return E / 2.6; }

}  // namespace membrix
