// Plates with a rolled stiffener from a section table: the rolled angle
// (section type 52, tableL3: hL, b2, tw, tf2, root radius r1, toe radius
// r2; EN 10056-1 unequal angles) and the bulb flat (54, tableHP: hs, tw,
// bulb projection c, bulb radius r1, area in cm2; EN 10067), with their
// size lists. The plate b1 x tf1 lies on top, centred on the stiffener's
// web; the angle's flange and the bulb point to one side. Heights y up
// from the free end.
//
// Rolled angle: the flange's outstand of the classification and the
// effective section is c = b2 - tw - r1, from the end of the root fillet
// as for every rolled section; the plate, the web tw x (hL - tf2) and the
// flange b2 x tf2 as rectangles, and the two roundings of the angle with k = 1 - pi / 4:
//   root fillet, added:   area  k r1^2, centroid tf2 + 0.2234 r1,
//                         own second moment  0.007545 r1^4
//   toe rounding, removed: area -k r2^2, centroid tf2 - 0.2234 r2,
//                         own second moment -0.007545 r2^4
// For the plastic neutral axis each rounding is a strip of its area and
// centroid that bears on the flange's inner face (0.4468 r high, k r /
// 0.4468 wide): the fillet on the web, the toe rounding cut from the
// flange. Wherever the axis lies outside these strips it sees the roundings'
// exact first moments.
//
// Bulb flat: the bulb is an equivalent flange at the free end, of width
// b2 = c + tw - 0.45 r1 (web included) and of the thickness
// tf2 = (A - tw hs) / (b2 - tw) that makes tw hs + (b2 - tw) tf2 the
// table area A. The governing thickness of the yield strength is the
// larger of the plate and the bulb flat's web: tf2 is a modelling
// thickness, not a rolled one.
//
// A row that holds no section (a missing or short table file leaves it 0,
// rows past the list are never filled) and a plate narrower than the web
// stop the loader before it writes.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/pi.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/plated/plated_sections.h"
#include "sections/plated/plated_support.h"
#include "sections/shared/loader_support.h"
#include "sections/shared/section_parts.h"

namespace membrix {
namespace {

// The 32-bit value of pi the roundings and surfaces are formed with; the
// area factor of a quarter-circle rounding and its centroid from each face
// it joins (times r^2 and r), with its own second moment (times r^4).
using plated::kRounding;
using plated::kRoundingCentroid;
constexpr double kRoundingOwnI = 0.007545;
// The outlines draw a rounded corner as two straight pieces through 0.3 r
// from both faces.
constexpr double kChord = 0.3;

constexpr int kLastRowL3 = 10;  // 11 angles
constexpr int kLastRowHP = 46;  // 47 bulb flats

void requirePlate(const std::string& family, double b1, double tf1, double tw) {
  plated::requirePositive(family, {b1, tf1});
  plated::requireThat(tw <= b1, family, "b1 < tw, the plate is narrower than the web");
}

// The polyline round the stiffener (points 1 to 9) and the plate's
// rectangle (points 10 and 11); the vertical axis at b1 / 2 + 0.3 b2.
void publishPolylineAndPlate(Model& m, const std::array<double, 2> (&line)[9], double b1,
                             double tf1, double b2) {
  plated::setOutlinePoints(m, line);
  m.outlinePoint[10][0] = 0;
  m.outlinePoint[10][1] = 0;
  m.outlinePoint[11][0] = f32(b1);
  m.outlinePoint[11][1] = f32(tf1);
  m.outlineCount = 9;
  m.innerOutlineEnd = 1;
  m.outlineRectCount = 1;
  m.outlineWidth = f32(b1);
  m.outlineHeight = m.h;
  m.outlineOffsetY = m.ezel;
  m.outlineOffsetX = b1 / 2 + 0.3 * b2;
}

// Selects the stored row when the list holds it.
void selectRow(Model& m, const char* window, int row, int lastRow) {
  if (row >= 0 && row <= lastRow)
    m.ui->apply({setNumber(window, "cbo", Prop::Selected, row)});
}

}  // namespace

void setSectionPlateL(Model& m) {
  const auto& row = at(m.tableL3, m.rowL3);
  const double hL = row[1], b2 = row[2], tw = row[3], tf2 = row[4], r1 = row[5],
               r2 = row[6];
  requireSection(m.rowL3 <= kLastRowL3 && positive(tw) && positive(tf2) &&
                     positive(hL - tf2) && b2 >= tw && r1 >= 0 && r1 < hL - tf2 &&
                     r2 >= 0 && r2 <= tf2 && (r2 == 0 || r2 < b2 - tw),
                 "stiffener angle", m.rowL3);
  const double b1 = m.b1PlateL, tf1 = m.tf1PlateL;
  requirePlate("plate with rolled angle", b1, tf1, tw);

  const double x0 = b1 / 2 - tw / 2;
  const Plate rectangles[3] = {
      {b1, tf1, 0, hL},         // plate
      {tw, hL - tf2, x0, tf2},  // web
      {b2, tf2, x0, 0},         // flange
  };
  const PlateSums s = plateSums(rectangles);
  // The roundings: area, centroid, own second moment.
  const double Ar = kRounding * r1 * r1, zr = tf2 + kRoundingCentroid * r1,
               Ir = kRoundingOwnI * r1 * r1 * r1 * r1;
  const double At = -kRounding * r2 * r2, zt = tf2 - kRoundingCentroid * r2,
               It = -kRoundingOwnI * r2 * r2 * r2 * r2;
  const double A = s.A + Ar + At;
  const double e0 = (s.A * s.yc + Ar * zr + At * zt) / A;
  const double Iy = s.Iy + s.A * (s.yc - e0) * (s.yc - e0) + Ir +
                    Ar * (zr - e0) * (zr - e0) + It + At * (zt - e0) * (zt - e0);

  std::vector<Plate> plastic(std::begin(rectangles), std::end(rectangles));
  for (const Plate& strip : plated::roundingStrips(r1, r2, tf2)) plastic.push_back(strip);
  plated::setBendingProperties(m, hL + tf1, A, e0, Iy, plastic);

  plated::setAngleStiffener(m, b1, tf1, tw, hL - tf2, b2, tf2);
  m.r1 = f32(r1), m.r2 = f32(r2);
  // The flange outstand of a rolled section runs from the root fillet
  // (EN 1993-1-1 Table 5.2, sheet 2): c = b2 - tw - r1.
  m.flatWidth2 = f32(b2 - tw - r1);
  // Both plate faces and the angle's perimeter, less the strips under the
  // weld; the root fillet and the toe as quarter circles; the plate's edges
  // left out.
  m.S = f32((2 * (b2 + hL) + 2 * b1 - 2 * tw - 2 * r1 + kPiSingle * r1 / 2 - 2 * r2 +
             kPiSingle * r2 / 2) /
            1000);

  setDesignation(m, "Pl " + plated::dim(m, b1) + "x" + plated::dim(m, tf1) + " + L " +
                        plated::dim(m, hL) + "x" + plated::dim(m, b2) + "x" +
                        plated::dim(m, tw) + "x" + plated::dim(m, tf2));
  const double h = m.h, r = m.r;
  const std::array<double, 2> line[9] = {
      {x0, tf1},
      {x0 + tw, tf1},
      {x0 + tw, h - tf2 - r},
      {x0 + tw + kChord * r, h - tf2 - kChord * r},
      {x0 + tw + r, h - tf2},
      {x0 + b2, h - tf2},
      {x0 + b2, h},
      {x0, h},
      {x0, tf1},
  };
  publishPolylineAndPlate(m, line, b1, tf1, b2);
}

void setSectionPlateBulbFlat(Model& m) {
  const auto& row = at(m.tableHP, m.rowHP);
  const double hs = row[1], tw = row[2], c = row[3], r1 = row[4], Ahp = row[5] * 100.0;
  // The equivalent flange: width b2 (web included) and the thickness tf2
  // that holds the table area beside the web.
  const double b2 = c + tw - 0.45 * r1;
  const double tf2 = (b2 - tw > 0) ? (Ahp - tw * hs) / (b2 - tw) : 0;
  requireSection(m.rowHP <= kLastRowHP && positive(tw) && r1 >= 0 && positive(b2 - tw) &&
                     positive(tf2) && positive(hs - tf2),
                 "bulb flat", m.rowHP);
  const double b1 = m.b1PlateBulbFlat, tf1 = m.tf1PlateBulbFlat;
  requirePlate("plate with bulb flat", b1, tf1, tw);

  const double x0 = b1 / 2 - tw / 2;
  const Plate plates[3] = {
      {b2, tf2, x0, 0},         // bulb flange
      {tw, hs - tf2, x0, tf2},  // web
      {b1, tf1, 0, hs},         // plate
  };
  const PlateSums s = plateSums(plates);
  const double H = hs + tf1;
  plated::setBendingProperties(m, H, s.A, s.yc, s.Iy, plates);

  const double hw = hs - tf2;
  const double r = plated::setPlateAndWeb(m, b1, tf1, tw, hw);
  m.c = f32(c);
  m.r1 = f32(r1);
  m.b2 = f32(b2), m.tf2 = f32(tf2);
  m.Ix = s.It;
  m.d = f32(hw);
  m.flatWidth2 = f32(b2 - tw);
  // The bulb flat's perimeter: its foot tw + c - r1, the back of the web
  // hs, the bulb's rounding pi r1, its flank sloping at 30 degrees and the
  // web's face above it; then both plate faces less the strip under the
  // weld. The plate's edges are left out.
  const double slope = kPiSingle / 6;
  const double P = (tw + hs + c - r1) + kPiSingle * r1 + (c - r1) / std::cos(slope) + hs - r1 -
                   (c - r1) * std::tan(slope);
  m.S = f32((2 * b1 + P - tw) / 1000);
  plated::setStiffenerValues(m, hw, tw, b2, tf2, b2 / 2 - tw / 2);
  m.tmax = f32(std::max(tf1, tw));

  setDesignation(m, "Pl " + plated::dim(m, b1) + "x" + plated::dim(m, tf1) + " + BF " +
                        plated::dim(m, hs) + "x" + plated::dim(m, tw));
  const std::array<double, 2> line[9] = {
      {x0, tf1},
      {x0, H},
      {x0 + tw + c - r, H},
      {x0 + tw + c - kChord * r, H - kChord * r},
      {x0 + tw + c, H - r},
      {x0 + tw + c - kChord * r, H - 1.7 * r},
      {x0 + tw, H - 1.7 * r - 0.58 * (c - kChord * r)},
      {x0 + tw, tf1},
      {x0, tf1},
  };
  publishPolylineAndPlate(m, line, b1, tf1, b2);
}

void fillSizeListPlateL(Model& m) {
  std::vector<std::string> items;
  for (int i = 0; i <= kLastRowL3; ++i) {
    const auto& row = m.tableL3[i];
    items.push_back("L " + plated::dim(m, row[1]) + "x" + plated::dim(m, row[2]) + "x" +
                    plated::dim(m, row[3]) + "x" + plated::dim(m, row[4]));
  }
  m.ui->apply({setItems("p52", "cbo", std::move(items))});
  selectSizeRowPlateL(m);
}

void selectSizeRowPlateL(Model& m) { selectRow(m, "p52", m.rowL3, kLastRowL3); }

void fillSizeListPlateBulbFlat(Model& m) {
  std::vector<std::string> items;
  for (int i = 0; i <= kLastRowHP; ++i)
    items.push_back("BF " + plated::dim(m, m.tableHP[i][1]) + "x" +
                    plated::dim(m, m.tableHP[i][2]));
  m.ui->apply({setItems("p54", "cbo", std::move(items))});
  selectSizeRowPlateBulbFlat(m);
}

void selectSizeRowPlateBulbFlat(Model& m) { selectRow(m, "p54", m.rowHP, kLastRowHP); }

double stiffenerWebPlateL(const Model& m, int row) {
  return row >= 0 && row <= kLastRowL3 ? m.tableL3[row][3] : 0.0;
}

double stiffenerWebPlateBulbFlat(const Model& m, int row) {
  return row >= 0 && row <= kLastRowHP ? m.tableHP[row][2] : 0.0;
}

}  // namespace membrix
