#include "analysis/end_forces.h"

#include <gtest/gtest.h>

#include "analysis/member_forces.h"
#include "core/analysis/beam_model.h"
#include "run/member_checks.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::beamModel;

std::unique_ptr<Model> endForceMember(float My1, float My2, int16_t supportCase = 0) {
  auto m = beamModel(supportCase, 5);
  m->loadMode = kLoadModeEndForces;
  m->MyEndforce = {0, My1, My2};
  return m;
}

TEST(EndForceTest, DefaultEndMoment) {
  // 100 kNm at x = 0, 0 at x = L: M(j) = 100 - 2 j; at x/L = 0.3, 70 kNm.
  auto m = endForceMember(100, 0);
  m->NEndforce = 250;
  calcMemberForces(*m, runMemberChecks);
  for (int j = 0; j <= 50; ++j) EXPECT_NEAR(m->resultMy[j], 100 - 2 * j, 1e-4) << j;
  EXPECT_EQ(m->MyMax, 100);
  EXPECT_EQ(m->MyMin, 0);
  EXPECT_EQ(m->MyPsi, 0);
  EXPECT_NEAR(m->MyEdAtPoints[3], 70, 1e-5);
  EXPECT_EQ(m->NEd, 250);
  EXPECT_EQ(m->MyEdMember, 100);
  EXPECT_NEAR(m->MyAtMid, 50, 1e-4);
}

TEST(EndForceTest, DiagramsAndExtremes) {
  struct Case {
    const char* name;
    float My1, My2;
    double max, min, psi;
  };
  const Case cases[] = {
      {"sign change", 100, -50, 100, -50, -0.5},
      {"below zero throughout", -20, -40, -20, -40, 0.5},  // the maximum stays negative
      {"equal", 30, 30, 30, 0, 1},
      {"equal and opposite", 30, -30, 30, -30, -1},
      {"none", 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    auto m = endForceMember(c.My1, c.My2);
    calcMemberForces(*m, runMemberChecks);
    EXPECT_NEAR(m->MyMax, c.max, 1e-4) << c.name;
    EXPECT_NEAR(m->MyMin, c.min, 1e-4) << c.name;
    EXPECT_NEAR(m->MyPsi, c.psi, 1e-6) << c.name;
    EXPECT_NEAR(m->MyAbsMax, std::max(std::abs(c.max), std::abs(c.min)), 1e-4) << c.name;
  }
}

TEST(EndForceTest, ZeroPointsOnlyWithAFixedOrSpringEnd) {
  // 100 to -50 kNm, steps of -3: stations 33 (+1) and 34 (-2), the zero at
  // 33/50 + (1 / 3) / 50 = 0.666667, found by the second search.
  auto m = endForceMember(100, -50, support::FixedFixed);
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->MyZeroPos2, 0.666667, 1e-6);
  EXPECT_EQ(m->MyZeroPos1, 0);
  for (int16_t c : {support::PinnedPinned, support::Cantilever}) {
    auto p = endForceMember(100, -50, c);
    calcMemberForces(*p, runMemberChecks);
    EXPECT_EQ(p->MyZeroPos1, 0) << c;
    EXPECT_EQ(p->MyZeroPos2, 0) << c;
  }
}

TEST(EndForceTest, EachForceLinearBetweenItsOwnEndValues) {
  // Vz 50 to 0: 25 kN at x/L 0.5 (point 5). A P/M row at 2 m adds the
  // points 0.3996 and 0.4004 here too: My there 100 - 100 x 0.3996 = 60.04,
  // Mz from -10 to 30: -10 + 40 x 0.4004 = 6.016, Vy 4 throughout.
  auto m = endForceMember(100, 0);
  m->VzEndforce = {0, 50, 0};
  m->MzEndforce = {0, -10, 30};
  m->VyEndforce = {0, 4, 4};
  test::setPM(*m, 1, 0, 0, 2);
  calcMemberForces(*m, runMemberChecks);
  ASSERT_EQ(m->lastCalcPoint, 12);
  EXPECT_NEAR(m->VzEdAtPoints[5], 25, 1e-5);
  EXPECT_NEAR(m->resultVz[25], 25, 1e-5);
  EXPECT_NEAR(m->MyEdAtPoints[11], 60.04, 1e-4);
  EXPECT_NEAR(m->MzEdAtPoints[12], 6.016, 1e-4);
  EXPECT_NEAR(m->VyEdAtPoints[12], 4, 1e-6);
  EXPECT_NEAR(m->resultMz[50], 30, 1e-4);
  EXPECT_NEAR(m->MzMax, 30, 1e-4);
  EXPECT_NEAR(m->MzMin, -10, 1e-4);
  EXPECT_NEAR(m->MzPsi, -10.0 / 30, 1e-6);
  EXPECT_NEAR(m->MzEdMember, 30, 1e-4);
  for (int k = 13; k <= 50; ++k) EXPECT_EQ(m->MyEdAtPoints[k], 0) << k;
}

// A member-load analysis, then the same member by its end forces: nothing
// of the first may pass for a result of the second.
TEST(EndForceTest, LeavesNoResultOfAnEarlierMemberLoadAnalysis) {
  auto m = beamModel(support::PinnedPinned, 5);
  m->combinationRule = rule::BasicLoads;
  m->loadQChecked[1] = kTrue;
  test::setUniform(*m, 1, 10);
  m->loadQChecked[2] = kTrue;
  test::setUniform(*m, 2, 2, kDirectionY);
  calcMemberForces(*m, runMemberChecks);
  ASSERT_NE(m->deflectionZText[1], "");
  ASSERT_NE(m->deflectionYText[1], "");
  ASSERT_EQ(m->MyUniformShape, kTrue);
  ASSERT_NE(m->qEd, 0);

  // 100 kNm to 0: straight, not curved; M(L/2) = 50 lies between 70 and 30.
  m->loadMode = kLoadModeEndForces;
  m->MyEndforce = {0, 100, 0};
  m->MzEndforce = {0, 0, 0};
  calcMemberForces(*m, runMemberChecks);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(m->deflectionZText[i], "") << i;
    EXPECT_EQ(m->deflectionYText[i], "") << i;
  }
  for (int j = 0; j <= 50; ++j) {
    EXPECT_EQ(m->resultDz[j], 0) << j;
    EXPECT_EQ(m->resultDy[j], 0) << j;
  }
  EXPECT_EQ(m->DzMax, 0);
  EXPECT_EQ(m->DzMin, 0);
  EXPECT_EQ(m->DyMax, 0);
  EXPECT_EQ(m->DyMin, 0);
  EXPECT_EQ(m->qEd, 0);
  EXPECT_EQ(m->MyAbsMax, 100);
  EXPECT_EQ(m->MzAbsMax, 0);
  EXPECT_EQ(m->MyMaxPos, 0);
  EXPECT_EQ(m->MyUniformShape, kFalse);
  EXPECT_EQ(m->MySpanGoverns, kFalse);
  EXPECT_EQ(m->MyLinear, kTrue);
  EXPECT_NEAR(m->MyAlfaS, 0.5, 1e-6);  // Ms / Mh = 50 / 100
  EXPECT_EQ(m->MzAtMid, 0);
  EXPECT_EQ(m->MzUniformShape, kTrue);  // a flat diagram, as in member-load mode
}

// A value that is zero by the loads is zero: -26.31 kNm at one end and 0
// at the other leave station 50 (or 0) at 0 exactly, the maximum at 0 and
// no moment of the positive sense anywhere, whichever end is which. (A
// step of -26.31 / 50 held in single precision and added 50 times left
// +3.6e-7 kNm at the zero end.)
TEST(EndForceTest, AZeroEndStaysZero) {
  for (bool swapped : {false, true}) {
    SCOPED_TRACE(swapped);
    auto m = endForceMember(0, 0);
    m->MzEndforce = swapped ? Arr<float, 2>{0, 0, -26.31f} : Arr<float, 2>{0, -26.31f, 0};
    m->MyEndforce = m->MzEndforce;
    calcMemberForces(*m, runMemberChecks);
    const int zero = swapped ? 0 : 50;
    EXPECT_EQ(m->resultMz[zero], 0.0f);
    EXPECT_EQ(m->resultMy[zero], 0.0f);
    EXPECT_EQ(m->resultMz[50 - zero], -26.31f);
    EXPECT_EQ(m->MzMax, 0.0f);
    EXPECT_EQ(m->MyMax, 0.0);
    for (int j = 0; j <= 50; ++j) EXPECT_LE(m->resultMz[j], 0.0f) << j;
    EXPECT_EQ(m->MzEdAtPoints[swapped ? 0 : m->lastCalcPoint], 0.0f);
  }
}

TEST(EndForceTest, InterpolationAlone) {
  auto m = std::make_unique<Model>();
  m->lastCalcPoint = 1;
  m->calcPointX[0] = 0.25f;
  m->calcPointX[1] = 1.0f;
  m->analysisEndForces.MyEndforce = {0, -8, 24};
  interpolateEndforces(*m);
  EXPECT_DOUBLE_EQ(m->MyEdAtPoints[0], 0);   // -8 + 32 x 0.25
  EXPECT_DOUBLE_EQ(m->MyEdAtPoints[1], 24);
  EXPECT_EQ(m->MyAtStart, -8);
  EXPECT_EQ(m->MyAtEnd, 24);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
