// Limits of the width-to-thickness ratio c/t of compression parts, EN
// 1993-1-1 Table 5.2, shared by the families' classifications.
#pragma once

#include <cstdint>

namespace membrix {

// Class 3 limit of an internal part under the stress ratio psi (sheet 1):
// 42 epsilon / (0.67 + 0.33 psi) for psi > -1, 62 epsilon (1 - psi)
// sqrt(-psi) for psi <= -1.
double internalClass3Limit(double epsilon, double psi);

// Class of an internal part with the ratio c/t under axial force with
// bending (sheet 1): alpha the compressed share of its width, psi the
// stress ratio of its ends. Classes 1 and 2 up to 396 epsilon / (13 alpha
// - 1) and 456 epsilon / (13 alpha - 1) where alpha >= 0.5 (at 0.5 the
// bending limits 72 and 82.9 epsilon), else up to 36 epsilon / alpha and
// 41.5 epsilon / alpha (every limit inclusive);
// beyond, a part without compression at either end (`compressed` false) is
// class 1, any other class 3 up to internalClass3Limit and 4 above.
int16_t internalPartClass(float ratio, double epsilon, double alpha, double psi,
                          bool compressed);

}  // namespace membrix
