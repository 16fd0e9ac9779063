// End-force mode: the member carries no loads of its own; every internal
// force varies linearly between the values typed for its two ends
// (element 1 at x = 0, element 2 at x = L of m.analysisEndForces, which holds
// only the end forces the section family can carry).
#pragma once

namespace membrix {

struct Model;

// MyAtStart, MyAtEnd, MzAtStart, MzAtEnd from the end moments, and the
// design forces at the calculation points 0..lastCalcPoint,
// F(1) + (F(2) - F(1)) x/L for My, Mz, Vy and Vz each (0 beyond).
void interpolateEndforces(Model& m);

// The diagrams resultMy, resultMz, resultVy, resultVz at the 51 stations
// (station j = F(1) + (F(2) - F(1)) j / 50, so that station 50 is F(2)), their
// extremes with positions (each maximum starts at the value at station 0,
// so it is negative for a diagram below 0 throughout; each minimum starts at
// 0), MyAtStart, MyAtMid, MyAtEnd, MzAtStart, MzAtEnd, MyPsi, MzPsi and the
// zero points of My.
void calcEndforceDiagrams(Model& m);

}  // namespace membrix
