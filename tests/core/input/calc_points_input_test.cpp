#include "input/calc_points_input.h"

#include <gtest/gtest.h>

#include "analysis/calc_points.h"
#include "model/model.h"
#include "support/input_test.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// A started model: L = 5 m, the default points (mode 0), one characteristic
// point, the positions 1, 2 and 3 m, shown in metres.
class CalcPointWindowTest : public test::InputTest {
 protected:
  double number(const std::string& control, Prop prop) const {
    auto u = ui_.last("chpoints", control, prop);
    return u ? u->number : -1;
  }
  std::string text(const std::string& control) const { return ui_.text("chpoints", control); }
  void type(int i, const std::string& typed) {
    const InputForm& form = calcPointsForm();
    FieldResult r = leaveField(*m_, form, *form.find(calcPointField(i)), typed);
    ASSERT_EQ(r.outcome, FieldOutcome::Accepted) << typed;
  }

};

TEST_F(CalcPointWindowTest, TheDefaultPointsHideTheCharacteristicOnes) {
  showCalcPoints(*m_);
  EXPECT_EQ(number("fr_cp", Prop::Visible), 0);
  EXPECT_EQ(number("cp_0", Prop::Checked), 1);
  EXPECT_EQ(number("cpabsolute", Prop::Checked), 1);
  EXPECT_EQ(number("no_cp1", Prop::Checked), 1);
  EXPECT_EQ(text("icp(1)"), "1.000");
  EXPECT_EQ(text("icp(2)"), "2.000");
  EXPECT_EQ(text("icp(3)"), "3.000");
  EXPECT_EQ(number("icp(1)", Prop::Visible), 1);
  EXPECT_EQ(number("icp(2)", Prop::Visible), 0);
  EXPECT_EQ(number("icp(3)", Prop::Visible), 0);
  EXPECT_FALSE(recalculated()) << "showing recalculates nothing";
}

TEST_F(CalcPointWindowTest, TheModeShowsTheFrameAndRecalculates) {
  chooseCalcPointMode(*m_, 1);
  EXPECT_EQ(m_->calcPointMode, 1);
  EXPECT_EQ(number("fr_cp", Prop::Visible), 1);
  EXPECT_EQ(number("cp_1", Prop::Checked), 1);
  EXPECT_TRUE(recalculated());
  m_->charPointX[2] = 4.5f;
  chooseCalcPointMode(*m_, 0);
  EXPECT_EQ(number("fr_cp", Prop::Visible), 0);
  EXPECT_EQ(m_->charPointX[2], 4.5f) << "the positions stay";
}

TEST_F(CalcPointWindowTest, ACountBelowThreeHidesButKeepsTheOtherPositions) {
  chooseCharPointCount(*m_, 3);
  EXPECT_EQ(number("icp(2)", Prop::Visible), 1);
  EXPECT_EQ(number("icp(3)", Prop::Visible), 1);
  EXPECT_EQ(number("no_cp3", Prop::Checked), 1);
  EXPECT_TRUE(recalculated());
  chooseCharPointCount(*m_, 1);
  EXPECT_EQ(number("icp(2)", Prop::Visible), 0);
  EXPECT_EQ(number("icp(3)", Prop::Visible), 0);
  EXPECT_EQ(m_->charPointX[3], 3.0f);
  chooseCharPointCount(*m_, 2);
  EXPECT_EQ(number("icp(2)", Prop::Visible), 1);
  EXPECT_EQ(number("icp(3)", Prop::Visible), 0);
  EXPECT_EQ(text("icp(2)"), "2.000");
  // A count that only a project file brings shows three points.
  m_->charPointCount = 9;
  showCalcPoints(*m_);
  EXPECT_EQ(number("no_cp3", Prop::Checked), 1);
  EXPECT_EQ(number("icp(3)", Prop::Visible), 1);
}

// In x/L mode 0.5 of a 6 m member is stored as 3 m; the unit changes what is
// shown, never what is stored, and does not recalculate.
TEST_F(CalcPointWindowTest, RelativePositionsAreStoredInMetres) {
  m_->L = 6.0f;
  chooseCoordinateMode(*m_, 1);
  EXPECT_EQ(number("cprelative", Prop::Checked), 1);
  EXPECT_EQ(text("icp(1)"), "0.167");  // 1 m / 6 m
  type(1, "0.5");
  EXPECT_FLOAT_EQ(m_->charPointX[1], 3.0f);
  EXPECT_EQ(text("icp(1)"), "0.500");
  m_->calcError = kTrue;
  chooseCoordinateMode(*m_, 0);
  EXPECT_EQ(text("icp(1)"), "3.000");
  chooseCoordinateMode(*m_, 1);
  EXPECT_EQ(text("icp(1)"), "0.500");
  EXPECT_FALSE(recalculated());
  EXPECT_EQ(m_->cpRelative, 1);
}

TEST_F(CalcPointWindowTest, EnterMovesToTheNextVisiblePoint) {
  const InputForm& f = calcPointsForm();
  auto next = [&](int i) { return nextField(*m_, *f.find(calcPointField(i))); };
  m_->charPointCount = 1;
  EXPECT_EQ(next(1), "ok");
  m_->charPointCount = 2;
  EXPECT_EQ(next(1), "icp(2)");
  EXPECT_EQ(next(2), "ok");
  m_->charPointCount = 3;
  EXPECT_EQ(next(2), "icp(3)");
  EXPECT_EQ(next(3), "icp(1)");
}

// Three points typed at 0.5 m, 2.5 m and 5 m of the 5 m member: the member
// analysis checks the member at exactly x/L = 0.1, 0.5 and 1.0.
TEST_F(CalcPointWindowTest, ThreeTypedPointsAreTheCalculationPoints) {
  chooseCalcPointMode(*m_, 1);
  chooseCharPointCount(*m_, 3);
  type(1, "0.5");
  type(2, "2.5");
  type(3, "5");
  buildCalcPoints(*m_);
  ASSERT_EQ(m_->lastCalcPoint, 2);
  EXPECT_FLOAT_EQ(m_->calcPointX[0], 0.1f);
  EXPECT_FLOAT_EQ(m_->calcPointX[1], 0.5f);
  EXPECT_FLOAT_EQ(m_->calcPointX[2], 1.0f);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
