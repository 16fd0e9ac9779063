// Properties and resistances of the circular tube, d outside, t the wall,
// di = d - 2 t: A = pi/4 (d^2 - di^2), I = pi/64 (d^4 - di^4),
// Wel = I / (d/2), Wpl = (d^3 - di^3) / 6, It = 2 I. Shear area 2 A / pi
// (EN 1993-1-1 6.2.6(3)(g)); no shear buckling.
#include "sections/hollow/tube_section.h"

#include <cmath>
#include <numbers>

#include "base/number_format.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/shared/class_limits.h"
#include "sections/shared/loader_support.h"

namespace membrix {

void setSectionTube(Model& m) {
  const double d = m.dTube, t = m.tTube;
  if (!(positive(d) && positive(t))) throw CalcFailure("tube: d and t must be positive");
  if (!(t < d / 2)) throw CalcFailure("tube: t >= d/2 leaves no bore");

  const double pi = std::numbers::pi;
  const double di = d - 2 * t, dm = d - t;
  m.d = f32(d);
  m.tw = f32(t);
  m.tmax = f32(t);
  m.A = f32(pi / 4 * (d * d - di * di));
  m.g = f32(m.steelDensity * static_cast<double>(m.A) * 1e-6);
  m.S = f32(pi * d / 1000);
  m.Iy = f32(pi / 64 * (d * d * d * d - di * di * di * di));
  m.Iz = m.Iy;
  m.IzDeflection = m.Iy;
  m.Wely = f32(m.Iy / (d / 2));
  m.Welz = m.Wely;
  m.Wply = f32((d * d * d - di * di * di) / 6);
  m.Wplz = m.Wply;
  m.Iw = 0;
  m.Ix = f32(pi * dm * t * (dm * dm / 4 + t * t / 4));

  setDesignation(m, "Tube " + fmtGeneral(m, m.dTube) + "x" + fmtGeneral(m, m.tTube));

  m.outlineHeight = d;
  m.outlineWidth = f32(d);
  m.outlineOffsetY = d / 2;
  m.outlineOffsetX = d / 2;
}

void calcCapacityTube(Model& m) {
  const double fy = m.fy, g0 = m.gammaM0, g1 = m.gammaM1;
  m.MplyRd = m.Wply * fy / g0 / 1e6;
  m.MelyRd = m.Wely * fy / g0 / 1e6;
  m.MplzRd = static_cast<float>(m.Wplz * fy / g0 / 1e6);
  m.MelzRd = static_cast<float>(m.Welz * fy / g0 / 1e6);

  // EN 1993-1-1 Table 5.2 sheet 3; a ratio on a limit takes the lower class.
  const int16_t cls = tubeClass(static_cast<float>(double(m.d) / m.tw), m.epsilon);
  m.sectionClassN = m.sectionClassMy = m.sectionClassMz = cls;

  m.NtRd = m.A * fy / g0 / 1000;
  m.NcRd = m.NtRd;
  if (cls <= 2 && m.elasticDesign == 0) {
    m.Wy = m.Wply;
    m.MyRd = m.MplyRd;
  } else {
    m.Wy = m.Wely;
    m.MyRd = m.MelyRd;
  }
  m.Wz = m.Wy;
  m.MzRd = m.MyRd;
  m.MyRdGammaM1 = m.MyRd * g0 / g1;
  m.MzRdGammaM1 = m.MzRd * g0 / g1;
  m.NcRdGammaM1 = m.NcRd * g0 / g1;

  m.Az = static_cast<float>(2 * double(m.A) / std::numbers::pi);
  m.Ay = m.Az;
  m.VzRd = m.Az * (fy / std::sqrt(3.0)) / g0 / 1000;
  m.VplzRd = static_cast<float>(m.VzRd);
  m.VyRd = m.VzRd;
  m.VplyRd = m.VzRd;
  // No shear buckling: the shear resistances of every point, and the shear
  // row closes without a note.
  m.VczRd = static_cast<float>(m.VzRd);
  m.VcyRd = m.VzRd;
  m.stiffenerNote = ")";
}

}  // namespace membrix
