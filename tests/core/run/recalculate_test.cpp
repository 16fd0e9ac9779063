// The recalculation driver: the whole chain on a new project, its error
// label, the results it keeps when a run fails, and the section switches.
#include "run/recalculate.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <map>
#include <string>

#include "checks/interaction_factors.h"
#include "checks/settings_in_use.h"
#include "core/main/result_pane.h"
#include "dynamics/modal.h"
#include "graphics/diagram_panes.h"
#include "model/errors.h"
#include "model/model.h"
#include "run/calc_section.h"
#include "run/member_checks.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class Recalculate : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::startedModel(&ui);
    ui.clear();
  }
  // The error label's last caption and visibility.
  std::string errorText() const { return ui.text("membrix", "txtError"); }
  bool errorShown() const {
    auto v = ui.last("membrix", "txtError", Prop::Visible);
    return v && v->number != 0;
  }

  test::RecordingUi ui;
  test::ResultPane pane{ui};
  std::unique_ptr<Model> m;
};

// The new project: HEA 300 (EN 10365: h 290, b 300, tw 8.5, tf 14, r 27) in
// S355 (fy 355 MPa up to 40 mm), L = 5 m pinned at both ends, the permanent
// loads N = 100 kN and q = 10 kN/m in z, EN 1990 Eq 6.10 with the
// recommended gamma G = 1.35 (K_FI = 1.0), gamma M0 = 1.0, no self weight.
//   NEd = 1.35 x 100 = 135 kN; qEd = 13.5 kN/m
//   My at 0.5 L = 13.5 x 5^2 / 8 = 42.1875 kNm; Vz at the ends = 13.5 x 5 / 2
//   = 33.75 kN
// Section (root fillets included):
//   A = 2 b tf + (h - 2 tf) tw + (4 - pi) r^2 = 8400 + 2227 + 625.78
//     = 11252.78 mm2 (catalogue 112.5 cm2)
//   Iy = [b h^3 - (b - tw)(h - 2 tf)^3] / 12 + four fillets of
//     (1 - pi/4) r^2 = 156.44 mm2 at 145 - 14 - 6.03 = 124.97 mm
//     = 172.846e6 + 9.773e6 + 0.016e6 = 182.635e6 mm4 (catalogue 18260 cm4)
//   class 3 (flange c/tf = 118.75 / 14 = 8.48 > 10 eps = 8.14): elastic
//   Nc,Rd = 11252.78 x 355 / 1000 = 3994.74 kN
//   My,Rd = 182.635e6 / 145 x 355 / 1e6 = 447.141 kNm
//   Av,z = A - 2 b tf + (tw + 2 r) tf = 3727.78 mm2; hw / tw = 30.8 below
//   72 eps / eta = 48.8: Vz,Rd = 3727.78 x 355 / sqrt(3) / 1000 = 764.04 kN
// Rows:
//   1  42.1875 / 447.141 = 0.09435 (the axial 135 / 3994.74 = 0.03380 is less)
//   2  class 3, the linear sum 0.03380 + 0.09435 = 0.12814
//   3  33.75 / 764.04 = 0.04417
// IRs within 5e-5: Iy from the dimensions and from the catalogue differ by
// 0.02 %.
TEST_F(Recalculate, NewProjectSectionRowsMatchAHandCalculation) {
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->calcError, 0);
  EXPECT_FALSE(errorShown());
  EXPECT_NEAR(m->NEd, 135, 1e-4);  // gamma G in single precision

  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/My,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[2], "42.2/447.1 = ");
  EXPECT_EQ(m->sectionRow1Text[3], "0.09");
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.50L; Ch 6.2.5)");
  EXPECT_NEAR(m->sectionRow1IR, 0.09435, 5e-5);

  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/My,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "135.0/3994.7+42.2/447.1 = ");
  EXPECT_EQ(m->sectionRow2Text[3], "0.13");
  EXPECT_EQ(m->sectionRow2Text[4], " < 1.0 (0.50L; Ch 6.2.1/6.2.9)");
  EXPECT_NEAR(m->sectionRow2IR, 0.12814, 5e-5);

  EXPECT_EQ(m->sectionRow3Text[1], "IR = Vz,Ed/Vz,Rd = ");
  EXPECT_EQ(m->sectionRow3Text[2], "33.8/764.0 = ");
  EXPECT_EQ(m->sectionRow3Text[3], "0.04");
  EXPECT_EQ(m->sectionRow3Text[4], " < 1.0 (0.00L; Ch 6.2.6)");
  EXPECT_NEAR(m->sectionRow3IR, 0.04417, 5e-5);

  for (double c : {m->sectionRow1Color, m->sectionRow2Color, m->sectionRow3Color})
    EXPECT_EQ(c, kColorGreen);
  EXPECT_EQ(m->sectionIRMax, m->sectionRow2IR);

  // The diagrams follow the checks: a load in z shows the My pane, no load
  // in y hides the y row.
  auto visible = [&](const char* pane) {
    auto v = ui.last("membrix", pane, Prop::Visible);
    return v && v->number != 0;
  };
  EXPECT_TRUE(visible("PicMy"));
  EXPECT_FALSE(visible("PicMz"));
  EXPECT_EQ(m->loadsInZ, 1);

  // The result pane shows the block.
  auto texts = pane.texts();
  ASSERT_NE(pane.find(texts, "SECTION CONTROL:"), nullptr);
  EXPECT_NE(pane.find(texts, "IR = NEd/NRd+My,Ed/My,Rd = 135.0/3994.7+42.2/447.1 = "), nullptr);
  const test::PaneText* ratio = pane.find(texts, "0.13");
  ASSERT_NE(ratio, nullptr);
  EXPECT_TRUE(ratio->bold);
  EXPECT_EQ(ratio->colour, paletteColour(kColorGreen));
}

// q = 100 kN/m over L = 6 m: qEd = 135 kN/m, My = 135 x 6^2 / 8 = 607.5 kNm
//   row 1  607.5 / 447.141 = 1.35863: red, " > "
//   row 2  0.03380 + 1.35863 = 1.39243: red
//   row 3  Vz = 135 x 6 / 2 = 405 kN: 405 / 764.04 = 0.53007, green
TEST_F(Recalculate, AnOverloadedSectionIsRedAndSaysGreaterThan) {
  m->loadQValue[1] = 100;
  m->L = 6;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->sectionRow1Text[2], "607.5/447.1 = ");
  EXPECT_EQ(m->sectionRow1Text[3], "1.36");
  EXPECT_EQ(m->sectionRow1Text[4], " > 1.0 (0.50L; Ch 6.2.5)");
  EXPECT_NEAR(m->sectionRow1IR, 1.35863, 3e-4);
  EXPECT_EQ(m->sectionRow1Color, kColorRed);
  EXPECT_EQ(m->sectionRow2Text[3], "1.39");
  EXPECT_NEAR(m->sectionRow2IR, 1.39243, 3e-4);
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
  EXPECT_EQ(m->sectionRow3Text[3], "0.53");
  EXPECT_EQ(m->sectionRow3Text[4], " < 1.0 (0.00L; Ch 6.2.6)");
  EXPECT_EQ(m->sectionRow3Color, kColorGreen);
  EXPECT_NEAR(m->sectionIRMax, 1.39243, 3e-4);

  // On the pane: the ratio bold in red RGB(128, 0, 0), its comment black.
  auto texts = pane.texts();
  const test::PaneText* ratio = pane.find(texts, "1.36");
  const test::PaneText* comment = pane.find(texts, " > 1.0 (0.50L; Ch 6.2.5)");
  ASSERT_NE(ratio, nullptr);
  ASSERT_NE(comment, nullptr);
  EXPECT_TRUE(ratio->bold);
  EXPECT_EQ(ratio->colour, rgb(128, 0, 0));
  EXPECT_FALSE(comment->bold);
  EXPECT_EQ(comment->colour, kBlack);
}

// What a failed run leaves: the model's numbers as before the run (only the
// error label's text is new), but nothing of that earlier run on show as if
// it belonged to the input now given: the result rows and their ratios
// empty, the result pane and the diagram panes cleared and not drawn on,
// the label shown. Two section windows are loaded (the member's HEA window
// and an SHS window left open) and so is the modal results window: their
// values are emptied, the windows not loaded stay untouched.
class FailedRun : public Recalculate {
 protected:
  void SetUp() override {
    Recalculate::SetUp();
    ui.loadedWindows = {"p01", "p06", kModalWindow};
    ui.surfaces["membrix.PicMy"] = &momentPane;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    ASSERT_NE(m->sectionRow1Text[3], "");
    // The run draws no diagram: the main window draws the pane the run
    // shows.
    const auto shown = ui.last(kMainWindow, "PicMy", Prop::Visible);
    ASSERT_TRUE(shown && shown->number != 0) << "the run shows the My pane";
    EXPECT_FALSE(drawnOn(momentPane)) << "not drawn by the run";
    drawMainDiagramPane(*m, "PicMy");
    ASSERT_TRUE(drawnOn(momentPane)) << "the My diagram is drawn";
    before = std::make_unique<Model>(*m);
    pane.surface.forget();
    momentPane.forget();
    ui.clear();
    ui.resultsChanges = 0;
  }
  // Anything but clearing.
  static bool drawnOn(const test::RecordingSurface& s) {
    for (const test::DrawCall& c : s.calls)
      if (c.kind != test::DrawCall::Clear) return true;
    return false;
  }
  void expectPreviousNumbersKept() const {
    EXPECT_EQ(m->NcRd, before->NcRd);
    EXPECT_EQ(m->fd, before->fd);
    EXPECT_EQ(m->A, before->A);
    EXPECT_EQ(m->NEd, before->NEd);
    EXPECT_EQ(m->MyEdAtPoints, before->MyEdAtPoints);
    EXPECT_EQ(m->resultMy, before->resultMy);
    EXPECT_EQ(m->Ncrz, before->Ncrz);
  }
  // sectionShown: the run failed after the section window showed the
  // member's section (its catalogue size's dimensions stay on show).
  void expectNoResultsShown(bool sectionShown = false) const {
    for (const ResultRow* row : {&m->sectionRow1Text, &m->sectionRow2Text, &m->sectionRow3Text,
                                 &m->bucklingRow1Text, &m->bucklingRow2Text,
                                 &m->bucklingRow3Text, &m->deflectionZText, &m->deflectionYText})
      for (int e = 1; e <= 4; ++e) EXPECT_EQ((*row)[e], "");
    EXPECT_EQ(m->sectionRow1IR, 0);
    EXPECT_EQ(m->sectionIRMax, 0);
    EXPECT_EQ(m->bucklingIRMax, 0);
    EXPECT_TRUE(lastRunFailed(*m));
    EXPECT_TRUE(pane.cleared());
    EXPECT_TRUE(pane.texts().empty()) << "no ratio of the earlier run";
    EXPECT_FALSE(momentPane.of(test::DrawCall::Clear).empty());
    EXPECT_FALSE(drawnOn(momentPane)) << "no diagram of the earlier run";
    EXPECT_EQ(ui.resultsChanges, 1) << "an open window of results fills itself again";
    expectSectionAndModalWindowsBlank(sectionShown);
  }
  // The values of both loaded section windows and of the modal window are
  // empty; the list, the fields and the windows not loaded are not written.
  // The member's window (the HEA 300's p01) keeps its size's values where
  // the run showed them before it failed: its dimensions (EN 10365: h 290,
  // tw 8.5 mm), its mass and its surface, which are the size's, not results:
  //   g = 7850 x 11250e-6 = 88.31 kg/m
  //   S = [2 (300 - 8.5 - 54) + 4 x 14 + 2 x 300 + 2 (290 - 28 - 54)
  //        + 2 pi 27] / 1000 = 1.717 m2/m
  // The SHS's p06, of another family, keeps none.
  void expectSectionAndModalWindowsBlank(bool sectionShown) const {
    const std::map<std::string, std::string> sizeValues = {
        {"sth", "290 mm"}, {"sttw", "8.5 mm"}, {"ostg", "88.3 kg/m"}, {"ostf", "1.717 m2/m"}};
    for (const char* w : {"p01", "p06"})
      for (const char* c : {"osta", "ostiy", "ostwely", "osectionclass", "oncd", "ovzd", "omyd",
                            "ostg", "ostf", "sth", "sttw"}) {
        SCOPED_TRACE(std::string(w) + "." + c);
        if (sectionShown && sizeValues.contains(c) && std::string_view(w) == "p01")
          EXPECT_EQ(ui.text(w, c), sizeValues.at(c));
        else
          EXPECT_EQ(ui.text(w, c), "");
      }
    EXPECT_EQ(ui.text("p01", "cbo"), "<none>") << "the size list keeps its entry";
    for (const char* c : {"massa", "mod1", "mod2", "mod3"}) EXPECT_EQ(ui.text(kModalWindow, c), "");
    for (const ControlUpdate& u : ui.updates())
      EXPECT_NE(u.window, "p24") << "a window not loaded is not created by the blanking";
  }
  void expectPreviousResultsKept(bool sectionShown = false) const {
    expectPreviousNumbersKept();
    expectNoResultsShown(sectionShown);
  }
  test::RecordingSurface momentPane{400, 200};
  std::unique_ptr<Model> before;
};

// gamma M0 = 0 (a damaged settings file) makes fd = fy / gamma M0 divide
// by zero in the section calculation.
TEST_F(FailedRun, ADivisionByZeroShowsItsTextAndKeepsThePreviousResults) {
  m->gammaM0 = 0;
  recalculate(*m);
  const std::string text = " Calculation Error in the section calculation: division by zero ";
  EXPECT_EQ(errorText(), text);
  EXPECT_TRUE(errorShown());
  EXPECT_EQ(m->calcErrorText, text);
  EXPECT_EQ(m->calcError, 0);
  EXPECT_TRUE(std::isfinite(m->fd));
  expectPreviousResultsKept();
  EXPECT_EQ(m->gammaM0, 0) << "the input stays as given";

  // A sound input afterwards hides the label again.
  m->gammaM0 = 1.0;
  ui.clear();
  recalculate(*m);
  EXPECT_FALSE(errorShown());
  EXPECT_EQ(m->calcErrorText, "");
  EXPECT_EQ(errorText(), "<none>") << "the caption is left as it was";
}

// A member check that finds NEd at the critical force (equal counts): the
// axial-load text; the results of the run are not kept either.
TEST_F(FailedRun, AnAxialForceAtTheCriticalForceShowsTheAxialLoadText) {
  m->loadQValue[1] = 20;  // would change every row
  recalculate(*m, [](Model& mm) {
    runMemberChecks(mm);
    // As a member check ends where it finds NEd at a critical force.
    if (atCriticalForce(mm.NEd, mm.NEd)) mm.calcError = kTrue;
  });
  EXPECT_EQ(errorText(), " Calculation Error. Axial load too big. Increase profile or reduce axial force ");
  EXPECT_TRUE(errorShown());
  EXPECT_EQ(m->calcError, kTrue);
  EXPECT_EQ(m->calcErrorText, kAxialLoadErrorText);
  expectPreviousResultsKept(true);
  EXPECT_EQ(m->loadQValue[1], 20);
}

// Each step is tested for faults after it runs; the label names the step
// and the fault.
struct StepFault {
  const char* name;
  void (*fault)(Model&);
  const char* text;
};

std::ostream& operator<<(std::ostream& os, const StepFault& f) { return os << f.name; }

class FaultInTheMemberChecks : public FailedRun,
                               public ::testing::WithParamInterface<StepFault> {};

TEST_P(FaultInTheMemberChecks, EndsTheRunWithItsText) {
  const StepFault& f = GetParam();
  // The analysis runs the checks only under Eq 6.10a/b: here once, after it.
  recalculate(*m, [&](Model& mm) {
    runMemberChecks(mm);
    f.fault(mm);
  });
  EXPECT_EQ(errorText(), f.text);
  EXPECT_TRUE(errorShown());
  expectPreviousResultsKept(true);
}

volatile double zero = 0;
volatile double huge = 1e300;

INSTANTIATE_TEST_SUITE_P(
    Recalculate, FaultInTheMemberChecks,
    ::testing::Values(
        StepFault{"DivisionByZero", [](Model& mm) { mm.sectionIRMax = 1 / zero; },
                  " Calculation Error in the member checks: division by zero "},
        StepFault{"SquareRootOfANegativeNumber",
                  [](Model& mm) { mm.sectionIRMax = std::sqrt(-1 - zero); },
                  " Calculation Error in the member checks: invalid arithmetic operation "
                  "(such as the square root of a negative number) "},
        StepFault{"Overflow", [](Model& mm) { mm.sectionIRMax = huge * huge; },
                  " Calculation Error in the member checks: arithmetic overflow "},
        StepFault{"CalcFailure", [](Model&) { throw CalcFailure("index 41 outside its table"); },
                  " Calculation Error in the member checks: index 41 outside its table "}),
    [](const ::testing::TestParamInfo<StepFault>& info) { return info.param.name; });

// A failure raised by a step: missing section data (a table row a missing
// file left 0) and a member the analysis cannot take.
TEST_F(FailedRun, MissingSectionDataSaysSo) {
  m->tableHEA[10] = {};
  recalculate(*m);
  EXPECT_EQ(errorText(),
            " Calculation Error in the section calculation: no section data in the HEA "
            "table, row 10 ");
  expectPreviousResultsKept();
}

TEST_F(FailedRun, AMemberWithoutLengthFailsInTheAnalysis) {
  m->L = 0;
  recalculate(*m);
  EXPECT_EQ(errorText(),
            " Calculation Error in the member analysis: the member length L must be "
            "greater than 0 ");
  expectPreviousResultsKept(true);
}

// A type without a section routine calculates nothing on the previous
// section's data: its results are taken off show, the section record
// stays, and the label says so.
TEST_F(FailedRun, ASectionTypeWithoutRoutineIsNotSupported) {
  for (int16_t type : {section::PlateTrapez, int16_t{12}}) {
    SCOPED_TRACE(type);
    m->sectionType = type;
    recalculate(*m);
    EXPECT_FALSE(hasSectionRoutine(*m));
    EXPECT_EQ(errorText(), " Section type " + std::to_string(type) +
                               " is not supported. Choose another section ");
    EXPECT_TRUE(errorShown());
    expectNoResultsShown();
    EXPECT_EQ(m->A, before->A);
    EXPECT_EQ(m->calcError, 0);
    ui.resultsChanges = 0;
  }
}

// The load's distance Za is the run's own at load levels 1 to 3: the new
// project's HEA 300 (h 290) under its member loads on the top flange works
// out h / 2 = 145 mm; by its end forces the member takes no load height
// and shows 0, not the 145 of the run before; at level 4 the typed 77
// stays whatever the run.
TEST_F(Recalculate, TheLoadDistanceIsThisRunsOwn) {
  m->useVipping = 1;
  m->loadLevel = 1;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_DOUBLE_EQ(m->Za, 145);
  EXPECT_EQ(ui.text("membrix", "zaa"), "Za = 145 mm");
  m->loadMode = kLoadModeEndForces;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_DOUBLE_EQ(m->Za, 0);
  EXPECT_EQ(ui.text("membrix", "zaa"), "Za = 0 mm");
  m->loadLevel = 4;
  m->Za = 77;
  for (const int16_t mode : {kLoadModeEndForces, kLoadModeMemberLoads}) {
    m->loadMode = mode;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_DOUBLE_EQ(m->Za, 77);
    EXPECT_EQ(ui.text("membrix", "zaa"), "Za = 77 mm");
  }
}

// A calculation that finishes keeps the web stiffeners within the member:
// a spacing of 8000 mm on L = 5 m becomes 1000 x 5 = 5000 mm, after the
// end-support window has shown it as given (8000). A run that fails leaves
// the input as given.
TEST_F(Recalculate, AFinishedRunCutsTheStiffenerSpacingToTheMember) {
  m->aStiffener = 8000;
  m->L = 5;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(ui.text("endstiff", "iweba"), "8000");
  EXPECT_FLOAT_EQ(m->aStiffener, 5000.0f);

  m->aStiffener = 8000;
  m->gammaM0 = 0;  // fd = fy / 0 in the section calculation
  recalculate(*m);
  ASSERT_NE(m->calcErrorText, "");
  EXPECT_FLOAT_EQ(m->aStiffener, 8000.0f);
}

// The flags the caller had stay as they were, and do not fail the run.
TEST_F(Recalculate, KeepsTheCallersFloatingPointFlags) {
  std::feclearexcept(FE_ALL_EXCEPT);
  volatile double z = 0;
  volatile double inf = 1 / z;
  (void)inf;
  recalculate(*m);
  EXPECT_EQ(m->calcErrorText, "");
  EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
  std::feclearexcept(FE_ALL_EXCEPT);
}

// NEd at or above a critical force ends the member checks; a force marked
// not applicable (1e25) is never reached.
TEST(AtCriticalForce, AtOrAbove) {
  struct Case { double NEd, Ncr; bool reached; };
  for (Case c : {Case{99.9, 100, false}, Case{100, 100, true}, Case{100.1, 100, true},
                 Case{-50, 100, false}, Case{5000, kNotApplicable, false}})
    EXPECT_EQ(atCriticalForce(c.NEd, c.Ncr), c.reached) << c.NEd << " / " << c.Ncr;
}

// The settings each family uses (the lateral-torsional buckling input that
// depends on the section): the I sections are susceptible to torsional
// deformations, the channels also take the general case of
// lateral-torsional buckling; the model keeps the user's settings.
struct FamilySwitches {
  const char* name;
  int16_t type;
  int16_t channelKind;  // britishChannelProfileType
  int16_t vippingCurveCase;
};

std::ostream& operator<<(std::ostream& os, const FamilySwitches& f) { return os << f.name; }

class Switches : public Recalculate, public ::testing::WithParamInterface<FamilySwitches> {};

TEST_P(Switches, AsTheFamilyLeavesThem) {
  const FamilySwitches& f = GetParam();
  m->sectionType = f.type;
  m->britishChannelProfileType = f.channelKind;
  m->useVipping = 1;
  m->lateralRestraints = 2;
  m->vippingCurveCase = 3;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->useVipping, 1);
  EXPECT_EQ(m->lateralRestraints, 2);
  EXPECT_EQ(m->vippingCurveCase, 3);
  const SettingsInUse inUse = settingsInUse(*m);
  EXPECT_EQ(inUse.useVipping, 1);
  EXPECT_EQ(inUse.lateralRestraints, 2);
  EXPECT_EQ(inUse.torsionSusceptible, kTrue);
  EXPECT_EQ(inUse.vippingCurveCase, f.vippingCurveCase);
  // The family's section checks ran on its own section.
  EXPECT_GT(m->sectionIRMax, 0);
  EXPECT_FALSE(m->sectionRow1Text[1].empty());
  // And its member stability checks, on the segments between the restraints.
  EXPECT_GT(m->bucklingIRMax, 0);
  EXPECT_FALSE(m->bucklingRow2Text[1].empty());
}

INSTANTIATE_TEST_SUITE_P(
    Recalculate, Switches,
    ::testing::Values(FamilySwitches{"HEA", section::HEA, 1, 3},
                      FamilySwitches{"HEB", section::HEB, 1, 3},
                      FamilySwitches{"HEM", section::HEM, 1, 3},
                      FamilySwitches{"IPE", section::IPE, 1, 3},
                      FamilySwitches{"INP", section::INP, 1, 3},
                      FamilySwitches{"WeldedI", section::IDoubleSym, 1, 3},
                      FamilySwitches{"UB", section::UB, 1, 3},
                      FamilySwitches{"J", section::J, 1, 3},
                      FamilySwitches{"UPE", section::UPE, 1, 2},
                      FamilySwitches{"UNP", section::UNP, 1, 2},
                      FamilySwitches{"PFC", section::PFC, 1, 2},
                      FamilySwitches{"CH", section::PFC, 2, 2}),
    [](const ::testing::TestParamInfo<FamilySwitches>& info) { return info.param.name; });

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
