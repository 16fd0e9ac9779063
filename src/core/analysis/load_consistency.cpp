#include "analysis/load_consistency.h"

#include <string>

#include "analysis/load_tables.h"
#include "model/model.h"

namespace membrix {
namespace {

// A trapezoidal row's intensities (kN/m) and positions (m).
struct TrapezoidalRow {
  float q1, q2, x1, x2;
};

TrapezoidalRow rowOf(const Model& m, int i) {
  return {m.loadQt1[i], m.loadQt2[i], m.loadQtX1[i], m.loadQtX2[i]};
}

// Step 1: positions of a trapezoidal row held to the member. The two ends
// are taken as they lie, x1 before x2 or not: a row typed backwards stays
// in the table until OK refuses it (" x1 < x2 "), and a shorter member must
// not leave either of its ends beyond L. A row with both ends at or beyond
// L is removed; of any other row, an end beyond L is cut back to L. A row
// with x1 <= x2 has only x2 to cut.
TrapezoidalRow fittedToMember(TrapezoidalRow r, float L) {
  if (r.q1 == 0 && r.q2 == 0) {
    r.x1 = r.x2 = 0;
  } else if (r.x1 >= L && r.x2 >= L) {
    r = {0, 0, 0, 0};  // wholly at or beyond the member end
  } else {
    if (beyondMemberEnd(r.x1, L)) r.x1 = L;
    if (beyondMemberEnd(r.x2, L)) r.x2 = L;
  }
  if (r.x1 == 0 && r.x2 == 0) r.q1 = r.q2 = 0;  // a load without positions
  return r;
}

void fitTrapezoidalRow(Model& m, int i) {
  const TrapezoidalRow r = fittedToMember(rowOf(m, i), m.L);
  m.loadQt1[i] = r.q1;
  m.loadQt2[i] = r.q2;
  m.loadQtX1[i] = r.x1;
  m.loadQtX2[i] = r.x2;
}

// The characteristic points beyond the member end stand at it.
void holdCalcPointsToMember(Model& m) {
  for (int i = 1; i <= 3; ++i)
    if (beyondMemberEnd(m.charPointX[i], m.L)) m.charPointX[i] = m.L;
}

// Whether a point load or moment at x stays on the member: a load directly
// on a support, or a moment on a fixed or spring end, goes into the support
// and is no load of the member.
bool pointLoadKept(int16_t kind, int16_t supportCase, float x, float L) {
  const bool cantilever = supportCase == support::Cantilever;
  if (kind == 0)  // point load P
    return cantilever ? x != 0 && x <= L : x != 0 && x < L;
  switch (supportCase) {  // moment M
    case support::PinnedFixed:
    case support::PinnedSpring:
      return x < L;
    case support::FixedFixed:
      return x != 0 && x < L;
    case support::Cantilever:
      return x != 0 && x <= L;
    default:  // pinned or spring-held at both ends
      return x <= L;
  }
}

void resetLoadInputModes(Model& m) {
  m.includeSelfweight = 0;
  m.pmxRelative = 0;
  m.qtxRelative = 0;
  m.loadLevel = 1;
}

}  // namespace

std::string TrapezoidalRefusal::field() const {
  switch (fault) {
    case TrapezoidalFault::OppositeSigns: return "iqt1(" + std::to_string(row) + ")";
    case TrapezoidalFault::StartBeyondEnd: return "iqtx1(" + std::to_string(row) + ")";
    case TrapezoidalFault::None: break;
  }
  return {};
}

const char* TrapezoidalRefusal::message() const {
  switch (fault) {
    case TrapezoidalFault::OppositeSigns: return kTrapezoidalSignsText;
    case TrapezoidalFault::StartBeyondEnd: return kTrapezoidalOrderText;
    case TrapezoidalFault::None: break;
  }
  return nullptr;
}

bool beyondMemberEnd(float x, float L) { return x > L; }

TrapezoidalRefusal firstTrapezoidalRefusal(const Model& m) {
  for (auto fault : {TrapezoidalFault::OppositeSigns, TrapezoidalFault::StartBeyondEnd})
    for (int i = 1; i <= 3; ++i) {
      const TrapezoidalRow r = fittedToMember(rowOf(m, i), m.L);
      if (trapezoidalFault(r.q1, r.q2, r.x1, r.x2) == fault) return {fault, i};
    }
  return {};
}

void holdPositionsToMember(Model& m) {
  for (int i = 1; i <= 3; ++i) {
    const bool load = m.loadQt1[i] != 0 || m.loadQt2[i] != 0;
    if (load && (beyondMemberEnd(m.loadQtX1[i], m.L) || beyondMemberEnd(m.loadQtX2[i], m.L)))
      fitTrapezoidalRow(m, i);
  }
  holdCalcPointsToMember(m);
}

int16_t checkLoads(Model& m) {
  for (int i = 1; i <= 3; ++i) fitTrapezoidalRow(m, i);

  const TrapezoidalRefusal refusal = firstTrapezoidalRefusal(m);
  if (refusal.fault != TrapezoidalFault::None) {
    m.ui->message(refusal.message(), MessageIcon::Exclamation, MessageButtons::Ok);
    m.ui->apply({setNumber("Loading", refusal.field(), Prop::Focus, 1)});
  }

  for (int i = 1; i <= 8; ++i) {
    if (m.loadPMValue[i] == 0) m.loadPMX[i] = 0;
    if (!pointLoadKept(m.loadPMKind[i], m.supportCase, m.loadPMX[i], m.L))
      m.loadPMValue[i] = m.loadPMX[i] = 0;
  }

  holdCalcPointsToMember(m);

  // Stiffeners spaced wider than the member are none.
  const auto lengthMm = static_cast<float>(m.L * 1000.0);
  if (lengthMm < m.aStiffener) {
    m.webStiffeners = 0;
    m.aStiffener = static_cast<float>(m.L * 1000.0 / 2);
  }
  return refusal.fault != TrapezoidalFault::None ? 1 : 0;
}

void clearFlaggedLoads(Model& m) {
  resetLoadInputModes(m);
  for (int i = 1; i <= 3; ++i)
    if (m.loadNChecked[i] == kTrue) emptyAxialRow(m, i);
  for (int i = 1; i <= 4; ++i)
    if (m.loadQChecked[i] == kTrue) emptyUniformRow(m, i);
  for (int i = 1; i <= 3; ++i)
    if (m.loadQtChecked[i] == kTrue) emptyTrapezoidalRow(m, i);
  for (int i = 1; i <= 8; ++i)
    if (m.loadPMChecked[i] == kTrue) emptyPointRow(m, i);
}

void clearAllLoads(Model& m) {
  resetLoadInputModes(m);
  for (int i = 1; i <= 4; ++i) emptyUniformRow(m, i);
  for (int i = 1; i <= 3; ++i) emptyTrapezoidalRow(m, i);
  for (int i = 1; i <= 8; ++i) emptyPointRow(m, i);
  for (int end = 1; end <= 2; ++end)
    m.MyEndforce[end] = m.MzEndforce[end] = m.VyEndforce[end] = m.VzEndforce[end] = 0;
}

}  // namespace membrix
