// The section steps of a recalculation for the I and channel families, in
// the order the recalculation driver runs them (the family chains of
// family_rows.h: section routine, setMaterial, effective section, web shear
// buckling where the family has it, classes and resistances), then the
// display of the section window through the dispatch table and the sketch.
//
// Tests that look at the values of a section window call this after the
// window's own handler has recalculated, for as long as the driver does not
// run these steps itself; afterwards it repeats them, which changes nothing.
#pragma once

#include "core/sections/rolled/family_rows.h"
#include "graphics/section_sketch.h"
#include "main/section_dispatch.h"

namespace membrix::test {

inline void calcSectionAndShow(Model& m) {
  switch (m.sectionType) {
    case section::HEA: case section::HEB: case section::HEM: case section::IPE:
    case section::INP: case section::UNP:
      calcRolledSection(m);
      break;
    case section::UPE: calcUPESection(m); break;
    case section::IDoubleSym: calcWeldedISection(m); break;
    case section::UB: case section::J: calcBritishISection(m); break;
    case section::PFC: calcBritishChannelSection(m); break;
    default: return;
  }
  showProfileData(m);
  drawProfile(m);
}

}  // namespace membrix::test
