// A hollow member through the whole recalculation: a started model with
// the member loads cleared and the combination rule "Basic loads", so that
// the loads the tests set are the design values.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/main/result_pane.h"
#include "core/sections/hollow/hollow_fixture.h"
#include "support/recording_ui.h"

namespace membrix::test {

class HollowMember : public ::testing::Test {
 protected:
  void SetUp() override {
    m = startedModel(&ui);
    m->gammaM0 = 1.0;
    m->gammaM1 = 1.0f;
    m->eta = 1.2f;
    m->E = 210000;
    m->IRLimit = 1.0f;
    m->elasticDesign = 0;
    m->conservativeControl = 0;
    m->combinationRule = rule::BasicLoads;
    m->includeSelfweight = 0;
    m->loadMode = kLoadModeMemberLoads;
    m->supportCase = support::PinnedPinned;
    m->calcPointMode = 0;
    m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1.0f;
    m->bucklingCurveChoiceY = m->bucklingCurveChoiceZ = 0;
    m->steelGrade = kGradeS355;
    for (int i = 1; i <= 3; ++i) m->loadNValue[i] = 0, m->loadNChecked[i] = 0;
    for (int i = 1; i <= 4; ++i) {
      m->loadQValue[i] = 0, m->loadQChecked[i] = 0;
      m->loadQt1[i] = m->loadQt2[i] = 0, m->loadQtChecked[i] = 0;
    }
    for (int i = 1; i <= 8; ++i) m->loadPMValue[i] = 0, m->loadPMChecked[i] = 0;
  }

  // SHS 100x100x5 (catalogue row) as section type 6, member length L (m).
  void shs100x5(float L) {
    putSHS100x5(*m, 40);
    m->rowSHS = 40;
    m->sectionType = section::SHS;
    m->L = L;
  }
  // RHS 200x100x16 (catalogue row) standing, as section type 7.
  void rhs200x100x16(float L) {
    putRHS200x100x16(*m, 95);
    m->rowRHS = 95;
    m->rhsOrientation = 1;
    m->sectionType = section::RHS;
    m->L = L;
  }
  // Axial load row 1, kN, compression positive (category G).
  void axial(float N) {
    m->loadNValue[1] = N;
    m->loadNCategory[1] = 0;
    m->loadNChecked[1] = kTrue;
  }
  // Point load row `row`: P kN at x m in the direction kDirectionY or Z.
  void pointLoad(int row, float P, float x, int16_t direction) {
    m->loadPMKind[row] = 0;
    m->loadPMValue[row] = P;
    m->loadPMX[row] = x;
    m->loadPMDirection[row] = direction;
    m->loadPMCategory[row] = kCategoryG;
    m->loadPMChecked[row] = kTrue;
  }

  RecordingUi ui;
  ResultPane pane{ui};
  std::unique_ptr<Model> m;
};

}  // namespace membrix::test
