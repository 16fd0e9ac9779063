// Models of the HSQ sections for the tests: the typed dimensions and the
// design model the hand calculations rest on.
#pragma once

#include <memory>

#include "core/sections/rolled/family_rows.h"
#include "model/model.h"
#include "run/calc_section.h"
#include "sections/welded/hsq.h"
#include "support/fixtures.h"

namespace membrix::test {

// Type 24; h is the total height (the window's h - tf2 plus tf2).
inline void setHSQSym(Model& m, float h, float b1, float b2, float tw, float tf1, float tf2) {
  m.sectionType = section::HSQSym;
  m.hHSQSym = h;
  m.b1HSQSym = b1;
  m.b2HSQSym = b2;
  m.twHSQSym = tw;
  m.tf1HSQSym = tf1;
  m.tf2HSQSym = tf2;
}

// Type 25 with the left web at c from the left edge of the bottom flange.
inline void setHSQNonSym(Model& m, float h, float b1, float b2, float tw, float tf1,
                         float tf2, float c) {
  m.sectionType = section::HSQNonSym;
  m.hHSQNonSym = h;
  m.b1HSQNonSym = b1;
  m.b2HSQNonSym = b2;
  m.twHSQNonSym = tw;
  m.tf1HSQNonSym = tf1;
  m.tf2HSQNonSym = tf2;
  m.cHSQNonSym = c;
}

// A design model (gamma M0 = gamma M1 = 1, eta = 1.2, no flange loading)
// in the steel grade given.
inline std::unique_ptr<Model> hsqModel(int grade, Ui* ui = nullptr) {
  auto m = designModel(ui);
  m->steelGrade = static_cast<int16_t>(grade);
  m->flangeLoadingOption = 1;
  m->qEd = 0;
  return m;
}

// The slender type-25 section of the hand calculations in S355: h 1000
// (typed 985), top flange 300 x 25, bottom flange 430 x 15, webs 6, c 15
// (fy = 355 for tmax = 25, epsilon = sqrt(235 / 355) = 0.8136165).
inline std::unique_ptr<Model> slenderHSQ(Ui* ui = nullptr) {
  auto m = hsqModel(kS355, ui);
  setHSQNonSym(*m, 1000, 300, 430, 6, 25, 15, 15);
  m->L = 5;
  calcSection(*m);
  return m;
}

}  // namespace membrix::test
