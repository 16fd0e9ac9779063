// The designations of the I, channel, angle and flat-bar blocks from the
// table row or the dimensions, one case a row.
#include "reports/designations.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/errors.h"
#include "model/model.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// Checks the short section names that the reports print, by filling a bare model and comparing the
// returned text character for character. A case pairs a setter with the designation function to
// call and the text expected, and one parameterised test runs both tables of cases. No calculation
// runs in between, so a setter has to fill the very fields its designation function reads. A
// separate test at the end covers row numbers outside a table, which must throw.
struct DesignationCase {
  const char* name;
  // Runs on a newly made model, so a field it leaves alone keeps the model's initial value; the
  // cases that fill row 0 without choosing a row rely on that.
  std::function<void(Model&)> set;
  // A plain function pointer, so functions for different section families can share one table and
  // one test body.
  std::string (*designation)(const Model&);
  const char* text;

  // gtest finds this by argument-dependent lookup and names the case in its messages instead of
  // dumping the struct's bytes.
  friend void PrintTo(const DesignationCase& c, std::ostream* os) { *os << c.name; }
};

class DesignationTest : public ::testing::TestWithParam<DesignationCase> {};

TEST_P(DesignationTest, ReadsAsTheReportPrintsIt) {
  // A new model for every case, so no row, type or decimal sign carries over from the case before.
  auto m = std::make_unique<Model>();
  GetParam().set(*m);
  EXPECT_EQ(GetParam().designation(*m), GetParam().text);
}

// Fills columns 1 to 3 of a row, the ones a three-number designation is made of. The parameter
// type fixes the table's size, so a table of other dimensions does not compile here.
void threeNumbers(SectionTable<85, 19>& t, int row, float a, float b, float c) {
  t[row][1] = a, t[row][2] = b, t[row][3] = c;
}

// The name of a case becomes part of the gtest name: keep it unique within its suite and free of
// blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesignationTest,
    ::testing::Values(
        // "00": every digit and at least two, no blank after the letters.
        DesignationCase{"HEB1000", [](Model& m) {
                          // Row 3 instead of 0, so the text comes out right only if the chosen row
                          // is followed.
                          m.sectionType = section::HEB, m.rowHEB = 3, m.tableHEB[3][1] = 1000;
                        }, designationI, "HEB1000"},
        DesignationCase{"IPE80", [](Model& m) {
                          m.sectionType = section::IPE, m.tableIPE[0][1] = 80;
                        }, designationI, "IPE80"},
        DesignationCase{"IPE08", [](Model& m) {
                          // A single digit is padded: 8 reads "08".
                          m.sectionType = section::IPE, m.tableIPE[0][1] = 8;
                        }, designationI, "IPE08"},
        DesignationCase{"WeldedI", [](Model& m) {
                          m.sectionType = section::IDoubleSym;
                          m.h = 300, m.b = 200, m.tw = 8, m.tf = 12;
                        }, designationI, "I 300x200x8x12"},
        DesignationCase{"WeldedIComma", [](Model& m) {
                          // The comma replaces the point in 7.5 only; whole numbers print without
                          // decimals.
                          m.sectionType = section::IDoubleSym, m.decimalComma = kTrue;
                          m.h = 300, m.b = 200, m.tw = 7.5f, m.tf = 12;
                        }, designationI, "I 300x200x7,5x12"},
        DesignationCase{"UB", [](Model& m) {
                          m.sectionType = section::UB, m.britishIProfileType = 1, m.rowUB = 2;
                          threeNumbers(m.tableUB, 2, 914, 419, 388);
                        }, designationI, "UB 914x419x388"},
        DesignationCase{"BritishSeriesUnknown", [](Model& m) {
                          // A series number with no table of its own gives an empty text, not an
                          // exception.
                          m.sectionType = section::UB, m.britishIProfileType = 4;
                        }, designationI, ""},
        DesignationCase{"J", [](Model& m) {
                          m.sectionType = section::J, m.tableJ[0][1] = 203.2f;
                          m.tableJ[0][2] = 101.6f, m.tableJ[0][3] = 25;
                        }, designationI, "J 203.2x101.6x25"},
        DesignationCase{"UPE80", [](Model& m) {
                          m.sectionType = section::UPE, m.tableUPE[0][1] = 80;
                        }, designationChannel, "UPE80"},
        DesignationCase{"UNP65", [](Model& m) {
                          m.sectionType = section::UNP, m.tableUNP[0][1] = 65;
                        }, designationChannel, "UNP65"},
        DesignationCase{"PFC", [](Model& m) {
                          // PFC and CH share one section type; the channel profile type chooses
                          // the table, 1 for tablePFC and 2 for tableCH.
                          m.sectionType = section::PFC, m.britishChannelProfileType = 1;
                          m.tablePFC[0][1] = 430, m.tablePFC[0][2] = 100, m.tablePFC[0][3] = 64;
                        }, designationChannel, "PFC 430x100x64"},
        DesignationCase{"CH", [](Model& m) {
                          m.sectionType = section::PFC, m.britishChannelProfileType = 2;
                          m.tableCH[0][1] = 254, m.tableCH[0][2] = 76, m.tableCH[0][3] = 28.29f;
                        }, designationChannel, "CH 254x76x28.29"},
        // The leg twice, the thickness with its decimals.
        DesignationCase{"EqualAngle", [](Model& m) {
                          m.sectionType = section::AngleEqual, m.rowL1 = 4;
                          m.tableL1[4][1] = 100, m.tableL1[4][2] = 6.5f;
                        }, designationAngle, "L 100x100x6.5"},
        DesignationCase{"UnequalAngle", [](Model& m) {
                          // Unequal legs take columns 1 and 2, which moves the thickness to column
                          // 3; for equal angles it is in column 2.
                          m.sectionType = section::AngleUnequal, m.rowL2 = 7;
                          m.tableL2[7][1] = 200, m.tableL2[7][2] = 100, m.tableL2[7][3] = 10;
                        }, designationAngle, "L 200x100x10"},
        DesignationCase{"AngleOfOtherType", [](Model& m) { m.sectionType = section::Flatbar; },
                        designationAngle, ""},
        DesignationCase{"Flatbar", [](Model& m) {
                          m.sectionType = section::Flatbar, m.h = 150, m.tw = 12.5f;
                        }, designationFlatbar, "Fb 150x12.5"},
        DesignationCase{"OtherType", [](Model& m) { m.sectionType = section::SHS; },
                        designationI, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The welded single-symmetric I, the HSQ and the T from their typed
// dimensions.
INSTANTIATE_TEST_SUITE_P(
    Welded, DesignationTest,
    ::testing::Values(
        DesignationCase{"ISingleSym", [](Model& m) {
                          m.hISingleSym = 600.4f, m.b1ISingleSym = 200, m.b2ISingleSym = 400;
                          m.twISingleSym = 12.5f, m.tf1ISingleSym = 20, m.tf2ISingleSym = 25;
                        }, designationISingleSym, "I 600.4x200/400x12.5x20/25"},
        // Type 24: the current section's height less the typed bottom
        // flange, 525 - 25 = 500.
        DesignationCase{"HSQSym", [](Model& m) {
                          m.sectionType = section::HSQSym;
                          m.h = 525, m.tf2HSQSym = 25, m.b1HSQSym = 300, m.b2HSQSym = 540;
                          m.tw = 6, m.tf1 = 22.5f, m.tf2 = 25;
                          m.hHSQNonSym = 999;  // not read
                        }, designationHSQ, " HSQ 500x300/540x6x22.5/25"},
        DesignationCase{"HSQNonSym", [](Model& m) {
                          // The height comes from the section's own typed fields: 525 - 25 = 500.
                          // Were m.h read, the text would start with 974.
                          m.sectionType = section::HSQNonSym;
                          m.hHSQNonSym = 525, m.tf2HSQNonSym = 25, m.b1HSQNonSym = 300;
                          m.b2HSQNonSym = 430, m.twHSQNonSym = 6, m.tf1HSQNonSym = 20;
                          m.h = 999;  // not read
                        }, designationHSQ, "HSQ 500x300/430x6x20/25  (Non symm fl)"},
        DesignationCase{"HSQNonSymNumbers", [](Model& m) {
                          // The numbers alone, without "HSQ" or the suffix; the height is again
                          // less the bottom flange, 300 - 15 = 285.
                          m.sectionType = section::HSQNonSym;
                          m.hHSQNonSym = 300, m.tf2HSQNonSym = 15, m.b1HSQNonSym = 300;
                          m.b2HSQNonSym = 540, m.twHSQNonSym = 6, m.tf1HSQNonSym = 25;
                        }, dimensionsHSQ, "285x300/540x6x25/15"},
        DesignationCase{"TeeComma", [](Model& m) {
                          m.decimalComma = kTrue;
                          m.hTee = 200, m.bTee = 150.6, m.twTee = 12.5, m.tfTee = 10;
                        }, designationTee, "T 200x150,6x12,5x10"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Designation, ARowOutsideItsTableFailsInsteadOfReadingBeyondIt) {
  auto m = std::make_unique<Model>();
  m->sectionType = section::HEA;
  // The first row past the end, where an off-by-one in the range check would show.
  m->rowHEA = 29;  // rows 0 to 28
  EXPECT_THROW(designationI(*m), CalcFailure);
  m->sectionType = section::UPE;
  // The lower edge: a negative row must be refused as well, with the same exception type.
  m->rowUPE = -1;
  EXPECT_THROW(designationChannel(*m), CalcFailure);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
