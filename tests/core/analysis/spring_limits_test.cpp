// The spring-held cases at their limits: no restraint is the member pinned at
// both ends, full restraint the fully fixed member (fixed at both ends for
// case 3, pinned at x = 0 and fixed at x = L for case 5), value by value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/member_forces.h"
#include "core/analysis/beam_model.h"
#include "run/member_checks.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::beamModel;

struct LimitCase {
  int16_t springCase;
  int16_t restraint;
  int16_t sameAs;
};

std::string name(const testing::TestParamInfo<LimitCase>& info) {
  return "Case" + std::to_string(info.param.springCase) + "At" +
         std::to_string(info.param.restraint) + "IsCase" +
         std::to_string(info.param.sameAs);
}

// Every kind of load at once, off the stations (2.33 m, 3.71 m) so that no
// station sits exactly on a concentrated load.
void loadEveryKind(Model& m) {
  test::setUniform(m, 1, 7);
  test::setTrapezoid(m, 1, 2, 9, 1.1f, 3.7f);
  test::setPM(m, 1, 0, 11, 2.33f);
  test::setPM(m, 2, 1, 6, 3.71f);
}

template <class R>
void expectSameRow(const R& a, const R& b, int row, const char* what) {
  for (int j = 0; j <= 50; ++j) EXPECT_EQ(a[row][j], b[row][j]) << what << " column " << j;
}

class SpringLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(SpringLimitTest, ReducesToTheKnownCase) {
  const auto [springCase, restraint, sameAs] = GetParam();
  auto s = beamModel(springCase, 5, restraint), k = beamModel(sameAs, 5);
  loadEveryKind(*s);
  loadEveryKind(*k);
  calcMemberForces(*s, runMemberChecks);
  calcMemberForces(*k, runMemberChecks);
  expectSameRow(s->uniformLoadM, k->uniformLoadM, 1, "uniform M");
  expectSameRow(s->uniformLoadV, k->uniformLoadV, 1, "uniform V");
  expectSameRow(s->uniformLoadDeflection, k->uniformLoadDeflection, 1, "uniform D");
  expectSameRow(s->uniformLoadMAtPoints, k->uniformLoadMAtPoints, 1, "uniform M at points");
  expectSameRow(s->trapezoidalLoadM, k->trapezoidalLoadM, 1, "trapezoid M");
  expectSameRow(s->trapezoidalLoadV, k->trapezoidalLoadV, 1, "trapezoid V");
  expectSameRow(s->trapezoidalLoadDeflection, k->trapezoidalLoadDeflection, 1, "trapezoid D");
  expectSameRow(s->trapezoidalLoadVAtPoints, k->trapezoidalLoadVAtPoints, 1, "trapezoid V at points");
  expectSameRow(s->pointLoadM, k->pointLoadM, 1, "force M");
  expectSameRow(s->pointLoadV, k->pointLoadV, 1, "force V");
  expectSameRow(s->pointLoadDeflection, k->pointLoadDeflection, 1, "force D");
  expectSameRow(s->pointLoadVAtPoints, k->pointLoadVAtPoints, 1, "force V at points");
  expectSameRow(s->pointMomentM, k->pointMomentM, 2, "couple M");
  expectSameRow(s->pointMomentV, k->pointMomentV, 2, "couple V");
  expectSameRow(s->pointMomentDeflection, k->pointMomentDeflection, 2, "couple D");
  expectSameRow(s->pointMomentMAtPoints, k->pointMomentMAtPoints, 2, "couple M at points");
  // The fixture is not trivial: the load acts.
  EXPECT_NE(s->pointLoadM[1][25], 0);
}

INSTANTIATE_TEST_SUITE_P(Limits, SpringLimitTest,
                         testing::Values(LimitCase{3, 0, 0}, LimitCase{3, 100, 2},
                                         LimitCase{5, 0, 0}, LimitCase{5, 100, 1}),
                         name);

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
