// The typed fields and the display of the HSQ windows p24 and p25, on the
// new project's sections: type 24 h 300, b1 300, b2 540, tw 6, tf1 25,
// tf2 15, load share 50 %; type 25 h 300, b1 300, b2 430, c 15, tw 6,
// tf1 25, tf2 15.
#include "sections/welded/hsq_window.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/model.h"
#include "core/sections/window_fields.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// Every typed value of both windows: a refused value leaves all of them.
std::array<float, 15> typed(const Model& m) {
  return {m.hHSQSym,    m.b1HSQSym,    m.b2HSQSym,    m.twHSQSym,   m.tf1HSQSym,
          m.tf2HSQSym,  m.flangeLoadHSQSym, m.hHSQNonSym, m.b1HSQNonSym, m.b2HSQNonSym,
          m.cHSQNonSym, m.twHSQNonSym, m.tf1HSQNonSym, m.tf2HSQNonSym, 0};
}

class HSQFields : public test::WindowFieldTest {};

// The flat web of the HSQ sections: d = hw - r > 0 with hw = h - tw (h the
// typed height above the bottom flange) and r = tw / 2, at least 4.
constexpr const char* kNoWeb = " d = h-tw-r > 0 (r = max(tw/2, 4)) ";

// The height field takes the height above the bottom flange: 285 + 15 =
// 300; a new tf2 keeps 285 as shown and stores 285 + 20 = 305.
TEST_F(HSQFields, TheHeightAboveTheBottomFlange) {
  const InputForm form = inputFormHSQSym();
  m->hHSQSym = 400;
  EXPECT_EQ(leave(form, "isth", "285").outcome, FieldOutcome::Accepted);
  EXPECT_FLOAT_EQ(m->hHSQSym, 300);
  EXPECT_EQ(leave(form, "isttf2", "20").outcome, FieldOutcome::Accepted);
  EXPECT_FLOAT_EQ(m->tf2HSQSym, 20);
  EXPECT_FLOAT_EQ(m->hHSQSym, 305);
  EXPECT_EQ(ui.text("p24", "isth"), "285");

  const InputForm other = inputFormHSQNonSym();
  EXPECT_EQ(leave(other, "isth", "665").outcome, FieldOutcome::Accepted);
  EXPECT_FLOAT_EQ(m->hHSQNonSym, 680);
  EXPECT_EQ(leave(other, "isttf2", "10").outcome, FieldOutcome::Accepted);
  EXPECT_FLOAT_EQ(m->hHSQNonSym, 675);
  EXPECT_EQ(ui.text("p25", "isth"), "665");
}

// Each case on the new project: a refused value leaves every typed value
// as it was (no thickness replaced by 0.1, no c reset); the rules keep a
// web, a top flange clear of the bottom flange and a bottom flange that
// reaches the outer faces of both webs.
TEST_F(HSQFields, RefusedValuesAreNeverStored) {
  struct Case {
    const char* window;
    const char* control;
    const char* text;
    const char* message;  // "": accepted
    float tw = 6;         // the webs of type 24 before the value is typed
  };
  const Case cases[] = {
      {"p24", "isth", "19.6", " h >= 20 mm "},
      {"p24", "isth", "25", " h > tf1 "},       // 25 + 15 = 40 = tf1 + tf2
      {"p24", "isth", "25.5", ""},
      // The webs stand tw below the top and keep d = h - tw - r above
      // their weld (r = tw / 2 = 15):
      {"p24", "isth", "30", kNoWeb, 30},      // hw = 0
      {"p24", "isth", "45", kNoWeb, 30},      // d = 45 - 30 - 15 = 0
      {"p24", "isth", "45.5", "", 30},        // d = 0.5
      {"p24", "istb1", "4", " b >= 5 mm "},
      {"p24", "istb1", "529", " b2 >= b1+2*tw "},  // 529 + 12 = 541 > 540
      {"p24", "istb1", "528", ""},
      {"p24", "istb2", "50", " b2 > 50 mm "},
      {"p24", "istb2", "51", " b2 >= b1+2*tw "},   // 300 + 12 = 312
      {"p24", "istb2", "311.9", " b2 >= b1+2*tw "},
      {"p24", "istb2", "312", ""},
      {"p24", "isttw", "0.04", " tw >= 0.1 mm "},
      {"p24", "isttw", "120.1", " b2 >= b1+2*tw "},  // 300 + 240.2 > 540
      {"p24", "isttw", "120", ""},
      {"p24", "isttf1", "0.09", " tf1 >= 0.1 mm "},
      {"p24", "isttf1", "285", " h > tf1 "},
      {"p24", "isttf1", "284", ""},
      {"p24", "isttf2", "0.05", " tf2 >= 0.1 mm "},
      {"p24", "iload", "49", " 50% <= Load on one flange <= 90% "},
      {"p24", "iload", "91", " 50% <= Load on one flange <= 90% "},
      {"p24", "iload", "50", ""},
      {"p24", "iload", "90", ""},
      {"p25", "isth", "19", " h >= 20 mm "},
      {"p25", "istb1", "4", " 5 mm < b1 < (b2-c) "},
      {"p25", "istb1", "416", " 5 mm < b1 < (b2-c) "},   // b2 - c = 415
      {"p25", "istb1", "404", " b2 >= b1+c+2*tw "},   // 404 + 15 + 12 = 431
      {"p25", "istb1", "403", ""},
      {"p25", "istb2", "4", " b2 >= 5 mm "},
      {"p25", "istb2", "326", " b2 >= b1+c+2*tw "},   // 300 + 15 + 12 = 327
      {"p25", "istb2", "327", ""},
      {"p25", "istc", "-1", " 0 mm <= c <= b1/2 "},
      {"p25", "istc", "151", " 0 mm <= c <= b1/2 "},
      {"p25", "istc", "119", " b2 >= b1+c+2*tw "},    // 300 + 119 + 12 = 431
      {"p25", "istc", "118", ""},
      {"p25", "istc", "0", ""},
      {"p25", "isttw", "0.04", " tw >= 0.1 mm "},
      {"p25", "isttw", "58", " b2 >= b1+c+2*tw "},    // 300 + 15 + 116 = 431
      {"p25", "isttw", "57.5", ""},
      {"p25", "isttf1", "0.09", " tf1 >= 0.1 mm "},
      {"p25", "isttf2", "0.05", " tf2 >= 0.1 mm "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.control + " " + c.text);
    m = test::startedModel(&ui);
    m->twHSQSym = c.tw;
    const bool sym = std::string(c.window) == "p24";
    expectTyped(sym ? inputFormHSQSym() : inputFormHSQNonSym(), c.control, c.text, c.message,
                sym ? section::HSQSym : section::HSQNonSym, typed);
  }
}

// Webs 70 thick (weld allowance r = 35) under b1 100, b2 300 and flanges
// of 10, typed in the order of the window. Above a bottom flange of 10 a
// height of 100 (a total height of 110) leaves webs 30 high: d = 30 - 35 =
// -5, refused, and the webs of 6 stay. A height of 110 above the bottom
// flange leaves webs 40 high: d = 40 - 35 = 5, a section that calculates.
TEST_F(HSQFields, WebsThatTheWeldsFillAreRefused) {
  const InputForm form = inputFormHSQSym();
  const struct {
    const char* control;
    const char* text;
    const char* message;
  } steps[] = {
      {"istb1", "100", ""},   {"istb2", "300", ""}, {"isttf1", "10", ""},
      {"isttf2", "10", ""},   {"isth", "100", ""},  // d = 100 - 6 - 4 = 90
      {"isttw", "70", kNoWeb},                        // d = 100 - 70 - 35 = -5
      {"isth", "110", ""},    {"isttw", "70", ""},  // d = 110 - 70 - 35 = 5
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.control) + " " + step.text);
    expectTyped(form, step.control, step.text, step.message, section::HSQSym, typed);
  }
  EXPECT_FLOAT_EQ(m->hHSQSym, 120);
  EXPECT_FLOAT_EQ(m->twHSQSym, 70);
  EXPECT_FLOAT_EQ(m->d, 5);
}

// Enter runs through the fields in the order of the window; the load
// share goes back to the height.
TEST_F(HSQFields, EnterCycles) {
  const auto cycle = [this](const InputForm& form, std::vector<std::string> order) {
    for (size_t i = 0; i < order.size(); ++i) {
      const InputField* f = form.find(order[i]);
      ASSERT_NE(f, nullptr) << order[i];
      EXPECT_EQ(nextField(*m, *f), order[(i + 1) % order.size()]) << order[i];
    }
  };
  cycle(inputFormHSQSym(), {"isth", "istb1", "istb2", "isttw", "isttf1", "isttf2"});
  EXPECT_EQ(nextField(*m, *inputFormHSQSym().find("iload")), "isth");
  cycle(inputFormHSQNonSym(),
        {"isth", "istb1", "istb2", "istc", "isttw", "isttf1", "isttf2"});
}

// The fields, the options and the frame of the load share.
TEST_F(HSQFields, TheDimensionsAndTheOptions) {
  m->flangeLoadingOption = 1;
  m->class3WebOption = 0;
  showDimensionsHSQSym(*m);
  const std::pair<const char*, const char*> texts[] = {
      {"isth", "285"},     {"istb1", "300"},     {"istb2", "540"}, {"isttw", "6"},
      {"isttf1", "25"}, {"isttf2", "15"},   {"iload", "50"}};
  for (const auto& [control, text] : texts) EXPECT_EQ(ui.text("p24", control), text) << control;
  EXPECT_EQ(ui.last("p24", "frame_loading", Prop::Visible)->number, 0);
  EXPECT_EQ(ui.last("p24", "opthsq1", Prop::Checked)->number, 1);
  EXPECT_EQ(ui.last("p24", "opthsq0", Prop::Checked)->number, 0);
  EXPECT_EQ(ui.last("p24", "OptClass23Y", Prop::Checked)->number, 1);

  m->flangeLoadingOption = 0;
  showDimensionsHSQSym(*m);
  EXPECT_EQ(ui.last("p24", "frame_loading", Prop::Visible)->number, 1);

  showDimensionsHSQNonSym(*m);
  EXPECT_EQ(ui.text("p25", "istc"), "15");
  EXPECT_EQ(ui.text("p25", "istb2"), "430");
  EXPECT_EQ(ui.last("p25", "opthsq0", Prop::Checked)->number, 1);
}

// Type 24 of the new project: A = 300 x 25 + 2 x 6 x (300 - 15 - 6) + 540
// x 15 = 7500 + 3348 + 8100 = 18 948 mm2; g = 7850 x 0.018948 = 148.7
// kg/m; S = 2 (540 + 300) / 1000 = 1.680 m2/m.
TEST_F(HSQFields, ThePropertiesOfTheSymmetricSection) {
  m->sectionType = section::HSQSym;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  showPropertiesHSQSym(*m);
  EXPECT_EQ(ui.text("p24", "osta"), "18948 mm2");
  EXPECT_EQ(ui.text("p24", "ostg"), "148.7 kg/m");
  EXPECT_EQ(ui.text("p24", "ostf"), "1.680 m2/m");
  EXPECT_EQ(ui.text("p24", "ostezel").substr(ui.text("p24", "ostezel").size() - 13),
            " mm (elastic)");
}

// The upgraded class 3 web of type 25, h 680 (typed 665), S235 (its
// worked values in the design tests): "3/2" in both cases, My,Rd 1338.1
// (case 2) and 1190.5 kNm (case 1); without the upgrade class 3.
TEST_F(HSQFields, AnUpgradedWebShowsAsThreeSlashTwo) {
  m->sectionType = section::HSQNonSym;
  m->steelGrade = 0;
  m->flangeLoadingOption = 1;
  m->class3WebOption = 0;
  m->hHSQNonSym = 680;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  showPropertiesHSQNonSym(*m);
  EXPECT_EQ(ui.text("p25", "osectionclass1"), "3/2");
  EXPECT_EQ(ui.text("p25", "osectionclass2"), "3/2");
  EXPECT_EQ(ui.text("p25", "omycrd2"), "1338.1 kNm");
  EXPECT_EQ(ui.text("p25", "omycrd1"), "1190.5 kNm");

  m->class3WebOption = 1;
  recalculate(*m);
  showPropertiesHSQNonSym(*m);
  EXPECT_EQ(ui.text("p25", "osectionclass1"), "3");
  EXPECT_EQ(ui.text("p25", "osectionclass2"), "3");
}

// An overloaded flange leaves the user's choice: the window still shows
// "Yes" and the load share (q = 258 kN/m on one flange of type 25: mEd =
// 60 x 258 = 15 480 > mRd = 1.75 x 235 x 15^2 / 6 = 15 421.9 N mm/mm).
TEST_F(HSQFields, AnOverloadedFlangeKeepsTheOption) {
  m->sectionType = section::HSQSym;
  m->steelGrade = 0;
  m->combinationRule = rule::BasicLoads;
  m->flangeLoadingOption = 0;
  m->flangeLoadHSQSym = 50;
  m->loadQValue[1] = 516;  // half of it, 258, on one flange
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->flangeLoadingOption, 0);
  showDimensionsHSQSym(*m);
  EXPECT_EQ(ui.last("p24", "opthsq0", Prop::Checked)->number, 1);
  EXPECT_EQ(ui.last("p24", "frame_loading", Prop::Visible)->number, 1);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
