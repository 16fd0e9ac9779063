// The welded T for the tests of its family: a started model with round
// design settings and no lateral loads.
#pragma once

#include <memory>

#include "analysis/load_consistency.h"
#include "core/sections/rolled/rolled_fixture.h"
#include "model/model.h"
#include "run/calc_section.h"
#include "sections/welded/tee_section.h"

namespace membrix::test {

// S235 and S355: the material table's grades 0 and 5 (fy 235 and 355 MPa
// up to 40 mm).
constexpr int16_t kTeeS235 = 0;
constexpr int16_t kTeeS355 = 5;

// The design model of the rolled sections' tests (gamma M0 = gamma M1 =
// 1.0, flange and web buckling taken into account) with E = 210 000 MPa,
// none of the new project's lateral loads (its axial load
// stays), and the T h x b x tw x tf (mm) as its section in S235.
inline std::unique_ptr<Model> teeModel(Ui* ui = nullptr, double h = 200, double b = 200,
                                       double tw = 10, float tf = 10) {
  auto m = designModel(ui);
  m->E = 210000;
  clearAllLoads(*m);
  m->sectionType = section::Tee;
  m->steelGrade = kTeeS235;
  m->hTee = h;
  m->bTee = b;
  m->twTee = tw;
  m->tfTee = tf;
  return m;
}

}  // namespace membrix::test
