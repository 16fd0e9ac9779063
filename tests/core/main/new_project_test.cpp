#include "main/new_project.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/model.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// The model starts all zero; a new project must give every default that the
// rest of the program relies on.
TEST(NewProjectTest, DescribesAnHEAMemberWithAxialAndUniformLoad) {
  auto m = std::make_unique<Model>();
  newProject(*m);
  EXPECT_EQ(m->sectionType, section::HEA);
  EXPECT_EQ(m->rowHEA, 10);
  EXPECT_EQ(m->steelGrade, 5);
  EXPECT_FLOAT_EQ(m->L, 5.0f);
  EXPECT_EQ(m->supportCase, support::PinnedPinned);
  EXPECT_EQ(m->loadMode, kLoadModeMemberLoads);
  EXPECT_FLOAT_EQ(m->loadNValue[1], 100);
  EXPECT_FLOAT_EQ(m->loadNCategory[1], 0);
  EXPECT_EQ(m->loadNChecked[1], kTrue);
  EXPECT_FLOAT_EQ(m->loadQValue[1], 10);
  EXPECT_EQ(m->loadQCategory[1], kCategoryG);
  EXPECT_EQ(m->loadQDirection[1], kDirectionZ);
  EXPECT_EQ(m->loadQChecked[1], kTrue);
  for (int i = 2; i <= 4; ++i) {
    EXPECT_EQ(m->loadQChecked[i], 0);
    EXPECT_FLOAT_EQ(m->loadQValue[i], 0);
  }
  for (int i = 1; i <= 3; ++i) EXPECT_FLOAT_EQ(m->loadQtDirection[i], 1.0f);
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(m->loadPMDirection[i], kDirectionZ);
    EXPECT_EQ(m->loadPMChecked[i], i == 1 ? kTrue : 0);
  }
}

TEST(NewProjectTest, HoldsTheEndForcesOfTheEndForceMode) {
  auto m = std::make_unique<Model>();
  newProject(*m);
  EXPECT_FLOAT_EQ(m->NEndforce, 100);
  EXPECT_FLOAT_EQ(m->MyEndforce[1], 100);
  EXPECT_FLOAT_EQ(m->MyEndforce[2], 0);
  EXPECT_FLOAT_EQ(m->VzEndforce[1], 50);
  EXPECT_FLOAT_EQ(m->VzEndforce[2], 0);
  EXPECT_FLOAT_EQ(m->MzEndforce[1], 0);
  EXPECT_FLOAT_EQ(m->VyEndforce[1], 0);
}

TEST(NewProjectTest, GivesTheMemberSettingsTheirDefaults) {
  auto m = std::make_unique<Model>();
  newProject(*m);
  EXPECT_EQ(m->projectPath, "New File");
  EXPECT_EQ(m->projectName, "Project");
  EXPECT_EQ(m->identification, "Test");
  EXPECT_EQ(m->projectReserved1, 1);
  EXPECT_FLOAT_EQ(m->projectReserved2, 1.0f);
  EXPECT_FLOAT_EQ(m->IRLimit, 1.0f);
  EXPECT_EQ(m->useVipping, 1);
  EXPECT_FLOAT_EQ(m->kLTTyped, 0);
  EXPECT_EQ(m->vippingLengthCase, 2);
  EXPECT_EQ(m->vippingCurveCase, 3);
  EXPECT_EQ(m->loadLevel, 1);
  EXPECT_FLOAT_EQ(m->kLT, 1.0f);
  EXPECT_DOUBLE_EQ(m->C1i, 1);
  EXPECT_FLOAT_EQ(m->bucklingLengthFactorY, 1.0f);
  EXPECT_FLOAT_EQ(m->bucklingLengthFactorZ, 1.0f);
  EXPECT_EQ(m->bucklingCaseY, 2);
  EXPECT_EQ(m->bucklingCaseZ, 2);
  EXPECT_EQ(m->bucklingCurveChoiceY, 0);
  EXPECT_EQ(m->figureNotToScale, 1);
  EXPECT_FLOAT_EQ(m->steelDensity, 7850);
  EXPECT_FLOAT_EQ(m->aStiffener, 5000);
  EXPECT_EQ(m->springRestraint, 50);
  EXPECT_EQ(m->class3WebOption, 1);
  EXPECT_EQ(m->angleConnection, 1);
  EXPECT_EQ(m->rhsOrientation, 1);
  EXPECT_EQ(m->tubeForming, 1);
  EXPECT_EQ(m->britishIProfileType, 1);
  EXPECT_EQ(m->britishChannelProfileType, 1);
  EXPECT_EQ(m->rowL2, 40);
  EXPECT_EQ(m->rowINP, 11);
  EXPECT_EQ(m->rowSHS, 50);
  EXPECT_EQ(m->rowL3, 5);
  EXPECT_EQ(m->calcPointMode, 0);
  EXPECT_EQ(m->charPointCount, 1);
  EXPECT_FLOAT_EQ(m->charPointX[3], 3.0f);
  EXPECT_EQ(m->terrainCategory, 2);
  EXPECT_FLOAT_EQ(m->vb, 25);
  EXPECT_FLOAT_EQ(m->hIDoubleSym, 600);
  EXPECT_FLOAT_EQ(m->b2HSQSym, 540);
  EXPECT_DOUBLE_EQ(m->twPlateLWeld, 11.5);
  EXPECT_FLOAT_EQ(m->IwGeneral, 7.569e12f);
  EXPECT_EQ(m->identGeneral, "General");
}

TEST(NewProjectTest, KeepsTheDesignSettingsAndResultsButResetsFlangeBuckling) {
  auto m = std::make_unique<Model>();
  m->nationalAnnex = annex::DK;
  m->combinationRule = rule::UlsSls;
  m->ignoreWebBuckling = kTrue;
  m->ignoreFlangeBuckling = kTrue;
  m->E = 205000;
  m->Za = 150;
  m->MyMax = 7;
  newProject(*m);
  EXPECT_EQ(m->nationalAnnex, annex::DK);
  EXPECT_EQ(m->combinationRule, rule::UlsSls);
  EXPECT_EQ(m->ignoreWebBuckling, kTrue);
  EXPECT_EQ(m->ignoreFlangeBuckling, 0);
  EXPECT_FLOAT_EQ(m->E, 205000);
  EXPECT_DOUBLE_EQ(m->Za, 150);
  EXPECT_DOUBLE_EQ(m->MyMax, 7);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
