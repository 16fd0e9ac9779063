// Where this departs from the earlier routine: the stations of an
// end-force diagram are interpolated from the two end values in double
// precision, not built by adding a step held in single precision 50
// times. A value that is zero by the loads is zero: station 50 is the end
// value itself, so a member with one end moment of 0 has no residue there
// whose sign would make the member checks take a sense of Mz (a channel's
// class) or a shape of My that its loads do not have.
#include "analysis/end_forces.h"

#include "analysis/beam_formulas.h"
#include "analysis/diagram_extremes.h"
#include "model/model.h"

namespace membrix {

namespace {

// A diagram linear from F(1) at station 0 to F(2) at station 50, with its
// extremes and their positions. Each station is interpolated in double
// precision from the two end values, F(1) + (F(2) - F(1)) j / 50, so that
// station 50 is F(2) exactly and a zero end stays 0: a step rounded to
// single precision and added 50 times left a residue there (+3.6e-7 kNm of
// an end moment of 0 beside -26.31), whose sign reads as a moment of the
// other sense.
template <class Hi, class Lo>
void linearDiagram(const Arr<float, 2>& F, Arr<float, 50>& d, Hi& max, Lo& min,
                   float& maxPos, float& minPos) {
  const double start = F[1], rise = static_cast<double>(F[2]) - start;
  d[0] = F[1];
  max = static_cast<Hi>(d[0]);
  min = 0;
  maxPos = minPos = 0;
  for (int j = 0; j <= 50; ++j) {
    d[j] = static_cast<float>(start + rise * (j / 50.0));
    if (d[j] > max) {
      max = static_cast<Hi>(d[j]);
      maxPos = static_cast<float>(j / 50.0);
    }
    if (d[j] < min) {
      min = static_cast<Lo>(d[j]);
      minPos = static_cast<float>(j / 50.0);
    }
  }
}

}  // namespace

void interpolateEndforces(Model& m) {
  const EndForces& f = m.analysisEndForces;
  m.MzAtStart = f.MzEndforce[1];
  m.MzAtEnd = f.MzEndforce[2];
  m.MyAtStart = f.MyEndforce[1];
  m.MyAtEnd = f.MyEndforce[2];

  m.MyEdAtPoints.fill(0);
  m.MzEdAtPoints.fill(0);
  m.VyEdAtPoints.fill(0);
  m.VzEdAtPoints.fill(0);
  auto at = [](const Arr<float, 2>& F, double xi) {
    return F[1] + (static_cast<double>(F[2]) - F[1]) * xi;
  };
  const int last = beam::lastPoint(m.lastCalcPoint);
  for (int k = 0; k <= last; ++k) {
    const double xi = m.calcPointX[k];
    m.MzEdAtPoints[k] = static_cast<float>(at(f.MzEndforce, xi));
    m.MyEdAtPoints[k] = at(f.MyEndforce, xi);
    m.VyEdAtPoints[k] = at(f.VyEndforce, xi);
    m.VzEdAtPoints[k] = at(f.VzEndforce, xi);
  }
}

void calcEndforceDiagrams(Model& m) {
  const EndForces& f = m.analysisEndForces;
  linearDiagram(f.MzEndforce, m.resultMz, m.MzMax, m.MzMin, m.MzMaxPos, m.MzMinPos);
  linearDiagram(f.MyEndforce, m.resultMy, m.MyMax, m.MyMin, m.MyMaxPos, m.MyMinPos);
  linearDiagram(f.VzEndforce, m.resultVz, m.VzMax, m.VzMin, m.VzMaxPos, m.VzMinPos);
  linearDiagram(f.VyEndforce, m.resultVy, m.VyMax, m.VyMin, m.VyMaxPos, m.VyMinPos);

  m.MyAtStart = m.resultMy[0];
  m.MyAtMid = m.resultMy[25];
  m.MyAtEnd = m.resultMy[50];
  m.MzAtStart = m.resultMz[0];
  m.MzAtEnd = m.resultMz[50];

  m.MyPsi = endMomentRatio(m.MyAtStart, m.MyAtEnd);
  m.MzPsi = endMomentRatio(m.MzAtStart, m.MzAtEnd);
  findZeroPoints(m.resultMy, m.supportCase, m.MyZeroPos1, m.MyZeroPos2);
}

}  // namespace membrix
