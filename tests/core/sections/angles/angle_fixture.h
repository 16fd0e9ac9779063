// Angles for the tests of the angle family: EN 10056-1 sizes put into the
// section tables with their published values, so that hand calculations
// start from round numbers, and the section chain of the family.
#pragma once

#include <memory>

#include "base/materials.h"
#include "model/model.h"
#include "sections/angles/angle_design.h"
#include "sections/angles/angle_sections.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"

namespace membrix::test {

// A started model with gamma M0 = gamma M1 = 1.0, E = 210 000 MPa, flange
// buckling taken into account, Annex A, one bolt.
inline std::unique_ptr<Model> angleModel(Ui* ui = nullptr) {
  auto m = startedModel(ui);
  m->gammaM0 = 1.0;
  m->gammaM1 = 1.0f;
  m->E = 210000;
  m->ignoreFlangeBuckling = 0;
  m->interactionMethod = 1;
  m->angleConnection = 1;
  return m;
}

// L 100x100x10 in the column layout of l1.dat (EN 10056-1): h = b 100,
// t 10, r 12, A 19.2 cm2, e 28.2 mm, heel to v axis u2 = 39.9 mm (sqrt(2) e
// = 39.88), Iy = Iz 177 cm4, Iu 280 cm4, Iv 73.0 cm4. Columns 6 and 7 (v,
// u3) are never read: they hold 0.
inline void putL100x100x10(Model& m, int row) {
  m.tableL1[row] = {0, 100, 10, 12, 1920, 28.2f, 0, 0, 39.9f, 177, 280, 73.0f, 0};
}

// L 200x100x10 in the column layout of l2.dat (EN 10056-1): h 200, b 100,
// t 10, r 15, A 29.2 cm2, ez 69.3, ey 20.1 mm, tan alpha 0.263, Iy 1220,
// Iz 210, Iu 1290, Iv 135 cm4; u2 = ey cos a + ez sin a = 20.1 x 0.967112
// + 69.3 x 0.254350 = 37.06, tabulated as 37.1. Columns 8, 9 and 11 (v3,
// v1, u3) are never read: they hold 0.
inline void putL200x100x10(Model& m, int row) {
  m.tableL2[row] = {0, 200, 100, 10, 15, 2920, 69.3f, 20.1f, 0, 0, 37.1f, 0, 0.263f,
                    1220, 210, 1290, 135};
}

// The section chain of the family: loader, setMaterial with the steel
// grade, resistances.
inline void calcAngleSection(Model& m) {
  if (m.sectionType == section::AngleEqual) {
    setSectionAngleEqual(m);
    setMaterial(m, m.steelGrade);
    calcCapacityAngleEqual(m);
  } else {
    setSectionAngleUnequal(m);
    setMaterial(m, m.steelGrade);
    calcCapacityAngleUnequal(m);
  }
}

// The angle of row 0 of its table (put there before) as the current
// section in the given grade.
inline void useRow0(Model& m, int16_t type, int16_t grade) {
  m.rowL1 = m.rowL2 = 0;
  m.sectionType = type;
  m.steelGrade = grade;
  calcAngleSection(m);
}

inline void useL100x100x10(Model& m, int16_t grade) {
  putL100x100x10(m, 0);
  useRow0(m, section::AngleEqual, grade);
}

inline void useL200x100x10(Model& m, int16_t grade) {
  putL200x100x10(m, 0);
  useRow0(m, section::AngleUnequal, grade);
}

}  // namespace membrix::test
