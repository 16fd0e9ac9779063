#include "analysis/load_routing.h"

#include <algorithm>

#include "analysis/beam_formulas.h"
#include "model/errors.h"
#include "model/model.h"

namespace membrix {

namespace {

// The fifteen arrays of one load group (R: the group's row-by-station array).
template <class R>
struct Group {
  const R &M, &V, &Deflection, &MAtPoints, &VAtPoints;
  R &My, &Mz, &Vy, &Vz, &MyAtPoints, &MzAtPoints, &VyAtPoints, &VzAtPoints;
  R &Dy, &Dz;
};

#define MEMBRIX_GROUP(m, G)                                                   \
  Group<decltype(m.G##M)> {                                                   \
    m.G##M, m.G##V, m.G##Deflection, m.G##MAtPoints, m.G##VAtPoints, m.G##My, \
        m.G##Mz, m.G##Vy, m.G##Vz, m.G##MyAtPoints, m.G##MzAtPoints,          \
        m.G##VyAtPoints, m.G##VzAtPoints, m.G##Dy, m.G##Dz                    \
  }

// Scaled deflection D = w x I x 1e12 to w in mm; I is not 0.
float deflectionMm(float D, float I) { return static_cast<float>(D * 1e-12 / I); }

template <class R>
void route(const Model& m, const Group<R>& g, int row, bool inY) {
  at(g.M, row);  // the row exists
  const int last = beam::lastPoint(m.lastCalcPoint);
  const float I = inY ? m.IzDeflection : m.Iy;
  if (I == 0)
    throw CalcFailure("second moment of area 0: the deflection cannot be found");
  // The load's own plane takes its values, the other plane none.
  auto& Mp = inY ? g.Mz : g.My;
  auto& Vp = inY ? g.Vy : g.Vz;
  auto& Dp = inY ? g.Dy : g.Dz;
  auto& MpAt = inY ? g.MzAtPoints : g.MyAtPoints;
  auto& VpAt = inY ? g.VyAtPoints : g.VzAtPoints;
  for (auto* a : {inY ? &g.My : &g.Mz, inY ? &g.Vz : &g.Vy, inY ? &g.Dz : &g.Dy,
                  inY ? &g.MyAtPoints : &g.MzAtPoints, inY ? &g.VzAtPoints : &g.VyAtPoints})
    beam::clearRow((*a)[row]);
  Mp[row] = g.M[row];
  Vp[row] = g.V[row];
  for (int j = 0; j <= 50; ++j) Dp[row][j] = deflectionMm(g.Deflection[row][j], I);
  // The points up to the last, and none beyond it.
  for (int k = 0; k <= 50; ++k) {
    MpAt[row][k] = k <= last ? g.MAtPoints[row][k] : 0;
    VpAt[row][k] = k <= last ? g.VAtPoints[row][k] : 0;
  }
}

}  // namespace

void assignUniformLoadPlane(Model& m, int row) {
  route(m, MEMBRIX_GROUP(m, uniformLoad), row,
        at(m.analysisLoads.loadQDirection, row) == kDirectionY);
}

void assignTrapezoidalLoadPlane(Model& m, int row) {
  route(m, MEMBRIX_GROUP(m, trapezoidalLoad), row,
        at(m.analysisLoads.loadQtDirection, row) == 0.0f);
}

void assignPointLoadPlane(Model& m, int row) {
  route(m, MEMBRIX_GROUP(m, pointLoad), row,
        at(m.analysisLoads.loadPMDirection, row) == kDirectionY);
}

void assignPointMomentPlane(Model& m, int row) {
  route(m, MEMBRIX_GROUP(m, pointMoment), row,
        at(m.analysisLoads.loadPMDirection, row) == kDirectionY);
}

#undef MEMBRIX_GROUP

void splitPMLoads(Model& m) {
  for (int i = 1; i <= 8; ++i) {
    const float value = m.analysisLoads.loadPMValue[i];
    if (m.analysisLoads.loadPMKind[i] == 0)
      m.loadPValue[i] = value;
    else
      m.loadMValue[i] = value;
  }
}

}  // namespace membrix
