// Stability kernel of the member checks of an I-section beam-column: the
// lateral-torsional buckling check, the buckling-curve choice and the
// flexural / torsional buckling, as checkBucklingI runs them once per check
// run (each computes into a value; the model is left as it is). IPE 330 in S235, L = 5.70 m, N = 200 kN and a uniform load, the
// default 41 calculation points.
#include <benchmark/benchmark.h>

#include <memory>

#include "checks/flexural_buckling.h"
#include "checks/lateral_torsional.h"
#include "checks/ltb_values.h"
#include "main/new_project.h"
#include "model/model.h"

namespace membrix {
namespace {

std::unique_ptr<Model> beamColumn(int16_t loadMode, int16_t restraints) {
  auto m = std::make_unique<Model>();
  newProject(*m);
  m->sectionType = section::IPE;
  m->h = 330, m->b = 160, m->tw = 7.5f, m->tf = 11.5f, m->tmax = 11.5f;
  m->A = 6260, m->Iy = 117.7e6f, m->Iz = 7.881e6f;
  m->Ix = 2.815e5f, m->Iw = 1.991e11f, m->Wy = 804.3e3f;
  m->E = 210000, m->fy = 235, m->gammaM1 = 1.0f;
  m->lamdaLT0Rolled = 0.4f, m->betaRolled = 0.75;
  m->sectionClassN = 1;
  m->NcRdGammaM1 = 6260 * 235 / 1000.0;
  m->MyRdGammaM1 = 804.3e3 * 235 / 1e6;
  m->L = 5.7f;
  m->useVipping = 1, m->kLT = 1.0f, m->vippingCurveCase = 3;
  m->loadMode = loadMode, m->lateralRestraints = restraints;
  m->loadLevel = 1;
  m->NEd = 200;
  // My of a uniform load at the 51 stations and the 41 calculation points.
  const double peak = 90.48;
  for (int j = 0; j <= 50; ++j) {
    const double x = j / 50.0;
    m->resultMy[j] = static_cast<float>(4 * peak * x * (1 - x));
  }
  m->lastCalcPoint = 40;
  for (int p = 0; p <= 40; ++p) {
    const double x = p / 40.0;
    m->calcPointX[p] = static_cast<float>(x);
    m->MyEdAtPoints[p] = 4 * peak * x * (1 - x);
  }
  m->MyMax = peak, m->MyAbsMax = peak, m->MyMin = 0;
  m->MyAtStart = 0, m->MyAtMid = peak, m->MyAtEnd = 0;
  m->MyEdLT = static_cast<float>(peak);
  m->MyUniformShape = kTrue;
  return m;
}

void run(benchmark::State& state, int16_t loadMode, int16_t restraints) {
  auto m = beamColumn(loadMode, restraints);
  for (auto _ : state) {
    const LtbCheck lt = lateralTorsionalCheck(*m, 0, m->MyEdLT, ltbValues(*m));
    const FlexuralBuckling b = flexuralBuckling(*m);
    benchmark::DoNotOptimize(lt.values.XLtmod);
    benchmark::DoNotOptimize(b.NbzRd);
  }
}

void BM_StabilityWholeMember(benchmark::State& state) {
  run(state, kLoadModeMemberLoads, 0);
}
void BM_StabilitySixRestraints(benchmark::State& state) {
  run(state, kLoadModeMemberLoads, 6);
}
void BM_StabilityEndForces(benchmark::State& state) {
  run(state, kLoadModeEndForces, 0);
}

BENCHMARK(BM_StabilityWholeMember);
BENCHMARK(BM_StabilitySixRestraints);
BENCHMARK(BM_StabilityEndForces);

}  // namespace
}  // namespace membrix
