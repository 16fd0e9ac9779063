// Properties of the welded box by its four plates, x from the left flange
// edge, y from the underside. The closed cell runs on the wall centre lines:
// bm = b - 2 a - tw between the web mid-planes, hm = h - tf between the
// flange mid-planes. Torsion (Bredt): 4 Am^2 / sum(s / t) = 2 bm^2 hm^2 /
// (bm / tf + hm / tw), plus a tf^3 / 3 for each of the four overhangs.
// Warping constant of the closed rectangular cell:
// hm^2 bm^2 (bm tf + hm tw) / 24 ((bm tw - hm tf) / (bm tw + hm tf))^2.
// Plastic moduli: Wpl,y = hw^2 tw / 2 + (h - tf) tf b, Wpl,z = b^2 tf / 2 +
// bm hw tw.
#include "sections/hollow/box_section.h"

#include <algorithm>
#include <string>

#include "base/number_format.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/shared/loader_support.h"
#include "sections/shared/section_parts.h"

namespace membrix {

void setSectionBox(Model& m) {
  const double h = m.hBox, b = m.bBox, a = m.aBox, tw = m.twBox, tf = m.tfBox;
  if (!(positive(h) && positive(b) && positive(tw) && positive(tf)))
    throw CalcFailure("box: h, b, tw and tf must be positive");
  if (!(a >= 0)) throw CalcFailure("box: a < 0, the webs stand outside the flanges");
  if (!hasFlatWeb(h - 2 * tf, tw, 2)) throw CalcFailure(std::string("box: ") + kNoFlatWeb);
  if (!(a < b / 2 - tw)) throw CalcFailure("box: a >= b/2 - tw leaves no cell between the webs");

  const double hw = h - 2 * tf;
  const Plate plates[4] = {
      {b, tf, 0, h - tf},          // top flange
      {tw, hw, a, tf},             // left web
      {tw, hw, b - a - tw, tf},    // right web
      {b, tf, 0, 0},               // bottom flange
  };
  const PlateSums s = plateSums(plates);
  const double hm = h - tf, bm = b - 2 * a - tw;

  m.b = f32(b);
  m.h = f32(h);
  m.tw = f32(tw);
  m.tf = f32(tf);
  m.aOverhang = f32(a);
  m.r = weldAllowance(tw);
  m.d = flatWebDepth(hw, tw, 2);
  m.c = f32(b - 2 * (a + tw));
  m.innerWidth = m.c;
  m.hw = f32(hw);

  m.A = f32(s.A);
  m.g = f32(m.steelDensity * static_cast<double>(m.A) * 1e-6);
  m.S = f32(2 * (b + h + 2 * a) / 1000);
  m.ey = f32(s.xc);
  m.ez = f32(s.yc);
  m.Iy = f32(s.Iy);
  m.Iz = f32(s.Iz);
  m.IzDeflection = m.Iz;
  m.Wely = f32(m.Iy / (h - s.yc));
  m.Welz = f32(m.Iz / (b - s.xc));
  m.Ix = f32(2 * bm * bm * hm * hm / (bm / tf + hm / tw) + 4 * a * tf * tf * tf / 3);
  const double ratio = (bm * tw - hm * tf) / (bm * tw + hm * tf);
  m.Iw = f32(hm * hm * bm * bm * (bm * tf + hm * tw) / 24 * ratio * ratio);
  m.Wply = f32(hw * hw * tw / 2 + (h - tf) * tf * b);
  m.Wplz = f32(b * b * tf / 2 + bm * hw * tw);
  m.tmax = m.tf > m.tw ? m.tf : m.tw;

  setDesignation(m, "Box " + fmtGeneral(m, m.hBox) + "x" + fmtGeneral(m, m.bBox) + "x" +
                        fmtGeneral(m, m.twBox) + "x" + fmtGeneral(m, m.tfBox));

  // Outline: four rectangles, each by two opposite corners.
  const double corners[4][4] = {
      {0, 0, b, tf},
      {b - a - tw, tf, b - a, h - tf},
      {a, tf, a + tw, h - tf},
      {0, h - tf, b, h},
  };
  for (int k = 0; k < 4; ++k) {
    m.outlinePoint[2 * k + 1][0] = f32(corners[k][0]);
    m.outlinePoint[2 * k + 1][1] = f32(corners[k][1]);
    m.outlinePoint[2 * k + 2][0] = f32(corners[k][2]);
    m.outlinePoint[2 * k + 2][1] = f32(corners[k][3]);
  }
  m.outlineRectCount = 4;
  m.outlineHeight = h;
  m.outlineWidth = f32(b);
  m.outlineOffsetY = h / 2;
  m.outlineOffsetX = b / 2;
}

}  // namespace membrix
