// The detailed result grid, filled from chosen result values
// whose display was worked out by hand from the patterns ("#0.000": three
// decimals, halves away from zero; "#0 ": no decimals and one blank).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model.h"
#include "run/detailed_result.h"
#include "run/recalculate.h"
#include "support/fixtures.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using Row = std::vector<std::string>;

Row row(const DetailedResultGrid& g, int r) {
  Row out;
  for (int c = 0; c < DetailedResultGrid::kColumns; ++c)
    out.push_back(g.at(r, c).text);
  return out;
}

// Every stability value of the grid, as a run of the I family under
// Annex A computes them all.
void markAllComputed(Model& m) {
  for (int v = 0; v < static_cast<int>(StabilityValue::Count); ++v)
    m.computed.mark({static_cast<StabilityValue>(v)});
}

// Results with a distinct value in every field the grid reads, each marked
// as computed by the last run.
std::unique_ptr<Model> resultModel(int interactionMethod) {
  auto m = std::make_unique<Model>();
  m->interactionMethod = static_cast<int16_t>(interactionMethod);
  m->MyUniformShape = -1;
  m->MyLinear = 0;
  m->Mcr = 123456789;  // N mm
  m->C1 = 1.132;
  m->lamdaLt = 0.5f;
  m->Mcr0 = 98765432.1;
  m->lamda0 = 0.25f;
  m->XLt = 0.87654;
  m->XLtmod = 0.9;
  m->kc = 0.94f;
  m->fLT = 0.97f;
  m->Ncry = 15138.6;
  m->lamday = 0.3456;
  m->Xy = 12.3456;
  m->Ncrz = 5.5;
  // The critical forces the factors took: of this I section, Ncr,y and
  // Ncr,z; an angle's about u and v, the pin-ended ones where its chi is
  // that of the pin-ended member (one bolt).
  m->NcryOfChi = m->Ncry, m->NcrzOfChi = m->Ncrz;
  m->NcruOfChi = 222.7411, m->NcrvOfChi = 74.998;
  m->Ncru = m->NcruOfChi, m->Ncrv = m->NcrvOfChi;
  m->lamdaT = 0.6543, m->NbTRd = 432.1;
  m->lamdaz = 1;
  m->Xz = 0.123449;
  m->NcrT = 7000.25;
  m->NcrTF = 1e25f;
  m->kyy = 1.1, m->kyz = 0.62, m->kzz = 0.75f, m->kzy = 0.6;
  m->Cmy = 0.95, m->Cmy0 = 0.9, m->Cmz = -0.4, m->CmLt = 1.0f;
  m->Cyy = 1.01, m->Cyz = 1.02, m->Czy = 1.03, m->Czz = 1.04f;
  m->aLt = 0.991, m->bLt = 0.002, m->cLt = 0.003, m->dLt = 0.004;
  m->eLt = 0.005, m->npl = 0.2, m->uy = 0.97, m->uz = 0.98;
  m->wyRatio = 1.1, m->wzRatio = 1.5f, m->epsilony = 2.75;
  m->Az = 123.6f;
  m->Ay = 4567.4f;
  markAllComputed(*m);
  return m;
}

// The rows both methods share, rows 0 to 31. Mcr 123456789 N mm is
// 123.456789 kNm -> "123.457"; Mcr0 98.7654321 kNm -> "98.765";
// Xy 12.3456 -> "12.346"; Xz 0.123449 -> "0.123".
const std::vector<Row> kCommonRows = {
    {" Parameter", "Value", "unit", " Reference"},
    {" Moment shape", "", "", ""},
    {" My", "q-load", "", ""},
    {" My", "Curve", "", ""},
    {" Lateral Buckling Factors", "", "", ""},
    {" Mcr", "123.457", " kNm", ""},
    {" C1", "1.132", "", " (Mcr)"},
    {" lamdaLt", "0.500", "", " Ch 6.3.2"},
    {" Mcr0", "98.765", " kNm", ""},
    {" lamda0", "0.250", "", ""},
    {" XLt", "0.877", "", " Ch 6.3.2.3"},
    {" XLtmod", "0.900", "", " Ch 6.3.2.3"},
    {" kc", "0.940", "", " Ch 6.3.2.3"},
    {" f", "0.970", "", "  "},
    {" Buckling Factors", "", "", ""},
    {" Ncr,y", "15138.600", " kN", " Ch 6.3.1.2"},
    {" lamday", "0.346", "", " Ch 6.3.1.2"},
    {" Xy", "12.346", "", " Ch 6.3.1.2"},
    {" Ncr,z", "5.500", " kN", " Ch 6.3.1.2"},
    {" lamdaz", "1.000", "", " Ch 6.3.1.2"},
    {" Xz", "0.123", "", " Ch 6.3.1.2"},
    {" NcrT", "7000.250", " kN", ""},
    {" NcrTF", "N/A", " kN", ""},
    {" Interaction Factors", "", "", ""},
    {" kyy", "1.100", "", "M"},
    {" kyz", "0.620", "", "M"},
    {" kzz", "0.750", "", "M"},
    {" kzy", "0.600", "", "M"},
    {" Cmy", "0.950", "", "M"},
    {" Cmy0", "0.900", "", "M"},
    {" Cmz", "-0.400", "", "M"},
    {" CmLt", "1.000", "", "M"},
};

// The common rows with "M" standing for the method's text.
void expectCommonRows(const DetailedResultGrid& g, const std::string& method) {
  for (int r = 0; r < static_cast<int>(kCommonRows.size()); ++r) {
    Row want = kCommonRows[r];
    if (want[3] == "M") want[3] = method;
    EXPECT_EQ(row(g, r), want) << "row " << r;
  }
}

// The shear rows from row n, then under " Other" the torsional mode a
// buckling row took and an angle's critical forces of chi about u and v,
// with their values where the run computed them (otherComputed): lamdaT
// 0.6543 -> "0.654", Nb,T,Rd 432.1 -> "432.100", Ncr,u 222.7411 ->
// "222.741", Ncr,v 74.998 -> "74.998"; the rows after them empty.
void expectShearRows(const DetailedResultGrid& g, int n, bool otherComputed = true) {
  // Az 123.6 -> "124 ", Ay 4567.4 -> "4567 ".
  EXPECT_EQ(row(g, n), (Row{" Shear area", "", "", ""}));
  EXPECT_EQ(row(g, n + 1), (Row{" Az", "124 ", " mm2", ""}));
  EXPECT_EQ(row(g, n + 2), (Row{" Ay", "4567 ", " mm2", ""}));
  EXPECT_EQ(row(g, n + 3), (Row{" Other", "", "", ""}));
  const std::vector<Row> other = {{" lamdaT", "0.654", "", " Ch 6.3.1.4"},
                                  {" Nb,T,Rd", "432.100", " kN", " Ch 6.3.1.4"},
                                  {" Ncr,u", "222.741", " kN", " Ch 6.3.1.2"},
                                  {" Ncr,v", "74.998", " kN", " Ch 6.3.1.2"}};
  for (int i = 0; i < 4; ++i) {
    Row want = other[i];
    if (!otherComputed) want[1] = want[2] = "";
    EXPECT_EQ(row(g, n + 4 + i), want) << "row " << n + 4 + i;
  }
  for (int r = n + 8; r < DetailedResultGrid::kRows; ++r)
    EXPECT_EQ(row(g, r), (Row{"", "", "", ""})) << "row " << r;
}

TEST(DetailedResultGrid, Method2ShearAreaFollowsTheFactorsAtRow32) {
  auto m = resultModel(2);
  const DetailedResultGrid g = detailedResultGrid(*m);
  expectCommonRows(g, " Method 2");
  expectShearRows(g, 32);  // rows 41 to 54 empty
}

// kc as (6.58) takes it: a C1 of 0.9 (extrapolated below 1) gives 1 /
// sqrt(0.9) = 1.054, above anything Table 6.6 gives; f took 1.
TEST(DetailedResultGrid, KcAsTheReductionTakesIt) {
  auto m = resultModel(2);
  m->kc = 1.0541f;
  const DetailedResultGrid g = detailedResultGrid(*m);
  int kcRow = -1;
  for (int r = 0; r < DetailedResultGrid::kRows; ++r)
    if (g.at(r, 0).text == " kc") kcRow = r;
  ASSERT_GE(kcRow, 0);
  EXPECT_EQ(g.at(kcRow, 1).text, "1.000");
}

// After a recalculation that failed the values in the model belong to the
// member calculated before: the grid shows its titles only.
TEST(DetailedResultGrid, AfterAFailedCalculationOnlyTheTitles) {
  for (int method : {1, 2}) {
    auto m = resultModel(method);
    m->calcErrorText = " Calculation Error. Axial load too big. Increase profile or reduce axial force ";
    const DetailedResultGrid g = detailedResultGrid(*m);
    EXPECT_EQ(row(g, 0), kCommonRows[0]);
    EXPECT_TRUE(g.at(0, 0).bold);
    for (int r = 1; r < DetailedResultGrid::kRows; ++r)
      EXPECT_EQ(row(g, r), (Row{"", "", "", ""})) << "row " << r;
  }
}

TEST(DetailedResultGrid, Method1AddsTheAnnexATermsBeforeTheShearArea) {
  auto m = resultModel(1);
  const DetailedResultGrid g = detailedResultGrid(*m);
  expectCommonRows(g, " Method 1");
  const std::vector<Row> terms = {
      {" Cyy", "1.010"}, {" Cyz", "1.020"}, {" Czy", "1.030"},
      {" Czz", "1.040"}, {" aLt", "0.991"}, {" bLt", "0.002"},
      {" cLt", "0.003"}, {" dLt", "0.004"}, {" eLt", "0.005"},
      {" npl", "0.200"}, {" uy", "0.970"},  {" uz", "0.980"},
      {" wy", "1.100"},  {" wz", "1.500"},  {" ey", "2.750"}};
  for (int i = 0; i < 15; ++i) {
    Row want = terms[i];
    want.push_back("");
    want.push_back(" Method 1");
    EXPECT_EQ(row(g, 32 + i), want) << "row " << 32 + i;
  }
  expectShearRows(g, 47);
}

// A value that the last run did not compute holds whatever an earlier run
// for another section or member left there: its row keeps its name and
// reference, without value or unit. That holds for every value of the
// grid, the moment shape and the shear areas too.
TEST(DetailedResultGrid, AValueTheLastRunDidNotComputeIsLeftEmpty) {
  for (int method : {1, 2}) {
    SCOPED_TRACE(method);
    auto m = resultModel(method);
    m->computed.clear();
    const DetailedResultGrid g = detailedResultGrid(*m);
    EXPECT_EQ(row(g, 2), (Row{" My", "", "", ""}));
    EXPECT_EQ(row(g, 3), (Row{" My", "", "", ""}));
    EXPECT_EQ(row(g, 5), (Row{" Mcr", "", "", ""}));
    EXPECT_EQ(row(g, 6), (Row{" C1", "", "", " (Mcr)"}));
    EXPECT_EQ(row(g, 15), (Row{" Ncr,y", "", "", " Ch 6.3.1.2"}));
    EXPECT_EQ(row(g, 22), (Row{" NcrTF", "", "", ""})) << "not N/A: nothing was computed";
    const std::string text = method == 1 ? " Method 1" : " Method 2";
    EXPECT_EQ(row(g, 24), (Row{" kyy", "", "", text}));
    const int last = method == 1 ? 46 : 31;
    for (int r = 5; r <= last; ++r)
      EXPECT_EQ(g.at(r, 1).text, "") << "row " << r;
    const int shear = method == 1 ? 47 : 32;
    EXPECT_EQ(row(g, shear), (Row{" Shear area", "", "", ""}));
    EXPECT_EQ(row(g, shear + 1), (Row{" Az", "", "", ""}));
    EXPECT_EQ(row(g, shear + 2), (Row{" Ay", "", "", ""}));
  }
}

// The member checks start by forgetting their own values only: the moment
// shape of the analysis before them and the section's shear areas stay
// marked. A T computes no shear area, an HSQ section no Ay.
TEST(DetailedResultGrid, TheMemberChecksForgetOnlyTheirOwnValues) {
  auto m = resultModel(2);
  m->computed.clearMemberChecks();
  const DetailedResultGrid g = detailedResultGrid(*m);
  EXPECT_EQ(row(g, 2), (Row{" My", "q-load", "", ""}));
  EXPECT_EQ(row(g, 5), (Row{" Mcr", "", "", ""}));
  expectShearRows(g, 32, false);
  m->computed.forget({StabilityValue::Ay});
  EXPECT_EQ(row(detailedResultGrid(*m), 34), (Row{" Ay", "", "", ""}));
  EXPECT_EQ(row(detailedResultGrid(*m), 33), (Row{" Az", "124 ", " mm2", ""}));
}

// Only the values marked show: a hollow section's run computes the
// critical forces and chi_LT,mod = 1, but no Mcr, C1 or Mcr0.
TEST(DetailedResultGrid, OnlyTheMarkedValuesShow) {
  auto m = resultModel(2);
  m->computed.clear();
  using V = StabilityValue;
  m->computed.mark({V::XLtmod, V::Ncry, V::NcrTF, V::kyy});
  const DetailedResultGrid g = detailedResultGrid(*m);
  EXPECT_EQ(row(g, 5), (Row{" Mcr", "", "", ""}));
  EXPECT_EQ(row(g, 11), (Row{" XLtmod", "0.900", "", " Ch 6.3.2.3"}));
  EXPECT_EQ(row(g, 15), (Row{" Ncr,y", "15138.600", " kN", " Ch 6.3.1.2"}));
  EXPECT_EQ(row(g, 18), (Row{" Ncr,z", "", "", " Ch 6.3.1.2"}));
  EXPECT_EQ(row(g, 22), (Row{" NcrTF", "N/A", " kN", ""}));
  EXPECT_EQ(row(g, 24), (Row{" kyy", "1.100", "", " Method 2"}));
  EXPECT_EQ(row(g, 25), (Row{" kyz", "", "", " Method 2"}));
}

TEST(DetailedResultGrid, MomentShapeTexts) {
  auto m = resultModel(2);
  m->MyUniformShape = 0;
  m->MyLinear = -1;
  const DetailedResultGrid g = detailedResultGrid(*m);
  EXPECT_EQ(g.at(2, 1).text, "P-load");
  EXPECT_EQ(g.at(3, 1).text, "Line");
}

struct NcrTFCase {
  const char* name;
  float value;
  const char* shown;
};

void PrintTo(const NcrTFCase& c, std::ostream* os) { *os << c.name; }

class NcrTFShown : public ::testing::TestWithParam<NcrTFCase> {};

TEST_P(NcrTFShown, AboveTheLimitIsNotApplicable) {
  auto m = resultModel(2);
  m->NcrTF = GetParam().value;
  EXPECT_EQ(detailedResultGrid(*m).at(22, 1).text, GetParam().shown);
}

// 1e20 in single precision is 100000002004087734272 (11368684 x 2^43);
// its 15-digit form 1.00000002004088E+20 is shown with three decimals.
INSTANTIATE_TEST_SUITE_P(
    DetailedResultGrid, NcrTFShown,
    ::testing::Values(
        NcrTFCase{"noMode", 1e25f, "N/A"},
        NcrTFCase{"justAbove", 2e20f, "N/A"},
        NcrTFCase{"exactlyLimit", 1e20f, "100000002004088000000.000"},
        NcrTFCase{"ordinary", 2345.25f, "2345.250"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DetailedResultGrid, NumbersTakeTheLocaleSeparator) {
  auto m = resultModel(2);
  m->decimalComma = -1;
  const DetailedResultGrid g = detailedResultGrid(*m);
  EXPECT_EQ(g.at(17, 1).text, "12,346");  // Xy 12.3456
  EXPECT_EQ(g.at(5, 1).text, "123,457");  // Mcr
  EXPECT_EQ(g.at(33, 1).text, "124 ");    // Az
}

TEST(DetailedResultGrid, TitlesAreBoldAndSectionTitlesShaded) {
  auto m = resultModel(1);
  const DetailedResultGrid g = detailedResultGrid(*m);
  for (int c = 0; c < DetailedResultGrid::kColumns; ++c) {
    EXPECT_TRUE(g.at(0, c).bold) << c;
    EXPECT_FALSE(g.at(0, c).shaded) << c;
  }
  for (int r : {1, 4, 14, 23, 47, 50}) {
    EXPECT_TRUE(g.at(r, 0).bold) << r;
    EXPECT_TRUE(g.at(r, 0).shaded) << r;
    EXPECT_FALSE(g.at(r, 1).shaded) << r;
  }
  for (int r : {2, 5, 22, 32, 48}) {
    EXPECT_FALSE(g.at(r, 0).bold) << r;
    EXPECT_FALSE(g.at(r, 0).shaded) << r;
  }
}

// The grid after the new project's HEA 300 and then another family, as the
// engineer changes the section: only what the new family's checks compute
// shows. The HEA run leaves Mcr, Ncr,y 15138 kN, chi_y and kyy behind in
// the model; none of them may show for a family that computes no such
// value.
struct FamilyAfterHEA {
  const char* name;
  int16_t sectionType;
  std::vector<int> emptyRows;   // rows whose value cell is empty
  std::vector<int> filledRows;  // rows whose value cell shows a number
  bool az = true, ay = true;    // whether it has the shear areas Az, Ay
  int azWorked = 0;             // Az worked out by hand (mm2); 0: not given
};

void PrintTo(const FamilyAfterHEA& c, std::ostream* os) { *os << c.name; }

class GridAfterHEA : public ::testing::TestWithParam<FamilyAfterHEA> {};

TEST_P(GridAfterHEA, ShowsOnlyWhatTheFamilyComputed) {
  const FamilyAfterHEA& c = GetParam();
  auto m = test::startedModel();
  m->interactionMethod = 2;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  const DetailedResultGrid hea = detailedResultGrid(*m);
  for (int r : {5, 6, 15, 17, 24}) ASSERT_NE(hea.at(r, 1).text, "") << "the HEA's row " << r;

  m->sectionType = c.sectionType;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  const DetailedResultGrid g = detailedResultGrid(*m);
  for (int r : c.emptyRows) {
    EXPECT_EQ(g.at(r, 1).text, "") << g.at(r, 0).text;
    EXPECT_EQ(g.at(r, 2).text, "") << g.at(r, 0).text;
  }
  for (int r : c.filledRows) EXPECT_NE(g.at(r, 1).text, "") << g.at(r, 0).text;
  // The HEA's Az 3728 and Ay 8400 mm2 must not stand for a family that has
  // none: neither its value nor its unit.
  ASSERT_EQ(g.at(33, 0).text, " Az");
  ASSERT_EQ(g.at(34, 0).text, " Ay");
  EXPECT_EQ(g.at(33, 1).text.empty(), !c.az) << "Az " << g.at(33, 1).text;
  EXPECT_EQ(g.at(33, 2).text.empty(), !c.az);
  EXPECT_EQ(g.at(34, 1).text.empty(), !c.ay) << "Ay " << g.at(34, 1).text;
  EXPECT_EQ(g.at(34, 2).text.empty(), !c.ay);
  EXPECT_EQ(m->computed.has(StabilityValue::Az), c.az);
  EXPECT_EQ(m->computed.has(StabilityValue::Ay), c.ay);
  if (!c.az) {
    EXPECT_EQ(m->Az, 0) << "cleared, not the HEA's";
  }
  if (!c.ay) {
    EXPECT_EQ(m->Ay, 0) << "cleared, not the HEA's";
  }
  if (c.azWorked > 0) {
    EXPECT_EQ(g.at(33, 1).text, std::to_string(c.azWorked) + " ");
  }
}

// Rows: 5 Mcr, 6 C1, 7 lamdaLt, 8 Mcr0, 9 lamda0, 10 XLt, 11 XLtmod, 12 kc,
// 13 f; 15 to 21 Ncr,y ... NcrT, 22 NcrTF; 24 to 31 kyy ... CmLt.
INSTANTIATE_TEST_SUITE_P(
    DetailedResultGrid, GridAfterHEA,
    ::testing::Values(
        // Closed sections: flexural buckling and Annex B, chi_LT =
        // chi_LT,mod = 1, no lateral-torsional buckling.
        FamilyAfterHEA{"SHS", section::SHS, {5, 6, 7, 8, 9, 12, 13},
                       {10, 11, 15, 16, 17, 18, 19, 20, 21, 22, 24, 28, 31}},
        FamilyAfterHEA{"Tube", section::Tube, {5, 6, 7, 8, 9, 12, 13},
                       {10, 11, 15, 17, 18, 20, 24}},
        // Beams only: no stability value at all.
        FamilyAfterHEA{"HSQSymmetric", section::HSQSym,
                       {5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25,
                        26, 27, 28, 29, 30, 31},
                       {}, true, false},
        FamilyAfterHEA{"HSQNonSymmetric", section::HSQNonSym,
                       {5, 6, 11, 15, 17, 22, 24, 31}, {}, true, false},
        // The new project's box: h 600, tf1 = tf2 = 20, tw 10, S355: hw =
        // 560, hw / tw = 56 above 72 eps / eta = 72 x 0.8136 / 1.2 = 48.8
        // (EN 1993-1-5 5.1(2)): slender, Az = 2 hw tw = 11 200 mm2.
        FamilyAfterHEA{"BoxUnequalFlanges", section::BoxNonSym, {5, 6, 11, 15, 17, 22, 24, 31},
                       {}, true, false, 11200},
        // A member in axial force only: no shear area at all.
        FamilyAfterHEA{"WeldedTee", section::Tee, {5, 6, 7, 8, 9}, {15, 17, 18, 20}, false,
                       false},
        // The plates take Vz in their web only.
        FamilyAfterHEA{"PlateFlatbar", section::PlateFlatbar, {}, {}, true, false},
        FamilyAfterHEA{"PlateTee", section::PlateTee, {}, {}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// What the rows took shows in the grid: the torsional mode where a
// buckling row took it, and the critical forces of Annex A's factors.
// - IPE 300, S235, L 6 m, z held (held_axis_twist_test.cpp): Ncr,T =
//   1411.3 kN, lamda_T = 0.94658, Nb,T,Rd = 798.17 kN (row 2).
// - L 100 x 10, S235, L 5.5 m, two bolts (angle_recalculate_test.cpp):
//   lamda_eff below lamda about y, z, u and v, so that the factors take A
//   fy / lamda_eff^2 = 450.13 / 1.84984^2 = 131.544 about y and z, 222.741
//   about u and 74.998 kN about v (pin-ended 121.05, 192.08 and 50.02); no
//   row takes the torsional-flexural mode (Nb,TF,Rd 144.0 above Nb,v,Rd
//   65.3). Under Annex B, whose factors take no critical force, the grid
//   shows the pin-ended ones, on which the slenderness stands.
TEST(DetailedResultGrid, TheTorsionalModeAndTheCriticalForcesTheRowsTook) {
  const auto rowNamed = [](const DetailedResultGrid& g, const std::string& name) {
    for (int r = 0; r < DetailedResultGrid::kRows; ++r)
      if (g.at(r, 0).text == name) return row(g, r);
    return Row{};
  };
  auto m = test::startedModel();
  m->sectionType = section::IPE;
  m->rowIPE = 10;
  m->steelGrade = test::kS235;
  m->L = 6;
  m->bucklingCaseZ = 5;
  m->bucklingLengthFactorZ = 0.001f;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  DetailedResultGrid g = detailedResultGrid(*m);
  EXPECT_NEAR(std::stod(rowNamed(g, " lamdaT")[1]), 0.94658, 0.005 * 0.94658);
  EXPECT_NEAR(std::stod(rowNamed(g, " Nb,T,Rd")[1]), 798.17, 0.005 * 798.17);
  EXPECT_EQ(rowNamed(g, " Ncr,v")[1], "") << "not an angle";

  m->sectionType = section::AngleEqual;
  m->rowL1 = 39;
  m->angleConnection = 2;
  m->L = 5.5f;
  m->bucklingCaseZ = 2;
  m->bucklingLengthFactorZ = 1;
  m->interactionMethod = 1;
  // N 58 kN alone, below Ncr,v = 74.998 of the factors.
  m->loadMode = kLoadModeEndForces;
  m->NEndforce = 58;
  m->MyEndforce = {};
  m->MzEndforce = {};
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  g = detailedResultGrid(*m);
  EXPECT_NEAR(std::stod(rowNamed(g, " Ncr,y")[1]), 131.544, 0.005 * 131.544);
  EXPECT_NEAR(std::stod(rowNamed(g, " Ncr,u")[1]), 222.741, 0.005 * 222.741);
  EXPECT_NEAR(std::stod(rowNamed(g, " Ncr,v")[1]), 74.998, 0.005 * 74.998);
  EXPECT_EQ(rowNamed(g, " Nb,TF,Rd")[1], "");

  m->interactionMethod = 2;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  g = detailedResultGrid(*m);
  EXPECT_NEAR(std::stod(rowNamed(g, " Ncr,y")[1]), 121.05, 0.005 * 121.05);
  EXPECT_NEAR(std::stod(rowNamed(g, " Ncr,u")[1]), 192.08, 0.005 * 192.08);
  EXPECT_NEAR(std::stod(rowNamed(g, " Ncr,v")[1]), 50.02, 0.005 * 50.02);
}

// SHS 140 x 8 (the new project's row 50), after the HEA: Ncr,y of its own
// Iy. EN 10210-2 corners ro = 1.5 t = 12, ri = t = 8; a corner spandrel of
// radius r has the area (1 - pi/4) r^2, its centroid 0.22337 r from the
// corner and I = 0.007545 r^4 about it:
//   I(140, 12) = 140^4/12 - 4 (156.5 + 30.903 x 67.320^2) = 31.4525e6
//   I(124, 8)  = 124^4/12 - 4 (30.9 + 13.7345 x 60.213^2)  = 19.5025e6
//   Iy = 11.950e6 mm4 (EN 10210-2: 1195 cm4)
//   Ncr,y = pi^2 x 210000 x 11.950e6 / 5000^2 = 990.7 kN (the HEA: 15138)
TEST(DetailedResultGrid, TheSquareHollowSectionShowsItsOwnCriticalForce) {
  auto m = test::startedModel();
  recalculate(*m);
  m->sectionType = section::SHS;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_FLOAT_EQ(m->h, 140.0f);
  ASSERT_FLOAT_EQ(m->tw, 8.0f);
  const DetailedResultGrid g = detailedResultGrid(*m);
  EXPECT_NEAR(std::stod(g.at(15, 1).text), 990.7, 990.7 * 0.002);
  EXPECT_EQ(g.at(5, 1).text, "") << "no Mcr of the HEA";
}

// chi_LT and chi_LT,mod show as a pair, under "EN 1990 Eq 6.10a/b" as
// under Eq 6.10: where the member's check takes a lateral-torsional
// reduction both are its values, those of the governing combination's own
// run; where it takes none (the check not asked for, a closed section, an
// angle) (6.61) and (6.62) take chi_LT = chi_LT,mod = 1, and both show
// 1.000, never chi_LT,mod 1.000 beside an empty chi_LT. Rows 10 XLt, 11
// XLtmod; the new project's member (5 m, pinned, q = 10 kN/m) in each
// section.
TEST(DetailedResultGrid, ChiLTAndChiLTModShowAsAPair) {
  struct Member {
    const char* name;
    int16_t sectionType;
    int16_t useVipping;
    bool reduced;  // the check takes a lateral-torsional reduction
  };
  for (const Member& c : {Member{"HEA checked", section::HEA, 1, true},
                          Member{"HEA not checked", section::HEA, 0, false},
                          Member{"SHS", section::SHS, 1, false},
                          Member{"L equal", section::AngleEqual, 1, false}})
    for (const int16_t rule : {rule::Eq610, rule::Eq610ab}) {
      SCOPED_TRACE(std::string(c.name) + ", rule " + std::to_string(rule));
      auto m = test::startedModel();
      m->sectionType = c.sectionType;
      m->useVipping = c.useVipping;
      m->combinationRule = rule;
      recalculate(*m);
      ASSERT_EQ(m->calcErrorText, "");
      const DetailedResultGrid g = detailedResultGrid(*m);
      ASSERT_EQ(g.at(10, 0).text, " XLt");
      ASSERT_EQ(g.at(11, 0).text, " XLtmod");
      if (!c.reduced) {
        EXPECT_EQ(g.at(10, 1).text, "1.000");
        EXPECT_EQ(g.at(11, 1).text, "1.000");
        continue;
      }
      // The governing equation's own run shows the same pair.
      auto alone = test::startedModel();
      alone->sectionType = c.sectionType;
      alone->useVipping = c.useVipping;
      alone->combinationRule = rule != rule::Eq610ab          ? rule
                               : m->governingEquation == 1 ? rule::Eq610a
                                                           : rule::Eq610b;
      recalculate(*alone);
      const DetailedResultGrid a = detailedResultGrid(*alone);
      EXPECT_NE(g.at(10, 1).text, "");
      EXPECT_NE(g.at(11, 1).text, "");
      EXPECT_EQ(g.at(10, 1).text, a.at(10, 1).text);
      EXPECT_EQ(g.at(11, 1).text, a.at(11, 1).text);
      EXPECT_LT(std::stod(g.at(10, 1).text), 1.0) << "a reduction";
    }
}

TEST(DetailedResultGrid, ColumnWidthsAreRoundedShares) {
  using W = std::array<int, 4>;
  EXPECT_EQ(detailedResultColumnWidths(1000), (W{350, 200, 100, 350}));
  // 333 x 0.35 = 116.55, x 0.20 = 66.6, x 0.10 = 33.3
  EXPECT_EQ(detailedResultColumnWidths(333), (W{117, 67, 33, 117}));
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
