#include "input/input_field.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// A form of two fields of the kinds the windows use: a length in m with a
// lower bound, and a whole-number percentage.
InputForm testForm(int* accepted) {
  InputForm f{"membrix", {}, "Test window"};
  f.fields.push_back(InputField{
      "il",
      [](const Model& m) { return m.L; },
      [](Model& m, double v) { m.L = static_cast<float>(v); },
      "#0.000",
      [](const Model&, float v) { return v >= 0.05f; },
      " L >= 0.050 m ",
      [accepted](Model&) { ++*accepted; },
      {},
      false,
      false,
      [](const Model&) { return std::string("ibly"); },
      {},
      {}});
  f.fields.push_back(InputField{
      "ispring",
      [](const Model& m) { return m.springRestraint; },
      [](Model& m, double v) { m.springRestraint = static_cast<int16_t>(v); },
      "#0",
      [](const Model&, float v) { return v >= 0 && v <= 100; },
      " 1 < Spring-restraint  > 99 ",
      {},
      {},
      false,
      true,
      {},
      {},
      {}});
  return f;
}

class InputFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_ = std::make_unique<Model>();
    m_->ui = &ui_;
    m_->L = 5.0f;
    m_->springRestraint = 50;
    form_ = testForm(&accepted_);
  }
  FieldResult leave(const char* control, const char* text) {
    return leaveField(*m_, form_, *form_.find(control), text);
  }
  test::RecordingUi ui_;
  std::unique_ptr<Model> m_;
  int accepted_ = 0;
  InputForm form_;
};

TEST_F(InputFieldTest, AnAcceptedValueIsStoredShownInItsPatternAndFollowedUp) {
  auto r = leave("il", "0.05");  // 0.05f > 0.05: single precision accepts it
  EXPECT_EQ(r.outcome, FieldOutcome::Accepted);
  EXPECT_FLOAT_EQ(m_->L, 0.05f);
  EXPECT_EQ(ui_.text("membrix", "il"), "0.050");
  EXPECT_EQ(ui_.last("membrix", "il", Prop::BackColor)->number, kFieldNormalColor);
  EXPECT_EQ(accepted_, 1);
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(InputFieldTest, ARefusedValueIsNotStoredAndTheFieldShowsTheOldOne) {
  auto r = leave("il", "0.049");
  EXPECT_EQ(r.outcome, FieldOutcome::Refused);
  EXPECT_FLOAT_EQ(m_->L, 5.0f);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, " L >= 0.050 m ");
  EXPECT_EQ(ui_.messages[0].icon, MessageIcon::Exclamation);
  ASSERT_GE(r.updates.size(), 2u);
  EXPECT_EQ(r.updates[0].text, "5.000");
  EXPECT_EQ(r.updates.back().prop, Prop::Focus);
  EXPECT_EQ(accepted_, 0);
}

// The message names the field and its window as a refused project file
// names a value, after the program's own text: the form's caption and the
// name the field's own message gives it (" L >= 0.050 m " names L), or the
// field's caption and frame where it has them; the typed text printable.
TEST_F(InputFieldTest, TextThatIsNoNumberKeepsTheValueAndSaysSo) {
  auto r = leave("il", "5m");
  EXPECT_EQ(r.outcome, FieldOutcome::Mismatch);
  EXPECT_FLOAT_EQ(m_->L, 5.0f);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, "Input string mismatch \nTest window: L = \"5m\" is not a number.");
  EXPECT_EQ(ui_.messages[0].icon, MessageIcon::Exclamation);

  form_.fields[1].caption = "Spring restraint (%)";
  form_.fields[1].where = "Support";
  EXPECT_EQ(leave("ispring", "x\x01").outcome, FieldOutcome::Mismatch);
  EXPECT_EQ(ui_.messages.back().text,
            "Input string mismatch \nSupport: Spring restraint (%) = \"x\\x01\" is not a number.");
  EXPECT_EQ(m_->springRestraint, 50);
}

TEST_F(InputFieldTest, WholeNumberFieldsRoundHalvesToEven) {
  leave("ispring", "50.5");
  EXPECT_EQ(m_->springRestraint, 50);
  leave("ispring", "51.5");
  EXPECT_EQ(m_->springRestraint, 52);
  leave("ispring", "");  // an empty text is 0, which this field accepts
  EXPECT_EQ(m_->springRestraint, 0);
  EXPECT_EQ(leave("ispring", "101").outcome, FieldOutcome::Refused);
  EXPECT_EQ(leave("ispring", "-1").outcome, FieldOutcome::Refused);
  // A number beyond the 16-bit field is out of the field's range, not text
  // that is no number.
  EXPECT_EQ(leave("ispring", "40000").outcome, FieldOutcome::Refused);
  EXPECT_EQ(ui_.messages.back().text, " 1 < Spring-restraint  > 99 ");
  EXPECT_EQ(m_->springRestraint, 0);
}

TEST_F(InputFieldTest, EnteringTurnsGreenAndEnterMovesOn) {
  auto u = enterField(form_, *form_.find("il"));
  ASSERT_EQ(u.size(), 2u);
  EXPECT_EQ(u[0].prop, Prop::BackColor);
  EXPECT_EQ(u[0].number, kFieldFocusColor);
  EXPECT_EQ(nextField(*m_, *form_.find("il")), "ibly");
  EXPECT_EQ(nextField(*m_, *form_.find("ispring")), "");
}

// A rule relating the value to another stored value refuses with its own
// message and stores nothing.
TEST_F(InputFieldTest, ARelationToOtherValuesRefusesWithItsOwnMessage) {
  InputField& f = form_.fields[0];
  f.relation = [](const Model& m, float v) {
    return v > m.springRestraint ? std::string() : std::string(" L > spring ");
  };
  EXPECT_EQ(leave("il", "40").outcome, FieldOutcome::Refused);
  EXPECT_FLOAT_EQ(m_->L, 5.0f);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, " L > spring ");
  // The range rule is tested first.
  EXPECT_EQ(leave("il", "0.01").outcome, FieldOutcome::Refused);
  EXPECT_EQ(ui_.messages.back().text, " L >= 0.050 m ");
  EXPECT_EQ(leave("il", "60").outcome, FieldOutcome::Accepted);
  EXPECT_FLOAT_EQ(m_->L, 60.0f);
}

// A field with a unit gives its lower bound the unit too, after the
// bound's number wherever it stands, as the end of its range has it; a
// bound that is no plain number, a message that has its unit, and a field
// without one stay as they are.
TEST(UpToTest, TheLowerBoundTakesTheUnitOfItsField) {
  struct Case {
    const char* message;
    const char* unit;
    const char* shown;
  };
  for (const Case& c : {Case{" tw >= 0.1 ", "mm", " tw >= 0.1 mm "},
                        Case{" Iy >= 1000 ", "mm4", " Iy >= 1000 mm4 "},
                        Case{" L >= 0.050 ", "m", " L >= 0.050 m "},
                        Case{" 1000 < Wply ", "mm3", " 1000 mm3 < Wply "},
                        Case{" 1000 <= E-modulus ", "MPa", " 1000 MPa <= E-modulus "},
                        Case{" 5 < b1 < (b2-c) ", "mm", " 5 mm < b1 < (b2-c) "},
                        Case{" vb >= 5 m/s ", "m/s", " vb >= 5 m/s "},
                        Case{" 50% <= Load on one flange <= 90% ", "mm",
                             " 50% <= Load on one flange <= 90% "},
                        Case{" Buckling length factor Y-axis >= 0.2 ", "",
                             " Buckling length factor Y-axis >= 0.2 "}}) {
    InputField f;
    f.message = c.message;
    f = upTo(std::move(f), 10000, "x", c.unit);
    EXPECT_EQ(f.message, c.shown) << c.message;
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
