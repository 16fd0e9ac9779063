// The recalculation as trial and commit (run/recalculate.h): a run
// computes into the model's results (RunResults) from empty results and
// the input; one that fails leaves every part of the input as given and
// gives back, whole, the results of the run before it (only what was on
// show taken off it); a run after one that failed gives the results the
// member gives alone, to the last bit.
//
// Tried on seeded random members of every section family
// (tests/support/member_generator.h), with the settings that reach the
// most of the model drawn for each (the modal analysis, the self weight,
// the load level with a typed Za, the characteristic calculation points,
// EN 1990 6.10a/b, typed C factors), and failures at each stage of a run:
// in the section calculation, in the member analysis, after the member
// checks, in the checks of the governing combination after the trials of
// EN 1990 6.10a/b, at the axial-load limit, in the main window's last
// step, and a section type without a routine.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "checks/interaction_factors.h"
#include "model/errors.h"
#include "model/model.h"
#include "run/member_checks.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/member_generator.h"
#include "support/model_parts.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::inputDifferences;
using test::joined;
using test::MemberSpec;

template <class Part>
void compareResult(const RunResults& a, const RunResults& b, const char* name,
                   std::vector<std::string>& differ) {
  if (!(static_cast<const Part&>(a) == static_cast<const Part&>(b))) differ.push_back(name);
}

// The parts of the results in which a and b differ, by name.
std::vector<std::string> resultDifferences(const RunResults& a, const RunResults& b) {
  std::vector<std::string> differ;
  compareResult<SectionRecord>(a, b, "SectionRecord", differ);
  compareResult<SectionResistances>(a, b, "SectionResistances", differ);
  compareResult<MemberResults>(a, b, "MemberResults", differ);
  compareResult<AnalysisLoads>(a, b, "AnalysisLoads", differ);
  compareResult<DerivedLoads>(a, b, "DerivedLoads", differ);
  compareResult<CombinedResults>(a, b, "CombinedResults", differ);
  compareResult<DesignActions>(a, b, "DesignActions", differ);
  compareResult<StabilityResults>(a, b, "StabilityResults", differ);
  compareResult<CheckRows>(a, b, "CheckRows", differ);
  compareResult<ModalResults>(a, b, "ModalResults", differ);
  compareResult<SectionFigure>(a, b, "SectionFigure", differ);
  compareResult<ReportLayout>(a, b, "ReportLayout", differ);
  if (differ.empty() && !(a == b)) differ.push_back("RunResults");
  return differ;
}


// The results of a run with what a failed run takes off show emptied:
// the rows and their ratios (recalculate.h).
std::unique_ptr<RunResults> offShow(const RunResults& r) {
  auto e = std::make_unique<RunResults>(r);
  for (ResultRow* row : {&e->sectionRow1Text, &e->sectionRow2Text, &e->sectionRow3Text,
                         &e->bucklingRow1Text, &e->bucklingRow2Text, &e->bucklingRow3Text,
                         &e->deflectionZText, &e->deflectionYText})
    row->fill("");
  for (CheckRow* row : {&e->sectionRow1Data, &e->sectionRow2Data, &e->sectionRow3Data,
                        &e->bucklingRow1Data, &e->bucklingRow2Data, &e->bucklingRow3Data,
                        &e->deflectionZData, &e->deflectionYData})
    *row = CheckRow{};
  e->sectionRow1IR = e->sectionRow2IR = e->sectionRow3IR = 0;
  e->notCheckedText.clear();
  e->sectionIRMax = e->bucklingIRMax = 0;
  return e;
}

// --- the members -------------------------------------------------------------

constexpr int kMembersPerFamily = 8;

// A random member and the settings drawn with it.
struct Trial {
  MemberSpec spec;
  int16_t useModal = 0;
  int16_t includeSelfweight = 0;
  int16_t loadLevel = 1;
  // The load distance as the input holds it: typed for level 4; for the
  // other levels what the last run with lateral-torsional buckling left
  // (the distance it used), given here as a project would bring it.
  double Za = 0;
  int16_t calcPointMode = 0;
  int16_t combinationRule = rule::Eq610;
  int16_t manualCFactors = 0;

  void applyTo(Model& m) const {
    spec.applyTo(m);
    m.useModal = useModal;
    m.includeSelfweight = includeSelfweight;
    m.loadLevel = loadLevel;
    m.Za = Za;
    m.calcPointMode = calcPointMode;
    m.combinationRule = combinationRule;
    m.manualCFactors = manualCFactors;
    m.C1i = 1.3, m.C2i = 0.4, m.C3i = 0.8;
  }
};

Trial randomTrial(std::mt19937& rng, const test::SectionFamily& f, const Model& started) {
  const auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  Trial t;
  t.spec = test::randomSection(rng, f, started);
  test::randomLoads(rng, t.spec, {400, 150, 60, 200, {}, 0});
  t.useModal = draw(0, 2) == 0 ? 1 : 0;
  t.includeSelfweight = draw(0, 3) == 0 ? 1 : 0;
  t.loadLevel = static_cast<int16_t>(draw(1, 4));
  t.Za = draw(-150, 150);
  t.calcPointMode = draw(0, 3) == 0 ? 1 : 0;
  t.combinationRule = draw(0, 2) == 0 ? rule::Eq610ab : rule::Eq610;
  t.manualCFactors = draw(0, 4) == 0 ? kTrue : 0;
  return t;
}

// --- the failures -------------------------------------------------------------

void throwInTheLastStep(Model&) { throw CalcFailure("the last step fails"); }

// The main window's steps with a step that fails after them.
std::span<const RunStep> stepsFailingAtTheEnd(std::span<const RunStep> steps) {
  static std::vector<RunStep> failing;
  if (steps.data() == failing.data()) return failing;
  failing.assign(steps.begin(), steps.end());
  failing.push_back({"the last step", throwInTheLastStep});
  return failing;
}

struct Failure {
  const char* name;
  // What makes the member's run fail: input it changes, or the member
  // checks it runs in place of runMemberChecks.
  void (*spoil)(Model&);
  void (*checks)(Model&);
};

// The member checks made so far in the run that a failure spoils.
int checksInThisRun = 0;

const Failure kFailures[] = {
    {"gamma M0 = 0, a division in the section calculation",
     [](Model& m) { m.gammaM0 = 0; }, runMemberChecks},
    {"no length, refused by the member analysis", [](Model& m) { m.L = 0; }, runMemberChecks},
    {"a fault after the member checks", [](Model&) {},
     [](Model& m) {
       runMemberChecks(m);
       throw CalcFailure("after the checks");
     }},
    {"a fault in the last checks the run makes (under 6.10a/b the second trial's, after the "
     "first finished)",
     [](Model&) {},
     [](Model& m) {
       runMemberChecks(m);
       if (!m.trialCombination || ++checksInThisRun == 2)
         throw CalcFailure("in the last checks of the run");
     }},
    {"the axial force at a critical force", [](Model&) {},
     [](Model& m) {
       runMemberChecks(m);
       // As a member check ends where it finds NEd at a critical force.
       if (atCriticalForce(m.NEd, m.NEd)) m.calcError = kTrue;
     }},
    {"a fault in the main window's last step",
     [](Model& m) { m.steps.mainWindowSteps = stepsFailingAtTheEnd(m.steps.mainWindowSteps); },
     runMemberChecks},
    {"a section type without a routine", [](Model& m) { m.sectionType = 12; }, runMemberChecks},
};

// --- the properties -------------------------------------------------------------

class RunResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    started_ = test::startedModel();
    m_ = std::make_unique<Model>(*started_);
  }
  // A member that calculates, of each family in turn.
  template <class Visit>
  void forEachMember(Visit visit) {
    const auto families = test::sectionFamilies();
    for (std::size_t f = 0; f < families.size(); ++f) {
      std::mt19937 rng(20261215u + static_cast<unsigned>(f) * 104729u);
      for (int k = 0; k < kMembersPerFamily; ++k) visit(randomTrial(rng, families[f], *started_), f, k);
    }
  }
  bool runs(const Trial& t) {
    *m_ = *started_;
    t.applyTo(*m_);
    recalculate(*m_);
    return !lastRunFailed(*m_);
  }

  std::unique_ptr<Model> started_;
  std::unique_ptr<Model> m_;
};

// A failed run: every part of the input exactly as it was before the run
// (the failing input included), and the results those of the run before
// it, only the rows and ratios on show emptied.
TEST_F(RunResultsTest, AFailedRunLeavesTheInputAsGivenAndTheResultsOfTheRunBefore) {
  std::vector<int> failedRuns(std::size(kFailures));
  int members = 0;
  forEachMember([&](const Trial& t, std::size_t, int k) {
    if (!runs(t)) return;
    ++members;
    const auto lastGood = std::make_unique<RunResults>(results(*m_));
    const std::size_t which = static_cast<std::size_t>(members) % std::size(kFailures);
    const Failure& failure = kFailures[which];
    // The next input of the same member, then what makes it fail.
    Trial next = t;
    next.spec.L = t.spec.L * (k % 2 == 0 ? 1.5f : 0.5f);
    next.applyTo(*m_);
    failure.spoil(*m_);
    const auto before = std::make_unique<Model>(*m_);
    checksInThisRun = 0;
    recalculate(*m_, failure.checks);
    SCOPED_TRACE(std::string(failure.name) + "\n    member: " + t.spec.describe());
    ASSERT_TRUE(lastRunFailed(*m_)) << m_->calcErrorText;
    ++failedRuns[which];
    EXPECT_EQ(inputDifferences(*before, *m_), std::vector<std::string>{})
        << "parts of the input changed: " << joined(inputDifferences(*before, *m_));
    // The results as the model held them before the run: those of the run
    // before, with Za as the next input gives it (typed into the load
    // distance it holds).
    lastGood->Za = before->Za;
    EXPECT_TRUE(results(*before) == *lastGood);
    EXPECT_EQ(resultDifferences(*offShow(*lastGood), results(*m_)), std::vector<std::string>{})
        << "parts of the results not those of the run before: "
        << joined(resultDifferences(*offShow(*lastGood), results(*m_)));
  });
  // Every kind of failure after a run that finished, on members of every
  // family.
  EXPECT_GE(members, 34 * kMembersPerFamily * 3 / 4);
  for (std::size_t i = 0; i < std::size(kFailures); ++i)
    EXPECT_GE(failedRuns[i], members / static_cast<int>(std::size(kFailures)) - 1)
        << kFailures[i].name;
}

// A member run after a member of another family and a failed run of its
// own gives the results it gives run alone, every part of them equal.
TEST_F(RunResultsTest, ARunAfterAFailedOneGivesTheResultsOfTheMemberAlone) {
  std::vector<Trial> previous;  // a member of the family before
  int compared = 0;
  forEachMember([&](const Trial& t, std::size_t f, int k) {
    if (!runs(t)) return;
    const auto alone = std::make_unique<RunResults>(results(*m_));
    const std::string rowsAlone = test::shownRows(*m_);
    const Failure& failure = kFailures[static_cast<std::size_t>(k) % std::size(kFailures)];
    SCOPED_TRACE(std::string("after ") + failure.name + "\n    member: " + t.spec.describe());

    *m_ = *started_;
    if (!previous.empty()) {
      previous[(f + static_cast<std::size_t>(k)) % previous.size()].applyTo(*m_);
      recalculate(*m_);
    }
    t.applyTo(*m_);
    failure.spoil(*m_);
    checksInThisRun = 0;
    recalculate(*m_, failure.checks);
    ASSERT_TRUE(lastRunFailed(*m_));
    // The member's own input again.
    m_->gammaM0 = started_->gammaM0;
    m_->steps = started_->steps;
    t.applyTo(*m_);
    recalculate(*m_);
    ASSERT_FALSE(lastRunFailed(*m_)) << m_->calcErrorText;
    ++compared;
    EXPECT_EQ(resultDifferences(*alone, results(*m_)), std::vector<std::string>{})
        << "parts of the results that differ from the member's alone: "
        << joined(resultDifferences(*alone, results(*m_)));
    EXPECT_EQ(test::shownRows(*m_), rowsAlone);
    previous.push_back(t);
  });
  EXPECT_GE(compared, 34 * kMembersPerFamily * 3 / 4);
}

// The input a run that finishes asks to change (no modal analysis for a
// spring support, the stiffener spacing cut to the member) it changes
// only once it has finished: a run that fails in the main window's last
// step leaves them, and every other input field, as they were.
TEST_F(RunResultsTest, OnlyARunThatFinishesChangesTheInputItAsksToChange) {
  m_->supportCase = support::SpringSpring;
  m_->springRestraint = 50;
  m_->useModal = 1;
  m_->webStiffeners = 1;
  m_->aStiffener = 9000;  // the member is 5 m long
  const std::span<const RunStep> steps = m_->steps.mainWindowSteps;
  m_->steps.mainWindowSteps = stepsFailingAtTheEnd(steps);
  const auto before = std::make_unique<Model>(*m_);
  recalculate(*m_);
  ASSERT_TRUE(lastRunFailed(*m_));
  EXPECT_EQ(inputDifferences(*before, *m_), std::vector<std::string>{})
      << "parts of the input changed: " << joined(inputDifferences(*before, *m_));
  EXPECT_EQ(m_->useModal, 1);

  m_->steps.mainWindowSteps = steps;
  recalculate(*m_);
  ASSERT_FALSE(lastRunFailed(*m_)) << m_->calcErrorText;
  EXPECT_EQ(m_->useModal, 0);
  EXPECT_EQ(m_->aStiffener, 5000);
}

// A throw that is none of the program's failures (not a std::exception)
// goes on to the caller, and the results are still those of the run
// before, only what was on show taken off; the next run finishes as if
// nothing had happened.
TEST_F(RunResultsTest, AForeignThrowGivesBackTheResultsOfTheRunBefore) {
  recalculate(*m_);
  ASSERT_FALSE(lastRunFailed(*m_)) << m_->calcErrorText;
  ASSERT_GT(m_->sectionIRMax, 0);
  const auto lastGood = std::make_unique<RunResults>(results(*m_));
  const auto length = m_->L;
  m_->L = length * 1.5f;
  const auto before = std::make_unique<Model>(*m_);
  EXPECT_THROW(recalculate(*m_,
                           [](Model& m) {
                             runMemberChecks(m);
                             throw 7;
                           }),
               int);
  EXPECT_EQ(inputDifferences(*before, *m_), std::vector<std::string>{})
      << "parts of the input changed: " << joined(inputDifferences(*before, *m_));
  EXPECT_EQ(resultDifferences(*offShow(*lastGood), results(*m_)), std::vector<std::string>{})
      << "parts of the results not those of the run before: "
      << joined(resultDifferences(*offShow(*lastGood), results(*m_)));

  m_->L = length;
  recalculate(*m_);
  ASSERT_FALSE(lastRunFailed(*m_)) << m_->calcErrorText;
  EXPECT_EQ(resultDifferences(*lastGood, results(*m_)), std::vector<std::string>{});
}

// The run starts from empty results, whatever the model held: results of
// another member copied in (a model read as it was left) give the member's
// own.
TEST_F(RunResultsTest, ARunStartsFromEmptyResultsAndTheInput) {
  auto other = std::make_unique<Model>(*started_);
  int compared = 0;
  forEachMember([&](const Trial& t, std::size_t, int) {
    if (!runs(t)) return;
    const auto alone = std::make_unique<RunResults>(results(*m_));
    if (compared > 0) {
      *m_ = *started_;
      t.applyTo(*m_);
      // The results of the member before, fy and Za of the input kept.
      const float fy = m_->fy;
      const double Za = m_->Za;
      results(*m_) = results(*other);
      m_->fy = fy;
      m_->Za = Za;
      recalculate(*m_);
      SCOPED_TRACE(t.spec.describe());
      EXPECT_EQ(resultDifferences(*alone, results(*m_)), std::vector<std::string>{})
          << joined(resultDifferences(*alone, results(*m_)));
    }
    ++compared;
    *other = *m_;
  });
  EXPECT_GE(compared, 34 * kMembersPerFamily * 3 / 4);
}

// The member analysis's working arrays of each basic load are not part of
// the results a run sets aside and starts from empty: the analysis writes
// every row it combines before it combines it. Arrays full of a value no
// load gives (a member run before would leave its own) give the member's
// results to the last bit.
TEST_F(RunResultsTest, TheAnalysisReadsNoWorkingArrayItHasNotWrittenInTheRun) {
  int compared = 0;
  forEachMember([&](const Trial& t, std::size_t, int k) {
    if (k % 2 != 0 || !runs(t)) return;
    const auto alone = std::make_unique<RunResults>(results(*m_));
    *m_ = *started_;
    t.applyTo(*m_);
    // Every float of the working arrays, whatever its group and row (they
    // hold floats alone).
    static_assert(std::is_trivially_copyable_v<PerLoadResults> &&
                  sizeof(PerLoadResults) % sizeof(float) == 0);
    PerLoadResults& work = *m_;
    float* first = reinterpret_cast<float*>(&work);
    std::fill(first, first + sizeof(PerLoadResults) / sizeof(float), 7.5e6f);
    recalculate(*m_);
    SCOPED_TRACE(t.spec.describe());
    ASSERT_FALSE(lastRunFailed(*m_)) << m_->calcErrorText;
    EXPECT_EQ(resultDifferences(*alone, results(*m_)), std::vector<std::string>{})
        << joined(resultDifferences(*alone, results(*m_)));
    ++compared;
  });
  EXPECT_GE(compared, 34 * kMembersPerFamily / 2 * 3 / 4);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
