#include "graphics/load_split.h"

#include "model/model.h"

namespace membrix {

namespace {

template <class A>
void clearRows(A& a, int last) {
  for (int i = 1; i <= last; ++i) a[i] = 0;
}

}  // namespace

int loadCategory(double code) {
  if (code == 0) return kCategoryG;
  if (code == 1) return kCategoryQ1;
  return kCategoryQ2;
}

const char* loadCategoryName(double code) {
  static constexpr const char* kNames[] = {"G", "Q1", "Q2"};
  return kNames[loadCategory(code)];
}

void splitLoads(Model& m) {
  const Loads& w = m.analysisLoads;
  const bool onlyChecked = m.combinationRule == rule::BasicLoads;
  auto taken = [&](int16_t checked) { return !onlyChecked || checked == kTrue; };

  float* sumN[] = {&m.loadSumNG, &m.loadSumNQ1, &m.loadSumNQ2};
  float* sumQy[] = {&m.loadSumQyG, &m.loadSumQyQ1, &m.loadSumQyQ2};
  float* sumQz[] = {&m.loadSumQzG, &m.loadSumQzQ1, &m.loadSumQzQ2};
  for (auto* sums : {sumN, sumQy, sumQz})
    for (int c = 0; c < 3; ++c) *sums[c] = 0;

  Arr<float, 4>* qt1Y[] = {&m.splitQt1YG, &m.splitQt1YQ1, &m.splitQt1YQ2};
  Arr<float, 4>* qt2Y[] = {&m.splitQt2YG, &m.splitQt2YQ1, &m.splitQt2YQ2};
  Arr<float, 4>* qt1Z[] = {&m.splitQt1ZG, &m.splitQt1ZQ1, &m.splitQt1ZQ2};
  Arr<float, 4>* qt2Z[] = {&m.splitQt2ZG, &m.splitQt2ZQ1, &m.splitQt2ZQ2};
  for (auto* group : {qt1Y, qt2Y, qt1Z, qt2Z})
    for (int c = 0; c < 3; ++c) clearRows(*group[c], 3);

  Arr<float, 9>* pY[] = {&m.splitPYG, &m.splitPYQ1, &m.splitPYQ2};
  Arr<float, 9>* pZ[] = {&m.splitPZG, &m.splitPZQ1, &m.splitPZQ2};
  Arr<float, 9>* mZ[] = {&m.splitMzG, &m.splitMzQ1, &m.splitMzQ2};
  Arr<float, 9>* mY[] = {&m.splitMyG, &m.splitMyQ1, &m.splitMyQ2};
  for (auto* group : {pY, pZ, mZ, mY})
    for (int c = 0; c < 3; ++c) clearRows(*group[c], 8);

  for (int i = 1; i <= 3; ++i)
    if (taken(w.loadNChecked[i]))
      *sumN[loadCategory(w.loadNCategory[i])] += w.loadNValue[i];

  for (int i = 1; i <= 4; ++i)
    if (taken(w.loadQChecked[i])) {
      float** sums = w.loadQDirection[i] == kDirectionY ? sumQy : sumQz;
      *sums[loadCategory(w.loadQCategory[i])] += w.loadQValue[i];
    }

  for (int i = 1; i <= 3; ++i)
    if (taken(w.loadQtChecked[i])) {
      const bool inY = w.loadQtDirection[i] == 0;
      const int c = loadCategory(w.loadQtCategory[i]);
      (*(inY ? qt1Y : qt1Z)[c])[i] = w.loadQt1[i];
      (*(inY ? qt2Y : qt2Z)[c])[i] = w.loadQt2[i];
    }

  for (int i = 1; i <= 8; ++i)
    if (taken(w.loadPMChecked[i])) {
      const bool pointLoad = w.loadPMKind[i] == 0;
      const bool direction0 = w.loadPMDirection[i] == 0;
      // A point load of direction 0 acts in y, a moment of direction 0
      // about z: both are drawn with the y loads.
      auto* group = pointLoad ? (direction0 ? pY : pZ) : (direction0 ? mZ : mY);
      (*group[loadCategory(w.loadPMCategory[i])])[i] = w.loadPMValue[i];
    }
}

}  // namespace membrix
