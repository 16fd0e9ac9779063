#include "sections/rolled/british_channels.h"

#include <string>
#include <vector>

#include "base/materials.h"
#include "base/number_format.h"
#include "model/model.h"
#include "sections/rolled/british_i_sections.h"
#include "sections/rolled/rolled_sections.h"
#include "sections/shared/loader_support.h"
#include "sections/shared/section_display.h"

namespace membrix {
namespace {

constexpr const char* kWindow = "p103";

struct Kind {
  const char* name;    // "PFC", "CH"
  const char* option;  // option button of p103
  int lastRow;         // last listed row
  int shift;           // CH: the toe radius r2 in column 10 moves the rest
};

const Kind kPFC{"PFC", "prof1", 15, 0};
const Kind kCH{"CH", "prof2", 16, 1};

const Kind* currentKind(const Model& m) {
  if (m.britishChannelProfileType == 1) return &kPFC;
  if (m.britishChannelProfileType == 2) return &kCH;
  return nullptr;
}

int16_t currentRow(const Model& m, const Kind& k) {
  return &k == &kPFC ? m.rowPFC : m.rowCH;
}

const float* tableRow(const Model& m, const Kind& k, int row) {
  return &k == &kPFC ? at(m.tablePFC, row).data() : at(m.tableCH, row).data();
}

}  // namespace

void setSectionPFC(Model& m) {
  const Kind* k = currentKind(m);
  if (!k)
    throw CalcFailure("British profile PFC/CH: unknown kind " +
                      std::to_string(m.britishChannelProfileType));
  const int index = currentRow(m, *k);
  const float* row = tableRow(m, *k, index);
  auto col = [&](int pfcColumn) -> double { return row[pfcColumn + k->shift]; };
  const double h = row[5], b = row[6], tw = row[7], tf = row[8], r = row[9];
  const double et = col(20) * 10.0;
  requireSection(index <= k->lastRow && positive(tf) && positive(tw) &&
                     r >= 0 && positive(h - 2 * (r + tf)) &&
                     positive(b - tw - r) && positive(col(10)) &&
                     positive(col(12)) && positive(col(15)),
                 k->name, index);

  m.g = row[4];
  m.h = f32(h);
  m.b = f32(b);
  m.tf = f32(tf);
  m.tw = f32(tw);
  m.r = f32(r);
  if (k->shift) m.r2 = row[10];
  m.A = f32(col(10) * 100.0);
  m.S = f32(col(11));
  m.Iy = f32(col(12) * 1e4);
  m.Wely = f32(col(13) * 1000.0);
  m.Wply = f32(col(14) * 1000.0);
  m.Iz = f32(col(15) * 1e4);
  m.Welz = f32(col(16) * 1000.0);
  m.Wplz = f32(col(17) * 1000.0);
  m.Ix = f32(col(18) * 1e4);
  m.Iw = f32(col(19) * 1e9);
  m.et = f32(et);
  // The table holds the shear centre to centroid distance; es counts from
  // the back of the web.
  m.es = f32(col(21) * 10.0 - static_cast<double>(m.et));

  const double H = m.h, B = m.b, TF = m.tf, TW = m.tw, R = m.r;
  m.d = f32(H - 2 * (R + TF));
  m.c = f32(B - TW - R);
  setDesignation(m, britishDesignation(m, std::string(k->name) + " ", row));
  m.IzDeflection = m.Iz;
  m.hw = f32(H - 2 * TF);
  m.tmax = m.tf <= m.tw ? m.tw : m.tf;
  setMaterial(m, m.steelGrade);
  publishChannelOutline(m, R, k == &kPFC ? TF : 0.6 * TF);
}

void fillSizeListPFC(Model& m) {
  const Kind* k = currentKind(m);
  if (!k) return;
  std::vector<std::string> items;
  for (int i = 0; i <= k->lastRow; ++i)
    items.push_back(
        britishDesignation(m, std::string(k->name) + " ", tableRow(m, *k, i)));
  m.ui->apply({setNumber(kWindow, k->option, Prop::Checked, 1),
               setItems(kWindow, "cbo", std::move(items)),
               setNumber(kWindow, "cbo", Prop::Selected, currentRow(m, *k))});
}

void showDimensionsPFC(Model& m) {
  ControlUpdates u = {dimensionLabel(m, kWindow, "sth", m.h, "#0.0"),
                      dimensionLabel(m, kWindow, "stb", m.b, "#0.0"),
                      dimensionLabel(m, kWindow, "sttw", m.tw, "#0.0"),
                      dimensionLabel(m, kWindow, "sttf", m.tf, "#0.0"),
                      dimensionLabel(m, kWindow, "str", m.r, "#0.0"),
                      dimensionLabel(m, kWindow, "ste", m.et, "#0.0"),
                      dimensionLabel(m, kWindow, "stes", m.es, "#0.0")};
  if (const Kind* k = currentKind(m)) {
    const bool ch = k == &kCH;
    u.push_back(setNumber(kWindow, k->option, Prop::Checked, 1));
    u.push_back(setNumber(kWindow, "cbo", Prop::Selected, currentRow(m, *k)));
    u.push_back(setText(kWindow, "lr1", ch ? "r1 =" : "r ="));
    u.push_back(setNumber(kWindow, "lr2", Prop::Visible, ch ? 1 : 0));
    u.push_back(setNumber(kWindow, "str2", Prop::Visible, ch ? 1 : 0));
    if (ch) u.push_back(dimensionLabel(m, kWindow, "str2", m.r2, "#0.0"));
  }
  for (ControlUpdate& g : massAndSurfaceLabels(m, kWindow)) u.push_back(std::move(g));
  m.ui->apply(u);
}

void showPropertiesPFC(Model& m) {
  ControlUpdates u = sectionPropertyLabels(m, kWindow);
  // The class about z is not shown for the British channels.
  for (auto& c : u)
    if (c.control == "osectionclass")
      c.text = fmt(m, m.sectionClassN, "0") + "/" +
               fmt(m, m.sectionClassMy, "0") + " N/My";
  m.ui->apply(u);
}

}  // namespace membrix
