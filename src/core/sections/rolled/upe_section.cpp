// UPE channel loader and window contents. Table columns: h, b, tw, tf, r,
// et (centroid from the back of the web), es (back of the web to the shear
// centre, so that es + et is the shear centre to centroid distance), A,
// Iy, Iz (cm4), Wpl,y, Wpl,z (cm3), It (10^3 mm4), Iw (10^9 mm6).
#include "sections/rolled/upe_section.h"

#include <string>
#include <vector>

#include "base/number_format.h"
#include "base/pi.h"
#include "model/model.h"
#include "sections/rolled/rolled_sections.h"
#include "sections/shared/loader_support.h"
#include "sections/shared/section_display.h"

namespace membrix {
namespace {

constexpr const char* kWindow = "p05";
constexpr int kLastRow = 13;  // 14 sizes, UPE 80 to UPE 400

}  // namespace

void setSectionUPE(Model& m) {
  const auto& row = at(m.tableUPE, m.rowUPE);
  const double h = row[1], b = row[2], tw = row[3], tf = row[4], r = row[5];
  const double et = row[6];
  requireSection(m.rowUPE <= kLastRow && positive(tf) && positive(tw) &&
                     r >= 0 && positive(h - 2 * (tf + r)) &&
                     positive(b - tw - r) && positive(b - et) &&
                     positive(row[8]) && positive(row[9]) && positive(row[10]),
                 "UPE", m.rowUPE);

  m.h = f32(h);
  m.b = f32(b);
  m.tw = f32(tw);
  m.tf = f32(tf);
  m.r = f32(r);
  m.et = f32(et);
  m.es = row[7];
  m.A = row[8];
  m.Iy = f32(row[9] * 1e4);
  m.Iz = f32(row[10] * 1e4);
  m.Wply = f32(row[11] * 1000.0);
  m.Wplz = f32(row[12] * 1000.0);
  m.Ix = f32(row[13] * 1000.0);
  m.Iw = f32(row[14] * 1e9);
  m.IzDeflection = m.Iz;

  const double B = m.b, H = m.h, TW = m.tw, TF = m.tf, R = m.r;
  // Outer faces, flange edges, inner flange faces, inner web face and the
  // two quarter-circle root fillets; the toes are square.
  m.S = f32((2 * B + H + 2 * TF + 2 * (B - TW - R) + (H - 2 * TF - 2 * R) +
             kPiSingle * R) /
            1000.0);
  m.Wely = f32(m.Iy / (H / 2));
  m.Welz = f32(m.Iz / (B - static_cast<double>(m.et)));  // at the flange tips
  m.g = f32(m.steelDensity * static_cast<double>(m.A) * 1e-6);
  m.c = f32(B - TW - R);
  m.hw = f32(H - 2 * TF);
  m.d = f32(m.hw - 2 * R);
  m.tmax = m.tf <= m.tw ? m.tw : m.tf;

  showDesignation(m, "UPE", row[1]);
  publishChannelOutline(m, R, TF);
}

void fillSizeListUPE(Model& m) {
  std::vector<std::string> items;
  for (int i = 0; i <= kLastRow; ++i)
    items.push_back("UPE" + fmtGeneral(m, m.tableUPE[i][1]));
  m.ui->apply({setItems(kWindow, "cbo", std::move(items)),
               setNumber(kWindow, "cbo", Prop::Selected, m.rowUPE)});
}

void showDimensionsUPE(Model& m) {
  m.ui->apply({dimensionLabel(m, kWindow, "sth", m.h, "##0"),
               dimensionLabel(m, kWindow, "stb", m.b, "##0"),
               dimensionLabel(m, kWindow, "sttw", m.tw, "##0.0"),
               dimensionLabel(m, kWindow, "sttf", m.tf, "##0.0"),
               dimensionLabel(m, kWindow, "ste", m.et, "##0.0"),
               dimensionLabel(m, kWindow, "stes", m.es, "##0.0"),
               dimensionLabel(m, kWindow, "str", m.r, "##0.0")});
  m.ui->apply(massAndSurfaceLabels(m, kWindow));
}

void showPropertiesUPE(Model& m) {
  m.ui->apply(sectionPropertyLabels(m, kWindow));
}

}  // namespace membrix
