// The window p26 of the welded T: what its display routines write and the
// input rules of its four fields.
#include <gtest/gtest.h>

#include <string>

#include "core/sections/welded/tee_fixture.h"
#include "run/section_dispatch.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class TeeWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::teeModel(&ui);
    calcSection(*m);
  }
  FieldResult leave(const char* control, const char* text) {
    return leaveField(*m, form, *form.find(control), text);
  }
  std::string shown(const char* control) const { return ui.text("p26", control); }
  test::RecordingUi ui;
  std::unique_ptr<Model> m;
  InputForm form = inputFormT();
};

// The default T 200 x 200 x 10 x 10 in S235 (worked by hand in the
// section's own tests): A = 3900 mm2, Aeff = 3519.14 mm2 (stem class 4),
// Iy = 15 476 090, Iz = 6 682 500 mm4, Iw = 261 524 306 mm6, Wel,yt =
// 288 099, Wel,yb = 105 796, Wpl,y = 190 487.5 mm3, ezel = 53.718 mm,
// g = 30.615 kg/m, S = 0.8 m2/m, Nt,Rd = 916.5 kN, Nc,Rd = 827.00 kN.
TEST_F(TeeWindow, ShowsTheDimensionsPropertiesAndResistances) {
  m->bTee = 12.4f;  // shown and stored as typed
  showDimensionsT(*m);
  EXPECT_EQ(shown("isth"), "200");
  EXPECT_EQ(shown("istb1"), "12.4");
  EXPECT_EQ(shown("isttw"), "10");
  EXPECT_EQ(shown("isttf1"), "10");
  EXPECT_FLOAT_EQ(static_cast<float>(m->bTee), 12.4f);

  showPropertiesT(*m);
  const std::pair<const char*, const char*> labels[] = {
      {"osta", "3900 mm2"},
      {"ostaeff", "3519 mm2"},
      {"ostiy", "1.548E+7 mm4"},
      {"ostiz", "6.683E+6 mm4"},
      {"ostiw", "2.615E+8 mm6"},
      {"ostwelyt", "2.881E+5 mm3"},
      {"ostwelyb", "1.058E+5 mm3"},
      {"ostwply", "1.905E+5 mm3"},
      {"ostezel", "53.7 mm (elastic)"},
      {"ostg", "30.6 kg/m"},
      {"ostf", "0.800 m2/m"},
      {"osectionclass", "Cross Section Class: 4 (N)"},
      {"ontrd", "916.5 kN"},
      {"oncrd", "827.0 kN"},
  };
  for (const auto& [control, text] : labels) EXPECT_EQ(shown(control), text) << control;
  EXPECT_EQ(shown("ostezpl").substr(shown("ostezpl").size() - 13), " mm (plastic)");
}

TEST_F(TeeWindow, TheWindowHasOneFrameAndItsNote) {
  const SectionWindowDescription* w = findSectionWindowDescription("p26");
  ASSERT_NE(w, nullptr);
  EXPECT_STREQ(w->caption, "T");
  EXPECT_STREQ(w->properties.caption, "Section property/Capacity");
  EXPECT_EQ(w->capacity.name, nullptr);
  ASSERT_EQ(w->notes.size(), 1u);
  EXPECT_STREQ(w->notes[0].text, "Note: Profile takes only N-loads (axial)");
  // (pic1 + fr3) x 1.12: (3420 + 1900) x 1.12 = 5958.4.
  EXPECT_DOUBLE_EQ(sizeAfterLoad(*w).height, 5958.4);
}

TEST_F(TeeWindow, BoundsAndRelationsOfTheDimensions) {
  struct Case {
    const char* control;
    const char* text;
    const char* message;  // "" when the value is accepted
  };
  const Case cases[] = {
      {"isth", "15", " h >= 20 mm "},
      {"istb1", "4", " b >= 5 mm "},
      {"isttw", "0.04", " tw >= 0.1 mm "},
      {"isttf1", "0.05", " tf1 >= 0.1 mm "},
      {"isttf1", "200", " tf < h "},  // no stem: tf = h
      {"isttf1", "250", " tf < h "},
      {"isth", "10", " h >= 20 mm "},
      {"isth", "20", ""},
      {"isttf1", "20", " tf < h "},
      {"isth", "200", ""},
      {"isttw", "201", " tw <= b "},  // a flange narrower than the stem
      {"istb1", "9", " tw <= b "},
      {"isttw", "200", ""},  // b = tw: a flat bar on edge, still a T
      {"isttw", "10", ""},
      {"istb1", "12.4", ""},
  };
  for (const Case& c : cases) {
    ui.clear();
    const double before[4] = {m->hTee, m->bTee, m->twTee, m->tfTee};
    FieldResult r = leave(c.control, c.text);
    SCOPED_TRACE(std::string(c.control) + " " + c.text);
    if (*c.message) {
      EXPECT_EQ(r.outcome, FieldOutcome::Refused);
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text, c.message);
      EXPECT_EQ(m->hTee, before[0]);
      EXPECT_EQ(m->bTee, before[1]);
      EXPECT_EQ(m->twTee, before[2]);
      EXPECT_EQ(m->tfTee, before[3]);
      EXPECT_EQ(r.updates.back().prop, Prop::Focus);
    } else {
      EXPECT_EQ(r.outcome, FieldOutcome::Accepted);
      EXPECT_TRUE(ui.messages.empty());
      EXPECT_EQ(m->calcErrorText, "");
    }
  }
  // Held with its 32-bit value, as the project file reads it.
  EXPECT_EQ(m->bTee, static_cast<double>(12.4f));
  EXPECT_EQ(shown("istb1"), "12.4");
}

TEST_F(TeeWindow, EnterMovesRoundTheFourFields) {
  const std::pair<const char*, const char*> cycle[] = {
      {"isth", "istb1"}, {"istb1", "isttw"}, {"isttw", "isttf1"}, {"isttf1", "isth"}};
  for (const auto& [from, to] : cycle) EXPECT_EQ(nextField(*m, *form.find(from)), to);
  EXPECT_EQ(form.window, "p26");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
