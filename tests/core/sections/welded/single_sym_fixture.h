// Models of the welded single-symmetric I for the tests: the dimensions,
// the section chain of the section dispatcher, and the two sections the
// hand calculations rest on.
#pragma once

#include <memory>

#include "base/materials.h"
#include "core/checks/stability_fixture.h"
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

// A member of the welded single-symmetric I loaded by its end forces, with
// lateral-torsional buckling by 6.3.2.3 (lamda_LT,0 0.4, beta 0.75), kLT 1,
// no restraint, Annex B, gamma M0 = gamma M1 = 1.
inline std::unique_ptr<Model> endForceMember(float h, float b1, float b2, float tw, float tf1,
                                             float tf2, int16_t grade, float L,
                                             Ui* ui = nullptr) {
  auto m = stabilityModel(ui);
  m->gammaM0 = 1.0;
  m->eta = 1.2f;
  m->IRLimit = 1.0f;
  m->steelGrade = grade;
  setISingleSym(*m, h, b1, b2, tw, tf1, tf2);
  m->L = L;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
  m->vippingCurveCase = 3;
  m->interactionMethod = 2;
  m->loadMode = kLoadModeEndForces;
  for (int end = 1; end <= 2; ++end)
    m->MzEndforce[end] = m->VyEndforce[end] = 0;
  return m;
}

// The axial force N (kN, compression positive) and the end moments My1 at
// x = 0 and My2 at L (kNm), with the shear that keeps them in equilibrium.
inline void endMoments(Model& m, float N, float My1, float My2) {
  m.NEndforce = N;
  m.MyEndforce[1] = My1;
  m.MyEndforce[2] = My2;
  m.VzEndforce[1] = m.VzEndforce[2] = (My1 - My2) / m.L;
}

}  // namespace membrix::test
