#include "checks/result_row.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "model/model.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class ResultRowTest : public testing::Test {
 protected:
  void SetUp() override {
    m = std::make_unique<Model>();
    m->IRLimit = 1.0f;
  }
  // The texts of a row as the run formats them.
  ResultRow texts(const CheckRow& row) const { return rowTexts(*m, row); }
  std::unique_ptr<Model> m;
};

TEST_F(ResultRowTest, WithinTheLimit) {
  // NEd = 100 kN, NRd = 400 kN: 0.25.
  const ResultRow row =
      texts(resultRow(0.25, "IR = NEd/NRd = ", "100.0/400.0 = ", " (Ch 6.2.4)"));
  EXPECT_EQ(row[0], "");
  EXPECT_EQ(row[1], "IR = NEd/NRd = ");
  EXPECT_EQ(row[2], "100.0/400.0 = ");
  EXPECT_EQ(row[3], "0.25");
  EXPECT_EQ(row[4], " < 1.0 (Ch 6.2.4)");
  EXPECT_EQ(resultColor(*m, 0.25), kColorGreen);
}

TEST_F(ResultRowTest, BeyondTheLimitSaysSo) {
  const ResultRow row =
      texts(resultRow(1.2, "IR = My,Ed/My,Rd = ", "120.0/100.0 = ", " (0.50L; Ch 6.2.5)"));
  EXPECT_EQ(row[3], "1.20");
  EXPECT_EQ(row[4], " > 1.0 (0.50L; Ch 6.2.5)");
  EXPECT_EQ(resultColor(*m, 1.2), kColorRed);
}

TEST_F(ResultRowTest, LimitItselfIsWithin) {
  EXPECT_EQ(limitComparison(*m, 1.0), " < 1.0");
  EXPECT_EQ(resultColor(*m, 1.0), kColorGreen);
  // Shown as 1.00 but above the limit: red, and " > ".
  EXPECT_EQ(limitComparison(*m, 1.004), " > 1.0");
  EXPECT_EQ(resultColor(*m, 1.004), kColorRed);
  m->IRLimit = 0.9f;
  EXPECT_EQ(limitComparison(*m, 0.95), " > 0.9");
}

// No row shows a ratio above that of a resistance used up, 999.99: a
// resistance that the actions leave as a residue (1e-13 kNm) would print
// fifteen digits. A ratio past it reads "> 999.99" (its row stores
// 999.99); 999.99 itself, a resistance used up, and below it the ratio.
// Not a number stays as it is, red.
TEST_F(ResultRowTest, NoRowShowsARatioAboveThatOfAResistanceUsedUp) {
  CheckRow row = resultRow(5.08998621069312e14, "IR = My,Ed/MN,y,Rd = ", "10.0/0.0 = ",
                           " (0.50L; Ch 6.2.9)");
  EXPECT_EQ(texts(row)[3], "> 999.99");
  EXPECT_EQ(texts(row)[4], " > 1.0 (0.50L; Ch 6.2.9)");
  setRowRatio(row, 1000.0, " (Ch 6.3.3)");
  EXPECT_EQ(texts(row)[3], "> 999.99");
  setRowRatio(row, kNoResistanceRatio, " (Ch 6.3.3)");
  EXPECT_EQ(texts(row)[3], "999.99");
  setRowRatio(row, 999.98, " (Ch 6.3.3)");
  EXPECT_EQ(texts(row)[3], "999.98");
  EXPECT_TRUE(std::isnan(shownRatio(std::numeric_limits<double>::quiet_NaN())));

  // A section row keeps what it shows; a later check at the same ratio
  // shown leaves it to the earlier one.
  m->sectionRow2IR = 0;
  raiseRow(*m, sectionRow2(*m), 1e14, "first", "a", "");
  EXPECT_FLOAT_EQ(static_cast<float>(m->sectionRow2IR), 999.99f);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow2Text[3], "> 999.99");
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
  raiseRow(*m, sectionRow2(*m), 1e15, "second", "b", "");
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow2Text[1], "first");
}

// A ratio that cannot be a utilisation (below 0, or not a number) never
// shows as a pass; 0 itself is within the limit.
TEST_F(ResultRowTest, ANegativeOrUndefinedRatioIsNoPass) {
  EXPECT_EQ(resultColor(*m, 0.0), kColorGreen);
  for (double IR : {-24.54, -0.0001, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(IR);
    EXPECT_EQ(resultColor(*m, IR), kColorRed);
    EXPECT_EQ(limitComparison(*m, IR), " > 1.0");
  }
}

TEST_F(ResultRowTest, CompletingARowWrittenBefore) {
  // Buckling rows write the ratio with its " = " in element 3.
  CheckRow row;
  row.formula = "IR = NEd/Nb,y,Rd ";
  row.numbers = "100.0/523.4";
  setRowRatio(row, 0.19106, " (Ch 6.3.1)", " = ");
  ResultRow shown = texts(row);
  EXPECT_EQ(shown[1], "IR = NEd/Nb,y,Rd ");
  EXPECT_EQ(shown[3], " = 0.19");
  EXPECT_EQ(shown[4], " < 1.0 (Ch 6.3.1)");
  // A row emptied shows nothing; so do texts emptied.
  clearRow(row);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(texts(row)[i], "") << i;
  clearRow(shown);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(shown[i], "") << i;
}

// A check the program does not make: the statement in place of the ratio,
// red, no IR, so that it fails the member without entering sectionIRMax.
TEST_F(ResultRowTest, ARowThatStatesACheckNotMade) {
  const ResultRow row =
      texts(notCheckedRow("not checked", "IR = formula: ", "12.3", " (Ch 6.3.3)"));
  EXPECT_EQ(row[1], "IR = formula: ");
  EXPECT_EQ(row[2], "12.3");
  EXPECT_EQ(row[3], "not checked");
  EXPECT_EQ(row[4], " (Ch 6.3.3)");
  EXPECT_TRUE(rowShown(row));
  EXPECT_TRUE(rowShown(texts(notCheckedRow("Lateral loads/end moments not checked"))));
  EXPECT_FALSE(rowShown(ResultRow{}));
}

// The numbers of a row give its printed ratio: a value whose rounding
// would move the row off its ratio prints with the digits it needs, the
// others with their pattern's. The flat bar's Nb,z,Rd of 1.746 kN under
// 270 kN: 270 / 1.746 = 154.639, printed 154.64; "270.0/1.7" read 158.82,
// "270.0/1.75" 154.29, "270.0/1.746" 154.639.
TEST_F(ResultRowTest, AValueTakesTheDigitsItsRowNeeds) {
  const double NbRd = 1.7460;
  const ResultRow row = texts(resultRow(270.0 / NbRd, "IR = NEd/Nb,z,Rd = ",
                                        rowNumber(270.0) + "/" + rowNumber(NbRd) + " = ", ""));
  EXPECT_EQ(row[2], "270.0/1.746 = ");
  EXPECT_EQ(row[3], "154.64");
  // A row that its patterns already give keeps them: 100 / 400 = 0.25.
  const ResultRow plain = texts(
      resultRow(0.25, "IR = NEd/NRd = ", rowNumber(100.0) + "/" + rowNumber(400.0) + " = ", ""));
  EXPECT_EQ(plain[2], "100.0/400.0 = ");
  // The deflection line: 0.08 mm against 16.667 mm is 0.0048, printed 0.00;
  // 0.1/16.7 would read 0.006 (0.01), 0.08/16.7 reads 0.0048.
  const ResultRow small = texts(resultRow(0.08 / 16.6667, "IR = dz/dz,max = ",
                                          rowNumber(0.08) + "/" + rowNumber(16.6667) + " = ", ""));
  EXPECT_EQ(small[2], "0.08/16.7 = ");
  EXPECT_EQ(small[3], "0.00");
}

// To the last digit: the numbers, keyed in as printed and rounded as the
// ratio is printed, give the printed ratio. Coming within half a unit of
// its last digit and a millionth of the ratio is not enough: a reader gets
// the next digit. Each value takes the digits that give it.
struct LastDigitCase {
  const char* name;
  double a, b;      // the row "a/b = "
  bool single;      // IR kept in single precision, as a deflection row's
  const char* numbers;
  const char* ratio;
};
void PrintTo(const LastDigitCase& c, std::ostream* os) { *os << c.name; }

class RowsToTheLastDigit : public testing::TestWithParam<LastDigitCase> {};

TEST_P(RowsToTheLastDigit, GiveThePrintedRatio) {
  const LastDigitCase& c = GetParam();
  auto m = std::make_unique<Model>();
  m->IRLimit = 1.0f;
  const double IR = c.single ? double(static_cast<float>(c.a / c.b)) : c.a / c.b;
  const ResultRow row = rowTexts(
      *m, resultRow(IR, "IR = a/b = ", rowNumber(c.a) + "/" + rowNumber(c.b) + " = ", ""));
  EXPECT_EQ(row[2], c.numbers);
  EXPECT_EQ(row[3], c.ratio);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowsToTheLastDigit,
    testing::Values(
        // NEd 1553.5 kN over NRd 17.733472 kN: 87.6027, printed 87.60.
        // "1553.5/17.733" reads 87.60503, which rounds to 87.61;
        // 1553.5 / 17.7335 = 87.60256 rounds to 87.60.
        LastDigitCase{"Resistance", 1553.5, 17.733472, false, "1553.5/17.7335 = ", "87.60"},
        // Deflections (single precision) of 2427.4428 mm against L/300 =
        // 45.3 mm: 53.58593, printed 53.59; "2427.4/45.3" reads 53.58499
        // (53.58); 2427.44 / 45.3 = 53.58587.
        LastDigitCase{"DeflectionA", 2427.4428, 45.3, true, "2427.44/45.3 = ", "53.59"},
        // 9603.3293 mm against L/250 = 17.56 mm: 546.88664, printed 546.89;
        // "9603.3/17.56" reads 546.88497 (546.88); 9603.33 / 17.56 =
        // 546.88667.
        LastDigitCase{"DeflectionB", 9603.3293, 17.56, true, "9603.33/17.56 = ", "546.89"},
        // 16068.4325 mm against L/300 = 18.62 mm: 862.96630, printed
        // 862.97; "16068.4/18.62" reads 862.96455 (862.96); 16068.43 /
        // 18.62 = 862.96617.
        LastDigitCase{"DeflectionC", 16068.4325, 18.62, true, "16068.43/18.62 = ", "862.97"}),
    [](const testing::TestParamInfo<LastDigitCase>& info) { return std::string(info.param.name); });

// Decimal comma, a negative value after a sign and a ratio capped at that
// of a resistance used up.
TEST_F(ResultRowTest, SettledNumbersKeepTheirSeparatorAndSigns) {
  m->decimalComma = 1;
  // 1.0 + (-0.25) / 0.5 = 0.5: "+-0,25" prints "-0,25".
  const ResultRow row = texts(resultRow(
      0.5, "IR = a+b/c = ",
      rowNumber(1.0) + "+" + rowNumber(-0.25, "0.00") + "/" + rowNumber(0.5) + " = ", ""));
  EXPECT_EQ(row[2], "1,0-0,25/0,5 = ");
  EXPECT_EQ(row[3], "0,50");
  // A ratio past 999.99 whose numbers are no formula of it (5 / 0.001 is
  // 5000, not 1e9): "> 999,99" and its patterns' digits.
  const ResultRow capped =
      texts(resultRow(1e9, "IR = NEd/NRd = ", rowNumber(5.0) + "/" + rowNumber(0.001) + " = ", ""));
  EXPECT_EQ(capped[2], "5,0/0,0 = ");
  EXPECT_EQ(capped[3], "> 999,99");
  // A resistance used up (the ratio 999.99 itself): 999,99.
  const ResultRow usedUp = texts(resultRow(kNoResistanceRatio, "IR = NEd/NRd = ",
                                           rowNumber(5.0) + "/" + rowNumber(0.0) + " = ", ""));
  EXPECT_EQ(usedUp[2], "5,0/0,0 = ");
  EXPECT_EQ(usedUp[3], "999,99");
}

// A ratio past 999.99 reads true: "> 999.99", and numbers that give the
// ratio itself to three significant digits (half a unit of the third,
// and above 999.99), so that a reader recomputes it. An IPE column of
// 150 m: NEd = 292.5 kN over Nb,z,Rd = 0.2588 kN is 1130.22; "292.5/0.3"
// read 975.0 (below the 999.99 beside it), "292.5/0.26" 1125.0 (5.2 off,
// more than the 5 of half a unit of the third digit), "292.5/0.259"
// 1129.34 (0.88 off). A bending ratio 1000000 / 447.1 = 2236.64 needs no
// further digit.
TEST_F(ResultRowTest, ARatioPastTheCapReadsTrue) {
  const double NbRd = 0.2588;
  const RowText numbers = rowNumber(292.5) + "/" + rowNumber(NbRd) + " = ";
  const ResultRow row =
      texts(resultRow(292.5 / NbRd, "IR = NEd/Nb,z,Rd = ", numbers, " (Ch 6.3.1)"));
  EXPECT_EQ(row[2], "292.5/0.259 = ");
  EXPECT_EQ(row[3], "> 999.99");
  EXPECT_EQ(row[4], " > 1.0 (Ch 6.3.1)");

  const ResultRow bending =
      texts(resultRow(1e6 / 447.1, "IR = My,Ed/My,Rd = ",
                      rowNumber(1e6) + "/" + rowNumber(447.1) + " = ", " (0.00L; Ch 6.2.5)"));
  EXPECT_EQ(bending[2], "1000000.0/447.1 = ");
  EXPECT_EQ(bending[3], "> 999.99");

  // A section row raised past the cap stores 999.99, red, and is settled
  // for the ratio itself when its points are done; a later check of a
  // larger ratio does not take it (both store 999.99).
  m->sectionRow3IR = 0;
  raiseRow(*m, sectionRow3(*m), 292.5 / NbRd, "IR = NEd/Nb,z,Rd = ", numbers, " (Ch 6.3.1)");
  raiseRow(*m, sectionRow3(*m), 1e6 / 447.1, "IR = My,Ed/My,Rd = ", "other", "");
  EXPECT_FLOAT_EQ(static_cast<float>(m->sectionRow3IR), 999.99f);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow3Text[1], "IR = NEd/Nb,z,Rd = ");
  EXPECT_EQ(m->sectionRow3Text[2], "292.5/0.259 = ");
  EXPECT_EQ(m->sectionRow3Text[3], "> 999.99");
  EXPECT_EQ(m->sectionRow3Text[4], " > 1.0 (Ch 6.3.1)");
  EXPECT_EQ(m->sectionRow3Color, kColorRed);
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(m->sectionRow3Text[i].find_first_of("\x1b\x1c\x1d\x1e\x1f"), std::string::npos)
        << i;
}

// A row completed after it was settled (the axial term of (6.61), then its
// moments) is settled again as one formula: 100 / 523.4 = 0.19106, printed
// 0.19; then + 1.00 x 1.0 / 0.96 = 1.04167, 1.23273 in all, printed 1.23.
// With the pattern's "1.0" for 0.96 the row would read 1.1911; "0.96"
// gives 1.23273.
TEST_F(ResultRowTest, ARowCompletedLaterIsSettledAsAWhole) {
  CheckRow row;
  row.formula = "IR = NEd/Nb,y,Rd";
  row.numbers = rowNumber(100.0) + "/" + rowNumber(523.4);
  setRowRatio(row, 100.0 / 523.4, " (Ch 6.3.1)", " = ");
  EXPECT_EQ(texts(row)[2], "100.0/523.4");
  row.numbers += "+" + rowNumber(1.0, "0.00") + "*" + rowNumber(1.0) + "/" + rowNumber(0.96);
  const double IR = 100.0 / 523.4 + 1.0 / 0.96;
  setRowRatio(row, IR, " (Ch 6.3.3)", " = ");
  const ResultRow shown = texts(row);
  EXPECT_EQ(shown[2], "100.0/523.4+1.00*1.0/0.96");
  EXPECT_EQ(shown[3], " = 1.23");
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(shown[i].find_first_of("\x1c\x1d\x1e\x1f"), std::string::npos) << shown[i];
}

// A term after another in a row's numbers: its own minus sign instead of
// "+" ("-57.0", not "+-57.0"), and a minus before a negative value reads
// "+".
TEST(RowNumbers, ANegativeTermKeepsItsOwnSign) {
  EXPECT_EQ(settledNumbers("+" + rowNumber(57.0), std::nullopt, '.'), "+57.0");
  EXPECT_EQ(settledNumbers("+" + rowNumber(-57.0), std::nullopt, '.'), "-57.0");
  EXPECT_EQ(settledNumbers("+" + rowNumber(0.0), std::nullopt, '.'), "+0.0");
  EXPECT_EQ(settledNumbers("10.0-" + rowNumber(-57.0), std::nullopt, '.'), "10.0+57.0");
}

// Settling tries the printed numbers of a row whose product overflows
// (1e200 x 1e200 past the largest double, 1.8e308): the tries raise the
// overflow flag, which must not reach the run (a raised flag ends it as a
// fault), and a flag the run had raised before stays raised.
TEST(RowNumbers, SettlingLeavesTheRunsFloatingPointFlagsAsTheyWere) {
  std::feclearexcept(FE_ALL_EXCEPT);
  std::feraiseexcept(FE_DIVBYZERO);
  const std::string settled =
      settledNumbers(rowNumber(1e200) + "*" + rowNumber(1e200) + " = ", 1.0, '.');
  EXPECT_FALSE(settled.empty());
  EXPECT_NE(std::fetestexcept(FE_DIVBYZERO), 0);
  EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_INVALID), 0);
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
