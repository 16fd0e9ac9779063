// Section loaders of the rolled angles (EN 10056-1): properties from the
// table row, principal-axis distances of the three section points, point
// moduli, mass, surface, torsion and warping constants, outline.
//
// Points to note:
// - Angles go to radians with the 32-bit pi, alfa x 3.1415927 / 180.
// - Of the tabulated fibre distances only u2 (heel to v axis) is read; v1,
//   v3, u1 and u3 are formed from the leg lengths for the corners of the
//   end faces farthest from the axes: the outer corner from u (b/sqrt(2)
//   from the heel of an equal angle), the inner corner from v.
// - The warping constant is the thin-walled value of two legs meeting at
//   the shear centre, (b'^3 + h'^3) t^3 / 36 with the full leg lengths for
//   b' and h': b^3 t^3 / 18 for equal legs.
// - The heel takes the modulus about u of point 1: for an unequal angle
//   the larger distance v1 in place of uvOffset (conservative); an equal
//   angle's heel lies on the u axis and its check has no u term, so the
//   value only stands in for a modulus of the previous section.
#include "sections/angles/angle_sections.h"

#include <cmath>
#include <string>

#include "base/number_format.h"
#include "base/pi.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/shared/loader_support.h"

namespace membrix {
namespace {

double radians(double degrees) { return degrees * kPiSingle / 180.0; }

// The table values a loader reads, in mm and mm4.
struct AngleRow {
  double h, b, t, r, A, ez, ey, u2, Iy, Iz, Iu, Iv;
};

void requireAngle(const AngleRow& a, const std::string& family, int row) {
  requireSection(positive(a.t) && a.r >= 0 && positive(a.b - a.t - a.r) &&
                     positive(a.h - a.t - a.r) && positive(a.A) && positive(a.ez) &&
                     positive(a.h - a.ez) && positive(a.ey) && positive(a.b - a.ey) &&
                     positive(a.u2) && positive(a.Iy) && positive(a.Iz) &&
                     positive(a.Iu) && positive(a.Iv),
                 family, row);
}

// The record's dimensions and properties of the row, then mass, surface,
// torsion and warping constants, tip and heel moduli about y and z, tmax.
void setCommonProperties(Model& m, const AngleRow& a) {
  m.h = f32(a.h);
  m.b = f32(a.b);
  m.tw = f32(a.t);
  m.r = f32(a.r);
  m.A = f32(a.A);
  m.ez = f32(a.ez);
  m.ey = f32(a.ey);
  m.u2 = f32(a.u2);
  m.Iy = f32(a.Iy);
  m.Iz = f32(a.Iz);
  m.IzDeflection = m.Iz;
  m.Iu = f32(a.Iu);
  m.Iv = f32(a.Iv);

  const double h = m.h, b = m.b, t = m.tw, r = m.r;
  m.g = f32(m.steelDensity * static_cast<double>(m.A) * 1e-6);
  // Outer faces b + h, inner faces b + h - 2 t and the toes 2 t, less the
  // two straight lengths r that the root fillet (a quarter circle) replaces.
  m.S = f32((2 * (b + h) - 2 * r + kPiSingle * r / 2) / 1000);
  // St Venant: two legs of midline length b - t/2 and h - t/2.
  m.Ix = f32(t * t * t * ((b - t / 2) + (h - t / 2)) / 3);
  m.Iw = f32((b * b * b + h * h * h) * t * t * t / 36);

  m.Wy1 = f32(m.Iy / (h - m.ez));  // tip of the h-leg
  m.Wy2 = f32(m.Iy / m.ez);        // heel side
  m.Wely = m.Wy1;
  m.Wz1 = f32(m.Iz / (b - m.ey));  // tip of the b-leg
  m.Wz2 = f32(m.Iz / m.ey);        // heel side
  m.Welz = m.Wz1;
  m.tmax = m.tw;
}

// The moduli about v at the three points (Wv the smallest) and about u at
// the tips' outer corners.
void setPointModuli(Model& m) {
  m.welvPoint[1] = f32(m.Iv / static_cast<double>(m.u1));
  m.welvPoint[2] = f32(m.Iv / static_cast<double>(m.u2));
  m.welvPoint[3] = f32(m.Iv / static_cast<double>(m.u3));
  m.Welv = m.welvPoint[2] <= m.welvPoint[1] ? m.welvPoint[2] : m.welvPoint[1];
  if (m.welvPoint[3] < m.Welv) m.Welv = m.welvPoint[3];
  m.weluPoint[1] = f32(m.Iu / static_cast<double>(m.v1));
  m.weluPoint[2] = m.weluPoint[1];
  m.weluPoint[3] = f32(m.Iu / static_cast<double>(m.v3));
}

// The nine-point outline in mm, x along the b-leg, y downwards, the b-leg at
// the bottom and the heel at (0, h); the root fillet as one chord point, the
// toes square. The sketch's axes cross at the centroid.
void publishAngleOutline(Model& m) {
  const double h = m.h, b = m.b, t = m.tw, r = m.r;
  const double pts[9][2] = {{0, 0},         {t, 0},
                            {t, h - t - r}, {t + 0.3 * r, h - t - 0.3 * r},
                            {t + r, h - t}, {b, h - t},
                            {b, h},         {0, h},
                            {0, 0}};
  for (int i = 0; i < 9; ++i) {
    m.outlinePoint[i + 1][0] = f32(pts[i][0]);
    m.outlinePoint[i + 1][1] = f32(pts[i][1]);
  }
  m.outlineCount = 9;
  m.innerOutlineEnd = 1;
  m.outlineHeight = m.h;
  m.outlineWidth = m.b;
  m.outlineOffsetY = m.h - static_cast<double>(m.ez);
  m.outlineOffsetX = m.ey;
}

}  // namespace

std::string angleSizeName(const Model& m, int16_t sectionType, int row) {
  auto size = [&](double first, double second, double t) {
    return "L " + fmtGeneral(m, first) + "x" + fmtGeneral(m, second) + "x" + fmtGeneral(m, t);
  };
  if (sectionType == section::AngleEqual) {
    const auto& r = at(m.tableL1, row);
    return size(r[1], r[1], r[2]);
  }
  if (sectionType == section::AngleUnequal) {
    const auto& r = at(m.tableL2, row);
    return size(r[1], r[2], r[3]);
  }
  return {};
}

void setSectionAngleEqual(Model& m) {
  const auto& row = at(m.tableL1, m.rowL1);
  // Columns: 1 leg h = b, 2 t, 3 r, 4 A (mm2), 5 e = ez = ey, 6 v, 7 u3
  // (not read), 8 u2, 9 Iy = Iz, 10 Iu, 11 Iv (cm4).
  const AngleRow a{row[1], row[1], row[2], row[3], row[4], row[5], row[5], row[8],
                   row[9] * 1e4, row[9] * 1e4, row[10] * 1e4, row[11] * 1e4};
  requireAngle(a, "L (equal legs)", m.rowL1);
  setCommonProperties(m, a);
  m.alfa = 45;

  const double ang = radians(m.alfa), b = m.b, t = m.tw;
  m.v3 = f32(b * std::sin(ang));
  m.v1 = m.v3;
  m.u3 = f32(b * std::cos(ang) - m.u2 + t * std::sin(ang));
  m.u1 = m.u3;
  m.uvOffset = 0;
  m.c = f32(b - t - m.r);

  setPointModuli(m);
  m.Welu = m.weluPoint[1];
  setDesignation(m, angleSizeName(m, section::AngleEqual, m.rowL1));
  publishAngleOutline(m);
}

void setSectionAngleUnequal(Model& m) {
  const auto& row = at(m.tableL2, m.rowL2);
  // Columns: 1 h, 2 b, 3 t, 4 r, 5 A (mm2), 6 ez, 7 ey, 8 v3, 9 v1 (not
  // read), 10 u2, 11 u3 (not read), 12 tan alfa, 13 Iy, 14 Iz, 15 Iu,
  // 16 Iv (cm4).
  const AngleRow a{row[1], row[2], row[3], row[4], row[5], row[6], row[7], row[10],
                   row[13] * 1e4, row[14] * 1e4, row[15] * 1e4, row[16] * 1e4};
  requireAngle(a, "L (unequal legs)", m.rowL2);
  requireSection(row[12] >= 0, "L (unequal legs)", m.rowL2);
  setCommonProperties(m, a);
  m.alfa = f32(180.0 / kPiSingle * std::atan(static_cast<double>(row[12])));

  const double ang = radians(m.alfa), h = m.h, b = m.b, t = m.tw;
  const double sn = std::sin(ang), cs = std::cos(ang);
  m.uvOffset = f32(m.ez * cs - m.ey * sn);
  m.v3 = f32(b * sn + m.uvOffset);
  m.u3 = f32(b * cs - m.u2 + t * sn);
  m.v1 = f32(h * cs - m.uvOffset);
  m.u1 = f32(h * sn - m.u2 + t * cs);
  m.flatWidth1 = b - t - m.r;  // the b-leg
  m.flatWidth2 = h - t - m.r;  // the h-leg

  setPointModuli(m);
  m.Welu = m.weluPoint[3] < m.weluPoint[1] ? m.weluPoint[3] : m.weluPoint[1];
  setDesignation(m, angleSizeName(m, section::AngleUnequal, m.rowL2));
  publishAngleOutline(m);
}

}  // namespace membrix
