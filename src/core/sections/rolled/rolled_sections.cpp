// Section loaders of HEA, HEB, HEM, IPE, INP and UNP: properties from the
// table row (EN 10365 dimensions and tabulated properties), mass, surface,
// class-limit widths, elastic and plastic moduli, governing thickness and
// outline.
//
// A row that holds no section (a table file that is missing or short
// leaves it 0) stops the loader before it writes anything.
#include "sections/rolled/rolled_sections.h"

#include <cmath>
#include <string>

#include "base/number_format.h"
#include "base/pi.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/shared/loader_support.h"

namespace membrix {
namespace {

// The properties are formed with the 32-bit values of pi and 2 pi.
constexpr double kTwoPi = 2 * kPiSingle;

// Steps shared by every loader once h, b, tf, tw and A are set.
void setMassAndThickness(Model& m) {
  m.g = f32(m.steelDensity * static_cast<double>(m.A) * 1e-6);
  m.tmax = m.tf > m.tw ? m.tf : m.tw;
}

// Points 1 .. n of the outline (x, y in mm), then its extent and the
// position of the sketch's axes.
template <std::size_t n>
void publishOutline(Model& m, const double (&pts)[n][2], double offsetX) {
  for (std::size_t i = 0; i < n; ++i) {
    m.outlinePoint[i + 1][0] = f32(pts[i][0]);
    m.outlinePoint[i + 1][1] = f32(pts[i][1]);
  }
  m.outlineCount = n;
  m.innerOutlineEnd = 1;
  m.outlineHeight = m.h;
  m.outlineWidth = m.b;
  m.outlineOffsetY = m.h / 2.0;
  m.outlineOffsetX = offsetX;
}

}  // namespace

void showDesignation(Model& m, const std::string& family, double number) {
  setDesignation(m, family + fmt(m, number, "00"));
}

void publishIOutline(Model& m, double r, double t) {
  const double h = m.h, b = m.b, tf = m.tf;
  const double mr = b / 2 + m.tw / 2;  // right face of the web
  const double nl = b / 2 - m.tw / 2;  // left face of the web
  const double pts[21][2] = {
      {0, 0},
      {b, 0},
      {b, t},
      {mr + r, tf},
      {mr + 0.3 * r, tf + 0.3 * r},
      {mr, tf + r},
      {mr, h - tf - r},
      {mr + 0.3 * r, h - tf - 0.3 * r},
      {mr + r, h - tf},
      {b, h - t},
      {b, h},
      {0, h},
      {0, h - t},
      {nl - r, h - tf},
      {nl - 0.3 * r, h - tf - 0.3 * r},
      {nl, h - tf - r},
      {nl, tf + r},
      {nl - 0.3 * r, tf + 0.3 * r},
      {nl - r, tf},
      {0, t},
      {0, 0},
  };
  publishOutline(m, pts, m.b / 2.0);
}

void publishChannelOutline(Model& m, double r1, double tip) {
  const double h = m.h, b = m.b, tf = m.tf, tw = m.tw;
  const double pts[13][2] = {
      {0, 0},
      {b, 0},
      {b, tip},
      {tw + r1, tf},
      {tw + 0.3 * r1, tf + 0.3 * r1},
      {tw, tf + r1},
      {tw, h - tf - r1},
      {tw + 0.3 * r1, h - tf - 0.3 * r1},
      {tw + r1, h - tf},
      {b, h - tip},
      {b, h},
      {0, h},
      {0, 0},
  };
  publishOutline(m, pts, m.et);
}

void setSectionRolledI(Model& m) {
  // HE tables start with the nominal size; IPE has none, so its columns sit
  // one place to the left and its height is also its number.
  const float* row = nullptr;
  std::string family;
  int rowIndex = 0;
  int shift = 0;
  switch (m.sectionType) {
    case section::HEA:
      row = at(m.tableHEA, m.rowHEA).data(), family = "HEA", rowIndex = m.rowHEA;
      break;
    case section::HEB:
      row = at(m.tableHEB, m.rowHEB).data(), family = "HEB", rowIndex = m.rowHEB;
      break;
    case section::HEM:
      row = at(m.tableHEM, m.rowHEM).data(), family = "HEM", rowIndex = m.rowHEM;
      break;
    case section::IPE:
      row = at(m.tableIPE, m.rowIPE).data(), family = "IPE", rowIndex = m.rowIPE;
      shift = 1;
      break;
    default:
      throw CalcFailure("setSectionRolledI: section type " +
                        std::to_string(m.sectionType) + " is not HEA, HEB, HEM or IPE");
  }
  auto col = [&](int c) -> double { return row[c - shift]; };
  const double number = shift ? col(2) : col(1);
  const double h = col(2), b = col(3), tf = col(4), tw = col(5), r = col(6);
  requireSection(positive(tf) && positive(tw) && r >= 0 &&
                     positive(h - 2 * (tf + r)) && positive(b - tw - 2 * r) &&
                     positive(col(7)) && positive(col(8)) && positive(col(9)),
                 family, rowIndex);

  m.h = f32(h);
  m.b = f32(b);
  m.tf = f32(tf);
  m.tw = f32(tw);
  m.r = f32(r);
  m.A = f32(col(7));
  m.Iy = f32(col(8) * 1e6);
  m.Iz = f32(col(9) * 1e6);
  m.Ix = f32(col(10) * 1e6);
  m.Iw = f32(col(11) * 1e9);
  setMassAndThickness(m);
  // Both outer flange faces, the four flange edges, the four inner flange
  // faces beside the fillets, both web faces and the four fillets.
  m.S = f32((2.0 * (m.b - m.tw - 2.0 * m.r) + 4.0 * m.tf + 2.0 * m.b +
             2.0 * (m.h - 2.0 * m.tf - 2.0 * m.r) + kTwoPi * m.r) /
            1000.0);
  showDesignation(m, family, number);
  m.IzDeflection = m.Iz;
  m.Wely = f32(m.Iy / (m.h / 2.0));
  m.Welz = f32(m.Iz / (m.b / 2.0));
  m.hw = f32(m.h - 2.0 * m.tf);
  m.d = f32(m.h - 2.0 * (static_cast<double>(m.r) + m.tf));
  m.c = f32((m.b - m.tw - 2.0 * m.r) / 2.0);
  // Plastic moduli with the four root fillets: area F = 4 r^2 (1 - pi/4),
  // centroid of each 0.2234 r from the two faces it joins.
  const double rr = m.r, hw = m.hw;
  const double F = 4.0 * rr * rr * (1.0 - kPiSingle / 4.0);
  m.Wply = f32((m.h - m.tf) * static_cast<double>(m.tf) * m.b +
               hw * hw * m.tw / 4.0 + F * (hw / 2.0 - 0.2234 * rr));
  m.Wplz = f32(hw * m.tw * m.tw / 4.0 + static_cast<double>(m.b) * m.b * m.tf / 2.0 +
               F * (m.tw / 2.0 + 0.2234 * rr));
  publishIOutline(m, m.r, m.tf);
}

void setSectionINP(Model& m) {
  const auto& row = at(m.tableINP, m.rowINP);
  const double h = row[1], b = row[2], tf = row[3], tw = row[4];
  requireSection(positive(tf) && positive(tw) && positive(h - 2 * (tf + tw)) &&
                     positive(b - tw) && positive(row[5]) && positive(row[6]) &&
                     positive(row[8]),
                 "INP", m.rowINP);

  m.h = f32(h);
  m.b = f32(b);
  m.tf = f32(tf);
  m.tw = f32(tw);
  m.A = f32(row[5] * 1000.0);
  m.Iy = f32(row[6] * 1e6);
  m.Wply = f32(row[7] * 1000.0);
  m.Iz = f32(row[8] * 1e6);
  m.IzDeflection = m.Iz;
  m.Wplz = f32(row[9] * 1000.0);
  m.Ix = f32(row[10] * 1000.0);
  m.Iw = f32(row[11] * 1e9);
  m.r = m.tw;  // the root radius of INP equals the web thickness
  setMassAndThickness(m);
  // As the parallel-flange surface, the inner web faces shortened by the
  // 14 % flange slope: sin 14 deg from the 32-bit angle 87.9646 / 360 rad.
  const double sin14 = std::sin(static_cast<double>(87.9646f) / 360.0);
  m.S = f32(0.001 * (2.0 * (m.b - m.tw - 2.0 * m.r) + 4.0 * m.tf + 2.0 * m.b +
                     2.0 * (m.h - 2.0 * m.tf - 2.0 * m.r - (m.b / 2.0) * sin14) +
                     kTwoPi * m.r));
  showDesignation(m, "INP", row[1]);
  m.Wely = f32(m.Iy / (m.h / 2.0));
  m.Welz = f32(m.Iz / (m.b / 2.0));
  m.hw = f32(m.h - 2.0 * m.tf);
  m.d = f32(m.h - 2.0 * (static_cast<double>(m.r) + m.tf));
  // The whole half flange: the tapered flange is classified conservatively.
  m.c = f32(m.b / 2.0);
  publishIOutline(m, m.tw, 0.6 * m.tf);
}

void setSectionUNP(Model& m) {
  const auto& row = at(m.tableUNP, m.rowUNP);
  const double h = row[1], b = row[2], tw = row[3], tf = row[4], r1 = row[5];
  const double et = row[7];
  requireSection(positive(tf) && positive(tw) && r1 >= 0 &&
                     positive(h - 2 * (tf + r1)) && positive(b - tw - r1) &&
                     positive(b - et) && positive(row[9]) && positive(row[10]) &&
                     positive(row[11]),
                 "UNP", m.rowUNP);

  m.h = f32(h);
  m.b = f32(b);
  m.tw = f32(tw);
  m.tf = f32(tf);
  m.r1 = f32(r1);
  m.r = f32(r1);
  m.r2 = f32(row[6]);
  m.et = f32(et);
  // Column 8 is the shear centre to centroid distance; es counts from the
  // back of the web.
  m.es = f32(row[8] - static_cast<double>(m.et));
  m.A = f32(row[9]);
  m.Iy = f32(row[10] * 1e4);
  m.Iz = f32(row[11] * 1e4);
  m.IzDeflection = m.Iz;
  m.Ix = f32(row[12] * 1e6);
  m.Iw = f32(row[13] * 1e9);
  m.Wply = f32(row[14] * 1000.0);
  m.Wplz = f32(row[15] * 1000.0);
  setMassAndThickness(m);
  // Inner flange faces, outer faces, inner web face less the 8 % flange
  // slope (sin 8 deg from the 32-bit angle 50.265484 / 360 rad), the root
  // fillets and the deduction for the rounded toes.
  const double sin8 = std::sin(static_cast<double>(50.265484f) / 360.0);
  const double R1 = m.r1, R2 = m.r2;
  m.S = f32((2.0 * (m.b - m.tw - R1) + (2.0 * m.b + m.h + 2.0 * m.tf) +
             (m.h - 2.0 * m.tf - 2.0 * R1 - m.b * sin8) + kPiSingle * R1 -
             2.0 * R2 * (1.0 - kPiSingle / 4.0)) /
            1000.0);
  m.Wely = f32(m.Iy / (m.h / 2.0));
  m.Welz = f32(m.Iz / (static_cast<double>(m.b) - m.et));  // at the flange tips
  m.c = f32(m.b - m.tw - R1);
  m.hw = f32(m.h - 2.0 * m.tf);
  m.d = f32(m.hw - 2.0 * R1);
  showDesignation(m, "UNP", row[1]);
  publishChannelOutline(m, R1, 0.6 * m.tf);
}

}  // namespace membrix
