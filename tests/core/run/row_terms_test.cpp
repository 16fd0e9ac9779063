// The reader of a result row as its formula (tests/support/row_terms.h),
// on which the continuity property rests: each row the program writes,
// its value, terms and the move a change of one action gives through its
// numbers, worked by hand.
#include "support/row_terms.h"

#include <gtest/gtest.h>

namespace membrix::test {
namespace {
namespace MEMBRIX_UNITY_ID {

TEST(RowTerms, ReadsTheLinearSumAndMovesItByEachTermsResistance) {
  const auto f = RowFormula::read("IR = NEd/NRd+My,Ed/My,Rd = ", "1251.5/6139.7+649.1/772.1 = ");
  ASSERT_TRUE(f);
  // 1251.5 / 6139.7 + 649.1 / 772.1 = 0.203837 + 0.840694 = 1.044531
  EXPECT_NEAR(f->value(), 1.044531, 1e-6);
  ASSERT_EQ(f->terms().size(), 2u);
  EXPECT_TRUE(f->terms()[0].has(Action::N));
  EXPECT_TRUE(f->terms()[1].has(Action::My));
  EXPECT_DOUBLE_EQ(f->terms()[1].load, 649.1);
  ActionChange dN;
  dN.N = 1;
  EXPECT_NEAR(f->moveBy(dN), 1 / 6139.7, 1e-10);  // 1.6287e-4
  ActionChange dMy;
  dMy.My = 0.1;
  EXPECT_NEAR(f->moveBy(dMy), 0.1 / 772.1, 1e-10);  // 1.2952e-4
}

TEST(RowTerms, ReadsThePowersOfTheBiaxialCriterion) {
  const auto f = RowFormula::read("IR = [My,Ed/My,Rd]^alfa + [Mz,Ed/Mz,Rd]^beta = ",
                                  "[8.4/1357.3]^2.00+(38.9/463.7)^1.00 = ");
  ASSERT_TRUE(f);
  ASSERT_EQ(f->terms().size(), 2u);
  // [8.4 / 1357.3]^2: base 0.0061888, exponent 2
  EXPECT_NEAR(f->terms()[0].base, 0.0061888, 1e-7);
  EXPECT_DOUBLE_EQ(f->terms()[0].exponent, 2);
  EXPECT_DOUBLE_EQ(f->terms()[1].exponent, 1);
  ActionChange dMz;
  dMz.Mz = 0.1;
  EXPECT_NEAR(f->moveBy(dMz), 0.1 / 463.7, 1e-10);  // 2.1566e-4
  // My shown 8.4 may be up to 8.45: (8.55^2 - 8.45^2) / 1357.3^2 = 1.7 /
  // 1842263 = 9.228e-7, the largest move of the square.
  ActionChange dMy;
  dMy.My = 0.1;
  EXPECT_NEAR(f->moveBy(dMy), 1.7 / (1357.3 * 1357.3), 1e-12);
}

TEST(RowTerms, NamesTheFactorsOfTheBucklingRows) {
  const auto f = RowFormula::read("IR = kyy*My,Ed/(xLT*My,Rd)  + kyz*Mz,Ed/Mz,Rd ",
                                  "0.91*22.6/(1.00*29.5)+0.24*7.9/14.6");
  ASSERT_TRUE(f);
  ASSERT_EQ(f->terms().size(), 2u);
  // 0.91 x 22.6 / 29.5 + 0.24 x 7.9 / 14.6 = 0.697153 + 0.129863 = 0.827016
  EXPECT_NEAR(f->value(), 0.827016, 1e-6);
  EXPECT_TRUE(f->terms()[0].named("xLT"));
  EXPECT_EQ(f->terms()[0].names.front(), "kyy");
  EXPECT_DOUBLE_EQ(f->terms()[0].numbers.front(), 0.91);
  // A resistance moved by 1 %: 0.697153 x (1 / 0.99 - 1) = 0.007042 one way,
  // 0.697153 x (1 - 1 / 1.01) = 0.006903 the other: the larger.
  const double move = f->moveByNumbers(
      [](const std::string& name, double value) { return name == "My,Rd" ? 0.01 * value : 0.0; });
  EXPECT_NEAR(move, 0.697153 * (1 / 0.99 - 1), 1e-6);
}

TEST(RowTerms, ReadsBothFormulasOfOneRatioAndLeavesRowsWithoutOne) {
  const auto both = RowFormula::read("IR = My,Ed/MN,y,Rd = Mz,Ed/MN,z,Rd = ",
                                     "0.01/0.2 = 17.5/377.0 = ");
  ASSERT_TRUE(both);
  EXPECT_EQ(both->formulas(), 2u);
  EXPECT_TRUE(both->has(Action::My));
  EXPECT_TRUE(both->has(Action::Mz));
  // A resistance used up (0.0) divides by 0: no value, no formula.
  EXPECT_FALSE(RowFormula::read("IR = My,Ed/MV,y,Rd = ", "0.1/0.0 = "));
  // Numbers that do not pair with the formula's symbols.
  EXPECT_FALSE(RowFormula::read("IR = NEd/NRd = ", "1.0/2.0+3.0 = "));
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::test
