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
#include "support/input_test.h"

namespace membrix {
namespace {

struct FieldCase {
  const InputForm& (*form)();
  const char* control;
  int16_t cpRelative;  // coordinate mode of the calculation points
  const char* typed;
  FieldOutcome outcome;
  double stored;        // the field's value afterwards, in its own unit
  const char* shown;    // the field's text afterwards
  const char* message;  // "" for none
};

std::ostream& operator<<(std::ostream& os, const FieldCase& c) {
  return os << c.control << " <- \"" << c.typed << "\"";
}

std::string caseName(const ::testing::TestParamInfo<FieldCase>& info) {
  std::string name;
  for (char c : std::string(info.param.control))
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  if (info.param.cpRelative) name += "_rel";
  name += "_";
  std::string typed = info.param.typed;
  if (typed.empty()) return name + "empty";
  for (char c : typed)
    name += c == '.' ? 'p' : c == '-' ? 'm' : std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

// A started model: L = 5 m, aStiffener 5000 mm, C1i = C2i = C3i = 1,
// Za = 0, the characteristic points at 1, 2 and 3 m.
class MemberInputFieldTest : public test::InputTest,
                             public ::testing::WithParamInterface<FieldCase> {};

TEST_P(MemberInputFieldTest, ParsesChecksStoresAndShows) {
  const FieldCase& c = GetParam();
  m_->cpRelative = c.cpRelative;
  const InputForm& form = c.form();
  const InputField* field = form.find(c.control);
  ASSERT_NE(field, nullptr);
  FieldResult r = leaveField(*m_, form, *field, c.typed);
  EXPECT_EQ(r.outcome, c.outcome);
  EXPECT_FLOAT_EQ(static_cast<float>(field->get(*m_)), static_cast<float>(c.stored));
  std::string shown = ui_.text(form.window, c.control);
  for (const auto& u : r.updates)
    if (u.control == c.control && u.prop == Prop::Text) shown = u.text;
  EXPECT_EQ(shown, c.shown);
  if (*c.message) {
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].text, c.message);
    EXPECT_EQ(ui_.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(m_->calcError, kTrue) << "a refused value never recalculates";
  } else {
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_EQ(m_->calcError, 0) << "recalculated";
  }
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
        FieldCase{ES, "iweba", 0, "100", A, 100, "100", ""},
        FieldCase{ES, "iweba", 0, "5000", A, 5000, "5000", ""},
        FieldCase{ES, "iweba", 0, "1234.6", A, 1234.6, "1235", ""},
        FieldCase{ES, "iweba", 0, "99.9", R, 5000, "5000", " 100 < a < l "},
        FieldCase{ES, "iweba", 0, "5000.5", R, 5000, "5000", " 100 < a < l "},
        FieldCase{ES, "iweba", 0, "", R, 5000, "5000", " 100 < a < l "},
        FieldCase{ES, "iweba", 0, "2 m", X, 5000, "5000", "Input string mismatch "},
        // The typed moment factors.
        FieldCase{LT, "ic1", 0, "0.2", A, 0.2, "0.200", ""},
        FieldCase{LT, "ic1", 0, "4", A, 4, "4.000", ""},
        FieldCase{LT, "ic1", 0, "0.19", R, 1, "1.000", " 0.2 <= C1i <= 4 "},
        FieldCase{LT, "ic1", 0, "4.01", R, 1, "1.000", " 0.2 <= C1i <= 4 "},
        FieldCase{LT, "ic2", 0, "0", A, 0, "0.000", ""},
        FieldCase{LT, "ic2", 0, "4", A, 4, "4.000", ""},
        FieldCase{LT, "ic2", 0, "-0.01", R, 1, "1.000", " 0 <= C2i <= 4 "},
        FieldCase{LT, "ic3", 0, "0", A, 0, "0.000", ""},
        FieldCase{LT, "ic3", 0, "-0.01", R, 1, "1.000", " 0 <= C3i <= 4 "},
        FieldCase{LT, "ic3", 0, "x", X, 1, "1.000", "Input string mismatch "},
        // Za takes any number and shows at least two digits.
        FieldCase{LT, "iza", 0, "5", A, 5, "05", ""},
        FieldCase{LT, "iza", 0, "-150", A, -150, "-150", ""},
        FieldCase{LT, "iza", 0, "12.7", A, 12.7, "13", ""},
        // Calculation points in metres: 0 to L = 5 m.
        FieldCase{CP, "icp(1)", 0, "0", A, 0, "0.000", ""},
        FieldCase{CP, "icp(1)", 0, "5", A, 5, "5.000", ""},
        FieldCase{CP, "icp(1)", 0, "-0.001", R, 1, "1.000", " 0 < x <= l "},
        FieldCase{CP, "icp(3)", 0, "5.001", R, 3, "3.000", " 0 < x <= l "},
        // As x/L: 0 to 1, shown as the fraction (2 m of 5 m is 0.4).
        FieldCase{CP, "icp(2)", 1, "0.5", A, 0.5, "0.500", ""},
        FieldCase{CP, "icp(2)", 1, "1", A, 1, "1.000", ""},
        FieldCase{CP, "icp(2)", 1, "0", A, 0, "0.000", ""},
        FieldCase{CP, "icp(2)", 1, "1.001", R, 0.4, "0.400", " 0 <= x <= 1 "},
        FieldCase{CP, "icp(2)", 1, "-0.1", R, 0.4, "0.400", " 0 <= x <= 1 "}),
    caseName);

}  // namespace
}  // namespace membrix
