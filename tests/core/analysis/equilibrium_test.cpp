// Equilibrium of every support case under every kind of basic load: the
// reactions balance the load, and the end moments balance the moment of the
// load and of the reactions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/member_forces.h"
#include "core/analysis/beam_model.h"
#include "run/member_checks.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::beamModel;

enum class Kind { Uniform, Force, Couple, Trapezoid };

struct EquilibriumCase {
  int16_t supportCase;
  Kind kind;
};

std::string name(const testing::TestParamInfo<EquilibriumCase>& info) {
  const char* kinds[] = {"Uniform", "Force", "Couple", "Trapezoid"};
  return "Case" + std::to_string(info.param.supportCase) +
         kinds[static_cast<int>(info.param.kind)];
}

class EquilibriumTest : public testing::TestWithParam<EquilibriumCase> {};

// L = 5 m, springs at 30 %. The loads, as resultant F (kN), its moment about
// the end x = L, F (L - x_F) (kNm), and the applied couple C (kNm):
//   uniform q = 8 over 5 m:           F = 40, F (L - x_F) = 40 x 2.5 = 100
//   force P = 12 at a = 1.7 m:        F = 12, 12 x 3.3 = 39.6
//   couple 9 kNm at a = 3.1 m:        F = 0, C = 9
//   trapezoid 6 kN/m from 1 to 4 m:   F = 18, 18 x 2.5 = 45 (a constant
//     intensity: its 20 strip forces have exactly this resultant and moment)
// With V = dM/dx (cases 0 to 3, 5) the free body gives
//   V(0) - V(L) = F and M(L) - M(0) = V(0) L - F (L - x_F) + C;
// the cantilever (V = -dM/dx, free at x = L) gives
//   V(0) = -F, V(L) = 0 and M(L) - M(0) = F x_F + C.
TEST_P(EquilibriumTest, ReactionsBalanceTheLoad) {
  const auto [supportCase, kind] = GetParam();
  const float L = 5;
  auto m = beamModel(supportCase, L, 30);
  double F = 0, momentAboutL = 0, C = 0;
  switch (kind) {
    case Kind::Uniform:
      test::setUniform(*m, 2, 8);
      F = 40, momentAboutL = 100;
      break;
    case Kind::Force:
      test::setPM(*m, 4, 0, 12, 1.7f);
      F = 12, momentAboutL = 39.6;
      break;
    case Kind::Couple:
      test::setPM(*m, 4, 1, 9, 3.1f);
      C = 9;
      break;
    case Kind::Trapezoid:
      test::setTrapezoid(*m, 2, 6, 6, 1, 4);
      F = 18, momentAboutL = 45;
      break;
  }
  calcMemberForces(*m, runMemberChecks);
  auto pick = [&](auto& uniform, auto& trapezoid, auto& force, auto& couple,
                  int j) -> double {
    switch (kind) {
      case Kind::Uniform: return uniform[2][j];
      case Kind::Force: return force[4][j];
      case Kind::Couple: return couple[4][j];
      case Kind::Trapezoid: return trapezoid[2][j];
    }
    return 0;
  };
  auto Vz = [&](int j) {
    return pick(m->uniformLoadVz, m->trapezoidalLoadVz, m->pointLoadVz, m->pointMomentVz, j);
  };
  auto My = [&](int j) {
    return pick(m->uniformLoadMy, m->trapezoidalLoadMy, m->pointLoadMy, m->pointMomentMy, j);
  };
  // Single-precision results of up to 100 kNm: 1e-4 absolute.
  if (supportCase == support::Cantilever) {
    EXPECT_NEAR(Vz(0), -F, 1e-4);
    EXPECT_NEAR(Vz(50), 0, 1e-4);
    EXPECT_NEAR(My(50) - My(0), F * L - momentAboutL + C, 1e-4);
  } else {
    EXPECT_NEAR(Vz(0) - Vz(50), F, 1e-4);
    EXPECT_NEAR(My(50) - My(0), Vz(0) * L - momentAboutL + C, 1e-4);
  }
  // The moment diagram closes on the end values: the last station inside
  // differs from the end by at most the larger shear over one station.
  const double shear = std::max(std::abs(Vz(49)), std::abs(Vz(50)));
  EXPECT_LE(std::abs(My(49) - My(50)), shear * L / 50 + 1e-4);
}

std::vector<EquilibriumCase> allCases() {
  std::vector<EquilibriumCase> cases;
  for (int16_t c = 0; c <= 5; ++c)
    for (Kind k : {Kind::Uniform, Kind::Force, Kind::Couple, Kind::Trapezoid})
      cases.push_back({c, k});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EverySupportCaseAndLoad, EquilibriumTest,
                         testing::ValuesIn(allCases()), name);

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
