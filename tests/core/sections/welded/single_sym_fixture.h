// Models of the welded single-symmetric I for the tests: the dimensions,
// the section chain of the section dispatcher, and the two sections the
// hand calculations rest on.
#pragma once

#include <memory>

#include "base/materials.h"
#include "core/sections/rolled/family_rows.h"
#include "model/model.h"
#include "sections/welded/i_single_sym.h"

namespace membrix::test {

inline void setISingleSym(Model& m, float h, float b1, float b2, float tw, float tf1,
                          float tf2) {
  m.sectionType = section::ISingleSym;
  m.hISingleSym = h;
  m.b1ISingleSym = b1;
  m.b2ISingleSym = b2;
  m.twISingleSym = tw;
  m.tf1ISingleSym = tf1;
  m.tf2ISingleSym = tf2;
}

// The chain of the section dispatcher: loader, setMaterial, effective
// section, resistances.
inline void calcISingleSym(Model& m) {
  setSectionISingleSym(m);
  setMaterial(m, m.steelGrade);
  calcEffectiveISingleSym(m);
  calcCapacityISingleSym(m);
}

// A design model (gamma M0 = gamma M1 = 1, eta = 1.2) in S355 with the
// section of the hand calculations: top flange 300 x 20, web 10, bottom
// flange 200 x 15, h = 500 (fy = 355 for tmax = 20 mm, epsilon = 0.81362).
inline std::unique_ptr<Model> mainSection(Ui* ui = nullptr) {
  auto m = designModel(ui);
  m->steelGrade = kS355;
  setISingleSym(*m, 500, 300, 200, 10, 20, 15);
  calcISingleSym(*m);
  return m;
}

// The same flanges on a slender web 6 mm thick, h = 1000 (hw = 965).
inline std::unique_ptr<Model> slenderSection(Ui* ui = nullptr) {
  auto m = designModel(ui);
  m->steelGrade = kS355;
  setISingleSym(*m, 1000, 300, 200, 6, 20, 15);
  calcISingleSym(*m);
  return m;
}

}  // namespace membrix::test
