#include "input/buckling_length.h"

#include "model/model.h"

namespace membrix {
namespace {

int16_t& caseOf(Model& m, BucklingAxis axis) {
  return axis == BucklingAxis::Y ? m.bucklingCaseY : m.bucklingCaseZ;
}

float& factorOf(Model& m, BucklingAxis axis) {
  return axis == BucklingAxis::Y ? m.bucklingLengthFactorY : m.bucklingLengthFactorZ;
}

}  // namespace

std::string bucklingWindow(BucklingAxis axis) {
  return axis == BucklingAxis::Y ? "bucklingy" : "bucklingz";
}

float bucklingCaseFactor(int16_t bucklingCase) {
  switch (bucklingCase) {
    case 1: return 2.0f;
    case 2: return 1.0f;
    case 3: return 0.7f;
    case 4: return 0.5f;
    case 5: return 0.001f;
    default: return 0.0f;
  }
}

ControlUpdates bucklingWindowUpdates(const Model& m, BucklingAxis axis) {
  const std::string w = bucklingWindow(axis);
  const int16_t current = axis == BucklingAxis::Y ? m.bucklingCaseY : m.bucklingCaseZ;
  ControlUpdates u;
  for (int16_t c = 1; c <= 5; ++c)
    u.push_back(setNumber(w, w + std::to_string(c), Prop::Checked, c == current ? 1 : 0));
  if (current >= 1 && current <= 5)
    u.push_back(setNumber(w, w + std::to_string(current), Prop::Focus, 1));
  return u;
}

void chooseBucklingCase(Model& m, BucklingAxis axis, int16_t bucklingCase) {
  if (bucklingCase < 1 || bucklingCase > 5) return;
  caseOf(m, axis) = bucklingCase;
  factorOf(m, axis) = bucklingCaseFactor(bucklingCase);
  ControlUpdates marks = bucklingWindowUpdates(m, axis);
  std::erase_if(marks, [](const ControlUpdate& u) { return u.prop == Prop::Focus; });
  m.ui->apply(marks);
  m.steps.recalculate(m);
}

}  // namespace membrix
