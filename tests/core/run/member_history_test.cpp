// A recalculation reads only what it computes itself and the member's
// input: the member calculated before it, and a run that failed, change
// nothing in its rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/model.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/member_generator.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::MemberSpec;

int16_t gradeNamed(const Model& m, const std::string& name) {
  for (int16_t i = 0; i < m.materialLastIndex; ++i)
    if (m.materialName[i].rfind(name + " ", 0) == 0) return i;
  ADD_FAILURE() << "no grade " << name;
  return 0;
}

int16_t ubRow(const Model& m, float h, float b, float mass) {
  for (int16_t r = 0; r <= 80; ++r)
    if (m.tableUB[r][1] == h && m.tableUB[r][2] == b && m.tableUB[r][3] == mass) return r;
  ADD_FAILURE() << "no UB " << h << "x" << b << "x" << mass;
  return 0;
}

int16_t equalAngleRow(const Model& m, float h, float t) {
  for (int16_t r = 0; r <= 61; ++r)
    if (m.tableL1[r][1] == h && m.tableL1[r][2] == t) return r;
  return 20;
}

// End forces only: N, My at both ends, the shear of the moment's slope;
// no lateral-torsional buckling.
MemberSpec endForceMember(test::SectionFamily f, int16_t row, int16_t grade, float L, float N,
                          float My1, float My2) {
  MemberSpec s;
  s.family = f;
  s.row = row;
  s.grade = grade;
  s.L = L;
  s.useVipping = 0;
  s.loadMode = kLoadModeEndForces;
  s.N = N;
  s.My = {My1, My2};
  const float V = (My2 - My1) / L;
  s.Vz = {V, V};
  return s;
}

class MemberHistory : public ::testing::Test {
 protected:
  void SetUp() override { started = test::startedModel(); }
  std::unique_ptr<Model> run(const MemberSpec& s) {
    auto m = std::make_unique<Model>(*started);
    s.applyTo(*m);
    recalculate(*m);
    return m;
  }
  std::unique_ptr<Model> started;
};

// UB 457x191x67 S355 (BS 4-1: h 453.4, b 189.9, tw 8.5, tf 12.7, r 10.2,
// Wpl,y 1471 cm3), L 5 m, My 100 kNm at both ends, no shear:
//   flange c/tf = (189.9 - 8.5 - 2 x 10.2) / 2 / 12.7 = 80.5 / 12.7 = 6.34
//   <= 9 eps = 9 x 0.8136 = 7.32; web c/tw = (453.4 - 2 x 12.7 - 2 x 10.2)
//   / 8.5 = 47.95 <= 72 eps = 58.6: class 1
//   fy = 355 (tf 12.7 <= 40), Mpl,y,Rd = 1471e3 x 355 / 1.0 = 522.2 kNm
//   IR = 100 / 522.2 = 0.1915: "0.19"
// Its web buckles in shear (hw / tw = 428 / 8.5 = 50.4 >= 72 eps / eta =
// 48.8), so its section route takes the shear buckling resistances. Run
// after a plate with a flat bar (type 51: h 200, b1 600, tw 10, tf1 10,
// My -10/-10), whose section has no Mf,Rd, and after an equal angle with
// a hogging moment, it showed "division by zero" on every later run: the
// route read Mf,Rd and MyEd of the member before. Each run shows what it
// shows alone.
TEST_F(MemberHistory, TheUBShowsTheSameRowsAloneAndAfterAPlateOrAnAngle) {
  const int16_t S355 = gradeNamed(*started, "S355");
  const MemberSpec ub =
      endForceMember({section::UB, 1, "UB"}, ubRow(*started, 457, 191, 67), S355, 5, 0, 100, 100);
  const auto alone = run(ub);
  ASSERT_EQ(alone->calcErrorText, "");
  EXPECT_NEAR(alone->sectionRow1IR, 100 / 522.2, 2e-3);
  EXPECT_EQ(alone->sectionRow1Text[3], "0.19");
  const std::string rows = test::shownRows(*alone);

  MemberSpec plate = endForceMember({section::PlateFlatbar, 0, "plate + flat bar"}, 0, S355, 5,
                                    0, -10, -10);
  plate.dims = {200, 600, 10, 10};
  const MemberSpec angle = endForceMember({section::AngleEqual, 0, "L equal"},
                                          equalAngleRow(*started, 100, 10), S355, 3, 0, -5, -5);
  for (const MemberSpec& before : {plate, angle}) {
    auto m = run(before);
    ASSERT_EQ(m->calcErrorText, "") << before.describe();
    // The UB, then the UB again: every later run as well.
    for (int again = 0; again < 2; ++again) {
      ub.applyTo(*m);
      recalculate(*m);
      EXPECT_EQ(m->calcErrorText, "") << "after " << before.family.name;
      EXPECT_EQ(test::shownRows(*m), rows) << "after " << before.family.name;
    }
  }
}

// A run that fails (no length: the analysis stops) leaves the model as it
// was before it; the member typed next calculates as it does alone.
TEST_F(MemberHistory, ARunThatFailedChangesNothingInTheNext) {
  const int16_t S355 = gradeNamed(*started, "S355");
  const MemberSpec ub =
      endForceMember({section::UB, 1, "UB"}, ubRow(*started, 457, 191, 67), S355, 5, 0, 100, 100);
  const std::string rows = test::shownRows(*run(ub));

  MemberSpec plate = endForceMember({section::PlateFlatbar, 0, "plate + flat bar"}, 0, S355, 5,
                                    0, -10, -10);
  plate.dims = {200, 600, 10, 10};
  auto m = run(plate);
  m->L = 0;
  recalculate(*m);
  ASSERT_NE(m->calcErrorText, "");
  ub.applyTo(*m);
  recalculate(*m);
  EXPECT_EQ(m->calcErrorText, "");
  EXPECT_EQ(test::shownRows(*m), rows);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
