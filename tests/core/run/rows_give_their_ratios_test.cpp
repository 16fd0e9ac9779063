// Every result row of every family, keyed into a calculator as written,
// gives the ratio printed beside it (rounded as the ratio is printed, to
// its last digit): the section rows, the buckling and lateral-torsional
// rows and the deflection rows, through the real recalculation, for members in
// tension and compression, sagging and hogging, single and double
// curvature, with small resistances and a tiny deflection; under the
// design settings that change the rows' terms (Annex A, the conservative
// control, elastic design) and with a decimal comma. A row whose ratio is
// that of a resistance used up (999.99) states no formula and is left out;
// a row past it ("> 999.99") gives more than 999.99. The same for the rows
// of thousands of random members of every family.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "checks/result_row.h"
#include "model/model.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/fullest_page.h"
#include "support/member_generator.h"
#include "support/printed_formula.h"
#include "support/row_cases.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::PageFamily;

// The design settings a run takes besides the new project's.
struct Settings {
  const char* name;
  void (*set)(Model&);
};
const Settings kSettings[] = {
    {"new project", [](Model&) {}},
    {"Annex A, conservative control",
     [](Model& m) { m.interactionMethod = 1, m.conservativeControl = 1; }},
    {"decimal comma, elastic design",
     [](Model& m) { m.decimalComma = 1, m.elasticDesign = 1; }},
};

class RowsGiveTheirRatios : public ::testing::TestWithParam<PageFamily> {};

TEST_P(RowsGiveTheirRatios, EveryRowOfEveryCase) {
  const PageFamily& family = GetParam();
  int evaluated = 0, members = 0;
  for (const Settings& settings : kSettings)
    for (const test::RowCase& c : test::kRowCases) {
      auto m = test::startedModel();
      m->sectionType = family.sectionType;
      if (family.adjust) family.adjust(*m);
      settings.set(*m);
      c.set(*m);
      recalculate(*m);
      // (A compression beyond the member's resistance ends the run: that
      // member prints no rows.)
      if (!m->calcErrorText.empty()) continue;
      ++members;
      const std::string where = std::string(c.name) + ", " + settings.name;
      for (const ResultRow* r : {&m->sectionRow1Text, &m->sectionRow2Text, &m->sectionRow3Text,
                                 &m->bucklingRow1Text, &m->bucklingRow2Text,
                                 &m->bucklingRow3Text, &m->deflectionZText,
                                 &m->deflectionYText}) {
        const ResultRow& row = *r;
        for (int i = 1; i <= 4; ++i)
          EXPECT_EQ(row[i].find_first_of("\x1c\x1d\x1e\x1f"), std::string::npos)
              << where << ": " << row[i];
        const std::string ratio = test::ratioOf(row[3]);
        const bool past = !test::boundOf(row[3]).empty();
        if (!past && (ratio.empty() || std::stod(ratio) >= 999.99)) continue;
        EXPECT_TRUE(test::formulaGivesRatioAsWritten(row[2], row[3]))
            << where << ": " << row[1] << row[2] << row[3] << row[4];
        ++evaluated;
      }
    }
  // Every family runs most members and prints rows for each of them.
  EXPECT_GE(members, 2 * std::size(test::kRowCases));
  EXPECT_GE(evaluated, members);
  RecordProperty("members", members);
  RecordProperty("rows", evaluated);
}

INSTANTIATE_TEST_SUITE_P(Families, RowsGiveTheirRatios,
                         ::testing::ValuesIn(test::kPageFamilies),
                         [](const ::testing::TestParamInfo<PageFamily>& info) {
                           return std::string(info.param.name);
                         });

// Random members of every family, drawn as the property tests draw them
// (support/member_generator.h): every row that shows a ratio, keyed into a
// calculator as written and rounded as the ratio is printed, gives that
// ratio to its last digit, deflection, section and buckling rows alike.
// The numbers of a row once needed only to come within half a unit of the
// ratio's last digit and a millionth of the ratio: "1553.5/17.733" beside
// 87.60 (87.60503, which reads 87.61), a deflection row of 53.58496 beside
// 53.59 or 546.88493 beside 546.89, "0.5/4.0" (0.125, which reads 0.13)
// beside 0.12. A row whose ratio is that of a resistance used up (999.99)
// states no formula, and one past it ("> 999.99") gives the ratio itself
// to three digits (the cases above): both are left out.
#ifdef MEMBRIX_SANITIZED_TESTS
constexpr int kRandomMembersPerFamily = 5;
#else
constexpr int kRandomMembersPerFamily = 200;
#endif

TEST(RowsOfRandomMembers, GiveTheirPrintedRatiosToTheLastDigit) {
  const std::unique_ptr<Model> started = test::startedModel();
  auto m = std::make_unique<Model>(*started);
  const auto families = test::sectionFamilies();
  struct Kind {
    const char* name;
    std::vector<const ResultRow*> (*rows)(const Model&);
    int checked = 0;
  };
  Kind kinds[] = {
      {"section",
       [](const Model& w) -> std::vector<const ResultRow*> {
         return {&w.sectionRow1Text, &w.sectionRow2Text, &w.sectionRow3Text};
       }},
      {"buckling",
       [](const Model& w) -> std::vector<const ResultRow*> {
         return {&w.bucklingRow1Text, &w.bucklingRow2Text, &w.bucklingRow3Text};
       }},
      {"deflection",
       [](const Model& w) -> std::vector<const ResultRow*> {
         return {&w.deflectionZText, &w.deflectionYText};
       }},
  };
  int members = 0, faults = 0;
  for (std::size_t f = 0; f < families.size(); ++f) {
    std::mt19937 rng(20261215u + static_cast<unsigned>(f) * 7919u);
    for (int k = 0; k < kRandomMembersPerFamily; ++k) {
      test::MemberSpec s = test::randomSection(rng, families[f], *started);
      // The section's own resistances, without loads, scale the loads.
      test::MemberSpec bare = s;
      test::randomLoads(rng, bare, {});
      *m = *started;
      bare.applyTo(*m);
      recalculate(*m);
      const test::RoughResistances r =
          lastRunFailed(*m) ? test::RoughResistances{} : test::roughResistances(*m);
      test::randomLoads(rng, s, r);
      *m = *started;
      s.applyTo(*m);
      recalculate(*m);
      if (lastRunFailed(*m)) continue;
      ++members;
      for (Kind& kind : kinds)
        for (const ResultRow* row : kind.rows(*m)) {
          const std::string ratio = test::ratioOf((*row)[3]);
          if (ratio.empty() || std::stod(ratio) >= kNoResistanceRatio) continue;
          const auto gives = test::formulaGivesRatioAsWritten((*row)[2], (*row)[3]);
          if (!gives && ++faults <= 20)
            ADD_FAILURE() << gives.message() << "\n  " << (*row)[1] << (*row)[2] << (*row)[3]
                          << "\n  member: " << s.describe();
          ++kind.checked;
        }
    }
  }
  EXPECT_EQ(faults, 0) << "rows that do not give their printed ratios, of " << members
                       << " members";
  // Most members run, and each kind of row is there to be read.
  EXPECT_GE(members, int(families.size()) * kRandomMembersPerFamily / 2);
  for (const Kind& kind : kinds) {
    EXPECT_GE(kind.checked, members / 5) << kind.name;
    RecordProperty(kind.name, kind.checked);
  }
}

// The rows a reader could not turn into their ratios before, as they
// print now.
struct KnownRow {
  const char* name;
  int16_t sectionType;
  void (*set)(Model&);
  const ResultRow& (*row)(const Model&);
  const char* numbers;
  const char* ratio;
};
void PrintTo(const KnownRow& c, std::ostream* os) { *os << c.name; }

class KnownRows : public ::testing::TestWithParam<KnownRow> {};

TEST_P(KnownRows, PrintWhatTheRatioTakes) {
  const KnownRow& c = GetParam();
  auto m = test::startedModel();
  m->sectionType = c.sectionType;
  c.set(*m);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  const ResultRow& row = c.row(*m);
  EXPECT_EQ(row[2], c.numbers);
  EXPECT_EQ(row[3], c.ratio);
  EXPECT_TRUE(test::formulaGivesRatioAsWritten(row[2], row[3]));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KnownRows,
    ::testing::Values(
        // HEA 300 S355 (class 3 in bending) in tension, N = -100 kN, My
        // 300 kNm at both ends: at the tension fibre the stresses add,
        // |NEd|/NRd + My,Ed/My,Rd = 100/(11252.8 x 355) + 300/(1259.55e3 x
        // 355) = 100/3994.7 + 300/447.14 = 0.0250 + 0.6709 = 0.6960
        // ("-100.0/3994.7+300.0/447.1" read 0.646).
        KnownRow{"TensionInTheLinearSum", section::HEA,
                 [](Model& m) { test::endForces(m, -100, 300, 300, 0, 0); },
                 [](const Model& m) -> const ResultRow& { return m.sectionRow2Text; },
                 "100.0/3994.7+300.0/447.1 = ", "0.70"},
        // The cold-formed SHS of the new project: A 2134.8 mm2, Wel 93.088
        // cm3, S355: NRd 757.85 kN, Mel,Rd 33.046 kNm; 100/757.85 +
        // 300/33.046 = 0.1320 + 9.0782 = 9.2102. "300.0/33.0" would read
        // 9.223: the resistance prints 33.05 (9.2091).
        KnownRow{"TensionInTheLinearSumOfAHollowSection", section::CFSHS,
                 [](Model& m) { test::endForces(m, -100, 300, 300, 0, 0); },
                 [](const Model& m) -> const ResultRow& { return m.sectionRow2Text; },
                 "100.0/757.9+300.0/33.05 = ", "9.21"},
        // HEA 300, 5 m with fixed ends under 20 kN/m (G, 1.35): the end
        // moments hog, |My,Ed| = 1.35 x 20 x 5^2 / 12 = 56.25 kNm; (6.54)
        // 56.25 / (1.00 x 447.14) = 0.1258 ("-56.3/..." read -0.13).
        KnownRow{"HoggingInTheLateralTorsionalRow", section::HEA,
                 [](Model& m) {
                   m.supportCase = support::FixedFixed;
                   m.loadQValue[1] = 20, m.loadQDirection[1] = kDirectionZ;
                   m.loadQChecked[1] = kTrue;
                 },
                 [](const Model& m) -> const ResultRow& { return m.bucklingRow3Text; },
                 "56.3/(1.00*447.1) = ", "0.13"},
        // Flat bar 150 x 12 S355, 3 m, 270 kN: iz = 12/sqrt(12) = 3.464
        // mm, lambda_z = 3000 / 3.464 / 76.41 = 11.334, curve c: Phi =
        // 0.5 (1 + 0.49 x 11.134 + 11.334^2) = 67.458, chi = 1 / (67.458 +
        // sqrt(67.458^2 - 11.334^2)) = 0.007465, Nb,z,Rd = 0.007465 x 639
        // = 4.770 kN; 270 / 4.770 = 56.60. "270.0/4.8" would read 56.25.
        KnownRow{"ASmallBucklingResistance", section::Flatbar,
                 [](Model& m) { test::endForces(m, 270, 0, 0, 0, 0), m.L = 3; },
                 [](const Model& m) -> const ResultRow& { return m.bucklingRow2Text; },
                 "270.0/4.77", "56.60"}),
    [](const ::testing::TestParamInfo<KnownRow>& info) { return std::string(info.param.name); });

// The digits of a row are chosen by trial readings, which on a member at
// the end of the fields' ranges (a flat bar 10 000 x 12 mm, chi_LT below
// 0.001) overflow or meet values that are not numbers: the run still
// ends without a calculation error, and its rows give their ratios.
TEST(RowsOfAHugeMember, SettleWithoutEndingTheRun) {
  auto m = test::startedModel();
  m->sectionType = section::Flatbar;
  m->hFlatbar = 10000;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  int rows = 0;
  for (const ResultRow* r : {&m->sectionRow1Text, &m->sectionRow2Text, &m->sectionRow3Text,
                             &m->bucklingRow1Text, &m->bucklingRow2Text, &m->bucklingRow3Text}) {
    if (test::ratioOf((*r)[3]).empty()) continue;
    EXPECT_TRUE(test::formulaGivesRatioAsWritten((*r)[2], (*r)[3])) << (*r)[1] << (*r)[2];
    ++rows;
  }
  EXPECT_GE(rows, 4);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
