#include "input/buckling_length.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "support/input_test.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// A started model: both axes in case 2 with the factor 1.0.
using BucklingLengthTest = test::InputTest;

struct CaseFactor {
  int16_t bucklingCase;
  float factor;  // the single stored
};

class BucklingCaseTest : public BucklingLengthTest,
                         public ::testing::WithParamInterface<CaseFactor> {};

// Each button stores its case and the factor of EN 1993-1-1 6.3.1.3 for the
// pictured column, in single precision: the single 0.7 is 0.699999988, the
// single 0.001 is 0.00100000005.
TEST_P(BucklingCaseTest, AButtonStoresItsCaseAndFactorAndRecalculates) {
  const CaseFactor c = GetParam();
  for (BucklingAxis axis : {BucklingAxis::Y, BucklingAxis::Z}) {
    SetUp();
    chooseBucklingCase(*m_, axis, c.bucklingCase);
    const bool y = axis == BucklingAxis::Y;
    EXPECT_EQ(y ? m_->bucklingCaseY : m_->bucklingCaseZ, c.bucklingCase);
    EXPECT_EQ(y ? m_->bucklingLengthFactorY : m_->bucklingLengthFactorZ, c.factor);
    // The other axis keeps the new project's case 2 and factor 1.0.
    EXPECT_EQ(y ? m_->bucklingCaseZ : m_->bucklingCaseY, 2);
    EXPECT_EQ(y ? m_->bucklingLengthFactorZ : m_->bucklingLengthFactorY, 1.0f);
    EXPECT_EQ(m_->calcError, 0) << "recalculated";
    const std::string w = bucklingWindow(axis);
    EXPECT_EQ(ui_.last(w, w + std::to_string(c.bucklingCase), Prop::Checked)->number, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BucklingCaseTest,
                         ::testing::Values(CaseFactor{1, 2.0f}, CaseFactor{2, 1.0f},
                                           CaseFactor{3, 0.699999988f},
                                           CaseFactor{4, 0.5f},
                                           CaseFactor{5, 0.00100000005f}),
                         [](const auto& info) {
                           return "Case" + std::to_string(info.param.bucklingCase);
                         });

TEST_F(BucklingLengthTest, AClickReplacesATypedFactor) {
  m_->bucklingCaseY = 6;
  m_->bucklingLengthFactorY = 1.35f;
  chooseBucklingCase(*m_, BucklingAxis::Y, 2);
  EXPECT_EQ(m_->bucklingCaseY, 2);
  EXPECT_EQ(m_->bucklingLengthFactorY, 1.0f);
}

TEST_F(BucklingLengthTest, ACaseWithoutAButtonChangesNothing) {
  for (int16_t c : {0, 6, 7}) {
    chooseBucklingCase(*m_, BucklingAxis::Z, c);
    EXPECT_EQ(m_->bucklingCaseZ, 2);
    EXPECT_EQ(m_->bucklingLengthFactorZ, 1.0f);
  }
  EXPECT_EQ(m_->calcError, kTrue);
}

TEST_F(BucklingLengthTest, ActivationMarksTheCurrentCaseAndTheTypedCaseNone) {
  m_->bucklingCaseZ = 4;
  ControlUpdates u = bucklingWindowUpdates(*m_, BucklingAxis::Z);
  int checked = 0;
  std::string focused;
  for (const auto& x : u) {
    EXPECT_EQ(x.window, "bucklingz");
    if (x.prop == Prop::Checked && x.number == 1) ++checked;
    if (x.prop == Prop::Focus) focused = x.control;
  }
  EXPECT_EQ(checked, 1);
  EXPECT_EQ(focused, "bucklingz4");

  m_->bucklingCaseY = 6;
  for (const auto& x : bucklingWindowUpdates(*m_, BucklingAxis::Y)) {
    EXPECT_NE(x.prop, Prop::Focus) << x.control;
    if (x.prop == Prop::Checked) {
      EXPECT_EQ(x.number, 0) << x.control;
    }
  }
  EXPECT_EQ(m_->calcError, kTrue) << "activation recalculates nothing";
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
