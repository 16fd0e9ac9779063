#include "sections/plated/plated_support.h"

#include <algorithm>
#include <cmath>

#include "base/number_format.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/shared/loader_support.h"
#include "sections/shared/plastic_section.h"

namespace membrix::plated {

void requirePositive(const std::string& family, std::initializer_list<double> dims) {
  for (double v : dims)
    if (!(positive(v) && std::isfinite(v)))
      throw CalcFailure(family + ": every dimension must be positive");
}

void requireThat(bool ok, const std::string& family, const std::string& what) {
  if (!ok) throw CalcFailure(family + ": " + what);
}

double setPlateAndWeb(Model& m, double b1, double tf1, double tw, double hw) {
  m.b1 = f32(b1), m.tf1 = f32(tf1), m.tw = f32(tw);
  m.r = weldAllowance(tw);
  const double r = m.r;
  m.hw = f32(hw);
  m.flatWidth1 = flangeOutstand(b1, tw);
  m.g = f32(m.steelDensity * static_cast<double>(m.A) * 1e-6);
  return r;
}

void setAngleStiffener(Model& m, double b1, double tf1, double tw, double hw, double b2,
                       double tf2) {
  setPlateAndWeb(m, b1, tf1, tw, hw);
  m.b2 = f32(b2), m.tf2 = f32(tf2);
  m.d = flatWebDepth(hw, tw, 1);
  m.flatWidth2 = f32(b2 - tw);
  m.tmax = f32(std::max({tf1, tf2, tw}));
  setStiffenerValues(m, hw, tw, b2, tf2, b2 / 2 - tw / 2);
}

void setBendingProperties(Model& m, double H, double A, double e0, double Iy,
                          std::span<const Plate> plates) {
  m.h = f32(H);
  m.A = f32(A);
  m.Iy = f32(Iy);
  m.ezel = f32(H - e0);
  m.Welyt = f32(Iy / (H - e0));
  m.Welyb = f32(Iy / e0);
  m.Wely = m.Welyb < m.Welyt ? m.Welyb : m.Welyt;
  // The plastic neutral axis from the plate's outer face; the plastic
  // modulus is stationary about it.
  const PlasticNeutralAxis axis = plasticNeutralAxis(plates);
  m.ezpl = f32(H - axis.height);
  m.Wply = f32(axis.modulus);
}

std::vector<Plate> roundingStrips(double r1, double r2, double tf2) {
  const double strip = 2 * kRoundingCentroid;
  std::vector<Plate> strips;
  if (r1 > 0) strips.push_back({kRounding * r1 / strip, strip * r1, 0, tf2});
  if (r2 > 0) strips.push_back({-kRounding * r2 / strip, strip * r2, 0, tf2 - strip * r2});
  return strips;
}

void setStiffenerValues(Model& m, double hw, double tw, double b2, double tf2,
                        double e) {
  const double Aw = hw * tw, Af = tf2 * b2;
  m.stiffenerWebArea = f32(Aw);
  m.stiffenerFlangeArea = f32(Af);
  m.Iz = f32(Af * b2 * b2 / 12 + Af * e * e / (1 + Af / Aw));
}

void setOutlinePoints(Model& m, std::span<const std::array<double, 2>> points) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    m.outlinePoint[i + 1][0] = f32(points[i][0]);
    m.outlinePoint[i + 1][1] = f32(points[i][1]);
  }
}

std::string dim(const Model& m, double value) { return fmtGeneral(m, f32(value)); }

}  // namespace membrix::plated
