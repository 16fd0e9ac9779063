// EN 1990 6.4.3.2 (6.10), (6.10a), (6.10b) and 6.5.3 (6.14a), with the
// partial factors, xi, psi0 and the class factors (K_FI, gamma_d) of the
// national annex as the design settings hold them.
#include "analysis/load_combinations.h"

#include <optional>

#include "analysis/beam_formulas.h"
#include "model/model.h"

namespace membrix {

namespace {

constexpr double kGammaQEq610b = 1.5;  // gammaQ of (6.10b), not a setting

// The routed results of one basic load: one plane holds them, the other 0.
struct RoutedRow {
  const Arr<float, 50>&Vy, &Mz, &Dy, &Vz, &My, &Dz;
  const Arr<float, 50>&VyAtPoints, &MzAtPoints, &VzAtPoints, &MyAtPoints;
};

#define MEMBRIX_ROUTED(m, G, r)                                             \
  RoutedRow {                                                               \
    m.G##Vy[r], m.G##Mz[r], m.G##Dy[r], m.G##Vz[r], m.G##My[r], m.G##Dz[r], \
        m.G##VyAtPoints[r], m.G##MzAtPoints[r], m.G##VzAtPoints[r],         \
        m.G##MyAtPoints[r]                                                  \
  }

struct RowFactor {
  double design;
  double deflection;
};

// The factors of a row of category code `category` (compared exactly with
// 0, 1 and 2) and check mark `checked`, or nothing when it takes no part.
std::optional<RowFactor> rowFactor(const LoadFactors& f, double category,
                                   int16_t checked) {
  if (f.byCheckMark) {
    if (checked != kTrue) return std::nullopt;
    return RowFactor{1, 1};
  }
  for (int c = 0; c <= 2; ++c)
    if (category == c) return RowFactor{f.design[c], f.deflection[c]};
  return std::nullopt;
}

// sum(i) += factor x value(i) for i = 0 to last, stored in the sum's type.
template <class A>
void addScaled(A& sum, const Arr<float, 50>& value, double factor, int last) {
  using T = typename A::value_type;
  for (int i = 0; i <= last; ++i) sum[i] = static_cast<T>(sum[i] + factor * value[i]);
}

void addRow(Model& m, const RoutedRow& r, bool inY, RowFactor f) {
  const int last = beam::lastPoint(m.lastCalcPoint);
  if (inY) {
    addScaled(m.resultVy, r.Vy, f.design, 50);
    addScaled(m.resultMz, r.Mz, f.design, 50);
    addScaled(m.resultDy, r.Dy, f.deflection, 50);
    addScaled(m.resultDyULS, r.Dy, f.design, 50);
    addScaled(m.VyEdAtPoints, r.VyAtPoints, f.design, last);
    addScaled(m.MzEdAtPoints, r.MzAtPoints, f.design, last);
  } else {
    addScaled(m.resultVz, r.Vz, f.design, 50);
    addScaled(m.resultMy, r.My, f.design, 50);
    addScaled(m.resultDz, r.Dz, f.deflection, 50);
    addScaled(m.resultDzULS, r.Dz, f.design, 50);
    addScaled(m.VzEdAtPoints, r.VzAtPoints, f.design, last);
    addScaled(m.MyEdAtPoints, r.MyAtPoints, f.design, last);
  }
}

void clearCombination(Model& m) {
  for (auto* a : {&m.resultVz, &m.resultVy, &m.resultMy, &m.resultMz,
                  &m.resultDy, &m.resultDz, &m.resultDyULS, &m.resultDzULS})
    a->fill(0);
  m.VzEdAtPoints.fill(0);
  m.VyEdAtPoints.fill(0);
  m.MyEdAtPoints.fill(0);
  m.MzEdAtPoints.fill(0);
  m.qEd = 0;
  m.NEd = 0;
}

}  // namespace

LoadFactors factorsEq610(const Model& m) {
  return {{m.gammaGEq610 * m.classFactorG,
           m.gammaQ1Eq610 * static_cast<double>(m.classFactorQ),
           m.gammaQ2Eq610 * static_cast<double>(m.classFactorQ) * m.psiQ2},
          {1, 1, m.psiQ2},
          false};
}

LoadFactors factorsEq610a(const Model& m) {
  return {{m.gammaGEq610a * m.classFactorG,
           m.gammaQ1Eq610a * static_cast<double>(m.classFactorQ) * m.psiQ1,
           m.gammaQ2Eq610a * static_cast<double>(m.classFactorQ) * m.psiQ2},
          {1, 1, m.psiQ2},
          false};
}

LoadFactors factorsEq610b(const Model& m) {
  return {{static_cast<double>(m.xi) * m.gammaGEq610b * m.classFactorG,
           kGammaQEq610b * m.classFactorQ,
           kGammaQEq610b * m.classFactorQ * m.psiQ2},
          {1, 1, m.psiQ2},
          false};
}

LoadFactors factorsULSSLS(const Model& m) {
  return {{m.loadFactorULSG, m.loadFactorULSQ1, m.loadFactorULSQ2},
          {m.loadFactorSLSG, m.loadFactorSLSQ1, m.loadFactorSLSQ2},
          false};
}

LoadFactors factorsBasicLoads() { return {{1, 1, 1}, {1, 1, 1}, true}; }

void combineLoads(Model& m, const LoadFactors& f) {
  clearCombination(m);
  const Loads& w = m.analysisLoads;

  for (int i = 1; i <= 3; ++i)
    if (auto k = rowFactor(f, w.loadNCategory[i], w.loadNChecked[i]))
      m.NEd += k->design * w.loadNValue[i];

  for (int r = 0; r <= 4; ++r) {
    auto k = rowFactor(f, w.loadQCategory[r], w.loadQChecked[r]);
    if (!k) continue;
    m.qEd += k->design * w.loadQValue[r];
    addRow(m, MEMBRIX_ROUTED(m, uniformLoad, r), w.loadQDirection[r] == kDirectionY, *k);
  }

  for (int t = 1; t <= 3; ++t)
    if (auto k = rowFactor(f, w.loadQtCategory[t], w.loadQtChecked[t]))
      addRow(m, MEMBRIX_ROUTED(m, trapezoidalLoad, t), w.loadQtDirection[t] == 0.0f, *k);

  for (int p = 1; p <= 8; ++p) {
    auto k = rowFactor(f, w.loadPMCategory[p], w.loadPMChecked[p]);
    if (!k) continue;
    const bool inY = w.loadPMDirection[p] == kDirectionY;
    if (w.loadPMKind[p] == 0)
      addRow(m, MEMBRIX_ROUTED(m, pointLoad, p), inY, *k);
    else
      addRow(m, MEMBRIX_ROUTED(m, pointMoment, p), inY, *k);
  }
}

#undef MEMBRIX_ROUTED

void combineLoads610(Model& m) { combineLoads(m, factorsEq610(m)); }
void combineLoads610a(Model& m) { combineLoads(m, factorsEq610a(m)); }
void combineLoads610b(Model& m) { combineLoads(m, factorsEq610b(m)); }
void combineLoadsULSSLS(Model& m) { combineLoads(m, factorsULSSLS(m)); }
void combineBasicLoads(Model& m) { combineLoads(m, factorsBasicLoads()); }

}  // namespace membrix
