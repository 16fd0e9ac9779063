// Plates with a stiffener of welded plates: flat bar (section type 51),
// welded angle (53) and T (56). The plate b1 x tf1 lies on top, centred on
// the stiffener's web; the stiffener of height hs (web and flange together)
// hangs below it, with its flange b2 x tf2 at the free end: to one side of
// the web for the angle (from the web's outer face), centred for the T.
// Heights y up from the free end; plates (x across):
//
//   plate     B    T         y0
//   plate     b1   tf1       hs
//   web       tw   hs - tf2  tf2
//   flange    b2   tf2       0
//
// The flat bar is the web alone (hs = hFb, no flange). Overall height
// h = hs + tf1, web between plate and flange hw = h - tf1 - tf2.
//
// The plastic neutral axis is exact: in the plate when it holds more than
// half the area, in the stiffener's flange when that does, in the web
// otherwise. Where the flange holds more than half the area the axis lies
// in it, not in the web below the section's free end.
//
// Flat widths of the classification, less the weld size r = tw / 2 (at
// least 4 mm): flatWidth1 = (b1 - tw - 2 r) / 2, the plate's outstand on
// each side of the weld; flatWidth2 = b2 - tw for the angle's one-sided
// flange, (b2 - tw - 2 r) / 2 for the T's.
//
// The flat depth of the web, which the class limits divide by: d = hw - r
// for the flat bar and the angle (as the rolled angle, less the weld
// allowance at the plate), d = hw - 2 r for the T (at the plate and at its
// flange).
//
// Dimensions that leave a part of no or negative size stop the loader
// before it writes: a web with no flat depth (d <= 0, which takes in a
// stiffener no higher than its flange and a flat bar no higher than its
// weld allowance), or a plate or flange narrower than the web.
#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "model/model.h"
#include "sections/plated/plated_sections.h"
#include "sections/plated/plated_support.h"
#include "sections/shared/loader_support.h"
#include "sections/shared/section_parts.h"

namespace membrix {
namespace {

// The stiffener (height hs, web tw, flange b2 x tf2) under the plate; the
// web's flat depth less weldedEnds weld allowances.
void requireStiffenedPlate(const std::string& family, double b1, double tf1, double hs,
                           double tw, double b2, double tf2, int weldedEnds) {
  plated::requirePositive(family, {b1, tf1, hs, tw, b2, tf2});
  plated::requireThat(hasFlatWeb(hs - tf2, tw, weldedEnds), family, kNoFlatWeb);
  plated::requireThat(tw <= b1, family, "b1 < tw, the plate is narrower than the web");
  plated::requireThat(tw <= b2, family, "b2 < tw, the flange is narrower than the web");
}

// Rectangles of corners 1 and 2, 3 and 4 ... in a figure of the given
// width; the axes through its middle and the centroid.
void publishRectangles(Model& m, std::span<const std::array<double, 2>> corners,
                       double width) {
  plated::setOutlinePoints(m, corners);
  m.outlineRectCount = static_cast<double>(corners.size() / 2);
  m.outlineWidth = f32(width);
  m.outlineOffsetX = width / 2;
  m.outlineHeight = m.h;
  m.outlineOffsetY = m.ezel;
}

// Three rectangles: the plate, the web and the flange from flangeX.
void publishThreeRectangles(Model& m, double b1, double tf1, double tw, double b2,
                            double tf2, double flangeX, double width) {
  const double h = m.h, mid = width / 2;
  const double plateX = mid - b1 / 2;
  const std::array<double, 2> pts[6] = {
      {plateX, 0},            {plateX + b1, tf1},       // plate
      {mid - tw / 2, tf1},    {mid + tw / 2, h - tf2},  // web
      {flangeX, h - tf2},     {flangeX + b2, h},        // flange
  };
  publishRectangles(m, pts, width);
}

}  // namespace

void setSectionPlateFlatbar(Model& m) {
  const double hFb = m.hPlateFlatbar, b1 = m.b1PlateFlatbar, tw = m.twPlateFlatbar,
               tf1 = m.tf1PlateFlatbar;
  const std::string family = "plate with flat bar";
  plated::requirePositive(family, {hFb, b1, tw, tf1});
  plated::requireThat(hasFlatWeb(hFb, tw, 1), family, kNoFlatWeb);
  plated::requireThat(tw <= b1, family, "b1 < tw, the plate is narrower than the flat bar");

  const Plate plates[2] = {
      {b1, tf1, 0, hFb},             // plate
      {tw, hFb, b1 / 2 - tw / 2, 0},  // flat bar
  };
  const PlateSums s = plateSums(plates);
  plated::setBendingProperties(m, hFb + tf1, s.A, s.yc, s.Iy, plates);

  plated::setPlateAndWeb(m, b1, tf1, tw, hFb);
  m.d = flatWebDepth(hFb, tw, 1);
  // Both faces of the plate and of the flat bar, the bar's free end; the
  // plate's edges are left out.
  m.S = f32(2 * (hFb + b1) / 1000);
  m.Ix = 0;
  m.tmax = f32(std::max(tf1, tw));

  setDesignation(m, "Pl " + plated::dim(m, b1) + "x" + plated::dim(m, tf1) + " + Fb" +
                        plated::dim(m, hFb) + "x" + plated::dim(m, tw));
  const double h = m.h;
  const std::array<double, 2> pts[4] = {
      {0, 0}, {b1, tf1}, {b1 / 2 - tw / 2, tf1}, {b1 / 2 + tw / 2, h}};
  publishRectangles(m, pts, b1);
}

void setSectionPlateLWeld(Model& m) {
  const double hL = m.hPlateLWeld, b1 = m.b1PlateLWeld, b2 = m.b2PlateLWeld,
               tw = m.twPlateLWeld, tf1 = m.tf1PlateLWeld, tf2 = m.tf2PlateLWeld;
  requireStiffenedPlate("plate with welded angle", b1, tf1, hL, tw, b2, tf2, 1);

  const double x0 = b1 / 2 - tw / 2;
  const Plate plates[3] = {
      {b1, tf1, 0, hL},        // plate
      {tw, hL - tf2, x0, tf2},  // web
      {b2, tf2, x0, 0},        // flange, from the web's outer face
  };
  const PlateSums s = plateSums(plates);
  plated::setBendingProperties(m, hL + tf1, s.A, s.yc, s.Iy, plates);

  plated::setAngleStiffener(m, b1, tf1, tw, hL - tf2, b2, tf2);
  // The whole perimeter less the strips under the weld: both plate faces
  // and edges, the angle's outer faces and its inner faces.
  m.S = f32((2 * (b2 + hL + tf1) + 2 * b1 - 2 * tw) / 1000);

  setDesignation(m, "Pl " + plated::dim(m, b1) + "x" + plated::dim(m, tf1) + " + L" +
                        plated::dim(m, hL) + "x" + plated::dim(m, b2) + "x" +
                        plated::dim(m, tw) + "x" + plated::dim(m, tf2));
  // The figure is the plate's width; a flange reaching past the plate's
  // edge is drawn beyond it.
  publishThreeRectangles(m, b1, tf1, tw, b2, tf2, x0, b1);
}

void setSectionPlateTee(Model& m) {
  const double hT = m.hPlateTee, b1 = m.b1PlateTee, b2 = m.b2PlateTee,
               tw = m.twPlateTee, tf1 = m.tf1PlateTee, tf2 = m.tf2PlateTee;
  requireStiffenedPlate("plate with T", b1, tf1, hT, tw, b2, tf2, 2);

  const double width = b1 > b2 ? b1 : b2, mid = width / 2;
  const Plate plates[3] = {
      {b1, tf1, mid - b1 / 2, hT},        // plate
      {tw, hT - tf2, mid - tw / 2, tf2},  // web
      {b2, tf2, mid - b2 / 2, 0},         // flange
  };
  const PlateSums s = plateSums(plates);
  plated::setBendingProperties(m, hT + tf1, s.A, s.yc, s.Iy, plates);

  const double hw = hT - tf2;
  plated::setPlateAndWeb(m, b1, tf1, tw, hw);
  m.b2 = f32(b2), m.tf2 = f32(tf2);
  m.Ix = s.It;
  m.d = flatWebDepth(hw, tw, 2);
  m.flatWidth2 = flangeOutstand(b2, tw);
  // The whole perimeter less the two strips under the welds.
  m.S = f32((2 * (b2 + b1 + hT + tf1) - 2 * tw) / 1000);
  m.tmax = f32(std::max({tf1, tf2, tw}));
  // The T's flange is centred on the web: Iz = tf2 b2^3 / 12.
  plated::setStiffenerValues(m, hw, tw, b2, tf2, 0);

  setDesignation(m, "Pl " + plated::dim(m, b1) + "x" + plated::dim(m, tf1) + " + T" +
                        plated::dim(m, hT) + "x" + plated::dim(m, b2) + "x" +
                        plated::dim(m, tw) + "x" + plated::dim(m, tf2));
  publishThreeRectangles(m, b1, tf1, tw, b2, tf2, mid - b2 / 2, width);
}

}  // namespace membrix
