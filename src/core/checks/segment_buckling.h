// The elastic critical moment of a segment between two lateral restraints
// under its own moment diagram, EN 1993-1-1 6.3.2.2(2): Mcr "based on
// gross cross-sectional properties" taking "into account the loading
// conditions, the real moment distribution and the lateral restraints".
// The segment is a beam of a doubly symmetric section with fork ends at
// its restraints, bent by the moments M of its diagram and loaded by the
// transverse loads q = -M'' that diagram carries, acting zg above the shear
// centre. The result is given as the factors of the three-factor formula,
// so that a segment reads as the whole member does:
//   Mcr = C1 Mcr0 [sqrt(1 + t^2) - t],  t = C2 zeta,  zeta = zg Ncr / Mcr0
// with Ncr = pi^2 E Iz / L^2 and Mcr0 the critical moment of a uniform
// moment, Ncr sqrt(Iw / Iz + L^2 G It / (pi^2 E Iz)), for the segment's
// length L.
#pragma once

#include <array>

namespace membrix {

// A segment's moment diagram, straight between its nodes: xi from 0 at one
// restraint to 1 at the other (ascending; the first node at 0 and the last
// at 1 exactly, where the buckling takes the sines' values exact), m the
// moment over the one the check takes (the sign of each moment kept, so
// that its curvature gives the direction of the load).
struct SegmentShape {
  // The 51 stations of the member, the two restraints and a zero of the
  // diagram in each interval.
  static constexpr int kMaxNodes = 112;
  int count = 0;
  // The first count nodes; those beyond are left as they come (a shape is
  // made afresh for each segment, and its nodes are written as they are
  // found).
  std::array<double, kMaxNodes> xi, m;
};

// What the segment's buckling gives: C1 (its critical moment with the
// load at the shear centre over Mcr0), t (the load height's term of the
// formula above at the height asked for: C2 zeta, positive where the loads
// lower Mcr) and C2 = |t / zeta|, or where zeta = 0 the magnitude of the
// rate at which Mcr falls as the loads rise above the shear centre,
// -dMcr/dzeta / (C1 Mcr0) at zeta = 0 (0 for a segment without a
// transverse load).
struct SegmentBuckling {
  double C1 = 0, t = 0, C2 = 0;
};

// The buckling of segment s by the Rayleigh-Ritz method: the lateral
// bending of fork ends, E Iz v'' = -M phi, leaves the twist phi alone in
// the energy
//   1/2 Int [E Iw phi''^2 + G It phi'^2 - M^2 phi^2 / (E Iz) - q zg phi^2]
// and phi = sum of b_i sin(i pi xi), i = 1 to 3, whose three terms take a
// diagram whose peak lies off the middle (the second) or is sharp (the
// third). Within 0.5 % of the converged critical moment for uniform and
// point loads anywhere in the segment, at the shear centre and on a
// flange. warpingShare: pi^2 E Iw / (pi^2 E Iw + L^2 G It), 0 to 1; zeta:
// zg Ncr / Mcr0. A diagram without moment has no critical state: C1 0.
SegmentBuckling segmentBuckling(const SegmentShape& s, double warpingShare, double zeta);

}  // namespace membrix
