// The input fields of the end-support, lateral-torsional buckling and
// calculation-point windows: each parses, checks its range, stores, shows
// its pattern and recalculates through the one input rule; a refused value
// is not stored (the old value is shown again).
#include <gtest/gtest.h>

#include <cctype>

#include "input/calc_points_input.h"
#include "input/end_support.h"
#include "input/vipping_input.h"
#include "model/model.h"
#include "support/field_case.h"
#include "support/input_test.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// A case of a field of one of the three windows, with the coordinate mode
// of the calculation points it is typed in.
struct MemberFieldCase {
  const InputForm& (*form)();
  int16_t cpRelative;
  test::FieldCase field;
};

std::ostream& operator<<(std::ostream& os, const MemberFieldCase& c) { return os << c.field; }

std::string caseName(const ::testing::TestParamInfo<MemberFieldCase>& info) {
  const test::FieldCase& f = info.param.field;
  std::string name = test::fieldCaseName(f.control, f.typed);
  if (info.param.cpRelative) name.insert(name.find('_'), "_rel");
  return name;
}

// A started model: L = 5 m, aStiffener 5000 mm, C1i = C2i = C3i = 1,
// Za = 0, the characteristic points at 1, 2 and 3 m.
class MemberInputFieldTest : public test::InputTest,
                             public ::testing::WithParamInterface<MemberFieldCase> {};

TEST_P(MemberInputFieldTest, ParsesChecksStoresAndShows) {
  const MemberFieldCase& c = GetParam();
  m_->cpRelative = c.cpRelative;
  // The lateral-torsional buckling check, when on, shows the factors and
  // the load level it used in these same fields after the recalculation;
  // off, the field's own display is what remains. Za is typed at load
  // level 4, the level that offers its field (at the others each run works
  // out its own).
  if (c.form == vippingForm) m_->useVipping = 0, m_->loadLevel = 4;
  test::checkTypedField(*m_, ui_, c.form(), c.field);
}

constexpr auto A = FieldOutcome::Accepted;
constexpr auto R = FieldOutcome::Refused;
constexpr auto X = FieldOutcome::Mismatch;
constexpr auto ES = endSupportForm;
constexpr auto LT = vippingForm;
constexpr auto CP = calcPointsForm;

INSTANTIATE_TEST_SUITE_P(
    MemberWindows, MemberInputFieldTest,
    ::testing::Values(
        // The spacing a: 100 mm to L x 1000 = 5000 mm, both included.
        MemberFieldCase{ES, 0, {"iweba", "100", A, 100, "100", ""}},
        MemberFieldCase{ES, 0, {"iweba", "5000", A, 5000, "5000", ""}},
        MemberFieldCase{ES, 0, {"iweba", "1234.6", A, 1234.6, "1235", ""}},
        MemberFieldCase{ES, 0, {"iweba", "99.9", R, 5000, "5000", " 100 mm < a < L "}},
        MemberFieldCase{ES, 0, {"iweba", "5000.5", R, 5000, "5000", " 100 mm < a < L "}},
        MemberFieldCase{ES, 0, {"iweba", "", R, 5000, "5000", " 100 mm < a < L "}},
        MemberFieldCase{ES, 0, {"iweba", "2 m", X, 5000, "5000",
                                "Input string mismatch \nEnd Supports/Web stiffener: a = \"2 m\" "
                                "is not a number."}},
        // The typed moment factors.
        MemberFieldCase{LT, 0, {"ic1", "0.2", A, 0.2, "0.200", ""}},
        MemberFieldCase{LT, 0, {"ic1", "4", A, 4, "4.000", ""}},
        MemberFieldCase{LT, 0, {"ic1", "0.19", R, 1, "1.000", " 0.2 <= C1i <= 4 "}},
        MemberFieldCase{LT, 0, {"ic1", "4.01", R, 1, "1.000", " 0.2 <= C1i <= 4 "}},
        MemberFieldCase{LT, 0, {"ic2", "0", A, 0, "0.000", ""}},
        MemberFieldCase{LT, 0, {"ic2", "4", A, 4, "4.000", ""}},
        MemberFieldCase{LT, 0, {"ic2", "-0.01", R, 1, "1.000", " 0 <= C2i <= 4 "}},
        MemberFieldCase{LT, 0, {"ic3", "0", A, 0, "0.000", ""}},
        MemberFieldCase{LT, 0, {"ic3", "-0.01", R, 1, "1.000", " 0 <= C3i <= 4 "}},
        MemberFieldCase{LT, 0, {"ic3", "x", X, 1, "1.000",
                                "Input string mismatch \nLateral Torsional Buckling parameters: "
                                "C3 = \"x\" is not a number."}},
        // Za takes any number and shows at least two digits.
        MemberFieldCase{LT, 0, {"iza", "5", A, 5, "05", ""}},
        MemberFieldCase{LT, 0, {"iza", "-150", A, -150, "-150", ""}},
        MemberFieldCase{LT, 0, {"iza", "12.7", A, 12.7, "13", ""}},
        // Calculation points in metres: 0 to L = 5 m.
        MemberFieldCase{CP, 0, {"icp(1)", "0", A, 0, "0.000", ""}},
        MemberFieldCase{CP, 0, {"icp(1)", "5", A, 5, "5.000", ""}},
        MemberFieldCase{CP, 0, {"icp(1)", "-0.001", R, 1, "1.000", " 0 < x <= 5.000 m "}},
        MemberFieldCase{CP, 0, {"icp(3)", "5.001", R, 3, "3.000", " 0 < x <= 5.000 m "}},
        // As x/L: 0 to 1, shown as the fraction (2 m of 5 m is 0.4).
        MemberFieldCase{CP, 1, {"icp(2)", "0.5", A, 0.5, "0.500", ""}},
        MemberFieldCase{CP, 1, {"icp(2)", "1", A, 1, "1.000", ""}},
        MemberFieldCase{CP, 1, {"icp(2)", "0", A, 0, "0.000", ""}},
        MemberFieldCase{CP, 1, {"icp(2)", "1.001", R, 0.4, "0.400", " 0 <= x <= 1 "}},
        MemberFieldCase{CP, 1, {"icp(2)", "-0.1", R, 0.4, "0.400", " 0 <= x <= 1 "}}),
    caseName);

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
