// "EN 1990 Eq 6.10a/b": both equations are checked and the one with the
// larger utilisation is kept.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/member_forces.h"
#include "core/analysis/beam_model.h"
#include "input/design_settings.h"
#include "model/errors.h"
#include "run/member_checks.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::beamModel;

// Member checks that stand in for those of a section family: a bending
// resistance of 100 kNm and a buckling resistance of 500 kN. What each trial
// is given is recorded.
struct Trial {
  double MyEdMember, NEd, sectionIRMaxBefore, bucklingIRMaxBefore, midMoment;
};

struct StandInChecks {
  std::vector<Trial> trials;
  int failAtTrial = 0;        // 1 or 2: calcError = -1 in that trial
  bool bucklingCheck = true;  // a family without one leaves bucklingIRMax
  double fixedRatio = -1;     // >= 0: every trial gives this ratio

  MemberChecks checks() {
    return [this](Model& m) {
      trials.push_back({m.MyEdMember, m.NEd, m.sectionIRMax, m.bucklingIRMax,
                        m.resultMy[25]});
      m.sectionIRMax = fixedRatio >= 0 ? fixedRatio : std::abs(m.MyEdMember) / 100;
      if (bucklingCheck) m.bucklingIRMax = fixedRatio >= 0 ? fixedRatio : m.NEd / 500;
      if (static_cast<int>(trials.size()) == failAtTrial) m.calcError = -1;
    };
  }
};

// Recommended values, psi1 = 0.7: 6.10a = 1.35 G + 1.05 Q1,
// 6.10b = 1.1475 G + 1.5 Q1. Simply supported, 5 m: M(L/2) = q x 3.125.
class GoverningEquationTest : public testing::Test {
 protected:
  void SetUp() override {
    m = beamModel(support::PinnedPinned, 5);
    m->psiQ1 = 0.7f, m->psiQ2 = 0.7f;
    setCombinationFactors(*m, annex::EU);
    m->combinationRule = rule::Eq610ab;
    m->governingEquation = 9;  // neither: shows when it is not written
  }
  void loads(float G, float Q1) {
    test::setUniform(*m, 1, G);
    test::setUniform(*m, 2, Q1);
    m->loadQCategory[2] = kCategoryQ1;
  }
  std::unique_ptr<Model> m;
  StandInChecks checks;
};

TEST_F(GoverningEquationTest, PermanentLoadsMakeEq610aGovern) {
  // G 10, Q1 1 kN/m: 6.10a 14.55 kN/m, M = 45.46875 kNm, IR 0.4546875;
  // 6.10b 12.975 kN/m, M = 40.546875 kNm, IR 0.40546875.
  loads(10, 1);
  calcMemberForces(*m, checks.checks());
  ASSERT_EQ(checks.trials.size(), 2u);
  EXPECT_NEAR(checks.trials[0].MyEdMember, 45.46875, 1e-4);
  EXPECT_NEAR(checks.trials[1].MyEdMember, 40.546875, 1e-4);
  EXPECT_NEAR(m->IR610a, 0.4546875, 1e-6);
  EXPECT_NEAR(m->IR610b, 0.40546875, 1e-6);
  EXPECT_EQ(m->governingEquation, 1);
  EXPECT_NEAR(m->resultMy[25], 45.46875, 1e-4);
  EXPECT_NEAR(m->MyMax, 45.46875, 1e-4);
  EXPECT_NEAR(m->MyEdMember, 45.46875, 1e-4);
  EXPECT_NEAR(m->qEd, 14.55, 1e-5);
}

TEST_F(GoverningEquationTest, VariableLoadsMakeEq610bGovern) {
  // G 2, Q1 10: 6.10a 13.2 kN/m (41.25 kNm); 6.10b 17.295 kN/m
  // (54.046875 kNm).
  loads(2, 10);
  calcMemberForces(*m, checks.checks());
  EXPECT_EQ(m->governingEquation, 2);
  EXPECT_NEAR(m->IR610a, 0.4125, 1e-6);
  EXPECT_NEAR(m->IR610b, 0.54046875, 1e-6);
  EXPECT_NEAR(m->resultMy[25], 54.046875, 1e-4);
  EXPECT_NEAR(m->MyEdMember, 54.046875, 1e-4);
}

TEST_F(GoverningEquationTest, BucklingRatioCountsAsMuchAsTheSectionRatio) {
  // Axial G 100 kN and Q1 4 kN/m. 6.10a: NEd 135 (buckling 0.27), M 13.125
  // (section 0.13125); 6.10b: NEd 114.75 (0.2295), M 18.75 (0.1875).
  // 6.10a governs by its buckling ratio although its moment is smaller.
  loads(0, 4);
  m->loadNValue[1] = 100;
  calcMemberForces(*m, checks.checks());
  EXPECT_NEAR(m->IR610a, 0.27, 1e-6);
  EXPECT_NEAR(m->IR610b, 0.2295, 1e-6);
  EXPECT_EQ(m->governingEquation, 1);
  EXPECT_NEAR(m->NEd, 135, 1e-4);
  EXPECT_NEAR(m->resultMy[25], 13.125, 1e-4);
}

TEST_F(GoverningEquationTest, EqualRatiosChooseEq610b) {
  loads(10, 1);
  checks.fixedRatio = 0.5;
  calcMemberForces(*m, checks.checks());
  EXPECT_EQ(m->governingEquation, 2);
  EXPECT_NEAR(m->resultMy[25], 12.975 * 3.125, 1e-4);
}

TEST_F(GoverningEquationTest, EachTrialStartsFromZeroMaxima) {
  // A family without a buckling check leaves bucklingIRMax: a value of an
  // earlier run must not decide the equation.
  loads(2, 10);
  m->sectionIRMax = 7;
  m->bucklingIRMax = 7;
  checks.bucklingCheck = false;
  calcMemberForces(*m, checks.checks());
  ASSERT_EQ(checks.trials.size(), 2u);
  for (const Trial& t : checks.trials) {
    EXPECT_EQ(t.sectionIRMaxBefore, 0);
    EXPECT_EQ(t.bucklingIRMaxBefore, 0);
  }
  // Each trial sees its own combination and extremes.
  EXPECT_NEAR(checks.trials[0].midMoment, 41.25, 1e-4);
  EXPECT_NEAR(checks.trials[1].midMoment, 54.046875, 1e-4);
  EXPECT_EQ(m->governingEquation, 2);
}

TEST_F(GoverningEquationTest, CalculationErrorInATrialEndsTheAnalysis) {
  for (int failAt : {1, 2}) {
    SetUp();
    loads(10, 1);
    m->deflectionZText[1] = "earlier";
    StandInChecks failing;
    failing.failAtTrial = failAt;
    calcMemberForces(*m, failing.checks());
    EXPECT_EQ(m->calcError, -1) << failAt;
    EXPECT_EQ(failing.trials.size(), static_cast<std::size_t>(failAt)) << failAt;
    EXPECT_EQ(m->governingEquation, 9) << failAt;
    // The moments are those of the trial that failed; no deflection check.
    const double M = failAt == 1 ? 45.46875 : 40.546875;
    EXPECT_NEAR(m->MyEdMember, M, 1e-4) << failAt;
    EXPECT_NEAR(m->resultMy[25], M, 1e-4) << failAt;
    EXPECT_EQ(m->deflectionZText[1], "earlier") << failAt;
  }
}

TEST_F(GoverningEquationTest, DeflectionCheckedOnceForTheGoverningEquation) {
  // The deflections are G + Q1 under both equations: 11 kN/m, 11 x 3.87525
  // = 42.628 mm against 5000 / 300 = 16.667 mm: 2.5576, printed 2.56;
  // 42.6/16.7 would give 2.551, 42.6/16.67 gives 2.5555.
  loads(10, 1);
  calcMemberForces(*m, checks.checks());
  EXPECT_EQ(m->deflectionZText[1], "IR = dz/dzMax = ");
  EXPECT_EQ(m->deflectionZText[2], "42.6/16.67 = ");
  EXPECT_EQ(m->deflectionZText[3], "2.56");
}

TEST_F(GoverningEquationTest, WithTheCheckDispatcherAsItIsNow) {
  // runMemberChecks of a family without checks leaves both ratios 0: a tie,
  // so Eq 6.10b. The trial of the governing equation is the run's check:
  // it set C1, C2, C3 to 0 as a run of that combination alone does.
  loads(10, 1);
  m->C1 = 1.13, m->C2 = 0.45, m->C3 = 0.5f;
  calcMemberForces(*m, runMemberChecks);
  EXPECT_EQ(m->governingEquation, 2);
  EXPECT_TRUE(m->checkedInTrial);
  EXPECT_EQ(m->C1, 0);
  EXPECT_EQ(m->C2, 0);
  EXPECT_EQ(m->C3, 0);
  EXPECT_NEAR(m->resultMy[25], 12.975 * 3.125, 1e-4);
}

// The trials run with trialCombination set (their rows are formatted only
// for the one the run keeps), and the model is left without it whatever a
// trial does (a failure it throws included); the checks run twice, once
// per equation, and the one that governs stands as the run's check.
TEST_F(GoverningEquationTest, TwoTrialsCheckTheMember) {
  loads(10, 1);
  std::vector<bool> seen;
  const MemberChecks recording = [&](Model& mm) {
    seen.push_back(mm.trialCombination);
    checks.checks()(mm);
  };
  calcMemberForces(*m, recording);
  EXPECT_EQ(seen, (std::vector<bool>{true, true}));
  EXPECT_FALSE(m->trialCombination);
  EXPECT_TRUE(m->checkedInTrial);

  const MemberChecks throwing = [](Model&) { throw CalcFailure("a trial that fails"); };
  EXPECT_THROW(calcMemberForces(*m, throwing), CalcFailure);
  EXPECT_FALSE(m->trialCombination);
}

// Each trial computes into results of its own that start from the run so
// far: the second trial does not see what the first wrote (a row's
// colour, the lateral-torsional values and what the window shows of
// them), and the trial that governs, and it alone, leaves its values as
// the run's. The ratios that choose the equation are kept with them.
// 6.10a: 1.35 x 2 + 1.05 x 10 = 13.2 kN/m, M = 41.25 kNm, 0.4125;
// 6.10b: 1.1475 x 2 + 1.5 x 10 = 17.295 kN/m, M = 54.046875 kNm, 0.540469:
// 6.10b governs. With G 10 and Q1 1: 6.10a 14.55 kN/m against 6.10b
// 12.975 kN/m: 6.10a governs.
TEST_F(GoverningEquationTest, TheTrialThatGovernsLeavesItsValuesAndTheOtherNone) {
  struct Case {
    float G, Q1;
    int16_t governing;
    double MyRdLT;
    int16_t colour;
  };
  for (const Case& c : {Case{2, 10, 2, 22.2, 2}, Case{10, 1, 1, 11.1, 1}}) {
    SCOPED_TRACE(c.governing);
    loads(c.G, c.Q1);
    m->MyRdLT = 0;
    m->bucklingRow3Color = 0;
    std::vector<double> seenMyRdLT;
    const MemberChecks writing = [&](Model& mm) {
      seenMyRdLT.push_back(mm.MyRdLT);
      checks.checks()(mm);
      const bool first = seenMyRdLT.size() == 1;
      mm.MyRdLT = first ? 11.1 : 22.2;
      mm.C1 = first ? 1.0 : 2.0;
      mm.bucklingRow3Color = first ? 1 : 2;
      mm.ltbShown = first ? LtbShown::Segment : LtbShown::None;
    };
    calcMemberForces(*m, writing);
    EXPECT_EQ(seenMyRdLT, (std::vector<double>{0, 0}));
    EXPECT_EQ(m->governingEquation, c.governing);
    EXPECT_EQ(m->MyRdLT, c.MyRdLT);
    EXPECT_EQ(m->C1, c.governing == 1 ? 1.0 : 2.0);
    EXPECT_EQ(m->bucklingRow3Color, c.colour);
    EXPECT_EQ(m->ltbShown, c.governing == 1 ? LtbShown::Segment : LtbShown::None);
  }
  // The ratios of the trials decide, as above: 6.10b governs the first.
  loads(2, 10);
  calcMemberForces(*m, checks.checks());
  EXPECT_NEAR(m->IR610a, 0.4125, 1e-6);
  EXPECT_NEAR(m->IR610b, 0.54046875, 1e-6);
  EXPECT_EQ(m->governingEquation, 2);
  EXPECT_NEAR(m->MyEdMember, 54.046875, 1e-4);
}

TEST_F(GoverningEquationTest, OtherRulesLeaveTheGoverningEquation) {
  loads(10, 1);
  for (int16_t r : {rule::Eq610, rule::Eq610a, rule::Eq610b, rule::UlsSls,
                    rule::BasicLoads}) {
    m->combinationRule = r;
    calcMemberForces(*m, checks.checks());
    EXPECT_EQ(m->governingEquation, 9) << "rule " << r;
  }
  EXPECT_TRUE(checks.trials.empty());
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
