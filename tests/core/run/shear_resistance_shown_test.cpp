// One value per quantity: the member's Vc,z,Rd, which the section windows,
// the main window and the printed capacity blocks show, is the one its
// shear row divides by. Where a slender web's flange contribution falls
// with the point's M_Ed and N_Ed (EN 1993-1-5 5.4(1) and (2)) the
// resistance changes along the member, and the blocks showed the last
// point's or the one under no action ("Vc,z,Rd 2476.5" beside
// "50.0/2475.4" on a UB, "4602.5" beside "600.0/4601.7" on an HSQ).
// Every member of the row cases whose shear row is a check of shear in z,
// on the families whose webs buckle in shear with a flange contribution.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/number_format.h"
#include "model/model.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/fullest_page.h"
#include "support/row_cases.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::PageFamily;

// The resistance a shear row "IR = Vz,Ed/Vz,Rd = 50.0/2475.4 = " divides
// by, and half a unit of its last digit; NaN where the row is no check of
// shear in z.
struct Divisor {
  double value = std::nan(""), half = 0;
};
Divisor divisorOf(const ResultRow& row) {
  if (row[1] != "IR = Vz,Ed/Vz,Rd = ") return {};
  std::string numbers = row[2].substr(0, row[2].rfind(" = "));
  numbers = numbers.substr(numbers.rfind('/') + 1);
  const auto point = numbers.find('.');
  const int decimals = point == std::string::npos ? 0 : int(numbers.size() - point - 1);
  return {std::stod(numbers), 0.5 * std::pow(10.0, -decimals)};
}

class ShearResistanceShown : public ::testing::TestWithParam<PageFamily> {};

TEST_P(ShearResistanceShown, IsTheOneTheShearRowDividesBy) {
  const PageFamily& family = GetParam();
  int rows = 0;
  for (const test::RowCase& c : test::kRowCases) {
    auto m = test::startedModel();
    m->sectionType = family.sectionType;
    if (family.adjust) family.adjust(*m);
    c.set(*m);
    recalculate(*m);
    if (!m->calcErrorText.empty()) continue;
    const Divisor d = divisorOf(m->sectionRow3Text);
    if (std::isnan(d.value)) continue;
    ++rows;
    EXPECT_NEAR(m->VczRd, d.value, d.half + 1e-9)
        << c.name << ": Vc,z,Rd " << fmt(*m, m->VczRd, "0.0") << " beside "
        << m->sectionRow3Text[2];
  }
  // Each family's members check shear in z (a case without would pass by
  // leaving it out).
  EXPECT_GE(rows, 3) << family.name;
  RecordProperty("rows", rows);
}

const PageFamily kFamilies[] = {
    {"UB", section::UB},
    {"IDoubleSym", section::IDoubleSym, test::longIDoubleSym},
    {"ISingleSym", section::ISingleSym, test::longISingleSym},
    {"HSQSym", section::HSQSym, test::longHSQSym},
    {"HSQNonSym", section::HSQNonSym, test::longHSQNonSym},
    {"BoxNonSym", section::BoxNonSym, test::longBoxNonSym},
};

INSTANTIATE_TEST_SUITE_P(Families, ShearResistanceShown, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<PageFamily>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
