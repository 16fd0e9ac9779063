// The flat bar as a section: the properties of the rectangle h x t and its
// resistances, EN 1993-1-1 6.2.3 to 6.2.6. Units: mm, MPa; kN, kNm.
//
// The rectangle has no outstand that could buckle locally: it is class 1
// for every action, and My,Rd is the plastic resistance even when the
// elastic-design setting is on. Its shear resistance takes the elastic peak
// of the shear stress of a rectangle (1.5 V / A), which lies below the
// plastic shear resistance of 6.2.6(2); rho of 6.2.8(3) takes the plastic
// one (flatbar_check.cpp).
#include <cmath>

#include "base/number_format.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/angles/flatbar_section.h"
#include "sections/shared/loader_support.h"

namespace membrix {

void setSectionFlatbar(Model& m) {
  const double h = m.hFlatbar, t = m.tFlatbar;
  if (!(positive(h) && positive(t)))
    throw CalcFailure("flat bar: h and t must be positive");

  m.h = f32(h);
  m.hw = f32(h);
  m.tw = f32(t);
  m.Ix = f32(t * t * t * h / 3);
  m.A = f32(t * h);
  m.Aeff = m.A;
  m.g = f32(m.steelDensity * static_cast<double>(m.A) * 1e-6);
  m.S = f32(2 * (h + t) / 1000);
  m.ey = f32(t / 2);
  m.ez = f32(h / 2);
  m.Iy = f32(h * h * h * t / 12);
  m.Iz = f32(t * t * t * h / 12);
  m.IzDeflection = m.Iz;
  m.Wely = f32(m.Iy / (h - m.ez));
  m.Welz = f32(m.Iz / (t - m.ey));
  m.Weffy = m.Wely;
  m.Weffz = m.Welz;
  m.Iw = 0;
  m.Wply = f32(h * h * t / 4);
  m.tmax = f32(t);
  m.Wplz = f32(t * t * h / 4);
  m.Wy = m.Wply;

  setDesignation(m, "Fb " + fmtGeneral(m, m.hFlatbar) + "x" + fmtGeneral(m, m.tFlatbar));

  // Outline: the rectangle from its top-left corner, closed.
  const double corners[5][2] = {{0, 0}, {t, 0}, {t, h}, {0, h}, {0, 0}};
  for (int i = 0; i < 5; ++i) {
    m.outlinePoint[i + 1][0] = f32(corners[i][0]);
    m.outlinePoint[i + 1][1] = f32(corners[i][1]);
  }
  m.outlineCount = 5;
  m.innerOutlineEnd = 1;
  m.outlineHeight = h;
  m.outlineWidth = f32(t);
  m.outlineOffsetY = h / 2;
  m.outlineOffsetX = t / 2;
}

void calcCapacityFlatbar(Model& m) {
  m.sectionClassN = 1;
  m.sectionClassMy = 1;
  m.sectionClassMz = 1;
  const double fy = m.fy, g0 = m.gammaM0, g1 = m.gammaM1;
  m.NtRd = m.A * fy / g0 / 1000;  // EN 1993-1-1 (6.6)
  m.NcRd = m.NtRd;                // (6.10), class 1
  m.NcRdGammaM1 = m.NcRd * g0 / g1;
  m.MplyRd = m.Wply * fy / g0 / 1e6;  // (6.13)
  m.MelyRd = m.Wely * fy / g0 / 1e6;
  m.MyRd = m.MplyRd;
  m.MyRdGammaM1 = m.MyRd * g0 / g1;
  m.Az = static_cast<double>(m.h) * m.tw;
  m.VzRd = (m.Az / 1.5) * (fy / std::sqrt(3.0)) / g0 / 1000;
  m.VczRd = static_cast<float>(m.VzRd);
  // About z and in y nothing acts on a flat bar, but the interaction
  // factors of Annex A divide by Mpl,z,Rd: the bar's own values, never
  // those of the section calculated before (or 0 in a new project).
  m.MplzRd = static_cast<float>(m.Wplz * fy / g0 / 1e6);
  m.MelzRd = static_cast<float>(m.Welz * fy / g0 / 1e6);
  m.MzRd = m.MplzRd;
  m.MzRdGammaM1 = m.MzRd * g0 / g1;
  m.Ay = m.Az;
  m.VyRd = m.VzRd;
  m.VcyRd = m.VzRd;
}

}  // namespace membrix
