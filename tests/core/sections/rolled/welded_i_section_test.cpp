// The welded doubly symmetric I: plate sums, the window's texts, the input
// rules of its dimension fields and the refusal of dimensions that leave no
// web or no flange outstand.
#include <gtest/gtest.h>

#include "core/sections/rolled/family_rows.h"
#include "model/errors.h"
#include "run/recalculate.h"
#include "sections/shared/loader_support.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class WeldedI : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::designModel(&ui);
    m->sectionType = section::IDoubleSym;
    m->steelGrade = test::kS355;
  }
  void dimensions(float h, float b, float tw, float tf) {
    m->hIDoubleSym = h;
    m->bIDoubleSym = b;
    m->twIDoubleSym = tw;
    m->tfIDoubleSym = tf;
  }
  test::RecordingUi ui;
  std::unique_ptr<Model> m;
};

// 300 x 300 x 12 x 20, by hand:
//   A = 2 x 300 x 20 + 260 x 12 = 15 120 mm2
//   Iy = 12 x 260^3 / 12 + 2 (300 x 20^3 / 12 + 6000 x 140^2)
//      = 17 576 000 + 2 (200 000 + 117 600 000) = 2.53176e8 mm4
//   Iz = 2 x 20 x 300^3 / 12 + 260 x 12^3 / 12 = 90 037 440 mm4
//   Ix = 2 x 300 x 20^3 / 3 + 260 x 12^3 / 3 = 1 600 000 + 149 760
//      = 1 749 760 mm4
//   Iw = (300 - 20)^2 x 300^3 x 20 / 24 = 1.764e12 mm6
//   Wel,y = Iy / 150 = 1 687 840; Wel,z = Iz / 150 = 600 249.6 mm3
//   Wpl,y = 280 x 20 x 300 + 260^2 x 12 / 4 = 1 882 800 mm3
//   Wpl,z = 300^2 x 20 / 2 + 260 x 12^2 / 4 = 909 360 mm3
//   r = 6, d = 300 - 2 (20 + 6) = 248, c = (300 - 12 - 12) / 2 = 138
//   g = 7850 x 15120e-6 = 118.692 kg/m; S = (80 + 600 + 576 + 520) / 1000
TEST_F(WeldedI, Plates300x300x12x20) {
  dimensions(300, 300, 12, 20);
  setSectionIDoubleSym(*m);
  EXPECT_FLOAT_EQ(m->A, 15120);
  EXPECT_FLOAT_EQ(m->Iy, 2.53176e8f);
  EXPECT_FLOAT_EQ(m->Iz, 90037440);
  EXPECT_FLOAT_EQ(m->IzDeflection, 90037440);
  EXPECT_FLOAT_EQ(m->Ix, 1749760);
  EXPECT_FLOAT_EQ(m->Iw, 1.764e12f);
  EXPECT_FLOAT_EQ(m->Wely, 1687840);
  EXPECT_FLOAT_EQ(m->Welz, 600249.6f);
  EXPECT_FLOAT_EQ(m->Wply, 1882800);
  EXPECT_FLOAT_EQ(m->Wplz, 909360);
  EXPECT_FLOAT_EQ(m->ey, 150);
  EXPECT_FLOAT_EQ(m->ez, 150);
  EXPECT_FLOAT_EQ(m->r, 6);
  EXPECT_FLOAT_EQ(m->d, 248);
  EXPECT_FLOAT_EQ(m->c, 138);
  EXPECT_FLOAT_EQ(m->hw, 260);
  EXPECT_NEAR(m->g, 118.692, 1e-4);
  EXPECT_FLOAT_EQ(m->S, 1.776f);
  EXPECT_FLOAT_EQ(m->tmax, 20);
  EXPECT_EQ(ui.text("membrix", "obeam"), "I 300x300x12x20");
}

// In S355 (fy 355 for tmax 20, eps 0.813616; gamma M0 = 1, eta 1.2):
//   flange c/tf = 6.9 < 9 eps = 7.32 -> 1; web d/tw = 20.7 < 33 eps -> 1
//   NtRd = NcRd = 15120 x 0.355 = 5367.6 kN
//   MyRd = 1 882 800 x 355 / 1e6 = 668.394 kNm
//   MzRd = 909 360 x 355 / 1e6 = 322.8228 kNm
//   welded: Az = eta hw tw = 1.2 x 260 x 12 = 3744 mm2 (hw/tw = 21.7 <
//   72 eps / eta = 48.8), VzRd = 3744 x 355 / sqrt 3 / 1000 = 767.37 kN
//   VcyRd = 12 000 / 1.5 x 355 / sqrt 3 / 1000 = 1639.68 kN
//   nothing slender: Aeff = A, Weff,y = 2 Iy / h, Weff,z = 2 Iz / b
TEST_F(WeldedI, ClassesAndResistancesInS355) {
  dimensions(300, 300, 12, 20);
  test::calcWeldedISection(*m);
  EXPECT_FLOAT_EQ(m->fy, 355);
  EXPECT_EQ(m->sectionClassN, 1);
  EXPECT_EQ(m->sectionClassMy, 1);
  EXPECT_EQ(m->sectionClassMz, 1);
  EXPECT_FLOAT_EQ(m->Aeff, 15120);
  EXPECT_NEAR(m->Weffy, 1687840, 1);
  EXPECT_NEAR(m->Weffz, 600249.6, 0.1);
  EXPECT_NEAR(m->NtRd, 5367.6, 1e-3);
  EXPECT_NEAR(m->NcRd, 5367.6, 1e-3);
  EXPECT_NEAR(m->MyRd, 668.394, 1e-3);
  EXPECT_NEAR(m->MzRd, 322.8228, 1e-3);
  EXPECT_NEAR(m->Az, 3744, 1e-3);
  EXPECT_NEAR(m->VzRd, 767.37, 0.01);
  EXPECT_NEAR(m->VczRd, 767.37, 0.01);
  EXPECT_NEAR(m->VcyRd, 1639.68, 0.01);

  showDimensionsIDoubleSym(*m);
  showPropertiesIDoubleSym(*m);
  EXPECT_EQ(ui.text("p21", "isth"), "300");
  EXPECT_EQ(ui.text("p21", "istb1"), "300");
  EXPECT_EQ(ui.text("p21", "isttw"), "12");
  EXPECT_EQ(ui.text("p21", "isttf"), "20");
  EXPECT_EQ(ui.text("p21", "osta"), "15120 mm2");
  EXPECT_EQ(ui.text("p21", "ostiy"), "2.532E+8 mm4");
  EXPECT_EQ(ui.text("p21", "ostiw"), "1.764E+12 mm6");
  EXPECT_EQ(ui.text("p21", "ostg"), "118.7 kg/m");
  EXPECT_EQ(ui.text("p21", "ostf"), "1.776 m2/m");
  EXPECT_EQ(ui.text("p21", "osectionclass"), "1/1/1");
  EXPECT_EQ(ui.text("p21", "omyd"), "668.4 kNm");
  EXPECT_EQ(ui.text("p21", "ovzd"), "767.4 kN");
  EXPECT_EQ(ui.text("p21", "ovyd"), "1639.7 kN");
}

// The new-project section 600 x 300 x 12 x 20:
//   Iy = 12 x 560^3 / 12 + 2 (300 x 20^3 / 12 + 6000 x 290^2) = 1.185216e9
//   Iz = 90 000 000 + 560 x 12^3 / 12 = 90 080 640
//   Ix = 1 600 000 + 560 x 12^3 / 3 = 1 922 560
//   Iw = 580^2 x 300^3 x 20 / 24 = 7.569e12
//   Wpl,y = 580 x 20 x 300 + 560^2 x 12 / 4 = 4 420 800
TEST_F(WeldedI, NewProjectSection) {
  dimensions(600, 300, 12, 20);
  setSectionIDoubleSym(*m);
  EXPECT_FLOAT_EQ(m->A, 18720);
  EXPECT_FLOAT_EQ(m->ez, 300);
  EXPECT_FLOAT_EQ(m->Iy, 1.185216e9f);
  EXPECT_FLOAT_EQ(m->Iz, 9.008064e7f);
  EXPECT_FLOAT_EQ(m->Ix, 1.92256e6f);
  EXPECT_FLOAT_EQ(m->Iw, 7.569e12f);
  EXPECT_FLOAT_EQ(m->Wely, 3.95072e6f);
  EXPECT_FLOAT_EQ(m->Welz, 6.005376e5f);
  EXPECT_FLOAT_EQ(m->Wply, 4.4208e6f);
  EXPECT_FLOAT_EQ(m->Wplz, 9.2016e5f);
  EXPECT_FLOAT_EQ(m->d, 548);
  EXPECT_FLOAT_EQ(m->hw, 560);
  EXPECT_NEAR(m->g, 146.952, 1e-4);
  EXPECT_FLOAT_EQ(m->S, 2.376f);
  showPropertiesIDoubleSym(*m);
  EXPECT_EQ(ui.text("p21", "osta"), "18720 mm2");
  EXPECT_EQ(ui.text("p21", "ostiy"), "1.185E+9 mm4");
  // Outline: 21 points, the web faces at b/2 -+ tw/2, fillets of r = 6.
  EXPECT_EQ(m->outlineCount, 21);
  EXPECT_FLOAT_EQ(m->outlinePoint[4][0], 162);     // xr + r = 156 + 6
  EXPECT_NEAR(m->outlinePoint[5][1], 21.8, 1e-5);  // tf + 0.3 r
  EXPECT_FLOAT_EQ(m->outlinePoint[14][0], 138);    // xl - r = 144 - 6
  EXPECT_FLOAT_EQ(m->outlinePoint[13][1], 580);
  EXPECT_DOUBLE_EQ(m->outlineOffsetX, 150);
  EXPECT_DOUBLE_EQ(m->outlineOffsetY, 300);
}

TEST_F(WeldedI, WeldRadiusAndGoverningThickness) {
  struct Case {
    float tw, tf, r, tmax;
  };
  const Case cases[] = {
      {6, 20, 4, 20},   // 0.5 tw = 3 is raised to 4
      {8, 20, 4, 20},   // exactly 4
      {10, 20, 5, 20},
      {20, 20, 10, 20}, // equal plates
      {25, 20, 12.5f, 25},
  };
  for (const Case& c : cases) {
    dimensions(600, 300, c.tw, c.tf);
    setSectionIDoubleSym(*m);
    EXPECT_FLOAT_EQ(m->r, c.r) << "tw " << c.tw;
    EXPECT_FLOAT_EQ(m->tmax, c.tmax) << "tw " << c.tw;
    EXPECT_FLOAT_EQ(m->c, (300 - c.tw - 2 * c.r) / 2) << "tw " << c.tw;
  }
  dimensions(600, 300, 12, 12.5f);
  setSectionIDoubleSym(*m);
  EXPECT_EQ(ui.text("membrix", "obeam"), "I 600x300x12x12.5");
  showDimensionsIDoubleSym(*m);
  EXPECT_EQ(ui.text("p21", "isttf"), "12.5");
}

// 1200 x 300 x 8 x 12 in S355: slender web and flanges through the whole
// chain, with the minimum weld radius 4 in c and d:
//   c = (300 - 8 - 8) / 2 = 142, c/tf = 11.83 >= 14 eps = 11.39 -> 4
//   d = 1200 - 2 (12 + 4) = 1168, d/tw = 146 >= 124 eps = 100.9 -> 4
//   rho_f: lambda_p = 11.833 / (28.4 eps sqrt 0.43) = 0.78097,
//          rho = (0.78097 - 0.188) / 0.78097^2 = 0.97222
//   rho_w: lambda_p = 146 / (28.4 eps 2) = 3.15926,
//          rho = (3.15926 - 0.22) / 3.15926^2 = 0.294488
//   A = 7200 + 1176 x 8 = 16 608; Aeff = 16 608 - 4 x 0.02778 x 142 x 12
//       - 0.705512 x 1168 x 8 = 9826.3 mm2; NcRd = 9826.3 x 0.355 = 3488.3 kN
TEST_F(WeldedI, SlenderPlatesTakeTheEffectiveArea) {
  dimensions(1200, 300, 8, 12);
  test::calcWeldedISection(*m);
  EXPECT_EQ(m->sectionClassN, 4);
  EXPECT_EQ(m->sectionClassMy, 4);
  EXPECT_NEAR(m->Aeff, 9826.3, 0.2);
  EXPECT_NEAR(m->NcRd, 3488.3, 0.1);
  EXPECT_NEAR(m->NtRd, 16608 * 0.355, 1e-3);
}

// Dimensions without a flat web between the flanges and welds or without
// a flat flange outstand beside the web and its welds, as a project file
// may hold them, stop the calculation before anything is written instead
// of giving negative properties.
// c = (b - tw - 2 r) / 2 with the same weld allowance r.
TEST_F(WeldedI, RefusesPlatesThatDoNotFormAnI) {
  dimensions(300, 300, 12, 20);
  setSectionIDoubleSym(*m);
  struct Case {
    float h, b, tw, tf;
    const char* fault;
  };
  // d = h - 2 tf - 2 r with the weld allowance r = max(tw / 2, 4).
  const Case cases[] = {
      {40, 300, 12, 20, kNoFlatWeb},     // 2 tf = h
      {30, 300, 12, 20, kNoFlatWeb},     // 2 tf > h
      {52, 300, 12, 20, kNoFlatWeb},     // r = 6: d = 52 - 40 - 12 = 0
      {60, 300, 30, 15, kNoFlatWeb},     // r = 15: d = 60 - 30 - 30 = 0
      {45, 300, 6, 20, kNoFlatWeb},      // r = 4 (not 3): d = 5 - 8 = -3
      {300, 12, 12, 20, kNoFlangeOutstand},  // tw = b
      {300, 10, 12, 20, kNoFlangeOutstand},  // tw > b
      {600, 5, 4, 20, kNoFlangeOutstand},    // r = 4: c = (5 - 4 - 8) / 2 = -3.5
      {600, 20, 12, 20, kNoFlangeOutstand},  // r = 6: c = (20 - 24) / 2 = -2
      {600, 24, 12, 20, kNoFlangeOutstand},  // c = 0
      {300, 300, 0, 20, "must be positive"},
      {300, 300, 12, 0, "must be positive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.h << " " << c.b << " " << c.tw << " " << c.tf);
    dimensions(c.h, c.b, c.tw, c.tf);
    try {
      setSectionIDoubleSym(*m);
      ADD_FAILURE() << "accepted";
    } catch (const CalcFailure& e) {
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
    }
    EXPECT_FLOAT_EQ(m->A, 15120);
    EXPECT_FLOAT_EQ(m->h, 300);
  }
  // The smallest web the rule keeps: h 60.1, d = 0.1 (float 60.1 - 60).
  dimensions(60.1f, 300, 30, 15);
  setSectionIDoubleSym(*m);
  EXPECT_NEAR(m->d, 0.1, 1e-5);
  EXPECT_FLOAT_EQ(m->r, 15);
  // The narrowest flange it keeps beside a web of 12: b 24.2, c = 0.1.
  dimensions(600, 24.2f, 12, 20);
  setSectionIDoubleSym(*m);
  EXPECT_NEAR(m->c, 0.1, 1e-5);
}

// A project file holding h 60, tw 30, tf 15 (d = 0) stops the run with the
// section named, not with an arithmetic fault; one holding b 5, tw 4
// (r = 4: c = (5 - 4 - 8) / 2 = -3.5), which would calculate with a
// negative c, stops the same way.
TEST_F(WeldedI, AProjectWebOfNoFlatDepthStopsWithItsName) {
  struct Case {
    float h, b, tw, tf;
    const char* fault;
  };
  for (const Case& c : {Case{60, 300, 30, 15, kNoFlatWeb}, Case{600, 5, 4, 20, kNoFlangeOutstand}}) {
    SCOPED_TRACE(c.fault);
    m = test::startedModel(&ui);
    m->sectionType = section::IDoubleSym;
    dimensions(c.h, c.b, c.tw, c.tf);
    recalculate(*m);
    EXPECT_EQ(m->calcErrorText,
              std::string(" Calculation Error in the section calculation: welded I section: ") +
                  c.fault + " ");
    EXPECT_EQ(ui.text("membrix", "txtError"), m->calcErrorText);
  }
}

class WeldedIInput : public WeldedI {
 protected:
  void SetUp() override {
    WeldedI::SetUp();
    dimensions(600, 300, 12, 20);
    form = inputFormIDoubleSym();
  }
  FieldResult leave(const char* control, const char* text) {
    return leaveField(*m, form, *form.find(control), text);
  }
  InputForm form;
};

// The flat web of the welded I, d = h - 2 tf - 2 r > 0, and the flat
// outstand of its flanges, c = (b - tw - 2 r) / 2 > 0, with the weld
// allowance r = tw / 2, at least 4, as the section routine forms d and c.
constexpr const char* kNoWeb = " d = h-2*tf-2*r > 0 (r = max(tw/2, 4)) ";
constexpr const char* kNoOutstand = " c = (b-tw-2*r)/2 > 0 (r = max(tw/2, 4)) ";

TEST_F(WeldedIInput, BoundsAndRelationsOfTheDimensions) {
  struct Case {
    const char* control;
    const char* text;
    const char* message;  // "" when the value is accepted
  };
  const Case cases[] = {
      {"istb1", "4", " b >= 5 mm "},
      {"isth", "19.9", " h >= 20 mm "},
      {"isttw", "0.05", " tw >= 0.1 mm "},
      {"isttf", "0.05", " tf >= 0.1 mm "},
      {"isttf", "", " tf >= 0.1 mm "},      // an empty field is 0
      // No flat web between the flanges and welds, d = h - 2 tf - 2 r
      // (r = 6 for tw 12):
      {"isth", "40", kNoWeb},            // h = 2 tf
      {"isth", "52", kNoWeb},            // d = 52 - 40 - 12 = 0
      {"isttf", "300", kNoWeb},          // 2 tf = h
      {"isttf", "294", kNoWeb},          // d = 600 - 588 - 12 = 0
      {"isttf", "293.9", ""},            // d = 0.2
      {"isttf", "20", ""},
      {"isth", "336", ""},               // d = 336 - 40 - 12 = 284
      {"istb1", "700", ""},              // flanges wide enough for such webs
      {"isttw", "296", kNoWeb},          // r = 148: d = 296 - 296 = 0
      {"isttw", "295", ""},              // r = 147.5: d = 1
      {"isttw", "12", ""},
      {"istb1", "300", ""},
      {"isth", "600", ""},
      {"isttw", "300", kNoOutstand},     // tw = b
      {"istb1", "12", kNoOutstand},      // b = tw
      // No flat outstand beside the web and its welds (r = 6 for tw 12):
      {"istb1", "20", kNoOutstand},      // c = (20 - 24) / 2 = -2
      {"istb1", "24", kNoOutstand},      // c = 0
      {"istb1", "25", ""},               // c = 0.5
      {"isttw", "13", kNoOutstand},      // r = 6.5: c = (25 - 26) / 2
      {"isttw", "12.4", ""},             // r = 6.2: c = 0.1
      {"isttw", "12", ""},
      {"istb1", "300", ""},
      {"isttf", "0.1", ""},              // 0.1 as a single is accepted
      {"isth", "450", ""},
  };
  for (const Case& c : cases) {
    ui.clear();
    const float before[4] = {m->hIDoubleSym, m->bIDoubleSym, m->twIDoubleSym,
                             m->tfIDoubleSym};
    FieldResult r = leave(c.control, c.text);
    if (*c.message) {
      EXPECT_EQ(r.outcome, FieldOutcome::Refused) << c.control << " " << c.text;
      ASSERT_EQ(ui.messages.size(), 1u) << c.control << " " << c.text;
      EXPECT_EQ(ui.messages[0].text, c.message);
      EXPECT_EQ(ui.messages[0].icon, MessageIcon::Exclamation);
      // Nothing is stored; the field shows the stored value again.
      EXPECT_EQ(m->hIDoubleSym, before[0]);
      EXPECT_EQ(m->bIDoubleSym, before[1]);
      EXPECT_EQ(m->twIDoubleSym, before[2]);
      EXPECT_EQ(m->tfIDoubleSym, before[3]);
      EXPECT_EQ(r.updates.back().prop, Prop::Focus);
    } else {
      EXPECT_EQ(r.outcome, FieldOutcome::Accepted) << c.control << " " << c.text;
      EXPECT_TRUE(ui.messages.empty());
      EXPECT_EQ(m->calcErrorText, "") << c.control << " " << c.text;
    }
  }
  EXPECT_FLOAT_EQ(m->tfIDoubleSym, 0.1f);
  EXPECT_FLOAT_EQ(m->hIDoubleSym, 450);
  EXPECT_EQ(ui.text("p21", "isth"), "450");
}

TEST_F(WeldedIInput, RefusedValueShowsTheStoredOneAgain) {
  FieldResult r = leave("istb1", "4");
  ASSERT_FALSE(r.updates.empty());
  EXPECT_EQ(r.updates[0].control, "istb1");
  EXPECT_EQ(r.updates[0].text, "300");
  EXPECT_EQ(leave("isttw", "x").outcome, FieldOutcome::Mismatch);
  EXPECT_FLOAT_EQ(m->twIDoubleSym, 12);
}

TEST_F(WeldedIInput, EnterMovesRoundTheFourFields) {
  EXPECT_EQ(nextField(*m, *form.find("isth")), "istb1");
  EXPECT_EQ(nextField(*m, *form.find("istb1")), "isttw");
  EXPECT_EQ(nextField(*m, *form.find("isttw")), "isttf");
  EXPECT_EQ(nextField(*m, *form.find("isttf")), "isth");
  EXPECT_EQ(form.window, "p21");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
