// Section properties of the welded T from its two plates, the flange b x tf
// and the stem tw x (h - tf), both centred on the vertical axis; heights
// measured up the stem from its free end. Formed in double precision,
// stored as 32-bit values. Torsion constant: sum of (long side)
// (short side)^3 / 3 of the plates.
//
// Points to note:
// - The plastic axis has a closed form: in the flange when half the area is
//   less than the flange area (both compared as 32-bit values), otherwise
//   in the stem (equality puts it at the flange-stem junction).
// - Warping constant: the two plates meet at the shear centre, so only the
//   plates' own (thickness) warping remains: b^3 tf^3 / 144 of the flange
//   about its middle plus h'^3 tw^3 / 36 of the stem about its end, with the
//   stem's length h' = h - tf / 2 to the flange's mid-plane, where the shear
//   centre lies. (The full height h in place of h' would overstate the
//   stem's share by (h / h')^3.)
// - tf >= h leaves no stem and b < tw a flange narrower than the stem: such
//   dimensions, which a project file may hold, stop the calculation with a
//   clear message before anything is written.
#include "sections/welded/tee_section.h"

#include <cmath>

#include "base/number_format.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/shared/loader_support.h"

namespace membrix {
namespace {

// St Venant torsion constant of a plate: (long side) (short side)^3 / 3;
// a square plate counts B T^3 / 3.
double plateTorsion(double B, double T) {
  return B < T ? T * B * B * B / 3 : B * T * T * T / 3;
}

void requireTee(double h, double b, double tw, double tf) {
  auto usable = [](double v) { return positive(v) && std::isfinite(v); };
  if (!(usable(h) && usable(b) && usable(tw) && usable(tf)))
    throw CalcFailure("T section: every dimension must be a positive number");
  if (!(tf < h)) throw CalcFailure("T section: tf >= h leaves no stem");
  if (!(b >= tw))
    throw CalcFailure("T section: b < tw, the flange is narrower than the stem");
}

// Flange rectangle from the outer face of the flange (y = 0) to tf, stem
// rectangle from tf to h; y of the outline runs down from the flange face.
void publishTeeOutline(Model& m, double h, double b, double tw, double tf) {
  const double corners[4][2] = {
      {0, 0}, {b, tf}, {b / 2 - tw / 2, tf}, {b / 2 + tw / 2, h}};
  publishRectangles(m, corners);
  m.outlineWidth = f32(b);
  m.outlineHeight = h;
  m.outlineOffsetX = b / 2;
  m.outlineOffsetY = m.ezel;
}

}  // namespace

void setSectionT(Model& m) {
  const double h = m.hTee, b = m.bTee, tw = m.twTee, tf = m.tfTee;
  requireTee(h, b, tw, tf);

  // The flange (b x tf, its centroid hw + tf / 2 above the stem end) and
  // the stem (tw x hw, centroid hw / 2), both centred on the vertical axis.
  const double hw = h - tf;
  const double Af = b * tf, As = hw * tw;
  const double A = Af + As;
  const double yBar = (Af * (hw + tf / 2) + As * hw / 2) / A;  // from the stem end
  const double df = hw + tf / 2 - yBar, ds = hw / 2 - yBar;
  const double Iy = b * tf * tf * tf / 12 + tw * hw * hw * hw / 12 + Af * df * df + As * ds * ds;
  const double Iz = tf * b * b * b / 12 + hw * tw * tw * tw / 12;
  const double Ix = plateTorsion(b, tf) + plateTorsion(tw, hw);
  const double ezel = h - yBar;

  // Plastic axis from the outer face of the flange; Wpl,y sums each part's
  // area times its distance from the axis.
  double ezpl, Wply;
  if (f32(A / 2) < f32(Af)) {
    ezpl = A / 2 / b;
    Wply = b / 2 * (ezpl * ezpl + (tf - ezpl) * (tf - ezpl)) + As * (tf + hw / 2 - ezpl);
  } else {
    ezpl = tf + (A / 2 - Af) / tw;
    Wply = tw * (ezpl - tf) * (ezpl - tf) / 2 + Af * (ezpl - tf / 2) +
           tw * (h - ezpl) * (h - ezpl) / 2;
  }
  const double hs = h - tf / 2;  // the stem from the shear centre to its end
  const double Iw = b * b * b * tf * tf * tf / 144 + hs * hs * hs * tw * tw * tw / 36;

  m.h = f32(h);
  m.b1 = f32(b);
  m.tw = f32(tw);
  m.tf1 = f32(tf);
  m.hw = f32(hw);
  m.c = f32((b - tw) / 2);
  m.A = f32(A);
  m.g = f32(m.steelDensity * A * 1e-6);
  m.S = f32(2 * (b + h) / 1000);
  m.Iy = f32(Iy);
  m.Iz = f32(Iz);
  m.IzDeflection = m.Iz;
  m.ezel = f32(ezel);
  m.Welyt = f32(Iy / ezel);
  m.Welyb = f32(Iy / yBar);
  m.Welz = f32(Iz / (b / 2));
  m.ezpl = f32(ezpl);
  m.Wply = f32(Wply);
  m.Ix = f32(Ix);
  m.Iw = f32(Iw);
  m.tmax = m.tf1 > m.tw ? m.tf1 : m.tw;

  setDesignation(m, "T " + fmtGeneral(m, m.h) + "x" + fmtGeneral(m, m.b1) + "x" +
                        fmtGeneral(m, m.tw) + "x" + fmtGeneral(m, m.tf1));
  publishTeeOutline(m, h, b, tw, tf);
}

}  // namespace membrix
