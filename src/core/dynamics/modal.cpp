#include "dynamics/modal.h"

#include <algorithm>
#include <cmath>

#include "base/number_format.h"
#include "model/model.h"

namespace membrix {
namespace {

constexpr const char* W = kModalWindow;

constexpr std::array<ModalCase, 4> kCases = {{
    {support::PinnedPinned, {1.57f, 6.28f, 14.1f}, "pictures_modal.pic_modal0"},
    {support::PinnedFixed, {2.45f, 7.95f, 16.6f}, "pictures_modal.pic_modal1"},
    {support::FixedFixed, {3.56f, 9.82f, 19.2f}, "pictures_modal.pic_modal2"},
    {support::Cantilever, {0.56f, 3.51f, 9.82f}, "pictures_modal.pic_modal4"},
}};

std::string modeText(const Model& m, int n, float f) {
  const std::string head = "Mode " + std::to_string(n) + ": ";
  if (!(f > 0)) return head + "-";
  const float period = 1.0f / f;
  return head + fmt(m, f, "#0.00") + " Hz/" + fmt(m, period, "#0.00") + "s";
}

}  // namespace

const ModalCase* modalCase(int16_t supportCase) {
  for (const ModalCase& c : kCases)
    if (c.supportCase == supportCase) return &c;
  return nullptr;
}

void calcModalMass(Model& m) {
  double q = 0;
  for (int row = 1; row <= 4; ++row) q += std::max(0.0f, m.loadQValue[row]);
  m.massFromLoads = static_cast<float>(kMassPerKiloNewton * q + m.g);
}

void showModalAnalysis(Model& m) {
  calcModalMass(m);
  m.modalMass = m.massFromLoads;
  if (const ModalCase* c = modalCase(m.supportCase)) {
    const double EI = static_cast<double>(m.E) * m.Iy * 1e-6;  // N m^2
    const double L = m.L;
    const double mass = m.modalMass;
    const bool vibrates = mass > 0 && EI > 0 && L > 0;
    // sqrt(E Iy / (m L^4)), 1/s
    const double root = vibrates ? std::sqrt(EI / (mass * L * L * L * L)) : 0;
    for (int i = 1; i <= 3; ++i)
      m.naturalFrequency[i] = static_cast<float>(c->C[i - 1] * root);
  }
  // Only into a loaded window: one that loads later runs the
  // recalculation again when it is activated.
  if (m.ui->loaded(W)) m.ui->apply(modalAnalysisTexts(m));
}

ControlUpdates modalAnalysisTexts(const Model& m) {
  ControlUpdates u;
  if (const ModalCase* c = modalCase(m.supportCase))
    u.push_back({W, kModalPicture, Prop::Picture, c->picture, 0, {}});
  u.push_back(setText(W, kModalMassLabel, "Mass: m = " + fmt(m, m.modalMass, "#0") + " kg/m"));
  for (int i = 1; i <= 3; ++i)
    u.push_back(setText(W, kModalModeLabels[i - 1], modeText(m, i, m.naturalFrequency[i])));
  return u;
}

void blankModalWindow(Model& m) {
  if (!m.ui->loaded(W)) return;
  ControlUpdates u = {setText(W, kModalMassLabel, "")};
  for (const char* mode : kModalModeLabels) u.push_back(setText(W, mode, ""));
  m.ui->apply(u);
}

void followModalAnalysisInWindow(Model& m) {
  if (m.useModal != 1 && m.ui->loaded(W)) m.ui->closeWindow(W);
}

}  // namespace membrix
