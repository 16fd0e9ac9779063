// The whole recalculation of members whose section rows go through the
// plastic distribution of the section (EN 1993-1-1 6.2.1(6), 6.2.9.1(2)):
// channels under N with moments about both axes, beside a high shear
// (6.2.8, 6.2.10) and without; a welded single-symmetric I under N and a
// moment about z, the axis turning where the flanges differ; a rolled I
// beside a high shear under N and both moments. End forces, each moment
// the same at both ends unless two are given. Headless: nothing is drawn.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "input/buckling_length.h"
#include "main/init_setup.h"
#include "main/new_project.h"
#include "model/model.h"
#include "model/types.h"
#include "run/recalculate.h"

namespace membrix {
namespace {

constexpr int16_t kS235 = 0, kS355 = 5;

// A member by its end forces (kN, kNm; N compression positive; [0] at x =
// 0, [1] at L) and its buckling cases about y and z (1 to 5, 5 no
// flexural buckling); the section set by `section`.
struct Member {
  float L;
  int16_t grade, interactionMethod;  // 1 Annex A, 2 Annex B
  int16_t bucklingCase;              // about both axes
  float N;
  std::array<float, 2> My, Mz;
  float Vz;
};

// A new project's model with the section `section` sets.
template <class Section>
std::unique_ptr<Model> startedWith(Section section) {
  auto m = std::make_unique<Model>();
  m->dataFolder = MEMBRIX_TEST_DATA_DIR;
  newProject(*m);
  initSetup(*m);
  section(*m);
  return m;
}

// Times the recalculation of m where it calculates as intended.
void timeRuns(benchmark::State& state, Model& m, bool asIntended) {
  if (m.calcError != 0 || !m.calcErrorText.empty() || !asIntended) {
    state.SkipWithError("the member does not calculate as intended");
    return;
  }
  for (auto _ : state) {
    recalculate(m);
    benchmark::DoNotOptimize(m.sectionIRMax);
  }
}

template <class Section>
void run(benchmark::State& state, const Member& c, Section section) {
  auto m = startedWith(section);
  m->steelGrade = c.grade;
  m->L = c.L;
  m->interactionMethod = c.interactionMethod;
  m->bucklingCaseY = m->bucklingCaseZ = c.bucklingCase;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = bucklingCaseFactor(c.bucklingCase);
  m->loadMode = kLoadModeEndForces;
  m->NEndforce = c.N;
  for (int end = 0; end < 2; ++end) {
    m->MyEndforce[end + 1] = c.My[end];
    m->MzEndforce[end + 1] = c.Mz[end];
    m->VyEndforce[end + 1] = 0;
    m->VzEndforce[end + 1] = c.Vz;
  }
  recalculate(*m);
  timeRuns(state, *m, !m->sectionRow1Text[1].empty());
}

// The same member under member loads, simply supported, instead of end
// forces: the permanent N and uniform loads qz, qy (kN, kN/m) and eight
// point loads of `point` kN inside the span, in z and y by turns, so that
// the member has the most calculation points (27) and the shear, the
// moments and so each point's section beside it change from point to
// point.
template <class Section>
void runLoaded(benchmark::State& state, int16_t grade, float N, float qz, float qy, float point,
               Section section, int16_t combinationRule = 0) {
  auto m = startedWith(section);
  m->combinationRule = combinationRule;
  m->steelGrade = grade;
  m->L = 2;
  m->loadMode = kLoadModeMemberLoads;
  m->supportCase = support::PinnedPinned;
  m->includeSelfweight = 0;
  m->loadNValue = {0, N, 0, 0};
  m->loadNCategory = {0, 0, 0, 0};
  m->loadQValue = {0, qz, qy, 0, 0};
  m->loadQCategory = {0, kCategoryG, kCategoryG, kCategoryG, kCategoryG};
  m->loadQDirection = {0, kDirectionZ, kDirectionY, kDirectionZ, kDirectionZ};
  for (int i = 1; i <= 8; ++i) {
    m->loadPMKind[i] = 0;
    m->loadPMValue[i] = point;
    m->loadPMX[i] = 0.22f * i;
    m->loadPMDirection[i] = i % 2 ? kDirectionZ : kDirectionY;
    m->loadPMCategory[i] = 1;  // Q1
  }
  recalculate(*m);
  timeRuns(state, *m, m->lastCalcPoint == 26);
}

const auto upe240 = [](Model& m) { m.sectionType = section::UPE, m.rowUPE = 8; };
const auto unp = [](Model& m) { m.sectionType = section::UNP, m.rowUNP = 8; };
const auto ipe = [](Model& m) { m.sectionType = section::IPE, m.rowIPE = 10; };
// h 400, top flange 300 x 20, bottom flange 150 x 12, web 12.
const auto singleSymmetricI = [](Model& m) {
  m.sectionType = section::ISingleSym;
  m.hISingleSym = 400, m.b1ISingleSym = 300, m.tf1ISingleSym = 20;
  m.b2ISingleSym = 150, m.tf2ISingleSym = 12, m.twISingleSym = 12;
};

// UPE 240 S235 beside Vz 200 kN under N 600 kN, My 8.1 and Mz 3 kNm: the
// plastic ratio beyond the largest force the member axis carries with no
// moment (the shear area at (1 - rho) fy moves the strength centroid).
void BM_RecalculateChannelBesideShearNMyMz(benchmark::State& state) {
  run(state, {2, kS235, 2, 5, 600, {8.1f, 8.1f}, {3, 3}, 200}, upe240);
}
// The same under N 600 kN and Mz 8.1 kNm alone.
void BM_RecalculateChannelBesideShearNMz(benchmark::State& state) {
  run(state, {2, kS235, 2, 5, 600, {0, 0}, {8.1f, 8.1f}, 200}, upe240);
}
// UNP of row 8, S235, L 3, Annex A, no shear: N 200, My 20 / -10, Mz 2.
void BM_RecalculateChannelNMyMz(benchmark::State& state) {
  run(state, {3, kS235, 1, 2, 200, {20, -10}, {2, 2}, 0}, unp);
}
// The single-symmetric I, S355, L 2, in tension (N -2000 kN) under Mz 150
// kNm, with My 0.01 kNm and without.
void BM_RecalculateSingleSymmetricINMyMz(benchmark::State& state) {
  run(state, {2, kS355, 2, 2, -2000, {0.01f, 0.01f}, {150, 150}, 0}, singleSymmetricI);
}
void BM_RecalculateSingleSymmetricINMz(benchmark::State& state) {
  run(state, {2, kS355, 2, 2, -2000, {0, 0}, {150, 150}, 0}, singleSymmetricI);
}
// IPE of row 10, S235, L 3, beside Vz 300 kN: N 200, My 80, Mz 5.
void BM_RecalculateRolledIBesideShearNMyMz(benchmark::State& state) {
  run(state, {3, kS235, 2, 2, 200, {80, 80}, {5, 5}, 300}, ipe);
}

// Moments that change along the member, so that no two points ask the
// same direction: the UPE 240 beside Vz 200 kN under N 600 kN, My 8.1 /
// -4 and Mz 3 / -2 kNm; and under N 720 kN, beyond the largest force the
// member axis carries with no moment (706 kN), where the ratio is the
// load factor from a force below it: My 1 / -1, Mz -3 / -2.
void BM_RecalculateChannelBesideShearVarying(benchmark::State& state) {
  run(state, {2, kS235, 2, 5, 600, {8.1f, -4}, {3, -2}, 200}, upe240);
}
void BM_RecalculateChannelBesideShearBeyondN0(benchmark::State& state) {
  run(state, {2, kS235, 2, 5, 720, {1, -1}, {-3, -2}, 200}, upe240);
}
// The IPE beside Vz 300 kN under N 200, My 80 / -40, Mz 5 / -3; the
// single-symmetric I in tension under My 30 / -20 and Mz 150 / -100.
void BM_RecalculateRolledIBesideShearVarying(benchmark::State& state) {
  run(state, {3, kS235, 2, 2, 200, {80, -40}, {5, -3}, 300}, ipe);
}
void BM_RecalculateSingleSymmetricIVarying(benchmark::State& state) {
  run(state, {2, kS355, 2, 2, -2000, {30, -20}, {150, -100}, 0}, singleSymmetricI);
}

// Member loads: the UPE 240 under N 50, qz 100, qy 1 and point loads of
// 5 kN (Vz up to 152 kN of Vpl,z,Rd 255 kN at the supports); the IPE
// under N 100, qz 150, qy 2 and 5 kN; the single-symmetric I in tension
// (N -1000) under qz 300, qy 60 and 20 kN.
void BM_RecalculateChannelMemberLoads(benchmark::State& state) {
  runLoaded(state, kS235, 50, 100, 1, 5, upe240);
}
void BM_RecalculateRolledIMemberLoads(benchmark::State& state) {
  runLoaded(state, kS235, 100, 150, 2, 5, ipe);
}
void BM_RecalculateSingleSymmetricIMemberLoads(benchmark::State& state) {
  runLoaded(state, kS355, -1000, 300, 60, 20, singleSymmetricI);
}
// The same under "EN 1990 Eq 6.10a/b": the member's checks run once for
// each equation.
void BM_RecalculateSingleSymmetricIMemberLoads610ab(benchmark::State& state) {
  runLoaded(state, kS355, -1000, 300, 60, 20, singleSymmetricI, rule::Eq610ab);
}

BENCHMARK(BM_RecalculateChannelBesideShearNMyMz)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecalculateChannelMemberLoads)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecalculateRolledIMemberLoads)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecalculateSingleSymmetricIMemberLoads)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecalculateSingleSymmetricIMemberLoads610ab)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecalculateChannelBesideShearVarying)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecalculateChannelBesideShearBeyondN0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecalculateRolledIBesideShearVarying)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecalculateSingleSymmetricIVarying)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecalculateChannelBesideShearNMz)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecalculateChannelNMyMz)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecalculateSingleSymmetricINMyMz)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecalculateSingleSymmetricINMz)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecalculateRolledIBesideShearNMyMz)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace membrix
