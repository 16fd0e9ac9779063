// The section dispatcher: the section routines of the current family
// (sectionType), run first in every recalculation. In every case, in this
// order: what the family needs before (NEd = 0 for the families designed
// for bending and shear only ...), the family's section routine,
// setMaterial with steelGrade (the yield strength depends on the governing
// thickness tmax the section routine has just set), the effective-section
// and resistance routines, and last the switches of the lateral-torsional
// buckling input that depend on the family:
//
//   I sections 1-4, 15, 21, 22 (the     torsionSusceptible = -1
//   single-symmetric I), 101, 102
//   channels 5, 16, 103                 vippingCurveCase = 2 (6.3.2.2, set
//                                       again on every run), and
//                                       torsionSusceptible = -1
//   hollow sections 6-9, angles 10,     useVipping, lateralRestraints and
//   11, T section 26                    torsionSusceptible = 0
//   flat bar 28, general profile 41     torsionSusceptible = -1 (the
//                                       lateral-torsional buckling switches
//                                       keep the user's values)
#pragma once

#include <cstdint>

namespace membrix {

struct Model;

// The section, yield strength, effective section, classes, resistances and
// switches of the current family. A family without a section routine runs
// nothing: the record keeps the previous section.
void calcSection(Model& m);

// Whether calcSection has a section routine for the current family (for
// 103 the kind britishChannelProfileType picks the route).
bool hasSectionRoutine(const Model& m);
// Whether the family has a section routine (any kind of it).
bool hasSectionRoutine(int16_t sectionType);

}  // namespace membrix
