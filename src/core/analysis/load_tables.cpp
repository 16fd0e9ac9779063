#include "analysis/load_tables.h"

#include <algorithm>
#include <cmath>

#include "model/errors.h"
#include "model/model.h"
#include "model/section_traits.h"

namespace membrix {

void emptyAxialRow(Loads& t, int row) {
  at(t.loadNValue, row) = 0;
  at(t.loadNCategory, row) = kCategoryG;
}

void emptyUniformRow(Loads& t, int row) {
  at(t.loadQValue, row) = 0;
  at(t.loadQCategory, row) = kCategoryG;
  at(t.loadQDirection, row) = kDirectionZ;
}

void emptyTrapezoidalRow(Loads& t, int row) {
  at(t.loadQt1, row) = 0;
  at(t.loadQt2, row) = 0;
  at(t.loadQtX1, row) = 0;
  at(t.loadQtX2, row) = 0;
  at(t.loadQtCategory, row) = kCategoryG;
  at(t.loadQtDirection, row) = kDirectionZ;
}

void emptyPointRow(Loads& t, int row) {
  at(t.loadPMKind, row) = 0;
  at(t.loadPMValue, row) = 0;
  at(t.loadPMX, row) = 0;
  at(t.loadPMCategory, row) = kCategoryG;
  at(t.loadPMDirection, row) = kDirectionZ;
}

std::string categoryCaption(double code) {
  if (code == 0) return "G";
  if (code == 1) return "Q1";
  return "Q2";
}

std::string directionCaption(double code) { return code == 0 ? "Y" : "Z"; }

std::string momentDirectionCaption(int16_t code) {
  return code == 1 ? "My" : "Mz";
}

std::string pointKindCaption(int16_t kind) { return kind == 0 ? "P" : "M"; }

std::string coordinateModeCaption(int16_t mode) {
  return mode == 1 ? "Relative (x/L)" : "Absolute (m)";
}

float storedPosition(float typed, int16_t relative, float L) {
  return relative == 1 ? typed * L : typed;
}

float shownPosition(float stored, int16_t relative, float L) {
  return relative == 1 ? stored / L : stored;
}

namespace {

LoadsCarried loadsOf(int16_t t) { return sectionTraits(t).loads; }

}  // namespace

bool carriesAxialLoads(int16_t t) {
  const LoadsCarried l = loadsOf(t);
  return l != LoadsCarried::ZPlaneOnly && l != LoadsCarried::StiffenedPlate;
}

bool carriesLoadsInY(int16_t t) { return loadsOf(t) == LoadsCarried::AllPlanes; }

bool carriesLateralLoads(int16_t t) { return loadsOf(t) != LoadsCarried::AxialOnly; }

bool carriesEndForcesY(int16_t t) {
  const LoadsCarried l = loadsOf(t);
  return l == LoadsCarried::AllPlanes || l == LoadsCarried::StiffenedPlate;
}

bool carriesEndForcesZ(int16_t t) { return loadsOf(t) != LoadsCarried::AxialOnly; }

namespace {

// Whether a row of the user's tables acts in the combination: a value not
// 0, and under "Basic loads" a ticked row.
bool acts(const Model& m, float value, int16_t checked) {
  return value != 0 && (m.combinationRule != rule::BasicLoads || checked == kTrue);
}

}  // namespace

TypedLoads typedLoads(const Model& m) {
  const int16_t t = m.sectionType;
  TypedLoads l;
  if (m.loadMode != kLoadModeMemberLoads) {
    const EndForces& e = m;
    auto anyAtAnEnd = [](const Arr<float, 2>& M, const Arr<float, 2>& V) {
      return M[1] != 0 || M[2] != 0 || V[1] != 0 || V[2] != 0;
    };
    l.axial = carriesAxialLoads(t) && e.NEndforce != 0;
    l.compression = l.axial && e.NEndforce > 0;
    l.inY = carriesEndForcesY(t) && carriesLoadsInY(t) && anyAtAnEnd(e.MzEndforce, e.VyEndforce);
    l.inZ = carriesEndForcesZ(t) && anyAtAnEnd(e.MyEndforce, e.VzEndforce);
    return l;
  }
  if (carriesAxialLoads(t))
    for (int i = 1; i <= 3; ++i)
      if (acts(m, m.loadNValue[i], m.loadNChecked[i])) {
        l.axial = true;
        if (m.loadNValue[i] > 0) l.compression = true;
      }
  // Direction 0 is y for every row: a uniform or trapezoidal load and a
  // point load in y, a moment Mz (which bends in the y plane).
  bool inPlane[2] = {false, false};
  for (int i = 1; i <= 4; ++i)
    if (acts(m, m.loadQValue[i], m.loadQChecked[i]))
      inPlane[m.loadQDirection[i] == kDirectionY ? 0 : 1] = true;
  for (int i = 1; i <= 3; ++i)
    if (acts(m, m.loadQt1[i], m.loadQtChecked[i]) || acts(m, m.loadQt2[i], m.loadQtChecked[i]))
      inPlane[m.loadQtDirection[i] == 0.0f ? 0 : 1] = true;
  for (int i = 1; i <= 8; ++i)
    if (acts(m, m.loadPMValue[i], m.loadPMChecked[i]))
      inPlane[m.loadPMDirection[i] == kDirectionY ? 0 : 1] = true;
  l.inY = carriesLoadsInY(t) && inPlane[0];
  l.inZ = carriesLateralLoads(t) && inPlane[1];
  return l;
}

LoadsNotCarried loadsNotCarried(const Model& m) {
  const int16_t t = m.sectionType;
  LoadsNotCarried n;
  if (m.loadMode != kLoadModeMemberLoads) {
    n.axial = !carriesAxialLoads(t) && m.NEndforce != 0;
    if (!carriesEndForcesY(t) || !carriesLoadsInY(t))
      for (int end = 1; end <= 2; ++end)
        if (m.MzEndforce[end] != 0 || m.VyEndforce[end] != 0) n.inY = true;
    return n;
  }
  if (!carriesAxialLoads(t))
    for (int i = 1; i <= 3; ++i)
      if (acts(m, m.loadNValue[i], m.loadNChecked[i])) n.axial = true;
  if (!carriesLoadsInY(t)) {
    for (int i = 1; i <= 4; ++i)
      if (m.loadQDirection[i] == kDirectionY && acts(m, m.loadQValue[i], m.loadQChecked[i]))
        n.inY = true;
    for (int i = 1; i <= 3; ++i)
      if (m.loadQtDirection[i] == 0.0f && (acts(m, m.loadQt1[i], m.loadQtChecked[i]) ||
                                           acts(m, m.loadQt2[i], m.loadQtChecked[i])))
        n.inY = true;
    for (int i = 1; i <= 8; ++i)
      if (m.loadPMDirection[i] == kDirectionY && acts(m, m.loadPMValue[i], m.loadPMChecked[i]))
        n.inY = true;
  }
  return n;
}

TrapezoidalFault trapezoidalFault(float q1, float q2, float x1, float x2) {
  if ((q1 > 0 && q2 < 0) || (q1 < 0 && q2 > 0))
    return TrapezoidalFault::OppositeSigns;
  if (x1 > x2) return TrapezoidalFault::StartBeyondEnd;
  return TrapezoidalFault::None;
}

TrapezoidalFault trapezoidalFault(const Loads& t, int row) {
  return trapezoidalFault(at(t.loadQt1, row), at(t.loadQt2, row), at(t.loadQtX1, row),
                          at(t.loadQtX2, row));
}

namespace {

void requireFinite(float value) {
  if (!std::isfinite(value))
    throw CalcFailure("a load value or position is not a number");
}

// The working copy of the lateral loads that the family cannot carry.
void leaveOutLoadsNotCarried(Loads& w, int16_t type) {
  if (!carriesAxialLoads(type))
    for (int i = 1; i <= 3; ++i) w.loadNValue[i] = 0;
  if (!carriesLateralLoads(type)) {
    for (int i = 1; i <= 4; ++i) w.loadQValue[i] = 0;
    for (int i = 1; i <= 3; ++i)
      w.loadQt1[i] = w.loadQt2[i] = w.loadQtX1[i] = w.loadQtX2[i] = 0;
    for (int i = 1; i <= 8; ++i) w.loadPMValue[i] = w.loadPMX[i] = 0;
  } else if (!carriesLoadsInY(type)) {
    // Row 0 too: the self weight, off, keeps whatever direction it had, and
    // a row in y would need the second moment about z these families do
    // not have.
    for (int i = 0; i <= 4; ++i) {
      if (w.loadQDirection[i] == kDirectionY) w.loadQValue[i] = 0;
      w.loadQDirection[i] = kDirectionZ;
    }
    for (int i = 1; i <= 3; ++i) {
      if (w.loadQtDirection[i] != 0.0f) continue;
      w.loadQt1[i] = w.loadQt2[i] = 0;
      w.loadQtDirection[i] = kDirectionZ;
    }
    for (int i = 1; i <= 8; ++i) {
      if (w.loadPMDirection[i] != kDirectionY) continue;
      w.loadPMValue[i] = 0;
      w.loadPMCategory[i] = kCategoryG;
      w.loadPMX[i] = 0;
      w.loadPMDirection[i] = kDirectionZ;
    }
  }
}

}  // namespace

void prepareAnalysisLoads(Model& m) {
  Loads& w = m.analysisLoads;
  w = static_cast<const Loads&>(m);
  for (int i = 0; i <= 4; ++i) requireFinite(w.loadQValue[i]);
  for (int i = 1; i <= 3; ++i) requireFinite(w.loadNValue[i]);

  // A refused trapezoidal row does not act; the others stay on the member.
  for (int i = 1; i <= 3; ++i) {
    for (float v : {w.loadQt1[i], w.loadQt2[i], w.loadQtX1[i], w.loadQtX2[i]})
      requireFinite(v);
    if (trapezoidalFault(w, i) != TrapezoidalFault::None) {
      w.loadQt1[i] = w.loadQt2[i] = 0;
      continue;
    }
    w.loadQtX1[i] = std::clamp(w.loadQtX1[i], 0.0f, m.L);
    w.loadQtX2[i] = std::clamp(w.loadQtX2[i], 0.0f, m.L);
  }

  // A concentrated load off the member does not act on it.
  for (int i = 1; i <= 8; ++i) {
    requireFinite(w.loadPMValue[i]);
    requireFinite(w.loadPMX[i]);
    if (w.loadPMX[i] < 0 || w.loadPMX[i] > m.L) w.loadPMValue[i] = w.loadPMX[i] = 0;
  }

  leaveOutLoadsNotCarried(w, m.sectionType);

  EndForces& f = m.analysisEndForces;
  f = static_cast<const EndForces&>(m);
  for (int end = 1; end <= 2; ++end) {
    if (!carriesEndForcesY(m.sectionType)) f.MzEndforce[end] = f.VyEndforce[end] = 0;
    if (!carriesEndForcesZ(m.sectionType)) f.MyEndforce[end] = f.VzEndforce[end] = 0;
  }
}

void setSelfWeight(Model& m) {
  // Into the loads of the analysis only: the user's table is input.
  Loads& t = m.analysisLoads;
  if (m.includeSelfweight == 1) {
    t.loadQValue[0] = static_cast<float>(m.g * 0.01);  // kg/m to kN/m
    t.loadQDirection[0] = kDirectionZ;
    t.loadQCategory[0] = kCategoryG;
    t.loadQChecked[0] = kTrue;
  } else {
    t.loadQChecked[0] = kFalse;
    t.loadQValue[0] = 0;
  }
  // It is a lateral load, which the T does not carry.
  if (!carriesLateralLoads(m.sectionType)) m.analysisLoads.loadQValue[0] = 0;
}

}  // namespace membrix
