// The typed fields and the display of the plated sections' windows, on the
// new project's sections: box h 600, b1 600, b2 600, c 25, tw 10, tf1 20,
// tf2 20; plate with flat bar b1 600, tf 10, h 200, t 10; plate with
// welded angle b1 600, tf1 10, h 300, b 100, tw 11.5, tf 16; plate with T
// b1 300, tf1 20, h 580, b 300, tw 12, tf 20; plates with angle or bulb
// flat b1 600, tf1 10, row 5.
#include "sections/plated/plated_windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/number_format.h"
#include "core/sections/window_fields.h"
#include "model/model.h"
#include "run/recalculate.h"
#include "run/section_dispatch.h"
#include "sections/shared/section_windows.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// Every typed value of the six windows: a refused value leaves all of them.
std::vector<double> typed(const Model& m) {
  return {m.hBoxNonSym,      m.b1BoxNonSym,     m.b2BoxNonSym,     m.cBoxNonSym,
          m.twBoxNonSym,     m.tf1BoxNonSym,    m.tf2BoxNonSym,    m.b1PlateFlatbar,
          m.tf1PlateFlatbar, m.hPlateFlatbar,   m.twPlateFlatbar,  m.b1PlateL,
          m.tf1PlateL,       m.hPlateLWeld,     m.b1PlateLWeld,    m.b2PlateLWeld,
          m.twPlateLWeld,    m.tf1PlateLWeld,   m.tf2PlateLWeld,   m.b1PlateBulbFlat,
          m.tf1PlateBulbFlat, m.hPlateTee,      m.b1PlateTee,      m.b2PlateTee,
          m.twPlateTee,      m.tf1PlateTee,     m.tf2PlateTee};
}

struct Window {
  const char* name;
  int16_t type;
  InputForm (*form)();
};
constexpr Window kWindows[] = {{"p27", section::BoxNonSym, inputFormBoxNonSym},
                               {"p51", section::PlateFlatbar, inputFormPlateFlatbar},
                               {"p52", section::PlateL, inputFormPlateL},
                               {"p53", section::PlateLWeld, inputFormPlateLWeld},
                               {"p54", section::PlateBulbFlat, inputFormPlateBulbFlat},
                               {"p56", section::PlateTee, inputFormPlateTee}};

const Window& window(const std::string& name) {
  for (const Window& w : kWindows)
    if (name == w.name) return w;
  ADD_FAILURE() << name;
  return kWindows[0];
}

class PlatedFields : public test::WindowFieldTest {};

// The flat web of the box with unequal flanges.
constexpr const char* kNoBoxWeb = " d = h-tf1-tf2-2*r > 0 (r = max(tw/2, 4)) ";
// The flat web of the flat bar, d = h - r (r = max(t / 2, 4)), of the
// welded angle, d = h - tf - r, and of the T, d = h - tf - 2 r, with h the
// stiffener's height and tf its flange.
constexpr const char* kNoFlatbarWeb = " d = h-r > 0 (r = max(t/2, 4)) ";
constexpr const char* kNoAngleWeb = " d = h-tf-r > 0 (r = max(tw/2, 4)) ";
constexpr const char* kNoTeeWeb = " d = h-tf-2*r > 0 (r = max(tw/2, 4)) ";

// Each case on the new project, after its own setting: a refused value
// leaves every typed value as it was (no thickness replaced by 0.1); an
// accepted one is stored and calculates.
TEST_F(PlatedFields, RefusedValuesAreNeverStoredAndAcceptedSetsCalculate) {
  struct Case {
    const char* window;
    const char* control;
    const char* text;
    const char* message;  // "": accepted
    std::function<void(Model&)> before = {};
  };
  const Case cases[] = {
      // The box.
      {"p27", "isth", "19.9", " h >= 20 mm "},
      // A flat web between the flanges and welds: d = h - tf1 - tf2 - 2 r,
      // r = tw / 2 = 5.
      {"p27", "isth", "40", kNoBoxWeb},  // 20 + 20
      {"p27", "isth", "50", kNoBoxWeb},  // d = 50 - 40 - 10 = 0
      {"p27", "isth", "60", ""},         // d = 10
      {"p27", "istb1", "19", " b1 >= 20 mm "},
      {"p27", "istb1", "70", " b1 > 2*(c + tw) "},  // 2 (25 + 10) = 70
      {"p27", "istb1", "80", ""},
      {"p27", "istb2", "34", " b2 >= (a+tw) "},  // 25 + 10 = 35
      {"p27", "istb2", "549", " b2 >= b1 - 2*c "},  // 600 - 50 = 550
      {"p27", "istb2", "550", ""},
      {"p27", "istb2", "35", "", [](Model& m) { m.b1BoxNonSym = 80; }},  // 80 - 50 = 30
      {"p27", "istc", "-1", " c >= 0 mm "},
      {"p27", "istc", "0", ""},
      {"p27", "istc", "290", " b1 > 2*(c + tw) "},  // 2 (290 + 10) = 600
      {"p27", "istc", "24", " b2 >= b1 - 2*c ", [](Model& m) { m.b2BoxNonSym = 550; }},
      {"p27", "istc", "25", "", [](Model& m) { m.b2BoxNonSym = 550; }},
      {"p27", "isttw", "0.04", " tw >= 0.1 mm "},
      {"p27", "isttw", "275", " b1 > 2*(c + tw) "},  // 2 (25 + 275) = 600
      {"p27", "isttw", "0.1", ""},
      {"p27", "isttw", "20", kNoBoxWeb, [](Model& m) { m.hBoxNonSym = 60; }},  // r 10: d 0
      {"p27", "isttw", "19", "", [](Model& m) { m.hBoxNonSym = 60; }},  // d = 20 - 19 = 1
      {"p27", "isttf1", "0.09", " tf1 >= 0.1 mm "},
      {"p27", "isttf1", "580", kNoBoxWeb},
      {"p27", "isttf1", "0.1", ""},
      {"p27", "isttf2", "0.05", " tf2 >= 0.1 mm "},
      {"p27", "isttf2", "580", kNoBoxWeb},
      {"p27", "isttf2", "579", kNoBoxWeb},  // hw = 1: d = 1 - 10 = -9
      {"p27", "isttf2", "570", kNoBoxWeb},  // d = 10 - 10 = 0
      {"p27", "isttf2", "569.9", ""},       // d = 0.1
      {"p27", "isttf2", "500", ""},
      // The plate with flat bar.
      {"p51", "istb1", "4.9", " b1 >= 5 mm "},
      {"p51", "istb1", "9", " b1 >= tw "},
      {"p51", "istb1", "10", ""},
      {"p51", "isttf1", "0.04", " tf1 >= 0.1 mm "},
      {"p51", "isttf1", "0.1", ""},
      {"p51", "isth", "19", " h >= 20 mm "},
      {"p51", "isth", "20", ""},  // t 10: d = 20 - 5 = 15
      // A flat bar below the weld allowance at the plate: d = h - r.
      {"p51", "isth", "20", kNoFlatbarWeb, [](Model& m) { m.twPlateFlatbar = 50; }},  // -5
      {"p51", "isth", "25", kNoFlatbarWeb, [](Model& m) { m.twPlateFlatbar = 50; }},  // 0
      {"p51", "isth", "26", "", [](Model& m) { m.twPlateFlatbar = 50; }},  // d = 1
      {"p51", "isttw", "0.05", " t >= 0.1 mm "},
      {"p51", "isttw", "600.5", " b1 >= tw "},
      {"p51", "isttw", "600", kNoFlatbarWeb},  // h 200, r = 300: d = -100
      {"p51", "isttw", "400", kNoFlatbarWeb},  // r = 200: d = 0
      {"p51", "isttw", "399.9", ""},           // r = 199.95: d = 0.05
      {"p51", "isttw", "50", kNoFlatbarWeb, [](Model& m) { m.hPlateFlatbar = 20; }},  // -5
      // The plate as wide as the bar, on a bar that keeps d = 400 - 300.
      {"p51", "isttw", "600", "", [](Model& m) { m.hPlateFlatbar = 400; }},
      // The plates with a stiffener from a list.
      {"p52", "istb1", "0", " b1 > 0 mm "},
      {"p52", "istb1", "", " b1 > 0 mm "},
      {"p52", "istb1", "300", ""},
      // No plate narrower than the web of the chosen angle (row 5,
      // L 150x75x10x10) or bulb flat (row 5, BF 120x8; row 30, BF 300x12).
      {"p52", "istb1", "9.9", " b1 >= tw "},
      {"p52", "istb1", "10", ""},
      {"p54", "istb1", "7.9", " b1 >= tw "},
      {"p54", "istb1", "8", ""},
      {"p54", "istb1", "11.9", " b1 >= tw ", [](Model& m) { m.rowHP = 30; }},
      {"p54", "istb1", "12", "", [](Model& m) { m.rowHP = 30; }},
      {"p52", "istt1", "", " tf1 >= 0.1 mm "},
      {"p52", "istt1", "0.1", ""},
      {"p54", "istb1", "0", " b1 > 0 mm "},
      {"p54", "istt1", "0.09", " tf1 >= 0.1 mm "},
      {"p54", "istt1", "12", ""},
      // The plate with welded angle: h 300, tf 16, tw 11.5 (r = 5.75).
      {"p53", "istb1", "4.9", " b >= 5 mm "},
      {"p53", "istb1", "11", " b1 >= tw "},  // tw 11.5
      {"p53", "istb1", "11.5", ""},
      {"p53", "isttf1", "0.04", " tf1 >= 0.1 mm "},
      {"p53", "isth", "19", " h >= 20 mm "},
      {"p53", "isth", "16", " h >= 20 mm "},
      {"p53", "isth", "20", kNoAngleWeb},     // d = 20 - 16 - 5.75 = -1.75
      {"p53", "isth", "21.75", kNoAngleWeb},  // d = 0
      {"p53", "isth", "22", ""},              // d = 0.25
      {"p53", "istb2", "4", " b >= 5 mm "},
      {"p53", "istb2", "11", " b >= tw "},
      {"p53", "istb2", "700", ""},  // wider than the plate
      {"p53", "isttw", "0.05", " tw >= 0.1 mm "},
      {"p53", "isttw", "100.1", " b >= tw "},
      {"p53", "isttw", "100", ""},  // d = 284 - 50
      // h 30: hw = 14; tw 30 (r 15) leaves d = -1, tw 28 (r 14) d = 0.
      {"p53", "isttw", "30", kNoAngleWeb, [](Model& m) { m.hPlateLWeld = 30; }},
      {"p53", "isttw", "28", kNoAngleWeb, [](Model& m) { m.hPlateLWeld = 30; }},
      {"p53", "isttw", "27.9", "", [](Model& m) { m.hPlateLWeld = 30; }},  // d = 0.05
      {"p53", "isttf2", "0.04", " tf >= 0.1 mm "},
      {"p53", "isttf2", "300", kNoAngleWeb},
      {"p53", "isttf2", "294.25", kNoAngleWeb},  // d = 5.75 - 5.75 = 0
      {"p53", "isttf2", "294", ""},              // d = 0.25
      {"p53", "isttf2", "0.1", ""},
      // The plate with T: h 580, tf 20, tw 12 (r = 6).
      {"p56", "isth", "20", kNoTeeWeb},    // hw = 0
      {"p56", "isth", "20.5", kNoTeeWeb},  // d = 0.5 - 12
      {"p56", "isth", "32", kNoTeeWeb},    // d = 12 - 12 = 0
      {"p56", "isth", "32.5", ""},         // d = 0.5
      {"p56", "isttw", "300.5", " b1 >= tw "},  // b1 and b both 300
      {"p56", "isttw", "300.5", " b >= tw ", [](Model& m) { m.b1PlateTee = 400; }},
      {"p56", "isttw", "300", ""},  // d = 560 - 300
      // h 40: hw = 20; tw 30 (r 15) leaves d = -10, tw 20 (r 10) d = 0.
      {"p56", "isttw", "30", kNoTeeWeb, [](Model& m) { m.hPlateTee = 40; }},
      {"p56", "isttw", "20", kNoTeeWeb, [](Model& m) { m.hPlateTee = 40; }},
      {"p56", "isttw", "19.9", "", [](Model& m) { m.hPlateTee = 40; }},  // d = 0.1
      {"p56", "istb1", "11.9", " b1 >= tw "},
      {"p56", "istb2", "11.9", " b >= tw "},
      {"p56", "isttf2", "580", kNoTeeWeb},
      {"p56", "isttf2", "568", kNoTeeWeb},  // d = 12 - 12 = 0
      {"p56", "isttf2", "567.9", ""},       // d = 0.1
      {"p56", "isttf2", "0.1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.control + " '" + c.text + "'");
    m = test::startedModel(&ui);
    if (c.before) c.before(*m);
    const Window& w = window(c.window);
    expectTyped(w.form(), c.control, c.text, c.message, w.type, typed);
  }
}

// A top flange wider than the bottom one moves the webs' outer faces to
// the bottom flange's edges: c = (700 - 600) / 2 = 50, after the notice;
// with c = 60 they already stand on it and nothing is said.
TEST_F(PlatedFields, AWiderTopFlangeAdjustsC) {
  const InputForm form = inputFormBoxNonSym();
  m->sectionType = section::BoxNonSym;
  EXPECT_EQ(leave(form, "istb1", "700").outcome, FieldOutcome::Accepted);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, " c adjusted ");
  EXPECT_FLOAT_EQ(m->b1BoxNonSym, 700);
  EXPECT_FLOAT_EQ(m->cBoxNonSym, 50);
  EXPECT_EQ(m->calcErrorText, "");
  EXPECT_EQ(ui.text("p27", "istc"), "50") << "shown after the recalculation";

  m = test::startedModel(&ui);
  ui.clear();
  m->cBoxNonSym = 60;
  EXPECT_EQ(leave(form, "istb1", "700").outcome, FieldOutcome::Accepted);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FLOAT_EQ(m->cBoxNonSym, 60);

  // Without a minimum of its own: 15 over a bottom flange of 10 (c 2.5 and
  // webs of 1 leave a cell of 15 - 2 x 3.5 = 8).
  m = test::startedModel(&ui);
  ui.clear();
  m->b2BoxNonSym = 10, m->cBoxNonSym = 0, m->twBoxNonSym = 1;
  EXPECT_EQ(leave(form, "istb1", "15").outcome, FieldOutcome::Accepted);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_FLOAT_EQ(m->cBoxNonSym, 2.5f);

  // Webs moved out so far that they leave no cell: b1 160 over b2 60 would
  // take c = 50, and 2 (50 + 40) = 180 >= 160; b1 is refused and c kept.
  m = test::startedModel(&ui);
  ui.clear();
  m->b2BoxNonSym = 60, m->twBoxNonSym = 40, m->cBoxNonSym = 0;
  EXPECT_EQ(leave(form, "istb1", "160").outcome, FieldOutcome::Refused);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, " b1 > 2*(c + tw) ");
  EXPECT_FLOAT_EQ(m->cBoxNonSym, 0);
  EXPECT_FLOAT_EQ(m->b1BoxNonSym, 600);
}

TEST_F(PlatedFields, EnterCycles) {
  const auto cycle = [this](const InputForm& form, std::vector<std::string> order,
                            const char* last) {
    for (size_t i = 0; i < order.size(); ++i) {
      const InputField* f = form.find(order[i]);
      ASSERT_NE(f, nullptr) << order[i];
      const std::string next = i + 1 < order.size() ? order[i + 1] : last;
      EXPECT_EQ(nextField(*m, *f), next) << order[i];
    }
  };
  cycle(inputFormBoxNonSym(), {"isth", "istb1", "istb2", "istc", "isttw", "isttf1", "isttf2"},
        "isth");
  cycle(inputFormPlateFlatbar(), {"istb1", "isttf1", "isth", "isttw"}, "istb1");
  for (auto form : {inputFormPlateLWeld, inputFormPlateTee})
    cycle(form(), {"istb1", "isttf1", "isth", "istb2", "isttw", "isttf2"}, "istb1");
  for (auto form : {inputFormPlateL, inputFormPlateBulbFlat})
    cycle(form(), {"istb1", "istt1"}, "cbo");
}

// The fields as typed, with the decimals each has; p52 selects its angle,
// p54 leaves its list alone.
TEST_F(PlatedFields, TheDimensions) {
  showDimensionsBoxNonSym(*m);
  const std::pair<const char*, const char*> box[] = {
      {"isth", "600"},     {"istb1", "600"},    {"istb2", "600"},  {"istc", "25"},
      {"isttw", "10"},   {"isttf1", "20"}, {"isttf2", "20"}};
  for (const auto& [control, text] : box) EXPECT_EQ(ui.text("p27", control), text) << control;
  showDimensionsPlateLWeld(*m);
  EXPECT_EQ(ui.text("p53", "isttw"), "11.5");
  EXPECT_EQ(ui.text("p53", "isttf2"), "16");
  showDimensionsPlateFlatbar(*m);
  EXPECT_EQ(ui.text("p51", "isttf1"), "10");
  EXPECT_EQ(ui.text("p51", "isth"), "200");

  m->rowL3 = 3, m->rowHP = 4;
  showDimensionsPlateL(*m);
  EXPECT_EQ(ui.text("p52", "istt1"), "10");
  EXPECT_EQ(ui.last("p52", "cbo", Prop::Selected)->number, 3);
  // Both lists show the stiffener in use at every display.
  showDimensionsPlateBulbFlat(*m);
  EXPECT_EQ(ui.text("p54", "istb1"), "600");
  EXPECT_EQ(ui.last("p54", "cbo", Prop::Selected)->number, 4);
}

// A stiffener whose web is wider than the plate is refused with the rule
// of the plate's width: the list shows the stored row again and the
// section stays. The row in use, chosen again by the display, changes
// nothing.
TEST_F(PlatedFields, AListChoiceWithAWebWiderThanThePlateIsRefused) {
  struct Case {
    const char* window;
    int16_t type;
    double Model::*b1;
    int16_t Model::*row;
    int wider, narrower;  // rows with a web wider and narrower than b1 = 11
  };
  // Angles: row 7 L 150x100x12x12, row 6 L 150x90x10x10; bulb flats: row
  // 30 BF 300x12, row 9 BF 160x9.
  const Case cases[] = {{"p52", section::PlateL, &Model::b1PlateL, &Model::rowL3, 7, 6},
                        {"p54", section::PlateBulbFlat, &Model::b1PlateBulbFlat,
                         &Model::rowHP, 30, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    m = test::startedModel(&ui);
    const SectionWindowDescription& w = *findSectionWindowDescription(c.window);
    m.get()->*c.b1 = 11;
    m->sectionType = c.type;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    const float A = m->A;
    const int16_t stored = m.get()->*c.row;

    ui.clear();
    chooseSize(*m, w, c.wider);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, " b1 >= tw ");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(m.get()->*c.row, stored);
    EXPECT_EQ(ui.last(c.window, "cbo", Prop::Selected)->number, stored);
    EXPECT_FLOAT_EQ(m->A, A) << "not recalculated";

    ui.clear();
    m->calcError = kTrue;  // a recalculation clears it
    chooseSize(*m, w, stored);
    EXPECT_EQ(m->calcError, kTrue) << "the row in use changes nothing";
    EXPECT_TRUE(ui.updates().empty());

    chooseSize(*m, w, c.narrower);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(m.get()->*c.row, c.narrower);
    EXPECT_EQ(m->calcError, 0);
    EXPECT_EQ(m->calcErrorText, "");
  }
}

// Gross areas of the new project's sections, by their plates:
//   box 2 x 600 x 20 + 2 x 10 x 560 = 35 200 mm2, g = 7850 x 0.0352 =
//   276.3 kg/m; its outer surface, webs, flanges and flange 1's
//   outstands, S = 2 (h + b2 + 2 c) = 2 (600 + 600 + 50) / 1000 = 2.500 m2/m;
//   welded angle 600 x 10 + 11.5 x (300 - 16) + 100 x 16 = 10 866 mm2;
//   T 300 x 20 + 12 x 560 + 300 x 20 = 18 720 mm2;
//   flat bar 600 x 10 + 200 x 10 = 8000 mm2.
TEST_F(PlatedFields, ThePropertiesAndTheirUnits) {
  struct Case {
    const char* window;
    int16_t type;
    const char* area;
  };
  for (const Case& c : {Case{"p27", section::BoxNonSym, "35200 mm2"},
                        Case{"p53", section::PlateLWeld, "10866 mm2"},
                        Case{"p56", section::PlateTee, "18720 mm2"},
                        Case{"p51", section::PlateFlatbar, "8000 mm2"}}) {
    SCOPED_TRACE(c.window);
    m->sectionType = c.type;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_EQ(ui.text(c.window, "osta"), c.area);
    for (const char* label : {"osectionclass1", "osectionclass2"}) {
      const std::string cls = ui.text(c.window, label);
      EXPECT_TRUE(cls == "1" || cls == "2" || cls == "3" || cls == "4") << label << " " << cls;
    }
    for (const char* label : {"ostweffy1t", "ostweffy1b", "ostweffy2t", "ostweffy2b"})
      EXPECT_TRUE(ui.text(c.window, label).ends_with(" mm3")) << label;
    EXPECT_TRUE(ui.text(c.window, "omycrd1").ends_with(" kNm"));
    EXPECT_TRUE(ui.text(c.window, "ostezpl").ends_with(" mm (plastic)"));
  }
  m->sectionType = section::BoxNonSym;
  recalculate(*m);
  EXPECT_EQ(ui.text("p27", "ostg"), "276.3 kg/m");
  EXPECT_EQ(ui.text("p27", "ostf"), "2.500 m2/m");

  // The stiffener's Iz and the shear resistance each window shows: the
  // final one of the beam check (p27, p51, p52) or the section's.
  m->Iz = 1.234e6f;
  m->VzRd = 123.4;
  m->VczRd = 98.7f;
  const struct {
    void (*show)(Model&);
    const char* window;
    const char* iz;
    const char* shear;
  } shown[] = {{showPropertiesBoxNonSym, "p27", nullptr, "98.7 kN"},
               {showPropertiesPlateFlatbar, "p51", nullptr, "98.7 kN"},
               {showPropertiesPlateL, "p52", "1.234E+6 mm4 (prof.)", "98.7 kN"},
               {showPropertiesPlateLWeld, "p53", "1.234E+6 mm4 (profile)", "123.4 kN"},
               {showPropertiesPlateBulbFlat, "p54", "1.234E+6 mm4 (prof)", "123.4 kN"},
               {showPropertiesPlateTee, "p56", "1.234E+6 mm4 (profile)", "123.4 kN"}};
  for (const auto& s : shown) {
    s.show(*m);
    EXPECT_EQ(ui.text(s.window, "ovrzd"), s.shear) << s.window;
    if (s.iz) {
      EXPECT_EQ(ui.text(s.window, "ostiz"), s.iz) << s.window;
    }
  }
}

// The windows that show the beam check's shear resistance show it again
// after their activation: the display inside the recalculation runs before
// the check and would show the section before's.
TEST_F(PlatedFields, ActivationShowsTheFinalShearOfTheSectionItself) {
  float before = -1;
  for (const char* name : {"p27", "p51", "p52", "p27"}) {
    SCOPED_TRACE(name);
    const SectionWindowDescription* d = findSectionWindowDescription(name);
    ASSERT_NE(d, nullptr);
    activateSectionWindow(*m, *d);
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_NE(m->VczRd, before) << "a section of its own shear resistance";
    EXPECT_EQ(ui.text(name, "ovrzd"), fmt(*m, m->VczRd, "0.0") + " kN");
    before = m->VczRd;
  }
}

// Every plated family has its window and its calculation; the plate with
// trapezoid has neither window nor calculation.
TEST(PlatedWindows, TheFamiliesAreAvailable) {
  for (const Window& w : kWindows) {
    EXPECT_TRUE(sectionFamilyAvailable(w.type)) << w.name;
    const SectionWindowDescription* d = findSectionWindowDescription(w.name);
    ASSERT_NE(d, nullptr) << w.name;
    EXPECT_EQ(d->sectionType, w.type);
    EXPECT_EQ(d->button != nullptr, w.type == section::BoxNonSym) << w.name;
  }
  EXPECT_FALSE(sectionFamilyAvailable(section::PlateTrapez));
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
