// Vortex shedding of a member with a rectangular hollow section, a welded
// box or a circular tube, EN 1991-1-4 Annex E: the first natural frequency
// for the support chosen for the check (E.1.3.2 with F.2), the crosswind
// dimension b and the Strouhal number St (E.1.3.2, Figure E.1, Table E.1),
// the critical wind velocity (E.1.3.1, Expression (E.2)) and the mean wind
// velocity at the height z (4.3, Expressions (4.3) to (4.5)); the
// criterion that vortex shedding need not be investigated (E.1.3.1 (1),
// Expression (E.1)).
//
// Where the program departs from the plain rule:
// - the check keeps its own first frequency and mass (vortexFrequency,
//   vortexMass): the member's modal analysis (loads and the member's own
//   supports) never feeds its critical velocity;
// - without a positive mass, stiffness or length there is no frequency, and
//   without a crosswind dimension and Strouhal number no critical velocity:
//   they are 0, and the check fails rather than divide by zero;
// - a terrain category outside 0 to 4 (only a damaged project can hold one)
//   becomes category 0, the one with the highest mean wind.
#pragma once

#include <cstdint>

namespace membrix {

struct Model;

// The families the check applies to, as their record says (Vortex,
// model/section_traits.h): the rectangular hollow sections, the welded box
// and the tube.
bool isVortexFamily(int16_t sectionType);

// The eigenvalue lambda = beta L of the first bending mode for a
// vortexSupportCase: 0 pinned at both ends 3.14, 1 pinned and fixed 3.93,
// 2 fixed at both ends 4.73, 3 cantilever 1.88, 4 member of a tubular
// truss 4.23; 0 for any other value.
double vortexLambda(int16_t vortexSupportCase);

// The terrain parameters of EN 1991-1-4 Table 4.1 for the terrain
// categories 0, I, II, III and IV (0 to 4).
struct TerrainParameters {
  double z0;    // roughness length, m
  double zmin;  // minimum height, m
};
TerrainParameters terrainParameters(int16_t terrainCategory);

// The Strouhal number of a rectangular section with sharp corners for the
// depth ratio r = d / b (EN 1991-1-4 Figure E.1): linear between the points
// (1, 0.12), (2, 0.06), (3, 0.06), (3.5, 0.15), (5, 0.11), (10, 0.09),
// constant outside them; each break point belongs to the range below it.
double strouhalRectangular(double r);

// The Strouhal number of a circular section (Table E.1).
inline constexpr double kStrouhalCircular = 0.18;

// vortexMass = g; vortexFrequency = lambda^2 / (2 pi L^2) sqrt(E Iy 1e-6 / m)
// with lambda of vortexSupportCase, E in MPa, Iy in mm4, m in kg/m, L in m.
// The stiffness is always the one about y.
void calcNaturalFrequency(Model& m);

// bCrosswind and St of the current section (for the families of the check;
// any other family keeps the previous ones): the depth h / 1000 with
// St(b / h) for the rectangular sections (the wind along the width b), the
// diameter d / 1000 with 0.18 for the tube. Then
//   vcrit = bCrosswind vortexFrequency / St                      (E.2)
//   vm = cr vb, cr = kr ln(max(z, zmin) / z0),
//   kr = 0.19 (z0 / 0.05)^0.07                          (4.3), (4.4), (4.5)
// with the orography factor 1 and cr rounded to single precision. Reads
// vortexFrequency: run calcNaturalFrequency first after a change of the
// member or of the support.
void calcVortexCriticalVelocity(Model& m);

// EN 1991-1-4 E.1.3.1 (1): vortex shedding need not be investigated when
// vcrit > 1.25 vm, with 1.25 vm rounded to single precision; equality fails.
bool vortexCheckPasses(float vm, float vcrit);

}  // namespace membrix
