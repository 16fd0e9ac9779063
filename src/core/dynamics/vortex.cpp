#include "dynamics/vortex.h"

#include <cmath>
#include <numbers>

#include "model/model.h"
#include "model/section_traits.h"

namespace membrix {

bool isVortexFamily(int16_t t) { return sectionTraits(t).vortex != Vortex::None; }

double vortexLambda(int16_t vortexSupportCase) {
  switch (vortexSupportCase) {
    case 0: return 3.14;  // pinned - pinned
    case 1: return 3.93;  // pinned - fixed
    case 2: return 4.73;  // fixed - fixed
    case 3: return 1.88;  // cantilever
    case 4: return 4.23;  // member of a tubular truss
    default: return 0;
  }
}

TerrainParameters terrainParameters(int16_t terrainCategory) {
  switch (terrainCategory) {
    case 1: return {0.01, 1};
    case 2: return {0.05, 2};
    case 3: return {0.3, 5};
    case 4: return {1.0, 10};
    default: return {0.003, 1};  // category 0, sea or coastal area
  }
}

double strouhalRectangular(double r) {
  if (r <= 1) return 0.12;
  if (r <= 2) return 0.12 - 0.06 * (r - 1);
  if (r <= 3) return 0.06;
  if (r <= 3.5) return 0.06 + 0.09 * (r - 3) / 0.5;
  if (r <= 5) return 0.15 - 0.04 * (r - 3.5) / 1.5;
  if (r <= 10) return 0.11 - 0.02 * (r - 5) / 5;
  return 0.09;
}

void calcNaturalFrequency(Model& m) {
  m.vortexMass = m.g;
  const double lambda = vortexLambda(m.vortexSupportCase);
  const double EI = static_cast<double>(m.E) * m.Iy * 1e-6;  // N m^2
  const double L = m.L;
  const double mass = m.vortexMass;
  if (!(mass > 0 && EI > 0 && L > 0)) {
    m.vortexFrequency = 0;
    return;
  }
  m.vortexFrequency = static_cast<float>(lambda * lambda / (2 * std::numbers::pi * L * L) *
                                         std::sqrt(EI / mass));
}

void calcVortexCriticalVelocity(Model& m) {
  const Vortex shape = sectionTraits(m.sectionType).vortex;
  if (shape == Vortex::Circular) {
    m.bCrosswind = static_cast<float>(m.d / 1000.0);
    m.St = static_cast<float>(kStrouhalCircular);
  } else if (shape == Vortex::Rectangular) {
    // The wind blows along the width: the along-wind depth of Figure E.1 is
    // the section's b, the crosswind dimension its h.
    const double depth = m.b / 1000.0, crosswind = m.h / 1000.0;
    m.bCrosswind = static_cast<float>(crosswind);
    m.St = crosswind > 0 ? static_cast<float>(strouhalRectangular(depth / crosswind)) : 0.0f;
  }
  // EN 1991-1-4 (E.2)
  m.vcrit = m.St > 0 ? static_cast<float>(static_cast<double>(m.bCrosswind) *
                                          m.vortexFrequency / m.St)
                     : 0.0f;

  if (m.terrainCategory < 0 || m.terrainCategory > 4) m.terrainCategory = 0;
  const TerrainParameters t = terrainParameters(m.terrainCategory);
  const double kr = 0.19 * std::pow(t.z0 / 0.05, 0.07);  // (4.5)
  const double z = m.zHeight <= t.zmin ? t.zmin : m.zHeight;
  const auto cr = static_cast<float>(kr * std::log(z / t.z0));  // (4.4)
  m.vm = cr * m.vb;  // (4.3), co(z) = 1
}

bool vortexCheckPasses(float vm, float vcrit) {
  const auto limit = static_cast<float>(1.25 * vm);
  return limit < vcrit;  // (E.1): vcrit > 1.25 vm
}

}  // namespace membrix
