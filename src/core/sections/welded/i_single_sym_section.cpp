// Properties of the welded single-symmetric I by its three plates (x from
// the left edge of the bottom flange, y up from its underside):
//
//   plate          B     T                  x0              y0
//   top flange     b1    tf1                (b2 - b1) / 2   h - tf1
//   web            tw    hw = h - tf1 - tf2 (b2 - tw) / 2   tf2
//   bottom flange  b2    tf2                0               0
//
// Warping constant and shear centre of a mono-symmetric I with the flange
// second moments If1 = tf1 b1^3 / 12, If2 = tf2 b2^3 / 12 and the distance
// hs = h - tf1 / 2 - tf2 / 2 of the flange mid-planes:
//   Iw = If1 If2 hs^2 / (If1 + If2),
//   the shear centre betaf hs above the bottom flange's mid-plane with
//   betafTop = If1 / (If1 + If2),
// and the mono-symmetry distance of the compressed flange's ratio betaf
//   zj = 0.4 (2 betaf - 1) hs for betaf > 0.5, else 0.5 (2 betaf - 1) hs,
// positive when the compressed flange is the stiffer one.
//
// The weld allowance r = tw / 2, at least 4 mm, takes the place of a root
// radius in the class-limit widths.
//
// Dimensions that leave no flat web between the flanges and their welds
// (d = h - tf1 - tf2 - 2 r <= 0) or no flat outstand of a flange beside the
// web and its welds (c = (b - tw - 2 r) / 2 <= 0 for b1 or b2) would give
// plates of no or negative size, or a negative c / tf that reads as a
// stocky flange: a project file that holds them stops the calculation with
// a clear message, before anything is written.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_format.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/shared/loader_support.h"
#include "sections/welded/i_single_sym.h"
#include "sections/shared/plastic_section.h"

namespace membrix {
namespace {

const std::string kFamily = "welded single-symmetric I section: ";

void requireDimensions(double h, double b1, double b2, double tw, double tf1,
                       double tf2) {
  for (double v : {h, b1, b2, tw, tf1, tf2})
    if (!(positive(v) && std::isfinite(v)))
      throw CalcFailure(kFamily + "every dimension must be positive");
  if (!hasFlatWeb(h - tf1 - tf2, tw, 2)) throw CalcFailure(kFamily + kNoFlatWeb);
  if (!(hasFlangeOutstand(b1, tw) && hasFlangeOutstand(b2, tw)))
    throw CalcFailure(kFamily + kNoFlangeOutstand);
}

// The mono-symmetry distance of a compressed flange with the ratio betaf.
double monoSymmetry(double betaf, double hs) {
  const double k = betaf > 0.5 ? 0.4 : 0.5;
  return k * (2 * betaf - 1) * hs;
}

// Three rectangles, x from the left edge of the wider flange, y down from
// the top face; the axes through the web and the elastic neutral axis.
void publishOutline(Model& m, double h, double b1, double b2, double tw,
                    double tf1, double tf2) {
  const double w = b1 > b2 ? b1 : b2;
  const double mid = w / 2;
  const double pts[6][2] = {
      {mid - b1 / 2, 0},        {mid + b1 / 2, tf1},       // top flange
      {mid - tw / 2, tf1},      {mid + tw / 2, h - tf2},   // web
      {mid - b2 / 2, h - tf2},  {mid + b2 / 2, h},         // bottom flange
  };
  publishRectangles(m, pts);
  m.outlineWidth = f32(w);
  m.outlineHeight = h;
  m.outlineOffsetX = w / 2;
  m.outlineOffsetY = h - m.ezel;
}

}  // namespace

void setSectionISingleSym(Model& m) {
  const double h = m.hISingleSym, b1 = m.b1ISingleSym, b2 = m.b2ISingleSym,
               tw = m.twISingleSym, tf1 = m.tf1ISingleSym, tf2 = m.tf2ISingleSym;
  requireDimensions(h, b1, b2, tw, tf1, tf2);
  const double hw = h - tf1 - tf2;
  const Plate plates[3] = {
      {b1, tf1, (b2 - b1) / 2, h - tf1},  // top flange
      {tw, hw, (b2 - tw) / 2, tf2},       // web
      {b2, tf2, 0, 0},                    // bottom flange
  };
  const PlateSums s = plateSums(plates);

  m.Ix = s.It;
  m.ey = f32(s.xc);
  m.ezel = f32(s.yc);
  m.Iy = f32(s.Iy);
  m.Iz = f32(s.Iz);
  m.IzDeflection = m.Iz;
  m.h = f32(h);
  const double ezel = m.ezel;
  m.Welyt = f32(m.Iy / (h - ezel));
  m.Welyb = f32(m.Iy / ezel);
  m.Wely = m.Welyb < m.Welyt ? m.Welyb : m.Welyt;

  m.b1 = f32(b1), m.b2 = f32(b2), m.tw = f32(tw), m.tf1 = f32(tf1), m.tf2 = f32(tf2);
  m.b = f32((b1 + b2) / 2);
  m.tf = f32((tf1 + tf2) / 2);
  m.r = weldAllowance(tw);
  const double r = m.r;
  m.hw = f32(hw);
  m.d = flatWebDepth(hw, tw, 2);
  m.flatWidth1 = (b1 - tw - 2 * r) / 2;
  m.flatWidth2 = (b2 - tw - 2 * r) / 2;

  m.A = f32(s.A);
  m.g = f32(m.steelDensity * static_cast<double>(m.A) * 1e-6);
  m.S = f32((2 * (b1 + b2 + h) - 2 * tw) / 1000);

  const double If1 = tf1 * b1 * b1 * b1 / 12, If2 = tf2 * b2 * b2 * b2 / 12;
  const double hs = h - tf1 / 2 - tf2 / 2;
  m.Iw = f32(If1 * If2 * hs * hs / (If1 + If2));
  m.Welz = f32(m.Iz / (std::max(b1, b2) / 2));
  m.Wplz = f32(tf2 * b2 * b2 / 4 + tf1 * b1 * b1 / 4 + hw * tw * tw / 4);

  m.ezpl = plasticAxisOnGrid(plates);
  m.Wply = f32(PlasticSection(plates).modulusAboutHeight(m.ezpl));
  m.tmax = f32(std::max({tf1, tf2, tw}));

  m.betafTop = f32(If1 / (If1 + If2));
  m.betafBottom = f32(If2 / (If1 + If2));
  m.zs = m.betafTop * hs + tf2 / 2 - ezel;
  m.psif1 = (If1 - If2) / (If1 + If2);
  m.psif2 = f32((If2 - If1) / (If1 + If2));
  m.zj2 = monoSymmetry(m.betafTop, hs);
  m.zj1 = f32(monoSymmetry(m.betafBottom, hs));

  setDesignation(m, "I " + fmtGeneral(m, h) + "x" + fmtGeneral(m, b1) + "/" +
                        fmtGeneral(m, b2) + "x" + fmtGeneral(m, tw) + "x" +
                        fmtGeneral(m, tf1) + "/" + fmtGeneral(m, tf2) +
                        "  (Single symm.)");
  publishOutline(m, h, b1, b2, tw, tf1, tf2);
}

}  // namespace membrix
