/*
 * Checks how the end post and web stiffener choices travel between the model and the controls of
 * their window. The tests put values straight into the model, call one function and read the
 * outcome from the updates it returns or from the recording Ui. Activation only reads the model,
 * while the two choose functions store, recalculate and update the controls.
 */
#include "input/end_support.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "support/input_test.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// A started model: L = 5 m, a non-rigid end post, no stiffeners, a = 5000 mm.
using EndSupportTest = test::InputTest;

TEST_F(EndSupportTest, ActivationShowsTheStoredStateOnly) {
  ControlUpdates u = endSupportUpdates(*m_);
  EXPECT_EQ(number(u, "oendstiff0", Prop::Checked), 1);
  EXPECT_EQ(number(u, "cwebstiff0", Prop::Checked), 1);
  for (const char* c : {"iweba", "web_a", "webamm"})
    EXPECT_EQ(number(u, c, Prop::Visible), 0) << c;
  EXPECT_EQ(text(u, "iweba"), "5000");

  m_->endPost = 1;
  m_->webStiffeners = 1;
  m_->aStiffener = 75.4f;  // "#00": at least two digits
  u = endSupportUpdates(*m_);
  EXPECT_EQ(number(u, "oendstiff1", Prop::Checked), 1);
  EXPECT_EQ(number(u, "cwebstiff1", Prop::Checked), 1);
  // The input, its label and its unit must switch together with webStiffeners.
  for (const char* c : {"iweba", "web_a", "webamm"})
    EXPECT_EQ(number(u, c, Prop::Visible), 1) << c;
  EXPECT_EQ(text(u, "iweba"), "75");
  EXPECT_FALSE(recalculated());
  EXPECT_EQ(m_->aStiffener, 75.4f) << "activation stores nothing";
}

// Choosing stiffeners also sets the end post, but the tie works in that direction only: a later
// end post choice leaves webStiffeners at 1.
TEST_F(EndSupportTest, StiffenersComeWithARigidEndPostWhichCanBeChangedAfterwards) {
  chooseWebStiffeners(*m_, 1);
  EXPECT_EQ(m_->webStiffeners, 1);
  EXPECT_EQ(m_->endPost, 1);
  EXPECT_TRUE(recalculated());
  EXPECT_EQ(ui_.last("endstiff", "oendstiff1", Prop::Checked)->number, 1);
  EXPECT_EQ(ui_.last("endstiff", "iweba", Prop::Visible)->number, 1);
  // The focus goes to the spacing after the recalculation.
  EXPECT_EQ(ui_.updates().back().control, "iweba");
  EXPECT_EQ(ui_.updates().back().prop, Prop::Focus);

  // Set again because the first choice has already cleared it; otherwise the second recalculated()
  // could pass without a new recalculation.
  m_->calcError = kTrue;
  chooseEndPost(*m_, 0);
  EXPECT_EQ(m_->endPost, 0);
  EXPECT_EQ(m_->webStiffeners, 1) << "the stiffeners stay";
  EXPECT_TRUE(recalculated());
}

TEST_F(EndSupportTest, NoStiffenersSetTheSpacingToTheMemberLength) {
  // Differs from the fixture's 5 m, so 6000 cannot be a leftover of the initial 5000.
  m_->L = 6.0f;
  m_->webStiffeners = 1;
  m_->aStiffener = 1500;
  chooseWebStiffeners(*m_, 0);
  EXPECT_EQ(m_->webStiffeners, 0);
  EXPECT_FLOAT_EQ(m_->aStiffener, 6000.0f);  // 6 m x 1000
  EXPECT_EQ(ui_.last("endstiff", "iweba", Prop::Visible)->number, 0);
  EXPECT_EQ(ui_.last("endstiff", "web_a", Prop::Visible)->number, 0);
  EXPECT_TRUE(recalculated());
  // Chosen again, the field shows the member length.
  chooseWebStiffeners(*m_, 1);
  EXPECT_EQ(text(endSupportUpdates(*m_), "iweba"), "6000");
}

TEST_F(EndSupportTest, TheViewButtonShowsTheExplanation) {
  showEndSupportInfo(*m_);
  EXPECT_EQ(ui_.shown, std::vector<std::string>{"infoendsupport"});
}

TEST_F(EndSupportTest, EnterInTheSpacingMovesToTheStiffenerOption) {
  const InputField* a = endSupportForm().find("iweba");
  // Stops the test here, since the next line dereferences the pointer.
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(nextField(*m_, *a), "cwebstiff1");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
