// The window p22 of the welded single-symmetric I: what its display
// routines write, the two bending cases in their columns, and the input
// rules of its six fields.
#include <gtest/gtest.h>

#include <string>

#include "base/number_format.h"
#include "base/typed_number.h"
#include "core/sections/welded/single_sym_fixture.h"
#include "run/recalculate.h"
#include "run/section_dispatch.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class ISingleSymWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.loadedWindows = {"p22"};
    m = test::mainSection(&ui);
  }
  FieldResult leave(const char* control, const char* text) {
    return leaveField(*m, form, *form.find(control), text);
  }
  std::string shown(const char* control) const { return ui.text("p22", control); }
  test::RecordingUi ui;
  std::unique_ptr<Model> m;
  InputForm form = inputFormISingleSym();
};

// Top flange 300 x 20, web 10, bottom flange 200 x 15, h = 500 (the values
// by hand in the section's own tests):
//   A = 13 650 mm2, Ix = 1 180 000, Iy = 570 104 014, Iz = 55 038 750 mm4,
//   Iw = 1.904778e12 mm6, Wel,y = Welyb = 1 891 858, Wel,z = 366 925,
//   Wpl,y = 2 490 562.5, Wpl,z = 611 625 mm3, ezel = 301.3462,
//   ezpl = 397.515 (the scan's step), zs = 100.9266 mm, g = 107.1525 kg/m,
//   S = 1.98 m2/m.
TEST_F(ISingleSymWindow, ShowsTheDimensionsAndProperties) {
  m->tf1ISingleSym = 12.34f;
  m->hISingleSym = 499.6f;
  showDimensionsISingleSym(*m);
  // Each dimension as the calculation uses it, with the decimals it has.
  EXPECT_EQ(shown("isth"), "499.6");
  EXPECT_EQ(shown("istb1"), "300");
  EXPECT_EQ(shown("istb2"), "200");
  EXPECT_EQ(shown("isttw"), "10");
  EXPECT_EQ(shown("isttf1"), "12.34");
  EXPECT_EQ(shown("isttf2"), "15");
  EXPECT_FLOAT_EQ(m->tf1ISingleSym, 12.34f) << "the stored value stays";

  showPropertiesISingleSym(*m);
  const std::pair<const char*, const char*> labels[] = {
      {"osta", "13650 mm2"},
      {"ostix", "1.180E+6 mm4"},
      {"ostiy", "5.701E+8 mm4"},
      {"ostiz", "5.504E+7 mm4"},
      {"ostiw", "1.905E+12 mm6"},
      {"ostwely", "1.892E+6 mm3"},
      {"ostwelz", "3.669E+5 mm3"},
      {"ostwply", "2.491E+6 mm3"},
      {"ostwplz", "6.116E+5 mm3"},
      {"ostezel", "301.3 mm (elastic)"},
      {"ostezpl", "397.5 mm (plastic)"},
      {"ostzs", "100.9 mm"},
      {"ostg", "107.2 kg/m"},
      {"ostf", "1.980 m2/m"},
  };
  for (const auto& [control, text] : labels) EXPECT_EQ(shown(control), text) << control;
}

// The flanges the other way round: the shear centre lies 100.9 mm below
// the centroid and shows with its sign.
TEST_F(ISingleSymWindow, ShearCentreBelowTheCentroid) {
  test::setISingleSym(*m, 500, 200, 300, 10, 15, 20);
  test::calcISingleSym(*m);
  showPropertiesISingleSym(*m);
  EXPECT_EQ(shown("ostzs"), "-100.9 mm");
}

// Case 2 (top flange in compression) stands under the first heading, in
// the left column; case 1 beside it. The section's two cases differ, so
// that a swapped column would show.
TEST_F(ISingleSymWindow, TheTwoBendingCasesInTheirColumns) {
  const SectionWindowDescription* w = findSectionWindowDescription("p22");
  ASSERT_NE(w, nullptr);
  EXPECT_STREQ(w->caption, "I - single symmetric");
  EXPECT_STREQ(w->capacity.heading1, "Top flange in compression");
  EXPECT_STREQ(w->capacity.heading2, "Bottom flange in compression");
  ASSERT_GE(w->capacity.left.size(), 4u);
  ASSERT_GE(w->capacity.right.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const std::string left = w->capacity.left[i].control, right = w->capacity.right[i].control;
    EXPECT_TRUE(left.find('2') != std::string::npos && left.find('1') == std::string::npos)
        << left;
    EXPECT_TRUE(right.find('1') != std::string::npos && right.find('2') == std::string::npos)
        << right;
    EXPECT_STREQ(w->capacity.right[i].caption, "") << "beside the case-2 row";
  }

  ASSERT_NE(m->MyRd1, m->MyRd2);
  showPropertiesISingleSym(*m);
  EXPECT_EQ(shown("omycrd1"), fmt(*m, m->MyRd1, "0.0") + " kNm");
  EXPECT_EQ(shown("omycrd2"), fmt(*m, m->MyRd2, "0.0") + " kNm");
  EXPECT_EQ(shown("osectionclass1"), fmtGeneral(*m, m->sectionClass1));
  EXPECT_EQ(shown("osectionclass2"), fmtGeneral(*m, m->sectionClass2));
  // Nt,Rd = 13 650 x 355 / 1000 = 4845.75 kN; Nc,Rd of a class 1 to 3
  // section the same.
  EXPECT_EQ(shown("ontd").substr(0, 6), "4845.8");
  EXPECT_EQ(shown("ovrzd").substr(shown("ovrzd").size() - 3), " kN");
  EXPECT_EQ(shown("ovryd").substr(shown("ovryd").size() - 3), " kN");

  // On the slender web the effective moduli of the two cases differ.
  test::RecordingUi slenderUi;
  auto slender = test::slenderSection(&slenderUi);
  ASSERT_NE(slender->Weffyt1, slender->Weffyt2);
  ASSERT_NE(slender->Weffyb1, slender->Weffyb2);
  showPropertiesISingleSym(*slender);
  const std::pair<const char*, float> moduli[] = {{"ostweffy1t", slender->Weffyt1},
                                                  {"ostweffy1b", slender->Weffyb1},
                                                  {"ostweffy2t", slender->Weffyt2},
                                                  {"ostweffy2b", slender->Weffyb2}};
  for (const auto& [control, value] : moduli)
    EXPECT_EQ(slenderUi.text("p22", control), fmt(*slender, value, "0.000E+0") + " mm3")
        << control;
}

// The rules of the flat web, d = h - tf1 - tf2 - 2 r > 0, and of the flat
// outstands of the flanges, c = (b - tw - 2 r) / 2 > 0, with the weld
// allowance r = tw / 2 (at least 4), as the section routine forms them.
constexpr const char* kNoWeb = " d = h-tf1-tf2-2*r > 0 (r = max(tw/2, 4)) ";
constexpr const char* kNoOutstand1 = " c1 = (b1-tw-2*r)/2 > 0 (r = max(tw/2, 4)) ";
constexpr const char* kNoOutstand2 = " c2 = (b2-tw-2*r)/2 > 0 (r = max(tw/2, 4)) ";

TEST_F(ISingleSymWindow, BoundsAndRelationsOfTheDimensions) {
  struct Case {
    const char* control;
    const char* text;
    const char* message;  // "" when the value is accepted
  };
  const Case cases[] = {
      {"isth", "19.9", " h >= 20 mm "},
      {"istb1", "4", " b >= 5 mm "},  // the message names b
      {"istb2", "4", " b2 >= 5 mm "},
      {"isttw", "0.05", " tw >= 0.1 mm "},
      {"isttf1", "0.05", " tf1 >= 0.1 mm "},
      {"isttf2", "0.05", " tf2 >= 0.1 mm "},
      // No flat web left between the flanges and welds (r = 5 for tw 10):
      {"isth", "35", kNoWeb},      // h = tf1 + tf2
      {"isth", "30", kNoWeb},
      {"isth", "45", kNoWeb},      // d = 45 - 20 - 15 - 2 x 5 = 0
      {"isttf1", "485", kNoWeb},
      {"isttf2", "480", kNoWeb},
      {"isttf2", "470", kNoWeb},   // d = 500 - 20 - 470 - 10 = 0
      // No flat outstand beside the web and its welds (b1 300, b2 200):
      {"isttw", "200", kNoOutstand1},  // r = 100: c1 = (300 - 400) / 2
      {"isttw", "100", kNoOutstand2},  // r = 50: c1 = 50, c2 = 0
      {"istb1", "10", kNoOutstand1},   // r = 5: c1 = (10 - 20) / 2
      {"istb1", "20", kNoOutstand1},   // c1 = 0
      {"istb1", "20.2", ""},           // c1 = 0.1
      {"istb1", "300", ""},
      {"istb2", "9", kNoOutstand2},
      {"istb2", "20", kNoOutstand2},   // c2 = 0
      {"isttf2", "0.1", ""},  // 0.1 as a single is accepted
      {"isth", "450", ""},
      {"isttw", "99.9", ""},           // r = 49.95: c2 = 0.1
  };
  for (const Case& c : cases) {
    ui.clear();
    const float before[6] = {m->hISingleSym,  m->b1ISingleSym,  m->b2ISingleSym,
                             m->twISingleSym, m->tf1ISingleSym, m->tf2ISingleSym};
    FieldResult r = leave(c.control, c.text);
    SCOPED_TRACE(std::string(c.control) + " " + c.text);
    if (*c.message) {
      EXPECT_EQ(r.outcome, FieldOutcome::Refused);
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text, c.message);
      // Nothing is stored; the field shows the stored value again.
      EXPECT_EQ(m->hISingleSym, before[0]);
      EXPECT_EQ(m->b1ISingleSym, before[1]);
      EXPECT_EQ(m->b2ISingleSym, before[2]);
      EXPECT_EQ(m->twISingleSym, before[3]);
      EXPECT_EQ(m->tf1ISingleSym, before[4]);
      EXPECT_EQ(m->tf2ISingleSym, before[5]);
      EXPECT_EQ(r.updates.back().prop, Prop::Focus);
    } else {
      EXPECT_EQ(r.outcome, FieldOutcome::Accepted);
      EXPECT_TRUE(ui.messages.empty());
      EXPECT_EQ(m->calcErrorText, "");
    }
  }
  EXPECT_FLOAT_EQ(m->tf2ISingleSym, 0.1f);
  EXPECT_FLOAT_EQ(m->hISingleSym, 450);
  EXPECT_FLOAT_EQ(m->twISingleSym, 99.9f);
  EXPECT_EQ(shown("isth"), "450");
}

// h 70 with flanges 25 + 25 leaves a web 20 high; a web 22 thick has the
// weld allowance r = 11 at each flange, so d = 20 - 2 x 11 = -2: refused,
// and the 10 mm web stays (d = 20 - 2 x 5 = 10). Each dimension is typed
// in an order that the rule lets through until the web's thickness.
TEST_F(ISingleSymWindow, AWebThatLeavesNoFlatDepthIsRefusedAndTheOldOneKept) {
  const struct {
    const char* control;
    const char* text;
    const char* message;
  } steps[] = {
      {"isth", "70", ""},      // d = 70 - 20 - 15 - 10 = 25
      {"isttf1", "25", ""},    // d = 70 - 25 - 15 - 10 = 20
      {"isttf2", "25", ""},    // d = 70 - 50 - 10 = 10
      {"isttw", "22", kNoWeb}, // r = 11: d = 20 - 22 = -2
      {"isttw", "20", kNoWeb}, // r = 10: d = 0
      {"isttw", "19.9", ""},   // r = 9.95: d = 0.1
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(std::string(s.control) + " " + s.text);
    ui.clear();
    const float tw = m->twISingleSym;
    const FieldResult r = leave(s.control, s.text);
    if (*s.message) {
      EXPECT_EQ(r.outcome, FieldOutcome::Refused);
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text, s.message);
      EXPECT_EQ(m->twISingleSym, tw) << "the old web stays";
      ASSERT_FALSE(r.updates.empty());
      EXPECT_EQ(r.updates.front().text, fmt(*m, tw, kAsTyped)) << "and shows again";
    } else {
      EXPECT_EQ(r.outcome, FieldOutcome::Accepted);
      EXPECT_TRUE(ui.messages.empty());
      EXPECT_EQ(m->calcErrorText, "");
    }
  }
  EXPECT_FLOAT_EQ(m->twISingleSym, 19.9f);
  EXPECT_NEAR(m->d, 0.1, 1e-4);  // hw 20 - 2 x 9.95
}

// A project file may still hold such a web: the section routine names it.
TEST_F(ISingleSymWindow, AProjectWebOfNoFlatDepthStopsWithItsName) {
  m->hISingleSym = 70, m->tf1ISingleSym = 25, m->tf2ISingleSym = 25, m->twISingleSym = 22;
  recalculate(*m);
  EXPECT_NE(m->calcErrorText.find("the web has no height left between the flanges and welds"),
            std::string::npos)
      << m->calcErrorText;
  EXPECT_EQ(m->calcErrorText.find("invalid arithmetic"), std::string::npos);
}

// A run writes each of the window's values once: the dimensions before its
// member analysis, the properties and resistances when the checks are done
// (the shear resistance beside the governing shear row). Writing them
// twice cost a sixth of a recalculation.
TEST_F(ISingleSymWindow, ARunWritesEachValueOnce) {
  recalculate(*m);
  ASSERT_TRUE(m->calcErrorText.empty()) << m->calcErrorText;
  ui.clear();
  recalculate(*m);
  for (const char* control : {"isth", "isttf2", "ostg", "osta", "ostiy", "omycrd1", "ovrzd",
                              "osectionclass2"}) {
    int writes = 0;
    for (const ControlUpdate& u : ui.updates())
      writes += u.window == "p22" && u.control == control && u.prop == Prop::Text;
    EXPECT_EQ(writes, 1) << control;
  }
  EXPECT_EQ(shown("osta"), "13650 mm2");
  EXPECT_EQ(shown("ovrzd"), fmt(*m, m->VczRd, "0.0") + " kN");
}

TEST_F(ISingleSymWindow, EnterMovesRoundTheSixFields) {
  const std::pair<const char*, const char*> cycle[] = {
      {"isth", "istb1"},    {"istb1", "istb2"},   {"istb2", "isttw"},
      {"isttw", "isttf1"}, {"isttf1", "isttf2"}, {"isttf2", "isth"}};
  for (const auto& [from, to] : cycle) EXPECT_EQ(nextField(*m, *form.find(from)), to);
  EXPECT_EQ(form.window, "p22");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
