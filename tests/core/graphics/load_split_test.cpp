// The load split: sums and per-row copies by direction and category, with
// the "Basic loads" filter on the check boxes.
#include "graphics/load_split.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "analysis/load_tables.h"
#include "model/model.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class LoadSplitTest : public ::testing::Test {
 protected:
  void SetUp() override { m.combinationRule = rule::Eq610; }

  // Every point-load and moment array at one row, in a fixed order.
  std::vector<float> pointRow(int i) const {
    return {m.splitPYG[i], m.splitPYQ1[i], m.splitPYQ2[i], m.splitPZG[i],
            m.splitPZQ1[i], m.splitPZQ2[i], m.splitMzG[i], m.splitMzQ1[i],
            m.splitMzQ2[i], m.splitMyG[i],  m.splitMyQ1[i], m.splitMyQ2[i]};
  }
  std::vector<float> trapezoidRow(int i) const {
    return {m.splitQt1YG[i], m.splitQt1YQ1[i], m.splitQt1YQ2[i], m.splitQt1ZG[i],
            m.splitQt1ZQ1[i], m.splitQt1ZQ2[i], m.splitQt2YG[i], m.splitQt2YQ1[i],
            m.splitQt2YQ2[i], m.splitQt2ZG[i], m.splitQt2ZQ1[i], m.splitQt2ZQ2[i]};
  }

  std::unique_ptr<Model> model = std::make_unique<Model>();
  Model& m = *model;
  // The split reads the loads as the member analysis applies them.
  Loads& w = m.analysisLoads;
};

TEST_F(LoadSplitTest, SumsByDirectionAndCategoryLeaveTheSelfWeightOut) {
  w.loadQValue[0] = 1.5f;  // self weight, row 0: never taken
  w.loadQValue[1] = 5, w.loadQDirection[1] = kDirectionZ, w.loadQCategory[1] = kCategoryG;
  w.loadQValue[2] = -5, w.loadQDirection[2] = kDirectionZ, w.loadQCategory[2] = kCategoryG;
  w.loadQValue[3] = 2.5f, w.loadQDirection[3] = kDirectionY, w.loadQCategory[3] = kCategoryQ1;
  w.loadQValue[4] = 4, w.loadQDirection[4] = 7, w.loadQCategory[4] = 3;  // z, Q2
  w.loadNValue[1] = 100, w.loadNCategory[1] = -0.0f;  // G
  w.loadNValue[2] = 50, w.loadNCategory[2] = 1.0f;    // Q1
  w.loadNValue[3] = 20, w.loadNCategory[3] = 0.5f;    // Q2
  splitLoads(m);
  // +5 - 5 of G in z cancel.
  EXPECT_EQ(m.loadSumQzG, 0);
  EXPECT_EQ(m.loadSumQzQ1, 0);
  EXPECT_EQ(m.loadSumQzQ2, 4);
  EXPECT_EQ(m.loadSumQyG, 0);
  EXPECT_EQ(m.loadSumQyQ1, 2.5f);
  EXPECT_EQ(m.loadSumQyQ2, 0);
  EXPECT_EQ(m.loadSumNG, 100);
  EXPECT_EQ(m.loadSumNQ1, 50);
  EXPECT_EQ(m.loadSumNQ2, 20);
}

TEST_F(LoadSplitTest, EachRowLandsInTheOneArrayOfItsDirectionAndCategory) {
  // Point load in y, Q1, at row 5.
  w.loadPMKind[5] = 0, w.loadPMDirection[5] = kDirectionY, w.loadPMCategory[5] = 1;
  w.loadPMValue[5] = 12;
  // Moment of direction 1 (about y), G, at row 2; of direction 0 (about z), Q2, row 8.
  w.loadPMKind[2] = 1, w.loadPMDirection[2] = 1, w.loadPMCategory[2] = 0, w.loadPMValue[2] = -7;
  w.loadPMKind[8] = 1, w.loadPMDirection[8] = 0, w.loadPMCategory[8] = 2, w.loadPMValue[8] = 3;
  // Point load of direction 1 (z), category 3 -> Q2, at row 1.
  w.loadPMKind[1] = 0, w.loadPMDirection[1] = 1, w.loadPMCategory[1] = 3, w.loadPMValue[1] = 9;
  // Trapezoid in z (direction 2.0 counts as z), Q1; one in y, G.
  w.loadQt1[1] = 1, w.loadQt2[1] = 4, w.loadQtDirection[1] = 2.0f, w.loadQtCategory[1] = 1.0f;
  w.loadQt1[3] = -2, w.loadQt2[3] = 6, w.loadQtDirection[3] = 0, w.loadQtCategory[3] = 0;
  // Row 9 of the point loads and row 4 of the trapezoids are never read.
  w.loadPMValue[9] = 99, w.loadQt1[4] = 99;
  splitLoads(m);

  using V = std::vector<float>;
  //                      PY G,Q1,Q2  PZ G,Q1,Q2  Mz G,Q1,Q2  My G,Q1,Q2
  EXPECT_EQ(pointRow(5), (V{0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(pointRow(2), (V{0, 0, 0, 0, 0, 0, 0, 0, 0, -7, 0, 0}));
  EXPECT_EQ(pointRow(8), (V{0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0}));
  EXPECT_EQ(pointRow(1), (V{0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(pointRow(9), (V(12, 0)));
  //                         q1: Y G,Q1,Q2  Z G,Q1,Q2  q2: Y G,Q1,Q2  Z G,Q1,Q2
  EXPECT_EQ(trapezoidRow(1), (V{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 4, 0}));
  EXPECT_EQ(trapezoidRow(3), (V{-2, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0}));
  EXPECT_EQ(trapezoidRow(4), (V(12, 0)));
  EXPECT_EQ(trapezoidRow(0), (V(12, 0)));
}

TEST_F(LoadSplitTest, BasicLoadsTakeOnlyTickedRowsAndEveryOtherRuleTakesAll) {
  w.loadQValue[1] = 10, w.loadQDirection[1] = kDirectionZ;
  w.loadQChecked[1] = kFalse;
  w.loadNValue[1] = 30, w.loadNChecked[1] = 1;  // 1 is not True (-1)
  w.loadNValue[2] = 20, w.loadNChecked[2] = kTrue;
  w.loadPMValue[3] = 6, w.loadPMDirection[3] = 1, w.loadPMChecked[3] = kFalse;
  w.loadQt1[2] = 3, w.loadQtDirection[2] = 1, w.loadQtChecked[2] = kFalse;

  m.combinationRule = rule::BasicLoads;
  splitLoads(m);
  EXPECT_EQ(m.loadSumQzG, 0);
  EXPECT_EQ(m.loadSumNG, 20);
  EXPECT_EQ(m.splitPZG[3], 0);
  EXPECT_EQ(m.splitQt1ZG[2], 0);

  m.combinationRule = rule::UlsSls;
  splitLoads(m);
  EXPECT_EQ(m.loadSumQzG, 10);
  EXPECT_EQ(m.loadSumNG, 50);
  EXPECT_EQ(m.splitPZG[3], 6);
  EXPECT_EQ(m.splitQt1ZG[2], 3);

  // Back under "Basic loads" the split forgets the unticked rows again.
  m.combinationRule = rule::BasicLoads;
  splitLoads(m);
  EXPECT_EQ(m.loadSumQzG, 0);
  EXPECT_EQ(m.splitPZG[3], 0);
  EXPECT_EQ(m.splitQt1ZG[2], 0);
}

TEST_F(LoadSplitTest, OnlyTheLoadsTheAnalysisAppliesAreSplit) {
  m.L = 5;
  m.sectionType = section::HSQSym;  // loads in z only, no axial loads
  m.loadNValue[1] = 100;
  m.loadQValue[1] = 3, m.loadQDirection[1] = kDirectionY;
  m.loadQValue[2] = 4, m.loadQDirection[2] = kDirectionZ;
  // Opposite signs: refused by the load check.
  m.loadQt1[1] = 2, m.loadQt2[1] = -1, m.loadQtX2[1] = 2, m.loadQtDirection[1] = 1;
  m.loadQt1[2] = 1, m.loadQt2[2] = 2, m.loadQtX1[2] = 1, m.loadQtX2[2] = 2;
  m.loadQtDirection[2] = 1;
  // A point load beyond the member end, one on it and one in y.
  m.loadPMValue[1] = 7, m.loadPMX[1] = 6, m.loadPMDirection[1] = kDirectionZ;
  m.loadPMValue[2] = 8, m.loadPMX[2] = 2, m.loadPMDirection[2] = kDirectionZ;
  m.loadPMValue[3] = 9, m.loadPMX[3] = 2, m.loadPMDirection[3] = kDirectionY;
  prepareAnalysisLoads(m);
  splitLoads(m);

  using V = std::vector<float>;
  EXPECT_EQ(m.loadSumNG, 0);
  EXPECT_EQ(m.loadSumQyG, 0);
  EXPECT_EQ(m.loadSumQzG, 4);
  EXPECT_EQ(trapezoidRow(1), (V(12, 0)));
  EXPECT_EQ(trapezoidRow(2), (V{0, 0, 0, 1, 0, 0, 0, 0, 0, 2, 0, 0}));
  EXPECT_EQ(pointRow(1), (V(12, 0)));
  EXPECT_EQ(pointRow(2), (V{0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(pointRow(3), (V(12, 0)));
  // The user's tables keep every load.
  EXPECT_EQ(m.loadNValue[1], 100);
  EXPECT_EQ(m.loadQValue[1], 3);
  EXPECT_EQ(m.loadQt1[1], 2);
  EXPECT_EQ(m.loadPMValue[1], 7);
  EXPECT_EQ(m.loadPMValue[3], 9);
}

TEST(LoadCategory, CodesDecodeAsTheDiagramsLabelThem) {
  EXPECT_STREQ(loadCategoryName(0), "G");
  EXPECT_STREQ(loadCategoryName(-0.0f), "G");
  EXPECT_STREQ(loadCategoryName(1), "Q1");
  EXPECT_STREQ(loadCategoryName(1.0f), "Q1");
  EXPECT_STREQ(loadCategoryName(2), "Q2");
  EXPECT_STREQ(loadCategoryName(3), "Q2");
  EXPECT_STREQ(loadCategoryName(0.5f), "Q2");
  EXPECT_STREQ(loadCategoryName(std::nan("")), "Q2");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
