// Properties of the HSQ sections by three plates (y up from the underside
// of the bottom flange; the two webs as one plate of width 2 tw, which
// gives the same sums about y):
//
//   plate          B      T                 y0
//   top flange     b1     tf1               h - tf1
//   both webs      2 tw   hw = h - tf2 - tw tf2
//   bottom flange  b2     tf2               0
//
// a is the overhang of the bottom flange beside the left web (from its
// left edge to the web's outer face): (b2 - b1 - 2 tw) / 2 for type 24,
// the typed c for type 25, whose overhang beside the right web is
// aOverhang = b2 - b1 - c - 2 tw.
//
// The weld allowance r = tw / 2, at least 4 mm, takes the place of a root
// radius in the class-limit widths: flatWidth1 = b1 (the flange parts
// between the webs), flatWidth2 the right outstand less r; the webs' c
// between the welds, h - tf1 - tf2 - 2 r, is flatWebHSQ's (their class and
// effective width). d = hw - r is the record's flat web depth, which only
// the upgraded web of EN 1993-1-1 6.2.2.4 still reads (its tension length
// at most d).
//
// Only the strong-axis properties are set: these sections carry no load
// about z and no torsion in this program, and the routines that run for
// them read neither.
//
// Dimensions that leave a negative overhang, no flat web (d = hw - r <= 0)
// or a top flange that reaches the bottom flange (tf1 + tf2 >= h) would
// give plates of no or negative size, or overlapping ones: a project file
// that holds them stops the calculation with a clear message, before
// anything is written.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_format.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/shared/loader_support.h"
#include "sections/welded/hsq.h"
#include "sections/shared/plastic_section.h"

namespace membrix {
namespace {

// The typed dimensions of one HSQ section (mm); left: the overhang a.
struct HSQDimensions {
  double h, b1, b2, tw, tf1, tf2, left;
};

void require(bool ok, const char* fault) {
  if (!ok) throw CalcFailure(std::string("HSQ section: ") + fault);
}

void requireDimensions(const HSQDimensions& s, double right) {
  for (double v : {s.h, s.b1, s.b2, s.tw, s.tf1, s.tf2})
    require(positive(v) && std::isfinite(v), "every dimension must be positive");
  require(std::isfinite(s.left) && s.left >= 0 && right >= 0,
          "the bottom flange must reach the outer faces of both webs (b2 >= b1 + 2 tw + c)");
  require(hasFlatWeb(s.h - s.tf2 - s.tw, s.tw, 1), kNoFlatWeb);
  require(s.tf1 + s.tf2 < s.h, "tf1 + tf2 >= h leaves no room between the flanges");
}

// Four rectangles (top flange, left web, right web, bottom flange), x from
// the left edge of the bottom flange, y down from the top face; the axes
// of the sketch cross at the elastic centroid.
void publishOutline(Model& m, const HSQDimensions& s, double offsetX) {
  const double a = s.left, tw = s.tw, b1 = s.b1, h = s.h;
  const double pts[8][2] = {
      {a + tw, 0},            {a + tw + b1, s.tf1},      // top flange
      {a, tw},                {a + tw, h - s.tf2},       // left web
      {a + tw + b1, tw},      {a + 2 * tw + b1, h - s.tf2},  // right web
      {0, h - s.tf2},         {s.b2, h},                 // bottom flange
  };
  publishRectangles(m, pts);
  m.outlineWidth = f32(s.b2);
  m.outlineHeight = f32(h);
  m.outlineOffsetX = offsetX;
  m.outlineOffsetY = f32(h - m.ezel);
}

// The record of both types; right: the flat width of the right outstand
// before the weld allowance.
void setSectionHSQ(Model& m, const HSQDimensions& s, double right,
                   const char* suffix) {
  requireDimensions(s, right);
  const double h = s.h, b1 = s.b1, b2 = s.b2, tw = s.tw, tf1 = s.tf1, tf2 = s.tf2;
  const double hw = h - tf2 - tw;
  const Plate plates[3] = {
      {b1, tf1, s.left + tw, h - tf1},  // top flange
      {2 * tw, hw, s.left, tf2},        // both webs
      {b2, tf2, 0, 0},                  // bottom flange
  };
  const PlateSums sums = plateSums(plates);
  const float ezpl = plasticAxisOnGrid(plates);

  m.h = f32(h);
  m.b1 = f32(b1), m.b2 = f32(b2), m.tw = f32(tw), m.tf1 = f32(tf1), m.tf2 = f32(tf2);
  m.r = weldAllowance(tw);
  const double r = m.r;
  m.flatWidth1 = f32(b1);
  m.flatWidth2 = f32(right - r);
  m.hw = f32(hw);
  m.d = flatWebDepth(hw, tw, 1);
  m.innerWidth = f32(b1);

  m.A = f32(sums.A);
  m.g = f32(m.steelDensity * double(m.A) * 1e-6);
  m.S = f32(2 * (b2 + h) / 1000);
  m.ezel = f32(sums.yc);
  m.Iy = f32(sums.Iy);
  const double ezel = m.ezel;
  m.Welyt = f32(m.Iy / (h - ezel));
  m.Welyb = f32(m.Iy / ezel);
  m.Wely = m.Welyb < m.Welyt ? m.Welyb : m.Welyt;
  m.ezpl = ezpl;
  m.Wply = f32(PlasticSection(plates).modulusAboutHeight(ezpl));
  m.WplyMminus = m.Wply;
  m.WplyMplus = m.Wply;
  m.tmax = f32(std::max({tf1, tf2, tw}));

  setDesignation(m, "HSQ " + fmtGeneral(m, f32(h - tf2)) + "x" + fmtGeneral(m, b1) + "/" +
                        fmtGeneral(m, b2) + "x" + fmtGeneral(m, tw) + "x" +
                        fmtGeneral(m, tf1) + "/" + fmtGeneral(m, tf2) + suffix);
}

}  // namespace

void setSectionHSQSym(Model& m) {
  const double b1 = m.b1HSQSym, b2 = m.b2HSQSym, tw = m.twHSQSym;
  const double a = (b2 - b1 - 2 * tw) / 2;
  const HSQDimensions s{m.hHSQSym, b1, b2, tw, m.tf1HSQSym, m.tf2HSQSym, a};
  setSectionHSQ(m, s, a, "  (Symm fl)");
  m.c = 0;
  publishOutline(m, s, b2 / 2);
}

void setSectionHSQNonSym(Model& m) {
  const double b1 = m.b1HSQNonSym, b2 = m.b2HSQNonSym, tw = m.twHSQNonSym;
  const double c = m.cHSQNonSym;
  const double right = b2 - b1 - c - 2 * tw;
  const HSQDimensions s{m.hHSQNonSym, b1, b2, tw, m.tf1HSQNonSym, m.tf2HSQNonSym, c};
  setSectionHSQ(m, s, right, "  (Non symm fl)");
  m.c = f32(c);
  m.aOverhang = f32(right);
  publishOutline(m, s, c + tw + b1 / 2);
}

}  // namespace membrix
