// HSQ members through the whole recalculation: the section route, the
// member analysis, the beam check with the uniform load of this run, and
// the rows in the main window.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "checks/settings_in_use.h"
#include "core/main/result_pane.h"
#include "core/sections/welded/hsq_fixture.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/member_generator.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// The new project's type 25 in S235, L = 5 m pinned, one permanent uniform
// load q in z, combined as basic loads (factor 1): qEd = q. The flange
// carries mRd = 1.75 x 235 x 15^2 / 6 = 15 421.875 N mm/mm.
class HSQMember : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::startedModel(&ui);
    m->sectionType = section::HSQNonSym;
    m->steelGrade = test::kS235;
    m->combinationRule = rule::BasicLoads;
    m->flangeLoadingOption = 0;
  }
  void recalculateWith(float q) {
    m->loadQValue[1] = q;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
  }
  bool shown(const std::string& text) const { return pane.find(pane.texts(), text) != nullptr; }

  test::RecordingUi ui;
  test::ResultPane pane{ui};
  std::unique_ptr<Model> m;
};

// q = 258 kN/m: mEd = 60 x 258 = 15 480 > mRd, IR = 15 480 / 15 421.875
// = 1.0038, a red row 2; flange loading stays on and no message is shown.
// q = 257 kN/m: mEd = 15 420 < mRd, no row 2.
TEST_F(HSQMember, AnOverloadedFlangeIsARedRow) {
  recalculateWith(258);
  EXPECT_DOUBLE_EQ(m->qEd, 258);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = m,Ed/m,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "15.48/15.42 = ");
  EXPECT_EQ(m->sectionRow2Text[3], "1.00");
  EXPECT_EQ(m->sectionRow2Text[4], " > 1.0 (Flange overloaded)");
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
  EXPECT_NEAR(m->sectionRow2IR, 15480 / 15421.875, 1e-6);
  EXPECT_GE(m->sectionIRMax, m->sectionRow2IR);
  EXPECT_EQ(m->flangeLoadingOption, 0);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(shown("IR = m,Ed/m,Rd = 15.48/15.42 = "));

  recalculateWith(257);
  EXPECT_EQ(m->sectionRow2Text[1], "");
  EXPECT_EQ(m->sectionRow2IR, 0);
  EXPECT_NEAR(m->flangeLoadFactor, 0.555513, 1e-6);
}

// The factor comes from the uniform load of this run, not of the run
// before: after q = 10 (mEd = 600 <= 0.2 mRd, factor 1) one recalculation
// with q = 60 gives (sqrt(1 - 3600 / 15 421.875) + 1.1) / 2 = 0.987769 and
// My,Rd = 2 156 204 x 235e-6 x 0.987769 = 500.510 kNm (gamma M0 = 1).
TEST_F(HSQMember, TheFactorFollowsThisRunsLoad) {
  m->gammaM0 = 1.0;
  recalculateWith(10);
  EXPECT_FLOAT_EQ(m->flangeLoadFactor, 1);
  recalculateWith(60);
  EXPECT_NEAR(m->flangeLoadFactor, 0.987769, 1e-6);
  EXPECT_NEAR(m->MyRd1, 500.510, 2e-3);
  EXPECT_NEAR(m->MyRd2, 500.510, 2e-3);
}

// The type-24 default after an HEA member: NEd 0, no lateral-torsional
// buckling check, the section rows in the main window and no buckling
// block; the HEA's buckling rows are gone.
TEST_F(HSQMember, TheSymmetricSectionInTheMainWindow) {
  m->sectionType = section::HEA;
  m->useVipping = 1;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_NE(m->bucklingRow1Text[1], "");
  ASSERT_TRUE(shown("BUCKLING CONTROL:"));
  pane.surface.forget();

  m->sectionType = section::HSQSym;
  m->useVipping = 1;
  m->lateralRestraints = 2;
  recalculateWith(10);
  EXPECT_EQ(ui.text("membrix", "obeam"), "HSQ 285x300/540x6x25/15  (Symm fl)");
  EXPECT_EQ(m->NEd, 0);
  EXPECT_EQ(m->useVipping, 1) << "the user's settings stay";
  EXPECT_EQ(m->lateralRestraints, 2);
  EXPECT_EQ(settingsInUse(*m).useVipping, 0);
  EXPECT_EQ(settingsInUse(*m).lateralRestraints, 0);
  // q = 10 on 5 m: My = 10 x 25 / 8 = 31.25 kNm at mid-span, Vz = 25 kN
  // at the ends; class 1 in S235: MplyRd = 2 414 223 x 235e-6 / gamma M0.
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/My,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.50L; Ch 6.2.5)");
  EXPECT_NEAR(m->sectionRow1IR, 31.25 / (2414223 * 235e-6 / m->gammaM0), 1e-5);
  EXPECT_EQ(m->sectionRow3Text[1], "IR = Vz,Ed/Vz,Rd = ");
  EXPECT_EQ(m->sectionRow3Text[4], " < 1.0 (0.00L; Ch 6.2.6)");
  EXPECT_EQ(m->bucklingRow1Text[1], "");
  EXPECT_EQ(m->bucklingIRMax, 0);
  EXPECT_TRUE(shown("SECTION CONTROL:"));
  EXPECT_FALSE(shown("BUCKLING CONTROL:"));
}

// A member without shear: the new project's HEA 300 with no
// loads, then the HSQ sections in S355. No calculation point carries
// shear, so the beam check forms no Vc,z,Rd; the window shows the
// section's own (prop_section_welded_test.cpp: 823.4 kN for both, h 300,
// tf2 15, tw 6), not the HEA's 764.0 kN.
TEST(HSQWithoutShear, TheWindowShowsTheSectionsOwnShearResistance) {
  test::RecordingUi ui;
  ui.loadedWindows = {"p01", "p24", "p25"};
  auto m = test::startedModel(&ui);
  m->loadQValue[1] = 0;
  m->loadNValue[1] = 0;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_EQ(ui.text("p01", "ovzd"), "764.0 kN");
  for (const auto& [type, window] : {std::pair{section::HSQSym, "p24"},
                                     std::pair{section::HSQNonSym, "p25"}}) {
    SCOPED_TRACE(window);
    m->sectionType = type;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_EQ(ui.text(window, "ovrzd"), "823.4 kN");
  }
}

// The webs are classed over their flat part c between the welds (EN
// 1993-1-1 Table 5.2), not over d = hw - r up to tw below the top face,
// which runs on beside the top flange that holds them. Type 25 h 820, b1
// 200, b2 260, tw 10, tf1 30, tf2 20, c 20 in S235 (eps 1), L 3.71 m, My
// -1556.51 kNm uniform (the bottom flange compressed, case 1), Annex B;
// the type 24 of the same plates (b2 260: overhangs of 20 each side) alike.
//   r = 5, hw = 790, A = 6000 + 15 800 + 5200 = 27 000 mm2,
//   ezel = (6000 x 805 + 15 800 x 415 + 5200 x 10) / 27 000 = 423.667,
//   ezpl: 5200 + 20 (z - 20) = 13 500, z = 435.0,
//   Iy = 6000 x 381.333^2 + 200 x 30^3 / 12 + 15 800 x 8.667^2 + 20 x
//   790^3 / 12 + 5200 x 413.667^2 + 260 x 20^3 / 12 = 2.585857e9 mm4,
//   Welyb = Iy / 423.667 = 6 103 518 mm3 (Welyt = Iy / 396.333 is larger).
//   c from 20 + 5 = 25 to 820 - 30 - 5 = 785, c = 760, c / tw = 76.0;
//   case 1: alpha = (435 - 25) / 760 = 0.539474, class 2 limit 456 / (13 x
//   0.539474 - 1) = 75.834 < 76.0; psi = -(785 - 423.667) / (423.667 - 25)
//   = -0.906355, class 3 limit 42 / (0.67 - 0.299097) = 113.2: class 3
//   (the flange parts 200 / 20 = 10 and 15 / 20 = 0.75: class 1), the
//   class 3 web not upgraded (the option at "No"): My,Rd = 6 103 518 x
//   235e-6 = 1434.327 kNm, IR = 1556.51 / 1434.327 = 1.085185.
//   Case 2: alpha = (785 - 435) / 760 = 0.460526, class 1 up to 36 /
//   0.460526 = 78.17 >= 76.0: class 1 (the top flange 200 / 30: class 1).
// Over d (d = 785 from 25 to 810, d / tw = 78.5) case 1 had alpha = 410 /
// 785 = 0.522293 and the class 2 limit 456 / 5.789809 = 78.76 >= 78.5:
// class 2, Mpl,y,Rd = 7 558 500 x 235e-6 = 1776.25 kNm, 0.876.
TEST(HSQWebBetweenTheWelds, AWebPastItsClass2LimitBetweenTheWeldsIsClass3) {
  for (const test::SectionFamily& f :
       {test::SectionFamily{section::HSQNonSym, 0, "HSQ non sym"},
        test::SectionFamily{section::HSQSym, 0, "HSQ sym"}}) {
    SCOPED_TRACE(f.name);
    test::MemberSpec s;
    s.family = f;
    s.dims = {820, 200, 260, 10, 30, 20, f.type == section::HSQNonSym ? 20.0 : 50.0};
    s.grade = test::kS235;
    s.L = 3.71f;
    s.My = {-1556.51f, -1556.51f};
    auto m = test::startedModel();
    s.applyTo(*m);
    m->gammaM0 = 1.0;
    m->gammaM1 = 1.0f;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    ASSERT_EQ(m->class3WebOption, 1);
    ASSERT_FLOAT_EQ(m->flangeLoadFactor, 1);
    EXPECT_EQ(m->sectionClass1, 3);
    EXPECT_EQ(m->sectionClass2, 1);
    EXPECT_NEAR(m->MyRd1, 1434.327, 2e-3);
    EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/My,Rd = ");
    EXPECT_EQ(m->sectionRow1Text[2], "1556.5/1434.3 = ");
    EXPECT_NEAR(m->sectionRow1IR, 1.085185, 2e-6);
    EXPECT_NEAR(m->sectionIRMax, 1.085185, 2e-6);
  }
}

// The effective web of class 4 (EN 1993-1-5 4.4) takes the same c: the
// slender type 25 h 1000, b1 300, b2 430, tw 6, tf1 25, tf2 15, c 15 in
// S355 (its effective moduli over c = 952 worked in hsq_design_test.cpp,
// HSQSlenderSection.EffectiveModuliAndResistancesByHand), L 5 m, My +1000
// and -1000 kNm uniform: case 2 My,Rd = Weffyb2 fy = 8 261 233 x 355e-6 =
// 2932.738 kNm, IR = 0.340978; case 1 My,Rd = Weffyb1 fy = 7 420 835 x
// 355e-6 = 2634.396 kNm, IR = 0.379594. (Over d: 2932.634 and 2635.867.)
TEST(HSQWebBetweenTheWelds, TheEffectiveWebOfClass4TakesTheSameLength) {
  struct Case {
    float My;
    const char* numbers;
    double IR;
  };
  for (const Case& c : {Case{1000, "1000.0/2932.7 = ", 0.340978},
                        Case{-1000, "1000.0/2634.4 = ", 0.379594}}) {
    SCOPED_TRACE(c.My);
    test::MemberSpec s;
    s.family = {section::HSQNonSym, 0, "HSQ non sym"};
    s.dims = {1000, 300, 430, 6, 25, 15, 15};
    s.grade = test::kS355;
    s.L = 5;
    s.My = {c.My, c.My};
    auto m = test::startedModel();
    s.applyTo(*m);
    m->gammaM0 = 1.0;
    m->gammaM1 = 1.0f;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    ASSERT_FLOAT_EQ(m->flangeLoadFactor, 1);
    EXPECT_EQ(c.My > 0 ? m->sectionClass2 : m->sectionClass1, 4);
    EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/My,Rd = ");
    EXPECT_EQ(m->sectionRow1Text[2], c.numbers);
    EXPECT_NEAR(m->sectionRow1IR, c.IR, 2e-6);
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
