#include "analysis/load_combinations.h"

#include <gtest/gtest.h>

#include <cfenv>

#include "analysis/member_forces.h"
#include "core/analysis/beam_model.h"
#include "input/design_settings.h"
#include "model/errors.h"
#include "run/member_checks.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::beamModel;

// Simply supported, L = 5 m, E I = 210000 MPa x 1e7 mm4, 1 kN/m in z:
// M(L/2) = 1 x 5^2 / 8 = 3.125 kNm; w(L/2) = 5 q L^4 / (384 E I)
// = 5 x 1 x 5000^4 / (384 x 210000 x 1e7) = 3.87525 mm per kN/m.
constexpr double kMidMomentPerKN = 3.125;
constexpr double kMidDeflectionPerKN = 3.125e15 / 8.064e14;

// --- the factors of each rule under the annexes ----------------------------

// Which of the three EN 1990 equations a case asks for.
enum class Eq { e610, e610a, e610b };

struct FactorCase {
  const char* name;
  int16_t annex;
  int16_t safetyClass;
  int16_t rule;  // the rule when the factors are set (the Danish class 1)
  Eq eq;
  double G, Q1, Q2;  // worked out by hand, psi1 = 0.7, psi2 = 0.6
};

void PrintTo(const FactorCase& c, std::ostream* os) { *os << c.name; }

// gamma x class factor (x xi for 6.10b) (x psi for the accompanying loads):
// recommended 1.35 G, 1.5 Q, xi 0.85; Sweden gamma_d 0.83 / 0.91 / 1.0 on G
// and Q, 6.10a G only, xi 0.89; Denmark 6.10 1.1 G, 6.10a 1.2 G, 6.10b 1.0 G,
// K_FI 0.9 / 1.0 / 1.1 (class 1 under rule 0: 1.0); Norway K_Q 0.9 in
// reliability class 1, xi 0.89; Finland 6.10 1.1 G, 6.10a 1.35 G, 6.10b
// 1.15 G, K_FI 1.1 in class 3; United Kingdom xi 0.925.
const FactorCase kFactorCases[] = {
    {"EU_610", annex::EU, 2, 0, Eq::e610, 1.35, 1.5, 1.5 * 0.6},
    {"EU_610a", annex::EU, 2, 1, Eq::e610a, 1.35, 1.5 * 0.7, 1.5 * 0.6},
    {"EU_610b", annex::EU, 2, 2, Eq::e610b, 0.85 * 1.35, 1.5, 1.5 * 0.6},
    {"SW1_610", annex::SW, 1, 0, Eq::e610, 1.1205, 1.245, 0.747},
    {"SW1_610a", annex::SW, 1, 1, Eq::e610a, 1.1205, 0, 0},
    {"SW1_610b", annex::SW, 1, 2, Eq::e610b, 0.997245, 1.245, 0.747},
    {"SW2_610", annex::SW, 2, 0, Eq::e610, 1.2285, 1.365, 0.819},
    {"SW2_610b", annex::SW, 2, 3, Eq::e610b, 1.093365, 1.365, 0.819},
    {"SW3_610", annex::SW, 3, 0, Eq::e610, 1.35, 1.5, 0.9},
    {"DK1_610_rule0", annex::DK, 1, 0, Eq::e610, 1.1, 1.5, 0.9},
    {"DK1_610a_rule3", annex::DK, 1, 3, Eq::e610a, 1.08, 0, 0},
    {"DK1_610b_rule3", annex::DK, 1, 3, Eq::e610b, 0.9, 1.35, 0.81},
    {"DK2_610b", annex::DK, 2, 2, Eq::e610b, 1.0, 1.5, 0.9},
    {"DK3_610", annex::DK, 3, 0, Eq::e610, 1.21, 1.65, 0.99},
    {"DK3_610a", annex::DK, 3, 1, Eq::e610a, 1.32, 0, 0},
    {"DK3_610b", annex::DK, 3, 2, Eq::e610b, 1.1, 1.65, 0.99},
    {"NO1_610", annex::NO, 1, 0, Eq::e610, 1.35, 1.35, 0.81},
    {"NO1_610a", annex::NO, 1, 1, Eq::e610a, 1.35, 0.945, 0.81},
    {"NO1_610b", annex::NO, 1, 2, Eq::e610b, 1.2015, 1.35, 0.81},
    {"FI3_610", annex::FI, 3, 0, Eq::e610, 1.21, 1.65, 0.99},
    {"FI3_610a", annex::FI, 3, 1, Eq::e610a, 1.485, 0, 0},
    {"FI3_610b", annex::FI, 3, 2, Eq::e610b, 1.265, 1.65, 0.99},
    {"UK_610b", annex::UK, 2, 2, Eq::e610b, 1.24875, 1.5, 0.9},
};

class CombinationFactorTest : public testing::TestWithParam<FactorCase> {};

TEST_P(CombinationFactorTest, FactorsOnEachCategory) {
  const FactorCase& c = GetParam();
  auto m = std::make_unique<Model>();
  m->safetyClass = c.safetyClass;
  m->combinationRule = c.rule;
  m->psiQ1 = 0.7f;
  m->psiQ2 = 0.6f;
  setCombinationFactors(*m, c.annex);
  const LoadFactors f = c.eq == Eq::e610    ? factorsEq610(*m)
                        : c.eq == Eq::e610a ? factorsEq610a(*m)
                                            : factorsEq610b(*m);
  // The settings are single precision: relative 1e-6.
  EXPECT_NEAR(f.design[0], c.G, 1e-6 * c.G) << "G";
  EXPECT_NEAR(f.design[1], c.Q1, 1e-6 * c.Q1) << "Q1";
  EXPECT_NEAR(f.design[2], c.Q2, 1e-6 * c.Q2) << "Q2";
  // Deflections by EN 1990 (6.14a) whatever the equation and the annex.
  EXPECT_EQ(f.deflection[0], 1);
  EXPECT_EQ(f.deflection[1], 1);
  EXPECT_NEAR(f.deflection[2], 0.6, 1e-7);
  EXPECT_FALSE(f.byCheckMark);
}

INSTANTIATE_TEST_SUITE_P(Annexes, CombinationFactorTest, testing::ValuesIn(kFactorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CombinationFactorTest, UserLoadFactorsAndBasicLoads) {
  auto m = std::make_unique<Model>();
  m->loadFactorULSG = 1.2f, m->loadFactorULSQ1 = 1.6f, m->loadFactorULSQ2 = 0.8f;
  m->loadFactorSLSG = 1.0f, m->loadFactorSLSQ1 = 0.9f, m->loadFactorSLSQ2 = 0.5f;
  m->classFactorG = 0.9, m->classFactorQ = 0.9f, m->psiQ2 = 0.7f;  // not applied
  const LoadFactors u = factorsULSSLS(*m);
  EXPECT_FLOAT_EQ(u.design[0], 1.2f);
  EXPECT_FLOAT_EQ(u.design[1], 1.6f);
  EXPECT_FLOAT_EQ(u.design[2], 0.8f);
  EXPECT_FLOAT_EQ(u.deflection[0], 1.0f);
  EXPECT_FLOAT_EQ(u.deflection[1], 0.9f);
  EXPECT_FLOAT_EQ(u.deflection[2], 0.5f);
  EXPECT_FALSE(u.byCheckMark);
  const LoadFactors b = factorsBasicLoads();
  for (int c = 0; c <= 2; ++c) {
    EXPECT_EQ(b.design[c], 1);
    EXPECT_EQ(b.deflection[c], 1);
  }
  EXPECT_TRUE(b.byCheckMark);
}

// --- the combination applies the factor of each row's category -------------

// One uniform row of 10 kN/m in z (row 2), its category and check mark
// given, under every rule with the recommended factors (psi1 0.7, psi2 0.6)
// and user factors ULS 1.2 / 1.6 / 0.8, SLS 1.0 / 0.9 / 0.5.
struct CategoryCase {
  const char* name;
  int16_t rule;
  int16_t category;
  int16_t checked;
  double fU, fS;  // by hand
};

void PrintTo(const CategoryCase& c, std::ostream* os) { *os << c.name; }

const CategoryCase kCategoryCases[] = {
    {"Eq610_G", rule::Eq610, 0, 0, 1.35, 1},
    {"Eq610_Q1", rule::Eq610, 1, 0, 1.5, 1},
    {"Eq610_Q2", rule::Eq610, 2, 0, 0.9, 0.6},
    {"Eq610_code3_takes_no_part", rule::Eq610, 3, kTrue, 0, 0},
    {"Eq610a_G", rule::Eq610a, 0, 0, 1.35, 1},
    {"Eq610a_Q1", rule::Eq610a, 1, 0, 1.05, 1},
    {"Eq610a_Q2", rule::Eq610a, 2, 0, 0.9, 0.6},
    {"Eq610b_G", rule::Eq610b, 0, 0, 1.1475, 1},
    {"Eq610b_Q1", rule::Eq610b, 1, 0, 1.5, 1},
    {"Eq610b_Q2", rule::Eq610b, 2, 0, 0.9, 0.6},
    {"UlsSls_G", rule::UlsSls, 0, 0, 1.2, 1.0},
    {"UlsSls_Q1", rule::UlsSls, 1, 0, 1.6, 0.9},
    {"UlsSls_Q2", rule::UlsSls, 2, 0, 0.8, 0.5},
    {"UlsSls_code_minus1", rule::UlsSls, -1, 0, 0, 0},
    {"Basic_checked_Q2", rule::BasicLoads, 2, kTrue, 1, 1},
    {"Basic_checked_code7", rule::BasicLoads, 7, kTrue, 1, 1},
    {"Basic_unchecked_G", rule::BasicLoads, 0, 0, 0, 0},
    {"Basic_check_mark_1_is_not_set", rule::BasicLoads, 0, 1, 0, 0},
};

class CategoryFactorTest : public testing::TestWithParam<CategoryCase> {};

TEST_P(CategoryFactorTest, UniformRowTakesTheFactorOfItsCategory) {
  const CategoryCase& c = GetParam();
  auto m = beamModel(support::PinnedPinned, 5);
  m->psiQ1 = 0.7f, m->psiQ2 = 0.6f;
  setCombinationFactors(*m, annex::EU);
  m->loadFactorULSG = 1.2f, m->loadFactorULSQ1 = 1.6f, m->loadFactorULSQ2 = 0.8f;
  m->loadFactorSLSG = 1.0f, m->loadFactorSLSQ1 = 0.9f, m->loadFactorSLSQ2 = 0.5f;
  m->combinationRule = c.rule;
  test::setUniform(*m, 2, 10);
  m->loadQCategory[2] = c.category;
  m->loadQChecked[2] = c.checked;
  calcMemberForces(*m, runMemberChecks);

  // Tolerances: single-precision results, relative 1e-6.
  const double M = c.fU * 10 * kMidMomentPerKN;
  const double w = c.fS * 10 * kMidDeflectionPerKN;
  EXPECT_NEAR(m->resultMy[25], M, 1e-6 * M + 1e-9);
  EXPECT_NEAR(m->MyEdAtPoints[5], M, 1e-6 * M + 1e-9);  // x/L = 0.5
  EXPECT_NEAR(m->resultVz[0], c.fU * 25, 1e-6 * c.fU * 25 + 1e-9);
  EXPECT_NEAR(m->VzEdAtPoints[0], c.fU * 25, 1e-6 * c.fU * 25 + 1e-9);
  EXPECT_NEAR(m->resultDz[25], w, 1e-6 * w + 1e-9);
  EXPECT_NEAR(m->qEd, c.fU * 10, 1e-6 * c.fU * 10 + 1e-9);
  EXPECT_EQ(m->resultMz[25], 0);
  EXPECT_EQ(m->resultDy[25], 0);
}

INSTANTIATE_TEST_SUITE_P(Rules, CategoryFactorTest, testing::ValuesIn(kCategoryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the combined load case --------------------------------------------------

class CombinationTest : public testing::Test {
 protected:
  void SetUp() override {
    m = beamModel(support::PinnedPinned, 5);
    m->psiQ1 = 0.7f, m->psiQ2 = 0.7f;
    setCombinationFactors(*m, annex::EU);
  }
  std::unique_ptr<Model> m;
};

TEST_F(CombinationTest, Eq610PermanentUniformLoad) {
  // 1.35 x 10 x 25 / 8 = 42.1875 kNm; qEd = 13.5 kN/m; deflection unfactored.
  test::setUniform(*m, 1, 10);
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->resultMy[25], 42.1875, 1e-4);
  EXPECT_NEAR(m->qEd, 13.5, 1e-5);
  EXPECT_NEAR(m->resultDz[25], 38.7525, 1e-3);
  EXPECT_FLOAT_EQ(m->resultDz[25], m->uniformLoadDz[1][25]);
}

TEST_F(CombinationTest, Eq610SecondaryVariableLoadIgnoresPsi1) {
  // 1.5 x 0.7 x 31.25 = 32.8125 kNm; deflection 0.7 x 38.7525 = 27.12675.
  test::setUniform(*m, 1, 10);
  m->loadQCategory[1] = kCategoryQ2;
  m->psiQ1 = 0.2f;
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->resultMy[25], 32.8125, 1e-4);
  EXPECT_NEAR(m->resultDz[25], 27.12675, 1e-3);
}

TEST_F(CombinationTest, AxialLoadsAndQEdUnderEq610b) {
  // xi gammaG = 0.85 x 1.35 = 1.1475: N = 114.75 kN, qEd = 11.475 kN/m; a
  // Q1 tension of -20 kN adds 1.5 x -20 = -30: NEd = 84.75 kN.
  m->combinationRule = rule::Eq610b;
  m->loadNValue[1] = 100;
  m->loadNValue[2] = -20;
  m->loadNCategory[2] = 1.0f;
  test::setUniform(*m, 1, 10);
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->NEd, 84.75, 1e-4);
  EXPECT_NEAR(m->qEd, 11.475, 1e-5);
  EXPECT_NEAR(m->resultDz[25], 38.7525, 1e-3);  // factor 1 on G
}

TEST_F(CombinationTest, FavourablePermanentLoadTakesTheSameFactor) {
  m->loadNValue[1] = -50;  // tension: 1.35 x -50 = -67.5 kN
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->NEd, -67.5, 1e-5);
}

TEST_F(CombinationTest, SwedishEq610aHoldsPermanentLoadsOnlyButDeflectionsAll) {
  // Sweden, class 3: 6.10a = 1.35 G. G 10, Q1 6, Q2 4 kN/m: design
  // 13.5 kN/m (42.1875 kNm); deflection (10 + 6 + 0.7 x 4) = 18.8 kN/m,
  // 18.8 x 3.87525 = 72.8547 mm.
  m->safetyClass = 3;
  setCombinationFactors(*m, annex::SW);
  m->combinationRule = rule::Eq610a;
  test::setUniform(*m, 1, 10);
  test::setUniform(*m, 2, 6);
  m->loadQCategory[2] = kCategoryQ1;
  test::setUniform(*m, 3, 4);
  m->loadQCategory[3] = kCategoryQ2;
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->resultMy[25], 42.1875, 1e-4);
  EXPECT_NEAR(m->qEd, 13.5, 1e-5);
  EXPECT_NEAR(m->resultDz[25], 18.8 * kMidDeflectionPerKN, 1e-3);
}

TEST_F(CombinationTest, EveryGroupAtStationsAndPoints) {
  // Rule 0, recommended: a Q1 point load of 8 kN in y at 2 m (x1.5 = 12),
  // a G couple of 6 kNm about y at 2.5 m (x1.35 = 8.1), a Q2 trapezoid in
  // z of 4 kN/m over 0..5 m (x1.05 = 4.2 kN/m).
  test::setPM(*m, 1, 0, 8, 2, kDirectionY);
  m->loadPMCategory[1] = kCategoryQ1;
  test::setPM(*m, 2, 1, 6, 2.5f, kDirectionZ);
  test::setTrapezoid(*m, 1, 4, 4, 0, 5);
  m->loadQtCategory[1] = 2.0f;
  calcMemberForces(*m, runMemberChecks);

  // Point load in y: Vy = 12 x 3 / 5 = 7.2 left of the load, Mz(2 m) =
  // 12 x 2 x 3 / 5 = 14.4 kNm at station 20 and at the even point x/L 0.4.
  EXPECT_NEAR(m->resultVy[0], 7.2, 1e-5);
  EXPECT_NEAR(m->resultMz[20], 14.4, 1e-4);
  EXPECT_NEAR(m->VyEdAtPoints[0], 7.2, 1e-5);
  EXPECT_NEAR(m->MzEdAtPoints[4], 14.4, 1e-4);
  // z plane: couple, -8.1 x / L left of 2.5 m and a step of +8.1 there;
  // trapezoid 4.2 x 5^2 / 8 = 13.125 at mid-span. At x = 1 m (station 10,
  // point 2): 4.2 (5 x 1 - 1) / 2 - 8.1 / 5 = 8.4 - 1.62 = 6.78 kNm.
  EXPECT_NEAR(m->resultMy[10], 6.78, 1e-3);
  EXPECT_NEAR(m->MyEdAtPoints[2], 6.78, 1e-3);
  // Vz(0) = 4.2 x 2.5 - 8.1 / 5 = 10.5 - 1.62 = 8.88 kN.
  EXPECT_NEAR(m->resultVz[0], 8.88, 1e-3);
  EXPECT_NEAR(m->VzEdAtPoints[0], 8.88, 1e-3);
  EXPECT_EQ(m->qEd, 0);  // no uniform row: trapezoids do not count
}

TEST_F(CombinationTest, ACoupleRowTakesOnlyItsCoupleResults) {
  // The row was a force before: its force results stay in the point-load
  // arrays, but the combination takes the row as the couple it is now.
  m->combinationRule = rule::BasicLoads;
  test::setPM(*m, 1, 0, 20, 2);
  m->loadPMChecked[1] = kTrue;
  calcMemberForces(*m, runMemberChecks);
  m->loadPMKind[1] = 1;
  calcMemberForces(*m, runMemberChecks);
  ASSERT_NE(m->pointLoadMy[1][20], 0);
  // Couple of 20 kNm at 2 m: M(x) = -20 x / 5 left of it, so M(1 m) = -4.
  EXPECT_NEAR(m->resultMy[10], -4, 1e-5);
  EXPECT_NEAR(m->resultVz[0], -4, 1e-5);
}

TEST_F(CombinationTest, QEdCountsUniformRowsInBothPlanesNotTrapezoids) {
  test::setUniform(*m, 1, 2, kDirectionY);
  test::setUniform(*m, 2, 3, kDirectionZ);
  test::setTrapezoid(*m, 1, 9, 9, 0, 5);
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->qEd, 1.35 * 5, 1e-5);
}

TEST_F(CombinationTest, BasicLoadsTakeTheCheckedRowsUnfactored) {
  // Self weight 0.5 kN/m (g = 50 kg/m) checked by the analysis when it is
  // included; row 1 (4 kN/m, Q2) checked; row 2 not; trapezoid row 3 in z
  // checked, the uniform row 3 of the same number in y and not checked.
  m->combinationRule = rule::BasicLoads;
  m->g = 50;
  test::setUniform(*m, 1, 4);
  m->loadQCategory[1] = kCategoryQ2;
  m->loadQChecked[1] = kTrue;
  test::setUniform(*m, 2, 100);
  test::setUniform(*m, 3, 7, kDirectionY);
  test::setTrapezoid(*m, 3, 2, 2, 0, 5);
  m->loadQtChecked[3] = kTrue;
  m->loadNValue[1] = 30;
  m->loadNCategory[1] = 2.0f;
  m->loadNChecked[1] = kTrue;

  m->includeSelfweight = 0;
  calcMemberForces(*m, runMemberChecks);
  // 4 + 2 = 6 kN/m: M = 18.75 kNm, V(0) = 15 kN; qEd = 4 (trapezoid no).
  EXPECT_NEAR(m->resultMy[25], 6 * kMidMomentPerKN, 1e-4);
  EXPECT_NEAR(m->MyEdAtPoints[5], 6 * kMidMomentPerKN, 1e-4);
  EXPECT_NEAR(m->VzEdAtPoints[0], 15, 1e-4);
  // The trapezoid acts as 20 strip forces: its deflection is its own.
  EXPECT_NEAR(m->resultDz[25], 4 * kMidDeflectionPerKN + m->trapezoidalLoadDz[3][25], 1e-4);
  EXPECT_NEAR(m->trapezoidalLoadDz[3][25], 2 * kMidDeflectionPerKN, 0.01 * 2 * kMidDeflectionPerKN);
  EXPECT_NEAR(m->qEd, 4, 1e-6);
  EXPECT_NEAR(m->NEd, 30, 1e-6);
  EXPECT_EQ(m->resultMz[25], 0);

  m->includeSelfweight = 1;
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->resultMy[25], 6.5 * kMidMomentPerKN, 1e-4);
  EXPECT_NEAR(m->qEd, 4.5, 1e-6);
}

TEST_F(CombinationTest, LoadsTheFamilyCannotCarryAreNotCombined) {
  // HSQ section: no axial load, no load in y, though the user's rows hold
  // them; the load in z stays.
  m->sectionType = section::HSQSym;
  m->loadNValue[1] = 100;
  test::setUniform(*m, 1, 5, kDirectionY);
  test::setUniform(*m, 2, 10, kDirectionZ);
  calcMemberForces(*m, runMemberChecks);
  EXPECT_EQ(m->NEd, 0);
  EXPECT_NEAR(m->qEd, 13.5, 1e-5);
  EXPECT_EQ(m->resultMz[25], 0);
  EXPECT_NEAR(m->resultMy[25], 42.1875, 1e-4);
  EXPECT_EQ(m->loadNValue[1], 100);
}

TEST_F(CombinationTest, PointsBeyondTheLastAreZero) {
  // First with a load inside the span (13 points), then without: the
  // combination clears the places 11 to 50 that the first left.
  test::setUniform(*m, 1, 10);
  test::setPM(*m, 1, 0, 10, 2);
  calcMemberForces(*m, runMemberChecks);
  ASSERT_EQ(m->lastCalcPoint, 12);
  ASSERT_NE(m->VzEdAtPoints[11], 0);
  m->loadPMValue[1] = 0;
  m->loadPMX[1] = 0;
  calcMemberForces(*m, runMemberChecks);
  ASSERT_EQ(m->lastCalcPoint, 10);
  for (int k = 11; k <= 50; ++k) {
    EXPECT_EQ(m->VzEdAtPoints[k], 0) << k;
    EXPECT_EQ(m->MyEdAtPoints[k], 0) << k;
  }
}

// The recalculation takes a raised divide-by-zero, invalid or overflow flag
// for a failure: none may come from the combinations, the extremes, the
// moment shapes or the deflection check, nor from end-force mode with its
// ends at 0 (psi 0 / 0, alpha 0 / 0).
TEST_F(CombinationTest, RaisesNoFloatingPointFault) {
  for (int16_t c = 0; c <= 5; ++c) {
    for (int16_t r = 0; r <= 5; ++r) {
      auto b = beamModel(c, 5, 30);
      b->psiQ1 = 0.7f, b->psiQ2 = 0.7f;
      setCombinationFactors(*b, annex::EU);
      b->combinationRule = r;
      test::setUniform(*b, 1, 10);
      test::setPM(*b, 1, 1, 5, 2.5f, kDirectionY);
      b->loadPMCategory[1] = kCategoryQ1;
      b->loadQChecked[1] = kTrue;
      std::feclearexcept(FE_ALL_EXCEPT);
      // The analysis alone: the beam has no section for the member checks.
      calcMemberForces(*b, [](Model&) {});
      EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW))
          << "case " << c << " rule " << r;
    }
    auto e = beamModel(c, 5, 30);
    e->loadMode = kLoadModeEndForces;
    std::feclearexcept(FE_ALL_EXCEPT);
    calcMemberForces(*e, runMemberChecks);
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW))
        << "end forces, case " << c;
  }
}

TEST_F(CombinationTest, RuleOutsideTheListIsRefused) {
  // No combination: the results of the previous analysis must not stand.
  test::setUniform(*m, 1, 10);
  m->combinationRule = 6;
  EXPECT_THROW(calcMemberForces(*m, runMemberChecks), CalcFailure);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
