// The typed dimensions of the box (p23) and the tube (p31): bounds and the
// relations between the dimensions, tested whichever dimension changes; a
// refused value is never stored.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/sections/hollow/hollow_fixture.h"
#include "input/input_field.h"
#include "run/recalculate.h"
#include "sections/hollow/box_section.h"
#include "sections/hollow/tube_section.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

struct Case {
  const char* control;
  const char* text;
  const char* message;  // "" when the value is accepted
};

class DimensionInput : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::designModel(&ui);
    m->hBox = 600, m->bBox = 600, m->aBox = 50, m->twBox = 10, m->tfBox = 20;
    m->dTube = 300, m->tTube = 10;
  }
  // Leaves each field with its text in turn; a refused value changes none
  // of `fields`.
  void run(const InputForm& form, const std::vector<float Model::*>& fields,
           std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.control) + " " + c.text);
      ui.clear();
      std::vector<float> before;
      for (auto f : fields) before.push_back(m.get()->*f);
      FieldResult r = leaveField(*m, form, *form.find(c.control), c.text);
      if (*c.message) {
        EXPECT_EQ(r.outcome, FieldOutcome::Refused);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.message);
        for (size_t k = 0; k < fields.size(); ++k) EXPECT_EQ(m.get()->*fields[k], before[k]);
      } else {
        EXPECT_EQ(r.outcome, FieldOutcome::Accepted);
        EXPECT_TRUE(ui.messages.empty());
      }
    }
  }

  test::RecordingUi ui;
  std::unique_ptr<Model> m;
};

// The flat web of the box, d = h - 2 tf - 2 r > 0 with the weld allowance
// r = tw / 2, at least 4, as the section routine forms d.
constexpr const char* kNoWeb = " d = h-2*tf-2*r > 0 (r = max(tw/2, 4)) ";

// b/2 - tw = 290 with the defaults.
TEST_F(DimensionInput, BoxBoundsAndRelations) {
  run(inputFormBox(),
      {&Model::hBox, &Model::bBox, &Model::aBox, &Model::twBox, &Model::tfBox},
      {
          {"isth", "19", " h >= 20 mm "},
          {"istb1", "4", " b >= 5 mm "},
          {"ista", "-1", " a >= 0 mm "},
          {"isttw", "0.04", " tw >= 0.1 mm "},
          {"isttf", "0.04", " tf >= 0.1 mm "},
          {"ista", "290", " a < b/2-tw "},
          {"ista", "289", ""},
          {"istb1", "598", " a < b/2-tw "},  // 299 - 10 = 289 is not above a
          {"isttw", "11", " a < b/2-tw "},
          // No flat web between the flanges and welds (r = 5 for tw 10):
          {"isth", "40", kNoWeb},    // h = 2 tf
          {"isttf", "300", kNoWeb},  // 2 tf = h
          {"isth", "50", kNoWeb},    // d = 50 - 2 x 20 - 2 x 5 = 0
          {"isttf", "295", kNoWeb},  // d = 600 - 590 - 10 = 0
          {"ista", "0", ""},
          {"istb1", "40", ""},
          {"isttf", "0.1", ""},
      });
  EXPECT_FLOAT_EQ(m->aBox, 0);
  EXPECT_FLOAT_EQ(m->bBox, 40);
  EXPECT_EQ(nextField(*m, *inputFormBox().find("isth")), "istb1");
  EXPECT_EQ(nextField(*m, *inputFormBox().find("istb1")), "ista");
  EXPECT_EQ(nextField(*m, *inputFormBox().find("ista")), "isttw");
  EXPECT_EQ(nextField(*m, *inputFormBox().find("isttf")), "isth");
}

// Two boxes whose web the welds fill, typed from the new project's box in
// an order that lets each value through until the last:
//   h 22, tw 18.5, tf 5.4: r = 9.25, d = 22 - 10.8 - 18.5 = -7.3;
//   h 40, tw 20, tf 12:    r = 10,   d = 40 - 24 - 20 = -4.
// The last value is refused and the old height kept.
TEST_F(DimensionInput, ABoxWebThatTheWeldsFillIsRefused) {
  run(inputFormBox(),
      {&Model::hBox, &Model::bBox, &Model::aBox, &Model::twBox, &Model::tfBox},
      {
          {"isttf", "5.4", ""},   // d = 600 - 10.8 - 10 = 579.2
          {"isttw", "18.5", ""},  // d = 600 - 10.8 - 18.5 = 570.7
          {"isth", "22", kNoWeb},
          {"isttf", "12", ""},    // d = 600 - 24 - 18.5 = 557.5
          {"isttw", "20", ""},    // d = 600 - 24 - 20 = 556
          {"isth", "40", kNoWeb},
          {"isth", "44.1", ""},   // d = 44.1 - 24 - 20 = 0.1
      });
  EXPECT_FLOAT_EQ(m->hBox, 44.1f);
  m->sectionType = section::Box;
  recalculate(*m);
  EXPECT_EQ(m->calcErrorText, "");
  EXPECT_NEAR(m->d, 0.1, 1e-5);
}

TEST_F(DimensionInput, TubeBoundsAndRelations) {
  run(inputFormTube(), {&Model::dTube, &Model::tTube},
      {
          {"istd", "15", " d >= 20 mm "},
          {"isttw", "0.04", " t >= 0.1 mm "},
          {"isttw", "150", " t < d/2 "},
          {"istd", "20", " t < d/2 "},
          {"istd", "20.5", ""},
          {"isttw", "0.1", ""},
      });
  EXPECT_FLOAT_EQ(m->dTube, 20.5f);
  EXPECT_FLOAT_EQ(m->tTube, 0.1f);
  EXPECT_EQ(nextField(*m, *inputFormTube().find("istd")), "isttw");
  EXPECT_EQ(nextField(*m, *inputFormTube().find("isttw")), "istd");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
