// Plate sums by the parallel-axis rule.
#include "sections/shared/section_parts.h"

namespace membrix {

PlateSums plateSums(std::span<const Plate> plates) {
  PlateSums s{};
  double Sx = 0, Sy = 0, Sxx = 0, Syy = 0, ownY = 0, ownZ = 0;
  for (const Plate& p : plates) {
    const double Ai = p.B * p.T;
    const double xi = p.x0 + p.B / 2, yi = p.y0 + p.T / 2;
    s.A += Ai;
    Sx += Ai * xi;
    Sy += Ai * yi;
    Sxx += Ai * xi * xi;
    Syy += Ai * yi * yi;
    ownY += p.B * p.T * p.T * p.T / 12;
    ownZ += p.T * p.B * p.B * p.B / 12;
    // The thinner dimension is cubed.
    const double It = p.B < p.T ? p.T * p.B * p.B * p.B / 3 : p.B * p.T * p.T * p.T / 3;
    s.It = static_cast<float>(s.It + It);
  }
  s.xc = Sx / s.A;
  s.yc = Sy / s.A;
  s.Iy = ownY + Syy - s.yc * s.yc * s.A;
  s.Iz = ownZ + Sxx - s.xc * s.xc * s.A;
  return s;
}

}  // namespace membrix
