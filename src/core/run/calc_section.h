// The section dispatcher: the section routines of the current family
// (sectionType), run first in every recalculation. In every case, in this
// order: the family's section routine, setMaterial with steelGrade (the
// yield strength depends on the governing thickness tmax the section
// routine has just set), then the effective-section and resistance
// routines. The dispatcher writes no setting of the member: what a family
// ignores or overrides (the lateral-torsional buckling check of the
// families that do not buckle laterally, the method of the channels ...)
// is settingsInUse's (checks/settings_in_use.h).
#pragma once

#include <cstdint>

namespace membrix {

struct Model;

// The section, yield strength, effective section, classes and resistances
// of the current family. A family without a section routine runs
// nothing: the record keeps the previous section. The shear areas Az and
// Ay start at 0 and are marked computed (Model::computed) only where the
// family's routines set them.
void calcSection(Model& m);

// Whether calcSection has a section routine for the current family (for
// 103 the kind britishChannelProfileType picks the route).
bool hasSectionRoutine(const Model& m);
// Whether the family has a section routine (any kind of it).
bool hasSectionRoutine(int16_t sectionType);

}  // namespace membrix
