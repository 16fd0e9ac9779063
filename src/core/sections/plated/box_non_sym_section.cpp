// The box with unequal flanges (section type 27): flange 1 b1 x tf1 on top,
// flange 2 b2 x tf2 at the bottom, the narrower centred on the wider, and
// two webs tw between them whose outer faces lie c inside the edges of
// flange 1. Heights z up from the bottom face; plates (x from the left edge
// of the wider flange, a = |b2 - b1| / 2):
//
//   plate       B    T                  x0 (b2 > b1)     y0
//   flange 1    b1   tf1                a                h - tf1
//   webs        tw   hw = h - tf1 - tf2 a + c, a + b1-c-tw tf2
//   flange 2    b2   tf2                0                0
//
// The plastic neutral axis is the first of the trial heights 2.1, 2.2 ...
// mm with half the area below (at most 0.1 mm above the exact axis, where
// the plastic modulus is stationary).
//
// Flat widths of the classification, less the weld size r = tw / 2 (at
// least 4 mm): flatWidth1 = b1 - 2 (c + tw) between the webs, flatWidth2 =
// c - r the outstand of flange 1 beyond a web, flatWidth3 = (b2 - b1) / 2 +
// c - r that of flange 2.
//
// Surface: the outer faces of the closed box with its outstands: both
// flange faces b1 + b2, their edges 2 (tf1 + tf2), the outer web faces
// 2 hw, the undersides of flange 1's outstands 2 c and the upper faces of
// flange 2's outstands 2 (c + (b2 - b1) / 2), which sum to
// S = 2 (h + b2 + 2 c); the same as 2 (h + b + 2 a) of the welded box for
// equal flanges.
//
// Dimensions that leave a part of no or negative size stop the loader
// before it writes: no flat web (d = h - tf1 - tf2 - 2 r <= 0), no room between the webs
// (b1 <= 2 (c + tw)), or a web beside flange 2 instead of on it
// (b2 < b1 - 2 c).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "base/materials.h"
#include "model/model.h"
#include "sections/plated/plated_sections.h"
#include "sections/plated/plated_support.h"
#include "sections/shared/loader_support.h"
#include "sections/shared/plastic_section.h"

namespace membrix {
namespace {

const std::string kFamily = "box with unequal flanges";

void requireBox(double h, double b1, double b2, double tw, double tf1, double tf2,
                double c) {
  plated::requirePositive(kFamily, {h, b1, b2, tw, tf1, tf2});
  plated::requireThat(c >= 0 && std::isfinite(c), kFamily, "c must not be negative");
  plated::requireThat(hasFlatWeb(h - tf1 - tf2, tw, 2), kFamily, kNoFlatWeb);
  plated::requireThat(2 * (c + tw) < b1, kFamily,
                      "b1 <= 2 (c + tw) leaves no room between the webs");
  plated::requireThat(b2 >= b1 - 2 * c, kFamily,
                      "b2 < b1 - 2 c puts the webs beside flange 2");
}

// Four rectangles (flange 1, the webs, flange 2), x from the left edge of
// the wider flange, y down from the top face; the axes through the middle
// and the elastic neutral axis.
void publishOutline(Model& m, double h, double b1, double b2, double tw, double tf1,
                    double tf2, double c) {
  const double a = m.aOverhang;
  const double x1 = b2 > b1 ? a : 0;  // left edge of flange 1
  const double x2 = b2 > b1 ? 0 : a;  // left edge of flange 2
  const std::array<double, 2> pts[8] = {
      {x1, 0},                 {x1 + b1, tf1},          // flange 1
      {x1 + c, tf1},           {x1 + c + tw, h - tf2},  // left web
      {x1 + b1 - c, tf1},      {x1 + b1 - c - tw, h - tf2},  // right web
      {x2, h - tf2},           {x2 + b2, h},            // flange 2
  };
  plated::setOutlinePoints(m, pts);
  m.outlineRectCount = 4;
  m.outlineWidth = f32(std::max(b1, b2));
  m.outlineOffsetX = m.outlineWidth / 2.0;
  m.outlineHeight = m.h;
  m.outlineOffsetY = m.h - static_cast<double>(m.ezel);
}

}  // namespace

void setSectionBoxNonSym(Model& m) {
  const double h = m.hBoxNonSym, b1 = m.b1BoxNonSym, b2 = m.b2BoxNonSym,
               tw = m.twBoxNonSym, tf1 = m.tf1BoxNonSym, tf2 = m.tf2BoxNonSym,
               c = m.cBoxNonSym;
  requireBox(h, b1, b2, tw, tf1, tf2, c);

  const double a = std::abs(b2 - b1) / 2, hw = h - tf1 - tf2;
  const double x1 = b2 > b1 ? a : 0;
  const Plate plates[4] = {
      {b1, tf1, x1, h - tf1},            // flange 1
      {tw, hw, x1 + c, tf2},             // left web
      {tw, hw, x1 + b1 - c - tw, tf2},   // right web
      {b2, tf2, b2 > b1 ? 0 : a, 0},     // flange 2
  };
  const PlateSums s = plateSums(plates);

  m.h = f32(h), m.b1 = f32(b1), m.b2 = f32(b2), m.tw = f32(tw);
  m.tf1 = f32(tf1), m.tf2 = f32(tf2), m.c = f32(c);
  m.aOverhang = f32(a);
  m.r = weldAllowance(tw);
  const double r = m.r;
  m.hw = f32(hw);
  m.d = flatWebDepth(hw, tw, 2);
  m.flatWidth1 = f32(b1 - 2 * (c + tw));
  m.flatWidth2 = f32(c - r);
  m.flatWidth3 = f32((b2 - b1) / 2 + c - r);
  m.innerWidth = f32(m.flatWidth1);

  m.A = f32(s.A);
  m.g = f32(m.steelDensity * static_cast<double>(m.A) * 1e-6);
  m.S = f32(2 * (h + b2 + 2 * c) / 1000);
  m.ezel = f32(s.yc);
  m.Iy = f32(s.Iy);
  m.Welyt = f32(s.Iy / (h - s.yc));
  m.Welyb = f32(s.Iy / s.yc);
  m.Wely = m.Welyb < m.Welyt ? m.Welyb : m.Welyt;
  m.ezpl = plasticAxisOnGrid(plates);
  m.Wply = f32(PlasticSection(plates).modulusAboutHeight(m.ezpl));

  m.tmax = f32(std::max({tf1, tf2, tw}));
  setMaterial(m, m.steelGrade);

  setDesignation(m, "Box " + plated::dim(m, h) + "x" + plated::dim(m, b1) + "/" +
                        plated::dim(m, b2) + "x" + plated::dim(m, tw) + "x" +
                        plated::dim(m, tf1) + "/" + plated::dim(m, tf2) +
                        " (Single sym)");
  publishOutline(m, h, b1, b2, tw, tf1, tf2, c);
}

}  // namespace membrix
