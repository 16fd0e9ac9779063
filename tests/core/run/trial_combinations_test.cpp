// The trial combinations of "EN 1990 Eq 6.10a/b" through the whole
// recalculation: each equation's trial computes into results of its own and
// writes no window; the run keeps the results of the governing combination
// alone, and the windows are written once, from them, after the run and
// only where they are loaded (run/recalculate.h). A member under 6.10a/b
// therefore shows, in its rows, its pages and its windows, what the
// governing equation chosen alone shows.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "input/vipping_input.h"
#include "model/errors.h"
#include "run/member_checks.h"
#include "model/model.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/member_generator.h"
#include "support/model_parts.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// What the lateral-torsional buckling window shows after a run: the last
// text of each control the results are written into ("" for none written)
// and the segment's range where it is shown.
struct LtbWindow {
  std::string ombrd, beampart, ic1, ic2, ic3, iza;
  double beampartShown = 0;
  bool operator==(const LtbWindow&) const = default;
};

std::ostream& operator<<(std::ostream& os, const LtbWindow& w) {
  return os << "ombrd \"" << w.ombrd << "\" beampart \"" << w.beampart << "\" shown "
            << w.beampartShown << " ic1 \"" << w.ic1 << "\" ic2 \"" << w.ic2 << "\" ic3 \""
            << w.ic3 << "\" iza \"" << w.iza << "\"";
}

LtbWindow ltbWindow(const test::RecordingUi& ui) {
  const auto text = [&](const char* c) {
    const auto u = ui.last(kVippingWindow, c);
    return u ? u->text : std::string();
  };
  // The segment's range as far as it is seen.
  const auto shown = ui.last(kVippingWindow, "beampart", Prop::Visible);
  const bool seen = shown && shown->number != 0;
  return {text("ombrd"), seen ? text("beampart") : "", text("ic1"), text("ic2"), text("ic3"),
          text("iza"), seen ? 1.0 : 0.0};
}

// The results of a run with what only a run under 6.10a/b computes (the
// trials' ratios, the equation they choose and that its trial checked the
// member) taken out.
std::unique_ptr<RunResults> withoutTrialRatios(const RunResults& r) {
  auto e = std::make_unique<RunResults>(r);
  e->IR610a = 0;
  e->IR610b = 0;
  e->governingEquation = 0;
  e->checkedInTrial = false;
  return e;
}

// A plate with a flat bar stiffener (type 51; flat bar 140.5 x 14.6 on a
// plate 1073.4 x 9.2) of the material in position 27, L = 5.49 m pinned at
// both ends, lateral-torsional buckling checked with one lateral
// restraint, Annex B; member loads in z: G qz = -13.2 and Q1 qz = -10.56
// kN/m, and a Q2 point load of 211.165 kN at 2.0313 m. Eq 6.10a
// (1.35 G + 1.5 psi0 Q) governs it, and its run checks no lateral-torsional
// buckling (the stiffener's tip is not in compression); the trial of Eq
// 6.10b (0.85 x 1.35 G + 1.5 Q1 + 1.5 psi0 Q2) does, in the second
// segment. Its section window and lateral-torsional window are loaded.
class TrialCombinations : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::startedModel(&ui);
    applyMember(*m);
    ui.loadedWindows = {kVippingWindow, "p51"};
  }
  static void applyMember(Model& mm) {
    mm.sectionType = section::PlateFlatbar;
    mm.hPlateFlatbar = 140.5;
    mm.b1PlateFlatbar = 1073.4;
    mm.twPlateFlatbar = 14.6;
    mm.tf1PlateFlatbar = 9.2f;
    mm.steelGrade = 27;
    mm.L = 5.49f;
    mm.useVipping = 1;
    mm.lateralRestraints = 1;
    mm.interactionMethod = 2;
    mm.loadMode = kLoadModeMemberLoads;
    mm.supportCase = support::PinnedPinned;
    mm.includeSelfweight = 0;
    mm.loadNValue = {0, 0, 0, 0};
    mm.loadQValue = {0, -13.2f, -10.56f, 0, 0};
    mm.loadQCategory = {0, kCategoryG, kCategoryQ1, kCategoryG, kCategoryG};
    mm.loadQDirection = {0, kDirectionZ, kDirectionZ, kDirectionZ, kDirectionZ};
    mm.loadPMValue.fill(0);
    mm.loadPMX.fill(0);
    mm.loadPMKind[1] = 0;
    mm.loadPMValue[1] = 211.165f;
    mm.loadPMX[1] = 2.0313f;
    mm.loadPMDirection[1] = kDirectionZ;
    mm.loadPMCategory[1] = kCategoryQ2;
  }
  // The member run under the rule in a model of its own, with the same
  // windows loaded: what its window holds, and its results.
  struct Alone {
    LtbWindow window;
    std::unique_ptr<RunResults> results;
  };
  static Alone runAlone(int16_t rule) {
    test::RecordingUi own;
    own.loadedWindows = {kVippingWindow, "p51"};
    auto alone = test::startedModel(&own);
    applyMember(*alone);
    alone->combinationRule = rule;
    recalculate(*alone);
    EXPECT_EQ(alone->calcErrorText, "") << "rule " << rule;
    alone->ui = &NullUi::instance();
    return {ltbWindow(own), std::make_unique<RunResults>(results(*alone))};
  }
  void runUnder(int16_t rule) {
    m->combinationRule = rule;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "") << "rule " << rule;
  }
  test::RecordingUi ui;
  std::unique_ptr<Model> m;
};

TEST_F(TrialCombinations, TheGoverningEquationIsAResultOfTheTrials) {
  runUnder(rule::Eq610ab);
  EXPECT_EQ(m->governingEquation, 1);
  EXPECT_GT(m->IR610a, m->IR610b);
  // Neither equation's own run computes them.
  runUnder(rule::Eq610a);
  EXPECT_EQ(m->governingEquation, 0);
  EXPECT_EQ(m->IR610a, 0);
}

// Under 6.10a/b the member shows what 6.10a alone shows: no
// lateral-torsional values in its window (6.10a checks none), the row
// colours and every other result of 6.10a's own run; under 6.10b alone
// the window holds 6.10b's values. Run one after another in one model, in
// an order that puts 6.10b's values in the window before each of the
// others: each run leaves the window as that rule's run alone leaves it.
TEST_F(TrialCombinations, TheLtbWindowHoldsTheGoverningCombinationsValues) {
  const Alone a = runAlone(rule::Eq610a), b = runAlone(rule::Eq610b);
  EXPECT_EQ(a.window.ombrd, "") << "6.10a checks no lateral-torsional buckling";
  EXPECT_EQ(a.window.beampartShown, 0);
  ASSERT_NE(b.window.ombrd, "") << "6.10b does";
  // One restraint: the segments 0 - L/2 and L/2 - L, the second governing.
  EXPECT_EQ(b.window.beampart, "(1L/2 -  L)");
  EXPECT_EQ(b.window.beampartShown, 1);
  EXPECT_EQ(b.results->ltbShown, LtbShown::Segment);
  EXPECT_EQ(a.results->ltbShown, LtbShown::None);

  struct Step {
    int16_t rule;
    const Alone& expected;
  };
  for (const Step& s : {Step{rule::Eq610b, b}, Step{rule::Eq610ab, a}, Step{rule::Eq610b, b},
                        Step{rule::Eq610a, a}, Step{rule::Eq610ab, a}}) {
    SCOPED_TRACE("rule " + std::to_string(s.rule));
    runUnder(s.rule);
    EXPECT_EQ(ltbWindow(ui), s.expected.window);
    EXPECT_EQ(m->bucklingRow3Color, s.expected.results->bucklingRow3Color);
    EXPECT_TRUE(*withoutTrialRatios(results(*m)) == *withoutTrialRatios(*s.expected.results))
        << "the results are those of the governing equation's own run";
  }
}

// A run writes only the windows that are loaded; one that loads later
// fills itself from the results of the run (its activation).
TEST_F(TrialCombinations, AWindowNotLoadedIsNotWrittenAndFillsItselfWhenItLoads) {
  ui.loadedWindows.clear();
  runUnder(rule::Eq610b);
  for (const ControlUpdate& u : ui.updates()) {
    EXPECT_NE(u.window, kVippingWindow) << u.control;
    EXPECT_NE(u.window, "p51") << u.control;
  }
  const Alone b = runAlone(rule::Eq610b);
  ui.clear();
  ui.apply(activateVipping(*m));
  EXPECT_EQ(ltbWindow(ui), b.window);
}

void throwInTheLastStep(Model&) { throw CalcFailure("the last step fails"); }

// The main window's steps with a step that fails after them.
std::span<const RunStep> failingAtTheEnd(std::span<const RunStep> steps) {
  static std::vector<RunStep> failing;
  failing.assign(steps.begin(), steps.end());
  failing.push_back({"the last step", throwInTheLastStep});
  return failing;
}

// A run that fails after its trials have chosen another equation than the
// run before chose leaves every part of the input as it was: the governing
// equation is a result of the run, given back with the others. The run
// before: the member with the categories of its variable loads swapped,
// the point load leading (Q1), which 6.10b governs (1.5 x 211.165 kN in
// 6.10b against 1.5 psi0 = 1.05 times it in 6.10a, beside some 15 kN/m
// of uniform load). Then the member as it is (6.10a governs), failing in
// the checks of its second trial, after the first finished, or in the
// main window's last step, after the trials chose.
TEST_F(TrialCombinations, AFailedRunLeavesEveryInputFieldAsItWas) {
  const std::span<const RunStep> steps = m->steps.mainWindowSteps;
  for (int failure = 0; failure < 2; ++failure) {
    SCOPED_TRACE(failure == 0 ? "in the checks" : "in the last step");
    m->combinationRule = rule::Eq610ab;
    m->loadPMCategory[1] = kCategoryQ1;
    m->loadQCategory[2] = kCategoryQ2;
    m->steps.mainWindowSteps = steps;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    ASSERT_EQ(m->governingEquation, 2);
    const auto lastGood = std::make_unique<RunResults>(results(*m));

    m->loadPMCategory[1] = kCategoryQ2;
    m->loadQCategory[2] = kCategoryQ1;
    if (failure == 1) m->steps.mainWindowSteps = failingAtTheEnd(steps);
    const auto before = std::make_unique<Model>(*m);
    int trials = 0;
    recalculate(*m, [failure, &trials](Model& mm) {
      runMemberChecks(mm);
      // The second trial, after the first has finished.
      if (failure == 0 && mm.trialCombination && ++trials == 2)
        throw CalcFailure("in the checks of the second trial");
    });
    ASSERT_TRUE(lastRunFailed(*m));
    EXPECT_EQ(test::inputDifferences(*before, *m), std::vector<std::string>{})
        << "parts of the input changed: " << test::joined(test::inputDifferences(*before, *m));
    EXPECT_EQ(m->governingEquation, lastGood->governingEquation);
    EXPECT_EQ(m->IR610a, lastGood->IR610a);
  }
  m->steps.mainWindowSteps = steps;
}

// Random members of every family under 6.10a/b give the results and the
// lateral-torsional window of their governing equation run alone. Their
// axial force and uniform load in z are permanent; a variable point load
// Q1 in z at 0.37 L against that load (0.3 to 0.9 times its whole) and
// their load in y (Q1) give the two equations diagrams of other shapes
// and signs, so that either may govern and a trial may check what the
// governing combination does not (a moment of the other sense, a
// stiffener's tip in compression).
TEST(TrialCombinationsOfRandomMembers, GiveTheResultsOfTheGoverningEquationAlone) {
  const std::unique_ptr<Model> started = test::startedModel();
  auto m = std::make_unique<Model>(*started);
  auto alone = std::make_unique<Model>(*started);
  int compared = 0, governedBy610b = 0;
  const auto families = test::sectionFamilies();
  for (std::size_t f = 0; f < families.size(); ++f) {
    std::mt19937 rng(20261215u + static_cast<unsigned>(f) * 7919u);
    for (int k = 0; k < 6; ++k) {
      test::MemberSpec s = test::randomSection(rng, families[f], *started);
      test::randomLoads(rng, s, {400, 150, 60, 200, {}, 0});
      s.loadMode = kLoadModeMemberLoads;
      s.useVipping = 1;
      // A uniform load of some 100 kNm where the member has none; the
      // point load's moment 0.233 P L against q L^2 / 8 changes the sign
      // of the midspan moment between the equations for P from about 0.41
      // to 0.69 times q L.
      std::uniform_real_distribution<float> draw(0.3f, 0.9f);
      if (s.qz == 0) s.qz = (k % 2 == 0 ? 1 : -1) * draw(rng) * 800 / (s.L * s.L);
      const float P = -draw(rng) * s.qz * s.L;
      const auto apply = [&](Model& mm, int16_t rule) {
        s.applyTo(mm);
        mm.loadQCategory[2] = kCategoryQ1;
        mm.loadPMKind[1] = 0;
        mm.loadPMValue[1] = P;
        mm.loadPMX[1] = 0.37f * s.L;
        mm.loadPMDirection[1] = kDirectionZ;
        mm.loadPMCategory[1] = kCategoryQ1;
        mm.combinationRule = rule;
      };
      test::RecordingUi ui, uiAlone;
      ui.loadedWindows = uiAlone.loadedWindows = {kVippingWindow};
      *m = *started;
      m->ui = &ui;
      apply(*m, rule::Eq610ab);
      recalculate(*m);
      if (lastRunFailed(*m)) continue;
      const int16_t governing = m->governingEquation == 1 ? rule::Eq610a : rule::Eq610b;
      governedBy610b += governing == rule::Eq610b;
      *alone = *started;
      alone->ui = &uiAlone;
      apply(*alone, governing);
      recalculate(*alone);
      SCOPED_TRACE(s.describe());
      ASSERT_FALSE(lastRunFailed(*alone)) << alone->calcErrorText;
      ++compared;
      EXPECT_TRUE(*withoutTrialRatios(results(*m)) == *withoutTrialRatios(results(*alone)));
      EXPECT_EQ(test::shownRows(*m), test::shownRows(*alone));
      EXPECT_EQ(ltbWindow(ui), ltbWindow(uiAlone));
    }
  }
  m->ui = alone->ui = &NullUi::instance();
  EXPECT_GE(compared, 34 * 6 * 3 / 4);
  EXPECT_GE(governedBy610b, compared / 4);
  EXPECT_LE(governedBy610b, compared * 3 / 4);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
